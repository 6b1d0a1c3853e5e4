// Mesh instances: drawing order, flashing, the mesh-list file; footprints of structures.
#include "engine3d/MeshInst.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInstList.h"
#include "engine3d/MeshList.h"
#include "engine3d/ObjLoader.h"
#include "foundation/FileStream.h"
#include "foundation/Rect2iList.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A flat box mesh from -halfX..halfX and -halfZ..halfZ.
std::unique_ptr<CMesh> BoxMesh(float fHalfX, float fHalfZ, int32_t nTexture = -1)
{
    auto pMesh = std::make_unique<CMesh>();
    char acText[256];
    // Two triangles over four corners; OBJ indices count from 1. The third corner is raised to y
    // 5, which gives the mesh some height but leaves its x and z extents alone.
    snprintf(acText, sizeof(acText), "v %g 0 %g\nv %g 0 %g\nv %g 5 %g\nv %g 0 %g\nf 1 2 3\nf 1 3 4\n", -fHalfX, -fHalfZ,
             fHalfX, -fHalfZ, fHalfX, fHalfZ, -fHalfX, fHalfZ);
    CObjLoader loader;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
    // returns the mesh cannot do.
    EXPECT_TRUE(loader.LoadObjFromMemory(pMesh.get(), 0, acText, strlen(acText)));
    pMesh->SetMaterialTexture(nTexture, 0);
    return pMesh;
}

std::vector<CRect2i> Rects(const CRect2iList& list)
{
    return std::vector<CRect2i>(list.begin(), list.end());
}

std::vector<int32_t> MeshInstIds(const CMeshInstList& list)
{
    std::vector<int32_t> ids;
    for (CMeshInst* pInst : list)
        ids.push_back(pInst->m_nId);
    return ids;
}
} // namespace

TEST(MeshInst, MapPointTruncatesTowardZero)
{
    CMeshInst inst;
    inst.m_vPosition = CVector3f(10.9f, 99.0f, -3.7f);
    // The map's y is the world's z, and the height of 99 is dropped. Rounding down would turn -3.7
    // into -4, so negative positions show the difference.
    EXPECT_EQ(inst.GetMapPoint(), CPoint2i(10, -3));
}

TEST(MeshInst, FlashStepsAllFourComponentsWithOneDirection)
{
    CMeshInst inst;
    for (float& f : inst.m_material.m_afEmission)
        f = 0.95f;
    // A step is 0.1. The first component reaches 1.05, is held at 1 and flips the shared direction
    // at once, so the other three already go down: 0.95 - 0.1 = 0.85.
    inst.UpdateFlash();
    EXPECT_FLOAT_EQ(inst.m_material.m_afEmission[0], 1.0f);
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(inst.m_material.m_afEmission[i], 0.85f, 1e-6);
    EXPECT_EQ(inst.m_bFlashRising, 0);
    // Falling, the first component to pass 0 turns the rest upwards again.
    for (float& f : inst.m_material.m_afEmission)
        f = 0.05f;
    // The same downwards: 0.05 - 0.1 is held at 0, and the rest rise to 0.15. Components that
    // started equal are therefore apart after a turn.
    inst.UpdateFlash();
    EXPECT_FLOAT_EQ(inst.m_material.m_afEmission[0], 0.0f);
    EXPECT_NEAR(inst.m_material.m_afEmission[1], 0.15f, 1e-6);
    EXPECT_EQ(inst.m_bFlashRising, 1);
}

TEST(MeshInstList, SortsByPriorityTextureThenIdAndKeepsTies)
{
    auto pLow = BoxMesh(1, 1, 5);
    auto pHigh = BoxMesh(1, 1, 9);
    std::vector<std::unique_ptr<CMeshInst>> insts;
    CMeshInstList list;
    struct
    {
        int32_t nId, nPriority;
        CMesh* pMesh;
    } entries[] = {{4, 0, pHigh.get()}, {3, 0, pLow.get()}, {1, 1, pLow.get()},
                   {2, 0, pLow.get()},  {0, 0, nullptr},    {2, 0, pLow.get()}};
    for (const auto& entry : entries)
    {
        insts.push_back(std::make_unique<CMeshInst>());
        insts.back()->m_nId = entry.nId;
        insts.back()->m_nPriority = entry.nPriority;
        insts.back()->m_pMesh = entry.pMesh;
        list.Append(insts.back().get());
    }
    list.Sort();
    // Within priority 0 the instance without a mesh leads, then texture 5 with ids 2, 2, 3, then
    // texture 9 with id 4. Id 1 has a low texture but priority 1, so it comes last.
    EXPECT_EQ(MeshInstIds(list), (std::vector<int32_t>{0, 2, 2, 3, 4, 1}));
    // Equal keys keep their order: the first id-2 instance stays first.
    auto it = std::next(list.begin());
    EXPECT_EQ(*it, insts[3].get());
    // Neither of two equal instances may claim to come after the other. The sort needs such a
    // strict comparison, and keeping ties in place rests on it.
    EXPECT_FALSE(insts[3]->IsDrawnAfter(*insts[5]));
    EXPECT_FALSE(insts[5]->IsDrawnAfter(*insts[3]));

    EXPECT_EQ(list.Find(3), insts[1].get());
    // The instances belong to insts, so the list is told false and must leave the object alone
    // when it drops the entry.
    EXPECT_TRUE(list.Remove(2, false));
    EXPECT_EQ(MeshInstIds(list), (std::vector<int32_t>{0, 2, 3, 4, 1})) << "only the first instance with the id";
    EXPECT_FALSE(list.Remove(77, false));
    CMeshInstList copy;
    copy.Assign(list);
    // Appending a list to itself must stop at the entries it had at the start: 5 become 10. A walk
    // to the moving end would not finish.
    copy.AppendAll(copy);
    EXPECT_EQ(copy.GetCount(), 10);
}

TEST(MeshList, ReadsListsAndBareRecords)
{
    auto pA = BoxMesh(1, 1, 3);
    pA->SetId(11);
    auto pB = BoxMesh(2, 2, 4);
    pB->SetId(12);
    CMeshList source;
    source.Append(pA.get());
    source.Append(pB.get());
    std::string listBytes = WrittenBytes(source);
    // The two meshes belong to pA and pB, so the list lets go of them without deleting them.
    source.Clear(false);

    CMeshList list;
    ASSERT_TRUE(ReadFromBytes(list, listBytes));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Find(12)->GetMaterialTexture(0), 4);
    EXPECT_EQ(WrittenBytes(list), listBytes);
    // These meshes were created by the read and have no other owner, so here the list has to
    // delete them.
    list.Clear(true);

    // A bare record (tag 1 is its version) gets id 0 and texture 0 whatever it stores.
    ASSERT_TRUE(ReadFromBytes(list, WrittenBytes(*pA)));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ((*list.begin())->GetId(), 0);
    EXPECT_EQ((*list.begin())->GetMaterialTexture(0), 0);
    list.Clear(true);

    // Shaped like a list, with a tag, a count of 1 and one record, but the tag is neither the
    // list's nor a bare record's version, so nothing is read.
    EXPECT_FALSE(ReadFromBytes(list, Le32({3, 1}) + WrittenBytes(*pA)));
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_FALSE(ReadFromBytes(list, Le32({CMeshList::LIST_TAG, 0x7FFFFFFF}))) << "a count the file cannot hold";
    // The count is stored signed, so a negative one has to be refused as well as one that is too
    // large.
    EXPECT_FALSE(ReadFromBytes(list, Le32({CMeshList::LIST_TAG, -1})));
    // The second record cut short: the first stays, the read fails.
    EXPECT_FALSE(ReadFromBytes(list, listBytes.substr(0, listBytes.size() - 2)));
    EXPECT_EQ(list.GetCount(), 1);
    // A failed read can leave meshes behind, and they are the caller's to delete just as after a
    // successful one.
    list.Clear(true);
}

TEST(MeshInstFootprint, BoundingRectangleTurnsAndRounds)
{
    auto pMesh = BoxMesh(47, 15);
    CMeshInst inst;
    inst.m_pMesh = pMesh.get();
    inst.m_vPosition = CVector3f(1000.5f, 0.0f, 999.5f);
    CRect2iList rects;
    inst.GetFootprintRects(rects);
    // Halves round up on all four sides: x 953.5 and 1047.5 become 954 and 1048, z 984.5 and
    // 1014.5 become 985 and 1015.
    EXPECT_EQ(Rects(rects), (std::vector<CRect2i>{CRect2i(954, 985, 1048, 1015)}));

    // A quarter turn about the height axis swaps the extents.
    inst.m_qRotation.SetFromAxisAngle(g_fMathHalfPi, CVector3f(0.0f, 1.0f, 0.0f));
    inst.m_vPosition = CVector3f(0.0f, 0.0f, 0.0f);
    // GetFootprintRects appends, so the rectangle of the first call has to go before the next
    // comparison.
    rects.RemoveAll();
    inst.GetFootprintRects(rects);
    // The turn leaves tiny remainders in the corners; rounding to whole units absorbs them, so
    // exact numbers can be expected.
    EXPECT_EQ(Rects(rects), (std::vector<CRect2i>{CRect2i(-15, -47, 15, 47)}));

    CMeshInst empty;
    empty.GetFootprintRects(rects);
    empty.BuildTerrainFootprint(0, TERRAIN_WALL_A, "x.obj", rects, 0);
    EXPECT_EQ(rects.GetCount(), 1) << "no mesh, nothing appended";
}

namespace
{
// One call of BuildTerrainFootprint and its result. The flags choose the kind of structure, the
// mesh name the piece within that kind, and the facing the side on which its bands lie.
struct SFootprintCase
{
    const char* pName;
    int32_t nFacing;
    int32_t nFlags;
    const char* pMeshName;
    BYTE bWiden;
    // Separate from nFacing: the rotation changes the bounding box that is measured, while the
    // facing is just an argument. A case has to set both if they are to match.
    bool bTurned; // the mesh lies across (its bounding box 32 by 96)
    // Compared as a vector, so the order in which the rectangles are appended counts too.
    std::vector<CRect2i> expected;
};

// A piece whose bounding box is 95 by 31 units (W = 96, H = 32 once raised to even), at (1000, 1000).
std::vector<CRect2i> Footprint(const SFootprintCase& c)
{
    auto pMesh = BoxMesh(47, 15);
    CMeshInst inst;
    inst.m_pMesh = pMesh.get();
    inst.m_vPosition = CVector3f(1000.0f, 0.0f, 1000.0f);
    if (c.bTurned)
        inst.m_qRotation.SetFromAxisAngle(g_fMathHalfPi, CVector3f(0.0f, 1.0f, 0.0f));
    CRect2iList rects;
    rects.AddTail(CRect2i(1, 2, 3, 4)); // appended to, never cleared
    inst.BuildTerrainFootprint(c.nFacing, c.nFlags, c.pMeshName, rects, c.bWiden);
    std::vector<CRect2i> out = Rects(rects);
    // The rectangle put in beforehand must still be first and unchanged; it is then removed, so
    // that the cases list just what the call added.
    EXPECT_EQ(out.front(), CRect2i(1, 2, 3, 4));
    out.erase(out.begin());
    return out;
}
} // namespace

TEST(MeshInstFootprint, StructuresByKindNameAndFacing)
{
    const char* kSmall = "MeshObjWall_bexaCastleWallwithBase1_Small.obj";
    // Wall, stair, building and bridge bands are widened outwards to a grid of 16, and right and
    // bottom are then one less. For the straight wall x 1000 - 48 = 952 goes down to 944, and 1048
    // goes up to 1056, giving 1055. What is not recognised falls back to the plain bounding
    // rectangle, 1000 -/+ 47 by 1000 -/+ 15, off the grid.
    const SFootprintCase cases[] = {
        {"straight wall", 0, TERRAIN_WALL_A, kSmall, 0, false, {CRect2i(944, 960, 1055, 975)}},
        {"straight wall widened", 0, TERRAIN_WALL_A, kSmall, 1, false, {CRect2i(944, 944, 1055, 975)}},
        {"straight wall facing 2", 2, TERRAIN_WALL_A, kSmall, 1, false, {CRect2i(944, 1024, 1055, 1055)}},
        {"straight wall facing 3 widens left", 3, TERRAIN_WALL_A, kSmall, 1, true, {CRect2i(944, 944, 975, 1055)}},
        {"straight wall facing 1 widens right", 1, TERRAIN_WALL_A, kSmall, 1, true, {CRect2i(1024, 944, 1055, 1055)}},
        {"wall end left",
         0,
         TERRAIN_WALL_A,
         "MeshObjWall_bexaCastleWallwithBase1_EndLeft.obj",
         0,
         false,
         {CRect2i(896, 960, 1007, 975), CRect2i(896, 960, 911, 1055)}},
        {"other wall piece, two bands",
         0,
         TERRAIN_WALL_A,
         "MeshObjWall_Other.obj",
         1,
         false,
         {CRect2i(944, 960, 1055, 991), CRect2i(944, 1008, 1055, 1023)}},
        {"corner joins its bands",
         0,
         TERRAIN_WALL_B,
         "MeshObjWall_bexaCastleWallwithBase1_Corner.obj",
         1,
         false,
         {CRect2i(944, 960, 975, 1071), CRect2i(944, 944, 1071, 975)}},
        {"corner 2 joins the other way",
         0,
         TERRAIN_WALL_B,
         "MeshObjWall_bexaCastleWallwithBase1_Corner2.obj",
         0,
         false,
         {CRect2i(896, 960, 975, 975), CRect2i(960, 896, 975, 975)}},
        {"other corner",
         0,
         TERRAIN_WALL_B,
         "MeshObjWall_Corner.obj",
         1,
         false,
         {CRect2i(928, 960, 1055, 991), CRect2i(928, 976, 959, 1023)}},
        {"third kind, long",
         0,
         TERRAIN_WALL_C,
         "MeshObjWall_Long.obj",
         0,
         false,
         {CRect2i(944, 976, 1055, 991), CRect2i(944, 1008, 991, 1023), CRect2i(1008, 1008, 1055, 1023)}},
        {"third kind, short", 0, TERRAIN_WALL_C, "MeshObjWall_Short.obj", 0, false, {CRect2i(944, 976, 1055, 991)}},
        {"third kind, cross", 0, TERRAIN_WALL_C, "MeshObjWall_Cross.obj", 0, false, {}},
        {"third kind, unknown", 0, TERRAIN_WALL_C, "MeshObjWall_Tower.obj", 0, false, {CRect2i(953, 985, 1047, 1015)}},
        {"stairs left",
         0,
         TERRAIN_STAIRS,
         "MeshObjStaiLeft.obj",
         1,
         false,
         {CRect2i(944, 976, 1023, 991), CRect2i(1040, 976, 1071, 1023), CRect2i(944, 1008, 1071, 1039)}},
        {"stairs left facing 2",
         2,
         TERRAIN_STAIRS,
         "MeshObjStaiLeft.obj",
         1,
         false,
         {CRect2i(976, 1008, 1055, 1023), CRect2i(928, 976, 959, 1023), CRect2i(944, 960, 1055, 991)}},
        {"stairs right joins",
         0,
         TERRAIN_STAIRS,
         "MeshObjStaiRight.obj",
         1,
         false,
         {CRect2i(944, 976, 1071, 1007), CRect2i(1040, 976, 1071, 1023), CRect2i(944, 1008, 1023, 1023)}},
        {"stairs straight facing 2",
         2,
         TERRAIN_STAIRS,
         "MeshObjStaiStraight.obj",
         1,
         false,
         {CRect2i(944, 1008, 1071, 1039), CRect2i(944, 960, 1071, 991)}},
        {"stairs, unknown", 0, TERRAIN_STAIRS, "MeshObjStaiUp.obj", 1, false, {CRect2i(953, 985, 1047, 1015)}},
        {"building",
         0,
         TERRAIN_BUILDING | TERRAIN_BRIDGE,
         "any.obj",
         0,
         false,
         {CRect2i(944, 976, 1055, 991), CRect2i(944, 1008, 1055, 1023)}},
        {"stone bridge widens 32",
         0,
         TERRAIN_BRIDGE,
         "MeshObjBrdg_StoneBridge.obj",
         1,
         false,
         {CRect2i(912, 976, 959, 1023), CRect2i(1040, 976, 1087, 1023)}},
        {"hanging bridge",
         0,
         TERRAIN_BRIDGE,
         "MeshObjBrdg_hangingBridge.obj",
         1,
         false,
         {CRect2i(944, 944, 1055, 991), CRect2i(944, 1008, 1055, 1055)}},
        {"unknown bridge", 0, TERRAIN_BRIDGE, "MeshObjBrdg_Other.obj", 1, false, {CRect2i(953, 985, 1047, 1015)}},
        {"no bits", 0, 0x1, "MeshObjWall_bexaCastleWallwithBase1_Small.obj", 1, false, {CRect2i(953, 985, 1047, 1015)}},
        {"facing beyond 3", 4, TERRAIN_WALL_A, kSmall, 1, false, {CRect2i(953, 985, 1047, 1015)}},
        {"keep",
         0,
         TERRAIN_KEEP,
         "MeshObjKeep_PalaceBase1.obj",
         1,
         false,
         {CRect2i(372, 470, 770, 518), CRect2i(372, 470, 419, 770), CRect2i(1230, 470, 1628, 518),
          CRect2i(1581, 470, 1628, 770), CRect2i(372, 1482, 770, 1530), CRect2i(372, 1230, 419, 1530),
          CRect2i(1230, 1482, 1628, 1530), CRect2i(1581, 1230, 1628, 1530)}},
        {"keep facing 3",
         3,
         TERRAIN_KEEP,
         "MeshObjKeep_PalaceBase1.obj",
         0,
         false,
         {CRect2i(470, 372, 515, 770), CRect2i(470, 372, 770, 410), CRect2i(470, 1230, 515, 1628),
          CRect2i(470, 1590, 770, 1628), CRect2i(1230, 372, 1530, 410), CRect2i(1230, 1590, 1530, 1628),
          CRect2i(1485, 372, 1530, 770), CRect2i(1485, 1230, 1530, 1628)}},
        {"keep name without the keep bit",
         0,
         TERRAIN_BRIDGE - 1 - TERRAIN_KEEP - TERRAIN_BUILDING,
         "MeshObjKeep_PalaceBase1.obj",
         0,
         false,
         {CRect2i(953, 985, 1047, 1015)}},
    };
    // Three results are easily confused. The cross is a known piece that adds nothing, whereas an
    // unknown name or a facing of 4 adds the bounding rectangle. With the building and bridge bits
    // both set the building decides, since "any.obj" as a bridge would have fallen back. The
    // keep's name without its bit does not make a keep.
    for (const SFootprintCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        EXPECT_EQ(Footprint(c), c.expected);
    }
}

TEST(MeshInstFootprint, WidthAndHeightAreRaisedToEven)
{
    // Bounding box 94 by 30 wide (W 95 -> 96, H 31 -> 32): the two-sided piece's bands lie at
    // y -16 and +16 and span x -48..48.
    auto pMesh = BoxMesh(47, 15);
    CMeshInst inst;
    inst.m_pMesh = pMesh.get();
    inst.m_vPosition = CVector3f(1000.0f, 0.0f, 1000.0f);
    CRect2iList bounds;
    inst.GetFootprintRects(bounds);
    // Width() is right less left, 94; counting both edge units gives 95, which is raised to 96.
    // The height goes from 30 to 31 to 32 in the same way.
    ASSERT_EQ(bounds.begin()->Width(), 94);
    ASSERT_EQ(bounds.begin()->Height(), 30);
    // Unsnapped sizes show through the third-kind gap: it spans H = 32 about the centre.
    CRect2iList rects;
    // At 1008 the gap's edges fall on the grid, which makes the raising visible: 1008 - 16 = 992
    // stays, while 1008 - 15 = 993 would go up to 1008. At 1000 both 984 and 985 end at 992.
    inst.m_vPosition = CVector3f(1008.0f, 0.0f, 1008.0f);
    inst.BuildTerrainFootprint(0, TERRAIN_WALL_C, "MeshObjWall_1.obj", rects, 0);
    std::vector<CRect2i> out = Rects(rects);
    // Fatal, because the lines below index the second and third rectangles, the two halves on
    // either side of the gap.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].right, 991) << "x -W/2 .. -H/2 = 960 .. 992; 992 is on the grid and stays, less 1";
    EXPECT_EQ(out[2].left, 1024) << "x +H/2 = 1024";
}
