#include "foundation/PathMapInformation.h"

#include "foundation/LineWalk.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/StreamLimits.h"
#include "foundation/SysClock.h"
#include "foundation/SysHooks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr BYTE OPEN_GROUND_COSTS[] = {CPathMapInformation::COST_OPEN, CPathMapInformation::COST_OPEN_ROAD,
                                      CPathMapInformation::COST_OPEN_BRIDGE};
// Rows of open ground beyond this many make a free zone at the top or bottom of the map.
constexpr int32_t FREE_ZONE_MIN_ROWS = 10;
constexpr const char* HIGH_TRAFFIC_PROGRESS_FILE = "HighTrafficProgressData.txt";

bool IsPassableCost(BYTE nCost)
{
    return nCost != CPathMapInformation::COST_BLOCKED && nCost != CPathMapInformation::COST_IMPASSABLE;
}

bool IsOpenGroundCost(BYTE nCost)
{
    return std::find(std::begin(OPEN_GROUND_COSTS), std::end(OPEN_GROUND_COSTS), nCost) != std::end(OPEN_GROUND_COSTS);
}

int32_t ClampInto(int32_t v, int32_t nLow, int32_t nHigh)
{
    if (v < nLow)
        return nLow;
    return v > nHigh ? nHigh : v;
}

// The byte of a cell clamped into the valid rectangle (edges included) and then onto the grid, as
// ClampToValidCells and ReadStoredCost read it, without their calls: the units marching in beyond
// the valid cells ask it for every cell they cover on every move.
inline BYTE ReadClampedCost(const std::vector<BYTE>& aCost, const CSize2i& grid, const CRect2i& valid,
                            const CPoint2i& cell)
{
    if (aCost.empty())
        return CPathMapInformation::COST_IMPASSABLE;
    const int32_t x = std::clamp(ClampInto(cell.x, valid.left, valid.right), 0, grid.cx - 1);
    const int32_t y = std::clamp(ClampInto(cell.y, valid.top, valid.bottom), 0, grid.cy - 1);
    return aCost[static_cast<size_t>(x) * grid.cy + y];
}
} // namespace

CPathMapInformation::CPathMapInformation() : m_cellSize(0, 0), m_gridSize(0, 0), m_validCells(0, 0, 0, 0) {}

CPathMapInformation::~CPathMapInformation()
{
    FreeGrids();
}

void CPathMapInformation::Init(int32_t nMapWidth, int32_t nMapHeight, int32_t nCellWidth, int32_t nCellHeight,
                               int32_t nCostMode, int32_t nStrictBounds, int32_t nMapParam, const char* pPathDBFileName,
                               double dHexagonAngle, double dHexagonWidth)
{
    m_hexagon.Init(dHexagonAngle, dHexagonWidth);
    m_nCostMode = static_cast<BYTE>(nCostMode);
    m_bStrictBounds = static_cast<BYTE>(nStrictBounds);
    m_nMapParam = nMapParam;
    FreeGrids();
    SYS_Assert(nCellWidth > 0 && nCellHeight > 0, __FILE__, __LINE__);
    if (nCellWidth <= 0 || nCellHeight <= 0 || nMapWidth < nCellWidth || nMapHeight < nCellHeight)
    {
        m_cellSize = CSize2i(0, 0);
        m_gridSize = CSize2i(0, 0);
        m_validCells = CRect2i(0, 0, 0, 0);
        return;
    }
    m_cellSize = CSize2i(nCellWidth, nCellHeight);
    m_gridSize = CSize2i(nMapWidth / nCellWidth, nMapHeight / nCellHeight);
    m_validCells = CRect2i(0, 0, m_gridSize.cx - 1, m_gridSize.cy - 1);
    if (pPathDBFileName && pPathDBFileName[0])
        m_pPathDB = std::make_unique<CPathDB>(pPathDBFileName, m_gridSize);
    const size_t nCells = static_cast<size_t>(m_gridSize.cx) * m_gridSize.cy;
    m_aCellCost.assign(nCells, COST_UNSET);
    for (auto& pairs : m_aCellPairs)
        pairs.assign(2 * nCells, -1);
    m_blockedCells.Invalidate();
}

void CPathMapInformation::FreeGrids()
{
    m_clearance.Invalidate();
    m_blockedCells.Invalidate();
    m_aCellCost.clear();
    m_aCellCost.shrink_to_fit();
    for (auto& pairs : m_aCellPairs)
    {
        pairs.clear();
        pairs.shrink_to_fit();
    }
    m_pPathDB.reset();
    m_nearbyVertices.Free();
    m_highTraffic = SHighTrafficTable();
}

// ---------------------------------------------------------------------------------------------
// Cells and costs

CPoint2i CPathMapInformation::CellToWorld(const CPoint2i& cell) const
{
    return CPoint2i(cell.x * m_cellSize.cx + m_cellSize.cx / 2, cell.y * m_cellSize.cy + m_cellSize.cy / 2);
}

CPoint2i CPathMapInformation::IndexToCell(int32_t nIndex) const
{
    if (m_gridSize.cx <= 0)
        return CPoint2i(0, 0);
    return CPoint2i(nIndex % m_gridSize.cx, nIndex / m_gridSize.cx);
}

CPoint2i CPathMapInformation::IndexToWorld(int32_t nIndex) const
{
    return CellToWorld(IndexToCell(nIndex));
}

BYTE CPathMapInformation::ReadStoredCost(int32_t x, int32_t y) const
{
    if (m_aCellCost.empty())
        return COST_IMPASSABLE;
    x = std::clamp(x, 0, m_gridSize.cx - 1);
    y = std::clamp(y, 0, m_gridSize.cy - 1);
    return m_aCellCost[static_cast<size_t>(x) * m_gridSize.cy + y];
}

CRect2i CPathMapInformation::GetInnerCostCells() const
{
    // Cells on the cost grid lie inside both the valid rectangle (right and bottom outside) and
    // the grid; the inner cells lie one further in on every side.
    if (m_aCellCost.empty())
        return CRect2i(0, 0, -1, -1);
    return CRect2i(std::max(m_validCells.left, 0) + 1, std::max(m_validCells.top, 0) + 1,
                   std::min(m_validCells.right, m_gridSize.cx) - 2, std::min(m_validCells.bottom, m_gridSize.cy) - 2);
}

CPoint2i CPathMapInformation::ClampToValidCells(const CPoint2i& cell) const
{
    return m_validCells.ClampPoint(cell);
}

// A cell inside the valid rectangle reads its own byte: the clamp leaves it as it is.
bool CPathMapInformation::IsPassableOutside(const CPoint2i& cell) const
{
    if (m_bStrictBounds && !IsInsideValidCells(cell))
        return false;
    return IsPassableCost(ReadClampedCost(m_aCellCost, m_gridSize, m_validCells, cell));
}

bool CPathMapInformation::IsAnyCellBlockedUnready(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const
{
    if (!m_blockedCells.IsValid())
        BuildBlockedCells();
    if (m_blockedCells.IsReady())
        return m_blockedCells.IsAnyBlocked(x0, y0, x1, y1);
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t y = y0; y <= y1; ++y)
            if (!IsPassable(CPoint2i(x, y)))
                return true;
    return false;
}

// A cell's answer depends on its column only through the tests against the valid rectangle's
// left and right edges (the strict bounds, the clamp into it and then onto the grid), so beyond
// the rectangle and one cell on either side no column differs from the nearest of these; the
// same for the rows. With edges that cross, the ring lies around both.
void CPathMapInformation::BuildBlockedCells() const
{
    const CRect2i& valid = m_validCells;
    m_blockedCells.Build(int64_t{std::min(valid.left, valid.right)} - 1, int64_t{std::min(valid.top, valid.bottom)} - 1,
                         int64_t{std::max(valid.left, valid.right)} + 1, int64_t{std::max(valid.top, valid.bottom)} + 1,
                         [this](int32_t x, int32_t y) { return !IsPassable(CPoint2i(x, y)); });
}

bool CPathMapInformation::IsOpenGroundOutside(const CPoint2i& cell) const
{
    if (m_bStrictBounds && !IsInsideValidCells(cell))
        return false;
    return IsOpenGroundCost(ReadClampedCost(m_aCellCost, m_gridSize, m_validCells, cell));
}

BYTE CPathMapInformation::GetCellCost(const CPoint2i& cell) const
{
    return ReadStoredCost(cell.x, cell.y);
}

void CPathMapInformation::SetCellCost(const CPoint2i& cell, BYTE nCost)
{
    if (m_aCellCost.empty())
        return;
    CPoint2i target = cell;
    if (!m_validCells.ContainsInclusive(cell))
    {
        if (m_bStrictBounds)
            return;
        target = ClampToValidCells(cell);
    }
    m_aCellCost[static_cast<size_t>(target.x) * m_gridSize.cy + target.y] = nCost;
    m_clearance.Invalidate();
    // The blocked cells that read this cell's byte are the cell and, on the valid rectangle's
    // edge, the ring's cells beside it: while the rectangle lies on the grid, no others.
    if (m_validCells.left >= 0 && m_validCells.top >= 0 && m_validCells.right < m_gridSize.cx &&
        m_validCells.bottom < m_gridSize.cy)
        m_blockedCells.UpdateAround(target.x, target.y,
                                    [this](int32_t x, int32_t y) { return !IsPassable(CPoint2i(x, y)); });
    else
        m_blockedCells.Invalidate();
}

double CPathMapInformation::GetMoveCostOutside(const CPoint2i& a, const CPoint2i& b) const
{
    CPoint2i from = a;
    CPoint2i to = b;
    if (!m_bStrictBounds)
    {
        from = ClampToValidCells(a);
        to = ClampToValidCells(b);
    }
    return StepCost(from.x != to.x && from.y != to.y, ReadStoredCost(from.x, from.y), ReadStoredCost(to.x, to.y));
}

double CPathMapInformation::GetPointListCost(const CPt2iList& worldPoints) const
{
    double dCost = 0.0;
    bool bFirst = true;
    CPoint2i previous;
    for (const CPoint2i& point : worldPoints)
    {
        const CPoint2i cell = WorldToCell(point);
        if (!bFirst)
            dCost += GetMoveCost(cell, previous);
        previous = cell;
        bFirst = false;
    }
    return dCost;
}

void CPathMapInformation::SetCellLink(const CPoint2i& from, const CPoint2i& to)
{
    m_cellLinks.Set(static_cast<uint32_t>(CellToIndex(from)), static_cast<uint32_t>(CellToIndex(to)));
}

int32_t CPathMapInformation::CountBlockedNeighbours(int32_t x, int32_t y, CPoint2i* pOut) const
{
    static constexpr int32_t OFFSETS[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    int32_t nCount = 0;
    for (const auto& offset : OFFSETS)
    {
        const CPoint2i neighbour(x + offset[0], y + offset[1]);
        if (IsPassable(neighbour))
            continue;
        if (pOut)
            *pOut = neighbour;
        ++nCount;
    }
    return nCount;
}

bool CPathMapInformation::IsWithinCellRange(const CPoint2i& a, const CPoint2i& b, int32_t n, bool bHexagonUnits) const
{
    const int64_t dx = std::llabs(static_cast<int64_t>(a.x) - b.x);
    const int64_t dy = std::llabs(static_cast<int64_t>(a.y) - b.y);
    if (!bHexagonUnits)
        return dx * dx + dy * dy < static_cast<int64_t>(n) * n;
    const int64_t nCellW = static_cast<int64_t>(m_hexagon.GetWidth());
    const int64_t nCellH = static_cast<int64_t>(m_hexagon.GetHeight());
    // Without a hexagon geometry there are no hexagon cells to count.
    if (nCellW <= 0 || nCellH <= 0)
        return false;
    return dx / nCellW <= n && dy / nCellH <= n;
}

// ---------------------------------------------------------------------------------------------
// Lines and free zones

bool CPathMapInformation::IsLineClear(const CPoint2i& a, const CPoint2i& b, bool) const
{
    for (const CRect2i& zone : m_freeZones)
        if (zone.ContainsInclusive(a) && zone.ContainsInclusive(b))
            return true;
    if (IsOnCostGrid(a) && IsOnCostGrid(b))
    {
        // Every cell of the line lies in the rectangle of its ends, so every one is on the grid
        // too, and IsPassable comes down to its byte: the clearances let the test leap over open
        // ground (lines are tested many times a step).
        return GetClearance().IsLineOpenOnGrid(a.x, a.y, b.x, b.y);
    }
    // A line reaching beyond the valid cells (the reserves march in from beyond the map's edge)
    // reads each cell as IsPassable does, through the clamp. On strict bounds the first cell
    // outside fails it, and there is one exactly when an end is outside.
    if (m_bStrictBounds && (!IsInsideValidCells(a) || !IsInsideValidCells(b)))
        return false;
    if (m_aCellCost.empty())
        return false;
    if (m_validCells.left <= m_validCells.right && m_validCells.top <= m_validCells.bottom)
    {
        // The clamp moves the cell read by at most a column and a row a step, as the line does.
        const CCellClearance& clearance = GetClearance();
        return clearance.IsLineOpen(a.x, a.y, b.x, b.y,
                                    [this, &clearance](int32_t x, int32_t y)
                                    {
                                        const int32_t cx = ClampInto(x, m_validCells.left, m_validCells.right);
                                        const int32_t cy = ClampInto(y, m_validCells.top, m_validCells.bottom);
                                        return clearance.IndexOf(std::clamp(cx, 0, m_gridSize.cx - 1),
                                                                 std::clamp(cy, 0, m_gridSize.cy - 1));
                                    });
    }
    // The cells one by one; the walk stops at the first one blocked.
    bool bClear = true;
    const bool bStrict = m_bStrictBounds != 0;
    MATH_WalkLine(a.x, a.y, b.x, b.y,
                  [&](int32_t x, int32_t y)
                  {
                      const CPoint2i cell(x, y);
                      bClear = (!bStrict || IsInsideValidCells(cell)) &&
                               IsPassableCost(ReadClampedCost(m_aCellCost, m_gridSize, m_validCells, cell));
                      return bClear;
                  });
    return bClear;
}

const CCellClearance& CPathMapInformation::GetClearance() const
{
    if (!m_clearance.IsValid())
        m_clearance.Build(m_aCellCost, m_gridSize.cx, m_gridSize.cy, COST_BLOCKED, COST_IMPASSABLE);
    return m_clearance;
}

bool CPathMapInformation::IsLineBlocked(const CPoint2i& a, const CPoint2i& b, bool bWorldPoints) const
{
    if (bWorldPoints)
        return !IsLineClear(WorldToCell(a), WorldToCell(b));
    return !IsLineClear(a, b);
}

bool CPathMapInformation::ReadFreeZoneRects(CFileStream& stream)
{
    // All or nothing: a file that fails part way adds none of its rectangles.
    CRect2iList zones;
    if (!zones.Read(stream))
    {
        LOG_Message(200, "CPathMapInformation::ReadFreeZoneRects - the free-zone list cannot be read\n");
        return false;
    }
    m_freeZones.Append(zones);
    return true;
}

void CPathMapInformation::BuildFreeZoneRects(CRect2iList* pList) const
{
    if (!pList || m_aCellCost.empty())
        return;
    const int32_t W = m_gridSize.cx - 1;
    const int32_t H = m_gridSize.cy - 1;
    auto isOpenRow = [this](int32_t y)
    {
        for (int32_t x = 0; x < m_gridSize.cx; ++x)
            if (ReadStoredCost(x, y) != 1)
                return false;
        return true;
    };
    for (int32_t y = 0; y <= H; ++y)
    {
        if (isOpenRow(y))
            continue;
        if (y - 1 > FREE_ZONE_MIN_ROWS)
            pList->AddTail(CRect2i(0, 0, W, y - 1));
        break;
    }
    for (int32_t y = H; y >= 0; --y)
    {
        if (isOpenRow(y))
            continue;
        if (y + 1 < H - FREE_ZONE_MIN_ROWS)
            pList->AddTail(CRect2i(0, y + 1, W, H));
        break;
    }
}

void CPathMapInformation::InitHighTrafficDB()
{
    m_freeZones.RemoveAll();
    BuildFreeZoneRects(&m_freeZones);

    CFileStream progress;
    const DWORD nStart = SYS_GetTime();
    if (!progress.Open(HIGH_TRAFFIC_PROGRESS_FILE, "wb"))
        return;
    char text[256];
    const int nLength = snprintf(text, sizeof(text),
                                 "\n-----\nFinished initialized high traffic DB:\nTotal time: %ld seconds\n"
                                 "Total memory used: %d bytes\n\n-----\n",
                                 static_cast<long>((SYS_GetTime() - nStart) / 1000), 0);
    progress.Write(text, static_cast<DWORD>(nLength));
    progress.Close();
}

int32_t CPathMapInformation::GetHighTrafficList(int32_t x, int32_t y, int32_t k, const int16_t** ppValues) const
{
    if (m_highTraffic.cellLists.empty() || x < 0 || y < 0 || x >= m_gridSize.cx || y >= m_gridSize.cy || k < 0 ||
        k >= m_gridSize.cy)
        return 0;
    const int32_t nStart = m_highTraffic.cellLists[static_cast<size_t>(x) * m_gridSize.cy + y];
    if (nStart < 0)
        return 0;
    const uint32_t nFrom = m_highTraffic.listStarts[nStart + k];
    const uint32_t nTo = m_highTraffic.listStarts[nStart + k + 1];
    if (ppValues)
        *ppValues = m_highTraffic.values.data() + nFrom;
    return static_cast<int32_t>(nTo - nFrom);
}

void CPathMapInformation::SetCellPair(int32_t nGrid, const CPoint2i& cell, int16_t nFirst, int16_t nSecond)
{
    if (!GetCellPair(nGrid, cell, nullptr, nullptr))
        return;
    const size_t nAt = 2 * (static_cast<size_t>(cell.x) * m_gridSize.cy + cell.y);
    m_aCellPairs[nGrid][nAt] = nFirst;
    m_aCellPairs[nGrid][nAt + 1] = nSecond;
}

void CPathMapInformation::FreePairGrid(int32_t nGrid)
{
    if (nGrid < 0 || nGrid > 1)
        return;
    m_aCellPairs[nGrid].clear();
    m_aCellPairs[nGrid].shrink_to_fit();
}
