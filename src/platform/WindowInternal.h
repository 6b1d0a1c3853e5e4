// What the platform layer's own files know of a window (not for the layers above).
#pragma once

#include "platform/WinWindow.h"

#include <string>

struct SDL_Window;

struct SPlatWindow
{
    SDL_Window* pWindow = nullptr;
    std::string className;
    WNDPROC pProc = nullptr;
    UINT nClassStyle = 0;
    bool bVisible = false;
    bool bSized = false;     // WM_SIZE was sent on the first show
    bool bDestroyed = false; // the handle stays valid, but it is no longer a window
    int nPixelFormat = 0;
    // While the window shows the program's drawing area scaled on a full screen of another size
    // (PLAT_ShowScaledFullScreen): the size of that area; 0 otherwise.
    int32_t nScaledWidth = 0;
    int32_t nScaledHeight = 0;
};

// The window behind a handle, or null when the handle is no live window.
SPlatWindow* PLAT_GetLiveWindow(HWND hWnd);
