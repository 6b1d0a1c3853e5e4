// One byte for every cell of a path map, 1 where a unit cannot enter: the valid rectangle and a
// ring of one cell around it. A cell farther out reads as the ring's cell nearest to it (beyond
// the valid edges the path map reads the nearest valid cell, or with strict bounds blocks every
// cell, so the answer no longer changes there), and that clamp keeps the cells' order: the cells
// of a range are blocked where those of the range clamped onto the grid are. Every move of every
// unit asks whether the one to four cells under its rectangle are open, and reads one byte each
// instead of the path map's bounds tests and clamps.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CBlockedCellGrid
{
public:
    // The path map changed in a way a cell's update does not cover: made again before the next
    // read.
    void Invalidate()
    {
        m_bValid = false;
        m_bReady = false;
    }
    bool IsValid() const { return m_bValid; }
    // Made and usable: IsAnyBlocked may be asked.
    bool IsReady() const { return m_bReady; }
    // Over columns nX0 to nX1 and rows nY0 to nY1 (inclusive); isBlocked(x, y) tells each cell.
    // A grid larger than MAX_CELLS is not made: it is then valid but not ready.
    template <class TIsBlocked> void Build(int64_t nX0, int64_t nY0, int64_t nX1, int64_t nY1, TIsBlocked isBlocked);
    // The cells around (x, y), one each way, asked again: a cell's byte changed, and the ring
    // repeats the valid edge's cells.
    template <class TIsBlocked> void UpdateAround(int32_t x, int32_t y, TIsBlocked isBlocked);

    // Whether a cell of the inclusive range is blocked (the range not empty, the grid ready).
    bool IsAnyBlocked(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const
    {
        const int32_t cx0 = ClampColumn(x0) - m_nX0;
        const int32_t cx1 = ClampColumn(x1) - m_nX0;
        const int32_t cy0 = ClampRow(y0) - m_nY0;
        const int32_t cy1 = ClampRow(y1) - m_nY0;
        for (int32_t x = cx0; x <= cx1; ++x)
        {
            const BYTE* pColumn = m_aBlocked.data() + static_cast<size_t>(x) * static_cast<size_t>(m_nRows);
            for (int32_t y = cy0; y <= cy1; ++y)
                if (pColumn[y])
                    return true;
        }
        return false;
    }

    // A path map of more cells than this tests its cells one by one.
    static constexpr int64_t MAX_CELLS = int64_t{1} << 26;

private:
    int32_t ClampColumn(int32_t x) const { return x < m_nX0 ? m_nX0 : (x > m_nX1 ? m_nX1 : x); }
    int32_t ClampRow(int32_t y) const { return y < m_nY0 ? m_nY0 : (y > m_nY1 ? m_nY1 : y); }

    std::vector<BYTE> m_aBlocked; // columns of m_nRows bytes
    int32_t m_nX0 = 0;
    int32_t m_nX1 = -1;
    int32_t m_nY0 = 0;
    int32_t m_nY1 = -1;
    int32_t m_nRows = 0;
    bool m_bValid = false;
    bool m_bReady = false;
};

template <class TIsBlocked>
void CBlockedCellGrid::Build(int64_t nX0, int64_t nY0, int64_t nX1, int64_t nY1, TIsBlocked isBlocked)
{
    m_bValid = true;
    m_bReady = false;
    m_aBlocked.clear();
    const int64_t nColumns = nX1 - nX0 + 1;
    const int64_t nRows = nY1 - nY0 + 1;
    if (nColumns <= 0 || nRows <= 0 || nColumns > MAX_CELLS || nRows > MAX_CELLS || nColumns * nRows > MAX_CELLS ||
        nX0 < INT32_MIN || nY0 < INT32_MIN || nX1 > INT32_MAX || nY1 > INT32_MAX)
        return;
    m_nX0 = static_cast<int32_t>(nX0);
    m_nX1 = static_cast<int32_t>(nX1);
    m_nY0 = static_cast<int32_t>(nY0);
    m_nY1 = static_cast<int32_t>(nY1);
    m_nRows = static_cast<int32_t>(nRows);
    m_aBlocked.resize(static_cast<size_t>(nColumns * nRows));
    size_t i = 0;
    for (int32_t x = m_nX0; x <= m_nX1; ++x)
        for (int32_t y = m_nY0; y <= m_nY1; ++y)
            m_aBlocked[i++] = isBlocked(x, y) ? 1 : 0;
    m_bReady = true;
}

template <class TIsBlocked> void CBlockedCellGrid::UpdateAround(int32_t x, int32_t y, TIsBlocked isBlocked)
{
    if (!m_bReady)
        return;
    for (int64_t i = int64_t{x} - 1; i <= int64_t{x} + 1; ++i)
        for (int64_t j = int64_t{y} - 1; j <= int64_t{y} + 1; ++j)
            if (i >= m_nX0 && i <= m_nX1 && j >= m_nY0 && j <= m_nY1)
                m_aBlocked[static_cast<size_t>(i - m_nX0) * static_cast<size_t>(m_nRows) +
                           static_cast<size_t>(j - m_nY0)] =
                    isBlocked(static_cast<int32_t>(i), static_cast<int32_t>(j)) ? 1 : 0;
}
