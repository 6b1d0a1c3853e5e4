// Routes over the cost grid of a path map: a best-first search between two points with a node
// budget, and a flood that gives the cost of every cell reachable from one point. The world map
// plans its routes and its move-cost tables with it; both owners construct it with a cap of 500.
#pragma once

#include "foundation/PathMapInformation.h"
#include "foundation/PathOpenList.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "foundation/UIntMap.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

// One visited cell of a search, one cache line.
struct alignas(64) CPathNode
{
    double f = 0.0; // g + h, the order of the open list
    double h = 0.0; // estimate of the rest of the way
    double g = 0.0; // best cost found so far from the start
    CPoint2i cell;
    CPathNode* parent = nullptr;
    // The directions of the steps to the nodes reached from this one, in the order they were
    // reached: a cell has one node per search, so a direction names the child (and a node fits in
    // a cache line).
    uint8_t childDirections[8];
    uint8_t nChildren = 0;
    bool bClosed = false; // taken from the open list
};

class CPathFinder
{
public:
    // Search flags of the region search.
    enum
    {
        PATHFIND_GRID_FALLBACK = 1, // the database had no route
        PATHFIND_CLAMPED = 2,       // an end cell was clamped into the database's rectangle
        PATHFIND_REVERSED = 4,      // the database stores the pair the other way round
    };

    explicit CPathFinder(int32_t nMaxNodesCap);
    virtual ~CPathFinder();
    CPathFinder(const CPathFinder&) = delete;
    CPathFinder& operator=(const CPathFinder&) = delete;

    // The route between two world points: in travel order the centres of the cells after the start
    // cell (all, or only where the route turns), then the exact target. False, out untouched, when
    // an end cannot be entered, the budget runs out or no route exists.
    bool FindPath(const CPoint2i& from, const CPoint2i& to, bool bTurnsOnly, CPt2iList* pOut, CPathMapInformation* pMap,
                  int32_t nMaxNodes, int32_t* pNodeCount);
    bool FindGridPath(const CPoint2i& from, const CPoint2i& to, bool bTurnsOnly, CPt2iList* pOut,
                      CPathMapInformation* pMap, int32_t nMaxNodes, int32_t* pNodeCount);
    bool FindRegionPath(const CPoint2i& from, const CPoint2i& to, bool bTurnsOnly, CPt2iList* pOut,
                        CPathMapInformation* pMap, int32_t nMaxNodes, int32_t* pNodeCount, int32_t* pFlags);

    // Floods from the source over every cell reachable within dMaxCost and sets, per reached cell
    // index, (predecessor index << 14) | cost, or the cost rounded up when dMaxCost is the largest
    // double. Excluded cells are never entered.
    void ComputeCostTable(const CPoint2i& source, double dMaxCost, CUIntMap* pOut, CPathMapInformation* pMap,
                          const CPt2iList* pExcluded);

    // 3 x min(dx, dy) + 2 x (max - min): a diagonal step counts 3, a straight one 2.
    static int32_t GetHeuristicCost(const CPoint2i& a, const CPoint2i& b);
    // Direction 0 is north (0, -1), then clockwise; any other value gives (0, 0).
    static CPoint2i GetDirectionOffset(int32_t nDirection);
    // Clamps both cells into the database's rectangle; true when either changed.
    static bool ClampEndCells(const CPoint2i& start, const CPoint2i& goal, CPoint2i* pStart, CPoint2i* pGoal);

    DWORD GetLongestSearch() const { return m_dwLongestSearch; }
    int32_t GetSearchCount() const { return m_nSearchCount; }
    DWORD GetTotalSearchTime() const { return m_dwTotalSearchTime; }
    int32_t GetTotalNodes() const { return m_nTotalNodes; }

private:
    CPathNode* SearchNodes(const CPoint2i& start, const CPoint2i& goal, int32_t nMaxNodes, int32_t* pNodeCount);
    void GenerateSuccessors(CPathNode* pBest, const CPoint2i& goal);
    void GenerateInnerSuccessors(CPathNode* pBest, const CPoint2i& goal);
    // The step to cell at cost g in all, whose node (or null) is in pSlot.
    void GenerateSuccessor(CPathNode* pBest, int32_t nDirection, const CPoint2i& cell, double g, CPathNode*& pSlot,
                           const CPoint2i& goal);
    void PropagateDown(CPathNode* pNode);
    void ImproveChildren(CPathNode* pNode);
    // The child's route through the node at cost g in all, when that is cheaper.
    void ImproveChild(CPathNode* pNode, CPathNode* pChild, double g);
    void FreeNodes();
    // The cost of each of the eight steps out of a cell of the flood, NO_STEP where the neighbour
    // cannot be entered.
    void WorkOutStepCosts(int32_t nCell, int32_t nWidth, const CRect2i& valid, const std::vector<uint8_t>& excluded,
                          double* pSteps) const;
    void WriteRoute(const CPathNode* pGoal, const CPoint2i& start, const CPoint2i& to, bool bTurnsOnly,
                    CPt2iList* pOut) const;

    CPathNode* NewNode();
    // The node of a cell, or null; every cell has at most one node per search.
    CPathNode*& NodeAt(const CPoint2i& cell)
    {
        if (static_cast<uint32_t>(cell.x) < static_cast<uint32_t>(m_nIndexWidth) &&
            static_cast<uint32_t>(cell.y) < static_cast<uint32_t>(m_nIndexHeight))
            return m_nodeByCell[CellIndex(cell)];
        return NodeOffGrid(cell);
    }
    size_t CellIndex(const CPoint2i& cell) const { return static_cast<size_t>(cell.x) * m_nIndexHeight + cell.y; }
    bool IsInnerCell(const CPoint2i& cell) const
    {
        return cell.x >= m_innerCells.left && cell.x <= m_innerCells.right && cell.y >= m_innerCells.top &&
               cell.y <= m_innerCells.bottom;
    }
    CPathNode*& NodeOffGrid(const CPoint2i& cell);
    void PrepareCellIndex();

    DWORD m_dwLongestSearch = 0;
    int32_t m_nSearchCount = 0;
    DWORD m_dwTotalSearchTime = 0;
    int32_t m_nTotalNodes = 0;
    int32_t m_nMaxNodesCap = 0;
    CPathMapInformation* m_pPathMap = nullptr;

    CPathOpenList<CPathNode> m_open;
    std::vector<CPathNode*> m_stack;

    // Node storage reused between searches, in chunks so that nodes never move.
    std::vector<std::unique_ptr<CPathNode[]>> m_nodeChunks;
    size_t m_nNodesUsed = 0;
    // Nodes by cell index for cells on the grid, by packed cell for those off it (maps without
    // strict bounds read such cells from the nearest edge and may let a search step onto them).
    std::vector<CPathNode*> m_nodeByCell;
    std::unordered_map<uint64_t, CPathNode*> m_nodeOffGrid;
    int32_t m_nIndexWidth = 0;
    int32_t m_nIndexHeight = 0;
    // The map's cost bytes during a search, the inclusive rectangle of cells whose neighbours all
    // read their own bytes (empty when none do), and each direction's offset of cell index.
    const BYTE* m_pCostBytes = nullptr;
    CRect2i m_innerCells{0, 0, -1, -1};
    ptrdiff_t m_anStepOffset[8] = {};
};
