// The cost bytes of the path grid that the battle-map generator writes and the map preview reads
// back: slow ground, fords and woods (open ground and blocked cells are CPathMapInformation's).
#pragma once

#include "platform/WinTypes.h"

inline constexpr BYTE COST_SLOW_GROUND = 2;
inline constexpr BYTE COST_FORD = 3;
inline constexpr BYTE COST_WOODS = 4;
