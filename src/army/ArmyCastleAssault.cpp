// The stance behaviours of castle battles (still to come).
#include "army/Army.h"

void CArmy::DoStanceBehaviour() {}
