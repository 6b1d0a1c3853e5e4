// Officer-less armies in the sample campaign (Cirn edition), a year into it: a castle taken by one
// nation from another takes off the officer-less armies it concerns (the castle's own) and leaves a
// column without officers of a third nation, elsewhere, on the map.
#include "SharedTreeTest.h"

#include "CampaignEditionFlags.h"
#include "CampaignSim.h"
#include "CampaignTreeFiles.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyTurn.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include "foundation/Edition.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr DWORD OFFICERLESS_CIRN = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;

// A column without officers raised at the castle (an army of no strength keeps none).
int32_t RaiseColumn(CCastle& castle)
{
    const CWorldArmy* pArmy = castle.RaiseArmy(CWorldArmy::KIND_LAND, 99, 0, 0.0, 0, 0, 0, 0, 0, 0, 0, false, 0, false,
                                               -1, 0, false, false, nullptr);
    return pArmy && pArmy->m_Officers.GetCount() == 0 ? pArmy->GetID() : -1;
}

// The first castle of the list held by a nation other than those given.
CCastle* FindCastleOfAnother(CCampaignData& campaign, int32_t nNotID1, int32_t nNotID2)
{
    for (CCastle* pCastle : campaign.m_CastleList)
        if (pCastle->GetNationID() != -1 && pCastle->GetNationID() != nNotID1 && pCastle->GetNationID() != nNotID2)
            return pCastle;
    return nullptr;
}
class CampaignOfficerlessArmiesTest : public CSharedTreeTest
{
};
} // namespace

TEST_F(CampaignOfficerlessArmiesTest, ACastleChangingHandsTakesOffOnlyTheArmiesItConcerns)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    for (const uint32_t nSeed : {11u, 6u, 77777u})
    {
        CEditionScope edition(OFFICERLESS_CIRN);
        CCampaignSim sim;
        ASSERT_TRUE(sim.Load(bytes, -1, nSeed, OFFICERLESS_CIRN, true));
        sim.StartNewGame();
        CCampaignData& campaign = *sim.GetCampaign();
        for (int32_t nMonth = 0; nMonth < 12; ++nMonth)
            sim.RunMonth();
        CCastle* pBystanderCastle = FindCastleOfAnother(campaign, -1, -1);
        ASSERT_NE(pBystanderCastle, nullptr);
        const int32_t nBystanderID = pBystanderCastle->GetNationID();
        CCastle* pTaken = FindCastleOfAnother(campaign, nBystanderID, -1);
        ASSERT_NE(pTaken, nullptr);
        const int32_t nLoserID = pTaken->GetNationID();
        const CCastle* pTakerCastle = FindCastleOfAnother(campaign, nBystanderID, nLoserID);
        ASSERT_NE(pTakerCastle, nullptr);
        const int32_t nBystanderColumn = RaiseColumn(*pBystanderCastle);
        const int32_t nTakenColumn = RaiseColumn(*pTaken);
        ASSERT_NE(nBystanderColumn, -1);
        ASSERT_NE(nTakenColumn, -1);

        CWorldArmyTurn(campaign).ChangeCityClan(*pTaken, pTakerCastle->GetNationID(), true, false);

        EXPECT_EQ(pTaken->GetNationID(), pTakerCastle->GetNationID()) << "seed " << nSeed;
        EXPECT_EQ(campaign.m_WorldArmyList.FindByID(nTakenColumn), nullptr) << "seed " << nSeed;
        EXPECT_NE(campaign.m_WorldArmyList.FindByID(nBystanderColumn), nullptr) << "seed " << nSeed;
    }
}
