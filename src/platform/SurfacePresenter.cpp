// Showing the primary surface: its pixels, turned into 32-bit colour (8-bit ones through the
// palette set on it), are drawn top-down over the window's drawing area through the window's
// OpenGL context, and the buffers are swapped.
#include "platform/DirectDraw.h"

#include "platform/SurfacePixels.h"
#include "platform/WindowGL.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <vector>

void IDirectDrawSurface7::Show()
{
    if (!m_pOwner)
        return;
    HWND hWnd = m_pOwner->GetCooperativeWindow();
    HWND hClipWindow = nullptr;
    if (m_pClipper && SUCCEEDED(m_pClipper->GetHWnd(&hClipWindow)))
        hWnd = hClipWindow;
    SWindowGL* pGL = m_pOwner->GetWindowGL(hWnd);
    if (!pGL || !PLAT_MakeWindowGLCurrent(pGL))
        return;
    int32_t nWindowWidth = 0, nWindowHeight = 0;
    PLAT_GetWindowGLSize(pGL, nWindowWidth, nWindowHeight);

    std::vector<BYTE> aBGRA(static_cast<size_t>(m_dwWidth) * m_dwHeight * 4);
    const PALETTEENTRY* pPalette = m_pPalette ? m_pPalette->GetTable() : nullptr;
    DWORD nBytes = PLAT_SurfacePixelBytes(m_Format);
    for (DWORD y = 0; y < m_dwHeight; ++y)
    {
        const BYTE* p = m_aPixels.data() + static_cast<size_t>(y) * m_lPitch;
        BYTE* q = aBGRA.data() + static_cast<size_t>(y) * m_dwWidth * 4;
        for (DWORD x = 0; x < m_dwWidth; ++x, p += nBytes, q += 4)
        {
            DWORD dwRGB = PLAT_ReadSurfacePixel(m_Format, p, pPalette);
            q[0] = static_cast<BYTE>(dwRGB);
            q[1] = static_cast<BYTE>(dwRGB >> 8);
            q[2] = static_cast<BYTE>(dwRGB >> 16);
            q[3] = 255;
        }
    }

    // Plain pixel transfer: nothing of the 3-D device's state may touch it.
    for (GLenum nCap :
         {GL_DEPTH_TEST, GL_LIGHTING, GL_FOG, GL_TEXTURE_2D, GL_BLEND, GL_ALPHA_TEST, GL_CULL_FACE, GL_SCISSOR_TEST})
        glDisable(nCap);
    glViewport(0, 0, nWindowWidth, nWindowHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glRasterPos4f(-1.0f, 1.0f, 0.0f, 1.0f);
    glPixelZoom(1.0f, -1.0f);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glDrawPixels(static_cast<GLsizei>(m_dwWidth), static_cast<GLsizei>(m_dwHeight), GL_BGRA, GL_UNSIGNED_BYTE,
                 aBGRA.data());
    glPixelZoom(1.0f, 1.0f);
    PLAT_SwapWindowGL(pGL);
    ++m_nPresentCount;
}
