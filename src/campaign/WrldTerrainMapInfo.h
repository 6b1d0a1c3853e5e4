// Two run-time structures of the campaign's world map, neither saved with the game: a byte per
// cell over the world map, which the world-map screen fills from its terrain picture and the
// battle-terrain choice reads; and the world-map nodes, one per port cell of the land grid, through
// which a fleet finds its start and home port.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "foundation/Size2i.h"

#include <vector>

class CWrldTerrainMapInfo
{
public:
    CWrldTerrainMapInfo() = default;
    virtual ~CWrldTerrainMapInfo() = default;

    // A grid of (world size / cell size) cells, all 0. False, with a log line and the grid freed,
    // when a size is not positive or the world does not divide into whole cells.
    bool Init(int32_t nWorldWidth, int32_t nWorldHeight, int32_t nCellWidth, int32_t nCellHeight);
    // Integer division by the cell size; (0, 0) before Init.
    CPoint2i WorldToCell(const CPoint2i& point) const;
    // 0 for a cell off the grid.
    BYTE GetCell(const CPoint2i& cell) const;
    // A cell off the grid sets the nearest border cell; nothing without a grid.
    void SetCell(const CPoint2i& cell, BYTE nValue);
    void Clear();
    void FreeCells();
    bool HasCells() const { return !m_aCells.empty(); }

    const CSize2i& GetGridSize() const { return m_GridSize; }
    const CSize2i& GetCellSize() const { return m_CellSize; }
    const CRect2i& GetValidCells() const { return m_rcValid; }

private:
    bool IsOnGrid(const CPoint2i& cell) const;

    CSize2i m_GridSize;
    // Column by column: the cell (x, y) is at x * rows + y.
    std::vector<BYTE> m_aCells;
    CSize2i m_CellSize;
    CRect2i m_rcValid = CRect2i(0, 0, 0, 0);
};

// One node of the world map: a port cell, the castle it is linked to and its terrain code.
class CWrldMapNode
{
public:
    int32_t m_nNodeID = -1;
    // The castle that keeps this node as its port; -1 none.
    int32_t m_nLinkedID = -1;
    int32_t m_nValue = 0;
    CPoint2i m_ptMapPoint = CPoint2i(-1000, -1000);
    int32_t m_nTerrainCode = -1;
};

// The campaign's list owns its nodes.
class CWrldMapNodeList
{
public:
    CWrldMapNodeList() = default;
    ~CWrldMapNodeList() { DeleteAll(true); }
    CWrldMapNodeList(const CWrldMapNodeList&) = delete;
    CWrldMapNodeList& operator=(const CWrldMapNodeList&) = delete;

    // A null node is refused.
    void Add(CWrldMapNode* pNode);
    // The first node of the id; null when none.
    CWrldMapNode* FindByID(int32_t nID) const;
    void DeleteAll(bool bDelete);
    int32_t GetCount() const { return static_cast<int32_t>(m_nodes.size()); }
    std::vector<CWrldMapNode*>::const_iterator begin() const { return m_nodes.begin(); }
    std::vector<CWrldMapNode*>::const_iterator end() const { return m_nodes.end(); }

private:
    std::vector<CWrldMapNode*> m_nodes;
};
