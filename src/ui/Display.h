// The second renderer, on the platform layer's 2-D display surfaces and 3-D device: 2-D frames
// are composed in software into the image buffer, copied into an off-screen surface and blitted
// (or flipped) to the screen; palettized 8-bit displays fade through their palette; 3-D scenes
// draw their opaque meshes untextured, lit, fogged and tweened between two key frames, while
// billboards, transparent meshes and the 2-D overlay are left out. The program runs with the
// OpenGL renderer; this one is a complete alternative behind the same interface.
//
// The renderer's code is split by what its parts do: Display.cpp (creating and releasing the
// display), DisplayPresent.cpp (surfaces, presenting, palettes, text), Display3D.cpp (the 3-D
// pass), DisplayErrorNames.cpp (result names).
#pragma once

#include "platform/D3DX.h"
#include "platform/DirectDraw.h"
#include "ui/Renderer.h"

#include <map>

// An off-screen surface with the description it was made with (filled in after creation).
class CSurface
{
public:
    CSurface() = default;
    CSurface(const CSurface&) = delete;
    CSurface& operator=(const CSurface&) = delete;
    ~CSurface();

    HRESULT Create(IDirectDraw7* pDD, DDSURFACEDESC2* pDesc);
    void Release();
    IDirectDrawSurface7* GetDDrawSurface() const { return m_pSurface; }

    DDSURFACEDESC2 m_Desc;
    IDirectDrawSurface7* m_pSurface = nullptr;
};

// The tweening of every mesh this renderer draws: a blend factor in tenths that steps up by one
// per drawn instance, and the two key frames it blends, which move on by one whenever the factor
// comes round to 0 (each back to 0 at the mesh's frame count).
struct SMeshTweening
{
    int32_t nTenths = 0;
    int32_t anFrame[2] = {0, 1};
};

class CDisplay : public CRenderer
{
public:
    // The window class of the display's window.
    static constexpr const char* WINDOW_CLASS = "DirectX";
    // The program-wide tweening state (tests set it to a known phase).
    static SMeshTweening s_Tweening;

    CDisplay();
    ~CDisplay() override;

    void SetFog(const S3DView& view) override;
    void SetLights(const S3DView& view, bool bFlat) override;
    HRESULT ChangeColourDepthDisplayMode(int32_t nBits, bool bRecreate) override;
    void CreateTextureFromFile(const char* pPath, int32_t nTextureId) override;
    bool LoadTexture(const char* pColourPath, int32_t nTextureId, int32_t nIgnored, const char* pAlphaPath,
                     bool bQuiet) override;
    void CreateTextureFromImage(CMyImage* pImage, int32_t nTextureId) override;
    UINT CreateObjectTexture(CDDImageSet* pImageSet, const void* pKey, bool bSingle) override;
    void CreateCellTextures(S3DCellSheet& sheet, CMyImage* pImage) override;
    void DeleteAllTextures(bool bObjectTextures) override;
    void DeleteTexture(int32_t nTextureId, int32_t nIgnored) override;
    HRESULT DrawGdiText(void* hFont, const char* pText, int32_t x, int32_t y, DWORD dwColour) override;
    HRESULT Shutdown() override;
    int32_t GetBitDepth() override;
    const char* ErrorName(HRESULT hr) override;
    void ExtractFrustumPlanes(CPlane* pPlanes) override;
    HRESULT CreateDisplay(CIntList* pDepths, int32_t nWidth, int32_t nHeight, bool bFullScreen) override;
    HRESULT CreateAppWindow(HINSTANCE hInstance, int32_t nCmdShow, WNDPROC pProc, const char* pTitle,
                            bool bFullScreen) override;
    void SetCameraMatrix(float fEyeX, float fEyeY, float fEyeZ, float fTargetX, float fTargetY, float fTargetZ,
                         float fUpX, float fUpY, float fUpZ) override;
    void SetCameraLookAt(const CVector3f& eye, const CVector3f& target, const CVector3f& up) override;
    HRESULT Present() override;
    void DrawMeshInst(const S3DMeshDraw& mesh, CPlane* pPlanes) override;
    void DrawBillboard(const S3DBillboardDraw& billboard, COrientation viewFacing) override;
    void Render3D(CScene* pScene) override;
    HRESULT RestoreSurfaces() override;
    HRESULT SetPalette(const DWORD* pEntries, bool bKeep) override;
    CVector3f& ScreenToWorld(CVector3f& out, CPoint2i ptScreen, double dDepth, CScene* pScene) override;
    HRESULT FadeImageBuffer(DWORD dwColour, float fAmount) override;
    HRESULT Clear(DWORD dwColour) override;
    HRESULT DrawImageBuffer() override;
    void PaletteTest() override;
    IDirect3DDevice9* Get3DDevice() const override { return m_pDevice; }
    bool DrawsMeshTextures() const override { return false; }
    // Releases the display's surfaces, palette, 3-D device and textures.
    virtual HRESULT Free();

    HRESULT CreateFullScreenDisplay(HWND hWnd, int32_t nWidth, int32_t nHeight, bool bUseImageBuffer, int32_t nDepth);
    HRESULT CreateWindowedDisplay(HWND hWnd, int32_t nWidth, int32_t nHeight, bool bUseImageBuffer, int32_t nDepth);
    HRESULT UpdateDestImageFormat();
    HRESULT CreateImageBuffer();
    // An off-screen surface of the display's format; on failure nothing is made and the pointer
    // is cleared.
    HRESULT CreateSurface(CSurface** ppSurface, int32_t nWidth, int32_t nHeight, bool bSystemMemory);
    // For the main loop when the device was lost: resets it once it can be reset.
    HRESULT ResetDevice();

    bool m_bWindowed = false;
    std::map<int32_t, IDirect3DTexture9*> m_D3DTextures;
    IDirectDraw7* m_pDD = nullptr;
    IDirectDrawPalette* m_pDDPalette = nullptr;
    IDirectDrawSurface7* m_pBackBuffer = nullptr;
    IDirectDrawSurface7* m_pPrimary = nullptr;
    CSurface* m_pImageSurface = nullptr;
    IDirect3DVertexDeclaration9* m_pVertexDecl = nullptr;
    // The streams of a mesh's own buffers: two frames of positions, the texture coordinates and
    // two frames of normals.
    IDirect3DVertexDeclaration9* m_pDeviceMeshDecl = nullptr;
    IDirect3D9* m_pD3D = nullptr;
    IDirect3DDevice9* m_pDevice = nullptr;

private:
    // The device on the window with the present parameters, culling and depth test set.
    HRESULT CreateDevice(HWND hWnd);
    // What the device needs after it is made or reset: culling, depth test, the vertex
    // declaration of meshes and the projection.
    void SetUpDevice();
    void ReleaseMeshBuffers();
    // The surface 2-D frames go to: the image surface with an image buffer, else the back buffer.
    IDirectDrawSurface7* FrameSurface() const;
    HRESULT CopyImageBuffer(int32_t nRestoresLeft);
    // Retries a copy to the screen while the blitter is still busy; a lost surface is restored.
    template <class Copy> HRESULT PresentCopy(Copy copy, IDirectDrawSurface7* pSource);
    void PrepareMeshBuffers(const S3DMeshDraw& mesh, UINT& nVertices, UINT& nTriangles);
    // The device's material from a face group's surface.
    void SetSurfaceMaterial(const S3DSurface& surface);
    // The instance's place, scale and material, and the blend of its key frames (two frames when
    // it blends); returns the frame pair the blend shows.
    void SetMeshInstState(const S3DMeshDraw& mesh, int32_t nFrames, int32_t anFrames[2]);
    // A mesh that keeps its own device buffers: its positions tweened between two frames and its
    // texture coordinates, indexed by its faces' vertices.
    void DrawMeshFromDeviceBuffers(const S3DMeshDraw& mesh);
    bool CanDrawFromDeviceBuffers(const S3DMeshDraw& mesh) const;
    // A buffer of at least that many bytes, made anew when the one held is smaller.
    IDirect3DVertexBuffer9* VertexBuffer(IDirect3DVertexBuffer9*& pBuffer, UINT nBytes);

    D3DPRESENT_PARAMETERS m_PresentParameters;
    // The meshes' streams, filled from each instance's draw data: the vertices (position and
    // normal) of up to two key frames, the texture coordinates and the corner indices.
    IDirect3DVertexBuffer9* m_apFrameBuffers[2] = {nullptr, nullptr};
    IDirect3DVertexBuffer9* m_pTexCoordBuffer = nullptr;
    IDirect3DIndexBuffer9* m_pIndexBuffer = nullptr;
};
