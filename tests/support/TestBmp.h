// 24-bit BMP files written by the tests themselves, as the game's picture loader reads them.
#pragma once

#include <cstdint>
#include <string>

// nWidth x nHeight pixels, each 0xRRGGBB from colourAt(x, y) with y counted from the top.
template <class TColourAt> std::string TEST_MakeBmp(int32_t nWidth, int32_t nHeight, TColourAt colourAt)
{
    size_t nPitch = (static_cast<size_t>(nWidth) * 3 + 3) & ~size_t(3);
    std::string s(54 + nPitch * static_cast<size_t>(nHeight), '\0');
    auto put = [&s](size_t at, uint32_t v, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    s[0] = 'B';
    s[1] = 'M';
    put(2, static_cast<uint32_t>(s.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(nWidth), 4);
    put(22, static_cast<uint32_t>(nHeight), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    // Rows are stored bottom up, each pixel blue, green, red.
    for (int32_t y = 0; y < nHeight; ++y)
        for (int32_t x = 0; x < nWidth; ++x)
            put(54 + static_cast<size_t>(nHeight - 1 - y) * nPitch + static_cast<size_t>(x) * 3, colourAt(x, y), 3);
    return s;
}

// One colour with a magenta top-left pixel, so that a set keyed by that pixel loses only it.
inline std::string TEST_MakeKeyedBmp(int32_t nWidth, int32_t nHeight, uint32_t dwRgb = 0x808080)
{
    return TEST_MakeBmp(nWidth, nHeight,
                        [dwRgb](int32_t x, int32_t y) { return x == 0 && y == 0 ? 0xFF00FFu : dwRgb; });
}
