// The engagement the player commands, in a real window over the data tree: the command-battle
// question over the world map, the preparation screen of that battle, the battle, its results and
// the world map again. The pictures are saved in <build>/tests/screenshots/ for a person to look at.
#include "frontend/FrontendFixture.h"

#include "afterbattle/DDModeAfbtBexa.h"
#include "battle/Battle.h"
#include "battle/DDModeBattle3D.h"
#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyTurn.h"
#include "campaigndialogs/DDDlgBattleReport.h"
#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "campaigndialogs/DDDlgWrldCommandBttle.h"
#include "castles/Castle.h"
#include "dialogs/DlgHelp.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "platform/VirtualKeys.h"
#include "preparation/DDModeTctcBexa.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "worldmap/DDModeWrld.h"

namespace
{
constexpr int32_t WINDOW_CAMPAIGN = 2;
constexpr int32_t WINDOW_NATION = 5;
constexpr int32_t WINDOW_ARMY_DIVISIONS = 24;

struct WorldMapBattleWindowTest : TGameWindowTest<FrontendTest>
{
    static void Save(const STestFrame& frame, const char* pName) { TEST_SaveFrame(frame, "screenshots", pName); }
    // Plays frames until the screen is current, putting away the help pages a first battle opens
    // (as the player does); false when the screen never comes.
    bool PlayUntilMode(int32_t nMode)
    {
        for (int i = 0; i < 200 && g_nCurrentModeType != nMode; ++i)
        {
            Play(1);
            CloseHelp();
        }
        return g_nCurrentModeType == nMode && g_pCurrentMode;
    }
    // The results ask what becomes of each general taken captive before they let the player go on;
    // he puts each question aside.
    void AnswerCaptiveQuestions()
    {
        for (int i = 0; i < 10; ++i)
        {
            while (dynamic_cast<CDDDlgCapturedCityPersonnelChoice*>(Dialog()))
                g_pCurrentMode->CloseDialog();
            Play(1);
        }
    }
    static void CloseHelp()
    {
        if (g_pCurrentMode && dynamic_cast<CDlgHelp*>(g_pCurrentMode->GetDialog()))
            g_pCurrentMode->CloseDialog();
    }
    // Frames with the help pages kept away; the last one read back.
    STestFrame PlayClosingHelp(int nFrames)
    {
        for (int i = 1; i < nFrames; ++i)
        {
            Play(1);
            CloseHelp();
        }
        return Play(1);
    }
};
} // namespace

TEST_F(WorldMapBattleWindowTest, TheQuestionThePreparationTheBattleTheResultsAndTheMapAgain)
{
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_BATTLE] = 1;
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(WINDOW_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, WINDOW_NATION, 2);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, WINDOW_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    Send(WM_MOUSEMOVE, 0, At(512, 300));

    // The player's army raised at his capital stands at the gates of the first foreign castle.
    CCastle* pCastle = nullptr;
    for (CCastle* p : pCampaign->m_CastleList)
        if (!pCastle && p->GetNationID() > 0 && p->GetNationID() != WINDOW_NATION)
            pCastle = p;
    ASSERT_NE(pCastle, nullptr);
    CCastle* pCapital = pCampaign->FindNation(WINDOW_NATION)->GetCapital();
    ASSERT_NE(pCapital, nullptr);
    CPersonList ranks;
    pCapital->SelectGeneralsForArmy(&ranks, true, WINDOW_ARMY_DIVISIONS, false, false, 0, nullptr);
    ranks.Clear(false);
    CWorldArmy* pArmy = pCapital->RaiseArmyOfType(CWorldArmy::KIND_LAND, pCapital->m_nArmyTypeCode, 8,
                                                  WINDOW_ARMY_DIVISIONS, false, 0, true, -1, 0, false, false, nullptr);
    ASSERT_NE(pArmy, nullptr);
    pCampaign->RemoveArmyFromCellIndex(pArmy, -1);
    pArmy->SetPosition(pCastle->m_ptMapPosition);
    pCampaign->AddArmyToCellIndex(pArmy, -1);
    pMap->GetScrollScene()->CenterOn(pCastle->GetMapPoint());
    ASSERT_TRUE(CWorldArmyTurn(*pCampaign).HandleCastleEngagement(*pArmy, *pCastle));
    ASSERT_NE(dynamic_cast<CDDDlgWrldCommandBttleJusk*>(Dialog()), nullptr);
    Save(Play(3), "CommandBattleQuestion.png");

    // Y: the battle's preparation on the castle's map.
    Send(WM_CHAR, 'Y', 0);
    ASSERT_TRUE(PlayUntilMode(MODE_TCTC));
    if (dynamic_cast<CDlgHelp*>(Dialog()))
        g_pCurrentMode->CloseDialog();
    ClickSprite(Scene()->GetSprite(CDDModeTctc::SPRITE_AUTO_DEPLOY));
    Save(Play(3), "EngagementPreparation.png");
    ClickSprite(Scene()->GetSprite(CDDModeTctcBexa::SPRITE_OK));
    ASSERT_TRUE(PlayUntilMode(MODE_BTTL3D));
    Save(PlayClosingHelp(20), "EngagementBattle.png");
    auto* pBattleScreen = dynamic_cast<CDDModeBattle3D*>(g_pCurrentMode);
    ASSERT_TRUE(pBattleScreen && pBattleScreen->GetBattle());
    pBattleScreen->GetBattle()->m_bBattleOver = true;
    ASSERT_TRUE(PlayUntilMode(MODE_AFBT));
    Save(Play(3), "EngagementResults.png");
    AnswerCaptiveQuestions();
    ClickSprite(Scene()->GetSprite(CDDModeAfbt::SPRITE_OK));
    ASSERT_TRUE(PlayUntilMode(MODE_WRLD));
    auto* pBack = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pBack, nullptr);
    EXPECT_EQ(pBack->GetCampaignData(), pCampaign);
    EXPECT_FALSE(pCampaign->HasPendingEngagement());
    pBack->GetScrollScene()->CenterOn(pCastle->GetMapPoint());
    // The battle's report comes up over the map; the player reads it and puts it away.
    Save(Play(3), "BattleReportOnTheMap.png");
    EXPECT_NE(dynamic_cast<CDDDlgBattleReportJusk*>(Dialog()), nullptr) << "no report after the battle";
    const CDDDialog* pReport = Dialog();
    Key(VK_ESCAPE);
    Save(Play(3), "BackFromTheBattle.png");
    EXPECT_NE(Dialog(), pReport) << "Esc puts the report away";
}
