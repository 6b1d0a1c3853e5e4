// The battalion's step. Every simulation step the battalion refreshes its position; on one step in
// eight, staggered by its number so that the battalions of a division think apart, it refreshes its
// summary of the units, counts down the hold of a reaction order, checks its situation and answers
// what its perimeters show, lets a shooter battalion's leader take its place, refreshes its enemy
// share every fifth such step, and starts its next piece of work once its units have arrived.
#include "divisions/Battalion.h"

#include "battlefield/Battlefield.h"
#include "divisions/BattActionTypes.h"
#include "divisions/BattFormation.h"
#include "divisions/DivisionCodes.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "units/Unit.h"

#include <algorithm>

namespace
{
// A battalion works on the steps whose number modulo this equals its own number.
constexpr int32_t STEP_SLOTS = 8;
// The enemy share is refreshed on every fifth battalion step.
constexpr int8_t SLOW_UPDATE_TICKS = 4;
// At least this share of the living units running makes the battalion count as running.
constexpr double RUNNING_SHARE = 0.2;
// The concentration of the units counts as at the target within this.
constexpr int32_t ARRIVAL_RADIUS = 100;
// Units terrain bit that sets the battalion's status bit 0x20.
constexpr DWORD TERRAIN_FOLLOW_BIT = 0x2000;
// Editions with castles and walls.
constexpr DWORD EDITIONS_WITH_WALLS = 0x700000;
// Division order types and the bit of the division orders that keep battalions off terrain work.
constexpr int32_t DIVISION_CHARGE = 1;
// These two are compared as whole order types, whereas the regroup value below is tested as a bit
// and so matches every order type that contains it.
constexpr int32_t DIVISION_MOVE = 16;
constexpr int32_t DIVISION_REGROUP_BIT = 0x40;
constexpr int32_t DIVISION_STAND_GUARD = 128;
// Standing order types of the battalion.
constexpr int32_t STANDING_CHARGE = 1;
constexpr int32_t STANDING_MOVE = 256;
constexpr int32_t STANDING_DEFEND_GROUND = 512;
// The units of a held charge sent against an enemy stay busy this long.
constexpr int32_t HELD_CHARGE_BUSY_FRAMES = 50;
// The far point of the division's defend order stays this far inside the field.
constexpr int32_t FIELD_EDGE_MARGIN = 200;
constexpr int32_t FIELD_SIDE_MARGIN = 350;
// Followers stay within this of the battalion they follow (units of a large battalion, small one).
constexpr int32_t FOLLOW_DISTANCE_LARGE = 200;
constexpr int32_t FOLLOW_DISTANCE_SMALL = 100;
// The limit itself counts as large: ten units may trail by 200, nine only by 100.
constexpr int32_t FOLLOW_LARGE_UNIT_COUNT = 10;

bool IsInBattalionTypes(int32_t nType, std::initializer_list<int32_t> types)
{
    return std::find(types.begin(), types.end(), nType) != types.end();
}
} // namespace

// The result tells whether the battalion is still active, but it is decided only on the
// battalion's own step. On the other steps it is true without a check, so an elimination shows up
// in the result on the next own step.
bool CBattalion::Action()
{
    // Battalion 3 works on frames 3, 11, 19 and so on. The remainder runs from 0 to 7, so only
    // those battalion numbers ever get a working step.
    if (g_nFrame % STEP_SLOTS != m_nBattalionNo)
    {
        m_ptPosition = GetUnitsCentre();
        return true;
    }
    // On its own step the battalion counts its units in the same walk that finds its centre.
    SStepTally tally;
    m_ptPosition = GetUnitsCentre(tally);
    if ((m_pDivision && m_pDivision->GetArrivalFrame() != -1) || m_bEliminated || !m_bIsStillInTheBattlefield)
        return false;
    if (tally.nAble <= 0)
    {
        LOG_Message(75, "[CBattalion::Action] m_bIsStillInTheBattlefield is true, but GetCount(true) is zero\n");
        return false;
    }
    UpdateSituation(tally.nAlive, tally.nRunning);
    // A counter of n holds for n battalion steps: with 1, this step still holds and the next is
    // free. m_bHolding must be set before CheckSituation, which reads it to choose between feeding
    // the charge and reacting.
    if (m_nHoldCounter > 0)
    {
        --m_nHoldCounter;
        m_bHolding = true;
    }
    else
        m_bHolding = false;
    CheckSituation();
    PlaceShooterLeader();
    // The tick runs 0, 1, 2, 3, 4 and then resets, so this branch runs once in five battalion
    // steps, or 40 simulation steps. Recent missile hits therefore fade by one per 40 steps.
    if (m_nStepTick == SLOW_UPDATE_TICKS)
    {
        if (m_nRecentMissileHits > 0)
            --m_nRecentMissileHits;
        UpdateEnemyShare();
        m_nStepTick = 0;
    }
    else
        ++m_nStepTick;
    UpdateOrderProgress();
    return true;
}

// Counts the units itself and passes the totals on, for callers without a tally. Action uses the
// other overload directly to save this second walk.
void CBattalion::UpdateSituation()
{
    int32_t nAlive = 0;
    int32_t nRunning = 0;
    for (const CUnit* pUnit : m_Units)
        if (pUnit->m_bAlive)
        {
            ++nAlive;
            if (pUnit->m_bRunning)
                ++nRunning;
        }
    UpdateSituation(nAlive, nRunning);
}

void CBattalion::UpdateSituation(int32_t nAlive, int32_t nRunning)
{
    m_bHasLivingUnits = nAlive > 0;
    // The nAlive test comes first and keeps the division from running on zero. One runner among
    // five living units is exactly 0.2 and already counts.
    m_bUnitsRunning = nAlive > 0 && static_cast<double>(nRunning) / nAlive >= RUNNING_SHARE;
    // A third of the units, rounded down but never below one: ten units give 3, two give 1. The
    // lower bound keeps a tiny battalion from getting a threshold of zero.
    m_nHostileThreshold = std::max(1, m_nUnitCount / 3);
    UpdateTrail();
    m_bFarFromOrderTarget = IsPointBeyondLeash(m_ptPosition, -100);
    RefreshFarFrontEnemyCentre();
    RefreshNearFrontEnemyCentre();
}

// Adds a trail point only once the battalion is more than TRAIL_SPACING from the last one, so a
// standing battalion doesn't fill the trail with near-equal points.
void CBattalion::UpdateTrail()
{
    const CPoint2i ptLast = m_Trail.GetLast();
    const double dDistance = MATH_Distance(m_ptPosition.x, m_ptPosition.y, ptLast.x, ptLast.y);
    if (MATH_Round(dDistance) > TRAIL_SPACING)
        m_Trail.Add(m_ptPosition);
}

// Rebuilds two status bits and leaves the others as they are. The wall bit follows the division's
// ground class, and without a division it is cleared.
void CBattalion::UpdateStatusBits()
{
    const bool bWall = m_pDivision && m_pDivision->GetGroundClass() == 2;
    m_dwStatusFlags = bWall ? (m_dwStatusFlags | STATUS_WALL) : (m_dwStatusFlags & ~STATUS_WALL);
    // Cleared first, then set again by the first unit found on such terrain; one unit is enough.
    // Without the clearing, the bit would stay on after the last unit had left.
    m_dwStatusFlags &= ~STATUS_ON_FOLLOW_TERRAIN;
    for (const CUnit* pUnit : m_Units)
        if ((pUnit->m_dwTerrainFlags & TERRAIN_FOLLOW_BIT) != 0)
        {
            m_dwStatusFlags |= STATUS_ON_FOLLOW_TERRAIN;
            break;
        }
}

// Under a charge the battalion's own arrival is enough to start terrain work; under a move the
// division must have reached its action as well. CheckSituation skips both manning passes and the
// attack on enemy leaders while this is true.
bool CBattalion::IsTerrainWorkDeferred() const
{
    const int32_t nDivisionOrder = m_pDivision ? m_pDivision->GetOrderType() : ORDER_UNSET;
    const bool bActionReached = m_pDivision && m_pDivision->IsActionReached();
    return (nDivisionOrder == DIVISION_CHARGE && !m_bArrived) ||
           (nDivisionOrder == DIVISION_MOVE && (!bActionReached || !m_bArrived)) ||
           (nDivisionOrder & DIVISION_REGROUP_BIT) != 0;
}

// The order matters. Status bits come first because the steps after them read them; side tasks for
// single units follow, and these run even during a hold. Only then does a held battalion leave, so
// that the arrival test and a new reaction can't replace the action it is holding.
void CBattalion::CheckSituation()
{
    if (!m_bIsStillInTheBattlefield || m_bEliminated)
        return;
    UpdateStatusBits();
    AttackEnemyFlags();
    AttackEnemyGeneral();
    if ((g_dwEditionFlags & EDITIONS_WITH_WALLS) != 0 && MayEngageUnderDivisionOrder())
    {
        // Receives the ladder spot. It is used only if FindWallAssault returns true; otherwise the
        // gates are tried in the same step.
        CPoint2i ptAssault(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
        if (FindWallAssault(ptAssault))
            DefendPoint(ptAssault);
        else
            AttackGates();
    }
    if (!IsTerrainWorkDeferred())
    {
        ManTerrainPoints();
        AttackEnemyLeaders();
        ManTerrainPointsRear();
    }
    FocusAttacks();
    if (m_bHolding)
    {
        if (m_Action.GetType() == BATT_CHARGE)
            FeedHeldCharge();
        return;
    }
    if (TestArrival())
        React();
}

// More than a test: true lets React run, while false may follow an order given here, when the
// division has reached its action but the battalion has strayed. On the march, a battalion without
// a division or with a ground class of at most 1 returns true short of its goal, so it can still
// react on the way.
bool CBattalion::TestArrival()
{
    // An all-zero concentration rectangle is not expected (the assertion hook is empty).
    const CPoint2i ptCentre = GetBattalionConcentrationRect().GetCenter();
    // The units' centre may fall on ground the battalion can't enter, so the distance is measured
    // from a passable point near it. Without a battlefield the raw centre is used.
    const CPoint2i ptPlace =
        m_pBattlefield ? m_pBattlefield->GetPassablePointEx(ptCentre, this, PASSABLE_SEARCH_RADIUS, 0) : ptCentre;
    const CPoint2i ptGoal = GetOrderTargetPoint();
    if (m_pDivision && m_pDivision->IsActionReached())
    {
        // Once the division's action is reached, the leash decides instead of the distance to the
        // goal. A battalion beyond it first fights off a threat on its own ground, and regroups at
        // its goal only if there is none.
        if (!IsPointBeyondLeash(ptPlace, ARRIVAL_RADIUS))
            return true;
        if (IsThreatenedOnOwnGround())
            EngageOnOwnGround();
        else
            RegroupAtPoint(ptGoal);
        return false;
    }
    if (MATH_IsWithinDistance(ptPlace, ptGoal, ARRIVAL_RADIUS))
    {
        // IsTerrainWorkDeferred waits for this flag. It was already asked earlier in this pass, so
        // the arrival opens terrain work from the next battalion step.
        m_bArrived = true;
        return true;
    }
    // A battalion bound for a wall or gate waits until it is there.
    return !m_pDivision || m_pDivision->GetGroundClass() <= 1;
}

// Picks the set of rules by battalion type. The listed types are tested first, and a type that is
// neither listed nor a shooter does nothing.
void CBattalion::React()
{
    if (!MayEngageUnderDivisionOrder())
        return;
    const int32_t nDivisionOrder = m_pDivision ? m_pDivision->GetOrderType() : ORDER_UNSET;
    // A battalion guarding a wall stays where it is, whatever its perimeters show.
    if ((m_dwStatusFlags & STATUS_WALL) != 0 && nDivisionOrder == DIVISION_STAND_GUARD)
        return;
    if (IsInBattalionTypes(m_nBattalionType, {0, 1, 2, 4, 7}))
        ReactAsFighters();
    else if (IsShooterType())
        ReactAsShooters();
}

void CBattalion::EngageOwnGroundOrRear()
{
    if (IsThreatenedOnOwnGround())
        EngageOnOwnGround();
    else if (IsThreatenedFromRear())
        EngageAtRear();
}

// Answers at most one side, trying left, then right, then rear. The result tells whether any of
// them was threatened.
bool CBattalion::EngageOnFlanksOrRear()
{
    if (IsThreatenedOnLeft())
        EngageOnLeft();
    else if (IsThreatenedOnRight())
        EngageOnRight();
    else if (IsThreatenedFromRear())
        EngageAtRear();
    else
        return false;
    return true;
}

// The standing order, not the current action, selects the rules, and the order of the tests within
// a case is the priority: the first matching threat gets the answer. Order types without a case
// bring no reaction.
void CBattalion::ReactAsFighters()
{
    const int32_t t = m_StandingOrder.m_nType;
    switch (t)
    {
    case STANDING_CHARGE:
    case BATT_ATTACK:
    case BATT_CHARGE:
        ReactToAttackOrder();
        break;
    case BATT_DEFEND:
        ReactToDefendOrder();
        break;
    case BATT_REGROUP:
    case STANDING_MOVE:
        // Short of its target the battalion answers only a threat on its own ground and ignores
        // front and flanks, so it keeps moving. Once there, it may charge to the front and turn to
        // either flank.
        if (IsAwayFromOrderTarget())
        {
            if (IsThreatenedOnOwnGround())
                EngageInFront();
        }
        else if (IsThreatenedInFront())
            ChargeFront();
        else if (IsThreatenedOnOwnGround())
            EngageInFront();
        else if (IsThreatenedOnLeft())
            EngageOnLeft();
        else if (IsThreatenedOnRight())
            EngageOnRight();
        break;
    case STANDING_DEFEND_GROUND:
        if (IsThreatenedInFront())
            EngageInFront();
        else
            EngageOwnGroundOrRear();
        break;
    case BATT_STAND_GUARD:
        if (m_pDivision && m_pDivision->IsActionReached() && IsThreatenedFromRear())
            EngageAtRear();
        break;
    case BATT_DIVISION_DEFEND:
        if (IsThreatenedInFront() || IsThreatenedOnOwnGround() || IsThreatenedOnLeft() || IsThreatenedOnRight() ||
            (IsThreatenedFarFront() && IsShooterType()))
            TakeFarPoint();
        else if (IsThreatenedFarFront())
            EngageInFront();
        else if (IsThreatenedFromRear())
            EngageAtRear();
        break;
    case BATT_SPECIAL_ADVANCE:
        // If the action still is the special advance, every side is watched. If another action has
        // taken over, only a threat ahead starts a new search, and only while the battalion's own
        // ground is clear.
        if (m_Action.GetType() == BATT_SPECIAL_ADVANCE)
        {
            if (IsThreatenedFarFront() || IsThreatenedInFront())
                SearchAndCharge();
            else if (IsThreatenedOnOwnGround())
                EngageOnOwnGround();
            else
                EngageOnFlanksOrRear();
        }
        else if ((IsThreatenedFarFront() || IsThreatenedInFront()) && !IsThreatenedOnOwnGround())
            SearchAndCharge();
        break;
    default:
        break;
    }
}

// Apart from type 4, a far threat for which SearchAndCharge returns false falls through to the
// nearer checks. Type 4 makes one choice, so a failed search ends its reaction for this step, and
// it meets a near front threat by engaging instead of searching.
void CBattalion::ReactToAttackOrder()
{
    if (m_nBattalionType == 4)
    {
        if (IsThreatenedFarFront())
            SearchAndCharge();
        else if (IsThreatenedInFront())
            EngageInFront();
        else
            EngageOwnGroundOrRear();
        return;
    }
    if (IsThreatenedFarFront() && SearchAndCharge())
        return;
    if (IsThreatenedInFront())
        SearchAndCharge();
    else
        EngageOwnGroundOrRear();
}

// Type 0 never answers a threat to its front here; it covers only rear, right and left, in that
// order. The other types may charge forward unless the wall bit is set.
void CBattalion::ReactToDefendOrder()
{
    if (m_nBattalionType == 0)
    {
        if (IsThreatenedFromRear())
            EngageAtRear();
        else if (IsThreatenedOnRight())
            EngageOnRight();
        else if (IsThreatenedOnLeft())
            EngageOnLeft();
        return;
    }
    // With the wall bit set, a front threat alone brings no charge, but the tests below still run,
    // so an enemy on the battalion's own ground is met.
    if (IsThreatenedInFront() && (m_dwStatusFlags & STATUS_WALL) == 0)
        ChargeFront();
    else if (IsThreatenedOnOwnGround())
        EngageInFront();
    else
        EngageOnFlanksOrRear();
}

// Differs from the fighters' rules mainly under attack and charge orders: shooters engage from
// where the threat is and don't search for a charge. Only the special advance, once its action has
// changed and the enemy is far but not near, lets them do that.
void CBattalion::ReactAsShooters()
{
    switch (m_StandingOrder.m_nType)
    {
    case STANDING_CHARGE:
    case BATT_ATTACK:
    case BATT_CHARGE:
        if (IsThreatenedInFront())
            EngageInFront();
        else if (IsThreatenedOnOwnGround())
            EngageOnOwnGround();
        else
            EngageOnFlanksOrRear();
        break;
    case BATT_DEFEND:
        if (IsThreatenedOnOwnGround())
            EngageInFront();
        else
            EngageOnFlanksOrRear();
        break;
    case STANDING_DEFEND_GROUND:
        if (IsThreatenedInFront())
            EngageInFront();
        else if (IsThreatenedOnOwnGround())
            EngageOnOwnGround();
        // Not an else: the rear is checked even after an answer to the front or own ground, so one
        // step can give two orders, the rear one last.
        if (IsThreatenedFromRear())
            EngageAtRear();
        break;
    case BATT_STAND_GUARD:
        if (IsThreatenedOnOwnGround())
            EngageOnOwnGround();
        if (IsThreatenedFromRear())
            EngageAtRear();
        break;
    case BATT_SPECIAL_ADVANCE:
        if (m_Action.GetType() == BATT_SPECIAL_ADVANCE)
        {
            if (IsThreatenedInFront())
                EngageInFront();
            else if (IsThreatenedOnOwnGround())
                EngageOnOwnGround();
            else
                EngageOnFlanksOrRear();
        }
        else if (IsThreatenedFarFront() && !IsThreatenedInFront() && !IsThreatenedOnOwnGround())
            SearchAndCharge();
        break;
    default:
        break;
    }
}

// Regroups toward a point 0.8 of the way to a perimeter, corrected near the field's edges. The
// correction applies only when the army faces nearly east or west; with other facings the point is
// used as computed.
void CBattalion::TakeFarPoint()
{
    CPoint2i q = GetPointTowardsRect(m_aPerimeters[2][1], 0.8);
    const CRect2i world = m_pBattlefield ? m_pBattlefield->GetWorldRect() : CRect2i();
    const int32_t nWidth = world.Width();
    const int32_t nHeight = world.Height();
    const COrientation armyFacing = m_pArmy ? m_pArmy->GetArmyFacing() : COrientation();
    const bool bFacingEast = armyFacing.IsNearlyEqual(COrientation(16, 4));
    const bool bFacingWest = !bFacingEast && armyFacing.IsNearlyEqual(COrientation(16, 12));
    if (bFacingEast || bFacingWest)
    {
        // Along the field's top or bottom edge the point slides back toward the own side.
        const int32_t nSlide = bFacingEast ? -FIELD_EDGE_MARGIN : FIELD_EDGE_MARGIN;
        // Facing east, (900, 150) becomes (700, 200): pulled to the margin and slid back by 200.
        if (q.y < FIELD_EDGE_MARGIN)
        {
            q.y = FIELD_EDGE_MARGIN;
            q.x += nSlide;
        }
        else if (q.y > nHeight - FIELD_EDGE_MARGIN)
        {
            q.y = nHeight - FIELD_EDGE_MARGIN;
            q.x += nSlide;
        }
        // Checked whether or not the point slid. Facing east, (500, 150) slides to x = 300, below
        // 350, so there is no room left to fall back and the battalion fights where it stands.
        if ((bFacingEast && q.x < FIELD_SIDE_MARGIN) || (bFacingWest && q.x > nWidth - FIELD_SIDE_MARGIN))
        {
            EngageOnOwnGround();
            return;
        }
    }
    RegroupAtPoint(q);
}

// Keeps a held charge going without a new battalion order: idle held units look for enemies in the
// busiest part of perimeter 1. Units without a target return to their slot, or to the leader when
// three or fewer are left. FocusAttacks has run just before, so units it made busy are passed
// over.
void CBattalion::FeedHeldCharge()
{
    const int32_t nPart = GetBusiestPart(1);
    CUnitList& candidates = m_aHostileUnits[1][nPart];
    // The list is the battalion's own, held by reference, so its marks are reset before the search
    // and again after it.
    candidates.ResetClimbMarks();
    for (CUnit* pUnit : m_Units)
    {
        if (pUnit->IsBusy() || !pUnit->m_bHeld)
            continue;
        const CUnit* pTarget =
            pUnit->FindTargetInRect(m_aPerimeters[1][nPart], &candidates, CanEngage(), GetGroundClass());
        if (pTarget)
            OrderAttackOn(pUnit, *pTarget, HELD_CHARGE_BUSY_FRAMES);
        else if (m_Units.GetCount(true, false, CUnitList::GROUND_ANY) > 3)
            ReturnToSlot(pUnit);
        else
            RegroupOnLeader(pUnit);
    }
    candidates.ResetClimbMarks();
}

// Does nothing until most units have arrived. A battalion following another then closes up or
// detaches; otherwise it takes over the facing and formation of its finished action and moves on.
void CBattalion::UpdateOrderProgress()
{
    const int32_t nFollowDistance =
        m_nUnitCount >= FOLLOW_LARGE_UNIT_COUNT ? FOLLOW_DISTANCE_LARGE : FOLLOW_DISTANCE_SMALL;
    if (!HasMostlyArrived())
        return;
    const int32_t nType = m_StandingOrder.m_nType;
    if (m_pFollowedBattalion && m_pDivision)
    {
        const CBattalion& followed = *m_pFollowedBattalion;
        // Too far behind: the same order type is given again with the followed battalion's present
        // position as target. The early return keeps the closing lines from dropping that order.
        if (MATH_RoundedDistance(followed.m_ptPosition, m_ptPosition) > nFollowDistance)
        {
            m_pDivision->GiveBattalionOrder(m_nBattalionNo,
                                            new COrder(__LINE__, __FILE__, nType, followed.m_ptPosition,
                                                       MARCHING_FORMATION_ID, followed.m_Orientation),
                                            true, true, true, true);
            return;
        }
        if (followed.m_bArrivalReported)
        {
            // The link is cut before the new order is given, so the battalion no longer counts as
            // a follower while that order is handled.
            m_pFollowedBattalion = nullptr;
            m_pDivision->OrderBattalion(this, nType, true, true);
            return;
        }
    }
    // Reached by battalions that follow nobody, and by followers that are close enough while the
    // leading battalion hasn't reported its arrival. The facing and formation are copied from the
    // action before SetOrder, and an action without a formation leaves the present one in place.
    m_Orientation = m_Action.m_Facing;
    if (m_Action.m_pFormation)
        m_pFormation = static_cast<CBattFormation*>(m_Action.m_pFormation);
    SetOrder(nullptr, false);
}
