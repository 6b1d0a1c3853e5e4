// The palace's court ranking and nations tab in a real window over the data tree's pictures,
// played with keys, clicks and drags: the Tab key from the marriages to the ranking, a person's
// portrait carried onto a rank's row and the grant confirmed, the nations tab opened and another
// nation's flag chosen; then the palace closed and the turn ended, and the rank is still the
// person's after the round. The pictures are saved in <build>/tests/screens/ for a person to look at.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DlgHelp.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

namespace
{
constexpr int32_t RANKING_WINDOW_CAMPAIGN = 2;
constexpr int32_t RANKING_WINDOW_NATION = 5;
constexpr int32_t RANKING_WINDOW_RANK = 38;
constexpr int32_t RANKING_ROUND_FRAME_LIMIT = 4000;
const CRect2i RANKING_MAP_AREA(172, 21, 852, 330);
const CRect2i RANKING_PANEL_AREA(24, 385, 1000, 700);

using PalaceRankingWindowTest = TGameWindowTest<FrontendTest>;

TEST_F(PalaceRankingWindowTest, ARankGrantedOnTheRankingStaysAfterTheTurnAndTheNationsTabShowsAnotherNation)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(RANKING_WINDOW_CAMPAIGN, RANKING_WINDOW_NATION, false);
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    CNation* pNation = pData->FindNation(RANKING_WINDOW_NATION);
    ASSERT_NE(pNation, nullptr);
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    Play(2);
    const CDDSprite* pButton = pMap->GetScrollScene()->GetSprite(CDDModeWrld::PALACE_BUTTON);
    ASSERT_NE(pButton, nullptr);
    Send(WM_MOUSEMOVE, 0, At(pButton->m_nX + pButton->m_nWidth / 2, pButton->m_nY + pButton->m_nHeight / 2));
    Play(1);
    ClickSprite(pButton);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    Play(2);
    auto openTab = [&](int32_t nTab)
    {
        const CDDSprite* pTab = pPalace->GetSprite(nTab);
        ASSERT_NE(pTab, nullptr);
        // The help pages standing in front (the palace's first opening shows two) are read and
        // clicked away once they stand.
        for (int32_t i = 0; i < 4 && dynamic_cast<CDlgHelp*>(pPalace->m_pSubDialog); ++i)
        {
            g_dwFrontendNow += CDlgHelp::SLIDE_DISTANCE;
            Play(2);
            Click(500, 400);
            Play(3);
        }
        Send(WM_MOUSEMOVE, 0, At(pTab->m_nX + pTab->m_nWidth / 2, pTab->m_nY + pTab->m_nHeight / 2));
        Play(1);
        ClickSprite(pTab);
        Play(2);
        ASSERT_EQ(pPalace->GetCurrentTab(), nTab) << "the first click reaches the tab";
        // A page's help the first time it is seen is read and put away.
        for (int32_t i = 0; i < 4 && dynamic_cast<CDlgHelp*>(pPalace->m_pSubDialog); ++i)
        {
            pPalace->m_pSubDialog->m_bCloseRequested = true;
            Play(2);
        }
    };
    auto drag = [&](const CDDSprite* pFrom, const CDDSprite* pTo)
    {
        ASSERT_TRUE(pFrom && pTo);
        const int32_t x = pFrom->m_nX + 30, y = pFrom->m_nY + pFrom->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(x, y));
        Play(1);
        Send(WM_LBUTTONDOWN, 0, At(x, y));
        Play(1);
        if (pFrom->m_nColumn != 2)
        {
            Send(WM_LBUTTONUP, 0, At(x, y));
            Play(1);
            Send(WM_LBUTTONDOWN, 0, At(x, y));
            Play(1);
        }
        const int32_t tx = pTo->m_nX + pTo->m_nWidth / 2, ty = pTo->m_nY + pTo->m_nHeight / 2;
        for (int32_t i = 1; i <= 4; ++i)
        {
            Send(WM_MOUSEMOVE, 0, At(x + (tx - x) * i / 4, y + (ty - y) * i / 4));
            Play(1);
        }
        ASSERT_NE(pPalace->m_pDraggedSprite, nullptr);
        Send(WM_LBUTTONUP, 0, At(tx, ty));
        Play(2);
    };
    auto closePicture = [&]()
    {
        for (int32_t i = 0; i < 8 && (pPalace->m_pSubDialog || !pPalace->m_lstPendingDialogs.empty()); ++i)
        {
            if (pPalace->m_pSubDialog)
                pPalace->m_pSubDialog->m_bCloseRequested = true;
            Play(2);
        }
    };

    // The marriages, then the Tab key: the court ranking lies over the map.
    openTab(PALACE_TAB_MARRIAGE);
    const STestFrame marriages = Play(3);
    Key(VK_TAB);
    Play(2);
    ASSERT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_RANKING)
        << "child " << (pPalace->m_pSubDialog ? pPalace->m_pSubDialog->m_nDialogID : -1) << " dialog "
        << (pMap->GetDialog() == pPalace);
    const STestFrame ranking = Play(3);
    TEST_SaveFrame(ranking, "screens", "PalaceRanking.png");
    EXPECT_GT(ranking.Difference(marriages, RANKING_MAP_AREA), 5.0);

    // A person of the list without a rank, carried onto a rank of the nation's own; Yes.
    CPerson* pCourtier = nullptr;
    for (int32_t i = 0; i < CDDDlgPalace::LIST_PAGE_ROWS && i < pPalace->m_PersonList.GetCount() && !pCourtier; ++i)
        if (CPerson* p = pPalace->m_PersonList.GetAt(i + 1);
            p->IsActiveAdult() && !p->IsRuler() && p->m_nTitleRank == CGovernment::NO_POST)
            pCourtier = p;
    ASSERT_NE(pCourtier, nullptr);
    drag(pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pCourtier->GetID()),
         pPalace->GetSprite(PALACE_TAB_RANKING_ROW_BASE + RANKING_WINDOW_RANK));
    ASSERT_NE(pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::GetRankConfirmationID(RANKING_WINDOW_RANK));
    TEST_SaveFrame(Play(2), "screens", "PalaceRankingQuestion.png");
    Send(WM_CHAR, 'y', 0);
    Play(3);
    ASSERT_EQ(pCourtier->m_nTitleRank, RANKING_WINDOW_RANK);
    TEST_SaveFrame(Play(2), "screens", "PalaceRankingGranted.png");
    closePicture();
    TEST_SaveFrame(Play(2), "screens", "PalaceRankingAfterGrant.png");

    // The nations tab: the player's nation first, then another nation's flag.
    openTab(PALACE_TAB_NATIONS);
    const STestFrame home = Play(3);
    TEST_SaveFrame(home, "screens", "PalaceNationsHome.png");
    EXPECT_EQ(pPalace->m_nSelectedNationID, RANKING_WINDOW_NATION);
    const CDDSprite* pOther = nullptr;
    for (int32_t nID : pPalace->m_lstNationFlags)
        if (const CDDSprite* pFlag = pPalace->GetSprite(nID);
            !pOther && pFlag && pFlag->IsVisible() && nID != CDDDlgPalace::NATION_FLAG_BASE + RANKING_WINDOW_NATION &&
            pData->GetCastleList().FindCapitalOf(nID - CDDDlgPalace::NATION_FLAG_BASE))
            pOther = pFlag;
    ASSERT_NE(pOther, nullptr);
    Send(WM_MOUSEMOVE, 0, At(pOther->m_nX + pOther->m_nWidth / 2, pOther->m_nY + pOther->m_nHeight / 2));
    Play(1);
    ClickSprite(pOther);
    Play(2);
    EXPECT_EQ(pPalace->m_nSelectedNationID, pOther->m_nID - CDDDlgPalace::NATION_FLAG_BASE);
    const STestFrame other = Play(3);
    TEST_SaveFrame(other, "screens", "PalaceNationsOther.png");
    EXPECT_GT(other.Difference(home, RANKING_PANEL_AREA), 2.0);

    // The overview's city view: the player's capital again, its name and its ruler beside the map.
    openTab(PALACE_TAB_MAIN);
    EXPECT_EQ(pPalace->m_nSelectedCastleID, pNation->m_nCapitalID);
    const CDDSprite* pCityView = pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_CITY_BUTTON);
    ASSERT_NE(pCityView, nullptr);
    Send(WM_MOUSEMOVE, 0, At(pCityView->m_nX + pCityView->m_nWidth / 2, pCityView->m_nY + pCityView->m_nHeight / 2));
    Play(1);
    ClickSprite(pCityView);
    Play(2);
    ASSERT_EQ(pPalace->m_nMapViewMode, 1);
    const CDDSprite* pSlot = pPalace->GetSprite(559071 + pPalace->m_nSelectedCastleID);
    ASSERT_NE(pSlot, nullptr);
    EXPECT_TRUE(pSlot->IsVisible());
    TEST_SaveFrame(Play(3), "screens", "PalaceMapCityDetails.png");

    // The palace closed, the turn ended; the notices of the month put away as a player does.
    Key(VK_ESCAPE);
    Play(3);
    ASSERT_EQ(pMap->GetDialog(), nullptr);
    Send(WM_KEYDOWN, VK_RETURN, 0);
    Send(WM_KEYUP, VK_RETURN, 0);
    for (int32_t n = 0; pMap->m_bEndTurnRequested && n < RANKING_ROUND_FRAME_LIMIT; ++n)
    {
        if (CDDDialog* pOpen = pMap->GetDialog())
            pOpen->m_bCloseRequested = true;
        Play(1);
    }
    ASSERT_FALSE(pMap->m_bEndTurnRequested) << "the round never ended";
    TEST_SaveFrame(Play(2), "screens", "PalaceRankingAfterTheTurn.png");
    // The rank is the campaign's: the person holds it and the nation's table names him.
    if (pCourtier->IsAliveAdult() && pCourtier->m_nNationID == RANKING_WINDOW_NATION)
    {
        EXPECT_EQ(pCourtier->m_nTitleRank, RANKING_WINDOW_RANK);
        EXPECT_EQ(pNation->m_Government.GetPostHolder(RANKING_WINDOW_RANK), pCourtier->GetID());
    }
}
} // namespace
