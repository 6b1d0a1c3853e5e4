// The point the army holds on to: its nearest standing flag while it has one, else its general.
#include "army/Army.h"

#include "battlefield/Flag.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "units/Unit.h"

#include <climits>

namespace
{
// The terrain states of a flag that has fallen.
constexpr int32_t FLAG_STATE_FALLEN = 3;
constexpr int32_t FLAG_STATE_TAKEN = 4;

bool IsStanding(const CFlag* pFlag)
{
    return pFlag && pFlag->GetState() != FLAG_STATE_FALLEN && pFlag->GetState() != FLAG_STATE_TAKEN;
}

int64_t SquaredDistance(const CPoint2i& a, const CPoint2i& b)
{
    const int64_t dx = int64_t(a.x) - b.x;
    const int64_t dy = int64_t(a.y) - b.y;
    return dx * dx + dy * dy;
}

// The own standing flag nearest the point (flag 0 on a tie), none when both have fallen; without a
// point, the first standing flag, else the army's own point.
CPoint2i GetNearestStandingFlagPos(const CArmy& army, const CPoint2i& pt)
{
    const bool bNoPoint = pt.x == CArmy::NO_POSITION && pt.y == CArmy::NO_POSITION;
    if (bNoPoint)
    {
        for (const CFlag* pFlag : army.m_apFlags)
            if (IsStanding(pFlag))
                return pFlag->GetPosition();
        return army.m_ptArmyPoint;
    }
    // Flag 0 wins a tie: only a strictly nearer flag replaces it.
    CPoint2i best(CArmy::NO_POSITION, CArmy::NO_POSITION);
    int64_t nBest = INT64_MAX;
    for (const CFlag* pFlag : army.m_apFlags)
    {
        if (!IsStanding(pFlag))
            continue;
        const int64_t d = SquaredDistance(pFlag->GetPosition(), pt);
        if (d < nBest)
        {
            nBest = d;
            best = pFlag->GetPosition();
        }
    }
    return best;
}
} // namespace

CPoint2i CArmy::GetAnchorPoint(const CPoint2i& pt) const
{
    if (m_bHasFlags)
        return GetNearestStandingFlagPos(*this, pt);
    const CDivision* pGeneralDivision = m_DivList.GetDivision(0, false, false);
    const CBattalion* pBattalion =
        pGeneralDivision ? pGeneralDivision->m_BattList.GetBattalion(0, false, true) : nullptr;
    const CUnit* pUnit = pBattalion ? pBattalion->GetFirstUnit(false, true, false) : nullptr;
    return pUnit ? pUnit->GetPosition() : CPoint2i(NO_POSITION, NO_POSITION);
}
