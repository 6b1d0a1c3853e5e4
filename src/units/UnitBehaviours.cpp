// The behaviours that move a unit: moving in order with its battalion, running, walking back,
// marching and fleeing, and the choice of a flight goal. A behaviour chooses where to go, how fast
// and with which animation; the movement step carries it out.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"
#include "units/AnimRangeSet.h"
#include "units/OrderTypes.h"
#include "units/UnitActionCodes.h"
#include "units/UnitMoveRates.h"
#include "units/UnitTerrainConstants.h"

#include <cmath>

namespace
{
constexpr int32_t ORDER_TYPE_HOLD_GROUND = 128;
// Gaits as factors of the unit's top speed (the march and the hurry are in units/UnitMoveRates.h).
constexpr double GAIT_RUN = 1.05;
constexpr double GAIT_ARCHER_RUN = 0.42;
constexpr double GAIT_WALK_BACK = 0.64;
// Morale below this value recovers a little (MORALE_PER_THINK) while the unit moves in order.
constexpr int32_t MOVE_MORALE_FLOOR = 350;
constexpr double FEAR_PER_THINK = -5.0;
// A shooter keeps at least this far from an enemy on a wall, and shoots up at most this steeply
// (distance over height).
constexpr int32_t WALL_SHOT_MIN_DISTANCE = 76;
constexpr double WALL_SHOT_MAX_RATIO = 4.0;
// Walking backwards: the box behind the unit, the nearest-unit radius, and the pause before the
// unit turns round again.
constexpr int32_t BOX_MOUNTED = 35;
constexpr int32_t BOX_FOOT = 40;
constexpr int32_t NEAR_MOUNTED = 35;
constexpr int32_t NEAR_FOOT = 45;
constexpr int32_t MAX_REST_WHILE_BACKING = 7;
constexpr int32_t REST_AFTER_TURNING = 80;
constexpr int32_t NO_ATTACKER_LIMIT = 10000;
// A fleeing unit whose rectangle lies this far beyond an edge has left the field.
constexpr int32_t FIELD_EDGE_MARGIN = 10;
// A fleeing unit that stands still looks for another way one time in 25; one stuck this long dies.
constexpr int32_t STUCK_DRAW_BELOW = 5;
constexpr int32_t STUCK_DEATH_COUNT = 100;
// The flight goal lies this far behind the army's front, first within 45 degrees of straight back,
// then within 8, 13 ... 63 degrees while the point found is not passable.
constexpr double FLIGHT_DISTANCE = 10000.0;
constexpr int32_t FLIGHT_FIRST_SPREAD = 45;
constexpr int32_t FLIGHT_RETRY_SPREAD = 8;
constexpr int32_t FLIGHT_RETRY_STEP = 5;
constexpr int32_t FLIGHT_LAST_SPREAD = 63;
} // namespace

bool CUnit::IsAtActionTarget(bool bCheckFacing) const
{
    if (!IsNear(m_Action.GetTargetPoint(), static_cast<int32_t>(m_fSpeed), true))
        return false;
    return !bCheckFacing || IsFacing(m_DesiredFacing);
}

void CUnit::MoveToPoint(int32_t nRange, int32_t nFatigue, const CPoint2i& pt, bool bBackwards)
{
    SetMoveTarget(m_aAnimRanges[nRange][0], m_aAnimRanges[nRange][1], nFatigue, pt, bBackwards);
}

void CUnit::BHVR_Move()
{
    ChangeMorale(0.0);
    if (GetMoraleValue() < MOVE_MORALE_FLOOR)
        ChangeMorale(MORALE_PER_THINK);
    if (m_nUnitType > 9)
        return;
    if (IsShooterKind())
    {
        MoveInOrderAsShooter();
        return;
    }
    if (IsAtActionTarget(true))
    {
        if (m_dwState & STATE_PICK_UP_AT_TARGET)
        {
            m_dwState &= ~STATE_PICK_UP_AT_TARGET;
            PickUpObjectAtTarget();
        }
        else
            NextAction();
        return;
    }
    if ((!m_bCloseToEnemies && !(m_dwTerrainFlags & ENGAGEMENT_TERRAIN_MASK)) || m_nUnitType == 8)
    {
        SetSpeedFactor(GAIT_MARCH);
        MoveToPoint(CAnimRangeSet::RANGE_MARCH, 0, m_Action.GetTargetPoint(), false);
        return;
    }
    MoveInOrderNearEnemy();
}

void CUnit::MoveInOrderAsShooter()
{
    SetSpeedFactor(GAIT_MARCH);
    if (IsAtActionTarget(false))
    {
        NextAction();
        return;
    }
    const CUnitList* pNear = m_pBattalion ? m_pBattalion->GetNearEnemies() : nullptr;
    if (pNear && !pNear->IsEmpty())
    {
        const int32_t nOrderType = GetDivisionOrderType();
        bool bMayEngage = nOrderType != ORDER_MOVE && nOrderType != ORDER_REGROUP && m_pBattalion->Engages();
        if (bMayEngage && m_pArmy && m_pArmy->FightsOnWalls() && m_pBattalion->GetGroundClass() != GetGroundClass())
            bMayEngage = false;
        // A division that keeps its ground holds its fire on the march, but not when its order is to
        // attack or charge: then its shooters loose at the enemy ahead on the way in. (The stance
        // stays the one the division settles into; an attack under it would otherwise send the
        // shooters into the enemy's ranks without a shot.)
        const bool bAttacks = nOrderType == ORDER_ATTACK || nOrderType == ORDER_CHARGE;
        if (bMayEngage && !bAttacks && m_pDivision && m_pDivision->GetOrderActionType() == ORDER_TYPE_HOLD_GROUND &&
            !m_pBattalion->HoldsTerrain())
            bMayEngage = false;
        CUnit* pTarget =
            bMayEngage
                ? FindTargetInCone(pNear, COrientation::COrientationFromPoints(m_ptPosition, m_Action.GetTargetPoint()))
                : nullptr;
        if (pTarget && (pTarget->m_dwState & STATE_ON_WALL))
        {
            // Up a wall only from far enough and not too steeply; level or downward shots are too
            // steep by definition.
            const double dDistance = MATH_RoundedDistance(m_ptPosition, pTarget->m_ptPosition);
            const double dHeight = pTarget->m_fAltitude - m_fAltitude;
            if (dDistance < WALL_SHOT_MIN_DISTANCE || dHeight == 0.0 ||
                (dHeight > 0.0 && dDistance / dHeight > WALL_SHOT_MAX_RATIO))
                pTarget = nullptr;
        }
        if (pTarget)
        {
            if (MATH_IsWithinDistance(m_ptPosition, pTarget->m_ptPosition, 2 * m_nReach))
                BackOffFrom(*pTarget);
            else if (m_Action.SetTargetObject(this, pTarget, false, true))
            {
                SetActionType(ACTION_SHOOT);
                m_bThinkRequested = true;
            }
            return;
        }
    }
    MoveToPoint(CAnimRangeSet::RANGE_MARCH, 0, m_Action.GetTargetPoint(), false);
}

void CUnit::MoveInOrderNearEnemy()
{
    const int32_t nOrderType = GetDivisionOrderType();
    if (nOrderType != ORDER_MOVE && nOrderType != ORDER_REGROUP && (!m_pBattalion || m_pBattalion->Engages()))
    {
        SetActionType(ACTION_ATTACK);
        m_bThinkRequested = true;
        return;
    }
    SetSpeedFactor(GAIT_HURRY);
    MoveToPoint(CAnimRangeSet::RANGE_WALK, 1, m_Action.GetTargetPoint(), ShouldWalkBackwards());
}

bool CUnit::ShouldWalkBackwards()
{
    if (!m_pBattlefield)
        return false;
    // The enemies the unit would turn its back on: those in the box on the side away from its target.
    const COrientation away =
        COrientation::COrientationFromPoints(m_ptPosition, m_Action.GetTargetPoint()).GetOpposite();
    const bool bMounted = IsMountedKind();
    CBattlefieldUnitList& box = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_WALK_BACK_BOX>();
    m_pBattlefield->GetOthersInFront(away, bMounted ? BOX_MOUNTED : BOX_FOOT, m_nArmyNo, &m_ptPosition, &box);
    CUnitList& units = SCRATCH_GetList<CUnitList, SCRATCH_WALK_BACK_UNITS>();
    for (CBattlefieldUnit* pUnit : box)
        if (auto* pOther = CUnit::From(pUnit))
            units.AddTail(pOther);
    if (IsFacing(away) || m_Action.m_bMoveFlag)
    {
        int32_t nLiving = 0;
        for (const CUnit* pOther : units)
            if (pOther->m_bAlive)
                ++nLiving;
        if (nLiving >= 2 && m_nDamageTaken > 0 && m_nRestFrames <= MAX_REST_WHILE_BACKING)
            return true;
        m_nRestFrames = REST_AFTER_TURNING;
        return false;
    }
    if (m_nRestFrames >= 1 || m_nDamageTaken <= 0 || IsActionAheadOnOrder() || IsFacingOrderDirection())
        return false;
    return units.GetNearestUnit(m_ptPosition, bMounted ? NEAR_MOUNTED : NEAR_FOOT, NO_ATTACKER_LIMIT, false,
                                CRect2i(0, 0, 0, 0)) != nullptr;
}

void CUnit::PickUpObjectAtTarget()
{
    if (!m_pBattlefield)
        return;
    const CPoint2i target = m_Action.GetTargetPoint();
    for (CBattlefieldTerrain* pObject : m_pBattlefield->GetTerrainObjects())
    {
        auto* pTerrain = dynamic_cast<CTerrain*>(pObject);
        if (!pTerrain || pTerrain->GetPosition() != target || pTerrain->m_pCarrier)
            continue;
        pTerrain->SetCarrier(this);
        m_pCarriedObject = pTerrain;
        m_dwState |= STATE_CARRIES;
        return;
    }
}

void CUnit::BHVR_Run()
{
    ChangeMorale(FEAR_PER_THINK);
    if (m_nUnitType > 9)
        return;
    SetSpeedFactor(m_nUnitType == 6 ? GAIT_ARCHER_RUN : GAIT_RUN);
    if (IsAtActionTarget(true))
        NextAction();
    else
        MoveToPoint(CAnimRangeSet::RANGE_RUN, 4, m_Action.GetTargetPoint(), false);
}

void CUnit::BHVR_Walk()
{
    ChangeMorale(FEAR_PER_THINK);
    if (m_nUnitType > 9)
        return;
    SetSpeedFactor(GAIT_WALK_BACK);
    if (IsAtActionTarget(true))
        NextAction();
    else
        MoveToPoint(CAnimRangeSet::RANGE_WALK, 1, m_Action.GetTargetPoint(), true);
}

void CUnit::BHVR_March()
{
    SetSpeedFactor(GAIT_MARCH);
    ChangeMorale(0.0);
    if (IsAtActionTarget(true))
        NextAction();
    else
        MoveToPoint(CAnimRangeSet::RANGE_MARCH, 0, m_Action.GetTargetPoint(), false);
}

void CUnit::BHVR_Flee()
{
    if (m_pBattlefield)
    {
        const CRect2i& rc = m_rcOccupied;
        if (rc.top < -FIELD_EDGE_MARGIN || rc.left < -FIELD_EDGE_MARGIN ||
            rc.bottom >= m_pBattlefield->GetHeight() + FIELD_EDGE_MARGIN ||
            rc.right >= m_pBattlefield->GetWidth() + FIELD_EDGE_MARGIN)
        {
            LeaveBattlefield();
            return;
        }
    }
    ChangeMorale(FEAR_PER_THINK);
    if (!m_bEliminated)
        CountAsLost();
    SetSpeedFactor(IsShooterKind() ? GAIT_MARCH : GAIT_RUN);
    if (m_ptPosition == m_ptPrevPosition && RandomInRange(1, 100, __LINE__) < STUCK_DRAW_BELOW)
    {
        if (m_nStuckCount > STUCK_DEATH_COUNT)
        {
            m_nHealth = 0;
            return;
        }
        StartFlight();
    }
    if (IsAtActionTarget(true))
        NextAction();
    else
        MoveToPoint(CAnimRangeSet::RANGE_RUN, 4, m_Action.GetTargetPoint(), false);
}

void CUnit::StartFlight()
{
    m_bHeld = false;
    m_Action.SetTargetObject(this, nullptr, true, true);
    m_lstOrders.DeleteAll(true);
    const COrientation front = m_pArmy ? m_pArmy->GetArmyFacing() : COrientation();
    const auto flightPoint = [&](int32_t nSpread)
    {
        COrientation back = front.GetOpposite();
        back.Rotate(static_cast<float>(RandomInRange(-nSpread, nSpread, __LINE__)));
        CPoint2i step;
        step.SetFromOrientation(back, FLIGHT_DISTANCE, true);
        const CPoint2i pt(m_ptPosition.x + step.x, m_ptPosition.y + step.y);
        return m_pBattlefield ? m_pBattlefield->GetNearestPassablePoint(pt, this, NEAREST_SEARCH_LIMIT, 0, true) : pt;
    };
    const auto isPassable = [&](const CPoint2i& pt)
    { return !m_pBattlefield || m_pBattlefield->GetPathController().IsPassableWorld(pt); };
    CPoint2i target = flightPoint(FLIGHT_FIRST_SPREAD);
    for (int32_t nSpread = FLIGHT_RETRY_SPREAD; nSpread <= FLIGHT_LAST_SPREAD && !isPassable(target);
         nSpread += FLIGHT_RETRY_STEP)
        target = flightPoint(nSpread);
    const COrder goal(__LINE__, __FILE__, ACTION_FLEE, target, -1, front);
    m_NextOrder.SetEqualTo(__LINE__, __FILE__, &goal);
    PlanRoute(false);
    NextAction();
}
