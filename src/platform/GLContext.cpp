#include "platform/GLContext.h"

#include "platform/ScaledFramebuffer.h"
#include "platform/Window.h"
#include "platform/WindowInternal.h"

#include <SDL.h>

struct SPlatGLContext
{
    SDL_GLContext pContext = nullptr;
    // Bound while the context draws for a window that shows its picture scaled.
    CScaledFramebuffer picture;
};

namespace
{
HGLRC s_hCurrent = nullptr;

bool IsScaled(const SPlatWindow& window)
{
    return window.nScaledWidth > 0 && window.nScaledHeight > 0;
}

// The context draws into the window's picture: off screen at the picture's size when the window
// shows it scaled, else into the window itself.
bool DrawOnPicture(const SPlatWindow& window, HGLRC hContext)
{
    if (IsScaled(window))
        return hContext->picture.Bind(window.nScaledWidth, window.nScaledHeight);
    hContext->picture.Release();
    return true;
}
} // namespace

int PLAT_ChoosePixelFormat(HWND hWnd, const PIXELFORMATDESCRIPTOR* pDescriptor)
{
    if (!PLAT_GetLiveWindow(hWnd) || !pDescriptor)
        return 0;
    const PIXELFORMATDESCRIPTOR& pfd = *pDescriptor;
    bool bFits = (pfd.dwFlags & PFD_SUPPORT_OPENGL) && (pfd.dwFlags & PFD_DRAW_TO_WINDOW) &&
                 pfd.iPixelType == PFD_TYPE_RGBA && pfd.cDepthBits <= 24 && pfd.cAlphaBits == 0 &&
                 pfd.cStencilBits == 0 && pfd.cAccumBits == 0;
    return bFits ? 1 : 0;
}

bool PLAT_SetPixelFormat(HWND hWnd, int nFormat, const PIXELFORMATDESCRIPTOR*)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow || nFormat != 1)
        return false;
    pWindow->nPixelFormat = nFormat;
    return true;
}

HGLRC PLAT_CreateGLContext(HWND hWnd)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow || pWindow->nPixelFormat == 0)
        return nullptr;
    SDL_GLContext pContext = SDL_GL_CreateContext(pWindow->pWindow);
    if (!pContext)
        return nullptr;
    SDL_GL_MakeCurrent(nullptr, nullptr);
    HGLRC hContext = new SPlatGLContext;
    hContext->pContext = pContext;
    return hContext;
}

bool PLAT_MakeCurrent(HWND hWnd, HGLRC hContext)
{
    if (!hContext)
    {
        s_hCurrent = nullptr;
        return SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_MakeCurrent(nullptr, nullptr) == 0 : true;
    }
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow || SDL_GL_MakeCurrent(pWindow->pWindow, hContext->pContext) != 0)
        return false;
    s_hCurrent = hContext;
    return DrawOnPicture(*pWindow, hContext);
}

bool PLAT_DeleteGLContext(HGLRC hContext)
{
    if (!hContext)
        return false;
    // The context's objects go with it.
    if (s_hCurrent == hContext)
        s_hCurrent = nullptr;
    SDL_GL_DeleteContext(hContext->pContext);
    delete hContext;
    return true;
}

bool PLAT_SwapBuffers(HWND hWnd)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow)
        return false;
    CScaledFramebuffer* pPicture = nullptr;
    if (s_hCurrent && s_hCurrent->picture.IsBound() && SDL_GL_GetCurrentWindow() == pWindow->pWindow)
        pPicture = &s_hCurrent->picture;
    if (pPicture && !IsScaled(*pWindow))
    {
        // The window went back to showing its picture as it is: this frame is lost, the next
        // ones are drawn into the window.
        pPicture->Release();
        pPicture = nullptr;
    }
    if (pPicture)
    {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(pWindow->pWindow, &w, &h);
        pPicture->CopyToWindow(w, h);
    }
    SDL_GL_SwapWindow(pWindow->pWindow);
    if (pPicture)
        pPicture->Resume();
    return true;
}
