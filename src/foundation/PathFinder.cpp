#include "foundation/PathFinder.h"

#include "foundation/Log.h"
#include "foundation/OpenCellSet.h"
#include "foundation/SysClock.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>

namespace
{
constexpr int32_t DIRECTION_OFFSETS[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
constexpr size_t NODE_CHUNK = 4096;

// The database's rectangle of cells, edges included.
constexpr int32_t PATHDB_MAX_X = 199;
constexpr int32_t PATHDB_MAX_Y = 132;

// The packed cost table: predecessor index above, cost in the low bits.
constexpr int32_t COST_BITS = 14;
constexpr uint32_t MAX_PACKED_PREDECESSOR = 262143;
constexpr uint32_t MAX_PACKED_COST = 16383;
// A cheaper way must win by more than this to replace a cost already found.
constexpr double COST_IMPROVEMENT = 0.001;
// A step cost no step has: the neighbour cannot be entered.
constexpr double NO_STEP = -1.0;

// The eight directions as indices 0..7 of the offset table; a step's direction is what the route
// writer compares to find the turns.
int32_t GetStepDirection(const CPoint2i& from, const CPoint2i& to)
{
    const int32_t dx = to.x - from.x;
    const int32_t dy = to.y - from.y;
    for (int32_t d = 0; d < 8; ++d)
        if (DIRECTION_OFFSETS[d][0] == dx && DIRECTION_OFFSETS[d][1] == dy)
            return d;
    return -1;
}

uint64_t PackCell(const CPoint2i& cell)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(cell.x)) << 32) | static_cast<uint32_t>(cell.y);
}
} // namespace

CPathFinder::CPathFinder(int32_t nMaxNodesCap) : m_nMaxNodesCap(nMaxNodesCap)
{
    LOG_Message(100, "Entering CPathFinder::CPathFinder\n");
}

CPathFinder::~CPathFinder() = default;

int32_t CPathFinder::GetHeuristicCost(const CPoint2i& a, const CPoint2i& b)
{
    const int32_t dx = std::abs(a.x - b.x);
    const int32_t dy = std::abs(a.y - b.y);
    const int32_t nMin = std::min(dx, dy);
    const int32_t nMax = std::max(dx, dy);
    return 3 * nMin + 2 * (nMax - nMin);
}

CPoint2i CPathFinder::GetDirectionOffset(int32_t nDirection)
{
    if (nDirection < 0 || nDirection > 7)
        return CPoint2i(0, 0);
    return CPoint2i(DIRECTION_OFFSETS[nDirection][0], DIRECTION_OFFSETS[nDirection][1]);
}

bool CPathFinder::ClampEndCells(const CPoint2i& start, const CPoint2i& goal, CPoint2i* pStart, CPoint2i* pGoal)
{
    const CPoint2i clampedStart(std::clamp(start.x, 0, PATHDB_MAX_X), std::clamp(start.y, 0, PATHDB_MAX_Y));
    const CPoint2i clampedGoal(std::clamp(goal.x, 0, PATHDB_MAX_X), std::clamp(goal.y, 0, PATHDB_MAX_Y));
    if (pStart)
        *pStart = clampedStart;
    if (pGoal)
        *pGoal = clampedGoal;
    return clampedStart != start || clampedGoal != goal;
}

// ---------------------------------------------------------------------------------------------
// Point-to-point search

bool CPathFinder::FindPath(const CPoint2i& from, const CPoint2i& to, bool bTurnsOnly, CPt2iList* pOut,
                           CPathMapInformation* pMap, int32_t nMaxNodes, int32_t* pNodeCount)
{
    const DWORD dwStart = SYS_GetTime();
    ++m_nSearchCount;
    bool bFound = false;
    if (pMap && pOut && pMap->IsPassableWorld(from) && pMap->IsPassableWorld(to))
    {
        if (pMap->GetPathDB())
            bFound = FindRegionPath(from, to, bTurnsOnly, pOut, pMap, nMaxNodes, pNodeCount, nullptr);
        else
            bFound = FindGridPath(from, to, bTurnsOnly, pOut, pMap, nMaxNodes, pNodeCount);
    }
    const DWORD dwElapsed = SYS_GetTime() - dwStart;
    m_dwLongestSearch = std::max(m_dwLongestSearch, dwElapsed);
    m_dwTotalSearchTime += dwElapsed;
    return bFound;
}

bool CPathFinder::FindGridPath(const CPoint2i& from, const CPoint2i& to, bool bTurnsOnly, CPt2iList* pOut,
                               CPathMapInformation* pMap, int32_t nMaxNodes, int32_t* pNodeCount)
{
    if (nMaxNodes < 1 || !pMap || !pOut)
        return false;
    m_pPathMap = pMap;
    FreeNodes();
    PrepareCellIndex();
    const CPoint2i start = pMap->WorldToCell(from);
    const CPoint2i goal = pMap->WorldToCell(to);
    const CPathNode* pGoal = SearchNodes(start, goal, nMaxNodes, pNodeCount);
    if (pGoal)
        WriteRoute(pGoal, start, to, bTurnsOnly, pOut);
    FreeNodes();
    m_pPathMap = nullptr;
    return pGoal != nullptr;
}

// In travel order: the centres of the cells after the start cell (all of them, or only those where
// the route turns), then the exact target standing for the goal cell.
void CPathFinder::WriteRoute(const CPathNode* pGoal, const CPoint2i& start, const CPoint2i& to, bool bTurnsOnly,
                             CPt2iList* pOut) const
{
    pOut->AddTail(to);
    int32_t nLastDirection = -1;
    if (pGoal->parent)
        nLastDirection = GetStepDirection(pGoal->parent->cell, pGoal->cell);
    for (const CPathNode* pNode = pGoal->parent; pNode && pNode->cell != start; pNode = pNode->parent)
    {
        if (!bTurnsOnly)
        {
            pOut->AddHead(m_pPathMap->CellToWorld(pNode->cell));
            continue;
        }
        const int32_t nDirection = pNode->parent ? GetStepDirection(pNode->parent->cell, pNode->cell) : -1;
        if (nDirection != nLastDirection)
            pOut->AddHead(m_pPathMap->CellToWorld(pNode->cell));
        nLastDirection = nDirection;
    }
}

CPathNode* CPathFinder::SearchNodes(const CPoint2i& start, const CPoint2i& goal, int32_t nMaxNodes, int32_t* pNodeCount)
{
    CPathNode* pStart = NewNode();
    pStart->h = GetHeuristicCost(start, goal);
    pStart->f = pStart->h;
    pStart->cell = start;
    NodeAt(start) = pStart;
    m_open.InsertSorted(pStart);

    CPathNode* pFound = nullptr;
    int32_t nCount = 0;
    while (!m_open.IsEmpty())
    {
        CPathNode* pBest = m_open.PopFront();
        pBest->bClosed = true;
        ++nCount;
        if (pBest->cell == goal)
        {
            pFound = pBest;
            break;
        }
        // The goal may still be taken as the node after the last expansion the budget allows.
        if (nCount > nMaxNodes)
            break;
        GenerateSuccessors(pBest, goal);
    }
    m_nTotalNodes += nCount;
    if (pNodeCount)
        *pNodeCount = nCount;
    return pFound;
}

// Inline in both successor loops: it runs for every step out of every node taken.
[[gnu::always_inline]] inline void CPathFinder::GenerateSuccessor(CPathNode* pBest, int32_t nDirection,
                                                                  const CPoint2i& cell, double g, CPathNode*& pSlot,
                                                                  const CPoint2i& goal)
{
    CPathNode* pNode = pSlot;
    if (pNode)
    {
        // A better way to a known cell: open nodes keep their place in the list, closed ones pass
        // the saving on to the nodes reached through them and are never reopened.
        if (g < pNode->g)
        {
            pNode->g = g;
            pNode->parent = pBest;
            pNode->f = g + pNode->h;
            if (pNode->bClosed)
                PropagateDown(pNode);
        }
    }
    else
    {
        pNode = NewNode();
        pNode->parent = pBest;
        pNode->g = g;
        pNode->h = GetHeuristicCost(cell, goal);
        pNode->f = g + pNode->h;
        pNode->cell = cell;
        pSlot = pNode;
        m_open.InsertSorted(pNode);
    }
    pBest->childDirections[pBest->nChildren++] = static_cast<uint8_t>(nDirection);
}

void CPathFinder::GenerateSuccessors(CPathNode* pBest, const CPoint2i& goal)
{
    const int32_t x = pBest->cell.x;
    const int32_t y = pBest->cell.y;
    if (IsInnerCell(pBest->cell))
    {
        GenerateInnerSuccessors(pBest, goal);
        return;
    }
    const CPathMapInformation& map = *m_pPathMap;
    const bool bNorth = map.IsPassable(CPoint2i(x, y - 1));
    const bool bEast = map.IsPassable(CPoint2i(x + 1, y));
    const bool bSouth = map.IsPassable(CPoint2i(x, y + 1));
    const bool bWest = map.IsPassable(CPoint2i(x - 1, y));
    // A diagonal step needs one open side beside it, so that no route squeezes between two walls.
    const bool bNorthEast = (bNorth || bEast) && map.IsPassable(CPoint2i(x + 1, y - 1));
    const bool bSouthEast = (bSouth || bEast) && map.IsPassable(CPoint2i(x + 1, y + 1));
    const bool bSouthWest = (bSouth || bWest) && map.IsPassable(CPoint2i(x - 1, y + 1));
    const bool bNorthWest = (bNorth || bWest) && map.IsPassable(CPoint2i(x - 1, y - 1));
    const bool abAllowed[8] = {bNorth, bNorthEast, bEast, bSouthEast, bSouth, bSouthWest, bWest, bNorthWest};
    for (int32_t d = 0; d < 8; ++d)
    {
        if (!abAllowed[d])
            continue;
        const CPoint2i cell(x + DIRECTION_OFFSETS[d][0], y + DIRECTION_OFFSETS[d][1]);
        GenerateSuccessor(pBest, d, cell, pBest->g + m_pPathMap->GetMoveCost(cell, pBest->cell), NodeAt(cell), goal);
    }
}

// The same steps as above for a cell whose neighbours all read their own cost bytes: the bytes
// and the nodes are found at fixed offsets from the cell's index. What the loop reads is copied
// first: the writes of the child directions (bytes) would otherwise make every member read again.
void CPathFinder::GenerateInnerSuccessors(CPathNode* pBest, const CPoint2i& goal)
{
    const size_t nCell = CellIndex(pBest->cell);
    const BYTE* const pCosts = m_pCostBytes + nCell;
    CPathNode** const ppNodes = m_nodeByCell.data() + nCell;
    ptrdiff_t anOffset[8];
    std::copy(std::begin(m_anStepOffset), std::end(m_anStepOffset), anOffset);
    const BYTE nCostMode = m_pPathMap->GetCostMode();
    const BYTE nFromCost = *pCosts;
    const CPoint2i from = pBest->cell;
    const CPoint2i to = goal;
    const auto passable = [&](int32_t d) { return CPathMapInformation::IsPassableCostByte(pCosts[anOffset[d]]); };
    const bool bNorth = passable(0);
    const bool bEast = passable(2);
    const bool bSouth = passable(4);
    const bool bWest = passable(6);
    const bool abAllowed[8] = {bNorth, (bNorth || bEast) && passable(1), bEast, (bSouth || bEast) && passable(3),
                               bSouth, (bSouth || bWest) && passable(5), bWest, (bNorth || bWest) && passable(7)};
    for (int32_t d = 0; d < 8; ++d)
    {
        if (!abAllowed[d])
            continue;
        const CPoint2i cell(from.x + DIRECTION_OFFSETS[d][0], from.y + DIRECTION_OFFSETS[d][1]);
        const double dStep = CPathMapInformation::GetStepCost(nCostMode, (d & 1) != 0, pCosts[anOffset[d]], nFromCost);
        GenerateSuccessor(pBest, d, cell, pBest->g + dStep, ppNodes[anOffset[d]], to);
    }
}

[[gnu::always_inline]] inline void CPathFinder::ImproveChild(CPathNode* pNode, CPathNode* pChild, double g)
{
    if (g < pChild->g)
    {
        pChild->g = g;
        pChild->parent = pNode;
        pChild->f = g + pChild->h;
        m_stack.push_back(pChild);
    }
}

void CPathFinder::ImproveChildren(CPathNode* pNode)
{
    // A child is never the node itself, so the node's g holds through the loop.
    const double gFrom = pNode->g;
    const uint8_t nChildren = pNode->nChildren;
    if (IsInnerCell(pNode->cell))
    {
        const size_t nCell = CellIndex(pNode->cell);
        const BYTE* pCosts = m_pCostBytes + nCell;
        CPathNode* const* ppNodes = m_nodeByCell.data() + nCell;
        const BYTE nCostMode = m_pPathMap->GetCostMode();
        const BYTE nFromCost = *pCosts;
        for (uint8_t i = 0; i < nChildren; ++i)
        {
            const int32_t d = pNode->childDirections[i];
            const ptrdiff_t nOffset = m_anStepOffset[d];
            ImproveChild(pNode, ppNodes[nOffset],
                         gFrom + CPathMapInformation::GetStepCost(nCostMode, (d & 1) != 0, pCosts[nOffset], nFromCost));
        }
        return;
    }
    for (uint8_t i = 0; i < nChildren; ++i)
    {
        const int32_t d = pNode->childDirections[i];
        CPathNode* pChild =
            NodeAt(CPoint2i(pNode->cell.x + DIRECTION_OFFSETS[d][0], pNode->cell.y + DIRECTION_OFFSETS[d][1]));
        ImproveChild(pNode, pChild, gFrom + m_pPathMap->GetMoveCost(pChild->cell, pNode->cell));
    }
}

void CPathFinder::PropagateDown(CPathNode* pNode)
{
    ImproveChildren(pNode);
    while (!m_stack.empty())
    {
        CPathNode* pTop = m_stack.back();
        m_stack.pop_back();
        ImproveChildren(pTop);
    }
}

// ---------------------------------------------------------------------------------------------
// Nodes

CPathNode* CPathFinder::NewNode()
{
    const size_t nChunk = m_nNodesUsed / NODE_CHUNK;
    if (nChunk == m_nodeChunks.size())
        m_nodeChunks.push_back(std::make_unique<CPathNode[]>(NODE_CHUNK));
    CPathNode* pNode = &m_nodeChunks[nChunk][m_nNodesUsed % NODE_CHUNK];
    // The child slots past nChildren are never read: they are left as they are.
    pNode->f = pNode->h = pNode->g = 0.0;
    pNode->parent = nullptr;
    pNode->nChildren = 0;
    pNode->bClosed = false;
    ++m_nNodesUsed;
    return pNode;
}

void CPathFinder::PrepareCellIndex()
{
    const CSize2i& grid = m_pPathMap->GetGridSize();
    m_pCostBytes = m_pPathMap->GetCostBytes();
    m_innerCells = m_pPathMap->GetInnerCostCells();
    if (grid.cx != m_nIndexWidth || grid.cy != m_nIndexHeight)
    {
        m_nIndexWidth = std::max(0, grid.cx);
        m_nIndexHeight = std::max(0, grid.cy);
        m_nodeByCell.assign(static_cast<size_t>(m_nIndexWidth) * m_nIndexHeight, nullptr);
    }
    // The index is column-major as the cost bytes are, so both take one offset per direction.
    for (int32_t d = 0; d < 8; ++d)
        m_anStepOffset[d] = static_cast<ptrdiff_t>(DIRECTION_OFFSETS[d][0]) * m_nIndexHeight + DIRECTION_OFFSETS[d][1];
    if (!m_pCostBytes || grid.cx != m_nIndexWidth || grid.cy != m_nIndexHeight)
        m_innerCells = CRect2i(0, 0, -1, -1);
}

CPathNode*& CPathFinder::NodeOffGrid(const CPoint2i& cell)
{
    return m_nodeOffGrid[PackCell(cell)];
}

void CPathFinder::FreeNodes()
{
    for (size_t i = 0; i < m_nNodesUsed; ++i)
    {
        const CPoint2i& cell = m_nodeChunks[i / NODE_CHUNK][i % NODE_CHUNK].cell;
        if (cell.x >= 0 && cell.y >= 0 && cell.x < m_nIndexWidth && cell.y < m_nIndexHeight)
            m_nodeByCell[CellIndex(cell)] = nullptr;
    }
    m_nodeOffGrid.clear();
    m_nNodesUsed = 0;
    m_open.Clear();
    m_stack.clear();
}

// ---------------------------------------------------------------------------------------------
// Region search over the path database

bool CPathFinder::FindRegionPath(const CPoint2i& from, const CPoint2i& to, bool bTurnsOnly, CPt2iList* pOut,
                                 CPathMapInformation* pMap, int32_t nMaxNodes, int32_t* pNodeCount, int32_t* pFlags)
{
    if (!pMap || !pOut)
        return false;
    int32_t nFlags = 0;
    const CPoint2i start = pMap->WorldToCell(from);
    const CPoint2i goal = pMap->WorldToCell(to);
    CPoint2i clampedStart;
    CPoint2i clampedGoal;
    if (ClampEndCells(start, goal, &clampedStart, &clampedGoal))
        nFlags |= PATHFIND_CLAMPED;
    const bool bStartClamped = clampedStart != start;
    const bool bGoalClamped = clampedGoal != goal;

    CPt2iList route;
    bool bFound = false;
    if (pMap->GetPathDB() && pMap->GetPathDB()->GetRoute(clampedStart, clampedGoal, &route, &nFlags, true))
    {
        if (bStartClamped)
            pOut->AddTail(pMap->CellToWorld(clampedStart));
        size_t nLeft = route.GetCount();
        for (const CPoint2i& cell : route)
        {
            if (--nLeft > 0)
            {
                pOut->AddTail(pMap->CellToWorld(cell));
                continue;
            }
            if (bGoalClamped)
                pOut->AddTail(pMap->CellToWorld(clampedGoal));
            pOut->AddTail(to);
        }
        bFound = true;
    }
    else
    {
        nFlags |= PATHFIND_GRID_FALLBACK;
        const int32_t nBudget = std::min(nMaxNodes, m_nMaxNodesCap);
        const CPoint2i searchFrom = bStartClamped ? pMap->CellToWorld(clampedStart) : from;
        const CPoint2i searchTo = bGoalClamped ? pMap->CellToWorld(clampedGoal) : to;
        CPt2iList gridRoute;
        bFound = FindGridPath(searchFrom, searchTo, bTurnsOnly, &gridRoute, pMap, nBudget, pNodeCount);
        if (bFound)
        {
            if (bStartClamped)
                pOut->AddTail(searchFrom);
            for (const CPoint2i& point : gridRoute)
                if (bStartClamped || bGoalClamped || point != from)
                    pOut->AddTail(point);
        }
    }
    if (pFlags)
        *pFlags = nFlags;
    return bFound;
}

// ---------------------------------------------------------------------------------------------
// Cost flood

void CPathFinder::WorkOutStepCosts(int32_t nCell, int32_t nWidth, const CRect2i& valid,
                                   const std::vector<uint8_t>& excluded, double* pSteps) const
{
    const CPoint2i cell(nCell % nWidth, nCell / nWidth);
    for (int32_t d = 0; d < 8; ++d)
    {
        const CPoint2i n(cell.x + DIRECTION_OFFSETS[d][0], cell.y + DIRECTION_OFFSETS[d][1]);
        pSteps[d] = NO_STEP;
        if (!valid.Contains(n) || !m_pPathMap->IsPassable(n) || excluded[static_cast<size_t>(n.y) * nWidth + n.x])
            continue;
        pSteps[d] = m_pPathMap->GetMoveCost(n, cell);
    }
}

void CPathFinder::ComputeCostTable(const CPoint2i& source, double dMaxCost, CUIntMap* pOut, CPathMapInformation* pMap,
                                   const CPt2iList* pExcluded)
{
    if (!pMap || !pOut)
        return;
    m_pPathMap = pMap;
    const int32_t cx = pMap->GetGridSize().cx;
    const int32_t cy = pMap->GetGridSize().cy;
    const CPoint2i sourceCell = pMap->WorldToCell(source);
    // A source off the grid has no cell to flood from.
    if (sourceCell.x < 0 || sourceCell.y < 0 || sourceCell.x >= cx || sourceCell.y >= cy)
    {
        m_pPathMap = nullptr;
        return;
    }
    enum : uint8_t
    {
        FLOOD_NONE,
        FLOOD_OPEN,
        FLOOD_CLOSED,
    };
    const size_t nCells = static_cast<size_t>(cx) * cy;
    std::vector<uint8_t> state(nCells, FLOOD_NONE);
    std::vector<uint8_t> excluded(nCells, 0);
    std::vector<double> cost(nCells, 0.0);
    std::vector<int32_t> predecessor(nCells, -1);
    if (pExcluded)
        for (const CPoint2i& cell : *pExcluded)
            if (cell.x >= 0 && cell.y >= 0 && cell.x < cx && cell.y < cy)
                excluded[static_cast<size_t>(cell.y) * cx + cell.x] = 1;

    // The open records are taken by smallest cell index, not by smallest cost.
    COpenCellSet open(nCells);
    const int32_t nSource = sourceCell.y * cx + sourceCell.x;
    state[nSource] = FLOOD_OPEN;
    predecessor[nSource] = nSource;
    open.Add(nSource);
    const CRect2i& valid = pMap->GetValidCells();
    // A cell is opened again each time a cheaper way reaches it (hundreds of times, on a world
    // map): the costs of its eight steps are worked out when it is first taken, and kept.
    std::vector<uint8_t> stepsKnown(nCells, 0);
    const std::unique_ptr<double[]> stepCosts(new double[nCells * 8]);
    while (!open.IsEmpty())
    {
        const int32_t i = open.TakeSmallest();
        state[i] = FLOOD_CLOSED;
        double* const steps = &stepCosts[static_cast<size_t>(i) * 8];
        if (!stepsKnown[i])
        {
            WorkOutStepCosts(i, cx, valid, excluded, steps);
            stepsKnown[i] = 1;
        }
        for (int32_t d = 0; d < 8; ++d)
        {
            if (steps[d] == NO_STEP)
                continue;
            const int32_t j = i + DIRECTION_OFFSETS[d][1] * cx + DIRECTION_OFFSETS[d][0];
            const double c = steps[d] + cost[i];
            if (c > dMaxCost)
                continue;
            if (state[j] == FLOOD_NONE)
            {
                state[j] = FLOOD_OPEN;
                cost[j] = c;
                predecessor[j] = i;
                open.Add(j);
            }
            else if (c + COST_IMPROVEMENT < cost[j])
            {
                if (predecessor[i] == j)
                    LOG_Message(100, state[j] == FLOOD_OPEN
                                         ? "Warning:Pathfinder creating a 2 node cycle during openlist processing\n"
                                         : "Warning:Pathfinder creating a 2 node cycle doing closedlist update\n");
                cost[j] = c;
                predecessor[j] = i;
                if (state[j] == FLOOD_CLOSED)
                {
                    state[j] = FLOOD_OPEN;
                    open.Add(j);
                }
            }
        }
    }

    const bool bRounded = dMaxCost == DBL_MAX;
    for (size_t i = 0; i < nCells; ++i)
    {
        if (state[i] != FLOOD_CLOSED)
            continue;
        if (bRounded)
        {
            pOut->Set(static_cast<uint32_t>(i), static_cast<uint32_t>(static_cast<int64_t>(std::ceil(cost[i]))));
            continue;
        }
        const uint32_t nPredecessor = static_cast<uint32_t>(predecessor[i]);
        const uint32_t nCost = static_cast<uint32_t>(static_cast<int64_t>(cost[i]));
        if (nPredecessor > MAX_PACKED_PREDECESSOR)
        {
            LOG_Message(100, "Warning::Overflow in pathfinder data.  ");
            LOG_Message(100, "Predecessor with index %u found (max allowed is %u).  ", nPredecessor,
                        MAX_PACKED_PREDECESSOR);
            LOG_Message(100, "Reduce grid size (either shrink playable area or increase size of each cell)\n");
        }
        if (nCost > MAX_PACKED_COST)
        {
            LOG_Message(100, "Warning::Overflow in pathfinder cost. ");
            LOG_Message(100, "Path from (%d,%d) to (%d, %d) cost %d, which is > allowed max of %d", sourceCell.x,
                        sourceCell.y, static_cast<int32_t>(i % cx), static_cast<int32_t>(i / cx),
                        static_cast<int32_t>(nCost), static_cast<int32_t>(MAX_PACKED_COST));
            LOG_Message(100, "Reduce cost of travel in world (add more roads/plains, take out mountains)\n");
        }
        pOut->Set(static_cast<uint32_t>(i), (nPredecessor << COST_BITS) | nCost);
    }
    m_pPathMap = nullptr;
}
