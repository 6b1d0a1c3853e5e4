// Text drawn into a display surface through a device context, the way the system's text output
// does it: a font (a system font file at a pixel height), a text colour, and lines of text placed
// by the top-left of their cell. Glyphs are rasterised with FreeType and blended into the pixels;
// the background is never filled (only transparent text is asked for).
#pragma once

#include "platform/DirectDraw.h"

struct SPlatFont;
using HFONT = SPlatFont*;
using COLORREF = DWORD; // 0x00BBGGRR

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// A context over pixels of the format; the pixels must outlive it.
HDC PLAT_CreateSurfaceDC(BYTE* pPixels, int32_t nWidth, int32_t nHeight, LONG lPitch, const DDPIXELFORMAT& format,
                         const PALETTEENTRY* pPalette);
void PLAT_DeleteSurfaceDC(HDC hDC);

// A font of a system font file ("DejaVuSans.ttf") at a height in pixels; null when the file is
// not found or cannot be read.
HFONT PLAT_CreateFont(int32_t nPixelHeight, const char* pFontFile);
void PLAT_DeleteFont(HFONT hFont);
// The system's default font: 16 pixels of the plain sans-serif face (owned by the layer).
HFONT PLAT_GetDefaultFont();

// Each returns the previous value; a null font selects the default one.
HFONT PLAT_SelectFont(HDC hDC, HFONT hFont);
int PLAT_SetBkMode(HDC hDC, int nMode);
COLORREF PLAT_SetTextColor(HDC hDC, COLORREF colour);
// One line of UTF-16 text with the top-left of its cell at (x, y), clipped to the pixels; false
// without a context or a usable font.
bool PLAT_TextOutW(HDC hDC, int32_t x, int32_t y, const WCHAR* pText, int32_t nLength);
