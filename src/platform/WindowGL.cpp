/*
 * Shares one OpenGL context per window among several users by counting holders. Acquiring finds or
 * makes the window's record, drawing makes it current and then swaps, and the last release deletes
 * the context.
 */
#include "platform/WindowGL.h"

#include "platform/GLContext.h"
#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

struct SWindowGL
{
    HWND hWnd = nullptr;
    HGLRC hContext = nullptr;
    int nHolders = 0;
};

namespace
{
// Callers keep raw pointers to these records, so each is allocated on its own and stays put when
// the vector grows.
std::vector<std::unique_ptr<SWindowGL>> s_aContexts;
} // namespace

SWindowGL* PLAT_AcquireWindowGL(HWND hWnd)
{
    // Comes before the search, so a destroyed window yields null even while its record is still
    // held.
    if (!PLAT_IsWindow(hWnd))
        return nullptr;
    for (auto& p : s_aContexts)
        if (p->hWnd == hWnd)
        {
            ++p->nHolders;
            return p.get();
        }
    // The window's one visual: 24-bit colour, 24-bit depth, double buffered.
    PIXELFORMATDESCRIPTOR pfd;
    pfd.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.cDepthBits = 24;
    int nFormat = PLAT_ChoosePixelFormat(hWnd, &pfd);
    // The window needs its pixel format before a context can be made; a failure here stores no
    // record, so a later call tries afresh.
    if (nFormat == 0 || !PLAT_SetPixelFormat(hWnd, nFormat, &pfd))
        return nullptr;
    HGLRC hContext = PLAT_CreateGLContext(hWnd);
    if (!hContext)
        return nullptr;
    auto pGL = std::make_unique<SWindowGL>();
    pGL->hWnd = hWnd;
    pGL->hContext = hContext;
    pGL->nHolders = 1;
    s_aContexts.push_back(std::move(pGL));
    return s_aContexts.back().get();
}

void PLAT_ReleaseWindowGL(SWindowGL* pGL)
{
    auto it = std::find_if(s_aContexts.begin(), s_aContexts.end(), [&](const auto& p) { return p.get() == pGL; });
    // The search comes first, so null or an already erased record is never dereferenced. With two
    // holders, the first release leaves 1 and returns; the second reaches 0 and frees pGL.
    if (it == s_aContexts.end() || --pGL->nHolders > 0)
        return;
    // Deleting a context that is current leaves none current; another one stays as it is.
    PLAT_DeleteGLContext(pGL->hContext);
    s_aContexts.erase(it);
}

bool PLAT_MakeWindowGLCurrent(SWindowGL* pGL)
{
    return pGL && PLAT_MakeCurrent(pGL->hWnd, pGL->hContext);
}

bool PLAT_SwapWindowGL(SWindowGL* pGL)
{
    return pGL && PLAT_SwapBuffers(pGL->hWnd);
}

void PLAT_GetWindowGLSize(SWindowGL* pGL, int32_t& nWidth, int32_t& nHeight)
{
    RECT rc;
    // A null pGL or a destroyed window gives 0 by 0, since PLAT_GetClientRect clears the rectangle
    // first.
    PLAT_GetClientRect(pGL ? pGL->hWnd : nullptr, &rc);
    nWidth = rc.right;
    nHeight = rc.bottom;
}

void* PLAT_GetGLProc(const char* pName)
{
    return SDL_GL_GetCurrentContext() ? SDL_GL_GetProcAddress(pName) : nullptr;
}
