// A new player who only ends his turns, on the editions whose briefing offers the easy level: each
// edition's first campaign on its own start list, made the player's as the briefing makes it, is
// played two years on a few seeds for every nation he may choose. His nation stands at the end on
// every seed, and the easy level is his help: his castles hold more soldiers and supplies after
// the two years than the same nation's on the normal level.
#include "SharedTreeTest.h"

#include "CampaignTreeFiles.h"

#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "platform/PathResolver.h"
#include "support/EditionScope.h"
#include "support/Sanitizers.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr int32_t PASSIVE_TWO_YEARS = 24;
constexpr int32_t PASSIVE_EASY = 1;
constexpr int32_t PASSIVE_NORMAL = 2;
const std::vector<uint32_t> PASSIVE_SEEDS =
    TEST_UNDER_SANITIZER ? std::vector<uint32_t>{1} : std::vector<uint32_t>{1, 2, 3};
const char* const PASSIVE_START_LIST_PATH = "data\\wrld\\wrld_data_CampaignStartMasterList.ste";

struct SPassiveEdition
{
    const char* pName;
    EEdition edition;
    // Whether the computer's castles produce less on the easy level than on the normal one.
    bool bComputerProducesLessOnEasy;
};

std::string PrintPassiveEdition(const testing::TestParamInfo<SPassiveEdition>& info)
{
    return info.param.pName;
}

DWORD PassiveFlagsOf(EEdition edition)
{
    return (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_GetFlag(edition);
}

// What two passive years left the player's nation.
struct SPassiveYears
{
    bool bLoaded = false;
    int32_t nCastles = 0;
    // The soldiers and supplies in the computer's castles.
    int64_t nComputersStocks = 0;
};

std::vector<int32_t> NationsOfTheList(const std::string& bytes, DWORD dwFlags)
{
    CEditionScope scope(dwFlags);
    CCampaignSim sim;
    std::vector<int32_t> nations;
    if (sim.Load(bytes, -1, 1, dwFlags, false))
        for (const CNation* pNation : sim.GetCampaign()->m_NationList)
            nations.push_back(pNation->GetID());
    return nations;
}

SPassiveYears PlayPassively(const std::string& bytes, DWORD dwFlags, uint32_t nSeed, int32_t nNationID,
                            int32_t nDifficulty)
{
    SPassiveYears run;
    CEditionScope scope(dwFlags);
    CCampaignSim sim;
    if (!sim.Load(bytes, -1, nSeed, dwFlags, true) || !sim.MakePlayers(nNationID, nDifficulty))
        return run;
    run.bLoaded = true;
    sim.StartNewGame();
    for (int32_t nMonth = 1; nMonth <= PASSIVE_TWO_YEARS; ++nMonth)
        sim.RunMonth();
    for (CCastle* pCastle : sim.GetCampaign()->m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            ++run.nCastles;
        else
            run.nComputersStocks += pCastle->GetTotalSoldiers() + pCastle->m_Resource.m_nSupplies;
    return run;
}

class CampaignPassivePlayerTest : public CSharedTreeTest, public testing::WithParamInterface<SPassiveEdition>
{
};

TEST_P(CampaignPassivePlayerTest, OnEasyHisNationStandsAfterTwoYearsAndTheComputersCastlesProduceByTheLevel)
{
    const SPassiveEdition& edition = GetParam();
    const std::string bytes = FileBytes(
        PLAT_ResolvePath((std::string(EDITION_GetRootFolder(edition.edition)) + PASSIVE_START_LIST_PATH).c_str()));
    ASSERT_FALSE(bytes.empty()) << edition.pName << "'s start list is not in the data tree";
    const DWORD dwFlags = PassiveFlagsOf(edition.edition);
    const std::vector<int32_t> nations = NationsOfTheList(bytes, dwFlags);
    ASSERT_GE(nations.size(), 2u);
    for (const uint32_t nSeed : PASSIVE_SEEDS)
    {
        int64_t nEasyStocks = 0;
        int64_t nNormalStocks = 0;
        for (const int32_t nNationID : nations)
        {
            SCOPED_TRACE(testing::Message() << "seed " << nSeed << ", the player's nation " << nNationID);
            const SPassiveYears easy = PlayPassively(bytes, dwFlags, nSeed, nNationID, PASSIVE_EASY);
            const SPassiveYears normal = PlayPassively(bytes, dwFlags, nSeed, nNationID, PASSIVE_NORMAL);
            ASSERT_TRUE(easy.bLoaded && normal.bLoaded);
            std::printf("%s seed %u nation %d: easy %d castles, the computer's %lld in store; normal %d castles, "
                        "the computer's %lld in store\n",
                        edition.pName, nSeed, nNationID, easy.nCastles, static_cast<long long>(easy.nComputersStocks),
                        normal.nCastles, static_cast<long long>(normal.nComputersStocks));
            EXPECT_GT(easy.nCastles, 0) << "the passive player's nation fell within two years on the easy level";
            nEasyStocks += easy.nComputersStocks;
            nNormalStocks += normal.nComputersStocks;
        }
        if (edition.bComputerProducesLessOnEasy)
            EXPECT_LT(nEasyStocks, nNormalStocks - nNormalStocks / 10)
                << "seed " << nSeed << ": the easy level left the computer's castles as full as the normal one";
        else
            EXPECT_GT(nEasyStocks, nNormalStocks + nNormalStocks / 33)
                << "seed " << nSeed << ": the easy level left the computer's castles as empty as the normal one";
    }
}

INSTANTIATE_TEST_SUITE_P(EasyEditions, CampaignPassivePlayerTest,
                         testing::Values(SPassiveEdition{"Cirn", EDITION_CIRN, true},
                                         SPassiveEdition{"Dolv", EDITION_DOLV, false}),
                         PrintPassiveEdition);
} // namespace
