// The start points of the armies: every pair of facing sector and edge code, the editions' shifts
// of the northern start line, and the castle map's attack direction by its gates.
#include "preparation/DeploymentOrigin.h"

#include "battlefield/BattlefieldFixtures.h"
#include "battlefield/Terrain.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// An odd height tells H/2 (3000) from H - H/2 (3001). A = 4000 - round(0.24 x 8000) = 2080.
constexpr int32_t W = 8000;
constexpr int32_t H = 6001;
// Worked out by hand from W, so a new W needs a new A. The cases measure from each border with it:
// 2080 from the left or top, W - A = 5920 on the right, H - A = 3921 at the bottom.
constexpr int32_t A = 2080;

COrientation Sector(int32_t d)
{
    return COrientation(8, d);
}

// The height is fixed at H. Map number 40 and width W are defaults, so a case names only what it
// varies.
SDeploymentMap Map(bool bFixed, int32_t nMap = 40, int32_t nWidth = W)
{
    SDeploymentMap map;
    map.nWidth = nWidth;
    map.nHeight = H;
    map.nMapNumber = nMap;
    map.bFixedDeployment = bFixed;
    return map;
}
} // namespace

TEST(DeploymentOrigin, EverySectorAndEdgePairOfTheTable)
{
    // A wide field map: the southern line (facing sector 0) comes 500 nearer the middle.
    const int32_t S = H - A - 500;
    // No shift is added here: an unfixed map in EDITION_CIRN leaves the northern line at A. A
    // fixed map would move it by 500 when bNotSlot1 is true.
    const int32_t N = A;
    struct SCase
    {
        int32_t d, e, x, y;
    };
    // Expected points stay as formulas so that rounding shows: sector 6 with edge 3 gives (5920,
    // 3001), while edge 2 gives (5920, 3000). S is 6001 - 2080 - 500 = 3421.
    const SCase cases[] = {
        {2, 0, W / 2, 3000},    {2, 4, W / 2, 3001}, {2, 5, A, 3001},        {2, 6, A, 3000},     {2, 7, A, 3000},
        {6, 0, W / 2, 3000},    {6, 1, W - A, 3000}, {6, 2, W - A, 3000},    {6, 3, W - A, 3001}, {6, 4, W / 2, 3001},
        {4, 0, W / 2, N},       {4, 1, W - 3000, N}, {4, 2, W - 3000, 3000}, {4, 6, 3000, 3000},  {4, 7, 3000, N},
        {0, 2, W - 3000, 3000}, {0, 3, W - 3000, S}, {0, 4, W / 2, S},       {0, 5, 3000, S},     {0, 6, 3000, 3000},
    };
    for (const SCase& c : cases)
    {
        const CPoint2i p = TCTC_GetDeploymentOrigin(Map(false), c.e, Sector(c.d), true, EDITION_CIRN);
        EXPECT_EQ(p, CPoint2i(c.x, c.y)) << "sector " << c.d << " edge " << c.e;
    }
}

TEST(DeploymentOrigin, OddSectorsAndPairsOutsideTheTableHaveNoStart)
{
    const CPoint2i none(DEPLOYMENT_NO_ORIGIN, DEPLOYMENT_NO_ORIGIN);
    // An odd sector has no start whatever the edge, so all eight edges are tried with each.
    for (int32_t d : {1, 3, 5, 7})
        for (int32_t e = 0; e < 8; ++e)
            EXPECT_EQ(TCTC_GetDeploymentOrigin(Map(false), e, Sector(d), true, EDITION_CIRN), none);
    // Even sectors with edges absent from the table above; a pair added there must leave this
    // list. The first element spells out std::pair because the type of the whole list is deduced
    // from it.
    for (auto [d, e] : {std::pair{2, 1}, {2, 3}, {6, 5}, {4, 3}, {0, 0}, {0, 7}})
        EXPECT_EQ(TCTC_GetDeploymentOrigin(Map(false), e, Sector(d), true, EDITION_CIRN), none);
}

TEST(DeploymentOrigin, OnlyWideFieldMapsPullTheSouthernLineIn)
{
    // Both conditions are needed for the 500: the unfixed 8000 wide map gives 3421, the fixed one
    // 3921, and the unfixed 6400 wide one 6001 - 1664 = 4337.
    EXPECT_EQ(TCTC_GetDeploymentOrigin(Map(false), 4, Sector(0), true, EDITION_CIRN).y, H - A - 500);
    EXPECT_EQ(TCTC_GetDeploymentOrigin(Map(true), 4, Sector(0), true, EDITION_CIRN).y, H - A);
    // 6400 wide: A = 3200 - 1536.
    EXPECT_EQ(TCTC_GetDeploymentOrigin(Map(false, 40, 6400), 4, Sector(0), true, EDITION_CIRN).y, H - 1664);
}

TEST(DeploymentOrigin, TheNorthernLineShiftsByEditionMapKindAndNumber)
{
    struct SCase
    {
        EEdition edition;
        bool bFixed;
        bool bNotSlot1;
        int32_t nMap;
        int32_t nShift;
    };
    // With bNotSlot1 false a fixed map gets the shift of an unfixed one: EDITION_YARV on map 19
    // gives 300 in both rows, but -500 when fixed with bNotSlot1 true.
    const SCase cases[] = {
        {EDITION_CIRN, true, true, 3, 500},    {EDITION_CIRN, true, false, 3, 0},
        {EDITION_CIRN, false, true, 3, 0},     {EDITION_DOLV, true, true, 9, 500},
        {EDITION_BEXA, true, true, 9, 0},      {EDITION_BEXA, false, true, 9, 0},
        {EDITION_YARV, true, true, 1, 800},    {EDITION_YARV, true, true, 4, 2000},
        {EDITION_YARV, true, true, 19, -500},  {EDITION_YARV, true, true, 5, H / 2},
        {EDITION_YARV, true, true, 28, H / 2}, {EDITION_YARV, true, true, 7, 1200},
        {EDITION_YARV, true, true, 8, 1600},   {EDITION_YARV, true, true, 40, 500},
        {EDITION_YARV, false, true, 3, -500},  {EDITION_YARV, false, true, 19, 300},
        {EDITION_YARV, true, false, 19, 300},  {EDITION_YARV, false, true, 40, 500},
        {EDITION_JUSK, true, true, 2, 500},    {EDITION_JUSK, true, true, 23, -1500},
        {EDITION_JUSK, true, true, 17, -1200}, {EDITION_JUSK, true, true, 18, -700},
        {EDITION_JUSK, true, true, 40, 0},     {EDITION_JUSK, false, true, 17, 500},
    };
    for (const SCase& c : cases)
    {
        // Sector 4 with edge 0 starts on the northern line, so y alone shows the shift: 2080 -
        // 1500 = 580 for EDITION_JUSK on map 23, 2080 + 3000 = 5080 for EDITION_YARV on map 5.
        const CPoint2i p = TCTC_GetDeploymentOrigin(Map(c.bFixed, c.nMap), 0, Sector(4), c.bNotSlot1, c.edition);
        EXPECT_EQ(p.y, A + c.nShift) << "edition " << c.edition << " map " << c.nMap << " fixed " << c.bFixed
                                     << " not slot 1 " << c.bNotSlot1;
    }
}

// The assailants come at a gate of the castle: the side of its gates (south, west, north, east in
// that order of preference) gives the holders' side code; walls without a gate, or no walls, none.
TEST(DeploymentOrigin, TheAttackDirectionIsTheSideOfTheCastlesGate)
{
    struct SCase
    {
        const char* pName;
        bool bWalls;
        std::vector<CPoint2i> gates;
        int32_t nExpected;
    };
    // The walls' corners at (1000, 1000) and (3000, 3000); the top of the map is north.
    const CPoint2i south(2000, 2990), west(1010, 2000), north(2000, 1010), east(2990, 2000);
    // Two opposite corners are enough to span the walls. Each gate above lies 10 units inside the
    // middle of its side, so its nearest side is unambiguous.
    const CPoint2i corners[] = {CPoint2i(1000, 1000), CPoint2i(3000, 3000)};
    // Where several sides have gates the lowest code wins, not the first gate added: east is
    // listed before north in the last case, yet 4 is expected.
    const SCase cases[] = {
        {"no walls", false, {south}, -1},
        {"walls without a gate", true, {}, -1},
        {"south", true, {south}, 0},
        {"west", true, {west}, 2},
        {"north", true, {north}, 4},
        {"east", true, {east}, 6},
        {"north and south", true, {north, south}, 0},
        {"north, east and west", true, {north, east, west}, 2},
        {"north and east", true, {east, north}, 4},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        // A new field for each case, so no gate or wall of an earlier case can decide the result.
        CBattlefield field;
        const auto add = [&field](DWORD dwType, const CPoint2i& at)
        {
            // The position is set before the object is handed over. After release() the unique_ptr
            // no longer deletes it.
            auto pObject = std::make_unique<CTestTerrain>(dwType);
            pObject->m_position = at;
            field.AddTerrainObject(pObject.release());
        };
        // The expression x & ~(x - 1) keeps the lowest set bit of a mask, for example 12 gives 4,
        // so each object carries a single type out of its group.
        if (c.bWalls)
            for (const CPoint2i& corner : corners)
                add(TERRAIN_MASK_WALLS & ~(TERRAIN_MASK_WALLS - 1), corner);
        for (const CPoint2i& gate : c.gates)
            add(TERRAIN_MASK_GATES & ~(TERRAIN_MASK_GATES - 1), gate);
        EXPECT_EQ(TCTC_GetAttackDirection(field), c.nExpected);
    }
}
