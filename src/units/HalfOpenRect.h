// The point test of the unit lists' rectangles: the left and top edges belong to the rectangle, the
// right and bottom edges do not.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"

inline bool InHalfOpenRect(const CRect2i& rc, const CPoint2i& pt)
{
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}
