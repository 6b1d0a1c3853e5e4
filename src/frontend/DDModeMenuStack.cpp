// The stacked menus (Bexa family and Yarv): six plain button sprites that rise from the bottom
// edge, their looks under the pointer, the keys that open the battle-map prompt and the replay
// picker (and, where the layout has it, the world-map shortcut), and what those dialogs hand back.
#include "frontend/DDModeMenu.h"

#include "campaign/CampaignData.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DDDlgFileSelection.h"
#include "dialogs/DDDlgLoadGame.h"
#include "dialogs/DDDlgUserInput.h"
#include "dialogs/DialogHelpers.h"
#include "divisions/BattleInfo.h"
#include "foundation/Log.h"
#include "foundation/MissingData.h"
#include "foundation/SysClock.h"
#include "frontend/NewCampaign.h"
#include "frontend/QuickBattle.h"
#include "platform/Window.h"
#include "preparation/TctcInfo.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/LocalTextManager.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"
#include "worldmap/WorldInfo.h"

#include <cstdlib>
#include <string>

namespace
{
// Needed only while the scene creates the labels, which then pass to their buttons.
constexpr int32_t LABEL_TEXT_ID_BASE = 100;
constexpr int32_t COLUMN_NORMAL = 0;
constexpr int32_t COLUMN_HOVER = 1;
constexpr int32_t COLUMN_PRESSED = 2;
constexpr int32_t CLICK_SOUND_ID = 19;

// The battle-map prompt and the replay picker.
const CPoint2i PROMPT_POSITION(213, 171);
const CPoint2i PROMPT_OK(330, 105);
const CPoint2i PROMPT_CANCEL(440, 105);
const CPoint2i PROMPT_TITLE(50, 50);
const CPoint2i PROMPT_ENTRY_BAR(50, 80);
constexpr int32_t PROMPT_BACKGROUND_FILE_ID = 3723;
const CPoint2i REPLAY_PICKER_POSITION(200, 150);
constexpr const char* REPLAY_PICKER_TAG = "LOCALTEXT_Jusk_BTTLREPLAY_SEL_MSG";
// The nation the Bexa edition's world-map shortcut plays.
constexpr int32_t BEXA_WORLD_MAP_NATION = 12;

bool IsButtonId(const CDDSprite* pSprite)
{
    return pSprite && pSprite->m_nID >= 0 && pSprite->m_nID <= 6;
}

bool IsKey(WPARAM wParam, char cCapital)
{
    return wParam == WPARAM(cCapital) || wParam == WPARAM(cCapital + 0x20);
}

// Gives 0 without a text manager. The prompt is marked and later recognised through this same
// function, so both sides still agree.
int32_t TextIndexOf(const char* pTag)
{
    return g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(pTag) : 0;
}
} // namespace

// Fails only when the background is missing. A missing button sheet, layout, button or label
// template just leaves that piece out. The buttons start at MENU_BUTTON_OUT_Y, and
// StepStackedButtons brings them up.
bool CDDModeMenu::CreateStackedScene()
{
    auto* pScene = new CDDStaticScene;
    // Stored before the background is tried, so the scene already belongs to the menu when this
    // fails.
    m_pScene = pScene;
    const std::string background = GAME_GetEditionPath("images\\menu\\Menu_Bkgnd.bmp");
    if (!pScene->NewBackground(background.c_str()))
    {
        DATA_ReportMissingFile(background.c_str(), "the menu's background");
        return false;
    }
    CDDImageSet* pSheet = m_pScene->NewImageSet(GAME_GetEditionPath("Images\\menu\\Menu_button.bmp"),
                                                MENU_BUTTON_IMAGE_SET, 1, 3, nullptr, false);
    if (!pSheet || !m_pStack)
        return true; // a menu without buttons still starts
    for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
    {
        // The sprite ID equals the button index, and the stepping, the looks and the in-place test
        // all rely on GetSprite(i) finding it.
        CDDSprite* pButton = m_pScene->NewSprite2(pSheet, i, m_pStack->nButtonX, MENU_BUTTON_OUT_Y, 1);
        if (!pButton)
            continue;
        const CTextBlock* pTemplate = DLG_GetTextTemplate(m_pStack->apLabelTags[i]);
        if (pTemplate)
        {
            int32_t nTextId = LABEL_TEXT_ID_BASE + i;
            if (CTextBlock* pLabel = m_pScene->NewTextBlock(nTextId, pTemplate, m_pStack->labelAtRest))
            {
                m_pScene->RemoveTextBlock(nTextId, false); // the button owns its label
                // The coordinates are now offsets within the button, not places on the screen, so
                // the label travels with the button as it rises.
                pLabel->m_nX = m_pStack->labelAtRest.x;
                pLabel->m_nY = m_pStack->labelAtRest.y;
                pLabel->m_nDepth = pButton->m_nDepth + 1;
                pButton->SetLabel(pLabel);
            }
        }
        if (!IsItemAvailable(GetButtonItem(i)))
        {
            // Greyed: its screen is not part of the program, so it takes no clicks.
            pButton->SetTranslucent(true, true);
            pButton->SetAlpha(0.5f);
        }
    }
    return true;
}

// Closes Init for the stacked menus once scene and title exist. Without a sound manager the menu
// starts in silence and still reports success.
int32_t CDDModeMenu::FinishStackedInit()
{
    if (g_pSoundManager)
    {
        g_pSoundManager->NewSound(GAME_GetEditionPath("Sound\\menu\\music\\menu_bkgnd_track1.wav"),
                                  MENU_MUSIC_SOUND_ID);
        g_pSoundManager->Play(MENU_MUSIC_SOUND_ID, 1, 10000, 10000, CPoint2i());
    }
    FinishInit();
    GAME_SetCursorStyle(0, true);
    return 0;
}

// Each button rests one cell height, less the overlap, below the one before it. With a top of 369,
// an overlap of 3 and a cell 60 high, button 2 would rest at 369 + 2 * 57 = 483.
int32_t CDDModeMenu::GetButtonRestY(int32_t nButton) const
{
    int32_t nTop = m_pStack ? m_pStack->nRestTop : MENU_BUTTON_TOP;
    int32_t nOverlap = m_pStack ? m_pStack->nRestOverlap : 0;
    return nTop + nButton * (GetButtonCellHeight() - nOverlap);
}

// A button that does not exist counts as in place, so a menu without buttons or scene does not
// wait for them and does not lock its keys.
bool CDDModeMenu::AreButtonsInPlace() const
{
    for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
    {
        CDDSprite* pButton = m_pScene ? m_pScene->GetSprite(i) : nullptr;
        if (pButton && pButton->m_nY > GetButtonRestY(i))
            return false;
    }
    return true;
}

// One step of the slide. The stagger delays go by the clock, but each call moves a button by a
// fixed MENU_BUTTON_STEP, so the speed of the movement depends on how often this is called.
void CDDModeMenu::StepStackedButtons()
{
    if (!m_pScene)
        return;
    // While sliding out, the chosen item waits here until the last button has gone. Once the
    // buttons have come in, each further step ends here as well.
    if ((m_bSlidingIn && AreButtonsInPlace()) || (!m_bSlidingIn && AreButtonsOut()))
    {
        CarryOutItem(m_nChosenItem);
        return;
    }
    DWORD dwElapsed = SYS_GetTime() - m_dwSlideStartTime;
    if (m_bSlidingIn)
    {
        for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
        {
            CDDSprite* pButton = m_pScene->GetSprite(i);
            // Button 0 starts at once and button i only after i stagger times, so they rise one
            // after another.
            if (!pButton || dwElapsed < MENU_BUTTON_STAGGER_MS * i)
                continue;
            int32_t nTarget = GetButtonRestY(i);
            if (pButton->m_nY > nTarget)
            {
                int32_t y = pButton->m_nY - MENU_BUTTON_STEP;
                // Stopped exactly at the target, so a last step longer than the remaining distance
                // does not carry the button past it.
                pButton->SetY(y < nTarget ? nTarget : y);
            }
            else
            {
                // Plays only while an earlier screen's sound 19 is loaded; the menu loads none.
                pButton->SetCellColumn(COLUMN_NORMAL);
                if (g_pSoundManager)
                    g_pSoundManager->Play(CLICK_SOUND_ID, 0, 10000, 10000, CPoint2i());
            }
        }
        return;
    }
    m_bFinishSoundPlayed = 0;
    // Leaving runs in reverse: button 5 has a delay of 0 and goes first, and button 0 waits five
    // stagger times.
    for (int32_t i = MENU_BUTTON_COUNT - 1; i >= 0; --i)
    {
        CDDSprite* pButton = m_pScene->GetSprite(i);
        if (!pButton || dwElapsed < MENU_BUTTON_STAGGER_MS * (MENU_BUTTON_COUNT - 1 - i) ||
            pButton->m_nY >= MENU_BUTTON_OUT_Y)
            continue;
        int32_t y = pButton->m_nY + MENU_BUTTON_STEP;
        pButton->SetY(y > MENU_BUTTON_OUT_Y ? MENU_BUTTON_OUT_Y : y);
    }
}

// Sets every button on each call, so at most one stands out and the one highlighted before is
// reset without being remembered. A null pHit puts all of them back to normal, and an unavailable
// item keeps its normal look even when hit. The caller must have checked m_pScene and m_pStack.
void CDDModeMenu::ShowButtonLooks(CDDSprite* pHit, int32_t nColumn, const CPoint2i& labelOffset)
{
    for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
    {
        CDDSprite* pButton = m_pScene->GetSprite(i);
        if (!pButton)
            continue;
        bool bThis = pButton == pHit && IsItemAvailable(GetButtonItem(i));
        pButton->SetCellColumn(bThis ? nColumn : COLUMN_NORMAL);
        if (CRenderObj* pLabel = pButton->GetLabel())
        {
            pLabel->m_nX = bThis ? labelOffset.x : m_pStack->labelAtRest.x;
            pLabel->m_nY = bThis ? labelOffset.y : m_pStack->labelAtRest.y;
        }
    }
}

// Returns true only when the message is finished with and nResult holds the answer. Shortcuts and
// mouse looks return false, so the shared handling still sees those messages.
bool CDDModeMenu::HandleStackedMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& nResult)
{
    bool bKeyOrClick =
        nMessage == WM_KEYDOWN || nMessage == WM_KEYUP || nMessage == WM_LBUTTONDOWN || nMessage == WM_LBUTTONUP;
    // Holds during both slides, since leaving buttons are also below their resting place: no
    // second choice can be made while an earlier one is being carried out. Mouse moves still pass.
    if (bKeyOrClick && !AreButtonsInPlace())
    {
        nResult = PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
        return true;
    }
    // Ctrl and Shift are tracked by the shared handling that follows.
    if (nMessage == WM_KEYDOWN)
    {
        // Ctrl+L and Ctrl+R work in every stacked menu. W and T need no Ctrl, and these two and
        // Ctrl+S work only where the layout switches them on.
        if (IsKey(wParam, 'L') && m_bCtrlDown)
            OpenBattleMapPrompt(m_pStack ? m_pStack->nPromptMode : 0);
        else if (IsKey(wParam, 'R') && m_bCtrlDown)
            OpenReplayPicker();
        else if (IsKey(wParam, 'W') && m_pStack && m_pStack->bWorldMapKey)
            EnterWorldMap();
        else if (IsKey(wParam, 'T') && m_pStack && m_pStack->bTournamentKey)
            EnterTournament();
        else if (IsKey(wParam, 'S') && m_bCtrlDown && m_pStack && m_pStack->bMissionKey)
            OpenBattleMapPrompt(MODE_DEBRIEF);
    }
    if (m_pScene && m_pStack && (nMessage == WM_MOUSEMOVE || nMessage == WM_LBUTTONDOWN || nMessage == WM_LBUTTONUP))
    {
        CPoint2i point(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
        CDDSprite* pUnder = m_pScene->GetSpriteAtPoint(point, false, nullptr, false, false);
        // The title or another sprite may lie under the pointer, and that counts as no button.
        CDDSprite* pHit = IsButtonId(pUnder) ? pUnder : nullptr;
        // A move always refreshes the looks, while a press changes them only on a button. A
        // release over some other sprite leaves them alone, but over an empty place it sets all
        // buttons back to normal.
        if (nMessage == WM_MOUSEMOVE)
            ShowButtonLooks(pHit, COLUMN_HOVER, m_pStack->labelAtRest);
        else if (nMessage == WM_LBUTTONDOWN)
        {
            if (pHit)
                ShowButtonLooks(pHit, COLUMN_PRESSED, m_pStack->labelPressed);
        }
        else if (pHit || !pUnder)
            ShowButtonLooks(pHit, COLUMN_HOVER, m_pStack->labelAtRest);
    }
    return false;
}

// Accepts a null sprite, so the title code can pass on the result of GetSprite unchecked when a
// picture failed to load.
void CDDModeMenu::ShowTitleFrame(CDDSprite* pSprite, int32_t nFrame)
{
    if (!pSprite)
        return;
    // A frame the picture does not have shows its first one.
    CDDImageSet* pSet = pSprite->GetImageSet();
    pSprite->SetCellColumn(pSet && nFrame >= pSet->GetColumns() ? 0 : nFrame);
}

void CDDModeMenu::OpenBattleMapPrompt(int32_t nMode)
{
    if (!m_pStack)
        return;
    // Checked before the dialog is made, so nobody types a number for a screen that cannot follow.
    if (!IsModeAvailable(nMode))
    {
        LOG_Message(100, "CDDModeMenu: the prompt is not opened, mode %d has no screen in this program\n", nMode);
        return;
    }
    // The typed number names a battle map, or the mission a mission series begins at.
    m_nPromptMode = nMode;
    if (nMode == MODE_DEBRIEF)
        LOG_Message(200, "CDDModeMenu: the prompt asks for the mission the series begins at\n");
    // Clears the previous entry. The dialog is given this member as its text buffer, and
    // CloseBattleMapPrompt reads the number from it afterwards.
    m_szEntry[0] = '\0';
    // A layout whose path already begins with the edition's folder, like Yarv's, must not get the
    // edition path in front as well.
    std::string entryBar =
        m_pStack->bEntryBarUnderEditionRoot ? GAME_GetEditionPath(m_pStack->pEntryBarImage) : m_pStack->pEntryBarImage;
    std::string background = FILE_GetFileName(PROMPT_BACKGROUND_FILE_ID);
    auto* pPrompt =
        new CDDDlgUserInput(PROMPT_POSITION, PROMPT_OK, PROMPT_CANCEL, PROMPT_TITLE, PROMPT_ENTRY_BAR, m_szEntry,
                            MENU_ENTRY_SIZE, m_pStack->pPromptTag, background.c_str(), entryBar.c_str());
    NewDialog(pPrompt);
    // The mark by which CloseBattleMapPrompt tells this prompt from other user input dialogs.
    pPrompt->m_nTextID = TextIndexOf(m_pStack->pPromptTag);
}

void CDDModeMenu::OpenReplayPicker()
{
    if (!IsModeAvailable(MODE_BTTL3D))
    {
        LOG_Message(100, "CDDModeMenu: Ctrl+R ignored, the battle screen is not part of this program\n");
        return;
    }
    std::string folder = GAME_GetReplayDir();
    NewDialog(new CDDDlgFileSelection(REPLAY_PICKER_POSITION, DLG_GetTextTemplate(REPLAY_PICKER_TAG), folder.c_str(),
                                      "rpd", false));
}

void CDDModeMenu::EnterWorldMap()
{
    // Mode 6 is the first world map from here on, in every edition.
    g_bFirstWorldMap = 1;
    // The first-map flag above stays set even when the key is then ignored.
    if (!IsModeAvailable(MODE_WRLD))
    {
        LOG_Message(100, "CDDModeMenu: W ignored, the world map is not part of this program\n");
        return;
    }
    // The editions with a flag of their own start the start list's first campaign at once, with
    // fresh castle ratings (the Bexa world map's player is nation 12); the others enter the world
    // map without a campaign, which sends them back here.
    if ((g_dwEditionFlags & (EDITION_FLAG_CIRN | EDITION_FLAG_BEXA)) != 0)
        if (CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(0))
        {
            // Bexa replaces both nation IDs; Cirn keeps those that came with the campaign.
            if ((g_dwEditionFlags & EDITION_FLAG_BEXA) != 0)
                pCampaign->m_nPlayerNationID = pCampaign->m_nCurrentNationID = BEXA_WORLD_MAP_NATION;
            FRONTEND_RateStartCastles(*pCampaign);
            pCampaign->m_nRandomSeed = static_cast<int32_t>(FRONTEND_NewCampaignSeed());
            // The campaign gets its nation, ratings and seed before it is wrapped up here, and the
            // record is handed over before the mode change is signalled.
            HandOver(CWorldInfo::NewCampaign(pCampaign, 0));
        }
    // Reached without a record too, when the edition has neither flag or the start list gave no
    // campaign.
    SignalModeChange(MODE_WRLD);
}

void CDDModeMenu::EnterTournament()
{
    if (!IsModeAvailable(MODE_TOURNAMENT))
    {
        LOG_Message(100, "CDDModeMenu: T ignored, the tournament is not part of this program\n");
        return;
    }
    SignalModeChange(MODE_TOURNAMENT);
}

void CDDModeMenu::CloseBattleMapPrompt(const CDDDlgUserInput& prompt)
{
    // Another user input dialog, or a prompt closed without OK, changes nothing.
    if (!m_pStack || prompt.m_nTextID != TextIndexOf(m_pStack->pPromptTag) || !prompt.m_bOK)
        return; // cancelled: the buttons stay where they are
    // An empty entry means number 1. Text that does not start with a number gives 0 from atoi, and
    // "12" gives 12.
    m_nQuickBattleMap = m_szEntry[0] == '\0' ? 1 : atoi(m_szEntry);
    if (!IsModeAvailable(m_nPromptMode))
        return;
    if (m_nPromptMode == MODE_TCTC)
    {
        // A battle that cannot be built is refused here, on the menu.
        std::string refusal;
        // A null record comes with the reason in refusal. The menu then shows that message and
        // stays, with no mode change signalled.
        CTctcInfo* pRecord = BuildQuickBattle(m_nQuickBattleMap, refusal);
        if (!pRecord)
        {
            ShowQuickBattleRefusal(refusal.c_str());
            return;
        }
        HandOver(pRecord);
    }
    if (m_nPromptMode == MODE_DEBRIEF)
        LOG_Message(200, "CDDModeMenu: the mission series begins at mission %d\n", m_nQuickBattleMap);
    // Only MODE_TCTC hands over a record here; for the mission series the number just stays in
    // m_nQuickBattleMap.
    SignalModeChange(m_nPromptMode);
}

void CDDModeMenu::ShowQuickBattleRefusal(const char* pTag)
{
    LOG_Message(100, "CDDModeMenu: no quick battle on map %d (%s)\n", m_nQuickBattleMap, pTag);
    const std::string background = FILE_GetFileName(PROMPT_BACKGROUND_FILE_ID);
    NewDialog(new CDDDlgClickableMessage(PROMPT_POSITION, pTag, background.c_str(), CPoint2i(65, 27)));
}

void CDDModeMenu::CloseReplayPicker(const CDDDlgFileSelection& picker)
{
    // Both ways of choosing need a file name: OK pressed with an empty name counts as cancelled
    // and brings the buttons back.
    bool bChosen = (picker.m_bOkChosen || picker.m_bRandomChosen) && picker.m_szFileName[0] != '\0';
    if (!bChosen || !IsModeAvailable(MODE_BTTL3D))
    {
        SlideIn();
        return;
    }
    // The battle screen plays the replay of that name (the file name without its extension).
    std::string name = picker.m_szFileName;
    // Only the last extension goes: "a.b.rpd" becomes "a.b". A name whose only dot comes first is
    // kept whole, as cutting there would leave nothing.
    const size_t nDot = name.rfind('.');
    if (nDot != std::string::npos && nDot > 0)
        name.erase(nDot);
    auto* pSetup = new CBattleInfo;
    pSetup->SetReplayName(name.c_str());
    pSetup->m_bPlayReplay = 1;
    // A random pick goes on with another random replay when this one ends.
    pSetup->m_bReplayLoop = picker.m_bRandomChosen;
    // The setup must be complete and handed over before the mode change that leads to the battle
    // screen.
    HandOver(pSetup);
    SignalModeChange(MODE_BTTL3D);
}

int32_t CDDModeMenu::HandleDialogClosing(CDDDialog* pDialog)
{
    // A dialog may have taken the key-up of Ctrl or Shift: start again with neither held.
    m_bCtrlDown = 0;
    m_bShiftDown = 0;
    if (!pDialog)
        return 0;
    // The ID selects the case and the cast then confirms the class, so a dialog of another class
    // with the same ID is ignored. Dialogs not listed, such as one that only shows a message, need
    // no follow-up.
    switch (pDialog->m_nDialogID)
    {
    case DIALOG_TYPE_OPTIONS:
        SlideIn();
        break;
    case DIALOG_TYPE_USER_INPUT:
        if (auto* pPrompt = dynamic_cast<CDDDlgUserInput*>(pDialog))
            CloseBattleMapPrompt(*pPrompt);
        break;
    case DIALOG_TYPE_FILE_SELECTION:
        if (auto* pPicker = dynamic_cast<CDDDlgFileSelection*>(pDialog))
            CloseReplayPicker(*pPicker);
        break;
    case DIALOG_TYPE_LOAD_GAME:
        if (auto* pLoad = dynamic_cast<CDDDlgLoadGame*>(pDialog))
            CloseLoadDialog(*pLoad);
        break;
    default:
        break;
    }
    return 0;
}

void CDDModeMenu::CloseLoadDialog(CDDDlgLoadGame& dialog)
{
    const bool bMission = dialog.m_nLoadKind == CDDDlgLoadGame::LOAD_KIND_MISSION;
    const int32_t nMode = bMission ? MODE_MISSION : MODE_WRLD;
    CDDInterModeDataObj* pRecord = nullptr;
    // The record is asked for only when a game was chosen. From then on this method has to pass it
    // on or delete it.
    if (dialog.m_bGameChosen)
        pRecord = bMission ? dialog.GetMissionInfo() : dialog.GetWorldInfo();
    if (!pRecord || !IsModeAvailable(nMode))
    {
        // Covers a record whose screen is not available; deleting null does nothing.
        delete pRecord;
        SlideIn();
        return;
    }
    // Stopped here because the menus' own SignalModeChange does not do it in every case: neither
    // stacked menu lists MODE_MISSION, and Yarv does not list MODE_WRLD.
    if (g_pSoundManager)
        g_pSoundManager->StopAndFreeSound(MENU_MUSIC_SOUND_ID, true);
    HandOver(pRecord);
    SignalModeChange(nMode);
}
