/*
 * Runs the lobby in which two players agree on slots, nations, teams and armies over a DirectPlay
 * session, up to the host's start and the exchange of armies that opens the preparation. Incoming
 * messages pass through m_pSession first; this class then reads the result, acts on it or sets a
 * flag that SpecificAction works off. Input goes the other way: a handler changes the player's
 * record or m_Armies, sends the change and redraws. The scene, the session and the campaign can
 * each be missing, which is why so many methods test them. While the local player is ready, the
 * handlers for nation, team, slots and preset army refuse changes.
 */
#include "lobby/DDModeMultiSetup.h"

#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "divisions/BattleInfo.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/SysClock.h"
#include "frontend/NewCampaign.h"
#include "lobby/DDDlgMultisetupAvailableGenerals.h"
#include "lobby/LobbyArmyProfile.h"
#include "lobby/LobbyGameList.h"
#include "lobby/LobbyPresetArmy.h"
#include "lobby/PlayerNameFile.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/Cursors.h"
#include "shell/DPlayManager.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "shell/MultiCreateGameInfo.h"
#include "shell/MultiSetupArmy.h"
#include "shell/OptionsInfo.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/GameFont.h"
#include "ui/RenderObjFactory.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"
#include "ui/TextWrap.h"

#include <cstdio>
#include <tuple>

namespace
{
// An id ending in FIRST stands for a row of sprites, one per slot: the next-nation arrow of slot 1
// is 9 + 1 = 10. Most of these rows lie three apart, so a MULTISETUP_SLOT_COUNT above three would
// make them run into each other. The swatches take MULTISETUP_COLOUR_COUNT ids per slot instead.
enum EMultiSetupSprite
{
    SETUP_READY = 0,
    SETUP_START = 1,
    SETUP_BACK = 2,
    SETUP_STATE_NEXT_FIRST = 3,
    SETUP_STATE_PREVIOUS_FIRST = 6,
    SETUP_NATION_NEXT_FIRST = 9,
    SETUP_NATION_PREVIOUS_FIRST = 12,
    SETUP_TEAM_FIRST = 15,
    SETUP_COLOUR_NEXT_FIRST = 21,
    SETUP_COLOUR_PREVIOUS_FIRST = 24,
    SETUP_PRESET_ARMY = 29,
    SETUP_AVAILABLE_GENERALS = 30,
    SETUP_READY_ICON_FIRST = 100045,
    SETUP_NOT_READY_ICON_FIRST = 100048,
    SETUP_SWATCH_FIRST = 100051,
    SETUP_MAP_PICTURE = 100098,
    SETUP_REFILL_ARMY = 100102,
    SETUP_DISBAND_ARMY = 100103,
    SETUP_CHAT_BOX = 100104,
};
// Text ids, counted apart from the sprite ids. The rows for name, nation and team are indexed by
// slot and lie three apart as well.
enum EMultiSetupText
{
    SETUP_TEXT_CHAT_HISTORY = 0,
    SETUP_TEXT_GOLD_LABEL = 3,
    SETUP_TEXT_GOLD = 4,
    SETUP_TEXT_NAME_FIRST = 7,
    SETUP_TEXT_NATION_FIRST = 10,
    SETUP_TEXT_TEAM_FIRST = 13,
    SETUP_TEXT_CHAT_INPUT = 16,
    SETUP_TEXT_MESSAGE = 19,
};
constexpr int32_t SETUP_SET_START = 1;
constexpr int32_t SETUP_SET_BACK = 2;
constexpr int32_t SETUP_SET_ARROW_RIGHT = 3;
constexpr int32_t SETUP_SET_ARROW_LEFT = 4;
constexpr int32_t SETUP_NATION_DIALOG_ID = 3215;
// At most this many steps through the edition's order of nations.
constexpr int32_t SETUP_NATION_STEPS = 24;
constexpr int32_t SETUP_SET_MAP = 8;
constexpr int32_t SETUP_SET_READY_ICON = 9;
constexpr int32_t SETUP_SET_NOT_READY_ICON = 10;
constexpr int32_t SETUP_SET_ARMY_BUTTONS = 50034;
constexpr int32_t SETUP_SET_CHAT_BOX = 50036;
constexpr int32_t SETUP_SLOT_TOP = 84;
constexpr int32_t SETUP_SLOT_STEP = 40;
constexpr DWORD SETUP_MAX_PLAYERS = 2;
// The lobby's campaign: the source of its persons and nations.
constexpr int32_t SETUP_CAMPAIGN_ID = 1;
const CPoint2i SETUP_NOTICE_AT(212, 170);
const CPoint2i SETUP_NOTICE_TEXT_AT(50, 50);
const CPoint2i SETUP_SHORT_NOTICE_TEXT_AT(65, 27);
// The not-ready notice of the editions whose lobby stands higher.
const CPoint2i SETUP_HIGH_NOTICE_AT(162, 88);
constexpr const char* SETUP_FONT_TAG = "LOCALTEXT_MULTICONNECT_FIELD_TEXT";

// Slot 0 stands at y 84, slot 1 at 84 + 40 = 124.
int32_t SetupSlotY(int32_t nSlot)
{
    return SETUP_SLOT_TOP + SETUP_SLOT_STEP * nSlot;
}

// Goes through unsigned char so that a byte above 127 keeps its value: 0xE9 becomes U+00E9 and not
// a high code unit made by sign extension. Null gives an empty text.
std::u16string SetupWide(const char* pText)
{
    std::u16string text;
    for (const char* p = pText; p && *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}

// A tag without a template gives an empty text, so callers need no test of their own.
std::u16string SetupTagText(const char* pTag)
{
    const CTextBlock* pTemplate = DLG_GetTextTemplate(pTag);
    return pTemplate ? std::u16string(pTemplate->GetText()) : std::u16string();
}

// The chat history measured in the font of its text block.
SLobbyChatMeasure SetupChatMeasure(int32_t nFontID)
{
    // The lambdas keep this plain pointer, so the font has to outlive the chat history that
    // measures with it. Without the font the measure is returned empty.
    const CGameFont* pFont = UI_GetFont(nFontID);
    if (!pFont)
        return {};
    SLobbyChatMeasure measure;
    measure.wrap = [pFont](const std::u16string& text, int32_t nWidth) { return TEXT_Wrap(*pFont, text, nWidth); };
    measure.widestLine = [pFont](const std::u16string& text) { return pFont->GetTextSize(text.c_str(), 1).cx; };
    measure.height = [pFont](const std::u16string& text) { return pFont->GetTextSize(text.c_str(), 1).cy; };
    return measure;
}

// Where a notice opens and where its text stands in it.
struct SSetupNoticePlace
{
    CPoint2i at;
    CPoint2i textAt;
};

// Chooses the place by the notice's tag; a tag not named here gets the common place and text
// position.
SSetupNoticePlace SetupNoticePlace(const char* pTag)
{
    const std::string tag = pTag;
    if (tag == "LOCALTEXT_MULTISETUP_NOT_EVERYONE_IS_READY")
        return {DLG_IsBexaFamily() ? SETUP_HIGH_NOTICE_AT : SETUP_NOTICE_AT, SETUP_SHORT_NOTICE_TEXT_AT};
    if (tag == "LOCALTEXT_MULTISETUP_ONLY_ONE_PLAYER" || tag == "LOCALTEXT_MULTISETUP_EMPTY_ARMY")
        return {SETUP_NOTICE_AT, SETUP_SHORT_NOTICE_TEXT_AT};
    return {SETUP_NOTICE_AT, SETUP_NOTICE_TEXT_AT};
}
} // namespace

// Takes over the record: the set-up data is copied out before the delete. A null record or data of
// another type leaves m_SetupInfo at its defaults.
CDDModeMultiSetup::CDDModeMultiSetup(CDDInterModeData* pRecord)
{
    if (pRecord)
    {
        if (auto* pInfo = dynamic_cast<CMultiSetupInfo*>(pRecord->m_pData))
            m_SetupInfo.CopyFrom(*pInfo);
        delete pRecord;
    }
    SetModeType(MODE_MULTISETUP);
}

CDDModeMultiSetup::~CDDModeMultiSetup()
{
    Release();
}

// Frees the scene alone; session, armies and campaign stay as they are. Code that can run after it
// therefore has to test m_pScene.
void CDDModeMultiSetup::Release()
{
    delete m_pScene;
    m_pScene = nullptr;
}

// Without a session the answer is false.
bool CDDModeMultiSetup::CanAcceptPlayer()
{
    return m_pSession && m_pSession->GetSlots().CanAcceptPlayer();
}

// Builds the parts first, because ApplyGameInfo and RefreshSlots write into them. The campaign is
// loaded before RefreshSlots, which may read the army profile and check its nation against the
// campaign. A session that cannot be opened does not fail Init: a notice says so, and closing it
// leads to the main menu. E_FAIL stands for a missing background.
int32_t CDDModeMultiSetup::Init()
{
    MATH_SeedRandomStream(0, 1);
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    if (!pScene->NewBackground(GAME_GetEditionPath("Images\\multi\\multisetup_bkgnd.jpg")))
        return E_FAIL;
    CScene& scene = *m_pScene;
    CLobbyScreenParts::MakeButton(scene, LOBBY_BUTTON_PICTURE, SETUP_SET_BACK, SETUP_BACK, {883, 709},
                                  "LOCALTEXT_MULTICONNECT_BACK");
    CLobbyScreenParts::MakeButton(scene, LOBBY_BUTTON_PICTURE, SETUP_SET_BACK, SETUP_READY, {658, 709},
                                  "LOCALTEXT_MULTISETUP_READY");
    // The button is made for a client too but stays hidden; HandleButtonRelease asks again whether
    // the player is the host.
    if (CDDCmdBtn* pStart = CLobbyScreenParts::MakeButton(scene, LOBBY_BUTTON_PICTURE, SETUP_SET_START, SETUP_START,
                                                          {786, 709}, "LOCALTEXT_MULTISETUP_START"))
        pStart->SetVisible(m_SetupInfo.m_bIsHost);
    CLobbyScreenParts::MakeButton(scene, "Images\\multi\\dlgCityMain_btn_ArmyReFill.bmp", SETUP_SET_ARMY_BUTTONS,
                                  SETUP_PRESET_ARMY, {337, 620}, "LOCALTEXT_MULTISETUP_CREATE_PRESET_ARMY");
    CLobbyScreenParts::MakeButton(scene, "Images\\multi\\dlgCityMain_btn_ArmyReFill.bmp", SETUP_SET_ARMY_BUTTONS,
                                  SETUP_AVAILABLE_GENERALS, {45, 620}, "LOCALTEXT_MULTISETUP_SHOW_AVAILABLE_GENERALS");
    CLobbyScreenParts::MakeButton(scene, "Images\\multi\\dlgCityMain_btn_ArmyReFill.bmp", SETUP_SET_ARMY_BUTTONS,
                                  SETUP_REFILL_ARMY, {45, 643}, "LOCALTEXT_MULTISETUP_REFILL_ARMY");
    CLobbyScreenParts::MakeButton(scene, "Images\\multi\\dlgCityMain_btn_ArmyReFill.bmp", SETUP_SET_ARMY_BUTTONS,
                                  SETUP_DISBAND_ARMY, {337, 643}, "LOCALTEXT_MULTISETUP_DISBAND_ARMY");
    CDDImageSet* pReady = scene.NewImageSet(GAME_GetEditionPath("Images\\multi\\multisetup_icon_ready.bmp"),
                                            SETUP_SET_READY_ICON, 1, 1, nullptr, true);
    CDDImageSet* pNotReady = scene.NewImageSet(GAME_GetEditionPath("Images\\multi\\multisetup_icon_NotReady.bmp"),
                                               SETUP_SET_NOT_READY_ICON, 1, 1, nullptr, true);
    for (int32_t k = 0; k < MULTISETUP_SLOT_COUNT; ++k)
    {
        const int32_t y = SetupSlotY(k);
        // The name stands clear of the state arrow on its left.
        CLobbyScreenParts::MakeValue(scene, SETUP_TEXT_NAME_FIRST + k, SETUP_FONT_TAG, u"", {86, y});
        CLobbyScreenParts::MakeValue(scene, SETUP_TEXT_TEAM_FIRST + k, SETUP_FONT_TAG, u"", {416, y});
        CLobbyScreenParts::MakeValue(scene, SETUP_TEXT_NATION_FIRST + k, SETUP_FONT_TAG, u"", {255, y});
        // The six arrows of a slot start hidden, since RefreshSlots decides who may use them. Left
        // arrows step to the previous value and right arrows to the next.
        for (auto [pPicture, nSet, nID, x] : {std::tuple{"Images\\multi\\multiconnect_btn_arrow_left.bmp",
                                                         SETUP_SET_ARROW_LEFT, SETUP_STATE_PREVIOUS_FIRST + k, 55},
                                              std::tuple{"Images\\multi\\multiconnect_btn_arrow_right.bmp",
                                                         SETUP_SET_ARROW_RIGHT, SETUP_STATE_NEXT_FIRST + k, 200},
                                              std::tuple{"Images\\multi\\multiconnect_btn_arrow_left.bmp",
                                                         SETUP_SET_ARROW_LEFT, SETUP_NATION_PREVIOUS_FIRST + k, 225},
                                              std::tuple{"Images\\multi\\multiconnect_btn_arrow_right.bmp",
                                                         SETUP_SET_ARROW_RIGHT, SETUP_NATION_NEXT_FIRST + k, 370},
                                              std::tuple{"Images\\multi\\multiconnect_btn_arrow_left.bmp",
                                                         SETUP_SET_ARROW_LEFT, SETUP_COLOUR_PREVIOUS_FIRST + k, 592},
                                              std::tuple{"Images\\multi\\multiconnect_btn_arrow_right.bmp",
                                                         SETUP_SET_ARROW_RIGHT, SETUP_COLOUR_NEXT_FIRST + k, 670}})
            if (CDDCmdBtn* pArrow = CLobbyScreenParts::MakeButton(scene, pPicture, nSet, nID, {x, y}, nullptr))
                pArrow->SetVisible(false);
        if (CDDCmdBtn* pTeam =
                CLobbyScreenParts::MakeButton(scene, "Images\\multi\\multiconnect_btn_arrow_right.bmp",
                                              SETUP_SET_ARROW_RIGHT, SETUP_TEAM_FIRST + k, {541, y}, nullptr))
            pTeam->SetVisible(false);
        // Both icons stand on the same spot, and RefreshSlots shows at most one of them.
        for (auto [pSet, nID] :
             {std::pair{pReady, SETUP_READY_ICON_FIRST + k}, std::pair{pNotReady, SETUP_NOT_READY_ICON_FIRST + k}})
            if (CDDSprite* pIcon = pSet ? scene.NewSprite2(pSet, nID, 749, y - 4, 2) : nullptr)
                pIcon->SetVisible(false);
    }
    CLobbyScreenParts::MakeLabel(scene, SETUP_TEXT_GOLD_LABEL, "LOCALTEXT_MULTICONNECT_GOLD_LABEL", {68, 290});
    CLobbyScreenParts::MakeValue(scene, SETUP_TEXT_GOLD, SETUP_FONT_TAG, u"", {249, 290});
    BuildArmyPanel();
    BuildColourSwatches();
    CLobbyScreenParts::MakeValue(scene, SETUP_TEXT_CHAT_HISTORY, SETUP_FONT_TAG, u"", {675, 295});
    // The block gets the history's own width and height, so the text is laid out in the space
    // m_ChatHistory measures for. The history is made here because the font is known once the
    // block exists.
    if (CTextBlock* pHistory = scene.GetTextBlock(SETUP_TEXT_CHAT_HISTORY))
    {
        pHistory->m_nWidth = CLobbyChatHistory::WIDTH;
        pHistory->m_nHeight = CLobbyChatHistory::HEIGHT;
        m_ChatHistory = CLobbyChatHistory(SetupChatMeasure(pHistory->m_nFontID));
    }
    m_ChatBox.Build(scene, "Images\\multi\\multisetup_btn_ChatMessEntry_box.bmp", SETUP_SET_CHAT_BOX, SETUP_CHAT_BOX,
                    SETUP_TEXT_CHAT_INPUT, {657, 658});
    CLobbyScreenParts::MakeValue(scene, SETUP_TEXT_MESSAGE, "LOCALTEXT_MULTICONNECT_MESSAGE_FONT", u"", {68, 580});
    ApplyGameInfo();
    LoadCampaign();
    if (g_pDPlayManager)
        g_pDPlayManager->SetHost(m_SetupInfo.m_bIsHost);
    if (!OpenSession())
        ShowNotice(m_SetupInfo.m_bIsHost ? "LOCALTEXT_MULTICREATEGAME_HOST_ERR" : "LOCALTEXT_MULTISETUP_JOIN_ERR");
    if (g_pRenderer)
        g_pRenderer->PopCursor();
    RefreshSlots();
    return 0;
}

// A missing campaign does not close the lobby: slots and chat go on, while the list of generals,
// the preset army and the own nation change test m_pCampaign and do nothing.
void CDDModeMultiSetup::LoadCampaign()
{
    m_pCampaign.reset(FRONTEND_TakeStartCampaign(SETUP_CAMPAIGN_ID));
    if (!m_pCampaign)
        LOG_Message(75, "CDDModeMultiSetup: the lobby's campaign cannot be read; no preset army can be built\n");
    ResetCapitalTroops();
}

// Hosts or joins, and notes a failure in m_bHostError or m_bJoinError; after that both the back
// button and the closing of a dialog lead to the main menu. The session object is made before the
// host or join call, so that a message arriving meanwhile finds it: HandleDirectPlayMessage drops
// what comes while m_pSession is null.
bool CDDModeMultiSetup::OpenSession()
{
    if (!g_pDPlayManager && FAILED(GAME_InitDirectPlay()))
    {
        (m_SetupInfo.m_bIsHost ? m_bHostError : m_bJoinError) = true;
        return false;
    }
    CMyWideString version;
    if (g_pOptionsInfo)
        version.SetText(g_pOptionsInfo->m_strVersion.GetText());
    m_pSession = std::make_unique<CMultiSetupSession>(*g_pDPlayManager, m_Armies, m_SetupInfo.m_bIsHost, version);
    // A client starts with the gold its hand-over names; ApplyPlayerChanges sets it anew when the
    // host's own description arrives.
    m_Armies.GetLocalArmy().SetGold(m_SetupInfo.m_gameInfo.m_nGold);
    if (m_SetupInfo.m_bIsHost)
    {
        std::vector<BYTE> packed(m_SetupInfo.m_gameInfo.GetPackedSize());
        m_SetupInfo.m_gameInfo.PackToBuffer(packed.data(), static_cast<DWORD>(packed.size()));
        const DWORD nPort = CLobbyGameList::GetSearchPort(m_SetupInfo.m_szPort);
        const DWORD nSize = static_cast<DWORD>(packed.size());
        const HRESULT hr =
            g_pDPlayManager->HostSession(g_guidApplication, m_SetupInfo.m_szSessionName, m_SetupInfo.m_szPlayerName,
                                         SETUP_MAX_PLAYERS, packed.data(), nSize, packed.data(), nSize, nPort, true);
        m_bHostError = FAILED(hr);
        if (!m_bHostError)
            LOG_Message(200, "CDDModeMultiSetup: hosting the lobby on port %u\n", g_pDPlayManager->GetSessionPort());
        return !m_bHostError;
    }
    const HRESULT hr = g_pDPlayManager->JoinSession(g_guidApplication, &m_SetupInfo.m_hostAddress,
                                                    m_SetupInfo.m_szPlayerName, DPLAY_JOIN_TIMEOUT_MS, nullptr, 0);
    m_bJoinError = FAILED(hr);
    if (!m_bJoinError)
        LOG_Message(200, "CDDModeMultiSetup: joined the lobby of %s\n",
                    m_SetupInfo.m_hostAddress.GetHostName().c_str());
    return !m_bJoinError;
}

// The session handles the message first, because the cases below read what it has just updated:
// the names, the kind last received and the last chat line. Slot changes are merely flagged, so
// several messages before the next SpecificAction cost one redraw. The session's result is
// returned unchanged.
HRESULT CDDModeMultiSetup::HandleDirectPlayMessage(DWORD dwMessageType, void* pMessage, DPNID)
{
    if (!m_pSession)
        return 0;
    const HRESULT hr = m_pSession->HandleDirectPlayMessage(dwMessageType, pMessage, SYS_GetTime());
    switch (dwMessageType)
    {
    case DPN_MSGID_CREATE_PLAYER:
    case DPN_MSGID_DESTROY_PLAYER:
        ApplyPlayerChanges(dwMessageType);
        break;
    case DPN_MSGID_TERMINATE_SESSION:
        // The two flags live differently. m_bPartnerLost stays and shuts the buttons except back,
        // while m_bPlayerLeft is cleared by the next SpecificAction. Either of them sends the
        // player to the main menu if a start was already requested.
        m_bPartnerLost = true;
        m_bPlayerLeft = true;
        ShowNotice("LOCALTEXT_MULTIPLAY_PLAYER_LEFT");
        break;
    case DPN_MSGID_RECEIVE:
        switch (m_pSession->GetLastReceived())
        {
        case MULTISETUP_RECEIVED_SLOTS:
            m_bRefreshSlots = true;
            break;
        case MULTISETUP_RECEIVED_CHAT:
            ShowChatLine(m_pSession->GetMessenger().GetLastChatSender(), m_pSession->GetMessenger().GetLastChatText());
            break;
        case MULTISETUP_RECEIVED_START_REFUSED:
            ShowNotice("LOCALTEXT_MULTISETUP_ONLY_ONE_PLAYER");
            break;
        case MULTISETUP_RECEIVED_START:
            ShowMessage("LOCALTEXT_MULTISETUP_STARTING");
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return hr;
}

// Runs after the session has dealt with the message, so the names come from the session. If it has
// no name for the one who left, the slots are redrawn but no notice is given and m_bPlayerLeft is
// not set.
void CDDModeMultiSetup::ApplyPlayerChanges(DWORD dwMessageType)
{
    m_bRefreshSlots = true;
    if (dwMessageType == DPN_MSGID_DESTROY_PLAYER)
    {
        const std::u16string& name = m_pSession->GetLeftPlayerName();
        if (name.empty())
            return;
        m_bPlayerLeft = true;
        ShowPlayerNotice(name, "LOCALTEXT_MULTIPLAY_PLAYER_LEFT", m_pSession->GetMessenger().IsStartRequested());
        return;
    }
    const std::u16string joined = m_pSession->TakeJoinedPlayerName();
    if (!joined.empty())
        ShowPlayerNotice(joined, "LOCALTEXT_MULTIPLAY_PLAYER_JOINED", false);
    // A client plays the host's game as the host describes it, whatever the list said of it.
    if (const CMultiplayerGameInfo* pHostGame = m_pSession->GetHostGame();
        pHostGame && m_pSession->TakeHostGameArrived())
    {
        // ApplyGameInfo puts the gold back to the game's starting amount. It must therefore follow
        // the arrival of a description and not each player message, or gold already spent would
        // come back; TakeHostGameArrived is the guard.
        m_SetupInfo.m_gameInfo.CopyFrom(*pHostGame);
        ApplyGameInfo();
    }
}

// Does the work the message handlers put off. The session runs first, then the partner is checked,
// so that the decisions below see the state of this pass. Once a mode change is pending nothing of
// this runs any more, and just the base class is called.
int32_t CDDModeMultiSetup::SpecificAction()
{
    const DWORD dwNow = SYS_GetTime();
    if (m_pSession && !m_bModeChangePending)
    {
        m_pSession->Frame(dwNow);
        CheckPartner(dwNow);
        if (m_bRefreshSlots)
            RefreshSlots();
        // The general bought last is shown once no dialog is open, as the list he came from is
        // still closing when he is bought. He is looked up by id because he may be gone by then,
        // for instance after a disbanding. The id is cleared whether he was found or not.
        CPerson* pPending = m_pDialog || m_nInfoPendingID == -1
                                ? nullptr
                                : m_Armies.GetLocalArmy().GetGenerals().FindByID(m_nInfoPendingID);
        if (!m_pDialog)
            m_nInfoPendingID = -1;
        if (pPending)
            ShowGeneralInfo(*pPending);
        // A partner lost after the start leaves nothing to set up: back to the main menu.
        if (m_pSession->GetMessenger().IsStartRequested() && (m_bPlayerLeft || m_bPartnerLost))
        {
            LOG_Message(200, "CDDModeMultiSetup: the partner left after the start; back to the main menu\n");
            SignalModeChange(MODE_MENU);
        }
        else if (m_pSession->GetMessenger().IsStarting() && m_pSession->GetMessenger().IsArmyExchangeComplete() &&
                 !m_bBattleAsked)
        {
            // A start alone does not suffice: the armies must have been exchanged too, since the
            // preparation needs both. The mark keeps a later pass from asking for the battle a
            // second time.
            m_bBattleAsked = true;
            LOG_Message(200, "CDDModeMultiSetup: both armies exchanged, the preparation begins\n");
            SignalModeChange(MODE_TCTC);
        }
    }
    // A departure counts for one pass. If it lingered, a player who left before the start would
    // throw the other out as soon as a start was requested.
    m_bPlayerLeft = false;
    return CDDMode::SpecificAction();
}

// Needs a session; SpecificAction has tested it. Both conditions can hold for many passes, so the
// flags let each act once. A refused version counts as a join error, which makes the closing of
// its notice lead to the main menu. A partner lost after the start gets a log line here, and
// SpecificAction reads the flag right afterwards.
void CDDModeMultiSetup::CheckPartner(DWORD dwNow)
{
    if (m_pSession->IsVersionRefused() && !m_bJoinError)
    {
        m_bJoinError = true;
        ShowNotice("LOCALTEXT_MULTIPLAY_NOT_SAME_VERSION");
    }
    if (m_pSession->GetMessenger().HasPartnerFailed(dwNow) && !m_bPartnerLost)
    {
        m_bPartnerLost = true;
        LOG_Message(200, "CDDModeMultiSetup: the partner was lost after the start\n");
    }
}

// Rewrites the slot rows from the session's data and may be called at will. Without a session the
// slots read as open and show no arrows or icons. The flag is cleared first, so a request raised
// during the work is kept for the next pass.
void CDDModeMultiSetup::RefreshSlots()
{
    m_bRefreshSlots = false;
    if (!m_pScene)
        return;
    CMultiSetupSlots* pSlots = m_pSession ? &m_pSession->GetSlots() : nullptr;
    const CMultiPlayerInfo* pLocal = pSlots ? pSlots->GetLocalPlayer() : nullptr;
    // The profile waits until the local player has a slot number, which LoadArmyProfile passes on.
    // It is read before the rows are drawn, so its nation and team already show in this pass.
    if (pLocal && pLocal->m_nOrderKey >= 0 && !m_bProfileLoaded)
        LoadArmyProfile();
    for (int32_t k = 0; k < MULTISETUP_SLOT_COUNT; ++k)
    {
        const CMultiPlayerInfo* pHuman = pSlots ? pSlots->FindHumanPlayer(k) : nullptr;
        const CMultiPlayerInfo* pComputer = pSlots ? pSlots->FindComputerPlayer(k) : nullptr;
        // A human goes before a computer side in the same slot.
        const CMultiPlayerInfo* pHolder = pHuman ? pHuman : pComputer;
        std::u16string name = SetupTagText("LOCALTEXT_MULTISETUP_SLOT_OPEN");
        if (pHuman && pHuman->GetName())
            name = CPlayerNameFile::BoundName(pHuman->GetName(), PLAYER_NAME_MAX_CHARS);
        else if (pComputer)
            name = SetupTagText("LOCALTEXT_MULTISETUP_SLOT_COMPUTER");
        else if (pSlots && pSlots->GetSlotState(k) == MULTISETUP_SLOT_CLOSED)
            name = SetupTagText("LOCALTEXT_MULTISETUP_SLOT_CLOSED");
        if (CTextBlock* pName = m_pScene->GetTextBlock(SETUP_TEXT_NAME_FIRST + k))
            pName->SetText(name);
        if (CTextBlock* pTeam = m_pScene->GetTextBlock(SETUP_TEXT_TEAM_FIRST + k))
            pTeam->SetText(pHolder ? SetupTagText(pHolder->m_nSide == 0 ? "LOCALTEXT_MULTISETUP_TEAM_1"
                                                                        : "LOCALTEXT_MULTISETUP_TEAM_2")
                                   : u"");
        // The host alone sets a slot no human holds; the arrows of a side are the own player's
        // or, for a computer side, the host's; none while the local player is ready.
        const bool bHostFree = m_SetupInfo.m_bIsHost && pLocal && !pLocal->m_bFlag && !pHuman;
        for (int32_t nArrow : {SETUP_STATE_NEXT_FIRST + k, SETUP_STATE_PREVIOUS_FIRST + k})
            if (CDDSprite* pArrow = m_pScene->GetSprite(nArrow))
                pArrow->SetVisible(bHostFree);
        // The pointers are equal in the own row alone. For a client bHostFree is false, so the
        // second half gives him nothing and he sees arrows in his own row at most; the host also
        // gets them for a computer side.
        const bool bSideArrows = (pLocal && pLocal == pHuman && !pLocal->m_bFlag) || (bHostFree && pComputer);
        for (int32_t nArrow : {SETUP_TEAM_FIRST + k, SETUP_NATION_NEXT_FIRST + k, SETUP_NATION_PREVIOUS_FIRST + k,
                               SETUP_COLOUR_NEXT_FIRST + k, SETUP_COLOUR_PREVIOUS_FIRST + k})
            if (CDDSprite* pArrow = m_pScene->GetSprite(nArrow))
                pArrow->SetVisible(bSideArrows);
        // The swatches of a slot lie next to each other by colour. If there were 8 colours, colour
        // 2 of slot 1 would be SETUP_SWATCH_FIRST + 8 + 2. The holder's colour shows and the
        // others are hidden; an empty slot shows none.
        for (int32_t nColour = 0; nColour < MULTISETUP_COLOUR_COUNT; ++nColour)
            if (CDDSprite* pSwatch = m_pScene->GetSprite(SETUP_SWATCH_FIRST + MULTISETUP_COLOUR_COUNT * k + nColour))
                pSwatch->SetVisible(pHolder && pHolder->m_nColour == nColour);
        // The name comes from the lobby's campaign, so a nation it does not know, or a missing
        // campaign, leaves the field empty.
        const CNation* pNation = pHolder && m_pCampaign ? m_pCampaign->FindNation(pHolder->m_nNation) : nullptr;
        if (CTextBlock* pNationText = m_pScene->GetTextBlock(SETUP_TEXT_NATION_FIRST + k))
            pNationText->SetText(pNation ? SetupWide(pNation->GetName().GetText()) : u"");
        // A computer side is always ready.
        if (CDDSprite* pReady = m_pScene->GetSprite(SETUP_READY_ICON_FIRST + k))
            pReady->SetVisible(pHolder && pHolder->m_bFlag);
        if (CDDSprite* pNotReady = m_pScene->GetSprite(SETUP_NOT_READY_ICON_FIRST + k))
            pNotReady->SetVisible(pHolder && !pHolder->m_bFlag);
    }
    UpdateGoldText();
}

// The mark is set before anything can fail, so there is one attempt and a missing file is not
// tried again with each redraw. An army that already has generals is left alone. The tests stand
// in order: the file is opened after the player and the empty army are confirmed, and read after
// it is open.
void CDDModeMultiSetup::LoadArmyProfile()
{
    m_bProfileLoaded = true;
    CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    CLobbyArmy& army = m_Armies.GetLocalArmy();
    CFileStream stream;
    SLobbyProfileValues values;
    if (!pLocal || army.GetGenerals().GetCount() != 0 || !FILE_OpenFile(stream, CMultiSetupArmy::FILE_ID, "rb") ||
        !CLobbyArmyProfile::LoadArmyProfile(stream, army, std::max(0, pLocal->m_nOrderKey), values))
        return;
    if (values.nBonusTaken > 0)
        ShowMessage("LOCALTEXT_MULTISETUP_RECEIVED_BONUS_GOLD");
    // Saved values are taken over if they fit this lobby: the nation needs persons in the campaign
    // and the team must be 0 or 1. Otherwise the record keeps what it had.
    if (values.nNation != -1 && m_pCampaign && HasPersonsOfNation(values.nNation))
        pLocal->m_nNation = values.nNation;
    if (values.nTeam == 0 || values.nTeam == 1)
        pLocal->m_nSide = values.nTeam;
    LOG_Message(200, "CDDModeMultiSetup: the army profile gives %d generals\n", army.GetGenerals().GetCount());
    UpdateGoldText();
    // Nation, team and generals have just changed on this side, so both the record and the army go
    // to the partner.
    SendOwnRecord();
    m_pSession->GetMessenger().SendArmy(MULTISETUP_ALL_PLAYERS, -1, SYS_GetTime());
}

// Needs the local player's record and does nothing without it. Besides the army and the player's
// own values it passes on the nations of the players on the other team; those who share his team
// are left out. A failure is logged and not shown.
void CDDModeMultiSetup::SaveArmyProfile()
{
    const CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    if (!pLocal)
        return;
    SLobbyProfileValues values;
    values.nNation = pLocal->m_nNation;
    values.nTeam = pLocal->m_nSide;
    values.nColour = pLocal->m_nColour;
    std::vector<int32_t> others;
    for (const CMultiPlayerInfo* pPlayer : m_pSession->GetSlots().GetPlayers())
        if (pPlayer && pPlayer != pLocal && pPlayer->m_nSide != pLocal->m_nSide)
            others.push_back(pPlayer->m_nNation);
    CFileStream stream;
    const bool bSaved = FILE_OpenFile(stream, CMultiSetupArmy::FILE_ID, "wb") &&
                        CLobbyArmyProfile::SaveArmyProfile(stream, m_Armies.GetLocalArmy(), values, others);
    LOG_Message(200, "CDDModeMultiSetup: the army profile %s\n", bSaved ? "is saved" : "cannot be saved");
}

// Runs in Init and again on a client when the host's description arrives. It sets the gold back to
// the starting amount, so it is no mere redraw.
void CDDModeMultiSetup::ApplyGameInfo()
{
    m_Armies.GetLocalArmy().SetGold(m_SetupInfo.m_gameInfo.m_nGold);
    UpdateGoldText();
    if (!m_pScene)
        return;
    // The old picture goes before the same ids are used again, the sprite ahead of the image set
    // it draws from. If the map has no picture, the place stays empty.
    m_pScene->RemoveSprite(SETUP_MAP_PICTURE, true);
    m_pScene->RemoveImageSet(SETUP_SET_MAP, true);
    CMyString path;
    GAME_GetBattleMinimapPath(m_SetupInfo.m_gameInfo.m_mapName.GetText(), path);
    if (CDDImageSet* pSet = m_pScene->NewImageSet(path.GetText(), SETUP_SET_MAP, 1, 1, nullptr, false))
        m_pScene->NewSprite2(pSet, SETUP_MAP_PICTURE, 831, 99, 2);
}

// Callers use this after a change to the army, not just to the gold, because it refreshes the
// portraits as well.
void CDDModeMultiSetup::UpdateGoldText()
{
    if (!m_pScene)
        return;
    CLobbyArmy& army = m_Armies.GetLocalArmy();
    char szGold[24];
    // Pads the number to nine places: 500 becomes six blanks and "500".
    std::snprintf(szGold, sizeof(szGold), "%9ld", static_cast<long>(army.GetGold()));
    if (CTextBlock* pGold = m_pScene->GetTextBlock(SETUP_TEXT_GOLD))
        pGold->SetText(SetupWide(szGold));
    RefreshPortraits();
}

// Null tells the caller that there is no local player or no campaign, so a result other than null
// also vouches for m_pCampaign. The nation may have changed on return, hence callers read it
// afterwards.
CMultiPlayerInfo* CDDModeMultiSetup::TakeLocalNation()
{
    CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    if (!pLocal || !m_pCampaign)
        return nullptr;
    if (!HasPersonsOfNation(pLocal->m_nNation))
    {
        // The nation the record started with is not one of the lobby's campaign: the player takes
        // the campaign's first nation that has a ruler, so that his army has persons to come from.
        pLocal->m_nNation = FindFirstRulingNation();
        LOG_Message(200, "CDDModeMultiSetup: the local player takes nation %d\n", pLocal->m_nNation);
        SendOwnRecord();
        m_bRefreshSlots = true;
    }
    return pLocal;
}

// Keeps the person ids of the two armies apart: slot 0 counts from 1 and slot 1 from
// LOBBY_ARMY_ID_SPAN + 1, so with a span of 1000 that would be 1001. The army's own next id wins
// when it is higher. For slots 0 and 1 the partner's is 1 - nSlot; if his army has not arrived, an
// empty list stands in.
int32_t CDDModeMultiSetup::NextLocalPersonID()
{
    const CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    const int32_t nSlot = pLocal ? std::max(0, pLocal->m_nOrderKey) : 0;
    const CPersonList* pOther = m_Armies.GetReceivedArmy(1 - nSlot);
    return std::max(nSlot * LOBBY_ARMY_ID_SPAN + 1,
                    m_Armies.GetLocalArmy().GetNextPersonID(pOther ? *pOther : CPersonList()));
}

// The nation is settled first, because it picks the persons for the list. A ready player, a nation
// unknown to the campaign or an open dialog ends it here.
void CDDModeMultiSetup::ShowAvailableGenerals()
{
    CMultiPlayerInfo* pLocal = TakeLocalNation();
    CNation* pNation = pLocal ? m_pCampaign->FindNation(pLocal->m_nNation) : nullptr;
    if (!pLocal || pLocal->m_bFlag || !pNation || m_pDialog)
        return;
    CPersonList pool;
    for (CPerson* pPerson : m_pCampaign->GetPersonList())
        if (pPerson && pPerson->GetNationID() == pLocal->m_nNation && pPerson->IsAdult())
            pool.Add(pPerson);
    CLobbyArmy& army = m_Armies.GetLocalArmy();
    auto* pDialog =
        new CDDDlgMultisetupAvailableGenerals(pool, army.GetGenerals(), pNation, army.GetGold(), army.GetSources());
    // The pool only borrowed the campaign's persons, so it is emptied without deleting them before
    // it goes out of scope. The dialog has to be built before that, as it is given the pool.
    pool.Clear(false);
    NewDialog(pDialog);
}

// Gives the army a copy of the campaign's person under a new id, so the original stays untouched
// in the campaign. An id of -1 means that nobody was chosen. Whether there is room is asked before
// the copy is made.
void CDDModeMultiSetup::AddChosenGeneral(int32_t nSourceID)
{
    CLobbyArmy& army = m_Armies.GetLocalArmy();
    const CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    if (!pLocal || nSourceID == -1 || !m_pCampaign)
        return;
    if (army.GetHolders().IsFull())
    {
        ShowMessage("LOCALTEXT_MULTISETUP_ARMY_FULL");
        return;
    }
    CPerson* pSource = m_pCampaign->FindPerson(nSourceID);
    const int32_t nNewID = NextLocalPersonID();
    CPerson* pGeneral = pSource ? CLobbyPresetArmy::CopyGeneral(*pSource, nNewID) : nullptr;
    if (!pGeneral)
        return;
    // The copy serves as a general of the player's nation whatever job the original has.
    pGeneral->m_dwJob = PERSON_JOB_GENERAL;
    pGeneral->m_nNationID = pLocal->m_nNation;
    // If the army refuses him, the copy still belongs to this method and has to be deleted here.
    if (!army.AddGeneral(pGeneral))
    {
        delete pGeneral;
        ShowMessage("LOCALTEXT_MULTISETUP_ARMY_FULL");
        return;
    }
    // Ties the new id to the person it was copied from; ShowAvailableGenerals hands these pairs to
    // its dialog.
    army.RecordSource(nNewID, nSourceID);
    LOG_Message(200, "CDDModeMultiSetup: a general bought from the list (person %d), %d gold left\n", nSourceID,
                army.GetGold());
    UpdateGoldText();
    m_pSession->GetMessenger().SendArmy(MULTISETUP_ALL_PLAYERS, -1, SYS_GetTime());
    // The player meets the general he has just bought, once the list has gone.
    m_nInfoPendingID = nNewID;
}

// The steps depend on each other: the nation must be settled before the old army goes and the
// persons are picked by it, and the first new id is asked for after the disbanding, because it
// depends on the generals the army then holds. A ready player gets nothing.
void CDDModeMultiSetup::BuildPresetArmy()
{
    CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    if (!pLocal || pLocal->m_bFlag || !m_pCampaign)
        return;
    CLobbyArmy& army = m_Armies.GetLocalArmy();
    TakeLocalNation();
    DisbandArmy();
    std::vector<CPerson*> available;
    for (CPerson* pPerson : m_pCampaign->GetPersonList())
        if (pPerson && pPerson->GetNationID() == pLocal->m_nNation)
            available.push_back(pPerson);
    const int32_t nFirstID = NextLocalPersonID();
    const int32_t nBought = CLobbyPresetArmy::BuildPresetArmy(army, available, nFirstID,
                                                              CLobbyPresetArmy::DrawComposition(), FindLocalCapital());
    LOG_Message(200, "CDDModeMultiSetup: a preset army of %d generals, %d gold left\n", nBought, army.GetGold());
    UpdateGoldText();
    m_pSession->GetMessenger().SendArmy(MULTISETUP_ALL_PLAYERS, -1, SYS_GetTime());
}

// Reads m_pCampaign without a test, so callers check it first. The same holds for
// FindFirstRulingNation.
bool CDDModeMultiSetup::HasPersonsOfNation(int32_t nNationID) const
{
    for (const CPerson* pPerson : m_pCampaign->GetPersonList())
        if (pPerson && pPerson->GetNationID() == nNationID)
            return true;
    return false;
}

// First means the lowest nation id, not the first in the list: rulers of nations 7, 3 and 5 give
// 3. The job is a word of flags, so the ruler bit is tested and other bits do not matter. Without
// a ruler the result is -1.
int32_t CDDModeMultiSetup::FindFirstRulingNation() const
{
    int32_t nFirst = -1;
    for (const CPerson* pPerson : m_pCampaign->GetPersonList())
        if (pPerson && (pPerson->GetJob() & PERSON_JOB_RULER) && (nFirst == -1 || pPerson->GetNationID() < nFirst))
            nFirst = pPerson->GetNationID();
    return nFirst;
}

// A host alone in the session has nobody to tell and sends nothing. A client sends even while his
// own list holds one player.
void CDDModeMultiSetup::SendOwnRecord()
{
    if (m_pSession && (m_pSession->GetSlots().GetPlayers().GetCount() > 1 || !m_SetupInfo.m_bIsHost))
        m_pSession->GetMessenger().SendPlayers(MULTISETUP_ALL_PLAYERS, -1, SYS_GetTime());
}

// Becoming ready takes at least one general; taking it back has no condition. The change is sent
// before the redraw, which also hides the player's own arrows while he is ready.
void CDDModeMultiSetup::ToggleReady()
{
    CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    if (!pLocal)
        return;
    if (!pLocal->m_bFlag && m_Armies.GetLocalArmy().GetGenerals().GetCount() == 0)
    {
        ShowNotice("LOCALTEXT_MULTISETUP_EMPTY_ARMY");
        return;
    }
    pLocal->m_bFlag = !pLocal->m_bFlag;
    LOG_Message(200, "CDDModeMultiSetup: the local player is %s\n", pLocal->m_bFlag ? "ready" : "not ready");
    SendOwnRecord();
    RefreshSlots();
}

// Looks for the next nation and either changes to it at once, when there is no army to lose, or
// asks. In the second case m_nPendingNation keeps the choice until HandleDialogClosing gets a yes.
void CDDModeMultiSetup::AskNationChange(bool bForward)
{
    const CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    if (!pLocal || pLocal->m_bFlag || !m_pCampaign || m_pDialog)
        return;
    // The edition's order of nations, passing over those the lobby's campaign has no persons of.
    int32_t nNation = pLocal->m_nNation;
    const EEdition eEdition = GAME_GetEdition();
    // If the next nation has no persons and the one after it has, the walk stops at the second.
    // The step limit ends it when none fits, and the test below then returns without a change.
    for (int32_t nStep = 0; nStep < SETUP_NATION_STEPS; ++nStep)
    {
        nNation = bForward ? CMultiSetupSlots::GetNextNation(nNation, eEdition)
                           : CMultiSetupSlots::GetPreviousNation(nNation, eEdition);
        if (HasPersonsOfNation(nNation))
            break;
    }
    if (nNation == pLocal->m_nNation || !HasPersonsOfNation(nNation))
        return;
    m_nPendingNation = nNation;
    if (m_Armies.GetLocalArmy().GetGenerals().GetCount() == 0)
    {
        ChangeNation(nNation);
        return;
    }
    // A nation of his own costs the player his army: he is asked first.
    auto* pQuestion =
        new CDDDlgConfirm(CPoint2i(213, 171), FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT),
                          FILE_GetFileName(FILEID_BUTTON_OK_SMALL), FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL),
                          CPoint2i(65, 27), CPoint2i(333, 298), CPoint2i(433, 298),
                          "LOCALTEXT_MULTISETUP_CONFIRM_NATION_CHANGE", false, CONFIRM_FLAGS_YES_NO, true);
    // HandleDialogClosing knows this question by the id, as other confirm dialogs are of the same
    // class.
    pQuestion->m_nTextID = SETUP_NATION_DIALOG_ID;
    NewDialog(pQuestion);
}

// Tests the ready flag again, because this also runs later, from the answer to the question. The
// army is disbanded while the old nation still stands, and the capital's troops are reset after
// the new one is set. Record and army are both sent, since both have changed.
void CDDModeMultiSetup::ChangeNation(int32_t nNation)
{
    CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    if (!pLocal || pLocal->m_bFlag)
        return;
    DisbandArmy();
    pLocal->m_nNation = nNation;
    ResetCapitalTroops();
    LOG_Message(200, "CDDModeMultiSetup: the local player chooses nation %d\n", nNation);
    SendOwnRecord();
    m_pSession->GetMessenger().SendArmy(MULTISETUP_ALL_PLAYERS, -1, SYS_GetTime());
    RefreshSlots();
}

void CDDModeMultiSetup::ToggleTeam()
{
    CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    if (!pLocal || pLocal->m_bFlag)
        return;
    // The clamp brings a side outside the range to its nearest end before the flip: 0 gives 1, 1
    // gives 0, and -1 counts as 0 and gives 1.
    pLocal->m_nSide = 1 - std::clamp(pLocal->m_nSide, 0, 1);
    LOG_Message(200, "CDDModeMultiSetup: the local player is on team %d\n", pLocal->m_nSide);
    SendOwnRecord();
    RefreshSlots();
}

// The caller has tested the session and that the player is the host. StartFromHost comes last
// because it sets the start going; the tests before it change nothing. Success shows a message
// here, and the mode changes later, when SpecificAction sees the armies exchanged.
void CDDModeMultiSetup::PressStart()
{
    CMultiSetupSlots& slots = m_pSession->GetSlots();
    if (!slots.AreAllHumansReady())
        ShowNotice("LOCALTEXT_MULTISETUP_NOT_EVERYONE_IS_READY");
    else if (slots.GetHeldSlotCount() < MULTISETUP_SLOT_COUNT)
        ShowNotice("LOCALTEXT_MULTISETUP_ONLY_ONE_PLAYER");
    else if (!m_pSession->GetMessenger().StartFromHost(SYS_GetTime()))
        ShowNotice("LOCALTEXT_MULTISETUP_ONLY_ONE_PLAYER");
    else
    {
        ShowMessage("LOCALTEXT_MULTISETUP_STARTING");
        LOG_Message(200, "CDDModeMultiSetup: the host starts the battle\n");
    }
}

// The sender puts his own line into the history himself. The box is then emptied but keeps the
// focus, so he can type on; an empty line is not sent.
void CDDModeMultiSetup::SendChatLine()
{
    const std::u16string line = m_ChatBox.GetText();
    if (line.empty() || !m_pSession)
        return;
    m_pSession->GetMessenger().SendChatText(line, MULTISETUP_ALL_PLAYERS, -1, SYS_GetTime());
    const CMultiPlayerInfo* pLocal = m_pSession->GetSlots().GetLocalPlayer();
    ShowChatLine(pLocal && pLocal->GetName() ? pLocal->GetName() : u"", line);
    m_ChatBox.SetText(m_pScene, u"");
    m_ChatBox.SetFocus(m_pScene, true);
}

// The sender's name may come from the partner, so it is bounded before it enters the history.
void CDDModeMultiSetup::ShowChatLine(const std::u16string& sender, const std::u16string& text)
{
    m_ChatHistory.Add(
        CLobbyChatHistory::SaidLine(CPlayerNameFile::BoundName(sender.c_str(), PLAYER_NAME_MAX_CHARS), text));
    ShowChatHistory();
    DWORD nHeldBack = 0;
    // Every line reaches the history, but the log takes them at a limited rate. nHeldBack tells
    // how many went unlogged, and the log gives a line's length, not its words.
    if (!m_ChatLogLines.Take(SYS_GetTime(), nHeldBack))
        return;
    if (nHeldBack > 0)
        LOG_Message(200, "CDDModeMultiSetup: %u more chat lines went without a line each\n", nHeldBack);
    LOG_Message(200, "CDDModeMultiSetup: a chat line of %d characters\n", static_cast<int32_t>(text.size()));
}

// With bRestart the history begins anew with this notice instead of adding it. That is the case
// when a player leaves after the start was requested.
void CDDModeMultiSetup::ShowPlayerNotice(const std::u16string& name, const char* pTag, bool bRestart)
{
    const std::u16string line = CLobbyChatHistory::NoticeLine(name, SetupTagText(pTag));
    if (bRestart)
        m_ChatHistory.Restart(line);
    else
        m_ChatHistory.Add(line);
    ShowChatHistory();
    LOG_Message(200, "CDDModeMultiSetup: the chat tells %s\n", pTag);
}

void CDDModeMultiSetup::ShowChatHistory()
{
    if (CTextBlock* pHistory = m_pScene ? m_pScene->GetTextBlock(SETUP_TEXT_CHAT_HISTORY) : nullptr)
        pHistory->SetText(m_ChatHistory.GetText());
}

// A printable character is dropped when the line, with the player's name in front, would no longer
// fit the history. Others, such as backspace (8), skip that test, so a full line can still be
// shortened.
void CDDModeMultiSetup::TypeChatChar(WCHAR ch)
{
    const CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    const std::u16string name =
        CPlayerNameFile::BoundName(pLocal && pLocal->GetName() ? pLocal->GetName() : u"", PLAYER_NAME_MAX_CHARS);
    if (ch >= 32 && ch <= 126 && !m_ChatHistory.AcceptsChar(name, m_ChatBox.GetText(), ch))
        return;
    m_ChatBox.HandleChar(m_pScene, ch);
}

// While a dialog is open the notice is logged and dropped, not queued, so it does not push away a
// list or a question the player is busy with.
void CDDModeMultiSetup::ShowNotice(const char* pTag)
{
    LOG_Message(200, "CDDModeMultiSetup: the notice %s is shown\n", pTag);
    if (m_pDialog)
        return;
    const SSetupNoticePlace place = SetupNoticePlace(pTag);
    NewDialog(
        new CDDDlgClickableMessage(place.at, pTag, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT), place.textAt));
}

void CDDModeMultiSetup::ShowMessage(const char* pTag, const std::u16string& extra)
{
    // A name goes before the text ("Guesto has left the battle.").
    std::u16string text = extra.empty() ? SetupTagText(pTag) : extra + u" " + SetupTagText(pTag);
    if (CTextBlock* pMessage = m_pScene ? m_pScene->GetTextBlock(SETUP_TEXT_MESSAGE) : nullptr)
        pMessage->SetText(text);
    LOG_Message(200, "CDDModeMultiSetup: the message %s is shown\n", pTag);
}

// Back is asked before the guard, so the player can leave without a session, after a start or with
// the partner lost. The rest needs a session with a partner not lost and no start requested. After
// a host or join error back skips the earlier screen and goes to the main menu.
void CDDModeMultiSetup::HandleButtonRelease(const CPoint2i& point)
{
    const bool bStarted = m_pSession && m_pSession->GetMessenger().IsStartRequested();
    if (CLobbyScreenParts::IsOn(m_pScene, SETUP_BACK, point))
    {
        SignalModeChange(m_bHostError || m_bJoinError ? MODE_MENU
                                                      : (m_SetupInfo.m_bIsHost ? MODE_MCREATEGAME : MODE_MCONN));
        return;
    }
    if (!m_pSession || bStarted || m_bPartnerLost)
        return;
    if (CLobbyScreenParts::IsOn(m_pScene, SETUP_READY, point))
        ToggleReady();
    else if (CLobbyScreenParts::IsOn(m_pScene, SETUP_START, point) && m_SetupInfo.m_bIsHost)
        PressStart();
    else if (CLobbyScreenParts::IsOn(m_pScene, SETUP_PRESET_ARMY, point))
        BuildPresetArmy();
    else if (CLobbyScreenParts::IsOn(m_pScene, SETUP_AVAILABLE_GENERALS, point))
        ShowAvailableGenerals();
    else if (CLobbyScreenParts::IsOn(m_pScene, SETUP_REFILL_ARMY, point))
        RefillArmy();
    else if (CLobbyScreenParts::IsOn(m_pScene, SETUP_DISBAND_ARMY, point))
        PressDisband();
    for (int32_t k = 0; k < MULTISETUP_SLOT_COUNT; ++k)
        HandleSlotArrows(k, point);
}

// Sends a click in the player's own row to the handlers for his own record and one in another row
// to ChangeComputerSide. The handlers check the rights themselves, so a client's click on another
// slot changes nothing. One arrow at most is served per click.
void CDDModeMultiSetup::HandleSlotArrows(int32_t nSlot, const CPoint2i& point)
{
    for (int32_t nSprite : {SETUP_STATE_NEXT_FIRST, SETUP_STATE_PREVIOUS_FIRST})
        if (CLobbyScreenParts::IsOn(m_pScene, nSprite + nSlot, point))
        {
            ChangeSlotState(nSlot, nSprite == SETUP_STATE_NEXT_FIRST);
            return;
        }
    const CMultiPlayerInfo* pLocal = m_pSession->GetSlots().GetLocalPlayer();
    const bool bOwn = pLocal && pLocal->m_nOrderKey == nSlot && m_pSession->GetSlots().FindHumanPlayer(nSlot) == pLocal;
    for (int32_t nSprite : {SETUP_TEAM_FIRST, SETUP_NATION_NEXT_FIRST, SETUP_NATION_PREVIOUS_FIRST,
                            SETUP_COLOUR_NEXT_FIRST, SETUP_COLOUR_PREVIOUS_FIRST})
    {
        if (!CLobbyScreenParts::IsOn(m_pScene, nSprite + nSlot, point))
            continue;
        if (!bOwn)
            ChangeComputerSide(nSlot, nSprite);
        else if (nSprite == SETUP_TEAM_FIRST)
            ToggleTeam();
        else if (nSprite == SETUP_NATION_NEXT_FIRST || nSprite == SETUP_NATION_PREVIOUS_FIRST)
            AskNationChange(nSprite == SETUP_NATION_NEXT_FIRST);
        else
            ChangeColour(nSprite == SETUP_COLOUR_NEXT_FIRST);
        return;
    }
}

// CycleSlotState stands last in the test because it makes the change: it is reached once the
// player is known to be the host and not ready. When it returns false there is nothing to send.
void CDDModeMultiSetup::ChangeSlotState(int32_t nSlot, bool bForward)
{
    const CMultiPlayerInfo* pLocal = m_pSession->GetSlots().GetLocalPlayer();
    if (!m_SetupInfo.m_bIsHost || !pLocal || pLocal->m_bFlag || !m_pSession->GetSlots().CycleSlotState(nSlot, bForward))
        return;
    // A new computer side of a nation the lobby's campaign has no persons of takes the campaign's
    // first nation with a ruler, so that its army has persons to come from.
    if (CMultiPlayerInfo* pComputer = m_pSession->GetSlots().FindComputerPlayer(nSlot);
        pComputer && m_pCampaign && !HasPersonsOfNation(pComputer->m_nNation))
        pComputer->m_nNation = FindFirstRulingNation();
    // The slot state is the index, so the names have to follow the order of the state values.
    static constexpr const char* apStates[] = {"open", "human", "computer", "closed"};
    const CMultiPlayerInfo* pSide = m_pSession->GetSlots().FindComputerPlayer(nSlot);
    LOG_Message(200, "CDDModeMultiSetup: slot %d is %s (nation %d)\n", nSlot,
                apStates[m_pSession->GetSlots().GetSlotState(nSlot)], pSide ? pSide->m_nNation : -1);
    SendComputerSides(true);
    RefreshSlots();
}

// The host's way to set team, colour or nation of a computer side, with no question asked. nSprite
// is the FIRST id of the arrow's row, without the slot added, which is why it can be compared
// directly.
void CDDModeMultiSetup::ChangeComputerSide(int32_t nSlot, int32_t nSprite)
{
    CMultiSetupSlots& slots = m_pSession->GetSlots();
    CMultiPlayerInfo* pComputer = slots.FindComputerPlayer(nSlot);
    const CMultiPlayerInfo* pLocal = slots.GetLocalPlayer();
    if (!m_SetupInfo.m_bIsHost || !pComputer || !pLocal || pLocal->m_bFlag)
        return;
    if (nSprite == SETUP_TEAM_FIRST)
        pComputer->m_nSide = 1 - std::clamp(pComputer->m_nSide, 0, 1);
    else if (nSprite == SETUP_COLOUR_NEXT_FIRST || nSprite == SETUP_COLOUR_PREVIOUS_FIRST)
        slots.ChangeColour(*pComputer, nSprite == SETUP_COLOUR_NEXT_FIRST);
    else if (m_pCampaign)
    {
        // The edition's order of nations, passing over those the lobby's campaign has no persons of.
        int32_t nNation = pComputer->m_nNation;
        const EEdition eEdition = GAME_GetEdition();
        for (int32_t nStep = 0; nStep < SETUP_NATION_STEPS; ++nStep)
        {
            nNation = nSprite == SETUP_NATION_NEXT_FIRST ? CMultiSetupSlots::GetNextNation(nNation, eEdition)
                                                         : CMultiSetupSlots::GetPreviousNation(nNation, eEdition);
            if (HasPersonsOfNation(nNation))
                break;
        }
        // If the walk ended on a nation without persons, the side keeps the one it had.
        if (HasPersonsOfNation(nNation))
            pComputer->m_nNation = nNation;
    }
    LOG_Message(200, "CDDModeMultiSetup: the computer side of slot %d has nation %d, team %d, colour %d\n", nSlot,
                pComputer->m_nNation, pComputer->m_nSide, pComputer->m_nColour);
    SendComputerSides(false);
    RefreshSlots();
}

// The closed slots go along after a change of slot state; a new team, colour or nation does not
// touch them, so ChangeComputerSide leaves them out.
void CDDModeMultiSetup::SendComputerSides(bool bWithClosedSlots)
{
    // The host tells a partner only: alone in the session there is no one to tell.
    if (!m_pSession || m_pSession->GetSlots().GetPlayers().GetCount() < 2)
        return;
    CMultiSetupMessenger& messenger = m_pSession->GetMessenger();
    messenger.SendComputerPlayers(MULTISETUP_ALL_PLAYERS, -1, SYS_GetTime());
    if (bWithClosedSlots)
        messenger.SendClosedSlots(MULTISETUP_ALL_PLAYERS, -1, SYS_GetTime());
}

// A release is offered to DropCard first, so letting go of a card over a button does not press the
// button as well. Handled or not, the message then goes on to the base class.
LRESULT CDDModeMultiSetup::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    if (!m_pScene)
        return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
    switch (nMessage)
    {
    case WM_LBUTTONUP:
        if (!DropCard(point))
            HandleButtonRelease(point);
        break;
    case WM_LBUTTONDOWN:
        m_ChatBox.SetFocus(m_pScene, CLobbyScreenParts::IsOn(m_pScene, SETUP_CHAT_BOX, point));
        PickUpCard(point);
        break;
    case WM_MOUSEMOVE:
        DragCard(point);
        break;
    case WM_RBUTTONUP:
        OpenCardInfo(point);
        break;
    case WM_CHAR:
        // Enter arrives as '\r' and sends the line instead of being typed. Without the focus on
        // the chat box characters are ignored here.
        if (m_ChatBox.HasFocus() && (wParam == '\r' || wParam == '\n'))
            SendChatLine();
        else if (m_ChatBox.HasFocus())
            TypeChatChar(static_cast<WCHAR>(wParam));
        break;
    default:
        break;
    }
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

// After a failed host or join the closing of a dialog, whichever it is, leads to the main menu, as
// there is no session to return to. Otherwise the dialog's type tells what was decided: m_bYes
// confirms a purchase or the nation change, and without it neither takes place.
int32_t CDDModeMultiSetup::HandleDialogClosing(CDDDialog* pDialog)
{
    if (m_bHostError || m_bJoinError)
        SignalModeChange(MODE_MENU);
    else if (auto* pGenerals = dynamic_cast<CDDDlgMultisetupAvailableGenerals*>(pDialog))
    {
        if (pGenerals->m_bYes)
            AddChosenGeneral(pGenerals->GetSelectedPersonID());
    }
    else if (auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(pDialog);
             pQuestion && pQuestion->m_nTextID == SETUP_NATION_DIALOG_ID && pQuestion->m_bYes)
        ChangeNation(m_nPendingNation);
    else if (dynamic_cast<CDDDlgYarvGeneralInfo*>(pDialog) || dynamic_cast<CDDDlgPersonnelInfo*>(pDialog))
        LOG_Message(200, "CDDModeMultiSetup: the general's dialog is closed\n");
    // A general's own dialog may have changed what his card shows.
    UpdateGoldText();
    return 0;
}

namespace
{
CDDMode* BuildMultiSetup(CDDInterModeData* pRecord)
{
    return new CDDModeMultiSetup(pRecord);
}
// Ties the class name to the builder as the program starts; the builder passes the record on to
// the constructor, which deletes it.
const SModeClassRegistration s_multiSetupRegistration("CDDModeMultiSetup", BuildMultiSetup);
} // namespace
