// The world armies' round: raising at the castles, and each nation's armies planning and walking
// their paths (see WorldArmyTurn.h). The engagements are in WorldArmyEngagement.cpp.
#include "campaign/WorldArmyTurn.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmySupplies.h"

#include "castles/Castle.h"
#include "foundation/MathHelpers.h"
#include "foundation/PathMapInformation.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
constexpr int32_t MAX_LAND_ARMIES = 3;
constexpr int32_t MAX_DIVISIONS = 24;
// A path point this close is reached in one move; a farther one is approached in moves of this
// many map units on each axis, which cost nothing until the point is reached.
constexpr int32_t REACH_POINT_DISTANCE = 23;
constexpr int32_t DETOUR_STEP = 15;
// An army stops when a step would leave it less than this share of its points.
constexpr double KEPT_POINTS_SHARE = 0.34;
constexpr double MIN_STEP_POINTS = 1.0;
} // namespace

CWorldArmyTurn::CWorldArmyTurn(CCampaignData& campaign) : m_Campaign(campaign), m_PathFinder(500) {}

void CWorldArmyTurn::RaiseCastleArmies()
{
    std::vector<int32_t> ids;
    for (const CCastle* pCastle : m_Campaign.m_CastleList)
        ids.push_back(pCastle->m_nCastleID);
    for (int32_t nCastleID : ids)
    {
        CCastle* pCastle = m_Campaign.m_CastleList.FindByID(nCastleID);
        if (!pCastle || !pCastle->IsComputerControlled())
            continue;
        while (pCastle->AI_WantsLandArmy(true, false) &&
               pCastle->m_WorldArmyList.CountOfKind(CWorldArmy::KIND_LAND) < MAX_LAND_ARMIES)
            if (!RaiseLandArmy(*pCastle, pCastle->m_nArmyTypeCode, MAX_LAND_ARMIES, MAX_DIVISIONS,
                               pCastle->GetArmySizeToRaise(CWorldArmy::KIND_LAND), false))
                break;
    }
}

CWorldArmy* CWorldArmyTurn::RaiseLandArmy(CCastle& castle, int32_t nArmyTypeCode, int32_t nMaxArmies,
                                          int32_t nMaxDivisions, int32_t nKeepBack, bool bUseEveryone)
{
    CWorldArmy* pArmy = castle.RaiseArmyOfType(CWorldArmy::KIND_LAND, nArmyTypeCode, nMaxArmies, nMaxDivisions, false,
                                               nKeepBack, bUseEveryone, -1, 0, false, false, nullptr);
    if (!pArmy)
        return nullptr;
    pArmy->m_bComputerControlled = castle.IsComputerControlled();
    if (pArmy->GetSoldiers(-1) > 0)
    {
        const int32_t nWanted = static_cast<int32_t>(SUPPLY_TURNS_TAKEN * pArmy->GetFoodConsumption(true));
        const int32_t nTaken = std::clamp(nWanted, 0, std::max(castle.m_Resource.m_nSupplies, 0));
        castle.m_Resource.m_nSupplies -= nTaken;
        pArmy->m_nSupplies += nTaken;
    }
    return pArmy;
}

void CWorldArmyTurn::ReplanArmyPath(CWorldArmy& army)
{
    army.m_PathPoints.RemoveAll();
    army.m_PlannedRoute.RemoveAll();
    if (army.m_ptDestination != army.m_ptPosition)
        PlanArmyPath(army, army.m_ptDestination);
}

bool CWorldArmyTurn::PlanArmyPath(CWorldArmy& army, const CPoint2i& target)
{
    CPt2iList path;
    if (!FindArmyPath(army, target, path))
        return false;
    army.m_ptDestination = target;
    army.m_PathPoints = path;
    return true;
}

void CWorldArmyTurn::BeginPathMemo()
{
    m_PathMemo.clear();
    m_bPathMemo = true;
}

void CWorldArmyTurn::EndPathMemo()
{
    m_PathMemo.clear();
    m_bPathMemo = false;
}

bool CWorldArmyTurn::FindArmyPath(const CWorldArmy& army, const CPoint2i& target, CPt2iList& route)
{
    route.RemoveAll();
    if (!army.m_pPathMap)
        return false;
    if (m_bPathMemo)
        for (const SPathMemo& memo : m_PathMemo)
            if (memo.pMap == army.m_pPathMap && memo.from == army.m_ptPosition && memo.to == target)
            {
                route = memo.route;
                AlignPathWithReachMap(army, route);
                return memo.bFound;
            }
    // Near at hand the grid search within its budget; farther the highway graph's legs. Where the
    // graph has no way either (a cell no vertex serves), one search over the whole grid, so that an
    // army is never left without the path its ground offers.
    int32_t nNodes = 0;
    bool bFound =
        m_PathFinder.FindPath(army.m_ptPosition, target, false, &route, army.m_pPathMap, PATH_NODE_LIMIT, &nNodes);
    if (!bFound)
        bFound = FindHighwayPath(army, target, route);
    if (!bFound)
    {
        const CSize2i grid = army.m_pPathMap->GetGridSize();
        bFound = m_PathFinder.FindPath(army.m_ptPosition, target, false, &route, army.m_pPathMap,
                                       std::max(PATH_NODE_LIMIT, grid.cx * grid.cy), &nNodes);
    }
    if (!bFound)
        route.RemoveAll();
    if (m_bPathMemo)
    {
        m_PathMemo.push_back({army.m_pPathMap, army.m_ptPosition, target, bFound, {}});
        m_PathMemo.back().route = route;
    }
    AlignPathWithReachMap(army, route);
    return bFound;
}

CWorldArmyTurn::EWalk CWorldArmyTurn::StepArmyWalk(CWorldArmy& army, CPoint2i& origin)
{
    const int32_t nArmyID = army.GetID();
    if (!MoveArmyStep(army, origin))
        return EWalk::Over;
    // An engagement the player is to command stops the walk here and waits for his answer; any
    // other is reckoned on the map at once.
    if (CheckArmyEngagement(army))
        return m_Campaign.HasPendingEngagement() ? EWalk::WaitingForPlayer : EWalk::Engaged;
    CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByID(nArmyID);
    if (!pArmy || CheckCastleEngagement(*pArmy))
        return m_Campaign.HasPendingEngagement() ? EWalk::WaitingForPlayer : EWalk::Engaged;
    return m_Campaign.m_WorldArmyList.FindByID(nArmyID) ? EWalk::Walking : EWalk::Engaged;
}

bool CWorldArmyTurn::MoveArmyStep(CWorldArmy& army, CPoint2i& origin)
{
    if (army.m_PathPoints.IsEmpty() || army.m_dMovePointsLeft < MIN_STEP_POINTS || !army.m_pPathMap)
        return false;
    const CPoint2i next = army.m_PathPoints.GetFirst();
    const CPathMapInformation& map = *army.m_pPathMap;
    const CPoint2i fromCell = map.WorldToCell(origin);
    const CPoint2i toCell = map.WorldToCell(next);
    const bool bAdjacent = std::abs(fromCell.x - toCell.x) <= 2 && std::abs(fromCell.y - toCell.y) <= 2;
    const double dCost = fromCell == toCell ? 0.0 : (bAdjacent ? map.GetMoveCost(fromCell, toCell) : 1.0e9);
    const double dFree = army.m_dMovePointsLeft - army.m_dWanderReserve;
    // An army keeps a third of its points in hand, but not on its first step of a turn: a step that
    // costs more than two thirds of its points would otherwise stop it there for good.
    const bool bFirstStep = army.m_dMovePointsLeft >= army.m_dMovePoints;
    if (dCost > dFree || (!bFirstStep && dFree - dCost < KEPT_POINTS_SHARE * army.m_dMovePoints))
        return false;
    const CPoint2i here = army.m_ptPosition;
    const CPoint2i step(here.x + std::clamp(next.x - here.x, -DETOUR_STEP, DETOUR_STEP),
                        here.y + std::clamp(next.y - here.y, -DETOUR_STEP, DETOUR_STEP));
    // Between two cells that touch at a corner the way passes over the corner, which belongs to a
    // third cell: where the army may not stand there (the sea beside a coast), it goes on to the
    // point at once, as no army may stop where no path leads out again.
    const bool bStepEnterable = map.IsPassableWorld(step);
    if (MATH_Round(MATH_Distance(here.x, here.y, next.x, next.y)) < REACH_POINT_DISTANCE || !bStepEnterable)
    {
        army.m_PathPoints.PopFront();
        army.m_dMovePointsLeft -= dCost;
        origin = next;
        PlaceArmy(army, next);
        return true;
    }
    PlaceArmy(army, step);
    return true;
}

void CWorldArmyTurn::PlaceArmy(CWorldArmy& army, const CPoint2i& point)
{
    m_Campaign.RemoveArmyFromCellIndex(&army, -1);
    army.SetPosition(point);
    m_Campaign.AddArmyToCellIndex(&army, -1);
}
