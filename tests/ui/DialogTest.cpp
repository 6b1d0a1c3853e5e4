// Dialogs driven headless: message routing through the child, modal children, tool tips on a set
// clock, roll-over buttons, and composition into the image buffer.
#include "UiFixtures.h"
#include "foundation/SysClock.h"
#include "support/EditionScope.h"
#include "support/TempFolder.h"
#include "support/TestFont.h"
#include "ui/DDDialog.h"
#include "ui/NullRenderer.h"
#include "ui/Scene.h"
#include "ui/UIShellInterface.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The time the dialogs see. It stands still unless a test adds to it, so delays can be checked to
// the millisecond.
DWORD g_dwNow = 0;
DWORD TestClock()
{
    return g_dwNow;
}

LPARAM At(int x, int y)
{
    // Packs a position as mouse messages carry it, y in the high word and x in the low one: At(12,
    // 34) is 0x0022000C. Both must be non-negative, since a negative x would overwrite the y bits.
    return static_cast<LPARAM>((y << 16) | x);
}

// A dialog that records the messages its own handler saw and may pass them on.
class CTestDialog : public CDDDialog
{
public:
    CTestDialog(int32_t x, int32_t y, std::vector<UINT>* pLog) : CDDDialog(CPoint2i(x, y), 1, false), m_pLog(pLog)
    {
        // During construction this call reaches CTestDialog's own Init, even when a class derived
        // from it is being built.
        Init();
    }
    HRESULT Init() override { return 0; }
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override
    {
        // The base handler runs first so that buttons and the mouse position still work; its
        // verdict on passing on is then replaced by m_bPassOn. By default the message is therefore
        // kept.
        LRESULT result = CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
        if (m_pLog)
            m_pLog->push_back(nMessage);
        bPassOn = m_bPassOn;
        return result;
    }
    HRESULT HandleDialogClosing(CDDDialog* pChild) override
    {
        // Kept for comparing addresses. The child is deleted soon after, so the pointer must not
        // be followed.
        m_pClosedChild = pChild;
        return 0;
    }

    std::vector<UINT>* m_pLog = nullptr;
    bool m_bPassOn = false;
    CDDDialog* m_pClosedChild = nullptr;
};

struct DialogTest : ::testing::Test
{
    void SetUp() override
    {
        g_dwNow = 1000;
        SYS_SetTimeSource(TestClock);
    }
    void TearDown() override
    {
        // Both settings are global. The shell interface may point to an object local to a test
        // body, which is already gone here, so it must not stay set for the next test.
        SYS_SetTimeSource(nullptr);
        UI_SetShellInterface(nullptr);
    }
    void Move(CDDDialog& dialog, int x, int y)
    {
        // The move records the position; highlights and tool tips follow at the next Action(),
        // which is why the tests call it after moving.
        bool bPassOn = false;
        dialog.HandleMessage(nullptr, WM_MOUSEMOVE, 0, At(x, y), bPassOn);
    }
    CTempFolder folder;
};
} // namespace

TEST_F(DialogTest, ChildGetsMessagesFirst)
{
    std::vector<UINT> parentLog, childLog;
    CTestDialog parent(0, 0, &parentLog);
    auto* pChild = new CTestDialog(0, 0, &childLog);
    parent.SetSubDialog(pChild);

    // Starts as true so that the check below shows the child's handler clearing it.
    bool bPassOn = true;
    parent.HandleMessage(nullptr, WM_LBUTTONDOWN, 0, At(1, 1), bPassOn);
    EXPECT_EQ(childLog.size(), 1u);
    EXPECT_TRUE(parentLog.empty()) << "the child kept it";
    EXPECT_FALSE(bPassOn);

    pChild->m_bPassOn = true;
    parent.HandleMessage(nullptr, WM_LBUTTONUP, 0, At(1, 1), bPassOn);
    ASSERT_EQ(parentLog.size(), 1u);
    EXPECT_EQ(parentLog[0], WM_LBUTTONUP) << "passed on to the parent's own handler";

    // The mouse position is kept by every dialog the move passes.
    parent.HandleMessage(nullptr, WM_MOUSEMOVE, 0, At(12, 34), bPassOn);
    EXPECT_EQ(pChild->m_ptMouse, CPoint2i(12, 34));
    EXPECT_EQ(parent.m_ptMouse, CPoint2i(12, 34));

    // A child asking to close is handed to the parent and deleted at the next frame.
    pChild->m_bCloseRequested = true;
    parent.Action();
    EXPECT_EQ(parent.m_pClosedChild, pChild);
    EXPECT_EQ(parent.m_pSubDialog, nullptr);
}

TEST_F(DialogTest, AChildPutInThePlaceOfAnotherDeletesIt)
{
    // A dialog that says when it is deleted.
    struct CCountedDialog : CTestDialog
    {
        CCountedDialog(int* pDeleted) : CTestDialog(0, 0, nullptr), m_pDeleted(pDeleted) {}
        ~CCountedDialog() override { ++*m_pDeleted; }
        int* m_pDeleted;
    };
    int nDeleted = 0;
    {
        // The inner block ends the parent's life before the last count is checked; the counter is
        // declared outside so that it outlives every dialog writing to it.
        CTestDialog parent(0, 0, nullptr);
        auto* pFirst = new CCountedDialog(&nDeleted);
        parent.SetSubDialog(pFirst);
        parent.SetSubDialog(pFirst);
        EXPECT_EQ(nDeleted, 0) << "the same child again stays";
        parent.SetSubDialog(new CCountedDialog(&nDeleted));
        EXPECT_EQ(nDeleted, 1) << "the child replaced is deleted";
        parent.SetSubDialog(nullptr);
        EXPECT_EQ(nDeleted, 2) << "the child closed by none in its place is deleted";
        EXPECT_EQ(parent.m_pSubDialog, nullptr);
        parent.SetSubDialog(new CCountedDialog(&nDeleted));
    }
    EXPECT_EQ(nDeleted, 3) << "the parent deletes the child it holds";
}

TEST_F(DialogTest, ToolTipAfterItsDelayAndModalChildren)
{
    // With the dialog at (100, 50) and 10 x 10 cells, (105, 55) is on the sprite with the tip,
    // (125, 55) on the plain one and (5, 5) on neither.
    CTestDialog dialog(100, 50, nullptr);
    CDDImageSet* pSet = MakeSolidSet(1, 1, 1, 10, 10);
    dialog.m_ImageSets.AddTail(pSet);
    CDDSprite* pWithTip = dialog.NewSprite2(pSet, 1, 0, 0, -1);
    CDDSprite* pPlain = dialog.NewSprite2(pSet, 2, 20, 0, -1);
    EXPECT_EQ(pWithTip->GetPosition(), CPoint2i(100, 50)) << "placed from the dialog's corner";
    CTextBlock text;
    text.SetText(u"hint");
    // The tip's position is used as given, (300, 400), without adding the dialog's corner as is
    // done for sprites.
    dialog.NewToolTip(pWithTip, &text, 300, 400);
    CDDSprite* pTip = pWithTip->GetOverlay();
    ASSERT_NE(pTip, nullptr);
    EXPECT_FALSE(pTip->IsVisible());
    EXPECT_EQ(pTip->GetPosition(), CPoint2i(300, 400));

    // The move and the first Action() both happen at 1000, so the tip is still hidden at 1499 and
    // appears at 1500: a delay of 500 ms.
    Move(dialog, 105, 55);
    dialog.Action();
    EXPECT_FALSE(pTip->IsVisible());
    g_dwNow += 499;
    dialog.Action();
    EXPECT_FALSE(pTip->IsVisible()) << "499 ms is not enough";
    g_dwNow += 1;
    dialog.Action();
    EXPECT_TRUE(pTip->IsVisible());
    // The tip is last in the render list, so it is drawn over the dialog's other sprites.
    dialog.BuildRenderList();
    EXPECT_EQ(dialog.m_aRenderList.GetAt(dialog.m_aRenderList.GetCount() - 1), pTip);

    Move(dialog, 125, 55);
    dialog.Action();
    EXPECT_FALSE(pTip->IsVisible()) << "another sprite: gone at once";
    // Coming back starts the delay afresh; the time spent on the sprite earlier does not count.
    Move(dialog, 105, 55);
    dialog.Action();
    g_dwNow += 600;
    dialog.Action();
    EXPECT_TRUE(pTip->IsVisible());
    Move(dialog, 5, 5);
    dialog.Action();
    EXPECT_FALSE(pTip->IsVisible()) << "empty space: gone at once";

    // While a modal child is open the parent shows no tips; a non-modal one does not stop it.
    auto* pChild = new CTestDialog(0, 0, nullptr);
    dialog.SetSubDialog(pChild);
    Move(dialog, 105, 55);
    // Each of the two waits is longer than the delay, so a count started by the first Action()
    // would have shown the tip at the second.
    g_dwNow += 1000;
    dialog.Action();
    g_dwNow += 1000;
    dialog.Action();
    EXPECT_FALSE(pTip->IsVisible());
    pChild->m_bModal = false;
    // The mouse has not moved since; this call lets the dialog notice the sprite again before the
    // clock runs on.
    dialog.Action();
    g_dwNow += 1000;
    dialog.Action();
    EXPECT_TRUE(pTip->IsVisible());

    pWithTip->m_bToolTipEnabled = false;
    dialog.Action();
    EXPECT_FALSE(pTip->IsVisible()) << "a disabled tip is taken down";
    (void)pPlain;
}

TEST_F(DialogTest, RolloverButtonIsPressedOnlyFromTheHighlight)
{
    CTestDialog dialog(0, 0, nullptr);
    CDDImageSet* pSet = MakeSolidSet(1, 1, 3, 10, 10);
    dialog.m_ImageSets.AddTail(pSet);
    CDDRolloverCmdBtn* pButton = dialog.NewRolloverCmb(pSet, 1, 0, 0, -1, false, CPoint2i(0, 0));
    bool bPassOn = false;
    // Pressed before any roll-over update: not lit, so not pressed.
    dialog.HandleMessage(nullptr, WM_LBUTTONDOWN, 0, At(5, 5), bPassOn);
    EXPECT_EQ(pButton->m_nColumn, 0);

    // The whole path of a click: the update lights column 1, the press shows column 2, and the
    // release returns to column 0 and sets m_bClicked, which the press alone leaves unset.
    Move(dialog, 5, 5);
    dialog.Action();
    EXPECT_EQ(pButton->m_nColumn, 1);
    dialog.HandleMessage(nullptr, WM_LBUTTONDOWN, 0, At(5, 5), bPassOn);
    EXPECT_EQ(pButton->m_nColumn, 2);
    EXPECT_FALSE(dialog.m_bClicked);
    dialog.Action();
    EXPECT_EQ(pButton->m_nColumn, 2) << "the dialog's update leaves a pressed button alone";
    dialog.HandleMessage(nullptr, WM_LBUTTONUP, 0, At(5, 5), bPassOn);
    EXPECT_EQ(pButton->m_nColumn, 0);
    EXPECT_TRUE(dialog.m_bClicked);
}

TEST_F(DialogTest, EditionButtonColumnsAndImageIds)
{
    struct CKeys : CUIShellInterface
    {
        // Gives the name back unchanged, so that the dialog can form keys without a real shell.
        const char* MakeTextKey(const char* pName, bool) override { return pName; }
    } keys;
    UI_SetShellInterface(&keys);
    struct SCase
    {
        const char* pEdition;
        DWORD dwFlags;
        int32_t nColumns;
    };
    for (const SCase& c :
         {SCase{"Cirn", GAME_EDITION_FLAGS, 3}, SCase{"Bexa", EDITION_FLAG_BEXA, 3},
          SCase{"Dolv", EDITION_FLAG_DOLV, 3}, SCase{"Yarv", EDITION_FLAG_YARV, 2}, SCase{"Jusk", 0, 2}})
    {
        SCOPED_TRACE(c.pEdition);
        CEditionScope edition(c.dwFlags);
        CTestDialog dialog(0, 0, nullptr);
        // The picture does not exist, yet a button is made, so the column count must come from the
        // edition flags and not from the image.
        CDDRolloverCmdBtn* pButton = dialog.NewRolloverCmb3("missing.bmp", 1, 1, 0, 0, -1, true, false, CPoint2i(0, 0));
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->GetImageSet()->GetColumns(), c.nColumns);
        EXPECT_EQ(dialog.NewButtonImageSet("missing.bmp", 2, -1, false)->GetColumns(), c.nColumns);
    }

    CTestDialog dialog(0, 0, nullptr);
    // Ids are handed out from 0 in the order names are first asked for; a name asked for again
    // keeps its id.
    EXPECT_EQ(dialog.GetImageId("a.bmp"), 0);
    EXPECT_EQ(dialog.GetImageId("b.bmp"), 1);
    EXPECT_EQ(dialog.GetImageId("a.bmp"), 0);
    EXPECT_FALSE(dialog.IsTextKey("X", true)) << "no text manager";
}

TEST_F(DialogTest, ComposedOverItsSceneWithBackgroundButtonAndText)
{
    // The font id must match the text block's m_nFontID below.
    InstallTestFont(folder, 8);
    CNullRenderer renderer;
    ASSERT_EQ(renderer.CreateDisplay(nullptr, 64, 48, false), S_OK);
    CDDStaticScene scene;
    // The colour is 0x00BBGGRR, so this is red, and at 64 x 48 it covers the whole display. A
    // pixel the dialog leaves alone reads as red.
    scene.m_ImageSets.AddTail(MakeSolidSet(1, 1, 1, 64, 48, 0x0000FF));
    scene.NewSprite1(1, 1, 0, 0, -1);

    auto* pDialog = new CTestDialog(8, 4, nullptr);
    // A missing background gives null and leaves the dialog with a corner but no size; its button
    // and text are still placed from that corner.
    EXPECT_EQ(pDialog->NewBackground("missing.bmp"), nullptr);
    EXPECT_EQ(pDialog->m_rcDialog, CRect2i(8, 4, 0, 0));
    CDDImageSet* pButtonSet = MakeSolidSet(1, 1, 3, 10, 8, 0x00FF00);
    pDialog->m_ImageSets.AddTail(pButtonSet);
    pDialog->NewRolloverCmb(pButtonSet, 1, 2, 2, -1, false, CPoint2i(0, 0));
    CTextBlock text;
    text.m_nFontID = 8;
    text.SetText(u"Hi");
    pDialog->NewTextBlock(1, &text, CPoint2i(20, 2));
    scene.SetDialog(pDialog);

    scene.PrepareForRendering();
    ASSERT_EQ(renderer.Render(&scene), S_OK);
    const CMyImage& buffer = *renderer.GetImageBuffer();
    auto pixel = [&buffer](int x, int y)
    {
        // The buffer holds three bytes per pixel in the order blue, green, red; they are put
        // together as 0x00BBGGRR to match the expected values.
        const BYTE* p = buffer.GetPixels() + y * buffer.GetPitch() + x * 3;
        return static_cast<DWORD>(p[2] | (p[1] << 8) | (p[0] << 16));
    };
    EXPECT_EQ(pixel(0, 0), 0x0000FFu) << "the scene";
    EXPECT_EQ(pixel(10, 6), 0x00FF00u) << "the button at the dialog's corner + (2, 2)";
    // The text starts at the dialog's corner plus its own offset: (8 + 20, 4 + 2) = (28, 6).
    EXPECT_EQ(pixel(28, 6), 0xFFFFFFu) << "H";
    EXPECT_EQ(pixel(32, 6), 0xFFFFFFu) << "i";
    EXPECT_EQ(pixel(33, 6), 0x0000FFu) << "the key colour is not drawn";
}
