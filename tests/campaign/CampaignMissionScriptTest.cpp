// The chain of scripted missions: the mission after a won one (the story's answer choosing the road
// where the chain branches), the code a lost one carries on, the fixed commanders and the officer
// who joins one mission's enemy, the factors of the later missions; and the persons as a mission
// finds them (the first weakens, a later start grows, between missions the field officers learn).
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "campaign/MissionEvent.h"
#include "foundation/Edition.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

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

TEST(CampaignMissionScriptTest, TheSeriesPlayedFromTheCirnMenuWalksTheSameChain)
{
    // The series reached from the Cirn main menu has no edition of its own to ask: its debriefing
    // walks the chain without the gate, and must find the same missions.
    CEditionScope edition(EDITION_FLAG_CIRN);
    for (const SNextCase& c : NEXT_CASES)
        EXPECT_EQ(CCampaignData::GetMissionChainStep(c.nMission, c.bWon, c.nAnswer, c.nCode), c.nNext)
            << "mission " << c.nMission << (c.bWon ? " won" : " lost") << ", answer " << c.nAnswer;
}

TEST(CampaignMissionScriptTest, TheStoryAsksOnlyWhereTheChainBranches)
{
    const std::set<int32_t> branches = {3, 8, 11, 16, 25, 26};
    for (int32_t nMission = -1; nMission <= 31; ++nMission)
        EXPECT_EQ(CCampaignData::HasMissionStoryEvent(nMission), branches.count(nMission) == 1) << nMission;
}

struct SSeriesStepCase
{
    int32_t nFought;
    bool bWon;
    int32_t nAnswerBefore; // the answer of an earlier story event, still in the campaign
    int32_t nAnswerAfter;  // the story event between this battle and the debriefing (-1 none)
    int32_t nNext;
    bool bGoesOn;
};

TEST(CampaignMissionScriptTest, AfterAMissionFoughtTheDebriefingTakesTheNextOrEndsTheSeries)
{
    CEditionScope edition(EDITION_FLAG_CIRN);
    const SSeriesStepCase cases[] = {
        {6, true, -1, -1, 7, true},
        {10, true, -1, -1, 11, true},
        // An answer given at mission 3 must not steer the road out of mission 11.
        {11, true, 1, -1, 7, true},
        {11, true, 1, 1, 12, true},
        {3, true, -1, 2, 4, true},
        {16, true, -1, 1, 17, true},
        {6, false, -1, -1, 0, false},
        {30, true, -1, -1, 52, false},
    };
    for (const SSeriesStepCase& c : cases)
    {
        CCampaignData campaign;
        campaign.m_nMissionNumber = c.nFought;
        campaign.m_nMissionEventChoice = c.nAnswerBefore;
        campaign.EndMissionBattle(c.bWon);
        EXPECT_EQ(campaign.m_nLastMissionNumber, c.nFought);
        if (c.nAnswerAfter != -1)
            campaign.m_nMissionEventChoice = c.nAnswerAfter;
        EXPECT_EQ(campaign.TakeNextMission(), c.bGoesOn) << "after mission " << c.nFought;
        EXPECT_EQ(campaign.m_nMissionNumber, c.nNext) << "after mission " << c.nFought;
    }
    // A series begun at the menu has fought nothing yet: its mission stands.
    CCampaignData fresh;
    fresh.m_nMissionNumber = 10;
    fresh.m_nLastMissionNumber = -1;
    EXPECT_TRUE(fresh.TakeNextMission());
    EXPECT_EQ(fresh.m_nMissionNumber, 10);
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

struct SMissionEventCase
{
    DWORD dwEdition;
    int32_t nMission;
    int32_t nType;
    int32_t nTarget;
    int32_t nValue;
    CPoint2i ptAt;
    DWORD dwFlags;
    int16_t sExtra;
    int32_t nResult;
};

TEST(CampaignMissionScriptTest, ABattlesMissionEventGivesTheScriptsCodeFirstRowFirst)
{
    const DWORD Y = EDITION_FLAG_YARV;
    const DWORD C = EDITION_FLAG_CIRN;
    const CPoint2i nowhere;
    const CPoint2i marker(5000, 5000);
    const SMissionEventCase cases[] = {
        {Y, 1, -1, -1, 0, nowhere, 0, -1, 0},
        {Y, 1, -1, -1, -1, nowhere, 0, -1, 1},
        {Y, 1, -1, -1, 7, marker, 0, -1, 0},
        {Y, 1, -1, -1, 7, nowhere, 0, -1, -1},
        {Y, 2, -1, -1, 0, nowhere, 0, -1, 2},
        {Y, 6, -1, -1, 0, nowhere, 0, -1, 4},
        // The garrison of mission 6 that held its 200 passes; a time it was not given is no such end.
        {Y, 6, -1, 1, 200, nowhere, 0, -1, 5},
        {Y, 6, -1, 1, 300, nowhere, 0, -1, -1},
        {Y, 6, 3, 1, 300, nowhere, 0, -1, 24},
        {Y, 6, -1, 0, -2, nowhere, 0, -1, 6},
        {Y, 6, -1, 1, -2, nowhere, 0, -1, -1},
        // Outside the edition of the script the garrison has no time to hold, so 200 says nothing.
        {C, 6, -1, 1, 200, nowhere, 0, -1, -1},
        {Y, 3, 0, -1, 0, nowhere, 0, -1, 24},
        {Y, 3, -1, -1, 0, nowhere, 0, -1, -1},
        {Y, 15, -1, -1, -100, nowhere, 0x40, 1, 17},
        {Y, 15, -1, -1, -100, nowhere, 0x40, 2, 18},
        {Y, 15, -1, -1, -100, nowhere, 0, 2, -1},
        {Y, 15, -1, -1, 0, nowhere, 0x40, 1, 15},
        {Y, 13, -1, -1, 0, nowhere, 0, -1, -1},
        {Y, 13, -1, -1, -1, nowhere, 0, -1, 12},
        {Y, 24, -1, -1, -1, nowhere, 0, -1, 20},
        {Y, 30, -1, -1, 0, nowhere, 0, -1, 22},
        {Y, 30, -1, -1, -1, nowhere, 0, -1, 23},
        {Y, 31, 2, -1, 0, nowhere, 0, -1, 24},
        {Y, -1, -1, -1, 0, nowhere, 0, -1, -1},
    };
    for (const SMissionEventCase& c : cases)
    {
        CEditionScope edition(c.dwEdition);
        CCampaignData campaign;
        CMissionEvent event;
        event.m_nMissionNumber = c.nMission;
        event.m_nEventType = c.nType;
        event.m_nTargetID = c.nTarget;
        event.m_nValue = c.nValue;
        event.m_ptLocation = c.ptAt;
        event.m_dwFlags = c.dwFlags;
        event.m_sExtra = c.sExtra;
        EXPECT_EQ(campaign.EvaluateMissionEvent(event), c.nResult)
            << "mission " << c.nMission << ", army " << c.nTarget << ", value " << c.nValue << ", type " << c.nType;
    }
}
