// The computer nations' end of turn on the data tree's first start campaign, stepped as the world
// map steps it: each iteration is one round, its steps (the production pass, each nation's place)
// and each army's walk a step at a time. The counters give what a player waits for: the longest
// single step (one frame of the world map stalls that long), the steps and walk steps of a round
// (the frames it needs at least), besides the round's whole time. The campaign is read again every
// ten years, so that the rounds timed are those of its first decade.
#include "CampaignSim.h"
#include "StartListBytes.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignRound.h"

#include "foundation/FlagWords.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace
{
constexpr int32_t ROUNDS_PER_LOAD = 120;

using CClock = std::chrono::steady_clock;

double Milliseconds(CClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(CClock::now() - start).count();
}

void BM_EndTurnStepped(benchmark::State& state)
{
    static const std::string bytes = BENCH_StartListBytes();
    if (bytes.empty())
    {
        state.SkipWithError("no start list in the data tree");
        return;
    }
    auto pSim = std::make_unique<CCampaignSim>();
    int32_t nRounds = 0;
    int64_t nSteps = 0;
    int64_t nWalkSteps = 0;
    double dLongestStep = 0.0;
    for (auto _ : state)
    {
        if (nRounds % ROUNDS_PER_LOAD == 0)
        {
            state.PauseTiming();
            pSim = std::make_unique<CCampaignSim>();
            if (!pSim->Load(bytes, -1, 2026, GAME_EDITION_FLAGS, true))
            {
                state.SkipWithError("the start list does not read");
                return;
            }
            pSim->StartNewGame();
            state.ResumeTiming();
        }
        CCampaignRound& round = pSim->GetCampaign()->GetRound();
        for (bool bOver = false; !bOver;)
        {
            const CClock::time_point start = CClock::now();
            bOver = round.Step() == CCampaignRound::EStep::RoundOver;
            dLongestStep = std::max(dLongestStep, Milliseconds(start));
            ++nSteps;
            while (round.GetMovingArmy())
            {
                const CClock::time_point walkStart = CClock::now();
                round.StepMovingArmy();
                dLongestStep = std::max(dLongestStep, Milliseconds(walkStart));
                ++nWalkSteps;
            }
        }
        ++nRounds;
    }
    state.counters["longest step ms"] = dLongestStep;
    state.counters["steps/round"] = static_cast<double>(nSteps) / std::max(1, nRounds);
    state.counters["walk steps/round"] = static_cast<double>(nWalkSteps) / std::max(1, nRounds);
}

BENCHMARK(BM_EndTurnStepped)->Unit(benchmark::kMillisecond)->Iterations(240);
} // namespace
