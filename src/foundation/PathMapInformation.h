// The grid on which ground movement is costed: a map cut into equal cells, one cost byte per cell,
// a rectangle of valid cells, the rules for stepping to a neighbour, and what path finding needs
// beside the grid: the route graph, the nearest-vertex table, an optional path database, free
// zones in which every straight line is clear, cell links and the hexagon geometry.
#pragma once

#include "foundation/BlockedCellGrid.h"
#include "foundation/CellClearance.h"
#include "foundation/FileStream.h"
#include "foundation/Graph.h"
#include "foundation/Hexagon2i.h"
#include "foundation/NearbyVertexTable.h"
#include "foundation/PathDB.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "foundation/Rect2i.h"
#include "foundation/Rect2iList.h"
#include "foundation/Size2i.h"
#include "foundation/UIntMap.h"

#include <cmath>
#include <memory>
#include <vector>

class CPathMapInformation
{
public:
    // Cost bytes: these two cannot be entered; every other value is the cell's cost.
    static constexpr BYTE COST_BLOCKED = 252;
    static constexpr BYTE COST_IMPASSABLE = 255;
    // What Init fills the grid with.
    static constexpr BYTE COST_UNSET = 253;
    // The costs of open ground: plain, road and bridge.
    static constexpr BYTE COST_OPEN = 1;
    static constexpr BYTE COST_OPEN_ROAD = 250;
    static constexpr BYTE COST_OPEN_BRIDGE = 251;
    // Step costs taken from the grid (any other mode than the uniform one).
    static constexpr BYTE COST_MODE_UNIFORM = 1;

    CPathMapInformation();
    virtual ~CPathMapInformation();
    CPathMapInformation(const CPathMapInformation&) = delete;
    CPathMapInformation& operator=(const CPathMapInformation&) = delete;

    void Init(int32_t nMapWidth, int32_t nMapHeight, int32_t nCellWidth, int32_t nCellHeight, int32_t nCostMode,
              int32_t nStrictBounds, int32_t nMapParam, const char* pPathDBFileName, double dHexagonAngle,
              double dHexagonWidth);
    void FreeGrids();
    // The path-map file, versions 1 to 5. False, with a log line, for an unknown version or a file
    // whose counts do not fit it; the map is then freed.
    bool Read(CFileStream& stream);
    // Version 5 (what our map builder and the tests write).
    bool Write(CFileStream& stream) const;

    CPoint2i WorldToCell(const CPoint2i& world) const
    {
        if (m_cellSize.cx <= 0 || m_cellSize.cy <= 0)
            return CPoint2i(0, 0);
        return CPoint2i(world.x / m_cellSize.cx, world.y / m_cellSize.cy);
    }
    CPoint2i CellToWorld(const CPoint2i& cell) const;
    CPoint2i IndexToWorld(int32_t nIndex) const;
    CPoint2i IndexToCell(int32_t nIndex) const;
    // y x cells across + x.
    int32_t CellToIndex(const CPoint2i& cell) const { return cell.y * m_gridSize.cx + cell.x; }

    // Inline for a cell inside the valid rectangle and the grid: the walk and the line tests ask
    // it for many cells of every moving unit each step.
    bool IsPassable(const CPoint2i& cell) const
    {
        if (!IsInsideValidCells(cell) || static_cast<uint32_t>(cell.x) >= static_cast<uint32_t>(m_gridSize.cx) ||
            static_cast<uint32_t>(cell.y) >= static_cast<uint32_t>(m_gridSize.cy) || m_aCellCost.empty())
            return IsPassableOutside(cell);
        return IsPassableCostByte(m_aCellCost[static_cast<size_t>(cell.x) * m_gridSize.cy + cell.y]);
    }
    bool IsPassableWorld(const CPoint2i& world) const { return IsPassable(WorldToCell(world)); }
    bool IsPassableEx(const CPoint2i& cell, bool bOpenGroundOnly) const
    {
        return bOpenGroundOnly ? IsOpenGround(cell) : IsPassable(cell);
    }
    // Inline for a cell on the cost grid, as IsPassable: the nearest passable point asks it for
    // every cell it tries.
    bool IsOpenGround(const CPoint2i& cell) const
    {
        if (!IsOnCostGrid(cell))
            return IsOpenGroundOutside(cell);
        const BYTE nCost = m_aCellCost[static_cast<size_t>(cell.x) * m_gridSize.cy + cell.y];
        return nCost == COST_OPEN || nCost == COST_OPEN_ROAD || nCost == COST_OPEN_BRIDGE;
    }
    // Whether any cell of the inclusive range (x0, y0) to (x1, y1) cannot be entered: the answer
    // IsPassable gives cell by cell, read from the blocked-cell grid made from the costs.
    // Inline: every move of every unit asks it for the one to four cells of its rectangle.
    bool IsAnyCellBlocked(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const
    {
        if (x0 > x1 || y0 > y1)
            return false;
        if (m_blockedCells.IsReady())
            return m_blockedCells.IsAnyBlocked(x0, y0, x1, y1);
        return IsAnyCellBlockedUnready(x0, y0, x1, y1);
    }
    // The cell's byte; cells off the grid read the nearest edge cell, and a map without a cost
    // grid reads as impassable.
    BYTE GetCellCost(const CPoint2i& cell) const;
    void SetCellCost(const CPoint2i& cell, BYTE nCost);
    // The cost of one step between cells at most 2 apart on each axis. Inline for two cells on the
    // cost grid, which read their own bytes: the grid search asks it for every step it tries.
    [[gnu::always_inline]] double GetMoveCost(const CPoint2i& a, const CPoint2i& b) const
    {
        if (!IsOnCostGrid(a) || !IsOnCostGrid(b))
            return GetMoveCostOutside(a, b);
        return StepCost(a.x != b.x && a.y != b.y, m_aCellCost[static_cast<size_t>(a.x) * m_gridSize.cy + a.y],
                        m_aCellCost[static_cast<size_t>(b.x) * m_gridSize.cy + b.y]);
    }
    double GetPointListCost(const CPt2iList& worldPoints) const;
    // The cost bytes, cx columns of cy (null without a cost grid), and the inclusive rectangle of
    // cells whose eight neighbours all read their own bytes there: the grid search steps from such
    // cells on the bytes themselves, as IsPassable and GetMoveCost would answer.
    const BYTE* GetCostBytes() const { return m_aCellCost.empty() ? nullptr : m_aCellCost.data(); }
    CRect2i GetInnerCostCells() const;
    static bool IsPassableCostByte(BYTE nCost) { return nCost != COST_BLOCKED && nCost != COST_IMPASSABLE; }
    // One step's cost from its two cells' bytes, as GetMoveCost gives it on the cost grid.
    // The mode is the map's GetCostMode: the grid search reads it once per cell it steps from.
    [[gnu::always_inline]] static double GetStepCost(BYTE nCostMode, bool bDiagonal, BYTE nFrom, BYTE nTo)
    {
        if (nCostMode == COST_MODE_UNIFORM)
            return bDiagonal ? 3.0 : 2.0;
        const int32_t c = (nFrom + nTo) / 2;
        return bDiagonal ? c * std::sqrt(2.0) : static_cast<double>(c);
    }

    void SetCellLink(const CPoint2i& from, const CPoint2i& to);
    // The number of impassable neighbours of (x, y); out gets the last of them in visiting order.
    int32_t CountBlockedNeighbours(int32_t x, int32_t y, CPoint2i* pOut) const;
    bool IsWithinCellRange(const CPoint2i& a, const CPoint2i& b, int32_t n, bool bHexagonUnits) const;
    // Whether every cell of the straight line between the cells can be entered, or a free zone
    // holds both; the whole line is tested, however long.
    bool IsLineClear(const CPoint2i& a, const CPoint2i& b, bool bUnused = false) const;
    bool IsLineBlocked(const CPoint2i& a, const CPoint2i& b, bool bWorldPoints) const;

    bool ReadFreeZoneRects(CFileStream& stream);
    void BuildFreeZoneRects(CRect2iList* pList) const;
    void InitHighTrafficDB();

    // The high-traffic list k of cell (x, y): its length, and its values in *ppValues; 0 when the
    // table or the cell has none.
    int32_t GetHighTrafficList(int32_t x, int32_t y, int32_t k, const int16_t** ppValues) const;
    bool HasHighTrafficTable() const { return !m_highTraffic.cellLists.empty(); }
    // Pair grid 0 or 1 of cell (x, y); false when that grid is absent or the cell is off it. Inline:
    // the nearest passable point reads its table here for every unit's move.
    bool GetCellPair(int32_t nGrid, const CPoint2i& cell, int16_t* pFirst, int16_t* pSecond) const
    {
        if (nGrid < 0 || nGrid > 1)
            return false;
        const std::vector<int16_t>& pairs = m_aCellPairs[nGrid];
        if (pairs.empty() || static_cast<uint32_t>(cell.x) >= static_cast<uint32_t>(m_gridSize.cx) ||
            static_cast<uint32_t>(cell.y) >= static_cast<uint32_t>(m_gridSize.cy))
            return false;
        const size_t nAt = 2 * (static_cast<size_t>(cell.x) * m_gridSize.cy + cell.y);
        if (pFirst)
            *pFirst = pairs[nAt];
        if (pSecond)
            *pSecond = pairs[nAt + 1];
        return true;
    }
    // Sets the pair of a cell of grid 0 or 1; nothing for an absent grid or a cell off it.
    void SetCellPair(int32_t nGrid, const CPoint2i& cell, int16_t nFirst, int16_t nSecond);
    // Drops pair grid 0 or 1: the map then has no such table.
    void FreePairGrid(int32_t nGrid);

    const CSize2i& GetCellSize() const { return m_cellSize; }
    const CSize2i& GetGridSize() const { return m_gridSize; }
    // Inclusive edges: (0, 0, cells across - 1, cells down - 1) after Init.
    const CRect2i& GetValidCells() const { return m_validCells; }
    bool HasCostGrid() const { return !m_aCellCost.empty(); }
    BYTE GetCostMode() const { return m_nCostMode; }
    bool IsStrictBounds() const { return m_bStrictBounds != 0; }
    int32_t GetMapParam() const { return m_nMapParam; }
    CPathDB* GetPathDB() const { return m_pPathDB.get(); }
    CGraph& GetGraph() { return m_graph; }
    const CGraph& GetGraph() const { return m_graph; }
    CNearbyVertexTable& GetNearbyVertices() { return m_nearbyVertices; }
    const CNearbyVertexTable& GetNearbyVertices() const { return m_nearbyVertices; }
    CRect2iList& GetFreeZones() { return m_freeZones; }
    const CRect2iList& GetFreeZones() const { return m_freeZones; }
    CUIntMap& GetCellLinks() { return m_cellLinks; }
    const CHexagon2i& GetHexagon() const { return m_hexagon; }

protected:
    // The cell's byte on the stored grid (column-major); cells off the grid read the nearest one.
    BYTE ReadStoredCost(int32_t x, int32_t y) const;
    // The right column and the bottom row of the valid rectangle are outside, as for any rectangle.
    bool IsInsideValidCells(const CPoint2i& cell) const
    {
        return cell.x >= m_validCells.left && cell.x < m_validCells.right && cell.y >= m_validCells.top &&
               cell.y < m_validCells.bottom;
    }
    // Whether IsPassable reads the cell's own byte: inside the valid rectangle and the grid.
    bool IsOnCostGrid(const CPoint2i& cell) const
    {
        return IsInsideValidCells(cell) && static_cast<uint32_t>(cell.x) < static_cast<uint32_t>(m_gridSize.cx) &&
               static_cast<uint32_t>(cell.y) < static_cast<uint32_t>(m_gridSize.cy) && !m_aCellCost.empty();
    }
    // IsPassable and IsOpenGround for the cells their inline tests leave: outside the valid
    // rectangle or the grid.
    bool IsPassableOutside(const CPoint2i& cell) const;
    bool IsOpenGroundOutside(const CPoint2i& cell) const;
    // A step's cost from the bytes of its two cells: the mean byte, times the square root of 2 on
    // a diagonal; a uniform map's steps cost 2 and 3 whatever the bytes.
    double StepCost(bool bDiagonal, BYTE nFrom, BYTE nTo) const
    {
        return GetStepCost(m_nCostMode, bDiagonal, nFrom, nTo);
    }
    // GetMoveCost for the steps its inline test leaves: an end off the cost grid, read through the
    // clamps.
    double GetMoveCostOutside(const CPoint2i& a, const CPoint2i& b) const;
    // IsAnyCellBlocked before the blocked-cell grid is made (it is made first), or for a map too
    // large for one (every cell asked).
    bool IsAnyCellBlockedUnready(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const;
    // The blocked-cell grid over the valid rectangle and one cell around it, from IsPassable.
    void BuildBlockedCells() const;
    CPoint2i ClampToValidCells(const CPoint2i& cell) const;
    // The clearances of the cost grid, made again first when it changed.
    const CCellClearance& GetClearance() const;

    bool ReadGridSection(CFileStream& stream, int32_t nVersion);
    bool ReadPairGrid(CFileStream& stream, int32_t nGrid);
    bool ReadHighTrafficTable(CFileStream& stream, int32_t nVersion);
    void WriteHighTrafficTable(CFileStream& stream) const;

    // High-traffic lists, packed: cell (x, y) (column-major) starts its cy lists at
    // cellLists[x * cy + y] in listStarts (-1: none); list k runs from listStarts[s + k] to
    // listStarts[s + k + 1] in values.
    struct SHighTrafficTable
    {
        std::vector<int32_t> cellLists;
        std::vector<uint32_t> listStarts;
        std::vector<int16_t> values;
    };

    CSize2i m_cellSize;
    CSize2i m_gridSize;
    std::vector<BYTE> m_aCellCost;        // cx columns of cy bytes
    std::vector<int16_t> m_aCellPairs[2]; // cx columns of cy records of two values
    CRect2iList m_freeZones;
    SHighTrafficTable m_highTraffic;
    BYTE m_nCostMode = 0;
    std::unique_ptr<CPathDB> m_pPathDB;
    BYTE m_bStrictBounds = 0;
    CUIntMap m_cellLinks;
    CNearbyVertexTable m_nearbyVertices;
    CGraph m_graph;
    int32_t m_nMapParam = 0;
    CHexagon2i m_hexagon;
    CRect2i m_validCells;
    // Made from the cost grid at the first line test after any change of it.
    mutable CCellClearance m_clearance;
    // Made from the costs at the first rectangle test after the map is made or read; a cell's
    // change of cost updates it.
    mutable CBlockedCellGrid m_blockedCells;
};
