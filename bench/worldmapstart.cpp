// How long a player waits between the briefing's start button and the first frame of the world map:
// the briefing's hand-over (the campaign read afresh from the start list and made the player's),
// the world map built from it (its picture, the campaign's map data, the map's sprites) and its
// first frame drawn and shown, in an OpenGL window of 1024 x 768 (under Xvfb, Mesa's software
// renderer). Each run starts the second campaign with its fifth nation, as the window test does.
// Printed: the milliseconds of each part, per run, and their mean.
//
//   bench_worldmapstart [--runs N]     (default 5)
//
// Needs a display; the data tree is the one the build makes.
#include "GameWindowBench.h"
#include "campaign/CampaignData.h"
#include "foundation/FlagWords.h"
#include "foundation/IntList.h"
#include "frontend/NewCampaign.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "shell/DDInterModeData.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/TextFitting.h"
#include "shell/TextStartup.h"
#include "support/BuiltTree.h"
#include "ui/GLRenderer.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
constexpr int32_t WIDTH = 1024;
constexpr int32_t HEIGHT = 768;
constexpr int32_t DEFAULT_RUNS = 5;
constexpr int32_t CAMPAIGN = 2;
constexpr int32_t NATION = 5;
constexpr int32_t DIFFICULTY = 2;

using CClock = std::chrono::steady_clock;

double Milliseconds(CClock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct SRun
{
    double dHandOver = 0.0;
    double dInit = 0.0;
    double dFirstFrame = 0.0;
    double Total() const { return dHandOver + dInit + dFirstFrame; }
};

// The briefing's start button: the chosen campaign read afresh and handed to the world map.
CDDInterModeData* HandOver()
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(CAMPAIGN);
    if (!pCampaign)
        return nullptr;
    FRONTEND_PrepareNewCampaign(*pCampaign, NATION, DIFFICULTY);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, CAMPAIGN);
    return pRecord;
}

bool Run(SRun& run)
{
    const CClock::time_point start = CClock::now();
    CDDInterModeData* pRecord = HandOver();
    if (!pRecord)
        return false;
    const CClock::time_point handed = CClock::now();
    auto screen = std::make_unique<CDDModeWrld>(pRecord);
    // Current as the factory makes it, so that the loading texts are drawn as in the game.
    g_pCurrentMode = screen.get();
    screen->Init();
    const CClock::time_point built = CClock::now();
    const bool bOpened = screen->GetCampaignData() && !screen->IsModeChangePending();
    screen->PrepareScene();
    screen->Render();
    g_pRenderer->Present();
    const CClock::time_point drawn = CClock::now();
    MSG msg;
    while (PLAT_PeekMessage(&msg, PM_REMOVE))
    {
    }
    g_pCurrentMode = nullptr;
    run.dHandOver = Milliseconds(handed - start);
    run.dInit = Milliseconds(built - handed);
    run.dFirstFrame = Milliseconds(drawn - built);
    return bOpened;
}
} // namespace

int main(int argc, char** argv)
{
    int32_t nRuns = DEFAULT_RUNS;
    for (int i = 1; i < argc; ++i)
        if (strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            nRuns = std::max(1, atoi(argv[++i]));
    if (!TEST_EnterBuiltTree())
        return 1;
    const std::unique_ptr<CGLRenderer> pRenderer = BENCH_OpenGameWindow("worldmapstart", WIDTH, HEIGHT);
    if (!pRenderer)
        return 77;
    printf("briefing start to the world map's first frame, campaign %d, nation %d, %d x %d\n", CAMPAIGN, NATION, WIDTH,
           HEIGHT);
    SRun sum;
    int nResult = 0;
    for (int32_t i = 0; i < nRuns; ++i)
    {
        SRun run;
        if (!Run(run))
        {
            fprintf(stderr, "worldmapstart: the world map did not open\n");
            nResult = 1;
            break;
        }
        printf("run %d: hand-over %7.1f ms   world map built %7.1f ms   first frame %7.1f ms   total %7.1f ms\n", i + 1,
               run.dHandOver, run.dInit, run.dFirstFrame, run.Total());
        sum.dHandOver += run.dHandOver / nRuns;
        sum.dInit += run.dInit / nRuns;
        sum.dFirstFrame += run.dFirstFrame / nRuns;
    }
    if (nResult == 0)
        printf("mean:  hand-over %7.1f ms   world map built %7.1f ms   first frame %7.1f ms   total %7.1f ms\n",
               sum.dHandOver, sum.dInit, sum.dFirstFrame, sum.Total());
    g_pRenderer = nullptr;
    pRenderer->Shutdown();
    return nResult;
}
