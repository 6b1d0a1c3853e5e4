/*
 * Stores the text and tag of a block and manages two containers of block pointers. The list
 * deletes its blocks when it is destroyed, whereas the map deletes them only through Clear(true),
 * so whoever fills a map decides who frees its blocks.
 */
#include "ui/TextBlock.h"

#include "foundation/CodePage1252.h"

CTextBlock::CTextBlock()
{
    Reset();
    m_dwFlags = RENDER_FLAG_TEXT;
}

void CTextBlock::SetText(const WCHAR* pText)
{
    if (pText)
        m_text = pText;
    else
        m_text.clear();
}

void CTextBlock::SetNarrowText(const char* pText)
{
    m_text.clear();
    // The unsigned cast keeps bytes above 127 positive: 0xE9 is passed as 233, not as -23 where
    // char is signed.
    for (const char* p = pText; p && *p; ++p)
        m_text.push_back(CP1252_ToWide(static_cast<unsigned char>(*p)));
}

void CTextBlock::SetTag(const WCHAR* pTag)
{
    if (pTag)
        m_tag = pTag;
    else
        m_tag.clear();
}

void CTextBlock::CopyFrom(const CTextBlock& other)
{
    // Without this test a self-copy would reset the very fields it is about to read.
    if (&other == this)
        return;
    Reset();
    m_nAlignment = other.m_nAlignment;
    m_nFontID = other.m_nFontID;
    m_tag = other.m_tag;
    m_text = other.m_text;
    m_dwFlags = other.m_dwFlags;
    m_nHeight = other.m_nHeight;
    m_nWidth = other.m_nWidth;
    m_nID = other.m_nID;
    m_nX = other.m_nX;
    m_nY = other.m_nY;
    m_nDepth = other.m_nDepth;
}

CTextBlockList::~CTextBlockList()
{
    for (CTextBlock* pBlock : m_blocks)
        delete pBlock;
}

void CTextBlockList::AddAll(const CTextBlockList& other)
{
    // Appending a list to itself would enter each pointer twice, and the destructor would delete
    // each block twice.
    if (&other == this)
        return;
    m_blocks.insert(m_blocks.end(), other.m_blocks.begin(), other.m_blocks.end());
}

void CTextBlockMap::Add(CTextBlock* pBlock)
{
    // The id is read only here; changing it later leaves the block under its old key.
    if (pBlock)
        m_blocks[pBlock->m_nID] = pBlock;
}

CTextBlock* CTextBlockMap::Find(int32_t nID) const
{
    auto it = m_blocks.find(nID);
    return it == m_blocks.end() ? nullptr : it->second;
}

CTextBlock* CTextBlockMap::Remove(int32_t nID)
{
    auto it = m_blocks.find(nID);
    if (it == m_blocks.end())
        return nullptr;
    CTextBlock* pBlock = it->second;
    m_blocks.erase(it);
    return pBlock;
}

void CTextBlockMap::Clear(bool bDelete)
{
    if (bDelete)
        for (auto& entry : m_blocks)
            delete entry.second;
    m_blocks.clear();
}
