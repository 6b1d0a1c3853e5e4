/*
 * Shows a movable, zoomable part of a field larger than the screen area. m_rcView is that part in
 * field pixels and m_rcScreenView the area it fills; NewBackground sets both, along with the field
 * size and zoom limits that the other methods rely on. Scroll, Zoom and CenterOn change m_rcView,
 * push it back inside the field and end in ViewChanged, which refreshes the background buffer and
 * the mini-map's rectangle. Sprites carry a field or overlay flag that decides whether they are
 * hit-tested in field or screen coordinates.
 */
#include "ui/DDScrollScene.h"

#include "foundation/Log.h"
#include "ui/DDBkgnd.h"
#include "ui/MyImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr int32_t MINIMAP_VIEW_RECT_ID = 0x7FFFFFFE;
constexpr DWORD MINIMAP_VIEW_RECT_COLOUR = 0xFFFFFF;
// The mini-map's view rectangle is drawn this far inside the mini-map's own frame.
constexpr int32_t MINIMAP_MARGIN = 5;

// Adds the layer flag to the flags a sprite already has. Null passes through, so a builder's
// result can be wrapped directly even when it made nothing.
CDDSprite* OnLayer(CDDSprite* pSprite, DWORD dwLayer)
{
    if (pSprite)
        pSprite->m_dwFlags |= dwLayer;
    return pSprite;
}

// A depth of -1 means the depth follows y within the layer's band; any other depth is used as
// given, without the band. With y 120, -1 gives 120 + nBand, while 50 stays 50.
int32_t LayerDepth(int32_t nDepth, int32_t y, int32_t nBand)
{
    return nDepth == -1 ? y + nBand : nDepth;
}
} // namespace

// Returns null when the picture does not load, and then the old background, field and view stay as
// they were, because nothing is replaced until the load has succeeded.
CDDBkgnd* CDDScrollScene::NewBackground(const char* pPath, const CRect2i& rcScreenView, int32_t nPitch, DWORD nFormat)
{
    LOG_Message(25, "CDDScrollScene::NewBackground\n");
    auto* pImage = new CMyImage;
    if (FAILED(pImage->LoadBmp(pPath)))
    {
        LOG_Message(100, "Failed to image from file %s.\n", pPath ? pPath : "");
        delete pImage;
        return nullptr;
    }
    delete m_pBackground;
    m_pBackground = new CDDBkgnd(pImage);
    m_rcField = CRect2i(0, 0, m_pBackground->GetWidth(), m_pBackground->GetHeight());
    m_rcScreenView = rcScreenView;
    m_pBackground->InitBuffer(rcScreenView, nPitch, nFormat);
    m_dMaxZoom = 1.0;
    // A width or height of 0 is taken as 1 to keep the divisions below defined.
    double dFieldWidth = m_rcField.Width() > 0 ? m_rcField.Width() : 1;
    double dFieldHeight = m_rcField.Height() > 0 ? m_rcField.Height() : 1;
    // The larger ratio is the limit at which the view still fits the field both ways. An 800 x 600
    // screen view on a 1600 x 1000 field gives 0.5 and 0.6, so 0.6; at 0.5 the view would be 1200
    // high, more than the field has.
    m_dMinZoom = std::max(std::abs(rcScreenView.Width()) / dFieldWidth, std::abs(rcScreenView.Height()) / dFieldHeight);
    // The first view has the size of the screen area, one field pixel to one screen pixel, and
    // sits in the middle of the field.
    m_rcView = rcScreenView;
    m_rcView.CenterOn(m_rcField.GetCenter());
    m_pBackground->UpdateBuffer(m_rcView);
    return m_pBackground;
}

// Returns false, with the mini-map rectangle unchanged, when the mini-map sprite cannot be made.
// The frame is optional and does not affect the result.
bool CDDScrollScene::SetMiniMap(const char* pMiniMapPath, const char* pFramePath, int32_t nMiniMapSetID,
                                int32_t nFrameSetID, int32_t nMiniMapSpriteID, int32_t nFrameSpriteID, int32_t nFrameX,
                                int32_t nFrameY, const CRect2i& rcMiniMap)
{
    CDDSprite* pMiniMap = OnLayer(NewImageSetSprite(pMiniMapPath, nMiniMapSetID, nMiniMapSpriteID, 1, 1, rcMiniMap.left,
                                                    rcMiniMap.top, rcMiniMap.top + SCROLL_OVERLAY_DEPTH, false),
                                  RENDER_FLAG_OVERLAY);
    if (pFramePath && *pFramePath)
        OnLayer(NewImageSetSprite(pFramePath, nFrameSetID, nFrameSpriteID, 1, 1, nFrameX, nFrameY,
                                  nFrameY + SCROLL_OVERLAY_DEPTH, true),
                RENDER_FLAG_OVERLAY);
    if (!pMiniMap)
        return false;
    // Must be set before ViewChanged below, which places the view rectangle from it.
    m_rcMiniMap = rcMiniMap;
    m_pMiniMapViewRect =
        NewRenderRect(MINIMAP_VIEW_RECT_ID, CRect2i(), MINIMAP_VIEW_RECT_COLOUR, pMiniMap->m_nDepth + 100);
    // Hidden until it has real corners; ViewChanged shows it, unless the field has no size yet.
    m_pMiniMapViewRect->SetVisible(false);
    ViewChanged();
    return true;
}

// To be called after every change of m_rcView, or the background buffer and the mini-map would
// still show the old place.
void CDDScrollScene::ViewChanged()
{
    if (m_pBackground)
        m_pBackground->UpdateBuffer(m_rcView);
    // Without a mini-map there is nothing more to follow the view.
    if (!m_pMiniMapViewRect || m_rcField.Width() <= 0 || m_rcField.Height() <= 0)
        return;
    double W = m_rcMiniMap.Width(), H = m_rcMiniMap.Height();
    double FW = m_rcField.Width(), FH = m_rcField.Height();
    // For example, a mini-map 100 wide at left 10, a field 2000 wide and a view starting at 500
    // give 25 + 10 + 5 = 40.
    int32_t nLeft = static_cast<int32_t>(std::floor(W * (m_rcView.left / FW))) + m_rcMiniMap.left + MINIMAP_MARGIN;
    int32_t nTop = static_cast<int32_t>(std::floor(H * (m_rcView.top / FH))) + m_rcMiniMap.top + MINIMAP_MARGIN;
    // The size is scaled on its own and added to the corner, so the rectangle does not grow or
    // shrink by a pixel while scrolling. A view 800 wide in the example above adds 40, giving a
    // right edge of 80.
    int32_t nRight = nLeft + static_cast<int32_t>(W * m_rcView.Width() / FW);
    int32_t nBottom = nTop + static_cast<int32_t>(H * m_rcView.Height() / FH);
    m_pMiniMapViewRect->SetRect(nLeft, nTop, nRight, nBottom);
    m_pMiniMapViewRect->SetVisible(true);
}

CPoint2i CDDScrollScene::ScreenToField(const CPoint2i& point) const
{
    LOG_Message(25, "CDDScrollScene::ScreenToField(%d, %d)\n", point.x, point.y);
    // Only a warning; the conversion goes on. From 65536 upwards the shift by 16 drops the high
    // bits of the coordinate.
    if (std::abs(point.x) >= 0x8000 || std::abs(point.y) >= 0x8000)
        LOG_Message(75, "CDDScrollScene::ScreenToField:: danger of overflow!!\n");
    uint32_t nScreenWidth = static_cast<uint32_t>(std::abs(m_rcScreenView.Width()));
    uint32_t nScreenHeight = static_cast<uint32_t>(std::abs(m_rcScreenView.Height()));
    // An empty screen view would divide by zero, so the view's own corner is returned instead.
    if (nScreenWidth == 0 || nScreenHeight == 0)
        return m_rcView.GetTopLeft();
    // 16.16 fixed point in unsigned 32 bits, as the field has always been measured.
    uint32_t fx = (static_cast<uint32_t>(point.x) << 16) / nScreenWidth;
    uint32_t fy = (static_cast<uint32_t>(point.y) << 16) / nScreenHeight;
    // With a screen 800 wide, x 400 becomes 32768, which is one half. A view 1600 wide starting at
    // 200 then gives 800 + 200 = 1000. Both the division and the shift round down.
    uint32_t x = (static_cast<uint32_t>(m_rcView.Width()) * fx) >> 16;
    uint32_t y = (static_cast<uint32_t>(m_rcView.Height()) * fy) >> 16;
    return CPoint2i(static_cast<int32_t>(x) + m_rcView.left, static_cast<int32_t>(y) + m_rcView.top);
}

// Moves the view back inside the field without changing its size: in a field 2000 wide, a view
// from 1700 to 2500 becomes 1200 to 2000. It expects a view no larger than the field, since the
// left edge is not looked at again after the right one has been corrected.
void CDDScrollScene::ClampViewToField()
{
    int32_t w = m_rcView.Width();
    int32_t h = m_rcView.Height();
    if (m_rcView.right > m_rcField.right)
    {
        m_rcView.right = m_rcField.right;
        m_rcView.left = m_rcView.right - w;
    }
    else if (m_rcView.left < 0)
    {
        m_rcView.left = 0;
        m_rcView.right = w;
    }
    if (m_rcView.bottom > m_rcField.bottom)
    {
        m_rcView.bottom = m_rcField.bottom;
        m_rcView.top = m_rcView.bottom - h;
    }
    else if (m_rcView.top < 0)
    {
        m_rcView.top = 0;
        m_rcView.bottom = h;
    }
}

// The delta is in field pixels, and both edges move by it, so the size stays the same. Scrolling
// past an edge stops at that edge.
void CDDScrollScene::Scroll(const CPoint2i& delta)
{
    LOG_Message(25, "CDDScrollScene::Scroll(%d,%d)\n", delta.x, delta.y);
    m_rcView.left += delta.x;
    m_rcView.right += delta.x;
    m_rcView.top += delta.y;
    m_rcView.bottom += delta.y;
    ClampViewToField();
    ViewChanged();
}

// Changes the zoom by a difference, keeps it within the limits and rebuilds the view around its
// present centre. A larger zoom means a smaller view: 800 screen pixels at 0.5 cover 1600 field
// pixels.
void CDDScrollScene::Zoom(double dDelta)
{
    m_dZoom += dDelta;
    if (m_dZoom < m_dMinZoom)
        m_dZoom = m_dMinZoom;
    // Applied last, so the upper limit wins when the field is smaller than the screen area. A
    // field 400 wide on 800 has a lower limit of 2.0, yet the zoom ends at 1.0.
    if (m_dZoom > m_dMaxZoom)
        m_dZoom = m_dMaxZoom;
    // The sizes below divide by the zoom, so zero or less leaves the view alone.
    if (m_dZoom <= 0.0)
        return;
    int32_t w = static_cast<int32_t>(std::floor(std::abs(m_rcScreenView.Width()) / m_dZoom));
    int32_t h = static_cast<int32_t>(std::floor(std::abs(m_rcScreenView.Height()) / m_dZoom));
    // Cutting the size to the field means the view cannot stick out on both sides at once, so
    // correcting one edge per axis below is enough.
    w = std::min(w, m_rcField.Width());
    h = std::min(h, m_rcField.Height());
    int32_t cx = (m_rcView.left + m_rcView.right) / 2;
    int32_t cy = (m_rcView.top + m_rcView.bottom) / 2;
    // The second half is w - w / 2 so that odd sizes are not lost: a width of 5 runs from cx - 2
    // to cx + 3.
    m_rcView = CRect2i(cx - w / 2, cy - h / 2, cx + w - w / 2, cy + h - h / 2);
    // The same as asking whether the new left edge is below 0.
    if (cx < w / 2)
    {
        m_rcView.left = 0;
        m_rcView.right = w;
    }
    else if (m_rcView.right > m_rcField.right)
    {
        m_rcView.right = m_rcField.right;
        m_rcView.left = m_rcView.right - w;
    }
    if (cy < h / 2)
    {
        m_rcView.top = 0;
        m_rcView.bottom = h;
    }
    else if (m_rcView.bottom > m_rcField.bottom)
    {
        m_rcView.bottom = m_rcField.bottom;
        m_rcView.top = m_rcView.bottom - h;
    }
    ViewChanged();
}

// Accepts a zoom or one of the SCROLL_ZOOM constants, which are matched by exact comparison and so
// must be passed unchanged. With limits 0.5 and 1.0, halfway gives 0.75.
void CDDScrollScene::SetZoom(double dZoom)
{
    if (dZoom == SCROLL_ZOOM_LARGEST)
        dZoom = m_dMaxZoom;
    else if (dZoom == SCROLL_ZOOM_SMALLEST)
        dZoom = m_dMinZoom;
    else if (dZoom == SCROLL_ZOOM_HALFWAY)
        dZoom = (m_dMinZoom + m_dMaxZoom) / 2.0;
    // Zoom takes a difference and applies the limits, so a value out of range ends at the nearer
    // limit. An equal zoom skips the rebuild.
    if (dZoom != m_dZoom)
        Zoom(dZoom - m_dZoom);
}

// Near an edge the point does not end up in the middle: with a view 800 wide, x 100 asks for a
// left edge of -300, and the clamp gives 0 to 800.
void CDDScrollScene::CenterOn(const CPoint2i& point)
{
    int32_t w = m_rcView.Width();
    int32_t h = m_rcView.Height();
    m_rcView.left = point.x - w / 2;
    m_rcView.top = point.y - h / 2;
    m_rcView.right = m_rcView.left + w;
    m_rcView.bottom = m_rcView.top + h;
    ClampViewToField();
    ViewChanged();
}

// The point is measured from the mini-map's own corner, so it is turned into a screen point for
// the test but scaled as it stands. A point outside leaves the view unchanged.
void CDDScrollScene::CenterOnMiniMapPoint(const CPoint2i& point)
{
    if (!m_rcMiniMap.Contains(MiniMapToScreen(point)))
    {
        LOG_Message(75, "Error Centering field at mini map point:  Point given was not on mini map\n");
        return;
    }
    CenterOn(MiniMapToField(point));
}

// Scales by the ratio of the sizes: on a mini-map 100 wide for a field 2000 wide, 30 becomes 600.
// An empty mini-map gives (0, 0) instead of a division by zero.
CPoint2i CDDScrollScene::MiniMapToField(const CPoint2i& point) const
{
    if (m_rcMiniMap.Width() == 0 || m_rcMiniMap.Height() == 0)
        return CPoint2i(0, 0);
    double sx = static_cast<double>(m_rcField.Width()) / m_rcMiniMap.Width();
    double sy = static_cast<double>(m_rcField.Height()) / m_rcMiniMap.Height();
    return CPoint2i(static_cast<int32_t>(point.x * sx), static_cast<int32_t>(point.y * sy));
}

// The inverse of MiniMapToField, with fractions cut off: in the same sizes 615 becomes 30.
// MINIMAP_MARGIN is not added here, unlike in ViewChanged.
CPoint2i CDDScrollScene::FieldToMiniMap(const CPoint2i& point) const
{
    if (m_rcField.Width() == 0 || m_rcField.Height() == 0)
        return CPoint2i(0, 0);
    double sx = static_cast<double>(m_rcMiniMap.Width()) / m_rcField.Width();
    double sy = static_cast<double>(m_rcMiniMap.Height()) / m_rcField.Height();
    return CPoint2i(static_cast<int32_t>(point.x * sx), static_cast<int32_t>(point.y * sy));
}

// The order of the tests matters: a polygon is refused whatever its other flags, and an overlay
// sprite is accepted before the view is considered. Only field objects are left out for lying
// outside the view; visibility is not tested here.
bool CDDScrollScene::IsListed(const CRenderObj* pObject) const
{
    if (pObject->m_dwFlags & RENDER_FLAG_POLYGON)
        return false;
    if (pObject->IsSprite() && (pObject->m_dwFlags & RENDER_FLAG_OVERLAY))
        return true;
    if (pObject->m_dwFlags & RENDER_FLAG_FIELD)
    {
        CRect2i rect(pObject->m_nX, pObject->m_nY, pObject->m_nX + pObject->m_nWidth,
                     pObject->m_nY + pObject->m_nHeight);
        return rect.Intersects(m_rcView);
    }
    return true;
}

CDDSprite* CDDScrollScene::GetSpriteAtPoint(const CPoint2i& point, bool bIgnoreTransparency, bool bIncludeChildren,
                                            bool bIncludeParent)
{
    LOG_Message(25, "CDDScrollScene::GetSpriteAtPoint(%d, %d, %s)\n", point.x, point.y,
                bIgnoreTransparency ? "true" : "false");
    CPoint2i fieldPoint = ScreenToField(point);
    CDDSprite* pFound = nullptr;
    for (auto& entry : m_Sprites)
    {
        CDDSprite* pSprite = entry.second;
        if (!pSprite->IsVisible())
            continue;
        // Field sprites are placed in field pixels and the others in screen pixels, so each is
        // tested with the point in its own system.
        const CPoint2i& test = (pSprite->m_dwFlags & RENDER_FLAG_FIELD) ? fieldPoint : point;
        if (!pSprite->ContainsPoint(test, bIgnoreTransparency, bIncludeChildren, bIncludeParent))
            continue;
        if (!pFound || RENDER_DrawsBefore(pFound, pSprite))
            pFound = pSprite;
    }
    return pFound;
}

// The field builders resolve -1 through LayerDepth before calling the plain builder, then set the
// flag that makes IsListed and GetSpriteAtPoint treat the position as field pixels.
CDDSprite* CDDScrollScene::NewFieldSprite1(int32_t nImageSetID, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
{
    return OnLayer(NewSprite1(nImageSetID, nID, x, y, LayerDepth(nDepth, y, SCROLL_FIELD_DEPTH)), RENDER_FLAG_FIELD);
}

CDDSprite* CDDScrollScene::NewFieldSprite2(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
{
    return OnLayer(NewSprite2(pImageSet, nID, x, y, LayerDepth(nDepth, y, SCROLL_FIELD_DEPTH)), RENDER_FLAG_FIELD);
}

CDDSprite* CDDScrollScene::NewFieldSlaveSprite1(CDDSprite* pParent, int32_t nImageSetID, int32_t nID, int32_t dx,
                                                int32_t dy, int32_t nDDepth)
{
    return OnLayer(NewSlaveSprite1(pParent, nImageSetID, nID, dx, dy, LayerDepth(nDDepth, dy, SCROLL_FIELD_DEPTH)),
                   RENDER_FLAG_FIELD);
}

// The overlay builders work like the field ones but with the overlay band and flag, so these
// sprites keep their screen position while the view moves.
CDDSprite* CDDScrollScene::NewOverlaySprite2(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
{
    return OnLayer(NewSprite2(pImageSet, nID, x, y, LayerDepth(nDepth, y, SCROLL_OVERLAY_DEPTH)), RENDER_FLAG_OVERLAY);
}

CDDSprite* CDDScrollScene::NewOverlaySlaveSprite1(CDDSprite* pParent, int32_t nImageSetID, int32_t nID, int32_t dx,
                                                  int32_t dy, int32_t nDDepth)
{
    return OnLayer(NewSlaveSprite1(pParent, nImageSetID, nID, dx, dy, LayerDepth(nDDepth, dy, SCROLL_OVERLAY_DEPTH)),
                   RENDER_FLAG_OVERLAY);
}

CDDSprite* CDDScrollScene::NewOverlayImageSprite(const char* pPath, int32_t nImageSetID, int32_t nSpriteID,
                                                 int32_t nRows, int32_t nColumns, int32_t x, int32_t y, int32_t nDepth,
                                                 bool bColorKey)
{
    return OnLayer(NewImageSetSprite(pPath, nImageSetID, nSpriteID, nRows, nColumns, x, y,
                                     LayerDepth(nDepth, y, SCROLL_OVERLAY_DEPTH), bColorKey),
                   RENDER_FLAG_OVERLAY);
}

CDDSprite* CDDScrollScene::NewOverlayImageSetSlaveSprite(CDDSprite* pParent, const char* pPath, int32_t nImageSetID,
                                                         int32_t nSpriteID, int32_t nRows, int32_t nColumns, int32_t dx,
                                                         int32_t dy, int32_t nDDepth, bool bColorKey)
{
    return OnLayer(NewImageSetSlaveSprite(pParent, pPath, nImageSetID, nSpriteID, nRows, nColumns, dx, dy,
                                          LayerDepth(nDDepth, dy, SCROLL_OVERLAY_DEPTH), bColorKey),
                   RENDER_FLAG_OVERLAY);
}

CDDRolloverCmdBtn* CDDScrollScene::NewOverlayRolloverCmb(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y,
                                                         int32_t nDepth, bool bStayPressed, const CPoint2i& labelOffset)
{
    CDDRolloverCmdBtn* pButton =
        NewRolloverCmb(pImageSet, nID, x, y, LayerDepth(nDepth, y, SCROLL_OVERLAY_DEPTH), bStayPressed, labelOffset);
    // OnLayer returns a plain sprite pointer, so its result is dropped and the button pointer is
    // returned to keep its type. A null button is left alone.
    OnLayer(pButton, RENDER_FLAG_OVERLAY);
    return pButton;
}

CDDRolloverCmdBtn* CDDScrollScene::NewOverlayRolloverCmb3(const char* pPath, int32_t nImageSetID, int32_t nID,
                                                          int32_t x, int32_t y, int32_t nDepth, bool bColorKey,
                                                          bool bStayPressed, const CPoint2i& labelOffset)
{
    CDDRolloverCmdBtn* pButton =
        NewRolloverCmb3(pPath, nImageSetID, nID, x, y, LayerDepth(nDepth, y, SCROLL_OVERLAY_DEPTH), bColorKey,
                        bStayPressed, labelOffset);
    OnLayer(pButton, RENDER_FLAG_OVERLAY);
    return pButton;
}

CDDRolloverCmdBtn* CDDScrollScene::NewOverlaySlaveRolloverCmb(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID,
                                                              int32_t dx, int32_t dy, int32_t nDDepth,
                                                              bool bStayPressed, const CPoint2i& labelOffset)
{
    // For a child, a depth of -1 is worked out from dy, its offset from the parent.
    CDDRolloverCmdBtn* pButton = NewSlaveRolloverCmb(
        pParent, pImageSet, nID, dx, dy, LayerDepth(nDDepth, dy, SCROLL_OVERLAY_DEPTH), bStayPressed, labelOffset);
    OnLayer(pButton, RENDER_FLAG_OVERLAY);
    return pButton;
}
