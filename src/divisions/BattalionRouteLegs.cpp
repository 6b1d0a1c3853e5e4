// The battalion's route legs and the placing of its units for a leg. An order is cut once, when the
// battalion takes it, at the turning points of the battlefield's route and at fixed distances, with
// extra legs that turn the battalion where it stands; each leg then puts every unit on a place of
// its own: a slot of the marching formation, or a place on the walls and objects around the target.
#include "divisions/Battalion.h"

#include "battlefield/Battlefield.h"
#include "divisions/BattFormation.h"
#include "divisions/DivisionCodes.h"
#include "divisions/DivisionGeometry.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "foundation/ScratchList.h"
#include "units/Unit.h"

#include <algorithm>

namespace
{
constexpr int32_t ORDER_BATT_CHARGE = 4;
constexpr int32_t ORDER_BATT_REGROUP = 0x20;
constexpr int32_t ORDER_BATT_RETREAT = 0x1000;
constexpr int32_t ORDER_BATT_ADVANCE = 0x20000;
// The type of the legs that only walk the battalion along its route.
constexpr int32_t ORDER_LEG_MOVE = 256;
constexpr int32_t MAX_ROUTE_LEGS = 1000;
constexpr int32_t PATH_SEARCH_LIMIT = 5000;
constexpr int32_t PASSABLE_SEARCH = 10000;
// A leg ends this far along the route when the route goes on farther.
constexpr int32_t LEG_LENGTH = 200;
// How far from its target the command division's shooters spread over terrain places.
constexpr int32_t COMMAND_SHOOTER_SPREAD = 375;
constexpr int32_t BATTALION_NEAR_LEG = 300;
constexpr int32_t BATTALION_FAR_LEG = 600;
// A leg that would not move the battalion is pushed toward the order's target in steps of this.
constexpr int32_t PUSH_STEP = 25;
constexpr int32_t PUSH_CLOSE = 50;
// Unit spreading over places: the edition flags that have walls and gate roofs.
constexpr DWORD EDITION_MASK_CASTLES = 0x700000;
// The objects whose places the units take: below, shooters those of walls, gates and buildings,
// the others those of walls and marked places; above the ground those of gates and marked places,
// or, bound for a wall walk or a gate roof, the walks' own.
constexpr DWORD PLACES_FOR_SHOOTERS_BELOW = 0x1c300004;
constexpr DWORD PLACES_FOR_FOOT_BELOW = 0x1c000008;

CPoint2i PointToward(const CPoint2i& from, const CPoint2i& to, int32_t nLength)
{
    return from + CPoint2i::CPoint2iWithLength(to - from, nLength);
}

// The facing turned by half the difference, in whole sixteenths of a turn (an about-face gives 90
// degrees clockwise).
COrientation HalfTurnByDifference(const COrientation& facing, const COrientation& difference)
{
    COrientation turned(facing);
    turned.TurnBySixteenths(difference.GetDirection(16) / 2);
    return turned;
}

// A draw between two bounds given in either order, both included.
int32_t DrawBetween(int32_t a, int32_t b)
{
    return MATH_RandomInRange(std::min(a, b), std::max(a, b), 0, __FILE__, __LINE__);
}

// The place a unit takes: the first left, after skipping, then each next one with a chance of one in
// four (so that the units do not always fill the places in the same order).
CPoint2i TakePlace(CPt2iList& places, int32_t nSkip)
{
    CPoint2i place = places.PopFront();
    for (int32_t j = 1; j < nSkip && !places.IsEmpty(); ++j)
        place = places.PopFront();
    while (!places.IsEmpty() && MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) > 75)
        place = places.PopFront();
    return place;
}

// Where around its place a unit stands, by the quarter it faces: a little to the sides and up to
// nScatter behind on open places, close in on the walls. A low object lets nobody scatter for the
// rest of the placing (nScatter becomes 0).
CPoint2i DrawPlaceOffset(const CBattlefieldTerrain* pObject, const COrientation& facing, bool bSetUp, int32_t nGround,
                         int32_t& nScatter)
{
    int32_t nSide = 25;
    int32_t nNear = 0;
    int32_t nFar = nScatter;
    if (pObject && pObject->HasType(0x8000000))
    {
        const int32_t x = DrawBetween(-10, 10);
        return CPoint2i(x, DrawBetween(-10, 10));
    }
    if (pObject)
    {
        if (pObject->HasType(CBattlefieldTerrain::TYPE_WALLS) || pObject->IsGateRoof())
            nNear = bSetUp ? -35 : 35;
        if (nGround <= 1)
        {
            nNear = 0;
            nScatter = 0;
            nSide = 5;
        }
        nFar = nScatter;
    }
    int32_t x = 0;
    switch (facing.GetDirection(4))
    {
    case 0:
        x = DrawBetween(-nSide, nSide);
        return CPoint2i(x, DrawBetween(nNear, nFar));
    case 1:
        x = DrawBetween(-nNear, -nFar);
        return CPoint2i(x, DrawBetween(-nSide, nSide));
    case 2:
        x = DrawBetween(-nSide, nSide);
        return CPoint2i(x, DrawBetween(-nNear, -nFar));
    default:
        x = DrawBetween(nNear, nFar);
        return CPoint2i(x, DrawBetween(-nSide, nSide));
    }
}
} // namespace

bool CBattalion::PlanRouteLegs(COrder* pOrder)
{
    if (!pOrder)
        return false;
    if (!m_pBattlefield)
    {
        delete pOrder;
        return false;
    }
    m_RouteLegs.DeleteAll(true);
    CPoint2i start = m_pBattlefield->GetPassablePointEx(GetUnitsCentre(), this, PASSABLE_SEARCH, 0);
    COrientation facing = m_Orientation;
    CPt2iList path;
    for (;;)
    {
        COrder* pLeg = GetNextLeg(start, facing, pOrder, path);
        pLeg->SetTargetPoint(m_pBattlefield->GetPassablePointEx(pLeg->GetTargetPoint(), this, PASSABLE_SEARCH, 0),
                             __LINE__, __FILE__);
        m_RouteLegs.PushBack(pLeg, __LINE__, __FILE__);
        if (pLeg == pOrder)
            break;
        // A route that never reaches its end stops here; the order itself is then no leg.
        if (m_RouteLegs.GetCount() > MAX_ROUTE_LEGS)
        {
            delete pOrder;
            break;
        }
        start = pLeg->GetTargetPoint();
        facing = pLeg->m_Facing;
    }
    return true;
}

bool CBattalion::NextPathPoint(const CPoint2i& start, const CPoint2i& target, CPt2iList& path)
{
    const int32_t nGround = (m_dwStatusFlags & 0x10) ? 2 : 1;
    if (path.IsEmpty())
        return m_pBattlefield->GetUnitPath(start, target, &path, nGround, PATH_SEARCH_LIMIT, false, false);
    // The rest of the route stays; only the way to its next point is asked again from here.
    const CPoint2i next = path.PopFront();
    CPt2iList fresh;
    const bool bFound = m_pBattlefield->GetUnitPath(start, next, &fresh, nGround, PATH_SEARCH_LIMIT, false, false);
    fresh.Append(path);
    path = fresh;
    return bFound;
}

COrder* CBattalion::GetNextLeg(const CPoint2i& start, const COrientation& facing, COrder* pOrder, CPt2iList& path)
{
    const CPoint2i target = pOrder->GetTargetPoint();
    if (pOrder->m_nType == ORDER_BATT_ADVANCE)
    {
        if (MATH_IsWithinDistance(start, target, BATTALION_NEAR_LEG))
            return pOrder;
        const CPoint2i p = PointToward(target, start, LEG_LENGTH);
        return new COrder(__LINE__, __FILE__, ORDER_LEG_MOVE, p, pOrder->m_nFormationID, COrientation(start, p));
    }
    if (pOrder->m_nType & (ORDER_BATT_REGROUP | ORDER_BATT_RETREAT))
        return pOrder;
    if (!m_pBattlefield)
        return pOrder;
    if (!NextPathPoint(start, target, path) || (path.GetCount() == 2 && pOrder->m_nType == ORDER_BATT_CHARGE))
        return pOrder;
    CPoint2i q = target;
    if (path.GetCount() >= 2)
    {
        path.PopFront();
        q = path.PopFront();
        if (q == target)
            return pOrder;
    }
    COrder* pLeg = MakeLeg(start, facing, q, *pOrder);
    if (!pLeg)
        return pOrder;
    return FinishLeg(start, facing, pLeg, pOrder);
}

COrder* CBattalion::MakeLeg(const CPoint2i& start, const COrientation& facing, const CPoint2i& q, const COrder& order)
{
    const int32_t d = MATH_RoundedDistance(start, q);
    const COrientation turn = order.m_Facing - facing;
    if (d < BATTALION_NEAR_LEG)
    {
        if (!IsAboutFace(turn))
            return nullptr;
        return new COrder(__LINE__, __FILE__, order.m_nType, q, order.m_nFormationID,
                          HalfTurnByDifference(facing, turn));
    }
    if (d < BATTALION_FAR_LEG || (DivisionStoresOrders() && !m_bHolding))
    {
        const CPoint2i p =
            m_pBattlefield->GetPassablePoint(PointToward(start, q, LEG_LENGTH), nullptr, PASSABLE_SEARCH);
        return new COrder(__LINE__, __FILE__, order.m_nType, p, order.m_nFormationID,
                          IsAboutFace(turn) ? HalfTurnByDifference(facing, turn) : order.m_Facing);
    }
    const COrientation toward(start, q);
    const COrientation bend = toward - facing;
    // Facing away from the way on: the battalion first turns where it stands.
    if (IsAboutFace(bend))
        return new COrder(__LINE__, __FILE__, ORDER_LEG_MOVE, start, order.m_nFormationID,
                          HalfTurnByDifference(facing, bend));
    return new COrder(__LINE__, __FILE__, ORDER_LEG_MOVE, PointToward(start, q, LEG_LENGTH), order.m_nFormationID,
                      toward);
}

COrder* CBattalion::FinishLeg(const CPoint2i& start, const COrientation& facing, COrder* pLeg, COrder* pOrder)
{
    const CPoint2i wanted = pLeg->GetTargetPoint();
    pLeg->SetTargetPoint(m_pBattlefield->GetPassablePointEx(wanted, this, PASSABLE_SEARCH, 0), __LINE__, __FILE__);
    if (pLeg->m_Facing.GetDirectionDistance16(facing) > 0)
        return pLeg;
    // A leg that neither turns nor moves the battalion is pushed on toward the order's target.
    const CPoint2i target = pOrder->GetTargetPoint();
    int32_t nPush = 0;
    while (pLeg->GetTargetPoint() == start)
    {
        nPush += PUSH_STEP;
        const CPoint2i pushed = wanted + CPoint2i::CPoint2iWithLength(target - start, nPush);
        if (MATH_IsWithinDistance(pushed, target, PUSH_CLOSE) ||
            MATH_RoundedDistance(start, target) < MATH_RoundedDistance(start, pushed))
        {
            delete pLeg;
            return pOrder;
        }
        pLeg->SetTargetPoint(m_pBattlefield->GetPassablePointEx(pushed, this, PASSABLE_SEARCH, 0), __LINE__, __FILE__);
    }
    return pLeg;
}

bool CBattalion::ShouldSpreadOverObjects(const CPoint2i& target) const
{
    if (m_fEnemyShare > 0.25)
        return false;
    const int32_t nGround = DivisionGroundClass();
    if (IsArmyInSetUp() && (DivisionOrderType() & (ORDER_STAND_GUARD | ORDER_DEFEND)) && nGround <= 1)
        return true;
    return target == m_StandingOrder.GetTargetPoint() && nGround > 1;
}

void CBattalion::SpreadOverObjects(const CPoint2i& target, CBattlefieldTerrainList& objects, CPt2iList& places,
                                   int32_t& nScatter)
{
    const int32_t nGround = DivisionGroundClass();
    const int32_t r = nGround == 2 ? m_nLeashDistance * 3 : m_nLeashDistance;
    const CRect2i area(target.x - r / 2, target.y - r / 2, target.x - r / 2 + r, target.y - r / 2 + r);
    DWORD dwMask = SPREAD_OBJECTS;
    if ((g_dwEditionFlags & EDITION_MASK_CASTLES) &&
        (m_pBattlefield->GetWallAtPoint(target, &SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_SPREAD_WALLS>()) ||
         m_pBattlefield->GetGateRoofAt(target, true, nGround, 0)))
    {
        dwMask = SPREAD_WALLS;
        nScatter = 0;
    }
    m_pBattlefield->GetTerrainInRect(area, &objects, dwMask);
    if (objects.IsEmpty())
        return;
    // Bound for a wall walk the units take the places on the walks listed around it: the gates'
    // and marked places alone would leave a wall's defenders none.
    const DWORD dwAbove = dwMask == SPREAD_WALLS ? SPREAD_WALLS : SPREAD_OBJECTS;
    if (IsShooterType())
    {
        // The general's own shooters keep close around him.
        const int32_t nReach =
            m_nDivisionNo == 0 ? COMMAND_SHOOTER_SPREAD : static_cast<int32_t>(2.5 * m_nLeashDistance);
        m_pBattlefield->SpreadPoints(objects, target, m_Action.m_Facing, nReach,
                                     nGround == 1 ? PLACES_FOR_SHOOTERS_BELOW : dwAbove, &places);
    }
    else
        m_pBattlefield->SpreadPoints(objects, target, m_Action.m_Facing, 2 * m_nLeashDistance,
                                     nGround == 1 ? PLACES_FOR_FOOT_BELOW : dwAbove, &places);
}

bool CBattalion::MoveUnitsToPoint(int32_t nMode, const CPoint2i& target, const CBattFormation*)
{
    m_bNoEngage = false;
    if (!m_pBattlefield)
        return false;
    // How far units may scatter behind their places.
    int32_t nScatter = 20;
    // The thread's list: a battalion bound for a castle's walks spreads over them at every order.
    CBattlefieldTerrainList& objects = SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_SPREAD_OBJECTS>();
    CPt2iList places;
    if (ShouldSpreadOverObjects(target))
        SpreadOverObjects(target, objects, places, nScatter);
    const int32_t nPlaces = places.GetCount();
    // Each unit after the first skips this many places, so that the units cover all of them.
    const int32_t nSkip = m_nUnitCount > 0 ? nPlaces / m_nUnitCount : 0;
    if (nPlaces > 0)
    {
        while (places.GetCount() < m_nUnitCount)
        {
            const CPt2iList copy(places);
            places.Append(copy);
        }
        m_bNoEngage = true;
    }
    const CBattlefieldTerrain* pObject = objects.IsEmpty() ? nullptr : objects.GetNearestTerrain(target, UINT64_MAX, 0);
    COrientation facing = m_Action.m_Facing;
    if (pObject)
        facing = IsArmyInSetUp() ? pObject->GetFacing() : pObject->GetFacing().GetOpposite();
    const CBattFormation* pMarching =
        m_pFormationList ? m_pFormationList->GetFormation(MARCHING_FORMATION_ID) : nullptr;
    const float fScale = static_cast<float>(GetFormationScale());
    // One turn for every slot; it follows the action's facing should an order given change it.
    CSlotTurn turn(m_Action.m_Facing);
    bool bAllPlaced = true;
    int32_t nSlot = 1;
    int32_t nSkipNow = 0;
    for (int32_t i = 0; i < m_nUnitCount; ++i)
    {
        CUnit* pUnit = m_Units.GetUnit(i, true, false);
        if (i == 0)
        {
            if (pUnit)
                GiveUnitOrder(pUnit, new COrder(__LINE__, __FILE__, nMode, target, -1, facing), true, true, 10);
            continue;
        }
        if (!pUnit || pUnit->m_bEliminated)
            continue;
        if (m_bNoEngage)
        {
            if (places.IsEmpty())
            {
                bAllPlaced = false;
                continue;
            }
            const CPoint2i place = TakePlace(places, nSkipNow);
            nSkipNow = nSkip;
            const CPoint2i spot =
                place + DrawPlaceOffset(pObject, facing, IsArmyInSetUp(), DivisionGroundClass(), nScatter);
            GiveUnitOrder(pUnit, new COrder(__LINE__, __FILE__, nMode, spot, -1, facing), true, true, 10);
            continue;
        }
        if (!pMarching)
        {
            bAllPlaced = false;
            continue;
        }
        const CPoint2i slot = target + pMarching->GetSlotOffset(nSlot, turn.Follow(m_Action.m_Facing), fScale);
        const COrientation slotFacing = pMarching->GetSlotFacing(nSlot, m_Action.m_Facing);
        GiveUnitOrder(pUnit, new COrder(__LINE__, __FILE__, nMode, slot, -1, slotFacing), true, true, 10);
        ++nSlot;
    }
    return bAllPlaced;
}
