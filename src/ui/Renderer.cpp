#include "ui/Renderer.h"

#include "foundation/Matrix3f.h"
#include "foundation/Plane.h"

#include "foundation/Log.h"
#include "platform/DisplayModes.h"
#include "platform/PathResolver.h"
#include "platform/SystemCursor.h"
#include "ui/MyImage.h"
#include "ui/Scene.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
// A cursor resource of the program: only the system's cursors are resources here.
HCURSOR LoadCursorResource(const char* pName)
{
    if (!CURSOR_IsSystemName(pName))
        return nullptr;
    return PLAT_LoadSystemCursor(static_cast<int32_t>(reinterpret_cast<uintptr_t>(pName)));
}

CCursor* NewCursor(HCURSOR hCursor, bool bFlag)
{
    CCursor* pCursor = new CCursor(hCursor);
    if (bFlag)
        pCursor->SetFlags(pCursor->GetFlags() | 1);
    return pCursor;
}
} // namespace

CRenderer::CRenderer()
{
    HCURSOR hArrow = PLAT_LoadSystemCursor(IDC_ARROW);
    m_pCursor = new CCursor(hArrow);
    m_pCursor->SetName(CURSOR_SystemName(IDC_ARROW));
    PLAT_SetCursor(hArrow);
}

CRenderer::~CRenderer()
{
    FreeImageBuffer();
    delete m_pCursor;
    m_pCursor = nullptr;
    ClearCursorStack();
}

void CRenderer::DrawBillboards(const S3DBillboardDraw* pBillboards, int32_t nCount, COrientation viewFacing)
{
    for (int32_t i = 0; i < nCount; ++i)
        DrawBillboard(pBillboards[i], viewFacing);
}

void CRenderer::SetCursorFromResource(const char* pName, HINSTANCE, bool bFlag)
{
    HCURSOR hCursor = LoadCursorResource(pName);
    delete m_pCursor;
    m_pCursor = NewCursor(hCursor, bFlag);
    m_pCursor->SetName(pName);
    PLAT_SetCursor(hCursor);
}

void CRenderer::SetCursorHandle(HCURSOR hCursor, int32_t, bool bFlag)
{
    delete m_pCursor;
    CCursor* pFirst = NewCursor(hCursor, bFlag);
    m_pCursor = new CCursor(hCursor);
    *m_pCursor = *pFirst;
    delete pFirst;
    PLAT_SetCursor(hCursor);
}

void CRenderer::PushCursor(HCURSOR hCursor, int32_t, bool bFlag)
{
    CCursor* pCursor = NewCursor(hCursor, bFlag);
    m_CursorStack.Push(m_pCursor);
    m_pCursor = pCursor;
    PLAT_SetCursor(hCursor);
}

void CRenderer::PushCursorFromResource(const char* pName, HINSTANCE, bool bFlag)
{
    PushCursor(LoadCursorResource(pName), 0, bFlag);
    m_pCursor->SetName(pName);
}

void CRenderer::PopCursor()
{
    if (m_CursorStack.IsEmpty())
        return;
    if (CCursor* pTop = m_CursorStack.Top())
    {
        delete m_pCursor;
        m_pCursor = pTop;
        PLAT_SetCursor(pTop->GetHandle());
    }
    m_CursorStack.Pop();
}

void CRenderer::ClearCursorStack()
{
    // What was pushed was the renderer's current cursor, and nothing else holds it: it goes with
    // its entry.
    while (!m_CursorStack.IsEmpty())
        delete m_CursorStack.Pop();
}

HRESULT CRenderer::ChangeColourDepthDisplayMode(int32_t nBits, bool)
{
    return GetBitDepth() == nBits ? S_OK : E_FAIL;
}

bool CRenderer::IsHardwareAccelerated()
{
    return true;
}

void CRenderer::ReleaseObjectTextures(const void*) {}

HRESULT CRenderer::DrawGdiText(void*, const char*, int32_t, int32_t, DWORD)
{
    return E_FAIL;
}

HRESULT CRenderer::RenderScene(CScene* pScene)
{
    if (pScene)
        pScene->PrepareForRendering();
    Render(pScene);
    return Present();
}

HRESULT CRenderer::Shutdown()
{
    return S_OK;
}

int32_t CRenderer::GetBitDepth()
{
    return 0;
}

const char* CRenderer::ErrorName(HRESULT)
{
    return "";
}

HRESULT CRenderer::CreateDisplay(CIntList*, int32_t, int32_t, bool)
{
    return E_FAIL;
}

HRESULT CRenderer::CreateAppWindow(HINSTANCE, int32_t, WNDPROC, const char*, bool)
{
    return E_FAIL;
}

bool CRenderer::IsMeshInstCulled(const S3DMeshDraw& mesh, const CPlane* pPlanes)
{
    // An instance between two frames changes shape between their boxes: it is always drawn, as
    // is one that asks never to be culled.
    if (!pPlanes || mesh.IsBetweenFrames() || !mesh.pVertices || mesh.bNeverCulled)
        return false;
    // The box's corners are turned and scaled as the instance is drawn, so a turned or scaled
    // instance is never culled while part of it shows.
    CMatrix3f rotation = mesh.qRotation.ToMatrix();
    CVector3f aCorners[8];
    for (int i = 0; i < 8; ++i)
    {
        CVector3f corner((i & 1) ? mesh.vMax.x : mesh.vMin.x, (i & 2) ? mesh.vMax.y : mesh.vMin.y,
                         (i & 4) ? mesh.vMax.z : mesh.vMin.z);
        corner = rotation.Transform(CVector3f(corner.x * mesh.fScale, corner.y * mesh.fScale, corner.z * mesh.fScale));
        aCorners[i] = CVector3f(corner.x + mesh.vPosition.x, corner.y + mesh.vPosition.y, corner.z + mesh.vPosition.z);
    }
    for (int p = 0; p < 6; ++p)
    {
        int nBehind = 0;
        for (const CVector3f& corner : aCorners)
            nBehind += pPlanes[p].ClassifyPoint(corner) == CPlane::BEHIND ? 1 : 0;
        if (nBehind == 8)
            return true;
    }
    return false;
}

HRESULT CRenderer::Present()
{
    return E_FAIL;
}

HRESULT CRenderer::SendFrame()
{
    return S_OK;
}

HRESULT CRenderer::Render(CScene* pScene)
{
    // Every renderer draws a scene the same way; only the 3-D pass and the way out of it are
    // their own.
    m_bPresentImageBuffer = true;
    if (!pScene || pScene->m_nSceneType < SCENE_TYPE_STATIC || pScene->m_nSceneType > SCENE_TYPE_3D_SCROLL)
        return E_FAIL;
    // 2-D scenes are composed in the image buffer (a static scene is a scrolling one that never
    // moves), a dialog that covers the screen alone.
    if (pScene->m_nSceneType <= SCENE_TYPE_SCROLL)
        return RenderScrollScene(pScene);
    // A 3-D scene shows either the dialog that covers the screen, composed like a 2-D frame, or
    // the 3-D view with its overlay.
    if (CDDDialog* pCovering = pScene->FindCoveringDialog())
    {
        Leave3D();
        return RenderCoveringDialog(pCovering);
    }
    m_bPresentImageBuffer = false;
    Render3D(pScene);
    return S_OK;
}

HRESULT CRenderer::ShowLoading(bool bWithText)
{
    Clear(0);
    if (bWithText)
        DrawGdiText(nullptr, "Loading...", 505, 384, 0xFFFFFF);
    return Present();
}

HRESULT CRenderer::RestoreSurfaces()
{
    return E_FAIL;
}

HRESULT CRenderer::SetPalette(const DWORD*, bool)
{
    return E_FAIL;
}

bool CRenderer::IsGLRenderer()
{
    return false;
}

HRESULT CRenderer::FadeImageBuffer(DWORD, float)
{
    return E_FAIL;
}

HRESULT CRenderer::Clear(DWORD)
{
    return E_FAIL;
}

HRESULT CRenderer::DrawImageBuffer()
{
    return E_FAIL;
}

void CRenderer::PaletteTest() {}

namespace
{
// The sizes the display offers, each once, in enumeration order.
std::vector<SDisplayModeSize> ListDisplaySizes(bool bLargeOnly)
{
    std::vector<SDisplayModeSize> aSizes;
    DEVMODEA current;
    if (!PLAT_EnumDisplaySettings(ENUM_CURRENT_SETTINGS, &current))
        return aSizes;
    DEVMODEA mode;
    for (DWORD n = 0; PLAT_EnumDisplaySettings(n, &mode); ++n)
    {
        bool bDepthOk = mode.dmBitsPerPel == 32 || mode.dmBitsPerPel == 24 || mode.dmBitsPerPel == 16;
        if (!bDepthOk || mode.dmDisplayFrequency > current.dmDisplayFrequency)
            continue;
        if (bLargeOnly && (mode.dmPelsWidth <= 1023 || mode.dmPelsHeight <= 767))
            continue;
        SDisplayModeSize size;
        size.nWidth = static_cast<int32_t>(mode.dmPelsWidth);
        size.nHeight = static_cast<int32_t>(mode.dmPelsHeight);
        bool bListed = false;
        for (const SDisplayModeSize& s : aSizes)
            bListed = bListed || (s.nWidth == size.nWidth && s.nHeight == size.nHeight);
        if (!bListed)
            aSizes.push_back(size);
    }
    return aSizes;
}
} // namespace

int32_t CRenderer::CountDisplayModes(bool bLargeOnly)
{
    // The list of resolutions has kept only its header line; the count does not depend on it.
    if (FILE* pFile = fopen(PLAT_ResolvePath(RENDERER_RESOLUTIONS_FILE).c_str(), "w"))
    {
        fputs("Width:\tHeight:\tBits Per Pixel:\tDisplay Frequency\n", pFile);
        fclose(pFile);
    }
    return static_cast<int32_t>(ListDisplaySizes(bLargeOnly).size());
}

int32_t CRenderer::GetDisplayModes(SDisplayModeSize** ppModes, int32_t nCapacity, bool bLargeOnly)
{
    if (!ppModes)
        return 0;
    for (int32_t i = 0; i < nCapacity; ++i)
        if (ppModes[i])
            *ppModes[i] = SDisplayModeSize{-1, -1};
    std::vector<SDisplayModeSize> aSizes = ListDisplaySizes(bLargeOnly);
    // A list that grew since it was counted fills only the entries there are.
    for (int32_t i = 0; i < nCapacity && i < static_cast<int32_t>(aSizes.size()); ++i)
        if (ppModes[i])
            *ppModes[i] = aSizes[static_cast<size_t>(i)];
    return 0;
}

HRESULT CRenderer::SaveScreenshot(const char* pPath)
{
    if (!m_pImageBuffer)
        return E_FAIL;
    // An 8-bit buffer is saved with the working palette, lent for the save.
    bool bLendPalette = IsPalettized() && m_pPalette && !m_pImageBuffer->GetPalette();
    if (bLendPalette)
        m_pImageBuffer->SetPalette(m_pPalette, false);
    HRESULT hr = m_pImageBuffer->Save(pPath);
    if (bLendPalette)
    {
        m_pImageBuffer->m_pPalette = nullptr;
        m_pImageBuffer->m_bOwnsPalette = false;
    }
    return hr;
}

void CRenderer::FreeImageBuffer()
{
    if (m_bHasImageBuffer)
    {
        delete m_pImageBuffer;
        m_pImageBuffer = nullptr;
        m_bHasImageBuffer = false;
    }
    if (m_pSourcePalette)
    {
        delete[] m_pSourcePalette;
        delete[] m_pPalette;
        m_pSourcePalette = nullptr;
        m_pPalette = nullptr;
    }
}

char* SYS_SafeStrCopy(char* pDest, const char* pSource, int32_t n)
{
    if (!pDest || !pSource)
        return nullptr;
    if (n != -1)
    {
        strncpy(pDest, pSource, n < 0 ? 0 : static_cast<size_t>(n));
        return pDest;
    }
    size_t nLength = strlen(pSource);
    memcpy(pDest, pSource, nLength + 1);
    return pDest + nLength + 1;
}
