// How a division starts an action (a route to its target and an order for each battalion) and how
// a queued order is cut into legs along the route, one per turn of the way.
#include "battlefield/Battlefield.h"
#include "divisions/Battalion.h"
#include "divisions/DivFormation.h"
#include "divisions/Division.h"
#include "foundation/MathHelpers.h"
#include "units/Unit.h"

#include <cassert>
#include <cmath>

namespace
{
constexpr int32_t PASSABLE_RADIUS = 10000;
constexpr int32_t PATH_BUDGET = 5000;
constexpr int32_t MAX_LEGS = 1001;
constexpr int32_t NEAR_LEG = 600;
constexpr int32_t FAR_LEG = 1200;
constexpr int32_t LEG_STEP = 200;
constexpr int32_t COORDINATE_LIMIT = 99999;

int32_t RoundedDistance(const CPoint2i& a, const CPoint2i& b)
{
    return static_cast<int32_t>(std::lround(MATH_Distance(a.x, a.y, b.x, b.y)));
}

bool IsAboutFace(const COrientation& difference)
{
    return difference.IsNearlyEqual(g_aCompassFacings[8]);
}

// The present facing turned by half the way to the other one, in sixteenths.
COrientation HalfTurn(const COrientation& present, const COrientation& toward)
{
    COrientation turned(present);
    turned.TurnBySixteenths(present.GetHalfDirectionDelta(toward));
    return turned;
}

CPoint2i StepToward(const CPoint2i& from, const CPoint2i& to)
{
    const CPoint2i step = CPoint2i::CPoint2iScaled(CPoint2i(to.x - from.x, to.y - from.y), LEG_STEP);
    return from + step;
}
} // namespace

void CDivision::ExecuteAction(bool bLastLeg)
{
    m_nActionCounter = 0;
    CPoint2i ptStart = m_Position;
    if (CBattalion* pFirst = m_BattList.GetBattalion(0, false, true))
        if (CUnit* pUnit = pFirst->GetFirstUnit(false, true, false))
            ptStart = pUnit->GetPosition();
    m_bRouteThroughGate = false;
    m_Route.RemoveAll();
    if (m_pBattlefield)
    {
        const CPoint2i ptFrom = m_pBattlefield->GetPassablePoint(ptStart, this, PASSABLE_RADIUS);
        const CPoint2i ptTo = m_pBattlefield->GetPassablePoint(m_Action.m_ptTarget, this, PASSABLE_RADIUS);
        m_pBattlefield->GetUnitPath(ptFrom, ptTo, &m_Route, GetGroundClass(), PATH_BUDGET, false, false);
    }
    (void)bLastLeg;
    OrderBattalionsForAction(nullptr, nullptr);
}

void CDivision::PlanAction(bool bLastLeg)
{
    // Cramped ground: each battalion goes to its approach slot near the target.
    CPoint2i apt[MAX_BATTALIONS];
    COrientation aFacing[MAX_BATTALIONS];
    const CPoint2i ptTarget = m_pBattlefield
                                  ? m_pBattlefield->GetPassablePoint(m_Action.m_ptTarget, this, PASSABLE_RADIUS)
                                  : m_Action.m_ptTarget;
    m_bRouteFlag = false;
    for (int32_t i = 0; i < MAX_BATTALIONS; ++i)
    {
        apt[i] = GetBattalionApproachPoint(i, m_nBattalionCount, m_Action.m_Facing, ptTarget, false);
        aFacing[i] =
            m_Action.m_pFormation ? m_Action.m_pFormation->GetSlotFacing(i, m_Action.m_Facing) : m_Action.m_Facing;
    }
    (void)bLastLeg;
    OrderBattalionsForAction(apt, aFacing);
}

void CDivision::OrderBattalionsForAction(const CPoint2i* pPoints, const COrientation* pFacings)
{
    const int32_t nType = m_Action.m_nType;
    int32_t nBattalionType = 8;
    bool bHold = true;
    bool bAtSlots = false;
    switch (nType)
    {
    case 1:
        nBattalionType = 4;
        break;
    case 2:
        nBattalionType = 2;
        break;
    case 4:
    case 32:
    case 4096:
    case 0x4000:
        return;
    case 8:
        nBattalionType = 0x10000;
        bAtSlots = true;
        break;
    case 16:
        nBattalionType = 256;
        break;
    case 64:
        nBattalionType = 32;
        break;
    case 128:
        nBattalionType = 2048;
        bHold = false;
        break;
    case 256:
        nBattalionType = 4096;
        bHold = false;
        break;
    case 1024:
        nBattalionType = 2048;
        bAtSlots = true;
        break;
    case 2048:
        nBattalionType = 8;
        bAtSlots = true;
        break;
    default:
        break;
    }
    if (!bAtSlots && !pPoints)
    {
        for (int32_t i = 0; i < MAX_BATTALIONS; ++i)
            if (CBattalion* pBattalion = m_BattList.GetBattalion(i, true, true))
                OrderBattalion(pBattalion, nBattalionType, bHold, true);
        return;
    }
    CDivFormation* pSlots = GetFormationVariant(nType != 1024, m_pFormation ? m_pFormation->m_nID : -1, false);
    if (!pSlots)
        pSlots = m_pFormation;
    for (int32_t i = 0; i < MAX_BATTALIONS; ++i)
    {
        if (!m_BattList.GetBattalion(i, true, true))
            continue;
        CPoint2i pt = m_Action.m_ptTarget;
        COrientation facing = m_Action.m_Facing;
        if (pPoints)
        {
            pt = pPoints[i];
            facing = pFacings[i];
        }
        else if (pSlots)
        {
            pt = pt + pSlots->GetSlotOffset(i, m_Action.m_Facing, static_cast<float>(GetSpacingScale()));
            facing = pSlots->GetSlotFacing(i, m_Action.m_Facing);
        }
        const int32_t nFormationID = pSlots ? pSlots->m_anSlotValue[i] : -1;
        GiveBattalionOrder(i, new COrder(__LINE__, __FILE__, nBattalionType, pt, nFormationID, facing), true, true,
                           true, false);
    }
    if (nType == 1024)
        m_nAICountdown = 150;
}

bool CDivision::MoveAlongRoute(COrder* pOrder)
{
    if (!pOrder)
        return true;
    if (pOrder->m_nType == ORDER_UNSET)
        pOrder->m_nType = ORDER_ATTACK;
    m_SubOrders.DeleteAll(true);
    if (m_pBattlefield)
        pOrder->m_ptTarget = m_pBattlefield->GetPassablePoint(pOrder->m_ptTarget, this, PASSABLE_RADIUS);
    const int32_t nType = pOrder->m_nType;
    if (nType == ORDER_CHARGE || nType == ORDER_REGROUP || nType == ORDER_RETREAT)
    {
        m_SubOrders.PushBack(pOrder, __LINE__, __FILE__);
        return true;
    }
    CPoint2i ptFrom = m_Position;
    COrientation facing = m_Facing;
    CPt2iList route;
    while (m_SubOrders.GetCount() < MAX_LEGS)
    {
        COrder* pLeg = OrderBattalionAlongRoute(ptFrom, facing, pOrder, route);
        if (m_pBattlefield && pLeg != pOrder)
            pLeg->m_ptTarget = m_pBattlefield->GetPassablePoint(pLeg->m_ptTarget, this, PASSABLE_RADIUS);
        if (m_SubOrders.GetCount() == MAX_LEGS - 1 && pLeg != pOrder)
        {
            // The last leg available covers the rest of the way.
            delete pLeg;
            pLeg = pOrder;
        }
        m_SubOrders.PushBack(pLeg, __LINE__, __FILE__);
        if (pLeg == pOrder)
            return true;
        if (pLeg->m_ptTarget == ptFrom && pLeg->m_Facing.GetAngle() == facing.GetAngle())
        {
            // No progress (a turn in place toward nowhere): the order finishes the way.
            m_SubOrders.PushBack(pOrder, __LINE__, __FILE__);
            return true;
        }
        ptFrom = pLeg->m_ptTarget;
        facing = pLeg->m_Facing;
    }
    delete pOrder;
    return true;
}

COrder* CDivision::OrderBattalionAlongRoute(CPoint2i ptFrom, COrientation facing, COrder* pFinal, CPt2iList& route)
{
    assert(ptFrom.x >= -COORDINATE_LIMIT && ptFrom.x <= COORDINATE_LIMIT);
    if (!m_pBattlefield)
        return pFinal;
    const int32_t nKind = GetGroundClass();
    bool bFound = false;
    if (!route.IsEmpty())
    {
        CPt2iList path;
        bFound = m_pBattlefield->GetUnitPath(ptFrom, route.GetFirst(), &path, nKind, PATH_BUDGET, false, false);
        path.Append(route);
        route.RemoveAll();
        route.Append(path);
    }
    else
        bFound = m_pBattlefield->GetUnitPath(ptFrom, pFinal->m_ptTarget, &route, nKind, PATH_BUDGET, false, false);
    if (!bFound || route.GetCount() == 2)
        return pFinal;
    route.PopFront();
    const CPoint2i ptWay = route.IsEmpty() ? pFinal->m_ptTarget : route.PopFront();
    const int32_t d = RoundedDistance(ptFrom, ptWay);
    const bool bFinalAboutFace = IsAboutFace(pFinal->m_Facing - facing);
    if (d < NEAR_LEG)
    {
        if (!bFinalAboutFace)
            return pFinal;
        return new COrder(__LINE__, __FILE__, pFinal->m_nType, ptWay, pFinal->m_nFormationID,
                          HalfTurn(facing, pFinal->m_Facing));
    }
    if (d < FAR_LEG || m_bStoreOrderFlag)
        return new COrder(__LINE__, __FILE__, pFinal->m_nType, StepToward(ptFrom, ptWay), pFinal->m_nFormationID,
                          bFinalAboutFace ? HalfTurn(facing, pFinal->m_Facing) : pFinal->m_Facing);
    const COrientation toward(ptFrom, ptWay);
    if (IsAboutFace(toward - facing))
        return new COrder(__LINE__, __FILE__, ORDER_MOVE, ptFrom, pFinal->m_nFormationID, HalfTurn(facing, toward));
    return new COrder(__LINE__, __FILE__, ORDER_MOVE, StepToward(ptFrom, ptWay), pFinal->m_nFormationID, toward);
}
