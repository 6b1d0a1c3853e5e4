// Surfaces held in memory: locks, blits between surfaces of any formats, colour fills, flips,
// loss and restoration, palettes and clippers.
#include "platform/DirectDraw.h"

#include "platform/GdiText.h"
#include "platform/SurfacePixels.h"
#include "platform/Window.h"

#include <algorithm>
#include <cstring>

namespace
{
// Right and bottom are exclusive, so a surface without width or height gives a rectangle that
// IsOrdered turns down.
RECT WholeSurface(const IDirectDrawSurface7& surface)
{
    return RECT{0, 0, static_cast<LONG>(surface.GetWidth()), static_cast<LONG>(surface.GetHeight())};
}

// The far edges may equal the surface's size because they are exclusive. Order is not tested here,
// so callers check IsOrdered as well or build the rectangle from one that passed it.
bool IsInside(const RECT& rc, const IDirectDrawSurface7& surface)
{
    return rc.left >= 0 && rc.top >= 0 && rc.right <= static_cast<LONG>(surface.GetWidth()) &&
           rc.bottom <= static_cast<LONG>(surface.GetHeight());
}

bool IsOrdered(const RECT& rc)
{
    return rc.left < rc.right && rc.top < rc.bottom;
}

bool IsPalettized(const DDPIXELFORMAT& format)
{
    return (format.dwFlags & DDPF_PALETTEINDEXED8) != 0;
}

// Cuts the destination to the surface and the source by the same share of its size; false when
// nothing is left.
bool ClipToSurface(RECT& rcDest, RECT& rcSource, const IDirectDrawSurface7& dest)
{
    // The caller must have checked that the destination is ordered, or these divisions would be by
    // zero. The scale is source pixels per destination pixel: 50 source columns over 100 give 0.5.
    double dScaleX = static_cast<double>(rcSource.right - rcSource.left) / (rcDest.right - rcDest.left);
    double dScaleY = static_cast<double>(rcSource.bottom - rcSource.top) / (rcDest.bottom - rcDest.top);
    RECT rcBounds = WholeSurface(dest);
    RECT rcCut{std::max(rcDest.left, rcBounds.left), std::max(rcDest.top, rcBounds.top),
               std::min(rcDest.right, rcBounds.right), std::min(rcDest.bottom, rcBounds.bottom)};
    // A destination wholly beside the surface comes out reversed here: columns 700 to 800 on a
    // surface 640 wide become left 700, right 640.
    if (!IsOrdered(rcCut))
        return false;
    RECT rcSourceCut = rcSource;
    // With destination columns -10 to 90 and source columns 0 to 50, ten columns are cut off and
    // the source starts at 5. The cast drops fractions, so a source pixel that is cut in part
    // stays in the copy.
    rcSourceCut.left += static_cast<LONG>((rcCut.left - rcDest.left) * dScaleX);
    rcSourceCut.top += static_cast<LONG>((rcCut.top - rcDest.top) * dScaleY);
    rcSourceCut.right -= static_cast<LONG>((rcDest.right - rcCut.right) * dScaleX);
    rcSourceCut.bottom -= static_cast<LONG>((rcDest.bottom - rcCut.bottom) * dScaleY);
    if (!IsOrdered(rcSourceCut))
        return false;
    // Both rectangles are written together at the end, so a false result leaves the caller's
    // values as they were.
    rcDest = rcCut;
    rcSource = rcSourceCut;
    return true;
}
} // namespace

IDirectDrawSurface7::IDirectDrawSurface7(IDirectDraw7* pOwner, DWORD dwCaps, DWORD dwWidth, DWORD dwHeight,
                                         const DDPIXELFORMAT& format)
    : m_pOwner(pOwner), m_dwCaps(dwCaps), m_dwWidth(dwWidth), m_dwHeight(dwHeight), m_Format(format)
{
    // Rows are padded to a multiple of four bytes: 5 pixels of 3 bytes make 15, and the pitch
    // becomes 16. Code that walks the rows has to step by the pitch, not by the width.
    m_lPitch = static_cast<LONG>((dwWidth * PLAT_SurfacePixelBytes(format) + 3) & ~3u);
    m_aPixels.assign(static_cast<size_t>(m_lPitch) * dwHeight, 0);
    // The owner's list holds a plain pointer without a reference, which is why the destructor has
    // to take it out again.
    if (m_pOwner)
        m_pOwner->m_aSurfaces.push_back(this);
}

IDirectDrawSurface7::~IDirectDrawSurface7()
{
    // The DC was created over m_aPixels, so it goes first, while that memory still exists.
    if (m_hDC)
        PLAT_DeleteSurfaceDC(m_hDC);
    // Passing null takes this surface off the palette's user list and gives up the reference, so
    // the palette keeps no pointer to a destroyed surface.
    SetPalette(nullptr);
    PLAT_SafeRelease(m_pClipper);
    PLAT_SafeRelease(m_pBackBuffer);
    if (m_pOwner)
    {
        auto& aSurfaces = m_pOwner->m_aSurfaces;
        aSurfaces.erase(std::remove(aSurfaces.begin(), aSurfaces.end(), this), aSurfaces.end());
        if (m_pOwner->m_pPrimary == this)
            m_pOwner->m_pPrimary = nullptr;
    }
}

// Appends results that later Lock, Blt, BltFast and Flip calls answer with, one per call and in
// order. A queued DD_OK lets its call go on as usual.
void IDirectDrawSurface7::QueueResults(const std::vector<HRESULT>& aResults)
{
    m_aQueuedResults.insert(m_aQueuedResults.end(), aResults.begin(), aResults.end());
}

// With two DDERR_WASSTILLDRAWING and then DDERR_SURFACELOST queued, a waiting call drops the first
// two and returns the third, while a call that does not wait returns the first and leaves the
// rest. An empty queue means DD_OK.
HRESULT IDirectDrawSurface7::TakeQueuedResult(bool bWait)
{
    // A waiting call sits out the blitter's busy answers.
    while (bWait && !m_aQueuedResults.empty() && m_aQueuedResults.front() == DDERR_WASSTILLDRAWING)
        m_aQueuedResults.pop_front();
    if (m_aQueuedResults.empty())
        return DD_OK;
    HRESULT hr = m_aQueuedResults.front();
    m_aQueuedResults.pop_front();
    return hr;
}

// Loss is reported ahead of a lock or an open DC. Since Lock asks here too, a second Lock before
// Unlock is refused as busy.
HRESULT IDirectDrawSurface7::CheckUsable() const
{
    if (m_bLost)
        return DDERR_SURFACELOST;
    if (m_nLocks > 0 || m_hDC)
        return DDERR_SURFACEBUSY;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::Lock(const RECT* pRect, DDSURFACEDESC2* pDesc, DWORD dwFlags, void*)
{
    // The queue is consulted before the arguments are checked, so even a call with bad arguments
    // uses up an entry.
    if (HRESULT hr = TakeQueuedResult((dwFlags & DDLOCK_WAIT) != 0); hr != DD_OK)
        return hr;
    if (!pDesc)
        return DDERR_INVALIDPARAMS;
    if (HRESULT hr = CheckUsable(); hr != DD_OK)
        return hr;
    RECT rc = pRect ? *pRect : WholeSurface(*this);
    if (!IsOrdered(rc) || !IsInside(rc, *this))
        return DDERR_INVALIDRECT;
    // GetSurfaceDesc resets the whole structure, so the pointer and its flag can be filled in only
    // afterwards.
    GetSurfaceDesc(pDesc);
    pDesc->dwFlags |= DDSD_LPSURFACE;
    // Points at the rectangle's first pixel: for left 3, top 2, a pitch of 16 and 2-byte pixels
    // the offset is 2 * 16 + 3 * 2 = 38. Later rows still lie a full pitch apart.
    pDesc->lpSurface = m_aPixels.data() + static_cast<size_t>(rc.top) * m_lPitch +
                       static_cast<size_t>(rc.left) * PLAT_SurfacePixelBytes(m_Format);
    ++m_nLocks;
    return DD_OK;
}

// Loss is not checked, so a surface lost while locked can still be unlocked. On the primary this
// is the moment when the written pixels are shown.
HRESULT IDirectDrawSurface7::Unlock(const RECT*)
{
    if (m_nLocks == 0)
        return DDERR_NOTLOCKED;
    --m_nLocks;
    if (IsPrimary())
        Show();
    return DD_OK;
}

HRESULT IDirectDrawSurface7::GetSurfaceDesc(DDSURFACEDESC2* pDesc) const
{
    if (!pDesc)
        return DDERR_INVALIDPARAMS;
    *pDesc = DDSURFACEDESC2();
    pDesc->dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_PIXELFORMAT;
    pDesc->dwWidth = m_dwWidth;
    pDesc->dwHeight = m_dwHeight;
    pDesc->lPitch = m_lPitch;
    pDesc->ddpfPixelFormat = m_Format;
    pDesc->ddsCaps.dwCaps = m_dwCaps;
    if (m_pBackBuffer)
    {
        pDesc->dwFlags |= DDSD_BACKBUFFERCOUNT;
        pDesc->dwBackBufferCount = 1;
    }
    return DD_OK;
}

HRESULT IDirectDrawSurface7::GetPixelFormat(DDPIXELFORMAT* pFormat) const
{
    if (!pFormat)
        return DDERR_INVALIDPARAMS;
    *pFormat = m_Format;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::Blt(const RECT* pDest, IDirectDrawSurface7* pSource, const RECT* pSourceRect,
                                 DWORD dwFlags, const DDBLTFX* pFx)
{
    if (HRESULT hr = TakeQueuedResult((dwFlags & DDBLT_WAIT) != 0); hr != DD_OK)
        return hr;
    if (HRESULT hr = CheckUsable(); hr != DD_OK)
        return hr;
    RECT rcDest = pDest ? *pDest : WholeSurface(*this);
    if (!IsOrdered(rcDest))
        return DDERR_INVALIDRECT;
    if (dwFlags & DDBLT_COLORFILL)
    {
        if (!pFx)
            return DDERR_INVALIDPARAMS;
        // A fill has no source, but ClipToSurface wants one; a copy of the destination gives a
        // scale of 1 and its result is dropped.
        RECT rcIgnored = rcDest;
        // The clipper's presence decides whether overhang is allowed, and the cut follows this
        // surface's bounds. A fill entirely outside then succeeds without drawing; without a
        // clipper any overhang is an error.
        if (!IsInside(rcDest, *this) && (!m_pClipper || !ClipToSurface(rcDest, rcIgnored, *this)))
            return m_pClipper ? DD_OK : DDERR_INVALIDRECT;
        return Fill(rcDest, pFx->dwFillColor);
    }
    if (!pSource)
        return DDERR_INVALIDPARAMS;
    // For a copy within one surface the check above has already covered the source.
    if (pSource != this)
        if (HRESULT hr = pSource->CheckUsable(); hr != DD_OK)
            return hr;
    RECT rcSource = pSourceRect ? *pSourceRect : WholeSurface(*pSource);
    if (!IsOrdered(rcSource) || !IsInside(rcSource, *pSource))
        return DDERR_INVALIDRECT;
    if (!IsInside(rcDest, *this))
    {
        // A clipper keeps the copy inside its window; whatever falls outside is not drawn.
        if (!m_pClipper)
            return DDERR_INVALIDRECT;
        if (!ClipToSurface(rcDest, rcSource, *this))
            return DD_OK;
    }
    return CopyFrom(rcDest, *pSource, rcSource);
}

HRESULT IDirectDrawSurface7::BltFast(DWORD x, DWORD y, IDirectDrawSurface7* pSource, const RECT* pSourceRect,
                                     DWORD dwTrans)
{
    if (HRESULT hr = TakeQueuedResult((dwTrans & DDBLTFAST_WAIT) != 0); hr != DD_OK)
        return hr;
    if (m_pClipper)
        return DDERR_BLTFASTCANTCLIP;
    if (!pSource)
        return DDERR_INVALIDPARAMS;
    if (HRESULT hr = CheckUsable(); hr != DD_OK)
        return hr;
    if (pSource != this)
        if (HRESULT hr = pSource->CheckUsable(); hr != DD_OK)
            return hr;
    RECT rcSource = pSourceRect ? *pSourceRect : WholeSurface(*pSource);
    // x and y are compared while still unsigned, so a huge value is refused before the casts to
    // LONG below. An x equal to the width passes here but fails the next check, as the source is
    // at least one pixel wide.
    if (!IsOrdered(rcSource) || !IsInside(rcSource, *pSource) || x > m_dwWidth || y > m_dwHeight)
        return DDERR_INVALIDRECT;
    // The destination takes the source's size, so this path never stretches.
    RECT rcDest{static_cast<LONG>(x), static_cast<LONG>(y), static_cast<LONG>(x) + rcSource.right - rcSource.left,
                static_cast<LONG>(y) + rcSource.bottom - rcSource.top};
    if (!IsInside(rcDest, *this))
        return DDERR_INVALIDRECT;
    return CopyFrom(rcDest, *pSource, rcSource);
}

// Relies on the callers for ordered rectangles that lie inside their surfaces; no bounds are
// checked here.
HRESULT IDirectDrawSurface7::CopyFrom(const RECT& rcDest, const IDirectDrawSurface7& source, const RECT& rcSource)
{
    // Two palettized surfaces count as the same format whatever palettes they have: the indices
    // are copied unchanged.
    bool bSameFormat =
        m_Format.dwRGBBitCount == source.m_Format.dwRGBBitCount && m_Format.dwRBitMask == source.m_Format.dwRBitMask &&
        m_Format.dwGBitMask == source.m_Format.dwGBitMask && m_Format.dwBBitMask == source.m_Format.dwBBitMask &&
        IsPalettized(m_Format) == IsPalettized(source.m_Format);
    // Colours cannot be told apart into palette indices of another palette.
    if (IsPalettized(m_Format) && !bSameFormat)
        return DDERR_INVALIDPIXELFORMAT;
    LONG nDestWidth = rcDest.right - rcDest.left, nDestHeight = rcDest.bottom - rcDest.top;
    LONG nSourceWidth = rcSource.right - rcSource.left, nSourceHeight = rcSource.bottom - rcSource.top;
    DWORD nDestBytes = PLAT_SurfacePixelBytes(m_Format), nSourceBytes = PLAT_SurfacePixelBytes(source.m_Format);
    // A copy onto itself reads from a snapshot.
    std::vector<BYTE> aSnapshot;
    const BYTE* pSourcePixels = source.m_aPixels.data();
    if (&source == this)
    {
        // Rows are written from top to bottom, so a copy shifted one row down would otherwise read
        // the row it had just written and repeat the first one all the way.
        aSnapshot = m_aPixels;
        pSourcePixels = aSnapshot.data();
    }
    const PALETTEENTRY* pPalette = source.m_pPalette ? source.m_pPalette->GetTable() : nullptr;
    for (LONG y = 0; y < nDestHeight; ++y)
    {
        // Picks the nearest source row by integer division: 2 rows stretched to 4 are read as 0,
        // 0, 1, 1, and 4 shrunk to 2 as 0, 2. Columns work the same way below.
        LONG ys = rcSource.top + y * nSourceHeight / nDestHeight;
        BYTE* pDestRow = m_aPixels.data() + static_cast<size_t>(rcDest.top + y) * m_lPitch +
                         static_cast<size_t>(rcDest.left) * nDestBytes;
        const BYTE* pSourceRow = pSourcePixels + static_cast<size_t>(ys) * source.m_lPitch;
        // Equal widths are enough for copying whole rows, because any vertical stretch is already
        // settled by the choice of ys.
        if (bSameFormat && nDestWidth == nSourceWidth)
        {
            memmove(pDestRow, pSourceRow + static_cast<size_t>(rcSource.left) * nSourceBytes,
                    static_cast<size_t>(nDestWidth) * nDestBytes);
            continue;
        }
        for (LONG x = 0; x < nDestWidth; ++x)
        {
            LONG xs = rcSource.left + x * nSourceWidth / nDestWidth;
            const BYTE* pFrom = pSourceRow + static_cast<size_t>(xs) * nSourceBytes;
            BYTE* pTo = pDestRow + static_cast<size_t>(x) * nDestBytes;
            if (bSameFormat)
                memcpy(pTo, pFrom, nDestBytes);
            else
                PLAT_WriteSurfacePixel(m_Format, pTo, PLAT_ReadSurfacePixel(source.m_Format, pFrom, pPalette), nullptr);
        }
    }
    if (IsPrimary())
        Show();
    return DD_OK;
}

// The value is a raw pixel in this surface's own format, not a colour to convert. It is stored low
// byte first, so 0xF800 in 2-byte pixels becomes 00 F8, and bits beyond the pixel's size are
// ignored.
HRESULT IDirectDrawSurface7::Fill(const RECT& rcDest, DWORD dwValue)
{
    DWORD nBytes = PLAT_SurfacePixelBytes(m_Format);
    for (LONG y = rcDest.top; y < rcDest.bottom; ++y)
    {
        BYTE* p = m_aPixels.data() + static_cast<size_t>(y) * m_lPitch + static_cast<size_t>(rcDest.left) * nBytes;
        for (LONG x = rcDest.left; x < rcDest.right; ++x, p += nBytes)
            for (DWORD i = 0; i < nBytes; ++i)
                p[i] = static_cast<BYTE>(dwValue >> (8 * i));
    }
    if (IsPrimary())
        Show();
    return DD_OK;
}

HRESULT IDirectDrawSurface7::Flip(IDirectDrawSurface7*, DWORD dwFlags)
{
    if (HRESULT hr = TakeQueuedResult((dwFlags & DDFLIP_WAIT) != 0); hr != DD_OK)
        return hr;
    if (!m_pBackBuffer)
        return DDERR_NOTFLIPPABLE;
    if (HRESULT hr = CheckUsable(); hr != DD_OK)
        return hr;
    // Both surfaces must be free, because a lock or a DC on either one refers to the buffer about
    // to change hands.
    if (HRESULT hr = m_pBackBuffer->CheckUsable(); hr != DD_OK)
        return hr;
    // The buffers change places while the surface objects stay, so pointers callers hold to front
    // and back remain valid. Pitch and format are not swapped, so both surfaces must agree in
    // them.
    m_aPixels.swap(m_pBackBuffer->m_aPixels);
    Show();
    return DD_OK;
}

HRESULT IDirectDrawSurface7::GetAttachedSurface(const DDSCAPS2* pCaps, IDirectDrawSurface7** ppSurface)
{
    if (!pCaps || !ppSurface)
        return DDERR_INVALIDPARAMS;
    *ppSurface = nullptr;
    // The back buffer must have all the requested capability bits; extra ones do no harm.
    if (!m_pBackBuffer || (pCaps->dwCaps & m_pBackBuffer->m_dwCaps) != pCaps->dwCaps)
        return DDERR_NOTFOUND;
    // The caller receives a reference of its own and has to release it.
    m_pBackBuffer->AddRef();
    *ppSurface = m_pBackBuffer;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::IsLost() const
{
    return m_bLost ? DDERR_SURFACELOST : DD_OK;
}

HRESULT IDirectDrawSurface7::Restore()
{
    // The back buffer is restored even when this surface itself was not lost.
    if (m_pBackBuffer)
        m_pBackBuffer->Restore();
    if (!m_bLost)
        return DD_OK;
    // What a lost surface held is gone.
    std::fill(m_aPixels.begin(), m_aPixels.end(), 0);
    m_bLost = false;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::SetPalette(IDirectDrawPalette* pPalette)
{
    if (pPalette && !IsPalettized(m_Format))
        return DDERR_NOTPALETTIZED;
    if (pPalette)
    {
        // The new palette is referenced before the old one is released, so setting the same
        // palette again cannot destroy it in between.
        pPalette->AddRef();
        pPalette->m_aUsers.push_back(this);
    }
    if (m_pPalette)
    {
        auto& aUsers = m_pPalette->m_aUsers;
        // Removes a single entry. When the same palette is set again the list briefly holds this
        // surface twice, and one entry remains.
        aUsers.erase(std::find(aUsers.begin(), aUsers.end(), this));
        m_pPalette->Release();
    }
    m_pPalette = pPalette;
    // The indices stay the same but now stand for other colours, so the primary has to be shown
    // again.
    if (pPalette && IsPrimary())
        Show();
    return DD_OK;
}

HRESULT IDirectDrawSurface7::SetClipper(IDirectDrawClipper* pClipper)
{
    // Referencing first keeps the clipper alive when it is the one already set.
    if (pClipper)
        pClipper->AddRef();
    PLAT_SafeRelease(m_pClipper);
    m_pClipper = pClipper;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::GetDC(HDC* phDC)
{
    if (!phDC)
        return DDERR_INVALIDPARAMS;
    *phDC = nullptr;
    // Tested before CheckUsable, which would report an open DC merely as a busy surface.
    if (m_hDC)
        return DDERR_DCALREADYCREATED;
    if (HRESULT hr = CheckUsable(); hr != DD_OK)
        return hr;
    // The DC is given the address of the pixels, so the buffer must stay in place until ReleaseDC.
    // Setting m_hDC makes CheckUsable refuse locks, blits and flips until then.
    m_hDC = PLAT_CreateSurfaceDC(m_aPixels.data(), static_cast<int32_t>(m_dwWidth), static_cast<int32_t>(m_dwHeight),
                                 m_lPitch, m_Format, m_pPalette ? m_pPalette->GetTable() : nullptr);
    if (!m_hDC)
        return DDERR_CANTCREATEDC;
    *phDC = m_hDC;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::ReleaseDC(HDC hDC)
{
    if (!hDC || hDC != m_hDC)
        return DDERR_NODC;
    PLAT_DeleteSurfaceDC(m_hDC);
    // Clearing the handle makes the surface usable again.
    m_hDC = nullptr;
    if (IsPrimary())
        Show();
    return DD_OK;
}
