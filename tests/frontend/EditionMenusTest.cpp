// The main menus of the Yarv edition and of the edition without a flag, headless, on small
// pictures the tests write where those editions look for them: the Yarv buttons' rest heights,
// dialogs, prompt and four-part title; the Jusk panel's 800 ms slide at any frame rate with its
// finish sound once per slide-in, its lit buttons, and the options dialog in between.
#include "FrontendFixture.h"

#include "dialogs/DDDlgOptionsJusk.h"
#include "dialogs/DDDlgOptionsYarv.h"
#include "dialogs/DDDlgUserInput.h"
#include "frontend/DDModeMenuJusk.h"
#include "frontend/DDModeMenuYarv.h"
#include "shell/FileCatalogue.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"

#include <filesystem>

namespace
{
constexpr int32_t YARV_BUTTON_HEIGHT = 50;
constexpr int32_t JUSK_PANEL_WIDTH = 600;
constexpr int32_t JUSK_BUTTON_WIDTH = 200;
constexpr int32_t JUSK_BUTTON_HEIGHT = 50;

struct EditionMenusTest : FrontendTest
{
    void StartYarvMenu()
    {
        UseEdition(EDITION_FLAG_YARV);
        AddPicture("Yarv\\images\\menu\\Menu_Bkgnd.bmp", 64, 48);
        AddPicture("Yarv\\Images\\menu\\Menu_button.bmp", 3 * 300, YARV_BUTTON_HEIGHT);
        for (int i = 1; i <= 4; ++i)
            AddPicture("Yarv\\Images\\menu\\menu_game_title_text" + std::to_string(i) + ".BMP", 20 * 8, 8);
        AddPicture(FILE_GetFileName(215), 3 * 96, 32); // the prompt's OK button
        ASSERT_EQ(GAME_Init(nullptr, MODE_MENU), 0);
        ASSERT_NE(dynamic_cast<CDDModeMenuYarv*>(g_pCurrentMode), nullptr);
    }
    void StartJuskMenu()
    {
        UseEdition(0);
        AddPicture("images\\menu\\Menu_Bkgnd.bmp", 64, 48);
        AddPicture("images\\menu\\Menu_btn_menuItem.bmp", 2 * JUSK_BUTTON_WIDTH, JUSK_BUTTON_HEIGHT);
        AddPicture("images\\cmn\\cmn_btn_ok.bmp", 2 * 50, 20);
        AddPicture("images\\menu\\Menu_Main.bmp", JUSK_PANEL_WIDTH, 600);
        // The hover sound from the edition's root, which for this edition is the game folder.
        std::filesystem::path hover = PLAT_ResolvePath("Cirn\\sound\\cmn\\effects\\cmnl_sfx_ClickInMainMenu.wav");
        std::filesystem::copy_file(hover, PLAT_ResolvePath("sound\\cmn\\effects\\cmnl_sfx_ClickInMainMenu.wav"));
        PLAT_ClearPathCache();
        ASSERT_EQ(GAME_Init(nullptr, MODE_MENU), 0);
        ASSERT_NE(dynamic_cast<CDDModeMenuJusk*>(g_pCurrentMode), nullptr);
    }
    static CDDModeMenu* Menu() { return dynamic_cast<CDDModeMenu*>(g_pCurrentMode); }
    static CDDSprite* Sprite(int32_t nID) { return Scene() ? Scene()->GetSprite(nID) : nullptr; }
    // The stacked menus keep the frame limiter: a pass 35 ms after the last always works.
    bool PassUntilButtonsInPlace()
    {
        for (int i = 0; i < 100 && Menu() && !Menu()->AreButtonsInPlace(); ++i)
            Pass(35);
        return Menu() && Menu()->AreButtonsInPlace();
    }
    static void FreeSound(int32_t nId)
    {
        if (g_pSoundManager)
            g_pSoundManager->StopAndFreeSound(nId, true);
    }
    static void CloseDialogNow()
    {
        ASSERT_NE(Dialog(), nullptr);
        Dialog()->m_bCloseRequested = true;
    }
};
} // namespace

TEST_F(EditionMenusTest, YarvButtonsRestOverlappingAndLeadToTheYarvDialogs)
{
    StartYarvMenu();
    EXPECT_EQ(Menu()->m_MenuInfo.m_nGameType, 3);
    ASSERT_TRUE(PassUntilButtonsInPlace());
    // Each button rests three pixels into the one above it.
    for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
    {
        CDDSprite* pButton = Sprite(i);
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->m_nX, 284);
        EXPECT_EQ(pButton->m_nY, 369 + i * (YARV_BUTTON_HEIGHT - 3)) << "button " << i;
    }
    // Pressed, the label moves by two pixels each way.
    CDDSprite* pOptions = Sprite(3);
    Send(WM_LBUTTONDOWN, 0, At(pOptions->m_nX + 150, pOptions->m_nY + 25));
    EXPECT_EQ(pOptions->m_nColumn, 2);
    ASSERT_NE(pOptions->GetLabel(), nullptr);
    EXPECT_EQ(pOptions->GetLabel()->m_nX, 52);
    EXPECT_EQ(pOptions->GetLabel()->m_nY, 14);
    for (int i = 0; i < 100 && !Dialog(); ++i)
        Pass(35);
    auto* pDialog = dynamic_cast<CDDDlgOptionsYarv*>(Dialog());
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->m_bFromMainMenu, 1);
    CloseDialogNow();
    Pass(35);
    ASSERT_TRUE(PassUntilButtonsInPlace());

    // No world-map key here; the prompt leads to the debriefing, an empty one with mission 1.
    RegisterStandIn("CDDModeWrld");
    RegisterStandIn("CDDModeDebriefYarv");
    Key('W');
    EXPECT_FALSE(g_pCurrentMode->IsModeChangePending());
    CtrlKey('L');
    auto* pPrompt = dynamic_cast<CDDDlgUserInput*>(Dialog());
    ASSERT_NE(pPrompt, nullptr);
    ClickSprite(pPrompt->GetSprite(USER_INPUT_ID_OK));
    Pass(35);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(Menu()->m_nQuickBattleMap, 1);
    EXPECT_TRUE(IsPending(MODE_DEBRIEF));
}

TEST_F(EditionMenusTest, YarvTitlePartsStepTogetherThroughTheirTable)
{
    StartYarvMenu();
    std::vector<int32_t> table;
    for (int32_t n = 0; n <= 16; ++n)
        table.push_back(n);
    for (int round = 0; round < 2; ++round)
        for (int32_t n = 2; n <= 16; ++n)
            table.push_back(n);
    for (int32_t n = 17; n <= 19; ++n)
        table.push_back(n);
    ASSERT_EQ(table.size(), 50u);
    const int32_t nLast = 49;

    // Runs of (table index, frames shown) over more than one round of the title.
    int32_t nIndex = CDDModeMenuYarv::GetTitleFrameIndex();
    std::vector<std::pair<int32_t, int>> runs;
    for (int nFrame = 0; nFrame < 300; ++nFrame)
    {
        int32_t nShownIndex = CDDModeMenuYarv::GetTitleFrameIndex();
        ASSERT_EQ(Pass(35), 0);
        int32_t nColumn = Sprite(MENU_YARV_TITLE_FIRST_SPRITE)->m_nColumn;
        for (int32_t i = 1; i < MENU_YARV_TITLE_PARTS; ++i)
            ASSERT_EQ(Sprite(MENU_YARV_TITLE_FIRST_SPRITE + i)->m_nColumn, nColumn) << "part " << i;
        ASSERT_EQ(nColumn, table[static_cast<size_t>(nShownIndex)]);
        if (runs.empty() || runs.back().first != nShownIndex)
            runs.push_back({nShownIndex, 0});
        ++runs.back().second;
    }
    // The index walks the table in order and starts over after the last entry.
    for (size_t k = 0; k < runs.size(); ++k)
    {
        EXPECT_EQ(runs[k].first, nIndex) << "run " << k;
        nIndex = nIndex == nLast ? 0 : nIndex + 1;
    }
    // One entry every second frame; the last held until its count reaches 80. The first and the
    // final run are cut by the observation, and the first entry after a restart shows once.
    bool bWrapped = false;
    for (size_t k = 1; k + 1 < runs.size(); ++k)
    {
        if (runs[k].first == nLast)
        {
            EXPECT_EQ(runs[k].second, 79);
            bWrapped = true;
        }
        else
        {
            EXPECT_EQ(runs[k].second, runs[k].first == 0 ? 1 : 2) << "entry " << runs[k].first;
        }
    }
    EXPECT_TRUE(bWrapped);
}

TEST_F(EditionMenusTest, JuskPanelTakes800MsWhateverTheFrameRate)
{
    StartJuskMenu();
    for (DWORD dwStep : {10u, 34u, 100u, 270u, 1000u})
    {
        SCOPED_TRACE(dwStep);
        if (dwStep != 10u)
        {
            ASSERT_EQ(GAME_ChangeModes(MODE_MENU), 0);
        }
        FreeSound(MENU_JUSK_FINISH_SOUND_ID);
        CDDSprite* pPanel = Sprite(MENU_JUSK_PANEL_SPRITE);
        ASSERT_NE(pPanel, nullptr);
        EXPECT_EQ(pPanel->m_nX, -800);
        DWORD dwStart = g_dwFrontendNow;
        while (g_dwFrontendNow - dwStart < 800)
        {
            Pass(dwStep);
            DWORD dwElapsed = g_dwFrontendNow - dwStart;
            int32_t nExpected = dwElapsed < 800 ? static_cast<int32_t>(dwElapsed) - 800 : 0;
            ASSERT_EQ(pPanel->m_nX, nExpected) << "at " << dwElapsed << " ms";
            for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
                ASSERT_EQ(Sprite(i)->m_nX, nExpected + MENU_JUSK_BUTTON_DX);
            // The finish sound comes with the arrival, not before.
            ASSERT_EQ(IsSoundLoaded(MENU_JUSK_FINISH_SOUND_ID), nExpected == 0);
        }
        // Once per slide-in: resting frames do not play it again.
        FreeSound(MENU_JUSK_FINISH_SOUND_ID);
        for (int i = 0; i < 5; ++i)
            Pass(dwStep);
        EXPECT_EQ(pPanel->m_nX, 0);
        EXPECT_FALSE(IsSoundLoaded(MENU_JUSK_FINISH_SOUND_ID));
    }
}

TEST_F(EditionMenusTest, JuskButtonsLightUpAndOptionsSendThePanelAwayAndBack)
{
    // The program without the join screen: its Multiplayer button is greyed.
    RemoveScreen("CDDModeMultiConnect");
    StartJuskMenu();
    for (int i = 0; i < 30; ++i)
        Pass();
    ASSERT_EQ(Sprite(MENU_JUSK_PANEL_SPRITE)->m_nX, 0);
    auto* pCredits = static_cast<CDDCmdBtn*>(Sprite(4));
    auto* pLoad = static_cast<CDDCmdBtn*>(Sprite(1));
    EXPECT_FALSE(pLoad->IsTranslucent()); // the load dialog
    auto* pGreyed = static_cast<CDDCmdBtn*>(Sprite(2));
    EXPECT_TRUE(pGreyed->IsTranslucent()); // no multiplayer screen here
    EXPECT_FALSE(pCredits->IsTranslucent());

    // The pointer lights a button with its active label and the click sound, once per visit.
    CPoint2i onCredits(pCredits->m_nX + 10, pCredits->m_nY + 10);
    Send(WM_MOUSEMOVE, 0, At(onCredits.x, onCredits.y));
    EXPECT_TRUE(pCredits->IsActive());
    EXPECT_EQ(pCredits->GetLabel(), pCredits->m_pActiveLabel);
    EXPECT_EQ(Menu()->m_nHoveredButton, 4);
    EXPECT_TRUE(IsSoundLoaded(MENU_HOVER_SOUND_ID));
    FreeSound(MENU_HOVER_SOUND_ID);
    Send(WM_MOUSEMOVE, 0, At(onCredits.x + 5, onCredits.y));
    EXPECT_FALSE(IsSoundLoaded(MENU_HOVER_SOUND_ID));
    // A greyed button does not light up; the one left goes dark.
    Send(WM_MOUSEMOVE, 0, At(pGreyed->m_nX + 10, pGreyed->m_nY + 10));
    EXPECT_FALSE(pGreyed->IsActive());
    EXPECT_FALSE(pCredits->IsActive());
    EXPECT_EQ(Menu()->m_nHoveredButton, MENU_NO_BUTTON);

    // Options: the panel leaves to the left, then the dialog opens.
    CDDSprite* pOptions = Sprite(3);
    Send(WM_LBUTTONDOWN, 0, At(pOptions->m_nX + 10, pOptions->m_nY + 10));
    EXPECT_EQ(Menu()->m_nChosenItem, MENU_ITEM_OPTIONS);
    DWORD dwStart = g_dwFrontendNow;
    Pass(100);
    EXPECT_EQ(Sprite(MENU_JUSK_PANEL_SPRITE)->m_nX, -100);
    EXPECT_EQ(Menu()->m_bFinishSoundPlayed, 0);
    for (int i = 0; i < 40 && !Dialog(); ++i)
        Pass();
    ASSERT_NE(dynamic_cast<CDDDlgOptionsJusk*>(Dialog()), nullptr);
    EXPECT_LE(Sprite(MENU_JUSK_PANEL_SPRITE)->m_nX, -JUSK_PANEL_WIDTH);
    EXPECT_GE(g_dwFrontendNow - dwStart, DWORD(JUSK_PANEL_WIDTH));

    // Closed, the panel comes back from 800 pixels left and the finish sound plays again.
    FreeSound(MENU_JUSK_FINISH_SOUND_ID);
    CloseDialogNow();
    Pass();
    EXPECT_EQ(Dialog(), nullptr);
    for (int i = 0; i < 40 && Sprite(MENU_JUSK_PANEL_SPRITE)->m_nX < 0; ++i)
        Pass();
    EXPECT_EQ(Sprite(MENU_JUSK_PANEL_SPRITE)->m_nX, 0);
    EXPECT_TRUE(IsSoundLoaded(MENU_JUSK_FINISH_SOUND_ID));
}
