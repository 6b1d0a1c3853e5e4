// The 2-D side of the display: scenes composed into the image buffer, the buffer copied to its
// surface, frames presented with the retries and restorations the surfaces need, palettes and
// their fades, text through the system's text output, and the palette test picture.
#include "ui/Display.h"

#include "foundation/CodePage1252.h"
#include "foundation/Log.h"
#include "platform/GdiText.h"
#include "ui/DDDialog.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"
#include "ui/Scene.h"

#include <cstring>
#include <vector>

namespace
{
constexpr const char* PALETTE_TEST_PICTURE = "images\\cmn\\cmn_icon_PaletteTest.bmp";
// A lost image surface is restored this many times within one copy of the buffer.
constexpr int32_t IMAGE_SURFACE_RESTORES = 1;

// The renderer's entries hold red, green and blue in their low three bytes.
void ToPaletteEntries(const DWORD* pTable, PALETTEENTRY* pEntries)
{
    // Shifts take each entry apart: 0x00332211 becomes red 0x11, green 0x22 and blue 0x33. The top
    // byte is dropped and the flags byte is 0.
    for (int i = 0; i < 256; ++i)
        pEntries[i] = PALETTEENTRY{static_cast<BYTE>(pTable[i]), static_cast<BYTE>(pTable[i] >> 8),
                                   static_cast<BYTE>(pTable[i] >> 16), 0};
}
} // namespace

// Picks the surface a frame is composed on. With an image buffer the answer is the image surface
// or null, with no fall-back to the back buffer, so callers must test it.
IDirectDrawSurface7* CDisplay::FrameSurface() const
{
    if (m_bHasImageBuffer)
        return m_pImageSurface ? m_pImageSurface->m_pSurface : nullptr;
    return m_pBackBuffer;
}

HRESULT CDisplay::Clear(DWORD dwColour)
{
    IDirectDrawSurface7* pSurface = FrameSurface();
    if (!pSurface)
        return E_POINTER;
    DDBLTFX fx;
    fx.dwFillColor = dwColour;
    return pSurface->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

HRESULT CDisplay::DrawImageBuffer()
{
    LOG_Message(25, "Entering CDisplay::DrawImageBuffer()\n");
    return CopyImageBuffer(IMAGE_SURFACE_RESTORES);
}

// Each path after a successful Lock unlocks the surface before it returns. With one restore
// allowed, a first loss restores the surface and calls this method again with 0; a second loss
// restores it once more and returns DDERR_SURFACELOST.
HRESULT CDisplay::CopyImageBuffer(int32_t nRestoresLeft)
{
    IDirectDrawSurface7* pSurface = m_pImageSurface ? m_pImageSurface->m_pSurface : nullptr;
    if (!pSurface || !m_pImageBuffer || !m_pImageBuffer->GetPixels())
        return E_POINTER;
    DDSURFACEDESC2 desc;
    HRESULT hr = pSurface->Lock(nullptr, &desc, DDLOCK_WAIT | DDLOCK_SURFACEMEMORYPTR, nullptr);
    if (hr == DDERR_SURFACELOST)
    {
        LOG_Message(100, "CDisplay::DrawImageBuffer: SurfaceLost error - trying to restore ... ");
        hr = pSurface->Restore();
        if (FAILED(hr))
        {
            LOG_Message(100, "Error(%s): Unable to restore surface.\n", ErrorName(hr));
            return E_FAIL;
        }
        LOG_Message(100, "Surface restored.\n");
        SetPalette(nullptr, false);
        // A surface lost again at once is left to the main loop's restoration.
        return nRestoresLeft > 0 ? CopyImageBuffer(nRestoresLeft - 1) : DDERR_SURFACELOST;
    }
    if (FAILED(hr))
    {
        LOG_Message(75, "Error(%s) in CDisplay::DrawImageBuffer: Unable to lock surface.\n", ErrorName(hr));
        return hr;
    }
    // The copy below runs over all rows in one piece, so both pitches must agree. With a buffer
    // pitch of 800 and a surface pitch of 1024, the second row would land 224 bytes too early.
    if (desc.lPitch != m_pImageBuffer->GetPitch())
    {
        LOG_Message(100, "CDisplay::DrawImageBuffer: Image buffer pitch doesn't match with dest pitch\n");
        pSurface->Unlock(nullptr);
        return E_FAIL;
    }
    // The rows copied must exist on both sides.
    if (static_cast<int32_t>(desc.dwHeight) != m_pImageBuffer->GetHeight() ||
        static_cast<int32_t>(desc.dwWidth) != m_pImageBuffer->GetWidth())
    {
        LOG_Message(100, "CDisplay::DrawImageBuffer: Image buffer size doesn't match with dest size\n");
        pSurface->Unlock(nullptr);
        return E_FAIL;
    }
    memcpy(desc.lpSurface, m_pImageBuffer->GetPixels(), static_cast<size_t>(desc.dwHeight) * desc.lPitch);
    pSurface->Unlock(nullptr);
    return S_OK;
}

// Repeats the copy, without a pause, for as long as the surface is busy. After a loss the surfaces
// and the palette are restored but the copy is not tried again: restored memory no longer holds
// the picture, so the caller still gets DDERR_SURFACELOST and has to draw the frame anew.
template <class Copy> HRESULT CDisplay::PresentCopy(Copy copy, IDirectDrawSurface7* pSource)
{
    HRESULT hr = copy();
    while (hr == DDERR_WASSTILLDRAWING)
        hr = copy();
    if (hr == DDERR_SURFACELOST)
    {
        m_pPrimary->Restore();
        if (pSource)
            pSource->Restore();
        SetPalette(nullptr, false);
    }
    return hr;
}

HRESULT CDisplay::Present()
{
    IDirectDrawSurface7* pFrame = FrameSurface();
    if (!m_pPrimary || !pFrame)
        return E_POINTER;
    // Here the 3-D device shows the frame itself, yet the frame surface tested above must exist
    // all the same.
    if (!m_bPresentImageBuffer)
        return m_pDevice ? m_pDevice->Present(nullptr, nullptr, nullptr, nullptr) : E_FAIL;
    RECT rcScreen = m_rcScreen;
    if (m_bHasImageBuffer)
    {
        // Neither copy of the image surface asks to wait, so a busy blitter answers
        // DDERR_WASSTILLDRAWING and PresentCopy tries again. BltFast neither scales nor clips,
        // which suits the full-screen case only.
        if (m_bWindowed)
            return PresentCopy([&] { return m_pPrimary->Blt(&rcScreen, pFrame, &rcScreen, 0, nullptr); }, pFrame);
        return PresentCopy([&] { return m_pPrimary->BltFast(0, 0, pFrame, nullptr, DDBLTFAST_NOCOLORKEY); }, pFrame);
    }
    if (m_bWindowed)
        return PresentCopy([&] { return m_pPrimary->Blt(&rcScreen, pFrame, nullptr, DDBLT_WAIT, nullptr); }, pFrame);
    return PresentCopy([&] { return m_pPrimary->Flip(nullptr, 0); }, pFrame);
}

HRESULT CDisplay::RestoreSurfaces()
{
    // Restoring gives surfaces their memory back, not their pixels, so the picture has to be drawn
    // again afterwards.
    LOG_Message(25, "::RestoreSurfaces\n");
    return m_pDD ? m_pDD->RestoreAllSurfaces() : E_POINTER;
}

// With bKeep the table is copied twice: m_pSourcePalette stays as the origin of fades, while
// m_pPalette is what fades rewrite and the screen shows. Without bKeep a kept palette wins over
// pEntries, so SetPalette(nullptr, false) re-applies the current, perhaps faded, colours after a
// loss.
HRESULT CDisplay::SetPalette(const DWORD* pEntries, bool bKeep)
{
    LOG_Message(100, "Entering CDisplay::SetPalette()\n");
    if (bKeep)
    {
        if (!pEntries)
            return E_INVALIDARG;
        // The caller's table must not be one of these two, since both are freed before it is read.
        delete[] m_pSourcePalette;
        delete[] m_pPalette;
        m_pSourcePalette = new DWORD[256];
        m_pPalette = new DWORD[256];
        memcpy(m_pSourcePalette, pEntries, 256 * sizeof(DWORD));
        memcpy(m_pPalette, pEntries, 256 * sizeof(DWORD));
        m_fFadeAmount = 1.0f;
        m_dwFadeColour = 0xFFFFFF;
    }
    // Re-applying the palette of a display that never had one has nothing to do.
    const DWORD* pTable = m_pPalette ? m_pPalette : pEntries;
    if (!pTable)
        return S_OK;
    if (!m_pDD || !m_pPrimary)
        return E_POINTER;
    PLAT_SafeRelease(m_pDDPalette);
    PALETTEENTRY aEntries[256];
    ToPaletteEntries(pTable, aEntries);
    HRESULT hr = m_pDD->CreatePalette(DDPCAPS_8BIT | DDPCAPS_ALLOW256, aEntries, &m_pDDPalette, nullptr);
    if (FAILED(hr))
    {
        LOG_Message(75, "Error in CDisplay::SetColorTable (creating color table) - (%s)\n", ErrorName(hr));
        return hr;
    }
    hr = m_pPrimary->SetPalette(m_pDDPalette);
    if (FAILED(hr))
        LOG_Message(75, "Error in CDisplay::SetColorTable (setting palette) - (%s)\n", ErrorName(hr));
    return hr;
}

// Blends from the source table rather than the last result, so repeated fades do not add up and an
// amount of 0 brings back the original colours. At 0.5, a is 127, and a channel of 200 fading
// towards 0 gives (0 * 127 + 200 * 128) / 255 = 100.
HRESULT CDisplay::FadeImageBuffer(DWORD dwColour, float fAmount)
{
    // Only a palette that was set can be faded.
    if (!m_pPalette || !m_pSourcePalette)
        return DDERR_NOTPALETTIZED;
    float fClamped = fAmount < 0.0f ? 0.0f : (fAmount > 1.0f ? 1.0f : fAmount);
    DWORD a = static_cast<BYTE>(fClamped * 255.0f);
    for (int i = 0; i < 256; ++i)
    {
        DWORD dwSource = m_pSourcePalette[i], dwEntry = 0;
        for (int nShift = 0; nShift < 24; nShift += 8)
        {
            DWORD c = (dwColour >> nShift) & 0xFF, s = (dwSource >> nShift) & 0xFF;
            dwEntry |= ((c * a + s * (255 - a)) / 255) << nShift;
        }
        m_pPalette[i] = dwEntry;
    }
    m_dwFadeColour = dwColour;
    m_fFadeAmount = fAmount;
    // The faded table is already stored at this point, so without a palette object a later
    // SetPalette(nullptr, false) can still show it.
    if (!m_pDDPalette)
        return E_POINTER;
    PALETTEENTRY aEntries[256];
    ToPaletteEntries(m_pPalette, aEntries);
    return m_pDDPalette->SetEntries(0, 0, 256, aEntries);
}

HRESULT CDisplay::DrawGdiText(void* hFont, const char* pText, int32_t x, int32_t y, DWORD dwColour)
{
    IDirectDrawSurface7* pSurface = FrameSurface();
    if (!pSurface || !pText)
        return E_INVALIDARG;
    // GetDC fails on a lost surface, so restoration comes first.
    pSurface->Restore();
    HDC hDC = nullptr;
    HRESULT hr = pSurface->GetDC(&hDC);
    if (FAILED(hr))
        return hr;
    PLAT_SetBkMode(hDC, TRANSPARENT);
    PLAT_SetTextColor(hDC, dwColour);
    if (hFont)
        PLAT_SelectFont(hDC, static_cast<HFONT>(hFont));
    std::vector<WCHAR> aText;
    for (const char* p = pText; *p; ++p)
        aText.push_back(CP1252_ToWide(static_cast<unsigned char>(*p)));
    bool bDrawn = PLAT_TextOutW(hDC, x, y, aText.data(), static_cast<int32_t>(aText.size()));
    // The surface stays locked from GetDC to ReleaseDC, so the context is given back whether or
    // not the text was drawn.
    pSurface->ReleaseDC(hDC);
    return bDrawn ? S_OK : E_FAIL;
}

void CDisplay::PaletteTest()
{
    auto* pPicture = new CMyImage;
    if (FAILED(pPicture->LoadBmp(PALETTE_TEST_PICTURE)))
    {
        // Only a failed load deletes the picture here; once handed to the image set it is not
        // freed by this method.
        delete pPicture;
        return;
    }
    int32_t nWidth = pPicture->GetWidth(), nHeight = pPicture->GetHeight();
    CDDImageSet set(0, 1, 1, nWidth, nHeight, false, false, pPicture, nullptr);
    CRect2i rcSource(0, 0, nWidth, nHeight);
    DrawImageSetRect(10, 10, &set, &rcSource, 1.0f);
}
