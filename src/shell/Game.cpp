// Start-up, the main loop and shutdown.
#include "shell/Game.h"

#include "foundation/IntList.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/MissingData.h"
#include "foundation/SysClock.h"
#include "foundation/SysHooks.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/MovieLibrary.h"
#include "platform/SystemCursor.h"
#include "platform/Window.h"
#include "shell/CommandLine.h"
#include "shell/Cursors.h"
#include "shell/DDMode.h"
#include "shell/DPlayManager.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/GameFlags.h"
#include "shell/InputParams.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/OptionsFile.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"
#include "shell/TestRunSettings.h"
#include "shell/TextFitting.h"
#include "shell/TextStartup.h"
#include "ui/Display.h"
#include "ui/GLRenderer.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

CDDMode* g_pCurrentMode = nullptr;
int32_t g_nCurrentModeType = 0;
CRenderer* g_pRenderer = nullptr;
CSoundX* g_pSoundManager = nullptr;
BYTE g_bUseOpenGL = 1;
int32_t g_bAppActive = 0;
DWORD g_dwLastLoopTime = 0;
DWORD g_dwLastActionTime = 0;
SDisplayModeSize** g_ppDisplayModes = nullptr;
int32_t g_nNumDisplayModes = 0;
int32_t g_nDisplayModeIndex = 0;
BYTE g_bShuttingDown = 0;
BYTE g_bProfiling = 0;

namespace
{
// The option that runs the program on the Direct3D-like renderer instead of OpenGL.
constexpr const char* OPTION_DIRECT3D = "-direct3d";

// The command line without the renderer's option (and the blank after it), which the other
// options' reader does not know; bFound tells whether it was there.
std::string TakeDirect3DOption(const char* pLine, bool& bFound)
{
    std::string line = pLine ? pLine : "";
    const size_t nAt = line.find(OPTION_DIRECT3D);
    bFound = nAt != std::string::npos;
    if (bFound)
    {
        size_t nEnd = nAt + strlen(OPTION_DIRECT3D);
        while (nEnd < line.size() && line[nEnd] == ' ')
            ++nEnd;
        line.erase(nAt, nEnd - nAt);
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
    }
    return line;
}

CRenderer* MakeProgramRenderer(bool bUseOpenGL)
{
    if (!bUseOpenGL)
        return new CDisplay;
    return new CGLRenderer;
}

RendererMaker s_pRendererMaker = MakeProgramRenderer;

// Network messages reach the screen that is current when the main loop hands them over.
HRESULT ForwardNetworkMessage(void* pvContext, DWORD dwMessageId, void* pMsg)
{
    return g_pCurrentMode ? g_pCurrentMode->HandleNetworkMessage(pvContext, dwMessageId, pMsg) : 0;
}

void FreeDisplayModes()
{
    for (int32_t i = 0; i < g_nNumDisplayModes && g_ppDisplayModes; ++i)
        delete g_ppDisplayModes[i];
    delete[] g_ppDisplayModes;
    g_ppDisplayModes = nullptr;
    g_nNumDisplayModes = 0;
    g_nDisplayModeIndex = 0;
}

// The font tables and the texts load on a thread of their own while SDL starts the video and
// makes the window (nothing there reads them); the program waits for them before it goes on,
// and on every way out of the start-up.
class CTextLoading
{
public:
    CTextLoading()
        : m_thread(
              []
              {
                  GAME_InitFontFileMaps();
                  GAME_InitLocalText();
              })
    {
    }
    ~CTextLoading() { Wait(); }
    CTextLoading(const CTextLoading&) = delete;
    CTextLoading& operator=(const CTextLoading&) = delete;
    void Wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

// Start-up's cursors: the pointer is the bottom cursor of the renderer's stack.
void InitCursors()
{
    if (!GAME_InitCursors())
        LOG_Message(200, "At least one cursor failed to init in GAME_InitCursors()\n");
    GAME_SetCursorStyle(CURSOR_STYLE_POINTER_1, true);
    if (g_pRenderer)
        g_pRenderer->ClearCursorStack();
}

// No window or display could be made: the player is told, and the program ends with a failure.
int32_t NoDisplayExit()
{
    GAME_FreeSound(); // the device opened beside the window that failed
    PLAT_MessageBox(nullptr,
                    "The game could not open its window and display. The log \"result.txt\" in the game folder "
                    "says why.",
                    GAME_GetWindowTitle(), MB_OK | MB_ICONERROR);
    return GAME_EXIT_NO_DISPLAY;
}

// The exit code of a failure exit: a file the game cannot do without that is missing or damaged is
// named to the player (the log holds its line already) and ends the game with a failure code;
// every other failure ends it with 0.
int32_t FailureExitCode()
{
    const std::string message = DATA_GetMissingFileMessage();
    if (message.empty())
        return 0;
    PLAT_MessageBox(nullptr, message.c_str(), GAME_GetWindowTitle(), MB_OK | MB_ICONERROR);
    return GAME_EXIT_MISSING_DATA;
}

// Failure exit of start-up: what exists is released, in the order shutdown releases it (a screen
// whose start failed, with its record, first).
int32_t StartupFailureExit()
{
    if (g_pCurrentMode)
    {
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
    if (g_pRenderer)
        g_pRenderer->Shutdown();
    GAME_FreeSound();
    delete g_pRenderer;
    g_pRenderer = nullptr;
    return FailureExitCode();
}

void ReleaseAll()
{
    GAME_Release();
    GAME_FreeSound();
}

// The calendar time of the first frame shown, in milliseconds: the start-up benchmark reads it
// against the time it launched the program.
void LogFirstFrame()
{
    static bool s_bLogged = false;
    if (s_bLogged)
        return;
    s_bLogged = true;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    LOG_Message(200, "first frame shown at %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

// Hands one waiting window message to its window (and the movie window's keys and clicks to the
// screen too); false when there is none, or it is the quit message (left in the queue for the loop).
bool DispatchOneMessage(HACCEL hAccel)
{
    MSG msg;
    if (!PLAT_PeekMessage(&msg, PM_NOREMOVE) || msg.message == WM_QUIT || !PLAT_GetMessage(&msg))
        return false;
    HWND hMain = g_pRenderer ? g_pRenderer->GetWindow() : nullptr;
    if (!PLAT_TranslateAccelerator(hMain, hAccel, &msg))
    {
        PLAT_TranslateMessage(&msg);
        PLAT_DispatchMessage(&msg);
    }
    // The movie window's keys and clicks are the screen's too.
    if (msg.hwnd != hMain && (msg.message == WM_KEYDOWN || msg.message == WM_LBUTTONDOWN) && g_pCurrentMode)
        g_pCurrentMode->HandleMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    return true;
}

// One pass of the program's logic; false, with the log's line, when it failed.
bool RunAction()
{
    const int32_t nResult = GAME_Action();
    if (nResult >= 0)
        return true;
    LOG_Message(100, "frame action failed: %s\n  The program will now exit.\n",
                g_pRenderer ? g_pRenderer->ErrorName(nResult) : "");
    return false;
}

// Runs the next pass while the renderer fills the frame just sent. The messages that came while
// the frame was drawn go first, as they would before the pass at the top of the loop, so the pass
// sees the player's input in the order it came. False when the pass failed.
bool StepWhileFrameFills(HACCEL hAccel, bool& bSteppedAhead)
{
    do
        GAME_DispatchDPlayMessages();
    while (DispatchOneMessage(hAccel));
    // A message may have ended the screen or asked for the next.
    if (!GAME_CanStepWhileFrameFills())
        return true;
    if (!RunAction())
        return false;
    bSteppedAhead = true;
    return true;
}

// The main loop; returns the exit code. A frame: the pass (unless it ran while the last frame
// was filled), the frame drawn and sent, the next pass where the screen allows it, the frame shown.
int32_t RunMainLoop(HACCEL hAccel)
{
    bool bSteppedAhead = false;
    for (;;)
    {
        GAME_DispatchDPlayMessages();
        MSG msg;
        if (PLAT_PeekMessage(&msg, PM_NOREMOVE))
        {
            if (msg.message == WM_QUIT && PLAT_GetMessage(&msg) == FALSE)
            {
                ReleaseAll();
                return static_cast<int32_t>(msg.wParam);
            }
            DispatchOneMessage(hAccel);
            continue;
        }
        if (g_bAppActive)
        {
            // A pass run ahead that asked for another screen: the change is made now, as it
            // would have been at this pass.
            if ((!bSteppedAhead || (g_pCurrentMode && g_pCurrentMode->m_bModeChangePending)) && !RunAction())
            {
                ReleaseAll();
                return FailureExitCode();
            }
            bSteppedAhead = false;
            if (g_bProfiling)
                Sys_StartTimer("gamedefs::TotalGraphics", 0);
            GAME_SendScene();
            const bool bStepped = !GAME_CanStepWhileFrameFills() || StepWhileFrameFills(hAccel, bSteppedAhead);
            const int32_t nResult = GAME_ShowScene();
            if (g_bProfiling)
                Sys_StopTimer("gamedefs::TotalGraphics");
            if (!bStepped)
            {
                ReleaseAll();
                return FailureExitCode();
            }
            if (nResult < 0)
            {
                ReleaseAll();
                LOG_Message(100, "Displaying the next frame failed. The program will now exit.\n");
                return 0;
            }
            LogFirstFrame();
        }
        else
        {
            PLAT_WaitMessage();
        }
        g_dwLastLoopTime = SYS_GetTime();
        // An animated mouse cursor shows the frame of the time the pass ended.
        PLAT_AnimateCursor(g_dwLastLoopTime);
    }
}
} // namespace

void GAME_SetRendererMaker(RendererMaker pMaker)
{
    s_pRendererMaker = pMaker ? pMaker : MakeProgramRenderer;
}

const char* GAME_GetWindowTitle()
{
    switch (GAME_GetEdition())
    {
    case EDITION_CIRN:
        return "Cirn";
    case EDITION_BEXA:
        return "Varosa 3";
    case EDITION_DOLV:
        return "Dolv";
    case EDITION_YARV:
        return "Yarv";
    default:
        return "Varosa 2";
    }
}

int32_t GAME_CreateRenderer(bool bUseOpenGL, HINSTANCE hInstance, int32_t nCmdShow, const char* pTitle)
{
    CIntList depths;
    depths.Add(24);
    depths.Add(32);
    depths.Add(16);
    g_pRenderer = s_pRendererMaker(bUseOpenGL);
    if (!g_pRenderer)
        return 0;
    // Both failures are written to the log whatever its threshold: the player has nothing else
    // to go on.
    if (FAILED(g_pRenderer->CreateAppWindow(hInstance, nCmdShow, GAME_WndProc, pTitle, true)))
    {
        LOG_Message(200, "The game window could not be made (%s). \nExiting program.\n", PLAT_GetVideoError());
        delete g_pRenderer;
        g_pRenderer = nullptr;
    }
    else if (FAILED(g_pRenderer->CreateDisplay(&depths, GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT, true)))
    {
        LOG_Message(200, "Renderer init failed (%s). \nExiting program.\n", PLAT_GetVideoError());
        // The window goes with the renderer.
        g_pRenderer->Shutdown();
        delete g_pRenderer;
        g_pRenderer = nullptr;
    }
    return 0;
}

void GAME_ListDisplayModes()
{
    FreeDisplayModes();
    int32_t nCount = g_pRenderer ? g_pRenderer->CountDisplayModes(true) : 0;
    if (nCount <= 0)
    {
        g_nNumDisplayModes = 1;
        g_ppDisplayModes = new SDisplayModeSize*[1];
        g_ppDisplayModes[0] = new SDisplayModeSize{GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT};
    }
    else
    {
        g_nNumDisplayModes = nCount;
        g_ppDisplayModes = new SDisplayModeSize*[nCount];
        for (int32_t i = 0; i < nCount; ++i)
            g_ppDisplayModes[i] = new SDisplayModeSize;
        g_pRenderer->GetDisplayModes(g_ppDisplayModes, nCount, true);
    }
    g_nDisplayModeIndex = 0;
    for (int32_t i = 0; i < g_nNumDisplayModes; ++i)
        if (g_ppDisplayModes[i]->nWidth == GAME_SCREEN_WIDTH && g_ppDisplayModes[i]->nHeight == GAME_SCREEN_HEIGHT)
        {
            g_nDisplayModeIndex = i;
            break;
        }
}

namespace
{
// The options record owns the volumes the sound plays by, and says which of effects and music play.
void ApplySoundOptions()
{
    if (!g_pSoundManager || !g_pOptionsInfo)
        return;
    g_pSoundManager->SetOptions(g_pOptionsInfo);
    g_pSoundManager->EnableEffects(g_pOptionsInfo->m_bSoundEffects != 0);
    g_pSoundManager->EnableMusic(g_pOptionsInfo->m_bMusic != 0);
    g_pSoundManager->SetVolumes(g_pOptionsInfo->m_nEffectsVolume, g_pOptionsInfo->m_nEffectsVolume,
                                g_pOptionsInfo->m_nMusicVolume);
}
} // namespace

int32_t GAME_InitSound(HWND hWnd)
{
    g_pSoundManager = new CSoundX;
    HRESULT hr = g_pSoundManager->Init(hWnd, true);
    if (hr < 0)
    {
        LOG_Message(100, "Could not initialize direct sound!\n");
        return hr;
    }
    ApplySoundOptions();
    return 0;
}

void GAME_StartSound()
{
    if (g_pSoundManager || GAME_InitSound(nullptr) >= 0)
        return;
    delete g_pSoundManager;
    g_pSoundManager = nullptr;
}

int32_t GAME_Init(CDDInterModeData* pRecord, int32_t nMode)
{
    LOG_Message(25, "::GAME_Init\n");
    MATH_InitTrigTables();
    delete g_pOptionsInfo;
    g_pOptionsInfo = new COptionsInfo;
    GAME_ReadOptions();  // a missing file keeps the defaults
    ApplySoundOptions(); // the device opened before the options were read
    if (!g_pSoundManager && GAME_InitSound(g_pRenderer ? g_pRenderer->GetWindow() : nullptr) < 0)
    {
        delete g_pSoundManager;
        g_pSoundManager = nullptr;
        delete g_pRenderer;
        g_pRenderer = nullptr;
        LOG_Message(100, "DirectSound init failed. \nExiting program.\n");
        return E_FAIL;
    }
    return GAME_InitMode(nMode, pRecord);
}

void GAME_FreeSound()
{
    LOG_Message(25, "Entering GAME_FreeSound()\n");
    delete g_pSoundManager;
    g_pSoundManager = nullptr;
    GAME_FreeDirectPlay();
}

int32_t GAME_WinMain(HINSTANCE hInstance, const char* pCmdLine, int32_t nCmdShow)
{
    GAME_SetFlagWords();
    GAME_InstallUIShellInterface();
    DATA_ClearMissingFile();
    CInputParams inputParams;
    LOG_Open("result.txt");
    GAME_ApplyTestRunSettings();
    inputParams.Read(FILEID_INPUT_PARAMS);
    CTextLoading texts;
    GAME_SetDPlayModeHandler(ForwardNetworkMessage);

    bool bDirect3D = false;
    const std::string commandLine = TakeDirect3DOption(pCmdLine, bDirect3D);
    if (bDirect3D)
        g_bUseOpenGL = 0;
    // The sound device opens on a thread of its own while the window and its context are made.
    GAME_StartSound();
    // The logo's movie needs FFmpeg's libraries: they load on a thread of their own while the video
    // starts. (Started after the sound's thread, whose start would wait for the loader, and before
    // the window's drawing context, whose libraries the loader takes in turn with these.)
    PLAT_StartLoadingMovieLibrary();
    GAME_CreateRenderer(g_bUseOpenGL != 0, hInstance, nCmdShow, GAME_GetWindowTitle());
    texts.Wait();
    if (!g_pRenderer)
        return NoDisplayExit();
    // Without its texts every screen would show blank buttons: the game does not start.
    if (!DATA_GetMissingFile().empty())
        return StartupFailureExit();
    bool bJusk = (g_dwEditionFlags & EDITION_MASK_ROOTED) == 0;
    if (!bJusk)
    {
        GAME_ListDisplayModes();
        InitCursors();
    }
    HACCEL hAccel = PLAT_LoadAccelerators(hInstance, IDR_ACCELERATOR);

    CDDInterModeData* pRecord = nullptr;
    int nMode = MODE_LOGO;
    if (!GAME_ParseCommandLine(commandLine.c_str(), &pRecord, &nMode))
        return StartupFailureExit();
    if (GAME_Init(pRecord, nMode) < 0)
        return StartupFailureExit();
    if ((g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) && g_pOptionsInfo)
    {
        g_nDisplayModeIndex = g_pOptionsInfo->m_nDisplayMode;
        if (g_nDisplayModeIndex < 0 || g_nDisplayModeIndex >= g_nNumDisplayModes)
            g_nDisplayModeIndex = 0;
    }
    return RunMainLoop(hAccel);
}

std::string GAME_JoinCommandLine(int argc, char** argv)
{
    std::string line;
    bool bQuoteNext = false;
    for (int i = 1; i < argc && argv; ++i)
    {
        std::string arg = argv[i] ? argv[i] : "";
        if (!line.empty())
            line += ' ';
        bool bQuote = bQuoteNext || arg.find(' ') != std::string::npos;
        line += bQuote ? "\"" + arg + "\"" : arg;
        bQuoteNext = arg == "-playersName";
    }
    return line;
}

int GAME_Main(int argc, char** argv)
{
    std::string line = GAME_JoinCommandLine(argc, argv);
    return GAME_WinMain(nullptr, line.c_str(), SW_SHOWNORMAL);
}
