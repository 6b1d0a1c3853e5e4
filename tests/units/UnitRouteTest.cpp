/*
 * Checks how a unit gets from a goal order to a place on the ground: way orders are built from the
 * goal, taken one at a time as the current action, and carried out by steering and turning. Later
 * tests cover stepping back, recoil and the answer to an attacker. Tests build small fields, write
 * the unit's members directly and call one stage, so it runs without the stages before it. Two
 * walks chain the stages: PlanRoute, then NextAction, SetMoveTarget and MoveStep until the goal is
 * near. The frame counter, edition flags and random stream lie outside the fields, so drawn
 * outcomes are checked for either result.
 */
#include "units/Unit.h"

#include "foundation/BattleGlobals.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"
#include "units/UnitMoveFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace
{
// 40 x 40 cells of 10 units; a wall down column 20 from row 5 to row 34, open above and below.
std::vector<std::string> WallRows()
{
    // Rows are indexed by y first, then x. With 10-unit cells the wall covers x 200 to 209 and y
    // 50 to 349, so a straight line from (150, 200) to (250, 200) crosses it and a route has to
    // pass above y 50 or below y 349.
    std::vector<std::string> rows(40, std::string(40, '.'));
    for (int32_t y = 5; y < 35; ++y)
        rows[y][20] = '#';
    return rows;
}

std::vector<const COrder*> OrdersOf(const COrderList& list)
{
    // The orders still belong to the list; the vector only gives access by index, so it must not
    // be used after the list has dropped them.
    return std::vector<const COrder*>(list.begin(), list.end());
}

void GiveGoal(CUnit& unit, int32_t nType, const CPoint2i& target, const COrientation& facing)
{
    // Only the goal is written. The way orders and the current action keep what they had, so a
    // test has to call PlanRoute or NextAction before the unit acts on it.
    unit.m_NextOrder.Set(__LINE__, __FILE__, nType, target, -1, facing, ORDER_NONE, -1, -1);
}

// Drives the unit as its walking behaviour would: a new destination whenever the last one is
// reached, one movement step per simulation step. Returns the steps taken, or -1.
int32_t WalkUntilSettled(CUnit& unit, CBattlefield& field, int32_t nMaxSteps)
{
    for (int32_t n = 0; n < nMaxSteps; ++n)
    {
        // The frame counter is global and is not set back here, so it runs on from one walk to the
        // next.
        ++g_nFrame;
        if (!unit.m_Action.m_bMove)
        {
            // Tested before NextAction, which would otherwise run its arrival handling and change
            // the action. Being near the goal is not enough while way orders are left, since a
            // route may pass close to it. A unit that starts settled returns 0.
            if (unit.m_lstOrders.IsEmpty() && unit.IsNear(unit.m_NextOrder.m_ptTarget, 0, true))
                return n;
            // NextAction must come first: it puts the next way order into m_Action, whose target
            // the following call reads. In the other order the unit would head for the point it
            // has just reached. With no way orders left and the goal not near, NextAction plans
            // again.
            unit.NextAction();
            unit.SetMoveTarget(0, 0, 1, unit.m_Action.m_ptTarget, false);
        }
        unit.SetSpeedFactor(1.0);
        unit.MoveStep();
        // Checked after each step, so a walk that cuts through a wall fails even if it ends at the
        // goal.
        EXPECT_TRUE(field.GetPathController().IsPassableWorld(unit.GetPosition()))
            << unit.GetPosition().x << "," << unit.GetPosition().y;
    }
    return -1;
}
} // namespace

TEST(UnitRoute, AFreeLineGivesOneWayOrderEqualToTheGoal)
{
    // From (50, 200) to (150, 100) the line stays left of the wall at x 200, so no path search is
    // needed and the goal itself is the one way order. The follow flag is set beforehand to show
    // that building a route for oneself clears it.
    SMoveField fixture(WallRows());
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(50, 200));
    pUnit->m_dwState |= CUnit::STATE_FOLLOWS;
    COrder goal(__LINE__, __FILE__, 2, CPoint2i(150, 100), -1, COrientation(16, 4));
    COrderList out;
    ASSERT_TRUE(pUnit->BuildWayOrders(pUnit->GetPosition(), goal, out, false));
    ASSERT_EQ(out.GetCount(), 1);
    EXPECT_EQ(out.GetFirst()->m_nType, 2);
    EXPECT_EQ(out.GetFirst()->m_ptTarget, CPoint2i(150, 100));
    // Facing 4 of 16 is 4 x 22.5 = 90 degrees.
    EXPECT_EQ(out.GetFirst()->m_Facing.GetAngle(), 90.0f);
    EXPECT_EQ(pUnit->m_dwState & CUnit::STATE_FOLLOWS, 0u);
}

TEST(UnitRoute, ABlockedLineFollowsThePathAndOnlyTheGoalCharges)
{
    SMoveField fixture(WallRows());
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(150, 200));
    // The unit starts at 12 x 22.5 = 270 degrees, a facing that a way point on its own position
    // would have to keep.
    pUnit->SetFacing(COrientation(16, 12));
    COrder goal(__LINE__, __FILE__, 2, CPoint2i(250, 200), -1, COrientation(16, 6));
    COrderList out;
    ASSERT_TRUE(pUnit->BuildWayOrders(pUnit->GetPosition(), goal, out, false));
    const std::vector<const COrder*> orders = OrdersOf(out);
    ASSERT_GE(orders.size(), 3u);
    CPoint2i previous = pUnit->GetPosition();
    COrientation previousFacing = pUnit->GetOrientation();
    // The last order is left out, as it is the goal and has its own type and facing. The orders
    // before it are plain walking orders of type 1, so the charge of type 2 begins only on the
    // last leg.
    for (size_t i = 0; i + 1 < orders.size(); ++i)
    {
        EXPECT_EQ(orders[i]->m_nType, 1) << i;
        // A way order faces along the leg that leads to it. A leg of no length has no direction,
        // so the order then takes the facing of the one before it, or the unit's own for the
        // first.
        const COrientation expected =
            orders[i]->m_ptTarget == previous ? previousFacing : COrientation(previous, orders[i]->m_ptTarget);
        EXPECT_EQ(orders[i]->m_Facing.GetAngle(), expected.GetAngle()) << i;
        previous = orders[i]->m_ptTarget;
        previousFacing = orders[i]->m_Facing;
    }
    EXPECT_EQ(orders.back()->m_nType, 2);
    EXPECT_EQ(orders.back()->m_ptTarget, CPoint2i(250, 200));
    EXPECT_EQ(orders.back()->m_Facing.GetAngle(), 135.0f);
}

TEST(UnitRoute, WhenOnlyLeadersSearchTheOthersFollowTheirLeader)
{
    CEditionScope edition(GAME_EDITION_FLAGS | 0x20000);
    SMoveField fixture(WallRows());
    CUnit* pLeader = fixture.AddUnit(0, 4, CPoint2i(150, 200));
    // The man's straight line to the goal is blocked by the wall too, so his single order cannot
    // come from a free line. It shows that he did not search, and the follow flag tells that he
    // relies on the unit with index 0, whose route has at least three orders.
    CUnit* pMan = fixture.AddUnit(1, 4, CPoint2i(150, 220));
    COrder goal(__LINE__, __FILE__, 1, CPoint2i(250, 200), -1, COrientation());
    COrderList leaderOut;
    COrderList manOut;
    ASSERT_TRUE(pLeader->BuildWayOrders(pLeader->GetPosition(), goal, leaderOut, false));
    ASSERT_TRUE(pMan->BuildWayOrders(pMan->GetPosition(), goal, manOut, false));
    EXPECT_GE(leaderOut.GetCount(), 3);
    EXPECT_EQ(pLeader->m_dwState & CUnit::STATE_FOLLOWS, 0u);
    EXPECT_EQ(manOut.GetCount(), 1);
    EXPECT_NE(pMan->m_dwState & CUnit::STATE_FOLLOWS, 0u);
}

TEST(UnitRoute, TheFirstWayPointIsDroppedWhenTheUnitIsNearerTheSecond)
{
    struct SCase
    {
        CPoint2i a;
        bool bDropped;
    };
    // Unit at (100, 100), second way point at (200, 100).
    const SCase cases[] = {
        {CPoint2i(50, 100), true},   // behind the unit
        {CPoint2i(150, 100), false}, // on the way
        {CPoint2i(100, 200), true},  // aside, farther from the second point than the unit is
    };
    // The first point goes when it lies farther from the second than the unit does, here 100. From
    // (50, 100) it is 150, dropped; from (150, 100) it is 50, kept; from (100, 200) it is about
    // 141, dropped although it is not behind the unit.
    for (const SCase& c : cases)
    {
        SMoveField fixture;
        CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(100, 100));
        COrderList route;
        route.PushBack(new COrder(__LINE__, __FILE__, 1, c.a, -1, COrientation()), __LINE__, __FILE__);
        route.PushBack(new COrder(__LINE__, __FILE__, 1, CPoint2i(200, 100), -1, COrientation()), __LINE__, __FILE__);
        pUnit->DropFirstWayPointIfPassed(route);
        EXPECT_EQ(route.GetCount(), c.bDropped ? 1 : 2) << c.a.x << "," << c.a.y;
    }
}

TEST(UnitRoute, AFailedPlanKeepsTheUnitAndAsksAgain)
{
    std::vector<std::string> rows(40, std::string(40, '.'));
    for (int32_t y = 0; y < 40; ++y)
        rows[y][20] = '#';
    // The wall runs the full height of the field, so no route leads from x 150 to x 250, while
    // goals left of x 200 can still be reached.
    SMoveField fixture(rows);
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(150, 200));
    pUnit->m_lstOrders.PushBack(new COrder(__LINE__, __FILE__, 1, CPoint2i(10, 10), -1, COrientation()), __LINE__,
                                __FILE__);
    GiveGoal(*pUnit, 1, CPoint2i(250, 200), COrientation());
    // Cleared first, so that finding it set afterwards can only be the work of the failed plan.
    pUnit->m_bReplanRoute = false;
    EXPECT_FALSE(pUnit->PlanRoute(false));
    EXPECT_EQ(pUnit->m_nRoutePlanCount, 1);
    EXPECT_TRUE(pUnit->m_bReplanRoute);
    // After a failed plan the action's target is the unit's own position, which keeps it where it
    // stands instead of sending it at the wall.
    EXPECT_EQ(pUnit->m_Action.m_ptTarget, CPoint2i(150, 200));
    // Failures in a row add up, 1 and then 2; the first plan that succeeds sets the count back to
    // 0 and clears the request to plan again.
    EXPECT_FALSE(pUnit->PlanRoute(false));
    EXPECT_EQ(pUnit->m_nRoutePlanCount, 2);
    GiveGoal(*pUnit, 1, CPoint2i(50, 200), COrientation());
    EXPECT_TRUE(pUnit->PlanRoute(false));
    EXPECT_EQ(pUnit->m_nRoutePlanCount, 0);
    EXPECT_FALSE(pUnit->m_bReplanRoute);
    ASSERT_EQ(pUnit->m_lstOrders.GetCount(), 1) << "the old way orders are gone";
    EXPECT_EQ(pUnit->m_lstOrders.GetFirstTargetPoint(), CPoint2i(50, 200));
}

TEST(UnitRoute, AFleeingUnitWithoutARouteHaltsAndCountsAsLost)
{
    std::vector<std::string> rows(40, std::string(40, '.'));
    for (int32_t y = 0; y < 40; ++y)
        rows[y][20] = '#';
    SMoveField fixture(rows);
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(150, 200));
    // The field is cut in two as in the test before, but the goal has type 5. The failed plan
    // leaves the unit in action 5 and adds one to the battalion's lost count.
    GiveGoal(*pUnit, 5, CPoint2i(250, 200), COrientation());
    EXPECT_FALSE(pUnit->PlanRoute(false));
    EXPECT_EQ(pUnit->GetActionType(), 5);
    EXPECT_EQ(fixture.battalion.m_nLost, 1);
}

TEST(UnitRoute, NextActionTakesWayOrdersByUnitType)
{
    struct SCase
    {
        int32_t nUnitType;
        bool bShooterBattalion;
        int32_t nDivisionOrder;
        int32_t nWayType;
        int32_t nExpected;
    };
    // Unit types 6 and 9 turn the way types 2, 3 and 13 listed here into action 0 but keep 7. Type
    // 3 in a shooter battalion turns a charge (2) into 11, or into 0 while the division's order is
    // to move. Outside such a battalion it keeps the charge, and type 4 keeps its way type in
    // either battalion.
    const SCase cases[] = {
        {6, false, ORDER_UNSET, 3, 0}, {6, false, ORDER_UNSET, 13, 0}, {9, false, ORDER_UNSET, 2, 0},
        {6, false, ORDER_UNSET, 7, 7}, {3, true, ORDER_UNSET, 2, 11},  {3, true, ORDER_MOVE, 2, 0},
        {3, false, ORDER_UNSET, 2, 2}, {4, true, ORDER_UNSET, 2, 2},   {4, false, ORDER_UNSET, 3, 3},
    };
    for (const SCase& c : cases)
    {
        SMoveField fixture;
        fixture.battalion.m_bShooters = c.bShooterBattalion;
        fixture.division.m_nOrderType = c.nDivisionOrder;
        CUnit* pUnit = fixture.AddUnit(1, c.nUnitType, CPoint2i(100, 100));
        // A count above zero, so that the 0 expected below proves the reset that comes with a new
        // way order.
        pUnit->m_nStuckCount = 12;
        pUnit->m_lstOrders.PushBack(
            new COrder(__LINE__, __FILE__, c.nWayType, CPoint2i(200, 150), -1, COrientation(16, 3)), __LINE__,
            __FILE__);
        // Taking a way order copies its target and facing (3 x 22.5 = 67.5 degrees) into the
        // action, removes it from the list and sets the counters for the new leg, whatever action
        // type comes out.
        pUnit->NextAction();
        EXPECT_EQ(pUnit->GetActionType(), c.nExpected) << c.nUnitType << " " << c.nWayType;
        EXPECT_EQ(pUnit->m_Action.m_ptTarget, CPoint2i(200, 150));
        EXPECT_EQ(pUnit->m_Action.m_Facing.GetAngle(), 67.5f);
        EXPECT_TRUE(pUnit->m_lstOrders.IsEmpty());
        EXPECT_EQ(pUnit->m_nStuckCount, 0);
        EXPECT_EQ(pUnit->m_nArriveRadius, 6);
        EXPECT_EQ(pUnit->m_nBlockedFrames, 1000);
        EXPECT_TRUE(pUnit->m_bThinkRequested);
    }
}

TEST(UnitRoute, ReachingAChargeGoalSettlesByTheDivisionOrder)
{
    struct SCase
    {
        int32_t nDivisionOrder;
        int32_t nExpected;
    };
    const SCase cases[] = {{ORDER_MOVE, 0}, {ORDER_REGROUP, 0}, {ORDER_CHARGE, 11}, {ORDER_UNSET, 11}};
    for (const SCase& c : cases)
    {
        SMoveField fixture;
        fixture.division.m_nOrderType = c.nDivisionOrder;
        CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(100, 100));
        // The goal is 3 units away, inside the arrival radius of 6, and there are no way orders,
        // so NextAction treats the unit as arrived. Its held flag starts false to show that the
        // arrival sets it.
        GiveGoal(*pUnit, 2, CPoint2i(103, 100), COrientation());
        pUnit->m_bHeld = false;
        pUnit->m_Action.SetType(2);
        pUnit->m_nArriveRadius = 6;
        pUnit->NextAction();
        EXPECT_EQ(pUnit->GetActionType(), c.nExpected) << c.nDivisionOrder;
        EXPECT_TRUE(pUnit->m_bHeld);
        EXPECT_EQ(fixture.battalion.m_nProgressChecks, 1);
        // The second call finds the unit already held at the same goal. The battalion's count
        // stays at 1; otherwise a standing unit would report its arrival again with each call.
        pUnit->NextAction();
        EXPECT_EQ(fixture.battalion.m_nProgressChecks, 1) << "the battalion hears of the arrival once";
    }
}

TEST(UnitRoute, AShooterAtItsGoalShootsAtWill)
{
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(1, 6, CPoint2i(100, 100));
    GiveGoal(*pUnit, 0, CPoint2i(100, 100), COrientation());
    pUnit->m_Action.SetType(0);
    // With the goal under its feet and no way orders, the shooter goes from action 0 to 11. Taking
    // a way order requests a new think, but this arrival does not.
    pUnit->NextAction();
    EXPECT_EQ(pUnit->GetActionType(), 11);
    EXPECT_FALSE(pUnit->m_bThinkRequested);
}

TEST(UnitRoute, NotYetThereReplansAndAClimbGoalReturnsToTheFormation)
{
    SMoveField fixture;
    fixture.battalion.m_Position = CPoint2i(300, 300);
    CUnit* pUnit = fixture.AddUnit(2, 4, CPoint2i(100, 100));
    // The unit is about 70 units from its goal and has no way orders, so NextAction must plan
    // again. Type 19 is not retried: the goal becomes a walk (type 1) to the unit's place in the
    // battalion, which for index 2 is 20 to the right of (300, 300).
    GiveGoal(*pUnit, 19, CPoint2i(150, 150), COrientation());
    pUnit->NextAction();
    EXPECT_EQ(pUnit->m_NextOrder.m_nType, 1);
    EXPECT_EQ(pUnit->m_NextOrder.m_ptTarget, CPoint2i(320, 300));
    ASSERT_EQ(pUnit->m_lstOrders.GetCount(), 1);
    // The list is emptied so that the next call meets the same condition, no orders and not at the
    // goal. With the order left in, NextAction would simply take it.
    pUnit->m_lstOrders.DeleteAll(true);
    GiveGoal(*pUnit, 2, CPoint2i(150, 150), COrientation());
    pUnit->NextAction();
    EXPECT_EQ(pUnit->m_NextOrder.m_nType, 0) << "a charge that did not reach its goal walks on";
}

TEST(UnitRoute, AUnitWalksToItsGoalOnOpenGround)
{
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(50, 50));
    GiveGoal(*pUnit, 1, CPoint2i(300, 200), COrientation(16, 4));
    ASSERT_TRUE(pUnit->PlanRoute(false));
    EXPECT_EQ(pUnit->m_lstOrders.GetCount(), 1);
    // The straight distance is about 291 units, or some 73 steps at 4 each. The limit of 400 only
    // ends a walk that fails; the tighter bound of 120 at the end is what checks the pace.
    const int32_t nSteps = WalkUntilSettled(*pUnit, fixture.field, 400);
    ASSERT_GE(nSteps, 0);
    EXPECT_TRUE(pUnit->IsNear(CPoint2i(300, 200), 0, true));
    // The walk returns as soon as the unit is at its goal, before it has stood there for a step.
    // This extra step lets it make its last turn to the goal's facing.
    pUnit->MoveStep();
    EXPECT_EQ(pUnit->GetOrientation().GetAngle(), 90.0f) << "it takes the goal's facing";
    EXPECT_LE(nSteps, 120) << "about 290 units at 4 a step, with its turns";
}

TEST(UnitRoute, AUnitReplansAroundAWall)
{
    SMoveField fixture(WallRows());
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(150, 200));
    GiveGoal(*pUnit, 1, CPoint2i(250, 200), COrientation());
    ASSERT_TRUE(pUnit->PlanRoute(false));
    EXPECT_GE(pUnit->m_lstOrders.GetCount(), 2);
    // Around an end of the wall the way is at least about 316 units (twice 158) instead of 100,
    // hence the higher limit. The walk also checks each position, so arriving means the unit went
    // round the wall.
    ASSERT_GE(WalkUntilSettled(*pUnit, fixture.field, 1000), 0);
    EXPECT_TRUE(pUnit->IsNear(CPoint2i(250, 200), 0, true));
}

TEST(UnitRoute, SteeringTriesStraightThenSixtyDegreesThenTheWideRounds)
{
    // The unit at (155, 205) heads east at speed 12; cells are 10 units.
    struct SCase
    {
        const char* what;
        std::vector<CPoint2i> blockedCells;
        double dExpectedX, dExpectedY; // the chosen step, up to the side drawn
        bool bEitherSide;
    };
    const SCase cases[] = {
        {"straight ahead", {}, 12.0, 0.0, false},
        {"ahead blocked: sixty degrees", {{16, 20}, {17, 20}}, 6.0, 10.392, true},
        {"ahead and sixty blocked: ninety",
         {{16, 20}, {17, 20}, {16, 19}, {16, 21}, {17, 19}, {17, 21}},
         0.0,
         12.0,
         true},
    };
    // The straight step ends at (167, 205), in cell (16, 20). A turn of 60 degrees gives x = 12 x
    // 0.5 = 6 and y = 12 x 0.866 = 10.392 to either side, and 90 degrees gives 0 and 12. Both
    // sides are blocked for an angle, as a single free side would still be taken.
    for (const SCase& c : cases)
    {
        std::vector<std::string> rows(40, std::string(40, '.'));
        for (const CPoint2i& cell : c.blockedCells)
            rows[cell.y][cell.x] = '#';
        SMoveField fixture(rows);
        CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(155, 205));
        ASSERT_TRUE(pUnit->Steer(CPoint2i(300, 205), 12.0, false)) << c.what;
        EXPECT_NEAR(pUnit->m_vVelocity.x, c.dExpectedX, 1e-3) << c.what;
        // The side is drawn at random, so only the size of y is fixed. Going straight leaves no
        // choice, so there the sign counts too.
        if (c.bEitherSide)
            EXPECT_NEAR(std::fabs(pUnit->m_vVelocity.y), c.dExpectedY, 1e-3) << c.what;
        else
            EXPECT_NEAR(pUnit->m_vVelocity.y, c.dExpectedY, 1e-3) << c.what;
        EXPECT_EQ(pUnit->m_nBlockedFrames, 0);
    }
}

namespace
{
// One step that steering may try: the angle in degrees from the desired direction, with opposite
// signs for the two sides, and the length of the step in world units.
struct SProbe
{
    int32_t nAngle;
    double dLength;
};

// The path cells under the rectangle the unit tests for a probe of its steering.
std::vector<CPoint2i> ProbeCells(const CUnit& unit, const CVector2d& desired, const SProbe& probe)
{
    CVector2d step;
    DWORD f = 0;
    // The unit's own probe and reach rectangle give the cells, so the walls built from them follow
    // the steering if its geometry changes.
    unit.ProbeStep(desired, probe.nAngle, probe.dLength, &step, &f);
    const CPoint2i q = CPoint2i::CPoint2iFromVector(unit.m_vPosition + step);
    const CRect2i rc = unit.m_rcReach.GetOffsetBy(q);
    std::vector<CPoint2i> cells;
    // Both edges count. A rectangle from x 165 to 175 covers columns 16 and 17, and leaving out
    // the last one would let a wall miss part of the probe. The division fits only coordinates
    // that are not negative.
    for (int32_t x = rc.left / FIELD_CELL; x <= rc.right / FIELD_CELL; ++x)
        for (int32_t y = rc.top / FIELD_CELL; y <= rc.bottom / FIELD_CELL; ++y)
            cells.emplace_back(x, y);
    return cells;
}
} // namespace

TEST(UnitRoute, SteeringTriesTheWideAnglesAndThenLongerProbes)
{
    // In the middle of its 16 x 16 block, and fast enough that every probe leaves the block (a probe
    // within it is not tested); heading east.
    const CPoint2i start(152, 200);
    const CPoint2i goal(300, 200);
    // The rounds of wide angles use growing lengths: 16, then 21, then 27. Even the shortest
    // leaves the block diagonally, since 16 x 0.707 is about 11 and the block ends 8 units from
    // the unit.
    const double dSpeed = 16.0;
    const double dLonger = dSpeed + 5.0;
    const double dLongest = dSpeed + 11.0;
    struct SCase
    {
        const char* what;
        std::vector<SProbe> blocked;
        SProbe expected; // up to the side drawn
    };
    // Steering tries these three before the wide angles, so each case blocks them as well.
    const std::vector<SProbe> narrow = {{0, dSpeed}, {60, dSpeed}, {-60, dSpeed}};
    auto with = [&narrow](std::vector<SProbe> more)
    {
        more.insert(more.begin(), narrow.begin(), narrow.end());
        return more;
    };
    // One round of wide angles. Straight back has no second side, so there are five probes and not
    // six.
    auto wide = [](double dLength) {
        return std::vector<SProbe>{{90, dLength}, {-90, dLength}, {135, dLength}, {-135, dLength}, {180, dLength}};
    };
    // A longer probe overlaps the shorter one in the same direction: straight back and ninety
    // degrees share all their cells with it, 135 degrees does not.
    const std::vector<SProbe> ninetyLonger = {{90, dLonger}, {-90, dLonger}};
    // To make 135 degrees at length 21 the first free probe, the whole round at 16 and both
    // nineties at 21 must be blocked, as ninety comes before 135 in a round. With the three narrow
    // probes that makes ten.
    std::vector<SProbe> firstRound = wide(dSpeed);
    firstRound.insert(firstRound.end(), ninetyLonger.begin(), ninetyLonger.end());
    // The same one round further: five probes at 16, five at 21 and the two nineties at 27, which
    // leaves 135 degrees at 27 as the expected choice.
    std::vector<SProbe> twoRounds = wide(dSpeed);
    for (const SProbe& p : wide(dLonger))
        twoRounds.push_back(p);
    twoRounds.push_back({90, dLongest});
    twoRounds.push_back({-90, dLongest});
    const SCase cases[] = {
        {"ninety both ways blocked: 135", with({{90, dSpeed}, {-90, dSpeed}}), {135, dSpeed}},
        {"only straight back is free",
         with({{90, dSpeed}, {-90, dSpeed}, {135, dSpeed}, {-135, dSpeed}}),
         {180, dSpeed}},
        {"the first round blocked: a longer probe", with(firstRound), {135, dLonger}},
        {"two rounds blocked: the longest probe", with(twoRounds), {135, dLongest}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A field without walls, used only to ask a unit at the same start for its probe
        // rectangles. The field that is steered on can be built only when the blocked cells are
        // known.
        SMoveField open;
        const CUnit& probe = *open.AddUnit(1, 4, start);
        const CVector2d desired = CVector2d(goal) - probe.m_vPosition;
        // Every blocked probe gets the cells of its rectangle that the rectangles of the expected
        // probe (on either side) do not touch.
        std::vector<CPoint2i> keepFree = ProbeCells(probe, desired, c.expected);
        // The side is drawn, so the mirrored probe has to stay free too; if it were blocked, the
        // result would hang on the draw.
        const std::vector<CPoint2i> otherSide = ProbeCells(probe, desired, {-c.expected.nAngle, c.expected.dLength});
        keepFree.insert(keepFree.end(), otherSide.begin(), otherSide.end());
        std::vector<std::string> rows(40, std::string(40, '.'));
        for (const SProbe& blocked : c.blocked)
        {
            int32_t nBlocked = 0;
            for (const CPoint2i& cell : ProbeCells(probe, desired, blocked))
                if (std::find(keepFree.begin(), keepFree.end(), cell) == keepFree.end())
                {
                    rows[cell.y][cell.x] = '#';
                    ++nBlocked;
                }
            // Leaving out the shared cells could empty a probe's list. Such a probe would be free,
            // steering would take it early, and the case would no longer test what it says.
            ASSERT_GT(nBlocked, 0) << blocked.nAngle << " " << blocked.dLength;
        }
        SMoveField fixture(rows);
        CUnit* pUnit = fixture.AddUnit(1, 4, start);
        ASSERT_TRUE(pUnit->Steer(goal, dSpeed, false));
        CVector2d expected;
        DWORD f = 0;
        // The expected step comes from the same probe function. For 135 degrees x is about -11.3
        // at length 16, -14.8 at 21 and -19.1 at 27, so the comparison and the length check below
        // tell the rounds apart.
        pUnit->ProbeStep(desired, c.expected.nAngle, c.expected.dLength, &expected, &f);
        EXPECT_NEAR(pUnit->m_vVelocity.x, expected.x, 1e-3);
        EXPECT_NEAR(std::fabs(pUnit->m_vVelocity.y), std::fabs(expected.y), 1e-3);
        EXPECT_NEAR(pUnit->m_vVelocity.GetLength(), c.expected.dLength, 1e-3);
    }
}

TEST(UnitRoute, SteeringWithNoWayStopsAndAsksForASnap)
{
    // In the middle of its 16 x 16 block, so that every probe leaves it.
    std::vector<std::string> rows(40, std::string(40, '#'));
    SMoveField fixture(rows);
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(152, 200));
    // A velocity left over from earlier, which must be cleared: a unit that finds no way may not
    // drift on with its old one. The request for a snap is what sets this case apart from waiting
    // at a gate.
    pUnit->m_vVelocity = CVector2d(3, 3);
    EXPECT_FALSE(pUnit->Steer(CPoint2i(300, 205), 12.0, false));
    EXPECT_EQ(pUnit->m_vVelocity.x, 0.0);
    EXPECT_EQ(pUnit->m_vVelocity.y, 0.0);
    EXPECT_NE(pUnit->m_dwPending & CUnit::PENDING_SNAP, 0u);
}

TEST(UnitRoute, SteeringIntoAClosedGateStopsWithoutTryingOtherWays)
{
    SMoveField fixture;
    // The gate starts at x 165 and the straight step of 12 ends at x 167, inside it. It is marked
    // closed before ownership passes to the field.
    auto pGate = std::make_unique<CTestTerrain>(0x100000, CRect2i(165, 150, 175, 260));
    pGate->m_bClosedGate = true;
    AddTerrain(fixture.field, std::move(pGate));
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(155, 205));
    pUnit->m_vVelocity = CVector2d(3, 3);
    // Read after the fixture is complete, so that draws made while building it do not count. An
    // unchanged number shows that steering gave up before choosing a side, although open ground
    // lay around the unit.
    const int32_t nBefore = MATH_GetRandomCallCount();
    EXPECT_FALSE(pUnit->Steer(CPoint2i(300, 205), 12.0, false));
    EXPECT_EQ(pUnit->m_vVelocity.x, 0.0);
    EXPECT_EQ(pUnit->m_dwPending & CUnit::PENDING_SNAP, 0u);
    EXPECT_EQ(MATH_GetRandomCallCount(), nBefore) << "no side was drawn";
}

TEST(UnitRoute, TurnStepsOf22AndAHalfDegrees)
{
    struct SCase
    {
        float fFrom, fGoal, fExpected;
    };
    // A turn takes the shorter way, 22.5 degrees at most: 0 to 270 goes down to 337.5, and 0 to
    // 202.5 also goes down, as 157.5 is less than 202.5. An exact half turn goes up. From 350 to 0
    // only 10 degrees remain, so the turn ends on the goal instead of passing it.
    const SCase cases[] = {
        {0.0f, 90.0f, 22.5f},    {0.0f, 270.0f, 337.5f}, {0.0f, 180.0f, 22.5f},
        {90.0f, 112.5f, 112.5f}, {350.0f, 0.0f, 0.0f},   {0.0f, 202.5f, 337.5f},
    };
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(100, 100));
    for (const SCase& c : cases)
    {
        pUnit->m_Facing.SetAngle(c.fFrom);
        pUnit->m_DesiredFacing.SetAngle(c.fGoal);
        pUnit->TurnStep(false);
        EXPECT_FLOAT_EQ(pUnit->GetOrientation().GetAngle(), c.fExpected) << c.fFrom << " to " << c.fGoal;
        // The facing before the turn is kept apart from the current one.
        EXPECT_FLOAT_EQ(pUnit->m_InitialFacing.GetAngle(), c.fFrom);
    }
    pUnit->m_Facing.SetAngle(0.0f);
    pUnit->RotateFacing(false, 1);
    EXPECT_FLOAT_EQ(pUnit->GetOrientation().GetAngle(), 337.5f);
    // This goes on from 337.5: three steps upward add 67.5, which gives 405 and wraps to 45.
    pUnit->RotateFacing(true, 3);
    EXPECT_FLOAT_EQ(pUnit->GetOrientation().GetAngle(), 45.0f);
}

TEST(UnitRoute, WholeDegreeTurnsUnderTheSwitch)
{
    // Under this flag a turn step is 1 degree instead of 22.5. The choice of side stays the same:
    // 181 degrees up is 179 down, so the second turn goes to 359.
    CEditionScope edition(GAME_EDITION_FLAGS | 0x10000);
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(100, 100));
    pUnit->m_DesiredFacing.SetAngle(180.0f);
    pUnit->TurnStep(false);
    EXPECT_FLOAT_EQ(pUnit->GetOrientation().GetAngle(), 1.0f) << "a half turn goes clockwise";
    pUnit->m_Facing.SetAngle(0.0f);
    pUnit->m_DesiredFacing.SetAngle(181.0f);
    pUnit->TurnStep(false);
    EXPECT_FLOAT_EQ(pUnit->GetOrientation().GetAngle(), 359.0f);
}

TEST(UnitRoute, StepBackIsRefusedForEightStepsAfterASuccessfulOne)
{
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(200, 200));
    pUnit->SetFacing(COrientation(4, 1)); // east: back is west
    ASSERT_TRUE(pUnit->StepBack(5, -1));
    EXPECT_EQ(pUnit->GetPosition(), CPoint2i(195, 200));
    // The step back starts a wait of eight timer updates. After each of the first seven the unit
    // is still refused, and the refused tries do not start the wait again, or the eighth update
    // would not free it.
    for (int32_t n = 0; n < 7; ++n)
    {
        pUnit->UpdateTimers();
        EXPECT_FALSE(pUnit->StepBack(5, -1)) << n;
    }
    pUnit->UpdateTimers();
    // An angle of -1 means back from the unit's facing; another value is a direction on the field.
    // At 180 degrees y grows, from 200 to 205, although the unit still faces east.
    ASSERT_TRUE(pUnit->StepBack(5, 180));
    EXPECT_EQ(pUnit->GetPosition(), CPoint2i(195, 205)) << "toward the absolute angle";
}

TEST(UnitRoute, StepBackIsRefusedUpOrDownASteepStep)
{
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(200, 200));
    // The unit's altitude is changed instead of the ground. A difference of 51 is refused and 50
    // is allowed, so the limit itself still passes. The refused try starts no wait, otherwise the
    // second call would fail as well.
    pUnit->m_fAltitude = 51.0;
    EXPECT_FALSE(pUnit->StepBack(5, -1));
    pUnit->m_fAltitude = 50.0;
    EXPECT_TRUE(pUnit->StepBack(5, -1));
}

TEST(UnitRoute, ARecoilingUnitStepsBackOrBacksAway)
{
    SMoveField fixture;
    CUnit* pSource = fixture.AddUnit(1, 0, CPoint2i(200, 200));
    CUnit* pUnit = fixture.AddUnit(2, 4, CPoint2i(230, 200));
    pUnit->m_Action.SetType(0);
    pUnit->m_bHeld = true;
    ASSERT_TRUE(pUnit->Recoil(pSource, CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT), 40.0));
    EXPECT_FALSE(pUnit->m_bHeld);
    EXPECT_EQ(pUnit->m_nTurnCooldown, 8);
    // Recoil draws one of two outcomes, both straight away from the source at x 200: a step of 5
    // at once, from 230 to 235, or action 6 with a target 40 away at x 270. The comparison demands
    // exactly one of them.
    const bool bSteppedBack = pUnit->GetPosition() == CPoint2i(235, 200);
    const bool bBacksAway = pUnit->GetActionType() == 6 && pUnit->m_Action.m_ptTarget == CPoint2i(270, 200);
    EXPECT_TRUE(bSteppedBack != bBacksAway);
    EXPECT_FALSE(pUnit->Recoil(pSource, CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT), 40.0))
        << "not again while the cooldown runs";
}

TEST(UnitRoute, ReactToAttackerIgnoresClimbersAndNoAttacker)
{
    SMoveField fixture;
    CUnit* pAttacker = fixture.AddUnit(1, 4, CPoint2i(200, 200));
    CUnit* pUnit = fixture.AddUnit(2, 4, CPoint2i(220, 200));
    // Without an attacker there is nothing to turn on, so the call has to return before using the
    // pointer. A climbing unit refuses even a real attacker 20 units away.
    EXPECT_FALSE(pUnit->ReactToAttacker(nullptr));
    pUnit->m_dwState |= CUnit::STATE_CLIMBS;
    EXPECT_FALSE(pUnit->ReactToAttacker(pAttacker));
}

TEST(UnitRoute, AUnitThatCannotHoldStrikesBackOrClosesIn)
{
    struct SCase
    {
        int8_t nReach;
        int32_t nExpectedAction;
    };
    // Distance 20. Reach 25: within 7 of its reach, it strikes back; reach 10: it walks at the attacker.
    const SCase cases[] = {{25, 7}, {10, 1}};
    // The attacker is 10 beyond a reach of 10, more than the 7 allowed, so that unit has to walk
    // to the attacker's position. With reach 25 it takes the attacker itself as its target.
    for (const SCase& c : cases)
    {
        SMoveField fixture;
        fixture.division.m_nOrderType = ORDER_ATTACK;
        CUnit* pAttacker = fixture.AddUnit(1, 3, CPoint2i(200, 200));
        CUnit* pUnit = fixture.AddUnit(2, 3, CPoint2i(220, 200));
        pUnit->m_nReach = c.nReach;
        pUnit->m_nTurnCooldown = 5; // no giving way: straight to the hold chance
        pUnit->m_Action.SetType(0);
        pUnit->m_bHeld = false;
        pUnit->m_nStuckCount = 7;
        pUnit->m_nDamageTaken = 10; // hold chance 13
        int32_t nReacted = -2;
        // At a hold chance of 13 in 100 a single call may well do nothing, so it is repeated until
        // the unit reacts. Forty holds in a row are practically impossible. The value -2 stands
        // for no reaction yet.
        for (int32_t n = 0; n < 40 && nReacted == -2; ++n)
        {
            pUnit->m_Action.SetType(0);
            if (pUnit->ReactToAttacker(pAttacker))
                nReacted = pUnit->GetActionType();
        }
        EXPECT_EQ(nReacted, c.nExpectedAction) << int(c.nReach);
        if (c.nExpectedAction == 7)
            EXPECT_EQ(pUnit->m_Action.m_pTargetObject, pAttacker);
        else
            EXPECT_EQ(pUnit->m_Action.m_ptTarget, CPoint2i(200, 200));
        EXPECT_TRUE(pUnit->m_bThinkRequested);
    }
}

TEST(UnitRoute, AShooterThatIsHitStepsAwayAndThenHoldsOrAnswersAsAnyUnit)
{
    // A shooter set to flee holds (hold chance 100) after stepping away; one that cannot hold
    // (the settings of the test above, reach 25 at distance 20) turns on its attacker.
    for (const bool bFleeing : {true, false})
    {
        SMoveField fixture;
        fixture.division.m_nOrderType = ORDER_ATTACK;
        CUnit* pAttacker = fixture.AddUnit(1, 3, CPoint2i(200, 200));
        CUnit* pShooter = fixture.AddUnit(2, 6, CPoint2i(220, 200));
        pShooter->m_nReach = 25;
        pShooter->m_bHeld = false;
        pShooter->m_nStuckCount = 7;
        pShooter->m_nDamageTaken = 10;
        if (bFleeing)
            pShooter->m_NextOrder.m_nType = 5;
        int32_t nAnswered = 0;
        // All forty passes run, so a fleeing shooter must hold each time, while the other has to
        // answer at least once. The cooldown is cleared in each pass to let the shooter step away
        // again.
        for (int32_t n = 0; n < 40; ++n)
        {
            pShooter->m_Action.SetType(0);
            pShooter->m_nTurnCooldown = 0;
            // The old target is removed so that finding the attacker there can only come from this
            // pass. Answers are counted by the target, and a shooter answers with action 11 where
            // the unit in the test above used 7.
            pShooter->m_Action.SetTargetObject(pShooter, nullptr, true, true);
            const bool bReacted = pShooter->ReactToAttacker(pAttacker);
            EXPECT_TRUE(!bFleeing || !bReacted) << "a fleeing shooter holds";
            if (pShooter->m_Action.m_pTargetObject == pAttacker)
            {
                ++nAnswered;
                EXPECT_EQ(pShooter->GetActionType(), 11);
            }
        }
        EXPECT_EQ(nAnswered > 0, !bFleeing);
    }
}

TEST(UnitRoute, AWalkerWithoutAVelocityKeepsItsFacingUntilItSteers)
{
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(100, 100));
    pUnit->SetFacing(COrientation(4, 1));
    pUnit->SetDesiredFacing(COrientation(4, 1));
    pUnit->SetMoveTarget(0, 0, 0, CPoint2i(300, 100), false);
    // The count starts at 0 and is 1 after the step: a step without a velocity counts as blocked.
    // There is no movement to take a facing from, so the unit stays at 90 degrees.
    pUnit->m_nBlockedFrames = 0;
    pUnit->MoveStep();
    EXPECT_FLOAT_EQ(pUnit->GetOrientation().GetAngle(), 90.0f);
    EXPECT_EQ(pUnit->m_nBlockedFrames, 1);
}

TEST(UnitRoute, AStandingUnitTurnsToItsActionFacingOrRests)
{
    SMoveField fixture;
    CUnit* pUnit = fixture.AddUnit(1, 4, CPoint2i(100, 100));
    pUnit->m_Action.SetType(0);
    pUnit->m_Action.m_Facing = COrientation(16, 4);
    pUnit->m_nFatigue = 10;
    // From 0 to 90 degrees takes four steps: 22.5, 45, 67.5 and 90. The first leaves the fatigue
    // at 10, since a step spent turning gives no rest; the fifth step has nothing left to turn and
    // lowers it.
    pUnit->MoveStep();
    EXPECT_FLOAT_EQ(pUnit->GetOrientation().GetAngle(), 22.5f);
    EXPECT_EQ(pUnit->m_nFatigue, 10);
    for (int32_t n = 0; n < 3; ++n)
        pUnit->MoveStep();
    EXPECT_FLOAT_EQ(pUnit->GetOrientation().GetAngle(), 90.0f);
    pUnit->MoveStep();
    EXPECT_LT(pUnit->m_nFatigue, 10) << "facing its way, it rests";
}
