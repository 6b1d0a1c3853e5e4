/*
 * Keeps the current mouse cursor, its display counter and its animation, and shows them through
 * SDL. PLAT_SetCursor and PLAT_AnimateCursor choose a frame, ShowFrame builds an SDL cursor for
 * it, and ApplyVisibility decides whether the pointer is seen. All of them share the one
 * SCursorState from State. That state is kept up even while SDL's video is not running, so the
 * getters still answer.
 */
#include "platform/SystemCursor.h"

#include "platform/AniCursor.h"
#include "platform/File.h"

#include <SDL.h>

#include <string>

// The number also settles ownership: with a nonzero one the cursor lives inside SCursorState, with
// 0 it was allocated by PLAT_LoadCursorFromFile and PLAT_DestroyCursor deletes it.
struct SPlatCursor
{
    int32_t nSystemId = 0; // a standard cursor's number; 0 for one read from a file
    CAniCursor ani;
};

namespace
{
struct SStandardCursor
{
    int32_t nId;
    SDL_SystemCursor eSdl;
};

// The standard cursors and the nearest shape SDL draws for each.
constexpr SStandardCursor STANDARD_CURSORS[] = {
    {IDC_ARROW, SDL_SYSTEM_CURSOR_ARROW},
    {IDC_IBEAM, SDL_SYSTEM_CURSOR_IBEAM},
    {IDC_WAIT, SDL_SYSTEM_CURSOR_WAIT},
    {IDC_CROSS, SDL_SYSTEM_CURSOR_CROSSHAIR},
    {IDC_UPARROW, SDL_SYSTEM_CURSOR_ARROW},
    {IDC_SIZE, SDL_SYSTEM_CURSOR_SIZEALL},
    {IDC_ICON, SDL_SYSTEM_CURSOR_ARROW},
    {IDC_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENWSE},
    {IDC_SIZENESW, SDL_SYSTEM_CURSOR_SIZENESW},
    {IDC_SIZEWE, SDL_SYSTEM_CURSOR_SIZEWE},
    {IDC_SIZENS, SDL_SYSTEM_CURSOR_SIZENS},
    {IDC_SIZEALL, SDL_SYSTEM_CURSOR_SIZEALL},
    {IDC_NO, SDL_SYSTEM_CURSOR_NO},
};
constexpr size_t NUM_STANDARD_CURSORS = sizeof(STANDARD_CURSORS) / sizeof(STANDARD_CURSORS[0]);

struct SCursorState
{
    SPlatCursor aStandard[NUM_STANDARD_CURSORS];
    HCURSOR hCurrent = nullptr;
    int32_t nCounter = 0;
    DWORD nError = CURSOR_ERROR_NONE;
    std::string readError;
    // The SDL cursor made for the frame on screen; SDL frees it itself when its video stops.
    SDL_Cursor* pShown = nullptr;
    // The frame last asked for, recorded even when no SDL cursor could be made for it.
    uint32_t nShownFrame = 0;
    bool bAnimationStarted = false;
    DWORD nAnimationStart = 0;
};

SCursorState& State()
{
    static SCursorState state;
    return state;
}

bool IsVideoReady()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

SDL_SystemCursor SdlShapeOf(int32_t nId)
{
    for (const SStandardCursor& standard : STANDARD_CURSORS)
        if (standard.nId == nId)
            return standard.eSdl;
    return SDL_SYSTEM_CURSOR_ARROW;
}

SDL_Cursor* MakeSdlCursor(HCURSOR hCursor, uint32_t nFrame)
{
    if (hCursor->nSystemId != 0)
        return SDL_CreateSystemCursor(SdlShapeOf(hCursor->nSystemId));
    if (nFrame >= hCursor->ani.GetFrameCount())
        return nullptr;
    const SAniFrame& frame = hCursor->ani.GetFrame(nFrame);
    // ARGB8888 packs 0xAARRGGBB words, which is how the frames hold their pixels.
    SDL_Surface* pSurface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame.aPixels.data()), frame.nWidth, frame.nHeight, 32,
                                           frame.nWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!pSurface)
        return nullptr;
    SDL_Cursor* pCursor = SDL_CreateColorCursor(pSurface, frame.nHotSpotX, frame.nHotSpotY);
    // The surface only borrows the frame's pixels and SDL_CreateColorCursor has made its own copy,
    // so freeing the surface here harms neither.
    SDL_FreeSurface(pSurface);
    return pCursor;
}

void ApplyVisibility()
{
    SCursorState& state = State();
    // Both conditions must hold: one hide from the starting count of 0 gives -1 and hides the
    // pointer, and a null cursor hides it at any count.
    if (IsVideoReady())
        SDL_ShowCursor(state.nCounter >= 0 && state.hCurrent ? SDL_ENABLE : SDL_DISABLE);
}

// Shows one frame of the current cursor. A cursor SDL cannot make leaves the previous one on
// screen: the game goes on with it.
void ShowFrame(uint32_t nFrame)
{
    SCursorState& state = State();
    state.nShownFrame = nFrame;
    if (!IsVideoReady())
    {
        state.pShown = nullptr; // gone with the video subsystem, if it ever existed
        return;
    }
    if (state.hCurrent)
    {
        SDL_Cursor* pCursor = MakeSdlCursor(state.hCurrent, nFrame);
        if (pCursor)
        {
            // The new cursor is set before the old one is freed, because freeing the active cursor
            // makes SDL fall back to its default.
            SDL_SetCursor(pCursor);
            if (state.pShown)
                SDL_FreeCursor(state.pShown);
            state.pShown = pCursor;
        }
    }
    ApplyVisibility();
}

void SetError(DWORD nError, const std::string& why)
{
    State().nError = nError;
    State().readError = why;
}
} // namespace

bool PLAT_IsSystemCursorId(int32_t nId)
{
    for (const SStandardCursor& standard : STANDARD_CURSORS)
        if (standard.nId == nId)
            return true;
    return false;
}

HCURSOR PLAT_LoadCursorFromFile(const char* pPath)
{
    if (!pPath || !PLAT_FileExists(pPath))
    {
        SetError(CURSOR_ERROR_FILE_NOT_FOUND, "the file does not exist");
        return nullptr;
    }
    HCURSOR hCursor = new SPlatCursor;
    if (!hCursor->ani.ReadFile(pPath))
    {
        // Recorded before the delete, which destroys the reader that holds the error.
        SetError(CURSOR_ERROR_INVALID_DATA, hCursor->ani.GetReadError());
        delete hCursor;
        return nullptr;
    }
    return hCursor;
}

HCURSOR PLAT_LoadSystemCursor(int32_t nId)
{
    SCursorState& state = State();
    for (size_t i = 0; i < NUM_STANDARD_CURSORS; ++i)
    {
        if (STANDARD_CURSORS[i].nId == nId)
        {
            // The slot in the shared state is the handle, so asking for the same number again
            // gives the same pointer, which PLAT_SetCursor recognises as unchanged.
            state.aStandard[i].nSystemId = nId;
            return &state.aStandard[i];
        }
    }
    SetError(CURSOR_ERROR_NOT_STANDARD, "no standard cursor has that number");
    return nullptr;
}

void PLAT_DestroyCursor(HCURSOR hCursor)
{
    // Standard cursors are array elements of the shared state and must not reach delete.
    if (!hCursor || hCursor->nSystemId != 0)
        return;
    // Deselecting first keeps hCurrent from pointing at freed memory; it also hides the pointer
    // until another cursor is set.
    if (State().hCurrent == hCursor)
        PLAT_SetCursor(nullptr);
    delete hCursor;
}

HCURSOR PLAT_SetCursor(HCURSOR hCursor)
{
    SCursorState& state = State();
    HCURSOR hPrevious = state.hCurrent;
    // The window asks for the cursor on every mouse move: the same cursor again changes nothing,
    // so an animation runs on undisturbed.
    if (hCursor == hPrevious)
        return hPrevious;
    // Set before ShowFrame, which builds its cursor from hCurrent.
    state.hCurrent = hCursor;
    // Makes the next PLAT_AnimateCursor take its own time as the start, so the new cursor begins
    // at its first step.
    state.bAnimationStarted = false;
    // Steps refer to frames by number, so the first step need not show frame 0. Standard cursors,
    // null and a file without steps use 0.
    uint32_t nFirstFrame =
        (hCursor && hCursor->nSystemId == 0 && hCursor->ani.GetStepCount() > 0) ? hCursor->ani.GetStepFrame(0) : 0;
    ShowFrame(nFirstFrame);
    return hPrevious;
}

HCURSOR PLAT_GetCursor()
{
    return State().hCurrent;
}

int32_t PLAT_ShowCursor(BOOL bShow)
{
    SCursorState& state = State();
    // Calls nest: after two hides it takes two shows to bring the pointer back.
    state.nCounter += bShow ? 1 : -1;
    ApplyVisibility();
    return state.nCounter;
}

int32_t PLAT_GetCursorCounter()
{
    return State().nCounter;
}

void PLAT_AnimateCursor(DWORD nNowMs)
{
    SCursorState& state = State();
    HCURSOR hCursor = state.hCurrent;
    if (!hCursor || hCursor->nSystemId != 0 || !hCursor->ani.IsAnimated())
        return;
    if (!state.bAnimationStarted)
    {
        state.bAnimationStarted = true;
        state.nAnimationStart = nNowMs;
    }
    // The unsigned difference stays right when the millisecond clock wraps: a start of 0xFFFFFFF0
    // and a time of 0x10 give 32 ms.
    size_t nStep = hCursor->ani.GetStepAt(nNowMs - state.nAnimationStart);
    uint32_t nFrame = hCursor->ani.GetStepFrame(nStep);
    // Neighbouring calls mostly fall in the same frame, and building an SDL cursor for each would
    // be wasted work.
    if (nFrame != state.nShownFrame)
        ShowFrame(nFrame);
}

uint32_t PLAT_GetCursorFrame()
{
    return State().nShownFrame;
}

DWORD PLAT_GetCursorError()
{
    // A successful load does not clear the error, so this is meaningful only after a load returned
    // null.
    return State().nError;
}

const char* PLAT_GetCursorReadError()
{
    // The pointer belongs to the shared string and holds only until the next error is recorded.
    return State().readError.c_str();
}
