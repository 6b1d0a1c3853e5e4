// Every screen the mode factory can build, opened in the real window on our data tree. The table
// names each registered screen class with the number and edition flags that reach it; a screen
// class registered without a row fails the first test, so a new screen is opened here from the
// day it is added. The window test starts the OpenGL renderer in its window, then for each row
// builds the screen through the factory, runs two seconds of its frames on a set clock, draws
// them, checks that the frame read back from the window holds a picture, saves it as PNG in
// <build>/tests/screens/ for a person to look at, and deletes the screen.
#include "BuildContext.h"
#include "FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/DebriefInfo.h"
#include "campaign/EventInfo.h"

#include "frontend/CampaignInfo.h"
#include "frontend/MissionInfo.h"
#include "frontend/NewCampaign.h"
#include "shell/DPlayManager.h"
#include "shell/ModeFactory.h"
#include "shell/MultiSetupInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDDialog.h"
#include "worldmap/CmpgnEndInfo.h"
#include "worldmap/WorldInfo.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace
{
// The program's flag word with another edition's bit in place of its own (none: Jusk).
constexpr DWORD EditionWord(DWORD dwEdition)
{
    return (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | dwEdition;
}
constexpr DWORD CIRN = EditionWord(EDITION_FLAG_CIRN);
constexpr DWORD YARV = EditionWord(EDITION_FLAG_YARV);
constexpr DWORD BEXA = EditionWord(EDITION_FLAG_BEXA);
constexpr DWORD JUSK = EditionWord(0);

struct SScreenRow
{
    const char* pClassName;
    int32_t nMode;
    DWORD dwEditionFlags;
    // The hand-over record of a screen that is only ever entered with one (null: none).
    CDDInterModeData* (*pMakeRecord)() = nullptr;
    // The screenshot's name where a class has rows in two editions (null: the class's name).
    const char* pShotName = nullptr;
    std::string ShotName() const { return pShotName ? pShotName : pClassName; }
};

// The world map as the briefing enters it: the second campaign, begun by its fifth nation.
CDDInterModeData* NewCampaignRecord()
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(2);
    if (!pCampaign)
        return nullptr;
    FRONTEND_PrepareNewCampaign(*pCampaign, 5, 2);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, 2);
    return pRecord;
}

// The campaign-end screen as the map enters it: the second campaign, lost by its fifth nation.
CDDInterModeData* CampaignEndRecord()
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(2);
    if (!pCampaign)
        return nullptr;
    FRONTEND_PrepareNewCampaign(*pCampaign, 5, 2);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CCmpgnEndInfo::FromWorldMap(pCampaign, true);
    return pRecord;
}

// The debriefing as a new mission series enters it: the start list's first campaign at mission 2.
CDDInterModeData* NewDebriefRecord()
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(0);
    if (!pCampaign)
        return nullptr;
    pCampaign->m_nMissionNumber = 2;
    pCampaign->m_nLastMissionNumber = -1;
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = new CDebriefInfo(pCampaign);
    return pRecord;
}

// The story event after mission 16 of the series.
CDDInterModeData* NewEventRecord()
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(0);
    if (!pCampaign)
        return nullptr;
    pCampaign->m_nLastMissionNumber = 16;
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = new CEventInfo(pCampaign);
    return pRecord;
}

// The mission series' briefing as its menu enters it: the Yarv start list's first campaign before
// its first mission, played by the series' nation. The tree holds the Cirn list only; the Yarv
// one is made here, by the builder as the program it runs in (the Cirn edition) makes it.
// The briefing of the edition without a flag as its campaign menu opens it: the northern clan.
CDDInterModeData* NewClanBriefingRecord()
{
    auto* pInfo = new CMissionInfo;
    pInfo->m_nGameType = CCampaignInfo::GAME_TYPE_CAMPAIGN;
    pInfo->m_nNationID = 22;
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = pInfo;
    return pRecord;
}

CDDInterModeData* NewMissionSeriesRecord()
{
    const DWORD dwRowEdition = g_dwEditionFlags;
    g_dwEditionFlags = GAME_EDITION_FLAGS;
    CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
    DT_BuildStartList(context, "Yarv\\data\\wrld\\wrld_data_CampaignStartMasterList.ste",
                      DT_EditionStartListKind(EDITION_YARV));
    PLAT_ClearPathCache();
    g_dwEditionFlags = dwRowEdition;
    auto* pInfo = new CMissionInfo;
    pInfo->m_nGameType = CCampaignInfo::GAME_TYPE_MISSIONS;
    pInfo->m_nNationID = 1;
    pInfo->m_pCampaignData = FRONTEND_TakeStartCampaign(0);
    if (pInfo->m_pCampaignData)
    {
        pInfo->m_pCampaignData->m_nPlayerNationID = 1;
        pInfo->m_pCampaignData->m_nMissionNumber = -1;
    }
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = pInfo;
    return pRecord;
}

// The set-up lobby as the host screen enters it: a game of 6000 gold hosted on a free port of the
// loopback address, so that the lobby opens a real session of its own that no other machine sees.
HRESULT EveryScreenNetworkMessage(void* pContext, DWORD dwMessageID, void* pMessage)
{
    return g_pCurrentMode ? g_pCurrentMode->HandleNetworkMessage(pContext, dwMessageID, pMessage) : 0;
}

CDDInterModeData* NewLobbyHostRecord()
{
    // The session's messages reach the current screen, as the program's start-up has them.
    GAME_SetDPlayModeHandler(EveryScreenNetworkMessage);
    if (!g_pDPlayManager && FAILED(GAME_InitDirectPlay()))
        return nullptr;
    g_pDPlayManager->SetDeviceHostName("127.0.0.1");
    auto* pInfo = new CMultiSetupInfo;
    pInfo->m_bIsHost = true;
    pInfo->m_gameInfo.m_nGold = 6000;
    MULTI_CopyText(pInfo->m_szSessionName, u"Every screen", 51);
    MULTI_CopyText(pInfo->m_szPlayerName, u"Hosta", 10);
    MULTI_CopyText(pInfo->m_szPort, u"0", 9);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = pInfo;
    return pRecord;
}

// One row per registered screen class. The two placeholder screens open in the edition without
// a flag, the only one whose catalogue names their pictures. A class reached only through other
// state (the second Bexa world map, say) needs a column for that state here as well.
const SScreenRow SCREENS[] = {
    {"CDDModeLogo", MODE_LOGO, CIRN},
    {"CDDModeIntro", MODE_INTRO, CIRN},
    {"CDDModeDual", MODE_DUAL, JUSK},
    {"CDDModeCredits", MODE_CREDITS, CIRN},
    {"CDDModeDMenu", MODE_DMENU, JUSK},
    {"CDDModeMenuBexa", MODE_MENU, CIRN},
    {"CDDModeMenuYarv", MODE_MENU, YARV},
    {"CDDModeMenuJusk", MODE_MENU, JUSK},
    {"CDDModeExit", MODE_EXIT, CIRN},
    {"CDDModeCMenuJusk", MODE_CMENU, CIRN},
    {"CDDModeMissionJusk", MODE_MISSION, CIRN},
    {"CDDModeMissionJusk", MODE_MISSION, JUSK, NewClanBriefingRecord, "CDDModeMissionJusk_clan"},
    {"CDDModeWrld", MODE_WRLD, CIRN, NewCampaignRecord},
    {"CDDModeCLoad", MODE_CLOAD, JUSK},
    {"CDDModeCmpgnEndYarv", MODE_CMPGNEND, CIRN, CampaignEndRecord},
    {"CDDModeCmpgnEndJusk", MODE_CMPGNEND, JUSK, CampaignEndRecord},
    {"CDDModeTournament", MODE_TOURNAMENT, CIRN},
    {"CDDModeDebriefYarv", MODE_DEBRIEF, CIRN, NewDebriefRecord},
    {"CDDModeEventYarv", MODE_EVENT, CIRN, NewEventRecord},
    {"CDDModeCMenuYarv", MODE_CMENU, YARV},
    {"CDDModeCMenuBexa", MODE_CMENU, BEXA},
    {"CDDModeMissionYarv", MODE_MISSION, YARV, NewMissionSeriesRecord},
    {"CDDModeMultiConnect", MODE_MCONN, CIRN},
    {"CDDModeMultiCreateGame", MODE_MCREATEGAME, CIRN},
    {"CDDModeMultiSetup", MODE_MULTISETUP, CIRN, NewLobbyHostRecord},
};

// Two seconds of frames: the logo movie's title has come in, the menus' buttons and panels are
// in place.
constexpr int FRAMES = 60;
// A frame holds a picture when its commonest colour covers less than this share of it.
constexpr double MAX_FLAT_SHARE = 0.9;

// The share of the frame's pixels that have its commonest colour.
double FlatShare(const std::vector<BYTE>& aFrame)
{
    std::map<uint32_t, size_t> counts;
    size_t nMost = 0;
    for (size_t i = 0; i + 2 < aFrame.size(); i += 3)
    {
        uint32_t c = aFrame[i] << 16 | aFrame[i + 1] << 8 | aFrame[i + 2];
        nMost = std::max(nMost, ++counts[c]);
    }
    return static_cast<double>(nMost) / static_cast<double>(aFrame.size() / 3);
}

struct EveryScreenWindowTest : TGameWindowTest<FrontendTest>
{
    // In the row's edition: builds the screen as start-up builds the first one (its Init must
    // succeed), plays its frames, and checks and saves the last one. The screen is left current.
    void OpenPlayAndSave(const SScreenRow& row, const std::filesystem::path& screensFolder)
    {
        ASSERT_GE(GAME_Init(row.pMakeRecord ? row.pMakeRecord() : nullptr, row.nMode), 0) << "Init failed";
        ASSERT_NE(g_pCurrentMode, nullptr);
        ASSERT_EQ(g_pCurrentMode->GetModeType(), row.nMode);
        // The frames on the set clock, each drawn and presented; they stop early when the screen
        // asks for the next one, so the picture is still this screen's.
        for (int i = 0; i < FRAMES && !g_pCurrentMode->IsModeChangePending(); ++i)
        {
            ASSERT_GE(Pass(FRAME_STEP_MS), 0);
            ASSERT_GE(GAME_DrawScene(), 0);
        }
        std::vector<BYTE> aFrame = TEST_ReadFrame().rgb;
        std::string path = (screensFolder / (row.ShotName() + ".png")).string();
        EXPECT_TRUE(TEST_SavePng(path, aFrame.data(), GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT)) << path;
        EXPECT_LT(FlatShare(aFrame), MAX_FLAT_SHARE) << "the frame is (nearly) one colour: " << path;
        EXPECT_EQ(g_frontendBoxes, std::vector<std::string>()) << "message boxes shown";
        g_frontendBoxes.clear();
    }
    // Deletes the screen as the mode change does, with the record it would have handed over; a
    // lobby's session goes with it.
    static void Close()
    {
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
        if (g_pDPlayManager)
            GAME_FreeDirectPlay();
        GAME_SetDPlayModeHandler(nullptr);
    }
    static std::filesystem::path ScreensFolder() { return TEST_PictureFolder("screens"); }
};
} // namespace

TEST(EveryScreenTest, EachRegisteredScreenHasARowWhoseNumberAndEditionBuildIt)
{
    std::set<std::string> rows;
    for (const SScreenRow& row : SCREENS)
        rows.insert(row.pClassName);
    for (const std::string& name : GAME_GetModeClassNames())
        EXPECT_EQ(rows.count(name), 1u) << name << " is registered but no row of SCREENS opens it";

    DWORD dwSaved = g_dwEditionFlags;
    for (const SScreenRow& row : SCREENS)
    {
        g_dwEditionFlags = row.dwEditionFlags;
        EXPECT_TRUE(GAME_IsModeClassRegistered(row.pClassName)) << row.pClassName;
        const char* pBuilt = GAME_GetModeClassName(row.nMode);
        EXPECT_STREQ(pBuilt ? pBuilt : "(none)", row.pClassName) << "mode " << row.nMode;
    }
    g_dwEditionFlags = dwSaved;
}

TEST_F(EveryScreenWindowTest, EachScreenOpensDrawsAPictureAndCloses)
{
    const DWORD dwSaved = g_dwEditionFlags;
    std::filesystem::path screensFolder = ScreensFolder();
    for (const SScreenRow& row : SCREENS)
    {
        SCOPED_TRACE(row.pClassName);
        g_dwEditionFlags = row.dwEditionFlags;
        OpenPlayAndSave(row, screensFolder);
        if (g_pCurrentMode)
            Close();
        g_dwEditionFlags = dwSaved;
    }
}

TEST_F(EveryScreenWindowTest, TheEscMenuOpensOnEachScreenThatHasOne)
{
    const DWORD dwSaved = g_dwEditionFlags;
    std::filesystem::path screensFolder = ScreensFolder();
    int nOpened = 0;
    for (const SScreenRow& row : SCREENS)
    {
        g_dwEditionFlags = row.dwEditionFlags;
        const SEscMenuChoice choice = GAME_GetEscMenuChoice(row.nMode);
        if (row.nMode == MODE_EXIT || !GAME_FindEscMenuBuilder(choice.pClassName))
        {
            g_dwEditionFlags = dwSaved;
            continue;
        }
        SCOPED_TRACE(row.pClassName);
        OpenPlayAndSave(row, screensFolder);
        ASSERT_NE(g_pCurrentMode, nullptr);
        // A screen that only plays a movie has no scene to hold a menu.
        if (!g_pCurrentMode->GetScene())
        {
            Close();
            g_dwEditionFlags = dwSaved;
            continue;
        }
        // The screen's own message or picture goes first; then the menu slides in and settles.
        g_pCurrentMode->CloseDialog();
        g_pCurrentMode->OpenEscMenu(false, false, 1);
        ASSERT_NE(g_pCurrentMode->GetDialog(), nullptr) << "no Esc menu";
        EXPECT_EQ(g_pCurrentMode->GetDialog()->m_nDialogID, DIALOG_ID_ESC_MENU);
        for (int i = 0; i < FRAMES && !g_pCurrentMode->IsModeChangePending(); ++i)
        {
            ASSERT_GE(Pass(FRAME_STEP_MS), 0);
            ASSERT_GE(GAME_DrawScene(), 0);
        }
        EXPECT_FALSE(g_pCurrentMode->IsModeChangePending()) << "the open menu changed the screen";
        std::vector<BYTE> aFrame = TEST_ReadFrame().rgb;
        const std::string path = (screensFolder / (row.ShotName() + "_escmenu.png")).string();
        EXPECT_TRUE(TEST_SavePng(path, aFrame.data(), GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT)) << path;
        EXPECT_LT(FlatShare(aFrame), MAX_FLAT_SHARE) << path;
        ++nOpened;
        Close();
        g_dwEditionFlags = dwSaved;
    }
    EXPECT_GT(nOpened, 0) << "no screen has an Esc menu";
}
