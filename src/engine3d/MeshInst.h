// A mesh placed in the 3-D scene: position, rotation, scale, the two animation frames it blends,
// its own copy of the material, and the flags that sort, show, pick and flash it. The renderers
// read the fields directly; the battle screen and the terrain objects write them. It also makes
// the footprints of battlefield structures, which units and the cell grid use in place of the mesh.
#pragma once

#include "engine3d/Material.h"
#include "foundation/Point2i.h"
#include "foundation/Quaternion.h"
#include "foundation/Vector3f.h"

class CMesh;
class CRect2iList;

// The type bits of a terrain object that choose a structure's footprint.
constexpr int32_t TERRAIN_KEEP = 0x2;
constexpr int32_t TERRAIN_BUILDING = 0x4;
constexpr int32_t TERRAIN_BRIDGE = 0x20000;
constexpr int32_t TERRAIN_STAIRS = 0x2000000;
constexpr int32_t TERRAIN_WALL_A = 0x4000000;
constexpr int32_t TERRAIN_WALL_B = 0x8000000;
constexpr int32_t TERRAIN_WALL_C = 0x10000000;

class CMeshInst
{
public:
    CMeshInst() = default;
    virtual ~CMeshInst() = default;

    // The field point under the instance: x and z truncated toward zero.
    CPoint2i GetMapPoint() const;
    // One step of the flashing emission colour, called by the renderer once a frame.
    void UpdateFlash();
    // The drawing order: priority, then the texture of the mesh's first material, then id, each
    // ascending; true when this instance comes after other.
    bool IsDrawnAfter(const CMeshInst& other) const;
    // The texture of the mesh's first material, -1 without a mesh or material.
    int32_t GetMeshTexture() const;

    // Appends the bounding rectangle of the placed mesh (frame 0 turned by the rotation and moved
    // by the position, x and z rounded half up); nothing without a mesh or vertices.
    void GetFootprintRects(CRect2iList& rects) const;
    // Appends the footprint of a structure facing 0 to 3 with these type bits and mesh file name:
    // bands snapped to 16-unit cells covering its solid parts; with bWiden the outer sides grow
    // by 16 (32 for bridges) first. Nothing is appended without a mesh to measure.
    void BuildTerrainFootprint(int32_t nFacing, int32_t nFlags, const char* pMeshName, CRect2iList& rects,
                               BYTE bWiden) const;

    int32_t m_nPriority = 0;
    // Share of frame B when two frames are blended; 1 draws frame B alone.
    float m_fBlendWeight = 1.0f;
    int32_t m_nFrameA = 0;
    int32_t m_nFrameB = 0;
    CVector3f m_vPosition;
    CQuaternion m_qRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Kept for the owner.
    CQuaternion m_qRotation2{1.0f, 0.0f, 0.0f, 0.0f};
    float m_fScale = 1.0f;
    CMesh* m_pMesh = nullptr;
    BYTE m_bStatic = 0;
    // Part of the ground: picked as the terrain and draped by ground decals.
    BYTE m_bMarked = 0;
    BYTE m_bFurther = 0;
    BYTE m_bVisible = 1;
    // Drawn even when its box lies outside the view (structures the view test must not drop).
    BYTE m_bNeverCulled = 0;
    // Drawn in place of the mesh's material when the mesh has exactly one.
    CMaterial m_material;
    int32_t m_nId = 0;
    CMaterial m_savedMaterial;
    BYTE m_bFlashing = 0;
    BYTE m_bFlashRising = 1;
    // Filter bits for collecting instances and for picking exclusions.
    int32_t m_nKindBits = 0;
    // The renderer's keys of this instance's recorded static geometry, one per face group from
    // the first; 0 until first drawn. Cleared when the mesh is rebuilt.
    UINT m_nListKey = 0;
    int32_t m_nListGroups = 0;
};
