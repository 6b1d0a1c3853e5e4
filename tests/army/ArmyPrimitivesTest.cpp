/*
 * Puts a few divisions on a small test field, calls one of the army's order or search methods
 * directly and checks what came of it. Orders issued by the recording army pile up in m_Issued, so
 * a test either clears the list between calls or indexes the later entries. The tests also read
 * back the marks, countdown and target that an order leaves on the division, and the number of
 * draws from the global random stream, which has to be seeded before the order under test. Facings
 * are in degrees with 0 north and 90 east, and y grows to the south.
 */
#include "AIPlansFixtures.h"

#include "foundation/MathHelpers.h"

#include <gtest/gtest.h>

namespace
{
constexpr DWORD AI_HOLD = CDivision::STATUS_BUSY;

// A division far from every target the tests use, so that no order is skipped as already done.
CDivision* AddFarDivision(SAIPlansField& f, int32_t nDivNo = 1)
{
    // The repeat-order test counts on this exact place too: its second target (4060, 2950) must
    // lie within 100 of it.
    return f.AddDivision(f.Own(), nDivNo, CPoint2i(4000, 3000));
}
} // namespace

// The two ends of an axis follow different rules. At the near end only a negative coordinate is
// moved, to 200, so 150 stays as it is. At the far end everything past 7800 across or 5800 down is
// pulled back, even a point such as 7900 that is still on the field.
TEST(ArmyPrimitives, OrderTargetsOffTheFieldAreClampedAsymmetrically)
{
    SAIPlansField f;
    CDivision* pDivision = AddFarDivision(f);
    const struct
    {
        CPoint2i target, expected;
    } cases[] = {
        {CPoint2i(-5, 2000), CPoint2i(200, 2000)},    {CPoint2i(150, 2000), CPoint2i(150, 2000)},
        {CPoint2i(7900, 2000), CPoint2i(7800, 2000)}, {CPoint2i(9000, 2000), CPoint2i(7800, 2000)},
        {CPoint2i(2000, -1), CPoint2i(2000, 200)},    {CPoint2i(2000, 6500), CPoint2i(2000, 5800)},
    };
    for (const auto& c : cases)
    {
        f.Own().m_Issued.clear();
        // After the facing code come the switch for choosing a formation by order type, the busy
        // countdown (50), the scatter (0, so the target is exact) and the target's army and
        // division number, both -1 for an order to a bare point.
        f.Own().OrderDivisionToPoint(pDivision, ORDER_MOVE, c.target, AI_HOLD, 0, false, 50, 0, -1, -1);
        ASSERT_EQ(f.Own().m_Issued.size(), 1u);
        EXPECT_EQ(f.Own().m_Issued[0].m_Target, c.expected) << c.target.x << "," << c.target.y;
    }
}

// The order of the draws matters because battles must replay from a seed: swapping x and y would
// give other targets from the same stream.
TEST(ArmyPrimitives, ScatterDrawsXThenYBeforeTheClamp)
{
    SAIPlansField f;
    CDivision* pDivision = AddFarDivision(f);
    MATH_SeedRandomStream(0, 4242);
    // The peek runs the same seed on its own, so it foretells the order's two draws without being
    // counted among them.
    SAIPlansField::SStreamPeek peek(4242);
    const int32_t dx = peek.Next(-50, 50);
    const int32_t dy = peek.Next(-50, 50);
    f.Own().OrderDivisionToPoint(pDivision, ORDER_MOVE, CPoint2i(3000, 2000), AI_HOLD, 0, false, 50, 50, -1, -1);
    ASSERT_EQ(f.Own().m_Issued.size(), 1u);
    EXPECT_EQ(f.Own().m_Issued[0].m_Target, CPoint2i(3000 + dx, 2000 + dy));
    EXPECT_EQ(MATH_GetRandomCallCount(), 2);

    // Scattered beyond the near edge, the point is pulled well inside.
    MATH_SeedRandomStream(0, 4242);
    // Seeding again makes the order draw the same dx and dy. The scattered x lies between -150 and
    // -50, negative whatever is drawn, so the clamp gives 200, while y keeps its scatter. Clamping
    // before the scatter would give 200 + dx instead.
    f.Own().m_Issued.clear();
    f.Own().OrderDivisionToPoint(pDivision, ORDER_MOVE, CPoint2i(-100, 2000), AI_HOLD, 0, false, 50, 50, -1, -1);
    EXPECT_EQ(f.Own().m_Issued[0].m_Target, CPoint2i(200, 2000 + dy));
}

// A plain code is a number of 45 degree turns added to the army's facing and wrapped at 360. With
// the army at 90, code 7 gives 90 + 315 = 405, which is 45, the same as code -1.
TEST(ArmyPrimitives, FacingCodesTurnFromTargetFromFlagOrFromTheArmysFacing)
{
    SAIPlansField f;
    CRecordingArmy& army = f.Own();
    CDivision* pDivision = f.AddDivision(army, 1, CPoint2i(4000, 4000));
    army.m_Orientation.SetAngle(90.0f);
    const struct
    {
        int32_t nCode;
        float fExpected;
    } cases[] = {
        // The target (4000, 3000) lies north of the division: from it toward the division is south.
        {CArmy::FACING_CODE_FROM_TARGET, 180.0f},
        // The first standing flag lies west of the division: from it toward the division is east.
        {CArmy::FACING_CODE_FROM_FLAG, 90.0f},
        {0, 90.0f},
        {1, 135.0f},
        {7, 45.0f},
        {-1, 45.0f},
    };
    f.PlantFlag(army, 0, CPoint2i(3000, 4000))->m_nState = 3;
    f.PlantFlag(army, 1, CPoint2i(3000, 4000));
    for (const auto& c : cases)
    {
        army.m_Issued.clear();
        army.OrderDivisionToPoint(pDivision, ORDER_MOVE, CPoint2i(4000, 3000), AI_HOLD, c.nCode, false, 50, 0, -1, -1);
        ASSERT_EQ(army.m_Issued.size(), 1u) << c.nCode;
        EXPECT_NEAR(army.m_Issued[0].m_fFacing, c.fExpected, 0.01f) << c.nCode;
    }
}

// The limit of 1200 is exclusive: a charge from 1199 stays a charge and one from 1200 turns into
// an attack. Fatigue of 6000 has the same effect even at 500.
TEST(ArmyPrimitives, AChargeFromTooFarOrByTiredTroopsBecomesAnAttack)
{
    SAIPlansField f;
    CDivision* pDivision = f.AddDivision(f.Own(), 1, CPoint2i(1000, 3000));
    const struct
    {
        int32_t nDistance;
        int32_t nFatigue;
        int32_t nExpected;
    } cases[] = {
        {1199, 0, ORDER_CHARGE},
        {1200, 0, ORDER_ATTACK},
        {500, 6000, ORDER_ATTACK},
    };
    for (const auto& c : cases)
    {
        f.Own().m_Issued.clear();
        // The cases share one division, so the fatigue is set each time, or a tired case would
        // carry over into the next.
        pDivision->m_nFatigue = c.nFatigue;
        f.Own().OrderDivisionToPoint(pDivision, ORDER_CHARGE, CPoint2i(1000 + c.nDistance, 3000), AI_HOLD, 0, false, 50,
                                     0, -1, -1);
        ASSERT_EQ(f.Own().m_Issued.size(), 1u);
        EXPECT_EQ(f.Own().m_Issued[0].m_nType, c.nExpected) << c.nDistance;
    }
}

// An issued order writes the given mark and countdown onto the division and sets it busy. An order
// that is dropped as a repeat must leave all of that alone, or repeating it would keep renewing
// the countdown.
TEST(ArmyPrimitives, AnOrderStampsTheHoldMarksAndARepeatInPlaceIssuesNothing)
{
    SAIPlansField f;
    CDivision* pDivision = AddFarDivision(f);
    f.Own().OrderDivisionToPoint(pDivision, ORDER_MOVE, CPoint2i(2000, 2000), 0x800, 0, false, 120, 0, 1, 5);
    ASSERT_EQ(f.Own().m_Issued.size(), 1u);
    EXPECT_TRUE(f.Own().m_Issued[0].m_bClearQueue);
    EXPECT_EQ(f.Own().m_Issued[0].m_nTargetArmy, 1);
    EXPECT_EQ(f.Own().m_Issued[0].m_nTargetDivNo, 5);
    EXPECT_EQ(pDivision->m_dwStatusFlags, 0x800u);
    EXPECT_EQ(pDivision->m_nBusyCountdown, 120);
    EXPECT_TRUE(pDivision->m_bBusy);
    EXPECT_FALSE(pDivision->m_bStoreOrderFlag);

    // Standing within 100 of the target, in the same formation and facing: nothing, marks kept.
    pDivision->m_Facing.SetAngle(5.0f);
    // A value that no order here passes, so a countdown restarted at 50 would show.
    pDivision->m_nBusyCountdown = 7;
    // The target is 60 across and 50 up from the division, about 78 away and so inside the 100.
    // The facing of 5 degrees set above is close enough to the army's north to count as the same.
    f.Own().OrderDivisionToPoint(pDivision, ORDER_MOVE, CPoint2i(4060, 2950), AI_HOLD, 0, false, 50, 0, -1, -1);
    EXPECT_EQ(f.Own().m_Issued.size(), 1u);
    EXPECT_EQ(pDivision->m_dwStatusFlags, 0x800u);
    EXPECT_EQ(pDivision->m_nBusyCountdown, 7);
}

TEST(ArmyPrimitives, ADivisionUnderAForcedActionGetsNoOrderAndKeepsItsMarks)
{
    SAIPlansField f;
    CDivision* pDivision = AddFarDivision(f);
    // A running lure-out timer is enough to count as a forced action. The order is refused before
    // any mark is written, so the flags below survive.
    pDivision->m_nLureOutTimer = 3;
    pDivision->m_dwStatusFlags = 0x101;
    f.Own().OrderDivisionToPoint(pDivision, ORDER_MOVE, CPoint2i(2000, 2000), AI_HOLD, 0, false, 50, 0, -1, -1);
    EXPECT_TRUE(f.Own().m_Issued.empty());
    EXPECT_EQ(pDivision->m_dwStatusFlags, 0x101u);
}

// With no suitable formation the division keeps its own and the random stream is not touched. A
// draw made anyway would shift every later random result of a battle.
TEST(ArmyPrimitives, FormationByOrderTypeDrawsOnlyWhenSomeFormationSuits)
{
    SAIPlansField f;
    CDivision* pDivision = AddFarDivision(f);
    MATH_SeedRandomStream(0, 7);
    f.Own().OrderDivisionToPoint(pDivision, ORDER_DEFEND, CPoint2i(2000, 2000), AI_HOLD, 0, true, 50, 0, -1, -1);
    EXPECT_EQ(MATH_GetRandomCallCount(), 0);
    EXPECT_EQ(f.Own().m_Issued[0].m_nFormationID, SAIPlansField::DIV_FORMATION_ID);

    // The mask is matched against the order type. One suitable formation still costs one draw,
    // although there is nothing to choose between.
    f.formations.m_DivFormations.GetFormation(SAIPlansField::OTHER_DIV_FORMATION_ID)->m_dwUnitTypeMask = ORDER_DEFEND;
    f.Own().OrderDivisionToPoint(pDivision, ORDER_DEFEND, CPoint2i(2000, 2000), AI_HOLD, 0, true, 50, 0, -1, -1);
    EXPECT_EQ(MATH_GetRandomCallCount(), 1);
    EXPECT_EQ(f.Own().m_Issued[1].m_nFormationID, SAIPlansField::OTHER_DIV_FORMATION_ID);
}

// The conditions are broken one at a time and then restored, so each empty list has a single
// cause: tick 5 is no multiple of 4, then the army is halted, then the target is out of the field.
TEST(ArmyPrimitives, OrdersToADivisionWaitForEveryFourthTickAndATargetInTheField)
{
    SAIPlansField f;
    CDivision* pDivision = AddFarDivision(f);
    CDivision* pTarget = f.AddDivision(f.Enemy(), 1, CPoint2i(2000, 1000));
    f.Own().m_nAITick = 5;
    f.Own().OrderDivisionToDivision(pDivision, pTarget, ORDER_ATTACK);
    EXPECT_TRUE(f.Own().m_Issued.empty());
    f.Own().m_nAITick = 8;
    f.Own().m_bAIHalted = true;
    f.Own().OrderDivisionToDivision(pDivision, pTarget, ORDER_ATTACK);
    EXPECT_TRUE(f.Own().m_Issued.empty());
    f.Own().m_bAIHalted = false;
    pTarget->m_bHasBattalionsInField = false;
    f.Own().OrderDivisionToDivision(pDivision, pTarget, ORDER_ATTACK);
    EXPECT_TRUE(f.Own().m_Issued.empty());
    pTarget->m_bHasBattalionsInField = true;
    f.Own().OrderDivisionToDivision(pDivision, pTarget, ORDER_ATTACK);
    ASSERT_EQ(f.Own().m_Issued.size(), 1u);
    EXPECT_EQ(f.Own().m_Issued[0].m_Target, CPoint2i(2000, 1000));
    // The caller gives no countdown here; an order to a division sets 100 by itself.
    EXPECT_EQ(pDivision->m_nBusyCountdown, 100);
}

// The result tells whether the enemy is one to deal with, not whether an order went out: it is
// true on tick 6, where nothing is issued, and false once the enemy lies outside the outer area.
TEST(ArmyPrimitives, InterceptionAttacksInsideTheInnerAreaAndStandsOffOutsideIt)
{
    SAIPlansField f;
    CRecordingArmy& army = f.Own();
    f.PlantFlag(army, 0, CPoint2i(4000, 5000));
    f.PlantFlag(army, 1, CPoint2i(6000, 5000));
    CDivision* pDivision = f.AddDivision(army, 1, CPoint2i(4000, 4500));
    CDivision* pEnemy = f.AddDivision(f.Enemy(), 1, CPoint2i(4000, 3000));
    const CRect2i outer(0, 0, 8000, 6000);

    army.m_nAITick = 6;
    EXPECT_TRUE(army.InterceptEnemyDivision(pDivision, pEnemy, 800, ORDER_CHARGE, CRect2i(), outer, 0));
    EXPECT_TRUE(army.m_Issued.empty());

    army.m_nAITick = 8;
    // The right edge of the outer area is outside it.
    EXPECT_FALSE(
        army.InterceptEnemyDivision(pDivision, pEnemy, 800, ORDER_CHARGE, CRect2i(), CRect2i(0, 0, 4000, 6000), 0));
    EXPECT_TRUE(army.m_Issued.empty());

    // 2000 from the flag: stand 800 short of the enemy on the line from the flag.
    EXPECT_TRUE(army.InterceptEnemyDivision(pDivision, pEnemy, 800, ORDER_CHARGE, CRect2i(), outer, 0));
    ASSERT_EQ(army.m_Issued.size(), 1u);
    EXPECT_EQ(army.m_Issued[0].m_nType, ORDER_STAND_GUARD);
    EXPECT_EQ(army.m_Issued[0].m_Target, CPoint2i(4000, 3800));

    army.m_Issued.clear();
    // Now the inner area holds the enemy, so the order type passed in is used and the target is
    // the enemy's own position, without the 800 of distance.
    EXPECT_TRUE(
        army.InterceptEnemyDivision(pDivision, pEnemy, 800, ORDER_ATTACK, CRect2i(3000, 2000, 5000, 4000), outer, 0));
    ASSERT_EQ(army.m_Issued.size(), 1u);
    EXPECT_EQ(army.m_Issued[0].m_nType, ORDER_ATTACK);
    EXPECT_EQ(army.m_Issued[0].m_Target, CPoint2i(4000, 3000));
}

TEST(ArmyPrimitives, AnOffsetOrderWithinTheStandOffStaysInPlace)
{
    SAIPlansField f;
    CDivision* pDivision = f.AddDivision(f.Own(), 1, CPoint2i(4000, 4000));
    CDivision* pReference = f.AddDivision(f.Own(), 2, CPoint2i(4000, 3500));
    // Turned about from the army's north, the division has another facing to take up, so an order
    // to the spot it stands on is not dropped as a repeat.
    pDivision->m_Facing.SetAngle(180.0f);
    EXPECT_TRUE(f.Own().OrderDivisionToDivisionOffset(pDivision, pReference, 300, ORDER_MOVE, 0, CPoint2i(0, 101)));
    ASSERT_EQ(f.Own().m_Issued.size(), 1u);
    EXPECT_EQ(f.Own().m_Issued[0].m_Target, CPoint2i(4000, 4000));
    EXPECT_TRUE(f.Own().OrderDivisionToDivisionOffset(pDivision, pReference, 300, ORDER_MOVE, 0, CPoint2i(0, 0)));
    // Without an offset the division stops 300 short of the reference on its own side: 3500 + 300
    // = 3800.
    EXPECT_EQ(f.Own().m_Issued[1].m_Target, CPoint2i(4000, 3800));
    EXPECT_FALSE(f.Own().OrderDivisionToDivisionOffset(pDivision, nullptr, 300, ORDER_MOVE, 0, CPoint2i(0, 0)));
}

TEST(ArmyPrimitives, AdvancingInAnUnknownModeAlwaysMovesAlongTheHeading)
{
    SAIPlansField f;
    CDivision* pDivision = f.AddDivision(f.Own(), 1, CPoint2i(4000, 5000));
    f.AddDivision(f.Enemy(), 1, CPoint2i(4000, 2900));
    // Heading 90 from an army facing north: east, 400 on from the target.
    f.Own().AdvanceDivisionTo(pDivision, 5, CPoint2i(4000, 3000), 400, 800, 1200, 90, ORDER_MOVE, false);
    ASSERT_EQ(f.Own().m_Issued.size(), 1u);
    EXPECT_EQ(f.Own().m_Issued[0].m_Target, CPoint2i(4400, 3000));
    EXPECT_NEAR(f.Own().m_Issued[0].m_fFacing, 90.0f, 0.01f);

    // In mode 4 the enemy 100 beyond the target is nearer to it than the division: stop at the target.
    f.Own().AdvanceDivisionTo(pDivision, 4, CPoint2i(4000, 3000), 400, 800, 1200, 90, ORDER_MOVE, false);
    ASSERT_EQ(f.Own().m_Issued.size(), 2u);
    EXPECT_EQ(f.Own().m_Issued[1].m_Target, CPoint2i(4000, 3000));
    EXPECT_NEAR(f.Own().m_Issued[1].m_fFacing, 0.0f, 0.01f);
}

// These codes are not the 45 degree steps of the order's facing codes, under which 2 and 6 would
// give 90 and 270. The place is 500 short of the target on the division's side, y 3500.
TEST(ArmyPrimitives, PositioningHeadingCodesTwoAndSixBothTurnAbout)
{
    SAIPlansField f;
    CDivision* pDivision = f.AddDivision(f.Own(), 1, CPoint2i(4000, 5000));
    for (int32_t nCode : {2, 6})
    {
        f.Own().m_Issued.clear();
        f.Own().PositionDivisionAt(pDivision, 0, CPoint2i(4000, 3000), 500, nCode, ORDER_MOVE, false);
        ASSERT_EQ(f.Own().m_Issued.size(), 1u);
        EXPECT_EQ(f.Own().m_Issued[0].m_Target, CPoint2i(4000, 3500)) << nCode;
        EXPECT_NEAR(f.Own().m_Issued[0].m_fFacing, 180.0f, 0.01f) << nCode;
    }
}

TEST(ArmyPrimitives, AgainstALastEnemyDivisionEveryDivisionAttacks)
{
    SAIPlansField f;
    CDivision* pGeneral = f.AddDivision(f.Own(), 0, CPoint2i(4000, 5000));
    CDivision* pWeak = f.AddDivision(f.Own(), 2, CPoint2i(3000, 5000));
    // The division has a tenth of its initial strength left, which makes it weak enough to be held
    // back in the second half.
    pWeak->m_nInitialStrength = pWeak->GetStrength(true, true) * 10;
    CDivision* pTarget = f.AddDivision(f.Enemy(), 1, CPoint2i(4000, 2000));
    f.Own().AttackNearestEnemyDivisions();
    ASSERT_EQ(f.Own().m_Issued.size(), 2u);
    for (const auto& issued : f.Own().m_Issued)
    {
        EXPECT_EQ(issued.m_nType, ORDER_ATTACK);
        EXPECT_EQ(issued.m_nTargetDivNo, 1);
    }
    EXPECT_TRUE(pGeneral->m_pTargetDivision == pTarget);

    // With two enemy divisions the general and the weak stay back.
    f.AddDivision(f.Enemy(), 2, CPoint2i(5000, 2000));
    f.Own().m_Issued.clear();
    f.Own().AttackNearestEnemyDivisions();
    EXPECT_TRUE(f.Own().m_Issued.empty());
}

// The mark 32 is a role that lasts for one order. With no enemy division on the field the order
// goes to the enemy's flag, the mark changes to 8, and the next call finds nothing more to give
// the division.
TEST(ArmyPrimitives, ARoleWithoutAnEnemyInItsBandsGoesForTheTargetAndEnds)
{
    SAIPlansField f;
    CDivision* pDivision = f.AddDivision(f.Own(), 1, CPoint2i(4000, 5000));
    pDivision->m_dwStatusFlags = 32;
    f.PlantFlag(f.Enemy(), 0, CPoint2i(4000, 500));
    f.Own().AttackWithAllDivisions();
    ASSERT_EQ(f.Own().m_Issued.size(), 1u);
    EXPECT_EQ(f.Own().m_Issued[0].m_nType, ORDER_ATTACK);
    EXPECT_EQ(f.Own().m_Issued[0].m_Target, CPoint2i(4000, 500));
    EXPECT_EQ(pDivision->m_dwStatusFlags, 8u);
    f.Own().AttackWithAllDivisions();
    EXPECT_EQ(f.Own().m_Issued.size(), 1u);
}

// The second argument keeps a search to its own strip of the field. The enemy at x 4000 stands in
// the middle strip, so the limited searches of the outer bands return null, while the unlimited
// ones still reach it.
TEST(ArmyPrimitives, BandSearchesLimitedToTheirOwnZoneNeverLookElsewhere)
{
    SAIPlansField f;
    CRecordingArmy& army = f.Own();
    army.m_aZoneRects[7] = CRect2i(0, 0, 2000, 6000);
    army.m_aZoneRects[6] = CRect2i(2000, 0, 6000, 6000);
    army.m_aZoneRects[5] = CRect2i(6000, 0, 8000, 6000);
    CDivision* pCentre = f.AddDivision(f.Enemy(), 1, CPoint2i(4000, 2000));
    // Covers the whole field, so the area argument never explains a null result.
    const CRect2i everywhere(0, 0, 8000, 6000);
    EXPECT_EQ(army.FindNearestEnemyDivInBands0And1(false, true, everywhere), nullptr);
    EXPECT_EQ(army.FindNearestEnemyDivInBands4And5(false, true, everywhere), nullptr);
    EXPECT_EQ(army.FindNearestEnemyDivInBands2And3(false, true, everywhere), pCentre);
    EXPECT_EQ(army.FindNearestEnemyDivInBands0And1(false, false, everywhere), pCentre);
    EXPECT_EQ(army.FindNearestEnemyDivInBands4And5(false, false, everywhere), pCentre);
}

// Distance is measured to the centre of the division's concentration rectangle, and the radius is
// inclusive: 800 is found, 801 is not. A crowding level of 2 makes the division not free, even at
// distance 0.
TEST(ArmyPrimitives, TheNearestFreeDivisionLiesWithinTheRadius)
{
    SAIPlansField f;
    CDivision* pDivision = f.AddDivision(f.Own(), 1, CPoint2i(4000, 4000));
    const CPoint2i centre = pDivision->GetConcentrationRect().GetCenter();
    EXPECT_EQ(f.Own().FindNearestFreeDivision(centre + CPoint2i(800, 0), 800), pDivision);
    EXPECT_EQ(f.Own().FindNearestFreeDivision(centre + CPoint2i(801, 0), 800), nullptr);
    pDivision->m_nCrowdingLevel = 2;
    EXPECT_EQ(f.Own().FindNearestFreeDivision(centre, 800), nullptr);
}
