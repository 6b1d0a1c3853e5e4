// The side of the OpenGL texture that holds an image side of n pixels: texture sides are powers of
// two from 2 up.
#pragma once

#include <cstdint>

inline int32_t TextureSide(int32_t n)
{
    int32_t nSide = 2;
    while (nSide < n)
        nSide *= 2;
    return nSide;
}
