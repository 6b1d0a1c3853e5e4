// The plan steps of the formation types -997 and -988: who gets which order.
#include "FormationPlanFixtures.h"

#include "foundation/MathHelpers.h"

#include <set>

namespace
{
// The divisions whose orders of the type aim within the distance of the point.
std::set<int32_t> OrderedNear(const CRecordingArmy& army, int32_t nType, CPoint2i point, int32_t nDistance)
{
    // A set, so a division ordered twice counts once. The limit itself lies outside: with
    // nDistance 1 just a rounded distance of 0 passes, which means an order at the point itself.
    std::set<int32_t> numbers;
    for (const CRecordingArmy::SIssued& order : army.m_Issued)
        if (order.m_nType == nType && MATH_RoundedDistance(order.m_Target, point) < nDistance)
            numbers.insert(order.m_pDivision->m_nDivNo);
    return numbers;
}

// Leaves the target out of account, for tests that ask who got an order of the type and not where
// it leads.
std::set<int32_t> OrderedOfType(const CRecordingArmy& army, int32_t nType)
{
    std::set<int32_t> numbers;
    for (const CRecordingArmy::SIssued& order : army.m_Issued)
        if (order.m_nType == nType)
            numbers.insert(order.m_pDivision->m_nDivNo);
    return numbers;
}
} // namespace

// Divisions 1 to 5 are the assault group of this plan. With all five eliminated, the step must
// give up the formation plan.
TEST(PlanStep997, WithoutItsAssaultGroupTheArmyTurnsToItsStancePlan)
{
    SPlanField f;
    f.AddLine();
    for (int32_t n = 1; n <= 5; ++n)
        f.Own().m_DivList.GetDivision(n, false, false)->m_bEliminated = true;
    // Set first, so that finding AIPLAN_STANCE afterwards proves a change made by the step.
    f.Own().m_nAIPlanMode = CArmy::AIPLAN_FORMATION;
    f.Own().DoFormationPlanStep997();
    EXPECT_EQ(f.TakeCalls(), "SwitchToStancePlan");
    EXPECT_EQ(f.Own().m_nAIPlanMode, CArmy::AIPLAN_STANCE);
}

// All five divisions stand on one point, so each is equally far from the flag, and the two
// distances test the limit exactly: at 599 all charge, at 600 none does.
TEST(PlanStep997, TheGroupChargesOnlyCloserThan600ToTheHostileFlag)
{
    for (int32_t nFlagDistance : {599, 600})
    {
        SPlanField f;
        const CPoint2i point(4000, 1200);
        for (int32_t n = 1; n <= 5; ++n)
            f.AddDivision(f.Own(), n, point);
        f.PlantFlag(f.Enemy(), 0, point + CPoint2i(nFlagDistance, 0));
        f.Own().DoFormationPlanStep997();
        const std::set<int32_t> charging = OrderedOfType(f.Own(), ORDER_CHARGE);
        const std::set<int32_t> expected = nFlagDistance < 600 ? std::set<int32_t>{1, 2, 3, 4, 5} : std::set<int32_t>{};
        EXPECT_EQ(charging, expected) << nFlagDistance;
    }
}

// Four divisions stand 300 away on the four sides and the fifth at (100, 100) from the target.
// Each must charge at the target's own position, hence the distance of 1 in the check.
TEST(PlanStep997, TheGroupAroundItsTargetAttacksIt)
{
    SPlanField f;
    CDivision* pTarget = f.AddDivision(f.Enemy(), 4, f.Own().GetSectorRect(2, 2, 7, 7).GetCenter());
    const CPoint2i t = pTarget->GetPosition();
    const CPoint2i offsets[] = {{-300, 0}, {300, 0}, {0, -300}, {0, 300}, {100, 100}};
    for (int32_t n = 1; n <= 5; ++n)
        f.AddDivision(f.Own(), n, t + offsets[n - 1]);
    f.Own().m_nStance = CArmy::STANCE_CENTRE;
    f.Own().DoFormationPlanStep997();
    EXPECT_EQ(OrderedNear(f.Own(), ORDER_CHARGE, t, 1), (std::set<int32_t>{1, 2, 3, 4, 5}));
}

// An enemy stands on the field in both halves, so the silence under the defending stance isn't for
// want of a target.
TEST(PlanStep988, AllOutAndDefendStances)
{
    SPlanField f;
    f.AddLine();
    f.AddDivision(f.Enemy(), 1, f.Own().GetSectorRect(4, 4, 2, 2).GetCenter());
    f.Own().m_nStance = CArmy::STANCE_DEFEND;
    f.Own().DoFormationPlanStep988();
    EXPECT_TRUE(f.Own().m_Issued.empty());
    EXPECT_EQ(f.TakeCalls(), "");
    f.Own().m_nStance = CArmy::STANCE_ALL_OUT;
    f.Own().m_nAIPlanMode = CArmy::AIPLAN_FORMATION;
    f.Own().DoFormationPlanStep988();
    EXPECT_EQ(f.TakeCalls(), "SwitchToStancePlan");
    EXPECT_EQ(f.Own().m_nAIPlanMode, CArmy::AIPLAN_STANCE);
}

// With 6 and 10 gone only 3 is left, and 8 and 5 are added. With just 6 gone, 3 and 10 are enough
// and nobody joins them.
TEST(PlanStep988, ShortAssaultGroupIsFilledFromTheSupportGroups)
{
    struct SCase
    {
        std::set<int32_t> eliminated;
        std::set<int32_t> assault;
    };
    // Stance 0x80: the assault group 3, 6, 10; a short one takes 8 (from group C) and 5 (from group A).
    const SCase cases[] = {
        {{6, 10}, {3, 5, 8}},
        {{6}, {3, 10}},
    };
    for (const SCase& c : cases)
    {
        SPlanField f;
        f.AddLine();
        for (int32_t n : c.eliminated)
            f.Own().m_DivList.GetDivision(n, false, false)->m_bEliminated = true;
        CDivision* pTarget = f.AddDivision(f.Enemy(), 1, f.Own().GetSectorRect(5, 5, 2, 2).GetCenter());
        f.Own().m_nStance = CArmy::STANCE_FLANK45;
        f.Own().DoFormationPlanStep988();
        std::set<int32_t> closing = OrderedNear(f.Own(), ORDER_STAND_GUARD, pTarget->GetPosition(), 500);
        // The eliminated are taken out before comparing, so the test makes no claim on whether
        // they were given orders too.
        for (int32_t n : c.eliminated)
            closing.erase(n);
        EXPECT_EQ(closing, c.assault);
    }
}
