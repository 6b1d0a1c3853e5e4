// The world map's move times: a unit of the influence map's move cost takes 60 units of move time,
// and a turn of movement is 900.
#pragma once

#include <cstdint>

inline constexpr int64_t MOVE_TIME_PER_COST = 60;
inline constexpr int32_t TURN_MOVE_TIME = 900;
