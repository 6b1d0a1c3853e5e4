// The fighting behaviours of a unit: charge, attack a unit, attack-move, advance, hold and melee,
// with the moves they share.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"
#include "units/AnimRangeSet.h"
#include "units/UnitActionCodes.h"
#include "units/UnitTerrainConstants.h"

namespace
{
constexpr int32_t ACTION_MOVE = 0;
constexpr int32_t ACTION_RUN = 4;
constexpr int32_t ACTION_RELOCATE = 12;
constexpr double BACK_OFF_DISTANCE = 33.6;
constexpr int32_t FREE_POINT_DRAWS = 500;
constexpr int32_t FREE_POINT_OFFSET = 20;
// Division order types (besides the named ones) under which a charger looks ahead for its victim.
constexpr int32_t ORDER_BATTALION_4 = 4;
constexpr int32_t ORDER_BATTALION_8 = 8;
constexpr int32_t ORDER_MODE_4096 = 0x1000;
// Edition switches of the computer's charges: stop more easily (4) or less easily (8).
constexpr DWORD EDITION_SOFT_CHARGES = 0x4;
constexpr DWORD EDITION_HARD_CHARGES = 0x8;
constexpr int32_t RETRY_FRAMES_AFTER_DISENGAGE = 10;
constexpr double LOW_MORALE = 350.0;

// Searches built here always demand a free line from the centre. The reference direction counts in
// sixteenths of a circle, so 0 and 8 are opposite.
CUnit::SEnemySearch MakeSearch(const CPoint2i& centre, int32_t nRadius, bool bSkipCone, int32_t nReference,
                               int32_t nCone, int32_t nInner)
{
    CUnit::SEnemySearch search;
    search.m_ptCentre = centre;
    search.m_nRadius = nRadius;
    search.m_bNeedFreeLine = true;
    search.m_bSkipCone = bSkipCone;
    search.m_Reference = COrientation(16, nReference);
    search.m_nConeWidth = nCone;
    search.m_nInnerRadius = nInner;
    return search;
}

int32_t DistanceTo(const CUnit& unit, const CPoint2i& pt)
{
    return MATH_RoundedDistance(unit.m_ptPosition, pt);
}

int32_t GaitRange(const CUnit& unit)
{
    return unit.IsNearEnemy() ? CAnimRangeSet::RANGE_WALK : CAnimRangeSet::RANGE_MARCH;
}

void SwitchRunning(CUnit& unit, int32_t nCode)
{
    unit.SetActionType(nCode);
    unit.m_bRunning = true;
}

void DropTarget(CUnit& unit)
{
    unit.m_Action.SetTargetObject(&unit, nullptr, true, false);
}

// The army's bonus counts only in the comparison and is not added to the unit's morale. With a
// limit of 350, morale 300 and a bonus of 40 give 340, so the second change is made; morale 320
// gives 360 and it is not.
void MoraleAtStart(CUnit& unit, double dFirst, double dBelow)
{
    unit.ChangeMorale(dFirst);
    const double dBonus = unit.m_pArmy ? unit.m_pArmy->GetMoraleBonus() : 0.0;
    if (dBonus + unit.m_fMorale < dBelow)
        unit.ChangeMorale(2.0);
}

int32_t GetDivisionType(const CUnit& unit)
{
    return unit.m_pDivision ? unit.m_pDivision->GetDivType() : -1;
}

bool IsChargeAheadOrder(int32_t nOrder)
{
    return nOrder == ORDER_CHARGE || nOrder == ORDER_ATTACK || nOrder == ORDER_BATTALION_4 ||
           nOrder == ORDER_BATTALION_8 || nOrder == ORDER_MOVE || nOrder == ORDER_MODE_4096;
}

// The charge passes into an attack, and the think request has the unit reconsider its action.
void EndCharge(CUnit& unit)
{
    unit.SetActionType(ACTION_ATTACK);
    unit.m_bThinkRequested = true;
}
} // namespace

// --- Shared moves ---

bool CUnit::HasArrivedAtAction() const
{
    // Arrival needs both the place and the facing, so a unit standing on its point but turned
    // wrongly is still given a move. The tolerance is the current speed cut to a whole number: 4.7
    // allows 4.
    return IsNear(m_Action.GetTargetPoint(), static_cast<int32_t>(m_fSpeed), true) && IsFacing(m_DesiredFacing);
}

void CUnit::MoveWithRange(int32_t nRange, int32_t nStepFatigue, const CPoint2i& destination)
{
    SetMoveTarget(m_aAnimRanges[nRange][0], m_aAnimRanges[nRange][1], nStepFatigue, destination, false);
}

// The fighting behaviours send shooters here when they hold an order meant for close combat;
// BHVR_Hold then lets them choose a shot.
void CUnit::StandDownToHold()
{
    SetActionType(ACTION_HOLD);
    m_bRunning = false;
    m_bHalted = false;
}

// The target is dropped before the retreat. The new point lies on the line from the enemy through
// the unit, and is moved to passable ground when there is a battlefield to ask.
void CUnit::BackOffFrom(const CUnit& enemy)
{
    SetActionType(ACTION_RUN);
    m_bHalted = true;
    DropTarget(*this);
    CPoint2i destination =
        m_ptPosition + CPoint2i::CPoint2iScaled(m_ptPosition - enemy.m_ptPosition, BACK_OFF_DISTANCE);
    if (m_pBattlefield)
        destination = m_pBattlefield->GetNearestPassablePoint(destination, this, NEAREST_SEARCH_LIMIT, 0, false);
    m_Action.SetTargetPoint(destination);
    m_bThinkRequested = true;
}

// Random points up to 20 away on each axis are tried, at most 500 times. On false neither the
// target point nor the action has changed, so the caller still has to deal with the unit.
bool CUnit::MoveToPassablePointNear()
{
    if (!m_pBattlefield)
        return false;
    const CBattlePathController& paths = m_pBattlefield->GetPathController();
    for (int32_t i = 0; i < FREE_POINT_DRAWS; ++i)
    {
        const int32_t dx = RandomInRange(-FREE_POINT_OFFSET, FREE_POINT_OFFSET, __LINE__);
        const int32_t dy = RandomInRange(-FREE_POINT_OFFSET, FREE_POINT_OFFSET, __LINE__);
        const CPoint2i pt(m_ptPosition.x + dx, m_ptPosition.y + dy);
        if (paths.IsPassableWorld(pt))
        {
            m_Action.SetTargetPoint(pt);
            SetActionType(ACTION_RELOCATE);
            return true;
        }
    }
    return false;
}

// --- Charge ---

void CUnit::BHVR_Charge()
{
    ChangeMorale(0.0);
    if (m_pBattalion && m_pBattalion->IsShooterType())
    {
        StandDownToHold();
        return;
    }
    // Fatigue of 7000 or less never ends the charge here, 8500 ends it in about half of the steps,
    // and anything above 10000 ends it at once.
    if (RandomInRange(7000, 10000, __LINE__) < m_nFatigue)
    {
        EndCharge(*this);
        return;
    }
    // Momentum builds with each charging step and is cut by a quarter at each hit in ChargeImpact.
    // It is raised before the type test below, so the types that return there gain it too.
    m_nMomentum += 2;
    ChangeMorale(1.0);
    if (m_nUnitType == 6 || m_nUnitType > 8)
        return;
    // A charger that has been stuck for more than five counts goes over to an ordinary attack
    // instead of pressing on.
    if (m_nStuckCount > 5)
    {
        EndCharge(*this);
        return;
    }
    SetSpeedFactor(1.3);
    m_fShock *= 0.9;
    if (IsNearEnemy())
    {
        // The order decides both the cone of the search and the rules of the impact: direction 0
        // with width 3 for the orders listed in IsChargeAheadOrder, otherwise direction 8 with
        // width 1.
        const bool bAhead = IsChargeAheadOrder(GetDivisionOrderType());
        CUnit* pVictim =
            FindEnemyInReach(MakeSearch(m_ptPosition, 3 * m_nReach, false, bAhead ? 0 : 8, bAhead ? 3 : 1, 0));
        if (pVictim)
        {
            // The shock grows with the charger's speed, whether or not the blow lands: a scaled
            // speed of 500 multiplies it by 1.1. The victim suffers this in each step in which it
            // is found.
            pVictim->m_fShock *= 1.0 + m_vVelocity.GetLength() * m_fSpeedScale / 5000.0;
            // When the impact does not end the charge, the unit still makes its move for this step
            // below.
            if (ChargeImpact(*pVictim, bAhead))
            {
                EndCharge(*this);
                return;
            }
        }
    }
    if (HasArrivedAtAction())
        NextAction();
    else
        MoveWithRange(CAnimRangeSet::RANGE_CHARGE, IsMountedKind() ? 14 : 12, m_Action.GetTargetPoint());
}

// True tells BHVR_Charge to end the charge; false lets it run on. GetChargeImpactChance also fills
// in the damage, so it has to be called before TakeHit.
bool CUnit::ChargeImpact(CUnit& victim, bool bAhead)
{
    int32_t nDamage = 0;
    if (!bAhead)
    {
        // Without an order to charge ahead, a blow needs the victim within reach. The roll after
        // it ends the charge in about 45 of 100 cases, even when no blow was struck.
        if (DistanceTo(*this, victim.m_ptPosition) <= m_nReach)
        {
            const int32_t nChance = GetChargeImpactChance(&victim, &nDamage);
            if (RandomInRange(0, 100, __LINE__) < nChance)
            {
                victim.TakeHit(nDamage, this, true, false);
                m_nMomentum = static_cast<int32_t>(m_nMomentum * 0.75);
                m_fSpeed *= 0.95;
            }
        }
        return RandomInRange(0, 100, __LINE__) < 45;
    }
    // In a charge ahead the victim may be hit from anywhere within the search radius, which is
    // three times the charger's reach.
    const int32_t nChance = GetChargeImpactChance(&victim, &nDamage);
    if (RandomInRange(0, 100, __LINE__) < nChance)
    {
        victim.TakeHit(nDamage, this, true, false);
        m_nMomentum = static_cast<int32_t>(m_nMomentum * 0.75);
        int32_t nStop = 30;
        // This is the base chance that a hit stops the charge. A human player's army keeps 30; for
        // the others the first switch gives 20 and the second 50, and the first wins when both are
        // set.
        if (m_pArmy && !m_pArmy->IsHumanPlayer())
        {
            if (g_dwEditionFlags & EDITION_SOFT_CHARGES)
                nStop = 20;
            else if (g_dwEditionFlags & EDITION_HARD_CHARGES)
                nStop = 50;
        }
        // After a hit only a charger of type 4 can be stopped, and only by a victim facing it. The
        // victim's command factor helps it: a factor of 0.5 adds 15 to the base of 30, for a
        // chance of about 45.
        if (m_nUnitType == 4 && victim.IsFacingOpposite(*this))
            return RandomInRange(0, 100, __LINE__) <
                   static_cast<int32_t>(victim.GetCommandFactor(0.05, GetDivisionType(victim)) * 30.0 + nStop);
        return false;
    }
    LOG_Message(100, "CUnit::BHVR_Charge:Momentum -- %d\n",
                static_cast<int32_t>(m_vVelocity.GetLength() * m_fSpeedScale * 100.0));
    // From here on the blow has missed. The distance counts only against anti-charge and mounted
    // victims; for the rest it is 0, so the reach test below passes for any positive reach.
    const int32_t d =
        (victim.IsAntiChargeKind() || victim.IsMountedKind()) ? DistanceTo(*this, victim.m_ptPosition) : 0;
    const int32_t nWeight = (m_pBattalion && m_pBattalion->GetBattalionType() == 2) ? 85 : 30;
    // A higher value keeps the charge going. With a command factor of 0.5, battalion type 2 gets
    // 42 and the others 15; a close victim facing the charger halves these to 21 and 7.
    int32_t nKeep = static_cast<int32_t>(GetCommandFactor(0.05, GetDivisionType(*this)) * nWeight);
    if (1.5 * victim.m_nReach > d && victim.IsFacingOpposite(*this))
        nKeep /= 2;
    return RandomInRange(0, 100, __LINE__) > nKeep;
}

// --- Attack a unit ---

void CUnit::BHVR_Attack()
{
    ChangeMorale(0.0);
    // The division's movement comes before the fight: a unit whose division moves or regroups, or
    // whose battalion is far from its order's target, breaks off and follows.
    if (IsDivisionMovingOrRegrouping() || (m_pBattalion && m_pBattalion->IsFarFromOrderTarget()))
    {
        SetActionType(ACTION_MOVE);
        m_bThinkRequested = true;
        return;
    }
    if (IsShooterKind())
    {
        StandDownToHold();
        return;
    }
    if (m_nUnitType > 9)
        return;
    SetSpeedFactor(0.75);
    if (CAttackableObj* pTarget = m_Action.m_pTargetObject)
    {
        const int32_t d = DistanceTo(*this, pTarget->GetPosition());
        // The pursuit margin lets a target slip somewhat beyond reach before it is given up. Once
        // it is dropped, the search below can pick a new one in the same step.
        if (d >= GetPursuitMargin() + m_nReach)
            DropTarget(*this);
        else
        {
            ApproachTarget(*pTarget, d);
            return;
        }
    }
    // A unit that has just disengaged from melee has retry frames set, and while they last it
    // marches on to its point instead of seizing the next enemy.
    if (m_nRetryFrames == 0 && IsNearEnemy())
    {
        if (CUnit* pEnemy = FindNearestEnemy(m_ptPosition, 150, true))
        {
            m_Action.SetTargetObject(this, pEnemy, true, false);
            // The unit heads for a point beside the enemy, not for the enemy's own position. The
            // move is set even when the enemy is already in reach and melee follows.
            MoveWithRange(CAnimRangeSet::RANGE_WALK, 1, pEnemy->FindEvasionPoint(50, m_ptPosition, 50));
            if (DistanceTo(*this, pEnemy->m_ptPosition) <= m_nReach)
            {
                SwitchRunning(*this, ACTION_MELEE);
                m_bThinkRequested = true;
            }
            return;
        }
        if (HasArrivedAtAction())
            NextAction();
        else
            MoveWithRange(CAnimRangeSet::RANGE_WALK, 1, m_Action.GetTargetPoint());
        return;
    }
    if (HasArrivedAtAction())
        NextAction();
    else
        MoveWithRange(CAnimRangeSet::RANGE_MARCH, 0, m_Action.GetTargetPoint());
}

// The distance must be the one from this unit to the target's present position, as BHVR_Attack
// measures it just before the call.
void CUnit::ApproachTarget(CAttackableObj& target, int32_t d)
{
    const CPoint2i ptTarget = target.GetPosition();
    if (d <= m_nReach)
    {
        // Too close is as bad as too far: with a reach of 30 the unit steps back at 20 or less,
        // fights from 21 to 30, and approaches beyond that.
        if (d <= 2 * m_nReach / 3)
            StepBack(2, -1);
        else
            SwitchRunning(*this, ACTION_MELEE);
        return;
    }
    // Targets that are not units have no evasion points and are walked to directly. This return
    // also makes the cast to CUnit below valid.
    if (!target.IsUnit())
    {
        MoveWithRange(CAnimRangeSet::RANGE_WALK, 1, ptTarget);
        return;
    }
    if (IsMountedKind() && d > 100)
    {
        SetActionType(ACTION_CHARGE);
        return;
    }
    CUnit& unit = static_cast<CUnit&>(target);
    // A result equal to the target's own position means that no spot was found. The search widens
    // to twice the reach, and then starts from this unit instead of the target.
    CPoint2i spot = unit.FindEvasionPoint(m_nReach, m_ptPosition, m_nReach);
    if (spot == ptTarget)
        spot = unit.FindEvasionPoint(2 * m_nReach, m_ptPosition, 2 * m_nReach);
    if (spot == ptTarget)
        spot = FindEvasionPoint(2 * m_nReach, ptTarget, 2 * m_nReach);
    if (spot != ptTarget)
    {
        MoveWithRange(CAnimRangeSet::RANGE_WALK, 1, spot);
        return;
    }
    // No spot: the unit marks time where it stands.
    int8_t nFirst = m_aAnimRanges[CAnimRangeSet::RANGE_WALK][0];
    const int8_t nLast = m_aAnimRanges[CAnimRangeSet::RANGE_WALK][1];
    // The starting frame alternates so that the legs keep moving: for frames 8 to 15 it is 9 on
    // even game frames and 8 on odd ones. A range of a single frame is left alone, since the start
    // would pass its end.
    if (g_nFrame % 2 == 0 && nLast > nFirst)
        ++nFirst;
    SetMoveTarget(nFirst, nLast, 1, m_ptPosition, false);
}

// --- Attack-move, advance, hold ---

void CUnit::BHVR_AttackMove()
{
    MoraleAtStart(*this, 0.0, LOW_MORALE);
    if (m_nUnitType == 6 || m_nUnitType > 8)
        return;
    SetSpeedFactor(0.825);
    const CPoint2i ptTarget = m_Action.GetTargetPoint();
    // The search is centred on the destination, not on the unit, so it begins only when the unit
    // is almost there and enemies are near.
    if (IsNear(ptTarget, m_nReach + 30, true) && IsNearEnemy())
    {
        CUnit* pEnemy = FindEnemyInReach(MakeSearch(ptTarget, GetEngageRadius(), false, 0, 1, m_nReach + 5));
        if (pEnemy)
        {
            const bool bInReach = DistanceTo(*this, pEnemy->m_ptPosition) <= m_nReach;
            const bool bWide = IsShooterKind() || IsMountedKind();
            // A foot unit leaves the enemies already locked in melee to those fighting them.
            if (IsEnemyAhead(m_nReach + (bWide ? 50 : 80), true, !bWide) || (bWide && bInReach))
            {
                // Only the enemy's position is handed over; no target object is set, and
                // BHVR_Attack looks for its own victim when it runs.
                m_Action.SetTargetPoint(pEnemy->m_ptPosition);
                SetActionType(ACTION_ATTACK);
            }
            else if (bInReach)
                SwitchRunning(*this, ACTION_MELEE);
            // The step ends here even if neither action was chosen; the unit then makes no move
            // and thinks again.
            m_bThinkRequested = true;
            return;
        }
    }
    if (HasArrivedAtAction())
        NextAction();
    else
        MoveWithRange(GaitRange(*this), 0, ptTarget);
}

void CUnit::BHVR_Advance()
{
    ChangeMorale(0.0);
    if (IsShooterKind())
    {
        StandDownToHold();
        return;
    }
    // A unit stuck this long gives up the fighting advance for a plain move.
    if (m_nStuckCount >= 21)
    {
        SetActionType(ACTION_MOVE);
        return;
    }
    SetSpeedFactor(0.75);
    if (!IsNearEnemy())
    {
        if (HasArrivedAtAction())
            NextAction();
        else
            MoveWithRange(CAnimRangeSet::RANGE_MARCH, 0, m_Action.GetTargetPoint());
        return;
    }
    CPoint2i destination = m_Action.GetTargetPoint();
    CUnit* pEnemy = FindEnemyInReach(MakeSearch(m_ptPosition, m_nReach + 20, true, 0, 0, 0));
    // Only an enemy that passes the order target test may draw the unit aside, so the advance does
    // not chase in other directions.
    if (pEnemy && IsNearerOrderTarget(pEnemy->m_ptPosition, 0))
    {
        if (DistanceTo(*this, pEnemy->m_ptPosition) <= m_nReach)
        {
            // If the target is refused, the unit keeps its original destination and walks on
            // below.
            if (m_Action.SetTargetObject(this, pEnemy, true, true))
            {
                SwitchRunning(*this, ACTION_MELEE);
                m_bThinkRequested = true;
                return;
            }
        }
        else
            destination = pEnemy->m_ptPosition;
    }
    // Arrival is judged by the action's own target point, even when the walk is diverted towards
    // an enemy.
    if (HasArrivedAtAction())
        NextAction();
    else
        MoveWithRange(CAnimRangeSet::RANGE_WALK, 1, destination);
}

void CUnit::BHVR_Hold()
{
    MoraleAtStart(*this, 0.0, LOW_MORALE);
    SetSpeedFactor(0.825);
    if (IsShooterKind())
    {
        HoldAndChooseShot();
        return;
    }
    if (IsNearEnemy())
    {
        if (CUnit* pEnemy = FindEnemyInReach(MakeSearch(m_ptPosition, GetEngageRadius(), true, 0, 0, 0)))
        {
            // The enemy's position replaces the point being held, and the attack sets out from
            // there.
            m_Action.SetTargetPoint(pEnemy->m_ptPosition);
            SetActionType(ACTION_ATTACK);
            return;
        }
    }
    if (HasArrivedAtAction())
        NextAction();
    else if (IsNearEnemy())
        MoveWithRange(CAnimRangeSet::RANGE_WALK, 1, m_Action.GetTargetPoint());
    else
        MoveWithRange(CAnimRangeSet::RANGE_MARCH, 0, m_Action.GetTargetPoint());
}

void CUnit::HoldAndChooseShot()
{
    // A shooter pushed off its place returns to it before it looks for a shot.
    if (!IsNear(m_Action.GetTargetPoint(), static_cast<int32_t>(m_fSpeed), true))
    {
        SetActionType(ACTION_MOVE);
        return;
    }
    // The thread's scratch list: every shooter holding its ground chooses a shot every step.
    CUnitList& candidates = SCRATCH_GetList<CUnitList, SCRATCH_SHOT_CANDIDATES>();
    if (m_pBattalion)
    {
        // The battalion supplies both groups of enemies, and AppendUnique keeps one that is in
        // both from being listed twice.
        m_pBattalion->AppendFarFrontHostiles(candidates);
        if (const CUnitList* pNear = m_pBattalion->GetNearEnemies())
            candidates.AppendUnique(*pNear);
    }
    if (CUnit* pTarget = FindShotTarget(&candidates))
    {
        const int32_t d = DistanceTo(*this, pTarget->m_ptPosition);
        // An enemy already within reach is too close to shoot at, so the shooter retreats from it
        // first.
        if (d <= m_nReach)
        {
            BackOffFrom(*pTarget);
            return;
        }
        const double dRise = pTarget->m_fAltitude - m_fAltitude;
        // A target on a wall is passed over when it is nearer than 76, level with the shooter, or
        // too far for its height: a rise of 50 allows a distance of 150 (ratio 3.0) but not 170
        // (3.4). The zero test must come before the division.
        const bool bSkip = (pTarget->m_dwState & STATE_ON_WALL) && (d < 76 || dRise == 0.0 || d / dRise > 3.2);
        if (!bSkip)
        {
            if (m_Action.SetTargetObject(this, pTarget, false, true))
                SwitchRunning(*this, ACTION_SHOOT);
            // The think request is made even if the target was refused, and the unit does not move
            // in this step.
            m_bThinkRequested = true;
            return;
        }
    }
    if (HasArrivedAtAction())
        NextAction();
    else
        MoveWithRange(CAnimRangeSet::RANGE_MARCH, 0, m_Action.GetTargetPoint());
}

// --- Melee ---

void CUnit::BHVR_Melee()
{
    ChangeMorale(0.0);
    if (IsShooterKind())
    {
        StandDownToHold();
        m_bThinkRequested = true;
        return;
    }
    // The comparison is strict, so a chance of 30 succeeds on rolls 1 to 29 and a chance of 1
    // never does. A unit that disengages skips Fight for this step.
    if (RandomInRange(1, 100, __LINE__) < GetDisengageChance())
    {
        DropTarget(*this);
        m_nRetryFrames = RETRY_FRAMES_AFTER_DISENGAGE;
    }
    else if (Fight())
        return;
    if (m_Action.IsTargetAtTargetPoint())
        MoveWithRange(CAnimRangeSet::RANGE_WALK, 1, m_Action.m_pTargetObject->GetPosition());
    else
    {
        NextAction();
        // First and last are both the first walking frame, so the unit stands still in that pose.
        // This has to follow NextAction to have the last word on the frames.
        m_Action.m_nAnimFirst = m_aAnimRanges[CAnimRangeSet::RANGE_WALK][0];
        m_Action.m_nAnimLast = m_aAnimRanges[CAnimRangeSet::RANGE_WALK][0];
    }
}
