// Headless fights of units without divisions: two soldiers to the death, an archer who backs off
// from a soldier and shoots, and two lines of 200 that fight to the end, the same seed giving the
// same state after every step.
#include "units/Unit.h"

#include "UnitBattleHarness.h"
#include "units/UnitActionCodes.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t KIND_FOOT = 4;
constexpr int32_t KIND_ARCHER = 6;
constexpr int32_t ACTION_RUN = 4;
const COrientation FACING_SOUTH(360, 180);
const COrientation FACING_NORTH(360, 0);

// Two lines of the count per side, 20 abreast, 10 apart, the lines 120 apart across the middle.
void DeployLines(CUnitBattleHarness& battle, int32_t nPerSide)
{
    const CPoint2i centre(1000, 1000);
    for (int32_t nSide = 0; nSide < 2; ++nSide)
        for (int32_t i = 0; i < nPerSide; ++i)
        {
            const int32_t nRank = i / 20;
            const int32_t nFile = i % 20;
            const int32_t y = nSide == 0 ? centre.y - 60 - 12 * nRank : centre.y + 60 + 12 * nRank;
            battle.AddUnit(nSide, 1 + i % 19, KIND_FOOT, CPoint2i(centre.x - 120 + 12 * nFile, y),
                           nSide == 0 ? FACING_SOUTH : FACING_NORTH);
        }
    battle.Ready();
    for (CUnit* pUnit : battle.GetUnits())
        battle.SendToAttack(pUnit, CPoint2i(pUnit->GetPosition().x, 2 * centre.y - pUnit->GetPosition().y));
}

// Runs until a side has nobody left fighting or the step limit; the per-step hashes.
std::vector<uint64_t> RunToTheEnd(CUnitBattleHarness& battle, int32_t nMaxSteps)
{
    std::vector<uint64_t> hashes;
    for (int32_t n = 0; n < nMaxSteps && battle.CountFighting(0) > 0 && battle.CountFighting(1) > 0; ++n)
    {
        battle.Step();
        hashes.push_back(battle.Hash());
    }
    return hashes;
}
} // namespace

TEST(UnitDuel, TwoSoldiersFightUntilOneDies)
{
    CUnitBattleHarness battle(1234);
    CUnit* pA = battle.AddUnit(0, 1, KIND_FOOT, CPoint2i(1000, 960), FACING_SOUTH);
    CUnit* pB = battle.AddUnit(1, 2, KIND_FOOT, CPoint2i(1000, 1040), FACING_NORTH);
    battle.Ready();
    battle.SendToAttack(pA, pB->GetPosition());
    battle.SendToAttack(pB, pA->GetPosition());
    int32_t nSteps = 0;
    bool bStruck = false;
    while (nSteps < 6000 && pA->GetHealth() > 0 && pB->GetHealth() > 0)
    {
        battle.Step();
        ++nSteps;
        bStruck = bStruck || pA->GetHealth() < pA->GetMaxHealth() || pB->GetHealth() < pB->GetMaxHealth();
    }
    EXPECT_TRUE(bStruck);
    // Exactly one of them falls; the other still stands.
    EXPECT_NE(pA->GetHealth() > 0, pB->GetHealth() > 0)
        << "after " << nSteps << " steps: " << pA->GetHealth() << " and " << pB->GetHealth();
    // The fallen one's death runs to its end: it leaves the living.
    for (int32_t n = 0; n < 400; ++n)
        battle.Step();
    CUnit* pFallen = pA->GetHealth() > 0 ? pB : pA;
    EXPECT_FALSE(pFallen->IsAlive());
}

TEST(UnitDuel, AnArcherShootsAtASoldierComingForHim)
{
    CUnitBattleHarness battle(99);
    CUnit* pArcher = battle.AddUnit(0, 1, KIND_ARCHER, CPoint2i(1000, 900), FACING_SOUTH);
    CUnit* pSoldier = battle.AddUnit(1, 2, KIND_FOOT, CPoint2i(1000, 1060), FACING_NORTH);
    pSoldier->m_nMaxHealth = 3000;
    pSoldier->m_nHealth = 3000;
    battle.Ready();
    battle.SendToAttack(pSoldier, pArcher->GetPosition());
    bool bShot = false;
    for (int32_t n = 0; n < 200 && pSoldier->GetHealth() > 0; ++n)
    {
        battle.Step();
        bShot = bShot || pArcher->GetActionType() == ACTION_SHOOT;
    }
    EXPECT_TRUE(bShot);
    EXPECT_LT(pSoldier->GetHealth(), 3000);
    EXPECT_EQ(pArcher->GetHealth(), pArcher->GetMaxHealth());
}

// The soldier starts within the archer's reach; the archer runs from him (33.6 away) and shoots
// once he has room. The soldier's first blow sends the archer backing away to his own spot, which
// is also his goal: arriving there he must hold again, or he never gets to run and shoot.
TEST(UnitDuel, AnArcherBacksOffFromASoldierAndShoots)
{
    CUnitBattleHarness battle(99);
    CUnit* pArcher = battle.AddUnit(0, 1, KIND_ARCHER, CPoint2i(1000, 900), FACING_SOUTH);
    CUnit* pSoldier = battle.AddUnit(1, 2, KIND_FOOT, CPoint2i(1000, 930), FACING_NORTH);
    pArcher->m_nMaxHealth = 3000;
    pArcher->m_nHealth = 3000;
    pSoldier->m_nMaxHealth = 3000;
    pSoldier->m_nHealth = 3000;
    battle.Ready();
    battle.SendToAttack(pSoldier, pArcher->GetPosition());
    bool bBackedOff = false;
    bool bShot = false;
    int32_t nFarthest = 0;
    for (int32_t n = 0; n < 3000 && pArcher->GetHealth() > 0 && pSoldier->GetHealth() > 0; ++n)
    {
        battle.Step();
        bBackedOff = bBackedOff || pArcher->GetActionType() == ACTION_RUN;
        bShot = bShot || pArcher->GetActionType() == ACTION_SHOOT;
        nFarthest = std::max(nFarthest, 900 - pArcher->GetPosition().y);
    }
    EXPECT_TRUE(bBackedOff);
    EXPECT_TRUE(bShot);
    // Backing off moves him away from the soldier, who comes from the south.
    EXPECT_GT(nFarthest, 20);
}

TEST(UnitDuel, TwoHundredAgainstTwoHundredFightToTheEndTheSameWayTwice)
{
    std::vector<uint64_t> first;
    int32_t anLeft[2] = {0, 0};
    {
        CUnitBattleHarness battle(20240);
        DeployLines(battle, 200);
        first = RunToTheEnd(battle, 12000);
        anLeft[0] = battle.CountFighting(0);
        anLeft[1] = battle.CountFighting(1);
    }
    // The end: one side has nobody left fighting.
    EXPECT_TRUE(anLeft[0] == 0 || anLeft[1] == 0)
        << anLeft[0] << " against " << anLeft[1] << " after " << first.size() << " steps";
    std::vector<uint64_t> second;
    {
        CUnitBattleHarness battle(20240);
        DeployLines(battle, 200);
        second = RunToTheEnd(battle, 12000);
    }
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "step " << i;
}

TEST(UnitDuel, AnotherSeedGivesAnotherBattle)
{
    std::vector<uint64_t> aHashes[2];
    const DWORD aSeeds[2] = {5, 6};
    for (int32_t n = 0; n < 2; ++n)
    {
        CUnitBattleHarness battle(aSeeds[n]);
        DeployLines(battle, 40);
        aHashes[n] = RunToTheEnd(battle, 300);
    }
    EXPECT_NE(aHashes[0], aHashes[1]);
}
