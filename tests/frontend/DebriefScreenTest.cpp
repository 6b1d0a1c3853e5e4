// The mission debriefing headless, on our data tree: the mission's conversation (its speakers'
// dialogs in the table's order, or the mission's order alone when a speaker has no portrait), the
// intro (the picture dissolves, the titles fade in, the map unrolls, then the arrows; only then the
// first dialog), and the mission's battle set up for the preparation screen once the last dialog
// is closed: the mission's sides, date, map and special items.
#include "FrontendFixture.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "campaign/DebriefInfo.h"
#include "campaign/EventInfo.h"
#include "campaign/MissionInfo.h"
#include "frontend/CampaignInfo.h"
#include "frontend/DDModeDebriefYarv.h"
#include "frontend/DDModeEventYarv.h"
#include "frontend/NewCampaign.h"
#include "persons/Person.h"
#include "preparation/TctcInfo.h"
#include "ui/DDDialog.h"
#include "ui/DDSprite.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct DebriefScreenTest : FrontendTest
{
    static CDDModeDebriefYarv* Screen() { return dynamic_cast<CDDModeDebriefYarv*>(g_pCurrentMode); }

    // The start list's first campaign at the mission, begun there; the speaker given or not a portrait.
    static CCampaignData* MissionCampaign(int32_t nMission)
    {
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(0);
        if (pCampaign)
        {
            pCampaign->m_nMissionNumber = nMission;
            pCampaign->m_nLastMissionNumber = -1;
        }
        return pCampaign;
    }
    static CPerson* Speaker(CCampaignData& campaign, int32_t nID)
    {
        CPerson* pPerson = campaign.FindPerson(nID);
        return pPerson ? pPerson : campaign.CreatePerson(nID);
    }
    void Open(CCampaignData* pCampaign)
    {
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = new CDebriefInfo(pCampaign);
        ASSERT_GE(GAME_InitMode(MODE_DEBRIEF, pRecord), 0);
        ASSERT_NE(Screen(), nullptr);
    }
    static const CDDSprite* Sprite(int32_t nID) { return Scene() ? Scene()->GetSprite(nID) : nullptr; }
    // The conversation clicked through to its end; the battle handed to the preparation screen, or
    // null when none was set up.
    CTctcInfo* PlayUntilPreparation()
    {
        for (int i = 0; i < 600 && !IsPending(MODE_TCTC); ++i)
        {
            Pass();
            if (Dialog())
                Click(512, 700);
        }
        if (!IsPending(MODE_TCTC))
            return nullptr;
        return dynamic_cast<CTctcInfo*>(g_pCurrentMode->GetInterModeData()->m_pData);
    }
    // The campaign after mission 8 won, from the briefing through the story event's answer to the
    // debriefing, handed on by the main loop as in the game.
    void PlayRoadAfterMission8(int32_t nAnswer, int32_t nNextMission)
    {
        CCampaignData* pCampaign = MissionCampaign(8);
        ASSERT_NE(pCampaign, nullptr);
        pCampaign->EndMissionBattle(true);
        auto* pMission = new CMissionInfo;
        pMission->m_pCampaignData = pCampaign;
        pMission->m_nGameType = CCampaignInfo::GAME_TYPE_MISSIONS;
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pMission;
        ASSERT_GE(GAME_InitMode(MODE_MISSION, pRecord), 0);
        ASSERT_TRUE(PassUntilMode(MODE_EVENT));
        Pass();
        ClickSprite(Scene()->GetSprite(nAnswer));
        ASSERT_TRUE(PassUntilMode(MODE_DEBRIEF));
        ASSERT_NE(Screen(), nullptr);
        EXPECT_EQ(Screen()->GetCampaignData(), pCampaign);
        EXPECT_EQ(Screen()->GetMission(), nNextMission);
    }
};

TEST_F(DebriefScreenTest, TheConversationFollowsTheTableOrGivesWayToTheOrderAlone)
{
    struct SCase
    {
        const char* pName;
        bool bPortrait;
        int32_t nDialogs;
    };
    const SCase cases[] = {{"every speaker with his portrait", true, 2}, {"a speaker without a portrait", false, 1}};
    for (const SCase& c : cases)
    {
        CCampaignData* pCampaign = MissionCampaign(10);
        ASSERT_NE(pCampaign, nullptr);
        // The default portrait has its conversation size in the tree; this one has none.
        CPerson::SetText(Speaker(*pCampaign, 10257)->m_szPortrait,
                         c.bPortrait ? "" : "images\\cmn\\portraits\\nobody.bmp");
        Open(pCampaign);
        EXPECT_EQ(Screen()->GetDialogQueue().GetCount(), c.nDialogs) << c.pName;
        GAME_Release();
    }
    std::vector<CConversationLine> lines;
    CCampaignData* pCampaign = MissionCampaign(2);
    Open(pCampaign);
    Screen()->BuildMissionTexts(2, lines);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0].m_strTextTag, "LOCALTEXT_Yarv_DEBRIEF02_DESCRIPTION");
    EXPECT_EQ(lines[0].m_nSpeakerID, -1);
    EXPECT_EQ(lines[1].m_strTextTag, "LOCALTEXT_Yarv_DEBRIEF02_CONVERSATION_01");
    EXPECT_EQ(lines[1].m_nSpeakerID, 10273);
    EXPECT_EQ(lines[1].m_ptPortrait, CPoint2i(797, -60));
    EXPECT_EQ(lines[2].m_ptPortrait, CPoint2i(-28, -60));
    EXPECT_EQ(lines[6].m_strTextTag, "LOCALTEXT_Yarv_DEBRIEF02_DESCRIPTION_02");
    EXPECT_EQ(lines[12].m_strTextTag, "LOCALTEXT_Yarv_DEBRIEF02_DESCRIPTION_03");
    Screen()->BuildMissionTexts(31, lines);
    EXPECT_TRUE(lines.empty());
}

TEST_F(DebriefScreenTest, TheFirstDialogOpensOnlyOnceTheMapAndBothArrowsHaveRun)
{
    Open(MissionCampaign(9));
    bool bMapDoneBeforeDialog = false;
    int nPasses = 0;
    for (; nPasses < 400 && !Dialog(); ++nPasses)
    {
        const CDDSprite* pMap = Sprite(CDDModeDebriefYarv::SPRITE_MAP);
        const CDDSprite* pArrow = Sprite(CDDModeDebriefYarv::SPRITE_GREEN_ARROW);
        ASSERT_NE(pMap, nullptr);
        ASSERT_NE(pArrow, nullptr);
        // The arrows only move once the map shows its last frame.
        if (pArrow->IsVisible())
        {
            EXPECT_TRUE(pMap->IsLastColumn()) << "pass " << nPasses;
        }
        bMapDoneBeforeDialog = pMap->IsLastColumn() && pArrow->IsLastColumn();
        Pass();
    }
    ASSERT_NE(Dialog(), nullptr) << "no dialog after " << nPasses << " passes";
    EXPECT_TRUE(bMapDoneBeforeDialog);
    // The picture dissolved (20 frames), a second passed, the titles faded in (40 frames).
    EXPECT_GT(nPasses, 20 + 40);
    EXPECT_FLOAT_EQ(Sprite(CDDModeDebriefYarv::SPRITE_PICTURE)->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(Sprite(CDDModeDebriefYarv::SPRITE_NAME)->GetAlpha(), 1.0f);
}

TEST_F(DebriefScreenTest, TheLastDialogsClosingSetsUpTheMissionsBattle)
{
    CCampaignData* pCampaign = MissionCampaign(10);
    ASSERT_NE(pCampaign, nullptr);
    const int32_t nYear = pCampaign->m_Date.GetYear();
    Open(pCampaign);
    CTctcInfo* pRecord = PlayUntilPreparation();
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->m_nGameType, 3);
    EXPECT_EQ(pRecord->m_pCampaignData, pCampaign);
    EXPECT_EQ(Screen()->GetCampaignData(), nullptr);
    // Mission 10: nation 1 attacks nation 2 in the field, in month 3; a campaign begun
    // here brings the items 12 and 4.
    EXPECT_EQ(pRecord->m_aNationID[0], 1);
    EXPECT_EQ(pRecord->m_aNationID[1], 2);
    EXPECT_EQ(pRecord->m_PlayerSet.m_aPlayers[0].m_eType, CPlayer::PLAYER_HUMAN);
    EXPECT_EQ(pRecord->m_nEngagementParam1, 0);
    // Our campaigns keep their own calendar's year.
    EXPECT_EQ(pCampaign->m_Date.GetYear(), nYear);
    EXPECT_EQ(pCampaign->m_Date.GetMonth(), 3);
    EXPECT_EQ(pCampaign->m_nPlayerNationID, 1);
    ASSERT_EQ(pRecord->m_lstSpecialItemTypes.GetCount(), 2);
    EXPECT_EQ(*pRecord->m_lstSpecialItemTypes.begin(), 12);
    EXPECT_STREQ(pRecord->m_szSpecialItemsTitle, "LOCALTEXT_Yarv_DIALOG_SPECIALITEMS_LIST_LABEL_DEFAULT");
    delete pRecord->m_pPreparedBattlefield;
    delete pCampaign;
}

// Every nation a mission names stands in the start list's first campaign, so that both sides raise
// their armies: mission 1 sends nation 1 against nation 7, the sample world's Ulvent.
TEST_F(DebriefScreenTest, MissionOneRaisesBothArmiesAndReachesItsPreparation)
{
    CCampaignData* pCampaign = MissionCampaign(1);
    ASSERT_NE(pCampaign, nullptr);
    Open(pCampaign);
    CTctcInfo* pRecord = PlayUntilPreparation();
    ASSERT_NE(pRecord, nullptr) << "mission 1 set up no battle";
    EXPECT_EQ(pRecord->m_pCampaignData, pCampaign);
    EXPECT_EQ(pRecord->m_nNumArmies, 2);
    EXPECT_EQ(pRecord->m_aNationID[0], 1);
    EXPECT_EQ(pRecord->m_aNationID[1], 7);
    delete pRecord->m_pPreparedBattlefield;
    delete pCampaign;
}

// A mission whose enemy has no capital in the campaign sets up no battle: the preparation screen is
// asked for without one (and sends the player back). A debriefing without a campaign, as it is then
// entered, leads to the main menu instead of the preparation screen, so that the two never send the
// player to and fro.
TEST_F(DebriefScreenTest, WithoutABattleToSetUpThePlayerEndsOnTheMainMenu)
{
    // Nation 7, the enemy of mission 1, is gone from this campaign.
    CCampaignData* pCampaign = MissionCampaign(1);
    ASSERT_NE(pCampaign, nullptr);
    pCampaign->RemoveNation(7, -1);
    ASSERT_EQ(pCampaign->FindNation(7), nullptr);
    Open(pCampaign);
    for (int i = 0; i < 600 && !g_pCurrentMode->IsModeChangePending(); ++i)
    {
        Pass();
        if (Dialog())
            Click(512, 700);
    }
    ASSERT_TRUE(IsPending(MODE_TCTC));
    EXPECT_EQ(dynamic_cast<CTctcInfo*>(g_pCurrentMode->GetInterModeData()->m_pData), nullptr);
    EXPECT_EQ(Screen()->GetCampaignData(), pCampaign);
}

TEST_F(DebriefScreenTest, ADebriefingWithoutACampaignLeadsToTheMainMenu)
{
    Open(nullptr);
    EXPECT_EQ(Screen()->GetCampaignData(), nullptr);
    for (int i = 0; i < 600 && !g_pCurrentMode->IsModeChangePending(); ++i)
    {
        Pass();
        if (Dialog())
            Click(512, 700);
    }
    EXPECT_TRUE(IsPending(MODE_MENU));
}

TEST_F(DebriefScreenTest, TheMissionsTablesGiveSidesMapsAndItems)
{
    Open(MissionCampaign(6));
    CDDModeDebriefYarv& screen = *Screen();
    EXPECT_EQ(screen.GetMissionSideNationID(6, true), 8);
    EXPECT_EQ(screen.GetMissionSideNationID(6, false), 1);
    EXPECT_TRUE(screen.IsCastleBattleMission(6));
    EXPECT_EQ(screen.GetMissionTerrainName(6), "bttl_data_TerrainData_Yarv_Castle9");
    EXPECT_EQ(screen.GetMissionTerrainName(40), "bttl_data_TerrainData_Yarv_Field4");
    EXPECT_EQ(screen.GetMissionSideNationID(40, true), 1);
    EXPECT_EQ(screen.GetMissionNationID(40), 2);
    EXPECT_EQ(CDDModeDebriefYarv::GetMissionNameImage(7), "mission7_name.bmp");
    EXPECT_EQ(CDDModeDebriefYarv::GetMissionEnglishNameImage(7), "mission7_name_eng.bmp");
    EXPECT_EQ(CDDModeDebriefYarv::GetMissionNameImage(31), "");
    struct SItems
    {
        int32_t nMission;
        int32_t nPrevious;
        std::vector<int32_t> items;
    };
    const SItems cases[] = {{10, 9, {30}},     {10, 8, {12, 4}}, {7, 12, {29}},  {7, 6, {4}},  {7, 3, {}},
                            {26, 27, {28, 2}}, {26, 25, {28}},   {25, 24, {17}}, {25, 20, {}}, {17, -1, {16}}};
    for (const SItems& c : cases)
    {
        screen.m_SpecialItemIDs.Clear();
        screen.m_szSpecialItemsLabel[0] = '\0';
        screen.SetUpSpecialItems(c.nMission, c.nPrevious);
        EXPECT_EQ(std::vector<int32_t>(screen.m_SpecialItemIDs.begin(), screen.m_SpecialItemIDs.end()), c.items)
            << c.nMission << " after " << c.nPrevious;
        EXPECT_EQ(screen.m_szSpecialItemsLabel[0] != '\0', !c.items.empty()) << c.nMission;
    }
}

// The series goes on after a mission fought: the results hand the campaign to the briefing, which
// takes it on at once, to the story event where the chain branches after a win and to the next
// debriefing otherwise; that debriefing opens the mission the chain names, or after a loss sends the
// player to the main menu (there is no mission 0 to fight).
TEST_F(DebriefScreenTest, AfterAMissionFoughtTheSeriesGoesOnByTheChain)
{
    struct SCase
    {
        int32_t nFought;
        bool bWon;
        int32_t nBriefingLeadsTo;
        int32_t nNextMission; // -1: the debriefing leads to the main menu
    };
    const SCase cases[] = {
        {6, true, MODE_DEBRIEF, 7},   {10, true, MODE_DEBRIEF, 11}, {8, true, MODE_EVENT, -1},
        {8, false, MODE_DEBRIEF, -1}, {6, false, MODE_DEBRIEF, -1},
    };
    for (const SCase& c : cases)
    {
        CCampaignData* pCampaign = MissionCampaign(c.nFought);
        ASSERT_NE(pCampaign, nullptr);
        pCampaign->EndMissionBattle(c.bWon);
        auto* pMission = new CMissionInfo;
        pMission->m_pCampaignData = pCampaign;
        pMission->m_nGameType = CCampaignInfo::GAME_TYPE_MISSIONS;
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pMission;
        ASSERT_GE(GAME_InitMode(MODE_MISSION, pRecord), 0);
        for (int i = 0; i < 10 && !g_pCurrentMode->IsModeChangePending(); ++i)
            Pass();
        ASSERT_TRUE(IsPending(c.nBriefingLeadsTo)) << "after mission " << c.nFought;
        // The record goes to the next screen, as the main loop hands it on.
        std::unique_ptr<CDDInterModeData> pNext(g_pCurrentMode->TakeInterModeData());
        GAME_Release();
        ASSERT_NE(pNext, nullptr);
        if (c.nBriefingLeadsTo == MODE_EVENT)
        {
            auto* pEvent = dynamic_cast<CEventInfo*>(pNext->m_pData);
            ASSERT_NE(pEvent, nullptr);
            EXPECT_EQ(pEvent->m_pCampaignData, pCampaign);
            continue; // the story's two roads are played below
        }
        auto* pDebrief = dynamic_cast<CDebriefInfo*>(pNext->m_pData);
        ASSERT_NE(pDebrief, nullptr);
        EXPECT_EQ(pDebrief->m_pCampaignData, pCampaign);
        ASSERT_GE(GAME_InitMode(MODE_DEBRIEF, pNext.release()), 0);
        ASSERT_NE(Screen(), nullptr);
        if (c.nNextMission == -1)
        {
            for (int i = 0; i < 10 && !g_pCurrentMode->IsModeChangePending(); ++i)
                Pass();
            EXPECT_TRUE(IsPending(MODE_MENU)) << "after mission " << c.nFought << ", mission " << Screen()->GetMission()
                                              << ", mode " << g_nCurrentModeType;
        }
        else
        {
            EXPECT_EQ(Screen()->GetMission(), c.nNextMission) << "after mission " << c.nFought;
            Pass();
            EXPECT_FALSE(g_pCurrentMode->IsModeChangePending()) << "after mission " << c.nFought;
        }
        GAME_Release();
    }
}

// Where the chain branches, the won mission leads through the story event: the player's answer
// chooses the road, and the debriefing that follows opens the mission of that road. The screens
// hand the campaign on through the main loop, as in the game.
TEST_F(DebriefScreenTest, TheLeftAnswerAfterMission8LeadsToMission9)
{
    PlayRoadAfterMission8(CDDModeEvent::BUTTON_LEFT, 9);
}

TEST_F(DebriefScreenTest, TheRightAnswerAfterMission8LeadsToMission10)
{
    PlayRoadAfterMission8(CDDModeEvent::BUTTON_RIGHT, 10);
}
} // namespace
