// Every text the player sees, read once at start-up from the UTF-16 local text file: one text
// block template per block of the file, found by its index or by its tag through the text-tag
// index, plus the name maps that turn city, nation, person and special-item names into indexes.
#pragma once

#include "foundation/TextMaps.h"
#include "ui/TextBlock.h"

#include <memory>
#include <string>
#include <vector>

class CLocalTextManager
{
public:
    // Room for nCapacity blocks (5135 at start-up), all empty; no maps.
    explicit CLocalTextManager(int32_t nCapacity);
    ~CLocalTextManager();
    CLocalTextManager(const CLocalTextManager&) = delete;
    CLocalTextManager& operator=(const CLocalTextManager&) = delete;

    // Reads the local text file and copies every block from nFirstIndex on into the templates at
    // its own index. Blocks beyond the capacity are logged and dropped. A file that cannot be
    // opened or read is logged and leaves the templates as they were.
    void Read(const char* pPath, int32_t nFirstIndex);
    // The same over the file's bytes held in memory.
    void ReadFromMemory(const BYTE* pData, size_t nSize, int32_t nFirstIndex);

    // The maps are the caller's; the manager never deletes them.
    void SetTextDefinitionMap(CStrToIntMap* pMap) { m_pTextDefinitions = pMap; }
    void SetCityNameMap(CStrToIntMap* pMap) { m_pCityNames = pMap; }
    void SetNationNameMap(CStrToIntMap* pMap) { m_pNationNames = pMap; }
    void SetPersonNameMap(CStrToIntMap* pMap) { m_pPersonNames = pMap; }
    void SetSpecialItemNameMap(CStrToIntMap* pMap) { m_pSpecialItemNames = pMap; }
    CStrToIntMap* GetTextDefinitionMap() const { return m_pTextDefinitions; }
    CStrToIntMap* GetCityNameMap() const { return m_pCityNames; }
    CStrToIntMap* GetNationNameMap() const { return m_pNationNames; }
    CStrToIntMap* GetPersonNameMap() const { return m_pPersonNames; }
    CStrToIntMap* GetSpecialItemNameMap() const { return m_pSpecialItemNames; }

    // Font style names of the file's headers, with their font ids.
    void AddFontName(const WCHAR* pName, int32_t nFontID) { m_FontNames.Set(pName, nFontID); }
    const CWStrToIntMap& GetFontNames() const { return m_FontNames; }

    // The tag's block index; 0 (and a warning) for a tag the index lacks, 0 without an index.
    int32_t GetTextIndex(const char* pTag) const;
    // The template at the index, null outside 0..capacity - 1.
    CTextBlock* GetTextBlock(int32_t nIndex) const;
    CTextBlock* GetTextBlockByTag(const char* pTag) const { return GetTextBlock(GetTextIndex(pTag)); }
    int32_t GetCityNameIndex(const char* pName) const { return LookUpName(m_pCityNames, pName); }
    int32_t GetNationNameIndex(const char* pName) const { return LookUpName(m_pNationNames, pName); }
    int32_t GetPersonNameIndex(const char* pName) const { return LookUpName(m_pPersonNames, pName); }

    int32_t GetCapacity() const { return m_nCapacity; }

private:
    static int32_t LookUpName(const CStrToIntMap* pMap, const char* pName);
    // One block as the scan finds it: the header line and the text after it.
    struct SRawBlock
    {
        std::u16string header;
        std::u16string text;
    };
    static std::vector<SRawBlock> ScanBlocks(const std::u16string& file);
    void ParseHeader(const std::u16string& header, CTextBlock& block) const;

    std::unique_ptr<CTextBlock[]> m_pBlocks;
    CWStrToIntMap m_FontNames;
    int32_t m_nCapacity = 0;
    CStrToIntMap* m_pCityNames = nullptr;
    CStrToIntMap* m_pNationNames = nullptr;
    CStrToIntMap* m_pPersonNames = nullptr;
    CStrToIntMap* m_pSpecialItemNames = nullptr;
    CStrToIntMap* m_pTextDefinitions = nullptr;
};

// The program's text manager, created and filled at start-up; null before.
extern CLocalTextManager* g_pLocalTextManager;
