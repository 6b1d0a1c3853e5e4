// How a battalion takes its orders: one queue of orders handed over, the legs of the one being
// carried out, the action that each leg becomes, and the return to the division's standing order
// or a stance once nothing is left. The reaction orders are the battalion's own short orders, held
// for a number of battalion steps, after which it goes back to the standing order.
#include "divisions/Battalion.h"

#include "battlefield/Battlefield.h"
#include "divisions/BattActionTypes.h"
#include "divisions/BattFormation.h"
#include "divisions/DivisionCodes.h"
#include "divisions/PositionMean.h"
#include "divisions/UnitSeenSet.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"

namespace
{
// A repeated order: same type, target closer than this, facing in the same sixteenth of a turn.
constexpr int32_t REPEAT_TARGET_RADIUS = 200;
// Hold counts of the reaction orders, in battalion steps.
constexpr int32_t HOLD_SEARCH_AND_CHARGE = 300;
constexpr int32_t HOLD_CHARGE_FRONT = 80;
constexpr int32_t HOLD_REGROUP = 100;
constexpr int32_t HOLD_REJOIN = 100;
constexpr int32_t HOLD_DEFEND = 200;
// The enemy search gives up on units too tired or too shaken to charge.
constexpr int32_t CHARGE_FATIGUE_LIMIT = 6000;
constexpr int32_t CHARGE_MORALE_FLOOR = 700;
// Division formation ids whose facing the enemy search keeps.
constexpr int32_t DIVISION_FORMATION_NONE = -999;
constexpr int32_t DIVISION_FORMATION_KEEP_FACING = 8;

bool IsDefined(const CPoint2i& pt)
{
    return pt != CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
}
} // namespace

int32_t CBattalion::GetMovementMode(int32_t nActionType, bool bReplace) const
{
    switch (nActionType)
    {
    case BATT_ATTACK:
    case BATT_DIVISION_DEFEND:
    case BATT_SPECIAL_ADVANCE:
        if (IsShooterType())
            return MOVE_MODE_SHOOTERS;
        if (m_nBattalionType >= 0 && m_nBattalionType <= 7 && m_nBattalionType != 5)
            return MOVE_MODE_ATTACK;
        break;
    case BATT_CHARGE:
        return IsShooterType() ? MOVE_MODE_SHOOTERS : MOVE_MODE_CHARGE;
    case BATT_DEFEND:
        return MOVE_MODE_SHOOTERS;
    case BATT_REGROUP:
    case BATT_MOVE:
        return MOVE_MODE_MARCH;
    case BATT_STAND_GUARD:
        return MOVE_MODE_GUARD;
    case BATT_RETREAT:
        return MOVE_MODE_RETREAT;
    default:
        break;
    }
    // Not a type a battalion expects (the assertion hook is empty): replacing orders keep moving as
    // for an attack, queued ones march.
    return bReplace ? MOVE_MODE_ATTACK : MOVE_MODE_MARCH;
}

void CBattalion::SetOrder(COrder* pOrder, bool bReplace)
{
    if (pOrder && m_pBattlefield)
        pOrder->SetTargetPoint(
            m_pBattlefield->GetPassablePointEx(pOrder->GetTargetPoint(), this, PASSABLE_SEARCH_RADIUS, 0), __LINE__,
            __FILE__);
    if (m_Units.GetCount(true, false, CUnitList::GROUND_ANY) <= 0)
    {
        delete pOrder;
        return;
    }
    m_bGaveUp = false;
    if (pOrder)
    {
        m_PendingOrders.PushBack(pOrder, __LINE__, __FILE__);
        if (bReplace && IsRepeatWhileFighting(*pOrder))
        {
            // The battalion keeps fighting; the order waits in the queue.
            m_RouteLegs.DeleteAll(true);
            m_bResumeStandingOrder = true;
            return;
        }
    }
    if (bReplace)
        m_RouteLegs.DeleteAll(true);
    if (StartNextLeg(bReplace))
        return;
    if (!m_PendingOrders.IsEmpty())
    {
        PlanRouteLegs(m_PendingOrders.PopFront());
        SetOrder(nullptr, false);
        return;
    }
    if (m_bResumeStandingOrder && m_StandingOrder.m_nType != ORDER_UNSET)
    {
        ResumeStandingOrder();
        return;
    }
    SettleIntoStance();
}

bool CBattalion::IsRepeatWhileFighting(const COrder& order) const
{
    return m_PreviousOrder.m_nType == order.m_nType &&
           MATH_IsWithinDistance(m_PreviousOrder.m_ptTarget, order.m_ptTarget, REPEAT_TARGET_RADIUS) &&
           GetFightingShare() > 0.0 && order.m_Facing.GetDirectionDistance16(m_PreviousOrder.m_Facing) == 0;
}

bool CBattalion::StartNextLeg(bool bReplace)
{
    const COrder* pLeg = m_RouteLegs.GetFirst();
    if (!pLeg)
        return false;
    // A leg without a formation of the list (the assertion hook is empty) keeps the current one.
    CBattFormation* pFormation = m_pFormationList ? m_pFormationList->GetFormation(pLeg->m_nFormationID) : nullptr;
    if (!pFormation)
        pFormation = m_pFormation;
    CAction leg;
    leg.Set(pLeg->m_nType, pLeg->m_ptTarget, pLeg->m_Facing);
    m_Action.SetFrom(leg, pFormation);
    m_bArrivalReported = false;
    m_RouteLegs.DeleteFirst();
    const int32_t nMode = GetMovementMode(m_Action.GetType(), bReplace);
    if (IsOnOpenGround())
        OrderUnitsToFormation(nMode, m_Action.GetTargetPoint(), pFormation);
    else
        MoveUnitsToPoint(nMode, m_Action.GetTargetPoint(), pFormation);
    return true;
}

void CBattalion::ResumeStandingOrder()
{
    auto* pOrder = new COrder(__LINE__, __FILE__, m_StandingOrder);
    UpdateLeashDistance();
    m_PendingOrders.DeleteAll(true);
    // Cleared before as well as after, so that an order that yields no legs cannot come back here.
    m_bResumeStandingOrder = false;
    SetOrder(pOrder, true);
    m_bResumeStandingOrder = false;
    m_bHolding = false;
    m_nHoldCounter = 0;
}

int32_t CBattalion::GetStanceActionType() const
{
    const int32_t nType = m_StandingOrder.m_nType;
    if (nType == BATT_STAND_GUARD)
        return BATT_STAND_GUARD;
    if ((nType & (BATT_ATTACK | BATT_SPECIAL_ADVANCE)) != 0)
        return BATT_ATTACK;
    return BATT_DEFEND;
}

void CBattalion::SettleIntoStance()
{
    const int32_t nStance = GetStanceActionType();
    if (m_Action.GetType() == nStance)
    {
        if (!m_bArrivalReported)
        {
            if (m_pDivision)
                m_pDivision->CheckActionDone();
            m_bArrivalReported = true;
        }
    }
    else
    {
        m_Action.SetType(nStance);
        auto* pOrder = new COrder(__LINE__, __FILE__, nStance, m_Action.GetTargetPoint(), -1, m_Action.m_Facing);
        // Without a formation the action cannot fill the order (the assertion hook is empty); the
        // order then goes with no formation.
        m_Action.ToOrder(__LINE__, __FILE__, *pOrder);
        SetOrder(pOrder, true);
    }
    m_bHolding = false;
    m_nHoldCounter = 0;
}

void CBattalion::GiveReactionOrder(int32_t nType, const CPoint2i& ptTarget, const COrientation& facing)
{
    m_PendingOrders.DeleteAll(true);
    const int32_t nFormationID = m_pFormation ? m_pFormation->m_nID : -1;
    SetOrder(new COrder(__LINE__, __FILE__, nType, ptTarget, nFormationID, facing), true);
}

void CBattalion::HoldReaction(int32_t nSteps, bool bResume)
{
    m_bResumeStandingOrder = bResume;
    m_bHolding = true;
    m_nHoldCounter = nSteps;
}

CRect2i CBattalion::GetConcentrationRectAround(const CPoint2i& ptCentre) const
{
    const CRect2i rc = GetBattalionConcentrationRect();
    const int32_t nHalfWidth = rc.Width() / 2;
    const int32_t nHalfHeight = rc.Height() / 2;
    return CRect2i(ptCentre.x - nHalfWidth, ptCentre.y - nHalfHeight, ptCentre.x + nHalfWidth,
                   ptCentre.y + nHalfHeight);
}

CPoint2i CBattalion::RefreshFarFrontEnemyCentre()
{
    const CUnitList* pParts = m_aHostileUnits[PERIMETER_FAR_FRONT];
    size_t nUnits = 0;
    for (int32_t p = 0; p < PERIMETER_PARTS; ++p)
        nUnits += static_cast<size_t>(pParts[p].GetCount());
    // The member keeps the last centre seen; the caller sees none while the far front is empty.
    if (nUnits == 0)
        return CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    // The parts overlap: a unit where two meet counts once. The mean is taken as the units are
    // met, without a merged list.
    CUnitSeenSet& t_seen = CUnitSeenSet::ForThread();
    t_seen.Reset(nUnits);
    CPositionMean mean;
    for (int32_t p = 0; p < PERIMETER_PARTS; ++p)
        for (const CUnit* pUnit : pParts[p])
            if (t_seen.Insert(pUnit) && CPositionMean::Counts(*pUnit, false))
                mean.Add(pUnit->GetPosition());
    m_ptFarFrontEnemyCentre = mean.GetOrNone();
    return m_ptFarFrontEnemyCentre;
}

CPoint2i CBattalion::RefreshNearFrontEnemyCentre()
{
    // Every part's units count, a unit where two parts meet once for each.
    CPositionMean mean;
    for (const CUnitList& part : m_aHostileUnits[0])
        for (const CUnit* pUnit : part)
            if (CPositionMean::Counts(*pUnit, false))
                mean.Add(pUnit->GetPosition());
    m_ptNearFrontEnemyCentre = mean.GetOrNone();
    return m_ptNearFrontEnemyCentre;
}

bool CBattalion::IsFitToCharge() const
{
    if (m_bHolding || !m_bMayCharge)
        return false;
    if (m_nBattalionType != 2 && IsThreatenedOnOwnGround())
        return false;
    return m_Units.GetAverageFatigue() <= CHARGE_FATIGUE_LIMIT && m_Units.GetAverageMorale() >= CHARGE_MORALE_FLOOR;
}

CPoint2i CBattalion::GetEnemyConcentrationPoint()
{
    const CPoint2i ptFar = RefreshFarFrontEnemyCentre();
    if (IsDefined(ptFar))
        return GetPointTowardsRect(GetConcentrationRectAround(ptFar), 1.3);
    const CPoint2i ptNear = RefreshNearFrontEnemyCentre();
    if (IsDefined(ptNear))
        return ptNear;
    LOG_Message(75, "We see the enemy, but can't locate their concentration point.\n Army%d, Div%d, Batt%d",
                m_nArmyIndex, m_nDivisionNo, m_nBattalionNo);
    CRect2i rc = GetFarFrontPerimeterRect();
    rc.Deflate(rc.Width() / 3, rc.Height() / 3);
    return GetPointTowardsRect(rc, 1.0);
}

bool CBattalion::SearchAndCharge()
{
    // On the division's assault route, spread over places, or on a wall without shooting: the
    // battalion only answers what is in front of it.
    if (!CanEngage())
    {
        EngageInFront();
        return false;
    }
    if (!IsFitToCharge())
        return false;
    const CPoint2i ptTarget = GetEnemyConcentrationPoint();
    if (m_bArrived && IsPointBeyondLeash(ptTarget, -100))
        return false;
    COrientation facing = m_Orientation;
    if (m_pDivision)
    {
        const int32_t nDivFormation = m_pDivision->GetFormationID();
        if (nDivFormation == DIVISION_FORMATION_NONE || nDivFormation == DIVISION_FORMATION_KEEP_FACING)
            facing = m_pDivision->GetFacing();
    }
    GiveReactionOrder(BATT_CHARGE, ptTarget, facing);
    HoldReaction(HOLD_SEARCH_AND_CHARGE, true);
    return true;
}

bool CBattalion::ChargeFront()
{
    if (m_bHolding || (m_dwStatusFlags & STATUS_WALL) != 0)
        return false;
    const CPoint2i ptNear = RefreshNearFrontEnemyCentre();
    CRect2i rc;
    if (IsDefined(ptNear))
        rc = GetConcentrationRectAround(ptNear);
    else
    {
        rc = GetFrontPerimeterRect();
        rc.Deflate(rc.Width() / 3, rc.Height() / 3);
    }
    const CPoint2i ptTarget = GetPointTowardsRect(rc, 1.0);
    if (m_bArrived && IsPointBeyondLeash(ptTarget, -100))
        return true;
    GiveReactionOrder(BATT_CHARGE, ptTarget, m_Orientation);
    HoldReaction(HOLD_CHARGE_FRONT, true);
    return true;
}

bool CBattalion::RegroupAtPoint(const CPoint2i& ptTarget)
{
    if (m_bHolding)
        return false;
    GiveReactionOrder(BATT_REGROUP, ptTarget, m_Orientation);
    HoldReaction(HOLD_REGROUP, true);
    return true;
}

bool CBattalion::RejoinDivision()
{
    if (m_bHolding || !m_pDivision)
        return false;
    GiveReactionOrder(BATT_ATTACK, m_pDivision->GetPosition(), m_Orientation);
    HoldReaction(HOLD_REJOIN, true);
    return true;
}

bool CBattalion::DefendPoint(const CPoint2i& ptTarget)
{
    GiveReactionOrder(BATT_DEFEND, ptTarget, m_Orientation);
    HoldReaction(HOLD_DEFEND, false);
    return true;
}
