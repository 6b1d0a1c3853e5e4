// The castle panels in a real window over the data tree's own pictures: the capital's figures in
// the status area at the right of the strip, then its management panel slid up over the map with
// a farm standing and barracks being built on its plots, the farm's row lit under the pointer and the
// mini-map dimmed. The
// pictures are saved in <build>/tests/screens/ for a person to look at.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "castles/Territory.h"
#include "dialogs/DlgHelp.h"
#include "frontend/NewCampaign.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDDialog.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

namespace
{
constexpr int32_t PANEL_CAMPAIGN = 2;
constexpr int32_t PANEL_NATION = 5;
const CRect2i PANEL_RECT(412, 267, 1024, 592);

using WorldMapCityPanelWindowTest = TGameWindowTest<FrontendTest>;

TEST_F(WorldMapCityPanelWindowTest, TheCapitalsPanelRisesOverTheMapWithItsBuildings)
{
    // A player who has seen the world map's help pages.
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(PANEL_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, PANEL_NATION, 2);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, PANEL_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    // The help pages are for another test.
    for (CDDDialog* pDialog : pMap->m_DialogQueue)
        delete pDialog;
    pMap->m_DialogQueue.clear();
    CCastle* pCapital = pMap->GetCampaignData()->GetCastleList().FindCapitalOf(PANEL_NATION);
    ASSERT_NE(pCapital, nullptr);
    for (int32_t i = 0; i < pCapital->GetMaxDevelopments(); ++i)
        pCapital->DestroyDevelopment(i);
    CTerritory* pFarm = pCapital->OrderDevelopment(8, 1, true);
    ASSERT_NE(pFarm, nullptr);
    pFarm->m_bUnderConstruction = false;
    ASSERT_NE(pCapital->OrderDevelopment(1, 4, true), nullptr);
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    pMap->GetScrollScene()->CenterOn(pCapital->GetMapPoint());
    const STestFrame strip = Play(3);
    TEST_SaveFrame(strip, "screens", "WorldMapStatusArea.png");

    Send(WM_CHAR, 'c', 0);
    Play(25);
    ASSERT_TRUE(pMap->m_bCityPanelOpen);
    ASSERT_FALSE(pMap->m_bCityPanelMoving);
    const CDDSprite* pSlot = pMap->GetScrollScene()->GetSprite(CDDModeWrld::FIRST_SLOT_SPRITE + 1);
    ASSERT_NE(pSlot, nullptr);
    Send(WM_MOUSEMOVE, 0, At(pSlot->m_nX + pSlot->m_nWidth / 2, pSlot->m_nY + pSlot->m_nHeight / 2));
    const STestFrame panel = Play(3);
    TEST_SaveFrame(panel, "screens", "WorldMapCityPanel.png");
    // The panel covers the map where it stood.
    EXPECT_GT(panel.Difference(strip, PANEL_RECT), 20.0);
    EXPECT_TRUE(pMap->GetScrollScene()->GetSprite(CDDModeWrld::BUILDING_HIGHLIGHT_SPRITE)->IsVisible());
    // The mini-map lies dimmed under its cover while the panel is up.
    const CRect2i miniMap(47, 583, 265, 739);
    EXPECT_LT(panel.Mean(miniMap, 1), strip.Mean(miniMap, 1) * 0.7);
}

// Pixels of the rectangle as light as the status area's letters.
int32_t PanelLetters(const STestFrame& frame, const CRect2i& rect)
{
    int32_t n = 0;
    for (int32_t y = rect.top; y < rect.bottom; ++y)
        for (int32_t x = rect.left; x < rect.right; ++x)
        {
            const BYTE* p = frame.At(x, y);
            n += (p[0] * 3 + p[1] * 6 + p[2]) / 10 > 150;
        }
    return n;
}

// A click on the open map puts the castle away: the status area shows neither its name nor the
// figures it showed for it.
TEST_F(WorldMapCityPanelWindowTest, AClickOnTheOpenMapLeavesNoOldFiguresInTheStatusArea)
{
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(PANEL_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, PANEL_NATION, 2);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, PANEL_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    for (CDDDialog* pDialog : pMap->m_DialogQueue)
        delete pDialog;
    pMap->m_DialogQueue.clear();
    const CCastle* pCapital = pMap->GetCampaignData()->GetCastleList().FindCapitalOf(PANEL_NATION);
    ASSERT_NE(pCapital, nullptr);
    pMap->GetScrollScene()->CenterOn(pCapital->GetMapPoint());
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    const STestFrame chosen = Play(3);
    // The values' columns beside the labels: nation, governor ... and the troops' stocks.
    const CRect2i values[] = {CRect2i(575, 640, 705, 740), CRect2i(880, 660, 1005, 740)};
    for (const CRect2i& rect : values)
        ASSERT_GT(PanelLetters(chosen, rect), 100) << "the capital's figures are not shown to begin with";
    // The sea south of the capital: no castle, no army.
    Click(200, 480);
    const STestFrame away = Play(3);
    TEST_SaveFrame(away, "screens", "WorldMapStatusAreaNoCastle.png");
    for (const CRect2i& rect : values)
        EXPECT_LT(PanelLetters(away, rect), 10) << "old figures stay with no castle chosen";
    EXPECT_EQ(pMap->m_nSelectedCastleID, -1);
}
} // namespace
