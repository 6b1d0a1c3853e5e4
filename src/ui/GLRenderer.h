// The renderer the program runs with, on OpenGL 1.1 with GLU. 2-D screens are composed in
// software into the image buffer and drawn onto the back buffer with one pixel transfer when the
// frame is presented. Its OpenGL texture names are kept in maps keyed by the program's own
// texture ids and object keys.
#pragma once

#include "ui/Renderer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CRenderList;

class CGLRenderer : public CRenderer
{
public:
    using CTextureNameMap = std::map<UINT, UINT>;

    CGLRenderer();
    ~CGLRenderer() override;

    void SetFog(const S3DView& view) override;
    void SetLights(const S3DView& view, bool bFlat) override;
    HRESULT ChangeColourDepthDisplayMode(int32_t nBits, bool bRecreate) override;
    bool IsHardwareAccelerated() override;
    void ReleaseObjectTextures(const void* pKey) override;
    void CreateTextureFromFile(const char* pPath, int32_t nTextureId) override;
    bool LoadTexture(const char* pColourPath, int32_t nTextureId, int32_t nIgnored, const char* pAlphaPath,
                     bool bQuiet) override;
    void CreateTextureFromImage(CMyImage* pImage, int32_t nTextureId) override;
    UINT CreateObjectTexture(CDDImageSet* pImageSet, const void* pKey, bool bSingle) override;
    void CreateCellTextures(S3DCellSheet& sheet, CMyImage* pImage) override;
    void DeleteAllTextures(bool bObjectTextures) override;
    void DeleteTexture(int32_t nTextureId, int32_t nIgnored) override;
    HRESULT Shutdown() override;
    int32_t GetBitDepth() override;
    void ExtractFrustumPlanes(CPlane* pPlanes) override;
    HRESULT CreateDisplay(CIntList* pDepths, int32_t nWidth, int32_t nHeight, bool bFullScreen) override;
    HRESULT CreateAppWindow(HINSTANCE hInstance, int32_t nCmdShow, WNDPROC pProc, const char* pTitle,
                            bool bFullScreen) override;
    void SetCameraMatrix(float fEyeX, float fEyeY, float fEyeZ, float fTargetX, float fTargetY, float fTargetZ,
                         float fUpX, float fUpY, float fUpZ) override;
    void SetCameraLookAt(const CVector3f& eye, const CVector3f& target, const CVector3f& up) override;
    HRESULT Present() override;
    HRESULT SendFrame() override;
    void DrawMeshInst(const S3DMeshDraw& mesh, CPlane* pPlanes) override;
    void DrawBillboard(const S3DBillboardDraw& billboard, COrientation viewFacing) override;
    // Runs of billboards that share their texture and surface and stand upright go in one batch.
    void DrawBillboards(const S3DBillboardDraw* pBillboards, int32_t nCount, COrientation viewFacing) override;
    void Render3D(CScene* pScene) override;
    int32_t DrawGlyph(CGameFont* pFont, int32_t x, int32_t y, WCHAR character, float fAlpha) override;
    HRESULT RestoreSurfaces() override;
    HRESULT SetPalette(const DWORD* pEntries, bool bKeep) override;
    bool IsGLRenderer() override;
    CVector3f& ScreenToWorld(CVector3f& out, CPoint2i ptScreen, double dDepth, CScene* pScene) override;
    HRESULT FadeImageBuffer(DWORD dwColour, float fAmount) override;
    HRESULT Clear(DWORD dwColour) override;
    HRESULT DrawImageBuffer() override;

    bool Begin3D();
    // The 2-D overlay of a 3-D scene: its objects and dialog over the 3-D view.
    void RenderOrthoInnerLoop(CScene* pScene);
    void ResetState();
    void CreateImageBuffer();
    // The 2-D frame composed in the image buffer, drawn over the back buffer when it is shown.
    void DrawImageBufferOnFrame();
    void SetDisplayFormat(int32_t nBits);
    // The image-set textures of an object key (the default map for null); created when asked.
    CTextureNameMap* GetObjectTextureMap(const void* pKey, bool bCreate);
    // The texture name of a texture id; 0 when it has none.
    UINT GetTextureName(int32_t nTextureId) const;

    // The 2-D objects of the orthographic pass over a 3-D scene (y up: a screen y is height - y);
    // keys name whose object textures a sprite uses (a dialog, or null for the scene).
    HRESULT RenderObj(CRenderObj* pObj, const void* pKey);
    // A list's objects in order; the sprites drawn in place one after another with one texture
    // go in one run of quads.
    void RenderObjects(const CRenderList& list, const void* pKey);
    HRESULT RenderSprite(CDDSprite* pSprite, const void* pKey, float fAngle, CPoint2i ptCentre);
    HRESULT RenderText(CTextBlock* pText);
    HRESULT RenderLine(CRenderLine* pLine);
    HRESULT RenderRect(CRenderRect* pRect);
    HRESULT RenderPoly(CRenderPoly* pPoly);
    HRESULT RenderBackground(CDDBkgnd* pBackground, CDDDialog* pDialog);
    HRESULT RenderDialog(CDDDialog* pDialog);

    bool m_bTexturesEnabled = true;
    bool m_bDisplayListsEnabled = true;
    HGLRC m_hRC = nullptr;
    bool m_b3DMode = false;
    // The frame drawn has been handed to the driver (its image buffer drawn and flushed); the
    // swap only shows it.
    bool m_bFrameSent = false;
    std::map<const void*, UINT> m_SingleObjectTextures;
    std::map<const void*, std::unique_ptr<CTextureNameMap>> m_ObjectTextureMaps;
    CTextureNameMap m_DefaultObjectTextures;
    CTextureNameMap m_DisplayLists;
    CTextureNameMap m_Textures;
    UINT m_nBoundTexture = 0;

protected:
    // A covering dialog is drawn with the fixed 2-D state the image buffer is presented in.
    void Leave3D() override { ResetState(); }

private:
    // A sprite's quad on the screen (y up) and its cell in its texture.
    struct SSpriteQuad
    {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
    };
    // Into the run the sprite's quad when it is drawn in place without a label (true also for a
    // sprite that draws nothing); false for what must be drawn by itself.
    bool AddToSpriteRun(CRenderObj* pObj, const void* pKey);
    void FlushSpriteRun();
    // The sprite's texture, made at its first drawing.
    UINT GetSpriteTexture(CDDSprite* pSprite, const void* pKey);
    static SSpriteQuad GetSpriteQuad(const CDDSprite& sprite, int32_t nScreenHeight);
    // The quad's corners in the order sprites have always been drawn (within glBegin(GL_QUADS)).
    static void SendSpriteQuad(const SSpriteQuad& q);
    std::vector<SSpriteQuad> m_SpriteRun;
    UINT m_nSpriteRunTexture = 0;

    // One batch of upright billboards of one texture and surface.
    void DrawBillboardBatch(const S3DBillboardDraw* pBillboards, int32_t nCount, COrientation viewFacing);
    void SetBillboardDepthWrite(const S3DBillboardDraw& billboard);
    // The billboard's material, set unless the run of billboards being drawn set the same one last:
    // every material the driver is handed costs it a flush and the lighting's reckoning anew.
    void ApplyBillboardMaterial(const S3DSurface& surface);
    // Within DrawBillboards: culling stays off and texturing on for the whole run, and the last
    // material set is known.
    bool m_bInBillboardRun = false;
    bool m_bBillboardMaterialKnown = false;
    S3DSurface m_BillboardMaterial;
    // Quads as texture and place pairs (u, v, x, y, z; four corners each) in one draw from an
    // array: the corners the driver was handed one call at a time, at a fraction of its cost.
    void AddQuadCorner(float u, float v, float x, float y, float z);
    void DrawQuadCorners();
    std::vector<float> m_QuadCorners;
    UINT NewTextureName(int32_t nTextureId);
    // The context draws with one of Mesa's rasterizers in software (no graphics processor).
    static bool IsSoftwareRasterizer();
    // Texturing on with the texture of that id bound, modulated, filtered and wrapped by the codes.
    void ApplyTexture(int32_t nTextureId, int32_t nMagFilter, int32_t nMinFilter, int32_t nWrapMode);
    void SendFaces(const S3DMeshDraw& mesh, const S3DFaceGroup& group, bool bTextured);
    // Texturing on, the name bound unless it already is, environment replace.
    void BindTexture(UINT nName);
    void BuildMipmaps(const CMyImage& picture, bool bAlpha);
    // The window is made again for a colour-depth change, with what it was made with.
    WNDPROC m_pWndProc = nullptr;
    std::string m_Title;
    // The driver's largest anisotropy (1 without it); 0 until the first 3-D pass asks.
    float m_fMaxAnisotropy = 0.0f;
};
