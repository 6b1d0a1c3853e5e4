#include "army/Army.h"

void CArmy::AIMain() {}
