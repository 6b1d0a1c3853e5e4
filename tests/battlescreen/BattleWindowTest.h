// What the battle screen's window tests share: a copy of the built data tree as the game's folder,
// the program started in a real window on a test clock, the sample set-ups handed over as the
// preparation screen hands them, the program's passes and the screenshots.
#pragma once

#include "battle/BattleSetupFile.h"
#include "battle/DDModeBattle3D.h"
#include "dialogs/DlgHelp.h"
#include "foundation/IntList.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "platform/DirectSound.h"
#include "platform/KeyState.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/PathResolver.h"
#include "platform/Window.h"
#include "shell/Cursors.h"
#include "shell/DDInterModeData.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/TextFitting.h"
#include "shell/TextStartup.h"
#include "support/Display.h"
#include "support/GLFrame.h"
#include "support/HelpShownOptions.h"
#include "support/PngWriter.h"
#include "support/TempFolder.h"
#include "support/TreeCopy.h"
#include "ui/Display.h"
#include "ui/GLRenderer.h"
#include "units/Player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class CBattleWindowTest : public ::testing::Test
{
protected:
    // A step above the frame limiter's interval, so that every pass does its work.
    static constexpr DWORD PASS_MS = GAME_FRAME_INTERVAL_MS + 1;

    // The built data tree becomes the game's folder for the test, with its own log.
    void CopyBuiltTree()
    {
        const std::filesystem::path built = GAME_BUILT_TREE_DIR;
        const std::filesystem::path stamp = built.string() + ".stamp";
        ASSERT_TRUE(std::filesystem::exists(stamp)) << "no data tree in " << built;
        std::error_code ec;
        TEST_CopyTreeSharingMedia(built, m_Folder.Path(), ec, std::filesystem::last_write_time(stamp, ec));
        ASSERT_FALSE(ec) << ec.message();
        PLAT_ClearPathCache();
        LOG_Close();
    }
    // The program as it starts, quiet and on the test's clock, in its window: on the OpenGL
    // renderer, or on the Direct3D-like one.
    void OpenGameWindow(bool bHelpShown, bool bDirect3D = false)
    {
        SYS_SetTimeSource(TestClock);
        SYS_SetCalendarSource(TestCalendar);
        PLAT_SetMessageBoxHook(QuietBox);
        PLAT_SetSoundOutputEnabled(false);
        PLAT_ResetMessageQueue();
        g_dwLastLoopTime = g_dwLastActionTime = 0;
        g_bShuttingDown = 0;
        GAME_SetFlagWords();
        // Not the player's first battle: the battle's help pages stay closed.
        if (bHelpShown)
        {
            ASSERT_TRUE(TEST_WriteOptionsWithHelpShown(CDlgHelp::HELP_BATTLE));
        }
        GAME_InstallUIShellInterface();
        GAME_InitFontFileMaps();
        GAME_InitLocalText();
        if (bDirect3D)
            g_pRenderer = new CDisplay;
        else
            g_pRenderer = new CGLRenderer;
        CIntList depths;
        for (int32_t nBits : {24, 32, 16})
            depths.Add(nBits);
        ASSERT_EQ(g_pRenderer->CreateAppWindow(nullptr, SW_SHOWNORMAL, GAME_WndProc, GAME_GetWindowTitle(), false),
                  S_OK);
        ASSERT_EQ(g_pRenderer->CreateDisplay(&depths, GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT, false), S_OK);
        GAME_InitCursors();
        m_bReady = true;
    }
    void TearDown() override
    {
        if (!m_bReady)
            return;
        // The Direct3D-like renderer leaves its window and its window class to its owner.
        const bool bDirect3D = dynamic_cast<CDisplay*>(g_pRenderer) != nullptr;
        const HWND hWnd = bDirect3D ? g_pRenderer->GetWindow() : nullptr;
        GAME_Release();
        if (bDirect3D)
        {
            PLAT_DestroyWindow(hWnd);
            PLAT_UnregisterClass(CDisplay::WINDOW_CLASS, nullptr);
        }
        GAME_FreeSound();
        PLAT_SetMessageBoxHook(nullptr);
        PLAT_ResetMessageQueue();
        SYS_SetTimeSource(nullptr);
        SYS_SetCalendarSource(nullptr);
        PLAT_SetKeyStateSource(nullptr);
        LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
        LOG_Close();
    }

    // A sample set-up of the data tree.
    static bool ReadSample(CBattleSetupFile& file, const char* szSetup)
    {
        const std::string path = std::string(CBattleSetupFile::SAMPLE_FOLDER) + szSetup + CBattleSetupFile::EXTENSION;
        return file.ReadFile(path.c_str());
    }
    // The local player is the human who commands an army of the set-up.
    static void TakeHumanPlayer(const CBattleSetupFile& file)
    {
        for (const CArmyInfo& army : file.m_Setup.m_aArmies)
            if (army.m_nNationID != -1 && army.m_Player.IsHuman())
                g_nLocalPlayerID = army.m_Player.m_nPlayerID;
    }
    // The set-up as the preparation screen hands it over: the record owns the battle's set-up and
    // the campaign data goes with it.
    static CDDInterModeData* HandOver(CBattleSetupFile& file)
    {
        auto* pSetup = new CBattleInfo;
        pSetup->SetEqualTo(file.m_Setup);
        file.HandOverCampaignData();
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pSetup;
        return pRecord;
    }

    static CDDModeBattle3D* Screen() { return dynamic_cast<CDDModeBattle3D*>(g_pCurrentMode); }
    // One pass of the program: the window's messages, the logic a pass later, the frame.
    static void Pass()
    {
        MSG msg;
        while (PLAT_PeekMessage(&msg, PM_REMOVE))
        {
            PLAT_TranslateMessage(&msg);
            PLAT_DispatchMessage(&msg);
        }
        s_dwNow += PASS_MS;
        g_dwLastLoopTime = s_dwNow;
        GAME_Action();
        GAME_DrawScene();
    }
    // The frame on the screen, kept as <build>/tests/screens/<name>.png.
    static std::vector<BYTE> Shot(const std::string& name)
    {
        const std::filesystem::path folder = std::filesystem::path(GAME_TEST_SCREENS_DIR);
        std::filesystem::create_directories(folder);
        std::vector<BYTE> frame = TEST_ReadBackBufferRgb(GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT);
        EXPECT_TRUE(
            TEST_SavePng((folder / (name + ".png")).string(), frame.data(), GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT));
        return frame;
    }

    static inline DWORD s_dwNow = 1000;
    CTempFolder m_Folder;
    bool m_bReady = false;

private:
    static DWORD TestClock() { return s_dwNow; }
    // The same day on every run: the battle's seed, and so its pictures, are the same each time.
    static DWORD TestCalendar() { return 1765843200; }
    static int QuietBox(const char*, const char*, UINT) { return IDOK; }
};
