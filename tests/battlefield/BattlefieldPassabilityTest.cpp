#include "BattlefieldFixtures.h"
#include "support/EditionScope.h"

#include "foundation/RandStream.h"

#include <gtest/gtest.h>

namespace
{
// A gate roof across x from 40 to 60 at rows 40 to 60: side walls on foot, the roof between them.
CTestTerrain* AddGateRoof(CBattlefield& field)
{
    auto pRoof = std::make_unique<CTestTerrain>(CBattlefieldTerrain::TYPE_BRIDGE_OR_GATE_ROOF);
    pRoof->m_bGateRoof = true;
    pRoof->SetFootprint(CBattlefieldTerrain::STATE_BASE, 2, CRect2i(40, 40, 60, 60));
    pRoof->SetFootprint(CBattlefieldTerrain::STATE_BASE, 1, CRect2i(40, 40, 44, 60));
    pRoof->SetFootprint(CBattlefieldTerrain::STATE_BASE, 1, CRect2i(56, 40, 60, 60));
    pRoof->m_walkways.AddTail(CRect2i(45, 40, 55, 60));
    CTestTerrain* p = AddTerrain(field, std::move(pRoof));
    field.FinalizeTerrain();
    return p;
}
} // namespace

TEST(BattlefieldPassability, TheTableAnswersForItsCellsAndItsNoAnswerGivesTheTarget)
{
    CBattlefield field;
    MakeField(field, {"....", ".#..", "....", "...."});
    CBattlePathController& controller = field.GetPathController();
    controller.Init(40, 40, FIELD_CELL, FIELD_CELL, 1, 0, 0, "", 0.0, 0.0);
    controller.SetCellCost(CPoint2i(1, 1), CPathMapInformation::COST_IMPASSABLE);
    controller.SetCellPair(0, CPoint2i(2, 2), 7, 8);
    // Init leaves both tables without answers: a blocked target comes back unchanged.
    EXPECT_EQ(field.GetNearestPassablePoint(CellCentre(1, 1), nullptr, 10000, 0, true), CellCentre(1, 1));
    EXPECT_EQ(field.GetNearestPassablePoint(CellCentre(2, 2), nullptr, 10000, 0, true), CPoint2i(7, 8));
    controller.SetCellPair(0, CPoint2i(1, 1), -10000, -10000);
    EXPECT_EQ(field.GetNearestPassablePoint(CPoint2i(12, 13), nullptr, 10000, 0, true), CPoint2i(12, 13));

    // A mounted unit reads the second table.
    controller.SetCellPair(1, CPoint2i(2, 2), 30, 31);
    CTestUnit rider(&field, 0, CellCentre(0, 0));
    rider.m_dwUnitFlags = CBattlefieldUnit::UNIT_FLAG_MOUNTED;
    EXPECT_EQ(field.GetNearestPassablePoint(CellCentre(2, 2), &rider, 10000, 0, true), CPoint2i(30, 31));
}

TEST(BattlefieldPassability, RingsAreWalkedTopRightBottomLeft)
{
    CBattlefield field;
    MakeField(field, {"#######", "##.#.##", "###x###", "#######", "#######"});
    // Around (3, 2): (2, 1) and (4, 1) are both passable; the top side is walked first.
    EXPECT_EQ(field.GetNearestPassablePoint(CellCentre(3, 2), nullptr, 10000, 0, true), CellCentre(2, 1));
    // Strict searches take open ground only; 'o' is passable but not open.
    MakeField(field, {"#####", "#o###", "##x##", "###.#", "#####"});
    EXPECT_EQ(field.GetNearestPassablePoint(CellCentre(2, 2), nullptr, 10000, 0, true), CellCentre(3, 3));
    EXPECT_EQ(field.GetNearestPassablePoint(CellCentre(2, 2), nullptr, 10000, 0, false), CellCentre(1, 1));
}

TEST(BattlefieldPassability, NothingWithinTheRingsGivesTheUnitsPlaceOrNowhere)
{
    CBattlefield field;
    MakeField(field, {"..........", "##########", "##########", "##########", "##########"});
    // Row 0 lies four rows above (5, 4): radius 20 is three rings, 30 four.
    EXPECT_EQ(field.GetNearestPassablePoint(CellCentre(5, 4), nullptr, 20, 0, true), CPoint2i(-1000, -1000));
    EXPECT_EQ(field.GetNearestPassablePoint(CellCentre(5, 4), nullptr, 30, 0, true), CellCentre(1, 0));
    CTestUnit unit(&field, 0, CellCentre(5, 3));
    EXPECT_EQ(field.GetNearestPassablePoint(CellCentre(5, 4), &unit, 20, 0, true), unit.GetPosition());
    // A unit on passable ground bounds the search by its distance to the target (here 57).
    unit.m_position = CellCentre(9, 0);
    EXPECT_EQ(field.GetNearestPassablePoint(CellCentre(5, 4), &unit, 10000, 0, true), CellCentre(1, 0));
}

TEST(BattlefieldPassability, TargetsBesideTheMapWalkTheEdgeColumnAndKeepTheirX)
{
    CBattlefield field;
    MakeField(field, {"....", "...#", "...#", "...#", "...."});
    // Beyond the right edge, in row 2: the clamped column (3) is blocked there; rows 1 and 3 too,
    // rows 0 and 4 are two away and (3, 0) comes first.
    const CPoint2i target(75, 25);
    EXPECT_EQ(field.GetNearestPassablePoint(target, nullptr, 10000, 0, true), CPoint2i(75, 5));
    // Where the clamped cell is passable the target comes back unchanged.
    EXPECT_EQ(field.GetNearestPassablePoint(CPoint2i(75, 45), nullptr, 10000, 0, true), CPoint2i(75, 45));
    // Below the map: the row walk keeps the target's y.
    MakeField(field, {"....", "....", "....", "....", "#.##"});
    EXPECT_EQ(field.GetNearestPassablePoint(CPoint2i(25, 70), nullptr, 10000, 0, true), CPoint2i(15, 70));
}

TEST(BattlefieldPassability, RectanglesAreBlockedByTheGridAndOccupiedByUnitsAndFootprints)
{
    CBattlefield field;
    MakeField(field, {"......", "......", "..#...", "......", "......", "......"});
    EXPECT_FALSE(field.IsRectBlocked(CRect2i(0, 0, 19, 19)));
    EXPECT_TRUE(field.IsRectBlocked(CRect2i(15, 15, 20, 20)));
    EXPECT_TRUE(field.IsRectOccupied(CRect2i(15, 15, 20, 20), nullptr));

    CTestUnit unit(&field, 1, CPoint2i(50, 50));
    unit.Enter();
    EXPECT_TRUE(field.IsRectOccupied(CRect2i(45, 45, 49, 49), nullptr));
    EXPECT_FALSE(field.IsRectOccupied(CRect2i(45, 45, 49, 49), &unit));
    AddTerrain(field, std::make_unique<CTestTerrain>(0x4, CRect2i(5, 40, 10, 45)));
    EXPECT_TRUE(field.IsRectOccupied(CRect2i(0, 41, 5, 42), nullptr));
    EXPECT_FALSE(field.IsRectOccupied(CRect2i(0, 30, 4, 35), nullptr));
}

TEST(BattlefieldPassability, BlockedCellsUnderARectangleAreCounted)
{
    CBattlefield field;
    MakeField(field, {"......", ".##...", "..#...", "......", "...x..", "......"});
    EXPECT_EQ(field.CountBlockedCells(CRect2i(0, 0, 9, 9)), 0);
    EXPECT_EQ(field.CountBlockedCells(CRect2i(0, 0, 29, 29)), 3);
    EXPECT_EQ(field.CountBlockedCells(CRect2i(0, 0, 59, 59)), 4) << "both blocked bytes count";
}

// The unit bits of the flag word by who stands in the rectangle: any friend adds the two friend
// bits, each enemy its kind's bits and the enemy-inside bit, units of the other move kind nothing.
// The others stand on both sides of a cell edge, so that each is met in two cells.
TEST(BattlefieldPassability, BlockFlagsOfTheUnitsMetByTheirSideAndKind)
{
    struct SOther
    {
        int32_t nArmy;
        int32_t nKindClass;
        bool bGeneral;
        bool bMounted;
    };
    struct SCase
    {
        const char* szWhat;
        std::vector<SOther> others;
        DWORD dwExpected;
    } cases[] = {
        {"nobody", {}, 0u},
        {"a friend", {{0, 3, false, false}}, 0x42u},
        {"two friends", {{0, 3, false, false}, {0, 6, false, false}}, 0x42u},
        {"an ally of another army", {{2, 3, false, false}}, 0x42u},
        {"a rider of the other kind", {{1, 0, false, true}}, 0u},
        {"an enemy general", {{1, 8, true, false}}, 0x1000u | 0x04u | 0x10u},
        {"two enemies of one army", {{1, 3, false, false}, {1, 6, false, false}}, 0x100u | 0x400u | 0x10u},
        {"enemies of two armies and a friend",
         {{1, 9, false, false}, {3, 3, false, false}, {0, 5, false, false}},
         0x200u | 0x100u | 0x10u | 0x42u},
    };
    for (const SCase& c : cases)
    {
        CBattlefield field;
        MakeOpenField(field, 10, 10);
        CTestArmy armies[] = {CTestArmy(0), CTestArmy(1), CTestArmy(2), CTestArmy(3)};
        armies[0].m_anRelation[2] = CBattlefieldArmy::RELATION_ALLIED;
        armies[2].m_anRelation[0] = CBattlefieldArmy::RELATION_ALLIED;
        CTestUnit* pSelf = armies[0].AddUnit(&field, CPoint2i(40, 50));
        pSelf->Enter();
        for (const SOther& other : c.others)
        {
            CTestUnit* pOther = armies[other.nArmy].AddUnit(&field, CPoint2i(40, 50));
            pOther->m_nKindClass = other.nKindClass;
            pOther->m_bGeneral = other.bGeneral;
            pOther->m_dwUnitFlags = other.bMounted ? CBattlefieldUnit::UNIT_FLAG_MOUNTED : 0;
            pOther->Enter();
        }
        EXPECT_EQ(field.GetRectBlockFlags(CRect2i(37, 47, 41, 51), pSelf), c.dwExpected) << c.szWhat;
    }
}

TEST(BattlefieldPassability, BlockFlagsNameWhatTheRectangleMeets)
{
    CBattlefield field;
    MakeOpenField(field, 10, 10);
    CTestArmy army0(0), army1(1);
    CTestUnit* pSelf = army0.AddUnit(&field, CPoint2i(50, 50));
    CTestUnit* pRider = army0.AddUnit(&field, CPoint2i(52, 50));
    pRider->m_dwUnitFlags = CBattlefieldUnit::UNIT_FLAG_MOUNTED;
    pSelf->Enter();
    pRider->Enter();
    // A friendly unit of the other kind adds no unit bit.
    EXPECT_EQ(field.GetRectBlockFlags(CRect2i(48, 48, 52, 52), pSelf), 0u);

    CTestUnit* pGeneral = army1.AddUnit(&field, CPoint2i(20, 20));
    pGeneral->m_nKindClass = 8;
    pGeneral->m_bGeneral = true;
    pGeneral->Enter();
    EXPECT_EQ(field.GetRectBlockFlags(CRect2i(18, 18, 22, 22), pSelf), 0x1000u | 0x04u | 0x10u);

    // The path grid adds its two bits when nothing else stops the rectangle.
    field.GetPathController().SetCellCost(CPoint2i(8, 8), CPathMapInformation::COST_IMPASSABLE);
    EXPECT_EQ(field.GetRectBlockFlags(CRect2i(81, 81, 85, 85), nullptr), 0x1008000u);

    auto pMapObject = std::make_unique<CTestTerrain>(CBattlefieldTerrain::TYPE_MAP_OBJECT, CRect2i(60, 10, 70, 20));
    AddTerrain(field, std::move(pMapObject));
    EXPECT_EQ(field.GetRectBlockFlags(CRect2i(65, 15, 66, 16), nullptr), 0x01u | 0x20000u);
}

TEST(BattlefieldPassability, FreeSpotsAreFoundNearAndTheSearchStopsOnGroundWithoutOne)
{
    CBattlefield field;
    MakeOpenField(field, 20, 20);
    MATH_SeedRandomStream(0, 3);
    EXPECT_EQ(field.FindFreeSpotNear(CPoint2i(100, 100)), CPoint2i(100, 100));
    EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), 0);

    // A unit on the spot: the square is moved by a draw.
    CTestUnit unit(&field, 0, CPoint2i(100, 100));
    unit.Enter();
    const CPoint2i spot = field.FindFreeSpotNear(CPoint2i(100, 100));
    EXPECT_FALSE(field.IsRectOccupied(CRect2i(spot.x - 5, spot.y - 5, spot.x + 5, spot.y + 5), nullptr));
    EXPECT_GT(MATH_GetRandomStream(0).GetDraws(), 0);

    // Nowhere free: the search ends at its bound with the asked point, after two draws a try.
    MakeField(field, std::vector<std::string>(20, std::string(20, '#')));
    MATH_SeedRandomStream(0, 3);
    EXPECT_EQ(field.FindFreeSpotNear(CPoint2i(100, 100)), CPoint2i(100, 100));
    EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), 2 * CBattlefield::FREE_SPOT_MAX_OFFSET / 3);
}

TEST(BattlefieldPassability, PlacingAUnitMovesItsCellsToTheNewPlace)
{
    CBattlefield field;
    MakeOpenField(field, 20, 20);
    CTestUnit unit(&field, 0, CPoint2i(30, 30));
    unit.Enter();
    ASSERT_TRUE(field.TryPlaceUnit(unit.GetRelativeRect(), CPoint2i(150, 150), &unit));
    EXPECT_EQ(unit.GetOccupiedRect(), CRect2i(148, 148, 152, 152));
    EXPECT_TRUE(IsRegisteredExactly(field, &unit));
    EXPECT_EQ(CountUnitEntries(field, &unit), 1);

    // The point's own table answer must be the point.
    field.GetPathController().Init(200, 200, FIELD_CELL, FIELD_CELL, 1, 0, 0, "", 0.0, 0.0);
    for (int32_t x = 0; x < 20; ++x)
        for (int32_t y = 0; y < 20; ++y)
            field.GetPathController().SetCellCost(CPoint2i(x, y), 1);
    field.GetPathController().SetCellPair(0, CPoint2i(5, 5), 51, 52);
    EXPECT_FALSE(field.TryPlaceUnit(unit.GetRelativeRect(), CPoint2i(55, 55), &unit));
    EXPECT_EQ(unit.GetOccupiedRect(), CRect2i(148, 148, 152, 152));
    // Another unit in the way.
    CTestUnit other(&field, 1, CPoint2i(100, 100));
    other.Enter();
    EXPECT_FALSE(field.TryPlaceUnit(unit.GetRelativeRect(), CPoint2i(102, 102), &unit));
    EXPECT_TRUE(field.TryPlaceUnit(unit.GetRelativeRect(), CPoint2i(120, 102), &unit));
}

TEST(BattlefieldPassability, SegmentsAreBlockedByLineBlockingFootprintsOnly)
{
    CBattlefield field;
    MakeOpenField(field, 20, 20);
    auto pWall = std::make_unique<CTestTerrain>(0x4000000, CRect2i(90, 0, 100, 150));
    pWall->m_bBlocksLines = true;
    AddTerrain(field, std::move(pWall));
    AddTerrain(field, std::make_unique<CTestTerrain>(0x4, CRect2i(40, 0, 50, 150)));
    EXPECT_TRUE(field.IsSegmentBlockedByTerrain(CPoint2i(150, 50), CPoint2i(20, 60)));
    EXPECT_FALSE(field.IsSegmentBlockedByTerrain(CPoint2i(20, 50), CPoint2i(70, 60)));
    // Too short to be blocked, even inside the wall.
    EXPECT_FALSE(field.IsSegmentBlockedByTerrain(CPoint2i(92, 50), CPoint2i(97, 50)));
}

TEST(BattlefieldPassability, GateRoofsAreFoundOnlyInTheCastleEditions)
{
    CBattlefield field;
    MakeOpenField(field, 20, 20);
    CTestTerrain* pRoof = AddGateRoof(field);
    {
        CEditionScope bexa(EDITION_FLAG_BEXA);
        EXPECT_EQ(field.GetGateRoofAt(CPoint2i(50, 50), false, 2, 16), nullptr);
    }
    CEditionScope cirn(EDITION_FLAG_CIRN);
    // Coarse: within the margin of the bounds.
    EXPECT_EQ(field.GetGateRoofAt(CPoint2i(30, 50), false, 2, 16), pRoof);
    EXPECT_EQ(field.GetGateRoofAt(CPoint2i(20, 50), false, 2, 16), nullptr);
    // Detailed, mode 1: between the side walls only.
    EXPECT_EQ(field.GetGateRoofAt(CPoint2i(50, 50), true, 1, 0), pRoof);
    EXPECT_EQ(field.GetGateRoofAt(CPoint2i(42, 50), true, 1, 0), nullptr);
    // Detailed, other modes: on a walkway.
    EXPECT_EQ(field.GetGateRoofAt(CPoint2i(55, 60), true, 2, 0), pRoof);
    EXPECT_EQ(field.GetGateRoofAt(CPoint2i(42, 50), true, 2, 0), nullptr);

    // A foot unit's line from a roof is blocked; any other kind's is not.
    EXPECT_TRUE(field.IsLineBlocked(CPoint2i(50, 50), CPoint2i(150, 150), 1, true));
    EXPECT_FALSE(field.IsLineBlocked(CPoint2i(50, 50), CPoint2i(150, 150), 2, true));
}

TEST(BattlefieldPassability, DefencePointsMoveOntoPassableGround)
{
    CBattlefield field;
    MakeField(field, {"..........", "..........", "..........", "..........", "....##....", "....##....", "..........",
                      "..........", "..........", ".........."});
    CTestTerrain tower(0x4);
    EXPECT_EQ(field.FixDefensePoint(CPoint2i(5, 5), &tower), CPoint2i(5, 5));
    // Facing up: the walk goes backwards, down the field, in steps of 5.
    tower.m_bOriented = true;
    tower.m_facing = COrientation(8, 0);
    EXPECT_EQ(field.FixDefensePoint(CPoint2i(45, 45), &tower), CPoint2i(45, 60));
    // Without a facing the rings start with the point 5 below, k = 0 being (0, -5) flipped.
    tower.m_bOriented = false;
    EXPECT_EQ(field.FixDefensePoint(CPoint2i(45, 55), &tower), CPoint2i(45, 60));
    // Ground without a passable cell: the point is kept.
    MakeField(field, std::vector<std::string>(4, std::string(4, '#')));
    EXPECT_EQ(field.FixDefensePoint(CPoint2i(15, 15), &tower), CPoint2i(15, 15));
}

TEST(BattlefieldPassability, AFootUnitOnAGateRoofIsFlaggedInTheCastleEditionsOnly)
{
    CBattlefield field;
    MakeOpenField(field, 20, 20);
    auto pRoof = std::make_unique<CTestTerrain>(CBattlefieldTerrain::TYPE_BRIDGE_OR_GATE_ROOF);
    pRoof->m_bGateRoof = true;
    pRoof->m_bSiege = true;
    pRoof->SetFootprint(CBattlefieldTerrain::STATE_BASE, 2, CRect2i(40, 40, 60, 60));
    pRoof->SetFootprint(CBattlefieldTerrain::STATE_BASE, 1, CRect2i(40, 40, 44, 60));
    pRoof->SetFootprint(CBattlefieldTerrain::STATE_BASE, 1, CRect2i(56, 40, 60, 60));
    AddTerrain(field, std::move(pRoof));
    field.GetCell(2, 2)->GetBlockedSpaces().Add(0, CRect2i(48, 48, 52, 52));
    CTestUnit walker(&field, 0, CPoint2i(50, 50));
    const CRect2i rc(48, 48, 52, 52);
    {
        // The roof's centre lies in the bounds of its foot footprints: the flag ends the search
        // before the blocked spaces are looked at.
        CEditionScope cirn(EDITION_FLAG_CIRN);
        EXPECT_EQ(field.GetRectBlockFlags(rc, &walker), 0x4000000u | 0x10000000u);
    }
    CEditionScope other(0);
    EXPECT_EQ(field.GetRectBlockFlags(rc, &walker), 0x10000000u | 0x8000u);
    // The blocked space occupies the rectangle for everyone.
    EXPECT_TRUE(field.IsRectOccupied(rc, &walker));
}
