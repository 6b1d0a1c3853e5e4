// The renderer: the one program-wide object through which everything reaches the screen. It owns
// the window's drawing state and the image buffer into which every 2-D screen is composed in
// software, answers for display modes and screenshots, and is implemented on OpenGL
// (CGLRenderer) and, for headless runs and tests, without any display (CNullRenderer).
//
// HRESULT results: 0 success, negative failure, E_FAIL for the renderer's own failures.
#pragma once

#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "platform/WinTypes.h"
#include "platform/WinWindow.h"
#include "ui/Cursor.h"
#include "ui/Render3DPass.h"

class CDDBkgnd;
class IDirect3DDevice9;
class CDDDialog;
class CDDImageSet;
class CDDSprite;
class CGameFont;
class CIntList;
class CMyImage;
class CPlane;
class CRenderLine;
class CRenderObj;
class CRenderPoly;
class CRenderRect;
class CScene;
class CTextBlock;
class CVector3f;

// One entry of the display-mode list.
struct SDisplayModeSize
{
    int32_t nWidth = 0;
    int32_t nHeight = 0;
};

// The file written when the display modes are counted.
constexpr const char* RENDERER_RESOLUTIONS_FILE = "Available resolutions.xls";

class CRenderer
{
public:
    CRenderer();
    CRenderer(const CRenderer&) = delete;
    CRenderer& operator=(const CRenderer&) = delete;

    // The 39 operations, in their order.
    virtual ~CRenderer();
    // The 3-D pass works on plain data (ui/Render3DPass.h): 3-D scenes are reached through their
    // C3DPassSource, instances and billboards arrive as S3DMeshDraw and S3DBillboardDraw.
    virtual void SetFog(const S3DView& view) = 0;
    virtual void SetLights(const S3DView& view, bool bFlat) = 0;
    virtual HRESULT ChangeColourDepthDisplayMode(int32_t nBits, bool bRecreate);
    virtual bool IsHardwareAccelerated();
    virtual void ReleaseObjectTextures(const void* pKey);
    virtual void CreateTextureFromFile(const char* pPath, int32_t nTextureId) = 0;
    virtual bool LoadTexture(const char* pColourPath, int32_t nTextureId, int32_t nIgnored, const char* pAlphaPath,
                             bool bQuiet) = 0;
    virtual void CreateTextureFromImage(CMyImage* pImage, int32_t nTextureId) = 0;
    virtual UINT CreateObjectTexture(CDDImageSet* pImageSet, const void* pKey, bool bSingle) = 0;
    virtual void CreateCellTextures(S3DCellSheet& sheet, CMyImage* pImage) = 0;
    virtual void DeleteAllTextures(bool bObjectTextures) = 0;
    virtual void DeleteTexture(int32_t nTextureId, int32_t nIgnored) = 0;
    virtual HRESULT DrawGdiText(void* hFont, const char* pText, int32_t x, int32_t y, DWORD dwColour);
    virtual HRESULT RenderScene(CScene* pScene);
    virtual HRESULT Shutdown();
    virtual int32_t GetBitDepth();
    virtual const char* ErrorName(HRESULT hr);
    virtual void ExtractFrustumPlanes(CPlane* pPlanes) = 0;
    virtual HRESULT CreateDisplay(CIntList* pDepths, int32_t nWidth, int32_t nHeight, bool bFullScreen);
    virtual HRESULT CreateAppWindow(HINSTANCE hInstance, int32_t nCmdShow, WNDPROC pProc, const char* pTitle,
                                    bool bFullScreen);
    virtual bool IsMeshInstCulled(const S3DMeshDraw& mesh, const CPlane* pPlanes);
    virtual void SetCameraMatrix(float fEyeX, float fEyeY, float fEyeZ, float fTargetX, float fTargetY, float fTargetZ,
                                 float fUpX, float fUpY, float fUpZ) = 0;
    virtual void SetCameraLookAt(const CVector3f& eye, const CVector3f& target, const CVector3f& up) = 0;
    // Shows the frame drawn; a frame already handed over with SendFrame is not sent again.
    virtual HRESULT Present();
    // Hands the frame drawn so far to the device, which starts filling it, without showing it:
    // the program's next step can run while the device works (the frame then shows at Present).
    virtual HRESULT SendFrame();
    virtual void DrawMeshInst(const S3DMeshDraw& mesh, CPlane* pPlanes) = 0;
    virtual void DrawBillboard(const S3DBillboardDraw& billboard, COrientation viewFacing) = 0;
    // The billboards of a frame in their drawing order; one by one unless a renderer batches them.
    virtual void DrawBillboards(const S3DBillboardDraw* pBillboards, int32_t nCount, COrientation viewFacing);
    // A scene without a 3-D pass source draws nothing.
    virtual void Render3D(CScene* pScene) = 0;
    virtual HRESULT Render(CScene* pScene);
    virtual HRESULT ShowLoading(bool bWithText);
    virtual int32_t DrawGlyph(CGameFont* pFont, int32_t x, int32_t y, WCHAR character, float fAlpha);
    virtual HRESULT RestoreSurfaces();
    virtual HRESULT SetPalette(const DWORD* pEntries, bool bKeep);
    virtual bool IsGLRenderer();
    virtual CVector3f& ScreenToWorld(CVector3f& out, CPoint2i ptScreen, double dDepth, CScene* pScene) = 0;
    virtual HRESULT FadeImageBuffer(DWORD dwColour, float fAmount);
    virtual HRESULT Clear(DWORD dwColour);
    virtual HRESULT DrawImageBuffer();
    virtual void PaletteTest();

    // The 3-D device of a renderer that draws through one (the Direct3D-like renderer); null for
    // the others. A scene made on such a renderer keeps its meshes' buffers on that device.
    virtual IDirect3DDevice9* Get3DDevice() const { return nullptr; }
    // Whether meshes are drawn with their textures: the Direct3D-like renderer draws them in their
    // colours alone, so a mesh whose picture would carry its colour keeps the colour there.
    virtual bool DrawsMeshTextures() const { return true; }

    // Display modes: the sizes of 16, 24 and 32-bit modes no faster than the current one, each
    // once, in enumeration order; large only: above 1023 x 767.
    int32_t CountDisplayModes(bool bLargeOnly);
    int32_t GetDisplayModes(SDisplayModeSize** ppModes, int32_t nCapacity, bool bLargeOnly);

    HRESULT SaveScreenshot(const char* pPath);
    void FreeImageBuffer();
    bool IsPalettized() const { return m_nDisplayFormat == 5; }

    // Software drawing of 2-D scenes into the image buffer.
    bool ClipToScreen(int32_t& x, int32_t& y, CRect2i& rcSource, bool bMirrored) const;
    bool ClipScaledToScreen(CRect2i& rcDest, CRect2i& rcSource, bool bMirrored) const;
    void SetScreenRect();
    HRESULT BltIBuf(int32_t x, int32_t y, const CMyImage* pImage, const CRect2i* prcSource, int32_t nDrawStyle,
                    float fAlpha);
    HRESULT BltIBuf2(const CRect2i* prcDest, const CMyImage* pImage, const CRect2i* prcSource, int32_t nDrawStyle,
                     DWORD dwFlags, float fAlpha);
    HRESULT DrawImageSetRect(int32_t x, int32_t y, CDDImageSet* pSet, const CRect2i* prcSource, float fAlpha);
    // A null destination is the whole screen.
    HRESULT DrawImageSetRectScaled(const CRect2i* prcDest, CDDImageSet* pSet, const CRect2i* prcSource, DWORD dwFlags,
                                   float fAlpha);
    HRESULT RenderObj(CRenderObj* pObj);
    HRESULT RenderObjScrolled(CRenderObj* pObj, const CRect2i& rcView, double dZoom);
    HRESULT RenderSprite(CDDSprite* pSprite);
    HRESULT RenderSp2(CDDSprite* pSprite, const CRect2i& rcView, double dZoom);
    int32_t RenderText(CTextBlock* pText);
    HRESULT RenderLine(CRenderLine* pLine);
    HRESULT RenderRect(CRenderRect* pRect);
    HRESULT RenderPoly(CRenderPoly* pPoly);
    HRESULT RenderLineScrolled(CRenderLine* pLine, const CRect2i& rcView, double dZoom);
    HRESULT RenderRectScrolled(CRenderRect* pRect, const CRect2i& rcView, double dZoom);
    HRESULT RenderBackground(CDDBkgnd* pBackground);
    HRESULT RenderBackgroundAt(CDDBkgnd* pBackground, const CRect2i& rcSource, const CRect2i& rcDest);
    HRESULT RenderDialog(CDDDialog* pDialog);
    HRESULT RenderStaticScene(CScene* pScene);
    HRESULT RenderScrollScene(CScene* pScene);
    HRESULT FadeScene(DWORD dwColour, float fAmount, const CRect2i* prc);
    // The block's text wrapped to its width into a buffer of nCapacity units; empty without text.
    void WrapTextBlock(CTextBlock* pText, WCHAR* pBuffer, int32_t nCapacity);

    // The cursor: the current one is owned, and so are the ones temporary cursors replaced, kept
    // on the stack until a pop brings them back or the stack is cleared. Resource names are the
    // system cursors' numbers.
    void SetCursorFromResource(const char* pName, HINSTANCE hInstance, bool bFlag);
    void SetCursorHandle(HCURSOR hCursor, int32_t nIgnored, bool bFlag);
    void PushCursor(HCURSOR hCursor, int32_t nIgnored, bool bFlag);
    void PushCursorFromResource(const char* pName, HINSTANCE hInstance, bool bFlag);
    void PopCursor();
    // Empties the stack and deletes the cursors it kept.
    void ClearCursorStack();
    CCursor* GetCursor() const { return m_pCursor; }

    // What the image buffer holds; null before the display exists.
    CMyImage* GetImageBuffer() const { return m_pImageBuffer; }
    int32_t GetWidth() const { return m_nWidth; }
    int32_t GetHeight() const { return m_nHeight; }
    HWND GetWindow() const { return m_hWnd; }

    // Members, in their order.
    bool m_bFogEnabled = false;
    bool m_bSortBillboardsByView = false;
    bool m_bFullScreen = false;
    bool m_bNoTextureCompression = false;
    bool m_bAnisotropicFiltering = false;
    bool m_bFullSizeTextures = false;
    bool m_bHasImageBuffer = false;
    HWND m_hWnd = nullptr;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    DWORD* m_pSourcePalette = nullptr; // 256 entries: red, green, blue, 0
    DWORD* m_pPalette = nullptr;       // the working copy that fades change
    CMyImage* m_pImageBuffer = nullptr;
    RECT m_rcScreen;
    DWORD m_dwLast3DRenderTime = 0;
    bool m_bDustEffects = false;
    bool m_bFireEffects = false;
    bool m_bPrecipitationEffects = false;
    // Billboards of one texture drawn in runs, and sheets made into one texture each so that their
    // frames share it (off: one texture a frame and one draw a billboard, for comparison).
    bool m_bBatchBillboards = true;
    bool m_bPresentImageBuffer = false;
    DWORD m_dwFadeColour = 0;
    double m_dFieldOfView = 45.0;
    int32_t m_nDisplayFormat = 25;
    float m_fFadeAmount = 0.0f;
    HINSTANCE m_hInstance = nullptr;
    CCursorStack m_CursorStack;
    CCursor* m_pCursor = nullptr;

protected:
    // A 3-D scene's covering dialog is about to be composed in the image buffer: a renderer whose
    // 3-D pass leaves state behind drops it here.
    virtual void Leave3D() {}
    // A dialog that covers the screen, drawn alone into the frame.
    HRESULT RenderCoveringDialog(CDDDialog* pDialog);
    // Draws a scene's objects with the fade of a scrolling scene before its overlay layer.
    void RenderScrollObjects(CScene* pScene);
    HRESULT DrawSpriteScaled(CDDSprite* pSprite, CRect2i rcDest, bool* pbVisible);
    void DrawSpriteLabel(CDDSprite* pSprite, bool bLogText);
};

// Bounded narrow copy: n = -1 copies all with the terminator and returns the position past it;
// otherwise at most n characters (no terminator added when the source is longer) and returns the
// destination. Null destination or source: nothing, null.
char* SYS_SafeStrCopy(char* pDest, const char* pSource, int32_t n);
