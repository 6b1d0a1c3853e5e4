// The scrolling scene: a field larger than the screen (the campaign world map) seen through a
// view that scrolls and zooms, with a mini-map that shows where the view lies. Its objects lie in
// three layers by their flags: screen objects in screen pixels, field objects (RENDER_FLAG_FIELD)
// in field pixels moving with the view, and overlay objects (RENDER_FLAG_OVERLAY) in screen pixels
// above the field. Field objects outside the view are left out of the draw list.
#pragma once

#include "ui/Scene.h"

// Default depth bands: every field object above plain screen objects, every overlay above them.
constexpr int32_t SCROLL_FIELD_DEPTH = 0x3FFF;
constexpr int32_t SCROLL_OVERLAY_DEPTH = 0x5FFF;
// SetZoom's special values.
constexpr double SCROLL_ZOOM_HALFWAY = -1.0;
constexpr double SCROLL_ZOOM_LARGEST = -2.0;
constexpr double SCROLL_ZOOM_SMALLEST = -3.0;

class CDDScrollScene : public CDDScene
{
public:
    CDDScrollScene() { m_nSceneType = SCENE_TYPE_SCROLL; }

    // Loads the field's picture and centres the view on it; nPitch and nFormat are those of the
    // renderer's image buffer. Null, with the scene as it was, when the picture does not load.
    CDDBkgnd* NewBackground(const char* pPath, const CRect2i& rcScreenView, int32_t nPitch, DWORD nFormat);
    // The mini-map and its optional frame as overlay sprites, and the rectangle that marks the
    // view on it; false when the mini-map sprite could not be made.
    bool SetMiniMap(const char* pMiniMapPath, const char* pFramePath, int32_t nMiniMapSetID, int32_t nFrameSetID,
                    int32_t nMiniMapSpriteID, int32_t nFrameSpriteID, int32_t nFrameX, int32_t nFrameY,
                    const CRect2i& rcMiniMap);

    CPoint2i ScreenToField(const CPoint2i& point) const;
    // Moves the view by field pixels, kept inside the field.
    void Scroll(const CPoint2i& delta);
    // Changes the zoom by the delta within its limits, keeping the view's centre where it can.
    void Zoom(double dDelta);
    void SetZoom(double dZoom);
    void CenterOn(const CPoint2i& point);
    // A point relative to the mini-map's top-left; one outside the mini-map is logged and ignored.
    void CenterOnMiniMapPoint(const CPoint2i& point);
    CPoint2i MiniMapToScreen(const CPoint2i& point) const { return point + m_rcMiniMap.GetTopLeft(); }
    CPoint2i ScreenToMiniMap(const CPoint2i& point) const { return point - m_rcMiniMap.GetTopLeft(); }
    CPoint2i MiniMapToField(const CPoint2i& point) const;
    CPoint2i FieldToMiniMap(const CPoint2i& point) const;

    using CScene::GetSpriteAtPoint;
    // Field sprites are tested at the field point, the others at the screen point; the one drawn
    // on top wins.
    CDDSprite* GetSpriteAtPoint(const CPoint2i& point, bool bIgnoreTransparency, bool bIncludeChildren,
                                bool bIncludeParent);

    // Layer builders: the scene's builders, then the layer flag on the sprite made; a depth of -1
    // is y (or dy) plus the layer's band.
    CDDSprite* NewFieldSprite1(int32_t nImageSetID, int32_t nID, int32_t x, int32_t y, int32_t nDepth);
    CDDSprite* NewFieldSprite2(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth);
    CDDSprite* NewFieldSlaveSprite1(CDDSprite* pParent, int32_t nImageSetID, int32_t nID, int32_t dx, int32_t dy,
                                    int32_t nDDepth);
    CDDSprite* NewOverlaySprite2(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth);
    CDDSprite* NewOverlaySlaveSprite1(CDDSprite* pParent, int32_t nImageSetID, int32_t nID, int32_t dx, int32_t dy,
                                      int32_t nDDepth);
    CDDSprite* NewOverlayImageSprite(const char* pPath, int32_t nImageSetID, int32_t nSpriteID, int32_t nRows,
                                     int32_t nColumns, int32_t x, int32_t y, int32_t nDepth, bool bColorKey);
    CDDSprite* NewOverlayImageSetSlaveSprite(CDDSprite* pParent, const char* pPath, int32_t nImageSetID,
                                             int32_t nSpriteID, int32_t nRows, int32_t nColumns, int32_t dx, int32_t dy,
                                             int32_t nDDepth, bool bColorKey);
    CDDRolloverCmdBtn* NewOverlayRolloverCmb(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth,
                                             bool bStayPressed, const CPoint2i& labelOffset);
    CDDRolloverCmdBtn* NewOverlayRolloverCmb3(const char* pPath, int32_t nImageSetID, int32_t nID, int32_t x, int32_t y,
                                              int32_t nDepth, bool bColorKey, bool bStayPressed,
                                              const CPoint2i& labelOffset);
    CDDRolloverCmdBtn* NewOverlaySlaveRolloverCmb(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx,
                                                  int32_t dy, int32_t nDDepth, bool bStayPressed,
                                                  const CPoint2i& labelOffset);

    DWORD m_nFadeColour = 0;
    float m_fFade = 0.0f;
    CRenderRect* m_pMiniMapViewRect = nullptr; // held in m_Rects
    CRect2i m_rcMiniMap;
    CRect2i m_rcView;       // field pixels
    CRect2i m_rcField;      // (0, 0, background width, background height)
    CRect2i m_rcScreenView; // where the view is shown
    double m_dZoom = 1.0;   // screen pixels per field pixel
    double m_dMinZoom = 1.0;
    double m_dMaxZoom = 1.0;

protected:
    bool IsListed(const CRenderObj* pObject) const override;

private:
    // After every change of the view: the background's buffer and the mini-map's view rectangle.
    void ViewChanged();
    void ClampViewToField();
};
