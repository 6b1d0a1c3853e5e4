// Two battles of the data tree on two threads at once: each must fight as it does alone. Their
// start-ups overlap (the paths of maps, unit types, formations and replays are built and resolved
// by both threads at the same time) and their steps interleave.
#include "RealBattle.h"
#include "datatree/SharedTreeTest.h"

#include <gtest/gtest.h>

#include <barrier>
#include <cstdint>
#include <thread>

namespace
{
constexpr int32_t STEPS = 200;

struct SThreadBattle
{
    SBattleSetupChoice choice;
    DWORD dwSeed = 0;
};

struct SThreadOutcome
{
    bool bStarted = false;
    int32_t nSteps = 0;
    uint64_t nHash = 0;

    bool operator==(const SThreadOutcome&) const = default;
};

// The battle fought on a thread of its own (a fresh thread starts from the same running values
// every time). With a meeting point, the thread meets the other one before its start-up and after
// every pass, and leaves the meetings when it is done, so that the other never waits for it.
SThreadOutcome FightOnThread(const SThreadBattle& setup, std::barrier<>* pMeet)
{
    const auto meet = [pMeet]
    {
        if (pMeet)
            pMeet->arrive_and_wait();
    };
    SThreadOutcome outcome;
    CRealBattle battle;
    CBattleInfo info;
    battle.GetFixture().Make(setup.choice, info);
    meet();
    outcome.bStarted = battle.Start(info, setup.dwSeed);
    if (outcome.bStarted)
    {
        outcome.nSteps = battle
                             .Fight(STEPS,
                                    [&](CBattle&)
                                    {
                                        meet();
                                        return true;
                                    })
                             .nSteps;
        outcome.nHash = battle.GetBattle().Hash();
    }
    if (pMeet)
        pMeet->arrive_and_drop();
    return outcome;
}

SThreadOutcome FightAlone(const SThreadBattle& setup)
{
    SThreadOutcome outcome;
    std::thread alone([&] { outcome = FightOnThread(setup, nullptr); });
    alone.join();
    return outcome;
}

class BattleThreadsTest : public CSharedTreeTest
{
};
} // namespace

TEST_F(BattleThreadsTest, TwoBattlesOnTwoThreadsFightAsEachFightsAlone)
{
    // Two maps, two sizes and two seeds, so that a path or a value taken from the other battle shows.
    SThreadBattle first;
    first.choice.nDivisions = 4;
    first.dwSeed = 7;
    SThreadBattle second;
    second.choice.szMap = "bttl_data_TerrainData_Cirn_F4";
    second.choice.nMapSize = 96 * 64;
    second.choice.nDivisions = 6;
    second.dwSeed = 31;

    const SThreadOutcome firstAlone = FightAlone(first);
    const SThreadOutcome secondAlone = FightAlone(second);
    ASSERT_TRUE(firstAlone.bStarted);
    ASSERT_TRUE(secondAlone.bStarted);
    ASSERT_EQ(firstAlone.nSteps, STEPS) << "the pass barrier needs both battles to last";
    ASSERT_EQ(secondAlone.nSteps, STEPS);
    ASSERT_NE(firstAlone.nHash, secondAlone.nHash);

    // Both start-ups begin at once, and every pass of one battle falls between two of the other's.
    std::barrier<> meet(2);
    SThreadOutcome firstBeside, secondBeside;
    std::thread a([&] { firstBeside = FightOnThread(first, &meet); });
    std::thread b([&] { secondBeside = FightOnThread(second, &meet); });
    a.join();
    b.join();
    EXPECT_EQ(firstBeside, firstAlone);
    EXPECT_EQ(secondBeside, secondAlone);
}
