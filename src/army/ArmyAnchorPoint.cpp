// The point the army holds on to: its nearest standing flag while it has one, else its general.
#include "army/Army.h"

#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "units/Unit.h"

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
