// The move time of one unit of the influence map's move cost.
#pragma once

#include <cstdint>

inline constexpr int32_t MOVE_TIME_PER_COST = 60;
