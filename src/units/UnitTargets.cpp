// A unit's choice of targets and its sight of other units: the shooter's target, the battalion's
// engagement choice, the enemy ahead, the lines of sight and the sighting value the choices read.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/BattleGlobals.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"
#include "foundation/SysHooks.h"
#include "units/UnitActionCodes.h"

#include <algorithm>

namespace
{
// A shooter's search starts with this bound on the distance.
constexpr int32_t SHOT_SEARCH_BOUND = 10000;
// A candidate already crowded by this many attackers is left to others.
constexpr int32_t MAX_CLOSE_ATTACKERS = 4;
constexpr int32_t MAX_FAR_ATTACKERS = 7;
// A cone of two sixteenths either side of the direction.
constexpr int32_t CONE_SIXTEENTHS = 2;
// The battalion's engagement choice: how many able close attackers a candidate may have, and how
// often it may have been handed out already, for leaders and for the others.
constexpr int32_t LEADER_MAX_ATTACKERS = 10;
constexpr int32_t LEADER_TARGET_LIMIT = 7;
constexpr int32_t OTHER_MAX_ATTACKERS = 5;
constexpr int32_t OTHER_TARGET_LIMIT = 4;

// Whether the candidate is crowded by attackers already (every listed unit counts).
bool IsCrowded(const CUnit& candidate)
{
    return candidate.m_lstCloseAttackers.GetCount() > MAX_CLOSE_ATTACKERS ||
           candidate.m_lstFarAttackers.GetCount() > MAX_FAR_ATTACKERS;
}

// CUnit::CanSee for one viewer that looks at many units from where it stands. The field's line
// test on open ground first asks whether a gate's roof stands over the line's start, a search of
// the field's gates the same for every line from the viewer: it is asked once here, on the first
// line that needs it, and the rest of the field's test is the path map's line test.
class CSightFromPlace
{
public:
    explicit CSightFromPlace(const CUnit& viewer) : m_Viewer(viewer) {}

    bool CanSee(const CUnit& other)
    {
        if (other.m_fSighting <= 0.0f)
            return false;
        if ((m_Viewer.m_dwState & CUnit::STATE_ON_WALL) || (other.m_dwState & CUnit::STATE_ON_WALL))
            return true;
        const CBattlefield* pField = m_Viewer.m_pBattlefield;
        if (!pField)
            return true;
        if (m_nUnderRoof < 0)
            m_nUnderRoof = pField->GetGateRoofAt(m_Viewer.m_ptPosition, false, 2, 16) ? 1 : 0;
        return m_nUnderRoof == 0 &&
               !pField->GetPathController().IsLineBlocked(m_Viewer.m_ptPosition, other.m_ptPosition, true);
    }

private:
    const CUnit& m_Viewer;
    // -1 until asked, then whether a gate's roof stands over the viewer.
    int32_t m_nUnderRoof = -1;
};

void RaiseTargetedCount(CUnit& unit)
{
    // A byte: it stays at its top rather than wrap back to "never chosen".
    if (unit.m_nTimesTargeted < UINT8_MAX)
        ++unit.m_nTimesTargeted;
}
} // namespace

CUnit* CUnit::FindShotTarget(const CUnitList* pCandidates)
{
    if (!IsShooterKind() || !pCandidates)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return nullptr;
    }
    int32_t nBound = SHOT_SEARCH_BOUND;
    CUnit* pResult = nullptr;
    CSightFromPlace sight(*this);
    for (CUnit* pCandidate : *pCandidates)
    {
        if (!pCandidate || pCandidate->m_fSighting <= 0.0f)
            continue;
        if (!pCandidate->m_bAlive || !pCandidate->m_bActive)
            continue;
        if (IsCrowded(*pCandidate) || !sight.CanSee(*pCandidate))
            continue;
        const CPoint2i predicted = pCandidate->PredictPosition(GetFlightTime(pCandidate->m_ptPosition));
        if (!CanShootAt(predicted, nBound, pCandidate))
            continue;
        pResult = pCandidate;
        nBound = MATH_RoundedDistance(m_ptPosition, pCandidate->m_ptPosition);
    }
    return pResult;
}

CUnit* CUnit::FindTargetInCone(const CUnitList* pCandidates, const COrientation& direction)
{
    if (!IsShooterKind() || !pCandidates)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return nullptr;
    }
    int32_t nBound = SHOT_SEARCH_BOUND;
    CUnit* pResult = nullptr;
    for (CUnit* pCandidate : *pCandidates)
    {
        if (!pCandidate || !pCandidate->m_bAlive || !pCandidate->m_bActive)
            continue;
        const CPoint2i predicted = pCandidate->PredictPosition(GetFlightTime(pCandidate->m_ptPosition));
        if (!CanShootAt(predicted, nBound, pCandidate) || IsCrowded(*pCandidate))
            continue;
        const COrientation bearing = COrientation::COrientationFromPoints(m_ptPosition, pCandidate->m_ptPosition);
        if (direction.GetDirectionDistance16(bearing) > CONE_SIXTEENTHS)
            continue;
        pResult = pCandidate;
        nBound = MATH_RoundedDistance(m_ptPosition, pCandidate->m_ptPosition);
    }
    return pResult;
}

CUnit* CUnit::FindTargetInRect(const CRect2i& rect, const CUnitList* pCandidates, bool bFree, int32_t nGroundClass)
{
    if (!pCandidates || pCandidates->IsEmpty())
        return nullptr;
    CUnit* pResult = pCandidates->GetAt(0);
    int32_t nBound = SHOT_SEARCH_BOUND;
    for (CUnit* pCandidate : *pCandidates)
    {
        if (!pCandidate || !pCandidate->m_bActive || !rect.Contains(pCandidate->m_ptPosition))
            continue;
        if (nGroundClass >= 0 && nGroundClass != pCandidate->GetGroundClass())
            continue;
        if (!bFree && !HasFreeLineTo(pCandidate))
            continue;
        const int32_t nAttackers = pCandidate->m_lstCloseAttackers.GetCount(true, true, CUnitList::GROUND_ANY);
        int32_t nLimit = OTHER_TARGET_LIMIT;
        if (pCandidate->IsLeaderUnit())
        {
            if (nAttackers > LEADER_MAX_ATTACKERS)
                continue;
            // A leader is taken at once one time in three, however often it was chosen before.
            if (RandomInRange(1, 3, __LINE__) == 1)
            {
                RaiseTargetedCount(*pCandidate);
                return pCandidate;
            }
            nLimit = LEADER_TARGET_LIMIT;
        }
        else if (nAttackers > OTHER_MAX_ATTACKERS)
            continue;
        if (pCandidate->m_nTimesTargeted > nLimit)
            continue;
        const int32_t nDistance = MATH_RoundedDistance(m_ptPosition, pCandidate->m_ptPosition);
        if (nDistance < nBound)
        {
            pResult = pCandidate;
            nBound = nDistance;
        }
    }
    if (!pResult || (nGroundClass >= 0 && nGroundClass != pResult->GetGroundClass()))
        return nullptr;
    RaiseTargetedCount(*pResult);
    return pResult;
}

bool CUnit::IsEnemyAhead(int32_t nRadius, bool bWide, bool bSkipInMelee) const
{
    if (!m_pBattlefield || !m_pArmy)
        return false;
    const CRect2i square(m_ptPosition.x - nRadius, m_ptPosition.y - nRadius, m_ptPosition.x + nRadius,
                         m_ptPosition.y + nRadius);
    CBattlefieldUnitList& hostile = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_ENEMY_AHEAD>();
    m_pBattlefield->GetEnemyUnitsInRect(square, &hostile, m_pArmy);
    for (const CBattlefieldUnit* pUnit : hostile)
    {
        const CPoint2i pt = pUnit->GetPosition();
        if (!MATH_IsWithinDistance(m_ptPosition, pt, nRadius))
            continue;
        if (bSkipInMelee)
            if (const auto* pEnemy = CUnit::From(pUnit); pEnemy && pEnemy->GetActionType() == ACTION_MELEE)
                continue;
        // The offset as it stands, y growing down the map (the point's orientation leaves y as it is).
        const COrientation bearing = CPoint2i(pt.x - m_ptPosition.x, pt.y - m_ptPosition.y).GetOrientation(true);
        const int32_t nSector = (bearing - m_Facing).GetDirection(8, false);
        if (nSector == 0 || (bWide && nSector == 1))
            return true;
    }
    return false;
}

bool CUnit::CanSee(const CUnit* pOther) const
{
    if (!pOther || pOther->m_fSighting <= 0.0f)
        return false;
    if ((m_dwState & STATE_ON_WALL) || (pOther->m_dwState & STATE_ON_WALL))
        return true;
    return !m_pBattlefield || !m_pBattlefield->IsLineBlocked(m_ptPosition, pOther->m_ptPosition, 1, true);
}

bool CUnit::HasFreeLineTo(const CAttackableObj* pOther) const
{
    if (!pOther)
        return false;
    return !m_pBattlefield ||
           !m_pBattlefield->IsLineBlocked(m_ptPosition, pOther->m_ptPosition, GetGroundClass(), true);
}
