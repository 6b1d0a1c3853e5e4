// The scene of the 3-D battle screen: a camera that looks down onto the battlefield at a tilt and
// scrolls, zooms, tilts and turns within limits, follows the ground, keeps a mini map with a marker
// of the view, turns screen points into field points and into the instance or billboard under the
// cursor, and builds the selection volume of a dragged rectangle. It also builds the terrain,
// skirts and ground decals of the battle.
//
// Field points (x, z) are CPoint2i (x, y); y is up. Screen points are window pixels.
#pragma once

#include "engine3d/3DScene.h"
#include "foundation/Rect2f.h"
#include "foundation/Rect2i.h"
#include "foundation/TextMaps.h"

#include <vector>

class CAltitudeMap;
class CMeshInst;
class CRenderer;
class CRenderPoly;
class CSkyBoxInfo;
class CWaterBox;

// The points origin + t step; picking tests the segment t in [0, 1].
struct C3DRay
{
    CVector3f origin;
    CVector3f step;
};

// A textured rectangle draped over the terrain: centre, width along the turned x axis, depth
// along the turned z axis, turned by the angle (radians).
struct CGroundDecal
{
    int32_t nCentreX = 0;
    int32_t nCentreZ = 0;
    int32_t nWidth = 0;
    int32_t nDepth = 0;
    double dAngle = 0.0;
};

class C3DScrollScene : public C3DScene
{
public:
    static constexpr float CAMERA_BASE_HEIGHT = 3500.0f;
    static constexpr float ZOOM_STEP = 35.0f;
    static constexpr int32_t VIEW_MARKER_ID = 0x7FFFFFFE;

    explicit C3DScrollScene(CRenderer* pRenderer);
    ~C3DScrollScene() override;

    // Camera and view. Those that move the view recompute the camera and the mini-map marker.
    void SetFreeCamera(bool bFree);
    void Zoom(int32_t nDelta);
    void SetZoom(int32_t nLevel, bool bKeepTarget);
    // Recomputes the camera only; the marker does not change.
    void AddTilt(float fDelta);
    void SetViewOrientation(const COrientation& orientation);
    const COrientation& GetViewOrientation() const { return m_orientation; }
    void Scroll(CPoint2i delta, bool bAlongView);
    void CenterViewOn(CPoint2i ptField);
    void CenterViewOnScreenPoint(CPoint2i ptScreen);
    void CenterViewOnMiniMapPoint(CPoint2i ptMiniMapOffset);
    float GetCameraHeightAt(CPoint2i ptField) const;
    void SetAltitudeMap(CAltitudeMap* pMap) { m_pAltitudeMap = pMap; }
    // The ground height there; 0 without an altitude map.
    float GetHeightAt(CPoint2i ptField) const;
    void UpdateCamera();
    // The view adds the pick ray when its ends differ.
    void Get3DView(S3DView& view) override;
    // The dragged box, the mini map's centre and turn (the view angle) and the view marker.
    void GetOverlay(S3DOverlay& overlay) override;

    // Overlay builders: the scene's builders with a depth of -1 taken as y (dy for children) +
    // 0x5FFF, and the overlay flag on what they make.
    CDDSprite* NewOverlaySprite1(int32_t nImageSetID, int32_t nID, int32_t x, int32_t y, int32_t nDepth);
    CDDSprite* NewOverlaySlaveSprite2(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx, int32_t dy,
                                      int32_t nDDepth);
    CDDCmdBtn* NewOverlayCmb1(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth);
    // An overlay sprite (a depth of -1 is its y) labelled with the text in the font, 7 pixels in
    // and 83 down, one deeper than the sprite.
    CDDSprite* NewOverlaySpriteWithText(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth,
                                        const WCHAR* pText, int32_t nFontID);

    // Mini map.
    // The mini map's picture as an overlay sprite at the rectangle's top-left corner, turning with
    // the view, and the optional frame picture at its own position; then the view marker over the
    // rectangle. False, with no mini map, when the mini map's picture cannot be loaded. A second
    // call replaces the sprites and image sets of the same ids.
    bool SetMiniMap(const char* pMiniMapPath, const char* pFramePath, int32_t nMiniMapSetID, int32_t nFrameSetID,
                    int32_t nMiniMapSpriteID, int32_t nFrameSpriteID, int32_t nFrameX, int32_t nFrameY,
                    const CRect2i& rcMiniMap);
    // The view marker over the mini map's rectangle; the marker is owned by the scene (in no list
    // of the base) and drawn from m_pViewMarker as the view cone.
    void SetMiniMapRect(const CRect2i& rcMiniMap, int32_t nMarkerDepth);
    CPoint2i FieldToMiniMap(CPoint2i ptField) const;
    CPoint2i AddMiniMapOrigin(CPoint2i ptOffset) const;
    CPoint2i ScreenToMiniMap(CPoint2i ptScreen, bool bRotated) const;
    CPoint2i MiniMapPointToField(CPoint2i ptOffset) const;
    void UpdateViewMarker();

    // Picking.
    C3DRay GetScreenRay(CPoint2i ptScreen) const;
    // Always inside the field rectangle.
    CPoint2i ScreenToField(CPoint2i ptScreen, bool bGroundPlaneOnly, bool bWithDynamic, int32_t nExcludeKinds);
    // The ray's segment against every triangle of the instance (frame 0, turned and moved, not
    // scaled); the hit nearest to the origin, or the first with bFirstHit.
    bool RayHitsMeshInst(const C3DRay& ray, const CMeshInst* pInst, CVector3f& hit, bool bFirstHit) const;
    CBillboardInst* PickBillboardInst(CPoint2i ptScreen) const;
    bool RayHitsBillboard(const C3DRay& ray, const CBillboardInst* pInst, CVector3f& hit) const;
    void SetSelectionRect(float fLeft, float fTop, float fRight, float fBottom);
    CRect2f GetSelectionRect() const { return m_rcSelection; }
    // Left, right, top and bottom sides of the box dragged on the screen.
    void GetSelectionPlanes(CPlane aPlanes[4]) const;

    // Terrain, skirts and ground decals.
    void NewBackground(const char* pPath, const CIntToStrMap& textures, int32_t nMeshIdBase, int32_t nInstIdBase,
                       int32_t nTextureIdBase);
    void NewBackgroundFromFile(const char* pMeshPath, const char* pTextureFile, int32_t nMeshIdBase,
                               int32_t nInstIdBase, int32_t nTextureIdBase);
    // Loads the textures, makes every mesh a static, marked ground instance (ids moved to the bases)
    // and takes the field rectangle and height range from their bounds. The scene takes the meshes.
    void CreateTextures(const CMeshList& meshes, const CIntToStrMap& textures, int32_t nMeshIdBase, int32_t nInstIdBase,
                        int32_t nTextureIdBase);
    // Four vertical strips closing the terrain's outer edges, replacing earlier ones.
    void BuildTerrainSkirts(int32_t nMeshIdBase, int32_t nInstIdBase, const CMeshList& meshes);
    CMesh* NewRibbonMesh(const std::vector<CVector3f>& points, int32_t nMeshId);
    // Rebuilds the target's mesh as the patch of ground triangles under the turned rectangle, with
    // texture coordinates running 0..1 across it.
    void BuildGroundDecal(const CGroundDecal& decal, CMeshInst* pTarget, const CVector3f& offset);

    // Sky and water. The sky box is a new mesh of six sides around the field (the size multiple of
    // its width, the height factor of that size high), each side showing its face texture from the
    // folder (loaded as texture base + side) or the plain sky colour; returns its new instance.
    CMeshInst* BuildSkyBox(CSkyBoxInfo& info, int32_t nMeshId, int32_t nInstId, int32_t nTextureIdBase,
                           const char* pTextureFolder);
    // Rebuilds the instance's mesh (keeping its id and first texture) as the box's water surface.
    void BuildWaterQuad(CWaterBox& box, CMeshInst* pInst);
    // A water box's surface for the battle screen: the quad, drawn with the surface's material
    // and never left out of view.
    void BuildWaterBoxMesh(CWaterBox& box, CMeshInst* pInst);

    // The scroll area: the field grown by the scroll margin on every side.
    CRect2i GetScrollArea() const;

    BYTE m_bShowViewCone = 1;
    BYTE m_bFreeCamera = 0;
    float m_fMaxZoom = 95.0f;
    float m_fMinZoom = 80.0f;
    float m_fMaxTilt = 25.0f;
    float m_fMinTilt = 12.0f;
    float m_fScrollMargin = 1000.0f;
    CVector3f m_vPickRayStart;
    CVector3f m_vPickRayEnd;
    CRenderer* m_pRenderer = nullptr;
    BYTE m_bHasMiniMap = 0;
    CRect2i m_rcMiniMap;
    CRect2i m_rcField;
    CRenderPoly* m_pViewMarker = nullptr;
    CAltitudeMap* m_pAltitudeMap = nullptr;
    int32_t m_nZoom = 0;
    CPoint2i m_ptCentre{0, 0};
    float m_fTilt = 18.5f;
    float m_fCameraBaseHeight = CAMERA_BASE_HEIGHT;
    float m_fZoomStep = ZOOM_STEP;
    float m_fTerrainMaxY = 0.0f;
    float m_fTerrainMinY = 0.0f;
    CRect2f m_rcSelection;

private:
    CPoint2i ClampToScrollArea(CPoint2i pt) const;
    // The picture as a one-cell image set; null (logged) when it cannot be loaded.
    CDDImageSet* LoadMiniMapImageSet(const char* pPath, int32_t nSetID);
    // The field point where the ray meets the plane y = 0 (a ray going up is bent down).
    static CVector3f HitGroundPlane(const C3DRay& ray);
};
