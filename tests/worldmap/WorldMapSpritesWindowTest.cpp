// The world map in a real window over the data tree's own background, on the campaign the briefing
// hands over with an army at every capital: the view on the player's capital shows its town, its
// flag in the nation's orange and the army beside it; the picture is saved in
// <build>/tests/screens/ for a person to look at.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "frontend/NewCampaign.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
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
