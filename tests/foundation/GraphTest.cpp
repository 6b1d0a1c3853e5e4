/*
 * Tests the graph of positioned vertices and weighted edges: editing, nearest vertices, the route
 * searches, the table of precomputed routes and the file form. The heart of it is a slow search
 * over plain lists that serves as the reference: on random graphs the graph's own search must
 * return the same vertices in the same order, ties included. The file tests damage single fields
 * of a good record and expect a failed read to leave an empty graph. A bad route table costs only
 * the table.
 */
#include "foundation/Graph.h"

#include "PathFixtures.h"
#include "foundation/MathHelpers.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <list>

namespace
{
std::vector<int32_t> Ids(const CIntList& list)
{
    return std::vector<int32_t>(list.begin(), list.end());
}

// 1 - 2 - 4 the cheap way round, 1 - 3 - 4 reached first.
void MakeDiamond(CGraph& graph)
{
    graph.AddVertex(1, CPoint2i(0, 0));
    graph.AddVertex(2, CPoint2i(10, -10));
    graph.AddVertex(3, CPoint2i(10, 10));
    graph.AddVertex(4, CPoint2i(20, 0));
    // Edges to 3 come first, so a search that stops at the first arrival goes that way for a cost
    // of 10. The way over 2 costs 1 + 1 extra + 1 = 3. The final true adds the edge in both
    // directions.
    graph.AddEdge(1, 3, 5.0, 0.0, true);
    graph.AddEdge(1, 2, 1.0, 1.0, true);
    graph.AddEdge(3, 4, 5.0, 0.0, true);
    graph.AddEdge(2, 4, 1.0, 0.0, true);
}

// The route searches written with plain lists, as their order is defined: mode 1 inserts after
// equal distances and mode 2 appends and takes the first smallest f.
bool PlainListSearch(const CGraph& graph, int32_t nFrom, int32_t nTo, int32_t nMode, std::vector<int32_t>& route)
{
    // distance is the cost from the start and h the estimate to the goal, which stays 0 in mode 1.
    // The route is rebuilt from predecessor, where -1 means none.
    std::map<int32_t, double> distance, h;
    std::map<int32_t, int32_t> predecessor;
    std::set<int32_t> closed;
    std::list<int32_t> open{nFrom};
    for (int32_t id : graph.GetVertexIds())
    {
        // Mode 1 accepts a vertex only at a cost below its stored distance, so unreached vertices
        // start at DBL_MAX, and a sum that reaches DBL_MAX or overflows is never accepted. Mode 2
        // looks at the stored distance only for vertices already open, so its start value does not
        // matter and such sums get through.
        distance[id] = nMode == 1 ? DBL_MAX : 0.0;
        h[id] = 0.0;
        predecessor[id] = -1;
    }
    distance[nFrom] = 0.0;
    auto key = [&](int32_t v) { return nMode == 1 ? distance[v] : distance[v] + h[v]; };
    const CPoint2i goal = graph.GetVertexPosition(nTo);
    while (!open.empty())
    {
        // The strict comparison keeps the first of several equal keys, which fixes the order among
        // ties.
        auto best = open.begin();
        for (auto it = open.begin(); it != open.end(); ++it)
            if (key(*it) < key(*best))
                best = it;
        const int32_t v = *best;
        open.erase(best);
        // A closed vertex is never opened again, even if a cheaper way to it turns up later. In
        // mode 2 this affects the result, because the estimate can be larger than the true cost.
        closed.insert(v);
        if (v == nTo)
        {
            route.clear();
            // Walks back from the goal and inserts in front, so the route reads from start to
            // goal. When both are the same vertex, the loop runs once and the route holds that
            // vertex alone.
            for (int32_t w = nTo; w != -1; w = w == nFrom ? -1 : predecessor[w])
                route.insert(route.begin(), w);
            return true;
        }
        const CGraphEdgeList& edges = *graph.GetEdgeList(v);
        for (int32_t e = 0; e < edges.GetCount(); ++e)
        {
            const int32_t w = edges[e].m_nTo;
            if (closed.count(w))
                continue;
            const bool bOpen = std::find(open.begin(), open.end(), w) != open.end();
            const double t = nMode == 1 ? edges[e].m_dCost + distance[v] + edges[e].m_dExtraCost
                                        : distance[v] + edges[e].m_dCost + edges[e].m_dExtraCost;
            // Equal cost is not an improvement, so the earlier predecessor stays. In mode 2 a
            // vertex that is not open yet is taken at whatever cost it has.
            if (nMode == 1 ? !(t < distance[w]) : (bOpen && !(t < distance[w])))
                continue;
            // Taken out before it is entered again; otherwise it would be listed twice. An
            // improved vertex thereby loses its old place among equals.
            if (bOpen)
                open.remove(w);
            distance[w] = t;
            predecessor[w] = v;
            const CPoint2i p = graph.GetVertexPosition(w);
            // Three times the rounded straight distance to the goal: 10 across and 2 up gives
            // 10.2, rounded 10, so h is 30.
            h[w] = 3.0 * MATH_Round(MATH_Distance(p.x, p.y, goal.x, goal.y));
            if (nMode == 1)
            {
                // Finds the first entry that is strictly farther, so the vertex goes behind its
                // equals: a 5 entering 2, 5, 5, 8 lands just before the 8.
                auto at = std::find_if(open.begin(), open.end(), [&](int32_t u) { return distance[u] > t; });
                open.insert(at, w);
            }
            else
                open.push_back(w);
        }
    }
    return false;
}
} // namespace

TEST(Graph, VertexIds)
{
    CGraph graph;
    EXPECT_EQ(graph.GetMaxVertexId(), 0);
    // Ids given out start at 1 and follow the largest one in use: after 7 comes 8, although 3 is
    // free.
    EXPECT_EQ(graph.AddNewVertex(CPoint2i(5, 5)), 1);
    graph.AddVertex(2, CPoint2i(6, 6));
    graph.AddVertex(7, CPoint2i(5, 5));
    EXPECT_EQ(graph.AddNewVertex(CPoint2i(0, 0)), 8);
    // Vertices 1 and 7 share this position, and the lower id is returned.
    EXPECT_EQ(graph.FindVertexAt(CPoint2i(5, 5)), 1);
    EXPECT_EQ(graph.FindVertexAt(CPoint2i(9, 9)), -1);
    EXPECT_EQ(graph.GetVertexPosition(2), CPoint2i(6, 6));
    // An unknown id yields this fixed position instead of an error.
    EXPECT_EQ(graph.GetVertexPosition(3), CPoint2i(-1000, -1000));

    // Negative ids do not pull the maximum below 0, so the next new id is still 1.
    CGraph negative;
    negative.AddVertex(-4, CPoint2i(0, 0));
    EXPECT_EQ(negative.GetMaxVertexId(), 0);
    EXPECT_EQ(negative.AddNewVertex(CPoint2i(1, 1)), 1);
}

TEST(Graph, AddingAnEdgeAgainUpdatesItAndMovesItLast)
{
    CGraph graph;
    for (int32_t id = 1; id <= 3; ++id)
        graph.AddVertex(id, CPoint2i(id, 0));
    graph.AddEdge(1, 2, 4.0, 1.0, false);
    graph.AddEdge(1, 3, 2.0, 0.0, true);
    // Replaces the costs of the edge to 2 and puts it behind the edge to 3. The count stays 2, but
    // the order the searches see has changed.
    graph.AddEdge(1, 2, 7.0, 0.5, false);
    const CGraphEdgeList& edges = *graph.GetEdgeList(1);
    ASSERT_EQ(edges.GetCount(), 2);
    EXPECT_EQ(edges[1].m_nTo, 2);
    EXPECT_EQ(edges[1].m_dCost, 7.0);
    EXPECT_EQ(edges[1].m_dExtraCost, 0.5);
    // The edge to 3 was added both ways and the edge to 2 one way, hence one entry here and none
    // at 2.
    EXPECT_EQ(graph.GetEdgeList(3)->GetCount(), 1);
    EXPECT_EQ(graph.GetEdgeList(2)->GetCount(), 0);

    // Removing a vertex also removes the edges that lead to it, so the list of 1 drops from two to
    // one.
    graph.RemoveVertex(3);
    EXPECT_EQ(graph.GetEdgeList(1)->GetCount(), 1);
    EXPECT_FALSE(graph.GetEdgeList(3));
    EXPECT_FALSE(graph.HasVertex(3));
}

TEST(Graph, NearestVertices)
{
    CGraph graph;
    graph.AddVertex(1, CPoint2i(10, 0));
    graph.AddVertex(2, CPoint2i(0, 3));
    graph.AddVertex(3, CPoint2i(-3, 0)); // as near as 2: the higher id first
    CIntList out;
    // Asking for more than there are is allowed; the return value says how many were delivered.
    EXPECT_EQ(graph.FindNearestVertices(5, CPoint2i(0, 0), &out), 3);
    EXPECT_EQ(Ids(out), (std::vector<int32_t>{3, 2, 1}));
    CIntList two;
    EXPECT_EQ(graph.FindNearestVertices(2, CPoint2i(9, 0), &two), 2);
    EXPECT_EQ(Ids(two), (std::vector<int32_t>{1, 2}));

    // Vertices of a damaged file at the ends of the int range: their squared distances pass 64
    // signed bits and must not wrap into near ones.
    graph.AddVertex(4, CPoint2i(INT32_MIN, INT32_MIN));
    graph.AddVertex(5, CPoint2i(INT32_MAX, INT32_MAX));
    CIntList far;
    // Vertex 5 is one step away. With M = 2^31 the squared distance of 1 is 2M^2 - 26M + 125 and
    // that of 2 is 2M^2 - 12M + 26, so 1 comes next. Vertex 4 is at about 2^65, which cut to 64
    // bits could look near.
    EXPECT_EQ(graph.FindNearestVertices(2, CPoint2i(INT32_MAX, INT32_MAX - 1), &far), 2);
    EXPECT_EQ(Ids(far), (std::vector<int32_t>{5, 1}));
}

TEST(Graph, SearchModes)
{
    // 1 - 3 - 4 costs 10 and reaches 4 first; 1 - 2 - 5 - 4 costs 4 and reaches it later.
    CGraph graph;
    graph.AddVertex(1, CPoint2i(0, 0));
    graph.AddVertex(2, CPoint2i(10, -2));
    graph.AddVertex(3, CPoint2i(10, 10));
    graph.AddVertex(4, CPoint2i(20, 0));
    graph.AddVertex(5, CPoint2i(18, -1));
    graph.AddEdge(1, 3, 5.0, 0.0, true);
    graph.AddEdge(1, 2, 1.0, 1.0, true);
    graph.AddEdge(3, 4, 5.0, 0.0, true);
    graph.AddEdge(2, 5, 1.0, 0.0, true);
    graph.AddEdge(5, 4, 1.0, 0.0, true);
    struct SCase
    {
        int32_t nMode;
        std::vector<int32_t> route;
    };
    // In the estimated mode, by the reference formula, vertex 2 has the key 2 + 3 x 10 = 32 and
    // vertex 3 has 5 + 3 x 14 = 47. So 2 is taken first, then 5 with 3 + 3 x 2 = 9, and 4 is
    // reached over the cheap way.
    const SCase cases[] = {
        {CGraph::GRAPH_FIRST_ARRIVAL, {1, 3, 4}},
        {CGraph::GRAPH_SHORTEST, {1, 2, 5, 4}},
        {CGraph::GRAPH_ESTIMATED, {1, 2, 5, 4}},
    };
    for (const SCase& c : cases)
    {
        CIntList out;
        out.AddTail(99);
        ASSERT_TRUE(graph.FindPath(1, 4, &out, c.nMode)) << c.nMode;
        std::vector<int32_t> expected = c.route;
        expected.push_back(99); // the route goes in front of what the list held
        EXPECT_EQ(Ids(out), expected) << c.nMode;

        // A route from a vertex to itself succeeds and holds that vertex once.
        CIntList single;
        ASSERT_TRUE(graph.FindPath(2, 2, &single, c.nMode));
        EXPECT_EQ(Ids(single), std::vector<int32_t>{2});
    }
    // Has no edges, so all four modes must fail and leave the output lists empty.
    graph.AddVertex(6, CPoint2i(50, 50));
    for (int32_t nMode = 0; nMode <= 3; ++nMode)
    {
        CIntList out;
        EXPECT_FALSE(graph.FindPath(1, 6, &out, nMode));
        EXPECT_TRUE(out.IsEmpty());
        CPt2iList points;
        EXPECT_FALSE(graph.GetPath(1, 6, &points, nMode));
        EXPECT_TRUE(points.IsEmpty());
    }
}

TEST(Graph, PathCost)
{
    CGraph graph;
    MakeDiamond(graph);
    graph.AddVertex(5, CPoint2i(23, 4));
    CIntList empty;
    EXPECT_EQ(graph.GetPathCost(empty), 0.0);
    CIntList route;
    for (int32_t v : {1, 2, 4})
        route.AddTail(v);
    // The extra cost counts too: 1 + 1 from 1 to 2, and 1 from 2 to 4.
    EXPECT_EQ(graph.GetPathCost(route), 3.0);
    CIntList noEdge;
    // There is no edge from 4 to 5, so the gap of 3 across and 4 down is priced as a distance of
    // 5.
    noEdge.AddTail(4);
    noEdge.AddTail(5);
    EXPECT_EQ(graph.GetPathCost(noEdge), 5.0); // the straight distance, rounded
}

TEST(Graph, PrecomputedRoutes)
{
    CGraph graph;
    MakeDiamond(graph);
    CPt2iList direct;
    // The two vertices share an edge, so this works before any table has been allocated.
    ASSERT_TRUE(graph.GetPath(1, 2, &direct, CGraph::GRAPH_PRECOMPUTED));
    EXPECT_EQ(Points(direct), (std::vector<CPoint2i>{CPoint2i(0, 0), CPoint2i(10, -10)}));

    // No table yet: the estimated search stands in.
    CPt2iList fallback;
    ASSERT_TRUE(graph.GetPath(1, 4, &fallback, CGraph::GRAPH_PRECOMPUTED));
    EXPECT_EQ(fallback.GetCount(), 3);

    // A table whose route from 3 to 2 runs through a vertex the graph does not know is used as it is.
    CGraphPreComputedPath& table = graph.GetPreComputed();
    // The table is indexed from 0 while its routes hold vertex ids: entry (2, 1) is the route from
    // vertex 3 to vertex 2. Size 4 covers vertices 1 to 4.
    table.Allocate(4);
    table.SetCost(2, 1, 1.0);
    table.GetPath(2, 1).AddTail(3);
    table.GetPath(2, 1).AddTail(2);
    // The opposite direction gets a high cost and no route, so swapping the two indices would not
    // produce the expected points.
    table.SetCost(1, 2, 100.0);
    graph.AddVertex(6, CPoint2i(100, 0));
    graph.AddVertex(7, CPoint2i(200, 0));
    // Vertices 6 and 7 lie outside the table and join it through their own outgoing edges, 6 at 3
    // and 7 at 2. The route is 6, 3, 2, 7, and its last step runs against the one-way edge from 7.
    graph.AddEdge(6, 3, 1.0, 0.0, false);
    graph.AddEdge(7, 2, 1.0, 0.0, false);
    CPt2iList viaTable;
    ASSERT_TRUE(graph.GetPath(6, 7, &viaTable, CGraph::GRAPH_PRECOMPUTED));
    EXPECT_EQ(Points(viaTable),
              (std::vector<CPoint2i>{CPoint2i(100, 0), CPoint2i(10, 10), CPoint2i(10, -10), CPoint2i(200, 0)}));
}

// The heaps of the searches against the list orders they stand for, on random graphs with many
// equal costs.
TEST(Graph, SameRoutesAsThePlainListSearches)
{
    CFixtureRandom random(77);
    for (int32_t nGraph = 0; nGraph < 60; ++nGraph)
    {
        CGraph graph;
        const int32_t n = 5 + random.Below(40);
        for (int32_t id = 1; id <= n; ++id)
            graph.AddVertex(id, CPoint2i(random.Below(50), random.Below(50)));
        const int32_t nEdges = n * (1 + random.Below(4));
        // Few distinct costs, 0 to 15 in steps of 5 plus 0 or 3 extra, make ties frequent. Loops
        // and repeated edges can occur too, and a repeat moves the edge to the end of its list.
        for (int32_t e = 0; e < nEdges; ++e)
            graph.AddEdge(1 + random.Below(n), 1 + random.Below(n), random.Below(4) * 5.0, random.Below(2) * 3.0,
                          random.Below(2) != 0);
        for (int32_t nSearch = 0; nSearch < 20; ++nSearch)
        {
            const int32_t nFrom = 1 + random.Below(n);
            const int32_t nTo = 1 + random.Below(n);
            for (int32_t nMode : {1, 2})
            {
                std::vector<int32_t> expected;
                const bool bExpected = PlainListSearch(graph, nFrom, nTo, nMode, expected);
                CIntList out;
                ASSERT_EQ(graph.FindPath(nFrom, nTo, &out, nMode), bExpected) << nGraph << " " << nMode;
                if (bExpected)
                {
                    // Compares the vertices and not just the cost, since several routes may cost
                    // the same and the choice among them has to match.
                    ASSERT_EQ(Ids(out), expected) << nGraph << " " << nMode;
                }
            }
        }
    }
}

// The shortest-route and the estimated search on random graphs whose costs include zero and
// costs so large that a route's sum reaches the largest double or overflows: the shortest search
// never reaches a vertex at that cost, the estimated one does. Both against their list forms.
TEST(Graph, ShortestAndEstimatedSearchesAtTheEndsOfTheCostRange)
{
    CFixtureRandom random(4242);
    // Two costs of 1e308 add up to infinity, while DBL_MAX + 1.0 rounds back to DBL_MAX, so both
    // limits are met.
    const double adCosts[] = {0.0, 1.0, 2.5, 7.0, 1e308, DBL_MAX};
    int32_t nFound[2] = {};
    int32_t nDiffering = 0;
    for (int32_t nGraph = 0; nGraph < 80; ++nGraph)
    {
        CGraph graph;
        const int32_t n = 3 + random.Below(25);
        for (int32_t id = 1; id <= n; ++id)
            graph.AddVertex(id, CPoint2i(random.Below(30), random.Below(30)));
        const int32_t nEdges = n * (1 + random.Below(3));
        for (int32_t e = 0; e < nEdges; ++e)
            graph.AddEdge(1 + random.Below(n), 1 + random.Below(n), adCosts[random.Below(6)],
                          random.Below(3) == 0 ? adCosts[random.Below(6)] : 0.0, random.Below(2) != 0);
        for (int32_t nSearch = 0; nSearch < 15; ++nSearch)
        {
            const int32_t nFrom = 1 + random.Below(n);
            const int32_t nTo = 1 + random.Below(n);
            bool abFound[2] = {};
            for (int32_t nMode : {1, 2})
            {
                std::vector<int32_t> expected;
                const bool bExpected = PlainListSearch(graph, nFrom, nTo, nMode, expected);
                CIntList out;
                ASSERT_EQ(graph.FindPath(nFrom, nTo, &out, nMode), bExpected) << nGraph << " " << nMode;
                if (bExpected)
                {
                    ASSERT_EQ(Ids(out), expected) << nGraph << " " << nMode;
                }
                // Modes 1 and 2 are stored at 0 and 1, which lets the two outcomes for the same
                // pair be compared after the loop.
                abFound[nMode - 1] = bExpected;
                nFound[nMode - 1] += bExpected ? 1 : 0;
            }
            nDiffering += abFound[0] != abFound[1] ? 1 : 0;
        }
    }
    // Keeps the test from passing on nothing: out of 80 x 15 = 1200 searches in the mode, more
    // than 100 must have found a route.
    EXPECT_GT(nFound[0], 100);
    EXPECT_GT(nDiffering, 0); // some routes exist only at a cost the shortest search does not count
}

TEST(GraphFile, RoundTrip)
{
    CGraph graph;
    MakeDiamond(graph);
    // Only one of the 16 entries is filled, so the round trip covers both empty and used entries.
    graph.GetPreComputed().Allocate(4);
    graph.GetPreComputed().SetCost(0, 3, 2.5);
    graph.GetPreComputed().GetPath(0, 3).AddTail(1);
    graph.GetPreComputed().GetPath(0, 3).AddTail(4);
    const std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(graph);
    CGraph copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    // Writing the copy again compares everything that is stored, including edge order, without
    // naming the fields.
    EXPECT_EQ(WrittenBytes<std::vector<BYTE>>(copy), bytes);
    EXPECT_EQ(copy.GetPreComputed().GetCost(0, 3), 2.5);
    CIntList route;
    ASSERT_TRUE(copy.FindPath(1, 4, &route, CGraph::GRAPH_SHORTEST));
    EXPECT_EQ(Ids(route), (std::vector<int32_t>{1, 2, 4}));
}

TEST(GraphFile, OlderVersionsNumberVerticesByPosition)
{
    for (int32_t nVersion : {1, 2})
    {
        CFileStream out;
        out.OpenMemoryForWrite();
        out.WriteValue(nVersion);
        out.WriteValue(int32_t{2});
        for (int32_t k = 0; k < 2; ++k)
        {
            if (nVersion == 2)
                out.WriteValue(int32_t{40 + k}); // stored ids are not used
            out.WriteValue(int32_t{k * 10});
            out.WriteValue(int32_t{5});
            CGraphEdgeList edges;
            CGraphEdge edge;
            // Edges in these versions refer to positions in the file, 0 and 1, even where version
            // 2 stores 40 and 41 as ids.
            edge.m_nFrom = k;
            edge.m_nTo = 1 - k;
            edge.m_dCost = 3.0;
            edges.AddTail(edge);
            edges.Write(out);
        }
        CGraph graph;
        ASSERT_TRUE(ReadFromBytes(graph, out.GetMemory())) << nVersion;
        EXPECT_EQ(graph.GetVertexIds(), (std::vector<int32_t>{0, 1}));
        EXPECT_EQ(graph.GetVertexPosition(1), CPoint2i(10, 5));
        CIntList route;
        EXPECT_TRUE(graph.FindPath(1, 0, &route, CGraph::GRAPH_SHORTEST));
        // The file ends after the last vertex, and a missing table is no error here.
        EXPECT_FALSE(graph.GetPreComputed().IsAllocated());
    }
}

TEST(GraphFile, UnusableFilesFailCleanly)
{
    CGraph graph;
    MakeDiamond(graph);
    const std::vector<BYTE> good = WrittenBytes<std::vector<BYTE>>(graph);
    // Byte offsets in the version-3 file: version 0, count 4, first vertex id 8, its x 12, its y 16,
    // its edge list at 20 (version, count 24, first edge at 28: version, from 32, to 36, cost 40).
    struct SCase
    {
        const char* pWhat;
        size_t nAt;
        std::vector<BYTE> value;
        size_t nKeep;
    };
    // Lowest byte first, as the numbers stand in the file.
    auto word = [](int32_t v) { return std::vector<BYTE>{BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)}; };
    // The cost occupies bytes 40 to 47 and the last one carries the sign: the first edge, from 1
    // to 3, costs 5.0 with 0x40 on top, and 0xC0 turns that into -5.0. The last row writes the
    // version it already has, so only the cut to 60 bytes does the damage.
    const SCase cases[] = {
        {"unknown version", 0, word(4), good.size()},
        {"vertex count beyond the file", 4, word(1000000), good.size()},
        {"negative vertex count", 4, word(-1), good.size()},
        {"edge count beyond the file", 24, word(500000), good.size()},
        {"edge to a vertex that is not there", 36, word(9), good.size()},
        {"edge version", 28, word(2), good.size()},
        {"negative cost", 47, {0xC0}, good.size()},
        {"cut short", 0, word(3), 60},
    };
    for (const SCase& c : cases)
    {
        std::vector<BYTE> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(c.nKeep));
        // Overwrites in place and does not grow the buffer, so nAt plus the value's length must
        // stay within nKeep.
        std::copy(c.value.begin(), c.value.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.nAt));
        CGraph copy;
        // Put in beforehand, so a count of 0 shows that a failed read empties the graph and does
        // not just leave it alone.
        copy.AddVertex(50, CPoint2i(0, 0));
        EXPECT_FALSE(ReadFromBytes(copy, bytes)) << c.pWhat;
        EXPECT_EQ(copy.GetVertexCount(), 0) << c.pWhat;
    }
}

TEST(GraphFile, TableCountsAreCheckedAgainstTheFile)
{
    CGraph graph;
    MakeDiamond(graph);
    // Four entries with empty routes take 16 bytes each. With the 9 bytes before them, version, n
    // and the present byte, the table starts 73 bytes from the end.
    graph.GetPreComputed().Allocate(2);
    std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(graph);
    // The table record closes the file: version 2, n, present, then n x n entries.
    const size_t nTableAt = bytes.size() - 4 * (8 + 8) - 9;
    // n = 64: 4096 entries promised; n = 2^30, n = 2^31 - 1: more bytes of entries than 64 bits count,
    // which must not wrap into a size that seems to fit (2^30 x 2^30 x 16 wraps to 0).
    for (uint32_t n : {0x40u, 0x40000000u, 0x7FFFFFFFu})
    {
        // All four bytes of n are replaced on each pass, so nothing is left of the previous value.
        // For 64 the table then promises 4096 x 16 = 65536 bytes where 64 follow.
        for (int i = 0; i < 4; ++i)
            bytes[nTableAt + 4 + i] = static_cast<BYTE>(n >> (8 * i));
        CGraph copy;
        EXPECT_TRUE(ReadFromBytes(copy, bytes)) << n; // the graph stands without its table
        EXPECT_EQ(copy.GetVertexCount(), 4);
        EXPECT_FALSE(copy.GetPreComputed().IsAllocated()) << n;
    }
}
