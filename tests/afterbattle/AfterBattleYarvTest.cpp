// The Yarv edition's results screen without a window, on the Yarv pictures of our data tree: the
// factory builds it, its panels stand three to a row from (11, 171), the tabs show the mission's
// picture (or a banner in a tournament), medals come after any battle, the tool-tip line names what
// lies under the mouse, and OK goes on by the game type.
#include "AfterBattleFixture.h"

#include "afterbattle/DDModeAfbtYarv.h"
#include "foundation/FlagWords.h"
#include "ui/DDCmdBtn.h"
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
