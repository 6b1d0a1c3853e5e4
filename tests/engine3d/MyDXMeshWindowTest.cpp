// The Direct3D-like renderer's mesh buffers on a real device (the test command gives a virtual
// display): the faces' vertex indices group by group in 16 bits, one position buffer per frame and
// the texture coordinates, each filled from the mesh; nothing is made without a device, and a group
// that names a face the mesh lacks leaves the index buffer unmade.
#include "engine3d/MyDXMesh.h"

#include "platform/Direct3D9.h"
#include "platform/Window.h"
#include "support/Display.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
LRESULT MeshBuffersWndProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
}

class MyDXMeshWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEST_NEED_DISPLAY();
        ASSERT_TRUE(PLAT_RegisterClass("Mesh buffers", MeshBuffersWndProc, nullptr, 0));
        m_hWnd = PLAT_CreateWindow(0, "Mesh buffers", "Mesh buffers", WS_BORDER, 0, 0, 64, 48, nullptr);
        ASSERT_NE(m_hWnd, nullptr) << PLAT_GetVideoError();
        m_pD3D = Direct3DCreate9(D3D_SDK_VERSION);
        ASSERT_NE(m_pD3D, nullptr);
        D3DPRESENT_PARAMETERS parameters;
        parameters.Windowed = TRUE;
        ASSERT_EQ(m_pD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, m_hWnd, D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                       &parameters, &m_pDevice),
                  D3D_OK);
    }
    void TearDown() override
    {
        PLAT_SafeRelease(m_pDevice);
        PLAT_SafeRelease(m_pD3D);
        if (m_hWnd)
            PLAT_DestroyWindow(m_hWnd);
        PLAT_UnregisterClass("Mesh buffers", nullptr);
    }

    HWND m_hWnd = nullptr;
    IDirect3D9* m_pD3D = nullptr;
    IDirect3DDevice9* m_pDevice = nullptr;
};

// Two frames of four corners, three faces in two groups (the second group first in the buffer
// order of groups, not of faces), four texture coordinates.
void BuildMesh(CMyDXMesh& mesh)
{
    mesh.SetFrameCount(2);
    for (int32_t f = 0; f < 2; ++f)
    {
        auto pFrame = std::make_unique<CFrameData>(4, 4);
        for (int32_t v = 0; v < 4; ++v)
            pFrame->m_aVertices[v] = CVector3f(static_cast<float>(v), static_cast<float>(f), 2.0f);
        mesh.m_apFrames[f] = std::move(pFrame);
    }
    const int32_t anFaces[3][3] = {{0, 1, 2}, {2, 3, 0}, {3, 1, 0}};
    for (const auto& face : anFaces)
    {
        CFace added;
        for (int c = 0; c < 3; ++c)
            added.m_anVertex[c] = added.m_anNormal[c] = added.m_anTexCoord[c] = face[c];
        mesh.m_aFaces.push_back(added);
    }
    mesh.m_nFaceCount = 3;
    mesh.m_nVertexCount = mesh.m_nNormalCount = 4;
    mesh.SetTexCoordCount(4);
    for (int32_t i = 0; i < 4; ++i)
        mesh.m_aTexCoords[i] = CTexCoord{0.25f * i, 1.0f - 0.25f * i};
    mesh.m_aGroups = {CFaceGroup{{2}, 0}, CFaceGroup{{0, 1}, 0}};
}
} // namespace

TEST_F(MyDXMeshWindowTest, BuffersHoldTheMeshGroupByGroup)
{
    CMyDXMesh mesh;
    BuildMesh(mesh);
    ASSERT_EQ(mesh.CreateBuffers(m_pDevice), D3D_OK);
    EXPECT_TRUE(mesh.AreBuffersReady());
    EXPECT_EQ(mesh.GetGroupCount(), 2);
    EXPECT_EQ(mesh.GetGroupFaceCount(1), 2);
    EXPECT_EQ(mesh.GetGroupFaceCount(2), 0);

    IDirect3DIndexBuffer9* pIndices = mesh.GetIndexBuffer();
    ASSERT_NE(pIndices, nullptr);
    EXPECT_EQ(pIndices->GetFormat(), D3DFMT_INDEX16);
    ASSERT_EQ(pIndices->GetSize(), 9 * sizeof(uint16_t));
    uint16_t anIndices[9];
    memcpy(anIndices, pIndices->GetData(), sizeof(anIndices));
    const uint16_t anExpected[9] = {3, 1, 0, 0, 1, 2, 2, 3, 0};
    EXPECT_EQ(0, memcmp(anIndices, anExpected, sizeof(anExpected)));

    for (int32_t f = 0; f < 2; ++f)
    {
        IDirect3DVertexBuffer9* pFrame = mesh.GetFrameVertexBuffer(f);
        ASSERT_NE(pFrame, nullptr) << f;
        ASSERT_EQ(pFrame->GetSize(), 4 * 12u);
        float afCorner3[3];
        memcpy(afCorner3, pFrame->GetData() + 3 * 12, sizeof(afCorner3));
        EXPECT_EQ(afCorner3[0], 3.0f);
        EXPECT_EQ(afCorner3[1], static_cast<float>(f));
    }
    EXPECT_EQ(mesh.GetFrameVertexBuffer(-1), nullptr);
    EXPECT_EQ(mesh.GetFrameVertexBuffer(2), nullptr);
    IDirect3DVertexBuffer9* pUV = mesh.GetTexCoordBuffer();
    ASSERT_NE(pUV, nullptr);
    ASSERT_EQ(pUV->GetSize(), 4 * 8u);
    float afUV[2];
    memcpy(afUV, pUV->GetData() + 8, sizeof(afUV));
    EXPECT_EQ(afUV[0], 0.25f);
    EXPECT_EQ(afUV[1], 0.75f);
}

TEST_F(MyDXMeshWindowTest, FailuresLeaveTheirBuffersUnmade)
{
    CMyDXMesh mesh;
    BuildMesh(mesh);
    EXPECT_EQ(mesh.CreateBuffers(nullptr), E_FAIL);
    EXPECT_FALSE(mesh.m_bIndexBufferReady || mesh.m_bFrameBuffersReady || mesh.m_bTexCoordBufferReady);
    // A group naming a face the mesh lacks, or more faces than it has.
    for (const std::vector<int32_t>& anFaces : {std::vector<int32_t>{0, 3}, std::vector<int32_t>{0, 1, 2, 0}})
    {
        mesh.m_aGroups = {CFaceGroup{anFaces, 0}};
        EXPECT_EQ(mesh.CreateBuffers(m_pDevice), E_FAIL);
        EXPECT_EQ(mesh.GetIndexBuffer(), nullptr);
        EXPECT_FALSE(mesh.m_bIndexBufferReady);
        EXPECT_TRUE(mesh.m_bFrameBuffersReady) << "the other buffers are still made";
        EXPECT_TRUE(mesh.m_bTexCoordBufferReady);
    }
    // A frame not loaded fails its buffer alone.
    BuildMesh(mesh);
    mesh.m_apFrames[1].reset();
    EXPECT_EQ(mesh.CreateFrameVertexBuffers(m_pDevice), E_FAIL);
    EXPECT_NE(mesh.GetFrameVertexBuffer(0), nullptr);
    EXPECT_EQ(mesh.GetFrameVertexBuffer(1), nullptr);
}

// Each frame keeps the normals its faces' corners give its vertices. A mesh whose corners give a
// vertex two normals or a normal it lacks keeps its positions, indices and coordinates, but no
// normals: read by vertex index they would light its faces wrongly, so the renderer draws such a
// mesh from its arrays.
TEST_F(MyDXMeshWindowTest, NormalsFollowTheCornersOfTheirVertices)
{
    const auto build = [](CMyDXMesh& mesh)
    {
        BuildMesh(mesh);
        for (int32_t f = 0; f < 2; ++f)
            for (int32_t n = 0; n < 4; ++n)
                mesh.m_apFrames[f]->m_aNormals[n] = CVector3f(static_cast<float>(n), static_cast<float>(f), 1.0f);
        // Vertex v takes normal 3 - v at every corner.
        for (CFace& face : mesh.m_aFaces)
            for (int c = 0; c < 3; ++c)
                face.m_anNormal[c] = 3 - face.m_anVertex[c];
    };
    CMyDXMesh mesh;
    build(mesh);
    ASSERT_EQ(mesh.CreateBuffers(m_pDevice), D3D_OK);
    EXPECT_TRUE(mesh.AreNormalsByVertex());
    for (int32_t f = 0; f < 2; ++f)
    {
        IDirect3DVertexBuffer9* pNormals = mesh.GetFrameNormalBuffer(f);
        ASSERT_NE(pNormals, nullptr) << f;
        ASSERT_EQ(pNormals->GetSize(), 4 * 12u);
        const float* pData = reinterpret_cast<const float*>(pNormals->GetData());
        for (int32_t v = 0; v < 4; ++v)
        {
            EXPECT_EQ(pData[3 * v], static_cast<float>(3 - v)) << "frame " << f << " vertex " << v;
            EXPECT_EQ(pData[3 * v + 1], static_cast<float>(f));
        }
    }
    EXPECT_EQ(mesh.GetFrameNormalBuffer(2), nullptr);

    struct SCase
    {
        const char* pWhat;
        int32_t nFace, nCorner, nNormal;
    };
    // Face 1's first corner is vertex 2 (normal 1).
    const SCase aCases[] = {{"a vertex with two normals", 1, 0, 0}, {"a normal the mesh lacks", 1, 0, 4}};
    for (const SCase& c : aCases)
    {
        CMyDXMesh other;
        build(other);
        other.m_aFaces[c.nFace].m_anNormal[c.nCorner] = c.nNormal;
        EXPECT_EQ(other.CreateBuffers(m_pDevice), D3D_OK) << c.pWhat;
        EXPECT_TRUE(other.AreBuffersReady()) << c.pWhat;
        EXPECT_FALSE(other.AreNormalsByVertex()) << c.pWhat;
        EXPECT_EQ(other.GetFrameNormalBuffer(0), nullptr) << c.pWhat;
    }
}
