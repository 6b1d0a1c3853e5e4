// The terrain information of the world map and its nodes.
#include "campaign/WrldTerrainMapInfo.h"

#include <gtest/gtest.h>

TEST(WrldTerrainMapInfoTest, TheWorldMapIsCutInto216By154Cells)
{
    CWrldTerrainMapInfo info;
    // 12960 / 60 = 216 columns and 6160 / 40 = 154 rows, both without remainder.
    ASSERT_TRUE(info.Init(12960, 6160, 60, 40));
    EXPECT_EQ(info.GetGridSize(), CSize2i(216, 154));
    EXPECT_EQ(info.GetCell(CPoint2i(100, 100)), 0);
    // The last world point rounds down into the last cell: 12959 / 60 gives 215 and 6159 / 40
    // gives 153.
    const CPoint2i last = info.WorldToCell(CPoint2i(12959, 6159));
    EXPECT_EQ(last.x, 215);
    EXPECT_EQ(last.y, 153);
}

TEST(WrldTerrainMapInfoTest, CellsOffTheGridReadZeroAndSetTheNearestBorderCell)
{
    CWrldTerrainMapInfo info;
    ASSERT_TRUE(info.Init(12960, 6160, 60, 40));
    // Each coordinate is clamped by itself: column 216 becomes 215 while row 10 stays, and (-3,
    // -3) lands on (0, 0).
    info.SetCell(CPoint2i(216, 10), 7);
    info.SetCell(CPoint2i(-3, -3), 9);
    info.SetCell(CPoint2i(4, 5), 11);
    EXPECT_EQ(info.GetCell(CPoint2i(215, 10)), 7);
    EXPECT_EQ(info.GetCell(CPoint2i(0, 0)), 9);
    EXPECT_EQ(info.GetCell(CPoint2i(4, 5)), 11);
    // The mirrored point stays zero, which shows that column and row are not swapped.
    EXPECT_EQ(info.GetCell(CPoint2i(5, 4)), 0);
    const CPoint2i offGrid[] = {CPoint2i(216, 0), CPoint2i(0, 154), CPoint2i(-1, 3), CPoint2i(3, -1)};
    for (const CPoint2i& off : offGrid)
        EXPECT_EQ(info.GetCell(off), 0);
    info.Clear();
    EXPECT_EQ(info.GetCell(CPoint2i(4, 5)), 0);
}

TEST(WrldTerrainMapInfoTest, WorldsThatDoNotCutIntoCellsAreRefused)
{
    CWrldTerrainMapInfo info;
    // 12961 leaves a remainder of 1 over 60; the next call has a cell width of zero.
    EXPECT_FALSE(info.Init(12961, 6160, 60, 40));
    EXPECT_FALSE(info.Init(12960, 6160, 0, 40));
    EXPECT_FALSE(info.HasCells());
    // Without cells a write is dropped, and reads and conversions give 0.
    info.SetCell(CPoint2i(0, 0), 3);
    EXPECT_EQ(info.GetCell(CPoint2i(0, 0)), 0);
    EXPECT_EQ(info.WorldToCell(CPoint2i(500, 500)).x, 0);
}

TEST(WrldMapNodeListTest, FindsNodesById)
{
    CWrldMapNodeList list;
    EXPECT_EQ(list.FindByID(-1), nullptr);
    // A new node answers to id -1 until it is given another.
    auto* pDefault = new CWrldMapNode();
    list.Add(pDefault);
    auto* pPort = new CWrldMapNode();
    pPort->m_nNodeID = 4;
    list.Add(pPort);
    EXPECT_EQ(list.FindByID(-1), pDefault);
    EXPECT_EQ(list.FindByID(4), pPort);
    EXPECT_EQ(pDefault->m_ptMapPoint.x, -1000);
}
