// Sums and products of values read from saved games: a damaged record may hold any value, so they
// are taken in 64 bits and kept within the int range instead of overflowing; truncated doubles are
// kept within it too, and a ratio to a capacity of 0 is 0.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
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

// A double truncated toward 0, kept within the int range.
inline int32_t CASTLE_TruncateToInt(double d)
{
    return CASTLE_ClampToInt(static_cast<int64_t>(std::clamp(std::trunc(d), -9.0e18, 9.0e18)));
}

// An amount as a share of a capacity; 0 when the capacity is 0.
inline double CASTLE_Ratio(int64_t nAmount, int32_t nCapacity)
{
    return nCapacity != 0 ? static_cast<double>(nAmount) / nCapacity : 0.0;
}
