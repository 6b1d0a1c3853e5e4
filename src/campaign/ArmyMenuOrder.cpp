// The army menu's orders through the army's own steps: Encamp and BreakCamp, the campaign's move
// order to the home castle, and Disband, as the computer nations' armies take them.
#include "campaign/ArmyMenuOrder.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyCampaign.h"
#include "castles/Castle.h"

#include <utility>

EArmyMenuOrder CArmyMenuOrder::Check(const CWorldArmy* pArmy, int32_t nNationID, bool bPlayerMustLead) const
{
    if (!pArmy || !pArmy->m_pPathMap)
        return EArmyMenuOrder::NoSuchArmy;
    if (nNationID == -1 || pArmy->GetNationID() != nNationID)
        return EArmyMenuOrder::NotYourArmy;
    if (bPlayerMustLead && pArmy->m_bComputerControlled && nNationID == m_Campaign.GetPlayerNationID())
        return EArmyMenuOrder::LedByItsCastle;
    return EArmyMenuOrder::Accepted;
}

EArmyMenuOrder CArmyMenuOrder::Fortify(int32_t nNationID, int32_t nArmyID)
{
    CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByID(nArmyID);
    if (const EArmyMenuOrder why = Check(pArmy, nNationID, true); why != EArmyMenuOrder::Accepted)
        return why;
    if (pArmy->m_bEncamped)
    {
        pArmy->BreakCamp();
        return EArmyMenuOrder::Accepted;
    }
    if (!pArmy->Encamp())
        return EArmyMenuOrder::MovedThisTurn;
    // A fortified army holds its ground: the path it was to walk is given up.
    pArmy->m_PathPoints.RemoveAll();
    pArmy->m_PathSupplies.RemoveAll();
    pArmy->m_PlannedRoute.RemoveAll();
    pArmy->m_PreviewRoute.RemoveAll();
    return EArmyMenuOrder::Accepted;
}

EArmyMenuOrder CArmyMenuOrder::ReturnHome(int32_t nNationID, int32_t nArmyID)
{
    CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByID(nArmyID);
    if (const EArmyMenuOrder why = Check(pArmy, nNationID, true); why != EArmyMenuOrder::Accepted)
        return why;
    // An army belongs to the nation of its home castle: one that passed the check has a home.
    const CCastle* pHome = pArmy->GetBaseCastle();
    if (!pHome)
        return EArmyMenuOrder::NotYourArmy;
    // The way home is planned with the fortification lifted, which is lifted only when the way is
    // there.
    const bool bEncamped = std::exchange(pArmy->m_bEncamped, false);
    CPt2iList route;
    EArmyMoveOrder why = EArmyMoveOrder::Accepted;
    m_Campaign.PreviewArmyMove(nNationID, nArmyID, pHome->m_ptMapPosition, route, &why);
    pArmy->m_bEncamped = bEncamped;
    if (why == EArmyMoveOrder::AlreadyThere)
        return EArmyMenuOrder::AlreadyHome;
    if (why != EArmyMoveOrder::Accepted)
        return EArmyMenuOrder::NoWayHome;
    if (bEncamped)
        pArmy->BreakCamp();
    return m_Campaign.OrderArmyMove(nNationID, nArmyID, pHome->m_ptMapPosition) == EArmyMoveOrder::Accepted
               ? EArmyMenuOrder::Accepted
               : EArmyMenuOrder::NoWayHome;
}

CCastle* CArmyMenuOrder::FindCastleToDisbandAt(const CWorldArmy& army) const
{
    if (army.GetNationID() == -1)
        return nullptr;
    const CCastleList& castles =
        army.m_pArmyCampaign ? army.m_pArmyCampaign->GetCastleList() : m_Campaign.GetCastleList();
    CCastle* pNearest = nullptr;
    int64_t nNearest = 0;
    for (CCastle* pCastle : castles)
    {
        if (pCastle->GetNationID() != army.GetNationID())
            continue;
        const CPoint2i d = pCastle->m_ptMapPosition - army.m_ptPosition;
        const int64_t nDistance = int64_t{d.x} * d.x + int64_t{d.y} * d.y;
        if (!pNearest || nDistance < nNearest)
        {
            pNearest = pCastle;
            nNearest = nDistance;
        }
    }
    return pNearest && army.IsNearCastle(pNearest, 1) ? pNearest : nullptr;
}

EArmyMenuOrder CArmyMenuOrder::Disband(int32_t nNationID, int32_t nArmyID)
{
    CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByID(nArmyID);
    if (const EArmyMenuOrder why = Check(pArmy, nNationID, false); why != EArmyMenuOrder::Accepted)
        return why;
    const CCastle* pCastle = FindCastleToDisbandAt(*pArmy);
    if (!pCastle)
        return EArmyMenuOrder::NoCastleNear;
    // Its men go to the castle beside it: the home castle, or the nearest of its nation.
    pArmy->Disband(0.0, false, 0, pCastle != pArmy->GetBaseCastle());
    return EArmyMenuOrder::Accepted;
}
