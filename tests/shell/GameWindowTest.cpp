// The program in a real window on the virtual display: start-up writes the log and the list of
// resolutions, the window is titled with the edition, and Alt+X pressed on the keyboard (through
// xdotool) closes the program with exit code 0. The main loop runs a screen's next pass while the
// frame just sent is filled, when the screen allows it, after the input that came meanwhile.
#include "QuietBox.h"
#include "StartupTextFiles.h"
#include "foundation/Log.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "shell/DDMode.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "support/Display.h"
#include "support/TempFolder.h"
#include "ui/GLRenderer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{
int s_nAltXActions = 0;
bool s_bFilesWritten = false;
bool s_bWindowFound = false;
bool s_bTimedOut = false;

// What the Alt+X test was doing last: a watchdog names it if the program stops passing.
std::atomic<const char*> s_pAltXStage{"starting the program"};

// A first screen that presses Alt+X on its window once the program runs, again while the program
// keeps running (a key pressed before the window took the focus is lost), and gives up after a
// while so that a lost key cannot hang the test. Each xdotool call is bounded: a focus that never
// comes must not stop the screen's pass.
class CAltXLogo : public CDDMode
{
public:
    explicit CAltXLogo(CDDInterModeData* pRecord)
    {
        delete pRecord;
        SetModeType(MODE_LOGO);
    }
    ~CAltXLogo() override { Release(); }
    int32_t Init() override { return 0; }
    void Release() override {}
    int32_t SpecificAction() override
    {
        ++s_nAltXActions;
        s_pAltXStage = "in the screen's pass";
        // A loaded X server may map the window some passes late: look for it until it is there.
        if (s_nAltXActions >= 3 && s_nAltXActions % 30 == 3)
        {
            s_bFilesWritten =
                std::filesystem::exists("result.txt") && std::filesystem::exists("Available resolutions.xls");
            // Our own window (other window tests may show one of the same title at the same time).
            std::string search =
                "timeout 10 xdotool search --onlyvisible --pid " + std::to_string(getpid()) + " --name '^Cirn$'";
            s_pAltXStage = "looking for the window";
            s_bWindowFound = s_bWindowFound || system((search + " >/dev/null 2>&1").c_str()) == 0;
            // Focus without a window manager, then the key press through the X server.
            s_pAltXStage = "pressing Alt+X";
            if (s_bWindowFound)
                (void)!system((search + " windowfocus key alt+x >/dev/null 2>&1").c_str());
            s_pAltXStage = "in the screen's pass";
        }
        if (s_nAltXActions == 600)
        {
            s_bTimedOut = true;
            SignalModeChange(MODE_QUIT);
        }
        return 0;
    }
};

// Ends the test process with the stage and its threads' kernel waits when the program has not
// ended in time, so that a hang is reported with where it stood instead of a bare time-out.
class CAltXWatchdog
{
public:
    CAltXWatchdog()
        : m_thread(
              [this]
              {
                  std::unique_lock lock(m_mutex);
                  if (m_done.wait_for(lock, std::chrono::seconds(120), [this] { return m_bDone; }))
                      return;
                  std::fprintf(stderr, "The program did not end within 120 s; it was %s.\n", s_pAltXStage.load());
                  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
                  {
                      std::ifstream comm(task.path() / "comm"), wchan(task.path() / "wchan");
                      std::string sName, sWait;
                      std::getline(comm, sName);
                      std::getline(wchan, sWait);
                      std::fprintf(stderr, "  thread %s waits in %s\n", sName.c_str(), sWait.c_str());
                  }
                  std::fflush(stderr);
                  std::_Exit(1);
              })
    {
    }
    ~CAltXWatchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bDone = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_bDone = false;
    std::thread m_thread;
};

CDDMode* BuildAltXLogo(CDDInterModeData* pRecord)
{
    return new CAltXLogo(pRecord);
}

// The main loop's calls in their order, a letter each: A the screen's pass, D its frame drawn,
// S the frame sent to the renderer, K a key handled, P the frame shown.
std::string s_Order;
bool s_bStepsAhead = false;

class CRecordingGLRenderer : public CGLRenderer
{
public:
    HRESULT SendFrame() override
    {
        s_Order += 'S';
        return CGLRenderer::SendFrame();
    }
    HRESULT Present() override
    {
        s_Order += 'P';
        return CGLRenderer::Present();
    }
};
CRenderer* MakeRecordingGLRenderer(bool)
{
    return new CRecordingGLRenderer;
}

// A first screen that asks to quit at its fourth pass; a key reaches its window while its second
// frame is drawn. It passes as the battle does, at every pass of the loop (the frame limiter
// leaves the battle alone).
class CSteppingLogo : public CDDMode
{
public:
    explicit CSteppingLogo(CDDInterModeData* pRecord)
    {
        delete pRecord;
        SetModeType(MODE_BTTL3D);
    }
    ~CSteppingLogo() override { Release(); }
    int32_t Init() override { return 0; }
    void Release() override {}
    bool StepsWhileFrameFills() const override { return s_bStepsAhead; }
    int32_t SpecificAction() override
    {
        s_Order += 'A';
        if (++m_nPasses == 4)
            SignalModeChange(MODE_QUIT);
        return 0;
    }
    void PrepareScene() override
    {
        s_Order += 'D';
        if (++m_nDraws == 2)
            PLAT_PostMessage(g_pRenderer->GetWindow(), WM_KEYDOWN, 'K', 0);
    }
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        if (nMessage == WM_KEYDOWN && wParam == 'K')
            s_Order += 'K';
        return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
    }

private:
    int m_nPasses = 0;
    int m_nDraws = 0;
};
CDDMode* BuildSteppingLogo(CDDInterModeData* pRecord)
{
    return new CSteppingLogo(pRecord);
}
} // namespace

TEST(GameWindow, StartsTitledAndQuitsOnAltX)
{
    TEST_NEED_DISPLAY();
    if (system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is missing (scripts/packages.txt lists it)";
    CTempFolder folder;
    TEST_WriteStartupTextFiles();
    LOG_Close();
    PLAT_SetMessageBoxHook(QuietBox);
    PLAT_ResetMessageQueue();
    GAME_ClearModeClasses();
    GAME_RegisterModeClass("CDDModeLogo", BuildAltXLogo);
    g_dwLastLoopTime = 0;
    g_dwLastActionTime = 0;

    int32_t nExit = 0;
    {
        CAltXWatchdog watchdog;
        nExit = GAME_WinMain(nullptr, "", SW_SHOWNORMAL);
        s_pAltXStage = "back from the program";
    }

    GAME_ClearModeClasses();
    PLAT_SetMessageBoxHook(nullptr);
    LOG_Close();
    g_bShuttingDown = 0;
    g_bAppActive = 0;
    EXPECT_EQ(nExit, 0);
    EXPECT_GE(s_nAltXActions, 3);
    EXPECT_TRUE(s_bFilesWritten);
    EXPECT_TRUE(s_bWindowFound);
    EXPECT_FALSE(s_bTimedOut) << "Alt+X did not close the program";
    EXPECT_EQ(g_pRenderer, nullptr);
    EXPECT_EQ(g_pCurrentMode, nullptr);
}

TEST(GameWindow, TheNextPassRunsWhileTheFrameFillsAfterTheInputThatCameMeanwhile)
{
    TEST_NEED_DISPLAY();
    // Stepping ahead: the first pass, then each frame drawn and sent, the messages that came while
    // it was drawn, the next pass, the frame shown; the quit asked at the fourth pass is made at
    // the next, without another pass. Otherwise each pass comes before its frame, and the key of
    // the second frame waits for the third pass.
    const std::pair<bool, const char*> cases[] = {{true, "ADSAP"
                                                         "DSKAP"
                                                         "DSAP"
                                                         "DSP"},
                                                  {false, "ADSP"
                                                          "ADSP"
                                                          "KADSP"
                                                          "ADSP"
                                                          "DSP"}};
    for (const auto& [bStepsAhead, pOrder] : cases)
    {
        CTempFolder folder;
        TEST_WriteStartupTextFiles();
        LOG_Close();
        PLAT_SetMessageBoxHook(QuietBox);
        PLAT_ResetMessageQueue();
        GAME_ClearModeClasses();
        GAME_RegisterModeClass("CDDModeLogo", BuildSteppingLogo);
        GAME_SetRendererMaker(MakeRecordingGLRenderer);
        s_Order.clear();
        s_bStepsAhead = bStepsAhead;
        g_dwLastLoopTime = 0;
        g_dwLastActionTime = 0;
        g_bAppActive = 1;

        const int32_t nExit = GAME_WinMain(nullptr, "", SW_SHOWNORMAL);

        GAME_SetRendererMaker(nullptr);
        GAME_ClearModeClasses();
        PLAT_SetMessageBoxHook(nullptr);
        LOG_Close();
        g_bShuttingDown = 0;
        g_bAppActive = 0;
        EXPECT_EQ(nExit, 0);
        EXPECT_EQ(s_Order, pOrder) << (bStepsAhead ? "stepping ahead" : "stepping first");
        EXPECT_EQ(g_pCurrentMode, nullptr);
    }
}
