// The program as a program: its program-wide state, start-up in a fixed order, the main loop with
// its frame limiter, the window procedure, the change from one screen to the next, drawing one
// frame, and the orderly shutdown.
#pragma once

#include "foundation/Size2i.h"
#include "platform/WinWindow.h"

#include <string>

class CDDInterModeData;
class CDDMode;
class CRenderer;
class CScene;
class CSoundX;
struct SDisplayModeSize;

// Program-wide state; each owner creates and deletes its object.
extern CDDMode* g_pCurrentMode;    // null between two screens and when none could be built
extern int32_t g_nCurrentModeType; // number of the current screen
extern CRenderer* g_pRenderer;     // owns the main window
extern CSoundX* g_pSoundManager;   // the sound manager
extern BYTE g_bUseOpenGL;          // 1: the OpenGL renderer; 0 with -direct3d
extern int32_t g_bAppActive;       // 0 while the window is minimised or hidden
extern DWORD g_dwLastLoopTime;     // SYS_GetTime at the end of the previous loop pass
extern DWORD g_dwLastActionTime;   // g_dwLastLoopTime when GAME_Action last worked
extern SDisplayModeSize** g_ppDisplayModes;
extern int32_t g_nNumDisplayModes;
extern int32_t g_nDisplayModeIndex;
extern BYTE g_bShuttingDown;
extern BYTE g_bProfiling;

// Logic runs at most once in this many milliseconds and more (outside the battle, in the editions
// with the limiter).
constexpr DWORD GAME_FRAME_INTERVAL_MS = 34;
constexpr int32_t GAME_SCREEN_WIDTH = 1024;
constexpr int32_t GAME_SCREEN_HEIGHT = 768;

// The exit code when no window or display can be made.
constexpr int32_t GAME_EXIT_NO_DISPLAY = 1;
// The exit code when a file the game cannot do without is missing or damaged (DATA_ReportMissingFile).
constexpr int32_t GAME_EXIT_MISSING_DATA = 1;

// The process entry: start-up, main loop and shutdown. Returns the exit code: the quit message's
// code on a normal exit, GAME_EXIT_NO_DISPLAY when no window or display can be made (logged, and
// told in a message box), GAME_EXIT_MISSING_DATA when a file the game cannot do without is missing
// or damaged (named in the log and a message box), 0 on every other failure exit.
int32_t GAME_WinMain(HINSTANCE hInstance, const char* pCmdLine, int32_t nCmdShow);

// The window title of the running edition.
const char* GAME_GetWindowTitle();
// Creates g_pRenderer with its window and display; null when either fails (logged). Always 0.
int32_t GAME_CreateRenderer(bool bUseOpenGL, HINSTANCE hInstance, int32_t nCmdShow, const char* pTitle);
// Fills the display-mode list from the renderer (one 1024 x 768 entry when it reports none) and
// chooses the 1024 x 768 entry.
void GAME_ListDisplayModes();
// Reads the options, starts the sound manager and builds the first mode.
int32_t GAME_Init(CDDInterModeData* pRecord, int32_t nMode);
int32_t GAME_InitSound(HWND hWnd);
// Starts the sound manager before the window exists: its device opens meanwhile on a thread of its
// own. GAME_Init gives it the options, or starts it when this failed.
void GAME_StartSound();
// One step of program logic; negative on failure.
int32_t GAME_Action();
// Draws and presents one frame; negative on failure.
int32_t GAME_DrawScene();
// The two halves of GAME_DrawScene: the current screen's frame drawn and handed to the renderer,
// which starts filling it, then shown (the wait for the renderer). The main loop runs the next
// step between them when the screen allows it (GAME_CanStepWhileFrameFills).
int32_t GAME_SendScene();
int32_t GAME_ShowScene();
// The current screen lets its next step run between sending a frame and showing it: no mode
// change waits, and the screen's step draws nothing of its own.
bool GAME_CanStepWhileFrameFills();
LRESULT GAME_WndProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
// Deletes the current mode and builds the next with its hand-over record.
int32_t GAME_ChangeModes(int32_t nNewMode);
// Releases the current mode, the renderer, the fonts, the texts and the options record.
void GAME_Release();
// The sound manager and the network manager, after GAME_Release.
void GAME_FreeSound();
CSize2i GAME_GetScreenSize();
// The current screen's scene; null without a current screen.
CScene* GAME_GetCurrentScene();

// Renderers by choice; tests and headless runs install a maker of their own (null restores the
// program's: OpenGL, or the Direct3D-like renderer when bUseOpenGL is false).
using RendererMaker = CRenderer* (*)(bool bUseOpenGL);
void GAME_SetRendererMaker(RendererMaker pMaker);

// The program's command line as one text, as the window system hands it over: the arguments after
// the program's name separated by blanks; an argument with a blank, or the one after
// "-playersName", is put back in the quotes the shell took away.
std::string GAME_JoinCommandLine(int argc, char** argv);
// The process entry of this platform: runs GAME_WinMain on the joined command line.
int GAME_Main(int argc, char** argv);
