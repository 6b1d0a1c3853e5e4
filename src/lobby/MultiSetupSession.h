// The set-up lobby's end of the network session: it turns what the session reports (a player
// entered or left, a connection asked for, a message arrived) into the lobby's slots and exchange,
// and runs the exchange's frame (the host's lists once a player came, the resends). The lobby
// screen owns one and hands it the session's messages; the tests run two on loopback.
#pragma once

#include "lobby/MultiSetupMessenger.h"
#include "shell/MultiplayerGameInfo.h"

#include <memory>
#include <string>
#include <utility>

class CDPlayManager;

class CMultiSetupSession : public IMultiSetupLink
{
public:
    // localVersion: this program's version text, which the host's game description must carry.
    CMultiSetupSession(CDPlayManager& manager, IMultiSetupArmies& armies, bool bIsHost,
                       const CMyWideString& localVersion, bool bSkipFiveColours = false);

    HRESULT Send(DPNID dpnid, const std::vector<BYTE>& message) override;
    // The session's report, on the main thread. E_FAIL refuses a connection the lobby cannot take;
    // otherwise 0, or the session's failure when a player's details cannot be fetched.
    HRESULT HandleDirectPlayMessage(DWORD dwMessageId, void* pMessage, DWORD dwNow);
    // Every frame: the host's lists after a player came, then the resends.
    void Frame(DWORD dwNow);

    CMultiSetupSlots& GetSlots() { return m_Slots; }
    CMultiSetupMessenger& GetMessenger() { return m_Messenger; }
    // What the last message received changed.
    EMultiSetupReceived GetLastReceived() const { return m_eLastReceived; }
    // The host's game description, once the host's player was reported (a client only).
    const CMultiplayerGameInfo* GetHostGame() const { return m_bHostGameKnown ? &m_HostGame : nullptr; }
    // The host runs another version of the program: the client must leave.
    bool IsVersionRefused() const { return m_bVersionRefused; }
    // The name (bounded) of the player the last report of a departure named; empty when it named
    // none other than the local player.
    const std::u16string& GetLeftPlayerName() const { return m_leftPlayerName; }
    // The name (bounded) of a player who joined since the last call, the host's own entry apart;
    // empty when none.
    std::u16string TakeJoinedPlayerName() { return std::exchange(m_joinedPlayerName, std::u16string()); }
    // The host's game description arrived since the last call (a client only).
    bool TakeHostGameArrived() { return std::exchange(m_bHostGameArrived, false); }

private:
    HRESULT OnCreatePlayer(const SDPNMsgCreatePlayer& message);
    void ReadHostGame(const SDPNPlayerInfo& info);

    CDPlayManager& m_Manager;
    bool m_bIsHost = false;
    CMyWideString m_localVersion;
    CMultiSetupSlots m_Slots;
    CMultiSetupMessenger m_Messenger;
    bool m_bSendLists = false;
    EMultiSetupReceived m_eLastReceived = MULTISETUP_RECEIVED_NOTHING;
    CMultiplayerGameInfo m_HostGame;
    bool m_bHostGameKnown = false;
    bool m_bVersionRefused = false;
    std::u16string m_leftPlayerName;
    std::u16string m_joinedPlayerName;
    bool m_bHostGameArrived = false;
};
