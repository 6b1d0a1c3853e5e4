// A unit's choice of targets and its sight of other units: the shooter's target, the battalion's
// engagement choice, the enemy ahead, the lines of sight and the sighting value the choices read.
#include "units/Unit.h"

CUnit* CUnit::FindShotTarget(const CUnitList* pCandidates)
{
    (void)pCandidates;
    return nullptr;
}

CUnit* CUnit::FindTargetInCone(const CUnitList* pCandidates, const COrientation& direction)
{
    (void)pCandidates, (void)direction;
    return nullptr;
}

CUnit* CUnit::FindTargetInRect(const CRect2i& rect, const CUnitList* pCandidates, bool bFree, int32_t nGroundClass)
{
    (void)rect, (void)pCandidates, (void)bFree, (void)nGroundClass;
    return nullptr;
}

bool CUnit::IsEnemyAhead(int32_t nRadius, bool bWide) const
{
    (void)nRadius, (void)bWide;
    return false;
}

bool CUnit::CanSee(const CUnit* pOther) const
{
    (void)pOther;
    return false;
}

bool CUnit::HasFreeLineTo(const CAttackableObj* pOther) const
{
    (void)pOther;
    return false;
}

void CUnit::UpdateSighting() {}
