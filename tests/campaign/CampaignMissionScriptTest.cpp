// The chain of scripted missions: the mission after a won one (the story's answer choosing the road
// where the chain branches), the code a lost one carries on, the fixed commanders and the officer
// who joins one mission's enemy, the factors of the later missions; and the persons as a mission
// finds them (the first weakens, a later start grows, between missions the field officers learn).
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "foundation/Edition.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct SNextCase
{
    int32_t nMission;
    bool bWon;
    int32_t nAnswer;
    int32_t nCode;
    int32_t nNext;
};

const SNextCase NEXT_CASES[] = {
    {1, true, -1, -1, 2},   {3, true, 1, -1, 8},    {3, true, 2, -1, 4},   {6, true, 1, -1, 7},   {7, true, 1, -1, 13},
    {8, true, 1, -1, 9},    {8, true, 2, -1, 10},   {11, true, 1, -1, 12}, {11, true, 2, -1, 7},  {12, true, 2, -1, 7},
    {16, true, 2, 7, 21},   {16, true, 1, 7, 17},   {20, true, 1, -1, 25}, {25, true, 1, -1, 27}, {25, true, 2, -1, 26},
    {26, true, 1, -1, 29},  {26, true, 2, -1, 28},  {27, true, 1, -1, 26}, {29, true, 1, -1, 28}, {30, true, 1, -1, 52},
    {16, false, 1, 54, 54}, {16, false, 2, 53, 53}, {16, false, 1, 7, 0},  {31, true, 1, -1, 0},  {0, true, 1, -1, 0},
    {-1, false, 1, 54, 0},
};

TEST(CampaignMissionScriptTest, TheMissionAfterAWonOneFollowsTheStorysRoad)
{
    CEditionScope edition(EDITION_FLAG_YARV);
    for (const SNextCase& c : NEXT_CASES)
        EXPECT_EQ(CCampaignData::GetNextMission(c.nMission, c.bWon, c.nAnswer, c.nCode), c.nNext)
            << "mission " << c.nMission << (c.bWon ? " won" : " lost") << ", answer " << c.nAnswer << ", code "
            << c.nCode;
}

TEST(CampaignMissionScriptTest, OnlyTheEditionOfTheMissionsHasTheirChain)
{
    for (DWORD dwEdition : {EDITION_FLAG_CIRN, EDITION_FLAG_BEXA, EDITION_FLAG_DOLV, DWORD(0)})
    {
        CEditionScope edition(dwEdition);
        EXPECT_EQ(CCampaignData::GetNextMission(1, true, 1, -1), -1) << dwEdition;
        EXPECT_EQ(CCampaignData::GetNextMissionNumber(16, false, 1, 54), -1) << dwEdition;
    }
}

TEST(CampaignMissionScriptTest, SomeMissionsGiveAnArmyItsCommanderOrAnOfficerMore)
{
    const std::pair<int32_t, int32_t> commanders[] = {{13, 10146}, {21, 10146}, {14, 10055}, {22, 10055},
                                                      {17, 10171}, {18, 10171}, {24, 10171}, {19, 10054},
                                                      {1, -1},     {20, -1},    {31, -1}};
    for (const auto& [nMission, nCommander] : commanders)
    {
        EXPECT_EQ(CCampaignData::GetMissionCommanderID(nMission, 8), nCommander) << nMission;
        EXPECT_EQ(CCampaignData::GetMissionLeaderID(nMission), nCommander) << nMission;
    }
    std::unique_ptr<CIntList> pJoining(CCampaignData::GetMissionArmyPersonIDs(6, 8));
    ASSERT_NE(pJoining, nullptr);
    ASSERT_EQ(pJoining->GetCount(), 1);
    EXPECT_EQ(*pJoining->begin(), 10283);
    for (const auto& [nMission, nNation] : {std::make_pair(6, 1), std::make_pair(7, 8), std::make_pair(5, 8)})
    {
        std::unique_ptr<CIntList> pNone(CCampaignData::GetMissionArmyPersonIDs(nMission, nNation));
        EXPECT_EQ(pNone.get(), nullptr) << nMission << " " << nNation;
    }
}

TEST(CampaignMissionScriptTest, LaterMissionsAreHarder)
{
    EXPECT_DOUBLE_EQ(CCampaignData::GetMissionSkillFactor(30), 1.25);
    EXPECT_DOUBLE_EQ(CCampaignData::GetMissionPowerFactor(30), 1.4285714285714286);
    EXPECT_DOUBLE_EQ(CCampaignData::GetMissionSkillFactor(0), 1.0);
    EXPECT_DOUBLE_EQ(CCampaignData::GetMissionPowerFactor(0), 1.0);
    EXPECT_LT(CCampaignData::GetMissionSkillFactor(10), CCampaignData::GetMissionSkillFactor(11));
}

// The skill with heavy foot of a person, in the table and in its companion value.
std::pair<int32_t, int32_t> HeavyFoot(const CPerson& person)
{
    return {person.m_tblSkills.m_nSkillHeavyInfantry, person.m_tblSkillsBackup.m_nSkillHeavyInfantry};
}

struct MissionPersonsTest : ::testing::Test
{
    CCampaignData campaign;
    CPerson* pOwnAtHome = nullptr;
    CPerson* pOwnInField = nullptr;
    CPerson* pEnemy = nullptr;

    void SetUp() override
    {
        FillFixtureCampaign(campaign);
        pOwnAtHome = campaign.FindPerson(ALDMAR_GENERAL);
        pOwnInField = AddFixturePerson(campaign, 10010, ALDMAR, BRENN_KEEP, PERSON_JOB_GENERAL);
        pEnemy = campaign.FindPerson(BRENN_RULER);
        campaign.SetOwnerPointers();
        campaign.ConvertLinkIDsToRealPointers();
        for (CPerson* pPerson : campaign.GetPersonList())
            for (CTable* pTable : {&pPerson->m_tblSkills, &pPerson->m_tblSkillsBackup})
            {
                pTable->m_nSkillHeavyInfantry = 60;
                pTable->m_nSkillLightInfantry = 60;
                pTable->m_nSkillCavalry = 60;
                pTable->m_nSkillArcher = 60;
            }
        MATH_SeedRandomStream(0, 11);
    }
    static int32_t SkillSum(const CPerson& person)
    {
        const CTable& t = person.m_tblSkills;
        return t.m_nSkillHeavyInfantry + t.m_nSkillLightInfantry + t.m_nSkillCavalry + t.m_nSkillArcher;
    }
};

TEST_F(MissionPersonsTest, TheFirstMissionWeakensEveryoneToSevenTenths)
{
    campaign.PrepareMissionPersons(1);
    for (const CPerson* pPerson : {pOwnAtHome, pOwnInField, pEnemy})
        EXPECT_EQ(HeavyFoot(*pPerson), std::make_pair(42, 42)) << pPerson->GetID();
}

TEST_F(MissionPersonsTest, ACampaignBegunLaterHasGrownUpToItsMission)
{
    campaign.m_nLastMissionNumber = -1;
    campaign.PrepareMissionPersons(30);
    // Fifteen sure raises (steps 2 to 30), then the whole scaled by 0.7 + 0.3 = 1.0.
    for (const CPerson* pPerson : {pOwnAtHome, pOwnInField, pEnemy})
        EXPECT_EQ(SkillSum(*pPerson), 4 * 60 + 15) << pPerson->GetID();
}

TEST_F(MissionPersonsTest, BetweenMissionsTheFieldOfficersAndTheEnemyLearnButNotTheCapital)
{
    campaign.m_nLastMissionNumber = 3;
    pOwnInField->m_nUnitType = 2;
    campaign.PrepareMissionPersons(4);
    EXPECT_EQ(SkillSum(*pOwnAtHome), 240) << "the player's officers at his capital stay as they are";
    // A sure raise of one skill, and a sure one of his speciality (horse).
    EXPECT_EQ(SkillSum(*pOwnInField), 242);
    EXPECT_GE(pOwnInField->m_tblSkills.m_nSkillCavalry, 61);
    EXPECT_GE(SkillSum(*pEnemy), 240);
    EXPECT_LE(SkillSum(*pEnemy), 242);

    // Mission 5 is none where the player's officers learn.
    const int32_t nBefore = SkillSum(*pOwnInField);
    campaign.PrepareMissionPersons(5);
    EXPECT_EQ(SkillSum(*pOwnInField), nBefore);
}

TEST_F(MissionPersonsTest, ASkillAtItsHighestDoesNotGrow)
{
    for (CTable* pTable : {&pEnemy->m_tblSkills, &pEnemy->m_tblSkillsBackup})
        pTable->m_nSkillCavalry = 99;
    EXPECT_FALSE(campaign.GrowPersonSpeciality(pEnemy, 4, 100, 2));
    EXPECT_EQ(pEnemy->m_tblSkills.m_nSkillCavalry, 99);
    EXPECT_FALSE(campaign.GrowPersonSpeciality(pEnemy, 4, 100, 3)) << "no skill of that kind grows";
    EXPECT_FALSE(campaign.GrowPersonAbilities(nullptr, 4, 100));
}
} // namespace
