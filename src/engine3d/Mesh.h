// A shape that mesh instances place in the 3-D scene: triangle faces shared by all its animation
// frames, one set of positions and normals per frame, texture coordinates, face groups and
// materials. Loaded from Wavefront ".obj" files or from the program's own mesh record (".mmf"
// files, also inside battle maps), or built in code. The renderers read the members directly.
#pragma once

#include "engine3d/Face.h"
#include "engine3d/FrameData.h"
#include "engine3d/Material.h"

#include <memory>
#include <vector>

class CFileStream;
class IDirect3DDevice9;

// Faces drawn with one material, by index into the mesh's faces.
struct CFaceGroup
{
    std::vector<int32_t> m_anFaces;
    int32_t m_nMaterial = 0;
};

struct CTexCoord
{
    float u = 0.0f;
    float v = 0.0f;
};

class CMesh
{
public:
    // Written and read as version 1.
    static constexpr int32_t VERSION = 1;

    CMesh() = default;
    CMesh(const CMesh&) = delete;
    CMesh& operator=(const CMesh&) = delete;

    // By the path's last three characters, exactly: "obj" reads the Wavefront file into this frame,
    // "mmf" reads a mesh record file; anything else is logged and fails. A record file that cannot
    // be opened or read leaves the mesh cleared and fails. The device is not used here.
    virtual bool LoadFrame(const char* pPath, int32_t nFrame, IDirect3DDevice9* pDevice);
    virtual ~CMesh();
    // The mesh record. Reading clears the mesh first; counts are checked against what the stream
    // holds and every face index against the frames and texture coordinates read. A record that
    // fails (an unknown version included) leaves the mesh cleared, with id -1.
    virtual bool Read(CFileStream& stream);
    virtual bool Write(CFileStream& stream);

    // The frame count becomes n, every frame empty (frames held before are deleted).
    void SetFrameCount(int32_t n);
    // The further frames of an animation whose frame 0 came from pPath: the path without its last
    // six characters, then "10.obj" down to "01.obj" for 2 to 11 frames (other counts load nothing).
    // Single failures are not reported.
    bool LoadFrameSequence(const char* pPath, int32_t nFrameCount, IDirect3DDevice9* pDevice);
    void Clear(bool bResetId);
    void SetId(int32_t nId) { m_nId = nId; }
    int32_t GetId() const { return m_nId; }
    bool HasFrames() const { return m_nFrameCount > 0; }
    // Replaces the coordinates by n zero pairs.
    void SetTexCoordCount(int32_t n);
    // Texture id of material i, or -1 for an index the mesh does not have.
    int32_t GetMaterialTexture(int32_t i) const;
    // Ignored for an index the mesh does not have.
    void SetMaterialTexture(int32_t nTextureId, int32_t i);
    // Frame n, or null when it is outside the frames or not loaded.
    CFrameData* GetFrame(int32_t n) const;
    // Frame 0's bounds, computed first when they are not valid; false without a frame 0.
    bool GetFrameBounds(CVector3f& min, CVector3f& max) const;
    // One group of all faces in order with material 0, and one default material.
    void SetSingleGroupAndMaterial();
    // Every face's indices lie inside every frame's positions and normals and inside the texture
    // coordinates (-1 for no texture); the mesh's own counts do not exceed any frame's.
    bool AreFaceIndicesValid() const;

    std::vector<CFaceGroup> m_aGroups;
    std::vector<std::unique_ptr<CFrameData>> m_apFrames;
    std::vector<CFace> m_aFaces;
    std::vector<CTexCoord> m_aTexCoords;
    BYTE m_bFlag = 1;
    std::vector<CMaterial> m_aMaterials;
    int32_t m_nFaceCount = 0;
    int32_t m_nId = -1;
    int32_t m_nVertexCount = 0;
    int32_t m_nNormalCount = 0;
    int32_t m_nTexCoordCount = -1;
    int32_t m_nFrameCount = 0;
    // Stored in the record and kept as read; nothing in the engine uses it.
    int32_t m_nFurther = 0;

private:
    bool ReadRecord(CFileStream& stream);
    bool ReadFaces(CFileStream& stream);
    bool ReadTexCoords(CFileStream& stream, int32_t& nTextureId);
};
