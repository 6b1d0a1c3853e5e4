// The help pages: counted by their prefix in the edition's help folder, turned by the two buttons
// that show only where there is a page to go to, the first sliding in, and closed by a click once
// at rest, at once when the set has no page.
#include "DialogFixtures.h"

#include "dialogs/DlgHelp.h"
#include "ui/DDSprite.h"

#include <memory>
#include <string>

namespace
{
struct DlgHelpTest : DialogTestBase
{
    void SetUp() override
    {
        DialogTestBase::SetUp();
        AddImage("Cirn\\images\\menu\\menu_btn_ToCLoad.bmp", 200, 36);
    }
    void AddPages(const char* pPrefix, int32_t nCount)
    {
        for (int32_t k = 1; k <= nCount; ++k)
            AddImage(std::string("Cirn\\images\\help\\") + pPrefix + std::to_string(k) + ".jpg", 64, 48);
    }
    static bool Shown(const CDlgHelp& help, int32_t nID)
    {
        const CDDSprite* pSprite = help.GetSprite(nID);
        return pSprite && pSprite->IsVisible();
    }
    static CPoint2i Centre(const CDlgHelp& help, int32_t nID)
    {
        const CDDSprite* pSprite = help.GetSprite(nID);
        return pSprite->GetPosition() + CPoint2i(pSprite->m_nWidth / 2, pSprite->m_nHeight / 2);
    }
};
} // namespace

TEST_F(DlgHelpTest, ThreePagesTurnWithTheButtonsThatShowWhereThereIsAPage)
{
    AddPages("tctc_mode_pg", 3);
    AddPages("bttl_mode_pg", 1);
    CDlgHelp help(CDlgHelp::HELP_PREPARATION, false);
    // Without the slide the first page is at rest from the first frame.
    Frame(help, 10);
    EXPECT_TRUE(help.m_bReadyToClose);
    EXPECT_EQ(help.m_nDialogID, DIALOG_TYPE_HELP);
    EXPECT_EQ(help.m_nPageCount, 3) << "only the set's own prefix counts";
    EXPECT_TRUE(Shown(help, 0));
    EXPECT_FALSE(Shown(help, 1));
    EXPECT_TRUE(Shown(help, CDlgHelp::NEXT_BUTTON_ID));
    EXPECT_FALSE(Shown(help, CDlgHelp::PREV_BUTTON_ID));
    const CPoint2i next = Centre(help, CDlgHelp::NEXT_BUTTON_ID);
    Click(help, next.x, next.y);
    EXPECT_EQ(help.m_nCurrentPage, 1);
    EXPECT_TRUE(Shown(help, 1));
    EXPECT_FALSE(Shown(help, 0));
    EXPECT_TRUE(Shown(help, CDlgHelp::NEXT_BUTTON_ID));
    EXPECT_TRUE(Shown(help, CDlgHelp::PREV_BUTTON_ID));
    Click(help, next.x, next.y);
    EXPECT_EQ(help.m_nCurrentPage, 2);
    EXPECT_FALSE(Shown(help, CDlgHelp::NEXT_BUTTON_ID));
    EXPECT_FALSE(help.m_bCloseRequested) << "the buttons turn pages, they do not close";
    const CPoint2i prev = Centre(help, CDlgHelp::PREV_BUTTON_ID);
    Click(help, prev.x, prev.y);
    EXPECT_EQ(help.m_nCurrentPage, 1);
    Click(help, 500, 300);
    EXPECT_TRUE(help.m_bCloseRequested);
}

TEST_F(DlgHelpTest, TheFirstPageSlidesInAndOnlyThenAClickCloses)
{
    AddPages("tctc_mode_pg", 1);
    CDlgHelp help(CDlgHelp::HELP_PREPARATION, true);
    EXPECT_EQ(help.GetSprite(CDlgHelp::NEXT_BUTTON_ID), nullptr) << "one page: no buttons";
    EXPECT_EQ(help.GetSprite(0)->GetPosition().x, -CDlgHelp::SLIDE_DISTANCE);
    Frame(help, 400);
    EXPECT_EQ(help.GetSprite(0)->GetPosition().x, 400 - CDlgHelp::SLIDE_DISTANCE);
    Click(help, 10, 10);
    EXPECT_FALSE(help.m_bCloseRequested) << "still sliding";
    Frame(help, 700);
    EXPECT_EQ(help.GetSprite(0)->GetPosition().x, 0);
    Frame(help, 10);
    Click(help, 10, 10);
    EXPECT_TRUE(help.m_bCloseRequested);
}

TEST_F(DlgHelpTest, ASetWithoutPagesClosesAtTheFirstClickAndAnUnknownSetHasNoPrefix)
{
    CDlgHelp help(CDlgHelp::HELP_BATTLE, true);
    EXPECT_EQ(help.m_nPageCount, 0);
    Click(help, 10, 10);
    EXPECT_TRUE(help.m_bCloseRequested);
    EXPECT_STREQ(CDlgHelp::GetPagePrefix(4), "bttl_mode_pg");
    EXPECT_STREQ(CDlgHelp::GetPagePrefix(13), "");
    EXPECT_STREQ(CDlgHelp::GetPagePrefix(-1), "");
}
