// The battalion as the battalion list sees it: its number in the division, its position, whether
// it is eliminated or holding a reaction order, its units and those it has not yet lost. The rest of the
// battalion (its units, action, orders and step) joins this class with the battalion itself.
#pragma once

#include "foundation/Point2i.h"
#include "units/UnitList.h"

class CBattalion
{
public:
    CBattalion() = default;
    virtual ~CBattalion() = default;
    CBattalion(const CBattalion&) = delete;
    CBattalion& operator=(const CBattalion&) = delete;

    const CPoint2i& GetPosition() const { return m_ptPosition; }

    int32_t m_nBattalionNo = 0;
    CPoint2i m_ptPosition;
    // Its units, the dead ones among them.
    CUnitList m_Units;
    // Units not yet lost.
    int32_t m_nUnitCount = 0;
    bool m_bEliminated = false;
    // Carrying out a reaction order of its own.
    bool m_bHolding = false;
};
