// The end of a campaign turn (one month: every castle's production, military step and raising, the
// date with births and deaths, every nation's turn with its armies marching and fighting over the
// land's costs and the castles' move-cost tables) on the data tree's first start campaign with every nation
// computer-controlled, as the headless campaign runs it. The campaign is read again every ten
// years, so that the months timed are those of its first decade. Counter: months per second.
// The same campaign grown to its limits: every castle owned (a castle of no nation goes to the
// nation of the nearest owned castle) and every castle's person list full (as many persons as a
// castle raises generals of its own).
// Fifty years of each edition's rules on its own start list (BM_CampaignFiftyYears/<edition>): one
// campaign prepared for a new game and played for 600 months, each month timed (processor time); the counters give the
// slowest month and the living persons at the end and at most, which the campaign keeps bounded.
#include "CampaignSim.h"
#include "StartListBytes.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include "foundation/MathHelpers.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include <string>

namespace
{
constexpr int32_t MONTHS_PER_LOAD = 120;
// The most generals a castle makes of its own: its person list is full with this many.
constexpr int32_t FULL_PERSON_LIST = 48;

const CCastle* FindNearestOwned(const CCampaignData& campaign, const CCastle& castle)
{
    const CCastle* pNearest = nullptr;
    for (const CCastle* pOther : campaign.GetCastleList())
        if (pOther->GetNation() &&
            (!pNearest || MATH_SquaredDistance(pOther->GetMapPoint(), castle.GetMapPoint()) <
                              MATH_SquaredDistance(pNearest->GetMapPoint(), castle.GetMapPoint())))
            pNearest = pOther;
    return pNearest;
}

void GrowToLimits(CCampaignData& campaign)
{
    for (CCastle* pCastle : campaign.GetCastleList())
        if (!pCastle->GetNation())
            if (const CCastle* pNearest = FindNearestOwned(campaign, *pCastle))
                pCastle->SetOwner(pNearest->GetNationID(), pNearest->GetNation());
    for (CCastle* pCastle : campaign.GetCastleList())
        while (pCastle->m_PersonList.GetCount() < FULL_PERSON_LIST)
            if (!pCastle->CreatePerson(-1, PERSON_JOB_GENERAL, 0.0))
                break;
}

void RunMonths(benchmark::State& state, bool bGrown)
{
    static const std::string bytes = BENCH_StartListBytes();
    if (bytes.empty())
    {
        state.SkipWithError("no start list in the data tree");
        return;
    }
    auto pSim = std::make_unique<CCampaignSim>();
    int32_t nMonths = 0;
    for (auto _ : state)
    {
        if (nMonths % MONTHS_PER_LOAD == 0)
        {
            state.PauseTiming();
            pSim = std::make_unique<CCampaignSim>();
            if (!pSim->Load(bytes, -1, 2026, GAME_EDITION_FLAGS, true))
            {
                state.SkipWithError("the start list does not read");
                return;
            }
            if (bGrown)
                GrowToLimits(*pSim->GetCampaign());
            state.ResumeTiming();
        }
        pSim->RunMonth();
        ++nMonths;
    }
    // What the campaign held at the end: persons and owned castles, to show how far it was grown.
    int32_t nPersons = 0;
    int32_t nOwned = 0;
    for (const CCastle* pCastle : pSim->GetCampaign()->GetCastleList())
    {
        nPersons += pCastle->m_PersonList.GetCount();
        nOwned += pCastle->GetNation() ? 1 : 0;
    }
    state.counters["persons"] = nPersons;
    state.counters["owned castles"] = nOwned;
    state.counters["castles"] = pSim->GetCampaign()->GetCastleList().GetCount();
    state.counters["months/s"] = benchmark::Counter(static_cast<double>(nMonths), benchmark::Counter::kIsRate);
}

void BM_CampaignMonth(benchmark::State& state)
{
    RunMonths(state, false);
}

void BM_CampaignMonthGrown(benchmark::State& state)
{
    RunMonths(state, true);
}
int32_t CountLiving(const CCampaignData& campaign)
{
    int32_t nAlive = 0;
    for (const CPerson* pPerson : campaign.GetPersonList())
        nAlive += pPerson->m_bAlive ? 1 : 0;
    return nAlive;
}

double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

void BM_CampaignFiftyYears(benchmark::State& state)
{
    // Each edition plays its own start list, as campaign_sim --edition plays it.
    const auto edition = static_cast<EEdition>(state.range(0));
    const std::string bytes = BENCH_StartListBytes(edition);
    state.SetLabel(EDITION_GetCode(edition));
    const DWORD dwFlags = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_GetFlag(edition);
    // The data tree's own edition's map data, whichever edition the last run left in the flags.
    g_dwEditionFlags = GAME_EDITION_FLAGS;
    CCampaignSim sim;
    if (bytes.empty() || !sim.Load(bytes, -1, 2026, dwFlags, true))
    {
        state.SkipWithError("the start list does not read");
        return;
    }
    sim.StartNewGame();
    double dSlowest = 0.0;
    int32_t nSlowestMonth = 0;
    int32_t nMonth = 0;
    int32_t nMostAlive = 0;
    for (auto _ : state)
    {
        // The processor time of this thread: the machine's other work does not lengthen a month.
        const double dStart = ThreadMilliseconds();
        sim.RunMonth();
        ++nMonth;
        const double dMs = ThreadMilliseconds() - dStart;
        if (dMs > dSlowest)
        {
            dSlowest = dMs;
            nSlowestMonth = nMonth;
        }
        state.PauseTiming();
        nMostAlive = std::max(nMostAlive, sim.CountAlive());
        state.ResumeTiming();
    }
    state.counters["slowest month ms"] = dSlowest;
    // Which month it was, to replay it alone (campaign_sim --months n-1 --save, then one month more).
    state.counters["slowest month"] = nSlowestMonth;
    state.counters["alive at the end"] = CountLiving(*sim.GetCampaign());
    state.counters["most alive"] = nMostAlive;
}

BENCHMARK(BM_CampaignMonth)->Unit(benchmark::kMillisecond)->Iterations(240);
BENCHMARK(BM_CampaignFiftyYears)
    ->DenseRange(EDITION_CIRN, EDITION_JUSK)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK(BM_CampaignMonthGrown)->Unit(benchmark::kMillisecond)->Iterations(240);
} // namespace
