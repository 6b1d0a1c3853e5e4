/*
 * Hands orders to the units of a battalion and checks which ones are taken, what they change on
 * the unit and where they send it. The cases for single orders call GiveUnitOrder or
 * GiveOrderToUnitNumber and then read the unit's own fields. The cases for formation, regrouping
 * and the shooter leader let the battalion work out the orders itself and read them back from
 * m_Given. Each case builds its own SBattalionOnField, so no flag or order carries over from one
 * to the next.
 */
#include "BattalionOrderFixtures.h"

#include "foundation/MathHelpers.h"

#include <gtest/gtest.h>

namespace
{
// The order is a plain heap allocation that the callers pass straight on and never delete, whether
// the battalion takes it or refuses it. The facing is in degrees.
COrder* NewBattalionOrder(int32_t nType, CPoint2i target, float fFacing = 0.0f)
{
    COrientation facing;
    facing.SetAngle(fFacing);
    return new COrder(__LINE__, __FILE__, nType, target, -1, facing);
}
} // namespace

TEST(BattalionUnitOrdersTest, OnlyTheUnconditionalOrderReachesAUnitThatCarriesPlacesOrIsDead)
{
    struct SCase
    {
        const char* szName;
        DWORD dwState;
        int32_t nAction;
        int32_t nRegroupDelay;
    };
    // Each row after the first changes a single field, so a refusal can be traced to that field;
    // the first row is the control.
    const SCase cases[] = {
        {"free", 0, 0, 0},
        {"carries an object", CUnit::STATE_CARRIES, 0, 0},
        {"sets an object down", 0, 18, 0},
        {"dead", 0, 0, -1},
    };
    for (const SCase& c : cases)
        for (int32_t nType : {5, 11})
        {
            // Built anew for each pass, because an order that was taken changes the unit and would
            // distort the next combination.
            SBattalionOnField f;
            CUnit* pUnit = f.Unit(1);
            pUnit->m_dwState = c.dwState;
            pUnit->m_Action.m_nType = c.nAction;
            pUnit->m_nRegroupDelay = c.nRegroupDelay;
            pUnit->m_bThinkRequested = false;
            // Type 5 is the unconditional order. In the dead row the delay of -1 makes bFree
            // false, so type 5 must still return true while type 11 returns false and leaves the
            // think request unset.
            const bool bFree = c.dwState == 0 && c.nAction == 0 && c.nRegroupDelay == 0;
            const bool bExpected = bFree || nType == 5;
            EXPECT_EQ(f.battalion->GiveUnitOrder(pUnit, NewBattalionOrder(nType, CPoint2i(1600, 1400)), true, true, 10),
                      bExpected)
                << c.szName << " type " << nType;
            EXPECT_EQ(pUnit->m_bThinkRequested, bExpected) << c.szName << " type " << nType;
        }
}

TEST(BattalionUnitOrdersTest, AnImmediateOrderSetsTheGoalTheBusyFramesAndFreesTheUnit)
{
    SBattalionOnField f;
    CUnit* pUnit = f.Unit(2);
    pUnit->m_bHeld = true;
    pUnit->m_bReplanRoute = false;
    EXPECT_TRUE(f.battalion->GiveUnitOrder(pUnit, NewBattalionOrder(11, CPoint2i(1700, 1300), 90.0f), true, true, 33));
    EXPECT_EQ(pUnit->m_NextOrder.m_nType, 11);
    EXPECT_EQ(pUnit->m_NextOrder.GetTargetPoint(), CPoint2i(1700, 1300)) << "open ground is reachable as it is";
    EXPECT_EQ(pUnit->m_nBusyFrames, 33);
    EXPECT_FALSE(pUnit->m_bHeld);
    // The flag stays clear here because the unit is away from enemies; the next case shows the
    // same order setting it.
    EXPECT_FALSE(pUnit->m_bReplanRoute);
    EXPECT_TRUE(pUnit->m_bThinkRequested);
}

TEST(BattalionUnitOrdersTest, AUnitNearTheEnemyKeepsFightingAndReplansAtItsNextThink)
{
    SBattalionOnField f;
    CUnit* pUnit = f.Unit(2);
    pUnit->m_bCloseToEnemies = true;
    pUnit->m_bReplanRoute = false;
    // Taken before the call, since the order must wait in m_NextOrder without replacing the action
    // in progress.
    const int32_t nAction = pUnit->GetActionType();
    EXPECT_TRUE(f.battalion->GiveUnitOrder(pUnit, NewBattalionOrder(11, CPoint2i(1700, 1300)), true, true, 12));
    EXPECT_TRUE(pUnit->m_bReplanRoute);
    EXPECT_EQ(pUnit->GetActionType(), nAction) << "no new action this step";
    EXPECT_EQ(pUnit->m_NextOrder.m_nType, 11);
    EXPECT_EQ(pUnit->m_nBusyFrames, 12);
}

TEST(BattalionUnitOrdersTest, ALaterOrderKeepsTheUnitsNextOrderAndItsBusyFrames)
{
    SBattalionOnField f;
    CUnit* pUnit = f.Unit(2);
    pUnit->m_NextOrder.Set(__LINE__, __FILE__, 11, CPoint2i(1400, 1400), -1, COrientation(), ORDER_NONE, -1, -1);
    pUnit->m_nBusyFrames = 7;
    pUnit->m_bHeld = true;
    // The false fourth argument makes this a later order: type 11 and the 7 busy frames survive
    // type 13 and its 50, yet the hold is still released and the call succeeds.
    EXPECT_TRUE(f.battalion->GiveUnitOrder(pUnit, NewBattalionOrder(13, CPoint2i(1700, 1300)), true, false, 50));
    EXPECT_EQ(pUnit->m_NextOrder.m_nType, 11);
    EXPECT_EQ(pUnit->m_NextOrder.GetTargetPoint(), CPoint2i(1400, 1400));
    EXPECT_EQ(pUnit->m_nBusyFrames, 7);
    EXPECT_FALSE(pUnit->m_bHeld);
}

TEST(BattalionUnitOrdersTest, AnEliminatedUnitTakesNothingButTheUnconditionalOrder)
{
    SBattalionOnField f;
    CUnit* pUnit = f.Unit(3);
    pUnit->m_bEliminated = true;
    pUnit->m_bThinkRequested = false;
    EXPECT_FALSE(f.battalion->GiveUnitOrder(pUnit, NewBattalionOrder(11, CPoint2i(1700, 1300)), true, true, 10));
    EXPECT_NE(pUnit->m_NextOrder.m_nType, 11);
    // Unlike the refusals in the first case, this one still asks the unit to think.
    EXPECT_TRUE(pUnit->m_bThinkRequested);
    EXPECT_TRUE(f.battalion->GiveUnitOrder(pUnit, NewBattalionOrder(5, CPoint2i(1700, 1300)), true, true, 10));
    EXPECT_EQ(pUnit->m_NextOrder.m_nType, 5);
}

TEST(BattalionUnitOrdersTest, AnOrderToAMissingUnitNumberIsDropped)
{
    SBattalionOnField f;
    EXPECT_FALSE(
        f.battalion->GiveOrderToUnitNumber(17, NewBattalionOrder(11, CPoint2i(1700, 1300)), true, true, 10, 0));
    EXPECT_FALSE(f.battalion->GiveUnitOrder(nullptr, NewBattalionOrder(11, CPoint2i(1700, 1300)), true, true, 10));
    EXPECT_TRUE(f.battalion->GiveOrderToUnitNumber(4, NewBattalionOrder(11, CPoint2i(1700, 1300)), true, true, 10, 0));
    EXPECT_EQ(f.Unit(4)->m_NextOrder.m_nType, 11);
}

TEST(BattalionUnitOrdersTest, FormationOrdersPutEveryLivingUnitOnItsSlotTurnedToTheActionsFacing)
{
    SBattalionOnField f(0, 6);
    // The call below takes no facing, so the slots can only be turned by the action's own 90
    // degrees.
    f.battalion->m_Action.m_Facing.SetAngle(90.0f);
    f.Unit(4)->m_bEliminated = true;
    const CBattFormation* pFormation = f.owners.GetFormation();
    ASSERT_TRUE(f.battalion->OrderUnitsToFormation(11, CPoint2i(1200, 1800), pFormation));
    const float fScale = static_cast<float>(f.battalion->GetFormationScale());
    // Six units less the eliminated one leave five orders.
    ASSERT_EQ(f.battalion->m_Given.size(), 5u);
    for (const SGivenOrder& given : f.battalion->m_Given)
    {
        const int32_t n = given.m_pUnit->m_nUnitNo;
        EXPECT_NE(n, 4);
        EXPECT_EQ(given.m_nType, 11);
        EXPECT_EQ(given.m_ptTarget, CPoint2i(1200, 1800) + pFormation->GetSlotOffset(n, COrientation(360, 90), fScale));
        EXPECT_EQ(given.m_Facing.GetAngle(), pFormation->GetSlotFacing(n, COrientation(360, 90)).GetAngle());
        EXPECT_TRUE(given.m_bNow);
        EXPECT_EQ(given.m_nBusyFrames, 10);
    }
    EXPECT_FALSE(f.battalion->OrderUnitsToFormation(11, CPoint2i(1200, 1800), nullptr));
}

TEST(BattalionUnitOrdersTest, RegroupingStopsAtTheFirstUnitNearTheLeader)
{
    SBattalionOnField f(0, 4);
    // The leader is unit 0. Unit 1 is 500 away and gets an order, unit 2 is only 50 away and ends
    // the walk, so unit 3 gets none although it is about 849 away.
    PlaceUnits(*f.battalion, {CPoint2i(1500, 1500), CPoint2i(2000, 1500), CPoint2i(1550, 1500), CPoint2i(900, 900)});
    f.battalion->RegroupOnLeader(nullptr);
    ASSERT_EQ(f.battalion->m_Given.size(), 1u);
    EXPECT_EQ(f.battalion->m_Given[0].m_pUnit, f.Unit(1));
    EXPECT_EQ(f.battalion->m_Given[0].m_nType, 13);
    EXPECT_FALSE(f.battalion->m_Given[0].m_bNow);
    // A later order leaves busy frames alone, so the 80 must be set by the regrouping itself.
    EXPECT_EQ(f.Unit(1)->m_nBusyFrames, 80);
    EXPECT_EQ(f.Unit(3)->m_nBusyFrames, 0);
}

TEST(BattalionUnitOrdersTest, RegroupOffsetsLieBetween100And200FromTheLeaderOnBothAxes)
{
    SBattalionOnField f(0, 2);
    PlaceUnits(*f.battalion, {CPoint2i(1500, 1500), CPoint2i(2500, 2500)});
    bool abSeen[2][2] = {};
    // The offsets are drawn at random. With four equally likely quadrants, 200 draws make missing
    // one practically impossible. Naming the unit limits each call to that unit, hence exactly 200
    // orders.
    for (int32_t i = 0; i < 200; ++i)
        f.battalion->RegroupOnLeader(f.Unit(1));
    ASSERT_EQ(f.battalion->m_Given.size(), 200u);
    for (const SGivenOrder& given : f.battalion->m_Given)
    {
        const int32_t dx = given.m_ptTarget.x - 1500;
        const int32_t dy = given.m_ptTarget.y - 1500;
        EXPECT_TRUE(std::abs(dx) >= 100 && std::abs(dx) <= 200) << dx;
        EXPECT_TRUE(std::abs(dy) >= 100 && std::abs(dy) <= 200) << dy;
        // Neither offset can be 0 after the range checks, so the sign alone picks the quadrant: an
        // offset of (150, -120) marks [1][0].
        abSeen[dx > 0][dy > 0] = true;
    }
    EXPECT_TRUE(abSeen[0][0] && abSeen[0][1] && abSeen[1][0] && abSeen[1][1]) << "all four sides drawn";
    f.battalion->m_Given.clear();
    f.battalion->RegroupOnLeader(f.Unit(0));
    EXPECT_TRUE(f.battalion->m_Given.empty()) << "the leader never regroups on itself";
}

TEST(BattalionUnitOrdersTest, AShooterLeaderStandsFiftyBehindTheSecondUnit)
{
    for (bool bSecondAtTarget : {false, true})
    {
        SBattalionOnField f(3, 3);
        PlaceUnits(*f.battalion, {CPoint2i(1500, 1500), CPoint2i(1520, 1400), CPoint2i(1480, 1400)});
        f.battalion->m_ptPosition = CPoint2i(1500, 1450);
        f.battalion->m_Action.m_Facing.SetAngle(0.0f);
        // The leader's goal is the only difference between the passes: (1530, 1420) lies about 22
        // from the second unit and brings no order, (1500, 1500) lies about 102 away and does.
        const CPoint2i target = bSecondAtTarget ? CPoint2i(1530, 1420) : CPoint2i(1500, 1500);
        f.Unit(0)->m_NextOrder.Set(__LINE__, __FILE__, 11, target, -1, COrientation(), ORDER_NONE, -1, -1);
        f.Unit(0)->m_nBusyFrames = 0;
        f.battalion->PlaceShooterLeader();
        if (bSecondAtTarget)
        {
            EXPECT_TRUE(f.battalion->m_Given.empty());
            continue;
        }
        ASSERT_EQ(f.battalion->m_Given.size(), 1u);
        EXPECT_EQ(f.battalion->m_Given[0].m_pUnit, f.Unit(0));
        // Y grows southwards, so behind a north facing means adding 50 to y: (1520, 1400) becomes
        // (1520, 1450).
        EXPECT_EQ(f.battalion->m_Given[0].m_ptTarget, CPoint2i(1520, 1450)) << "50 behind, facing north";
        EXPECT_EQ(f.battalion->m_Given[0].m_nBusyFrames, 50);
    }
}

TEST(BattalionUnitOrdersTest, OnlyShooterBattalionsPlaceTheirLeader)
{
    // Type 0 instead of 3, with the unit places and leader goal that produced an order in the case
    // above.
    SBattalionOnField f(0, 3);
    PlaceUnits(*f.battalion, {CPoint2i(1500, 1500), CPoint2i(1520, 1400), CPoint2i(1480, 1400)});
    f.Unit(0)->m_NextOrder.Set(__LINE__, __FILE__, 11, CPoint2i(1500, 1500), -1, COrientation(), ORDER_NONE, -1, -1);
    f.Unit(0)->m_nBusyFrames = 0;
    f.battalion->PlaceShooterLeader();
    EXPECT_TRUE(f.battalion->m_Given.empty());
}
