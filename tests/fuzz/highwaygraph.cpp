// fuzz-libs: foundation
// The world map's highway-graph files as the campaign's map structures read them: bit 0 of the
// first byte chooses the graph (".gph") or the nearby-vertex table (".tbl") of a small path map.
// What reads writes bytes that read again to the same bytes; a table's entries stay within it.
#include "FuzzInput.h"
#include "foundation/Graph.h"
#include "foundation/NearbyVertexTable.h"
#include "foundation/PathMapInformation.h"

#include <memory>

namespace
{
constexpr int32_t GRID_COLUMNS = 8;
constexpr int32_t GRID_ROWS = 6;

void ReadGraph(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    CGraph graph;
    if (!graph.Read(stream))
        return;
    const std::vector<int32_t> ids = graph.GetVertexIds();
    if (!ids.empty())
    {
        CIntList route;
        if (graph.FindPath(ids.front(), ids.back(), &route, CGraph::GRAPH_SHORTEST))
            graph.GetPathCost(route);
        CIntList nearest;
        graph.FindNearestVertices(5, graph.GetVertexPosition(ids.front()), &nearest);
    }
    FUZZ_ExpectStableRewrite(graph, [] { return std::make_unique<CGraph>(); });
}

void ReadNearbyTable(const uint8_t* pData, size_t nSize)
{
    CPathMapInformation map;
    map.Init(GRID_COLUMNS * 60, GRID_ROWS * 40, 60, 40, 2, 1, 0, nullptr, 0.0, 0.0);
    CNearbyVertexTable& table = map.GetNearbyVertices();
    table.Allocate(&map);
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    if (!table.Read(stream))
        return;
    if (table.GetCount() != GRID_COLUMNS * GRID_ROWS)
        __builtin_trap();
    volatile int32_t nSum = 0;
    for (int32_t c = -1; c <= table.GetCount(); ++c)
        nSum = nSum + table.GetEntry(c);
    const std::vector<BYTE> first = FUZZ_Written(table);
    CPathMapInformation other;
    other.Init(GRID_COLUMNS * 60, GRID_ROWS * 40, 60, 40, 2, 1, 0, nullptr, 0.0, 0.0);
    other.GetNearbyVertices().Allocate(&other);
    CFileStream in;
    in.OpenMemoryForRead(first.data(), static_cast<DWORD>(first.size()));
    if (!other.GetNearbyVertices().Read(in) || FUZZ_Written(other.GetNearbyVertices()) != first)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    if (input.nSelector & 1)
        ReadNearbyTable(input.pData, input.nSize);
    else
        ReadGraph(input.pData, input.nSize);
    return 0;
}
