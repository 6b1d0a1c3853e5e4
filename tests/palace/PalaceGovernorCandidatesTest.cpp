// The cities tab's governor candidates in the palaces of the Yarv, Dolv and flagless editions,
// over the start campaign's map on our tree with those editions' files, driven by clicks and drags
// as the player drives them: the panel stands in the person list's place (the Cirn palace has
// none, the Dolv palace sets it beside the map and keeps its list); its candidates are the ruler
// and the persons his nation does not move at will (in Dolv every person of its castles); the headings sort them by the
// model's person sorts one way, then the other; the arrows scroll them within their ends; a candidate on his way is
// faint, the status icon tells where he is; a click shows his figures; the price of a move; a candidate dropped on a
// city, or chosen with a city and OK, is asked about with its price and on Yes governs there, the capital paying.
// Besides: the city transfer view's enter operation.
#include "palace/PalaceFixture.h"

#include "BuildContext.h"
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgConfirm.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "platform/PathResolver.h"
#include "platform/VirtualKeys.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace
{
constexpr DWORD CANDIDATES_TEST_YARV = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;
constexpr DWORD CANDIDATES_TEST_JUSK = GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED;
constexpr DWORD CANDIDATES_TEST_DOLV = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_DOLV;
constexpr int32_t CANDIDATES_TEST_DETAILS_VALUE = 3232016;
constexpr int32_t CANDIDATES_TEST_ARRIVAL_TEXT = 2982011;
constexpr int32_t CANDIDATES_TEST_COST_TEXT = 20;

struct PalaceGovernorCandidatesTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildOtherEditionBattleFiles(context);
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
        ASSERT_NE(OpenQuietMap(), nullptr);
        m_pNation = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_NE(m_pNation, nullptr);
    }
    void OpenCitiesTab(DWORD dwEdition)
    {
        UseEdition(dwEdition);
        ASSERT_NE(OpenPalaceWithKey(), nullptr);
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_CITIES));
        ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_CITIES);
        for (int i = 0; i < 4 && m_pPalace->m_pSubDialog; ++i)
        {
            m_pPalace->m_pSubDialog->m_bCloseRequested = true;
            Pass();
        }
    }
    void ClosePalace()
    {
        Key(VK_ESCAPE);
        Pass();
        Pass();
        ASSERT_EQ(m_pMap->GetDialog(), nullptr);
        m_pPalace = nullptr;
    }
    const CDDSprite* Row(const CPerson& person) const
    {
        return m_pPalace->GetSprite(CDDDlgPalace::CANDIDATE_ROW_BASE + person.GetID());
    }
    std::vector<int32_t> CandidateIDs() const
    {
        std::vector<int32_t> ids;
        for (const CPerson* pPerson : m_pPalace->m_lstGovernorCandidates)
            ids.push_back(pPerson->GetID());
        return ids;
    }
    void Answer(bool bYes)
    {
        Send(WM_CHAR, bYes ? 'y' : 'n', 0);
        for (int i = 0; i < 3; ++i)
            Pass();
    }
    // A city of the nation besides its capital, with its row on the table.
    CCastle* TownOfTheTable() const
    {
        for (CCastle* pCastle : m_pData->GetCastleList())
            if (pCastle->GetNationID() == WORLD_TEST_NATION && !pCastle->IsCapital())
                if (const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + pCastle->m_nCastleID);
                    pRow && pRow->IsVisible())
                    return pCastle;
        return nullptr;
    }
    // Every person of the nation's castles becomes one the nation does not move at will.
    void ListEveryone() const
    {
        for (CPerson* pPerson : m_pData->GetPersonList())
            if (pPerson->GetNationID() == WORLD_TEST_NATION)
                pPerson->m_bListed = true;
    }
    CNation* m_pNation = nullptr;
};
} // namespace

TEST_F(PalaceGovernorCandidatesTest, ThePanelTakesThePersonListsPlaceInYarvAndJuskAndStandsBesideItInDolv)
{
    struct SEditionCase
    {
        DWORD dwEdition;
        bool bPanel;
        bool bPersonRows;
    };
    const SEditionCase cases[] = {{GAME_EDITION_FLAGS, false, true},
                                  {CANDIDATES_TEST_YARV, true, false},
                                  {CANDIDATES_TEST_JUSK, true, false},
                                  {CANDIDATES_TEST_DOLV, true, true}};
    const CPerson* pRuler = m_pData->GetNationRuler(WORLD_TEST_NATION, false);
    ASSERT_NE(pRuler, nullptr);
    for (const SEditionCase& c : cases)
    {
        OpenCitiesTab(c.dwEdition);
        const CDDSprite* pPanel = m_pPalace->GetSprite(CDDDlgPalace::CANDIDATE_UPPER_PANEL);
        EXPECT_EQ(pPanel != nullptr && pPanel->IsVisible(), c.bPanel) << c.dwEdition;
        bool bPersonRows = false;
        for (const CPerson* pPerson : m_pPalace->m_PersonList)
            if (const CDDSprite* pPersonRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID()))
                bPersonRows = bPersonRows || pPersonRow->IsVisible();
        EXPECT_EQ(bPersonRows, c.bPersonRows) << c.dwEdition;
        if (c.bPanel)
        {
            ASSERT_NE(Row(*pRuler), nullptr);
            EXPECT_TRUE(Row(*pRuler)->IsVisible());
        }
        // Another tab puts the panel and its rows away.
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
        if (c.bPanel)
        {
            EXPECT_FALSE(pPanel->IsVisible());
            EXPECT_FALSE(Row(*pRuler)->IsVisible());
        }
        ClosePalace();
    }
}

TEST_F(PalaceGovernorCandidatesTest, TheCandidatesAreTheRulerAndThoseNotMovedAtWillAndInDolvEveryone)
{
    CPerson* pRuler = const_cast<CPerson*>(m_pData->GetNationRuler(WORLD_TEST_NATION, false));
    ASSERT_NE(pRuler, nullptr);
    // A named general is offered, a plain one (the nation moves him at will) is not.
    CPerson* pNamed = nullptr;
    CPerson* pPlain = nullptr;
    for (CPerson* pPerson : m_pData->GetPersonList())
        if (pPerson->GetNationID() == WORLD_TEST_NATION && pPerson->GetJob() == PERSON_JOB_GENERAL &&
            pPerson->IsActiveAdult() && pPerson->GetCastle() && pPerson->m_nFatherID == -1)
            (pNamed ? pPlain : pNamed) = pPerson;
    ASSERT_TRUE(pNamed && pPlain);
    pNamed->m_bListed = true;
    pPlain->m_bListed = false;
    OpenCitiesTab(CANDIDATES_TEST_JUSK);
    const CPersonList& candidates = m_pPalace->m_lstGovernorCandidates;
    EXPECT_NE(candidates.FindByID(pRuler->GetID()), nullptr);
    EXPECT_NE(candidates.FindByID(pNamed->GetID()), nullptr);
    EXPECT_EQ(candidates.FindByID(pPlain->GetID()), nullptr);
    for (const CPerson* pPerson : candidates)
    {
        EXPECT_TRUE(pPerson->IsRuler() || !pPerson->CanBeReassigned(false)) << pPerson->GetID();
        EXPECT_TRUE(pPerson->IsRuler() || pPerson->GetID() != pRuler->m_nSpouseID) << pPerson->GetID();
    }
    ClosePalace();

    // The Dolv court offers every person of its castles, the plain general too.
    OpenCitiesTab(CANDIDATES_TEST_DOLV);
    EXPECT_NE(m_pPalace->m_lstGovernorCandidates.FindByID(pRuler->GetID()), nullptr);
    EXPECT_NE(m_pPalace->m_lstGovernorCandidates.FindByID(pNamed->GetID()), nullptr);
    EXPECT_NE(m_pPalace->m_lstGovernorCandidates.FindByID(pPlain->GetID()), nullptr);
}

TEST_F(PalaceGovernorCandidatesTest, TheHeadingsSortByTheModelsPersonSortsOneWayThenTheOther)
{
    ListEveryone();
    OpenCitiesTab(CANDIDATES_TEST_JUSK);
    ASSERT_GT(m_pPalace->m_lstGovernorCandidates.GetCount(), 3);
    using TSort = void (*)(CPersonList&);
    struct SSortCase
    {
        int32_t nHeading;
        TSort sort;
    };
    // Each heading's flag starts set: the first click clears it (names A to Z, cities A to Z,
    // those at home first), the second sets it again.
    const SSortCase cases[] = {
        {CDDDlgPalace::CANDIDATE_NAME_HEADING, [](CPersonList& l) { l.SortByNameAsc(); }},
        {CDDDlgPalace::CANDIDATE_NAME_HEADING, [](CPersonList& l) { l.SortByNameDesc(); }},
        {CDDDlgPalace::CANDIDATE_NAME_HEADING + 1, [](CPersonList& l) { l.SortByLocationAsc(true); }},
        {CDDDlgPalace::CANDIDATE_NAME_HEADING + 1, [](CPersonList& l) { l.SortByLocationDesc(true); }},
        {CDDDlgPalace::CANDIDATE_STATUS_HEADING, [](CPersonList& l) { l.SortByStatusHomeFirst(); }},
        {CDDDlgPalace::CANDIDATE_STATUS_HEADING, [](CPersonList& l) { l.SortByStatusAwayFirst(); }},
    };
    for (const SSortCase& c : cases)
    {
        CPersonList expected;
        for (CPerson* pPerson : m_pPalace->m_lstGovernorCandidates)
            expected.Add(pPerson);
        c.sort(expected);
        const CDDSprite* pHeading = m_pPalace->GetSprite(c.nHeading);
        ASSERT_NE(pHeading, nullptr);
        ClickSprite(pHeading);
        EXPECT_EQ(pHeading->m_nColumn, 0);
        std::vector<int32_t> ids;
        for (const CPerson* pPerson : expected)
            ids.push_back(pPerson->GetID());
        EXPECT_EQ(CandidateIDs(), ids) << c.nHeading;
        EXPECT_EQ(m_pPalace->m_nCandidateSortOrder, c.nHeading - CDDDlgPalace::CANDIDATE_NAME_HEADING);
        expected.Clear(false);
    }
    // A to Z by the names the player reads.
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::CANDIDATE_NAME_HEADING));
    const CPersonList& list = m_pPalace->m_lstGovernorCandidates;
    for (int32_t i = 1; i < list.GetCount(); ++i)
        EXPECT_LE(std::u16string(list.GetAt(i)->GetLocalizedName()),
                  std::u16string(list.GetAt(i + 1)->GetLocalizedName()));
}

// The Dolv strip left of the map holds eight rows, its arrows side by side under them.
TEST_F(PalaceGovernorCandidatesTest, TheArrowsScrollWithinTheListsEndsAndAShortListStays)
{
    ListEveryone();
    struct SLayoutCase
    {
        DWORD dwEdition;
        int32_t nInView;
    };
    const SLayoutCase layouts[] = {{CANDIDATES_TEST_YARV, CDDDlgPalace::PALACE_CANDIDATE_VISIBLE_ROWS},
                                   {CANDIDATES_TEST_DOLV, 8}};
    for (const SLayoutCase& layout : layouts)
    {
        OpenCitiesTab(layout.dwEdition);
        const int32_t nCount = m_pPalace->m_lstGovernorCandidates.GetCount();
        const int32_t nInView = layout.nInView;
        ASSERT_GT(nCount, nInView + 1);
        const CDDSprite* pUp = m_pPalace->GetSprite(CDDDlgPalace::CANDIDATE_SCROLL_UP);
        const CDDSprite* pDown = m_pPalace->GetSprite(CDDDlgPalace::CANDIDATE_SCROLL_DOWN);
        ASSERT_TRUE(pUp && pDown && pUp->IsVisible() && pDown->IsVisible());
        struct SArrowCase
        {
            const CDDSprite* pArrow;
            int32_t nTimes;
            int32_t nExpected;
        };
        const SArrowCase cases[] = {
            {pUp, 1, 0}, {pDown, 1, 1}, {pDown, nCount + 3, nCount - nInView}, {pUp, 1, nCount - nInView - 1}};
        for (const SArrowCase& c : cases)
        {
            for (int32_t i = 0; i < c.nTimes; ++i)
                ClickSprite(c.pArrow);
            EXPECT_EQ(m_pPalace->m_nCandidateScrollPos, c.nExpected) << layout.dwEdition;
            EXPECT_EQ(c.pArrow->m_nColumn, 0);
            for (int32_t i = 0; i < nCount; ++i)
                EXPECT_EQ(Row(*m_pPalace->m_lstGovernorCandidates.GetAt(i + 1))->IsVisible(),
                          i >= c.nExpected && i < c.nExpected + nInView)
                    << layout.dwEdition << " " << c.nExpected << " " << i;
        }
        // A list that fits its rows does not move.
        while (m_pPalace->m_lstGovernorCandidates.GetCount() > nInView - 1)
            m_pPalace->m_lstGovernorCandidates.Remove(m_pPalace->m_lstGovernorCandidates.GetAt(1), false);
        m_pPalace->m_nCandidateScrollPos = 3;
        m_pPalace->LayoutGovernorCandidateRows();
        EXPECT_EQ(m_pPalace->m_nCandidateScrollPos, 0);
        ClosePalace();
    }
}

TEST_F(PalaceGovernorCandidatesTest, TheStatusTellsWhereHeIsAndAClickShowsHisFigures)
{
    ListEveryone();
    OpenCitiesTab(CANDIDATES_TEST_JUSK);
    CPersonList& list = m_pPalace->m_lstGovernorCandidates;
    ASSERT_GT(list.GetCount(), 3);
    CPerson* pAway = list.GetAt(2);
    CPerson* pFirst = list.GetAt(1);
    CPerson* pSecond = list.GetAt(3);
    pAway->m_nAwayState = 2;
    m_pPalace->UpdateGovernorCandidateRows();
    EXPECT_EQ(m_pPalace->UpdateCandidateStatus(*pAway), CDDDlgPalace::CANDIDATE_ICON_ARRIVING);
    EXPECT_TRUE(Row(*pAway)->IsTranslucent());
    const CTextBlock* pTurns = m_pPalace->GetTextBlock(CANDIDATES_TEST_ARRIVAL_TEXT + pAway->GetID());
    ASSERT_NE(pTurns, nullptr);
    EXPECT_EQ(pTurns->GetTextString(), u"2");
    EXPECT_TRUE(pTurns->IsVisible());
    const int32_t nAtHome = m_pData->IsWorldArmyOfficer(pFirst->GetID()) ? CDDDlgPalace::CANDIDATE_ICON_IN_ARMY
                                                                         : CDDDlgPalace::CANDIDATE_ICON_IN_CITY;
    EXPECT_EQ(m_pPalace->UpdateCandidateStatus(*pFirst), nAtHome);
    EXPECT_FALSE(Row(*pFirst)->IsTranslucent());
    // He is back: the row is opaque again.
    pAway->m_nAwayState = 0;
    m_pPalace->UpdateGovernorCandidateRows();
    EXPECT_FALSE(Row(*pAway)->IsTranslucent());

    auto detailsShown = [this](const CPerson& person)
    {
        const CTextBlock* pValue = m_pPalace->GetTextBlock(CANDIDATES_TEST_DETAILS_VALUE + person.GetID());
        return pValue && pValue->IsVisible();
    };
    // One candidate, another, the same again: only the last one's figures show.
    ClickSprite(Row(*pFirst));
    EXPECT_TRUE(detailsShown(*pFirst));
    EXPECT_EQ(m_pPalace->GetTextBlock(CANDIDATES_TEST_DETAILS_VALUE + pFirst->GetID())->GetTextString(),
              PalaceNumber(pFirst->GetPopularity()));
    ClickSprite(Row(*pSecond));
    EXPECT_FALSE(detailsShown(*pFirst));
    EXPECT_TRUE(detailsShown(*pSecond));
    ClickSprite(Row(*pSecond));
    EXPECT_TRUE(detailsShown(*pSecond));
    EXPECT_EQ(m_pPalace->m_lstSelectedPersonIDs, std::vector<int32_t>{pSecond->GetID()});
}

TEST_F(PalaceGovernorCandidatesTest, TheMovesPriceGoesByTheJourneyTheCitysSizeAndTheRuler)
{
    CPerson* pRuler = const_cast<CPerson*>(m_pData->GetNationRuler(WORLD_TEST_NATION, false));
    CPerson* pOther = nullptr;
    for (CPerson* pPerson : m_pData->GetPersonList())
        if (pPerson->GetNationID() == WORLD_TEST_NATION && !pPerson->IsRuler() && !pOther)
            pOther = pPerson;
    ASSERT_TRUE(pRuler && pOther);
    // Two castles three turns' journey apart.
    CCastle* pTown = nullptr;
    CCastle* pThreeTurns = nullptr;
    UseEdition(CANDIDATES_TEST_JUSK);
    for (CCastle* pTo : m_pData->GetCastleList())
        for (CCastle* pFrom : m_pData->GetCastleList())
            if (!pTown && pFrom->GetMoveTurnsTo(*pFrom, pTo->GetMapPoint()) == 3)
            {
                pTown = pTo;
                pThreeTurns = pFrom;
            }
    ASSERT_NE(pTown, nullptr) << "no two castles three turns apart";
    ASSERT_NE(OpenPalaceWithKey(), nullptr);
    struct SCostCase
    {
        DWORD dwEdition;
        CCastle* pFrom;
        int32_t nPopulation;
        CPerson* pPerson;
        int32_t nCost;
    };
    const SCostCase cases[] = {
        // Jusk, three turns, 2000 people: (15 + 600) x 1.5 = 922.5 for the ruler, 615 for another.
        {CANDIDATES_TEST_JUSK, pThreeTurns, 2000, pRuler, 900},
        {CANDIDATES_TEST_JUSK, pThreeTurns, 2000, pOther, 600},
        // Yarv counts no journey: 2150 people, 967.5 and 645.
        {CANDIDATES_TEST_YARV, m_pNation->GetCapital(), 2150, pRuler, 1000},
        {CANDIDATES_TEST_YARV, m_pNation->GetCapital(), 2150, pOther, 600},
        // The Cirn and Dolv palaces appoint without a price.
        {GAME_EDITION_FLAGS, m_pNation->GetCapital(), 2150, pRuler, -1},
        {CANDIDATES_TEST_DOLV, pThreeTurns, 2000, pRuler, -1},
        {CANDIDATES_TEST_DOLV, pThreeTurns, 2000, pOther, -1},
    };
    for (const SCostCase& c : cases)
    {
        ASSERT_NE(c.pFrom, nullptr) << "no castle three turns from the town";
        UseEdition(c.dwEdition);
        pTown->m_Resource.m_nPopulation = c.nPopulation;
        EXPECT_EQ(m_pPalace->GetGovernorTransferCost(c.pPerson, c.pFrom, pTown), c.nCost)
            << c.dwEdition << " " << c.nPopulation << " " << c.pPerson->IsRuler();
    }
}

// In Dolv the person list stands beside the panel: a row of it chosen first, the candidate's row
// is still what the drag carries; the Dolv court asks no price.
TEST_F(PalaceGovernorCandidatesTest, ACandidateDroppedOrChosenWithOKIsAskedWithItsPriceAndGovernsOnYes)
{
    ListEveryone();
    for (const DWORD dwEdition : {CANDIDATES_TEST_JUSK, CANDIDATES_TEST_DOLV})
    {
        OpenCitiesTab(dwEdition);
        CCastle* pTown = TownOfTheTable();
        ASSERT_NE(pTown, nullptr);
        CPerson* pCandidate = nullptr;
        for (CPerson* pPerson : m_pPalace->m_lstGovernorCandidates)
            if (!pPerson->IsRuler() && pPerson->IsActiveAdult() && pTown->GetGovernor() != pPerson &&
                !pPerson->IsCastleGovernor() && !pCandidate && Row(*pPerson)->IsVisible())
                pCandidate = pPerson;
        ASSERT_NE(pCandidate, nullptr) << dwEdition;
        // Loyal ones: nobody refuses the move.
        pCandidate->m_nLoyalty = 100;
        if (CPerson* pOld = pTown->GetGovernor())
            pOld->m_nLoyalty = 100;
        m_pData->SetCastleGold(m_pNation->m_nCapitalID, 50000);
        const int32_t nCost = m_pPalace->GetGovernorTransferCost(pCandidate, pCandidate->GetCastle(), pTown);
        ASSERT_EQ(nCost >= 0, dwEdition == CANDIDATES_TEST_JUSK);
        if (dwEdition == CANDIDATES_TEST_DOLV)
        {
            for (const CPerson* pPerson : m_pPalace->m_PersonList)
                if (const CDDSprite* pListRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID());
                    pPerson != pCandidate && pListRow && pListRow->IsVisible() && !pListRow->IsTranslucent() &&
                    m_pPalace->m_lstSelectedPersonIDs.empty())
                    ClickSprite(pListRow);
            ASSERT_FALSE(m_pPalace->m_lstSelectedPersonIDs.empty()) << "no row of the person list chosen";
        }

        // Dropped on the city's row: the question, answered No, changes nothing.
        const CDDSprite* pRow = Row(*pCandidate);
        const CDDSprite* pCityRow = m_pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + pTown->m_nCastleID);
        const int32_t x = pRow->m_nX + pRow->m_nWidth / 2, y = pRow->m_nY + pRow->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(x, y));
        Send(WM_LBUTTONDOWN, 0, At(x, y));
        Send(WM_MOUSEMOVE, 0, At(x + 6, y + 6));
        ASSERT_EQ(m_pPalace->m_pDraggedSprite,
                  m_pPalace->GetSprite(CDDDlgPalace::CANDIDATE_DRAG_PORTRAIT_BASE + pCandidate->GetID()))
            << dwEdition;
        const int32_t tx = pCityRow->m_nX + 20, ty = pCityRow->m_nY + pCityRow->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(tx, ty));
        Send(WM_LBUTTONUP, 0, At(tx, ty));
        EXPECT_EQ(m_pPalace->m_pDraggedSprite, nullptr);
        ASSERT_NE(dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog), nullptr) << dwEdition;
        EXPECT_EQ(m_pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::DLG_ID_ASSIGN_GOVERNOR);
        const CTextBlock* pCost = m_pPalace->m_pSubDialog->GetTextBlock(CANDIDATES_TEST_COST_TEXT);
        if (nCost >= 0)
        {
            // The label, and the price after it (beside the portrait, in a block of its own).
            ASSERT_NE(pCost, nullptr);
            const CTextBlock* pPrice = m_pPalace->m_pSubDialog->GetTextBlock(CANDIDATES_TEST_COST_TEXT + 1);
            const std::u16string told =
                std::u16string(pCost->GetTextString()) + (pPrice ? std::u16string(pPrice->GetTextString()) : u"");
            EXPECT_NE(told.find(PalaceNumber(nCost)), std::u16string::npos);
        }
        else
            EXPECT_TRUE(!pCost || !pCost->IsVisible()) << "a price told where none is asked";
        Answer(false);
        EXPECT_NE(pTown->GetGovernor(), pCandidate);

        // Chosen with the city and OK: Yes, and he governs it; the capital paid the price.
        ClickSprite(pCityRow);
        ClickSprite(Row(*pCandidate));
        const CDDSprite* pOk = m_pPalace->GetSprite(CDDDlgPalace::PALACE_BTN_CITY_OK);
        ASSERT_NE(pOk, nullptr);
        ASSERT_TRUE(pOk->IsVisible());
        ClickSprite(pOk);
        ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
        Answer(true);
        // A warning of a demotion, where the model weighs one, is confirmed too.
        if (m_pPalace->m_pSubDialog && m_pPalace->m_pSubDialog->m_nTextID == CDDDlgPalace::DLG_ID_GOVERNOR_WARNING)
            Answer(true);
        EXPECT_EQ(pTown->GetGovernor(), pCandidate) << dwEdition;
        int32_t nGold = 0;
        m_pData->GetCastleGold(m_pNation->m_nCapitalID, nGold);
        EXPECT_EQ(nGold, 50000 - std::max(nCost, 0));
        // The appointment's news put away, and the palace closed for the next edition.
        for (int i = 0; i < 4 && m_pPalace->m_pSubDialog; ++i)
        {
            m_pPalace->m_pSubDialog->m_bCloseRequested = true;
            Pass();
        }
        ClosePalace();
    }
}

TEST_F(PalaceGovernorCandidatesTest, TheCityTransferViewShowsTheTableAnewWithNothingChosen)
{
    OpenCitiesTab(CANDIDATES_TEST_YARV);
    m_pPalace->m_lstSelectedPersonIDs = {1};
    m_pPalace->m_lstSelectedRows = {0};
    m_pPalace->m_nListScrollPos = 3;
    EXPECT_FALSE(m_pPalace->EnterCityTransferTab());
    EXPECT_TRUE(m_pPalace->m_lstSelectedPersonIDs.empty());
    EXPECT_TRUE(m_pPalace->m_lstSelectedRows.empty());
    EXPECT_EQ(m_pPalace->m_nListScrollPos, 0);
    int32_t nOwn = 0;
    for (const CCastle* pCastle : m_pData->GetCastleList())
        nOwn += pCastle->GetNationID() == WORLD_TEST_NATION ? 1 : 0;
    ASSERT_EQ(static_cast<int32_t>(m_pPalace->m_lstListedCastleIDs.size()), nOwn);
    const CDDSprite* pFirst = m_pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + m_pPalace->m_lstListedCastleIDs[0]);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_TRUE(pFirst->IsVisible());
}

TEST_F(PalaceGovernorCandidatesTest, EachMapTakesTheWholeWorldIntoItsOwnRectangle)
{
    ASSERT_NE(OpenPalaceWithKey(), nullptr);
    const int32_t nWidth = m_pMap->m_nBkgndWidth, nHeight = m_pMap->m_nBkgndHeight;
    ASSERT_TRUE(nWidth > 0 && nHeight > 0);
    // The world's corners fall on the corners of the realm's map and of the government page's.
    EXPECT_EQ(m_pPalace->WorldToMapPoint(CPoint2i(0, 0)), CPoint2i(172, 21));
    EXPECT_EQ(m_pPalace->WorldToMapPoint(CPoint2i(nWidth, nHeight)), CPoint2i(852, 330));
    EXPECT_EQ(m_pPalace->WorldToInfoMapPoint(CPoint2i(0, 0)), CPoint2i(68, 125));
    EXPECT_EQ(m_pPalace->WorldToInfoMapPoint(CPoint2i(nWidth, nHeight)), CPoint2i(443, 234));
}

TEST_F(PalaceGovernorCandidatesTest, ACandidateWhoDiesWhileTheTabIsOpenLeavesTheList)
{
    ListEveryone();
    OpenCitiesTab(CANDIDATES_TEST_JUSK);
    CPerson* pDead = nullptr;
    for (CPerson* pPerson : m_pPalace->m_lstGovernorCandidates)
        if (!pDead && !pPerson->IsRuler() && Row(*pPerson)->IsVisible())
            pDead = pPerson;
    ASSERT_NE(pDead, nullptr);
    const int32_t nCount = m_pPalace->m_lstGovernorCandidates.GetCount();
    // The world map tells the open palace of a death as it happens.
    pDead->m_bAlive = false;
    m_pPalace->RefreshCurrentTab(0, 0);
    EXPECT_EQ(m_pPalace->m_lstGovernorCandidates.FindByID(pDead->GetID()), nullptr);
    EXPECT_EQ(m_pPalace->m_lstGovernorCandidates.GetCount(), nCount - 1);
    EXPECT_FALSE(Row(*pDead)->IsVisible());
    EXPECT_TRUE(m_pPalace->GetSprite(CDDDlgPalace::CANDIDATE_UPPER_PANEL)->IsVisible());
}
