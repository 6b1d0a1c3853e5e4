#include "TypePlansFixtures.h"

#include <gtest/gtest.h>

namespace
{
// A step of a plan with the shares given: the orders with one hostile division in every strip, and
// those with no hostile division at all (only the steps that fall back on the target remain).
struct SBranchCase
{
    const char* pName;
    float s0;
    float s2;
    float s4;
    Words withEnemies;
    Words withoutEnemies;
};

template <class TPlan> Words RunPlan(const SBranchCase& c, bool bEnemies, int32_t nGap, TPlan plan)
{
    STypePlansField f;
    f.AddOwnLine();
    if (bEnemies)
        f.AddEnemyInEachStrip();
    f.SetShares(c.s0, c.s2, c.s4);
    f.SetFrontGap(nGap);
    (f.Own().*plan)();
    return f.Orders();
}

template <class TPlan> void CheckBranches(const std::vector<SBranchCase>& cases, int32_t nGap, TPlan plan)
{
    for (const SBranchCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        EXPECT_EQ(RunPlan(c, true, nGap, plan), c.withEnemies);
        EXPECT_EQ(RunPlan(c, false, nGap, plan), c.withoutEnemies);
    }
}

const Words BOTH_WINGS_ORDERS = {"1>E2", "4>E2", "8>E2", "3>E2", "2>E2", "5>E1", "9>E1", "6>E3", "10>E3"};
const Words FIVE_TO_TARGET = {"1>T2", "4>T2", "8>T2", "3>T2", "2>T2"};
} // namespace

TEST(TypePlansAttack, Type1PicksItsBranchByTheSharesOfTheWingsAndTheCentre)
{
    CheckBranches(
        {{"both wings strong", 0.7f, 0.5f, 0.7f, BOTH_WINGS_ORDERS, FIVE_TO_TARGET},
         {"bands 0-1 strong",
          0.7f,
          0.9f,
          0.5f,
          {"1>E1", "4>E1", "8>E2", "3>E2", "2>E1", "5>E1", "9>E1", "6>E2", "10>E3"},
          FIVE_TO_TARGET},
         // A share of exactly 0.6 is not above it.
         {"bands 4-5 strong",
          0.6f,
          0.9f,
          0.7f,
          {"1>E3", "4>E2", "8>E3", "3>E3", "2>E2", "5>E2", "9>E1", "6>E3", "10>E3"},
          FIVE_TO_TARGET},
         {"centre strong",
          0.5f,
          0.61f,
          0.5f,
          {"1>E2", "4>E2", "8>E2", "3>E2", "2>E2", "5>E2", "9>E2", "6>E2", "10>E2"},
          FIVE_TO_TARGET},
         {"nothing strong", 0.6f, 0.6f, 0.6f, {"10>E3", "6>E3", "3>E3", "9>E1", "5>E1", "2>E1"}, {"3>T2", "2>T2"}}},
        500, &CArmy::DoAttackPlanType1);
}

TEST(TypePlansAttack, Type4AlwaysTakesTheFirstBranchOfType1)
{
    CheckBranches({{"nothing strong", 0.1f, 0.1f, 0.1f, BOTH_WINGS_ORDERS, FIVE_TO_TARGET}}, 500,
                  &CArmy::DoAttackPlanType4);
}

TEST(TypePlansAttack, Type10ActsOnlyWhileTheFrontsOverlap)
{
    CheckBranches(
        {{"both wings strong", 0.7f, 0.5f, 0.7f, {"8>E2", "4>E2", "5>E2", "6>E2"}, {"8>T2", "4>T2", "5>T2", "6>T2"}},
         {"bands 0-1 strong, 4-5 weak", 0.7f, 0.5f, 0.29f, {"4>E2", "5>E2"}, {"4>T2", "5>T2"}},
         {"bands 0-1 overwhelming", 0.86f, 0.5f, 0.5f, {"4>E2", "5>E2"}, {"4>T2", "5>T2"}},
         {"bands 4-5 strong, 0-1 weak", 0.29f, 0.5f, 0.7f, {"8>E2", "10>E2", "6>E2"}, {"8>T2", "10>T2", "6>T2"}}},
        -1, &CArmy::DoAttackPlanType10);

    // With a gap of 0 nothing happens at all.
    STypePlansField f;
    f.AddOwnLine();
    f.AddEnemyInEachStrip();
    f.SetShares(0.7f, 0.5f, 0.7f);
    f.SetFrontGap(0);
    f.Own().DoAttackPlanType10();
    EXPECT_TRUE(f.Orders().empty());
}

TEST(TypePlansAttack, Type10WithoutAStrongPartHoldsFourDivisionsWhereTheyStand)
{
    STypePlansField f;
    f.AddOwnLine();
    f.SetShares(0.5f, 0.5f, 0.5f);
    f.SetFrontGap(-1);
    f.Own().DoAttackPlanType10();
    // No hostile division near: each goes on along the army's facing by the near range (800).
    Words expected;
    for (int32_t n : {8, 4, 5, 9})
        expected.push_back(std::to_string(n) + ">512@" + std::to_string(300 + 700 * n) + ",3700");
    EXPECT_EQ(f.Orders(), expected);
}

TEST(TypePlansAttack, WhileTheFrontsAreApartTheArmyAdvancesWhenReady)
{
    struct SCase
    {
        const char* pName;
        void (CArmy::*plan)();
        int32_t nGap;
        int32_t nTargetDepth;
        bool bAdvances;
    };
    const SCase cases[] = {
        {"type 1 at 501", &CArmy::DoAttackPlanType1, 501, 0, true},
        {"type 1 at 500", &CArmy::DoAttackPlanType1, 500, 0, false},
        {"type 4 at 501", &CArmy::DoAttackPlanType4, 501, 0, true},
        {"type 5 at depth 801", &CArmy::DoAttackPlanType5, 5000, 801, true},
        {"type 5 at depth 800", &CArmy::DoAttackPlanType5, 5000, 800, false},
        {"type 11 at 801", &CArmy::DoAttackPlanType11, 801, 0, true},
        {"type 11 at 800", &CArmy::DoAttackPlanType11, 800, 0, false},
        {"type 12 at 801", &CArmy::DoAttackPlanType12, 801, 0, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        for (bool bReady : {true, false})
        {
            STypePlansField f;
            f.AddOwnLine();
            f.AddEnemyInEachStrip();
            f.SetShares(0.7f, 0.7f, 0.7f);
            f.SetFrontGap(c.nGap);
            f.Own().m_Situation.m_nMaxOffsetA = c.nTargetDepth;
            // A division still held by an order keeps the army from being ready.
            f.Own().m_DivList.GetDivision(1, false, false)->m_nOrderHoldTimer = bReady ? 0 : 5;
            (f.Own().*c.plan)();
            EXPECT_EQ(f.Own().m_nLastAdvanceDistance, c.bAdvances && bReady ? 500 : 0);
            if (c.bAdvances)
            {
                EXPECT_TRUE(f.Orders(STypePlansField::TargetPoint(), true).empty());
            }
        }
    }
}

TEST(TypePlansAttack, Type11SendsTheCentreIntoTheOwnHalfWhenTheCentreLagsOrAWingLeads)
{
    struct SCase
    {
        const char* pName;
        float s0;
        float s4;
        int32_t nCentreGap;
        bool bEnemyInOwnHalf;
        Words orders;
    };
    const SCase cases[] = {
        {"both wings, centre near", 0.7f, 0.7f, 800, true, {"10>E2", "9>E2", "6>E2", "5>E2"}},
        // Only division 1 stands within 1000 of the hostile division in the own half.
        {"both wings, centre lagging", 0.7f, 0.7f, 900, true, {"10>E2", "9>E2", "6>E2", "5>E2", "1>E4"}},
        {"both wings, centre lagging, own half clear", 0.7f, 0.7f, 900, false, {"10>E2", "9>E2", "6>E2", "5>E2"}},
        // Just below the weak limit of type 11 (0.41).
        {"bands 0-1 lead", 0.7f, 0.4f, 0, false, {"9>E2", "5>E2", "2>E2", "1>T2", "4>T2", "8>T2"}},
        {"bands 4-5 lead", 0.4f, 0.7f, 0, true, {"10>E2", "6>E2", "3>E2", "1>E4", "4>T2", "8>T2"}},
        {"nothing leads", 0.5f, 0.5f, 0, true, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        STypePlansField f;
        f.AddOwnLine();
        f.AddDivision(f.Enemy(), 2, CPoint2i(4000, 1500));
        if (c.bEnemyInOwnHalf)
            f.AddDivision(f.Enemy(), 4, CPoint2i(1500, 3500));
        f.SetShares(c.s0, 0.5f, c.s4);
        f.SetFrontGap(-1);
        f.Own().m_Situation.m_nMinDiffB = c.nCentreGap;
        f.Own().DoAttackPlanType11();
        EXPECT_EQ(f.Orders(), c.orders);
    }
}

TEST(TypePlansAttack, Type12WithoutAStrongPartPressesOnAndSendsThoseNearTheTarget)
{
    STypePlansField f;
    f.AddOwnLine();
    // Division 6 is 1199 from the target, division 5 1200.
    f.Own().m_DivList.GetDivision(6, false, false)->m_Position = CPoint2i(4000, 1499);
    f.Own().m_DivList.GetDivision(5, false, false)->m_Position = CPoint2i(4000, 1500);
    f.AddDivision(f.Enemy(), 1, CPoint2i(1300, 1000));
    f.SetShares(0.5f, 0.5f, 0.5f);
    f.SetFrontGap(-1);
    // Not ready: the advance does not ask.
    f.Own().m_DivList.GetDivision(1, false, false)->m_nOrderHoldTimer = 5;
    f.Own().DoAttackPlanType12();
    EXPECT_EQ(f.Own().m_nLastAdvanceDistance, 500);
    EXPECT_EQ(f.Orders(STypePlansField::TargetPoint(), true), (Words{"10>T2", "9>E1", "6>T2"}));

    // Both wings strong: six divisions search the centre.
    STypePlansField g;
    g.AddOwnLine();
    g.AddEnemyInEachStrip();
    g.SetShares(0.7f, 0.5f, 0.7f);
    g.SetFrontGap(-1);
    g.Own().DoAttackPlanType12();
    EXPECT_EQ(g.Orders(), (Words{"10>E2", "9>E2", "6>E2", "5>E2", "3>E2", "2>E2"}));
}

TEST(TypePlansAttack, Type5HuntsTheHostileGeneralUntilEveryHostileFlagIsDown)
{
    for (bool bFlagsDown : {false, true})
    {
        SCOPED_TRACE(bFlagsDown ? "flags down" : "flags up");
        STypePlansField f;
        f.PlantFlag(f.Own(), 0, CPoint2i(4000, 5500));
        f.AddOwnLine();
        f.AddDivision(f.Enemy(), 0, CPoint2i(4000, 2500));
        f.AddDivision(f.Enemy(), 1, CPoint2i(1300, 1500));
        // Close enough to the target, once it is the hostile division 1, to charge it.
        f.Own().m_DivList.GetDivision(1, false, false)->m_Position = CPoint2i(1300, 2600);
        f.Enemy().m_bHasFlags = !bFlagsDown;
        f.Own().m_Situation.m_nMaxOffsetA = 800;
        const CPoint2i target = f.Own().GetAttackTargetPoint(CPoint2i(CArmy::NO_POSITION, CArmy::NO_POSITION));
        f.Own().DoAttackPlanType5();
        // A charge from farther than the primitives allow arrives as an attack.
        const Words expected = bFlagsDown
                                   ? Words{"1>T1", "2>T2", "3>T2", "5>T2", "6>T2", "9>E1", "10>T2", "4>E0", "8>E0"}
                                   : Words{"1>E0", "2>E0", "3>E0", "5>E0", "6>E0", "9>E1", "10>E0", "4>E0", "8>E0"};
        EXPECT_EQ(f.Orders(target), expected);
    }
}

TEST(TypePlansAttack, Type32KeepsThreeDivisionsAtTheFlagsAndSkirmishesWithTheOthers)
{
    STypePlansField f;
    f.PlantFlag(f.Own(), 0, CPoint2i(2000, 5500));
    f.AddOwnLine();
    // Within 2600 of division 5 (at 3800, 4500) only.
    f.AddDivision(f.Enemy(), 1, CPoint2i(3800, 2000));
    f.Own().DoAttackPlanType32();
    // To the flag: no enemy near it, so on along the facing by the near range.
    EXPECT_EQ(f.Orders(),
              (Words{"3>512@2000,4700", "4>512@2000,4700", "1>512@2000,4700", "5>E1", "9>T2", "8>T2", "10>T2"}));

    // The flag down and the general not on the field: to the target.
    f.flags[1]->m_nState = 3;
    f.Own().m_Issued.clear();
    f.Own().DoAttackPlanType32();
    const Words words = f.Orders();
    EXPECT_EQ(Words(words.begin(), words.begin() + 3), (Words{"3>T2", "4>T2", "1>T2"}));
}
