// The values of an integer list in their order, to compare with an expected vector. Defined once for
// the person tests, whose files are also compiled together.
#pragma once

#include "foundation/IntList.h"

#include <cstdint>
#include <vector>

inline std::vector<int32_t> Values(const CIntList& list)
{
    return std::vector<int32_t>(list.begin(), list.end());
}
