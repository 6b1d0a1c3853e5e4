/*
 * Exercises sprites as families: a change to a parent's position, depth, visibility or alpha is
 * passed down to its children, and each test pins down how far it reaches and what stops it. Hit
 * tests follow, over half-clear cells, mirrored cells and cells trimmed by shrink data. The rest
 * covers deletion in either order, the map and list that hold sprites, and the order in which
 * render objects are sorted. Most tests build their sprites through the fixture, which shares one
 * image set among them; those that check deletion or containers manage their own.
 */
#include "UiFixtures.h"
#include "ui/DDCmdBtn.h"
#include "ui/ImageShrinkData.h"
#include "ui/RenderList.h"
#include "ui/RenderShapes.h"
#include "ui/TextBlock.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Sprites made here are owned by the test, children after parents.
struct SpriteTest : ::testing::Test
{
    // 10 x 10 cells; the left half of each cell opaque, the right half clear.
    std::unique_ptr<CDDImageSet> set{MakeAlphaSet(1, 1, 2, 10, 10,
                                                  [](int32_t x, int32_t) {
                                                      // The x passed in counts across the whole two-cell
                                                      // sheet, so the remainder by 10 gives the column
                                                      // inside the cell and both cells look alike.
                                                      return SPixel{0xFFFFFF, static_cast<BYTE>(x % 10 < 5 ? 255 : 0)};
                                                  })};
    // Declared after the set, so the sprites are destroyed while their images still exist. The
    // vector holds pointers, so the raw ones handed out by the helpers stay valid as it grows.
    std::vector<std::unique_ptr<CDDSprite>> owned;

    CDDSprite* Free(int32_t nID, int32_t x, int32_t y, int32_t nDepth)
    {
        owned.emplace_back(new CDDSprite(nID, x, y, nDepth, set.get()));
        return owned.back().get();
    }
    // The position and depth given here are offsets from the parent, not absolute values; the
    // constructor adds them to the parent's and links the sprite into its list of children.
    CDDSprite* Child(CDDSprite* pParent, int32_t nID, int32_t dx, int32_t dy, int32_t nDDepth)
    {
        owned.emplace_back(new CDDSprite(nID, dx, dy, nDDepth, set.get(), pParent));
        return owned.back().get();
    }
};
} // namespace

TEST_F(SpriteTest, ConstructionAndMovingTheFamily)
{
    CDDSprite* pParent = Free(1, 100, 50, 7);
    CDDSprite* pChild = Child(pParent, 2, 5, 6, 3);
    CDDSprite* pGrandChild = Child(pChild, 3, 1, 1, 1);
    EXPECT_EQ(pParent->m_nWidth, 10);
    // The offset is added to the parent: 100 + 5 and 50 + 6. The depth works the same way, 7 + 3 =
    // 10.
    EXPECT_EQ(pChild->GetPosition(), CPoint2i(105, 56));
    EXPECT_EQ(pChild->m_nDepth, 10);
    EXPECT_EQ(pChild->GetHomePosition(), CPoint2i(105, 56));
    EXPECT_EQ(pParent->m_Children.FindById(2), pChild);
    EXPECT_EQ(pParent->m_nID, 1);
    EXPECT_EQ(pParent->m_fAlpha, 1.0f);

    pParent->SetPosition(200, 100, false);
    // The move travels down two levels, with each offset kept: 200 + 5 + 1 = 206 and 100 + 6 + 1 =
    // 107.
    EXPECT_EQ(pGrandChild->GetPosition(), CPoint2i(206, 107));
    pParent->SetX(210);
    pParent->SetY(90);
    EXPECT_EQ(pGrandChild->GetPosition(), CPoint2i(216, 97));
    EXPECT_EQ(pGrandChild->GetHomePosition(), CPoint2i(106, 57)) << "home stays where it was made";

    // Centred on a 5-pixel-wide sprite: 100 - (5 >> 1) = 98.
    CDDSprite* pNarrow = Free(4, 0, 0, 0);
    // The width is overwritten by hand because the cells are 10 wide, and only an odd width shows
    // which way the half is rounded.
    pNarrow->m_nWidth = 5;
    pNarrow->SetPosition(100, 100, true);
    EXPECT_EQ(pNarrow->GetPosition(), CPoint2i(98, 95));
    EXPECT_EQ(pNarrow->GetRect(), CRect2i(98, 95, 103, 105));

    EXPECT_TRUE(pGrandChild->IsDescendantOf(pParent));
    EXPECT_FALSE(pParent->IsDescendantOf(pGrandChild));
    EXPECT_FALSE(pChild->IsDescendantOf(nullptr));
}

TEST_F(SpriteTest, DepthFollowsAndClamps)
{
    CDDSprite* pParent = Free(1, 0, 0, 100);
    CDDSprite* pChild = Child(pParent, 2, 0, 0, 5);
    // 40000 is cut to the largest depth, 32767. The child would land at 32772 with its offset of
    // 5, so it needs the limit as well.
    pParent->SetDepth(40000);
    EXPECT_EQ(pParent->m_nDepth, 32767);
    EXPECT_EQ(pChild->m_nDepth, 32767) << "the clamp applies to the child too";

    // A parent at depth 0 still carries its children along.
    CDDSprite* pBase = Free(3, 0, 0, 0);
    CDDSprite* pOn = Child(pBase, 4, 0, 0, 5);
    pBase->SetDepth(10);
    EXPECT_EQ(pOn->m_nDepth, 15);
    // For an attached sprite the argument is a new offset, so the result is 10 + 2 = 12 rather
    // than 2.
    pOn->SetDepth(2);
    EXPECT_EQ(pOn->m_nDepth, 12) << "an attached sprite's depth is relative";
}

TEST_F(SpriteTest, VisibilityRules)
{
    CDDSprite* pParent = Free(1, 0, 0, 0);
    CDDSprite* pFollower = Child(pParent, 2, 0, 0, 1);
    CDDSprite* pIndependent = Child(pParent, 3, 0, 0, 1);
    CDDSprite* pUnderIndependent = Child(pIndependent, 4, 0, 0, 1);
    // The flag is set after the family is built, and the checks below depend on it: it stops
    // showing and the switchable setting at this child, but not hiding.
    pIndependent->m_bIndependent = true;

    pParent->SetVisible(false);
    EXPECT_FALSE(pIndependent->IsVisible()) << "hiding reaches independent children";
    EXPECT_FALSE(pUnderIndependent->IsVisible());
    pParent->SetVisible(true);
    EXPECT_TRUE(pFollower->IsVisible());
    EXPECT_FALSE(pIndependent->IsVisible()) << "showing leaves independent children alone";
    // Unlike SetVisible(true), this call ignores the independent flag and reaches the whole
    // branch.
    pParent->SetChildrenVisible(true);
    EXPECT_TRUE(pIndependent->IsVisible());
    EXPECT_TRUE(pUnderIndependent->IsVisible());

    pParent->SetVisibilitySwitchable(false);
    EXPECT_FALSE(pFollower->m_bVisibilitySwitchable);
    EXPECT_TRUE(pIndependent->m_bVisibilitySwitchable);
    // The parent's setting was passed on to this child, so it must be made switchable again before
    // hiding the parent can affect it.
    pFollower->m_bVisibilitySwitchable = true;
    pParent->SetVisible(false);
    EXPECT_TRUE(pParent->IsVisible()) << "not switchable: keeps its hidden bit";
    EXPECT_FALSE(pFollower->IsVisible()) << "its children still follow";
}

TEST_F(SpriteTest, TranslucencyAndAlphaReach)
{
    CDDSprite* pParent = Free(1, 0, 0, 0);
    CDDSprite* pChild = Child(pParent, 2, 0, 0, 1);
    CDDSprite* pGrandChild = Child(pChild, 3, 0, 0, 1);
    auto* pOwnLabel = new CTextBlock;
    auto* pChildLabel = new CTextBlock;
    pParent->SetLabel(pOwnLabel);
    pChild->SetLabel(pChildLabel);

    // The second argument decides about the sprite's own label only. The labels of its children
    // change either way.
    pParent->SetTranslucent(true, false);
    EXPECT_TRUE(pParent->IsTranslucent());
    EXPECT_TRUE(pGrandChild->IsTranslucent());
    EXPECT_TRUE(pChildLabel->IsTranslucent());
    EXPECT_FALSE(pOwnLabel->IsTranslucent());

    // Alpha reaches less far than translucency: it stops at the direct children and their labels.
    pParent->SetAlpha(0.5f);
    EXPECT_EQ(pChild->m_fAlpha, 0.5f);
    EXPECT_EQ(pChildLabel->m_fAlpha, 0.5f);
    EXPECT_EQ(pGrandChild->m_fAlpha, 1.0f) << "grandchildren are not reached";
    EXPECT_EQ(pOwnLabel->m_fAlpha, 1.0f) << "own label only when translucent";
    // Making the own label translucent as well is what lets the next alpha change reach it.
    pParent->SetTranslucent(true, true);
    pParent->SetAlpha(0.25f);
    EXPECT_EQ(pOwnLabel->m_fAlpha, 0.25f);
}

TEST_F(SpriteTest, HitTests)
{
    CDDSprite* pParent = Free(1, 0, 0, 0);
    // The child covers columns 20 to 29 and the parent 0 to 9, so no point can lie on both.
    CDDSprite* pChild = Child(pParent, 2, 20, 0, 1);
    // The opaque left half is hit, the clear right half only when transparency is ignored.
    EXPECT_TRUE(pParent->ContainsPoint(CPoint2i(2, 2), false, false, false));
    EXPECT_FALSE(pParent->ContainsPoint(CPoint2i(7, 2), false, false, false));
    EXPECT_TRUE(pParent->ContainsPoint(CPoint2i(7, 2), true, false, false));
    EXPECT_FALSE(pParent->ContainsPoint(CPoint2i(10, 2), true, false, false)) << "right edge outside";

    // Mirrored, the clear half is on the left.
    pParent->m_dwFlags |= RENDER_FLAG_MIRRORED;
    // Column 2 now shows what column 7 holds unmirrored, which is clear, and the other way round.
    EXPECT_FALSE(pParent->ContainsPoint(CPoint2i(2, 2), false, false, false));
    EXPECT_TRUE(pParent->ContainsPoint(CPoint2i(7, 2), false, false, false));
    pParent->m_dwFlags &= ~RENDER_FLAG_MIRRORED;

    // Two columns into the child, on its opaque half, and well outside the parent, so only the
    // child's pixels can give a hit.
    CPoint2i onChild(22, 2);
    EXPECT_TRUE(pParent->ContainsPoint(onChild, false, true, false));
    pParent->SetVisible(false);
    // Hiding the parent hid the child too, so the child has to be shown again, in this order, to
    // get a visible child under a hidden parent.
    pChild->SetVisible(true);
    EXPECT_FALSE(pChild->ContainsPoint(onChild, false, false, true)) << "the hidden parent's own test replaces it";
    EXPECT_TRUE(pChild->ContainsPoint(onChild, false, true, true)) << "the family counts as one target";

    pChild->m_bNoHitTest = true;
    EXPECT_FALSE(pChild->ContainsPoint(onChild, true, true, true));
    EXPECT_FALSE(pParent->ContainsPoint(onChild, true, true, false)) << "not even through the parent";
}

TEST_F(SpriteTest, ShrinkDataTrimsTheCell)
{
    // One 20 x 20 cell whose visible part (5, 5)-(15, 15) is packed at (0, 0) of a 10 x 10 image
    // that is opaque everywhere.
    auto* pShrink = new CImageShrinkData;
    pShrink->SetSize(1, 1);
    pShrink->SetCell(0, 0, CRect2i(0, 0, 20, 20), CRect2i(5, 5, 15, 15), CRect2i(0, 0, 10, 10));
    // With every pixel opaque, a transparent answer can only come from the trimmed rectangle and
    // not from the image.
    CMyImage* pImage = MakeImage32(10, 10, [](int32_t, int32_t) { return SPixel{0, 255}; });
    CDDImageSet packed(1, 1, 1, 20, 20, false, true, pImage, pShrink);
    CDDSprite sprite(1, 0, 0, 0, &packed);
    EXPECT_TRUE(sprite.PtIsTransparent(2, 2)) << "outside the trimmed area, without the image";
    EXPECT_FALSE(sprite.PtIsTransparent(5, 5));
    // The last visible pixel, read at (9, 9) of the packed image. One column further right is
    // outside, because the right edge is exclusive.
    EXPECT_FALSE(sprite.PtIsTransparent(14, 14));
    EXPECT_TRUE(sprite.PtIsTransparent(15, 14));
}

TEST_F(SpriteTest, DeletingEitherRelativeFirstIsSafe)
{
    // These are kept out of the fixture's list because the test itself decides the order of
    // deletion.
    auto* pParent = new CDDSprite(1, 0, 0, 0, set.get());
    auto* pChild = new CDDSprite(2, 0, 0, 0, set.get(), pParent);
    auto* pOther = new CDDSprite(3, 0, 0, 0, set.get(), pParent);
    delete pChild;
    EXPECT_EQ(pParent->m_Children.GetCount(), 1) << "a deleted child leaves its parent's list";
    delete pParent;
    // Deleting a parent detaches the children it still has instead of deleting them, so the test
    // must still delete this one.
    EXPECT_EQ(pOther->GetParent(), nullptr);
    pOther->SetPosition(5, 5, false);
    delete pOther;

    // The overlay goes with its image set.
    CDDSprite* pTip = new CDDSprite(-1, 0, 0, 0x7FFF, MakeSolidSet(-1, 1, 1, 4, 4));
    CDDSprite* pHost = Free(4, 0, 0, 0);
    pHost->SetOverlay(pTip);
    // The new sprite exists before the call can drop the old one, so the two addresses differ and
    // comparing them is meaningful.
    pHost->SetOverlay(new CDDSprite(-1, 0, 0, 0x7FFF, MakeSolidSet(-1, 1, 1, 4, 4)));
    EXPECT_NE(pHost->GetOverlay(), pTip);
}

TEST(SpriteContainers, MapAndListKeepTheirEntries)
{
    std::unique_ptr<CDDImageSet> set(MakeSolidSet(1, 1, 1, 4, 4));
    CDDSpriteMap map;
    auto* a = new CDDSprite(7, 0, 0, 0, set.get());
    auto* b = new CDDSprite(3, 0, 0, 0, set.get());
    map.Add(a);
    map.Add(b);
    EXPECT_EQ(map.begin()->second, b) << "ascending id order";
    EXPECT_EQ(map.Find(7), a);
    EXPECT_EQ(map.Remove(9), nullptr);
    // Removing a sprite hands it back without deleting it, which is why the test deletes it next.
    EXPECT_EQ(map.RemoveSprite(a), a);
    EXPECT_EQ(map.Find(7), nullptr);
    delete a;
    // The other sprite is still in the map and is deleted nowhere in the test; passing true leaves
    // that to the map.
    map.Clear(true);
    EXPECT_EQ(map.GetCount(), 0);

    CDDSpriteList list;
    // This sprite lives on the stack, so the list may only refer to it.
    CDDSprite c(5, 0, 0, 0, set.get());
    list.Add(&c);
    EXPECT_EQ(list.FindById(5), &c);
    EXPECT_TRUE(list.Remove(&c));
    EXPECT_FALSE(list.Remove(&c));
}

TEST(RenderObjects, DrawOrderAndShapes)
{
    CRenderRect rect;
    // The corners are given in reverse. Position and size come out ordered, from 10 to 30 and from
    // 20 to 40, while GetRect returns the corners as they were set.
    rect.SetRect(30, 40, 10, 20);
    EXPECT_EQ(rect.m_nX, 10);
    EXPECT_EQ(rect.m_nWidth, 20);
    EXPECT_EQ(rect.m_nY, 20);
    EXPECT_EQ(rect.m_nHeight, 20);
    EXPECT_EQ(rect.GetRect(), CRect2i(30, 40, 10, 20));
    EXPECT_TRUE(CRenderLine().m_dwFlags == RENDER_FLAG_LINE && !CRenderPoly().IsSprite());

    // depth, then y, then x, then id; ties on all four keep the order they came in.
    CRenderRect objects[6];
    // Each row is depth, y, x, id. The last two rows are equal, and the first has the greatest
    // depth, so it must move from the front to the end.
    int32_t keys[6][4] = {{1, 0, 0, 0}, {0, 5, 0, 0}, {0, 1, 9, 0}, {0, 1, 2, 8}, {0, 1, 2, 3}, {0, 1, 2, 3}};
    CRenderList list;
    for (int i = 0; i < 6; ++i)
    {
        objects[i].m_nDepth = keys[i][0];
        objects[i].m_nY = keys[i][1];
        objects[i].m_nX = keys[i][2];
        objects[i].m_nID = keys[i][3];
        list.Add(&objects[i]);
    }
    list.Sort();
    const CRenderObj* expected[6] = {&objects[4], &objects[5], &objects[3], &objects[2], &objects[1], &objects[0]};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(list.GetAt(i), expected[i]) << i;
}
