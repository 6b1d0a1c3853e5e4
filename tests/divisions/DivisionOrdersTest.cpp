// The orders a division gives itself and its battalions: what each order aims at, when it is
// refused, where the battalions are sent and with which order types.
#include "DivisionOrdersFixtures.h"

#include <gtest/gtest.h>

namespace
{
// Given to Regroup when the caller has no point in mind; the division then works one out itself.
const CPoint2i NO_REGROUP_POINT(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
} // namespace

TEST(DivisionOrders, AttackDivisionWaitsOutTheLureUnlessForced)
{
    SDivisionOnField ours;
    SDivisionOnField theirs(CPoint2i(2000, 1000));
    // The index and number are changed so that the 1 and 3 expected in the order can only have
    // come from this division, not from the defaults of -1.
    theirs.division->m_nArmyIndex = 1;
    theirs.division->m_nDivNo = 3;
    // A running lure-out timer is the one thing that should hold back the first, unforced call.
    ours.division->m_nLureOutTimer = 5;

    // The refusal leaves no trace: no order goes out and the target division is not remembered
    // either.
    ours.division->AttackDivision(theirs.division.get(), false);
    EXPECT_TRUE(ours.army.m_Issued.empty());
    EXPECT_EQ(ours.division->m_pTargetDivision, nullptr);

    ours.division->AttackDivision(theirs.division.get(), true);
    ASSERT_EQ(ours.army.m_Issued.size(), 1u);
    const SIssuedOrder& order = ours.army.m_Issued[0];
    EXPECT_EQ(order.m_nType, ORDER_ATTACK);
    // The order aims at the front of the target division, not at its position.
    EXPECT_EQ(order.m_ptTarget, theirs.division->GetFrontPosition());
    EXPECT_EQ(order.m_nTargetArmy, 1);
    EXPECT_EQ(order.m_nTargetDivNo, 3);
    // All four flags: the order passes the lure-out refusal.
    EXPECT_TRUE(order.m_bClearQueue && order.m_bFlush && order.m_bStoreFlag && order.m_bIgnoreLureOut);
    EXPECT_EQ(ours.division->m_pTargetDivision, theirs.division.get());
    EXPECT_TRUE(ours.division->m_bBusy);
    // An attack on a division is not marked for repeating, whereas AttackPoint below does mark its
    // order.
    EXPECT_FALSE(ours.division->m_bRepeatOrder);
}

TEST(DivisionOrders, FollowsTheTargetOnlyWhenItMovedThreeHundred)
{
    SDivisionOnField ours;
    SDivisionOnField theirs(CPoint2i(2000, 1000));
    ours.division->m_pTargetDivision = theirs.division.get();
    const CPoint2i front = theirs.division->GetFrontPosition();

    // The last order's target lies 299 west of the enemy front on the same row, so the distance is
    // exactly 299 and the old order stands.
    ours.division->m_Order.m_ptTarget = CPoint2i(front.x - 299, front.y);
    EXPECT_FALSE(ours.division->FollowTargetDivision());
    EXPECT_TRUE(ours.army.m_Issued.empty());

    // One unit more reaches the limit. 300 itself counts as moved, and the new order aims at the
    // present front.
    ours.division->m_Order.m_ptTarget = CPoint2i(front.x - 300, front.y);
    EXPECT_TRUE(ours.division->FollowTargetDivision());
    ASSERT_EQ(ours.army.m_Issued.size(), 1u);
    EXPECT_EQ(ours.army.m_Issued[0].m_ptTarget, front);

    // An eliminated target is let go: the call returns false and clears the pointer, so the
    // division does not keep chasing it.
    theirs.division->m_bEliminated = true;
    EXPECT_FALSE(ours.division->FollowTargetDivision());
    EXPECT_EQ(ours.division->m_pTargetDivision, nullptr);
}

TEST(DivisionOrders, AttackPointIsRepeatedAndRefusedWhileBusyOrAtAWall)
{
    SDivisionOnField ours;
    // With the wall flag set the attack is refused outright. The same call is repeated below with
    // the flag cleared, so the flag alone explains the difference.
    ours.division->m_dwFlags = CDivision::FLAG_WALL_TARGET;
    ours.division->AttackPoint(CPoint2i(500, 500));
    EXPECT_TRUE(ours.army.m_Issued.empty());

    ours.division->m_dwFlags = 0;
    ours.division->AttackPoint(CPoint2i(500, 500));
    ASSERT_EQ(ours.army.m_Issued.size(), 1u);
    EXPECT_EQ(ours.army.m_Issued[0].m_nType, ORDER_ATTACK);
    EXPECT_EQ(ours.army.m_Issued[0].m_ptTarget, CPoint2i(500, 500));
    // Unlike the forced AttackDivision, this order does not ask to pass the lure-out refusal.
    EXPECT_FALSE(ours.army.m_Issued[0].m_bIgnoreLureOut);
    EXPECT_TRUE(ours.division->m_bRepeatOrder);

    // Nothing has finished the first order in the meantime, so a second point is turned away and
    // the count stays at 1.
    ours.division->AttackPoint(CPoint2i(600, 600));
    EXPECT_EQ(ours.army.m_Issued.size(), 1u);
}

TEST(DivisionOrders, MostThreatenedPointIsThePartWithStrictlyMostHostiles)
{
    SDivisionOnField ours;
    CDivision& division = *ours.division;
    // Lays the parts of perimeter 3 side by side as squares of 100, so their centres are (50, 50),
    // (150, 50) and so on, and the returned point tells which part was chosen.
    for (int32_t p = 0; p < CDivision::PERIMETER_PARTS; ++p)
        division.m_aPerimeters[3][p] = CRect2i(100 * p, 0, 100 * p + 100, 100);
    // No hostiles: the centre of the whole far view.
    EXPECT_EQ(division.GetMostThreatenedPoint(), division.GetFarFrontRect().GetCenter());

    // Only the counts matter: the division's own units stand in for the hostiles.
    ours.AddBattalions({4});
    const CUnitList& units = division.m_BattList.GetBattalion(0, true, true)->m_Units;
    // The first three parts get 1, 2 and 1 units. The second has strictly the most, and its centre
    // is (150, 50).
    division.m_aHostileUnits[3][0].AddTail(units.GetAt(0));
    division.m_aHostileUnits[3][1].AddTail(units.GetAt(1));
    division.m_aHostileUnits[3][1].AddTail(units.GetAt(2));
    division.m_aHostileUnits[3][2].AddTail(units.GetAt(3));
    EXPECT_EQ(division.GetMostThreatenedPoint(), CPoint2i(150, 50));
    // The lists only borrow units that belong to the battalion, so they are emptied before the
    // division is torn down.
    for (int32_t p = 0; p < CDivision::PERIMETER_PARTS; ++p)
        division.m_aHostileUnits[3][p].RemoveAll();
}

TEST(DivisionOrders, RetreatAimsTenThousandBehindTheArmy)
{
    // The army faces north by default, so behind it is toward larger y.
    SDivisionOnField ours(CPoint2i(1000, 1000));
    ours.division->Retreat();
    ASSERT_EQ(ours.army.m_Issued.size(), 1u);
    EXPECT_EQ(ours.army.m_Issued[0].m_nType, ORDER_RETREAT);
    // 1000 + 10000 = 11000. The point lies far outside the 3000 field, so a retreat, unlike a
    // regroup, is not clamped into it.
    EXPECT_EQ(ours.army.m_Issued[0].m_ptTarget, CPoint2i(1000, 11000));

    ours.army.m_Issued.clear();
    // The list was cleared above, so an empty list now shows that an eliminated division issues no
    // retreat at all.
    ours.division->m_bEliminated = true;
    ours.division->Retreat();
    EXPECT_TRUE(ours.army.m_Issued.empty());
}

TEST(DivisionOrders, FallBackKeepsClearOfTheArmysRearEdge)
{
    // An army facing east has its rear edge at x = 0.
    SDivisionOnField ours(CPoint2i(300, 1500), 4);
    ours.AddBattalions({8});
    ours.division->m_Order.m_ptTarget = CPoint2i(1300, 1500);
    ours.division->FallBack(true, 1.5);
    ASSERT_EQ(ours.army.m_Issued.size(), 1u);
    EXPECT_EQ(ours.army.m_Issued[0].m_nType, ORDER_MOVE);
    // The limit outweighs the wish to go back: the order ends 450 from the edge, which is 150
    // ahead of where the division stands.
    EXPECT_EQ(ours.army.m_Issued[0].m_ptTarget.x, 450);
    // Follows the first argument of FallBack, which is true here.
    EXPECT_TRUE(ours.division->m_bRepeatOrder);
}

TEST(DivisionOrders, RegroupOnceThenShakenAndBusy)
{
    SDivisionOnField ours(CPoint2i(1500, 1000));
    ours.division->Regroup(200, NO_REGROUP_POINT);
    ASSERT_EQ(ours.army.m_Issued.size(), 1u);
    EXPECT_EQ(ours.army.m_Issued[0].m_nType, ORDER_REGROUP);
    // Twice the distance straight back from a north-facing army: 1000 + 2 * 200 = 1400.
    EXPECT_EQ(ours.army.m_Issued[0].m_ptTarget, CPoint2i(1500, 1400));
    EXPECT_TRUE(ours.division->m_bShaken);
    // Besides being shaken, the division starts a countdown. Either one is enough to block the
    // next regroup, and the two are tried separately below.
    EXPECT_EQ(ours.division->m_nBusyCountdown, 300);

    // Clears one block and leaves the other, so only the countdown can refuse this call.
    ours.division->m_bShaken = false;
    ours.division->Regroup(200, NO_REGROUP_POINT);
    EXPECT_EQ(ours.army.m_Issued.size(), 1u) << "the busy countdown still runs";
    // The reverse case: the countdown is over and only the shaken state refuses.
    ours.division->m_nBusyCountdown = 0;
    ours.division->m_bShaken = true;
    ours.division->Regroup(200, NO_REGROUP_POINT);
    EXPECT_EQ(ours.army.m_Issued.size(), 1u) << "still shaken";
}

TEST(DivisionOrders, NoRegroupInsideTheArmysZones)
{
    SDivisionOnField ours(CPoint2i(1500, 1000));
    // The zone covers x 1000 to 2000 and y 500 to 1500. It holds both the division at (1500, 1000)
    // and the point (1500, 1400) that the same call gives in the test above.
    ours.army.m_aZones[4] = CRect2i(1000, 500, 2000, 1500);
    ours.division->Regroup(200, NO_REGROUP_POINT);
    EXPECT_TRUE(ours.army.m_Issued.empty());
}

TEST(DivisionOrders, RegroupOffsetsFollowTheArmysFacing)
{
    struct SCase
    {
        int32_t nFacing16;
        CPoint2i p1, p2, p3, p4;
    };
    // For a distance of 100, the first two points lie 100 and 200 straight behind the army. The
    // last two lie 75 back and 75 to the side, the left rear first and then the right rear. Facing
    // east, behind is smaller x and left is smaller y, so the left rear is (-75, -75).
    const SCase cases[] = {
        {4, {-100, 0}, {-200, 0}, {-75, -75}, {-75, 75}},
        {12, {100, 0}, {200, 0}, {75, 75}, {75, -75}},
        {0, {0, 100}, {0, 200}, {-75, 75}, {75, 75}},
        {8, {0, -100}, {0, -200}, {75, -75}, {-75, -75}},
    };
    for (const SCase& c : cases)
    {
        CPoint2i offsets[4];
        // The function is static and fills an array of four, so no division is needed, only a
        // facing and a distance.
        CDivision::GetRegroupOffsets(COrientation(16, c.nFacing16), 100, offsets);
        EXPECT_EQ(offsets[0], c.p1) << c.nFacing16;
        EXPECT_EQ(offsets[1], c.p2) << c.nFacing16;
        EXPECT_EQ(offsets[2], c.p3) << c.nFacing16;
        EXPECT_EQ(offsets[3], c.p4) << c.nFacing16;
    }
}

TEST(DivisionOrders, RegroupPointWithoutHostilesIsTwiceBackClampedIntoTheField)
{
    SDivisionOnField ours(CPoint2i(1500, 1000));
    CPoint2i point;
    ASSERT_TRUE(ours.division->FindRegroupPoint(point, 300));
    // With nobody around, the second point straight back is taken: 1000 + 2 * 300 = 1600.
    EXPECT_EQ(point, CPoint2i(1500, 1600));
    ASSERT_TRUE(ours.division->FindRegroupPoint(point, 1500));
    // Twice 1500 back would be y = 4000, beyond the field, so the point is pulled to 100 inside
    // the lower edge. x is untouched.
    EXPECT_EQ(point, CPoint2i(1500, ours.field.GetWorldRect().bottom - 100));
}

TEST(DivisionOrders, RegroupPointSideStepsHostilesBehind)
{
    SDivisionOnField ours(CPoint2i(1500, 1000));
    // Two hostiles straight behind, none around the division or on the first diagonal.
    SUnitsOnField hostiles(ours, 1, 2, CPoint2i(1500, 1300));
    // A recognisable value, to show below that a failed search leaves the caller's point as it
    // was.
    CPoint2i point(7, 7);
    // A rear point must hold fewer hostiles than the division's surroundings. With none around,
    // even an empty diagonal with 0 is not fewer, so the search fails.
    EXPECT_FALSE(ours.division->FindRegroupPoint(point, 300)) << "nothing is fewer than none around";
    EXPECT_EQ(point, CPoint2i(7, 7));

    // One hostile 50 to the west now counts as around the division, so a point with none is an
    // improvement.
    SUnitsOnField near(ours, 1, 1, CPoint2i(1450, 1000));
    ASSERT_TRUE(ours.division->FindRegroupPoint(point, 300));
    // The two behind still rule out going straight back, so the left rear diagonal wins: three
    // quarters of 300 is 225, to the west and to the south.
    EXPECT_EQ(point, CPoint2i(1500 - 225, 1000 + 225));
}

TEST(DivisionOrders, ChangeFormationSendsEveryBattalionToItsSlot)
{
    SDivisionOnField ours(CPoint2i(1500, 1500));
    ours.AddBattalions({8, 8});
    // The battalions' new orders depend on the division's current action, so it must be set before
    // the formation is changed.
    ours.division->m_Action.Set(ORDER_MOVE, CPoint2i(1500, 1500), COrientation());
    EXPECT_TRUE(ours.division->ChangeFormation(false, true, SDivisionOnField::CHILD_ID));
    EXPECT_EQ(ours.division->m_pFormation->m_nID, SDivisionOnField::CHILD_ID);
    // A change that goes through starts both timers. The hold timer is what stops a further change
    // from sending the battalions again at once; the next test sets it by hand.
    EXPECT_EQ(ours.division->m_nOrderHoldTimer, 80);
    EXPECT_EQ(ours.division->m_nRegroupTimer, 200);
    for (int32_t i = 0; i < 2; ++i)
    {
        const CBattalion* pBattalion = ours.division->m_BattList.GetBattalion(i, true, true);
        // The order reached the battalion as its action only. The standing order stays unset, and
        // the resume flag is raised in its place.
        EXPECT_EQ(pBattalion->m_StandingOrder.m_nType, ORDER_UNSET) << "not made current";
        EXPECT_TRUE(pBattalion->m_bResumeStandingOrder);
        EXPECT_EQ(pBattalion->m_Action.m_nType, 32) << "a move makes the battalions form up";
    }
}

TEST(DivisionOrders, ChangeFormationUnderTheHoldTimer)
{
    SDivisionOnField ours(CPoint2i(1500, 1500));
    ours.AddBattalions({8});
    ours.division->m_Action.Set(ORDER_MOVE, CPoint2i(1500, 1500), COrientation());
    // Any running hold timer will do; 5 just keeps it from having run out.
    ours.division->m_nOrderHoldTimer = 5;
    // The child is adopted, but the battalions keep their orders.
    EXPECT_FALSE(ours.division->ChangeFormation(false, false, -1));
    EXPECT_EQ(ours.division->m_pFormation->m_nID, SDivisionOnField::CHILD_ID);
    EXPECT_EQ(ours.division->m_BattList.GetBattalion(0, true, true)->m_Action.m_nType, ORDER_UNSET);
    // The child has no child: the same formation, nothing while the timer runs...
    EXPECT_FALSE(ours.division->ChangeFormation(false, false, -1));
    // ...and the battalions re-sent once it has run out.
    ours.division->m_nOrderHoldTimer = 0;
    // The formation is the same as before the call, yet the result is true because this time the
    // battalions did get their orders.
    EXPECT_TRUE(ours.division->ChangeFormation(false, false, -1));
    EXPECT_EQ(ours.division->m_pFormation->m_nID, SDivisionOnField::CHILD_ID);
    EXPECT_EQ(ours.division->m_BattList.GetBattalion(0, true, true)->m_Action.m_nType, 32);
}

TEST(DivisionOrders, ChangeFormationRefusedAtAWallOrForAnUnknownId)
{
    SDivisionOnField ours;
    // The child ID is valid, so only the wall flag can cause this refusal.
    ours.division->m_dwFlags = CDivision::FLAG_WALL_TARGET;
    EXPECT_FALSE(ours.division->ChangeFormation(false, false, SDivisionOnField::CHILD_ID));
    EXPECT_EQ(ours.division->m_pFormation->m_nID, SDivisionOnField::FORMATION_ID);
    // The flag is lowered so that the second refusal is due to the ID alone: no formation has the
    // number 99.
    ours.division->m_dwFlags = 0;
    EXPECT_FALSE(ours.division->ChangeFormation(false, false, 99));
    EXPECT_EQ(ours.division->m_pFormation->m_nID, SDivisionOnField::FORMATION_ID);
}

TEST(DivisionBattalionOrders, OrderTypesByActionType)
{
    // The plain order type is the same for every battalion, so one value is enough. The assault
    // type can differ by battalion number, hence an array of four.
    struct SCase
    {
        int32_t nActionType, nOrderType;
        int32_t anAssault[4];
    };
    // Action 4 is the one row where the battalion number matters: in an assault battalions 0 and 3
    // get 8 while 1 and 2 get 2. Elsewhere the assault type may differ from the plain one, as 256
    // against 32 for action 16, but is shared by all four. An action of -1 gets 8 both ways.
    const SCase cases[] = {
        {1, 4, {4, 4, 4, 4}},
        {2, 2, {2, 2, 2, 2}},
        {4, 8, {8, 2, 2, 8}},
        {8, 8, {0x10000, 0x10000, 0x10000, 0x10000}},
        {16, 32, {256, 256, 256, 256}},
        {32, 8, {8, 8, 8, 8}},
        {64, 32, {32, 32, 32, 32}},
        {128, 2048, {2048, 2048, 2048, 2048}},
        {256, 4096, {4096, 4096, 4096, 4096}},
        {512, 8, {8, 8, 8, 8}},
        {1024, 8, {2048, 2048, 2048, 2048}},
        {4096, 8, {8, 8, 8, 8}},
        {-1, 8, {8, 8, 8, 8}},
    };
    for (const SCase& c : cases)
        for (int32_t i = 0; i < 4; ++i)
        {
            // The battalion number is passed here too, which checks that it makes no difference to
            // the plain type.
            EXPECT_EQ(CDivision::GetBattalionOrderType(i, c.nActionType), c.nOrderType) << c.nActionType;
            EXPECT_EQ(CDivision::GetAssaultOrderType(i, c.nActionType), c.anAssault[i]) << c.nActionType << " " << i;
        }
}

TEST(DivisionBattalionOrders, SmallBattalionsStandNearer)
{
    SDivisionOnField ours(CPoint2i(1500, 1500));
    // Battalion 0 is the small one with 4 units, battalion 1 the large one with 8.
    ours.AddBattalions({4, 8});
    const CDivFormation& formation = *ours.division->m_pFormation;
    // The expected offset must use the division's own spacing scale, as the slot point does, or
    // the two would not be comparable.
    const float fScale = static_cast<float>(ours.division->GetSpacingScale());
    const CPoint2i full = formation.GetSlotOffset(1, COrientation(), fScale);
    const CBattalion* pSmall = ours.division->m_BattList.GetBattalion(0, true, true);
    const CBattalion* pLarge = ours.division->m_BattList.GetBattalion(1, true, true);
    // Both battalions are asked about slot 1, whichever slot they really hold, so their size is
    // the only difference. The small one gets half the offset on each axis.
    EXPECT_EQ(ours.division->GetBattalionSlotPoint(pLarge, 1, COrientation(), formation), full);
    EXPECT_EQ(ours.division->GetBattalionSlotPoint(pSmall, 1, COrientation(), formation),
              CPoint2i(full.x / 2, full.y / 2));
}

TEST(DivisionBattalionOrders, GiveBattalionOrderClearsMakesCurrentAndMarks)
{
    SDivisionOnField ours(CPoint2i(1500, 1500));
    ours.AddBattalions({8});
    CBattalion& battalion = *ours.division->m_BattList.GetBattalion(0, true, true);
    // An older order with a target found nowhere else in the test, so that it can be recognised if
    // it survives in the queue.
    battalion.m_PendingOrders.PushBack(new COrder(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(10, 10), -1, COrientation()),
                                       __LINE__, __FILE__);
    // The battalion takes over the new order, so the test does not delete it.
    ours.division->GiveBattalionOrder(
        0, new COrder(__LINE__, __FILE__, ORDER_ATTACK, CPoint2i(1200, 1200), -1, COrientation()), true, true, true,
        true);
    EXPECT_EQ(battalion.m_StandingOrder.m_nType, ORDER_ATTACK);
    EXPECT_EQ(battalion.m_StandingOrder.GetTargetPoint(), CPoint2i(1200, 1200));
    EXPECT_TRUE(battalion.m_bResumeStandingOrder);
    // Looks for the old target instead of an empty queue, since the new order may itself be
    // waiting there.
    for (const COrder* pOrder : battalion.m_PendingOrders)
        EXPECT_NE(pOrder->GetTargetPoint(), CPoint2i(10, 10));

    // No battalion of that number: the order is dropped.
    ours.division->GiveBattalionOrder(
        3, new COrder(__LINE__, __FILE__, ORDER_ATTACK, CPoint2i(1, 1), -1, COrientation()), true, true, true, true);
}

TEST(DivisionBattalionOrders, OrderBattalionToItsSlot)
{
    SDivisionOnField ours(CPoint2i(1500, 1500));
    ours.AddBattalions({8, 8});
    CDivision& division = *ours.division;
    // The action aims 300 north of the division, so a slot measured from the action's target
    // differs from one measured from the division's position.
    division.m_Action.Set(ORDER_ATTACK, CPoint2i(1500, 1200), COrientation());
    // Set by hand because the action is filled in directly here and not taken from an issued
    // order.
    division.m_Action.m_pFormation = division.m_pFormation;
    CBattalion* pSecond = division.m_BattList.GetBattalion(1, true, true);
    division.OrderBattalion(pSecond, ORDER_ATTACK, false, true);
    const CPoint2i slot =
        CPoint2i(1500, 1200) + division.GetBattalionSlotPoint(pSecond, 1, COrientation(), *division.m_pFormation);
    EXPECT_EQ(pSecond->m_StandingOrder.m_nType, ORDER_ATTACK);
    EXPECT_EQ(pSecond->m_StandingOrder.GetTargetPoint(), slot);
    // The battalion's own formation comes from the value stored with its slot in the division's
    // formation.
    EXPECT_EQ(pSecond->m_StandingOrder.m_nFormationID, division.m_pFormation->m_anSlotValue[1]);
    // Mirrors the third argument of OrderBattalion, false here and true in the next test.
    EXPECT_FALSE(pSecond->m_bMayCharge);
}

TEST(DivisionBattalionOrders, ALoneBattalionNotYetAtItsSlotGoesToTheActionTarget)
{
    SDivisionOnField ours(CPoint2i(1500, 1500));
    ours.AddBattalions({8});
    CDivision& division = *ours.division;
    division.m_Action.Set(ORDER_ATTACK, CPoint2i(1500, 1200), COrientation());
    division.m_Action.m_pFormation = division.m_pFormation;
    CBattalion* pOnly = division.m_BattList.GetBattalion(0, true, true);
    // Being alone is not enough for this case: the battalion must also not have reported its
    // arrival yet.
    pOnly->m_bArrivalReported = false;
    division.OrderBattalion(pOnly, ORDER_ATTACK, true, true);
    // The target is that of the action itself, with no offset added.
    EXPECT_EQ(pOnly->m_StandingOrder.GetTargetPoint(), CPoint2i(1500, 1200));
    EXPECT_TRUE(pOnly->m_bMayCharge);
}

TEST(DivisionBattalionOrders, AssaultWallOrdersEveryBattalionAndStopsWaitingForIt)
{
    SDivisionOnField ours(CPoint2i(1500, 1500));
    ours.AddBattalions({8, 8, 8, 8});
    // Action 4 is the one whose assault types differ by battalion, so the test also shows that
    // each battalion got the type for its own number.
    ours.division->m_Action.Set(4, CPoint2i(1500, 1200), COrientation());
    EXPECT_TRUE(ours.division->AssaultWall());
    const int32_t expected[4] = {8, 2, 2, 8};
    for (int32_t i = 0; i < 4; ++i)
    {
        const CBattalion* pBattalion = ours.division->m_BattList.GetBattalion(i, true, true);
        EXPECT_EQ(pBattalion->m_StandingOrder.m_nType, expected[i]) << i;
        // With this set on every battalion, the division does not wait for any of them to arrive.
        EXPECT_TRUE(pBattalion->m_bGaveUp);
        EXPECT_TRUE(pBattalion->m_bMayCharge);
    }
}

TEST(DivisionBattalionOrders, JoinEngagedBattalionsWithoutEngagementMovesNobody)
{
    SDivisionOnField ours(CPoint2i(1500, 1500));
    ours.AddBattalions({8, 8, 8});
    // No unit has been given a fighting action, so there is no battalion to join and the count is
    // 0.
    EXPECT_EQ(ours.division->JoinEngagedBattalions(), 0);
    // The flag is raised even when nobody moves: it records that the joining was gone through, not
    // that it had an effect.
    EXPECT_TRUE(ours.division->m_bBattalionsJoined);
    // Lowered again so that the second call shows the difference: under the wall flag it returns
    // before raising it.
    ours.division->m_bBattalionsJoined = false;
    ours.division->m_dwFlags = CDivision::FLAG_WALL_TARGET;
    EXPECT_EQ(ours.division->JoinEngagedBattalions(), 0);
    EXPECT_FALSE(ours.division->m_bBattalionsJoined);
}
