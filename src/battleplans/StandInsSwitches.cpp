// Do-nothing bodies of the maneuver switches and standard maneuvers until their tables are in.
#include "army/Army.h"

void CArmy::ManeuverWingBands4And5() {}

void CArmy::ManeuverWingBands0And1() {}

void CArmy::ManeuverCentre() {}

void CArmy::StandardManeuverWingBands0And1() {}

void CArmy::StandardManeuverCentre() {}

void CArmy::StandardManeuverWingBands4And5() {}
