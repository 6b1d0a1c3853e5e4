// The formation recorder (still to come).
#include "army/Army.h"

bool CArmy::RecordFormation(int32_t nUnused)
{
    (void)nUnused;
    return true;
}
