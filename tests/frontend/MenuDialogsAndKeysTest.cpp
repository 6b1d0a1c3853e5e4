// The Cirn main menu's dialogs and keys, headless on our data tree: the options item opens the
// options dialog once the buttons have left and its closing brings them back; Ctrl+L, Ctrl+R and
// W act only when the screen they lead to is part of the program; the battle-map prompt's entry
// becomes the map number; the replay picker leads to the battle only with a file chosen.
#include "FrontendFixture.h"

#include "divisions/BattleInfo.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "campaign/DebriefInfo.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DDDlgFileSelection.h"
#include "dialogs/DDDlgOptionsBexa.h"
#include "dialogs/DDDlgUserInput.h"
#include "dialogs/DialogHelpers.h"
#include "frontend/DDModeMenuBexa.h"
#include "preparation/TctcInfo.h"
#include "ui/LocalTextManager.h"

#include <string>

namespace
{
struct MenuDialogsAndKeysTest : FrontendTest
{
    static CDDModeMenuBexa* Menu() { return dynamic_cast<CDDModeMenuBexa*>(g_pCurrentMode); }
    bool PassUntilButtonsInPlace()
    {
        for (int i = 0; i < 100 && Menu() && !Menu()->AreButtonsInPlace(); ++i)
            Pass();
        return Menu() && Menu()->AreButtonsInPlace();
    }
    bool PassUntilDialog(bool bOpen)
    {
        for (int i = 0; i < 100 && (Dialog() != nullptr) != bOpen; ++i)
            Pass();
        return (Dialog() != nullptr) == bOpen;
    }
    // A fresh menu at rest (any dialog of the one before closed first).
    void RestartMenu()
    {
        if (g_pCurrentMode)
            g_pCurrentMode->CloseDialog();
        ASSERT_EQ(g_pCurrentMode ? GAME_ChangeModes(MODE_MENU) : GAME_Init(nullptr, MODE_MENU), 0);
        ASSERT_TRUE(PassUntilButtonsInPlace());
    }
    static LPARAM OnButton(int32_t i) { return At(MENU_BUTTON_X + 100, MENU_BUTTON_TOP + i * 52 + 26); }
    static void Type(const std::string& text)
    {
        for (char c : text)
            Send(WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 0);
    }
};
} // namespace

TEST_F(MenuDialogsAndKeysTest, OptionsOpenOnceTheButtonsHaveLeftAndTheirClosingBringsThemBack)
{
    RestartMenu();
    Send(WM_LBUTTONDOWN, 0, OnButton(3));
    EXPECT_EQ(Menu()->m_nChosenItem, MENU_ITEM_OPTIONS);
    EXPECT_EQ(Dialog(), nullptr); // not before the buttons have left
    ASSERT_TRUE(PassUntilDialog(true));
    EXPECT_TRUE(Menu()->AreButtonsOut());
    auto* pOptions = dynamic_cast<CDDDlgOptionsBexa*>(Dialog());
    ASSERT_NE(pOptions, nullptr);
    EXPECT_EQ(pOptions->m_bFromMainMenu, 1);
    EXPECT_EQ(pOptions->m_nOwnerMode, 0);
    // Opened once: the same dialog stays while its frame drops and its pages come in.
    for (int i = 0; i < 60; ++i)
        Pass();
    ASSERT_EQ(Dialog(), pOptions);

    // The return button: the pages leave, the dialog closes, the buttons come back.
    ClickSprite(pOptions->GetSprite(OPTIONS_ID_RETURN));
    ASSERT_TRUE(PassUntilDialog(false));
    EXPECT_EQ(Menu()->m_bSlidingIn, 1);
    EXPECT_EQ(Menu()->m_nChosenItem, MENU_ITEM_NONE);
    ASSERT_TRUE(PassUntilButtonsInPlace());
    EXPECT_FALSE(g_pCurrentMode->IsModeChangePending());
}

TEST_F(MenuDialogsAndKeysTest, KeysActOnlyWhenTheirScreenIsPartOfTheProgram)
{
    struct SCase
    {
        const char* pWhat;
        bool bCtrl;
        WPARAM key;
        const char* pScreen; // the stand-in registered first, if any
        int32_t nDialogType; // -1: no dialog opens
        int32_t nMode;       // -1: no screen is asked for
    };
    const SCase cases[] = {
        {"Ctrl+L without the battle preparation", true, 'L', nullptr, -1, -1},
        {"Ctrl+L", true, 'L', "CDDModeTctcBexa", DIALOG_TYPE_USER_INPUT, -1},
        {"Ctrl+l", true, 'l', "CDDModeTctcBexa", DIALOG_TYPE_USER_INPUT, -1},
        {"L without Ctrl", false, 'L', "CDDModeTctcBexa", -1, -1},
        {"Ctrl+R without the battle", true, 'R', nullptr, -1, -1},
        {"Ctrl+r", true, 'r', "CDDModeBattle3D", DIALOG_TYPE_FILE_SELECTION, -1},
        {"R without Ctrl", false, 'R', "CDDModeBattle3D", -1, -1},
        {"W without the world map", false, 'W', nullptr, -1, -1},
        {"w", false, 'w', "CDDModeWrld", -1, MODE_WRLD},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        if (c.pScreen)
            RegisterStandIn(c.pScreen);
        else if (c.key == 'W')
            RemoveScreen("CDDModeWrld");
        RestartMenu();
        if (c.bCtrl)
            CtrlKey(c.key);
        else
            Key(c.key);
        EXPECT_EQ(Dialog() ? Dialog()->m_nDialogID : -1, c.nDialogType);
        EXPECT_EQ(g_pCurrentMode->IsModeChangePending(), c.nMode >= 0);
        if (c.nMode >= 0)
        {
            EXPECT_TRUE(IsPending(c.nMode));
        }
        if (c.pScreen)
            GAME_RegisterModeClass(c.pScreen, nullptr);
    }
}

// Ctrl+S asks for the mission a mission series begins at; the debriefing gets the start list's
// first campaign at that mission (an empty entry: the first), begun there (no mission fought before
// it). Without the debriefing screen, or without Ctrl, S does nothing; a cancelled prompt begins
// nothing.
TEST_F(MenuDialogsAndKeysTest, CtrlSBeginsTheMissionSeriesAtTheMissionTyped)
{
    struct SCase
    {
        const char* pWhat;
        bool bWithDebriefing;
        bool bCtrl;
        const char* pTyped; // null: no prompt is expected
        bool bConfirmed;
        int32_t nMission; // -1: no screen is asked for
    };
    const SCase cases[] = {
        {"without the debriefing", false, true, nullptr, false, -1},
        {"S without Ctrl", true, false, nullptr, false, -1},
        {"an empty entry", true, true, "", true, 1},
        {"mission 10", true, true, "10", true, 10},
        {"cancelled", true, true, "10", false, -1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        if (c.bWithDebriefing)
            RegisterStandIn("CDDModeDebriefYarv");
        else
            RemoveScreen("CDDModeDebriefYarv");
        RestartMenu();
        if (c.bCtrl)
            CtrlKey('S');
        else
            Key('s');
        auto* pPrompt = dynamic_cast<CDDDlgUserInput*>(Dialog());
        ASSERT_EQ(pPrompt != nullptr, c.pTyped != nullptr);
        if (pPrompt)
        {
            Type(c.pTyped);
            ClickSprite(pPrompt->GetSprite(c.bConfirmed ? USER_INPUT_ID_OK : USER_INPUT_ID_CANCEL));
            ASSERT_TRUE(PassUntilDialog(false));
        }
        ASSERT_EQ(g_pCurrentMode->IsModeChangePending(), c.nMission != -1);
        if (c.nMission == -1)
            continue;
        EXPECT_TRUE(IsPending(MODE_DEBRIEF));
        auto* pInfo = dynamic_cast<CDebriefInfo*>(g_pCurrentMode->GetInterModeData()->m_pData);
        ASSERT_NE(pInfo, nullptr);
        ASSERT_NE(pInfo->m_pCampaignData, nullptr);
        EXPECT_EQ(pInfo->m_pCampaignData->m_nMissionNumber, c.nMission);
        EXPECT_EQ(pInfo->m_pCampaignData->m_nLastMissionNumber, -1);
    }
}

// The stand-in screen takes nothing from the hand-over: the battlefield and campaign of the battle
// the prompt built are let go here.
static void FreePendingQuickBattle()
{
    auto* pRecord = dynamic_cast<CTctcInfo*>(g_pCurrentMode->GetInterModeData()->m_pData);
    if (!pRecord)
        return;
    delete pRecord->m_pPreparedBattlefield;
    pRecord->m_pPreparedBattlefield = nullptr;
    delete pRecord->m_pCampaignData;
    pRecord->m_pCampaignData = nullptr;
}

TEST_F(MenuDialogsAndKeysTest, PromptEntryBecomesTheBattleMapNumber)
{
    RegisterStandIn("CDDModeTctcBexa");
    enum EClose
    {
        OK_BUTTON,
        ENTER,
        CANCEL_BUTTON
    };
    struct SCase
    {
        const char* pTyped;
        EClose eClose;
        int32_t nMap; // -1: nothing taken, no screen asked for
        bool bBuilt = true;
    };
    const SCase cases[] = {
        {"", OK_BUTTON, 1}, // empty: the first map
        {"12", ENTER, 12},
        {"7b", ENTER, 7}, // the number it starts with
        // The ninth character does not fit the entry; no battle map has that number: a message
        // says so and the menu stays.
        {"123456789", ENTER, 12345678, false},
        {"12", CANCEL_BUTTON, -1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pTyped);
        RestartMenu();
        CtrlKey('L');
        auto* pPrompt = dynamic_cast<CDDDlgUserInput*>(Dialog());
        ASSERT_NE(pPrompt, nullptr);
        EXPECT_EQ(pPrompt->m_nTextID,
                  g_pLocalTextManager->GetTextIndex("LOCALTEXT_Bexa_OPTIONS_SAVE_SLOT_NAME_PROMPT"));
        Type(c.pTyped);
        if (c.eClose == ENTER)
            Send(WM_CHAR, 13, 0);
        else
            ClickSprite(pPrompt->GetSprite(c.eClose == OK_BUTTON ? USER_INPUT_ID_OK : USER_INPUT_ID_CANCEL));
        if (!c.bBuilt)
        {
            for (int i = 0; i < 50 && Menu()->m_nQuickBattleMap == -1; ++i)
                Pass();
            EXPECT_NE(dynamic_cast<CDDDlgClickableMessage*>(Dialog()), nullptr);
            EXPECT_EQ(Menu()->m_nQuickBattleMap, c.nMap);
            EXPECT_FALSE(IsPending(MODE_TCTC));
            continue;
        }
        ASSERT_TRUE(PassUntilDialog(false));
        EXPECT_EQ(Menu()->m_nQuickBattleMap, c.nMap);
        EXPECT_EQ(IsPending(MODE_TCTC), c.nMap >= 0);
        if (IsPending(MODE_TCTC))
            FreePendingQuickBattle();
        if (c.nMap < 0)
        {
            // Cancelled: the menu stays as it was, and Ctrl counts as released again.
            EXPECT_TRUE(Menu()->AreButtonsInPlace());
            EXPECT_EQ(Menu()->m_bCtrlDown, 0);
        }
    }
}

TEST_F(MenuDialogsAndKeysTest, ReplayPickerLeadsToTheBattleOnlyWithAFile)
{
    RegisterStandIn("CDDModeBattle3D");
    struct SCase
    {
        bool bReplayThere;
        int32_t nButton; // picked with
        bool bSelectFirst;
        bool bBattle;
    };
    const SCase cases[] = {
        {false, FILE_SELECTION_ID_CANCEL, false, false},
        {false, FILE_SELECTION_ID_RANDOM, false, false}, // nothing to draw from
        {true, FILE_SELECTION_ID_OK, false, false},      // OK without a choice
        {true, FILE_SELECTION_ID_OK, true, true},
        {true, FILE_SELECTION_ID_RANDOM, false, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bReplayThere << " " << c.nButton << " " << c.bSelectFirst);
        std::filesystem::remove_all(folder.Path() / "Cirn/data/bttl3d/replays");
        if (c.bReplayThere)
            folder.WriteBytes("Cirn/data/bttl3d/replays/battle1.rpd", "");
        PLAT_ClearPathCache();
        RestartMenu();
        CtrlKey('R');
        auto* pPicker = dynamic_cast<CDDDlgFileSelection*>(Dialog());
        ASSERT_NE(pPicker, nullptr);
        ASSERT_EQ(pPicker->GetEntryCount(), c.bReplayThere ? 1 : 0);
        if (c.bSelectFirst)
            ClickSprite(pPicker->GetSprite(FILE_SELECTION_ID_FIRST_ENTRY));
        ClickSprite(pPicker->GetSprite(c.nButton));
        ASSERT_TRUE(PassUntilDialog(false));
        EXPECT_EQ(IsPending(MODE_BTTL3D), c.bBattle);
        if (c.bBattle)
        {
            // The battle gets a set-up that plays the chosen replay back.
            ASSERT_NE(Menu()->GetInterModeData(), nullptr);
            const auto* pSetup = dynamic_cast<const CBattleInfo*>(Menu()->GetInterModeData()->m_pData);
            ASSERT_NE(pSetup, nullptr);
            EXPECT_STREQ(pSetup->GetReplayName(), "battle1");
            EXPECT_EQ(pSetup->m_bPlayReplay, 1);
            // The random pick keeps playing replays of the folder; a chosen one plays once.
            EXPECT_EQ(pSetup->m_bReplayLoop, c.nButton == FILE_SELECTION_ID_RANDOM ? 1 : 0);
        }
        else
        {
            // The buttons are sent in again (they are already there, so they stay).
            EXPECT_EQ(Menu()->m_bSlidingIn, 1);
            EXPECT_EQ(Menu()->m_dwSlideStartTime, g_dwFrontendNow); // the pass that closed it
            EXPECT_TRUE(Menu()->AreButtonsInPlace());
        }
    }
}
