// The army menu beside the selected army's figures: the orders a player gives his army (move,
// return home, disband beside a castle, fortify or lift the fortification), the switches of what
// the map shows of it (how far it marches, where it can strike, its route, its supplies along the
// route), whether he leads it or leaves it to its castle, and the turn through the armies that
// share its spot. Every order goes through the campaign, the same step a computer nation's army
// takes; what the campaign refuses it leaves as it was, and the status line says why.
#include "worldmap/DDModeWrld.h"

#include "campaign/ArmyMenuOrder.h"
#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/LocalTextManager.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace
{
constexpr int32_t ARMY_MENU_LOOK_NORMAL = 0;
constexpr int32_t ARMY_MENU_LOOK_PRESSED = 2;
// A button the army cannot use now is drawn faint and takes no press.
constexpr float ARMY_MENU_DIMMED_ALPHA = 0.25f;
// The grid of the menu on the army's panel: four buttons a row from this corner.
const CPoint2i ARMY_MENU_GRID_AT(387, 26);
constexpr int32_t ARMY_MENU_COLUMNS = 4;
constexpr int32_t ARMY_MENU_DEPTH_ABOVE_FRAME = 1;

struct SArmyMenuButton
{
    int32_t nID;
    int32_t nSetID;
    int32_t nFileID; // 0: the path below
    const char* pPath;
    const char* pToolTip;
    int32_t nColumn;
    int32_t nRow;
};
const SArmyMenuButton ARMY_MENU_BUTTONS[] = {
    {CDDModeWrld::ARMY_MENU_MOVE_BUTTON, 2437, 2856, nullptr, "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_MENU_MOVE", 0, 0},
    {CDDModeWrld::ARMY_MENU_RETURN_HOME_BUTTON, 2440, 2861, nullptr, "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_MENU_RETURN_HOME",
     1, 0},
    {CDDModeWrld::ARMY_MENU_DISBAND_BUTTON, 2439, 2864, nullptr, "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_MENU_DISBAND", 2, 0},
    {CDDModeWrld::ARMY_MENU_FORTIFY_BUTTON, 2441, 2857, nullptr, "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_MENU_STOP", 3, 0},
    {CDDModeWrld::ARMY_MENU_REACH_SWITCH, 2442, 2859, nullptr, "LOCALTEXT_JUSK_TOOLTIP_WRLD_MOVEMENT_RADIUS", 0, 1},
    {CDDModeWrld::ARMY_MENU_RANGE_SWITCH, 2443, 2858, nullptr, "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_MENU_SHOW_ATTACKRADIUS",
     1, 1},
    {CDDModeWrld::PLANNED_ROUTE_SWITCH_SPRITE, 2445, 2863, nullptr, "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_MENU_SHOW_PATH", 2,
     1},
    {CDDModeWrld::ARMY_MENU_CONTROL_SWITCH, 2446, 0, "images\\wrld\\wrld_btn_ArmyMenuArmyCtrlType.bmp",
     "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_MENU_CTRL_TYPE", 3, 1},
    {CDDModeWrld::SUPPLY_SWITCH_SPRITE, 2444, 2862, nullptr, "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_MENU_SHOW_SUPPLY", 0, 2},
    {CDDModeWrld::ARMY_MENU_REFILL_BUTTON, 2447, 0, "images\\wrld\\wrld_btn_ArmyMenuRefill.bmp",
     "LOCALTEXT_JUSK_TOOLTIP_WRLD_REFILL", 1, 2},
    {CDDModeWrld::PREVIOUS_ARMY_IN_CELL_BUTTON, 2436, 0, "images\\wrld\\wrld_btn_MultipleArmiesCycleBack.bmp",
     "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_MENU_CYCLE_BACK", 2, 2},
    {CDDModeWrld::NEXT_ARMY_IN_CELL_BUTTON, 2435, 0, "images\\wrld\\wrld_btn_MultipleArmiesCycle.bmp",
     "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_MENU_CYCLE_FORWARD", 3, 2},
};
// The switches a new map starts with: the army's reach and route shown, the rest not.
constexpr int32_t ARMY_MENU_SWITCHES_ON[] = {CDDModeWrld::ARMY_MENU_REACH_SWITCH,
                                             CDDModeWrld::PLANNED_ROUTE_SWITCH_SPRITE};
// The push buttons, which act when the button comes up over them.
constexpr int32_t ARMY_MENU_PUSH_BUTTONS[] = {
    CDDModeWrld::ARMY_MENU_DISBAND_BUTTON,     CDDModeWrld::ARMY_MENU_RETURN_HOME_BUTTON,
    CDDModeWrld::ARMY_MENU_REFILL_BUTTON,      CDDModeWrld::NEXT_ARMY_IN_CELL_BUTTON,
    CDDModeWrld::PREVIOUS_ARMY_IN_CELL_BUTTON, CDDModeWrld::STONE_BUTTON};

int32_t ArmyMenuTextIndex(const char* pKey)
{
    return g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(pKey) : -1;
}

const char* ArmyMenuOrderTextKey(EArmyMenuOrder why)
{
    switch (why)
    {
    case EArmyMenuOrder::Accepted:
        return nullptr;
    case EArmyMenuOrder::NoSuchArmy:
        return "LOCALTEXT_WRLD_ARMY_ORDER_NO_ARMY";
    case EArmyMenuOrder::NotYourArmy:
        return "LOCALTEXT_WRLD_ARMY_ORDER_NOT_YOUR_ARMY";
    case EArmyMenuOrder::LedByItsCastle:
        return "LOCALTEXT_WRLD_ARMY_ORDER_LED_BY_CASTLE";
    case EArmyMenuOrder::MovedThisTurn:
        return "LOCALTEXT_WRLD_ARMY_ORDER_MOVED_THIS_TURN";
    case EArmyMenuOrder::NoCastleNear:
        return "LOCALTEXT_WRLD_ARMY_ORDER_NO_CASTLE_NEAR";
    case EArmyMenuOrder::AlreadyHome:
        return "LOCALTEXT_WRLD_ARMY_ORDER_ALREADY_HOME";
    case EArmyMenuOrder::NoWayHome:
        return "LOCALTEXT_WRLD_ARMY_ORDER_NO_PATH";
    }
    return nullptr;
}

bool IsArmyMenuDimmed(const CDDSprite& button)
{
    return button.IsTranslucent() && button.GetAlpha() < 1.0f;
}
} // namespace

void CDDModeWrld::BuildArmyMenu()
{
    CDDScrollScene* pScene = GetScrollScene();
    const CDDSprite* pFrame = pScene ? pScene->GetSprite(ARMY_INFO_FRAME_SPRITE) : nullptr;
    if (!pFrame || pScene->GetSprite(ARMY_MENU_MOVE_BUTTON))
        return;
    for (const SArmyMenuButton& button : ARMY_MENU_BUTTONS)
    {
        const std::string path = button.nFileID ? FILE_GetFileName(button.nFileID) : GAME_GetEditionPath(button.pPath);
        CDDSprite* pButton =
            pScene->NewOverlayImageSprite(path.c_str(), button.nSetID, button.nID, 1, 3, OFF_SCREEN, OFF_SCREEN,
                                          pFrame->m_nDepth + ARMY_MENU_DEPTH_ABOVE_FRAME, false);
        if (!pButton)
            continue;
        if (const CTextBlock* pTip = DLG_GetTextTemplate(button.pToolTip))
            pScene->NewToolTip(pButton, pTip, 28, 744);
        pButton->SetVisible(false);
    }
    for (int32_t nID : ARMY_MENU_SWITCHES_ON)
        if (CDDSprite* pSwitch = pScene->GetSprite(nID))
            pSwitch->SetCellColumn(ARMY_MENU_LOOK_PRESSED);
    BuildStoneButton(*pFrame);
}

bool CDDModeWrld::IsArmyMenuSwitchOn(int32_t nID) const
{
    const CDDSprite* pSwitch = m_pScene ? m_pScene->GetSprite(nID) : nullptr;
    return pSwitch && pSwitch->m_nColumn == ARMY_MENU_LOOK_PRESSED;
}

void CDDModeWrld::ShowArmyMenu(const CWorldArmy* pArmy)
{
    CDDScrollScene* pScene = GetScrollScene();
    const CDDSprite* pFrame = pScene ? pScene->GetSprite(ARMY_INFO_FRAME_SPRITE) : nullptr;
    if (!pFrame)
        return;
    // The menu gives orders: only the player's own armies show it.
    const bool bOwn = pArmy && pArmy->GetNationID() == GetPlayerNationID() && GetPlayerNationID() != -1;
    CWorldArmyList sharing;
    if (bOwn)
        m_pCampaignData->GetArmiesInCell(m_pCampaignData->GetArmyCellIndex(pArmy), sharing);
    const bool bDisbandable = bOwn && CArmyMenuOrder(*m_pCampaignData).FindCastleToDisbandAt(*pArmy) != nullptr;
    for (const SArmyMenuButton& button : ARMY_MENU_BUTTONS)
    {
        CDDSprite* pButton = pScene->GetSprite(button.nID);
        if (!pButton)
            continue;
        bool bShow = bOwn;
        // The turn through the armies of a spot shows where more than one stands.
        if (button.nID == NEXT_ARMY_IN_CELL_BUTTON || button.nID == PREVIOUS_ARMY_IN_CELL_BUTTON)
            bShow = bOwn && sharing.GetCount() > 1;
        // Officers and soldiers change at the army's own castle, whose persons and stocks they are.
        if (button.nID == ARMY_MENU_REFILL_BUTTON)
            bShow = bDisbandable && pArmy->IsNearCastle(pArmy->GetBaseCastle(), 1);
        const int32_t nWidth = pButton->m_nWidth + 1;
        const int32_t nHeight = pButton->m_nHeight + 1;
        pButton->MoveTo(CPoint2i(pFrame->m_nX + ARMY_MENU_GRID_AT.x + button.nColumn * nWidth,
                                 pFrame->m_nY + ARMY_MENU_GRID_AT.y + button.nRow * nHeight),
                        false);
        pButton->SetVisible(bShow);
    }
    if (!bOwn)
    {
        if (CDDSprite* pStone = pScene->GetSprite(STONE_BUTTON))
            pStone->SetVisible(false);
        return;
    }
    if (CDDSprite* pDisband = pScene->GetSprite(ARMY_MENU_DISBAND_BUTTON))
    {
        pDisband->SetTranslucent(!bDisbandable, false);
        pDisband->SetAlpha(bDisbandable ? 1.0f : ARMY_MENU_DIMMED_ALPHA);
    }
    if (CDDSprite* pFortify = pScene->GetSprite(ARMY_MENU_FORTIFY_BUTTON))
        pFortify->SetCellColumn(pArmy->m_bEncamped ? ARMY_MENU_LOOK_PRESSED : ARMY_MENU_LOOK_NORMAL);
    if (CDDSprite* pMove = pScene->GetSprite(ARMY_MENU_MOVE_BUTTON))
        pMove->SetCellColumn(m_bMoveMode ? ARMY_MENU_LOOK_PRESSED : ARMY_MENU_LOOK_NORMAL);
    if (CDDSprite* pControl = pScene->GetSprite(ARMY_MENU_CONTROL_SWITCH))
        pControl->SetCellColumn(pArmy->m_bComputerControlled ? ARMY_MENU_LOOK_PRESSED : ARMY_MENU_LOOK_NORMAL);
    UpdateStoneButton();
}

bool CDDModeWrld::HandleArmyMenuPress(CDDSprite& hit)
{
    const int32_t nID = hit.m_nID;
    const bool bMenu = nID == ARMY_MENU_MOVE_BUTTON || nID == ARMY_MENU_FORTIFY_BUTTON ||
                       nID == ARMY_MENU_REACH_SWITCH || nID == ARMY_MENU_RANGE_SWITCH || nID == SUPPLY_SWITCH_SPRITE ||
                       nID == PLANNED_ROUTE_SWITCH_SPRITE || nID == ARMY_MENU_CONTROL_SWITCH;
    const bool bPush = std::find(std::begin(ARMY_MENU_PUSH_BUTTONS), std::end(ARMY_MENU_PUSH_BUTTONS), nID) !=
                       std::end(ARMY_MENU_PUSH_BUTTONS);
    if (!bMenu && !bPush)
        return false;
    CWorldArmy* pArmy = GetSelectedArmy();
    if (!pArmy || !hit.IsVisible())
        return true;
    if (bPush)
    {
        if (!IsArmyMenuDimmed(hit))
            hit.SetCellColumn(ARMY_MENU_LOOK_PRESSED);
        return true;
    }
    if (nID == ARMY_MENU_MOVE_BUTTON)
        ToggleMoveMode();
    else if (nID == ARMY_MENU_FORTIFY_BUTTON)
        ToggleArmyFortified();
    else if (nID == ARMY_MENU_CONTROL_SWITCH)
        ToggleArmyControl();
    else
    {
        hit.SetCellColumn(hit.m_nColumn == ARMY_MENU_LOOK_PRESSED ? ARMY_MENU_LOOK_NORMAL : ARMY_MENU_LOOK_PRESSED);
        ShowSelectedArmyMarkers();
    }
    return true;
}

void CDDModeWrld::HandleArmyMenuRelease(const CPoint2i& point)
{
    for (int32_t nID : ARMY_MENU_PUSH_BUTTONS)
    {
        CDDSprite* pButton = m_pScene ? m_pScene->GetSprite(nID) : nullptr;
        if (!pButton)
            continue;
        const bool bAct = pButton->m_nColumn == ARMY_MENU_LOOK_PRESSED && pButton->IsVisible() &&
                          pButton->ContainsPoint(point, false, false, false);
        pButton->SetCellColumn(ARMY_MENU_LOOK_NORMAL);
        if (!bAct || !GetSelectedArmy())
            continue;
        if (nID == ARMY_MENU_DISBAND_BUTTON)
            AskToDisbandSelectedArmy();
        else if (nID == ARMY_MENU_RETURN_HOME_BUTTON)
            ReturnSelectedArmyHome();
        else if (nID == ARMY_MENU_REFILL_BUTTON)
            EditSelectedArmy();
        else if (nID == STONE_BUTTON)
            AskToSetStone();
        else
            CycleArmiesOnCell(nID == NEXT_ARMY_IN_CELL_BUTTON);
    }
}

void CDDModeWrld::ToggleMoveMode()
{
    CWorldArmy* pArmy = GetSelectedArmy();
    if (m_bMoveMode)
        DropMoveOrder();
    else if (pArmy && !pArmy->m_bEncamped)
    {
        // The campaign says whether the army takes orders: asked onto its own cell, it answers
        // "already there" for one that does.
        CPt2iList none;
        EArmyMoveOrder why = EArmyMoveOrder::Accepted;
        m_pCampaignData->PreviewArmyMove(GetPlayerNationID(), pArmy->GetID(), pArmy->m_ptPosition, none, &why);
        m_bMoveMode = why == EArmyMoveOrder::AlreadyThere;
        SetStatusText(m_bMoveMode ? nullptr : GetMoveOrderTextKey(why));
    }
    ShowArmyMenu(pArmy);
}

void CDDModeWrld::ToggleArmyFortified()
{
    CWorldArmy* pArmy = GetSelectedArmy();
    if (!pArmy)
        return;
    const bool bWasEncamped = pArmy->m_bEncamped;
    const EArmyMenuOrder why = CArmyMenuOrder(*m_pCampaignData).Fortify(GetPlayerNationID(), pArmy->GetID());
    SetStatusText(why != EArmyMenuOrder::Accepted ? ArmyMenuOrderTextKey(why)
                  : bWasEncamped                  ? "LOCALTEXT_WRLD_ARMY_ORDER_UNFORTIFY"
                                                  : "LOCALTEXT_WRLD_ARMY_ORDER_FORTIFY");
    if (why == EArmyMenuOrder::Accepted)
    {
        DropMoveOrder();
        UpdateArmySprite(*pArmy);
        ShowSelectedArmyMarkers();
    }
    ShowArmyMenu(pArmy);
}

void CDDModeWrld::ToggleArmyControl()
{
    CWorldArmy* pArmy = GetSelectedArmy();
    const CCastle* pHome = pArmy ? pArmy->GetBaseCastle() : nullptr;
    // Only a castle under the player's own hand (no policy of its own) hands its army over.
    if (!pArmy || !pHome || pArmy->GetNationID() != GetPlayerNationID() || !pHome->HasNoRole())
        return;
    pArmy->m_bComputerControlled = !pArmy->m_bComputerControlled;
    if (pArmy->m_bComputerControlled)
    {
        DropMoveOrder();
        // The castle takes over at once: the army chooses its course as a computer army does.
        pArmy->AI_ChooseAction();
    }
    UpdateArmySprite(*pArmy);
    ShowSelectedArmyMarkers();
    ShowArmyMenu(pArmy);
}

void CDDModeWrld::ReturnSelectedArmyHome()
{
    CWorldArmy* pArmy = GetSelectedArmy();
    if (!pArmy)
        return;
    const EArmyMenuOrder why = CArmyMenuOrder(*m_pCampaignData).ReturnHome(GetPlayerNationID(), pArmy->GetID());
    SetStatusText(why == EArmyMenuOrder::Accepted ? "LOCALTEXT_WRLD_ARMY_ORDER_GOING_HOME" : ArmyMenuOrderTextKey(why));
    if (why == EArmyMenuOrder::Accepted)
        WalkOrderedArmy(*pArmy);
    DropMoveOrder();
    UpdateArmySprite(*pArmy);
    ShowSelectedArmyMarkers();
    ShowArmyMenu(pArmy);
}

void CDDModeWrld::EditSelectedArmy()
{
    CWorldArmy* pArmy = GetSelectedArmy();
    CCastle* pHome = pArmy ? pArmy->GetBaseCastle() : nullptr;
    if (!pArmy || pArmy->GetNationID() != GetPlayerNationID())
        return;
    // The army is changed in its home castle's panel, from the castle's persons and stocks.
    if (!pHome || pHome->GetNationID() != GetPlayerNationID())
    {
        SetStatusText(ArmyMenuOrderTextKey(EArmyMenuOrder::NoCastleNear));
        return;
    }
    const int32_t nArmyID = pArmy->GetID();
    SelectCastle(pHome->m_nCastleID);
    OpenArmyPanel();
    if (!m_bArmyPanelOpen)
        return;
    OpenArmyForEditing(nArmyID);
    LOG_Message(200, "CDDModeWrld: army %d opened for editing at castle %d\n", nArmyID, pHome->m_nCastleID);
}

void CDDModeWrld::AskToDisbandSelectedArmy()
{
    CWorldArmy* pArmy = GetSelectedArmy();
    const CCastle* pCastle = pArmy ? CArmyMenuOrder(*m_pCampaignData).FindCastleToDisbandAt(*pArmy) : nullptr;
    if (!pCastle)
    {
        SetStatusText(ArmyMenuOrderTextKey(EArmyMenuOrder::NoCastleNear));
        return;
    }
    const char* pQuestion = pCastle == pArmy->GetBaseCastle() ? "LOCALTEXT_STD_WRLD_CONFIRM_DISBAND_ARMY"
                                                              : "LOCALTEXT_STD_WRLD_CONFIRM_DISBAND_ARMY_OTHER_CASTLE";
    const int32_t nQuestion = ArmyMenuTextIndex(pQuestion);
    auto* pDialog = new CDDDlgConfirm(
        CPoint2i(213, 171), FILE_GetFileName(FILEID_DIALOG_BACKGROUND_ENGAGE_ARMY),
        FILE_GetFileName(FILEID_BUTTON_OK_SMALL), FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), CPoint2i(105, 30),
        CPoint2i(333, 298), CPoint2i(433, 298), nQuestion, -1, -1, -1, -1, CONFIRM_FLAGS_YES_NO, true);
    // The answer is known by its question when the dialog closes; the army by its id, as it may
    // be gone by then.
    pDialog->m_nDialogID = DISBAND_QUESTION_DIALOG_KIND;
    m_nDisbandQuestionArmyID = pArmy->GetID();
    NewDialog(pDialog);
}

void CDDModeWrld::HandleArmyMenuDialogClosing(CDDDialog* pDialog)
{
    if (HandleStoneDialogClosing(pDialog))
        return;
    const auto* pQuestion = dynamic_cast<const CDDDlgConfirm*>(pDialog);
    if (!pQuestion || pDialog->m_nDialogID != DISBAND_QUESTION_DIALOG_KIND)
        return;
    const int32_t nArmyID = std::exchange(m_nDisbandQuestionArmyID, -1);
    if (pQuestion->m_bYes)
        DisbandArmyOnMap(nArmyID);
}

void CDDModeWrld::DisbandArmyOnMap(int32_t nArmyID)
{
    if (!m_pCampaignData)
        return;
    const bool bWasSelected = m_bArmySelected && m_nSelectedArmyID == nArmyID;
    if (bWasSelected)
        SelectWorldArmy(nullptr);
    const EArmyMenuOrder why = CArmyMenuOrder(*m_pCampaignData).Disband(GetPlayerNationID(), nArmyID);
    SetStatusText(why == EArmyMenuOrder::Accepted ? "LOCALTEXT_WRLD_ARMY_ORDER_DISBANDED" : ArmyMenuOrderTextKey(why));
    if (why != EArmyMenuOrder::Accepted && bWasSelected)
        PickWorldArmy(nArmyID);
}

void CDDModeWrld::CycleArmiesOnCell(bool bForward)
{
    CWorldArmy* pArmy = GetSelectedArmy();
    if (!pArmy)
        return;
    const int32_t nCell = m_pCampaignData->GetArmyCellIndex(pArmy);
    CWorldArmyList sharing;
    if (!m_pCampaignData->GetArmiesInCell(nCell, sharing) || sharing.GetCount() < 2)
        return;
    // The selected army leads the spot's order; the turn makes the next (or the last) lead.
    m_pCampaignData->CycleArmiesInCell(nCell, pArmy, false);
    m_pCampaignData->CycleArmiesInCell(nCell, nullptr, !bForward);
    CWorldArmyList turned;
    m_pCampaignData->GetArmiesInCell(nCell, turned);
    CWorldArmy* pNext = turned.GetFirst();
    if (!pNext)
        return;
    PickWorldArmy(pNext->GetID());
    GetScrollScene()->CenterOn(pNext->m_ptPosition);
}
