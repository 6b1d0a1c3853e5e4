// Software drawing of 2-D scenes into the image buffer: clipping, the blit helpers, primitives,
// dialogs, the static and the scrolling scene and the fade.
#include "ui/Renderer.h"

#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "ui/DDDialog.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/MyImage.h"
#include "ui/RenderObj.h"
#include "ui/RenderShapes.h"
#include "ui/TextBlock.h"

namespace
{
// The depth from which objects of a scrolling scene belong to the overlay layer (not faded).
constexpr int32_t OVERLAY_DEPTH = 0x5FFF;

// True when at least one bit of dwKind is set, so a mask of several flags would match an object
// carrying just one of them.
bool IsKind(const CRenderObj* pObj, DWORD dwKind)
{
    return (pObj->m_dwFlags & dwKind) != 0;
}

// Maps a field coordinate to the screen: the distance from the view's origin times the zoom. The
// cast cuts toward zero instead of rounding: with origin 100 and zoom 0.5, 103 gives 1.5 and
// becomes 1, while 97 gives -1.5 and becomes -1.
int32_t ScrollCoordinate(int32_t n, int32_t nOrigin, double dZoom)
{
    return static_cast<int32_t>(static_cast<float>(n - nOrigin) * static_cast<float>(dZoom));
}

// Whether a block lies wholly inside an image: what the blitters, which do not clip, rely on.
bool BlockInside(const CMyImage* pImage, int32_t x, int32_t y, int32_t w, int32_t h)
{
    // The right and bottom edges are exclusive, so a block that ends exactly at the image's width
    // or height passes, and so does an empty one. Negative sizes are refused first, because they
    // could otherwise satisfy the sums.
    return w >= 0 && h >= 0 && x >= 0 && y >= 0 && x + w <= pImage->GetWidth() && y + h <= pImage->GetHeight();
}
} // namespace

// The clipping methods read only right and bottom of this rectangle and take them as the screen's
// width and height, with the origin fixed at 0, 0. It has to be set again whenever m_nWidth or
// m_nHeight changes, or clipping works with the old size.
void CRenderer::SetScreenRect()
{
    m_rcScreen.left = 0;
    m_rcScreen.top = 0;
    m_rcScreen.right = m_nWidth;
    m_rcScreen.bottom = m_nHeight;
}

// Cuts an unscaled block to the screen by moving its position and shrinking its source by the same
// number of pixels. False means that nothing is visible; by then x and the source may already have
// been cut horizontally. A block that just touches an edge from outside returns true with an empty
// source.
bool CRenderer::ClipToScreen(int32_t& x, int32_t& y, CRect2i& rcSource, bool bMirrored) const
{
    const int32_t W = m_rcScreen.right;
    const int32_t H = m_rcScreen.bottom;
    // Each edge is clipped after the one before, so a block larger than the screen is cut on
    // both sides and never reaches past the buffer.
    if (x < 0)
    {
        if (x < -rcSource.Width())
            return false;
        // Mirrored, the source's right columns appear at the left of the screen, so those are the
        // ones to drop. With x = -10 and source columns 0 to 64, a plain block keeps 10 to 64 and
        // a mirrored one keeps 0 to 54.
        if (bMirrored)
            rcSource.right += x;
        else
            rcSource.left -= x;
        x = 0;
    }
    if (x + rcSource.Width() > W)
    {
        if (x > W)
            return false;
        // W - x columns still fit. On a screen 800 wide, a 64-wide block at x = 780 keeps 20: the
        // first 20 of the source, or the last 20 when mirrored.
        if (bMirrored)
            rcSource.left = rcSource.right - (W - x);
        else
            rcSource.right = rcSource.left + (W - x);
    }
    if (y < 0)
    {
        if (y < -rcSource.Height())
            return false;
        // Mirroring is horizontal, so the rows are cut the same way for both kinds of block.
        rcSource.top -= y;
        y = 0;
    }
    if (y + rcSource.Height() > H)
    {
        if (y > H)
            return false;
        rcSource.bottom = rcSource.top + (H - y);
    }
    return true;
}

// The scaled counterpart of ClipToScreen: a cut in the destination is converted to source pixels,
// so that the visible part keeps its scale. Both rectangles are changed in place, and callers
// therefore pass copies.
bool CRenderer::ClipScaledToScreen(CRect2i& rcDest, CRect2i& rcSource, bool bMirrored) const
{
    const int32_t W = m_rcScreen.right;
    const int32_t H = m_rcScreen.bottom;
    // Converts a cut of nCut destination pixels to source pixels, rounded. An empty destination
    // gives 0, which avoids a division by zero.
    auto Shift = [](int32_t nCut, int32_t nSourceSize, int32_t nDestSize)
    {
        return nDestSize == 0 ? 0
                              : MATH_RoundFloat(static_cast<float>(nCut) * static_cast<float>(nSourceSize) /
                                                static_cast<float>(nDestSize));
    };
    if (rcDest.left < 0)
    {
        if (rcDest.right < 0)
            return false;
        // The shift must be taken before rcDest.left is moved, since it needs the uncut width. A
        // 100-wide source drawn from -50 to 150 loses 50 * 100 / 200 = 25 source columns.
        int32_t nShift = Shift(-rcDest.left, rcSource.Width(), rcDest.Width());
        if (bMirrored)
            rcSource.right -= nShift;
        else
            rcSource.left += nShift;
        rcDest.left = 0;
    }
    if (rcDest.right > W)
    {
        if (rcDest.left > W)
            return false;
        // Both widths are the ones left by the previous cut, so the ratio still holds. Continuing
        // the example on a screen 100 wide, 50 * 75 / 150 = 25 more columns go, and 50 source
        // columns fill the 100 pixels.
        int32_t nShift = Shift(rcDest.right - W, rcSource.Width(), rcDest.Width());
        if (bMirrored)
            rcSource.left += nShift;
        else
            rcSource.right -= nShift;
        rcDest.right = W;
    }
    if (rcDest.top < 0)
    {
        if (rcDest.bottom < 0)
            return false;
        rcSource.top += Shift(-rcDest.top, rcSource.Height(), rcDest.Height());
        rcDest.top = 0;
    }
    if (rcDest.bottom > H)
    {
        if (rcDest.top > H)
            return false;
        rcSource.bottom -= Shift(rcDest.bottom - H, rcSource.Height(), rcDest.Height());
        rcDest.bottom = H;
    }
    return true;
}

// Draws a block at its own size. It expects coordinates already clipped, normally by ClipToScreen,
// and refuses a block that crosses an edge instead of trimming it.
HRESULT CRenderer::BltIBuf(int32_t x, int32_t y, const CMyImage* pImage, const CRect2i* prcSource, int32_t nDrawStyle,
                           float fAlpha)
{
    LOG_Message(25, "Entering CDisplay::BltIBuf\n");
    if (!m_pImageBuffer || !pImage || !prcSource)
        return E_POINTER;
    int32_t w = prcSource->Width();
    int32_t h = prcSource->Height();
    // The blitters do not clip: a block outside either image is refused, never drawn past it.
    if (!BlockInside(m_pImageBuffer, x, y, w, h) || !BlockInside(pImage, prcSource->left, prcSource->top, w, h))
        return E_INVALIDARG;
    CMyImage& buffer = *m_pImageBuffer;
    // The address of the block's first pixel: y rows of the pitch plus x pixels of the buffer's
    // format. The casts make the products pointer-sized, so they are not computed in 32 bits.
    BYTE* pDest = buffer.GetPixels() + static_cast<ptrdiff_t>(y) * buffer.GetPitch() +
                  static_cast<ptrdiff_t>(x) * (CMyImage::GetBPPForImageFormat(buffer.GetFormat()) / 8);
    HRESULT hr = pImage->Draw(pDest, buffer.GetFormat(), buffer.GetPitch(), prcSource->left, prcSource->top, w, h,
                              nDrawStyle, &fAlpha);
    if (FAILED(hr))
        LOG_Message(75, "Error(%s) in CDisplay::BltIBuf.  Unable to draw image\n", ErrorName(hr));
    return hr;
}

// Draws a block stretched from the source rectangle to the destination. Unlike BltIBuf, it hands
// Draw2 the start of the buffer and both rectangles. dwFlags is just logged here; mirroring has to
// be contained in nDrawStyle already.
HRESULT CRenderer::BltIBuf2(const CRect2i* prcDest, const CMyImage* pImage, const CRect2i* prcSource,
                            int32_t nDrawStyle, DWORD dwFlags, float fAlpha)
{
    // The rectangles are tested before the log line because it reads them. The image is tested
    // after it, so that the log can tell that it was absent.
    if (!m_pImageBuffer || !prcDest || !prcSource)
        return E_POINTER;
    LOG_Message(25,
                "Entering CDisplay::BltIBuf2(prcDest:(%d,%d,%d,%d), pImage?%s, prcSrc:(%d,%d,%d,%d),nDrawStyle:%d,"
                "dwFlags:%u\n",
                prcDest->left, prcDest->top, prcDest->right, prcDest->bottom, pImage ? "yes" : "no", prcSource->left,
                prcSource->top, prcSource->right, prcSource->bottom, nDrawStyle, dwFlags);
    if (!pImage)
        return E_POINTER;
    if (!BlockInside(m_pImageBuffer, prcDest->left, prcDest->top, prcDest->Width(), prcDest->Height()) ||
        !BlockInside(pImage, prcSource->left, prcSource->top, prcSource->Width(), prcSource->Height()))
        return E_INVALIDARG;
    CMyImage& buffer = *m_pImageBuffer;
    HRESULT hr = pImage->Draw2(buffer.GetPixels(), buffer.GetFormat(), buffer.GetPitch(), prcSource, prcDest,
                               nDrawStyle, &fAlpha);
    if (FAILED(hr))
        LOG_Message(75, "Error(%s) in CDisplay::BltIBuf2.  Unable to draw image\n", ErrorName(hr));
    return hr;
}

// Chooses the drawing method by the object's kind flags and casts without a check, so the flags
// must agree with the object's real class. An object with none of the four flags is taken for a
// sprite.
HRESULT CRenderer::RenderObj(CRenderObj* pObj)
{
    if (!pObj)
        return E_POINTER;
    if (IsKind(pObj, RENDER_FLAG_TEXT))
        return RenderText(static_cast<CTextBlock*>(pObj));
    if (IsKind(pObj, RENDER_FLAG_LINE))
        return RenderLine(static_cast<CRenderLine*>(pObj));
    if (IsKind(pObj, RENDER_FLAG_RECT))
        return RenderRect(static_cast<CRenderRect*>(pObj));
    if (IsKind(pObj, RENDER_FLAG_POLYGON))
        return RenderPoly(static_cast<CRenderPoly*>(pObj));
    return RenderSprite(static_cast<CDDSprite*>(pObj));
}

HRESULT CRenderer::RenderObjScrolled(CRenderObj* pObj, const CRect2i& rcView, double dZoom)
{
    if (!pObj)
        return E_POINTER;
    // Hidden objects are dropped here; RenderObj does not look at this flag.
    if (IsKind(pObj, RENDER_FLAG_HIDDEN))
        return S_OK;
    // Objects outside the field are already in screen coordinates and ignore both the view and the
    // zoom.
    if (!IsKind(pObj, RENDER_FLAG_FIELD))
        return RenderObj(pObj);
    if (IsKind(pObj, RENDER_FLAG_TEXT))
        return E_NOTIMPL;
    if (IsKind(pObj, RENDER_FLAG_LINE))
        return RenderLineScrolled(static_cast<CRenderLine*>(pObj), rcView, dZoom);
    if (IsKind(pObj, RENDER_FLAG_RECT))
        return RenderRectScrolled(static_cast<CRenderRect*>(pObj), rcView, dZoom);
    if (IsKind(pObj, RENDER_FLAG_POLYGON))
        return E_NOTIMPL;
    return RenderSp2(static_cast<CDDSprite*>(pObj), rcView, dZoom);
}

HRESULT CRenderer::RenderLine(CRenderLine* pLine)
{
    if (!m_pImageBuffer)
        return E_FAIL;
    return m_pImageBuffer->DrawLine(pLine->m_ptA.x, pLine->m_ptA.y, pLine->m_ptB.x, pLine->m_ptB.y, pLine->m_dwColour);
}

// Draws the outline alone, as four lines round the corners. The right and bottom coordinates are
// drawn on themselves: a rectangle from 10 to 20 has its vertical lines at x = 10 and x = 20. The
// result is that of the last line.
HRESULT CRenderer::RenderRect(CRenderRect* pRect)
{
    if (!m_pImageBuffer)
        return E_FAIL;
    const CRect2i& rc = pRect->m_rc;
    DWORD c = pRect->m_dwColour;
    m_pImageBuffer->DrawLine(rc.left, rc.top, rc.right, rc.top, c);
    m_pImageBuffer->DrawLine(rc.right, rc.top, rc.right, rc.bottom, c);
    m_pImageBuffer->DrawLine(rc.right, rc.bottom, rc.left, rc.bottom, c);
    return m_pImageBuffer->DrawLine(rc.left, rc.bottom, rc.left, rc.top, c);
}

HRESULT CRenderer::RenderPoly(CRenderPoly* pPoly)
{
    if (!m_pImageBuffer)
        return E_FAIL;
    const CPolygon& poly = pPoly->m_Polygon;
    int32_t n = poly.GetCount();
    // Fewer than two points make no line, and the test also keeps an empty polygon away from the
    // loop.
    if (n < 2)
        return S_OK;
    for (int32_t i = 0; i < n; ++i)
    {
        CPoint2i a = poly.GetPoint(i);
        // The remainder closes the shape: with four points, the edge from point 3 goes back to
        // point 0.
        CPoint2i b = poly.GetPoint((i + 1) % n);
        m_pImageBuffer->DrawLine(a.x, a.y, b.x, b.y, pPoly->m_dwColour);
    }
    return S_OK;
}

HRESULT CRenderer::RenderLineScrolled(CRenderLine* pLine, const CRect2i& rcView, double dZoom)
{
    if (!m_pImageBuffer)
        return E_FAIL;
    return m_pImageBuffer->DrawLine(ScrollCoordinate(pLine->m_ptA.x, rcView.left, dZoom),
                                    ScrollCoordinate(pLine->m_ptA.y, rcView.top, dZoom),
                                    ScrollCoordinate(pLine->m_ptB.x, rcView.left, dZoom),
                                    ScrollCoordinate(pLine->m_ptB.y, rcView.top, dZoom), pLine->m_dwColour);
}

HRESULT CRenderer::RenderRectScrolled(CRenderRect* pRect, const CRect2i& rcView, double dZoom)
{
    if (!m_pImageBuffer)
        return E_FAIL;
    // A copy is normalized, so the object keeps its corners as they were given.
    CRect2i rc = pRect->m_rc;
    rc.Normalize();
    // Each corner is converted by itself. With the view's left at 100 and a zoom of 2, a left edge
    // at 120 lands at 40.
    int32_t l = ScrollCoordinate(rc.left, rcView.left, dZoom);
    int32_t t = ScrollCoordinate(rc.top, rcView.top, dZoom);
    int32_t r = ScrollCoordinate(rc.right, rcView.left, dZoom);
    int32_t b = ScrollCoordinate(rc.bottom, rcView.top, dZoom);
    DWORD c = pRect->m_dwColour;
    m_pImageBuffer->DrawLine(l, t, r, t, c);
    m_pImageBuffer->DrawLine(r, t, r, b, c);
    m_pImageBuffer->DrawLine(r, b, l, b, c);
    return m_pImageBuffer->DrawLine(l, b, l, t, c);
}

// Draws a dialog and then the chain of its sub-dialogs over it, one recursive call for each level.
HRESULT CRenderer::RenderDialog(CDDDialog* pDialog)
{
    LOG_Message(25, "Entering CDisplay::Render(Dialog)\n");
    if (!pDialog)
        return E_POINTER;
    // A sub-dialog that covers the screen replaces everything above it in the chain. The recursive
    // call repeats the search further down, so the deepest covering dialog is the one drawn first.
    for (CDDDialog* pSub = pDialog->m_pSubDialog; pSub; pSub = pSub->m_pSubDialog)
        if (pSub->m_bCoversScreen)
            return RenderDialog(pSub);
    if (pDialog->m_pBackground)
    {
        const CRect2i& rc = pDialog->m_rcDialog;
        // Source and destination have the same size, so the dialog shows the top left part of its
        // picture unscaled.
        RenderBackgroundAt(pDialog->m_pBackground, CRect2i(0, 0, rc.Width(), rc.Height()), rc);
    }
    // The list is rebuilt at each drawing and must be complete before the loop below walks it.
    pDialog->BuildRenderList();
    for (CRenderObj* pObj : pDialog->m_aRenderList)
        RenderObj(pObj);
    if (pDialog->m_pSubDialog)
        RenderDialog(pDialog->m_pSubDialog);
    return S_OK;
}

HRESULT CRenderer::RenderCoveringDialog(CDDDialog* pDialog)
{
    // Drawn alone, it still reaches the frame the way every composed frame does.
    HRESULT hr = RenderDialog(pDialog);
    if (m_bHasImageBuffer)
        DrawImageBuffer();
    return hr;
}

HRESULT CRenderer::RenderStaticScene(CScene* pScene)
{
    LOG_Message(25, "Entering CDisplay::Render(CDDStaticScene)\n");
    if (!pScene)
        return E_FAIL;
    // A covering dialog hides the whole scene, so background, objects and palette test are
    // skipped; RenderCoveringDialog hands over the frame itself.
    if (CDDDialog* pCovering = pScene->FindCoveringDialog())
        return RenderCoveringDialog(pCovering);
    CDDBkgnd* pBackground = static_cast<CDDScene*>(pScene)->m_pBackground;
    if (pBackground)
        RenderBackground(pBackground);
    // Later drawing covers earlier drawing: objects come in list order over the background, and
    // the dialog goes on top of them.
    for (CRenderObj* pObj : pScene->m_aRenderList)
        RenderObj(pObj);
    if (pScene->m_pDialog)
        RenderDialog(pScene->m_pDialog);
    if (pScene->m_bPaletteTest)
        PaletteTest();
    if (m_bHasImageBuffer)
        DrawImageBuffer();
    return S_OK;
}

void CRenderer::RenderScrollObjects(CScene* pScene)
{
    // A static scene has no view, zoom or fade of its own: its objects are screen objects.
    DWORD dwFadeColour = 0;
    float fFade = 0.0f;
    CRect2i rcView(0, 0, m_nWidth, m_nHeight);
    double dZoom = 1.0;
    if (pScene->m_nSceneType == SCENE_TYPE_SCROLL)
    {
        const CDDScrollScene* pScroll = static_cast<const CDDScrollScene*>(pScene);
        dwFadeColour = pScroll->m_nFadeColour;
        fFade = pScroll->m_fFade;
        rcView = pScroll->m_rcView;
        dZoom = pScroll->m_dZoom;
    }
    if (IsPalettized())
    {
        // Called even for a fade of 0, because a palette faded by an earlier frame has to be
        // brought back. FadeScene itself drops calls that change too little.
        FadeScene(dwFadeColour, fFade, nullptr);
        for (CRenderObj* pObj : pScene->m_aRenderList)
            RenderObjScrolled(pObj, rcView, dZoom);
        return;
    }
    // The field is faded and the overlay layer, drawn after it, is not.
    bool bOverlayReached = false;
    for (CRenderObj* pObj : pScene->m_aRenderList)
    {
        // The fade is applied once, just before the first object at OVERLAY_DEPTH or deeper, and
        // so changes whatever is in the buffer by then. This needs the list in ascending depth: an
        // object at 0x5FFE is faded, one at 0x5FFF is not, and a field object listed after it
        // would stay unfaded.
        if (!bOverlayReached && pObj && pObj->m_nDepth >= OVERLAY_DEPTH)
        {
            bOverlayReached = true;
            if (fFade != 0.0f)
            {
                CRect2i rcAll(0, 0, m_nWidth, m_nHeight);
                FadeScene(dwFadeColour, fFade, &rcAll);
            }
        }
        RenderObjScrolled(pObj, rcView, dZoom);
    }
    // Without an overlay object the loop has not faded anything, so the fade follows the last
    // object.
    if (!bOverlayReached && fFade != 0.0f && m_pImageBuffer)
        m_pImageBuffer->BlendBlack(fFade, 0, 0, m_pImageBuffer->GetWidth(), m_pImageBuffer->GetHeight());
}

HRESULT CRenderer::RenderScrollScene(CScene* pScene)
{
    if (!pScene)
        return E_FAIL;
    if (CDDDialog* pCovering = pScene->FindCoveringDialog())
        return RenderCoveringDialog(pCovering);
    CDDBkgnd* pBackground = static_cast<CDDScene*>(pScene)->m_pBackground;
    if (pBackground)
        RenderBackground(pBackground);
    // The dialog must come after this call, which fades the buffer's pixels: background and field
    // are faded, and the dialog keeps its full brightness.
    RenderScrollObjects(pScene);
    if (pScene->m_pDialog)
        RenderDialog(pScene->m_pDialog);
    if (pScene->m_bPaletteTest)
        PaletteTest();
    if (m_bHasImageBuffer)
        DrawImageBuffer();
    return S_OK;
}

HRESULT CRenderer::FadeScene(DWORD dwColour, float fAmount, const CRect2i* prc)
{
    if (IsPalettized())
    {
        // Small changes are skipped, and the recorded fade then stays as it was, so that small
        // steps add up: after 0.50, a call with 0.52 is dropped, but 0.54 differs from the
        // recorded 0.50 by 0.04 and is applied.
        float fDifference = m_fFadeAmount - fAmount;
        if (CMyImage::GetColorDistanceSq(dwColour, m_dwFadeColour) <= 10 && fDifference <= 0.025f &&
            fDifference >= -0.025f)
            return S_OK;
        m_fFadeAmount = fAmount;
        m_dwFadeColour = dwColour;
        return FadeImageBuffer(dwColour, fAmount);
    }
    // There is no such shortcut here: the blend changes the pixels of the current frame, and the
    // next frame is composed afresh and needs it again.
    m_fFadeAmount = fAmount;
    m_dwFadeColour = dwColour;
    if (!m_pImageBuffer)
        return E_FAIL;
    if (!prc)
        return m_pImageBuffer->Blend(dwColour, fAmount, 0, 0, m_pImageBuffer->GetWidth(), m_pImageBuffer->GetHeight());
    return m_pImageBuffer->Blend(dwColour, fAmount, prc);
}
