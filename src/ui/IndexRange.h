// Whether an index of the mesh data lies among its nCount entries (0 to nCount - 1), which the
// renderers check before they follow it.
#pragma once

#include <cstdint>

inline bool IsInside(int32_t n, int32_t nCount)
{
    return n >= 0 && n < nCount;
}
