// Reads one frame of a mesh from a Wavefront ".obj" text file: positions, texture coordinates,
// normals and triangular faces; everything else in the file is ignored. The first frame read into a
// mesh fixes its faces; later frames (one file per animation frame) add only their positions and
// normals and must have the same vertices in the same order. One loader serves one load.
#pragma once

#include "engine3d/Face.h"
#include "engine3d/Mesh.h"
#include "foundation/Vector3f.h"

#include <string>
#include <vector>

class CObjLoader
{
public:
    // The frames a mesh may have; a larger frame index is refused.
    static constexpr int32_t MAX_FRAMES = 256;

    // True when the frame was read. A missing file is logged and leaves the mesh unchanged; so does
    // a file whose face indices do not fit its vertices, normals or texture coordinates, or a later
    // frame whose vertex or normal count differs from the mesh's.
    bool LoadObj(CMesh* pMesh, int32_t nFrame, const char* pPath);
    // The same over a file's bytes held in memory (tests and fuzzing come in here).
    bool LoadObjFromMemory(CMesh* pMesh, int32_t nFrame, const char* pText, size_t nSize);

    // Reads every line, then FillInMeshInfo.
    bool ReadObjFile(CMesh* pMesh, int32_t nFrame);
    bool FillInMeshInfo(CMesh* pMesh, int32_t nFrame);
    // Vertex normals for a file without any: each vertex gets the normalised mean of the negated
    // cross products of the faces that use it; the faces' normal indices become their vertex indices.
    void ComputeNormals(CMesh* pMesh, int32_t nFrame);

private:
    bool LoadText(CMesh* pMesh, int32_t nFrame);
    // The next piece of the text as the line reader sees it: up to the line end or 255 characters.
    bool NextLine(char* pBuffer);
    void HandleLine(const char* pLine);
    void ReadFace(const char* pLine);
    // The faces that the mesh will hold fit the positions, normals and coordinates read.
    bool AreReadIndicesValid(const CMesh* pMesh) const;

    std::string m_text;
    size_t m_nTextPos = 0;
    std::vector<CVector3f> m_aPositions;
    std::vector<CVector3f> m_aNormals;
    std::vector<CTexCoord> m_aTexCoords;
    std::vector<CFace> m_aFaces;
    bool m_bNormalsSeen = false;
    bool m_bTexCoordsSeen = false;
    bool m_bFacesSeen = false;
};
