// How fast the battle screen draws a big battle: the screen itself (CDDModeBattle3D) on four computer
// armies of twelve divisions of 80 soldiers (3840 units) on a field map of the data tree, in an
// OpenGL window of 1024 x 768 (under Xvfb, Mesa's software renderer). Printed: the frames per second
// of drawing alone (the battle stands still) and of drawing with a battle step before every frame
// (the screen's pace at one step per pass), the milliseconds a frame spends in each part and the
// processor time of all the program's threads a frame costs, and of the main thread alone.
//
//   bench_battlescreen [--frames N] [--no-anisotropy] [--no-batch] [--step-first] [--pictures PREFIX]
//                                                                      (default 200 frames each)
//
// With the step the frames go as the game's main loop draws the battle: the frame drawn and sent,
// the next step while the renderer fills it, the frame shown. --step-first steps before drawing
// and shows the frame at once, as the loop did before, for comparison.
//
// --pictures saves the frame after the warm-up (PREFIX-still.png) and after the stepping
// (PREFIX-stepped.png), to compare the pixels of two builds: the clocks then stand still and
// the calendar is fixed, so that two runs draw the same frames.
//
// --no-batch draws every soldier by himself with a texture per frame of his sheet, as the screen
// did before it drew the soldiers of a sheet in one run.
//
// Needs a display; the data tree is the one the build makes.
#include "battle/BattleSetups.h"
#include "battle/DDModeBattle3D.h"
#include "battlefield/Battlefield.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "engine3d/MeshInst.h"
#include "foundation/FlagWords.h"
#include "foundation/IntList.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "shell/DDInterModeData.h"
#include "shell/Game.h"
#include "support/BuiltTree.h"
#include "support/GLFrame.h"
#include "support/PngWriter.h"
#include "ui/GLRenderer.h"
#include "units/Unit.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int32_t WIDTH = 1024;
constexpr int32_t HEIGHT = 768;
constexpr int32_t DEFAULT_FRAMES = 200;
// Frames drawn before the measure: textures made, caches warm.
constexpr int32_t WARM_UP_FRAMES = 10;

LRESULT BenchWndProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
}

using CClock = std::chrono::steady_clock;

DWORD StillTime()
{
    return 1000;
}

double Milliseconds(CClock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The processor time of every thread of the program (the rasterizer's too): on a loaded machine
// it follows the work done more closely than the time on the clock.
double ProcessorMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1000.0 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1.0e6;
}

// The main thread's own processor time: the step, the scene and the driver's work of sending the
// frame, which no rasterizer thread takes over.
double MainThreadMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1000.0 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1.0e6;
}

struct STimes
{
    double dStep = 0.0;
    double dDraw = 0.0;
    // The draw's parts on the main thread: the scene made ready, the frame sent, the swap (which
    // waits for the rasterizer to finish the frame).
    double dPrepare = 0.0;
    double dSend = 0.0;
    double dSwap = 0.0;
    double dProcessor = 0.0;
    double dMainThread = 0.0;
    int32_t nFrames = 0;
};

void Step(CDDModeBattle3D& screen)
{
    screen.RunPass(screen.GetStepCount() * CBattle::STEP_MS);
}

// One frame as the main loop draws it: the mode's scene drawn and sent, then (with bStepAhead)
// the next step while the renderer fills it, then the picture shown.
void DrawFrame(CDDModeBattle3D& screen, bool bStepAhead = false, STimes* pTimes = nullptr)
{
    const CClock::time_point start = CClock::now();
    screen.PrepareScene();
    const CClock::time_point prepared = CClock::now();
    screen.Render();
    if (bStepAhead)
        g_pRenderer->SendFrame();
    const CClock::time_point sent = CClock::now();
    if (bStepAhead)
        Step(screen);
    const CClock::time_point stepped = CClock::now();
    g_pRenderer->Present();
    if (pTimes)
    {
        pTimes->dPrepare += Milliseconds(prepared - start);
        pTimes->dSend += Milliseconds(sent - prepared);
        pTimes->dStep += Milliseconds(stepped - sent);
        pTimes->dSwap += Milliseconds(CClock::now() - stepped);
    }
    MSG msg;
    while (PLAT_PeekMessage(&msg, PM_REMOVE))
    {
    }
}

// Frames with or without a step each; stepped ahead, the first frame shows the battle as it
// stands and the last step is the one after the last frame, as in the game's loop.
STimes Measure(CDDModeBattle3D& screen, int32_t nFrames, bool bStep, bool bStepFirst = false)
{
    STimes times;
    const double dProcessorStart = ProcessorMilliseconds();
    const double dMainThreadStart = MainThreadMilliseconds();
    const CClock::time_point begin = CClock::now();
    for (int32_t i = 0; i < nFrames; ++i)
    {
        const CClock::time_point start = CClock::now();
        if (bStep && bStepFirst)
            Step(screen);
        times.dStep += Milliseconds(CClock::now() - start);
        DrawFrame(screen, bStep && !bStepFirst, &times);
        ++times.nFrames;
    }
    times.dDraw = Milliseconds(CClock::now() - begin) - times.dStep;
    times.dProcessor = ProcessorMilliseconds() - dProcessorStart;
    times.dMainThread = MainThreadMilliseconds() - dMainThreadStart;
    return times;
}

void SetMeshesVisible(C3DScrollScene& scene, bool bVisible)
{
    for (int32_t nId : {CDDModeBattle3D::TERRAIN_MESH_ID, CDDModeBattle3D::SKY_MESH_ID})
        if (CMeshInst* pInst = scene.GetMeshInst(nId))
            pInst->m_bVisible = bVisible ? 1 : 0;
}

// The soldiers' billboards stay hidden until the next step shows them again.
void SetUnitsVisible(CDDModeBattle3D& screen, bool bVisible)
{
    for (const CBattlefieldUnit* pFieldUnit : screen.GetBattle()->GetBattlefield()->GetUnitList())
        if (const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit))
            if (CBillboardInst* pInst = screen.GetScrollScene()->GetBillboardInst(BTTL3D::GetUnitBillboardId(
                    pUnit->GetArmyNo(), pUnit->GetDivisionNo(), pUnit->GetBattalionNo(), pUnit->GetUnitNo())))
                pInst->m_bVisible = bVisible ? 1 : 0;
}

void SavePicture(const char* pPrefix, const char* pWhat)
{
    if (!pPrefix)
        return;
    const std::string path = std::string(pPrefix) + "-" + pWhat + ".png";
    const std::vector<uint8_t> rgb = TEST_ReadBackBufferRgb(WIDTH, HEIGHT);
    if (!TEST_SavePng(path, rgb.data(), WIDTH, HEIGHT))
        fprintf(stderr, "battlescreen: could not write %s\n", path.c_str());
}

void Print(const char* szWhat, const STimes& times)
{
    const double dTotal = times.dStep + times.dDraw;
    // Stepped ahead, the step is part of the draw's time on the clock (it overlaps the fill).
    const double n = times.nFrames;
    printf("%-22s %7.1f fps   step %6.2f ms   draw %6.2f ms (prepare %5.2f, send %5.2f, swap %5.2f)   processor "
           "%6.2f ms (main thread %5.2f) per frame\n",
           szWhat, 1000.0 * n / dTotal, times.dStep / n, times.dDraw / n, times.dPrepare / n, times.dSend / n,
           times.dSwap / n, times.dProcessor / n, times.dMainThread / n);
}
} // namespace

int main(int argc, char** argv)
{
    int32_t nFrames = DEFAULT_FRAMES;
    bool bAnisotropy = true;
    bool bBatch = true;
    bool bStepFirst = false;
    const char* pPictures = nullptr;
    for (int i = 1; i < argc; ++i)
        if (strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
            nFrames = std::max(1, atoi(argv[++i]));
        else if (strcmp(argv[i], "--no-anisotropy") == 0)
            bAnisotropy = false;
        else if (strcmp(argv[i], "--no-batch") == 0)
            bBatch = false;
        else if (strcmp(argv[i], "--step-first") == 0)
            bStepFirst = true;
        else if (strcmp(argv[i], "--pictures") == 0 && i + 1 < argc)
            pPictures = argv[++i];
    if (pPictures)
    {
        SYS_SetTimeSource(StillTime);
        SYS_SetCalendarSource(StillTime);
    }
    if (!TEST_EnterBuiltTree())
        return 1;
    g_dwEditionFlags = GAME_EDITION_FLAGS;
    PLAT_ResetMessageQueue();
    auto pRenderer = std::make_unique<CGLRenderer>();
    CIntList depths;
    depths.Add(24);
    if (pRenderer->CreateAppWindow(nullptr, SW_SHOW, BenchWndProc, "Cirn", false) != S_OK ||
        pRenderer->CreateDisplay(&depths, WIDTH, HEIGHT, false) != S_OK)
    {
        fprintf(stderr, "battlescreen: no OpenGL window (is there a display?)\n");
        return 77;
    }
    g_pRenderer = pRenderer.get();
    // The options' anisotropic filtering (on by default) costs a software renderer dearly.
    pRenderer->m_bAnisotropicFiltering = bAnisotropy;
    pRenderer->m_bBatchBillboards = bBatch;

    SBattleSetupChoice choice;
    choice.nArmies = 4;
    choice.nDivisions = 12;
    choice.nTroops = 80;
    CBattleSetupFixture fixture;
    auto* pRecord = new CDDInterModeData;
    auto* pSetup = new CBattleInfo;
    fixture.Make(choice, *pSetup);
    pRecord->m_pData = pSetup;
    int nResult = 0;
    {
        CDDModeBattle3D screen(pRecord);
        const CClock::time_point start = CClock::now();
        screen.Init();
        const double dInit = Milliseconds(CClock::now() - start);
        if (!screen.GetBattle() || !screen.GetScrollScene() || screen.IsModeChangePending())
        {
            fprintf(stderr, "battlescreen: the battle screen did not start\n");
            nResult = 1;
        }
        else
        {
            printf("%d units, %d x %d, %s, soldiers %s; start-up %.0f ms\n",
                   screen.GetBattle()->GetBattlefield()->GetUnitList().GetCount(), WIDTH, HEIGHT,
                   reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                   bBatch ? "in runs of a sheet" : "one by one", dInit);
            // The first pass closes the loading screen.
            screen.Action();
            Measure(screen, WARM_UP_FRAMES, false);
            SavePicture(pPictures, "still");
            Print("drawing alone", Measure(screen, nFrames, false));
            Print("drawing and stepping", Measure(screen, nFrames, true, bStepFirst));
            // The battle as the last step left it, in either order of the loop.
            DrawFrame(screen);
            SavePicture(pPictures, "stepped");
            // What the drawing costs without some of its work, to tell where the time goes.
            C3DScrollScene& scene = *screen.GetScrollScene();
            SetMeshesVisible(scene, false);
            Print("units without ground", Measure(screen, nFrames, false));
            SetMeshesVisible(scene, true);
            SetUnitsVisible(screen, false);
            Print("ground without units", Measure(screen, nFrames, false));
        }
    }
    g_pRenderer = nullptr;
    pRenderer->Shutdown();
    return nResult;
}
