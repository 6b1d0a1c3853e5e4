// The mouse cursor of the window system: cursors loaded from ".ani" files or taken from the
// system's standard set, the cursor shown, and the display counter that hides it.
// Cursors are drawn by SDL as colour cursors. Without an initialised SDL video subsystem (tests,
// a machine without display) handles are still made and kept, nothing is shown, and the game goes
// on. Main thread only.
#pragma once

#include "platform/WinTypes.h"

// The standard cursors by their system numbers.
constexpr int32_t IDC_ARROW = 32512;
constexpr int32_t IDC_IBEAM = 32513;
constexpr int32_t IDC_WAIT = 32514;
constexpr int32_t IDC_CROSS = 32515;
constexpr int32_t IDC_UPARROW = 32516;
constexpr int32_t IDC_SIZE = 32640;
constexpr int32_t IDC_ICON = 32641;
constexpr int32_t IDC_SIZENWSE = 32642;
constexpr int32_t IDC_SIZENESW = 32643;
constexpr int32_t IDC_SIZEWE = 32644;
constexpr int32_t IDC_SIZENS = 32645;
constexpr int32_t IDC_SIZEALL = 32646;
constexpr int32_t IDC_NO = 32648;

// The error numbers the cursor calls leave behind (PLAT_GetCursorError).
constexpr DWORD CURSOR_ERROR_NONE = 0;
constexpr DWORD CURSOR_ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD CURSOR_ERROR_INVALID_DATA = 13;
constexpr DWORD CURSOR_ERROR_NOT_STANDARD = 1813; // no standard cursor has that number

// True for the numbers of the standard cursors.
bool PLAT_IsSystemCursorId(int32_t nId);

// Reads an ".ani" file (the path is resolved); null, with the error set, when it cannot be read.
// The handle lives until PLAT_DestroyCursor or the end of the process.
HCURSOR PLAT_LoadCursorFromFile(const char* pPath);
// The standard cursor of that number (one handle per number, never destroyed); null for others.
HCURSOR PLAT_LoadSystemCursor(int32_t nId);
// Frees a cursor loaded from a file; the shown cursor falls back to none. Standard cursors stay.
void PLAT_DestroyCursor(HCURSOR hCursor);

// Makes the cursor current (null shows none) and returns the one that was.
HCURSOR PLAT_SetCursor(HCURSOR hCursor);
HCURSOR PLAT_GetCursor();
// Adds 1 (show) or takes 1 from the display counter and returns it; the cursor shows while the
// counter is 0 or more, as it is at the start.
int32_t PLAT_ShowCursor(BOOL bShow);
int32_t PLAT_GetCursorCounter();

// Called by the main loop on every pass: an animated current cursor shows the frame of its step.
void PLAT_AnimateCursor(DWORD nNowMs);
// The frame an animated cursor shows now (0 for still ones and for none).
uint32_t PLAT_GetCursorFrame();

// The error number the last failed cursor call left (a success leaves it as it is).
DWORD PLAT_GetCursorError();
// What was wrong with the last file that could not be read ("" when none).
const char* PLAT_GetCursorReadError();
