// The terrain codes read from the path-map colour picture: the tables of the editions with their
// climate bands, the roads and rivers that take the kind of the land beside them, and pictures that
// do not fit the map.
#include "campaign/WrldTerrainColorMap.h"

#include "campaign/WrldInfluenceMap.h"

#include "PathMapPicture.h"

#include "foundation/PathMapInformation.h"

#include <gtest/gtest.h>

namespace
{
class WrldTerrainColorMapTest : public ::testing::Test
{
protected:
    WrldTerrainColorMapTest()
    {
        m_grid.Init(50, 90, 10, 10, 1, 0, 0, nullptr, 0.0, 0.0);
        m_map.Init(&m_grid, nullptr, {});
    }

    CPathMapInformation m_grid;
    CWrldInfluenceMap m_map;
};
} // namespace

TEST_F(WrldTerrainColorMapTest, OtherEditionsGiveOneCodePerClimateBand)
{
    CMyImage image;
    MakePathMapPicture(image, 5, 9, 0x307B19);
    ASSERT_TRUE(CWrldTerrainColorMap::ReadColorMap(image, EDITION_YARV, m_map));
    EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(0, 2)), 0);
    EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(4, 3)), 1);
    EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(1, 5)), 1);
    EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(1, 6)), 2);
    ASSERT_TRUE(CWrldTerrainColorMap::ReadColorMap(image, EDITION_CIRN, m_map));
    EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(0, 2)), 5);
    int32_t nCode = 0;
    EXPECT_FALSE(CWrldTerrainColorMap::GetTerrainCode(EDITION_CIRN, 0x123456, 0, 9, nCode));
    EXPECT_EQ(nCode, 1);
    EXPECT_TRUE(CWrldTerrainColorMap::GetTerrainCode(EDITION_BEXA, 0x00A2FF, 8, 9, nCode));
    EXPECT_EQ(nCode, 57);
}

TEST_F(WrldTerrainColorMapTest, RoadsAndRiversTakeTheKindOfTheNearestLand)
{
    CMyImage image;
    MakePathMapPicture(image, 5, 9, 0x804000);
    // A road with forest first in the probe order (the row above), a river with hills beside it.
    image.SetPixel(2, 2, 0x0000FF);
    image.SetPixel(2, 1, 0x307B19);
    image.SetPixel(2, 6, 0xD9A77D);
    image.SetPixel(3, 6, 0x4795E6);
    // A road that only ever meets water and roads.
    image.SetPixel(0, 8, 0x0000FF);
    image.SetPixel(1, 8, 0xFFFFFF);
    image.SetPixel(4, 0, 0x0000FF);
    ASSERT_TRUE(CWrldTerrainColorMap::ReadColorMap(image, EDITION_CIRN, m_map));
    EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(2, 2)), 20) << "19 + the variant of forest";
    EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(2, 6)), 38) << "33 + the variant of hills";
    // The unknown colour counts as code 1: the road beside it takes its variant.
    EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(0, 8)), 20);
    EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(1, 8)), 1);
    // Its cross (rows 0 and 1, columns 3 and 4) never meets land.
    EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(4, 0)), 20);
}

TEST_F(WrldTerrainColorMapTest, ARoadWithoutLandKeepsItsCode)
{
    CMyImage image;
    MakePathMapPicture(image, 5, 9, 0x804000);
    image.SetPixel(1, 1, 0x0000FF);
    ASSERT_TRUE(CWrldTerrainColorMap::ReadColorMap(image, EDITION_CIRN, m_map));
    EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(1, 1)), 20);
    EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(0, 0)), 64);
}

TEST_F(WrldTerrainColorMapTest, APictureLargerThanTheGridIsRefused)
{
    for (const auto& [nWidth, nHeight] : {std::pair{6, 9}, std::pair{5, 10}})
    {
        CMyImage image;
        MakePathMapPicture(image, nWidth, nHeight, 0x99B2C7);
        EXPECT_FALSE(CWrldTerrainColorMap::ReadColorMap(image, EDITION_CIRN, m_map)) << nWidth << " x " << nHeight;
        EXPECT_EQ(m_map.GetTerrainAt(CPoint2i(0, 0)), 0) << "nothing written";
    }
    CMyImage empty;
    EXPECT_TRUE(CWrldTerrainColorMap::ReadColorMap(empty, EDITION_CIRN, m_map));
    CWrldInfluenceMap noGrid;
    CMyImage image;
    MakePathMapPicture(image, 1, 1, 0x99B2C7);
    EXPECT_FALSE(CWrldTerrainColorMap::ReadColorMap(image, EDITION_CIRN, noGrid));
}
