// The colours the software composition tests paint and expect, as 0x00BBGGRR, and a pixel read
// back from a 24-bit image buffer in the same form.
#pragma once

#include "ui/MyImage.h"

inline constexpr DWORD RED = 0x0000FF;
inline constexpr DWORD GREEN = 0x00FF00;
inline constexpr DWORD BLUE = 0xFF0000;

// The colour 0x00BBGGRR of a pixel of a 24-bit buffer.
inline DWORD PixelAt(const CMyImage& image, int x, int y)
{
    const BYTE* p = image.GetPixels() + y * image.GetPitch() + x * 3;
    return p[2] | (p[1] << 8) | (p[0] << 16);
}
