// Reading and writing single pixels of a display surface in its own format (the layer's own
// files: blits between formats, text, and showing a surface in its window).
#pragma once

#include "platform/DirectDraw.h"

// The pixel at p as 0x00RRGGBB; an 8-bit pixel through the palette (grey levels without one).
DWORD PLAT_ReadSurfacePixel(const DDPIXELFORMAT& format, const BYTE* p, const PALETTEENTRY* pPalette);
// Writes 0x00RRGGBB at p; an 8-bit pixel gets the nearest palette entry (the grey level without one).
void PLAT_WriteSurfacePixel(const DDPIXELFORMAT& format, BYTE* p, DWORD dwRGB, const PALETTEENTRY* pPalette);
// Bytes per pixel of the format.
inline DWORD PLAT_SurfacePixelBytes(const DDPIXELFORMAT& format)
{
    return format.dwRGBBitCount / 8;
}
