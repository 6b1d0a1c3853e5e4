// The walk of a Bresenham line from one point to another, both ends included, for code that
// stops at the first point it rejects instead of collecting the points first.
#pragma once

#include "platform/WinTypes.h"

#include <cstdlib>

// Calls visit(x, y) for each point of the line in order, until visit returns false.
template <class TVisit> void MATH_WalkLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TVisit visit)
{
    const int32_t dx = x2 - x1;
    const int32_t dy = y2 - y1;
    const int32_t sx = dx < 0 ? -1 : 1;
    const int32_t sy = dy < 0 ? -1 : 1;
    const int32_t ax = std::abs(dx);
    const int32_t ay = std::abs(dy);
    const bool bMajorX = ay < ax;
    const int32_t nMajor = bMajorX ? ax : ay;
    const int32_t nMinor = bMajorX ? ay : ax;
    int32_t nError = 2 * nMinor - nMajor;
    int32_t x = x1;
    int32_t y = y1;
    for (int32_t i = 0; i <= nMajor; ++i)
    {
        if (!visit(x, y))
            return;
        if (nError >= 0)
        {
            if (bMajorX)
                y += sy;
            else
                x += sx;
            nError += 2 * nMinor - 2 * nMajor;
        }
        else
            nError += 2 * nMinor;
        if (bMajorX)
            x += sx;
        else
            y += sy;
    }
}
