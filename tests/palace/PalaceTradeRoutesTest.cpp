// The trade routes on the palace's map: the volume classes, each road segment in the class of the
// busiest route along it, and routes only between castles with finished markets whose nations
// are one or bound by a trade treaty; the nation view draws its castles' routes over the map.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "castles/CastleDevelopmentTypes.h"
#include "foundation/PathMapInformation.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceTradeRoutes.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"

#include <set>
#include <vector>

namespace
{
// The castle's market finished (progress 100) or left one short of it (99); made free in a free
// slot when the castle has none.
bool TradeRoutesSetMarket(CCastle& castle, int32_t nProgress)
{
    CTerritory* pMarket = castle.FindDevelopment(DEVELOPMENT_MARKET);
    if (!pMarket)
        pMarket = castle.OrderDevelopment(DEVELOPMENT_MARKET, castle.GetFreeDevelopmentSlot(), true);
    if (!pMarket)
        return false;
    pMarket->m_nProgress = nProgress;
    return true;
}

struct PalaceTradeRoutesTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietMap(), nullptr);
        // The fixture's world picture is smaller than the campaign's world: the map panel is
        // scaled by the world's true size, as the game's own picture gives it.
        const CSize2i& grid = m_pData->m_PathMapInfo.GetGridSize();
        const CSize2i& cell = m_pData->m_PathMapInfo.GetCellSize();
        m_pMap->m_nBkgndWidth = static_cast<int32_t>(grid.cx * cell.cx);
        m_pMap->m_nBkgndHeight = static_cast<int32_t>(grid.cy * cell.cy);
        m_pPlayer = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_NE(m_pPlayer, nullptr);
        // Every castle without a market at first: each test gives the markets it needs.
        for (CCastle* pCastle : m_pData->GetCastleList())
            if (pCastle->FindDevelopment(DEVELOPMENT_MARKET))
                TradeRoutesSetMarket(*pCastle, 99);
        m_pCapital = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
        ASSERT_NE(m_pCapital, nullptr);
        for (CCastle* pCastle : m_pData->GetCastleList())
            if (pCastle != m_pCapital && pCastle->GetNationID() == WORLD_TEST_NATION && !m_pHomeCastle)
                m_pHomeCastle = pCastle;
            else if (const CNation* pOther = m_pData->FindNation(pCastle->GetNationID());
                     pOther && pOther != m_pPlayer && !m_pForeign && !m_pPlayer->IsAtWarWithNation(pOther) &&
                     !pOther->IsAtWarWithNation(m_pPlayer))
                m_pForeign = pCastle;
        ASSERT_TRUE(m_pHomeCastle && m_pForeign);
    }
    // The routes the capital trades along.
    CPalaceTradeRoutes CapitalRoutes()
    {
        CPalaceTradeRoutes routes;
        routes.Collect(*m_pData, {m_pCapital}, WORLD_TEST_NATION);
        return routes;
    }
    // The stored road between two castles as segments.
    std::set<CPalaceTradeRoutes::Segment> RoadBetween(const CCastle& a, const CCastle& b)
    {
        std::vector<CPoint2i> route;
        m_pData->GetCityRoute(a.m_nCastleID, b.m_nCastleID, route);
        CPalaceTradeRoutes one;
        one.AddRoute(route, 0);
        return one.GetSegments(0);
    }
    static std::set<CPalaceTradeRoutes::Segment> AllSegments(const CPalaceTradeRoutes& routes)
    {
        std::set<CPalaceTradeRoutes::Segment> all;
        for (int32_t c = 0; c < CPalaceTradeRoutes::CLASS_COUNT; ++c)
            all.insert(routes.GetSegments(c).begin(), routes.GetSegments(c).end());
        return all;
    }
    CNation* m_pPlayer = nullptr;
    CCastle* m_pCapital = nullptr;
    CCastle* m_pHomeCastle = nullptr;
    CCastle* m_pForeign = nullptr;
};
} // namespace

TEST(PalaceTradeRouteClassTest, FifteenOfVolumeMakeAClassUpToTheFourth)
{
    const int32_t aaCases[][2] = {{-5, 0}, {0, 0},  {1, 1},  {14, 1}, {15, 2},
                                  {29, 2}, {30, 3}, {44, 3}, {45, 4}, {100000, 4}};
    for (const auto& c : aaCases)
        EXPECT_EQ(CPalaceTradeRoutes::GetVolumeClass(c[0]), c[1]) << "volume " << c[0];
}

TEST(PalaceTradeRouteClassTest, ASharedSegmentIsKeptOnlyInItsHighestClassWhicheverWayWalked)
{
    CPalaceTradeRoutes routes;
    const CPoint2i a(10, 10), b(20, 10), c(30, 20), d(40, 20);
    routes.AddRoute({a, b, c}, 1);
    routes.AddRoute({d, c, b}, 3);
    routes.AddRoute({c, d}, 0);
    routes.KeepHighestClass();
    const std::set<CPalaceTradeRoutes::Segment> low = {{10, 10, 20, 10}};
    const std::set<CPalaceTradeRoutes::Segment> high = {{20, 10, 30, 20}, {30, 20, 40, 20}};
    EXPECT_EQ(routes.GetSegments(1), low);
    EXPECT_EQ(routes.GetSegments(3), high);
    EXPECT_TRUE(routes.GetSegments(0).empty());
    EXPECT_TRUE(routes.GetSegments(2).empty() && routes.GetSegments(4).empty());
}

TEST_F(PalaceTradeRoutesTest, OnlyCastlesWithFinishedMarketsTradeAndForeignOnesOnlyUnderATreaty)
{
    // No market finished anywhere (99 is one short): no route.
    ASSERT_TRUE(TradeRoutesSetMarket(*m_pCapital, 100));
    ASSERT_TRUE(TradeRoutesSetMarket(*m_pHomeCastle, 99));
    EXPECT_TRUE(CapitalRoutes().IsEmpty());
    // Both markets finished: the road between the two, in the class of their trade.
    ASSERT_TRUE(TradeRoutesSetMarket(*m_pHomeCastle, 100));
    const std::set<CPalaceTradeRoutes::Segment> homeRoad = RoadBetween(*m_pCapital, *m_pHomeCastle);
    ASSERT_FALSE(homeRoad.empty());
    const int32_t nClass = CPalaceTradeRoutes::GetVolumeClass(m_pCapital->GetTradeIncome(*m_pHomeCastle));
    EXPECT_EQ(CapitalRoutes().GetSegments(nClass), homeRoad);
    EXPECT_EQ(AllSegments(CapitalRoutes()), homeRoad);
    // The source's own market counts as much as the partner's.
    ASSERT_TRUE(TradeRoutesSetMarket(*m_pCapital, 99));
    EXPECT_TRUE(CapitalRoutes().IsEmpty());
    ASSERT_TRUE(TradeRoutesSetMarket(*m_pCapital, 100));

    // A foreign market: no trade without a treaty, its road with one.
    CNation* pForeign = m_pData->FindNation(m_pForeign->GetNationID());
    ASSERT_NE(pForeign, nullptr);
    ASSERT_TRUE(TradeRoutesSetMarket(*m_pForeign, 100));
    const std::set<CPalaceTradeRoutes::Segment> foreignRoad = RoadBetween(*m_pCapital, *m_pForeign);
    ASSERT_FALSE(foreignRoad.empty());
    ASSERT_FALSE(m_pPlayer->HasTradeTreatyWith(pForeign));
    EXPECT_EQ(AllSegments(CapitalRoutes()), homeRoad);
    ASSERT_TRUE(m_pPlayer->SignTradeTreaty(pForeign, 1.0, nullptr));
    std::set<CPalaceTradeRoutes::Segment> both = homeRoad;
    both.insert(foreignRoad.begin(), foreignRoad.end());
    EXPECT_EQ(AllSegments(CapitalRoutes()), both);
}

TEST_F(PalaceTradeRoutesTest, TheNationViewDrawsItsCastlesRoutesInTheirClassColours)
{
    ASSERT_TRUE(TradeRoutesSetMarket(*m_pCapital, 100));
    ASSERT_TRUE(TradeRoutesSetMarket(*m_pHomeCastle, 100));
    ASSERT_NE(OpenPalaceWithKey(), nullptr);
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    const CDDSprite* pOverlay = m_pPalace->GetSprite(CDDDlgPalace::TRADE_ROUTE_OVERLAY_SPRITE);
    ASSERT_TRUE(pOverlay && pOverlay->GetImageSet() && pOverlay->GetImageSet()->GetImage());
    EXPECT_TRUE(pOverlay->IsVisible());
    const CMyImage& picture = *pOverlay->GetImageSet()->GetImage();
    // The pixels drawn: only the class colours, in the capital's routes' class.
    const auto drawn = [&picture]
    {
        std::set<DWORD> colours;
        for (int32_t y = 0; y < picture.GetHeight(); ++y)
            for (int32_t x = 0; x < picture.GetWidth(); ++x)
                if (const DWORD dw = picture.GetPixelColor(x, y); dw != 0)
                    colours.insert(dw);
        return colours;
    };
    const int32_t nClass = CPalaceTradeRoutes::GetVolumeClass(m_pCapital->GetTradeIncome(*m_pHomeCastle));
    EXPECT_EQ(drawn(), std::set<DWORD>{CPalaceTradeRoutes::CLASS_COLOURS[static_cast<size_t>(nClass)]});
    // The city view without a chosen castle draws nothing; the markets gone, neither does the nation view.
    m_pPalace->m_nSelectedCastleID = -1;
    m_pPalace->m_nMapViewMode = 1;
    m_pPalace->PaintTradeRoutes();
    EXPECT_TRUE(drawn().empty());
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_NATION_BUTTON));
    EXPECT_FALSE(drawn().empty());
    ASSERT_TRUE(TradeRoutesSetMarket(*m_pHomeCastle, 99));
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MAP_VIEW_NATION_BUTTON));
    EXPECT_TRUE(drawn().empty());
}
