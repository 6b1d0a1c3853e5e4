// How a unit changes place: its position in the cell grid, its speed on the ground under it, the
// terrain step that respects walls and gates, and the small tests around arrival, pushing and giving way.
#include "units/Unit.h"

void CUnit::SetPosition(const CVector2d& position, bool bUpdateCells, bool bUseFootprint)
{
    (void)position;
    (void)bUpdateCells;
    (void)bUseFootprint;
}

bool CUnit::Place(CBattlefield* pBattlefield, const CPoint2i& position, const COrientation& facing)
{
    (void)pBattlefield;
    (void)position;
    (void)facing;
    return false;
}

void CUnit::SetSpeedFactor(double dFactor)
{
    (void)dFactor;
}

void CUnit::SetMoveTarget(int8_t nAnimFirst, int8_t nAnimLast, int32_t nStepFatigue, const CPoint2i& destination,
                          bool bBackwards)
{
    (void)nAnimFirst;
    (void)nAnimLast;
    (void)nStepFatigue;
    (void)destination;
    (void)bBackwards;
}

void CUnit::UpdateArriveRadius() {}

bool CUnit::IsNear(const CPoint2i& point, int32_t nDistance, bool bPlusArriveRadius) const
{
    (void)point;
    (void)nDistance;
    (void)bPlusArriveRadius;
    return false;
}

bool CUnit::IsAtDestination(bool bIgnoreHeight, bool bCheckFacing) const
{
    (void)bIgnoreHeight;
    (void)bCheckFacing;
    return false;
}

bool CUnit::IsAtOrderTarget() const
{
    return false;
}

bool CUnit::IsNearerOrderTarget(const CPoint2i& point, int32_t nMargin) const
{
    (void)point;
    (void)nMargin;
    return false;
}

bool CUnit::IsActionAheadOnOrder() const
{
    return false;
}

bool CUnit::UsesFootprintRect() const
{
    return false;
}

void CUnit::ProbeStep(const CVector2d& direction, int32_t nAngle, double dLength, CVector2d* pStep,
                      DWORD* pdwTerrainBits) const
{
    (void)direction;
    (void)nAngle;
    (void)dLength;
    *pStep = CVector2d();
    *pdwTerrainBits = 0;
}

bool CUnit::TryMoveTo(const CVector2d& position, bool bAllowObjects)
{
    (void)position;
    (void)bAllowObjects;
    return false;
}

CPoint2i CUnit::FindEvasionPoint(int32_t nRadius, const CPoint2i& goal, int32_t nDistance)
{
    (void)nRadius;
    (void)goal;
    (void)nDistance;
    return m_ptPosition;
}

bool CUnit::IsPushable(bool bSourceIsMounted) const
{
    (void)bSourceIsMounted;
    return false;
}

int32_t CUnit::GetGiveWayChance(const CUnit* pAttacker, int32_t nDistance) const
{
    (void)pAttacker;
    (void)nDistance;
    return 0;
}

int32_t CUnit::GetHoldChance(const CUnit* pTarget) const
{
    (void)pTarget;
    return 100;
}
