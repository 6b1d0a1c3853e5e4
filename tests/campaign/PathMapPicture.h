// A path-map picture of one colour, for the tests that read the world map's colour pictures.
#pragma once

#include "ui/MyImage.h"

#include <gtest/gtest.h>

#include <cstdint>

inline void MakePathMapPicture(CMyImage& image, int32_t nWidth, int32_t nHeight, DWORD dwColor)
{
    ASSERT_EQ(image.Create(nHeight, nWidth, (nWidth * 3 + 3) & ~3, IMAGE_FORMAT_B8G8R8), S_OK);
    for (int32_t y = 0; y < nHeight; ++y)
        for (int32_t x = 0; x < nWidth; ++x)
            image.SetPixel(x, y, dwColor);
}
