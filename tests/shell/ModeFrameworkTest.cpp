// The mode framework with the null renderer and a set clock: the factory's table and its way out
// for numbers without a screen, the frame limiter, the mode change and its hand-over record, the
// quit request, the window procedure, the global keys and the Esc menu, drawing a frame, and
// shutdown.
#include "TestClock.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/MovieWriter.h"
#include "platform/SystemCursor.h"
#include "shell/DDMode.h"
#include "shell/DPlayManager.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/OptionsInfo.h"
#include "support/TempFolder.h"
#include "support/TestFont.h"
#include "ui/DDDialog.h"
#include "ui/FontManager.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"
#include "ui/NullRenderer.h"
#include "ui/Scene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> s_aBoxes;
int RecordBox(const char* pText, const char*, UINT)
{
    s_aBoxes.push_back(pText);
    return IDOK;
}

// What the test screens did, kept after they are deleted.
struct SScreenLog
{
    int nBuilt = 0;
    int nInits = 0;
    int nActions = 0;
    int nReleased = 0;
    int nDialogsClosed = 0;
    std::vector<int32_t> aPayloads; // payload values the screens took over
    std::vector<UINT> aMessages;
};
SScreenLog s_log;

struct CTestPayload : CDDInterModeDataObj
{
    explicit CTestPayload(int32_t n) : nValue(n) {}
    ~CTestPayload() override { ++s_nPayloadsFreed; }
    int32_t nValue;
    static inline int s_nPayloadsFreed = 0;
};

class CTestMode : public CDDMode
{
public:
    CTestMode(CDDInterModeData* pRecord, int32_t nMode, bool bWithScene)
    {
        ++s_log.nBuilt;
        if (pRecord)
        {
            if (auto* pPayload = dynamic_cast<CTestPayload*>(pRecord->m_pData))
                s_log.aPayloads.push_back(pPayload->nValue);
            delete pRecord;
        }
        SetModeType(nMode);
        if (bWithScene)
            m_pScene = new CDDStaticScene;
    }
    ~CTestMode() override { Release(); }
    int32_t Init() override { return ++s_log.nInits, 0; }
    void Release() override
    {
        ++s_log.nReleased;
        delete m_pScene;
        m_pScene = nullptr;
    }
    int32_t SpecificAction() override
    {
        ++s_log.nActions;
        return m_nActionResult;
    }
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        s_log.aMessages.push_back(nMessage);
        return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
    }
    int32_t HandleDialogClosing(CDDDialog*) override
    {
        ++s_log.nDialogsClosed;
        if (CDDDialog* pNext = m_pNextDialog)
        {
            m_pNextDialog = nullptr;
            NewDialog(pNext);
        }
        return 0;
    }
    int32_t m_nActionResult = 0;
    // Opened by the closing of the current dialog, once.
    CDDDialog* m_pNextDialog = nullptr;
};

template <int32_t MODE, bool SCENE = true> CDDMode* BuildTestMode(CDDInterModeData* pRecord)
{
    return new CTestMode(pRecord, MODE, SCENE);
}

// The Esc menus the test registers: what they were built with.
struct SEscMenuCall
{
    const char* pClass;
    bool bFirst;
    bool bSecond;
    void* pData;
    int32_t nContext;
    int32_t nLoadKind;
};
std::vector<SEscMenuCall> s_aEscMenus;

// A dialog that keeps every message or passes them all on, and counts its frames.
class CTestDialog : public CDDDialog
{
public:
    explicit CTestDialog(int32_t nID, bool bPassOn = false) : CDDDialog(CPoint2i(0, 0), nID, false), m_bPassOn(bPassOn)
    {
    }
    HRESULT Init() override { return 0; }
    LRESULT SpecificHandleMessage(HWND, UINT, WPARAM, LPARAM, bool& bPassOn) override
    {
        ++m_nMessages;
        bPassOn = m_bPassOn;
        return 9;
    }
    bool m_bPassOn;
    int m_nMessages = 0;
};

// The Esc menu answers "back to the main menu" when asked to.
class CTestEscMenu : public CTestDialog, public CEscMenuResult
{
public:
    CTestEscMenu() : CTestDialog(DIALOG_ID_ESC_MENU) {}
    bool WantsMainMenu() const override { return m_bMainMenu; }
    CDDInterModeDataObj* TakeLoadedCampaign() override { return nullptr; }
    CDDInterModeDataObj* TakeLoadedMission() override { return nullptr; }
    bool m_bMainMenu = false;
};

template <const char* CLASS>
CDDDialog* BuildEscMenu(bool bFirst, bool bSecond, void* pData, int32_t nContext, int32_t nLoadKind)
{
    s_aEscMenus.push_back({CLASS, bFirst, bSecond, pData, nContext, nLoadKind});
    return new CTestEscMenu;
}
constexpr char ESC_BEXA[] = "CDDDlgEscMenuBexa";
constexpr char ESC_JUSK[] = "CDDDlgEscMenuJusk";

struct ModeFrameworkTest : ::testing::Test
{
    CTempFolder folder;
    DWORD m_dwEditionFlags = g_dwEditionFlags;

    void SetUp() override
    {
        s_log = SScreenLog();
        s_aBoxes.clear();
        s_aEscMenus.clear();
        s_nNow = 0;
        SYS_SetTimeSource(TestClock);
        PLAT_SetMessageBoxHook(RecordBox);
        PLAT_ResetMessageQueue();
        GAME_ClearModeClasses();
        g_dwLastLoopTime = 0;
        g_dwLastActionTime = 0;
        g_bShuttingDown = 0;
        auto* pRenderer = new CNullRenderer;
        pRenderer->CreateDisplay(nullptr, 1024, 768, false);
        g_pRenderer = pRenderer;
    }
    void TearDown() override
    {
        GAME_Release();
        GAME_ClearModeClasses();
        PLAT_SetMessageBoxHook(nullptr);
        PLAT_ResetMessageQueue();
        SYS_SetTimeSource(nullptr);
        g_dwEditionFlags = m_dwEditionFlags;
        g_bFirstWorldMap = 1;
        g_bShuttingDown = 0;
        LOG_Close();
    }
    // One pass of the main loop's logic at the time given.
    int32_t PassAt(DWORD nTime)
    {
        g_dwLastLoopTime = nTime;
        return GAME_Action();
    }
};
} // namespace

TEST_F(ModeFrameworkTest, FactoryTableFollowsTheEdition)
{
    EXPECT_STREQ(GAME_GetModeClassName(MODE_LOGO), "CDDModeLogo");
    EXPECT_STREQ(GAME_GetModeClassName(MODE_CMENU), "CDDModeCMenuJusk");
    EXPECT_STREQ(GAME_GetModeClassName(MODE_TCTC), "CDDModeTctcBexa");
    EXPECT_STREQ(GAME_GetModeClassName(MODE_WRLD), "CDDModeWrld");
    EXPECT_EQ(GAME_GetModeClassName(MODE_BTTL), nullptr);
    EXPECT_EQ(GAME_GetModeClassName(19), nullptr);
    EXPECT_EQ(GAME_GetModeClassName(0), nullptr);
    EXPECT_EQ(GAME_GetModeClassName(24), nullptr);
    g_bFirstWorldMap = 0;
    EXPECT_STREQ(GAME_GetModeClassName(MODE_WRLD), "CDDModeWrld"); // Cirn: always the first map
    g_dwEditionFlags = EDITION_FLAG_BEXA;
    EXPECT_STREQ(GAME_GetModeClassName(MODE_WRLD), "CDDModeWrld2");
    EXPECT_STREQ(GAME_GetModeClassName(MODE_CMENU), "CDDModeCMenuBexa");
    g_dwEditionFlags = EDITION_FLAG_YARV;
    EXPECT_STREQ(GAME_GetModeClassName(MODE_MENU), "CDDModeMenuYarv");
    g_dwEditionFlags = EDITION_FLAG_DOLV;
    EXPECT_EQ(GAME_GetModeClassName(MODE_DEBRIEF), nullptr);
    EXPECT_EQ(GAME_GetModeClassName(MODE_TOURNAMENT), nullptr);
    g_dwEditionFlags = 0;
    EXPECT_EQ(GAME_GetModeClassName(MODE_EVENT), nullptr);
    EXPECT_STREQ(GAME_GetModeClassName(MODE_AFBT), "CDDModeAfbtJusk");

    const std::pair<int32_t, const char*> names[] = {
        {0, "UnknownMode"}, {1, "UnknownMode"},  {2, "intro"},        {3, "bttl"},         {4, "bttl3D"},
        {13, "menu"},       {14, "UnknownMode"}, {17, "mcreategame"}, {18, "UnknownMode"}, {19, "UnknownMode"},
        {22, "debrief"},    {23, "UnknownMode"}, {99, "UnknownMode"}};
    for (const auto& [nMode, pName] : names)
        EXPECT_STREQ(CDDMode::GetModeName(nMode), pName) << nMode;
}

TEST_F(ModeFrameworkTest, NumbersWithoutAScreenEndTheProgram)
{
    // Invalid numbers and screens this program does not hold: the box, no mode, the record freed.
    for (int32_t nMode : {MODE_BTTL, 19, 0, 30, MODE_MENU})
    {
        s_aBoxes.clear();
        EXPECT_EQ(GAME_InitMode(nMode, new CDDInterModeData), 0);
        EXPECT_EQ(g_pCurrentMode, nullptr);
        ASSERT_EQ(s_aBoxes.size(), 1u) << nMode;
        EXPECT_EQ(s_aBoxes[0], "Invalid Mode specified");
    }
    // A number the edition builds nothing for: no box.
    s_aBoxes.clear();
    g_dwEditionFlags = EDITION_FLAG_DOLV;
    EXPECT_EQ(GAME_InitMode(MODE_DEBRIEF, nullptr), 0);
    EXPECT_TRUE(s_aBoxes.empty());
    // With no mode the next pass fails, whatever the clock says.
    EXPECT_EQ(PassAt(0), E_FAIL);
}

TEST_F(ModeFrameworkTest, FrameLimiterAndBattlePacing)
{
    GAME_RegisterModeClass("CDDModeLogo", BuildTestMode<MODE_LOGO>);
    ASSERT_EQ(GAME_InitMode(MODE_LOGO, nullptr), 0);
    ASSERT_NE(g_pCurrentMode, nullptr);
    EXPECT_EQ(s_log.nInits, 1);
    EXPECT_EQ(g_nCurrentModeType, MODE_LOGO);
    // Both stamps start at 0: the first pass does no work; 34 ms is not enough, 35 is.
    EXPECT_EQ(PassAt(0), 0);
    EXPECT_EQ(PassAt(34), 0);
    EXPECT_EQ(s_log.nActions, 0);
    EXPECT_EQ(PassAt(35), 0);
    EXPECT_EQ(s_log.nActions, 1);
    EXPECT_EQ(PassAt(69), 0);
    EXPECT_EQ(PassAt(70), 0);
    EXPECT_EQ(s_log.nActions, 2);
    // The clock wraps: the difference is taken as unsigned.
    g_dwLastActionTime = 0xFFFFFFF0u;
    EXPECT_EQ(PassAt(18), 0); // 34 ms after the stamp
    EXPECT_EQ(s_log.nActions, 2);
    EXPECT_EQ(PassAt(19), 0);
    EXPECT_EQ(s_log.nActions, 3);

    // The battle runs on every pass; so does every screen of an edition without the limiter.
    GAME_RegisterModeClass("CDDModeBattle3D", BuildTestMode<MODE_BTTL3D>);
    GAME_ChangeModes(MODE_BTTL3D);
    for (DWORD t = 36; t < 40; ++t)
        PassAt(t);
    EXPECT_EQ(s_log.nActions, 7);
    GAME_ChangeModes(MODE_LOGO);
    g_dwEditionFlags = EDITION_FLAG_DOLV;
    PassAt(40);
    PassAt(40);
    EXPECT_EQ(s_log.nActions, 9);
    // A failing screen's result is passed up.
    static_cast<CTestMode*>(g_pCurrentMode)->m_nActionResult = -7;
    EXPECT_EQ(PassAt(41), -7);
}

TEST_F(ModeFrameworkTest, ModeChangeHandsTheRecordOn)
{
    GAME_RegisterModeClass("CDDModeLogo", BuildTestMode<MODE_LOGO>);
    GAME_RegisterModeClass("CDDModeMenuBexa", BuildTestMode<MODE_MENU>);
    GAME_InitMode(MODE_LOGO, nullptr);
    CDDMode* pLogo = g_pCurrentMode;
    EXPECT_EQ(pLogo->GetInterModeData()->m_nPrevMode, MODE_LOGO);
    pLogo->m_pInterModeData->m_pData = new CTestPayload(42);
    pLogo->SignalModeChange(MODE_MENU);
    pLogo->SignalModeChange(MODE_WRLD); // only the first request counts
    EXPECT_TRUE(pLogo->IsModeChangePending());
    EXPECT_EQ(pLogo->GetInterModeData()->m_nNextMode, MODE_MENU);
    // The change waits for the limiter, then the old screen goes before the new one is built.
    EXPECT_EQ(PassAt(10), 0);
    EXPECT_EQ(s_log.nBuilt, 1);
    EXPECT_EQ(PassAt(50), 0);
    EXPECT_EQ(s_log.nReleased, 1);
    EXPECT_EQ(s_log.nBuilt, 2);
    ASSERT_NE(g_pCurrentMode, nullptr);
    EXPECT_EQ(g_pCurrentMode->GetModeType(), MODE_MENU);
    EXPECT_EQ(g_nCurrentModeType, MODE_MENU);
    EXPECT_EQ(s_log.aPayloads, std::vector<int32_t>{42});
    EXPECT_EQ(s_log.nActions, 0); // the pass that changes runs no screen logic

    // Next mode 0 quits: the quit message comes, the screen stays until shutdown.
    g_pCurrentMode->SignalModeChange(0);
    EXPECT_EQ(PassAt(100), 0);
    EXPECT_NE(g_pCurrentMode, nullptr);
    EXPECT_EQ(g_pCurrentMode->GetInterModeData(), nullptr);
    MSG msg;
    EXPECT_FALSE(PLAT_GetMessage(&msg));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 0u);
    GAME_Release();
    EXPECT_EQ(s_log.nReleased, 2);
    EXPECT_EQ(g_pCurrentMode, nullptr);
}

TEST_F(ModeFrameworkTest, WindowProcedureAndGlobalKeys)
{
    GAME_RegisterModeClass("CDDModeLogo", BuildTestMode<MODE_LOGO>);
    GAME_InitMode(MODE_LOGO, nullptr);
    CDDMode* pMode = g_pCurrentMode;
    HWND hWnd = nullptr;

    // Minimising idles the program, restoring resumes it; the screen hears of it too.
    GAME_WndProc(hWnd, WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_EQ(g_bAppActive, 0);
    GAME_WndProc(hWnd, WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_EQ(g_bAppActive, 1);
    EXPECT_EQ(s_log.aMessages.size(), 2u);
    // Window-moving system commands are swallowed; others reach the screen.
    for (WPARAM nCommand : {SC_MAXIMIZE, SC_SIZE, SC_MOVE, SC_MONITORPOWER})
        EXPECT_EQ(GAME_WndProc(hWnd, WM_SYSCOMMAND, nCommand, 0), 1);
    EXPECT_EQ(s_log.aMessages.size(), 2u);
    GAME_WndProc(hWnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ(s_log.aMessages.size(), 3u);

    // The mouse position and the screenshot switch.
    GAME_WndProc(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(100, 200));
    GAME_WndProc(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(7, 8));
    EXPECT_EQ(pMode->m_ptMouse.x, 7);
    EXPECT_EQ(pMode->m_ptPrevMouse.y, 200);
    GAME_WndProc(hWnd, WM_CHAR, 'R', 0);
    EXPECT_EQ(pMode->m_bRecordScreenshots, 1);
    GAME_WndProc(hWnd, WM_CHAR, 'r', 0);
    EXPECT_EQ(pMode->m_bRecordScreenshots, 0);

    // Image names get ids in order of first use.
    EXPECT_EQ(pMode->GetImageId("a.bmp"), 0);
    EXPECT_EQ(pMode->GetImageId("b.bmp"), 1);
    EXPECT_EQ(pMode->GetImageId("a.bmp"), 0);

    // Alt+X's command closes the window through the queue.
    EXPECT_EQ(GAME_WndProc(hWnd, WM_COMMAND, MAKEWPARAM(ID_ACCEL_EXIT, 1), 0), 0);
}

TEST_F(ModeFrameworkTest, EscOpensTheMenuThatFitsTheScreen)
{
    GAME_RegisterEscMenuClass(ESC_BEXA, BuildEscMenu<ESC_BEXA>);
    GAME_RegisterEscMenuClass(ESC_JUSK, BuildEscMenu<ESC_JUSK>);
    GAME_RegisterModeClass("CDDModeLogo", BuildTestMode<MODE_LOGO>);
    GAME_RegisterModeClass("CDDModeWrld", BuildTestMode<MODE_WRLD>);
    GAME_RegisterModeClass("CDDModeMissionJusk", BuildTestMode<MODE_MISSION>);
    GAME_RegisterModeClass("CDDModeExit", BuildTestMode<MODE_EXIT>);
    GAME_RegisterModeClass("CDDModeDMenu", BuildTestMode<MODE_DMENU, false>);

    GAME_InitMode(MODE_WRLD, nullptr);
    GAME_WndProc(nullptr, WM_KEYDOWN, 27, 0);
    ASSERT_EQ(s_aEscMenus.size(), 1u);
    EXPECT_EQ(s_aEscMenus[0].pClass, ESC_BEXA);
    EXPECT_TRUE(s_aEscMenus[0].bFirst);
    EXPECT_FALSE(s_aEscMenus[0].bSecond);
    EXPECT_EQ(s_aEscMenus[0].nContext, MODE_WRLD);
    EXPECT_EQ(s_aEscMenus[0].nLoadKind, 1);
    ASSERT_NE(g_pCurrentMode->GetDialog(), nullptr);
    EXPECT_EQ(g_pCurrentMode->GetScene()->m_pDialog, g_pCurrentMode->GetDialog());
    // With the menu open Esc opens no second one; closing it goes to the Esc-menu handler, which
    // follows the menu's answer.
    GAME_WndProc(nullptr, WM_KEYDOWN, 27, 0);
    EXPECT_EQ(s_aEscMenus.size(), 1u);
    static_cast<CTestEscMenu*>(g_pCurrentMode->GetDialog())->m_bMainMenu = true;
    g_pCurrentMode->CloseDialog();
    EXPECT_EQ(g_pCurrentMode->GetDialog(), nullptr);
    EXPECT_EQ(g_pCurrentMode->GetScene()->m_pDialog, nullptr);
    EXPECT_EQ(s_log.nDialogsClosed, 0);
    EXPECT_TRUE(g_pCurrentMode->IsModeChangePending());
    EXPECT_EQ(g_pCurrentMode->GetInterModeData()->m_nNextMode, MODE_MENU);
    // A locked Esc, or one the screen does not allow, opens nothing.
    g_pCurrentMode->m_bEscLocked = 1;
    GAME_WndProc(nullptr, WM_KEYDOWN, 27, 0);
    g_pCurrentMode->m_bEscLocked = 0;
    g_pCurrentMode->m_bEscMenuAllowed = 0;
    GAME_WndProc(nullptr, WM_KEYDOWN, 27, 0);
    EXPECT_EQ(s_aEscMenus.size(), 1u);

    // The Cirn mission screen opens the Jusk menu; the exit screen and a screen without a scene
    // open none.
    GAME_ChangeModes(MODE_MISSION);
    GAME_WndProc(nullptr, WM_KEYDOWN, 27, 0);
    ASSERT_EQ(s_aEscMenus.size(), 2u);
    EXPECT_EQ(s_aEscMenus[1].pClass, ESC_JUSK);
    EXPECT_FALSE(s_aEscMenus[1].bFirst);
    GAME_ChangeModes(MODE_EXIT);
    GAME_WndProc(nullptr, WM_KEYDOWN, 27, 0);
    GAME_ChangeModes(MODE_DMENU);
    GAME_WndProc(nullptr, WM_KEYDOWN, 27, 0);
    EXPECT_EQ(s_aEscMenus.size(), 2u);

    // The choices of the other editions.
    g_dwEditionFlags = EDITION_FLAG_YARV;
    EXPECT_STREQ(GAME_GetEscMenuChoice(MODE_MISSION).pClassName, "CDDDlgEscMenuYarv");
    EXPECT_EQ(GAME_GetEscMenuChoice(MODE_MISSION).nContext, MODE_MISSION);
    EXPECT_FALSE(GAME_GetEscMenuChoice(MODE_WRLD).bWithData);
    g_dwEditionFlags = 0;
    EXPECT_STREQ(GAME_GetEscMenuChoice(MODE_WRLD).pClassName, "CDDDlgEscMenuJusk");
    EXPECT_TRUE(GAME_GetEscMenuChoice(MODE_WRLD).bWithData);
}

TEST_F(ModeFrameworkTest, DialogsComeFirst)
{
    GAME_RegisterModeClass("CDDModeLogo", BuildTestMode<MODE_LOGO>);
    GAME_InitMode(MODE_LOGO, nullptr);
    CDDMode* pMode = g_pCurrentMode;
    auto* pDialog = new CTestDialog(3);
    pMode->NewDialog(pDialog);
    EXPECT_EQ(pMode->m_bDialogOpen, 1);
    // A dialog that keeps the message: the screen never sees it.
    EXPECT_EQ(GAME_WndProc(nullptr, WM_LBUTTONDOWN, 0, 0), 9);
    EXPECT_EQ(pDialog->m_nMessages, 1);
    EXPECT_TRUE(s_log.aMessages.empty());
    // A modal dialog stops the screen's own frame work; a modeless one does not.
    PassAt(50);
    EXPECT_EQ(s_log.nActions, 0);
    pDialog->m_bModal = false;
    pDialog->m_bPassOn = true;
    PassAt(100);
    EXPECT_EQ(s_log.nActions, 1);
    GAME_WndProc(nullptr, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(s_log.aMessages.size(), 1u);
    EXPECT_EQ(pMode->m_bClickOnSprite, 0); // released over empty space
    // A dialog that asks to close is closed by the next frame, and the screen hears of it.
    pDialog->m_bCloseRequested = true;
    PassAt(150);
    EXPECT_EQ(pMode->GetDialog(), nullptr);
    EXPECT_EQ(pMode->m_bDialogOpen, 0);
    EXPECT_EQ(s_log.nDialogsClosed, 1);
    // Opening a dialog closes the one before.
    pMode->NewDialog(new CTestDialog(4));
    pMode->NewDialog(new CTestDialog(5));
    EXPECT_EQ(s_log.nDialogsClosed, 2);
    EXPECT_EQ(pMode->GetDialog()->m_nDialogID, 5);
    pMode->CloseDialog();
    pMode->CloseDialog(); // nothing left to close
    EXPECT_EQ(s_log.nDialogsClosed, 3);
}

TEST_F(ModeFrameworkTest, EscMenuClosingCopiesTheVideoSwitches)
{
    GAME_RegisterModeClass("CDDModeLogo", BuildTestMode<MODE_LOGO>);
    GAME_InitMode(MODE_LOGO, nullptr);
    g_pOptionsInfo = new COptionsInfo;
    g_pOptionsInfo->m_bFog = 0;
    g_pOptionsInfo->m_bTextureCompression = 1;
    g_pOptionsInfo->m_bHighDetailTextures = 1;
    g_pRenderer->m_bFogEnabled = true;
    g_pCurrentMode->HandleEscMenuClosing(nullptr);
    EXPECT_FALSE(g_pRenderer->m_bFogEnabled);
    EXPECT_FALSE(g_pRenderer->m_bNoTextureCompression);
    EXPECT_TRUE(g_pRenderer->m_bFullSizeTextures);
}

TEST_F(ModeFrameworkTest, DrawingIgnoresTheScreensResult)
{
    // No mode: nothing to draw, no failure.
    EXPECT_EQ(GAME_DrawScene(), 0);
    GAME_RegisterModeClass("CDDModeLogo", BuildTestMode<MODE_LOGO, false>);
    GAME_InitMode(MODE_LOGO, nullptr);
    CMyImage* pBuffer = g_pRenderer->GetImageBuffer();
    ASSERT_NE(pBuffer, nullptr);
    memset(pBuffer->GetPixels(), 0x7F, static_cast<size_t>(pBuffer->GetPitch()) * 768);
    // A screen without a scene shows a black frame.
    EXPECT_EQ(GAME_DrawScene(), 0);
    EXPECT_EQ(pBuffer->GetPixels()[0], 0);
    EXPECT_EQ(pBuffer->GetPixels()[pBuffer->GetPitch() * 767 + 3 * 1023], 0);
    EXPECT_EQ(GAME_GetScreenSize().cx, 1024);
}

TEST_F(ModeFrameworkTest, NetworkMessagesStopAtShutdownAndModeChange)
{
    struct CNetMode : CTestMode
    {
        CNetMode() : CTestMode(nullptr, MODE_MULTISETUP, true) {}
        HRESULT HandleDirectPlayMessage(DWORD, void*, DPNID) override { return ++nHandled, 5; }
        bool CanAcceptPlayer() override { return bAccept; }
        int nHandled = 0;
        bool bAccept = true;
    };
    GAME_SetDPlayModeHandler(nullptr);
    auto* pMode = new CNetMode;
    g_pCurrentMode = pMode;
    SDPNMsgReceive receive;
    EXPECT_EQ(GAME_DPlayMessageHandler(nullptr, DPN_MSGID_RECEIVE, &receive), 0); // no handler set yet
    EXPECT_EQ(pMode->HandleNetworkMessage(nullptr, DPN_MSGID_RECEIVE, &receive), 5);
    // The lobby that takes a player answers host searches.
    SDPNMsgEnumHostsQuery query;
    EXPECT_EQ(pMode->HandleNetworkMessage(nullptr, DPN_MSGID_ENUM_HOSTS_QUERY, &query), DPN_OK);
    pMode->bAccept = false;
    EXPECT_EQ(pMode->HandleNetworkMessage(nullptr, DPN_MSGID_ENUM_HOSTS_QUERY, &query), E_FAIL);
    // Hosts found are listed once each, newest first.
    CPeerAddress address;
    SDPNAppDesc desc;
    desc.guidInstance.bytes[0] = 1;
    desc.sessionName = u"first";
    SDPNMsgEnumHostsResponse response{&address, &desc, 0};
    pMode->HandleNetworkMessage(nullptr, DPN_MSGID_ENUM_HOSTS_RESPONSE, &response);
    pMode->HandleNetworkMessage(nullptr, DPN_MSGID_ENUM_HOSTS_RESPONSE, &response);
    desc.guidInstance.bytes[0] = 2;
    desc.sessionName = u"second";
    desc.applicationReserved = {1, 2, 3}; // unreadable: the host is listed all the same
    pMode->HandleNetworkMessage(nullptr, DPN_MSGID_ENUM_HOSTS_RESPONSE, &response);
    std::vector<std::u16string> names;
    pMode->ForEachHost(
        [&](const SEnumeratedHost& host)
        {
            names.push_back(host.sessionName);
            EXPECT_TRUE(host.description.applicationReserved.empty());
        });
    EXPECT_EQ(names, (std::vector<std::u16string>{u"second", u"first"}));
    EXPECT_EQ(pMode->nHandled, 4);

    pMode->SignalModeChange(MODE_MENU);
    EXPECT_EQ(pMode->HandleNetworkMessage(nullptr, DPN_MSGID_RECEIVE, &receive), 0);
    g_bShuttingDown = 1;
    EXPECT_EQ(pMode->HandleNetworkMessage(nullptr, DPN_MSGID_RECEIVE, &receive), 0);
    EXPECT_EQ(pMode->nHandled, 4);
}

TEST_F(ModeFrameworkTest, AFloodOfMadeUpHostsLeavesTheHostListBounded)
{
    auto* pMode = new CTestMode(nullptr, MODE_MCONN, true);
    g_pCurrentMode = pMode;
    CPeerAddress address;
    SDPNAppDesc desc;
    SDPNMsgEnumHostsResponse response{&address, &desc, 0};
    auto replyFrom = [&](uint32_t nInstance)
    {
        memcpy(desc.guidInstance.bytes, &nInstance, sizeof nInstance);
        pMode->HandleNetworkMessage(nullptr, DPN_MSGID_ENUM_HOSTS_RESPONSE, &response);
    };
    auto listed = [&]
    {
        size_t n = 0;
        pMode->ForEachHost([&](const SEnumeratedHost&) { ++n; });
        return n;
    };
    for (uint32_t i = 0; i < 10000; ++i)
        replyFrom(i);
    EXPECT_EQ(listed(), PEER_MAX_ENUMERATED_HOSTS);
    replyFrom(0);
    EXPECT_EQ(listed(), PEER_MAX_ENUMERATED_HOSTS);
    // A new search starts an empty list.
    pMode->FreeHostList();
    replyFrom(20000);
    replyFrom(20000);
    EXPECT_EQ(listed(), 1u);
}

TEST_F(ModeFrameworkTest, EveryDialogGivesBackTheCursorItFound)
{
    // The edition with standard cursors: the dialogs' pointer is the arrow.
    g_dwEditionFlags = EDITION_FLAG_DOLV;
    GAME_RegisterEscMenuClass(ESC_BEXA, BuildEscMenu<ESC_BEXA>);
    GAME_RegisterModeClass("CDDModeLogo", BuildTestMode<MODE_LOGO>);
    GAME_InitMode(MODE_LOGO, nullptr);
    auto* pMode = static_cast<CTestMode*>(g_pCurrentMode);
    // The screen's own cursor: the cross, set in place of the arrow.
    g_pRenderer->SetCursorFromResource(CURSOR_SystemName(IDC_CROSS), nullptr, false);
    const HCURSOR hScreen = PLAT_LoadSystemCursor(IDC_CROSS);
    const HCURSOR hPointer = PLAT_LoadSystemCursor(IDC_ARROW);
    auto expectCursor = [](HCURSOR hCursor, const char* pWhen)
    {
        EXPECT_EQ(g_pRenderer->GetCursor()->GetHandle(), hCursor) << pWhen;
        EXPECT_EQ(PLAT_GetCursor(), hCursor) << pWhen;
    };

    // Many more dialogs than a screen ever opens at once, each opened and closed.
    for (int32_t i = 0; i < 12; ++i)
    {
        pMode->NewDialog(new CTestDialog(i));
        expectCursor(hPointer, "a dialog is open");
        pMode->CloseDialog();
        expectCursor(hScreen, "the dialog closed");
    }
    // A dialog opened over another closes it first; one opened by the closing of another takes
    // its place; the Esc menu; closing with nothing open.
    pMode->NewDialog(new CTestDialog(20));
    pMode->NewDialog(new CTestDialog(21));
    expectCursor(hPointer, "the second dialog");
    pMode->m_pNextDialog = new CTestDialog(22);
    pMode->CloseDialog();
    ASSERT_NE(pMode->GetDialog(), nullptr);
    EXPECT_EQ(pMode->GetDialog()->m_nDialogID, 22);
    expectCursor(hPointer, "the dialog its closing opened");
    pMode->CloseDialog();
    GAME_WndProc(nullptr, WM_KEYDOWN, 27, 0);
    ASSERT_NE(pMode->GetDialog(), nullptr);
    expectCursor(hPointer, "the Esc menu");
    pMode->CloseDialog();
    pMode->CloseDialog();
    expectCursor(hScreen, "every dialog closed");
    EXPECT_TRUE(g_pRenderer->m_CursorStack.IsEmpty());
}

TEST_F(ModeFrameworkTest, TheSpriteUnderThePointerShowsItsToolTip)
{
    GAME_RegisterModeClass("CDDModeLogo", BuildTestMode<MODE_LOGO>);
    GAME_InitMode(MODE_LOGO, nullptr);
    CScene* pScene = g_pCurrentMode->GetScene();
    auto* pPicture = new CMyImage;
    pPicture->Create(10, 10, 32, IMAGE_FORMAT_B8G8R8);
    memset(pPicture->GetPixels(), 0xFF, 32 * 10);
    auto* pSet = new CDDImageSet(1, 1, 1, 10, 10, false, false, pPicture, nullptr);
    pScene->m_ImageSets.AddTail(pSet);
    // Side by side: two sprites with tips, one whose tip is switched off, one without.
    CTextBlock text;
    text.SetText(u"tip");
    CDDSprite* aSprites[4];
    for (int32_t i = 0; i < 4; ++i)
    {
        aSprites[i] = pScene->NewSprite2(pSet, i, i * 20, 0, -1);
        if (i < 3)
            pScene->NewToolTip(aSprites[i], &text, 100, 200 + i);
    }
    aSprites[2]->m_bToolTipEnabled = false;
    CDDSprite* pFirstTip = aSprites[0]->GetOverlay();
    CDDSprite* pSecondTip = aSprites[1]->GetOverlay();
    auto hoverAt = [](int32_t x)
    {
        GAME_WndProc(nullptr, WM_MOUSEMOVE, 0, MAKELPARAM(x, 5));
        g_pCurrentMode->Action();
    };
    auto isListed = [pScene](CDDSprite* pTip)
    {
        pScene->BuildRenderList();
        for (CRenderObj* pObj : pScene->m_aRenderList)
            if (pObj == pTip)
                return true;
        return false;
    };

    hoverAt(5);
    EXPECT_EQ(pScene->m_pToolTip, pFirstTip);
    EXPECT_TRUE(pFirstTip->IsVisible());
    EXPECT_TRUE(isListed(pFirstTip));
    hoverAt(25);
    EXPECT_FALSE(pFirstTip->IsVisible()) << "the tip of the sprite left goes";
    EXPECT_EQ(pScene->m_pToolTip, pSecondTip);
    EXPECT_TRUE(pSecondTip->IsVisible());
    EXPECT_FALSE(isListed(pFirstTip));
    hoverAt(45); // the tip switched off
    EXPECT_FALSE(pSecondTip->IsVisible());
    EXPECT_FALSE(aSprites[2]->GetOverlay()->IsVisible());
    EXPECT_EQ(pScene->m_pToolTip, nullptr);
    hoverAt(65);  // no tip at all
    hoverAt(500); // empty space
    EXPECT_EQ(pScene->m_pToolTip, nullptr);

    // A tip whose sprite goes while it shows goes with it, and nothing reaches the sprite after.
    hoverAt(5);
    EXPECT_EQ(pScene->m_pToolTip, pFirstTip);
    pScene->RemoveSprite(0, true);
    EXPECT_EQ(pScene->m_pToolTip, nullptr);
    hoverAt(25);
    EXPECT_EQ(pScene->m_pToolTip, pSecondTip);
    // A tip replaced while it shows is forgotten; the new one shows when the pointer comes back.
    pScene->NewToolTip(aSprites[1], &text, 100, 300);
    EXPECT_EQ(pScene->m_pToolTip, nullptr);
    hoverAt(500);
    hoverAt(25);
    EXPECT_EQ(pScene->m_pToolTip, aSprites[1]->GetOverlay());
    EXPECT_TRUE(isListed(aSprites[1]->GetOverlay()));
}

TEST_F(ModeFrameworkTest, AScreenFreesTheRecordItStillHolds)
{
    // Deleted without a mode change, a screen frees its record and the payload in it.
    CTestPayload::s_nPayloadsFreed = 0;
    auto* pMode = new CTestMode(nullptr, MODE_LOGO, false);
    pMode->m_pInterModeData->m_pData = new CTestPayload(7);
    delete pMode;
    EXPECT_EQ(CTestPayload::s_nPayloadsFreed, 1);
    // A record handed on is the next screen's: the screen it came from frees nothing.
    auto* pGiver = new CTestMode(nullptr, MODE_LOGO, false);
    pGiver->m_pInterModeData->m_pData = new CTestPayload(8);
    CDDInterModeData* pRecord = pGiver->TakeInterModeData();
    delete pGiver;
    EXPECT_EQ(CTestPayload::s_nPayloadsFreed, 1);
    delete new CTestMode(pRecord, MODE_MENU, false);
    EXPECT_EQ(CTestPayload::s_nPayloadsFreed, 2);
}

TEST_F(ModeFrameworkTest, ShutdownReleasesTheLoadedFonts)
{
    InstallTestFont(folder, 5);
    ASSERT_NE(FONT_GetManager().GetFont(5), nullptr);
    ASSERT_NE(FONT_GetManager().FindFont(5), nullptr);
    GAME_Release();
    EXPECT_EQ(FONT_GetManager().FindFont(5), nullptr);
}

TEST_F(ModeFrameworkTest, TheMovieStandsInACentredWindowOverTheScreen)
{
    g_dwEditionFlags = GAME_EDITION_FLAGS;
    std::filesystem::create_directories("Cirn/data/avi");
    {
        // 64 x 48 of pure red, one picture.
        std::vector<BYTE> aPixels(64 * 48 * 4, 0);
        for (size_t i = 2; i < aPixels.size(); i += 4)
            aPixels[i] = 255;
        CMovieWriter writer;
        ASSERT_TRUE(writer.Open("Cirn/data/avi/Intro.avi", 64, 48, 10));
        ASSERT_TRUE(writer.WriteFrame(aPixels.data()));
        ASSERT_TRUE(writer.Close());
    }
    // A 2-D screen that paints its whole frame grey.
    struct CGreyScreen : CTestMode
    {
        CGreyScreen() : CTestMode(nullptr, MODE_LOGO, true) {}
        HRESULT Render() override
        {
            CMyImage* pBuffer = g_pRenderer->GetImageBuffer();
            memset(pBuffer->GetPixels(), 0x5A, static_cast<size_t>(pBuffer->GetPitch()) * pBuffer->GetHeight());
            g_pRenderer->m_bPresentImageBuffer = true;
            return 0;
        }
    };
    auto* pScreen = new CGreyScreen;
    g_pCurrentMode = pScreen;
    ASSERT_TRUE(pScreen->PlayMovie(FILEID_MOVIE_INTRO, true));
    EXPECT_EQ(GAME_DrawScene(), 0);
    CMyImage* pBuffer = g_pRenderer->GetImageBuffer();
    auto red = [&](int32_t x, int32_t y)
    {
        int32_t nBytes = pBuffer->GetFormat() == IMAGE_FORMAT_B8G8R8A8 ? 4 : 3;
        return pBuffer->GetPixels()[static_cast<size_t>(y) * pBuffer->GetPitch() + static_cast<size_t>(x) * nBytes + 2];
    };
    // The window: (1024 - 64) / 2 = 480 to 543 across, (768 - 48) / 2 = 360 to 407 down.
    const struct
    {
        int32_t x, y;
        bool bMovie;
    } aCases[] = {{0, 0, false},     {1023, 767, false}, {479, 380, false}, {480, 380, true}, {543, 360, true},
                  {544, 380, false}, {500, 359, false},  {500, 407, true},  {500, 408, false}};
    for (const auto& c : aCases)
    {
        if (c.bMovie)
            EXPECT_GT(red(c.x, c.y), 200) << c.x << "," << c.y;
        else
            EXPECT_EQ(red(c.x, c.y), 0x5A) << c.x << "," << c.y << ": the screen shows around the movie";
    }
}
