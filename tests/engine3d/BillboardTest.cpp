// Billboard types and instances: grid frames, textures, the quad (mirrored too) and the colour
// factor as the renderer is handed them, culling against the view and the two sort orders of the
// visible array.
#include "engine3d/3DScene.h"
#include "engine3d/BillboardInst.h"
#include "engine3d/BillboardType.h"
#include "foundation/Plane.h"
#include "support/TempFolder.h"
#include "ui/ImageFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Writes a picture of one even colour, three bytes a pixel. The tests here depend on its size, not
// on its contents.
void WriteBmp(CTempFolder& folder, const char* pName, int32_t nWidth, int32_t nHeight)
{
    SBmpLayout bmp;
    bmp.nWidth = nWidth;
    bmp.nHeight = nHeight;
    bmp.rows.assign(nHeight, std::vector<uint8_t>(3 * nWidth, 0x40));
    folder.WriteBytes(pName, MakeBmp(bmp));
}

// Reads the first n entries and dereferences each, so n must be the count of filled entries and
// not the capacity of the array.
std::vector<int32_t> BillboardIds(CBillboardInst* const* ap, int32_t n)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < n; ++i)
        ids.push_back(ap[i]->m_nId);
    return ids;
}

// Six planes of a box from -1000 to 1000 on every axis, normals inwards.
std::vector<CPlane> BoxFrustum()
{
    // A plane holds the points where normal * p equals its distance, and what lies inside gives a
    // positive difference. For x = 1149 the second plane gives -1149 + 1000 = -149, that is 149
    // outside.
    return {CPlane(CVector3f(1, 0, 0), -1000),  CPlane(CVector3f(-1, 0, 0), -1000), CPlane(CVector3f(0, 1, 0), -1000),
            CPlane(CVector3f(0, -1, 0), -1000), CPlane(CVector3f(0, 0, 1), -1000),  CPlane(CVector3f(0, 0, -1), -1000)};
}
} // namespace

TEST(BillboardType, GridFramesRoundHalfUp)
{
    CTempFolder folder;
    // Four columns over 130 pixels make frames 32.5 wide, the half that the rounding needs; three
    // rows over 60 make them 20 high.
    WriteBmp(folder, "sheet.bmp", 130, 60);
    CBillboardType type;
    EXPECT_EQ(type.LoadGrid(4, 3, "sheet.bmp"), 0);
    ASSERT_EQ(type.GetFrameCount(), 12);
    EXPECT_EQ(type.m_aFrameRects[5], CRect2i(0, 0, 33, 20)) << "32.5 is rounded up";
    // Row 1, column 2 is frame 1 * 4 + 2 = 6. Its u runs from 2/4 to 3/4: the texture rectangle
    // comes from the grid itself and not from the rounded width, which would give 66/130 at the
    // left.
    const CRect2f& t = type.m_aTextureRects[type.GetFrameIndex(1, 2)];
    EXPECT_FLOAT_EQ(t.left, 0.5f);
    EXPECT_FLOAT_EQ(t.right, 0.75f);
    EXPECT_FLOAT_EQ(t.bottom, 1.0f / 3.0f) << "the upper edge's v";
    EXPECT_FLOAT_EQ(t.top, 2.0f / 3.0f) << "the lower edge's v";

    // A missing image gives empty quads; a grid without columns gives no frames.
    type.LoadGrid(2, 2, "missing.bmp");
    EXPECT_EQ(type.m_aFrameRects[3], CRect2i(0, 0, 0, 0));
    type.LoadGrid(0, 5, "sheet.bmp");
    EXPECT_EQ(type.GetFrameCount(), 0);
    // The product, 10000000000 frames, does not fit 32 bits, so such a grid has to be refused
    // before anything is sized by it.
    type.LoadGrid(100000, 100000, "sheet.bmp");
    EXPECT_EQ(type.GetFrameCount(), 0);
}

TEST(BillboardType, TexturesByMode)
{
    CBillboardType type;
    type.m_nFirstTexture = 500;
    type.m_nColumns = 4;
    EXPECT_EQ(type.GetTexture(2, 3), 500) << "mode 1 shares one texture";
    type.m_nTextureMode = 0;
    // In mode 0 each frame has its own texture, numbered row by row from the first: 500 + 2 * 4 +
    // 3 = 511. The instance below stands at row 1, column 0, which gives 504.
    EXPECT_EQ(type.GetTexture(2, 3), 511);
    CBillboardInst inst;
    EXPECT_EQ(inst.GetTexture(), -1);
    inst.m_pType = &type;
    inst.m_nFrameRow = 1;
    EXPECT_EQ(inst.GetTexture(), 504);
}

TEST(BillboardInst, QuadScalesFromThePivot)
{
    CBillboardType type;
    type.m_aFrameRects = {CRect2i(0, 0, 10, 20)};
    type.m_aTextureRects.resize(1);
    // The pivot is the offset of the frame's lower left corner from the instance's position, so a
    // width of 10 reaches from -5 to 5.
    type.m_ptPivot = CPoint2i(-5, 0);
    CBillboardInst inst;
    inst.m_pType = &type;
    inst.m_vPosition = CVector3f(100, 0, 200);
    inst.m_fScale = 2.0f;
    // The x scale multiplies the right edge's coordinate and not the width: 5 * 2 * 2 = 20, so the
    // corner lies at 100 + 20. Corners run lower left, lower right, upper right, upper left.
    inst.m_fScaleX = 2.0f;
    CVector3f corners[4];
    ASSERT_TRUE(inst.GetQuad(corners));
    // x from -5 to 5 around the pivot: the left edge stays at -10, the right doubles to 20.
    EXPECT_EQ(corners[0], CVector3f(90, 0, 200));
    EXPECT_EQ(corners[1], CVector3f(120, 0, 200));
    EXPECT_EQ(corners[2], CVector3f(120, 40, 200));
    EXPECT_EQ(corners[3], CVector3f(90, 40, 200));
    // Turned half round the height axis, the quad faces the other way.
    inst.m_qRotation.SetFromAxisAngle(g_fMathPi, CVector3f(0, 1, 0));
    ASSERT_TRUE(inst.GetQuad(corners));
    // The offset of 20 becomes -20, hence 80. The float value of pi leaves a small remainder in
    // the rotation, so the comparison needs a tolerance.
    EXPECT_NEAR(corners[1].x, 80.0f, 1e-4);
    inst.m_nFrameColumn = 1;
    EXPECT_FALSE(inst.GetQuad(corners)) << "a frame the type does not have";
}

TEST(BillboardInst, MirroredQuadFlipsAboutThePivotAsDrawnAndPicked)
{
    // x from -2 to 8 about the pivot; u 0.25 at the left edge, 0.75 at the right.
    CBillboardType type;
    type.m_aFrameRects = {CRect2i(0, 0, 10, 20)};
    CRect2f tex;
    // The arguments are left, top, right, bottom. Top holds the lower edge's v and bottom the
    // upper edge's.
    tex.Set(0.25f, 1.0f, 0.75f, 0.0f);
    type.m_aTextureRects = {tex};
    type.m_ptPivot = CPoint2i(-2, 0);
    struct SCase
    {
        bool bMirrored;
        // Mirroring negates both edges and swaps them, so that x0 stays the smaller: -2..8 becomes
        // -8..2. The u values change places with them, which turns the picture round.
        float x0, x1, u0, u1;
    };
    for (const SCase& c : {SCase{false, -2.0f, 8.0f, 0.25f, 0.75f}, SCase{true, -8.0f, 2.0f, 0.75f, 0.25f}})
    {
        SCOPED_TRACE(c.bMirrored ? "mirrored" : "plain");
        CBillboardInst inst;
        inst.m_pType = &type;
        inst.m_vPosition = CVector3f(100, 0, 0);
        inst.m_bMirrored = c.bMirrored;
        S3DBillboardDraw draw;
        // The renderer draws from this description while picking asks GetQuad. Both have to apply
        // the mirror in the same way, or a click would miss what is on the screen.
        ASSERT_TRUE(C3DScene::DescribeBillboard(inst, draw));
        EXPECT_EQ(draw.bMirrored, c.bMirrored);
        float x0 = 0, x1 = 0, u0 = 0, u1 = 0;
        draw.GetEdges(x0, x1, u0, u1);
        EXPECT_FLOAT_EQ(x0, c.x0);
        EXPECT_FLOAT_EQ(x1, c.x1);
        EXPECT_FLOAT_EQ(u0, c.u0);
        EXPECT_FLOAT_EQ(u1, c.u1);
        EXPECT_FLOAT_EQ(draw.fVLower, 1.0f) << "v is not touched";
        // Picking uses the same quad.
        CVector3f corners[4];
        ASSERT_TRUE(inst.GetQuad(corners));
        EXPECT_EQ(corners[0], CVector3f(100 + c.x0, 0, 0));
        EXPECT_EQ(corners[2], CVector3f(100 + c.x1, 20, 0));
    }
}

TEST(BillboardInst, ScaledQuadIsDrawnAsPicked)
{
    // x from -2 to 8 and y from 0 to 20 about the pivot.
    CBillboardType type;
    type.m_aFrameRects = {CRect2i(0, 0, 10, 20)};
    type.m_ptPivot = CPoint2i(-2, 0);
    struct SCase
    {
        float s, sx, sy;
        bool bMirrored;
        // Mirroring comes before the stretch. In the last case -2..8 is mirrored to -8..2, the
        // overall scale makes it -16..4, and the x scale then moves the right edge to 8.
        // Stretching first would give -32..4.
        float x0, x1, y1;
    };
    // The x and y scales stretch only the right and upper edges, whatever the overall scale.
    for (const SCase& c : {SCase{1, 1, 1, false, -2, 8, 20}, SCase{1, 2, 1, false, -2, 16, 20},
                           SCase{2, 1, 3, false, -4, 16, 120}, SCase{2, 2, 1, true, -16, 8, 40}})
    {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.sx << " " << c.sy << (c.bMirrored ? " mirrored" : ""));
        CBillboardInst inst;
        inst.m_pType = &type;
        inst.m_fScale = c.s;
        inst.m_fScaleX = c.sx;
        inst.m_fScaleY = c.sy;
        inst.m_bMirrored = c.bMirrored;
        S3DBillboardDraw draw;
        ASSERT_TRUE(C3DScene::DescribeBillboard(inst, draw));
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0, u0 = 0, u1 = 0;
        draw.GetScaledQuad(x0, x1, y0, y1, u0, u1);
        EXPECT_FLOAT_EQ(x0, c.x0);
        EXPECT_FLOAT_EQ(x1, c.x1);
        EXPECT_FLOAT_EQ(y0, 0.0f);
        EXPECT_FLOAT_EQ(y1, c.y1);
        CVector3f corners[4];
        ASSERT_TRUE(inst.GetQuad(corners));
        // The instance keeps its default position at the origin, so the corners can be compared
        // with the draw edges directly.
        EXPECT_EQ(corners[0], CVector3f(x0, y0, 0));
        EXPECT_EQ(corners[2], CVector3f(x1, y1, 0));
    }
}

TEST(BillboardInst, ColourFactorTintsOnlyWhenAsked)
{
    CBillboardType type;
    type.m_aFrameRects = {CRect2i(0, 0, 10, 20)};
    CBillboardInst inst;
    inst.m_pType = &type;
    const float afAmbient[4] = {1.0f, 0.5f, 0.2f, 1.0f};
    std::copy(afAmbient, afAmbient + 4, inst.m_material.m_afAmbient);
    inst.m_material.m_afEmission[0] = 0.4f;
    inst.m_material.m_fShininess = 12.0f;
    const float afFactor[4] = {0.5f, 2.0f, 0.0f, 0.25f};
    std::copy(afFactor, afFactor + 4, inst.m_afColourFactor);

    S3DBillboardDraw plain;
    ASSERT_TRUE(C3DScene::DescribeBillboard(inst, plain));
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(plain.surface.afAmbient[i], afAmbient[i]) << "factor set but not asked for";

    // The factor has been set all along; this flag alone decides whether it is applied.
    inst.m_bUseColourFactor = 1;
    S3DBillboardDraw tinted;
    ASSERT_TRUE(C3DScene::DescribeBillboard(inst, tinted));
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(tinted.surface.afAmbient[i], afAmbient[i] * afFactor[i]) << i;
        // Products are not clamped to 1: the second component of the factor is 2, and so is the
        // resulting diffuse value.
        EXPECT_FLOAT_EQ(tinted.surface.afDiffuse[i], afFactor[i]) << "diffuse starts white";
        EXPECT_FLOAT_EQ(tinted.surface.afSpecular[i], plain.surface.afSpecular[i] * afFactor[i]);
        EXPECT_FLOAT_EQ(tinted.surface.afColour[i], plain.surface.afColour[i])
            << "the vertex colour is no lighting colour";
    }
    EXPECT_FLOAT_EQ(tinted.surface.afEmission[0], 0.2f);
    EXPECT_FLOAT_EQ(tinted.surface.fShininess, 12.0f);
    // The factor must go into the description's copy. Multiplied into the material itself it would
    // tint again at each draw: 1, 0.5, 0.25 and so on.
    EXPECT_FLOAT_EQ(inst.m_material.m_afAmbient[0], 1.0f) << "the instance's own material is left alone";
}

TEST(BillboardInst, ListCountsFromOne)
{
    CBillboardInstList list;
    list.Append(new CBillboardInst);
    list.Append(new CBillboardInst);
    // Positions 0 and count + 1 both give null, so a loop over the list runs from 1 up to and
    // including the count.
    EXPECT_EQ(list.GetAt(0), nullptr);
    EXPECT_NE(list.GetAt(1), nullptr);
    EXPECT_NE(list.GetAt(2), list.GetAt(1));
    EXPECT_EQ(list.GetAt(3), nullptr);
    CBillboardInstMap map;
    CBillboardInst a, b;
    a.m_nId = b.m_nId = 4;
    // The map is handed the addresses of local objects, so it must not delete what it holds, nor
    // what a later instance replaces.
    map.Insert(&a);
    map.Insert(&b);
    EXPECT_EQ(map.Find(4), &b) << "the later instance replaces the earlier";
    EXPECT_EQ(map.Find(5), nullptr);
}

TEST(BillboardCull, KeepsVisibleInstancesInsideTheViewInIdOrder)
{
    // Owns the instances while the map and the arrays hold plain pointers. Being declared first,
    // it is destroyed last.
    std::vector<std::unique_ptr<CBillboardInst>> insts;
    CBillboardInstMap map;
    auto add = [&](int32_t nId, CVector3f position, bool bVisible)
    {
        insts.push_back(std::make_unique<CBillboardInst>());
        insts.back()->m_nId = nId;
        insts.back()->m_vPosition = position;
        insts.back()->m_bVisible = bVisible;
        map.Insert(insts.back().get());
    };
    add(9, CVector3f(0, 0, 0), true);
    add(3, CVector3f(1149, 0, 0), true);  // 149 beyond a plane: still kept
    add(5, CVector3f(0, -1150, 0), true); // 150 beyond: culled
    add(1, CVector3f(0, 0, 0), false);    // hidden
    // 100 beyond a plane and so within the margin, which ends at 150. The ids are added out of
    // order on purpose: 9, 3, 5, 1, 7 must come out ascending.
    add(7, CVector3f(0, 0, -1100), true);
    std::vector<CPlane> frustum = BoxFrustum();
    std::vector<CBillboardInst*> visible(8, nullptr);
    int32_t n = BILLBOARD_Cull(map, frustum.data(), visible.data(), 8);
    EXPECT_EQ(BillboardIds(visible.data(), n), (std::vector<int32_t>{3, 7, 9}));
    // Without planes the visible flag is the one test left: 5 comes back, while the hidden 1 stays
    // out.
    n = BILLBOARD_Cull(map, nullptr, visible.data(), 8);
    EXPECT_EQ(BillboardIds(visible.data(), n), (std::vector<int32_t>{3, 5, 7, 9}));
    // A full array stops culling without writing past its end.
    std::vector<CBillboardInst*> small(3, nullptr);
    // A marker behind the three usable entries. Four instances are visible, so a cull that ignored
    // the limit would overwrite it. The false address is compared but not dereferenced.
    small.push_back(reinterpret_cast<CBillboardInst*>(0x1));
    n = BILLBOARD_Cull(map, nullptr, small.data(), 3);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(small[3], reinterpret_cast<CBillboardInst*>(0x1));
}

// The cull walks the map's array in id order: what enters or leaves the map after a cull is seen
// by the next one, and an instance that replaces another under its id is the one found.
TEST(BillboardCull, SeesWhatEntersAndLeavesTheMapAfterAnEarlierCull)
{
    CBillboardInst a, b, c, d;
    a.m_nId = 8;
    b.m_nId = 2;
    c.m_nId = 5;
    d.m_nId = 5;
    CBillboardInstMap map;
    map.Insert(&a);
    map.Insert(&b);
    std::vector<CBillboardInst*> visible(8, nullptr);
    // The cull fills the array in place and data() stays the same, so it does not matter which
    // argument is evaluated first.
    EXPECT_EQ(BillboardIds(visible.data(), BILLBOARD_Cull(map, nullptr, visible.data(), 8)),
              (std::vector<int32_t>{2, 8}));
    // Id 5 belongs between the two already there, so appending it to the order of the earlier cull
    // would not do.
    map.Insert(&c);
    EXPECT_EQ(BillboardIds(visible.data(), BILLBOARD_Cull(map, nullptr, visible.data(), 8)),
              (std::vector<int32_t>{2, 5, 8}));
    map.Insert(&d);
    EXPECT_EQ(BILLBOARD_Cull(map, nullptr, visible.data(), 8), 3);
    EXPECT_EQ(visible[1], &d) << "the later instance under an id replaces the earlier";
    EXPECT_EQ(map.Find(5), &d);
    // Erase hands back the instance it took out, or null for an unknown id. The instance itself
    // lives on.
    EXPECT_EQ(map.Erase(2), &b);
    EXPECT_EQ(map.Erase(2), nullptr) << "an id taken out is gone";
    EXPECT_EQ(map.Find(2), nullptr);
    EXPECT_EQ(BillboardIds(visible.data(), BILLBOARD_Cull(map, nullptr, visible.data(), 8)),
              (std::vector<int32_t>{5, 8}));
    EXPECT_EQ(map.size(), 2u);
}

TEST(BillboardSort, ByViewAndForRendering)
{
    CBillboardType typeA, typeB;
    typeA.m_nFirstTexture = 20;
    typeB.m_nFirstTexture = 10;
    std::vector<std::unique_ptr<CBillboardInst>> insts;
    auto add = [&](int32_t nId, int32_t nLayer, float z, float fBias, CBillboardType* pType)
    {
        insts.push_back(std::make_unique<CBillboardInst>());
        CBillboardInst& inst = *insts.back();
        inst.m_nId = nId;
        inst.m_nLayer = nLayer;
        inst.m_vPosition = CVector3f(0, 0, z);
        inst.m_fDepthBias = fBias;
        inst.m_pType = pType;
    };
    add(1, 1, 0, 0, &typeA);
    add(2, 0, 50, 0, &typeA);
    add(3, 0, -50, 0, &typeA);
    add(4, 0, 10, -100, &typeB); // the bias brings it in front of -50
    add(5, 0, 50, 0, &typeB);
    add(6, 0, 50, 0, &typeA);
    std::vector<CBillboardInst*> visible;
    for (auto& p : insts)
        visible.push_back(p.get());

    float fSin = 0, fCos = 0;
    // Lower layers come first, then lower keys, then lower ids. With cosine 1 the key is z plus
    // bias: 4 has 10 - 100 = -90, 3 has -50, and 2, 5 and 6 share 50. Layer 1 puts 1 last.
    BILLBOARD_SortByView(visible.data(), 6, 0.0f, fSin, fCos);
    EXPECT_EQ(BillboardIds(visible.data(), 6), (std::vector<int32_t>{4, 3, 2, 5, 6, 1}));
    EXPECT_FLOAT_EQ(fCos, 1.0f);
    // Looking the other way (180 degrees) turns the key round; the bias still pulls 4 in front.
    BILLBOARD_SortByView(visible.data(), 6, 180.0f, fSin, fCos);
    // With cosine -1 the keys are -10 - 100 = -110 for 4, -50 for 2, 5 and 6, and 50 for 3. The
    // bias is not turned round with the view.
    EXPECT_EQ(BillboardIds(visible.data(), 6), (std::vector<int32_t>{4, 2, 5, 6, 3, 1}));
    // Render order: layer, bias, texture, key, id.
    BILLBOARD_SortByView(visible.data(), 6, 0.0f, fSin, fCos);
    // Takes the sine and cosine that SortByView wrote, so that call has to come first and with the
    // same angle. Texture 10 now puts 5 ahead of 3, although 3 has the lower key.
    BILLBOARD_SortRenderList(visible.data(), 6, fSin, fCos);
    EXPECT_EQ(BillboardIds(visible.data(), 6), (std::vector<int32_t>{4, 5, 3, 2, 6, 1}));
    // A position that is not a number sorts as key 0 instead of breaking the sort.
    insts[2]->m_vPosition.z = std::nanf("");
    // Every ordered comparison with NaN is false, so it would count as equal to all keys while
    // those differ among themselves. std::sort does not allow such an order.
    BILLBOARD_SortByView(visible.data(), 6, 0.0f, fSin, fCos);
    EXPECT_EQ(visible.size(), 6u);
}

#include "foundation/FileStream.h"
#include "ui/ImageShrinkData.h"

TEST(BillboardType, ShrinkDataFramesKeepTheirPlaceInTheirCells)
{
    CTempFolder folder;
    WriteBmp(folder, "packed.bmp", 100, 50);
    CImageShrinkData data;
    ASSERT_TRUE(data.SetSize(1, 2));
    // Cell (0, 1) spans x 64..128 and y 0..80 of the sheet; its visible part 70..100 by 10..60
    // was packed at 40..70 by 0..50.
    ASSERT_TRUE(data.SetCell(0, 0, CRect2i(0, 0, 64, 80), CRect2i(0, 0, 64, 80), CRect2i(0, 0, 40, 50)));
    // The rectangles are the cell, its visible part on the sheet and the place of that part in the
    // packed picture. The last two are both 30 by 50.
    ASSERT_TRUE(data.SetCell(0, 1, CRect2i(64, 0, 128, 80), CRect2i(70, 10, 100, 60), CRect2i(40, 0, 70, 50)));
    CFileStream stream;
    ASSERT_TRUE(stream.Open("sheet.isd", "wb"));
    ASSERT_TRUE(data.Write(stream));
    // Closing brings buffered bytes to the file before the type opens it by name.
    stream.Close();

    CBillboardType type;
    EXPECT_EQ(type.LoadFromShrinkData("sheet.isd", "packed.bmp"), 0);
    ASSERT_EQ(type.GetFrameCount(), 2);
    EXPECT_EQ(type.m_nColumns, 2);
    // x 6..36 within the cell; y from 80 - 60 = 20 (lower edge) to 80 - 10 = 70 (upper edge).
    EXPECT_EQ(type.m_aFrameRects[1], CRect2i(6, 20, 36, 70));
    // The texture comes from the packed place in the 100 by 50 picture: u from 40/100 to 70/100, v
    // from 0/50 to 50/50.
    const CRect2f& t = type.m_aTextureRects[1];
    EXPECT_FLOAT_EQ(t.left, 0.4f);
    EXPECT_FLOAT_EQ(t.right, 0.7f);
    EXPECT_FLOAT_EQ(t.bottom, 0.0f) << "the upper edge's v";
    EXPECT_FLOAT_EQ(t.top, 1.0f) << "the lower edge's v";

    CBillboardType missing;
    // The result is 0 here just as after a successful load, so the frame count is what tells the
    // two apart.
    EXPECT_EQ(missing.LoadFromShrinkData("missing.isd", "packed.bmp"), 0);
    EXPECT_EQ(missing.GetFrameCount(), 0);
}
