// Battalions in a headless battle on a flat field: a march to a point in legs with one report on
// arrival, a reaction whose hold runs out and gives way to the standing order, two battalions
// that meet and fight until one breaks, and the same seed giving the same battle step by step.
#include "BattalionBattle.h"

#include "foundation/MathHelpers.h"

#include <gtest/gtest.h>

namespace
{
// 4000 world units each way.
constexpr int32_t FIELD_CELLS = 4000 / FIELD_CELL;
constexpr uint32_t BATTALION_BATTLE_SEED = 20261214;

bool AllUnitsWithin(const CBattalion& battalion, const CPoint2i& point, int32_t nRadius)
{
    for (const CUnit* pUnit : battalion.m_Units)
        if (!MATH_IsWithinDistance(pUnit->GetPosition(), point, nRadius))
            return false;
    return true;
}

// Steps the battle until the test holds or the steps run out; true when it held.
template <typename Test> bool StepUntil(CBattalionBattle& battle, int32_t nMaxSteps, Test test)
{
    for (int32_t i = 0; i < nMaxSteps; ++i)
    {
        if (test())
            return true;
        battle.Step();
    }
    return test();
}

// Two battalions of ten foot soldiers ordered against each other.
void SetUpMeeting(CBattalionBattle& battle, CBattalion** ppNorth, CBattalion** ppSouth)
{
    CBattalion& north = battle.AddBattalion(0, 0, 10, CPoint2i(2000, 1500), COrientation(16, 8));
    CBattalion& south = battle.AddBattalion(1, 0, 10, CPoint2i(2000, 2300), COrientation(16, 0));
    battle.Deploy();
    battle.Order(north, BATT_ATTACK, CPoint2i(2000, 2300), COrientation(16, 8));
    battle.Order(south, BATT_ATTACK, CPoint2i(2000, 1500), COrientation(16, 0));
    *ppNorth = &north;
    *ppSouth = &south;
}

// Out of the battle, running, or half its units lost (fled or fallen).
bool IsBroken(const CBattalion& battalion)
{
    return battalion.m_bEliminated || !battalion.m_bIsStillInTheBattlefield || battalion.m_bUnitsRunning ||
           2 * battalion.m_nUnitCount <= battalion.m_nInitialUnitCount;
}
} // namespace

TEST(BattalionBattleTest, ABattalionMarchesToAPointInLegsPlacesItsUnitsAndReportsOnce)
{
    CBattalionBattle battle(FIELD_CELLS, BATTALION_BATTLE_SEED);
    CBattalion& battalion = battle.AddBattalion(0, 0, 8, CPoint2i(1000, 1000), COrientation(16, 0));
    battle.Deploy();
    const CPoint2i target(1000, 1700);
    battle.Order(battalion, BATT_MOVE, target, COrientation(16, 8));
    // The order is planned into legs at once; the battalion's action is the first of them.
    EXPECT_TRUE(battalion.m_PendingOrders.IsEmpty());
    EXPECT_EQ(battalion.m_Action.GetType(), BATT_MOVE);
    int32_t nLegsStarted = 0;
    CPoint2i lastLeg = battalion.m_Action.m_ptTarget;
    const bool bArrived = StepUntil(battle, 4000,
                                    [&]
                                    {
                                        if (battalion.m_Action.m_ptTarget != lastLeg)
                                            ++nLegsStarted;
                                        lastLeg = battalion.m_Action.m_ptTarget;
                                        return battle.GetDivision(0).m_nReports > 0;
                                    });
    ASSERT_TRUE(bArrived);
    EXPECT_TRUE(battalion.m_RouteLegs.IsEmpty());
    EXPECT_TRUE(battalion.m_bArrived);
    EXPECT_TRUE(battalion.m_bArrivalReported);
    // Out of legs, the battalion took the stance of its move order where the last leg ended.
    EXPECT_EQ(battalion.m_Action.GetType(), BATT_DEFEND);
    EXPECT_LE(nLegsStarted, 1);
    EXPECT_TRUE(AllUnitsWithin(battalion, target, 200));
    for (int32_t i = 0; i < 400; ++i)
        battle.Step();
    EXPECT_EQ(battle.GetDivision(0).m_nReports, 1);
    EXPECT_TRUE(AllUnitsWithin(battalion, target, 200));
}

TEST(BattalionBattleTest, AReactionHoldRunsOutAndTheStandingOrderResumes)
{
    CBattalionBattle battle(FIELD_CELLS, BATTALION_BATTLE_SEED);
    CBattalion& battalion = battle.AddBattalion(0, 0, 8, CPoint2i(1000, 1000), COrientation(16, 0));
    battle.Deploy();
    const CPoint2i home(1000, 1500);
    battle.Order(battalion, BATT_MOVE, home, COrientation(16, 8));
    ASSERT_TRUE(StepUntil(battle, 3000, [&] { return battle.GetDivision(0).m_nReports > 0; }));
    const int32_t nStandingType = battalion.m_StandingOrder.m_nType;

    ASSERT_TRUE(battalion.RegroupAtPoint(CPoint2i(1300, 1500)));
    EXPECT_TRUE(battalion.m_bHolding);
    EXPECT_EQ(battalion.m_Action.GetType(), BATT_REGROUP);
    ASSERT_TRUE(StepUntil(battle, 3000, [&] { return !battalion.m_bHolding; }));
    EXPECT_EQ(battalion.m_nHoldCounter, 0);
    EXPECT_FALSE(battalion.m_bResumeStandingOrder);
    EXPECT_EQ(battalion.m_StandingOrder.m_nType, nStandingType);
    // Back on the standing order: the battalion returns home and reports again.
    EXPECT_EQ(battalion.m_Action.m_ptTarget, home);
    ASSERT_TRUE(StepUntil(battle, 3000, [&] { return battle.GetDivision(0).m_nReports > 1; }));
    EXPECT_TRUE(MATH_IsWithinDistance(battalion.m_ptPosition, home, 150));
    EXPECT_EQ(battalion.m_Action.GetType(), BATT_DEFEND);
}

TEST(BattalionBattleTest, TwoBattalionsOrderedAgainstEachOtherEngageAndOneBreaks)
{
    CBattalionBattle battle(FIELD_CELLS, BATTALION_BATTLE_SEED);
    CBattalion* pNorth = nullptr;
    CBattalion* pSouth = nullptr;
    SetUpMeeting(battle, &pNorth, &pSouth);
    bool bEngaged = false;
    const bool bBroken =
        StepUntil(battle, 12000,
                  [&]
                  {
                      bEngaged = bEngaged || pNorth->IsThreatenedOnOwnGround() || pSouth->IsThreatenedOnOwnGround();
                      return IsBroken(*pNorth) || IsBroken(*pSouth);
                  });
    EXPECT_TRUE(bEngaged);
    ASSERT_TRUE(bBroken);
    EXPECT_NE(IsBroken(*pNorth), IsBroken(*pSouth)) << "one side breaks first";
    EXPECT_LT(pNorth->m_nUnitCount + pSouth->m_nUnitCount, 20) << "the fight cost units";
}

TEST(BattalionBattleTest, TheSameSeedGivesTheSameBattleStepByStep)
{
    auto run = [](uint32_t nSeed)
    {
        CBattalionBattle battle(FIELD_CELLS, nSeed);
        CBattalion* pNorth = nullptr;
        CBattalion* pSouth = nullptr;
        SetUpMeeting(battle, &pNorth, &pSouth);
        std::vector<uint64_t> hashes;
        for (int32_t i = 0; i < 1500; ++i)
        {
            battle.Step();
            hashes.push_back(battle.Hash());
        }
        return hashes;
    };
    const std::vector<uint64_t> first = run(BATTALION_BATTLE_SEED);
    const std::vector<uint64_t> second = run(BATTALION_BATTLE_SEED);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "step " << i;
    EXPECT_NE(first.front(), first.back()) << "the battle moves";
}
