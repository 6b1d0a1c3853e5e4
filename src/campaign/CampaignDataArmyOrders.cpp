// Move orders: a nation sends one of its world armies toward a map point. The player's clicks on
// the world map and a test's order come here alike; the army's path is planned by the round's own
// planner, the one that plans the computer armies' paths to their destinations.
#include "campaign/CampaignData.h"

#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyCampaign.h"
#include "campaign/WorldArmyTurn.h"

#include "castles/Castle.h"
#include "foundation/PathMapInformation.h"

namespace
{
// The castle of the nation whose map point lies in the point's cell; null when none.
const CCastle* FindOwnCastleInCell(const CCastleList& castles, const CPathMapInformation& map, int32_t nNationID,
                                   const CPoint2i& point)
{
    const CPoint2i cell = map.WorldToCell(point);
    for (const CCastle* pCastle : castles)
        if (pCastle->GetNationID() == nNationID && map.WorldToCell(pCastle->m_ptMapPosition) == cell)
            return pCastle;
    return nullptr;
}

// The castle of any nation standing in the point's cell: the army's target castle.
CCastle* FindCastleInCell(const CCastleList& castles, const CPathMapInformation& map, const CPoint2i& point)
{
    const CPoint2i cell = map.WorldToCell(point);
    for (CCastle* pCastle : castles)
        if (map.WorldToCell(pCastle->m_ptMapPosition) == cell)
            return pCastle;
    return nullptr;
}

// A point on the map's grid of cells (a point left of or above the map never is).
bool IsOnGrid(const CPathMapInformation& map, const CPoint2i& point)
{
    const CPoint2i cell = map.WorldToCell(point);
    const CSize2i grid = map.GetGridSize();
    return point.x >= 0 && point.y >= 0 && cell.x < grid.cx && cell.y < grid.cy;
}

// The castles the army knows: its campaign's.
CCastleList& CastlesOf(const CWorldArmy& army, CCastleList& fallback)
{
    return army.m_pArmyCampaign ? army.m_pArmyCampaign->GetCastleList() : fallback;
}
} // namespace

bool CCampaignData::PreviewArmyMove(int32_t nNationID, int32_t nArmyID, const CPoint2i& target, CPt2iList& route,
                                    EArmyMoveOrder* pnWhy)
{
    route.RemoveAll();
    auto refuse = [pnWhy](EArmyMoveOrder why)
    {
        if (pnWhy)
            *pnWhy = why;
        return false;
    };
    const CWorldArmy* pArmy = m_WorldArmyList.FindByID(nArmyID);
    if (!pArmy || !pArmy->m_pPathMap)
        return refuse(EArmyMoveOrder::NoSuchArmy);
    if (nNationID == -1 || pArmy->GetNationID() != nNationID)
        return refuse(EArmyMoveOrder::NotYourArmy);
    if (pArmy->m_bComputerControlled && nNationID == m_nPlayerNationID)
        return refuse(EArmyMoveOrder::LedByItsCastle);
    if (pArmy->m_bEncamped)
        return refuse(EArmyMoveOrder::Fortified);
    const CPathMapInformation& map = *pArmy->m_pPathMap;
    if (!IsOnGrid(map, target))
        return refuse(EArmyMoveOrder::NoPath);
    if (map.WorldToCell(target) == map.WorldToCell(pArmy->m_ptPosition))
        return refuse(EArmyMoveOrder::AlreadyThere);
    if (pArmy->m_nSupplies <= 0 && pArmy->GetFoodConsumption(true) > 0 &&
        !FindOwnCastleInCell(CastlesOf(*pArmy, m_CastleList), map, nNationID, target))
        return refuse(EArmyMoveOrder::NoSupplies);
    if (!CWorldArmyTurn(*this).FindArmyPath(*pArmy, target, route))
        return refuse(EArmyMoveOrder::NoPath);
    if (pnWhy)
        *pnWhy = EArmyMoveOrder::Accepted;
    return true;
}

EArmyMoveOrder CCampaignData::OrderArmyMove(int32_t nNationID, int32_t nArmyID, const CPoint2i& target)
{
    CPt2iList route;
    EArmyMoveOrder why = EArmyMoveOrder::NoSuchArmy;
    if (!PreviewArmyMove(nNationID, nArmyID, target, route, &why))
        return why;
    CWorldArmy* pArmy = m_WorldArmyList.FindByID(nArmyID);
    pArmy->SetTarget(target, FindCastleInCell(CastlesOf(*pArmy, m_CastleList), *pArmy->m_pPathMap, target));
    pArmy->m_PathPoints = route;
    pArmy->m_PlannedRoute.RemoveAll();
    pArmy->m_PreviewRoute.RemoveAll();
    return EArmyMoveOrder::Accepted;
}
