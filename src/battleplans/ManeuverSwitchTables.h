// The tables of the maneuver switches, which press on with one part of the line: for each army
// formation type the orders of the wing of bands 0 and 1, the centre and the wing of bands 4 and 5;
// and the orders of the last stage of the wings' type-103 plan.
#pragma once

#include "battleplans/ManeuverOrder.h"

const CArmy::SManeuverTable& GetManeuverSwitchTable(CArmy::EManeuverPart part);
// The wings' orders once the type-103 plan has brought the army into its largest formation; the
// centre has none (an empty table).
const CArmy::SManeuverTable& GetType103AdvanceTable(CArmy::EManeuverPart part);
