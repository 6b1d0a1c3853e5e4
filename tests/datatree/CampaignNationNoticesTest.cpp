// Ten years of the data tree's first start campaign in the Cirn edition, with Drovan as the
// player's nation played by the computer: castles change hands, courts move and nations fall on
// every seed. The campaign tells each to the screen as it stands when it is told (and, should a rebel
// found a nation, colours change or agents go against Drovan, those too).
#include "SharedTreeTest.h"

#include "CampaignEditionFlags.h"
#include "CampaignSim.h"
#include "CampaignTreeFiles.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "castles/Castle.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
constexpr int32_t NATION_NOTICES_MONTHS = 120;
constexpr DWORD NATION_NOTICES_CIRN = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
constexpr int32_t NATION_NOTICES_PLAYER = 6;

struct SNationNoticeCounts
{
    int32_t nCapitalMoved = 0;
    int32_t nEliminated = 0;
    int32_t nNewNations = 0;
    int32_t nRecoloured = 0;
    int32_t nMissions = 0;
    int32_t nWrong = 0;
};

class CNationNoticesRecorder : public CEmptyCampaignInterface
{
public:
    explicit CNationNoticesRecorder(CCampaignData& campaign) : m_Campaign(campaign) {}
    void OnCapitalMoved(const SCapitalMovedNotice& notice) override
    {
        ++m_Counts.nCapitalMoved;
        // The old capital is the taker's now; the loser's court sits in the new one.
        const CCastle* pOld = m_Campaign.FindCastle(notice.nOldCapitalID);
        const CCastle* pNew = m_Campaign.FindCastle(notice.nNewCapitalID);
        const CNation* pLoser = m_Campaign.FindNation(notice.nConqueredNationID);
        // The court's move waits among the story events of the round.
        const bool bRight = m_Campaign.m_EventRecordQueue.GetCount() > 0 && pOld && pNew && pLoser &&
                            pOld->GetNationID() == notice.nConqueringNationID &&
                            pNew->GetNationID() == notice.nConqueredNationID && pNew->IsCapital() &&
                            pLoser->m_nColorIndex != NATION_COLOR_WHITE;
        m_Counts.nWrong += bRight ? 0 : 1;
    }
    void OnNationEliminated(CNation* pNation, CNation* pTakeover, bool) override
    {
        ++m_Counts.nEliminated;
        // Told while the nation still holds its last castle, and never of the player's own.
        const bool bRight = pNation && pTakeover && m_Campaign.GetCastleCount(pNation->GetID()) == 1 &&
                            pNation->GetID() != NATION_NOTICES_PLAYER && pNation->m_nColorIndex != NATION_COLOR_WHITE &&
                            pNation->m_nColorIndex != -1;
        m_Counts.nWrong += bRight ? 0 : 1;
    }
    void OnNewNation(CNation* pNation, CNation*) override
    {
        ++m_Counts.nNewNations;
        m_Counts.nWrong += pNation && m_Campaign.FindNation(pNation->GetID()) && pNation->GetRuler(false) ? 0 : 1;
    }
    void OnNationColoursChanged(const std::vector<int32_t>& nationIDs) override
    {
        m_Counts.nRecoloured += static_cast<int32_t>(nationIDs.size());
    }
    void OnDiplomacyNotice(const SDiplomacyNotice& notice) override
    {
        if (notice.nKind != DIPLOMACY_NOTICE_AGENT_MISSION)
            return;
        ++m_Counts.nMissions;
        m_Counts.nWrong += notice.pJob && notice.pJob->GetResultKind() != JOB_RESULTS_NOT_SET ? 0 : 1;
    }

    CCampaignData& m_Campaign;
    SNationNoticeCounts m_Counts;
};

bool PlayNationNotices(const std::string& bytes, uint32_t nSeed, SNationNoticeCounts& counts)
{
    CEditionScope edition(NATION_NOTICES_CIRN);
    CCampaignSim sim;
    if (!sim.Load(bytes, -1, nSeed, NATION_NOTICES_CIRN, true))
        return false;
    sim.StartNewGame();
    CCampaignData& campaign = *sim.GetCampaign();
    campaign.m_nPlayerNationID = NATION_NOTICES_PLAYER;
    CNationNoticesRecorder recorder(campaign);
    campaign.SetCampaignInterface(&recorder, false);
    for (int32_t nMonth = 0; nMonth < NATION_NOTICES_MONTHS; ++nMonth)
        sim.RunMonth();
    campaign.SetCampaignInterface(nullptr, false);
    counts = recorder.m_Counts;
    std::printf("seed %u: courts moved %d, nations fallen %d, risen %d, recoloured %d, missions %d\n", nSeed,
                counts.nCapitalMoved, counts.nEliminated, counts.nNewNations, counts.nRecoloured, counts.nMissions);
    return true;
}

class CampaignNationNoticesTest : public CSharedTreeTest
{
};
} // namespace

TEST_F(CampaignNationNoticesTest, EveryChangeAmongTheNationsIsToldAsItStands)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    SNationNoticeCounts total;
    for (const uint32_t nSeed : {11u, 6u, 77777u})
    {
        SNationNoticeCounts counts;
        ASSERT_TRUE(PlayNationNotices(bytes, nSeed, counts));
        EXPECT_EQ(counts.nWrong, 0) << "seed " << nSeed;
        total.nCapitalMoved += counts.nCapitalMoved;
        total.nEliminated += counts.nEliminated;
        total.nNewNations += counts.nNewNations;
        total.nRecoloured += counts.nRecoloured;
        total.nMissions += counts.nMissions;
    }
    EXPECT_GT(total.nCapitalMoved, 0);
    EXPECT_GT(total.nEliminated, 0);
}
