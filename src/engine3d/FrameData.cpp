/*
 * Stores one frame's normals and positions and finds the box around the positions. Reading checks
 * the counts against the stream before sizing the arrays, fills the normals and then the
 * positions, and marks the box invalid. ComputeBounds makes the box when a caller needs it, so
 * code that changes positions afterwards has to clear the valid flag itself.
 */
#include "engine3d/FrameData.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"

namespace
{
// The vector's size decides how many are read, so the caller must size it first.
bool ReadVectors(CFileStream& stream, std::vector<CVector3f>& vectors)
{
    for (CVector3f& v : vectors)
        if (!stream.ReadValue(v.x) || !stream.ReadValue(v.y) || !stream.ReadValue(v.z))
            return false;
    return true;
}

bool WriteVectors(CFileStream& stream, const std::vector<CVector3f>& vectors)
{
    bool bOk = true;
    // The writes stand before bOk, so the loop goes on after a failure and the result still stays
    // false.
    for (const CVector3f& v : vectors)
        bOk = stream.WriteValue(v.x) && stream.WriteValue(v.y) && stream.WriteValue(v.z) && bOk;
    return bOk;
}

int32_t NotNegative(int32_t n)
{
    return n < 0 ? 0 : n;
}
} // namespace

// Members are initialised in the order of their declaration. The counts are declared before the
// arrays, which can therefore take their sizes from the clamped counts; that order must be kept.
CFrameData::CFrameData(int32_t nVertexCount, int32_t nNormalCount)
    : m_nVertexCount(NotNegative(nVertexCount)), m_nNormalCount(NotNegative(nNormalCount)), m_aVertices(m_nVertexCount),
      m_aNormals(m_nNormalCount)
{
}

void CFrameData::ComputeBounds(int32_t nVertexCount)
{
    size_t nCount = nVertexCount < 0 ? 0 : static_cast<size_t>(nVertexCount);
    if (nCount > m_aVertices.size())
        nCount = m_aVertices.size();
    m_vMin = m_vMax = CVector3f();
    for (size_t i = 0; i < nCount; ++i)
    {
        const CVector3f& v = m_aVertices[i];
        // The first position seeds both corners. Starting from zero would pull the origin into the
        // box: x values 5 and 9 must give 5 to 9, not 0 to 9.
        if (i == 0)
        {
            m_vMin = m_vMax = v;
            continue;
        }
        m_vMin.Set(v.x < m_vMin.x ? v.x : m_vMin.x, v.y < m_vMin.y ? v.y : m_vMin.y, v.z < m_vMin.z ? v.z : m_vMin.z);
        m_vMax.Set(v.x > m_vMax.x ? v.x : m_vMax.x, v.y > m_vMax.y ? v.y : m_vMax.y, v.z > m_vMax.z ? v.z : m_vMax.z);
    }
    // Also set when there were no positions; the box is then zero and counts as valid.
    m_bBoundsValid = 1;
}

bool CFrameData::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    int32_t nNormals = 0;
    int32_t nVertices = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != 1 && nVersion != VERSION)
    {
        LOG_Message(100, "CFrameData::Read - unknown version %d\n", nVersion);
        return false;
    }
    if (!stream.ReadValue(nNormals) || !stream.ReadValue(nVertices))
        return false;
    // Twelve bytes a normal or position: a count the rest of the stream cannot hold is broken.
    uint64_t nLeft = stream.GetSize() - static_cast<uint64_t>(stream.GetPosition());
    // The sum is formed in 64 bits so that two large counts cannot wrap. 10 normals and 20
    // positions need 360 bytes.
    if (nNormals < 0 || nVertices < 0 || (static_cast<uint64_t>(nNormals) + nVertices) * 12 > nLeft)
    {
        LOG_Message(100, "CFrameData::Read - counts %d and %d do not fit the file\n", nNormals, nVertices);
        return false;
    }
    m_nNormalCount = nNormals;
    m_nVertexCount = nVertices;
    m_aNormals.assign(nNormals, CVector3f());
    m_aVertices.assign(nVertices, CVector3f());
    if (!ReadVectors(stream, m_aNormals) || !ReadVectors(stream, m_aVertices))
        return false;
    if (nVersion == 1)
    {
        // The old bounds, maximum first, are read although they are not kept, because the stream
        // must end up at the start of whatever follows the frame.
        BYTE bValid = 0;
        if (!stream.ReadValue(m_vMax.x) || !stream.ReadValue(m_vMax.y) || !stream.ReadValue(m_vMax.z) ||
            !stream.ReadValue(m_vMin.x) || !stream.ReadValue(m_vMin.y) || !stream.ReadValue(m_vMin.z) ||
            !stream.ReadValue(bValid))
            return false;
    }
    // Stored bounds are not trusted: they are computed again before use.
    m_bBoundsValid = 0;
    return true;
}

bool CFrameData::Write(CFileStream& stream)
{
    // The arrays' own sizes, so that a record never promises more than it holds.
    int32_t nNormals = static_cast<int32_t>(m_aNormals.size());
    int32_t nVertices = static_cast<int32_t>(m_aVertices.size());
    bool bOk = stream.WriteValue(VERSION) && stream.WriteValue(nNormals) && stream.WriteValue(nVertices);
    // Normals go before positions, as Read expects them.
    return WriteVectors(stream, m_aNormals) && WriteVectors(stream, m_aVertices) && bOk;
}
