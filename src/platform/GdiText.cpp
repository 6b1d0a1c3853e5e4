/*
 * Draws text with FreeType straight into the pixels of a surface. A device context describes the
 * surface and carries the selected font and colour; PLAT_TextOutW renders each character as a
 * coverage bitmap and blends it over the pixels already there. Fonts are FreeType faces loaded
 * from system font folders, all from one shared library object, and a default font stands in when
 * none is selected.
 */
#include "platform/GdiText.h"

#include "platform/SurfacePixels.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <memory>
#include <string>

struct SPlatFont
{
    FT_Face face = nullptr;
    int32_t nPixelHeight = 0;
};

// Owns neither the pixels, the palette nor the font: these must outlive their use here, and
// deleting the context leaves them alone. The pixel format is copied.
struct SDeviceContext
{
    BYTE* pPixels = nullptr;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    LONG lPitch = 0;
    DDPIXELFORMAT format;
    const PALETTEENTRY* pPalette = nullptr;
    HFONT hFont = nullptr;
    int nBkMode = OPAQUE;
    COLORREF textColour = 0;
};

namespace
{
// Starts FreeType on first use. After a failure the pointer is null again, so the next call tries
// once more.
FT_Library Library()
{
    static FT_Library s_library = nullptr;
    if (!s_library && FT_Init_FreeType(&s_library) != 0)
        s_library = nullptr;
    return s_library;
}

// Tries the file directly in each folder before walking its subfolders, and returns the first hit.
// A folder that is missing or cannot be read sets the error code and the search moves on; an empty
// string means not found.
std::string FindFontFile(const char* pFontFile)
{
    namespace fs = std::filesystem;
    for (const char* pFolder : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype", "/usr/share/fonts",
                                "/usr/local/share/fonts"})
    {
        std::error_code error;
        if (fs::exists(fs::path(pFolder) / pFontFile, error))
            return (fs::path(pFolder) / pFontFile).string();
        for (fs::recursive_directory_iterator it(pFolder, error), end; !error && it != end; it.increment(error))
            if (it->path().filename() == pFontFile)
                return it->path().string();
    }
    return std::string();
}

// Blends each 8-bit channel by coverage, 0 keeping the background and 255 giving the full text
// colour. Adding 127 rounds to the nearest value: background 100, front 200 and coverage 64 give
// (19100 + 12800 + 127) / 255 = 125.
DWORD Mix(DWORD dwBack, DWORD dwFront, int nCoverage)
{
    DWORD dwOut = 0;
    for (int nShift = 0; nShift < 24; nShift += 8)
    {
        int b = static_cast<int>((dwBack >> nShift) & 0xFF), f = static_cast<int>((dwFront >> nShift) & 0xFF);
        dwOut |= static_cast<DWORD>((b * (255 - nCoverage) + f * nCoverage + 127) / 255) << nShift;
    }
    return dwOut;
}
} // namespace

HDC PLAT_CreateSurfaceDC(BYTE* pPixels, int32_t nWidth, int32_t nHeight, LONG lPitch, const DDPIXELFORMAT& format,
                         const PALETTEENTRY* pPalette)
{
    if (!pPixels || nWidth <= 0 || nHeight <= 0)
        return nullptr;
    auto* pDC = new SDeviceContext;
    pDC->pPixels = pPixels;
    pDC->nWidth = nWidth;
    pDC->nHeight = nHeight;
    pDC->lPitch = lPitch;
    pDC->format = format;
    pDC->pPalette = pPalette;
    return pDC;
}

void PLAT_DeleteSurfaceDC(HDC hDC)
{
    delete hDC;
}

HFONT PLAT_CreateFont(int32_t nPixelHeight, const char* pFontFile)
{
    if (nPixelHeight <= 0 || !pFontFile || !Library())
        return nullptr;
    std::string path = FindFontFile(pFontFile);
    FT_Face face = nullptr;
    if (path.empty() || FT_New_Face(Library(), path.c_str(), 0, &face) != 0)
        return nullptr;
    // Width 0 tells FreeType to use the same value as the height.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(nPixelHeight)) != 0)
    {
        // No font object owns the face yet, so it has to be released here.
        FT_Done_Face(face);
        return nullptr;
    }
    auto* pFont = new SPlatFont;
    pFont->face = face;
    pFont->nPixelHeight = nPixelHeight;
    return pFont;
}

void PLAT_DeleteFont(HFONT hFont)
{
    // The default font is shared by every context without a font of its own, so a request to
    // delete it is ignored.
    if (!hFont || hFont == PLAT_GetDefaultFont())
        return;
    FT_Done_Face(hFont->face);
    delete hFont;
}

HFONT PLAT_GetDefaultFont()
{
    // Loaded once, on the first call; if that fails, the result stays null for the rest of the
    // run.
    static HFONT s_hDefault = PLAT_CreateFont(16, "DejaVuSans.ttf");
    return s_hDefault;
}

// Returns the font selected before, so that a caller can put it back; null selects the default
// font for drawing.
HFONT PLAT_SelectFont(HDC hDC, HFONT hFont)
{
    if (!hDC)
        return nullptr;
    HFONT hPrevious = hDC->hFont;
    hDC->hFont = hFont;
    return hPrevious;
}

int PLAT_SetBkMode(HDC hDC, int nMode)
{
    if (!hDC)
        return 0;
    int nPrevious = hDC->nBkMode;
    hDC->nBkMode = nMode;
    return nPrevious;
}

COLORREF PLAT_SetTextColor(HDC hDC, COLORREF colour)
{
    if (!hDC)
        return 0;
    COLORREF previous = hDC->textColour;
    hDC->textColour = colour;
    return previous;
}

// Draws nLength characters without needing a terminator. Pixels outside the surface are skipped
// one by one, so text may start or end beyond any edge and the call still succeeds.
bool PLAT_TextOutW(HDC hDC, int32_t x, int32_t y, const WCHAR* pText, int32_t nLength)
{
    HFONT hFont = hDC && hDC->hFont ? hDC->hFont : PLAT_GetDefaultFont();
    if (!hDC || !hFont || (!pText && nLength > 0))
        return false;
    FT_Face face = hFont->face;
    // The cell's top-left: the baseline lies the font's ascent below it.
    int32_t nBaseline = y + static_cast<int32_t>(face->size->metrics.ascender >> 6);
    DWORD c = hDC->textColour;
    // COLORREF holds red in the low byte, while the blend works with red in the high one, so red
    // and blue trade places: 0x0000FF becomes 0xFF0000.
    DWORD dwRGB = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    DWORD nBytes = PLAT_SurfacePixelBytes(hDC->format);
    int32_t nPen = x;
    for (int32_t i = 0; i < nLength; ++i)
    {
        // A character that fails to load is left out and does not move the pen.
        if (FT_Load_Char(face, pText[i], FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (int32_t row = 0; row < static_cast<int32_t>(bitmap.rows); ++row)
        {
            // bitmap_top counts upwards from the baseline, while surface rows count down: baseline
            // 25 and top 12 put the first row at 13.
            int32_t py = nBaseline - glyph->bitmap_top + row;
            if (py < 0 || py >= hDC->nHeight)
                continue;
            for (int32_t column = 0; column < static_cast<int32_t>(bitmap.width); ++column)
            {
                int32_t px = nPen + glyph->bitmap_left + column;
                int nCoverage = bitmap.buffer[row * bitmap.pitch + column];
                // Uncovered pixels are not touched, which keeps the background around the glyph.
                if (px < 0 || px >= hDC->nWidth || nCoverage == 0)
                    continue;
                BYTE* p = hDC->pPixels + static_cast<size_t>(py) * hDC->lPitch + static_cast<size_t>(px) * nBytes;
                DWORD dwBack = PLAT_ReadSurfacePixel(hDC->format, p, hDC->pPalette);
                PLAT_WriteSurfacePixel(hDC->format, p, Mix(dwBack, dwRGB, nCoverage), hDC->pPalette);
            }
        }
        // The advance is in 64ths of a pixel; the shift drops the fraction, so 672 (10.5 pixels)
        // moves the pen by 10.
        nPen += static_cast<int32_t>(glyph->advance.x >> 6);
    }
    return true;
}
