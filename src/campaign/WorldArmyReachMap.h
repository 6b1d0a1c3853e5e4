// The bits of a value of a world army's reach map that hold the cost of reaching its cell.
#pragma once

#include "platform/WinTypes.h"

inline constexpr DWORD REACH_COST_MASK = 0x3FFF;
