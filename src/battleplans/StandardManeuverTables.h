// The tables of the standard maneuvers, which hold a part of the line that the battle plan does not
// single out: for each army formation type the orders of the wing of bands 0 and 1, the centre
// and the wing of bands 4 and 5.
#pragma once

#include "battleplans/ManeuverOrder.h"

const CArmy::SManeuverTable& GetStandardManeuverTable(CArmy::EManeuverPart part);
