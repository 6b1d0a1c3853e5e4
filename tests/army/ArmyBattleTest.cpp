// Whole battles of computer armies on a field map of the data tree: twelve divisions a side fight
// until one side is out of the battle; the same seed fights the same battle (the same orders at
// the same steps, the same state after every step, the same winner) and another seed another one;
// four armies, two allied on each side, fight to a winner too.
#include "army/ArmyBattle.h"
#include "army/ArmyBattleRuns.h"
#include "datatree/SharedTreeTest.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Steps a battle may take before the test gives up on a winner; the battles of these set-ups end
// within a few thousand.
constexpr int32_t STEP_CAP = 30000;
constexpr DWORD OTHER_SEED = 77;

class ArmyBattleTest : public CSharedTreeTest
{
};

struct SBattleRun
{
    bool bReady = false;
    int32_t nWinner = CArmyBattle::NO_WINNER;
    int32_t nSteps = 0;
    int32_t anStartUnits[2] = {};
    int32_t anFighting[2] = {};
    std::vector<uint64_t> hashes;
    std::vector<SArmyOrderRecord> trace;
};

SBattleRun Fight(const SArmyBattleSetup& setup, int32_t nMaxSteps)
{
    SBattleRun run;
    CArmyBattle battle(setup);
    run.bReady = battle.IsReady();
    if (!run.bReady)
        return run;
    run.anStartUnits[0] = battle.CountFighting(0);
    run.anStartUnits[1] = battle.CountFighting(1);
    run.nWinner = battle.Run(nMaxSteps, &run.hashes);
    run.nSteps = battle.GetSteps();
    run.anFighting[0] = battle.CountFighting(0);
    run.anFighting[1] = battle.CountFighting(1);
    run.trace = battle.GetOrderTrace();
    return run;
}

std::string Describe(const SBattleRun& run)
{
    std::ostringstream text;
    text << run.anStartUnits[0] << " against " << run.anStartUnits[1] << " units, after " << run.nSteps
         << " steps: winner " << run.nWinner << ", units still fighting " << run.anFighting[0] << " against "
         << run.anFighting[1] << ", " << run.trace.size() << " orders handed to divisions";
    return text.str();
}

SArmyBattleSetup SeededSetup(DWORD dwSeed)
{
    SArmyBattleSetup setup;
    setup.dwSeed = dwSeed;
    return setup;
}
} // namespace

TEST_F(ArmyBattleTest, TwelveDivisionsASideFightToAWinnerAndTheSameSeedFightsTheSameBattle)
{
    const SBattleRun first = Fight(SeededSetup(SEED), STEP_CAP);
    ASSERT_TRUE(first.bReady) << "the map, the formation set or an army could not be built";
    ASSERT_GT(first.anStartUnits[0], 0);
    ASSERT_GT(first.anStartUnits[1], 0);
    ASSERT_NE(first.nWinner, CArmyBattle::NO_WINNER) << "no side won " << Describe(first);
    EXPECT_FALSE(first.trace.empty()) << Describe(first);
    EXPECT_GT(first.anFighting[first.nWinner], 0) << Describe(first);

    const SBattleRun second = Fight(SeededSetup(SEED), STEP_CAP);
    EXPECT_EQ(second.nWinner, first.nWinner) << Describe(second);
    EXPECT_EQ(second.nSteps, first.nSteps);
    EXPECT_EQ(FirstDifference(second.hashes, first.hashes), -1) << "the first step whose state differs";
    EXPECT_TRUE(second.trace == first.trace) << second.trace.size() << " orders against " << first.trace.size();
}

TEST_F(ArmyBattleTest, AnotherSeedFightsAnotherBattle)
{
    // Long enough for the armies to move and meet.
    constexpr int32_t STEPS = 1500;
    const SBattleRun one = Fight(SeededSetup(SEED), STEPS);
    const SBattleRun other = Fight(SeededSetup(OTHER_SEED), STEPS);
    ASSERT_TRUE(one.bReady && other.bReady);
    EXPECT_NE(FirstDifference(one.hashes, other.hashes), -1);
    EXPECT_FALSE(one.trace == other.trace) << Describe(one) << "; " << Describe(other);
}

TEST_F(ArmyBattleTest, FourArmiesTwoAlliedASideFightToAWinner)
{
    SArmyBattleSetup setup = SeededSetup(SEED);
    setup.nArmies = 4;
    setup.nDivisions = 6;
    const SBattleRun run = Fight(setup, STEP_CAP);
    ASSERT_TRUE(run.bReady);
    ASSERT_NE(run.nWinner, CArmyBattle::NO_WINNER) << "no side won " << Describe(run);
    EXPECT_GT(run.anFighting[run.nWinner], 0) << Describe(run);
    // Every army commanded its own divisions.
    bool abOrdered[CArmy::MAX_ARMIES] = {};
    for (const SArmyOrderRecord& order : run.trace)
        if (order.nArmy >= 0 && order.nArmy < CArmy::MAX_ARMIES)
            abOrdered[order.nArmy] = true;
    for (int32_t nArmy = 0; nArmy < CArmy::MAX_ARMIES; ++nArmy)
        EXPECT_TRUE(abOrdered[nArmy]) << "army " << nArmy << " gave no order";
}

// The battlefield's copy of every unit's occupied rectangle, which the armies' walks of the field
// read, stays the unit's own through a battle: units march, fight, fall and leave the grid.
TEST_F(ArmyBattleTest, TheFieldsCopyOfEachUnitsRectangleIsTheUnitsOwn)
{
    SArmyBattleSetup setup = SeededSetup(SEED);
    setup.nArmies = 4;
    setup.nDivisions = 6;
    CArmyBattle battle(setup);
    ASSERT_TRUE(battle.IsReady());
    const CBattlefield& field = battle.GetField();
    for (int32_t nCheck = 0; nCheck < 4; ++nCheck)
    {
        battle.Run(150 * (nCheck + 1));
        const CBattlefieldUnitList& units = field.GetUnitList();
        ASSERT_EQ(field.GetUnitRects().size(), static_cast<size_t>(units.GetCount()));
        for (int32_t i = 0; i < units.GetCount(); ++i)
            ASSERT_TRUE(field.GetUnitRects()[static_cast<size_t>(i)] == units.GetAt(i)->GetOccupiedRect())
                << "unit " << i << " after " << battle.GetSteps() << " steps";
    }
}

namespace
{
// The benchmark's big battles: reserve divisions beyond an army's twelve are built with their
// units on the field's lists and arrive within their first thinking period.
TEST_F(ArmyBattleTest, ReserveDivisionsBeyondTheTwelveAreBuiltAndArriveAtOnce)
{
    SArmyBattleSetup setup = SeededSetup(SEED);
    setup.nReserveDivisions = CArmy::LAST_EXTRA_DIVISION - CArmy::FIRST_EXTRA_DIVISION + 1;
    setup.nTroops = 8;
    CArmyBattle battle(setup);
    ASSERT_TRUE(battle.IsReady());
    for (int32_t nArmy = 0; nArmy < setup.nArmies; ++nArmy)
    {
        const CArmy* pArmy = battle.GetArmy(nArmy);
        ASSERT_NE(pArmy, nullptr);
        EXPECT_EQ(pArmy->m_DivList.GetCount(), CArmy::LAST_EXTRA_DIVISION + 1) << "army " << nArmy;
        EXPECT_EQ(pArmy->m_nDivisionCount, CArmy::LAST_EXTRA_DIVISION + 1) << "army " << nArmy;
    }
    EXPECT_EQ(battle.GetUnits().GetCount(), setup.nArmies * (CArmy::LAST_EXTRA_DIVISION + 1) * setup.nTroops);
    battle.Run(CDivision::THINK_PERIOD);
    for (const CDivision* pDivision : battle.GetField().GetDivList())
        EXPECT_EQ(pDivision->m_nArrivalFrame, CDivision::ARRIVAL_PRESENT)
            << "army " << pDivision->m_nArmyIndex << " division " << pDivision->m_nDivNo;
}
} // namespace
