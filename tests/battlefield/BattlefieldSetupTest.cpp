/*
 * Puts small battlefields through the steps that ready them for a battle. The tests add terrain
 * objects to a field and then call FinalizeTerrain, which sorts them into numbered views, sets the
 * bounding area and finds the checkpoints, so objects added later need another call before the
 * views show them. Defence points and army placement run through calls of their own, where the
 * blocked cells of the path controller decide where a point or a unit may end up. The expected
 * values follow by hand from the positions set in each test.
 */
#include "BattlefieldFixtures.h"
#include "support/EditionScope.h"

#include "foundation/RandStream.h"

#include <gtest/gtest.h>

TEST(BattlefieldSetup, FinalizeSortsTheObjectsIntoTheirViews)
{
    CBattlefield field;
    MakeOpenField(field, 10, 10);
    // The four objects differ in nothing but their type bits, so the bits alone decide the views.
    // One object may land in several: 0x20 | 0x20000 puts this one in views 5 and 3.
    CTestTerrain* pPlatformBridge = AddTerrain(field, std::make_unique<CTestTerrain>(0x20 | 0x20000));
    CTestTerrain* pBanner = AddTerrain(field, std::make_unique<CTestTerrain>(0x100000));
    CTestTerrain* pWall = AddTerrain(field, std::make_unique<CTestTerrain>(0x8000000));
    CTestTerrain* pMapObject = AddTerrain(field, std::make_unique<CTestTerrain>(0x40 | 0x2));
    field.FinalizeTerrain();
    EXPECT_TRUE(field.GetTerrainView(5).Contains(pPlatformBridge));
    EXPECT_TRUE(field.GetTerrainView(3).Contains(pPlatformBridge));
    // A special object that passes the structure test too is in view 2 twice.
    EXPECT_EQ(field.GetTerrainView(2).GetCount(), 2 + 1 + 1);
    EXPECT_TRUE(field.GetTerrainView(0).Contains(pBanner));
    EXPECT_TRUE(field.GetTerrainView(8).Contains(pWall));
    EXPECT_TRUE(field.GetTerrainView(4).Contains(pMapObject));
    EXPECT_TRUE(field.GetTerrainView(7).Contains(pMapObject));
    // View 11 takes the banner but not this object, so it is a selection and not a list of all
    // terrain.
    EXPECT_FALSE(field.GetTerrainView(11).Contains(pMapObject));
    EXPECT_TRUE(field.GetTerrainView(11).Contains(pBanner));
    // Built afresh each time.
    field.FinalizeTerrain();
    // A second run that appended to the old views instead of emptying them first would give 8.
    EXPECT_EQ(field.GetTerrainView(2).GetCount(), 4);
}

TEST(BattlefieldSetup, TheActiveAreaComesFromTheOnlyPlatform)
{
    CBattlefield field;
    MakeOpenField(field, 10, 10);
    auto pPlatform = std::make_unique<CTestTerrain>(CBattlefieldTerrain::TYPE_PLATFORM);
    // The area is the union of the two extents set here: the smaller left 10 and top 5, the larger
    // right 60 and bottom 40. The extents left at their default add nothing to it.
    pPlatform->m_waveExtents[1] = CRect2i(10, 20, 30, 40);
    pPlatform->m_waveExtents[2] = CRect2i(50, 5, 60, 25);
    AddTerrain(field, std::move(pPlatform));
    {
        CEditionScope cirn(EDITION_FLAG_CIRN);
        field.FinalizeTerrain();
        // In this edition the platform's extents are passed over and the area is the whole world
        // rectangle.
        EXPECT_EQ(field.GetBoundingRect(), field.GetWorldRect());
    }
    {
        CEditionScope yarv(EDITION_FLAG_YARV);
        // Works the area out again for the edition now in force and returns it. The objects have
        // not changed, so no new FinalizeTerrain is needed in between.
        EXPECT_EQ(field.UpdateBoundingRect(), CRect2i(10, 5, 60, 40));
        // Two platforms leave the area unset in every edition.
        AddTerrain(field, std::make_unique<CTestTerrain>(CBattlefieldTerrain::TYPE_PLATFORM));
        field.FinalizeTerrain();
        EXPECT_EQ(field.GetBoundingRect(), CRect2i());
    }
    CEditionScope cirn(EDITION_FLAG_CIRN);
    // This edition took the world rectangle while there was one platform; with two it gives the
    // unset rectangle as well, so the number of platforms outweighs the edition.
    EXPECT_EQ(field.UpdateBoundingRect(), CRect2i());
}

TEST(BattlefieldSetup, CheckpointsAreFoundByTheEndOfTheirRecordNames)
{
    CBattlefield field;
    MakeOpenField(field, 10, 10);
    struct SCase
    {
        // The last 12 characters, as in "Chkpnt01.obj", carry the two-digit number, and
        // directories in front do not matter. "Chkpnt12.obj" is exactly 12 long, so its match
        // begins at the first character.
        const char* pName;
        CPoint2i position;
    } cases[] = {
        {"objects\\castle\\Chkpnt01.obj", CPoint2i(11, 12)},
        {"objects\\Chkpnt1.obj", CPoint2i(21, 22)},
        {"Chkpnt12.obj", CPoint2i(31, 32)},
        {"kpnt01.obj", CPoint2i(41, 42)}, // shorter than the name's place: no match
    };
    for (const SCase& c : cases)
    {
        auto pCheckpoint = std::make_unique<CTestTerrain>(CBattlefieldTerrain::TYPE_CHECKPOINT);
        pCheckpoint->m_name = c.pName;
        pCheckpoint->m_position = c.position;
        AddTerrain(field, std::move(pCheckpoint));
    }
    field.FinalizeTerrain();
    EXPECT_EQ(field.GetCheckpointPosition(1), CPoint2i(11, 12));
    EXPECT_EQ(field.GetCheckpointPosition(12), CPoint2i(31, 32));
    // No record name ends in number 02, and a number without a checkpoint answers with an
    // undefined point.
    EXPECT_TRUE(field.GetCheckpointPosition(2).IsUndefined());
}

TEST(BattlefieldSetup, ArmiesMarchingToACheckpointGetIt)
{
    CBattlefield field;
    MakeOpenField(field, 10, 10);
    auto pCheckpoint = std::make_unique<CTestTerrain>(CBattlefieldTerrain::TYPE_CHECKPOINT);
    pCheckpoint->m_name = "x\\Chkpnt01.obj";
    pCheckpoint->m_position = CPoint2i(70, 80);
    AddTerrain(field, std::move(pCheckpoint));
    auto* pMarching = new CTestArmy(0);
    // This flag is the difference that counts between the two armies: FinalizeTerrain hands the
    // checkpoint's position to an army that has it and leaves the other's undefined. Both armies
    // join before that call, since it is the step that hands the position out.
    pMarching->m_dwUnitGroupFlags = CBattlefieldArmy::UNIT_GROUP_CHECKPOINT;
    auto* pStaying = new CTestArmy(1);
    field.AddArmy(pMarching);
    field.AddArmy(pStaying);
    field.FinalizeTerrain();
    EXPECT_EQ(pMarching->GetCheckpoint(), CPoint2i(70, 80));
    EXPECT_TRUE(pStaying->GetCheckpoint().IsUndefined());
}

TEST(BattlefieldSetup, DefencePointsAreFixedAndSortedFromTheFixedPosition)
{
    CBattlefield field;
    // The block covers columns 4 and 5 of rows 4 and 5. With cells of 10 units that is x and y
    // from 40 up to 60, so (45, 45) and (50, 55) start on blocked ground while (5, 95) and (45,
    // 70) are free.
    MakeField(field, {"..........", "..........", "..........", "..........", "....##....", "....##....", "..........",
                      "..........", "..........", ".........."});
    auto pTower = std::make_unique<CTestTerrain>(0x4);
    pTower->m_bOriented = true;
    pTower->m_facing = COrientation(8, 0);
    pTower->m_defensePoint = CPoint2i(45, 45);
    pTower->m_defensePoints.AddTail(CPoint2i(5, 95));
    pTower->m_defensePoints.AddTail(CPoint2i(50, 55));
    pTower->m_defensePoints.AddTail(CPoint2i(45, 70));
    CTestTerrain* p = AddTerrain(field, std::move(pTower));
    field.ValidAllDefensePoints();
    // The point keeps its x and moves to y 60, the first row past the block. (50, 55) becomes (50,
    // 60) in the same way.
    EXPECT_EQ(p->GetDefensePoint(), CPoint2i(45, 60));
    // The list is sorted from the moved point. The order below would be the same from (45, 45), so
    // only this check tells the two apart.
    EXPECT_EQ(p->m_defensePoints.GetRefPoint(), CPoint2i(45, 60));
    const std::vector<CPoint2i> points(p->m_defensePoints.begin(), p->m_defensePoints.end());
    // Distances from (45, 60) are 5, 10 and about 53, the reverse of the order in which the outer
    // two were added.
    EXPECT_EQ(points, (std::vector<CPoint2i>{CPoint2i(50, 60), CPoint2i(45, 70), CPoint2i(5, 95)}));
}

TEST(BattlefieldSetup, DefencePointsNearAPointComeSortedWithTheNearestPosition)
{
    CBattlefield field;
    MakeOpenField(field, 50, 50);
    CBattlefieldTerrainList objects;
    std::vector<std::unique_ptr<CTestTerrain>> owned;
    const std::vector<CPoint2i> positions = {CPoint2i(100, 100), CPoint2i(300, 100), CPoint2i(130, 100)};
    for (const CPoint2i& position : positions)
    {
        // The list holds bare pointers and the vector owns the objects. Growth of the vector moves
        // the owning pointers, not the objects, so the addresses in the list stay good.
        owned.push_back(std::make_unique<CTestTerrain>(0x4, CRect2i(position.x - 5, 95, position.x + 5, 105)));
        owned.back()->m_defensePoint = position;
        objects.AddTail(owned.back().get());
    }
    owned[2]->m_defensePoints.AddTail(CPoint2i(135, 110));
    owned[2]->m_defensePoints.AddTail(CPoint2i(125, 110));
    CPt2iList near;
    const CPoint2i best =
        field.GetDefencePointsNear(COrientation(), CPoint2i(120, 100), &objects, &near, 100, 0, false, 0);
    // From (120, 100) the three objects lie 20, 180 and 10 away. The nearest position is returned
    // and kept out of the list, and the one at 180 is beyond the range of 100.
    EXPECT_EQ(best, CPoint2i(130, 100));
    const std::vector<CPoint2i> points(near.begin(), near.end());
    // Distances from the asked point are about 11.2, 18.0 and 20. The first two were added the
    // other way round, so the order shows the sort.
    EXPECT_EQ(points, (std::vector<CPoint2i>{CPoint2i(125, 110), CPoint2i(135, 110), CPoint2i(100, 100)}));

    // Clustering with no object near enough: every object counts, whatever its distance.
    CPt2iList all;
    // With a range of 10 nothing is near (1000, 1000). Among all the objects (300, 100) is
    // closest, at about 1140, against more than 1240 for the others.
    EXPECT_EQ(field.GetDefencePointsNear(COrientation(), CPoint2i(1000, 1000), &objects, &all, 10, 0, true, 5),
              CPoint2i(300, 100));
}

TEST(BattlefieldSetup, AddedArmiesStandOnFreeGroundAndTheirCellsMatchTheirPlaces)
{
    CBattlefield field;
    MakeField(field, {"....................", "....................", "......####..........", "......####..........",
                      "....................", "...................."});
    // The wall spans x 60 to 100 and y 20 to 40, and all six units ask for (75, 25) inside it.
    // None can stay there, and they must not be moved onto one another either.
    auto* pArmy = new CTestArmy(0);
    pArmy->m_bLocalHuman = true;
    std::vector<CTestUnit*> units;
    for (int32_t i = 0; i < 6; ++i)
        units.push_back(pArmy->AddUnit(&field, CPoint2i(75, 25)));
    // A fixed seed gives the same draws from stream 0 in every run, so a failure can be repeated.
    MATH_SeedRandomStream(0, 11);
    field.AddArmy(pArmy);
    EXPECT_EQ(field.GetPlayerArmy(), pArmy);
    EXPECT_EQ(field.GetUnitList().GetCount(), 6);
    for (size_t i = 0; i < units.size(); ++i)
    {
        const CTestUnit* pUnit = units[i];
        EXPECT_TRUE(IsRegisteredExactly(field, pUnit)) << i;
        // The occupied rectangle must follow the final position; one left at the asked place would
        // disagree with the cells.
        EXPECT_EQ(pUnit->GetOccupiedRect(), pUnit->GetRelativeRect().GetOffsetBy(pUnit->GetPosition())) << i;
        EXPECT_TRUE(field.GetPathController().IsPassableWorld(pUnit->GetPosition())) << i;
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(units[j]->GetOccupiedRect().Intersects(pUnit->GetOccupiedRect())) << i << " " << j;
    }
}

TEST(BattlefieldSetup, AUnitWithoutAFreePlaceStandsAtItsLastTryWithItsCellsThere)
{
    CBattlefield field;
    MakeField(field, std::vector<std::string>(6, std::string(8, '#')));
    field.GetPathController().SetCellCost(CPoint2i(2, 2), 1);
    auto* pArmy = new CTestArmy(1);
    CTestUnit* pUnit = pArmy->AddUnit(&field, CPoint2i(25, 25));
    // The box is 40 units wide and the open cell 10, so no try can succeed. The unit must still
    // join the field, with its rectangle and its cells at the place where the search ended.
    pUnit->m_rcRelative = CRect2i(-20, -20, 20, 20); // larger than the one open cell
    pUnit->m_battalionPosition = CPoint2i(25, 25);
    field.AddArmy(pArmy);
    EXPECT_EQ(field.GetUnitList().GetCount(), 1);
    EXPECT_EQ(pUnit->GetOccupiedRect(), pUnit->GetRelativeRect().GetOffsetBy(pUnit->GetPosition()));
    EXPECT_TRUE(IsRegisteredExactly(field, pUnit));
    // An army without the local human mark does not become the player's army.
    EXPECT_EQ(field.GetPlayerArmy(), nullptr);
}

TEST(BattlefieldSetup, TheBattleMoodFollowsTheArmysAdvantage)
{
    CBattlefield field;
    // The army brings no units, so the field needs no cells here.
    auto* pArmy = new CTestArmy(2);
    field.AddArmy(pArmy);
    // No army has index 0, which gives mood 4; an army that is present but not engaged gives 0.
    EXPECT_EQ(field.GetBattleMood(0), 4);
    EXPECT_EQ(field.GetBattleMood(2), 0);
    pArmy->m_bEngaged = true;
    // The ratios sit on both sides of the limits: 0.85 and 0.3 themselves still give the middle
    // mood 1, while 0.9 gives 2 and 0.29 gives 3.
    const std::pair<float, int32_t> cases[] = {{0.9f, 2}, {0.85f, 1}, {0.3f, 1}, {0.29f, 3}};
    for (const auto& [fRatio, nMood] : cases)
    {
        pArmy->m_fRatio = fRatio;
        EXPECT_EQ(field.GetBattleMood(2), nMood) << fRatio;
    }
}
