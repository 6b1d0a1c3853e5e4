// How a battalion engages: the gates, the busiest part of a perimeter, and the answers it gives.
#include "BattalionSurroundingsFixtures.h"

#include "battlefield/Flag.h"
#include "divisions/BattActionTypes.h"
#include "divisions/Battalion.h"
#include "foundation/RandStream.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(BattalionEngagement, CanEngageUnlessRoutedToAWallOrSpreadOrOnAWallWithoutShooters)
{
    struct SCase
    {
        int32_t nType;
        bool bAssaultRoute, bNoEngage, bWall;
        bool bExpected;
    };
    const SCase cases[] = {
        {0, false, false, false, true}, {0, true, false, false, false}, {3, true, false, false, false},
        {0, false, true, false, false}, {0, false, false, true, false}, {3, false, false, true, true},
        {6, false, false, true, true},  {2, false, false, true, false},
    };
    for (const SCase& c : cases)
    {
        SBattleSide side;
        auto pBattalion = side.MakeBattalion(c.nType, 1);
        side.division.m_bAssaultRoute = c.bAssaultRoute;
        pBattalion->m_bNoEngage = c.bNoEngage;
        pBattalion->m_dwStatusFlags = c.bWall ? CBattalion::STATUS_WALL : 0;
        EXPECT_EQ(pBattalion->CanEngage(), c.bExpected) << c.nType << " " << c.bAssaultRoute << c.bNoEngage << c.bWall;
    }
}

TEST(BattalionEngagement, ActionsThatAllowEngaging)
{
    SBattleSide side;
    auto pBattalion = side.MakeBattalion(0, 1);
    for (int32_t nType : {8, 256, 512, 1024, 2048, 8192, 0x4000})
    {
        pBattalion->m_Action.m_nType = nType;
        EXPECT_TRUE(pBattalion->ActionAllowsEngaging()) << nType;
    }
    for (int32_t nType : {-1, 0, 1, 2, 4, 16, 32, 64, 128, 4096, 0x1000, 0x10000, 0x20000})
    {
        pBattalion->m_Action.m_nType = nType;
        EXPECT_FALSE(pBattalion->ActionAllowsEngaging()) << nType;
    }
}

TEST(BattalionEngagement, DivisionOrdersThatLetItEngage)
{
    struct SCase
    {
        int32_t nOrder;
        bool bActionReached, bArrived;
        bool bExpected;
    };
    const SCase cases[] = {
        {ORDER_CHARGE, false, false, false},
        {ORDER_CHARGE, false, true, true},
        {ORDER_MOVE, true, false, false},
        {ORDER_MOVE, false, true, false},
        {ORDER_MOVE, true, true, true},
        {ORDER_REGROUP, true, true, false},
        {ORDER_REGROUP | ORDER_ATTACK, true, true, false},
        {ORDER_ATTACK, false, false, true},
        {ORDER_DEFEND, false, false, true},
    };
    for (const SCase& c : cases)
    {
        SBattleSide side;
        auto pBattalion = side.MakeBattalion(0, 1);
        side.division.m_nOrderType = c.nOrder;
        side.division.m_bActionReached = c.bActionReached;
        pBattalion->m_bArrived = c.bArrived;
        EXPECT_EQ(pBattalion->MayEngageUnderDivisionOrder(), c.bExpected)
            << c.nOrder << " " << c.bActionReached << c.bArrived;
    }
}

TEST(BattalionEngagement, BusiestPartNeedsClearlyMoreHostiles)
{
    struct SCase
    {
        int32_t anCounts[3];
        int32_t nExpected;
    };
    const SCase cases[] = {
        {{0, 3, 2}, 1}, // 3 is not above 1.3 x 3
        {{4, 3, 0}, 0}, // 4 > 3.9
        {{2, 0, 1}, 0}, // part 0 first, then 1 is not above 2.6
        {{0, 0, 0}, 1}, {{0, 1, 2}, 2}, {{3, 0, 3}, 0}, {{3, 0, 4}, 2},
    };
    SBattleSide enemy(1, 2);
    auto pEnemy = enemy.MakeBattalion(0, 20);
    for (const SCase& c : cases)
    {
        SBattleSide side;
        auto pBattalion = side.MakeBattalion(0, 1);
        int32_t nUnit = 0;
        for (int32_t p = 0; p < 3; ++p)
            for (int32_t i = 0; i < c.anCounts[p]; ++i)
                pBattalion->m_aHostileUnits[CBattalion::PERIMETER_REAR][p].AddTail(pEnemy->m_Units.GetAt(nUnit++));
        EXPECT_EQ(pBattalion->GetBusiestPart(CBattalion::PERIMETER_REAR), c.nExpected)
            << c.anCounts[0] << " " << c.anCounts[1] << " " << c.anCounts[2];
    }
}

namespace
{
// A battalion of n units at (1000, 1000) facing north and an enemy battalion of 20 units, with their
// units free to act.
struct SEngagement
{
    explicit SEngagement(int32_t nUnits, int32_t nType = 0)
        : enemy(1, 2), pBattalion(side.MakeBattalion(nType, nUnits)), pEnemy(enemy.MakeBattalion(0, 20))
    {
        side.army.m_apArmies[1] = &enemy.army;
        for (int32_t i = 0; i < nUnits; ++i)
            PutUnitAt(*pBattalion->m_Units.GetAt(i), CPoint2i(1000 + 10 * i, 1000));
        for (int32_t i = 0; i < 20; ++i)
            PutUnitAt(*pEnemy->m_Units.GetAt(i), CPoint2i(1000 + 10 * i, 700));
        ClearThinkRequests();
    }

    void ClearThinkRequests()
    {
        for (CUnit* pUnit : pBattalion->m_Units)
            pUnit->m_bThinkRequested = false;
    }

    int32_t CountOrdered() const
    {
        int32_t n = 0;
        for (const CUnit* pUnit : pBattalion->m_Units)
            n += pUnit->m_bThinkRequested ? 1 : 0;
        return n;
    }

    // Lists enemy units 1.. (not the leader) in part p of perimeter k, whose rectangle holds them.
    void ListHostiles(int32_t k, int32_t p, int32_t nCount)
    {
        pBattalion->m_aPerimeters[k][p] = CRect2i(900, 600, 1300, 800);
        for (int32_t i = 1; i <= nCount; ++i)
            pBattalion->m_aHostileUnits[k][p].AddTail(pEnemy->m_Units.GetAt(i));
    }

    SBattleSide side;
    SBattleSide enemy;
    std::unique_ptr<CBattalion> pBattalion;
    std::unique_ptr<CBattalion> pEnemy;
};
} // namespace

TEST(BattalionEngagement, EveryFreeUnitAttacksAHostileOfTheBusiestPart)
{
    SEngagement fight(4);
    fight.ListHostiles(CBattalion::PERIMETER_FRONT, 2, 3);
    fight.pBattalion->m_Units.GetAt(3)->m_nBusyFrames = 5;
    MATH_SeedRandomStream(0, 5);
    fight.pBattalion->EngageInFront();
    EXPECT_EQ(fight.CountOrdered(), 3);
    EXPECT_FALSE(fight.pBattalion->m_Units.GetAt(3)->m_bThinkRequested);
    // Two draws (the scatter) per order.
    EXPECT_EQ(MATH_GetRandomCallCount(), 6);
    int32_t nTargeted = 0;
    for (int32_t i = 1; i <= 3; ++i)
        nTargeted += fight.pEnemy->m_Units.GetAt(i)->m_nTimesTargeted;
    EXPECT_EQ(nTargeted, 3);
}

TEST(BattalionEngagement, FlanksAndRearWaitWhileAReactionIsHeld)
{
    SEngagement fight(2);
    for (int32_t k : {CBattalion::PERIMETER_LEFT, CBattalion::PERIMETER_RIGHT, CBattalion::PERIMETER_REAR})
        fight.ListHostiles(k, 1, 2);
    fight.pBattalion->m_bHolding = true;
    fight.pBattalion->EngageOnLeft();
    fight.pBattalion->EngageOnRight();
    fight.pBattalion->EngageAtRear();
    EXPECT_EQ(fight.CountOrdered(), 0);
    fight.pBattalion->m_bHolding = false;
    fight.pBattalion->EngageAtRear();
    EXPECT_EQ(fight.CountOrdered(), 2);
}

TEST(BattalionEngagement, OnAWallOnlyShootersEngageAndOnlyHostilesOnAWall)
{
    struct SCase
    {
        int32_t nType;
        bool bHostilesOnWall;
        int32_t nOrdered;
    };
    // The battalion works at a wall: its ground class is the wall's.
    const SCase cases[] = {{3, true, 2}, {3, false, 0}, {6, true, 2}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.nType << " hostiles on wall " << c.bHostilesOnWall);
        SEngagement fight(2, c.nType);
        fight.pBattalion->m_dwStatusFlags = CBattalion::STATUS_WALL;
        fight.ListHostiles(CBattalion::PERIMETER_FRONT, 1, 2);
        for (int32_t i = 1; i <= 2; ++i)
            fight.pEnemy->m_Units.GetAt(i)->m_dwState = c.bHostilesOnWall ? CUnit::STATE_ON_WALL : 0;
        fight.pBattalion->EngageInFront();
        EXPECT_EQ(fight.CountOrdered(), c.nOrdered);
    }
}

TEST(BattalionEngagement, FlagsGetAtMostThreeUnitsFromCloseBy)
{
    struct SCase
    {
        int32_t nAlreadyGoing;
        int32_t nOrdered;
        bool bResult;
    };
    const SCase cases[] = {{0, 3, true}, {1, 2, true}, {2, 1, true}, {3, 0, false}, {4, 0, false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nAlreadyGoing << " already going");
        CFlag flag(0, 1, CPoint2i(1500, 1000), nullptr);
        SEngagement fight(9);
        fight.enemy.army.m_apFlags[0] = &flag;
        // Units 0..4 stand 10..50 from the flag, units 5..8 more than 100 from it.
        for (int32_t i = 0; i < 9; ++i)
            PutUnitAt(*fight.pBattalion->m_Units.GetAt(i), CPoint2i(1500 - 10 * (i + 1) - (i >= 5 ? 100 : 0), 1000));
        // Those already going are the farthest of the five near ones.
        for (int32_t i = 0; i < c.nAlreadyGoing; ++i)
            fight.pBattalion->m_Units.GetAt(4 - i)->m_Action.m_pTargetObject = &flag;
        EXPECT_EQ(fight.pBattalion->AttackEnemyFlags(), c.bResult);
        EXPECT_EQ(fight.CountOrdered(), c.nOrdered);
        // The nearest go first.
        for (int32_t i = 0; i < c.nOrdered; ++i)
            EXPECT_TRUE(fight.pBattalion->m_Units.GetAt(i)->m_bThinkRequested) << i;
        for (CUnit* pUnit : fight.pBattalion->m_Units)
            pUnit->m_Action.m_pTargetObject = nullptr;
    }
}

TEST(BattalionEngagement, FlagsTakenFallingOrFarAreLeftAlone)
{
    CFlag taken(0, 1, CPoint2i(1500, 1000), nullptr), falling(0, 2, CPoint2i(1500, 1000), nullptr);
    CFlag flag(0, 3, CPoint2i(1500, 1000), nullptr);
    taken.SetState(3);
    falling.SetState(4);
    SEngagement fight(2);
    PutUnitAt(*fight.pBattalion->m_Units.GetAt(0), CPoint2i(1490, 1000));
    fight.enemy.army.m_apFlags[0] = &taken;
    fight.enemy.army.m_apFlags[1] = &falling;
    EXPECT_FALSE(fight.pBattalion->AttackEnemyFlags());
    fight.enemy.army.m_apFlags[0] = nullptr;
    fight.enemy.army.m_apFlags[1] = &flag;
    fight.pBattalion->m_ptPosition = CPoint2i(700, 1000); // 800 away
    EXPECT_FALSE(fight.pBattalion->AttackEnemyFlags());
    fight.pBattalion->m_ptPosition = CPoint2i(701, 1000);
    EXPECT_TRUE(fight.pBattalion->AttackEnemyFlags());
}

TEST(BattalionEngagement, TheEnemyGeneralTakesOneAttackerMoreThanHisRoom)
{
    SEngagement fight(10);
    CUnit* pGeneral = fight.pEnemy->m_Units.GetAt(0);
    PutUnitAt(*pGeneral, CPoint2i(1100, 1000));
    fight.side.army.m_pEnemyGeneral = pGeneral;
    for (CUnit* pUnit : fight.pBattalion->m_Units)
        pUnit->m_NextOrder.m_ptTarget = pGeneral->GetPosition();
    fight.pBattalion->m_Action.m_nType = 16;
    ASSERT_TRUE(fight.pBattalion->AttackEnemyGeneral());
    // Room for 5 (his kind rating, nobody at him yet); the count is checked before each unit.
    EXPECT_EQ(fight.CountOrdered(), 6);

    fight.ClearThinkRequests();
    fight.pBattalion->m_Action.m_nType = 1; // an action that does not let it
    EXPECT_FALSE(fight.pBattalion->AttackEnemyGeneral());
    fight.pBattalion->m_Action.m_nType = 16;
    fight.pBattalion->m_ptPosition = CPoint2i(1250, 1000); // 150 away
    EXPECT_FALSE(fight.pBattalion->AttackEnemyGeneral());
    EXPECT_EQ(fight.CountOrdered(), 0);
}

TEST(BattalionEngagement, ShootersLeaveTheLeadersAlone)
{
    SEngagement fight(4, 3);
    fight.side.army.m_pEnemyGeneral = fight.pEnemy->m_Units.GetAt(0);
    fight.pBattalion->m_Action.m_nType = 16;
    EXPECT_FALSE(fight.pBattalion->AttackEnemyGeneral());
    EXPECT_FALSE(fight.pBattalion->AttackEnemyLeaders());
}

TEST(BattalionEngagement, DivisionLeadersNearbyUseUpAllButAFewUnits)
{
    struct SCase
    {
        int32_t nUnits;
        bool bResult;
    };
    // Each leader takes up to 6 attackers; the battalion is used up with fewer than 5 left over.
    const SCase cases[] = {{8, true}, {10, true}, {11, false}};
    for (const SCase& c : cases)
    {
        SEngagement fight(c.nUnits);
        CUnit* pLeader = fight.pEnemy->m_Units.GetAt(0);
        PutUnitAt(*pLeader, CPoint2i(1100, 1000));
        fight.side.army.m_EnemyLeaders.AddTail(pLeader);
        for (CUnit* pUnit : fight.pBattalion->m_Units)
            pUnit->m_NextOrder.m_ptTarget = pLeader->GetPosition();
        fight.pBattalion->m_Action.m_nType = 16;
        fight.side.division.m_nOrderType = ORDER_ATTACK;
        EXPECT_EQ(fight.pBattalion->AttackEnemyLeaders(), c.bResult) << c.nUnits;
        EXPECT_EQ(fight.CountOrdered(), 6) << c.nUnits;
    }
}

TEST(BattalionEngagement, OnOwnGroundUnitsWithoutATargetTakeTheirSlotsOrGatherOnTheLeader)
{
    // Enough able units: every free one without a target goes back to its slot (it stands still,
    // so it is never within its step of it).
    SEngagement many(5);
    many.pBattalion->m_Units.GetAt(4)->m_nBusyFrames = 3;
    many.pBattalion->EngageOnOwnGround();
    EXPECT_EQ(many.CountOrdered(), 4);

    // Three or fewer: only those more than 120 from the leader gather on him, with four draws each.
    SEngagement few(3);
    PutUnitAt(*few.pBattalion->m_Units.GetAt(2), CPoint2i(1500, 1000));
    MATH_SeedRandomStream(0, 9);
    few.pBattalion->EngageOnOwnGround();
    EXPECT_EQ(few.CountOrdered(), 1);
    EXPECT_TRUE(few.pBattalion->m_Units.GetAt(2)->m_bThinkRequested);
    EXPECT_EQ(MATH_GetRandomCallCount(), 4);
}

TEST(BattalionEngagement, OnOwnGroundHostilesAnywhereOnItAreTakenOn)
{
    SEngagement fight(2);
    for (int32_t p = 0; p < 3; ++p)
        fight.pBattalion->m_aPerimeters[CBattalion::PERIMETER_OWN_GROUND][p] =
            CRect2i(900 + 100 * p, 600, 1000 + 100 * p, 800);
    // The busiest part holds only hostiles on a wall, out of reach from the ground; the one on the
    // ground in the right part is found on the whole own ground.
    for (int32_t i : {13, 14})
    {
        fight.pEnemy->m_Units.GetAt(i)->m_dwState = CUnit::STATE_ON_WALL;
        fight.pBattalion->m_aHostileUnits[CBattalion::PERIMETER_OWN_GROUND][1].AddTail(fight.pEnemy->m_Units.GetAt(i));
    }
    fight.pBattalion->m_aHostileUnits[CBattalion::PERIMETER_OWN_GROUND][2].AddTail(fight.pEnemy->m_Units.GetAt(12));
    ASSERT_EQ(fight.pBattalion->GetBusiestPart(CBattalion::PERIMETER_OWN_GROUND), 1);
    MATH_SeedRandomStream(0, 9);
    fight.pBattalion->EngageOnOwnGround();
    EXPECT_EQ(fight.CountOrdered(), 2);
    EXPECT_EQ(MATH_GetRandomCallCount(), 4);
    EXPECT_EQ(fight.pEnemy->m_Units.GetAt(12)->m_nTimesTargeted, 2);
}

// Who answers which threat, by the battalion's kind and its standing order: the fighters of kind 0
// under a defend order and the shooters under a defend or a stand-guard order turn to their flanks
// and rear; a threat ahead alone leaves the shooters standing.
TEST(BattalionEngagement, TheReactionsAnswerTheThreatsTheirOrderAndKindAnswer)
{
    struct SCase
    {
        const char* szName;
        int32_t nType;
        int32_t nStandingOrder;
        int32_t nPerimeter;
        bool bActionReached;
        bool bEngages;
    };
    const SCase cases[] = {
        {"shooters defending, rear", 3, BATT_DEFEND, CBattalion::PERIMETER_REAR, false, true},
        {"shooters defending, left", 3, BATT_DEFEND, CBattalion::PERIMETER_LEFT, false, true},
        {"shooters defending, right", 3, BATT_DEFEND, CBattalion::PERIMETER_RIGHT, false, true},
        {"shooters defending, ahead", 3, BATT_DEFEND, CBattalion::PERIMETER_FRONT, false, false},
        {"shooters on guard, rear", 3, BATT_STAND_GUARD, CBattalion::PERIMETER_REAR, false, true},
        {"shooters on guard, left", 3, BATT_STAND_GUARD, CBattalion::PERIMETER_LEFT, false, false},
        {"shooters attacking, rear", 3, BATT_ATTACK, CBattalion::PERIMETER_REAR, false, true},
        {"shooters attacking, ahead", 3, BATT_ATTACK, CBattalion::PERIMETER_FRONT, false, true},
        {"kind 0 defending, rear", 0, BATT_DEFEND, CBattalion::PERIMETER_REAR, false, true},
        {"kind 0 defending, left", 0, BATT_DEFEND, CBattalion::PERIMETER_LEFT, false, true},
        {"kind 0 defending, right", 0, BATT_DEFEND, CBattalion::PERIMETER_RIGHT, false, true},
        {"fighters on guard, rear, not there", 1, BATT_STAND_GUARD, CBattalion::PERIMETER_REAR, false, false},
        {"fighters on guard, rear, there", 1, BATT_STAND_GUARD, CBattalion::PERIMETER_REAR, true, true},
        {"fighters on guard, left, there", 1, BATT_STAND_GUARD, CBattalion::PERIMETER_LEFT, true, false},
        {"division defending, rear", 1, BATT_DIVISION_DEFEND, CBattalion::PERIMETER_REAR, false, true},
    };
    for (const SCase& c : cases)
    {
        SEngagement fight(3, c.nType);
        fight.side.division.m_nOrderType = ORDER_DEFEND;
        fight.side.division.m_bActionReached = c.bActionReached;
        fight.pBattalion->m_StandingOrder.m_nType = c.nStandingOrder;
        // Bound far away, so that the battalion reacts on its way; or, once its division is there,
        // standing at its goal.
        fight.pBattalion->m_StandingOrder.m_ptTarget = c.bActionReached ? CPoint2i(1010, 1000) : CPoint2i(5000, 5000);
        fight.ListHostiles(c.nPerimeter, 1, 2);
        MATH_SeedRandomStream(0, 5);
        fight.pBattalion->CheckSituation();
        EXPECT_EQ(fight.CountOrdered() > 0, c.bEngages) << c.szName;
    }
}

// On its way, a battalion has arrived once its place lies within 100 of its goal; arrived or not it
// reacts, unless its division is bound for a wall or a gate and it is not there yet. From a wall it
// takes on no hostile on the ground.
TEST(BattalionEngagement, TheArrivalTestMarksTheArrivalAndLetsTheReactionsRun)
{
    struct SCase
    {
        const char* szName;
        int32_t nAway;
        int32_t nGroundClass;
        bool bArrived;
        bool bReacts;
    };
    const SCase cases[] = {
        {"99 away", 99, 1, true, true},
        {"100 away", 100, 1, false, true},
        {"100 away, bound for a wall", 100, 2, false, false},
        {"at its goal on a wall", 0, 2, true, false},
    };
    for (const SCase& c : cases)
    {
        SEngagement fight(3, 3);
        fight.side.division.m_nOrderType = ORDER_DEFEND;
        fight.side.division.m_nGroundClass = c.nGroundClass;
        fight.pBattalion->m_StandingOrder.m_nType = BATT_DEFEND;
        const CPoint2i place = fight.pBattalion->GetBattalionConcentrationRect().GetCenter();
        fight.pBattalion->m_StandingOrder.m_ptTarget = place + CPoint2i(c.nAway, 0);
        fight.ListHostiles(CBattalion::PERIMETER_REAR, 1, 2);
        MATH_SeedRandomStream(0, 5);
        fight.pBattalion->CheckSituation();
        EXPECT_EQ(fight.pBattalion->m_bArrived, c.bArrived) << c.szName;
        EXPECT_EQ(fight.CountOrdered() > 0, c.bReacts) << c.szName;
    }
}

// While a charge is held, only its held units that are free go on at the hostiles on its own ground;
// a battalion holding any other reaction takes no new one.
TEST(BattalionEngagement, AHeldChargeFeedsItsHeldUnitsOnly)
{
    struct SCase
    {
        const char* szName;
        int32_t nAction;
        std::vector<bool> ordered;
    };
    const SCase cases[] = {
        {"a held charge", BATT_CHARGE, {true, false, true, false}},
        {"a held defence", BATT_DEFEND, {false, false, false, false}},
    };
    for (const SCase& c : cases)
    {
        SEngagement fight(4);
        fight.side.division.m_nOrderType = ORDER_DEFEND;
        fight.pBattalion->m_bHolding = true;
        fight.pBattalion->m_Action.m_nType = c.nAction;
        fight.ListHostiles(CBattalion::PERIMETER_OWN_GROUND, 1, 3);
        for (int32_t i = 0; i < 4; ++i)
            fight.pBattalion->m_Units.GetAt(i)->m_bHeld = i % 2 == 0;
        MATH_SeedRandomStream(0, 5);
        fight.pBattalion->CheckSituation();
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(fight.pBattalion->m_Units.GetAt(i)->m_bThinkRequested, c.ordered[i]) << c.szName << " unit " << i;
    }
}

// Under its division's defend order a battalion threatened ahead or on a flank falls back toward its
// rear; threatened only far ahead it stands.
TEST(BattalionEngagement, UnderTheDivisionsDefenceAThreatenedBattalionFallsBackToItsFarPoint)
{
    struct SCase
    {
        const char* szName;
        int32_t nType;
        int32_t nPerimeter;
        bool bFallsBack;
    };
    const SCase cases[] = {
        {"fighters threatened ahead", 1, CBattalion::PERIMETER_FRONT, true},
        {"fighters threatened on the left", 1, CBattalion::PERIMETER_LEFT, true},
        {"fighters threatened far ahead", 1, CBattalion::PERIMETER_FAR_FRONT, false},
    };
    for (const SCase& c : cases)
    {
        SEngagement fight(3, c.nType);
        fight.side.division.m_nOrderType = ORDER_DEFEND;
        fight.pBattalion->m_StandingOrder.m_nType = BATT_DIVISION_DEFEND;
        fight.pBattalion->m_StandingOrder.m_ptTarget = CPoint2i(5000, 5000);
        fight.ListHostiles(c.nPerimeter, 1, 2);
        const CPoint2i from = fight.pBattalion->GetPosition();
        fight.pBattalion->m_aPerimeters[CBattalion::PERIMETER_REAR][1] =
            CRect2i(from.x - 100, from.y + 400, from.x + 100, from.y + 600);
        MATH_SeedRandomStream(0, 5);
        fight.pBattalion->CheckSituation();
        // The fall-back is a regroup: held for 100 steps, then back to the standing order.
        EXPECT_EQ(fight.pBattalion->m_bHolding, c.bFallsBack) << c.szName;
        EXPECT_EQ(fight.pBattalion->m_nHoldCounter, c.bFallsBack ? 100 : 0) << c.szName;
        EXPECT_EQ(fight.pBattalion->m_bResumeStandingOrder, c.bFallsBack) << c.szName;
    }
}
