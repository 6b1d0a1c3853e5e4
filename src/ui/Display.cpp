// Making and releasing the display: the window, the display objects and surfaces, the 3-D device
// and its loss, the image buffer and its format, colour-depth changes.
#include "ui/Display.h"

#include "foundation/IntList.h"
#include "foundation/Log.h"
#include "platform/Window.h"
#include "platform/WindowPlacement.h"
#include "ui/MyImage.h"

#include <cmath>
#include <cstring>

SMeshTweening CDisplay::s_Tweening;

namespace
{
constexpr DWORD DISPLAY_STYLE_FULL_SCREEN = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr DWORD DISPLAY_STYLE_WINDOWED = DISPLAY_STYLE_FULL_SCREEN | WS_BORDER | WS_SYSMENU;
constexpr float NEAR_PLANE = 50.0f;
// The near plane is kept well away from 0 because the depth buffer's precision at a distance falls
// quickly as the near plane moves closer.
constexpr float FAR_PLANE = 250000.0f;
constexpr double PI = 3.14159265358979323846;

// Pictures for the device's textures come through the program's own image loader.
bool ReadPicture(const char* pPath, UINT& nWidth, UINT& nHeight, std::vector<DWORD>& aPixels)
{
    CMyImage picture;
    // Empty pictures are refused before the sizes are cast to unsigned and used to size the array.
    if (FAILED(picture.LoadBmp(pPath)) || picture.GetWidth() <= 0 || picture.GetHeight() <= 0)
        return false;
    nWidth = static_cast<UINT>(picture.GetWidth());
    nHeight = static_cast<UINT>(picture.GetHeight());
    aPixels.resize(static_cast<size_t>(nWidth) * nHeight);
    // Only this format carries alpha, in the fourth byte of each pixel; pixels of every other
    // format become opaque.
    bool bAlpha = picture.GetFormat() == IMAGE_FORMAT_B8G8R8A8;
    for (int32_t y = 0; y < picture.GetHeight(); ++y)
        for (int32_t x = 0; x < picture.GetWidth(); ++x)
        {
            DWORD c = picture.GetPixelColor(x, y); // 0x00BBGGRR
            DWORD a = bAlpha ? picture.GetPixels()[y * picture.GetPitch() + x * 4 + 3] : 0xFF;
            // Red and blue change places: an opaque 0x00112233 from GetPixelColor has red 0x33 and
            // becomes 0xFF332211. The target rows are packed without padding, whereas the alpha
            // byte above is found through the picture's pitch.
            aPixels[static_cast<size_t>(y) * nWidth + x] = D3DCOLOR_ARGB(a, c & 0xFF, (c >> 8) & 0xFF, c >> 16);
        }
    return true;
}
} // namespace

CSurface::~CSurface()
{
    Release();
}

HRESULT CSurface::Create(IDirectDraw7* pDD, DDSURFACEDESC2* pDesc)
{
    if (!pDD || !pDesc)
        return E_POINTER;
    HRESULT hr = pDD->CreateSurface(pDesc, &m_pSurface, nullptr);
    if (FAILED(hr))
    {
        LOG_Message(100, "Error () in CSurface::Create\n");
        return hr;
    }
    // The description is read back from the finished surface, since the request leaves out values
    // such as the pitch that are settled on creation. If this fails, the surface is still held and
    // goes with this object.
    return m_pSurface->GetSurfaceDesc(&m_Desc);
}

void CSurface::Release()
{
    PLAT_SafeRelease(m_pSurface);
}

CDisplay::CDisplay()
{
    // The options record replaces these when a battle starts; until then everything is on.
    m_bFogEnabled = true;
    m_bSortBillboardsByView = true;
    m_bAnisotropicFiltering = true;
    m_bFullSizeTextures = true;
    m_bDustEffects = true;
    m_bFireEffects = true;
    m_bPrecipitationEffects = true;
    m_bNoTextureCompression = false;
    // The reader is installed in the constructor, so it is in place before this display makes a
    // device.
    PLAT_SetPictureReader(ReadPicture);
}

CDisplay::~CDisplay()
{
    Free();
}

HRESULT CDisplay::CreateAppWindow(HINSTANCE hInstance, int32_t, WNDPROC pProc, const char* pTitle, bool bFullScreen)
{
    m_hInstance = hInstance;
    // Without CS_DBLCLKS the window would get no double-click messages; the two redraw styles
    // repaint all of it when its size changes.
    if (!PLAT_RegisterClass(WINDOW_CLASS, pProc, hInstance, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW))
        return E_FAIL;
    // The size given here is provisional: making the display sets the client area to the size
    // asked for. The handle kept below is the one CreateDisplay works on, so this call has to come
    // first.
    HWND hWnd =
        PLAT_CreateWindow(WS_EX_APPWINDOW, WINDOW_CLASS, pTitle,
                          bFullScreen ? DISPLAY_STYLE_FULL_SCREEN : DISPLAY_STYLE_WINDOWED, 0, 0, 1024, 768, hInstance);
    if (!hWnd)
        return E_FAIL;
    m_hWnd = hWnd;
    return S_OK;
}

HRESULT CDisplay::CreateDisplay(CIntList* pDepths, int32_t nWidth, int32_t nHeight, bool bFullScreen)
{
    LOG_Message(25, "Entering DDENG_InitDirectDraw()\n");
    m_bFullScreen = bFullScreen;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    // This is the result when the list is null or empty, as the loop then tries nothing.
    HRESULT hr = E_FAIL;
    // The list counts from 1.
    for (int32_t i = 1; pDepths && i <= pDepths->GetCount(); ++i)
    {
        int32_t nDepth = 0;
        pDepths->GetAt(i, nDepth);
        // The depths are tried in the list's order and the first that works is kept. Each attempt
        // starts by freeing what the one before it left behind. Both kinds of display are asked
        // for an image buffer, so no back buffer surface is made on this path.
        hr = bFullScreen ? CreateFullScreenDisplay(m_hWnd, nWidth, nHeight, true, nDepth)
                         : CreateWindowedDisplay(m_hWnd, nWidth, nHeight, true, nDepth);
        if (SUCCEEDED(hr))
            break;
    }
    if (FAILED(hr))
        return hr;
    PLAT_ShowWindow(m_hWnd, SW_SHOW);
    PLAT_SetForegroundWindow(m_hWnd);
    PLAT_SetFocus(m_hWnd);
    return S_OK;
}

HRESULT CDisplay::CreateDevice(HWND hWnd)
{
    m_PresentParameters = D3DPRESENT_PARAMETERS();
    // The device is a windowed one even for a full-screen display, because the screen mode is
    // switched through DirectDraw. An unknown back buffer format then means the current display
    // format, and a size left at 0 means the window's client area.
    m_PresentParameters.Windowed = TRUE;
    m_PresentParameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    m_PresentParameters.BackBufferFormat = D3DFMT_UNKNOWN;
    m_PresentParameters.EnableAutoDepthStencil = TRUE;
    m_PresentParameters.AutoDepthStencilFormat = D3DFMT_D24S8;
    // Direct3D writes the actual size and format into the structure it is given. Passing a copy
    // keeps the zeros in the member, so that a later reset takes the window's size at that time.
    D3DPRESENT_PARAMETERS parameters = m_PresentParameters;
    // Hardware vertex processing is required; there is no second try with software processing, so
    // an adapter without it makes the whole display fail.
    HRESULT hr = m_pD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, hWnd, D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                      &parameters, &m_pDevice);
    if (FAILED(hr))
        return hr;
    SetUpDevice();
    return S_OK;
}

// Runs after the device is created and again after each successful reset. Render states and the
// projection are set every time, while the vertex declarations survive a reset and are made only
// when missing.
void CDisplay::SetUpDevice()
{
    // The game's meshes turn their counter-clockwise side to the viewer.
    m_pDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    m_pDevice->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    if (!m_pVertexDecl)
    {
        // Two key frames of positions and normals (tweened into one) and the texture coordinates.
        const D3DVERTEXELEMENT9 aElements[] = {
            {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
            {0, 12, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_NORMAL, 0},
            {1, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 1},
            {1, 12, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_NORMAL, 1},
            {2, 0, D3DDECLTYPE_FLOAT2, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TEXCOORD, 0},
            D3DDECL_END()};
        m_pDevice->CreateVertexDeclaration(aElements, &m_pVertexDecl);
    }
    // The same two key frames with positions and normals in streams of their own, which is why
    // every offset is 0. Usage index 1 marks the second key frame, as in the declaration above.
    if (!m_pDeviceMeshDecl)
    {
        const D3DVERTEXELEMENT9 aElements[] = {
            {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
            {1, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 1},
            {2, 0, D3DDECLTYPE_FLOAT2, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TEXCOORD, 0},
            {3, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_NORMAL, 0},
            {4, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_NORMAL, 1},
            D3DDECL_END()};
        m_pDevice->CreateVertexDeclaration(aElements, &m_pDeviceMeshDecl);
    }
    D3DXMATRIX projection;
    // The cast keeps the division from being an integer one: 1024 by 768 gives 1.333 instead of 1.
    // A height of 0 falls back to a square view.
    float fAspect = m_nHeight > 0 ? static_cast<float>(m_nWidth) / m_nHeight : 1.0f;
    // The field of view is kept in degrees and Direct3D wants radians, so 45 becomes about 0.785.
    // It is the vertical angle; the horizontal one follows from the aspect.
    D3DXMatrixPerspectiveFovRH(&projection, static_cast<float>(m_dFieldOfView * PI / 180.0), fAspect, NEAR_PLANE,
                               FAR_PLANE);
    m_pDevice->SetTransform(D3DTS_PROJECTION, &projection);
}

HRESULT CDisplay::CreateFullScreenDisplay(HWND hWnd, int32_t nWidth, int32_t nHeight, bool bUseImageBuffer,
                                          int32_t nDepth)
{
    // A display may still be held here, from an earlier call or a failed attempt at another depth.
    // Failures below return without cleaning up, and leave that to the next Free.
    Free();
    // The size is the display's from here on (the projection's aspect and the screen rectangle).
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_pD3D = Direct3DCreate9(D3D_SDK_VERSION);
    if (!m_pD3D || FAILED(DirectDrawCreateEx(nullptr, &m_pDD)))
        return E_FAIL;
    // The exclusive level has to be granted before the mode is changed.
    if (FAILED(m_pDD->SetCooperativeLevel(hWnd, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN)) ||
        FAILED(m_pDD->SetDisplayMode(static_cast<DWORD>(nWidth), static_cast<DWORD>(nHeight),
                                     static_cast<DWORD>(nDepth), 0, 0)))
        return E_FAIL;
    LOG_Message(75, "CDisplay:CreateFullScreenDisplay() - created display with height %d, width %d, and bpp %d\n",
                nHeight, nWidth, nDepth);
    DDSURFACEDESC2 desc;
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_3DDEVICE;
    // Without an image buffer the primary surface is made as a flipping chain with one back
    // buffer.
    if (!bUseImageBuffer)
    {
        desc.dwFlags |= DDSD_BACKBUFFERCOUNT;
        desc.dwBackBufferCount = 1;
        desc.ddsCaps.dwCaps |= DDSCAPS_COMPLEX | DDSCAPS_FLIP;
    }
    if (FAILED(m_pDD->CreateSurface(&desc, &m_pPrimary, nullptr)))
        return E_FAIL;
    if (!bUseImageBuffer)
    {
        // The back buffer was created along with the primary surface, so it is fetched from the
        // chain and not made separately.
        DDSCAPS2 caps;
        caps.dwCaps = DDSCAPS_BACKBUFFER;
        if (FAILED(m_pPrimary->GetAttachedSurface(&caps, &m_pBackBuffer)))
            return E_FAIL;
    }
    // The 3-D device draws into the window, which now covers the screen at the mode's size.
    PLAT_SetClientSize(hWnd, nWidth, nHeight);
    PLAT_MoveWindowTo(hWnd, 0, 0);
    if (FAILED(CreateDevice(hWnd)))
        return E_FAIL;
    m_bWindowed = false;
    SetScreenRect();
    // The image buffer is created in the format found here, so this must come before
    // CreateImageBuffer, and after the primary surface exists.
    if (FAILED(UpdateDestImageFormat()))
        return E_FAIL;
    if (bUseImageBuffer && FAILED(CreateImageBuffer()))
        return E_FAIL;
    return S_OK;
}

HRESULT CDisplay::CreateWindowedDisplay(HWND hWnd, int32_t nWidth, int32_t nHeight, bool bUseImageBuffer,
                                        int32_t nDepth)
{
    Free();
    // The size is the display's from here on (the projection's aspect and the screen rectangle).
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_pD3D = Direct3DCreate9(D3D_SDK_VERSION);
    if (!m_pD3D)
        return E_FAIL;
    // The window takes the display's size before the device, whose back buffer takes the window's.
    PLAT_SetClientSize(hWnd, nWidth, nHeight);
    PLAT_SetTopmost(hWnd, false);
    if (FAILED(CreateDevice(hWnd)))
        return E_FAIL;
    if (FAILED(DirectDrawCreateEx(nullptr, &m_pDD)) || FAILED(m_pDD->SetCooperativeLevel(hWnd, DDSCL_NORMAL)) ||
        FAILED(m_pDD->SetDisplayMode(static_cast<DWORD>(nWidth), static_cast<DWORD>(nHeight),
                                     static_cast<DWORD>(nDepth), 0, 0)))
        return E_FAIL;
    LOG_Message(75, "CDisplay:CreateWindowedDisplay() - created display with height %d, width %d, and bpp %d\n",
                nHeight, nWidth, nDepth);
    // The window's top-left lies inside the desktop's work area.
    RECT rcWork;
    POINT ptWindow;
    PLAT_GetWorkArea(&rcWork);
    // Only the top-left corner is tested, so a window may still reach past the right or bottom
    // edge. With a work area starting at y = 40, a window at (0, 0) moves to (0, 40).
    if (PLAT_GetWindowPosition(hWnd, &ptWindow) && (ptWindow.x < rcWork.left || ptWindow.y < rcWork.top ||
                                                    ptWindow.x >= rcWork.right || ptWindow.y >= rcWork.bottom))
        PLAT_MoveWindowTo(hWnd, rcWork.left, rcWork.top);

    DDSURFACEDESC2 desc;
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    if (FAILED(m_pDD->CreateSurface(&desc, &m_pPrimary, nullptr)))
        return E_FAIL;
    // A window cannot flip, so here the back buffer is a separate off-screen surface of the
    // display's size.
    if (!bUseImageBuffer)
    {
        DDSURFACEDESC2 back;
        back.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        back.dwWidth = static_cast<DWORD>(nWidth);
        back.dwHeight = static_cast<DWORD>(nHeight);
        back.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE;
        if (FAILED(m_pDD->CreateSurface(&back, &m_pBackBuffer, nullptr)))
            return E_FAIL;
    }
    // The primary surface is the whole desktop; the clipper tied to the window keeps blits within
    // the window's visible part.
    IDirectDrawClipper* pClipper = nullptr;
    if (FAILED(m_pDD->CreateClipper(0, &pClipper, nullptr)))
        return E_FAIL;
    bool bAttached = SUCCEEDED(pClipper->SetHWnd(0, hWnd)) && SUCCEEDED(m_pPrimary->SetClipper(pClipper));
    // The primary surface holds the clipper now (or nobody does).
    PLAT_SafeRelease(pClipper);
    if (!bAttached)
        return E_FAIL;
    m_bWindowed = true;
    SetScreenRect();
    if (FAILED(UpdateDestImageFormat()))
        return E_FAIL;
    if (bUseImageBuffer && FAILED(CreateImageBuffer()))
        return E_FAIL;
    return S_OK;
}

HRESULT CDisplay::UpdateDestImageFormat()
{
    LOG_Message(25, "Entering CDisplay::UpdateDestImageFormat\n");
    DDPIXELFORMAT format;
    HRESULT hr = m_pPrimary ? m_pPrimary->GetPixelFormat(&format) : E_POINTER;
    if (FAILED(hr))
    {
        LOG_Message(100, "Error (%s) retrieving pixel format in CDisplay::UpdateDestImageFormat\n", ErrorName(hr));
        return hr;
    }
    // The colour masks are passed along with the bit count because the count alone is ambiguous:
    // 16 bits can mean 5-5-5 or 5-6-5.
    m_nDisplayFormat = static_cast<int32_t>(CMyImage::GetImageFormatForPixelFormat(
        format.dwRGBBitCount, format.dwRBitMask, format.dwGBitMask, format.dwBBitMask));
    LOG_Message(25, "image format set to %d\n", m_nDisplayFormat);
    return S_OK;
}

HRESULT CDisplay::CreateImageBuffer()
{
    // Size and pitch are taken from the primary surface and not from m_nWidth and m_nHeight, so
    // the buffer matches what is on screen; in a window that is the whole desktop.
    DDSURFACEDESC2 desc;
    HRESULT hr = m_pPrimary ? m_pPrimary->GetSurfaceDesc(&desc) : E_POINTER;
    if (FAILED(hr))
    {
        LOG_Message(100, "CDisplay::CreateImageBuffer() : Could not create image buffer from backbuffer because "
                         "getsurfacedesc failed\n");
        return hr;
    }
    // The flag tells whether the pointer holds a buffer of this display's own; without it the
    // pointer is overwritten and not deleted.
    if (m_bHasImageBuffer)
        delete m_pImageBuffer;
    m_bHasImageBuffer = true;
    m_pImageBuffer = new CMyImage;
    // Height comes before width in this call, the reverse of CreateSurface below.
    m_pImageBuffer->Create(static_cast<int32_t>(desc.dwHeight), static_cast<int32_t>(desc.dwWidth), desc.lPitch,
                           static_cast<DWORD>(m_nDisplayFormat));
    if (m_pImageSurface)
    {
        delete m_pImageSurface;
        m_pImageSurface = nullptr;
    }
    // Without the surface the buffer never reaches the screen: that is a failure.
    return CreateSurface(&m_pImageSurface, static_cast<int32_t>(desc.dwWidth), static_cast<int32_t>(desc.dwHeight),
                         false);
}

HRESULT CDisplay::CreateSurface(CSurface** ppSurface, int32_t nWidth, int32_t nHeight, bool bSystemMemory)
{
    if (!m_pDD)
        return E_POINTER;
    if (!ppSurface)
        return E_INVALIDARG;
    DDSURFACEDESC2 desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwWidth = static_cast<DWORD>(nWidth);
    desc.dwHeight = static_cast<DWORD>(nHeight);
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | (bSystemMemory ? DDSCAPS_SYSTEMMEMORY : 0);
    // The caller's pointer is set on both outcomes from here on: to a surface the caller must
    // delete, or to null. The early returns above leave it as it was.
    auto* pSurface = new CSurface;
    HRESULT hr = pSurface->Create(m_pDD, &desc);
    if (FAILED(hr))
    {
        delete pSurface;
        *ppSurface = nullptr;
        return hr;
    }
    *ppSurface = pSurface;
    return S_OK;
}

// Releases things in the reverse order of their dependence: surfaces before the DirectDraw object
// that made them, textures, buffers and declarations before the device, and the device before
// Direct3D. The window, the size and the full-screen flag stay, so a display can be made again
// from them.
HRESULT CDisplay::Free()
{
    FreeImageBuffer();
    delete m_pImageSurface;
    m_pImageSurface = nullptr;
    // Exclusive mode is given up while the DirectDraw object still exists to do it.
    if (m_pDD)
        m_pDD->SetCooperativeLevel(m_hWnd, DDSCL_NORMAL);
    PLAT_SafeRelease(m_pBackBuffer);
    PLAT_SafeRelease(m_pPrimary);
    PLAT_SafeRelease(m_pDD);
    PLAT_SafeRelease(m_pDDPalette);
    // Textures and buffers belong to the device and go with it.
    DeleteAllTextures(true);
    ReleaseMeshBuffers();
    PLAT_SafeRelease(m_pVertexDecl);
    PLAT_SafeRelease(m_pDeviceMeshDecl);
    PLAT_SafeRelease(m_pDevice);
    PLAT_SafeRelease(m_pD3D);
    return S_OK;
}

void CDisplay::ReleaseMeshBuffers()
{
    PLAT_SafeRelease(m_apFrameBuffers[0]);
    PLAT_SafeRelease(m_apFrameBuffers[1]);
    PLAT_SafeRelease(m_pTexCoordBuffer);
    PLAT_SafeRelease(m_pIndexBuffer);
}

HRESULT CDisplay::Shutdown()
{
    return Free();
}

// Returns 0 when there is no DirectDraw object or the mode cannot be read. No real depth equals 0,
// so ChangeColourDepthDisplayMode then goes on with the change.
int32_t CDisplay::GetBitDepth()
{
    DDSURFACEDESC2 desc;
    if (!m_pDD || FAILED(m_pDD->GetDisplayMode(&desc)))
        return 0;
    return static_cast<int32_t>(desc.ddpfPixelFormat.dwRGBBitCount);
}

HRESULT CDisplay::ChangeColourDepthDisplayMode(int32_t nBits, bool bRecreate)
{
    if (GetBitDepth() == nBits)
        return S_OK;
    if (bRecreate)
    {
        // The members passed to CreateDisplay outlive the shutdown, and the one-entry list means
        // that no other depth is tried.
        Shutdown();
        CIntList depths;
        depths.Add(nBits);
        return CreateDisplay(&depths, m_nWidth, m_nHeight, m_bFullScreen);
    }
    LOG_Message(100, "CDisplay::ChangeColourDepthDisplayMode() - Changing Display mode to %dbpp\n", nBits);
    if (!m_pDD)
        return E_POINTER;
    // This path switches the mode alone; the surfaces, the device and the image buffer are not
    // made anew.
    return m_pDD->SetDisplayMode(static_cast<DWORD>(m_nWidth), static_cast<DWORD>(m_nHeight), static_cast<DWORD>(nBits),
                                 0, 0);
}

HRESULT CDisplay::ResetDevice()
{
    if (!m_pDevice)
        return E_POINTER;
    // Only a device that is ready to be reset is acted on. One that is still lost also returns
    // S_OK with nothing done, so success does not mean that the device can draw; the call has to
    // be repeated until the reset takes place.
    if (m_pDevice->TestCooperativeLevel() != D3DERR_DEVICENOTRESET)
        return S_OK;
    // A copy again, for the same reason as in CreateDevice: Reset fills in the values it used.
    D3DPRESENT_PARAMETERS parameters = m_PresentParameters;
    HRESULT hr = m_pDevice->Reset(&parameters);
    // A reset device starts from its defaults: culling, depth test and projection come back.
    if (SUCCEEDED(hr))
        SetUpDevice();
    return hr;
}
