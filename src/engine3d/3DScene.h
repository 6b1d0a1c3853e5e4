// The scene of a 3-D screen: beside the 2-D objects of its base it owns a camera, the meshes, the
// placed instances of meshes in four lists, the billboard types and instances, the light and fog
// settings, and the billboards that survived culling this frame. The renderer's 3-D pass reads the
// members directly. The battle's scrolling scene derives from it.
#pragma once

#include "engine3d/BillboardInst.h"
#include "engine3d/MeshInstList.h"
#include "engine3d/MeshList.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/TextMaps.h"
#include "foundation/Vector3f.h"
#include "ui/Render3DPass.h"
#include "ui/Scene.h"

#include <list>
#include <map>
#include <string>
#include <vector>

class CBillboardType;
class CMesh;
class CMeshInst;
class CMyImage;
class CRenderer;
class CPlane;
class IDirect3DDevice9;

// Eye, looked-at point and up vector of a 3-D view.
class CCamera
{
public:
    virtual ~CCamera() = default;

    CVector3f m_vEye{0.0f, 40.0f, 40.0f};
    CVector3f m_vLookAt{0.0f, 0.0f, 0.0f};
    CVector3f m_vUp{0.0f, 1.0f, -1.0f};
};

// Fog modes: exponential and squared exponential with the density, linear between start and end;
// a negative mode leaves the renderer's fog as it is.
constexpr int32_t FOG_MODE_EXP = 0;
constexpr int32_t FOG_MODE_EXP2 = 1;
constexpr int32_t FOG_MODE_LINEAR = 2;

class C3DScene : public CScene, public C3DPassSource
{
public:
    // The most billboards one frame draws.
    static constexpr int32_t MAX_VISIBLE_BILLBOARDS = 330240;

    C3DScene();
    ~C3DScene() override;

    // Sorts the static lists when they changed and the dynamic ones every frame, then the 2-D
    // overlay of the base.
    void PrepareForRendering() override;

    // What the renderer's 3-D pass draws (see C3DPassSource).
    C3DPassSource* Get3DPassSource() override { return this; }
    void Get3DView(S3DView& view) override;
    void DrawMeshes(CRenderer& renderer, CPlane* pPlanes, bool bTransparent) override;
    void PrepareBillboards(const CPlane* pPlanes, bool bSortByView) override;
    void DrawBillboards(CRenderer& renderer, COrientation viewFacing) override;
    // The billboard as the renderer draws it: its frame's quad and texture coordinates, mirrored
    // when it asks, and its material with the colour factor applied when it asks; false without a
    // type or frame.
    static bool DescribeBillboard(const CBillboardInst& inst, S3DBillboardDraw& draw);
    // The renderer's textures of a billboard sheet's cells from its picture; the cells' texture
    // coordinates are rewritten for their own textures.
    static void CreateCellTextures(CBillboardType& type, CRenderer& renderer, CMyImage* pImage);
    // Fills the visible array from the billboard map: visible instances, inside the six planes
    // when given (within 150 units), in ascending id order.
    virtual void CullBillboards(const CPlane* pFrustum);
    // The two orders of the visible array (see BILLBOARD_SortByView and BILLBOARD_SortRenderList).
    void SortBillboardsByView();
    void SortRenderList();

    CBillboardType* GetBillboardType(int32_t nId) const;
    CBillboardInst* GetBillboardInst(int32_t nId) const;
    CBillboardType* NewBillboardType(int32_t nId, int32_t nFirstTexture, int32_t nTextureMode);
    // Null when the id is in use among the culled instances.
    CBillboardInst* NewBillboardInst(int32_t nId, int32_t nTypeId, bool bDetached);
    void RemoveBillboardInst(int32_t nId, bool bDetached, bool bDestroy);

    CMesh* NewMesh(int32_t nId);
    bool RemoveMesh(int32_t nId, bool bDestroy);
    // Loads the frame and registers the mesh under the path's key (from the last backslash on,
    // less the last four characters).
    bool AddMeshFile(CMesh* pMesh, const char* pPath, int32_t nFrame);
    CMesh* GetMeshByFileName(const char* pPath) const;
    static std::string GetMeshFileKey(const char* pPath);

    CMeshInst* NewMeshInst(int32_t nId, int32_t nMeshId, bool bStatic, bool bTransparent);
    CMeshInst* GetMeshInst(int32_t nId) const;
    bool RemoveMeshInst(int32_t nId, bool bDestroy);
    // The marked static instances (the ground), not owned by out.
    void CollectMarkedMeshInsts(CMeshInstList& out) const;
    void CollectMarkedMeshes(std::list<CMesh*>& out) const;
    void CollectMeshInsts(CMeshInstList& out, bool bMarked, bool bDynamic, int32_t nKindMask) const;

    COrientation m_orientation;
    std::vector<CBillboardInst*> m_apVisibleBillboards;
    // The visible billboards described for the renderer, kept between frames.
    std::vector<S3DBillboardDraw> m_BillboardDraws;
    int32_t m_nVisibleBillboards = 0;
    BYTE m_bSceneFlag = 0;
    CCamera m_camera;
    CMeshList m_meshList;
    CMeshInstList m_dynamicInsts;
    CMeshInstList m_staticInsts;
    CMeshInstList m_dynamicTransparentInsts;
    CMeshInstList m_staticTransparentInsts;
    BYTE m_bResortStatic = 1;
    std::list<CBillboardType*> m_billboardTypes;
    CBillboardInstMap m_billboardInsts;
    CBillboardInstMap m_detachedBillboardInsts;
    BYTE m_abLightColour[3] = {255, 255, 255};
    CVector3f m_vLightDirection{0.0f, -1.0f, -0.5f};
    BYTE m_abFogColour[3] = {255, 255, 255};
    float m_fFogDensity = 0.0f;
    float m_fFogEnd = 800000.0f;
    float m_fFogStart = 0.0f;
    int32_t m_nFogMode = FOG_MODE_LINEAR;
    CStrToIntMap m_meshNameToId;
    std::map<int32_t, std::string> m_meshIdToName;
    CPoint2i m_ptCursor{0, 0};
    CPoint2i m_ptCursorField{0, 0};
    IDirect3DDevice9* m_pDevice = nullptr;

private:
    // The sine and cosine of the last view sort, for the render-list sort.
    float m_fViewSin = 0.0f;
    float m_fViewCos = 1.0f;
};
