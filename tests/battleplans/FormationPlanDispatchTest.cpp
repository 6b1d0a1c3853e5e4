// The battle plan's dispatch: when it gives up to the stance plan, how a derived formation reaches the
// decision operation of its type, and which plan a root formation runs in each edition.
#include "FormationPlanFixtures.h"
#include "PlanRootFormation.h"

#include "foundation/FlagWords.h"
#include "support/EditionScope.h"

namespace
{
// A derived formation of a type: the root of the type (parent -1), a formation between, and the
// formation in force of size class 4 that no formation matches better.
CArmyFormation* UseDerivedFormation(SPlanField& f, int32_t nType, int32_t nSizeClass = 4)
{
    // The formation in force does not name its type: the type is found by following parent ids,
    // 5001 to 5000 to nType. Both ancestors get size class 0 explicitly, because AddFormation
    // would otherwise give them 4, the class under test.
    f.AddFormation(nType, -1, 0);
    f.AddFormation(5000, nType, 0);
    CArmyFormation* pFormation = f.AddFormation(5001, 5000, nSizeClass);
    f.Own().m_pArmyFormation = pFormation;
    return pFormation;
}

// Far apart, so that the default plan of a root formation neither attacks nor pulls back.
void KeepFrontsApart(CArmy& army)
{
    // The geometry stays as the fixture built it, with a front gap of 1800; the quiet comes from
    // these two army values alone.
    army.m_Situation.m_nMaxValueG = 5000;
    army.m_nPlanCooldown = 5;
}
} // namespace

TEST(FormationPlanDispatch, AllOutStanceGivesUpTheFormationPlan)
{
    SPlanField f;
    f.AddLine();
    UseDerivedFormation(f, -999);
    f.Own().m_nStance = CArmy::STANCE_ALL_OUT;
    f.Own().DoFormationPlan();
    // The record is compared as one joined string, so a decision operation running before or after
    // the switch would fail the test too.
    EXPECT_EQ(f.TakeCalls(), "SwitchToStancePlan");
    EXPECT_EQ(f.Own().m_nAIPlanMode, CArmy::AIPLAN_STANCE);
    EXPECT_TRUE(f.Own().m_bStopAdvance);
}

TEST(FormationPlanDispatch, TooFewDivisionsGiveUpOutsideCastleBattles)
{
    struct SCase
    {
        int32_t nDivisions;
        int32_t nRootID;
        bool bCastle;
        bool bGivesUp;
    };
    // The rows stand on both sides of a limit that depends on the formation: 133 gives up with 2
    // divisions and stays with 3, while 1 gives up with 5 and stays with 6. The last row has 2
    // divisions in formation 1, well under that limit, and stays because of the castle battle.
    const SCase cases[] = {
        {5, 133, false, false}, {2, 133, false, true}, {3, 133, false, false},
        {5, 1, false, true},    {6, 1, false, false},  {2, 1, true, false},
    };
    for (const SCase& c : cases)
    {
        SPlanField f;
        for (int32_t n = 1; n <= c.nDivisions; ++n)
            f.AddDivision(f.Own(), n, CPoint2i(1000 * n, 2000));
        UseRootFormation(f, c.nRootID);
        KeepFrontsApart(f.Own());
        f.Own().m_bCastleBattle = c.bCastle;
        // Set beforehand, so that a stance mode afterwards can come only from the call, and a kept
        // formation mode means the plan was not given up.
        f.Own().m_nAIPlanMode = CArmy::AIPLAN_FORMATION;
        f.Own().DoFormationPlan();
        EXPECT_EQ(f.Own().m_nAIPlanMode, c.bGivesUp ? CArmy::AIPLAN_STANCE : CArmy::AIPLAN_FORMATION)
            << c.nDivisions << " divisions, formation " << c.nRootID;
        EXPECT_EQ(f.Own().m_bStopAdvance, c.bGivesUp) << c.nDivisions << " divisions, formation " << c.nRootID;
    }
}

TEST(FormationPlanDispatch, CastleBattleKeepsThePlanAfterManyUnreadyCalls)
{
    for (bool bCastle : {true, false})
    {
        // Seeded inside the loop, so that the second pass does not continue from the random
        // numbers the first one drew.
        MATH_SeedRandomStream(0, 1);
        SPlanField f;
        f.AddLine();
        UseRootFormation(f, 133);
        f.Own().m_bCastleBattle = bCastle;
        f.Own().m_nAIPlanMode = CArmy::AIPLAN_FORMATION;
        // The count is written directly instead of being built up by repeated calls; both passes
        // use the same value, so the castle flag alone decides the outcome.
        f.Own().m_nReadyCallCount = 1001;
        f.Own().DoFormationPlan();
        EXPECT_EQ(f.Own().m_bStopAdvance, !bCastle);
        EXPECT_EQ(f.Own().m_nAIPlanMode, bCastle ? CArmy::AIPLAN_FORMATION : CArmy::AIPLAN_STANCE);
    }
}

TEST(FormationPlanDispatch, BetterMatchingFormationReplacesTheDerivedOneAndAdvances)
{
    SPlanField f;
    f.AddLine();
    // Must follow AddLine, because it clears the hold timers of the divisions already in the list.
    f.SetReady(true);
    UseDerivedFormation(f, -999);
    CArmyFormation* pBetter = f.AddFormation(5002, 5000, 4);
    // The rival shares parent 5000 and size class 4 with the formation in force; carrying the
    // army's own mask is what makes it the better match.
    pBetter->m_dwUnitTypeMask = static_cast<DWORD>(f.Own().m_nFormationMask);
    f.Own().DoFormationPlan();
    // The order matters: the new formation is applied before the advance, and neither a decision
    // operation nor the stance switch runs in the same call.
    EXPECT_EQ(f.TakeCalls(), "ApplyFormation 5002 Advance 200");
    EXPECT_EQ(f.Own().m_pArmyFormation, pBetter);
}

TEST(FormationPlanDispatch, DerivedFormationReachesTheDecisionOfItsType)
{
    struct SCase
    {
        int32_t nType;
        int32_t nSizeClass;
        int32_t nStage;
        bool bReady;
        const char* szCalls;
        int32_t nPlanMode;
    };
    // The first row is the base: type -999, size class 4, stage 0, ready. The last three rows each
    // change one of its values: size class 3 goes to the stance plan, while an unready army or
    // stage -1 makes no call and keeps the formation mode. An empty record therefore does not mean
    // that the plan was given up.
    const SCase cases[] = {
        {-999, 4, 0, true, "DecideFormationPlan -999", CArmy::AIPLAN_FORMATION},
        {102, 4, 0, true, "DecideFormationPlan 102", CArmy::AIPLAN_FORMATION},
        {-812, 4, 0, true, "DecideFormationPlan -812", CArmy::AIPLAN_FORMATION},
        // No decision operation for -990.
        {-990, 4, 0, true, "", CArmy::AIPLAN_FORMATION},
        {-999, 3, 0, true, "SwitchToStancePlan", CArmy::AIPLAN_STANCE},
        {-999, 4, 0, false, "", CArmy::AIPLAN_FORMATION},
        {-999, 4, -1, true, "", CArmy::AIPLAN_FORMATION},
    };
    for (const SCase& c : cases)
    {
        SPlanField f;
        f.AddLine();
        f.SetReady(c.bReady);
        UseDerivedFormation(f, c.nType, c.nSizeClass);
        CArmy& army = f.Own();
        // Calm and not engaged, far apart: the decision operations make no call of their own.
        army.m_nStance = CArmy::STANCE_DEFEND;
        army.m_dEngagementLevel = 0.0;
        army.m_nFormationPlanStage = c.nStage;
        army.m_nAIPlanMode = CArmy::AIPLAN_FORMATION;
        army.DoFormationPlan();
        EXPECT_EQ(f.TakeCalls(), c.szCalls) << "type " << c.nType << " size " << c.nSizeClass;
        EXPECT_EQ(army.m_nAIPlanMode, c.nPlanMode) << "type " << c.nType << " size " << c.nSizeClass;
        // This holds for the size class 3 row as well: that way into the stance plan leaves the
        // flag clear, whereas the all-out stance sets it.
        EXPECT_FALSE(army.m_bStopAdvance);
    }
}

TEST(FormationPlanDispatch, DerivedFormationStopsAdvancingAfterManyUnreadyCalls)
{
    SPlanField f;
    f.AddLine();
    f.SetReady(false);
    UseDerivedFormation(f, -999);
    f.Own().m_nReadyCallCount = 1001;
    f.Own().DoFormationPlan();
    EXPECT_EQ(f.TakeCalls(), "");
    EXPECT_TRUE(f.Own().m_bStopAdvance);
    // At the same count a root formation outside a castle battle falls back to the stance mode; a
    // derived one stops the advance but keeps its mode.
    EXPECT_EQ(f.Own().m_nAIPlanMode, CArmy::AIPLAN_FORMATION);
}

TEST(FormationPlanDispatch, PositiveStageTakesTheRootPathWithADerivedFormation)
{
    SPlanField f;
    f.AddLine();
    f.SetReady(false);
    UseDerivedFormation(f, 103);
    // Needed because the root path can end in the default plan, which might otherwise act on the
    // fronts and leave a call in the record.
    KeepFrontsApart(f.Own());
    f.Own().m_nFormationPlanStage = 1;
    f.Own().DoFormationPlan();
    EXPECT_EQ(f.TakeCalls(), "");
}

TEST(FormationPlanDispatch, RootFormationRunsThePlanOfTheEdition)
{
    struct SCase
    {
        DWORD dwEdition;
        int32_t nRootID;
        const char* szCalls;
        int32_t nPlanMode;
    };
    // The same formation can end differently by edition: 32 runs its type plan under Cirn but
    // DecideAdvance under Dolv, and 1 does likewise under Cirn and Bexa. In the last row both
    // flags are set and TypePlan 5 shows that Cirn was taken.
    const SCase cases[] = {
        // Special formations: only 32 keeps a plan, except in the edition without a flag.
        {EDITION_FLAG_CIRN, 32, "TypePlan 32", CArmy::AIPLAN_FORMATION},
        {EDITION_FLAG_YARV, 6, "SwitchToStancePlan", CArmy::AIPLAN_STANCE},
        {EDITION_FLAG_DOLV, 32, "DecideAdvance", CArmy::AIPLAN_FORMATION},
        {EDITION_FLAG_BEXA, 40, "SwitchToStancePlan", CArmy::AIPLAN_STANCE},
        {0, 133, "", CArmy::AIPLAN_FORMATION},
        // Other formations: the type plans of the edition.
        {EDITION_FLAG_CIRN, 1, "TypePlan 1", CArmy::AIPLAN_FORMATION},
        {EDITION_FLAG_YARV, 21, "TypePlan 21", CArmy::AIPLAN_FORMATION},
        {EDITION_FLAG_BEXA, 1, "DecideAdvance", CArmy::AIPLAN_FORMATION},
        {0, 7, "TypePlan 7", CArmy::AIPLAN_FORMATION},
        // The edition order: Cirn before Yarv, Bexa before Dolv.
        {EDITION_FLAG_CIRN | EDITION_FLAG_BEXA, 5, "TypePlan 5", CArmy::AIPLAN_FORMATION},
    };
    for (const SCase& c : cases)
    {
        // Declared before the field and so destroyed after it, which keeps the row's edition in
        // place for the whole life of the armies.
        CEditionScope edition(c.dwEdition);
        SPlanField f;
        f.AddLine();
        // A held division does not keep a root formation's type plan from running, unlike the
        // decision operation of a derived formation, which waits for readiness.
        f.SetReady(false);
        UseRootFormation(f, c.nRootID);
        CArmy& army = f.Own();
        // Far below the 5000 of KeepFrontsApart, and with no cooldown set, since two rows expect
        // DecideAdvance to be recorded.
        army.m_Situation.m_nMaxValueG = 100;
        army.m_nAIPlanMode = CArmy::AIPLAN_FORMATION;
        army.DoFormationPlan();
        EXPECT_EQ(f.TakeCalls(), c.szCalls) << "edition " << c.dwEdition << " formation " << c.nRootID;
        EXPECT_EQ(army.m_nAIPlanMode, c.nPlanMode) << "edition " << c.dwEdition << " formation " << c.nRootID;
    }
}

TEST(FormationPlanDispatch, ConditionFormationReplacesTheRootUnlessHeld)
{
    for (int32_t nHold : {0, 3})
    {
        // Under this edition formation 1 has a type plan, so the held case leaves a visible call
        // instead of an empty record.
        CEditionScope edition(EDITION_FLAG_CIRN);
        SPlanField f;
        f.AddLine();
        f.SetReady(false);
        CArmyFormation* pRoot = UseRootFormation(f, 1);
        CArmyFormation* pNext = f.AddFormation(4, -1, 0);
        // Formation 4 is itself a root with parent -1; the child list of formation 1 is the one
        // link between them.
        pRoot->m_ChildIDs.Add(4);
        f.Own().m_nFormationChangeHold = nHold;
        f.Own().DoFormationPlan();
        // Without a hold the call ends with the replacement: no type plan of formation 4 follows
        // until a later call.
        EXPECT_EQ(f.TakeCalls(), nHold > 0 ? "TypePlan 1" : "ApplyFormation 4");
        EXPECT_EQ(f.Own().m_pArmyFormation, nHold > 0 ? pRoot : pNext);
    }
}

TEST(FormationPlanDispatch, AIStepOfTheFormationModeRunsTheFormationPlan)
{
    SPlanField f;
    f.AddLine();
    f.AddDivision(f.Enemy(), 1, CPoint2i(4000, 300));
    UseDerivedFormation(f, -999);
    CArmy& army = f.Own();
    army.m_nAIPlanMode = CArmy::AIPLAN_FORMATION;
    // The all-out stance gives up at once with a known first call, which makes it a simple sign
    // that the step reached DoFormationPlan.
    army.m_nStance = CArmy::STANCE_ALL_OUT;
    army.m_nAITick = 4;
    army.AIMain();
    // An assertion that ends the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(f.calls.empty());
    // Only the first call is compared, so whatever else the AI step may record after it does not
    // matter here.
    EXPECT_EQ(f.calls.front(), "SwitchToStancePlan");
    EXPECT_TRUE(army.m_bStopAdvance);
}
