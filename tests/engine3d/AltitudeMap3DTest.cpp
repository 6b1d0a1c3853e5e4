// Ground heights from a height picture: cell size, interpolation over the cell's two triangles,
// clamping at the edges, 8- and 24-bit pictures and the record.
#include "engine3d/AltitudeMap3D.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// A 5 x 5 greyscale picture over a field 400 units wide: one cell is 100 units.
void MakeGrey(CAltitudeMap3D& map, const BYTE values[5][5])
{
    CMyImage& image = map.GetImage();
    // RecordRoundTripAndVersions fills the same map twice, so the earlier picture is dropped
    // before Create makes the new one.
    image.Release();
    ASSERT_EQ(image.Create(5, 5, 8, IMAGE_FORMAT_P8), S_OK);
    for (int z = 0; z < 5; ++z)
        for (int x = 0; x < 5; ++x)
            image.SetIndex(x, z, values[z][x]);
    // Five pixels have four gaps between them, so 400 / 4 gives the 100-unit cell. The field is
    // centred on the origin, with x and z from -200 to 200.
    map.SetExtent(400, 400);
}

// One grey step: 0..255 is spread over heights 0..3000, about 11.76 units a step.
const float kUnit = 3000.0f / 255.0f;
} // namespace

TEST(AltitudeMap3D, FieldPointsMapOntoPixelsAndInterpolate)
{
    const BYTE values[5][5] = {{10, 20, 30, 40, 50},
                               {60, 70, 80, 90, 100},
                               {110, 120, 130, 140, 150},
                               {160, 170, 180, 190, 200},
                               {210, 220, 230, 240, 255}};
    CAltitudeMap3D map;
    MakeGrey(map, values);
    EXPECT_FLOAT_EQ(map.GetCellSize(), 100.0f);
    EXPECT_FLOAT_EQ(map.GetAltitude(CPoint2i(-200, -200), true), 10 * kUnit);
    EXPECT_FLOAT_EQ(map.GetAltitude(CPoint2i(200, 200), true), 3000.0f) << "255 is the highest ground";
    EXPECT_FLOAT_EQ(map.GetAltitude(CPoint2i(-100, -200), true), 20 * kUnit);
    EXPECT_FLOAT_EQ(map.GetAltitude(CPoint2i(-200, -100), true), 60 * kUnit) << "rows run along z";
    // At a cell's centre both triangles agree on the mean of its diagonal.
    EXPECT_NEAR(map.GetAltitude(CPoint2i(-150, -150), true), (10 + 70) / 2.0f * kUnit, 1e-3);
    // Off the diagonal each triangle uses its own corners: tx 0.25, tz 0.75 (below the diagonal).
    float h00 = 10 * kUnit, h01 = 60 * kUnit, h11 = 70 * kUnit, h10 = 20 * kUnit;
    // In grey steps this is 60 - 50 * 0.25 + 10 * 0.25 = 50. The next point lies in the other
    // triangle: 20 - 10 * 0.25 + 50 * 0.25 = 30.
    EXPECT_NEAR(map.GetAltitude(CPoint2i(-175, -125), true), h01 + (h00 - h01) * 0.25f + 0.25f * (h11 - h01), 1e-3);
    EXPECT_NEAR(map.GetAltitude(CPoint2i(-125, -175), true), h10 + (h00 - h10) * 0.25f + 0.25f * (h11 - h10), 1e-3);
    // Pixel indices without interpolation.
    EXPECT_FLOAT_EQ(map.GetAltitude(CPoint2i(2, 3), false), 180 * kUnit);
}

TEST(AltitudeMap3D, PointsBeyondTheEdgeTakeTheEdgePixel)
{
    const BYTE values[5][5] = {{10, 20, 30, 40, 50},
                               {60, 70, 80, 90, 100},
                               {110, 120, 130, 140, 150},
                               {160, 170, 180, 190, 200},
                               {210, 220, 230, 240, 250}};
    CAltitudeMap3D map;
    MakeGrey(map, values);
    // The pair of extreme integers needs care: 2147483647 plus half the extent no longer fits 32
    // bits, yet the point must still clamp to the right edge of the top row.
    const struct
    {
        CPoint2i point;
        // True: the point is in field units around the centre. False: it is a pixel column and
        // row, so (7, -3) clamps to column 4, row 0.
        bool bField;
        int nPixel;
    } cases[] = {
        {CPoint2i(-5000, -5000), true, 10},
        {CPoint2i(5000, 5000), true, 250},
        {CPoint2i(-5000, 200), true, 210},
        {CPoint2i(250, -200), true, 50},
        {CPoint2i(-250, -200), true, 10},
        {CPoint2i(-99, 5000), true, 220},
        {CPoint2i(2147483647, -2147483647 - 1), true, 50},
        {CPoint2i(-1, 9), false, 210},
        {CPoint2i(7, -3), false, 50},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        // Beyond the bottom row, x = 1.01 cells still mixes columns 1 and 2 of that row.
        float fExpected = c.nPixel * kUnit;
        // The row clamps to 4 while x gives (-99 + 200) / 100 = 1.01, so the height is 230 - 10 *
        // 0.99 = 220.1 steps instead of the table's 220.
        if (c.point.x == -99)
            fExpected = (230 + (220 - 230) * 0.99f) * kUnit;
        EXPECT_NEAR(map.GetAltitude(c.point, c.bField), fExpected, 1e-2);
    }
}

TEST(AltitudeMap3D, TwentyFourBitPicturesHoldFinerHeights)
{
    CAltitudeMap3D map;
    CMyImage& image = map.GetImage();
    ASSERT_EQ(image.Create(2, 2, 8, IMAGE_FORMAT_B8G8R8), S_OK);
    // Bytes lie in the order blue, green, red, and the third is the most significant: 00 00 80
    // reads as 0x800000, about 1500.0 units high. An 8-bit pixel of 128 would give 1505.9.
    BYTE* p = image.GetPixels();
    p[0] = 0xFF, p[1] = 0xFF, p[2] = 0xFF; // the raw value 16777215
    p[3] = 0x00, p[4] = 0x00, p[5] = 0x80; // 0x800000
    map.SetExtent(100, 100);
    EXPECT_FLOAT_EQ(map.GetAltitude(CPoint2i(0, 0), false), 3000.0f);
    EXPECT_NEAR(map.GetAltitude(CPoint2i(1, 0), false), 3000.0f * 0x800000 / 16777215.0f, 1e-2);
}

TEST(AltitudeMap3D, WithoutAPictureTheGroundIsFlat)
{
    CTempFolder folder;
    CAltitudeMap3D map;
    map.SetExtent(400, 400);
    EXPECT_TRUE(map.LoadData("missing.bmp"));
    // The loaded flag does not mean that there is a picture. Code that divides by the cell size
    // has to expect 0 here.
    EXPECT_TRUE(map.IsLoaded());
    EXPECT_EQ(map.GetCellSize(), 0.0f);
    EXPECT_EQ(map.GetAltitude(CPoint2i(10, 10), true), 0.0f);
    map.Clear();
    EXPECT_FALSE(map.IsLoaded());
}

TEST(AltitudeMap3D, RecordRoundTripAndVersions)
{
    const BYTE values[5][5] = {
        {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20}, {21, 22, 23, 24, 25}};
    CAltitudeMap3D map;
    MakeGrey(map, values);
    // The copy is expected to be loaded, so the map goes through LoadData before it is written;
    // the grey picture is then put back. The unequal extents set afterwards would show a swap of x
    // and z.
    map.LoadData(nullptr);
    MakeGrey(map, values);
    map.SetExtent(400, 600);
    std::string bytes = WrittenBytes(map);
    // The version is the word at offset 5, after a four-byte word and a single byte. The replace
    // calls below patch exactly these four bytes.
    EXPECT_EQ(bytes.substr(0, 9), Le32({1}) + std::string(1, '\1') + Le32({2}));
    ExpectFileRoundTrip(map);
    CAltitudeMap3D copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_EQ(copy.GetExtentZ(), 600);
    EXPECT_TRUE(copy.IsLoaded());
    EXPECT_FLOAT_EQ(copy.GetAltitude(CPoint2i(4, 4), false), 25 * kUnit);

    // Version 1 carries two further words after the extents.
    std::string v1 = bytes;
    v1.replace(5, 4, Le32({1}));
    CAltitudeMap3D old;
    ASSERT_TRUE(ReadFromBytes(old, v1 + Le32({7, 8})));
    EXPECT_EQ(old.GetExtentX(), 400);
    EXPECT_FALSE(ReadFromBytes(old, v1)) << "the further words are missing";

    std::string v3 = bytes;
    v3.replace(5, 4, Le32({3}));
    EXPECT_FALSE(ReadFromBytes(old, v3));
    EXPECT_EQ(old.GetImage().GetWidth(), 0) << "a failed read leaves the map cleared";
    // The extents end a version 2 record, so cutting two bytes leaves the last one incomplete.
    EXPECT_FALSE(ReadFromBytes(old, bytes.substr(0, bytes.size() - 2)));
}
