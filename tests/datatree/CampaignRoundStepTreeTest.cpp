// Two years of the data tree's first start campaign played twice from the same seed: once a month
// at a time without a screen, once step by step as the world map plays the round (each nation's
// place, each army's walk one step at a time). Both end in the same campaign. Over several seeds the
// nations take their places in the list's order, and in its place only the nation's armies walk,
// each once.
#include "SharedTreeTest.h"

#include "CampaignEditionFlags.h"
#include "CampaignTreeFiles.h"

#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignRound.h"
#include "campaign/WorldArmy.h"
#include "nations/Nation.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
constexpr int32_t ROUND_MONTHS = 24;
constexpr uint32_t ROUND_SEED = 2026;

class CampaignRoundStepTreeTest : public CSharedTreeTest
{
};

// The round stepped as the world map's frames step it; the number of walk steps taken.
int32_t StepRound(CCampaignRound& round)
{
    int32_t nWalkSteps = 0;
    for (CCampaignRound::EStep step = round.Step(); step != CCampaignRound::EStep::RoundOver; step = round.Step())
        while (round.GetMovingArmy())
        {
            round.StepMovingArmy();
            ++nWalkSteps;
        }
    return nWalkSteps;
}
} // namespace

TEST_F(CampaignRoundStepTreeTest, EveryNationTakesItsPlaceInListOrderAndOnlyItsArmiesWalkThereEachOnce)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    ASSERT_FALSE(bytes.empty());
    CEditionScope edition(DOLV_FLAGS);
    for (uint32_t nSeed : {11u, 12u, 13u})
    {
        CCampaignSim sim;
        ASSERT_TRUE(sim.Load(bytes, -1, nSeed, DOLV_FLAGS, true));
        sim.StartNewGame();
        CCampaignData& campaign = *sim.GetCampaign();
        int32_t nWalks = 0;
        for (int32_t nMonth = 0; nMonth < ROUND_MONTHS / 2; ++nMonth)
        {
            std::vector<int32_t> order;
            for (const CNation* pNation : campaign.m_NationList)
                order.push_back(pNation->GetID());
            std::vector<int32_t> places;
            // By id, and by the army that held it: an army gone frees its id, which the next army
            // raised takes (the highest id and one).
            std::map<int32_t, const CWorldArmy*> walked;
            CCampaignRound& round = campaign.GetRound();
            for (CCampaignRound::EStep step = round.Step(); step != CCampaignRound::EStep::RoundOver;
                 step = round.Step())
            {
                std::erase_if(walked,
                              [&](const auto& entry) { return campaign.FindWorldArmy(entry.first) != entry.second; });
                if (places.empty() || places.back() != campaign.m_nCurrentNationID)
                    places.push_back(campaign.m_nCurrentNationID);
                if (const CWorldArmy* pArmy = round.GetMovingArmy())
                {
                    EXPECT_EQ(pArmy->GetNationID(), campaign.m_nCurrentNationID) << nSeed;
                    EXPECT_TRUE(walked.emplace(pArmy->GetID(), pArmy).second) << "walked twice: " << pArmy->GetID();
                    ++nWalks;
                }
                round.WalkMovingArmy();
            }
            // The places follow the list's order; a nation that fell on the way has none.
            size_t nAt = 0;
            for (int32_t nNationID : places)
            {
                while (nAt < order.size() && order[nAt] != nNationID)
                    ++nAt;
                EXPECT_LT(nAt, order.size()) << "nation " << nNationID << " out of order, seed " << nSeed;
            }
        }
        EXPECT_GT(nWalks, 0) << nSeed;
    }
}

TEST_F(CampaignRoundStepTreeTest, TheRoundSteppedAsTheWorldMapStepsItEndsWhereTheHeadlessMonthEnds)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    ASSERT_FALSE(bytes.empty());
    CEditionScope edition(DOLV_FLAGS);
    CCampaignSim headless;
    ASSERT_TRUE(headless.Load(bytes, -1, ROUND_SEED, DOLV_FLAGS, true));
    headless.StartNewGame();
    for (int32_t nMonth = 0; nMonth < ROUND_MONTHS; ++nMonth)
        headless.RunMonth();
    const uint64_t nHeadless = headless.Hash();

    CCampaignSim stepped;
    ASSERT_TRUE(stepped.Load(bytes, -1, ROUND_SEED, DOLV_FLAGS, true));
    stepped.StartNewGame();
    int32_t nWalkSteps = 0;
    for (int32_t nMonth = 0; nMonth < ROUND_MONTHS; ++nMonth)
        nWalkSteps += StepRound(stepped.GetCampaign()->GetRound());
    EXPECT_GT(nWalkSteps, ROUND_MONTHS) << "the armies walked, a step at a time";
    EXPECT_NE(nHeadless, 0u);
    EXPECT_EQ(stepped.Hash(), nHeadless);
}
