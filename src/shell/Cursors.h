// The 15 mouse cursor styles. In the editions with their own cursors (Yarv, Bexa, Cirn) each style
// is an animated cursor file loaded once at start-up; the others use three standard cursors.
// GAME_SetCursorStyle is the one way screens change the mouse cursor.
#pragma once

#include "platform/SystemCursor.h"
#include "platform/WinTypes.h"

enum ECursorStyle : int32_t
{
    CURSOR_STYLE_POINTER_1 = 0,
    CURSOR_STYLE_POINTER_2 = 1,
    CURSOR_STYLE_WAIT = 2,
    CURSOR_STYLE_DESTINATION = 3,
    CURSOR_STYLE_DESTINATION_2 = 4,
    CURSOR_STYLE_TARGET = 5,
    CURSOR_STYLE_TARGET_2 = 6,
    CURSOR_STYLE_SCROLL_TOP = 7,
    CURSOR_STYLE_SCROLL_BOTTOM = 8,
    CURSOR_STYLE_SCROLL_LEFT = 9,
    CURSOR_STYLE_SCROLL_RIGHT = 10,
    CURSOR_STYLE_SCROLL_TOPLEFT = 11,
    CURSOR_STYLE_SCROLL_TOPRIGHT = 12,
    CURSOR_STYLE_SCROLL_BOTTOMLEFT = 13,
    CURSOR_STYLE_SCROLL_BOTTOMRIGHT = 14,
    NUM_CURSOR_STYLES = 15,
};

// One style: its name, the file id of its cursor file and that file's name (under the edition's
// "images\cmn\cursors\" folder), and the standard cursor the editions without files use.
struct SCursorStyle
{
    const char* pName;
    int32_t nFileId;
    const char* pFileName;
    int32_t nSystemCursor;
};

// The style's row; null for numbers outside 0 to 14.
const SCursorStyle* GAME_GetCursorStyle(int32_t nStyle);

// Loads the 15 files; false when at least one could not be loaded. True at once in the editions
// without cursor files. The handles are kept until the process ends.
bool GAME_InitCursors();
// Makes the style current on the renderer (g_pRenderer; nothing without one): with bPush the
// previous cursor goes onto its cursor stack, else it is replaced. A style whose file could not be
// loaded leaves the current cursor as it is.
void GAME_SetCursorStyle(int32_t nStyle, bool bPush);
// The handle loaded for a style; null before loading, after a failed load, and outside 0 to 14.
HCURSOR GAME_GetCursorHandle(int32_t nStyle);
