// The battalion's conversion of a computed value to an int: truncated toward zero.
#pragma once

#include <cstdint>

inline int32_t Trunc(double d)
{
    return static_cast<int32_t>(d);
}
