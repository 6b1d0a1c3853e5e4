/*
 * Shows a set of numbered pictures as a dialog that the player pages through and clicks away. The
 * constructor counts the pictures of a prefix, loads them as sprites whose ids are the page
 * indexes 0, 1, 2 and so on, and adds the two buttons when there is more than one. After that,
 * UpdateRollover moves the first page by the clock, while SpecificHandleMessage turns pages or
 * asks for the close. The two paths meet in m_bReadyToClose, which holds back the closing click
 * until the slide has ended, and in m_ptTarget, the point where the pages come to rest.
 */
#include "dialogs/DlgHelp.h"

#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "platform/FolderSearch.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/SoundX.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Renderer.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
// Indexed by the help type, so the order is fixed by the HELP_ constants: 0 is the world map, 3
// the preparation, 4 the battle and 5 the time after it. A new set goes at the end.
constexpr const char* PAGE_PREFIXES[] = {"wrld_mode_pg",
                                         "palace_mode_pg",
                                         "city_mode_pg",
                                         "tctc_mode_pg",
                                         "bttl_mode_pg",
                                         "afbt_mode_pg",
                                         "palace_mode_transfer_pg",
                                         "palace_mode_diplomacy_pg",
                                         "palace_mode_governor_pg",
                                         "palace_mode_specialitem_pg",
                                         "palace_mode_marriage_pg",
                                         "palace_mode_techtree_pg",
                                         "palace_mode_foreign_info_pg"};
constexpr int32_t PAGE_DEPTH = 10;
constexpr int32_t TOP_DEPTH = 32667;
const CPoint2i HINT_POINT(750, 3);
const CPoint2i LABEL_POINT(0, 5);
// Both offsets count from a page's top left corner: "previous" from the resting point, "next" from
// wherever the first page is at the moment.
const CPoint2i PREV_OFFSET(-11, 728);
const CPoint2i NEXT_OFFSET(800, 728);
// The first page has slid into place.
const char* const HELP_ARRIVAL_SOUND = "sound\\cmn\\effects\\cmnl_sfx_AnimatedPopUpFinishMoving.wav";
constexpr int32_t HELP_ARRIVAL_SOUND_ID = 19;

// The rest is either the search pattern "*.jpg" or one page's file name such as "1.jpg", so
// counting and loading look in the same place.
std::string HelpPath(const char* pPrefix, const char* pRest)
{
    return std::string(GAME_GetEditionDir()) + "images\\help\\" + pPrefix + pRest;
}

// Null for a missing sprite as well as for one that is not a button, so callers need a single
// test.
CDDCmdBtn* AsButton(CDDSprite* pSprite)
{
    return dynamic_cast<CDDCmdBtn*>(pSprite);
}
} // namespace

// The order of the steps matters. LoadPages loops up to the count, AddButtons reads the first
// page's position, and CentreBattlePages shifts pages and buttons that must already be there.
CDlgHelp::CDlgHelp(int32_t nHelpType, bool bSlideIn)
    : CDDDialog(CPoint2i(0, 0), DIALOG_TYPE_HELP, false), m_nHelpType(nHelpType), m_bSlideIn(bSlideIn)
{
    const char* pPrefix = GetPagePrefix(nHelpType);
    m_nPageCount = CountPages(pPrefix);
    LoadPages(pPrefix);
    m_nCurrentPage = 0;
    if (m_nPageCount > 1)
        AddButtons();
    // Taken after the pictures are loaded, so that a slow load does not use up part of the slide.
    m_dwStartTime = SYS_GetTime();
    if (nHelpType == HELP_BATTLE)
        CentreBattlePages();
    // Without pages, or with a page that stands at once, there is nothing to wait for: the first
    // click closes it.
    if (!GetSprite(0) || !bSlideIn)
        m_bReadyToClose = true;
}

const char* CDlgHelp::GetPagePrefix(int32_t nHelpType)
{
    if (nHelpType < 0 || nHelpType >= static_cast<int32_t>(std::size(PAGE_PREFIXES)))
        return "";
    return PAGE_PREFIXES[nHelpType];
}

// Counts matching files without looking at their numbers, while LoadPages asks for 1 up to that
// count. The files of a set therefore have to be numbered from 1 without gaps.
int32_t CDlgHelp::CountPages(const char* pPrefix) const
{
    WIN32_FIND_DATAA data;
    const std::string pattern = FILE_GetPath(HelpPath(pPrefix, "*.jpg").c_str());
    HFINDFILE hFind = PLAT_FindFirstFile(pattern.c_str(), &data);
    if (hFind == INVALID_FIND_HANDLE)
        return 0;
    int32_t nCount = 0;
    // The first match came with the handle, hence the count before the first step on. The limit
    // ends the loop even if the search never does.
    do
        ++nCount;
    while (PLAT_FindNextFile(hFind, &data) && nCount < 100000);
    PLAT_FindClose(hFind);
    return nCount;
}

void CDlgHelp::LoadPages(const char* pPrefix)
{
    // The page index serves as both the image set's and the sprite's id. Stopping at MAX_PAGES
    // keeps these ids at 0 to 99, clear of the buttons' ids 101 and 102.
    for (int32_t i = 0; i < m_nPageCount && i < MAX_PAGES; ++i)
    {
        char szNumber[16];
        // File numbers start at 1 and page indexes at 0: page 0 is "1.jpg".
        std::snprintf(szNumber, sizeof(szNumber), "%d.jpg", i + 1);
        CDDSprite* pPage = NewImageSetSprite(FILE_GetPath(HelpPath(pPrefix, szNumber).c_str()).c_str(), i, i, 1, 1,
                                             m_ptTarget.x, m_ptTarget.y, PAGE_DEPTH, false);
        // A picture that does not load leaves its id empty, which is why later code tests what
        // GetSprite returns.
        if (!pPage)
            continue;
        if (i > 0)
        {
            // Later pages wait hidden at their final place, so turning to one is only a change of
            // visibility.
            pPage->SetVisible(false);
            continue;
        }
        pPage->SetPosition(m_bSlideIn ? m_ptTarget.x - SLIDE_DISTANCE : m_ptTarget.x, m_ptTarget.y, false);
        // The hint rides on the first page: it moves and hides with it.
        pPage->SetLabel(
            DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_JUSK_HELP_HOTKEY"), HINT_TEXT_ID, HINT_POINT, TOP_DEPTH));
    }
}

void CDlgHelp::AddButtons()
{
    CDDImageSet* pSet = NewImageSet(
        FILE_GetPath((std::string(GAME_GetEditionDir()) + "images\\menu\\menu_btn_ToCLoad.bmp").c_str()).c_str(),
        BUTTON_SET_ID, 1, 2, true);
    const CDDSprite* pFirst = GetSprite(0);
    // "Next" is placed from the first page's present position and travels in with it: with the
    // page at -1000 it starts at x -200 and ends at 800. "Previous" gets its final place at once,
    // since it starts hidden.
    const CPoint2i ptFirst = pFirst ? pFirst->GetPosition() : m_ptTarget;
    CDDCmdBtn* pPrev =
        NewCmb1(pSet, PREV_BUTTON_ID, m_ptTarget.x + PREV_OFFSET.x, m_ptTarget.y + PREV_OFFSET.y, TOP_DEPTH);
    CDDCmdBtn* pNext = NewCmb1(pSet, NEXT_BUTTON_ID, ptFirst.x + NEXT_OFFSET.x, ptFirst.y + NEXT_OFFSET.y, TOP_DEPTH);
    if (pPrev)
    {
        DLG_SetButtonLabels(
            pPrev, DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_JUSK_HELP_PREV_PG_DN"), 3, LABEL_POINT, TOP_DEPTH),
            DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_JUSK_HELP_PREV_PG_UP"), 2, LABEL_POINT, TOP_DEPTH));
        pPrev->SetActive(false);
        pPrev->SetVisible(false);
    }
    if (pNext)
    {
        DLG_SetButtonLabels(
            pNext, DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_JUSK_HELP_NEXT_PG_DN"), 1, LABEL_POINT, TOP_DEPTH),
            DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_JUSK_HELP_NEXT_PG_UP"), 0, LABEL_POINT, TOP_DEPTH));
        pNext->SetActive(false);
    }
}

void CDlgHelp::CentreBattlePages()
{
    CDDSprite* pFirst = GetSprite(0);
    if (!pFirst || !g_pRenderer)
        return;
    // Kept because the first page and the buttons are shifted by the difference between the new
    // and the old target.
    const CPoint2i old = m_ptTarget;
    // The width is that of the first page, the height a fixed 768. On a 1280 x 1024 screen a page
    // 1024 wide gets the target (128, 128), and a first page waiting at -1000 moves to -872, still
    // 1000 short of it.
    m_ptTarget = CPoint2i((g_pRenderer->GetWidth() - pFirst->m_nWidth) / 2, (g_pRenderer->GetHeight() - 768) / 2);
    // Every page stands at the target; the first keeps its slide-in distance.
    for (int32_t i = 0; i < m_nPageCount && i < MAX_PAGES; ++i)
        if (CDDSprite* pPage = GetSprite(i))
            pPage->SetPosition(i == 0 ? pPage->GetPosition().x + m_ptTarget.x - old.x : m_ptTarget.x, m_ptTarget.y,
                               false);
    for (int32_t nID : {PREV_BUTTON_ID, NEXT_BUTTON_ID})
        if (CDDSprite* pButton = GetSprite(nID))
            pButton->SetPosition(pButton->GetPosition().x + m_ptTarget.x - old.x,
                                 pButton->GetPosition().y + m_ptTarget.y - old.y, false);
}

HRESULT CDlgHelp::UpdateRollover()
{
    SlideIn();
    return CDDDialog::UpdateRollover();
}

// The position follows from the time elapsed and not from the number of calls, so an uneven frame
// rate does not change the speed: after 400 ms the page stands 600 pixels left of its target.
void CDlgHelp::SlideIn()
{
    CDDSprite* pFirst = GetSprite(0);
    if (!pFirst)
        return;
    // Every call after the slide ends here, as does every call for a page that was placed at its
    // target from the start.
    if (pFirst->GetPosition().x >= m_ptTarget.x)
    {
        m_bReadyToClose = true;
        return;
    }
    const DWORD dwElapsed = SYS_GetTime() - m_dwStartTime;
    // The elapsed time is compared while still unsigned and converted only below 1000, so a very
    // long pause cannot turn into a negative offset.
    const int32_t x = dwElapsed < static_cast<DWORD>(SLIDE_DISTANCE)
                          ? m_ptTarget.x + static_cast<int32_t>(dwElapsed) - SLIDE_DISTANCE
                          : m_ptTarget.x;
    // At rest the page sounds its arrival once and takes the next click: the player sees it stand
    // and clicks it away.
    if (x == m_ptTarget.x)
    {
        if (!m_bFinishSoundPlayed)
            PlayArrivalSound();
        m_bReadyToClose = true;
    }
    // This goes on when the player has already turned to another page: the hidden first page still
    // carries the "next" button along and decides when a click may close the dialog.
    pFirst->SetPosition(x, pFirst->GetPosition().y, false);
    if (CDDSprite* pNext = GetSprite(NEXT_BUTTON_ID))
        pNext->SetPosition(x + NEXT_OFFSET.x, pNext->GetPosition().y, false);
}

void CDlgHelp::PlayArrivalSound()
{
    // Set before the attempt, so a missing sound manager or a sound that does not load is not
    // tried again.
    m_bFinishSoundPlayed = true;
    if (g_pSoundManager && g_pSoundManager->NewSound(GAME_GetEditionPath(HELP_ARRIVAL_SOUND), HELP_ARRIVAL_SOUND_ID))
        g_pSoundManager->Play(HELP_ARRIVAL_SOUND_ID, 0, 10000, 10000, CPoint2i());
}

void CDlgHelp::TurnPage(int32_t nDelta)
{
    // The inner maximum keeps the upper bound at 0 when there are no pages, because std::clamp
    // needs ordered bounds. With three pages, one step on from index 2 gives 3, is clamped back to
    // 2 and changes nothing.
    const int32_t nNew = std::clamp(m_nCurrentPage + nDelta, 0, std::max(0, std::min(m_nPageCount, MAX_PAGES) - 1));
    if (nNew == m_nCurrentPage)
        return;
    if (CDDSprite* pOld = GetSprite(m_nCurrentPage))
        pOld->SetVisible(false);
    m_nCurrentPage = nNew;
    if (CDDSprite* pNew = GetSprite(m_nCurrentPage))
        pNew->SetVisible(true);
    // The buttons show where there is a page to go to.
    if (CDDSprite* pPrev = GetSprite(PREV_BUTTON_ID))
        pPrev->SetVisible(m_nCurrentPage > 0);
    // With three pages, index 1 shows both buttons and index 2 only "previous".
    if (CDDSprite* pNext = GetSprite(NEXT_BUTTON_ID))
        pNext->SetVisible(m_nCurrentPage + 1 < m_nPageCount);
    if (CTextBlock* pCounter = GetTextBlock(PAGE_COUNTER_ID))
    {
        const std::string text = std::to_string(m_nCurrentPage + 1) + " / " + std::to_string(m_nPageCount);
        // The text holds only digits, blanks and a slash, all ASCII, so widening it character by
        // character gives valid UTF-16.
        pCounter->SetText(std::u16string(text.begin(), text.end()));
    }
}

LRESULT CDlgHelp::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    LOG_Message(25, "CDlgHelp::HandleMessage\n");
    const CPoint2i point = DLG_PointOf(lParam);
    // A hidden button is passed over, so its state does not change under the mouse.
    if (nMessage == WM_MOUSEMOVE)
        for (int32_t nID : {NEXT_BUTTON_ID, PREV_BUTTON_ID})
            if (CDDCmdBtn* pButton = AsButton(GetSprite(nID)); pButton && pButton->IsVisible())
                pButton->SetActive(pButton->ContainsPoint(point, false, false, false));
    if (nMessage == WM_LBUTTONDOWN)
    {
        const CDDSprite* pHit = GetSpriteAtPoint(point, true, false, false);
        // A hidden sprite counts as no hit. The id -1 matches neither button, so such a click
        // falls through to the closing branch.
        const int32_t nHit = pHit && pHit->IsVisible() ? pHit->m_nID : -1;
        if (nHit == NEXT_BUTTON_ID && AsButton(GetSprite(NEXT_BUTTON_ID)))
            TurnPage(1);
        else if (nHit == PREV_BUTTON_ID && AsButton(GetSprite(PREV_BUTTON_ID)))
            TurnPage(-1);
        else if (m_bReadyToClose)
            m_bCloseRequested = true;
    }
    // The base class gets every message, including a click that has just turned a page or asked
    // for the close.
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
