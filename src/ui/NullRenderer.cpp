/*
 * Keeps an in-memory B8G8R8 image in place of a display, made anew by each CreateDisplay call with
 * a positive size.
 */
#include "ui/NullRenderer.h"

#include "ui/MyImage.h"

CNullRenderer::CNullRenderer() = default;

CNullRenderer::~CNullRenderer()
{
    FreeImageBuffer();
}

HRESULT CNullRenderer::CreateAppWindow(HINSTANCE hInstance, int32_t, WNDPROC, const char*, bool)
{
    m_hInstance = hInstance;
    return S_OK;
}

HRESULT CNullRenderer::CreateDisplay(CIntList*, int32_t nWidth, int32_t nHeight, bool bFullScreen)
{
    // Tested before any member changes, so a refused size keeps the earlier buffer.
    if (nWidth <= 0 || nHeight <= 0)
        return E_FAIL;
    m_bFullScreen = bFullScreen;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nDisplayFormat = IMAGE_FORMAT_B8G8R8;
    SetScreenRect();
    if (m_bHasImageBuffer)
        delete m_pImageBuffer;
    m_pImageBuffer = new CMyImage;
    m_bHasImageBuffer = true;
    // Height goes before width, and rows are unpadded: width 101 gives pitch 303.
    return m_pImageBuffer->Create(nHeight, nWidth, nWidth * 3, IMAGE_FORMAT_B8G8R8);
}
