/*
 * Runs the join screen for network games: boxes for name, address and port, a list of the games
 * found and the details of the chosen one. Init builds the scene. SearchForGames waits while hosts
 * answer, then fills m_Games and the entry sprites, which ShowListWindow places. One index k ties
 * together m_Games[k], its sprite and its label, and m_nSelectedGame is such an index or -1. A
 * click selects through ChooseGameAt, which enables Join; SignalModeChange then hands the next
 * mode its record before the screen is left.
 */
#include "lobby/DDModeMultiConnect.h"

#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "lobby/LobbyAttackTime.h"
#include "lobby/MultiSetupMessage.h"
#include "lobby/PlayerNameFile.h"
#include "shell/Cursors.h"
#include "shell/DPlayManager.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/MultiSetupInfo.h"
#include "shell/OptionsInfo.h"
#include "shell/SoundX.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

namespace
{
// Entry k has sprite 9 + k, image set 7 + k and label text 11 + k. The next fixed ids are 110, 108
// and 112, so each range has room for 101 entries, and LOBBY_GAME_LIST_MAX must not exceed that.
enum EMultiConnectSprite
{
    CONNECT_BACK = 0,
    CONNECT_IP_BOX = 1,
    CONNECT_PORT_BOX = 2,
    CONNECT_NAME_BOX = 3,
    CONNECT_JOIN = 4,
    CONNECT_HOST = 5,
    CONNECT_SEARCH = 6,
    CONNECT_SCROLL_UP = 7,
    CONNECT_SCROLL_DOWN = 8,
    CONNECT_FIRST_ENTRY = 9,
    CONNECT_MAP_PICTURE = 110,
};
// Text ids 4, 5 and 6 are taken as well: Init gives them to the labels of the address, port and
// name boxes as plain numbers.
enum EMultiConnectText
{
    CONNECT_TEXT_NOTICE = 3,
    CONNECT_TEXT_IP = 7,
    CONNECT_TEXT_PORT = 8,
    CONNECT_TEXT_NAME = 9,
    CONNECT_TEXT_LIST_TITLE = 10,
    CONNECT_TEXT_FIRST_ENTRY_LABEL = 11,
    CONNECT_TEXT_DETAILS_TITLE = 112,
    CONNECT_TEXT_MAP_LABEL = 113,
    CONNECT_TEXT_GOLD_LABEL = 114,
    CONNECT_TEXT_GOLD = 115,
    CONNECT_TEXT_HEADING = 118,
    CONNECT_TEXT_ATTACK_TIME = 122,
    CONNECT_TEXT_MESSAGE = 124,
};
// Image sets: the buttons' picture, the two boxes, the arrows; an entry's set is its sprite id - 2.
constexpr int32_t CONNECT_SET_LONG_BOX = 3;
constexpr int32_t CONNECT_SET_SHORT_BOX = 2;
constexpr int32_t CONNECT_SET_BUTTONS = 4;
constexpr int32_t CONNECT_SET_UP = 5;
constexpr int32_t CONNECT_SET_DOWN = 6;
constexpr int32_t CONNECT_SET_MAP = 108;
constexpr DWORD CONNECT_SEARCH_MS = 10000;
constexpr int32_t CONNECT_ROW_GAP = 5;
const CPoint2i CONNECT_FIRST_ROW(71, 245);
const CPoint2i CONNECT_ENTRY_LABEL_OFFSET(4, 2);
constexpr int32_t CONNECT_MUSIC_SOUND = 49;
constexpr const char* CONNECT_ENTRY_PICTURE = "Images\\multi\\multiconnect_btn_gameList_entry.bmp";
constexpr const char* CONNECT_FONT_TAG = "LOCALTEXT_MULTICONNECT_FIELD_TEXT";

std::u16string ConnectNumberText(long nValue)
{
    // Room for the longest 64-bit value, 20 characters with its sign, and the terminator. The text
    // is ASCII, so widening each char is enough.
    char szText[24];
    std::snprintf(szText, sizeof(szText), "%ld", nValue);
    return std::u16string(szText, szText + std::char_traits<char>::length(szText));
}
} // namespace

// Takes over pRecord and deletes it, so the caller must not use it afterwards; the contents are
// copied out first. A null record, or data of another type, leaves m_ConnectInfo at its defaults.
// The boxes get their text with a null scene because the scene is made only in Init.
CDDModeMultiConnect::CDDModeMultiConnect(CDDInterModeData* pRecord)
{
    if (pRecord)
    {
        if (auto* pInfo = dynamic_cast<CMultiConnectGameInfo*>(pRecord->m_pData))
            m_ConnectInfo.CopyFrom(*pInfo);
        delete pRecord;
    }
    m_NameBox.SetText(nullptr, m_ConnectInfo.m_szPlayerName);
    m_IPBox.SetText(nullptr, m_ConnectInfo.m_szHostIP);
    m_PortBox.SetText(nullptr, m_ConnectInfo.m_szPort);
    SetModeType(MODE_MCONN);
}

CDDModeMultiConnect::~CDDModeMultiConnect()
{
    Release();
}

// Can run more than once, since deleting a null pointer does nothing. The call to the sound
// manager frees all its sounds, not just this screen's music.
void CDDModeMultiConnect::Release()
{
    if (g_pSoundManager)
        g_pSoundManager->FreeAllSounds();
    delete m_pScene;
    m_pScene = nullptr;
}

int32_t CDDModeMultiConnect::Init()
{
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    // On failure the scene stays in m_pScene, where Release deletes it.
    if (!pScene->NewBackground(GAME_GetEditionPath("Images\\multi\\multiconnect_bkgnd.jpg")))
        return E_FAIL;
    // A name brought by the record wins; the file is read only when the box is still empty.
    if (m_NameBox.GetText().empty())
    {
        std::u16string name;
        CPlayerNameFile::Load(PLAYER_NAME_FILE_PATH, m_nFileVersion, name);
        m_NameBox.SetText(nullptr, name);
    }
    CScene& scene = *m_pScene;
    CLobbyScreenParts::MakeButton(scene, LOBBY_BUTTON_PICTURE, CONNECT_SET_BUTTONS, CONNECT_BACK, {853, 709},
                                  "LOCALTEXT_MULTICONNECT_BACK");
    CDDCmdBtn* pJoin = CLobbyScreenParts::MakeButton(scene, LOBBY_BUTTON_PICTURE, CONNECT_SET_BUTTONS, CONNECT_JOIN,
                                                     {342, 680}, "LOCALTEXT_MULTICONNECT_JOIN");
    // Host stands 5 pixels to the right of Join whatever the picture's width: a Join 100 wide
    // gives 342 + 100 + 5 = 447.
    const int32_t nHostX = 342 + (pJoin ? pJoin->m_nWidth : 0) + 5;
    CLobbyScreenParts::MakeButton(scene, LOBBY_BUTTON_PICTURE, CONNECT_SET_BUTTONS, CONNECT_HOST, {nHostX, 680},
                                  "LOCALTEXT_MULTICONNECT_HOST");
    CLobbyScreenParts::MakeButton(scene, LOBBY_BUTTON_PICTURE, CONNECT_SET_BUTTONS, CONNECT_SEARCH, {240, 680},
                                  "LOCALTEXT_MULTICONNECT_SEARCH");
    // Join has to exist by now, because SetJoinEnabled finds it by its sprite id. It starts
    // disabled as no game is chosen yet.
    SetJoinEnabled(false);
    CLobbyScreenParts::MakeLabel(scene, CONNECT_TEXT_HEADING, "LOCALTEXT_MULTICONNECT_ADDRESS_HEADING", {62, 115});
    CLobbyScreenParts::MakeLabel(scene, 6, "LOCALTEXT_MULTICONNECT_NAME_LABEL", {258, 66});
    m_NameBox.Build(scene, LOBBY_LONG_BOX_PICTURE, CONNECT_SET_LONG_BOX, CONNECT_NAME_BOX, CONNECT_TEXT_NAME,
                    {378, 62});
    CLobbyScreenParts::MakeLabel(scene, 4, "LOCALTEXT_MULTICONNECT_IP_LABEL", {72, 141});
    m_IPBox.Build(scene, LOBBY_LONG_BOX_PICTURE, CONNECT_SET_LONG_BOX, CONNECT_IP_BOX, CONNECT_TEXT_IP, {182, 135});
    CLobbyScreenParts::MakeLabel(scene, 5, "LOCALTEXT_MULTICONNECT_PORT_LABEL", {72, 180});
    m_PortBox.Build(scene, LOBBY_SHORT_BOX_PICTURE, CONNECT_SET_SHORT_BOX, CONNECT_PORT_BOX, CONNECT_TEXT_PORT,
                    {182, 174});
    CLobbyScreenParts::MakeLabel(scene, CONNECT_TEXT_DETAILS_TITLE, "LOCALTEXT_MULTICONNECT_DETAILS_TITLE", {636, 205});
    CLobbyScreenParts::MakeLabel(scene, CONNECT_TEXT_GOLD_LABEL, "LOCALTEXT_MULTICONNECT_GOLD_LABEL", {656, 240});
    // The gold and, below, the attack time start empty; ShowGameDetails finds them by id and fills
    // them.
    CLobbyScreenParts::MakeValue(scene, CONNECT_TEXT_GOLD, CONNECT_FONT_TAG, u"", {816, 240});
    CLobbyScreenParts::MakeLabel(scene, CONNECT_TEXT_MAP_LABEL, "LOCALTEXT_MULTICONNECT_MAP_LABEL", {656, 300});
    CLobbyScreenParts::MakeValue(scene, CONNECT_TEXT_ATTACK_TIME, CONNECT_FONT_TAG, u"", {816, 320});
    CLobbyScreenParts::MakeValue(scene, CONNECT_TEXT_MESSAGE, "LOCALTEXT_MULTICONNECT_MESSAGE_FONT", u"", {62, 620});
    // Comes after the labels and values are made, because it looks them up by id and passes over
    // those it does not find.
    HideGameDetails();
    InitGameList();
    StartMusic();
    LOG_Message(200, "CDDModeMultiConnect: the join screen opens\n");
    return 0;
}

void CDDModeMultiConnect::InitGameList()
{
    CScene& scene = *m_pScene;
    CDDImageSet* pUp = scene.NewImageSet(GAME_GetEditionPath("Images\\multi\\multiconnect_btn_uparrow.bmp"),
                                         CONNECT_SET_UP, 1, 2, nullptr, true);
    CDDImageSet* pDown = scene.NewImageSet(GAME_GetEditionPath("Images\\multi\\multiconnect_btn_dnarrow.bmp"),
                                           CONNECT_SET_DOWN, 1, 2, nullptr, true);
    // The arrows are made hidden, and ShowListWindow decides when they appear. A missing picture
    // gives no arrow, and the later lookups allow for that.
    for (auto [pSet, nID, y] : {std::tuple{pUp, CONNECT_SCROLL_UP, 244}, std::tuple{pDown, CONNECT_SCROLL_DOWN, 630}})
        if (CDDCmdBtn* pArrow = pSet ? scene.NewCmb1(pSet, nID, 536, y, 3) : nullptr)
            pArrow->SetVisible(false);
    CLobbyScreenParts::MakeLabel(scene, CONNECT_TEXT_LIST_TITLE, "LOCALTEXT_MULTICONNECT_LIST_TITLE", {53, 205});
    // The notice stands where the first entry goes, (73, 245) against (71, 245), so it is visible
    // only during a search, while the entries are hidden in turn.
    if (CTextBlock* pNotice =
            CLobbyScreenParts::MakeLabel(scene, CONNECT_TEXT_NOTICE, "LOCALTEXT_MULTICONNECT_SEARCHING", {73, 245}))
        pNotice->SetVisible(false);
    // A manager that already exists is used as it is. A failure does not make Init fail: the flag
    // tells SpecificHandleMessage to show a notice in place of the normal handling.
    if (!g_pDPlayManager && FAILED(GAME_InitDirectPlay()))
    {
        GAME_FreeDirectPlay();
        LOG_Message(75, "CDDModeMultiConnect: DirectPlay init failed.\n");
        m_bDPlayFailed = true;
    }
}

void CDDModeMultiConnect::StartMusic()
{
    if (!g_pSoundManager)
        return;
    // Clears out whatever sounds were loaded before, so the track is the only one held when it
    // starts.
    g_pSoundManager->FreeAllSounds();
    g_pSoundManager->NewSound(GAME_GetEditionPath("Sound\\cmn\\Music\\multiplay_bkgnd_track1.wav"),
                              CONNECT_MUSIC_SOUND);
    g_pSoundManager->Play(CONNECT_MUSIC_SOUND, 1, 10000, 10000, CPoint2i());
}

// The hosts collected through AddEnumeratedHost are read back by ForEachHost in SearchForGames.
// Other message types are ignored and also answered with 0.
HRESULT CDDModeMultiConnect::HandleDirectPlayMessage(DWORD dwMessageType, void* pMessage, DPNID)
{
    if (dwMessageType == DPN_MSGID_ENUM_HOSTS_RESPONSE)
        AddEnumeratedHost(static_cast<const SDPNMsgEnumHostsResponse*>(pMessage));
    return 0;
}

// nRow counts from the top of the visible window, not from the first game. With entries 30 high
// the pitch is 35, so row 2 lies at y 245 + 2 * 35 = 315. Until the first entry exists, 30 is
// assumed.
CPoint2i CDDModeMultiConnect::GetGameListRowPosition(int32_t nRow) const
{
    const CDDImageSet* pSet = m_pScene ? m_pScene->GetImageSet(CONNECT_FIRST_ENTRY - 2) : nullptr;
    const CDDSprite* pEntry = m_pScene ? m_pScene->GetSprite(CONNECT_FIRST_ENTRY) : nullptr;
    const int32_t nHeight = pEntry ? pEntry->m_nHeight : (pSet ? 30 : 30);
    return CPoint2i(CONNECT_FIRST_ROW.x, CONNECT_FIRST_ROW.y + nRow * (nHeight + CONNECT_ROW_GAP));
}

// Holds the caller for the whole of nWaitMs, ten seconds from the search button, even when hosts
// answer at once. The old results are dropped, so no game is selected afterwards.
void CDDModeMultiConnect::SearchForGames(bool bShowNotice, DWORD nWaitMs)
{
    if (!m_pScene)
        return;
    // Works with the old count, so it has to run before SetGameCount replaces that further down.
    for (int32_t k = 0; k < m_GameList.GetGameCount(); ++k)
        if (CDDSprite* pEntry = m_pScene->GetSprite(CONNECT_FIRST_ENTRY + k))
            pEntry->SetVisible(false);
    HideGameDetails();
    SetJoinEnabled(false);
    CTextBlock* pNotice = m_pScene->GetTextBlock(CONNECT_TEXT_NOTICE);
    if (bShowNotice && pNotice)
    {
        pNotice->SetVisible(true);
        // Drawn directly, because the notice has to be on the screen before the wait below holds
        // the caller.
        if (g_pRenderer)
            g_pRenderer->RenderScene(m_pScene);
        GAME_SetCursorStyle(2, true);
    }
    m_Games.clear();
    // The selection is an index into m_Games and means nothing once that is cleared.
    m_nSelectedGame = -1;
    const std::u16string& ip = m_IPBox.GetText();
    // An empty address box is passed as null, not as an empty text.
    SearchForHosts(g_guidApplication, ip.empty() ? nullptr : ip.c_str(),
                   CLobbyGameList::GetSearchPort(m_PortBox.GetText()));
    // The answers arrive on the network's thread and are handed over here while the search runs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nWaitMs);
    // Each round dispatches and then sleeps 20 ms, which makes at most about 500 rounds in ten
    // seconds. The steady clock keeps the deadline right if the system time is changed. A wait of
    // 0 dispatches nothing.
    while (std::chrono::steady_clock::now() < deadline)
    {
        GAME_DispatchDPlayMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (g_pDPlayManager)
        g_pDPlayManager->CancelHostSearch();
    ForEachHost(
        [this](const SEnumeratedHost& host)
        {
            // Hosts beyond the limit are left out; the return ends only the callback for this one
            // host.
            if (static_cast<int32_t>(m_Games.size()) >= LOBBY_GAME_LIST_MAX)
                return;
            // The info object is made even when the host sent none, so pGameInfo is never null in
            // m_Games. ShowGameDetails, ChooseGameAt and FillSetupInfo read it without a test.
            SFoundGame game{host.address, host.sessionName, std::make_shared<CMultiplayerGameInfo>()};
            if (host.pGameInfo)
                game.pGameInfo->CopyFrom(*host.pGameInfo);
            CLobbyGameList::DropForeignMapName(*game.pGameInfo);
            m_Games.push_back(std::move(game));
        });
    m_GameList.SetGameCount(static_cast<int32_t>(m_Games.size()));
    for (int32_t k = 0; k < m_GameList.GetGameCount(); ++k)
    {
        const int32_t nID = CONNECT_FIRST_ENTRY + k;
        CDDSprite* pEntry = m_pScene->GetSprite(nID);
        // Entries of an earlier search are used again and only missing ones are made. The
        // positions given here are provisional, as ShowListWindow sets them. A game whose sprite
        // cannot be made still stays in m_Games, which is why the other loops test for a null
        // entry.
        if (!pEntry)
        {
            CDDImageSet* pSet =
                m_pScene->NewImageSet(GAME_GetEditionPath(CONNECT_ENTRY_PICTURE), nID - 2, 1, 2, nullptr, true);
            pEntry = pSet ? m_pScene->NewCmb1(pSet, nID, 0, 0, 3) : nullptr;
            if (!pEntry)
                continue;
            const CPoint2i at = GetGameListRowPosition(0);
            CLobbyScreenParts::MakeValue(*m_pScene, CONNECT_TEXT_FIRST_ENTRY_LABEL + k, CONNECT_FONT_TAG, u"", at);
        }
        // Numbering starts at 1, so a game named Alpha at index 0 reads "1. Alpha". The name is
        // cut to 51 characters; a shorter one is taken whole.
        std::u16string label = ConnectNumberText(k + 1) + u". " + m_Games[k].sessionName.substr(0, 51);
        if (CTextBlock* pLabel = m_pScene->GetTextBlock(CONNECT_TEXT_FIRST_ENTRY_LABEL + k))
        {
            pLabel->SetText(label);
            pLabel->m_nDepth = pEntry->m_nDepth + 1;
        }
        // Removes the highlight that a reused entry may have kept from the last selection.
        pEntry->SetCellColumn(0);
    }
    ShowListWindow();
    LOG_Message(200, "CDDModeMultiConnect: the search found %d games\n", m_GameList.GetGameCount());
    // The same condition as before the wait, so the cursor set there is taken back when the notice
    // goes.
    if (bShowNotice && pNotice)
    {
        pNotice->SetVisible(false);
        if (g_pRenderer)
        {
            g_pRenderer->RenderScene(m_pScene);
            g_pRenderer->PopCursor();
        }
    }
}

// Has to follow each search and each successful scroll. GetRowOf gives a negative row for a game
// outside the window; its entry and label are hidden and keep their old position. m_pScene is not
// tested here, so the caller must have a scene.
void CDDModeMultiConnect::ShowListWindow()
{
    for (int32_t k = 0; k < m_GameList.GetGameCount(); ++k)
    {
        const int32_t nRow = m_GameList.GetRowOf(k);
        CDDSprite* pEntry = m_pScene->GetSprite(CONNECT_FIRST_ENTRY + k);
        CTextBlock* pLabel = m_pScene->GetTextBlock(CONNECT_TEXT_FIRST_ENTRY_LABEL + k);
        if (!pEntry)
            continue;
        pEntry->SetVisible(nRow >= 0);
        if (pLabel)
            pLabel->SetVisible(nRow >= 0);
        if (nRow < 0)
            continue;
        const CPoint2i at = GetGameListRowPosition(nRow);
        pEntry->SetPosition(at.x, at.y, false);
        if (pLabel)
        {
            pLabel->m_nX = at.x + CONNECT_ENTRY_LABEL_OFFSET.x;
            pLabel->m_nY = at.y + CONNECT_ENTRY_LABEL_OFFSET.y;
        }
    }
    for (int32_t nID : {CONNECT_SCROLL_UP, CONNECT_SCROLL_DOWN})
        if (CDDSprite* pArrow = m_pScene->GetSprite(nID))
            pArrow->SetVisible(m_GameList.AreArrowsShown());
}

void CDDModeMultiConnect::ShowGameDetails()
{
    // Guards the index, as -1 stands for no selection.
    if (!m_pScene || m_nSelectedGame < 0 || m_nSelectedGame >= static_cast<int32_t>(m_Games.size()))
        return;
    const CMultiplayerGameInfo& game = *m_Games[m_nSelectedGame].pGameInfo;
    if (CTextBlock* pGold = m_pScene->GetTextBlock(CONNECT_TEXT_GOLD))
    {
        pGold->SetText(ConnectNumberText(game.m_nGold));
        pGold->SetVisible(true);
    }
    // The sprite goes before the image set it draws from, and both ids have to be free before the
    // next map is loaded under them. If that picture cannot be loaded, the place stays empty.
    m_pScene->RemoveSprite(CONNECT_MAP_PICTURE, true);
    m_pScene->RemoveImageSet(CONNECT_SET_MAP, true);
    CMyString mapPath;
    GAME_GetBattleMinimapPath(game.m_mapName.GetText(), mapPath);
    if (CDDImageSet* pSet = m_pScene->NewImageSet(mapPath.GetText(), CONNECT_SET_MAP, 1, 1, nullptr, false))
        m_pScene->NewSprite2(pSet, CONNECT_MAP_PICTURE, 671, 320, 2);
    if (CTextBlock* pTime = m_pScene->GetTextBlock(CONNECT_TEXT_ATTACK_TIME))
    {
        if (const CTextBlock* pText = DLG_GetTextTemplate(GAME_GetAttackTimeTextIndex(game.m_nAttackTime)))
            pTime->SetText(pText->GetText());
        pTime->SetVisible(true);
    }
    for (int32_t nID : {CONNECT_TEXT_GOLD_LABEL, CONNECT_TEXT_MAP_LABEL})
        if (CTextBlock* pLabel = m_pScene->GetTextBlock(nID))
            pLabel->SetVisible(true);
}

// Only hides: the texts keep their contents until ShowGameDetails writes new ones. The map picture
// is not shown again but replaced there.
void CDDModeMultiConnect::HideGameDetails()
{
    if (!m_pScene)
        return;
    if (CDDSprite* pMap = m_pScene->GetSprite(CONNECT_MAP_PICTURE))
        pMap->SetVisible(false);
    for (int32_t nID : {CONNECT_TEXT_MAP_LABEL, CONNECT_TEXT_GOLD_LABEL, CONNECT_TEXT_GOLD, CONNECT_TEXT_ATTACK_TIME})
        if (CTextBlock* pBlock = m_pScene->GetTextBlock(nID))
            pBlock->SetVisible(false);
}

void CDDModeMultiConnect::SetJoinEnabled(bool bEnabled)
{
    // Stored before the button is looked up, because HandleButtonRelease goes by this flag and not
    // by how the button looks.
    m_bJoinEnabled = bEnabled;
    auto* pJoin = m_pScene ? dynamic_cast<CDDCmdBtn*>(m_pScene->GetSprite(CONNECT_JOIN)) : nullptr;
    if (!pJoin)
        return;
    // The label takes the alpha only while it is translucent: it is made opaque first, then clear.
    if (bEnabled)
        pJoin->SetAlpha(1.0f);
    pJoin->SetTranslucentAlpha(!bEnabled, 0.5f);
}

void CDDModeMultiConnect::ShowMessage(const char* pTag)
{
    LOG_Message(200, "CDDModeMultiConnect: the message %s is shown\n", pTag);
    // A notice the player clicks away; the one open is replaced.
    const std::string tag = pTag;
    // The tags are compared as std::string, by content; comparing the pointers would depend on
    // where each literal is stored. The tag chooses both the text's position and the background,
    // and the picture for missing DirectPlay is used without GAME_GetEditionPath.
    const bool bNoDirectPlay = tag == "LOCALTEXT_MULTICONNECT_NO_DP";
    const CPoint2i textAt = bNoDirectPlay                                       ? CPoint2i(20, 50)
                            : tag == "LOCALTEXT_MULTICONNECT_ENTER_PLAYER_NAME" ? CPoint2i(65, 27)
                                                                                : CPoint2i(50, 50);
    const std::string background = bNoDirectPlay
                                       ? std::string("Images\\wrld\\dlg_bkgnd_default.bmp")
                                       : std::string(GAME_GetEditionPath(tag == "LOCALTEXT_MULTIPLAY_NOT_SAME_VERSION"
                                                                             ? "Images\\multi\\dlg_bkgnd_default.bmp"
                                                                             : "Images\\wrld\\dlg_bkgnd_default.bmp"));
    if (m_pDialog)
        CloseDialog();
    NewDialog(new CDDDlgClickableMessage(CPoint2i(212, 170), pTag, background.c_str(), textAt));
}

// A press that hits no entry clears the selection, because m_nSelectedGame is reset before the
// loop; Join is then disabled and the details are hidden. The loop goes on after a hit so that
// each entry loses its old highlight.
void CDDModeMultiConnect::ChooseGameAt(const CPoint2i& point)
{
    if (m_GameList.GetGameCount() == 0)
        return;
    const int32_t nPrevious = m_nSelectedGame;
    m_nSelectedGame = -1;
    for (int32_t k = 0; k < m_GameList.GetGameCount(); ++k)
    {
        CDDSprite* pEntry = m_pScene->GetSprite(CONNECT_FIRST_ENTRY + k);
        if (!pEntry)
            continue;
        // An entry scrolled out of the window keeps the rectangle of its last place, so its row is
        // tested as well as the point.
        const bool bHit = m_GameList.GetRowOf(k) >= 0 && pEntry->GetRect().Contains(point);
        pEntry->SetCellColumn(0);
        if (!bHit)
            continue;
        // A game of another version brings up a notice and stays unselected. Without
        // g_pOptionsInfo the versions are not compared.
        if (g_pOptionsInfo &&
            !MULTISETUP_IsSameVersion(m_Games[k].pGameInfo->m_versionText, g_pOptionsInfo->m_strVersion))
        {
            ShowMessage("LOCALTEXT_MULTIPLAY_NOT_SAME_VERSION");
            continue;
        }
        pEntry->SetCellColumn(1);
        m_nSelectedGame = k;
    }
    (void)nPrevious;
    SetJoinEnabled(m_nSelectedGame >= 0);
    if (m_nSelectedGame >= 0)
        ShowGameDetails();
    else
        HideGameDetails();
}

// Has to be asked before FocusBoxAt, which changes the focus read here. An empty box does not
// count, so a click that leaves one does its normal work.
bool CDDModeMultiConnect::LeavesFilledBox(const CLobbyTextBox& box, const CPoint2i& point) const
{
    return box.HasFocus() && !box.GetText().empty() && !CLobbyScreenParts::IsOn(m_pScene, box.GetBoxID(), point);
}

// Sets the focus of all three boxes, so a click elsewhere takes it from the one that had it.
void CDDModeMultiConnect::FocusBoxAt(const CPoint2i& point)
{
    for (CLobbyTextBox* pBox : {&m_NameBox, &m_IPBox, &m_PortBox})
        pBox->SetFocus(m_pScene, CLobbyScreenParts::IsOn(m_pScene, pBox->GetBoxID(), point));
}

// ScrollUp and ScrollDown are called only when the point is on their arrow, since the && stops
// before them otherwise, and the list is laid out again only when they return true.
void CDDModeMultiConnect::HandleButtonRelease(const CPoint2i& point)
{
    if (CLobbyScreenParts::IsOn(m_pScene, CONNECT_JOIN, point) ||
        CLobbyScreenParts::IsOn(m_pScene, CONNECT_HOST, point))
    {
        const bool bJoin = CLobbyScreenParts::IsOn(m_pScene, CONNECT_JOIN, point);
        // A disabled Join still gets the click, so the flag is tested here; without a selected
        // game there would be nothing to hand over.
        if (bJoin && !m_bJoinEnabled)
            return;
        // Both following modes receive the typed name, so an empty one ends in a notice instead of
        // a mode change.
        if (m_NameBox.GetText().empty())
            ShowMessage("LOCALTEXT_MULTICONNECT_ENTER_PLAYER_NAME");
        else
            SignalModeChange(bJoin ? MODE_MULTISETUP : MODE_MCREATEGAME);
    }
    else if (CLobbyScreenParts::IsOn(m_pScene, CONNECT_SEARCH, point))
        SearchForGames(true, CONNECT_SEARCH_MS);
    else if (CLobbyScreenParts::IsOn(m_pScene, CONNECT_SCROLL_UP, point) && m_GameList.ScrollUp())
        ShowListWindow();
    else if (CLobbyScreenParts::IsOn(m_pScene, CONNECT_SCROLL_DOWN, point) && m_GameList.ScrollDown())
        ShowListWindow();
    else if (CLobbyScreenParts::IsOn(m_pScene, CONNECT_BACK, point))
        SignalModeChange(MODE_MENU);
}

LRESULT CDDModeMultiConnect::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    if (m_bDPlayFailed && m_pScene)
    {
        // Without DirectPlay the screen only tells so; the notice's closing leads to the main menu.
        if (!m_pDialog)
            ShowMessage("LOCALTEXT_MULTICONNECT_NO_DP");
        return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
    }
    switch (nMessage)
    {
    case WM_LBUTTONUP:
        // std::exchange reads the flag and clears it in one step, so a swallowed press costs just
        // the one release that follows.
        if (m_pScene && !std::exchange(m_bClickSwallowed, false))
            HandleButtonRelease(point);
        break;
    case WM_LBUTTONDOWN:
        if (m_pScene)
        {
            // The click that leaves a filled address or port box only ends the typing there.
            const bool bLeftAddress = LeavesFilledBox(m_IPBox, point) || LeavesFilledBox(m_PortBox, point);
            FocusBoxAt(point);
            if (bLeftAddress)
            {
                // The press returns before ChooseGameAt and the flag drops its release, so going
                // from a filled address box to Search or to a list entry takes a second click.
                m_bClickSwallowed = true;
                return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
            }
            // ChooseGameAt would clear the selection for a point outside the entries, and Join
            // would be disabled before its own release arrived.
            if (!CLobbyScreenParts::IsOn(m_pScene, CONNECT_JOIN, point))
                ChooseGameAt(point);
        }
        break;
    case WM_CHAR:
        // The character goes to all three boxes with no focus test here; which of them takes it
        // rests with HandleChar.
        for (CLobbyTextBox* pBox : {&m_NameBox, &m_IPBox, &m_PortBox})
            pBox->HandleChar(m_pScene, static_cast<WCHAR>(wParam));
        break;
    default:
        break;
    }
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

// Closing the notice about DirectPlay leads to the menu because there is no manager. With one,
// closing a notice such as that for a missing name leaves the player on this screen.
int32_t CDDModeMultiConnect::HandleDialogClosing(CDDDialog*)
{
    if (!g_pDPlayManager)
        SignalModeChange(MODE_MENU);
    return 0;
}

// Without a valid selection the record stays as it was constructed. The game info and the texts
// are copied, so the next mode does not need this screen's lists.
void CDDModeMultiConnect::FillSetupInfo(CMultiSetupInfo* pInfo)
{
    if (!pInfo || m_nSelectedGame < 0 || m_nSelectedGame >= static_cast<int32_t>(m_Games.size()))
        return;
    const SFoundGame& game = m_Games[m_nSelectedGame];
    pInfo->m_gameInfo.CopyFrom(*game.pGameInfo);
    MULTI_CopyText(pInfo->m_szSessionName, game.sessionName.c_str(), 51);
    MULTI_CopyText(pInfo->m_szPlayerName, m_NameBox.GetText().c_str(), MULTI_NAME_CHARS);
    MULTI_CopyText(pInfo->m_szPort, m_PortBox.GetText().c_str(), MULTI_PORT_CHARS);
    pInfo->m_bIsHost = false;
    pInfo->m_hostAddress = game.address;
}

void CDDModeMultiConnect::SignalModeChange(int32_t nMode)
{
    // Stands before the saving and allocating, so a request made while a change is pending neither
    // writes the file nor hands over a second record.
    if (m_bModeChangePending)
        return;
    // The name typed is the one the next visit starts with.
    if (nMode == MODE_MULTISETUP || nMode == MODE_MCREATEGAME)
        CPlayerNameFile::Save(PLAYER_NAME_FILE_PATH, m_nFileVersion, m_NameBox.GetText());
    // Each of the two modes gets a record of its own type, allocated here and passed to HandOver;
    // it is not freed in this method. The menu gets none, and no name is saved on the way there.
    if (nMode == MODE_MULTISETUP)
    {
        auto* pInfo = new CMultiSetupInfo;
        FillSetupInfo(pInfo);
        HandOver(pInfo);
    }
    else if (nMode == MODE_MCREATEGAME)
    {
        auto* pInfo = new CMultiCreateGameInfo;
        MULTI_CopyField(pInfo->m_szPlayerName, m_NameBox.GetText().c_str(), MULTI_NAME_CHARS);
        MULTI_CopyField(pInfo->m_szPort, m_PortBox.GetText().c_str(), MULTI_PORT_CHARS);
        HandOver(pInfo);
    }
    // Comes last, so that the record is handed over before the base class signals the change.
    CDDMode::SignalModeChange(nMode);
}

namespace
{
CDDMode* BuildMultiConnect(CDDInterModeData* pRecord)
{
    // The constructor deletes the record, so it must not be freed here.
    return new CDDModeMultiConnect(pRecord);
}
// Constructed during static initialisation, it receives the class name together with the builder;
// nothing else here refers to BuildMultiConnect.
const SModeClassRegistration s_multiConnectRegistration("CDDModeMultiConnect", BuildMultiConnect);
} // namespace
