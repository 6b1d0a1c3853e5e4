// A 64-bit sum or product of the campaign's figures, held within the range of an int.
#pragma once

#include <algorithm>
#include <cstdint>

inline int32_t ClampToInt(int64_t n)
{
    return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}
