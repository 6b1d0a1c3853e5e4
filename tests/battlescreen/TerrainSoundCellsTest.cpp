// The field's sound cells without a window: their numbers row by row, their squares, and the mean
// of the ground's height over each.
#include "battle/TerrainSoundCells.h"

#include <gtest/gtest.h>

namespace
{
using namespace BTTL3D;

TEST(TerrainSoundCells, AFieldOfTwoThousandByOneThousandHasTwoRowsOfFourCellsNumberedRowByRow)
{
    const auto cells = GetTerrainSoundCells(2000, 1000, [](const CPoint2i&) { return 0.0f; });
    ASSERT_EQ(cells.size(), 8u);
    for (int32_t k = 0; k < 8; ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_EQ(cells[k].nNumber, k);
        EXPECT_EQ(cells[k].rect.left, 500 * (k % 4));
        EXPECT_EQ(cells[k].rect.top, 500 * (k / 4));
        EXPECT_EQ(cells[k].rect.right, cells[k].rect.left + 500);
        EXPECT_EQ(cells[k].rect.bottom, cells[k].rect.top + 500);
    }
}

TEST(TerrainSoundCells, OnlyWholeCellsAreCutAndASmallFieldHasNone)
{
    const auto flat = [](const CPoint2i&) { return 0.0f; };
    EXPECT_EQ(GetTerrainSoundCells(1999, 1499, flat).size(), 6u);
    EXPECT_TRUE(GetTerrainSoundCells(499, 5000, flat).empty());
    EXPECT_TRUE(GetTerrainSoundCells(5000, 499, flat).empty());
    EXPECT_TRUE(GetTerrainSoundCells(0, 0, flat).empty());
}

TEST(TerrainSoundCells, EachCellsHeightIsTheMeanOfItsGroundSampledEverySixteen)
{
    // A ground rising with x: the samples of a cell lie at its left + 0, 16, ... 496 (32 of them).
    int32_t nSamples = 0;
    const auto cells = GetTerrainSoundCells(1000, 500,
                                            [&nSamples](const CPoint2i& pt)
                                            {
                                                ++nSamples;
                                                return static_cast<float>(pt.x);
                                            });
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(nSamples, 2 * 32 * 32);
    EXPECT_FLOAT_EQ(cells[0].fMeanHeight, 248.0f);
    EXPECT_FLOAT_EQ(cells[1].fMeanHeight, 748.0f);
    // A hill in the second row only.
    const auto rows = GetTerrainSoundCells(500, 1000, [](const CPoint2i& pt) { return pt.y >= 500 ? 40.0f : 0.0f; });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].fMeanHeight, 0.0f);
    EXPECT_EQ(rows[1].fMeanHeight, 40.0f);
}
} // namespace
