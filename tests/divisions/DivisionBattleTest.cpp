// Two divisions of computer battalions in a headless battle on an open field: they close, fight
// until one of them breaks, and the same seed gives the same battle step by step.
#include "DivisionBattle.h"

#include "foundation/MathHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr uint32_t DIVISION_BATTLE_SEED = 20261214;
constexpr int32_t MAX_STEPS = 12000;

struct SOutcome
{
    std::vector<uint64_t> hashes;
    int32_t nBrokenArmy = -1;
    int32_t nSteps = 0;
};

SOutcome Fight(uint32_t nSeed, int32_t nMaxSteps)
{
    CDivisionBattle battle(nSeed);
    battle.OrderAttacks();
    SOutcome outcome;
    for (; outcome.nSteps < nMaxSteps && outcome.nBrokenArmy < 0; ++outcome.nSteps)
    {
        battle.Step();
        outcome.hashes.push_back(battle.Hash());
        outcome.nBrokenArmy = battle.GetBrokenArmy();
    }
    return outcome;
}
} // namespace

TEST(DivisionBattleTest, TwoDivisionsCloseAndFightUntilOneBreaks)
{
    CDivisionBattle battle(DIVISION_BATTLE_SEED);
    ASSERT_GE(battle.GetDivision(0).m_nBattalionCount, 2);
    ASSERT_GE(battle.GetDivision(1).m_nBattalionCount, 2);
    battle.OrderAttacks();
    // The attack reached the battalions.
    for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
    {
        EXPECT_EQ(battle.GetDivision(nArmy).m_Order.m_nType, ORDER_ATTACK);
        for (CBattalion* pBattalion : battle.GetDivision(nArmy).m_BattList)
            EXPECT_NE(pBattalion->m_Action.GetType(), ORDER_UNSET);
    }
    int32_t nSteps = 0;
    bool bMet = false;
    while (nSteps < MAX_STEPS && battle.GetBrokenArmy() < 0)
    {
        battle.Step();
        ++nSteps;
        bMet = bMet || MATH_IsWithinDistance(battle.GetDivision(0).m_Position, battle.GetDivision(1).m_Position, 400);
    }
    ASSERT_GE(battle.GetBrokenArmy(), 0) << "nobody broke in " << nSteps << " steps";
    const CDivision& broken = battle.GetDivision(battle.GetBrokenArmy());
    const CDivision& standing = battle.GetDivision(1 - battle.GetBrokenArmy());
    // They met: the divisions stood together in the middle of the field before one of them broke
    // (shooters that answer their attackers can draw the fight out until both sides pull apart).
    EXPECT_TRUE(bMet);
    EXPECT_EQ(broken.m_Order.m_nType, ORDER_RETREAT);
    EXPECT_EQ(standing.m_Order.m_nType, ORDER_ATTACK);
}

// The battalions' enemy share marks their units close to enemies once the divisions meet, and the
// units take the enemy on: blood is shed before a division breaks.
TEST(DivisionBattleTest, UnitsComeToBlowsBeforeADivisionBreaks)
{
    CDivisionBattle battle(DIVISION_BATTLE_SEED);
    battle.OrderAttacks();
    bool bStruck = false;
    for (int32_t nSteps = 0; nSteps < MAX_STEPS && battle.GetBrokenArmy() < 0 && !bStruck; ++nSteps)
    {
        battle.Step();
        for (const CUnit* pUnit : battle.GetUnits())
            bStruck = bStruck || pUnit->m_nHealth < pUnit->GetMaxHealth();
    }
    EXPECT_TRUE(bStruck);
}

TEST(DivisionBattleTest, SameSeedSameHashesEveryStep)
{
    const SOutcome first = Fight(DIVISION_BATTLE_SEED, MAX_STEPS);
    const SOutcome second = Fight(DIVISION_BATTLE_SEED, MAX_STEPS);
    ASSERT_EQ(first.hashes.size(), second.hashes.size());
    for (size_t i = 0; i < first.hashes.size(); ++i)
        ASSERT_EQ(first.hashes[i], second.hashes[i]) << "step " << i;
    EXPECT_EQ(first.nBrokenArmy, second.nBrokenArmy);
    // Another seed gives another battle.
    const SOutcome other = Fight(DIVISION_BATTLE_SEED + 1, static_cast<int32_t>(first.hashes.size()));
    EXPECT_NE(other.hashes, first.hashes);
}
