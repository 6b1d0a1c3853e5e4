// The mesh as the Direct3D-like renderer keeps it: besides the mesh itself, its faces' vertex
// indices in a 16-bit index buffer (group by group, in group order), one buffer of positions per
// frame (12 bytes a vertex) and one of the texture coordinates (8 bytes a pair), made once the
// frames are in and released with the mesh. Each frame also keeps its normals by vertex (12 bytes
// a vertex, the normal the faces' corners give the vertex), so that the device lights the mesh as
// the faces' own normals light it.
#pragma once

#include "engine3d/Mesh.h"

#include "platform/WinTypes.h"
#include "ui/Render3DPass.h"

#include <vector>

class IDirect3DIndexBuffer9;
class IDirect3DVertexBuffer9;

class CMyDXMesh : public CMesh, public C3DMeshDeviceBuffers
{
public:
    CMyDXMesh() = default;
    ~CMyDXMesh() override;

    // LoadFrame without a device.
    virtual bool LoadFrame2(const char* pPath, int32_t nFrame);

    // Each frame's positions and normals in buffers of their own; E_FAIL when any frame failed
    // (the others are still made) or there is no device.
    HRESULT CreateFrameVertexBuffers(IDirect3DDevice9* pDevice);
    // E_FAIL without a device, with groups that name more faces than the mesh has or faces outside
    // it, or with vertex indices beyond 16 bits.
    HRESULT CreateIndexBuffer(IDirect3DDevice9* pDevice);
    HRESULT CreateTexCoordBuffer(IDirect3DDevice9* pDevice);
    // All three, in that order; E_FAIL when any failed.
    HRESULT CreateBuffers(IDirect3DDevice9* pDevice);
    void ReleaseBuffers();

    IDirect3DIndexBuffer9* GetIndexBuffer() const override { return m_pIndexBuffer; }
    // Null outside 0..frame count - 1.
    IDirect3DVertexBuffer9* GetFrameVertexBuffer(int32_t nFrame) const override;
    // Null outside 0..frame count - 1, and for a frame whose normals could not be made.
    IDirect3DVertexBuffer9* GetFrameNormalBuffer(int32_t nFrame) const override;
    IDirect3DVertexBuffer9* GetTexCoordBuffer() const override { return m_pTexCoordBuffer; }
    bool AreNormalsByVertex() const override { return m_bNormalsByVertex; }
    int32_t GetIndexedFaceCount() const override { return m_nIndexedFaces; }
    int32_t GetGroupCount() const override { return static_cast<int32_t>(m_aGroups.size()); }
    // 0 for a group the mesh does not have.
    int32_t GetGroupFaceCount(int32_t nGroup) const override;
    bool AreBuffersReady() const override
    {
        return m_bIndexBufferReady && m_bFrameBuffersReady && m_bTexCoordBufferReady;
    }

    int32_t m_nDXValue = 0;
    // The scene made the buffers once (successful or not).
    bool m_bBuffersTried = false;
    bool m_bIndexBufferReady = false;
    bool m_bFrameBuffersReady = false;
    bool m_bTexCoordBufferReady = false;

private:
    // For each vertex the normal index its faces' corners give it (-1: named by no corner); false
    // when the corners give a vertex two normals, or a vertex or normal outside the mesh.
    bool CollectVertexNormals(std::vector<int32_t>& anNormals) const;

    IDirect3DIndexBuffer9* m_pIndexBuffer = nullptr;
    std::vector<IDirect3DVertexBuffer9*> m_apFrameBuffers;
    std::vector<IDirect3DVertexBuffer9*> m_apNormalBuffers;
    bool m_bNormalsByVertex = false;
    IDirect3DVertexBuffer9* m_pTexCoordBuffer = nullptr;
    int32_t m_nIndexedFaces = 0;
};
