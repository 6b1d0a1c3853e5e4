// The results screen without a window: built by the factory on a record, its panels, totals and
// medals, the side tabs, a medal given, and the screen each game type leaves for, with or without
// campaign data.
#include "AfterBattleFixture.h"
#include "campaign/WorldArmy.h"
#include "campaigndialogs/DDDlgBattleReport.h"
#include "campaigndialogs/DDDlgBexaGeneralInfo.h"
#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "campaigndialogs/DDDlgPersonsList.h"
#include "campaigndialogs/DDDlgRecruitment.h"
#include "campaigndialogs/DDDlgSpecialItemsList.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "foundation/Edition.h"
#include "persons/PersonRecordList.h"
#include "persons/SpecialItem.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/MultiSetupArmy.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"

#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DDDlgConfirm.h"
#include "ui/DDCmdBtn.h"

using namespace afbt;

namespace
{
std::u16string Number(int32_t nValue)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%5d", nValue);
    return std::u16string(text, text + std::char_traits<char>::length(text));
}
} // namespace

TEST_F(AfterBattleTest, ShowsEachSidesDivisionsAndTotals)
{
    CDDModeAfbtBexa* pScreen = Open(Record());
    ASSERT_NE(pScreen, nullptr);
    // The own divisions 0, 3 and 7 in the first three panel places, their portraits visible.
    const int32_t own[] = {0, 3, 7};
    for (int32_t n = 0; n < 3; ++n)
    {
        const CDDSprite* pPortrait = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + own[n]);
        ASSERT_NE(pPortrait, nullptr) << own[n];
        EXPECT_EQ(pPortrait->GetPosition().x, CAfbtRules::GetPanelPosition(n).x);
        EXPECT_EQ(pPortrait->GetPosition().y, CAfbtRules::GetPanelPosition(n).y);
        EXPECT_TRUE(pPortrait->IsVisible());
        EXPECT_EQ(pPortrait->m_nUserData1, n == 0 ? OWN_LORD : OWN_LORD + own[n]);
    }
    EXPECT_EQ(Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + 1), nullptr);
    // The enemy's in the same places, hidden behind the own tab.
    const CDDSprite* pEnemy = Sprite(63 + 1);
    ASSERT_NE(pEnemy, nullptr);
    EXPECT_EQ(pEnemy->GetPosition().x, CAfbtRules::GetPanelPosition(1).x);
    EXPECT_FALSE(pEnemy->IsVisible());
    // The totals: size, killed, lost, merit of each side.
    const CAfbtInfo& info = pScreen->GetAfbtInfo();
    EXPECT_EQ(Text(7),
              Number(info.m_OwnResults.m_nKilled + info.m_OwnResults.m_nLost + info.m_OwnResults.m_nSurvivors));
    EXPECT_EQ(Text(8), Number(10 + 13 + 17));
    EXPECT_EQ(Text(9), Number(6));
    EXPECT_EQ(Text(33), Number(10 + 11));
    // The generals panel of own division 3: its losses (killed + lost), shown with the own tab.
    EXPECT_EQ(Text(CDDModeAfbtBexa::OWN_VALUE_IDS[4] + 3), Number(13 + 2));
    EXPECT_TRUE(g_pCurrentMode->GetScene()->GetTextBlock(CDDModeAfbtBexa::OWN_VALUE_IDS[4] + 3)->IsVisible());
    EXPECT_FALSE(g_pCurrentMode->GetScene()->GetTextBlock(CDDModeAfbtBexa::ENEMY_VALUE_IDS[4] + 1)->IsVisible());
    // A quick battle hands out no medals.
    EXPECT_EQ(Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD), nullptr);
}

TEST_F(AfterBattleTest, TheEnemyTabShowsTheEnemySide)
{
    ASSERT_NE(Open(Record()), nullptr);
    ClickSprite(Sprite(CDDModeAfbt::TAB_ENEMY));
    auto* pScreen = dynamic_cast<CDDModeAfbtBexa*>(g_pCurrentMode);
    EXPECT_EQ(pScreen->GetCurrentTab(), CDDModeAfbt::TAB_ENEMY);
    EXPECT_TRUE(Sprite(63)->IsVisible());
    EXPECT_FALSE(Sprite(13)->IsVisible());
    EXPECT_TRUE(g_pCurrentMode->GetScene()->GetTextBlock(CDDModeAfbtBexa::ENEMY_VALUE_IDS[4] + 1)->IsVisible());
    // The current tab clicked again changes nothing; the own tab brings the own side back.
    ClickSprite(Sprite(CDDModeAfbt::TAB_ENEMY));
    EXPECT_EQ(pScreen->GetCurrentTab(), CDDModeAfbt::TAB_ENEMY);
    ClickSprite(Sprite(CDDModeAfbt::TAB_OWN));
    EXPECT_EQ(pScreen->GetCurrentTab(), CDDModeAfbt::TAB_OWN);
    EXPECT_TRUE(Sprite(13)->IsVisible());
    EXPECT_FALSE(Sprite(63)->IsVisible());
    // Without an ally there is no ally tab.
    EXPECT_EQ(Sprite(CDDModeAfbt::TAB_ALLY), nullptr);
}

TEST_F(AfterBattleTest, MeritEarnsMedalsOnlyInACampaignEngagement)
{
    SRecordChoice choice;
    choice.nGameType = 1;
    choice.nMeritScore = 3500;
    CDDModeAfbtBexa* pScreen = Open(Record(choice));
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(pScreen->GetRewardCount(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_NE(Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD + i), nullptr) << i;
    EXPECT_EQ(Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD + 3), nullptr);
    EXPECT_EQ(pScreen->GetSpriteList(CDDModeAfbt::LIST_REWARDS).GetCount(), 3);
}

TEST_F(AfterBattleTest, AMedalDroppedOnAGeneralIsGivenOnce)
{
    SRecordChoice choice;
    choice.nGameType = 1;
    choice.nMeritScore = 2000;
    CDDModeAfbtBexa* pScreen = Open(Record(choice));
    ASSERT_NE(pScreen, nullptr);
    CPerson* pGeneral = pScreen->GetAfbtInfo().m_OwnPersons.FindByID(OWN_LORD + 3);
    ASSERT_NE(pGeneral, nullptr);
    const CDDSprite* pPortrait = Sprite(13 + 3);
    auto drag = [&](int32_t nMedal)
    {
        const CDDSprite* pMedal = Sprite(nMedal);
        const CPoint2i from(pMedal->m_nX + pMedal->m_nWidth / 2, pMedal->m_nY + pMedal->m_nHeight * 2 / 3);
        const CPoint2i to(pPortrait->m_nX + 20, pPortrait->m_nY + 20);
        Send(WM_MOUSEMOVE, 0, At(from.x, from.y));
        Send(WM_LBUTTONDOWN, 0, At(from.x, from.y));
        Send(WM_MOUSEMOVE, 0, At(to.x, to.y));
        Send(WM_LBUTTONUP, 0, At(to.x, to.y));
    };
    const CPoint2i start = Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD)->GetPosition();
    drag(CDDModeAfbt::SPRITE_FIRST_REWARD);
    auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(pScreen->GetDialog());
    ASSERT_NE(pQuestion, nullptr) << "the reward question is not asked";
    EXPECT_EQ(pScreen->GetRewardedPerson(), pGeneral);
    // Yes: the question's first button, at (333, 298) in the dialog at (213, 171).
    Click(213 + 333 + 40, 171 + 298 + 14);
    PassFrames(3);
    EXPECT_EQ(pScreen->GetDialog(), nullptr);
    EXPECT_EQ(pGeneral->GetRewardStars(), 1);
    EXPECT_EQ(pScreen->GetSpriteList(CDDModeAfbt::LIST_REWARDS).GetCount(), 1);
    EXPECT_FALSE(Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD)->IsVisible());
    // His star shows on his portrait.
    const CDDSprite* pStars = Sprite(CDDModeAfbtBexa::SPRITE_FIRST_STARS + 16 - 7);
    ASSERT_NE(pStars, nullptr);
    EXPECT_TRUE(pStars->IsVisible());
    // They end above the top of his name.
    const CRenderObj* pName = pPortrait->GetLabel();
    ASSERT_NE(pName, nullptr);
    EXPECT_LE(pStars->m_nY - pPortrait->m_nY + pStars->m_nHeight, pName->m_nY);
    EXPECT_GE(pStars->m_nY, pPortrait->m_nY);

    // The second medal on the same general goes back where it came from, and he is told why.
    const CPoint2i second = Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD + 1)->GetPosition();
    drag(CDDModeAfbt::SPRITE_FIRST_REWARD + 1);
    EXPECT_NE(dynamic_cast<CDDDlgClickableMessage*>(pScreen->GetDialog()), nullptr);
    Click(400, 300);
    PassFrames(3);
    EXPECT_EQ(pScreen->GetDialog(), nullptr);
    EXPECT_EQ(pGeneral->GetRewardStars(), 1);
    EXPECT_EQ(Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD + 1)->GetPosition().x, second.x);
    EXPECT_EQ(Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD + 1)->GetPosition().y, second.y);
    EXPECT_NE(start.x, second.x);

    // No: the medal goes back and the other general keeps his stars.
    CPerson* pOther = pScreen->GetAfbtInfo().m_OwnPersons.FindByID(OWN_LORD + 7);
    ASSERT_NE(pOther, nullptr);
    pPortrait = Sprite(13 + 7);
    drag(CDDModeAfbt::SPRITE_FIRST_REWARD + 1);
    ASSERT_NE(dynamic_cast<CDDDlgConfirm*>(pScreen->GetDialog()), nullptr);
    Click(213 + 433 + 40, 171 + 298 + 14);
    PassFrames(3);
    EXPECT_EQ(pScreen->GetDialog(), nullptr);
    EXPECT_EQ(pOther->GetRewardStars(), 0);
    EXPECT_EQ(pScreen->GetSpriteList(CDDModeAfbt::LIST_REWARDS).GetCount(), 1);
    EXPECT_EQ(Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD + 1)->GetPosition().x, second.x);
    EXPECT_EQ(pScreen->GetRewardedPerson(), nullptr);
}

struct SLeaveCase
{
    int32_t nGameType;
    bool bCampaign;
    int32_t nExpectedMode;
    bool bWorldInfo;
};

struct AfterBattleLeaveTest : AfterBattleTest, ::testing::WithParamInterface<SLeaveCase>
{
};

TEST_P(AfterBattleLeaveTest, OKLeavesByGameTypeAndHandsTheCampaignBack)
{
    const SLeaveCase& c = GetParam();
    SRecordChoice choice;
    choice.nGameType = c.nGameType;
    choice.bCampaign = c.bCampaign;
    CAfbtInfo* pRecord = Record(choice);
    CCampaignData* pCampaign = pRecord->m_pCampaignData;
    CDDModeAfbtBexa* pScreen = Open(pRecord);
    ASSERT_NE(pScreen, nullptr);
    ClickSprite(Sprite(CDDModeAfbt::SPRITE_OK));
    EXPECT_TRUE(IsPending(c.nExpectedMode));
    auto* pWorld = dynamic_cast<CWorldInfo*>(HandedOver());
    EXPECT_EQ(pWorld != nullptr, c.bWorldInfo);
    if (!pWorld)
        return;
    EXPECT_EQ(pWorld->m_nType, CWorldInfo::TYPE_AFTER_BATTLE);
    EXPECT_EQ(pWorld->m_pCampaign, pCampaign);
    EXPECT_EQ(pScreen->GetCampaignData(), nullptr);
    ASSERT_NE(pWorld->m_pBattleResult, nullptr);
    EXPECT_EQ(pWorld->m_pBattleResult->m_bVictory, 1);
    EXPECT_EQ(std::vector<int32_t>(pWorld->m_pBattleResult->m_lstEnemySideCommanderIDs.begin(),
                                   pWorld->m_pBattleResult->m_lstEnemySideCommanderIDs.end()),
              std::vector<int32_t>{ENEMY_LORD});
}

// A campaign engagement that lost its campaign data goes to the main menu, never reading it.
INSTANTIATE_TEST_SUITE_P(GameTypes, AfterBattleLeaveTest,
                         ::testing::Values(SLeaveCase{0, true, MODE_MENU, false},
                                           SLeaveCase{0, false, MODE_MENU, false}, SLeaveCase{1, true, MODE_WRLD, true},
                                           SLeaveCase{1, false, MODE_MENU, false},
                                           SLeaveCase{2, false, MODE_MENU, false}));

TEST_F(AfterBattleTest, WithoutARecordTheScreenOnlyLeavesForTheMenu)
{
    auto* pHandOver = new CDDInterModeData;
    pHandOver->m_nPrevMode = MODE_BTTL3D;
    ASSERT_GE(GAME_Init(pHandOver, MODE_AFBT), 0);
    ASSERT_NE(dynamic_cast<CDDModeAfbtBexa*>(g_pCurrentMode), nullptr);
    EXPECT_EQ(Sprite(13), nullptr);
    ClickSprite(Sprite(CDDModeAfbt::SPRITE_OK));
    EXPECT_TRUE(IsPending(MODE_MENU));
    EXPECT_EQ(HandedOver(), nullptr);
}

TEST_F(AfterBattleTest, CaptivesAskedAfterAVictoryAndTheirFateHandedBack)
{
    SRecordChoice choice;
    choice.nGameType = 1;
    choice.enemyDivisions = {0, 1, 2};
    CAfbtInfo* pRecord = Record(choice);
    // The two followers are listed persons sure to die of their wounds; the commander rules nothing.
    for (CPerson* pPerson : pRecord->m_aEnemyPersons[0])
        if (pPerson->m_nID != ENEMY_LORD)
        {
            pPerson->m_bListed = true;
            pPerson->m_nLuck = -1000;
        }
    CDDModeAfbtBexa* pScreen = Open(pRecord);
    ASSERT_NE(pScreen, nullptr);
    ASSERT_EQ(pScreen->GetCaptivesAsked().size(), 2u);
    // One question per captive, opened one after the other: kill the first, hire the second.
    for (int32_t nAsked = 0; nAsked < 2; ++nAsked)
    {
        SCOPED_TRACE(nAsked);
        PassFrames(2);
        auto* pQuestion = dynamic_cast<CDDDlgCapturedCityPersonnelChoice*>(pScreen->GetDialog());
        ASSERT_NE(pQuestion, nullptr);
        EXPECT_EQ(pQuestion->m_nDialogID, CDDDlgCapturedCityPersonnelChoice::DIALOG_TYPE);
        EXPECT_EQ(pQuestion->GetPerson(), pScreen->GetCaptivesAsked()[static_cast<size_t>(nAsked)]);
        EXPECT_EQ(pQuestion->m_nOptionCount, 3);
        ASSERT_NE(pQuestion->GetSprite(CDDDlgCapturedCityPersonnelChoice::SPRITE_PORTRAIT), nullptr);
        // The first option stands chosen until another is clicked.
        EXPECT_EQ(pQuestion->m_nSelectedOption, 1);
        const int32_t nOption = nAsked == 0 ? CDDModeAfbtBexa::CAPTIVE_KILL : CDDModeAfbtBexa::CAPTIVE_HIRE;
        ClickSprite(pQuestion->GetSprite(CDDDlgMessageWithOptions::FIRST_OPTION_SPRITE + nOption - 1));
        EXPECT_EQ(pQuestion->m_nSelectedOption, nOption);
        ClickSprite(pQuestion->GetSprite(CDDDlgMessageWithOptions::BUTTON_OK));
        EXPECT_TRUE(pQuestion->m_bCloseRequested);
        EXPECT_EQ(pQuestion->m_nChosenOption, nOption);
        PassFrames(1);
    }
    PassFrames(2);
    EXPECT_EQ(pScreen->GetDialog(), nullptr);
    EXPECT_EQ(pScreen->GetQueuedDialogCount(), 0);
    // The killed one's portrait wears the dead icon.
    const int32_t nKilledID = pScreen->GetCaptivesAsked()[0]->m_nID;
    const int32_t d = nKilledID - ENEMY_LORD;
    EXPECT_NE(Sprite(CDDModeAfbtBexa::SPRITE_FIRST_DEAD_ICON + 50 + d), nullptr);
    ClickSprite(Sprite(CDDModeAfbt::SPRITE_OK));
    auto* pWorld = dynamic_cast<CWorldInfo*>(HandedOver());
    ASSERT_NE(pWorld, nullptr);
    const CWorldBattleResult& result = *pWorld->m_pBattleResult;
    EXPECT_EQ(std::vector<int32_t>(result.m_lstKilledCaptiveIDs.begin(), result.m_lstKilledCaptiveIDs.end()),
              std::vector<int32_t>{nKilledID});
    EXPECT_EQ(std::vector<int32_t>(result.m_lstHiredCaptiveIDs.begin(), result.m_lstHiredCaptiveIDs.end()),
              std::vector<int32_t>{pScreen->GetCaptivesAsked()[1]->m_nID});
}

// The items of fallen enemies are won after a victory in a campaign engagement (the Cirn
// edition) and open in their list first, then the captives' questions; the list pages through
// seven items five at a time.
TEST_F(AfterBattleTest, TheItemsWonOpenInTheirListBeforeTheCaptives)
{
    UseEdition(EDITION_FLAG_CIRN);
    SRecordChoice choice;
    choice.nGameType = 1;
    choice.enemyDivisions = {0, 1, 2};
    CAfbtInfo* pRecord = Record(choice);
    pRecord->m_OwnResults.m_bArmyFlag = 1;
    // The enemy's second general fell carrying three items; the first's two stay with the living.
    CPerson* pFallen = pRecord->m_aEnemyPersons[0].FindByID(ENEMY_LORD + 1);
    ASSERT_NE(pFallen, nullptr);
    pFallen->m_bAlive = false;
    for (int32_t i = 0; i < 5; ++i)
    {
        auto* pItem = new CSpecialItem;
        pItem->m_nType = 40 + i;
        pItem->m_nOwnerID = i < 3 ? pFallen->m_nID : ENEMY_LORD;
        pRecord->m_pCampaignData->m_SpecialItemList.Add(pItem);
    }
    CDDModeAfbtBexa* pScreen = Open(pRecord);
    ASSERT_NE(pScreen, nullptr);
    ASSERT_EQ(pScreen->GetRewardItems().GetCount(), 3);
    PassFrames(2);
    auto* pList = dynamic_cast<CDDDlgSpecialItemsList*>(pScreen->GetDialog());
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->m_nDialogID, CDDDlgSpecialItemsList::DIALOG_TYPE);
    // One icon per item, all on the first page, no arrows; the title's text.
    EXPECT_EQ(pList->GetEntrySprites().GetCount(), 3);
    for (const CDDSprite* pIcon : pList->GetEntrySprites())
        EXPECT_TRUE(pIcon->IsVisible());
    EXPECT_EQ(pList->GetSprite(CDDDlgSpecialItemsList::SPRITE_FORWARD), nullptr);
    const CTextBlock* pTitle = pList->GetTextBlock(0);
    ASSERT_NE(pTitle, nullptr);
    EXPECT_EQ(pTitle->GetTextString(), u"Treasures taken from the enemy");
    ClickSprite(pList->GetSprite(CDDDlgSpecialItemsList::SPRITE_OK));
    PassFrames(2);
    EXPECT_NE(pScreen->GetDialog(), pList);
}

TEST_F(AfterBattleTest, ASpecialItemsListOfSevenPagesByTheArrows)
{
    CDDModeAfbtBexa* pScreen = Open(Record());
    ASSERT_NE(pScreen, nullptr);
    std::vector<std::unique_ptr<CSpecialItem>> owned;
    CSpecialItemList items;
    for (int32_t i = 0; i < 7; ++i)
    {
        owned.push_back(std::make_unique<CSpecialItem>());
        owned.back()->m_nType = 60 + i;
        items.Add(owned.back().get());
    }
    auto* pList =
        new CDDDlgSpecialItemsList(CPoint2i(213, 171), items, "", "",
                                   "LOCALTEXT_Yarv_DIALOG_SPECIALITEMS_LIST_LABEL_FROM_ENEMY", CPoint2i(65, 35));
    pScreen->NewDialog(pList);
    auto visible = [pList]
    {
        std::vector<int32_t> shown;
        int32_t k = 0;
        for (const CDDSprite* pIcon : pList->GetEntrySprites())
        {
            if (pIcon->IsVisible())
                shown.push_back(k);
            ++k;
        }
        return shown;
    };
    EXPECT_EQ(visible(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    const CDDSprite* pForward = pList->GetSprite(CDDDlgSpecialItemsList::SPRITE_FORWARD);
    ASSERT_NE(pForward, nullptr);
    ClickSprite(pForward);
    // OK while the strip slides is ignored.
    ClickSprite(pList->GetSprite(CDDDlgSpecialItemsList::SPRITE_OK));
    EXPECT_FALSE(pList->m_bCloseRequested);
    PassFrames(6);
    EXPECT_EQ(pList->GetPaging().GetFirstVisible(), 1);
    EXPECT_EQ(visible(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    ClickSprite(pForward);
    PassFrames(6);
    ClickSprite(pForward);
    PassFrames(6);
    EXPECT_EQ(pList->GetPaging().GetFirstVisible(), 2);
    EXPECT_EQ(visible(), (std::vector<int32_t>{2, 3, 4, 5, 6}));
    ClickSprite(pList->GetSprite(CDDDlgSpecialItemsList::SPRITE_OK));
    EXPECT_TRUE(pList->m_bCloseRequested);
}

// The person strip: portraits with names, six persons page once; an empty list has only its frame
// and OK.
TEST_F(AfterBattleTest, APersonsListOfSixPagesOnceAndAnEmptyOneOnlyCloses)
{
    SRecordChoice choice;
    choice.ownDivisions = {0, 1, 2, 3, 4, 5};
    CDDModeAfbtBexa* pScreen = Open(Record(choice));
    ASSERT_NE(pScreen, nullptr);
    const CPersonList& persons = pScreen->GetAfbtInfo().m_OwnPersons;
    ASSERT_EQ(persons.GetCount(), 6);
    auto* pList = new CDDDlgPersonsList(CPoint2i(72, 211), persons, "", "",
                                        "LOCALTEXT_Yarv_DIALOG_PERSON_LIST_LABEL_ENEMY_JOIN_US",
                                        CPoint2i(CDDDlgPersonsList::TITLE_X, CDDDlgPersonsList::TITLE_Y));
    pScreen->NewDialog(pList);
    ASSERT_EQ(pList->GetEntrySprites().GetCount(), 6);
    // Every portrait carries its person's name, and only the first five are in the window.
    int32_t k = 0;
    for (const CDDSprite* pPortrait : pList->GetEntrySprites())
    {
        EXPECT_NE(pPortrait->GetLabel(), nullptr) << k;
        EXPECT_EQ(pPortrait->IsVisible(), k < 5) << k;
        ++k;
    }
    const CDDSprite* pForward = pList->GetSprite(CDDDlgPersonsList::SPRITE_FORWARD);
    ASSERT_NE(pForward, nullptr);
    ClickSprite(pForward);
    PassFrames(6);
    EXPECT_EQ(pList->GetPaging().GetFirstVisible(), 1);
    ClickSprite(pForward);
    PassFrames(6);
    EXPECT_EQ(pList->GetPaging().GetFirstVisible(), 1);
    ClickSprite(pList->GetSprite(CDDDlgPersonsList::SPRITE_BACK));
    PassFrames(6);
    EXPECT_EQ(pList->GetPaging().GetFirstVisible(), 0);
    ClickSprite(pList->GetSprite(CDDDlgPersonsList::SPRITE_OK));
    PassFrames(2);
    EXPECT_EQ(pScreen->GetDialog(), nullptr);

    auto* pEmpty = new CDDDlgPersonsList(CPoint2i(72, 211), CPersonList(), "", "",
                                         "LOCALTEXT_Yarv_DIALOG_PERSON_LIST_LABEL_RECRUIT",
                                         CPoint2i(CDDDlgPersonsList::TITLE_X, CDDDlgPersonsList::TITLE_Y));
    pScreen->NewDialog(pEmpty);
    EXPECT_EQ(pEmpty->GetEntrySprites().GetCount(), 0);
    EXPECT_EQ(pEmpty->GetSprite(CDDDlgPersonsList::SPRITE_FORWARD), nullptr);
    EXPECT_NE(pEmpty->GetSprite(CDDDlgPersonsList::SPRITE_UPPER_LAYER), nullptr);
    ClickSprite(pEmpty->GetSprite(CDDDlgPersonsList::SPRITE_OK));
    EXPECT_TRUE(pEmpty->m_bCloseRequested);
}

namespace
{
// A world army of the campaign whose commander leads the given troops.
CWorldArmy* MakeWorldArmy(CCampaignData& campaign, int32_t nArmyID, int32_t nCommanderID, int32_t nTroops)
{
    CWorldArmy* pArmy = campaign.CreateWorldArmy(nArmyID);
    CPerson* pCommander = campaign.FindPerson(nCommanderID);
    if (pArmy && pCommander)
    {
        pCommander->m_nTroops = nTroops;
        pArmy->AddOfficer(pCommander, true, false);
    }
    return pArmy;
}
} // namespace

// The battle report over the world armies of a campaign: the winners by side, each leading army's
// soldiers before the battle and its losses, and the title left out for a beaten army of kind 2.
TEST_F(AfterBattleTest, TheBattleReportTellsTheWinnersAndEachArmysLosses)
{
    UseEdition(EDITION_FLAG_CIRN);
    CDDModeAfbtBexa* pScreen = Open(Record());
    ASSERT_NE(pScreen, nullptr);
    CCampaignData& campaign = *pScreen->GetAfbtInfo().m_pCampaignData;
    CWorldArmy* pOwn = MakeWorldArmy(campaign, 7, OWN_LORD, 300);
    CWorldArmy* pOther = MakeWorldArmy(campaign, 9, ENEMY_LORD, 120);
    CWorldArmy* pBystander = MakeWorldArmy(campaign, 11, OWN_LORD + 3, 50);
    ASSERT_TRUE(pOwn && pOther && pBystander);
    CWorldArmyList own, other;
    own.Add(pOwn);
    other.Add(pOther);
    CUIntMap losses;
    losses.Set(7, 40);
    struct SCase
    {
        bool bWon;
        int32_t nFirstKind;
        bool bTitle;
    } cases[] = {{true, 0, true}, {false, 0, true}, {false, CDDDlgBattleReportJusk::KIND_WITHOUT_TITLE, false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.bWon ? "won" : "lost");
        pOwn->m_nKind = c.nFirstKind;
        SBattleReportInput input;
        input.bOwnSideWon = c.bWon;
        input.pFirstOwnArmy = pOwn;
        input.pOwnArmies = &own;
        input.pOtherArmies = &other;
        input.pLosses = &losses;
        input.nOwnBefore = 340;
        input.nOwnAfter = 300;
        input.nOtherBefore = 120;
        input.nOtherAfter = 120;
        input.nBackgroundFileID = c.bWon ? 10105 : 10107;
        CDDDlgBattleReportJusk report(CPoint2i(213, 171), input);
        EXPECT_NE(report.m_pBackground, nullptr) << FILE_GetFileName(input.nBackgroundFileID);
        EXPECT_EQ(report.ContainsArmy(pOwn), c.bWon);
        EXPECT_EQ(report.ContainsArmy(pOther), !c.bWon);
        EXPECT_FALSE(report.ContainsArmy(pBystander));
        EXPECT_FALSE(report.ContainsArmy(nullptr));
        EXPECT_EQ(report.GetTextBlock(CDDDlgBattleReportJusk::TEXT_TITLE) != nullptr, c.bTitle);
        EXPECT_EQ(report.GetSprite(CDDDlgBattleReportJusk::SPRITE_PANEL) != nullptr, c.bTitle);
        EXPECT_EQ(report.GetTextBlock(CDDDlgBattleReportJusk::TEXT_DEFEAT_LABEL) != nullptr, c.bTitle);
        // The sides' strengths, and one summary per side: the own army lost 40 of 340, the other
        // army is not in the losses and lost none.
        ASSERT_NE(report.GetTextBlock(CDDDlgBattleReportJusk::TEXT_OWN_BEFORE), nullptr);
        EXPECT_EQ(report.GetTextBlock(CDDDlgBattleReportJusk::TEXT_OWN_BEFORE)->GetTextString(), u"340");
        ASSERT_EQ(report.GetSummaryCount(), 2);
        auto text = [&report](int32_t n, CDDDlgBattleReportJusk::ESummaryPart ePart)
        {
            const CTextBlock* pBlock = report.GetTextBlock(CDDDlgBattleReportJusk::GetSummaryID(n, ePart));
            return pBlock ? pBlock->GetTextString() : u"<none>";
        };
        EXPECT_EQ(text(0, CDDDlgBattleReportJusk::PART_TOTAL), u"340");
        EXPECT_EQ(text(0, CDDDlgBattleReportJusk::PART_KILLED), u"40");
        EXPECT_EQ(text(1, CDDDlgBattleReportJusk::PART_TOTAL), u"120");
        EXPECT_EQ(text(1, CDDDlgBattleReportJusk::PART_KILLED), u"0");
        // Each marshal's portrait: the left one above the left column, the right one to the right.
        const CDDSprite* pLeft =
            report.GetSprite(CDDDlgBattleReportJusk::GetSummaryID(0, CDDDlgBattleReportJusk::PART_MARSHAL_PORTRAIT));
        const CDDSprite* pRight =
            report.GetSprite(CDDDlgBattleReportJusk::GetSummaryID(1, CDDDlgBattleReportJusk::PART_MARSHAL_PORTRAIT));
        ASSERT_TRUE(pLeft && pRight);
        EXPECT_EQ(pLeft->m_nX - report.GetTopLeft().x, 43 - 8);
        EXPECT_EQ(pRight->m_nX - report.GetTopLeft().x, 332 + 202);
    }
}

// Recruiting a general with gold: dragging the slider buys what the gold pays, OK writes the type,
// the count and the balance back, Cancel without the charge leaves the gold as it was.
TEST_F(AfterBattleTest, RecruitingWritesTypeCountAndGoldBackOnlyOnOK)
{
    CDDModeAfbtBexa* pScreen = Open(Record());
    ASSERT_NE(pScreen, nullptr);
    CPerson* pGeneral = pScreen->GetAfbtInfo().m_OwnPersons.FindByID(OWN_LORD);
    ASSERT_NE(pGeneral, nullptr);
    pGeneral->SetUnitType(0);
    pGeneral->SetTroopCount(10);
    for (bool bOk : {false, true})
    {
        SCOPED_TRACE(bOk ? "OK" : "Cancel");
        int32_t nGold = 500000;
        auto* pDialog = new CDDDlgRecruitment("", CPoint2i(213, 455), CPoint2i(550, 195), CPoint2i(610, 195), pGeneral,
                                              &nGold, 9, false);
        pScreen->NewDialog(pDialog);
        const CDDSprite* pBar = pDialog->GetSprite(CDDDlgRecruitment::SPRITE_BAR);
        const CDDSprite* pKnob = pDialog->GetSprite(CDDDlgRecruitment::SPRITE_KNOB);
        ASSERT_TRUE(pBar && pKnob);
        EXPECT_EQ(pDialog->GetGold().GetCount(), 10);
        // The knob dragged to the bar's left end: one soldier, never none.
        Send(WM_LBUTTONDOWN, 0, At(pKnob->m_nX + pKnob->m_nWidth / 2, pKnob->m_nY + pKnob->m_nHeight / 2));
        Send(WM_MOUSEMOVE, 0, At(pBar->m_nX - 30, pBar->m_nY));
        EXPECT_EQ(pDialog->GetGold().GetCount(), 1);
        Send(WM_MOUSEMOVE, 0, At(pBar->m_nX + pBar->m_nWidth / 2, pBar->m_nY));
        Send(WM_LBUTTONUP, 0, At(pBar->m_nX + pBar->m_nWidth / 2, pBar->m_nY));
        const int32_t nCount = pDialog->GetGold().GetCount();
        const int32_t nBalance = pDialog->GetGold().GetGold();
        // Half way along the bar: about half of the slider's 80 steps, which this gold pays.
        EXPECT_GT(nCount, 30);
        EXPECT_LT(nCount, 50);
        ASSERT_NE(pDialog->GetTextBlock(CDDDlgRecruitment::TEXT_COUNT), nullptr);
        const std::string count = std::to_string(nCount);
        EXPECT_EQ(pDialog->GetTextBlock(CDDDlgRecruitment::TEXT_COUNT)->GetTextString(),
                  std::u16string(count.begin(), count.end()));
        ClickSprite(pDialog->GetSprite(bOk ? CDDDlgRecruitment::ID_OK : CDDDlgRecruitment::ID_CANCEL));
        EXPECT_TRUE(pDialog->m_bCloseRequested);
        EXPECT_EQ(pDialog->m_bResult, bOk);
        EXPECT_EQ(pGeneral->GetTroops(), bOk ? nCount : 10);
        EXPECT_EQ(nGold, bOk ? nBalance : 500000);
        PassFrames(2);
    }
}

TEST_F(AfterBattleTest, ARightClickOnAGeneralOpensHisGeneralInfoAndOtherSidesShowLess)
{
    CDDModeAfbtBexa* pScreen = Open(Record());
    ASSERT_NE(pScreen, nullptr);
    const CDDSprite* pPortrait = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT);
    ASSERT_NE(pPortrait, nullptr);
    const CPoint2i centre(pPortrait->m_nX + pPortrait->m_nWidth / 2, pPortrait->m_nY + pPortrait->m_nHeight / 2);
    Send(WM_RBUTTONDOWN, 0, At(centre.x, centre.y));
    auto* pInfo = dynamic_cast<CDDDlgYarvGeneralInfo*>(Dialog());
    ASSERT_NE(pInfo, nullptr);
    ASSERT_NE(pInfo->GetPerson(), nullptr);
    EXPECT_EQ(pInfo->GetPerson()->GetID(), OWN_LORD);
    EXPECT_TRUE(pInfo->GetPages().IsPageEnabled(CGeneralInfoPages::PAGE_ITEMS)) << "his own items";
    EXPECT_FALSE(pInfo->GetPages().IsPageEnabled(CGeneralInfoPages::PAGE_DIVISION));

    // The enemy's lord: no items page; a person of no side opens nothing.
    CPerson* pEnemy = pScreen->GetAfbtInfo().m_aEnemyPersons[0].FindByID(ENEMY_LORD);
    ASSERT_NE(pEnemy, nullptr);
    pScreen->OpenGeneralInfo(pEnemy);
    pInfo = dynamic_cast<CDDDlgYarvGeneralInfo*>(Dialog());
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->GetPerson(), pEnemy);
    EXPECT_FALSE(pInfo->GetPages().IsPageEnabled(CGeneralInfoPages::PAGE_ITEMS));
    CPerson stranger(true);
    stranger.m_nID = 987654;
    CDDDialog* pBefore = Dialog();
    pScreen->OpenGeneralInfo(&stranger);
    EXPECT_EQ(Dialog(), pBefore);

    // The Bexa edition opens its own pop-up on the same pages.
    UseEdition((GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_BEXA);
    pScreen->OpenGeneralInfo(pEnemy);
    auto* pBexa = dynamic_cast<CDDDlgBexaGeneralInfo*>(Dialog());
    ASSERT_NE(pBexa, nullptr);
    EXPECT_EQ(pBexa->GetPerson(), pEnemy);
    EXPECT_EQ(pBexa->m_nDialogID, CDDDlgBexaGeneralInfo::DIALOG_TYPE);
}

// The results' own way to a general, which the screen of the edition without flags keeps: the
// person card of the campaign on him, which only shows him; a network game shows none.
TEST_F(AfterBattleTest, TheResultsOpenThePersonCardOfAGeneral)
{
    for (const bool bNetwork : {false, true})
    {
        SCOPED_TRACE(bNetwork ? "network game" : "campaign");
        CAfbtInfo* pRecord = Record();
        if (bNetwork)
            pRecord->m_nGameType = CDDModeAfbt::GAME_TYPE_NETWORK;
        CDDModeAfbtBexa* pScreen = Open(pRecord);
        ASSERT_NE(pScreen, nullptr);
        while (Dialog())
            pScreen->CloseDialog();
        CPerson* pEnemy = pScreen->GetAfbtInfo().m_aEnemyPersons[0].FindByID(ENEMY_LORD);
        ASSERT_NE(pEnemy, nullptr);
        pScreen->CDDModeAfbt::OpenGeneralInfo(pEnemy);
        auto* pCard = dynamic_cast<CDDDlgPersonnelInfo*>(Dialog());
        if (bNetwork)
        {
            EXPECT_EQ(pCard, nullptr);
            continue;
        }
        ASSERT_NE(pCard, nullptr);
        EXPECT_EQ(pCard->GetPerson(), pEnemy);
        EXPECT_NE(pCard->GetSprite(CDDDlgPersonnelInfo::SPRITE_PORTRAIT), nullptr);
        PassFrames(2);
        ASSERT_EQ(Dialog(), pCard);
        // A click outside its buttons closes it.
        Send(WM_LBUTTONDOWN, 0, At(213 + 5, 171 + 5));
        PassFrames(1);
        EXPECT_EQ(Dialog(), nullptr);
        // The network game's screen opens afresh: this one goes with its record.
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
}

// A network battle's tabs fly the colours the players took in the lobby once the player has an
// army profile; without one, the nations' banners.
TEST_F(AfterBattleTest, ANetworkBattlesBannersAreThePlayersLobbyColours)
{
    const auto bannerPixel = [](const char* pBanner)
    {
        CMyImage banner;
        EXPECT_EQ(banner.LoadBmp(FILE_GetPath(GAME_GetEditionPath(pBanner)).c_str()), 0) << pBanner;
        return banner.GetWidth() > 0 ? banner.GetPixelColor(banner.GetWidth() / 6, 20) : 0u;
    };
    const auto tabPixel = [](int32_t nSet)
    {
        const CDDImageSet* pSet = g_pCurrentMode->GetScene()->GetImageSet(nSet);
        return pSet && pSet->GetImage() ? pSet->GetImage()->GetPixelColor(pSet->GetImage()->GetWidth() / 6, 20) : 0u;
    };
    for (bool bProfile : {false, true})
    {
        if (bProfile)
        {
            CMultiSetupArmy profile(std::make_unique<CPersonRecordList>());
            CFileStream out;
            ASSERT_TRUE(FILE_OpenFile(out, CMultiSetupArmy::FILE_ID, "wb"));
            ASSERT_TRUE(profile.Write(out));
        }
        SRecordChoice choice;
        choice.nGameType = CDDModeAfbt::GAME_TYPE_NETWORK;
        choice.bCampaign = false;
        CAfbtInfo* pRecord = Record(choice);
        // The enemy led battle slot 0 in blue, the player slot 1 in purple.
        pRecord->m_aLordID[0] = ENEMY_LORD;
        pRecord->m_aLordID[1] = OWN_LORD;
        pRecord->m_aNationColor[0] = 4;
        pRecord->m_aNationColor[1] = 5;
        ASSERT_NE(Open(pRecord), nullptr);
        if (bProfile)
        {
            EXPECT_EQ(tabPixel(547), bannerPixel("images\\afbt\\COLORFLAGS\\multiplayer_btn_NationBanner_Purple.bmp"));
            EXPECT_EQ(tabPixel(548), bannerPixel("images\\afbt\\COLORFLAGS\\multiplayer_btn_NationBanner_Blue.bmp"));
        }
        else
        {
            EXPECT_EQ(tabPixel(547), bannerPixel("images\\cmn\\nationflags\\cirn_cmn_btn_NationBanner001.bmp"));
            EXPECT_EQ(tabPixel(548), bannerPixel("images\\cmn\\nationflags\\cirn_cmn_btn_NationBanner002.bmp"));
        }
        // The screen opens afresh with the profile: this one goes with its record.
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
}

// A network battle keeps no campaign: its results stand on the first campaign of the edition's
// start list, which the screen reads for them. A campaign's own results keep their campaign.
TEST_F(AfterBattleTest, ANetworkGamesResultsReadCampaignZeroOfTheStartList)
{
    SRecordChoice choice;
    choice.nGameType = CDDModeAfbt::GAME_TYPE_NETWORK;
    choice.bCampaign = false;
    ASSERT_NE(Open(Record(choice)), nullptr);
    const CCampaignData* pCampaign = static_cast<CDDModeAfbt*>(g_pCurrentMode)->GetCampaignData();
    ASSERT_NE(pCampaign, nullptr);
    EXPECT_EQ(pCampaign->GetCampaignID(), 0);
    EXPECT_GT(pCampaign->GetNationList().GetCount(), 0);
    delete g_pCurrentMode->TakeInterModeData();
    delete g_pCurrentMode;
    g_pCurrentMode = nullptr;

    SRecordChoice campaign;
    campaign.nGameType = CDDModeAfbt::GAME_TYPE_CAMPAIGN;
    CAfbtInfo* pRecord = Record(campaign);
    const CCampaignData* pOwn = pRecord->m_pCampaignData;
    ASSERT_NE(Open(pRecord), nullptr);
    EXPECT_EQ(static_cast<CDDModeAfbt*>(g_pCurrentMode)->GetCampaignData(), pOwn);
}
