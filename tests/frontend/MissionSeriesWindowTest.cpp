// The mission series begun as a player begins it, in a real window over our data tree in the Yarv
// edition: the main menu's New Campaign opens the series' menu, whose pieces fade in; the player
// picks Hard and OK; the backdrop fades over the menu and the briefing of the series' start
// follows with the hard difficulty. There the strip fades in with the first page, the map button
// shows the land's borders, and clicks on the map read the pages to the end and lead to the
// debriefing with the campaign. The pictures are saved in <build>/tests/screens/ to be looked at.
#include "BuildContext.h"
#include "FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/DebriefInfo.h"
#include "frontend/DDModeCMenuYarv.h"
#include "frontend/DDModeMenuYarv.h"
#include "frontend/DDModeMissionYarv.h"
#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
constexpr int SERIES_FRAME_LIMIT = 300;

struct MissionSeriesWindowTest : TGameWindowTest<FrontendTest>
{
    void SetUp() override
    {
        TGameWindowTest<FrontendTest>::SetUp();
        if (IsSkipped())
            return;
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildStartList(context, "Yarv\\data\\wrld\\wrld_data_CampaignStartMasterList.ste",
                          DT_EditionStartListKind(EDITION_YARV));
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
    }
    static void Save(const STestFrame& frame, const std::string& name) { TEST_SaveFrame(frame, "screens", name); }
    static CDDSprite* Sprite(int32_t nID) { return Scene() ? Scene()->GetSprite(nID) : nullptr; }
    static void ClickAt(const CPoint2i& point) { Click(point.x, point.y); }
    static CPoint2i Centre(const CDDSprite* pSprite)
    {
        return pSprite ? CPoint2i(pSprite->m_nX + pSprite->m_nWidth / 2, pSprite->m_nY + pSprite->m_nHeight / 2)
                       : CPoint2i();
    }
    // Frames until the screen of the mode is current; a movie on the way is skipped by a click.
    CDDMode* PlayUntilMode(int32_t nMode)
    {
        for (int n = 0; n < SERIES_FRAME_LIMIT && g_nCurrentModeType != nMode; ++n)
        {
            if (g_pCurrentMode && g_pCurrentMode->IsMoviePlaying())
                Click(500, 400);
            Play(1);
        }
        return g_nCurrentModeType == nMode ? g_pCurrentMode : nullptr;
    }
};
} // namespace

TEST_F(MissionSeriesWindowTest, NewCampaignOpensTheSeriesMenuWhoseHardChoiceReachesTheBriefingAndItsPagesLeadOn)
{
    UseEdition(EDITION_FLAG_YARV);
    ASSERT_EQ(GAME_Init(nullptr, MODE_MENU), 0);
    auto* pMainMenu = dynamic_cast<CDDModeMenuYarv*>(g_pCurrentMode);
    ASSERT_NE(pMainMenu, nullptr);
    for (int n = 0; n < SERIES_FRAME_LIMIT && !pMainMenu->AreButtonsInPlace(); ++n)
        Play(1);
    ASSERT_TRUE(pMainMenu->AreButtonsInPlace());
    Save(Play(1), "series_main_menu.png");
    // New Campaign is the first button.
    ClickAt(Centre(Sprite(0)));
    auto* pMenu = dynamic_cast<CDDModeCMenuYarv*>(PlayUntilMode(MODE_CMENU));
    ASSERT_NE(pMenu, nullptr);
    // The pieces are opaque after 67 frames.
    Play(70);
    EXPECT_FLOAT_EQ(Sprite(CMENU_YARV_SPRITE_OK)->GetAlpha(), 1.0f);
    ClickAt(Centre(Sprite(CMENU_YARV_SPRITE_HARD)));
    EXPECT_EQ(pMenu->m_nDifficulty, 3);
    const STestFrame menuFrame = Play(1);
    Save(menuFrame, "series_menu_hard.png");
    // The panel behind the choice is drawn, and the hard button shows its red gem, the normal one none.
    EXPECT_GT(menuFrame.Colours(CRect2i(20, 10, 440, 140)), 16u);
    EXPECT_GT(menuFrame.CountNear(CRect2i(50, 80, 74, 104), 0xC8, 0x3A, 0x1A, 40), 20);
    EXPECT_EQ(menuFrame.CountNear(CRect2i(50, 50, 74, 74), 0xC8, 0x3A, 0x1A, 40), 0);

    ClickAt(Centre(Sprite(CMENU_YARV_SPRITE_OK)));
    Play(15);
    Save(Play(1), "series_menu_backdrop_fading.png");
    auto* pBriefing = dynamic_cast<CDDModeMissionYarv*>(PlayUntilMode(MODE_MISSION));
    ASSERT_NE(pBriefing, nullptr);
    ASSERT_NE(pBriefing->m_Info.m_pCampaignData, nullptr);
    EXPECT_EQ(pBriefing->m_Info.m_pCampaignData->m_nDifficulty, 3);
    EXPECT_EQ(pBriefing->m_Info.m_nNationID, CMENU_YARV_MISSION_NATION);
    ASSERT_NE(pBriefing->m_pDescriptionText, nullptr);
    for (int n = 0; n < SERIES_FRAME_LIMIT && !pBriefing->m_pDescriptionText->IsVisible(); ++n)
        Play(1);
    ASSERT_TRUE(pBriefing->m_pDescriptionText->IsVisible());
    Save(Play(1), "series_briefing_first_page.png");

    ClickAt(Centre(Sprite(MISSION_YARV_SPRITE_TOGGLE_MAP)));
    Play(30);
    EXPECT_FLOAT_EQ(Sprite(MISSION_YARV_SPRITE_BORDER_LAYER)->GetAlpha(), 1.0f);
    Save(Play(1), "series_briefing_borders.png");

    // Our Yarv debriefing has no pictures of its own: a stand-in receives the campaign.
    RegisterStandIn("CDDModeDebriefYarv");
    const int32_t nPages = pBriefing->m_Pages.GetCount();
    for (int32_t n = 0; n < nPages; ++n)
    {
        ClickAt(CPoint2i(300, 300));
        Play(1);
    }
    Save(Play(1), "series_briefing_last_page.png");
    ClickAt(CPoint2i(300, 300));
    Play(1);
    ASSERT_TRUE(IsPending(MODE_DEBRIEF));
    auto* pDebrief = dynamic_cast<CDebriefInfo*>(g_pCurrentMode->GetInterModeData()->m_pData);
    ASSERT_NE(pDebrief, nullptr);
    ASSERT_NE(pDebrief->m_pCampaignData, nullptr);
    EXPECT_EQ(pDebrief->m_pCampaignData->m_nDifficulty, 3);
    // The change goes through: the debriefing's stand-in takes the briefing's place.
    Play(2);
    EXPECT_NE(dynamic_cast<CStandInMode*>(g_pCurrentMode), nullptr);
}
