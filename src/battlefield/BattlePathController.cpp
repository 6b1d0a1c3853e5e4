/*
 * Finds unit routes over a cell grid by way of a graph whose nodes are joined where a clear line
 * runs between them, with precomputed tables as a short cut. GetUnitPath turns world points into
 * cells, leads an end outside the valid cells through an entry point and leaves the rest to
 * FindUnitRoute, which tries a straight line, then the tables, then a last resort. Some searches
 * put temporary nodes into the shared graph and must take them out again before the next one. Line
 * tests go through a cache that const methods also write to.
 */
#include "battlefield/BattlePathController.h"

#include "foundation/MathHelpers.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <vector>

namespace
{
int32_t RoundedCellDistance(const CPoint2i& a, const CPoint2i& b)
{
    return MATH_Round(MATH_Distance(a.x, a.y, b.x, b.y));
}

// The two-point route of a request that needs no search.
void SetStraightRoute(const CPoint2i& s, const CPoint2i& g, CPt2iList* pRoute)
{
    pRoute->RemoveAll();
    pRoute->AddTail(s);
    pRoute->AddTail(g);
}
} // namespace

CBattlePathController::CBattlePathController() = default;

CBattlePathController::~CBattlePathController()
{
    FreeNodeTables();
}

// Takes the controller back to a state without a map: tables, graph, link nodes, entry points,
// grids and free zones go together, because the tables and lists refer to node ids and cells of
// the same map.
void CBattlePathController::FreeNodeTables()
{
    m_pLineIsFreeDB.reset();
    m_pVicinityDB.reset();
    m_pNodeFindingDB.reset();
    // Minus one, unlike 0, cannot be mistaken for the vertex count of an empty graph.
    m_nTableNodes = -1;
    m_nTableColumns = 0;
    m_nTableRows = 0;
    // Done before the graph is cleared, while the listed ids still name vertices in it.
    RemoveTemporaryNodes();
    m_graph.Clear();
    m_LinkNodesA.RemoveAll();
    m_LinkNodesB.RemoveAll();
    m_EntryPoints.RemoveAll();
    m_nNodeDBMode = 0;
    FreeGrids();
    m_freeZones.RemoveAll();
    // No grid: no cells either, so that nothing walks the columns of the map that is gone.
    m_cellSize = CSize2i(0, 0);
    m_gridSize = CSize2i(0, 0);
    m_validCells = CRect2i(0, 0, 0, 0);
}

void CBattlePathController::SaveTableSizes()
{
    // A route search joins its start and its goal to the graph for a moment.
    constexpr int32_t TEMPORARY_NODES = 2;
    // The searches below that add nodes hold at most two at once, t1 and t2 or u1 and u2. A search
    // that needs a third has to raise this number.
    m_graph.ReserveEdgeRoom(TEMPORARY_NODES);
    m_nTableNodes = m_graph.GetVertexCount();
    m_nTableColumns = m_gridSize.cx;
    m_nTableRows = m_gridSize.cy;
}

bool CBattlePathController::IsOnGrid(const CPoint2i& cell) const
{
    return cell.x >= 0 && cell.y >= 0 && cell.x < m_gridSize.cx && cell.y < m_gridSize.cy;
}

// The window keeps its size and is moved rather than cut at an edge. On a grid 100 wide, a window
// of 40 around column 90 would span about 70 to 110 and is moved to 60 to 100. On a grid smaller
// than the window it starts at 0 and reaches past the far edge. LookUpNextNode counts its columns
// and rows from this corner, so a change here also changes how the vicinity table is read.
CRect2i CBattlePathController::GetWindowRect(const CPoint2i& centre, int32_t nSize) const
{
    CRect2i window(0, 0, nSize, nSize);
    window.CenterOn(centre);
    // Pushed back inside: first so that it ends at the last column (row), then so that it starts
    // at 0, which wins on a grid smaller than the window.
    const int32_t dxEnd = m_gridSize.cx - window.right;
    const int32_t dyEnd = m_gridSize.cy - window.bottom;
    if (dxEnd < 0)
        window = window.GetOffsetBy(CPoint2i(dxEnd, 0));
    if (dyEnd < 0)
        window = window.GetOffsetBy(CPoint2i(0, dyEnd));
    if (window.left < 0)
        window = window.GetOffsetBy(CPoint2i(-window.left, 0));
    if (window.top < 0)
        window = window.GetOffsetBy(CPoint2i(0, -window.top));
    return window;
}

// ---------------------------------------------------------------------------------------------
// Lines

bool CBattlePathController::IsLineFreeFromNode(int32_t nNode, const CPoint2i& cell) const
{
    if (nNode == NO_NODE || !m_pLineIsFreeDB)
        return false;
    // A temporary node has no row in the table, so its line is tested on the grid.
    if (IsTemporaryNode(nNode))
        return IsLineClear(m_graph.GetVertexPosition(nNode), cell);
    if (cell.y < 0)
        return false;
    uint32_t nRun = 0;
    // Node ids start at 1 and table rows at 0. A cell that no run covers counts as not free.
    if (!m_pLineIsFreeDB->FindRun(nNode - 1, cell.x, cell.y, &nRun))
        return false;
    return m_pLineIsFreeDB->GetRunValue(nRun) != 0;
}

// The two slots are both input and output. With a null pointer or -1 in either of them no node is
// looked up; with other values, such as the 0 that FindUnitRoute passes, both are replaced by the
// vertices found at the two cells. When an end is off the grid the slots stay as they were passed.
bool CBattlePathController::CanGoStraight(const CPoint2i& from, const CPoint2i& to, int32_t* pnFrom,
                                          int32_t* pnTo) const
{
    int32_t nFromSlot = -1;
    int32_t nToSlot = -1;
    int32_t& nFrom = pnFrom ? *pnFrom : nFromSlot;
    int32_t& nTo = pnTo ? *pnTo : nToSlot;
    // The table is asked only when the ends are far apart on both axes. A long line along a single
    // row or column is tested directly too.
    const bool bTableAllowed = std::abs(to.x - from.x) > SHORT_LINE_CELLS && std::abs(to.y - from.y) > SHORT_LINE_CELLS;
    if (!IsOnGrid(from) || !IsOnGrid(to))
        return IsLineClearKept(from, to);
    if (nFrom != -1 && nTo != -1)
    {
        nFrom = m_graph.FindVertexAt(from);
        nTo = m_graph.FindVertexAt(to);
    }
    if (!bTableAllowed)
        return IsLineClearKept(from, to);
    if (nFrom == NO_NODE)
        nFrom = -1;
    if (nTo == NO_NODE)
        nTo = -1;
    // A node without a row of its own has no answer in the table: the line is tested directly.
    auto hasTableRow = [this](int32_t nNode)
    { return nNode >= 1 && m_graph.HasVertex(nNode) && !IsTemporaryNode(nNode) && m_pLineIsFreeDB->HasRow(nNode - 1); };
    if (m_pLineIsFreeDB)
    {
        // The start's row is asked first, then the goal's with the ends swapped. Either answer is
        // final: a line the table calls blocked is not tested again on the grid.
        if (hasTableRow(nFrom))
            return IsLineFreeFromNode(nFrom, to);
        if (hasTableRow(nTo))
            return IsLineFreeFromNode(nTo, from);
    }
    return IsLineClearKept(from, to);
}

bool CBattlePathController::IsLineBlocked(const CPoint2i& a, const CPoint2i& b, bool bWorld) const
{
    // CanGoStraight without node ids looks nothing up in the line-is-free table: the direct test.
    if (bWorld)
        return !IsLineClearKept(WorldToCell(a), WorldToCell(b));
    return !IsLineClearKept(a, b);
}

bool CBattlePathController::IsLineClearKept(const CPoint2i& a, const CPoint2i& b) const
{
    // Ends beyond the grid too (the reserves march in from beyond the map's edge): each
    // coordinate is kept shifted by END_SHIFT in 15 bits, and one that does not fit is not kept.
    constexpr uint32_t END_SHIFT = 1U << 14;
    // Coordinates from -16384 to 16383 fit: -1 becomes 16383. A smaller one wraps round to a huge
    // unsigned value, so the single comparison below catches both ends of the range.
    const uint32_t ax = static_cast<uint32_t>(a.x) + END_SHIFT;
    const uint32_t ay = static_cast<uint32_t>(a.y) + END_SHIFT;
    const uint32_t bx = static_cast<uint32_t>(b.x) + END_SHIFT;
    const uint32_t by = static_cast<uint32_t>(b.y) + END_SHIFT;
    if ((ax | ay | bx | by) >= 2 * END_SHIFT)
        return IsLineClear(a, b);
    const uint32_t nMapChanges = m_clearance.GetChangeCount();
    const int32_t nFreeZones = m_freeZones.GetCount();
    // The kept answers hold for one state of the map, told by its change count and the number of
    // free zones. When either differs, raising the generation makes all older entries stale at
    // once without touching them.
    if (m_nLineGeneration == 0 || nMapChanges != m_nLineMapChanges || nFreeZones != m_nLineFreeZones)
    {
        m_nLineMapChanges = nMapChanges;
        m_nLineFreeZones = nFreeZones;
        m_lineAnswers.resize(size_t{1} << LINE_ANSWER_BITS);
        // Generation 0 means that nothing has been kept yet. When the counter wraps round, the
        // table is wiped so that entries from its first round cannot match again.
        if (++m_nLineGeneration == 0)
        {
            std::fill(m_lineAnswers.begin(), m_lineAnswers.end(), SLineAnswer());
            m_nLineGeneration = 1;
        }
    }
    // Four coordinates of 15 bits fill 60 bits without overlapping, so the key holds both ends
    // exactly. The same line asked from its other end has a different key and an entry of its own.
    const uint64_t nEnds = uint64_t{ax} | uint64_t{ay} << 15 | uint64_t{bx} << 30 | uint64_t{by} << 45;
    // The top bits of the product pick the slot, so the index stays within the resized table. Each
    // slot holds one line: a different line in the same slot fails the comparison of ends, is
    // tested and takes its place.
    SLineAnswer& entry = m_lineAnswers[(nEnds * 0x9E3779B97F4A7C15ULL) >> (64 - LINE_ANSWER_BITS)];
    if (entry.nGeneration == m_nLineGeneration && entry.nEnds == nEnds)
        return entry.bClear != 0;
    const bool bClear = IsLineClear(a, b);
    entry.nEnds = nEnds;
    entry.nGeneration = m_nLineGeneration;
    entry.bClear = bClear ? 1 : 0;
    return bClear;
}

// ---------------------------------------------------------------------------------------------
// Nodes

int32_t CBattlePathController::AddNode(const CPoint2i& point, bool bWorld, bool bTemporary, bool* pbIsolated)
{
    const CPoint2i cell = bWorld ? WorldToCell(point) : point;
    const int32_t nId = m_graph.AddNewVertex(cell, bTemporary);
    // Listed so that RemoveTemporaryNodes can find it; a permanent node stays until the graph is
    // cleared.
    if (bTemporary)
        m_TempNodes.AddTail(nId);
    bool bIsolated = true;
    // The ids are taken before the edges change; the list is kept by the thread, as every route
    // search adds its start and goal here.
    static thread_local std::vector<int32_t> t_ids;
    m_graph.CollectVertexIds(t_ids);
    for (int32_t nOther : t_ids)
    {
        const CPoint2i other = m_graph.GetVertexPosition(nOther);
        // A vertex on the same cell gets no edge, so a node whose only neighbour shares its cell
        // still counts as isolated.
        if (nOther == nId || other == cell)
            continue;
        // Minus one in both slots turns off the node look-up in CanGoStraight, so new edges rest
        // on the line test and not on the table.
        int32_t nFrom = -1;
        int32_t nTo = -1;
        if (!CanGoStraight(cell, other, &nFrom, &nTo))
            continue;
        m_graph.AddEdge(nId, nOther, RoundedCellDistance(cell, other), 0.0, true);
        bIsolated = false;
    }
    if (pbIsolated)
        *pbIsolated = bIsolated;
    return nId;
}

// The list empties as it goes, so a call with no temporary nodes left does nothing. Callers can
// use it whether or not they added any.
void CBattlePathController::RemoveTemporaryNodes()
{
    while (!m_TempNodes.IsEmpty())
        m_graph.RemoveVertex(m_TempNodes.TakeFirst());
}

bool CBattlePathController::GetNodePositions(const CPoint2i& point, CPt2iList* pOut) const
{
    if (!pOut)
        return false;
    const std::vector<int32_t> ids = m_graph.GetVertexIds();
    // This value in either coordinate asks for the positions of all nodes, and the answer is true
    // even if there are none. Otherwise only the nearest node is added, leaving out one that lies
    // on the point itself.
    if (point.x == -100000 || point.y == -100000)
    {
        for (int32_t nId : ids)
            pOut->AddTail(m_graph.GetVertexPosition(nId));
        return true;
    }
    int32_t nBest = -1;
    int32_t nBestDistance = 1000000;
    for (int32_t nId : ids)
    {
        const CPoint2i cell = m_graph.GetVertexPosition(nId);
        if (cell == point)
            continue;
        const int32_t nDistance = RoundedCellDistance(cell, point);
        // Of nodes at the same rounded distance the first listed stays. One at 1000000 or more is
        // not found.
        if (nDistance < nBestDistance)
        {
            nBestDistance = nDistance;
            nBest = nId;
        }
    }
    if (nBest < 0)
        return false;
    pOut->AddTail(m_graph.GetVertexPosition(nBest));
    return true;
}

// Adds the world points of both lists as permanent nodes and joins the first of one list to the
// first of the other, the second to the second and so on, without asking whether the line between
// them is clear. FindLinkedRoute later relies on this pairing by position.
void CBattlePathController::LinkPointLists(const CPt2iList* pA, const CPt2iList* pB)
{
    if (!pA || !pB || pA->IsEmpty() || pB->IsEmpty())
        return;
    bool bIsolated = false;
    for (const CPoint2i& point : *pA)
        m_LinkNodesA.AddTail(AddNode(point, true, false, &bIsolated));
    for (const CPoint2i& point : *pB)
        m_LinkNodesB.AddTail(AddNode(point, true, false, &bIsolated));
    // GetAt counts from 1. Nodes of the longer list without a partner keep only the edges AddNode
    // gave them.
    for (int32_t k = 1; k <= m_LinkNodesA.GetCount() && k <= m_LinkNodesB.GetCount(); ++k)
    {
        int32_t a = 0;
        int32_t b = 0;
        m_LinkNodesA.GetAt(k, a);
        m_LinkNodesB.GetAt(k, b);
        m_graph.AddEdge(a, b, RoundedCellDistance(m_graph.GetVertexPosition(a), m_graph.GetVertexPosition(b)), 0.0,
                        true);
    }
}

void CBattlePathController::FindNodeRoute(int32_t nFrom, int32_t nTo, CIntList* pOut) const
{
    if (!pOut)
        return;
    // A clear line makes a route of just the two ids, without a search. The ids are added after
    // whatever the caller's list already holds.
    if (IsLineClear(m_graph.GetVertexPosition(nFrom), m_graph.GetVertexPosition(nTo)))
    {
        pOut->AddTail(nFrom);
        pOut->AddTail(nTo);
        return;
    }
    m_graph.FindPath(nFrom, nTo, pOut, CGraph::GRAPH_SHORTEST);
}

// ---------------------------------------------------------------------------------------------
// Routes through the databases

bool CBattlePathController::LookUpNextNode(int32_t m, const CPoint2i& target, int32_t* pnNext) const
{
    uint32_t nRun = 0;
    // This table is asked first when it is there. Its columns and rows are cells of the whole
    // grid, while the vicinity table below counts from the corner of the window around node m.
    if (m_pNodeFindingDB)
    {
        if (!m_pNodeFindingDB->FindRun(m - 1, target.x, target.y, &nRun))
            return false;
        *pnNext = static_cast<int32_t>(m_pNodeFindingDB->GetRunValue(nRun));
        return true;
    }
    if (m_pVicinityDB)
    {
        const CRect2i window = GetWindowRect(m_graph.GetVertexPosition(m), VICINITY_SIZE);
        if (!window.Contains(target) ||
            !m_pVicinityDB->FindRun(m - 1, target.x - window.left, target.y - window.top, &nRun))
            return false;
        const uint32_t nId = m_pVicinityDB->GetRunValue(nRun);
        // Inside the window there may still be cells with no node to go through; they count as no
        // answer.
        if (nId == CNodeRunTable::NO_NODE_ID)
            return false;
        *pnNext = static_cast<int32_t>(nId);
        return true;
    }
    *pnNext = -1;
    // With neither table the look-up succeeds with -1, which GetPath passes over because it is no
    // table index.
    return true;
}

// For each neighbour m of the start, the databases name the node b from which the target is
// reached, and the cheapest way from the start through m to b is taken. Nothing is added to pPath
// unless a route is found, so a caller can go on with the same list after a failure.
bool CBattlePathController::GetPath(int32_t nStart, const CPoint2i& target, CPt2iList* pPath) const
{
    const CGraphEdgeList* pEdges = nStart == NO_NODE ? nullptr : m_graph.GetEdgeList(nStart);
    if (!pEdges || !pPath)
        return false;
    const CGraphPreComputedPath& table = m_graph.GetPreComputed();
    const int32_t n = table.IsAllocated() ? table.GetCount() : 0;
    auto isTableIndex = [n](int32_t nId) { return nId - 1 >= 0 && nId - 1 < n; };
    double dBest = DBL_MAX;
    int32_t nLastM = -1;
    int32_t nLastB = -1;
    bool bAtOnce = false;
    for (int32_t e = 0; e < pEdges->GetCount(); ++e)
    {
        const CGraphEdge& edge = (*pEdges)[e];
        const int32_t m = edge.m_nTo;
        int32_t b = -1;
        if (!LookUpNextNode(m, target, &b))
            continue;
        // The neighbour itself leads to the target, so the search ends here, even if an earlier
        // neighbour had already given a total.
        if (b == m)
        {
            nLastM = m;
            nLastB = m;
            bAtOnce = true;
            break;
        }
        // "No node" is no index of the table either.
        if (b == NO_NODE || !isTableIndex(m) || !isTableIndex(b))
            continue;
        // An edge of cost 10 with no extra cost and a stored way of 25 from m to b make 35. The
        // leg from b to the target is not part of the total.
        const double dTotal = table.GetCost(m - 1, b - 1) + edge.m_dCost + edge.m_dExtraCost;
        if (dTotal < dBest)
        {
            dBest = dTotal;
            nLastM = m;
            nLastB = b;
        }
    }
    if (nLastB == -1 || nLastB == NO_NODE)
        return false;
    pPath->AddTail(m_graph.GetVertexPosition(nStart));
    // The table is indexed from 0, but the ids it returns are used as vertex ids as they are. When
    // the neighbour leads straight to the target, the route is just start, neighbour and target.
    if (!bAtOnce)
        for (int32_t nId : table.GetPath(nLastM - 1, nLastB - 1))
            pPath->AddTail(m_graph.GetVertexPosition(nId));
    pPath->AddTail(m_graph.GetVertexPosition(nLastB));
    pPath->AddTail(target);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Unit routes

bool CBattlePathController::GetUnitPath(const CPoint2i& from, const CPoint2i& to, bool bWorld, CPt2iList* pPath,
                                        int32_t nMode)
{
    CPoint2i s = bWorld ? WorldToCell(from) : from;
    CPoint2i g = bWorld ? WorldToCell(to) : to;
    CPt2iList prefix;
    CPt2iList suffix;
    CPt2iList route;
    const CRect2i valid = GetValidCellRect();
    const bool bStartInside = valid.ContainsInclusive(s);
    const bool bGoalInside = valid.ContainsInclusive(g);
    bool bResult = true;
    // With both ends outside the valid cells the route is a straight line, taken without any test.
    if (!bStartInside && !bGoalInside)
        SetStraightRoute(s, g, &route);
    else
    {
        // At most one end is outside here, so one of the two branches is enough. Without entry
        // points the outside cell goes into the search as it is.
        if (!bStartInside && !m_EntryPoints.IsEmpty())
        {
            const CPoint2i entry = m_EntryPoints.GetClosestPoint(s);
            prefix.AddTail(s);
            prefix.AddTail(entry);
            s = entry;
        }
        else if (!bGoalInside && !m_EntryPoints.IsEmpty())
        {
            const CPoint2i entry = m_EntryPoints.GetClosestPoint(g);
            suffix.AddTail(entry);
            suffix.AddTail(g);
            g = entry;
        }
        bResult = FindUnitRoute(s, g, nMode, &route);
    }

    // Joined only when there is more than the route: the leash tests ask for routes every step.
    CPt2iList joined;
    const bool bJoined = !prefix.IsEmpty() || !suffix.IsEmpty();
    if (bJoined)
    {
        joined.Append(prefix);
        joined.Append(route);
        joined.Append(suffix);
    }
    // The result and the points are separate answers: when the search fails, the leg between the
    // outside end and its entry point is still handed over.
    const CPt2iList& points = bJoined ? joined : route;
    // The route is appended to the caller's list.
    if (!pPath || points.IsEmpty())
        return bResult;
    if (!bWorld)
    {
        pPath->Append(points);
        return bResult;
    }
    const int32_t nCount = points.GetCount();
    int32_t i = 0;
    for (const CPoint2i& cell : points)
    {
        ++i;
        // The ends take the caller's exact world points, because the way through cells and back
        // loses the place within the cell. A route of one point takes the start.
        pPath->AddTail(i == 1 ? from : i == nCount ? to : CellToWorld(cell));
    }
    return bResult;
}

// Answers whether GetUnitPath would give a plain straight route, without building it. The tests
// have to stay in step with that method: both ends outside is straight, one end outside with entry
// points is a detour, and the rest depends on the line.
bool CBattlePathController::IsUnitPathStraight(const CPoint2i& from, const CPoint2i& to) const
{
    const CPoint2i s = WorldToCell(from);
    const CPoint2i g = WorldToCell(to);
    const CRect2i valid = GetValidCellRect();
    const bool bStartInside = valid.ContainsInclusive(s);
    const bool bGoalInside = valid.ContainsInclusive(g);
    if (!bStartInside && !bGoalInside)
        return true;
    if ((!bStartInside || !bGoalInside) && !m_EntryPoints.IsEmpty())
        return false;
    // As FindUnitRoute asks it, node look-ups included.
    int32_t nS = 0;
    int32_t nG = 0;
    return CanGoStraight(s, g, &nS, &nG);
}

bool CBattlePathController::FindUnitRoute(const CPoint2i& s, const CPoint2i& g, int32_t nMode, CPt2iList* pRoute)
{
    // Zero rather than -1, so that CanGoStraight looks up the vertices at both cells.
    int32_t nS = 0;
    int32_t nG = 0;
    if (CanGoStraight(s, g, &nS, &nG))
    {
        SetStraightRoute(s, g, pRoute);
        return true;
    }
    // A goal outside the window around the start forces mode 3. Only mode 4 goes through the
    // databases below, so distant goals without nodes at both ends go to the last resort.
    const int32_t nSearchMode = GetWindowRect(s, VICINITY_SIZE).Contains(g) ? nMode : 3;
    bool bFound = false;
    bool bIsolated = false;
    // When both ends lie on nodes the precomputed path is asked directly, whatever the mode.
    if (nS >= 1 && nG >= 1)
        bFound = m_graph.GetPath(nS, nG, pRoute, CGraph::GRAPH_PRECOMPUTED);
    else if (nSearchMode == 4 && (m_pNodeFindingDB || m_pVicinityDB))
        bIsolated = !FindRouteThroughDatabases(nS, nG, s, g, pRoute, &bFound);
    // An isolated temporary node bars the last resort: nothing would join it to the graph.
    if (bIsolated)
        return false;
    if (bFound)
        return true;
    return FindRouteLastResort(s, g, pRoute);
}

// The result is false only when a temporary node saw no other vertex; whether a route was found is
// told through pbFound. Ends that are already nodes are used as they are, which saves adding a
// temporary one.
bool CBattlePathController::FindRouteThroughDatabases(int32_t nS, int32_t nG, const CPoint2i& s, const CPoint2i& g,
                                                      CPt2iList* pRoute, bool* pbFound)
{
    bool bIsolated = false;
    if (nS >= 1)
        *pbFound = GetPath(nS, g, pRoute);
    else if (nG >= 1)
    {
        *pbFound = GetPath(nG, s, pRoute);
        // The route was looked up from the goal back to the start. The whole list is turned round,
        // so it must have been empty before.
        if (*pbFound)
            pRoute->Reverse();
    }
    else
    {
        // The edges AddNode gives this node are what GetPath goes over to find a neighbour with a
        // stored way to the goal.
        const int32_t t1 = AddNode(s, false, true, &bIsolated);
        if (!bIsolated)
        {
            *pbFound = GetPath(t1, g, pRoute);
            if (!*pbFound)
            {
                // The goal is joined only once the look-up from the start has failed, since adding
                // a node means testing its line to the other vertices.
                const int32_t t2 = AddNode(g, false, true, &bIsolated);
                if (!bIsolated)
                    *pbFound = m_graph.GetPath(t1, t2, pRoute, CGraph::GRAPH_PRECOMPUTED);
            }
        }
    }
    // Reached from all three branches, so no temporary node stays in the graph for the next
    // search.
    RemoveTemporaryNodes();
    return !bIsolated;
}

bool CBattlePathController::FindRouteLastResort(const CPoint2i& s, const CPoint2i& g, CPt2iList* pRoute)
{
    // Found so, both temporary nodes saw a vertex: neither was isolated.
    if (FindRouteLastResortBySight(s, g, pRoute))
        return true;
    return FindRouteLastResortInGraph(s, g, pRoute);
}

bool CBattlePathController::FindRouteLastResortInGraph(const CPoint2i& s, const CPoint2i& g, CPt2iList* pRoute)
{
    bool bStartIsolated = false;
    bool bGoalIsolated = false;
    // Both nodes are added even if the first is isolated, because the result depends on both. The
    // goal is added second and may be joined to the start.
    const int32_t u1 = AddNode(s, false, true, &bStartIsolated);
    const int32_t u2 = AddNode(g, false, true, &bGoalIsolated);
    pRoute->RemoveAll();
    if (!m_graph.GetPath(u1, u2, pRoute, CGraph::GRAPH_PRECOMPUTED))
    {
        pRoute->RemoveAll();
        // When the graph has no path, the route goes across one linked pair, first from list A to
        // list B and, only if that gives nothing, the other way. If both fail the route stays
        // empty.
        if (!FindLinkedRoute(u1, u2, m_LinkNodesA, m_LinkNodesB, pRoute))
            FindLinkedRoute(u1, u2, m_LinkNodesB, m_LinkNodesA, pRoute);
    }
    RemoveTemporaryNodes();
    // Tells whether both ends were joined to the graph, not whether the route has points.
    return !bStartIsolated && !bGoalIsolated;
}

// Tries each linked pair in turn: from u1 to the node in the first list, across, and from its
// partner in the second list to u2. pRoute is replaced when a better candidate turns up and left
// untouched when no pair works.
bool CBattlePathController::FindLinkedRoute(int32_t u1, int32_t u2, const CIntList& first, const CIntList& second,
                                            CPt2iList* pRoute)
{
    bool bKept = false;
    int32_t nBestLength = 0;
    for (int32_t k = 1; k <= first.GetCount(); ++k)
    {
        int32_t a = 0;
        int32_t b = 0;
        // The lists may differ in length; the pairs end with the shorter one.
        if (!first.GetAt(k, a) || !second.GetAt(k, b))
            break;
        CPt2iList candidate;
        if (!m_graph.GetPath(u1, a, &candidate, CGraph::GRAPH_PRECOMPUTED))
            continue;
        CPt2iList secondLeg;
        if (!m_graph.GetPath(b, u2, &secondLeg, CGraph::GRAPH_PRECOMPUTED))
            continue;
        candidate.Append(secondLeg);
        const int32_t nLength = candidate.SumDistancesFromFirst();
        // The flag lets the first candidate in whatever its length. After that only a strictly
        // shorter one replaces it, so the earlier pair wins a tie.
        if (!bKept || nLength < nBestLength)
        {
            *pRoute = candidate;
            nBestLength = nLength;
            bKept = true;
        }
    }
    return bKept;
}
