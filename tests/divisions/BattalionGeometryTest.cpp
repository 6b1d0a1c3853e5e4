// Where a battalion stands: mean positions, its rectangles, the facing it expects, its formation
// scale, the numbering of its units and its leash.
#include "BattalionFixtures.h"

#include "battlefield/BattlefieldFixtures.h"

#include "divisions/DivFormation.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The coordinate pair these tests take for "no point": GetMeanUnitPosition returns it when no unit
// counts, and GetExpectedFacing treats a standing order with this target as having none. It must
// stay equal to the value the battalion code uses, or the checks against it lose their sense.
const CPoint2i UNSET_POINT(-1000, -1000);

// A battalion of the given type whose units stand at the points.
std::unique_ptr<CBattalion> MakeAt(SBattalionOwners& owners, int32_t nType, std::initializer_list<CPoint2i> points)
{
    // The unit count comes from the number of points, so PlaceUnits reaches each unit exactly
    // once. It indexes the list by position, so a longer list of points than units would run past
    // the end.
    auto pBattalion = owners.MakeBattalion(1, nType, static_cast<int32_t>(points.size()));
    PlaceUnits(*pBattalion, points);
    return pBattalion;
}
} // namespace

// The mean is an integer division of the sums, which drops the fraction toward zero. For (1, 10)
// and (2, 11) the sums (3, 21) give (1, 10). The negative row tells this from rounding down: (-3,
// -21) gives (-1, -10), not (-2, -11). In the third row both sums are -1 and the mean is (0, 0).
TEST(BattalionGeometryTest, MeanPositionsTruncateTowardZero)
{
    struct SCase
    {
        CPoint2i a;
        CPoint2i b;
        CPoint2i mean;
    };
    const SCase cases[] = {{{1, 10}, {2, 11}, {1, 10}},
                           {{-1, -10}, {-2, -11}, {-1, -10}},
                           {{-3, 5}, {2, -6}, {0, 0}},
                           {{7, 7}, {7, 7}, {7, 7}}};
    for (const SCase& c : cases)
    {
        SBattalionOwners owners;
        auto pBattalion = MakeAt(owners, 0, {c.a, c.b});
        EXPECT_EQ(pBattalion->GetMeanUnitPosition(false), c.mean);
    }
}

// The argument decides what puts a unit out of the mean. With false the eliminated unit is left
// out; with true it counts as long as it is active. A unit with a regroup delay is left out both
// ways.
TEST(BattalionGeometryTest, MeanPositionSkipsUnitsOutOfPlace)
{
    SBattalionOwners owners;
    auto pBattalion = MakeAt(owners, 0, {{100, 100}, {200, 200}, {5000, 5000}, {7000, 7000}});
    CUnitList& units = pBattalion->m_Units;
    units.GetAt(2)->m_nRegroupDelay = 3;
    units.GetAt(3)->m_bEliminated = true;
    EXPECT_EQ(pBattalion->GetMeanUnitPosition(false), CPoint2i(150, 150));
    // The sum is 100 + 200 + 7000 = 7300 over three units, so the eliminated unit 3 is in and the
    // regrouping unit 2 is not.
    EXPECT_EQ(pBattalion->GetMeanUnitPosition(true), CPoint2i(7300 / 3, 7300 / 3));
    units.GetAt(3)->m_bActive = false;
    EXPECT_EQ(pBattalion->GetMeanUnitPosition(true), CPoint2i(150, 150));
    units.GetAt(0)->m_bActive = false;
    units.GetAt(1)->m_bActive = false;
    // Unit 2 is still active here, but its regroup delay keeps it out, so no unit is left to count
    // and the unset point comes back instead of a division by zero.
    EXPECT_EQ(pBattalion->GetMeanUnitPosition(true), UNSET_POINT);
}

// The bounds take the smallest and largest coordinates of the units that count: x from -40 to 250
// and y from 120 to 300. The eliminated unit at (9000, 9000) would stretch the far corner if it
// were included.
TEST(BattalionGeometryTest, OccupiedRectBoundsTheUnitsInPlace)
{
    SBattalionOwners owners;
    auto pBattalion = MakeAt(owners, 0, {{100, 300}, {250, 120}, {-40, 200}, {9000, 9000}});
    pBattalion->m_Units.GetAt(3)->m_bEliminated = true;
    EXPECT_EQ(pBattalion->GetBattalionOccupiedRect(), CRect2i(-40, 120, 250, 300));
    for (CUnit* pUnit : pBattalion->m_Units)
        pUnit->m_bActive = false;
    // With no active unit the result is an inverted rectangle, left and top far above right and
    // bottom, not an all-zero one. A caller that tests for zeros would miss this case.
    EXPECT_EQ(pBattalion->GetBattalionOccupiedRect(), CRect2i(INT32_MAX, INT32_MAX, 0, 0));
}

TEST(BattalionGeometryTest, ConcentrationSquareGrowsWithAbleUnitsAndType)
{
    // Up to three units the square lies around the leader; it is clipped by the units' rectangle.
    struct SCase
    {
        int32_t nType;
        int32_t nHalf;
    };
    // The expected half-size is 20 per unit for type 2 and 15 per unit for the other types listed,
    // here with two units: 40 against 30.
    for (SCase c : {SCase{2, 40}, SCase{0, 30}, SCase{3, 30}, SCase{7, 30}})
    {
        SCOPED_TRACE(c.nType);
        SBattalionOwners owners;
        auto pBattalion = MakeAt(owners, c.nType, {{1000, 1000}, {2000, 2000}});
        // The square around the leader runs from 970 to 1030 for type 0, and the units' rectangle
        // from 1000 to 2000. The overlap starts at the leader, so only the positive half of the
        // square is left.
        EXPECT_EQ(pBattalion->GetBattalionConcentrationRect(), CRect2i(1000, 1000, 1000 + c.nHalf, 1000 + c.nHalf));
        pBattalion->m_Units.GetAt(1)->SetPosition(CPoint2i(1010, 1005), false);
        // Now the units' rectangle is smaller than the half-size on both axes, so the far corner
        // comes from unit 1 and not from the square.
        EXPECT_EQ(pBattalion->GetBattalionConcentrationRect(), CRect2i(1000, 1000, 1010, 1005));
    }
}

// The centre rule changes between three and four units. With three, unit 0 is the centre even when
// it stands at the edge of the group; with four, the mean is taken and no single unit decides it.
TEST(BattalionGeometryTest, ConcentrationCentreIsTheLeaderUpToThreeUnitsAndTheMeanAbove)
{
    SBattalionOwners owners;
    auto pThree = MakeAt(owners, 0, {{0, 0}, {600, 600}, {900, 900}});
    // Half-size 45 around unit 0, clipped by the units' rectangle.
    EXPECT_EQ(pThree->GetBattalionConcentrationRect(), CRect2i(0, 0, 45, 45));
    // The x and y sums are both 0 + 600 + 900 + 500 = 2000, which over four units gives 500. The
    // square from 440 to 560 lies wholly inside the units' rectangle of 0 to 900, so nothing is
    // clipped.
    auto pFour = MakeAt(owners, 0, {{0, 0}, {600, 600}, {900, 900}, {500, 500}});
    // Mean (500, 500), half-size 60.
    EXPECT_EQ(pFour->GetBattalionConcentrationRect(), CRect2i(440, 440, 560, 560));
}

// The units in place count: the active ones for the centre and the bounds, the living ones for the
// square's size; a unit waiting to regroup counts for nothing.
TEST(BattalionGeometryTest, ConcentrationTakesItsCentreFromActiveUnitsAndItsSizeFromLivingOnes)
{
    SBattalionOwners owners;
    // Units 0 to 3 give the centre and the bounds, units 0, 1, 2 and 4 the size. Had the far unit
    // 4 entered the mean, the centre would be (1120, 1120) instead of (150, 150), so a mix-up of
    // the two counts shows at once.
    auto pBattalion = MakeAt(owners, 0, {{0, 0}, {300, 0}, {0, 300}, {300, 300}, {5000, 5000}, {-5000, -5000}});
    CUnitList& units = pBattalion->m_Units;
    units.GetAt(3)->m_bAlive = false;  // in the centre, not in the size
    units.GetAt(4)->m_bActive = false; // in the size, not in the centre
    units.GetAt(5)->m_nRegroupDelay = 2;
    // Centre (150, 150), four living units in place: half-size 60.
    EXPECT_EQ(pBattalion->GetBattalionConcentrationRect(), CRect2i(90, 90, 210, 210));
}

TEST(BattalionGeometryTest, ConcentrationWithoutIntersectionGivesTheWholeSquare)
{
    SBattalionOwners owners;
    auto pBattalion = MakeAt(owners, 0, {{3000, 3000}, {3100, 3000}, {3000, 3100}});
    // No active unit 0: the centre is (-1000, -1000), far from every unit.
    pBattalion->m_Units.GetAt(0)->m_nUnitNo = 5;
    // Three units give half-size 45 around (-1000, -1000). That square does not meet the units'
    // rectangle of 3000 to 3100, and the square is returned unclipped rather than an empty
    // overlap. The leader is looked up by unit number, not by its place in the list.
    EXPECT_EQ(pBattalion->GetBattalionConcentrationRect(), CRect2i(-1045, -1045, -955, -955));
}

// Two separate conditions lead to the zero rectangle: the battalion's own eliminated flag, even
// while its units are alive, and a battalion whose units are all dead. The flag is taken back in
// between, so that the second condition is tested alone.
TEST(BattalionGeometryTest, ConcentrationOfAnEliminatedOrEmptyBattalionIsZero)
{
    SBattalionOwners owners;
    auto pBattalion = MakeAt(owners, 0, {{10, 10}, {20, 20}});
    pBattalion->m_bEliminated = true;
    EXPECT_EQ(pBattalion->GetBattalionConcentrationRect(), CRect2i(0, 0, 0, 0));
    pBattalion->m_bEliminated = false;
    for (CUnit* pUnit : pBattalion->m_Units)
        pUnit->m_bAlive = false;
    EXPECT_EQ(pBattalion->GetBattalionConcentrationRect(), CRect2i(0, 0, 0, 0));
}

TEST(BattalionGeometryTest, LeashFollowsTheOrderTypeTable)
{
    struct SCase
    {
        int32_t nOrderType;
        int32_t nBattalionType;
        int32_t nLeash;
    };
    // The order type is matched as a whole value, not as a set of bits: 1 and 2 have leashes, but
    // 3 has none, and neither has -1. For 0x20000 the battalion type matters as well: type 7 gets
    // 1000, type 3 gets 562.
    const SCase cases[] = {
        {1, 0, 625},    {2, 0, 562},   {4, 2, 750},    {0x20000, 7, 1000}, {0x20000, 3, 562},
        {8, 0, 375},    {16, 2, 375},  {256, 0, 375},  {0x10000, 0, 375},  {32, 0, 125},
        {64, 0, 125},   {128, 0, 125}, {1024, 0, 125}, {4096, 0, 125},     {512, 0, 312},
        {2048, 7, 312}, {0, 0, 0},     {-1, 2, 0},     {3, 0, 0},          {0x40000, 0, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "order " << c.nOrderType << " type " << c.nBattalionType);
        // A battalion without division or battlefield is enough, since the leash depends on just
        // the battalion type and the standing order's type. Both must be set before
        // UpdateLeashDistance, which stores the result.
        CBattalion battalion;
        battalion.m_nBattalionType = c.nBattalionType;
        battalion.m_StandingOrder.m_nType = c.nOrderType;
        battalion.UpdateLeashDistance();
        EXPECT_EQ(battalion.m_nLeashDistance, c.nLeash);
    }
}

// The scale is a factor for the battalion type times one for the division: 0.9 in division 0 and
// 1.25 in division 1. Type 4 in division 0 gives 0.9 x 5.0 = 4.5.
TEST(BattalionGeometryTest, FormationScaleByTypeAndDivision)
{
    const double factors[] = {1.25, 1.25, 2.4, 1.0, 5.0, 1.0, 1.0, 3.0};
    for (int32_t nType = 0; nType < 8; ++nType)
    {
        SBattalionOwners owners(1);
        SBattalionOwners general(0);
        EXPECT_DOUBLE_EQ(owners.MakeBattalion(1, nType, 1)->GetFormationScale(), 1.25 * factors[nType]);
        EXPECT_DOUBLE_EQ(general.MakeBattalion(1, nType, 1)->GetFormationScale(), 0.9 * factors[nType]);
    }
    // Without a division the result equals that of type 0 in division 1: 1.25 x 1.25 = 1.5625.
    CBattalion withoutDivision;
    EXPECT_DOUBLE_EQ(withoutDivision.GetFormationScale(), 1.5625);
}

TEST(BattalionGeometryTest, ExpectedFacingKeepsSmallTurnsAndTakesLargeOnes)
{
    // Each direction step d of eight away from the battalion's facing 0: d = 0, 1 and 7 keep it.
    std::vector<CPoint2i> candidates;
    // The grid has 80 points, the nearest 250 from the origin. That is well beyond the 50 within
    // which GetExpectedFacing would give the order's own facing, so the direction alone decides
    // here.
    for (int32_t dx = -1000; dx <= 1000; dx += 250)
        for (int32_t dy = -1000; dy <= 1000; dy += 250)
            if (dx != 0 || dy != 0)
                candidates.emplace_back(dx, dy);
    for (int32_t nSteps = 0; nSteps < 8; ++nSteps)
    {
        SCOPED_TRACE(nSteps);
        SBattalionOwners owners;
        CDivFormation divFormation(3);
        // The formation must be set in the division's action: without one the battalion keeps its
        // facing for every direction, and the large turns would go untested.
        owners.division.m_Action.m_pFormation = &divFormation;
        auto pBattalion = owners.MakeBattalion(1, 0, 1, CPoint2i(0, 0), 0.0f);
        // A newly made battalion counts as arrived and would return its own facing at once, so the
        // flag is cleared first.
        pBattalion->m_bArrivalReported = false;
        CPoint2i target = UNSET_POINT;
        for (const CPoint2i& candidate : candidates)
        {
            if (COrientation(CPoint2i(0, 0), candidate).GetDirection(8, false) == nSteps)
                target = candidate;
        }
        ASSERT_NE(target, UNSET_POINT);
        pBattalion->m_StandingOrder.m_ptTarget = target;
        COrientation direction(CPoint2i(0, 0), target);
        bool bKeeps = nSteps < 2 || nSteps == 7;
        float fExpected = bKeeps ? 0.0f : divFormation.GetSlotFacing(1, direction).GetAngle();
        EXPECT_FLOAT_EQ(pBattalion->GetExpectedFacing().GetAngle(), fExpected);
    }
}

// The conditions are changed one at a time on the same battalion, so the order of the steps
// matters. The facings 90 (its own) and 200 (the order's) show which source was used.
TEST(BattalionGeometryTest, ExpectedFacingShortCuts)
{
    SBattalionOwners owners;
    auto pBattalion = owners.MakeBattalion(1, 0, 1, CPoint2i(0, 0), 90.0f);
    COrientation orderFacing;
    orderFacing.SetAngle(200.0f);
    pBattalion->m_StandingOrder.m_Facing = orderFacing;
    pBattalion->m_StandingOrder.m_ptTarget = CPoint2i(30, 30);
    // Reported arrival, no target, within 50 of the target, no formation in the division's action.
    EXPECT_FLOAT_EQ(pBattalion->GetExpectedFacing().GetAngle(), 90.0f);
    pBattalion->m_bArrivalReported = false;
    // The target (30, 30) is about 42 away, within the limit of 50, so the battalion turns to the
    // facing of its order.
    EXPECT_FLOAT_EQ(pBattalion->GetExpectedFacing().GetAngle(), 200.0f);
    pBattalion->m_StandingOrder.m_ptTarget = UNSET_POINT;
    EXPECT_FLOAT_EQ(pBattalion->GetExpectedFacing().GetAngle(), 90.0f);
    pBattalion->m_StandingOrder.m_ptTarget = CPoint2i(0, 5000);
    // The target is far enough to call for a large turn, but the division's action holds no
    // formation to give a slot facing, so the battalion keeps its own.
    EXPECT_FLOAT_EQ(pBattalion->GetExpectedFacing().GetAngle(), 90.0f);
}

TEST(BattalionGeometryTest, RenumberingPutsLostUnitsAfterTheOnesInTheFight)
{
    SBattalionOwners owners;
    auto pBattalion = owners.MakeBattalion(1, 0, 6);
    CUnitList& units = pBattalion->m_Units;
    units.GetAt(0)->m_bEliminated = true;
    units.GetAt(3)->m_bEliminated = true;
    // Set by hand to agree with the four units not eliminated; marking units directly does not
    // change the count.
    pBattalion->m_nUnitCount = 4;
    pBattalion->RenumberUnits();
    std::vector<int32_t> numbers;
    for (const CUnit* pUnit : units)
        numbers.push_back(pUnit->m_nUnitNo);
    // The list order stays as it was and only the numbers change. The remaining units at positions
    // 1, 2, 4 and 5 take 0 to 3, and the lost ones at 0 and 3 take 4 and 5. After this a unit's
    // number is no longer its list position.
    EXPECT_EQ(numbers, (std::vector<int32_t>{4, 0, 1, 5, 2, 3}));
    // Unit number 0 is now one still in the fight.
    EXPECT_EQ(units.GetUnit(0, false, true), units.GetAt(1));
    EXPECT_EQ(pBattalion->GetLeaderPosition(), units.GetAt(1)->GetPosition());
}

// The battalion is at its target within a distance of 100, the limit included: (60, 80) is exactly
// 100 away, (61, 80) about 100.6. An order to resume or a pending order each makes the answer
// false, even at distance 0.
TEST(BattalionGeometryTest, AtActionTargetOnlyWithoutWorkLeft)
{
    SBattalionOwners owners;
    auto pBattalion = owners.MakeBattalion(1, 0, 1, CPoint2i(0, 0));
    pBattalion->m_Action.m_ptTarget = CPoint2i(60, 80);
    EXPECT_TRUE(pBattalion->IsAtActionTarget());
    pBattalion->m_Action.m_ptTarget = CPoint2i(61, 80);
    EXPECT_FALSE(pBattalion->IsAtActionTarget());
    pBattalion->m_Action.m_ptTarget = CPoint2i(0, 0);
    pBattalion->m_bResumeStandingOrder = true;
    EXPECT_FALSE(pBattalion->IsAtActionTarget());
    pBattalion->m_bResumeStandingOrder = false;
    pBattalion->m_PendingOrders.PushBack(new COrder(__LINE__, __FILE__, 16, CPoint2i(0, 0), 7, COrientation()),
                                         __LINE__, __FILE__);
    EXPECT_FALSE(pBattalion->IsAtActionTarget());
}

// The battalion keeps a ground class of its own. A change in the division does not show in it
// until UpdateWallFlag copies it, which needs a battlefield.
TEST(BattalionGeometryTest, GroundClassAndWallFlagFollowTheDivision)
{
    SBattalionOwners owners;
    auto pBattalion = owners.MakeBattalion(1, 0, 3);
    EXPECT_EQ(pBattalion->GetGroundClass(), 1);
    owners.division.m_nGroundClass = 2;
    // Without a battlefield nothing changes.
    pBattalion->UpdateWallFlag();
    EXPECT_EQ(pBattalion->GetGroundClass(), 1);
}

TEST(BattalionGeometryTest, PointTowardsRectScalesTheWayToItsCentre)
{
    CBattalion battalion;
    battalion.m_ptPosition = CPoint2i(100, 100);
    // The centre is (300, 400), so the way from (100, 100) is (200, 300) and half of it leads to
    // (200, 250).
    EXPECT_EQ(battalion.GetPointTowardsRect(CRect2i(200, 300, 400, 500), 0.5), CPoint2i(200, 250));
    // Half up: 0.25 x 10 = 2.5 becomes 3, 0.25 x -10 = -2.5 becomes -2.
    EXPECT_EQ(battalion.GetPointTowardsRect(CRect2i(105, 85, 115, 95), 0.25), CPoint2i(103, 98));
}

namespace
{
// A battalion of five units around (200, 500) on an open field of 1000 x 1000, its standing order
// of type 16 (leash 375) leading to the target.
struct SFieldBattalion
{
    explicit SFieldBattalion(const CPoint2i& target)
    {
        MakeOpenField(field, 100, 100);
        pBattalion = owners.MakeBattalion(1, 0, 5, CPoint2i(200, 500));
        pBattalion->m_pBattlefield = &field;
        pBattalion->m_StandingOrder.m_nType = 16;
        pBattalion->m_StandingOrder.m_ptTarget = target;
        // Must come after the order type is set, because the leash is worked out from that type
        // and stored; a later change of type would leave the old leash in force.
        pBattalion->UpdateLeashDistance();
    }

    // The battalion is declared last and so destroyed first, while the field and the owners it
    // points to still exist.
    CBattlefield field;
    SBattalionOwners owners;
    std::unique_ptr<CBattalion> pBattalion;
};
} // namespace

// The limit is the leash plus a margin of 50, or of 500 on an assault route. At 600 the same
// distance is far under the first (425) and near under the second (875). A distance past 875 would
// put the target beyond x = 1075, outside the field, so no row crosses that limit.
TEST(BattalionGeometryTest, FarFromTheOrderTargetBeyondTheLeashAndItsMargin)
{
    struct SCase
    {
        int32_t nDistance;
        bool bAssaultRoute;
        bool bFar;
    };
    // Leash 375: 425 with the near margin, 875 without it (the division's route leads to a wall).
    const SCase cases[] = {{300, false, false}, {600, false, true}, {600, true, false}, {700, true, false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nDistance << (c.bAssaultRoute ? " assault route" : ""));
        SFieldBattalion b(CPoint2i(200 + c.nDistance, 500));
        b.owners.division.m_bAssaultRoute = c.bAssaultRoute;
        EXPECT_EQ(b.pBattalion->IsFarFromOrderTarget(), c.bFar);
    }
    SFieldBattalion b(CPoint2i(700, 500));
    // From 100 before the target the path is within the leash less 100; from 300 before it is not.
    EXPECT_FALSE(b.pBattalion->IsPointBeyondLeash(CPoint2i(600, 500), -100));
    // The second argument is added to the leash: 375 - 100 = 275. The point at 600 is 100 from the
    // target and within it, the point at 400 is 300 away and beyond it.
    EXPECT_TRUE(b.pBattalion->IsPointBeyondLeash(CPoint2i(400, 500), -100));
}

// Ground class 2 sets the wall state in every unit and class 1 clears it again, so the update has
// to write both ways and not only add the flag.
TEST(BattalionGeometryTest, WallFlagGoesToTheBattalionAndItsUnits)
{
    SFieldBattalion b(CPoint2i(700, 500));
    b.owners.division.m_nGroundClass = 2;
    b.pBattalion->UpdateWallFlag();
    EXPECT_EQ(b.pBattalion->GetGroundClass(), 2);
    for (const CUnit* pUnit : b.pBattalion->m_Units)
        EXPECT_TRUE(pUnit->m_dwState & CUnit::STATE_ON_WALL);
    b.owners.division.m_nGroundClass = 1;
    b.pBattalion->UpdateWallFlag();
    EXPECT_EQ(b.pBattalion->GetGroundClass(), 1);
    for (const CUnit* pUnit : b.pBattalion->m_Units)
        EXPECT_FALSE(pUnit->m_dwState & CUnit::STATE_ON_WALL);
}

TEST(BattalionGeometryTest, OpenGroundNeedsMoreThanThreeUnitsAndNoAssaultRoute)
{
    SFieldBattalion b(CPoint2i(700, 500));
    EXPECT_TRUE(b.pBattalion->IsOnOpenGround());
    b.owners.division.m_bAssaultRoute = true;
    EXPECT_FALSE(b.pBattalion->IsOnOpenGround());
    b.owners.division.m_bAssaultRoute = false;
    // Only the count is lowered, while the list still holds five units, so the answer depends on
    // m_nUnitCount and not on the length of the list.
    b.pBattalion->m_nUnitCount = 3;
    EXPECT_FALSE(b.pBattalion->IsOnOpenGround());
}

TEST(BattalionGeometryTest, UnitsCentreIsTheMeanOfTheUnitsInPlace)
{
    SFieldBattalion b(CPoint2i(700, 500));
    // Units 0 to 2 count: x is 601 / 3 and y is 901 / 3, which truncate to (200, 300). Were the
    // inactive unit 2 left out, as in the mean position, the result would be (150, 200).
    PlaceUnits(*b.pBattalion, {{100, 100}, {201, 301}, {300, 500}, {900, 900}, {900, 100}});
    b.pBattalion->m_Units.GetAt(3)->m_bEliminated = true;
    b.pBattalion->m_Units.GetAt(4)->m_nRegroupDelay = 2;
    // Inactive units count here.
    b.pBattalion->m_Units.GetAt(2)->m_bActive = false;
    EXPECT_EQ(b.pBattalion->GetUnitsCentre(), CPoint2i(200, 300));
}
