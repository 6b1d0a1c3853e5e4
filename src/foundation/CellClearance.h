// For every cell of a cost grid, how far the nearest blocked cell is (in steps to any of the eight
// neighbours, capped at 255; 0 on a blocked cell). A straight line that reaches a cell of clearance
// d passes only open cells in its next d - 1 steps, so a line test can leap over them: the route
// graph and the battalions' leash test lines a hundred cells long many times a step, nearly all of
// them over open ground.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CCellClearance
{
public:
    static constexpr BYTE MAX_CLEARANCE = 255;

    // The grid changed: the clearances are made again before the next line test reads them.
    void Invalidate()
    {
        m_bValid = false;
        ++m_nChanges;
    }
    // How many times the grid changed: what a caller keeps from line tests holds while this stays.
    uint32_t GetChangeCount() const { return m_nChanges; }
    bool IsValid() const { return m_bValid; }
    // From a grid of cx columns of cy cost bytes; blocked are the two bytes given.
    void Build(const std::vector<BYTE>& costs, int32_t cx, int32_t cy, BYTE nBlocked, BYTE nImpassable);

    // Whether every cell of the Bresenham line from (x1, y1) to (x2, y2), both ends included, is
    // open; the cells are those MATH_WalkLine visits, and cellOf(x, y) gives the index on the grid
    // (x * cy + y) of the cell whose byte a point of the line reads. cellOf must move by at most
    // one column and one row when the point does (the grid's own cell, or one clamped onto the
    // grid), so that the leaps land only past open cells.
    template <class TCellOf> bool IsLineOpen(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TCellOf cellOf) const;
    // IsLineOpen for a line whose ends both lie on the grid, where every cell of the line does: the
    // walk keeps the index of its cell and moves it by a column or a row a step.
    bool IsLineOpenOnGrid(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    // The index of a cell on the grid.
    size_t IndexOf(int32_t x, int32_t y) const { return static_cast<size_t>(x) * m_nRows + static_cast<size_t>(y); }

private:
    std::vector<BYTE> m_aClearance; // cx columns of cy bytes, as the costs
    int32_t m_nRows = 0;
    bool m_bValid = false;
    uint32_t m_nChanges = 0;
};

template <class TCellOf>
bool CCellClearance::IsLineOpen(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TCellOf cellOf) const
{
    // The walk of MATH_WalkLine along the major axis: at step i the minor axis has moved
    // c = (2 m i + M) / (2 M) cells (M, m: the major and minor extents), which lets a leap land on
    // the very cell the step-by-step walk would reach.
    const int64_t dx = static_cast<int64_t>(x2) - x1;
    const int64_t dy = static_cast<int64_t>(y2) - y1;
    const int64_t sx = dx < 0 ? -1 : 1;
    const int64_t sy = dy < 0 ? -1 : 1;
    const bool bMajorX = (dy < 0 ? -dy : dy) < (dx < 0 ? -dx : dx);
    const int64_t nMajor = bMajorX ? dx * sx : dy * sy;
    const int64_t nMinor = bMajorX ? dy * sy : dx * sx;
    int64_t i = 0;
    int64_t c = 0;
    int64_t nError = 2 * nMinor - nMajor;
    for (;;)
    {
        const int64_t x = x1 + sx * (bMajorX ? i : c);
        const int64_t y = y1 + sy * (bMajorX ? c : i);
        const BYTE d = m_aClearance[cellOf(static_cast<int32_t>(x), static_cast<int32_t>(y))];
        if (d == 0)
            return false;
        if (i + d > nMajor)
            return true;
        if (d == 1)
        {
            if (nError >= 0)
            {
                ++c;
                nError += 2 * nMinor - 2 * nMajor;
            }
            else
                nError += 2 * nMinor;
            ++i;
            continue;
        }
        i += d;
        c = (2 * nMinor * i + nMajor) / (2 * nMajor);
        nError = 2 * nMinor - nMajor + 2 * nMinor * i - 2 * nMajor * c;
    }
}

inline bool CCellClearance::IsLineOpenOnGrid(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    // IsLineOpen's walk, step for step, with the index of (x, y) at x * rows + y.
    const int64_t dx = static_cast<int64_t>(x2) - x1;
    const int64_t dy = static_cast<int64_t>(y2) - y1;
    const int64_t nRows = m_nRows;
    const bool bMajorX = (dy < 0 ? -dy : dy) < (dx < 0 ? -dx : dx);
    const int64_t nMajor = bMajorX ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
    const int64_t nMinor = bMajorX ? (dy < 0 ? -dy : dy) : (dx < 0 ? -dx : dx);
    const int64_t nStepX = dx < 0 ? -nRows : nRows;
    const int64_t nStepY = dy < 0 ? -1 : 1;
    const int64_t nMajorStep = bMajorX ? nStepX : nStepY;
    const int64_t nMinorStep = bMajorX ? nStepY : nStepX;
    const int64_t nStart = static_cast<int64_t>(x1) * nRows + y1;
    const BYTE* pClearance = m_aClearance.data();
    int64_t i = 0;
    int64_t c = 0;
    int64_t nIndex = nStart;
    int64_t nError = 2 * nMinor - nMajor;
    for (;;)
    {
        const BYTE d = pClearance[nIndex];
        if (d == 0)
            return false;
        if (i + d > nMajor)
            return true;
        if (d == 1)
        {
            if (nError >= 0)
            {
                ++c;
                nIndex += nMinorStep;
                nError += 2 * nMinor - 2 * nMajor;
            }
            else
                nError += 2 * nMinor;
            ++i;
            nIndex += nMajorStep;
            continue;
        }
        i += d;
        c = (2 * nMinor * i + nMajor) / (2 * nMajor);
        nError = 2 * nMinor - nMajor + 2 * nMinor * i - 2 * nMajor * c;
        nIndex = nStart + i * nMajorStep + c * nMinorStep;
    }
}
