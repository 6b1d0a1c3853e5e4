// Placing a window on the desktop: the size of its drawing area, its position, and whether it
// stays above the others.
#pragma once

#include "platform/WinWindow.h"

// The desktop area windows may use (without task bars); (0, 0, 1024, 768) when it is unknown.
bool PLAT_GetWorkArea(RECT* pRect);
// Resizes the window so its drawing area is nWidth x nHeight.
bool PLAT_SetClientSize(HWND hWnd, int32_t nWidth, int32_t nHeight);
// The window's top-left corner on the desktop.
bool PLAT_GetWindowPosition(HWND hWnd, POINT* pPoint);
bool PLAT_MoveWindowTo(HWND hWnd, int32_t x, int32_t y);
bool PLAT_SetTopmost(HWND hWnd, bool bTopmost);
