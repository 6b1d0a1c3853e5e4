// The JPEG decoder behind CMyImage::LoadJpeg: a small C-style wrapper over libjpeg whose error
// manager returns control here (setjmp/longjmp) instead of ending the process.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>

struct SJpegPicture
{
    DWORD nWidth = 0;
    DWORD nHeight = 0;
    // nHeight rows of 3 x nWidth bytes red, green, blue; allocated with new[], the caller frees it.
    BYTE* pPixels = nullptr;
};

// Largest picture accepted (in pixels); a larger header is taken for a broken file.
constexpr DWORD JPEG_MAX_PIXELS = 32u * 1024u * 1024u;

// False for anything libjpeg reports, errors and corrupt-data warnings alike; nothing is kept then.
bool JPEG_DecodeRgb(const BYTE* pData, size_t nSize, SJpegPicture* pPicture);

// Encodes red, green, blue rows (tests and tools write their JPEG files with it).
bool JPEG_EncodeRgb(const BYTE* pRgb, DWORD nWidth, DWORD nHeight, int nQuality, BYTE** ppOut, size_t* pnOutSize);
