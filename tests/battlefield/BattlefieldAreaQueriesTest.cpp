/*
 * Checks what a battlefield answers about an area: how a rectangle splits into flanks, which side
 * holds it, who stands ahead or close by, and which structures lie under a point and how high they
 * are. Apart from the flank split, which needs only a rectangle and a facing, a test lays out an
 * open field, places units or terrain on it, and then asks. Units are found through the cells, so
 * they call Enter first; terrain goes through AddTerrain and FinalizeTerrain. Y grows downwards,
 * so direction 0 of 8 looks towards smaller y.
 */
#include "BattlefieldFixtures.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

TEST(BattlefieldAreaQueries, FlanksSplitARectangleAcrossTheFacing)
{
    CBattlefield field;
    const CRect2i rc(0, 0, 90, 60);
    struct SCase
    {
        // Directions run clockwise in eighths of a turn: 2 looks towards larger x, so its left
        // flank is the top strip.
        int32_t nDirection;
        // Straight facings cut thirds: a width of 90 gives 0-30, 31-60 and 61-89, the strip at the
        // far edge ending one short of it. Diagonal facings use three quarters of the rectangle,
        // with the faced corner as the centre and the opposite quarter left out. Facing 3 cuts at
        // 44/45 and 29/30 while the other diagonals cut at 45/46 and 30/31, so its values are not
        // a plain mirror of theirs.
        CRect2i left, centre, right;
    } cases[] = {
        {0, CRect2i(0, 0, 30, 60), CRect2i(31, 0, 60, 60), CRect2i(61, 0, 89, 60)},
        {4, CRect2i(61, 0, 89, 60), CRect2i(31, 0, 60, 60), CRect2i(0, 0, 30, 60)},
        {2, CRect2i(0, 0, 90, 20), CRect2i(0, 21, 90, 40), CRect2i(0, 41, 90, 59)},
        {6, CRect2i(0, 41, 90, 59), CRect2i(0, 21, 90, 40), CRect2i(0, 0, 90, 20)},
        {1, CRect2i(0, 0, 45, 30), CRect2i(46, 0, 90, 30), CRect2i(46, 31, 90, 60)},
        {3, CRect2i(45, 0, 90, 29), CRect2i(45, 30, 90, 60), CRect2i(0, 30, 44, 60)},
        {5, CRect2i(46, 31, 90, 60), CRect2i(0, 31, 45, 60), CRect2i(0, 0, 45, 30)},
        {7, CRect2i(0, 31, 45, 60), CRect2i(0, 0, 45, 30), CRect2i(46, 0, 90, 30)},
    };
    for (const SCase& c : cases)
    {
        CRect2i left, centre, right;
        field.SplitRectIntoFlanks(rc, COrientation(8, c.nDirection), &left, &centre, &right);
        EXPECT_EQ(left, c.left) << c.nDirection;
        EXPECT_EQ(centre, c.centre) << c.nDirection;
        EXPECT_EQ(right, c.right) << c.nDirection;
    }
}

TEST(BattlefieldAreaQueries, TheCombatBalanceWeighsAlliedAgainstOtherUnits)
{
    CBattlefield field;
    MakeOpenField(field, 20, 20);
    // Starting at 9 shows that the query overwrites its outputs even when it finds nobody.
    int32_t a1 = 9, a2 = 9, o1 = 9, o2 = 9;
    // With no units there is no share to compute, and the answer is the even balance.
    EXPECT_FLOAT_EQ(field.GetCombatBalanceInRect(0, CRect2i(0, 0, 199, 199), &a1, &a2, &o1, &o2), 0.5f);
    EXPECT_EQ(a1 + a2 + o1 + o2, 0);

    CTestArmy army0(0), army1(1);
    CTestUnit* pOwn = army0.AddUnit(&field, CPoint2i(50, 50));
    pOwn->m_nCombatValue = 30;
    pOwn->Enter();
    EXPECT_FLOAT_EQ(field.GetCombatBalanceInRect(0, CRect2i(0, 0, 199, 199), &a1, &a2, &o1, &o2), 1.0f);
    CTestUnit* pEnemy = army1.AddUnit(&field, CPoint2i(150, 150));
    pEnemy->m_nCombatValue = 10;
    pEnemy->Enter();
    // The balance is the allied share of the combat value: 30 / (30 + 10) = 0.75.
    EXPECT_FLOAT_EQ(field.GetCombatBalanceInRect(0, CRect2i(0, 0, 199, 199), &a1, &a2, &o1, &o2), 0.75f);
    EXPECT_EQ(a1, 30);
    EXPECT_EQ(o2, 10);
    // This rectangle leaves out the own unit at (50, 50), so the share is 0 / 10.
    EXPECT_FLOAT_EQ(field.GetCombatBalanceInRect(0, CRect2i(100, 100, 199, 199), &a1, &a2, &o1, &o2), 0.0f);
}

TEST(BattlefieldAreaQueries, OthersInFrontAreSearchedOnTheFacingsSide)
{
    CBattlefield field;
    MakeOpenField(field, 20, 20);
    CTestArmy army0(0), army1(1);
    CTestUnit* pAhead = army1.AddUnit(&field, CPoint2i(100, 70));
    CTestUnit* pBehind = army1.AddUnit(&field, CPoint2i(100, 130));
    // Nearer than pAhead and on the same side, so only its alliance keeps it out of the answer.
    CTestUnit* pFriend = army0.AddUnit(&field, CPoint2i(100, 85));
    for (CTestUnit* p : {pAhead, pBehind, pFriend})
        p->Enter();
    const CPoint2i position(100, 100);
    CBattlefieldUnitList up, down, left;
    // pAhead is 30 away, within the reach of 40.
    field.GetOthersInFront(COrientation(8, 0), 40, 0, &position, &up);
    field.GetOthersInFront(COrientation(8, 4), 40, 0, &position, &down);
    field.GetOthersInFront(COrientation(8, 6), 40, 0, &position, &left);
    ASSERT_EQ(up.GetCount(), 1);
    EXPECT_EQ(up.GetAt(0), pAhead);
    ASSERT_EQ(down.GetCount(), 1);
    EXPECT_EQ(down.GetAt(0), pBehind);
    EXPECT_EQ(left.GetCount(), 0);
}

TEST(BattlefieldAreaQueries, UnitsNearBySideLieWithinTheSmallerSideOfTheCentre)
{
    CBattlefield field;
    MakeOpenField(field, 20, 20);
    CTestArmy army0(0), army1(1);
    CTestUnit* pNear = army1.AddUnit(&field, CPoint2i(105, 110));
    // Inside the rectangle, but 80 from its centre at (100, 110), so lying in the rectangle is not
    // enough.
    CTestUnit* pFar = army1.AddUnit(&field, CPoint2i(180, 110));
    CTestUnit* pFriend = army0.AddUnit(&field, CPoint2i(100, 110));
    for (CTestUnit* p : {pNear, pFar, pFriend})
        p->Enter();
    // A rectangle 200 by 20: units within 20 of its centre count.
    CBattlefieldUnitList allied, other;
    // With the flags false and true the friend at the very centre is not listed, while the other
    // side is.
    field.GetUnitsNearBySide(CRect2i(0, 100, 200, 120), &allied, &other, 0, false, true);
    EXPECT_EQ(allied.GetCount(), 0);
    ASSERT_EQ(other.GetCount(), 1);
    EXPECT_EQ(other.GetAt(0), pNear);
}

TEST(BattlefieldAreaQueries, StructuresUnderAPointAndTheirHeights)
{
    CEditionScope cirn(EDITION_FLAG_CIRN);
    CBattlefield field;
    MakeOpenField(field, 20, 20);
    auto pWall = std::make_unique<CTestTerrain>(0x4000000, CRect2i(40, 40, 60, 50));
    // The walkway adjoins the footprint at y = 50, so a point can be on one and off the other.
    pWall->m_walkways.AddTail(CRect2i(40, 50, 60, 55));
    pWall->m_dHeightAt = 120.0;
    CTestTerrain* p = AddTerrain(field, std::move(pWall));
    field.FinalizeTerrain();

    CBattlefieldTerrainList under;
    field.CollectUnderPointTerrain(CPoint2i(50, 52), &under, false, false, 1);
    EXPECT_EQ(under.GetCount(), 1);
    under.RemoveAll();
    // On the footprint but off the walkway: found by the bounds in mode 1 only.
    field.CollectUnderPointTerrain(CPoint2i(50, 45), &under, false, false, 3);
    EXPECT_EQ(under.GetCount(), 0);
    field.CollectUnderPointTerrain(CPoint2i(50, 45), &under, false, true, 3);
    EXPECT_EQ(under.GetCount(), 1);

    CBattlefieldTerrainList walls;
    // The walkway's far corner still counts as wall; the footprint beyond the walkway does not.
    EXPECT_TRUE(field.GetWallAtPoint(CPoint2i(60, 55), &walls));
    EXPECT_FALSE(field.GetWallAtPoint(CPoint2i(50, 45), &walls));

    // With objects the wall's height counts; the ground (a flat map) alone without.
    EXPECT_DOUBLE_EQ(field.GetAltitude(CPoint2i(50, 52), false, true, nullptr, 1), 120.0);
    EXPECT_DOUBLE_EQ(field.GetAltitude(CPoint2i(50, 52), true, true, nullptr, 1), 120.0);
    EXPECT_DOUBLE_EQ(field.GetAltitude(CPoint2i(50, 52), true, false, nullptr, 1), 0.0);
    // A surface below the ground is not found: the ground counts.
    p->m_dHeightAt = -5.0;
    EXPECT_DOUBLE_EQ(field.GetAltitude(CPoint2i(50, 52), false, true, nullptr, 1), 0.0);
    // A unit standing on the structure measures from its surface less the structure's own height.
    CTestUnit unit(&field, 0, CPoint2i(50, 52));
    p->m_dHeightAt = 120.0;
    p->m_nObjectHeight = 20;
    unit.m_pStanding = p;
    // Nothing stands at (150, 150), so the height comes from the unit's structure: 120 - 20 = 100.
    EXPECT_DOUBLE_EQ(field.GetAltitude(CPoint2i(150, 150), true, true, &unit, 1), 100.0);
}

TEST(BattlefieldAreaQueries, PlatformsContainPointsByFootprintOrByTheActiveArea)
{
    CEditionScope yarv(EDITION_FLAG_YARV);
    CBattlefield field;
    MakeOpenField(field, 20, 20);
    CTestTerrain* pPlatform =
        AddTerrain(field, std::make_unique<CTestTerrain>(CBattlefieldTerrain::TYPE_PLATFORM, CRect2i(10, 10, 50, 50)));
    field.FinalizeTerrain();
    CBattlefieldTerrainList found;
    // The footprint includes its left and top edges but not its right one, hence the miss at x =
    // 50.
    EXPECT_TRUE(field.GetTerrainContaining(CPoint2i(10, 10), &found));
    EXPECT_FALSE(field.GetTerrainContaining(CPoint2i(50, 20), &found));
    // With the active area set every platform is found anywhere inside it.
    pPlatform->m_waveExtents[1] = CRect2i(0, 0, 150, 150);
    // The active area is refreshed here after the extent changed; its far edges count as inside,
    // so 150 is found and 151 is not.
    field.UpdateBoundingRect();
    found.RemoveAll();
    EXPECT_TRUE(field.GetTerrainContaining(CPoint2i(150, 150), &found));
    EXPECT_EQ(found.GetCount(), 1);
    EXPECT_FALSE(field.GetTerrainContaining(CPoint2i(151, 150), &found));
}
