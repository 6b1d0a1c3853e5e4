// The front end headless, on our own data tree with the null renderer and a set clock: the logo
// hands over to the main menu, whose buttons slide in, highlight under the pointer and lead to
// the credits (and back) and to the exit screen, which ends the program; the menu writes the
// version into the options file and repairs the formation set; the small screens' own rules.
#include "FrontendFixture.h"

#include "divisions/ArmyFormation.h"
#include "divisions/FormationSet.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "frontend/DDModeCredits.h"
#include "frontend/DDModeDMenu.h"
#include "frontend/DDModeExit.h"
#include "frontend/DDModeLogo.h"
#include "frontend/DDModeMenuBexa.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/PathResolver.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/OptionsInfo.h"
#include "shell/TextFitting.h"
#include "shell/TextStartup.h"
#include "support/TempFolder.h"
#include "ui/DDSprite.h"
#include "ui/NullRenderer.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

namespace
{
std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct FrontendScreensTest : FrontendTest
{
    CDDModeMenuBexa* Menu() { return dynamic_cast<CDDModeMenuBexa*>(g_pCurrentMode); }
    bool PassUntilButtonsInPlace()
    {
        for (int i = 0; i < 100 && Menu() && !Menu()->AreButtonsInPlace(); ++i)
            Pass();
        return Menu() && Menu()->AreButtonsInPlace();
    }
    // A point inside menu button i once it rests.
    static LPARAM OnButton(int32_t i) { return At(MENU_BUTTON_X + 100, MENU_BUTTON_TOP + i * 52 + 26); }
};
} // namespace

TEST_F(FrontendScreensTest, LogoMenuCreditsAndExitLeadOneToTheNext)
{
    // The program without the join screen: its Multiplayer button is greyed.
    RemoveScreen("CDDModeMultiConnect");
    ASSERT_EQ(GAME_Init(nullptr, MODE_LOGO), 0);
    ASSERT_EQ(g_nCurrentModeType, MODE_LOGO);
    Send(WM_LBUTTONDOWN, 0, At(10, 10)); // a click ends the logo movie
    ASSERT_TRUE(PassUntilMode(MODE_MENU));
    ASSERT_TRUE(PassUntilButtonsInPlace());

    // The buttons rest one cell apart; the ones without a screen or dialog are greyed.
    for (int32_t i = 0; i < MENU_BUTTON_COUNT; ++i)
    {
        CDDSprite* pButton = g_pCurrentMode->GetScene()->GetSprite(i);
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->m_nY, MENU_BUTTON_TOP + i * 52);
        EXPECT_NE(pButton->GetLabel(), nullptr);
        // New campaign, load, options, credits and exit work.
        EXPECT_EQ(pButton->IsTranslucent(), i == 2) << "button " << i;
    }
    CTextBlock* pVersion = g_pCurrentMode->GetScene()->GetTextBlock(MENU_TEXT_VERSION);
    ASSERT_NE(pVersion, nullptr);
    EXPECT_EQ(pVersion->GetTextString(), u"v 1.1");
    EXPECT_NE(g_pCurrentMode->GetScene()->GetTextBlock(MENU_TEXT_NOTICE), nullptr);

    // The pointer highlights the button under it only.
    Send(WM_MOUSEMOVE, 0, OnButton(4));
    EXPECT_EQ(g_pCurrentMode->GetScene()->GetSprite(4)->m_nColumn, 1);
    EXPECT_EQ(g_pCurrentMode->GetScene()->GetSprite(5)->m_nColumn, 0);
    // A greyed button neither highlights nor takes a click.
    Send(WM_MOUSEMOVE, 0, OnButton(2)); // multiplayer is not part of this program
    EXPECT_EQ(g_pCurrentMode->GetScene()->GetSprite(2)->m_nColumn, 0);
    Send(WM_LBUTTONDOWN, 0, OnButton(2));
    EXPECT_EQ(Menu()->m_nChosenItem, MENU_ITEM_NONE);
    Send(WM_KEYDOWN, 'M', 0); // multiplayer has no screen here
    EXPECT_EQ(Menu()->m_nChosenItem, MENU_ITEM_NONE);

    // Credits: the buttons leave, the credits show, any key returns to the menu.
    Send(WM_LBUTTONDOWN, 0, OnButton(4));
    EXPECT_EQ(Menu()->m_nChosenItem, MENU_ITEM_CREDITS);
    EXPECT_EQ(Menu()->m_bSlidingIn, 0);
    for (int i = 0; i < 5 && Menu()->AreButtonsInPlace(); ++i)
        Pass();
    Send(WM_LBUTTONDOWN, 0, OnButton(5)); // ignored while the buttons move
    EXPECT_EQ(Menu()->m_nChosenItem, MENU_ITEM_CREDITS);
    ASSERT_TRUE(PassUntilMode(MODE_CREDITS));
    EXPECT_NE(g_pCurrentMode->GetScene(), nullptr);
    Send(WM_KEYDOWN, 'A', 0);
    ASSERT_TRUE(PassUntilMode(MODE_MENU));
    ASSERT_TRUE(PassUntilButtonsInPlace());

    // Exit: the exit screen waits for a key, then the program is asked to quit.
    Send(WM_LBUTTONDOWN, 0, OnButton(5));
    ASSERT_TRUE(PassUntilMode(MODE_EXIT));
    for (int i = 0; i < 20; ++i)
        Pass();
    EXPECT_EQ(g_nCurrentModeType, MODE_EXIT); // no timer
    Send(WM_LBUTTONDOWN, 0, At(500, 500));
    for (int i = 0; i < 5; ++i)
        Pass();
    MSG msg = {};
    bool bQuit = false;
    while (PLAT_PeekMessage(&msg, PM_REMOVE))
        bQuit = bQuit || msg.message == WM_QUIT;
    EXPECT_TRUE(bQuit);
}

TEST_F(FrontendScreensTest, MenuWritesTheVersionAndRepairsTheFormationSet)
{
    // A base army formation whose slot 3 names a division formation the set does not have.
    CFormationSet set;
    {
        CFileStream in;
        ASSERT_TRUE(FILE_OpenFile(in, MENU_FORMATION_FILE_ID, "rb"));
        ASSERT_TRUE(set.Read(in));
    }
    CArmyFormationList bases(false);
    set.m_ArmyFormations.GetBaseFormations(bases);
    ASSERT_GT(bases.GetCount(), 0);
    CArmyFormation* pFirst = *bases.begin();
    int32_t nBaseId = pFirst->m_nID;
    pFirst->m_anSlotValueA[3] = 987654;
    // The formation is drawn facing a quarter turn; slot 0 faces 45 degrees, slot 3 stands 100
    // units along x facing 200 degrees. Slot 3 must take slot 0's facing, both turned to an army
    // facing of 0: 45 - 90 = 315 degrees, and its point (100, 0) turned by -90 degrees: (0, -100).
    pFirst->m_nBaseFacing = 1;
    pFirst->m_aSlotFacing[0] = COrientation(360, 45);
    pFirst->m_aSlotFacing[3] = COrientation(360, 200);
    pFirst->m_aptSlot[3] = CPoint2i(100, 0);
    const int32_t nKeptId = pFirst->m_anSlotValueA[1];
    const CPoint2i keptPoint = pFirst->m_aptSlot[1];
    const float fKeptFacing = pFirst->m_aSlotFacing[1].GetAngle();
    {
        CFileStream out;
        ASSERT_TRUE(FILE_OpenFile(out, MENU_FORMATION_FILE_ID, "wb"));
        ASSERT_TRUE(set.Write(out));
    }

    ASSERT_EQ(GAME_Init(nullptr, MODE_MENU), 0);
    EXPECT_EQ(g_pOptionsInfo->m_strVersion.GetStdString(), u"v 1.1");
    COptionsInfo written;
    {
        CFileStream in;
        ASSERT_TRUE(in.Open(GAME_GetOptionsFileName(), "rb"));
        ASSERT_TRUE(written.Read(in));
    }
    EXPECT_EQ(written.m_strVersion.GetStdString(), u"v 1.1");

    CFormationSet repaired;
    CFileStream in;
    ASSERT_TRUE(FILE_OpenFile(in, MENU_FORMATION_FILE_ID, "rb"));
    ASSERT_TRUE(repaired.Read(in));
    CArmyFormation* pRepaired = repaired.m_ArmyFormations.GetFormation(nBaseId);
    ASSERT_NE(pRepaired, nullptr);
    EXPECT_EQ(pRepaired->m_anSlotValueA[3], pRepaired->m_anSlotValueA[0]);
    EXPECT_EQ(pRepaired->m_aSlotFacing[3].GetAngle(), 315.0f);
    EXPECT_EQ(pRepaired->m_aptSlot[3], CPoint2i(0, -100));
    // A slot whose division formation exists is left alone.
    EXPECT_EQ(pRepaired->m_anSlotValueA[1], nKeptId);
    EXPECT_EQ(pRepaired->m_aptSlot[1], keptPoint);
    EXPECT_EQ(pRepaired->m_aSlotFacing[1].GetAngle(), fKeptFacing);
}

TEST_F(FrontendScreensTest, FormationSetWriteBrokenOffLeavesTheSetAsItWas)
{
    const std::string path = PLAT_ResolvePath(FILE_GetFileName(MENU_FORMATION_FILE_ID));
    const std::string before = ReadFileBytes(path);
    ASSERT_GT(before.size(), 100u);
    // No file may grow past half the set while the menu writes it: the write stops half way, as
    // on a full disk.
    rlimit saved = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = before.size() / 2;
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool bWritten = true;
    {
        CDDModeMenuBexa menu(nullptr);
        bWritten = menu.UpdateFormationSetFile();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(bWritten);
    const std::string after = ReadFileBytes(path);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(after == before) << "the set is as it was read";
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // With room again the set is written whole.
    CDDModeMenuBexa menu(nullptr);
    EXPECT_TRUE(menu.UpdateFormationSetFile());
    EXPECT_TRUE(ReadFileBytes(path) == before) << "nothing to repair in our own set";
}

TEST_F(FrontendScreensTest, MenuWithoutItsBackgroundFailsToStart)
{
    std::filesystem::remove(PLAT_ResolvePath(GAME_GetEditionPath("images\\menu\\Menu_Bkgnd.bmp")));
    PLAT_ClearPathCache();
    EXPECT_LT(GAME_Init(nullptr, MODE_MENU), 0);
}

TEST_F(FrontendScreensTest, LogoWithoutItsMovieGoesStraightToTheMenu)
{
    std::filesystem::remove(PLAT_ResolvePath(FILE_GetFileName(LOGO_MOVIE_FILE_ID)));
    PLAT_ClearPathCache();
    ASSERT_EQ(GAME_Init(nullptr, MODE_LOGO), 0);
    EXPECT_TRUE(g_pCurrentMode->IsModeChangePending());
    EXPECT_TRUE(PassUntilMode(MODE_MENU));
}

TEST_F(FrontendScreensTest, PlaceholderScreenTakesCharactersOnly)
{
    struct SCase
    {
        UINT nMessage;
        WPARAM wParam;
        bool bPending;
        int32_t nNext;
    };
    const SCase cases[] = {{WM_KEYDOWN, 0x26, false, -1}, // an arrow key makes no character
                           {WM_CHAR, 'q', true, MODE_QUIT},
                           {WM_CHAR, 'Q', true, MODE_TCTC},
                           {WM_LBUTTONDOWN, 0, true, MODE_TCTC}};
    for (const SCase& c : cases)
    {
        CDDModeDMenu screen(nullptr);
        screen.SpecificHandleMessage(nullptr, c.nMessage, c.wParam, 0);
        EXPECT_EQ(screen.IsModeChangePending(), c.bPending) << c.nMessage << " " << c.wParam;
        if (c.bPending)
        {
            EXPECT_EQ(screen.GetInterModeData()->m_nNextMode, c.nNext);
        }
    }
}
