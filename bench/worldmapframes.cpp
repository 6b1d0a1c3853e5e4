// Frames per second of the world map as a player sees it: the sample campaign's map (the second
// campaign, its fifth nation) in an OpenGL window of 1024 x 768, the view on the player's capital,
// the influence overlay switched on and the clouds drifting, each frame the screen's own pass (its
// world update, clouds included) then drawn and shown. Printed: frames per second and the
// milliseconds of the pass and of drawing, with the overlay on and, for comparison, off, and the
// milliseconds the overlay takes to paint when its switch is pressed.
//
//   bench_worldmapframes [--frames N]     (default 300)
//
// Needs a display (under Xvfb, Mesa's software renderer); the data tree is the one the build makes.
#include "GameWindowBench.h"
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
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
#include "ui/DDScrollScene.h"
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
constexpr int32_t DEFAULT_FRAMES = 300;
constexpr int32_t CAMPAIGN = 2;
constexpr int32_t NATION = 5;
constexpr int32_t DIFFICULTY = 2;

using CClock = std::chrono::steady_clock;

double Milliseconds(CClock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The frames drawn one after another, as the main loop draws them; the messages the window sends
// are taken away between frames.
void Measure(CDDModeWrld& screen, int32_t nFrames, const char* pWhat)
{
    double dPass = 0.0, dDraw = 0.0;
    const CClock::time_point start = CClock::now();
    for (int32_t i = 0; i < nFrames; ++i)
    {
        const CClock::time_point before = CClock::now();
        screen.Action();
        const CClock::time_point passed = CClock::now();
        screen.PrepareScene();
        screen.Render();
        g_pRenderer->Present();
        dPass += Milliseconds(passed - before);
        dDraw += Milliseconds(CClock::now() - passed);
        MSG msg;
        while (PLAT_PeekMessage(&msg, PM_REMOVE))
        {
        }
    }
    const double dTotal = Milliseconds(CClock::now() - start);
    printf("%-28s %7.1f frames/s   pass %6.2f ms   drawing %6.2f ms   (%d frames)\n", pWhat, 1000.0 * nFrames / dTotal,
           dPass / nFrames, dDraw / nFrames, nFrames);
}
} // namespace

int main(int argc, char** argv)
{
    int32_t nFrames = DEFAULT_FRAMES;
    for (int i = 1; i < argc; ++i)
        if (strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
            nFrames = std::max(1, atoi(argv[++i]));
    if (!TEST_EnterBuiltTree())
        return 1;
    const std::unique_ptr<CGLRenderer> pRenderer = BENCH_OpenGameWindow("worldmapframes", WIDTH, HEIGHT);
    if (!pRenderer)
        return 77;
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(CAMPAIGN);
    if (!pCampaign)
        return 1;
    FRONTEND_PrepareNewCampaign(*pCampaign, NATION, DIFFICULTY);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, CAMPAIGN);
    int nResult = 0;
    {
        auto screen = std::make_unique<CDDModeWrld>(pRecord);
        g_pCurrentMode = screen.get();
        screen->Init();
        if (!screen->GetCampaignData() || screen->IsModeChangePending())
        {
            fprintf(stderr, "worldmapframes: the world map did not open\n");
            nResult = 1;
        }
        else
        {
            // The help pages a first campaign opens would cover the map.
            if (screen->GetDialog())
                screen->CloseDialog();
            if (const CCastle* pCapital =
                    screen->GetCampaignData()->GetCastleList().FindCapitalOf(screen->GetPlayerNationID()))
                screen->GetScrollScene()->CenterOn(pCapital->GetMapPoint());
            printf("world map, campaign %d, nation %d, %d x %d\n", CAMPAIGN, NATION, WIDTH, HEIGHT);
            Measure(*screen, nFrames / 5, "warm-up, overlay off");
            // The overlay is painted once, when its switch is pressed.
            const CClock::time_point beforePaint = CClock::now();
            screen->HandleMiniMapSwitch(CDDModeWrld::INFLUENCE_ZONES_BUTTON);
            printf("overlay painted in %.1f ms\n", Milliseconds(CClock::now() - beforePaint));
            Measure(*screen, nFrames, "overlay and clouds on");
            screen->HandleMiniMapSwitch(CDDModeWrld::INFLUENCE_ZONES_BUTTON);
            Measure(*screen, nFrames, "clouds on, overlay off");
        }
        g_pCurrentMode = nullptr;
    }
    g_pRenderer = nullptr;
    pRenderer->Shutdown();
    return nResult;
}
