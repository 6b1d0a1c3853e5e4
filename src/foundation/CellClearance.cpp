/*
 * Turns a grid of cost bytes into distances to the nearest blocked cell, which the line tests use
 * to leap over open ground. Blocked cells start at 0 and the rest at the cap, then two opposite
 * sweeps lower them. The grid is marked valid only at the end.
 */
#include "foundation/CellClearance.h"

#include <algorithm>

namespace
{
BYTE OneFurther(BYTE n)
{
    // Stops at 255; one more would wrap to 0 and make an open cell read as blocked.
    return n == CCellClearance::MAX_CLEARANCE ? n : static_cast<BYTE>(n + 1);
}
} // namespace

void CCellClearance::Build(const std::vector<BYTE>& costs, int32_t cx, int32_t cy, BYTE nBlocked, BYTE nImpassable)
{
    m_nRows = cy;
    // On a grid with no blocked cell every value stays at the cap, as the grid's edge does not
    // count as blocked.
    m_aClearance.assign(costs.size(), MAX_CLEARANCE);
    const size_t nRows = static_cast<size_t>(cy);
    auto at = [&](int32_t x, int32_t y) -> BYTE& { return m_aClearance[static_cast<size_t>(x) * nRows + y]; };
    for (size_t i = 0; i < costs.size(); ++i)
        if (costs[i] == nBlocked || costs[i] == nImpassable)
            m_aClearance[i] = 0;
    // Two sweeps with the eight neighbours at distance 1 give the exact distance in king's moves:
    // the first brings each cell the distances of the neighbours before it, the second of those after.
    for (int32_t x = 0; x < cx; ++x)
        for (int32_t y = 0; y < cy; ++y)
        {
            BYTE n = at(x, y);
            if (y > 0)
                n = std::min(n, OneFurther(at(x, y - 1)));
            if (x > 0)
            {
                n = std::min(n, OneFurther(at(x - 1, y)));
                if (y > 0)
                    n = std::min(n, OneFurther(at(x - 1, y - 1)));
                if (y + 1 < cy)
                    n = std::min(n, OneFurther(at(x - 1, y + 1)));
            }
            at(x, y) = n;
        }
    // Must run backwards, so that the neighbours it reads are already final.
    for (int32_t x = cx - 1; x >= 0; --x)
        for (int32_t y = cy - 1; y >= 0; --y)
        {
            BYTE n = at(x, y);
            if (y + 1 < cy)
                n = std::min(n, OneFurther(at(x, y + 1)));
            if (x + 1 < cx)
            {
                n = std::min(n, OneFurther(at(x + 1, y)));
                if (y + 1 < cy)
                    n = std::min(n, OneFurther(at(x + 1, y + 1)));
                if (y > 0)
                    n = std::min(n, OneFurther(at(x + 1, y - 1)));
            }
            at(x, y) = n;
        }
    m_bValid = true;
}
