// A battalion that keeps up with another of its division: once its own units have mostly arrived
// it marches after the other while it is far, and takes its own slot when the other is done.
#include "DivisionFixtures.h"
#include "divisions/Battalion.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t MARCHING_FORMATION = 16;

struct SFollowCase
{
    const char* pWhat;
    int32_t nDistance;
    int32_t nUnitCount;
    bool bLeaderDone;
    bool bUnitsHeld;
    // What the follower does: march after the leader, take its slot, or neither.
    bool bMarches;
    bool bTakesSlot;
};
} // namespace

TEST(BattalionFollow, MarchesAfterAFarLeaderAndTakesItsSlotWhenTheLeaderIsDone)
{
    const SFollowCase cases[] = {
        {"far", 201, 10, false, true, true, false},
        {"near a large battalion", 200, 10, true, true, false, true},
        {"far for a small battalion", 101, 9, true, true, true, false},
        {"near a small battalion", 100, 9, true, true, false, true},
        {"near, the leader not done", 150, 10, false, true, false, false},
        {"its own units not arrived", 500, 10, true, false, false, false},
    };
    for (const SFollowCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        SDivisionOwners owners;
        auto pDivision = owners.MakeDivision(2, 0, 300);
        CBattalion* pLeader = pDivision->m_BattList.GetBattalion(0, false, true);
        CBattalion* pFollower = pDivision->m_BattList.GetBattalion(1, false, true);
        ASSERT_NE(pLeader, nullptr);
        ASSERT_NE(pFollower, nullptr);
        pDivision->m_Action.m_pFormation = owners.GetFormation();
        pDivision->m_Action.m_ptTarget = CPoint2i(9000, 9000);
        pLeader->m_ptPosition = CPoint2i(4000, 4000);
        pLeader->m_Orientation = COrientation(16, 4);
        pLeader->m_bArrivalReported = c.bLeaderDone;
        pFollower->m_ptPosition = pLeader->m_ptPosition + CPoint2i(c.nDistance, 0);
        pFollower->m_nUnitCount = c.nUnitCount;
        pFollower->m_pFollowedBattalion = pLeader;
        pFollower->m_StandingOrder.m_nType = ORDER_MOVE;
        pFollower->m_StandingOrder.m_ptTarget = CPoint2i(1, 1);
        pFollower->m_Action.m_Facing = COrientation(16, 12);
        for (CUnit* pUnit : pFollower->m_Units)
            pUnit->m_bHeld = c.bUnitsHeld;

        pFollower->UpdateOrderProgress();

        const COrder& order = pFollower->m_StandingOrder;
        EXPECT_EQ(order.m_nType, ORDER_MOVE);
        if (c.bMarches)
        {
            EXPECT_EQ(order.GetTargetPoint(), pLeader->m_ptPosition);
            EXPECT_EQ(order.m_nFormationID, MARCHING_FORMATION);
            EXPECT_FLOAT_EQ(order.m_Facing.GetAngle(), pLeader->m_Orientation.GetAngle());
            EXPECT_TRUE(pFollower->m_bResumeStandingOrder);
        }
        // The follow ends only when the follower goes to its own slot.
        EXPECT_EQ(pFollower->m_pFollowedBattalion, c.bTakesSlot ? nullptr : pLeader);
        if (c.bTakesSlot)
        {
            EXPECT_NE(order.GetTargetPoint(), pLeader->m_ptPosition);
            EXPECT_NE(order.GetTargetPoint(), CPoint2i(1, 1));
            EXPECT_EQ(order.m_nFormationID, pDivision->m_Action.m_pFormation->m_anSlotValue[1]);
        }
        if (!c.bMarches && !c.bTakesSlot)
        {
            EXPECT_EQ(order.GetTargetPoint(), CPoint2i(1, 1));
        }
        // Near a leader that is still under way, the follower settles in its action's facing.
        if (c.bUnitsHeld && !c.bMarches && !c.bTakesSlot)
        {
            EXPECT_FLOAT_EQ(pFollower->m_Orientation.GetAngle(), COrientation(16, 12).GetAngle());
        }
    }
}
