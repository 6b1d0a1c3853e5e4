#include "BattlefieldFixtures.h"

#include "foundation/IntSet.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <vector>

namespace
{
const CRect2i NOWHERE_RECT(CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE, CBattlefield::NOWHERE);

struct SRange
{
    int32_t x0, x1, y0, y1;
};

SRange RangeOf(const CBattlefield& field, const CRect2i& rc)
{
    SRange r{};
    field.GetCellRange(rc, &r.x0, &r.x1, &r.y0, &r.y1);
    return r;
}
} // namespace

TEST(BattlefieldGrid, CreateCellGridRoundsTheCountsUp)
{
    CBattlefield field;
    EXPECT_FALSE(field.HasCellGrid());
    EXPECT_EQ(field.GetWorldRect(), CRect2i());
    field.CreateCellGrid(95, 130, 20);
    EXPECT_EQ(field.GetColumnCount(), 7);
    EXPECT_EQ(field.GetRowCount(), 5);
    EXPECT_EQ(field.GetWorldRect(), CRect2i(0, 0, 130, 95));
    EXPECT_TRUE(field.GetCell(6, 4));
    EXPECT_FALSE(field.GetCell(7, 0));
    EXPECT_FALSE(field.GetCell(0, -1));
}

TEST(BattlefieldGrid, CellRangesClampTruncateAndCountTheFarEdges)
{
    CBattlefield field;
    field.CreateCellGrid(200, 200, 20);
    struct SCase
    {
        CRect2i rc;
        int32_t x0, x1, y0, y1;
    } cases[] = {
        {CRect2i(0, 0, 0, 0), 0, -1, 0, -1},         // the all-zero rectangle covers nothing
        {CRect2i(150, 10, 200, 30), 7, 9, 0, 1},     // a right edge at the width is the last column
        {CRect2i(-60, 5, -20, 6), 0, -1, 0, 0},      // left of the map by a whole cell: nothing
        {CRect2i(-60, 5, -19, 6), 0, 0, 0, 0},       // the division truncates toward zero: column 0
        {CRect2i(-5, -5, 25, 45), 0, 1, 0, 2},       // from the left edge
        {CRect2i(20, 20, 39, 40), 1, 1, 1, 2},       // the right and bottom edges count as covered
        {CRect2i(250, 250, 300, 300), 12, 9, 12, 9}, // beyond the map: an empty range
    };
    for (const SCase& c : cases)
    {
        const SRange r = RangeOf(field, c.rc);
        EXPECT_EQ(r.x0, c.x0) << c.rc.ToString();
        EXPECT_EQ(r.x1, c.x1) << c.rc.ToString();
        EXPECT_EQ(r.y0, c.y0) << c.rc.ToString();
        EXPECT_EQ(r.y1, c.y1) << c.rc.ToString();
    }
}

TEST(BattlefieldGrid, TheCellOfACoordinateIsItsTruncatedQuotientForEveryCellSize)
{
    // The cell of a coordinate multiplies by a reciprocal instead of dividing: it must agree with the
    // division for every side, at the multiples of the side and beside them, and at the extremes.
    for (const int32_t nSide : {1, 2, 3, 7, 20, 83, 127, 128, 1000, 4099, 65537, 1 << 30, INT32_MAX})
    {
        CBattlefield field;
        field.CreateCellGrid(100, 100, nSide);
        std::vector<int64_t> coordinates = {0, 1, 2, INT32_MAX, INT32_MAX - 1, -1, -nSide, -int64_t{nSide} - 1};
        for (int64_t k : {int64_t{1}, int64_t{2}, int64_t{3}, int64_t{1000}, int64_t{INT32_MAX} / nSide})
            for (int64_t d = -1; d <= 1; ++d)
                coordinates.push_back(k * nSide + d);
        for (uint32_t x = 1; x < 1u << 31; x = x * 3 + 1)
            coordinates.push_back(x);
        for (const int64_t x : coordinates)
        {
            if (x < INT32_MIN || x > INT32_MAX)
                continue;
            const auto n = static_cast<int32_t>(x);
            EXPECT_EQ(field.GetCellOf(n), n / nSide) << n << " / " << nSide;
        }
    }
}

TEST(BattlefieldGrid, UnitsFollowTheirRectanglesThroughTheCells)
{
    CBattlefield field;
    field.CreateCellGrid(200, 200, 20);
    CTestUnit unit(&field, 1, CPoint2i(30, 30));
    unit.Enter();
    EXPECT_EQ(unit.GetOccupiedRect(), CRect2i(28, 28, 32, 32));
    EXPECT_EQ(CountUnitEntries(field, &unit), 1);
    EXPECT_TRUE(IsRegisteredExactly(field, &unit));

    // A few units inside the cell: the same single entry.
    unit.SetPosition(CPoint2i(33, 34), true);
    EXPECT_EQ(CountUnitEntries(field, &unit), 1);
    EXPECT_EQ(field.GetCell(1, 1)->GetUnitList(1).GetCount(), 1);

    // Across a cell edge: the unit covers two columns.
    unit.SetPosition(CPoint2i(39, 34), true);
    EXPECT_EQ(CountUnitEntries(field, &unit), 2);
    EXPECT_TRUE(IsRegisteredExactly(field, &unit));

    unit.SetPosition(CPoint2i(150, 150), true);
    EXPECT_TRUE(IsRegisteredExactly(field, &unit));
    EXPECT_EQ(field.GetCell(1, 1)->GetUnitList(1).GetCount(), 0);
}

// A move leaves the cells of the rectangle the unit holds now: neither a grid made again with another
// side nor a rectangle set without the grid may leave it registered where it no longer stands.
TEST(BattlefieldGrid, AMoveLeavesTheCellsOfTheRectangleTheUnitHoldsNow)
{
    CBattlefield field;
    field.CreateCellGrid(200, 200, 20);
    CTestUnit unit(&field, 1, CPoint2i(27, 27));
    unit.Enter();
    ASSERT_TRUE(IsRegisteredExactly(field, &unit));

    // On a grid of side 10 the rectangle (25, 25, 29, 29) covers cell 2, and the next place cell 1:
    // the range of the first grid (cell 1) must not pass for the place the unit leaves.
    field.CreateCellGrid(200, 200, 10);
    unit.SetPosition(CPoint2i(17, 17), true);
    EXPECT_EQ(CountUnitEntries(field, &unit), 1);
    EXPECT_TRUE(IsRegisteredExactly(field, &unit));

    // The registration moved by hand with the rectangle, behind the grid's back.
    field.GetCell(1, 1)->RemoveUnit(&unit);
    field.GetCell(5, 5)->AddUnit(&unit);
    unit.SetOccupiedRect(CRect2i(52, 52, 56, 56));
    unit.SetPosition(CPoint2i(87, 87), true);
    EXPECT_EQ(CountUnitEntries(field, &unit), 1);
    EXPECT_TRUE(IsRegisteredExactly(field, &unit));
}

TEST(BattlefieldGrid, TakingAUnitOffTheGridClearsItsPlaceSoThatItCanComeBack)
{
    CBattlefield field;
    field.CreateCellGrid(200, 200, 20);
    CTestUnit unit(&field, 0, CPoint2i(50, 50));
    unit.Enter();
    field.UpdateUnitCells(NOWHERE_RECT, &unit);
    EXPECT_EQ(CountUnitEntries(field, &unit), 0);
    EXPECT_EQ(unit.GetOccupiedRect(), CRect2i());

    // Back at the same place it is registered again (the cell range it held is gone with it).
    field.UpdateUnitCells(CRect2i(48, 48, 52, 52), &unit);
    EXPECT_EQ(CountUnitEntries(field, &unit), 1);
    EXPECT_TRUE(IsRegisteredExactly(field, &unit));
}

TEST(BattlefieldGrid, TheUnitAtAPointDrawsTheOrderOfTheArmies)
{
    CBattlefield field;
    field.CreateCellGrid(100, 100, 20);
    CTestUnit first(&field, 0, CPoint2i(10, 10));
    CTestUnit last(&field, 3, CPoint2i(10, 10));
    first.Enter();
    last.Enter();
    CBattlefieldCell::SUnitsNear near;
    field.GetCell(0, 0)->CollectUnitsNear(CRect2i(10, 10, 12, 10), &near);
    for (DWORD nSeed = 1; nSeed < 6; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        const bool bForward = MATH_RandomInRange(0, 1, 0, "", 0) == 1;
        MATH_SeedRandomStream(0, nSeed);
        EXPECT_EQ(CBattlefieldCell::GetUnitAtAmong(near, CPoint2i(10, 10)), bForward ? &first : &last);
        EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), 1);
    }
    // The far edges of a unit's rectangle are outside it.
    MATH_SeedRandomStream(0, 1);
    EXPECT_EQ(CBattlefieldCell::GetUnitAtAmong(near, CPoint2i(12, 10)), nullptr);
}

// A shot's line gathers a cell's units near it once and asks for the unit at each of its points:
// the same draw and the same unit as a search of every unit of the cell, with the units away from
// the line left out.
TEST(BattlefieldGrid, UnitsGatheredNearALineAnswerAsTheWholeCellDoes)
{
    CBattlefield field;
    field.CreateCellGrid(100, 100, 20);
    // Rectangles (8, 8)-(12, 12) for army 0 and army 2 (overlapping), (12, 8)-(16, 12) for army 1,
    // and (1, 14)-(5, 18) for army 3, which the line's box does not meet.
    CTestUnit a(&field, 0, CPoint2i(10, 10));
    CTestUnit b(&field, 2, CPoint2i(10, 10));
    CTestUnit c(&field, 1, CPoint2i(14, 10));
    CTestUnit d(&field, 3, CPoint2i(3, 16));
    for (CTestUnit* pUnit : {&a, &b, &c, &d})
        pUnit->Enter();
    const CBattlefieldCell* pCell = field.GetCell(0, 0);
    // Every unit of the cell, searched in the order the draw picks.
    const auto wholeCellAt = [pCell](const CPoint2i& pt) -> CBattlefieldUnit*
    {
        const bool bForward = MATH_RandomInRange(0, 1, 0, "", 0) == 1;
        for (int32_t n = 0; n < CBattlefieldCell::NUM_ARMIES; ++n)
            for (CBattlefieldUnit* pUnit : pCell->GetUnitList(bForward ? n : CBattlefieldCell::NUM_ARMIES - 1 - n))
                if (pUnit->GetOccupiedRect().Contains(pt))
                    return pUnit;
        return nullptr;
    };
    CBattlefieldCell::SUnitsNear near;
    pCell->CollectUnitsNear(CRect2i(7, 9, 17, 11), &near);
    EXPECT_EQ(near.units, (std::vector<CBattlefieldUnit*>{&a, &c, &b}));
    EXPECT_EQ(near.aFirst, (std::array<uint32_t, 5>{0, 1, 2, 3, 3}));
    ASSERT_EQ(near.rects.size(), near.units.size());
    for (size_t i = 0; i < near.units.size(); ++i)
        EXPECT_TRUE(near.rects[i] == near.units[i]->GetOccupiedRect()) << "the rectangle gathered with unit " << i;
    for (DWORD nSeed = 1; nSeed < 7; ++nSeed)
        for (const CPoint2i pt :
             {CPoint2i(7, 10), CPoint2i(8, 10), CPoint2i(11, 10), CPoint2i(12, 10), CPoint2i(15, 11), CPoint2i(16, 10)})
        {
            MATH_SeedRandomStream(0, nSeed);
            CBattlefieldUnit* pExpected = wholeCellAt(pt);
            MATH_SeedRandomStream(0, nSeed);
            EXPECT_EQ(CBattlefieldCell::GetUnitAtAmong(near, pt), pExpected) << nSeed << " " << pt.x;
            EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), 1);
        }
}

TEST(BattlefieldGrid, UnitQueriesSplitBySideAndSkipInactiveUnits)
{
    CBattlefield field;
    field.CreateCellGrid(200, 200, 20);
    CTestArmy army0(0), army1(1), army2(2);
    army2.m_anRelation[0] = CBattlefieldArmy::RELATION_ALLIED;
    army0.m_anRelation[2] = CBattlefieldArmy::RELATION_ALLIED;
    CTestUnit* pOwn = army0.AddUnit(&field, CPoint2i(50, 50));
    CTestUnit* pEnemy = army1.AddUnit(&field, CPoint2i(60, 50));
    CTestUnit* pFriend = army2.AddUnit(&field, CPoint2i(70, 50));
    CTestUnit* pResting = army1.AddUnit(&field, CPoint2i(55, 55));
    pResting->m_bActive = false;
    for (CTestUnit* p : {pOwn, pEnemy, pFriend, pResting})
        p->Enter();

    CBattlefieldUnitList allied, other;
    field.GetUnitsInRectBySide(CRect2i(40, 40, 80, 80), &allied, &other, 0);
    EXPECT_EQ(allied.GetCount(), 2);
    EXPECT_TRUE(allied.Contains(pOwn));
    EXPECT_TRUE(allied.Contains(pFriend));
    ASSERT_EQ(other.GetCount(), 1);
    EXPECT_EQ(other.GetAt(0), pEnemy);

    CBattlefieldUnitList enemies;
    field.GetEnemyUnitsInRect(CRect2i(0, 0, 199, 199), &enemies, &army0);
    ASSERT_EQ(enemies.GetCount(), 1);
    EXPECT_EQ(enemies.GetAt(0), pEnemy);

    // Only relation 1 counts: an army not allied with itself does not see its own units.
    army0.m_anRelation[0] = 0;
    CBattlefieldUnitList friends;
    field.GetAlliedUnitsInRect(CRect2i(0, 0, 199, 199), &friends, &army0);
    ASSERT_EQ(friends.GetCount(), 1);
    EXPECT_EQ(friends.GetAt(0), pFriend);
}

// Lists handed in with units already in them: a unit already on its side is not added again, one
// held on the other list is still added to its own, and the new ones follow in the cells' order.
TEST(BattlefieldGrid, UnitsBySideJoinListsThatAlreadyHoldUnits)
{
    CBattlefield field;
    field.CreateCellGrid(200, 200, 20);
    CTestArmy army0(0), army1(1);
    std::vector<CTestUnit*> own, enemy;
    for (int32_t i = 0; i < 4; ++i)
    {
        // Across the edge of two cells.
        own.push_back(army0.AddUnit(&field, CPoint2i(40 + 20 * i, 50)));
        enemy.push_back(army1.AddUnit(&field, CPoint2i(50, 40 + 20 * i)));
    }
    for (CTestUnit* p : own)
        p->Enter();
    for (CTestUnit* p : enemy)
        p->Enter();
    const CRect2i rc(30, 30, 130, 130);
    struct SCase
    {
        const char* szWhat;
        std::vector<CBattlefieldUnit*> alliedBefore;
        std::vector<CBattlefieldUnit*> otherBefore;
    };
    const SCase cases[] = {
        {"empty lists", {}, {}},
        {"an own unit on its side", {own[2]}, {}},
        {"an own unit on the other side", {}, {own[1]}},
        {"an enemy on each side", {enemy[0]}, {enemy[3]}},
    };
    for (const SCase& c : cases)
    {
        CBattlefieldUnitList allied, other, expectedAllied, expectedOther;
        for (CBattlefieldUnit* p : c.alliedBefore)
        {
            allied.AddTail(p);
            expectedAllied.AddTail(p);
        }
        for (CBattlefieldUnit* p : c.otherBefore)
        {
            other.AddTail(p);
            expectedOther.AddTail(p);
        }
        const SRange r = RangeOf(field, rc);
        for (int32_t x = r.x0; x <= r.x1; ++x)
            for (int32_t y = r.y0; y <= r.y1; ++y)
                for (int32_t k = 0; k < 2; ++k)
                    for (CBattlefieldUnit* pUnit : field.GetCell(x, y)->GetUnitList(k))
                        (k == 0 ? expectedAllied : expectedOther).AddUnique(pUnit);
        field.GetUnitsInRectBySide(rc, &allied, &other, 0);
        ASSERT_EQ(allied.GetCount(), expectedAllied.GetCount()) << c.szWhat;
        for (int32_t i = 0; i < allied.GetCount(); ++i)
            EXPECT_EQ(allied.GetAt(i), expectedAllied.GetAt(i)) << c.szWhat << ", allied " << i;
        ASSERT_EQ(other.GetCount(), expectedOther.GetCount()) << c.szWhat;
        for (int32_t i = 0; i < other.GetCount(); ++i)
            EXPECT_EQ(other.GetAt(i), expectedOther.GetAt(i)) << c.szWhat << ", other " << i;
    }
}

// An army's units in a rectangle come once each, in the order of the cells, however many cells a
// unit covers and however many units there are; units the list already held are not added again,
// and a query asked again gives the same answer (what marks the units one query has taken must
// not hide them from the next).
TEST(BattlefieldGrid, ArmyUnitsInARectComeOnceEachInCellOrder)
{
    for (const int32_t nUnits : {40, 1000})
    {
        CBattlefield field;
        field.CreateCellGrid(200, 200, 20);
        std::vector<std::unique_ptr<CTestUnit>> units;
        for (int32_t i = 0; i < nUnits; ++i)
        {
            // Many stand across a cell edge or corner, so that they are registered in several cells.
            const CPoint2i pt(5 + (i * 37) % 190, 5 + (i * 53) % 190);
            units.push_back(std::make_unique<CTestUnit>(&field, 1, pt));
            units.back()->m_rcRelative = CRect2i(-3, -3, 3, 3);
            units.back()->m_bActive = i % 7 != 0;
            units.back()->Enter();
        }
        const CRect2i rc(30, 25, 170, 160);
        CBattlefieldUnitList found;
        found.AddTail(units[1].get());
        found.AddTail(units[2].get());
        CBattlefieldUnitList expected;
        expected.AddTail(units[1].get());
        expected.AddTail(units[2].get());
        CBattlefieldUnitList expectedAgain;
        const SRange r = RangeOf(field, rc);
        for (int32_t x = r.x0; x <= r.x1; ++x)
            for (int32_t y = r.y0; y <= r.y1; ++y)
                for (CBattlefieldUnit* pUnit : field.GetCell(x, y)->GetUnitList(1))
                    if (pUnit->IsActive() && pUnit->GetOccupiedRect().Intersects(rc))
                    {
                        expected.AddUnique(pUnit);
                        expectedAgain.AddUnique(pUnit);
                    }
        field.GetArmyUnitsInRect(rc, 1, &found);
        ASSERT_EQ(found.GetCount(), expected.GetCount()) << nUnits << " units";
        for (int32_t i = 0; i < expected.GetCount(); ++i)
            EXPECT_EQ(found.GetAt(i), expected.GetAt(i)) << nUnits << " units, entry " << i;
        CBattlefieldUnitList again;
        field.GetArmyUnitsInRect(rc, 1, &again);
        ASSERT_EQ(again.GetCount(), expectedAgain.GetCount()) << nUnits << " units, asked again";
        for (int32_t i = 0; i < again.GetCount(); ++i)
            EXPECT_EQ(again.GetAt(i), expectedAgain.GetAt(i)) << nUnits << " units, asked again, entry " << i;
        // Some units stand in more than one cell of the rectangle, or the test proves nothing.
        int32_t nEntries = 0;
        for (int32_t x = r.x0; x <= r.x1; ++x)
            for (int32_t y = r.y0; y <= r.y1; ++y)
                nEntries += field.GetCell(x, y)->GetUnitList(1).GetCount();
        EXPECT_GT(nEntries, expected.GetCount());
    }
}

// The enemies in a rectangle come in the cells' order, in each cell army by army, each once though
// it stands in several cells; the units already in the answer are kept and not added again, and
// neither the own army nor an ally is searched.
TEST(BattlefieldGrid, EnemyUnitsInARectComeOnceEachInCellOrderArmyByArmy)
{
    CBattlefield field;
    field.CreateCellGrid(200, 200, 20);
    CTestArmy army0(0);
    army0.m_anRelation[2] = CBattlefieldArmy::RELATION_ALLIED;
    std::vector<std::unique_ptr<CTestUnit>> units;
    for (int32_t i = 0; i < 400; ++i)
    {
        const CPoint2i pt(5 + (i * 37) % 190, 5 + (i * 53) % 190);
        units.push_back(std::make_unique<CTestUnit>(&field, i % 4, pt));
        units.back()->m_rcRelative = CRect2i(-3, -3, 3, 3);
        units.back()->m_bActive = i % 7 != 0;
        units.back()->Enter();
    }
    const CRect2i rc(30, 25, 170, 160);
    CBattlefieldUnitList found;
    CBattlefieldUnitList expected;
    for (CBattlefieldUnitList* pList : {&found, &expected})
    {
        pList->AddTail(units[1].get());
        pList->AddTail(units[3].get());
    }
    const SRange r = RangeOf(field, rc);
    for (int32_t x = r.x0; x <= r.x1; ++x)
        for (int32_t y = r.y0; y <= r.y1; ++y)
            for (const int32_t nArmy : {1, 3})
                for (CBattlefieldUnit* pUnit : field.GetCell(x, y)->GetUnitList(nArmy))
                    if (pUnit->IsActive() && pUnit->GetOccupiedRect().Intersects(rc))
                        expected.AddUnique(pUnit);
    field.GetEnemyUnitsInRect(rc, &found, &army0);
    ASSERT_EQ(found.GetCount(), expected.GetCount());
    for (int32_t i = 0; i < expected.GetCount(); ++i)
        EXPECT_EQ(found.GetAt(i), expected.GetAt(i)) << "entry " << i;

    // An army at peace with every other finds nobody and leaves the answer as it was.
    for (int32_t& nRelation : army0.m_anRelation)
        nRelation = CBattlefieldArmy::RELATION_ALLIED;
    field.GetEnemyUnitsInRect(rc, &found, &army0);
    EXPECT_EQ(found.GetCount(), expected.GetCount());
}

// The wide searches skip the cells marked empty: after units have entered, moved, left the grid and
// been cleared away by a reset, the searches still find in a column of several words of marks what a
// walk of every cell finds, in the same order, whatever word the rectangle starts and ends in.
TEST(BattlefieldGrid, WideSearchesSkippingEmptyCellsFindWhatEveryCellHolds)
{
    CBattlefield field;
    // 140 rows: three words of marks a column.
    field.CreateCellGrid(1400, 100, 10);
    CTestArmy armies[4] = {CTestArmy(0), CTestArmy(1), CTestArmy(2), CTestArmy(3)};
    armies[0].m_anRelation[2] = CBattlefieldArmy::RELATION_ALLIED;
    armies[2].m_anRelation[0] = CBattlefieldArmy::RELATION_ALLIED;
    std::vector<std::unique_ptr<CTestUnit>> units;
    for (int32_t i = 0; i < 300; ++i)
    {
        units.push_back(std::make_unique<CTestUnit>(&field, i % 4, CPoint2i(3 + (i * 37) % 95, 3 + (i * 53) % 1395)));
        units.back()->m_pArmy = &armies[i % 4];
        units.back()->m_rcRelative = CRect2i(-3, -3, 3, 3);
        units.back()->m_bActive = i % 7 != 0;
        units.back()->Enter();
    }
    const CRect2i rects[] = {{0, 0, 99, 1399},    {10, 630, 80, 640}, {0, 640, 99, 1279}, {20, 635, 60, 1285},
                             {5, 1275, 95, 1290}, {0, 0, 99, 9},      {30, 700, 40, 705}};
    auto check = [&](const char* szWhen)
    {
        for (const CRect2i& rc : rects)
        {
            CBattlefieldUnitList expectedAllied, expectedOther, expectedEnemies;
            const SRange r = RangeOf(field, rc);
            for (int32_t x = r.x0; x <= r.x1; ++x)
                for (int32_t y = r.y0; y <= r.y1; ++y)
                    for (int32_t k = 0; k < 4; ++k)
                        for (CBattlefieldUnit* pUnit : field.GetCell(x, y)->GetUnitList(k))
                            if (pUnit->IsActive() && pUnit->GetOccupiedRect().Intersects(rc))
                            {
                                (k == 0 || k == 2 ? expectedAllied : expectedOther).AddUnique(pUnit);
                                if (k == 1 || k == 3)
                                    expectedEnemies.AddUnique(pUnit);
                            }
            CBattlefieldUnitList allied, other, enemies;
            field.GetUnitsInRectBySide(rc, &allied, &other, 0);
            field.GetEnemyUnitsInRect(rc, &enemies, &armies[0]);
            const std::pair<const CBattlefieldUnitList*, const CBattlefieldUnitList*> pairs[] = {
                {&allied, &expectedAllied}, {&other, &expectedOther}, {&enemies, &expectedEnemies}};
            for (const auto& [pFound, pExpected] : pairs)
            {
                ASSERT_EQ(pFound->GetCount(), pExpected->GetCount()) << szWhen << ", " << rc.top << "-" << rc.bottom;
                for (int32_t i = 0; i < pFound->GetCount(); ++i)
                    EXPECT_EQ(pFound->GetAt(i), pExpected->GetAt(i)) << szWhen << ", entry " << i;
            }
        }
    };
    check("entered");
    EXPECT_GT(CountUnitEntries(field, units[0].get()), 0);
    for (int32_t nRound = 1; nRound <= 3; ++nRound)
    {
        for (size_t i = 0; i < units.size(); ++i)
        {
            if ((i + nRound) % 5 == 0)
                field.UpdateUnitCells(NOWHERE_RECT, units[i].get());
            else
                units[i]->SetPosition(CPoint2i(3 + (static_cast<int32_t>(i) * 17 + nRound * 29) % 95,
                                               3 + (static_cast<int32_t>(i) * 71 + nRound * 641) % 1395),
                                      true);
        }
        check("moved");
    }
    field.Reset();
    for (size_t i = 0; i < units.size(); i += 3)
        units[i]->SetPosition(
            CPoint2i(3 + (static_cast<int32_t>(i) * 29) % 95, 3 + (static_cast<int32_t>(i) * 43) % 1395), true);
    check("placed after a reset");
}

TEST(BattlefieldGrid, TerrainIsRegisteredOverItsSnappedBoundsAndFoundByItsFootprint)
{
    CBattlefield field;
    field.CreateCellGrid(200, 200, 16);
    auto pWall = std::make_unique<CTestTerrain>(0x4000000, CRect2i(33, 33, 40, 40));
    pWall->m_walkways.AddTail(CRect2i(40, 33, 47, 40));
    CTestTerrain* pObject = AddTerrain(field, std::move(pWall));
    // (33, 33, 47, 40) snapped outwards to 16: (32, 32, 48, 48), cells 2 to 3 both ways.
    for (int32_t i = 0; i < field.GetColumnCount(); ++i)
        for (int32_t j = 0; j < field.GetRowCount(); ++j)
            EXPECT_EQ(field.GetCell(i, j)->GetTerrainList().Contains(pObject), i >= 2 && i <= 3 && j >= 2 && j <= 3)
                << i << "," << j;

    CBattlefieldTerrainList found;
    EXPECT_EQ(field.GetTerrainInRect(CRect2i(0, 0, 100, 100), &found, 0x4000000), 1);
    found.RemoveAll();
    EXPECT_EQ(field.GetTerrainInRect(CRect2i(0, 0, 100, 100), &found, 0x100), 0);

    // Point tests take the walkways into the bounds, all four edges included.
    EXPECT_EQ(field.GetTerrainAt(CPoint2i(47, 40), false, 0x4000000), pObject);
    EXPECT_EQ(field.GetTerrainAt(CPoint2i(48, 40), false, 0x4000000), nullptr);
    EXPECT_EQ(field.GetTerrainAt(CPoint2i(-1, 40), false, 0x4000000), nullptr);

    CRect2iList oldRects, newRects;
    oldRects.AddTail(CRect2i(32, 32, 48, 48));
    newRects.AddTail(CRect2i(100, 100, 110, 110));
    field.MoveTerrainInCells(oldRects, newRects, pObject);
    EXPECT_FALSE(field.GetCell(2, 2)->GetTerrainList().Contains(pObject));
    EXPECT_TRUE(field.GetCell(6, 6)->GetTerrainList().Contains(pObject));
}

TEST(BattlefieldGrid, BlockingTerrainIsListedOncePerOverlappingRectangle)
{
    CBattlefield field;
    field.CreateCellGrid(200, 200, 20);
    auto pObject = std::make_unique<CTestTerrain>(0x4);
    pObject->SetFootprint(CBattlefieldTerrain::STATE_BASE, 1, CRect2i(10, 10, 15, 15));
    pObject->SetFootprint(CBattlefieldTerrain::STATE_BASE, 1, CRect2i(15, 10, 18, 15));
    pObject->m_bBlocksLines = true;
    AddTerrain(field, std::move(pObject));
    CBattlefieldTerrainList blocking;
    field.GetBlockingTerrainInRect(CRect2i(0, 0, 19, 19), &blocking);
    EXPECT_EQ(blocking.GetCount(), 2);
}

TEST(BattlefieldGrid, ResetClearsTheCellsButKeepsTheGrid)
{
    CBattlefield field;
    field.CreateCellGrid(100, 100, 20);
    CTestUnit unit(&field, 2, CPoint2i(10, 10));
    unit.Enter();
    AddTerrain(field, std::make_unique<CTestTerrain>(0x4, CRect2i(0, 0, 10, 10)));
    field.Reset();
    EXPECT_TRUE(field.HasCellGrid());
    EXPECT_EQ(field.GetWorldRect(), CRect2i(0, 0, 100, 100));
    EXPECT_EQ(CountUnitEntries(field, &unit), 0);
    EXPECT_TRUE(field.GetCell(0, 0)->GetTerrainList().IsEmpty());
    EXPECT_TRUE(field.GetTerrainObjects().IsEmpty());
}

// A rectangle whose edges are out of order meets nothing, as the query or as a unit's place.
TEST(BattlefieldGrid, RectanglesWithEdgesOutOfOrderMeetNoUnit)
{
    CBattlefield field;
    MakeOpenField(field, 20, 20);
    CTestUnit upright(&field, 1, CPoint2i(50, 50));
    upright.Enter();
    CTestUnit swapped(&field, 1, CPoint2i(54, 50));
    swapped.m_rcRelative = CRect2i(2, -2, -2, 2);
    swapped.Enter();
    CTestUnit mover(&field, 2, CPoint2i(150, 150));
    mover.Enter();

    CBattlefieldUnitList found;
    field.GetArmyUnitsInRect(CRect2i(40, 40, 60, 60), 1, &found);
    ASSERT_EQ(found.GetCount(), 1);
    EXPECT_EQ(found.GetAt(0), &upright);
    found.RemoveAll();
    field.GetArmyUnitsInRect(CRect2i(60, 40, 40, 60), 1, &found);
    EXPECT_TRUE(found.IsEmpty());

    EXPECT_EQ(field.GetRectBlockFlags(CRect2i(53, 48, 55, 52), &mover), 0u) << "the swapped unit is met";
    EXPECT_EQ(field.GetRectBlockFlags(CRect2i(52, 48, 48, 52), &mover), 0u) << "a swapped rectangle meets";
    EXPECT_NE(field.GetRectBlockFlags(CRect2i(48, 48, 52, 52), &mover), 0u);
}
