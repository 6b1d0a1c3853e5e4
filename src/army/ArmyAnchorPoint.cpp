// The point the army holds on to: its nearest standing flag while it has one, else its general;
// and how deep the front lines stand from it.
#include "army/Army.h"
#include "army/ArmyGeometry.h"

#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "units/Unit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{
// The coordinate that runs along the army's facing: x when it faces east or west, y else.
int32_t DepthCoordinate(const CArmy& army, const CPoint2i& point)
{
    const int32_t nDirection = army.m_Orientation.GetDirection(4);
    return nDirection == DIR4_RIGHT || nDirection == DIR4_LEFT ? point.x : point.y;
}

// The distance along the facing between a front line and a point, kept inside the int range even
// for a point that is not set.
int32_t DepthBetween(int32_t nLine, int32_t nCoordinate)
{
    const int64_t nDepth = std::llabs(int64_t{nLine} - int64_t{nCoordinate});
    return static_cast<int32_t>(std::min<int64_t>(nDepth, INT32_MAX));
}
} // namespace

CPoint2i CArmy::GetAnchorPoint(const CPoint2i& pt) const
{
    if (m_bHasFlags)
        return GetNearestFlagPos(true, pt);
    const CDivision* pGeneralDivision = m_DivList.GetDivision(0, false, false);
    const CBattalion* pBattalion =
        pGeneralDivision ? pGeneralDivision->m_BattList.GetBattalion(0, false, true) : nullptr;
    const CUnit* pUnit = pBattalion ? pBattalion->GetFirstUnit(false, true, false) : nullptr;
    return pUnit ? pUnit->GetPosition() : CPoint2i(NO_POSITION, NO_POSITION);
}

int32_t CArmy::GetAnchorToEnemyFrontDepth() const
{
    const CPoint2i anchor = GetAnchorPoint(GetNearestFlagPos(true, CPoint2i(NO_POSITION, NO_POSITION)));
    return DepthBetween(GetEnemyFrontLine(0, LAST_BAND), DepthCoordinate(*this, anchor));
}

int32_t CArmy::GetAnchorToOwnFrontDepth() const
{
    const CPoint2i anchor = GetAnchorPoint(CPoint2i(NO_POSITION, NO_POSITION));
    return DepthBetween(GetOwnFrontLine(0, LAST_BAND), DepthCoordinate(*this, anchor));
}
