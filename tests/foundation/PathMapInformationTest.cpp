#include "foundation/PathMapInformation.h"

#include "PathFixtures.h"
#include "foundation/MathHelpers.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
// A world-map-like grid: 60 x 40 world units per cell.
std::unique_ptr<CPathMapInformation> MakeWorldGrid(int32_t cx, int32_t cy, bool bStrict, int32_t nCostMode = 2)
{
    auto pMap = std::make_unique<CPathMapInformation>();
    pMap->Init(cx * 60, cy * 40, 60, 40, nCostMode, bStrict ? 1 : 0, 36, "", 0.0, 0.0);
    return pMap;
}

// Five past a grid side, held at the largest int for the largest grids.
int32_t PastTheGrid(int32_t nSide)
{
    return nSide > INT32_MAX - 5 ? INT32_MAX : nSide + 5;
}

// The header every path-map version begins with.
void WriteHeader(CFileStream& out, int32_t nVersion, int32_t cx, int32_t cy, bool bStrict)
{
    out.WriteValue(nVersion);
    out.WriteValue(int32_t{7});    // map parameter
    out.WriteValue(BYTE{2});       // cost mode
    out.WriteValue(BYTE{bStrict}); // strict bounds
    CSize2i(10, 10).Write(out);
    CSize2i(cx, cy).Write(out);
    CRect2i(0, 0, PastTheGrid(cx), PastTheGrid(cy)).Write(out); // lowered to the grid on reading
}
} // namespace

TEST(PathMapInformation, InitLaysOutTheGrid)
{
    auto pMap = MakeWorldGrid(216, 154, true);
    EXPECT_EQ(pMap->GetGridSize(), CSize2i(216, 154));
    EXPECT_EQ(pMap->GetValidCells(), CRect2i(0, 0, 215, 153));
    EXPECT_EQ(pMap->GetCellCost(CPoint2i(100, 100)), CPathMapInformation::COST_UNSET);
    int16_t a = 0, b = 0;
    ASSERT_TRUE(pMap->GetCellPair(1, CPoint2i(3, 4), &a, &b));
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(pMap->GetMapParam(), 36);
    EXPECT_FALSE(pMap->GetPathDB());
}

TEST(PathMapInformation, CellConversions)
{
    auto pMap = MakeWorldGrid(216, 154, true);
    struct SCase
    {
        CPoint2i world, cell;
    };
    const SCase cases[] = {
        {{-1, -1}, {0, 0}}, {{59, 39}, {0, 0}}, {{60, 40}, {1, 1}}, {{12959, 6159}, {215, 153}}, {{-61, 5}, {-1, 0}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(pMap->WorldToCell(c.world), c.cell) << c.world.x << "," << c.world.y;
    EXPECT_EQ(pMap->CellToWorld(CPoint2i(0, 0)), CPoint2i(30, 20));
    EXPECT_EQ(pMap->CellToWorld(CPoint2i(2, 3)), CPoint2i(150, 140));
    EXPECT_EQ(pMap->IndexToWorld(216 + 2), CPoint2i(150, 60));
    EXPECT_EQ(pMap->IndexToCell(216 * 5 + 7), CPoint2i(7, 5));
}

TEST(PathMapInformation, BoundsDecideTheLastColumnAndRow)
{
    for (bool bStrict : {true, false})
    {
        auto pMap = MakeWorldGrid(10, 8, bStrict);
        for (int32_t x = 0; x < 10; ++x)
            for (int32_t y = 0; y < 8; ++y)
                pMap->SetCellCost(CPoint2i(x, y), 5);
        pMap->SetCellCost(CPoint2i(9, 0), 6);
        EXPECT_EQ(pMap->IsPassable(CPoint2i(9, 0)), !bStrict);
        EXPECT_EQ(pMap->IsPassable(CPoint2i(0, 7)), !bStrict);
        EXPECT_EQ(pMap->IsPassable(CPoint2i(15, 0)), !bStrict);
        EXPECT_EQ(pMap->IsPassable(CPoint2i(-1, -1)), !bStrict);
        EXPECT_TRUE(pMap->IsPassable(CPoint2i(8, 6)));
        // Writing off the grid: ignored with strict bounds, clamped onto the edge without.
        pMap->SetCellCost(CPoint2i(15, 0), 9);
        EXPECT_EQ(pMap->GetCellCost(CPoint2i(9, 0)), bStrict ? 6 : 9);
    }
}

TEST(PathMapInformation, PassabilityOfTheCostBytes)
{
    auto pMap = MakeWorldGrid(4, 4, true);
    struct SCase
    {
        BYTE nCost;
        bool bPassable, bOpenGround;
    };
    const SCase cases[] = {
        {0, true, false},    {1, true, true},    {2, true, false},   {250, true, true},   {251, true, true},
        {252, false, false}, {253, true, false}, {254, true, false}, {255, false, false},
    };
    for (const SCase& c : cases)
    {
        pMap->SetCellCost(CPoint2i(1, 1), c.nCost);
        EXPECT_EQ(pMap->IsPassable(CPoint2i(1, 1)), c.bPassable) << int(c.nCost);
        EXPECT_EQ(pMap->IsPassableEx(CPoint2i(1, 1), false), c.bPassable) << int(c.nCost);
        EXPECT_EQ(pMap->IsOpenGround(CPoint2i(1, 1)), c.bOpenGround) << int(c.nCost);
        EXPECT_EQ(pMap->IsPassableEx(CPoint2i(1, 1), true), c.bOpenGround) << int(c.nCost);
        EXPECT_EQ(pMap->IsPassableWorld(CPoint2i(60 + 59, 40)), c.bPassable) << int(c.nCost);
    }
}

// Off the valid cells a cell reads the nearest edge cell's byte, unless the bounds are strict:
// each corner and side of the grid has a cost of its own, and cells far beyond and beside each
// read it (the units marching in from beyond the map's edge ask this for every cell they cover).
TEST(PathMapInformation, CellsOffTheValidCellsReadTheNearestEdge)
{
    for (const bool bStrict : {true, false})
    {
        auto pMap = MakeWorldGrid(6, 5, bStrict);
        for (int32_t x = 0; x < 6; ++x)
            for (int32_t y = 0; y < 5; ++y)
                pMap->SetCellCost(CPoint2i(x, y), 2);
        pMap->SetCellCost(CPoint2i(0, 0), 1);                                 // open ground
        pMap->SetCellCost(CPoint2i(5, 4), CPathMapInformation::COST_BLOCKED); // the far corner
        pMap->SetCellCost(CPoint2i(0, 3), 250);                               // open ground
        pMap->SetCellCost(CPoint2i(3, 0), CPathMapInformation::COST_IMPASSABLE);
        struct SCase
        {
            CPoint2i cell;
            bool bPassable, bOpenGround; // without strict bounds
        };
        const SCase cases[] = {
            {{-1, -1}, true, true},       {{-1000, -7}, true, true},     {{9, 8}, false, false},
            {{5, 4}, false, false},       {{5, 100}, false, false},      {{-3, 3}, true, true},
            {{3, -1}, false, false},      {{3, -50000}, false, false},   {{6, 2}, true, false},
            {{INT32_MIN, 3}, true, true}, {{2, INT32_MAX}, true, false},
        };
        for (const SCase& c : cases)
        {
            // The last column and row are outside the valid cells: a strict map refuses them too.
            EXPECT_EQ(pMap->IsPassable(c.cell), !bStrict && c.bPassable) << c.cell.x << "," << c.cell.y;
            EXPECT_EQ(pMap->IsOpenGround(c.cell), !bStrict && c.bOpenGround) << c.cell.x << "," << c.cell.y;
        }
    }
}

// The rectangle test reads a grid of blocked cells made from the costs: every range of cells must
// get the answer of the cells asked one by one, on and around the valid cells, far beyond them,
// with strict bounds or without, after costs change (on the edges too) and after the map is made
// again.
namespace
{
// Sets the valid cells as a damaged or hand-made map could have them.
class CValidCellsMap : public CPathMapInformation
{
public:
    void SetValidCells(const CRect2i& valid)
    {
        m_validCells = valid;
        m_blockedCells.Invalidate();
    }
};

bool IsAnyCellBlockedOneByOne(const CPathMapInformation& map, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t y = y0; y <= y1; ++y)
            if (!map.IsPassable(CPoint2i(x, y)))
                return true;
    return false;
}

// Every range with ends from two cells before the grid to two past it, and ranges reaching far
// beyond it; the count of ranges that differ.
int32_t CountRangesThatDiffer(const CPathMapInformation& map)
{
    const CSize2i grid = map.GetGridSize();
    int32_t nDiffer = 0;
    for (int32_t x0 = -2; x0 <= grid.cx + 2; ++x0)
        for (int32_t x1 = x0 - 1; x1 <= grid.cx + 2; ++x1)
            for (int32_t y0 = -2; y0 <= grid.cy + 2; ++y0)
                for (int32_t y1 = y0 - 1; y1 <= grid.cy + 2; ++y1)
                    nDiffer += map.IsAnyCellBlocked(x0, y0, x1, y1) != IsAnyCellBlockedOneByOne(map, x0, y0, x1, y1);
    for (const int32_t nFar : {-1000000, 1000000})
        for (int32_t k = -2; k <= grid.cx + 2; ++k)
        {
            // A column of cells beyond the top or bottom edge, a row beyond the left or right one.
            nDiffer +=
                map.IsAnyCellBlocked(k, nFar, k, nFar + 3) != IsAnyCellBlockedOneByOne(map, k, nFar, k, nFar + 3);
            nDiffer +=
                map.IsAnyCellBlocked(nFar, k, nFar + 3, k) != IsAnyCellBlockedOneByOne(map, nFar, k, nFar + 3, k);
        }
    const bool bAll = map.IsAnyCellBlocked(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    nDiffer += bAll != IsAnyCellBlockedOneByOne(map, -5, -5, grid.cx + 5, grid.cy + 5);
    return nDiffer;
}
} // namespace

TEST(PathMapInformation, RectangleTestMatchesTheCellsOneByOne)
{
    for (const bool bStrict : {true, false})
    {
        auto pMap = MakePathMap({"#.....", "..x...", ".....#", "......", "x....."}, 2, bStrict);
        EXPECT_EQ(CountRangesThatDiffer(*pMap), 0) << bStrict;
        // Costs change after the grid is made: inside, on every edge and corner, and (without
        // strict bounds) written from beyond the edge onto it.
        struct SChange
        {
            CPoint2i cell;
            BYTE nCost;
        };
        const SChange changes[] = {
            {{0, 0}, 1},
            {{5, 4}, CPathMapInformation::COST_IMPASSABLE},
            {{3, 0}, CPathMapInformation::COST_BLOCKED},
            {{2, 1}, 7},
            {{0, 2}, CPathMapInformation::COST_BLOCKED},
            {{5, 2}, 1},
            {{9, 1}, CPathMapInformation::COST_IMPASSABLE},
            {{-4, -4}, CPathMapInformation::COST_BLOCKED},
        };
        for (const SChange& c : changes)
        {
            pMap->SetCellCost(c.cell, c.nCost);
            EXPECT_EQ(CountRangesThatDiffer(*pMap), 0) << bStrict << " " << c.cell.x << "," << c.cell.y;
        }
        // Made again, smaller: the grid of the former map is not read.
        pMap->Init(4 * FIXTURE_CELL, 3 * FIXTURE_CELL, FIXTURE_CELL, FIXTURE_CELL, 2, bStrict ? 1 : 0, 36, "", 0.0,
                   0.0);
        EXPECT_EQ(CountRangesThatDiffer(*pMap), 0) << bStrict;
        pMap->SetCellCost(CPoint2i(3, 2), CPathMapInformation::COST_BLOCKED);
        EXPECT_EQ(CountRangesThatDiffer(*pMap), 0) << bStrict;
        pMap->FreeGrids();
        EXPECT_EQ(CountRangesThatDiffer(*pMap), 0) << bStrict;
    }
}

TEST(PathMapInformation, RectangleTestOnOddValidCells)
{
    const CRect2i valids[] = {
        CRect2i(1, 1, 3, 2),   // inside the grid
        CRect2i(2, 0, 2, 4),   // one column
        CRect2i(-2, -1, 8, 7), // beyond the grid
        CRect2i(4, 3, 1, 1),   // edges that cross
        CRect2i(0, 0, 0, 0),
    };
    for (const bool bStrict : {true, false})
        for (const CRect2i& valid : valids)
        {
            CValidCellsMap map;
            map.Init(6 * FIXTURE_CELL, 5 * FIXTURE_CELL, FIXTURE_CELL, FIXTURE_CELL, 2, bStrict ? 1 : 0, 36, "", 0.0,
                     0.0);
            const std::vector<std::string> rows = {"#.....", "..x...", ".....#", "...#..", "x....."};
            for (int32_t y = 0; y < 5; ++y)
                for (int32_t x = 0; x < 6; ++x)
                    map.SetCellCost(CPoint2i(x, y), FixtureCost(rows[y][x]));
            map.SetValidCells(valid);
            EXPECT_EQ(CountRangesThatDiffer(map), 0)
                << bStrict << " " << valid.left << "," << valid.top << "," << valid.right << "," << valid.bottom;
        }
}

TEST(PathMapInformation, MoveCosts)
{
    auto pUniform = MakeWorldGrid(4, 4, true, 1);
    EXPECT_EQ(pUniform->GetMoveCost(CPoint2i(0, 0), CPoint2i(1, 1)), 3.0);
    EXPECT_EQ(pUniform->GetMoveCost(CPoint2i(0, 0), CPoint2i(1, 0)), 2.0);

    auto pMap = MakeWorldGrid(4, 4, true, 2);
    pMap->SetCellCost(CPoint2i(0, 0), 10);
    pMap->SetCellCost(CPoint2i(1, 0), 21);
    pMap->SetCellCost(CPoint2i(1, 1), 21);
    EXPECT_EQ(pMap->GetMoveCost(CPoint2i(0, 0), CPoint2i(1, 0)), 15.0);
    EXPECT_EQ(pMap->GetMoveCost(CPoint2i(0, 0), CPoint2i(1, 1)), 15.0 * std::sqrt(2.0));

    CPt2iList route;
    EXPECT_EQ(pMap->GetPointListCost(route), 0.0);
    route.AddTail(CPoint2i(30, 20));
    EXPECT_EQ(pMap->GetPointListCost(route), 0.0);
    route.AddTail(CPoint2i(90, 20));
    route.AddTail(CPoint2i(95, 60));
    EXPECT_EQ(pMap->GetPointListCost(route), 15.0 + 21.0);
}

TEST(PathMapInformation, BlockedNeighboursAndCellRange)
{
    auto pMap = MakePathMap({".#..", "....", "#...", "...."});
    CPoint2i last(99, 99);
    EXPECT_EQ(pMap->CountBlockedNeighbours(1, 1, &last), 2);
    EXPECT_EQ(last, CPoint2i(0, 2));                         // visited clockwise from the north-west, west last
    EXPECT_EQ(pMap->CountBlockedNeighbours(2, 2, &last), 5); // the strict last row and column
    EXPECT_EQ(last, CPoint2i(1, 3));
    EXPECT_EQ(pMap->CountBlockedNeighbours(1, 2, nullptr), 4);
    auto pOpen = MakePathMap({"....", "....", "...."}, 1, false);
    CPoint2i untouched(99, 99);
    EXPECT_EQ(pOpen->CountBlockedNeighbours(1, 1, &untouched), 0);
    EXPECT_EQ(untouched, CPoint2i(99, 99));

    EXPECT_TRUE(pMap->IsWithinCellRange(CPoint2i(0, 0), CPoint2i(3, 4), 6, false));
    EXPECT_FALSE(pMap->IsWithinCellRange(CPoint2i(0, 0), CPoint2i(3, 4), 5, false));
    // Without a hexagon geometry there are no hexagon cells to count.
    EXPECT_FALSE(pMap->IsWithinCellRange(CPoint2i(0, 0), CPoint2i(0, 0), 1, true));

    CPathMapInformation hexMap;
    hexMap.Init(600, 400, 60, 40, 2, 1, 36, "", 60.0, 60.0);
    EXPECT_TRUE(hexMap.IsWithinCellRange(CPoint2i(0, 0), CPoint2i(119, 67), 1, true)); // 119 / 60, 67 / 34
    EXPECT_FALSE(hexMap.IsWithinCellRange(CPoint2i(0, 0), CPoint2i(120, 0), 1, true));
    EXPECT_FALSE(hexMap.IsWithinCellRange(CPoint2i(0, 69), CPoint2i(0, 0), 1, true));
}

TEST(PathMapInformation, LineTests)
{
    auto pMap = MakePathMap({"......", "..#...", "......", "......", "......"});
    EXPECT_TRUE(pMap->IsLineClear(CPoint2i(0, 0), CPoint2i(4, 0)));
    EXPECT_FALSE(pMap->IsLineClear(CPoint2i(0, 1), CPoint2i(4, 1)));
    EXPECT_TRUE(pMap->IsLineBlocked(CPoint2i(5, 15), CPoint2i(45, 15), true));
    EXPECT_FALSE(pMap->IsLineBlocked(CPoint2i(0, 2), CPoint2i(4, 3), false));
    // A free zone holding both ends makes the line clear across its own walls.
    pMap->GetFreeZones().AddTail(CRect2i(0, 0, 4, 1));
    EXPECT_TRUE(pMap->IsLineClear(CPoint2i(0, 1), CPoint2i(4, 1)));
    EXPECT_FALSE(pMap->IsLineClear(CPoint2i(2, 0), CPoint2i(2, 3))); // leaves the zone
}

TEST(PathMapInformation, LongLinesAreTestedWhole)
{
    auto pMap = std::make_unique<CPathMapInformation>();
    pMap->Init(4000 * 10, 3 * 10, 10, 10, 1, 1, 0, "", 0.0, 0.0);
    for (int32_t x = 0; x < 4000; ++x)
        pMap->SetCellCost(CPoint2i(x, 1), 1);
    EXPECT_TRUE(pMap->IsLineClear(CPoint2i(0, 1), CPoint2i(3998, 1)));
    pMap->SetCellCost(CPoint2i(3000, 1), CPathMapInformation::COST_IMPASSABLE);
    EXPECT_FALSE(pMap->IsLineClear(CPoint2i(0, 1), CPoint2i(3998, 1)));
    EXPECT_FALSE(pMap->IsLineClear(CPoint2i(3998, 1), CPoint2i(0, 1)));
}

// A line whose ends lie on the cost grid is tested by reading the cells' bytes directly: for every
// pair of ends on, beside and off the grid (the last column and row lie outside the valid cells),
// strict and not, the answer is the one the cells of the Bresenham line give one by one.
TEST(PathMapInformation, LineTestMatchesTheCellsOfTheLine)
{
    for (const bool bStrict : {true, false})
    {
        auto pMap = MakePathMap({".......", "..#....", "....#..", ".#.....", "......#"}, 1, bStrict);
        std::vector<CPoint2i> cells(64);
        for (int32_t x1 = -2; x1 <= 8; ++x1)
            for (int32_t y1 = -2; y1 <= 6; ++y1)
                for (int32_t x2 = -2; x2 <= 8; ++x2)
                    for (int32_t y2 = -2; y2 <= 6; ++y2)
                    {
                        const int32_t nCells =
                            MATH_BresenhamLine(x1, y1, x2, y2, cells.data(), static_cast<int32_t>(cells.size()));
                        bool bExpected = true;
                        for (int32_t i = 0; i < nCells && bExpected; ++i)
                            bExpected = pMap->IsPassable(cells[static_cast<size_t>(i)]);
                        ASSERT_EQ(pMap->IsLineClear(CPoint2i(x1, y1), CPoint2i(x2, y2)), bExpected)
                            << (bStrict ? "strict " : "") << x1 << "," << y1 << " to " << x2 << "," << y2;
                    }
    }
}

// Long lines leap over open ground by the cells' distance to the nearest blocked cell: on wide
// grids of open ground, scattered blocked cells, blocks and a wall with one gap (the distances run
// past their cap of 255 on the widest), strict and not, every line gives the answer of its cells
// one by one, those with ends on the grid and those reaching beyond it (cells there read the
// nearest edge cell's byte); a cell blocked or opened after a test changes the next answer.
TEST(PathMapInformation, LongLineTestsMatchTheCellsOfTheLine)
{
    struct SCase
    {
        int32_t cx, cy;
        int32_t nScattered; // blocked cells strewn over the grid
        bool bWallWithGap;
    };
    const SCase cases[] = {
        {600, 40, 0, false}, {600, 40, 3, false}, {300, 120, 60, false}, {200, 200, 400, true}, {300, 120, 0, true}};
    uint32_t nSeed = 12345;
    auto next = [&nSeed](int32_t nRange)
    {
        nSeed = nSeed * 1103515245u + 12345u;
        return static_cast<int32_t>((nSeed >> 8) % static_cast<uint32_t>(nRange));
    };
    for (const SCase& c : cases)
    {
        for (const bool bStrict : {true, false})
        {
            auto pMap = std::make_unique<CPathMapInformation>();
            pMap->Init(c.cx * 10, c.cy * 10, 10, 10, 1, bStrict ? 1 : 0, 0, "", 0.0, 0.0);
            for (int32_t i = 0; i < c.nScattered; ++i)
            {
                // Half single cells, half blocks of 3 x 3.
                const CPoint2i corner(next(c.cx), next(c.cy));
                const int32_t nSide = i % 2 ? 3 : 1;
                for (int32_t x = 0; x < nSide; ++x)
                    for (int32_t y = 0; y < nSide; ++y)
                        pMap->SetCellCost(CPoint2i(corner.x + x, corner.y + y), CPathMapInformation::COST_BLOCKED);
            }
            if (c.bWallWithGap)
                for (int32_t y = 0; y < c.cy; ++y)
                    if (y != c.cy / 2)
                        pMap->SetCellCost(CPoint2i(c.cx / 2, y), CPathMapInformation::COST_IMPASSABLE);
            constexpr int32_t BEYOND = 30;
            std::vector<CPoint2i> cells(static_cast<size_t>(c.cx + c.cy + 4 * BEYOND));
            auto expected = [&](const CPoint2i& a, const CPoint2i& b)
            {
                const int32_t nCells =
                    MATH_BresenhamLine(a.x, a.y, b.x, b.y, cells.data(), static_cast<int32_t>(cells.size()));
                for (int32_t i = 0; i < nCells; ++i)
                    if (!pMap->IsPassable(cells[static_cast<size_t>(i)]))
                        return false;
                return true;
            };
            for (int32_t n = 0; n < 3000; ++n)
            {
                // The last column and row lie outside the valid cells; every other line reaches past
                // the grid's edges.
                const int32_t nBeyond = n % 2 ? BEYOND : 0;
                auto end = [&]()
                { return CPoint2i(next(c.cx - 1 + 2 * nBeyond) - nBeyond, next(c.cy - 1 + 2 * nBeyond) - nBeyond); };
                const CPoint2i a = end();
                const CPoint2i b = end();
                ASSERT_EQ(pMap->IsLineClear(a, b), expected(a, b))
                    << (bStrict ? "strict " : "") << a.x << "," << a.y << " to " << b.x << "," << b.y;
            }
            // A change of the grid after a test is seen by the next one.
            const CPoint2i a(0, 1);
            const CPoint2i b(c.cx - 2, c.cy - 3);
            const bool bBefore = pMap->IsLineClear(a, b);
            std::vector<CPoint2i> line(cells.begin(),
                                       cells.begin() + MATH_BresenhamLine(a.x, a.y, b.x, b.y, cells.data(),
                                                                          static_cast<int32_t>(cells.size())));
            const CPoint2i onLine = line[line.size() / 2];
            const BYTE nOld = pMap->GetCellCost(onLine);
            pMap->SetCellCost(onLine, CPathMapInformation::COST_BLOCKED);
            EXPECT_FALSE(pMap->IsLineClear(a, b));
            pMap->SetCellCost(onLine, nOld);
            EXPECT_EQ(pMap->IsLineClear(a, b), bBefore);
        }
    }
}

TEST(PathMapInformation, FreeZonesFromOpenRows)
{
    struct SCase
    {
        int32_t nOpenTop, nOpenBottom;
        int32_t nZones;
    };
    // A 6 x 40 grid: nOpenTop rows of 1 at the top, nOpenBottom at the bottom, 5 between.
    const SCase cases[] = {{11, 0, 0}, {12, 0, 1}, {0, 11, 0}, {0, 12, 1}, {12, 13, 2}};
    for (const SCase& c : cases)
    {
        const int32_t cy = 40;
        auto pMap = MakeWorldGrid(6, cy, true);
        for (int32_t y = 0; y < cy; ++y)
            for (int32_t x = 0; x < 6; ++x)
                pMap->SetCellCost(CPoint2i(x, y), y < c.nOpenTop || y >= cy - c.nOpenBottom ? 1 : 5);
        CRect2iList zones;
        pMap->BuildFreeZoneRects(&zones);
        EXPECT_EQ(zones.GetCount(), c.nZones) << c.nOpenTop << " " << c.nOpenBottom;
        if (c.nOpenTop == 12)
        {
            EXPECT_EQ(*zones.begin(), CRect2i(0, 0, 5, 11));
        }
        if (c.nOpenBottom == 12)
        {
            EXPECT_EQ(*zones.begin(), CRect2i(0, 28, 5, 39));
        }
    }
    auto pOpen = MakeWorldGrid(6, 30, true);
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 6; ++x)
            pOpen->SetCellCost(CPoint2i(x, y), 1);
    CRect2iList zones;
    pOpen->BuildFreeZoneRects(&zones);
    EXPECT_TRUE(zones.IsEmpty());
}

TEST(PathMapInformation, HighTrafficDatabaseRebuildsTheFreeZones)
{
    CTempFolder folder;
    auto pMap = MakeWorldGrid(4, 30, true);
    for (int32_t y = 0; y < 12; ++y)
        for (int32_t x = 0; x < 4; ++x)
            pMap->SetCellCost(CPoint2i(x, y), 1);
    pMap->GetFreeZones().AddTail(CRect2i(1, 1, 2, 2));
    pMap->InitHighTrafficDB();
    ASSERT_EQ(pMap->GetFreeZones().GetCount(), 1);
    EXPECT_EQ(*pMap->GetFreeZones().begin(), CRect2i(0, 0, 3, 11));
    const std::string text = folder.ReadBytes("HighTrafficProgressData.txt");
    EXPECT_EQ(text, "\n-----\nFinished initialized high traffic DB:\nTotal time: 0 seconds\n"
                    "Total memory used: 0 bytes\n\n-----\n");
}

TEST(PathMapInformationFile, RoundTrip)
{
    auto pMap = MakePathMap({"..#.", ".x..", "...9", "1..."}, 2, false);
    pMap->GetFreeZones().AddTail(CRect2i(0, 0, 1, 1));
    pMap->GetNearbyVertices().Allocate(pMap.get());
    pMap->GetNearbyVertices().SetEntry(5, 3);
    const std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(*pMap);

    CPathMapInformation copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_EQ(WrittenBytes<std::vector<BYTE>>(copy), bytes);
    EXPECT_EQ(copy.GetCellCost(CPoint2i(3, 2)), 9);
    EXPECT_FALSE(copy.IsStrictBounds());
    EXPECT_EQ(copy.GetNearbyVertices().GetEntry(5), 3);
    EXPECT_EQ(copy.GetNearbyVertices().GetOwner(), &copy);
    EXPECT_EQ(copy.GetFreeZones().GetCount(), 1);
}

TEST(PathMapInformationFile, OlderVersions)
{
    // Version 1: the cost grid and the nearest-vertex table. Version 2 adds the high-traffic
    // table without presence bytes; version 3 presence bytes; version 4 the free zones.
    for (int32_t nVersion = 1; nVersion <= 4; ++nVersion)
    {
        CFileStream out;
        out.OpenMemoryForWrite();
        WriteHeader(out, nVersion, 2, 3, true);
        if (nVersion >= 3)
            out.WriteValue(BYTE{1});
        const BYTE grid[6] = {1, 2, 3, 4, 255, 6}; // column 0 then column 1
        out.Write(grid, 6);
        out.WriteValue(int32_t{1}); // nearest-vertex table, version 1
        out.WriteValue(int32_t{6});
        for (int16_t v = 0; v < 6; ++v)
            out.WriteValue(v);
        if (nVersion >= 3)
            out.WriteValue(BYTE{1});
        for (int32_t nCell = 0; nVersion >= 2 && nCell < 6; ++nCell)
        {
            if (nVersion >= 3)
                out.WriteValue(BYTE{nCell == 4});
            if (nVersion >= 3 && nCell != 4)
                continue;
            for (int32_t k = 0; k < 3; ++k)
            {
                out.WriteValue(int16_t{static_cast<int16_t>(k)});
                for (int16_t v = 0; v < k; ++v)
                    out.WriteValue(static_cast<int16_t>(100 + v));
            }
        }
        if (nVersion >= 4)
        {
            CRect2iList zones;
            zones.AddTail(CRect2i(0, 0, 1, 1));
            zones.Write(out);
        }
        CPathMapInformation map;
        ASSERT_TRUE(ReadFromBytes(map, out.GetMemory())) << nVersion;
        EXPECT_EQ(map.GetValidCells(), CRect2i(0, 0, 1, 2));
        EXPECT_EQ(map.GetCellCost(CPoint2i(1, 0)), 4);
        EXPECT_FALSE(map.IsPassable(CPoint2i(1, 1)));
        EXPECT_EQ(map.GetMapParam(), 7);
        EXPECT_EQ(map.GetNearbyVertices().GetEntry(5), 5);
        const int16_t* pValues = nullptr;
        EXPECT_EQ(map.GetHighTrafficList(1, 1, 2, &pValues), nVersion >= 2 ? 2 : 0) << nVersion;
        if (nVersion >= 2)
        {
            EXPECT_EQ(pValues[1], 101);
        }
        EXPECT_EQ(map.GetHighTrafficList(0, 0, 2, nullptr), nVersion == 2 ? 2 : 0) << nVersion;
        EXPECT_EQ(map.GetFreeZones().GetCount(), nVersion >= 4 ? 1 : 0);
    }
}

TEST(PathMapInformationFile, UnusableFilesFailCleanly)
{
    auto pMap = MakePathMap({"....", "....", "...."}, 2);
    const std::vector<BYTE> good = WrittenBytes<std::vector<BYTE>>(*pMap);
    struct SCase
    {
        const char* pWhat;
        std::vector<BYTE> bytes;
    };
    std::vector<SCase> cases;
    cases.push_back({"empty", {}});
    {
        std::vector<BYTE> b = good;
        b[0] = 6;
        cases.push_back({"unknown version", b});
    }
    cases.push_back({"cut short", std::vector<BYTE>(good.begin(), good.begin() + good.size() - 3)});
    cases.push_back({"cut in the grid", std::vector<BYTE>(good.begin(), good.begin() + 50)});
    {
        CFileStream out;
        out.OpenMemoryForWrite();
        WriteHeader(out, 5, 100000, 100000, true); // ten billion cells promised
        out.WriteValue(BYTE{1});
        out.Write("abcd", 4);
        cases.push_back({"grid larger than the file", out.GetMemory()});
    }
    {
        CFileStream out;
        out.OpenMemoryForWrite();
        WriteHeader(out, 5, 2, 2, true);
        out.WriteValue(BYTE{1});
        out.Write("abcd", 4);
        out.WriteValue(BYTE{0});
        out.WriteValue(BYTE{0});
        out.WriteValue(int32_t{2});
        out.WriteValue(BYTE{0}); // no table
        out.WriteValue(BYTE{1}); // a high-traffic table
        out.WriteValue(BYTE{1});
        out.WriteValue(int16_t{30000}); // a list longer than the file
        cases.push_back({"high-traffic list larger than the file", out.GetMemory()});
    }
    for (const SCase& c : cases)
    {
        CPathMapInformation map;
        EXPECT_FALSE(ReadFromBytes(map, c.bytes)) << c.pWhat;
        EXPECT_FALSE(map.HasCostGrid()) << c.pWhat;
        EXPECT_FALSE(map.IsPassable(CPoint2i(0, 0))) << c.pWhat;
        EXPECT_FALSE(map.HasHighTrafficTable()) << c.pWhat;
    }
}

TEST(PathMapInformationFile, GridsWithoutCostBytesAreBoundedByWhatTheFileHolds)
{
    // A map without cost bytes promises its grid size alone: the size must be one a map can
    // number, the nearest-vertex table is laid over it only when its entries could be in the file,
    // and a walk over the grid must pass cells (each of which takes file bytes).
    struct SCase
    {
        const char* pWhat;
        int32_t cx, cy;
        BYTE bHighTraffic;
        bool bReads;
    };
    const SCase cases[] = {
        {"more cells than an int numbers", 262400, 134744080, 0, false},
        {"a grid of 2^31 - 11 cells, no table in the file", INT32_MAX - 10, 1, 0, true},
        {"a high-traffic table of more cells than the file", 46340, 46340, 1, false},
        {"columns without rows", INT32_MAX, 0, 1, false},
        {"rows without columns", 0, 5, 0, false},
    };
    for (const SCase& c : cases)
    {
        CFileStream out;
        out.OpenMemoryForWrite();
        WriteHeader(out, 3, c.cx, c.cy, true);
        out.WriteValue(BYTE{0});    // no cost grid
        out.WriteValue(int32_t{2}); // a nearest-vertex table of no entries
        out.WriteValue(BYTE{1});
        out.WriteValue(int32_t{0});
        out.WriteValue(c.bHighTraffic);
        out.WriteValue(BYTE{1});
        CPathMapInformation map;
        EXPECT_EQ(ReadFromBytes(map, out.GetMemory()), c.bReads) << c.pWhat;
        EXPECT_FALSE(map.GetNearbyVertices().IsBound()) << c.pWhat;
        EXPECT_EQ(map.GetNearbyVertices().GetCount(), 0) << c.pWhat;
        EXPECT_FALSE(map.HasHighTrafficTable()) << c.pWhat;
    }
}

TEST(PathMapInformationFile, FreeZoneFile)
{
    CRect2iList zones;
    zones.AddTail(CRect2i(0, 0, 10, 5));
    zones.AddTail(CRect2i(3, 3, 4, 4));
    const std::vector<BYTE> good = WrittenBytes<std::vector<BYTE>>(zones);

    CPathMapInformation map;
    CFileStream in;
    in.OpenMemoryForRead(good.data(), static_cast<DWORD>(good.size()));
    ASSERT_TRUE(map.ReadFreeZoneRects(in));
    EXPECT_EQ(map.GetFreeZones().GetCount(), 2);

    // A file that promises more rectangles than it holds adds none of them.
    std::vector<BYTE> bad = good;
    bad[4] = 3;
    CPathMapInformation other;
    CFileStream badIn;
    badIn.OpenMemoryForRead(bad.data(), static_cast<DWORD>(bad.size()));
    EXPECT_FALSE(other.ReadFreeZoneRects(badIn));
    EXPECT_TRUE(other.GetFreeZones().IsEmpty());
}
