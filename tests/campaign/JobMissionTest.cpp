// Missions carried out in a small campaign: the result thresholds, the chance of a lone agent, the
// handlers' effects on castles, armies and persons (a killing leaves no one dangling), and the
// missions read back from a saved campaign.
#include "CampaignFixture.h"

#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "persons/PersonTalkText.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
// Runs missions against a small fixture campaign and checks what they leave in the job, the
// castle, the army and the persons. The mission tests make a job with MakeJob, then call one
// handler with a chosen result or let ExecuteMission go the whole way; the planning tests further
// down let a nation choose the mission. Tests that depend on an edition set the global flags
// themselves, and TearDown puts the saved ones back. A handler may remove persons or armies, so
// they are looked up again by id after it has run.
class JobMissionTest : public ::testing::Test
{
protected:
    // The flags are copied before a test can change them, since TearDown restores from this copy.
    // The fixed seed gives a mission the same draws in each run, whichever tests ran before it.
    void SetUp() override
    {
        m_dwSavedFlags = g_dwEditionFlags;
        FillFixtureCampaign(m_Data);
        m_pAgent = m_Data.FindPerson(10003);
        MATH_SeedRandomStream(0, 5);
    }
    void TearDown() override { g_dwEditionFlags = m_dwSavedFlags; }

    // Enters the job in the campaign and its id in the agent's own list, so that both sides know
    // of it. The success value is only stored: no mission runs here, and a test that needs a
    // result type sets it itself or hands the result to a handler.
    CJob& MakeJob(DWORD dwType, int32_t nTargetID, double dSuccess)
    {
        CJob* pJob = m_Data.CreateJob(*m_pAgent, dwType, nTargetID, -1);
        m_pAgent->m_lstJobs.Add(pJob->m_nID);
        pJob->m_dSuccessValue = dSuccess;
        return *pJob;
    }

    CCampaignData m_Data{4};
    // Points at person 10003 inside m_Data, set in SetUp; the campaign keeps the person, so
    // nothing is freed here.
    CPerson* m_pAgent = nullptr;
    DWORD m_dwSavedFlags = 0;
};

struct SThresholdCase
{
    double dValue;
    int32_t nResult;
};
} // namespace

// The values stand in pairs on either side of each threshold, and the threshold itself belongs to
// the upper band: 0.95 gives 2 but 0.9499 gives 4. In the same way 0.55, 0.45 and 0.2 are the
// lowest values for 4, 8 and 16. Anything lower gives 32, a negative value included.
TEST_F(JobMissionTest, TheSuccessValueGivesTheResultAtItsThresholds)
{
    CJob& job = MakeJob(NINJA_ACTION_CASTLE_SPY, 102, 0.0);
    // An ability can change the result for the same value, as the next test shows with 0x800, so
    // the agent has none here.
    m_pAgent->m_dwAbilities = 0;
    const SThresholdCase cases[] = {{1.0, 2},  {0.95, 2},    {0.9499, 4}, {0.55, 4},    {0.5499, 8},
                                    {0.45, 8}, {0.4499, 16}, {0.2, 16},   {0.1999, 32}, {-0.1, 32}};
    for (const SThresholdCase& c : cases)
        EXPECT_EQ(job.ComputeResultType(c.dValue), c.nResult) << c.dValue;
}

// The ability 0x800 lifts the whole scale for this mission type: even 0.0, the bottom of the
// range, comes out as a success, and 0.3 is already a great one.
TEST_F(JobMissionTest, ACorruptorWithTheRumourSkillNeverFails)
{
    CJob& job = MakeJob(NINJA_ACTION_CASTLE_CORRUPTION, 102, 0.0);
    m_pAgent->m_dwAbilities = 0x800;
    EXPECT_EQ(job.ComputeResultType(0.0), JOB_RESULTS_SUCCESS);
    EXPECT_EQ(job.ComputeResultType(0.3), JOB_RESULTS_GREAT_SUCCESS);
}

// The chance is the attacker's strength divided by the sum of both sides. With no defenders and a
// ruler of skill 0 the castle still counts 25, so intelligence 60 gives 60 / 85. A ruler of skill
// 40 takes the place of the 25 and is not added to it: 60 / (60 + 40) = 0.6.
TEST_F(JobMissionTest, ALoneAgentFacesTheStrengthOfAnEmptyCastle)
{
    CJob& job = MakeJob(NINJA_ACTION_CASTLE_SPY, 102, 0.0);
    m_Data.FindPerson(10002)->m_nPoliticalSkill = 0;
    m_pAgent->m_nIntelligence = 0;
    m_pAgent->m_lstJobs.Clear();
    CIntList attackers;
    attackers.Add(m_pAgent->GetID());
    EXPECT_DOUBLE_EQ(job.ComputeBaseChance(attackers, CIntList()), 0.0);
    m_pAgent->m_nIntelligence = 60;
    EXPECT_DOUBLE_EQ(job.ComputeBaseChance(attackers, CIntList()), 60.0 / 85.0);
    // The capital's ruler stands for it with his political skill.
    m_Data.FindPerson(10002)->m_nPoliticalSkill = 40;
    EXPECT_DOUBLE_EQ(job.ComputeBaseChance(attackers, CIntList()), 0.6);
}

// The handler may rewrite the result it was given. The job's field is set to the same value first,
// so the check shows that the change came from the handler.
TEST_F(JobMissionTest, ASpyCaughtAfterHisReportCountsAsASuccess)
{
    CJob& job = MakeJob(NINJA_ACTION_CASTLE_SPY, 102, 0.5);
    job.m_dwResultType = JOB_RESULTS_SUCCESS_CAUGHT;
    job.HandleCastleMissionSpy(JOB_RESULTS_SUCCESS_CAUGHT);
    EXPECT_EQ(job.m_dwResultType, JOB_RESULTS_SUCCESS);
    EXPECT_FALSE(job.m_bAttackingNinjaKilled);
}

TEST_F(JobMissionTest, SaboteursBringDownTheGatesOneAfterTheOther)
{
    // The bits under EDITION_MASK_ROOTED are cleared before the wanted one is set, so that the
    // edition the test started with does not remain beside the new one; the other flags stay as
    // they were.
    g_dwEditionFlags = EDITION_FLAG_CIRN | (m_dwSavedFlags & ~EDITION_MASK_ROOTED);
    ASSERT_EQ(GAME_GetEdition(), EDITION_CIRN);
    CCastle* pCastle = m_Data.FindCastle(102);
    const DWORD adwGates[] = {DAMAGE_GATE_1, DAMAGE_GATE_2, DAMAGE_GATE_3};
    for (DWORD dwGate : adwGates)
    {
        // Each gate needs a job of its own: the job's flags name only the gate that this mission
        // brought down, while the castle's flags gather all three.
        CJob& job = MakeJob(NINJA_ACTION_CASTLE_DAMAGE, 102, 0.7);
        job.HandleCastleMissionDamage(JOB_RESULTS_SUCCESS);
        EXPECT_EQ(job.m_dwDamageFlags, dwGate);
    }
    EXPECT_EQ(pCastle->m_Sabotage.m_dwDamageFlags, DAMAGE_GATE_1 | DAMAGE_GATE_2 | DAMAGE_GATE_3);
    EXPECT_EQ(pCastle->m_Sabotage.m_anGateStates[2], CASTLE_GATE_DESTROYED);
    EXPECT_EQ(pCastle->m_Sabotage.m_nSaboteurID, m_pAgent->GetID());
    // With every gate down a further mission finds nothing to destroy and reports no damage.
    CJob& last = MakeJob(NINJA_ACTION_CASTLE_DAMAGE, 102, 0.7);
    // The result is set by hand because BuildListOfDialogues works from the job's fields. A
    // success without damage has to give an empty list.
    last.m_dwResultType = JOB_RESULTS_SUCCESS;
    last.HandleCastleMissionDamage(JOB_RESULTS_SUCCESS);
    EXPECT_EQ(last.m_dwDamageFlags, 0u);
    last.BuildListOfDialogues();
    EXPECT_EQ(last.m_listDialogueTextIDs.GetCount(), 0);
}

TEST_F(JobMissionTest, AnAssassinationThatKillsTheRulerReportsTheKill)
{
    // The capital holds nobody but its ruler and his wife: no other victim to choose.
    CPerson* pRuler = m_Data.FindPerson(10002);
    CPerson* pWife = AddFixturePerson(m_Data, 10010, 2, 102, PERSON_JOB_RULER_SPOUSE);
    pWife->m_bMale = 0;
    pRuler->m_bMale = 1;
    pRuler->m_nSpouseID = pWife->GetID();
    pWife->m_nSpouseID = pRuler->GetID();
    // The spouse ids above were written by hand; this call turns ids into the pointers that the
    // campaign's own code follows, so it has to come after them and before the mission.
    m_Data.ConvertLinkIDsToRealPointers();
    CJob& job = MakeJob(NINJA_ACTION_CASTLE_ASSASSINATION, 102, 0.97);
    job.m_dwResultType = JOB_RESULTS_GREAT_SUCCESS;
    job.HandleCastleMissionAssassination(JOB_RESULTS_GREAT_SUCCESS);
    // The kill is a bit added to the result, not a result of its own, so code that compares the
    // whole field with JOB_RESULTS_GREAT_SUCCESS would miss this case.
    EXPECT_EQ(job.m_dwResultType, JOB_RESULTS_GREAT_SUCCESS | JOB_RESULTS_RULER_KILLED);
    // The dead ruler may have left the campaign altogether: he is asked for by id from here on.
    constexpr int32_t RULER_ID = 10002;
    const CPerson* pDead = m_Data.FindPerson(RULER_ID);
    EXPECT_TRUE(!pDead || !pDead->m_bAlive);
    const CNation* pNation = m_Data.FindNation(2);
    EXPECT_TRUE(!pNation->GetRulerNoCheck() || pNation->GetRulerNoCheck()->GetID() != RULER_ID);
    EXPECT_FALSE(m_Data.FindCastle(102)->m_PersonList.FindByID(RULER_ID));
    // His widow, the ruler's spouse by her job, leaves the court with him or outlives him unwed.
    const CPerson* pWidow = m_Data.FindPerson(10010);
    EXPECT_TRUE(!pWidow || pWidow->m_nSpouseID != RULER_ID);
    job.BuildListOfDialogues();
    EXPECT_EQ(job.m_listDialogueTextIDs.GetCount(), 1);
}

TEST_F(JobMissionTest, KillingAnArmysOnlyOfficerLeavesNoOfficerBehind)
{
    g_dwEditionFlags = EDITION_FLAG_YARV | (m_dwSavedFlags & ~EDITION_MASK_ROOTED);
    CPerson* pMarshal = AddFixturePerson(m_Data, 10020, 2, 102, PERSON_JOB_GENERAL);
    pMarshal->m_nTroops = 300;
    pMarshal->m_nUnitType = 2;
    m_Data.ConvertLinkIDsToRealPointers();
    CWorldArmy* pArmy = m_Data.m_WorldArmyList.GetFirst();
    ASSERT_NE(pArmy, nullptr);
    pArmy->AddOfficer(pMarshal, true, false);
    CCastle* pHome = m_Data.FindCastle(102);
    // GetSoldierCount returns a pointer into the castle's resources, so the number is copied out
    // now; the pointer would show the changed count after the mission. Type 2 is the marshal's
    // unit type set above.
    const int32_t nCavalry = *pHome->m_Resource.GetSoldierCount(2);
    // Copied while the army surely exists, because the killing below may break it up and the
    // second job still needs the id.
    const int32_t nArmyID = pArmy->m_nArmyID;
    CJob& job = MakeJob(NINJA_ACTION_ARMY_ASSASSINATION, nArmyID, 0.97);
    job.HandleArmyMissionAssassination(JOB_RESULTS_GREAT_SUCCESS);
    const CPerson* pDead = m_Data.FindPerson(10020);
    EXPECT_TRUE(!pDead || !pDead->m_bAlive);
    // The dead marshal's soldiers go back to the castle as his unit type, one fewer than the 300
    // he led.
    EXPECT_EQ(*pHome->m_Resource.GetSoldierCount(2), nCavalry + 299);
    // The army may have broken up with its only officer gone; if it stands, he is not among its officers.
    pArmy = m_Data.m_WorldArmyList.GetFirst();
    EXPECT_TRUE(!pArmy || !pArmy->m_Officers.FindByID(10020));
    // A success short of a great one kills nobody and reads as a failure.
    CJob& weak = MakeJob(NINJA_ACTION_ARMY_ASSASSINATION, nArmyID, 0.6);
    weak.HandleArmyMissionAssassination(JOB_RESULTS_SUCCESS_CAUGHT);
    EXPECT_EQ(weak.m_dwResultType, JOB_RESULTS_FAILURE_CAUGHT);
    EXPECT_TRUE(weak.m_bAttackingNinjaKilled);
}

TEST_F(JobMissionTest, AMissionCarriedOutSendsItsAgentHomeAndIsRecorded)
{
    m_pAgent->m_nIntelligence = 99;
    // Starting at 95 lets a small gain pass 100, where experience turns into combat skill. A gain
    // of 10 would leave experience 5 and skill 51, and the check below adds up to 5 + 1 * 100 = 95
    // + 10.
    m_pAgent->m_nNinjaExperience = 95;
    m_pAgent->m_nCombatSkill = 50;
    CJob& job = MakeJob(NINJA_ACTION_CASTLE_RUMOUR, 102, -1.0);
    job.ExecuteMission();
    EXPECT_NE(job.m_dwResultType, JOB_RESULTS_NOT_SET);
    EXPECT_EQ(job.m_dateExecuted.GetYear(), m_Data.m_Date.GetYear());
    EXPECT_EQ(job.m_listAttackerIDs.GetCount(), 1);
    // The outcome is left to the mission, so the gain is checked only if it succeeded; the checks
    // after this block hold either way.
    if ((job.GetResultKind() & JOB_MISSION_SUCCEEDED) != 0)
    {
        EXPECT_GT(job.m_nExperienceGained, 0);
        EXPECT_EQ(m_pAgent->m_nNinjaExperience + (m_pAgent->m_nCombatSkill - 50) * 100, 95 + job.m_nExperienceGained);
    }
    // The agent lives to travel back from the target to his own castle, keeping his job.
    EXPECT_TRUE(m_pAgent->m_bAlive);
    EXPECT_EQ(m_pAgent->GetCastle(), m_Data.FindCastle(101));
    EXPECT_EQ(m_pAgent->m_dwJob, PERSON_JOB_GENERAL);
}

namespace
{
// The text lookup is a plain function that receives nothing but the key, so the set it fills has
// to be reached through a global. It is null except while the test below has its own set in place.
std::set<std::string>* g_pAskedKeys = nullptr;

// Must not be called while g_pAskedKeys is null. Each key gets the same index, since the test
// looks only at which keys were asked for.
int32_t RecordAskedKey(const char* pKey)
{
    g_pAskedKeys->insert(pKey);
    return 1;
}
} // namespace

TEST_F(JobMissionTest, EveryReportLineNamesATextOfTheMissionsOwnList)
{
    std::set<std::string> asked;
    g_pAskedKeys = &asked;
    PERSON_SetTextIndexLookup(RecordAskedKey);
    CPerson* pDefender = AddFixturePerson(m_Data, 10020, 2, 102, PERSON_JOB_NINJA);
    const DWORD adwEditions[] = {EDITION_FLAG_CIRN, EDITION_FLAG_YARV};
    const DWORD adwTypes[] = {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000};
    const int32_t anResults[] = {2, 2 | JOB_RESULTS_RULER_KILLED, 4, 8, 16, 32};
    const DWORD adwDamage[] = {0,
                               DAMAGE_GATE_2,
                               DAMAGE_TOWER_1,
                               DAMAGE_INVENTORY_SUPPLIES,
                               DAMAGE_INVENTORY_HEAVY_INFANTRY,
                               DAMAGE_INVENTORY_LIGHT_INFANTRY,
                               DAMAGE_INVENTORY_ARCHERS,
                               DAMAGE_INVENTORY_CAVALRY,
                               DAMAGE_INVENTORY_RIFLEMEN};
    for (DWORD dwEdition : adwEditions)
    {
        g_dwEditionFlags = dwEdition | (m_dwSavedFlags & ~EDITION_MASK_ROOTED);
        for (DWORD dwType : adwTypes)
            for (int32_t nResult : anResults)
                for (DWORD dwDamage : adwDamage)
                    for (int32_t nCase = 0; nCase < 8 && (dwDamage == 0 || dwType == NINJA_ACTION_CASTLE_DAMAGE);
                         ++nCase)
                    {
                        // The sexes of agent and defender and the defenders who fell, with enough
                        // reports of each for the agent's remark to come.
                        m_pAgent->m_bMale = (nCase & 1) != 0;
                        pDefender->m_bMale = (nCase & 2) != 0;
                        CJob& job = MakeJob(dwType, 102, 0.5);
                        job.m_dwResultType = nResult;
                        job.m_dwDamageFlags = dwDamage;
                        // Gives 0 to 2 fallen defenders, mixed with the sexes. Case 5, for
                        // example, is a male agent and a female defender with 5 / 4 + 1 = 2
                        // fallen.
                        job.m_nDefendersKilled = nCase / 4 + (nCase & 1);
                        job.m_listDefenderIDs.Add(pDefender->GetID());
                        for (int32_t nTry = 0; nTry < 4; ++nTry)
                            job.BuildListOfDialogues();
                    }
    }
    // The lookup is taken out before the pointer is cleared, so that no later question for a text
    // can reach RecordAskedKey without a set. Both must happen before the local set goes away.
    PERSON_SetTextIndexLookup(nullptr);
    g_pAskedKeys = nullptr;
    const std::vector<std::string> listed = CJob::GetDialogueTextKeys();
    const std::set<std::string> own(listed.begin(), listed.end());
    // A set drops repeated keys, so equal sizes mean that the list names no key twice.
    EXPECT_EQ(own.size(), listed.size());
    // The list is exact: every key asked for is in it, and every key in it is asked for.
    EXPECT_EQ(asked, own);
}

TEST_F(JobMissionTest, MissionsReadBackWithTheirDamageAndTheirAgentsLists)
{
    g_dwEditionFlags = EDITION_FLAG_CIRN | (m_dwSavedFlags & ~EDITION_MASK_ROOTED);
    CJob& job = MakeJob(NINJA_ACTION_CASTLE_DAMAGE, 102, 0.7);
    job.m_dwResultType = JOB_RESULTS_SUCCESS;
    job.HandleCastleMissionDamage(JOB_RESULTS_SUCCESS);
    // An id without a job behind it, added after the real one, to see that loading drops it from
    // the agent's list.
    m_pAgent->m_lstJobs.Add(4711);
    CCampaignData read{4};
    ASSERT_TRUE(ReadFromBytes(read, WrittenBytes(m_Data)));
    ASSERT_EQ(read.m_JobList.GetCount(), m_Data.m_JobList.GetCount());
    const CJob* pRead = read.m_JobList.FindByID(job.m_nID);
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->m_dwDamageFlags, DAMAGE_GATE_1);
    // The job read back must point to the campaign it was read into, not to the one that was
    // saved.
    EXPECT_EQ(pRead->m_pCampaignData, &read);
    EXPECT_EQ(read.FindCastle(102)->m_Sabotage.m_dwDamageFlags, DAMAGE_GATE_1);
    EXPECT_EQ(read.FindCastle(102)->m_Sabotage.m_nSaboteurID, m_pAgent->GetID());
    // The id that named no job is gone; the agent's real jobs stay.
    const CIntList& jobs = read.FindPerson(10003)->m_lstJobs;
    EXPECT_EQ(jobs.GetCount(), 1);
    EXPECT_EQ(*jobs.begin(), job.m_nID);
}

namespace
{
// Nation 1 aims at nation 2 and has clever generals at its capital to send.
class MissionPlanningTest : public JobMissionTest
{
protected:
    // Makes generals with the ids 10100 onwards in castle 101 and sets nation 2 as the enemy to
    // aim at. It also fills m_pNation, so a planning test has to call it before using that
    // pointer.
    void AddAgents(int32_t nCount)
    {
        CCastle* pHome = m_Data.FindCastle(101);
        for (int32_t i = 0; i < nCount; ++i)
        {
            CPerson* pAgent = AddFixturePerson(m_Data, 10100 + i, 1, 101, PERSON_JOB_GENERAL);
            pAgent->m_nIntelligence = 70;
            pAgent->m_nCombatSkill = 50;
        }
        m_Data.ConvertLinkIDsToRealPointers();
        // A general may already stand in the castle's list after the links are made; the search
        // keeps him from being entered twice.
        for (int32_t i = 0; i < nCount; ++i)
            if (!pHome->m_GeneralList.FindByID(10100 + i))
                pHome->m_GeneralList.Add(m_Data.FindPerson(10100 + i));
        m_pNation = m_Data.FindNation(1);
        m_pNation->m_Intelligence.m_nTargetEnemyID = 2;
    }

    CNation* m_pNation = nullptr;
};
} // namespace

// Both the null return and the unchanged job count matter: a planning that gives up must not leave
// a half-made job in the campaign.
TEST_F(MissionPlanningTest, TwoAgentsMakeNoBudget)
{
    AddAgents(2);
    const int32_t nJobs = m_Data.m_JobList.GetCount();
    EXPECT_EQ(m_pNation->AI_HandleNinjaMissions(101), nullptr);
    EXPECT_EQ(m_Data.m_JobList.GetCount(), nJobs);
}

TEST_F(MissionPlanningTest, AMissionAgainstThePlayersNationEndsThePlanningAndIsHandedBack)
{
    AddAgents(5);
    m_Data.m_nPlayerNationID = 2;
    int32_t nRunsWithMission = 0;
    for (int32_t nSeed = 1; nSeed <= 12; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        // The same five agents serve all twelve seeds, so their away state is reset; otherwise
        // those sent out in one run would be missing in the next.
        for (int32_t i = 0; i < 5; ++i)
            m_Data.FindPerson(10100 + i)->m_nAwayState = 0;
        const int32_t nJobs = m_Data.m_JobList.GetCount();
        m_pNation->AI_PlanMissions();
        const CJob* pJob = m_pNation->m_pMissionThisTurn;
        if (!pJob)
        {
            EXPECT_EQ(m_Data.m_JobList.GetCount(), nJobs) << nSeed;
            continue;
        }
        ++nRunsWithMission;
        // Exactly one job more, although five agents were at hand: the mission against the
        // player's nation stops the planning for this turn.
        EXPECT_EQ(m_Data.m_JobList.GetCount(), nJobs + 1) << nSeed;
        EXPECT_EQ(pJob->GetTargetNationID(), 2);
        EXPECT_NE(pJob->m_dwResultType, JOB_RESULTS_NOT_SET);
        const CPerson* pAgent = m_Data.FindPerson(pJob->m_nAgentID);
        ASSERT_NE(pAgent, nullptr);
        EXPECT_EQ(pAgent->m_lstJobs.GetCount() > 0, true);
    }
    // A seed may bring no mission, and such a run skips the checks on the job. Without this line
    // the test would pass even if no seed ever brought one.
    EXPECT_GT(nRunsWithMission, 0);
}

TEST_F(MissionPlanningTest, NoTargetEnemyNoMission)
{
    AddAgents(5);
    m_pNation->m_Intelligence.m_nTargetEnemyID = -1;
    EXPECT_EQ(m_pNation->AI_HandleNinjaMissions(101), nullptr);
    m_pNation->m_Intelligence.m_nTargetEnemyID = 2;
    // A castle the nation does not own sends nobody.
    EXPECT_EQ(m_pNation->AI_HandleNinjaMissions(102), nullptr);
}
