#include "foundation/PathFinder.h"

#include "PathFinderReference.h"
#include "PathFixtures.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace
{
// The route's world points, checked to step between neighbouring cells that can be entered.
void ExpectWalkable(const CPathMapInformation& map, const CPoint2i& from, const CPt2iList& route)
{
    CPoint2i previous = map.WorldToCell(from);
    for (const CPoint2i& point : route)
    {
        const CPoint2i cell = map.WorldToCell(point);
        EXPECT_TRUE(map.IsPassable(cell)) << cell.x << "," << cell.y;
        EXPECT_LE(std::abs(cell.x - previous.x), 1);
        EXPECT_LE(std::abs(cell.y - previous.y), 1);
        previous = cell;
    }
}

double RouteCost(const CPathMapInformation& map, const CPoint2i& from, const CPt2iList& route)
{
    CPt2iList all;
    all.AddTail(from);
    all.Append(route);
    return map.GetPointListCost(all);
}
} // namespace

TEST(PathFinder, HeuristicAndDirections)
{
    EXPECT_EQ(CPathFinder::GetHeuristicCost(CPoint2i(0, 0), CPoint2i(3, 5)), 3 * 3 + 2 * 2);
    EXPECT_EQ(CPathFinder::GetHeuristicCost(CPoint2i(4, 4), CPoint2i(4, 4)), 0);
    EXPECT_EQ(CPathFinder::GetDirectionOffset(0), CPoint2i(0, -1));
    EXPECT_EQ(CPathFinder::GetDirectionOffset(3), CPoint2i(1, 1));
    EXPECT_EQ(CPathFinder::GetDirectionOffset(7), CPoint2i(-1, -1));
    EXPECT_EQ(CPathFinder::GetDirectionOffset(8), CPoint2i(0, 0));
}

TEST(PathFinder, StraightLineListsEveryCellOrOnlyTheTarget)
{
    auto pMap = MakePathMap({"........#", "........#", "........#", "#########"});
    CPathFinder finder(500);
    const CPoint2i from = Centre(0, 1);
    const CPoint2i to(56, 17); // inside cell (5, 1), not its centre
    CPt2iList all;
    int32_t nNodes = 0;
    ASSERT_TRUE(finder.FindPath(from, to, false, &all, pMap.get(), 1000, &nNodes));
    EXPECT_EQ(Points(all), (std::vector<CPoint2i>{Centre(1, 1), Centre(2, 1), Centre(3, 1), Centre(4, 1), to}));
    EXPECT_EQ(nNodes, 6); // the exact estimate walks straight there

    CPt2iList turns;
    ASSERT_TRUE(finder.FindPath(from, to, true, &turns, pMap.get(), 1000, nullptr));
    EXPECT_EQ(Points(turns), std::vector<CPoint2i>{to});
}

TEST(PathFinder, SameCellGivesTheTargetAlone)
{
    auto pMap = MakePathMap({"...#", "...#", "####"});
    CPathFinder finder(500);
    CPt2iList route;
    int32_t nNodes = 0;
    ASSERT_TRUE(finder.FindPath(CPoint2i(11, 11), CPoint2i(18, 14), false, &route, pMap.get(), 1, &nNodes));
    EXPECT_EQ(Points(route), std::vector<CPoint2i>{CPoint2i(18, 14)});
    EXPECT_EQ(nNodes, 1);
}

TEST(PathFinder, TurnsOnlyKeepsTheCellsWhereTheRouteTurns)
{
    // Down, then a diagonal past the corner (one open side suffices), then east.
    auto pMap = MakePathMap({".####", ".####", "....#", "#####"});
    CPathFinder finder(500);
    CPt2iList turns;
    ASSERT_TRUE(finder.FindPath(Centre(0, 0), Centre(3, 2), true, &turns, pMap.get(), 1000, nullptr));
    EXPECT_EQ(Points(turns), (std::vector<CPoint2i>{Centre(0, 1), Centre(1, 2), Centre(3, 2)}));
}

TEST(PathFinder, GoesAroundAWall)
{
    auto pMap = MakePathMap({".......#", "...#...#", "...#...#", "...#...#", ".......#", "########"});
    CPathFinder finder(500);
    const CPoint2i from = Centre(1, 2);
    const CPoint2i to = Centre(5, 2);
    CPt2iList route;
    ASSERT_TRUE(finder.FindPath(from, to, false, &route, pMap.get(), 1000, nullptr));
    ExpectWalkable(*pMap, from, route);
    EXPECT_EQ(route.GetCount(), 4);
    EXPECT_DOUBLE_EQ(RouteCost(*pMap, from, route), 12.0); // four diagonal steps over the wall's end
    CPt2iList turns;
    ASSERT_TRUE(finder.FindPath(from, to, true, &turns, pMap.get(), 1000, nullptr));
    ASSERT_EQ(turns.GetCount(), 2);
    EXPECT_EQ(pMap->WorldToCell(turns.GetFirst()).x, 3); // the turn is at the wall's end
}

TEST(PathFinder, DiagonalNeverSqueezesBetweenTwoWalls)
{
    struct SCase
    {
        std::vector<std::string> rows;
        bool bFound;
    };
    const SCase cases[] = {
        {{".##", "#.#", "###"}, false},
        {{"..#", "#.#", "###"}, true},
        {{".##", "..#", "###"}, true},
        {{".x#", "x.#", "###"}, false},
    };
    for (const SCase& c : cases)
    {
        auto pMap = MakePathMap(c.rows);
        CPathFinder finder(500);
        CPt2iList route;
        EXPECT_EQ(finder.FindPath(Centre(0, 0), Centre(1, 1), false, &route, pMap.get(), 100, nullptr), c.bFound)
            << c.rows[0] << "/" << c.rows[1];
    }
}

TEST(PathFinder, NoRouteLeavesTheListAlone)
{
    auto pMap = MakePathMap({"..#..#", "..#..#", "..#..#", "######"});
    CPathFinder finder(500);
    CPt2iList route;
    route.AddTail(CPoint2i(7, 7));
    int32_t nNodes = 0;
    EXPECT_FALSE(finder.FindPath(Centre(0, 0), Centre(4, 1), false, &route, pMap.get(), 1000, &nNodes));
    EXPECT_EQ(Points(route), std::vector<CPoint2i>{CPoint2i(7, 7)});
    EXPECT_EQ(nNodes, 6); // every cell on the start's side, then the open list ran dry
}

TEST(PathFinder, EndsThatCannotBeEnteredAreNotSearched)
{
    auto pMap = MakePathMap({"...#", ".#.#", "...#", "####"});
    struct SCase
    {
        CPoint2i from, to;
    };
    const SCase cases[] = {
        {Centre(1, 1), Centre(2, 2)},     // start on a wall
        {Centre(0, 0), Centre(1, 1)},     // goal on a wall
        {Centre(0, 0), Centre(3, 0)},     // goal in the last column
        {Centre(0, 0), CPoint2i(-15, 5)}, // goal off the map
    };
    for (const SCase& c : cases)
    {
        CPathFinder finder(500);
        CPt2iList route;
        int32_t nNodes = -7;
        EXPECT_FALSE(finder.FindPath(c.from, c.to, false, &route, pMap.get(), 1000, &nNodes));
        EXPECT_EQ(nNodes, -7);
        EXPECT_TRUE(route.IsEmpty());
        EXPECT_EQ(finder.GetTotalNodes(), 0);
        EXPECT_EQ(finder.GetSearchCount(), 1);
    }
}

TEST(PathFinder, NodeBudget)
{
    auto pMap = MakePathMap({"..........#", "###########"});
    struct SCase
    {
        int32_t nGoalX;
        int32_t nBudget;
        bool bFound;
        int32_t nNodes;
    };
    const SCase cases[] = {
        {0, 0, false, -1}, // a budget below 1 fails at once
        {0, 1, true, 1},   // the start cell is the goal
        {1, 1, true, 2},   // the goal is the node after the one expansion allowed
        {2, 1, false, 2},  {5, 4, false, 5}, {5, 5, true, 6}, {9, 9, true, 10},
    };
    for (const SCase& c : cases)
    {
        CPathFinder finder(500);
        CPt2iList route;
        int32_t nNodes = -1;
        EXPECT_EQ(finder.FindPath(Centre(0, 0), Centre(c.nGoalX, 0), false, &route, pMap.get(), c.nBudget, &nNodes),
                  c.bFound)
            << c.nGoalX << " " << c.nBudget;
        EXPECT_EQ(nNodes, c.nNodes) << c.nGoalX << " " << c.nBudget;
    }
}

TEST(PathFinder, LastRowAndColumnFollowTheBounds)
{
    // Strict bounds shut the last row and column; without them they are ordinary cells.
    const std::vector<std::string> rows = {"....", "....", "...."};
    auto pStrict = MakePathMap(rows, 1, true);
    auto pLoose = MakePathMap(rows, 1, false);
    CPathFinder finder(500);
    for (const CPoint2i& goal : {Centre(3, 0), Centre(0, 2), Centre(3, 2)})
    {
        CPt2iList strictRoute;
        EXPECT_FALSE(finder.FindPath(Centre(0, 0), goal, false, &strictRoute, pStrict.get(), 100, nullptr));
        CPt2iList looseRoute;
        EXPECT_TRUE(finder.FindPath(Centre(0, 0), goal, false, &looseRoute, pLoose.get(), 100, nullptr));
        EXPECT_EQ(looseRoute.GetLast(), goal);
    }
}

TEST(PathFinder, CheaperCellsDrawTheRoute)
{
    // Cost mode 2 takes the bytes: the route leaves the straight line of 9s for the 1s.
    auto pMap = MakePathMap({"1111111#", "1999991#", "1111111#", "########"}, 2);
    CPathFinder finder(500);
    const CPoint2i from = Centre(0, 1);
    const CPoint2i to = Centre(6, 1);
    CPt2iList route;
    ASSERT_TRUE(finder.FindPath(from, to, false, &route, pMap.get(), 1000, nullptr));
    ExpectWalkable(*pMap, from, route);
    for (const CPoint2i& point : route)
        EXPECT_NE(pMap->GetCellCost(pMap->WorldToCell(point)), 9);
}

// The faster lists against the plain linked-list search: same routes, same node counts, on random
// grids with walls and uneven costs, both cost modes, both bounds and budgets that run out.
TEST(PathFinder, SameRoutesAsThePlainListSearch)
{
    CFixtureRandom random(20240611);
    int32_t nCompared = 0;
    int32_t nFound = 0;
    for (int32_t nGrid = 0; nGrid < 160; ++nGrid)
    {
        const int32_t cx = 8 + random.Below(40);
        const int32_t cy = 8 + random.Below(30);
        const int32_t nWallPercent = random.Below(40);
        const int32_t nCostMode = random.Below(2) ? 1 : 2;
        const bool bStrict = random.Below(4) != 0;
        std::vector<std::string> rows(cy, std::string(cx, '.'));
        for (auto& row : rows)
            for (char& c : row)
                c = random.Below(100) < nWallPercent ? (random.Below(2) ? '#' : 'x')
                                                     : static_cast<char>('1' + random.Below(9));
        auto pMap = MakePathMap(rows, nCostMode, bStrict);
        CPathFinder finder(500);
        for (int32_t nSearch = 0; nSearch < 12; ++nSearch)
        {
            const CPoint2i from(random.Below(cx * FIXTURE_CELL), random.Below(cy * FIXTURE_CELL));
            const CPoint2i to(random.Below(cx * FIXTURE_CELL), random.Below(cy * FIXTURE_CELL));
            const int32_t nBudget = 1 + random.Below(cx * cy);
            const bool bTurns = random.Below(2) != 0;
            CPt2iList fast, plain;
            int32_t nFastNodes = -1, nPlainNodes = -1;
            CReferencePathFinder reference;
            const bool bFast = finder.FindPath(from, to, bTurns, &fast, pMap.get(), nBudget, &nFastNodes);
            const bool bPlain = reference.FindPath(from, to, bTurns, &plain, pMap.get(), nBudget, &nPlainNodes);
            ASSERT_EQ(bFast, bPlain) << "grid " << nGrid << " search " << nSearch;
            ASSERT_EQ(nFastNodes, nPlainNodes) << "grid " << nGrid << " search " << nSearch;
            ASSERT_EQ(Points(fast), Points(plain)) << "grid " << nGrid << " search " << nSearch;
            ++nCompared;
            nFound += bFast ? 1 : 0;
        }
    }
    EXPECT_GT(nFound, nCompared / 4); // the comparison covers found routes, not just failures
}

// A fingerprint of a few hundred searches on two larger grids: one of cost patches and lakes, one of
// uniform steps crossed by walls (many equal estimates, so the order of ties decides the routes).
// The value was taken from the finder before its storage was made faster: any change of a route,
// a node count or a found flag moves it.
namespace
{
std::vector<std::string> PinnedGridRows(bool bUniform, CFixtureRandom& random)
{
    const int32_t cx = 120, cy = 80;
    std::vector<std::string> rows(cy, std::string(cx, '.'));
    for (int32_t y = 0; y < cy; ++y)
        for (int32_t x = 0; x < cx; ++x)
            rows[y][x] = bUniform ? '.' : static_cast<char>('1' + ((x / 9 + y / 7) * 7 + random.Below(2)) % 9);
    for (int32_t nBlock = 0; nBlock < 40; ++nBlock)
    {
        const int32_t ax = random.Below(cx), ay = random.Below(cy), nLength = 5 + random.Below(40);
        const bool bAcross = random.Below(2) != 0;
        for (int32_t k = 0; k < nLength; ++k)
        {
            const int32_t x = bAcross ? ax + k : ax, y = bAcross ? ay : ay + k;
            if (x < cx && y < cy)
                rows[y][x] = random.Below(2) ? '#' : 'x';
        }
    }
    return rows;
}

uint64_t MixIntoFingerprint(uint64_t nHash, int64_t nValue)
{
    return (nHash ^ static_cast<uint64_t>(nValue)) * 1099511628211ULL;
}
} // namespace

TEST(PathFinder, PinnedRoutesOnLargerGrids)
{
    CFixtureRandom random(9182736);
    uint64_t nHash = 14695981039346656037ULL;
    int32_t nFound = 0;
    for (const bool bUniform : {false, true})
    {
        auto pMap = MakePathMap(PinnedGridRows(bUniform, random), bUniform ? 1 : 2, true);
        CPathFinder finder(500);
        for (int32_t nSearch = 0; nSearch < 200; ++nSearch)
        {
            // Drawn one by one, the ordinate first, so that every compiler draws them alike.
            const int32_t nFromY = random.Below(80 * FIXTURE_CELL);
            const int32_t nFromX = random.Below(120 * FIXTURE_CELL);
            const int32_t nToY = random.Below(80 * FIXTURE_CELL);
            const int32_t nToX = random.Below(120 * FIXTURE_CELL);
            const CPoint2i from(nFromX, nFromY);
            const CPoint2i to(nToX, nToY);
            const int32_t nBudget = nSearch % 3 == 0 ? 1000 : 20000;
            CPt2iList route;
            int32_t nNodes = -1;
            const bool bFound = finder.FindPath(from, to, nSearch % 2 == 0, &route, pMap.get(), nBudget, &nNodes);
            nFound += bFound ? 1 : 0;
            nHash = MixIntoFingerprint(nHash, bFound ? 1 : 0);
            nHash = MixIntoFingerprint(nHash, nNodes);
            for (const CPoint2i& point : route)
                nHash = MixIntoFingerprint(MixIntoFingerprint(nHash, point.x), point.y);
        }
    }
    EXPECT_GT(nFound, 200);
    EXPECT_EQ(nHash, 2341531202661829806ULL) << nFound;
}

// ---------------------------------------------------------------------------------------------
// Cost flood

namespace
{
constexpr uint32_t PackedCost(uint32_t nValue)
{
    return nValue & 0x3FFF;
}
constexpr uint32_t PackedPredecessor(uint32_t nValue)
{
    return nValue >> 14;
}
} // namespace

TEST(PathFinderCostTable, ZeroReachWritesTheSourceAlone)
{
    auto pMap = MakePathMap({"....#", "....#", "#####"});
    CPathFinder finder(500);
    CUIntMap table;
    CPt2iList excluded;
    finder.ComputeCostTable(Centre(2, 1), 0.0, &table, pMap.get(), &excluded);
    ASSERT_EQ(table.GetCount(), 1);
    DWORD nValue = 0;
    ASSERT_TRUE(table.Get(1 * 5 + 2, nValue));
    EXPECT_EQ(nValue, (1u * 5 + 2) << 14);
}

TEST(PathFinderCostTable, PredecessorsLeadBackToTheSource)
{
    auto pMap = MakePathMap({".....#", ".###.#", ".....#", "######"}, 2);
    CPathFinder finder(500);
    CUIntMap table;
    CPt2iList excluded;
    const int32_t nSource = 0;
    finder.ComputeCostTable(Centre(0, 0), 10000000.0, &table, pMap.get(), &excluded);
    EXPECT_EQ(table.GetCount(), 12); // the ring of open cells inside the border
    DWORD nValue = 0;
    ASSERT_TRUE(table.Get(2 * 6 + 4, nValue));
    EXPECT_EQ(PackedCost(nValue), 5u); // four straight steps and one diagonal: 5.41, truncated
    uint32_t nIndex = 2 * 6 + 4;
    for (int32_t nSteps = 0; nIndex != nSource && nSteps < 20; ++nSteps)
    {
        ASSERT_TRUE(table.Get(nIndex, nValue));
        nIndex = PackedPredecessor(nValue);
    }
    EXPECT_EQ(nIndex, 0u);
}

TEST(PathFinderCostTable, RoundedCostsAndExcludedCells)
{
    auto pMap = MakePathMap({"......#", "######x"}, 1);
    CPathFinder finder(500);
    CUIntMap table;
    table.Set(5, 77); // an entry for a cell the flood cannot reach stays
    CPt2iList excluded;
    excluded.AddTail(CPoint2i(3, 0));
    finder.ComputeCostTable(Centre(0, 0), DBL_MAX, &table, pMap.get(), &excluded);
    DWORD nValue = 0;
    ASSERT_TRUE(table.Get(2, nValue));
    EXPECT_EQ(nValue, 4u);
    EXPECT_FALSE(table.Get(3, nValue)); // excluded
    EXPECT_FALSE(table.Get(4, nValue)); // only reachable through the excluded cell
    ASSERT_TRUE(table.Get(5, nValue));
    EXPECT_EQ(nValue, 77u);
}

TEST(PathFinderCostTable, ReachBoundKeepsCellsAtExactlyTheBound)
{
    auto pMap = MakePathMap({"......#", "#######"}, 1);
    CPathFinder finder(500);
    CUIntMap table;
    CPt2iList excluded;
    finder.ComputeCostTable(Centre(0, 0), 6.0, &table, pMap.get(), &excluded);
    EXPECT_EQ(table.GetCount(), 4); // costs 0, 2, 4 and 6
}

// The flood against its plain form on random grids: every entry, costs and predecessors, in both
// output forms. The order in which open cells are taken (smallest index first) decides which of
// two routes of nearly equal cost names the predecessor, so any other order shows here.
TEST(PathFinderCostTable, SameTablesAsThePlainMapFlood)
{
    CFixtureRandom random(20240719);
    int32_t nEntries = 0;
    for (int32_t nGrid = 0; nGrid < 120; ++nGrid)
    {
        const int32_t cx = 4 + random.Below(30);
        const int32_t cy = 4 + random.Below(24);
        const int32_t nWallPercent = random.Below(35);
        const int32_t nCostMode = random.Below(2) ? 1 : 2;
        std::vector<std::string> rows(cy, std::string(cx, '.'));
        for (auto& row : rows)
            for (char& c : row)
                c = random.Below(100) < nWallPercent ? (random.Below(2) ? '#' : 'x')
                                                     : static_cast<char>('1' + random.Below(random.Below(2) ? 2 : 9));
        auto pMap = MakePathMap(rows, nCostMode, random.Below(4) != 0);
        CPathFinder finder(500);
        for (int32_t nFlood = 0; nFlood < 4; ++nFlood)
        {
            const CPoint2i source(random.Below(cx * FIXTURE_CELL), random.Below(cy * FIXTURE_CELL));
            const double adMaxCosts[] = {DBL_MAX, 10000000.0, static_cast<double>(random.Below(40)),
                                         random.Below(400) / 7.0};
            const double dMaxCost = adMaxCosts[random.Below(4)];
            CPt2iList excluded;
            for (int32_t n = random.Below(6); n > 0; --n)
                excluded.AddTail(CPoint2i(random.Below(cx), random.Below(cy)));
            CUIntMap fast, plain;
            fast.Set(cx * cy + 3, 12345); // entries of cells outside the flood stay
            plain.Set(cx * cy + 3, 12345);
            finder.ComputeCostTable(source, dMaxCost, &fast, pMap.get(), &excluded);
            CReferenceCostFlood().ComputeCostTable(source, dMaxCost, &plain, pMap.get(), &excluded);
            ASSERT_EQ(fast.GetCount(), plain.GetCount()) << "grid " << nGrid << " flood " << nFlood;
            for (const auto& [nKey, nValue] : plain)
            {
                DWORD nFast = 0;
                ASSERT_TRUE(fast.Get(nKey, nFast)) << "grid " << nGrid << " flood " << nFlood << " cell " << nKey;
                ASSERT_EQ(nFast, nValue) << "grid " << nGrid << " flood " << nFlood << " cell " << nKey << " max cost "
                                         << dMaxCost;
            }
            nEntries += plain.GetCount();
        }
    }
    EXPECT_GT(nEntries, 20000); // the floods reach far, not just their sources
}
