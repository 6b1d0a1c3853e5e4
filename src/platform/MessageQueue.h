// The message loop of the program's thread: messages posted by the program and the messages made
// from SDL's input and window events wait in one queue, in the order they arose; WM_QUIT comes
// only when nothing else waits. Also the keyboard accelerators.
#pragma once

#include "platform/WinWindow.h"

// Takes (PM_REMOVE) or looks at (PM_NOREMOVE) the first waiting message; FALSE when none waits.
BOOL PLAT_PeekMessage(MSG* pMsg, UINT nRemove);
// Waits for and takes the next message; FALSE for WM_QUIT (then in *pMsg as well), TRUE otherwise.
BOOL PLAT_GetMessage(MSG* pMsg);
// Blocks until a message waits. Returns at once when none can come (no display).
BOOL PLAT_WaitMessage();
// Queues a message for a window's procedure; FALSE for a handle that is no window.
BOOL PLAT_PostMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
// WM_QUIT with the exit code comes after the messages that already wait.
void PLAT_PostQuitMessage(int nExitCode);
// Characters are made together with their key messages here, so nothing is left to translate;
// TRUE for key messages, as the program expects.
BOOL PLAT_TranslateMessage(const MSG* pMsg);
// Hands a message to its window's procedure; 0 for a message without a (live) window.
LRESULT PLAT_DispatchMessage(const MSG* pMsg);
// Empties the queue and forgets a posted quit (tests start from a clean queue).
void PLAT_ResetMessageQueue();

// Keyboard accelerators: a key with its modifiers gives a WM_COMMAND with the command number.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL
{
    BYTE fVirt = 0;
    WORD key = 0;
    WORD cmd = 0;
};

// The program's accelerator resource: Alt+X, the exit command.
constexpr int IDR_ACCELERATOR = 102;
constexpr WORD ID_ACCEL_EXIT = 40001;

// The table of an accelerator resource of the program; null for an unknown resource.
HACCEL PLAT_LoadAccelerators(HINSTANCE hInstance, int nResource);
HACCEL PLAT_CreateAcceleratorTable(const ACCEL* pEntries, int nEntries);
// When the message is the key-down of an accelerator, sends WM_COMMAND (low word: the command,
// high word 1) to the window and returns non-zero; the message is then not dispatched.
int PLAT_TranslateAccelerator(HWND hWnd, HACCEL hAccel, const MSG* pMsg);

// Turns an SDL event into queued messages now, as if it had just arrived (tests feed synthetic
// input through it).
union SDL_Event;
void PLAT_QueueEvent(const SDL_Event& event);
