// The battalion list's lookups, the battalion and division set-up records.
#include "divisions/BattList.h"
#include "divisions/Battalion.h"
#include "divisions/BattalionInfo.h"
#include "divisions/DivAction.h"
#include "divisions/DivFormation.h"
#include "divisions/DivInfo.h"
#include "units/Order.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Holds battalions and a list of plain pointers to them in the same order, so owned[i] is the
// list's entry i whatever its number.
struct SBattalions
{
    // Battalions numbered as given, at (100 x i, 0).
    explicit SBattalions(std::initializer_list<int32_t> numbers)
    {
        int32_t i = 0;
        for (int32_t n : numbers)
        {
            owned.push_back(std::make_unique<CBattalion>());
            owned.back()->m_nBattalionNo = n;
            owned.back()->m_ptPosition = CPoint2i(100 * i++, 0);
            list.AddTail(owned.back().get());
        }
    }
    // Declared before the list, so it is destroyed after it and the list's pointers stay valid
    // until the list is gone.
    std::vector<std::unique_ptr<CBattalion>> owned;
    CBattList list;
};
} // namespace

TEST(BattListTest, LookupByNumberLooksAtTheFirstMatchOnly)
{
    // Number 1 stands at entries 1 and 3, which lets the test tell a first match from a first
    // usable match.
    SBattalions b({0, 1, 3, 1});
    EXPECT_EQ(b.list.GetBattalion(2, false, true), nullptr);
    EXPECT_EQ(b.list.GetBattalion(3, false, true), b.owned[2].get());
    // With the second argument false an eliminated battalion is still found; with true it is
    // refused.
    b.owned[1]->m_bEliminated = true;
    EXPECT_EQ(b.list.GetBattalion(1, false, true), b.owned[1].get());
    EXPECT_EQ(b.list.GetBattalion(1, true, true), nullptr); // the second battalion 1 is not looked at
    // The third argument decides whether a holding battalion may be returned when the second is
    // true.
    b.owned[2]->m_bHolding = true;
    EXPECT_EQ(b.list.GetBattalion(3, true, false), nullptr);
    EXPECT_EQ(b.list.GetBattalion(3, true, true), b.owned[2].get());
    EXPECT_EQ(b.list.GetCount(false), 4);
    // Only the eliminated battalion drops out of this count; the holding one stays in.
    EXPECT_EQ(b.list.GetCount(true), 3);
}

TEST(BattListTest, NearestBattalionIsStrictlyInsideTheRadius)
{
    SBattalions b({0, 1, 2});
    // Battalion 0 is exactly 100 away, so a radius of 100 misses it and 101 finds it.
    EXPECT_EQ(b.list.GetNearestBattalion(CPoint2i(0, 100), false, 100), nullptr);
    EXPECT_EQ(b.list.GetNearestBattalion(CPoint2i(0, 100), false, 101), b.owned[0].get());
    // Equally near: the earlier battalion stays.
    EXPECT_EQ(b.list.GetNearestBattalion(CPoint2i(50, 0), false, 1000), b.owned[0].get());
    // Battalion 1 was equally near but lost the tie; it is returned once the eliminated one is
    // passed over.
    b.owned[0]->m_bEliminated = true;
    EXPECT_EQ(b.list.GetNearestBattalion(CPoint2i(50, 0), true, 1000), b.owned[1].get());
    EXPECT_EQ(b.list.GetNearestBattalion(CPoint2i(50, 0), true, -5), nullptr);
    // Far points do not overflow the squared distance.
    EXPECT_EQ(b.list.GetNearestBattalion(CPoint2i(INT32_MIN, INT32_MIN), false, 1000), nullptr);
}

TEST(BattListTest, TakingTheNearestRemovesEveryEntryOfIt)
{
    CBattList empty;
    EXPECT_EQ(empty.TakeNearestBattalion(CPoint2i(0, 0), 100), nullptr);
    EXPECT_EQ(empty.GetCount(false), 0);

    SBattalions b({0, 1});
    // Appending a list to itself must stop at its old end. The entries become 0, 1, 0, 1.
    b.list.AppendAll(b.list);
    EXPECT_EQ(b.list.GetCount(false), 4);
    // Battalion 1 is 10 away and battalion 0 is 90 away, outside the radius. Both entries of
    // battalion 1 go, but the object must survive, since the fixture still owns it.
    EXPECT_EQ(b.list.TakeNearestBattalion(CPoint2i(90, 0), 50), b.owned[1].get());
    EXPECT_EQ(b.list.GetCount(false), 2);
    EXPECT_EQ(b.list.GetBattalion(1, false, true), nullptr);
}

TEST(BattListTest, UnitCountsWithAndWithoutTheLostUnits)
{
    SBattalions b({0, 1, 2});
    b.owned[0]->m_nUnitCount = 12;
    b.owned[2]->m_nUnitCount = 7;
    // True adds up the recorded counts, 12 + 0 + 7; the unit lists are still empty at this point.
    EXPECT_EQ(b.list.GetUnitCountSum(true), 19);
    // The unit lists keep the dead: only their entries are counted, never the units looked at.
    alignas(8) static char units[20][8];
    // Deals the addresses out in turn, giving lists of 7, 7 and 6 entries. These differ from the
    // recorded counts, so the sum of 20 below can only come from the lists.
    for (int32_t i = 0; i < 20; ++i)
        b.owned[i % 3]->m_Units.AddTail(reinterpret_cast<CUnit*>(units[i]));
    EXPECT_EQ(b.list.GetUnitCountSum(false), 20);
    // A battalion deletes its units: these stand-ins are not real ones.
    for (auto& pBattalion : b.owned)
        pBattalion->m_Units.RemoveAll();
}

TEST(BattListTest, DeleteAllDeletesWhenAsked)
{
    CBattList list;
    list.AddTail(new CBattalion);
    // A null adds nothing to the count, which stays at 1.
    list.AddTail(nullptr);
    EXPECT_EQ(list.GetCount(false), 1);
    // The battalion was made with new and only the list holds it, so true is needed here to free
    // it.
    list.DeleteAll(true);
    EXPECT_EQ(list.GetCount(false), 0);
}

TEST(BattListTest, SetUpRecordsStartEmpty)
{
    CDivInfo division;
    EXPECT_EQ(division.m_pArmy, nullptr);
    EXPECT_EQ(division.m_pGeneral, nullptr);
    EXPECT_EQ(division.m_pFormation, nullptr);
    EXPECT_FLOAT_EQ(division.m_Facing.GetAngle(), 0.0f);
    EXPECT_EQ(division.m_Position, CPoint2i(-1000, -1000));

    CBattalionInfo battalion;
    EXPECT_EQ(battalion.m_nFormationID, -1);
    EXPECT_EQ(battalion.m_nUnitCount, -1);
    EXPECT_EQ(battalion.m_nBattalionType, 0);
    EXPECT_EQ(battalion.m_pLeader, nullptr);
    EXPECT_EQ(battalion.m_pDivision, nullptr);
    battalion.m_ptPosition = CPoint2i(5, 6);
    // The count and the facing get values other than their starting ones, so that Reset has
    // something visible to undo.
    battalion.m_nUnitCount = 20;
    battalion.m_Orientation.SetAngle(90.0f);
    battalion.Reset();
    EXPECT_EQ(battalion.m_nUnitCount, -1);
    EXPECT_FLOAT_EQ(battalion.m_Orientation.GetAngle(), 0.0f);
    EXPECT_EQ(battalion.m_ptPosition, CPoint2i(5, 6)); // the position is the division's to set
}

TEST(BattListTest, DivisionActionBecomesAnOrder)
{
    CDivFormation formation(3);
    CDivAction action;
    action.Set(512, CPoint2i(100, 200), COrientation(4, 1));
    // The action only points to the formation, which must outlive it. The order receives its ID,
    // 3.
    action.m_pFormation = &formation;

    // Type 1, target (5, 5), formation 9 and the default facing all differ from the action's, so
    // each value checked below shows a real transfer.
    COrder order(__LINE__, __FILE__, 1, CPoint2i(5, 5), 9, COrientation());
    // These two are not part of an action. They are set here to show that ToOrder changes the
    // order in place and leaves them alone.
    order.m_bArmyOrder = true;
    order.m_nVersion = 7;
    action.ToOrder(__LINE__, __FILE__, &order);
    EXPECT_EQ(order.m_nType, 512);
    EXPECT_EQ(order.m_ptTarget, CPoint2i(100, 200));
    EXPECT_EQ(order.m_nFormationID, 3);
    EXPECT_FLOAT_EQ(order.m_Facing.GetAngle(), 90.0f);
    EXPECT_EQ(order.GetActionType(), ORDER_NONE);
    EXPECT_EQ(order.m_nTargetArmy, -1);
    EXPECT_EQ(order.m_nTargetDivNo, -1);
    EXPECT_TRUE(order.m_bArmyOrder);
    EXPECT_EQ(order.m_nVersion, 7);

    // Without a formation the order is left as it was.
    CDivAction bare;
    EXPECT_EQ(bare.m_nType, -1);
    EXPECT_EQ(bare.m_pFormation, nullptr);
    // The bare action's type is -1, so the 512 still in the order shows that nothing was copied.
    bare.ToOrder(__LINE__, __FILE__, &order);
    EXPECT_EQ(order.m_nType, 512);
}
