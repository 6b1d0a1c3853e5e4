/*
 * Drives the command buttons directly, without a renderer, and checks the image column, label and
 * label position each state leads to. The fixture owns the image sets and lends them to the
 * buttons as raw pointers, so the sets outlive the buttons a test makes. Column 0 is the normal
 * look; what columns 1 and 2 mean depends on the button class and on how many columns its set has.
 * The roll-over tests follow one button through highlight, press and release, then a list of them
 * through its two update calls.
 */
#include "UiFixtures.h"
#include "ui/DDCmdBtn.h"
#include "ui/TextBlock.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct ButtonTest : ::testing::Test
{
    std::unique_ptr<CDDImageSet> threeColumns{MakeSolidSet(1, 1, 3, 20, 10)};
    std::unique_ptr<CDDImageSet> twoColumns{MakeSolidSet(2, 1, 2, 20, 10)};

    static void GiveLabels(CDDCmdBtn& button)
    {
        // The button deletes both labels when it is destroyed, so they come from the heap. The y
        // of 3 gives the label a starting point other than zero, which tells a return to it from a
        // reset to the origin. It is set after SetLabel, and the button still reports it.
        button.m_pActiveLabel = new CTextBlock;
        button.m_pInactiveLabel = new CTextBlock;
        button.SetLabel(button.m_pInactiveLabel);
        button.m_pInactiveLabel->m_nY = 3;
    }
};
} // namespace

TEST_F(ButtonTest, PlainButtonStates)
{
    CDDCmdBtn button(1, 0, 0, 0, twoColumns.get());
    GiveLabels(button);
    EXPECT_TRUE(button.m_dwFlags & RENDER_FLAG_BUTTON);
    EXPECT_EQ(button.GetGroup(), -1);
    EXPECT_EQ(button.GetLabelPosition(), CPoint2i(0, 3));
    button.SetActive(true);
    EXPECT_EQ(button.m_nColumn, 1);
    EXPECT_TRUE(button.IsActive());
    EXPECT_EQ(button.GetLabel(), button.m_pActiveLabel);
    button.SetActive(false);
    EXPECT_EQ(button.m_nColumn, 0);
    EXPECT_EQ(button.GetLabel(), button.m_pInactiveLabel);

    // With two columns the active and the disabled look share column 1. The three-column button
    // below tells them apart: its disabled look is column 2.
    button.SetDisabled(true);
    EXPECT_TRUE(button.IsDisabled());
    button.SetActive(true);
    EXPECT_EQ(button.m_nColumn, 1) << "with two columns the disabled look is column 1";
    CDDCmdBtn wide(2, 0, 0, 0, threeColumns.get());
    GiveLabels(wide);
    wide.SetDisabled(true);
    wide.SetActive(true);
    EXPECT_EQ(wide.m_nColumn, 2) << "a disabled button keeps its column";
    EXPECT_EQ(wide.GetLabel(), wide.m_pActiveLabel) << "but shows the active label";
    // Enabling goes back to the normal column 0, although SetActive(true) was called while the
    // button was disabled.
    wide.SetDisabled(false);
    EXPECT_EQ(wide.m_nColumn, 0);

    wide.SetTranslucentAlpha(true, 0.3f);
    EXPECT_TRUE(wide.IsTranslucent());
    EXPECT_EQ(wide.m_fAlpha, 0.3f);
    wide.SetTranslucentAlpha(false, 0.9f);
    EXPECT_FALSE(wide.IsTranslucent());
}

TEST_F(ButtonTest, RolloverLabelMovesOnlyFromTheHighlight)
{
    CDDRolloverCmdBtn button(1, 0, 0, 0, threeColumns.get(), false, CPoint2i(2, 2));
    GiveLabels(button);
    // This label is not the one showing, so GetLabel() stays valid. It has to be deleted here
    // because the next line drops the last pointer to it.
    delete button.m_pActiveLabel;
    button.m_pActiveLabel = button.m_pInactiveLabel; // one label for both looks
    button.SetHighlight(true);
    EXPECT_EQ(button.m_nColumn, 1);
    // Pressed from the highlight, the label moves by the button's offset: (0, 3) + (2, 2) = (2,
    // 5).
    button.SetActive(true);
    EXPECT_EQ(button.m_nColumn, 2);
    EXPECT_EQ(button.GetLabel()->m_nX, 2);
    EXPECT_EQ(button.GetLabel()->m_nY, 5);
    button.SetActive(false);
    EXPECT_EQ(button.m_nColumn, 0);
    EXPECT_EQ(button.GetLabel()->m_nY, 3) << "back at the reference point";

    // Pressed straight from the normal state (as a radio group does): no move.
    button.SetActive(true);
    EXPECT_EQ(button.m_nColumn, 2);
    EXPECT_EQ(button.GetLabel()->m_nY, 3);
    // Destroyed at the end of the test with one label for both looks: deleted once.
}

TEST_F(ButtonTest, RolloverUpdatesForModeAndDialog)
{
    // The cells are 20 x 10 at x = 0, 100 and 200, so (5, 5), (105, 5) and (205, 5) each hit one
    // button and (500, 5) hits none.
    auto* pPlain = new CDDRolloverCmdBtn(1, 0, 0, 0, threeColumns.get(), false, CPoint2i(0, 0));
    auto* pToggle = new CDDRolloverCmdBtn(2, 100, 0, 0, threeColumns.get(), true, CPoint2i(0, 0));
    auto* pGhost = new CDDRolloverCmdBtn(3, 200, 0, 0, threeColumns.get(), false, CPoint2i(0, 0));
    pGhost->SetTranslucent(true, true);
    CDDRolloverCmdBtnList list;
    list.Add(pPlain);
    list.Add(pToggle);
    list.Add(pGhost);

    list.UpdateForMode(CPoint2i(5, 5));
    EXPECT_EQ(pPlain->m_nColumn, 1);
    list.UpdateForMode(CPoint2i(205, 5));
    EXPECT_EQ(pPlain->m_nColumn, 0);
    EXPECT_EQ(pGhost->m_nColumn, 0) << "a translucent button does not light up";

    // A stay-pressed button keeps its pressed cell after the mouse leaves.
    list.UpdateForMode(CPoint2i(105, 5));
    pToggle->SetActive(true);
    list.UpdateForMode(CPoint2i(500, 5));
    EXPECT_EQ(pToggle->m_nColumn, 2);
    list.UpdateForDialog(CPoint2i(500, 5));
    EXPECT_EQ(pToggle->m_nColumn, 2);
    pToggle->SetActive(false);
    list.UpdateForDialog(CPoint2i(105, 5));
    EXPECT_EQ(pToggle->m_nColumn, 1);
    list.UpdateForDialog(CPoint2i(500, 5));
    EXPECT_EQ(pToggle->m_nColumn, 0);

    // The dialog leaves a pressed button alone even when the mouse is elsewhere.
    pPlain->SetActive(true);
    list.UpdateForDialog(CPoint2i(500, 5));
    EXPECT_EQ(pPlain->m_nColumn, 2);
    // Unlike the dialog's update, this one takes a pressed button back to normal once the mouse is
    // elsewhere, unless it is a stay-pressed one.
    list.UpdateForMode(CPoint2i(500, 5));
    EXPECT_EQ(pPlain->m_nColumn, 0);

    // RemoveById hands the button back undeleted, so the test deletes it; the other two are left
    // to Clear(true).
    EXPECT_EQ(list.RemoveById(2), pToggle);
    EXPECT_EQ(list.RemoveById(2), nullptr);
    delete pToggle;
    list.Clear(true);
    EXPECT_TRUE(list.IsEmpty());
}
