/*
 * Checks how a CUnit moves: the speed it takes, when it has arrived, whom it follows, what blocked
 * ground does to a step, and how it evades, pushes or holds against others. Each test but the last
 * builds an SMoveField, places units with AddUnit, overwrites the fields that matter and then
 * calls the method under test. Values not overwritten come from AddUnit: speed and maximum 4,
 * morale 3000. Units added without a battalion also join the list of the fixture's battalion. The
 * last test compares two units on a path map with hand-written tables.
 */
#include "units/Unit.h"

#include "foundation/BattleGlobals.h"
#include "support/EditionScope.h"
#include "units/UnitMoveFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// An edition word without the editions that have their own walls and gates.
constexpr DWORD EDITION_WITHOUT_OWN_FEATURES = GAME_EDITION_FLAGS & ~0x700000u;
} // namespace

// SetSpeedFactor works from the current speed towards maximum times factor. Gaining speed takes
// several calls, 1 becoming 2.5 on the way to 10, but slowing takes one: 9 with a target of 10 *
// 0.5 is 5 at once.
TEST(UnitMovement, SpeedFollowsGaitSlopeWaterGroundAndFatigue)
{
    struct SCase
    {
        // Printed when the case fails, since the numbers alone do not tell which influence was
        // under test.
        const char* what;
        double dMaxSpeed, dSpeed, dFactor, dSlope;
        double dWaterDepth; // below 0: dry
        DWORD dwTerrain;
        int32_t nFatigue;
        double dExpected;
    };
    // Slope shifts the result by one whole unit: uphill 1 + 1.5 - 1 = 1.5, downhill 10 * 0.5 + 1 =
    // 6. Water to the waist and a fatigue of 8000 each leave 4, half of the target 10 * 0.8. The
    // floor of 0.6666 holds even for a factor of 0, so a halted unit keeps a small speed.
    const SCase cases[] = {
        {"speeds up by 1.5 on flat ground", 10, 1.0, 1.0, 0.0, -1, 0, 0, 2.5},
        {"speeds up by 0.5 uphill, one less", 10, 1.0, 1.0, 0.6, -1, 0, 0, 1.5},
        {"never past the target", 10, 9.5, 1.0, 0.0, -1, 0, 0, 10.0},
        {"slows at once", 10, 9.0, 0.5, 0.0, -1, 0, 0, 5.0},
        {"downhill, one more", 10, 9.0, 0.5, -0.6, -1, 0, 0, 6.0},
        {"deep water, never below the floor", 6, 6.0, 1.0, 0.0, 25, 0, 0, 0.6666},
        {"water to the waist", 10, 9.0, 0.8, 0.0, 10, 0, 0, 4.0},
        {"shallow water", 10, 9.0, 1.0, 0.0, 3, 0, 0, 7.0},
        {"slow ground", 100, 50.0, 1.0, 0.0, -1, 0x20000, 0, 7.5},
        {"fatigue above 4000", 10, 9.0, 0.8, 0.0, -1, 0, 8000, 4.0},
        {"a halt falls to the floor", 10, 5.0, 0.0, 0.0, -1, 0, 0, 0.6666},
    };
    for (const SCase& c : cases)
    {
        // A new field for each case, so that no unit of an earlier case is left in the cells or in
        // the battalion's list.
        SMoveField fixture;
        CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(100, 100));
        pUnit->m_fMaxSpeed = c.dMaxSpeed;
        pUnit->m_fSpeed = c.dSpeed;
        pUnit->m_fSlope = c.dSlope;
        pUnit->m_bInWater = c.dWaterDepth >= 0;
        // Depth is the shared water height less the unit's altitude: for a depth of 25 the unit
        // stands at 75. A dry case with -1 puts it at 101, above the water.
        fixture.field.m_dSharedHeight = 100.0;
        pUnit->m_fAltitude = 100.0 - c.dWaterDepth;
        pUnit->m_dwTerrainFlags = c.dwTerrain;
        pUnit->m_nFatigue = c.nFatigue;
        pUnit->SetSpeedFactor(c.dFactor);
        EXPECT_NEAR(pUnit->m_fSpeed, c.dExpected, 1e-9) << c.what;
    }
}

TEST(UnitMovement, SpeedFloorIsOneOutsideTheEditionsWithOwnFeatures)
{
    // The scope comes before the fixture, so the field and the unit are already built under this
    // edition. With a factor of 0 the speed falls to the floor, here 1.0 instead of the 0.6666
    // expected above.
    CEditionScope edition(EDITION_WITHOUT_OWN_FEATURES);
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(100, 100));
    pUnit->SetSpeedFactor(0.0);
    EXPECT_DOUBLE_EQ(pUnit->m_fSpeed, 1.0);
}

TEST(UnitMovement, ALeaderWalksNoFasterThanTheFirstOfItsMen)
{
    SMoveField fixture;
    // Unit number 0 is the leader. Both units must be in the battalion's list, so neither is given
    // a battalion of its own in the call.
    CUnit* pLeader = fixture.AddUnit(0, 4, CPoint2i(100, 100));
    CUnit* pMan = fixture.AddUnit(1, 4, CPoint2i(150, 100));
    pLeader->m_fMaxSpeed = 8.0;
    pMan->m_fMaxSpeed = 5.0;
    pLeader->m_fSpeed = 7.0;
    // The leader's own target would be 8 * 1.0, but the man's maximum of 5 caps it, and the cut
    // from 7 to 5 takes a single call.
    pLeader->SetSpeedFactor(1.0);
    EXPECT_DOUBLE_EQ(pLeader->m_fSpeed, 5.0);
}

TEST(UnitMovement, ArriveRadiusGrowsWithTheStuckCount)
{
    struct SCase
    {
        int32_t nType;
        int8_t nStuck;
        int32_t nExpected;
    };
    // The numbers fit a base of 6 for type 4 and 10 for types 0 and 7, plus 3 for each stuck count
    // above 5, with that addition capped at 50. For type 4, a count of 10 gives 6 + 15 = 21 and 21
    // gives 6 + 48 = 54, while 22 would add 51 and stops at 56.
    const SCase cases[] = {{4, 0, 6},   {0, 0, 10},  {4, 4, 6},   {4, 5, 6},   {4, 10, 21},
                           {4, 21, 54}, {4, 22, 56}, {0, 22, 60}, {7, 100, 60}};
    SMoveField fixture;
    for (const SCase& c : cases)
    {
        CUnit* pUnit = fixture.AddUnit(1, c.nType, CPoint2i(100, 100));
        pUnit->m_nStuckCount = c.nStuck;
        pUnit->UpdateArriveRadius();
        EXPECT_EQ(pUnit->m_nArriveRadius, c.nExpected) << c.nType << " " << int(c.nStuck);
    }
}

// The first argument leaves the height out of the test, the second adds the desired facing to it.
// The exact point is accepted before height or radius are looked at.
TEST(UnitMovement, AtDestinationExactlyOrWithinTheRadiusAndHeight)
{
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(100, 100));
    pUnit->m_nArriveRadius = 6;
    pUnit->m_fAltitude = 40.0; // the flat field's ground lies at 0
    pUnit->m_Action.m_ptDestination = CPoint2i(100, 100);
    EXPECT_TRUE(pUnit->IsAtDestination(false, false)) << "on the point, whatever the height";
    pUnit->m_Action.m_ptDestination = CPoint2i(101, 100);
    EXPECT_FALSE(pUnit->IsAtDestination(false, false)) << "one unit away the height counts";
    EXPECT_TRUE(pUnit->IsAtDestination(true, false));
    // Five units above the ground is still close enough, where 40 was not.
    pUnit->m_fAltitude = 5.0;
    EXPECT_TRUE(pUnit->IsAtDestination(false, false));
    // The distance is now 6, equal to the radius, so the test must be "less than" and not "at
    // most".
    pUnit->m_Action.m_ptDestination = CPoint2i(106, 100);
    EXPECT_FALSE(pUnit->IsAtDestination(true, false)) << "the radius is strict";
    pUnit->m_Action.m_ptDestination = CPoint2i(100, 100);
    // Position is met again, so only the facing decides: half a turn away fails, while one
    // sixteenth of a turn below is near enough.
    pUnit->SetDesiredFacing(COrientation(16, 8));
    EXPECT_FALSE(pUnit->IsAtDestination(true, true));
    pUnit->SetDesiredFacing(COrientation(16, 1));
    EXPECT_TRUE(pUnit->IsAtDestination(true, true));
}

TEST(UnitMovement, OrderTargetTests)
{
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(100, 100));
    // The order's target lies 100 units east of the unit. The nearer-tests below compare a point's
    // distance to this target with the unit's own 100.
    pUnit->m_NextOrder.SetTargetPoint(CPoint2i(200, 100), __LINE__, __FILE__);
    EXPECT_FALSE(pUnit->IsAtOrderTarget());
    EXPECT_TRUE(pUnit->IsNearerOrderTarget(CPoint2i(150, 100), 0));
    EXPECT_FALSE(pUnit->IsNearerOrderTarget(CPoint2i(300, 100), 0)) << "exactly as far is not nearer";
    // The second argument is a tolerance: the point is 100 from the target, just like the unit,
    // and a margin of 1 is enough to make it count.
    EXPECT_TRUE(pUnit->IsNearerOrderTarget(CPoint2i(300, 100), 1));
    // An action target at 120 is 80 from the order's target, so following it brings the unit
    // closer; one at 80 is 120 away and leads back.
    pUnit->m_Action.m_ptTarget = CPoint2i(120, 100);
    EXPECT_TRUE(pUnit->IsActionAheadOnOrder());
    pUnit->m_Action.m_ptTarget = CPoint2i(80, 100);
    EXPECT_FALSE(pUnit->IsActionAheadOnOrder());
    // From 151 there are 49 units left, which counts as being at the target, although 100 did not.
    pUnit->SetPosition(CVector2d(151, 100), false, false);
    EXPECT_TRUE(pUnit->IsAtOrderTarget());
}

// The neighbour list is filled by hand, so the term depends only on the units put there. The unit
// itself is in the list too and must add nothing, or the first result would not be zero.
TEST(UnitMovement, AheadTermTakesNeighboursStrictlyCloserThan800)
{
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(100, 100));
    pUnit->SetFacing(COrientation(4, 1)); // east
    // Exactly 800 units ahead, the first distance that no longer counts.
    CUnit* pAhead = fixture.AddUnit(2, 4, CPoint2i(900, 100));
    pAhead->m_fSpeed = 2.0;
    pUnit->m_lstNeighbours.AddTail(pUnit);
    pUnit->m_lstNeighbours.AddTail(pAhead);
    const CVector2d none = pUnit->GetAheadTerm();
    EXPECT_EQ(none.x, 0.0);
    EXPECT_EQ(none.y, 0.0);
    // The list holds a pointer, so the move to 799 is seen by the next call without filling the
    // list again. The neighbour's speed of 2 gives 2 + 1 = 3, under the unit's maximum of 4.
    pAhead->SetPosition(CVector2d(899, 100), false, false);
    const CVector2d ahead = pUnit->GetAheadTerm();
    EXPECT_NEAR(ahead.x, 3.0, 1e-2) << "its speed + 1, at most the unit's own maximum";
    EXPECT_NEAR(ahead.y, 0.0, 1e-2);
}

TEST(UnitMovement, FollowVectorWithoutNeighboursPointsAtTheAnchorAtTheSpeed)
{
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(100, 100));
    pUnit->m_fSpeed = 3.0;
    // The destination is 200 units away along y, yet the vector has length 3: the distance gives
    // only the direction, the speed gives the length.
    pUnit->m_Action.m_ptDestination = CPoint2i(100, 300);
    CVector2d v = pUnit->GetFollowVector();
    EXPECT_NEAR(v.x, 0.0, 1e-9);
    EXPECT_NEAR(v.y, 3.0, 1e-9);
    CUnit* pLeader = fixture.AddUnit(0, 4, CPoint2i(300, 100));
    pUnit->m_pFollowUnit = pLeader;
    v = pUnit->GetFollowVector();
    EXPECT_NEAR(v.x, 3.0, 1e-9) << "a follow unit replaces the destination";
    EXPECT_NEAR(v.y, 0.0, 1e-9);
}

// The nearest comrade is 20 units away but follows someone itself, so the search passes over it
// and takes the one at 200. Choosing a follower could make units trail each other in a ring.
TEST(UnitMovement, FindFollowUnitTakesTheNearestComradeThatDoesNotFollow)
{
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(2, 4, CPoint2i(100, 100));
    pUnit->m_dwState |= CUnit::STATE_FOLLOWS;
    CUnit* pFar = fixture.AddUnit(0, 4, CPoint2i(300, 100));
    CUnit* pNearFollower = fixture.AddUnit(3, 4, CPoint2i(120, 100));
    pNearFollower->m_dwState |= CUnit::STATE_FOLLOWS;
    pUnit->FindFollowUnit();
    EXPECT_EQ(pUnit->m_pFollowUnit, pFar);
}

TEST(UnitMovement, FootprintRectByActionAndStuckCount)
{
    SMoveField fixture;
    CUnit* pFoot = fixture.AddUnit(1, 4, CPoint2i(100, 100));
    CUnit* pRider = fixture.AddUnit(2, 0, CPoint2i(200, 100));
    // Every action from 0 to 20 is tried, so that one which must not use the footprint is checked
    // as well as those which must. Action 5 is the only one where foot and rider differ.
    for (int32_t nAction = 0; nAction <= 20; ++nAction)
    {
        pFoot->m_Action.SetType(nAction);
        pRider->m_Action.SetType(nAction);
        const bool bMoving = nAction == 1 || nAction == 2 || nAction == 4 || nAction == 6 || nAction == 7 ||
                             nAction == 8 || nAction == 10;
        EXPECT_EQ(pFoot->UsesFootprintRect(), bMoving || nAction == 5) << nAction;
        EXPECT_EQ(pRider->UsesFootprintRect(), bMoving) << nAction;
    }
    // Action 1 used the footprint in the loop above, so a false answer now comes from the stuck
    // count of 7 alone.
    pFoot->m_Action.SetType(1);
    pFoot->m_nStuckCount = 7;
    EXPECT_FALSE(pFoot->UsesFootprintRect());
}

TEST(UnitMovement, ProbeStepInsideTheBlockReadsNoTerrain)
{
    // Map units 110..119 across cannot be entered; the unit's 16 x 16 block reaches to 111.
    std::vector<std::string> rows(40, std::string(40, '.'));
    // Rows are indexed y first: row 10, column 11 covers x 110 to 119 and y 100 to 109, which
    // takes in the unit's own y of 104.
    rows[10][11] = '#';
    SMoveField fixture(rows);
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(100, 104));
    CVector2d step;
    DWORD dwBits = 0;
    // The arguments are a direction, a turn in degrees and a length; the step and the terrain bits
    // come back through the pointers. From 100 a length of 8 ends at 108, still in the block from
    // 96 to 111.
    pUnit->ProbeStep(CVector2d(1, 0), 0, 8.0, &step, &dwBits);
    EXPECT_EQ(dwBits, 0u) << "to 108: the rectangle touches the blocked cell, but the block is the same";
    EXPECT_NEAR(step.x, 8.0, 1e-9);
    pUnit->ProbeStep(CVector2d(1, 0), 0, 14.0, &step, &dwBits);
    EXPECT_NE(dwBits & 0x8000, 0u) << "to 114: the next block, blocked";
    pUnit->ProbeStep(CVector2d(1, 0), 90, 14.0, &step, &dwBits);
    EXPECT_NEAR(step.x, 0.0, 1e-9);
    // The absolute value leaves open to which side a turn of 90 degrees goes; only the right angle
    // and the unchanged length are fixed.
    EXPECT_NEAR(std::fabs(step.y), 14.0, 1e-9);
    // A zero direction cannot be normalized, so it has to give a zero step and no bits instead of
    // a division by zero.
    pUnit->ProbeStep(CVector2d(0, 0), 0, 5.0, &step, &dwBits);
    EXPECT_EQ(dwBits, 0u);
    EXPECT_EQ(step.x, 0.0);
    EXPECT_EQ(step.y, 0.0);
}

// A refused move leaves the position alone and raises the stuck and blocked counters. A move that
// succeeds sets the blocked count back to 0.
TEST(UnitMovement, TryMoveToRefusesBlockedGroundAndCountsTheBlock)
{
    std::vector<std::string> rows(40, std::string(40, '.'));
    rows[10][12] = '#';
    SMoveField fixture(rows);
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(105, 105));
    // The fraction shows that the target may lie between map units: 110.4 ends at 110.
    EXPECT_TRUE(pUnit->TryMoveTo(CVector2d(110.4, 105)));
    EXPECT_EQ(pUnit->GetPosition(), CPoint2i(110, 105));
    EXPECT_EQ(pUnit->m_nLastTerrainFrame, g_nFrame);
    // x 125 lies in the blocked cell, which covers 120 to 129. The same target is accepted below
    // once the last argument allows objects.
    EXPECT_FALSE(pUnit->TryMoveTo(CVector2d(125, 105)));
    EXPECT_EQ(pUnit->GetPosition(), CPoint2i(110, 105));
    EXPECT_EQ(pUnit->m_nStuckCount, 1);
    EXPECT_EQ(pUnit->m_nBlockedCount, 1);
    EXPECT_EQ(pUnit->m_nBlockedFrames, 1000);
    EXPECT_TRUE(pUnit->TryMoveTo(CVector2d(125, 105), true)) << "objects allowed: the unit passes";
    EXPECT_EQ(pUnit->m_nBlockedCount, 0);
}

TEST(UnitMovement, TryMoveToKeepsTheStuckCounterInItsRange)
{
    std::vector<std::string> rows(40, std::string(40, '.'));
    rows[10][12] = '#';
    SMoveField fixture(rows);
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(115, 105));
    // 127 is the largest value an int8_t can hold. One more would wrap to a negative count, and a
    // unit stuck for long would look as if it had never been blocked.
    pUnit->m_nStuckCount = 127;
    EXPECT_FALSE(pUnit->TryMoveTo(CVector2d(125, 105)));
    EXPECT_EQ(pUnit->m_nStuckCount, 127);
}

// With no sector free the answer falls back to a step of 30 across the line to the goal. The goal
// is due north, so that means 30 east or 30 west, and either side is accepted.
TEST(UnitMovement, EvasionPointWithEverySectorTakenIsASidestep)
{
    SMoveField fixture;
    const CPoint2i centre(200, 200);
    CUnit* pUnit = fixture.AddUnit(1, 4, centre);
    // One unit in each of the eight directions, 20 units out, well inside the search distance of
    // 40. Numbers start at 2 because 1 is the unit that evades.
    for (int32_t k = 0; k < 8; ++k)
    {
        CPoint2i offset;
        offset.SetFromOrientation(COrientation(8, k), 20, true);
        fixture.AddUnit(2 + k, 4, centre + offset);
    }
    const CPoint2i pt = pUnit->FindEvasionPoint(40, CPoint2i(200, 100), 30);
    EXPECT_TRUE(pt == CPoint2i(230, 200) || pt == CPoint2i(170, 200)) << pt.x << "," << pt.y;
}

TEST(UnitMovement, EvasionPointTakesTheFreeSectorNearestTheGoal)
{
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(200, 200));
    fixture.AddUnit(2, 4, CPoint2i(200, 180)); // north taken
    // North is taken, so the diagonals beside it come next. A step of 30 to the north-east is
    // about 21 on each axis: 200 + 21 and 200 - 21. North-west is just as near the goal, so this
    // also fixes which of the two wins.
    EXPECT_EQ(pUnit->FindEvasionPoint(40, CPoint2i(200, 170), 30), CPoint2i(221, 179));
}

// The argument decides whether a rider may be pushed at all; it does not help a unit whose action
// or state rules pushing out.
TEST(UnitMovement, PushableByStateKindAndCharge)
{
    SMoveField fixture;
    CUnit* pFoot = fixture.AddUnit(1, 4, CPoint2i(100, 100));
    CUnit* pRider = fixture.AddUnit(2, 0, CPoint2i(200, 100));
    EXPECT_TRUE(pFoot->IsPushable(false));
    EXPECT_FALSE(pRider->IsPushable(false));
    EXPECT_TRUE(pRider->IsPushable(true));
    pFoot->m_Action.SetType(14);
    EXPECT_FALSE(pFoot->IsPushable(true));
    pFoot->m_Action.SetType(2);
    pFoot->m_vVelocity = CVector2d(3, 0);
    pFoot->m_fSpeedScale = 100.0;
    EXPECT_TRUE(pFoot->IsPushable(true));
    // Action and velocity stay the same; doubling the speed scale is what turns a pushable unit
    // into one that cannot be pushed.
    pFoot->m_fSpeedScale = 200.0;
    EXPECT_FALSE(pFoot->IsPushable(true));
    pFoot->m_Action.SetType(0);
    pFoot->m_dwState |= CUnit::STATE_CLIMBS;
    EXPECT_FALSE(pFoot->IsPushable(true));
}

TEST(UnitMovement, GiveWayChance)
{
    struct SCase
    {
        int32_t nAttackerType, nOwnType;
        double dAttackerMorale, dOwnMorale;
        int32_t nDistance, nAction, nExpected;
    };
    // The last term of the sums is the attacker's morale less the unit's own, divided by 100:
    // (3000 - 900) / 100 = 21, (1000 - 2500) / 100 = -15, (3000 - 1400) / 100 = 16. The sum 50 +
    // 50 + 21 = 121 is cut to 95, so giving way is never certain here.
    const SCase cases[] = {
        {4, 4, 3000, 3000, 50, 0, 25}, // attacker of kind 4, calm unit
        {4, 5, 3000, 3000, 50, 0, 0},  // kind 5 ignores kind 4
        {0, 4, 3000, 900, 50, 0, 95},  // rider against a shaken unit: 50 + 50 + 21 clamps
        {0, 4, 1000, 2500, 50, 0, 45}, // 50 + 10 - 15
        {3, 4, 3000, 3000, 5, 0, 50},  // within the attacker's reach
        {3, 4, 3000, 3000, 50, 3, 0},  // holding action: clamps at 0
        {3, 4, 3000, 1400, 50, 0, 46}, // 30 + 16
    };
    SMoveField fixture;
    for (const SCase& c : cases)
    {
        CUnit* pAttacker = fixture.AddUnit(1, c.nAttackerType, CPoint2i(100, 100));
        CUnit* pUnit = fixture.AddUnit(2, c.nOwnType, CPoint2i(120, 100));
        pAttacker->m_fMorale = c.dAttackerMorale;
        // The reach of 10 splits the cases: a distance of 5 lies within it, 50 outside. The
        // distance is passed in, so the 20 units between the two positions play no part in it.
        pAttacker->m_nReach = 10;
        pUnit->m_fMorale = c.dOwnMorale;
        pUnit->m_Action.SetType(c.nAction);
        EXPECT_EQ(pUnit->GetGiveWayChance(pAttacker, c.nDistance), c.nExpected)
            << c.nAttackerType << " " << c.dOwnMorale;
    }
}

TEST(UnitMovement, HoldChance)
{
    struct SCase
    {
        const char* what;
        int32_t nAction, nQueued, nDivisionOrder;
        bool bHeld;
        int8_t nStuck;
        int32_t nTargetType;
        int32_t nExpected;
    };
    // Earlier rules win: a queued flight gives 100 even for a held unit, which otherwise gives 0.
    // A stuck count of 7 lowers 90 to 65 or 60 but leaves 60 as it is. Half and a sixth both fit a
    // base of 70 in whole numbers: 35 and 11.
    const SCase cases[] = {
        {"fleeing holds", 5, 0, ORDER_UNSET, false, 0, 3, 100},
        {"a flight order holds", 0, 5, ORDER_UNSET, true, 0, 3, 100},
        {"a unit that has arrived gives way", 0, 0, ORDER_UNSET, true, 0, 3, 0},
        {"moving division, steady action", 4, 0, ORDER_MOVE, false, 0, 3, 90},
        {"moving division, steady action, stuck", 4, 0, ORDER_MOVE, false, 7, 3, 65},
        {"moving division, other action", 0, 0, ORDER_MOVE, false, 0, 3, 60},
        {"moving division, other action, stuck", 0, 0, ORDER_MOVE, false, 7, 3, 60},
        {"regrouping division", 0, 0, ORDER_REGROUP, false, 0, 3, 90},
        {"regrouping division, stuck", 0, 0, ORDER_REGROUP, false, 7, 3, 60},
        {"melee in place, attacker nearer: half", 7, 0, ORDER_UNSET, false, 0, 3, 35},
        {"melee in place, spears in front: a sixth", 7, 0, ORDER_UNSET, false, 0, 4, 11},
        {"queued walk in place", 0, 1, ORDER_UNSET, false, 0, 3, 2},
        {"attacker not nearer the order target", 0, 6, ORDER_UNSET, false, 0, 3, 44},
        {"charging division", 0, 6, ORDER_CHARGE, false, 0, 3, 26},
    };
    for (const SCase& c : cases)
    {
        SMoveField fixture;
        CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(100, 100));
        // Passing the battalion explicitly keeps the target out of the battalion's unit list,
        // while it still belongs to that battalion.
        CUnit* pTarget = fixture.AddUnit(1, c.nTargetType, CPoint2i(130, 100), &fixture.battalion);
        // The order target is at x 300 and the unit is 200 from it. At 130 the attacker is nearer,
        // with 170 to go; moved to 80 it has 220 and is not.
        if (c.nQueued == 6 && c.nDivisionOrder == ORDER_UNSET)
            pTarget->SetPosition(CVector2d(80, 100), false, false);
        fixture.division.m_nOrderType = c.nDivisionOrder;
        pUnit->m_NextOrder.m_nType = c.nQueued;
        pUnit->m_NextOrder.SetTargetPoint(CPoint2i(300, 100), __LINE__, __FILE__);
        pUnit->m_Action.SetType(c.nAction);
        pUnit->m_bHeld = c.bHeld;
        pUnit->m_nStuckCount = c.nStuck;
        // Facing east and west, the two look at each other while the target stands at 130.
        pUnit->SetFacing(COrientation(4, 1));
        pTarget->SetFacing(COrientation(4, 3));
        EXPECT_EQ(pUnit->GetHoldChance(pTarget), c.nExpected) << c.what;
    }
}

namespace
{
// Set in a unit's terrain flags when its point has no place on the path map.
constexpr DWORD TB_OFF_PATH_MAP = 0x8000000;

// A path map of 32-unit cells with its two pair tables, drawn as rows ('#' impassable), and a
// table entry for some cells: the nearest passable point the table gives there.
struct SStandingField
{
    SStandingField(const std::vector<std::string>& rows, const std::vector<std::pair<CPoint2i, CPoint2i>>& entries)
    {
        constexpr int32_t CELL = 32;
        // The first row sets the width for all, so there must be at least one row and none may be
        // shorter.
        const int32_t cx = static_cast<int32_t>(rows[0].size());
        const int32_t cy = static_cast<int32_t>(rows.size());
        CBattlePathController& controller = field.GetPathController();
        controller.Init(cx * CELL, cy * CELL, CELL, CELL, 1, 0, 0, "", 0.0, 0.0);
        for (int32_t y = 0; y < cy; ++y)
            for (int32_t x = 0; x < cx; ++x)
                controller.SetCellCost(CPoint2i(x, y), FieldCost(rows[y][x]));
        // Both tables get the same entries, so the result cannot depend on which one a unit type
        // reads. They go in before the defaults below, which must not overwrite them.
        for (int32_t nTable = 0; nTable < 2; ++nTable)
            for (const auto& [cell, answer] : entries)
                controller.SetCellPair(nTable, cell, static_cast<int16_t>(answer.x), static_cast<int16_t>(answer.y));
        field.CreateCellGrid(cy * CELL, cx * CELL, 20);
        // -10000 on both: the table has no answer, the point is its own.
        for (int32_t nTable = 0; nTable < 2; ++nTable)
            for (int32_t y = 0; y < cy; ++y)
                for (int32_t x = 0; x < cx; ++x)
                {
                    int16_t a = 0, b = 0;
                    controller.GetCellPair(nTable, CPoint2i(x, y), &a, &b);
                    // Only open cells whose pair is still -1, -1 get the default. Cells with an
                    // entry keep it, and impassable cells without one stay at -1.
                    if (a == -1 && b == -1 && rows[y][x] == '.')
                        controller.SetCellPair(nTable, CPoint2i(x, y), -10000, -10000);
                }
    }
    CBattlefield field;
};
} // namespace

// The standing a unit remembers for its cell must be what a fresh search gives at every point: a
// unit that remembers and one that forgets before every point walk the same points, over open
// cells, impassable ones, table answers and the ground beyond the map's edges, on foot and mounted.
TEST(UnitMovement, RememberedStandingOnThePathMapAgreesWithAFreshSearch)
{
    // Cell (2, 2) is open but its table entry points at its own corner (64, 64): only that one
    // point of the cell is its own nearest; the far corner lies 44 units from it, off the map.
    const std::vector<std::string> rows = {"........", "..####..", "..#.##..", "..####..", "........", "........"};
    const std::vector<std::pair<CPoint2i, CPoint2i>> entries = {
        {CPoint2i(2, 2), CPoint2i(64, 64)}, {CPoint2i(3, 1), CPoint2i(100, 10)}, {CPoint2i(4, 2), CPoint2i(160, 150)}};
    for (const int32_t nType : {4, 0})
    {
        // Each unit has a field of its own, built from the same data, so nothing one of them does
        // can reach the other.
        SStandingField remembering(rows, entries);
        SStandingField forgetting(rows, entries);
        CUnitBattalion* pNone = nullptr;
        CUnit a(1, &remembering.field, CPoint2i(0, 0), COrientation(), nType, pNone);
        CUnit b(1, &forgetting.field, CPoint2i(0, 0), COrientation(), nType, pNone);
        int32_t nRemembered = 0;
        int32_t nOff = 0;
        auto check = [&](const CPoint2i& pt)
        {
            // The call changes these members, so both units start each point from the same values.
            // Otherwise a difference or an agreement could be left over from the point before.
            for (CUnit* pUnit : {&a, &b})
            {
                pUnit->m_dwTerrainFlags = 0;
                pUnit->m_dwPrevTerrainFlags = TB_OFF_PATH_MAP;
                pUnit->m_rcReach = CRect2i(-1, -2, 3, 4);
            }
            // Dropping the remembered field forces a full search for this unit, which makes it the
            // reference.
            b.m_pOwnStandingField = nullptr;
            // Read before the call, because the call may drop or renew what is remembered. A point
            // counts as remembered only if the pointer was set both before and after.
            const bool bHeld = a.m_pOwnStandingField != nullptr;
            a.UpdatePathMapStanding(pt);
            b.UpdatePathMapStanding(pt);
            nRemembered += bHeld && a.m_pOwnStandingField != nullptr ? 1 : 0;
            nOff += (b.m_dwTerrainFlags & TB_OFF_PATH_MAP) ? 1 : 0;
            // A fatal assertion leaves only the lambda, so the walk goes on and later points are
            // still compared.
            ASSERT_EQ(a.m_dwTerrainFlags, b.m_dwTerrainFlags) << pt.x << "," << pt.y << " type " << nType;
            ASSERT_EQ(a.m_rcReach, b.m_rcReach) << pt.x << "," << pt.y << " type " << nType;
        };
        // Rows walked left to right and back, in steps of 3, from beyond the map's top-left corner
        // to beyond its bottom-right one; then the cell with its own corner, corner first.
        for (int32_t y = -40; y < 6 * 32 + 40; y += 7)
            for (int32_t k = 0; k < 110; ++k)
                check(CPoint2i((y / 7) % 2 == 0 ? -40 + 3 * k : 290 - 3 * k, y));
        // An answer kept from the corner and wrongly reused at (65, 65) or (95, 95) would show
        // here as a difference between the two units.
        for (const CPoint2i& pt : {CPoint2i(64, 64), CPoint2i(65, 65), CPoint2i(95, 95), CPoint2i(64, 64)})
            check(pt);
        // Without these two counts the test could pass with nothing ever remembered or no edge
        // ever crossed. The walk has 39 rows of 110 points, so 1000 is about a quarter of it.
        EXPECT_GT(nRemembered, 1000) << "the open cells are remembered";
        EXPECT_GT(nOff, 10) << "the walk crosses ground off the path map";
    }
}
