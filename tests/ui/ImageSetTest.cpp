/*
 * Tests image sets (colour key against alpha, cell rectangles, hit tests, lookup by id) and then
 * the shrink data that replaces whole cells by their packed visible parts. The image tests build a
 * picture with NewImage, set the pixels that matter and then wrap it in a set, because flags and
 * key are checked straight after construction. The shrink tests fill cells by hand, run the draw
 * adjustments on them and compare rectangles worked out from the trims. The last test damages
 * written bytes one field at a time and expects each read to fail.
 */
#include "ui/ImageSet.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/Rect2i.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"
#include "ui/ImageShrinkData.h"
#include "ui/MyImage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace
{
// Create takes the height before the width. The pitch has no row padding, so tests can address
// bytes directly: in a 4-byte format the alpha of pixel (1, 0) is byte 7.
CMyImage* NewImage(int32_t nWidth, int32_t nHeight, DWORD nFormat)
{
    CMyImage* pImage = new CMyImage;
    int32_t nBytes = static_cast<int32_t>(CMyImage::GetBPPForImageFormat(nFormat) / 8);
    pImage->Create(nHeight, nWidth, nWidth * nBytes, nFormat);
    return pImage;
}

// The name is relative, as in LOG_Open, so both use the current directory. A file that cannot be
// opened gives an empty string.
std::string ReadCurrentLog()
{
    std::ifstream in("result.txt");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST(ImageSetTest, KeyFromTopLeftPixelAndAlphaWinsOverKey)
{
    CTempFolder folder;
    CMyImage* pImage = NewImage(4, 4, IMAGE_FORMAT_B8G8R8);
    // Set before the set is built, since the constructor takes its key from this pixel. Red and
    // blue are equal, so the expected value does not depend on channel order.
    pImage->SetPixel(0, 0, 0x00FF00FF); // blue 255, green 0, red 255
    CDDImageSet keyed(1, 1, 1, 4, 4, true, false, pImage, nullptr);
    EXPECT_EQ(keyed.GetFlags(), IMAGESET_HAS_IMAGE | IMAGESET_COLOR_KEY);
    EXPECT_EQ(pImage->m_dwColorKey, 0x00FF00FFu);
    EXPECT_TRUE(pImage->m_bColorKeyEnabled);
    EXPECT_TRUE(keyed.PtIsTransparent(0, 0));
    EXPECT_FALSE(keyed.PtIsTransparent(1, 0));

    LOG_Open("result.txt");
    LOG_SetThreshold(75);
    CMyImage* pBoth = NewImage(2, 2, IMAGE_FORMAT_B8G8R8A8);
    CDDImageSet both(2, 1, 1, 2, 2, true, true, pBoth, nullptr);
    LOG_Close();
    // The threshold outlives this test, so it is put back for the tests that follow.
    LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
    EXPECT_EQ(both.GetFlags(), IMAGESET_HAS_IMAGE | IMAGESET_ALPHA);
    EXPECT_FALSE(pBoth->m_bColorKeyEnabled);
    EXPECT_NE(ReadCurrentLog().find("can't turn on both transparency AND alpha"), std::string::npos);
}

TEST(ImageSetTest, CellRectanglesAndTheirLimits)
{
    CDDImageSet set(1, 2, 3, 40, 30, false, false, NewImage(120, 60, IMAGE_FORMAT_B8G8R8), nullptr);
    CRect2i rc(-5, -5, -5, -5);
    ASSERT_EQ(set.GetSrcRect(1, 2, &rc), S_OK);
    // Row 1, column 2 of 40 x 30 cells: left 2 * 40 = 80, top 1 * 30 = 30. Right and bottom are
    // exclusive.
    EXPECT_EQ(rc, CRect2i(80, 30, 120, 60));
    // A refused row or column must leave the caller's rectangle as it was.
    CRect2i untouched(1, 2, 3, 4);
    EXPECT_EQ(set.GetSrcRect(2, 0, &untouched), E_FAIL);
    EXPECT_EQ(set.GetSrcRect(0, 3, &untouched), E_FAIL);
    EXPECT_EQ(set.GetSrcRect(-1, 0, &untouched), E_FAIL);
    EXPECT_EQ(untouched, CRect2i(1, 2, 3, 4));
}

TEST(ImageSetTest, AlphaHitTestThreshold)
{
    CMyImage* pImage = NewImage(2, 1, IMAGE_FORMAT_B8G8R8A8);
    // Alpha 20 is the highest value that still counts as transparent; 21 is already a hit.
    pImage->m_pPixels[3] = 20;
    pImage->m_pPixels[7] = 21;
    CDDImageSet set(1, 1, 1, 2, 1, false, true, pImage, nullptr);
    EXPECT_TRUE(set.PtIsTransparent(0, 0));
    EXPECT_FALSE(set.PtIsTransparent(1, 0));

    // Indexed pictures with alpha answer from their alpha byte.
    CMyImage* pIndexed = NewImage(2, 1, IMAGE_FORMAT_P8A8);
    // Each pixel here is two bytes with alpha second, so the alphas are bytes 1 and 3.
    pIndexed->m_pPixels[1] = 0;
    pIndexed->m_pPixels[3] = 200;
    CDDImageSet indexed(1, 1, 1, 2, 1, false, true, pIndexed, nullptr);
    EXPECT_TRUE(indexed.PtIsTransparent(0, 0));
    EXPECT_FALSE(indexed.PtIsTransparent(1, 0));
}

TEST(ImageSetTest, ListFindsFirstSetWithTheId)
{
    CDDImageSetList list;
    CDDImageSet* pFirst = new CDDImageSet(5, 1, 1, 1, 1, false, false, NewImage(1, 1, IMAGE_FORMAT_B8G8R8), nullptr);
    CDDImageSet* pSecond = new CDDImageSet(5, 1, 1, 1, 1, false, false, NewImage(1, 1, IMAGE_FORMAT_B8G8R8), nullptr);
    list.AddTail(pFirst);
    list.AddTail(pSecond);
    EXPECT_EQ(list.GetImageSet(5), pFirst);
    EXPECT_EQ(list.GetImageSet(6), nullptr);
    EXPECT_TRUE(list.Remove(pFirst));
    EXPECT_EQ(list.GetImageSet(5), pSecond);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(ImageShrinkDataTest, TrimsMoveAndScaleTheDestination)
{
    CImageShrinkData data;
    ASSERT_TRUE(data.SetSize(1, 2));
    // Each cell gets its full rectangle, the visible part of it and the place of that part in the
    // packed picture. Visible and packed sizes agree: 32 x 56 for column 0, 24 x 56 for column 1.
    data.SetCell(0, 0, CRect2i(0, 0, 64, 64), CRect2i(16, 8, 48, 64), CRect2i(0, 0, 32, 56));
    data.SetCell(0, 1, CRect2i(64, 0, 128, 64), CRect2i(80, 8, 104, 64), CRect2i(32, 0, 56, 56));
    const CImageShrinkData::CRenderData* pTrims = data.GetRenderData();
    // Trims are fractions of the cell size in units of 1/4096: 16 of 64 pixels gives 1024, 8 of 64
    // gives 512.
    EXPECT_EQ(pTrims->GetLeftTrim(0, 0), 1024);
    EXPECT_EQ(pTrims->GetTopTrim(0, 0), 512);
    EXPECT_EQ(pTrims->GetRightTrim(0, 0), 1024);
    EXPECT_EQ(pTrims->GetBottomTrim(0, 0), 0);

    struct SCase
    {
        int32_t nColumn;
        bool bMirrored;
        CRect2i expected;
    };
    // The cell is drawn at twice its size, so trims double. Column 1 has 16 empty pixels on the
    // left and 24 on the right: plain it covers 32 to 128 - 48 = 80, mirrored the two swap and it
    // covers 48 to 96. Column 0 has equal side trims, so mirroring changes nothing.
    const SCase cases[] = {
        {0, false, CRect2i(32, 16, 96, 128)},
        {0, true, CRect2i(32, 16, 96, 128)},
        {1, false, CRect2i(32, 16, 80, 128)},
        {1, true, CRect2i(48, 16, 96, 128)},
    };
    for (const SCase& c : cases)
    {
        CRect2i src(0, 0, 64, 64), dest(0, 0, 128, 128);
        ASSERT_TRUE(data.AdjustForScaledDraw(&src, &dest, nullptr, c.bMirrored, 0, c.nColumn));
        EXPECT_EQ(dest, c.expected) << c.nColumn << " " << c.bMirrored;
        EXPECT_EQ(src, data.GetPackedRect(0, c.nColumn));
    }

    // Natural size, mirrored: the visible part moves by whole pixels.
    CRect2i src(0, 0, 64, 64), dest(100, 100, 164, 164);
    ASSERT_TRUE(data.AdjustForScaledDraw(&src, &dest, nullptr, true, 0, 1));
    EXPECT_EQ(dest, CRect2i(100 + 24, 108, 164 - 16, 164));

    // Natural size, clipped to the cell's top half.
    CRect2i clip(0, 0, 64, 32);
    // The call before rewrote both rectangles, so they start afresh.
    src = CRect2i(0, 0, 64, 64);
    dest = CRect2i(100, 100, 164, 164);
    ASSERT_TRUE(data.AdjustForScaledDraw(&src, &dest, &clip, false, 0, 0));
    EXPECT_EQ(dest, CRect2i(116, 108, 148, 132));
    EXPECT_EQ(src, CRect2i(0, 0, 32, 24)); // the packed part, cut at clip row 32 = packed row 24

    CRect2i drawSrc;
    int32_t x = 10, y = 20;
    ASSERT_TRUE(data.AdjustForDraw(&drawSrc, &x, &y, 0, 1));
    // The unscaled draw moves the position by the left and top trims: 10 + 16 and 20 + 8.
    EXPECT_EQ(x, 26);
    EXPECT_EQ(y, 28);
    EXPECT_EQ(drawSrc, CRect2i(32, 0, 56, 56));
    EXPECT_FALSE(data.AdjustForDraw(&drawSrc, &x, &y, 1, 0));
}

TEST(ImageShrinkDataTest, ReadsFilesAndRefusesBadCounts)
{
    CImageShrinkData data;
    data.SetSize(2, 1);
    data.SetCell(1, 0, CRect2i(0, 64, 64, 128), CRect2i(1, 65, 63, 127), CRect2i(0, 0, 62, 62));
    const std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(data);
    // Three 4-byte numbers (version, rows, columns) come first, then 60 bytes for each of the two
    // cells.
    ASSERT_EQ(bytes.size(), 12u + 2 * 60);

    CImageShrinkData back;
    ASSERT_TRUE(ReadFromBytes(back, bytes));
    EXPECT_EQ(back.GetRows(), 2);
    EXPECT_EQ(back.GetVisibleRect(1, 0), CRect2i(1, 65, 63, 127));

    struct SCase
    {
        const char* pName;
        size_t nAt;
        int32_t nValue;
    };
    // Each case overwrites one 4-byte number in a good copy. Three rows would need 180 bytes of
    // cells where 120 follow; the huge column count times 2 rows is 2^31, which no longer fits a
    // signed 32-bit number.
    const SCase cases[] = {
        {"version", 0, 2},
        {"negative rows", 4, -1},
        {"negative columns", 8, -3},
        {"no cells", 4, 0},
        {"more cells than the file holds", 4, 3},
        {"huge count", 8, 0x40000000},
        {"edge out of range", 16, -0x7FFFFFFF},
    };
    for (const SCase& c : cases)
    {
        std::vector<BYTE> bad = bytes;
        memcpy(bad.data() + c.nAt, &c.nValue, 4);
        CImageShrinkData refused;
        EXPECT_FALSE(ReadFromBytes(refused, bad)) << c.pName;
    }
}
