// The standard maneuvers: a part of the line that the battle plan does not single out holds its
// place by its table of orders for the formation type in force (the wings have none for type 103).
#include "army/Army.h"
#include "battleplans/StandardManeuverTables.h"

void CArmy::StandardManeuverWingBands0And1()
{
    RunManeuverTable(GetStandardManeuverTable(EManeuverPart::WING_BANDS_0_AND_1), EManeuverPart::WING_BANDS_0_AND_1);
}

void CArmy::StandardManeuverCentre()
{
    RunManeuverTable(GetStandardManeuverTable(EManeuverPart::CENTRE), EManeuverPart::CENTRE);
}

void CArmy::StandardManeuverWingBands4And5()
{
    RunManeuverTable(GetStandardManeuverTable(EManeuverPart::WING_BANDS_4_AND_5), EManeuverPart::WING_BANDS_4_AND_5);
}
