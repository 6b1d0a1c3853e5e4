// A block of text shown on screen: the text with the box, font and alignment it is shown in.
// The local text manager holds the templates; scenes and dialogs copy them into their own
// containers and draw them like any other render object.
#pragma once

#include "ui/RenderObj.h"

#include <list>
#include <map>
#include <string>

constexpr int32_t TEXT_ALIGN_LEFT = 0;
constexpr int32_t TEXT_ALIGN_CENTRE = 1;
constexpr int32_t TEXT_ALIGN_RIGHT = 2;

class CTextBlock : public CRenderObj
{
public:
    CTextBlock();

    // The text is a private copy; null clears it. Lines are separated by line feeds (carriage
    // returns are skipped when drawn).
    void SetText(const WCHAR* pText);
    void SetText(const std::u16string& text) { m_text = text; }
    // Windows-1252 text, converted.
    void SetNarrowText(const char* pText);
    // Empty when the block has none.
    const WCHAR* GetText() const { return m_text.c_str(); }
    const std::u16string& GetTextString() const { return m_text; }
    int32_t GetTextLength() const { return static_cast<int32_t>(m_text.size()); }

    void SetTag(const WCHAR* pTag);
    const WCHAR* GetTag() const { return m_tag.c_str(); }

    // Reset, then the other block's alignment, font, tag, text, flags, size, id, position and
    // depth; the user words stay 0 and the alpha 1.0.
    void CopyFrom(const CTextBlock& other);

    int32_t m_nFontID = -1;
    int32_t m_nAlignment = TEXT_ALIGN_LEFT;

private:
    std::u16string m_text;
    std::u16string m_tag; // for blocks of the local text file: the tag without "LUID_"
};

// Blocks in insertion order; the list owns them.
class CTextBlockList
{
public:
    CTextBlockList() = default;
    virtual ~CTextBlockList();
    CTextBlockList(const CTextBlockList&) = delete;
    CTextBlockList& operator=(const CTextBlockList&) = delete;

    void Add(CTextBlock* pBlock) { m_blocks.push_back(pBlock); }
    // Appends the other list's pointers: both lists then hold those blocks, and the caller makes
    // sure only one of them deletes them (ReleaseAll on the other).
    void AddAll(const CTextBlockList& other);
    // Forgets the blocks without deleting them.
    void ReleaseAll() { m_blocks.clear(); }
    int32_t GetCount() const { return static_cast<int32_t>(m_blocks.size()); }

    std::list<CTextBlock*>::const_iterator begin() const { return m_blocks.begin(); }
    std::list<CTextBlock*>::const_iterator end() const { return m_blocks.end(); }

private:
    std::list<CTextBlock*> m_blocks;
};

// The text blocks of a scene or dialog by id, iterated in ascending id order.
class CTextBlockMap
{
public:
    CTextBlockMap() = default;
    ~CTextBlockMap() = default;
    CTextBlockMap(const CTextBlockMap&) = delete;
    CTextBlockMap& operator=(const CTextBlockMap&) = delete;

    // Keyed by the block's id; a block already under that id loses its entry (not deleted).
    void Add(CTextBlock* pBlock);
    CTextBlock* Find(int32_t nID) const;
    // Takes the entry out; the block, or null when absent. Not deleted.
    CTextBlock* Remove(int32_t nID);
    void Clear(bool bDelete);
    int32_t GetCount() const { return static_cast<int32_t>(m_blocks.size()); }

    std::map<int32_t, CTextBlock*>::const_iterator begin() const { return m_blocks.begin(); }
    std::map<int32_t, CTextBlock*>::const_iterator end() const { return m_blocks.end(); }

private:
    std::map<int32_t, CTextBlock*> m_blocks;
};
