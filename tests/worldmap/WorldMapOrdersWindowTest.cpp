// The player's hands on his army in a real window over the data tree's own map, on the campaign the
// briefing hands over with an army raised at Kessol's capital: a click on the army picks it (its
// reach tints the ground, its panel covers the status area), the pointer on the plain five cells
// north draws the route there, a click gives the order and the army sets out at once, walking as the
// player watches; Enter ends the turn and the round plays on, and the header at the top left shows
// the new month's season. The pictures are saved in <build>/tests/screens/ for a
// person to look at.
#include "frontend/FrontendFixture.h"

#include "campaign/ArmyMoveOrder.h"
#include "campaign/CampaignData.h"
#include "campaign/CampaignRound.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DlgHelp.h"
#include "foundation/MathHelpers.h"
#include "foundation/PathMapInformation.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "persons/PersonList.h"
#include "platform/VirtualKeys.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

#include <cstdlib>

namespace
{
// An army raised at the castle with its generals, as the battle road raises one.
CWorldArmy* RaiseArmyAt(CCastle& castle)
{
    CPersonList ranks;
    castle.SelectGeneralsForArmy(&ranks, true, 24, false, false, 0, nullptr);
    ranks.Clear(false);
    return castle.RaiseArmyOfType(CWorldArmy::KIND_LAND, castle.m_nArmyTypeCode, 8, 24, false, 0, true, -1, 0, false,
                                  false, nullptr);
}
constexpr int32_t ORDERS_CAMPAIGN = 2;
constexpr int32_t KESSOL = 5;
constexpr int32_t MARCH_CELLS = 5;
// More frames than a round of the start campaign takes.
constexpr int32_t ORDERS_ROUND_FRAME_LIMIT = 20000;

struct WorldMapOrdersWindowTest : TGameWindowTest<FrontendTest>
{
};
} // namespace

TEST_F(WorldMapOrdersWindowTest, ThePlayerPicksHisArmyOrdersItNorthAndItMarchesAtOnce)
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(ORDERS_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, KESSOL, 2);
    CCastle* pCapital = pCampaign->GetCastleList().FindCapitalOf(KESSOL);
    ASSERT_NE(pCapital, nullptr);
    CWorldArmy* pArmy = RaiseArmyAt(*pCapital);
    ASSERT_NE(pArmy, nullptr);
    // Raised by the player's own hand: he leads it.
    pArmy->m_bComputerControlled = false;
    pArmy->m_nSupplies = 2000;
    pArmy->StartTurn();
    const int32_t nArmyID = pArmy->GetID();
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, ORDERS_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    PutAwayOpeningDialogs(*pMap);
    CCampaignData* pData = pMap->GetCampaignData();
    const CPathMapInformation& map = pData->m_PathMapInfo;
    const CPoint2i home = pCapital->GetMapPoint();
    // Five cells of plain north of the town, on the way to Highcairn.
    const CPoint2i target = map.CellToWorld(map.WorldToCell(home) + CPoint2i(0, -MARCH_CELLS));
    pMap->GetScrollScene()->CenterOn(CPoint2i(home.x, (home.y + target.y) / 2));
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    const STestFrame before = Play(2);
    const CRect2i& view = pMap->GetScrollScene()->m_rcView;
    const CPoint2i armyAt = pArmy->m_ptPosition - view.GetTopLeft();

    Click(armyAt.x, armyAt.y);
    ASSERT_TRUE(pMap->m_bArmySelected) << "the click did not pick the army";
    ASSERT_TRUE(pMap->m_bMoveMode);
    const CPoint2i northAt = target - view.GetTopLeft();
    Send(WM_MOUSEMOVE, 0, At(northAt.x, northAt.y));
    const STestFrame route = Play(3);
    TEST_SaveFrame(route, "screens", "WorldMapOrderRoute.png");
    ASSERT_FALSE(pArmy->m_PreviewRoute.IsEmpty());
    // The army panel covers the status area with other pictures than the castle's.
    const CRect2i panel(CDDModeWrld::CITY_PANEL_X, 600, CDDModeWrld::CITY_PANEL_X + 600, 760);
    EXPECT_GT(before.Difference(route, panel), 5.0);
    // The route's tiles tint the ground halfway to the castle.
    const CPoint2i halfway((armyAt.x + northAt.x) / 2, (armyAt.y + northAt.y) / 2);
    const CRect2i onRoute(halfway.x - 20, halfway.y - 20, halfway.x + 20, halfway.y + 20);
    EXPECT_GT(before.Difference(route, onRoute), 3.0);

    Click(northAt.x, northAt.y);
    ASSERT_EQ(target, pArmy->m_ptDestination) << "the click gave no order";
    ASSERT_EQ(pArmy, pMap->m_pMovingArmy) << "the army did not set out at once";
    const int32_t nDistance = MATH_Round(MATH_Distance(home.x, home.y, target.x, target.y));
    // The turn does not end while the army walks.
    Send(WM_KEYDOWN, VK_RETURN, 0);
    Send(WM_KEYUP, VK_RETURN, 0);
    EXPECT_FALSE(pMap->m_bEndTurnRequested);
    const STestFrame walking = Play(3);
    TEST_SaveFrame(walking, "screens", "WorldMapOrderWalking.png");
    for (int32_t n = 0; pMap->m_pMovingArmy && n < ORDERS_ROUND_FRAME_LIMIT; ++n)
        Play(1);
    ASSERT_EQ(nullptr, pMap->m_pMovingArmy) << "the walk never ended";
    ASSERT_FALSE(pMap->m_bEndTurnRequested) << "the walk began the round";
    const STestFrame ordered = Play(2);
    TEST_SaveFrame(ordered, "screens", "WorldMapOrderGiven.png");
    // The status line under the map says the order was taken, in light letters on its dark slot.
    const CRect2i statusLine(40, 750, 400, 768);
    EXPECT_GT(ordered.CountNear(statusLine, 0xE8, 0xDC, 0xC0, 40), 20) << "the status line shows no text";
    const CPoint2i walked = pArmy->m_ptPosition;
    const int32_t nWalkedDistance = MATH_Round(MATH_Distance(walked.x, walked.y, target.x, target.y));
    EXPECT_LT(nWalkedDistance, nDistance) << "the army did not walk at the order";
    EXPECT_LT(pArmy->m_dMovePointsLeft, pArmy->m_dMovePoints) << "the walk cost no move points";

    Send(WM_KEYDOWN, VK_RETURN, 0);
    Send(WM_KEYUP, VK_RETURN, 0);
    ASSERT_TRUE(pMap->m_bEndTurnRequested);
    for (int32_t n = 0; pMap->m_bEndTurnRequested && n < ORDERS_ROUND_FRAME_LIMIT; ++n)
        Play(1);
    ASSERT_FALSE(pMap->m_bEndTurnRequested) << "the round never ended";
    const STestFrame marched = Play(2);
    TEST_SaveFrame(marched, "screens", "WorldMapOrderMarched.png");
    // The header at the top left shows the new month's season and the player's turn again.
    const int32_t nSeason = CDDModeWrld::GetSeasonSpriteID(pData->GetCurrentDate().GetMonth());
    const CDDSprite* pSeason = pMap->GetScrollScene()->GetSprite(nSeason);
    ASSERT_NE(pSeason, nullptr);
    EXPECT_TRUE(pSeason->IsVisible());
    const CWorldArmy* pAfter = pData->m_WorldArmyList.FindByID(nArmyID);
    ASSERT_NE(pAfter, nullptr);
    const CPoint2i now = pAfter->m_ptPosition;
    EXPECT_LE(MATH_Round(MATH_Distance(now.x, now.y, target.x, target.y)), nWalkedDistance)
        << "the round took the army back";
}

// An allied computer army walks far from where the player looks: with the follow option on, the
// view goes after it a stride a frame and the army walks in view; with the option off, the view
// stays where the player left it and the army walks out of sight at once.
TEST_F(WorldMapOrdersWindowTest, TheViewFollowsAWalkingArmyThePlayerSeesWhenHeAsksForIt)
{
    for (const BYTE bFollow : {BYTE{1}, BYTE{0}})
    {
        SCOPED_TRACE(static_cast<int>(bFollow));
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(ORDERS_CAMPAIGN);
        ASSERT_NE(pCampaign, nullptr);
        FRONTEND_PrepareNewCampaign(*pCampaign, KESSOL, 2);
        // The farthest capital of another nation, whose nation is the player's ally.
        const CPoint2i home = pCampaign->GetCastleList().FindCapitalOf(KESSOL)->GetMapPoint();
        CCastle* pFar = nullptr;
        int32_t nFarthest = -1;
        for (CCastle* pCastle : pCampaign->GetCastleList())
        {
            const int32_t nOwner = pCastle->GetNationID();
            const CPoint2i at = pCastle->GetMapPoint();
            const int32_t nDistance = MATH_Round(MATH_Distance(home.x, home.y, at.x, at.y));
            if (nOwner >= 0 && nOwner != KESSOL && pCastle->IsCapital() && nDistance > nFarthest)
            {
                pFar = pCastle;
                nFarthest = nDistance;
            }
        }
        ASSERT_NE(pFar, nullptr);
        CNation* pAlly = pCampaign->FindNation(pFar->GetNationID());
        CNation* pPlayer = pCampaign->FindNation(KESSOL);
        pAlly->m_setMilitaryTreaties.insert(KESSOL);
        pPlayer->m_setMilitaryTreaties.insert(pAlly->GetID());
        CWorldArmy* pArmy = RaiseArmyAt(*pFar);
        ASSERT_NE(pArmy, nullptr);
        pArmy->m_nSupplies = 2000;
        pArmy->StartTurn();
        if (!g_pOptionsInfo)
            g_pOptionsInfo = new COptionsInfo;
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
        g_pOptionsInfo->m_bScrollArmyToArmy = bFollow;
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, ORDERS_CAMPAIGN);
        ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
        auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
        ASSERT_NE(pMap, nullptr);
        PutAwayOpeningDialogs(*pMap);
        CCampaignData* pData = pMap->GetCampaignData();
        const CPathMapInformation& map = pData->m_PathMapInfo;
        const CPoint2i target = map.CellToWorld(map.WorldToCell(pArmy->m_ptPosition) + CPoint2i(0, -MARCH_CELLS));
        ASSERT_EQ(EArmyMoveOrder::Accepted, pData->OrderArmyMove(pAlly->GetID(), pArmy->GetID(), target));
        CDDScrollScene* pScene = pMap->GetScrollScene();
        pScene->CenterOn(home);
        Send(WM_MOUSEMOVE, 0, At(512, 40));
        Play(1);
        const CPoint2i viewBefore = pScene->m_rcView.GetCenter();
        ASSERT_FALSE(pScene->m_rcView.Contains(pArmy->m_ptPosition)) << "the army is in view already";
        g_pOptionsInfo->m_bScrollArmyToArmy = bFollow;
        ASSERT_TRUE(pData->GetRound().BeginWalk(*pArmy));
        pMap->m_pMovingArmy = pArmy;
        bool bSeenWalking = false;
        for (int32_t n = 0; pMap->m_pMovingArmy && n < ORDERS_ROUND_FRAME_LIMIT; ++n)
        {
            Play(1);
            bSeenWalking = bSeenWalking || (pMap->m_pMovingArmy && pScene->m_rcView.Contains(pArmy->m_ptPosition));
        }
        EXPECT_EQ(pMap->m_pMovingArmy, nullptr) << "the walk never ended";
        const CPoint2i viewAfter = pScene->m_rcView.GetCenter();
        if (bFollow)
        {
            TEST_SaveFrame(Play(1), "screens", "WorldMapFollowedArmy.png");
            EXPECT_TRUE(bSeenWalking) << "the view did not catch up with the army";
            EXPECT_TRUE(pScene->m_rcView.Contains(pArmy->m_ptPosition));
        }
        else
        {
            EXPECT_EQ(viewBefore, viewAfter) << "the view moved without the follow option";
            EXPECT_FALSE(bSeenWalking);
        }
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
    g_pOptionsInfo->m_bScrollArmyToArmy = 1;
}
