// The army panel's table keeps a row of its own for every person of the castle: the row sprite with
// his tiny portrait, the cells of the five pages found by his id, the status marks and texts. The
// window of twelve shows the rows from its scroll and hides the rest; a row moved takes its cells
// along; opening the table again reuses what stands; the panel closed leaves no cell behind.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "persons/Person.h"
#include "support/PersonSheetRows.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <string>
#include <utility>

namespace
{
struct WorldMapPersonRowsTest : WorldMapTest
{
    void SetUp() override
    {
        WorldMapTest::SetUp();
        m_pMap = Open(NewCampaignRecord());
        ASSERT_NE(m_pMap, nullptr);
        m_pCapital = m_pMap->GetCampaignData()->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
        ASSERT_NE(m_pCapital, nullptr);
        m_pMap->SelectCastle(m_pCapital->m_nCastleID);
        m_pMap->OpenArmyPanel();
        ASSERT_TRUE(m_pMap->m_bArmyPanelOpen);
    }
    CDDScrollScene& Scene() const { return *m_pMap->GetScrollScene(); }
    CTextBlock* Cell(const CPerson& person, int32_t nPage, int32_t c) const
    {
        return Scene().GetTextBlock(CDDModeWrld::GetSpreadsheetCellID(
            person.GetID(), nPage, CDDModeWrld::GetSpreadsheetFirstColumn(nPage) + c));
    }
    // The number of the person's cells of every page that the scene holds.
    int32_t CellCount(const CPerson& person) const
    {
        int32_t n = 0;
        for (int32_t p = 1; p <= CDDModeWrld::ARMY_TAB_COUNT; ++p)
            for (int32_t c = 0; c < CDDModeWrld::GetSpreadsheetColumnCount(p); ++c)
                n += Cell(person, p, c) != nullptr;
        return n;
    }
    CPerson* Unmarried() const
    {
        for (CPerson* pPerson : m_pMap->m_PersonList)
            if (pPerson && pPerson->m_nSpouseID == -1)
                return pPerson;
        return nullptr;
    }

    CDDModeWrld* m_pMap = nullptr;
    CCastle* m_pCapital = nullptr;
};

TEST_F(WorldMapPersonRowsTest, EveryColumnOfEveryPageHasItsCellIdInThePersonsRow)
{
    // (person, page, column k across the pages, id)
    const int32_t cases[][4] = {{0, 1, 0, 186},          {0, 1, 10, 500196},  {0, 2, 11, 550198},  {0, 2, 20, 1000207},
                                {0, 3, 28, 1400216},     {0, 4, 38, 1900227}, {0, 5, 45, 2250235}, {0, 5, 46, 2300236},
                                {7, 3, 21, 7 + 1050209}, {49999, 1, 0, 50185}};
    for (const auto& c : cases)
        EXPECT_EQ(CDDModeWrld::GetSpreadsheetCellID(c[0], c[1], c[2]), c[3]) << c[1] << " " << c[2];
    // Each header carries its heading as the text block of its own id: 134 to 184.
    for (const auto& [nHeader, nHeading] : {std::pair{104218, 134}, {104228, 144}, {104248, 164}, {104268, 184}})
    {
        const CDDSprite* pHeader = Scene().GetSprite(nHeader);
        ASSERT_TRUE(pHeader && pHeader->GetLabel()) << nHeader;
        EXPECT_EQ(pHeader->GetLabel()->m_nID, nHeading);
    }
    // The pages' first columns and their counts, the status column last on each.
    const int32_t pages[][2] = {{0, 11}, {11, 10}, {21, 9}, {30, 10}, {40, 7}};
    for (int32_t p = 1; p <= CDDModeWrld::ARMY_TAB_COUNT; ++p)
    {
        EXPECT_EQ(CDDModeWrld::GetSpreadsheetFirstColumn(p), pages[p - 1][0]) << p;
        EXPECT_EQ(CDDModeWrld::GetSpreadsheetColumnCount(p), pages[p - 1][1]) << p;
    }
}

TEST_F(WorldMapPersonRowsTest, TheWindowShowsTheRowsFromItsScrollAndHidesTheOthers)
{
    const int32_t nPersons = m_pMap->m_PersonList.GetCount();
    ASSERT_GT(nPersons, CDDModeWrld::ARMY_VISIBLE_ROWS);
    m_pMap->SetArmyPanelTab(2);
    for (const int32_t nTop : {0, CDDModeWrld::ARMY_VISIBLE_ROWS})
    {
        m_pMap->ScrollPersonList(nTop);
        const int32_t nShownTop = m_pMap->m_nPersonListTop;
        for (int32_t i = 0; i < nPersons; ++i)
        {
            const CPerson& person = *m_pMap->m_PersonList.GetAt(i + 1);
            const bool bInWindow = i >= nShownTop && i < nShownTop + CDDModeWrld::ARMY_VISIBLE_ROWS;
            const CDDSprite* pRow = Scene().GetSprite(CDDModeWrld::SPREADSHEET_ROW_BASE + person.GetID());
            ASSERT_NE(pRow, nullptr) << i;
            EXPECT_EQ(pRow->IsVisible(), bInWindow) << "row " << i << " top " << nShownTop;
            for (int32_t c = 0; c < CDDModeWrld::GetSpreadsheetColumnCount(2); ++c)
                EXPECT_EQ(Cell(person, 2, c)->IsVisible(), bInWindow) << "row " << i << " column " << c;
            // The other pages' cells wait hidden.
            EXPECT_FALSE(Cell(person, 1, 0)->IsVisible()) << i;
            // His tiny portrait leads the row; the name follows it.
            const CDDSprite* pFace = Scene().GetSprite(CDDModeWrld::SPREADSHEET_TINY_PORTRAIT_BASE + person.GetID());
            ASSERT_NE(pFace, nullptr) << i;
            EXPECT_EQ(pFace->GetParent(), pRow);
            EXPECT_EQ(pFace->IsVisible(), bInWindow);
            const CDDSprite* pNameHeader = Scene().GetSprite(104230);
            ASSERT_NE(pNameHeader, nullptr);
            EXPECT_EQ(Cell(person, 2, 0)->m_nX, pNameHeader->m_nX + pFace->m_nWidth + 5) << i;
            EXPECT_GT(Cell(person, 2, 0)->m_nX, pFace->m_nX + pFace->m_nWidth) << i;
            EXPECT_LE(pFace->m_nHeight, pRow->m_nHeight) << "the face fits its row";
            if (bInWindow)
            {
                EXPECT_EQ(Cell(person, 2, 0)->m_nY, pRow->m_nY + 1) << "the cells stand in their row";
            }
        }
    }
    // A page put away hides even the window's rows.
    m_pMap->ShowSpreadsheetPage2(false);
    EXPECT_FALSE(SHEET_CellShown(*m_pMap, 0, 1, 2));
}

TEST_F(WorldMapPersonRowsTest, ARowMovedTakesItsCellsAndAnUnmarriedPersonHasNoSpouseCell)
{
    CPerson* pSingle = Unmarried();
    ASSERT_NE(pSingle, nullptr);
    m_pMap->SetArmyPanelTab(3);
    EXPECT_EQ(Cell(*pSingle, 3, 7), nullptr) << "no spouse, no cell";
    EXPECT_NE(Cell(*pSingle, 3, 6), nullptr);
    const CDDSprite* pRow = Scene().GetSprite(CDDModeWrld::SPREADSHEET_ROW_BASE + pSingle->GetID());
    const CDDSprite* pFace = Scene().GetSprite(CDDModeWrld::SPREADSHEET_TINY_PORTRAIT_BASE + pSingle->GetID());
    ASSERT_TRUE(pRow && pFace);
    const int32_t nStatusY = Cell(*pSingle, 3, 8)->m_nY;
    m_pMap->SetSpreadsheetRowY(*pSingle, 600);
    EXPECT_EQ(pRow->m_nY, 600);
    EXPECT_EQ(pFace->m_nY, 601) << "the portrait moves with its row";
    for (int32_t p = 1; p <= CDDModeWrld::ARMY_TAB_COUNT; ++p)
        for (int32_t c = 0; c + 1 < CDDModeWrld::GetSpreadsheetColumnCount(p); ++c)
        {
            const CTextBlock* pCell = Cell(*pSingle, p, c);
            EXPECT_TRUE(!pCell || pCell->m_nY == 601) << "page " << p << " column " << c;
        }
    EXPECT_EQ(Cell(*pSingle, 3, 8)->m_nY, nStatusY) << "the status cell is placed with its status";
}

TEST_F(WorldMapPersonRowsTest, TheBuildersRefreshWhatStandsAndTheClosedPanelLeavesNoCell)
{
    CPerson& first = *m_pMap->m_PersonList.GetAt(1);
    const CDDSprite* pRow = Scene().GetSprite(CDDModeWrld::SPREADSHEET_ROW_BASE + first.GetID());
    ASSERT_NE(pRow, nullptr);
    CTextBlock* pPolitics = Cell(first, 1, 3);
    ASSERT_NE(pPolitics, nullptr);
    first.m_nPoliticalSkill = 87;
    m_pMap->BuildPersonRowTab1(first, pRow->m_nY);
    EXPECT_EQ(Cell(first, 1, 3), pPolitics) << "the cell standing is reused";
    EXPECT_EQ(SHEET_CellText(*m_pMap, 0, 3, 1), "87");
    EXPECT_FALSE(pPolitics->IsVisible()) << "the builder leaves the showing to the page switch";
    m_pMap->RefreshArmyPanelTab();
    EXPECT_TRUE(pPolitics->IsVisible());

    // One page removed: its cells go, its status cell too, the other pages' stay.
    const int32_t nCells = CellCount(first);
    m_pMap->RemoveSpreadsheetRowPage2(first);
    EXPECT_EQ(CellCount(first), nCells - CDDModeWrld::GetSpreadsheetColumnCount(2));
    EXPECT_NE(Cell(first, 1, 0), nullptr);
    m_pMap->BuildSpreadsheetRowPage2(first, pRow->m_nY);
    EXPECT_EQ(CellCount(first), nCells);

    // Closed, the panel leaves no cell of any person; opened again, every row is made afresh.
    const int32_t nID = first.GetID();
    m_pMap->CloseArmyPanel();
    EXPECT_EQ(CellCount(first), 0);
    EXPECT_EQ(Scene().GetSprite(CDDModeWrld::SPREADSHEET_ROW_BASE + nID), nullptr);
    m_pMap->OpenArmyPanel();
    ASSERT_TRUE(m_pMap->m_bArmyPanelOpen);
    EXPECT_EQ(CellCount(first), nCells);
    EXPECT_NE(Scene().GetSprite(CDDModeWrld::SPREADSHEET_ROW_BASE + nID), nullptr);
}
} // namespace

namespace
{
TEST_F(WorldMapPersonRowsTest, APersonListedTwiceHasTheRowOfHisFirstEntry)
{
    CPerson* pFirst = m_pMap->m_PersonList.GetAt(1);
    ASSERT_NE(pFirst, nullptr);
    const int32_t nPersons = m_pMap->m_PersonList.GetCount();
    ASSERT_GT(nPersons, CDDModeWrld::ARMY_VISIBLE_ROWS);
    m_pMap->m_PersonList.Add(pFirst);
    // His second entry stands in the last window, his first does not: his row and cells are put away.
    m_pMap->ScrollPersonList(nPersons);
    ASSERT_GT(m_pMap->m_nPersonListTop, 0);
    EXPECT_FALSE(Scene().GetSprite(CDDModeWrld::SPREADSHEET_ROW_BASE + pFirst->GetID())->IsVisible());
    EXPECT_FALSE(Cell(*pFirst, 1, 0)->IsVisible());
    // Back at the top his first entry's row shows him.
    m_pMap->ScrollPersonList(0);
    EXPECT_TRUE(Scene().GetSprite(CDDModeWrld::SPREADSHEET_ROW_BASE + pFirst->GetID())->IsVisible());
    EXPECT_TRUE(Cell(*pFirst, 1, 0)->IsVisible());
    EXPECT_EQ(Cell(*pFirst, 1, 0)->m_nY, Scene().GetSprite(CDDModeWrld::ARMY_PAGE_SPRITE)->m_nY + 22 + 1)
        << "in the first line";
}
} // namespace

namespace
{
TEST_F(WorldMapPersonRowsTest, APressOnARowsPortraitChoosesItsPerson)
{
    for (int32_t r = 0; r < CDDModeWrld::ARMY_VISIBLE_ROWS; ++r)
    {
        CPerson* pPerson = m_pMap->GetPersonInWindowRow(r);
        if (!pPerson || m_pCapital->GetArmyJoinFlags(*pPerson, nullptr) != ARMY_JOIN_FREE)
            continue;
        const CDDSprite* pFace = Scene().GetSprite(CDDModeWrld::SPREADSHEET_TINY_PORTRAIT_BASE + pPerson->GetID());
        ASSERT_NE(pFace, nullptr);
        EXPECT_EQ(Scene().GetSpriteAtPoint(CPoint2i(pFace->m_nX + 5, pFace->m_nY + 5), false, false, false), pFace)
            << "the face lies over its row";
        ClickSprite(pFace);
        ASSERT_EQ(m_pMap->m_ChosenOfficers.size(), 1u);
        EXPECT_EQ(m_pMap->m_ChosenOfficers.front().nPersonID, pPerson->GetID());
        EXPECT_EQ(SHEET_RowSprite(*m_pMap, r)->m_nColumn, 2) << "his row shows him chosen";
        return;
    }
    FAIL() << "no person free to serve in the first window";
}
} // namespace
