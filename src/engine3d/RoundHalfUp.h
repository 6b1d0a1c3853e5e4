// A map coordinate rounded to the nearest whole unit, halves up, as the scroll scene rounds the
// field's bounds and the view marker (a float is widened to double first).
#pragma once

#include <cmath>
#include <cstdint>

inline int32_t RoundHalfUp(double v)
{
    return static_cast<int32_t>(std::floor(v + 0.5));
}
