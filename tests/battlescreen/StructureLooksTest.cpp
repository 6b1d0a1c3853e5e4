// The structures' looks without a window: the mesh and texture of every structure kind, the camp
// by its army's facing, the texture ids handed out, the default texture, the step rule and the
// gates' swing through 360.
#include "battle/Battle.h"
#include "battle/DDModeBattle3DStructureLooks.h"
#include "battlefield/Terrain.h"
#include "units/Projectile.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace BTTL3D;

TEST(StructureLooks, EveryStructureKindHasItsMeshAndTexture)
{
    const struct
    {
        DWORD dwTypeFlags;
        EStructureLook eLook;
        const char* szMesh;
        const char* szTexture;
    } cases[] = {
        {TERRAIN_TYPE_WALL_A, LOOK_WALL, "MeshObjWall_Piece.obj", "MeshTex_stone.bmp"},
        {TERRAIN_TYPE_WALL_C | TERRAIN_MARKED, LOOK_WALL, "MeshObjWall_Piece.obj", "MeshTex_stone.bmp"},
        {TERRAIN_GATE_A, LOOK_GATE, "MeshObjGate_Leaf.obj", "MeshTex_gate.bmp"},
        {TERRAIN_GATE_B | TERRAIN_TYPE_BUILDING, LOOK_GATE, "MeshObjGate_Leaf.obj", "MeshTex_gate.bmp"},
        // The gate house holds the bridge and building bits: not a bridge, not a plain building.
        {TERRAIN_TYPE_BRIDGE | TERRAIN_TYPE_BUILDING, LOOK_GATE_ROOF, "MeshObjGate_Roof.obj", "MeshTex_stone.bmp"},
        {TERRAIN_TYPE_BRIDGE, LOOK_BRIDGE, "MeshObjBridge_Wood.obj", "MeshTex_bridge.bmp"},
        {TERRAIN_TOWER, LOOK_TOWER, "MeshObjTwer_bexaCastleTowerType1.obj", "MeshTex_stone.bmp"},
        {TERRAIN_TYPE_KEEP, LOOK_KEEP, "MeshObjKeep_Hall.obj", "MeshTex_stone.bmp"},
        {TERRAIN_TYPE_STAIRS, LOOK_STAIRS, "MeshObjStairs_Stone.obj", "MeshTex_stone.bmp"},
        {TERRAIN_LADDER, LOOK_LADDER, "MeshObjLddr1.obj", "MeshTex_Lddr1.bmp"},
        {TERRAIN_OIL_POT, LOOK_OIL_POT, "MeshObj_oil.obj", "MeshTex_oil.bmp"},
        {TERRAIN_CAMP, LOOK_CAMP, "MeshObjCamp_CampS_00.obj", "MeshTex_camp.bmp"},
        // Flags and banners are drawn with their armies; a plain building of the map has no mesh.
        {TERRAIN_BANNER, LOOK_NONE, "", ""},
        {TERRAIN_CARRIED_BANNER | TERRAIN_TYPE_WALL_A, LOOK_NONE, "", ""},
        {TERRAIN_TYPE_BUILDING, LOOK_NONE, "", ""},
        {0, LOOK_NONE, "", ""},
    };
    for (const auto& c : cases)
    {
        const SStructureLook look = GetStructureLook(c.dwTypeFlags);
        EXPECT_EQ(look.eLook, c.eLook) << std::hex << c.dwTypeFlags;
        EXPECT_STREQ(look.szMesh, c.szMesh) << std::hex << c.dwTypeFlags;
        EXPECT_STREQ(look.szTexture, c.szTexture) << std::hex << c.dwTypeFlags;
    }
    // Standing stone sinks when it falls; a gate's leaves vanish instead.
    EXPECT_GT(GetStructureLook(TERRAIN_TYPE_WALL_A).fRuinDrop, 0.0f);
    EXPECT_EQ(GetStructureLook(TERRAIN_GATE_A).fRuinDrop, 0.0f);
}

TEST(StructureLooks, TheCampOpensByItsArmysFacing)
{
    for (int32_t d = 0; d < 8; ++d)
        EXPECT_STREQ(GetCampMesh(d), d == 4 ? "MeshObjCamp_CampN_00.obj" : "MeshObjCamp_CampS_00.obj") << d;
}

TEST(StructureLooks, TheCampStandsBehindTheFirstDivisionByFacing)
{
    const CPoint2i expected[8] = {{0, 80}, {0, 0}, {0, 0}, {0, 0}, {0, -80}, {0, 0}, {0, 0}, {0, 0}};
    for (int32_t d = 0; d < 8; ++d)
        EXPECT_EQ(CBattle::GetCampOffset(d), expected[d]) << d;
}

TEST(StructureLooks, FlagsTakeTheirColourAndNumberAndStepAQuarterOfThePasses)
{
    EXPECT_EQ(GetFlagTexture("red", 0), "MeshTex_FlagBig1_red1.bmp");
    EXPECT_EQ(GetFlagTexture("blue", 1), "MeshTex_FlagBig1_blue2.bmp");
    // A colour word that is missing falls to the default texture of its number.
    EXPECT_EQ(GetDefaultMeshTexture(GetFlagTexture("", 0)), "MeshTex_FlagBig1_Default1.bmp");
    EXPECT_EQ(GetDefaultMeshTexture(GetFlagTexture(nullptr, 1)), "MeshTex_FlagBig1_Default2.bmp");
    const struct
    {
        int32_t nFrame, nDraw, nExpected;
    } cases[] = {{0, 1, 0}, {0, 75, 0}, {0, 76, 1}, {3, 100, 4}, {4, 76, 0}, {4, 75, 4}, {7, 10, 2}, {-1, 80, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GetFlagNextFrame(c.nFrame, c.nDraw, FLAG_FRAMES), c.nExpected) << c.nFrame << " " << c.nDraw;
    EXPECT_EQ(GetFlagNextFrame(3, 90, 0), 0);
}

TEST(StructureLooks, ProjectilesTakeTheirKindsLooksUntilThePoolIsFull)
{
    const int32_t A = CProjectile::KIND_ARROW, B = CProjectile::KIND_BULLET;
    EXPECT_EQ(AssignProjectileInsts({A, B, A, B, A}, 10),
              (std::vector<int32_t>{ARROW_INST_BASE, BULLET_INST_BASE, ARROW_INST_BASE + 1, BULLET_INST_BASE + 1,
                                    ARROW_INST_BASE + 2}));
    // A full pool leaves the later ones without a look.
    EXPECT_EQ(AssignProjectileInsts({A, A, B, A}, 2),
              (std::vector<int32_t>{ARROW_INST_BASE, ARROW_INST_BASE + 1, -1, -1}));
    EXPECT_TRUE(AssignProjectileInsts({}, 2).empty());
    // An ended flight gives its look back: the next pass numbers the ones still flying from the start.
    EXPECT_EQ(AssignProjectileInsts({B}, 2), (std::vector<int32_t>{BULLET_INST_BASE}));
    // Facings of the steps, clockwise from north.
    EXPECT_FLOAT_EQ(GetStepFacing(CPoint2i(0, -5)), 0.0f);
    EXPECT_FLOAT_EQ(GetStepFacing(CPoint2i(5, 0)), 90.0f);
    EXPECT_FLOAT_EQ(GetStepFacing(CPoint2i(0, 5)), 180.0f);
    EXPECT_FLOAT_EQ(GetStepFacing(CPoint2i(-5, 0)), 270.0f);
    EXPECT_FLOAT_EQ(GetStepFacing(CPoint2i(0, 0)), 0.0f);
}

TEST(StructureLooks, RainAndSnowDropsHaveTheirOwnInstancesAboveTheGround)
{
    EXPECT_EQ(GetPrecipInstId(0, false), RAIN_INST_BASE);
    EXPECT_EQ(GetPrecipInstId(2499, false), RAIN_INST_BASE + 2499);
    EXPECT_EQ(GetPrecipInstId(0, true), SNOW_INST_BASE);
    // The rain's instances end where the snow's begin.
    EXPECT_LT(GetPrecipInstId(2499, false), GetPrecipInstId(0, true));
    const struct
    {
        int32_t nHeight;
        float fLift;
    } cases[] = {{-500, 0.0f}, {0, 300.0f}, {500, 600.0f}, {-900, 0.0f}, {1400, 600.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GetPrecipLift(c.nHeight), c.fLift) << c.nHeight;
}

TEST(StructureLooks, TextureIdsStartAtTheFirstAndFillTheSmallestGap)
{
    std::map<std::string, int32_t> ids;
    EXPECT_EQ(GetFreeMeshTextureId(ids), FIRST_MESH_TEXTURE_ID);
    ids["a.bmp"] = FIRST_MESH_TEXTURE_ID;
    ids["b.bmp"] = FIRST_MESH_TEXTURE_ID + 2;
    EXPECT_EQ(GetFreeMeshTextureId(ids), FIRST_MESH_TEXTURE_ID + 1);
    ids["c.bmp"] = FIRST_MESH_TEXTURE_ID + 1;
    EXPECT_EQ(GetFreeMeshTextureId(ids), FIRST_MESH_TEXTURE_ID + 3);
}

TEST(StructureLooks, TheDefaultTextureFollowsTheMissingName)
{
    EXPECT_EQ(GetDefaultMeshTexture("MeshTex_FlagBig1_Red1.bmp"), "MeshTex_FlagBig1_Default1.bmp");
    EXPECT_EQ(GetDefaultMeshTexture("MeshTex_FlagBig1_Red2.bmp"), "MeshTex_FlagBig1_Default2.bmp");
    EXPECT_EQ(GetDefaultMeshTexture("MeshTex_camp.bmp"), "MeshTex_FlagBig1_Default2.bmp");
    // Only the lower-case ending counts.
    EXPECT_EQ(GetDefaultMeshTexture("MeshTex_x1.BMP"), "MeshTex_FlagBig1_Default2.bmp");
}

TEST(StructureLooks, TheStepRuleTurnsWholeAndSnapsExactly)
{
    const struct
    {
        float fAngle, fTarget, fSpeed, fSnap, fExpected;
    } cases[] = {
        {10.0f, 50.0f, 3.0f, 5.0f, 13.0f},    // up by the speed
        {50.0f, 10.0f, 3.0f, 5.0f, 47.0f},    // down by the speed
        {10.5f, 50.0f, 3.0f, 5.0f, 13.0f},    // a moving angle is made whole
        {48.0f, 50.25f, 3.0f, 5.0f, 50.25f},  // within the snap: the target, fraction and all
        {358.0f, 2.0f, 3.0f, 1.0f, 1.0f},     // the shorter way through 360
        {2.0f, 358.0f, 3.0f, 1.0f, 359.0f},   // and back through 0
        {100.0f, 460.0f, 3.0f, 5.0f, 100.0f}, // the target is normalised first
        {300.0f, -1.0f, 6.0f, 6.0f, 306.0f},  // a missing state aims at 359
        {355.0f, -1.0f, 6.0f, 6.0f, 359.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(StepAngle(c.fAngle, c.fTarget, c.fSpeed, c.fSnap), c.fExpected)
            << c.fAngle << " -> " << c.fTarget;
}

TEST(StructureLooks, AGateSwingsOneDegreeAPassThroughThreeSixty)
{
    float a = 350.0f;
    int32_t nPasses = 0;
    while (a != 10.0f && nPasses < 100)
    {
        const float fBefore = a;
        a = TurnGateAngle(a, 10.0f);
        // Upward through 360, never down the long way.
        EXPECT_TRUE(a == fBefore + 1.0f || (fBefore == 359.0f && a == 0.0f)) << fBefore << " -> " << a;
        ++nPasses;
    }
    EXPECT_EQ(nPasses, 20);
    EXPECT_FLOAT_EQ(TurnGateAngle(10.0f, 10.0f), 10.0f);
    EXPECT_FLOAT_EQ(TurnGateAngle(10.0f, 350.0f), 9.0f);
    EXPECT_FLOAT_EQ(TurnGateAngle(0.0f, 275.0f), 359.0f);
    EXPECT_FLOAT_EQ(TurnGateAngle(90.5f, 180.0f), 91.0f);
    // A missing state: toward 359.
    EXPECT_FLOAT_EQ(TurnGateAngle(200.0f, -1.0f), 201.0f);
}
} // namespace
