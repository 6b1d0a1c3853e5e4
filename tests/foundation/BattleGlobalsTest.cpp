#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <barrier>
#include <functional>
#include <thread>
#include <vector>

namespace
{
constexpr int STEPS = 200;

// What one battle step leaves behind: the draws of the three streams, the counter, the wind and
// the flag words.
struct SStepTrace
{
    int32_t nDefault, nEffect, nCampaign;
    double dGaussian;
    int32_t nCallCount, nFrame, nWindX, nWindY;
    DWORD dwEditionFlags, dwFeatureFlags;

    bool operator==(const SStepTrace&) const = default;
};

// A battle-like run: seeds the streams, starts a battle and steps it, each step drawing from every
// stream, moving the counter and the wind and flipping flag bits by what it drew. afterStep runs
// after each step (the two threads wait there for each other, so that their steps interleave).
std::vector<SStepTrace> RunBattle(DWORD dwSeed, const std::function<void()>& afterStep = {})
{
    g_dwEditionFlags = GAME_EDITION_FLAGS;
    g_dwFeatureFlags = GAME_FEATURE_FLAGS;
    MATH_SeedRandomStream(0, dwSeed);
    MATH_SeedRandomStream(1, dwSeed + 1);
    MATH_SeedRandomStream(2, dwSeed + 2);
    BATTLE_ResetGlobals();
    std::vector<SStepTrace> trace;
    for (int i = 0; i < STEPS; ++i)
    {
        ++g_nFrame;
        SStepTrace step = {};
        step.nDefault = MATH_RandomInRange(0, 1000, 0, __FILE__, __LINE__);
        step.nEffect = MATH_RandomInRange(-7, 7, 1, __FILE__, __LINE__);
        step.nCampaign = MATH_RandomInRange(1, 6, 2, __FILE__, __LINE__);
        step.dGaussian = MATH_RandomGaussian(10.0, 3.0, 0, __FILE__, __LINE__);
        g_nWindX += step.nEffect;
        g_nWindY -= step.nCampaign;
        g_dwFeatureFlags ^= 1u << (step.nDefault % 32);
        g_dwEditionFlags ^= 1u << (step.nCampaign % 4);
        step.nCallCount = MATH_GetRandomCallCount();
        step.nFrame = g_nFrame;
        step.nWindX = g_nWindX;
        step.nWindY = g_nWindY;
        step.dwEditionFlags = g_dwEditionFlags;
        step.dwFeatureFlags = g_dwFeatureFlags;
        trace.push_back(step);
        if (afterStep)
            afterStep();
    }
    return trace;
}
} // namespace

TEST(BattleGlobals, TwoBattlesOnTwoThreadsDrawWhatEachDrawsAlone)
{
    CEditionScope keepEditionFlags(g_dwEditionFlags); // the runs on this thread change it
    DWORD dwSavedFeatures = g_dwFeatureFlags;
    const std::vector<SStepTrace> first = RunBattle(12345);
    const std::vector<SStepTrace> second = RunBattle(777);
    g_dwFeatureFlags = dwSavedFeatures;
    ASSERT_NE(first, second) << "two seeds that tell the battles apart";

    // Both battles step in lock step: each step of one thread falls between two of the other's.
    std::barrier lockStep(2);
    std::vector<SStepTrace> firstBeside, secondBeside;
    std::thread a([&] { firstBeside = RunBattle(12345, [&] { lockStep.arrive_and_wait(); }); });
    std::thread b([&] { secondBeside = RunBattle(777, [&] { lockStep.arrive_and_wait(); }); });
    a.join();
    b.join();
    EXPECT_TRUE(firstBeside == first);
    EXPECT_TRUE(secondBeside == second);
}

TEST(BattleGlobals, ANewThreadStartsFromTheRunningValues)
{
    CEditionScope otherEdition(EDITION_FLAG_YARV);
    MATH_SeedRandomStream(0, 99);
    MATH_RandomInRange(1, 6, 0, __FILE__, __LINE__);
    MATH_SeedRandomStream(1, 98);
    g_nFrame = 41;
    g_nWindX = 3;

    DWORD dwEdition = 0, dwFeature = 0, anStates[3] = {};
    int32_t nFrame = -1, nWindX = -1, nWindY = -1, nCalls = -1;
    std::thread fresh(
        [&]
        {
            dwEdition = g_dwEditionFlags;
            dwFeature = g_dwFeatureFlags;
            for (int32_t n = 0; n < 3; ++n)
                anStates[n] = MATH_GetRandomStream(n).GetState();
            nCalls = MATH_GetRandomCallCount();
            nFrame = g_nFrame;
            nWindX = g_nWindX;
            nWindY = g_nWindY;
        });
    fresh.join();
    EXPECT_EQ(dwEdition, GAME_EDITION_FLAGS) << "the edition the program runs";
    EXPECT_EQ(dwFeature, GAME_FEATURE_FLAGS);
    for (DWORD nState : anStates)
        EXPECT_EQ(nState, 1u) << "every stream as seed 1 leaves it";
    EXPECT_EQ(nCalls, 0);
    EXPECT_EQ(nFrame, 0);
    EXPECT_EQ(nWindX, 0);
    EXPECT_EQ(nWindY, 0);

    EXPECT_EQ(g_nFrame, 41) << "this thread's battle is untouched";
    EXPECT_EQ(MATH_GetRandomCallCount(), 1);
    // A field that a finished battle left current is no longer the current one.
    int32_t nField = 0;
    g_pBattlefield = reinterpret_cast<CBattlefield*>(&nField);
    BATTLE_ResetGlobals();
    EXPECT_EQ(g_nFrame, 0);
    EXPECT_EQ(g_nWindX, 0);
    EXPECT_EQ(g_pBattlefield, nullptr);
    EXPECT_EQ(MATH_GetRandomStream(1).GetState(), 98u) << "a new battle seeds its streams itself";
}
