// A turn of war from end to end on a small campaign: a castle staffs an army, the army chooses an
// enemy castle, plans its march with the path finder, wins the reckoned battle, takes its losses,
// and the castle changes hands, leaving the enemy nation without a castle.
#include "ArmyFixtures.h"

#include "foundation/PathFinder.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "shell/AutoBattleResult.h"

#include <gtest/gtest.h>

namespace
{
TEST(CampaignConquestTest, ACastlesArmyMarchesOnAnEnemyCastleWinsAndTakesIt)
{
    CArmyWorld world;
    CPathMapInformation& map = world.m_Campaign.m_PathMapInfo;
    map.Init(400, 400, 10, 10, 1, 1, 36, "", 0.0, 0.0);
    for (int32_t x = 0; x < 40; ++x)
        for (int32_t y = 0; y < 40; ++y)
            map.SetCellCost(CPoint2i(x, y), x == 20 && y < 30 ? CPathMapInformation::COST_IMPASSABLE : 1);
    CCastle& base = *world.m_pBase;
    base.m_ptMapPosition = CPoint2i(105, 105);
    world.m_CastleCampaign.Nation(1).nCapitalID = CArmyWorld::BASE_CASTLE_ID;
    CNation enemy;
    enemy.m_nID = 2;
    CCastle* pTarget = world.AddCastle(20, CPoint2i(305, 105), &enemy);
    world.m_CastleCampaign.Nation(2).nCapitalID = 20;
    world.m_CastleCampaign.m_Relations[{1, 2}] = 0;
    world.m_CastleCampaign.m_Relations[{2, 1}] = 0;
    world.m_CastleCampaign.m_moveCost = [](int32_t, const CPoint2i&) { return 5; };

    // The castle's generals and soldiers make the army.
    for (int32_t nID : {1, 2, 3})
    {
        CPerson* pGeneral = world.Person(nID, 0, 1, 60);
        pGeneral->m_nBoldness = 95;
        pGeneral->m_nLoyalty = 80;
        base.m_GeneralList.Add(pGeneral);
    }
    base.m_Resource.m_nSoldiers0 = 1000;
    base.m_Resource.m_nSoldiers1 = base.m_Resource.m_nSoldiers2 = 0;
    base.m_Resource.m_nSoldiers4 = base.m_Resource.m_nSoldiers6 = 0;
    CWorldArmy* pArmy = world.NewArmy();
    pArmy->m_nSupplies = 100;
    MATH_SeedRandomStream(0, 21);
    base.StaffArmy(pArmy);
    ASSERT_EQ(3, pArmy->m_Officers.GetCount());
    ASSERT_EQ(240, pArmy->GetSoldiers(-1));
    pArmy->ChooseCommander(-1);

    // It chooses the castle at war and plans its march around the wall.
    ASSERT_TRUE(pArmy->ChooseAttackTarget(&world.m_ArmyCampaign.GetCastleList(), 900));
    ASSERT_EQ(20, pArmy->m_nTargetCastleID);
    CPathFinder finder(5000);
    CPt2iList route;
    ASSERT_TRUE(finder.FindPath(pArmy->m_ptPosition, pArmy->m_ptTarget, false, &route, &map, 5000, nullptr));
    pArmy->m_PathPoints.AddTail(pArmy->m_ptPosition);
    for (const CPoint2i& pt : route)
        pArmy->m_PathPoints.AddTail(pt);
    EXPECT_GT(pArmy->GetPathCost(), 0.0);
    EXPECT_GT(pArmy->GetMarchSupplyNeed(), pArmy->GetFoodConsumption(true));
    pArmy->SetPosition(pArmy->m_ptTarget);
    EXPECT_TRUE(pArmy->IsNearCastle(pTarget, 0));

    // The battle is reckoned: the army against a castle without soldiers.
    const int32_t nBefore = pArmy->GetSoldiers(-1);
    int32_t nArmyLeft = 0;
    int32_t nCastleLeft = 0;
    bool bArmyWins = false;
    GAME_ResolveBattleLosses(nBefore, 10, 1.0, 1.0, false, &nArmyLeft, &nCastleLeft, nullptr, nullptr, &bArmyWins);
    ASSERT_TRUE(bArmyWins);
    pArmy->TakeLosses(static_cast<double>(nBefore - nArmyLeft) / nBefore, 0);
    EXPECT_LE(pArmy->GetSoldiers(-1), nBefore);

    // The castle changes hands: the enemy nation is left without a castle.
    pTarget->ChangeOwnerNation(&world.m_Nation, 0.1, true);
    EXPECT_EQ(1, pTarget->GetNationID());
    EXPECT_EQ(0, world.m_CastleCampaign.Nation(2).castles.GetCount());
    EXPECT_EQ(pTarget, world.m_CastleCampaign.Nation(1).castles.FindByID(20));
}
} // namespace
