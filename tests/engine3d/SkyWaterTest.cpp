// The sky box, water box and detail-texture records and the sky and water meshes built from them.
#include "engine3d/3DScrollScene.h"
#include "engine3d/DetailTextureObjList.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "engine3d/SkyBoxInfo.h"
#include "engine3d/WaterBoxList.h"
#include "foundation/FileStream.h"
#include "support/RecordBytes.h"
#include "ui/NullRenderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
using Bytes = std::vector<BYTE>;

// Appends the four bytes as they lie in memory, so that the tests can build records of older
// versions by hand, which the current writers do not produce.
void Put(Bytes& bytes, int32_t n)
{
    const BYTE* p = reinterpret_cast<const BYTE*>(&n);
    bytes.insert(bytes.end(), p, p + 4);
}

void PutFloat(Bytes& bytes, float f)
{
    const BYTE* p = reinterpret_cast<const BYTE*>(&f);
    bytes.insert(bytes.end(), p, p + 4);
}

// The terminating zero is copied too (hence the + 1), because names in these records end with it
// and carry no length.
void PutText(Bytes& bytes, const char* pText)
{
    bytes.insert(bytes.end(), pText, pText + strlen(pText) + 1);
}

// The box is allocated for a list to take over through Append; the tests never delete it
// themselves.
CWaterBox* NewWaterBox(float fLeft, float fTop, float fRight, float fBottom, float fHeight, const char* pName)
{
    auto* pBox = new CWaterBox;
    pBox->m_rcArea.Set(fLeft, fTop, fRight, fBottom);
    pBox->m_fHeight = fHeight;
    // Copied without a length check, so the name must fit the box's array; the longest one used
    // here has 255 characters.
    strcpy(pBox->m_acTextureName, pName);
    return pBox;
}

// Builds the smallest useful mesh by hand, without a loader. The separate counts must be kept
// equal to the sizes of the arrays they describe, or readers and writers of the mesh would
// disagree with its contents.
CMesh* NewTriangleMesh()
{
    auto* pMesh = new CMesh;
    pMesh->SetId(7);
    auto pFrame = std::make_unique<CFrameData>(3, 1);
    pFrame->m_aVertices[1] = CVector3f(1.0f, 0.0f, 0.0f);
    pFrame->m_aVertices[2] = CVector3f(0.0f, 0.0f, 1.0f);
    pMesh->m_apFrames.push_back(std::move(pFrame));
    pMesh->m_nFrameCount = 1;
    pMesh->m_nVertexCount = 3;
    pMesh->m_nNormalCount = 1;
    CFace face;
    // The face points back to its mesh, so it belongs to this mesh object alone.
    face.m_pMesh = pMesh;
    face.m_anVertex[1] = 1;
    face.m_anVertex[2] = 2;
    // -1 marks a corner without a texture coordinate; the mesh has none to refer to.
    face.m_anTexCoord[0] = face.m_anTexCoord[1] = face.m_anTexCoord[2] = -1;
    pMesh->m_aFaces.push_back(face);
    pMesh->m_nFaceCount = 1;
    pMesh->SetSingleGroupAndMaterial();
    return pMesh;
}
} // namespace

TEST(SkyBoxInfoTest, RoundTripsAndReadsVersionOneWithDefaults)
{
    CSkyBoxInfo info;
    // One name is left empty on purpose, to show that an empty text keeps its place among the six.
    const char* apNames[6] = {"top.bmp", "", "north.bmp", "south.bmp", "east.bmp", "west.bmp"};
    for (int i = 0; i < 6; ++i)
        info.m_aNames[i].SetText(apNames[i]);
    info.m_nColour = 0x102030;
    info.m_nSizeMultiple = 3;
    info.m_dHeightFactor = 0.25;
    Bytes bytes = WrittenBytes<Bytes>(info);
    CSkyBoxInfo copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    // Writing the copy again and comparing bytes covers every stored field at once, including
    // those not checked singly below.
    EXPECT_EQ(WrittenBytes<Bytes>(copy), bytes);
    EXPECT_EQ(copy.m_nSizeMultiple, 3);
    // Red is the lowest byte of the colour and blue the third: 0x102030 gives 0x30 and 0x10.
    EXPECT_EQ(copy.GetRed(), 0x30);
    EXPECT_EQ(copy.GetBlue(), 0x10);
    // A record cut short at any length must be refused. The function supplies a new object for
    // each attempt, so no attempt sees values left by another.
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<CSkyBoxInfo>(); });

    Bytes v1;
    // A version-1 record is the version, six names and the colour. It has no size multiple or
    // height factor.
    Put(v1, 1);
    for (const char* pName : apNames)
        PutText(v1, pName);
    Put(v1, 0x405060);
    CSkyBoxInfo old;
    // The 9 shows that SetDefaults really resets the value: reading version 1 does not touch it,
    // so the 1 checked below can only come from the defaults.
    old.m_nSizeMultiple = 9;
    old.SetDefaults();
    ASSERT_TRUE(ReadFromBytes(old, v1));
    EXPECT_EQ(old.m_nColour, 0x405060);
    EXPECT_EQ(old.m_nSizeMultiple, 1);
    EXPECT_EQ(old.m_dHeightFactor, 0.5);
    EXPECT_STREQ(old.m_aNames[5].GetText(), "west.bmp");

    // An unknown version reads nothing and keeps the values.
    Bytes v7;
    Put(v7, 7);
    CSkyBoxInfo unknown;
    unknown.m_nColour = 5;
    // Reading reports success here, so a true result does not prove that any field was filled.
    EXPECT_TRUE(ReadFromBytes(unknown, v7));
    EXPECT_EQ(unknown.m_nColour, 5);
    // In hexadecimal this is 0xEBD282, that is red 130, green 210 and blue 235, the values the sky
    // box test below expects in its materials.
    EXPECT_EQ(CSkyBoxInfo().m_nColour, 15454850);
}

TEST(WaterBoxListTest, RoundTripsReadsOldVersionsAndRejectsBrokenFiles)
{
    CWaterBoxList list;
    list.Append(NewWaterBox(10, 20, 300, 400, 5.5f, "water.bmp"));
    CWaterBox* pTilted = NewWaterBox(0, 0, 100, 100, -2.0f, "river.bmp");
    // Two different tilts and an uneven texture area, so that swapped or dropped fields would show
    // after the round trip.
    pTilted->m_fTilt1 = 3.0f;
    pTilted->m_fTilt2 = -4.0f;
    pTilted->m_rcTexture.Set(1, 2, 3, 4);
    list.Append(pTilted);
    Bytes bytes = WrittenBytes<Bytes>(list);
    CWaterBoxList copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(WrittenBytes<Bytes>(copy), bytes);
    EXPECT_EQ(copy.GetAt(1)->m_fTilt2, -4.0f);
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<CWaterBoxList>(); });

    // A version-1 box: area, height and name; the texture runs from 0 to 20 and it lies flat.
    Bytes v1;
    Put(v1, 1);
    Put(v1, 1);
    Put(v1, 1);
    Put(v1, 1);
    for (float f : {1.0f, 2.0f, 3.0f, 4.0f})
        PutFloat(v1, f);
    PutFloat(v1, 8.0f);
    PutText(v1, "lake.bmp");
    // The copy still holds the two boxes read before; a count of 1 shows that reading replaces the
    // contents instead of adding to them.
    ASSERT_TRUE(ReadFromBytes(copy, v1));
    ASSERT_EQ(copy.GetCount(), 1);
    const CWaterBox& lake = *copy.GetAt(0);
    EXPECT_EQ(lake.m_rcArea.right, 3.0f);
    EXPECT_EQ(lake.m_fHeight, 8.0f);
    EXPECT_EQ(lake.m_rcTexture.left, 0.0f);
    EXPECT_EQ(lake.m_rcTexture.bottom, 20.0f);
    EXPECT_EQ(lake.m_fTilt1, 0.0f);

    // A count beyond the file, a negative count and a name too long for the box fail cleanly,
    // and reading clears what the list held.
    for (int32_t nCount : {1000000, -1, 0x7FFFFFFF})
    {
        Bytes bad;
        Put(bad, 1);
        Put(bad, nCount);
        EXPECT_FALSE(ReadFromBytes(copy, bad));
        EXPECT_EQ(copy.GetCount(), 0);
    }
    CWaterBoxList longName;
    // 255 characters and the terminator are the longest name that is still accepted.
    longName.Append(NewWaterBox(0, 0, 1, 1, 0, std::string(255, 'a').c_str()));
    Bytes tooLong = WrittenBytes<Bytes>(longName);
    // The last nine bytes are the name's terminator and the eight bytes stored after it, so the
    // extra letter lands just before the terminator.
    tooLong.insert(tooLong.end() - 9, 'b'); // 256 characters before the terminator
    EXPECT_FALSE(ReadFromBytes(copy, tooLong));
}

TEST(DetailTextureObjListTest, RoundTripsWithAndWithoutMeshAndRejectsBrokenFiles)
{
    CDetailTextureObjList list;
    auto* pPlain = new CDetailTextureObj;
    pPlain->m_nId = 4;
    pPlain->m_ptPosition = CPoint2i(100, 200);
    pPlain->m_size.cx = 64;
    pPlain->m_size.cy = 32;
    // Every byte of the 64-bit value differs, so losing its upper half or mixing up bytes would be
    // noticed.
    pPlain->m_nValue = 0x0102030405060708LL;
    strcpy(pPlain->m_acName, "grass.bmp");
    list.Append(pPlain);
    auto* pWithMesh = new CDetailTextureObj;
    pWithMesh->m_nId = 5;
    // The second entry carries a mesh and the first does not, so the record must also say whether
    // one follows.
    pWithMesh->m_pMesh = NewTriangleMesh();
    pWithMesh->m_nFurther = 9;
    list.Append(pWithMesh);
    Bytes bytes = WrittenBytes<Bytes>(list);
    CDetailTextureObjList copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(WrittenBytes<Bytes>(copy), bytes);
    EXPECT_EQ(copy.GetAt(0)->m_nValue, 0x0102030405060708LL);
    ASSERT_NE(copy.GetAt(1)->m_pMesh, nullptr);
    EXPECT_EQ(copy.GetAt(1)->m_pMesh->m_nFaceCount, 1);
    // With a mesh in the last entry, many of the cuts fall inside the mesh data, whose failure
    // must reach the list's own result.
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<CDetailTextureObjList>(); });

    // Version 2: no further values, which keep their defaults.
    Bytes v2;
    Put(v2, 1);
    Put(v2, 1);
    Put(v2, 2);
    Put(v2, 11);
    Put(v2, 1);
    Put(v2, 2);
    Put(v2, 1);
    Put(v2, 3);
    Put(v2, 4);
    v2.insert(v2.end(), 8, 0);
    PutText(v2, "mud.bmp");
    ASSERT_TRUE(ReadFromBytes(copy, v2));
    ASSERT_EQ(copy.GetCount(), 1);
    EXPECT_EQ(copy.GetAt(0)->m_nId, 11);
    EXPECT_EQ(copy.GetAt(0)->m_size.cy, 4);
    // These three are not in a version-2 record: a new object's 0, -1 and null must survive the
    // read.
    EXPECT_EQ(copy.GetAt(0)->m_nFurther, 0);
    EXPECT_EQ(copy.GetAt(0)->m_nFurther2, -1);
    EXPECT_EQ(copy.GetAt(0)->m_pMesh, nullptr);

    Bytes bad;
    Put(bad, 1);
    // 500 entries are announced and none follows; the entry read before must be gone as well.
    Put(bad, 500);
    EXPECT_FALSE(ReadFromBytes(copy, bad));
    EXPECT_EQ(copy.GetCount(), 0);
}

class SkyWaterSceneTest : public testing::Test
{
protected:
    // This field starts at 0 instead of being centred on the origin, while the sky mesh built from
    // it is centred on its own origin in x.
    SkyWaterSceneTest() : scene(&renderer) { scene.m_rcField = CRect2i(0, 0, 20000, 20000); }
    CNullRenderer renderer;
    C3DScrollScene scene;
};

TEST_F(SkyWaterSceneTest, VersionOneSkyBoxSpansTheFieldWithPlainColourSides)
{
    CSkyBoxInfo info; // as a version-1 record leaves it, every name empty
    CMeshInst* pInst = scene.BuildSkyBox(info, 35104, 35104, 33981000, "terrain");
    ASSERT_NE(pInst, nullptr);
    CMesh* pMesh = pInst->m_pMesh;
    ASSERT_NE(pMesh, nullptr);
    EXPECT_TRUE(pMesh->AreFaceIndicesValid());
    CVector3f min, max;
    ASSERT_TRUE(pMesh->GetFrameBounds(min, max));
    // The side is the field's 20000 times a size multiple of 1. The height is 20000 x 0.5 = 10000,
    // and the whole box is lowered by 10, giving -10 to 9990.
    EXPECT_FLOAT_EQ(max.x - min.x, 20000.0f);
    EXPECT_FLOAT_EQ(max.y, 9990.0f);
    EXPECT_FLOAT_EQ(min.y, -10.0f);
    ASSERT_EQ(pMesh->m_aMaterials.size(), 6u);
    ASSERT_EQ(pMesh->m_aGroups.size(), 6u);
    for (int i = 0; i < 6; ++i)
    {
        const CMaterial& material = pMesh->m_aMaterials[i];
        // An empty name means no texture: the side shows the plain sky colour instead, here the
        // default one.
        EXPECT_EQ(material.m_nTextureId, -1);
        EXPECT_NEAR(material.m_afColour[0], 130 / 255.0f, 1e-6);
        EXPECT_NEAR(material.m_afColour[2], 235 / 255.0f, 1e-6);
        EXPECT_EQ(pMesh->m_aGroups[i].m_nMaterial, i);
    }
    EXPECT_FLOAT_EQ(pMesh->m_aMaterials[1].m_afEmission[0], 0.35f);
    EXPECT_FLOAT_EQ(pMesh->m_aMaterials[1].m_afAmbient[1], 1.0f);
    EXPECT_EQ(pMesh->m_aMaterials[1].m_nWrapMode, MATERIAL_WRAP_REPEAT);
    EXPECT_NEAR(pMesh->m_aMaterials[0].m_afEmission[1], 210 / 255.0f, 1e-6);
    EXPECT_EQ(scene.GetMeshInst(35104), pInst);

    // Every face of the box turns its front inwards: its normal points to the centre's side.
    const CFrameData& frame = *pMesh->GetFrame(0);
    // Half way between -10 and 9990 is 4990; in x and z the box is centred on 0.
    CVector3f centre(0.0f, 4990.0f, 0.0f);
    for (const CFace& face : pMesh->m_aFaces)
    {
        const CVector3f& a = frame.m_aVertices[face.m_anVertex[0]];
        const CVector3f& b = frame.m_aVertices[face.m_anVertex[1]];
        const CVector3f& c = frame.m_aVertices[face.m_anVertex[2]];
        CVector3f ab(b.x - a.x, b.y - a.y, b.z - a.z), ac(c.x - a.x, c.y - a.y, c.z - a.z);
        // The cross product of two edges gives the normal from the order of the vertices. Only its
        // sign towards the centre matters, so it is not normalised; reversing a face's vertices
        // would make the value negative.
        CVector3f n(ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x);
        float fToCentre = n.x * (centre.x - a.x) + n.y * (centre.y - a.y) + n.z * (centre.z - a.z);
        EXPECT_GT(fToCentre, 0.0f);
    }
}

TEST_F(SkyWaterSceneTest, NamedSkySidesGetTexturesAndTheSizeMultiple)
{
    CSkyBoxInfo info;
    // Only one side is named, so the test can tell it from its plain neighbours. Its texture id is
    // the base 500 plus side number 3.
    info.m_aNames[4].SetText("east.bmp");
    info.m_nSizeMultiple = 2;
    info.m_dHeightFactor = 0.1;
    CMesh* pMesh = scene.BuildSkyBox(info, 1, 2, 500, "terrain")->m_pMesh;
    // Side 3 (x = +h) shows name 4.
    EXPECT_EQ(pMesh->m_aMaterials[3].m_nTextureId, 503);
    // A textured side is coloured white, so the picture keeps its own colours.
    EXPECT_EQ(pMesh->m_aMaterials[3].m_afColour[1], 1.0f);
    EXPECT_EQ(pMesh->m_aMaterials[4].m_nTextureId, -1);
    CVector3f min, max;
    ASSERT_TRUE(pMesh->GetFrameBounds(min, max));
    // Twice the field is 40000, so the sides stand at 20000 from the centre. The top is 40000 x
    // 0.1 - 10 = 3990.
    EXPECT_FLOAT_EQ(max.x, 20000.0f);
    EXPECT_FLOAT_EQ(max.y, 3990.0f);
    EXPECT_FLOAT_EQ(pMesh->m_aTexCoords[7].u, 20.0f);
}

TEST_F(SkyWaterSceneTest, WaterQuadIsFlatOrTiltedAndKeepsItsMeshAndTexture)
{
    CMesh* pMesh = scene.NewMesh(77);
    pMesh->SetSingleGroupAndMaterial();
    // Set before the quad is built, because rebuilding replaces the geometry but must keep the
    // mesh's id and the texture chosen for it.
    pMesh->SetMaterialTexture(1234, 0);
    CMeshInst* pInst = scene.NewMeshInst(78, 77, true, true);
    CWaterBox box;
    box.m_rcArea.Set(100, 200, 300, 600);
    box.m_fHeight = 12.0f;
    scene.BuildWaterQuad(box, pInst);
    EXPECT_EQ(pMesh->GetId(), 77);
    EXPECT_EQ(pMesh->GetMaterialTexture(0), 1234);
    EXPECT_TRUE(pMesh->AreFaceIndicesValid());
    const CFrameData& flat = *pMesh->GetFrame(0);
    for (const CVector3f& v : flat.m_aVertices)
        EXPECT_EQ(v.y, 12.0f);
    // Corner 0 is bottom left, and the others follow as bottom right, top right and top left. The
    // area's y runs along the world's z, so the bottom edge is z = 600.
    EXPECT_EQ(flat.m_aVertices[0].x, 100.0f);
    EXPECT_EQ(flat.m_aVertices[0].z, 600.0f);
    EXPECT_EQ(flat.m_aVertices[2].z, 200.0f);
    // The texture coordinates come from the box's default texture area, 0 to 20.
    EXPECT_EQ(pMesh->m_aTexCoords[0].v, 20.0f);
    EXPECT_EQ(pMesh->m_aTexCoords[2].u, 20.0f);
    EXPECT_EQ(pMesh->m_aMaterials[0].m_nWrapMode, MATERIAL_WRAP_REPEAT) << "the picture repeats over the water";

    box.m_fTilt1 = 30.0f; // raises the bottom edge by half the depth x sin 30
    box.m_fTilt2 = 90.0f; // raises the right edge by half the width
    scene.BuildWaterQuad(box, pInst);
    // Fetched again after the rebuild instead of reusing the earlier reference to the frame.
    const CFrameData& tilted = *pMesh->GetFrame(0);
    // Half the depth is 200 and half the width 100, so both tilts give 200 x sin 30 = 100 and 100
    // x sin 90 = 100. They cancel at bottom left and top right, and add up to 212 at bottom right
    // and -188 at top left.
    EXPECT_NEAR(tilted.m_aVertices[0].y, 12.0f - 100.0f + 100.0f, 1e-3);
    EXPECT_NEAR(tilted.m_aVertices[1].y, 12.0f + 100.0f + 100.0f, 1e-3);
    EXPECT_NEAR(tilted.m_aVertices[2].y, 12.0f + 100.0f - 100.0f, 1e-3);
    EXPECT_NEAR(tilted.m_aVertices[3].y, 12.0f - 100.0f - 100.0f, 1e-3);
    // Still two faces after the second build: the quad is replaced, not added to.
    EXPECT_EQ(pMesh->m_nFaceCount, 2);

    scene.BuildWaterQuad(box, nullptr); // nothing to rebuild
}
