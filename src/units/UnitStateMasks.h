// Combinations of the unit's state bits (CUnit::m_dwState) that several files of the unit code test.
#pragma once

#include "units/Unit.h"

// A unit on a ladder or falling from one: it neither fights back nor reacts to its attacker.
inline constexpr DWORD STATE_CLIMBS_OR_FALLS = CUnit::STATE_CLIMBS | CUnit::STATE_FALLS;
// A unit standing on a wall or on a raised structure.
inline constexpr DWORD STATE_ON_STRUCTURE = CUnit::STATE_ON_WALL | CUnit::STATE_ON_RAISED;
