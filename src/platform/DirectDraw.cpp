// The display object, its palettes and clippers; the surfaces are in DirectDrawSurface.cpp.
#include "platform/DirectDraw.h"

#include "platform/DisplayModes.h"
#include "platform/Window.h"
#include "platform/WindowGL.h"

#include <algorithm>
#include <cstring>

namespace
{
// Keeps the display's mode and cooperative level, and creates surfaces, palettes and clippers. The
// cooperative level comes first: a primary surface needs one, a flipping primary needs the
// exclusive kind, and only under that kind does SetDisplayMode change the real screen. The stored
// width, height and depth shape new primary surfaces, and the depth gives other surfaces their
// default format. The display object reaches its surfaces through plain pointers, to mark them
// lost, to restore them and to cut them loose when it goes.
constexpr DWORD MAX_SURFACE_SIDE = 16384;

// The mode the desktop shows; 1024 x 768 x 32 when the display cannot say.
void DesktopMode(DWORD& dwWidth, DWORD& dwHeight, DWORD& dwBits, DWORD& dwRefresh)
{
    DEVMODEA mode;
    if (PLAT_EnumDisplaySettings(ENUM_CURRENT_SETTINGS, &mode) && mode.dmPelsWidth > 0 && mode.dmPelsHeight > 0)
    {
        dwWidth = mode.dmPelsWidth;
        dwHeight = mode.dmPelsHeight;
        // Any depth other than 8, 16 or 24 becomes 32, so PLAT_PixelFormatForDepth knows whatever
        // is stored: a 15-bit desktop counts as 32.
        dwBits = mode.dmBitsPerPel == 16 || mode.dmBitsPerPel == 24 || mode.dmBitsPerPel == 8 ? mode.dmBitsPerPel : 32;
        dwRefresh = mode.dmDisplayFrequency;
        return;
    }
    dwWidth = 1024;
    dwHeight = 768;
    dwBits = 32;
    dwRefresh = 0;
}

// The enumerated mode of that size and depth at the given rate, or (rate 0) at the highest rate
// the current mode allows; false when the display has none.
bool FindMode(DWORD dwWidth, DWORD dwHeight, DWORD dwBits, DWORD dwRefresh, DEVMODEA& found)
{
    DEVMODEA current;
    bool bHaveCurrent = PLAT_EnumDisplaySettings(ENUM_CURRENT_SETTINGS, &current);
    bool bFound = false;
    DEVMODEA mode;
    for (DWORD n = 0; PLAT_EnumDisplaySettings(n, &mode); ++n)
    {
        if (mode.dmPelsWidth != dwWidth || mode.dmPelsHeight != dwHeight || mode.dmBitsPerPel != dwBits)
            continue;
        if (dwRefresh != 0 && mode.dmDisplayFrequency != dwRefresh)
            continue;
        // With no rate asked for, rates above the present one are passed over: at 60 now, modes of
        // 50, 60 and 75 give 60. If the current mode is unknown there is no such limit.
        if (dwRefresh == 0 && bHaveCurrent && mode.dmDisplayFrequency > current.dmDisplayFrequency)
            continue;
        // found is compared only once bFound is set, as the caller's value means nothing before
        // that; of equal rates the first stays.
        if (!bFound || mode.dmDisplayFrequency > found.dmDisplayFrequency)
            found = mode;
        bFound = true;
    }
    return bFound;
}
} // namespace

// The format is reset first, so for a refused depth it holds only its size and that depth, and for
// 8 bits the masks stay 0.
bool PLAT_PixelFormatForDepth(DWORD dwBits, DDPIXELFORMAT& format)
{
    format = DDPIXELFORMAT();
    format.dwRGBBitCount = dwBits;
    switch (dwBits)
    {
    case 8:
        format.dwFlags = DDPF_RGB | DDPF_PALETTEINDEXED8;
        return true;
    case 16:
        format.dwFlags = DDPF_RGB;
        format.dwRBitMask = 0xF800;
        format.dwGBitMask = 0x07E0;
        format.dwBBitMask = 0x001F;
        return true;
    case 24:
    case 32:
        format.dwFlags = DDPF_RGB;
        format.dwRBitMask = 0xFF0000;
        format.dwGBitMask = 0x00FF00;
        format.dwBBitMask = 0x0000FF;
        return true;
    default:
        return false;
    }
}

HRESULT DirectDrawCreateEx(void*, IDirectDraw7** ppDD)
{
    if (!ppDD)
        return DDERR_INVALIDPARAMS;
    *ppDD = new IDirectDraw7;
    return DD_OK;
}

IDirectDraw7::IDirectDraw7()
{
    DesktopMode(m_dwWidth, m_dwHeight, m_dwBits, m_dwRefreshRate);
}

IDirectDraw7::~IDirectDraw7()
{
    // Surfaces and palettes still held elsewhere live on without their display object.
    for (IDirectDrawSurface7* pSurface : m_aSurfaces)
        pSurface->m_pOwner = nullptr;
    // Does nothing unless SetDisplayMode really changed the screen.
    RestoreDisplayMode();
    if (m_pWindowGL)
        PLAT_ReleaseWindowGL(m_pWindowGL);
}

// Keeps one context, replaced when another window is asked for or the kept one's window is gone. A
// null answer is kept with its handle too, so the same handle does not try again.
SWindowGL* IDirectDraw7::GetWindowGL(HWND hWnd)
{
    if (hWnd != m_hGLWindow || (m_pWindowGL && !PLAT_IsWindow(hWnd)))
    {
        if (m_pWindowGL)
            PLAT_ReleaseWindowGL(m_pWindowGL);
        m_pWindowGL = PLAT_AcquireWindowGL(hWnd);
        m_hGLWindow = hWnd;
    }
    return m_pWindowGL;
}

HRESULT IDirectDraw7::SetCooperativeLevel(HWND hWnd, DWORD dwFlags)
{
    bool bNormal = (dwFlags & DDSCL_NORMAL) != 0;
    bool bExclusive = (dwFlags & DDSCL_EXCLUSIVE) != 0;
    bool bFullScreen = (dwFlags & DDSCL_FULLSCREEN) != 0;
    // Exactly one of normal and exclusive must be given, and exclusive and full screen only
    // together: EXCLUSIVE alone is refused, and so is NORMAL with FULLSCREEN.
    if (bNormal == bExclusive || bExclusive != bFullScreen)
        return DDERR_INVALIDPARAMS;
    if (bExclusive && !PLAT_IsWindow(hWnd))
        return DDERR_NOHWND;
    // Leaving the whole screen gives the desktop its mode back.
    if (bNormal)
        RestoreDisplayMode();
    m_hWnd = hWnd;
    m_dwCooperativeLevel = dwFlags;
    return DD_OK;
}

// The checks and the real switch come before the stored mode is written, so a failure leaves that
// mode and the surfaces as they were.
HRESULT IDirectDraw7::SetDisplayMode(DWORD dwWidth, DWORD dwHeight, DWORD dwBitsPerPixel, DWORD dwRefreshRate, DWORD)
{
    DDPIXELFORMAT format;
    if (!PLAT_PixelFormatForDepth(dwBitsPerPixel, format) || dwWidth == 0 || dwHeight == 0 ||
        dwWidth > MAX_SURFACE_SIDE || dwHeight > MAX_SURFACE_SIDE)
        return DDERR_INVALIDMODE;
    if (m_dwCooperativeLevel & DDSCL_EXCLUSIVE)
    {
        DEVMODEA mode;
        if (!FindMode(dwWidth, dwHeight, dwBitsPerPixel, dwRefreshRate, mode))
            return DDERR_INVALIDMODE;
        if (PLAT_ChangeDisplaySettings(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL)
            return DDERR_UNSUPPORTEDMODE;
        // Set only after a real switch, so that RestoreDisplayMode leaves alone a desktop that was
        // not changed here.
        m_bModeChanged = true;
        // A rate of 0 is replaced by the one FindMode chose.
        dwRefreshRate = mode.dmDisplayFrequency;
    }
    m_dwWidth = dwWidth;
    m_dwHeight = dwHeight;
    m_dwBits = dwBitsPerPixel;
    m_dwRefreshRate = dwRefreshRate;
    LoseAllSurfaces();
    return DD_OK;
}

HRESULT IDirectDraw7::GetDisplayMode(DDSURFACEDESC2* pDesc) const
{
    if (!pDesc)
        return DDERR_INVALIDPARAMS;
    *pDesc = DDSURFACEDESC2();
    pDesc->dwFlags = DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_PIXELFORMAT | DDSD_REFRESHRATE;
    pDesc->dwWidth = m_dwWidth;
    pDesc->dwHeight = m_dwHeight;
    pDesc->dwRefreshRate = m_dwRefreshRate;
    PLAT_PixelFormatForDepth(m_dwBits, pDesc->ddpfPixelFormat);
    // Rows are rounded up to a multiple of 4 bytes: 1366 pixels of 24 bits take 4098 bytes, so the
    // pitch is 4100.
    pDesc->lPitch = static_cast<LONG>((m_dwWidth * (m_dwBits / 8) + 3) & ~3u);
    return DD_OK;
}

HRESULT IDirectDraw7::RestoreDisplayMode()
{
    if (!m_bModeChanged)
        return DD_OK;
    m_bModeChanged = false;
    PLAT_ChangeDisplaySettings(nullptr, 0);
    // Has to follow the change above, because it asks the display which mode is now showing.
    DesktopMode(m_dwWidth, m_dwHeight, m_dwBits, m_dwRefreshRate);
    return DD_OK;
}

// A primary surface takes the display's size and depth and ignores any asked for; other surfaces
// must give a size and may bring a format of their own.
HRESULT IDirectDraw7::CreateSurface(DDSURFACEDESC2* pDesc, IDirectDrawSurface7** ppSurface, void*)
{
    if (!ppSurface)
        return DDERR_INVALIDPARAMS;
    *ppSurface = nullptr;
    if (!pDesc || !(pDesc->dwFlags & DDSD_CAPS))
        return DDERR_INVALIDPARAMS;
    DWORD dwCaps = pDesc->ddsCaps.dwCaps;
    DDPIXELFORMAT format;
    PLAT_PixelFormatForDepth(m_dwBits, format);
    if (dwCaps & DDSCAPS_PRIMARYSURFACE)
    {
        if (m_dwCooperativeLevel == 0)
            return DDERR_NOCOOPERATIVELEVELSET;
        if (m_pPrimary)
            return DDERR_PRIMARYSURFACEALREADYEXISTS;
        bool bFlipping = (dwCaps & DDSCAPS_FLIP) != 0;
        DWORD dwBackBuffers = (pDesc->dwFlags & DDSD_BACKBUFFERCOUNT) ? pDesc->dwBackBufferCount : 0;
        // Flipping needs DDSCAPS_COMPLEX and a count of at least 1; whatever the count, a single
        // back buffer is made.
        if (bFlipping && (!(dwCaps & DDSCAPS_COMPLEX) || dwBackBuffers == 0))
            return DDERR_INVALIDCAPS;
        // Flipping belongs to the whole screen.
        if (bFlipping && !(m_dwCooperativeLevel & DDSCL_EXCLUSIVE))
            return DDERR_NOEXCLUSIVEMODE;
        auto* pPrimary = new IDirectDrawSurface7(this, dwCaps, m_dwWidth, m_dwHeight, format);
        if (bFlipping)
            pPrimary->m_pBackBuffer = new IDirectDrawSurface7(this, DDSCAPS_BACKBUFFER | (dwCaps & DDSCAPS_3DDEVICE),
                                                              m_dwWidth, m_dwHeight, format);
        // Holds no reference; while it is set, a second primary is refused.
        m_pPrimary = pPrimary;
        *ppSurface = pPrimary;
        return DD_OK;
    }
    if ((pDesc->dwFlags & (DDSD_WIDTH | DDSD_HEIGHT)) != (DDSD_WIDTH | DDSD_HEIGHT) || pDesc->dwWidth == 0 ||
        pDesc->dwHeight == 0)
        return DDERR_INVALIDPARAMS;
    if (pDesc->dwWidth > MAX_SURFACE_SIDE || pDesc->dwHeight > MAX_SURFACE_SIDE)
        return DDERR_TOOBIGSIZE;
    if (pDesc->dwFlags & DDSD_PIXELFORMAT)
    {
        // Filled only to test the depth. The caller's own masks and flags go to the surface, so a
        // 16-bit five-five-five format stays what it is.
        DDPIXELFORMAT asked;
        if (!PLAT_PixelFormatForDepth(pDesc->ddpfPixelFormat.dwRGBBitCount, asked))
            return DDERR_INVALIDPIXELFORMAT;
        format = pDesc->ddpfPixelFormat;
        format.dwSize = sizeof(DDPIXELFORMAT);
    }
    *ppSurface = new IDirectDrawSurface7(this, dwCaps, pDesc->dwWidth, pDesc->dwHeight, format);
    return DD_OK;
}

// Copies the full table of 256 entries, 1024 bytes, so pEntries must be that long; the caller may
// drop it afterwards.
HRESULT IDirectDraw7::CreatePalette(DWORD dwFlags, const PALETTEENTRY* pEntries, IDirectDrawPalette** ppPalette, void*)
{
    if (!ppPalette)
        return DDERR_INVALIDPARAMS;
    *ppPalette = nullptr;
    if (!pEntries || !(dwFlags & DDPCAPS_8BIT))
        return DDERR_INVALIDPARAMS;
    auto* pPalette = new IDirectDrawPalette;
    memcpy(pPalette->m_aEntries, pEntries, sizeof(pPalette->m_aEntries));
    *ppPalette = pPalette;
    return DD_OK;
}

HRESULT IDirectDraw7::CreateClipper(DWORD, IDirectDrawClipper** ppClipper, void*)
{
    if (!ppClipper)
        return DDERR_INVALIDPARAMS;
    *ppClipper = new IDirectDrawClipper;
    return DD_OK;
}

// Stops at the first surface that fails and returns its code, leaving the later ones as they were.
// Restore must not add or remove surfaces while the loop runs.
HRESULT IDirectDraw7::RestoreAllSurfaces()
{
    for (IDirectDrawSurface7* pSurface : m_aSurfaces)
    {
        HRESULT hr = pSurface->Restore();
        if (FAILED(hr))
            return hr;
    }
    return DD_OK;
}

// Only sets the mark; the pixels are not touched here.
void IDirectDraw7::LoseAllSurfaces()
{
    for (IDirectDrawSurface7* pSurface : m_aSurfaces)
        pSurface->m_bLost = true;
}

HRESULT IDirectDrawPalette::GetEntries(DWORD, DWORD dwBase, DWORD dwCount, PALETTEENTRY* pEntries) const
{
    // The base is tested first, so 256 - dwBase cannot wrap. From base 250 six entries pass and
    // seven do not; base 256 passes with a count of 0.
    if (!pEntries || dwBase > 256 || dwCount > 256 - dwBase)
        return DDERR_INVALIDPARAMS;
    memcpy(pEntries, m_aEntries + dwBase, dwCount * sizeof(PALETTEENTRY));
    return DD_OK;
}

// The entries are copied before the loop, so that Show finds the new colours. Show must leave
// m_aUsers alone while the loop walks it.
HRESULT IDirectDrawPalette::SetEntries(DWORD, DWORD dwBase, DWORD dwCount, const PALETTEENTRY* pEntries)
{
    if (!pEntries || dwBase > 256 || dwCount > 256 - dwBase)
        return DDERR_INVALIDPARAMS;
    memcpy(m_aEntries + dwBase, pEntries, dwCount * sizeof(PALETTEENTRY));
    // A palettized screen changes its colours at once.
    for (IDirectDrawSurface7* pSurface : m_aUsers)
        if (pSurface->IsPrimary())
            pSurface->Show();
    return DD_OK;
}

HRESULT IDirectDrawClipper::SetHWnd(DWORD, HWND hWnd)
{
    // A null handle is accepted and unbinds the clipper, after which GetHWnd answers DDERR_NOHWND.
    if (hWnd && !PLAT_IsWindow(hWnd))
        return DDERR_INVALIDPARAMS;
    m_hWnd = hWnd;
    return DD_OK;
}

HRESULT IDirectDrawClipper::GetHWnd(HWND* phWnd) const
{
    if (!phWnd)
        return DDERR_INVALIDPARAMS;
    *phWnd = m_hWnd;
    // The handle has been written in both cases, so DDERR_NOHWND comes with a null window.
    return m_hWnd ? DD_OK : DDERR_NOHWND;
}
