// The last resort of a unit route without changing the graph: every such search used to add a
// temporary node at its start and its goal, with an edge to every vertex each sees, and take them
// out again, many times a step on a castle map. The same edges are collected into lists the thread
// keeps, and the same choice is made over them.
#include "battlefield/BattlePathController.h"

#include "foundation/MathHelpers.h"

#include <cfloat>

void CBattlePathController::CollectSightEdges(const CPoint2i& cell, std::vector<SSightEdge>& edges) const
{
    // As AddNode adds them: the vertices in ascending id, none at the cell itself. AddNode's line
    // test is the direct one, as it gives CanGoStraight no node ids.
    edges.clear();
    const std::vector<int32_t>& ids = m_graph.GetSortedIds();
    const std::vector<CPoint2i>& positions = m_graph.GetSortedPositions();
    // Room for every vertex and the other temporary node at once, kept by the caller's thread.
    edges.reserve(ids.size() + 1);
    m_sightCache.Refresh(m_clearance.GetChangeCount(), m_graph.GetChangeCount(), m_freeZones.GetCount(), ids.size());
    const uint64_t* pRow = m_sightCache.Find(cell);
    if (!pRow)
    {
        uint64_t* pNewRow = m_sightCache.Store(cell);
        for (size_t k = 0; k < ids.size(); ++k)
            if (positions[k] != cell && IsLineClear(cell, positions[k]))
                CNodeSightCache::Set(pNewRow, k);
        pRow = pNewRow;
    }
    for (size_t k = 0; k < ids.size(); ++k)
    {
        if (!CNodeSightCache::IsSet(pRow, k))
            continue;
        const CPoint2i& other = positions[k];
        edges.push_back({ids[k], static_cast<double>(MATH_Round(MATH_Distance(cell.x, cell.y, other.x, other.y)))});
    }
}

bool CBattlePathController::ChooseRouteBySight(int32_t u1, int32_t u2, const std::vector<SSightEdge>& out,
                                               const std::vector<SSightEdge>& in, std::vector<int32_t>& route) const
{
    // CGraph's precomputed search over u1's and u2's edges, choice for choice (the edges' extra
    // costs are 0).
    const CGraphPreComputedPath& table = m_graph.GetPreComputed();
    // An edge between u1 and u2 ends the search as soon as it is met: that search itself.
    if ((!in.empty() && in.back().nTo == u1) || (!out.empty() && out.back().nTo == u2))
    {
        auto end = [](const SSightEdge& edge) { return edge.nTo; };
        auto cost = [](const SSightEdge& first, const SSightEdge& last, double dStored)
        { return last.dCost + dStored + first.dCost; };
        return table.ChooseRoute(u1, u2, out, out.size(), in, in.size(), end, cost, route);
    }
    // Else every edge ends at a vertex, and the search is a walk over every pair of edges whose
    // vertices have a stored route, the first of the cheapest kept: the same walk with the vertex
    // tests made once per edge instead of once per pair.
    const int32_t n = table.IsAllocated() ? table.GetCount() : 0;
    static thread_local std::vector<SSightEdge> t_inStored;
    t_inStored.clear();
    for (const SSightEdge& edge : in)
        if (edge.nTo - 1 >= 0 && edge.nTo - 1 < n)
            t_inStored.push_back({edge.nTo - 1, edge.dCost});
    double dBest = DBL_MAX;
    int32_t nBestI = -1;
    int32_t nBestJ = -1;
    for (const SSightEdge& first : out)
    {
        const int32_t i = first.nTo - 1;
        if (i < 0 || i >= n)
            continue;
        for (const SSightEdge& last : t_inStored)
        {
            const double h = last.dCost + table.GetCost(i, last.nTo) + first.dCost;
            if (h < dBest)
            {
                dBest = h;
                nBestI = i;
                nBestJ = last.nTo;
            }
        }
    }
    if (nBestI < 0)
        return false;
    table.MakeRouteRoom(route);
    route = {u1};
    for (int32_t v : table.GetPath(nBestI, nBestJ))
        route.push_back(v);
    route.push_back(u2);
    return true;
}

bool CBattlePathController::FindRouteLastResortBySight(const CPoint2i& s, const CPoint2i& g, CPt2iList* pRoute) const
{
    if (!m_TempNodes.IsEmpty())
        return false;
    const uint32_t nMapChanges = m_clearance.GetChangeCount();
    const uint32_t nGraphChanges = m_graph.GetChangeCount();
    const int32_t nFreeZones = m_freeZones.GetCount();
    if (m_nRouteGeneration == 0 || nMapChanges != m_nRouteMapChanges || nGraphChanges != m_nRouteGraphChanges ||
        m_nPreComputedBuilds != m_nRouteTableBuilds || nFreeZones != m_nRouteFreeZones)
    {
        m_nRouteMapChanges = nMapChanges;
        m_nRouteGraphChanges = nGraphChanges;
        m_nRouteTableBuilds = m_nPreComputedBuilds;
        m_nRouteFreeZones = nFreeZones;
        // Made once: a battle that has begun allocates nothing for the routes it keeps.
        m_routeAnswers.resize(size_t{1} << ROUTE_ANSWER_BITS);
        m_routePoints.resize(m_routeAnswers.size() * ROUTE_ROOM);
        if (++m_nRouteGeneration == 0)
        {
            for (SRouteAnswer& answer : m_routeAnswers)
                answer.nGeneration = 0;
            m_nRouteGeneration = 1;
        }
    }
    const uint64_t nEnds = static_cast<uint64_t>(static_cast<uint32_t>(s.x)) ^
                           static_cast<uint64_t>(static_cast<uint32_t>(s.y)) << 16 ^
                           static_cast<uint64_t>(static_cast<uint32_t>(g.x)) << 32 ^
                           static_cast<uint64_t>(static_cast<uint32_t>(g.y)) << 48;
    const size_t nSlot = (nEnds * 0x9E3779B97F4A7C15ULL) >> (64 - ROUTE_ANSWER_BITS);
    SRouteAnswer& entry = m_routeAnswers[nSlot];
    CPoint2i* pPoints = m_routePoints.data() + nSlot * ROUTE_ROOM;
    if (entry.nGeneration == m_nRouteGeneration && entry.s == s && entry.g == g)
    {
        if (!entry.bFound)
            return false;
        pRoute->RemoveAll();
        for (uint32_t k = 0; k < entry.nPoints; ++k)
            pRoute->AddTail(pPoints[k]);
        return true;
    }
    const bool bFound = WorkOutRouteBySight(s, g, pRoute);
    if (bFound && static_cast<size_t>(pRoute->GetCount()) > ROUTE_ROOM)
        return true;
    entry.s = s;
    entry.g = g;
    entry.nGeneration = m_nRouteGeneration;
    entry.bFound = bFound;
    entry.nPoints = 0;
    if (bFound)
        for (const CPoint2i& point : *pRoute)
            pPoints[entry.nPoints++] = point;
    return bFound;
}

bool CBattlePathController::WorkOutRouteBySight(const CPoint2i& s, const CPoint2i& g, CPt2iList* pRoute) const
{
    static thread_local std::vector<SSightEdge> t_out;
    static thread_local std::vector<SSightEdge> t_in;
    static thread_local std::vector<int32_t> t_route;
    // The ids AddNode would give the start and the goal.
    const int32_t u1 = m_graph.GetMaxVertexId() + 1;
    const int32_t u2 = u1 + 1;
    CollectSightEdges(s, t_out);
    if (t_out.empty())
        return false;
    CollectSightEdges(g, t_in);
    // The goal's node sees the start's last, the largest id then; the start's node gets the same
    // edge back at the end of its list.
    if (g != s && IsLineClear(g, s))
    {
        const double dCost = MATH_Round(MATH_Distance(g.x, g.y, s.x, s.y));
        t_in.push_back({u1, dCost});
        t_out.push_back({u2, dCost});
    }
    if (t_in.empty() || !ChooseRouteBySight(u1, u2, t_out, t_in, t_route))
        return false;
    pRoute->RemoveAll();
    for (int32_t nId : t_route)
        pRoute->AddTail(nId == u1 ? s : nId == u2 ? g : m_graph.GetVertexPosition(nId));
    return true;
}
