// Image sets drawn by the tests themselves: 32-bit sheets whose colour and alpha per pixel come
// from a function, so that a test can place opaque and clear areas where it needs them.
#pragma once

#include "ui/ImageSet.h"
#include "ui/MyImage.h"

#include <cstring>
#include <functional>

// colour 0x00BBGGRR, alpha 0..255
struct SPixel
{
    DWORD colour = 0;
    BYTE alpha = 255;
};

inline CMyImage* MakeImage32(int32_t nWidth, int32_t nHeight, const std::function<SPixel(int32_t, int32_t)>& pixel)
{
    auto* pImage = new CMyImage;
    pImage->Create(nHeight, nWidth, nWidth * 4, IMAGE_FORMAT_B8G8R8A8);
    for (int32_t y = 0; y < nHeight; ++y)
        for (int32_t x = 0; x < nWidth; ++x)
        {
            SPixel p = pixel(x, y);
            BYTE* q = pImage->GetPixels() + y * pImage->GetPitch() + x * 4;
            q[0] = static_cast<BYTE>(p.colour >> 16);
            q[1] = static_cast<BYTE>(p.colour >> 8);
            q[2] = static_cast<BYTE>(p.colour);
            q[3] = p.alpha;
        }
    return pImage;
}

// An alpha set of rows x columns cells of the given size.
inline CDDImageSet* MakeAlphaSet(int32_t nID, int32_t nRows, int32_t nColumns, int32_t nCellWidth, int32_t nCellHeight,
                                 const std::function<SPixel(int32_t, int32_t)>& pixel)
{
    CMyImage* pImage = MakeImage32(nCellWidth * nColumns, nCellHeight * nRows, pixel);
    return new CDDImageSet(nID, nRows, nColumns, nCellWidth, nCellHeight, false, true, pImage, nullptr);
}

// A 24-bit set copied as it is, every pixel in one colour.
inline CDDImageSet* MakeSolidSet(int32_t nID, int32_t nRows, int32_t nColumns, int32_t nCellWidth, int32_t nCellHeight,
                                 DWORD colour = 0x00FFFFFF)
{
    auto* pImage = new CMyImage;
    int32_t nWidth = nCellWidth * nColumns;
    int32_t nHeight = nCellHeight * nRows;
    pImage->Create(nHeight, nWidth, (nWidth * 3 + 3) & ~3, IMAGE_FORMAT_B8G8R8);
    for (int32_t y = 0; y < nHeight; ++y)
        for (int32_t x = 0; x < nWidth; ++x)
            pImage->SetPixel(x, y, colour);
    return new CDDImageSet(nID, nRows, nColumns, nCellWidth, nCellHeight, false, false, pImage, nullptr);
}
