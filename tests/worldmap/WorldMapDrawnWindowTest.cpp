// The world map drawn, in a real window over the data tree's own map, on the sample campaign with
// an army raised at Kessol's capital: the castles with their flags, supply plates and the ring of
// the town under the pointer; the influence switch
// clicked, the nations' lands tinted in their colours (the panels below the map unchanged), and
// the border with the nearest neighbour; the
// army picked, its reach and its route north; the order given and the turn ended, the army caught
// on its way; a cloud drifting over the map. Each picture is saved in <build>/tests/screens/ for a
// person to look at, and each must differ from the one before where it should.
#include "PlayerArmy.h"
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DlgHelp.h"
#include "foundation/MathHelpers.h"
#include "foundation/PathMapInformation.h"
#include "frontend/NewCampaign.h"
#include "persons/PersonList.h"
#include "platform/VirtualKeys.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

namespace
{
constexpr int32_t DRAWN_CAMPAIGN = 2;
constexpr int32_t DRAWN_KESSOL = 5;
constexpr int32_t DRAWN_MARCH_CELLS = 5;
constexpr int32_t DRAWN_ROUND_FRAME_LIMIT = 20000;
// The map's view, and the status area under it.
const CRect2i DRAWN_MAP_VIEW(0, 0, 1024, 600);
const CRect2i DRAWN_STATUS_AREA(CDDModeWrld::CITY_PANEL_X, 640, CDDModeWrld::CITY_PANEL_X + 560, 760);

struct WorldMapDrawnWindowTest : TGameWindowTest<FrontendTest>
{
    // The centre of a sprite on the screen.
    static CPoint2i ScreenCentre(const CDDSprite& sprite)
    {
        return CPoint2i(sprite.m_nX + sprite.m_nWidth / 2, sprite.m_nY + sprite.m_nHeight / 2);
    }
    static CRect2i Around(const CPoint2i& p, int32_t r) { return CRect2i(p.x - r, p.y - r, p.x + r, p.y + r); }
};
} // namespace

TEST_F(WorldMapDrawnWindowTest, CastlesTheInfluenceOverlayAnArmysReachItsMarchAndTheClouds)
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(DRAWN_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, DRAWN_KESSOL, 2);
    CCastle* pCapital = pCampaign->GetCastleList().FindCapitalOf(DRAWN_KESSOL);
    ASSERT_NE(pCapital, nullptr);
    CWorldArmy* pArmy = WORLD_TEST_RaisePlayersArmy(*pCapital);
    ASSERT_NE(pArmy, nullptr);
    pArmy->m_nSupplies = 2000;
    pArmy->StartTurn();
    const int32_t nArmyID = pArmy->GetID();
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, DRAWN_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    PutAwayOpeningDialogs(*pMap);
    CCampaignData* pData = pMap->GetCampaignData();
    CDDScrollScene& scene = *pMap->GetScrollScene();
    const CPathMapInformation& grid = pData->m_PathMapInfo;
    const CPoint2i home = pCapital->GetMapPoint();
    const CPoint2i target = grid.CellToWorld(grid.WorldToCell(home) + CPoint2i(0, -DRAWN_MARCH_CELLS));
    scene.CenterOn(CPoint2i(home.x, (home.y + target.y) / 2));
    Send(WM_MOUSEMOVE, 0, At(512, 40));

    const STestFrame bare = Play(2);
    // The supply switch clicked, the pointer resting on the town: the castles show their supply
    // plates and the town its ring.
    const CDDSprite* pSupplySwitch = scene.GetSprite(CDDModeWrld::CASTLE_SUPPLY_BUTTON);
    ASSERT_NE(pSupplySwitch, nullptr);
    const CPoint2i supplyAt = ScreenCentre(*pSupplySwitch);
    Click(supplyAt.x, supplyAt.y);
    // The army stands on the town's middle: the pointer rests on its wall.
    const CPoint2i townAt = home - scene.m_rcView.GetTopLeft() + CPoint2i(-22, 12);
    Send(WM_MOUSEMOVE, 0, At(townAt.x, townAt.y));
    ASSERT_EQ(pMap->m_nHoverCastleID, pCapital->m_nCastleID) << "the pointer is not on the town";
    const STestFrame castles = Play(3);
    TEST_SaveFrame(castles, "screens", "WorldMapDrawnCastles.png");
    const CDDSprite* pPlate = scene.GetSprite(pCapital->m_nCastleID + CDDModeWrld::CASTLE_ICON_SPRITE_BASE);
    ASSERT_TRUE(pPlate && pPlate->IsVisible()) << "the capital shows no supply plate";
    const CPoint2i plateAt = ScreenCentre(*pPlate) - scene.m_rcView.GetTopLeft();
    EXPECT_GT(bare.Difference(castles, Around(plateAt, 8)), 10.0) << "no plate drawn";
    EXPECT_GT(bare.Difference(castles, Around(townAt, 45)), 3.0) << "no ring round the town";
    Send(WM_MOUSEMOVE, 0, At(512, 40));

    // The influence switch, clicked: the map tinted, the status area as it was.
    const CDDSprite* pSwitch = scene.GetSprite(CDDModeWrld::INFLUENCE_ZONES_BUTTON);
    ASSERT_NE(pSwitch, nullptr);
    const CPoint2i switchAt = ScreenCentre(*pSwitch);
    Click(switchAt.x, switchAt.y);
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    ASSERT_EQ(pMap->m_nInfluencePaintCount, 1) << "the click did not switch the overlay on";
    const STestFrame influence = Play(2);
    TEST_SaveFrame(influence, "screens", "WorldMapDrawnInfluence.png");
    EXPECT_GT(castles.Difference(influence, DRAWN_MAP_VIEW), 12.0);
    EXPECT_LT(castles.Difference(influence, DRAWN_STATUS_AREA), 1.0);
    EXPECT_GT(castles.Difference(influence, Around(switchAt, 12)), 5.0) << "the switch shows no pressed look";
    // Halfway to the nearest castle of another nation the tint changes colour along a dark edge.
    const CCastle* pNeighbour = nullptr;
    for (const CCastle* pCastle : pData->GetCastleList())
        if (pCastle->GetNationID() != DRAWN_KESSOL &&
            (!pNeighbour ||
             MATH_Distance(pCastle->GetMapPoint().x, pCastle->GetMapPoint().y, home.x, home.y) <
                 MATH_Distance(pNeighbour->GetMapPoint().x, pNeighbour->GetMapPoint().y, home.x, home.y)))
            pNeighbour = pCastle;
    ASSERT_NE(pNeighbour, nullptr);
    const CPoint2i viewCentre = scene.m_rcView.GetCenter();
    scene.CenterOn(CPoint2i((home.x + pNeighbour->GetMapPoint().x) / 2, (home.y + pNeighbour->GetMapPoint().y) / 2));
    TEST_SaveFrame(Play(2), "screens", "WorldMapDrawnInfluenceBorder.png");
    scene.CenterOn(viewCentre);
    Click(switchAt.x, switchAt.y);
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    const STestFrame off = Play(2);
    EXPECT_LT(castles.Difference(off, DRAWN_MAP_VIEW), 4.0) << "the overlay stayed on the map";

    // The army picked, the pointer five cells north: its reach and route tint the ground.
    const CRect2i& view = scene.m_rcView;
    const CPoint2i armyAt = pArmy->m_ptPosition - view.GetTopLeft();
    Click(armyAt.x, armyAt.y);
    ASSERT_TRUE(pMap->m_bArmySelected) << "the click did not pick the army";
    const CPoint2i northAt = target - view.GetTopLeft();
    Send(WM_MOUSEMOVE, 0, At(northAt.x, northAt.y));
    const STestFrame reach = Play(3);
    TEST_SaveFrame(reach, "screens", "WorldMapDrawnReachAndRoute.png");
    const CPoint2i halfway((armyAt.x + northAt.x) / 2, (armyAt.y + northAt.y) / 2);
    EXPECT_GT(off.Difference(reach, Around(halfway, 20)), 3.0) << "no route on the ground";
    // A reach tile beside the army, off the route.
    EXPECT_GT(off.Difference(reach, Around(armyAt + CPoint2i(-grid.GetCellSize().cx, 0), 15)), 3.0)
        << "no reach around the army";

    // The order given: the army sets out at once and is caught between its castle and its goal.
    Click(northAt.x, northAt.y);
    ASSERT_EQ(target, pArmy->m_ptDestination) << "the click gave no order";
    bool bCaught = false;
    STestFrame marching;
    CPoint2i caughtAt;
    for (int32_t n = 0; pMap->m_pMovingArmy && n < DRAWN_ROUND_FRAME_LIMIT && !bCaught; ++n)
    {
        const CWorldArmy* pNow = pData->m_WorldArmyList.FindByID(nArmyID);
        const bool bOnTheWay = pNow && pMap->m_pMovingArmy == pNow && pNow->m_ptPosition != home &&
                               pNow->m_ptPosition.y > target.y + grid.GetCellSize().cy;
        marching = Play(1);
        if (bOnTheWay)
        {
            bCaught = true;
            caughtAt = pNow->m_ptPosition - view.GetTopLeft();
        }
    }
    ASSERT_TRUE(bCaught) << "the army was never seen on its way";
    TEST_SaveFrame(marching, "screens", "WorldMapDrawnMarching.png");
    // The army stands where the ground was bare before.
    EXPECT_GT(castles.Difference(marching, Around(caughtAt, 15)), 8.0) << "no army drawn on its way";
    // Its walk over, the turn ends and the round runs.
    for (int32_t n = 0; pMap->m_pMovingArmy && n < DRAWN_ROUND_FRAME_LIMIT; ++n)
        Play(1);
    Send(WM_KEYDOWN, VK_RETURN, 0);
    Send(WM_KEYUP, VK_RETURN, 0);
    EXPECT_TRUE(pMap->m_bEndTurnRequested);
    for (int32_t n = 0; pMap->m_bEndTurnRequested && n < DRAWN_ROUND_FRAME_LIMIT; ++n)
        Play(1);
    ASSERT_FALSE(pMap->m_bEndTurnRequested) << "the round never ended";

    // A cloud in the middle of the view drifts away from where it was.
    const CDDSprite* pCloud = nullptr;
    for (int32_t i = 0; i < CDDModeWrld::CLOUD_SPRITE_COUNT && !pCloud; ++i)
        if (const CDDSprite* p = scene.GetSprite(CDDModeWrld::CLOUD_SPRITE_FIRST + i); p && p->IsVisible())
            pCloud = p;
    ASSERT_NE(pCloud, nullptr) << "no cloud over the world";
    scene.CenterOn(CPoint2i(pCloud->m_nX + pCloud->m_nWidth / 2, pCloud->m_nY + pCloud->m_nHeight / 2));
    const STestFrame clouds = Play(1);
    TEST_SaveFrame(clouds, "screens", "WorldMapDrawnClouds.png");
    const STestFrame drifted = Play(150);
    TEST_SaveFrame(drifted, "screens", "WorldMapDrawnCloudsDrifted.png");
    EXPECT_GT(clouds.Difference(drifted, CRect2i(312, 150, 712, 450)), 0.5) << "the cloud did not drift";
}
