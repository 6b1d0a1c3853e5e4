// What a nation learns of the tech tree takes effect in the campaign: the sample campaign in the Cirn
// edition, where the mountain roads let a nation's armies begin each turn with a fifth more march.
// The nations learn them as the palace teaches them, or on their own in their turns, and the rules
// see what they learned.
#include "SharedTreeTest.h"

#include "CampaignEditionFlags.h"
#include "CampaignSim.h"
#include "CampaignTreeFiles.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "nations/Nation.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
constexpr DWORD LEARNED_ABILITIES_CIRN = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
constexpr int32_t LEARNED_ABILITIES_MOUNTAIN_ROADS_BIT = 9;
constexpr DWORD LEARNED_ABILITIES_TREE_MASK = (1u << NATION_ABILITY_COUNT) - 1;

struct SMarchCounts
{
    int32_t nLonger = 0;
    int32_t nPlain = 0;
};

// Every army in the field, free to march, begins a turn as the round begins it (its points put
// back as each nation's turn puts them back); what it had is restored, so the campaign goes on as
// it would have.
void CountMarches(CCampaignData& campaign, SMarchCounts& counts)
{
    for (CWorldArmy* pArmy : campaign.m_WorldArmyList)
    {
        if (pArmy->m_nDelayTurns != 0 || pArmy->m_dMovePoints <= 0.0)
            continue;
        const double dLeft = pArmy->m_dMovePointsLeft;
        const int32_t nCooldown = pArmy->m_nResupplyCooldown;
        pArmy->StartTurn();
        if (std::abs(pArmy->m_dMovePointsLeft - pArmy->m_dMovePoints * 1.2) < 1e-9)
            ++counts.nLonger;
        else if (std::abs(pArmy->m_dMovePointsLeft - pArmy->m_dMovePoints) < 1e-9)
            ++counts.nPlain;
        pArmy->m_dMovePointsLeft = dLeft;
        pArmy->m_nResupplyCooldown = nCooldown;
    }
}

SMarchCounts PlayWithMountainRoads(const std::string& bytes, uint32_t nSeed, bool bLearn)
{
    CEditionScope edition(LEARNED_ABILITIES_CIRN);
    CCampaignSim sim;
    if (!sim.Load(bytes, -1, nSeed, LEARNED_ABILITIES_CIRN, true))
        return {};
    sim.StartNewGame();
    CCampaignData& campaign = *sim.GetCampaign();
    if (bLearn)
        for (CNation* pNation : campaign.m_NationList)
        {
            // Enough experience for the ability's points, bought as the palace buys it.
            pNation->m_nTechExperience = 4 * CNation::TECH_EXPERIENCE_PER_POINT;
            EXPECT_EQ(pNation->LearnAbility(LEARNED_ABILITIES_MOUNTAIN_ROADS_BIT), ETechLearning::Learned);
        }
    SMarchCounts counts;
    for (int32_t nMonth = 0; nMonth < 24; ++nMonth)
    {
        sim.RunMonth();
        CountMarches(campaign, counts);
    }
    return counts;
}

class CampaignLearnedAbilitiesTest : public CSharedTreeTest
{
};
} // namespace

TEST_F(CampaignLearnedAbilitiesTest, TheMountainRoadsTheNationLearnedLengthenItsArmiesMarch)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    for (const uint32_t nSeed : {11u, 6u, 77777u})
    {
        const SMarchCounts learned = PlayWithMountainRoads(bytes, nSeed, true);
        std::printf("seed %u: armies with the longer march %d, plain %d\n", nSeed, learned.nLonger, learned.nPlain);
        EXPECT_GT(learned.nLonger, 0) << "seed " << nSeed;
        EXPECT_EQ(learned.nPlain, 0) << "seed " << nSeed;
        const SMarchCounts unlearned = PlayWithMountainRoads(bytes, nSeed, false);
        EXPECT_GT(unlearned.nPlain, 0) << "seed " << nSeed;
        EXPECT_EQ(unlearned.nLonger, 0) << "seed " << nSeed;
    }
}

TEST_F(CampaignLearnedAbilitiesTest, WhatTheComputerNationsLearnIsInEffect)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    int32_t nLearners = 0;
    for (const uint32_t nSeed : {11u, 6u, 77777u})
    {
        CEditionScope edition(LEARNED_ABILITIES_CIRN);
        CCampaignSim sim;
        ASSERT_TRUE(sim.Load(bytes, -1, nSeed, LEARNED_ABILITIES_CIRN, true));
        sim.StartNewGame();
        CCampaignData& campaign = *sim.GetCampaign();
        for (int32_t nMonth = 0; nMonth < 120; ++nMonth)
            sim.RunMonth();
        for (const CNation* pNation : campaign.m_NationList)
        {
            const DWORD dwLearned = pNation->m_dwLearnedAbilities & LEARNED_ABILITIES_TREE_MASK;
            if (dwLearned == 0)
                continue;
            ++nLearners;
            // The stone army counts only once an army built its delay terrain.
            const DWORD dwExpected = dwLearned & ~static_cast<DWORD>(NATION_ABILITY_STONE_ARMY);
            EXPECT_EQ(campaign.GetNationAbilities(pNation->GetID()) & dwExpected, dwExpected)
                << "seed " << nSeed << ", nation " << pNation->GetID();
        }
    }
    EXPECT_GT(nLearners, 0);
}
