// The maneuver of divisions 7 and 11 (still to come).
#include "army/Army.h"

void CArmy::ManeuverDivisions7And11() {}
