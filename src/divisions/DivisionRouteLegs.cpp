// How a division starts an action (a route to its target and an order for each battalion, spread
// over the free ground or the wall pieces where the ground is cramped) and how a queued order is cut
// into legs along the route, one per turn of the way.
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "divisions/Battalion.h"
#include "divisions/DivFormation.h"
#include "divisions/Division.h"
#include "divisions/DivisionCodes.h"
#include "divisions/DivisionGeometry.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"
#include "units/Unit.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace
{
constexpr int32_t PASSABLE_RADIUS = 10000;
constexpr int32_t PATH_BUDGET = 5000;
// The division's own route is searched straight on the path map, without the gate-roof routing of units.
constexpr int32_t DIVISION_ROUTE_MODE = 3000;
constexpr int32_t DIVISION_NEAR_LEG = 600;
constexpr int32_t DIVISION_FAR_LEG = 1200;
constexpr int32_t LEG_STEP = 200;
// The debug check's bound on the x coordinate a route starts from.
[[maybe_unused]] constexpr int32_t COORDINATE_LIMIT = 99999;
// A wall target may be better reached from this far in front of the wall.
constexpr int32_t WALL_DETOUR = 250;
// Half the side of the square around each route point that is searched for a gate.
constexpr int32_t GATE_SEARCH_HALF = 16;
// A holding division spreads out once its ground holds more blocked cells than this.
constexpr int32_t CRAMPED_CELLS = 5;
constexpr int32_t CRAMPED_CELLS_OWN_FEATURES = 1;
// How far around the target places are taken: the division's ground widened by this on each side.
constexpr int32_t SPREAD_MARGIN = 300;
// Missile divisions (type 4) holding ground under these orders stand in open order: twice as wide.
constexpr int32_t OPEN_ORDER_DIV_TYPE = 4;
constexpr int32_t OPEN_ORDER_TYPES = 0x22a0;
constexpr int32_t SLOT_ASSAULT = 1024;

int32_t RoundedDistance(const CPoint2i& a, const CPoint2i& b)
{
    return static_cast<int32_t>(std::lround(MATH_Distance(a.x, a.y, b.x, b.y)));
}

// The present facing turned by half the way to the other one, in sixteenths.
COrientation HalfTurnToward(const COrientation& present, const COrientation& toward)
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

bool RoutePassesGate(const CBattlefield& field, const CPt2iList& route)
{
    for (const CPoint2i& pt : route)
        if (field.GetGateRoofAt(pt, false, 2, GATE_SEARCH_HALF))
            return true;
    return false;
}

// Battalion action types and whether the division's hold flag goes with them, for a division action.
struct SBattalionOrderKind
{
    int32_t m_nType = 8;
    bool m_bHold = true;
    // The battalions go to the slots of a formation variant (with the fill-in flag or without).
    bool m_bAtSlots = false;
    bool m_bFillIn = true;
    bool m_bNone = false;
};

SBattalionOrderKind GetBattalionOrderKind(int32_t nActionType)
{
    SBattalionOrderKind kind;
    switch (nActionType)
    {
    case 1:
        kind.m_nType = 4;
        break;
    case 2:
        kind.m_nType = 2;
        break;
    case 4:
    case 32:
    case 4096:
    case 0x4000:
        kind.m_bNone = true;
        break;
    case 8:
        kind.m_nType = 0x10000;
        kind.m_bAtSlots = true;
        break;
    case 16:
        kind.m_nType = 256;
        break;
    case 64:
        kind.m_nType = 32;
        break;
    case 128:
        kind.m_nType = 2048;
        kind.m_bHold = false;
        break;
    case 256:
        kind.m_nType = 4096;
        kind.m_bHold = false;
        break;
    case SLOT_ASSAULT:
        kind.m_nType = 2048;
        kind.m_bAtSlots = true;
        kind.m_bFillIn = false;
        break;
    case 2048:
        kind.m_nType = 8;
        kind.m_bAtSlots = true;
        break;
    default:
        break;
    }
    return kind;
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
        m_pBattlefield->GetUnitPath(ptFrom, ptTo, &m_Route, DIVISION_ROUTE_MODE, PATH_BUDGET, false, false);
        if (!m_Route.IsEmpty())
            m_bRouteThroughGate = RoutePassesGate(*m_pBattlefield, m_Route);
    }
    if ((m_dwFlags & FLAG_WALL_TARGET) && m_pArmy && m_pArmy->HasSetupFlag())
    {
        // The battalions' way leads to the wall's pieces: they do not march there in formation but
        // spread over the places the wall offers once their last leg starts.
        m_bRouteFlag = true;
        AssaultWall();
        return;
    }
    if (HasRoomForFormation())
    {
        m_bRouteFlag = false;
        OrderBattalionsForAction(nullptr, nullptr);
        return;
    }
    PlanAction(bLastLeg);
}

void CDivision::PlanAction(bool bLastLeg)
{
    (void)bLastLeg;
    const CPoint2i ptTarget = m_pBattlefield
                                  ? m_pBattlefield->GetPassablePoint(m_Action.m_ptTarget, this, PASSABLE_RADIUS)
                                  : m_Action.m_ptTarget;
    const CBattlefieldTerrain* pObject = nullptr;
    // The pieces are copied out of the thread's list at once: the battalions' places are worked
    // out below with calls that may search again.
    const CBattlefieldTerrain* apPieces[WALL_PIECE_COUNT] = {};
    bool bOnPieces = false;
    if (m_pBattlefield)
    {
        pObject = m_pBattlefield->GetGateRoofAt(ptTarget, true, 2, 0);
        CBattlefieldTerrainList& walls = SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_PLAN_WALLS>();
        if (!pObject && m_pBattlefield->GetWallAtPoint(ptTarget, &walls))
            pObject = walls.GetFirst();
        CPoint2i ptFirstPiece;
        CBattlefieldTerrainList& pieces = SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_WALL_PIECES_PLANNED>();
        if (pObject)
            GetWallAssaultPoints(ptFirstPiece, 0, pObject, ptTarget, pieces);
        bOnPieces = pieces.GetCount() == WALL_PIECE_COUNT;
        if (bOnPieces)
            for (int32_t k = 0; k < WALL_PIECE_COUNT; ++k)
                apPieces[k] = pieces.GetAt(k);
    }
    m_bRouteFlag = false;
    const COrder* pFirstLeg = m_SubOrders.GetFirst();

    CPt2iList spread;
    const int32_t nShare = m_bHoldAction ? SpreadOverFreeGround(ptTarget, pObject != nullptr, spread) : 0;
    if (nShare > 0)
        m_bRouteFlag = true;

    CPoint2i apt[MAX_BATTALIONS];
    COrientation aFacing[MAX_BATTALIONS];
    int32_t nOrdinal = 0;
    for (int32_t i = 0; i < MAX_BATTALIONS; ++i)
    {
        const CBattalion* pBattalion = m_BattList.GetBattalion(i, true, true);
        if (!pBattalion)
            continue;
        if (nShare > 0)
            spread.GetAt(1 + (nOrdinal * nShare) % spread.GetCount(), apt[i]);
        else if (bOnPieces)
        {
            apt[i] = apPieces[i]->GetPosition();
            m_bRouteFlag = true;
        }
        else
        {
            apt[i] = GetBattalionApproachPoint(i, m_nBattalionCount, m_Action.m_Facing, ptTarget, false);
            if (pFirstLeg)
            {
                // The slot for the next leg serves as well when the battalion is nearer to it.
                const CPoint2i ptLeg =
                    GetBattalionApproachPoint(i, m_nBattalionCount, m_Action.m_Facing, pFirstLeg->m_ptTarget, false);
                if (RoundedDistance(pBattalion->m_ptPosition, ptLeg) <
                    RoundedDistance(pBattalion->m_ptPosition, apt[i]))
                    apt[i] = ptLeg;
            }
        }
        const bool bLoneAndDone =
            m_nBattalionCount == 1 && pBattalion->m_bArrivalReported && pBattalion->m_Action.m_ptTarget == apt[i];
        aFacing[i] = m_Action.m_pFormation && !bLoneAndDone ? m_Action.m_pFormation->GetSlotFacing(i, m_Action.m_Facing)
                                                            : m_Action.m_Facing;
        ++nOrdinal;
    }
    OrderBattalionsForAction(apt, aFacing);
}

int32_t CDivision::SpreadOverFreeGround(const CPoint2i& ptTarget, bool bWallAtTarget, CPt2iList& points) const
{
    if (!m_pBattlefield || m_nBattalionCount <= 0)
        return 0;
    const bool bOwnFeatures = (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0;
    const CRect2i ground = GetConcentrationRect();
    if (m_pBattlefield->CountBlockedCells(ground) <= (bOwnFeatures ? CRAMPED_CELLS_OWN_FEATURES : CRAMPED_CELLS))
        return 0;
    const DWORD dwMask = bOwnFeatures && bWallAtTarget ? SPREAD_WALLS : SPREAD_OBJECTS;
    CBattlefieldTerrainList& objects = SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_FREE_GROUND_OBJECTS>();
    m_pBattlefield->GetTerrainInRect(ground, &objects, dwMask);
    int32_t nRadius = std::max(std::abs(ground.Width()), std::abs(ground.Height())) / 2 + SPREAD_MARGIN;
    if (m_nDivType == OPEN_ORDER_DIV_TYPE && (m_Order.m_nType & OPEN_ORDER_TYPES) != 0)
        nRadius *= 2;
    m_pBattlefield->SpreadPoints(objects, ptTarget, m_Action.m_Facing, nRadius, dwMask, &points);
    // Every battalion takes an equal share; with fewer places than battalions they share places.
    return points.IsEmpty() ? 0 : std::max(1, points.GetCount() / m_nBattalionCount);
}

void CDivision::OrderBattalionsForAction(const CPoint2i* pPoints, const COrientation* pFacings)
{
    const SBattalionOrderKind kind = GetBattalionOrderKind(m_Action.m_nType);
    if (kind.m_bNone)
        return;
    const CDivFormation* pSlots = m_Action.m_pFormation;
    if (kind.m_bAtSlots)
    {
        pSlots = GetFormationVariant(kind.m_bFillIn, m_pFormation ? m_pFormation->m_nID : -1, false);
        if (!pSlots)
            pSlots = m_pFormation;
    }
    for (int32_t i = 0; i < MAX_BATTALIONS; ++i)
    {
        CBattalion* pBattalion = m_BattList.GetBattalion(i, true, true);
        if (!pBattalion)
            continue;
        if (!pPoints && !kind.m_bAtSlots)
        {
            OrderBattalion(pBattalion, kind.m_nType, kind.m_bHold, true);
            continue;
        }
        CPoint2i pt = m_Action.m_ptTarget;
        COrientation facing = m_Action.m_Facing;
        if (pPoints)
        {
            pt = pPoints[i];
            facing = pFacings[i];
        }
        else if (pSlots)
        {
            const CPoint2i slot =
                pt + pSlots->GetSlotOffset(i, m_Action.m_Facing, static_cast<float>(GetSpacingScale()));
            const bool bLoneAndDone =
                m_nBattalionCount == 1 && pBattalion->m_bArrivalReported && pBattalion->m_Action.m_ptTarget == slot;
            if (!bLoneAndDone)
            {
                pt = pt + GetBattalionSlotPoint(pBattalion, i, m_Action.m_Facing, *pSlots);
                facing = pSlots->GetSlotFacing(i, m_Action.m_Facing);
            }
        }
        const int32_t nFormationID = pSlots ? pSlots->m_anSlotValue[i] : -1;
        GiveBattalionOrder(i, new COrder(__LINE__, __FILE__, kind.m_nType, pt, nFormationID, facing), true, true, true,
                           false);
        if (!kind.m_bAtSlots)
            pBattalion->m_bMayCharge = kind.m_bHold;
    }
    if (m_Action.m_nType == SLOT_ASSAULT)
        m_nAICountdown = 150;
}

bool CDivision::FindWallDetour(const CPoint2i& ptTarget, CPoint2i& ptDetour)
{
    if (!m_pBattlefield || !NeedsWallDetour() || !(m_dwFlags & FLAG_ON_WALL) || !m_pTargetTerrain)
        return false;
    CPoint2i offset;
    offset.SetFromOrientation(m_pTargetTerrain->GetFacing(), WALL_DETOUR, true);
    ptDetour = ptTarget + offset;
    const int32_t nKind = GetGroundClass();
    CPt2iList direct;
    CPt2iList around;
    m_pBattlefield->GetUnitPath(m_Position, ptTarget, &direct, nKind, PATH_BUDGET, false, false);
    m_pBattlefield->GetUnitPath(m_Position, ptDetour, &around, nKind, PATH_BUDGET, false, false);
    return around.SumDistancesFromFirst() < direct.SumDistancesFromFirst();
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
    const bool bWallTarget = (m_dwFlags & FLAG_WALL_TARGET) != 0;
    const bool bSetup = m_pArmy && m_pArmy->HasSetupFlag();
    // Charges, regroups and retreats go straight; so do orders the division cannot march in
    // formation (they are planned battalion by battalion when they start) and wall assaults of an
    // army in set-up.
    if (nType == ORDER_CHARGE || nType == ORDER_REGROUP || nType == ORDER_RETREAT ||
        !(bWallTarget || HasRoomForFormation()) || (bWallTarget && bSetup))
    {
        m_SubOrders.PushBack(pOrder, __LINE__, __FILE__);
        return true;
    }
    CPoint2i ptDetour;
    const bool bDetour = FindWallDetour(pOrder->m_ptTarget, ptDetour);
    CPoint2i ptFrom = m_Position;
    COrientation facing = m_Facing;
    if (bDetour)
    {
        if (m_pBattlefield)
            ptDetour = m_pBattlefield->GetPassablePoint(ptDetour, this, PASSABLE_RADIUS);
        auto* pDetour = new COrder(__LINE__, __FILE__, ORDER_MOVE, ptDetour, pOrder->m_nFormationID,
                                   COrientation(m_Position, ptDetour));
        if (!AppendLegsToward(pDetour, false, ptFrom, facing))
        {
            m_SubOrders.PushBack(pOrder, __LINE__, __FILE__);
            return true;
        }
    }
    AppendLegsToward(pOrder, true, ptFrom, facing);
    return true;
}

void CDivision::ReserveMarchLegs()
{
    m_SubOrders.Reserve(MAX_LEGS);
}

bool CDivision::AppendLegsToward(COrder* pFinal, bool bOrderItself, CPoint2i& ptFrom, COrientation& facing)
{
    CPt2iList route;
    while (m_SubOrders.GetCount() < MAX_LEGS - 1)
    {
        COrder* pLeg = OrderBattalionAlongRoute(ptFrom, facing, pFinal, route);
        if (m_pBattlefield && pLeg != pFinal)
            pLeg->m_ptTarget = m_pBattlefield->GetPassablePoint(pLeg->m_ptTarget, this, PASSABLE_RADIUS);
        if (pLeg != pFinal && pLeg->m_ptTarget == ptFrom && pLeg->m_Facing.GetAngle() == facing.GetAngle())
        {
            // No progress (a turn in place toward nowhere): the final leg finishes the way.
            delete pLeg;
            pLeg = pFinal;
        }
        m_SubOrders.PushBack(pLeg, __LINE__, __FILE__);
        ptFrom = pLeg->m_ptTarget;
        facing = pLeg->m_Facing;
        if (pLeg == pFinal)
            return true;
    }
    // Out of legs: the order itself covers the rest of the way; a way point is given up.
    if (bOrderItself)
    {
        m_SubOrders.PushBack(pFinal, __LINE__, __FILE__);
        return true;
    }
    delete pFinal;
    return false;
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
    if (d < DIVISION_NEAR_LEG)
    {
        if (!bFinalAboutFace)
            return pFinal;
        return new COrder(__LINE__, __FILE__, pFinal->m_nType, ptWay, pFinal->m_nFormationID,
                          HalfTurnToward(facing, pFinal->m_Facing));
    }
    if (d < DIVISION_FAR_LEG || m_bStoreOrderFlag)
        return new COrder(__LINE__, __FILE__, pFinal->m_nType, StepToward(ptFrom, ptWay), pFinal->m_nFormationID,
                          bFinalAboutFace ? HalfTurnToward(facing, pFinal->m_Facing) : pFinal->m_Facing);
    const COrientation toward(ptFrom, ptWay);
    if (IsAboutFace(toward - facing))
        return new COrder(__LINE__, __FILE__, ORDER_MOVE, ptFrom, pFinal->m_nFormationID,
                          HalfTurnToward(facing, toward));
    return new COrder(__LINE__, __FILE__, ORDER_MOVE, StepToward(ptFrom, ptWay), pFinal->m_nFormationID, toward);
}
