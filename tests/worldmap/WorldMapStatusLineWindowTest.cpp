// The world map's tips stand at the foot of the screen, over the dark status slot and the panels'
// frames: a tip the pointer raises there must be readable, light letters on the dark ground, and
// stay on the screen. The picture is saved in <build>/tests/screens/ for a person to look at.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "dialogs/DlgHelp.h"
#include "frontend/NewCampaign.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

namespace
{
constexpr int32_t STATUS_CAMPAIGN = 2;
constexpr int32_t KESSOL = 5;
// The castle panel's button that opens the management panel, in screen pixels.
constexpr int32_t OPEN_PANEL_X = 984;
constexpr int32_t OPEN_PANEL_Y = 624;
// More frames than the half second a tip waits for.
constexpr int32_t TIP_FRAMES = 60;

struct WorldMapStatusLineWindowTest : TGameWindowTest<FrontendTest>
{
};

// Pixels of the rectangle as light as a letter on the dark slot.
int32_t LightPixels(const STestFrame& frame, const CRect2i& rect)
{
    int32_t n = 0;
    for (int32_t y = rect.top; y < rect.bottom; ++y)
        for (int32_t x = rect.left; x < rect.right; ++x)
        {
            const BYTE* p = frame.At(x, y);
            n += (p[0] * 3 + p[1] * 6 + p[2]) / 10 > 170;
        }
    return n;
}
} // namespace

TEST_F(WorldMapStatusLineWindowTest, ATipAtTheFootOfTheScreenIsLightOnTheDarkSlot)
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(STATUS_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, KESSOL, 2);
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, STATUS_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    PutAwayOpeningDialogs(*pMap);
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    const CRect2i tip(33, 749, 433, 766);
    const STestFrame before = Play(TIP_FRAMES);
    Send(WM_MOUSEMOVE, 0, At(OPEN_PANEL_X, OPEN_PANEL_Y));
    const STestFrame shown = Play(TIP_FRAMES);
    TEST_SaveFrame(shown, "screens", "WorldMapStatusTip.png");
    ASSERT_GT(shown.Difference(before, tip), 1.0) << "no tip came up at the foot of the screen";
    EXPECT_GT(LightPixels(shown, tip), 40) << "the tip's letters are as dark as the slot";
    EXPECT_LT(LightPixels(before, tip), 5) << "the slot itself is dark";
}

// What the status line says fits its slot on one line: the orders' answers and refusals, the
// stone's and the army panel's words are not cut.
TEST_F(WorldMapStatusLineWindowTest, EveryAnswerOfTheStatusLineFitsItsSlot)
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(STATUS_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, KESSOL, 2);
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, STATUS_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    const CTextBlock* pLine = pMap->GetScrollScene()->GetTextBlock(CDDModeWrld::INFO_SLOT_TEXT);
    ASSERT_NE(pLine, nullptr);
    EXPECT_LE(pLine->m_nY + 17, 768) << "the line's letters run past the screen's bottom edge";
    for (const char* pKey : {"LOCALTEXT_WRLD_ARMY_ORDER_ACCEPTED",
                             "LOCALTEXT_WRLD_ARMY_ORDER_NO_ARMY",
                             "LOCALTEXT_WRLD_ARMY_ORDER_NOT_YOUR_ARMY",
                             "LOCALTEXT_WRLD_ARMY_ORDER_LED_BY_CASTLE",
                             "LOCALTEXT_WRLD_ARMY_ORDER_FORTIFIED",
                             "LOCALTEXT_WRLD_ARMY_ORDER_NO_SUPPLIES",
                             "LOCALTEXT_WRLD_ARMY_ORDER_NO_PATH",
                             "LOCALTEXT_WRLD_ARMY_ORDER_ALREADY_THERE",
                             "LOCALTEXT_WRLD_ARMY_ORDER_GOING_HOME",
                             "LOCALTEXT_WRLD_ARMY_ORDER_ALREADY_HOME",
                             "LOCALTEXT_WRLD_ARMY_ORDER_NO_CASTLE_NEAR",
                             "LOCALTEXT_WRLD_ARMY_ORDER_DISBANDED",
                             "LOCALTEXT_WRLD_ARMY_ORDER_FORTIFY",
                             "LOCALTEXT_WRLD_ARMY_ORDER_UNFORTIFY",
                             "LOCALTEXT_WRLD_ARMY_ORDER_MOVED_THIS_TURN",
                             "LOCALTEXT_WRLD_ARMY_ORDER_STONE_SET",
                             "LOCALTEXT_STD_WRLD_CANNOT_BUILD_DELAY_TERRAIN",
                             "LOCALTEXT_STD_WRLD_AUTO_CREATE_ARMY_FAILED_MSG",
                             "LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_ASSIGN_MARSHALL",
                             "LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_TOO_MANY_GENERALS_FOR_ARMY"})
    {
        pMap->SetStatusText(pKey);
        EXPECT_FALSE(pMap->GetStatusText().empty()) << pKey;
        EXPECT_EQ(std::u16string(pLine->GetText()), pMap->GetStatusText()) << pKey << " is cut in the slot";
    }
}
