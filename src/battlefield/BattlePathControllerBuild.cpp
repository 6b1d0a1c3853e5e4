// The builders of the node graph and of the node databases, with their text progress files. The
// battle never runs them; our map builder and the tests do.
#include "battlefield/BattlePathController.h"

#include "foundation/SysClock.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace
{
constexpr const char* LINE_IS_FREE_PROGRESS_FILE = "!NodeLineIsFreeProgressData.txt";
constexpr const char* PRECOMPUTED_PROGRESS_FILE = "!NodeFindingPreComputedPath.txt";
constexpr const char* VICINITY_PROGRESS_FILE = "!NodeFindingVicinityData.txt";

// A text progress file; writes nothing when it could not be opened (or was not wanted).
class CProgressFile
{
public:
    // When the file is not wanted or fopen fails, m_pFile stays null and Print and the destructor
    // do nothing, so a builder runs the same with or without its progress file.
    CProgressFile(const char* pPath, bool bWanted)
    {
        // Mode "wt" empties a file left by an earlier build, so the text covers the latest run
        // only.
        if (bWanted)
            m_pFile = std::fopen(pPath, "wt");
    }
    ~CProgressFile()
    {
        if (m_pFile)
            std::fclose(m_pFile);
    }
    // The object owns its FILE handle; a copy would close the same handle a second time in its
    // destructor.
    CProgressFile(const CProgressFile&) = delete;
    CProgressFile& operator=(const CProgressFile&) = delete;

    // The attribute lets the compiler check arguments against the format. It counts the hidden
    // this as argument 1, so the format is 2 and the first variable argument 3.
    void Print(const char* pFormat, ...) __attribute__((format(printf, 2, 3)))
    {
        if (!m_pFile)
            return;
        va_list args;
        va_start(args, pFormat);
        std::vfprintf(m_pFile, pFormat, args);
        va_end(args);
    }
    bool IsOpen() const { return m_pFile != nullptr; }

private:
    std::FILE* m_pFile = nullptr;
};

// Whole seconds, cut off and not rounded: a difference of 2999 gives 2. The subtraction is
// unsigned, so it stays right if the clock wraps once between the two readings.
long SecondsSince(DWORD nStart)
{
    return static_cast<long>((SYS_GetTime() - nStart) / 1000);
}

void PrintClosingLines(CProgressFile& progress, DWORD nStart)
{
    progress.Print("\n-----\n");
    progress.Print("Finished initialized nodes for LineIsFree DB:\n");
    progress.Print("Total time: %ld seconds\n", SecondsSince(nStart));
    progress.Print("Total memory used: %d bytes", 0);
    progress.Print("\n-----\n");
}

// The runs of one list as the progress files show them: "Line [x] -- v(n) v(n) ...".
void PrintRuns(CProgressFile& progress, const CNodeRunTable& table, int32_t nRow, int32_t nList)
{
    progress.Print("Line [%d] --", nList);
    for (int32_t r = 0; r < table.GetRunCount(nRow, nList); ++r)
    {
        const uint32_t nRun = table.GetRun(nRow, nList, r);
        progress.Print(" %u(%u)", table.GetRunValue(nRun), table.GetRunLength(nRun));
    }
    progress.Print("\n");
}
} // namespace

// Rebuilds the graph from the path map: the linked points go in first, then a node near each
// obstacle corner, and on request three of the tables. BuildNodeFindingDB is not among them; a
// caller who wants that table runs it afterwards, since it reads the finished graph and the
// precomputed routes.
void CBattlePathController::BuildNodeGraph(bool bBuildDBs, const CPt2iList* pA, const CPt2iList* pB)
{
    // Done before the graph is cleared, while the vertices that the temporary ids name still
    // exist.
    RemoveTemporaryNodes();
    m_graph.Clear();
    m_TempNodes.RemoveAll();
    m_LinkNodesA.RemoveAll();
    m_LinkNodesB.RemoveAll();
    if (m_bWriteProgressFiles)
        InitHighTrafficDB();
    else
    {
        // What the high-traffic pass does besides its progress file: the free zones.
        m_freeZones.RemoveAll();
        // The zones have to be in place before nodes are added, because edges depend on which
        // nodes see each other and line tests depend on the free zones.
        BuildFreeZoneRects(&m_freeZones);
    }
    LinkPointLists(pA, pB);
    for (int32_t x = 0; x < m_gridSize.cx; ++x)
    {
        for (int32_t y = 0; y < m_gridSize.cy; ++y)
        {
            CPoint2i blocked;
            // Only a passable cell with exactly one blocked neighbour gives a node. A cell along a
            // straight wall touches several blocked cells and gives none.
            if (!IsPassable(CPoint2i(x, y)) || CountBlockedNeighbours(x, y, &blocked) != 1)
                continue;
            // The node is put one cell further from the corner, on the side away from the blocked
            // cell. For the free cell (10,10) with (11,11) blocked it lands on (9,9); with (9,11)
            // blocked it lands on (11,9).
            const CPoint2i node(blocked.x > x ? x - 1 : x + 1, blocked.y > y ? y - 1 : y + 1);
            // The step away can leave the map: at (0,0) with (1,1) blocked it gives (-1,-1).
            if (!IsOnGrid(node))
                continue;
            bool bIsolated = false;
            AddNode(node, false, false, &bIsolated);
        }
    }
    if (!bBuildDBs)
        return;
    // The order matters: the vicinity builder asks GetUnitPath for routes, and that consults the
    // databases and stored routes already there, so it comes last.
    BuildLineIsFreeDB();
    BuildPreComputedPaths();
    BuildVicinityDB();
}

// For each node, tests the line to each cell of the grid and stores the answers as runs, one list
// per grid column. A column reading 1,1,0,0,1 from y = 0 becomes 1(2) 0(2) 1(1). Row numbers are
// node ids less 1.
void CBattlePathController::BuildLineIsFreeDB()
{
    const DWORD nStart = SYS_GetTime();
    CProgressFile progress(LINE_IS_FREE_PROGRESS_FILE, m_bWriteProgressFiles);
    // Skips two walks over the whole grid when there is no file to print to. The first map shows
    // passability, the second which cells have cost 1.
    if (progress.IsOpen())
    {
        for (int32_t y = 0; y < m_gridSize.cy; ++y)
        {
            for (int32_t x = 0; x < m_gridSize.cx; ++x)
                progress.Print("%s", IsPassable(CPoint2i(x, y)) ? "/" : "+");
            progress.Print("\n");
        }
        progress.Print(".....................\n");
        for (int32_t y = 0; y < m_gridSize.cy; ++y)
        {
            for (int32_t x = 0; x < m_gridSize.cx; ++x)
                progress.Print("%s", GetCellCost(CPoint2i(x, y)) == 1 ? "." : "#");
            progress.Print("\n");
        }
        progress.Print(".....................\n");
    }
    auto pTable = std::make_unique<CNodeRunTable>(CNodeRunTable::KIND_LINE_IS_FREE);
    pTable->Reset(m_graph.GetMaxVertexId(), m_gridSize.cx);
    std::vector<uint32_t> column(static_cast<size_t>(m_gridSize.cy));
    for (int32_t nId : m_graph.GetVertexIds())
    {
        const DWORD nNodeStart = SYS_GetTime();
        const CPoint2i cell = m_graph.GetVertexPosition(nId);
        progress.Print("Starting [%d] at (%d,%d):\n", nId, cell.x, cell.y);
        pTable->StartRow(nId - 1);
        for (int32_t x = 0; x < m_gridSize.cx; ++x)
        {
            for (int32_t y = 0; y < m_gridSize.cy; ++y)
                column[y] = IsLineClear(cell, CPoint2i(x, y)) ? 1 : 0;
            // The column is appended before it is printed, because PrintRuns reads the runs back
            // from the table.
            pTable->AppendColumn(nId - 1, x, column);
            PrintRuns(progress, *pTable, nId - 1, x);
        }
        progress.Print("\nFinished [%d]", nId);
        progress.Print(" in %ld seconds\n", SecondsSince(nNodeStart));
        progress.Print("%d HighTrafficData structs were created, taking %d bytes (%d bytes per struct)\n\n", 0, 0, 2);
    }
    PrintClosingLines(progress, nStart);
    // The member changes only once the table is complete; until then readers see the former one.
    m_pLineIsFreeDB = std::move(pTable);
    SaveTableSizes();
}

// Runs one graph search for each ordered pair of nodes, so the time grows with the square of the
// node count. The graph must be complete first: the table is sized here, and nodes added later
// have no entry in it.
void CBattlePathController::BuildPreComputedPaths()
{
    CProgressFile progress(PRECOMPUTED_PROGRESS_FILE, m_bWriteProgressFiles);
    const std::vector<int32_t> ids = m_graph.GetVertexIds();
    // The size is the highest id, not the number of vertices, because slots are indexed by id less
    // 1. With ids 1, 2 and 5 the table is 5 by 5.
    const int32_t n = m_graph.GetMaxVertexId();
    CGraphPreComputedPath& table = m_graph.GetPreComputed();
    // The last resort's kept routes went through the former table.
    ++m_nPreComputedBuilds;
    table.Allocate(n);
    for (int32_t i : ids)
    {
        for (int32_t j : ids)
        {
            // A reference into the table, so the search below writes its route straight into the
            // stored slot.
            CIntList& route = table.GetPath(i - 1, j - 1);
            route.RemoveAll();
            if (i == j)
            {
                // A node's route to itself is the node alone at cost 0. It is not empty, which
                // sets it apart from a pair without a route.
                route.AddTail(i);
                table.SetCost(i - 1, j - 1, 0.0);
                continue;
            }
            FindNodeRoute(i, j, &route);
            const double dCost = m_graph.GetPathCost(route);
            // Stored even when no route was found, so readers must test the route for emptiness
            // before using its cost, as BuildNodeFindingDB does.
            table.SetCost(i - 1, j - 1, dCost);
            if (route.IsEmpty())
            {
                progress.Print("Can't find path: from Node# %d to Node # %d", i, j);
                progress.Print("\n");
            }
            else if (dCost <= 0.0)
            {
                progress.Print("Path cost zero: from Node# %d to Node # %d", i, j);
                progress.Print("\n");
            }
        }
    }
    progress.Print("\n-----\n");
    progress.Print("Finished Computing PreComputedPath in the Graph DB:\n");
    progress.Print("\n-----\n");
}

// For each node, asks for a route to each cell of the window around it and keeps one node id from
// that route. Columns count from the window's left edge, not the map's: with window.left at 150,
// column 7 stands for x = 157.
void CBattlePathController::BuildVicinityDB()
{
    const DWORD nStart = SYS_GetTime();
    CProgressFile progress(VICINITY_PROGRESS_FILE, m_bWriteProgressFiles);
    auto pTable = std::make_unique<CNodeRunTable>(CNodeRunTable::KIND_VICINITY);
    pTable->Reset(m_graph.GetMaxVertexId(), VICINITY_SIZE);
    std::vector<uint32_t> column(VICINITY_SIZE);
    // The routes below must not see a table that is half built.
    m_pVicinityDB.reset();
    for (int32_t nId : m_graph.GetVertexIds())
    {
        const DWORD nNodeStart = SYS_GetTime();
        const CPoint2i cell = m_graph.GetVertexPosition(nId);
        progress.Print("Starting [%d] at (%d,%d):\n", nId, cell.x, cell.y);
        pTable->StartRow(nId - 1);
        const CRect2i window = GetWindowRect(cell, VICINITY_SIZE);
        for (int32_t dx = 0; dx < VICINITY_SIZE; ++dx)
        {
            for (int32_t dy = 0; dy < VICINITY_SIZE; ++dy)
            {
                CPt2iList route;
                GetUnitPath(cell, CPoint2i(window.left + dx, window.top + dy), false, &route, 3);
                CPoint2i second;
                // A route with no point at position 2, or with a point there that is no vertex,
                // stores NO_NODE_ID.
                const int32_t nNext = route.GetAt(2, second) ? m_graph.FindVertexAt(second) : -1;
                column[dy] = nNext >= 0 ? static_cast<uint32_t>(nNext) : CNodeRunTable::NO_NODE_ID;
            }
            pTable->AppendColumn(nId - 1, dx, column);
            PrintRuns(progress, *pTable, nId - 1, dx);
        }
        progress.Print("\nFinished [%d]", nId);
        progress.Print(" in %ld seconds\n", SecondsSince(nNodeStart));
        progress.Print("%d NodeFindingData structs were created, taking %d bytes (%d bytes per struct)\n\n", 0, 0, 4);
    }
    PrintClosingLines(progress, nStart);
    m_pVicinityDB = std::move(pTable);
    SaveTableSizes();
}

// Works in two passes: first a map of which node sees which cell, then the cheapest seeing node
// for each node and cell. BuildPreComputedPaths should have run before; without its routes, only
// cells a node sees itself get an id.
void CBattlePathController::BuildNodeFindingDB()
{
    // Which cells each node sees: the line-is-free rows when they are there, else direct tests.
    const std::vector<int32_t> ids = m_graph.GetVertexIds();
    const int32_t cx = m_gridSize.cx;
    const int32_t cy = m_gridSize.cy;
    const size_t nCells = static_cast<size_t>(cx) * cy;
    // One byte per node and cell, laid out column by column as x * cy + y. 200 nodes on a 400 by
    // 400 grid take 32 million bytes while this runs.
    std::vector<std::vector<uint8_t>> seen(ids.size(), std::vector<uint8_t>(nCells, 0));
    for (size_t k = 0; k < ids.size(); ++k)
    {
        const CPoint2i node = m_graph.GetVertexPosition(ids[k]);
        const int32_t nRow = ids[k] - 1;
        const bool bTableRow = m_pLineIsFreeDB && m_pLineIsFreeDB->HasRow(nRow);
        for (int32_t x = 0; x < cx; ++x)
        {
            uint8_t* pColumn = seen[k].data() + static_cast<size_t>(x) * cy;
            if (!bTableRow)
            {
                for (int32_t y = 0; y < cy; ++y)
                    pColumn[y] = IsLineClear(node, CPoint2i(x, y)) ? 1 : 0;
                continue;
            }
            int32_t y = 0;
            for (int32_t r = 0; r < m_pLineIsFreeDB->GetRunCount(nRow, x); ++r)
            {
                const uint32_t nRun = m_pLineIsFreeDB->GetRun(nRow, x, r);
                // y carries on from run to run: with cy = 10, runs 1(4) 0(6) fill cells 0 to 3 and
                // then 4 to 9. The min keeps an overlong run inside the column, and cells that no
                // run reaches stay 0.
                const int32_t nEnd =
                    std::min<int32_t>(cy, y + static_cast<int32_t>(m_pLineIsFreeDB->GetRunLength(nRun)));
                for (; y < nEnd; ++y)
                    pColumn[y] = static_cast<uint8_t>(m_pLineIsFreeDB->GetRunValue(nRun));
            }
        }
    }
    const CGraphPreComputedPath& routes = m_graph.GetPreComputed();
    const int32_t n = routes.IsAllocated() ? routes.GetCount() : 0;
    auto pTable = std::make_unique<CNodeRunTable>(CNodeRunTable::KIND_NODE_FINDING);
    pTable->Reset(m_graph.GetMaxVertexId(), cx);
    std::vector<uint32_t> column(static_cast<size_t>(cy));
    for (size_t m = 0; m < ids.size(); ++m)
    {
        const int32_t nRow = ids[m] - 1;
        pTable->StartRow(nRow);
        for (int32_t x = 0; x < cx; ++x)
        {
            for (int32_t y = 0; y < cy; ++y)
            {
                const size_t nCell = static_cast<size_t>(x) * cy + y;
                // In sight: the node itself (the route goes there straight from it). Otherwise the
                // node in sight of the cell that the node reaches most cheaply, counting the last
                // leg; none when no node sees the cell or none is reached.
                uint32_t nBest = seen[m][nCell] ? static_cast<uint32_t>(ids[m]) : CNodeRunTable::NO_NODE_ID;
                double dBest = DBL_MAX;
                for (size_t k = 0; !seen[m][nCell] && k < ids.size(); ++k)
                {
                    const int32_t nK = ids[k] - 1;
                    // The bounds are tested before GetPath, since a vertex with an id above n has
                    // no slot in the table.
                    if (!seen[k][nCell] || nRow >= n || nK >= n || routes.GetPath(nRow, nK).IsEmpty())
                        continue;
                    const CPoint2i node = m_graph.GetVertexPosition(ids[k]);
                    const double dx = node.x - x;
                    const double dy = node.y - y;
                    // A node of route cost 12 whose last leg is 3 by 4 cells totals 17 and beats
                    // one of cost 10 with a leg of 6 by 8, which totals 20.
                    const double dCost = routes.GetCost(nRow, nK) + std::sqrt(dx * dx + dy * dy);
                    // Strictly less, so on equal cost the node earlier in ids is kept.
                    if (dCost < dBest)
                    {
                        dBest = dCost;
                        nBest = static_cast<uint32_t>(ids[k]);
                    }
                }
                column[y] = nBest;
            }
            pTable->AppendColumn(nRow, x, column);
        }
    }
    m_pNodeFindingDB = std::move(pTable);
    SaveTableSizes();
}
