// The renderer of headless runs and tests: no window and no display, only the image buffer into
// which 2-D screens are composed. Presenting shows nothing; 3-D scenes draw nothing.
#pragma once

#include "ui/Renderer.h"

class CNullRenderer : public CRenderer
{
public:
    CNullRenderer();
    ~CNullRenderer() override;

    void SetFog(const S3DView&) override {}
    void SetLights(const S3DView&, bool) override {}
    void CreateTextureFromFile(const char*, int32_t) override {}
    bool LoadTexture(const char*, int32_t, int32_t, const char*, bool) override { return true; }
    void CreateTextureFromImage(CMyImage*, int32_t) override {}
    UINT CreateObjectTexture(CDDImageSet*, const void*, bool) override { return 0; }
    void CreateCellTextures(S3DCellSheet&, CMyImage*) override {}
    void DeleteAllTextures(bool) override {}
    void DeleteTexture(int32_t, int32_t) override {}
    int32_t GetBitDepth() override { return 24; }
    void ExtractFrustumPlanes(CPlane*) override {}
    // The image buffer of the size asked for; no display mode changes.
    HRESULT CreateDisplay(CIntList* pDepths, int32_t nWidth, int32_t nHeight, bool bFullScreen) override;
    HRESULT CreateAppWindow(HINSTANCE hInstance, int32_t, WNDPROC, const char*, bool) override;
    void SetCameraMatrix(float, float, float, float, float, float, float, float, float) override {}
    void SetCameraLookAt(const CVector3f&, const CVector3f&, const CVector3f&) override {}
    HRESULT Present() override { return S_OK; }
    void DrawMeshInst(const S3DMeshDraw&, CPlane*) override {}
    void DrawBillboard(const S3DBillboardDraw&, COrientation) override {}
    void Render3D(CScene*) override {}
    HRESULT RestoreSurfaces() override { return S_OK; }
    HRESULT SetPalette(const DWORD*, bool) override { return S_OK; }
    CVector3f& ScreenToWorld(CVector3f& out, CPoint2i, double, CScene*) override { return out; }
    HRESULT FadeImageBuffer(DWORD, float) override { return S_OK; }
    HRESULT Clear(DWORD) override { return S_OK; }
    HRESULT DrawImageBuffer() override { return S_OK; }
};
