/*
 * Copies a loaded mesh from system memory into managed Direct3D buffers and hands them out by
 * frame or group number. CreateBuffers runs three builders, and each releases its earlier buffers
 * first, so a rebuild replaces them. Each builder lowers its ready flag at the start and raises it
 * only when its work is complete, and AreBuffersReady needs all three flags. The builders take the
 * mesh's vectors as they stand, so the mesh must be loaded first, and a later change to it reaches
 * the device only through another build.
 */
#include "engine3d/MyDXMesh.h"

#include "platform/Direct3D9.h"
#include "platform/PlatObject.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{
// Positions and normals are both copied as raw CVector3f arrays, so this size serves for both: 100
// vertices take 1200 bytes.
constexpr UINT POSITION_BYTES = 3 * sizeof(float);
constexpr UINT TEXCOORD_BYTES = 2 * sizeof(float);

// A managed buffer of the bytes, filled; null when the device refused it.
IDirect3DVertexBuffer9* FilledVertexBuffer(IDirect3DDevice9* pDevice, const void* pData, UINT nBytes)
{
    IDirect3DVertexBuffer9* pBuffer = nullptr;
    // An empty array is refused before the device is asked, so a frame without vertices ends up
    // with a null buffer, just as a failed creation does.
    if (nBytes == 0 ||
        FAILED(pDevice->CreateVertexBuffer(nBytes, D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &pBuffer, nullptr)))
        return nullptr;
    void* pLocked = nullptr;
    if (FAILED(pBuffer->Lock(0, nBytes, &pLocked, 0)))
    {
        // The buffer already exists when the lock fails, so it has to be released here or it would
        // leak.
        PLAT_SafeRelease(pBuffer);
        return nullptr;
    }
    memcpy(pLocked, pData, nBytes);
    pBuffer->Unlock();
    return pBuffer;
}
} // namespace

CMyDXMesh::~CMyDXMesh()
{
    ReleaseBuffers();
}

void CMyDXMesh::ReleaseBuffers()
{
    PLAT_SafeRelease(m_pIndexBuffer);
    for (std::vector<IDirect3DVertexBuffer9*>* paBuffers : {&m_apFrameBuffers, &m_apNormalBuffers})
    {
        for (IDirect3DVertexBuffer9*& pBuffer : *paBuffers)
            PLAT_SafeRelease(pBuffer);
        paBuffers->clear();
    }
    PLAT_SafeRelease(m_pTexCoordBuffer);
    // The flags fall together with the buffers, so AreBuffersReady reports false until the next
    // complete build.
    m_bIndexBufferReady = m_bFrameBuffersReady = m_bTexCoordBufferReady = m_bNormalsByVertex = false;
}

bool CMyDXMesh::LoadFrame2(const char* pPath, int32_t nFrame)
{
    return LoadFrame(pPath, nFrame, nullptr);
}

bool CMyDXMesh::CollectVertexNormals(std::vector<int32_t>& anNormals) const
{
    // The lower bound of 0 keeps a negative vertex count from turning into a huge unsigned size.
    anNormals.assign(static_cast<size_t>(std::max(m_nVertexCount, 0)), -1);
    for (const CFace& face : m_aFaces)
        for (int c = 0; c < 3; ++c)
        {
            const int32_t nVertex = face.m_anVertex[c], nNormal = face.m_anNormal[c];
            if (nVertex < 0 || nVertex >= m_nVertexCount || nNormal < 0 || nNormal >= m_nNormalCount)
                return false;
            // One index picks both position and normal on the device, so a vertex can carry only
            // one normal. Corners (vertex 5, normal 2) and again (5, 2) agree; a later (5, 7)
            // finds 2 already stored and the whole mesh is reported as not lit by vertex.
            int32_t& nKnown = anNormals[static_cast<size_t>(nVertex)];
            if (nKnown != -1 && nKnown != nNormal)
                return false;
            nKnown = nNormal;
        }
    return true;
}

HRESULT CMyDXMesh::CreateFrameVertexBuffers(IDirect3DDevice9* pDevice)
{
    for (std::vector<IDirect3DVertexBuffer9*>* paBuffers : {&m_apFrameBuffers, &m_apNormalBuffers})
    {
        for (IDirect3DVertexBuffer9*& pBuffer : *paBuffers)
            PLAT_SafeRelease(pBuffer);
        paBuffers->clear();
    }
    m_bFrameBuffersReady = false;
    if (!pDevice)
        return E_FAIL;
    std::vector<int32_t> anVertexNormals;
    // The faces are shared by all frames, so the vertex-to-normal table is worked out once and
    // applied to each frame's own normals below.
    m_bNormalsByVertex = CollectVertexNormals(anVertexNormals);
    // Each frame gets a slot even when its buffer cannot be made, so that the frame number stays
    // the index into both vectors.
    m_apFrameBuffers.assign(m_apFrames.size(), nullptr);
    m_apNormalBuffers.assign(m_apFrames.size(), nullptr);
    HRESULT hr = S_OK;
    for (size_t i = 0; i < m_apFrames.size(); ++i)
    {
        const CFrameData* pFrame = m_apFrames[i].get();
        if (pFrame)
            m_apFrameBuffers[i] = FilledVertexBuffer(pDevice, pFrame->m_aVertices.data(),
                                                     static_cast<UINT>(pFrame->m_aVertices.size()) * POSITION_BYTES);
        if (!m_apFrameBuffers[i])
            hr = E_FAIL;
        // A vertex no corner names keeps a zero normal; it is never drawn.
        if (pFrame && m_bNormalsByVertex && pFrame->m_aVertices.size() == anVertexNormals.size())
        {
            // The normals are laid out in vertex order and match the positions in number, because
            // the same index reads both buffers. A mesh whose corners disagree skips this step and
            // leaves the slot null.
            std::vector<CVector3f> aNormals(anVertexNormals.size());
            for (size_t v = 0; v < anVertexNormals.size(); ++v)
                if (anVertexNormals[v] >= 0 && static_cast<size_t>(anVertexNormals[v]) < pFrame->m_aNormals.size())
                    aNormals[v] = pFrame->m_aNormals[static_cast<size_t>(anVertexNormals[v])];
            // A failure here leaves a null normal buffer but does not change hr: readiness of the
            // frames depends on positions alone.
            m_apNormalBuffers[i] =
                FilledVertexBuffer(pDevice, aNormals.data(), static_cast<UINT>(aNormals.size()) * POSITION_BYTES);
        }
    }
    // A mesh without frames never enters the loop, so the empty case has to be turned into a
    // failure here.
    m_bFrameBuffersReady = SUCCEEDED(hr) && !m_apFrames.empty();
    return m_bFrameBuffersReady ? S_OK : E_FAIL;
}

HRESULT CMyDXMesh::CreateIndexBuffer(IDirect3DDevice9* pDevice)
{
    PLAT_SafeRelease(m_pIndexBuffer);
    m_bIndexBufferReady = false;
    if (!pDevice)
        return E_FAIL;
    // The groups together name each face at most once: more would overrun the buffer.
    std::vector<uint16_t> anIndices;
    anIndices.reserve(3 * m_aFaces.size());
    // Faces are written group after group, so each group is one unbroken run. With groups of 2 and
    // 3 faces, the second starts at index 6 and covers 9 indices; GetGroupFaceCount gives the
    // lengths needed to find such runs.
    for (const CFaceGroup& group : m_aGroups)
        for (int32_t nFace : group.m_anFaces)
        {
            // The limit is tested before a face is added: a mesh of 4 faces allows 12 indices, so
            // a fifth face named by the groups fails.
            if (nFace < 0 || nFace >= static_cast<int32_t>(m_aFaces.size()) || anIndices.size() >= 3 * m_aFaces.size())
                return E_FAIL;
            for (int32_t nVertex : m_aFaces[nFace].m_anVertex)
            {
                // Index 65535 still fits; 65536 would wrap to 0 in the cast and draw the wrong
                // vertex.
                if (nVertex < 0 || nVertex > std::numeric_limits<uint16_t>::max())
                    return E_FAIL;
                anIndices.push_back(static_cast<uint16_t>(nVertex));
            }
        }
    const UINT nBytes = static_cast<UINT>(anIndices.size() * sizeof(uint16_t));
    if (nBytes == 0 || FAILED(pDevice->CreateIndexBuffer(nBytes, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED,
                                                         &m_pIndexBuffer, nullptr)))
        return E_FAIL;
    void* pLocked = nullptr;
    if (FAILED(m_pIndexBuffer->Lock(0, nBytes, &pLocked, 0)))
    {
        PLAT_SafeRelease(m_pIndexBuffer);
        return E_FAIL;
    }
    memcpy(pLocked, anIndices.data(), nBytes);
    m_pIndexBuffer->Unlock();
    m_nIndexedFaces = static_cast<int32_t>(anIndices.size() / 3);
    m_bIndexBufferReady = true;
    return S_OK;
}

HRESULT CMyDXMesh::CreateTexCoordBuffer(IDirect3DDevice9* pDevice)
{
    PLAT_SafeRelease(m_pTexCoordBuffer);
    m_bTexCoordBufferReady = false;
    if (!pDevice)
        return E_FAIL;
    static_assert(sizeof(CTexCoord) == TEXCOORD_BYTES, "a pair is two floats");
    // A mesh without texture coordinates gives zero bytes and so a null buffer, which makes this
    // builder, and with it CreateBuffers, fail.
    m_pTexCoordBuffer =
        FilledVertexBuffer(pDevice, m_aTexCoords.data(), static_cast<UINT>(m_aTexCoords.size()) * TEXCOORD_BYTES);
    m_bTexCoordBufferReady = m_pTexCoordBuffer != nullptr;
    return m_bTexCoordBufferReady ? S_OK : E_FAIL;
}

HRESULT CMyDXMesh::CreateBuffers(IDirect3DDevice9* pDevice)
{
    // All three results are collected before they are tested, so a failure in one builder does not
    // keep the others from running.
    const HRESULT hrFrames = CreateFrameVertexBuffers(pDevice);
    const HRESULT hrIndices = CreateIndexBuffer(pDevice);
    const HRESULT hrTexCoords = CreateTexCoordBuffer(pDevice);
    return SUCCEEDED(hrFrames) && SUCCEEDED(hrIndices) && SUCCEEDED(hrTexCoords) ? S_OK : E_FAIL;
}

IDirect3DVertexBuffer9* CMyDXMesh::GetFrameVertexBuffer(int32_t nFrame) const
{
    return nFrame >= 0 && nFrame < static_cast<int32_t>(m_apFrameBuffers.size()) ? m_apFrameBuffers[nFrame] : nullptr;
}

IDirect3DVertexBuffer9* CMyDXMesh::GetFrameNormalBuffer(int32_t nFrame) const
{
    return nFrame >= 0 && nFrame < static_cast<int32_t>(m_apNormalBuffers.size()) ? m_apNormalBuffers[nFrame] : nullptr;
}

int32_t CMyDXMesh::GetGroupFaceCount(int32_t nGroup) const
{
    return nGroup >= 0 && nGroup < GetGroupCount() ? static_cast<int32_t>(m_aGroups[nGroup].m_anFaces.size()) : 0;
}
