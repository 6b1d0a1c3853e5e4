// The world map's grid of cells, as the world-map picture and the campaign start list lay it out: a
// world of 12960 x 6160 units in cells of 60 x 40.
#pragma once

#include <cstdint>

inline constexpr int32_t MAP_COLUMNS = 216;
inline constexpr int32_t MAP_ROWS = 154;
