// The geometry the army's plans share: the rounded distance between two points, the step from one
// point toward another, the last band and row of the sector grid, and the 4-direction indexes of the
// army's facing.
#pragma once

#include "army/Army.h"
#include "foundation/MathHelpers.h"
#include "foundation/Point2i.h"

#include <cstdint>

inline constexpr int32_t LAST_BAND = CArmy::SECTOR_BANDS - 1;
inline constexpr int32_t LAST_ROW = CArmy::SECTOR_ROWS - 1;

// The 4-direction indexes of the army's facing.
inline constexpr int32_t DIR4_UP = 0;
inline constexpr int32_t DIR4_RIGHT = 1;
inline constexpr int32_t DIR4_DOWN = 2;
inline constexpr int32_t DIR4_LEFT = 3;

inline int32_t Distance(const CPoint2i& a, const CPoint2i& b)
{
    return MATH_RoundedDistance(a, b);
}

// The point nLength from one point along the line to another (negative: away from it).
inline CPoint2i StepToward(const CPoint2i& from, const CPoint2i& to, int32_t nLength)
{
    return from + CPoint2i::CPoint2iScaledInt(to - from, nLength);
}
