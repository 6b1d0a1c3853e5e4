#include "army/ArmySectorsFixtures.h"
#include "persons/Person.h"

#include <gtest/gtest.h>

namespace
{
// The parts of the situation code.
int32_t BandsCode01(int32_t nCode)
{
    return (nCode >> 6) & 7;
}
int32_t BandsCode23(int32_t nCode)
{
    return (nCode >> 3) & 7;
}
int32_t BandsCode45(int32_t nCode)
{
    return nCode & 7;
}

constexpr int32_t BASE_CODE = 0x1000000 | 0x2000;

// A commander with the army, alive, adult and at home, of the given aggressiveness x 300 - 100.
std::unique_ptr<CPerson> MakeCommander(int32_t nBoldness, int32_t nAmbition, int32_t nCharisma)
{
    auto pPerson = std::make_unique<CPerson>(true);
    pPerson->m_bAlive = true;
    pPerson->m_nBirthYear = 1500;
    pPerson->m_nAwayState = 0;
    pPerson->m_nBoldness = nBoldness;
    pPerson->m_nAmbition = nAmbition;
    pPerson->m_nCharisma = nCharisma;
    return pPerson;
}
} // namespace

TEST(ArmyAssessment, AnEmptyFieldIsEmptyInEveryPairWeakAtBothEdgesAndEven)
{
    CSectorField field(2400, 2400, 90.0f);
    field.ClearTallies();
    CArmy& army = field.Army();
    const int32_t nExpected = 0x1000000 | 0x2000 | 0x1C0000 | 0x18000 | 0xE00 | 0x124;

    army.AssessBattleCondition(); // no commander: aggression 0.5
    EXPECT_EQ(army.m_nSituationCode, nExpected);
    EXPECT_FLOAT_EQ(army.m_fStrengthShare, 0.5f);

    auto pCommander = MakeCommander(50, 50, 50);
    army.m_pCommander = pCommander.get();
    army.AssessBattleCondition();
    EXPECT_EQ(army.m_nSituationCode, nExpected);
    EXPECT_EQ(army.m_Situation.m_dwSituationFlags, nExpected);
    EXPECT_FALSE(army.m_Situation.m_bCondFlag);
}

TEST(ArmyAssessment, ACommanderWithoutAggressionSeesNoPairEmpty)
{
    CSectorField field(2400, 2400, 90.0f);
    field.ClearTallies();
    auto pCommander = MakeCommander(1, 1, 102); // (1 + 1 - 102 + 100) / 300 = 0
    CArmy& army = field.Army();
    army.m_pCommander = pCommander.get();
    army.AssessBattleCondition();
    EXPECT_EQ(army.m_nSituationCode, BASE_CODE | 0x1C0000 | 0x18000 | 0xE00 | 0x92);
}

TEST(ArmyAssessment, APairClassesByTheLeadOfItsWeightedOwnStrength)
{
    struct Case
    {
        int32_t nOwnRow, nEnemy, nCode;
    };
    // Own 1000 in band 2 weighs 1200 in row 2 and 1500 in row 5; the enemy stands in band 3, row 5.
    // With aggression 0.5, c = 0.5 x weighted own / (enemy + 1).
    const Case cases[] = {
        {2, 100, 3},  // c above 4, but the far rows hold nothing
        {2, 149, 3},  // c = 4
        {2, 399, 7},  // c = 1.5
        {2, 1199, 2}, // c = 0.5
        {2, 4000, 6}, // c below 0.25, and the near rows lead
        {5, 4000, 2}, // c below 0.25, nothing in the near rows
    };
    for (const Case& c : cases)
    {
        CSectorField field(2400, 2400, 90.0f);
        field.ClearTallies();
        field.SetSector(2, c.nOwnRow, 1000, 0);
        field.SetSector(3, 5, 0, c.nEnemy);
        field.RecountTotals();
        field.Army().AssessBattleCondition();
        EXPECT_EQ(BandsCode23(field.Army().m_nSituationCode), c.nCode) << c.nOwnRow << " " << c.nEnemy;
    }
}

TEST(ArmyAssessment, OnlyAPairWhoseFarRowsOutweighTheArmyIsStrongOut)
{
    CSectorField field(2400, 2400, 90.0f);
    field.ClearTallies();
    for (int32_t r = 8; r <= 9; ++r)
    {
        field.SetSector(0, r, 1000, 0);
        field.SetSector(1, r, 1000, 0);
    }
    field.RecountTotals();
    CArmy& army = field.Army();
    army.AssessBattleCondition();
    // Rows 8-9 weigh 7400 against a total of 4000; no enemy anywhere: the share is 1 and the far
    // edge weak.
    EXPECT_EQ(army.m_nSituationCode, BASE_CODE | 0x1C0000 | 0x8000 | 0xE00 | 0x40 | 0x20 | 0x4);
    EXPECT_FLOAT_EQ(army.m_fStrengthShare, 1.0f);

    for (int32_t r = 2; r <= 7; ++r)
        field.SetSector(0, r, 1000, 0);
    field.RecountTotals();
    army.AssessBattleCondition();
    EXPECT_EQ(BandsCode01(army.m_nSituationCode), 3) << "7400 no longer exceeds the total of 10000";
}

TEST(ArmyAssessment, TheCentreTakesItsNearShareAsAWholeNumber)
{
    // The same layout in bands 0-1 and in bands 2-3: 1200 weighted in the near rows against an
    // army of 2000, so a real quotient exceeds 0.5 and a whole one does not.
    CSectorField field(2400, 2400, 90.0f);
    field.ClearTallies();
    field.SetSector(0, 2, 1000, 0);
    field.SetSector(1, 6, 0, 8000);
    field.SetSector(2, 2, 1000, 0);
    field.SetSector(3, 6, 0, 8000);
    field.RecountTotals();
    CArmy& army = field.Army();
    army.AssessBattleCondition();
    EXPECT_EQ(BandsCode01(army.m_nSituationCode), 6);
    EXPECT_EQ(BandsCode23(army.m_nSituationCode), 2);
    EXPECT_EQ(BandsCode45(army.m_nSituationCode), 4);
}

TEST(ArmyAssessment, ALeadingCommanderQuadruplesTheLead)
{
    struct Case
    {
        bool bAway, bChild;
        int32_t nCode;
    };
    // Weighted own 1200 against an enemy of 1199: c = 2 with a commander of aggressiveness 1 (7),
    // c = 0.5 without one who leads (2).
    const Case cases[] = {{false, false, 7}, {true, false, 2}, {false, true, 2}};
    for (const Case& c : cases)
    {
        CSectorField field(2400, 2400, 90.0f);
        field.ClearTallies();
        field.SetSector(2, 2, 1000, 0);
        field.SetSector(3, 5, 0, 1199);
        field.RecountTotals();
        auto pCommander = MakeCommander(100, 100, 0);
        pCommander->m_nAwayState = c.bAway ? 2 : 0;
        if (c.bChild)
            pCommander->m_nBirthYear = 1545;
        field.Army().m_pCommander = pCommander.get();
        field.Army().AssessBattleCondition();
        EXPECT_EQ(BandsCode23(field.Army().m_nSituationCode), c.nCode) << c.bAway << c.bChild;
    }
}

TEST(ArmyAssessment, TheEdgesClassTheStrengthNearAndFar)
{
    struct Case
    {
        int32_t nRow, nOwn, nEnemy, nShift, nCode;
    };
    // Aggression 0.5. Own edge: c = 0.5 x weighted own / (enemy + 1) once the enemy is not
    // negligible; far edge: d = 0.5 x enemy / (weighted own + 1) once the own side is not.
    const Case cases[] = {
        {0, 1000, 0, 9, 1},   {0, 1000, 1000, 9, 3},   {0, 1000, 2000, 9, 7},   {0, 2000, 1000, 9, 1},
        {11, 0, 1000, 18, 1}, {11, 2100, 1000, 18, 7}, {10, 1000, 3000, 18, 3}, {10, 1000, 5000, 18, 1},
    };
    for (const Case& c : cases)
    {
        CSectorField field(2400, 2400, 90.0f);
        field.ClearTallies();
        field.SetSector(2, c.nRow, c.nOwn, c.nEnemy);
        field.RecountTotals();
        field.Army().AssessBattleCondition();
        EXPECT_EQ((field.Army().m_nSituationCode >> c.nShift) & 7, c.nCode)
            << "row " << c.nRow << " own " << c.nOwn << " enemy " << c.nEnemy;
    }
}

TEST(ArmyAssessment, TheShareClassesAndTheBaseCodeJoinTheCode)
{
    struct Case
    {
        int32_t nOwn, nEnemy, nCode;
    };
    const Case cases[] = {{0, 100, 7}, {400, 600, 7}, {401, 599, 3}, {600, 400, 3}, {601, 399, 1}};
    for (const Case& c : cases)
    {
        CSectorField field(2400, 2400, 90.0f);
        field.ClearTallies();
        field.SetSector(2, 5, c.nOwn, c.nEnemy);
        field.RecountTotals();
        CArmy& army = field.Army();
        army.m_nSituationBaseCode = 0x4000000;
        army.AssessBattleCondition();
        EXPECT_EQ((army.m_nSituationCode >> 15) & 7, c.nCode) << c.nOwn << " against " << c.nEnemy;
        EXPECT_EQ(army.m_nSituationCode & 0x4002000, 0x4002000);
        EXPECT_EQ(army.m_nSituationCode & 0x1000000, 0);
    }
}

TEST(ArmyAssessment, TheRecordHoldsTheGapsSharesAndTheirSecondCopies)
{
    CSectorField field(2400, 2400, 90.0f);
    field.ClearTallies();
    field.SetSector(0, 8, 1000, 0);
    field.SetSector(0, 9, 0, 300);
    field.SetSector(5, 3, 150, 100); // below the front strength, but in the share
    field.RecountTotals();
    CArmy& army = field.Army();
    army.AssessBattleCondition();
    const CBattleConditionFormation& s = army.m_Situation;
    EXPECT_EQ(s.m_dwSituationFlags, army.m_nSituationCode);
    EXPECT_FLOAT_EQ(s.m_fMinRatioA, 1000.0f / 1300.0f);
    EXPECT_FLOAT_EQ(s.m_fMinRatioB, 0.5f);
    EXPECT_FLOAT_EQ(s.m_fMinRatioC, 0.6f);
    // Bands 1 to 5 stand at their fall-back rows 1 and 10: x 299 and 2099.
    EXPECT_EQ(s.m_nMinDiffA, 1800) << "measured over bands 1 to 5";
    EXPECT_EQ(s.m_nMinDiffB, 1800);
    EXPECT_EQ(s.m_nMinDiffC, 1800);
    EXPECT_EQ(s.m_nMaxValueG, 200) << "row 9 at x 1899 against row 8 at x 1699";
    EXPECT_EQ(s.m_nMaxValueG, army.GetFrontGap());
    EXPECT_EQ(s.m_nMaxDiffA, s.m_nMinDiffA);
    EXPECT_FLOAT_EQ(s.m_fMaxRatioA, s.m_fMinRatioA);
    EXPECT_EQ(s.m_nMaxDiffB, s.m_nMinDiffB);
    EXPECT_FLOAT_EQ(s.m_fMaxRatioB, s.m_fMinRatioB);
    EXPECT_EQ(s.m_nMaxValueK, 1) << "the rounded share of bands 4-5, not their gap";
    EXPECT_FLOAT_EQ(s.m_fMaxRatioC, s.m_fMinRatioC);
    EXPECT_EQ(s.m_nTargetFormationID, -1);
    EXPECT_EQ(s.m_nSourceFormationID, -1);
}

TEST(ArmyAssessment, OnlyTheAblerLevelsRefreshTheReinforcementStrength)
{
    CSectorField field(2400, 2400, 90.0f);
    field.ClearTallies();
    CArmy& army = field.Army();
    army.m_nReinforcementStrength = 777;
    army.m_nAILevel = 2;
    army.AssessBattleCondition();
    EXPECT_EQ(army.m_nReinforcementStrength, 777);
    army.m_nAILevel = 3;
    army.AssessBattleCondition();
    EXPECT_EQ(army.m_nReinforcementStrength, 0) << "no division waits off the field";
}

TEST(ArmyAssessment, ReinforcementsOffTheFieldCountTwiceAndFlagAWaitingWave)
{
    CSectorField field(2400, 2400, 90.0f);
    field.ClearTallies();
    field.SetSector(2, 5, 1000, 3000);
    field.RecountTotals();
    CArmy& army = field.Army();
    // Two of the first wave have entered but stand outside the field.
    const CDivision* pFirst = field.AddDivision(13, CPoint2i(-600, 1200), CDivision::ARRIVAL_PRESENT);
    const CDivision* pSecond = field.AddDivision(14, CPoint2i(-600, 1500), CDivision::ARRIVAL_PRESENT);
    field.AddDivision(3, CPoint2i(-600, 1800), CDivision::ARRIVAL_PRESENT); // not a reinforcement
    const int32_t nOffField = pFirst->GetStrength(true, false) + pSecond->GetStrength(true, false);
    ASSERT_GT(nOffField, 500);

    army.m_nAILevel = 2;
    army.AssessBattleCondition();
    EXPECT_FLOAT_EQ(army.m_fStrengthShare, 0.25f) << "the lower levels leave the reinforcements out";
    EXPECT_FALSE(army.m_Situation.m_bCondFlag) << "no division waits to enter";

    army.m_nAILevel = 3;
    army.AssessBattleCondition();
    EXPECT_EQ(army.m_nReinforcementStrength, nOffField);
    EXPECT_FLOAT_EQ(army.m_fStrengthShare, static_cast<float>((1000.0 + 2 * nOffField) / (4000.0 + 2 * nOffField)));

    field.AddDivision(20, CPoint2i(-600, 2100), 400); // still to enter
    army.m_nAILevel = 1;
    army.AssessBattleCondition();
    EXPECT_TRUE(army.m_Situation.m_bCondFlag) << "whatever the level";
}
