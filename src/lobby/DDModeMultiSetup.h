// The set-up lobby: the two players of a network battle meet here. The host's program hosts the
// session, the other's joins it; each holds a slot with a team, buys his army (the preset army),
// marks himself ready and chats; the host starts, the armies are exchanged, and both programs go
// on to the battle together. A partner who leaves is shown as gone and his slot is open again; a
// partner lost after the start ends the lobby with a message instead of leaving it waiting.
#pragma once

#include "foundation/LogLineBudget.h"
#include "lobby/LobbyArmies.h"
#include "lobby/LobbyChatHistory.h"
#include "lobby/LobbyScreenParts.h"
#include "lobby/MultiSetupSession.h"
#include "shell/DDMode.h"
#include "shell/MultiSetupInfo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CCampaignData;
class CCastle;
class CDDSprite;
class CPerson;
class CTctcInfo;

class CDDModeMultiSetup : public CDDMode
{
public:
    explicit CDDModeMultiSetup(CDDInterModeData* pRecord);
    ~CDDModeMultiSetup() override;

    HRESULT HandleDirectPlayMessage(DWORD dwMessageType, void* pMessage, DPNID dpnidPlayer) override;
    void SignalModeChange(int32_t nMode) override;
    int32_t Init() override;
    int32_t SpecificAction() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    int32_t HandleDialogClosing(CDDDialog* pDialog) override;
    void Release() override;
    bool CanAcceptPlayer() override;

    // Redraws the two slots' names, teams and ready marks.
    void RefreshSlots();
    // The gold of the game and its battle map's picture.
    void ApplyGameInfo();
    // The local player's preset army, built when his army is empty; sent to the partner.
    void BuildPresetArmy();
    // The available-generals dialog over the local nation's persons; a general picked there and
    // confirmed is bought into the army (AddChosenGeneral).
    void ShowAvailableGenerals();
    void AddChosenGeneral(int32_t nSourceID);
    // The army panel: the twelve holders, and the cards of the generals on the holders they hold.
    void BuildArmyPanel();
    void PlacePortrait(CPerson& general, int32_t nHolder);
    void UpdatePortraitStatus(CDDSprite* pCard, CPerson& general);
    void RefreshPortraits();
    // A card carried by the mouse: dropped on another card, command passes when one of the two
    // commands; dropped on the generals button, the general is dismissed; else it goes back.
    // The refill button: the capital tops the generals' troops up from its stocks, or, in the
    // editions that pay for soldiers, they are bought with the gold; sent to the partner.
    void RefillArmy();
    // The disband button (and a preset army or a new nation): every general leaves, his soldiers
    // go back to the capital, the gold comes back whole.
    void DisbandArmy();
    // The capitals of the lobby's campaign take the lobby's soldier stocks again.
    void ResetCapitalTroops();
    // The general's own dialog: the general-info pop-up, or the person card in the editions that
    // show one; a right click on his card opens it.
    void ShowGeneralInfo(CPerson& general);
    // The colour arrows of the own slot: the next or previous free colour.
    void ChangeColour(bool bUp);
    // The host's arrows of a slot no human holds: its state (computer, open, closed), and a
    // computer side's nation, team and colour. Sent to the partner while one is in the session.
    void ChangeSlotState(int32_t nSlot, bool bForward);
    void ChangeComputerSide(int32_t nSlot, int32_t nSprite);
    // The computer sides' armies, built by the host's program when the preparation begins and kept
    // as the armies of their slots.
    void BuildComputerArmies();
    void PickUpCard(const CPoint2i& point);
    void DragCard(const CPoint2i& point);
    bool DropCard(const CPoint2i& point);
    // The army kept from the last network battle, read once the local player has his slot; and
    // saved when the battle's preparation begins.
    void LoadArmyProfile();
    void SaveArmyProfile();
    // The record of the preparation screens: the two sides, the map, the players; the battle's
    // generals written to their file first. Null, with a log line, when it cannot be made.
    CTctcInfo* BuildTctcInfo();
    // Every general of both lobby armies into the battle's person file, the second slot's with
    // ids of their own; the commander of each slot's army (-1 without one). The count written, -1
    // when the file cannot be written.
    int32_t WriteBattlePersons(int32_t nLocalSlot, int32_t (&anSlotCommanders)[MULTISETUP_SLOT_COUNT]);

    CMultiSetupSession* GetSession() const { return m_pSession.get(); }

private:
    bool OpenSession();
    // The capital of the local player's nation in the lobby's campaign; null without one.
    CCastle* FindLocalCapital() const;
    void BuildColourSwatches();
    // The disband button, while the player is not ready: the army disbanded and sent.
    void PressDisband();
    bool OpenCardInfo(const CPoint2i& point);
    void HandleButtonRelease(const CPoint2i& point);
    // The arrows of slot k: the own slot's, or a computer side's for the host.
    void HandleSlotArrows(int32_t nSlot, const CPoint2i& point);
    void SendComputerSides(bool bWithClosedSlots);
    void ToggleReady();
    void ToggleTeam();
    // The nation arrows: the next or previous nation of the edition that the lobby's campaign has
    // persons of; an army already bought is disbanded, after a question.
    void AskNationChange(bool bForward);
    void ChangeNation(int32_t nNation);
    void PressStart();
    void SendChatLine();
    void SendOwnRecord();
    void ShowMessage(const char* pTag, const std::u16string& extra = u"");
    // A notice the player clicks away (the lobby's message dialog); the one open stays.
    void ShowNotice(const char* pTag);
    void ShowChatLine(const std::u16string& sender, const std::u16string& text);
    // Who came or went, in the history; after the start a departure begins it again.
    void ShowPlayerNotice(const std::u16string& name, const char* pTag, bool bRestart);
    void ShowChatHistory();
    // What the session reported of players who came or went and of the host's game.
    void ApplyPlayerChanges(DWORD dwMessageType);
    // A character typed into the chat box; the history refuses one a word could not hold.
    void TypeChatChar(WCHAR ch);
    void UpdateGoldText();
    void CheckPartner(DWORD dwNow);
    void LoadCampaign();
    bool HasPersonsOfNation(int32_t nNationID) const;
    // The local player's nation, made one of the lobby's campaign when it is not; null without one.
    CMultiPlayerInfo* TakeLocalNation();
    int32_t NextLocalPersonID();
    int32_t FindFirstRulingNation() const;

    CMultiSetupInfo m_SetupInfo;
    CLobbyArmies m_Armies;
    std::unique_ptr<CMultiSetupSession> m_pSession;
    std::unique_ptr<CCampaignData> m_pCampaign;
    CLobbyTextBox m_ChatBox{LOBBY_FIELD_PRINTABLE, MULTISETUP_CHAT_MAX_CHARS};
    CLobbyChatHistory m_ChatHistory{SLobbyChatMeasure{}};
    // A peer may chat as fast as the line carries it: the log takes a few chat lines a second.
    static constexpr DWORD CHAT_LOG_LINES_PER_SECOND = 10;
    CLogLineBudget m_ChatLogLines{CHAT_LOG_LINES_PER_SECOND};
    bool m_bHostError = false;
    bool m_bJoinError = false;
    bool m_bRefreshSlots = true;
    bool m_bPartnerLost = false;
    // A player left since the last frame.
    bool m_bPlayerLeft = false;
    bool m_bBattleAsked = false;
    bool m_bProfileLoaded = false;
    // The cards shown, by sprite id.
    std::vector<int32_t> m_CardIDs;
    // What each card shows (portrait and name), to know a card whose id a new general took.
    std::map<int32_t, std::u16string> m_CardLooks;
    int32_t m_nDraggedCard = -1;
    int32_t m_nPendingNation = -1;
    // A general just bought whose pop-up opens when the list has closed (-1 none).
    int32_t m_nInfoPendingID = -1;
};
