/*
 * Runs the part of the main menu that the editions have in common. A click or the M key reaches
 * SelectItem, which only records the item and restarts the slide clock. SpecificAction calls the
 * edition's StepMenuButtons, which moves the buttons and in the end has CarryOutItem open a dialog
 * or ask for a mode. SignalModeChange then attaches the payload the next screen needs. The slide
 * direction, the chosen item and the start time are the state these steps share.
 */
#include "frontend/DDModeMenu.h"

#include "campaign/CampaignData.h"
#include "campaign/DebriefInfo.h"
#include "campaign/TournamentInfo.h"
#include "dialogs/DDDlgLoadGame.h"

#include "divisions/ArmyFormation.h"
#include "divisions/FormationSet.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/SafeFileWrite.h"
#include "foundation/SysClock.h"
#include "frontend/CampaignInfo.h"
#include "frontend/NewCampaign.h"
#include "shell/Cursors.h"
#include "shell/DPlayManager.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/OptionsFile.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDDialog.h"
#include "ui/DDSprite.h"
#include "ui/GameFont.h"
#include "ui/ImageSet.h"
#include "ui/LocalTextManager.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
constexpr int32_t VERSION_FONT = 28;
constexpr int32_t VERSION_X = 790;
constexpr int32_t VERSION_Y = 690;
constexpr int32_t VERSION_GAP = 5;
constexpr int32_t TITLE_HOLD_FRAMES = 80;

// The screen an item asks for; -1 for the items that open a dialog.
int32_t GetItemMode(int32_t nItem)
{
    switch (nItem)
    {
    case MENU_ITEM_NEW_CAMPAIGN:
        return MODE_CMENU;
    case MENU_ITEM_CREDITS:
        return MODE_CREDITS;
    case MENU_ITEM_EXIT:
        return MODE_EXIT;
    case MENU_ITEM_MULTIPLAYER:
        return MODE_MCONN;
    default:
        return -1;
    }
}

CSize2i MeasureBlock(const CTextBlock* pBlock)
{
    CGameFont* pFont = pBlock ? UI_GetFont(pBlock->m_nFontID) : nullptr;
    return pFont ? pFont->GetTextSize(pBlock->GetText(), 1) : CSize2i();
}
} // namespace

const char16_t* MENU_GetVersionText()
{
    // Not a choice of edition: the text tests the Cirn bit, then the Yarv bit, whatever else is set.
    if (g_dwEditionFlags & EDITION_FLAG_CIRN)
        return u"v 1.1";
    if (g_dwEditionFlags & EDITION_FLAG_YARV)
        return u"v 1.0";
    return u"v 1.21";
}

CDDModeMenu::CDDModeMenu(CDDInterModeData* pRecord)
{
    delete pRecord; // the menu starts afresh whatever screen came before
    SetModeType(MODE_MENU);
    // The buttons animate their own way out: Esc does nothing here.
    m_bEscMenuAllowed = 0;
}

CDDModeMenu::~CDDModeMenu()
{
    DeleteScene();
}

void CDDModeMenu::Release()
{
    DeleteScene();
}

void CDDModeMenu::DeleteScene()
{
    delete m_pScene;
    m_pScene = nullptr;
}

bool CDDModeMenu::IsModeAvailable(int32_t nMode)
{
    // The mode number gives a class name, and the screen counts as present only if a class was
    // registered under that very name, as s_introRegistration does for "CDDModeIntro".
    const char* pClass = GAME_GetModeClassName(nMode);
    return pClass && GAME_IsModeClassRegistered(pClass);
}

bool CDDModeMenu::IsItemAvailable(int32_t nItem)
{
    if (nItem == MENU_ITEM_OPTIONS || nItem == MENU_ITEM_LOAD)
        return true; // every edition has its options dialog and its load dialog
    int32_t nMode = GetItemMode(nItem);
    // The load-game dialogs are not part of the program yet.
    return nMode >= 0 && IsModeAvailable(nMode);
}

int32_t CDDModeMenu::GetButtonItem(int32_t nButton)
{
    // The order of the buttons differs from the item numbers: button 2 is multiplayer (7) and
    // button 5 is exit (6). An index outside 0 to 5 gives MENU_ITEM_NONE, which IsItemAvailable
    // turns down.
    static const int32_t s_anItems[MENU_BUTTON_COUNT] = {MENU_ITEM_NEW_CAMPAIGN, MENU_ITEM_LOAD,
                                                         MENU_ITEM_MULTIPLAYER,  MENU_ITEM_OPTIONS,
                                                         MENU_ITEM_CREDITS,      MENU_ITEM_EXIT};
    return nButton >= 0 && nButton < MENU_BUTTON_COUNT ? s_anItems[nButton] : MENU_ITEM_NONE;
}

void CDDModeMenu::SelectItem(int32_t nItem)
{
    if (!IsItemAvailable(nItem))
        return;
    // Nothing opens yet. There is no test for an earlier choice here: a later one replaces it and
    // restarts the clock.
    m_bSlidingIn = 0;
    m_nChosenItem = nItem;
    m_dwSlideStartTime = SYS_GetTime();
}

void CDDModeMenu::SlideIn()
{
    m_bSlidingIn = 1;
    m_nChosenItem = MENU_ITEM_NONE;
    m_dwSlideStartTime = SYS_GetTime();
}

void CDDModeMenu::CarryOutItem(int32_t nItem)
{
    if (nItem == MENU_ITEM_OPTIONS)
    {
        // Carried out once: the buttons stay away until the dialog's closing brings them back.
        m_nChosenItem = MENU_ITEM_NONE;
        if (CDDDialog* pDialog = NewOptionsDialog())
            NewDialog(pDialog);
        return;
    }
    if (nItem == MENU_ITEM_LOAD)
    {
        // The buttons stay away until the dialog's closing brings them back (or a game starts).
        m_nChosenItem = MENU_ITEM_NONE;
        CDDDlgLoadGame* pLoad = DLG_NewLoadGameDialog(true);
        // A menu of missions loads missions (their briefing), any other saved campaigns.
        pLoad->m_nLoadKind = m_MenuInfo.m_nGameType == CCampaignInfo::GAME_TYPE_MISSIONS
                                 ? CDDDlgLoadGame::LOAD_KIND_MISSION
                                 : CDDDlgLoadGame::LOAD_KIND_CAMPAIGN;
        NewDialog(pLoad);
        return;
    }
    // Unlike the dialog items, m_nChosenItem stays set here, so a further call asks for the mode
    // again. SignalModeChange drops such a request once mode changes are no longer accepted.
    int32_t nMode = GetItemMode(nItem);
    if (nMode >= 0 && IsItemAvailable(nItem))
        SignalModeChange(nMode);
}

bool CDDModeMenu::AreButtonsOut() const
{
    for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
    {
        // A missing scene or sprite counts as gone, so it cannot hold up the chosen item. A button
        // at y 767 still does; at 768 it is out.
        CDDSprite* pButton = m_pScene ? m_pScene->GetSprite(i) : nullptr;
        if (pButton && pButton->m_nY < MENU_BUTTON_OUT_Y)
            return false;
    }
    return true;
}

void CDDModeMenu::SignalModeChange(int32_t nMode)
{
    // Tested before anything is built, so that a refused request makes no payload and takes no
    // start campaign.
    if (!m_bAcceptsModeChange)
        return;
    GAME_SetCursorStyle(2, true);
    // The campaign menu learns which kind of game to begin; the tournament starts from its saved
    // state or a new one. The payloads of the quick battle (5) and the debriefing (22) are built
    // where those keys are handled.
    if (nMode == MODE_CMENU)
        HandOver(new CCampaignInfo(m_MenuInfo.m_nGameType));
    else if (nMode == MODE_TOURNAMENT)
        HandOver(new CTournamentInfo);
    else if (nMode == MODE_DEBRIEF && !(m_pInterModeData && m_pInterModeData->m_pData))
        HandOver(NewMissionSeries());
    if (g_pRenderer)
        g_pRenderer->ShowLoading(true);
    CDDMode::SignalModeChange(nMode);
    if (g_pRenderer)
        g_pRenderer->PopCursor();
}

CDDInterModeDataObj* CDDModeMenu::NewMissionSeries() const
{
    // The mission series begins at the mission the prompt named, in the start list's first campaign.
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(0);
    if (!pCampaign)
        return nullptr;
    // m_nQuickBattleMap holds the number from the prompt, which in this case is a mission and not
    // a battle map.
    pCampaign->m_nMissionNumber = m_nQuickBattleMap;
    pCampaign->m_nLastMissionNumber = -1;
    return new CDebriefInfo(pCampaign);
}

int32_t CDDModeMenu::SpecificAction()
{
    // The buttons step before the base class does its work, so an item carried out in this frame
    // has already opened its dialog or asked for its mode by then.
    StepMenuButtons();
    return CDDMode::SpecificAction();
}

void CDDModeMenu::HoverCommandButtons(const CPoint2i& point)
{
    // m_nHoveredButton makes the sound play once per entry. Going from button 1 to 2, pass 1
    // resets it to MENU_NO_BUTTON and pass 2 sets it to 2. Going from 2 to 1, pass 1 sets it to 1
    // at once, and pass 2 no longer matches and leaves it alone. Staying inside a button changes
    // nothing.
    for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
    {
        CDDSprite* pSprite = m_pScene->GetSprite(i);
        if (!pSprite || !(pSprite->m_dwFlags & RENDER_FLAG_BUTTON))
            continue; // the stacked menus' plain sprites change their looks themselves
        // The cast is not checked at run time; it relies on the button flag tested just above.
        auto* pButton = static_cast<CDDCmdBtn*>(pSprite);
        // The pointer never counts as inside a button whose item is unavailable, so that button
        // neither becomes active nor sounds.
        bool bInside = IsItemAvailable(GetButtonItem(i)) && pButton->ContainsPoint(point, false, false, false);
        pButton->SetActive(bInside);
        if (bInside && m_nHoveredButton != i)
        {
            if (g_pSoundManager)
            {
                g_pSoundManager->NewSound(GAME_GetEditionPath("sound\\cmn\\effects\\cmnl_sfx_ClickInMainMenu.wav"),
                                          MENU_HOVER_SOUND_ID);
                g_pSoundManager->Play(MENU_HOVER_SOUND_ID, 0, 10000, 10000, CPoint2i());
            }
            m_nHoveredButton = i;
        }
        else if (!bInside && m_nHoveredButton == i)
        {
            m_nHoveredButton = MENU_NO_BUTTON;
        }
    }
}

LRESULT CDDModeMenu::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LRESULT nStackedResult = 0;
    // m_pStack is null for a menu that is not stacked. A message the stack uses up reaches neither
    // the switch below nor the base class.
    if (m_pStack && HandleStackedMessage(hWnd, nMessage, wParam, lParam, nStackedResult))
        return nStackedResult;
    // Meaningful for mouse messages only. Key messages carry other data in lParam, and their cases
    // do not use the point.
    CPoint2i point(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
    switch (nMessage)
    {
    case WM_KEYDOWN:
        if (wParam == 0x11)
            m_bCtrlDown = 1;
        else if (wParam == 0x10)
            m_bShiftDown = 1;
        else if (wParam == 0x4D || wParam == 0x6D)
            SelectMultiplayer();
        break;
    case WM_KEYUP:
        if (wParam == 0x11)
            m_bCtrlDown = 0;
        else if (wParam == 0x10)
            m_bShiftDown = 0;
        break;
    case WM_MOUSEMOVE:
        if (m_pScene)
            HoverCommandButtons(point);
        break;
    case WM_LBUTTONDOWN:
        if (m_pScene)
        {
            // Scene ids 0 to 5 are the buttons. A hit on another sprite, say id 7, gives
            // MENU_ITEM_NONE and is ignored.
            CDDSprite* pHit = m_pScene->GetSpriteAtPoint(point, false, nullptr, false, false);
            if (pHit)
                SelectItem(GetButtonItem(pHit->m_nID));
        }
        break;
    default:
        break;
    }
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

int32_t CDDModeMenu::HandleEscMenuClosing(CDDDialog* pEscMenu)
{
    int32_t nResult = CDDMode::HandleEscMenuClosing(pEscMenu);
    // Where the scene has a sprite 7, it is put back at x -800 before SlideIn restarts the clock,
    // so that the slide does not begin from where the panel last stood.
    if (CDDSprite* pPanel = m_pScene ? m_pScene->GetSprite(7) : nullptr)
        pPanel->SetPosition(-800, 12, false);
    SlideIn();
    return nResult;
}

void CDDModeMenu::CreateVersionTexts()
{
    const char16_t* pVersion = MENU_GetVersionText();
    // Done ahead of the scene test, so the options file gets the version even when there is no
    // scene to show it in.
    if (g_pOptionsInfo)
    {
        g_pOptionsInfo->m_strVersion.SetText(pVersion);
        GAME_WriteOptions();
    }
    if (!m_pScene)
        return;
    CTextBlock* pAnchor =
        m_pScene->NewTextBlockFromText(MENU_TEXT_ANCHOR, VERSION_FONT, u"", CPoint2i(VERSION_X, VERSION_Y));
    // The version is placed to the right of the anchor: an anchor 20 pixels wide would put it at
    // 790 + 20 + 5 = 815. The notice goes below in the same way, so a version text 14 high would
    // put it at 690 + 14 + 5 = 709.
    int32_t nAnchorWidth = MeasureBlock(pAnchor).cx;
    CTextBlock* pVersionBlock =
        m_pScene->NewTextBlockFromText(MENU_TEXT_VERSION, pAnchor ? pAnchor->m_nFontID : VERSION_FONT, pVersion,
                                       CPoint2i(VERSION_X + nAnchorWidth + VERSION_GAP, VERSION_Y));
    int32_t nVersionHeight = MeasureBlock(pVersionBlock).cy;
    const CTextBlock* pNotice =
        g_pLocalTextManager ? g_pLocalTextManager->GetTextBlockByTag("LOCALTEXT_Jusk_COPYRIGHT") : nullptr;
    if (pNotice)
        m_pScene->NewTextBlock(MENU_TEXT_NOTICE, pNotice,
                               CPoint2i(VERSION_X, VERSION_Y + nVersionHeight + VERSION_GAP));
}

void CDDModeMenu::FinishInit()
{
    if (g_pDPlayManager)
        GAME_RegisterDPlayHandler();
    FreeHostList();
    CreateVersionTexts();
    UpdateFormationSetFile();
    // Set after the file work above, so that the time spent there does not count as part of the
    // slide.
    m_dwSlideStartTime = SYS_GetTime();
    LOG_Message(200, "CDDModeMenu: the main menu opens\n");
}

bool CDDModeMenu::UpdateFormationSetFile()
{
    CFormationSet set;
    CFileStream input;
    if (!FILE_OpenFile(input, MENU_FORMATION_FILE_ID, "rb"))
    {
        LOG_Message(100, "CDDModeMenu: no formation set to update\n");
        return false;
    }
    bool bRead = set.Read(input);
    // Closed before the repair because the write at the end renames a new file over this one.
    input.Close();
    if (!bRead)
    {
        // A damaged file is left as it is rather than replaced by what little was read.
        LOG_Message(100, "CDDModeMenu: the formation set could not be read\n");
        return false;
    }
    CArmyFormationList bases(false);
    set.m_ArmyFormations.GetBaseFormations(bases);
    const COrientation armyFacing(0, 16);
    for (CArmyFormation* pFormation : bases)
    {
        for (int32_t nSlot = 0; nSlot < CArmyFormation::SLOT_COUNT; ++nSlot)
        {
            // A slot that names a division formation the set lacks takes over the value and facing
            // of slot 0. With slot values 4, 9, 4 and no formation 9, slot 1 becomes 4. Slot 0 has
            // no fallback of its own: an unknown value there stays.
            if (set.m_DivFormations.GetFormation(pFormation->m_anSlotValueA[nSlot]))
                continue;
            pFormation->m_anSlotValueA[nSlot] = pFormation->m_anSlotValueA[0];
            pFormation->m_aSlotFacing[nSlot] = pFormation->m_aSlotFacing[0];
            pFormation->SetSlotFacing(nSlot, pFormation->GetSlotFacing(nSlot, armyFacing));
            pFormation->SetSlotPoint(nSlot, pFormation->GetSlotOffset(nSlot, armyFacing, 1.0f));
        }
    }
    // Written beside the file and renamed over it, so that a write broken off half way leaves
    // the set as it was read.
    std::string path = FILE_GetFileName(MENU_FORMATION_FILE_ID);
    // An empty path skips the write and is logged and returned as a failure, just like a write
    // that did not succeed.
    bool bWritten = !path.empty() &&
                    STREAM_WriteFileSafely(path.c_str(), [&set](CFileStream& output) { return set.Write(output); });
    if (!bWritten)
        LOG_Message(100, "CDDModeMenu: the formation set could not be written\n");
    return bWritten;
}

int32_t CDDModeMenu::GetButtonCellHeight() const
{
    CDDImageSet* pSheet = m_pScene ? m_pScene->GetImageSet(MENU_BUTTON_IMAGE_SET) : nullptr;
    return pSheet ? pSheet->GetCellHeight() : 0;
}

void CDDModeMenu::StepTitle(int32_t& nIndex)
{
    // The one counter serves two purposes: here it times the hold on the last entry, below it
    // halves the speed. It already stands at 1 when the last entry is reached, so the 79th further
    // step brings it to 80 and returns the index to 0.
    if (nIndex == m_nTitleFrameCount - 1)
    {
        if (++m_nTitleHoldCount >= TITLE_HOLD_FRAMES)
        {
            m_nTitleHoldCount = 0;
            nIndex = 0;
        }
        return;
    }
    // From index 0 and count 0, the first step gives index 1 and count 1, the second only raises
    // the count to 2, and the third gives index 2 and count 1 again.
    if (m_nTitleHoldCount % 2 == 0)
    {
        ++nIndex;
        m_nTitleHoldCount = 0;
    }
    ++m_nTitleHoldCount;
}
