/*
 * Moves, sizes and layers windows through SDL, and reads the desktop area left for them; a
 * function given an HWND looks up its live SPlatWindow first and returns false when there is none.
 */
#include "platform/WindowPlacement.h"

#include "platform/Window.h"
#include "platform/WindowInternal.h"

#include <SDL.h>

bool PLAT_GetWorkArea(RECT* pRect)
{
    if (!pRect)
        return false;
    *pRect = RECT{0, 0, 1024, 768};
    SDL_Rect bounds;
    // Only display 0 is asked. Right and bottom are sums, so a usable area of 1920 x 1040 at (0,
    // 40) becomes {0, 40, 1920, 1080}. On failure the default rectangle set above stays in pRect
    // beside the false result.
    if (!PLAT_InitVideo() || SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        return false;
    *pRect = RECT{bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h};
    return true;
}

bool PLAT_SetClientSize(HWND hWnd, int32_t nWidth, int32_t nHeight)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow || nWidth <= 0 || nHeight <= 0)
        return false;
    // SDL sizes the drawing area itself; the frame comes on top.
    SDL_SetWindowSize(pWindow->pWindow, nWidth, nHeight);
    return true;
}

bool PLAT_GetWindowPosition(HWND hWnd, POINT* pPoint)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow || !pPoint)
        return false;
    int x = 0, y = 0;
    SDL_GetWindowPosition(pWindow->pWindow, &x, &y);
    pPoint->x = x;
    pPoint->y = y;
    return true;
}

bool PLAT_MoveWindowTo(HWND hWnd, int32_t x, int32_t y)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow)
        return false;
    SDL_SetWindowPosition(pWindow->pWindow, x, y);
    return true;
}

bool PLAT_SetTopmost(HWND hWnd, bool bTopmost)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow)
        return false;
    SDL_SetWindowAlwaysOnTop(pWindow->pWindow, bTopmost ? SDL_TRUE : SDL_FALSE);
    return true;
}
