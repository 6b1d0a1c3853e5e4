// Battle steps of two computer armies of twelve divisions each (about 1440 units) on a field map of
// the data tree, with the army tests' harness: every step is the battle's own (CBattle::ProcessFrame),
// the weather, the orders, the projectiles and the edition's duties with the armies and their battle
// AI, the divisions, the battalions and the units, then the units' heights and emotions. The first case times the
// opening (deployment and the advance toward the enemy), the second the steps once the armies have fought for a while.
// The data tree is the one the build makes for the headless programs. Counter: steps per second.
#include "army/ArmyBattle.h"

#include "support/BuiltTree.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace
{
constexpr DWORD SEED = 2024;
// The opening is timed over this many steps of a fresh battle at a time.
constexpr int32_t OPENING_STEPS = 600;
// Steps fought before the second case starts timing.
constexpr int32_t STEPS_BEFORE_FIGHTING = 2500;

bool EnterDataTree()
{
    static const bool bEntered = TEST_EnterBuiltTree();
    return bEntered;
}

std::unique_ptr<CArmyBattle> MakeBattle(benchmark::State& state)
{
    if (!EnterDataTree())
    {
        state.SkipWithError("no data tree");
        return nullptr;
    }
    SArmyBattleSetup setup;
    setup.dwSeed = SEED;
    auto pBattle = std::make_unique<CArmyBattle>(setup);
    if (!pBattle->IsReady())
    {
        state.SkipWithError("the battle could not be set up");
        return nullptr;
    }
    return pBattle;
}

void Count(benchmark::State& state)
{
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ArmiesOpening(benchmark::State& state)
{
    auto pBattle = MakeBattle(state);
    if (!pBattle)
        return;
    int32_t nSteps = 0;
    for (auto _ : state)
    {
        // A fresh battle at the end of the opening, built outside the timing.
        if (++nSteps == OPENING_STEPS)
        {
            state.PauseTiming();
            pBattle.reset();
            pBattle = MakeBattle(state);
            nSteps = 0;
            state.ResumeTiming();
        }
        pBattle->Step();
    }
    Count(state);
}
BENCHMARK(BM_ArmiesOpening)->Unit(benchmark::kMillisecond);

void BM_ArmiesFighting(benchmark::State& state)
{
    auto pBattle = MakeBattle(state);
    if (!pBattle)
        return;
    for (int32_t i = 0; i < STEPS_BEFORE_FIGHTING; ++i)
        pBattle->Step();
    for (auto _ : state)
        pBattle->Step();
    Count(state);
}
BENCHMARK(BM_ArmiesFighting)->Unit(benchmark::kMillisecond);
} // namespace
