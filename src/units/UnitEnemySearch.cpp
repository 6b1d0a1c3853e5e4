// The enemy search the fighting behaviours share.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"

#include <cmath>

namespace
{
// Units of different heights (a wall and the ground below) do not meet in melee.
constexpr double MELEE_HEIGHT_GAP = 100.0;

// The candidates of one search; kept between searches so that a step does not allocate.
CBattlefieldUnitList& ScratchList()
{
    return SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_ENEMY_IN_REACH>();
}
} // namespace

// The result is the accepted enemy nearest to the search centre, which need not be the unit's own
// position, or null when none passes or the unit has no battlefield or army.
CUnit* CUnit::FindEnemyInReach(const SEnemySearch& search)
{
    if (!m_pBattlefield || !m_pArmy)
        return nullptr;
    const CPoint2i& c = search.m_ptCentre;
    const int32_t r = search.m_nRadius;
    CBattlefieldUnitList& candidates = ScratchList();
    m_pBattlefield->GetEnemyUnitsInRect(CRect2i(c.x - r, c.y - r, c.x + r, c.y + r), &candidates, m_pArmy);
    const int32_t nGround = (m_dwState & STATE_ON_WALL) ? 2 : 1;
    CUnit* pBest = nullptr;
    int32_t nBest = r;
    for (CBattlefieldUnit* pEntry : candidates)
    {
        CUnit* pUnit = static_cast<CUnit*>(pEntry);
        if (pUnit == this || !pUnit->m_bActive || pUnit->m_nHealth <= 0 ||
            m_pBattlefield->IsLineBlocked(m_ptPosition, pUnit->m_ptPosition, nGround, true))
            continue;
        if (!IsShooterKind() && std::fabs(pUnit->m_fAltitude - m_fAltitude) > MELEE_HEIGHT_GAP)
            continue;
        if (!search.m_bSkipCone)
        {
            // The bearing is taken relative to the unit's own facing. The cone excludes: an enemy
            // inside it is passed over unless it stands within the inner radius.
            const COrientation bearing = (pUnit->m_ptPosition - m_ptPosition).GetOrientation(true) - m_Action.m_Facing;
            if (bearing.GetDirectionDistance16(search.m_Reference) <= search.m_nConeWidth &&
                !MATH_IsWithinDistance(m_ptPosition, pUnit->m_ptPosition, search.m_nInnerRadius))
                continue;
        }
        // An enemy that already has as many close attackers as its kind rating is left to them.
        if (pUnit->m_lstCloseAttackers.GetCount() >= pUnit->GetKindRating())
            continue;
        // The limit shrinks with each accepted enemy: with a radius of 150 and one found at 90,
        // another at 120 is rejected here.
        if (!MATH_IsWithinDistance(c, pUnit->m_ptPosition, nBest))
            continue;
        // The earlier line test ran from the unit itself; this one runs from the search centre,
        // which may lie elsewhere.
        if (search.m_bNeedFreeLine && m_pBattlefield->IsLineBlocked(c, pUnit->m_ptPosition, nGround, true))
            continue;
        pBest = pUnit;
        nBest = MATH_RoundedDistance(c, pUnit->m_ptPosition);
    }
    return pBest;
}

// With the cone skipped, the bearing of an enemy does not matter, so the reference, width and
// inner radius are left unset.
CUnit* CUnit::FindNearestEnemy(const CPoint2i& ptCentre, int32_t nRadius, bool bNeedFreeLine)
{
    SEnemySearch search;
    search.m_ptCentre = ptCentre;
    search.m_nRadius = nRadius;
    search.m_bNeedFreeLine = bNeedFreeLine;
    search.m_bSkipCone = true;
    return FindEnemyInReach(search);
}
