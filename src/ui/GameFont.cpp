/*
 * Loads a look-up text into a glyph table plus a map from character code to table index, then the
 * picture the glyphs are cut from. Drawing rectangles, text sizes and line wrapping all get their
 * glyphs through GetGlyph, so they share its fallback for missing characters. Map and table belong
 * together and are cleared and filled together. Load releases the previous font first, so a failed
 * load does not bring it back.
 */
#include "ui/GameFont.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "ui/MyImage.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
constexpr WCHAR CHAR_CR = 13;
constexpr WCHAR CHAR_LF = 10;
constexpr WCHAR CHAR_SPACE = 32;
// Lines of the look-up file are read at most this many characters at a time.
constexpr size_t LOOKUP_LINE_CHARS = 1023;

// Reads the look-up file's lines the way a line reader with a 1024-byte buffer does: a piece ends
// after a line feed or after 1023 characters. bComplete tells whether the piece was read without
// reaching the end of the file (a last line without a line break is not complete).
class CLineReader
{
public:
    CLineReader(const char* pText, size_t nSize) : m_pText(pText), m_nSize(nSize) {}
    // A successful call takes at least one character, so line.back() is valid. A line of 1500
    // characters comes out as pieces of 1023 and 477. The text is not copied and must outlive the
    // reader.
    bool Next(std::string& line, bool& bComplete)
    {
        if (m_nPos >= m_nSize)
            return false;
        size_t nStart = m_nPos;
        while (m_nPos < m_nSize && m_nPos - nStart < LOOKUP_LINE_CHARS)
        {
            if (m_pText[m_nPos++] == '\n')
                break;
        }
        line.assign(m_pText + nStart, m_nPos - nStart);
        bComplete = line.back() == '\n' || m_nPos - nStart == LOOKUP_LINE_CHARS;
        return true;
    }
    void Rewind() { m_nPos = 0; }

private:
    const char* m_pText;
    size_t m_nSize;
    size_t m_nPos = 0;
};

bool IsBreak(WCHAR ch)
{
    return ch == CHAR_CR || ch == CHAR_LF || ch == CHAR_SPACE;
}
} // namespace

CGameFont::CGameFont() = default;

CGameFont::~CGameFont()
{
    Release();
}

// Height and kind are left as they are; Load resets them itself.
void CGameFont::Release()
{
    delete m_pPicture;
    m_pPicture = nullptr;
    m_characterMap.Clear();
    m_aGlyphs.clear();
    m_nID = -1;
}

// Works in two passes: the first counts complete pieces to size the table, the second fills it.
// The header takes one piece, so a header and three lines, the last without a line feed, give two
// glyphs.
void CGameFont::ParseLookup(const char* pText, size_t nSize)
{
    m_characterMap.Clear();
    m_aGlyphs.clear();
    m_nHeight = 0;
    CLineReader reader(pText, nSize);
    std::string line;
    bool bComplete = false;
    size_t nLines = 0;
    while (reader.Next(line, bComplete))
        if (bComplete)
            ++nLines;
    if (nLines < 2)
        return;
    m_aGlyphs.resize(nLines - 1);
    reader.Rewind();
    reader.Next(line, bComplete); // the header
    for (size_t n = 0; n < m_aGlyphs.size() && reader.Next(line, bComplete); ++n)
    {
        // The fields are code, x, y, width and height; up to two more numbers are accepted and not
        // used.
        unsigned int aValues[7] = {};
        int nRead = sscanf(line.c_str(), "%u%u%u%u%u%u%u", &aValues[0], &aValues[1], &aValues[2], &aValues[3],
                           &aValues[4], &aValues[5], &aValues[6]);
        if (nRead < 5)
            continue; // a line without its five numbers maps no character
        SGlyphEntry& entry = m_aGlyphs[n];
        entry.nX = static_cast<WORD>(aValues[1]);
        entry.nY = static_cast<WORD>(aValues[2]);
        entry.nWidth = static_cast<WORD>(aValues[3]);
        entry.nHeight = static_cast<WORD>(aValues[4]);
        // The index is the line's position after the header. Skipped lines keep an empty entry, so
        // later indexes still match their lines.
        m_characterMap.Set(aValues[0], static_cast<DWORD>(n));
        if (aValues[4] > m_nHeight)
            m_nHeight = aValues[4];
    }
}

// The kind returns to 0, so SetKind has to follow Load. When only the picture fails, the glyph
// table stays and text can still be measured, but GetPicture gives null.
HRESULT CGameFont::Load(int32_t nID, const char* pPicturePath, const char* pLookupPath)
{
    Release();
    m_nID = nID;
    m_nHeight = 0;
    m_nKind = 0;
    CFileStream stream;
    if (!pLookupPath || !stream.Open(pLookupPath, "rb"))
    {
        LOG_Message(100, "CGameFont::Load - Error opening look up file %s\n", pLookupPath ? pLookupPath : "");
        return E_FAIL;
    }
    std::string text(stream.GetSize(), '\0');
    // An empty file counts as read and leads to a font without glyphs.
    bool bRead = text.empty() || stream.Read(text.data(), static_cast<DWORD>(text.size()));
    stream.Close();
    if (!bRead)
    {
        LOG_Message(100, "CGameFont::Load - Error opening look up file %s\n", pLookupPath);
        return E_FAIL;
    }
    ParseLookup(text.data(), text.size());

    m_pPicture = new CMyImage;
    if (!pPicturePath || FAILED(m_pPicture->LoadBmp(pPicturePath)))
    {
        delete m_pPicture;
        m_pPicture = nullptr;
        return E_FAIL;
    }
    // The top-left pixel of the picture supplies the transparent colour.
    m_pPicture->m_dwColorKey = m_pPicture->GetPixel(0, 0);
    m_pPicture->m_bColorKeyEnabled = true;
    return S_OK;
}

bool CGameFont::GetGlyph(WCHAR code, SGlyphEntry* pEntry) const
{
    DWORD nIndex = 0;
    bool bFound = m_characterMap.Get(code, nIndex);
    if (!bFound)
    {
        LOG_Message(75, "Character looked up not found! (char == %c)\n", static_cast<char>(code));
        if (!m_characterMap.Get(CHAR_SPACE, nIndex))
            nIndex = static_cast<DWORD>(m_aGlyphs.size()); // no space either: the empty glyph
    }
    // An index equal to the table's size lies past its end and selects the default entry, which is
    // all zero.
    if (pEntry)
        *pEntry = nIndex < m_aGlyphs.size() ? m_aGlyphs[nIndex] : SGlyphEntry();
    return bFound;
}

CRect2i CGameFont::GetGlyphRect(WCHAR code) const
{
    SGlyphEntry entry;
    GetGlyph(code, &entry);
    // The glyph starts one column right of the stored x: x 10, y 0, width 8 and height 16 give
    // (11, 0) to (19, 16).
    return CRect2i(entry.nX + 1, entry.nY, entry.nX + 1 + entry.nWidth, entry.nY + entry.nHeight);
}

int32_t CGameFont::GetCharWidth(WCHAR code) const
{
    SGlyphEntry entry;
    GetGlyph(code, &entry);
    return entry.nWidth;
}

CSize2i CGameFont::GetTextSize(const WCHAR* pText, int32_t nMode) const
{
    // Wide sums: a broken look-up file may give huge glyphs, and sizes saturate instead of wrapping.
    int64_t nRunning = 0, nWidest = 0, nLast = 0, nLineFeeds = 0;
    for (const WCHAR* p = pText; p && *p; ++p)
    {
        if (*p == CHAR_CR || *p == CHAR_LF)
        {
            // Both break characters restart the width but only the line feed adds a line, so a CR
            // LF pair counts once.
            nRunning = 0;
            if (*p == CHAR_LF)
                ++nLineFeeds;
            continue;
        }
        nRunning += GetCharWidth(*p);
        nWidest = nRunning > nWidest ? nRunning : nWidest;
        // Updated only by characters that are not breaks, so text ending in a line feed reports
        // the line before it. With glyphs 10 wide, "AB\nC" gives 20 in mode 1 and 10 in mode 0, at
        // two lines' height.
        nLast = nRunning;
    }
    int64_t nWidth = nMode == 1 ? nWidest : nMode == 0 ? nLast : 0;
    int64_t nHeight = static_cast<int64_t>(m_nHeight) * (nLineFeeds + 1);
    return CSize2i(static_cast<int32_t>(std::min<int64_t>(nWidth, INT32_MAX)),
                   static_cast<int32_t>(std::min<int64_t>(nHeight, INT32_MAX)));
}

void CGameFont::WrapText(const WCHAR* pText, WCHAR* pBuffer, int32_t nCapacity, int32_t nMaxWidth) const
{
    if (!pBuffer || nCapacity < 0)
        return;
    // Clearing the spare unit too guarantees the terminating zero, since no write goes past
    // nCapacity.
    memset(pBuffer, 0, (static_cast<size_t>(nCapacity) + 1) * sizeof(WCHAR));
    if (!pText)
        return;
    const int64_t nLimit = nMaxWidth ? nMaxWidth : 2147483647;
    // For kinds 2, 3 and 4 a word wider than the line runs on instead of being split.
    const bool bBreakWords = m_nKind != 2 && m_nKind != 3 && m_nKind != 4;
    // o counts the units written, b the pixels used on the current line.
    int32_t o = 0;
    int64_t b = 0;
    for (const WCHAR* p = pText; *p; ++p)
    {
        WCHAR ch = *p;
        int32_t g = GetCharWidth(ch);
        if (IsBreak(ch))
        {
            if (ch == CHAR_LF)
                b = 0;
            // Would the next word still fit on this line?
            int64_t h = b + (ch == CHAR_SPACE ? g : 0);
            bool bOverflow = false;
            for (const WCHAR* q = p + 1; *q && !IsBreak(*q) && !bOverflow; ++q)
            {
                h += GetCharWidth(*q);
                bOverflow = h > nLimit;
            }
            if (bOverflow)
            {
                if (o < nCapacity)
                {
                    // The line feed takes the break character's place. With glyphs 10 wide and a
                    // limit of 50, "abc def" reaches 60 at the "e" and becomes "abc\ndef".
                    pBuffer[o++] = CHAR_LF;
                    b = 0;
                }
                continue;
            }
        }
        if (bBreakWords && nMaxWidth > 0 && b + g > nMaxWidth)
        {
            // Break inside the word; with one unit left only the line feed fits.
            if (o < nCapacity)
                pBuffer[o++] = CHAR_LF;
            if (o < nCapacity)
                pBuffer[o++] = ch;
            // The character that did not fit opens the new line: with glyphs 10 wide and a limit
            // of 25, "abc" becomes "ab\nc" and b is 10.
            b = g;
        }
        else if (ch != CHAR_CR)
        {
            if (o < nCapacity)
                pBuffer[o++] = ch;
            b = ch == CHAR_LF ? 0 : b + g;
        }
    }
}
