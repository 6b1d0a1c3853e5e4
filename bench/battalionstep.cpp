// Battle steps of 200 battalions (4000 units) on an open field of 6400 x 6400: two armies of 100
// battalions of twenty foot soldiers, in divisions of four, ordered against each other across the
// field. Each step runs the army's perimeter pass, every battalion's step (the work of one in eight
// of them) and every unit. The first case times the march toward the enemy, the second the steps
// once the lines have met and fight. Counters: units per second.
#include "divisions/BattalionBattle.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int32_t FIELD_CELLS = 6400 / FIELD_CELL;
constexpr int32_t BATTALIONS_PER_SIDE = 100;
constexpr int32_t BATTALIONS_PER_ROW = 10;
constexpr int32_t UNITS_PER_BATTALION = 20;
constexpr int32_t UNIT_COUNT = 2 * BATTALIONS_PER_SIDE * UNITS_PER_BATTALION;
constexpr int32_t COLUMN_SPACING = 560;
constexpr int32_t ROW_SPACING = 260;
// The lines start this far apart and meet after about this many steps.
constexpr int32_t LINE_GAP = 800;
constexpr int32_t STEPS_TO_CONTACT = 700;

std::unique_ptr<CBattalionBattle> MakeBattle()
{
    auto pBattle = std::make_unique<CBattalionBattle>(FIELD_CELLS, 2024);
    std::vector<CBattalion*> aSides[2];
    for (int32_t nSide = 0; nSide < 2; ++nSide)
        for (int32_t i = 0; i < BATTALIONS_PER_SIDE; ++i)
        {
            const int32_t x = 600 + COLUMN_SPACING * (i % BATTALIONS_PER_ROW);
            const int32_t nRank = i / BATTALIONS_PER_ROW;
            const int32_t y =
                nSide == 0 ? 3200 - LINE_GAP / 2 - ROW_SPACING * nRank : 3200 + LINE_GAP / 2 + ROW_SPACING * nRank;
            aSides[nSide].push_back(&pBattle->AddBattalion(nSide, 0, UNITS_PER_BATTALION, CPoint2i(x, y),
                                                           COrientation(16, nSide == 0 ? 8 : 0)));
        }
    pBattle->Deploy();
    for (int32_t nSide = 0; nSide < 2; ++nSide)
        for (int32_t i = 0; i < BATTALIONS_PER_SIDE; ++i)
        {
            const CPoint2i enemy = aSides[1 - nSide][static_cast<size_t>(i)]->m_ptPosition;
            pBattle->Order(*aSides[nSide][static_cast<size_t>(i)], BATT_ATTACK, enemy,
                           COrientation(16, nSide == 0 ? 8 : 0));
        }
    return pBattle;
}

void Count(benchmark::State& state)
{
    state.counters["units/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * UNIT_COUNT, benchmark::Counter::kIsRate);
}

void BM_BattalionsMarching(benchmark::State& state)
{
    auto pBattle = MakeBattle();
    int32_t nSteps = 0;
    for (auto _ : state)
    {
        // A fresh battle whenever the lines are about to meet, built outside the timing.
        if (++nSteps == STEPS_TO_CONTACT)
        {
            state.PauseTiming();
            pBattle = MakeBattle();
            nSteps = 0;
            state.ResumeTiming();
        }
        pBattle->Step();
    }
    Count(state);
}
BENCHMARK(BM_BattalionsMarching)->Unit(benchmark::kMillisecond);

void BM_BattalionsEngaging(benchmark::State& state)
{
    auto pBattle = MakeBattle();
    for (int32_t i = 0; i < STEPS_TO_CONTACT; ++i)
        pBattle->Step();
    for (auto _ : state)
        pBattle->Step();
    Count(state);
}
BENCHMARK(BM_BattalionsEngaging)->Unit(benchmark::kMillisecond);
} // namespace
