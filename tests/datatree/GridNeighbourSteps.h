// The steps from a cell of a grid to its four neighbours: along x either way, then along y.
#pragma once

#include <cstdint>

inline constexpr int32_t NEIGHBOUR_STEPS[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
