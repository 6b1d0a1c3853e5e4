#include "platform/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

bool PLAT_DisplayHasWindowManager(SDL_Window* pWindow)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!pWindow || !SDL_GetWindowWMInfo(pWindow, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    // A window manager of today names its check window on the root window. One that does not
    // (an old one) does not act on the full-screen request either.
    Display* pDisplay = info.info.x11.display;
    Atom check = XInternAtom(pDisplay, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int nFormat = 0;
    unsigned long nItems = 0;
    unsigned long nAfter = 0;
    unsigned char* pData = nullptr;
    int nStatus = XGetWindowProperty(pDisplay, DefaultRootWindow(pDisplay), check, 0, 1, False, XA_WINDOW, &type,
                                     &nFormat, &nItems, &nAfter, &pData);
    bool bHas = nStatus == Success && type == XA_WINDOW && nFormat == 32 && nItems == 1;
    if (pData)
        XFree(pData);
    return bHas;
#else
    (void)pWindow;
    return true;
#endif
}
