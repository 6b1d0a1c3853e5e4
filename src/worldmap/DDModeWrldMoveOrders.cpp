// The armed move order: while the player points, the selected army's route to the cell under the
// pointer shows (the campaign plans it without giving it); a click on the map gives the order
// through the campaign, the same order a computer nation gives its armies; the right button drops
// it. The army sets out at once and walks as far as its points take it while the player watches;
// the rest of the way waits for its next walk. What the campaign refuses it leaves as it was, and
// the status line under the map says why.
#include "foundation/CodePage1252.h"
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignRound.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/PathMapInformation.h"
#include "platform/Window.h"
#include "shell/TextFitting.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

CPoint2i CDDModeWrld::GetMoveOrderTarget(const CPoint2i& screenPoint) const
{
    const int32_t nCastleID = FindCastleAtPoint(screenPoint);
    if (const CCastle* pCastle = nCastleID >= 0 ? m_pCampaignData->FindCastle(nCastleID) : nullptr)
        return pCastle->GetMapPoint();
    const CPoint2i point = GetScrollScene()->ScreenToField(screenPoint);
    const CWorldArmy* pArmy = GetSelectedArmy();
    const CPathMapInformation* pMap = pArmy && pArmy->m_pPathMap ? pArmy->m_pPathMap : &m_pCampaignData->m_PathMapInfo;
    // Left of or above the map there is no cell: the point stays as it is, for the campaign to refuse.
    if (point.x < 0 || point.y < 0)
        return point;
    return pMap->CellToWorld(pMap->WorldToCell(point));
}

void CDDModeWrld::PreviewMoveOrder(const CPoint2i& screenPoint)
{
    CWorldArmy* pArmy = GetSelectedArmy();
    if (!m_bMoveMode || !pArmy)
        return;
    const CPoint2i target = GetMoveOrderTarget(screenPoint);
    if (target == m_ptPreviewTarget)
        return;
    CPt2iList route;
    // A point the army cannot be sent to leaves the route shown before.
    if (!m_pCampaignData->PreviewArmyMove(GetPlayerNationID(), pArmy->GetID(), target, route))
        return;
    m_ptPreviewTarget = target;
    pArmy->m_PreviewRoute = route;
    UpdateArmyRouteMarkers();
}

bool CDDModeWrld::CommitMoveOrder(const CPoint2i& screenPoint)
{
    CWorldArmy* pArmy = GetSelectedArmy();
    if (!m_bMoveMode || !pArmy || pArmy->GetNationID() != GetPlayerNationID())
        return false;
    const EArmyMoveOrder why =
        m_pCampaignData->OrderArmyMove(GetPlayerNationID(), pArmy->GetID(), GetMoveOrderTarget(screenPoint));
    SetStatusText(GetMoveOrderTextKey(why));
    if (why == EArmyMoveOrder::Accepted)
        WalkOrderedArmy(*pArmy);
    // Given or refused, the order is no longer armed; the army stays selected.
    pArmy->m_PreviewRoute.RemoveAll();
    m_ptPreviewTarget = CPoint2i(-999999999, -999999999);
    m_bMoveMode = false;
    ShowSelectedArmyMarkers();
    ShowArmyMenu(pArmy);
    return true;
}

void CDDModeWrld::WalkOrderedArmy(CWorldArmy& army)
{
    // The frame pass walks it, a step a tick, as it walks the computer nations' armies.
    if (!m_pMovingArmy && m_pCampaignData->GetRound().BeginWalk(army))
        m_pMovingArmy = &army;
}

int32_t CDDModeWrld::HandleRButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (!m_bArmyPanelOpen && m_bArmySelected && m_bMoveMode)
        DropMoveOrder();
    // A portrait of one of the player's persons opens his card, panels open or not.
    CDDScrollScene* pScene = GetScrollScene();
    if (const CDDSprite* pHit = pScene ? pScene->GetSpriteAtPoint(DLG_PointOf(lParam), false, false, false) : nullptr)
        ShowPortraitPersonCard(pHit->m_nID);
    return static_cast<int32_t>(PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam));
}

void CDDModeWrld::DropMoveOrder()
{
    m_bMoveMode = false;
    m_ptPreviewTarget = CPoint2i(-999999999, -999999999);
    if (CWorldArmy* pArmy = GetSelectedArmy())
        pArmy->m_PreviewRoute.RemoveAll();
    UpdateArmyRouteMarkers();
    ShowArmyMenu(GetSelectedArmy());
}

void CDDModeWrld::SetStatusText(const char* pKey)
{
    const CTextBlock* pText = pKey ? DLG_GetTextTemplate(pKey) : nullptr;
    ShowStatusLine(pText ? std::u16string(pText->GetText()) : std::u16string());
}

void CDDModeWrld::SetStatusTextWithPath(const char* pKey, const std::string& path)
{
    const CTextBlock* pText = pKey ? DLG_GetTextTemplate(pKey) : nullptr;
    std::u16string line(pText ? pText->GetText() : u"");
    line += u' ';
    for (const char c : path)
        line += static_cast<char16_t>(CP1252_ToWide(static_cast<unsigned char>(c)));
    ShowStatusLine(line);
}

void CDDModeWrld::ShowStatusLine(const std::u16string& line)
{
    m_strStatusLine = line;
    CTextBlock* pLine = m_pScene ? m_pScene->GetTextBlock(INFO_SLOT_TEXT) : nullptr;
    if (!pLine)
        return;
    pLine->SetText(line);
    // One line in the slot: a longer text is cut rather than wrapped below the screen's edge.
    if (pLine->m_nWidth > 0)
        GAME_FitTextToWidth(pLine, pLine->m_nWidth, pLine->m_nHeight, 3);
}

const char* CDDModeWrld::GetMoveOrderTextKey(EArmyMoveOrder why)
{
    switch (why)
    {
    case EArmyMoveOrder::Accepted:
        return "LOCALTEXT_WRLD_ARMY_ORDER_ACCEPTED";
    case EArmyMoveOrder::NoSuchArmy:
        return "LOCALTEXT_WRLD_ARMY_ORDER_NO_ARMY";
    case EArmyMoveOrder::NotYourArmy:
        return "LOCALTEXT_WRLD_ARMY_ORDER_NOT_YOUR_ARMY";
    case EArmyMoveOrder::LedByItsCastle:
        return "LOCALTEXT_WRLD_ARMY_ORDER_LED_BY_CASTLE";
    case EArmyMoveOrder::Fortified:
        return "LOCALTEXT_WRLD_ARMY_ORDER_FORTIFIED";
    case EArmyMoveOrder::NoSupplies:
        return "LOCALTEXT_WRLD_ARMY_ORDER_NO_SUPPLIES";
    case EArmyMoveOrder::NoPath:
        return "LOCALTEXT_WRLD_ARMY_ORDER_NO_PATH";
    case EArmyMoveOrder::AlreadyThere:
        return "LOCALTEXT_WRLD_ARMY_ORDER_ALREADY_THERE";
    }
    return nullptr;
}
