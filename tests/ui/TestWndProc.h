// The window procedure of the tests' real windows: every message gets the platform's default
// handling.
#pragma once

#include "platform/Window.h"

inline LRESULT TestWndProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
}
