// The overview's city table on a fixture campaign, driven by clicks as the player drives it: it
// lists the nation's cities; its tabs turn the pages (troops and food with their made and held
// sub-pages) and show exactly that page's headings and cells; a foreign city tells nothing; a city
// row clicked with a general chosen brings up the OK button, and OK then Yes sends him there.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmyTurn.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgConfirm.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Cell blocks (+ castle id) of the columns the cases look at.
constexpr int32_t CITY_TABLE_GOVERNOR_CELL = 112709;
constexpr int32_t CITY_TABLE_KIND_CELL = 113210;
constexpr int32_t CITY_TABLE_HEAVY_MADE_CELL = 115716;
constexpr int32_t CITY_TABLE_HEAVY_HELD_CELL = 118222;
constexpr int32_t CITY_TABLE_FOOD_MADE_CELL = 120729;
constexpr int32_t CITY_TABLE_FOOD_HELD_CELL = 121732;
constexpr int32_t CITY_TABLE_CELLS[] = {CITY_TABLE_GOVERNOR_CELL, CITY_TABLE_HEAVY_MADE_CELL,
                                        CITY_TABLE_HEAVY_HELD_CELL, CITY_TABLE_FOOD_MADE_CELL,
                                        CITY_TABLE_FOOD_HELD_CELL};
constexpr int32_t CITY_TABLE_SUPPLIES = 4321;
// The headings the sort cases press: the name's (every page), the soldiers' (page 1), the food held.
constexpr int32_t CITY_TABLE_NAME_HEADING = 2477874;
constexpr int32_t CITY_TABLE_SOLDIERS_HEADING = 2477878;
constexpr int32_t CITY_TABLE_FOOD_HELD_HEADING = 2477898;

struct PalaceCityTableTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietPalace(), nullptr);
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
        for (CCastle* pCastle : m_pData->GetCastleList())
            if (pCastle->GetNationID() == WORLD_TEST_NATION)
                m_lstOwn.push_back(pCastle);
        ASSERT_GE(m_lstOwn.size(), 2u);
    }
    const CTextBlock* Cell(int32_t nBase, const CCastle& castle) const
    {
        return m_pPalace->GetTextBlock(nBase + castle.m_nCastleID);
    }
    // A press on a heading's words and a release over the same point, or over another heading's.
    void ClickHeading(int32_t nPressed, int32_t nReleased)
    {
        const CTextBlock* pPressed = m_pPalace->GetTextBlock(nPressed);
        const CTextBlock* pReleased = m_pPalace->GetTextBlock(nReleased);
        ASSERT_TRUE(pPressed && pReleased);
        ASSERT_TRUE(pPressed->IsVisible() && pReleased->IsVisible());
        Send(WM_MOUSEMOVE, 0, At(pPressed->m_nX + 4, pPressed->m_nY + 6));
        Send(WM_LBUTTONDOWN, 0, At(pPressed->m_nX + 4, pPressed->m_nY + 6));
        Send(WM_MOUSEMOVE, 0, At(pReleased->m_nX + 4, pReleased->m_nY + 6));
        Send(WM_LBUTTONUP, 0, At(pReleased->m_nX + 4, pReleased->m_nY + 6));
    }
    // The listed cities' figure in list order.
    template <class TFigure> std::vector<int64_t> ListedFigures(TFigure figure) const
    {
        std::vector<int64_t> figures;
        for (int32_t nID : m_pPalace->m_lstListedCastleIDs)
            figures.push_back(figure(*m_pData->FindCastle(nID)));
        return figures;
    }
    std::vector<CCastle*> m_lstOwn;
};

TEST_F(PalaceCityTableTest, TheTabsTurnThePagesAndShowOnlyThatPagesCells)
{
    // The city's food held is what the player put there.
    CCastle& castle = *m_lstOwn.front();
    castle.m_Resource.m_nSupplies = CITY_TABLE_SUPPLIES;
    for (const CCastle* pCastle : m_lstOwn)
    {
        const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + pCastle->m_nCastleID);
        ASSERT_NE(pRow, nullptr);
        EXPECT_TRUE(pRow->IsVisible());
    }
    struct SPageCase
    {
        int32_t nTab; // pressed, 0 for none: the table as the overview opens
        int32_t nPage;
        int32_t nSubPage;
        int32_t nShownCell;
        bool bSubTabsShown;
    };
    const SPageCase cases[] = {
        {0, 1, 1, CITY_TABLE_GOVERNOR_CELL, false},
        {CDDDlgPalace::CITY_PAGE_TAB_BASE + 2, 2, 1, CITY_TABLE_HEAVY_MADE_CELL, true},
        {CDDDlgPalace::CITY_SUBPAGE_TAB_BASE + 2, 2, 2, CITY_TABLE_HEAVY_HELD_CELL, true},
        // A new page starts on what is made, whichever sub-page was open.
        {CDDDlgPalace::CITY_PAGE_TAB_BASE + 3, 3, 1, CITY_TABLE_FOOD_MADE_CELL, true},
        {CDDDlgPalace::CITY_SUBPAGE_TAB_BASE + 2, 3, 2, CITY_TABLE_FOOD_HELD_CELL, true},
        {CDDDlgPalace::CITY_PAGE_TAB_BASE + 1, 1, 1, CITY_TABLE_GOVERNOR_CELL, false},
    };
    for (const SPageCase& c : cases)
    {
        if (c.nTab)
            ClickSprite(m_pPalace->GetSprite(c.nTab));
        EXPECT_EQ(m_pPalace->m_nCityTablePage, c.nPage) << c.nTab;
        EXPECT_EQ(m_pPalace->m_nCityTableSubPage, c.nSubPage) << c.nTab;
        for (int32_t nPage = 1; nPage <= 3; ++nPage)
            EXPECT_EQ(m_pPalace->GetSprite(CDDDlgPalace::CITY_PAGE_TAB_BASE + nPage)->m_nColumn,
                      nPage == c.nPage ? 2 : 0)
                << c.nTab;
        for (int32_t nSub = 1; nSub <= 2; ++nSub)
            EXPECT_EQ(m_pPalace->GetSprite(CDDDlgPalace::CITY_SUBPAGE_TAB_BASE + nSub)->IsVisible(), c.bSubTabsShown)
                << c.nTab;
        for (int32_t nCell : CITY_TABLE_CELLS)
        {
            const CTextBlock* pCell = Cell(nCell, castle);
            ASSERT_NE(pCell, nullptr) << nCell;
            EXPECT_EQ(pCell->IsVisible(), nCell == c.nShownCell) << c.nTab << " " << nCell;
        }
    }
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::CITY_PAGE_TAB_BASE + 3));
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::CITY_SUBPAGE_TAB_BASE + 2));
    // Against the room its stores have.
    const std::u16string held = Cell(CITY_TABLE_FOOD_HELD_CELL, castle)->GetTextString();
    const std::string room = std::to_string(castle.GetResourceCapacity(CASTLE_CATEGORY_SUPPLIES, true));
    EXPECT_EQ(held, u"4321/" + std::u16string(room.begin(), room.end()));
    // The overview leaves: every row and cell goes with it.
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MARRIAGE));
    EXPECT_FALSE(m_pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + castle.m_nCastleID)->IsVisible());
    EXPECT_FALSE(Cell(CITY_TABLE_FOOD_HELD_CELL, castle)->IsVisible());
    EXPECT_FALSE(m_pPalace->GetSprite(CDDDlgPalace::CITY_PAGE_TAB_BASE + 1)->IsVisible());
}

TEST_F(PalaceCityTableTest, AForeignCityTellsTheTableNothing)
{
    const CCastle* pForeign = nullptr;
    for (const CCastle* pCastle : m_pData->GetCastleList())
        if (pCastle->GetNationID() >= 0 && pCastle->GetNationID() != WORLD_TEST_NATION)
            pForeign = pCastle;
    ASSERT_NE(pForeign, nullptr);
    // The governor's column is blank, every figure a question mark.
    EXPECT_EQ(m_pPalace->GetCityRowValue(*pForeign, 0), u"");
    for (int32_t nColumn = 1; nColumn < 15; ++nColumn)
        EXPECT_EQ(m_pPalace->GetCityRowValue(*pForeign, nColumn), u"?") << nColumn;
    // The player's own capital tells who governs it: its ruler.
    const CCastle* pCapital = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
    ASSERT_NE(pCapital, nullptr);
    CPerson* pRuler = const_cast<CPerson*>(m_pData->GetNationRuler(WORLD_TEST_NATION, false));
    ASSERT_NE(pRuler, nullptr);
    EXPECT_EQ(m_pPalace->GetCityRowValue(*pCapital, 0), std::u16string(pRuler->GetLocalizedName()));
}

TEST_F(PalaceCityTableTest, TheKindColumnTellsTheCitysRoleByItsFirstRoleBit)
{
    CCastle& castle = *m_lstOwn.front();
    const struct
    {
        DWORD dwRole;
        const char* pKind;
    } cases[] = {
        {1 | 4, "LOCALTEXT_PALACE_CITY_KIND_FRONTIER"},
        {2 | 4, "LOCALTEXT_PALACE_CITY_KIND_TRADE"},
        {4, "LOCALTEXT_PALACE_CITY_KIND_FARMING"},
        {0, "LOCALTEXT_PALACE_CITY_KIND_TOWN"},
    };
    for (const auto& c : cases)
    {
        castle.m_dwFlags = (castle.m_dwFlags & ~CASTLE_FLAGS_ROLE) | c.dwRole;
        ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::CITY_PAGE_TAB_BASE + 1));
        const CTextBlock* pKind = Cell(CITY_TABLE_KIND_CELL, castle);
        ASSERT_NE(pKind, nullptr);
        EXPECT_TRUE(pKind->IsVisible());
        EXPECT_EQ(pKind->GetTextString(), PalaceTagText(c.pKind)) << c.dwRole;
    }
}

TEST_F(PalaceCityTableTest, ARowClickedWithAGeneralChosenAndOKAnsweredYesSendsHimThere)
{
    // A general on the list's first page, and one of the nation's cities he is not based at.
    CPerson* pGeneral = nullptr;
    const CCastle* pDestination = nullptr;
    for (int32_t i = 0; i < CDDDlgPalace::LIST_PAGE_ROWS && i < m_pPalace->m_PersonList.GetCount() && !pGeneral; ++i)
    {
        CPerson* pPerson = m_pPalace->m_PersonList.GetAt(i + 1);
        if (!(pPerson->GetJob() & PERSON_JOB_GENERAL) || (pPerson->GetJob() & PERSON_JOB_RULER))
            continue;
        for (const CCastle* pCastle : m_lstOwn)
            if (pCastle->m_nCastleID != pPerson->m_nBaseCityID)
            {
                pGeneral = pPerson;
                pDestination = pCastle;
                break;
            }
    }
    ASSERT_NE(pGeneral, nullptr);
    const CDDSprite* pOk = m_pPalace->GetSprite(CDDDlgPalace::CITY_OK_BUTTON);
    ASSERT_NE(pOk, nullptr);
    EXPECT_FALSE(pOk->IsVisible());
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pGeneral->GetID()));
    // A person chosen, no city yet: no OK.
    EXPECT_FALSE(pOk->IsVisible());
    const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + pDestination->m_nCastleID);
    ASSERT_NE(pRow, nullptr);
    ClickSprite(pRow);
    EXPECT_EQ(pRow->m_nColumn, 2);
    ASSERT_EQ(m_pPalace->m_lstPickedCastleIDs.size(), 1u);
    EXPECT_EQ(m_pPalace->m_lstPickedCastleIDs.front(), pDestination->m_nCastleID);
    // The picked city's ring on the map.
    const CDDSprite* pRing = m_pPalace->GetSprite(CDDDlgPalace::CASTLE_RING_BASE + pDestination->m_nCastleID);
    ASSERT_NE(pRing, nullptr);
    EXPECT_TRUE(pRing->IsVisible());
    ASSERT_TRUE(pOk->IsVisible());
    ClickSprite(pOk);
    auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog);
    ASSERT_NE(pQuestion, nullptr);
    // The question names the city under it.
    const CTextBlock* pLabel = pQuestion->GetTextBlock(10);
    const CTextBlock* pCity = pQuestion->GetTextBlock(11);
    ASSERT_TRUE(pLabel && pCity);
    EXPECT_EQ(pLabel->GetTextString(), PalaceTagText("LOCALTEXT_STD_PALACEMODE_TRANSFER_CITY_LABEL"));
    EXPECT_EQ(pCity->GetTextString(), CDDModeWrld::GetCastleDisplayName(*pDestination));
    EXPECT_EQ(pCity->m_nY, pLabel->m_nY);
    EXPECT_GT(pLabel->m_nY, pQuestion->GetTextBlock(CONFIRM_ID_MESSAGE)->m_nY);
    Send(WM_CHAR, 'y', 0);
    for (int i = 0; i < 3 && m_pPalace->m_pSubDialog; ++i)
        Pass();
    EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(pGeneral->m_nBaseCityID, pDestination->m_nCastleID);
}

TEST_F(PalaceCityTableTest, TheNameHeadingSortsZToAFirstThenAToZ)
{
    auto names = [this]
    {
        std::vector<std::u16string> listed;
        for (int32_t nID : m_pPalace->m_lstListedCastleIDs)
            listed.push_back(CDDModeWrld::GetCastleDisplayName(*m_pData->FindCastle(nID)));
        return listed;
    };
    // The overview opens on the names from A to Z.
    std::vector<std::u16string> ascending = names();
    ASSERT_GE(ascending.size(), 2u);
    EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
    ClickHeading(CITY_TABLE_NAME_HEADING, CITY_TABLE_NAME_HEADING);
    std::vector<std::u16string> descending = names();
    EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend()));
    EXPECT_NE(descending, ascending);
    ClickHeading(CITY_TABLE_NAME_HEADING, CITY_TABLE_NAME_HEADING);
    EXPECT_EQ(names(), ascending);
    // The rows follow the list: the first listed city's row stands on top.
    const CDDSprite* pFirst = m_pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + m_pPalace->m_lstListedCastleIDs[0]);
    const CDDSprite* pSecond = m_pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + m_pPalace->m_lstListedCastleIDs[1]);
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_LT(pFirst->m_nY, pSecond->m_nY);
}

TEST_F(PalaceCityTableTest, AFigureHeadingSortsUpFirstThenDownAndAPressCarriedAwaySortsNothing)
{
    // Distinct figures, none in the order of the names.
    int32_t nValue = 100;
    for (CCastle* pCastle : m_lstOwn)
    {
        pCastle->m_Resource.m_nSupplies = nValue;
        pCastle->m_Resource.m_nSoldiers0 = 5000 - nValue;
        nValue = (nValue * 7) % 997 + 1;
    }
    struct SHeadingCase
    {
        int32_t nPageTab; // 0: page 1
        int32_t nSubPageTab;
        int32_t nHeading;
        int64_t (*figure)(const CCastle&);
    };
    const SHeadingCase cases[] = {
        {0, 0, CITY_TABLE_SOLDIERS_HEADING, [](const CCastle& c) { return int64_t(c.GetTotalSoldiers()); }},
        {CDDDlgPalace::CITY_PAGE_TAB_BASE + 3, CDDDlgPalace::CITY_SUBPAGE_TAB_BASE + 2, CITY_TABLE_FOOD_HELD_HEADING,
         [](const CCastle& c) { return int64_t(c.m_Resource.m_nSupplies); }},
    };
    for (const SHeadingCase& c : cases)
    {
        ClickSprite(m_pPalace->GetSprite(c.nPageTab ? c.nPageTab : CDDDlgPalace::CITY_PAGE_TAB_BASE + 1));
        if (c.nSubPageTab)
            ClickSprite(m_pPalace->GetSprite(c.nSubPageTab));
        // Pressed on the heading, let go over the name's: nothing is sorted.
        const std::vector<int32_t> before = m_pPalace->m_lstListedCastleIDs;
        ClickHeading(c.nHeading, CITY_TABLE_NAME_HEADING);
        EXPECT_EQ(m_pPalace->m_lstListedCastleIDs, before) << c.nHeading;
        ClickHeading(c.nHeading, c.nHeading);
        const std::vector<int64_t> up = ListedFigures(c.figure);
        EXPECT_TRUE(std::is_sorted(up.begin(), up.end())) << c.nHeading;
        ClickHeading(c.nHeading, c.nHeading);
        const std::vector<int64_t> down = ListedFigures(c.figure);
        EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend())) << c.nHeading;
        EXPECT_NE(up, down) << c.nHeading;
    }
}

TEST_F(PalaceCityTableTest, TheArrowsMoveTheTableAPageWhileARowIsLeftBeyondIt)
{
    const int32_t nRows = CDDDlgPalace::PALACE_CITY_TABLE_VISIBLE_ROWS;
    const CDDSprite* pUp = m_pPalace->GetSprite(CDDDlgPalace::PALACE_BTN_CITY_UP);
    const CDDSprite* pDown = m_pPalace->GetSprite(CDDDlgPalace::PALACE_BTN_CITY_DOWN);
    ASSERT_TRUE(pUp && pDown);
    EXPECT_TRUE(pUp->IsVisible());
    // The nation is given other nations' towns (never a capital) until it holds a page and two.
    CWorldArmyTurn turn(*m_pData);
    std::vector<CCastle*> towns;
    for (CCastle* pCastle : m_pData->GetCastleList())
        if (pCastle->GetNationID() >= 0 && pCastle->GetNationID() != WORLD_TEST_NATION && !pCastle->IsCapital())
            towns.push_back(pCastle);
    ASSERT_GE(m_lstOwn.size() + towns.size(), static_cast<size_t>(nRows + 2));
    struct SArrowCase
    {
        int32_t nCities;
        int32_t nStart;
        bool bDown;
        int32_t nExpected;
    };
    // A page down only while a city is left beyond the page; up from the first row does nothing.
    const SArrowCase cases[] = {
        {nRows, 0, true, 0},      {nRows + 1, 0, true, nRows}, {nRows + 1, nRows, false, 0},
        {nRows + 1, 0, false, 0}, {nRows + 2, 0, true, nRows},
    };
    auto ownCount = [this]
    {
        int32_t nCount = 0;
        for (const CCastle* pCastle : m_pData->GetCastleList())
            nCount += pCastle->GetNationID() == WORLD_TEST_NATION ? 1 : 0;
        return nCount;
    };
    size_t nGiven = 0;
    int32_t nRun = 0;
    for (const SArrowCase& c : cases)
    {
        // A town handed over may bring others with it: the case needs its count exactly.
        while (ownCount() < c.nCities && nGiven < towns.size())
            if (towns[nGiven++]->GetNationID() != WORLD_TEST_NATION)
                turn.ChangeCityClan(*towns[nGiven - 1], WORLD_TEST_NATION, false, true);
        if (ownCount() != c.nCities)
            continue;
        ++nRun;
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MARRIAGE));
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
        ASSERT_EQ(static_cast<int32_t>(m_pPalace->m_lstListedCastleIDs.size()), c.nCities);
        m_pPalace->m_nCityListScrollPos = c.nStart;
        m_pPalace->ShowTabPanels(true, true);
        ClickSprite(
            m_pPalace->GetSprite(c.bDown ? CDDDlgPalace::PALACE_BTN_CITY_DOWN : CDDDlgPalace::PALACE_BTN_CITY_UP));
        EXPECT_EQ(m_pPalace->m_nCityListScrollPos, c.nExpected) << c.nCities << " " << c.nStart << " " << c.bDown;
        // The rows in view are those from the first one on.
        const int32_t nFirstID = m_pPalace->m_lstListedCastleIDs[static_cast<size_t>(c.nExpected)];
        const CDDSprite* pFirst = m_pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + nFirstID);
        ASSERT_NE(pFirst, nullptr);
        EXPECT_TRUE(pFirst->IsVisible());
        if (c.nExpected > 0)
        {
            const int32_t nAboveID = m_pPalace->m_lstListedCastleIDs[static_cast<size_t>(c.nExpected - 1)];
            EXPECT_FALSE(m_pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + nAboveID)->IsVisible());
        }
    }
    // Each count came about exactly.
    EXPECT_EQ(nRun, static_cast<int32_t>(std::size(cases)));
}
} // namespace
