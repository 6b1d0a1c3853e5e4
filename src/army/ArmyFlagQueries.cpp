// The points the battle AI steers by: the own flag nearest to a point, the nearest hostile flag that
// still stands, and the unit of a hostile general.
#include "army/Army.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Flag.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/MathHelpers.h"
#include "units/Unit.h"

// Reads the army's own flags or walks the table of armies on each call, and stores nothing. The
// hostile-flag query replaces a missing point with the centre of the field, asks each hostile army
// that has flags through the own-flag query, and keeps the closest answer. NO_POSITION in both
// coordinates stands for no point, as input and as result: given a real point, the own-flag query
// returns it when no flag qualifies. Distances are compared squared, and a tie goes to the earlier
// entry.
CPoint2i CArmy::GetNearestFlagPos(bool bSkipFallen, CPoint2i point) const
{
    const CPoint2i noPosition(NO_POSITION, NO_POSITION);
    if (point == noPosition)
    {
        // Without a point the first flag still up answers, whatever the switch says.
        for (const CFlag* pFlag : m_apFlags)
            if (pFlag && pFlag->IsStill())
                return pFlag->GetPosition();
        return m_ptArmyPoint;
    }
    CPoint2i best = noPosition;
    uint64_t nBest = 0;
    bool bFound = false;
    for (const CFlag* pFlag : m_apFlags)
    {
        if (!pFlag || (bSkipFallen && !pFlag->IsStill()))
            continue;
        const uint64_t nDistance = MATH_SquaredDistance(point, pFlag->GetPosition());
        // nBest starts at 0, which no unsigned distance can undercut, so bFound has to let the
        // first candidate in.
        if (!bFound || nDistance < nBest)
        {
            best = pFlag->GetPosition();
            nBest = nDistance;
            bFound = true;
        }
    }
    return best;
}

CPoint2i CArmy::GetNearestEnemyFlagPos(CPoint2i point) const
{
    const CPoint2i noPosition(NO_POSITION, NO_POSITION);
    // Without a battlefield the point stays unset, and each army then answers with its first
    // standing flag or its army point.
    if (point == noPosition && m_pBattlefield)
        point = m_pBattlefield->GetWorldRect().GetCenter();
    CPoint2i best = noPosition;
    uint64_t nBest = 0;
    bool bFound = false;
    for (int32_t i = 0; i < MAX_ARMIES; ++i)
    {
        const CArmy* pArmy = m_apArmies[i];
        if (m_Player.m_aRelation[i] != CPlayer::RELATION_HOSTILE || !pArmy || !pArmy->m_bHasFlags)
            continue;
        const CPoint2i offered = pArmy->GetNearestFlagPos(true, point);
        const uint64_t nDistance = MATH_SquaredDistance(point, offered);
        if (!bFound || nDistance < nBest)
        {
            best = offered;
            nBest = nDistance;
            bFound = true;
        }
    }
    return best;
}

// Armies are tried in index order and the first hostile one that yields a unit wins, however far
// away it is. A missing division or battalion passes the search on to the next army.
CUnit* CArmy::GetEnemyGeneralUnit(bool bAllowEliminated) const
{
    for (int32_t i = 0; i < MAX_ARMIES; ++i)
    {
        const CArmy* pArmy = m_apArmies[i];
        if (m_Player.m_aRelation[i] != CPlayer::RELATION_HOSTILE || !pArmy)
            continue;
        const CDivision* pDivision = pArmy->m_DivList.GetDivision(0, false, false);
        const CBattalion* pBattalion = pDivision ? pDivision->m_BattList.GetBattalion(0, false, true) : nullptr;
        CUnit* pUnit = pBattalion ? pBattalion->GetFirstUnit(false, true, bAllowEliminated) : nullptr;
        if (pUnit)
            return pUnit;
    }
    return nullptr;
}
