// The formation-type plans of root formations: which types draw the default plan's distance, and the
// default plan's order of tests and draws.
#include "FormationPlanFixtures.h"
#include "PlanRootFormation.h"

namespace
{
// Seeds both random stream 0 and the SStreamPeek copies. A peek makes the same draws as the plan
// without touching the stream, so expected distances are computed, not written down.
constexpr DWORD PLAN_SEED = 77;

// Every readiness test answers no and counts itself in the army's call count.
void MakeUnreadyCounting(SPlanField& f)
{
    CArmy& army = f.Own();
    army.m_pArmyFormation->m_fFactor = 1.0f;
    army.m_nReadyTimeout = 50;
    // Starts from zero so that a test can read it afterwards as the number of readiness questions
    // the plan asked.
    army.m_nReadyCallCount = 0;
    for (CDivision* pDivision : army.m_DivList)
        pDivision->m_bSettled = false;
}
} // namespace

// Type 1 has a plan of its own in the table tested below, yet through this entry it draws a
// distance like the others. A draw of 4, for instance, is expected as "Advance 400".
TEST(DefaultTypePlan, StanceTypePlansDrawTheDistanceWhateverTheType)
{
    for (int32_t nType : {3, 7, 1})
    {
        SPlanField f;
        f.AddLine();
        f.SetReady(true);
        UseRootFormation(f, nType);
        f.Own().m_Situation.m_nMaxValueG = 5000;
        f.Own().m_nPlanVariant = 1;
        MATH_SeedRandomStream(0, PLAN_SEED);
        // The peek is fresh, so this holds only while the distance is the plan's first draw from
        // stream 0.
        const int32_t nDistance = SPlanField::SStreamPeek(PLAN_SEED).Next(2, 8) * 100;
        f.Own().DoFormationTypePlanJusk();
        EXPECT_EQ(f.TakeCalls(), "Advance " + std::to_string(nDistance)) << "type " << nType;
    }
}

TEST(DefaultTypePlan, TypesOfTheTableRunTheirPlanAndOthersTheDefaultPlan)
{
    for (int32_t nType : {1, 4, 5, 10, 21, 22, 11, 12, 32})
    {
        SPlanField f;
        UseRootFormation(f, nType);
        f.Own().DoFormationTypePlan();
        EXPECT_EQ(f.TakeCalls(), "TypePlan " + std::to_string(nType));
    }
    // Any other type draws the default plan's distance, once.
    SPlanField f;
    // Type 2 is not in the list above, so it falls through to the default plan. No call is
    // recorded, but the distance is still drawn.
    UseRootFormation(f, 2);
    f.Own().m_Situation.m_nMaxValueG = 5000;
    f.Own().m_nPlanCooldown = 5;
    MATH_SeedRandomStream(0, PLAN_SEED);
    f.Own().DoFormationTypePlan();
    SPlanField::SStreamPeek peek(PLAN_SEED);
    peek.Next(2, 8);
    // Both sides make one more draw. They agree only if the plan took exactly one number, so an
    // added or dropped draw in the plan shows up here.
    EXPECT_EQ(MATH_RandomInRange(0, 1000, 0, __FILE__, __LINE__), peek.Next(0, 1000));
    EXPECT_EQ(f.TakeCalls(), "");
}

// Rows sit on the edges of the tests: variant 4 advances at a gap of 1801 but not at 1800. A
// negative gap leads to a stance plan chosen by variant, and a running cooldown stops the advance
// at gap 500 unless a stance is active and the army is ready.
TEST(DefaultTypePlan, DecisionsByGapVariantAndCooldown)
{
    struct SCase
    {
        int32_t nGap;
        int32_t nVariant;
        int32_t nCooldown;
        int32_t nStance;
        bool bReady;
        // Zero leaves the drawn distance in use; in the row with 900 that earlier distance is
        // repeated instead.
        int32_t nLastAdvance;
        const char* szCalls; // "D" stands for the drawn distance
    };
    const SCase cases[] = {
        {-9, 2, 0, CArmy::STANCE_NONE, true, 0, "DoStanceAssaultPlan"},
        {-9, 1, 0, CArmy::STANCE_NONE, true, 0, "SwitchToStancePlan"},
        {500, 2, 0, CArmy::STANCE_NONE, true, 0, "Advance 0"},
        {1100, 1, 0, CArmy::STANCE_NONE, true, 0, "Advance 0"},
        {500, 2, 3, CArmy::STANCE_NONE, true, 0, ""},
        {500, 2, 3, CArmy::STANCE_CENTRE, true, 0, "Advance D"},
        {500, 2, 3, CArmy::STANCE_CENTRE, true, 900, "Advance 900"},
        {500, 2, 3, CArmy::STANCE_CENTRE, false, 0, ""},
        {1801, 4, 0, CArmy::STANCE_NONE, true, 0, "Advance D"},
        {1800, 4, 0, CArmy::STANCE_NONE, true, 0, ""},
        {2401, 1, 0, CArmy::STANCE_NONE, true, 0, "Advance D"},
        {2500, 3, 0, CArmy::STANCE_NONE, true, 0, "Advance 300"},
        {3300, 5, 0, CArmy::STANCE_NONE, true, 0, "Advance 300"},
        {1700, 5, 0, CArmy::STANCE_NONE, true, 0, ""},
    };
    for (const SCase& c : cases)
    {
        SPlanField f;
        f.AddLine();
        f.SetReady(c.bReady);
        UseRootFormation(f, 2);
        CArmy& army = f.Own();
        army.m_Situation.m_nMaxValueG = c.nGap;
        army.m_nPlanVariant = c.nVariant;
        army.m_nPlanCooldown = c.nCooldown;
        army.m_nStance = c.nStance;
        army.m_nLastAdvanceDistance = c.nLastAdvance;
        MATH_SeedRandomStream(0, PLAN_SEED);
        // Kept for the whole row, because the plan draws the distance first and the new cooldown
        // second, even where the distance goes unused, as in "Advance 0".
        SPlanField::SStreamPeek peek(PLAN_SEED);
        const int32_t nDistance = peek.Next(2, 8) * 100;
        army.DoFormationTypePlan();
        std::string expected = c.szCalls;
        if (expected == "Advance D")
            expected = "Advance " + std::to_string(nDistance);
        EXPECT_EQ(f.TakeCalls(), expected) << "gap " << c.nGap << " variant " << c.nVariant;
        // Of the rows above, only gap 500 with no cooldown left meets this; it must start a new
        // cooldown from the second draw.
        if (c.nGap >= 0 && c.nGap < 800 && c.nCooldown == 0)
        {
            EXPECT_EQ(army.m_nPlanCooldown, peek.Next(10, 40)) << "gap " << c.nGap;
        }
    }
}

// Since readiness is refused, the plan goes on to its next test, and the count shows how many were
// reached. A gap of 2500 lies in both ranges and asks twice; 1900 and 2200 lie only in the window,
// and 3000 only in the second range.
TEST(DefaultTypePlan, OddVariantAsksReadinessAgainForTheSecondTest)
{
    struct SCase
    {
        int32_t nGap;
        int32_t nCalls;
    };
    // Far distance 1800: the window ends at 2800, the second test starts above 2300.
    for (const SCase& c : {SCase{2500, 2}, SCase{2200, 1}, SCase{3000, 1}, SCase{1900, 1}})
    {
        SPlanField f;
        f.AddLine();
        UseRootFormation(f, 2);
        MakeUnreadyCounting(f);
        CArmy& army = f.Own();
        army.m_Situation.m_nMaxValueG = c.nGap;
        army.m_nPlanVariant = 3;
        army.m_nPlanCooldown = 3;
        army.DoFormationTypePlan();
        EXPECT_EQ(army.m_nReadyCallCount, c.nCalls) << "gap " << c.nGap;
        EXPECT_EQ(f.TakeCalls(), "") << "gap " << c.nGap;
    }
}
