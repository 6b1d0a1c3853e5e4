// The steering of a unit that follows a comrade: the ahead, align and nearest terms over its
// neighbour list, and the choice of its step around blocked ground.
#include "units/Unit.h"

void CUnit::FindFollowUnit() {}

CVector2d CUnit::GetFollowVector() const
{
    return CVector2d();
}

CVector2d CUnit::GetAheadTerm() const
{
    return CVector2d();
}

CVector2d CUnit::GetAlignTerm() const
{
    return CVector2d();
}

CVector2d CUnit::GetNearestTerm() const
{
    return CVector2d();
}

bool CUnit::Steer(CPoint2i destination, double dSpeed, bool bPassThrough)
{
    (void)destination;
    (void)dSpeed;
    (void)bPassThrough;
    return false;
}
