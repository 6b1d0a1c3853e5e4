// The formation-order panels under the player's mouse: the army formation button and the division
// formation button open their panel, a press on an entry marks it, and its release over the same
// entry turns the page or chooses the formation, which becomes an order record like every other
// command (the divisions change formation where they stand; the army forms up around its point).
// A press outside the panel's border closes it.
#include "battle/DDModeBattle3DInput.h"

#include "army/Army.h"
#include "battle/Battle.h"
#include "engine3d/3DScrollScene.h"
#include "shell/Cursors.h"
#include "ui/DDSprite.h"

#include <utility>

void CDDModeBattle3DInput::ShowFormationPanel(CFormationOrderPanel& panel, bool bShow)
{
    const CFormationOrderPanel::SIds& ids = panel.GetIds();
    panel.m_bShown = bShow;
    // The division panel closed ends the formation order it was open for.
    if (!bShow && &panel == &m_DivFormationPanel)
        m_Orders.m_DivOrderRequest.m_bFormationPending = 0;
    SetSpriteVisible(ids.nBorderSpriteID, bShow);
    for (int32_t s = panel.GetPageFirstSlot(panel.m_nFormPage); s < panel.GetPageEndSlot(panel.m_nFormPage); ++s)
    {
        const int32_t nEntry = panel.m_FormSqSpriteIds[static_cast<size_t>(s)];
        if (nEntry == 0)
            continue;
        SetSpriteVisible(nEntry, bShow);
        // The page-turn cell holds both page buttons.
        if (nEntry == ids.nPrevPageSpriteID)
            SetSpriteVisible(ids.nNextPageSpriteID, bShow);
    }
}

void CDDModeBattle3DInput::ShowFormationPage(CFormationOrderPanel& panel, int32_t nPage)
{
    if (panel.GetPageCount() <= 1)
    {
        if (!panel.m_bShown)
            ShowFormationPanel(panel, true);
        return;
    }
    ShowFormationPanel(panel, false);
    panel.m_nFormPage = panel.WrapPage(nPage);
    ShowFormationPanel(panel, true);
}

void CDDModeBattle3DInput::ShowArmyFormationPanel()
{
    ShowFormationPanel(m_ArmyFormationPanel, true);
}

void CDDModeBattle3DInput::HideArmyFormationPanel()
{
    ShowFormationPanel(m_ArmyFormationPanel, false);
}

void CDDModeBattle3DInput::ShowDivFormationPanel()
{
    ShowFormationPanel(m_DivFormationPanel, true);
}

void CDDModeBattle3DInput::HideDivFormationPanel()
{
    ShowFormationPanel(m_DivFormationPanel, false);
}

void CDDModeBattle3DInput::ShowArmyFormationPage(int32_t nPage)
{
    ShowFormationPage(m_ArmyFormationPanel, nPage);
}

void CDDModeBattle3DInput::ShowDivFormationPage(int32_t nPage)
{
    ShowFormationPage(m_DivFormationPanel, nPage);
}

void CDDModeBattle3DInput::PressFormationPanels(bool bSprite, int32_t nSpriteID)
{
    // A press outside a shown panel's border closes it.
    if (m_ArmyFormationPanel.m_bShown && !m_ArmyFormationPanel.m_rcBorder.Contains(Mouse()))
        HideArmyFormationPanel();
    if (m_DivFormationPanel.m_bShown && !m_DivFormationPanel.m_rcBorder.Contains(Mouse()))
        HideDivFormationPanel();
    m_ArmyFormationPanel.m_nPressedSprite = m_DivFormationPanel.m_nPressedSprite = -1;
    if (!bSprite)
        return;
    // Nobody orders the army during a playback; the division panel's pages may still be turned.
    if (m_ArmyFormationPanel.m_bShown && !IsPlayback() && m_ArmyFormationPanel.IsEntryOfPage(nSpriteID))
        m_ArmyFormationPanel.m_nPressedSprite = nSpriteID;
    if (m_DivFormationPanel.m_bShown && m_DivFormationPanel.IsEntryOfPage(nSpriteID))
        m_DivFormationPanel.m_nPressedSprite = nSpriteID;
}

void CDDModeBattle3DInput::PressArmyFormationButton()
{
    CArmyOrderRequest& army = m_Orders.m_ArmyOrderRequest;
    army.m_bFormationPending = 1;
    army.m_bDraggingFacing = 0;
    army.m_nOrderType = ARMY_FORMATION_ORDER;
    ShowArmyFormationPanel();
}

int32_t CDDModeBattle3DInput::ReleaseFormationPanel(CFormationOrderPanel& panel, bool bSprite, int32_t nSpriteID)
{
    const int32_t nPressed = std::exchange(panel.m_nPressedSprite, -1);
    if (nPressed < 0 || !panel.m_bShown)
        return -1;
    const CFormationOrderPanel::SIds& ids = panel.GetIds();
    // An entry released elsewhere closes the panel.
    if (!bSprite || nSpriteID != nPressed)
    {
        ShowFormationPanel(panel, false);
        return -1;
    }
    if (nSpriteID == ids.nPrevPageSpriteID || nSpriteID == ids.nNextPageSpriteID)
    {
        const int32_t nPage = panel.m_nFormPage + (nSpriteID == ids.nPrevPageSpriteID ? -1 : 1);
        if (&panel == &m_ArmyFormationPanel)
            ShowArmyFormationPage(nPage);
        else
            ShowDivFormationPage(nPage);
        return -1;
    }
    const int32_t nFormationID = panel.GetFormationOfSprite(nSpriteID);
    ShowFormationPanel(panel, false);
    return nFormationID;
}

void CDDModeBattle3DInput::ChooseArmyFormation(int32_t nFormationID)
{
    CArmyOrderRequest& army = m_Orders.m_ArmyOrderRequest;
    army.m_nFormationID = nFormationID;
    if (!m_bFlaggedEdition)
    {
        // The edition without a flag asks where the army forms up.
        army.m_bAwaitingTarget = 1;
        m_Host.SetCursorStyle(CURSOR_STYLE_DESTINATION);
        return;
    }
    // The army forms up around its own point, keeping its facing.
    army.m_bAwaitingTarget = army.m_bDraggingFacing = 0;
    army.m_nOrderType = ARMY_FORMATION_ORDER;
    const CArmy* pArmy = GetBattle().GetLocalArmy();
    army.m_TargetPoint = pArmy ? pArmy->m_ptPosition : CPoint2i(0, 0);
    army.m_Facing = COrientation();
    m_Host.SetCursorStyle(CURSOR_STYLE_POINTER_2);
    m_Orders.IssueArmyOrder();
}

void CDDModeBattle3DInput::ChooseDivFormation(int32_t nFormationID)
{
    CDivOrderRequest& div = m_Orders.m_DivOrderRequest;
    m_bFormationSquareClicked = true;
    div.m_bFormationPending = 0;
    div.m_nFormationID = nFormationID;
    if (!m_bFlaggedEdition)
    {
        div.m_bAwaitingTarget = 1;
        m_Host.SetCursorStyle(CURSOR_STYLE_DESTINATION);
        return;
    }
    // Every selected division takes the formation where it stands and keeps its order.
    div.m_bAwaitingTarget = 0;
    div.m_bStayInPlace = 1;
    div.m_nOrderType = ORDER_FORMATION_CHANGE;
    IssueDivisionOrders(true);
}

void CDDModeBattle3DInput::ReleaseFormationPanels(bool bSprite, int32_t nSpriteID)
{
    const int32_t nArmyFormation = ReleaseFormationPanel(m_ArmyFormationPanel, bSprite, nSpriteID);
    if (nArmyFormation >= 0 && !IsPlayback())
        ChooseArmyFormation(nArmyFormation);
    const int32_t nDivFormation = ReleaseFormationPanel(m_DivFormationPanel, bSprite, nSpriteID);
    if (nDivFormation >= 0 && !IsPlayback())
        ChooseDivFormation(nDivFormation);
}
