// A division of real battalions and units stepped on a test field: an order reaches the battalions
// and their units and the division settles into its stance, a bent route is walked leg by leg, an
// order is refused while an ability timer runs, divisions think on their slots of the twelve-step
// cadence, and a reinforcement arrives on its step.
#include "DivisionFieldFixtures.h"
#include "DivisionFixtures.h"
#include "EditionWithoutOwnFeatures.h"

#include <gtest/gtest.h>

TEST(DivisionField, AnOrderReachesBattalionsAndUnitsAndTheDivisionSettles)
{
    SEditionWithoutOwnFeatures edition;
    SDivisionField ours(200, CPoint2i(1000, 1500), NORTH);
    ours.AddBattalions({8, 8});
    ours.Deploy();
    const CPoint2i target(1000, 900);
    ours.Order(ORDER_MOVE, target, NORTH);
    EXPECT_EQ(ours.division->m_Order.m_nType, ORDER_MOVE);
    EXPECT_EQ(ours.division->m_Action.m_nType, ORDER_MOVE);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(ours.Battalion(i).m_StandingOrder.m_nType, 256) << i;

    for (int32_t nStep = 0; nStep < 1500 && !ours.division->m_bActionReached; ++nStep)
        ours.Step();
    // Once the battalions stand at their slots the division settles into the stance of a move.
    EXPECT_TRUE(ours.division->m_bActionReached);
    EXPECT_TRUE(ours.division->m_bSettled);
    EXPECT_EQ(ours.division->m_Action.m_nType, 128);
    EXPECT_TRUE(ours.division->m_OrderQueue.IsEmpty());
    EXPECT_TRUE(ours.division->m_SubOrders.IsEmpty());
    for (int32_t i = 0; i < 2; ++i)
    {
        const CBattalion& battalion = ours.Battalion(i);
        EXPECT_EQ(battalion.m_StandingOrder.m_nType, 2048) << "the stance's battalion order";
        EXPECT_LT(Distance(battalion.GetMeanUnitPosition(false), battalion.m_StandingOrder.m_ptTarget), 150) << i;
        for (const CUnit* pUnit : battalion.m_Units)
            EXPECT_LT(Distance(pUnit->GetPosition(), target), 400) << "every unit marched";
    }
}

TEST(DivisionField, ABentRouteIsWalkedLegByLeg)
{
    SDivisionField ours(0, CPoint2i(500, 2000), EAST, WallFieldRows());
    ours.AddBattalions({8, 8});
    ours.Deploy();
    ours.Order(ORDER_ATTACK, CPoint2i(3500, 2000), EAST);
    // The first leg is a move of 200 toward the wall's end; the rest wait.
    EXPECT_EQ(ours.division->m_Action.m_nType, ORDER_MOVE);
    EXPECT_LT(Distance(ours.division->m_Action.m_ptTarget, ours.division->m_Position), 260);
    const int32_t nLegs = ours.division->m_SubOrders.GetCount();
    ASSERT_GE(nLegs, 3);
    for (int32_t nStep = 0; nStep < 600; ++nStep)
        ours.Step();
    EXPECT_LT(ours.division->m_SubOrders.GetCount(), nLegs - 1) << "legs are started one after the other";
    EXPECT_LT(ours.division->m_Position.y, 1990) << "the division heads for the wall's end";
}

TEST(DivisionField, AnOrderIsRefusedWhileAnAbilityTimerRuns)
{
    SDivisionField ours(200, CPoint2i(1000, 1500), NORTH);
    ours.AddBattalions({8, 8});
    ours.Deploy();
    ours.division->m_nFalseCommandTimer = 2;
    ours.Order(ORDER_ATTACK, CPoint2i(1000, 800));
    EXPECT_EQ(ours.division->m_Order.m_nType, ORDER_UNSET);
    EXPECT_EQ(ours.Battalion(0).m_StandingOrder.m_nType, ORDER_UNSET);
    // Two thinks later the timer has run out.
    for (int32_t nStep = 0; nStep < 2 * CDivision::THINK_PERIOD; ++nStep)
        ours.Step();
    EXPECT_EQ(ours.division->m_nFalseCommandTimer, 0);
    ours.Order(ORDER_ATTACK, CPoint2i(1000, 800));
    EXPECT_EQ(ours.division->m_Order.m_nType, ORDER_ATTACK);
    EXPECT_EQ(ours.Battalion(0).m_StandingOrder.m_nType, 2);
}

TEST(DivisionField, EveryDivisionThinksOnItsSlotOfTheTwelveStepCadence)
{
    SDivisionOwners owners;
    std::vector<std::unique_ptr<CDivision>> divisions;
    for (int32_t n = 0; n <= 24; ++n)
        divisions.push_back(owners.MakeDivision(n, 0, 20));
    std::vector<std::vector<int32_t>> thinks(divisions.size());
    for (g_nFrame = 0; g_nFrame < 2 * CDivision::THINK_PERIOD; ++g_nFrame)
        for (size_t n = 0; n < divisions.size(); ++n)
        {
            const int8_t nBefore = divisions[n]->m_nThinkCount;
            divisions[n]->Action();
            if (divisions[n]->m_nThinkCount != nBefore)
                thinks[n].push_back(g_nFrame);
        }
    g_nFrame = 0;
    for (int32_t n = 0; n <= 24; ++n)
    {
        const int32_t nSlot = (n / 2) % 12;
        EXPECT_EQ(thinks[static_cast<size_t>(n)], (std::vector<int32_t>{nSlot, nSlot + 12})) << n;
    }
}

TEST(DivisionField, AReinforcementArrivesOnItsStepAndOnlyThenTakesOrders)
{
    SDivisionField ours(200, CPoint2i(1000, 1500), NORTH, {}, 14);
    ours.AddBattalions({8, 8});
    ours.Deploy();
    ours.division->m_nArrivalFrame = 100;
    int32_t nArrived = -1;
    while (g_nFrame < 130)
    {
        if (g_nFrame == 50)
        {
            ours.Order(ORDER_MOVE, CPoint2i(1000, 1000));
            EXPECT_EQ(ours.division->m_Order.m_nType, ORDER_UNSET) << "not on the field yet";
        }
        const int32_t nFrame = g_nFrame;
        ours.Step();
        if (nArrived < 0 && ours.division->m_nArrivalFrame == CDivision::ARRIVAL_PRESENT)
            nArrived = nFrame;
    }
    // Division 14 thinks on the frames 7 mod 12: 103 is its first at or after 100.
    EXPECT_EQ(nArrived, 103);
    ours.Order(ORDER_MOVE, CPoint2i(1000, 1000));
    EXPECT_EQ(ours.division->m_Order.m_nType, ORDER_MOVE);
}
