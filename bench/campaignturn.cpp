// The end of a campaign turn (one month: every castle's production, military step and raising, the
// date with births and deaths, every nation's turn with its armies marching and fighting over the
// land's costs and the castles' move-cost tables) on the data tree's first start campaign with every nation
// computer-controlled, as the headless campaign runs it. The campaign is read again every ten
// years, so that the months timed are those of its first decade. Counter: months per second.
#include "CampaignSim.h"

#include "support/BuiltTree.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

namespace
{
// Under the edition's root folder.
constexpr const char* START_LIST = "data\\wrld\\wrld_data_CampaignStartMasterList.ste";
constexpr int32_t MONTHS_PER_LOAD = 120;

std::string StartListBytes()
{
    if (!TEST_EnterBuiltTree())
        return {};
    const std::string path = std::string(EDITION_GetRootFolder(GAME_GetEdition())) + START_LIST;
    std::ifstream in(PLAT_ResolvePath(path.c_str()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void BM_CampaignMonth(benchmark::State& state)
{
    static const std::string bytes = StartListBytes();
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
            if (!pSim->Load(bytes, -1, 2026, GAME_EDITION_FLAGS, true, CCampaignSim::GetPathPicturePath().c_str()))
            {
                state.SkipWithError("the start list does not read");
                return;
            }
            state.ResumeTiming();
        }
        pSim->RunMonth();
        ++nMonths;
    }
    state.counters["months/s"] = benchmark::Counter(static_cast<double>(nMonths), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CampaignMonth)->Unit(benchmark::kMillisecond)->Iterations(240);
} // namespace
