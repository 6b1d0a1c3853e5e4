/*
 * Runs the three maneuver methods of the own army, one for each wing and one for the centre, and
 * checks which calls and orders come out. Most tests build a field, choose a formation type with
 * UseType, run a part through RunSwitch or directly, and compare what the army recorded in m_Calls
 * and m_Orders. The tests of type 103 follow state that lasts from one call to the next: the
 * formation in use, the plan stage and the distance of the last advance. There the order and
 * number of calls matter, so such a test keeps one field through its whole sequence.
 */
#include "ManeuverFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace maneuver_rows;
using EPart = CArmy::EManeuverPart;

namespace
{
// Turns a part into the method call for it, so that one table can mix wings and centre. A part
// outside the three cases would run nothing, and a test expecting no calls would then pass without
// testing anything; a new part needs its own case here.
void RunSwitch(CArmy& army, EPart part)
{
    switch (part)
    {
    case EPart::WING_BANDS_0_AND_1:
        army.ManeuverWingBands0And1();
        break;
    case EPart::CENTRE:
        army.ManeuverCentre();
        break;
    case EPart::WING_BANDS_4_AND_5:
        army.ManeuverWingBands4And5();
        break;
    }
}

// One formation type run through one part, with the calls that must come of it. The name serves
// only the failure message, so the type and part in it must be kept in step with the fields by
// hand.
struct SSwitchCase
{
    const char* pName;
    EPart part;
    int32_t nType;
    // Each entry gives the division number, the x and y offset from that division's slot, and the
    // primitive it is called with. {6, 0, 600, ...} thus means division 6, with an offset of (0,
    // 600).
    std::vector<SExpectedManeuverCall> calls;
};

// The distance of the type-103 plan's advance.
constexpr int32_t ADVANCE = 200;
} // namespace

// Each row gets a field of its own, so no call, stage or formation of one type can leak into the
// next.
TEST(ManeuverSwitches, EachTypeOrdersItsDivisionsAsItsRowsSay)
{
    // The same type may order different divisions in each part. Type 102 sends 6 and 3 in wing
    // 4-5, 5 and 9 in wing 0-1, and 1, 4, 8, 2 and 3 in the centre, so a part's rows can't be
    // derived from those of another.
    const SSwitchCase cases[] = {
        {"wing 4-5, -999",
         EPart::WING_BANDS_4_AND_5,
         -999,
         {{3, 0, 600, P(1, 300, 0, 2, 1)}, {6, 0, 600, P(1, 300, 0, 2, 1)}, {10, 0, 600, P(1, 300, 0, 2, 1)}}},
        {"wing 4-5, -998",
         EPart::WING_BANDS_4_AND_5,
         -998,
         {{3, -300, 1000, O()}, {6, -300, 1000, O()}, {10, -300, 1000, O()}}},
        {"wing 4-5, -995",
         EPart::WING_BANDS_4_AND_5,
         -995,
         {{3, 100, 200, A(1, 300, 400, 500, 7, 2, 0)},
          {6, 200, 700, A(0, 300, 400, 500, 7, 1, 0)},
          {10, 100, 900, A(0, 300, 400, 500, 7, 2, 1)}}},
        {"wing 4-5, -991",
         EPart::WING_BANDS_4_AND_5,
         -991,
         {{1, 300, 500, A(2, 200, 400, 400, 0, 2, 0)},
          {3, 300, 500, A(1, 200, 400, 400, 0, 2, 0)},
          {6, 0, 500, A(1, 200, 400, 400, 0, 2, 0)},
          {10, 0, 500, P(1, 200, 0, 2, 0)}}},
        {"wing 4-5, -984",
         EPart::WING_BANDS_4_AND_5,
         -984,
         {{3, 100, -200, A(1, 200, 400, 400, 0, 2, 0)},
          {6, 0, -200, A(2, 200, 500, 500, 0, 2, 0)},
          {10, 100, 900, A(3, 200, 400, 400, 2, 2, 1)}}},
        {"wing 4-5, 102",
         EPart::WING_BANDS_4_AND_5,
         102,
         {{6, 0, 600, P(0, 200, 7, 512, 0)}, {3, 0, 800, P(0, 300, 7, 2, 0)}}},
        {"wing 0-1, -998",
         EPart::WING_BANDS_0_AND_1,
         -998,
         {{2, -300, 1000, O()}, {5, -300, 1000, O()}, {9, -300, 1000, O()}}},
        {"wing 0-1, -997",
         EPart::WING_BANDS_0_AND_1,
         -997,
         {{2, -200, 300, P(1, 300, 0, 2, 0)}, {5, -250, 700, P(1, 300, 0, 2, 0)}, {9, -100, 900, P(1, 300, 0, 2, 1)}}},
        {"wing 0-1, -994",
         EPart::WING_BANDS_0_AND_1,
         -994,
         {{5, -100, 600, P(1, 200, 0, 512, 0)}, {9, -200, 800, P(2, 300, 1, 2, 1)}}},
        {"wing 0-1, -991",
         EPart::WING_BANDS_0_AND_1,
         -991,
         {{1, -300, 500, A(0, 200, 400, 400, 0, 2, 0)},
          {2, 300, 500, A(1, 200, 400, 400, 0, 2, 0)},
          {5, 0, 500, A(1, 200, 400, 400, 0, 2, 0)},
          {9, 0, 500, A(1, 200, 400, 400, 0, 2, 0)}}},
        {"wing 0-1, -988",
         EPart::WING_BANDS_0_AND_1,
         -988,
         {{5, -300, 700, A(2, 200, 700, 700, 1, 2, 0)}, {9, -400, 900, A(2, 300, 700, 700, 1, 2, 1)}}},
        {"wing 0-1, 102",
         EPart::WING_BANDS_0_AND_1,
         102,
         {{5, 0, 600, P(2, 200, 1, 512, 0)}, {9, 0, 800, P(2, 300, 1, 2, 1)}}},
        {"centre, -995",
         EPart::CENTRE,
         -995,
         {{1, 0, 500, A(1, 300, 400, 500, 0, 512, 0)},
          {4, -200, 700, A(1, 300, 400, 500, 0, 1, 0)},
          {8, 200, 900, A(1, 300, 400, 500, 0, 512, 0)}}},
        {"centre, -991",
         EPart::CENTRE,
         -991,
         {{1, 0, 500, A(1, 200, 400, 400, 0, 2, 0)},
          {4, 0, 500, A(1, 200, 400, 400, 0, 2, 0)},
          {8, 0, 500, A(1, 200, 400, 400, 0, 2, 0)},
          {2, 300, 500, A(2, 200, 400, 400, 0, 2, 0)},
          {3, -300, 500, A(0, 200, 400, 400, 0, 2, 0)}}},
        {"centre, -984",
         EPart::CENTRE,
         -984,
         {{1, 0, 500, P(1, 200, 0, 2, 0)}, {4, 0, 500, P(0, 200, 7, 2, 0)}, {8, 0, 500, P(2, 200, 1, 2, 0)}}},
        {"centre, 102",
         EPart::CENTRE,
         102,
         {{1, 0, 500, P(1, 200, 0, 2, 1)},
          {4, 0, 500, P(1, 200, 0, 2, 1)},
          {8, 0, 500, P(1, 200, 0, 2, 1)},
          {2, 100, 500, P(1, 200, 0, 2, 1)},
          {3, -100, 500, P(1, 200, 0, 2, 1)}}},
    };
    for (const SSwitchCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        SManeuverTableField f;
        f.UseType(c.nType);
        // A nonzero army offset, different in x and y, so that losing it or swapping its axes
        // would show. The rows above are written without it: they hold the offsets of the
        // divisions alone.
        f.Own().m_ptPosOffset = CPoint2i(40, -70);
        RunSwitch(f.Own(), c.part);
        ExpectManeuverCalls(f, c.calls);
    }
}

// A type may have rows for one part and none for another. Type -998 orders three divisions in each
// wing, yet its centre must stay silent, and the same holds for the centre of -997.
TEST(ManeuverSwitches, TypesWithoutRowsChangeNothing)
{
    const struct
    {
        EPart part;
        int32_t nType;
    } cases[] = {{EPart::WING_BANDS_0_AND_1, SManeuverTableField::UNLISTED_TYPE},
                 {EPart::CENTRE, SManeuverTableField::UNLISTED_TYPE},
                 {EPart::WING_BANDS_4_AND_5, SManeuverTableField::UNLISTED_TYPE},
                 {EPart::WING_BANDS_4_AND_5, SManeuverTableField::OTHER_TYPE},
                 {EPart::CENTRE, -998},
                 {EPart::CENTRE, -997},
                 {EPart::CENTRE, -992}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nType);
        SManeuverTableField f;
        f.UseType(c.nType);
        // A stage other than 0 makes a wrongful reset visible; with 0 the last check would pass
        // even if the call had cleared the stage.
        f.Own().m_nFormationPlanStage = 1;
        RunSwitch(f.Own(), c.part);
        EXPECT_TRUE(f.Own().m_Calls.empty());
        EXPECT_TRUE(f.Own().m_Orders.empty());
        // Besides giving no orders, the call must leave the army in the formation it came with.
        EXPECT_EQ(f.Own().m_pArmyFormation, f.Formation(c.nType));
        EXPECT_EQ(f.Own().m_nFormationPlanStage, 1);
    }
}

// The centre rows of -991 name 1, 4, 8, 2 and 3. With 1 and 4 gone, the calls for 8, 2 and 3 must
// keep exactly their usual numbers: no other division takes over, and no offset shifts to close
// the gap.
TEST(ManeuverSwitches, AnEliminatedDivisionLosesOnlyItsOwnOrder)
{
    SManeuverTableField f;
    f.UseType(-991);
    f.Eliminate({1, 4});
    f.Own().ManeuverCentre();
    ExpectManeuverCalls(f, {{8, 0, 500, A(1, 200, 400, 400, 0, 2, 0)},
                            {2, 300, 500, A(2, 200, 400, 400, 0, 2, 0)},
                            {3, -300, 500, A(0, 200, 400, 400, 0, 2, 0)}});
}

// Uses the first row of type 102 in wing 0-1, division 5 with the offset (0, 600). At 180 degrees
// that offset becomes (0, -600), and the slot is subtracted from the army's position instead of
// added.
TEST(ManeuverSwitches, TheOffsetIsTurnedWithTheArmysFacing)
{
    SManeuverTableField f;
    f.UseType(102);
    f.Own().m_Orientation.SetAngle(180.0f);
    f.Own().ManeuverWingBands0And1();
    // An ASSERT, since the next check reads the first entry and must not run on an empty list.
    ASSERT_EQ(f.Own().m_Calls.size(), 2u);
    // Facing south the slot and the offset (0, 600) both turn half round.
    EXPECT_EQ(f.Own().m_Calls[0].target, f.Own().m_ptPosition - SManeuverTableField::Slot(5) + CPoint2i(0, -600));
}

// With m_bPassOn set, the calls go on to become real orders, which m_Orders records. Both types
// run at the same tick, so the difference between them comes from the primitive in their rows and
// not from the time.
TEST(ManeuverSwitches, PointOrdersActOnEveryCallWhileTheOtherPrimitivesWaitForTheirTick)
{
    SManeuverTableField f;
    f.Own().m_bPassOn = true;
    // A tick at which the rows of -999 give no order. Changing it could let them through and break
    // the check below.
    f.Own().m_nAITick = 5;
    f.UseType(-999);
    f.Own().ManeuverWingBands4And5();
    EXPECT_TRUE(f.Own().m_Orders.empty());

    // Reuses the field on purpose: m_Orders is still empty here, so the count of three below
    // belongs to type -998 alone.
    f.UseType(-998);
    f.Own().ManeuverWingBands4And5();
    ASSERT_EQ(f.Own().m_Orders.size(), 3u);
    const int32_t anDivisions[] = {3, 6, 10};
    for (size_t i = 0; i < 3; ++i)
    {
        const CManeuverTableArmy::SOrder& order = f.Own().m_Orders[i];
        EXPECT_EQ(order.nDivNo, anDivisions[i]);
        EXPECT_EQ(order.nType, ORDER_ATTACK);
        // The row's offset (-300, 1000) gives the middle of the scatter. The order's target can't
        // be compared for equality, only held to a range on each axis.
        const CPoint2i point = f.PointOf(order.nDivNo, -300, 1000);
        // Scattered by up to 20 each way.
        EXPECT_LE(std::abs(order.target.x - point.x), 20);
        EXPECT_LE(std::abs(order.target.y - point.y), 20);
        const CDivision* pDivision = f.Division(order.nDivNo);
        // The order must also leave its marks on the division itself, here already after a single
        // call.
        EXPECT_EQ(pDivision->m_dwStatusFlags, 0x4000u);
        EXPECT_EQ(pDivision->m_nBusyCountdown, 500);
    }
}

// The army is put straight into the wing's formation, with the stage still at 0. Three calls must
// not start the plan, whereas an army that begins in the root of type 103 reaches stage 2 with its
// first call.
TEST(ManeuverSwitches, Type103AtStageZeroInAFormationOfItsMaskWaits)
{
    SManeuverTableField f;
    f.UseType(SManeuverTableField::WING_45_FORMATION);
    for (int32_t i = 0; i < 3; ++i)
        f.Own().ManeuverWingBands4And5();
    EXPECT_EQ(f.Own().m_nFormationPlanStage, 0);
    EXPECT_EQ(f.Own().m_pArmyFormation, f.Formation(SManeuverTableField::WING_45_FORMATION));
    EXPECT_TRUE(f.Own().m_Orders.empty());
    EXPECT_TRUE(f.Own().m_Calls.empty());
}

// The first call does three things at once: it changes the formation, sets the stage to 2 and
// gives orders. These orders don't come from maneuver rows, which is why m_Calls is still empty at
// the end although m_Orders was filled.
TEST(ManeuverSwitches, Type103WingTakesTheFormationOfItsMaskAndHoldsAtStageTwo)
{
    SManeuverTableField f;
    f.UseType(SManeuverTableField::TYPE_103);
    f.Own().ManeuverWingBands4And5();
    EXPECT_EQ(f.Own().m_pArmyFormation, f.Formation(SManeuverTableField::WING_45_FORMATION));
    EXPECT_EQ(f.Own().m_nFormationPlanStage, 2);
    EXPECT_FALSE(f.Own().m_Orders.empty());

    // Ready, but the formation list gives no larger formation: nothing more happens.
    f.Own().m_Orders.clear();
    for (int32_t i = 0; i < 3; ++i)
        f.Own().ManeuverWingBands4And5();
    EXPECT_EQ(f.Own().m_pArmyFormation, f.Formation(SManeuverTableField::WING_45_FORMATION));
    EXPECT_EQ(f.Own().m_nFormationPlanStage, 2);
    EXPECT_EQ(f.Own().m_nLastAdvanceDistance, 0);
    EXPECT_TRUE(f.Own().m_Orders.empty());
    EXPECT_TRUE(f.Own().m_Calls.empty());
}

// The army begins in the other wing's formation, so the first call has to leave it for the root.
// The second call starts from the root and must end there again, with the stage still at 2.
TEST(ManeuverSwitches, Type103WingWithoutAFormationOfItsMaskReturnsToTheRootOnEveryCall)
{
    SManeuverTableField f;
    // Clearing the mask is what keeps the wing from finding its formation; the formation itself
    // stays in the field.
    f.Formation(SManeuverTableField::WING_01_FORMATION)->m_dwUnitTypeMask = 0;
    f.UseType(SManeuverTableField::WING_45_FORMATION);
    f.Own().m_nFormationPlanStage = 2;
    for (int32_t i = 0; i < 2; ++i)
    {
        f.Own().ManeuverWingBands0And1();
        EXPECT_EQ(f.Own().m_pArmyFormation, f.Formation(SManeuverTableField::TYPE_103));
        EXPECT_EQ(f.Own().m_nFormationPlanStage, 2);
    }
    EXPECT_TRUE(f.Own().m_Orders.empty());
    EXPECT_TRUE(f.Own().m_Calls.empty());
}

// Each wing wants its own formation, and both share the army's single one. So the second wing
// undoes the choice of the first in every step, and the army never gets past stage 2.
TEST(ManeuverSwitches, Type103WithBothWingsInOneStepSwitchesTheFormationTwice)
{
    SManeuverTableField f;
    f.UseType(SManeuverTableField::TYPE_103);
    for (int32_t nStep = 0; nStep < 3; ++nStep)
    {
        f.Own().ManeuverWingBands4And5();
        // Checked between the two calls, because the second one overwrites the formation and would
        // hide the first switch.
        EXPECT_EQ(f.Own().m_pArmyFormation, f.Formation(SManeuverTableField::WING_45_FORMATION));
        f.Own().ManeuverWingBands0And1();
        EXPECT_EQ(f.Own().m_pArmyFormation, f.Formation(SManeuverTableField::WING_01_FORMATION));
        EXPECT_EQ(f.Own().m_nFormationPlanStage, 2);
    }
}

// The rows are six successive calls on one field, so their order is part of the test. The first
// call enters the centre formation without advancing, the next two each take a larger formation
// and advance by 200. The fourth only raises the stage from 2 to 3, and the last two advance
// within the same formation.
TEST(ManeuverSwitches, Type103CentreGoesForwardThroughLargerFormationsThenOnInTheLast)
{
    SManeuverTableField f;
    f.UseType(SManeuverTableField::TYPE_103);
    const struct
    {
        int32_t nFormation;
        int32_t nStage;
        bool bAdvanced;
    } steps[] = {
        {SManeuverTableField::CENTRE_FORMATION, 2, false},  {SManeuverTableField::CENTRE_FORMATION_3, 2, true},
        {SManeuverTableField::CENTRE_FORMATION_4, 2, true}, {SManeuverTableField::CENTRE_FORMATION_4, 3, false},
        {SManeuverTableField::CENTRE_FORMATION_4, 3, true}, {SManeuverTableField::CENTRE_FORMATION_4, 3, true}};
    for (const auto& step : steps)
    {
        // Cleared before each call, so that 200 afterwards proves a new advance and isn't left
        // over from the previous step.
        f.Own().m_nLastAdvanceDistance = 0;
        f.Own().ManeuverCentre();
        EXPECT_EQ(f.Own().m_pArmyFormation, f.Formation(step.nFormation));
        EXPECT_EQ(f.Own().m_nFormationPlanStage, step.nStage);
        EXPECT_EQ(f.Own().m_nLastAdvanceDistance, step.bAdvanced ? ADVANCE : 0);
    }
    EXPECT_TRUE(f.Own().m_Calls.empty());
}

// Tries both sides of the limit: at a count of 1000 the advance goes on, at 1001 it is stopped.
TEST(ManeuverSwitches, Type103StopsTheAdvanceAfterMoreThan1000UnreadyCalls)
{
    const struct
    {
        EPart part;
        int32_t nFormation;
    } cases[] = {{EPart::WING_BANDS_4_AND_5, SManeuverTableField::WING_45_FORMATION},
                 {EPart::CENTRE, SManeuverTableField::CENTRE_FORMATION}};
    for (const auto& c : cases)
    {
        SManeuverTableField f;
        f.UseType(c.nFormation);
        f.Own().m_nFormationPlanStage = 2;
        // A division still holding its last order keeps the army unready without counting the call.
        f.Division(4)->m_nOrderHoldTimer = 10;
        f.Own().m_nReadyCallCount = 1000;
        RunSwitch(f.Own(), c.part);
        EXPECT_FALSE(f.Own().m_bStopAdvance);
        // Set by hand, since the calls of this test don't raise the count themselves.
        f.Own().m_nReadyCallCount = 1001;
        RunSwitch(f.Own(), c.part);
        EXPECT_TRUE(f.Own().m_bStopAdvance);
        // Stopping the advance leaves the plan where it was; the stage neither rises nor falls
        // back.
        EXPECT_EQ(f.Own().m_nFormationPlanStage, 2);
    }
}

// Stage 3 is passed in one call, which advances and moves on to stage 4 without ordering a
// division. At stage 4 the army advances again and the rows are run as well.
TEST(ManeuverSwitches, Type103WingsAtTheirLastStagesAdvanceAndSendTheLineForward)
{
    const struct
    {
        EPart part;
        int32_t nFormation;
        // The two lists mirror each other: 2 and 3 change places, as do 5 and 6, while 1, 4, 8, 9
        // and 10 appear in both. An edit to one wing usually needs its counterpart in the other.
        std::vector<SExpectedManeuverCall> calls;
    } cases[] = {
        {EPart::WING_BANDS_4_AND_5,
         SManeuverTableField::WING_45_FORMATION,
         {{2, 0, -200, A(3, 300, 700, 700, 0, 512, 0)},
          {5, 0, -200, A(3, 300, 1500, 1500, 0, 512, 0)},
          {3, 0, -200, A(0, 200, 500, 500, 0, 512, 0)},
          {1, 0, -200, A(0, 200, 500, 500, 0, 512, 0)},
          {6, 0, -200, A(1, 200, 500, 500, 0, 2, 0)},
          {4, 0, -200, A(1, 200, 500, 500, 0, 2, 0)},
          {9, 0, -200, A(1, 200, 500, 500, 0, 2, 0)},
          {10, 0, -200, A(1, 200, 500, 500, 0, 2, 0)},
          {8, 0, -200, A(1, 200, 500, 500, 0, 2, 0)}}},
        {EPart::WING_BANDS_0_AND_1,
         SManeuverTableField::WING_01_FORMATION,
         {{3, 0, -200, A(3, 300, 700, 700, 0, 512, 0)},
          {6, 0, -200, A(3, 300, 1500, 1500, 0, 512, 0)},
          {2, 0, -200, A(2, 200, 500, 500, 0, 512, 0)},
          {1, 0, -200, A(2, 200, 500, 500, 0, 512, 0)},
          {5, 0, -200, A(1, 200, 500, 500, 0, 2, 0)},
          {4, 0, -200, A(1, 200, 500, 500, 0, 2, 0)},
          {9, 0, -200, A(1, 200, 500, 500, 0, 2, 0)},
          {10, 0, -200, A(1, 200, 500, 500, 0, 2, 0)},
          {8, 0, -200, A(1, 200, 500, 500, 0, 2, 0)}}},
    };
    for (const auto& c : cases)
    {
        SManeuverTableField f;
        f.UseType(c.nFormation);
        f.Own().m_nFormationPlanStage = 3;
        RunSwitch(f.Own(), c.part);
        EXPECT_EQ(f.Own().m_nFormationPlanStage, 4);
        EXPECT_EQ(f.Own().m_nLastAdvanceDistance, ADVANCE);
        EXPECT_TRUE(f.Own().m_Calls.empty());
        // Without this reset the second advance couldn't be told from the first, as both are 200.
        f.Own().m_nLastAdvanceDistance = 0;
        // The points of the orders are those of the army after its advance.
        RunSwitch(f.Own(), c.part);
        EXPECT_EQ(f.Own().m_nFormationPlanStage, 4);
        EXPECT_EQ(f.Own().m_nLastAdvanceDistance, ADVANCE);
        ExpectManeuverCalls(f, c.calls);
    }
}
