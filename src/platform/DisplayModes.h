// The display modes of the screen the program runs on: listing them and changing to one of them
// full-screen. Tests put a table of their own in place of the real display.
#pragma once

#include "platform/WinWindow.h"

#include <vector>

constexpr DWORD DM_BITSPERPEL = 0x00040000;
constexpr DWORD DM_PELSWIDTH = 0x00080000;
constexpr DWORD DM_PELSHEIGHT = 0x00100000;
constexpr DWORD DM_DISPLAYFREQUENCY = 0x00400000;

// Mode numbers of the enumeration besides 0, 1, 2, ...
constexpr DWORD ENUM_CURRENT_SETTINGS = 0xFFFFFFFFu;
constexpr DWORD ENUM_REGISTRY_SETTINGS = 0xFFFFFFFEu;

constexpr DWORD CDS_FULLSCREEN = 0x00000004;
constexpr LONG DISP_CHANGE_SUCCESSFUL = 0;
constexpr LONG DISP_CHANGE_FAILED = -1;
constexpr LONG DISP_CHANGE_BADMODE = -2;

struct DEVMODEA
{
    WORD dmSize = sizeof(DEVMODEA);
    DWORD dmFields = 0;
    DWORD dmBitsPerPel = 0;
    DWORD dmPelsWidth = 0;
    DWORD dmPelsHeight = 0;
    DWORD dmDisplayFrequency = 0;
};

// Mode nMode of the display (FALSE past the last one), or the current or the desktop's
// (registry) mode.
BOOL PLAT_EnumDisplaySettings(DWORD nMode, DEVMODEA* pMode);
// Sets the mode full-screen on the program's window (CDS_FULLSCREEN); null puts the desktop's
// mode back and leaves full-screen. DISP_CHANGE_BADMODE for a mode the display does not list.
// Either way a scaled full screen (below) ends.
LONG PLAT_ChangeDisplaySettings(const DEVMODEA* pMode, DWORD nFlags);
// Full screen for a display the screen has no mode of that size for: the window covers the
// screen in the desktop's own mode, and its drawing area stays nWidth x nHeight to the program;
// OpenGL draws into that area off screen, and each swap shows it scaled to fit the screen with its
// proportions kept (black bars). Input comes back in the area's coordinates. False when the window
// cannot cover the screen.
bool PLAT_ShowScaledFullScreen(HWND hWnd, int32_t nWidth, int32_t nHeight);

// Tests: the modes, the current mode, and what a change answers; the changes asked for are
// recorded in order. Null modes put the real display back.
using DisplayChangeHook = LONG (*)(const DEVMODEA* pMode, DWORD nFlags);
void PLAT_SetDisplayModeSource(const std::vector<DEVMODEA>* pModes, const DEVMODEA* pCurrent,
                               DisplayChangeHook pChange);
