// Windows of the platform layer: window classes (a name with its procedure), top-level windows on
// SDL2, messages sent straight to a window procedure, and the default handling of messages.
#pragma once

#include "platform/LetterBox.h"
#include "platform/WinWindow.h"

// Window styles the program uses.
constexpr DWORD WS_POPUP = 0x80000000u;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000u;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000u;
constexpr DWORD WS_BORDER = 0x00800000u;
constexpr DWORD WS_SYSMENU = 0x00080000u;
constexpr DWORD WS_EX_APPWINDOW = 0x00040000u;
// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;

// False when the name is taken.
bool PLAT_RegisterClass(const char* pClassName, WNDPROC pProc, HINSTANCE hInstance, UINT nClassStyle);
// False when the class does not exist or a window of it still lives.
bool PLAT_UnregisterClass(const char* pClassName, HINSTANCE hInstance);

// A hidden top-level window of a registered class; null on failure. Without WS_BORDER the window
// has no frame. The procedure gets WM_CREATE before the call returns.
HWND PLAT_CreateWindow(DWORD nExStyle, const char* pClassName, const char* pTitle, DWORD nStyle, int x, int y,
                       int nWidth, int nHeight, HINSTANCE hInstance);
// Sends WM_DESTROY, then closes the window; false when it is no (longer a) window.
bool PLAT_DestroyWindow(HWND hWnd);
bool PLAT_IsWindow(HWND hWnd);
// SW_HIDE hides; any other command shows. A window shown for the first time gets WM_SIZE.
bool PLAT_ShowWindow(HWND hWnd, int nCmdShow);
bool PLAT_SetForegroundWindow(HWND hWnd);
HWND PLAT_SetFocus(HWND hWnd);
// (0, 0, width, height) of the window's drawing area; all zero and false for no window. A window
// that shows its drawing area scaled reports the area's own size, not the screen's.
bool PLAT_GetClientRect(HWND hWnd, RECT* pRect);
// How a window that shows its drawing area scaled on the full screen places it there (window
// coordinates); false for a window that shows it as it is.
bool PLAT_GetWindowLetterBox(HWND hWnd, CLetterBox* pBox);
// The first window created that still lives (the one that gets the session's quit request).
HWND PLAT_GetMainWindow();

// Calls the window's procedure now; 0 for no window.
LRESULT PLAT_SendMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
// The default handling: WM_CLOSE destroys the window, Alt+F4 and SC_CLOSE ask it to close.
LRESULT PLAT_DefWindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);

// The window of an SDL window id; null when it is none of ours.
HWND PLAT_FindWindowBySDLId(uint32_t nWindowId);
// Starts the video subsystem once; false when there is no display to talk to.
bool PLAT_InitVideo();
// What the window system said about its last failure; empty when it said nothing.
const char* PLAT_GetVideoError();
