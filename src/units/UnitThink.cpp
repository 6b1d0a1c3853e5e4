// The spine of a unit's life: the per-step action, the thinking of its 20-step tick and the
// dispatch to the behaviour of its action type.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "units/UnitActionCodes.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr DWORD LOG_LEVEL_ACTION = 25;
// A unit thinks fully once in this many steps, on the step whose number modulo it is the unit's
// number; near the enemy its behaviour also runs once in every NEAR_ENEMY_CADENCE steps.
constexpr int32_t THINK_CADENCE = 20;
constexpr int32_t NEAR_ENEMY_CADENCE = 5;
// The clash of weapons of a melee: the first four units of a battalion and the others.
constexpr int32_t SOUND_MELEE_FRONT = 9;
constexpr int32_t SOUND_MELEE_REAR = 10;
constexpr int32_t MELEE_FRONT_UNITS = 3;
// How far the snap to passable ground searches.
constexpr int32_t SNAP_SEARCH_LIMIT = 10000;
// Momentum: what a step takes off above the floor, what a standing step keeps, and the caps.
constexpr int32_t MOMENTUM_FLOOR = 10;
constexpr int32_t MOMENTUM_DECAY = 2;
constexpr double MOMENTUM_KEPT_STANDING = 0.75;
constexpr int32_t MOMENTUM_CAP_MOUNTED_CHARGE = 100;
constexpr int32_t MOMENTUM_CAP_CHARGE = 60;
constexpr int32_t MOMENTUM_CAP = 10;
// Blocked steps after which a unit plans its route again.
constexpr int32_t STUCK_REPLAN = 15;
// Sighting: below this light level the enemies see a unit only within the sight range, which grows
// with the light; the value fades by these steps.
constexpr int32_t DARK_LIGHT_LEVEL = 35;
constexpr int32_t SIGHT_RANGE_PER_LIGHT = 30;
constexpr int32_t SIGHT_RANGE_BASE = 500;
constexpr float SIGHTING_NIGHT_STEP = 0.1f;
constexpr float SIGHTING_DAWN_STEP = 0.05f;
// What a step takes off the combat lock and off the damage taken.
constexpr int32_t COMBAT_LOCK_DECAY = 2;
constexpr int32_t DAMAGE_TAKEN_DECAY = 3;

void CountDown(int32_t& n)
{
    if (n > 0)
        --n;
}

// The unit's step helpers are written here once, for its action to take them in line and for the
// members that run them alone.
inline void StepTimers(CUnit& unit)
{
    // Most units most steps have every one of these at zero, where none of them changes: one test
    // of them all. (The burn timer rests at -1, and is counted down on its own.)
    if ((unit.m_nCombatLock | unit.m_nTurnCooldown | unit.m_nRetryFrames | unit.m_nBusyFrames | unit.m_nRestFrames |
         unit.m_nRegroupDelay | unit.m_nDamageTaken) != 0)
    {
        if (unit.m_nCombatLock > 0)
            unit.m_nCombatLock -= COMBAT_LOCK_DECAY;
        CountDown(unit.m_nTurnCooldown);
        CountDown(unit.m_nRetryFrames);
        CountDown(unit.m_nBusyFrames);
        CountDown(unit.m_nRestFrames);
        CountDown(unit.m_nRegroupDelay);
        if (unit.m_nDamageTaken > 0)
            unit.m_nDamageTaken -= DAMAGE_TAKEN_DECAY;
        if (unit.m_nDamageTaken < 0)
            unit.m_nDamageTaken = 0;
    }
    CountDown(unit.m_nBurnFrames);
    if (unit.m_fArmourMax > unit.m_fArmour)
    {
        unit.m_fArmour += unit.m_fArmourMax * 0.5;
        if (unit.m_fArmour > unit.m_fArmourMax)
            unit.m_fArmour = unit.m_fArmourMax;
        if (unit.m_fArmour < 0.0)
            unit.m_fArmour = 0.0;
    }
}

inline void StepMomentum(CUnit& unit, bool bMoved)
{
    if (unit.m_nMomentum > MOMENTUM_FLOOR)
        unit.m_nMomentum -= MOMENTUM_DECAY;
    if (!bMoved)
    {
        unit.m_nMomentum = static_cast<int32_t>(unit.m_nMomentum * MOMENTUM_KEPT_STANDING);
        return;
    }
    int32_t nCap = MOMENTUM_CAP;
    if (unit.GetActionType() == ACTION_CHARGE)
        nCap = unit.IsMountedKind() ? MOMENTUM_CAP_MOUNTED_CHARGE : MOMENTUM_CAP_CHARGE;
    // A length is never negative: at the cap already, the sum truncates to the cap or above, so
    // most walkers skip the square root.
    if (unit.m_nMomentum >= nCap)
    {
        unit.m_nMomentum = nCap;
        return;
    }
    unit.m_nMomentum = std::min(static_cast<int32_t>(unit.m_nMomentum + unit.m_vVelocity.GetLength()), nCap);
}

inline void StepSighting(CUnit& unit)
{
    const int32_t nLight = unit.m_pBattlefield ? unit.m_pBattlefield->GetWeather().GetLightLevel() : 100;
    if (nLight >= DARK_LIGHT_LEVEL)
    {
        unit.m_fSighting = std::min(1.0f, unit.m_fSighting + SIGHTING_DAWN_STEP);
        return;
    }
    if (!unit.m_bActive || !unit.m_pBattlefield->GetWorldRect().Contains(unit.m_ptPosition))
        return;
    // The first steps of a battle settle the sighting at once.
    const float fStep = g_nFrame <= 1 ? 1.0f : SIGHTING_NIGHT_STEP;
    const int32_t nRange = SIGHT_RANGE_PER_LIGHT * nLight + SIGHT_RANGE_BASE;
    if (unit.FindNearestEnemyUnit(nRange))
        unit.m_fSighting = std::min(1.0f, unit.m_fSighting + fStep);
    else
        unit.m_fSighting = std::max(0.0f, unit.m_fSighting - fStep);
}

inline bool RunsOffTick(const CUnit& unit)
{
    // The cheap tests first; the near-enemy turn's two remainders last (none of them has an effect).
    return unit.m_bThinkRequested || unit.IsDying() || unit.GetActionType() == ACTION_FLEE ||
           (unit.IsNearEnemy() && g_nFrame % NEAR_ENEMY_CADENCE == unit.m_nUnitNo % NEAR_ENEMY_CADENCE);
}
} // namespace

int32_t CUnit::Action()
{
    // The threshold first: the trace call with its format costs about twenty instructions a unit-step.
    if (LOG_GetThreshold() <= LOG_LEVEL_ACTION)
        LOG_Message(LOG_LEVEL_ACTION, "Unit::Action:Entering\n");
    // A reinforcement still on its way does nothing yet.
    if (!m_bActive || (m_pDivision && m_pDivision->GetArrivalFrame() != -1))
        return 0;
    StepTimers(*this);
    // What the unit can make out of the enemy, the same on every peer: its choices read this, never
    // what the screen shows.
    StepSighting(*this);
    m_bThinkFrame = IsThinkTick();
    // The tick is known: the other reasons are asked only off it.
    if (m_bThinkFrame || RunsOffTick(*this))
    {
        m_bThinkRequested = false;
        if (m_nHealth < 1)
            BHVR_Die();
        else
        {
            if (m_bThinkFrame)
                Think();
            DoBehaviour();
        }
    }
    // Like the step sound: a headless battle has no view to hear the clash, and the do-nothing view
    // would cost a call for every fighting unit.
    if (GetActionType() == ACTION_MELEE && m_pBattlefield && m_pBattlefield->HasView())
        m_pBattlefield->GetView().PlaySoundAt(m_nUnitNo <= MELEE_FRONT_UNITS ? SOUND_MELEE_FRONT : SOUND_MELEE_REAR,
                                              m_ptPosition);
    m_ptPrevPosition = m_ptPosition;
    m_vPrevPosition = m_vPosition;
    if ((m_dwPending & PENDING_SNAP) && m_pBattlefield)
    {
        const CPoint2i pt = m_pBattlefield->GetNearestPassablePoint(m_ptPosition, this, SNAP_SEARCH_LIMIT, 0, true);
        SetPosition(CVector2d(pt), true);
        m_dwPending &= ~PENDING_SNAP;
    }
    MoveStep();
    StepMomentum(*this, m_ptPosition != m_ptPrevPosition);
    m_vLastStep = m_vPosition - m_vPrevPosition;
    return 0;
}

void CUnit::UpdateTimers()
{
    StepTimers(*this);
}

void CUnit::UpdateSighting()
{
    StepSighting(*this);
}

bool CUnit::IsThinkTick() const
{
    // A unit numbered 20 or more never has a tick; a battalion numbers its units from 0 to 19.
    return g_nFrame % THINK_CADENCE == m_nUnitNo;
}

bool CUnit::RunsBehaviourNow() const
{
    return IsThinkTick() || RunsBehaviourOffTick();
}

bool CUnit::RunsBehaviourOffTick() const
{
    return RunsOffTick(*this);
}

void CUnit::UpdateMomentum(bool bMoved)
{
    StepMomentum(*this, bMoved);
}

void CUnit::Think()
{
    if (!m_bHeld)
    {
        UpdateArriveRadius();
        if (WantsToFollow())
            FindFollowUnit();
    }
    // Until the next think only a follower's steering reads the comrades around the unit (the follow
    // unit is chosen only above), and a rout at this think: the others' list is gathered only when
    // they rout, before anything has moved. Choosing the follow unit moves nothing either.
    if (m_pFollowUnit)
        UpdateNeighbours();
    else
    {
        m_lstNeighbours.RemoveAll();
        m_bNeighboursDue = true;
    }
    UpdateCombatFactor();
    UpdateArmourMax();
    CheckMoraleAndCohesion();
    m_bNeighboursDue = false;
    UpdateEmotion();
    CheckTerrainPickups();
    if (m_pDivision)
        m_nDistToDivTarget = MATH_RoundedDistance(m_ptPosition, m_pDivision->GetOrderTargetPoint());
    m_Action.m_bMove = false;
    m_Action.m_bAnimate = false;
    m_Action.m_bActInPlace = false;
    const int32_t nType = GetActionType();
    if (nType == ACTION_CLIMB)
        m_bReplanRoute = false;
    else if (m_nStuckCount > STUCK_REPLAN && nType != ACTION_MELEE && nType != ACTION_SHOOT)
        m_bReplanRoute = true;
    if (m_bReplanRoute)
    {
        PlanRoute(false);
        NextAction();
    }
}

void CUnit::DoBehaviour()
{
    if (m_nHealth <= 0)
        BHVR_Die();
    switch (GetActionType())
    {
    case 0:
        BHVR_Move();
        break;
    case 1:
        BHVR_Attack();
        break;
    case 2:
        BHVR_Charge();
        break;
    case 3:
        BHVR_AttackMove();
        break;
    case 4:
        BHVR_Run();
        break;
    case 5:
        BHVR_Flee();
        break;
    case 6:
        BHVR_Walk();
        break;
    case 7:
        BHVR_Melee();
        break;
    case 8:
        BHVR_Shoot();
        break;
    case 11:
        BHVR_Hold();
        break;
    case 12:
        BHVR_March();
        break;
    case 13:
        BHVR_Advance();
        break;
    case 14:
        BHVR_AttackObject();
        break;
    case 16:
        BHVR_AttackFlag();
        break;
    case 18:
        BHVR_PlaceCarriedObject();
        break;
    case 19:
        BHVR_Climb();
        break;
    case 20:
        BHVR_AttackStructure();
        break;
    default:
        // 9, 10, 15, 17 and anything else have no behaviour.
        break;
    }
}
