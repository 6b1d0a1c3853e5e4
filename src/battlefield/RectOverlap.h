// CRect2i::Intersects, inline (edges touching count): the collision tests and the cell queries run
// it for every unit of every cell a moving unit or a queried rectangle covers.
#pragma once

#include "foundation/Rect2i.h"

#include <algorithm>

inline bool Overlaps(const CRect2i& a, const CRect2i& b)
{
    return std::max(a.left, b.left) <= std::min(a.right, b.right) &&
           std::max(a.top, b.top) <= std::min(a.bottom, b.bottom);
}
