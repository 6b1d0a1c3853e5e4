// Ten years of the data tree's first start campaign in the Cirn edition, with Drovan as the
// player's nation played by the computer (at war within its first months, two of its castles' first
// generals serving grudgingly, its ruler's daughter married into allied Halven): the month's chance events of the
// player's nation all happen (a disloyal general goes over to the enemy, a citizen presents an item, a daughter married
// abroad sends one), and each is carried out as it is told.
#include "SharedTreeTest.h"

#include "CampaignEditionFlags.h"
#include "CampaignSim.h"
#include "CampaignTreeFiles.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr int32_t GENERAL_EVENTS_MONTHS = 120;
constexpr DWORD GENERAL_EVENTS_CIRN = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
// Drovan, at war within its first months on every seed; a general leaving is rare, so four seeds.
constexpr int32_t GENERAL_EVENTS_PLAYER = 6;

class CGeneralEventsRecorder : public CCampaignInterface
{
public:
    explicit CGeneralEventsRecorder(CCampaignData& campaign) : m_Campaign(campaign) {}
    void OnPersonDeath(CPerson*, int32_t) override {}
    void OnPersonComingOfAge(CPerson*) override {}
    void OnBabyBorn(CPerson*) override {}
    void OnWorldArmyRemoved(CWorldArmy*) override {}
    void OnPersonCaptured(CPerson*) override {}
    void OnRebellion(const SRebellionNotice&) override {}
    bool OnPlayerEngagement(const CWorldArmyList&, const CWorldArmyList&, const CCastle*) override { return false; }
    void OnGeneralEvent(const SGeneralEventNotice& notice) override
    {
        ++m_anCounts[notice.eKind];
        // What the notice tells has been done when it is told.
        const CPerson* pPerson = m_Campaign.FindPerson(notice.nPersonID);
        const CSpecialItem* pItem = m_Campaign.m_SpecialItemList.GetAt(notice.nItemIndex);
        if (notice.eKind == GENERAL_EVENT_GENERAL_LEFT)
            m_nWrong +=
                pPerson && pPerson->GetNationID() == notice.nNationID && notice.nNationID != GENERAL_EVENTS_PLAYER ? 0
                                                                                                                   : 1;
        else
            m_nWrong += pItem && pItem->IsInNation(GENERAL_EVENTS_PLAYER) && pItem->m_bAvailable ? 0 : 1;
    }

    CCampaignData& m_Campaign;
    std::array<int32_t, GENERAL_EVENT_KIND_COUNT> m_anCounts{};
    int32_t m_nWrong = 0;
};

struct SGeneralEventsRun
{
    bool bLoaded = false;
    std::array<int32_t, GENERAL_EVENT_KIND_COUNT> counts{};
    int32_t nWrong = 0;
};

SGeneralEventsRun PlayGeneralEvents(const std::string& bytes, uint32_t nSeed)
{
    SGeneralEventsRun run;
    CEditionScope edition(GENERAL_EVENTS_CIRN);
    CCampaignSim sim;
    if (!sim.Load(bytes, -1, nSeed, GENERAL_EVENTS_CIRN, true))
        return run;
    run.bLoaded = true;
    sim.StartNewGame();
    CCampaignData& campaign = *sim.GetCampaign();
    campaign.m_nPlayerNationID = GENERAL_EVENTS_PLAYER;
    CGeneralEventsRecorder recorder(campaign);
    campaign.SetCampaignInterface(&recorder, false);
    for (int32_t nMonth = 0; nMonth < GENERAL_EVENTS_MONTHS; ++nMonth)
        sim.RunMonth();
    campaign.SetCampaignInterface(nullptr, false);
    run.counts = recorder.m_anCounts;
    run.nWrong = recorder.m_nWrong;
    std::printf("seed %u: generals left %d, citizens' gifts %d, daughters' gifts %d\n", nSeed,
                run.counts[GENERAL_EVENT_GENERAL_LEFT], run.counts[GENERAL_EVENT_CITIZEN_GIFT],
                run.counts[GENERAL_EVENT_DAUGHTER_GIFT]);
    return run;
}

class CampaignGeneralEventsTest : public CSharedTreeTest
{
};
} // namespace

TEST_F(CampaignGeneralEventsTest, EveryKindHappensOverTenYearsAndIsCarriedOut)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    std::array<int32_t, GENERAL_EVENT_KIND_COUNT> total{};
    for (const uint32_t nSeed : {11u, 6u, 77777u, 2u})
    {
        const SGeneralEventsRun run = PlayGeneralEvents(bytes, nSeed);
        ASSERT_TRUE(run.bLoaded);
        EXPECT_EQ(run.nWrong, 0) << "seed " << nSeed;
        for (int32_t nKind = 0; nKind < GENERAL_EVENT_KIND_COUNT; ++nKind)
            total[nKind] += run.counts[nKind];
    }
    EXPECT_GT(total[GENERAL_EVENT_GENERAL_LEFT], 0);
    EXPECT_GT(total[GENERAL_EVENT_CITIZEN_GIFT], 0);
    EXPECT_GT(total[GENERAL_EVENT_DAUGHTER_GIFT], 0);
}
