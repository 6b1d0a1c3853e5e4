#include "platform/DisplayModes.h"

#include "platform/Window.h"
#include "platform/WindowInternal.h"
#include "platform/WindowManager.h"

#include <SDL.h>

namespace
{
const std::vector<DEVMODEA>* s_pTestModes = nullptr;
DEVMODEA s_TestCurrent;
DisplayChangeHook s_pTestChange = nullptr;

DEVMODEA ModeFromSDL(const SDL_DisplayMode& mode)
{
    DEVMODEA dm;
    dm.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    dm.dmBitsPerPel = SDL_BITSPERPIXEL(mode.format);
    dm.dmPelsWidth = static_cast<DWORD>(mode.w);
    dm.dmPelsHeight = static_cast<DWORD>(mode.h);
    dm.dmDisplayFrequency = static_cast<DWORD>(mode.refresh_rate);
    return dm;
}

bool SameMode(const DEVMODEA& a, const DEVMODEA& b)
{
    return a.dmPelsWidth == b.dmPelsWidth && a.dmPelsHeight == b.dmPelsHeight && a.dmBitsPerPel == b.dmBitsPerPel &&
           a.dmDisplayFrequency == b.dmDisplayFrequency;
}

// The SDL mode that the request names; false when the display has none such.
bool FindSDLMode(const DEVMODEA& request, SDL_DisplayMode* pMode)
{
    int nModes = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < nModes; ++i)
        if (SDL_GetDisplayMode(0, i, pMode) == 0 && SameMode(ModeFromSDL(*pMode), request))
            return true;
    return false;
}

// A window that showed its drawing area scaled leaves the full screen and shows it as it is.
void EndScaledFullScreen(SPlatWindow* pWindow)
{
    if (!pWindow || pWindow->nScaledWidth <= 0)
        return;
    pWindow->nScaledWidth = 0;
    pWindow->nScaledHeight = 0;
    SDL_SetWindowFullscreen(pWindow->pWindow, 0);
}

// Places the window over the whole display, as full screen shows it.
bool CoverDisplay(SPlatWindow* pWindow)
{
    int nDisplay = SDL_GetWindowDisplayIndex(pWindow->pWindow);
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(nDisplay < 0 ? 0 : nDisplay, &bounds) != 0)
        return false;
    SDL_SetWindowPosition(pWindow->pWindow, bounds.x, bounds.y);
    SDL_SetWindowSize(pWindow->pWindow, bounds.w, bounds.h);
    return true;
}

// Without a window manager nobody acts on SDL's full-screen request, and SDL waits a tenth of a
// second for an answer each time (at the start, before the first frame). When the display already
// runs in the mode asked for, a window over the whole display is what full screen would show: the
// window is placed so, and SDL is not asked. A window SDL already holds full screen stays SDL's.
bool CoverDisplayWithoutWindowManager(SPlatWindow* pWindow, const SDL_DisplayMode* pMode)
{
    if (SDL_GetWindowFlags(pWindow->pWindow) & SDL_WINDOW_FULLSCREEN)
        return false;
    SDL_DisplayMode current;
    if (pMode && (SDL_GetCurrentDisplayMode(0, &current) != 0 || current.w != pMode->w || current.h != pMode->h ||
                  current.refresh_rate != pMode->refresh_rate))
        return false;
    return !PLAT_DisplayHasWindowManager(pWindow->pWindow) && CoverDisplay(pWindow);
}
} // namespace

void PLAT_SetDisplayModeSource(const std::vector<DEVMODEA>* pModes, const DEVMODEA* pCurrent, DisplayChangeHook pChange)
{
    s_pTestModes = pModes;
    s_TestCurrent = pCurrent ? *pCurrent : DEVMODEA();
    s_pTestChange = pChange;
}

BOOL PLAT_EnumDisplaySettings(DWORD nMode, DEVMODEA* pMode)
{
    if (!pMode)
        return FALSE;
    if (s_pTestModes)
    {
        if (nMode == ENUM_CURRENT_SETTINGS || nMode == ENUM_REGISTRY_SETTINGS)
            *pMode = s_TestCurrent;
        else if (nMode < s_pTestModes->size())
            *pMode = (*s_pTestModes)[nMode];
        else
            return FALSE;
        return TRUE;
    }
    if (!PLAT_InitVideo())
        return FALSE;
    SDL_DisplayMode mode;
    int nResult = -1;
    if (nMode == ENUM_CURRENT_SETTINGS)
        nResult = SDL_GetCurrentDisplayMode(0, &mode);
    else if (nMode == ENUM_REGISTRY_SETTINGS)
        nResult = SDL_GetDesktopDisplayMode(0, &mode);
    else if (nMode < static_cast<DWORD>(SDL_GetNumDisplayModes(0)))
        nResult = SDL_GetDisplayMode(0, static_cast<int>(nMode), &mode);
    if (nResult != 0)
        return FALSE;
    *pMode = ModeFromSDL(mode);
    return TRUE;
}

LONG PLAT_ChangeDisplaySettings(const DEVMODEA* pMode, DWORD nFlags)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(PLAT_GetMainWindow());
    EndScaledFullScreen(pWindow);
    if (s_pTestModes)
        return s_pTestChange ? s_pTestChange(pMode, nFlags) : DISP_CHANGE_SUCCESSFUL;
    if (!PLAT_InitVideo())
        return DISP_CHANGE_FAILED;
    if (!pMode)
    {
        if (pWindow && SDL_SetWindowFullscreen(pWindow->pWindow, 0) != 0)
            return DISP_CHANGE_FAILED;
        return DISP_CHANGE_SUCCESSFUL;
    }
    SDL_DisplayMode mode;
    if (!FindSDLMode(*pMode, &mode))
        return DISP_CHANGE_BADMODE;
    // The mode belongs to the program's full-screen window; without one there is nothing to show.
    if (!pWindow || SDL_SetWindowDisplayMode(pWindow->pWindow, &mode) != 0)
        return DISP_CHANGE_FAILED;
    if ((nFlags & CDS_FULLSCREEN) && CoverDisplayWithoutWindowManager(pWindow, &mode))
        return DISP_CHANGE_SUCCESSFUL;
    if ((nFlags & CDS_FULLSCREEN) && SDL_SetWindowFullscreen(pWindow->pWindow, SDL_WINDOW_FULLSCREEN) != 0)
        return DISP_CHANGE_FAILED;
    return DISP_CHANGE_SUCCESSFUL;
}

bool PLAT_ShowScaledFullScreen(HWND hWnd, int32_t nWidth, int32_t nHeight)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow || nWidth <= 0 || nHeight <= 0)
        return false;
    // Without a window manager nobody acts on the full-screen request, so the window is first
    // made to cover the screen itself; then the request is not made at all.
    bool bCovered = CoverDisplayWithoutWindowManager(pWindow, nullptr);
    if (!bCovered &&
        (!CoverDisplay(pWindow) || SDL_SetWindowFullscreen(pWindow->pWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0))
        return false;
    pWindow->nScaledWidth = nWidth;
    pWindow->nScaledHeight = nHeight;
    return true;
}
