// The engagement the player commands, on the game's own road without a window: the world map opens
// on the start campaign, the player's army raised at his capital marches to the gates of a castle
// of another nation, the command-battle question opens and he answers Y; the preparation screen
// takes the battle with the campaign, deploys, the battle is fought a while and ends, the results
// screen hands back to a new world map, which closes the engagement with the battle's outcome.
#include "worldmap/WorldMapFixture.h"

#include "afterbattle/DDModeAfbtBexa.h"
#include "battle/Battle.h"
#include "battle/DDModeBattle3D.h"
#include "battlefield/Battlefield.h"
#include "campaign/CampaignRound.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyTurn.h"
#include "campaigndialogs/DDDlgBattleReport.h"
#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "campaigndialogs/DDDlgWrldCommandBttle.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "platform/VirtualKeys.h"
#include "preparation/DDModeTctcBexa.h"
#include "preparation/TctcInfo.h"
#include "ui/DDScrollScene.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace
{
constexpr int32_t ARMY_DIVISIONS = 24;
// The player's march onto the castle: a few steps of the map.
constexpr int32_t MARCH_DISTANCE = 150;
// More frames than any round of the start campaign takes.
constexpr int32_t ROUND_FRAME_LIMIT = 20000;

struct WorldMapBattleRoadTest : WorldMapTest
{
    // The player's army raised at his capital, standing at the castle's gates.
    static CWorldArmy* ArmyAtGates(CCampaignData& campaign, const CCastle& castle)
    {
        CNation* pPlayer = campaign.FindNation(campaign.m_nPlayerNationID);
        CCastle* pCapital = pPlayer ? pPlayer->GetCapital() : nullptr;
        if (!pCapital)
            return nullptr;
        CPersonList ranks;
        pCapital->SelectGeneralsForArmy(&ranks, true, ARMY_DIVISIONS, false, false, 0, nullptr);
        ranks.Clear(false);
        CWorldArmy* pArmy = pCapital->RaiseArmyOfType(CWorldArmy::KIND_LAND, pCapital->m_nArmyTypeCode, 8,
                                                      ARMY_DIVISIONS, false, 0, true, -1, 0, false, false, nullptr);
        if (!pArmy)
            return nullptr;
        campaign.RemoveArmyFromCellIndex(pArmy, -1);
        pArmy->SetPosition(castle.m_ptMapPosition);
        campaign.AddArmyToCellIndex(pArmy, -1);
        return pArmy;
    }
    // The preparation, the battle (fought a while, then ended) and the results, back to the map.
    void FightThroughTheBattleScreens()
    {
        ASSERT_TRUE(PassUntilMode(MODE_TCTC));
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_BATTLE] = 1;
        if (dynamic_cast<CDlgHelp*>(Dialog()))
            g_pCurrentMode->CloseDialog();
        ClickSprite(Scene()->GetSprite(CDDModeTctc::SPRITE_AUTO_DEPLOY));
        ClickSprite(Scene()->GetSprite(CDDModeTctcBexa::SPRITE_OK));
        ASSERT_TRUE(PassUntilMode(MODE_BTTL3D));
        for (int i = 0; i < 20; ++i)
            Pass(GAME_FRAME_INTERVAL_MS + 1);
        auto* pBattleScreen = dynamic_cast<CDDModeBattle3D*>(g_pCurrentMode);
        ASSERT_TRUE(pBattleScreen && pBattleScreen->GetBattle());
        pBattleScreen->GetBattle()->m_bBattleOver = true;
        Pass(GAME_FRAME_INTERVAL_MS + 1);
        ASSERT_TRUE(PassUntilMode(MODE_AFBT));
        auto* pResults = dynamic_cast<CDDModeAfbtBexa*>(g_pCurrentMode);
        ASSERT_NE(pResults, nullptr);
        // What becomes of each general taken captive is asked first; the player puts it aside.
        for (int i = 0; i < 10; ++i)
        {
            while (dynamic_cast<CDDDlgCapturedCityPersonnelChoice*>(Dialog()))
                g_pCurrentMode->CloseDialog();
            Pass();
        }
        ClickSprite(pResults->GetScene()->GetSprite(CDDModeAfbt::SPRITE_OK));
        ASSERT_TRUE(PassUntilMode(MODE_WRLD));
    }
    // The battle report opens when no other dialog is open: a frame at most once it waits.
    CDDDlgBattleReportJusk* OpenReport()
    {
        for (int i = 0; i < 3 && !dynamic_cast<CDDDlgBattleReportJusk*>(Dialog()); ++i)
            Pass(GAME_FRAME_INTERVAL_MS + 1);
        return dynamic_cast<CDDDlgBattleReportJusk*>(Dialog());
    }
    // The player reads the report of an engagement of his reckoned on the map and puts it away.
    // The battle's report and the month's news (a general fallen in the battle) are read and put
    // away.
    static void PutAwayReport()
    {
        if (dynamic_cast<CDDDlgBattleReport*>(Dialog()) || dynamic_cast<CDDDlgClickableImage*>(Dialog()))
            Key(VK_ESCAPE);
    }
    // A castle of another nation than the player's, by its list order.
    static CCastle* ForeignCastle(CCampaignData& campaign)
    {
        for (CCastle* pCastle : campaign.m_CastleList)
            if (pCastle->GetNationID() > 0 && pCastle->GetNationID() != campaign.m_nPlayerNationID)
                return pCastle;
        return nullptr;
    }
};

TEST_F(WorldMapBattleRoadTest, AnEngagementThePlayerCommandsIsFoughtAndItsOutcomeComesBack)
{
    CDDModeWrld* pWorld = Open(NewCampaignRecord());
    ASSERT_NE(pWorld, nullptr);
    CCampaignData* pCampaign = pWorld->GetCampaignData();
    ASSERT_NE(pCampaign, nullptr);
    CCastle* pCastle = ForeignCastle(*pCampaign);
    ASSERT_NE(pCastle, nullptr);
    const int32_t nCastleID = pCastle->m_nCastleID;
    const int32_t nHolderID = pCastle->GetNationID();
    CWorldArmy* pArmy = ArmyAtGates(*pCampaign, *pCastle);
    ASSERT_NE(pArmy, nullptr);
    const int32_t nArmyID = pArmy->GetID();
    const int32_t nSoldiersBefore = pArmy->GetSoldiers(-1);

    // The army falls on the castle: the question opens, the engagement waits.
    EXPECT_TRUE(CWorldArmyTurn(*pCampaign).HandleCastleEngagement(*pArmy, *pCastle));
    ASSERT_TRUE(pCampaign->HasPendingEngagement());
    auto* pQuestion = dynamic_cast<CDDDlgWrldCommandBttleJusk*>(Dialog());
    ASSERT_NE(pQuestion, nullptr);
    EXPECT_EQ(pQuestion->m_nSelectedArmyID, nArmyID);
    EXPECT_NE(pQuestion->GetSprite(nArmyID + CDDDlgWrldCommandBttleJusk::FLAG_SPRITE_BASE), nullptr);
    const int32_t nDefenderID = pCampaign->GetPendingEngagement().m_DefenderIDs.front();
    EXPECT_NE(pQuestion->GetSprite(nDefenderID + CDDDlgWrldCommandBttleJusk::FLAG_SPRITE_BASE), nullptr);

    // Y: the world map hands the battle and the campaign to the preparation screen.
    Send(WM_CHAR, 'Y', 0);
    Pass();
    ASSERT_TRUE(IsPending(MODE_TCTC));
    const auto* pRecord = dynamic_cast<const CTctcInfo*>(g_pCurrentMode->GetInterModeData()->m_pData);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->m_nGameType, 1);
    EXPECT_EQ(pRecord->m_pCampaignData, pCampaign);
    EXPECT_EQ(std::string(pRecord->m_strBattleMapName.GetText()), CCampaignData::GetCastleBattlefieldName(nCastleID));
    EXPECT_NE(pRecord->m_pPreparedBattlefield, nullptr);
    EXPECT_EQ(pRecord->m_nCastleID, nCastleID);
    EXPECT_EQ(pRecord->m_aNationID[0], pCampaign->m_nPlayerNationID);
    EXPECT_EQ(pRecord->m_aNationID[1], nHolderID);
    EXPECT_EQ(pRecord->m_PlayerSet.m_aPlayers[0].m_eType, CPlayer::PLAYER_HUMAN);
    EXPECT_EQ(pRecord->m_PlayerSet.m_aPlayers[1].m_eType, CPlayer::PLAYER_COMPUTER);
    DWORD dwSoldiers = 0;
    EXPECT_TRUE(pRecord->m_mapArmySoldiers.Get(static_cast<DWORD>(nArmyID), dwSoldiers));
    EXPECT_EQ(static_cast<int32_t>(dwSoldiers), nSoldiersBefore);

    // The preparation screen deploys both sides, the battle is fought, the results go back.
    FightThroughTheBattleScreens();
    ASSERT_FALSE(HasFatalFailure());
    CDDModeWrld* pBack = WorldMap();
    ASSERT_NE(pBack, nullptr);
    EXPECT_EQ(pBack->GetCampaignData(), pCampaign);
    ASSERT_NE(pBack->m_WorldInfo.m_pBattleResult, nullptr);
    const bool bPlayerWon = pBack->m_WorldInfo.m_pBattleResult->m_bVictory != 0;
    EXPECT_FALSE(pCampaign->HasPendingEngagement()) << "the outcome closed the engagement";
    EXPECT_EQ(pCastle->GetNationID(), bPlayerWon ? pCampaign->m_nPlayerNationID : nHolderID);
    // The player's army came back lighter, or not at all.
    const CWorldArmy* pAfter = pCampaign->m_WorldArmyList.FindByID(nArmyID);
    EXPECT_LE(pAfter ? pAfter->GetSoldiers(-1) : 0, nSoldiersBefore);
    // Back on the map, the report of the battle: who won, his side's soldiers before and after.
    CDDDlgBattleReportJusk* pReport = OpenReport();
    ASSERT_NE(pReport, nullptr) << "no report after the battle";
    EXPECT_EQ(pReport->m_bOwnSideWon, bPlayerWon);
    EXPECT_EQ(pReport->m_nCastleID, nCastleID);
    EXPECT_EQ(pReport->m_nOwnStrengthBefore, nSoldiersBefore);
    EXPECT_EQ(pReport->m_nOwnStrengthAfter, pAfter ? pAfter->GetSoldiers(-1) : pReport->m_nOwnStrengthAfter);
    EXPECT_LE(pReport->m_nOwnStrengthAfter, nSoldiersBefore);
    EXPECT_GE(pReport->GetSummaryCount(), 2) << "each side's leading army";
    Key(VK_ESCAPE);
    Pass(GAME_FRAME_INTERVAL_MS + 1);
    EXPECT_NE(Dialog(), pReport) << "Esc puts the report away";
}

// As a player plays it: his army, ordered on a foreign castle, marches in his nation's place of
// the round he ends with Enter; the question stops the round; he fights; back on the map the
// round goes on where it stopped and the month turns.
TEST_F(WorldMapBattleRoadTest, AnArmyOrderedOnACastleMeetsItsBattleInTheRoundAndTheRoundGoesOn)
{
    CDDModeWrld* pWorld = Open(NewCampaignRecord());
    ASSERT_NE(pWorld, nullptr);
    CCampaignData* pCampaign = pWorld->GetCampaignData();
    CCastle* pCastle = ForeignCastle(*pCampaign);
    ASSERT_NE(pCastle, nullptr);
    CWorldArmy* pArmy = ArmyAtGates(*pCampaign, *pCastle);
    ASSERT_NE(pArmy, nullptr);
    // A short march away from the gates, ordered back onto them.
    const CPoint2i gates = pCastle->m_ptMapPosition;
    pCampaign->RemoveArmyFromCellIndex(pArmy, -1);
    pArmy->SetPosition(CPoint2i(gates.x - MARCH_DISTANCE, gates.y));
    pCampaign->AddArmyToCellIndex(pArmy, -1);
    pArmy->m_bComputerControlled = false;
    pArmy->m_nSupplies = 1000;
    pArmy->StartTurn();
    pWorld->CreateMissingArmySprites();
    pWorld->UpdateArmySprite(*pArmy);
    // The player picks his army with a click and gives the order with a click on the castle.
    CDDScrollScene* pScene = pWorld->GetScrollScene();
    pScene->CenterOn(CPoint2i(gates.x - MARCH_DISTANCE / 2, gates.y));
    const CPoint2i armyAt = pArmy->m_ptPosition - pScene->m_rcView.GetTopLeft();
    const CPoint2i castleAt = gates - pScene->m_rcView.GetTopLeft();
    // Only a castle of a nation at war stops a march.
    CNation* pPlayer = pCampaign->FindNation(pCampaign->m_nPlayerNationID);
    ASSERT_NE(pPlayer, nullptr);
    pPlayer->DeclareWar(pCastle->GetNation(), 0, 0, nullptr, nullptr);
    const CDate start = pCampaign->m_Date;
    Click(armyAt.x, armyAt.y);
    ASSERT_TRUE(pWorld->m_bMoveMode) << "the click did not pick the army with an order armed";
    Click(castleAt.x, castleAt.y);
    ASSERT_EQ(gates, pArmy->m_ptDestination) << "the click on the castle gave no order";

    // The army sets out at once and meets the castle in the player's turn.
    int32_t nFrames = 0;
    while (!dynamic_cast<CDDDlgWrldCommandBttle*>(Dialog()) && pWorld->m_pMovingArmy && nFrames++ < ROUND_FRAME_LIMIT)
        ASSERT_EQ(Pass(), 0);
    ASSERT_NE(dynamic_cast<CDDDlgWrldCommandBttle*>(Dialog()), nullptr) << "the march met no battle";
    ASSERT_TRUE(pCampaign->HasPendingEngagement());
    // The walk stands still while the player thinks, and no round began.
    const CPoint2i waitingAt = pArmy->m_ptPosition;
    for (int i = 0; i < 5; ++i)
        Pass();
    EXPECT_EQ(pArmy->m_ptPosition, waitingAt);
    EXPECT_FALSE(pCampaign->GetRound().IsRunning());
    EXPECT_FALSE(pWorld->m_bEndTurnRequested);

    // He looks at his army's battle half zoomed out before he answers.
    pScene->SetZoom(-1);
    pScene->CenterOn(waitingAt);
    const CPoint2i viewBefore = pScene->m_rcView.GetCenter();
    const double dZoomBefore = pScene->m_dZoom;
    ASSERT_NE(dZoomBefore, 1.0);
    Send(WM_CHAR, 'Y', 0);
    Pass();
    ASSERT_TRUE(IsPending(MODE_TCTC));
    FightThroughTheBattleScreens();
    ASSERT_FALSE(HasFatalFailure());
    CDDModeWrld* pBack = WorldMap();
    ASSERT_NE(pBack, nullptr);
    ASSERT_EQ(pBack->GetCampaignData(), pCampaign);
    // The map opens where he left it, at his zoom.
    EXPECT_EQ(pBack->GetScrollScene()->m_rcView.GetCenter(), viewBefore);
    EXPECT_EQ(pBack->GetScrollScene()->m_dZoom, dZoomBefore);
    EXPECT_FALSE(pCampaign->HasPendingEngagement());
    EXPECT_EQ(pCampaign->m_Date.GetMonthsSince(start), 0) << "the battle came at the order";
    EXPECT_FALSE(pBack->m_bEndTurnRequested) << "the battle came in the player's turn";
    // The report of his battle comes first; then he ends his turn and the round runs.
    bool bReported = false;
    nFrames = 0;
    while ((Dialog() || pBack->m_pMovingArmy) && nFrames++ < ROUND_FRAME_LIMIT)
    {
        bReported = bReported || dynamic_cast<CDDDlgBattleReport*>(Dialog()) != nullptr;
        PutAwayReport();
        // Any other question of the battle's end (the captured persons) is put away.
        if (Dialog() && !dynamic_cast<CDDDlgBattleReport*>(Dialog()))
            g_pCurrentMode->CloseDialog();
        ASSERT_EQ(Pass(), 0);
    }
    Key(VK_RETURN);
    EXPECT_TRUE(pBack->m_bEndTurnRequested);
    while (pBack->m_bEndTurnRequested && nFrames++ < ROUND_FRAME_LIMIT)
    {
        // Another of the player's armies may meet a battle of its own: he lets it be reckoned, and
        // puts its report away; the report of his battle comes first.
        if (dynamic_cast<CDDDlgWrldCommandBttle*>(Dialog()))
            Send(WM_CHAR, 'N', 0);
        bReported = bReported || dynamic_cast<CDDDlgBattleReport*>(Dialog()) != nullptr;
        PutAwayReport();
        ASSERT_EQ(Pass(), 0);
    }
    EXPECT_TRUE(bReported) << "the battle's report was never shown";
    EXPECT_FALSE(pBack->m_bEndTurnRequested);
    // His next turn opens where he ended this one.
    EXPECT_EQ(pBack->GetScrollScene()->m_rcView.GetCenter(), viewBefore);
    EXPECT_FALSE(pCampaign->GetRound().IsRunning());
    EXPECT_EQ(pCampaign->m_Date.GetMonthsSince(start), 1);
}

TEST_F(WorldMapBattleRoadTest, AFieldBattleIsFoughtOnAMapOfTheGroundAndTheSeason)
{
    std::unique_ptr<CCampaignData> pCampaign(StartCampaign());
    ASSERT_NE(pCampaign, nullptr);
    struct SCase
    {
        int32_t nTerrainCode;
        int32_t nMonth;
        std::vector<std::string> maps;
    };
    // Plains: the open fields, in winter the snow fields; the hills, forest, river and desert
    // their own; a ground of no battle map of its own fights on the plain's.
    const SCase cases[] = {
        {0, 6, {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14"}},
        {0, 1, {"S1", "S2", "S3"}},
        {9, 4, {"H1", "H2", "H3"}},
        {5, 10, {"Forest1"}},
        {34, 7, {"R1"}},
        {3, 0, {"Desert1"}},
        {13, 8, {"M1", "M2", "M3"}},
    };
    for (const SCase& c : cases)
        for (uint32_t nSeed = 1; nSeed <= 3; ++nSeed)
        {
            pCampaign->m_Date.SetMonth(c.nMonth);
            MATH_SeedRandomStream(0, nSeed);
            const std::string name = pCampaign->GetBattlefieldNameFromEngagementPt(c.nTerrainCode);
            std::vector<std::string> allowed;
            for (const std::string& map : c.maps)
                allowed.push_back("bttl_data_TerrainData_Cirn_" + map);
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), name), allowed.end())
                << "ground " << c.nTerrainCode << ", month " << c.nMonth << ": " << name;
            CBattlefield battlefield;
            EXPECT_TRUE(battlefield.Init(name.c_str())) << name;
        }
}

TEST_F(WorldMapBattleRoadTest, AResultThatMatchesNoEngagementIsLeftAsideAndTheMapOpens)
{
    CCampaignData* pCampaign = StartCampaign();
    ASSERT_NE(pCampaign, nullptr);
    const int32_t nArmies = pCampaign->m_WorldArmyList.GetCount();
    auto* pResult = new CWorldBattleResult;
    pResult->m_bVictory = 1;
    pResult->m_nCastleID = 999;
    pResult->m_lstOwnSideCommanderIDs.Add(987654);
    CDDModeWrld* pWorld = Open(Record(CWorldInfo::AfterBattle(pCampaign, pResult)));
    ASSERT_NE(pWorld, nullptr);
    EXPECT_EQ(pWorld->GetCampaignData(), pCampaign);
    EXPECT_FALSE(IsPending(MODE_MENU)) << "the map goes on";
    EXPECT_EQ(pCampaign->m_WorldArmyList.GetCount(), nArmies);
}
} // namespace

namespace
{
// A battle fought in the computer nations' part of the round: back on the map the rest of the round
// is watched from where the player left the map, at his zoom, not from the new scene's first
// corner out at sea.
TEST_F(WorldMapBattleRoadTest, ABattleOfTheComputersRoundReopensTheMapWhereThePlayerLeftIt)
{
    CCampaignData* pCampaign = StartCampaign();
    ASSERT_NE(pCampaign, nullptr);
    pCampaign->GetRound().BeginRound();
    ASSERT_TRUE(pCampaign->GetRound().IsRunning());
    // The view the map kept as the battle began, away from the player's capital.
    const CPoint2i kept(700, 450);
    pCampaign->m_ptWorldViewCenter = kept;
    pCampaign->m_dWorldViewZoom = 0.9;
    CDDModeWrld* pWorld = Open(Record(CWorldInfo::AfterBattle(pCampaign, new CWorldBattleResult)));
    ASSERT_NE(pWorld, nullptr);
    EXPECT_TRUE(pWorld->m_bEndTurnRequested) << "the round goes on";
    const CDDScrollScene* pScene = pWorld->GetScrollScene();
    ASSERT_NE(pScene, nullptr);
    EXPECT_DOUBLE_EQ(pScene->m_dZoom, 0.9);
    EXPECT_LE(std::abs(pScene->m_rcView.GetCenter().x - kept.x), 1);
    EXPECT_LE(std::abs(pScene->m_rcView.GetCenter().y - kept.y), 1);
    EXPECT_LE(std::abs(pWorld->m_ptViewCenter.x - kept.x), 1) << "the player's next turn opens there too";
}
} // namespace
