// The battle's dialogs: the queue that keeps one open at a time, the victory and defeat dialogs
// and what their answers do, the retreat question, the pause picture, the end button, and the
// options the Esc menu brings back.
#include "battle/DDModeBattle3D.h"

#include "army/Army.h"
#include "battle/BattleEndDialogRules.h"
#include "battle/DDModeBattle3DDivisionInfo.h"
#include "battle/DDModeBattle3DInput.h"
#include "battle/DDModeBattle3DPopupMsg.h"
#include "campaign/CampaignData.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgEscMenu.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/DlgHelp.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/OptionsFile.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDDialog.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"

#include <string>

namespace
{
// Shows the battle's dialogs one at a time and carries out their answers. An opener builds its
// dialog and hands it to OpenOrQueueDialog, which shows it at once or leaves it in m_DialogQueue
// until ServiceDialogQueue finds m_pDialog empty. When a dialog closes, HandleDialogClosing tells
// by its type, and for the retreat question also by its ID, what the answer means, and passes it
// on to the battle's flags, the input or the scene. The end button reaches the same battle-over
// state without a dialog.
constexpr const char* PAUSE_PICTURE = "Cirn\\images\\bttl\\bttl_icon_paused_multiplay_game.bmp";
constexpr const char* RETREAT_QUESTION_TAG = "LOCALTEXT_Yarv_BTTL_CONFIRM_RETREAT";
constexpr int32_t RETREAT_BUTTON_SPRITE = 129;

// The pause picture: any key or button press ends it.
class CPauseDialog : public CDDDlgClickableMessage
{
public:
    explicit CPauseDialog(const CPoint2i& position)
        : CDDDlgClickableMessage(position, nullptr, PAUSE_PICTURE, CPoint2i(0, 0))
    {
        // OpenPauseDialog looks for this type, so a pause picture already open also gives way to a
        // new one.
        m_nDialogID = DIALOG_TYPE_CLICKABLE_IMAGE;
    }
    // Only asks for the close; the message still goes on to the base class.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override
    {
        if (nMessage == WM_KEYDOWN || nMessage == WM_LBUTTONDOWN || nMessage == WM_RBUTTONDOWN)
            m_bCloseRequested = true;
        return CDDDlgClickableMessage::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
    }
};

// The Esc menus of every edition, made known to the mode framework with the
// battle screen, which opens it with Esc.
const SEscMenuClassRegistration s_escMenuBexa("CDDDlgEscMenuBexa", DLG_BuildEscMenuBexa);
const SEscMenuClassRegistration s_escMenuYarv("CDDDlgEscMenuYarv", DLG_BuildEscMenuYarv);
const SEscMenuClassRegistration s_escMenuJusk("CDDDlgEscMenuJusk", DLG_BuildEscMenuJusk);

CPoint2i ScreenSize()
{
    // A renderer without a display yet lays the dialogs out on the game's own screen.
    return g_pRenderer && g_pRenderer->GetWidth() > 0 ? CPoint2i(g_pRenderer->GetWidth(), g_pRenderer->GetHeight())
                                                      : CPoint2i(1024, 768);
}
} // namespace

// Takes over the dialog: a waiting one is owned by the queue. Null is ignored.
void CDDModeBattle3D::OpenOrQueueDialog(CDDDialog* pDialog)
{
    if (!pDialog)
        return;
    if (m_pDialog)
    {
        m_DialogQueue.emplace_back(pDialog);
        return;
    }
    ShowDialog(pDialog);
}

// Shows at most one dialog per call, the one that has waited longest.
void CDDModeBattle3D::ServiceDialogQueue()
{
    if (m_pDialog || m_DialogQueue.empty())
        return;
    // Released before the pop, since removing an entry that still owned the dialog would destroy
    // it.
    CDDDialog* pNext = m_DialogQueue.front().release();
    m_DialogQueue.pop_front();
    ShowDialog(pNext);
}

// The dialog must not be null: OpenOrQueueDialog has checked it, and the queue holds only dialogs
// that were built.
void CDDModeBattle3D::ShowDialog(CDDDialog* pDialog)
{
    // The retreat question is noted when it is on screen (not while it waits behind another
    // dialog): the window test answers it only then.
    if (pDialog->m_nTextID == RETREAT_DIALOG_ID)
        LOG_Message(200, "CDDModeBattle3D: the retreat question opens\n");
    NewDialog(pDialog);
    // Taken when the dialog is shown, so time spent in the queue doesn't count.
    m_dwDialogOpenedTime = SYS_GetTime();
}

// Opens one end dialog at most: the flag is set even if the dialog only joins the queue, so a
// second call does nothing.
void CDDModeBattle3D::OpenEndDialog(bool bVictory, bool bObjectiveRule)
{
    if (m_bEndDialogOpened || !m_pBattle)
        return;
    m_bEndDialogOpened = true;
    const EEdition eEdition = GAME_GetEdition();
    // The objective rule borrows the Yarv layout in every edition, while the options below still
    // follow the real edition.
    const EEdition eLayout = bObjectiveRule ? EDITION_YARV : eEdition;
    const BTTL3D::SEndDialogLayout layout = BTTL3D::GetEndDialogLayout(eLayout, bVictory, ScreenSize());
    const CArmy* pLocal = m_pBattle->GetLocalArmy();
    const CIntList options =
        BTTL3D::GetEndDialogOptions(eEdition, bVictory, bObjectiveRule, pLocal ? pLocal->GetUnitGroupFlags() : 0,
                                    m_pBattle->m_BattleInfo.m_nBattleKind);
    // Only a defeat in the Yarv edition leaves the cursor as it is.
    if (bVictory || eEdition != EDITION_YARV)
        GAME_SetCursorStyle(CURSOR_STYLE_POINTER_2, false);
    const std::string background = GAME_GetEditionPath(BTTL3D::GetEndDialogBackground(bVictory));
    auto* pDialog = new CDDDlgMessageWithOptions(
        layout.position, BTTL3D::GetEndDialogMessageTag(bVictory), &options, background.c_str(), layout.ptOptions, 10,
        nullptr, 1, layout.ptOkButton, layout.ptCancelButton, true, false, layout.nColumnStep, layout.ptMessage, 1,
        CONFIRM_FLAGS_OK_CANCEL & ~(CONFIRM_FLAG_BUTTON_YES | CONFIRM_FLAG_BUTTON_NO));
    // HandleDialogClosing hands this ID to CloseEndDialog, which works out the answer's meaning
    // from it.
    pDialog->m_nTextID = layout.nDialogID;
    // The battle keeps its input and its steps while the dialog waits.
    pDialog->m_bModal = false;
    LOG_Message(200, "CDDModeBattle3D: the %s dialog opens with %d options\n", bVictory ? "victory" : "defeat",
                options.GetCount());
    OpenOrQueueDialog(pDialog);
}

// Uses m_pBattle unchecked; HandleDialogClosing has already made sure of it.
void CDDModeBattle3D::CloseEndDialog(int32_t nDialogID, int32_t nAnswer, int32_t nOptions)
{
    const BTTL3D::EEndAnswer eAnswer =
        BTTL3D::GetEndDialogAnswer(nDialogID, nAnswer, nOptions, m_pBattle->m_BattleInfo.m_nBattleKind);
    LOG_Message(200, "CDDModeBattle3D: the end dialog %d closes with answer %d of %d\n", nDialogID, nAnswer, nOptions);
    switch (eAnswer)
    {
    case BTTL3D::END_ANSWER_CONTINUE:
        // The battle goes on, and the button lets the player end it later.
        ShowEndButton(true);
        break;
    case BTTL3D::END_ANSWER_RETRY:
    case BTTL3D::END_ANSWER_TO_MENU:
        // Without campaign data there is nowhere to note the choice, and both answers simply end
        // the battle.
        if (CCampaignData* pCampaign = m_pBattle->m_BattleInfo.m_pCampaignData)
            pCampaign->m_nGameFlowValue = eAnswer == BTTL3D::END_ANSWER_RETRY ? GAME_FLOW_RETRY : GAME_FLOW_TO_MENU;
        [[fallthrough]];
    case BTTL3D::END_ANSWER_END:
        // Retry and to-menu fall through to here, so all three answers end the battle in the same
        // way.
        m_pBattle->m_bBattleOver = true;
        m_pBattle->m_bEndChecksSuspended = false;
        m_pBattle->m_bEndConfirmed = true;
        StopArmies();
        break;
    case BTTL3D::END_ANSWER_NONE:
        break;
    }
}

// Returns true as soon as the question is asked or queued; the answer comes later, through
// HandleDialogClosing.
bool CDDModeBattle3D::OpenRetreatConfirmation()
{
    const CPoint2i screen = ScreenSize();
    // On a 1024 by 768 screen the flagged editions get (235, 214): 470 / 2, and 629 / 2 rounded
    // down to 314, less 100.
    const CPoint2i position = (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES)
                                  ? CPoint2i((screen.x - 554) / 2, (screen.y - 139) / 2 - 100)
                                  : CPoint2i(234, 244);
    const std::string background = FILE_GetFileName(FILEID_DIALOG_BACKGROUND_ENGAGE_ARMY);
    auto* pDialog =
        new CDDDlgConfirm(position, background.c_str(), FILE_GetFileName(FILEID_BUTTON_OK_SMALL),
                          FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), CPoint2i(65, 27), CPoint2i(333, 298),
                          CPoint2i(433, 298), RETREAT_QUESTION_TAG, false, CONFIRM_FLAGS_YES_NO, true);
    // Sets this question apart from other confirm dialogs when it closes.
    pDialog->m_nTextID = RETREAT_DIALOG_ID;
    LOG_Message(200, "CDDModeBattle3D: the retreat question is asked%s\n", m_pDialog ? " (after the open dialog)" : "");
    OpenOrQueueDialog(pDialog);
    return true;
}

void CDDModeBattle3D::OpenDivisionInfo(CUnit* pUnit)
{
    if (!pUnit)
        return;
    // One test picks both the background and the position, so the two always belong together.
    const bool bFlagged = (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0;
    const std::string background =
        GAME_GetEditionPath(bFlagged ? "images\\cmn\\cmn_dlg_panel_medium.BMP" : "images\\wrld\\dlg_bkgnd_default.bmp");
    auto* pDialog =
        new CDlgBttlDivisionInfo(pUnit, background.c_str(), BTTL3D::GetDivisionInfoPosition(bFlagged, ScreenSize()));
    pDialog->m_nTextID = DIVISION_INFO_DIALOG_ID;
    OpenOrQueueDialog(pDialog);
}

void CDDModeBattle3D::OpenHelp()
{
    OpenOrQueueDialog(new CDlgHelp(CDlgHelp::HELP_BATTLE, true));
}

void CDDModeBattle3D::ShowFirstBattleHelp()
{
    // Without the options there is nowhere to note that the help was shown, so it isn't opened at
    // all.
    if (!g_pOptionsInfo || g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_BATTLE])
        return;
    LOG_Message(200, "CDDModeBattle3D: the help pages open at the first battle\n");
    OpenHelp();
    // Noted and written as soon as the help is opened or queued, not when it closes, so leaving
    // the game with the pages open doesn't bring them back next time.
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_BATTLE] = 1;
    GAME_WriteOptions();
}

void CDDModeBattle3D::ConfirmRetreat()
{
    if (!m_pInput)
        return;
    // The host is needed for the sound alone; the retreat is ordered without it too.
    if (m_pInputHost)
        m_pInputHost->PlayBattleSound(CDDModeBattle3DInput::SOUND_RETREAT);
    GAME_SetCursorStyle(CURSOR_STYLE_POINTER_2, false);
    m_pInput->IssueConfirmedRetreat();
}

// Does nothing in a network battle.
void CDDModeBattle3D::OpenPauseDialog()
{
    if (m_pBattle && m_pBattle->IsNetworkBattle())
        return;
    const CPoint2i screen = ScreenSize();
    // On a 1024 by 768 screen this is (974, 537): 768 * 0.7 is 537.6, and the cast drops the
    // fraction.
    auto* pDialog = new CPauseDialog(CPoint2i(screen.x - 50, static_cast<int32_t>(screen.y * 0.7)));
    pDialog->m_nTextID = PAUSE_DIALOG_ID;
    // A picture already open (a general's message) gives way to the pause.
    if (m_pDialog && m_pDialog->m_nDialogID == DIALOG_TYPE_CLICKABLE_IMAGE)
        m_pDialog->m_bCloseRequested = true;
    // Queued even when nothing is open: it appears when ServiceDialogQueue reaches it, after the
    // picture asked to close has gone and behind any dialogs already waiting.
    m_DialogQueue.emplace_back(pDialog);
}

// The first matching type decides, and a dialog of no listed type closes without effect here. The
// result is 0 in every case.
int32_t CDDModeBattle3D::HandleDialogClosing(CDDDialog* pDialog)
{
    if (!pDialog || !m_pBattle)
        return 0;
    if (auto* pOptions = dynamic_cast<CDDDlgMessageWithOptions*>(pDialog))
        CloseEndDialog(pDialog->m_nTextID, pOptions->m_nChosenOption, pOptions->m_nOptionCount);
    else if (auto* pConfirm = dynamic_cast<CDDDlgConfirm*>(pDialog);
             pConfirm && pDialog->m_nTextID == RETREAT_DIALOG_ID)
    {
        // On a no, the retreat button is switched back to inactive and no order is given.
        if (pConfirm->m_bYes)
            ConfirmRetreat();
        else if (m_p3DScene)
            if (auto* pButton = dynamic_cast<CDDCmdBtn*>(m_p3DScene->GetSprite(RETREAT_BUTTON_SPRITE)))
                pButton->SetActive(false);
    }
    else if (auto* pPopup = dynamic_cast<CDlgBttlArmyPopupMsg*>(pDialog))
    {
        CloseLostReserveDivisions(*pPopup);
        ShowPortraitAfterPopup(*pPopup);
    }
    else if (dynamic_cast<CDlgHelp*>(pDialog))
        LOG_Message(200, "CDDModeBattle3D: the help pages close\n");
    return 0;
}

int32_t CDDModeBattle3D::HandleEscMenuClosing(CDDDialog* pEscMenu)
{
    // The pace and the scrolling the player chose in the options.
    if (g_pOptionsInfo && g_pOptionsInfo->m_nStepInterval > 0)
        SetStepInterval(static_cast<DWORD>(g_pOptionsInfo->m_nStepInterval));
    if (g_pOptionsInfo && m_pInput)
        m_pInput->m_nScrollSpeed = g_pOptionsInfo->m_nScrollDelay / 5;
    // The looks the player switched on or off change at once, the running ones too.
    ApplyEffectSwitches();
    return CDDMode::HandleEscMenuClosing(pEscMenu);
}

// Does nothing while the scene or the button's sprite is absent.
void CDDModeBattle3D::ShowEndButton(bool bShow)
{
    if (CDDSprite* pButton = m_p3DScene ? m_p3DScene->GetSprite(END_BUTTON_SPRITE_ID) : nullptr)
        pButton->SetVisible(bShow);
}

// Returns true only when the release hit the button and ended the battle; otherwise the caller may
// use the click for something else.
bool CDDModeBattle3D::ReleaseEndButton(CPoint2i ptMouse)
{
    CDDSprite* pButton = m_p3DScene ? m_p3DScene->GetSprite(END_BUTTON_SPRITE_ID) : nullptr;
    // A hidden button takes no clicks. The battle is tested here because EndAtPlayersRequest uses
    // it unchecked.
    if (!pButton || !pButton->IsVisible() || !pButton->ContainsPoint(ptMouse, false, false, false) || !m_pBattle)
        return false;
    // Hidden first, so another release on the same spot can't ask for the end again.
    pButton->SetVisible(false);
    EndAtPlayersRequest();
    return true;
}

void CDDModeBattle3D::EndAtPlayersRequest()
{
    // The flags are set before StopArmies, in the same order as in CloseEndDialog.
    m_pBattle->m_bBattleOver = true;
    m_pBattle->m_bEndConfirmed = true;
    StopArmies();
}
