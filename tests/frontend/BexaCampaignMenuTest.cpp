// The Bexa edition's campaign menu, on our data tree with the null renderer and a set clock: the
// main menu's New campaign opens it, its panels come in step after step, the difficulty is chosen
// on its radio buttons, and OK starts the edition's campaign on the world map, played by its
// nation at that difficulty; Return leads back to the main menu and nothing else leaves it.
#include "FrontendFixture.h"

#include "BuildContext.h"

#include "campaign/CampaignData.h"
#include "frontend/CampaignInfo.h"
#include "frontend/DDModeCMenuBexa.h"
#include "frontend/DDModeMenuBexa.h"
#include "nations/Nation.h"
#include "ui/DDSprite.h"
#include "worldmap/WorldInfo.h"

namespace
{
// The program's own flags with the bits under the rooted mask cleared before Bexa's is set, so
// that two editions are never on at once; the other flags stay.
constexpr DWORD BEXA = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_BEXA;

struct BexaCampaignMenuTest : FrontendTest
{
    // The edition's campaign is played on its own start list.
    void SetUp() override
    {
        FrontendTest::SetUp();
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildStartList(context, "Bexa\\data\\wrld\\wrld_data_CampaignStartMasterList.ste",
                          DT_EditionStartListKind(EDITION_BEXA));
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        // The start list has just been written; a path looked up earlier must not be answered from
        // the cache.
        PLAT_ClearPathCache();
    }
    // Null when another kind of mode is current, which is how the tests tell that the edition
    // built its own menu.
    static CDDModeCMenuBexa* Menu() { return dynamic_cast<CDDModeCMenuBexa*>(g_pCurrentMode); }
    static CDDSprite* Sprite(int32_t nID) { return Scene() ? Scene()->GetSprite(nID) : nullptr; }
    // One millisecond more than the interval, so that a pass is long enough for a frame.
    int32_t Frame() { return Pass(GAME_FRAME_INTERVAL_MS + 1); }
    // Presses and releases at the sprite's centre, read at the time of the call because the
    // sprites move. A failed assertion leaves just this helper, and the calling test runs on.
    static void Release(const CDDSprite* pSprite)
    {
        ASSERT_NE(pSprite, nullptr);
        const LPARAM at = At(pSprite->m_nX + pSprite->m_nWidth / 2, pSprite->m_nY + pSprite->m_nHeight / 2);
        Send(WM_LBUTTONDOWN, 0, at);
        Send(WM_LBUTTONUP, 0, at);
    }
    void OpenMenu()
    {
        // Set before the mode is made, since the edition decides which class MODE_CMENU builds.
        UseEdition(BEXA);
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = new CCampaignInfo(CCampaignInfo::GAME_TYPE_CAMPAIGN);
        ASSERT_GE(GAME_InitMode(MODE_CMENU, pRecord), 0);
        ASSERT_NE(Menu(), nullptr);
    }
    // Looks at the record the current mode holds for the next one without taking it over. Gives
    // null when there is no mode, no record, or data of another type.
    template <class T> static T* HandedOver()
    {
        return g_pCurrentMode && g_pCurrentMode->GetInterModeData()
                   ? dynamic_cast<T*>(g_pCurrentMode->GetInterModeData()->m_pData)
                   : nullptr;
    }
};
} // namespace

TEST_F(BexaCampaignMenuTest, NewCampaignOnTheMainMenuOpensTheEditionsCampaignMenu)
{
    UseEdition(BEXA);
    ASSERT_GE(GAME_InitMode(MODE_MENU, nullptr), 0);
    auto* pMenu = dynamic_cast<CDDModeMenuBexa*>(g_pCurrentMode);
    ASSERT_NE(pMenu, nullptr);
    // The click below aims at a button's resting place, so the buttons must have arrived. The
    // limit of 100 passes keeps a menu that never settles from hanging the test.
    for (int i = 0; i < 100 && !pMenu->AreButtonsInPlace(); ++i)
        Pass();
    Send(WM_LBUTTONDOWN, 0, At(MENU_BUTTON_X + 100, MENU_BUTTON_TOP + 26));
    ASSERT_TRUE(PassUntilMode(MODE_CMENU));
    ASSERT_NE(Menu(), nullptr) << "the Bexa edition builds its own campaign menu";
    EXPECT_EQ(Menu()->m_Info.m_nGameType, CCampaignInfo::GAME_TYPE_CAMPAIGN);
}

TEST_F(BexaCampaignMenuTest, ThePanelsComeInStepAfterStepThenTheControlsFadeIn)
{
    OpenMenu();
    CDDSprite* pBack = Sprite(CMENU_BEXA_SPRITE_BACK_PANEL);
    CDDSprite* pLower = Sprite(CMENU_BEXA_SPRITE_LOWER_PANEL);
    CDDSprite* pLeft = Sprite(CMENU_BEXA_SPRITE_LEFT_PANEL);
    CDDSprite* pFront = Sprite(CMENU_BEXA_SPRITE_FRONT_PANEL);
    for (CDDSprite* p : {pBack, pLower, pLeft, pFront, Sprite(CMENU_BEXA_SPRITE_OK), Sprite(CMENU_BEXA_SPRITE_HARD),
                         Sprite(CMENU_BEXA_SPRITE_NORMAL), Sprite(CMENU_SPRITE_RETURN)})
        ASSERT_NE(p, nullptr);
    EXPECT_EQ(pBack->m_nY, -1024);
    EXPECT_FALSE(pLower->IsVisible());
    EXPECT_EQ(pLeft->m_nX, -820);
    // Step 1: 700 pixels a frame, stopping at the top edge.
    Frame();
    EXPECT_EQ(pBack->m_nY, -324);
    Frame();
    // -324 + 700 would be 376; the step is cut at 0.
    EXPECT_EQ(pBack->m_nY, 0);
    EXPECT_FALSE(pLower->IsVisible());
    // Step 2: shown, 50 pixels up a frame to 470.
    Frame();
    EXPECT_TRUE(pLower->IsVisible());
    // The frame that shows the panel also moves it, from 768 to 718.
    EXPECT_EQ(pLower->m_nY, 718);
    for (int i = 0; i < 5; ++i)
        Frame();
    // Five more steps would reach 718 - 250 = 468, so the last one is cut at 470.
    EXPECT_EQ(pLower->m_nY, CMENU_BEXA_LOWER_REST_Y);
    EXPECT_EQ(pLeft->m_nX, -820) << "the left panel waits for the lower one";
    // Step 3: 150 pixels right a frame to 170.
    Frame();
    EXPECT_EQ(pLeft->m_nX, -670);
    for (int i = 0; i < 6; ++i)
        Frame();
    // Six more steps would reach -670 + 900 = 230; the panel is at 80 after five and the sixth
    // stops at 170.
    EXPECT_EQ(pLeft->m_nX, CMENU_BEXA_LEFT_REST_X);
    EXPECT_FLOAT_EQ(pFront->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(Sprite(CMENU_BEXA_SPRITE_OK)->GetAlpha(), 0.0f);
    // Step 4: the front panel and the controls gain 0.015 a frame together.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_NEAR(pFront->GetAlpha(), 0.15f, 0.001f);
    EXPECT_NEAR(Sprite(CMENU_BEXA_SPRITE_OK)->GetAlpha(), 0.15f, 0.001f);
    EXPECT_NEAR(Sprite(CMENU_BEXA_SPRITE_NORMAL)->GetAlpha(), 0.15f, 0.001f);
    // Eighty frames in all would add up to 1.2. Full alpha is reached after 67, and the rest show
    // that it stays at 1.
    for (int i = 0; i < 70; ++i)
        Frame();
    EXPECT_TRUE(Menu()->m_bFrontPanelShown);
    EXPECT_FLOAT_EQ(pFront->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(Sprite(CMENU_SPRITE_RETURN)->GetAlpha(), 1.0f);
}

TEST_F(BexaCampaignMenuTest, OkDuringTheEntryStartsTheCampaignOnTheWorldMapAtTheChosenDifficulty)
{
    OpenMenu();
    // A single frame leaves the back panel still moving and the controls not yet faded in, so the
    // clicks below show that the buttons work from the start.
    Frame();
    Release(Sprite(CMENU_BEXA_SPRITE_HARD));
    EXPECT_EQ(Menu()->m_nDifficulty, 3);
    // The column tells which button is chosen: choosing one has to set the other back to 0.
    EXPECT_EQ(Sprite(CMENU_BEXA_SPRITE_HARD)->m_nColumn, 1);
    EXPECT_EQ(Sprite(CMENU_BEXA_SPRITE_NORMAL)->m_nColumn, 0);
    RegisterStandIn("CDDModeWrld");
    Release(Sprite(CMENU_BEXA_SPRITE_OK));
    ASSERT_TRUE(IsPending(MODE_WRLD));
    // The change is still pending, so the current mode is the menu and its record already holds
    // the world map's data.
    auto* pWorld = HandedOver<CWorldInfo>();
    ASSERT_NE(pWorld, nullptr);
    EXPECT_EQ(pWorld->m_nType, CWorldInfo::TYPE_NEW_CAMPAIGN);
    EXPECT_EQ(pWorld->m_nCampaignID, 0);
    CCampaignData* pCampaign = pWorld->GetCampaign();
    ASSERT_NE(pCampaign, nullptr);
    // The player did not pick a nation: it comes from the menu's constant.
    EXPECT_EQ(pCampaign->m_nPlayerNationID, CMENU_BEXA_NATION);
    EXPECT_EQ(pCampaign->m_nDifficulty, 3);
    const CNation* pNation = pCampaign->m_NationList.FindByID(CMENU_BEXA_NATION);
    ASSERT_NE(pNation, nullptr);
    EXPECT_FALSE(pNation->m_bComputerControlled);
}

TEST_F(BexaCampaignMenuTest, ReturnLeadsToTheMainMenuWithNothingAndTheBriefingIsNotReached)
{
    OpenMenu();
    for (int i = 0; i < 100; ++i)
        Frame();
    // Tried before Return is clicked, while no change is pending, so a signal that got through
    // would be seen.
    Menu()->SignalModeChange(MODE_MISSION);
    EXPECT_FALSE(g_pCurrentMode->IsModeChangePending()) << "only the world map and the main menu are reached";
    RegisterStandIn("CDDModeMenuBexa");
    Release(Sprite(CMENU_SPRITE_RETURN));
    Frame();
    ASSERT_TRUE(IsPending(MODE_MENU));
    // A record is there but carries no data, unlike the one OK hands over.
    EXPECT_EQ(g_pCurrentMode->GetInterModeData()->m_pData, nullptr);
}
