#include "foundation/Graph.h"

#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/StreamLimits.h"
#include "foundation/SysHooks.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <deque>
#include <queue>
#include <tuple>

namespace
{
constexpr int32_t EDGE_VERSION = 1;
constexpr int32_t EDGE_LIST_VERSION = 1;
constexpr int32_t GRAPH_VERSION = 3;
constexpr int32_t PRECOMPUTED_PATH_VERSION = 2;
constexpr DWORD EDGE_RECORD_BYTES = 28;  // version, from, to, two doubles
constexpr DWORD EDGE_LIST_MIN_BYTES = 8; // version, count
constexpr DWORD INT_LIST_MIN_BYTES = 8;  // version, count

// Edge lists of removed vertices, kept per thread for the next vertex: every route search of a
// battle adds temporary vertices and removes them again, and each new list and its edges' room
// were allocations. A list comes back empty.
std::vector<std::unique_ptr<CGraphEdgeList>>& SpareEdgeLists()
{
    static thread_local std::vector<std::unique_ptr<CGraphEdgeList>> s_lists;
    return s_lists;
}

constexpr size_t MAX_SPARE_EDGE_LISTS = 16;
// Edges a temporary vertex's list has room for beyond one to every vertex of the graph.
constexpr size_t SPARE_EDGE_HEADROOM = 8;

std::unique_ptr<CGraphEdgeList> TakeEdgeList()
{
    auto& spare = SpareEdgeLists();
    if (spare.empty())
        return std::make_unique<CGraphEdgeList>();
    std::unique_ptr<CGraphEdgeList> pList = std::move(spare.back());
    spare.pop_back();
    return pList;
}

void GiveBackEdgeList(std::unique_ptr<CGraphEdgeList> pList)
{
    auto& spare = SpareEdgeLists();
    if (!pList || spare.size() >= MAX_SPARE_EDGE_LISTS)
        return;
    pList->Clear();
    spare.push_back(std::move(pList));
}

std::vector<int32_t> ToVector(const CIntList& list)
{
    return std::vector<int32_t>(list.begin(), list.end());
}

void Assign(CIntList& list, const std::vector<int32_t>& values)
{
    list.Clear();
    for (int32_t v : values)
        list.AddTail(v);
}

// Puts the route in front of what the list already holds.
void Prepend(CIntList& list, const std::vector<int32_t>& route)
{
    std::vector<int32_t> all = route;
    for (int32_t v : list)
        all.push_back(v);
    Assign(list, all);
}

bool IsSoundCost(double d)
{
    return std::isfinite(d) && d >= 0.0;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Edges and edge lists

bool CGraphEdge::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != EDGE_VERSION)
        return false;
    return stream.ReadValue(m_nFrom) && stream.ReadValue(m_nTo) && stream.ReadValue(m_dCost) &&
           stream.ReadValue(m_dExtraCost);
}

bool CGraphEdge::Write(CFileStream& stream) const
{
    stream.WriteValue(EDGE_VERSION);
    stream.WriteValue(m_nFrom);
    stream.WriteValue(m_nTo);
    stream.WriteValue(m_dCost);
    stream.WriteValue(m_dExtraCost);
    return true;
}

bool CGraphEdgeList::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion != EDGE_LIST_VERSION)
        return false;
    int32_t nCount = 0;
    if (!STREAM_ReadCount(stream, nCount, EDGE_RECORD_BYTES, "CGraphEdgeList::Read"))
        return false;
    for (int32_t i = 0; i < nCount; ++i)
    {
        CGraphEdge edge;
        if (!edge.Read(stream))
            return false;
        // A negative or undefined cost would let the first-arrival search run forever.
        if (!IsSoundCost(edge.m_dCost) || !IsSoundCost(edge.m_dExtraCost))
        {
            LOG_Message(200, "CGraphEdgeList::Read - edge %d->%d has an unusable cost\n", edge.m_nFrom, edge.m_nTo);
            return false;
        }
        m_edges.push_back(edge);
    }
    return true;
}

bool CGraphEdgeList::Write(CFileStream& stream) const
{
    stream.WriteValue(EDGE_LIST_VERSION);
    stream.WriteValue(static_cast<int32_t>(m_edges.size()));
    for (const CGraphEdge& edge : m_edges)
        edge.Write(stream);
    return true;
}

bool CGraphEdgeList::Remove(int32_t nFrom, int32_t nTo)
{
    for (auto it = m_edges.begin(); it != m_edges.end(); ++it)
    {
        if (it->m_nFrom == nFrom && it->m_nTo == nTo)
        {
            m_edges.erase(it);
            return true;
        }
    }
    return false;
}

void CGraphEdgeList::RemoveTouching(int32_t nVertex)
{
    std::erase_if(m_edges,
                  [nVertex](const CGraphEdge& edge) { return edge.m_nFrom == nVertex || edge.m_nTo == nVertex; });
}

const CGraphEdge* CGraphEdgeList::FindTo(int32_t nTo) const
{
    for (const CGraphEdge& edge : m_edges)
        if (edge.m_nTo == nTo)
            return &edge;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Precomputed routes

void CGraphPreComputedPath::Allocate(int32_t n)
{
    Free();
    if (n <= 0)
        return;
    m_nCount = n;
    m_adCost.assign(static_cast<size_t>(n) * n, 0.0);
    m_aPaths.resize(static_cast<size_t>(n) * n);
}

void CGraphPreComputedPath::Free()
{
    m_adCost.clear();
    m_adCost.shrink_to_fit();
    m_aPaths.clear();
    m_aPaths.shrink_to_fit();
    m_nCount = 0;
}

bool CGraphPreComputedPath::ReadEntries(CFileStream& stream, int32_t n)
{
    // Each entry is a cost and a route record of at least a version and a count.
    // Divided, not multiplied: n x n entries of a table of up to 2^31 vertices overflow 64 bits.
    const uint64_t nEntries = static_cast<uint64_t>(n) * static_cast<uint64_t>(n);
    if (nEntries > STREAM_GetBytesLeft(stream) / (8 + INT_LIST_MIN_BYTES))
    {
        LOG_Message(200, "CGraphPreComputedPath::Read - %d x %d routes do not fit the file\n", n, n);
        return false;
    }
    Allocate(n);
    for (int32_t i = 0; i < n; ++i)
    {
        for (int32_t j = 0; j < n; ++j)
        {
            double dCost = 0.0;
            if (!stream.ReadValue(dCost) || !GetPath(i, j).Read(stream))
            {
                LOG_Message(200, "CGraphPreComputedPath::Read - route (%d, %d) is cut short\n", i, j);
                Free();
                return false;
            }
            SetCost(i, j, dCost);
        }
    }
    return true;
}

bool CGraphPreComputedPath::Read(CFileStream& stream)
{
    Free();
    int32_t nVersion = 0;
    int32_t n = 0;
    if (!stream.ReadValue(nVersion) || (nVersion != 1 && nVersion != PRECOMPUTED_PATH_VERSION))
        return false;
    if (!stream.ReadValue(n) || n < 0)
        return false;
    if (nVersion == PRECOMPUTED_PATH_VERSION)
    {
        bool bPresent = false;
        if (!stream.ReadValue(bPresent))
            return false;
        if (!bPresent)
            return true;
    }
    return n == 0 || ReadEntries(stream, n);
}

bool CGraphPreComputedPath::Write(CFileStream& stream) const
{
    stream.WriteValue(PRECOMPUTED_PATH_VERSION);
    stream.WriteValue(m_nCount);
    const bool bPresent = IsAllocated();
    stream.WriteValue(bPresent);
    if (!bPresent)
        return true;
    for (int32_t i = 0; i < m_nCount; ++i)
    {
        for (int32_t j = 0; j < m_nCount; ++j)
        {
            stream.WriteValue(GetCost(i, j));
            GetPath(i, j).Write(stream);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Vertices and edges

struct CGraph::SSearchIndex
{
    std::vector<int32_t> ids;        // dense index -> id, ascending
    std::vector<CPoint2i> positions; // by dense index
    std::vector<int32_t> firstEdge;  // edges of dense vertex v: [firstEdge[v], firstEdge[v + 1])
    std::vector<int32_t> edgeTo;     // dense index of the end vertex
    std::vector<double> edgeCost;
    std::vector<double> edgeExtra;

    int32_t Find(int32_t nId) const
    {
        auto it = std::lower_bound(ids.begin(), ids.end(), nId);
        return it != ids.end() && *it == nId ? static_cast<int32_t>(it - ids.begin()) : -1;
    }
    int32_t Count() const { return static_cast<int32_t>(ids.size()); }
    void Clear()
    {
        ids.clear();
        positions.clear();
        firstEdge.clear();
        edgeTo.clear();
        edgeCost.clear();
        edgeExtra.clear();
    }
};

CGraph::CGraph() = default;

CGraph::~CGraph()
{
    Clear();
}

void CGraph::Invalidate()
{
    // The index keeps its room: the route searches change the graph and read it again many times a
    // step.
    m_bSearchIndexValid = false;
    ++m_nChanges;
}

void CGraph::Clear()
{
    m_edgeLists.clear();
    m_vertices.clear();
    m_preComputed.Free();
    Invalidate();
}

void CGraph::AddVertex(int32_t nId, const CPoint2i& position)
{
    SYS_Assert(!HasVertex(nId), __FILE__, __LINE__);
    m_vertices[nId] = position;
    if (!m_edgeLists[nId])
        m_edgeLists[nId] = TakeEdgeList();
    Invalidate();
}

int32_t CGraph::AddNewVertex(const CPoint2i& position, bool bJoinsAll)
{
    const int32_t nId = GetMaxVertexId() + 1;
    AddVertex(nId, position);
    // With a little more room, so that the list, back among the spares, fits the next search's
    // vertices too.
    if (bJoinsAll)
        m_edgeLists[nId]->Reserve(m_vertices.size() + SPARE_EDGE_HEADROOM);
    return nId;
}

int32_t CGraph::GetMaxVertexId() const
{
    if (m_vertices.empty())
        return 0;
    return std::max(0, m_vertices.rbegin()->first);
}

void CGraph::RemoveVertex(int32_t nId)
{
    for (auto& [nOther, pList] : m_edgeLists)
        if (nOther != nId)
            pList->RemoveTouching(nId);
    if (auto it = m_edgeLists.find(nId); it != m_edgeLists.end())
    {
        GiveBackEdgeList(std::move(it->second));
        m_edgeLists.erase(it);
    }
    m_vertices.erase(nId);
    Invalidate();
}

CPoint2i CGraph::GetVertexPosition(int32_t nId) const
{
    auto it = m_vertices.find(nId);
    return it != m_vertices.end() ? it->second : CPoint2i(-1000, -1000);
}

int32_t CGraph::FindVertexAt(const CPoint2i& point) const
{
    // The kept positions in ascending id: the first match is the smallest id, as in the map.
    const SSearchIndex& index = GetSearchIndex();
    for (size_t k = 0; k < index.positions.size(); ++k)
        if (index.positions[k] == point)
            return index.ids[k];
    return -1;
}

const std::vector<int32_t>& CGraph::GetSortedIds() const
{
    return GetSearchIndex().ids;
}

const std::vector<CPoint2i>& CGraph::GetSortedPositions() const
{
    return GetSearchIndex().positions;
}

std::vector<int32_t> CGraph::GetVertexIds() const
{
    std::vector<int32_t> ids;
    CollectVertexIds(ids);
    return ids;
}

void CGraph::CollectVertexIds(std::vector<int32_t>& ids) const
{
    ids.clear();
    ids.reserve(m_vertices.size());
    for (const auto& entry : m_vertices)
        ids.push_back(entry.first);
}

int32_t CGraph::FindNearestVertices(int32_t n, const CPoint2i& point, CIntList* pOut) const
{
    if (!pOut)
        return 0;
    auto squaredDistance = [&point](const CPoint2i& p) { return MATH_SquaredDistance(p, point); };
    std::vector<int32_t> out = ToVector(*pOut);
    std::vector<uint64_t> distances;
    for (int32_t nId : out)
        distances.push_back(squaredDistance(GetVertexPosition(nId)));

    for (const auto& [nId, position] : m_vertices)
    {
        const uint64_t d = squaredDistance(position);
        auto it = std::find_if(distances.begin(), distances.end(), [d](uint64_t e) { return e >= d; });
        if (it != distances.end())
        {
            const auto nAt = it - distances.begin();
            distances.insert(it, d);
            out.insert(out.begin() + nAt, nId);
            if (static_cast<int32_t>(out.size()) > n)
            {
                out.pop_back();
                distances.pop_back();
            }
        }
        else if (static_cast<int32_t>(out.size()) < n)
        {
            out.push_back(nId);
            distances.push_back(d);
        }
    }
    Assign(*pOut, out);
    return static_cast<int32_t>(out.size());
}

void CGraph::AddEdge(int32_t nFrom, int32_t nTo, double dCost, double dExtraCost, bool bBothWays)
{
    auto itList = m_edgeLists.find(nFrom);
    SYS_Assert(itList != m_edgeLists.end(), __FILE__, __LINE__);
    if (itList == m_edgeLists.end())
        return;
    // An edge with these ends is replaced and goes to the end of the list.
    itList->second->Remove(nFrom, nTo);
    CGraphEdge edge;
    edge.m_nFrom = nFrom;
    edge.m_nTo = nTo;
    edge.m_dCost = dCost;
    edge.m_dExtraCost = dExtraCost;
    itList->second->AddTail(edge);
    Invalidate();
    if (bBothWays)
        AddEdge(nTo, nFrom, dCost, dExtraCost, false);
}

void CGraph::ReserveEdgeRoom(int32_t nExtra)
{
    const size_t nMore = static_cast<size_t>(std::max(0, nExtra));
    for (auto& [nId, pList] : m_edgeLists)
        if (pList)
            pList->Reserve(static_cast<size_t>(pList->GetCount()) + nMore);
    // The temporary vertices' own lists wait among the thread's spares with room for an edge to
    // every vertex.
    auto& spare = SpareEdgeLists();
    while (spare.size() < std::min(nMore, MAX_SPARE_EDGE_LISTS))
        spare.push_back(std::make_unique<CGraphEdgeList>());
    for (size_t i = spare.size() - std::min(spare.size(), nMore); i < spare.size(); ++i)
        spare[i]->Reserve(m_vertices.size() + nMore + SPARE_EDGE_HEADROOM);
}

const CGraphEdgeList* CGraph::GetEdgeList(int32_t nId) const
{
    auto it = m_edgeLists.find(nId);
    return it != m_edgeLists.end() ? it->second.get() : nullptr;
}

double CGraph::GetPathCost(const CIntList& path) const
{
    const std::vector<int32_t> ids = ToVector(path);
    if (ids.empty())
        return 0.0;
    const int32_t nLast = ids.back();
    double dSum = 0.0;
    for (int32_t v : ids)
    {
        if (v == nLast)
            continue;
        // The element after v's first occurrence, as the list's own lookup gives it.
        const int32_t nNext = *(std::find(ids.begin(), ids.end(), v) + 1);
        const CGraphEdgeList* pList = GetEdgeList(v);
        const CGraphEdge* pEdge = pList ? pList->FindTo(nNext) : nullptr;
        if (pEdge)
            dSum += pEdge->m_dCost + pEdge->m_dExtraCost;
        else if (ids.size() == 2)
        {
            const CPoint2i a = GetVertexPosition(ids[0]);
            const CPoint2i b = GetVertexPosition(ids[1]);
            return MATH_Round(MATH_Distance(a.x, a.y, b.x, b.y));
        }
    }
    return dSum;
}

// ---------------------------------------------------------------------------------------------
// Searches

const CGraph::SSearchIndex& CGraph::GetSearchIndex() const
{
    if (m_pSearchIndex && m_bSearchIndexValid)
        return *m_pSearchIndex;
    if (!m_pSearchIndex)
        m_pSearchIndex = std::make_unique<SSearchIndex>();
    SSearchIndex& index = *m_pSearchIndex;
    index.Clear();
    // Room for all at once: the first index of a battle is made during its steps.
    size_t nEdges = 0;
    for (const auto& entry : m_edgeLists)
        nEdges += static_cast<size_t>(entry.second->GetCount());
    // With room for the temporary vertices of a route search and their edges both ways, so that
    // the next index of a growing graph fits too.
    const size_t nVertexRoom = m_vertices.size() + SPARE_EDGE_HEADROOM;
    const size_t nEdgeRoom = nEdges + 2 * SPARE_EDGE_HEADROOM * m_vertices.size();
    index.ids.reserve(nVertexRoom);
    index.positions.reserve(nVertexRoom);
    index.firstEdge.reserve(nVertexRoom + 1);
    index.edgeTo.reserve(nEdgeRoom);
    index.edgeCost.reserve(nEdgeRoom);
    index.edgeExtra.reserve(nEdgeRoom);
    for (const auto& [nId, position] : m_vertices)
    {
        index.ids.push_back(nId);
        index.positions.push_back(position);
    }
    for (int32_t nId : index.ids)
    {
        index.firstEdge.push_back(static_cast<int32_t>(index.edgeTo.size()));
        const CGraphEdgeList* pList = GetEdgeList(nId);
        for (int32_t e = 0; pList && e < pList->GetCount(); ++e)
        {
            const CGraphEdge& edge = (*pList)[e];
            const int32_t nTo = index.Find(edge.m_nTo);
            if (nTo < 0)
                continue; // an edge to a vertex that is gone leads nowhere
            index.edgeTo.push_back(nTo);
            index.edgeCost.push_back(edge.m_dCost);
            index.edgeExtra.push_back(edge.m_dExtraCost);
        }
    }
    index.firstEdge.push_back(static_cast<int32_t>(index.edgeTo.size()));
    m_bSearchIndexValid = true;
    return index;
}

namespace
{
// Walks the predecessors back from the goal and gives the route start first.
bool TraceRoute(const std::vector<int32_t>& predecessor, const std::vector<int32_t>& ids, int32_t nFrom, int32_t nTo,
                std::vector<int32_t>& route)
{
    static thread_local std::vector<int32_t> reversed;
    reversed.clear();
    for (int32_t v = nTo; v != nFrom; v = predecessor[v])
    {
        if (v < 0 || reversed.size() > ids.size())
            return false;
        reversed.push_back(ids[v]);
    }
    reversed.push_back(ids[nFrom]);
    route.assign(reversed.rbegin(), reversed.rend());
    return true;
}
} // namespace

bool CGraph::FindRouteFirstArrival(int32_t nFromId, int32_t nToId, std::vector<int32_t>& route) const
{
    const SSearchIndex& index = GetSearchIndex();
    const int32_t nFrom = index.Find(nFromId);
    const int32_t nTo = index.Find(nToId);
    if (nFrom < 0 || nTo < 0)
        return false;
    std::vector<double> distance(index.Count(), DBL_MAX);
    std::vector<int32_t> predecessor(index.Count(), -1);
    std::deque<int32_t> queue{nFrom};
    distance[nFrom] = 0.0;
    while (!queue.empty())
    {
        const int32_t v = queue.front();
        queue.pop_front();
        if (v == nTo)
            return TraceRoute(predecessor, index.ids, nFrom, nTo, route);
        for (int32_t e = index.firstEdge[v]; e < index.firstEdge[v + 1]; ++e)
        {
            const int32_t w = index.edgeTo[e];
            const double t = index.edgeCost[e] + distance[v] + index.edgeExtra[e];
            if (t < distance[w])
            {
                distance[w] = t;
                predecessor[w] = v;
                queue.push_back(w);
            }
        }
    }
    return false;
}

namespace
{
// An entry of an open list kept as a heap: the smallest key first, then the earliest entry. An
// entry is stale once its vertex has left the open list or re-entered it under a later number.
struct SOpenEntry
{
    double dKey;
    uint32_t nSeq;
    int32_t nVertex;
    bool operator>(const SOpenEntry& o) const { return std::tie(dKey, nSeq) > std::tie(o.dKey, o.nSeq); }
};

enum EVertexState : uint8_t
{
    VERTEX_UNSEEN,
    VERTEX_OPEN,
    VERTEX_CLOSED,
};
} // namespace

// One best-first search for the shortest route and the estimated one. The open list is taken in
// ascending key, the earliest entry first among equal keys: a heap ordered by (key, entry number)
// keeps that list's order whether a vertex is inserted after its equals or appended. The key is
// the cost so far plus, for the estimated search, 3 x the rounded straight distance to the goal;
// the shortest route is the same search with no estimate. One more difference is kept: the
// shortest route counts an unreached vertex as the largest double away, so a route whose cost
// reaches that never opens it, where the estimated search opens every vertex it reaches.
bool CGraph::FindRouteBestFirst(int32_t nFromId, int32_t nToId, bool bEstimated, std::vector<int32_t>& route) const
{
    const SSearchIndex& index = GetSearchIndex();
    const int32_t nFrom = index.Find(nFromId);
    const int32_t nTo = index.Find(nToId);
    if (nFrom < 0 || nTo < 0)
        return false;
    const CPoint2i goal = index.positions[nTo];
    auto estimate = [&](int32_t w)
    {
        if (!bEstimated)
            return 0.0;
        const CPoint2i& p = index.positions[w];
        return 3.0 * MATH_Round(MATH_Distance(p.x, p.y, goal.x, goal.y));
    };
    // Kept by the thread with their room: a battle's units search routes many times a step.
    static thread_local std::vector<double> g;
    static thread_local std::vector<int32_t> predecessor;
    static thread_local std::vector<uint8_t> state;
    static thread_local std::vector<uint32_t> entrySeq;
    // The open vertices as a heap of the same order the library's priority queue keeps.
    static thread_local std::vector<SOpenEntry> open;
    const std::greater<SOpenEntry> later;
    const size_t nRoom = static_cast<size_t>(index.Count()) + SPARE_EDGE_HEADROOM;
    g.reserve(nRoom);
    predecessor.reserve(nRoom);
    state.reserve(nRoom);
    entrySeq.reserve(nRoom);
    g.assign(index.Count(), DBL_MAX);
    predecessor.assign(index.Count(), -1);
    state.assign(index.Count(), VERTEX_UNSEEN);
    entrySeq.assign(index.Count(), 0);
    uint32_t nSeq = 0;
    g[nFrom] = 0.0;
    state[nFrom] = VERTEX_OPEN;
    open.clear();
    open.push_back({0.0, nSeq, nFrom});
    while (!open.empty())
    {
        std::pop_heap(open.begin(), open.end(), later);
        const SOpenEntry entry = open.back();
        open.pop_back();
        const int32_t v = entry.nVertex;
        if (state[v] != VERTEX_OPEN || entrySeq[v] != entry.nSeq)
            continue;
        state[v] = VERTEX_CLOSED;
        if (v == nTo)
            return TraceRoute(predecessor, index.ids, nFrom, nTo, route);
        for (int32_t e = index.firstEdge[v]; e < index.firstEdge[v + 1]; ++e)
        {
            const int32_t w = index.edgeTo[e];
            if (state[w] == VERTEX_CLOSED)
                continue;
            const double c = g[v] + index.edgeCost[e] + index.edgeExtra[e];
            const bool bFirstReach = bEstimated && state[w] == VERTEX_UNSEEN;
            if (!bFirstReach && !(c < g[w]))
                continue;
            predecessor[w] = v;
            g[w] = c;
            state[w] = VERTEX_OPEN;
            entrySeq[w] = ++nSeq;
            open.push_back({c + estimate(w), nSeq, w});
            std::push_heap(open.begin(), open.end(), later);
        }
    }
    return false;
}

bool CGraph::FindRoute(int32_t nFrom, int32_t nTo, int32_t nMode, std::vector<int32_t>& route) const
{
    switch (nMode)
    {
    case GRAPH_FIRST_ARRIVAL:
        return FindRouteFirstArrival(nFrom, nTo, route);
    case GRAPH_SHORTEST:
        return FindRouteBestFirst(nFrom, nTo, false, route);
    case GRAPH_ESTIMATED:
        return FindRouteBestFirst(nFrom, nTo, true, route);
    default:
        return false;
    }
}

bool CGraph::FindPath(int32_t nFrom, int32_t nTo, CIntList* pOut, int32_t nMode) const
{
    std::vector<int32_t> route;
    if (!pOut || !FindRoute(nFrom, nTo, nMode, route))
        return false;
    Prepend(*pOut, route);
    return true;
}

// A route through the precomputed table: one edge out of from, a stored route, one edge into to.
bool CGraph::FindRoutePreComputed(int32_t nFrom, int32_t nTo, std::vector<int32_t>& route) const
{
    const CGraphEdgeList* pFromList = GetEdgeList(nFrom);
    const CGraphEdgeList* pToList = GetEdgeList(nTo);
    if (!pFromList || !pToList || pFromList->IsEmpty() || pToList->IsEmpty())
        return FindRouteBestFirst(nFrom, nTo, true, route);

    auto end = [](const CGraphEdge& edge) { return edge.m_nTo; };
    auto cost = [](const CGraphEdge& out, const CGraphEdge& in, double dStored)
    { return in.m_dCost + in.m_dExtraCost + dStored + out.m_dCost + out.m_dExtraCost; };
    if (m_preComputed.ChooseRoute(nFrom, nTo, *pFromList, static_cast<size_t>(pFromList->GetCount()), *pToList,
                                  static_cast<size_t>(pToList->GetCount()), end, cost, route))
        return true;
    return FindRouteBestFirst(nFrom, nTo, true, route);
}

bool CGraph::GetPath(int32_t nFrom, int32_t nTo, CPt2iList* pOut, int32_t nMode) const
{
    // Kept by the thread: the battle's units ask for routes many times a step.
    static thread_local std::vector<int32_t> t_route;
    std::vector<int32_t>& route = t_route;
    route.clear();
    const bool bFound =
        nMode == GRAPH_PRECOMPUTED ? FindRoutePreComputed(nFrom, nTo, route) : FindRoute(nFrom, nTo, nMode, route);
    if (!bFound || !pOut)
        return bFound;
    for (int32_t nId : route)
        pOut->AddTail(GetVertexPosition(nId));
    return true;
}

// ---------------------------------------------------------------------------------------------
// File

bool CGraph::ReadVertices(CFileStream& stream, int32_t nVersion)
{
    const DWORD nVertexBytes = (nVersion == 1 ? 8 : 12) + EDGE_LIST_MIN_BYTES;
    int32_t nCount = 0;
    if (!STREAM_ReadCount(stream, nCount, nVertexBytes, "CGraph::Read"))
        return false;
    for (int32_t k = 0; k < nCount; ++k)
    {
        int32_t nId = k;
        int32_t nStoredId = 0;
        CPoint2i position(0, 0);
        if (nVersion >= 2 && !stream.ReadValue(nStoredId))
            return false;
        if (nVersion == GRAPH_VERSION)
            nId = nStoredId;
        if (!stream.ReadValue(position.x) || !stream.ReadValue(position.y))
            return false;
        if (HasVertex(nId))
        {
            LOG_Message(200, "CGraph::Read - vertex %d is stored twice\n", nId);
            return false;
        }
        AddVertex(nId, position);
        if (!m_edgeLists[nId]->Read(stream))
        {
            LOG_Message(200, "CGraph::Read - the edges of vertex %d cannot be read\n", nId);
            return false;
        }
    }
    return true;
}

bool CGraph::HasDanglingEdges() const
{
    for (const auto& [nId, pList] : m_edgeLists)
        for (int32_t e = 0; e < pList->GetCount(); ++e)
            if (!HasVertex((*pList)[e].m_nTo))
                return true;
    return false;
}

bool CGraph::Read(CFileStream& stream)
{
    Clear();
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion) || nVersion < 1 || nVersion > GRAPH_VERSION)
    {
        LOG_Message(200, "CGraph::Read - unknown version %d\n", nVersion);
        return false;
    }
    bool bOk = ReadVertices(stream, nVersion);
    if (bOk && HasDanglingEdges())
    {
        LOG_Message(200, "CGraph::Read - an edge leads to a vertex the file does not hold\n");
        bOk = false;
    }
    if (!bOk)
    {
        // Half a graph would route through whatever happened to be read: keep none of it.
        Clear();
        return false;
    }
    // A table of another version leaves the table empty; the graph itself stands.
    if (nVersion == GRAPH_VERSION)
        m_preComputed.Read(stream);
    Invalidate();
    return true;
}

bool CGraph::Write(CFileStream& stream) const
{
    stream.WriteValue(GRAPH_VERSION);
    stream.WriteValue(static_cast<int32_t>(m_vertices.size()));
    for (const auto& [nId, position] : m_vertices)
    {
        stream.WriteValue(nId);
        stream.WriteValue(position.x);
        stream.WriteValue(position.y);
        m_edgeLists.at(nId)->Write(stream);
    }
    return m_preComputed.Write(stream);
}
