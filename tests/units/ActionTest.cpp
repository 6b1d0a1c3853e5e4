/*
 * Checks how an action records its order, target point and target object, and how a unit's action
 * enters and leaves the attacker lists of that target. A target keeps separate lists of close and
 * far attackers, and its kind rating limits the close one when the caller asks for the check.
 * Setting a target changes both the action and the target's list, so the tests clear it again with
 * a null target while the target still exists. The last test covers the points at which an object
 * can be attacked.
 */
#include "units/Action.h"
#include "units/AttackableObj.h"

#include "foundation/BattleGlobals.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Targets with the close-attacker capacities of a unit and of a terrain object.
class CTargetOfCapacity : public CAttackableObj
{
public:
    explicit CTargetOfCapacity(int32_t nCapacity) : m_nCapacity(nCapacity) {}
    int32_t GetKindRating() override { return m_nCapacity; }

private:
    int32_t m_nCapacity;
};

// The attackers are only pointers to the lists; distinct addresses stand for distinct units.
struct SAttackerAddresses
{
    // One byte per attacker, so indexes must stay below 64. No CUnit is ever built there, so code
    // reached by these tests must not look inside the pointers.
    std::vector<char> aStorage = std::vector<char>(64);
    CUnit* Get(int i) { return reinterpret_cast<CUnit*>(&aStorage[static_cast<size_t>(i)]); }
};
} // namespace

TEST(ActionTest, FreshActionsHaveNoTypeNoTargetAndNoObject)
{
    CAction action;
    EXPECT_EQ(action.GetType(), -1);
    EXPECT_EQ(action.GetTargetPoint(), CPoint2i(-1000, -1000));
    EXPECT_EQ(action.m_Facing.GetAngle(), 0.0f);
    CUnitAction unitAction;
    EXPECT_EQ(unitAction.GetType(), -1);
    EXPECT_EQ(unitAction.m_ptDestination, CPoint2i(-1000, -1000));
    EXPECT_EQ(unitAction.m_nTargetSetFrame, -1000);
    EXPECT_EQ(unitAction.m_pTargetObject, nullptr);
    // This tolerance decides how far a target may stray from the target point, as a later test
    // checks.
    EXPECT_EQ(unitAction.m_nTargetTolerance, 150);

    CAction other;
    // The facing is step 2 of 16, so its angle is 2 * 360 / 16 = 45 degrees.
    ASSERT_TRUE(other.Set(ORDER_MOVE, CPoint2i(3, 4), COrientation(16, 2)));
    ASSERT_TRUE(action.SetEqualTo(other));
    EXPECT_EQ(action.GetType(), ORDER_MOVE);
    EXPECT_EQ(action.GetTargetPoint(), CPoint2i(3, 4));
    EXPECT_EQ(action.m_Facing.GetAngle(), 45.0f);
}

TEST(ActionTest, CloseListCapacityIsTheTargetsKindRating)
{
    struct SCase
    {
        int32_t nCapacity;
        bool bCheck;
        int32_t nAccepted; // of 60 attackers
    };
    // The third case has room for 5 but skips the check, so all 60 get in.
    for (const SCase& c : {SCase{5, true, 5}, SCase{50, true, 50}, SCase{5, false, 60}})
    {
        CTargetOfCapacity target(c.nCapacity);
        SAttackerAddresses units;
        std::vector<CUnitAction> actions(60);
        int32_t nAccepted = 0;
        for (int i = 0; i < 60; ++i)
            nAccepted += actions[static_cast<size_t>(i)].SetTargetObject(units.Get(i), &target, true, c.bCheck);
        EXPECT_EQ(nAccepted, c.nAccepted) << c.nCapacity;
        EXPECT_EQ(target.m_lstCloseAttackers.GetCount(), c.nAccepted);
        // The last attacker shows what a refusal leaves behind: its action has no target at all.
        EXPECT_EQ(actions[59].m_pTargetObject, c.nAccepted == 60 ? &target : nullptr);
        // Places go to the first to ask, so the accepted attackers are the first ones and clearing
        // those empties the list.
        for (int i = 0; i < c.nAccepted; ++i)
            actions[static_cast<size_t>(i)].SetTargetObject(units.Get(i), nullptr, true, true);
    }
}

TEST(ActionTest, SameTargetAgainOnlyRenewsTheStep)
{
    CTargetOfCapacity target(5);
    SAttackerAddresses units;
    CUnitAction action;
    g_nFrame = 10;
    ASSERT_TRUE(action.SetTargetObject(units.Get(0), &target, false, true));
    EXPECT_EQ(target.m_lstFarAttackers.GetCount(), 1);
    EXPECT_EQ(action.m_nTargetSetFrame, 10);
    g_nFrame = 25;
    // This asks for the close list, but the target is unchanged, so the unit stays on the far list
    // and only the frame is updated.
    ASSERT_TRUE(action.SetTargetObject(units.Get(0), &target, true, true));
    EXPECT_EQ(action.m_nTargetSetFrame, 25);
    EXPECT_EQ(target.m_lstFarAttackers.GetCount(), 1);
    EXPECT_EQ(target.m_lstCloseAttackers.GetCount(), 0);
    EXPECT_FALSE(action.m_bTargetInCloseList);

    // A new target takes the unit from the old one's list into its own.
    CTargetOfCapacity other(5);
    ASSERT_TRUE(action.SetTargetObject(units.Get(0), &other, true, true));
    EXPECT_TRUE(target.m_lstFarAttackers.IsEmpty());
    EXPECT_TRUE(other.m_lstCloseAttackers.Contains(units.Get(0)));
    EXPECT_TRUE(action.m_bTargetInCloseList);
    ASSERT_TRUE(action.SetTargetObject(units.Get(0), nullptr, true, true));
    EXPECT_TRUE(other.m_lstCloseAttackers.IsEmpty());
    // The frame number is global, so it is put back for the tests that run afterwards.
    BATTLE_ResetGlobals();
}

TEST(ActionTest, ClearingWithoutATargetSucceeds)
{
    CUnitAction action;
    SAttackerAddresses units;
    // An arbitrary value, to show that clearing resets the frame even when there was no target to
    // leave.
    action.m_nTargetSetFrame = 99;
    EXPECT_TRUE(action.SetTargetObject(units.Get(0), nullptr, true, true));
    EXPECT_EQ(action.m_nTargetSetFrame, -1000);
    EXPECT_EQ(action.m_pTargetObject, nullptr);
}

TEST(ActionTest, TargetAtTargetPointWithinTheTolerance)
{
    CTargetOfCapacity target(5);
    SAttackerAddresses units;
    CUnitAction action;
    action.SetTargetPoint(CPoint2i(100, 100));
    action.SetTargetObject(units.Get(0), &target, true, true);
    // The distance is 149, just inside the tolerance of 150. At exactly 150 the answer is already
    // no, so the limit itself is excluded.
    target.m_ptPosition = CPoint2i(100, 249);
    EXPECT_TRUE(action.IsTargetAtTargetPoint());
    target.m_ptPosition = CPoint2i(100, 250);
    EXPECT_FALSE(action.IsTargetAtTargetPoint());
    action.SetTargetObject(units.Get(0), nullptr, true, true);
}

TEST(AttackableObjTest, AttackPointsNearestAndDrawn)
{
    CAttackableObj object;
    object.m_ptPosition = CPoint2i(7, 8);
    // With no attack points listed, both lookups fall back to the object's own position.
    EXPECT_EQ(object.GetNearestAttackPoint(CPoint2i(0, 0)), CPoint2i(7, 8));
    EXPECT_EQ(object.GetRandomAttackPoint(), CPoint2i(7, 8));
    // The largest 32-bit value, so an object that does not override the rating has in effect no
    // limit on its close attackers.
    EXPECT_EQ(object.GetKindRating(), 2147483647);
    EXPECT_EQ(object.GetStateRating(), 0);

    object.m_lstAttackPoints.AddTail(CPoint2i(50, 50));
    MATH_SeedRandomStream(0, 1234);
    int32_t nBefore = MATH_GetRandomCallCount();
    EXPECT_EQ(object.GetRandomAttackPoint(), CPoint2i(50, 50));
    // The draw is made although there is nothing to choose, so the random stream advances the same
    // way for one point as for several.
    EXPECT_EQ(MATH_GetRandomCallCount(), nBefore + 1) << "one point still takes a draw";
    object.m_lstAttackPoints.AddTail(CPoint2i(-5, 0));
    // The second point is 5 away and the first about 71, so the order in which they were added
    // does not matter.
    EXPECT_EQ(object.GetNearestAttackPoint(CPoint2i(0, 0)), CPoint2i(-5, 0));
}
