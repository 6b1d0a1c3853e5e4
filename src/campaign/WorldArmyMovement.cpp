// Where a world army stands and where it may go this turn: its turn start and camp, its reach, what
// a planned path costs, and the orders that give it a destination.
#include "campaign/WorldArmy.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmyCampaign.h"
#include "campaign/WorldArmyReachMap.h"
#include "campaign/WorldArmyRelationMasks.h"

#include "castles/Castle.h"
#include "castles/CastleCampaign.h"
#include "castles/Territory.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/PathFinder.h"
#include "nations/Nation.h"

#include <cstdlib>

namespace
{
// The nation ability that lets armies march a fifth farther in the Cirn edition.
constexpr DWORD NATION_ABILITY_FAST_MARCH = 0x200;
constexpr double FAST_MARCH_FACTOR = 1.2;
// Reach-map costs below which a point counts as reachable, encamped and not.
constexpr double REACH_ENCAMPED = 6.2;
constexpr double REACH_MARCHING = 3.8;
constexpr DWORD UNIT_FLAG_TO_CASTLE = 0x4;
constexpr DWORD UNIT_FLAG_TO_TERRITORY = 0x8;
// How near an army of another side must stand to be marked, and how far a nation sees armies: its
// castles and armies see 100 map pixels in the editions of the hexagon map, 500 in the others.
constexpr int32_t NEAR_OTHER_SIDE_DISTANCE = 900;
constexpr int32_t SIGHT_RANGE_HEXAGON_MAP = 100;
constexpr int32_t SIGHT_RANGE = 500;

// In these editions CanReach measures plain distance instead of reading the reach map, and sight
// is shorter.
bool IsDistanceReachEdition()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV;
}

int32_t GetSightRange()
{
    return IsDistanceReachEdition() ? SIGHT_RANGE_HEXAGON_MAP : SIGHT_RANGE;
}
} // namespace

// A delayed army gets no new points, not even on the turn its delay runs out: with a delay of 2
// the count falls to 1, then 0, and the third call refills the points. The resupply cooldown runs
// down regardless of the delay.
void CWorldArmy::StartTurn()
{
    if (m_nDelayTurns == 0)
    {
        m_dMovePointsLeft = m_dMovePoints;
        const CCastle* pCastle = GetBaseCastle();
        // The ability is looked up for the nation holding the base castle. Only the points left
        // are raised, 100 to 120 for example; m_dMovePoints stays the measure of a full turn.
        if (GAME_GetEdition() == EDITION_CIRN && pCastle && pCastle->m_pCampaignData &&
            (pCastle->m_pCampaignData->GetNationAbilities(pCastle->GetNationID()) & NATION_ABILITY_FAST_MARCH) != 0)
            m_dMovePointsLeft = m_dMovePoints * FAST_MARCH_FACTOR;
    }
    else if (m_nDelayTurns > 0)
        --m_nDelayTurns;
    if (m_nResupplyCooldown > 0)
        --m_nResupplyCooldown;
}

// Camp can be made only with the turn's points unspent, and it uses them all up. The standing
// order is dropped even when the army may not encamp.
bool CWorldArmy::Encamp()
{
    m_ptTarget = m_ptPosition;
    m_ptDestination = m_ptPosition;
    if (m_dMovePoints > m_dMovePointsLeft)
        return false;
    m_dMovePointsLeft = 0.0;
    m_bEncamped = true;
    return true;
}

// Returns true only if there was a camp to break. That costs the remaining points and cancels the
// order, so a caller must set its destination afterwards.
bool CWorldArmy::BreakCamp()
{
    if (!m_bEncamped)
        return false;
    m_dMovePointsLeft = 0.0;
    m_bEncamped = false;
    m_ptTarget = m_ptPosition;
    m_ptDestination = m_ptPosition;
    return true;
}

// A fleet counts as on water wherever it is; for other kinds the cell under the army decides.
bool CWorldArmy::IsOnWater() const
{
    if (m_nKind == KIND_FLEET)
        return true;
    if (!m_pCampaignData || !m_pPathMap)
        return false;
    return m_pCampaignData->m_InfluenceMap.IsWaterAt(m_pPathMap->WorldToCell(m_ptPosition));
}

// The point leads to its cell, the cell to the castle whose influence covers it, and the castle to
// its nation. Land without a castle, or whose castle has no nation, belongs to nobody in the list.
bool CWorldArmy::IsInTerritoryOf(const CPoint2i& pt, const CNationList& nations) const
{
    if (!m_pCampaignData || !m_pArmyCampaign)
        return false;
    const CCastle* pOwner = m_pArmyCampaign->FindCastle(
        m_pCampaignData->m_InfluenceMap.GetCastleIDAt(m_pCampaignData->m_PathMapInfo.WorldToCell(pt), false));
    return pOwner && pOwner->GetNationID() != -1 && nations.FindByID(pOwner->GetNationID()) != nullptr;
}

// The distance is counted in path map cells on each axis, so n = 1 covers the block of 3 by 3
// cells around the castle. IsByCastle measures the same kind of square in map units.
bool CWorldArmy::IsNearCastle(const CCastle* pCastle, int32_t n) const
{
    if (!pCastle || !m_pPathMap)
        return false;
    const CPoint2i a = m_pPathMap->WorldToCell(pCastle->m_ptMapPosition);
    const CPoint2i b = m_pPathMap->WorldToCell(m_ptPosition);
    return std::abs(a.x - b.x) <= n && std::abs(a.y - b.y) <= n;
}

bool CWorldArmy::IsByCastle(const CCastle* pCastle, int32_t nDistance) const
{
    if (!pCastle)
        return false;
    const CPoint2i& at = pCastle->GetMapPoint();
    return std::abs(at.x - m_ptPosition.x) <= nDistance && std::abs(at.y - m_ptPosition.y) <= nDistance;
}

// Outside the distance editions the answer comes from m_ReachMap, so it is only as fresh as the
// last UpdateReachMap. A cell off the map or missing from the table is out of reach.
bool CWorldArmy::CanReach(const CPoint2i& pt) const
{
    if (!m_pPathMap)
        return false;
    if (IsDistanceReachEdition())
        return MATH_IsWithinDistance(m_ptPosition, pt, m_pPathMap->GetCellSize().cx + 1);
    DWORD dwValue = 0;
    const int32_t nIndex = m_pPathMap->CellToIndex(m_pPathMap->WorldToCell(pt));
    if (nIndex < 0 || !m_ReachMap.Get(static_cast<DWORD>(nIndex), dwValue))
        return false;
    const double dCost = static_cast<double>(dwValue & REACH_COST_MASK);
    // The stored costs are whole numbers, so the limits admit costs up to 6 for an encamped army
    // and up to 3 for a marching one.
    return dCost < (m_bEncamped ? REACH_ENCAMPED : REACH_MARCHING);
}

// Here any entry in the reach map is enough, whatever its cost, and the edition makes no
// difference. With bHexagon the centre of the hexagon stands for the point, unless that centre is
// undefined.
bool CWorldArmy::CanReachOnPathMap(const CPoint2i& pt, bool bHexagon) const
{
    if (!m_pPathMap)
        return false;
    CPoint2i point = pt;
    if (bHexagon && m_pPathMap->GetHexagon().IsActive())
    {
        const CPoint2i centre = m_pPathMap->GetHexagon().GetCellCentreAt(pt);
        if (!centre.IsUndefined())
            point = centre;
    }
    DWORD dwValue = 0;
    const int32_t nIndex = m_pPathMap->CellToIndex(m_pPathMap->WorldToCell(point));
    return nIndex >= 0 && m_ReachMap.Get(static_cast<DWORD>(nIndex), dwValue);
}

// Sides are compared, not nations, and fleets are passed over. The other army must be both within
// the distance and in sight of this army's nation.
bool CWorldArmy::IsNearOtherSideArmy() const
{
    const CNation* pNation = GetNation();
    if (!pNation || !m_pCampaignData)
        return false;
    for (const CWorldArmy* pOther : m_pCampaignData->m_WorldArmyList)
        if (pOther && pOther != this && !pOther->IsFleet() && pOther->m_nSide != m_nSide &&
            MATH_IsWithinDistance(m_ptPosition, pOther->m_ptPosition, NEAR_OTHER_SIDE_DISTANCE) &&
            pNation->IsArmyInSight(pOther, GetSightRange(), true, true, true))
            return true;
    return false;
}

// Gives map units when bRaw is set and a path map cell otherwise. Without campaign data it gives
// map units in either case, so cell users need the campaign.
CPoint2i CWorldArmy::GetPosition(bool bRaw) const
{
    if (bRaw || !m_pCampaignData)
        return m_ptPosition;
    return m_pCampaignData->m_PathMapInfo.WorldToCell(m_ptPosition);
}

bool CWorldArmy::MatchesRelation(const CNation* pOther, int32_t nMask, int32_t* pnBits) const
{
    const CNation* pOwn = GetNation();
    if (!pOwn)
        return false;
    const int32_t nLevel = pOther ? pOther->GetRelationLevel(pOwn) : RELATION_NONE;
    // The relation level is the number of the bit: level 0 gives 1, the war mask, and level 5
    // gives 32, the mask of the own nation. The level is the one the other nation holds towards
    // this army's.
    const int32_t nBits = (1 << nLevel) & nMask;
    if (pnBits)
        *pnBits = nBits;
    return nBits != 0;
}

void CWorldArmy::CollectFriendlyCells(CPt2iList& cells) const
{
    if (!m_pCampaignData)
        return;
    CWorldArmyList friends;
    m_pCampaignData->m_WorldArmyList.CollectByRelation(&friends, RELATION_MASK_OWN_OR_ALLY, GetNation(), KIND_LAND);
    friends.CollectPositions(&cells, false);
    // A land army is among its own friends, so its cell is taken out again; left in, it would
    // count as blocked by the army itself.
    cells.Remove(GetPosition(false));
}

void CWorldArmy::UpdateReachMap(CPathFinder& finder)
{
    if (!m_pPathMap)
        return;
    ComputeReachCostTable(finder, m_ReachMap);
}

// The table is reckoned from the full m_dMovePoints, not from the points left, and goes around the
// cells of friendly land armies. The output is cleared first, so without a path map it ends up
// empty.
void CWorldArmy::ComputeReachCostTable(CPathFinder& finder, CUIntMap& out) const
{
    out.Clear();
    if (!m_pPathMap)
        return;
    CPt2iList excluded;
    CollectFriendlyCells(excluded);
    finder.ComputeCostTable(m_ptPosition, m_dMovePoints, &out, m_pPathMap, &excluded);
}

// Expects a path map cell, not a point in map units. With bIgnoreFriends only the ground decides.
bool CWorldArmy::CanEnterCell(const CPoint2i& cell, bool bIgnoreFriends) const
{
    if (!m_pPathMap)
        return false;
    if (!bIgnoreFriends)
    {
        CPt2iList friendly;
        CollectFriendlyCells(friendly);
        if (friendly.Contains(cell))
            return false;
    }
    return m_pPathMap->IsPassable(cell);
}

// The first point is the start and costs nothing; each later step is charged by the point it ends
// on. A step of cost 10 counts 10 in the nation's own land, 20 elsewhere, and 80 elsewhere under
// threat. The sum is then multiplied by 1.6, so 100 becomes 160.
double CWorldArmy::GetPathCost() const
{
    if (m_PathPoints.GetCount() <= 1 || !m_pPathMap)
        return 0.0;
    const int32_t nNationID = GetNationID();
    double dTotal = 0.0;
    CPoint2i previous;
    bool bFirst = true;
    for (const CPoint2i& point : m_PathPoints)
    {
        if (bFirst)
        {
            previous = point;
            bFirst = false;
            continue;
        }
        double c = m_pPathMap->GetMoveCost(m_pPathMap->WorldToCell(previous), m_pPathMap->WorldToCell(point));
        if (IsPointThreatened(point))
            c *= 4;
        const CCastle* pOwner = nullptr;
        if (m_pCampaignData && m_pArmyCampaign)
            pOwner = m_pArmyCampaign->FindCastle(m_pCampaignData->m_InfluenceMap.GetCastleIDAt(
                m_pCampaignData->m_PathMapInfo.WorldToCell(point), false));
        // An army without a nation gets the doubled cost everywhere, as -1 must not match a castle
        // that has no nation either.
        dTotal += pOwner && nNationID != -1 && pOwner->GetNationID() == nNationID ? c : 2 * c;
        previous = point;
    }
    return dTotal / 10 * 16;
}

// Adds the rounded path cost to one reckoning of the food consumption; an army without officers
// needs nothing.
int32_t CWorldArmy::GetMarchSupplyNeed() const
{
    if (m_Officers.GetCount() == 0)
        return 0;
    return MATH_Round(GetPathCost()) + GetFoodConsumption(true);
}

// A castle as target replaces any army pursued before. Without a castle only the two points
// change, and the target ids stay as they were.
void CWorldArmy::SetTarget(const CPoint2i& pt, CCastle* pCastle)
{
    m_ptTarget = pt;
    m_ptDestination = pt;
    if (!pCastle)
        return;
    m_nTargetCastleID = pCastle->m_nCastleID;
    m_nTargetArmyID = -1;
}

bool CWorldArmy::MoveToCastle(CCastle* pCastle)
{
    // Breaking camp takes the turn: the order waits for the next call.
    if (BreakCamp() || !pCastle)
        return false;
    SetTarget(pCastle->m_ptMapPosition, pCastle);
    return true;
}

bool CWorldArmy::MoveToBaseCastle()
{
    return MoveToCastle(GetBaseCastle());
}

// Unlike MoveToCastle this does not break camp. The castle flag is cleared as the territory flag
// is set, so the two do not stand together after this order.
bool CWorldArmy::MoveToTerritory(CTerritory* pTerritory)
{
    if (!pTerritory)
        return false;
    SetTarget(pTerritory->m_ptCenter, nullptr);
    m_dwUnitFlags = (m_dwUnitFlags & ~UNIT_FLAG_TO_CASTLE) | UNIT_FLAG_TO_TERRITORY;
    return true;
}

// Tries the 5 by 5 cells centred on the castle and heads for the passable one closest to the army.
// The castle is still recorded as the target, though the destination may lie beside it. If no cell
// is passable, the earlier order stands.
bool CWorldArmy::MoveNextToCastle(CCastle* pCastle)
{
    if (!pCastle || !m_pPathMap)
        return false;
    const CSize2i cell = m_pPathMap->GetCellSize();
    CPt2iList passable;
    for (int32_t i = -2; i <= 2; ++i)
        for (int32_t j = -2; j <= 2; ++j)
        {
            const CPoint2i pt(pCastle->m_ptMapPosition.x + i * cell.cx, pCastle->m_ptMapPosition.y + j * cell.cy);
            if (m_pPathMap->IsPassableEx(m_pPathMap->WorldToCell(pt), true))
                passable.AddTail(pt);
        }
    if (passable.GetCount() == 0)
        return false;
    SetTarget(passable.GetClosestPoint(m_ptPosition), pCastle);
    return true;
}
