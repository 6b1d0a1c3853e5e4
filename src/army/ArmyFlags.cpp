// Flag protection (still to come).
#include "army/Army.h"

void CArmy::ProtectFlags() {}
