// The picture scaled onto an output of another size with its proportions kept, and output points
// taken back to picture pixels.
#include "platform/LetterBox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
struct SFit
{
    int32_t nOutputWidth, nOutputHeight;
    RECT rcShown; // left, top, right, bottom
};

// The 1024 x 768 picture on screens of common and odd sizes.
const SFit s_aFits[] = {
    {1024, 768, {0, 0, 1024, 768}},     // its own size: as it is
    {1280, 1024, {0, 32, 1280, 992}},   // taller: bars above and below
    {1920, 1080, {240, 0, 1680, 1080}}, // wider: bars at the sides
    {2048, 1536, {0, 0, 2048, 1536}},   // twice the size
    {800, 600, {0, 0, 800, 600}},       // smaller, same proportions
    {1366, 768, {171, 0, 1195, 768}},   // an odd width left over: the extra pixel goes right
    {1000, 700, {33, 0, 966, 700}},     // 933.33 wide: rounded
    {1023, 767, {0, 0, 1023, 767}},     // 1022.67 wide: rounded
    {3, 1000, {0, 499, 3, 501}},        // a sliver: 2.25 rows, rounded
    {1, 1, {0, 0, 1, 1}},               // never less than a pixel
};
} // namespace

TEST(LetterBoxTest, ThePictureFillsOneSideAndIsCentredOnTheOther)
{
    for (const SFit& fit : s_aFits)
    {
        CLetterBox box(1024, 768, fit.nOutputWidth, fit.nOutputHeight);
        const RECT& rc = box.GetShownRect();
        SCOPED_TRACE(testing::Message() << fit.nOutputWidth << " x " << fit.nOutputHeight);
        EXPECT_EQ(rc.left, fit.rcShown.left);
        EXPECT_EQ(rc.top, fit.rcShown.top);
        EXPECT_EQ(rc.right, fit.rcShown.right);
        EXPECT_EQ(rc.bottom, fit.rcShown.bottom);
        // Proportions kept to within the rounding of one pixel.
        double dScaleX = double(rc.right - rc.left) / 1024.0;
        double dScaleY = double(rc.bottom - rc.top) / 768.0;
        EXPECT_NEAR(dScaleX, dScaleY, 1.0 / std::min(rc.right - rc.left, rc.bottom - rc.top));
    }
}

TEST(LetterBoxTest, OutputPointsGoBackToPicturePixels)
{
    struct SCase
    {
        int32_t nOutputWidth, nOutputHeight;
        int32_t x, y;      // on the output
        LONG nPicX, nPicY; // on the picture
    };
    const SCase aCases[] = {
        {1024, 768, 0, 0, 0, 0},
        {1024, 768, 1023, 767, 1023, 767},
        {1024, 768, 512, 653, 512, 653},
        // 1280 x 1024: scale 1.25 below a 32-row bar.
        {1280, 1024, 0, 32, 0, 0},
        {1280, 1024, 1279, 991, 1023, 767},
        {1280, 1024, 640, 848, 512, 653}, // the centre of the menu's Credits button
        {1280, 1024, 640, 849, 512, 654},
        {1280, 1024, 640, 10, 512, 0},     // on the upper bar: the top row
        {1280, 1024, 640, 1023, 512, 767}, // on the lower bar: the bottom row
        // 1920 x 1080: scale 1.40625 right of a 240-column bar.
        {1920, 1080, 240, 0, 0, 0},
        {1920, 1080, 1679, 1079, 1023, 767},
        {1920, 1080, 960, 540, 512, 384},
        {1920, 1080, 100, 540, 0, 384},     // on the left bar
        {1920, 1080, 1800, 540, 1023, 384}, // on the right bar
        {1920, 1080, -5, 5000, 0, 767},     // past the output
        // Smaller than the picture: every output pixel stands for more than one.
        {800, 600, 799, 599, 1023, 767},
        {800, 600, 400, 300, 512, 384},
    };
    for (const SCase& c : aCases)
    {
        CLetterBox box(1024, 768, c.nOutputWidth, c.nOutputHeight);
        POINT pt = box.OutputToPicture(c.x, c.y);
        SCOPED_TRACE(testing::Message() << c.nOutputWidth << " x " << c.nOutputHeight << " at " << c.x << ", " << c.y);
        EXPECT_EQ(pt.x, c.nPicX);
        EXPECT_EQ(pt.y, c.nPicY);
    }
}

TEST(LetterBoxTest, EveryPicturePixelIsReachedAndTheMappingNeverGoesBack)
{
    for (const SFit& fit : s_aFits)
    {
        CLetterBox box(1024, 768, fit.nOutputWidth, fit.nOutputHeight);
        const RECT& rc = box.GetShownRect();
        SCOPED_TRACE(testing::Message() << fit.nOutputWidth << " x " << fit.nOutputHeight);
        LONG nLast = -1;
        int nReached = 0;
        for (int32_t x = rc.left; x < rc.right; ++x)
        {
            LONG nPicX = box.OutputToPicture(x, rc.top).x;
            ASSERT_GE(nPicX, nLast);
            ASSERT_LT(nPicX, 1024);
            nReached += nPicX != nLast;
            nLast = nPicX;
        }
        // An output at least as large as the picture reaches each of its columns.
        if (rc.right - rc.left >= 1024)
        {
            EXPECT_EQ(nReached, 1024);
        }
    }
}

TEST(LetterBoxTest, NothingToShowWithoutASize)
{
    for (CLetterBox box : {CLetterBox(), CLetterBox(0, 768, 1280, 1024), CLetterBox(1024, 768, 0, 1024),
                           CLetterBox(1024, -1, 1280, 1024)})
    {
        const RECT& rc = box.GetShownRect();
        EXPECT_EQ(rc.right - rc.left, 0);
        EXPECT_EQ(rc.bottom - rc.top, 0);
        POINT pt = box.OutputToPicture(100, 100);
        EXPECT_EQ(pt.x, 0);
        EXPECT_EQ(pt.y, 0);
    }
}
