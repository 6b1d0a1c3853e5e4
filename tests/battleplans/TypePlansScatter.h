// The scatter the stance plans of the formation types give a point order: up to 50 each way, drawn
// from the seeded default stream.
#pragma once

#include "army/AIPlansFixtures.h"

// The scatter of the next point order drawn from the seeded default stream.
inline CPoint2i Scattered(SAIPlansField::SStreamPeek& peek, const CPoint2i& point)
{
    const int32_t dx = peek.Next(-50, 50);
    const int32_t dy = peek.Next(-50, 50);
    return point + CPoint2i(dx, dy);
}
