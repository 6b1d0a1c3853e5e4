#include "platform/Window.h"

#include "platform/SdlStartLock.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowInternal.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct SWindowClass
{
    std::string name;
    WNDPROC pProc = nullptr;
    UINT nStyle = 0;
};

std::vector<SWindowClass> s_aClasses;
// Windows live here until the process ends, so a handle to a destroyed window stays safe to pass.
std::vector<std::unique_ptr<SPlatWindow>> s_aWindows;

SWindowClass* FindClass(const char* pName)
{
    for (SWindowClass& wc : s_aClasses)
        if (pName && wc.name == pName)
            return &wc;
    return nullptr;
}

// Without an X server (or Wayland) SDL falls back on drivers that show nothing: a window there
// would run unseen. They count only when asked for by name.
bool HasScreen()
{
    const char* pDriver = SDL_GetCurrentVideoDriver();
    if (!pDriver || (strcmp(pDriver, "offscreen") != 0 && strcmp(pDriver, "dummy") != 0))
        return true;
    const char* pAsked = getenv("SDL_VIDEODRIVER");
    return pAsked && strstr(pAsked, pDriver);
}

bool HasLiveWindowOfClass(const std::string& name)
{
    return std::any_of(s_aWindows.begin(), s_aWindows.end(),
                       [&](const auto& p) { return !p->bDestroyed && p->className == name; });
}

// Starts SDL's video on a driver that shows windows; false, with SDL's error, when there is none.
bool StartVideoOnScreen()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    if (HasScreen())
        return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("no display to show windows on: no X server answers at DISPLAY");
    return false;
}
} // namespace

// An X server named by DISPLAY has once answered no connection for a moment, beside a full build,
// and the next window, made moments later in the same process, opened: it gets a few more tries
// before the game takes it for missing. Without DISPLAY there is nothing to wait for.
bool PLAT_InitVideo()
{
    // Started already (the display's every query asks): no lock, which the sound's opening thread
    // holds while SDL tries the machine's sound drivers. SDL reads the video's own count alone,
    // which only the thread that starts the video writes.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    std::lock_guard<std::mutex> lock(PLAT_GetSdlStartLock());
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    const char* pDisplay = getenv("DISPLAY");
    const int nTries = pDisplay && *pDisplay ? 5 : 1;
    for (int nTry = 1; !StartVideoOnScreen(); ++nTry)
    {
        if (nTry == nTries)
            return false;
        SDL_Delay(100);
    }
    // One OpenGL visual for every window: 24-bit colour, 24-bit depth, double buffered.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    return true;
}

const char* PLAT_GetVideoError()
{
    const char* pError = SDL_GetError();
    return pError ? pError : "";
}

SPlatWindow* PLAT_GetLiveWindow(HWND hWnd)
{
    for (const auto& p : s_aWindows)
        if (p.get() == hWnd)
            return p->bDestroyed ? nullptr : p.get();
    return nullptr;
}

bool PLAT_RegisterClass(const char* pClassName, WNDPROC pProc, HINSTANCE, UINT nClassStyle)
{
    if (!pClassName || !pProc || FindClass(pClassName))
        return false;
    s_aClasses.push_back({pClassName, pProc, nClassStyle});
    return true;
}

bool PLAT_UnregisterClass(const char* pClassName, HINSTANCE)
{
    SWindowClass* pClass = FindClass(pClassName);
    if (!pClass || HasLiveWindowOfClass(pClass->name))
        return false;
    s_aClasses.erase(s_aClasses.begin() + (pClass - s_aClasses.data()));
    return true;
}

HWND PLAT_CreateWindow(DWORD, const char* pClassName, const char* pTitle, DWORD nStyle, int x, int y, int nWidth,
                       int nHeight, HINSTANCE)
{
    SWindowClass* pClass = FindClass(pClassName);
    if (!pClass || !PLAT_InitVideo())
        return nullptr;
    Uint32 nFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (!(nStyle & WS_BORDER))
        nFlags |= SDL_WINDOW_BORDERLESS;
    SDL_Window* pSDLWindow = SDL_CreateWindow(pTitle ? pTitle : "", x, y, nWidth, nHeight, nFlags);
    if (!pSDLWindow)
        return nullptr;
    auto pWindow = std::make_unique<SPlatWindow>();
    pWindow->pWindow = pSDLWindow;
    pWindow->className = pClass->name;
    pWindow->pProc = pClass->pProc;
    pWindow->nClassStyle = pClass->nStyle;
    HWND hWnd = pWindow.get();
    s_aWindows.push_back(std::move(pWindow));
    PLAT_SendMessage(hWnd, WM_CREATE, 0, 0);
    return hWnd;
}

bool PLAT_DestroyWindow(HWND hWnd)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow)
        return false;
    PLAT_SendMessage(hWnd, WM_DESTROY, 0, 0);
    pWindow->bDestroyed = true;
    SDL_DestroyWindow(pWindow->pWindow);
    pWindow->pWindow = nullptr;
    return true;
}

bool PLAT_IsWindow(HWND hWnd)
{
    return PLAT_GetLiveWindow(hWnd) != nullptr;
}

bool PLAT_ShowWindow(HWND hWnd, int nCmdShow)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow)
        return false;
    bool bWasVisible = pWindow->bVisible;
    if (nCmdShow == SW_HIDE)
    {
        SDL_HideWindow(pWindow->pWindow);
        pWindow->bVisible = false;
        return bWasVisible;
    }
    SDL_ShowWindow(pWindow->pWindow);
    pWindow->bVisible = true;
    if (!pWindow->bSized)
    {
        // A window learns its size when it is first shown, before any queued message.
        pWindow->bSized = true;
        RECT rc;
        PLAT_GetClientRect(hWnd, &rc);
        PLAT_SendMessage(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.right, rc.bottom));
    }
    return bWasVisible;
}

bool PLAT_SetForegroundWindow(HWND hWnd)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow)
        return false;
    SDL_RaiseWindow(pWindow->pWindow);
    return true;
}

HWND PLAT_SetFocus(HWND hWnd)
{
    static HWND s_hFocus = nullptr;
    HWND hPrevious = s_hFocus;
    if (SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd))
    {
        SDL_SetWindowInputFocus(pWindow->pWindow);
        s_hFocus = hWnd;
    }
    return hPrevious;
}

bool PLAT_GetClientRect(HWND hWnd, RECT* pRect)
{
    if (!pRect)
        return false;
    *pRect = RECT();
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow)
        return false;
    int w = pWindow->nScaledWidth, h = pWindow->nScaledHeight;
    if (w <= 0 || h <= 0)
        SDL_GetWindowSize(pWindow->pWindow, &w, &h);
    pRect->right = w;
    pRect->bottom = h;
    return true;
}

bool PLAT_GetWindowLetterBox(HWND hWnd, CLetterBox* pBox)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow || pWindow->nScaledWidth <= 0 || pWindow->nScaledHeight <= 0)
        return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(pWindow->pWindow, &w, &h);
    if (pBox)
        *pBox = CLetterBox(pWindow->nScaledWidth, pWindow->nScaledHeight, w, h);
    return true;
}

HWND PLAT_GetMainWindow()
{
    for (const auto& p : s_aWindows)
        if (!p->bDestroyed)
            return p.get();
    return nullptr;
}

HWND PLAT_FindWindowBySDLId(uint32_t nWindowId)
{
    for (const auto& p : s_aWindows)
        if (!p->bDestroyed && SDL_GetWindowID(p->pWindow) == nWindowId)
            return p.get();
    return nullptr;
}

LRESULT PLAT_SendMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow || !pWindow->pProc)
        return 0;
    return pWindow->pProc(hWnd, nMessage, wParam, lParam);
}

LRESULT PLAT_DefWindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage)
    {
    case WM_CLOSE:
        PLAT_DestroyWindow(hWnd);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE)
            PLAT_SendMessage(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == static_cast<WPARAM>(VK_F4) && (lParam & KF_ALTDOWN_BIT))
            PLAT_SendMessage(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    default:
        return 0;
    }
}
