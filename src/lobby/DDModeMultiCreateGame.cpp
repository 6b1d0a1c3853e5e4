/*
 * Builds the host screen, follows the player's choices on it and hands them to the set-up lobby.
 * Init makes the parts and lists the battle maps, SpecificHandleMessage routes clicks and typed
 * characters, and Create checks the input and gathers it in m_GameInfo. SignalModeChange then
 * packs that and the name fields into a CMultiSetupInfo before the base class changes the mode. A
 * map is known by one number, LOBBY_MAP_FIRST_ID plus its index in m_MapNames, so names, pictures
 * and strip must keep the same order. The date is set once in Init; the attack time moves its
 * hour, and the weather lines follow from it.
 */
#include "lobby/DDModeMultiCreateGame.h"

#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "lobby/LobbyAttackTime.h"
#include "lobby/PlayerNameFile.h"
#include "platform/FolderSearch.h"
#include "shell/Cursors.h"
#include "shell/DPlayManager.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/MultiSetupInfo.h"
#include "shell/OptionsInfo.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <cstdlib>
#include <string>

namespace
{
// The background of the notice that the starting gold is too little.
constexpr int32_t FILEID_NOT_ENOUGH_GOLD_BACKGROUND = 3457;
// Sprite ids, looked up apart from the text ids: sprite 4 is the gold box while text 4 is the gold
// label. The map pictures take 9 to 508, so the attack-time button at 514 lies clear of them.
enum EMultiCreateSprite
{
    CREATE_CREATE = 0,
    CREATE_BACK = 1,
    CREATE_PORT_BOX = 2,
    CREATE_GOLD_BOX = 4,
    CREATE_PREVIOUS_PAGE = 5,
    CREATE_NEXT_PAGE = 6,
    CREATE_ATTACK_TIME = 514,
};
enum EMultiCreateText
{
    CREATE_TEXT_PORT = 1,
    CREATE_TEXT_GAME_NAME = 3,
    CREATE_TEXT_GOLD = 5,
    CREATE_TEXT_MAP_NAME = 10,
    CREATE_TEXT_MESSAGE = 31,
    CREATE_TEXT_ATTACK_TIME = 32,
    CREATE_TEXT_FOG_LABEL = 20,
    CREATE_TEXT_FOG = 21,
    CREATE_TEXT_RAIN_LABEL = 22,
    CREATE_TEXT_RAIN = 23,
    CREATE_TEXT_SNOW_LABEL = 24,
    CREATE_TEXT_SNOW = 25,
    CREATE_TEXT_WEATHER_TITLE = 33,
};
// Image set ids. The arrows run the other way round from the sprite ids: set 5 is the next arrow,
// but sprite 5 is the previous one. The map pictures use their sprite ids as set ids too, so 511
// has to stay above 508.
constexpr int32_t CREATE_SET_BUTTONS = 0;
constexpr int32_t CREATE_SET_SHORT_BOX = 2;
constexpr int32_t CREATE_SET_GOLD_BOX = 4;
constexpr int32_t CREATE_SET_NEXT = 5;
constexpr int32_t CREATE_SET_PREVIOUS = 6;
constexpr int32_t CREATE_SET_ATTACK_TIME = 511;
constexpr int32_t CREATE_STRIP_Y = 170;
constexpr int32_t CREATE_STRIP_FIRST_X = 120;
constexpr int32_t CREATE_STRIP_NEXT_X = 280;
constexpr int32_t CREATE_STRIP_GAP = 40;
constexpr size_t CREATE_GAME_NAME_ENDING_CHARS = 38;
// Picture ids 9 to 508: beyond 500 maps the strip ends.
constexpr size_t CREATE_MAP_MAX = 500;
constexpr const char* CREATE_FONT_TAG = "LOCALTEXT_MULTICONNECT_FIELD_TEXT";

// Makes one wide character of each char with no code page, which suits ASCII such as digits, the
// percent sign and plain map names.
std::u16string CreateWide(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// A character outside ASCII turns into '?', one for one, so the length stays the same.
std::string CreateNarrow(const std::u16string& text)
{
    std::string narrow;
    for (char16_t ch : text)
        narrow += ch < 0x80 ? static_cast<char>(ch) : '?';
    return narrow;
}
} // namespace

// The record belongs to this mode from here on. Its fields are copied before the delete, and a
// null record or data of another type leaves m_CreateInfo at its defaults. There is no scene
// before Init, hence the null scene for the port text.
CDDModeMultiCreateGame::CDDModeMultiCreateGame(CDDInterModeData* pRecord)
{
    if (pRecord)
    {
        if (auto* pInfo = dynamic_cast<CMultiCreateGameInfo*>(pRecord->m_pData))
            m_CreateInfo.CopyFrom(*pInfo);
        delete pRecord;
    }
    m_PortBox.SetText(nullptr, m_CreateInfo.m_szPort);
    SetModeType(MODE_MCREATEGAME);
}

CDDModeMultiCreateGame::~CDDModeMultiCreateGame()
{
    Release();
}

// Clearing the pointer lets the destructor call this again after an earlier Release: deleting null
// does nothing.
void CDDModeMultiCreateGame::Release()
{
    delete m_pScene;
    m_pScene = nullptr;
}

// The order counts: m_pScene is set before the parts are made, and SetAttackTime comes near the
// end because it writes into the attack-time label and the weather lines. E_FAIL means the
// background could not be loaded; the scene made so far then waits for Release.
int32_t CDDModeMultiCreateGame::Init()
{
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    if (!pScene->NewBackground(GAME_GetEditionPath("Images\\multi\\multicreategame_bkgnd.jpg")))
        return E_FAIL;
    uint32_t nVersion = 0;
    std::u16string playerName = m_CreateInfo.m_szPlayerName;
    // A name that came with the record wins and is saved to the file. Without one the file's name
    // is read and copied back into m_CreateInfo, from which FillSetupInfo later takes it.
    if (playerName.empty())
    {
        CPlayerNameFile::Load(PLAYER_NAME_FILE_PATH, nVersion, playerName);
        MULTI_CopyField(m_CreateInfo.m_szPlayerName, playerName.c_str(), MULTI_NAME_CHARS);
    }
    else
        CPlayerNameFile::Save(PLAYER_NAME_FILE_PATH, nVersion, playerName);
    CScene& scene = *m_pScene;
    CLobbyScreenParts::MakeButton(scene, LOBBY_BUTTON_PICTURE, CREATE_SET_BUTTONS, CREATE_CREATE, {751, 709},
                                  "LOCALTEXT_MULTICREATEGAME_CREATE");
    CLobbyScreenParts::MakeButton(scene, LOBBY_BUTTON_PICTURE, CREATE_SET_BUTTONS, CREATE_BACK, {853, 709},
                                  "LOCALTEXT_MULTICONNECT_BACK");
    const CTextBlock* pEnding = DLG_GetTextTemplate("LOCALTEXT_MULTICREATEGAME_NAME_ENDING");
    // The name "Guesto" with the ending "game" gives "Guesto--game". Without the text template the
    // name stops after the dashes.
    m_GameName = playerName.substr(0, MULTI_NAME_CHARS) + u"--" +
                 std::u16string(pEnding ? pEnding->GetText() : u"").substr(0, CREATE_GAME_NAME_ENDING_CHARS);
    CLobbyScreenParts::MakeLabel(scene, 2, "LOCALTEXT_MULTICREATEGAME_NAME_LABEL", {73, 93});
    CLobbyScreenParts::MakeValue(scene, CREATE_TEXT_GAME_NAME, CREATE_FONT_TAG, m_GameName, {179, 95});
    CLobbyScreenParts::MakeLabel(scene, 0, "LOCALTEXT_MULTICONNECT_PORT_LABEL", {560, 93});
    m_PortBox.Build(scene, LOBBY_SHORT_BOX_PICTURE, CREATE_SET_SHORT_BOX, CREATE_PORT_BOX, CREATE_TEXT_PORT, {640, 89});
    InitMapList();
    CLobbyScreenParts::MakeLabel(scene, 4, "LOCALTEXT_MULTICONNECT_GOLD_LABEL", {73, 521});
    m_GoldBox.Build(scene, LOBBY_SHORT_BOX_PICTURE, CREATE_SET_GOLD_BOX, CREATE_GOLD_BOX, CREATE_TEXT_GOLD, {230, 517});
    m_GoldBox.SetText(m_pScene, CreateWide(std::to_string(m_GameInfo.m_nGold)));
    CLobbyScreenParts::MakeLabel(scene, 28, "LOCALTEXT_MULTICREATEGAME_ATTACK_TIME_LABEL", {600, 430});
    // The wide plate: "Afternoon" is longer than the common button.
    CLobbyScreenParts::MakeButton(scene, "Images\\multi\\dlgCityMain_btn_ArmyReFill.bmp", CREATE_SET_ATTACK_TIME,
                                  CREATE_ATTACK_TIME, {603, 458}, nullptr);
    CLobbyScreenParts::MakeValue(scene, CREATE_TEXT_ATTACK_TIME, CREATE_FONT_TAG, u"", {603, 460});
    // The word on the button changes, so it is a text block of its own. Giving it the button's
    // width and centring it keeps a short and a long word alike in the middle.
    if (CTextBlock* pTime = scene.GetTextBlock(CREATE_TEXT_ATTACK_TIME))
    {
        pTime->m_nDepth = 5;
        if (const CDDSprite* pButton = scene.GetSprite(CREATE_ATTACK_TIME))
            pTime->m_nWidth = pButton->m_nWidth;
        pTime->m_nAlignment = TEXT_ALIGN_CENTRE;
    }
    CLobbyScreenParts::MakeValue(scene, CREATE_TEXT_MESSAGE, "LOCALTEXT_MULTICONNECT_MESSAGE_FONT", u"", {73, 620});
    m_Date = CDate(1542, 0, 1, 8, 0);
    InitWeatherReport();
    SetAttackTime(LOBBY_ATTACK_AFTERNOON);
    LOG_Message(200, "CDDModeMultiCreateGame: the host screen opens with %d battle maps\n",
                static_cast<int32_t>(m_MapNames.size()));
    return 0;
}

// Finds the .ted files of the terrain folder and makes a sprite for each map that has a picture,
// at first at x 0; ShowMapStrip at the end places the visible ones and hides the rest. With no map
// found the strip is built for zero maps, and the users of the selection check its range.
void CDDModeMultiCreateGame::InitMapList()
{
    CScene& scene = *m_pScene;
    CLobbyScreenParts::MakeLabel(scene, 8, "LOCALTEXT_MULTICREATEGAME_MAP_TITLE", {73, 138});
    CLobbyScreenParts::MakeLabel(scene, 27, "LOCALTEXT_MULTICREATEGAME_CHOSEN_MAP", {80, 360});
    CLobbyScreenParts::MakeValue(scene, CREATE_TEXT_MAP_NAME, CREATE_FONT_TAG, u"", {81, 386});
    const std::string pattern = std::string(GAME_GetTerrainDir()) + "*.ted";
    WIN32_FIND_DATAA found;
    HFINDFILE hFind = PLAT_FindFirstFile(pattern.c_str(), &found);
    if (hFind != INVALID_FIND_HANDLE)
    {
        do
        {
            std::string name = found.cFileName;
            // "Plain.ted" has nine characters and gives "Plain"; a bare ".ted" is passed over.
            // Once 500 names are held the loop runs on without keeping more.
            if (name.size() > 4 && m_MapNames.size() < CREATE_MAP_MAX)
                m_MapNames.push_back(name.substr(0, name.size() - 4));
        } while (PLAT_FindNextFile(hFind, &found));
        PLAT_FindClose(hFind);
    }
    m_pMapStrip = std::make_unique<CLobbyMapStrip>(static_cast<int32_t>(m_MapNames.size()));
    for (size_t i = 0; i < m_MapNames.size(); ++i)
    {
        // A map without a picture gets no sprite but keeps its name and index, so the ids of the
        // maps after it do not shift.
        const int32_t nID = LOBBY_MAP_FIRST_ID + static_cast<int32_t>(i);
        CMyString path;
        GAME_GetBattleMinimapPath(m_MapNames[i].c_str(), path);
        if (CDDImageSet* pSet = scene.NewImageSet(path.GetText(), nID, 1, 1, nullptr, false))
            scene.NewSprite2(pSet, nID, 0, CREATE_STRIP_Y, 2);
    }
    CDDImageSet* pNext = scene.NewImageSet(GAME_GetEditionPath("Images\\multi\\multicreategame_btn_dnarrow.bmp"),
                                           CREATE_SET_NEXT, 1, 2, nullptr, true);
    CDDImageSet* pPrevious = scene.NewImageSet(GAME_GetEditionPath("Images\\multi\\multicreategame_btn_uparrow.bmp"),
                                               CREATE_SET_PREVIOUS, 1, 2, nullptr, true);
    if (pPrevious)
        scene.NewCmb1(pPrevious, CREATE_PREVIOUS_PAGE, 28, 175, 3);
    if (pNext)
        scene.NewCmb1(pNext, CREATE_NEXT_PAGE, 930, 175, 3);
    m_nSelectedMapID = m_pMapStrip->GetFirstVisibleID();
    ShowMapStrip();
}

// Has to run after a change of page or of selection. Paging leaves the selection alone, so the
// name below the strip may belong to a map that is not in view.
void CDDModeMultiCreateGame::ShowMapStrip()
{
    CScene& scene = *m_pScene;
    for (size_t i = 0; i < m_MapNames.size(); ++i)
        if (CDDSprite* pMap = scene.GetSprite(LOBBY_MAP_FIRST_ID + static_cast<int32_t>(i)))
            pMap->SetVisible(false);
    int32_t x = CREATE_STRIP_FIRST_X;
    bool bFirst = true;
    for (int32_t nID : m_pMapStrip->GetVisibleIDs())
    {
        CDDSprite* pMap = scene.GetSprite(nID);
        if (!pMap)
            continue;
        pMap->SetPosition(x, CREATE_STRIP_Y, false);
        pMap->SetVisible(true);
        pMap->SetTranslucent(nID != m_nSelectedMapID, false);
        pMap->SetAlpha(nID == m_nSelectedMapID ? 1.0f : 0.5f);
        // With pictures 150 wide the places are 120, then 280, then 280 + 150 + 40 = 470. A map
        // without a sprite has left the loop above and takes up no place.
        x = bFirst ? CREATE_STRIP_NEXT_X : x + pMap->m_nWidth + CREATE_STRIP_GAP;
        bFirst = false;
    }
    for (int32_t nID : {CREATE_PREVIOUS_PAGE, CREATE_NEXT_PAGE})
        if (CDDSprite* pButton = scene.GetSprite(nID))
            pButton->SetVisible(m_pMapStrip->ArePageButtonsShown());
    const int32_t nIndex = m_nSelectedMapID - LOBBY_MAP_FIRST_ID;
    if (CTextBlock* pName = scene.GetTextBlock(CREATE_TEXT_MAP_NAME))
        pName->SetText(nIndex >= 0 && nIndex < static_cast<int32_t>(m_MapNames.size()) ? CreateWide(m_MapNames[nIndex])
                                                                                       : u"");
}

// Tests just the maps in view, since a picture of another page keeps the position it last had. A
// click beside them leaves the choice as it was.
void CDDModeMultiCreateGame::ChooseMapAt(const CPoint2i& point)
{
    for (int32_t nID : m_pMapStrip->GetVisibleIDs())
        if (CLobbyScreenParts::IsOn(m_pScene, nID, point))
        {
            m_nSelectedMapID = nID;
            ShowMapStrip();
            return;
        }
}

// A time without an hour is refused before anything changes, so the stored time, the date's hour
// and the label stay in step. The weather comes last because it reads the new hour from m_Date.
bool CDDModeMultiCreateGame::SetAttackTime(int32_t nTime)
{
    const int32_t nHour = CLobbyAttackTime::GetHour(nTime, m_Date.GetSunriseHour());
    if (nHour < 0)
        return false;
    m_nAttackTime = nTime;
    m_Date.SetHour(nHour);
    if (CTextBlock* pLabel = m_pScene ? m_pScene->GetTextBlock(CREATE_TEXT_ATTACK_TIME) : nullptr)
        if (const CTextBlock* pText = DLG_GetTextTemplate(GAME_GetAttackTimeTextIndex(nTime)))
            pLabel->SetText(pText->GetText());
    ShowWeatherChances();
    return true;
}

// Snow and rain share the line at y 384, as ShowWeatherChances shows one of them at a time. The
// values stay empty until the first SetAttackTime.
void CDDModeMultiCreateGame::InitWeatherReport()
{
    CScene& scene = *m_pScene;
    CLobbyScreenParts::MakeLabel(scene, CREATE_TEXT_WEATHER_TITLE, "LOCALTEXT_MULTICREATEGAME_WEATHER_TITLE",
                                 {600, 358});
    CLobbyScreenParts::MakeLabel(scene, CREATE_TEXT_SNOW_LABEL,
                                 "LOCALTEXT_Bexa_TCTC_WEATHER_REPORT_SNOW_PERCENTAGE_LABEL", {600, 384});
    CLobbyScreenParts::MakeLabel(scene, CREATE_TEXT_RAIN_LABEL,
                                 "LOCALTEXT_Bexa_TCTC_WEATHER_REPORT_RAIN_PERCENTAGE_LABEL", {600, 384});
    CLobbyScreenParts::MakeLabel(scene, CREATE_TEXT_FOG_LABEL,
                                 "LOCALTEXT_Bexa_TCTC_WEATHER_REPORT_FOG_PERCENTAGE_LABEL", {600, 406});
    for (auto [nID, y] :
         {std::pair{CREATE_TEXT_SNOW, 384}, std::pair{CREATE_TEXT_RAIN, 384}, std::pair{CREATE_TEXT_FOG, 406}})
        CLobbyScreenParts::MakeValue(scene, nID, CREATE_FONT_TAG, u"", {747, y});
}

void CDDModeMultiCreateGame::ShowWeatherChances()
{
    if (!m_pScene)
        return;
    // The mist chance is not reported; snow stands in for rain in the winter months.
    const bool bWinter = m_Date.GetSeason() == 0;
    // The chance is cut, not rounded: 12.9 shows as "12%".
    const auto percent = [](double dChance) { return CreateWide(std::to_string(static_cast<int32_t>(dChance)) + "%"); };
    const struct
    {
        int32_t nLabel, nValue;
        bool bShown;
        double dChance;
    } rows[] = {{CREATE_TEXT_SNOW_LABEL, CREATE_TEXT_SNOW, bWinter, m_Date.GetSnowChance()},
                {CREATE_TEXT_RAIN_LABEL, CREATE_TEXT_RAIN, !bWinter, m_Date.GetRainChance()},
                {CREATE_TEXT_FOG_LABEL, CREATE_TEXT_FOG, true, m_Date.GetFogChance()}};
    for (const auto& row : rows)
    {
        if (CTextBlock* pLabel = m_pScene->GetTextBlock(row.nLabel))
            pLabel->SetVisible(row.bShown);
        if (CTextBlock* pValue = m_pScene->GetTextBlock(row.nValue))
        {
            pValue->SetText(percent(row.dChance));
            pValue->SetVisible(row.bShown);
        }
    }
}

void CDDModeMultiCreateGame::ShowMessage(const char* pTag)
{
    LOG_Message(200, "CDDModeMultiCreateGame: the message %s is shown\n", pTag);
    // A notice the player clicks away; without DirectPlay its closing leads to the main menu.
    const std::string background = std::string(pTag) == "LOCALTEXT_MULTICONNECT_NO_DP"
                                       ? std::string(GAME_GetEditionPath("Images\\multi\\dlg_bkgnd_default.bmp"))
                                       : std::string(FILE_GetFileName(FILEID_NOT_ENOUGH_GOLD_BACKGROUND));
    // The newer notice takes the place of the dialog on screen.
    if (m_pDialog)
        CloseDialog();
    NewDialog(new CDDDlgClickableMessage(CPoint2i(213, 171), pTag, background.c_str(), CPoint2i(50, 50)));
}

// Checks DirectPlay first and the gold second. A failed check shows its notice and returns before
// m_GameInfo is touched, so the player can correct his input and press again. A manager that
// already exists is used as it is.
void CDDModeMultiCreateGame::Create()
{
    if (!g_pDPlayManager && FAILED(GAME_InitDirectPlay()))
    {
        GAME_FreeDirectPlay();
        LOG_Message(75, "CDDModeMultiSetup: DirectPlay init failed.\n");
        ShowMessage("LOCALTEXT_MULTICONNECT_NO_DP");
        return;
    }
    // An empty box reads as 0 and falls under the minimum of 500; 499 is refused and 500 passes.
    // The box is declared for six characters, so what is typed fits an int32_t.
    const long nGold = std::atol(CreateNarrow(m_GoldBox.GetText()).c_str());
    if (nGold < LOBBY_MIN_STARTING_GOLD)
    {
        ShowMessage("LOCALTEXT_MULTICREATEGAME_NOT_ENOUGH_GOLD_MSG");
        return;
    }
    m_GameInfo.m_nGold = static_cast<int32_t>(nGold);
    m_GameInfo.m_nWeather = 0;
    m_GameInfo.m_nOption = 1;
    m_GameInfo.m_nAttackTime = m_nAttackTime;
    m_GameInfo.SetDate(m_Date);
    const int32_t nIndex = m_nSelectedMapID - LOBBY_MAP_FIRST_ID;
    // Without a battle map in the edition's folder the lobby's own battle stands in.
    m_GameInfo.m_mapName.SetText(
        nIndex >= 0 && nIndex < static_cast<int32_t>(m_MapNames.size()) ? m_MapNames[nIndex].c_str() : "");
    LOG_Message(200, "CDDModeMultiCreateGame: the battle map chosen is \"%s\"\n", m_GameInfo.m_mapName.GetText());
    // m_GameInfo must be complete by now, because SignalModeChange copies it at once.
    SignalModeChange(MODE_MULTISETUP);
}

// The first part hit by a release takes it, and the map strip is asked last. Used or not, the
// message then goes on to the base class. The point has a meaning for the mouse messages alone.
LRESULT CDDModeMultiCreateGame::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    if (!m_pScene)
        return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
    switch (nMessage)
    {
    case WM_LBUTTONUP:
        if (CLobbyScreenParts::IsOn(m_pScene, CREATE_ATTACK_TIME, point))
            SetAttackTime(CLobbyAttackTime::GetNext(m_nAttackTime));
        else if (CLobbyScreenParts::IsOn(m_pScene, CREATE_PREVIOUS_PAGE, point))
        {
            m_pMapStrip->PreviousPage();
            ShowMapStrip();
        }
        else if (CLobbyScreenParts::IsOn(m_pScene, CREATE_NEXT_PAGE, point))
        {
            m_pMapStrip->NextPage();
            ShowMapStrip();
        }
        else if (CLobbyScreenParts::IsOn(m_pScene, CREATE_CREATE, point))
            Create();
        else if (CLobbyScreenParts::IsOn(m_pScene, CREATE_BACK, point))
            SignalModeChange(MODE_MCONN);
        else
            ChooseMapAt(point);
        break;
    // A press gives the focus to the box under it and takes it from the other, so a press
    // elsewhere leaves neither with it.
    case WM_LBUTTONDOWN:
        for (CLobbyTextBox* pBox : {&m_PortBox, &m_GoldBox})
            pBox->SetFocus(m_pScene, CLobbyScreenParts::IsOn(m_pScene, pBox->GetBoxID(), point));
        break;
    case WM_CHAR:
        for (CLobbyTextBox* pBox : {&m_PortBox, &m_GoldBox})
            pBox->HandleChar(m_pScene, static_cast<WCHAR>(wParam));
        break;
    default:
        break;
    }
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

// Does not ask which notice closed: with a DirectPlay manager in place the player stays here,
// without one he goes to the main menu.
int32_t CDDModeMultiCreateGame::HandleDialogClosing(CDDDialog*)
{
    if (!g_pDPlayManager)
        SignalModeChange(MODE_MENU);
    return 0;
}

// The version text is set after CopyFrom, which would otherwise write over it. Without loaded
// options the copied version stays.
void CDDModeMultiCreateGame::FillSetupInfo(CMultiSetupInfo* pInfo)
{
    if (!pInfo)
        return;
    pInfo->m_gameInfo.CopyFrom(m_GameInfo);
    if (g_pOptionsInfo)
        pInfo->m_gameInfo.m_versionText.SetText(g_pOptionsInfo->m_strVersion.GetText());
    MULTI_CopyText(pInfo->m_szSessionName, m_GameName.c_str(), 51);
    MULTI_CopyText(pInfo->m_szPlayerName, m_CreateInfo.m_szPlayerName, MULTI_NAME_CHARS);
    MULTI_CopyText(pInfo->m_szPort, m_PortBox.GetText().c_str(), MULTI_PORT_CHARS);
    pInfo->m_bIsHost = true;
}

// Further signals are dropped while a change is pending, so the hand-over is made once. It has to
// come before the base call; going back to the join screen or the menu carries no data.
void CDDModeMultiCreateGame::SignalModeChange(int32_t nMode)
{
    if (m_bModeChangePending)
        return;
    if (nMode == MODE_MULTISETUP)
    {
        auto* pInfo = new CMultiSetupInfo;
        FillSetupInfo(pInfo);
        HandOver(pInfo);
    }
    CDDMode::SignalModeChange(nMode);
}

namespace
{
CDDMode* BuildMultiCreateGame(CDDInterModeData* pRecord)
{
    return new CDDModeMultiCreateGame(pRecord);
}
// The static object ties the class name to the builder as the program starts, so nothing here
// calls the builder itself.
const SModeClassRegistration s_multiCreateGameRegistration("CDDModeMultiCreateGame", BuildMultiCreateGame);
} // namespace
