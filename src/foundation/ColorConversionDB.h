// The recolouring tables of army and nation graphics, drawn in one base colour (purple) and
// recoloured for each side: a ".cdb" file of entries, each mapping source colours to target
// colours and named after the two colours ("Purple to Blue").
//
// File: version (1), entry count, then the entries. Entry: version (1), pair count n, source name,
// target name (zero-terminated), then n pairs {source colour, target colour}; numbers 4 bytes.
#pragma once

#include "foundation/MyString.h"
#include "platform/WinTypes.h"

#include <vector>

class CFileStream;

class CColorConversion
{
public:
    CColorConversion();

    void Clear();
    // False on a version other than 1 (the entry is then empty) or a damaged entry.
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;

    // The source and target names joined as "%s to %s", at most 511 characters.
    CMyString GetName() const;
    const CMyString& GetSourceName() const { return m_sSourceName; }
    const CMyString& GetTargetName() const { return m_sTargetName; }
    void SetNames(const char* pSourceName, const char* pTargetName);

    int32_t GetPairCount() const { return m_nPairCount; }
    // Pair i's colours; 0 for an index outside the pairs.
    int32_t GetSourceColor(int32_t i) const;
    int32_t GetTargetColor(int32_t i) const;
    // The position of the first pair whose source is nColor, or -1.
    int32_t FindSourceColor(int32_t nColor) const;
    // Target i replaces source i.
    void AddPair(int32_t nSourceColor, int32_t nTargetColor);

private:
    friend class CColorConversionDB;

    enum EReadResult
    {
        READ_OK,
        READ_BAD_VERSION,
        READ_DAMAGED,
    };
    EReadResult ReadEntry(CFileStream& stream);

    int32_t m_nPairCount = 0;
    std::vector<int32_t> m_aSourceColors;
    std::vector<int32_t> m_aTargetColors;
    CMyString m_sSourceName;
    CMyString m_sTargetName;
};

class CColorConversionDB
{
public:
    CColorConversionDB();
    ~CColorConversionDB();
    CColorConversionDB(const CColorConversionDB&) = delete;
    CColorConversionDB& operator=(const CColorConversionDB&) = delete;

    // Replaces the entries held. An entry of an unknown version stays empty and the read goes on;
    // an unknown database version or a damaged or short file fails and leaves no entries.
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;

    // The index of the first entry whose name equals pName ignoring letter case, or -1.
    int32_t FindByName(const char* pName) const;

    int32_t GetCount() const { return m_nCount; }
    // Entry i, or null outside the entries.
    const CColorConversion* GetEntry(int32_t i) const;
    CColorConversion* GetEntry(int32_t i);
    // Appends an empty entry and returns it.
    CColorConversion& AddEntry();
    void Clear();

private:
    int32_t m_nCount = 0;
    std::vector<CColorConversion> m_aEntries;
};
