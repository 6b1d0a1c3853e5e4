// The orders a division gives itself: attacking a division or a point, retreating, falling back,
// regrouping and changing formation. Each one is a new order handed to the army, which clears the
// division's queue and passes the order to the division's own order reception, where it is adopted
// or refused like any order from outside.
#include "divisions/Division.h"

#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldUnitList.h"
#include "divisions/Battalion.h"
#include "divisions/DivFormation.h"
#include "divisions/DivisionCodes.h"
#include "divisions/DivisionGeometry.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"

#include <cassert>

namespace
{
// How far the target division's front may move from the aim of the current order before the attack
// is ordered again: at 299 the old order stands, at 300 a new one goes out.
constexpr int32_t FOLLOW_DISTANCE = 300;
constexpr int32_t RETREAT_DISTANCE = 10000;
constexpr int32_t REAR_EDGE_MARGIN = 450;
constexpr int32_t REGROUP_BUSY_STEPS = 300;
constexpr int32_t REGROUP_SEARCH_HALF_SIZE = 200;
constexpr int32_t REGROUP_FIELD_MARGIN = 100;
constexpr int32_t ORDER_HOLD_STEPS = 80;
constexpr int32_t REGROUP_TIMER_STEPS = 200;
// The debug check's bound on the coordinates of a point the division attacks.
[[maybe_unused]] constexpr int32_t COORDINATE_BOUND = 9999;
constexpr int32_t ARMY_ZONE_REAR = 0;

int32_t CountInRect(const CBattlefield& field, const CRect2i& rc, const CDivisionArmy* pArmy)
{
    // The thread's scratch list: the question is asked every step.
    CBattlefieldUnitList& hostiles = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_HOSTILES_IN_RECT>();
    field.GetEnemyUnitsInRect(rc, &hostiles, pArmy);
    return hostiles.GetCount();
}
} // namespace

COrientation CDivision::GetArmyFacing() const
{
    return m_pArmy ? m_pArmy->GetArmyFacing() : COrientation();
}

COrder* CDivision::MakeSelfOrder(int32_t nType, const CPoint2i& ptTarget) const
{
    const int32_t nFormationID = m_pFormation ? m_pFormation->m_nID : -1;
    return new COrder(__LINE__, __FILE__, nType, ptTarget, nFormationID, m_Facing);
}

// Takes over pOrder and reports nothing back if it is refused. The callers set m_bRepeatOrder and
// m_bBusy after this call, since the reception reads the first when it decides on the old target
// and may clear both on its way.
void CDivision::IssueSelfOrder(COrder* pOrder, bool bAllFlags)
{
    if (!m_pArmy)
    {
        delete pOrder;
        return;
    }
    m_pArmy->IssueDivisionOrder(this, pOrder, true, true, bAllFlags, bAllFlags);
}

void CDivision::AttackDivision(CDivision* pTarget, bool bForce)
{
    if (!pTarget || (m_nLureOutTimer > 0 && !bForce))
        return;
    m_pTargetDivision = pTarget;
    COrder* pOrder = MakeSelfOrder(ORDER_ATTACK, pTarget->GetFrontPosition());
    // The reception looks the target up by these two numbers and replaces m_pTargetDivision with
    // what it finds, so the pointer set above is not enough.
    pOrder->m_nTargetArmy = pTarget->m_nArmyIndex;
    pOrder->m_nTargetDivNo = pTarget->m_nDivNo;
    // All four flags: the attack passes even while the division is lured out.
    IssueSelfOrder(pOrder, true);
    m_bRepeatOrder = false;
    m_bBusy = true;
}

// Returns true when it has given a new attack order. An eliminated target is forgotten; one whose
// front lies outside the world rectangle is kept but not followed.
bool CDivision::FollowTargetDivision()
{
    if (!m_pTargetDivision)
        return false;
    if (m_pTargetDivision->m_bEliminated)
    {
        m_pTargetDivision = nullptr;
        return false;
    }
    const CPoint2i front = m_pTargetDivision->GetFrontPosition();
    const bool bOnField = !m_pBattlefield || m_pBattlefield->GetWorldRect().ContainsInclusive(front);
    const CPoint2i aim = m_Order.GetTargetPoint();
    if (!bOnField || MATH_Distance(front.x, front.y, aim.x, aim.y) < FOLLOW_DISTANCE)
        return false;
    AttackDivision(m_pTargetDivision, true);
    return true;
}

void CDivision::AttackPoint(CPoint2i point)
{
    if (m_bBusy || (m_dwFlags & FLAG_WALL_TARGET) != 0)
        return;
    if (point == NO_POINT)
        point = GetMostThreatenedPoint();
    assert(point.x >= -COORDINATE_BOUND && point.x <= COORDINATE_BOUND && point.y >= -COORDINATE_BOUND &&
           point.y <= COORDINATE_BOUND);
    IssueSelfOrder(MakeSelfOrder(ORDER_ATTACK, point), false);
    // Given again whenever the division runs out of orders.
    m_bRepeatOrder = true;
    m_bBusy = true;
}

CPoint2i CDivision::GetMostThreatenedPoint() const
{
    constexpr int32_t FAR_FRONT = 3;
    CPoint2i point = GetFarFrontRect().GetCenter();
    int32_t nMost = 0;
    for (int32_t p = 0; p < PERIMETER_PARTS; ++p)
    {
        const int32_t nCount = m_aHostileUnits[FAR_FRONT][p].GetCount();
        // A tie keeps the earlier part, so counts beginning 2, 5, 5 prefer the second part to the
        // third. With no hostile unit counted, the centre of the far front rectangle remains.
        if (nCount > nMost)
        {
            nMost = nCount;
            point = m_aPerimeters[FAR_FRONT][p].GetCenter();
        }
    }
    return point;
}

void CDivision::Retreat()
{
    if (m_bEliminated)
        return;
    CPoint2i offset;
    // Half a turn from the army's facing, not the division's own, so a division that has turned in
    // a fight still leaves towards the army's rear.
    offset.SetFromOrientation(GetArmyFacing() + COrientation(8, 4), RETREAT_DISTANCE, true);
    // The army moves the target into the battlefield.
    IssueSelfOrder(MakeSelfOrder(ORDER_RETREAT, m_Position + offset), false);
    m_bRepeatOrder = false;
    m_bBusy = true;
}

// Takes the centre of the perimeter behind the division, then limits x for the two facings tested.
// On a field 6000 wide, an army facing (16, 12) has the limit 5550, so x = 5800 becomes 5550.
CPoint2i CDivision::GetFallBackPoint(double dPush) const
{
    CRect2i ground;
    GetDirectionalPerimeter(ground, COrientation(8, 4), dPush, true, CRect2i(0, 0, 0, 0));
    CPoint2i point = ground.GetCenter();
    // Never closer than the margin to the own army's rear edge.
    const COrientation armyFacing = GetArmyFacing();
    if (armyFacing.IsNearlyEqual(COrientation(16, 4)))
    {
        if (point.x < REAR_EDGE_MARGIN)
            point.x = REAR_EDGE_MARGIN;
    }
    else if (armyFacing.IsNearlyEqual(COrientation(16, 12)) && m_pBattlefield)
    {
        const int32_t nLimit = m_pBattlefield->GetWidth() - REAR_EDGE_MARGIN;
        if (point.x > nLimit)
            point.x = nLimit;
    }
    return point;
}

void CDivision::FallBack(bool bRepeat, double dPush)
{
    IssueSelfOrder(MakeSelfOrder(ORDER_MOVE, GetFallBackPoint(dPush)), false);
    m_bRepeatOrder = bRepeat;
    m_bBusy = true;
}

// Gives no order, and changes no flag or countdown, when the division is shaken, eliminated or
// still counting down, when it stands in one of the two army zones, or when it is to find its own
// point and finds none.
void CDivision::Regroup(int32_t nDistance, CPoint2i point)
{
    if (m_bShaken || m_bEliminated || m_nBusyCountdown > 0)
        return;
    if (m_pArmy && (m_pArmy->GetZoneRect(ARMY_ZONE_4).Contains(m_Position) ||
                    m_pArmy->GetZoneRect(ARMY_ZONE_REAR).Contains(m_Position)))
        return;
    if (point == NO_POINT && !FindRegroupPoint(point, nDistance))
        return;
    COrder* pOrder = MakeSelfOrder(ORDER_REGROUP, point);
    pOrder->m_nFormationID = m_Action.m_pFormation ? m_Action.m_pFormation->m_nID : -1;
    IssueSelfOrder(pOrder, false);
    m_bRepeatOrder = false;
    m_bBusy = true;
    m_nBusyCountdown = REGROUP_BUSY_STEPS;
    // Set after the order is issued, because settling clears it. While it stands, a further
    // Regroup is refused, and ReceiveOrder charges morale for orders other than retreat and
    // regroup.
    m_bShaken = true;
}

// The places to try behind the division: straight back by d and by 2d, then back to either side by
// three quarters of d along both axes. For facing (16, 4) and d = 200 they are (-200, 0), (-400,
// 0), (-150, -150) and (-150, 150). A facing near none of the three tested takes the last branch.
void CDivision::GetRegroupOffsets(const COrientation& armyFacing, int32_t d, CPoint2i aOffsets[4])
{
    const int32_t e = static_cast<int32_t>(0.75 * d);
    if (armyFacing.IsNearlyEqual(COrientation(16, 4)))
    {
        aOffsets[0] = CPoint2i(-d, 0), aOffsets[1] = CPoint2i(-2 * d, 0);
        aOffsets[2] = CPoint2i(-e, -e), aOffsets[3] = CPoint2i(-e, e);
    }
    else if (armyFacing.IsNearlyEqual(COrientation(16, 12)))
    {
        aOffsets[0] = CPoint2i(d, 0), aOffsets[1] = CPoint2i(2 * d, 0);
        aOffsets[2] = CPoint2i(e, e), aOffsets[3] = CPoint2i(e, -e);
    }
    else if (armyFacing.IsNearlyEqual(COrientation(16, 0)))
    {
        aOffsets[0] = CPoint2i(0, d), aOffsets[1] = CPoint2i(0, 2 * d);
        aOffsets[2] = CPoint2i(-e, e), aOffsets[3] = CPoint2i(e, e);
    }
    else
    {
        aOffsets[0] = CPoint2i(0, -d), aOffsets[1] = CPoint2i(0, -2 * d);
        aOffsets[2] = CPoint2i(e, -e), aOffsets[3] = CPoint2i(-e, -e);
    }
}

// Compares the hostiles around the division with those at the four places. If none of the places
// will do, it stays put when the hostiles are fewer than half the allies, rounded down: with 5
// allies, at most 1. On false, out is unchanged.
bool CDivision::FindRegroupPoint(CPoint2i& out, int32_t nDistance) const
{
    if (!m_pBattlefield)
        return false;
    const CRect2i around(m_Position.x - REGROUP_SEARCH_HALF_SIZE, m_Position.y - REGROUP_SEARCH_HALF_SIZE,
                         m_Position.x + REGROUP_SEARCH_HALF_SIZE, m_Position.y + REGROUP_SEARCH_HALF_SIZE);
    // The thread's scratch list: the question is asked every step.
    CBattlefieldUnitList& allied = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_REGROUP_ALLIED>();
    CBattlefieldUnitList& hostile = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_REGROUP_HOSTILE>();
    m_pBattlefield->GetUnitsInRectBySide(around, &allied, &hostile, m_nArmyIndex);
    const int32_t h = hostile.GetCount();
    const int32_t f = allied.GetCount();
    CPoint2i offsets[4];
    GetRegroupOffsets(GetArmyFacing(), nDistance, offsets);
    auto hostilesAt = [&](int32_t i) { return CountInRect(*m_pBattlefield, around.GetOffsetBy(offsets[i]), m_pArmy); };

    CPoint2i point;
    // Straight back, it is enough that no more hostiles stand there than around the division; a
    // place to the side needs strictly fewer. With 3 around it, 4 straight back, 3 at the third
    // place and 2 at the fourth, the fourth is taken.
    if (hostilesAt(0) <= h)
        point = m_Position + (hostilesAt(1) <= h ? offsets[1] : offsets[0]);
    else if (hostilesAt(2) < h)
        point = m_Position + offsets[2];
    else if (hostilesAt(3) < h)
        point = m_Position + offsets[3];
    else if (h < f / 2)
        point = m_Position;
    else
        return false;
    out = m_pBattlefield->GetWorldRect().ClampPointWithMargin(point, REGROUP_FIELD_MARGIN);
    return true;
}

// An id of 0 or more is looked up as it is. Otherwise the parent or first child of the current
// formation is taken, and where that id is below 1 the current formation itself comes back. Null
// means there is no formation to change to.
CDivFormation* CDivision::PickFormation(bool bUseParent, int32_t nFormationID) const
{
    if (nFormationID >= 0)
        return m_pDivFormationList ? m_pDivFormationList->GetFormation(nFormationID) : nullptr;
    if (!m_pFormation)
        return nullptr;
    const int32_t d = bUseParent ? m_pFormation->m_nParentID : m_pFormation->GetFirstChildID();
    if (d < 1)
        return m_pFormation;
    return m_pDivFormationList ? m_pDivFormationList->GetFormation(d) : nullptr;
}

bool CDivision::ChangeFormation(bool bUseParent, bool bStartRegroupTimer, int32_t nFormationID)
{
    if ((m_dwFlags & FLAG_WALL_TARGET) != 0)
        return false;
    CDivFormation* pNew = PickFormation(bUseParent, nFormationID);
    // The formation already held is sent out again when no timer tested here is running, which
    // orders the battalions back to their slots.
    if (pNew == m_pFormation && ((bStartRegroupTimer && m_nRegroupTimer >= 1) || m_nOrderHoldTimer >= 1))
        return false;
    if (!pNew)
        return false;
    // Stored before the hold test: the battalions keep their orders, the division its new shape.
    m_pFormation = pNew;
    // Returns false although m_pFormation has changed. A formation asked for by its id passes this
    // test and goes out even while the hold timer runs.
    if (nFormationID < 0 && m_nOrderHoldTimer >= 1)
        return false;
    for (int32_t i = 0; i < MAX_BATTALIONS; ++i)
    {
        CBattalion* pBattalion = m_BattList.GetBattalion(i, true, false);
        if (pBattalion)
            SendBattalionToSlot(pBattalion, i, *pNew);
    }
    m_nOrderHoldTimer = ORDER_HOLD_STEPS;
    if (bStartRegroupTimer)
        m_nRegroupTimer = REGROUP_TIMER_STEPS;
    return true;
}

void CDivision::SendBattalionToSlot(CBattalion* pBattalion, int32_t nSlot, const CDivFormation& formation)
{
    // Slots are measured from the action's target and facing, not from where the division stands,
    // so the battalions form up at the destination. A battalion that IsLoneBattalionAway picks out
    // goes to the target itself instead.
    const CPoint2i slot =
        m_Action.m_ptTarget + formation.GetSlotOffset(nSlot, m_Action.m_Facing, static_cast<float>(GetSpacingScale()));
    CPoint2i target;
    COrientation facing;
    if (IsLoneBattalionAway(*pBattalion, slot))
    {
        target = m_Action.m_ptTarget;
        facing = m_Action.m_Facing;
    }
    else
    {
        target = m_Action.m_ptTarget + GetBattalionSlotPoint(pBattalion, nSlot, m_Action.m_Facing, formation);
        facing = formation.GetSlotFacing(nSlot, m_Action.m_Facing);
    }
    const int32_t nType = GetBattalionOrderType(nSlot, m_Action.m_nType);
    GiveBattalionOrder(nSlot, new COrder(__LINE__, __FILE__, nType, target, formation.m_anSlotValue[nSlot], facing),
                       true, true, false, true);
}
