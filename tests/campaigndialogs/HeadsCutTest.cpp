// The heads-cut list over the data tree: opened from the person card, its sorting by each column in
// both directions (its own copy only), its eight-row window and arrows, the chosen general's story
// and portrait with the more button, Return, and rows for records whose ids cannot number a row.
#include "CampaignDialogsFixture.h"

#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "campaigndialogs/DlgHeadsCut.h"
#include "dialogs/DialogHelpers.h"
#include "persons/HistoryRecord.h"
#include "shell/EditionPaths.h"
#include "shell/TextFitting.h"

#include <memory>
#include <set>
#include <vector>

using namespace cdlg;

namespace
{
// Each test fills m_list through Add and builds the dialog from it. The record pointers stay at
// hand afterwards, because rows are looked up by record and not by id.
struct HeadsCutTest : CampaignDialogsTest
{
    void TearDown() override
    {
        // Add allocates with new and nothing else here deletes, so the list frees its records.
        // This comes before the base class takes the campaign down.
        m_list.Clear(true);
        CampaignDialogsTest::TearDown();
    }
    // Makes a record, hands it to m_list and returns it for row lookups; the pointer is good until
    // TearDown. pStory is a text template's name and not the text itself, and left empty it gives
    // a record without a story of its own.
    CHistoryRecord* Add(int32_t nID, const char16_t* pName, int32_t nYear, int32_t nTitle, const char* pNation,
                        const char* pStory = "")
    {
        auto* pRecord = new CHistoryRecord;
        pRecord->m_nID = nID;
        pRecord->m_Details.m_wstrName.SetText(pName);
        pRecord->m_Details.m_dateDeath.SetYear(nYear);
        pRecord->m_Details.m_nTitle = nTitle;
        // Spreads the flags over 0 to 5 for ids from 0 up: id 8 gives 2, id 60000 gives 0. The id
        // -1 gives -1, since the remainder keeps the sign.
        pRecord->m_Details.m_nNationFlagID = nID % 6;
        pRecord->m_Details.m_strNationName.SetText(pNation);
        pRecord->m_Details.m_strExtraText.SetText(pStory);
        // Every record borrows the general's portrait, so the portrait checks have a picture to
        // load.
        if (const CPerson* pGeneral = General())
            pRecord->m_Details.m_strPortrait.SetText(pGeneral->m_szPortrait);
        m_list.AddTail(pRecord);
        return pRecord;
    }
    // The names in the order the dialog holds them now, which is how the tests see a sort. GetAt
    // counts from 1 here, so the loop runs up to and including the count.
    static std::vector<std::u16string> Names(const CDlgHeadsCut& dialog)
    {
        std::vector<std::u16string> names;
        for (int32_t n = 1; n <= dialog.GetRecords().GetCount(); ++n)
            names.push_back(dialog.GetRecords().GetAt(n)->m_Details.m_wstrName.GetStdString());
        return names;
    }
    // A row is several elements numbered row key plus a fixed offset. The background and the name
    // must be shown or hidden together, so a scroll that moves only one of them fails here.
    static bool RowShown(const CDlgHeadsCut& dialog, const CHistoryRecord* pRecord)
    {
        const CDDSprite* pRow = dialog.GetSprite(dialog.GetRowKey(pRecord) + CDlgHeadsCut::ROW_BACKGROUND);
        const CTextBlock* pName = dialog.GetTextBlock(dialog.GetRowKey(pRecord) + CDlgHeadsCut::ROW_NAME);
        EXPECT_TRUE(pRow && pName);
        EXPECT_EQ(pRow->IsVisible(), pName->IsVisible());
        return pRow->IsVisible();
    }
    CHistoryList m_list;
};
} // namespace

TEST_F(HeadsCutTest, TheCardsHeadsButtonOpensTheListAndReturnClosesItOnThePress)
{
    CPerson* pGeneral = General();
    ASSERT_NE(pGeneral, nullptr);
    // The same records now stand in both m_list and the person's history; only m_list may free
    // them.
    pGeneral->m_lstHistory.AddTail(Add(3, u"Orvan", 1540, 2, "Belvask"));
    pGeneral->m_lstHistory.AddTail(Add(4, u"Bael", 1545, 3, "Quesmir"));
    CDDDlgPersonnelInfo::SOptions options;
    options.pCampaign = m_pCampaign;
    auto card = std::make_unique<CDDDlgPersonnelInfo>(GAME_GetEditionPath("images\\cmn\\dlgPersonalInfo_bkgnd.bmp"),
                                                      CPoint2i(213, 171), pGeneral, options);
    ClickOn(*card, card->GetSprite(CDDDlgPersonnelInfo::BUTTON_HEADS_CUT));
    EXPECT_FALSE(card->m_bCloseRequested);
    // The cast gives null both when nothing opened and when another kind of dialog did, so the
    // assertion below covers both.
    auto* pList = dynamic_cast<CDlgHeadsCut*>(card->m_pSubDialog);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->m_nDialogID, CDlgHeadsCut::DIALOG_TYPE);
    EXPECT_EQ(Names(*pList), (std::vector<std::u16string>{u"Orvan", u"Bael"}));
    EXPECT_GT(pList->GetSprite(CDlgHeadsCut::SPRITE_RETURN)->m_nWidth, 4) << "the Return picture did not load";

    // Sorting reorders the list's own copy, not the person's.
    ClickOn(*card, pList->GetSprite(CDlgHeadsCut::SPRITE_FIRST_HEADER + CDlgHeadsCut::COLUMN_NAME));
    EXPECT_EQ(Names(*pList), (std::vector<std::u16string>{u"Bael", u"Orvan"}));
    EXPECT_EQ(pGeneral->m_lstHistory.GetAt(1)->m_Details.m_wstrName.GetStdString(), u"Orvan");

    const CDDSprite* pReturn = pList->GetSprite(CDlgHeadsCut::SPRITE_RETURN);
    // Only the press is sent, with no release after it: the close request has to come from the
    // button going down. The message goes to the card, which passes it on to the open list.
    SendTo(*card, WM_LBUTTONDOWN, pReturn->m_nX + 5, pReturn->m_nY + 5);
    EXPECT_TRUE(pList->m_bCloseRequested);
    // The card drops a sub-dialog that asked to close during its Action, so pList and pReturn are
    // not used past this point.
    card->Action();
    EXPECT_EQ(card->m_pSubDialog, nullptr);
    EXPECT_FALSE(card->m_bCloseRequested) << "the card stays open under the list";
    // Empties the person's list without deleting, since TearDown frees these records through
    // m_list; deleting here as well would free them twice.
    pGeneral->m_lstHistory.Clear(false);
}

TEST_F(HeadsCutTest, EachHeaderSortsAscendingFirstThenAlternatelyAndKeepsEqualKeysInOrder)
{
    Add(1, u"abe", 1550, 5, "Malvorra");
    Add(2, u"Zed", 1548, 2, "Belvask");
    Add(3, u"Mira", 1550, 9, "Quesmir");
    Add(4, u"Corr", 1548, 2, "Halven");
    CDlgHeadsCut dialog(m_list);
    const auto clickHeader = [&](int32_t nColumn)
    { ClickOn(dialog, dialog.GetSprite(CDlgHeadsCut::SPRITE_FIRST_HEADER + nColumn)); };
    // The steps run on one dialog, each starting from the order the last one left. The second year
    // click shows that descending is a stable sort and not a reversal: Zed, Corr, abe, Mira
    // becomes abe, Mira, Zed, Corr, where reversing would give Mira, abe, Corr, Zed. The first
    // nation click follows a single title click and still sorts ascending, so the alternation
    // starts anew with another column.
    const struct
    {
        int32_t nColumn;
        std::vector<std::u16string> expected;
    } steps[] = {
        // By code unit: upper case before lower case.
        {CDlgHeadsCut::COLUMN_NAME, {u"Corr", u"Mira", u"Zed", u"abe"}},
        {CDlgHeadsCut::COLUMN_NAME, {u"abe", u"Zed", u"Mira", u"Corr"}},
        // Equal years keep the order they had.
        {CDlgHeadsCut::COLUMN_YEAR, {u"Zed", u"Corr", u"abe", u"Mira"}},
        {CDlgHeadsCut::COLUMN_YEAR, {u"abe", u"Mira", u"Zed", u"Corr"}},
        {CDlgHeadsCut::COLUMN_TITLE, {u"Zed", u"Corr", u"abe", u"Mira"}},
        {CDlgHeadsCut::COLUMN_NATION, {u"Zed", u"Corr", u"abe", u"Mira"}},
        {CDlgHeadsCut::COLUMN_NATION, {u"Mira", u"abe", u"Corr", u"Zed"}},
    };
    for (const auto& step : steps)
    {
        clickHeader(step.nColumn);
        EXPECT_EQ(Names(dialog), step.expected) << step.nColumn;
        EXPECT_EQ(dialog.GetSortColumn(), step.nColumn);
    }
    // Pressed on a header and released elsewhere: nothing sorts, the header is released.
    const CDDSprite* pYear = dialog.GetSprite(CDlgHeadsCut::SPRITE_FIRST_HEADER + CDlgHeadsCut::COLUMN_YEAR);
    SendTo(dialog, WM_LBUTTONDOWN, pYear->m_nX + 3, pYear->m_nY + 3);
    // The header's picture column is 1 while it is held down and 0 once released, wherever the
    // release lands.
    EXPECT_EQ(pYear->m_nColumn, 1);
    SendTo(dialog, WM_LBUTTONUP, 5, 5);
    EXPECT_EQ(pYear->m_nColumn, 0);
    EXPECT_EQ(Names(dialog), steps[std::size(steps) - 1].expected);
    // The rows stand in the new order, one under the other.
    const CHistoryRecord* pFirst = dialog.GetRecords().GetAt(1);
    const CHistoryRecord* pSecond = dialog.GetRecords().GetAt(2);
    const CDDSprite* pRow1 = dialog.GetSprite(dialog.GetRowKey(pFirst) + CDlgHeadsCut::ROW_BACKGROUND);
    const CDDSprite* pRow2 = dialog.GetSprite(dialog.GetRowKey(pSecond) + CDlgHeadsCut::ROW_BACKGROUND);
    EXPECT_EQ(pRow2->m_nY - pRow1->m_nY, pRow1->m_nHeight);
    EXPECT_EQ(dialog.GetTextBlock(dialog.GetRowKey(pFirst) + CDlgHeadsCut::ROW_NAME)->m_nY, pRow1->m_nY);
}

TEST_F(HeadsCutTest, TheArrowsMoveAnEightRowWindowThatStaysInsideTheList)
{
    {
        // m_list is still empty here. With eight rows to a window the last top row would come to 0
        // - 8 = -8, so the down arrow must be held at 0, and sorting no records must do no harm.
        CDlgHeadsCut empty(m_list);
        ClickOn(empty, empty.GetSprite(CDlgHeadsCut::SPRITE_DOWN));
        ClickOn(empty, empty.GetSprite(CDlgHeadsCut::SPRITE_FIRST_HEADER));
        EXPECT_EQ(empty.GetTopRow(), 0);
        EXPECT_EQ(empty.GetRecords().GetCount(), 0);
    }
    std::vector<CHistoryRecord*> records;
    for (int32_t i = 0; i < 20; ++i)
        records.push_back(Add(i, u"General", 1530 + i, 1, "Halven"));
    CDlgHeadsCut dialog(m_list);
    for (int32_t i = 0; i < 20; ++i)
        EXPECT_EQ(RowShown(dialog, records[static_cast<size_t>(i)]), i < 8) << i;
    ClickOn(dialog, dialog.GetSprite(CDlgHeadsCut::SPRITE_UP));
    EXPECT_EQ(dialog.GetTopRow(), 0);
    // Twenty records and eight rows leave 20 - 8 = 12 as the last top row, so the final three of
    // the fifteen clicks change nothing.
    for (int32_t i = 0; i < 15; ++i)
        ClickOn(dialog, dialog.GetSprite(CDlgHeadsCut::SPRITE_DOWN));
    EXPECT_EQ(dialog.GetTopRow(), 12);
    for (int32_t i = 0; i < 20; ++i)
        EXPECT_EQ(RowShown(dialog, records[static_cast<size_t>(i)]), i >= 12) << i;
    // The first row shown stands where the list begins.
    const CDDSprite* pTop = dialog.GetSprite(dialog.GetRowKey(records[12]) + CDlgHeadsCut::ROW_BACKGROUND);
    const CDDSprite* pHeader = dialog.GetSprite(CDlgHeadsCut::SPRITE_FIRST_HEADER);
    EXPECT_EQ(pTop->m_nY, pHeader->m_nY + pHeader->m_nHeight);
}

TEST_F(HeadsCutTest, AChosenRowShowsItsStoryAndPortraitAndMoreOpensTheCurrentStory)
{
    CHistoryRecord* pLong = Add(7, u"Orvan", 1540, 2, "Belvask");
    // The story names a text template whose text is "Year", which is what the checks below expect
    // to read.
    CHistoryRecord* pShort = Add(8, u"Bael", 1545, 3, "Quesmir", "LOCALTEXT_JUSK_HEADSCUT_COL_HEADER_YEAR");
    CDlgHeadsCut dialog(m_list);
    const CDDSprite* pMore = dialog.GetSprite(CDlgHeadsCut::SPRITE_MORE);
    ASSERT_NE(pMore, nullptr);
    EXPECT_FALSE(pMore->IsVisible());
    EXPECT_EQ(dialog.GetSelectedID(), -1);

    // No story of his own: the fictional one, too long for the box, cut and with "more".
    ClickOn(dialog, dialog.GetSprite(dialog.GetRowKey(pLong) + CDlgHeadsCut::ROW_BACKGROUND));
    EXPECT_EQ(dialog.GetSelectedID(), 7);
    // Usable ids serve as row keys unchanged, so 7 and 8 can address the elements directly.
    // Picture column 1 marks the chosen row, and it goes back to 0 when another row is chosen.
    EXPECT_EQ(dialog.GetSprite(7 + CDlgHeadsCut::ROW_BACKGROUND)->m_nColumn, 1);
    const CTextBlock* pStory = dialog.GetTextBlock(7 + CDlgHeadsCut::ROW_DESCRIPTION);
    ASSERT_NE(pStory, nullptr);
    EXPECT_EQ(pStory->GetTextString().back(), u'.');
    EXPECT_TRUE(pMore->IsVisible());
    const CDDSprite* pPortrait = dialog.GetSprite(7 + CDlgHeadsCut::ROW_LARGE_PORTRAIT);
    ASSERT_NE(pPortrait, nullptr);
    EXPECT_GT(pPortrait->m_nHeight, 4) << "the portrait did not load";
    EXPECT_GT(dialog.GetSprite(7 + CDlgHeadsCut::ROW_TINY_PORTRAIT)->m_nHeight, 4) << "no tiny portrait";

    // The short story replaces it; the more button stays and opens the current one.
    ClickOn(dialog, dialog.GetSprite(dialog.GetRowKey(pShort) + CDlgHeadsCut::ROW_BACKGROUND));
    // Choosing another row hides the earlier story and portrait but does not remove them, so the
    // pointers taken above can still be read.
    EXPECT_FALSE(pStory->IsVisible());
    EXPECT_FALSE(pPortrait->IsVisible());
    EXPECT_EQ(Text(dialog, 8 + CDlgHeadsCut::ROW_DESCRIPTION), u"Year");
    EXPECT_EQ(dialog.GetSprite(7 + CDlgHeadsCut::ROW_BACKGROUND)->m_nColumn, 0);
    EXPECT_TRUE(pMore->IsVisible());
    ClickOn(dialog, pMore);
    ASSERT_NE(dialog.m_pSubDialog, nullptr);
    EXPECT_EQ(dialog.m_pSubDialog->m_nDialogID, DIALOG_TYPE_CLICKABLE_IMAGE);
    // The pop-up must show the second record's text; a button still tied to the row that first
    // revealed it would open the long story.
    EXPECT_EQ(Text(*dialog.m_pSubDialog, 0), u"Year");
    EXPECT_FALSE(dialog.m_bCloseRequested);
}

TEST_F(HeadsCutTest, RecordsWhoseIdsCannotNumberARowGetFreeNumbers)
{
    // Records made outside a campaign keep the id -1; ids past the rows' range or repeated would
    // make two rows share their elements.
    CHistoryRecord* a = Add(-1, u"A", 1540, 1, "X");
    CHistoryRecord* b = Add(-1, u"B", 1540, 1, "X");
    CHistoryRecord* c = Add(0, u"C", 1540, 1, "X");
    CHistoryRecord* d = Add(60000, u"D", 1540, 1, "X");
    CHistoryRecord* e = Add(0, u"E", 1540, 1, "X");
    // An empty entry must be skipped when the dialog copies the list: six entries go in and five
    // records come out.
    m_list.AddTail(nullptr);
    CDlgHeadsCut dialog(m_list);
    EXPECT_EQ(dialog.GetRecords().GetCount(), 5) << "the empty entry makes no row";
    // The two records with id -1 stand before this one in the list, yet it keeps 0. Free numbers
    // therefore must not take an id that a later record can use.
    EXPECT_EQ(dialog.GetRowKey(c), 0) << "a usable id is kept";
    std::set<int32_t> keys;
    for (const CHistoryRecord* pRecord : {a, b, c, d, e})
    {
        const int32_t nKey = dialog.GetRowKey(pRecord);
        EXPECT_GE(nKey, 0);
        EXPECT_LE(nKey, CDlgHeadsCut::MAX_ROW_KEY);
        keys.insert(nKey);
        EXPECT_NE(dialog.GetTextBlock(nKey + CDlgHeadsCut::ROW_NAME), nullptr);
    }
    // A set drops duplicates, so five keys mean that no two rows share one.
    EXPECT_EQ(keys.size(), 5u);
    // E repeats C's id 0, so reading its own texts back shows that its row did not land on C's
    // elements.
    EXPECT_EQ(Text(dialog, dialog.GetRowKey(e) + CDlgHeadsCut::ROW_NAME), u"E");
    EXPECT_EQ(Text(dialog, dialog.GetRowKey(e) + CDlgHeadsCut::ROW_YEAR), u"1540");
    EXPECT_EQ(Text(dialog, dialog.GetRowKey(e) + CDlgHeadsCut::ROW_NATION), u"X");
}

TEST_F(HeadsCutTest, TheLongestCourtTitleEndsClearOfTheNationsFlag)
{
    constexpr int32_t NO_COURT_RANK = 47;
    const CHistoryRecord* pRecord = Add(5, u"Orvan", 1540, NO_COURT_RANK, "Belvask");
    CDlgHeadsCut dialog(m_list);
    const int32_t nKey = dialog.GetRowKey(pRecord);
    CTextBlock* pTitle = dialog.GetTextBlock(nKey + CDlgHeadsCut::ROW_TITLE);
    const CDDSprite* pFlag = dialog.GetSprite(nKey + CDlgHeadsCut::ROW_FLAG);
    ASSERT_TRUE(pTitle && pFlag);
    ASSERT_FALSE(pTitle->GetTextString().empty());
    EXPECT_EQ(pTitle->GetTextString().find(u'\n'), std::u16string::npos) << "the title keeps to its row";
    // The right edge comes from the measured text and not from the block's own width. At least 8
    // pixels must remain before the flag: a title at 100 that measures 60 ends at 160, so the flag
    // may start at 168 or later.
    const int32_t nTitleRight = pTitle->m_nX + GAME_GetTextBlockSize(pTitle, -1).cx;
    EXPECT_LE(nTitleRight + 8, pFlag->m_nX) << "the title runs into the flag column";
}
