// A long march over the highway graph: where a grid search within its node budget finds no way,
// the army goes from its cell's nearby vertex along the graph's vertex path to the target's, each
// leg a grid search of its own; the first and last legs take a shortcut past the end vertices where
// one exists, so that no army walks to a vertex behind it. The part of a path the army walks this
// turn then follows its reach's cheapest way to the last path point within it.
#include "campaign/WorldArmyTurn.h"

#include "campaign/WorldArmy.h"
#include "foundation/Graph.h"
#include "foundation/IntList.h"
#include "foundation/PathMapInformation.h"
#include "foundation/UIntMap.h"

#include <cfloat>
#include <vector>

namespace
{
// The cost of walking the leg from its start point.
double HighwayLegCost(const CPathMapInformation& map, const CPoint2i& from, const CPt2iList& leg)
{
    CPt2iList walk;
    walk.AddTail(from);
    for (const CPoint2i& point : leg)
        walk.AddTail(point);
    return map.GetPointListCost(walk);
}
} // namespace

bool CWorldArmyTurn::FindLegPath(CPathMapInformation& map, const CPoint2i& from, const CPoint2i& to, CPt2iList& leg)
{
    leg.RemoveAll();
    if (from == to)
        return true;
    int32_t nNodes = 0;
    return m_PathFinder.FindPath(from, to, false, &leg, &map, PATH_NODE_LIMIT, &nNodes);
}

bool CWorldArmyTurn::AppendLeg(CPathMapInformation& map, const CPoint2i& from, const CPoint2i& to, CPt2iList& route)
{
    CPt2iList leg;
    if (!FindLegPath(map, from, to, leg))
        return false;
    for (const CPoint2i& point : leg)
        route.AddTail(point);
    return true;
}

bool CWorldArmyTurn::FindHighwayPath(const CWorldArmy& army, const CPoint2i& target, CPt2iList& route)
{
    route.RemoveAll();
    CPathMapInformation& map = *army.m_pPathMap;
    const CGraph& graph = map.GetGraph();
    const CNearbyVertexTable& nearby = map.GetNearbyVertices();
    if (graph.GetVertexCount() == 0 || !nearby.IsBound())
        return false;
    const int32_t nFrom = nearby.GetEntry(map.CellToIndex(map.WorldToCell(army.m_ptPosition)));
    const int32_t nTo = nearby.GetEntry(map.CellToIndex(map.WorldToCell(target)));
    CIntList vertices;
    if (nFrom < 0 || nTo < 0 || !graph.FindPath(nFrom, nTo, &vertices, CGraph::GRAPH_SHORTEST))
        return false;
    std::vector<CPoint2i> points;
    for (const int32_t nVertex : vertices)
        points.push_back(graph.GetVertexPosition(nVertex));
    const CPoint2i start = army.m_ptPosition;
    bool bFound = true;
    if (points.size() == 1)
        bFound = AppendLeg(map, start, points[0], route) && AppendLeg(map, points[0], target, route);
    else if (points.size() == 2)
        bFound = AppendTwoVertexLegs(map, start, points[0], points[1], target, route);
    else
    {
        // Past the first vertex straight to the second where a way leads there.
        if (!AppendLeg(map, start, points[1], route))
            bFound = AppendLeg(map, start, points[0], route) && AppendLeg(map, points[0], points[1], route);
        for (size_t nNext = 2; bFound && nNext + 1 < points.size(); ++nNext)
            bFound = AppendLeg(map, points[nNext - 1], points[nNext], route);
        // From the last vertex but one straight to the target, else by the last vertex.
        const CPoint2i& last = points.back();
        const CPoint2i& before = points[points.size() - 2];
        if (bFound && !AppendLeg(map, before, target, route))
            bFound = AppendLeg(map, before, last, route) && AppendLeg(map, last, target, route);
    }
    if (!bFound)
        route.RemoveAll();
    return bFound;
}

bool CWorldArmyTurn::AppendTwoVertexLegs(CPathMapInformation& map, const CPoint2i& start, const CPoint2i& first,
                                         const CPoint2i& second, const CPoint2i& target, CPt2iList& route)
{
    CPt2iList toFirst;
    CPt2iList fromSecond;
    if (!FindLegPath(map, start, first, toFirst) || !FindLegPath(map, second, target, fromSecond))
        return false;
    const double dToFirst = HighwayLegCost(map, start, toFirst);
    const double dFromSecond = HighwayLegCost(map, second, fromSecond);
    // Each shortcut leaves out one of the two vertices; one not found costs the most there is.
    CPt2iList toSecond;
    CPt2iList firstToTarget;
    const bool bToSecond = FindLegPath(map, start, second, toSecond);
    const bool bFirstToTarget = FindLegPath(map, first, target, firstToTarget);
    const double dBySecond = bToSecond ? HighwayLegCost(map, start, toSecond) + dFromSecond : DBL_MAX;
    const double dByFirst = bFirstToTarget ? HighwayLegCost(map, first, firstToTarget) + dToFirst : DBL_MAX;
    if (!bToSecond && !bFirstToTarget)
        return AppendLeg(map, start, first, route) && AppendLeg(map, first, second, route) &&
               AppendLeg(map, second, target, route);
    if (dBySecond < dByFirst)
        return AppendLeg(map, start, second, route) && AppendLeg(map, second, target, route);
    return AppendLeg(map, start, first, route) && AppendLeg(map, first, target, route);
}

void CWorldArmyTurn::AlignPathWithReachMap(const CWorldArmy& army, CPt2iList& route)
{
    if (route.GetCount() <= 2 || !army.m_pPathMap)
        return;
    const CPathMapInformation& map = *army.m_pPathMap;
    CUIntMap reach;
    army.ComputeReachMap(m_PathFinder, reach);
    const DWORD nArmyCell = static_cast<DWORD>(map.CellToIndex(map.WorldToCell(army.m_ptPosition)));
    const std::vector<CPoint2i> points(route.begin(), route.end());
    const CSize2i grid = map.GetGridSize();
    const int64_t nMaxSteps = 20LL * grid.cx * grid.cy;
    // The last point of the path the army reaches this turn; the way there is the reach's own.
    for (size_t k = points.size(); k-- > 0;)
    {
        DWORD dwEntry = 0;
        if (!reach.Get(static_cast<DWORD>(map.CellToIndex(map.WorldToCell(points[k]))), dwEntry))
            continue;
        std::vector<CPoint2i> head;
        for (DWORD nCell = dwEntry >> REACH_PREDECESSOR_SHIFT; nCell != nArmyCell;
             nCell = dwEntry >> REACH_PREDECESSOR_SHIFT)
        {
            // A broken chain leaves the path as it was.
            if (static_cast<int64_t>(head.size()) > nMaxSteps || !reach.Get(nCell, dwEntry))
                return;
            head.push_back(map.CellToWorld(map.IndexToCell(static_cast<int32_t>(nCell))));
        }
        route.RemoveAll();
        for (auto it = head.rbegin(); it != head.rend(); ++it)
            route.AddTail(*it);
        for (size_t i = k; i < points.size(); ++i)
            route.AddTail(points[i]);
        return;
    }
}
