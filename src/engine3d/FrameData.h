// The vertex positions and normals of one animation frame of a mesh, with their bounding box.
#pragma once

#include "foundation/Vector3f.h"
#include "platform/WinTypes.h"

#include <vector>

class CFileStream;

class CFrameData
{
public:
    // Written as version 2 (without the bounds); version 1 also carries the bounds.
    static constexpr int32_t VERSION = 2;

    // Zeroed arrays of these sizes (negative sizes count as 0), zero bounds, bounds invalid.
    CFrameData(int32_t nVertexCount, int32_t nNormalCount);
    virtual ~CFrameData() = default;

    // Minimum and maximum corner over the first nVertexCount positions (at most those held).
    void ComputeBounds(int32_t nVertexCount);
    // Fails on an unknown version, on counts the stream cannot hold (nothing is allocated then)
    // and on a short stream. After reading the bounds are invalid, also when version 1 gave them.
    virtual bool Read(CFileStream& stream);
    virtual bool Write(CFileStream& stream);

    int32_t GetVertexCount() const { return m_nVertexCount; }
    int32_t GetNormalCount() const { return m_nNormalCount; }

    int32_t m_nVertexCount = 0;
    int32_t m_nNormalCount = 0;
    std::vector<CVector3f> m_aVertices;
    std::vector<CVector3f> m_aNormals;
    CVector3f m_vMax;
    CVector3f m_vMin;
    BYTE m_bBoundsValid = 0;
};
