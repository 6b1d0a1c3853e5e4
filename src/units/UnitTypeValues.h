// The unit types' built-in fighting values, which units take when their army has no unit-type
// table, and from which the data tree's unit-type file is written. Only civilizations 6 and 9 have
// them; the two differ in unit types 4, 5 and 7.
#pragma once

#include "units/UnitType.h"

// Fills the record's values (not its id, type or name) for the civilization and unit type 0..9;
// false, the record unchanged, for any other civilization or unit type.
bool UNIT_GetBuiltInTypeValues(int32_t nCivilization, int32_t nUnitType, CUnitType& type);
