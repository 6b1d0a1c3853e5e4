// The mission series' menu and briefing, on our data tree with the null renderer and a set clock:
// the briefing's tables by mission number, the difficulty and the one movie of the menu and the
// payload it hands the briefing, and the briefing's pages, map toggle, automatic save and the
// screen that follows it.
#include "FrontendFixture.h"

#include "BuildContext.h"

#include "campaign/CampaignData.h"
#include "campaign/DebriefInfo.h"
#include "campaign/EventInfo.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DDDlgLoadGame.h"
#include "dialogs/DDDlgSaveGame.h"
#include "dialogs/SaveSlotFiles.h"
#include "frontend/CampaignInfo.h"
#include "frontend/DDModeCMenuYarv.h"
#include "frontend/DDModeMenu.h"
#include "frontend/DDModeMissionYarv.h"
#include "frontend/MissionInfo.h"
#include "frontend/NewCampaign.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <cstdlib>
#include <string>

namespace
{
struct MissionSeriesScreensTest : FrontendTest
{
    // The series is played on the Yarv edition's own start list.
    void SetUp() override
    {
        FrontendTest::SetUp();
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildStartList(context, "Yarv\\data\\wrld\\wrld_data_CampaignStartMasterList.ste",
                          DT_EditionStartListKind(EDITION_YARV));
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
    }
    // A frame of work: a step above the frame limiter's interval.
    int32_t Frame() { return Pass(GAME_FRAME_INTERVAL_MS + 1); }
    static CDDModeCMenuYarv* Menu() { return dynamic_cast<CDDModeCMenuYarv*>(g_pCurrentMode); }
    static CDDModeMissionYarv* Briefing() { return dynamic_cast<CDDModeMissionYarv*>(g_pCurrentMode); }
    static CDDSprite* Sprite(int32_t nID) { return Scene() ? Scene()->GetSprite(nID) : nullptr; }
    static CPoint2i Centre(const CDDSprite* pSprite)
    {
        return CPoint2i(pSprite->m_nX + pSprite->m_nWidth / 2, pSprite->m_nY + pSprite->m_nHeight / 2);
    }
    static void Release(const CPoint2i& at)
    {
        Send(WM_LBUTTONDOWN, 0, At(at.x, at.y));
        Send(WM_LBUTTONUP, 0, At(at.x, at.y));
    }
    void OpenMenu()
    {
        UseEdition(EDITION_FLAG_YARV);
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = new CCampaignInfo(CCampaignInfo::GAME_TYPE_MISSIONS);
        ASSERT_GE(GAME_InitMode(MODE_CMENU, pRecord), 0);
        ASSERT_NE(Menu(), nullptr);
    }
    // The briefing of the start list's first campaign at the mission, after the last one.
    void OpenBriefing(int32_t nMission, int32_t nLastMission, int32_t nNationID = CMENU_YARV_MISSION_NATION)
    {
        UseEdition(EDITION_FLAG_YARV);
        auto* pInfo = new CMissionInfo;
        pInfo->m_nGameType = CCampaignInfo::GAME_TYPE_MISSIONS;
        pInfo->m_nNationID = nNationID;
        pInfo->m_pCampaignData = FRONTEND_TakeStartCampaign(0);
        ASSERT_NE(pInfo->m_pCampaignData, nullptr);
        pInfo->m_pCampaignData->m_nPlayerNationID = nNationID;
        pInfo->m_pCampaignData->m_nMissionNumber = nMission;
        pInfo->m_pCampaignData->m_nLastMissionNumber = nLastMission;
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pInfo;
        ASSERT_GE(GAME_InitMode(MODE_MISSION, pRecord), 0);
        ASSERT_NE(Briefing(), nullptr);
    }
    // Frames until the strip is opaque and the description shows.
    void PassUntilDescriptionShows()
    {
        for (int i = 0; i < 100 && !(Briefing()->m_pDescriptionText && Briefing()->m_pDescriptionText->IsVisible());
             ++i)
            Frame();
        ASSERT_TRUE(Briefing()->m_pDescriptionText->IsVisible());
    }
    template <class T> static T* Payload()
    {
        return g_pCurrentMode && g_pCurrentMode->GetInterModeData()
                   ? dynamic_cast<T*>(g_pCurrentMode->GetInterModeData()->m_pData)
                   : nullptr;
    }
};
} // namespace

TEST(MissionSeriesTablesTest, LayersButtonsTextsAndTheNextScreenFollowTheMissionNumber)
{
    struct SCase
    {
        int32_t nMission;
        CPoint2i army;
        CPoint2i button;
        CPoint2i border;
        const char* pString;
        const char* pDescription;
    };
    const SCase cases[] = {
        {-1, {438, 23}, {655, 382}, {100, 55}, "start", "LOCALTEXT_Yarv_MISSION_START_DESCRIPTION"},
        {1, {420, 42}, {655, 382}, {100, 55}, "01", "LOCALTEXT_Yarv_MISSION01_DESCRIPTION"},
        {3, {577, 97}, {663, 340}, {100, 55}, "03", "LOCALTEXT_Yarv_MISSION03_DESCRIPTION"},
        {7, {577, 97}, {594, 362}, {100, 55}, "07", "LOCALTEXT_Yarv_MISSION07_DESCRIPTION"},
        {10, {521, 64}, {288, 390}, {100, 55}, "10", "LOCALTEXT_Yarv_MISSION10_DESCRIPTION"},
        {12, {410, 58}, {0, 0}, {100, 55}, "12", "LOCALTEXT_Yarv_MISSION12_DESCRIPTION"},
        {29, {175, 4}, {0, 0}, {100, 55}, "29", "LOCALTEXT_Yarv_MISSION29_DESCRIPTION"},
        {30, {0, 0}, {0, 0}, {100, 55}, "30", "LOCALTEXT_Yarv_MISSION30_DESCRIPTION"},
        // Outside the series: mission 1's text, nothing placed.
        {0, {0, 0}, {0, 0}, {0, 0}, "00", "LOCALTEXT_Yarv_MISSION01_DESCRIPTION"},
        {31, {0, 0}, {0, 0}, {0, 0}, "31", "LOCALTEXT_Yarv_MISSION01_DESCRIPTION"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nMission);
        EXPECT_EQ(CDDModeMissionYarv::GetArmyLayerPosition(c.nMission), c.army);
        EXPECT_EQ(CDDModeMissionYarv::GetButtonPosition(c.nMission), c.button);
        EXPECT_EQ(CDDModeMissionYarv::GetBorderLayerPosition(c.nMission), c.border);
        EXPECT_EQ(CDDModeMissionYarv::GetMissionString(c.nMission), c.pString);
        EXPECT_STREQ(CDDModeMissionYarv::GetDescriptionText(c.nMission), c.pDescription);
    }
    // The story events come after these missions; every other one leads to the debriefing.
    for (int32_t nLast = -1; nLast <= 30; ++nLast)
    {
        const bool bEvent = nLast == 3 || nLast == 8 || nLast == 11 || nLast == 16 || nLast == 25 || nLast == 26;
        EXPECT_EQ(CDDModeMissionYarv::GetNextModeAfterMission(nLast), bEvent ? MODE_EVENT : MODE_DEBRIEF) << nLast;
    }
}

TEST_F(MissionSeriesScreensTest, HardChosenAndOkReleasedTwiceStartOneMovieAndHandTheBriefingAHardSeries)
{
    OpenMenu();
    EXPECT_EQ(Menu()->m_nDifficulty, 2);
    CDDSprite* pHard = Sprite(CMENU_YARV_SPRITE_HARD);
    CDDSprite* pNormal = Sprite(CMENU_YARV_SPRITE_NORMAL);
    ASSERT_NE(pHard, nullptr);
    ASSERT_NE(pNormal, nullptr);
    EXPECT_EQ(pNormal->m_nColumn, 1);
    // The pieces come in from nothing.
    EXPECT_FLOAT_EQ(Sprite(CMENU_YARV_SPRITE_OK)->GetAlpha(), 0.0f);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_NEAR(Sprite(CMENU_YARV_SPRITE_OK)->GetAlpha(), 0.15f, 0.001f);
    Release(Centre(pHard));
    EXPECT_EQ(Menu()->m_nDifficulty, 3);
    EXPECT_EQ(pHard->m_nColumn, 1);
    EXPECT_EQ(pNormal->m_nColumn, 0);
    Release(Centre(pNormal));
    EXPECT_EQ(Menu()->m_nDifficulty, 2);
    Release(Centre(pHard));

    // OK twice before the backdrop is opaque: one movie, one request for the briefing.
    const CPoint2i ok = Centre(Sprite(CMENU_YARV_SPRITE_OK));
    Release(ok);
    EXPECT_TRUE(Menu()->m_bOkClicked);
    EXPECT_FALSE(Menu()->m_bMovieStarted);
    Release(ok);
    RegisterStandIn("CDDModeMissionYarv");
    int nFrames = 0;
    for (; nFrames < 100 && !g_pCurrentMode->IsModeChangePending(); ++nFrames)
        Frame();
    EXPECT_TRUE(Menu()->m_bMovieStarted);
    // The backdrop takes 34 frames at 0.03 a frame; then the movie (none in our tree) ends at once.
    EXPECT_EQ(nFrames, 34);
    EXPECT_FALSE(Sprite(CMENU_YARV_SPRITE_OK)->IsVisible());
    ASSERT_TRUE(IsPending(MODE_MISSION));
    auto* pMission = Payload<CMissionInfo>();
    ASSERT_NE(pMission, nullptr);
    EXPECT_EQ(pMission->m_nGameType, CCampaignInfo::GAME_TYPE_MISSIONS);
    EXPECT_EQ(pMission->m_nNationID, CMENU_YARV_MISSION_NATION);
    ASSERT_NE(pMission->m_pCampaignData, nullptr);
    EXPECT_EQ(pMission->m_pCampaignData->m_nDifficulty, 3);
    EXPECT_EQ(pMission->m_pCampaignData->m_nPlayerNationID, CMENU_YARV_MISSION_NATION);
}

TEST_F(MissionSeriesScreensTest, ReturnLeadsToTheMainMenuWithNothingHandedOn)
{
    OpenMenu();
    for (int i = 0; i < 70; ++i)
        Frame();
    RegisterStandIn("CDDModeMenuYarv");
    Release(Centre(Sprite(CMENU_SPRITE_RETURN)));
    Frame();
    ASSERT_TRUE(IsPending(MODE_MENU));
    EXPECT_EQ(g_pCurrentMode->GetInterModeData()->m_pData, nullptr);
}

TEST_F(MissionSeriesScreensTest, TheStartBriefingTurnsPagesTheMapToggleDoesNotAndTheLastPageLeadsToTheDebriefing)
{
    OpenBriefing(MISSION_YARV_START, -1);
    // The layers stand where the start of the series puts them.
    EXPECT_EQ(Sprite(MISSION_YARV_SPRITE_ARMY_LAYER)->GetPosition(), CPoint2i(438, 23));
    EXPECT_EQ(Sprite(MISSION_YARV_SPRITE_BORDER_LAYER)->GetPosition(), CPoint2i(100, 55));
    const int32_t nPagesLeft = Briefing()->m_Pages.GetCount();
    ASSERT_GE(nPagesLeft, 1) << "the start text fills more than one page";
    const std::u16string firstPage = Briefing()->m_pDescriptionText->GetText();
    EXPECT_FALSE(firstPage.empty());
    // A click before the strip is in does not turn the page.
    Release(CPoint2i(300, 300));
    EXPECT_EQ(Briefing()->m_Pages.GetCount(), nPagesLeft);
    PassUntilDescriptionShows();
    EXPECT_TRUE(Sprite(MISSION_YARV_SPRITE_JUMP)->IsVisible());

    // The map toggle shows the border layer and keeps the page.
    Release(Centre(Sprite(MISSION_YARV_SPRITE_TOGGLE_MAP)));
    EXPECT_TRUE(Briefing()->m_bMapLayerShown);
    EXPECT_EQ(Briefing()->m_Pages.GetCount(), nPagesLeft);
    EXPECT_EQ(std::u16string(Briefing()->m_pDescriptionText->GetText()), firstPage);
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_FLOAT_EQ(Sprite(MISSION_YARV_SPRITE_BORDER_LAYER)->GetAlpha(), 1.0f);

    // Each click on the picture turns a page; with none left it starts the game.
    RegisterStandIn("CDDModeDebriefYarv");
    for (int32_t n = nPagesLeft; n > 0; --n)
    {
        Release(CPoint2i(300, 300));
        EXPECT_EQ(Briefing()->m_Pages.GetCount(), n - 1);
        EXPECT_FALSE(g_pCurrentMode->IsModeChangePending());
    }
    EXPECT_NE(std::u16string(Briefing()->m_pDescriptionText->GetText()), firstPage);
    Release(CPoint2i(300, 300));
    Frame();
    ASSERT_TRUE(IsPending(MODE_DEBRIEF));
    auto* pDebrief = Payload<CDebriefInfo>();
    ASSERT_NE(pDebrief, nullptr);
    ASSERT_NE(pDebrief->m_pCampaignData, nullptr);
    EXPECT_EQ(pDebrief->m_pCampaignData->m_nMissionNumber, MISSION_YARV_START);
    EXPECT_EQ(Briefing()->m_Info.m_pCampaignData, nullptr) << "the campaign changed hands";
}

TEST_F(MissionSeriesScreensTest, AfterMissionSixteenOkLeadsToTheStoryEventAndTheBriefingWasSavedAutomatically)
{
    // Our Yarv start list gives its player the nation 7 (the series' nation 1 is not in it).
    // The Yarv load dialog's pictures.
    CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
    DT_BuildOtherEditionBattleFiles(context);
    ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
    PLAT_ClearPathCache();
    constexpr int32_t nYarvPlayer = 7;
    OpenBriefing(17, 16, nYarvPlayer);
    const CSaveSlotFiles::SSlot slot = CSaveSlotFiles::ReadSlot(CSaveSlotFiles::AUTO_SAVE_SLOT);
    EXPECT_EQ(slot.eState, CSaveSlotFiles::ESlotState::Used);
    EXPECT_EQ(std::string(slot.info.m_strSlotName.GetText()), "AUTO-SAVE");
    EXPECT_EQ(slot.info.m_nMissionNumber, 17);
    EXPECT_EQ(slot.info.m_nNationID, nYarvPlayer);
    RegisterStandIn("CDDModeEventYarv");
    Release(Centre(Sprite(MISSION_YARV_SPRITE_OK)));
    Frame();
    ASSERT_TRUE(IsPending(MODE_EVENT));
    auto* pEvent = Payload<CEventInfo>();
    ASSERT_NE(pEvent, nullptr);
    ASSERT_NE(pEvent->m_pCampaignData, nullptr);
    EXPECT_EQ(pEvent->m_pCampaignData->m_nLastMissionNumber, 16);
}

TEST_F(MissionSeriesScreensTest, ACampaignWithoutItsPlayerNationIsNotSaved)
{
    OpenBriefing(2, 1, 999);
    EXPECT_FALSE(Briefing()->CanSaveGame());
    EXPECT_EQ(CSaveSlotFiles::ReadSlot(CSaveSlotFiles::AUTO_SAVE_SLOT).eState, CSaveSlotFiles::ESlotState::Empty);
}

TEST_F(MissionSeriesScreensTest, WithoutACampaignOrASaveToLoadTheBriefingDoesNotOpen)
{
    UseEdition(EDITION_FLAG_YARV);
    auto* pInfo = new CMissionInfo;
    pInfo->m_nGameType = CCampaignInfo::GAME_TYPE_MISSIONS;
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = pInfo;
    EXPECT_LT(GAME_InitMode(MODE_MISSION, pRecord), 0);
}

namespace
{
// A briefing's save is chosen in the Yarv load dialog that stands as the screen's dialog: the rows
// settle, then a double click on the slot's row.
void ChooseSlotInLoadDialog(FrontendTest& test, int32_t nSlot)
{
    auto* pLoad = dynamic_cast<CDDDlgLoadGameYarv*>(FrontendTest::Dialog());
    ASSERT_NE(pLoad, nullptr);
    EXPECT_EQ(pLoad->m_nLoadKind, CDDDlgLoadGame::LOAD_KIND_MISSION);
    for (int i = 0; i < 150; ++i)
        test.Pass(GAME_FRAME_INTERVAL_MS + 1);
    const CDDSprite* pRow = pLoad->GetSprite(CDDDlgSaveSlots::FIRST_ROW_ID + nSlot);
    ASSERT_NE(pRow, nullptr);

    const LPARAM at = FrontendTest::At(pRow->m_nX + pRow->m_nWidth / 2, pRow->m_nY + pRow->m_nHeight / 2);
    FrontendTest::Send(WM_LBUTTONDOWN, 0, at);
    FrontendTest::Send(WM_LBUTTONDBLCLK, 0, at);
    FrontendTest::Send(WM_LBUTTONUP, 0, at);
}
} // namespace

TEST_F(MissionSeriesScreensTest, ABriefingsSaveShowsItsRowAndLoadedFromTheMenuOrTheBriefingOpensThatMission)
{
    // The Yarv load dialog's pictures.
    CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
    DT_BuildOtherEditionBattleFiles(context);
    ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
    PLAT_ClearPathCache();
    constexpr int32_t nYarvPlayer = 7;
    OpenBriefing(17, 16, nYarvPlayer);
    const CSaveSlotFiles::SSlot slot = CSaveSlotFiles::ReadSlot(CSaveSlotFiles::AUTO_SAVE_SLOT);
    ASSERT_EQ(slot.eState, CSaveSlotFiles::ESlotState::Used);
    // The row a world-map save shows: when, the ruler, the flag, the campaign's date.
    EXPECT_EQ(slot.info.m_strSaveDate.GetLength(), 8);
    EXPECT_EQ(slot.info.m_strSaveTime.GetLength(), 8);
    EXPECT_FALSE(slot.info.m_wstrRulerName.GetStdString().empty());
    EXPECT_NE(std::string(slot.info.m_strFlagImage.GetText()).find("cmn_btn_NationFlag"), std::string::npos);
    EXPECT_FALSE(slot.info.m_wstrNationName.GetStdString().empty());
    const std::u16string date = slot.info.m_wstrCampaignDate.GetStdString();
    const int32_t nYear = Briefing()->m_Info.m_pCampaignData->GetCurrentDate().GetYear();
    const std::string year = std::to_string(std::abs(nYear));
    ASSERT_GE(date.size(), year.size() + 1);
    EXPECT_EQ(date.substr(date.size() - year.size()), std::u16string(year.begin(), year.end()));
    // The screen put away (the text start-up stays).
    g_pCurrentMode->Release();
    delete g_pCurrentMode->TakeInterModeData();
    delete g_pCurrentMode;
    g_pCurrentMode = nullptr;

    // From the Yarv main menu: the save opens the briefing of its mission.
    UseEdition(EDITION_FLAG_YARV);
    ASSERT_GE(GAME_InitMode(MODE_MENU, nullptr), 0);
    auto* pMenu = dynamic_cast<CDDModeMenu*>(g_pCurrentMode);
    ASSERT_NE(pMenu, nullptr);
    pMenu->SelectLoad();
    for (int i = 0; i < 200 && !Dialog(); ++i)
        Pass();
    ChooseSlotInLoadDialog(*this, CSaveSlotFiles::AUTO_SAVE_SLOT);
    auto* pChosen = dynamic_cast<CDDDlgLoadGame*>(Dialog());

    if (pChosen)
    {
        EXPECT_TRUE(pChosen->m_bGameChosen) << "the saved mission is chosen";
    }
    ASSERT_TRUE(PassUntilMode(MODE_MISSION));
    ASSERT_NE(Briefing(), nullptr) << "a mission series' save opens its briefing, not the world map";
    ASSERT_NE(Briefing()->m_Info.m_pCampaignData, nullptr);
    EXPECT_EQ(Briefing()->GetMission(), 17);
    EXPECT_EQ(Briefing()->m_Info.m_pCampaignData->m_nPlayerNationID, nYarvPlayer);

    // From the briefing's own Load: the briefing opens again on the loaded mission.
    Briefing()->m_Info.m_pCampaignData->m_nMissionNumber = 3;
    Release(Centre(Sprite(MISSION_YARV_SPRITE_LOAD)));
    ASSERT_NE(dynamic_cast<CDDDlgLoadGameYarv*>(Dialog()), nullptr);
    ChooseSlotInLoadDialog(*this, CSaveSlotFiles::AUTO_SAVE_SLOT);
    for (int i = 0; i < 5 && !IsPending(MODE_MISSION); ++i)
        Pass();
    ASSERT_TRUE(IsPending(MODE_MISSION));
    auto* pLoaded = Payload<CMissionInfo>();
    ASSERT_NE(pLoaded, nullptr);
    ASSERT_NE(pLoaded->m_pSaveSlotRef, nullptr);
    EXPECT_EQ(pLoaded->m_pSaveSlotRef->nFileID, CSaveSlotFiles::GetCampaignFileID(CSaveSlotFiles::AUTO_SAVE_SLOT));
    // The briefing opens again (the old one gave its campaign away).
    for (int i = 0; i < 5 && !(Briefing() && Briefing()->m_Info.m_pCampaignData); ++i)
        Pass();
    ASSERT_NE(Briefing(), nullptr);
    ASSERT_NE(Briefing()->m_Info.m_pCampaignData, nullptr);
    EXPECT_EQ(Briefing()->GetMission(), 17) << "the saved mission, not the one shown before";
}

TEST_F(MissionSeriesScreensTest, ASaveThatDoesNotReadIsToldAndLeadsBackToTheMainMenu)
{
    UseEdition(EDITION_FLAG_YARV);
    auto* pInfo = new CMissionInfo;
    pInfo->m_nGameType = CCampaignInfo::GAME_TYPE_MISSIONS;
    pInfo->m_pSaveSlotRef = new SSaveSlotRef;
    pInfo->m_pSaveSlotRef->nFileID = CSaveSlotFiles::GetCampaignFileID(2);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = pInfo;
    ASSERT_GE(GAME_InitMode(MODE_MISSION, pRecord), 0) << "the program goes on";
    auto* pNotice = dynamic_cast<CDDDlgClickableMessage*>(Dialog());
    ASSERT_NE(pNotice, nullptr);
    RegisterStandIn("CDDModeMenuYarv");
    Send(WM_LBUTTONDOWN, 0, At(400, 300));
    Send(WM_LBUTTONUP, 0, At(400, 300));
    Pass();
    EXPECT_TRUE(IsPending(MODE_MENU) || g_nCurrentModeType == MODE_MENU);
}

TEST_F(MissionSeriesScreensTest, TheBriefingsSaveDialogWritesTheTypedNameAndAFailedSaveKeepsTheOldSlot)
{
    CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
    DT_BuildOtherEditionBattleFiles(context);
    ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
    PLAT_ClearPathCache();
    OpenBriefing(17, 16, 7);
    const CDDSprite* pSave = Sprite(MISSION_YARV_SPRITE_SAVE);
    ASSERT_NE(pSave, nullptr);
    Release(Centre(pSave));
    auto* pDialog = dynamic_cast<CDDDlgSaveGameYarv*>(Dialog());
    ASSERT_NE(pDialog, nullptr);
    // What the name prompt leaves behind when the player types a name and presses OK.
    pDialog->SetName("Spring");
    ASSERT_TRUE(pDialog->SaveGame(1));
    CSaveSlotFiles::SSlot slot = CSaveSlotFiles::ReadSlot(1);
    ASSERT_EQ(slot.eState, CSaveSlotFiles::ESlotState::Used);
    EXPECT_EQ(std::string(slot.info.m_strSlotName.GetText()), "Spring");
    EXPECT_EQ(slot.info.m_nMissionNumber, 17);
    EXPECT_FALSE(slot.info.m_wstrRulerName.GetStdString().empty());
    // A name no player can type saves nothing: the slot keeps its save.
    pDialog->SetName("Bad\nname");
    EXPECT_FALSE(pDialog->SaveGame(1));
    slot = CSaveSlotFiles::ReadSlot(1);
    ASSERT_EQ(slot.eState, CSaveSlotFiles::ESlotState::Used);
    EXPECT_EQ(std::string(slot.info.m_strSlotName.GetText()), "Spring");
}
