// The player picks an army on the map: the army whose sprite he clicks is selected, its ring turns,
// its reach, route and supply markers and its figures show. One of his own armies that takes his
// orders (not left to its castle, not fortified) comes ready to be sent somewhere: the move order
// is armed at once. A click on the open map puts the selection away.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "foundation/Log.h"
#include "foundation/PathFinder.h"
#include "foundation/SysClock.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"

namespace
{
// The path finder's budget for the picked army's reach, as the screen's finder has it.
constexpr int32_t PATH_FINDER_NODES = 500;
} // namespace

int32_t CDDModeWrld::FindArmyAtPoint(const CPoint2i& point) const
{
    const CDDSprite* pHit = GetMapSpriteAtPoint(point, false, false, false);
    if (!pHit)
        return -1;
    for (int32_t nBase : ARMY_SPRITE_FAMILIES)
        if (pHit->m_nID >= nBase && pHit->m_nID - nBase <= HIGHEST_ARMY_ID)
            return pHit->m_nID - nBase;
    return -1;
}

void CDDModeWrld::PickWorldArmy(int32_t nArmyID)
{
    CWorldArmy* pArmy = m_pCampaignData ? m_pCampaignData->m_WorldArmyList.FindByID(nArmyID) : nullptr;
    if (!pArmy)
        return;
    SelectWorldArmy(pArmy);
    LOG_Message(200, "CDDModeWrld: army %d picked\n", nArmyID);
    // Only an army that would take an order arms one. The campaign is asked for an order onto the
    // army's own cell: it answers "already there" for an army that takes orders, else why not.
    CPt2iList none;
    EArmyMoveOrder why = EArmyMoveOrder::Accepted;
    m_pCampaignData->PreviewArmyMove(GetPlayerNationID(), nArmyID, pArmy->m_ptPosition, none, &why);
    m_bMoveMode = why == EArmyMoveOrder::AlreadyThere;
    SetStatusText(pArmy->GetNationID() == GetPlayerNationID() && !m_bMoveMode ? GetMoveOrderTextKey(why) : nullptr);
    // The castle's management panel gives way to the army.
    if (m_bCityPanelOpen && !m_bCityPanelMoving)
        CloseCityPanel();
    // The menu's buttons follow what the army may do now, move mode included.
    ShowArmyMenu(pArmy);
}

void CDDModeWrld::SelectWorldArmy(CWorldArmy* pArmy, bool bCenter)
{
    DeselectWorldArmy();
    if (!pArmy)
        return;
    m_nSelectedArmyID = pArmy->GetID();
    m_bArmySelected = true;
    m_dwArmySelectTime = SYS_GetTime();
    if (bCenter)
        if (CDDScrollScene* pScene = GetScrollScene())
            pScene->CenterOn(pArmy->GetPosition(true));
    CPathFinder finder(PATH_FINDER_NODES);
    pArmy->ComputeReachCostTable(finder, m_PickedArmyReach);
    m_nPickedReachArmyID = pArmy->GetID();
    UpdateArmySprite(*pArmy);
    ShowSelectedArmyMarkers();
    UpdateArmyInfo(*pArmy);
}

void CDDModeWrld::DeselectWorldArmy()
{
    // The round clears the selection at every step: with nothing picked there is nothing to hide.
    if (!m_bArmySelected && !m_bMoveMode && m_nPickedReachArmyID == -1)
        return;
    if (CWorldArmy* pArmy = GetSelectedArmy())
    {
        pArmy->m_PreviewRoute.RemoveAll();
        m_bArmySelected = false;
        UpdateArmySprite(*pArmy);
    }
    m_bArmySelected = false;
    m_bMoveMode = false;
    m_nPickedReachArmyID = -1;
    m_ptPreviewTarget = CPoint2i(-999999999, -999999999);
    HideReachMarkers();
    HideRangeMarkers();
    HideSupplyMarkers();
    HideRouteMarkers();
    RemoveRouteLines();
    ShowArmyInfoPanel(false);
}

void CDDModeWrld::ShowSelectedArmyMarkers()
{
    const CWorldArmy* pArmy = GetSelectedArmy();
    if (!pArmy)
        return;
    // What a foreign army can reach and where it goes the player does not see.
    if (pArmy->GetNationID() != GetPlayerNationID())
        return;
    // Each kind of marker shows while its switch on the army menu is on.
    if (IsArmyMenuSwitchOn(ARMY_MENU_REACH_SWITCH) || !m_pScene->GetSprite(ARMY_MENU_REACH_SWITCH))
        ShowMovementRadius();
    else
        HideReachMarkers();
    if (IsArmyMenuSwitchOn(ARMY_MENU_RANGE_SWITCH))
        ShowAttackRadius();
    else
        HideRangeMarkers();
    // The supply tiles lie along the path the route tiles mark: drawn first, as they clear those.
    ShowSelectedArmyPath();
    ShowArmyRouteMarkers();
}
