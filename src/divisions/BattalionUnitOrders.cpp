// The battalion's orders to its units: the one door every unit order passes (GiveUnitOrder) and the
// standing patterns built on it: formation slots, regrouping on the leader and the shooters' leader.
#include "divisions/Battalion.h"

#include "battlefield/Battlefield.h"
#include "divisions/BattFormation.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "units/Unit.h"

#include <memory>

namespace
{
// The one order type that reaches a unit whatever it is doing.
constexpr int32_t UNIT_ORDER_ALWAYS = 5;
constexpr int32_t UNIT_ORDER_REGROUP_STEP = 13;
// The unit's action of setting down the object it carries.
constexpr int32_t UNIT_ACTION_PLACE_CARRIED = 18;
constexpr int32_t REGROUP_RADIUS = 120;

// One regroup offset along an axis: a sign draw, then 100 to 200 away from the leader.
int32_t DrawRegroupOffset()
{
    if (MATH_RandomInRange(0, 1, 0, __FILE__, __LINE__) > 0)
        return MATH_RandomInRange(100, 200, 0, __FILE__, __LINE__);
    return MATH_RandomInRange(-200, -100, 0, __FILE__, __LINE__);
}

// A unit that carries an object, sets one down or is dead takes no order but the unconditional one.
bool RefusesOrder(const CUnit& unit, const COrder& order)
{
    if (order.m_nType == UNIT_ORDER_ALWAYS)
        return false;
    return (unit.m_dwState & CUnit::STATE_CARRIES) != 0 || unit.GetActionType() == UNIT_ACTION_PLACE_CARRIED ||
           unit.m_nRegroupDelay < 0;
}

// A regroup step to a point 100 to 200 from the leader on both axes; the unit is then busy for a while.
void GiveRegroupOrder(CBattalion& battalion, CUnit* pUnit, const CPoint2i& leader)
{
    const int32_t dx = DrawRegroupOffset();
    const int32_t dy = DrawRegroupOffset();
    const CPoint2i target = leader + CPoint2i(dx, dy);
    battalion.GiveUnitOrder(
        pUnit, new COrder(__LINE__, __FILE__, UNIT_ORDER_REGROUP_STEP, target, -1, battalion.m_Orientation), true,
        false, 50);
    pUnit->m_nBusyFrames = 80;
}
} // namespace

bool CBattalion::GiveUnitOrder(CUnit* pUnit, COrder* pOrder, bool bCheck, bool bNow, int32_t nBusyFrames, int32_t,
                               int32_t, bool bStraightRoute)
{
    // The order is ours from here on and is deleted on every path.
    std::unique_ptr<COrder> order(pOrder);
    (void)bCheck;
    if (!pUnit || !pOrder || RefusesOrder(*pUnit, *pOrder))
        return false;
    if (m_pBattlefield)
    {
        const CPoint2i passable =
            m_pBattlefield->GetNearestPassablePoint(pOrder->GetTargetPoint(), nullptr, 10000, 0, true);
        const CPoint2i reachable = m_pBattlefield->GetClearLineTarget(passable, m_Action.m_ptTarget, m_Action.m_Facing);
        pOrder->SetTargetPoint(reachable, __LINE__, __FILE__);
    }
    const bool bTakes = !pUnit->m_bEliminated || pOrder->m_nType == UNIT_ORDER_ALWAYS;
    if (bTakes && bNow)
    {
        pUnit->m_NextOrder.SetEqualTo(__LINE__, __FILE__, pOrder);
        // A unit in a fight keeps fighting this step and plans its route at its next think.
        if (pUnit->IsNearEnemy())
            pUnit->m_bReplanRoute = true;
        else
        {
            pUnit->PlanRoute(bStraightRoute);
            pUnit->NextAction();
            pUnit->m_bThinkRequested = true;
        }
        pUnit->m_nBusyFrames = nBusyFrames;
        pUnit->m_bHeld = false;
    }
    else if (bTakes)
    {
        // The unit starts on the order now but keeps what it was to do next.
        const COrder kept(__LINE__, __FILE__, pUnit->m_NextOrder);
        pUnit->m_NextOrder.SetEqualTo(__LINE__, __FILE__, pOrder);
        pUnit->PlanRoute(bStraightRoute);
        pUnit->NextAction();
        pUnit->m_NextOrder.SetEqualTo(__LINE__, __FILE__, &kept);
        pUnit->m_bHeld = false;
    }
    pUnit->m_bThinkRequested = true;
    return bTakes;
}

bool CBattalion::GiveOrderToUnitNumber(int32_t nUnitNo, COrder* pOrder, bool bCheck, bool bNow, int32_t nBusyFrames,
                                       int32_t nLine, bool bStraightRoute)
{
    CUnit* pUnit = m_Units.GetUnit(nUnitNo, false, true);
    if (!pUnit)
    {
        delete pOrder;
        return false;
    }
    return GiveUnitOrder(pUnit, pOrder, bCheck, bNow, nBusyFrames, 0, nLine, bStraightRoute);
}

bool CBattalion::OrderUnitsToFormation(int32_t nOrderType, const CPoint2i& point, const CBattFormation* pFormation)
{
    if (!pFormation)
        return false;
    const float fScale = static_cast<float>(GetFormationScale());
    // One turn for every slot; it follows the action's facing should an order given change it.
    CSlotTurn turn(m_Action.m_Facing);
    for (CUnit* pUnit : m_Units)
    {
        if (pUnit->m_bEliminated)
            continue;
        const CPoint2i target =
            point + pFormation->GetSlotOffset(pUnit->m_nUnitNo, turn.Follow(m_Action.m_Facing), fScale);
        const COrientation facing = pFormation->GetSlotFacing(pUnit->m_nUnitNo, m_Action.m_Facing);
        GiveUnitOrder(pUnit, new COrder(__LINE__, __FILE__, nOrderType, target, -1, facing), true, true, 10);
    }
    return true;
}

void CBattalion::RegroupOnLeader(CUnit* pUnit)
{
    const CPoint2i leader = GetLeaderPosition();
    // Without a living leader there is nobody to regroup on.
    if (leader == CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT))
        return;
    if (pUnit)
    {
        if (!pUnit->IsLeaderUnit() && !MATH_IsWithinDistance(pUnit->GetPosition(), leader, REGROUP_RADIUS))
            GiveRegroupOrder(*this, pUnit, leader);
        return;
    }
    for (CUnit* pOther : m_Units)
    {
        if (pOther->IsLeaderUnit())
            continue;
        // The units behind the first one near the leader are taken to be with it.
        if (MATH_IsWithinDistance(pOther->GetPosition(), leader, REGROUP_RADIUS))
            break;
        if (!pOther->m_bEliminated && !pOther->m_bHalted)
            GiveRegroupOrder(*this, pOther, leader);
    }
}

void CBattalion::PlaceShooterLeader()
{
    if ((m_nBattalionType != 3 && m_nBattalionType != 6) || (m_dwStatusFlags & 0x10) || m_bEliminated)
        return;
    CUnit* pLeader = m_Units.GetUnit(0, false, true);
    CUnit* pSecond = m_Units.GetUnit(1, false, true);
    if (!pLeader || !pSecond || pLeader->m_nBusyFrames > 0 || pLeader->m_bEliminated || pSecond->m_bEliminated ||
        pLeader->m_NextOrder.m_nType == UNIT_ORDER_ALWAYS)
        return;
    if (!MATH_IsWithinDistance(pLeader->GetPosition(), m_ptPosition, 600) || !pLeader->IsLeaderUnit())
        return;
    // The leader stands 50 behind the second unit, seen along the battalion's facing.
    const CPoint2i target = pLeader->m_NextOrder.GetTargetPoint();
    if (MATH_IsWithinDistance(pSecond->GetPosition(), target, 50))
        return;
    CPoint2i back;
    back.SetFromOrientation(m_Action.m_Facing, 50.0, true);
    auto* pOrder = new COrder(__LINE__, __FILE__, pLeader->m_NextOrder);
    pOrder->SetTargetPoint(pSecond->GetPosition() - back, __LINE__, __FILE__);
    GiveUnitOrder(pLeader, pOrder, true, true, 50);
}

bool CBattalion::IsArmyInSetUp() const
{
    return m_pArmy && m_pArmy->HasSetupFlag();
}

int32_t CBattalion::DivisionOrderType() const
{
    return m_pDivision ? m_pDivision->GetOrderType() : ORDER_UNSET;
}

int32_t CBattalion::DivisionGroundClass() const
{
    return m_pDivision ? m_pDivision->GetGroundClass() : 1;
}

bool CBattalion::DivisionStoresOrders() const
{
    return m_pDivision && m_pDivision->HasStoreOrderFlag();
}

bool CBattalion::DivisionRoutesThroughGate() const
{
    return m_pDivision && m_pDivision->RoutesThroughGate();
}
