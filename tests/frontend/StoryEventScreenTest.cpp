// The story event between two missions headless, on our data tree: who speaks (a speaker without a
// portrait leaves his slot empty and the later slots take the earlier delays; one officer speaks
// only while he serves the player), the answer stored in the campaign, and the way on to the
// debriefing (at once without speakers, else once the first portrait has faded out).
#include "FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/DebriefInfo.h"
#include "campaign/EventInfo.h"
#include "frontend/DDModeEventYarv.h"
#include "frontend/NewCampaign.h"
#include "persons/Person.h"
#include "ui/DDSprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct StoryEventScreenTest : FrontendTest
{
    static CDDModeEventYarv* Screen() { return dynamic_cast<CDDModeEventYarv*>(g_pCurrentMode); }

    // The start list's first campaign after the mission, with the event's speakers as the case wants.
    static CCampaignData* EventCampaign(int32_t nEvent)
    {
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(0);
        if (pCampaign)
        {
            pCampaign->m_nLastMissionNumber = nEvent;
            pCampaign->m_nPlayerNationID = 1;
        }
        return pCampaign;
    }
    static CPerson* Person(CCampaignData& campaign, int32_t nID, int32_t nNation, bool bPortrait)
    {
        CPerson* pPerson = campaign.FindPerson(nID);
        if (!pPerson)
            pPerson = campaign.CreatePerson(nID);
        pPerson->m_nNationID = nNation;
        // The default portrait has its conversation size in the tree; this one has none.
        CPerson::SetText(pPerson->m_szPortrait, bPortrait ? "" : "images\\cmn\\portraits\\nobody.bmp");
        return pPerson;
    }
    void Open(CCampaignData* pCampaign)
    {
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = new CEventInfo(pCampaign);
        ASSERT_GE(GAME_InitMode(MODE_EVENT, pRecord), 0);
        ASSERT_NE(Screen(), nullptr);
    }
    static std::vector<int32_t> Delays()
    {
        std::vector<int32_t> delays;
        for (int32_t k = 0; k < CDDModeEventYarv::SPEECH_SLOTS; ++k)
            delays.push_back(Screen()->m_aSpeakerIDs[k] == -1 ? -1
                                                              : static_cast<int32_t>(Screen()->m_aSpeechDelays[k]));
        return delays;
    }
};

TEST_F(StoryEventScreenTest, WhoSpeaksAndWhen)
{
    struct SCase
    {
        const char* pName;
        int32_t nNationOf10283;
        bool bPortraitOf10310;
        std::vector<int32_t> delays;
    };
    const SCase cases[] = {
        {"everyone", 1, true, {1500, 5000, 0, 3500}},
        {"10283 serves another nation", 3, true, {1500, 5000, 0, -1}},
        {"10310 without a portrait", 1, false, {1500, -1, 5000, 0}},
    };
    for (const SCase& c : cases)
    {
        CCampaignData* pCampaign = EventCampaign(16);
        ASSERT_NE(pCampaign, nullptr);
        for (int32_t nID : {10128, 10159})
            Person(*pCampaign, nID, 1, true);
        Person(*pCampaign, 10310, 1, c.bPortraitOf10310);
        Person(*pCampaign, 10283, c.nNationOf10283, true);
        Open(pCampaign);
        EXPECT_EQ(Delays(), c.delays) << c.pName;
        GAME_Release();
    }
}

TEST_F(StoryEventScreenTest, WithoutSpeakersTheAnswerLeadsOnAtOnce)
{
    CCampaignData* pCampaign = EventCampaign(40);
    Open(pCampaign);
    EXPECT_FALSE(Screen()->HasSpeakers());
    Pass();
    ClickSprite(Scene()->GetSprite(CDDModeEvent::BUTTON_RIGHT));
    ASSERT_TRUE(IsPending(MODE_DEBRIEF));
    EXPECT_EQ(pCampaign->m_nMissionEventChoice, 2);
    auto* pInfo = dynamic_cast<CDebriefInfo*>(g_pCurrentMode->GetInterModeData()->m_pData);
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->m_pCampaignData, pCampaign);
}

TEST_F(StoryEventScreenTest, AfterTheAnswerAPortraitNotYetShownEndsTheEventAtTheNextFrame)
{
    CCampaignData* pCampaign = EventCampaign(3);
    for (int32_t nID : {10060, 10173, 10153, 10211})
        Person(*pCampaign, nID, 1, true);
    Open(pCampaign);
    ASSERT_TRUE(Screen()->HasSpeakers());
    Pass();
    ClickSprite(Scene()->GetSprite(CDDModeEvent::BUTTON_LEFT));
    EXPECT_EQ(pCampaign->m_nMissionEventChoice, 1);
    EXPECT_FALSE(IsPending(MODE_DEBRIEF)) << "the portraits fade out first";
    // The description comes in first (about thirty frames); then the portrait of the third slot,
    // whose delay (0) has passed but which has not started, ends the event at the next frame.
    int nPasses = 0;
    // One frame a pass.
    while (nPasses < 60 && Screen())
    {
        Pass(GAME_FRAME_INTERVAL_MS + 1);
        ++nPasses;
    }
    EXPECT_EQ(g_nCurrentModeType, MODE_DEBRIEF) << "the event never led on";
    EXPECT_GE(nPasses, 30);
    EXPECT_LE(nPasses, 33);
}
} // namespace
