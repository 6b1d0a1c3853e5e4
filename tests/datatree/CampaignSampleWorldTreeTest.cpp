// The sample world of every edition's start list as the data tree holds it: each edition's move-cost
// tables are in the tree beside its list, so that its first campaign computes none (and leaves no
// diagnostic pictures in the game folder), and every castle has another castle within the move time
// at which nations border each other, so that a nation left with any one castle still has a
// neighbour to fight or ally with. The world holds several nations on every land.
#include "SharedTreeTest.h"

#include "CampaignEditionFlags.h"
#include "CampaignTreeFiles.h"

#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "campaign/MapDataFiles.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

namespace
{
const char* const SAMPLE_WORLD_START_LIST = "data\\wrld\\wrld_data_CampaignStartMasterList.ste";
// The world's lands each hold three nations or more, and the castles are many enough for the
// foreign policy's shares of the world to move with every castle taken.
constexpr int32_t SAMPLE_WORLD_LEAST_NATIONS = 9;
constexpr int32_t SAMPLE_WORLD_LEAST_CASTLES = 25;

struct SSampleWorldCase
{
    const char* pName;
    EEdition edition;
};

std::string PrintSampleWorldName(const testing::TestParamInfo<SSampleWorldCase>& info)
{
    return info.param.pName;
}

DWORD SampleWorldFlags(EEdition edition)
{
    return (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_GetFlag(edition);
}

class CampaignSampleWorldTreeTest : public CSharedTreeTest, public testing::WithParamInterface<SSampleWorldCase>
{
protected:
    std::string StartListBytes() const
    {
        return FileBytes(PLAT_ResolvePath(
            (std::string(EDITION_GetRootFolder(GetParam().edition)) + SAMPLE_WORLD_START_LIST).c_str()));
    }
};

TEST_P(CampaignSampleWorldTreeTest, TheEditionsMoveCostTablesAreInTheTree)
{
    const std::string bytes = StartListBytes();
    ASSERT_FALSE(bytes.empty());
    CEditionScope scope(SampleWorldFlags(GetParam().edition));
    CCampaignSim sim;
    // Without the tables: the castles' count only, nothing computed.
    ASSERT_TRUE(sim.Load(bytes, -1, 1, SampleWorldFlags(GetParam().edition), false));
    const int32_t nCastles = sim.GetCampaign()->m_CastleList.GetCount();
    ASSERT_GT(nCastles, 1);
    // The whole table and one table per castle, under the edition's own root.
    for (int32_t n = 0; n <= nCastles; ++n)
    {
        const std::string path = MAPDATA_FilePath(FILEID_MOVE_COST_TABLE_FIRST + n);
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    }
}

TEST_P(CampaignSampleWorldTreeTest, EveryCastleHasANeighbourAndEveryLandSeveralNations)
{
    const std::string bytes = StartListBytes();
    ASSERT_FALSE(bytes.empty());
    CEditionScope scope(SampleWorldFlags(GetParam().edition));
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(bytes, -1, 1, SampleWorldFlags(GetParam().edition), true));
    const CCampaignData& campaign = *sim.GetCampaign();
    EXPECT_GE(campaign.m_NationList.GetCount(), SAMPLE_WORLD_LEAST_NATIONS);
    EXPECT_GE(campaign.m_CastleList.GetCount(), SAMPLE_WORLD_LEAST_CASTLES);
    for (const CCastle* pCastle : campaign.m_CastleList)
    {
        int32_t nNearest = INT_MAX;
        for (const CCastle* pOther : campaign.m_CastleList)
            if (pOther != pCastle)
                nNearest =
                    std::min(nNearest, campaign.GetMoveTimeBetweenCastles(pCastle->m_nCastleID, pOther->m_nCastleID));
        EXPECT_LT(nNearest, CNation::BORDER_MOVE_TIME) << "castle " << pCastle->m_nCastleID;
    }
    // Every nation borders another at the start.
    for (const CNation* pNation : campaign.m_NationList)
    {
        bool bBorders = false;
        for (const CNation* pOther : campaign.m_NationList)
            bBorders = bBorders || (pOther != pNation && pNation->IsBordering(pOther));
        EXPECT_TRUE(bBorders) << "nation " << pNation->m_nID;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, CampaignSampleWorldTreeTest,
                         testing::Values(SSampleWorldCase{"Cirn", EDITION_CIRN}, SSampleWorldCase{"Bexa", EDITION_BEXA},
                                         SSampleWorldCase{"Dolv", EDITION_DOLV}, SSampleWorldCase{"Yarv", EDITION_YARV},
                                         SSampleWorldCase{"Jusk", EDITION_JUSK}),
                         PrintSampleWorldName);
} // namespace
