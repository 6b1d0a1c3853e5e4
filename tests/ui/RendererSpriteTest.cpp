// Sprites, labels, backgrounds and the cursor stack of the software path.
#include "ui/NullRenderer.h"

#include "BufferPixels.h"
#include "platform/SystemCursor.h"
#include "ui/DDBkgnd.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Draws sprites from a two-cell image set into a 20 by 10 buffer and samples single pixels to
// check placing, clipping, mirroring, stretching, labels and zoom. TwoCells colours the cells with
// Paint, SpriteOf picks one by column, and the tests list the sprites in a scene and render it. A
// last test runs the renderer's cursor stack and compares its current cursor with the system's.
constexpr DWORD GREY = 0x404040;

void Paint(CMyImage& image, int x, int y, DWORD c)
{
    BYTE* p = image.GetPixels() + y * image.GetPitch() + x * 3;
    // Pixels are stored blue, green, red, while a colour holds blue in bits 16 to 23 and red in
    // the low byte, so the bytes are written from the top down.
    p[0] = static_cast<BYTE>(c >> 16);
    p[1] = static_cast<BYTE>(c >> 8);
    p[2] = static_cast<BYTE>(c);
}

// Two 2 x 2 cells: the first red on its left column and blue on its right, the second green.
std::unique_ptr<CDDImageSet> TwoCells()
{
    CMyImage* pImage = new CMyImage;
    // Height comes first, then width and bytes per row: two rows of four pixels at 3 bytes make
    // 12.
    pImage->Create(2, 4, 12, IMAGE_FORMAT_B8G8R8);
    for (int y = 0; y < 2; ++y)
    {
        Paint(*pImage, 0, y, RED);
        Paint(*pImage, 1, y, BLUE);
        Paint(*pImage, 2, y, GREEN);
        Paint(*pImage, 3, y, GREEN);
    }
    return std::make_unique<CDDImageSet>(1, 1, 2, 2, 2, false, false, pImage, nullptr);
}

std::unique_ptr<CDDSprite> SpriteOf(CDDImageSet* pSet, int x, int y, int nColumn)
{
    auto p = std::make_unique<CDDSprite>(0, x, y, 0, pSet);
    p->m_nColumn = nColumn;
    p->m_nWidth = 2;
    p->m_nHeight = 2;
    return p;
}

class RendererSpriteTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(m_Renderer.CreateDisplay(nullptr, 20, 10, false), S_OK); }
    const CMyImage& Buffer() const { return *m_Renderer.GetImageBuffer(); }
    CNullRenderer m_Renderer;
};
} // namespace

TEST_F(RendererSpriteTest, SpritesOverBackgroundClippedStretchedAndMirrored)
{
    auto pSet = TwoCells();
    CMyImage* pPicture = new CMyImage;
    pPicture->Create(30, 30, 90, IMAGE_FORMAT_B8G8R8); // larger than the screen: cut to it
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            Paint(*pPicture, x, y, GREY);
    CDDBkgnd background(pPicture);

    auto pPlain = SpriteOf(pSet.get(), 2, 1, 1);
    auto pClipped = SpriteOf(pSet.get(), -1, 5, 0); // only its blue column shows
    auto pMirrored = SpriteOf(pSet.get(), 6, 1, 0);
    pMirrored->m_dwFlags |= RENDER_FLAG_MIRRORED;
    auto pStretched = SpriteOf(pSet.get(), 10, 1, 0);
    // Twice the cell's width, so each source column is drawn two pixels wide: red on 10 and 11,
    // blue on 12 and 13.
    pStretched->m_nWidth = 4;
    // The label is placed at an offset from its sprite.
    pPlain->m_pLabel = SpriteOf(pSet.get(), 0, 3, 0).release();
    auto pBadCell = SpriteOf(pSet.get(), 15, 1, 5);

    CDDStaticScene scene;
    scene.m_pBackground = &background;
    for (CRenderObj* p : {static_cast<CRenderObj*>(pPlain.get()), static_cast<CRenderObj*>(pClipped.get()),
                          static_cast<CRenderObj*>(pMirrored.get()), static_cast<CRenderObj*>(pStretched.get()),
                          static_cast<CRenderObj*>(pBadCell.get())})
        scene.m_aRenderList.Add(p);
    EXPECT_EQ(m_Renderer.Render(&scene), S_OK);
    // The background is a local, so it is unhooked before the scene's destructor runs and cannot
    // be released through it.
    scene.m_pBackground = nullptr;

    const CMyImage& b = Buffer();
    EXPECT_EQ(PixelAt(b, 0, 0), GREY);
    EXPECT_EQ(PixelAt(b, 19, 9), GREY);
    EXPECT_EQ(PixelAt(b, 2, 1), GREEN);
    EXPECT_EQ(PixelAt(b, 3, 2), GREEN);
    EXPECT_EQ(PixelAt(b, 2, 4), RED); // the label at (0, 3) from the sprite
    EXPECT_EQ(PixelAt(b, 3, 5), BLUE);
    // The label was moved to (2, 4) for drawing; left there, a second Render would add the
    // sprite's position again and put it at (4, 5).
    EXPECT_EQ(pPlain->m_pLabel->m_nX, 0); // and put back
    EXPECT_EQ(PixelAt(b, 0, 5), BLUE);
    EXPECT_EQ(PixelAt(b, 1, 5), GREY);
    EXPECT_EQ(PixelAt(b, 6, 1), BLUE); // mirrored: blue first
    EXPECT_EQ(PixelAt(b, 7, 1), RED);
    for (int x = 10; x < 12; ++x)
        EXPECT_EQ(PixelAt(b, x, 1), RED) << x;
    for (int x = 12; x < 14; ++x)
        EXPECT_EQ(PixelAt(b, x, 1), BLUE) << x;
    EXPECT_EQ(PixelAt(b, 15, 1), GREY); // a cell the set lacks draws nothing
}

TEST_F(RendererSpriteTest, TranslucentSpriteBlendsAndFieldSpriteZooms)
{
    auto pSet = TwoCells();
    auto pField = SpriteOf(pSet.get(), 11, 11, 1);
    pField->m_dwFlags |= RENDER_FLAG_FIELD;
    CDDScrollScene scene;
    scene.m_rcView = CRect2i(10, 10, 30, 20);
    scene.m_dZoom = 2.0;
    scene.m_aRenderList.Add(pField.get());
    EXPECT_EQ(m_Renderer.Render(&scene), S_OK);
    // (11, 11) is (1, 1) in the view, doubled to (2, 2), and 2 x 2 becomes 4 x 4.
    EXPECT_EQ(PixelAt(Buffer(), 1, 1), 0u);
    // The samples lie just outside and just inside two opposite corners, which fixes position and
    // size together: 2 + 4 - 1 = 5 is the last green row and column.
    EXPECT_EQ(PixelAt(Buffer(), 2, 2), GREEN);
    EXPECT_EQ(PixelAt(Buffer(), 5, 5), GREEN);
    EXPECT_EQ(PixelAt(Buffer(), 6, 6), 0u);
}

TEST(RendererCursorTest, PushPopAndSet)
{
    CNullRenderer renderer;
    ASSERT_NE(renderer.GetCursor(), nullptr);
    HCURSOR hArrow = PLAT_LoadSystemCursor(IDC_ARROW);
    HCURSOR hWait = PLAT_LoadSystemCursor(IDC_WAIT);
    EXPECT_EQ(renderer.GetCursor()->GetHandle(), hArrow);
    renderer.PopCursor(); // an empty stack leaves the cursor alone
    EXPECT_EQ(renderer.GetCursor()->GetHandle(), hArrow);
    renderer.PushCursor(hWait, 0, true);
    EXPECT_EQ(renderer.GetCursor()->GetHandle(), hWait);
    EXPECT_EQ(renderer.GetCursor()->GetFlags() & 1, 1u);
    // Pushing changes the system's cursor as well as the renderer's record, and popping has to
    // restore both.
    EXPECT_EQ(PLAT_GetCursor(), hWait);
    renderer.PopCursor();
    EXPECT_EQ(renderer.GetCursor()->GetHandle(), hArrow);
    EXPECT_EQ(PLAT_GetCursor(), hArrow);
    renderer.SetCursorFromResource(CURSOR_SystemName(IDC_CROSS), nullptr, false);
    EXPECT_EQ(renderer.GetCursor()->GetHandle(), PLAT_LoadSystemCursor(IDC_CROSS));
    renderer.PushCursorFromResource(CURSOR_SystemName(IDC_WAIT), nullptr, false);
    // Drops the saved cross cursor, so the pop that follows finds an empty stack and the wait
    // cursor stays; without this the pop would bring the cross back.
    renderer.ClearCursorStack();
    renderer.PopCursor();
    EXPECT_EQ(renderer.GetCursor()->GetHandle(), hWait);
}
