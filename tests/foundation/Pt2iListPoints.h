// A point list's points in order, as a vector the tests can compare whole.
#pragma once

#include "foundation/Pt2iList.h"

#include <vector>

inline std::vector<CPoint2i> Points(const CPt2iList& list)
{
    return std::vector<CPoint2i>(list.begin(), list.end());
}
