// Terrain objects' states, damage, gate headings, heights and walkways, in tables of cases.
#include "TerrainFixtures.h"
#include "battlefield/TerrainFootprints.h"
#include "battlefield/TerrainRectRecord.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "engine3d/ObjLoader.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace
{
// Builds an object from the built-in tables: no type record and no battlefield go into LoadStates.
// The facing is cut to whole degrees of a 360-step orientation, so a fraction in fFacing is lost.
// Each object gets the id 100, which matters where two of them are compared.
std::unique_ptr<CTerrain> BuiltIn(DWORD dwType, float fFacing = 0.0f, CPoint2i pt = CPoint2i(1000, 1000))
{
    auto p = std::make_unique<CTerrain>(TERRAIN_BUILT_IN_TYPE, 100, COrientation(360, static_cast<int32_t>(fFacing)),
                                        pt, CPoint2i(-1000, -1000));
    // The kind has to be set before LoadStates, because with no type record the states, hit points
    // and destructibility are picked by these flags.
    p->m_dwTypeFlags = dwType;
    p->LoadStates(nullptr, nullptr);
    return p;
}

// A type of two states, each with one footprint of 10 x 10 around the object's position.
CTerrainRectRecord TwoStatesOfOneFootprint()
{
    CTerrainRectRecord type;
    for (int32_t i : {0, 1})
    {
        // A slot exists after loading when this flag is set. The database test below sets it on
        // slot 0 alone and expects slot 1 to be null.
        type.m_aStates[i].m_byStateFlagC = 1;
        type.m_aStates[i].m_aFootprint[0] = CRect2i(-5, -5, 5, 5);
    }
    return type;
}
} // namespace

// Damage equal to the hit points is enough to knock an object out, and hit points stop at zero: 10
// less 25 leaves 0, not -15. With 11 less 10 one point is left, so the state stays 0 and the
// rating 50. A knocked out object rates 0.
TEST(TerrainDamage, EqualDamageKnocksOutAndLessLeavesTheRest)
{
    struct SCase
    {
        int32_t nHitPoints;
        int32_t nDamage;
        int32_t nLeft;
        int32_t nState;
    };
    for (const SCase& c : {SCase{10, 10, 0, 3}, SCase{11, 10, 1, 0}, SCase{10, 25, 0, 3}})
    {
        auto p = BuiltIn(TERRAIN_STRUCTURE);
        // Replaces the 250 that loading gives a structure, so that each row decides how close the
        // damage comes to the limit.
        p->m_nHitPoints = c.nHitPoints;
        p->ApplyDamage(c.nDamage, nullptr);
        EXPECT_EQ(p->m_nHitPoints, c.nLeft);
        EXPECT_EQ(p->GetState(), c.nState);
        EXPECT_EQ(p->GetStateRating(), c.nState == 3 ? 0 : 50);
    }
    auto pPlatform = BuiltIn(TERRAIN_PLATFORM);
    // The damage is far above the platform's 9999, so the unchanged value can come only from its
    // being indestructible and not from a large reserve.
    pPlatform->ApplyDamage(50000, nullptr);
    EXPECT_EQ(pPlatform->m_nHitPoints, 9999) << "an indestructible object takes nothing";
}

TEST(TerrainDamage, AFallenGateOfTheBesiegerLowersTheEnemiesNearTheAttacker)
{
    // The morale loss goes through the attacker's army, so the unit must be given one marked as
    // besieger. The rectangle handed on reaches 150 to each side of the attacker, not of the gate:
    // 400 - 150 = 250 and 400 + 150 = 550.
    CTerrainTestArmy army(0);
    army.m_bBesieger = true;
    CTerrainTestUnit attacker(nullptr, 0, CPoint2i(400, 400));
    attacker.m_pArmy = &army;
    auto pGate = BuiltIn(TERRAIN_GATE_A | TERRAIN_TOWER);
    // A gate of this kind starts with 3000 hit points, so this single blow brings it down.
    pGate->ApplyDamage(100000, &attacker);
    EXPECT_EQ(army.m_nEnemyMorale, -200) << "a gate that is also a tower counts twice";
    EXPECT_EQ(army.m_lastMoraleRect, CRect2i(250, 250, 550, 550));
}

// State 3 is a one-way step: the request for state 0 is dropped without an error, while state 4 is
// accepted.
TEST(TerrainStates, KnockedOutObjectsOnlyGoOnToTheFallenState)
{
    auto p = BuiltIn(TERRAIN_STRUCTURE);
    p->SetState(3);
    p->SetState(0);
    EXPECT_EQ(p->GetState(), 3);
    p->SetState(4);
    EXPECT_EQ(p->GetState(), 4);
}

TEST(TerrainStates, BuiltInKindsTakeTheirRowOfTheTable)
{
    struct SCase
    {
        DWORD dwType;
        // The slots of the five that must be filled, in rising order; every slot not named here
        // must be null. An empty list stands for a kind with no states at all.
        std::vector<int32_t> states;
        int32_t nHitPoints;
        bool bDestructible;
        int32_t nCover0;
        float fTilt0;
    };
    // The edition must be in force before the objects are built, since loading reads it when it
    // fills the states.
    const CEditionScope cirn(GAME_EDITION_FLAGS);
    // Only the kinds of 0x13010C2 are destructible: towers and camps keep their strength.
    const std::vector<SCase> cases = {
        {TERRAIN_TYPE_KEEP, {0, 3, 4}, 250, true, 22, 0.0f},   {TERRAIN_GATE_A, {0, 1, 3, 4}, 3000, true, 7, 0.0f},
        {TERRAIN_CAMP, {0, 3, 4}, 1, false, 1, 0.0f},          {TERRAIN_TOWER, {0, 3, 4}, 250, false, 15, 0.0f},
        {TERRAIN_STRUCTURE, {0, 3, 4}, 250, true, 15, 0.0f},   {TERRAIN_PLATFORM, {0, 3, 4}, 9999, false, 1, 0.0f},
        {TERRAIN_SETTLING, {0, 1}, 9999, false, 22, 0.0f},     {TERRAIN_OIL_POT, {0, 3, 4}, 9999, false, 22, 0.0f},
        {TERRAIN_LADDER, {0, 1, 2}, 9999, false, 1, 270.0f},   {TERRAIN_TYPE_BRIDGE, {0}, 9999, false, 3, 270.0f},
        {TERRAIN_TYPE_WALL_A, {0, 1}, 9999, false, 4, 270.0f}, {0x400, {0}, 9999, false, 4, 270.0f},
        {TERRAIN_MAP_OBJECT, {}, 9999, true, 0, 0.0f},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.dwType);
        auto p = BuiltIn(c.dwType);
        std::vector<int32_t> states;
        for (int32_t i = 0; i < 5; ++i)
            if (p->GetStateAt(i))
                states.push_back(i);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(p->m_nHitPoints, c.nHitPoints);
        EXPECT_EQ(p->m_bDestructible != 0, c.bDestructible);
        // A map object has no slot 0, so the guard avoids a null pointer. The cover and tilt in
        // its row are therefore placeholders and are not compared.
        if (p->GetStateAt(0))
        {
            EXPECT_EQ(p->GetStateAt(0)->m_nCover, c.nCover0);
            EXPECT_EQ(p->GetStateAt(0)->m_fTilt, c.fTilt0);
        }
    }
}

TEST(TerrainStates, BannersDrawTheirCountOfValuesOthersNone)
{
    // An army's flag draws its poses from the battle's stream; a battalion's carried banner draws
    // its own on its looks numbers, leaving the battle's stream alone.
    struct SCase
    {
        DWORD dwType;
        int32_t nDraws;
        bool bOwnLooks;
    };
    for (const SCase& c : {SCase{TERRAIN_CARRIED_BANNER, 0, true}, SCase{TERRAIN_BANNER, 2, false},
                           SCase{TERRAIN_GATE_B, 0, false}, SCase{TERRAIN_LADDER, 0, false}})
    {
        // The draws are counted as a difference taken after seeding, so the result does not depend
        // on whether seeding sets the counter back. The copy in nBefore is needed because building
        // the object moves the stream on.
        MATH_SeedRandomStream(0, 99);
        const int32_t nBefore = MATH_GetRandomStream(0).GetDraws();
        const auto p = BuiltIn(c.dwType);
        EXPECT_EQ(MATH_GetRandomStream(0).GetDraws() - nBefore, c.nDraws) << c.dwType;
        EXPECT_EQ(p->m_dwBannerLooks != 0, c.bOwnLooks) << c.dwType;
        if (c.bOwnLooks)
        {
            // The fallen pose of its own numbers, the same for the same banner.
            ASSERT_NE(p->GetStateAt(4), nullptr);
            EXPECT_GE(p->GetStateAt(4)->m_fTilt, 91.0f);
            EXPECT_LE(p->GetStateAt(4)->m_fTilt, 179.0f);
            // A second banner built with the same id, place and facing must get the identical
            // tilt, hence the exact comparison of floats. A pose taken from a shared stream would
            // differ between the two.
            EXPECT_EQ(BuiltIn(c.dwType)->GetStateAt(4)->m_fTilt, p->GetStateAt(4)->m_fTilt);
        }
    }
}

TEST(TerrainStates, GateHeadingsFollowTheFacingAndTheLeafKind)
{
    // The open heading is not the facing plus one fixed swing, so the values are written out.
    // Under the edition flags kind A opens to 85 at facing 0 but to 185 at facing 90, and kind B
    // to 275 and 355. Without the flags the closed heading is 0 whatever the facing.
    struct SCase
    {
        DWORD dwEdition;
        DWORD dwKind;
        float fFacing;
        float fClosed;
        float fOpen;
    };
    const std::vector<SCase> cases = {
        {GAME_EDITION_FLAGS, TERRAIN_GATE_A, 0.0f, 0.0f, 85.0f},
        {GAME_EDITION_FLAGS, TERRAIN_GATE_B, 0.0f, 0.0f, 275.0f},
        {GAME_EDITION_FLAGS, TERRAIN_GATE_A, 90.0f, 90.0f, 185.0f},
        {GAME_EDITION_FLAGS, TERRAIN_GATE_B, 90.0f, 90.0f, 355.0f},
        {0, TERRAIN_GATE_A, 90.0f, 0.0f, 275.0f},
        {0, TERRAIN_GATE_B, 180.0f, 0.0f, 85.0f},
    };
    for (const SCase& c : cases)
    {
        // Made anew for each row and declared before the object, so that the states are loaded
        // under that row's edition.
        const CEditionScope edition(c.dwEdition);
        auto p = BuiltIn(c.dwKind, c.fFacing);
        EXPECT_EQ(p->GetStateAt(0)->m_fHeading, c.fClosed) << c.fFacing;
        // Slot 2 is left out because gates do not fill it, and reading it would go through a null
        // pointer. The fallen and knocked out states share the open heading.
        for (int32_t i : {1, 3, 4})
            EXPECT_EQ(p->GetStateAt(i)->m_fHeading, c.fOpen) << c.fFacing << " state " << i;
    }
}

TEST(TerrainStates, DatabaseTypesPlaceTheirFootprintAndMapObjectsTakeFixedValues)
{
    // A stored footprint is relative to the type's reference point. Placing it takes off the
    // reference and adds the position: 10 - 5 + 100 = 105 on the left and 10 - 5 + 200 = 205 at
    // the top.
    CTerrainRectRecord type;
    type.m_ptReference = CPoint2i(5, 5);
    type.m_aStates[0].m_byStateFlagC = 1;
    type.m_aStates[0].m_aFootprint[0] = CRect2i(10, 10, 20, 20);
    // Becomes the hit points of an ordinary object. The map object below is loaded from the same
    // record, yet takes 500.
    type.m_nValue3 = 40;
    CTerrain plain(3, 103, COrientation(), CPoint2i(100, 200), CPoint2i(-1000, -1000));
    plain.LoadStates(&type, nullptr);
    ASSERT_NE(plain.GetStateAt(0), nullptr);
    EXPECT_EQ(*plain.GetStateAt(0)->m_FootprintRects.begin(), CRect2i(105, 205, 115, 215));
    EXPECT_EQ(plain.GetStateAt(1), nullptr);
    EXPECT_EQ(plain.m_bAnimated, 0) << "one state, not destructible, not moving";
    EXPECT_EQ(plain.m_nHitPoints, 40);

    CBattlefield field;
    MakeOpenField(field, 40, 40);
    CTerrain mapObject(3, 104, COrientation(), CPoint2i(100, 200), CPoint2i(-1000, -1000));
    mapObject.m_dwTypeFlags = TERRAIN_MAP_OBJECT;
    mapObject.LoadStates(&type, &field);
    EXPECT_EQ(mapObject.m_nHitPoints, 500);
    EXPECT_EQ(mapObject.m_bDestructible, 1);
    EXPECT_EQ(mapObject.m_bAnimated, 1);
    ASSERT_EQ(mapObject.m_PointListA.GetCount(), 1);
    // The placed footprint runs from 105 to 115 and from 205 to 215, so its middle is (110, 210).
    // The expected point lies 200 further along both axes.
    EXPECT_EQ(mapObject.m_PointListA.GetFirst(), CPoint2i(110 + 200, 210 + 200));
    EXPECT_EQ(mapObject.m_PointListB.GetCount(), 1);
}

// The object stands in state 0, so the move by 10 in x shifts that slot's rectangle, and slot 1
// keeps the place it got at loading. Code that changes state after a move cannot count on the
// other slot having followed.
TEST(TerrainStates, SetPositionMovesOnlyTheCurrentFootprint)
{
    CTerrainRectRecord type = TwoStatesOfOneFootprint();
    CTerrain object(3, 100, COrientation(), CPoint2i(100, 100), CPoint2i(-1000, -1000));
    object.LoadStates(&type, nullptr);
    object.SetPosition(CPoint2i(110, 100));
    EXPECT_EQ(*object.GetStateAt(0)->m_FootprintRects.begin(), CRect2i(105, 95, 115, 105));
    EXPECT_EQ(*object.GetStateAt(1)->m_FootprintRects.begin(), CRect2i(95, 95, 105, 105));
}

// The gate-roof bounds are kept: a move in the open state and an added rectangle are seen.
TEST(TerrainStates, KeptGateRoofBoundsFollowTheOpenFootprint)
{
    CTerrainRectRecord type = TwoStatesOfOneFootprint();
    CTerrain object(3, 100, COrientation(), CPoint2i(100, 100), CPoint2i(-1000, -1000));
    object.LoadStates(&type, nullptr);
    EXPECT_EQ(object.GetGateRoofBounds(), CRect2i(95, 95, 105, 105));
    // The index is set directly, without a state change, so that SetPosition moves slot 1, the
    // footprint the roof bounds are taken from.
    object.m_nStateIndex = 1;
    object.SetPosition(CPoint2i(110, 100));
    EXPECT_EQ(object.GetGateRoofBounds(), CRect2i(105, 95, 115, 105));
    object.AddFootprintRect(CRect2i(0, 0, 10, 10), 1);
    // The bounds are the union of both rectangles: the added one gives the left and top of 0, the
    // moved one the right of 115 and the bottom of 105.
    EXPECT_EQ(object.GetGateRoofBounds(), CRect2i(0, 0, 115, 105));
    object.LoadStates(&type, nullptr);
    // Loading again must drop the kept bounds. If they were stale they would still be (0, 0, 115,
    // 105), while a direct reading of the footprint gives the newly loaded one.
    EXPECT_EQ(object.GetGateRoofBounds(), object.GetFootprintBounds(CBattlefieldTerrain::STATE_BASE, 2));
}

// The collision test reads the footprints without copying them: it must read exactly what the
// copy gives, for every kind of object, state and kind of mover.
TEST(TerrainStates, FootprintsReadWithoutACopyAreTheCopysRectangles)
{
    // The two states differ in both the number and the shape of their rectangles, so reading the
    // wrong slot or missing a rectangle shows up as a difference.
    CTerrainRectRecord type;
    for (int32_t i : {0, 1})
        type.m_aStates[i].m_byStateFlagC = 1;
    type.m_aStates[0].m_aFootprint[0] = CRect2i(-5, -5, 5, 5);
    type.m_aStates[0].m_aFootprint[1] = CRect2i(5, -2, 9, 2);
    type.m_aStates[1].m_aFootprint[0] = CRect2i(-3, -8, 3, 8);
    // Turns a list into a vector so that the comparison covers count, order and values, and a
    // failure prints the contents.
    auto asVector = [](const CRect2iList& list) { return std::vector<CRect2i>(list.begin(), list.end()); };
    const DWORD types[] = {0, TERRAIN_TYPE_BUILDING, TERRAIN_TYPE_BUILDING | 0x100000,
                           TERRAIN_TYPE_BUILDING | TERRAIN_TYPE_BRIDGE};
    for (const DWORD dwType : types)
        for (const int32_t nCurrent : {0, 1})
        {
            CTerrain object(3, 100, COrientation(), CPoint2i(100, 100), CPoint2i(-1000, -1000));
            object.LoadStates(&type, nullptr);
            // Set after loading, so every type starts from the same states and the flags can
            // affect only how the footprints are read.
            object.m_dwTypeFlags = dwType;
            object.SetState(nCurrent);
            for (const int32_t nState : {CBattlefieldTerrain::STATE_BASE, 0, 1})
                for (const int32_t nKind : {1, 2, 3})
                {
                    CRect2iList copy;
                    object.GetFootprintRects(&copy, nState, nKind);
                    // Fresh for every reading, so that rectangles left from an earlier one cannot
                    // hide a fault. It has to outlive the call, because the list handed back may
                    // be this one.
                    CRect2iList scratch;
                    EXPECT_EQ(asVector(TERRAIN_ReadFootprintRects(object, nState, nKind, &scratch)), asVector(copy))
                        << "type " << dwType << ", current state " << nCurrent << ", state " << nState << ", kind "
                        << nKind;
                }
        }
    // Any other terrain object is read through its copy.
    CTestTerrain other(0, CRect2i(1, 2, 3, 4));
    CRect2iList scratch;
    EXPECT_EQ(asVector(TERRAIN_ReadFootprintRects(other, CBattlefieldTerrain::STATE_BASE, 1, &scratch)),
              std::vector<CRect2i>{CRect2i(1, 2, 3, 4)});
}

// The open fraction measures how far the heading has gone from closed to open. When both headings
// are equal there is no swing to measure against, and the gate must count as fully open instead of
// dividing by zero.
TEST(TerrainStates, OpenFractionOfTwoStatesOfOneHeadingIsWhole)
{
    auto p = BuiltIn(TERRAIN_GATE_A);
    p->GetStateAt(1)->m_fHeading = p->GetStateAt(0)->m_fHeading;
    p->SetState(1);
    EXPECT_EQ(p->GetOpenFraction(true), 1.0f);
    EXPECT_FALSE(p->IsClosedGateNow());
}

// --- Heights ---

TEST(TerrainHeights, StairsLaddersBridgesKeepsAndWalls)
{
    const CEditionScope cirn(GAME_EDITION_FLAGS);
    struct SCase
    {
        const char* pWhat;
        DWORD dwType;
        DWORD dwExtra;
        float fFacing;
        CPoint2i position;
        float fTilt;
        CPoint2i pt;
        double dHeight;
    };
    // The height after 4 units along a slope of 9 degrees, about 0.63; the long factor turns
    // degrees into radians.
    const double dRamp = std::tan(9.0 * 0.017453292519943295) * 4.0;
    // The sloped rows count from the foot of the wall. A low wall's foot is 43 from its centre, so
    // a point 30 away is 13 up the slope and stands at 1.72 * 13 = 22.36. A high wall facing 180
    // has its foot at 83 on the other side, so 50 away gives 1.075 * 33. The plain wall and the
    // tower return their height even for the distant point (3, 3), so callers must check first
    // that the point belongs to them.
    const std::vector<SCase> cases = {
        {"stairs middle", TERRAIN_TYPE_STAIRS, 0, 0.0f, {1000, 500}, 0.0f, {1000, 500}, 92.5},
        {"stairs landing", TERRAIN_TYPE_STAIRS, 0, 0.0f, {1000, 500}, 0.0f, {1110, 500}, 148.0},
        {"before stairs", TERRAIN_TYPE_STAIRS, 0, 0.0f, {1000, 500}, 0.0f, {800, 500}, 0.0},
        {"ladder top", TERRAIN_LADDER, 0, 180.0f, {1000, 1000}, 21.0f, {1000, 941}, 148.0},
        {"ladder foot", TERRAIN_LADDER, 0, 180.0f, {1000, 1000}, 21.0f, {1000, 1000}, 0.0},
        {"arch centre", TERRAIN_TYPE_BRIDGE, 0x1, 0.0f, {1000, 1000}, 0.0f, {1000, 1000}, 50.0},
        {"arch end", TERRAIN_TYPE_BRIDGE, 0x1, 0.0f, {1000, 1000}, 0.0f, {1000, 1192}, 0.0},
        {"keep upper", TERRAIN_TYPE_KEEP, 0, 0.0f, {5000, 4000}, 0.0f, {5000, 4000}, 26.0},
        {"keep main", TERRAIN_TYPE_KEEP, 0, 0.0f, {5000, 4000}, 0.0f, {5500, 4000}, 17.0},
        {"keep ramp", TERRAIN_TYPE_KEEP, 0, 0.0f, {5000, 4000}, 0.0f, {5000, 3400}, dRamp},
        {"beside keep", TERRAIN_TYPE_KEEP, 0, 0.0f, {5000, 4000}, 0.0f, {5000, 3000}, 0.0},
        {"low wall top", TERRAIN_TYPE_WALL_A, 0x20, 0.0f, {1000, 1000}, 0.0f, {1000, 1017}, 43.0},
        {"low wall slope", TERRAIN_TYPE_WALL_A, 0x20, 0.0f, {1000, 1000}, 0.0f, {1000, 1030}, 1.72 * 13},
        {"low wall foot", TERRAIN_TYPE_WALL_A, 0x20, 0.0f, {1000, 1000}, 0.0f, {1000, 1043}, 0.0},
        {"behind low wall", TERRAIN_TYPE_WALL_A, 0x20, 0.0f, {1000, 1000}, 0.0f, {1000, 1044}, 0.0},
        {"before low wall", TERRAIN_TYPE_WALL_A, 0x20, 0.0f, {1000, 1000}, 0.0f, {1000, 0}, 43.0},
        {"high wall", TERRAIN_TYPE_WALL_A, 0x40, 180.0f, {1000, 1000}, 0.0f, {1000, 950}, 1.075 * 33},
        {"plain wall", TERRAIN_TYPE_WALL_A, 0, 0.0f, {1000, 1000}, 0.0f, {3, 3}, 148.0},
        {"tower type 4", TERRAIN_TOWER, 0x400000, 0.0f, {1000, 1000}, 0.0f, {3, 3}, 128.0},
    };
    for (const SCase& c : cases)
    {
        // No states are loaded here: the height follows from the kind, extra flags, facing,
        // position and tilt alone, which is why the tilt is set by hand for the ladder.
        CTerrain object(TERRAIN_BUILT_IN_TYPE, 100, COrientation(360, static_cast<int32_t>(c.fFacing)), c.position,
                        CPoint2i(-1000, -1000));
        object.m_dwTypeFlags = c.dwType;
        object.m_dwExtraFlags = c.dwExtra;
        object.m_fTilt = c.fTilt;
        EXPECT_NEAR(object.GetOwnHeightAt(c.pt), c.dHeight, 1e-6) << c.pWhat;
    }
}

// --- Walkways ---

namespace
{
// Makes a four-cornered sheet centred on the origin, twice the half sizes across, as text in the
// OBJ format, whose vertex numbers begin at 1. One corner is raised by 5, so the mesh also has
// some height.
std::unique_ptr<CMesh> BoxMesh(float fHalfX, float fHalfZ)
{
    auto pMesh = std::make_unique<CMesh>();
    char acText[256];
    snprintf(acText, sizeof(acText), "v %g 0 %g\nv %g 0 %g\nv %g 5 %g\nv %g 0 %g\nf 1 2 3\nf 1 3 4\n", -fHalfX, -fHalfZ,
             fHalfX, -fHalfZ, fHalfX, fHalfZ, -fHalfX, fHalfZ);
    CObjLoader loader;
    // An ASSERT cannot be used in a function that returns a value, so a failed load is reported
    // here and the test goes on with the mesh as it is.
    EXPECT_TRUE(loader.LoadObjFromMemory(pMesh.get(), 0, acText, strlen(acText)));
    return pMesh;
}

using Bands = std::vector<CRect2i>;
using Expect = std::function<std::vector<CRect2i>(const Bands& f, int32_t cx, int32_t cy)>;

struct SWalkCase
{
    const char* pWhat;
    DWORD dwType;
    DWORD dwExtra;
    int32_t nFacing;
    const char* pMeshName;
    // The expected walkways are a function because they are measured from the footprint's bands,
    // which exist only once the loop has built them for the row's mesh name and facing.
    Expect expect;
};

// Puts the edges in order, so the rows can name them by meaning without minding which is smaller
// after a turn: N(10, 20, 0, 0) is (0, 0, 10, 20).
CRect2i N(int32_t l, int32_t t, int32_t r, int32_t b)
{
    CRect2i rc(l, t, r, b);
    rc.Normalize();
    return rc;
}
} // namespace

TEST(TerrainWalkways, EachNameFamilyAndFacingReadsItsBands)
{
    const CEditionScope cirn(GAME_EDITION_FLAGS);
    auto pMesh = BoxMesh(47, 15);
    CMeshInst inst;
    inst.m_pMesh = pMesh.get();
    inst.m_vPosition = CVector3f(1000.0f, 0.0f, 1000.0f);
    const std::vector<SWalkCase> cases = {
        {"plain piece 0", TERRAIN_TYPE_WALL_A, 0, 0, "MeshObjWall_Other.obj",
         [](const Bands& f, int32_t, int32_t)
         { return Bands{N(f[0].left, f[0].bottom + 1, f[0].right, f[1].top - 1)}; }},
        {"plain piece 2", TERRAIN_TYPE_WALL_A, 0, 2, "MeshObjWall_Other.obj",
         [](const Bands& f, int32_t, int32_t)
         { return Bands{N(f[1].left - 1, f[1].bottom, f[1].right + 1, f[0].top)}; }},
        {"low piece 0", TERRAIN_TYPE_WALL_A, 0x20, 0, "MeshObjWall_bexaCastleWallwithBase1_Small.obj",
         [](const Bands& f, int32_t, int32_t cy) { return Bands{N(f[0].left, f[0].bottom + 1, f[0].right, cy + 43)}; }},
        {"high piece 1", TERRAIN_TYPE_WALL_A, 0x40, 1, "MeshObjWall_bexaCastleWallwithBase1_Small.obj",
         [](const Bands& f, int32_t cx, int32_t) { return Bands{N(cx - 83, f[0].top, f[0].left - 1, f[0].bottom)}; }},
        {"high piece 3", TERRAIN_TYPE_WALL_A, 0x80, 3, "MeshObjWall_bexaCastleWallwithBase1_Small.obj",
         [](const Bands& f, int32_t cx, int32_t) { return Bands{N(f[0].right + 1, f[0].top, cx + 83, f[0].bottom)}; }},
        {"corner inside 0", TERRAIN_TYPE_WALL_B, 0x4000, 0, "MeshObjWall_bexaCastleWallwithBase1_Corner.obj",
         [](const Bands& f, int32_t, int32_t)
         {
             // The corner's walkway is split into two pieces that meet 50 beyond the bottom of the
             // second band.
             return Bands{N(f[0].right + 1, f[1].bottom + 50, f[1].right + 1, f[0].bottom + 1),
                          N(f[0].right + 1, f[1].bottom + 1, f[1].right + 1, f[1].bottom + 50)};
         }},
        {"corner outside 2", TERRAIN_TYPE_WALL_B, 0x20000, 2, "MeshObjWall_bexaCastleWallwithBase1_Corner2.obj",
         [](const Bands& f, int32_t, int32_t)
         {
             // On the outside of the corner the strips are 115 deep. The first runs above the
             // first band and takes in the corner itself, the second goes on downwards beside the
             // second band.
             return Bands{N(f[0].left - 115, f[0].top - 115, f[0].right, f[0].top - 1),
                          N(f[1].left - 115, f[0].top, f[1].left - 1, f[1].bottom)};
         }},
        {"long 1", TERRAIN_TYPE_WALL_C, 0, 1, "MeshObjWall_Long.obj",
         [](const Bands& f, int32_t, int32_t)
         {
             return Bands{N(f[1].right, f[1].top - 1, f[0].left, f[2].bottom + 1),
                          N(f[1].left - 1, f[1].bottom, f[1].right, f[2].top)};
         }},
        {"short 2", TERRAIN_TYPE_WALL_C, 0, 2, "MeshObjWall_Short.obj",
         [](const Bands& f, int32_t, int32_t cy)
         { return Bands{N(f[0].left - 1, cy - 31 / 2 - 1, f[0].right + 1, f[0].top + 1)}; }},
        {"stairs left 0", TERRAIN_TYPE_STAIRS, 0, 0, "MeshObjStaiLeft.obj",
         [](const Bands& f, int32_t, int32_t)
         {
             // One piece joins the first and third bands in y, the other the first and second
             // bands in x, so the path turns a corner.
             return Bands{N(f[0].left - 1, f[0].bottom, f[1].left, f[2].top),
                          N(f[0].right, f[0].top - 1, f[1].left, f[0].bottom + 1)};
         }},
        {"stairs straight 3", TERRAIN_TYPE_STAIRS, 0, 3, "MeshObjStaiStraight.obj",
         [](const Bands& f, int32_t, int32_t)
         { return Bands{N(f[0].right, f[0].top - 1, f[1].left, f[0].bottom + 1)}; }},
        {"stairs right 1", TERRAIN_TYPE_STAIRS, 0, 1, "MeshObjStaiRight.obj",
         [](const Bands& f, int32_t, int32_t)
         {
             return Bands{N(f[2].right, f[2].top - 1, f[1].left, f[0].top),
                          N(f[2].left - 1, f[2].bottom, f[2].right, f[0].top)};
         }},
        {"stone bridge 1", TERRAIN_TYPE_BRIDGE, 0x2, 1, "MeshObjBrdg_StoneBridge.obj",
         [](const Bands& f, int32_t, int32_t)
         { return Bands{N(f[0].right, f[0].top - 1, f[1].left, f[0].bottom + 1)}; }},
        {"bridge without variant", TERRAIN_TYPE_BRIDGE, 0, 0, "MeshObjBrdg_Other.obj",
         [](const Bands&, int32_t, int32_t) { return Bands{CRect2i(0, 0, 0, 0)}; }},
    };
    for (const SWalkCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        CRect2iList footprint;
        // The bands come from the same instance, name and facing that BuildWalkways gets below;
        // with any other the expectation would describe a different wall.
        inst.BuildTerrainFootprint(c.nFacing, static_cast<int32_t>(c.dwType), c.pMeshName, footprint, 0);
        Bands bands(footprint.begin(), footprint.end());
        // Must be noted before the padding, which makes the vector non-empty in every case.
        const bool bHasBands = !bands.empty();
        // Rows read at most three bands; missing ones read as empty rectangles.
        while (bands.size() < 3)
            bands.push_back(CRect2i(0, 0, 0, 0));
        // The orientation has four steps here, so the facing is a number of quarter turns and not
        // of degrees.
        CTerrain object(TERRAIN_BUILT_IN_TYPE, 100, COrientation(4, c.nFacing), CPoint2i(1000, 1000),
                        CPoint2i(-1000, -1000));
        object.m_dwTypeFlags = c.dwType;
        object.m_dwExtraFlags = c.dwExtra;
        object.BuildWalkways(&inst, c.pMeshName, false);
        const Bands got(object.m_WalkwayRects.begin(), object.m_WalkwayRects.end());
        // A bridge without a variant flag expects one empty rectangle and needs no bands, so it
        // skips the check that the footprint has some.
        if (c.dwExtra == 0 && c.dwType == TERRAIN_TYPE_BRIDGE)
        {
            EXPECT_EQ(got, c.expect(bands, 1000, 1000));
            continue;
        }
        ASSERT_TRUE(bHasBands);
        EXPECT_EQ(got, c.expect(bands, 1000, 1000));
    }
}

TEST(TerrainWalkways, TheKeepCrossPiecesGatesAndTheOffset)
{
    const CEditionScope cirn(GAME_EDITION_FLAGS);
    auto pMesh = BoxMesh(47, 15);
    CMeshInst inst;
    inst.m_pMesh = pMesh.get();
    inst.m_vPosition = CVector3f(5000.0f, 0.0f, 4000.0f);
    for (int32_t nFacing : {0, 1, 2, 3})
    {
        CTerrain keep(TERRAIN_BUILT_IN_TYPE, 100, COrientation(4, nFacing), CPoint2i(5000, 4000), CPoint2i(0, 0));
        keep.m_dwTypeFlags = TERRAIN_TYPE_KEEP;
        keep.BuildWalkways(&inst, "MeshObjKeep_PalaceBase1.obj", false);
        ASSERT_EQ(keep.m_WalkwayRects.GetCount(), 9);
        const CRect2i first = *keep.m_WalkwayRects.begin();
        // The first piece is centred on the keep and reaches 581 one way and 482 the other: 5000 -
        // 581 = 4419 and 4000 - 482 = 3518. An odd number of quarter turns swaps the two.
        EXPECT_EQ(first, nFacing % 2 == 0 ? CRect2i(4419, 3518, 5581, 4482) : CRect2i(4518, 3419, 5482, 4581));
    }

    CRect2iList bounds;
    inst.GetFootprintRects(bounds);
    CRect2i grown = *bounds.begin();
    // The wider walkway is the mesh's own footprint grown by 16 on all four sides; without
    // widening the footprint is taken as it is.
    grown.InflateSides(16, 16, 16, 16);
    for (bool bWiden : {false, true})
    {
        CTerrain cross(TERRAIN_BUILT_IN_TYPE, 100, COrientation(), CPoint2i(5000, 4000), CPoint2i(0, 0));
        cross.m_dwTypeFlags = TERRAIN_TYPE_WALL_C;
        cross.BuildWalkways(&inst, "MeshObjWall_Cross.obj", bWiden);
        ASSERT_EQ(cross.m_WalkwayRects.GetCount(), 1);
        EXPECT_EQ(*cross.m_WalkwayRects.begin(), bWiden ? grown : *bounds.begin());
    }

    CBattlefield field;
    field.SetOffset(CPoint2i(100, 50));
    CTerrain gate(TERRAIN_BUILT_IN_TYPE, 100, COrientation(), CPoint2i(5000, 4000), CPoint2i(0, 0));
    gate.m_dwTypeFlags = TERRAIN_GATE_B;
    gate.m_pBattlefield = &field;
    // The edges are reversed on purpose: if the gate's list were normalised or moved by the
    // field's offset, the rectangle would change.
    gate.m_WalkwayRects.AddTail(CRect2i(10, 20, 0, 0));
    gate.BuildWalkways(&inst, "any.obj", false);
    EXPECT_EQ(*gate.m_WalkwayRects.begin(), CRect2i(10, 20, 0, 0)) << "a gate is left exactly as it was";

    CTerrain other(TERRAIN_BUILT_IN_TYPE, 100, COrientation(), CPoint2i(5000, 4000), CPoint2i(0, 0));
    other.m_pBattlefield = &field;
    other.m_WalkwayRects.AddTail(CRect2i(10, 20, 0, 0));
    other.BuildWalkways(&inst, "any.obj", false);
    // The same reversed rectangle first becomes (0, 0, 10, 20) and then has the offset (100, 50)
    // taken off, giving -100, -50, 10 - 100 = -90 and 20 - 50 = -30.
    EXPECT_EQ(*other.m_WalkwayRects.begin(), CRect2i(-100, -50, -90, -30)) << "normalised and moved by the offset";
}

TEST(TerrainStates, StateAnglesAreTheSlotsPoseAndMinusOneForAnEmptySlot)
{
    CTerrainRectRecord type = TwoStatesOfOneFootprint();
    CTerrain object(3, 105, COrientation(), CPoint2i(100, 200), CPoint2i(-1000, -1000));
    object.CreateStates(&type, nullptr);
    ASSERT_NE(object.GetStateAt(0), nullptr);
    ASSERT_NE(object.GetStateAt(1), nullptr);
    ASSERT_EQ(object.GetStateAt(2), nullptr);
    // Three different values, so that a getter reading the wrong angle fails: X is the tilt, Y the
    // heading and Z the roll.
    object.GetStateAt(0)->m_fTilt = 10.0f, object.GetStateAt(0)->m_fHeading = 20.0f,
    object.GetStateAt(0)->m_fRoll = 30.0f;
    // The heading of 0 shows that a true zero is told apart from the -1 of an empty slot.
    object.GetStateAt(1)->m_fTilt = 275.0f, object.GetStateAt(1)->m_fHeading = 0.0f,
    object.GetStateAt(1)->m_fRoll = 85.0f;
    struct SCase
    {
        int32_t nSlot;
        float fX;
        float fY;
        float fZ;
    };
    // Slot 2 is within range but empty, while -1 and 5 lie just outside the slots 0 to 4. All
    // three must give -1 without reading past the array.
    for (const SCase& c : {SCase{0, 10.0f, 20.0f, 30.0f}, SCase{1, 275.0f, 0.0f, 85.0f}, SCase{2, -1.0f, -1.0f, -1.0f},
                           SCase{-1, -1.0f, -1.0f, -1.0f}, SCase{5, -1.0f, -1.0f, -1.0f}})
    {
        EXPECT_EQ(object.GetStateAngleX(c.nSlot), c.fX) << "slot " << c.nSlot;
        EXPECT_EQ(object.GetStateAngleY(c.nSlot), c.fY) << "slot " << c.nSlot;
        EXPECT_EQ(object.GetStateAngleZ(c.nSlot), c.fZ) << "slot " << c.nSlot;
    }
}
