// The personnel spreadsheet over the overview's person list, driven by clicks: the page tabs show
// each page's headings and that page's cells alone; a heading pressed and let go sorts the list by
// its column one way and, pressed again, the other, the cells reading in the order of the rows.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Finds what the sheet shows by arithmetic on sprite and text block ids: a page tab is the base
// below plus the page number, a cell or icon is its own base plus the person's id. Each test
// starts from the fixture's open palace on the main tab, turns to a page by clicking its tab, and
// only then reads that page's headings and cells. Row order is taken from where the row sprites
// stand on screen, and the figures of a column are read in that order. Values written straight
// into a person are followed by a click before the sheet is read again.
constexpr int32_t SHEET_TEST_TAB_BASE = 7706610;
// Headings and their cells (+ person id) the cases read.
struct SSheetTestColumn
{
    // Counted from 1, so page 3 has its tab at 7706610 + 3 = 7706613.
    int32_t nPage;
    int32_t nHeading;
    int32_t nCellBase;
};
constexpr SSheetTestColumn SHEET_TEST_AGE = {1, 7706660, 222237};
constexpr SSheetTestColumn SHEET_TEST_LEADERSHIP = {2, 7706671, 722248};
constexpr SSheetTestColumn SHEET_TEST_BATTLES = {3, 7706683, 1272260};
constexpr SSheetTestColumn SHEET_TEST_WIND = {4, 7706692, 1672269};
constexpr SSheetTestColumn SHEET_TEST_TRICK = {5, 7706707, 2372284};
// One column for each of the pages 1 to 5, no page twice: the visibility test takes a column to be
// shown exactly when its page is the current one.
constexpr SSheetTestColumn SHEET_TEST_COLUMNS[] = {SHEET_TEST_AGE, SHEET_TEST_LEADERSHIP, SHEET_TEST_BATTLES,
                                                   SHEET_TEST_WIND, SHEET_TEST_TRICK};

struct PalaceSpreadSheetTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietPalace(), nullptr);
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
        // A failed assertion here ends the set-up and the test body does not run. Sorting needs
        // several rows to say anything.
        ASSERT_GE(m_pPalace->m_PersonList.GetCount(), 3);
    }
    // The listed persons whose rows show, top to bottom.
    std::vector<CPerson*> ShownRows() const
    {
        std::vector<CPerson*> shown;
        for (int32_t i = 0; i < m_pPalace->m_PersonList.GetCount(); ++i)
        {
            // GetAt counts from 1 while the loop counts from 0.
            CPerson* pPerson = m_pPalace->m_PersonList.GetAt(i + 1);
            const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID());
            // A listed person may have no row sprite or a hidden one, as when the list is longer
            // than a page; he is left out.
            if (pRow && pRow->IsVisible())
                shown.push_back(pPerson);
        }
        // Sorting by height on the screen tests what the player sees, not the order the list
        // holds. The filter above has made sure that both sprites exist.
        std::stable_sort(shown.begin(), shown.end(),
                         [this](const CPerson* a, const CPerson* b)
                         {
                             return m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + a->GetID())->m_nY <
                                    m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + b->GetID())->m_nY;
                         });
        return shown;
    }
    // The column's cells of the rows shown, as numbers, top to bottom.
    std::vector<int32_t> ShownFigures(const SSheetTestColumn& column) const
    {
        std::vector<int32_t> figures;
        for (const CPerson* pPerson : ShownRows())
        {
            const CTextBlock* pCell = m_pPalace->GetTextBlock(column.nCellBase + pPerson->GetID());
            // A function that returns a value cannot use ASSERT, so a missing cell is recorded as
            // a failure and then skipped.
            EXPECT_NE(pCell, nullptr);
            if (!pCell)
                continue;
            EXPECT_TRUE(pCell->IsVisible());
            const std::u16string text = pCell->GetTextString();
            // Compared as numbers, since as text "10" would stand before "9". Narrowing each
            // character is enough for plain digits; text that does not begin with a number makes
            // stoi throw.
            figures.push_back(std::stoi(std::string(text.begin(), text.end())));
        }
        return figures;
    }
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void ClickHeading(int32_t nHeading)
    {
        const CDDSprite* pHeading = m_pPalace->GetSprite(nHeading);
        ASSERT_NE(pHeading, nullptr);
        ASSERT_TRUE(pHeading->IsVisible());
        ClickSprite(pHeading);
        // Once let go, the heading is back at column 0, unlike a page tab, which stays at column 2
        // while its page is current.
        EXPECT_EQ(pHeading->m_nColumn, 0);
    }
};
} // namespace

TEST_F(PalaceSpreadSheetTest, EachPageTabShowsItsHeadingsAndItsCellsAlone)
{
    // One person serves for all the pages, so only the page decides whether his cell shows.
    const CPerson* pFirst = ShownRows().front();
    for (const SSheetTestColumn& page : SHEET_TEST_COLUMNS)
    {
        ClickSprite(m_pPalace->GetSprite(SHEET_TEST_TAB_BASE + page.nPage));
        EXPECT_EQ(m_pPalace->m_nSpreadSheetPage, page.nPage);
        EXPECT_EQ(m_pPalace->GetSprite(SHEET_TEST_TAB_BASE + page.nPage)->m_nColumn, 2);
        // Five pages against five columns make 25 pairs, of which 5 must be visible.
        for (const SSheetTestColumn& other : SHEET_TEST_COLUMNS)
        {
            const bool bShown = other.nPage == page.nPage;
            EXPECT_EQ(m_pPalace->GetSprite(other.nHeading)->IsVisible(), bShown) << page.nPage << " " << other.nPage;
            const CTextBlock* pCell = m_pPalace->GetTextBlock(other.nCellBase + pFirst->GetID());
            // The cells of the other pages must exist too, only hidden.
            ASSERT_NE(pCell, nullptr) << other.nPage;
            EXPECT_EQ(pCell->IsVisible(), bShown) << page.nPage << " " << other.nPage;
        }
    }
    // The cells say what the persons are: his age this year, his battles.
    ClickSprite(m_pPalace->GetSprite(SHEET_TEST_TAB_BASE + 1));
    CPerson* pPerson = ShownRows().front();
    const std::u16string age = m_pPalace->GetTextBlock(SHEET_TEST_AGE.nCellBase + pPerson->GetID())->GetTextString();
    EXPECT_EQ(age, PalaceNumber(pPerson->GetAge(m_pData->GetCurrentYear())));
    // Another tab keeps the page; leaving the person lists hides the frame and the cells.
    ClickSprite(m_pPalace->GetSprite(SHEET_TEST_TAB_BASE + 3));
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_CITIES));
    EXPECT_EQ(m_pPalace->m_nSpreadSheetPage, 3);
    EXPECT_TRUE(m_pPalace->GetSprite(SHEET_TEST_BATTLES.nHeading)->IsVisible());
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_TECH_TREE));
    EXPECT_FALSE(m_pPalace->GetSprite(SHEET_TEST_BATTLES.nHeading)->IsVisible());
    EXPECT_FALSE(m_pPalace->GetSprite(SHEET_TEST_TAB_BASE + 1)->IsVisible());
    EXPECT_FALSE(m_pPalace->GetTextBlock(SHEET_TEST_BATTLES.nCellBase + pPerson->GetID())->IsVisible());
}

TEST_F(PalaceSpreadSheetTest, AHeadingSortsTheRowsByItsColumnOneWayThenTheOther)
{
    // Distinct figures on the first page of rows, in no order of theirs.
    int32_t nValue = 17;
    for (CPerson* pPerson : ShownRows())
    {
        pPerson->m_nLeadership = nValue;
        // Starting from 17 the figures run 17, 7, 82, 9, which is neither rising nor falling: 17 *
        // 37 = 629, 629 % 89 = 6, plus 1 gives 7. The result stays within 1 to 89.
        nValue = (nValue * 37) % 89 + 1;
    }
    for (const SSheetTestColumn& column : {SHEET_TEST_AGE, SHEET_TEST_LEADERSHIP})
    {
        ClickSprite(m_pPalace->GetSprite(SHEET_TEST_TAB_BASE + column.nPage));
        ClickHeading(column.nHeading);
        const std::vector<int32_t> first = ShownFigures(column);
        // Which way the first press sorts is left open; it is only noted here, so that the second
        // can be held to the opposite. Equal neighbours pass both ways: 7, 9, 9, 17 counts as
        // rising and must become 17, 9, 9, 7.
        const bool bUp = std::is_sorted(first.begin(), first.end());
        EXPECT_TRUE(bUp || std::is_sorted(first.rbegin(), first.rend())) << column.nHeading;
        ClickHeading(column.nHeading);
        const std::vector<int32_t> second = ShownFigures(column);
        if (bUp)
            EXPECT_TRUE(std::is_sorted(second.rbegin(), second.rend())) << column.nHeading;
        else
            EXPECT_TRUE(std::is_sorted(second.begin(), second.end())) << column.nHeading;
        // A column of equal figures would pass as sorted both ways, so the two readings must also
        // differ.
        EXPECT_NE(first, second) << column.nHeading;
    }
}

TEST_F(PalaceSpreadSheetTest, TheStatusIconTellsWhetherThePersonIsAtHomeOrOnHisWay)
{
    constexpr int32_t ARRIVING_ICON = 7706711;
    constexpr int32_t AT_HOME_ICON = 7756712;
    constexpr int32_t WITH_ARMY_ICON = 7806713;
    CPerson* pPerson = ShownRows().front();
    struct SStatusCase
    {
        int32_t nAwayState;
        int32_t nShownIcon;
    };
    // The order matters: the last case leaves the person at home, the state whose icon the
    // placement checks below look at.
    const SStatusCase cases[] = {{3, ARRIVING_ICON}, {0, AT_HOME_ICON}};
    for (const SStatusCase& c : cases)
    {
        pPerson->m_nAwayState = c.nAwayState;
        // The page turned again refreshes the rows.
        ClickSprite(m_pPalace->GetSprite(SHEET_TEST_TAB_BASE + 2));
        // All three icons must exist for the person and just one may show; the army icon is
        // expected hidden in both cases.
        for (int32_t nIcon : {ARRIVING_ICON, AT_HOME_ICON, WITH_ARMY_ICON})
        {
            const CDDSprite* pIcon = m_pPalace->GetSprite(nIcon + pPerson->GetID());
            ASSERT_NE(pIcon, nullptr) << nIcon;
            EXPECT_EQ(pIcon->IsVisible(), nIcon == c.nShownIcon) << c.nAwayState << " " << nIcon;
        }
    }
    // On every page the icon stands under that page's status heading, on its person's row.
    const int32_t statusHeadings[] = {7706668, 7706679, 7706689, 7706700, 7706708};
    for (int32_t nPage = 1; nPage <= 5; ++nPage)
    {
        ClickSprite(m_pPalace->GetSprite(SHEET_TEST_TAB_BASE + nPage));
        const CDDSprite* pIcon = m_pPalace->GetSprite(AT_HOME_ICON + pPerson->GetID());
        const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID());
        const CDDSprite* pHeading = m_pPalace->GetSprite(statusHeadings[nPage - 1]);
        ASSERT_TRUE(pIcon && pRow && pHeading) << nPage;
        EXPECT_TRUE(pHeading->IsVisible()) << nPage;
        // Across, the whole icon must fit in the heading: under a heading at x 400 and 60 wide, an
        // icon 20 wide may start from 400 to 440.
        EXPECT_GE(pIcon->m_nX, pHeading->m_nX) << nPage;
        EXPECT_LE(pIcon->m_nX + pIcon->m_nWidth, pHeading->m_nX + pHeading->m_nWidth) << nPage;
        // Down, only the icon's top edge is held to the row: for a row at y 100 and 24 high it may
        // lie from 100 to 123.
        EXPECT_GE(pIcon->m_nY, pRow->m_nY) << nPage;
        EXPECT_LT(pIcon->m_nY, pRow->m_nY + pRow->m_nHeight) << nPage;
    }
}
