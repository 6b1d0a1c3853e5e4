// The route graph: numbered vertices at integer points, directed weighted edges, four route
// searches and an optional table of precomputed routes between all pairs of vertices. It is the
// long-distance layer of movement: a route is found between vertices, then walked cell by cell.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/IntList.h"
#include "foundation/Point2i.h"
#include "foundation/PooledAllocator.h"
#include "foundation/Pt2iList.h"

#include <cfloat>
#include <map>
#include <memory>
#include <vector>

// One directed edge; every search and sum adds both costs.
struct CGraphEdge
{
    int32_t m_nFrom = 0;
    int32_t m_nTo = 0;
    double m_dCost = 0.0;
    double m_dExtraCost = 0.0;

    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;
};

// The edges leaving one vertex, in insertion order, held by value: the route searches add and
// remove the edges of their temporary vertices many times a step.
class CGraphEdgeList
{
public:
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;
    void Clear() { m_edges.clear(); }
    void AddTail(const CGraphEdge& edge) { m_edges.push_back(edge); }
    // Room for this many edges in all.
    void Reserve(size_t nEdges) { m_edges.reserve(nEdges); }
    // Takes the first edge with these ends out of the list; false when there is none.
    bool Remove(int32_t nFrom, int32_t nTo);
    // Deletes every edge that starts or ends at the vertex.
    void RemoveTouching(int32_t nVertex);
    // The first edge to the vertex, or null.
    const CGraphEdge* FindTo(int32_t nTo) const;

    int32_t GetCount() const { return static_cast<int32_t>(m_edges.size()); }
    bool IsEmpty() const { return m_edges.empty(); }
    const CGraphEdge& operator[](size_t i) const { return m_edges[i]; }

private:
    std::vector<CGraphEdge> m_edges;
};

// Routes and their costs between every pair of vertices 1..n, indexed by id - 1.
class CGraphPreComputedPath
{
public:
    void Allocate(int32_t n);
    void Free();
    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;

    bool IsAllocated() const { return m_nCount > 0 && !m_adCost.empty(); }
    int32_t GetCount() const { return m_nCount; }
    // Row i, column j: the route from vertex i + 1 to vertex j + 1. Both indices in 0..n - 1.
    double GetCost(int32_t i, int32_t j) const { return m_adCost[Slot(i, j)]; }
    void SetCost(int32_t i, int32_t j, double dCost) { m_adCost[Slot(i, j)] = dCost; }
    const CIntList& GetPath(int32_t i, int32_t j) const { return m_aPaths[Slot(i, j)]; }
    CIntList& GetPath(int32_t i, int32_t j) { return m_aPaths[Slot(i, j)]; }

    // Gives a route list room for the longest route through the table, which passes each vertex
    // once, so that a list its caller keeps does not grow with a route longer than any before.
    void MakeRouteRoom(std::vector<int32_t>& route) const
    {
        const size_t nRoom = static_cast<size_t>(m_nCount) + 2;
        if (route.capacity() < nRoom) [[unlikely]]
            route.reserve(nRoom);
    }

    // A route from nFrom to nTo through the table: one of the nOut edges out of nFrom, a stored
    // route, one of the nIn edges into nTo, the cheapest by cost(out edge, in edge, stored cost),
    // the first of equal costs. An edge out of nFrom that reaches nTo is the route at once, and an
    // edge into nTo from nFrom makes it direct. False, the route untouched, when no pair is stored.
    template <class OutEdges, class InEdges, class EdgeEnd, class RouteCost>
    bool ChooseRoute(int32_t nFrom, int32_t nTo, const OutEdges& out, size_t nOut, const InEdges& in, size_t nIn,
                     EdgeEnd end, RouteCost cost, std::vector<int32_t>& route) const
    {
        const int32_t n = IsAllocated() ? m_nCount : 0;
        double dBest = DBL_MAX;
        bool bChosen = false;
        bool bDirect = false;
        int32_t nBestI = -1;
        int32_t nBestJ = -1;
        for (size_t a = 0; a < nOut; ++a)
        {
            const int32_t i = end(out[a]);
            if (i == nTo)
            {
                route = {nFrom, nTo};
                return true;
            }
            for (size_t b = 0; b < nIn; ++b)
            {
                const int32_t j = end(in[b]);
                if (j == nFrom)
                {
                    bChosen = true;
                    bDirect = true;
                    break;
                }
                if (i - 1 < 0 || i - 1 >= n || j - 1 < 0 || j - 1 >= n)
                    continue;
                const double h = cost(out[a], in[b], GetCost(i - 1, j - 1));
                if (h < dBest)
                {
                    dBest = h;
                    bChosen = true;
                    bDirect = false;
                    nBestI = i;
                    nBestJ = j;
                }
            }
        }
        if (!bChosen)
            return false;
        MakeRouteRoom(route);
        route = {nFrom};
        if (!bDirect)
            for (int32_t v : GetPath(nBestI - 1, nBestJ - 1))
                route.push_back(v);
        route.push_back(nTo);
        return true;
    }

private:
    size_t Slot(int32_t i, int32_t j) const { return static_cast<size_t>(i) * m_nCount + j; }
    bool ReadEntries(CFileStream& stream, int32_t n);

    std::vector<double> m_adCost;
    std::vector<CIntList> m_aPaths;
    int32_t m_nCount = 0;
};

class CGraph
{
public:
    // Route search modes of FindPath and GetPath.
    enum
    {
        GRAPH_FIRST_ARRIVAL = 0,
        GRAPH_SHORTEST = 1,
        GRAPH_ESTIMATED = 2,
        GRAPH_PRECOMPUTED = 3,
    };

    CGraph();
    ~CGraph();
    CGraph(const CGraph&) = delete;
    CGraph& operator=(const CGraph&) = delete;

    void Clear();
    void AddVertex(int32_t nId, const CPoint2i& position);
    // With bJoinsAll the vertex's edge list gets room for an edge to every other vertex (a route
    // search's temporary vertex, whose list goes back to the thread's spares with that room).
    int32_t AddNewVertex(const CPoint2i& position, bool bJoinsAll = false);
    int32_t GetMaxVertexId() const;
    void RemoveVertex(int32_t nId);
    bool HasVertex(int32_t nId) const { return m_vertices.count(nId) != 0; }
    int32_t GetVertexCount() const { return static_cast<int32_t>(m_vertices.size()); }
    // The position, or (-1000, -1000) for an unknown id.
    CPoint2i GetVertexPosition(int32_t nId) const;
    // The smallest id placed exactly at the point, or -1.
    int32_t FindVertexAt(const CPoint2i& point) const;
    // Merges the n vertices nearest the point into out, nearest first; the size of out.
    int32_t FindNearestVertices(int32_t n, const CPoint2i& point, CIntList* pOut) const;
    // The ids in ascending order.
    std::vector<int32_t> GetVertexIds() const;
    // The same into a list the caller keeps, so that a search made many times a step reuses its room.
    void CollectVertexIds(std::vector<int32_t>& ids) const;
    // The ids in ascending order and their positions, index for index, kept until the graph
    // changes: the route searches read every vertex many times a step.
    const std::vector<int32_t>& GetSortedIds() const;
    const std::vector<CPoint2i>& GetSortedPositions() const;
    // How many times the vertices or edges changed: what a caller keeps about them holds while this
    // stays.
    uint32_t GetChangeCount() const { return m_nChanges; }

    void AddEdge(int32_t nFrom, int32_t nTo, double dCost, double dExtraCost, bool bBothWays);
    // Room in every vertex's edge list for edges to nExtra vertices more (the temporary vertices a
    // route search adds and removes again), so that the searches of a running battle ask the heap
    // for nothing.
    void ReserveEdgeRoom(int32_t nExtra);
    // The edges leaving a vertex; null for an unknown id.
    const CGraphEdgeList* GetEdgeList(int32_t nId) const;
    double GetPathCost(const CIntList& path) const;

    // Puts the route from, ..., to in front of what out holds; false (out untouched) when none.
    bool FindPath(int32_t nFrom, int32_t nTo, CIntList* pOut, int32_t nMode) const;
    // Appends the positions of the route's vertices to out.
    bool GetPath(int32_t nFrom, int32_t nTo, CPt2iList* pOut, int32_t nMode) const;

    CGraphPreComputedPath& GetPreComputed() { return m_preComputed; }
    const CGraphPreComputedPath& GetPreComputed() const { return m_preComputed; }

    bool Read(CFileStream& stream);
    bool Write(CFileStream& stream) const;

private:
    // Dense numbering of the vertices (ascending id) that the searches work over; rebuilt after
    // the graph changes.
    struct SSearchIndex;
    const SSearchIndex& GetSearchIndex() const;
    void Invalidate();

    bool FindRouteFirstArrival(int32_t nFrom, int32_t nTo, std::vector<int32_t>& route) const;
    // The shortest route, or with bEstimated the route ranked by cost plus an estimate of the rest.
    bool FindRouteBestFirst(int32_t nFrom, int32_t nTo, bool bEstimated, std::vector<int32_t>& route) const;
    bool FindRoute(int32_t nFrom, int32_t nTo, int32_t nMode, std::vector<int32_t>& route) const;
    bool FindRoutePreComputed(int32_t nFrom, int32_t nTo, std::vector<int32_t>& route) const;

    bool ReadVertices(CFileStream& stream, int32_t nVersion);
    bool HasDanglingEdges() const;

    // Every route search adds its start and goal as vertices and takes them out again: the maps' nodes
    // come from the thread's pool.
    template <class TValue>
    using CVertexMap =
        std::map<int32_t, TValue, std::less<int32_t>, CPooledAllocator<std::pair<const int32_t, TValue>>>;

    CVertexMap<std::unique_ptr<CGraphEdgeList>> m_edgeLists;
    CVertexMap<CPoint2i> m_vertices;
    CVertexMap<int32_t> m_reserved;
    CGraphPreComputedPath m_preComputed;
    mutable std::unique_ptr<SSearchIndex> m_pSearchIndex;
    mutable bool m_bSearchIndexValid = false;
    uint32_t m_nChanges = 0;
};
