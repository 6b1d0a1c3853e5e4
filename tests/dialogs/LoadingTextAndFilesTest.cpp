// The loading screen, the paged text and the file picker.
#include "DialogFixtures.h"
#include "dialogs/DDDlgFileSelection.h"
#include "dialogs/DDDlgLoading.h"
#include "dialogs/DDDlgWithContinuedText.h"
#include "foundation/RandStream.h"
#include "ui/TextBlock.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
struct LoadingTest : DialogTestBase
{
    // Counts the cells of a row that exist and are visible. Sprite ids of neighbouring rows lie
    // 100 apart, so cell 5 of row 1 is the first id plus 105.
    int32_t ShownCells(CDDDlgLoading& dialog, int32_t nRow)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < LOADING_CELLS_PER_ROW; ++i)
            if (CDDSprite* pCell = dialog.GetSprite(LOADING_ID_FIRST_CELL + 100 * nRow + i);
                pCell && pCell->IsVisible())
                ++n;
        return n;
    }
};
} // namespace

TEST_F(LoadingTest, ProgressAt100AndBeyond)
{
    AddImage("Cirn\\images\\cmn\\dlgLoading_icon_redSlot.bmp", 2, 8);
    // Each of the seven pictures is written because the dialog draws one at random and this test
    // sets no seed.
    for (int i = 1; i <= 7; ++i)
        AddImage("Cirn\\images\\load\\load_Bkgnd0" + std::to_string(i) + ".bmp", 800, 600);
    CDDDlgLoading full(CPoint2i(150, 300), 2, u"Loading", CPoint2i(779, 650), 0, 0);
    EXPECT_TRUE(full.m_bCoversScreen);
    // (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84.
    EXPECT_EQ(full.m_ptPictureOrigin, CPoint2i(112, 84)); // centred on 1024 x 768
    CDDSprite* pFirst = full.GetSprite(LOADING_ID_FIRST_CELL);
    ASSERT_NE(pFirst, nullptr);
    // The given point is relative to the picture: with the picture's origin and the fixed shift of
    // -118 and +40 the first cell stands at (773, 774).
    EXPECT_EQ(pFirst->GetPosition(), CPoint2i(779 + 112 - 118, 650 + 84 + 40));
    // The cell picture is 2 pixels wide, so the cells stand side by side without a gap.
    EXPECT_EQ(full.GetSprite(LOADING_ID_FIRST_CELL + 1)->m_nX, pFirst->m_nX + 2);
    EXPECT_EQ(ShownCells(full, 0), 0);
    full.ShowProgress(0, 40);
    EXPECT_EQ(ShownCells(full, 0), 40);
    full.ShowProgress(0, 10); // never hidden again
    EXPECT_EQ(ShownCells(full, 0), 40);
    full.ShowProgress(0, 100);
    EXPECT_EQ(ShownCells(full, 0), 100);
    // A value above 100 is accepted. This row then shows 99 cells, one fewer than row 0 showed at
    // 100.
    full.ShowProgress(1, 150);
    EXPECT_EQ(ShownCells(full, 1), 99);
    EXPECT_EQ(full.GetSprite(LOADING_ID_FIRST_CELL + 100)->GetPosition(), pFirst->GetPosition());
    full.ShowProgress(2, 50); // no such row
    full.ShowProgress(-1, 50);
    EXPECT_EQ(ShownCells(full, 0), 100);
    // The loading screen does not close on a click.
    Send(full, WM_LBUTTONUP, 10, 10);
    EXPECT_FALSE(full.m_bCloseRequested);
}

TEST_F(LoadingTest, PictureIsOneOfSevenFromOneDraw)
{
    // The first run notes the picture number and the draw after it. Seeding again replays the
    // stream, so if the path function took more or fewer than one draw, the last check would see
    // another number than nNext.
    MATH_SeedRandomStream(0, 1234);
    int32_t nExpected = MATH_RandomInRange(1, 7, 0, __FILE__, __LINE__);
    int32_t nNext = MATH_RandomInRange(1, 7, 0, __FILE__, __LINE__);
    MATH_SeedRandomStream(0, 1234);
    std::string path = CDDDlgLoading::GetRandomBackgroundPath();
    EXPECT_EQ(path, "Cirn\\images\\load\\load_Bkgnd0" + std::to_string(nExpected) + ".bmp");
    EXPECT_EQ(MATH_RandomInRange(1, 7, 0, __FILE__, __LINE__), nNext);
}

namespace
{
struct ContinuedTextTest : DialogTestBase
{
    // The animation strip has six cells of 10 x 10 pixels. The text box is 30 wide and 12 high,
    // which the page counts in the tests depend on.
    std::unique_ptr<CDDDlgWithContinuedText> Make(const char* pPicture, CPoint2i ptPicture)
    {
        AddImage("anim.bmp", 60, 10);
        return std::make_unique<CDDDlgWithContinuedText>(CPoint2i(100, 100), "bkgnd.bmp", "TALK",
                                                         CRect2i(150, 120, 180, 132), "anim.bmp", CPoint2i(5, 5), 1, 6,
                                                         pPicture, ptPicture, 1, 1);
    }
};
} // namespace

TEST_F(ContinuedTextTest, ThreePagesThenTheClickCloses)
{
    // Two lines of 6-pixel glyphs fit the 12-pixel box; six words of 5 letters wrap one a line.
    AddText("TALK", u"AAAAA BBBBB CCCCC DDDDD EEEEE FFFFF");
    // An empty picture name makes no picture sprite.
    auto pDialog = Make("", CPoint2i(CPoint2i::UNDEFINED, CPoint2i::UNDEFINED));
    EXPECT_EQ(pDialog->GetSprite(CONTINUED_TEXT_ID_PICTURE), nullptr);
    CTextBlock* pText = pDialog->GetTextBlock(CONTINUED_TEXT_ID_TEXT);
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->m_nX, 150);
    EXPECT_EQ(pText->m_nY, 120);
    // The pages, in order, hold the whole text (this edition may cut a page inside a word).
    std::u16string shown = pText->GetTextString();
    EXPECT_EQ(shown.rfind(u"AAAAA", 0), 0u);
    // Six lines at two a page make three pages. The first is shown on construction, so two are
    // left.
    EXPECT_EQ(pDialog->GetPagesLeft(), 2);
    Send(*pDialog, WM_LBUTTONUP, 0, 0);
    shown += pText->GetTextString();
    EXPECT_EQ(pDialog->GetPagesLeft(), 1);
    Send(*pDialog, WM_LBUTTONUP, 0, 0);
    shown += pText->GetTextString();
    // Spaces and line breaks are dropped, since wrapping may change them; what remains proves that
    // no letter is lost or shown twice where pages are cut.
    std::u16string letters;
    for (char16_t c : shown)
        if (c != u' ' && c != u'\n')
            letters += c;
    EXPECT_EQ(letters, u"AAAAABBBBBCCCCCDDDDDEEEEEFFFFF");
    // The second click only brought up the last page. It takes one more click, with no page left,
    // to close.
    EXPECT_FALSE(pDialog->m_bCloseRequested);
    Send(*pDialog, WM_LBUTTONUP, 0, 0);
    EXPECT_TRUE(pDialog->m_bCloseRequested);
    EXPECT_EQ(pDialog->m_nDialogID, 75);
}

TEST_F(ContinuedTextTest, OnePageClosesOnTheFirstClickAndTheAnimationLoops)
{
    AddText("TALK", u"Short");
    auto pDialog = Make("pic.bmp", CPoint2i(0, 0));
    // A name that is not empty is enough for the sprite to be made, though the folder holds no
    // such picture.
    EXPECT_NE(pDialog->GetSprite(CONTINUED_TEXT_ID_PICTURE), nullptr);
    CDDSprite* pAnimation = pDialog->GetSprite(CONTINUED_TEXT_ID_ANIMATION);
    ASSERT_NE(pAnimation, nullptr);
    // Each frame of 34 ms moves the animation on by one cell: columns 1 to 5, then back to 0.
    for (int i = 1; i <= 6; ++i)
    {
        Frame(*pDialog, 34);
        EXPECT_EQ(pAnimation->m_nColumn, i % 6);
    }
    Send(*pDialog, WM_LBUTTONUP, 0, 0);
    EXPECT_TRUE(pDialog->m_bCloseRequested);
}

namespace
{
struct FileSelectionTest : DialogTestBase
{
    void SetUp() override
    {
        DialogTestBase::SetUp();
        AddImage("Cirn\\Images\\cmn\\dlgFileSel_btn_entrySel.bmp", 400, 20); // entries 200 x 20
        AddImage("Cirn\\images\\wrld\\wrld_btn_ok_small.BMP", 180, 30);
        AddImage("Cirn\\images\\wrld\\wrld_btn_cancel_small.BMP", 180, 30);
        AddImage("Cirn\\Images\\cmn\\cmn_btn_short_scrollUp.bmp", 90, 30);
        AddImage("Cirn\\Images\\cmn\\cmn_btn_short_scrollDn.bmp", 90, 30);
        AddImage("Cirn\\images\\cmn\\cmn_btn_randomReplay.bmp", 180, 30);
        m_title.m_nFontID = 0;
        m_title.SetText(u"Pick");
    }
    // Writes r1 to rN and a text file whose extension does not match, which must stay out of the
    // list. Calling it again with a larger number adds to the same folder.
    void AddReplays(int n)
    {
        for (int i = 1; i <= n; ++i)
            m_folder.WriteBytes("Replays/r" + std::to_string(i) + ".rpd", "x");
        m_folder.WriteBytes("Replays/notes.txt", "x");
    }
    std::unique_ptr<CDDDlgFileSelection> Make(bool bKeep = false)
    {
        return std::make_unique<CDDDlgFileSelection>(CPoint2i(200, 150), &m_title, "Replays\\", "rpd", bKeep);
    }
    // Gives the visible entries as numbers from 1, matching the file names, while the sprite ids
    // count from 0 after the first entry's id.
    std::vector<int32_t> Shown(CDDDlgFileSelection& d)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < d.GetEntryCount(); ++i)
            if (d.GetSprite(FILE_SELECTION_ID_FIRST_ENTRY + i)->IsVisible())
                ids.push_back(i + 1);
        return ids;
    }
    // The scroll buttons at (837, 205) and (837, 305); OK at (620, 436), Cancel at (740, 436),
    // random at (500, 436); row k at (234, 204 + 25 k).
    CTextBlock m_title;
};
} // namespace

TEST_F(FileSelectionTest, NineEntriesScrollOnceAndNoMore)
{
    AddReplays(9);
    auto pDialog = Make();
    ASSERT_EQ(pDialog->GetEntryCount(), 9);
    EXPECT_EQ(Shown(*pDialog), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(pDialog->GetSprite(FILE_SELECTION_ID_FIRST_ENTRY)->GetPosition(), CPoint2i(234, 204));
    // Hits the lower scroll button. The list moves by one entry: r1 is hidden and r2 takes the
    // place of the top row.
    Click(*pDialog, 850, 310);
    EXPECT_EQ(Shown(*pDialog), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(pDialog->GetSprite(FILE_SELECTION_ID_FIRST_ENTRY + 1)->GetPosition(), CPoint2i(234, 204));
    Click(*pDialog, 850, 310);
    // The first entry counts as 5 here. Nine entries in eight rows leave one step, so the second
    // click changes nothing and the value stays 6.
    EXPECT_EQ(pDialog->m_nFirstShown, 6);
    Click(*pDialog, 850, 210);
    Click(*pDialog, 850, 210);
    // Two clicks up from 6 stop at 5, the top of the list.
    EXPECT_EQ(pDialog->m_nFirstShown, 5);
}

TEST_F(FileSelectionTest, OkWithAndWithoutSelectionAndCancel)
{
    AddReplays(3);
    auto pNone = Make();
    // OK without a selection closes and counts as OK, but with an empty name; a caller has to
    // check the name as well as m_bOkChosen.
    Click(*pNone, 630, 440);
    EXPECT_TRUE(pNone->m_bCloseRequested);
    EXPECT_EQ(pNone->m_bOkChosen, 1);
    EXPECT_STREQ(pNone->m_szFileName, "");

    auto pPick = Make();
    // Row 1 covers y from 229 to 248. Its entry number is 6, since entries count from 5.
    Click(*pPick, 240, 235); // row 1: "r2"
    EXPECT_EQ(pPick->m_nSelectedEntry, 6);
    Click(*pPick, 630, 440);
    EXPECT_STREQ(pPick->m_szFileName, "r2");

    // With the last argument true the name keeps its extension.
    auto pKeep = Make(true);
    Click(*pKeep, 240, 210);
    Click(*pKeep, 630, 440);
    EXPECT_STREQ(pKeep->m_szFileName, "r1.rpd");

    auto pCancel = Make();
    // A row is selected first, to show that Cancel gives no name even then.
    Click(*pCancel, 240, 210);
    Click(*pCancel, 750, 440);
    EXPECT_TRUE(pCancel->m_bCloseRequested);
    EXPECT_EQ(pCancel->m_bOkChosen, 0);
    EXPECT_STREQ(pCancel->m_szFileName, "");
}

TEST_F(FileSelectionTest, RandomPickCanDrawEveryEntry)
{
    AddReplays(1);
    auto pOne = Make();
    Click(*pOne, 510, 440);
    EXPECT_EQ(pOne->m_bRandomChosen, 1);
    EXPECT_STREQ(pOne->m_szFileName, "r1");

    // Writes r1 again and adds r2 and r3.
    AddReplays(3);
    std::set<std::string> drawn;
    // With even draws, the chance that 60 of them miss one of the three names is below one in a
    // billion, so an entry that cannot be drawn shows up as a failure.
    for (int i = 0; i < 60; ++i)
    {
        auto pDialog = Make();
        Click(*pDialog, 510, 440);
        drawn.insert(pDialog->m_szFileName);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"r1", "r2", "r3"}));
}

TEST_F(FileSelectionTest, MissingFolderListsNothing)
{
    auto pDialog = Make();
    EXPECT_EQ(pDialog->GetEntryCount(), 0);
    // Scrolling and the random pick must both cope with an empty list; the pick still closes the
    // dialog, with no name.
    Click(*pDialog, 850, 310);
    Click(*pDialog, 510, 440);
    EXPECT_TRUE(pDialog->m_bCloseRequested);
    EXPECT_STREQ(pDialog->m_szFileName, "");
}
