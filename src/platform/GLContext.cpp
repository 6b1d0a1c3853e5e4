#include "platform/GLContext.h"

#include "platform/Window.h"
#include "platform/WindowInternal.h"

#include <SDL.h>

struct SPlatGLContext
{
    SDL_GLContext pContext = nullptr;
};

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
        return SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_MakeCurrent(nullptr, nullptr) == 0 : true;
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow)
        return false;
    return SDL_GL_MakeCurrent(pWindow->pWindow, hContext->pContext) == 0;
}

bool PLAT_DeleteGLContext(HGLRC hContext)
{
    if (!hContext)
        return false;
    SDL_GL_DeleteContext(hContext->pContext);
    delete hContext;
    return true;
}

bool PLAT_SwapBuffers(HWND hWnd)
{
    SPlatWindow* pWindow = PLAT_GetLiveWindow(hWnd);
    if (!pWindow)
        return false;
    SDL_GL_SwapWindow(pWindow->pWindow);
    return true;
}
