// Sums and products of values read from saved games: a damaged record may hold any value, so they
// are taken in 64 bits and kept within the int range instead of overflowing.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

inline int32_t CASTLE_ClampToInt(int64_t n)
{
    return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

// Adds to a stored count, kept within the int range.
inline void CASTLE_AddTo(int32_t& nValue, int64_t nAmount)
{
    nValue = CASTLE_ClampToInt(nValue + nAmount);
}
