// The battle's ground: terrain meshes placed as marked instances with the field rectangle and
// height range from their bounds, the skirts along the outer edges and ground decals.
#include "engine3d/3DScrollScene.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "engine3d/ObjLoader.h"
#include "foundation/FileStream.h"
#include "support/TempFolder.h"
#include "ui/NullRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// A grid of quads from (x0, z0) to (x1, z1), heights rising with x, as ".obj" text.
std::string GroundObj(float x0, float z0, float x1, float z1, int nCells)
{
    std::string text;
    char acLine[128];
    for (int j = 0; j <= nCells; ++j)
        for (int i = 0; i <= nCells; ++i)
        {
            float x = x0 + (x1 - x0) * i / nCells;
            float z = z0 + (z1 - z0) * j / nCells;
            snprintf(acLine, sizeof(acLine), "v %g %g %g\n", x, x / 100.0f, z);
            text += acLine;
        }
    for (int j = 0; j < nCells; ++j)
        for (int i = 0; i < nCells; ++i)
        {
            int a = j * (nCells + 1) + i + 1;
            int b = a + 1, c = a + nCells + 2, d = a + nCells + 1;
            snprintf(acLine, sizeof(acLine), "f %d %d %d\nf %d %d %d\n", a, b, c, a, c, d);
            text += acLine;
        }
    return text;
}

CMesh* GroundMesh(float x0, float z0, float x1, float z1, int nCells, int32_t nId)
{
    auto* pMesh = new CMesh;
    std::string text = GroundObj(x0, z0, x1, z1, nCells);
    CObjLoader loader;
    EXPECT_TRUE(loader.LoadObjFromMemory(pMesh, 0, text.data(), text.size()));
    pMesh->SetId(nId);
    pMesh->SetMaterialTexture(nId, 0);
    return pMesh;
}

class TerrainTest : public testing::Test
{
protected:
    TerrainTest() : scene(&renderer) {}
    CNullRenderer renderer;
    C3DScrollScene scene;
};
} // namespace

TEST_F(TerrainTest, TwoMeshesSideBySideSpanTheField)
{
    CMeshList meshes;
    meshes.Append(GroundMesh(-1000.4f, -500.5f, 0.0f, 500.5f, 2, 0));
    meshes.Append(GroundMesh(0.0f, -500.5f, 999.5f, 499.4f, 2, 1));
    CIntToStrMap textures;
    textures.Set(0, "terrain0.bmp");
    scene.CreateTextures(meshes, textures, 15102, 15102, 32478000);
    EXPECT_EQ(scene.m_rcField, CRect2i(-1000, -500, 1000, 501)) << "rounded half up";
    EXPECT_FLOAT_EQ(scene.m_fTerrainMinY, -10.004f);
    EXPECT_FLOAT_EQ(scene.m_fTerrainMaxY, 9.995f);
    CMeshInst* pInst = scene.GetMeshInst(15103);
    ASSERT_NE(pInst, nullptr);
    EXPECT_EQ(pInst->m_pMesh, scene.m_meshList.Find(15103));
    EXPECT_EQ(pInst->m_bStatic, 1);
    EXPECT_EQ(pInst->m_bMarked, 1);
    EXPECT_EQ(pInst->m_material.m_nTextureId, 32478001);
    EXPECT_EQ(scene.m_meshList.GetCount(), 2);
    meshes.Clear(false);
}

TEST_F(TerrainTest, BackgroundFromAnObjOrAMeshListFile)
{
    CTempFolder folder;
    folder.WriteBytes("ground.obj", GroundObj(-200, -200, 200, 200, 2));
    scene.NewBackgroundFromFile("ground.obj", "ground.bmp", 100, 200, 5000);
    EXPECT_EQ(scene.m_rcField, CRect2i(-200, -200, 200, 200));
    ASSERT_NE(scene.GetMeshInst(200), nullptr);
    EXPECT_EQ(scene.GetMeshInst(200)->m_material.m_nTextureId, 5000);
    EXPECT_EQ(scene.m_meshList.GetCount(), 1) << "the mesh is entered once";

    CMeshList source;
    source.Append(GroundMesh(-100, -100, 0, 100, 1, 3));
    source.Append(GroundMesh(0, -100, 100, 100, 1, 4));
    CFileStream stream;
    ASSERT_TRUE(stream.Open("ground.mmf", "wb"));
    source.Write(stream);
    stream.Close();
    source.Clear(true);
    C3DScrollScene fromList(&renderer);
    fromList.NewBackground("ground.mmf", CIntToStrMap(), 10, 20, 0);
    EXPECT_NE(fromList.GetMeshInst(23), nullptr);
    EXPECT_NE(fromList.GetMeshInst(24), nullptr);
    EXPECT_EQ(fromList.m_rcField, CRect2i(-100, -100, 100, 100));

    // A missing file leaves an empty mesh; the background is still placed.
    C3DScrollScene missing(&renderer);
    missing.NewBackgroundFromFile("missing.obj", "x.bmp", 0, 0, 0);
    EXPECT_NE(missing.GetMeshInst(0), nullptr);
}

TEST_F(TerrainTest, SkirtsFollowTheOuterEdgesWithinOneUnit)
{
    CMeshList meshes;
    CMesh* pGround = GroundMesh(-100, -100, 100, 100, 2, 0);
    // Pull two edge vertices inwards: by exactly one unit (left out) and by 0.99 (kept).
    pGround->GetFrame(0)->m_aVertices[5].x = 99.0f;  // the middle of the +x edge
    pGround->GetFrame(0)->m_aVertices[7].z = 99.01f; // the middle of the +z edge
    pGround->GetFrame(0)->m_bBoundsValid = 0;
    meshes.Append(pGround);
    scene.BuildTerrainSkirts(45108, 45108, meshes);
    CMesh* pPlusX = scene.m_meshList.Find(45108);
    CMesh* pPlusZ = scene.m_meshList.Find(45109);
    ASSERT_NE(pPlusX, nullptr);
    ASSERT_NE(pPlusZ, nullptr);
    EXPECT_EQ(pPlusX->m_nVertexCount, 4) << "two corners, the middle vertex is a whole unit inside";
    EXPECT_EQ(pPlusZ->m_nVertexCount, 6);
    EXPECT_EQ(pPlusZ->m_aFaces.size(), 4u);
    // Walked along +z the points run by x ascending, each over its foot on y = 0.
    const std::vector<CVector3f>& v = pPlusZ->GetFrame(0)->m_aVertices;
    EXPECT_EQ(v[0], CVector3f(-100, -1, 100));
    EXPECT_EQ(v[1], CVector3f(-100, 0, 100));
    EXPECT_EQ(v[4], CVector3f(100, 1, 100));
    EXPECT_EQ(pPlusZ->m_aMaterials[0].m_nTextureId, -1);
    EXPECT_FLOAT_EQ(pPlusZ->m_aMaterials[0].m_afAmbient[0], 0.5f);
    EXPECT_FLOAT_EQ(pPlusZ->m_aMaterials[0].m_afDiffuse[0], 0.0f);
    EXPECT_TRUE(pPlusZ->AreFaceIndicesValid());
    EXPECT_NE(scene.GetMeshInst(45111), nullptr);
    // Built again, the old skirts are replaced.
    scene.BuildTerrainSkirts(45108, 45108, meshes);
    EXPECT_EQ(scene.m_meshList.GetCount(), 4);
    EXPECT_EQ(scene.m_staticInsts.GetCount(), 4);
    meshes.Clear(true);
}

TEST_F(TerrainTest, GroundDecalsDrapeTheTerrainUnderTheRectangle)
{
    CMeshList meshes;
    meshes.Append(GroundMesh(-400, -400, 400, 400, 8, 0));
    scene.CreateTextures(meshes, CIntToStrMap(), 0, 0, 0);
    meshes.Clear(false);
    CMesh* pDecalMesh = scene.NewMesh(900);
    pDecalMesh->SetSingleGroupAndMaterial();
    pDecalMesh->SetMaterialTexture(77, 0);
    CMeshInst* pDecal = scene.NewMeshInst(900, 900, false, true);

    CGroundDecal decal;
    decal.nCentreX = 50;
    decal.nCentreZ = 50;
    decal.nWidth = 60;
    decal.nDepth = 20;
    scene.BuildGroundDecal(decal, pDecal, CVector3f(0, 2, 0));
    EXPECT_EQ(pDecalMesh->GetId(), 900);
    EXPECT_EQ(pDecalMesh->GetMaterialTexture(0), 77);
    EXPECT_EQ(pDecal->m_vPosition, CVector3f(0, 2, 0));
    // The rectangle 20..80 by 40..60 lies inside the cell 0..100 by 0..100: its two triangles.
    ASSERT_EQ(pDecalMesh->m_aFaces.size(), 2u);
    EXPECT_EQ(pDecalMesh->m_nVertexCount, 4);
    EXPECT_TRUE(pDecalMesh->AreFaceIndicesValid());
    const CFrameData* pFrame = pDecalMesh->GetFrame(0);
    for (int32_t i = 0; i < pDecalMesh->m_nVertexCount; ++i)
    {
        const CVector3f& v = pFrame->m_aVertices[i];
        EXPECT_NEAR(pDecalMesh->m_aTexCoords[i].u, (v.x - 20.0f) / 60.0f, 1e-5);
        EXPECT_NEAR(pDecalMesh->m_aTexCoords[i].v, (v.z - 40.0f) / 20.0f, 1e-5);
    }
    // Turned by a quarter: s now runs along z and t against x.
    decal.dAngle = 3.14159265358979323846 / 2.0;
    scene.BuildGroundDecal(decal, pDecal, CVector3f());
    pFrame = pDecalMesh->GetFrame(0);
    for (int32_t i = 0; i < pDecalMesh->m_nVertexCount; ++i)
    {
        const CVector3f& v = pFrame->m_aVertices[i];
        EXPECT_NEAR(pDecalMesh->m_aTexCoords[i].u, (v.z - 20.0f) / 60.0f, 1e-4);
        EXPECT_NEAR(pDecalMesh->m_aTexCoords[i].v, (60.0f - v.x) / 20.0f, 1e-4);
    }
    // Across a cell corner it takes the triangles of the four cells that it meets.
    decal.dAngle = 0.0;
    decal.nCentreX = 100;
    decal.nCentreZ = 100;
    scene.BuildGroundDecal(decal, pDecal, CVector3f());
    EXPECT_EQ(pDecalMesh->m_aFaces.size(), 6u) << "four cells, less the triangle of each side cell that it misses";
    // Beyond the terrain: no faces.
    decal.nCentreX = 5000;
    scene.BuildGroundDecal(decal, pDecal, CVector3f());
    EXPECT_TRUE(pDecalMesh->m_aFaces.empty());
    EXPECT_EQ(pDecalMesh->m_nVertexCount, 0);
}
