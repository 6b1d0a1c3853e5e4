// The land and sea grids' cell costs read from the path-map colour picture: the two editions'
// tables, the colours no table knows, and pictures that do not fit the grids.
#include "campaign/WrldPathfinderColorMap.h"

#include "PathMapPicture.h"

#include "foundation/PathMapInformation.h"

#include <gtest/gtest.h>

namespace
{
class WrldPathfinderColorMapTest : public ::testing::Test
{
protected:
    WrldPathfinderColorMapTest()
    {
        // Cutting 40 by 30 into steps of 10 gives 4 by 3 cells, so a 4 x 3 picture fills either
        // grid exactly. The tests' picture sizes and cell points depend on these numbers.
        m_land.Init(40, 30, 10, 10, 2, 1, 36, nullptr, 0.0, 0.0);
        m_sea.Init(40, 30, 10, 10, 2, 1, 36, nullptr, 0.0, 0.0);
    }

    CPathMapInformation m_land;
    CPathMapInformation m_sea;
};
} // namespace

TEST_F(WrldPathfinderColorMapTest, EachEditionsTableGivesTheLandAndSeaClasses)
{
    struct SCase
    {
        EEdition edition;
        DWORD dwColor;
        BYTE nLand;
        BYTE nSea;
    };
    constexpr BYTE X = CWrldPathfinderColorMap::CLASS_BLOCKED;
    // The edition matters as much as the colour: 0x9CD3A3 costs 2 on land for EDITION_DOLV but 4
    // for EDITION_JUSK.
    const SCase cases[] = {
        {EDITION_CIRN, 0x0000FF, 1, X}, {EDITION_DOLV, 0x9CD3A3, 2, X}, {EDITION_CIRN, 0x307B19, 3, X},
        {EDITION_DOLV, 0x912C66, 9, X}, {EDITION_CIRN, 0x267F7B, X, X}, {EDITION_DOLV, 0x804000, X, X},
        {EDITION_YARV, 0xA65400, 2, 1}, {EDITION_BEXA, 0x00A2FF, 9, 3}, {EDITION_JUSK, 0x9CD3A3, 4, X},
        {EDITION_YARV, 0x000000, X, X},
    };
    for (const SCase& c : cases)
    {
        // The picture is new for each case but the grids are not, so a read must also overwrite
        // old sea costs: the EDITION_BEXA row leaves 3, and the next row expects blocked.
        CMyImage image;
        MakePathMapPicture(image, 4, 3, c.dwColor);
        ASSERT_TRUE(CWrldPathfinderColorMap::ReadColorMap(image, c.edition, m_land, m_sea));
        EXPECT_EQ(m_land.GetCellCost(CPoint2i(3, 2)), c.nLand) << std::hex << c.dwColor;
        EXPECT_EQ(m_sea.GetCellCost(CPoint2i(0, 0)), c.nSea) << std::hex << c.dwColor;
        EXPECT_EQ(m_land.IsPassable(CPoint2i(1, 1)), c.nLand != X);
    }
}

TEST_F(WrldPathfinderColorMapTest, AnUnknownColourIsLandOfTheFallbackClassAndNoSea)
{
    CMyImage image;
    // A picture smaller than the grids is accepted; 2 x 2 covers only part of the 4 x 3 cells.
    MakePathMapPicture(image, 2, 2, 0x123456);
    BYTE nLand = 0;
    BYTE nSea = 0;
    // The lookup reports the unknown colour by returning false, yet the read below still succeeds
    // and stores fallback classes.
    EXPECT_FALSE(CWrldPathfinderColorMap::GetClasses(EDITION_CIRN, 0x123456, nLand, nSea));
    ASSERT_TRUE(CWrldPathfinderColorMap::ReadColorMap(image, EDITION_CIRN, m_land, m_sea));
    EXPECT_EQ(m_land.GetCellCost(CPoint2i(1, 1)), CWrldPathfinderColorMap::CLASS_UNKNOWN);
    EXPECT_EQ(m_sea.GetCellCost(CPoint2i(1, 1)), CWrldPathfinderColorMap::CLASS_BLOCKED);
}

TEST_F(WrldPathfinderColorMapTest, APictureLargerThanTheGridsWritesNothing)
{
    CMyImage image;
    // Five columns against the grid's four; the three rows would fit, so the width alone causes
    // the refusal.
    MakePathMapPicture(image, 5, 3, 0x9CD3A3);
    const BYTE nBefore = m_land.GetCellCost(CPoint2i(0, 0));
    EXPECT_FALSE(CWrldPathfinderColorMap::ReadColorMap(image, EDITION_CIRN, m_land, m_sea));
    EXPECT_EQ(m_land.GetCellCost(CPoint2i(0, 0)), nBefore);
}
