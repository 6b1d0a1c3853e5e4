// The cities tab's governor candidates in a real window, in the palace of the Yarv, Dolv and
// flagless editions, over our tree with those editions' files: the palace opened with the
// P key over the start campaign's map, the cities tab clicked, a castle of the table picked, the
// candidates sorted by their city heading, one clicked (his figures beside the list), OK and Yes
// (the question tells the price); the palace closed and the turn ended, and he still governs the
// castle after the round. The pictures are saved in <build>/tests/screens/ (named by edition) for a
// person to look at.
#include "palace/PalaceFixture.h"
#include "palace/PalaceOtherEditionsWindowTest.h"

#include "BuildContext.h"
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "platform/VirtualKeys.h"
#include "support/GameWindowTest.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace
{
constexpr int32_t CANDIDATES_WINDOW_CAMPAIGN = 2;
constexpr int32_t CANDIDATES_WINDOW_NATION = 5;
constexpr int32_t CANDIDATES_WINDOW_GOLD = 20000;
constexpr int32_t CANDIDATES_WINDOW_ROUND_FRAMES = 4000;
constexpr DWORD CANDIDATES_WINDOW_YARV = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;
constexpr DWORD CANDIDATES_WINDOW_DOLV = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_DOLV;
// Where the chosen one's figures show: beside the list, or in the Dolv palace's bar under the map.
const CRect2i CANDIDATES_WINDOW_DETAILS_AREA(440, 384, 610, 704);
const CRect2i CANDIDATES_WINDOW_DOLV_DETAILS_AREA(172, 342, 852, 382);

struct PalaceGovernorCandidatesWindowTest : PalaceOtherEditionsWindowTest
{
    void AppointThroughTheCandidates(DWORD dwEdition, const std::string& edition, const CRect2i& detailsArea,
                                     bool bPriced);
};

void PalaceGovernorCandidatesWindowTest::AppointThroughTheCandidates(DWORD dwEdition, const std::string& edition,
                                                                     const CRect2i& detailsArea, bool bPriced)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(CANDIDATES_WINDOW_CAMPAIGN, CANDIDATES_WINDOW_NATION, true);
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    CNation* pNation = pData->FindNation(CANDIDATES_WINDOW_NATION);
    ASSERT_NE(pNation, nullptr);
    pData->SetCastleGold(pNation->m_nCapitalID, CANDIDATES_WINDOW_GOLD);
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    Play(2);
    UseEdition(dwEdition);
    Send(WM_CHAR, 'p', 0);
    Play(2);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    auto closeChildren = [&]()
    {
        for (int32_t i = 0; i < 8 && (pPalace->m_pSubDialog || !pPalace->m_lstPendingDialogs.empty()); ++i)
        {
            if (pPalace->m_pSubDialog)
                pPalace->m_pSubDialog->m_bCloseRequested = true;
            Play(2);
        }
    };
    // A click as the player makes it, made again while the first after the palace opened is not
    // taken (a quirk of its opening over the map), at most three times.
    auto clickUntil = [&](const CDDSprite* pSprite, const std::function<bool()>& done)
    {
        ASSERT_NE(pSprite, nullptr);
        ASSERT_TRUE(pSprite->IsVisible());
        for (int32_t nTry = 0; nTry < 3 && !done(); ++nTry)
        {
            Send(WM_MOUSEMOVE, 0, At(pSprite->m_nX + pSprite->m_nWidth / 2, pSprite->m_nY + pSprite->m_nHeight / 2));
            Play(1);
            ClickSprite(pSprite);
            Play(2);
        }
        ASSERT_TRUE(done());
    };
    auto answer = [&](char c)
    {
        Send(WM_CHAR, c, 0);
        Play(3);
    };

    clickUntil(pPalace->GetSprite(PALACE_TAB_CITIES), [&]() { return pPalace->GetCurrentTab() == PALACE_TAB_CITIES; });
    closeChildren();
    const STestFrame tab = Play(3);
    TEST_SaveFrame(tab, "screens", "PalaceGovernorCandidates_" + edition + ".png");

    // A castle of the table that is not the capital, and a candidate at home elsewhere.
    CCastle* pTown = nullptr;
    for (CCastle* pCastle : pData->GetCastleList())
        if (const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + pCastle->m_nCastleID);
            !pTown && pRow && pRow->IsVisible() && !pCastle->IsCapital())
            pTown = pCastle;
    ASSERT_NE(pTown, nullptr);
    if (CPerson* pOld = pTown->GetGovernor())
    {
        pOld->m_nLoyalty = 100;
        pOld->m_nHonour = 99;
    }
    clickUntil(pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + pTown->m_nCastleID),
               [&]() { return pPalace->m_lstPickedCastleIDs == std::vector<int32_t>{pTown->m_nCastleID}; });

    // The city heading sorts them: the ruler and the governors by their cities' names.
    const CDDSprite* pCityHeading = pPalace->GetSprite(CDDDlgPalace::CANDIDATE_NAME_HEADING + 1);
    clickUntil(pCityHeading, [&]() { return pPalace->m_nCandidateSortOrder == 1; });
    TEST_SaveFrame(Play(3), "screens", "PalaceGovernorCandidatesSorted_" + edition + ".png");

    CPerson* pCandidate = nullptr;
    for (CPerson* pPerson : pPalace->m_lstGovernorCandidates)
        if (const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::CANDIDATE_ROW_BASE + pPerson->GetID());
            !pCandidate && pRow && pRow->IsVisible() && !pRow->IsTranslucent() && !pPerson->IsRuler() &&
            pPerson->IsActiveAdult() && pPerson->m_nBaseCityID != pTown->m_nCastleID)
            pCandidate = pPerson;
    ASSERT_NE(pCandidate, nullptr);
    pCandidate->m_nLoyalty = 100;
    pCandidate->m_nHonour = 99;
    const STestFrame before = Play(1);
    clickUntil(pPalace->GetSprite(CDDDlgPalace::CANDIDATE_ROW_BASE + pCandidate->GetID()),
               [&]() { return pPalace->m_nChosenCandidateID == pCandidate->GetID(); });
    const STestFrame chosen = Play(3);
    TEST_SaveFrame(chosen, "screens", "PalaceGovernorCandidateChosen_" + edition + ".png");
    EXPECT_GT(chosen.Difference(before, detailsArea), 1.0);

    // The Dolv court appoints without a price (-1), the others pay it.
    const int32_t nCost = pPalace->GetGovernorTransferCost(pCandidate, pCandidate->GetCastle(), pTown);
    ASSERT_EQ(nCost >= 0, bPriced);
    clickUntil(pPalace->GetSprite(CDDDlgPalace::PALACE_BTN_CITY_OK),
               [&]() { return pPalace->m_pSubDialog != nullptr; });
    EXPECT_EQ(pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::DLG_ID_ASSIGN_GOVERNOR);
    TEST_SaveFrame(Play(2), "screens", "PalaceGovernorCandidateQuestion_" + edition + ".png");
    answer('y');
    if (pPalace->m_pSubDialog && pPalace->m_pSubDialog->m_nTextID == CDDDlgPalace::DLG_ID_GOVERNOR_WARNING)
        answer('y');
    ASSERT_EQ(pTown->GetGovernor(), pCandidate);
    int32_t nGold = 0;
    pData->GetCastleGold(pNation->m_nCapitalID, nGold);
    EXPECT_EQ(nGold, CANDIDATES_WINDOW_GOLD - std::max(nCost, 0));
    TEST_SaveFrame(Play(2), "screens", "PalaceGovernorCandidateAppointed_" + edition + ".png");
    closeChildren();
    TEST_SaveFrame(Play(3), "screens", "PalaceGovernorCandidatesAfter_" + edition + ".png");

    // The palace closed, the turn ended; the month's notices put away as a player does.
    Key(VK_ESCAPE);
    Play(3);
    ASSERT_EQ(pMap->GetDialog(), nullptr);
    Send(WM_KEYDOWN, VK_RETURN, 0);
    Send(WM_KEYUP, VK_RETURN, 0);
    for (int32_t n = 0; pMap->m_bEndTurnRequested && n < CANDIDATES_WINDOW_ROUND_FRAMES; ++n)
    {
        if (CDDDialog* pOpen = pMap->GetDialog())
            pOpen->m_bCloseRequested = true;
        Play(1);
    }
    ASSERT_FALSE(pMap->m_bEndTurnRequested) << "the round never ended";
    if (pTown->GetNationID() == CANDIDATES_WINDOW_NATION)
    {
        EXPECT_EQ(pTown->GetGovernor(), pCandidate);
    }
}
} // namespace

TEST_F(PalaceGovernorCandidatesWindowTest, TheYarvCandidatesGiveTheCastleItsGovernorWhoStaysAfterTheTurn)
{
    AppointThroughTheCandidates(CANDIDATES_WINDOW_YARV, "yarv", CANDIDATES_WINDOW_DETAILS_AREA, true);
}

TEST_F(PalaceGovernorCandidatesWindowTest, TheFlaglessCandidatesGiveTheCastleItsGovernorWhoStaysAfterTheTurn)
{
    AppointThroughTheCandidates(GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED, "jusk", CANDIDATES_WINDOW_DETAILS_AREA,
                                true);
}

// The Dolv palace keeps its person list on the tab and sets the candidates beside the map.
TEST_F(PalaceGovernorCandidatesWindowTest, TheDolvCandidatesBesideTheMapGiveTheCastleItsGovernorWithoutAPrice)
{
    AppointThroughTheCandidates(CANDIDATES_WINDOW_DOLV, "dolv", CANDIDATES_WINDOW_DOLV_DETAILS_AREA, false);
}
