/*
 * Sends a message either to a hook or to the error stream and then, where video is running, to an
 * SDL box.
 */
#include "platform/MessageBox.h"

#include "platform/WindowInternal.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace
{
MessageBoxHook s_pHook = nullptr;

Uint32 BoxFlags(UINT nType)
{
    // Bits 4 to 7 hold the icon: 0x30 gives the warning, 0 the information box.
    switch (nType & 0xF0)
    {
    case MB_ICONERROR:
        return SDL_MESSAGEBOX_ERROR;
    case MB_ICONWARNING:
        return SDL_MESSAGEBOX_WARNING;
    default:
        return SDL_MESSAGEBOX_INFORMATION;
    }
}
} // namespace

void PLAT_SetMessageBoxHook(MessageBoxHook pHook)
{
    s_pHook = pHook;
}

int PLAT_MessageBox(HWND hWnd, const char* pText, const char* pCaption, UINT nType)
{
    const char* pSafeText = pText ? pText : "";
    const char* pSafeCaption = pCaption ? pCaption : "";
    // The hook gets no null strings, and its result is returned as it is.
    if (s_pHook)
        return s_pHook(pSafeText, pSafeCaption, nType);
    fprintf(stderr, "%s: %s\n", pSafeCaption, pSafeText);
    if (getenv("GAME_NO_MESSAGE_BOX") || !SDL_WasInit(SDL_INIT_VIDEO))
        return IDOK;
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    SDL_ShowSimpleMessageBox(BoxFlags(nType), pSafeCaption, pSafeText, pWindow ? pWindow->pWindow : nullptr);
    return IDOK;
}
