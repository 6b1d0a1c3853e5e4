// Path finding at the sizes the game uses: grid searches on a world-map grid (216 x 154 cells,
// budget 1000 as the world map searches) and on a battle-sized grid of 1000 x 1000 cells with
// walls, the cost flood of the move-cost tables, and route-graph searches over a few thousand
// vertices. Counters: searches per second and nodes taken from the open list per second. Each grid
// search runs beside a plain A* over the same pairs (a binary heap, a closed set, the same moves,
// step costs and estimate), the measure the finder's speed is held to.
#include "foundation/Graph.h"
#include "foundation/PathFinder.h"
#include "foundation/PathMapInformation.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <queue>
#include <vector>

namespace
{
// The benchmark's own repeatable numbers (game code draws from its random streams).
class CBenchRandom
{
public:
    explicit CBenchRandom(uint32_t nSeed) : m_nState(nSeed) {}
    int32_t Below(int32_t n)
    {
        m_nState ^= m_nState << 13;
        m_nState ^= m_nState >> 17;
        m_nState ^= m_nState << 5;
        return static_cast<int32_t>(m_nState % static_cast<uint32_t>(n));
    }

private:
    uint32_t m_nState;
};

// The world map's land grid: cost classes 1 to 10 in patches, with lakes that cannot be entered.
std::unique_ptr<CPathMapInformation> MakeWorldMap()
{
    auto pMap = std::make_unique<CPathMapInformation>();
    pMap->Init(12960, 6160, 60, 40, 2, 1, 36, "", 60.0, 60.0);
    CBenchRandom random(12345);
    for (int32_t x = 0; x < 216; ++x)
        for (int32_t y = 0; y < 154; ++y)
            pMap->SetCellCost(CPoint2i(x, y), static_cast<BYTE>(1 + ((x / 9 + y / 7) * 7 + random.Below(2)) % 10));
    for (int32_t nLake = 0; nLake < 60; ++nLake)
    {
        const int32_t cx = random.Below(216), cy = random.Below(154), r = 2 + random.Below(6);
        for (int32_t x = cx - r; x <= cx + r; ++x)
            for (int32_t y = cy - r; y <= cy + r; ++y)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                    pMap->SetCellCost(CPoint2i(x, y), CPathMapInformation::COST_IMPASSABLE);
    }
    return pMap;
}

// A battle-sized grid of uniform steps crossed by long walls with gaps.
std::unique_ptr<CPathMapInformation> MakeBattleMap(int32_t nCells)
{
    auto pMap = std::make_unique<CPathMapInformation>();
    pMap->Init(nCells * 8, nCells * 8, 8, 8, 1, 1, 0, "", 0.0, 0.0);
    for (int32_t x = 0; x < nCells; ++x)
        for (int32_t y = 0; y < nCells; ++y)
            pMap->SetCellCost(CPoint2i(x, y), 1);
    CBenchRandom random(777);
    for (int32_t nWall = 0; nWall < 120; ++nWall)
    {
        const bool bAcross = random.Below(2) != 0;
        const int32_t nAt = random.Below(nCells), nFrom = random.Below(nCells), nLength = 50 + random.Below(300);
        for (int32_t k = nFrom; k < nFrom + nLength && k < nCells; ++k)
            pMap->SetCellCost(bAcross ? CPoint2i(k, nAt) : CPoint2i(nAt, k), CPathMapInformation::COST_IMPASSABLE);
    }
    return pMap;
}

std::vector<CPoint2i> PassablePoints(const CPathMapInformation& map, int32_t nCount, uint32_t nSeed)
{
    CBenchRandom random(nSeed);
    std::vector<CPoint2i> points;
    const int32_t nWidth = map.GetGridSize().cx * map.GetCellSize().cx;
    const int32_t nHeight = map.GetGridSize().cy * map.GetCellSize().cy;
    while (static_cast<int32_t>(points.size()) < nCount)
    {
        const CPoint2i p(random.Below(nWidth), random.Below(nHeight));
        if (map.IsPassableWorld(p))
            points.push_back(p);
    }
    return points;
}

void SetSearchCounters(benchmark::State& state, int64_t nSearches, int64_t nNodes, int64_t nFound)
{
    state.counters["searches_per_s"] = benchmark::Counter(static_cast<double>(nSearches), benchmark::Counter::kIsRate);
    state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(nNodes), benchmark::Counter::kIsRate);
    state.counters["found_pct"] =
        nSearches ? 100.0 * static_cast<double>(nFound) / static_cast<double>(nSearches) : 0.0;
}

// Searches between consecutive points of the map's passable sample; search(from, to, route, count)
// answers whether a route was found.
template <class TSearch>
void RunSearches(benchmark::State& state, CPathMapInformation& map, int32_t nPoints, TSearch search)
{
    const std::vector<CPoint2i> points = PassablePoints(map, nPoints, 99);
    int64_t nSearches = 0, nNodes = 0, nFound = 0;
    size_t i = 0;
    for (auto _ : state)
    {
        const CPoint2i& from = points[i % points.size()];
        const CPoint2i& to = points[(i + 1) % points.size()];
        ++i;
        CPt2iList route;
        int32_t nCount = 0;
        nFound += search(from, to, &route, &nCount) ? 1 : 0;
        benchmark::DoNotOptimize(route);
        ++nSearches;
        nNodes += nCount;
    }
    SetSearchCounters(state, nSearches, nNodes, nFound);
}

void RunGridSearches(benchmark::State& state, CPathMapInformation& map, int32_t nBudget, int32_t nPoints)
{
    CPathFinder finder(500);
    RunSearches(state, map, nPoints,
                [&](const CPoint2i& from, const CPoint2i& to, CPt2iList* pRoute, int32_t* pCount)
                { return finder.FindPath(from, to, false, pRoute, &map, nBudget, pCount); });
}

// The textbook search: a binary heap of (f, cell) with stale entries skipped, a closed flag, the
// best g and the parent per cell (reset through a search stamp), the finder's eight moves with its
// corner rule, its step costs and its estimate, and its budget of nodes taken. The route is
// written as the finder writes every cell's centre. Maps with strict bounds only (cells off the
// grid cannot be entered).
class CTextbookAStar
{
public:
    bool FindPath(const CPoint2i& from, const CPoint2i& to, CPt2iList* pOut, const CPathMapInformation& map,
                  int32_t nMaxNodes, int32_t* pNodeCount)
    {
        if (!map.IsPassableWorld(from) || !map.IsPassableWorld(to))
            return false;
        Prepare(map);
        const CPoint2i start = map.WorldToCell(from), goal = map.WorldToCell(to);
        std::priority_queue<SEntry> open;
        Touch(Index(start));
        m_g[Index(start)] = 0.0;
        open.push({static_cast<double>(CPathFinder::GetHeuristicCost(start, goal)), Index(start)});
        int32_t nCount = 0;
        bool bFound = false;
        while (!open.empty())
        {
            const SEntry best = open.top();
            open.pop();
            if (m_closed[best.nCell])
                continue;
            m_closed[best.nCell] = 1;
            ++nCount;
            const CPoint2i cell(best.nCell % m_nWidth, best.nCell / m_nWidth);
            if (cell == goal)
            {
                bFound = true;
                break;
            }
            if (nCount > nMaxNodes)
                break;
            Expand(map, cell, goal, &open);
        }
        if (pNodeCount)
            *pNodeCount = nCount;
        if (bFound)
        {
            pOut->AddTail(to);
            for (int32_t n = m_parent[Index(goal)]; n >= 0 && n != Index(start); n = m_parent[n])
                pOut->AddHead(map.CellToWorld(CPoint2i(n % m_nWidth, n / m_nWidth)));
        }
        return bFound;
    }

private:
    struct SEntry
    {
        double f;
        int32_t nCell;
        bool operator<(const SEntry& other) const { return f > other.f; }
    };

    int32_t Index(const CPoint2i& cell) const { return cell.y * m_nWidth + cell.x; }

    void Prepare(const CPathMapInformation& map)
    {
        m_nWidth = map.GetGridSize().cx;
        const size_t nCells = static_cast<size_t>(m_nWidth) * map.GetGridSize().cy;
        if (m_g.size() != nCells)
        {
            m_g.assign(nCells, 0.0);
            m_parent.assign(nCells, -1);
            m_closed.assign(nCells, 0);
            m_stamp.assign(nCells, 0);
        }
        ++m_nStamp;
    }

    void Touch(int32_t n)
    {
        if (m_stamp[n] == m_nStamp)
            return;
        m_stamp[n] = m_nStamp;
        m_g[n] = 1.0e300;
        m_parent[n] = -1;
        m_closed[n] = 0;
    }

    void Expand(const CPathMapInformation& map, const CPoint2i& cell, const CPoint2i& goal,
                std::priority_queue<SEntry>* pOpen)
    {
        const int32_t x = cell.x, y = cell.y;
        const bool bNorth = map.IsPassable(CPoint2i(x, y - 1)), bEast = map.IsPassable(CPoint2i(x + 1, y));
        const bool bSouth = map.IsPassable(CPoint2i(x, y + 1)), bWest = map.IsPassable(CPoint2i(x - 1, y));
        const bool abAllowed[8] = {bNorth, (bNorth || bEast) && map.IsPassable(CPoint2i(x + 1, y - 1)),
                                   bEast,  (bSouth || bEast) && map.IsPassable(CPoint2i(x + 1, y + 1)),
                                   bSouth, (bSouth || bWest) && map.IsPassable(CPoint2i(x - 1, y + 1)),
                                   bWest,  (bNorth || bWest) && map.IsPassable(CPoint2i(x - 1, y - 1))};
        const int32_t nFrom = Index(cell);
        for (int32_t d = 0; d < 8; ++d)
        {
            if (!abAllowed[d])
                continue;
            const CPoint2i next = cell + CPathFinder::GetDirectionOffset(d);
            const int32_t n = Index(next);
            Touch(n);
            if (m_closed[n])
                continue;
            const double g = m_g[nFrom] + map.GetMoveCost(next, cell);
            if (g >= m_g[n])
                continue;
            m_g[n] = g;
            m_parent[n] = nFrom;
            pOpen->push({g + CPathFinder::GetHeuristicCost(next, goal), n});
        }
    }

    int32_t m_nWidth = 0;
    uint32_t m_nStamp = 0;
    std::vector<double> m_g;
    std::vector<int32_t> m_parent;
    std::vector<uint8_t> m_closed;
    std::vector<uint32_t> m_stamp;
};

void RunTextbookSearches(benchmark::State& state, CPathMapInformation& map, int32_t nBudget, int32_t nPoints)
{
    CTextbookAStar search;
    RunSearches(state, map, nPoints,
                [&](const CPoint2i& from, const CPoint2i& to, CPt2iList* pRoute, int32_t* pCount)
                { return search.FindPath(from, to, pRoute, map, nBudget, pCount); });
}

void BM_WorldMapSearch(benchmark::State& state)
{
    auto pMap = MakeWorldMap();
    RunGridSearches(state, *pMap, static_cast<int32_t>(state.range(0)), 256);
}
BENCHMARK(BM_WorldMapSearch)->Arg(1000)->Arg(40000)->Unit(benchmark::kMicrosecond);

void BM_WorldMapSearchTextbook(benchmark::State& state)
{
    auto pMap = MakeWorldMap();
    RunTextbookSearches(state, *pMap, static_cast<int32_t>(state.range(0)), 256);
}
BENCHMARK(BM_WorldMapSearchTextbook)->Arg(1000)->Arg(40000)->Unit(benchmark::kMicrosecond);

void BM_BattleGridSearch(benchmark::State& state)
{
    auto pMap = MakeBattleMap(1000);
    RunGridSearches(state, *pMap, 1000000, 64);
}
BENCHMARK(BM_BattleGridSearch)->Unit(benchmark::kMillisecond);

void BM_BattleGridSearchTextbook(benchmark::State& state)
{
    auto pMap = MakeBattleMap(1000);
    RunTextbookSearches(state, *pMap, 1000000, 64);
}
BENCHMARK(BM_BattleGridSearchTextbook)->Unit(benchmark::kMillisecond);

void BM_WorldMapCostFlood(benchmark::State& state)
{
    auto pMap = MakeWorldMap();
    const std::vector<CPoint2i> sources = PassablePoints(*pMap, 16, 5);
    CPathFinder finder(500);
    CPt2iList excluded;
    size_t i = 0;
    for (auto _ : state)
    {
        CUIntMap table;
        finder.ComputeCostTable(sources[i++ % sources.size()], 10000000.0, &table, pMap.get(), &excluded);
        benchmark::DoNotOptimize(table);
    }
    state.counters["floods_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WorldMapCostFlood)->Unit(benchmark::kMillisecond);

// A highway-like graph: vertices scattered over the world map, each joined both ways to its
// neighbours closer than a reach, costs the rounded distances.
std::unique_ptr<CGraph> MakeGraph(int32_t nVertices)
{
    auto pGraph = std::make_unique<CGraph>();
    CBenchRandom random(4242);
    std::vector<CPoint2i> positions;
    for (int32_t id = 1; id <= nVertices; ++id)
    {
        positions.emplace_back(random.Below(12960), random.Below(6160));
        pGraph->AddVertex(id, positions.back());
    }
    const int64_t nReach = 400;
    for (int32_t a = 0; a < nVertices; ++a)
        for (int32_t b = a + 1; b < nVertices; ++b)
        {
            const int64_t dx = positions[a].x - positions[b].x, dy = positions[a].y - positions[b].y;
            if (dx * dx + dy * dy < nReach * nReach)
                pGraph->AddEdge(a + 1, b + 1,
                                static_cast<double>(static_cast<int64_t>(std::sqrt(double(dx * dx + dy * dy)))), 0.0,
                                true);
        }
    return pGraph;
}

void BM_GraphSearch(benchmark::State& state)
{
    const int32_t nVertices = 3000;
    auto pGraph = MakeGraph(nVertices);
    CBenchRandom random(31);
    const int32_t nMode = static_cast<int32_t>(state.range(0));
    int64_t nSearches = 0, nFound = 0;
    for (auto _ : state)
    {
        CIntList route;
        nFound += pGraph->FindPath(1 + random.Below(nVertices), 1 + random.Below(nVertices), &route, nMode) ? 1 : 0;
        benchmark::DoNotOptimize(route);
        ++nSearches;
    }
    state.counters["searches_per_s"] = benchmark::Counter(static_cast<double>(nSearches), benchmark::Counter::kIsRate);
    state.counters["found_pct"] =
        nSearches ? 100.0 * static_cast<double>(nFound) / static_cast<double>(nSearches) : 0.0;
}
BENCHMARK(BM_GraphSearch)
    ->Arg(CGraph::GRAPH_FIRST_ARRIVAL)
    ->Arg(CGraph::GRAPH_SHORTEST)
    ->Arg(CGraph::GRAPH_ESTIMATED)
    ->Unit(benchmark::kMicrosecond);
} // namespace
