// What the whole battles of computer armies on the data tree's maps share, defined once here because
// the test program's files are compiled together: the seed a battle is fought with, and the step at
// which two runs of a battle part.
#pragma once

#include "platform/WinTypes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

inline constexpr DWORD SEED = 20261214;

// The first step whose hashes differ, or -1.
inline int32_t FirstDifference(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<int32_t>(i) + 1;
    return a.size() == b.size() ? -1 : static_cast<int32_t>(n) + 1;
}
