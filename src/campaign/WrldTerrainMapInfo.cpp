/*
 * Keeps a grid of bytes over the world map in one flat vector, and a separate list of node
 * pointers. Init sets the cell size, the grid size and the valid range that the other grid methods
 * rely on. Reading and writing treat a cell off the grid differently: GetCell answers 0, SetCell
 * moves to the border.
 */
#include "campaign/WrldTerrainMapInfo.h"

#include "foundation/Log.h"

#include <algorithm>

bool CWrldTerrainMapInfo::Init(int32_t nWorldWidth, int32_t nWorldHeight, int32_t nCellWidth, int32_t nCellHeight)
{
    // Freed before the checks, so a failed Init leaves no cells; the old sizes stay, so HasCells
    // tells whether there is a grid.
    FreeCells();
    if (nWorldWidth <= 0 || nWorldHeight <= 0 || nCellWidth <= 0 || nCellHeight <= 0 || nWorldWidth % nCellWidth != 0 ||
        nWorldHeight % nCellHeight != 0)
    {
        LOG_Message(100, "CWrldTerrainMapInfo::Init - a world of %d x %d does not divide into cells of %d x %d\n",
                    nWorldWidth, nWorldHeight, nCellWidth, nCellHeight);
        return false;
    }
    m_CellSize = CSize2i(nCellWidth, nCellHeight);
    m_GridSize = CSize2i(nWorldWidth / nCellWidth, nWorldHeight / nCellHeight);
    // The right and bottom edges are inclusive, as the clamping in SetCell needs.
    m_rcValid = CRect2i(0, 0, m_GridSize.cx - 1, m_GridSize.cy - 1);
    m_aCells.assign(static_cast<size_t>(m_GridSize.cx) * static_cast<size_t>(m_GridSize.cy), 0);
    return true;
}

CPoint2i CWrldTerrainMapInfo::WorldToCell(const CPoint2i& point) const
{
    if (m_CellSize.cx <= 0 || m_CellSize.cy <= 0)
        return CPoint2i(0, 0);
    // Division rounds towards zero: with cells 10 wide, x = 25 gives 2 and x = -5 gives 0.
    return CPoint2i(point.x / m_CellSize.cx, point.y / m_CellSize.cy);
}

bool CWrldTerrainMapInfo::IsOnGrid(const CPoint2i& cell) const
{
    return cell.x >= 0 && cell.y >= 0 && cell.x < m_GridSize.cx && cell.y < m_GridSize.cy;
}

BYTE CWrldTerrainMapInfo::GetCell(const CPoint2i& cell) const
{
    if (m_aCells.empty() || !IsOnGrid(cell))
        return 0;
    // With 30 rows, cell (2, 5) lies at 2 * 30 + 5 = 65; SetCell must use the same formula.
    return m_aCells[static_cast<size_t>(cell.x) * static_cast<size_t>(m_GridSize.cy) + static_cast<size_t>(cell.y)];
}

void CWrldTerrainMapInfo::SetCell(const CPoint2i& cell, BYTE nValue)
{
    if (m_aCells.empty())
        return;
    const CPoint2i clamped(std::clamp(cell.x, m_rcValid.left, m_rcValid.right),
                           std::clamp(cell.y, m_rcValid.top, m_rcValid.bottom));
    m_aCells[static_cast<size_t>(clamped.x) * static_cast<size_t>(m_GridSize.cy) + static_cast<size_t>(clamped.y)] =
        nValue;
}

void CWrldTerrainMapInfo::Clear()
{
    std::fill(m_aCells.begin(), m_aCells.end(), BYTE(0));
}

void CWrldTerrainMapInfo::FreeCells()
{
    m_aCells.clear();
    m_aCells.shrink_to_fit();
}

void CWrldMapNodeList::Add(CWrldMapNode* pNode)
{
    // FindByID reads every entry without a null test and relies on this check.
    if (pNode)
        m_nodes.push_back(pNode);
}

CWrldMapNode* CWrldMapNodeList::FindByID(int32_t nID) const
{
    for (CWrldMapNode* pNode : m_nodes)
        if (pNode->m_nNodeID == nID)
            return pNode;
    return nullptr;
}

void CWrldMapNodeList::DeleteAll(bool bDelete)
{
    // With false the nodes are only forgotten, and something else must free them.
    if (bDelete)
        for (CWrldMapNode* pNode : m_nodes)
            delete pNode;
    m_nodes.clear();
}
