// The trade routes on the palace's map in a real window: with markets finished in the player's
// castles, the nation view draws green roads between them, gone again once the markets are not.
// The picture is saved in <build>/tests/screens/ for a person to look at.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "castles/CastleDevelopmentTypes.h"
#include "palace/DDDlgPalace.h"
#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

namespace
{
constexpr int32_t TRADE_WINDOW_CAMPAIGN = 2;
constexpr int32_t TRADE_WINDOW_NATION = 5;
const CRect2i TRADE_WINDOW_MAP(172, 21, 852, 330);

using PalaceTradeRoutesWindowTest = TGameWindowTest<FrontendTest>;

// Every castle of the nation with its market at the progress (made free where there is none).
int32_t TradeWindowSetMarkets(CCampaignData& campaign, int32_t nNationID, int32_t nProgress)
{
    int32_t nMarkets = 0;
    for (CCastle* pCastle : campaign.GetCastleList())
    {
        if (pCastle->GetNationID() != nNationID)
            continue;
        CTerritory* pMarket = pCastle->FindDevelopment(DEVELOPMENT_MARKET);
        if (!pMarket)
            pMarket = pCastle->OrderDevelopment(DEVELOPMENT_MARKET, pCastle->GetFreeDevelopmentSlot(), true);
        if (pMarket)
        {
            pMarket->m_nProgress = nProgress;
            ++nMarkets;
        }
    }
    return nMarkets;
}

TEST_F(PalaceTradeRoutesWindowTest, TheNationViewDrawsTheRoadsBetweenItsMarkets)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(TRADE_WINDOW_CAMPAIGN, TRADE_WINDOW_NATION, true);
    ASSERT_NE(pMap, nullptr);
    CCampaignData& campaign = *pMap->GetCampaignData();
    ASSERT_GE(TradeWindowSetMarkets(campaign, TRADE_WINDOW_NATION, 100), 3);
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    Play(2);
    Send(WM_CHAR, 'p', 0);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    ClickSprite(pPalace->GetSprite(PALACE_TAB_MAIN));
    Send(WM_MOUSEMOVE, 0, At(960, 600));
    const STestFrame routes = Play(3);
    TEST_SaveFrame(routes, "screens", "PalaceTradeRoutes.png");
    const CDDSprite* pOverlay = pPalace->GetSprite(CDDDlgPalace::TRADE_ROUTE_OVERLAY_SPRITE);
    ASSERT_NE(pOverlay, nullptr);
    EXPECT_TRUE(pOverlay->IsVisible());
    EXPECT_FALSE(pPalace->m_TradeRoutes.IsEmpty());

    // No market finished: the view repainted shows the bare map.
    TradeWindowSetMarkets(campaign, TRADE_WINDOW_NATION, 99);
    ClickSprite(pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_NATION_BUTTON));
    Send(WM_MOUSEMOVE, 0, At(960, 600));
    const STestFrame bare = Play(3);
    EXPECT_TRUE(pPalace->m_TradeRoutes.IsEmpty());
    // Thin lines: a small share of the map's area, but there.
    EXPECT_GT(routes.Difference(bare, TRADE_WINDOW_MAP), 0.05);
}
} // namespace
