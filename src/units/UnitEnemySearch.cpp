// The enemy search the fighting behaviours share.
#include "units/Unit.h"

CUnit* CUnit::FindEnemyInReach(const SEnemySearch& search)
{
    (void)search;
    return nullptr;
}

CUnit* CUnit::FindNearestEnemy(const CPoint2i& ptCentre, int32_t nRadius, bool bNeedFreeLine)
{
    (void)ptCentre, (void)nRadius, (void)bNeedFreeLine;
    return nullptr;
}
