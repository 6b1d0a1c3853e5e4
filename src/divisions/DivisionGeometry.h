// The geometry several of the division's files share: the point that stands for none (a regroup
// given it finds its own point), the about-face, and the all-zero rectangle that stands for a rectangle not given.
#pragma once

#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"

inline constexpr CPoint2i NO_POINT(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
// Asks the division's regroup to find its own point.
inline constexpr CPoint2i REGROUP_ANYWHERE(-1000, -1000);

inline bool IsAboutFace(const COrientation& difference)
{
    return difference.IsNearlyEqual(g_aCompassFacings[8]);
}

inline bool IsAllZero(const CRect2i& rc)
{
    return rc.left == 0 && rc.top == 0 && rc.right == 0 && rc.bottom == 0;
}
