// A castle battle of the data tree as the battle starts it: the castle's structures stand where the
// map puts them, the map counts as a castle, and the gates and the keep carry the effect points by
// which the divisions tell open ground from the castle's.
#include "RealBattle.h"
#include "datatree/SharedTreeTest.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(nGates, 2);
}
