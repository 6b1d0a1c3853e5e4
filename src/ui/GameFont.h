// A bitmap font: one picture holding the glyphs side by side and a look-up text file (".luf")
// telling where each character's glyph lies. Measures and wraps UTF-16 text; the renderers draw
// each glyph as a small blit of the picture.
#pragma once

#include "foundation/Rect2i.h"
#include "foundation/Size2i.h"
#include "foundation/UIntMap.h"
#include "platform/WinTypes.h"

#include <cstddef>
#include <vector>

class CMyImage;

// One glyph of the table; its picture rectangle is (x + 1, y) to (x + 1 + width, y + height).
struct SGlyphEntry
{
    WORD nWidth = 0;
    WORD nHeight = 0;
    WORD nX = 0;
    WORD nY = 0;
};

class CGameFont
{
public:
    CGameFont();
    virtual ~CGameFont();
    CGameFont(const CGameFont&) = delete;
    CGameFont& operator=(const CGameFont&) = delete;

    // Reads the look-up file and then the picture. A look-up file that cannot be opened stops
    // the load (no glyphs, no picture); E_FAIL then, and when the picture does not load.
    HRESULT Load(int32_t nID, const char* pPicturePath, const char* pLookupPath);
    // The glyph parser behind Load, over the look-up file's bytes (also the fuzz target's way in).
    void ParseLookup(const char* pText, size_t nSize);
    void Release();

    int32_t GetID() const { return m_nID; }
    DWORD GetHeight() const { return m_nHeight; }
    int32_t GetKind() const { return m_nKind; }
    void SetKind(int32_t nKind) { m_nKind = nKind; }
    CMyImage* GetPicture() const { return m_pPicture; }
    int32_t GetGlyphCount() const { return static_cast<int32_t>(m_aGlyphs.size()); }

    // A character the font lacks is drawn as the space; a font without a space gives an empty
    // glyph (no width, nothing drawn). False when the character itself is missing.
    bool GetGlyph(WCHAR code, SGlyphEntry* pEntry) const;
    CRect2i GetGlyphRect(WCHAR code) const;
    int32_t GetCharWidth(WCHAR code) const;
    // Mode 1: the widest line; mode 0: the last line; other modes: width 0.
    CSize2i GetTextSize(const WCHAR* pText, int32_t nMode) const;
    // Copies the text into a buffer of nCapacity + 1 units, dropping carriage returns and
    // breaking lines to fit nMaxWidth pixels (0: no width limit).
    void WrapText(const WCHAR* pText, WCHAR* pBuffer, int32_t nCapacity, int32_t nMaxWidth) const;

private:
    CMyImage* m_pPicture = nullptr;
    int32_t m_nID = -1;
    CUIntMap m_characterMap;
    std::vector<SGlyphEntry> m_aGlyphs;
    DWORD m_nHeight = 0;
    int32_t m_nKind = 0;
};
