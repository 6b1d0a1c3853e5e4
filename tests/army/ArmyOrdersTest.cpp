// The army's orders to its divisions: refusals and the checks every order passes, advances in
// formation and division by division, the halt, formation changes, the retreat, readiness and the
// advance decision with scripted draws.
#include "army/ArmyOrdersFixtures.h"
#include "units/OrderList.h"

#include <gtest/gtest.h>

namespace
{
// An order that tells when it is deleted.
class CWatchedOrder : public COrder
{
public:
    // The flag is borrowed and written from the destructor, so it must outlive the order. The
    // caller declares it before the order is made.
    CWatchedOrder(int32_t nType, CPoint2i target, bool* pbDeleted)
        : COrder(__LINE__, __FILE__, nType, target, SArmyForOrders::DIV_FORMATION_ID, COrientation()),
          m_pbDeleted(pbDeleted)
    {
    }
    ~CWatchedOrder() override { *m_pbDeleted = true; }

private:
    bool* m_pbDeleted;
};

// Makes an order on the heap for the army or a queue to take over; the tests do not delete it
// themselves.
COrder* NewOrder(int32_t nType, CPoint2i target)
{
    return new COrder(__LINE__, __FILE__, nType, target, SArmyForOrders::DIV_FORMATION_ID, COrientation());
}
} // namespace

TEST(ArmyOrders, RefusedOrdersAreDeletedAndTheQueueStillClearedWhenAsked)
{
    enum ERefusal
    {
        ELIMINATED,
        NOT_ARRIVED,
        RETREATING
    };
    for (ERefusal refusal : {ELIMINATED, NOT_ARRIVED, RETREATING})
    {
        // A new army for each refusal keeps the states apart, so that each one is shown to refuse
        // by itself.
        SArmyForOrders setup({0, 1});
        CDivision* pDivision = setup.Division(1);
        pDivision->m_Order.m_nType = ORDER_ATTACK;
        if (refusal == ELIMINATED)
            pDivision->m_bEliminated = true;
        else if (refusal == NOT_ARRIVED)
            pDivision->m_nArrivalFrame = 500;
        else
            pDivision->m_Order.m_nType = ORDER_RETREAT;
        // Taken after the refusal is set up, because the retreating case changes the order type
        // itself. It is then attack or retreat, so the refused move would show.
        const int32_t nTypeBefore = pDivision->m_Order.m_nType;
        // A waiting order makes the clearing visible; an empty queue would pass the check below
        // without it.
        pDivision->m_OrderQueue.PushFront(NewOrder(ORDER_MOVE, CPoint2i(100, 100)), __LINE__, __FILE__);
        bool bDeleted = false;
        // The first switch after the order asks for the queue to be cleared. That has to happen
        // although the order itself is turned away.
        setup.army->IssueDivisionOrder(pDivision, new CWatchedOrder(ORDER_MOVE, CPoint2i(900, 900), &bDeleted), true,
                                       true, false, false);
        EXPECT_TRUE(bDeleted) << refusal;
        EXPECT_TRUE(pDivision->m_OrderQueue.IsEmpty()) << refusal;
        EXPECT_EQ(nTypeBefore, pDivision->m_Order.m_nType) << refusal;
    }
}

TEST(ArmyOrders, RefusedOrderLeavesTheQueueWithoutTheClearSwitch)
{
    SArmyForOrders setup({0, 1});
    CDivision* pDivision = setup.Division(1);
    pDivision->m_bEliminated = true;
    pDivision->m_OrderQueue.PushFront(NewOrder(ORDER_MOVE, CPoint2i(100, 100)), __LINE__, __FILE__);
    // The same call as in the test above but for the first switch, so the surviving queue is due
    // to that switch alone.
    setup.army->IssueDivisionOrder(pDivision, NewOrder(ORDER_MOVE, CPoint2i(900, 900)), false, true, false, false);
    EXPECT_FALSE(pDivision->m_OrderQueue.IsEmpty());
}

TEST(ArmyOrders, StandGuardOfADefendingTypeBecomesDefenceOnlyForAComputerArmy)
{
    for (bool bHuman : {false, true})
    {
        SArmyForOrders setup({0, 1}, 0.0f, CPoint2i(2000, 2000), bHuman);
        CDivision* pDivision = setup.Division(1);
        // Type 2 is the defending type here. The next test gives a computer army type 1 and the
        // order stays as it was issued.
        pDivision->m_nDivType = 2;
        setup.army->IssueDivisionOrder(pDivision, NewOrder(ORDER_STAND_GUARD, CPoint2i(2000, 1500)), true, true, false,
                                       false);
        EXPECT_EQ(bHuman ? ORDER_STAND_GUARD : ORDER_DEFEND, pDivision->m_Order.m_nType) << bHuman;
    }
}

TEST(ArmyOrders, StandGuardOfAnotherTypeStaysForAComputerArmy)
{
    SArmyForOrders setup({0, 1});
    CDivision* pDivision = setup.Division(1);
    pDivision->m_nDivType = 1;
    setup.army->IssueDivisionOrder(pDivision, NewOrder(ORDER_STAND_GUARD, CPoint2i(2000, 1500)), true, true, false,
                                   false);
    EXPECT_EQ(ORDER_STAND_GUARD, pDivision->m_Order.m_nType);
}

TEST(ArmyOrders, AnOrderIntoAWallArrivesAtTheNearestPassablePoint)
{
    SArmyForOrders setup({0, 1});
    CBattlePathController& controller = setup.field.GetPathController();
    // A blocked square of 5 x 5 path cells around (1525, 1525).
    for (int32_t x = 150; x < 155; ++x)
        for (int32_t y = 150; y < 155; ++y)
            controller.SetCellCost(CPoint2i(x, y), CPathMapInformation::COST_IMPASSABLE);
    CDivision* pDivision = setup.Division(1);
    setup.army->IssueDivisionOrder(pDivision, NewOrder(ORDER_MOVE, CPoint2i(1525, 1525)), true, true, false, false);
    const CPoint2i target = pDivision->m_Order.m_ptTarget;
    EXPECT_NE(CPoint2i(1525, 1525), target);
    EXPECT_TRUE(controller.IsPassable(controller.WorldToCell(target)));
    // The middle of the square is 25 from its nearest edge. A limit of 60 over both axes leaves
    // the search some choice of cell but rules out a point far from the wall.
    EXPECT_LE(std::abs(target.x - 1525) + std::abs(target.y - 1525), 60);
}

TEST(ArmyOrders, HaltOrdersEveryDivisionButTheApartOnesToStayInItsSlotFacing)
{
    // Divisions 0, 7 and 11 are the ones kept apart from the line, 1 and 2 the ones that the halt
    // must reach.
    SArmyForOrders setup({0, 1, 2, 7, 11}, 90.0f);
    CArmy& army = *setup.army;
    for (CDivision* pDivision : army.m_DivList)
        pDivision->m_Order.m_nType = ORDER_UNSET;
    // A division has wandered off its slot.
    setup.Division(1)->m_Position = CPoint2i(2300, 1700);
    // Taken before the halt, with an unused first entry so that the division number serves as the
    // index.
    const CPoint2i standing[] = {CPoint2i(), setup.Division(1)->m_Position, setup.Division(2)->m_Position};
    army.HaltAdvance();
    for (int32_t nDivNo : {1, 2})
    {
        CDivision* pDivision = setup.Division(nDivNo);
        // The target is the spot where the division stands, even for the one that wandered off.
        // Only the facing is taken from the slot.
        EXPECT_EQ(standing[nDivNo], pDivision->m_Order.m_ptTarget) << nDivNo;
        EXPECT_EQ(ORDER_DEFEND, pDivision->m_Order.m_nType) << nDivNo;
        EXPECT_FLOAT_EQ(army.m_pArmyFormation->GetSlotFacing(nDivNo, army.m_Orientation).GetAngle(),
                        pDivision->m_Order.m_Facing.GetAngle())
            << nDivNo;
        EXPECT_TRUE(pDivision->m_bStoreOrderFlag) << nDivNo;
    }
    for (int32_t nDivNo : {0, 7, 11})
        EXPECT_EQ(ORDER_UNSET, setup.Division(nDivNo)->m_Order.m_nType) << nDivNo;
    // The last distance is a lower bound for the next advance decided, so a halt has to clear it.
    EXPECT_EQ(0, army.m_nLastAdvanceDistance);
}

TEST(ArmyOrders, AdvanceInFormationPassesOverDivisionsTheAIHoldsOrKeepsApart)
{
    SArmyForOrders setup({1, 2, 3, 4, 5, 6});
    for (CDivision* pDivision : setup.army->m_DivList)
        pDivision->m_Order.m_nType = ORDER_UNSET;
    // One reason for being passed over per division, so a failure names the check that broke.
    // Division 6 has none and shows that the advance did give orders.
    setup.Division(1)->m_bBusy = true;
    setup.Division(2)->m_bFollowsFormation = false;
    setup.Division(3)->m_bHoldPosition = true;
    setup.Division(4)->m_dwStatusFlags = CArmy::DIV_STATUS_AI_HOLD;
    setup.Division(5)->m_Order.m_nType = 0x40;
    setup.army->Advance(true, true, 400, CPoint2i(0, 0));
    for (int32_t nDivNo : {1, 2, 3, 4})
        EXPECT_EQ(ORDER_UNSET, setup.Division(nDivNo)->m_Order.m_nType) << nDivNo;
    EXPECT_EQ(0x40, setup.Division(5)->m_Order.m_nType);
    EXPECT_EQ(ORDER_DEFEND, setup.Division(6)->m_Order.m_nType);
}

TEST(ArmyOrders, AnArmyThatKeepsUpAddsEachAdvanceToItsHeldOffset)
{
    // Facing 90 points along x, so the advance shows in the x part of the offsets: 500 after the
    // first step, 1000 after the second.
    SArmyForOrders setup({1, 2, 3, 4}, 90.0f);
    CArmy& army = *setup.army;
    for (int32_t nStep = 1; nStep <= 2; ++nStep)
    {
        army.Advance(true, true, 500, CPoint2i(0, 0));
        // The divisions arrive where they were sent.
        for (CDivision* pDivision : army.m_DivList)
            pDivision->m_Position = pDivision->m_Order.m_ptTarget;
        EXPECT_EQ(500 * nStep, army.m_ptHeldOffset.x) << nStep;
        EXPECT_EQ(500 * nStep, army.m_ptPosOffset.x) << nStep;
    }
    const CPoint2i anchor = army.m_ptPosition + CPoint2i(1000, 0);
    // The target is built from the set-up position, the summed offset and the turned slot, not
    // from where the division stands, so small drifts do not add up.
    EXPECT_EQ(anchor + army.m_pArmyFormation->GetSlotOffset(3, army.m_Orientation, 1.0f),
              setup.Division(3)->m_Order.m_ptTarget);
}

TEST(ArmyOrders, AnArmyThatFallsBehindRebasesItsOffsetOnItsCentre)
{
    SArmyForOrders setup({1, 2, 3, 4}, 90.0f);
    CArmy& army = *setup.army;
    army.Advance(true, true, 500, CPoint2i(0, 0));
    // Nobody moved: the second advance starts from the real centre, not from the first target.
    army.Advance(true, true, 500, CPoint2i(0, 0));
    // Simple adding would give 1000 here. The offset is instead the measured centre less the
    // set-up position, plus the new 500.
    EXPECT_EQ(army.m_ptArmyCentre.x - army.m_ptPosition.x + 500, army.m_ptPosOffset.x);
    EXPECT_EQ(army.m_ptPosOffset.x, army.m_ptHeldOffset.x);
}

TEST(ArmyOrders, AdvanceDivisionByDivisionMovesEachByTheOffsetKeepingItsOrder)
{
    SArmyForOrders setup({0, 1, 2});
    CDivision* pDivision = setup.Division(1);
    pDivision->m_Order.m_nType = ORDER_CHARGE;
    setup.Division(2)->m_Order.m_nType = ORDER_MOVE;
    const CPoint2i start1 = pDivision->m_Position;
    const CPoint2i start2 = setup.Division(2)->m_Position;
    // In this mode the point gives the move and the distance is left at 0; the advances in
    // formation above do the reverse.
    setup.army->Advance(false, true, 0, CPoint2i(0, -300));
    // No enemy near: the charge becomes an attack.
    EXPECT_EQ(ORDER_ATTACK, pDivision->m_Order.m_nType);
    EXPECT_EQ(start1 + CPoint2i(0, -300), pDivision->m_Order.m_ptTarget);
    EXPECT_EQ(start2 + CPoint2i(0, -300), setup.Division(2)->m_Order.m_ptTarget);
}

TEST(ArmyOrders, AdvanceDivisionByDivisionStaysInsideTheField)
{
    SArmyForOrders setup({1}, 0.0f, CPoint2i(2000, 700));
    setup.army->Advance(false, false, 0, CPoint2i(0, -3000));
    // From y 700 the move would end at -2300. The target is held 250 inside the edge.
    EXPECT_EQ(250, setup.Division(1)->m_Order.m_ptTarget.y);
}

TEST(ArmyOrders, FormationChangeSendsDivisionsToTheNewSlotsAndHoldsTheNextChange)
{
    SArmyForOrders setup({0, 1, 2, 7});
    CArmy& army = *setup.army;
    // With no known centre the change has to fall back on the set-up position. The offset of -200
    // set next must then be worked out anew.
    army.m_ptArmyCentre = CPoint2i(CArmy::NO_POSITION, CArmy::NO_POSITION);
    army.m_ptPosOffset = CPoint2i(0, -200);
    // A running hold must not keep the division out of the change, and the change must clear it.
    setup.Division(2)->m_nOrderHoldTimer = 30;
    CArmyFormation* pSecond = army.m_pArmyFormationList->GetFormation(SArmyForOrders::SECOND_FORMATION_ID);
    army.SwitchFormation(SArmyForOrders::SECOND_FORMATION_ID, true);
    EXPECT_EQ(pSecond, army.m_pArmyFormation);
    EXPECT_EQ(5, army.m_nFormationChangeHold);
    EXPECT_EQ(0, setup.Division(2)->m_nOrderHoldTimer);
    // Facing 0 moves the offset along y only: the centre is the set-up position, 200 off the offset.
    EXPECT_EQ(CPoint2i(0, 0), army.m_ptPosOffset);
    // With all divisions asked for, 0 and 7 move too. Slot 1 of the second formation is (-750,
    // 300), so division 1 is sent to (1250, 2300).
    for (int32_t nDivNo : {1, 2, 0, 7})
        EXPECT_EQ(army.m_ptPosition + pSecond->GetSlotOffset(nDivNo, army.m_Orientation, 1.0f),
                  setup.Division(nDivNo)->m_Order.m_ptTarget)
            << nDivNo;
}

TEST(ArmyOrders, FormationSlotsOffTheFieldLeaveTheDivisionWhereItIs)
{
    SArmyForOrders setup({1, 2});
    CArmy& army = *setup.army;
    army.m_ptPosition = CPoint2i(100, 2000);
    CDivision* pDivision = setup.Division(1);
    pDivision->m_Position = CPoint2i(400, 2000);
    // This is the formation the army already has. The target still changes from the old slot to
    // the division's own position, so a switch to the same formation is carried out and not
    // skipped.
    army.SwitchFormation(SArmyForOrders::ARMY_FORMATION_ID, true);
    // Slot 1 lies 1250 to the left of an army standing 100 from the edge.
    EXPECT_EQ(CPoint2i(400, 2000), pDivision->m_Order.m_ptTarget);
}

TEST(ArmyOrders, WhichDivisionsAFormationChangeLeavesAloneDependsOnThePlayer)
{
    struct SCase
    {
        bool bHuman;
        bool bAll;
        int32_t nDivNo;
        DWORD dwStatus;
        bool bOrdered;
    };
    // A human army leaves division 7 alone unless all are asked for, and pays no heed to status
    // 0x1. A computer army moves division 7 but leaves divisions with status 0x1 or 0x100; asking
    // for all overrides 0x100.
    const SCase cases[] = {
        {true, false, 7, 0, false},    {true, true, 7, 0, true},      {true, false, 3, 0x1, true},
        {false, false, 7, 0, true},    {false, false, 3, 0x1, false}, {false, false, 3, 0x100, false},
        {false, true, 3, 0x100, true}, {false, false, 3, 0, true},
    };
    for (const SCase& c : cases)
    {
        SArmyForOrders setup({0, 3, 7}, 0.0f, CPoint2i(2000, 2000), c.bHuman);
        CDivision* pDivision = setup.Division(c.nDivNo);
        // With the type unset beforehand, whatever order the change gives can be told from none.
        pDivision->m_Order.m_nType = ORDER_UNSET;
        pDivision->m_dwStatusFlags = c.dwStatus;
        setup.army->SwitchFormation(SArmyForOrders::SECOND_FORMATION_ID, c.bAll);
        EXPECT_EQ(c.bOrdered, pDivision->m_Order.m_nType != ORDER_UNSET)
            << c.bHuman << c.bAll << " " << c.nDivNo << " " << c.dwStatus;
    }
}

TEST(ArmyOrders, AnUnknownFormationChangesNothing)
{
    SArmyForOrders setup({1});
    CArmyFormation* pBefore = setup.army->m_pArmyFormation;
    setup.Division(1)->m_Order.m_nType = ORDER_UNSET;
    setup.army->SwitchFormation(77, true);
    EXPECT_EQ(pBefore, setup.army->m_pArmyFormation);
    EXPECT_EQ(ORDER_UNSET, setup.Division(1)->m_Order.m_nType);
}

TEST(ArmyOrders, TheFormationCommandPlacesTheSlotsAroundTheAnchorTurnedByTheAddedFacing)
{
    SArmyForOrders setup({0, 1, 2});
    CArmy& army = *setup.army;
    CArmyFormation* pBefore = army.m_pArmyFormation;
    CArmyFormation* pSecond = army.m_pArmyFormationList->GetFormation(SArmyForOrders::SECOND_FORMATION_ID);
    setup.Division(0)->m_Order.m_nType = ORDER_UNSET;
    const CPoint2i anchor(2500, 1800);
    // The slots are laid around the anchor and not around the army's position, with the added
    // facing on top of the army's own. With the last switch false, division 0 gets no order.
    army.ApplyFormationAt(SArmyForOrders::SECOND_FORMATION_ID, anchor, COrientation(4, 1), false);
    const COrientation turned = army.m_Orientation + COrientation(4, 1);
    for (int32_t nDivNo : {1, 2})
    {
        EXPECT_EQ(anchor + pSecond->GetSlotOffset(nDivNo, turned, 1.0f), setup.Division(nDivNo)->m_Order.m_ptTarget);
        EXPECT_FLOAT_EQ(pSecond->GetSlotFacing(nDivNo, turned).GetAngle(),
                        setup.Division(nDivNo)->m_Order.m_Facing.GetAngle());
    }
    EXPECT_EQ(ORDER_UNSET, setup.Division(0)->m_Order.m_nType);
    // Unlike SwitchFormation, the command only places the divisions: the army goes on holding its
    // old formation.
    EXPECT_EQ(pBefore, army.m_pArmyFormation);
}

TEST(ArmyOrders, RetreatSendsEveryFieldDivisionToTheRearFacingAway)
{
    SArmyForOrders setup({0, 1, 2});
    CArmy& army = *setup.army;
    // A division that has not arrived is not on the field and must be left out of the retreat.
    setup.Division(2)->m_nArrivalFrame = 900;
    setup.Division(2)->m_Order.m_nType = ORDER_UNSET;
    const CPoint2i standing[] = {setup.Division(0)->m_Position, setup.Division(1)->m_Position};
    army.RetreatAllDivisions();
    EXPECT_TRUE(army.m_bRetreating);
    for (int32_t nDivNo : {0, 1})
    {
        const CDivision* pDivision = setup.Division(nDivNo);
        EXPECT_EQ(ORDER_RETREAT, pDivision->m_Order.m_nType);
        EXPECT_FLOAT_EQ(180.0f, pDivision->m_Order.m_Facing.GetAngle());
        // 10000 behind an army facing north, brought back onto the field.
        EXPECT_NEAR(standing[nDivNo].x, pDivision->m_Order.m_ptTarget.x, FIELD_CELL) << nDivNo;
        // From y 2000 the point 10000 behind is y 12000, far off the field, so the target ends
        // within 50 of the rear edge.
        EXPECT_GT(pDivision->m_Order.m_ptTarget.y, SArmyForOrders::FIELD_SIDE - 50) << nDivNo;
        EXPECT_FALSE(pDivision->m_bStoreOrderFlag);
    }
    EXPECT_EQ(ORDER_UNSET, setup.Division(2)->m_Order.m_nType);
    // A retreating division takes no further order.
    setup.army->Advance(true, false, 300, CPoint2i(0, 0));
    EXPECT_EQ(ORDER_RETREAT, setup.Division(1)->m_Order.m_nType);
}

TEST(ArmyOrders, ReadinessWithoutCountedDivisionsWaitsForTheCallLimit)
{
    // Neither division counts: 0 carries status 0x1, and 12 lies past the twelve formation slots,
    // 0 to 11. There is no share to measure, so only the number of calls can decide.
    SArmyForOrders setup({0, 12});
    CArmy& army = *setup.army;
    setup.Division(0)->m_dwStatusFlags = 0x1;
    army.m_nReadyTimeout = 0;
    // With a limit of 3 the first three calls refuse and the fourth agrees and clears the count.
    // The timeout, at 0 from the start, does not shorten this.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_FALSE(army.IsReadyToAdvance(3)) << i;
    EXPECT_TRUE(army.IsReadyToAdvance(3));
    EXPECT_EQ(0, army.m_nReadyCallCount);
}

TEST(ArmyOrders, ReadinessFollowsTheShareOfSettledDivisions)
{
    SArmyForOrders setup({1, 2});
    CArmy& army = *setup.army;
    // Half of the divisions must be settled. None of two gives 0 and refuses, at the cost of one
    // step of the timeout; one of two gives 0.5, which is enough and sets the timeout back to 200.
    army.m_pArmyFormation->m_fFactor = 0.5f;
    army.m_nReadyTimeout = 10;
    setup.Division(1)->m_bSettled = false;
    setup.Division(2)->m_bSettled = false;
    EXPECT_FALSE(army.IsReadyToAdvance(100));
    EXPECT_EQ(9, army.m_nReadyTimeout);
    setup.Division(2)->m_bSettled = true;
    EXPECT_TRUE(army.IsReadyToAdvance(100));
    EXPECT_EQ(200, army.m_nReadyTimeout);
    EXPECT_EQ(0, army.m_nReadyCallCount);
    // A division that changes formation holds everything back.
    setup.Division(1)->m_nOrderHoldTimer = 4;
    // Even a call limit of 0 does not help while a hold timer runs, and such a call is not
    // counted.
    EXPECT_FALSE(army.IsReadyToAdvance(0));
    EXPECT_EQ(0, army.m_nReadyCallCount);
}

TEST(ArmyOrders, ReadinessGivesInAfterItsTimeoutRunsOut)
{
    SArmyForOrders setup({1});
    CArmy& army = *setup.army;
    setup.Division(1)->m_bSettled = false;
    army.m_nReadyTimeout = 1;
    // The first call uses up the timeout of 1 and still refuses; the second finds it spent and
    // agrees. The call limit of 100 is far off, so it plays no part.
    EXPECT_FALSE(army.IsReadyToAdvance(100));
    EXPECT_TRUE(army.IsReadyToAdvance(100));
}

TEST(ArmyOrders, AdvanceRuleTable)
{
    struct SCase
    {
        int32_t nType;
        int32_t nNear;
        int32_t nEngaged;
        int32_t nNotEngaged;
    };
    // Each row holds the type, the near distance and the chances when engaged and when not. Types
    // 13, 1 and -801 hand back the 777 passed in as the near distance; the last two of them fall
    // to a chance of 1 either way.
    const SCase cases[] = {{2, 900, 60, 20},   {3, 900, 60, 30},  {5, 100, 70, 80},  {6, 900, 65, 25},
                           {7, 100, 0, 1},     {8, 1500, 5, 30},  {9, 1000, 20, 50}, {10, 900, 90, 30},
                           {11, 500, 90, 5},   {12, 0, 100, 100}, {13, 777, 1, 1},   {14, 900, 60, 30},
                           {16, 2000, 90, 90}, {17, 900, 90, 10}, {18, 900, 85, 35}, {23, 800, 3, 10},
                           {4, 900, 10, 10},   {15, 900, 10, 10}, {19, 900, 10, 10}, {20, 900, 10, 10},
                           {21, 900, 10, 10},  {22, 900, 10, 10}, {1, 777, 1, 1},    {-801, 777, 1, 1}};
    for (const SCase& c : cases)
    {
        const CArmy::SAdvanceRule engaged = CArmy::GetAdvanceRule(c.nType, true, 777);
        const CArmy::SAdvanceRule calm = CArmy::GetAdvanceRule(c.nType, false, 777);
        EXPECT_EQ(c.nNear, engaged.nNear) << c.nType;
        EXPECT_EQ(c.nEngaged, engaged.nChance) << c.nType;
        EXPECT_EQ(c.nNotEngaged, calm.nChance) << c.nType;
    }
}

namespace
{
// An army whose formation is of the type given (a root formation of that id), ready to advance.
struct SDecidingArmy : SArmyForOrders
{
    explicit SDecidingArmy(int32_t nFormationType) : SArmyForOrders({1, 2, 3})
    {
        // The decision reads the formation's id as its type. It is changed after the base has
        // built the army, so the formation could still be found under its usual id.
        army->m_pArmyFormation->m_nID = nFormationType;
        army->m_nPlanCooldown = 0;
        army->m_nLastAdvanceDistance = 0;
        army->m_nReadyTimeout = 200;
        army->m_bEngaged = false;
        army->m_nPlanVariant = 3;
    }
    // The distance of the advance made, 0 when none was.
    int32_t Decide()
    {
        // The field is both the result read below and the lower bound of the next advance, so an
        // old value would spoil both.
        army->m_nLastAdvanceDistance = 0;
        army->DecideAdvance();
        return army->m_nLastAdvanceDistance;
    }
};
} // namespace

TEST(ArmyOrders, AFormationOfType12MakesTheShortAdvanceOnlyWithANegativeGap)
{
    SDecidingArmy setup(12);
    setup.army->m_Situation.m_nMaxValueG = -5;
    // The stream is seeded after the army is built, so that nothing drawn while building can use
    // up these values. The draw of 4 stands for a distance of 400, so the 500 below shows that the
    // short advance does not use it; the second draw becomes the cooldown.
    ASSERT_TRUE(ScriptOrdersDraws({{2, 8, 4}, {10, 40, 25}}));
    EXPECT_EQ(500, setup.Decide());
    EXPECT_EQ(25, setup.army->m_nPlanCooldown);

    // With a gap of 0 the chance of 100 passes every draw below 100, and the army advances d once ready.
    SDecidingArmy ready(12);
    ready.army->m_Situation.m_nMaxValueG = 0;
    // The draw of 6 gives d = 600. The 99 lies below the chance of 100, and the settled divisions
    // let the advance go ahead without a cooldown.
    ASSERT_TRUE(ScriptOrdersDraws({{2, 8, 6}, {1, 100, 99}}));
    EXPECT_EQ(600, ready.Decide());
    EXPECT_EQ(0, ready.army->m_nPlanCooldown);
}

TEST(ArmyOrders, TheAdvanceDecisionWaitsOutItsCooldownAfterTheFirstDraw)
{
    SDecidingArmy setup(12);
    setup.army->m_Situation.m_nMaxValueG = -5;
    // The gap of -5 would bring the short advance, so the cooldown alone holds the army back.
    setup.army->m_nPlanCooldown = 3;
    MATH_SeedRandomStream(0, 7);
    const int32_t nCallsBefore = MATH_GetRandomCallCount();
    EXPECT_EQ(0, setup.Decide());
    // Exactly one draw is used: the distance is drawn before the cooldown is looked at. Swapping
    // the two would shift the later draws of the stream.
    EXPECT_EQ(nCallsBefore + 1, MATH_GetRandomCallCount());
}

TEST(ArmyOrders, AnEngagedArmyOfType7AdvancesOnlyByItsPlanVariant)
{
    struct SCase
    {
        int32_t nVariant;
        int32_t nGap;
        int32_t nAdvance;
    };
    // Far is 1800 (2400 for variant 1); the draw of 1 never passes a chance of 0; d is 500.
    const SCase cases[] = {
        {1, 1300, 500}, // variant 1 always goes to the ready step
        {2, 1800, 0},   // even: not beyond far
        {2, 1801, 500}, // even: beyond far
        {3, 1800, 0},   // odd: neither window
        {3, 2000, 300}, // odd: the window just beyond far
        {3, 2800, 300}, // odd: beyond far + 1000, well beyond far + 500
        {5, 2300, 300}, // odd: both windows
    };
    for (const SCase& c : cases)
    {
        SDecidingArmy setup(7);
        setup.army->m_bEngaged = true;
        setup.army->m_nPlanVariant = c.nVariant;
        setup.army->m_Situation.m_nMaxValueG = c.nGap;
        ASSERT_TRUE(ScriptOrdersDraws({{2, 8, 5}, {1, 100, 1}}));
        EXPECT_EQ(c.nAdvance, setup.Decide()) << c.nVariant << " " << c.nGap;
    }
}

TEST(ArmyOrders, TheAdvanceKeepsAtLeastTheLastDistance)
{
    SDecidingArmy setup(10);
    setup.army->m_Situation.m_nMaxValueG = 5000;
    ASSERT_TRUE(ScriptOrdersDraws({{2, 8, 2}, {1, 100, 10}}));
    // The draw of 2 gives only 200, so the earlier 700 wins. Decide() would clear that value
    // first, which is why DecideAdvance is called directly.
    setup.army->m_nLastAdvanceDistance = 700;
    setup.army->DecideAdvance();
    EXPECT_EQ(700, setup.army->m_nLastAdvanceDistance);
    // Facing 0 looks towards smaller y, so going forward makes the offset negative.
    EXPECT_EQ(-700, setup.army->m_ptPosOffset.y);
}

TEST(ArmyOrders, AnUnreadyArmyDoesNotAdvance)
{
    SDecidingArmy setup(10);
    setup.army->m_Situation.m_nMaxValueG = 5000;
    for (CDivision* pDivision : setup.army->m_DivList)
        pDivision->m_bSettled = false;
    // The draw of 10 passes the chance of 30 and the gap of 5000 is far beyond the near distance,
    // so only the unsettled divisions can stop the advance.
    ASSERT_TRUE(ScriptOrdersDraws({{2, 8, 5}, {1, 100, 10}}));
    EXPECT_EQ(0, setup.Decide());
    // One step off the 200 shows that the decision got as far as asking for readiness, and asked
    // once.
    EXPECT_EQ(199, setup.army->m_nReadyTimeout);
}
