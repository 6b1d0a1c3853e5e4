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
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DlgHelp.h"
#include "foundation/SysClock.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "platform/VirtualKeys.h"
#include "preparation/DDModeTctcBexa.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "worldmap/DDModeWrld.h"

#include <cstdlib>

namespace
{
constexpr int32_t WINDOW_CAMPAIGN = 2;
constexpr int32_t WINDOW_NATION = 5;
constexpr int32_t WINDOW_ARMY_DIVISIONS = 24;
// The player's march onto the castle: a few steps of the map, all in view.
constexpr int32_t WINDOW_MARCH_DISTANCE = 150;
// More frames than any round of the start campaign takes.
constexpr int32_t WINDOW_ROUND_FRAMES = 6000;
// Frames of the battle at its fastest before the player leaves the field.
constexpr int32_t WINDOW_BATTLE_FRAMES = 60;

struct WorldMapBattleWindowTest : TGameWindowTest<FrontendTest>
{
    // A battle out of a campaign draws its seed from the calendar: the same day on every run
    // gives the same battle, and so the same month after it.
    void SetUp() override
    {
        SYS_SetCalendarSource(TestCalendar);
        TGameWindowTest<FrontendTest>::SetUp();
    }
    void TearDown() override
    {
        TGameWindowTest<FrontendTest>::TearDown();
        SYS_SetCalendarSource(nullptr);
    }
    static DWORD TestCalendar() { return 1765843200; }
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
    // The battle's report and the month's news are read and put away; another of the player's
    // armies meeting a battle of its own is left to be reckoned.
    static void PutAwayNotices()
    {
        if (dynamic_cast<CDDDlgWrldCommandBttle*>(Dialog()))
            Send(WM_CHAR, 'N', 0);
        else if (dynamic_cast<CDDDlgBattleReport*>(Dialog()) || dynamic_cast<CDDDlgClickableImage*>(Dialog()))
            Key(VK_ESCAPE);
    }
    // A new campaign of the start list for the player's nation, opened on the world map with the
    // help pages already seen; null when it does not open.
    CDDModeWrld* OpenNewCampaign()
    {
        if (!g_pOptionsInfo)
            g_pOptionsInfo = new COptionsInfo;
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_BATTLE] = 1;
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(WINDOW_CAMPAIGN);
        if (!pCampaign)
            return nullptr;
        FRONTEND_PrepareNewCampaign(*pCampaign, WINDOW_NATION, 2);
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, WINDOW_CAMPAIGN);
        if (GAME_Init(pRecord, MODE_WRLD) < 0)
            return nullptr;
        Send(WM_MOUSEMOVE, 0, At(512, 300));
        // The notices of the first turn (an ageing ruler's, the court's) are read and put away.
        for (int i = 0; i < 10 && g_pCurrentMode; ++i)
        {
            Play(1);
            if (g_pCurrentMode->GetDialog())
                g_pCurrentMode->CloseDialog();
        }
        return dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    }
    // The castle of another nation nearest the player's capital with no army in the field before
    // its gates, so that the battle there is for the castle itself.
    static CCastle* FirstForeignCastle(CCampaignData& campaign)
    {
        const CCastle* pCapital = campaign.FindNation(WINDOW_NATION)->GetCapital();
        CCastle* pNearest = nullptr;
        int64_t nNearest = 0;
        for (CCastle* pCastle : campaign.m_CastleList)
        {
            if (pCastle->GetNationID() <= 0 || pCastle->GetNationID() == WINDOW_NATION || !pCapital)
                continue;
            const CPoint2i gates = pCastle->m_ptMapPosition;
            bool bGuarded = false;
            for (int32_t i = 1; i <= campaign.m_WorldArmyList.GetCount(); ++i)
                if (const CWorldArmy* pArmy = campaign.m_WorldArmyList.GetAt(i))
                    bGuarded = bGuarded || (std::abs(pArmy->m_ptPosition.x - gates.x) <= 2 * WINDOW_MARCH_DISTANCE &&
                                            std::abs(pArmy->m_ptPosition.y - gates.y) <= 2 * WINDOW_MARCH_DISTANCE);
            const int64_t dx = gates.x - pCapital->m_ptMapPosition.x;
            const int64_t dy = gates.y - pCapital->m_ptMapPosition.y;
            if (!bGuarded && (!pNearest || dx * dx + dy * dy < nNearest))
            {
                pNearest = pCastle;
                nNearest = dx * dx + dy * dy;
            }
        }
        return pNearest;
    }
    // The player's army raised at his capital, standing at the point.
    static CWorldArmy* RaiseArmyAt(CCampaignData& campaign, const CPoint2i& pt)
    {
        CCastle* pCapital = campaign.FindNation(WINDOW_NATION)->GetCapital();
        if (!pCapital)
            return nullptr;
        CPersonList ranks;
        pCapital->SelectGeneralsForArmy(&ranks, true, WINDOW_ARMY_DIVISIONS, false, false, 0, nullptr);
        ranks.Clear(false);
        CWorldArmy* pArmy =
            pCapital->RaiseArmyOfType(CWorldArmy::KIND_LAND, pCapital->m_nArmyTypeCode, 8, WINDOW_ARMY_DIVISIONS, false,
                                      0, true, -1, 0, false, false, nullptr);
        if (!pArmy)
            return nullptr;
        campaign.RemoveArmyFromCellIndex(pArmy, -1);
        pArmy->SetPosition(pt);
        campaign.AddArmyToCellIndex(pArmy, -1);
        return pArmy;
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
    CDDModeWrld* pMap = OpenNewCampaign();
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pCampaign = pMap->GetCampaignData();

    // The player's army raised at his capital stands at the gates of the nearest open foreign castle.
    CCastle* pCastle = FirstForeignCastle(*pCampaign);
    ASSERT_NE(pCastle, nullptr);
    CWorldArmy* pArmy = RaiseArmyAt(*pCampaign, pCastle->m_ptMapPosition);
    ASSERT_NE(pArmy, nullptr);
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

// The whole road as a player plays it: his army a few steps from a castle of a nation at war with
// his is picked with a click and ordered onto the castle with another; Enter ends the turn; the
// army marches in his nation's place of the round and the command-battle question stops it; Y,
// the preparation screen, the battle sped up to its fastest, the results; back on the map the
// castle shows its owner (the player's when he took it, else its nation's), the round goes on, the
// month has turned, and a beaten army is gone or has fallen back from the gates.
TEST_F(WorldMapBattleWindowTest, TheArmyMarchesOnTheCastleFightsAndTheMonthTurns)
{
    CDDModeWrld* pMap = OpenNewCampaign();
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pCampaign = pMap->GetCampaignData();

    CCastle* pCastle = FirstForeignCastle(*pCampaign);
    ASSERT_NE(pCastle, nullptr);
    const int32_t nHolderID = pCastle->GetNationID();
    const CPoint2i gates = pCastle->m_ptMapPosition;
    CWorldArmy* pArmy = RaiseArmyAt(*pCampaign, CPoint2i(gates.x - WINDOW_MARCH_DISTANCE, gates.y));
    ASSERT_NE(pArmy, nullptr);
    const int32_t nArmyID = pArmy->GetID();
    pArmy->m_bComputerControlled = false;
    pArmy->m_nSupplies = 1000;
    pArmy->StartTurn();
    // Only a castle of a nation at war stops a march.
    pCampaign->FindNation(WINDOW_NATION)->DeclareWar(pCastle->GetNation(), 0, 0, nullptr, nullptr);
    pMap->CreateMissingArmySprites();
    pMap->UpdateArmySprite(*pArmy);
    CDDScrollScene* pScene = pMap->GetScrollScene();
    pScene->CenterOn(CPoint2i(gates.x - WINDOW_MARCH_DISTANCE / 2, gates.y));
    Save(Play(3), "RoadArmyBeforeTheMarch.png");
    const CPoint2i armyAt = pArmy->m_ptPosition - pScene->m_rcView.GetTopLeft();
    const CPoint2i castleAt = gates - pScene->m_rcView.GetTopLeft();
    // The map's first help page is put away, as the player does, before the army is picked.
    CloseHelp();
    Click(armyAt.x, armyAt.y);
    Play(3);
    ASSERT_TRUE(pMap->m_bMoveMode) << "the click did not pick the army with an order armed";
    Send(WM_MOUSEMOVE, 0, At(castleAt.x, castleAt.y));
    Save(Play(3), "RoadArmyOrdered.png");
    Click(castleAt.x, castleAt.y);
    Play(1);
    ASSERT_EQ(gates, pArmy->m_ptDestination) << "the click on the castle gave no order";
    const CDate start = pCampaign->m_Date;

    // The army sets out at once, a step a frame, until it meets the castle.
    ASSERT_EQ(pMap->m_pMovingArmy, pArmy) << "the army did not set out at the order";
    for (int i = 0; i < WINDOW_ROUND_FRAMES && !dynamic_cast<CDDDlgWrldCommandBttle*>(Dialog()); ++i)
    {
        if (dynamic_cast<CDDDlgBattleReport*>(Dialog()) || dynamic_cast<CDDDlgClickableImage*>(Dialog()))
            Key(VK_ESCAPE);
        Play(1);
    }
    ASSERT_NE(dynamic_cast<CDDDlgWrldCommandBttle*>(Dialog()), nullptr) << "the march met no battle";
    Save(Play(3), "RoadCommandBattleQuestion.png");
    EXPECT_EQ(pCampaign->m_Date.GetMonthsSince(start), 0);

    // Y: the preparation, the battle at its fastest, the results.
    Send(WM_CHAR, 'Y', 0);
    ASSERT_TRUE(PlayUntilMode(MODE_TCTC));
    if (dynamic_cast<CDlgHelp*>(Dialog()))
        g_pCurrentMode->CloseDialog();
    ClickSprite(Scene()->GetSprite(CDDModeTctc::SPRITE_AUTO_DEPLOY));
    Save(Play(3), "RoadPreparation.png");
    ClickSprite(Scene()->GetSprite(CDDModeTctcBexa::SPRITE_OK));
    ASSERT_TRUE(PlayUntilMode(MODE_BTTL3D));
    auto* pBattleScreen = dynamic_cast<CDDModeBattle3D*>(g_pCurrentMode);
    ASSERT_TRUE(pBattleScreen && pBattleScreen->GetBattle());
    PlayClosingHelp(5);
    CloseHelp();
    for (int i = 0; i < CDDModeBattle3D::MAX_STEPS_PER_PASS; ++i)
        Send(WM_CHAR, 'P', 0);
    EXPECT_EQ(pBattleScreen->GetStepsPerPass(), CDDModeBattle3D::MAX_STEPS_PER_PASS) << "P speeds the battle up";
    Save(PlayClosingHelp(WINDOW_BATTLE_FRAMES), "RoadBattleFastForward.png");
    if (g_nCurrentModeType == MODE_BTTL3D && pBattleScreen->GetBattle())
        pBattleScreen->GetBattle()->m_bBattleOver = true;
    ASSERT_TRUE(PlayUntilMode(MODE_AFBT));
    Save(Play(3), "RoadResults.png");
    AnswerCaptiveQuestions();
    ClickSprite(Scene()->GetSprite(CDDModeAfbt::SPRITE_OK));
    ASSERT_TRUE(PlayUntilMode(MODE_WRLD));
    auto* pBack = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pBack, nullptr);
    ASSERT_EQ(pBack->GetCampaignData(), pCampaign);
    EXPECT_FALSE(pCampaign->HasPendingEngagement());
    ASSERT_NE(pBack->m_WorldInfo.m_pBattleResult, nullptr);
    const bool bPlayerWon = pBack->m_WorldInfo.m_pBattleResult->m_bVictory != 0;
    // The battle's outcome is the campaign's at once: a castle won is the player's, one held stays
    // its nation's. (Within the month a castle just taken may still rise against its new lord.)
    if (bPlayerWon)
        EXPECT_EQ(pCastle->GetNationID(), WINDOW_NATION) << "the castle taken is the player's";
    else
        EXPECT_EQ(pCastle->GetNationID(), nHolderID) << "the castle held stays its nation's";

    // The battle came at the order, in the player's turn: he ends it, and the round runs a step a
    // frame to his next turn.
    EXPECT_FALSE(pBack->m_bEndTurnRequested);
    for (int i = 0; i < WINDOW_ROUND_FRAMES && (Dialog() || pBack->m_pMovingArmy); ++i)
    {
        PutAwayNotices();
        Play(1);
    }
    Key(VK_RETURN);
    EXPECT_TRUE(pBack->m_bEndTurnRequested);
    for (int i = 0; i < WINDOW_ROUND_FRAMES && pBack->m_bEndTurnRequested; ++i)
    {
        PutAwayNotices();
        Play(1);
    }
    EXPECT_FALSE(pBack->m_bEndTurnRequested) << "the round did not come back to the player";
    EXPECT_EQ(pCampaign->m_Date.GetMonthsSince(start), 1) << "the month turned";
    PutAwayNotices();
    pBack->GetScrollScene()->CenterOn(gates);
    Save(Play(3), "RoadMapAfterTheMonth.png");
    const CWorldArmy* pAfter = pCampaign->m_WorldArmyList.FindByID(nArmyID);
    if (!bPlayerWon)
    {
        EXPECT_TRUE(!pAfter || pAfter->m_ptPosition != gates) << "the beaten army still stands at the gates";
    }
}
