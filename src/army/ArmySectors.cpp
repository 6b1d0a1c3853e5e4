#include "army/Army.h"

void CArmy::InitSectors() {}
