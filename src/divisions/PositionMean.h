// The mean position of a battalion's units, or of the enemies it sees: sums the positions and
// divides with truncation toward zero, as integer division does, so that the order in which the
// units are added does not matter.
#pragma once

#include "foundation/Point2i.h"
#include "units/Unit.h"

#include <cstdint>

class CPositionMean
{
public:
    void Add(const CPoint2i& point)
    {
        m_nSumX += point.x;
        m_nSumY += point.y;
        ++m_nCount;
    }
    bool IsEmpty() const { return m_nCount == 0; }
    CPoint2i Get() const
    {
        return CPoint2i(static_cast<int32_t>(m_nSumX / m_nCount), static_cast<int32_t>(m_nSumY / m_nCount));
    }
    // The mean, or (-1000, -1000) without a point.
    CPoint2i GetOrNone() const { return IsEmpty() ? CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT) : Get(); }

    // A unit counts in a mean position when it is in place (no regroup delay), active and, unless
    // asked, not eliminated.
    static bool Counts(const CUnit& unit, bool bIncludeEliminated)
    {
        return unit.m_nRegroupDelay == 0 && unit.m_bActive && (bIncludeEliminated || !unit.m_bEliminated);
    }

private:
    int64_t m_nSumX = 0;
    int64_t m_nSumY = 0;
    int64_t m_nCount = 0;
};
