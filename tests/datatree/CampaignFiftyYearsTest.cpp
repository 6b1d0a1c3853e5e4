// Fifty years (600 months) of each edition's own start campaign, the first of the edition's start
// list in the data tree, played through the campaign's month on a few seeds with every nation
// computer-controlled. Each edition is a test of its own, so that the editions run side by side:
// the world stays a game to the end. Wars are declared and ended, castles taken and alliances
// signed and ended on every seed, no ten years pass without a war declared or ended, a castle
// changing hands or an alliance made or broken while two unallied nations border each other, and
// the persons stay within their bounds. Each seed's figures are printed as campaign_sim prints
// them at the end of its fifty years.
#include "SharedTreeTest.h"

#include "CampaignEditionFlags.h"
#include "CampaignTreeFiles.h"

#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "nations/Nation.h"
#include "platform/PathResolver.h"
#include "support/EditionScope.h"
#include "support/Sanitizers.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr int32_t FIFTY_YEARS = 600;
constexpr int32_t TEN_YEARS = 120;
// The persons the campaign holds at most, by its castles (each raises generals and keeps guests
// and families); at least half of those it began with stay alive.
constexpr int32_t MOST_PERSONS_PER_CASTLE = 70;
// Under the sanitizers, many times slower, one seed shows the same rules at work.
const std::vector<uint32_t> SEEDS = TEST_UNDER_SANITIZER ? std::vector<uint32_t>{1} : std::vector<uint32_t>{1, 2, 3};
const char* const START_LIST_PATH = "data\\wrld\\wrld_data_CampaignStartMasterList.ste";

struct SEditionCase
{
    const char* pName;
    EEdition edition;
};

std::string PrintEditionName(const testing::TestParamInfo<SEditionCase>& info)
{
    return info.param.pName;
}

DWORD FlagsOf(EEdition edition)
{
    return (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_GetFlag(edition);
}

// What fifty years of one seed came to.
struct SFiftyYears
{
    bool bLoaded = false;
    int32_t nStartPersons = 0;
    int32_t nWarsDeclared = 0;
    int32_t nWarsEnded = 0;
    int32_t nPeaces = 0;
    int32_t nAlliancesMade = 0;
    int32_t nAlliancesEnded = 0;
    int32_t nCastlesTaken = 0;
    int32_t nNationsLeft = 0;
    int32_t nFewestPersons = 0;
    int32_t nMostPersons = 0;
    int32_t nCastles = 0;
    int32_t nCome = 0;
    int32_t nGone = 0;
    // The longest run of months in which nothing changed among the nations while two or more
    // stood, and the month it ended.
    int32_t nLongestStill = 0;
    int32_t nLongestStillEnd = 0;
};

// Two nations stand side by side that no alliance binds, so that they can fall out (allies whose
// friendliness their treaties hold at its top do not).
bool HasUnboundNeighbours(const CCampaignData& campaign)
{
    for (const CNation* pNation : campaign.m_NationList)
        for (const CNation* pOther : campaign.m_NationList)
            if (pNation != pOther && !pNation->HasMilitaryTreatyWith(pOther) && pNation->IsBordering(pOther))
                return true;
    return false;
}

int32_t ChangesSoFar(const CCampaignSim& sim)
{
    return sim.GetWarsDeclared() + sim.GetWarsEnded() + sim.GetCastlesTaken() + sim.GetAlliancesMade() +
           sim.GetAlliancesEnded();
}

SFiftyYears PlayFiftyYears(const std::string& bytes, DWORD dwFlags, uint32_t nSeed)
{
    SFiftyYears run;
    CEditionScope scope(dwFlags);
    CCampaignSim sim;
    if (!sim.Load(bytes, -1, nSeed, dwFlags, true))
        return run;
    run.bLoaded = true;
    sim.StartNewGame();
    run.nStartPersons = run.nFewestPersons = run.nMostPersons = sim.CountAlive();
    int32_t nChanges = ChangesSoFar(sim);
    int32_t nStill = 0;
    for (int32_t nMonth = 1; nMonth <= FIFTY_YEARS; ++nMonth)
    {
        sim.RunMonth();
        const int32_t nNow = ChangesSoFar(sim);
        const bool bWorldOfMany = HasUnboundNeighbours(*sim.GetCampaign());
        nStill = nNow == nChanges && bWorldOfMany ? nStill + 1 : 0;
        nChanges = nNow;
        if (nStill > run.nLongestStill)
        {
            run.nLongestStill = nStill;
            run.nLongestStillEnd = nMonth;
        }
        run.nFewestPersons = std::min(run.nFewestPersons, sim.CountAlive());
        run.nMostPersons = std::max(run.nMostPersons, sim.CountAlive());
    }
    run.nWarsDeclared = sim.GetWarsDeclared();
    run.nWarsEnded = sim.GetWarsEnded();
    run.nPeaces = sim.GetPeaces();
    run.nAlliancesMade = sim.GetAlliancesMade();
    run.nAlliancesEnded = sim.GetAlliancesEnded();
    run.nCastlesTaken = sim.GetCastlesTaken();
    run.nNationsLeft = sim.GetCampaign()->m_NationList.GetCount();
    run.nCastles = sim.GetCampaign()->m_CastleList.GetCount();
    run.nCome = sim.CountBorn();
    run.nGone = sim.CountGone();
    return run;
}

class CampaignFiftyYearsTest : public CSharedTreeTest, public testing::WithParamInterface<SEditionCase>
{
};

TEST_P(CampaignFiftyYearsTest, TheWorldStaysAGameForFiftyYears)
{
    const SEditionCase& edition = GetParam();
    const std::string bytes =
        FileBytes(PLAT_ResolvePath((std::string(EDITION_GetRootFolder(edition.edition)) + START_LIST_PATH).c_str()));
    ASSERT_FALSE(bytes.empty()) << edition.pName << "'s start list is not in the data tree";
    for (const uint32_t nSeed : SEEDS)
    {
        SCOPED_TRACE(nSeed);
        const SFiftyYears run = PlayFiftyYears(bytes, FlagsOf(edition.edition), nSeed);
        ASSERT_TRUE(run.bLoaded);
        std::printf("%s seed %u: %d wars declared, %d ended (%d in peace); %d alliances made, %d ended; %d castles "
                    "changed hands; %d nations left; persons %d to %d alive, %d come, %d gone; longest still %d "
                    "months (to month %d)\n",
                    edition.pName, nSeed, run.nWarsDeclared, run.nWarsEnded, run.nPeaces, run.nAlliancesMade,
                    run.nAlliancesEnded, run.nCastlesTaken, run.nNationsLeft, run.nFewestPersons, run.nMostPersons,
                    run.nCome, run.nGone, run.nLongestStill, run.nLongestStillEnd);
        EXPECT_GT(run.nAlliancesMade, 0);
        EXPECT_GT(run.nAlliancesEnded, 0);
        EXPECT_GT(run.nWarsDeclared, 0);
        EXPECT_GT(run.nWarsEnded, 0);
        EXPECT_GT(run.nCastlesTaken, 0);
        EXPECT_LT(run.nLongestStill, TEN_YEARS) << "ten years passed with nothing changing between neighbours";
        EXPECT_LE(run.nMostPersons, MOST_PERSONS_PER_CASTLE * run.nCastles);
        EXPECT_GE(2 * run.nFewestPersons, run.nStartPersons);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, CampaignFiftyYearsTest,
                         testing::Values(SEditionCase{"Cirn", EDITION_CIRN}, SEditionCase{"Bexa", EDITION_BEXA},
                                         SEditionCase{"Dolv", EDITION_DOLV}, SEditionCase{"Yarv", EDITION_YARV},
                                         SEditionCase{"Jusk", EDITION_JUSK}),
                         PrintEditionName);
} // namespace
