#include "PathGridFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<CPoint2i> Points(const CPt2iList& list)
{
    return std::vector<CPoint2i>(list.begin(), list.end());
}

// Every leg of the route is a free straight line between cells.
void ExpectWalkable(const CBattlePathController& controller, const CPt2iList& route)
{
    const std::vector<CPoint2i> points = Points(route);
    for (size_t i = 1; i < points.size(); ++i)
        EXPECT_TRUE(controller.IsLineClear(points[i - 1], points[i]))
            << "leg " << i << " from (" << points[i - 1].x << "," << points[i - 1].y << ") to (" << points[i].x << ","
            << points[i].y << ")";
}

// The vertices and edge counts of the graph, to compare before and after a request.
std::vector<int32_t> GraphShape(const CBattlePathController& controller)
{
    std::vector<int32_t> shape;
    for (int32_t nId : controller.GetGraph().GetVertexIds())
    {
        shape.push_back(nId);
        shape.push_back(controller.GetGraph().GetEdgeList(nId)->GetCount());
    }
    return shape;
}

} // namespace

TEST(BattlePathControllerTest, NodesSitDiagonallyOffTheWallEnds)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    CPt2iList nodes;
    ASSERT_TRUE(controller.GetNodePositions(CPoint2i(-100000, 0), &nodes));
    const std::vector<CPoint2i> cells = Points(nodes);
    // Each cell that touches the wall's end diagonally, or straight on, places one a step further out.
    EXPECT_EQ(cells, (std::vector<CPoint2i>{CPoint2i(30, 6), CPoint2i(30, 57), CPoint2i(33, 6), CPoint2i(33, 57),
                                            CPoint2i(34, 6), CPoint2i(34, 57)}));
}

TEST(BattlePathControllerTest, StraightRouteWhenTheLineIsFree)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    CPt2iList route;
    EXPECT_TRUE(controller.GetUnitPath(CPoint2i(5, 30), CPoint2i(25, 50), false, &route, 4));
    EXPECT_EQ(Points(route), (std::vector<CPoint2i>{CPoint2i(5, 30), CPoint2i(25, 50)}));
}

TEST(BattlePathControllerTest, RouteGoesAroundTheWall)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    CPt2iList route;
    EXPECT_TRUE(controller.GetUnitPath(CPoint2i(20, 30), CPoint2i(44, 30), false, &route, 4));
    ASSERT_GE(route.GetCount(), 3);
    EXPECT_EQ(route.GetFirst(), CPoint2i(20, 30));
    EXPECT_EQ(route.GetLast(), CPoint2i(44, 30));
    ExpectWalkable(controller, route);
    // Round the upper end, the nearer one.
    EXPECT_TRUE(route.Contains(CPoint2i(30, 6)) || route.Contains(CPoint2i(33, 6)) || route.Contains(CPoint2i(34, 6)));
}

// The route goes after what the caller's list already holds, in cells and in world points alike.
TEST(BattlePathControllerTest, TheRouteIsAppendedToTheCallersList)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    for (const bool bWorld : {false, true})
    {
        CPt2iList route;
        route.AddTail(CPoint2i(1, 2));
        EXPECT_TRUE(controller.GetUnitPath(CPoint2i(5, 30), CPoint2i(25, 50), bWorld, &route, 4));
        EXPECT_EQ(Points(route), (std::vector<CPoint2i>{CPoint2i(1, 2), CPoint2i(5, 30), CPoint2i(25, 50)})) << bWorld;
    }
}

TEST(BattlePathControllerTest, WorldRouteKeepsTheExactEndsAndGivesCellCentresBetween)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    CPt2iList route;
    const CPoint2i from(203, 301);
    const CPoint2i to(447, 309);
    EXPECT_TRUE(controller.GetUnitPath(from, to, true, &route, 4));
    ASSERT_GE(route.GetCount(), 3);
    EXPECT_EQ(route.GetFirst(), from);
    EXPECT_EQ(route.GetLast(), to);
    CPoint2i second;
    ASSERT_TRUE(route.GetAt(2, second));
    EXPECT_EQ(second.x % TEST_CELL, TEST_CELL / 2);
    EXPECT_EQ(second.y % TEST_CELL, TEST_CELL / 2);
}

TEST(BattlePathControllerTest, StartAndGoalOutsideGiveTheTwoPoints)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    CPt2iList route;
    EXPECT_TRUE(controller.GetUnitPath(CPoint2i(-5, 30), CPoint2i(70, 30), false, &route, 4));
    EXPECT_EQ(Points(route), (std::vector<CPoint2i>{CPoint2i(-5, 30), CPoint2i(70, 30)}));
}

TEST(BattlePathControllerTest, StartOutsideEntersThroughTheNearestEntryPoint)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    controller.m_EntryPoints.AddTail(CPoint2i(0, 60));
    controller.m_EntryPoints.AddTail(CPoint2i(0, 20));
    CPt2iList route;
    EXPECT_TRUE(controller.GetUnitPath(CPoint2i(-8, 22), CPoint2i(20, 30), false, &route, 4));
    EXPECT_EQ(Points(route),
              (std::vector<CPoint2i>{CPoint2i(-8, 22), CPoint2i(0, 20), CPoint2i(0, 20), CPoint2i(20, 30)}));
}

TEST(BattlePathControllerTest, GoalOutsideLeavesThroughTheNearestEntryPoint)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    controller.m_EntryPoints.AddTail(CPoint2i(62, 40));
    CPt2iList route;
    EXPECT_TRUE(controller.GetUnitPath(CPoint2i(40, 40), CPoint2i(80, 41), false, &route, 4));
    EXPECT_EQ(Points(route),
              (std::vector<CPoint2i>{CPoint2i(40, 40), CPoint2i(62, 40), CPoint2i(62, 40), CPoint2i(80, 41)}));
}

TEST(BattlePathControllerTest, StartOutsideWithoutEntryPointsFailsWhenItSeesNoNode)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    CPt2iList route;
    route.AddTail(CPoint2i(1, 1));
    // Off the grid nothing can be entered: the start's temporary node is isolated.
    EXPECT_FALSE(controller.GetUnitPath(CPoint2i(-3, 30), CPoint2i(10, 30), false, &route, 4));
    // Nothing is added to the caller's list, which keeps what it held.
    EXPECT_EQ(Points(route), (std::vector<CPoint2i>{CPoint2i(1, 1)}));
    EXPECT_TRUE(controller.m_TempNodes.IsEmpty());
}

TEST(BattlePathControllerTest, GoalOnAWallFailsAndKeepsTheGraph)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    const int32_t nVertices = controller.GetGraph().GetVertexCount();
    CPt2iList route;
    EXPECT_FALSE(controller.GetUnitPath(CPoint2i(20, 30), CPoint2i(32, 30), false, &route, 4));
    EXPECT_EQ(controller.GetGraph().GetVertexCount(), nVertices);
}

TEST(BattlePathControllerTest, TheGraphIsTheSameAfterEveryKindOfRequest)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    controller.BuildLineIsFreeDB();
    controller.BuildPreComputedPaths();
    controller.BuildNodeFindingDB();
    const std::vector<int32_t> before = GraphShape(controller);
    const CPoint2i requests[][2] = {
        {CPoint2i(20, 30), CPoint2i(44, 30)}, // around the wall, through the tables
        {CPoint2i(5, 30), CPoint2i(25, 50)},  // straight
        {CPoint2i(30, 6), CPoint2i(44, 40)},  // from a node
        {CPoint2i(2, 2), CPoint2i(60, 60)},   // far, beyond the window
    };
    for (const auto& request : requests)
    {
        CPt2iList route;
        controller.GetUnitPath(request[0], request[1], false, &route, 4);
        EXPECT_EQ(GraphShape(controller), before);
        EXPECT_TRUE(controller.m_TempNodes.IsEmpty());
    }
}

TEST(BattlePathControllerTest, RouteThroughTheNodeFindingTableIsWalkable)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    controller.BuildPreComputedPaths();
    controller.BuildNodeFindingDB();
    CPt2iList route;
    EXPECT_TRUE(controller.GetUnitPath(CPoint2i(20, 30), CPoint2i(44, 30), false, &route, 4));
    ASSERT_GE(route.GetCount(), 3);
    EXPECT_EQ(route.GetFirst(), CPoint2i(20, 30));
    EXPECT_EQ(route.GetLast(), CPoint2i(44, 30));
    ExpectWalkable(controller, route);
}

TEST(BattlePathControllerTest, GetPathThroughANeighbourThatSeesTheTarget)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    controller.BuildPreComputedPaths();
    controller.BuildNodeFindingDB();
    const int32_t nStart = controller.GetGraph().FindVertexAt(CPoint2i(30, 6));
    ASSERT_GE(nStart, 1);
    // The start's first neighbour below does not see the target; the next, across the wall's
    // end, does: the route goes there and on to the target.
    CPt2iList route;
    ASSERT_TRUE(controller.GetPath(nStart, CPoint2i(40, 30), &route));
    EXPECT_EQ(Points(route), (std::vector<CPoint2i>{CPoint2i(30, 6), CPoint2i(33, 6), CPoint2i(40, 30)}));
}

TEST(BattlePathControllerTest, GetPathLeavesTheRouteAloneWithoutADatabase)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    CPt2iList route;
    route.AddTail(CPoint2i(1, 1));
    EXPECT_FALSE(controller.GetPath(CBattlePathController::NO_NODE, CPoint2i(40, 30), &route));
    EXPECT_FALSE(controller.GetPath(1, CPoint2i(40, 30), &route));
    EXPECT_EQ(Points(route), (std::vector<CPoint2i>{CPoint2i(1, 1)}));
}

TEST(BattlePathControllerTest, ATargetOnTheFirstRowOfARunGetsThatRunsId)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    controller.BuildPreComputedPaths();
    controller.BuildNodeFindingDB();
    const CNodeRunTable* pTable = controller.GetNodeFindingDB();
    ASSERT_NE(pTable, nullptr);
    // Column 40 of node 1: the second run starts where the first ends.
    ASSERT_GE(pTable->GetRunCount(0, 40), 2);
    const uint32_t nFirst = pTable->GetRun(0, 40, 0);
    const uint32_t nSecond = pTable->GetRun(0, 40, 1);
    const int32_t nRow = static_cast<int32_t>(pTable->GetRunLength(nFirst));
    uint32_t nFound = 0;
    ASSERT_TRUE(pTable->FindRun(0, 40, nRow, &nFound));
    EXPECT_EQ(nFound, nSecond);
    ASSERT_TRUE(pTable->FindRun(0, 40, nRow - 1, &nFound));
    EXPECT_EQ(nFound, nFirst);
}

TEST(BattlePathControllerTest, ShortLinesNeverUseTheLineIsFreeTable)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    controller.BuildLineIsFreeDB();
    const CPoint2i node(30, 57);
    struct SCase
    {
        CPoint2i to;
        bool bExpected;
    };
    // Each target is blocked after the table was built: a line tested directly finds it blocked,
    // the table still says free. 10 cells on an axis are tested directly; 11 on both use the table.
    const SCase cases[] = {
        {CPoint2i(20, 52), false}, // 10 across, 5 up
        {CPoint2i(19, 52), false}, // 11 across, 5 up
        {CPoint2i(25, 46), false}, // 5 across, 11 up
        {CPoint2i(19, 46), true},  // 11 across, 11 up
    };
    for (const SCase& c : cases)
        controller.SetCellCost(c.to, CPathMapInformation::COST_IMPASSABLE);
    for (const SCase& c : cases)
    {
        int32_t nFrom = 0;
        int32_t nTo = 0;
        EXPECT_EQ(controller.CanGoStraight(node, c.to, &nFrom, &nTo), c.bExpected) << c.to.x << "," << c.to.y;
        EXPECT_EQ(nFrom, controller.GetGraph().FindVertexAt(node));
        EXPECT_EQ(nTo, -1);
    }
}

TEST(BattlePathControllerTest, WindowIsPushedBackInsideTheGrid)
{
    CBattlePathController controller;
    MakeWalledGrid(controller, 150, {});
    EXPECT_EQ(controller.GetWindowRect(CPoint2i(75, 75), 100), CRect2i(25, 25, 125, 125));
    EXPECT_EQ(controller.GetWindowRect(CPoint2i(5, 140), 100), CRect2i(0, 50, 100, 150));
    CBattlePathController small;
    MakeWalledGrid(small, 40, {});
    EXPECT_EQ(small.GetWindowRect(CPoint2i(30, 10), 100), CRect2i(0, 0, 100, 100));
}

TEST(BattlePathControllerTest, VicinityRowsGiveTheNodeAfterTheStart)
{
    CBattlePathController controller;
    MakeWalledGrid(controller, 24, {CRect2i(12, 4, 12, 19)});
    controller.BuildLineIsFreeDB();
    controller.BuildPreComputedPaths();
    controller.BuildVicinityDB();
    const CNodeRunTable* pTable = controller.GetVicinityDB();
    ASSERT_NE(pTable, nullptr);
    const int32_t nStart = controller.GetGraph().FindVertexAt(CPoint2i(10, 2));
    const int32_t nNext = controller.GetGraph().FindVertexAt(CPoint2i(13, 2));
    const int32_t nOther = controller.GetGraph().FindVertexAt(CPoint2i(14, 2));
    ASSERT_GE(nStart, 1);
    ASSERT_GE(nNext, 1);
    const CRect2i window = controller.GetWindowRect(CPoint2i(10, 2), 100);
    EXPECT_EQ(window, CRect2i(0, 0, 100, 100));
    uint32_t nRun = 0;
    // Behind the wall: a node past its upper end; in sight: no node.
    ASSERT_TRUE(pTable->FindRun(nStart - 1, 16 - window.left, 12 - window.top, &nRun));
    EXPECT_TRUE(pTable->GetRunValue(nRun) == static_cast<uint32_t>(nNext) ||
                pTable->GetRunValue(nRun) == static_cast<uint32_t>(nOther));
    ASSERT_TRUE(pTable->FindRun(nStart - 1, 5 - window.left, 12 - window.top, &nRun));
    EXPECT_EQ(pTable->GetRunValue(nRun), CNodeRunTable::NO_NODE_ID);
}

TEST(BattlePathControllerTest, GetPathTakesTheCheapestNeighbourWhenNoneSeesTheTarget)
{
    // A pocket right of the wall, closed above by a second wall: it opens only at the bottom.
    CBattlePathController controller;
    MakeWalledGrid(controller, 64, {CRect2i(32, 8, 32, 55), CRect2i(33, 12, 63, 12)});
    controller.BuildPreComputedPaths();
    controller.BuildNodeFindingDB();
    const CPoint2i target(40, 30);
    struct SCase
    {
        CPoint2i start;
        std::vector<CPoint2i> expected;
    };
    // From the top left node the neighbours are, in edge order: the bottom left node (51 away, 3
    // more to the node that sees the pocket), and the two nodes right of the wall's top (3 and 4
    // away, but 57 and 58 more round the wall). The route through the table runs from the
    // neighbour to the node that sees the target, which ends it twice.
    const SCase cases[] = {
        {CPoint2i(30, 6), {CPoint2i(30, 6), CPoint2i(30, 57), CPoint2i(33, 57), CPoint2i(33, 57), target}},
        {CPoint2i(33, 6),
         {CPoint2i(33, 6), CPoint2i(30, 6), CPoint2i(30, 57), CPoint2i(33, 57), CPoint2i(33, 57), target}},
    };
    for (const SCase& c : cases)
    {
        const int32_t nStart = controller.GetGraph().FindVertexAt(c.start);
        ASSERT_GE(nStart, 1);
        const CGraphEdgeList* pEdges = controller.GetGraph().GetEdgeList(nStart);
        ASSERT_GE(pEdges->GetCount(), 2);
        for (int32_t e = 0; e < pEdges->GetCount(); ++e)
            ASSERT_FALSE(controller.IsLineClear(controller.GetGraph().GetVertexPosition((*pEdges)[e].m_nTo), target));
        CPt2iList route;
        ASSERT_TRUE(controller.GetPath(nStart, target, &route)) << c.start.x;
        EXPECT_EQ(Points(route), c.expected) << c.start.x;
        ExpectWalkable(controller, route);
    }
}

namespace
{
// The cells of a lattice over the grid and a little beyond it, and every node's own cell.
std::vector<CPoint2i> LastResortCells(const CBattlePathController& controller, int32_t nCells, int32_t nStep)
{
    std::vector<CPoint2i> cells;
    for (int32_t x = -2; x < nCells + 2; x += nStep)
        for (int32_t y = -1; y < nCells + 3; y += nStep)
            cells.emplace_back(x, y);
    for (const CPoint2i& node : controller.GetGraph().GetSortedPositions())
        cells.push_back(node);
    return cells;
}

// Every pair of cells: the last resort answers as the search in the graph does, route and result,
// twice over (the second time from the cells' kept sight), and leaves the graph as it was.
void ExpectLastResortAsInGraph(CBattlePathController& controller, int32_t nCells, int32_t nStep)
{
    const std::vector<int32_t> shape = GraphShape(controller);
    const std::vector<CPoint2i> cells = LastResortCells(controller, nCells, nStep);
    std::vector<std::pair<bool, std::vector<CPoint2i>>> expected;
    for (const CPoint2i& s : cells)
        for (const CPoint2i& g : cells)
        {
            CPt2iList route;
            const bool bFound = controller.FindRouteLastResortInGraph(s, g, &route);
            expected.emplace_back(bFound, Points(route));
        }
    for (int32_t nPass = 0; nPass < 2; ++nPass)
    {
        size_t k = 0;
        for (const CPoint2i& s : cells)
            for (const CPoint2i& g : cells)
            {
                CPt2iList route;
                route.AddTail(CPoint2i(-7, -7)); // emptied first
                ASSERT_EQ(controller.FindRouteLastResort(s, g, &route), expected[k].first)
                    << s.x << "," << s.y << " to " << g.x << "," << g.y;
                ASSERT_EQ(Points(route), expected[k].second) << s.x << "," << s.y << " to " << g.x << "," << g.y;
                ++k;
            }
    }
    EXPECT_EQ(GraphShape(controller), shape);
    EXPECT_TRUE(controller.m_TempNodes.IsEmpty());
}
} // namespace

// The last resort without temporary nodes in the graph gives the very route the search in the
// graph gives: with and without the precomputed table, around walls, in a walled-in yard whose
// cells see no node outside, with linked node pairs, and from cells beyond the grid.
TEST(BattlePathControllerTest, LastResortAnswersAsTheSearchInTheGraph)
{
    {
        CBattlePathController controller;
        MakeWallGrid64(controller);
        ExpectLastResortAsInGraph(controller, 64, 5);
        controller.BuildPreComputedPaths();
        ExpectLastResortAsInGraph(controller, 64, 5);
    }
    {
        // Two walls and a closed yard; the yard's corner nodes see only each other.
        CBattlePathController controller;
        MakeWalledGrid(controller, 48,
                       {CRect2i(10, 0, 10, 30), CRect2i(20, 18, 20, 47), CRect2i(30, 5, 42, 5), CRect2i(30, 15, 42, 15),
                        CRect2i(30, 5, 30, 15), CRect2i(42, 5, 42, 15)});
        controller.BuildPreComputedPaths();
        ExpectLastResortAsInGraph(controller, 48, 4);
    }
    {
        // Linked pairs across a wall with no way round: the route takes the link.
        CBattlePathController controller;
        MakeWalledGrid(controller, 40, {CRect2i(20, 0, 20, 39)}, false);
        CPt2iList a;
        CPt2iList b;
        a.AddTail(CPoint2i(185, 200));
        b.AddTail(CPoint2i(215, 200));
        controller.BuildNodeGraph(false, &a, &b);
        ExpectLastResortAsInGraph(controller, 40, 4);
        controller.BuildPreComputedPaths();
        ExpectLastResortAsInGraph(controller, 40, 4);
    }
}

// A cell's kept sight is forgotten when the ground changes: a wall raised across the start's line
// to the nearer wall end turns the route to the other end, as the search in the graph does.
TEST(BattlePathControllerTest, LastResortForgetsWhatACellSawWhenTheGroundChanges)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    controller.BuildPreComputedPaths();
    const CPoint2i s(20, 30);
    const CPoint2i g(44, 30);
    CPt2iList before;
    ASSERT_TRUE(controller.FindRouteLastResort(s, g, &before));
    ASSERT_TRUE(before.Contains(CPoint2i(30, 6)) || before.Contains(CPoint2i(33, 6)));
    for (int32_t x = 10; x <= 31; ++x)
        controller.SetCellCost(CPoint2i(x, 25), CPathMapInformation::COST_IMPASSABLE);
    CPt2iList after;
    const bool bFound = controller.FindRouteLastResort(s, g, &after);
    CPt2iList expected;
    EXPECT_EQ(bFound, controller.FindRouteLastResortInGraph(s, g, &expected));
    EXPECT_EQ(Points(after), Points(expected));
    EXPECT_NE(Points(after), Points(before));
}

// The line answers kept for IsLineBlocked follow the ground: a wall raised across a line that was
// clear blocks it, the free zones made after it clear it again, and every answer is the direct
// test's, in cells and in world points, asked twice.
TEST(BattlePathControllerTest, KeptLineAnswersFollowTheGroundAndTheFreeZones)
{
    CBattlePathController controller;
    MakeWallGrid64(controller);
    auto expectAsTheDirectTest = [&controller]
    {
        for (int32_t nPass = 0; nPass < 2; ++nPass)
            for (const CPoint2i& a : {CPoint2i(5, 5), CPoint2i(20, 30), CPoint2i(60, 2), CPoint2i(-3, 10)})
                for (const CPoint2i& b : {CPoint2i(44, 30), CPoint2i(5, 60), CPoint2i(63, 63), CPoint2i(70, 10)})
                {
                    ASSERT_EQ(controller.IsLineBlocked(a, b, false), !controller.IsLineClear(a, b));
                    const CPoint2i wa = controller.CellToWorld(a);
                    const CPoint2i wb = controller.CellToWorld(b);
                    ASSERT_EQ(controller.IsLineBlocked(wa, wb, true),
                              !controller.IsLineClear(controller.WorldToCell(wa), controller.WorldToCell(wb)));
                }
    };
    const CPoint2i a(5, 5);
    const CPoint2i b(5, 60);
    expectAsTheDirectTest();
    ASSERT_FALSE(controller.IsLineBlocked(a, b, false));
    for (int32_t x = 0; x <= 10; ++x)
        controller.SetCellCost(CPoint2i(x, 40), CPathMapInformation::COST_IMPASSABLE);
    EXPECT_TRUE(controller.IsLineBlocked(a, b, false));
    expectAsTheDirectTest();
    controller.GetFreeZones().AddTail(CRect2i(0, 0, 63, 63));
    EXPECT_FALSE(controller.IsLineBlocked(a, b, false));
    expectAsTheDirectTest();
}
