// The overview's city table on a fixture campaign, driven by clicks as the player drives it: it
// lists the nation's cities; its tabs turn the pages (troops and food with their made and held
// sub-pages) and show exactly that page's headings and cells; a foreign city tells nothing; a city
// row clicked with a general chosen brings up the OK button, and OK then Yes sends him there.
#include "worldmap/WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgConfirm.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "ui/TextBlock.h"

#include <string>
#include <vector>

namespace
{
// Cell blocks (+ castle id) of the columns the cases look at.
constexpr int32_t CITY_TABLE_GOVERNOR_CELL = 112709;
constexpr int32_t CITY_TABLE_HEAVY_MADE_CELL = 115716;
constexpr int32_t CITY_TABLE_HEAVY_HELD_CELL = 118222;
constexpr int32_t CITY_TABLE_FOOD_MADE_CELL = 120729;
constexpr int32_t CITY_TABLE_FOOD_HELD_CELL = 121732;
constexpr int32_t CITY_TABLE_CELLS[] = {CITY_TABLE_GOVERNOR_CELL, CITY_TABLE_HEAVY_MADE_CELL,
                                        CITY_TABLE_HEAVY_HELD_CELL, CITY_TABLE_FOOD_MADE_CELL,
                                        CITY_TABLE_FOOD_HELD_CELL};
constexpr int32_t CITY_TABLE_SUPPLIES = 4321;

struct PalaceCityTableTest : WorldMapTest
{
    void SetUp() override
    {
        WorldMapTest::SetUp();
        m_pMap = OpenQuietCampaign();
        ASSERT_NE(m_pMap, nullptr);
        m_pData = m_pMap->GetCampaignData();
        Send(WM_MOUSEMOVE, 0, At(500, 300));
        Send(WM_CHAR, 'p', 0);
        m_pPalace = dynamic_cast<CDDDlgPalace*>(m_pMap->GetDialog());
        ASSERT_NE(m_pPalace, nullptr);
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
    CDDModeWrld* m_pMap = nullptr;
    CCampaignData* m_pData = nullptr;
    CDDDlgPalace* m_pPalace = nullptr;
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
    const std::u16string held = Cell(CITY_TABLE_FOOD_HELD_CELL, castle)->GetTextString();
    EXPECT_EQ(held, u"4321");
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
    for (int32_t nColumn = 1; nColumn < 14; ++nColumn)
        EXPECT_EQ(m_pPalace->GetCityRowValue(*pForeign, nColumn), u"?") << nColumn;
    // The player's own capital tells who governs it: its ruler.
    const CCastle* pCapital = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
    ASSERT_NE(pCapital, nullptr);
    CPerson* pRuler = const_cast<CPerson*>(m_pData->GetNationRuler(WORLD_TEST_NATION, false));
    ASSERT_NE(pRuler, nullptr);
    EXPECT_EQ(m_pPalace->GetCityRowValue(*pCapital, 0), std::u16string(pRuler->GetLocalizedName()));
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
    ASSERT_NE(dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog), nullptr);
    Send(WM_CHAR, 'y', 0);
    for (int i = 0; i < 3 && m_pPalace->m_pSubDialog; ++i)
        Pass();
    EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(pGeneral->m_nBaseCityID, pDestination->m_nCastleID);
}
} // namespace
