// Fifty years (600 months) of the data tree's first start campaign in the headless campaign, with
// every nation computer-controlled, in an edition whose persons die of old age, over the land's
// costs: the same seed gives the same campaign on two threads side by side, nations go to war,
// castles change hands and rulers follow each other, and the saved campaign reads back to the same
// hash.
#include "SharedTreeTest.h"

#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>

namespace
{
constexpr int FILEID_START_LIST = 3738;
constexpr int32_t MONTHS = 600;
constexpr DWORD DOLV_FLAGS = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_DOLV;

class CampaignSimTest : public CSharedTreeTest
{
};

struct SRun
{
    uint64_t nHash = 0;
    int32_t nNationsAtWar = 0;
    int32_t nRulersChanged = 0;
    int32_t nGone = 0;
    int32_t nCastlesTaken = 0;
    bool bSaved = false;
};

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

SRun Simulate(const std::string& bytes, const std::string& savePath)
{
    SRun run;
    CEditionScope edition(DOLV_FLAGS);
    CCampaignSim sim;
    const std::string picture = CCampaignSim::GetPathPicturePath();
    if (!sim.Load(bytes, -1, 2026, DOLV_FLAGS, true, picture.c_str()))
        return run;
    std::map<int32_t, int32_t> owners;
    for (const CCastle* pCastle : sim.GetCampaign()->m_CastleList)
        owners[pCastle->m_nCastleID] = pCastle->GetNationID();
    std::vector<int32_t> rulers;
    for (const CNation* pNation : sim.GetCampaign()->m_NationList)
        rulers.push_back(pNation->GetRulerID(false));
    for (int32_t nMonth = 0; nMonth < MONTHS; ++nMonth)
    {
        sim.RunMonth();
        for (const CCastle* pCastle : sim.GetCampaign()->m_CastleList)
        {
            int32_t& nOwner = owners[pCastle->m_nCastleID];
            run.nCastlesTaken += nOwner != pCastle->GetNationID() ? 1 : 0;
            nOwner = pCastle->GetNationID();
        }
    }
    size_t i = 0;
    for (const CNation* pNation : sim.GetCampaign()->m_NationList)
    {
        run.nNationsAtWar += pNation->m_setAtWar.empty() ? 0 : 1;
        run.nRulersChanged += i < rulers.size() && rulers[i++] != pNation->GetRulerID(false) ? 1 : 0;
    }
    run.nGone = sim.CountGone();
    run.bSaved = savePath.empty() || sim.Save(savePath.c_str());
    run.nHash = sim.Hash();
    return run;
}
} // namespace

TEST_F(CampaignSimTest, FiftyYearsOfTheStartCampaignRunAlikeOnTwoThreadsAndTheSavedCampaignReadsBack)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    ASSERT_FALSE(bytes.empty());
    const std::string savePath = (std::filesystem::temp_directory_path() / "campaign_sim_test.ste").string();
    SRun first;
    SRun second;
    std::thread one([&] { first = Simulate(bytes, savePath); });
    std::thread two([&] { second = Simulate(bytes, ""); });
    one.join();
    two.join();
    ASSERT_NE(first.nHash, 0u);
    EXPECT_EQ(first.nHash, second.nHash) << "the two threads' campaigns differ";
    EXPECT_GT(first.nNationsAtWar, 0);
    EXPECT_GT(first.nRulersChanged, 0) << "fifty years without a succession";
    EXPECT_GT(first.nGone, 0);
    EXPECT_GT(first.nCastlesTaken, 0) << "fifty years without a castle changing hands";
    ASSERT_TRUE(first.bSaved);

    CEditionScope edition(DOLV_FLAGS);
    CCampaignSim reread;
    ASSERT_TRUE(reread.Load(FileBytes(savePath), -1, 2026, DOLV_FLAGS));
    EXPECT_EQ(reread.Hash(), first.nHash);
    std::filesystem::remove(savePath);
}

TEST_F(CampaignSimTest, AHeadlessCampaignComputesItsMoveCostsAndItsNationsLieApart)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    ASSERT_FALSE(bytes.empty());
    CEditionScope edition(GAME_EDITION_FLAGS);
    CCampaignSim without;
    ASSERT_TRUE(without.Load(bytes, -1, 2026, GAME_EDITION_FLAGS, false));
    CCampaignSim with;
    ASSERT_TRUE(with.Load(bytes, -1, 2026, GAME_EDITION_FLAGS, true));
    const CCampaignData& campaign = *with.GetCampaign();
    // Without tables every castle stands at move time 0 from every other; with them only from itself.
    for (const CCastle* pFrom : campaign.m_CastleList)
        for (const CCastle* pTo : campaign.m_CastleList)
        {
            const int32_t nTime = campaign.GetMoveTimeBetweenCastles(pFrom->m_nCastleID, pTo->m_nCastleID);
            EXPECT_EQ(nTime == 0, pFrom == pTo) << pFrom->m_nCastleID << " to " << pTo->m_nCastleID << ": " << nTime;
            EXPECT_EQ(nTime, campaign.GetMoveTimeBetweenCastles(pTo->m_nCastleID, pFrom->m_nCastleID));
            EXPECT_EQ(without.GetCampaign()->GetMoveTimeBetweenCastles(pFrom->m_nCastleID, pTo->m_nCastleID), 0);
        }
    const CNation* pFirst = *campaign.m_NationList.begin();
    for (const CNation* pOther : campaign.m_NationList)
        EXPECT_EQ(pFirst->GetMinMoveTimeTo(pOther) == 0, pOther == pFirst);
}

TEST_F(CampaignSimTest, OverTheLandsCostsNeighbouringNationsShareAFrontLine)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    ASSERT_FALSE(bytes.empty());
    CEditionScope edition(GAME_EDITION_FLAGS);
    CCampaignSim sim;
    const std::string picture = CCampaignSim::GetPathPicturePath();
    ASSERT_TRUE(sim.Load(bytes, -1, 2026, GAME_EDITION_FLAGS, true, picture.c_str()));
    // A front-line castle lies within 3600 move time (a cost of 60) of an enemy castle.
    constexpr int32_t FRONT_LINE_MOVE_TIME = 3600;
    int32_t nBordering = 0;
    int32_t nNations = 0;
    for (const CNation* pNation : sim.GetCampaign()->m_NationList)
    {
        ++nNations;
        bool bBorders = false;
        for (const CNation* pOther : sim.GetCampaign()->m_NationList)
            bBorders = bBorders || (pOther != pNation && pNation->GetMinMoveTimeTo(pOther) < FRONT_LINE_MOVE_TIME);
        nBordering += bBorders ? 1 : 0;
    }
    EXPECT_EQ(nBordering, nNations) << "a nation that borders no other can never fight";
}
