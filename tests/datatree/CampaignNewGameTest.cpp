// A new campaign's first steps on the data tree's first start campaign, as the world map and a
// campaign run without a window both take them: every ruler's reign opens on his nation's figures
// as the campaign begins, and the castles produce and spend once before the first turn.
#include "SharedTreeTest.h"

#include "CampaignEditionFlags.h"
#include "CampaignTreeFiles.h"

#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
constexpr DWORD NEW_GAME_CIRN_FLAGS = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
constexpr int32_t STALE_FIGURE = -7;

class CampaignNewGameTest : public CSharedTreeTest
{
protected:
    void SetUp() override
    {
        CSharedTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
        ASSERT_TRUE(m_Sim.Load(bytes, -1, 2026, NEW_GAME_CIRN_FLAGS, true));
    }

    CEditionScope m_Edition{NEW_GAME_CIRN_FLAGS};
    CCampaignSim m_Sim;
};

// The reign records of a start list were written when the list was made: the figures a reign opens
// on are the nation's as the campaign begins.
TEST_F(CampaignNewGameTest, EveryRulersReignOpensOnHisNationsFiguresAsTheCampaignBegins)
{
    CCampaignData& campaign = *m_Sim.GetCampaign();
    std::map<int32_t, int32_t> populations;
    for (const CCastle* pCastle : campaign.m_CastleList)
        populations[pCastle->GetNationID()] += pCastle->m_Resource.m_nPopulation;
    for (int32_t n = 1; n <= campaign.m_HistoryList.GetCount(); ++n)
    {
        CHistoryRecord* pRecord = campaign.m_HistoryList.GetAt(n);
        ASSERT_NE(pRecord, nullptr);
        pRecord->m_anReign[CHistoryRecord::REIGN_POPULATION_AT_START] = STALE_FIGURE;
        pRecord->m_anReign[CHistoryRecord::REIGN_CASTLE_VALUE_AT_START] = STALE_FIGURE;
    }
    m_Sim.StartNewGame();
    ASSERT_GT(campaign.m_NationList.GetCount(), 1);
    for (const CNation* pNation : campaign.m_NationList)
    {
        SCOPED_TRACE(pNation->GetID());
        const CPerson* pRuler = pNation->GetRulerNoCheck();
        ASSERT_NE(pRuler, nullptr);
        const CHistoryRecord* pReign = pRuler->m_lstHistoryRefs.FindLatestForNation(pNation->GetID());
        ASSERT_NE(pReign, nullptr);
        EXPECT_EQ(pReign->m_nPersonID, pRuler->GetID());
        EXPECT_EQ(pReign->m_anReign[CHistoryRecord::REIGN_POPULATION_AT_START], populations[pNation->GetID()]);
        // A nation that holds its castles holds their whole value.
        EXPECT_GT(pReign->m_anReign[CHistoryRecord::REIGN_CASTLE_VALUE_AT_START], 0);
    }
}

// The castles harvest, pay and spend once before the first turn: no castle's stores stand as the
// list made them, and the campaign's date does not move.
TEST_F(CampaignNewGameTest, TheCastlesProduceAndSpendOnceBeforeTheFirstTurn)
{
    CCampaignData& campaign = *m_Sim.GetCampaign();
    std::map<int32_t, int64_t> listed;
    for (const CCastle* pCastle : campaign.m_CastleList)
        listed[pCastle->m_nCastleID] = pCastle->m_Resource.m_nSupplies;
    const CDate start = campaign.m_Date;
    m_Sim.StartNewGame();
    EXPECT_EQ(campaign.m_Date.GetMonthsSince(start), 0);
    ASSERT_FALSE(listed.empty());
    for (const CCastle* pCastle : campaign.m_CastleList)
        EXPECT_NE(pCastle->m_Resource.m_nSupplies, listed[pCastle->m_nCastleID]) << pCastle->GetName();
}
} // namespace
