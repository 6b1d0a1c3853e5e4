// A world army's turn, camp, reach and orders, and the food it takes and eats.
#include "ArmyFixtures.h"

#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/PathFinder.h"
#include "persons/Person.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class WorldArmyMarchTest : public ::testing::Test
{
protected:
    WorldArmyMarchTest()
    {
        // Cells of 10 x 10, every one of cost 1; the base castle stands in cell (10, 10).
        CPathMapInformation& map = m_World.m_Campaign.m_PathMapInfo;
        map.Init(400, 400, 10, 10, 1, 1, 36, "", 0.0, 0.0);
        for (int32_t x = 0; x < 40; ++x)
            for (int32_t y = 0; y < 40; ++y)
                map.SetCellCost(CPoint2i(x, y), 1);
        m_World.m_pBase->m_ptMapPosition = CPoint2i(105, 105);
        m_World.m_pBase->m_nCivilization = 1;
    }

    // An army at the base castle with an officer of many troops.
    CWorldArmy* ArmyWithTroops(int32_t nTroops)
    {
        CWorldArmy* pArmy = m_World.NewArmy();
        pArmy->AddOfficer(m_World.Person(500 + pArmy->m_nArmyID, 0, nTroops), true, false);
        return pArmy;
    }

    CArmyWorld m_World;
};

TEST_F(WorldArmyMarchTest, HungerCostsMoraleByTheDistanceFromTheBaseCastle)
{
    // Far from every castle the army eats its whole ration.
    m_World.m_CastleCampaign.m_moveCost = [](int32_t, const CPoint2i&) { return 100000; };
    CWorldArmy* pArmy = ArmyWithTroops(4000);
    const int32_t a = pArmy->GetFoodConsumption(false);
    ASSERT_GT(a, 20);
    struct SCase
    {
        int32_t nSupplies;
        int32_t nExpectedMorale;
    };
    // Supplies -a: -a x 20 / a = -20; supplies -1: at least one point.
    for (const SCase& c : {SCase{0, 40}, SCase{a - 1, 59}})
    {
        pArmy->m_nMorale = 60;
        pArmy->m_nSupplies = c.nSupplies;
        pArmy->ConsumeSupplies();
        EXPECT_EQ(c.nExpectedMorale, pArmy->GetMorale()) << c.nSupplies;
        EXPECT_EQ(0, pArmy->m_nSupplies);
    }
    EXPECT_EQ(2 * a, m_World.m_pBase->m_Resource.m_nSupplyThreshold) << "the base castle counts what was eaten";

    // At the base castle it eats from the castle's stores: the least ration, and a nearer base
    // gives the smaller factor 5.
    m_World.m_CastleCampaign.m_moveCost = [](int32_t, const CPoint2i&) { return 0; };
    EXPECT_EQ(1, pArmy->GetFoodConsumption(false));
    pArmy->m_nMorale = 60;
    pArmy->m_nSupplies = 0;
    pArmy->ConsumeSupplies();
    EXPECT_EQ(55, pArmy->GetMorale());
}

TEST_F(WorldArmyMarchTest, FedArmiesRecoverMoraleBelowSeventyFour)
{
    CWorldArmy* pArmy = ArmyWithTroops(40);
    for (auto [nMorale, nExpected] : {std::pair{73, 75}, std::pair{74, 74}, std::pair{20, 28}})
    {
        pArmy->m_nMorale = nMorale;
        pArmy->m_nSupplies = 100;
        pArmy->ConsumeSupplies();
        EXPECT_EQ(nExpected, pArmy->GetMorale()) << nMorale;
    }
    EXPECT_LE(pArmy->m_nSupplies, 6 * pArmy->GetFoodConsumption(true)) << "food is capped at six turns";
}

TEST_F(WorldArmyMarchTest, AnArmyWithoutOfficersEatsTheLeastAndNeedsNothingToMarch)
{
    CWorldArmy* pArmy = m_World.NewArmy();
    EXPECT_EQ(1, pArmy->GetFoodConsumption(true));
    EXPECT_EQ(0, pArmy->GetMarchSupplyNeed());
    pArmy->m_nSupplies = 100;
    EXPECT_EQ(6.0, pArmy->GetSupplyTurns());
}

TEST_F(WorldArmyMarchTest, ACastleGivesWhatItHasTowardTheRoutesNeed)
{
    CWorldArmy* pArmy = ArmyWithTroops(4000);
    pArmy->m_nSupplies = 0;
    pArmy->m_PathSupplies.Add(50);
    m_World.m_pBase->m_Resource.m_nSupplies = 30;
    pArmy->ResupplyFromCastle(m_World.m_pBase);
    EXPECT_EQ(0, m_World.m_pBase->m_Resource.m_nSupplies);
    EXPECT_EQ(30, pArmy->m_nSupplies);
    // A cooldown, or no planned route, takes nothing.
    m_World.m_pBase->m_Resource.m_nSupplies = 30;
    pArmy->m_nResupplyCooldown = 1;
    pArmy->ResupplyFromCastle(m_World.m_pBase);
    pArmy->m_nResupplyCooldown = 0;
    pArmy->m_PathSupplies.RemoveAll();
    pArmy->ResupplyFromCastle(m_World.m_pBase);
    EXPECT_EQ(30, m_World.m_pBase->m_Resource.m_nSupplies);
}

TEST_F(WorldArmyMarchTest, AnEncampedArmyOnlyBreaksCampOnItsFirstOrder)
{
    CCastle* pOther = m_World.AddCastle(11, CPoint2i(305, 105), &m_World.m_Nation);
    CWorldArmy* pArmy = ArmyWithTroops(40);
    pArmy->StartTurn();
    EXPECT_TRUE(pArmy->Encamp());
    EXPECT_EQ(0.0, pArmy->m_dMovePointsLeft);
    EXPECT_FALSE(pArmy->MoveToCastle(pOther));
    EXPECT_FALSE(pArmy->m_bEncamped);
    EXPECT_EQ(pArmy->m_ptPosition, pArmy->m_ptTarget);
    EXPECT_TRUE(pArmy->MoveToCastle(pOther));
    EXPECT_EQ(pOther->m_ptMapPosition, pArmy->m_ptTarget);
    EXPECT_EQ(11, pArmy->m_nTargetCastleID);
    // An army that moved this turn cannot camp.
    pArmy->StartTurn();
    pArmy->m_dMovePointsLeft = 4.0;
    EXPECT_FALSE(pArmy->Encamp());
    // Delayed armies get no points; the delay and the cooldown count down.
    pArmy->m_nDelayTurns = 2;
    pArmy->m_nResupplyCooldown = 1;
    pArmy->StartTurn();
    EXPECT_EQ(4.0, pArmy->m_dMovePointsLeft);
    EXPECT_EQ(1, pArmy->m_nDelayTurns);
    EXPECT_EQ(0, pArmy->m_nResupplyCooldown);
}

TEST_F(WorldArmyMarchTest, ReachFollowsTheReachMapCostsInTheEditionsThatKeepIt)
{
    CEditionScope edition(EDITION_FLAG_YARV);
    CWorldArmy* pArmy = ArmyWithTroops(40);
    const CPathMapInformation& map = m_World.m_Campaign.m_PathMapInfo;
    const CPoint2i three(205, 105);
    const CPoint2i four(215, 105);
    pArmy->m_ReachMap.Set(static_cast<DWORD>(map.CellToIndex(map.WorldToCell(three))), (7u << 14) | 3u);
    pArmy->m_ReachMap.Set(static_cast<DWORD>(map.CellToIndex(map.WorldToCell(four))), (7u << 14) | 4u);
    EXPECT_TRUE(pArmy->CanReach(three));
    EXPECT_FALSE(pArmy->CanReach(four));
    EXPECT_FALSE(pArmy->CanReach(CPoint2i(395, 395))) << "a cell the flood never reached";
    pArmy->m_bEncamped = true;
    EXPECT_TRUE(pArmy->CanReach(four));
}

// The reach table answers for the cell of the point, whatever its cost; with the overlay switch on
// a map whose overlay is active, for the cell of the overlay cell's centre.
TEST_F(WorldArmyMarchTest, AnArmyReachesOnItsPathMapTheCellsOfItsReachTable)
{
    CWorldArmy* pArmy = ArmyWithTroops(40);
    CPathMapInformation& map = m_World.m_Campaign.m_PathMapInfo;
    const CPoint2i far(215, 105);
    pArmy->m_ReachMap.Set(static_cast<DWORD>(map.CellToIndex(map.WorldToCell(far))), (7u << 14) | 9u);
    EXPECT_TRUE(pArmy->CanReachOnPathMap(far, false)) << "a cell of the table, however dear";
    EXPECT_TRUE(pArmy->CanReachOnPathMap(far, true)) << "no overlay on this map";
    EXPECT_FALSE(pArmy->CanReachOnPathMap(CPoint2i(225, 105), false));
    EXPECT_FALSE(pArmy->CanReachOnPathMap(CPoint2i(-50, 105), false)) << "off the map";

    // An overlay of 60-degree cells 40 wide: a point whose overlay cell is centred in another grid
    // cell than its own is reached through that centre.
    map.Init(400, 400, 10, 10, 1, 1, 36, "", 60.0, 40.0);
    CPoint2i point;
    CPoint2i centre;
    for (int32_t x = 100; x < 300 && centre == point; ++x)
    {
        point = CPoint2i(x, 153);
        centre = map.GetHexagon().GetCellCentreAt(point);
        if (centre.IsUndefined() || map.WorldToCell(centre) == map.WorldToCell(point))
            centre = point;
    }
    ASSERT_NE(centre, point);
    pArmy->m_ReachMap.Clear();
    pArmy->m_ReachMap.Set(static_cast<DWORD>(map.CellToIndex(map.WorldToCell(centre))), 1u);
    EXPECT_TRUE(pArmy->CanReachOnPathMap(point, true));
    EXPECT_FALSE(pArmy->CanReachOnPathMap(point, false));
}

// A nation sees its own armies and its allies'; another's only where its castles or armies see.
TEST_F(WorldArmyMarchTest, ANationSeesItsOwnAndItsAlliesArmies)
{
    CNation other;
    other.m_nID = 2;
    m_World.m_ArmyCampaign.m_Nations.push_back(&other);
    CCastle* pOtherCastle = m_World.AddCastle(20, CPoint2i(300, 300), &other);
    CWorldArmy* pOwn = ArmyWithTroops(40);
    CWorldArmy* pForeign = m_World.m_Campaign.CreateWorldArmy(-1);
    pForeign->m_pArmyCampaign = &m_World.m_ArmyCampaign;
    pForeign->Init(pOtherCastle->m_nCastleID, pOtherCastle->m_ptMapPosition, -1, CWorldArmy::KIND_LAND);
    ASSERT_EQ(pForeign->GetNationID(), 2);
    const CNation& nation = m_World.m_Nation;
    EXPECT_TRUE(nation.IsArmyInSight(pOwn, 100, true, false, false));
    EXPECT_FALSE(nation.IsArmyInSight(pOwn, 100, false, false, false)) << "no test asked";
    EXPECT_FALSE(nation.IsArmyInSight(pForeign, 100, true, false, false));
    m_World.m_Nation.m_setMilitaryTreaties.insert(2);
    EXPECT_TRUE(nation.IsArmyInSight(pForeign, 100, true, false, false)) << "an ally's";
    EXPECT_FALSE(nation.IsArmyInSight(nullptr, 100, true, true, true));
    // No army stands on another side: none is near one.
    EXPECT_FALSE(pOwn->IsNearOtherSideArmy());
}

TEST_F(WorldArmyMarchTest, TheReachMapFloodsAroundFriendlyArmies)
{
    CWorldArmy* pArmy = ArmyWithTroops(40);
    CWorldArmy* pFriend = ArmyWithTroops(40);
    pFriend->SetPosition(CPoint2i(115, 105));
    CPathFinder finder(5000);
    pArmy->UpdateReachMap(finder);
    const CPathMapInformation& map = m_World.m_Campaign.m_PathMapInfo;
    DWORD dwValue = 0;
    ASSERT_TRUE(pArmy->m_ReachMap.Get(static_cast<DWORD>(map.CellToIndex(CPoint2i(10, 10))), dwValue));
    EXPECT_EQ(0u, dwValue & 0x3FFFu);
    EXPECT_FALSE(pArmy->m_ReachMap.Get(static_cast<DWORD>(map.CellToIndex(CPoint2i(11, 10))), dwValue))
        << "a friendly army's cell is not entered";
    EXPECT_TRUE(pArmy->m_ReachMap.Get(static_cast<DWORD>(map.CellToIndex(CPoint2i(9, 10))), dwValue));
    EXPECT_FALSE(pArmy->m_ReachMap.Get(static_cast<DWORD>(map.CellToIndex(CPoint2i(30, 10))), dwValue))
        << "beyond the turn's move points";
}

TEST_F(WorldArmyMarchTest, APathCostsItsStepsTwiceOutsideTheNationsLand)
{
    CWorldArmy* pArmy = ArmyWithTroops(40);
    EXPECT_EQ(0.0, pArmy->GetPathCost()) << "standing at its castle";
    pArmy->m_PathPoints.AddTail(CPoint2i(105, 105));
    pArmy->m_PathPoints.AddTail(CPoint2i(115, 105));
    // No influence map: the cell belongs to no castle of the nation, so the step of cost 2 counts twice.
    EXPECT_DOUBLE_EQ(4.0 / 10 * 16, pArmy->GetPathCost());
    EXPECT_EQ(MATH_Round(4.0 / 10 * 16) + pArmy->GetFoodConsumption(true), pArmy->GetMarchSupplyNeed());
}
} // namespace

namespace
{
TEST_F(WorldArmyMarchTest, AnArmySeeksFoodFromVillagesAndItsNationsCastles)
{
    CWorldArmy* pArmy = ArmyWithTroops(4000);
    const int32_t nConsumption = pArmy->GetFoodConsumption(true);
    ASSERT_GT(nConsumption, 1);
    pArmy->m_nSupplies = 0;
    pArmy->SeekSupplies(2.0, false);
    EXPECT_EQ(0, pArmy->m_nSupplies) << "no village near";
    pArmy->SeekSupplies(2.0, true);
    EXPECT_EQ(std::min(2 * nConsumption, 100), pArmy->m_nSupplies);
    EXPECT_EQ(2, pArmy->m_nResuppliedTurns);

    // A castle gives at most a turn's food, and no more than it has.
    pArmy->m_nSupplies = 0;
    m_World.m_pBase->m_Resource.m_nSupplies = 1;
    pArmy->SeekCastleSupplies(3.0, m_World.m_pBase);
    EXPECT_EQ(1, pArmy->m_nSupplies);
    EXPECT_EQ(0, m_World.m_pBase->m_Resource.m_nSupplies);
    m_World.m_pBase->m_Resource.m_nSupplies = 100000;
    pArmy->SeekCastleSupplies(3.0, nullptr);
    EXPECT_EQ(1 + nConsumption, pArmy->m_nSupplies) << "the nearest own castle within reach";
}
} // namespace

namespace
{
// A second nation with a castle (id 20) and an army of its own there; the campaign knows both
// nations for as long as the test runs.
class WorldArmyThreatTest : public WorldArmyMarchTest
{
protected:
    static constexpr int32_t ENEMY_ID = 2;
    static constexpr int32_t ENEMY_CASTLE_ID = 20;

    WorldArmyThreatTest()
    {
        m_Enemy.m_nID = ENEMY_ID;
        m_World.AddCastle(ENEMY_CASTLE_ID, CPoint2i(305, 105), &m_Enemy);
        for (CNation* pNation : {&m_World.m_Nation, &m_Enemy})
        {
            pNation->SetCampaign(&m_World.m_Campaign);
            m_World.m_Campaign.m_NationList.Add(pNation);
        }
    }
    ~WorldArmyThreatTest() override { m_World.m_Campaign.m_NationList.Clear(false); }

    CWorldArmy* EnemyArmyAt(const CPoint2i& pt, int32_t nKind)
    {
        CWorldArmy* pArmy = m_World.m_Campaign.CreateWorldArmy(-1);
        pArmy->m_pArmyCampaign = &m_World.m_ArmyCampaign;
        pArmy->Init(ENEMY_CASTLE_ID, pt, -1, CWorldArmy::KIND_LAND);
        // (A fleet without a port: only its kind matters here.)
        pArmy->m_nKind = nKind;
        return pArmy;
    }

    CNation m_Enemy;
};

TEST_F(WorldArmyThreatTest, TheNationFindsTheArmiesOfTheNationsThatReachAPointOnItsGround)
{
    // Armies reach about a cell (10) around them in this edition; the enemy's land army stands 50
    // east of the point, its fleet beside the point.
    CWorldArmy* pOwn = ArmyWithTroops(40);
    const CPoint2i point(155, 105);
    CWorldArmy* pEnemy = EnemyArmyAt(CPoint2i(205, 105), CWorldArmy::KIND_LAND);
    EnemyArmyAt(CPoint2i(156, 105), CWorldArmy::KIND_FLEET);
    ASSERT_EQ(pEnemy->GetNation(), &m_Enemy);
    CNationList enemies;
    enemies.Add(&m_Enemy);
    struct SCase
    {
        int32_t nDistance;
        bool bFound;
    };
    // Strictly closer than the distance; without one only what can reach the point.
    for (const SCase& c : {SCase{-1, false}, SCase{50, false}, SCase{51, true}})
    {
        CWorldArmyList found;
        EXPECT_EQ(m_World.m_Nation.CollectArmiesReaching(point, &found, &enemies, false, c.nDistance), c.bFound)
            << c.nDistance;
        EXPECT_EQ(found.GetCount(), c.bFound ? 1 : 0);
        EXPECT_EQ(pOwn->IsPointThreatened(point, nullptr, &enemies, c.nDistance), c.bFound);
        EXPECT_EQ(pOwn->IsPointThreatenedBy(point, &enemies, c.nDistance), c.bFound);
    }
    // The fleet (a step from the point) is found only by the question for the water; the nation's
    // own armies never, nor a nation left out of the list.
    CWorldArmyList found;
    EXPECT_TRUE(m_World.m_Nation.CollectArmiesReaching(point, &found, &enemies, true, 10));
    ASSERT_EQ(found.GetCount(), 1);
    EXPECT_TRUE(found.GetFirst()->IsFleet());
    CNationList own;
    own.Add(&m_World.m_Nation);
    EXPECT_FALSE(m_World.m_Nation.CollectArmiesReaching(CPoint2i(105, 105), nullptr, &own, false, 100));
    CNationList none;
    EXPECT_FALSE(m_World.m_Nation.CollectArmiesReaching(point, nullptr, &none, false, 100));
}

TEST_F(WorldArmyThreatTest, AStepAnEnemyAtWarCanReachCostsFourTimes)
{
    CWorldArmy* pArmy = ArmyWithTroops(40);
    pArmy->m_PathPoints.AddTail(CPoint2i(105, 105));
    pArmy->m_PathPoints.AddTail(CPoint2i(115, 105));
    EnemyArmyAt(CPoint2i(120, 105), CWorldArmy::KIND_LAND);
    // At peace the enemy's army is no threat.
    EXPECT_DOUBLE_EQ(4.0 / 10 * 16, pArmy->GetPathCost());
    EXPECT_FALSE(pArmy->IsPointThreatened(CPoint2i(115, 105)));
    m_Enemy.m_setAtWar.insert(CArmyWorld::NATION_ID);
    m_World.m_Nation.m_setAtWar.insert(ENEMY_ID);
    EXPECT_TRUE(pArmy->IsPointThreatened(CPoint2i(115, 105)));
    EXPECT_DOUBLE_EQ(16.0 / 10 * 16, pArmy->GetPathCost());
}
} // namespace
