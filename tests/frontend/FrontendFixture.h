// What the screen tests share: a fresh game folder holding our data tree, the text start-up, the
// null renderer, a silent sound device, a set clock, messages sent through the window procedure,
// and passes of the main loop's logic. Tests that run another edition set the flag words through
// UseEdition (restored afterwards); stand-in screens registered with RegisterStandIn are taken out
// again, so each test sees the program's own factory.
#pragma once

#include "FrontendTree.h"

#include "campaigndialogs/PersonNameLookup.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "frontend/NewCampaign.h"
#include "persons/PersonNameText.h"
#include "platform/DirectSound.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "shell/DDMode.h"
#include "shell/DPlayManager.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"
#include "shell/TextFitting.h"
#include "shell/TextStartup.h"
#include "support/TempFolder.h"
#include "support/TestBmp.h"
#include "ui/NullRenderer.h"
#include "ui/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline DWORD g_dwFrontendNow = 0;
inline DWORD FrontendClock()
{
    return g_dwFrontendNow;
}
inline std::vector<std::string> g_frontendBoxes; // captions of the message boxes shown
inline int FrontendBox(const char*, const char* pCaption, UINT)
{
    g_frontendBoxes.push_back(pCaption ? pCaption : "");
    return IDOK;
}

// A screen that only stands where the program has none yet, so that the menu's ways to it can be
// followed.
class CStandInMode : public CDDMode
{
public:
    explicit CStandInMode(CDDInterModeData* pRecord) { delete pRecord; }
    ~CStandInMode() override { Release(); }
    int32_t Init() override { return 0; }
    void Release() override {}
};
inline CDDMode* BuildStandIn(CDDInterModeData* pRecord)
{
    return new CStandInMode(pRecord);
}

// A 24-bit picture of one colour whose top-left pixel is magenta, so that a colour-keyed set
// (keyed by that pixel) loses only it.
inline std::string FRONTEND_MakeBmp(int32_t nWidth, int32_t nHeight, uint32_t dwRgb = 0x808080)
{
    return TEST_MakeKeyedBmp(nWidth, nHeight, dwRgb);
}

struct FrontendTest : ::testing::Test
{
    CTempFolder folder;
    DWORD m_dwSavedEdition = g_dwEditionFlags;
    // The screens replaced or taken out by this test, with the builders to give back.
    std::vector<std::pair<std::string, ModeBuilder>> m_standIns;

    void SetUp() override
    {
        ASSERT_TRUE(FRONTEND_CopyTreeInto(folder.Path()));
        PLAT_ClearPathCache();
        g_dwFrontendNow = 1000;
        g_frontendBoxes.clear();
        LOG_Close();
        SYS_SetTimeSource(FrontendClock);
        // The campaigns a test starts from the menu take the set clock's seed too.
        FRONTEND_SetNewCampaignClock([] { return uint64_t{g_dwFrontendNow}; });
        PLAT_SetMessageBoxHook(FrontendBox);
        PLAT_SetSoundOutputEnabled(false);
        PLAT_ResetMessageQueue();
        g_dwLastLoopTime = 0;
        g_dwLastActionTime = 0;
        g_bShuttingDown = 0;
        GAME_SetFlagWords();
        GAME_InstallUIShellInterface();
        // The program installs its name lookup before anything else (main).
        GAME_InstallPersonNameLookup();
        GAME_InitFontFileMaps();
        GAME_InitLocalText();
        auto* pRenderer = new CNullRenderer;
        pRenderer->CreateDisplay(nullptr, 1024, 768, false);
        g_pRenderer = pRenderer;
    }
    void TearDown() override
    {
        GAME_Release();
        FRONTEND_SetNewCampaignClock(nullptr);
        for (auto it = m_standIns.rbegin(); it != m_standIns.rend(); ++it)
            GAME_RegisterModeClass(it->first.c_str(), it->second);
        g_dwEditionFlags = m_dwSavedEdition;
        g_bFirstWorldMap = 1;
        PLAT_SetMessageBoxHook(nullptr);
        PLAT_ResetMessageQueue();
        SYS_SetTimeSource(nullptr);
        g_bShuttingDown = 0;
        PERSON_SetNameTextLookup(nullptr);
        LOG_Close();
    }

    // The flag words of another edition, for this test only.
    void UseEdition(DWORD dwEditionFlags) { g_dwEditionFlags = dwEditionFlags; }
    void RegisterStandIn(const char* pClassName)
    {
        m_standIns.emplace_back(pClassName, GAME_GetModeBuilder(pClassName));
        GAME_RegisterModeClass(pClassName, BuildStandIn);
    }
    // The program without that screen, for this test only.
    void RemoveScreen(const char* pClassName)
    {
        m_standIns.emplace_back(pClassName, GAME_GetModeBuilder(pClassName));
        GAME_RegisterModeClass(pClassName, nullptr);
    }
    // A picture at a game path ("Yarv\\Images\\menu\\x.bmp").
    void AddPicture(std::string path, int32_t nWidth, int32_t nHeight, uint32_t dwRgb = 0x808080)
    {
        for (char& c : path)
            if (c == '\\')
                c = '/';
        folder.WriteBytes(path, FRONTEND_MakeBmp(nWidth, nHeight, dwRgb));
        PLAT_ClearPathCache();
    }

    // One pass of the logic, dwMs later.
    int32_t Pass(DWORD dwMs = GAME_FRAME_INTERVAL_MS)
    {
        g_dwFrontendNow += dwMs;
        g_dwLastLoopTime = g_dwFrontendNow;
        // The session's messages first, as the program's main loop hands them over.
        GAME_DispatchDPlayMessages();
        return GAME_Action();
    }
    // Passes until the screen is current; false when it never comes.
    bool PassUntilMode(int32_t nMode)
    {
        for (int i = 0; i < 200 && g_nCurrentModeType != nMode; ++i)
            if (Pass() < 0)
                return false;
        return g_nCurrentModeType == nMode && g_pCurrentMode;
    }
    static CScene* Scene() { return g_pCurrentMode ? g_pCurrentMode->GetScene() : nullptr; }
    static CDDDialog* Dialog() { return g_pCurrentMode ? g_pCurrentMode->GetDialog() : nullptr; }
    static bool IsPending(int32_t nMode)
    {
        return g_pCurrentMode && g_pCurrentMode->IsModeChangePending() &&
               g_pCurrentMode->GetInterModeData()->m_nNextMode == nMode;
    }
    static bool IsSoundLoaded(int32_t nId) { return g_pSoundManager && g_pSoundManager->GetSounds().Find(nId); }
    static LPARAM At(int32_t x, int32_t y) { return MAKELPARAM(x, y); }
    static void Send(UINT nMessage, WPARAM wParam, LPARAM lParam)
    {
        GAME_WndProc(g_pRenderer->GetWindow(), nMessage, wParam, lParam);
    }
    static void Click(int32_t x, int32_t y)
    {
        Send(WM_MOUSEMOVE, 0, At(x, y));
        Send(WM_LBUTTONDOWN, 0, At(x, y));
        Send(WM_LBUTTONUP, 0, At(x, y));
    }
    static void ClickSprite(const CDDSprite* pSprite)
    {
        ASSERT_NE(pSprite, nullptr);
        Click(pSprite->m_nX + pSprite->m_nWidth / 2, pSprite->m_nY + pSprite->m_nHeight / 2);
    }
    static void Key(WPARAM wParam)
    {
        Send(WM_KEYDOWN, wParam, 0);
        Send(WM_KEYUP, wParam, 0);
    }
    static void CtrlKey(WPARAM wParam)
    {
        Send(WM_KEYDOWN, 0x11, 0);
        Send(WM_KEYDOWN, wParam, 0);
        Send(WM_KEYUP, wParam, 0);
        Send(WM_KEYUP, 0x11, 0);
    }
};
