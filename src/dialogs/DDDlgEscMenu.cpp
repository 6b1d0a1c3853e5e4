/*
 * Runs the Esc menu in its variants as a state machine stepped once per update: UpdateRollover
 * calls the variant's UpdateAnimation, which places the sprites. A choice made with the mouse is
 * recorded in m_nSelection, clears m_bOpening and restarts the clock; CarryOutSelection acts on it
 * once the movement has ended. The main-menu entry differs: it opens its question at once and the
 * choice is recorded on a yes. HandleDialogClosing takes a child's outcome and starts the next
 * movement or keeps a loaded record for the mode to take. Bexa and Yarv share one implementation
 * through virtual hooks, while Jusk has its own.
 */
#include "dialogs/DDDlgEscMenu.h"

#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgLoadGame.h"
#include "dialogs/DDDlgOptionsBexa.h"
#include "dialogs/DDDlgOptionsJusk.h"
#include "dialogs/DDDlgOptionsYarv.h"
#include "dialogs/DDDlgSaveGame.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/GameSaver.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "ui/DDCmdBtn.h"
#include "ui/LocalTextManager.h"
#include "ui/Renderer.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int32_t TAB_Y = 528;
constexpr int32_t ENTRY_GAP = 80;
// Label offsets inside the buttons. The pressed ones lie 2 pixels further right and down, so the
// text moves with the button while it is held.
const CPoint2i TAB_LABEL(50, 12);
const CPoint2i TAB_LABEL_PRESSED(52, 14);
const CPoint2i ENTRY_LABEL(184, 11);
const CPoint2i ENTRY_LABEL_PRESSED(186, 13);
constexpr int32_t PANEL_SET = 0;
constexpr int32_t TAB_SET = 1;
constexpr int32_t ENTRY_SET = 3;
// Gives null for a missing sprite as well as for one without the flag, so GetSprite results can be
// passed in unchecked. The static_cast has no run-time check: it relies on RENDER_FLAG_BUTTON
// being set on CDDCmdBtn objects alone.
CDDCmdBtn* AsFlaggedButton(CDDSprite* pSprite)
{
    return pSprite && (pSprite->m_dwFlags & RENDER_FLAG_BUTTON) ? static_cast<CDDCmdBtn*>(pSprite) : nullptr;
}
// Sets the offsets outright instead of adding to them, so a repeated call, or a button whose two
// labels are one object like the return tab's, does not shift the text twice.
void PlaceLabel(CDDSprite* pSprite, const CPoint2i& offset)
{
    if (CDDCmdBtn* pButton = AsFlaggedButton(pSprite))
        for (CRenderObj* pLabel : {pButton->m_pActiveLabel, pButton->m_pInactiveLabel})
            if (pLabel)
            {
                pLabel->m_nX = offset.x;
                pLabel->m_nY = offset.y;
            }
}
} // namespace

CDDDlgEscMenu::CDDDlgEscMenu(bool bSaveAllowed, bool bLoadAllowed, void* pOwner)
    : CDDDialog(CPoint2i(0, 0), DIALOG_ID_ESC_MENU, false), m_pOwner(pOwner), m_bSaveAllowed(bSaveAllowed ? 1 : 0),
      m_bLoadAllowed(bLoadAllowed ? 1 : 0)
{
    m_nTextID = DIALOG_ID_ESC_MENU;
}

CDDDlgEscMenu::~CDDDlgEscMenu()
{
    // A result nobody took goes with the menu.
    delete m_pLoadedGame;
    delete m_pLoadedMission;
}

HRESULT CDDDlgEscMenu::UpdateRollover()
{
    // The movement comes first, so the base update already finds this update's positions and any
    // child dialog or close request that CarryOutSelection has just made.
    UpdateAnimation();
    return CDDDialog::UpdateRollover();
}

CDDInterModeDataObj* CDDDlgEscMenu::TakeLoadedCampaign()
{
    // Ownership goes with the pointer: the member becomes null, so the destructor does not delete
    // what the caller now holds, and a second call returns null.
    return std::exchange(m_pLoadedGame, nullptr);
}

CDDInterModeDataObj* CDDDlgEscMenu::TakeLoadedMission()
{
    return std::exchange(m_pLoadedMission, nullptr);
}

// Starts the timing of a new movement. Panel positions are worked out from elapsed time, so with a
// start time older than SLIDE_MS a slide would jump straight to its end.
void CDDDlgEscMenu::ResetStateTime()
{
    m_dwStateTime = m_dwTabTime = SYS_GetTime();
    m_bFinishSoundPlayed = 0;
}

// The cast gives null both for a mode that is no CGameSaver and when there is no current mode.
CDDDialog* CDDDlgEscMenu::MakeSaveDialog() const
{
    // The screen the menu stands over saves its own game; one that cannot save makes the dialog
    // say so when the player tries.
    return DLG_NewSaveGameDialog(dynamic_cast<CGameSaver*>(g_pCurrentMode), false);
}

// Any kind other than a mission's is passed on as a campaign's. TakeLoadResult makes the same
// split when it picks the record, and the two must agree.
CDDDialog* CDDDlgEscMenu::MakeLoadDialog() const
{
    CDDDlgLoadGame* pLoad = DLG_NewLoadGameDialog(false);
    pLoad->m_nLoadKind =
        m_nLoadKind == CDDDlgLoadGame::LOAD_KIND_MISSION ? m_nLoadKind : CDDDlgLoadGame::LOAD_KIND_CAMPAIGN;
    return pLoad;
}

bool CDDDlgEscMenu::TakeLoadResult(CDDDialog* pChild)
{
    // A game chosen in the load dialog closes the menu; the screen takes the record.
    auto* pLoad = dynamic_cast<CDDDlgLoadGame*>(pChild);
    if (!pLoad || !pLoad->m_bGameChosen)
        return false;
    if (m_nLoadKind == CDDDlgLoadGame::LOAD_KIND_MISSION)
    {
        // An earlier record that nobody took is deleted before its pointer is overwritten. The
        // menu then owns the new one until it is taken or the destructor runs.
        delete m_pLoadedMission;
        m_pLoadedMission = pLoad->GetMissionInfo();
    }
    else
    {
        delete m_pLoadedGame;
        m_pLoadedGame = pLoad->GetWorldInfo();
    }
    // The close is requested with no further movement; on true the callers return at once and skip
    // the steps that bring the menu back.
    m_bCloseRequested = true;
    return true;
}

// UpdateAnimation calls this on every update that finds a movement finished, so an open menu at
// rest comes here again and again with SELECT_NONE, which must do nothing. The selection is not
// cleared when a child opens; HandleDialogClosing resets it when the child goes.
void CDDDlgEscMenu::CarryOutSelection()
{
    switch (m_nSelection)
    {
    case SELECT_OPTIONS:
        delete m_pSubDialog;
        SetSubDialog(MakeOptions());
        break;
    case SELECT_MAIN_MENU:
        m_bReturnToMainMenu = 1;
        m_bCloseRequested = true;
        break;
    case SELECT_CLOSE:
    case SELECT_RETURN:
        m_bCloseRequested = true;
        break;
    case SELECT_SAVE:
    case SELECT_LOAD:
        // The dialog opens over the menu's panel, which stays in place.
        delete m_pSubDialog;
        SetSubDialog(m_nSelection == SELECT_SAVE ? MakeSaveDialog() : MakeLoadDialog());
        break;
    default:
        if (m_nSelection != SELECT_NONE)
        {
            m_bOpening = 1;
            m_nSelection = SELECT_NONE;
            ResetStateTime();
        }
        break;
    }
}

CDDDlgEscMenuBexa::CDDDlgEscMenuBexa(bool bSaveAllowed, bool bLoadAllowed, void* pCampaignData, int32_t nContext)
    : CDDDlgEscMenu(bSaveAllowed, bLoadAllowed, nullptr), m_pCampaignData(pCampaignData), m_nContext(nContext)
{
    CDDDlgEscMenuBexa::Init();
}

// While a base constructor runs, virtual calls resolve to the base class, so Init started from
// here would build the Bexa entries and labels even for a derived menu. A variant passes false and
// calls Init in its own constructor, where its overrides are in force.
CDDDlgEscMenuBexa::CDDDlgEscMenuBexa(bool bSaveAllowed, bool bLoadAllowed, void* pCampaignData, int32_t nContext,
                                     bool bInit)
    : CDDDlgEscMenu(bSaveAllowed, bLoadAllowed, nullptr), m_pCampaignData(pCampaignData), m_nContext(nContext)
{
    if (bInit)
        CDDDlgEscMenuBexa::Init();
}

int32_t CDDDlgEscMenuBexa::GetScreenWidth() const
{
    return m_nContext == CONTEXT_BATTLE && g_pRenderer ? g_pRenderer->GetWidth() : 1024;
}

// The index also identifies the question: AskMainMenu stores it in the dialog's m_nTextID and
// HandleDialogClosing compares it there. Without a text manager both sides get -1 and still match.
int32_t CDDDlgEscMenuBexa::GetMainMenuQuestionIndex() const
{
    return g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(GetQuestionTag()) : -1;
}

// The order gives the rows, counted from GetFirstEntryPoint in steps of ENTRY_GAP: load at y 20,
// save at 100, options at 180, main menu at 260. The start times do not follow the rows: save, in
// the second row, sets off first at 700 ms.
std::vector<CDDDlgEscMenuBexa::SEntry> CDDDlgEscMenuBexa::GetEntries() const
{
    return {{LOAD_ID, "LOCALTEXT_Bexa_ESCMENU_LOAD_GAME_UP", 6, 1, 800},
            {SAVE_ID, "LOCALTEXT_Bexa_ESCMENU_SAVE_GAME_UP", 7, 2, 700},
            {OPTIONS_ID, "LOCALTEXT_Bexa_ESCMENU_OPTIONS_UP", 8, 3, 900},
            {MAIN_MENU_ID, "LOCALTEXT_Bexa_ESCMENU_MAIN_MENU_UP", 9, 4, 1000}};
}

// An id without an entry gives 0. MoveEntries skips ids without a sprite before it asks.
int32_t CDDDlgEscMenuBexa::GetEntryStartMs(int32_t nID) const
{
    for (const SEntry& entry : GetEntries())
        if (entry.nID == nID)
            return entry.nStartMs;
    return 0;
}

CDDDialog* CDDDlgEscMenuBexa::MakeQuestion(const CPoint2i& position) const
{
    return new CDDDlgConfirm(position, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_ENGAGE_ARMY),
                             FILE_GetFileName(FILEID_BUTTON_OK_SMALL), FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL),
                             CPoint2i(65, 27), CPoint2i(333, 298), CPoint2i(433, 298), GetMainMenuQuestionIndex(), -1,
                             -1, -1, -1, CONFIRM_FLAGS_YES_NO, true);
}

CDDDialog* CDDDlgEscMenuBexa::MakeOptions() const
{
    return new CDDDlgOptionsBexa(false, m_nContext);
}

// Builds the sprites where the opening movement starts: the panel SLIDE_MS pixels above its rest,
// the entries at the right edge. A button that cannot be made is skipped and the result is still
// 0, so the later methods check what GetSprite returns.
HRESULT CDDDlgEscMenuBexa::Init()
{
    LOG_Message(25, "Entering CDDDlgEscMenuBexa::Init\n");
    const int32_t nWidth = g_pRenderer ? g_pRenderer->GetWidth() : 1024;
    const int32_t nHeight = g_pRenderer ? g_pRenderer->GetHeight() : 768;
    m_bSlidePanel = m_bSlideIn = m_bOpening = 1;
    m_ptPanel = CPoint2i(0, 0);
    m_ptFirstEntry = GetFirstEntryPoint();
    // In a battle at another resolution than the panel's there is no panel.
    if (m_nContext != CONTEXT_BATTLE || (nWidth == 1024 && nHeight == 768))
        NewImageSetSprite(GAME_GetEditionPath("Images\\options\\options_PopUp.bmp"), PANEL_SET, PANEL_ID, 1, 1,
                          m_ptPanel.x, m_ptPanel.y - SLIDE_MS, 0, true);
    CDDImageSet* pTabSet =
        NewImageSet(GAME_GetEditionPath("images\\options\\options_btn_default.bmp"), TAB_SET, 1, 3, true);
    if (CDDCmdBtn* pTab = NewCmb1(pTabSet, TAB_ID, nWidth, TAB_Y, 1))
    {
        CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate(GetTabLabelTag()), 0, TAB_LABEL, pTab->m_nDepth + 1);
        DLG_SetButtonLabels(pTab, pLabel, pLabel);
    }
    CDDImageSet* pEntrySet =
        NewImageSet(GAME_GetEditionPath("images\\options\\options_options_slots.bmp"), ENTRY_SET, 1, 3, true);
    const int32_t nRight = GetScreenWidth();
    const std::vector<SEntry> entries = GetEntries();
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const SEntry& entry = entries[i];
        CDDCmdBtn* pEntry =
            NewCmb1(pEntrySet, entry.nID, nRight, m_ptFirstEntry.y + ENTRY_GAP * static_cast<int32_t>(i), 1);
        // A row whose button could not be made stays empty, since the y of the later rows comes
        // from the index and not from the number of buttons made.
        if (!pEntry)
            continue;
        const CTextBlock* pTemplate = DLG_GetTextTemplate(entry.pTag);
        CTextBlock* pActive = DLG_CopyTextBlock(pTemplate, entry.nActiveLabelID, ENTRY_LABEL, pEntry->m_nDepth + 1);
        CTextBlock* pInactive = DLG_CopyTextBlock(pTemplate, entry.nInactiveLabelID, ENTRY_LABEL, pEntry->m_nDepth + 1);
        DLG_SetButtonLabels(pEntry, pActive, pInactive);
        pEntry->SetActive(false);
        // A barred entry keeps its sprite and its row and slides with the others. Only its look
        // changes here; the message handler refuses it through IsEntryAllowed.
        if (!IsEntryAllowed(entry.nID))
        {
            for (CTextBlock* pLabel : {pActive, pInactive})
                if (pLabel)
                    pLabel->m_nFontID = 19;
            pEntry->SetTranslucentAlpha(true, 0.5f);
        }
    }
    const CDDImageSet* pSet = GetImageSet(ENTRY_SET);
    // Entries rest with their right side on the edge. With cells 300 wide and an edge at 1024 they
    // would rest at 724, four steps of ENTRY_STEP from their start. Without an image set the rest
    // is the edge itself, and UpdateAnimation takes the entries as already in.
    m_nEntriesRestX = nRight - (pSet ? pSet->GetCellWidth() : 0);
    GAME_SetCursorStyle(CURSOR_STYLE_POINTER_1, false);
    ResetStateTime();
    return 0;
}

// Only save and load can be barred; every other id passes, the return tab's included.
bool CDDDlgEscMenuBexa::IsEntryAllowed(int32_t nID) const
{
    return (nID != SAVE_ID || m_bSaveAllowed) && (nID != LOAD_ID || m_bLoadAllowed);
}

// An entry exactly on the edge counts as gone, which matters because MoveEntries stops it there.
// With no entry sprites the answer is true, so a closing does not wait for them.
bool CDDDlgEscMenuBexa::AreEntriesOffScreen() const
{
    const int32_t nRight = GetScreenWidth();
    for (int32_t nID = SAVE_ID; nID <= MAIN_MENU_ID; ++nID)
        if (const CDDSprite* pEntry = GetSprite(nID); pEntry && pEntry->GetPosition().x < nRight)
            return false;
    return true;
}

// Opens the question without setting a selection or moving the menu, so a no has nothing to undo.
// In a battle the position follows the display: 1280 by 1024 gives x = (1280 - 550) / 2 = 365 and
// y = 204, cut down from 204.8.
void CDDDlgEscMenuBexa::AskMainMenu()
{
    const int32_t nWidth = g_pRenderer ? g_pRenderer->GetWidth() : 1024;
    const int32_t nHeight = g_pRenderer ? g_pRenderer->GetHeight() : 768;
    const CPoint2i position = m_nContext == CONTEXT_BATTLE
                                  ? CPoint2i((nWidth - 550) / 2, static_cast<int32_t>(nHeight * 0.2))
                                  : CPoint2i(213, 171);
    CDDDialog* pQuestion = MakeQuestion(position);
    pQuestion->m_nTextID = GetMainMenuQuestionIndex();
    delete m_pSubDialog;
    SetSubDialog(pQuestion);
}

LRESULT CDDDlgEscMenuBexa::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    bPassOn = false;
    const CPoint2i point = DLG_PointOf(lParam);
    CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    CDDCmdBtn* pTab = AsFlaggedButton(GetSprite(TAB_ID));
    if (nMessage == WM_MOUSEMOVE)
    {
        // Column 2 is the pressed look set on button down. Such a button is passed over, so moving
        // the mouse does not undo the press before the release.
        for (int32_t nID = TAB_ID; nID <= MAIN_MENU_ID; ++nID)
            if (CDDCmdBtn* pButton = AsFlaggedButton(GetSprite(nID)); pButton && pButton->m_nColumn != 2)
            {
                const bool bOver = pButton == pHit && IsEntryAllowed(nID);
                pButton->SetHighlight(bOver);
                if (!bOver)
                    PlaceLabel(pButton, nID == TAB_ID ? TAB_LABEL : ENTRY_LABEL);
            }
    }
    else if (nMessage == WM_LBUTTONDOWN && pHit)
    {
        if (CDDCmdBtn* pButton = AsFlaggedButton(pHit);
            pButton && pHit->m_nID >= TAB_ID && pHit->m_nID <= MAIN_MENU_ID && IsEntryAllowed(pHit->m_nID))
        {
            pButton->SetCellColumn(2);
            PlaceLabel(pButton, pHit->m_nID == TAB_ID ? TAB_LABEL_PRESSED : ENTRY_LABEL_PRESSED);
        }
    }
    else if (nMessage == WM_LBUTTONUP)
    {
        // The tab here, and the entries at the end of this branch, are reset whatever lies under
        // the pointer, so a press dragged off its button does not leave it looking pressed.
        if (pTab)
            pTab->SetCellColumn(0);
        const int32_t nID = pHit ? pHit->m_nID : -1;
        if (nID == TAB_ID)
        {
            m_bSlidePanel = 1;
            m_bOpening = 0;
            m_nSelection = SELECT_RETURN;
            ResetStateTime();
            PlaceLabel(pTab, TAB_LABEL);
        }
        else if ((nID == SAVE_ID || nID == LOAD_ID || nID == OPTIONS_ID) && IsEntryAllowed(nID))
        {
            m_nSelection = nID == SAVE_ID ? SELECT_SAVE : nID == LOAD_ID ? SELECT_LOAD : SELECT_OPTIONS;
            // With the panel staying put, its position cannot tell when the closing is over;
            // UpdateAnimation goes by the entries having left instead.
            m_bSlidePanel = 0;
            m_bOpening = 0;
            ResetStateTime();
        }
        else if (nID == MAIN_MENU_ID)
            AskMainMenu();
        for (int32_t nEntry = SAVE_ID; nEntry <= MAIN_MENU_ID; ++nEntry)
            if (CDDCmdBtn* pButton = AsFlaggedButton(GetSprite(nEntry)))
            {
                pButton->SetCellColumn(0);
                PlaceLabel(pButton, ENTRY_LABEL);
            }
    }
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}

HRESULT CDDDlgEscMenuBexa::HandleDialogClosing(CDDDialog* pChild)
{
    m_bFinishSoundPlayed = 0;
    if (!pChild)
        return 0;
    // A confirm dialog is settled entirely in this block: a yes to the main-menu question starts
    // the closing, anything else leaves the menu as it stands. Going on to the code below would
    // restart the opening.
    if (pChild->m_nDialogID == DIALOG_TYPE_CONFIRM)
    {
        auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(pChild);
        if (pQuestion && pQuestion->m_bYes && pChild->m_nTextID == GetMainMenuQuestionIndex())
        {
            // m_bSlidePanel keeps its last value. It is 1 from Init, so the panel slides off too;
            // once save, load or options has been chosen it is 0 and the entries leave alone.
            // Either way CarryOutSelection follows.
            m_bOpening = 0;
            m_nSelection = SELECT_MAIN_MENU;
            ResetStateTime();
        }
        return 0;
    }
    if (TakeLoadResult(pChild))
        return 0;
    // The options (or the save or load dialog) closed: the menu comes back, the panel in place.
    if (CDDSprite* pPanel = GetSprite(PANEL_ID))
        pPanel->SetPosition(m_ptPanel.x, m_ptPanel.y - SLIDE_MS, false);
    // With m_bSlideIn at 0 the next update puts the panel straight at its rest. The entries keep
    // their start times, so the first one sets off 700 ms after the child closed.
    m_bOpening = 1;
    m_bSlideIn = 0;
    m_nSelection = SELECT_NONE;
    ResetStateTime();
    return 0;
}

// Moves each entry one step per call, so its speed follows the update rate, unlike the panel's,
// which follows the clock. From an edge at 1024 an entry goes to 949, then 874, and is clamped at
// the rest or the edge; the end tests in UpdateAnimation depend on those clamps.
void CDDDlgEscMenuBexa::MoveEntries(bool bIn, int32_t nElapsed)
{
    const int32_t nRight = GetScreenWidth();
    for (int32_t nID = SAVE_ID; nID <= MAIN_MENU_ID; ++nID)
    {
        CDDSprite* pEntry = GetSprite(nID);
        if (!pEntry)
            continue;
        const CPoint2i at = pEntry->GetPosition();
        // Every entry leaves at the screen's edge: on a display wider than 1024 the save and load
        // entries would otherwise stop in view and the menu never finish closing.
        const int32_t nEdge = nRight;
        int32_t x = at.x;
        if (bIn && nElapsed >= GetEntryStartMs(nID))
            x = std::max(m_nEntriesRestX, at.x - ENTRY_STEP);
        else if (!bIn)
            x = std::min(nEdge, at.x + ENTRY_STEP);
        pEntry->SetPosition(x, at.y, false);
    }
}

// The end tests look at the positions left by the previous update, so one update sets the final
// place and the next one acts on it. While opening, the entries wait until the panel is at rest;
// while closing, both move together.
void CDDDlgEscMenuBexa::UpdateAnimation()
{
    const DWORD dwNow = SYS_GetTime();
    // The unsigned subtraction stays right when the clock wraps: a start of 0xFFFFFF00 and a
    // present time of 0x00000100 give 512.
    const int32_t t1 = static_cast<int32_t>(dwNow - m_dwStateTime);
    const int32_t t2 = static_cast<int32_t>(dwNow - m_dwTabTime);
    const int32_t nRight = GetScreenWidth();
    CDDSprite* pPanel = GetSprite(PANEL_ID);
    CDDSprite* pTab = GetSprite(TAB_ID);
    const int32_t nPanelHeight = pPanel ? pPanel->m_nHeight : 0;
    const int32_t nPanelY = pPanel ? pPanel->GetPosition().y : 0;
    // The panel decides when there is one; a menu without a panel counts as hidden once its
    // entries are off the screen.
    const bool bHidden = !m_bOpening && (pPanel ? nPanelY <= m_ptPanel.y - nPanelHeight : AreEntriesOffScreen());
    const bool bShown = m_bOpening && (!pPanel || nPanelY >= m_ptPanel.y);
    bool bAllIn = true;
    for (int32_t nID = SAVE_ID; nID <= MAIN_MENU_ID; ++nID)
        if (const CDDSprite* pEntry = GetSprite(nID); pEntry && pEntry->GetPosition().x > m_nEntriesRestX)
            bAllIn = false;
    if ((bShown && bAllIn) || bHidden || (!m_bOpening && !m_bSlidePanel && AreEntriesOffScreen()))
    {
        if (pTab && bShown)
            pTab->SetPosition(nRight - pTab->m_nWidth, TAB_Y, false);
        CarryOutSelection();
        return;
    }
    m_bShown = bShown ? 1 : 0;
    // SLIDE_MS is both duration and distance, one pixel per millisecond. With the rest at 0, t1 =
    // 250 gives y = -450 when opening and -250 when closing. At the end of a closing the panel is
    // set its full height above the rest, so bHidden comes true whatever that height is.
    int32_t y = m_ptPanel.y;
    if (m_bOpening && m_bSlideIn)
        y = t1 < SLIDE_MS ? m_ptPanel.y - SLIDE_MS + t1 : m_ptPanel.y;
    else if (!m_bOpening && m_bSlidePanel)
        y = t1 < SLIDE_MS ? m_ptPanel.y - t1 : m_ptPanel.y - nPanelHeight;
    else if (!m_bOpening)
        y = nPanelY;
    if (bShown)
    {
        MoveEntries(true, t1);
        // The tab is held beyond the edge until SLIDE_MS have passed and then takes its place in
        // one jump. The wait matters when the panel does not slide in, as after a child dialog or
        // in a menu without a panel.
        if (pTab)
            pTab->SetPosition(t2 < SLIDE_MS ? nRight + pTab->m_nWidth + 625 : nRight - pTab->m_nWidth, TAB_Y, false);
    }
    else if (!m_bOpening)
    {
        MoveEntries(false, t1);
        if (pTab)
            pTab->SetPosition(pTab->GetPosition().x + ENTRY_STEP, TAB_Y, false);
    }
    if (pPanel)
        pPanel->SetPosition(m_ptPanel.x, y, false);
}

CDDDialog* DLG_BuildEscMenuBexa(bool bSaveAllowed, bool bLoadAllowed, void* pData, int32_t nContext, int32_t nLoadKind)
{
    auto* pMenu = new CDDDlgEscMenuBexa(bSaveAllowed, bLoadAllowed, pData, nContext);
    // Setting this after construction is early enough: Init does not read it, only MakeLoadDialog
    // and TakeLoadResult do.
    pMenu->m_nLoadKind = nLoadKind;
    return pMenu;
}

// --- The Yarv edition's menu ---

CDDDlgEscMenuYarv::CDDDlgEscMenuYarv(bool bSaveAllowed, bool bLoadAllowed, void* pCampaignData, int32_t nContext)
    : CDDDlgEscMenuBexa(bSaveAllowed, bLoadAllowed, pCampaignData, nContext, false)
{
    // Runs the inherited Init with this class's entries, first point and tab label.
    Init();
}

// Save and load have no entry and so no sprite, and the loops over the ids step over them. Options
// stands at y 189 and main menu at 269.
std::vector<CDDDlgEscMenuBexa::SEntry> CDDDlgEscMenuYarv::GetEntries() const
{
    return {{OPTIONS_ID, "LOCALTEXT_Jusk_ESCMENU_OPTIONS_UP", 6, 1, 700},
            {MAIN_MENU_ID, "LOCALTEXT_Jusk_ESCMENU_MAIN_MENU_UP", 7, 2, 1000}};
}

CDDDialog* CDDDlgEscMenuYarv::MakeQuestion(const CPoint2i& position) const
{
    return new CDDDlgConfirm(position, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT),
                             FILE_GetFileName(FILEID_BUTTON_OK_SMALL), FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL),
                             CPoint2i(50, 30), CPoint2i(330, 100), CPoint2i(440, 100), GetMainMenuQuestionIndex(), -1,
                             -1, -1, -1, CONFIRM_FLAGS_YES_NO, true);
}

CDDDialog* CDDDlgEscMenuYarv::MakeOptions() const
{
    return new CDDDlgOptionsYarv(false, m_nContext);
}

CDDDialog* DLG_BuildEscMenuYarv(bool bSaveAllowed, bool bLoadAllowed, void* pData, int32_t nContext, int32_t nLoadKind)
{
    auto* pMenu = new CDDDlgEscMenuYarv(bSaveAllowed, bLoadAllowed, pData, nContext);
    pMenu->m_nLoadKind = nLoadKind;
    return pMenu;
}

// --- The menu of the edition without a flag ---

namespace
{
// The panel's resting corner. The entry offsets below count from the panel, so the entries stand
// at x = 304 + 80 = 384.
const CPoint2i JUSK_REST(304, 0);
constexpr int32_t JUSK_ENTRY_X = 80;
constexpr int32_t JUSK_ENTRY_Y = 169;
constexpr const char* JUSK_QUESTION_TAG = "LOCALTEXT_Jusk_ESCMENU_CONFIRM_RETURN_TO_MAIN_MENU";
// Indexed by entry id minus SAVE_ID, so both arrays must keep the order of the ids: save, load,
// options, main menu.
const char* const JUSK_UP_TAGS[] = {"LOCALTEXT_Jusk_ESCMENU_SAVE_GAME_UP", "LOCALTEXT_Jusk_ESCMENU_LOAD_GAME_UP",
                                    "LOCALTEXT_Jusk_ESCMENU_OPTIONS_UP", "LOCALTEXT_Jusk_ESCMENU_MAIN_MENU_UP"};
const char* const JUSK_DN_TAGS[] = {"LOCALTEXT_Jusk_ESCMENU_SAVE_GAME_DN", "LOCALTEXT_Jusk_ESCMENU_LOAD_GAME_DN",
                                    "LOCALTEXT_Jusk_ESCMENU_OPTIONS_DN", "LOCALTEXT_Jusk_ESCMENU_MAIN_MENU_DN"};
int32_t JuskQuestionIndex()
{
    return g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(JUSK_QUESTION_TAG) : -1;
}
} // namespace

CDDDlgEscMenuJusk::CDDDlgEscMenuJusk(bool bSaveAllowed, bool bLoadAllowed, void* pOwner)
    : CDDDlgEscMenu(bSaveAllowed, bLoadAllowed, pOwner)
{
    CDDDlgEscMenuJusk::Init();
}

bool CDDDlgEscMenuJusk::IsEntryAllowed(int32_t nID) const
{
    return (nID != SAVE_ID || m_bSaveAllowed) && (nID != LOAD_ID || m_bLoadAllowed);
}

HRESULT CDDDlgEscMenuJusk::Init()
{
    LOG_Message(25, "Entering CDDDlgEscMenuJusk::Init\n");
    m_bShown = 1;
    m_ptPanel = JUSK_REST;
    m_ptFirstEntry = CPoint2i(JUSK_ENTRY_X, JUSK_ENTRY_Y);
    CDDSprite* pPanel = NewImageSetSprite(GAME_GetEditionPath("Images\\options\\options_PopUp.bmp"), PANEL_ID, PANEL_ID,
                                          1, 1, m_ptPanel.x, m_ptPanel.y - SLIDE_MS, 0, true);
    // The return button is made as a slave of the panel. The entries below are sprites of their
    // own, which is why UpdateAnimation has to place them along with the panel.
    if (pPanel)
        NewImageSetSlaveSprite(pPanel, GAME_GetEditionPath("images\\cmn\\cmn_btn_Return.bmp"), RETURN_ID, RETURN_ID, 1,
                               2, 310, 619, 1, true);
    CDDImageSet* pSet = NewImageSet(GAME_GetEditionPath("images\\options\\options_btn_MenuItem.bmp"), 2, 1, 2, true);
    const int32_t nPanelY = m_ptPanel.y - SLIDE_MS;
    for (int32_t nID = SAVE_ID; nID <= MAIN_MENU_ID; ++nID)
    {
        // Counted from the panel's starting y, the first entry begins at -700 + 169 = -531 and the
        // others follow 80 apart. UpdateAnimation must use the same offsets, or the entries would
        // jump on the first update.
        CDDCmdBtn* pEntry = NewCmb1(pSet, nID, m_ptPanel.x + JUSK_ENTRY_X,
                                    nPanelY + JUSK_ENTRY_Y + 80 * (nID - SAVE_ID), pPanel ? pPanel->m_nDepth + 1 : 1);
        if (!pEntry)
            continue;
        // The label ids are derived from the entry id: save, id 2, gets 6 and 1, and main menu, id
        // 5, gets 9 and 4, so the two ranges do not overlap.
        CTextBlock* pActive = DLG_CopyTextBlock(DLG_GetTextTemplate(JUSK_UP_TAGS[nID - SAVE_ID]), nID + 4,
                                                CPoint2i(0, 5), pEntry->m_nDepth + 1);
        CTextBlock* pInactive = DLG_CopyTextBlock(DLG_GetTextTemplate(JUSK_DN_TAGS[nID - SAVE_ID]), nID - 1,
                                                  CPoint2i(0, 5), pEntry->m_nDepth + 1);
        DLG_SetButtonLabels(pEntry, pActive, pInactive);
        pEntry->SetActive(false);
        if (!IsEntryAllowed(nID))
            for (CTextBlock* pLabel : {pActive, pInactive})
                if (pLabel)
                    pLabel->m_nFontID = 19;
    }
    m_dwStateTime = m_dwTabTime = SYS_GetTime();
    return 0;
}

// Starts the closing; the choice itself is carried out when the panel has gone, or on the next
// update if there is no panel.
void CDDDlgEscMenuJusk::Choose(int32_t nSelection)
{
    m_nSelection = nSelection;
    m_bOpening = 0;
    ResetStateTime();
}

LRESULT CDDDlgEscMenuJusk::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    bPassOn = false;
    const CPoint2i point = DLG_PointOf(lParam);
    CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    CDDSprite* pReturn = GetSprite(RETURN_ID);
    if (nMessage == WM_MOUSEMOVE)
    {
        // Barred entries are passed over and stay in the inactive state Init gave them.
        for (int32_t nID = SAVE_ID; nID <= MAIN_MENU_ID; ++nID)
            if (CDDCmdBtn* pEntry = AsFlaggedButton(GetSprite(nID)); pEntry && IsEntryAllowed(nID))
                pEntry->SetActive(pEntry == pHit);
    }
    else if (nMessage == WM_LBUTTONDOWN)
    {
        // The entries act on the press.
        const int32_t nID = pHit ? pHit->m_nID : -1;
        if (nID == SAVE_ID && IsEntryAllowed(nID))
            Choose(SELECT_SAVE);
        else if (nID == LOAD_ID && IsEntryAllowed(nID))
            Choose(SELECT_LOAD);
        else if (nID == OPTIONS_ID)
            Choose(SELECT_OPTIONS);
        else if (nID == MAIN_MENU_ID)
        {
            // The question opens while the panel stays; the closing starts only when a yes reaches
            // HandleDialogClosing.
            CDDDialog* pQuestion =
                new CDDDlgConfirm(CPoint2i(213, 171), FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT),
                                  FILE_GetFileName(FILEID_BUTTON_OK_SMALL),
                                  FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), CPoint2i(50, 50), CPoint2i(430, 273),
                                  CPoint2i(505, 273), JuskQuestionIndex(), -1, -1, -1, -1, CONFIRM_FLAGS_YES_NO, false);
            pQuestion->m_nTextID = JuskQuestionIndex();
            delete m_pSubDialog;
            SetSubDialog(pQuestion);
        }
        if (pReturn && pReturn == pHit)
            pReturn->SetCellColumn(1);
    }
    else if (nMessage == WM_LBUTTONUP && pReturn)
    {
        // Column 1 tells that the press was made on this button, so a press begun elsewhere and
        // released here chooses nothing.
        if (pReturn->m_nColumn == 1 && pReturn == pHit)
            Choose(SELECT_RETURN);
        pReturn->SetCellColumn(0);
    }
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}

HRESULT CDDDlgEscMenuJusk::HandleDialogClosing(CDDDialog* pChild)
{
    m_bFinishSoundPlayed = 0;
    if (!pChild)
        return 0;
    if (pChild->m_nDialogID == DIALOG_TYPE_CONFIRM)
    {
        auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(pChild);
        if (pQuestion && pQuestion->m_bYes && pChild->m_nTextID == JuskQuestionIndex())
            Choose(SELECT_MAIN_MENU);
        return 0;
    }
    if (TakeLoadResult(pChild))
        return 0;
    // A child dialog closed: the panel slides in again.
    if (CDDSprite* pPanel = GetSprite(PANEL_ID))
        pPanel->SetPosition(m_ptPanel.x, m_ptPanel.y - SLIDE_MS, false);
    // The restarted clock makes the slide begin at the height the panel was just given, SLIDE_MS
    // pixels above its rest.
    m_bOpening = 1;
    m_nSelection = SELECT_NONE;
    ResetStateTime();
    return 0;
}

CDDDialog* CDDDlgEscMenuJusk::MakeOptions() const
{
    return new CDDDlgOptionsJusk();
}

void CDDDlgEscMenuJusk::UpdateAnimation()
{
    CDDSprite* pPanel = GetSprite(PANEL_ID);
    if (!pPanel)
    {
        // Without its panel the menu has nothing to move: it acts at once.
        CarryOutSelection();
        return;
    }
    const int32_t t1 = static_cast<int32_t>(SYS_GetTime() - m_dwStateTime);
    const int32_t nY = pPanel->GetPosition().y;
    const int32_t nRestY = m_ptPanel.y;
    // The finished positions are an open panel at its rest and a closing one its full height above
    // it. At rest the selection is SELECT_NONE, so the call changes nothing.
    if ((m_bOpening && nY >= nRestY) || (!m_bOpening && nY <= nRestY - pPanel->m_nHeight))
    {
        CarryOutSelection();
        return;
    }
    int32_t y = nRestY;
    if (m_bOpening)
        y = t1 < SLIDE_MS ? nRestY - SLIDE_MS + t1 : nRestY;
    else
        y = t1 < SLIDE_MS ? nRestY - t1 : nRestY - pPanel->m_nHeight;
    pPanel->SetPosition(m_ptPanel.x, y, false);
    // The entries take the panel's new y in the same update and so keep their place on it: with
    // the panel at -450 the first one stands at -281.
    for (int32_t nID = SAVE_ID; nID <= MAIN_MENU_ID; ++nID)
        if (CDDSprite* pEntry = GetSprite(nID))
            pEntry->SetPosition(m_ptPanel.x + JUSK_ENTRY_X, y + JUSK_ENTRY_Y + 80 * (nID - SAVE_ID), false);
}

CDDDialog* DLG_BuildEscMenuJusk(bool bSaveAllowed, bool bLoadAllowed, void* pData, int32_t /*nContext*/,
                                int32_t nLoadKind)
{
    // Here pData becomes m_pOwner, while the other two builders keep it as m_pCampaignData. The
    // context is not used, but the parameter keeps the three signatures alike.
    auto* pMenu = new CDDDlgEscMenuJusk(bSaveAllowed, bLoadAllowed, pData);
    pMenu->m_nLoadKind = nLoadKind;
    return pMenu;
}
