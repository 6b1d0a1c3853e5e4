// Every battle map of the data tree loads through the battlefield, which builds its cell grid for
// the map's extent. The tree is the one the data-tree tests build beside the test program.
#include "SharedTreeTest.h"

#include "battlefield/Battlefield.h"
#include "platform/PathResolver.h"
#include "shell/EditionPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace
{
// The smallest side from a hundredth of the width (at least 1) that divides both extents.
int32_t ExpectedCellSize(int32_t nWidth, int32_t nHeight)
{
    int32_t nSide = std::max(1, nWidth / 100);
    while (nWidth % nSide != 0 || nHeight % nSide != 0)
        ++nSide;
    return nSide;
}

class BattlefieldMapsTest : public CSharedTreeTest
{
protected:
    // Every battle map the map table names, once each.
    static std::set<std::string> MapNamesOfTheTable()
    {
        std::set<std::string> names;
        for (int32_t nIndex = -1; nIndex <= 200; ++nIndex)
            if (*GAME_GetBattleTerrainName(nIndex))
                names.insert(GAME_GetBattleTerrainName(nIndex));
        return names;
    }
};
} // namespace

TEST_F(BattlefieldMapsTest, EveryMapOfTheTableLoadsWithTheCellSizeOfItsExtent)
{
    ASSERT_TRUE(s_bBuilt);
    const std::set<std::string> names = MapNamesOfTheTable();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        auto pField = std::make_unique<CBattlefield>();
        ASSERT_TRUE(pField->Init(name.c_str()));
        const CBattlePathController& controller = pField->GetPathController();
        const int32_t nWidth = controller.GetCellSize().cx * controller.GetGridSize().cx;
        const int32_t nHeight = controller.GetCellSize().cy * controller.GetGridSize().cy;
        EXPECT_EQ(pField->GetWorldRect(), CRect2i(0, 0, nWidth, nHeight));
        EXPECT_EQ(pField->GetCellSize(), ExpectedCellSize(nWidth, nHeight));
        EXPECT_TRUE(pField->HasCellGrid());
    }
}

// Every map names the ground texture of its ground, and the tree holds it: grass, earth, sand or
// snow, as the map's line asks.
TEST_F(BattlefieldMapsTest, EveryMapNamesAGroundTextureOfItsGroundThatTheTreeHolds)
{
    ASSERT_TRUE(s_bBuilt);
    const struct
    {
        const char* pMap;
        const char* pTexture;
    } cases[] = {
        {"bttl_data_TerrainData_Cirn_C1", "bttl_tex_Ground_grass.bmp"},
        {"bttl_data_TerrainData_Cirn_C5", "bttl_tex_Ground_earth.bmp"},
        {"bttl_data_TerrainData_Cirn_C18", "bttl_tex_Ground_sand.bmp"},
        {"bttl_data_TerrainData_Cirn_S1", "bttl_tex_Ground_snow.bmp"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.pMap);
        auto pField = std::make_unique<CBattlefield>();
        ASSERT_TRUE(pField->Init(test.pMap));
        const char* pTexture = pField->GetBattlefieldInfo().m_TextMap.GetText(0);
        ASSERT_NE(pTexture, nullptr);
        EXPECT_STREQ(pTexture, test.pTexture);
        const std::string path = std::string(GAME_GetEditionPath("terrain\\")) + pTexture;
        EXPECT_TRUE(std::filesystem::exists(PLAT_ResolvePath(path.c_str()))) << path;
    }
}

// The maps carry nearest-passable tables: a point on a wall, tower or rock moves to open ground, and
// a point on open ground stays where it is.
TEST_F(BattlefieldMapsTest, BlockedPointsMoveToTheNearestPassableGround)
{
    ASSERT_TRUE(s_bBuilt);
    for (const char* pName : {"bttl_data_TerrainData_Cirn_C1", "bttl_data_TerrainData_Cirn_F1"})
    {
        SCOPED_TRACE(pName);
        auto pField = std::make_unique<CBattlefield>();
        ASSERT_TRUE(pField->Init(pName));
        const CBattlePathController& controller = pField->GetPathController();
        const CSize2i size = controller.GetGridSize();
        int32_t nBlocked = 0;
        for (int32_t y = 0; y < size.cy; ++y)
            for (int32_t x = 0; x < size.cx; ++x)
            {
                const CPoint2i world = controller.CellToWorld(CPoint2i(x, y));
                const CPoint2i moved = pField->GetNearestPassablePoint(world, nullptr, 10000, 0, true);
                if (controller.IsPassable(CPoint2i(x, y)))
                {
                    ASSERT_EQ(moved, world);
                    continue;
                }
                ++nBlocked;
                ASSERT_TRUE(controller.IsPassableWorld(moved)) << x << "," << y;
            }
        EXPECT_GT(nBlocked, 0);
    }
}

// Every ground is open ground, sand and snow too: most of every map is open, and so is some of each
// edge, so that divisions find room to form up and routed men a way off the field.
TEST_F(BattlefieldMapsTest, EveryMapIsMostlyOpenGroundUpToEachOfItsEdges)
{
    ASSERT_TRUE(s_bBuilt);
    const std::set<std::string> names = MapNamesOfTheTable();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        auto pField = std::make_unique<CBattlefield>();
        ASSERT_TRUE(pField->Init(name.c_str()));
        const CBattlePathController& controller = pField->GetPathController();
        const CSize2i size = controller.GetGridSize();
        int32_t nOpen = 0;
        // Open cells of the north, south, west and east edges.
        int32_t anEdgeOpen[4] = {0, 0, 0, 0};
        for (int32_t y = 0; y < size.cy; ++y)
            for (int32_t x = 0; x < size.cx; ++x)
            {
                if (!controller.IsOpenGround(CPoint2i(x, y)))
                    continue;
                ++nOpen;
                anEdgeOpen[0] += y == 0 ? 1 : 0;
                anEdgeOpen[1] += y == size.cy - 1 ? 1 : 0;
                anEdgeOpen[2] += x == 0 ? 1 : 0;
                anEdgeOpen[3] += x == size.cx - 1 ? 1 : 0;
            }
        EXPECT_GT(nOpen * 2, size.cx * size.cy);
        for (int32_t nEdge = 0; nEdge < 4; ++nEdge)
            EXPECT_GT(anEdgeOpen[nEdge], 0) << "edge " << nEdge;
    }
}
