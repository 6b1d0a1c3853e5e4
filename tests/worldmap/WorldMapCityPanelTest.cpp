// The castle panels on the world map built from the briefing's record: the player's capital opens
// its management panel (C, Esc puts it away) showing the castle's own figures; a building chosen
// for a free plot stands in the castle and is paid from its supplies, one it cannot pay is refused
// with a message, and a building pulled down leaves its plot free; a foreign castle shows only its
// figures in the strip, with what the player cannot see as "??".
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "castles/Territory.h"
#include "nations/Nation.h"
#include "platform/VirtualKeys.h"
#include "ui/DDDialog.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <string>
#include <vector>

namespace
{
constexpr int32_t PLAYER_NATION = WORLD_TEST_NATION;
constexpr int32_t INFO_SUPPLIES = 104120;
constexpr int32_t INFO_GOVERNOR = 104114;
constexpr int32_t INFO_NATION = 104113;
constexpr int32_t PANEL_SUPPLIES = 104183;
constexpr int32_t BARRACK_BUTTON = CDDModeWrld::FIRST_BUILD_BUTTON;
constexpr int32_t FARM_BUTTON = CDDModeWrld::FIRST_BUILD_BUTTON + 3;
// A frame's worth of time: longer than the frame limiter waits.
constexpr DWORD FRAME_MS = 40;

struct WorldMapCityPanelTest : WorldMapTest
{
    void SetUp() override
    {
        WorldMapTest::SetUp();
        m_pMap = Open(NewCampaignRecord());
        ASSERT_NE(m_pMap, nullptr);
        m_pCapital = m_pMap->GetCampaignData()->GetCastleList().FindCapitalOf(PLAYER_NATION);
        ASSERT_NE(m_pCapital, nullptr);
        for (int32_t i = 0; i < m_pCapital->GetMaxDevelopments(); ++i)
            m_pCapital->DestroyDevelopment(i);
        Send(WM_MOUSEMOVE, 0, At(500, 300));
    }
    std::string Text(int32_t nSpriteID) const
    {
        const CDDSprite* pSprite = m_pMap->GetScrollScene()->GetSprite(nSpriteID);
        const auto* pText = pSprite ? dynamic_cast<const CTextBlock*>(pSprite->GetLabel()) : nullptr;
        return pText ? std::string(pText->GetTextString().begin(), pText->GetTextString().end()) : "<none>";
    }
    CDDSprite* Sprite(int32_t nID) const { return m_pMap->GetScrollScene()->GetSprite(nID); }
    // The panel comes to rest within a second.
    void Settle()
    {
        for (int i = 0; i < 30 && m_pMap->m_bCityPanelMoving; ++i)
            Pass(FRAME_MS);
        ASSERT_FALSE(m_pMap->m_bCityPanelMoving);
    }
    void OpenWithC()
    {
        Send(WM_CHAR, 'c', 0);
        Settle();
        ASSERT_TRUE(m_pMap->m_bCityPanelOpen);
    }
    int32_t FreeSlot(int32_t nAfter) const
    {
        for (int32_t i = nAfter + 1; i < m_pCapital->GetMaxDevelopments(); ++i)
            if (!m_pCapital->FindDevelopmentInSlot(i))
                return i;
        return -1;
    }

    CDDModeWrld* m_pMap = nullptr;
    CCastle* m_pCapital = nullptr;
};

TEST_F(WorldMapCityPanelTest, ThePlayersCastleOpensWithItsOwnFigures)
{
    m_pCapital->m_Resource.m_nSupplies = 5432;
    m_pMap->SelectCastle(m_pCapital->m_nCastleID);
    // The status area pads both figures of a stock to five places.
    EXPECT_EQ(Text(INFO_SUPPLIES).substr(0, 8), " 5432 / ");
    EXPECT_NE(Text(INFO_GOVERNOR), "??");
    ASSERT_TRUE(Sprite(CDDModeWrld::OPEN_CITY_PANEL_BUTTON)->IsVisible());

    OpenWithC();
    const CDDSprite* pFrame = Sprite(CDDModeWrld::CITY_MANAGEMENT_FRAME_SPRITE);
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->GetPosition(), CPoint2i(412, 267));
    EXPECT_EQ(Sprite(CDDModeWrld::CITY_STATUS_AREA_SPRITE)->m_nY +
                  Sprite(CDDModeWrld::CITY_STATUS_AREA_SPRITE)->m_nHeight,
              267);
    EXPECT_EQ(Text(PANEL_SUPPLIES), "5432");
    EXPECT_TRUE(Sprite(CDDModeWrld::SECTION_COVER_SPRITE)->IsVisible());
    EXPECT_TRUE(Sprite(CDDModeWrld::CLOSE_CITY_PANEL_BUTTON)->IsVisible());
    // One plot sprite for each of the castle's plots, all free.
    ASSERT_GT(m_pCapital->GetMaxDevelopments(), 1);
    for (int32_t i = 0; i < m_pCapital->GetMaxDevelopments(); ++i)
        ASSERT_NE(Sprite(CDDModeWrld::FIRST_SLOT_SPRITE + i), nullptr) << i;
    EXPECT_EQ(Sprite(CDDModeWrld::FIRST_SLOT_SPRITE + m_pCapital->GetMaxDevelopments()), nullptr);
    // The map is no longer free: Enter, the wheel and the edges wait.
    EXPECT_FALSE(m_pMap->IsMapFree());

    Send(WM_KEYDOWN, VK_ESCAPE, 0);
    Send(WM_KEYUP, VK_ESCAPE, 0);
    Settle();
    EXPECT_FALSE(m_pMap->m_bCityPanelOpen);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(pFrame->GetPosition(), CPoint2i(412, CDDModeWrld::CITY_PANEL_CLOSED_Y));
    EXPECT_EQ(Sprite(PANEL_SUPPLIES), nullptr);
    EXPECT_FALSE(Sprite(CDDModeWrld::SECTION_COVER_SPRITE)->IsVisible());
    EXPECT_TRUE(m_pMap->IsMapFree());
    // With the panel away, Esc calls the game's menu again.
    EXPECT_EQ(m_pMap->m_bEscMenuAllowed, 1);
}

TEST_F(WorldMapCityPanelTest, ABuildingChosenOnAFreePlotStandsInTheCastleAndCostsItsPrice)
{
    m_pCapital->m_Resource.m_nSupplies = 5000;
    OpenWithC();
    const int32_t nSlot = FreeSlot(-1);
    ASSERT_GE(nSlot, 0);
    CDDSprite* pSlot = Sprite(CDDModeWrld::FIRST_SLOT_SPRITE + nSlot);
    // Before a plot is chosen no building can be ordered.
    ClickSprite(Sprite(BARRACK_BUTTON));
    EXPECT_EQ(m_pCapital->FindDevelopmentInSlot(nSlot), nullptr);

    ClickSprite(pSlot);
    EXPECT_EQ(pSlot->m_nColumn, 2);
    EXPECT_FALSE(Sprite(BARRACK_BUTTON)->IsTranslucent());
    EXPECT_TRUE(Sprite(CDDModeWrld::DESTROY_BUTTON)->IsTranslucent());
    ClickSprite(Sprite(BARRACK_BUTTON));
    const CTerritory* pBarrack = m_pCapital->FindDevelopmentInSlot(nSlot);
    ASSERT_NE(pBarrack, nullptr);
    EXPECT_EQ(pBarrack->m_nDevelopmentType, 1);
    EXPECT_EQ(m_pCapital->m_Resource.m_nSupplies, 2000);
    EXPECT_EQ(Text(PANEL_SUPPLIES), "2000");
    EXPECT_EQ(pSlot->m_nColumn, 3);
    EXPECT_NE(Sprite(CDDModeWrld::FIRST_FACILITY_SYMBOL + nSlot), nullptr);
    for (int32_t i = 0; i < CDDModeWrld::BUILD_BUTTON_COUNT; ++i)
        EXPECT_TRUE(Sprite(CDDModeWrld::FIRST_BUILD_BUTTON + i)->IsTranslucent()) << i;

    // The next building is beyond the castle's supplies: refused, the plot stays free.
    const int32_t nOther = FreeSlot(nSlot);
    ASSERT_GE(nOther, 0);
    ClickSprite(Sprite(CDDModeWrld::FIRST_SLOT_SPRITE + nOther));
    ClickSprite(Sprite(FARM_BUTTON));
    EXPECT_EQ(m_pCapital->FindDevelopmentInSlot(nOther), nullptr);
    EXPECT_EQ(m_pCapital->m_Resource.m_nSupplies, 2000);
    EXPECT_EQ(Sprite(CDDModeWrld::FIRST_SLOT_SPRITE + nOther)->m_nColumn, 0);
    ASSERT_NE(Dialog(), nullptr);
    // The message goes at a click.
    Click(300, 300);
    Pass(FRAME_MS);
    ASSERT_EQ(Dialog(), nullptr);

    // A built plot offers only its demolition, which frees it.
    ClickSprite(pSlot);
    EXPECT_EQ(pSlot->m_nColumn, 5);
    EXPECT_TRUE(Sprite(BARRACK_BUTTON)->IsTranslucent());
    EXPECT_FALSE(Sprite(CDDModeWrld::DESTROY_BUTTON)->IsTranslucent());
    ClickSprite(Sprite(CDDModeWrld::DESTROY_BUTTON));
    EXPECT_EQ(m_pCapital->FindDevelopmentInSlot(nSlot), nullptr);
    EXPECT_EQ(Sprite(CDDModeWrld::FIRST_FACILITY_SYMBOL + nSlot), nullptr);
}

TEST_F(WorldMapCityPanelTest, TheDevelopRowHoldsOneButtonABuildingKindThenTheDemolition)
{
    // The castle arrows wait while the panel slides and come back when it rests.
    const CDDSprite* pNextCastle = Sprite(CDDModeWrld::NEXT_CASTLE_BUTTON);
    ASSERT_NE(pNextCastle, nullptr);
    ASSERT_TRUE(pNextCastle->IsVisible());
    Send(WM_CHAR, 'c', 0);
    Pass(FRAME_MS);
    ASSERT_TRUE(m_pMap->m_bCityPanelMoving);
    EXPECT_FALSE(pNextCastle->IsVisible());
    Settle();
    EXPECT_TRUE(pNextCastle->IsVisible());
    // Barracks, smithy, library, farm, inn, sawmill, market, stables and the demolition, each its
    // own picture, a pixel apart on one row.
    const CDDSprite* pPrevious = nullptr;
    for (int32_t i = 0; i < CDDModeWrld::BUILD_BUTTON_COUNT; ++i)
    {
        const CDDSprite* pButton = Sprite(CDDModeWrld::FIRST_BUILD_BUTTON + i);
        ASSERT_NE(pButton, nullptr) << i;
        ASSERT_NE(pButton->GetImageSet(), nullptr) << i;
        EXPECT_EQ(pButton->GetImageSet()->GetID(), 203230 + i) << i;
        EXPECT_TRUE(pButton->IsVisible()) << i;
        if (pPrevious)
        {
            EXPECT_EQ(pButton->m_nY, pPrevious->m_nY) << i;
            EXPECT_EQ(pButton->m_nX, pPrevious->m_nX + pPrevious->m_nWidth + 1) << i;
        }
        pPrevious = pButton;
    }
    EXPECT_EQ(Sprite(CDDModeWrld::FIRST_BUILD_BUTTON + CDDModeWrld::BUILD_BUTTON_COUNT - 1),
              Sprite(CDDModeWrld::DESTROY_BUTTON));
}

TEST_F(WorldMapCityPanelTest, ThePolicyButtonsSetTheCastlesPolicy)
{
    OpenWithC();
    ClickSprite(Sprite(CDDModeWrld::POLICY_DEFENSIVE_BUTTON));
    EXPECT_EQ(m_pCapital->m_dwFlags & 0x180007, 0x100002u);
    EXPECT_EQ(Sprite(CDDModeWrld::POLICY_DEFENSIVE_BUTTON)->m_nColumn, 2);
    EXPECT_EQ(Sprite(CDDModeWrld::POLICY_MANUAL_BUTTON)->m_nColumn, 0);
    ClickSprite(Sprite(CDDModeWrld::POLICY_MANUAL_BUTTON));
    EXPECT_TRUE(m_pCapital->HasNoRole());
    EXPECT_EQ(m_pCapital->m_dwFlags & 0x180000, 0u);
    EXPECT_EQ(Sprite(CDDModeWrld::POLICY_DEFENSIVE_BUTTON)->m_nColumn, 0);
}

TEST_F(WorldMapCityPanelTest, APushButtonActsOnlyWhenReleasedOverIt)
{
    CDDScrollScene* pScene = m_pMap->GetScrollScene();
    CDDSprite* pZoomOut = Sprite(CDDModeWrld::FIRST_ZOOM_BUTTON + 4);
    ASSERT_NE(pZoomOut, nullptr);
    const double dZoom = pScene->m_dZoom;
    ASSERT_GT(dZoom, pScene->m_dMinZoom);
    const CPoint2i at(pZoomOut->m_nX + pZoomOut->m_nWidth / 2, pZoomOut->m_nY + pZoomOut->m_nHeight / 2);
    Send(WM_MOUSEMOVE, 0, At(at.x, at.y));
    Send(WM_LBUTTONDOWN, 0, At(at.x, at.y));
    EXPECT_EQ(pZoomOut->m_nColumn, 2);
    Send(WM_MOUSEMOVE, 0, At(500, 300));
    Send(WM_LBUTTONUP, 0, At(500, 300));
    EXPECT_EQ(pZoomOut->m_nColumn, 0);
    EXPECT_EQ(pScene->m_dZoom, dZoom);
    Click(at.x, at.y);
    EXPECT_EQ(pScene->m_dZoom, pScene->m_dMinZoom);
    // With the castle's panel up the map's buttons wait.
    pScene->SetZoom(SCROLL_ZOOM_LARGEST);
    OpenWithC();
    Click(at.x, at.y);
    EXPECT_EQ(pScene->m_dZoom, pScene->m_dMaxZoom);
}

TEST_F(WorldMapCityPanelTest, AForeignCastleShowsOnlyItsFigures)
{
    CCampaignData* pCampaign = m_pMap->GetCampaignData();
    const CNation* pPlayer = pCampaign->FindNation(PLAYER_NATION);
    const CCastle* pForeign = nullptr;
    for (const CCastle* pCastle : pCampaign->GetCastleList())
        if (pCastle->GetNation() && pCastle->GetNationID() != PLAYER_NATION && !pCastle->IsVisibleTo(pPlayer))
            pForeign = pCastle;
    ASSERT_NE(pForeign, nullptr);
    m_pMap->SelectCastle(pForeign->m_nCastleID);
    EXPECT_EQ(Text(INFO_GOVERNOR), "??");
    EXPECT_EQ(Text(INFO_SUPPLIES), "??");
    EXPECT_NE(Text(INFO_NATION), "??");
    EXPECT_NE(Text(INFO_NATION), "");
    EXPECT_FALSE(Sprite(CDDModeWrld::OPEN_CITY_PANEL_BUTTON)->IsVisible());
    Send(WM_CHAR, 'c', 0);
    Settle();
    EXPECT_FALSE(m_pMap->m_bCityPanelOpen);
    EXPECT_EQ(Sprite(PANEL_SUPPLIES), nullptr);
}
} // namespace

namespace
{
// The panel's top edge frame by frame on its way from one resting place to the other: 30 pixels a
// frame, the last step what is left.
std::vector<int32_t> PanelSteps(int32_t nFrom, int32_t nTo)
{
    std::vector<int32_t> steps;
    const int32_t nStep = nTo > nFrom ? CDDModeWrld::CITY_PANEL_SLIDE_STEP : -CDDModeWrld::CITY_PANEL_SLIDE_STEP;
    for (int32_t y = nFrom + nStep; nStep > 0 ? y < nTo : y > nTo; y += nStep)
        steps.push_back(y);
    steps.push_back(nTo);
    return steps;
}

TEST_F(WorldMapCityPanelTest, ThePanelSlidesThirtyPixelsAFrameAndItsFlipButtonsWaitUntilItRests)
{
    const std::vector<int32_t> rising = PanelSteps(CDDModeWrld::CITY_PANEL_CLOSED_Y, CDDModeWrld::CITY_PANEL_OPEN_Y);
    const std::vector<int32_t> falling = PanelSteps(CDDModeWrld::CITY_PANEL_OPEN_Y, CDDModeWrld::CITY_PANEL_CLOSED_Y);
    // 769 to 267 is 502 pixels: sixteen whole steps and one of 22, either way.
    ASSERT_EQ(rising.size(), 17u);
    ASSERT_EQ(rising[15], 289);
    ASSERT_EQ(falling[15], 747);
    const CDDSprite* pFrame = Sprite(CDDModeWrld::CITY_MANAGEMENT_FRAME_SPRITE);
    const CDDSprite* pArea = Sprite(CDDModeWrld::CITY_STATUS_AREA_SPRITE);
    const CDDSprite* pOpen = Sprite(CDDModeWrld::OPEN_CITY_PANEL_BUTTON);
    const CDDSprite* pClose = Sprite(CDDModeWrld::CLOSE_CITY_PANEL_BUTTON);
    ASSERT_TRUE(pFrame && pArea && pOpen && pClose);
    ASSERT_EQ(pFrame->m_nY, CDDModeWrld::CITY_PANEL_CLOSED_Y);
    ASSERT_TRUE(pOpen->IsVisible());
    const int32_t nAreaAbove = pFrame->m_nY - pArea->m_nY;

    // Each frame of the way the status area rides on the panel and neither flip button shows.
    auto slide = [&](const std::vector<int32_t>& expected, bool bRowsWhileMoving, const char* pWay)
    {
        std::vector<int32_t> seen;
        for (int i = 0; i < 40 && m_pMap->m_bCityPanelMoving; ++i)
        {
            Pass(FRAME_MS);
            seen.push_back(pFrame->m_nY);
            EXPECT_EQ(pFrame->m_nY - pArea->m_nY, nAreaAbove) << pWay << " frame " << i;
            if (!m_pMap->m_bCityPanelMoving)
                continue;
            EXPECT_FALSE(pOpen->IsVisible() || pClose->IsVisible()) << pWay << " frame " << i;
            EXPECT_EQ(Sprite(PANEL_SUPPLIES) != nullptr, bRowsWhileMoving) << pWay << " frame " << i;
        }
        EXPECT_EQ(seen, expected) << pWay;
    };
    Send(WM_CHAR, 'c', 0);
    ASSERT_TRUE(m_pMap->m_bCityPanelMoving);
    EXPECT_FALSE(pOpen->IsVisible());
    slide(rising, true, "rising");
    EXPECT_TRUE(m_pMap->m_bCityPanelOpen);
    EXPECT_TRUE(pClose->IsVisible());
    EXPECT_FALSE(pOpen->IsVisible());
    ASSERT_NE(Sprite(PANEL_SUPPLIES), nullptr);

    // Falling back, the rows stay until the panel is down, then go; the raise button returns.
    Key(VK_ESCAPE);
    ASSERT_TRUE(m_pMap->m_bCityPanelMoving);
    slide(falling, true, "falling");
    EXPECT_FALSE(m_pMap->m_bCityPanelOpen);
    EXPECT_EQ(Sprite(PANEL_SUPPLIES), nullptr);
    EXPECT_TRUE(pOpen->IsVisible());
    EXPECT_FALSE(pClose->IsVisible());
}
} // namespace

TEST_F(WorldMapCityPanelTest, TheUnitSymbolsAndTheCheckBoxAreLoadedWithTheStatusArea)
{
    const CDDScrollScene* pScene = m_pMap->GetScrollScene();
    // Supplies, heavy and light infantry, archers, riflemen, cavalry: one picture each.
    for (int32_t nSet = 203100; nSet <= 203105; ++nSet)
    {
        const CDDImageSet* pSet = pScene->GetImageSet(nSet);
        ASSERT_NE(pSet, nullptr) << nSet;
        EXPECT_GT(pSet->GetCellWidth(), 4) << "a blank symbol " << nSet;
        EXPECT_EQ(pSet->GetRows(), 1) << nSet;
    }
    // The check box: clear above, ticked below.
    const CDDImageSet* pBox = pScene->GetImageSet(3011);
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->GetRows(), 2);
    EXPECT_GT(pBox->GetCellHeight(), 4);
}

TEST_F(WorldMapCityPanelTest, TheStatusAreasRowsGoWithTheChosenCastle)
{
    // The castle's rows, labels and values, the soldiers' among them.
    const int32_t rows[] = {104100, 104113, 104114, 104120, 104125, 104108, 104123};
    m_pMap->SelectCastle(m_pCapital->m_nCastleID);
    for (const int32_t nID : rows)
    {
        ASSERT_NE(Sprite(nID), nullptr) << nID;
        EXPECT_TRUE(Sprite(nID)->IsVisible()) << nID;
    }
    m_pMap->ShowFlipButtons(nullptr);
    for (const int32_t nID : rows)
        EXPECT_FALSE(Sprite(nID)->IsVisible()) << nID;
}
