// The cost bytes of the path grid that the battle-map generator writes and the map preview reads
// back: fords and woods (open ground and blocked cells are CPathMapInformation's). Every ground kind
// is open ground; a cost of its own would leave a map without ground to form up or flee over.
#pragma once

#include "platform/WinTypes.h"

inline constexpr BYTE COST_FORD = 3;
inline constexpr BYTE COST_WOODS = 4;
