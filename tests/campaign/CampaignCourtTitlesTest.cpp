// The court's titles: July's promotions of the rulers, which the month's opening pass runs for every
// nation, and the Cirn court of a new campaign.
#include "campaign/CampaignData.h"
#include "campaign/CampaignFixture.h"
#include "campaign/CampaignInterface.h"

#include "foundation/Edition.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace
{
// Runs the court's title promotions on the small fixture campaign and checks which ruler rises, to
// which title, and who is told. A recorder set as the campaign's interface collects the promotions
// told, in order. Whether a ruler rises in July depends on the campaign's random seed, so the July
// tests first search throwaway campaigns for a seed with the wanted outcome and then run the real
// campaign with it. A lower title number is a higher title.
class CPromotionRecorder : public CEmptyCampaignInterface
{
public:
    void OnTitlePromotion(CPerson* pRuler, int32_t nOldTitle, int32_t nNewTitle, bool bPlayers) override
    {
        m_Told.emplace_back(pRuler->GetID(), nOldTitle, nNewTitle, bPlayers);
    }
    std::vector<std::tuple<int32_t, int32_t, int32_t, bool>> m_Told;
};

class CampaignCourtTitlesTest : public ::testing::Test
{
protected:
    CampaignCourtTitlesTest()
    {
        FillFixtureCampaign(m_Campaign);
        m_Campaign.SetCampaignInterface(&m_Recorder, false);
        // Months count from 0, so 6 is July.
        m_Campaign.m_Date = CDate(1560, 6, 1, 0, 0);
        for (CNation* pNation : m_Campaign.m_NationList)
            pNation->m_nImperialFavour = 80;
    }
    // The recorder is declared after the campaign and so destroyed before it; the campaign must
    // let go of it first.
    ~CampaignCourtTitlesTest() override { m_Campaign.SetCampaignInterface(nullptr, false); }

    // Dereferences without a check, so the nation must exist and have a ruler.
    CPerson& Ruler(int32_t nNationID) { return *m_Campaign.FindNation(nNationID)->GetRuler(false); }

    // The first seeds from 0 on whose July draw promotes (true) or does not (false).
    int32_t FindSeed(bool bPromoting)
    {
        for (int32_t nSeed = 0; nSeed < 1000; ++nSeed)
        {
            // A fresh campaign for each seed keeps one draw's promotion from reaching the next and
            // leaves the tested campaign untouched. The edition flags are global, so a caller must
            // open its edition scope before searching.
            CCampaignData probe;
            FillFixtureCampaign(probe);
            probe.m_Date = m_Campaign.m_Date;
            probe.m_nRandomSeed = nSeed;
            for (CNation* pNation : probe.m_NationList)
                pNation->m_nImperialFavour = 80;
            probe.AI_MainCheckForEmperorVisit();
            // 47 is the title ruler 1 starts with; comparing the two truth values lets one test
            // serve both searches.
            if ((probe.FindNation(1)->GetRuler(false)->m_nTitleRank != 47) == bPromoting)
                return nSeed;
        }
        return -1;
    }

    CCampaignData m_Campaign;
    CPromotionRecorder m_Recorder;
};

TEST_F(CampaignCourtTitlesTest, InJulyARulerMayRiseToTheNextFreeTitleHisFavourEarns)
{
    CEditionScope yarv(EDITION_FLAG_YARV);
    const int32_t nPromoting = FindSeed(true);
    const int32_t nStaying = FindSeed(false);
    ASSERT_NE(nPromoting, -1) << "a quarter of the draws promote";
    ASSERT_NE(nStaying, -1);
    // The staying seed goes first because it leaves both titles at 47 for the promoting run below.
    m_Campaign.m_nRandomSeed = nStaying;
    m_Campaign.AI_MainCheckForEmperorVisit();
    EXPECT_EQ(Ruler(1).m_nTitleRank, 47);
    EXPECT_TRUE(m_Recorder.m_Told.empty());

    // The month's opening pass holds the visit to court.
    m_Campaign.m_nRandomSeed = nPromoting;
    m_Campaign.AI_MainProductionAndSpending();
    EXPECT_EQ(Ruler(1).m_nTitleRank, 46);
    // The other ruler cannot take the title the first now holds.
    EXPECT_EQ(Ruler(2).m_nTitleRank, 45);
    using Told = std::tuple<int32_t, int32_t, int32_t, bool>;
    EXPECT_EQ(m_Recorder.m_Told, (std::vector<Told>{{10001, 47, 46, true}, {10002, 47, 45, false}}));
}

TEST_F(CampaignCourtTitlesTest, OnlyJulyPromotesAndTheCirnCourtNever)
{
    CEditionScope yarv(EDITION_FLAG_YARV);
    m_Campaign.m_nRandomSeed = FindSeed(true);
    for (const auto& [dwEdition, nMonth] :
         {std::pair{EDITION_FLAG_YARV, 5}, {EDITION_FLAG_YARV, 7}, {EDITION_FLAG_CIRN, 6}})
    {
        // Each case keeps the promoting seed and changes only the month or the edition, so the
        // draw itself cannot be what holds the ruler at 47.
        CEditionScope edition(dwEdition);
        m_Campaign.m_Date = CDate(1560, nMonth, 1, 0, 0);
        m_Campaign.AI_MainCheckForEmperorVisit();
        EXPECT_EQ(Ruler(1).m_nTitleRank, 47) << "edition " << dwEdition << ", month " << nMonth;
    }
}

TEST_F(CampaignCourtTitlesTest, ABexaRulerNeedsThePeoplesBackingForHisTitle)
{
    CEditionScope yarv(EDITION_FLAG_YARV);
    // The seed is found before the Bexa scope opens, as the probes leave popularity as the fixture
    // sets it.
    m_Campaign.m_nRandomSeed = FindSeed(true);
    CEditionScope bexa(EDITION_FLAG_BEXA);
    // The Bexa court's titles run to 30: its requirement 71 wants a popularity of 3,550.
    Ruler(1).m_nPopularity = 3549;
    // 71 times 50 is 3,550: ruler 2 just meets it, ruler 1 is one short.
    Ruler(2).m_nPopularity = 3550;
    m_Campaign.AI_MainCheckForEmperorVisit();
    EXPECT_EQ(Ruler(1).m_nTitleRank, 47);
    EXPECT_EQ(Ruler(2).m_nTitleRank, 30);
}

TEST_F(CampaignCourtTitlesTest, AComputerRulersRiseToTheHighestTitlesIsNotTold)
{
    CEditionScope yarv(EDITION_FLAG_YARV);
    m_Campaign.m_nRandomSeed = FindSeed(true);
    for (CNation* pNation : m_Campaign.m_NationList)
        pNation->m_nImperialFavour = 100;
    Ruler(1).m_nTitleRank = 7;
    Ruler(2).m_nTitleRank = 5;
    m_Campaign.AI_MainCheckForEmperorVisit();
    EXPECT_EQ(Ruler(1).m_nTitleRank, 6);
    EXPECT_EQ(Ruler(2).m_nTitleRank, 4);
    // Both rose, 7 to 6 and 5 to 4, so the single entry shows that ruler 2's rise was kept quiet.
    ASSERT_EQ(m_Recorder.m_Told.size(), 1U) << "the player hears of his own rise only";
    EXPECT_EQ(std::get<0>(m_Recorder.m_Told[0]), 10001);
}

TEST_F(CampaignCourtTitlesTest, TheCirnCourtOfANewCampaignHasTheEmperorAboveTheLords)
{
    AddFixtureNation(m_Campaign, 14, "Court", 2, 114, 10014);
    // The links are made again after the nation is added, before ranks are given and its ruler is
    // looked up.
    m_Campaign.SetOwnerPointers();
    m_Campaign.ConvertLinkIDsToRealPointers();
    m_Campaign.AssignOpeningCourtRanks();
    EXPECT_EQ(Ruler(14).m_nTitleRank, 0);
    EXPECT_EQ(Ruler(1).m_nTitleRank, 32);
    EXPECT_EQ(Ruler(2).m_nTitleRank, 32);
}
} // namespace
