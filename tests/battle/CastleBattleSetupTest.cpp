// A castle battle of the data tree as the battle starts it: the castle's structures stand where the
// map puts them, the map counts as a castle, and the gates and the keep carry the effect points by
// which the divisions tell open ground from the castle's.
#include "RealBattle.h"
#include "datatree/SharedTreeTest.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace
{
class CastleBattleSetupTest : public CSharedTreeTest
{
};
} // namespace

TEST_F(CastleBattleSetupTest, TheCastlesStructuresStandInTheirPlacesWithTheirEffectPoints)
{
    SBattleSetupChoice choice;
    choice.szMap = "bttl_data_TerrainData_Cirn_C10";
    choice.nBattlefieldID = 10;
    choice.nMapSize = 96 * 64;
    choice.nDivisions = 2;
    CRealBattle battle;
    ASSERT_TRUE(battle.Start(choice, 3)) << battle.GetBattle().GetStartError();
    CBattlefield& field = *battle.GetBattle().GetBattlefield();
    EXPECT_TRUE(field.IsCastleMap());
    int32_t nGates = 0;
    for (CBattlefieldTerrain* pEntry : field.GetTerrainObjects())
    {
        const auto* pObject = dynamic_cast<const CTerrain*>(pEntry);
        ASSERT_NE(pObject, nullptr);
        ASSERT_TRUE(field.GetWorldRect().Contains(pObject->GetPosition())) << pObject->m_nID;
        if (!(pObject->m_dwTypeFlags & TERRAIN_MASK_GATES))
            continue;
        ++nGates;
        // A gate is found where it stands, and shows its damage at points on its footprint.
        EXPECT_EQ(field.GetTerrainAt(pObject->GetPosition(), true, TERRAIN_MASK_GATES), pEntry);
        EXPECT_GE(pObject->m_PointListA.GetCount(), 1);
        EXPECT_EQ(pObject->m_PointListB.GetCount(), 5);
        CRect2iList rects;
        pObject->GetFootprintRects(rects, -1, 1);
        const CRect2i bounds = rects.GetBoundingRect();
        for (const CPoint2i& pt : pObject->m_PointListB)
            EXPECT_TRUE(bounds.ContainsInclusive(pt)) << pt.x << "," << pt.y;
    }
    // C10's two gates, each of two leaves.
    EXPECT_EQ(nGates, 4);
}

TEST_F(CastleBattleSetupTest, EveryWallPieceHoldsTheMapsDefencePointsOnItsWalkAndEachPointOneStructure)
{
    // The map's defence points are dealt out as the battle starts: the walls' defenders have their
    // places on the walks, open ground for the men who climb there, every point with one owner, and
    // the gate roofs get theirs along their middle lines.
    for (const char* pMap : {"C10", "C6"})
    {
        SBattleSetupChoice choice;
        const std::string name = std::string("bttl_data_TerrainData_Cirn_") + pMap;
        choice.szMap = name.c_str();
        choice.nBattlefieldID = std::stoi(pMap + 1);
        choice.nMapSize = 96 * 64;
        choice.nDivisions = 2;
        CRealBattle battle;
        ASSERT_TRUE(battle.Start(choice, 3)) << battle.GetBattle().GetStartError();
        CBattlefield& field = *battle.GetBattle().GetBattlefield();
        std::set<std::pair<int32_t, int32_t>> owned;
        int32_t nWalls = 0;
        int32_t nRoofs = 0;
        for (CBattlefieldTerrain* pEntry : field.GetTerrainObjects())
        {
            auto* pObject = dynamic_cast<CTerrain*>(pEntry);
            ASSERT_NE(pObject, nullptr);
            for (const CPoint2i& pt : pObject->GetDefensePointList())
                EXPECT_TRUE(owned.insert({pt.x, pt.y}).second || pObject->IsGateRoof())
                    << pMap << ": point " << pt.x << "," << pt.y << " has two owners";
            if (pObject->IsGateRoof())
            {
                ++nRoofs;
                EXPECT_GE(pObject->GetDefensePointList().GetCount(), 10) << pMap;
            }
            if (!pObject->IsWall())
                continue;
            ++nWalls;
            const CPt2iList& points = pObject->GetDefensePointList();
            EXPECT_EQ(points.GetCount(), 3) << pMap << " wall " << pObject->m_nID;
            for (const CPoint2i& pt : points)
            {
                EXPECT_TRUE(pObject->GetWalkwayRects().ContainsPoint(pt, true)) << pMap << " " << pt.x << "," << pt.y;
                EXPECT_TRUE(field.GetPathController().IsPassableWorld(pt));
            }
        }
        EXPECT_GT(nWalls, 60) << pMap;
        EXPECT_GE(nRoofs, 2) << pMap;
    }
}
