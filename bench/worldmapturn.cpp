// The computer's turn on the world map as a player waits for it: the sample campaign's map (the
// second campaign, its fifth nation) in an OpenGL window of 1024 x 768, the player ending his turn
// and the screen running frame after frame (its pass, then drawing and showing) until his turn
// comes back. The notices that open on the way are closed at once and counted: the time a player
// spends reading them is his, not the turn's. Measured zoomed in (the view on the capital) and at
// full zoom-out, where every army and castle of the land is in view. Printed per zoom: the mean,
// shortest and longest turn in seconds, the frames of a turn and the notices closed.
//
//   bench_worldmapturn [--turns N] [--tree DIR]     (default 6 per zoom)
//
// The turns write the autosave: give a copy of the data tree with --tree (a tree of hard links,
// cp -al, will do: saves are written to a new file and renamed) to keep the build's tree as it is.
//
// Needs a display (under Xvfb, Mesa's software renderer); the data tree is the one the build makes.
#include "GameWindowBench.h"
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "frontend/NewCampaign.h"
#include "shell/DDInterModeData.h"
#include "support/BuiltTree.h"
#include "ui/DDScrollScene.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace
{
constexpr int32_t TURN_BENCH_WIDTH = 1024;
constexpr int32_t TURN_BENCH_HEIGHT = 768;
constexpr int32_t TURN_BENCH_DEFAULT_TURNS = 6;
constexpr int32_t TURN_BENCH_CAMPAIGN = 2;
constexpr int32_t TURN_BENCH_NATION = 5;
constexpr int32_t TURN_BENCH_DIFFICULTY = 2;
// A turn that has not come back after this many frames is reported and the run stops.
constexpr int32_t TURN_BENCH_MAX_FRAMES = 200000;

using CTurnClock = std::chrono::steady_clock;

double TurnSeconds(CTurnClock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void DrawTurnFrame(CDDModeWrld& screen)
{
    screen.Action();
    screen.PrepareScene();
    screen.Render();
    g_pRenderer->Present();
    MSG msg;
    while (PLAT_PeekMessage(&msg, PM_REMOVE))
    {
    }
}

// The turns at one zoom; false when a turn did not come back.
bool MeasureTurns(CDDModeWrld& screen, int32_t nTurns, double dZoom, const char* pWhat)
{
    screen.GetScrollScene()->SetZoom(dZoom);
    for (int32_t i = 0; i < 5; ++i)
        DrawTurnFrame(screen);
    double dTotal = 0.0, dShortest = 1e9, dLongest = 0.0;
    int64_t nFrames = 0;
    int32_t nNotices = 0;
    for (int32_t nTurn = 0; nTurn < nTurns; ++nTurn)
    {
        const CTurnClock::time_point start = CTurnClock::now();
        screen.EndPlayerTurn();
        int32_t nFrame = 0;
        while (screen.m_bEndTurnRequested && nFrame < TURN_BENCH_MAX_FRAMES && !screen.IsModeChangePending())
        {
            DrawTurnFrame(screen);
            ++nFrame;
            if (screen.GetDialog())
            {
                screen.CloseDialog();
                ++nNotices;
            }
        }
        if (screen.m_bEndTurnRequested)
        {
            fprintf(stderr, "worldmapturn: turn %d did not come back after %d frames\n", nTurn + 1, nFrame);
            return false;
        }
        // Notices still queued at the turn's end are the player's to read.
        while (screen.GetDialog())
        {
            screen.CloseDialog();
            ++nNotices;
            DrawTurnFrame(screen);
        }
        const double dTurn = TurnSeconds(CTurnClock::now() - start);
        dTotal += dTurn;
        dShortest = std::min(dShortest, dTurn);
        dLongest = std::max(dLongest, dTurn);
        nFrames += nFrame;
    }
    printf("%-22s mean %6.2f s   shortest %6.2f s   longest %6.2f s   %7.0f frames a turn   %d notices\n", pWhat,
           dTotal / nTurns, dShortest, dLongest, static_cast<double>(nFrames) / nTurns, nNotices);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    int32_t nTurns = TURN_BENCH_DEFAULT_TURNS;
    for (int i = 1; i < argc; ++i)
        if (strcmp(argv[i], "--turns") == 0 && i + 1 < argc)
            nTurns = std::max(1, atoi(argv[++i]));
    const char* pTree = nullptr;
    for (int i = 1; i < argc; ++i)
        if (strcmp(argv[i], "--tree") == 0 && i + 1 < argc)
            pTree = argv[++i];
    if (!TEST_EnterBuiltTree())
        return 1;
    if (pTree)
    {
        std::error_code ec;
        std::filesystem::current_path(pTree, ec);
        PLAT_ClearPathCache();
        if (ec)
        {
            fprintf(stderr, "worldmapturn: cannot enter %s\n", pTree);
            return 1;
        }
    }
    const std::unique_ptr<CGLRenderer> pRenderer =
        BENCH_OpenGameWindow("worldmapturn", TURN_BENCH_WIDTH, TURN_BENCH_HEIGHT);
    if (!pRenderer)
        return 77;
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(TURN_BENCH_CAMPAIGN);
    if (!pCampaign)
        return 1;
    FRONTEND_PrepareNewCampaign(*pCampaign, TURN_BENCH_NATION, TURN_BENCH_DIFFICULTY);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, TURN_BENCH_CAMPAIGN);
    int nResult = 0;
    {
        auto screen = std::make_unique<CDDModeWrld>(pRecord);
        g_pCurrentMode = screen.get();
        screen->Init();
        if (!screen->GetCampaignData() || screen->IsModeChangePending())
        {
            fprintf(stderr, "worldmapturn: the world map did not open\n");
            nResult = 1;
        }
        else
        {
            while (screen->GetDialog())
                screen->CloseDialog();
            if (const CCastle* pCapital =
                    screen->GetCampaignData()->GetCastleList().FindCapitalOf(screen->GetPlayerNationID()))
                screen->GetScrollScene()->CenterOn(pCapital->GetMapPoint());
            printf("world map, campaign %d, nation %d, %d x %d, %d turns each\n", TURN_BENCH_CAMPAIGN,
                   TURN_BENCH_NATION, TURN_BENCH_WIDTH, TURN_BENCH_HEIGHT, nTurns);
            if (!MeasureTurns(*screen, nTurns, SCROLL_ZOOM_LARGEST, "zoomed in") ||
                !MeasureTurns(*screen, nTurns, SCROLL_ZOOM_SMALLEST, "full zoom-out"))
                nResult = 1;
        }
        g_pCurrentMode = nullptr;
    }
    g_pRenderer = nullptr;
    pRenderer->Shutdown();
    return nResult;
}
