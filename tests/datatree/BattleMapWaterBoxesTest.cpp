// The data tree's maps draw their water: every cell of a river, lake or moat lies under a water box
// whose surface stands just over the ground there (no grass shows through, no water hangs in the
// air), every ford under a box of the ford's picture, no box reaches out over dry land, a map
// without water has none, and the built map files carry the boxes.
#include "BattleMapGenerator.h"
#include "SharedTreeTest.h"
#include "WaterBoxBuilder.h"

#include "battlefield/Battlefield.h"
#include "engine3d/WaterBoxList.h"
#include "foundation/BattleGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// How far at most a surface stands over the ground it covers.
constexpr double HIGHEST_WATER_OVER_GROUND = 40.0;

class BattleMapWaterBoxesTest : public CSharedTreeTest
{
protected:
    void TearDown() override
    {
        BATTLE_ResetGlobals();
        CSharedTreeTest::TearDown();
    }
};

SBattleMapSource WaterMapSource(const char* pSuffix)
{
    std::vector<SBattleMapSource> sources;
    std::string why;
    EXPECT_TRUE(DT_ReadBattleMapSources(std::string(GAME_DATA_DIR) + "/battlemaps/maps.txt", sources, why)) << why;
    for (const SBattleMapSource& source : sources)
        if (source.suffix == pSuffix)
            return source;
    ADD_FAILURE() << "no map " << pSuffix;
    return SBattleMapSource();
}

// The surface's height over a scene point, as its tilts raise its edges.
double WaterSurfaceAt(const CWaterBox& box, double x, double z)
{
    const double cx = (box.m_rcArea.left + box.m_rcArea.right) / 2.0;
    const double cz = (box.m_rcArea.top + box.m_rcArea.bottom) / 2.0;
    const double toRadians = 3.14159265358979323846 / 180.0;
    return box.m_fHeight + std::sin(box.m_fTilt2 * toRadians) * (x - cx) +
           std::sin(box.m_fTilt1 * toRadians) * (z - cz);
}

bool BoxCovers(const CWaterBox& box, double x, double z)
{
    return x >= box.m_rcArea.left && x <= box.m_rcArea.right && z >= box.m_rcArea.top && z <= box.m_rcArea.bottom;
}

bool CellIn(const std::vector<CRect2i>& rects, int32_t x, int32_t y)
{
    return std::any_of(rects.begin(), rects.end(),
                       [&](const CRect2i& r) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; });
}
} // namespace

TEST_F(BattleMapWaterBoxesTest, EveryWaterCellLiesUnderASurfaceJustOverItsGroundAndNoBoxOverDryLand)
{
    // A moat castle, the river of the big field (with its fords and bridge) and the lake with waves.
    for (const char* pSuffix : {"C1", "F1", "F11"})
    {
        SCOPED_TRACE(pSuffix);
        const SBattleMapSource source = WaterMapSource(pSuffix);
        auto pInfo = std::make_unique<CBattlefieldInfo>();
        SMapFeatures features;
        ASSERT_TRUE(DT_GenerateBattleMap(source, *pInfo, features));
        const CWaterBoxList& boxes = pInfo->m_WaterBoxList;
        ASSERT_GT(boxes.GetCount(), 0);
        const int32_t nHalf = source.nSize * DT_BATTLE_MAP_CELL / 2;
        CAltitudeMap3D& heights = pInfo->m_AltitudeMap;
        int32_t nCellsChecked = 0;
        for (int32_t y = 0; y < source.nSize; ++y)
            for (int32_t x = 0; x < source.nSize; ++x)
            {
                const bool bFord = CellIn(features.fords, x, y);
                if (!bFord && !CellIn(features.water, x, y))
                    continue;
                ++nCellsChecked;
                const char* pPicture = bFord ? DT_FORD_TEXTURE : DT_WATER_TEXTURE;
                // The cell's middle and a point near each corner (scene points, from the map's middle).
                for (const auto& offset : {std::pair{32, 32}, {2, 2}, {62, 2}, {2, 62}, {62, 62}})
                {
                    const int32_t px = x * DT_BATTLE_MAP_CELL + offset.first - nHalf;
                    const int32_t pz = y * DT_BATTLE_MAP_CELL + offset.second - nHalf;
                    const double dGround = heights.GetAltitude(CPoint2i(px, pz), true);
                    bool bCovered = false;
                    for (int32_t i = 0; i < boxes.GetCount(); ++i)
                    {
                        const CWaterBox& box = *boxes.GetAt(i);
                        if (!BoxCovers(box, px, pz) || std::strcmp(box.m_acTextureName, pPicture) != 0)
                            continue;
                        bCovered = true;
                        const double dWater = WaterSurfaceAt(box, px, pz);
                        EXPECT_GT(dWater, dGround) << "ground over the water at " << px << "," << pz;
                        EXPECT_LT(dWater, dGround + HIGHEST_WATER_OVER_GROUND)
                            << "water in the air at " << px << "," << pz;
                    }
                    EXPECT_TRUE(bCovered) << pPicture << " missing at cell " << x << "," << y;
                }
            }
        EXPECT_GT(nCellsChecked, 20);
        // Each box lies over its water, reaching at most a few units over the bank.
        for (int32_t i = 0; i < boxes.GetCount(); ++i)
        {
            const CWaterBox& box = *boxes.GetAt(i);
            const bool bFord = std::strcmp(box.m_acTextureName, DT_FORD_TEXTURE) == 0;
            EXPECT_TRUE(bFord || std::strcmp(box.m_acTextureName, DT_WATER_TEXTURE) == 0) << box.m_acTextureName;
            const int32_t nCellX = static_cast<int32_t>(std::floor(
                              ((box.m_rcArea.left + box.m_rcArea.right) / 2.0 + nHalf) / DT_BATTLE_MAP_CELL)),
                          nCellY = static_cast<int32_t>(std::floor(
                              ((box.m_rcArea.top + box.m_rcArea.bottom) / 2.0 + nHalf) / DT_BATTLE_MAP_CELL));
            EXPECT_TRUE(CellIn(bFord ? features.fords : features.water, nCellX, nCellY)) << i;
            for (const double dx : {box.m_rcArea.left + 16.0, box.m_rcArea.right - 16.0})
                for (const double dz : {box.m_rcArea.top + 16.0, box.m_rcArea.bottom - 16.0})
                    EXPECT_TRUE(CellIn(bFord ? features.fords : features.water,
                                       static_cast<int32_t>(std::floor((dx + nHalf) / DT_BATTLE_MAP_CELL)),
                                       static_cast<int32_t>(std::floor((dz + nHalf) / DT_BATTLE_MAP_CELL))))
                        << "box " << i << " reaches over dry land";
        }

        // The built map carries the same boxes.
        BATTLE_ResetGlobals();
        CBattlefield field;
        const std::string name = std::string(DT_BATTLE_MAP_PREFIX) + source.suffix;
        ASSERT_TRUE(field.Init(name.c_str()));
        const CWaterBoxList& built = field.GetBattlefieldInfo().m_WaterBoxList;
        ASSERT_EQ(built.GetCount(), boxes.GetCount());
        EXPECT_EQ(built.GetAt(0)->m_fHeight, boxes.GetAt(0)->m_fHeight);
        EXPECT_STREQ(built.GetAt(boxes.GetCount() - 1)->m_acTextureName,
                     boxes.GetAt(boxes.GetCount() - 1)->m_acTextureName);
    }
    // A field without water has no boxes.
    auto pDry = std::make_unique<CBattlefieldInfo>();
    ASSERT_TRUE(DT_GenerateBattleMap(WaterMapSource("F2"), *pDry));
    EXPECT_EQ(pDry->m_WaterBoxList.GetCount(), 0);
}
