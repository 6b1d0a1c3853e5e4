// The factory scenes and dialogs build with: objects land in the owner's containers, free ones
// placed from the owner's corner, children from their parent; text blocks wrapped with their font
// or, where the owner asks, any font; image sets of missing pictures become blank sets.
#include "ui/RenderObjFactory.h"
#include "UiFixtures.h"
#include "support/TempFolder.h"
#include "support/TestFont.h"

#include <gtest/gtest.h>

namespace
{
// Stands in for a scene or dialog: it owns the containers the factory fills and empties them at
// the end. The factory is declared last, so the containers it is given are already built when it
// is constructed.
struct SOwner
{
    explicit SOwner(const CRect2i* pOrigin) : factory(sprites, buttons, sets, texts, pOrigin) {}
    // Rollover buttons are in both the button list and the sprite map. They are taken out of the
    // map first, so that only the list deletes them. Sprites are cleared before the image sets
    // they were made with.
    ~SOwner()
    {
        for (CDDRolloverCmdBtn* pButton : buttons)
            sprites.RemoveSprite(pButton);
        buttons.Clear(true);
        sprites.Clear(true);
        sets.RemoveAll();
        texts.Clear(true);
    }
    CDDSpriteMap sprites;
    CDDRolloverCmdBtnList buttons;
    CDDImageSetList sets;
    CTextBlockMap texts;
    CRenderObjFactory factory;
};
} // namespace

TEST(RenderObjFactory, PlacesFreeObjectsFromTheOwnersCornerAndChildrenFromTheirParent)
{
    const CRect2i corner(100, 50, 300, 250);
    // The same checks run without an origin, where places count from 0, 0, and with one whose
    // corner is 100, 50.
    for (const CRect2i* pOrigin : {static_cast<const CRect2i*>(nullptr), &corner})
    {
        SOwner owner(pOrigin);
        const int32_t nLeft = pOrigin ? 100 : 0;
        const int32_t nTop = pOrigin ? 50 : 0;
        CDDImageSet* pSet = MakeAlphaSet(1, 1, 2, 8, 8, [](int32_t, int32_t) { return SPixel{0xFFFFFF, 255}; });
        owner.sets.AddTail(pSet);

        CDDSprite* pSprite = owner.factory.NewSprite(pSet, 1, 10, 20, -1);
        ASSERT_NE(pSprite, nullptr);
        EXPECT_EQ(pSprite->m_nX, nLeft + 10);
        EXPECT_EQ(pSprite->m_nY, nTop + 20);
        EXPECT_EQ(pSprite->m_nDepth, 20) << "depth -1 is the y the owner gave";
        // The qualified name calls the base class's version directly, whatever the sprite's own
        // class overrides.
        pSprite->CRenderObj::SetVisible(false);
        CDDSprite* pChild = owner.factory.NewSlaveSprite(pSprite, pSet, 2, 3, 4, -1);
        // The parent's x of 10 plus 3. The depth of 24 is likewise the parent's 20 plus the
        // child's y of 4.
        EXPECT_EQ(pChild->m_nX, nLeft + 13);
        EXPECT_EQ(pChild->m_nDepth, 24);
        EXPECT_FALSE(pChild->IsVisible()) << "a child shows when its parent does";

        CDDCmdBtn* pButton = owner.factory.NewCmdBtn(pSet, 3, 0, 0, 7);
        CDDRolloverCmdBtn* pRollover = owner.factory.NewRolloverCmdBtn(pSet, 4, 1, 2, -1, false, CPoint2i(0, 0));
        CDDRolloverCmdBtn* pSlave =
            owner.factory.NewSlaveRolloverCmdBtn(pRollover, pSet, 5, 1, 1, -1, true, CPoint2i(0, 0));
        EXPECT_EQ(pButton->m_nX, nLeft);
        EXPECT_EQ(pButton->m_nDepth, 7);
        EXPECT_EQ(pRollover->m_nY, nTop + 2);
        EXPECT_EQ(pSlave->m_nX, nLeft + 2);
        for (int32_t nID = 1; nID <= 5; ++nID)
            EXPECT_NE(owner.sprites.Find(nID), nullptr) << nID;
        // The map above holds all five objects, the list only the two rollover buttons; the plain
        // button is not in it.
        EXPECT_EQ(owner.buttons.GetCount(), 2);

        // Without an image set or a parent nothing is made, and the ID stays free in the map.
        EXPECT_EQ(owner.factory.NewSprite(nullptr, 9, 0, 0, 0), nullptr);
        EXPECT_EQ(owner.factory.NewSlaveSprite(nullptr, pSet, 9, 0, 0, 0), nullptr);
        EXPECT_EQ(owner.sprites.Find(9), nullptr);
    }
}

TEST(RenderObjFactory, TextBlocksWrapWithTheirFontOrAnyWhenAsked)
{
    CTempFolder folder;
    InstallTestFont(folder, 3);
    ASSERT_NE(FONT_GetManager().GetFont(3), nullptr);
    const CRect2i corner(5, 6, 50, 60);
    SOwner owner(&corner);
    CTextBlock pattern;
    pattern.m_nFontID = 3;
    pattern.m_nWidth = 12;
    pattern.SetText(u"ab cd");
    CTextBlock* pBlock = owner.factory.NewTextBlock(7, &pattern, CPoint2i(1, 2), false);
    // The corner 5, 6 plus the offset 1, 2; the corner's other two numbers play no part.
    EXPECT_EQ(pBlock->m_nX, 6);
    EXPECT_EQ(pBlock->m_nY, 8);
    EXPECT_EQ(std::u16string(pBlock->GetText()), u"ab\ncd") << "wrapped to its width";
    EXPECT_EQ(owner.texts.Find(7), pBlock);

    // Without its font a block is emptied, unless the owner lets any loaded font wrap it.
    pattern.m_nFontID = 30;
    // No font 30 is installed. The pattern's own text outlives each call, as the next one wraps it
    // again.
    EXPECT_EQ(std::u16string(owner.factory.NewTextBlock(8, &pattern, CPoint2i(0, 0), false)->GetText()), u"");
    EXPECT_EQ(std::u16string(owner.factory.NewTextBlock(9, &pattern, CPoint2i(0, 0), true)->GetText()), u"ab\ncd");
    EXPECT_EQ(std::u16string(owner.factory.NewTextBlockFromText(10, 30, u"x", CPoint2i(0, 0))->GetText()), u"");
    EXPECT_EQ(std::u16string(owner.factory.NewTextBlockFromText(11, 3, u"xy", CPoint2i(0, 0))->GetText()), u"xy");
}

TEST(RenderObjFactory, MissingPictureGivesABlankSetAndIsReported)
{
    CTempFolder folder;
    SOwner owner(nullptr);
    bool bMissing = false;
    CDDImageSet* pSet = owner.factory.NewImageSet("missing.bmp", 4, 1, 2, "missing.isd", true, bMissing);
    ASSERT_NE(pSet, nullptr) << "the shrink data of a missing picture is not read";
    EXPECT_TRUE(bMissing);
    EXPECT_EQ(pSet->GetCellWidth(), 2);
    EXPECT_EQ(owner.sets.GetImageSet(4), pSet);
    // The flag is still true from the first call, so finding it false shows that this call writes
    // it too. A caller must therefore test the returned pointer as well as the flag.
    EXPECT_EQ(owner.factory.NewImageSet("missing.bmp", 5, 0, 2, nullptr, false, bMissing), nullptr);
    EXPECT_FALSE(bMissing);
}
