// A year of the data tree's first start campaign, run without a screen: each month the date moves
// on with its births, comings of age and deaths, the castles produce and keep order, and each
// castle takes its military step (generals, siege test, reinforcement, arrivals). After twelve
// months every person is where his castle says, the record is written and read back whole, and
// its integrity check finds nothing to repair.
#include "SharedTreeTest.h"

#include "CampaignTreeFiles.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"

#include "castles/Castle.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace
{
constexpr int32_t YEAR_MONTHS = 12;

class CampaignYearTest : public CSharedTreeTest
{
};

// Every person a castle holds is located there, once; its generals and governor are among them.
void ExpectCastlesConsistent(const CCampaignData& campaign)
{
    std::set<int32_t> placed;
    for (const CCastle* pCastle : campaign.m_CastleList)
    {
        for (const CPerson* pPerson : pCastle->m_PersonList)
        {
            ASSERT_NE(pPerson, nullptr) << pCastle->GetName();
            EXPECT_EQ(pPerson->m_nBaseCityID, pCastle->m_nCastleID) << pPerson->GetID();
            EXPECT_TRUE(placed.insert(pPerson->GetID()).second) << "person " << pPerson->GetID() << " twice";
            EXPECT_EQ(campaign.FindPerson(pPerson->GetID()), pPerson) << pPerson->GetID();
        }
        for (const CPerson* pGeneral : pCastle->m_GeneralList)
            EXPECT_NE(pCastle->m_PersonList.FindByID(pGeneral->GetID()), nullptr) << pCastle->GetName();
        if (const CPerson* pGovernor = pCastle->GetGovernor())
        {
            EXPECT_NE(pCastle->m_PersonList.FindByID(pGovernor->GetID()), nullptr) << pCastle->GetName();
        }
        for (const CWorldArmy* pArmy : pCastle->m_WorldArmyList)
            EXPECT_TRUE(campaign.m_WorldArmyList.Contains(pArmy)) << pCastle->GetName();
    }
}
} // namespace

TEST_F(CampaignYearTest, TheFirstStartCampaignRunsTwelveMonths)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    ASSERT_FALSE(bytes.empty());
    CCampaignDataList list;
    CFileStream stream;
    ASSERT_TRUE(stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size())));
    ASSERT_TRUE(list.Read(stream));
    CCampaignData* pCampaign = list.Find(0);
    ASSERT_NE(pCampaign, nullptr);
    CCampaignData& campaign = *pCampaign;
    const CDate start = campaign.m_Date;
    const int32_t nPersons = campaign.GetPersonList().GetCount();
    ExpectCastlesConsistent(campaign);

    for (int32_t nMonth = 0; nMonth < YEAR_MONTHS; ++nMonth)
    {
        campaign.AdvanceMonth();
        for (const CNation* pNation : campaign.m_NationList)
            campaign.m_CastleList.ProcessTurn(pNation->GetID(), 1.0);
        for (CCastle* pCastle : campaign.m_CastleList)
            pCastle->ProcessTurnMilitary(0);
        ASSERT_NO_FATAL_FAILURE(ExpectCastlesConsistent(campaign)) << "month " << nMonth + 1;
    }
    EXPECT_EQ(campaign.m_Date.GetMonthsSince(start), YEAR_MONTHS);
    EXPECT_GT(campaign.GetPersonList().GetCount(), nPersons / 2) << "a year does not take half the persons";
    for (const CCastle* pCastle : campaign.m_CastleList)
    {
        EXPECT_GE(pCastle->GetTotalSoldiers(), 0) << pCastle->GetName();
        EXPECT_GE(pCastle->m_Resource.m_nSupplies, 0) << pCastle->GetName();
    }

    // The record after a year: written, read into a fresh campaign, written again byte for byte,
    // and the check logs nothing. What a nation knows is rebuilt at each of its turns and cleared
    // by loading, so the record compared is the one without it.
    for (CNation* pNation : campaign.m_NationList)
        pNation->m_Intelligence.Clear();
    CFileStream out;
    out.OpenMemoryForWrite();
    ASSERT_TRUE(campaign.Write(out));
    const std::string written(out.GetMemory().begin(), out.GetMemory().end());
    const std::string logPath = std::filesystem::temp_directory_path() / "campaign_year_log.txt";
    const DWORD nThreshold = LOG_GetThreshold();
    ASSERT_EQ(LOG_Open(logPath.c_str()), S_OK);
    LOG_SetThreshold(100);
    CCampaignData reread;
    CFileStream in;
    ASSERT_TRUE(in.OpenMemoryForRead(written.data(), static_cast<DWORD>(written.size())));
    const bool bRead = reread.Read(in);
    LOG_SetThreshold(nThreshold);
    LOG_Close();
    ASSERT_TRUE(bRead);
    EXPECT_EQ(FileBytes(logPath), "") << "the integrity check logged";
    CFileStream again;
    again.OpenMemoryForWrite();
    ASSERT_TRUE(reread.Write(again));
    EXPECT_TRUE(std::string(again.GetMemory().begin(), again.GetMemory().end()) == written);
    EXPECT_EQ(reread.m_Date.GetMonthsSince(start), YEAR_MONTHS);
}
