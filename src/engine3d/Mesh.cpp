/*
 * Loads a mesh from an obj or mmf file, manages its frames, faces, texture coordinates and
 * materials, and writes it back as a record. Read empties the mesh, lets ReadRecord take the
 * header, frames, faces and texture coordinates in that order, and empties it again if a part
 * fails. All frames share the same faces, so the indices are checked against the smallest frame
 * once everything is loaded. Face groups are not stored: a mesh that was read gets one group and
 * one material, which takes the stored texture id.
 */
#include "engine3d/Mesh.h"

#include "engine3d/ObjLoader.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
// The smallest records a count may promise: a frame of no vectors, a version-3 face.
constexpr uint64_t MIN_FRAME_RECORD_BYTES = 12;
// A version word and nine indices of four bytes each. Face records of versions 2 and 1 are longer,
// 48 and 52 bytes, so 40 remains a lower bound for all of them.
constexpr uint64_t FACE_RECORD_BYTES = 40;

uint64_t BytesLeft(CFileStream& stream)
{
    uint64_t nSize = stream.GetSize();
    uint64_t nPosition = stream.GetPosition();
    // The sizes are unsigned: without the test, a position past the end would wrap to a huge
    // number and let any count through.
    return nSize > nPosition ? nSize - nPosition : 0;
}

// Compares the last three characters, case included and without asking for a dot.
bool HasExtension(const char* pPath, const char* pExtension)
{
    size_t nLength = strlen(pPath);
    return nLength >= 3 && strcmp(pPath + nLength - 3, pExtension) == 0;
}
} // namespace

CMesh::~CMesh() = default;

// An mmf file replaces the whole mesh and ignores nFrame, while an obj file is loaded for that one
// frame. An mmf file that cannot be opened or read leaves the mesh empty; a null path or an
// unknown extension leaves it untouched.
bool CMesh::LoadFrame(const char* pPath, int32_t nFrame, IDirect3DDevice9*)
{
    if (!pPath)
        return false;
    if (HasExtension(pPath, "obj"))
    {
        CObjLoader loader;
        return loader.LoadObj(this, nFrame, pPath);
    }
    if (HasExtension(pPath, "mmf"))
    {
        CFileStream stream;
        if (!stream.Open(pPath, "rb"))
        {
            Clear(true);
            LOG_Message(75, "CMesh::LoadFrame - Could not open file %s\n", pPath);
            return false;
        }
        bool bOk = Read(stream);
        stream.Close();
        return bOk;
    }
    LOG_Message(75, "CMesh::LoadFrame - Could not open file %s:  Unknown extension\n", pPath);
    return false;
}

void CMesh::SetFrameCount(int32_t n)
{
    if (n < 0)
        n = 0;
    m_nFrameCount = n;
    // Clearing first frees the old frames and makes every slot null; resizing alone would keep the
    // earlier ones.
    m_apFrames.clear();
    m_apFrames.resize(n);
}

// Loads frames 1 and up from numbered obj files beside the given one; frame 0 is not touched here.
// A frame that fails to load is passed over, and the result is true all the same.
bool CMesh::LoadFrameSequence(const char* pPath, int32_t nFrameCount, IDirect3DDevice9* pDevice)
{
    if (!pPath || nFrameCount < 2 || nFrameCount > 11)
        return true;
    size_t nLength = strlen(pPath);
    if (nLength < 6)
        return true;
    // Cuts off two digits and ".obj". From "walk00.obj" with 3 frames, "walk02.obj" goes into
    // frame 2 and then "walk01.obj" into frame 1.
    std::string base(pPath, nLength - 6);
    for (int32_t k = nFrameCount - 1; k >= 1; --k)
    {
        char acTail[16];
        snprintf(acTail, sizeof(acTail), "%02d.obj", k);
        LoadFrame((base + acTail).c_str(), k, pDevice);
    }
    return true;
}

void CMesh::Clear(bool bResetId)
{
    m_apFrames.clear();
    m_aFaces.clear();
    // The count is reset only if coordinates were held, so a negative count with none behind it
    // survives.
    bool bHadTexCoords = !m_aTexCoords.empty();
    m_aTexCoords.clear();
    m_nFrameCount = 0;
    m_nFaceCount = 0;
    m_nVertexCount = 0;
    m_nNormalCount = 0;
    if (bHadTexCoords)
        m_nTexCoordCount = 0;
    m_aGroups.clear();
    m_aMaterials.clear();
    if (bResetId)
        m_nId = -1;
}

void CMesh::SetTexCoordCount(int32_t n)
{
    if (n < 0)
        n = 0;
    m_aTexCoords.assign(n, CTexCoord());
    m_nTexCoordCount = n;
}

int32_t CMesh::GetMaterialTexture(int32_t i) const
{
    // A mesh without materials answers with no texture, which Write relies on when it stores the
    // id of material 0.
    if (i < 0 || i >= static_cast<int32_t>(m_aMaterials.size()))
        return MATERIAL_NO_TEXTURE;
    return m_aMaterials[i].m_nTextureId;
}

void CMesh::SetMaterialTexture(int32_t nTextureId, int32_t i)
{
    if (i >= 0 && i < static_cast<int32_t>(m_aMaterials.size()))
        m_aMaterials[i].m_nTextureId = nTextureId;
}

// Null for an index out of range and also for a slot that was never filled, so callers must test
// the result even within the frame count.
CFrameData* CMesh::GetFrame(int32_t n) const
{
    if (n < 0 || n >= static_cast<int32_t>(m_apFrames.size()))
        return nullptr;
    return m_apFrames[n].get();
}

// Gives the box of frame 0 only, whatever the other frames reach. The box is computed on first use
// and kept in the frame, which can be changed here because the mesh holds it through a pointer.
bool CMesh::GetFrameBounds(CVector3f& min, CVector3f& max) const
{
    CFrameData* pFrame = GetFrame(0);
    if (!pFrame)
        return false;
    if (!pFrame->m_bBoundsValid)
        pFrame->ComputeBounds(pFrame->m_nVertexCount);
    min = pFrame->m_vMin;
    max = pFrame->m_vMax;
    return true;
}

// Puts every face, in order, into one group with a default material. Earlier groups and materials
// are dropped, texture ids included.
void CMesh::SetSingleGroupAndMaterial()
{
    m_aGroups.assign(1, CFaceGroup());
    for (int32_t i = 0; i < static_cast<int32_t>(m_aFaces.size()); ++i)
        m_aGroups[0].m_anFaces.push_back(i);
    m_aMaterials.assign(1, CMaterial());
}

bool CMesh::AreFaceIndicesValid() const
{
    // The faces must fit the smallest frame, and no frame may hold less than the mesh's counts
    // promise (the renderer walks those counts).
    int64_t nVertices = m_nVertexCount;
    int64_t nNormals = m_nNormalCount;
    bool bAnyFrame = false;
    for (const std::unique_ptr<CFrameData>& pFrame : m_apFrames)
    {
        if (!pFrame)
            continue;
        int64_t nFrameVertices = static_cast<int64_t>(pFrame->m_aVertices.size());
        int64_t nFrameNormals = static_cast<int64_t>(pFrame->m_aNormals.size());
        if (nFrameVertices < m_nVertexCount || nFrameNormals < m_nNormalCount)
            return false;
        // The first frame present replaces the mesh's own count and later ones can only lower it.
        // Frames of 10 and 8 positions with a mesh count of 8 allow indices 0 to 7. With no frame
        // at all, the mesh's counts are the limit.
        nVertices = bAnyFrame ? std::min(nVertices, nFrameVertices) : nFrameVertices;
        nNormals = bAnyFrame ? std::min(nNormals, nFrameNormals) : nFrameNormals;
        bAnyFrame = true;
    }
    int64_t nTexCoords = static_cast<int64_t>(m_aTexCoords.size());
    // A texture index of -1 passes as no coordinate, so a mesh without texture coordinates accepts
    // only -1 there.
    for (const CFace& face : m_aFaces)
        for (int i = 0; i < 3; ++i)
            if (face.m_anVertex[i] < 0 || face.m_anVertex[i] >= nVertices || face.m_anNormal[i] < 0 ||
                face.m_anNormal[i] >= nNormals || face.m_anTexCoord[i] < -1 || face.m_anTexCoord[i] >= nTexCoords)
                return false;
    return true;
}

bool CMesh::Read(CFileStream& stream)
{
    Clear(true);
    if (ReadRecord(stream))
        return true;
    // ReadRecord fills the members directly, so a failure halfway would otherwise leave counts
    // that the arrays do not match.
    Clear(true);
    return false;
}

bool CMesh::ReadRecord(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != VERSION)
    {
        LOG_Message(100, "CMesh::Read - unknown version %d\n", nVersion);
        return false;
    }
    int32_t nFrames = 0;
    if (!stream.ReadValue(m_nFaceCount) || !stream.ReadValue(m_nId) || !stream.ReadValue(m_nVertexCount) ||
        !stream.ReadValue(m_nNormalCount) || !stream.ReadValue(nFrames) || !stream.ReadValue(m_nFurther) ||
        !stream.ReadValue(m_bFlag))
        return false;
    // The vertex and normal counts need only be non-negative here; whether each frame really holds
    // that many is tested by AreFaceIndicesValid. 100 frames need at least 1200 bytes.
    if (nFrames < 0 || static_cast<uint64_t>(nFrames) * MIN_FRAME_RECORD_BYTES > BytesLeft(stream) ||
        m_nVertexCount < 0 || m_nNormalCount < 0)
    {
        LOG_Message(100, "CMesh::Read - frame count %d does not fit the file\n", nFrames);
        return false;
    }
    SetFrameCount(nFrames);
    for (std::unique_ptr<CFrameData>& pFrame : m_apFrames)
    {
        // Starts empty because the frame takes its sizes from its own record.
        pFrame = std::make_unique<CFrameData>(0, 0);
        if (!pFrame->Read(stream))
            return false;
    }
    int32_t nTextureId = MATERIAL_NO_TEXTURE;
    if (!ReadFaces(stream) || !ReadTexCoords(stream, nTextureId))
        return false;
    // The check has to wait until here: texture coordinates follow the faces in the record, so
    // ReadFaces cannot yet know their number.
    if (!AreFaceIndicesValid())
    {
        LOG_Message(100, "CMesh::Read - mesh %d has a face index outside its vertices\n", m_nId);
        return false;
    }
    SetSingleGroupAndMaterial();
    // Must come after the call above, which replaces the materials.
    m_aMaterials[0].m_nTextureId = nTextureId;
    return true;
}

bool CMesh::ReadFaces(CFileStream& stream)
{
    // The sign is tested first and the product formed in 64 bits, so a broken count is refused
    // before the faces are allocated.
    if (m_nFaceCount < 0 || static_cast<uint64_t>(m_nFaceCount) * FACE_RECORD_BYTES > BytesLeft(stream))
    {
        LOG_Message(100, "CMesh::Read - face count %d does not fit the file\n", m_nFaceCount);
        return false;
    }
    m_aFaces.assign(m_nFaceCount, CFace());
    for (CFace& face : m_aFaces)
    {
        // The owner is not part of a face record, so it is set here.
        face.m_pMesh = this;
        if (!face.Read(stream))
            return false;
    }
    return true;
}

bool CMesh::ReadTexCoords(CFileStream& stream, int32_t& nTextureId)
{
    // The texture id sits between the count and the coordinates. It is handed back to the caller
    // because no material exists yet to hold it.
    if (!stream.ReadValue(m_nTexCoordCount) || !stream.ReadValue(nTextureId))
        return false;
    // A negative count (a mesh that never had coordinates) holds none and is kept as stored.
    int32_t nCount = m_nTexCoordCount < 0 ? 0 : m_nTexCoordCount;
    if (static_cast<uint64_t>(nCount) * 8 > BytesLeft(stream))
    {
        LOG_Message(100, "CMesh::Read - texture coordinate count %d does not fit the file\n", nCount);
        return false;
    }
    m_aTexCoords.assign(nCount, CTexCoord());
    for (CTexCoord& coord : m_aTexCoords)
        if (!stream.ReadValue(coord.u) || !stream.ReadValue(coord.v))
            return false;
    return true;
}

bool CMesh::Write(CFileStream& stream)
{
    // Face and frame counts come from the arrays, so the header agrees with the records that
    // follow, while the vertex and normal counts are the mesh's own.
    int32_t nFaces = static_cast<int32_t>(m_aFaces.size());
    int32_t nFrames = static_cast<int32_t>(m_apFrames.size());
    bool bOk = stream.WriteValue(VERSION) && stream.WriteValue(nFaces) && stream.WriteValue(m_nId) &&
               stream.WriteValue(m_nVertexCount) && stream.WriteValue(m_nNormalCount) && stream.WriteValue(nFrames) &&
               stream.WriteValue(m_nFurther) && stream.WriteValue(m_bFlag);
    for (std::unique_ptr<CFrameData>& pFrame : m_apFrames)
    {
        // A frame never loaded is written empty, so that the count stays true.
        CFrameData empty(0, 0);
        bOk = (pFrame ? pFrame->Write(stream) : empty.Write(stream)) && bOk;
    }
    for (const CFace& face : m_aFaces)
        bOk = face.Write(stream) && bOk;
    // A negative count goes back as it was read, -1 as -1. Otherwise the array's size is written,
    // so a positive count with no coordinates behind it becomes 0.
    int32_t nTexCoords =
        m_aTexCoords.empty() && m_nTexCoordCount < 0 ? m_nTexCoordCount : static_cast<int32_t>(m_aTexCoords.size());
    bOk = stream.WriteValue(nTexCoords) && stream.WriteValue(GetMaterialTexture(0)) && bOk;
    for (const CTexCoord& coord : m_aTexCoords)
        bOk = stream.WriteValue(coord.u) && stream.WriteValue(coord.v) && bOk;
    return bOk;
}
