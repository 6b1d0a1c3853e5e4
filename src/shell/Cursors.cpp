/*
 * Loads the animated cursor files at start-up and makes one of the 15 styles current on the
 * renderer. The style number is the shared key: it picks the row in the constant table and the
 * slot in the handle array. GAME_InitCursors fills the slots and GAME_SetCursorStyle reads them,
 * so loading must come first in the editions with own cursors. The other editions skip the handles
 * and pass the row's standard cursor number to the renderer.
 */
#include "shell/Cursors.h"

#include "foundation/Log.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "ui/Cursor.h"
#include "ui/Renderer.h"

namespace
{
// Rows are found by position, so they must stay in the order of ECursorStyle; style 5, for
// example, is the row with file id 10135.
const SCursorStyle CURSOR_STYLES[NUM_CURSOR_STYLES] = {
    {"CURSOR_STYLE_POINTER_1", 10138, "Pointer.ani", IDC_ARROW},
    {"CURSOR_STYLE_POINTER_2", 10139, "Pointer 2.ani", IDC_ARROW},
    {"CURSOR_STYLE_WAIT", 10137, "Wait.ani", IDC_WAIT},
    {"CURSOR_STYLE_DESTINATION", 10140, "Destination.ani", IDC_CROSS},
    {"CURSOR_STYLE_DESTINATION_2", 10141, "Destination 2.ani", IDC_CROSS},
    {"CURSOR_STYLE_TARGET", 10135, "Sword.ani", IDC_CROSS},
    {"CURSOR_STYLE_TARGET_2", 10136, "Sword 2.ani", IDC_CROSS},
    {"CURSOR_STYLE_SCROLL_TOP", 10142, "ScrollArrow_top.ani", IDC_ARROW},
    {"CURSOR_STYLE_SCROLL_BOTTOM", 10143, "ScrollArrow_bottom.ani", IDC_ARROW},
    {"CURSOR_STYLE_SCROLL_LEFT", 10144, "ScrollArrow_left.ani", IDC_ARROW},
    {"CURSOR_STYLE_SCROLL_RIGHT", 10145, "ScrollArrow_right.ani", IDC_ARROW},
    {"CURSOR_STYLE_SCROLL_TOPLEFT", 10146, "ScrollArrow_topleft.ani", IDC_ARROW},
    {"CURSOR_STYLE_SCROLL_TOPRIGHT", 10147, "ScrollArrow_topright.ani", IDC_ARROW},
    {"CURSOR_STYLE_SCROLL_BOTTOMLEFT", 10148, "ScrollArrow_bottomleft.ani", IDC_ARROW},
    {"CURSOR_STYLE_SCROLL_BOTTOMRIGHT", 10149, "ScrollArrow_bottomright.ani", IDC_ARROW},
};

// The order in which start-up loads the files.
constexpr int32_t LOAD_ORDER[NUM_CURSOR_STYLES] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 9, 13, 8, 14, 10, 12};

// A null slot means not loaded, and GAME_SetCursorStyle then leaves the renderer alone.
HCURSOR s_ahCursors[NUM_CURSOR_STYLES] = {};

bool HasOwnCursors()
{
    // One matching bit of the mask is enough.
    return (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0;
}

// The cursor file's path from the edition's own table.
const char* CursorFileName(int32_t nFileId)
{
    switch (GAME_GetEdition())
    {
    case EDITION_CIRN:
        return FILE_GetCirnFileName(nFileId);
    case EDITION_BEXA:
        return FILE_GetBexaFileName(nFileId);
    default:
        return FILE_GetYarvFileName(nFileId);
    }
}

// A number outside the table is logged as a plain number, so 15 gives "eCursorStyle = 15".
void LogStyleLine(int32_t nStyle)
{
    const SCursorStyle* pStyle = GAME_GetCursorStyle(nStyle);
    if (pStyle)
        LOG_Message(50, " eCursorStyle = %s\n", pStyle->pName);
    else
        LOG_Message(50, " eCursorStyle = %d\n", nStyle);
}

// A standard cursor goes to the renderer by its number, the way the window system names it.
void HandSystemCursor(int32_t nSystemCursor, bool bPush)
{
    if (!g_pRenderer)
        return;
    if (bPush)
        g_pRenderer->PushCursorFromResource(CURSOR_SystemName(nSystemCursor), nullptr, false);
    else
        g_pRenderer->SetCursorFromResource(CURSOR_SystemName(nSystemCursor), nullptr, false);
}
} // namespace

const SCursorStyle* GAME_GetCursorStyle(int32_t nStyle)
{
    return (nStyle >= 0 && nStyle < NUM_CURSOR_STYLES) ? &CURSOR_STYLES[nStyle] : nullptr;
}

HCURSOR GAME_GetCursorHandle(int32_t nStyle)
{
    return (nStyle >= 0 && nStyle < NUM_CURSOR_STYLES) ? s_ahCursors[nStyle] : nullptr;
}

bool GAME_InitCursors()
{
    LOG_Message(25, "Entering GAME_SetCursorStyle()...\n"); // the loader logs under the setter's name
    if (!HasOwnCursors())
        return true;
    bool bAllLoaded = true;
    // LOAD_ORDER holds each number from 0 to 14 once, so every slot is visited; the ninth pass,
    // for example, loads style 11, file id 10146.
    for (int32_t nStyle : LOAD_ORDER)
    {
        // The path comes from the file id through the edition's table; the row's pFileName is not
        // used here.
        const std::string path = FILE_GetPath(CursorFileName(CURSOR_STYLES[nStyle].nFileId));
        HCURSOR hCursor = PLAT_LoadCursorFromFile(path.c_str());
        LogStyleLine(nStyle);
        // A second start-up in one process replaces the set it loaded before, which nothing else frees.
        PLAT_DestroyCursor(s_ahCursors[nStyle]);
        // Stored even when null, so that a failed reload does not leave the handle just destroyed
        // in the slot.
        s_ahCursors[nStyle] = hCursor;
        if (hCursor)
        {
            LOG_Message(50, " Attempt to load cursor from file succeeded!\n");
        }
        else
        {
            LOG_Message(50, " Attempt to load cursor from file failed! GetLastError returned %u\n",
                        PLAT_GetCursorError());
            // The loop goes on after a failure, so the other styles still get their cursors.
            bAllLoaded = false;
        }
    }
    LOG_Message(25, "Finished GAME_SetCursorStyle()\n");
    return bAllLoaded;
}

void GAME_SetCursorStyle(int32_t nStyle, bool bPush)
{
    LOG_Message(25, "Entering GAME_SetCursorStyle()...\n");
    const SCursorStyle* pStyle = GAME_GetCursorStyle(nStyle);
    if (!HasOwnCursors())
    {
        // Here too a number beyond the table falls back to the arrow.
        HandSystemCursor(pStyle ? pStyle->nSystemCursor : IDC_ARROW, bPush);
    }
    else if (!pStyle)
    {
        // A number beyond the table has no file: the standard arrow in every edition.
        LogStyleLine(nStyle);
        HandSystemCursor(IDC_ARROW, bPush);
    }
    else
    {
        LogStyleLine(nStyle);
        // A row was found, so the number is within 0 to 14 and the index needs no further check.
        HCURSOR hCursor = s_ahCursors[nStyle];
        if (!hCursor)
        {
            LOG_Message(50, " Failed! Cursor == NULL! GetLastError returned %u\n", PLAT_GetCursorError());
        }
        else
        {
            LOG_Message(50, " Success! Cursor not NULL!\n");
            // The mark that the cursor came from a file makes the window show it by its handle.
            if (g_pRenderer && bPush)
                g_pRenderer->PushCursor(hCursor, 0, true);
            else if (g_pRenderer)
                g_pRenderer->SetCursorHandle(hCursor, 0, true);
        }
    }
    LOG_Message(25, "Finished GAME_SetCursorStyle()\n");
}
