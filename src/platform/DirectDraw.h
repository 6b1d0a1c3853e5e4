// Our 2-D display surfaces, written for what the DirectDraw renderer asks of them: a display
// object with a cooperative level and a display mode, surfaces held in memory (the primary
// surface, off-screen surfaces and a back buffer) with locks, pitch, pixel formats, colour fills,
// blits and flips, 256-entry palettes, a clipper bound to a window, and surfaces that can be lost
// and restored. Whatever reaches the primary surface is shown in its window through the window's
// OpenGL context (an 8-bit surface through its palette).
//
// Tests provoke what a real display does by itself: LoseAllSurfaces (a mode or task switch) and
// QueueResults (a blitter still busy, or any other answer).
#pragma once

#include "platform/PlatObject.h"
#include "platform/WinWindow.h"

#include <cstddef>
#include <deque>
#include <vector>

// Result codes: the display's own are 0x88760000 + a number; a few are the general ones.
constexpr HRESULT DD_RESULT(DWORD nCode)
{
    return static_cast<HRESULT>(0x88760000u + nCode);
}

constexpr HRESULT DD_OK = S_OK;
constexpr HRESULT DD_FALSE = S_FALSE;
constexpr HRESULT DDERR_ALREADYINITIALIZED = DD_RESULT(5);
constexpr HRESULT DDERR_CANNOTATTACHSURFACE = DD_RESULT(10);
constexpr HRESULT DDERR_CANNOTDETACHSURFACE = DD_RESULT(20);
constexpr HRESULT DDERR_CURRENTLYNOTAVAIL = DD_RESULT(40);
constexpr HRESULT DDERR_EXCEPTION = DD_RESULT(55);
constexpr HRESULT DDERR_GENERIC = E_FAIL;
constexpr HRESULT DDERR_HEIGHTALIGN = DD_RESULT(90);
constexpr HRESULT DDERR_INCOMPATIBLEPRIMARY = DD_RESULT(95);
constexpr HRESULT DDERR_INVALIDCAPS = DD_RESULT(100);
constexpr HRESULT DDERR_INVALIDCLIPLIST = DD_RESULT(110);
constexpr HRESULT DDERR_INVALIDMODE = DD_RESULT(120);
constexpr HRESULT DDERR_INVALIDOBJECT = DD_RESULT(130);
constexpr HRESULT DDERR_INVALIDPARAMS = E_INVALIDARG;
constexpr HRESULT DDERR_INVALIDPIXELFORMAT = DD_RESULT(145);
constexpr HRESULT DDERR_INVALIDRECT = DD_RESULT(150);
constexpr HRESULT DDERR_LOCKEDSURFACES = DD_RESULT(160);
constexpr HRESULT DDERR_NO3D = DD_RESULT(170);
constexpr HRESULT DDERR_NOALPHAHW = DD_RESULT(180);
constexpr HRESULT DDERR_NOSTEREOHARDWARE = DD_RESULT(181);
constexpr HRESULT DDERR_NOSURFACELEFT = DD_RESULT(182);
constexpr HRESULT DDERR_NOCLIPLIST = DD_RESULT(205);
constexpr HRESULT DDERR_NOCOLORCONVHW = DD_RESULT(210);
constexpr HRESULT DDERR_NOCOOPERATIVELEVELSET = DD_RESULT(212);
constexpr HRESULT DDERR_NOCOLORKEY = DD_RESULT(215);
constexpr HRESULT DDERR_NOCOLORKEYHW = DD_RESULT(220);
constexpr HRESULT DDERR_NODIRECTDRAWSUPPORT = DD_RESULT(222);
constexpr HRESULT DDERR_NOEXCLUSIVEMODE = DD_RESULT(225);
constexpr HRESULT DDERR_NOFLIPHW = DD_RESULT(230);
constexpr HRESULT DDERR_NOGDI = DD_RESULT(240);
constexpr HRESULT DDERR_NOMIRRORHW = DD_RESULT(250);
constexpr HRESULT DDERR_NOTFOUND = DD_RESULT(255);
constexpr HRESULT DDERR_NOOVERLAYHW = DD_RESULT(260);
constexpr HRESULT DDERR_OVERLAPPINGRECTS = DD_RESULT(270);
constexpr HRESULT DDERR_NORASTEROPHW = DD_RESULT(280);
constexpr HRESULT DDERR_NOROTATIONHW = DD_RESULT(290);
constexpr HRESULT DDERR_NOSTRETCHHW = DD_RESULT(310);
constexpr HRESULT DDERR_NOT4BITCOLOR = DD_RESULT(316);
constexpr HRESULT DDERR_NOT4BITCOLORINDEX = DD_RESULT(317);
constexpr HRESULT DDERR_NOT8BITCOLOR = DD_RESULT(320);
constexpr HRESULT DDERR_NOTEXTUREHW = DD_RESULT(330);
constexpr HRESULT DDERR_NOVSYNCHW = DD_RESULT(335);
constexpr HRESULT DDERR_NOZBUFFERHW = DD_RESULT(340);
constexpr HRESULT DDERR_NOZOVERLAYHW = DD_RESULT(350);
constexpr HRESULT DDERR_OUTOFCAPS = DD_RESULT(360);
constexpr HRESULT DDERR_OUTOFMEMORY = E_OUTOFMEMORY;
constexpr HRESULT DDERR_OUTOFVIDEOMEMORY = DD_RESULT(380);
constexpr HRESULT DDERR_OVERLAYCANTCLIP = DD_RESULT(382);
constexpr HRESULT DDERR_OVERLAYCOLORKEYONLYONEACTIVE = DD_RESULT(384);
constexpr HRESULT DDERR_PALETTEBUSY = DD_RESULT(387);
constexpr HRESULT DDERR_COLORKEYNOTSET = DD_RESULT(400);
constexpr HRESULT DDERR_SURFACEALREADYATTACHED = DD_RESULT(410);
constexpr HRESULT DDERR_SURFACEALREADYDEPENDENT = DD_RESULT(420);
constexpr HRESULT DDERR_SURFACEBUSY = DD_RESULT(430);
constexpr HRESULT DDERR_CANTLOCKSURFACE = DD_RESULT(435);
constexpr HRESULT DDERR_SURFACEISOBSCURED = DD_RESULT(440);
constexpr HRESULT DDERR_SURFACELOST = DD_RESULT(450);
constexpr HRESULT DDERR_SURFACENOTATTACHED = DD_RESULT(460);
constexpr HRESULT DDERR_TOOBIGHEIGHT = DD_RESULT(470);
constexpr HRESULT DDERR_TOOBIGSIZE = DD_RESULT(480);
constexpr HRESULT DDERR_TOOBIGWIDTH = DD_RESULT(490);
constexpr HRESULT DDERR_UNSUPPORTED = E_NOTIMPL;
constexpr HRESULT DDERR_UNSUPPORTEDFORMAT = DD_RESULT(510);
constexpr HRESULT DDERR_UNSUPPORTEDMASK = DD_RESULT(520);
constexpr HRESULT DDERR_INVALIDSTREAM = DD_RESULT(521);
constexpr HRESULT DDERR_VERTICALBLANKINPROGRESS = DD_RESULT(537);
constexpr HRESULT DDERR_WASSTILLDRAWING = DD_RESULT(540);
constexpr HRESULT DDERR_DDSCAPSCOMPLEXREQUIRED = DD_RESULT(542);
constexpr HRESULT DDERR_XALIGN = DD_RESULT(560);
constexpr HRESULT DDERR_INVALIDDIRECTDRAWGUID = DD_RESULT(561);
constexpr HRESULT DDERR_DIRECTDRAWALREADYCREATED = DD_RESULT(562);
constexpr HRESULT DDERR_NODIRECTDRAWHW = DD_RESULT(563);
constexpr HRESULT DDERR_PRIMARYSURFACEALREADYEXISTS = DD_RESULT(564);
constexpr HRESULT DDERR_NOEMULATION = DD_RESULT(565);
constexpr HRESULT DDERR_REGIONTOOSMALL = DD_RESULT(566);
constexpr HRESULT DDERR_CLIPPERISUSINGHWND = DD_RESULT(567);
constexpr HRESULT DDERR_NOCLIPPERATTACHED = DD_RESULT(568);
constexpr HRESULT DDERR_NOHWND = DD_RESULT(569);
constexpr HRESULT DDERR_HWNDSUBCLASSED = DD_RESULT(570);
constexpr HRESULT DDERR_HWNDALREADYSET = DD_RESULT(571);
constexpr HRESULT DDERR_NOPALETTEATTACHED = DD_RESULT(572);
constexpr HRESULT DDERR_NOPALETTEHW = DD_RESULT(573);
constexpr HRESULT DDERR_BLTFASTCANTCLIP = DD_RESULT(574);
constexpr HRESULT DDERR_NOBLTHW = DD_RESULT(575);
constexpr HRESULT DDERR_NODDROPSHW = DD_RESULT(576);
constexpr HRESULT DDERR_OVERLAYNOTVISIBLE = DD_RESULT(577);
constexpr HRESULT DDERR_NOOVERLAYDEST = DD_RESULT(578);
constexpr HRESULT DDERR_INVALIDPOSITION = DD_RESULT(579);
constexpr HRESULT DDERR_NOTAOVERLAYSURFACE = DD_RESULT(580);
constexpr HRESULT DDERR_EXCLUSIVEMODEALREADYSET = DD_RESULT(581);
constexpr HRESULT DDERR_NOTFLIPPABLE = DD_RESULT(582);
constexpr HRESULT DDERR_CANTDUPLICATE = DD_RESULT(583);
constexpr HRESULT DDERR_NOTLOCKED = DD_RESULT(584);
constexpr HRESULT DDERR_CANTCREATEDC = DD_RESULT(585);
constexpr HRESULT DDERR_NODC = DD_RESULT(586);
constexpr HRESULT DDERR_WRONGMODE = DD_RESULT(587);
constexpr HRESULT DDERR_IMPLICITLYCREATED = DD_RESULT(588);
constexpr HRESULT DDERR_NOTPALETTIZED = DD_RESULT(589);
constexpr HRESULT DDERR_UNSUPPORTEDMODE = DD_RESULT(590);
constexpr HRESULT DDERR_NOMIPMAPHW = DD_RESULT(591);
constexpr HRESULT DDERR_INVALIDSURFACETYPE = DD_RESULT(592);
constexpr HRESULT DDERR_NOOPTIMIZEHW = DD_RESULT(600);
constexpr HRESULT DDERR_NOTLOADED = DD_RESULT(601);
constexpr HRESULT DDERR_NOFOCUSWINDOW = DD_RESULT(602);
constexpr HRESULT DDERR_NOTONMIPMAPSUBLEVEL = DD_RESULT(603);
constexpr HRESULT DDERR_DCALREADYCREATED = DD_RESULT(620);
constexpr HRESULT DDERR_NONONLOCALVIDMEM = DD_RESULT(630);
constexpr HRESULT DDERR_CANTPAGELOCK = DD_RESULT(640);
constexpr HRESULT DDERR_CANTPAGEUNLOCK = DD_RESULT(660);
constexpr HRESULT DDERR_NOTPAGELOCKED = DD_RESULT(680);
constexpr HRESULT DDERR_MOREDATA = DD_RESULT(690);
constexpr HRESULT DDERR_EXPIRED = DD_RESULT(691);
constexpr HRESULT DDERR_TESTFINISHED = DD_RESULT(692);
constexpr HRESULT DDERR_NEWMODE = DD_RESULT(693);
constexpr HRESULT DDERR_D3DNOTINITIALIZED = DD_RESULT(694);
constexpr HRESULT DDERR_VIDEONOTACTIVE = DD_RESULT(695);
constexpr HRESULT DDERR_NOMONITORINFORMATION = DD_RESULT(696);
constexpr HRESULT DDERR_NODRIVERSUPPORT = DD_RESULT(697);
constexpr HRESULT DDERR_DEVICEDOESNTOWNSURFACE = DD_RESULT(699);
constexpr HRESULT DDERR_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0u);

// Cooperative levels.
constexpr DWORD DDSCL_FULLSCREEN = 0x00000001;
constexpr DWORD DDSCL_NORMAL = 0x00000008;
constexpr DWORD DDSCL_EXCLUSIVE = 0x00000010;

// Which fields of a surface description are given.
constexpr DWORD DDSD_CAPS = 0x00000001;
constexpr DWORD DDSD_HEIGHT = 0x00000002;
constexpr DWORD DDSD_WIDTH = 0x00000004;
constexpr DWORD DDSD_PITCH = 0x00000008;
constexpr DWORD DDSD_BACKBUFFERCOUNT = 0x00000020;
constexpr DWORD DDSD_REFRESHRATE = 0x00040000;
constexpr DWORD DDSD_LPSURFACE = 0x00000800;
constexpr DWORD DDSD_PIXELFORMAT = 0x00001000;

// Surface capabilities.
constexpr DWORD DDSCAPS_BACKBUFFER = 0x00000004;
constexpr DWORD DDSCAPS_COMPLEX = 0x00000008;
constexpr DWORD DDSCAPS_FLIP = 0x00000010;
constexpr DWORD DDSCAPS_FRONTBUFFER = 0x00000020;
constexpr DWORD DDSCAPS_OFFSCREENPLAIN = 0x00000040;
constexpr DWORD DDSCAPS_PRIMARYSURFACE = 0x00000200;
constexpr DWORD DDSCAPS_SYSTEMMEMORY = 0x00000800;
constexpr DWORD DDSCAPS_3DDEVICE = 0x00002000;
constexpr DWORD DDSCAPS_VIDEOMEMORY = 0x00004000;

// Pixel format kinds.
constexpr DWORD DDPF_PALETTEINDEXED8 = 0x00000020;
constexpr DWORD DDPF_RGB = 0x00000040;

// Lock, blit, fast blit and flip flags.
constexpr DWORD DDLOCK_SURFACEMEMORYPTR = 0x00000000;
constexpr DWORD DDLOCK_WAIT = 0x00000001;
constexpr DWORD DDBLT_COLORFILL = 0x00000400;
constexpr DWORD DDBLT_WAIT = 0x01000000;
constexpr DWORD DDBLTFAST_NOCOLORKEY = 0x00000000;
constexpr DWORD DDBLTFAST_WAIT = 0x00000010;
constexpr DWORD DDFLIP_WAIT = 0x00000001;

// Palette capabilities.
constexpr DWORD DDPCAPS_8BIT = 0x00000004;
constexpr DWORD DDPCAPS_ALLOW256 = 0x00000040;

struct DDPIXELFORMAT
{
    DWORD dwSize = sizeof(DDPIXELFORMAT);
    DWORD dwFlags = 0;
    DWORD dwRGBBitCount = 0;
    DWORD dwRBitMask = 0;
    DWORD dwGBitMask = 0;
    DWORD dwBBitMask = 0;
    DWORD dwRGBAlphaBitMask = 0;
};

struct DDSCAPS2
{
    DWORD dwCaps = 0;
};

struct DDSURFACEDESC2
{
    DWORD dwSize = sizeof(DDSURFACEDESC2);
    DWORD dwFlags = 0;
    DWORD dwHeight = 0;
    DWORD dwWidth = 0;
    LONG lPitch = 0;
    DWORD dwBackBufferCount = 0;
    DWORD dwRefreshRate = 0;
    void* lpSurface = nullptr;
    DDPIXELFORMAT ddpfPixelFormat;
    DDSCAPS2 ddsCaps;
};

struct DDBLTFX
{
    DWORD dwSize = sizeof(DDBLTFX);
    // The raw pixel value of a colour fill, in the destination's format.
    DWORD dwFillColor = 0;
};

// Bytes red, green, blue, flags: the layout of the renderers' palettes.
struct PALETTEENTRY
{
    BYTE peRed = 0;
    BYTE peGreen = 0;
    BYTE peBlue = 0;
    BYTE peFlags = 0;
};

class IDirectDraw7;
class IDirectDrawSurface7;
struct SWindowGL;
struct SDeviceContext;
using HDC = SDeviceContext*;

class IDirectDrawPalette : public CPlatObject
{
public:
    HRESULT GetEntries(DWORD dwFlags, DWORD dwBase, DWORD dwCount, PALETTEENTRY* pEntries) const;
    HRESULT SetEntries(DWORD dwFlags, DWORD dwBase, DWORD dwCount, const PALETTEENTRY* pEntries);
    const PALETTEENTRY* GetTable() const { return m_aEntries; }

private:
    friend class IDirectDraw7;
    friend class IDirectDrawSurface7;
    IDirectDrawPalette() = default;
    PALETTEENTRY m_aEntries[256];
    // The surfaces it is set on (each holds a reference).
    std::vector<IDirectDrawSurface7*> m_aUsers;
};

class IDirectDrawClipper : public CPlatObject
{
public:
    HRESULT SetHWnd(DWORD dwFlags, HWND hWnd);
    HRESULT GetHWnd(HWND* phWnd) const;

private:
    friend class IDirectDraw7;
    IDirectDrawClipper() = default;
    HWND m_hWnd = nullptr;
};

class IDirectDrawSurface7 : public CPlatObject
{
public:
    // With a rectangle the description points at its top-left pixel.
    HRESULT Lock(const RECT* pRect, DDSURFACEDESC2* pDesc, DWORD dwFlags, void* hEvent);
    HRESULT Unlock(const RECT* pRect);
    HRESULT GetSurfaceDesc(DDSURFACEDESC2* pDesc) const;
    HRESULT GetPixelFormat(DDPIXELFORMAT* pFormat) const;
    // Copies (stretching when the sizes differ) or, with DDBLT_COLORFILL, fills. Null rectangles
    // are whole surfaces. A destination with a clipper is clipped to its window; without one a
    // rectangle that leaves the surface is refused.
    HRESULT Blt(const RECT* pDest, IDirectDrawSurface7* pSource, const RECT* pSourceRect, DWORD dwFlags,
                const DDBLTFX* pFx);
    // An unclipped, unstretched copy to (x, y).
    HRESULT BltFast(DWORD x, DWORD y, IDirectDrawSurface7* pSource, const RECT* pSourceRect, DWORD dwTrans);
    // Swaps the primary surface's pixels with its back buffer's.
    HRESULT Flip(IDirectDrawSurface7* pTarget, DWORD dwFlags);
    // One more reference to the attached surface of those capabilities.
    HRESULT GetAttachedSurface(const DDSCAPS2* pCaps, IDirectDrawSurface7** ppSurface);
    HRESULT IsLost() const;
    // Gives a lost surface its memory back, blank.
    HRESULT Restore();
    HRESULT SetPalette(IDirectDrawPalette* pPalette);
    HRESULT SetClipper(IDirectDrawClipper* pClipper);
    // A device context over the surface's pixels (GdiText.h draws into it); locks the surface.
    HRESULT GetDC(HDC* phDC);
    HRESULT ReleaseDC(HDC hDC);

    // Tests: the next blits, fast blits, flips and locks answer these codes in order without doing
    // anything (a waiting call passes over DDERR_WASSTILLDRAWING); how many are left.
    void QueueResults(const std::vector<HRESULT>& aResults);
    size_t GetQueuedResultCount() const { return m_aQueuedResults.size(); }
    // How many times the surface was shown in its window.
    int32_t GetPresentCount() const { return m_nPresentCount; }

    // What the layer's own files need.
    BYTE* GetPixels() { return m_aPixels.data(); }
    const BYTE* GetPixels() const { return m_aPixels.data(); }
    const IDirectDrawPalette* GetAttachedPalette() const { return m_pPalette; }
    DWORD GetWidth() const { return m_dwWidth; }
    DWORD GetHeight() const { return m_dwHeight; }
    LONG GetPitch() const { return m_lPitch; }
    const DDPIXELFORMAT& GetFormat() const { return m_Format; }

private:
    friend class IDirectDraw7;
    friend class IDirectDrawPalette;
    IDirectDrawSurface7(IDirectDraw7* pOwner, DWORD dwCaps, DWORD dwWidth, DWORD dwHeight, const DDPIXELFORMAT& format);
    ~IDirectDrawSurface7() override;

    // The front queued result (taken); S_OK when the queue has none for this call.
    HRESULT TakeQueuedResult(bool bWait);
    // Why the surface cannot be used now: lost, locked; DD_OK when it can.
    HRESULT CheckUsable() const;
    bool IsPrimary() const { return (m_dwCaps & DDSCAPS_PRIMARYSURFACE) != 0; }
    // Shows a primary surface in its window after its pixels changed.
    void Show();
    HRESULT CopyFrom(const RECT& rcDest, const IDirectDrawSurface7& source, const RECT& rcSource);
    HRESULT Fill(const RECT& rcDest, DWORD dwValue);

    IDirectDraw7* m_pOwner = nullptr;
    DWORD m_dwCaps = 0;
    DWORD m_dwWidth = 0;
    DWORD m_dwHeight = 0;
    LONG m_lPitch = 0;
    DDPIXELFORMAT m_Format;
    std::vector<BYTE> m_aPixels;
    bool m_bLost = false;
    int32_t m_nLocks = 0;
    IDirectDrawSurface7* m_pBackBuffer = nullptr; // a flipping primary's; owned reference
    IDirectDrawPalette* m_pPalette = nullptr;
    IDirectDrawClipper* m_pClipper = nullptr;
    HDC m_hDC = nullptr;
    std::deque<HRESULT> m_aQueuedResults;
    int32_t m_nPresentCount = 0;
};

class IDirectDraw7 : public CPlatObject
{
public:
    // DDSCL_NORMAL: a window among others; DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN: the whole screen.
    HRESULT SetCooperativeLevel(HWND hWnd, DWORD dwFlags);
    // Full-screen and exclusive the screen changes to the mode; otherwise the mode is the size and
    // depth new primary surfaces take. Every surface is lost, as on a real mode switch.
    HRESULT SetDisplayMode(DWORD dwWidth, DWORD dwHeight, DWORD dwBitsPerPixel, DWORD dwRefreshRate, DWORD dwFlags);
    HRESULT GetDisplayMode(DDSURFACEDESC2* pDesc) const;
    HRESULT RestoreDisplayMode();
    HRESULT CreateSurface(DDSURFACEDESC2* pDesc, IDirectDrawSurface7** ppSurface, void* pOuter);
    HRESULT CreatePalette(DWORD dwFlags, const PALETTEENTRY* pEntries, IDirectDrawPalette** ppPalette, void* pOuter);
    HRESULT CreateClipper(DWORD dwFlags, IDirectDrawClipper** ppClipper, void* pOuter);
    HRESULT RestoreAllSurfaces();

    // Tests: what a mode or task switch does to every surface.
    void LoseAllSurfaces();

    DWORD GetCooperativeLevel() const { return m_dwCooperativeLevel; }
    HWND GetCooperativeWindow() const { return m_hWnd; }

private:
    friend HRESULT DirectDrawCreateEx(void* pGuid, IDirectDraw7** ppDD);
    friend class IDirectDrawSurface7;
    IDirectDraw7();
    ~IDirectDraw7() override;
    // The OpenGL context of the window surfaces are shown in, made once and kept.
    SWindowGL* GetWindowGL(HWND hWnd);

    HWND m_hWnd = nullptr;
    DWORD m_dwCooperativeLevel = 0;
    DWORD m_dwWidth = 0;
    DWORD m_dwHeight = 0;
    DWORD m_dwBits = 0;
    DWORD m_dwRefreshRate = 0;
    bool m_bModeChanged = false;
    IDirectDrawSurface7* m_pPrimary = nullptr; // not a reference: the primary tells when it goes
    std::vector<IDirectDrawSurface7*> m_aSurfaces;
    HWND m_hGLWindow = nullptr;
    SWindowGL* m_pWindowGL = nullptr;
};

// A display object on the default display, its mode the desktop's; the GUID is not looked at.
HRESULT DirectDrawCreateEx(void* pGuid, IDirectDraw7** ppDD);

// The pixel format of a display depth: 8 palettized, 16 five-six-five, 24 and 32 RGB; false for
// any other depth.
bool PLAT_PixelFormatForDepth(DWORD dwBits, DDPIXELFORMAT& format);
