// The Yarv edition's results screen without a window, on the Yarv pictures of our data tree: the
// factory builds it, its panels stand three to a row from (11, 171), the tabs show the mission's
// picture (or a banner in a tournament), medals come after any battle, the tool-tip line names what
// lies under the mouse, OK goes on by the game type, the portraits carry the family icon and the
// strength bar, the arrows of generals who rose a level bob, and the officers won over after a
// mission are listed after the items.
#include "AfterBattleFixture.h"
#include "campaign/CampaignFixture.h"
#include "campaigndialogs/DDDlgPersonsList.h"
#include "campaigndialogs/DDDlgSpecialItemsList.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DDDlgConfirm.h"
#include "nations/Nation.h"
#include "persons/SpecialItem.h"
#include "shell/FileCatalogue.h"

#include "afterbattle/DDModeAfbtYarv.h"
#include "foundation/FlagWords.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDDialog.h"
#include "ui/ImageSet.h"
#include "ui/TextBlock.h"

using namespace afbt;

namespace
{
constexpr DWORD YARV = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;

struct AfterBattleYarvTest : AfterBattleTest
{
    // The record is made in the edition, so that its generals' faces are the edition's.
    CDDModeAfbtYarv* OpenYarv(SRecordChoice choice = {}, int32_t nMission = 1)
    {
        UseEdition(YARV);
        CAfbtInfo* pRecord = Record(choice);
        if (pRecord->m_pCampaignData)
            pRecord->m_pCampaignData->m_nMissionNumber = nMission;
        return dynamic_cast<CDDModeAfbtYarv*>(Open(pRecord));
    }
};
} // namespace

TEST_F(AfterBattleYarvTest, PanelsStandThreeToARowUnderTheMissionsTabs)
{
    SRecordChoice choice;
    choice.ownDivisions = {0, 3, 7, 8, 9, 10, 11};
    CDDModeAfbtYarv* pScreen = OpenYarv(choice, 7);
    ASSERT_NE(pScreen, nullptr);
    const CPoint2i expected[] = {{11, 171}, {347, 171}, {683, 171}, {11, 303}, {347, 303}, {683, 303}, {11, 435}};
    for (int32_t n = 0; n < 7; ++n)
    {
        const CDDSprite* pPortrait = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + choice.ownDivisions[n]);
        ASSERT_NE(pPortrait, nullptr) << n;
        EXPECT_EQ(pPortrait->GetPosition().x, expected[n].x) << n;
        EXPECT_EQ(pPortrait->GetPosition().y, expected[n].y) << n;
    }
    const CDDSprite* pOwnTab = Sprite(CDDModeAfbt::TAB_OWN);
    const CDDSprite* pEnemyTab = Sprite(CDDModeAfbt::TAB_ENEMY);
    ASSERT_NE(pOwnTab, nullptr);
    ASSERT_NE(pEnemyTab, nullptr);
    EXPECT_EQ(pOwnTab->GetPosition().x, 5);
    EXPECT_EQ(pOwnTab->GetPosition().y, 83);
    EXPECT_EQ(pEnemyTab->GetPosition().x, 515);
    // Both tabs show the picture of the mission fought; a number outside the missions shows the third.
    EXPECT_NE(pScreen->GetTabPicture(0).find("mission7enemy"), std::string::npos);
    EXPECT_EQ(pScreen->GetTabPicture(0), pScreen->GetTabPicture(5));
    // Without an ally no ally tab is made.
    EXPECT_EQ(Sprite(CDDModeAfbt::TAB_ALLY), nullptr);
}

TEST_F(AfterBattleYarvTest, TabPicturesByMissionAndTournament)
{
    CDDModeAfbtYarv* pScreen = OpenYarv({}, 31);
    ASSERT_NE(pScreen, nullptr);
    EXPECT_NE(pScreen->GetTabPicture(0).find("mission3enemy"), std::string::npos);
    delete g_pCurrentMode->TakeInterModeData();
    delete g_pCurrentMode;
    g_pCurrentMode = nullptr;
    SRecordChoice tournament;
    tournament.nGameType = CDDModeAfbt::GAME_TYPE_TOURNAMENT;
    pScreen = OpenYarv(tournament);
    ASSERT_NE(pScreen, nullptr);
    EXPECT_NE(pScreen->GetTabPicture(4).find("NationBanner004"), std::string::npos);
    EXPECT_NE(pScreen->GetTabPicture(9).find("NationBanner001"), std::string::npos);
}

// In a tournament each tab shows its nation's banner: the player's nation on the own tab, the
// enemy commander's on the enemy tab, each from an image set of its own nation.
TEST_F(AfterBattleYarvTest, ATournamentsTabsCarryTheBannersOfThePlayersAndTheEnemysNations)
{
    UseEdition(YARV);
    SRecordChoice tournament;
    tournament.nGameType = CDDModeAfbt::GAME_TYPE_TOURNAMENT;
    CAfbtInfo* pRecord = Record(tournament);
    pRecord->m_pCampaignData->CreateNation(1)->m_nColorIndex = 4;
    pRecord->m_pCampaignData->CreateNation(2)->m_nColorIndex = 6;
    auto* pScreen = dynamic_cast<CDDModeAfbtYarv*>(Open(pRecord));
    ASSERT_NE(pScreen, nullptr);
    const struct
    {
        int32_t nTab;
        int32_t nNation;
        const char* szBanner;
    } cases[] = {{CDDModeAfbt::TAB_OWN, 1, "NationBanner004"}, {CDDModeAfbt::TAB_ENEMY, 2, "NationBanner006"}};
    for (const auto& c : cases)
    {
        const CDDSprite* pTab = Sprite(c.nTab);
        ASSERT_NE(pTab, nullptr) << c.nTab;
        ASSERT_NE(pTab->GetImageSet(), nullptr) << c.nTab;
        EXPECT_EQ(pTab->GetImageSet()->GetID(), CDDModeAfbtYarv::SET_FIRST_NATION_BANNER + c.nNation) << c.nTab;
        EXPECT_TRUE(pTab->IsVisible()) << c.nTab;
        EXPECT_NE(pScreen->GetTabPicture(c.nNation == 1 ? 4 : 6).find(c.szBanner), std::string::npos);
    }
}

TEST_F(AfterBattleYarvTest, MedalsComeAfterAQuickBattleToo)
{
    SRecordChoice choice;
    choice.nMeritScore = 2500;
    CDDModeAfbtYarv* pScreen = OpenYarv(choice);
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(pScreen->GetRewardCount(), 2);
    const CDDSprite* pFirst = Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD);
    const CDDSprite* pSecond = Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD + 1);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pFirst->GetPosition().x, 12);
    EXPECT_EQ(pFirst->GetPosition().y, 732);
    EXPECT_EQ(pSecond->GetPosition().x, 12 + pFirst->m_nWidth + 5);
}

TEST_F(AfterBattleYarvTest, TheToolTipLineNamesWhatLiesUnderTheMouse)
{
    ASSERT_NE(OpenYarv(), nullptr);
    const CDDSprite* pOK = Sprite(CDDModeAfbt::SPRITE_OK);
    ASSERT_NE(pOK, nullptr);
    const CPoint2i onOK = pOK->GetRect().GetCenter();
    Send(WM_MOUSEMOVE, 0, At(onOK.x, onOK.y));
    EXPECT_EQ(Text(CDDModeAfbtYarv::TEXT_TOOLTIP_LINE), u"Leave the field of battle");
    const CPoint2i onPortrait = Sprite(13)->GetRect().GetCenter();
    Send(WM_MOUSEMOVE, 0, At(onPortrait.x, onPortrait.y));
    EXPECT_EQ(Text(CDDModeAfbtYarv::TEXT_TOOLTIP_LINE), u"Right click: the general's record");
    // Nowhere in particular: the line empties.
    Send(WM_MOUSEMOVE, 0, At(1000, 5));
    EXPECT_EQ(Text(CDDModeAfbtYarv::TEXT_TOOLTIP_LINE), u"");
}

struct SYarvLeaveCase
{
    int32_t nGameType;
    bool bCampaign;
    int32_t nMission;
    int32_t nExpectedMode;
};

struct AfterBattleYarvLeaveTest : AfterBattleYarvTest, ::testing::WithParamInterface<SYarvLeaveCase>
{
};

TEST_P(AfterBattleYarvLeaveTest, OKGoesOnByTheGameType)
{
    const SYarvLeaveCase& c = GetParam();
    SRecordChoice choice;
    choice.nGameType = c.nGameType;
    choice.bCampaign = c.bCampaign;
    CDDModeAfbtYarv* pScreen = OpenYarv(choice, c.nMission);
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(pScreen->GetNextMode(), c.nExpectedMode);
    ClickSprite(Sprite(CDDModeAfbt::SPRITE_OK));
    EXPECT_TRUE(IsPending(c.nExpectedMode));
}

// A quick battle and a campaign engagement are not left hanging on the screen: the menu and the
// world map; a mission without its campaign cannot go on and returns to the menu.
INSTANTIATE_TEST_SUITE_P(GameTypes, AfterBattleYarvLeaveTest,
                         ::testing::Values(SYarvLeaveCase{0, true, 1, MODE_MENU}, SYarvLeaveCase{1, true, 1, MODE_WRLD},
                                           SYarvLeaveCase{2, false, 1, MODE_MENU},
                                           SYarvLeaveCase{3, true, 5, MODE_MISSION},
                                           SYarvLeaveCase{3, true, 30, MODE_CMPGNEND},
                                           SYarvLeaveCase{3, false, 5, MODE_MENU},
                                           SYarvLeaveCase{4, true, 1, MODE_TOURNAMENT}));

TEST_F(AfterBattleYarvTest, TheStrengthBarFollowsTheDivisionsSoldiers)
{
    // A full division shows the first row, an empty one the last; half rounds up a row.
    EXPECT_EQ(CDDModeAfbtYarv::GetStrengthRow(80, 80, 20), 0);
    EXPECT_EQ(CDDModeAfbtYarv::GetStrengthRow(0, 80, 20), 19);
    EXPECT_EQ(CDDModeAfbtYarv::GetStrengthRow(40, 80, 20), 9);
    EXPECT_EQ(CDDModeAfbtYarv::GetStrengthRow(120, 80, 20), 0);
    EXPECT_EQ(CDDModeAfbtYarv::GetStrengthRow(10, 0, 20), 19);
}

TEST_F(AfterBattleYarvTest, PortraitsCarryTheFamilyIconAndTheStrengthBar)
{
    UseEdition(YARV);
    CAfbtInfo* pRecord = Record();
    // The lord rules his house; his division is full after the battle. Division 3's general (foot)
    // keeps half his men, division 7's (a smaller kind of division) more than a full one. The
    // battle takes the fallen and the lost (12 + d men here) off first.
    CPerson* pLord = pRecord->m_OwnPersons.FindByID(OWN_LORD);
    pLord->m_dwJob = PERSON_JOB_RULER;
    pLord->m_nTroops = 80 + 12;
    pRecord->m_OwnPersons.FindByID(OWN_LORD + 3)->m_nTroops = 40 + 15;
    pRecord->m_OwnPersons.FindByID(OWN_LORD + 7)->m_nTroops = 60 + 19;
    ASSERT_NE(Open(pRecord), nullptr);
    const struct
    {
        int32_t d;
        int32_t nRow;
    } bars[] = {{0, 0}, {3, 9}, {7, 0}};
    for (const auto& bar : bars)
    {
        const CDDSprite* pPortrait = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + bar.d);
        const CDDSprite* pBar = Sprite(CDDModeAfbtYarv::SPRITE_FIRST_STRENGTH_BAR + 6 + bar.d);
        ASSERT_NE(pBar, nullptr) << bar.d;
        EXPECT_EQ(pBar->m_nRow, bar.nRow) << bar.d;
        EXPECT_EQ(pBar->GetRect().top, pPortrait->GetRect().top + pPortrait->m_nHeight - 29) << bar.d;
        EXPECT_TRUE(pBar->IsVisible()) << bar.d;
    }
    // The ruler's crown on his portrait; his generals are no kin of his.
    const CDDSprite* pCrown = Sprite(CDDModeAfbtYarv::SPRITE_FIRST_FAMILY_ICONS[0] + 6);
    ASSERT_NE(pCrown, nullptr);
    EXPECT_EQ(pCrown->GetRect().left, Sprite(13)->GetRect().left + 2);
    for (int32_t nFirst : CDDModeAfbtYarv::SPRITE_FIRST_FAMILY_ICONS)
        EXPECT_EQ(Sprite(nFirst + 6 + 3), nullptr);
}

TEST_F(AfterBattleYarvTest, ANetworkBattleShowsNeitherFamilyNorStrength)
{
    SRecordChoice choice;
    choice.nGameType = CDDModeAfbt::GAME_TYPE_NETWORK;
    choice.bCampaign = false;
    UseEdition(YARV);
    CAfbtInfo* pRecord = Record(choice);
    pRecord->m_OwnPersons.FindByID(OWN_LORD)->m_dwJob = PERSON_JOB_RULER;
    ASSERT_NE(Open(pRecord), nullptr);
    EXPECT_NE(Sprite(13), nullptr);
    EXPECT_EQ(Sprite(CDDModeAfbtYarv::SPRITE_FIRST_STRENGTH_BAR + 6), nullptr);
    EXPECT_EQ(Sprite(CDDModeAfbtYarv::SPRITE_FIRST_FAMILY_ICONS[0] + 6), nullptr);
    // The unit type still shows.
    EXPECT_NE(Sprite(CDDModeAfbtBexa::SPRITE_FIRST_UNIT_TYPE + 6), nullptr);
}

TEST_F(AfterBattleYarvTest, TheArrowOfAGeneralWhoRoseALevelBobsAndHidesUnderADialog)
{
    UseEdition(YARV);
    CAfbtInfo* pRecord = Record();
    for (CPerson* pPerson : pRecord->m_OwnPersons)
        pPerson->m_nLevel = 99;
    pRecord->m_OwnPersons.FindByID(OWN_LORD)->m_bLevelUpNotice = true;
    CDDModeAfbtYarv* pScreen = dynamic_cast<CDDModeAfbtYarv*>(Open(pRecord));
    ASSERT_NE(pScreen, nullptr);
    // The panels of the screen's own ids, and the arrow above the lord's panel's right end.
    const CDDSprite* pPanel = Sprite(CDDModeAfbtYarv::SPRITE_FIRST_GENERAL_PANEL);
    ASSERT_NE(pPanel, nullptr);
    EXPECT_EQ(pPanel->GetPosition().x, 11 + 78);
    CDDSprite* pArrow = Sprite(CDDModeAfbtYarv::SPRITE_FIRST_LEVEL_UP_ARROW);
    ASSERT_NE(pArrow, nullptr);
    EXPECT_EQ(pArrow->GetPosition().x, 11 + 305);
    EXPECT_EQ(pArrow->GetPosition().y, 171 - 11);
    EXPECT_TRUE(pArrow->IsVisible());
    EXPECT_EQ(Sprite(CDDModeAfbtYarv::SPRITE_FIRST_LEVEL_UP_ARROW + 3), nullptr);
    // It steps through its pictures as the frames pass.
    const int32_t nColumn = pArrow->m_nColumn;
    PassFrames(4);
    EXPECT_NE(pArrow->m_nColumn, nColumn);
    // A dialog hides it; it is back once the dialog has closed.
    // (A modal dialog stops the screen's frames altogether; one that lets them run hides the arrow.)
    auto* pMessage = new CDDDlgClickableMessage(CPoint2i(213, 171), "LOCALTEXT_STD_AFBT_NO_MORE_MEDALS",
                                                FILE_GetFileName(3723), CPoint2i(50, 30));
    pMessage->m_bModal = false;
    pScreen->NewDialog(pMessage);
    PassFrames(2);
    EXPECT_FALSE(pArrow->IsVisible());
    pScreen->CloseDialog();
    PassFrames(2);
    EXPECT_TRUE(pArrow->IsVisible());
    // The film's backdrop waits hidden.
    const CDDSprite* pMovie = Sprite(CDDModeAfbtYarv::SPRITE_MOVIE_BACKGROUND);
    ASSERT_NE(pMovie, nullptr);
    EXPECT_FALSE(pMovie->IsVisible());
}

TEST_F(AfterBattleYarvTest, AGeneralWhoTakesAMedalGetsTheArrow)
{
    UseEdition(YARV);
    SRecordChoice choice;
    choice.nMeritScore = 2000;
    CAfbtInfo* pRecord = Record(choice);
    for (CPerson* pPerson : pRecord->m_OwnPersons)
        pPerson->m_nLevel = 99;
    CDDModeAfbtYarv* pScreen = dynamic_cast<CDDModeAfbtYarv*>(Open(pRecord));
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(Sprite(CDDModeAfbtYarv::SPRITE_FIRST_LEVEL_UP_ARROW + 3), nullptr);
    const CDDSprite* pMedal = Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD);
    ASSERT_NE(pMedal, nullptr);
    const CPoint2i from = pMedal->GetRect().GetCenter();
    const CPoint2i to = Sprite(13 + 3)->GetRect().GetCenter();
    Send(WM_MOUSEMOVE, 0, At(from.x, from.y));
    Send(WM_LBUTTONDOWN, 0, At(from.x, from.y));
    Send(WM_MOUSEMOVE, 0, At(to.x, to.y));
    Send(WM_LBUTTONUP, 0, At(to.x, to.y));
    // The question in the Yarv frame: the default dialog picture, the answers inside it.
    auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(pScreen->GetDialog());
    ASSERT_NE(pQuestion, nullptr);
    ASSERT_NE(pScreen->GetRewardedPerson(), nullptr);
    EXPECT_EQ(pScreen->GetRewardedPerson()->GetID(), OWN_LORD + 3);
    pScreen->ConfirmReward(true);
    pScreen->CloseDialog();
    PassFrames(2);
    const CDDSprite* pArrow = Sprite(CDDModeAfbtYarv::SPRITE_FIRST_LEVEL_UP_ARROW + 3);
    ASSERT_NE(pArrow, nullptr);
    EXPECT_TRUE(pArrow->IsVisible());
    // The second own panel: x 347.
    EXPECT_EQ(pArrow->GetPosition().x, 347 + 305);
}

struct SDefectorCase
{
    int32_t nMission;
    bool bJoins;
};

struct AfterBattleYarvDefectorTest : AfterBattleYarvTest, ::testing::WithParamInterface<SDefectorCase>
{
};

TEST_P(AfterBattleYarvDefectorTest, TheOfficerWonOverIsListedAfterTheItems)
{
    const SDefectorCase& c = GetParam();
    UseEdition(YARV);
    SRecordChoice choice;
    choice.nGameType = CDDModeAfbt::GAME_TYPE_MISSION;
    CAfbtInfo* pRecord = Record(choice);
    CCampaignData& campaign = *pRecord->m_pCampaignData;
    campaign.m_nMissionNumber = c.nMission;
    AddFixtureNation(campaign, 1, "House", 0, 101, 10001);
    AddFixtureNation(campaign, 2, "Rival", 1, 102, 10002);
    CPerson* pOfficer = AddFixturePerson(campaign, 10283, 2, 102, PERSON_JOB_GENERAL);
    campaign.SetOwnerPointers();
    campaign.ConvertLinkIDsToRealPointers();
    // One item of a fallen enemy general: its list comes first.
    CPerson* pFallen = pRecord->m_aEnemyPersons[0].FindByID(ENEMY_LORD + 1);
    pFallen->m_bAlive = false;
    auto* pItem = new CSpecialItem;
    pItem->m_nType = 40;
    pItem->m_nOwnerID = pFallen->m_nID;
    campaign.m_SpecialItemList.Add(pItem);
    CDDModeAfbtYarv* pScreen = dynamic_cast<CDDModeAfbtYarv*>(Open(pRecord));
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(pScreen->GetQueuedDialogCount(), c.bJoins ? 2 : 1);
    EXPECT_EQ(pOfficer->GetCastle()->m_nCastleID, c.bJoins ? 101 : 102);
    PassFrames(1);
    ASSERT_NE(dynamic_cast<CDDDlgSpecialItemsList*>(pScreen->GetDialog()), nullptr);
    pScreen->CloseDialog();
    PassFrames(2);
    auto* pList = dynamic_cast<CDDDlgPersonsList*>(pScreen->GetDialog());
    if (!c.bJoins)
    {
        EXPECT_EQ(pList, nullptr);
        return;
    }
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->GetPersons().GetCount(), 1);
    EXPECT_EQ(*pList->GetPersons().begin(), pOfficer);
}

INSTANTIATE_TEST_SUITE_P(Missions, AfterBattleYarvDefectorTest,
                         ::testing::Values(SDefectorCase{8, true}, SDefectorCase{7, false}, SDefectorCase{12, false}));

TEST_F(AfterBattleYarvTest, PortraitNamesStayWithinThePortrait)
{
    ASSERT_NE(OpenYarv(), nullptr);
    for (int32_t nID : {13, 13 + 3, 63})
    {
        const CDDSprite* pPortrait = Sprite(nID);
        ASSERT_NE(pPortrait, nullptr) << nID;
        const auto* pLabel = dynamic_cast<const CTextBlock*>(pPortrait->GetLabel());
        ASSERT_NE(pLabel, nullptr) << nID;
        EXPECT_LE(pLabel->m_nWidth, pPortrait->m_nWidth) << nID;
    }
}
