// Do-nothing bodies of the flag operations still to be written.
#include "army/Army.h"

CFlag* CArmy::CreateFlag(int32_t, int32_t, CPoint2i)
{
    return nullptr;
}

void CArmy::GatherIdleUnitsNear(int32_t, CPoint2i, CUnitList*, int32_t) {}

int32_t CArmy::GetAnchorToEnemyFrontDepth() const
{
    return 0;
}

int32_t CArmy::GetAnchorToOwnFrontDepth() const
{
    return 0;
}

CDivision* CArmy::FindStrongestEnemyKind2Division() const
{
    return nullptr;
}
