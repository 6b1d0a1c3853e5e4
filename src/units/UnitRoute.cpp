// A unit's route: the way orders it plans to its goal, the action it takes from them one by one,
// and the small reactions that move it off its route (stepping back, recoiling, answering a hit).
#include "units/Unit.h"

bool CUnit::PlanRoute(bool bStraight)
{
    (void)bStraight;
    return false;
}

bool CUnit::BuildWayOrders(CPoint2i start, const COrder& goal, COrderList& out, bool bStraight)
{
    (void)start;
    (void)goal;
    (void)out;
    (void)bStraight;
    return false;
}

void CUnit::NextAction() {}

bool CUnit::StepBack(int32_t nDistance, int32_t nAngle)
{
    (void)nDistance;
    (void)nAngle;
    return false;
}

bool CUnit::Recoil(CUnit* pSource, CPoint2i sourcePoint, double dDistance)
{
    (void)pSource;
    (void)sourcePoint;
    (void)dDistance;
    return false;
}

bool CUnit::ReactToAttacker(CUnit* pAttacker)
{
    (void)pAttacker;
    return false;
}
