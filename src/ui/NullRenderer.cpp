#include "ui/NullRenderer.h"

#include "ui/DDDialog.h"
#include "ui/MyImage.h"
#include "ui/Scene.h"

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
    return m_pImageBuffer->Create(nHeight, nWidth, nWidth * 3, IMAGE_FORMAT_B8G8R8);
}

HRESULT CNullRenderer::Render(CScene* pScene)
{
    m_bPresentImageBuffer = true;
    if (!pScene || pScene->m_nSceneType < SCENE_TYPE_STATIC || pScene->m_nSceneType > SCENE_TYPE_3D_SCROLL)
        return E_FAIL;
    if (pScene->m_nSceneType <= SCENE_TYPE_SCROLL)
        return RenderScrollScene(pScene);
    // A 3-D scene shows only a dialog that covers the screen.
    m_bPresentImageBuffer = false;
    if (CDDDialog* pCovering = pScene->FindCoveringDialog())
    {
        m_bPresentImageBuffer = true;
        return RenderDialog(pCovering);
    }
    return S_OK;
}
