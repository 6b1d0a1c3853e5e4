// fuzz-libs: foundation
// Route graphs (".gph"): a graph that reads routes between its vertices in every search mode, with
// or without its precomputed table, and writes again.
#include "FuzzInput.h"
#include "foundation/Graph.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFileStream stream;
    FUZZ_OpenStream(stream, pData, nSize);
    CGraph graph;
    if (!graph.Read(stream))
        return 0;
    const std::vector<int32_t> ids = graph.GetVertexIds();
    if (!ids.empty())
    {
        const int32_t nFirst = ids.front();
        const int32_t nLast = ids.back();
        const int32_t nMiddle = ids[ids.size() / 2];
        for (int32_t nMode :
             {CGraph::GRAPH_FIRST_ARRIVAL, CGraph::GRAPH_SHORTEST, CGraph::GRAPH_ESTIMATED, CGraph::GRAPH_PRECOMPUTED})
        {
            CIntList route;
            if (graph.FindPath(nFirst, nLast, &route, nMode))
                graph.GetPathCost(route);
            CPt2iList positions;
            graph.GetPath(nMiddle, nFirst, &positions, nMode);
        }
        CIntList nearest;
        graph.FindNearestVertices(3, graph.GetVertexPosition(nMiddle), &nearest);
    }
    FUZZ_ExpectStableRewrite(graph, [] { return std::make_unique<CGraph>(); });
    return 0;
}
