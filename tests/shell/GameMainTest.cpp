// The whole program headless: start-up with the null renderer and a set clock, a first screen that
// asks to quit after a few steps, and shutdown in its order; a refused command line takes the
// failure exit; without a window or display the program ends with a failure code, a written log
// line and a message.
#include "QuietBox.h"
#include "StartupTextFiles.h"
#include "foundation/Log.h"
#include "foundation/MissingData.h"
#include "foundation/SysClock.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "shell/Cursors.h"
#include "shell/DDMode.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/OptionsInfo.h"
#include "shell/TextStartup.h"
#include "support/TempFolder.h"
#include "support/TestCursors.h"
#include "ui/LocalTextManager.h"
#include "ui/NullRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
DWORD s_nSteppingNow = 0;
DWORD SteppingClock()
{
    return s_nSteppingNow += 10;
}

int s_nActions = 0;
int s_nDraws = 0;

class CQuittingLogo : public CDDMode
{
public:
    explicit CQuittingLogo(CDDInterModeData* pRecord)
    {
        delete pRecord;
        SetModeType(MODE_LOGO);
    }
    ~CQuittingLogo() override { Release(); }
    int32_t Init() override { return 0; }
    void Release() override { LOG_Message(200, "logo released\n"); }
    int32_t SpecificAction() override
    {
        if (++s_nActions == 3)
            SignalModeChange(MODE_QUIT);
        return 0;
    }
    void PrepareScene() override { ++s_nDraws; }
};

CDDMode* BuildLogo(CDDInterModeData* pRecord)
{
    return new CQuittingLogo(pRecord);
}

// What the renderer's cursors were when the first screen was built.
struct SStartCursors
{
    bool bStackEmpty = false;
    HCURSOR hCurrent = nullptr;
};
SStartCursors s_startCursors;

class CCursorWatchingLogo : public CQuittingLogo
{
public:
    using CQuittingLogo::CQuittingLogo;
    int32_t Init() override
    {
        s_startCursors.bStackEmpty = g_pRenderer->m_CursorStack.IsEmpty();
        s_startCursors.hCurrent = g_pRenderer->GetCursor()->GetHandle();
        return 0;
    }
};
CDDMode* BuildCursorWatchingLogo(CDDInterModeData* pRecord)
{
    return new CCursorWatchingLogo(pRecord);
}
// A first screen whose background is damaged: it names the file and does not start.
class CDamagedLogo : public CQuittingLogo
{
public:
    using CQuittingLogo::CQuittingLogo;
    int32_t Init() override
    {
        DATA_ReportMissingFile("images\\menu\\Menu_Bkgnd.bmp", "the menu's background");
        return -1;
    }
};
CDDMode* BuildDamagedLogo(CDDInterModeData* pRecord)
{
    return new CDamagedLogo(pRecord);
}

CRenderer* MakeNullRenderer(bool)
{
    return new CNullRenderer;
}

// Renderers on a machine where no window, or no display on the window, can be made.
class CNoWindowRenderer : public CNullRenderer
{
public:
    HRESULT CreateAppWindow(HINSTANCE, int32_t, WNDPROC, const char*, bool) override { return E_FAIL; }
};
class CNoDisplayRenderer : public CNullRenderer
{
public:
    HRESULT CreateDisplay(CIntList*, int32_t, int32_t, bool) override { return E_FAIL; }
};
CRenderer* MakeNoWindowRenderer(bool)
{
    return new CNoWindowRenderer;
}
CRenderer* MakeNoDisplayRenderer(bool)
{
    return new CNoDisplayRenderer;
}

std::string s_BoxCaption;
std::string s_BoxText;
int RecordingBox(const char* pText, const char* pCaption, UINT)
{
    s_BoxText = pText;
    s_BoxCaption = pCaption;
    return IDOK;
}

struct GameMainTest : ::testing::Test
{
    CTempFolder folder;

    void SetUp() override
    {
        s_nSteppingNow = 0;
        s_nActions = 0;
        s_nDraws = 0;
        LOG_Close(); // a log left open by an earlier test lies in a folder that is gone
        SYS_SetTimeSource(SteppingClock);
        PLAT_SetMessageBoxHook(QuietBox);
        PLAT_ResetMessageQueue();
        GAME_ClearModeClasses();
        GAME_SetRendererMaker(MakeNullRenderer);
        LOG_SetThreshold(0);
        g_dwLastLoopTime = 0;
        g_dwLastActionTime = 0;
        // The null renderer shows no window, so nothing else makes the program active.
        g_bAppActive = 1;
        TEST_WriteStartupTextFiles();
    }
    void TearDown() override
    {
        GAME_SetRendererMaker(nullptr);
        GAME_ClearModeClasses();
        PLAT_SetMessageBoxHook(nullptr);
        PLAT_ResetMessageQueue();
        SYS_SetTimeSource(nullptr);
        LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
        LOG_Close();
        g_bAppActive = 0;
        g_bShuttingDown = 0;
    }
    std::string Log()
    {
        LOG_Close();
        return folder.ReadBytes("result.txt");
    }
    static void ExpectInOrder(const std::string& log, std::initializer_list<const char*> lines)
    {
        size_t nPos = 0;
        for (const char* pLine : lines)
        {
            size_t nFound = log.find(pLine, nPos);
            ASSERT_NE(nFound, std::string::npos) << "missing or out of order: " << pLine;
            nPos = nFound + 1;
        }
    }
};
} // namespace

TEST_F(GameMainTest, RunsTheFirstScreenAndShutsDownInOrder)
{
    GAME_RegisterModeClass("CDDModeLogo", BuildLogo);
    EXPECT_EQ(GAME_WinMain(nullptr, "", SW_SHOW), 0);
    EXPECT_EQ(s_nActions, 3);
    EXPECT_GT(s_nDraws, s_nActions); // every pass draws, the logic runs once per 34 ms
    EXPECT_EQ(g_pCurrentMode, nullptr);
    EXPECT_EQ(g_pRenderer, nullptr);
    EXPECT_EQ(g_pSoundManager, nullptr);
    EXPECT_EQ(g_pOptionsInfo, nullptr);
    EXPECT_EQ(g_pLocalTextManager, nullptr);
    EXPECT_EQ(g_bShuttingDown, 1);
    EXPECT_EQ(g_nNumDisplayModes, 1); // no modes reported: one of 1024 x 768
    EXPECT_EQ(g_nDisplayModeIndex, 0);
    EXPECT_TRUE(std::filesystem::exists(folder.File("Available resolutions.xls")));
    ExpectInOrder(Log(), {"::GAME_Init\n", "::GAME_InitMode(nNewMode=1)\n", "Entering CDDMode::Action()\n",
                          "::GAME_Release\n", "::GAME_ReleaseCurrentMode() - current mode=1\n", "logo released\n",
                          "Entering GAME_FreeSound()\n", "Entering GAME_FreeDirectPlay()\n"});
}

TEST_F(GameMainTest, StartUpMakesThePointerTheBottomCursor)
{
    TEST_WriteCursorFiles("Cirn");
    GAME_RegisterModeClass("CDDModeLogo", BuildCursorWatchingLogo);
    s_startCursors = SStartCursors();
    EXPECT_EQ(GAME_WinMain(nullptr, "", SW_SHOW), 0);
    ASSERT_NE(GAME_GetCursorHandle(CURSOR_STYLE_POINTER_1), nullptr);
    EXPECT_EQ(s_startCursors.hCurrent, GAME_GetCursorHandle(CURSOR_STYLE_POINTER_1));
    EXPECT_TRUE(s_startCursors.bStackEmpty) << "nothing under the pointer for a pop to bring back";
}

TEST_F(GameMainTest, RefusedCommandLineTakesTheFailureExit)
{
    GAME_RegisterModeClass("CDDModeLogo", BuildLogo);
    EXPECT_EQ(GAME_WinMain(nullptr, "-nonsense", SW_SHOW), 0);
    EXPECT_EQ(s_nActions, 0);
    EXPECT_EQ(g_pRenderer, nullptr);
    std::string log = Log();
    EXPECT_EQ(log.find("::GAME_Init\n"), std::string::npos);
    ExpectInOrder(log, {"Entering GAME_FreeSound()\n", "Entering GAME_FreeDirectPlay()\n"});
}

// -direct3d asks the maker for the Direct3D-like renderer and is no other option: alone it starts
// the first screen, and the options beside it still count.
namespace
{
bool s_bMadeForOpenGL = true;
CRenderer* MakeRecordingRenderer(bool bUseOpenGL)
{
    s_bMadeForOpenGL = bUseOpenGL;
    return new CNullRenderer;
}
} // namespace

TEST_F(GameMainTest, TheDirect3DOptionChoosesTheRendererAndLeavesTheOtherOptions)
{
    struct SCase
    {
        const char* pLine;
        bool bStarts;
    };
    for (const SCase& c : {SCase{"-direct3d", true}, SCase{"-direct3d -nonsense", false}})
    {
        SCOPED_TRACE(c.pLine);
        GAME_RegisterModeClass("CDDModeLogo", BuildLogo);
        GAME_SetRendererMaker(MakeRecordingRenderer);
        s_bMadeForOpenGL = true;
        s_nActions = 0;
        EXPECT_EQ(GAME_WinMain(nullptr, c.pLine, SW_SHOW), 0);
        EXPECT_FALSE(s_bMadeForOpenGL);
        EXPECT_EQ(s_nActions > 0, c.bStarts);
        g_bUseOpenGL = 1;
        GAME_ClearModeClasses();
    }
}

TEST_F(GameMainTest, FirstScreenMissingEndsAfterTheFirstPass)
{
    // No screen registered: the box, then the first pass fails and the program ends in order.
    EXPECT_EQ(GAME_WinMain(nullptr, "", SW_SHOW), 0);
    ExpectInOrder(Log(), {"needs the screen CDDModeLogo", "frame action failed", "::GAME_Release\n",
                          "Entering GAME_FreeSound()\n"});
}

TEST_F(GameMainTest, NoWindowOrDisplayEndsWithAFailureCodeTheLogLineAndAMessage)
{
    struct SCase
    {
        RendererMaker pMaker;
        const char* pLogLine;
    };
    for (const SCase& c : {SCase{MakeNoWindowRenderer, "The game window could not be made"},
                           SCase{MakeNoDisplayRenderer, "Renderer init failed"}})
    {
        SCOPED_TRACE(c.pLogLine);
        GAME_RegisterModeClass("CDDModeLogo", BuildLogo);
        GAME_SetRendererMaker(c.pMaker);
        PLAT_SetMessageBoxHook(RecordingBox);
        s_BoxText.clear();
        s_BoxCaption.clear();
        // The threshold the game runs with: the line must be one that is written.
        LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
        EXPECT_EQ(GAME_WinMain(nullptr, "", SW_SHOW), GAME_EXIT_NO_DISPLAY);
        EXPECT_NE(GAME_EXIT_NO_DISPLAY, 0);
        EXPECT_EQ(s_nActions, 0);
        EXPECT_EQ(g_pRenderer, nullptr);
        std::string log = Log();
        EXPECT_NE(log.find(c.pLogLine), std::string::npos) << log;
        EXPECT_NE(log.find("Exiting program."), std::string::npos) << log;
        EXPECT_EQ(s_BoxCaption, "Cirn");
        EXPECT_NE(s_BoxText.find("result.txt"), std::string::npos) << s_BoxText;
        GAME_ClearModeClasses();
    }
}

TEST_F(GameMainTest, AFileTheGameCannotDoWithoutEndsItWithAFailureCodeAndItsNameInTheLogAndAMessage)
{
    struct SCase
    {
        const char* pWhat;
        ModeBuilder pBuilder;
        bool bRemoveTexts;
        const char* pFile;
    };
    const SCase cases[] = {
        {"a damaged menu background", BuildDamagedLogo, false, "Menu_Bkgnd.bmp"},
        {"no local texts", BuildLogo, true, FILE_GetFileName(FILEID_LOCAL_TEXT)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        GAME_RegisterModeClass("CDDModeLogo", c.pBuilder);
        if (c.bRemoveTexts)
            std::filesystem::remove(FILE_GetPath(FILE_GetFileName(FILEID_LOCAL_TEXT)));
        PLAT_SetMessageBoxHook(RecordingBox);
        s_BoxText.clear();
        LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
        EXPECT_EQ(GAME_WinMain(nullptr, "", SW_SHOW), GAME_EXIT_MISSING_DATA);
        EXPECT_NE(GAME_EXIT_MISSING_DATA, 0);
        EXPECT_EQ(s_nActions, 0);
        EXPECT_EQ(g_pRenderer, nullptr);
        const std::string log = Log();
        EXPECT_NE(log.find(c.pFile), std::string::npos) << log;
        EXPECT_NE(log.find("cannot go on without"), std::string::npos) << log;
        EXPECT_NE(s_BoxText.find(c.pFile), std::string::npos) << s_BoxText;
        GAME_ClearModeClasses();
        TEST_WriteStartupTextFiles();
        std::filesystem::remove(folder.File("result.txt"));
    }
}
