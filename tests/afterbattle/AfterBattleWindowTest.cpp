// The results screen in a real window on our data tree, fed by a real battle: the preparation
// screen deploys both armies of a quick battle, the 3-D battle fights for a while, and the
// battle's own after-battle record is handed to the results screen by the mode change, as the
// battle screen hands it at its end. The record is played as a campaign engagement whose merit
// earned three medals, so that the medals show too. The frames read back from the window are saved
// in <build>/tests/screenshots/ (afbt_own.png, afbt_enemy.png, afbt_medal.png; the Yarv screen's
// afbt_yarv_items.png, afbt_yarv_own.png, afbt_yarv_enemy.png; the screen of the edition
// without a flag afbt_jusk_own.png, afbt_jusk_page.png, afbt_jusk_medal.png, afbt_jusk_enemy.png) for a person to look
// at, and checked for what they must show.
#include "preparation/PreparationFixture.h"

#include "AfterBattleFixture.h"
#include "afterbattle/DDModeAfbtBexa.h"
#include "afterbattle/DDModeAfbtJusk.h"
#include "afterbattle/DDModeAfbtYarv.h"
#include "battle/Battle.h"
#include "battle/DDModeBattle3D.h"
#include "campaign/WorldArmy.h"
#include "campaigndialogs/DDDlgBattleReport.h"
#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "campaigndialogs/DDDlgSpecialItemsList.h"
#include "foundation/FlagWords.h"
#include "persons/SpecialItem.h"
#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "ui/GameFont.h"
#include "ui/RenderObjFactory.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
struct AfterBattleWindowTest : TGameWindowTest<prep::PreparationTest>
{
    static void Save(const STestFrame& frame, const char* pName) { TEST_SaveFrame(frame, "screenshots", pName); }
    static CDDSprite* Sprite(int32_t nID) { return g_pCurrentMode->GetScene()->GetSprite(nID); }
    // Where the block's visible text begins and ends on screen.
    static std::pair<int32_t, int32_t> Ink(const CTextBlock& block)
    {
        CGameFont* pFont = UI_GetFont(block.m_nFontID);
        const std::u16string& text = block.GetTextString();
        const size_t nFirst = std::min(text.find_first_not_of(u' '), text.size());
        const int32_t nInk = pFont ? pFont->GetTextSize(text.c_str() + nFirst, 1).cx : 0;
        const int32_t nAll = pFont ? pFont->GetTextSize(text.c_str(), 1).cx : 0;
        if (block.m_nAlignment == TEXT_ALIGN_RIGHT && block.m_nWidth > 0)
            return {block.m_nX + block.m_nWidth - nInk, block.m_nX + block.m_nWidth};
        // Drawn from the left, the text must fit its box or its end is cut off.
        if (block.m_nWidth > 0)
        {
            EXPECT_GE(block.m_nWidth, nAll);
        }
        return {block.m_nX + nAll - nInk, block.m_nX + nAll};
    }
};
} // namespace

TEST_F(AfterBattleWindowTest, ShowsBothSidesOfARealBattleAndGivesAMedal)
{
    CTctcInfo* pRecord = prep::MakeRecord(prep::SArmyChoice{5, -1}, prep::SArmyChoice{5, -1});
    pRecord->m_aDeploymentEdge[0] = 0;
    pRecord->m_aArmyFacing[0].SetAngle(90.0f);
    pRecord->m_aDeploymentEdge[1] = 1;
    pRecord->m_aArmyFacing[1].SetAngle(270.0f);
    CDDModeTctcBexa* pPreparation = Open(pRecord);
    ASSERT_NE(pPreparation, nullptr);
    Play(5);
    ClickSprite(pPreparation->GetScene()->GetSprite(CDDModeTctc::SPRITE_AUTO_DEPLOY));
    Play(2);
    ClickSprite(pPreparation->GetScene()->GetSprite(CDDModeTctcBexa::SPRITE_OK));
    ASSERT_TRUE(PassUntilMode(MODE_BTTL3D));
    Play(40);
    auto* pBattleScreen = dynamic_cast<CDDModeBattle3D*>(g_pCurrentMode);
    ASSERT_NE(pBattleScreen, nullptr);
    ASSERT_NE(pBattleScreen->GetBattle(), nullptr);

    // The battle's own record, built by the mode change as at the battle's end; the battle is gone
    // before the results screen reads it. It is played as a campaign engagement of high merit.
    pBattleScreen->SignalModeChange(MODE_AFBT);
    auto* pInfo = dynamic_cast<CAfbtInfo*>(pBattleScreen->GetInterModeData()->m_pData);
    ASSERT_NE(pInfo, nullptr);
    ASSERT_NE(pInfo->m_pCampaignData, nullptr);
    const int32_t nOwnDivisions = pInfo->m_OwnResults.m_nDivisionCount;
    pInfo->m_nGameType = 1;
    pInfo->m_OwnResults.m_nScore = std::max(pInfo->m_OwnResults.m_nScore, 3000);
    ASSERT_TRUE(PassUntilMode(MODE_AFBT));
    auto* pScreen = dynamic_cast<CDDModeAfbtBexa*>(g_pCurrentMode);
    ASSERT_NE(pScreen, nullptr);
    const CAfbtInfo& info = pScreen->GetAfbtInfo();
    // Both sides' divisions stand in the record in the battle's order: the own army, then enemy slot 0.
    EXPECT_EQ(info.m_nOwnCommanderID, prep::OWN_LORD);
    EXPECT_EQ(info.m_aEnemyCommanderIDs[0], prep::ENEMY_LORD);
    EXPECT_EQ(info.m_aAllyCommanderIDs[0], -1);
    EXPECT_EQ(info.m_aEnemyCommanderIDs[1], -1);
    EXPECT_GT(nOwnDivisions, 0);

    STestFrame own = Play(10);
    Save(own, "afbt_own.png");
    // Every own division with a result has its portrait on screen.
    int32_t nPortraits = 0;
    for (int32_t d = 0; d < CAfbtInfo::DIVISIONS; ++d)
        if (info.m_OwnResults.m_apDivisionResults[d])
        {
            const CDDSprite* pPortrait = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + d);
            ASSERT_NE(pPortrait, nullptr) << d;
            EXPECT_TRUE(pPortrait->IsVisible());
            ++nPortraits;
        }
    EXPECT_GT(nPortraits, 0);
    EXPECT_EQ(pScreen->GetRewardCount(), 3);
    // The medals' strip shows three gold medals.
    const CDDSprite* pMedal = Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD);
    ASSERT_NE(pMedal, nullptr);
    EXPECT_GT(own.Mean(pMedal->GetRect(), 0), own.Mean(pMedal->GetRect(), 2) + 30.0);

    ClickSprite(Sprite(CDDModeAfbt::TAB_ENEMY));
    STestFrame enemy = Play(5);
    Save(enemy, "afbt_enemy.png");
    EXPECT_EQ(pScreen->GetCurrentTab(), CDDModeAfbt::TAB_ENEMY);
    // The pressed tab moved from the own banner to the enemy's, and other generals fill the panels.
    EXPECT_GT(enemy.Difference(own, CRect2i(20, 90, 620, 160)), 2.0);
    EXPECT_GT(enemy.Difference(own, CRect2i(12, 180, 1012, 680)), 0.3);
    ClickSprite(Sprite(CDDModeAfbt::TAB_OWN));
    Play(3);

    // A medal dragged onto the first own general: the question, then his star.
    int32_t nFirst = -1;
    for (int32_t d = 0; d < CAfbtInfo::DIVISIONS && nFirst < 0; ++d)
        if (info.m_OwnResults.m_apDivisionResults[d] && Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + d))
            nFirst = d;
    ASSERT_GE(nFirst, 0);
    const CDDSprite* pPortrait = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + nFirst);
    const CPoint2i from(pMedal->m_nX + pMedal->m_nWidth / 2, pMedal->m_nY + pMedal->m_nHeight * 2 / 3);
    const CPoint2i to(pPortrait->m_nX + 30, pPortrait->m_nY + 40);
    Send(WM_MOUSEMOVE, 0, At(from.x, from.y));
    Send(WM_LBUTTONDOWN, 0, At(from.x, from.y));
    Send(WM_MOUSEMOVE, 0, At(to.x, to.y));
    Send(WM_LBUTTONUP, 0, At(to.x, to.y));
    STestFrame question = Play(5);
    Save(question, "afbt_medal.png");
    ASSERT_NE(pScreen->GetDialog(), nullptr) << "the reward question is not asked";
    CPerson* pGeneral = pScreen->GetRewardedPerson();
    ASSERT_NE(pGeneral, nullptr);
    const int32_t nStars = pGeneral->GetRewardStars();
    pScreen->ConfirmReward(true);
    pScreen->CloseDialog();
    STestFrame rewarded = Play(5);
    Save(rewarded, "afbt_rewarded.png");
    EXPECT_EQ(pGeneral->GetRewardStars(), nStars + 1);
    EXPECT_EQ(pScreen->GetSpriteList(CDDModeAfbt::LIST_REWARDS).GetCount(), 2);

    // OK hands the campaign back to the world map.
    ClickSprite(Sprite(CDDModeAfbt::SPRITE_OK));
    EXPECT_TRUE(IsPending(MODE_WRLD));
}

// The campaign dialogs the results screen opens, in the window: the list of items won from the
// fallen, then the question about a captive with his portrait and the options, one of them chosen.
TEST_F(AfterBattleWindowTest, TheItemsWonAndTheCaptiveQuestionInTheWindow)
{
    UseEdition(EDITION_FLAG_CIRN);
    afbt::SRecordChoice choice;
    choice.nGameType = 1;
    choice.enemyDivisions = {0, 1, 2};
    CAfbtInfo* pRecord = afbt::MakeRecord(choice);
    pRecord->m_OwnResults.m_bArmyFlag = 1;
    CPerson* pFallen = pRecord->m_aEnemyPersons[0].FindByID(afbt::ENEMY_LORD + 1);
    ASSERT_NE(pFallen, nullptr);
    pFallen->m_bAlive = false;
    for (int32_t i = 0; i < 4; ++i)
    {
        auto* pItem = new CSpecialItem;
        pItem->m_nType = 40 + i;
        pItem->m_nOwnerID = pFallen->m_nID;
        pRecord->m_pCampaignData->m_SpecialItemList.Add(pItem);
    }
    CPerson* pCaptive = pRecord->m_aEnemyPersons[0].FindByID(afbt::ENEMY_LORD + 2);
    ASSERT_NE(pCaptive, nullptr);
    pCaptive->m_bListed = true;
    pCaptive->m_nLuck = -1000;
    auto* pHandOver = new CDDInterModeData;
    pHandOver->m_nPrevMode = MODE_BTTL3D;
    pHandOver->m_pData = pRecord;
    ASSERT_GE(GAME_Init(pHandOver, MODE_AFBT), 0);
    auto* pScreen = dynamic_cast<CDDModeAfbtBexa*>(g_pCurrentMode);
    ASSERT_NE(pScreen, nullptr);

    STestFrame items = Play(5);
    Save(items, "afbt_items_list.png");
    auto* pList = dynamic_cast<CDDDlgSpecialItemsList*>(pScreen->GetDialog());
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->GetEntrySprites().GetCount(), 4);
    // The icons stand out from the dialog's dark panel.
    const CDDSprite* pIcon = *pList->GetEntrySprites().begin();
    const CRect2i iconRect = pIcon->GetRect();
    EXPECT_GT(items.Mean(iconRect, 0), 40.0);
    ClickSprite(pList->GetSprite(CDDDlgSpecialItemsList::SPRITE_OK));

    Play(3);
    auto* pQuestion = dynamic_cast<CDDDlgCapturedCityPersonnelChoice*>(pScreen->GetDialog());
    ASSERT_NE(pQuestion, nullptr);
    EXPECT_EQ(pQuestion->GetPerson(), pCaptive);
    ClickSprite(
        pQuestion->GetSprite(CDDDlgMessageWithOptions::FIRST_OPTION_SPRITE + CDDModeAfbtBexa::CAPTIVE_HIRE - 1));
    STestFrame question = Play(3);
    Save(question, "afbt_captive_question.png");
    EXPECT_EQ(pQuestion->m_nSelectedOption, CDDModeAfbtBexa::CAPTIVE_HIRE);
    const CDDSprite* pPortrait = pQuestion->GetSprite(CDDDlgCapturedCityPersonnelChoice::SPRITE_PORTRAIT);
    ASSERT_NE(pPortrait, nullptr);
    EXPECT_GT(pPortrait->m_nWidth, 32);
    ClickSprite(pQuestion->GetSprite(CDDDlgMessageWithOptions::BUTTON_OK));
    Play(3);
    EXPECT_EQ(pScreen->GetDialog(), nullptr);
    EXPECT_EQ(pScreen->GetHiredCaptiveCount(), 1);

    // The world map's report of such a battle, over the campaign's armies of the two commanders.
    CCampaignData& campaign = *pScreen->GetAfbtInfo().m_pCampaignData;
    CWorldArmy* pOwn = campaign.CreateWorldArmy(7);
    CWorldArmy* pOther = campaign.CreateWorldArmy(9);
    ASSERT_TRUE(pOwn && pOther);
    pOwn->AddOfficer(campaign.FindPerson(afbt::OWN_LORD), true, false);
    pOther->AddOfficer(campaign.FindPerson(afbt::ENEMY_LORD), true, false);
    CWorldArmyList own, other;
    own.Add(pOwn);
    other.Add(pOther);
    CUIntMap losses;
    losses.Set(7, 12);
    losses.Set(9, 45);
    SBattleReportInput input;
    input.bOwnSideWon = true;
    input.pFirstOwnArmy = pOwn;
    input.pOwnArmies = &own;
    input.pOtherArmies = &other;
    input.pLosses = &losses;
    input.nOwnBefore = 72;
    input.nOwnAfter = 60;
    input.nOtherBefore = 105;
    input.nOtherAfter = 60;
    input.nBackgroundFileID = 10105;
    pScreen->NewDialog(new CDDDlgBattleReportJusk(CPoint2i(213, 171), input));
    STestFrame report = Play(3);
    Save(report, "battle_report.png");
    ASSERT_NE(pScreen->GetDialog(), nullptr);
    Click(400, 400);
    Play(2);
    EXPECT_EQ(pScreen->GetDialog(), nullptr);
}

TEST_F(AfterBattleWindowTest, TheYarvResultsOfAMissionWithItsItemsTabsAndStatistics)
{
    UseEdition((GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV);
    afbt::SRecordChoice choice;
    choice.nGameType = CDDModeAfbt::GAME_TYPE_MISSION;
    choice.nMeritScore = 3000;
    // A full army of twelve divisions: four rows of panels above the medals.
    choice.ownDivisions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    choice.enemyDivisions = {0, 1, 2};
    CAfbtInfo* pRecord = afbt::MakeRecord(choice);
    pRecord->m_pCampaignData->m_nMissionNumber = 8;
    // The lord rules his house and rose a level; his second general lost half his men.
    CPerson* pLord = pRecord->m_OwnPersons.FindByID(afbt::OWN_LORD);
    pLord->m_dwJob = PERSON_JOB_RULER;
    for (CPerson* pPerson : pRecord->m_OwnPersons)
        pPerson->m_nLevel = 99;
    pLord->m_bLevelUpNotice = true;
    pRecord->m_OwnPersons.FindByID(afbt::OWN_LORD + 1)->m_nTroops = 40;
    CPerson* pFallen = pRecord->m_aEnemyPersons[0].FindByID(afbt::ENEMY_LORD + 1);
    ASSERT_NE(pFallen, nullptr);
    pFallen->m_bAlive = false;
    for (int32_t i = 0; i < 2; ++i)
    {
        auto* pItem = new CSpecialItem;
        pItem->m_nType = 40 + i;
        pItem->m_nOwnerID = pFallen->m_nID;
        pRecord->m_pCampaignData->m_SpecialItemList.Add(pItem);
    }
    auto* pHandOver = new CDDInterModeData;
    pHandOver->m_nPrevMode = MODE_BTTL3D;
    pHandOver->m_pData = pRecord;
    ASSERT_GE(GAME_Init(pHandOver, MODE_AFBT), 0);
    auto* pScreen = dynamic_cast<CDDModeAfbtYarv*>(g_pCurrentMode);
    ASSERT_NE(pScreen, nullptr);

    // The items won open first, in the Yarv frame.
    STestFrame items = Play(5);
    Save(items, "afbt_yarv_items.png");
    auto* pList = dynamic_cast<CDDDlgSpecialItemsList*>(pScreen->GetDialog());
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetEntrySprites().GetCount(), 2);
    ClickSprite(pList->GetSprite(CDDDlgSpecialItemsList::SPRITE_OK));
    Play(3);
    EXPECT_EQ(pScreen->GetDialog(), nullptr);

    // The own side: five panels, three medals, the mission's statistics along the top.
    const CDDSprite* pMedal = Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD);
    ASSERT_NE(pMedal, nullptr);
    const CPoint2i onMedal = pMedal->GetRect().GetCenter();
    Send(WM_MOUSEMOVE, 0, At(onMedal.x, onMedal.y));
    STestFrame own = Play(5);
    Save(own, "afbt_yarv_own.png");
    EXPECT_EQ(pScreen->GetRewardCount(), 3);
    for (int32_t d = 0; d < 12; ++d)
    {
        const CDDSprite* pPortrait = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + d);
        ASSERT_NE(pPortrait, nullptr) << d;
        EXPECT_TRUE(pPortrait->IsVisible());
        // A face, not an empty frame.
        EXPECT_GT(own.Mean(pPortrait->GetRect(), 0) + own.Mean(pPortrait->GetRect(), 1), 20.0) << d;
    }
    // The fourth row's icons end above the strip of the tool-tip line and the medals, which a gap
    // of the landscape keeps apart from the panels.
    for (int32_t d = 9; d < 12; ++d)
    {
        const CDDSprite* pType = Sprite(CDDModeAfbtBexa::SPRITE_FIRST_UNIT_TYPE + 6 + d);
        ASSERT_NE(pType, nullptr) << d;
        EXPECT_LE(pType->GetRect().bottom, 690) << d;
    }
    EXPECT_LE(pMedal->GetRect().bottom, 768);
    // The lord's arrow bobs beside his panel; the strength bars lie on the portraits.
    const CDDSprite* pArrow = Sprite(CDDModeAfbtYarv::SPRITE_FIRST_LEVEL_UP_ARROW);
    ASSERT_NE(pArrow, nullptr);
    EXPECT_TRUE(pArrow->IsVisible());
    EXPECT_GT(own.Mean(pArrow->GetRect(), 1), own.Mean(pArrow->GetRect(), 2) + 20.0);
    EXPECT_NE(Sprite(CDDModeAfbtYarv::SPRITE_FIRST_FAMILY_ICONS[0] + 6), nullptr);
    EXPECT_NE(Sprite(CDDModeAfbtYarv::SPRITE_FIRST_STRENGTH_BAR + 6 + 1), nullptr);
    EXPECT_NE(g_pCurrentMode->GetScene()->GetTextBlock(CDDModeAfbtBexa::TEXT_FIRST_STATISTIC), nullptr);
    // Along the statistics line every caption, then its count, each ends before the next begins.
    std::vector<const CTextBlock*> line;
    for (int32_t i = 0; i < 4; ++i)
    {
        line.push_back(g_pCurrentMode->GetScene()->GetTextBlock(CDDModeAfbtYarv::TEXT_FIRST_STATISTICS_CAPTION + i));
        line.push_back(g_pCurrentMode->GetScene()->GetTextBlock(CDDModeAfbtBexa::TEXT_FIRST_STATISTIC + i));
    }
    for (size_t k = 0; k < line.size(); ++k)
        ASSERT_NE(line[k], nullptr) << k;
    for (size_t k = 0; k + 1 < line.size(); ++k)
        EXPECT_LT(Ink(*line[k]).second, Ink(*line[k + 1]).first) << k;
    EXPECT_LE(Ink(*line.back()).second, 1024);
    // Each own portrait stands on its cover; the enemy's covers hide with their portraits.
    for (int32_t d = 0; d < 12; ++d)
    {
        const CDDSprite* pCover = Sprite(CDDModeAfbtYarv::SPRITE_FIRST_OWN_COVER + d);
        ASSERT_NE(pCover, nullptr) << d;
        EXPECT_TRUE(pCover->IsVisible()) << d;
        const CRect2i portrait = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + d)->GetRect();
        EXPECT_EQ(pCover->GetRect().left, portrait.left + 2) << d;
        EXPECT_EQ(pCover->GetRect().top, portrait.top + 104) << d;
    }
    const CRect2i firstCover = Sprite(CDDModeAfbtYarv::SPRITE_FIRST_OWN_COVER)->GetRect();
    EXPECT_GT(own.Mean(firstCover, 0), own.Mean(firstCover, 2) + 20.0);
    ASSERT_NE(Sprite(CDDModeAfbtYarv::SPRITE_FIRST_ENEMY_COVER), nullptr);
    EXPECT_FALSE(Sprite(CDDModeAfbtYarv::SPRITE_FIRST_ENEMY_COVER)->IsVisible());

    // A medal dragged onto the second general: the question in the Yarv frame.
    const CPoint2i from = pMedal->GetRect().GetCenter();
    const CPoint2i to = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + 1)->GetRect().GetCenter();
    Send(WM_LBUTTONDOWN, 0, At(from.x, from.y));
    Send(WM_MOUSEMOVE, 0, At(to.x, to.y));
    Send(WM_LBUTTONUP, 0, At(to.x, to.y));
    STestFrame question = Play(5);
    Save(question, "afbt_yarv_medal.png");
    ASSERT_NE(pScreen->GetDialog(), nullptr);
    pScreen->ConfirmReward(true);
    pScreen->CloseDialog();
    Play(3);
    ASSERT_NE(Sprite(CDDModeAfbtYarv::SPRITE_FIRST_LEVEL_UP_ARROW + 1), nullptr);

    ClickSprite(Sprite(CDDModeAfbt::TAB_ENEMY));
    STestFrame enemy = Play(5);
    Save(enemy, "afbt_yarv_enemy.png");
    EXPECT_EQ(pScreen->GetCurrentTab(), CDDModeAfbt::TAB_ENEMY);
    EXPECT_TRUE(Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + 50)->IsVisible());
    EXPECT_TRUE(Sprite(CDDModeAfbtYarv::SPRITE_FIRST_ENEMY_COVER)->IsVisible());
    EXPECT_FALSE(Sprite(CDDModeAfbtYarv::SPRITE_FIRST_OWN_COVER)->IsVisible());

    // OK: the next mission's briefing.
    ClickSprite(Sprite(CDDModeAfbt::SPRITE_OK));
    EXPECT_TRUE(IsPending(MODE_MISSION));
}

TEST_F(AfterBattleWindowTest, TheResultsWithoutAFlagStandAsATreeWithTheirFigures)
{
    UseEdition(GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED);
    afbt::SRecordChoice choice;
    choice.nGameType = CDDModeAfbt::GAME_TYPE_CAMPAIGN;
    // Merit enough for two medals at this edition's rate.
    choice.nMeritScore = 10000;
    choice.ownDivisions = {0, 1, 2, 3, 4};
    choice.enemyDivisions = {0, 1, 2};
    // The enemy's second general fell with five items; the own third general fell too.
    CAfbtInfo* pRecord = afbt::MakeRecord(choice);
    CPerson* pFallen = pRecord->m_aEnemyPersons[0].FindByID(afbt::ENEMY_LORD + 1);
    ASSERT_NE(pFallen, nullptr);
    pFallen->m_bAlive = false;
    pRecord->m_OwnResults.m_apDivisionResults[2]->m_bCommanderFallen = 1;
    // The second division's page: four battalions of cavalry, some lost, some killed.
    for (int32_t k = 0; k < 4; ++k)
    {
        auto* pBattalion = new CBattleResults;
        pBattalion->m_pCommander = pRecord->m_OwnPersons.FindByID(afbt::OWN_LORD + 1 + k % 3);
        pBattalion->m_nUnitKind = k == 3 ? 3 : 2;
        pBattalion->m_nSurvivors = 14 + 3 * k;
        pBattalion->m_nLost = k;
        pBattalion->m_nKilled = 2 * k;
        pBattalion->m_bCommanderFallen = k == 1;
        pRecord->m_OwnResults.m_apDivisionResults[1]->m_apBattalionResults[k] = pBattalion;
    }
    for (int32_t i = 0; i < 5; ++i)
    {
        auto* pItem = new CSpecialItem;
        pItem->m_nType = 40 + i;
        pItem->m_nOwnerID = pFallen->m_nID;
        pRecord->m_pCampaignData->m_SpecialItemList.Add(pItem);
    }
    auto* pHandOver = new CDDInterModeData;
    pHandOver->m_nPrevMode = MODE_BTTL3D;
    pHandOver->m_pData = pRecord;
    ASSERT_GE(GAME_Init(pHandOver, MODE_AFBT), 0);
    auto* pScreen = dynamic_cast<CDDModeAfbtJusk*>(g_pCurrentMode);
    ASSERT_NE(pScreen, nullptr);

    // The own side: the lord alone at the top, four generals in a row under him, their figures.
    STestFrame own = Play(5);
    Save(own, "afbt_jusk_own.png");
    const CDDSprite* pLord = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT);
    ASSERT_NE(pLord, nullptr);
    EXPECT_TRUE(pLord->IsVisible());
    // The enemy's banner stands clear of the lord's portrait in the middle of the header.
    ASSERT_NE(Sprite(CDDModeAfbt::TAB_ENEMY), nullptr);
    EXPECT_GE(Sprite(CDDModeAfbt::TAB_ENEMY)->GetRect().left, pLord->GetRect().right);
    for (int32_t d = 1; d < 5; ++d)
    {
        const CDDSprite* pGeneral = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + d);
        ASSERT_NE(pGeneral, nullptr) << d;
        EXPECT_GT(pGeneral->GetPosition().y, pLord->GetRect().bottom) << d;
        const CTextBlock* pFigure = g_pCurrentMode->GetScene()->GetTextBlock(CDDModeAfbtJusk::OWN_FIGURE_IDS[0] + d);
        ASSERT_NE(pFigure, nullptr) << d;
        EXPECT_TRUE(pFigure->IsVisible()) << d;
    }

    ASSERT_NE(Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD + 1), nullptr);
    EXPECT_TRUE(Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD + 1)->IsVisible());
    EXPECT_EQ(Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD + 2), nullptr);
    // The five items won stand as buttons under their caption, four and one, clear of the totals
    // and the portraits; the fallen general's cross is drawn over his face.
    ASSERT_EQ(pScreen->GetSpriteList(CDDModeAfbt::LIST_ITEMS).GetCount(), 5);
    const CDDSprite* pFifth = Sprite(CDDModeAfbt::SPRITE_FIRST_ITEM + 4);
    ASSERT_NE(pFifth, nullptr);
    EXPECT_EQ(pFifth->GetPosition().x, 720);
    EXPECT_GT(pFifth->GetPosition().y, Sprite(CDDModeAfbt::SPRITE_FIRST_ITEM)->GetRect().bottom);
    EXPECT_GT(own.Colours(Sprite(CDDModeAfbt::SPRITE_FIRST_ITEM)->GetRect()), 4u);
    const CDDSprite* pCross = Sprite(CDDModeAfbtJusk::SPRITE_FIRST_KILLED_MARKER + 2);
    ASSERT_NE(pCross, nullptr);
    const CRect2i cross = pCross->GetRect();
    EXPECT_GT(own.Mean(cross, 0) - own.Mean(cross, 2), 10.0) << "no red over the fallen general";

    // The mouse on the second general: his division's page of battalions.
    const CDDSprite* pSecond = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + 1);
    ASSERT_NE(pSecond, nullptr);
    Send(WM_MOUSEMOVE, 0, At(pSecond->m_nX + 30, pSecond->m_nY + 30));
    STestFrame page = Play(5);
    Save(page, "afbt_jusk_page.png");
    EXPECT_EQ(pScreen->GetCurrentDivisionPanel(0), 1);
    const CDDSprite* pRowPortrait = Sprite(114 + 4 + 3);
    ASSERT_NE(pRowPortrait, nullptr);
    EXPECT_GT(page.Colours(pRowPortrait->GetRect()), 20u) << "the battalion commander's face is not drawn";
    const CDDSprite* pIcon = Sprite(516 + 80);
    ASSERT_NE(pIcon, nullptr);
    EXPECT_GT(page.Colours(pIcon->GetRect()), 3u);
    // The four rows are joined: the column down them and the line into the last row, in gold.
    for (int32_t nConnector : {26000, 26012, 26016})
    {
        const CDDSprite* pLine = Sprite(nConnector);
        ASSERT_NE(pLine, nullptr) << nConnector;
        EXPECT_TRUE(pLine->IsVisible()) << nConnector;
        EXPECT_GT(page.Mean(pLine->GetRect(), 0) - page.Mean(pLine->GetRect(), 2), 40.0) << nConnector;
    }
    Send(WM_MOUSEMOVE, 0, At(1000, 600));
    Play(2);
    EXPECT_EQ(pScreen->GetCurrentDivisionPanel(0), -1);

    // A medal dragged onto the second general and given.
    CPerson* pGeneral = pScreen->GetAfbtInfo().m_OwnPersons.FindByID(afbt::OWN_LORD + 1);
    ASSERT_NE(pGeneral, nullptr);
    const CDDSprite* pMedal = Sprite(CDDModeAfbt::SPRITE_FIRST_REWARD);
    const CDDSprite* pTarget = Sprite(CDDModeAfbt::SPRITE_FIRST_PORTRAIT + 1);
    const CPoint2i from(pMedal->m_nX + pMedal->m_nWidth / 2, pMedal->m_nY + pMedal->m_nHeight / 2);
    const CPoint2i to(pTarget->m_nX + 20, pTarget->m_nY + 20);
    Send(WM_MOUSEMOVE, 0, At(from.x, from.y));
    Send(WM_LBUTTONDOWN, 0, At(from.x, from.y));
    Play(2);
    Send(WM_MOUSEMOVE, 0, At(to.x, to.y));
    Play(2);
    Send(WM_LBUTTONUP, 0, At(to.x, to.y));
    STestFrame question = Play(5);
    Save(question, "afbt_jusk_medal.png");
    ASSERT_NE(pScreen->GetDialog(), nullptr);
    Click(213 + 333 + 40, 171 + 298 + 14);
    Play(3);
    EXPECT_EQ(pScreen->GetDialog(), nullptr);
    EXPECT_EQ(pGeneral->GetRewardStars(), 1);

    // The enemy's tab: his portraits and figures, the own ones gone.
    ClickSprite(Sprite(CDDModeAfbt::TAB_ENEMY));
    STestFrame enemy = Play(5);
    Save(enemy, "afbt_jusk_enemy.png");
    EXPECT_FALSE(pLord->IsVisible());
    const CTextBlock* pEnemyFigure = g_pCurrentMode->GetScene()->GetTextBlock(CDDModeAfbtJusk::ENEMY_FIGURE_IDS[0] + 1);
    ASSERT_NE(pEnemyFigure, nullptr);
    EXPECT_TRUE(pEnemyFigure->IsVisible());

    ClickSprite(Sprite(CDDModeAfbt::SPRITE_OK));
    EXPECT_TRUE(IsPending(MODE_WRLD));
}
