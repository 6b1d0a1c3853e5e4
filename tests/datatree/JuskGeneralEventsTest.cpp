// Ten years of the data tree's first start campaign in the Jusk edition, with Drovan as the
// player's nation played by the computer, whose player says Yes to every offer and hands what he
// buys to his ruler: the rifles come and are first used, disloyal generals leave, merchants offer
// items, the ruler offers raises of his castle's stocks, and what the player bought he holds; the
// questions of faith (the Christians) and of the land (plundering armies, murdered Christians, the
// hungry peasants) come, and each Yes is carried out.
#include "SharedTreeTest.h"

#include "CampaignEditionFlags.h"
#include "CampaignSim.h"
#include "CampaignTreeFiles.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "campaign/MerchantOffer.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr int32_t JUSK_EVENTS_MONTHS = 120;
constexpr int32_t JUSK_EVENTS_PLAYER = 6;

struct SJuskEventsRun
{
    bool bLoaded = false;
    int32_t nRiflesCame = 0;
    int32_t nRiflesUsed = 0;
    int32_t nGeneralsLeft = 0;
    int32_t nMerchants = 0;
    int32_t nBought = 0;
    int32_t nRaisesOffered = 0;
    int32_t nRaised = 0;
    int32_t nWrong = 0;
    // The questions of faith and land, and the Yes answers the campaign carried out.
    int32_t nFaithAsked = 0;
    int32_t nLandAsked = 0;
    int32_t nAnswered = 0;
};

class CJuskEventsPlayer : public CEmptyCampaignInterface
{
public:
    explicit CJuskEventsPlayer(SJuskEventsRun& run) : m_Run(run) {}
    void OnGeneralEvent(const SGeneralEventNotice& notice) override
    {
        m_Run.nGeneralsLeft += notice.eKind == GENERAL_EVENT_GENERAL_LEFT ? 1 : 0;
    }
    void OnStoryNotice(const SStoryEventNotice& notice) override
    {
        m_Run.nRiflesCame += std::strstr(notice.pKey, "RIFLE_INTRODUCTION") ? 1 : 0;
        m_Run.nRiflesUsed += std::strstr(notice.pKey, "RIFLE_FIRST_USED") ? 1 : 0;
        if (notice.eShow == STORY_SHOW_MERCHANT || notice.eShow == STORY_SHOW_RAISE)
            m_Asked.push_back(notice);
        const bool bFaith = std::strstr(notice.pKey, "CHRISTIAN") != nullptr;
        if (notice.eShow == STORY_SHOW_QUESTION && (bFaith || notice.nGroup == CLAN_EVENT_CATEGORY_NONE))
        {
            (bFaith ? m_Run.nFaithAsked : m_Run.nLandAsked) += 1;
            m_Asked.push_back(notice);
        }
    }
    // The player's Yes to the month's offers, as the world map gives it once their dialogs close.
    void Answer(CCampaignData& campaign)
    {
        for (const SStoryEventNotice& notice : m_Asked)
            if (notice.eShow == STORY_SHOW_MERCHANT)
            {
                ++m_Run.nMerchants;
                if (CAMPAIGN_BuyMerchantItem(campaign, notice.nItemType, notice.nPrice) == EMerchantPurchase::Bought)
                {
                    ++m_Run.nBought;
                    CSpecialItem* pItem = campaign.m_SpecialItemList.FindByType(notice.nItemType);
                    m_Run.nWrong += pItem && pItem->IsInNation(JUSK_EVENTS_PLAYER) ? 0 : 1;
                    // The player hands what he bought to his ruler, whose castle it may let hold more.
                    const CNation* pNation = campaign.FindNation(JUSK_EVENTS_PLAYER);
                    if (pItem && pNation && pNation->GetRuler(false))
                        pItem->GiveToPerson(pNation->GetRuler(false), false);
                }
            }
            else if (notice.eShow == STORY_SHOW_QUESTION)
                m_Run.nAnswered += notice.nGroup == CLAN_EVENT_CATEGORY_NONE
                                       ? campaign.AnswerJuskQuestion(notice.pKey, true, notice.nPersonID)
                                       : campaign.AnswerEventQuestionYes(notice.nGroup, notice.pKey);
            else
            {
                ++m_Run.nRaisesOffered;
                m_Run.nWrong += notice.nAmount > 0 && notice.nPrice > 0 ? 0 : 1;
                m_Run.nRaised += CAMPAIGN_RaiseCastleStock(campaign, notice.nPersonID, notice.nKind, notice.nPrice,
                                                           notice.nAmount) == EMerchantPurchase::Bought;
            }
        m_Asked.clear();
    }

private:
    SJuskEventsRun& m_Run;
    std::vector<SStoryEventNotice> m_Asked;
};

SJuskEventsRun PlayJuskEvents(const std::string& bytes, uint32_t nSeed)
{
    SJuskEventsRun run;
    CEditionScope edition(JUSK_FLAGS);
    CCampaignSim sim;
    if (!sim.Load(bytes, -1, nSeed, JUSK_FLAGS, true))
        return run;
    run.bLoaded = true;
    sim.StartNewGame();
    CCampaignData& campaign = *sim.GetCampaign();
    campaign.m_nPlayerNationID = JUSK_EVENTS_PLAYER;
    CJuskEventsPlayer player(run);
    campaign.SetCampaignInterface(&player, false);
    for (int32_t nMonth = 0; nMonth < JUSK_EVENTS_MONTHS && campaign.FindNation(JUSK_EVENTS_PLAYER); ++nMonth)
    {
        sim.RunMonth();
        player.Answer(campaign);
    }
    campaign.SetCampaignInterface(nullptr, false);
    std::printf("seed %u: rifles %d/%d, generals left %d, merchants %d (bought %d), raises %d (made %d), faith %d, "
                "land %d (answered %d)\n",
                nSeed, run.nRiflesCame, run.nRiflesUsed, run.nGeneralsLeft, run.nMerchants, run.nBought,
                run.nRaisesOffered, run.nRaised, run.nFaithAsked, run.nLandAsked, run.nAnswered);
    return run;
}

class JuskGeneralEventsTest : public CSharedTreeTest
{
};
} // namespace

TEST_F(JuskGeneralEventsTest, TheRiflesGeneralsMerchantsAndRaisesComeOverTenYears)
{
    const std::string bytes = FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST)));
    SJuskEventsRun total;
    for (const uint32_t nSeed : {11u, 6u, 77777u})
    {
        const SJuskEventsRun run = PlayJuskEvents(bytes, nSeed);
        ASSERT_TRUE(run.bLoaded);
        EXPECT_EQ(run.nRiflesCame, 1) << "seed " << nSeed;
        EXPECT_EQ(run.nRiflesUsed, 1) << "seed " << nSeed;
        EXPECT_EQ(run.nWrong, 0) << "seed " << nSeed;
        total.nGeneralsLeft += run.nGeneralsLeft;
        total.nMerchants += run.nMerchants;
        total.nBought += run.nBought;
        total.nRaisesOffered += run.nRaisesOffered;
        total.nRaised += run.nRaised;
        // Every question of faith and land the player said Yes to was carried out.
        EXPECT_EQ(run.nAnswered, run.nFaithAsked + run.nLandAsked) << "seed " << nSeed;
        EXPECT_GT(run.nLandAsked, 0) << "seed " << nSeed;
        total.nFaithAsked += run.nFaithAsked;
    }
    EXPECT_GT(total.nFaithAsked, 0);
    EXPECT_GT(total.nGeneralsLeft, 0);
    EXPECT_GT(total.nMerchants, 0);
    EXPECT_GT(total.nBought, 0);
    // A raise is offered only when the castle can pay and the raise is one; the month's spending may
    // take the gold before the player answers.
    EXPECT_LE(total.nRaised, total.nRaisesOffered);
}
