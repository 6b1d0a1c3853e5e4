/*
 * Checks the cursor stack, the copying of cursors, and the pictures behind a scene, all in memory
 * and without a window. The cursor test plays the renderer's part itself, pushing the current
 * cursor before replacing it and popping to get it back. The background tests hand a heap picture
 * to a background, which keeps it, then look at its image set and at the zoom buffer, which must
 * be set up by InitBuffer before UpdateBuffer fills it.
 */
#include "ui/Cursor.h"
#include "ui/DDBkgnd.h"

#include "foundation/Rect2i.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"

#include <gtest/gtest.h>

namespace
{
HCURSOR FakeHandle(uintptr_t n)
{
    // The tests just compare handles, so small made-up numbers will do.
    return reinterpret_cast<HCURSOR>(n);
}
} // namespace

TEST(CursorTest, StackGivesCursorsBackInReverseOrder)
{
    CCursor initial(FakeHandle(1)), a(FakeHandle(2)), b(FakeHandle(3));
    EXPECT_EQ(initial.GetName(), CURSOR_EMPTY_NAME);
    CCursorStack stack;
    EXPECT_EQ(stack.Pop(), nullptr);
    EXPECT_TRUE(stack.IsEmpty());
    // The renderer pushes the cursor a new one replaces.
    CCursor* pCurrent = &initial;
    for (CCursor* pNew : {&a, &b})
    {
        stack.Push(pCurrent);
        pCurrent = pNew;
    }
    // Pushing null adds no entry: the top is still a, and two pops empty the stack.
    stack.Push(nullptr);
    EXPECT_EQ(pCurrent, &b);
    EXPECT_EQ(stack.Top(), &a);
    pCurrent = stack.Pop();
    EXPECT_EQ(pCurrent, &a);
    pCurrent = stack.Pop();
    EXPECT_EQ(pCurrent, &initial);
    EXPECT_TRUE(stack.IsEmpty());

    CCursor copy(FakeHandle(9));
    EXPECT_EQ(copy.SetFlags(1), 1u);
    copy.SetName(CURSOR_SystemName(32512));
    EXPECT_TRUE(CURSOR_IsSystemName(copy.GetName()));
    a = copy;
    EXPECT_EQ(a.GetHandle(), FakeHandle(9));
    EXPECT_EQ(a.GetFlags(), 1u);
    EXPECT_EQ(a.GetName(), copy.GetName());
}

TEST(BkgndTest, AlphaOnlyFor32BitPictures)
{
    CMyImage* p32 = new CMyImage;
    // Create takes height before width, then the bytes per row: 5 pixels x 4 bytes = 20.
    p32->Create(3, 5, 20, IMAGE_FORMAT_B8G8R8A8);
    CDDBkgnd translucent(p32);
    EXPECT_TRUE(translucent.GetImageSet()->UsesAlpha());
    EXPECT_FALSE(translucent.GetImageSet()->UsesColorKey());
    EXPECT_EQ(translucent.GetWidth(), 5);
    EXPECT_EQ(translucent.GetHeight(), 3);
    EXPECT_TRUE(translucent.IsLoaded());
    EXPECT_FALSE(translucent.IsTranslucent());
    EXPECT_FALSE(translucent.HasBuffer());

    CMyImage* p24 = new CMyImage;
    p24->Create(3, 5, 15, IMAGE_FORMAT_B8G8R8);
    CDDBkgnd opaque(p24);
    EXPECT_FALSE(opaque.GetImageSet()->UsesAlpha());
}

TEST(BkgndTest, ZoomBufferDoublesEveryPixel)
{
    CMyImage* pPicture = new CMyImage;
    pPicture->Create(768, 1024, 1024 * 3, IMAGE_FORMAT_B8G8R8);
    // A 512 x 384 view doubled fills the 1024 x 768 buffer, so just that quarter is painted. The
    // formula gives neighbouring pixels different colours, so a shift by one pixel would show.
    for (int32_t y = 0; y < 384; ++y)
        for (int32_t x = 0; x < 512; ++x)
            pPicture->SetPixel(x, y, static_cast<DWORD>(x * 7 + y * 13) & 0xFFFFFF);
    CDDBkgnd background(pPicture);
    ASSERT_EQ(background.InitBuffer(CRect2i(0, 0, 1024, 768), 1024 * 4, IMAGE_FORMAT_B8G8R8A8), S_OK);
    ASSERT_TRUE(background.HasBuffer());
    EXPECT_EQ(*background.GetBufferRect(), CRect2i(0, 0, 1024, 768));
    ASSERT_EQ(background.UpdateBuffer(CRect2i(0, 0, 512, 384)), S_OK);
    CMyImage* pBuffer = background.GetBufferSet()->GetImage();
    // Odd steps make the samples fall on both the first and the second pixel of the doubled pairs.
    for (int32_t y = 0; y < 768; y += 37)
        for (int32_t x = 0; x < 1024; x += 41)
            ASSERT_EQ(pBuffer->GetPixelColor(x, y), pPicture->GetPixelColor(x / 2, y / 2)) << x << "," << y;

    // Mixed scaling leaves the buffer and says so; a view outside the picture is refused.
    EXPECT_EQ(background.UpdateBuffer(CRect2i(0, 0, 2048, 100)), E_INVALIDARG);
    // Here the view would shrink across, 1024 to 512, and stretch down, 384 to 768.
    ASSERT_EQ(background.InitBuffer(CRect2i(0, 0, 512, 768), 512 * 4, IMAGE_FORMAT_B8G8R8A8), S_OK);
    EXPECT_EQ(background.UpdateBuffer(CRect2i(0, 0, 1024, 384)), E_NOTIMPL);
}
