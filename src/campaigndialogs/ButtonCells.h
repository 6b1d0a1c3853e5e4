// The columns of a button's three-cell picture.
#pragma once

#include <cstdint>

inline constexpr int32_t CELL_NORMAL = 0;
inline constexpr int32_t CELL_HIGHLIGHTED = 1;
inline constexpr int32_t CELL_PRESSED = 2;
