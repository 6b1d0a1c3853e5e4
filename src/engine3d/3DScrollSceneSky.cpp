// The sky box around the battlefield and the surfaces of its water boxes.
#include "engine3d/3DScrollScene.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "engine3d/SkyBoxInfo.h"
#include "engine3d/WaterBoxList.h"
#include "ui/Renderer.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace
{
// The box is placed in absolute heights: this is the floor, and BuildSkyBox takes the same 10
// units off the top, so the box's full height comes out as the height factor times its size.
constexpr float SKY_BOTTOM = -10.0f;
constexpr double DEGREES_TO_RADIANS = 3.14159265358979323846 / 180.0;

struct SBoxFace
{
    int32_t anVertex[3];
    int32_t anTexCoord[3];
};

// Two faces per side: top, bottom, the sides at z = -h, x = +h, z = +h and x = -h.
constexpr SBoxFace SKY_FACES[12] = {
    {{0, 3, 1}, {2, 1, 0}}, {{0, 2, 3}, {2, 3, 1}}, {{4, 5, 7}, {5, 4, 6}}, {{4, 7, 6}, {5, 6, 7}},
    {{5, 4, 0}, {2, 3, 1}}, {{5, 0, 1}, {2, 1, 0}}, {{6, 0, 4}, {3, 0, 2}}, {{6, 2, 0}, {3, 1, 0}},
    {{6, 7, 3}, {2, 3, 1}}, {{6, 3, 2}, {2, 1, 0}}, {{7, 5, 1}, {2, 3, 1}}, {{7, 1, 3}, {2, 1, 0}},
};
// The face name each side's material shows.
constexpr int32_t SKY_SIDE_NAMES[6] = {0, 1, 2, 4, 3, 5};
constexpr int32_t SKY_BOTTOM_SIDE = 1;
constexpr float SKY_BOTTOM_EMISSION = 0.35f;

void SetRgb(float* pColour, float r, float g, float b)
{
    pColour[0] = r;
    pColour[1] = g;
    pColour[2] = b;
}

// Appends one triangle and leaves the rest to the caller: the normal indices keep their defaults,
// and m_nFaceCount has to be set once all faces are in.
void AddFace(CMesh* pMesh, const int32_t anVertex[3], const int32_t anTexCoord[3])
{
    CFace face;
    face.m_pMesh = pMesh;
    for (int i = 0; i < 3; ++i)
    {
        face.m_anVertex[i] = anVertex[i];
        face.m_anTexCoord[i] = anTexCoord[i];
    }
    pMesh->m_aFaces.push_back(face);
}
} // namespace

// Makes one mesh of eight corners and twelve triangles, with one group and one material per side,
// and returns a new instance of it. The box is centred on x = 0, z = 0, and its size comes from
// the width of m_rcField alone, so the field must have been measured first, as CreateTextures
// does.
CMeshInst* C3DScrollScene::BuildSkyBox(CSkyBoxInfo& info, int32_t nMeshId, int32_t nInstId, int32_t nTextureIdBase,
                                       const char* pTextureFolder)
{
    float fWidth = std::fabs(static_cast<float>(m_rcField.right - m_rcField.left));
    float fSize = static_cast<float>(info.m_nSizeMultiple) * fWidth;
    float h = fSize / 2.0f;
    // With a field 2000 wide, a size multiple of 3 and a height factor of 0.5, fSize is 6000, h is
    // 3000 and the top lies at 2990, which is 3000 above the floor.
    float fTop = static_cast<float>(info.m_dHeightFactor * fSize) - 10.0f;
    // The floor's picture repeats k times along each axis. As k grows with the size multiple just
    // as the box does, one repeat stays a tenth of the field's width: 6000 / 30 = 200 for a field
    // of 2000.
    float k = 10.0f * static_cast<float>(info.m_nSizeMultiple);

    CMesh* pMesh = NewMesh(nMeshId);
    auto pFrame = std::make_unique<CFrameData>(8, 1);
    const CVector3f corners[8] = {{h, fTop, -h},       {-h, fTop, -h},       {h, fTop, h},       {-h, fTop, h},
                                  {h, SKY_BOTTOM, -h}, {-h, SKY_BOTTOM, -h}, {h, SKY_BOTTOM, h}, {-h, SKY_BOTTOM, h}};
    std::copy(corners, corners + 8, pFrame->m_aVertices.begin());
    pFrame->m_aNormals[0] = CVector3f(0.0f, 1.0f, 0.0f);
    pFrame->ComputeBounds(8);
    pMesh->m_apFrames.push_back(std::move(pFrame));
    pMesh->m_nFrameCount = 1;
    pMesh->m_nVertexCount = 8;
    // The frame holds one normal, which every face uses; the mesh must not promise more.
    pMesh->m_nNormalCount = 1;
    pMesh->SetTexCoordCount(8);
    // Entries 0 to 3 show a picture once and serve five of the sides; entries 4 to 7 are used only
    // by the two floor triangles.
    const CTexCoord texCoords[8] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}, {k, 0}, {0, k}, {k, k}};
    std::copy(texCoords, texCoords + 8, pMesh->m_aTexCoords.begin());
    for (const SBoxFace& face : SKY_FACES)
        AddFace(pMesh, face.anVertex, face.anTexCoord);
    pMesh->m_nFaceCount = 12;

    float afSky[3] = {info.GetRed() / 255.0f, info.GetGreen() / 255.0f, info.GetBlue() / 255.0f};
    for (int32_t i = 0; i < CSkyBoxInfo::FACE_COUNT; ++i)
    {
        CFaceGroup group;
        // Side i owns faces 2i and 2i + 1, which holds only while SKY_FACES lists its triangles in
        // pairs in side order. Material i is pushed in this same pass, so the group's material
        // index is valid.
        group.m_anFaces = {2 * i, 2 * i + 1};
        group.m_nMaterial = i;
        pMesh->m_aGroups.push_back(group);

        CMaterial material;
        material.m_bFlag = 1;
        // The name goes through the table, but the texture id below follows the side: side 3 loads
        // name 4 under nTextureIdBase + 3.
        const CMyString& name = info.m_aNames[SKY_SIDE_NAMES[i]];
        if (name.GetLength() > 0)
        {
            // White leaves the picture's own colours; a side without a name takes the sky colour
            // instead.
            SetRgb(material.m_afColour, 1.0f, 1.0f, 1.0f);
            char acPath[600];
            snprintf(acPath, sizeof(acPath), "%s\\%s", pTextureFolder ? pTextureFolder : "", name.GetText());
            if (m_pRenderer)
                m_pRenderer->LoadTexture(acPath, nTextureIdBase + i, 0, nullptr, false);
            // The id is set even when there is no renderer to load the picture.
            material.m_nTextureId = nTextureIdBase + i;
        }
        else
            SetRgb(material.m_afColour, afSky[0], afSky[1], afSky[2]);
        const float* c = material.m_afColour;
        if (i == SKY_BOTTOM_SIDE)
        {
            SetRgb(material.m_afAmbient, 1.0f, 1.0f, 1.0f);
            SetRgb(material.m_afDiffuse, 1.0f, 1.0f, 1.0f);
            SetRgb(material.m_afEmission, SKY_BOTTOM_EMISSION, SKY_BOTTOM_EMISSION, SKY_BOTTOM_EMISSION);
            // The floor's coordinates run up to k, beyond 1, so its picture has to repeat.
            material.m_nWrapMode = MATERIAL_WRAP_REPEAT;
        }
        else
        {
            SetRgb(material.m_afAmbient, c[0], c[1], c[2]);
            SetRgb(material.m_afDiffuse, c[0], c[1], c[2]);
            SetRgb(material.m_afEmission, c[0], c[1], c[2]);
        }
        pMesh->m_aMaterials.push_back(material);
    }
    return NewMeshInst(nInstId, nMeshId, false, false);
}

void C3DScrollScene::BuildWaterQuad(CWaterBox& box, CMeshInst* pInst)
{
    CMesh* pMesh = pInst ? pInst->m_pMesh : nullptr;
    if (!pMesh)
        return;
    // Clear comes next, so the texture is read first and put back on the new material at the end.
    int32_t nTexture = pMesh->GetMaterialTexture(0);
    pMesh->Clear(false);
    pInst->m_nListKey = 0; // the recorded geometry is stale

    const CRect2f& area = box.m_rcArea;
    float y = box.m_fHeight;
    // Half the width times the sine of the tilt is how far the right edge rises and the left edge
    // sinks. An area 100 wide tilted by 30 degrees gives 50 * 0.5 = 25 each way. The outline in x
    // and z is not shortened.
    float hx =
        std::fabs(area.right - area.left) / 2.0f * static_cast<float>(std::sin(box.m_fTilt2 * DEGREES_TO_RADIANS));
    float hz =
        std::fabs(area.top - area.bottom) / 2.0f * static_cast<float>(std::sin(box.m_fTilt1 * DEGREES_TO_RADIANS));
    auto pFrame = std::make_unique<CFrameData>(4, 1);
    pFrame->m_aVertices[0] = CVector3f(area.left, y - hx + hz, area.bottom);
    pFrame->m_aVertices[1] = CVector3f(area.right, y + hx + hz, area.bottom);
    pFrame->m_aVertices[2] = CVector3f(area.right, y + hx - hz, area.top);
    pFrame->m_aVertices[3] = CVector3f(area.left, y - hx - hz, area.top);
    pFrame->m_aNormals[0] = CVector3f(0.0f, 1.0f, 0.0f);
    pFrame->ComputeBounds(4);
    pMesh->m_apFrames.push_back(std::move(pFrame));
    pMesh->m_nFrameCount = 1;
    pMesh->m_nVertexCount = 4;
    pMesh->m_nNormalCount = 1;

    const CRect2f& tex = box.m_rcTexture;
    pMesh->SetTexCoordCount(4);
    pMesh->m_aTexCoords[0] = {tex.left, tex.bottom};
    pMesh->m_aTexCoords[1] = {tex.right, tex.bottom};
    pMesh->m_aTexCoords[2] = {tex.right, tex.top};
    pMesh->m_aTexCoords[3] = {tex.left, tex.top};
    // Corners and texture coordinates are stored in the same order, so one index triple serves for
    // both.
    const int32_t triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& triangle : triangles)
        AddFace(pMesh, triangle, triangle);
    pMesh->m_nFaceCount = 2;
    pMesh->SetSingleGroupAndMaterial();
    pMesh->m_aMaterials[0].m_nTextureId = nTexture;
    // The texture rectangle spans the picture many times over (0 to 20 unless the map says
    // otherwise): clamped, its edge would smear across the water.
    pMesh->m_aMaterials[0].m_nWrapMode = MATERIAL_WRAP_REPEAT;
}

// Rebuilds the water's surface and then hands its material to the instance. Copying must follow
// BuildWaterQuad, which replaces the mesh's material.
void C3DScrollScene::BuildWaterBoxMesh(CWaterBox& box, CMeshInst* pInst)
{
    BuildWaterQuad(box, pInst);
    if (!pInst || !pInst->m_pMesh || pInst->m_pMesh->m_aMaterials.empty())
        return;
    // A one-material mesh draws with its instance's material, taken when the instance was made.
    pInst->m_material = pInst->m_pMesh->m_aMaterials[0];
    // The saved copy is renewed as well, or it would still hold the material from before the
    // rebuild.
    pInst->m_savedMaterial = pInst->m_material;
    pInst->m_bNeverCulled = 1;
}
