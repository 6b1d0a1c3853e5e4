// A unit's route: the way orders it plans to its goal over the battlefield's path graph, and the
// action it takes from them one by one until the goal is reached or the route is planned again.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "units/UnitActionCodes.h"
#include "units/UnitTerrainConstants.h"

namespace
{
// Only battalion leaders search paths; the others steer after them.
constexpr DWORD EDITION_LEADERS_SEARCH_PATHS = 0x20000;
// Any of the four lowest state bits lets a unit other than number 0 search its own path even under
// the edition switch.
constexpr DWORD STATES_THAT_SEARCH = 0xf;
constexpr int32_t PATH_BUDGET = 5000;

constexpr int32_t GOAL_CHARGE = 2;
constexpr int32_t GOAL_STAND = 3;
constexpr int32_t GOAL_FLEE = 5;
constexpr int32_t GOAL_CLIMB = 19;

// Decides what becomes of a charge that a unit can't or needn't carry out: action 0 while the
// division moves or regroups, otherwise shooting at will.
bool IsMovingOrRegrouping(int32_t nDivisionOrder)
{
    return nDivisionOrder == ORDER_MOVE || nDivisionOrder == ORDER_REGROUP;
}
} // namespace

// Builds the new route aside in a scratch list and swaps it in on success only, so a failed plan
// leaves the orders in m_lstOrders untouched. Failure also leaves m_bReplanRoute set.
bool CUnit::PlanRoute(bool bStraight)
{
    const CPoint2i start =
        m_pBattlefield ? m_pBattlefield->GetNearestPassablePoint(m_ptPosition, this, NEAREST_SEARCH_LIMIT, 0, true)
                       : m_ptPosition;
    if (m_NextOrder.m_nType == ORDER_UNSET)
    {
        m_NextOrder.m_nType = GOAL_STAND;
        m_NextOrder.SetTargetPoint(m_ptPosition, __LINE__, __FILE__);
    }
    // Kept by the thread: the unit's old orders' room comes back into it when the new route is
    // taken, for the next unit's route.
    static thread_local COrderList t_route;
    COrderList& route = t_route;
    if (!BuildWayOrders(start, m_NextOrder, route, bStraight))
    {
        // The list outlives this call, so an order left in it would head the next unit's route.
        route.DeleteAll(true);
        // A fleeing unit with no way out counts as lost, unless it is already marked as
        // eliminated.
        if (m_NextOrder.m_nType == GOAL_FLEE)
        {
            if (m_bAlive && m_nHealth > 0)
                SetActionType(GOAL_FLEE);
            if (!m_bEliminated)
                CountAsLost();
        }
        m_Action.m_ptTarget = m_ptPosition;
        // Counts failed plans in a row, as a successful one sets it back to 0.
        ++m_nRoutePlanCount;
        m_bReplanRoute = true;
        return false;
    }
    // Must come before the takeover, while the new way points are still apart from the old orders.
    DropFirstWayPointIfPassed(route);
    m_nRoutePlanCount = 0;
    m_lstOrders.DeleteAll(true);
    m_lstOrders.TakeAll(route);
    m_bReplanRoute = false;
    return true;
}

void CUnit::DropFirstWayPointIfPassed(COrderList& route) const
{
    // A single order is the goal itself and must stay.
    if (route.GetCount() < 2 || !m_pBattlefield)
        return;
    auto it = route.begin();
    const CPoint2i a = (*it)->m_ptTarget;
    const CPoint2i b = (*++it)->m_ptTarget;
    const int32_t nMode = GetGroundClass();
    if (m_pBattlefield->IsLineBlocked(m_ptPosition, a, nMode, true) ||
        m_pBattlefield->IsLineBlocked(m_ptPosition, b, nMode, true))
        return;
    // The first point goes when the unit is at least as near to the second as the first is. With
    // the unit at (0, 0) and the second point at (100, 0), a first point at (-30, 0) is dropped
    // (10000 <= 16900), while one at (40, 0) stays (10000 > 3600).
    if (MATH_SquaredDistance(m_ptPosition, b) <= MATH_SquaredDistance(a, b))
        route.DeleteFirst();
}

// Appends to the list either one copy of the goal or one order per path point. It fails only when
// the path search does, and then nothing has been appended.
bool CUnit::BuildWayOrders(CPoint2i start, const COrder& goal, COrderList& out, bool bStraight)
{
    m_bAIMark = false;
    const CPoint2i end = goal.m_ptTarget;
    const int32_t nMode = GetGroundClass();
    // A missing battlefield ends here too, so the code below uses the pointer unchecked.
    if (bStraight || !m_pBattlefield || !m_pBattlefield->IsLineBlocked(start, end, nMode, true))
    {
        out.PushBack(new COrder(__LINE__, __FILE__, goal), __LINE__, __FILE__);
        m_dwState &= ~STATE_FOLLOWS;
        return true;
    }
    const bool bSearches =
        !(g_dwEditionFlags & EDITION_LEADERS_SEARCH_PATHS) || m_nUnitNo == 0 || (m_dwState & STATES_THAT_SEARCH) != 0;
    if (!bSearches)
    {
        out.PushBack(new COrder(__LINE__, __FILE__, goal), __LINE__, __FILE__);
        // The order still holds the real goal. The state bit makes Steer keep to the follow unit,
        // or head for the destination itself while there is none.
        m_dwState |= STATE_FOLLOWS;
        return true;
    }
    CPt2iList points;
    const bool bOnGateRoof = (m_dwTerrainFlags & TB_GATE_ROOF) != 0;
    if (!m_pBattlefield->GetUnitPath(start, end, &points, nMode, PATH_BUDGET, bOnGateRoof, false))
        return false;
    CPoint2i previous = start;
    COrientation previousFacing = m_Facing;
    int32_t nLeft = points.GetCount();
    for (const CPoint2i& pt : points)
    {
        COrder* pOrder = new COrder(__LINE__, __FILE__, goal);
        pOrder->SetTargetPoint(pt, __LINE__, __FILE__);
        // With three path points nLeft becomes 2, 1 and 0, so the first two are way points and the
        // last keeps the goal's own type and facing.
        if (--nLeft > 0)
        {
            // Way points face along the route, and only the goal itself is charged.
            if (pt != previous)
                pOrder->m_Facing = COrientation(previous, pt);
            else
                pOrder->m_Facing = previousFacing;
            if (pOrder->m_nType == GOAL_CHARGE)
                pOrder->m_nType = ACTION_WALK_TO;
        }
        // Remembered because a point equal to the one before it gives no direction and takes over
        // the earlier facing.
        previous = pt;
        previousFacing = pOrder->m_Facing;
        out.PushBack(pOrder, __LINE__, __FILE__);
    }
    return true;
}

// Uses up the way orders one per call. Once none are left, the unit either settles at its goal or
// plans a new route to it.
void CUnit::NextAction()
{
    if (!m_bActive || !m_bAlive)
        return;
    // Set before the branches, since SettleAtGoal may withdraw it again.
    m_bThinkRequested = true;
    m_nStuckCount = 0;
    if (COrder* pWay = m_lstOrders.GetFirst())
    {
        // The order is still owned by the list, so it has to be used before DeleteFirst destroys
        // it.
        TakeWayOrder(*pWay);
        m_lstOrders.DeleteFirst();
        return;
    }
    const int32_t nGoal = m_NextOrder.m_nType;
    // The slack includes the speed, cut to a whole number: speed 3.7 and radius 10 accept a
    // distance of 13.
    if (MATH_IsWithinDistance(m_ptPosition, m_NextOrder.m_ptTarget, static_cast<int32_t>(m_fSpeed) + m_nArriveRadius))
    {
        SettleAtGoal(nGoal);
        return;
    }
    // The route is used up short of the goal. A charge is lowered to 0 and a climb becomes a walk
    // to the unit's battalion slot, so the new plan doesn't repeat either.
    if (nGoal == GOAL_CHARGE)
        m_NextOrder.m_nType = 0;
    else if (nGoal == GOAL_CLIMB)
    {
        m_NextOrder.m_nType = ACTION_WALK_TO;
        const CPoint2i slot = m_pBattalion ? m_pBattalion->GetUnitSlotPosition(m_nUnitNo) : m_ptPosition;
        m_NextOrder.SetTargetPoint(slot, __LINE__, __FILE__);
    }
    // This only refills m_lstOrders; a later call takes the first new order.
    PlanRoute(false);
}

void CUnit::TakeWayOrder(COrder& way)
{
    ChangeMorale(1.0);
    m_Action.SetTargetObject(this, nullptr, true, true);
    if (m_nUnitType == 3 && way.m_nType == GOAL_CHARGE && m_pBattalion && m_pBattalion->IsShooterType())
        way.m_nType = IsMovingOrRegrouping(GetDivisionOrderType()) ? 0 : ACTION_SHOOT_AT_WILL;
    // For shooters these types all become 0, including a charge that the test above left alone.
    if (IsShooterKind())
        switch (way.m_nType)
        {
        case 1:
        case 2:
        case 3:
        case 11:
        case 13:
            way.m_nType = 0;
            break;
        default:
            break;
        }
    // Comes after both rewrites, so that the unit and its action get the same final type.
    SetActionType(way.m_nType);
    m_Action.Set(way.m_nType, way.m_ptTarget, way.m_Facing);
    // The next movement step steers at once.
    m_nBlockedFrames = 1000;
    UpdateArriveRadius();
}

void CUnit::SettleAtGoal(int32_t nGoal)
{
    // The battalion hears of the arrival once, not at every think spent at the goal.
    if (!m_bHeld)
    {
        m_bHeld = true;
        if (m_pBattalion)
            m_pBattalion->UpdateOrderProgress();
    }
    switch (m_Action.GetType())
    {
    case 7:
    case 8:
    case 12:
        if (nGoal != GOAL_CHARGE)
            SetActionType(nGoal);
        else if (m_bAlive)
            SetActionType(ACTION_SHOOT_AT_WILL);
        break;
    // A shooter who backed away onto its own goal holds there again: left backing away, it would
    // settle at the goal at every think and never take up its bow.
    case 0:
    case ACTION_BACK_AWAY:
        if (IsShooterKind() && m_bAlive)
            SetActionType(ACTION_SHOOT_AT_WILL);
        m_bThinkRequested = false;
        break;
    default:
        m_bThinkRequested = false;
        break;
    }
    // Runs last, so for a charge goal it overrides whatever the switch chose.
    if (nGoal == GOAL_CHARGE)
        SetActionType(IsMovingOrRegrouping(GetDivisionOrderType()) ? 0 : ACTION_SHOOT_AT_WILL);
}
