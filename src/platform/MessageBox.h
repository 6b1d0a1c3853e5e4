// The message box: a caption, a text and an OK button.
#pragma once

#include "platform/WinWindow.h"

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr int IDOK = 1;

// Shows the box and waits for the player; the text also goes to the standard error stream.
// Without a display, or with GAME_NO_MESSAGE_BOX set in the environment (unattended runs), only
// the stream gets it. Returns IDOK.
int PLAT_MessageBox(HWND hWnd, const char* pText, const char* pCaption, UINT nType);

// Tests see the boxes instead of anyone; null puts the real box back.
using MessageBoxHook = int (*)(const char* pText, const char* pCaption, UINT nType);
void PLAT_SetMessageBoxHook(MessageBoxHook pHook);
