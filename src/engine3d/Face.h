// One triangle of a mesh: per corner the index of its vertex position, of its normal and of its
// texture coordinate, all 0-based. A texture index of -1 means the face has no texture coordinates.
#pragma once

#include "platform/WinTypes.h"

class CFileStream;
class CMesh;

class CFace
{
public:
    // Written as version 3: three corners of vertex, normal and texture index.
    static constexpr int32_t VERSION = 3;

    CFace() = default;
    CFace(const CFace& other) = default;
    CFace& operator=(const CFace& other) = default;
    virtual ~CFace() = default;

    // Copies the nine indices (not the owner).
    void CopyIndices(const CFace& other);
    // Versions 1 and 2 carry a corner count, which must be 3; a version of 0 or less or above 3,
    // another corner count or a short stream fails (the indices are then not to be used).
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;

    CMesh* m_pMesh = nullptr;
    int32_t m_anVertex[3] = {};
    int32_t m_anNormal[3] = {};
    int32_t m_anTexCoord[3] = {};
};
