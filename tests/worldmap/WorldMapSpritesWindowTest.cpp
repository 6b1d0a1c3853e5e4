// The world map in a real window over the data tree's own background, on the campaign the briefing
// hands over with an army at every capital: the view on the player's capital shows its town, its
// flag in the nation's orange and the army beside it; the picture is saved in
// <build>/tests/screens/ for a person to look at.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DlgHelp.h"
#include "foundation/Orientation.h"
#include "foundation/PathMapInformation.h"
#include "frontend/NewCampaign.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

#include <cstdlib>

namespace
{
constexpr int32_t SPRITES_CAMPAIGN = 2;
constexpr int32_t SPRITES_NATION = 5;
// The nation's colour in the data tree (orange), as the flag shows it.
constexpr int32_t ORANGE[3] = {0xE0, 0x78, 0x20};

struct WorldMapSpritesWindowTest : TGameWindowTest<FrontendTest>
{
    // Pixels of the rectangle within a small distance of the colour.
    static int32_t CountNear(const STestFrame& frame, const CRect2i& r, const int32_t (&rgb)[3])
    {
        int32_t n = 0;
        for (int32_t y = std::max(0, r.top); y < std::min(r.bottom, GAME_SCREEN_HEIGHT); ++y)
            for (int32_t x = std::max(0, r.left); x < std::min(r.right, GAME_SCREEN_WIDTH); ++x)
            {
                const BYTE* p = frame.At(x, y);
                n += std::abs(p[0] - rgb[0]) + std::abs(p[1] - rgb[1]) + std::abs(p[2] - rgb[2]) < 40;
            }
        return n;
    }
};
} // namespace

TEST_F(WorldMapSpritesWindowTest, TheCapitalShowsItsTownFlagAndArmyInTheNationsColour)
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(SPRITES_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, SPRITES_NATION, 2);
    for (CCastle* pCastle : pCampaign->GetCastleList())
        if (pCastle->GetNation() && pCampaign->GetCastleList().FindCapitalOf(pCastle->GetNationID()) == pCastle)
            pCastle->RaiseArmyOfType(CWorldArmy::KIND_LAND, 0x240F, 5, 24, false, 0, false, -1, 0, false, false,
                                     nullptr);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, SPRITES_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    PutAwayOpeningDialogs(*pMap);
    // The pointer rests in the middle of the map, away from the edges that scroll it.
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    const CCastle* pCapital = pMap->GetCampaignData()->GetCastleList().FindCapitalOf(SPRITES_NATION);
    ASSERT_NE(pCapital, nullptr);
    pMap->GetScrollScene()->CenterOn(pCapital->GetMapPoint());
    const STestFrame frame = Play(3);
    TEST_SaveFrame(frame, "screens", "WorldMapCapital.png");
    const CRect2i& view = pMap->GetScrollScene()->m_rcView;
    const CPoint2i at = pCapital->GetMapPoint() - view.GetTopLeft();
    // The flag's cloth stands up and to the right of the town.
    EXPECT_GT(CountNear(frame, CRect2i(at.x + 10, at.y - 70, at.x + 45, at.y - 40), ORANGE), 100);
    // The army stands at the capital in the same colour.
    EXPECT_GT(CountNear(frame, CRect2i(at.x - 40, at.y - 40, at.x + 40, at.y + 40), ORANGE), 100);
}

TEST_F(WorldMapSpritesWindowTest, TheSelectedArmyShowsItsRingReachAndTheArmiesSharingItsCell)
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(SPRITES_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, SPRITES_NATION, 2);
    CCastle* pCapital = pCampaign->GetCastleList().FindCapitalOf(SPRITES_NATION);
    ASSERT_NE(pCapital, nullptr);
    auto raise = [pCapital]
    {
        return pCapital->RaiseArmyOfType(CWorldArmy::KIND_LAND, 0x240F, 9, 24, false, 0, true, -1, 0, false, false,
                                         nullptr);
    };
    // A player who has read the world map's help pages: they would cover the map.
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    CWorldArmy* pMarching = raise();
    CWorldArmy* pStacked = raise();
    ASSERT_TRUE(pMarching && pStacked);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, SPRITES_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    // The help pages a first campaign opens would cover the map and hold its frame pass.
    PutAwayOpeningDialogs(*pMap);
    CCampaignData* pData = pMap->GetCampaignData();
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    const CPathMapInformation& map = pData->m_PathMapInfo;
    // The marching army two cells west of the town, its reach the cells around it; the other stands
    // with a third in one cell two cells east.
    const CPoint2i home = map.WorldToCell(pCapital->GetMapPoint());
    const CPoint2i march = home + CPoint2i(-2, 1);
    auto place = [pData](CWorldArmy& army, const CPoint2i& point)
    {
        pData->RemoveArmyFromCellIndex(&army, -1);
        army.SetPosition(point);
        pData->AddArmyToCellIndex(&army, -1);
    };
    place(*pMarching, map.CellToWorld(march));
    CWorldArmy* pThird = raise();
    ASSERT_NE(pThird, nullptr);
    place(*pStacked, map.CellToWorld(home + CPoint2i(3, 1)));
    place(*pThird, map.CellToWorld(home + CPoint2i(3, 1)));
    pMarching->m_dMovePointsLeft = 3.0;
    pMarching->m_ReachMap.Clear();
    for (int32_t dy = -2; dy <= 2; ++dy)
        for (int32_t dx = -2; dx <= 2; ++dx)
            pMarching->m_ReachMap.Set(map.CellToIndex(march + CPoint2i(dx, dy)), std::abs(dx) + std::abs(dy));
    pMap->m_bArmySelected = true;
    pMap->m_nSelectedArmyID = pMarching->GetID();
    pMap->GetScrollScene()->CenterOn(pCapital->GetMapPoint());
    const STestFrame before = Play(2);
    // The town besieged, the first of the pair delayed by the enemy's agents.
    pCapital->m_dwStateFlags |= CASTLE_STATE_BESIEGED;
    pMap->UpdateCastleStatusSprites();
    pStacked->m_nDelayTurns = 2;
    pThird->m_nDelayTurns = 2;
    for (CWorldArmy* pArmy : {pMarching, pStacked, pThird})
        pMap->UpdateArmySprite(*pArmy, COrientation(8, 2));
    pMap->UpdateArmyReachMarkers(pMarching);
    const STestFrame frame = Play(3);
    TEST_SaveFrame(frame, "screens", "WorldMapSelectedArmy.png");
    const CRect2i& view = pMap->GetScrollScene()->m_rcView;
    const CPoint2i at = pMarching->GetPosition(true) - view.GetTopLeft();
    // The reach tiles tint the ground around the selected army: a cell two steps below it, within
    // its three move points, changes colour.
    const CPoint2i corner = map.CellToWorld(march + CPoint2i(0, 2)) - view.GetTopLeft();
    const BYTE* pBefore = before.At(corner.x, corner.y);
    const BYTE* pAfter = frame.At(corner.x, corner.y);
    EXPECT_GT(std::abs(pBefore[0] - pAfter[0]) + std::abs(pBefore[1] - pAfter[1]) + std::abs(pBefore[2] - pAfter[2]),
              20);
    // The green ring of the player's own army lies round its feet.
    const int32_t GREEN[3] = {0x40, 0xE0, 0x40};
    EXPECT_GT(CountNear(frame, CRect2i(at.x - 40, at.y - 22, at.x + 40, at.y + 22), GREEN), 20);
    // The count of the two armies sharing a cell: a red shield beside the first of them.
    const CDDSprite* pCounter = nullptr;
    for (CWorldArmy* pArmy : {pStacked, pThird})
        if (const CDDSprite* p =
                pMap->GetScrollScene()->GetSprite(pArmy->GetID() + CDDModeWrld::ARMY_STACK_SPRITE_BASE);
            p && p->IsVisible())
            pCounter = p;
    ASSERT_NE(pCounter, nullptr);
    const CPoint2i count = pCounter->GetRect().GetCenter() - view.GetTopLeft();
    const int32_t RED[3] = {0xA0, 0x28, 0x18};
    EXPECT_GT(CountNear(frame, CRect2i(count.x - 10, count.y - 10, count.x + 10, count.y + 10), RED), 30);
    // The besiegers' white tents stand behind the town, over it the delayed army's hourglass.
    const CPoint2i town = pCapital->GetMapPoint() - view.GetTopLeft();
    const int32_t TENT[3] = {0xF4, 0xEE, 0xDC};
    EXPECT_GT(CountNear(frame, CRect2i(town.x - 130, town.y - 40, town.x + 130, town.y + 10), TENT), 100);
    const CPoint2i over = pCounter->GetRect().GetCenter() - CPoint2i(20, 25) + CPoint2i(0, -55) - view.GetTopLeft();
    const int32_t SAND[3] = {0xE0, 0xB0, 0x40};
    const CDDSprite* pDelay =
        pMap->GetScrollScene()->GetSprite(pStacked->GetID() + CDDModeWrld::DELAY_ICON_SPRITE_BASE);
    ASSERT_NE(pDelay, nullptr);
    EXPECT_TRUE(pDelay->IsVisible());
    EXPECT_GT(CountNear(frame, CRect2i(over.x - 14, over.y - 14, over.x + 14, over.y + 14), SAND), 5);
}
