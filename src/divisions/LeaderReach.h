// The leader search of the battalions' engagement, one division at a time: the army walks its
// enemies' divisions with it directly, without gathering them into a list first.
#pragma once

#include "foundation/Point2i.h"

#include <cstdint>

class CDivision;
class CUnitList;

// The squared reach of a search radius.
uint64_t LeaderReachOf(int32_t nRadius);

// Inserts the division's leader unit into out, nearest first, when it stands within the squared
// reach of the point (its sort key becomes the squared distance).
void InsertLeaderWithinReach(const CDivision& division, const CPoint2i& point, uint64_t nReach, CUnitList& out);
