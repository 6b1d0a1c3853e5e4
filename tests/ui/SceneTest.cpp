// Scenes built in memory and composed into the null renderer's image buffer: the draw order
// decides both what is seen and what the hit test finds.
#include "ui/Scene.h"
#include "BufferPixels.h"
#include "UiFixtures.h"
#include "foundation/IntList.h"
#include "support/TempFolder.h"
#include "support/TestFont.h"
#include "ui/NullRenderer.h"
#include "ui/UIShellInterface.h"

#include <gtest/gtest.h>

namespace
{
// Builds scenes through the scene's own factory methods and checks the outcome on three sides: the
// fields of the new objects, the pixels of a 64 by 48 buffer and the sprite found at a point. The
// fixture joins a renderer, a scene and an installed test font. Solid supplies one-colour image
// sets, and Compose rebuilds the draw list before it renders, so a test calls it again after
// changing the scene and before reading pixels with At.
constexpr int32_t SCENE_FONT_ID = 7;

struct SceneTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_EQ(renderer.CreateDisplay(nullptr, 64, 48, false), S_OK);
        InstallTestFont(folder, SCENE_FONT_ID);
    }
    // Builds the draw list and composes the scene.
    void Compose()
    {
        renderer.GetImageBuffer()->Clear();
        // Render works from the draw list, so this has to come first, or objects added since the
        // last pass would be missing.
        scene.PrepareForRendering();
        ASSERT_EQ(renderer.Render(&scene), S_OK);
    }
    DWORD At(int x, int y) { return PixelAt(*renderer.GetImageBuffer(), x, y); }
    CDDImageSet* Solid(int32_t nID, DWORD colour, int32_t nColumns = 1)
    {
        CDDImageSet* pSet = MakeSolidSet(nID, 1, nColumns, 10, 10, colour);
        // The scene holds the set from here on; the returned pointer is for making sprites and is
        // not the caller's to delete while the set is in m_ImageSets.
        scene.m_ImageSets.AddTail(pSet);
        return pSet;
    }

    CTempFolder folder;
    CNullRenderer renderer;
    CDDStaticScene scene;
};
} // namespace

TEST_F(SceneTest, TopmostSpriteIsDrawnAndHit)
{
    CDDImageSet* pRed = Solid(1, RED);
    CDDImageSet* pGreen = Solid(2, GREEN);
    CDDImageSet* pBlue = Solid(3, BLUE);
    // Deeper is on top whatever the id; at equal depth and y the one further right, then the
    // higher id.
    scene.NewSprite2(pBlue, 30, 0, 0, 5);
    // Cells are 10 pixels wide, so this sprite covers x 5 to 14 and shares x = 7 with the blue
    // one, which covers 0 to 9; at x = 12 it stands alone. The pairs at 20 and 25 and at 40 and 40
    // overlap in the same way at 27 and 45.
    scene.NewSprite2(pRed, 10, 5, 0, 1);
    scene.NewSprite2(pGreen, 20, 20, 0, 0);
    scene.NewSprite2(pRed, 21, 25, 0, 0);
    scene.NewSprite2(pBlue, 40, 40, 0, 0);
    scene.NewSprite2(pGreen, 41, 40, 0, 0);
    Compose();
    EXPECT_EQ(At(7, 5), BLUE) << "depth 5 over depth 1";
    EXPECT_EQ(At(12, 5), RED);
    EXPECT_EQ(At(27, 5), RED) << "further right wins at the same depth and y";
    EXPECT_EQ(At(45, 5), GREEN) << "then the higher id";
    EXPECT_EQ(scene.GetSpriteAtPoint(CPoint2i(7, 5), false, nullptr, false, false)->m_nID, 30);
    EXPECT_EQ(scene.GetSpriteAtPoint(CPoint2i(27, 5), false, nullptr, false, false)->m_nID, 21);
    EXPECT_EQ(scene.GetSpriteAtPoint(CPoint2i(45, 5), false, nullptr, false, false)->m_nID, 41);
    EXPECT_EQ(scene.GetSpriteAtPoint(CPoint2i(60, 40), false, nullptr, false, false), nullptr);

    // Hidden on top: neither drawn nor hit.
    scene.GetSprite(30)->SetVisible(false);
    Compose();
    EXPECT_EQ(At(7, 5), RED);
    EXPECT_EQ(scene.GetSpriteAtPoint(CPoint2i(7, 5), false, nullptr, false, false)->m_nID, 10);

    // Excluded ranges are inclusive; an odd list loses its last value.
    CIntList excluded;
    excluded.Add(10);
    // 10 and 21 form one range that takes in ids 20 and 21, both sprites at (27, 5), so nothing is
    // hit there. The unpaired 99 is removed from the caller's own list, which shrinks from 3 to 2.
    excluded.Add(21);
    excluded.Add(99);
    EXPECT_EQ(scene.GetSpriteAtPoint(CPoint2i(27, 5), false, &excluded, false, false), nullptr);
    EXPECT_EQ(excluded.GetCount(), 2);
    EXPECT_EQ(scene.GetSpriteAtPoint(CPoint2i(45, 5), false, &excluded, false, false)->m_nID, 41);
}

TEST_F(SceneTest, ManyObjectsGrowTheDrawList)
{
    CDDImageSet* pRed = Solid(1, RED);
    for (int32_t i = 0; i < 3000; ++i)
        scene.NewSprite2(pRed, i, i % 60, (i / 60) % 40, -1);
    // These lines reuse ids 0 to 499 of the sprites, and the count below shows that both kinds are
    // kept. At depth -1 a line on row 47 is deeper than the sprites, whose y is at most 39, so
    // green ends on top at (63, 47) although red squares reach it.
    for (int32_t i = 0; i < 500; ++i)
        scene.NewRenderLine(i, CPoint2i(0, 47), CPoint2i(63, 47), GREEN, -1);
    Compose();
    EXPECT_EQ(scene.m_aRenderList.GetCount(), 3500);
    EXPECT_EQ(At(63, 47), GREEN);
}

TEST_F(SceneTest, BuildersAndRemoval)
{
    // A missing picture gives a usable blank set; a missing shrink-data file fails.
    CDDImageSet* pBlank = scene.NewImageSet("missing.bmp", 5, 1, 2, nullptr, true);
    ASSERT_NE(pBlank, nullptr);
    EXPECT_EQ(pBlank->GetCellWidth(), 2);
    EXPECT_TRUE(pBlank->UsesAlpha());
    EXPECT_NE(scene.NewImageSet("missing.bmp", 6, 1, 1, "missing.isd", false), nullptr) << "shrink data is ignored";
    std::string picture = folder.File("testfont7.bmp");
    EXPECT_EQ(scene.NewImageSet(picture.c_str(), 7, 1, 1, "missing.isd", false), nullptr);
    CDDImageSet* pKeyed = scene.NewImageSet(picture.c_str(), 8, 2, 3, nullptr, true);
    EXPECT_TRUE(pKeyed->UsesColorKey());
    EXPECT_EQ(pKeyed->GetCellHeight(), TEST_FONT_HEIGHT / 2);
    EXPECT_EQ(scene.NewSprite1(77, 1, 0, 0, -1), nullptr) << "no such image set";

    CDDImageSet* pRed = Solid(1, RED);
    CDDSprite* pParent = scene.NewSprite2(pRed, 1, 10, 20, -1);
    EXPECT_EQ(pParent->m_nDepth, 20) << "depth -1 is y";
    pParent->SetVisible(false);
    CDDSprite* pChild = scene.NewSlaveSprite2(pParent, pRed, 2, 3, 4, -1);
    EXPECT_EQ(pChild->m_nDepth, 24) << "parent depth + dy";
    EXPECT_FALSE(pChild->IsVisible()) << "made hidden with its hidden parent";
    // Built on the child, so it is two levels below the parent that is removed next. The removal
    // has to go down the whole tree and also clear m_RolloverButtons; pParent, pChild and pButton
    // must not be used afterwards.
    CDDRolloverCmdBtn* pButton = scene.NewSlaveRolloverCmb(pChild, pRed, 3, 0, 0, 1, false, CPoint2i(1, 1));
    EXPECT_EQ(scene.m_RolloverButtons.GetCount(), 1);
    EXPECT_NE(pButton, nullptr);

    scene.RemoveSprite(1, true);
    EXPECT_EQ(scene.GetSprite(1), nullptr);
    EXPECT_EQ(scene.GetSprite(2), nullptr) << "children go with their parent";
    EXPECT_EQ(scene.GetSprite(3), nullptr);
    EXPECT_TRUE(scene.m_RolloverButtons.IsEmpty()) << "no dangling roll-over button";

    // The ends are given right to left: m_nX takes the smaller x, the width is 30 - 10 = 20, and
    // depth -1 takes the larger y, 5. The rectangle below takes its top, 2, instead.
    CRenderLine* pLine = scene.NewRenderLine(9, CPoint2i(30, 5), CPoint2i(10, 1), RED, -1);
    EXPECT_EQ(pLine->m_nX, 10);
    EXPECT_EQ(pLine->m_nWidth, 20);
    EXPECT_EQ(pLine->m_nDepth, 5);
    scene.RemoveLine(9, true);
    EXPECT_TRUE(scene.m_Lines.empty());
    CRenderRect* pRect = scene.NewRenderRect(9, CRect2i(1, 2, 11, 22), RED, -1);
    EXPECT_EQ(pRect->m_nDepth, 2);
    EXPECT_EQ(pRect->m_nHeight, 20);
    // False takes the set out of the scene without deleting it, so the test deletes it itself,
    // after the sprites that used it are gone.
    scene.RemoveImageSet(1, false);
    EXPECT_EQ(scene.GetImageSet(1), nullptr);
    delete pRed;
}

TEST_F(SceneTest, RadioGroupsAndButtonPresses)
{
    CDDImageSet* pSet = Solid(1, RED, 3);
    // Column 0 is the button at rest and column 2 the pressed one, hence a set of three columns.
    // The true flag makes a and b stay down after release; c, made with false, springs back.
    CDDRolloverCmdBtn* a = scene.NewRolloverCmb(pSet, 1, 0, 0, -1, true, CPoint2i(0, 0));
    CDDRolloverCmdBtn* b = scene.NewRolloverCmb(pSet, 2, 0, 20, -1, true, CPoint2i(0, 0));
    CDDRolloverCmdBtn* c = scene.NewRolloverCmb(pSet, 3, 0, 40, -1, false, CPoint2i(0, 0));
    EXPECT_FALSE(scene.AddButtonToGroup(a, -1));
    EXPECT_EQ(scene.m_ButtonGroups.GetCount(), 0);
    EXPECT_TRUE(scene.AddButtonToGroup(a, 4));
    EXPECT_TRUE(scene.AddButtonToGroup(b, 4));
    EXPECT_EQ(b->GetGroup(), 4);

    scene.PressButton(scene.GetSpriteAtPoint(CPoint2i(5, 5), false, nullptr, true, true));
    EXPECT_EQ(a->m_nColumn, 2);
    scene.ReleaseButton(a);
    EXPECT_EQ(a->m_nColumn, 2) << "stays pressed";
    scene.PressButton(b);
    EXPECT_EQ(b->m_nColumn, 2);
    EXPECT_EQ(a->m_nColumn, 0) << "the group releases the other member";

    scene.PressButton(c);
    scene.ReleaseButton(c);
    EXPECT_EQ(c->m_nColumn, 0);
    c->SetTranslucent(true, true);
    scene.PressButton(c);
    EXPECT_EQ(c->m_nColumn, 0) << "a translucent button is not pressed";
    scene.UpdateRolloverButtons(CPoint2i(5, 45));
    EXPECT_EQ(c->m_nColumn, 0) << "nor lit";

    scene.SetGroupActive(4, false);
    EXPECT_EQ(b->m_nColumn, 0);
}

TEST_F(SceneTest, TextBlocksAreWrappedAndDrawn)
{
    CTextBlock pattern;
    pattern.m_nFontID = SCENE_FONT_ID;
    pattern.m_nWidth = 16;
    pattern.SetText(u"AB CD");
    pattern.m_nDepth = 3;
    // Four letters at 4 pixels take up the 16 by themselves, so with the space the text no longer
    // fits; the space becomes the break.
    CTextBlock* pBlock = scene.NewTextBlock(5, &pattern, CPoint2i(2, 3));
    EXPECT_EQ(std::u16string(pBlock->GetText()), u"AB\nCD") << "wrapped to the template's width";
    EXPECT_EQ(pBlock->m_nDepth, 3);
    CTextBlock orphan;
    orphan.m_nFontID = 29;
    orphan.SetText(u"lost");
    EXPECT_EQ(scene.NewTextBlock(6, &orphan, CPoint2i(0, 0))->GetTextLength(), 0) << "no font, no text";
    EXPECT_EQ(scene.NewTextBlockFromText(7, SCENE_FONT_ID, u"i", CPoint2i(40, 40))->m_nAlignment, TEXT_ALIGN_LEFT);

    Compose();
    EXPECT_EQ(At(2, 3), 0xFFFFFFu) << "A";
    EXPECT_EQ(At(6, 3), 0xFFFFFFu) << "B starts 4 pixels on";
    EXPECT_EQ(At(10, 3), 0u) << "the line ends at the break";
    EXPECT_EQ(At(2, 9), 0xFFFFFFu) << "C one line height down";
    EXPECT_EQ(At(40, 40), 0xFFFFFFu);
    EXPECT_EQ(At(41, 40), 0u);

    // Centred: the 8-pixel line in a 16-pixel box starts 4 pixels in.
    pBlock->m_nAlignment = TEXT_ALIGN_CENTRE;
    Compose();
    EXPECT_EQ(At(5, 3), 0u);
    EXPECT_EQ(At(6, 3), 0xFFFFFFu);
    EXPECT_EQ(At(13, 3), 0xFFFFFFu);
    EXPECT_EQ(At(14, 3), 0u);
}

TEST_F(SceneTest, LabelsToolTipsAndPortraits)
{
    CDDImageSet* pSet = Solid(1, RED);
    CDDSprite* pSprite = scene.NewSprite2(pSet, 1, 0, 0, -1);
    CTextBlock text;
    text.SetText(u"tip");
    text.m_nFontID = SCENE_FONT_ID;
    scene.NewToolTip(pSprite, &text, 100, 200);
    CDDSprite* pTip = pSprite->GetOverlay();
    ASSERT_NE(pTip, nullptr);
    EXPECT_FALSE(pTip->IsVisible());
    EXPECT_EQ(pTip->m_nDepth, 0x7FFF);
    EXPECT_EQ(pTip->m_nWidth, 970);
    EXPECT_EQ(pTip->GetLabel()->m_nX, 5);
    EXPECT_EQ(std::u16string(static_cast<CTextBlock*>(pTip->GetLabel())->GetText()), u"tip");
    EXPECT_EQ(scene.GetSprite(-1), nullptr) << "the tip is in no container";

    // A visible tool tip is listed; removing its sprite forgets it.
    pTip->SetVisible(true);
    scene.m_pToolTip = pTip;
    scene.BuildRenderList();
    // Last in the list means drawn last, on top of the sprite.
    EXPECT_EQ(scene.m_aRenderList.GetAt(scene.m_aRenderList.GetCount() - 1), pTip);
    // The tip belongs to its sprite as an overlay and goes with it, so m_pToolTip has to be
    // cleared or it would point to a dead object.
    scene.RemoveSprite(1, true);
    EXPECT_EQ(scene.m_pToolTip, nullptr);

    // The label sprite of a portrait: a 128-pixel portrait puts its name plate 102 down.
    struct CFitRecorder : CUIShellInterface
    {
        void FitTextToWidth(CTextBlock* pBlock, int32_t nWidth, int32_t nHeight, int32_t) override
        {
            nFitWidth = nWidth;
            nFitHeight = nHeight;
            pBlock->SetText(u"fit");
        }
        int32_t nFitWidth = 0;
        int32_t nFitHeight = 0;
    } recorder;
    UI_SetShellInterface(&recorder);
    CDDImageSet* pPortraits = scene.m_ImageSets.GetImageSet(1);
    CDDImageSet* pTall = MakeSolidSet(2, 1, 1, 100, 128);
    scene.m_ImageSets.AddTail(pTall);
    CDDSprite* pPortrait =
        scene.NewPortraitSprite(pTall, 2, u"A long name", SCENE_FONT_ID, 0, 0, 5, CPoint2i(-1, -1), true);
    // The recorder is a local, so the interface is reset before it goes out of scope.
    UI_SetShellInterface(nullptr);
    auto* pLabel = static_cast<CTextBlock*>(pPortrait->GetLabel());
    EXPECT_EQ(pLabel->m_nWidth, 78);
    EXPECT_EQ(pLabel->m_nY, 102 - TEST_FONT_HEIGHT);
    EXPECT_EQ(pLabel->m_nAlignment, TEXT_ALIGN_CENTRE);
    EXPECT_EQ(pLabel->m_nDepth, 6);
    EXPECT_EQ(recorder.nFitWidth, 78);
    EXPECT_EQ(recorder.nFitHeight, TEST_FONT_HEIGHT);
    EXPECT_EQ(std::u16string(pLabel->GetText()), u"fit");
    // Given a position other than (-1, -1), the label is put there unchanged instead of being
    // worked out from the portrait's height.
    CDDSprite* pPlaced = scene.NewPortraitSprite(pPortraits, 3, u"N", SCENE_FONT_ID, 0, 0, 5, CPoint2i(4, 83), true);
    EXPECT_EQ(pPlaced->GetLabel()->m_nX, 4);
    EXPECT_EQ(pPlaced->GetLabel()->m_nY, 83);
}
