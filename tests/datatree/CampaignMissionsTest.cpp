// Two years of the data tree's first start campaign under the rules of an edition with agents, once
// each capital has trained a few of its generals as agents: the nations at war send them against
// their enemies' castles and armies, some missions succeed, some fail, and the agents who die on
// their missions leave no one behind who names them but the records of their missions.
#include "SharedTreeTest.h"

#include "CampaignEditionFlags.h"
#include "CampaignTreeFiles.h"

#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

namespace
{
constexpr int32_t MONTHS_OF_MISSIONS = 24;
constexpr int32_t AGENTS_PER_CAPITAL = 4;

class CampaignMissionsTest : public CSharedTreeTest
{
protected:
    // The data tree's first start campaign under an edition's rules, which hold for the rest of the
    // test. The list is found under the game's own edition's folder first.
    void LoadStart(CCampaignSim& sim, DWORD dwFlags, bool bMoveCostTables)
    {
        const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
        ASSERT_FALSE(bytes.empty());
        m_edition.emplace(dwFlags);
        ASSERT_TRUE(sim.Load(bytes, -1, 2026, dwFlags, bMoveCostTables));
    }
    // The campaign saved and read into a fresh one comes back with the same hash.
    static void ExpectReadsBack(CCampaignSim& sim, const char* szFile, DWORD dwFlags, CCampaignSim& reread)
    {
        const std::string savePath = ::testing::TempDir() + szFile;
        ASSERT_TRUE(sim.Save(savePath.c_str()));
        const uint64_t nHash = sim.Hash();
        ASSERT_TRUE(reread.Load(FileBytes(savePath), -1, 2026, dwFlags));
        EXPECT_EQ(reread.Hash(), nHash);
    }

    std::optional<CEditionScope> m_edition;
};

// The capital's first generals at home become agents trained in sabotage.
void TrainAgents(CCampaignData& campaign)
{
    for (const CNation* pNation : campaign.m_NationList)
    {
        CCastle* pCapital = pNation->GetCapital();
        int32_t nTrained = 0;
        for (CPerson* pPerson : CPersonList(pCapital->m_GeneralList))
        {
            if (nTrained == AGENTS_PER_CAPITAL || pPerson->m_nWorldArmyID != -1)
                continue;
            pCapital->m_GeneralList.Remove(pPerson, false);
            pPerson->m_dwJob = PERSON_JOB_NINJA;
            pPerson->m_dwCategory |= PERSON_CATEGORY_RECRUITED;
            pPerson->m_dwAbilities |= 0x2000;
            pPerson->m_nIntelligence = 70;
            ++nTrained;
        }
    }
}
} // namespace

TEST_F(CampaignMissionsTest, NationsAtWarSendTheirAgentsAgainstTheirEnemies)
{
    CCampaignSim sim;
    ASSERT_NO_FATAL_FAILURE(LoadStart(sim, YARV_FLAGS, true));
    TrainAgents(*sim.GetCampaign());
    for (int32_t nMonth = 0; nMonth < MONTHS_OF_MISSIONS; ++nMonth)
        sim.RunMonth();
    const CCampaignData& campaign = *sim.GetCampaign();
    int32_t nSucceeded = 0;
    int32_t nFailed = 0;
    for (const CJob* pJob : campaign.m_JobList)
    {
        EXPECT_NE(pJob->GetResultKind(), JOB_RESULTS_NOT_SET) << pJob->m_nID;
        nSucceeded += (pJob->GetResultKind() & JOB_MISSION_SUCCEEDED) != 0 ? 1 : 0;
        nFailed += (pJob->GetResultKind() & JOB_MISSION_SUCCEEDED) == 0 ? 1 : 0;
    }
    EXPECT_GT(nSucceeded, 0);
    EXPECT_GT(nFailed, 0);
    // Every living agent's list names missions the campaign holds.
    for (const CPerson* pPerson : campaign.GetPersonList())
        for (int32_t nJobID : pPerson->m_lstJobs)
            EXPECT_NE(campaign.m_JobList.FindByID(nJobID), nullptr) << pPerson->GetID();
}

namespace
{
constexpr int32_t MONTHS_OF_HIRING = 120;

bool IsHiredGuest(const CPerson& person, const std::set<int32_t>& startIDs)
{
    return !startIDs.contains(person.GetID()) && (person.m_dwCategory & PERSON_CATEGORY_RECRUITED) != 0;
}
} // namespace

// Without any help from the test: the guests of the castles take service as agents at their
// nations' capitals, the agents go on missions, and the campaign with its agents, their missions and
// the nations' office holders reads back from a saved game to the same state.
TEST_F(CampaignMissionsTest, CapitalsHireTheirGuestsAsAgentsAndSendThemOnMissions)
{
    CCampaignSim sim;
    ASSERT_NO_FATAL_FAILURE(LoadStart(sim, YARV_FLAGS, true));
    CCampaignData& campaign = *sim.GetCampaign();
    std::set<int32_t> startIDs;
    for (const CPerson* pPerson : campaign.GetPersonList())
        startIDs.insert(pPerson->GetID());
    int32_t nHired = 0;
    for (int32_t nMonth = 0; nMonth < MONTHS_OF_HIRING && campaign.m_JobList.GetCount() == 0; ++nMonth)
        sim.RunMonth();
    for (const CPerson* pPerson : campaign.GetPersonList())
        nHired += pPerson->GetJob() == PERSON_JOB_NINJA && IsHiredGuest(*pPerson, startIDs) ? 1 : 0;
    EXPECT_GT(nHired, 0) << "no capital hired a guest as its agent";
    ASSERT_GT(campaign.m_JobList.GetCount(), 0) << "the hired agents went on no mission";
    for (const CJob* pJob : campaign.m_JobList)
    {
        EXPECT_NE(pJob->GetResultKind(), JOB_RESULTS_NOT_SET);
        EXPECT_FALSE(startIDs.contains(pJob->m_nAgentID)) << "the start list holds no agents";
    }

    CCampaignSim reread;
    ASSERT_NO_FATAL_FAILURE(ExpectReadsBack(sim, "campaign_missions_test.ste", YARV_FLAGS, reread));
    const CCampaignData& read = *reread.GetCampaign();
    EXPECT_EQ(read.m_JobList.GetCount(), campaign.m_JobList.GetCount());
    for (const CNation* pNation : campaign.m_NationList)
    {
        const CNation* pRead = read.FindNation(pNation->GetID());
        ASSERT_NE(pRead, nullptr);
        for (int32_t nOffice = 0; nOffice < NATION_OFFICE_COUNT; ++nOffice)
        {
            const CPerson* pHolder = pNation->GetOfficeHolder(nOffice, false);
            const CPerson* pReadHolder = pRead->GetOfficeHolder(nOffice, false);
            EXPECT_EQ(pHolder ? pHolder->GetID() : -1, pReadHolder ? pReadHolder->GetID() : -1)
                << "nation " << pNation->GetID() << ", office " << nOffice;
        }
    }
}

// The other edition with agents: two years into the missions of the agents its capitals trained,
// its campaign reads back from a saved game to the same state. The armies march on the picture's
// own costs, without move-cost tables, which this edition would first compute in a folder of its own.
TEST_F(CampaignMissionsTest, AJuskCampaignWithItsAgentsOnMissionsReadsBackToTheSameState)
{
    CCampaignSim sim;
    ASSERT_NO_FATAL_FAILURE(LoadStart(sim, JUSK_FLAGS, false));
    TrainAgents(*sim.GetCampaign());
    for (int32_t nMonth = 0; nMonth < MONTHS_OF_MISSIONS; ++nMonth)
        sim.RunMonth();
    ASSERT_GT(sim.GetCampaign()->m_JobList.GetCount(), 0) << "the agents went on no mission";

    CCampaignSim reread;
    ASSERT_NO_FATAL_FAILURE(ExpectReadsBack(sim, "campaign_missions_jusk_test.ste", JUSK_FLAGS, reread));
}
