// What the preparation screens of a network battle tell one another: each player's battle set-up
// (his army's deployment, and on the host the battle's seed), his own formation set when he uses
// one, and chat lines. A set-up and a formation set are repeated every few seconds until the
// partner acknowledges them; a partner acknowledges every copy but keeps only the first. The
// screen goes on to the battle once it holds the set-up (and formation set) of every remote human
// player and every one of them has acknowledged its own.
//
// The network hands messages over on its own threads: Receive answers acknowledgements at once and
// queues the rest; the screen's frame works the queue (ProcessQueuedMessages). Every message is
// checked against its type's size before it is read; a message that does not read is dropped
// unacknowledged with a log line, so its sender repeats it.
#pragma once

#include "divisions/BattleInfo.h"
#include "divisions/FormationSet.h"
#include "shell/MultiSetupInfo.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CTctcNetworkExchange
{
public:
    static constexpr BYTE MESSAGE_BATTLE_INFO = 4;
    static constexpr BYTE MESSAGE_FORMATION_SET = 5;
    static constexpr BYTE MESSAGE_ACK = 10;
    static constexpr BYTE MESSAGE_CHAT = 13;
    static constexpr int32_t SLOT_COUNT = 2;
    static constexpr DWORD RESEND_MS = 5000;
    static constexpr int32_t CHAT_MAX_CHARS = 50;
    static constexpr DWORD CHAT_MESSAGE_BYTES = 1 + 2 * (CHAT_MAX_CHARS + 1);
    static constexpr DWORD ACK_MESSAGE_BYTES = 2;
    // Messages waiting for the screen's frame; more are dropped (set-ups are repeated anyway).
    static constexpr size_t MAX_QUEUED = 64;
    // The largest set-up or formation set taken from the network.
    static constexpr DWORD MAX_MESSAGE_BYTES = 4u << 20;

    // Sends the bytes to one player, or to every other player with nTo 0.
    using Sender = std::function<void(DPNID nTo, const std::vector<BYTE>& bytes)>;

    struct SChatLine
    {
        std::u16string sender;
        std::u16string text;
    };

    explicit CTctcNetworkExchange(CMultiSetupInfo& players);

    // The first network player of the lobby slot, else the first computer player of it; null.
    static CMultiPlayerInfo* FindPlayerBySlot(CMultiSetupInfo& players, int32_t nSlot);
    // The first network player whose session flags carry the host's bit; null.
    static CMultiPlayerInfo* FindHostPlayer(CMultiSetupInfo& players);

    // On the network's thread: an acknowledgement is noted, anything else queued. False when the
    // message was refused (empty, or too long to be any of the screen's).
    bool Receive(DPNID nSender, const BYTE* pData, DWORD nSize);
    // On the main thread: every queued message handled; set-ups, formation sets and chat lines
    // acknowledged to their sender. The chat lines that came, in order.
    std::vector<SChatLine> ProcessQueuedMessages(const Sender& send);

    // The player's set-up to everyone, its acknowledgements forgotten; nothing for a null set-up.
    void SendBattleInfo(CBattleInfo* pSetup, DWORD dwNow, const Sender& send);
    void SendFormationSet(CFormationSet& set, DWORD dwNow, const Sender& send);
    // At most 50 characters of the text, zero-filled; the bytes sent.
    std::vector<BYTE> SendChat(const std::u16string& text, const Sender& send);
    static std::vector<BYTE> MakeChatMessage(const std::u16string& text);

    // The wait of one frame: true when every remote human player has this machine's set-up (and
    // formation set) and has sent his own. Repeats what was not acknowledged after RESEND_MS.
    bool IsEverythingIn(CBattleInfo* pOwnSetup, bool bOwnUsesDefaultFormations, CFormationSet& ownSet, DPNID nLocal,
                        DWORD dwNow, const Sender& send);

    // Every remote network player's army of the set-up becomes the army of the set-up received from
    // him. The formation sets of armies that use their own are handed to writeSet (army, set).
    void TakeOverRemoteArmies(CBattleInfo& setup, DPNID nLocal,
                              const std::function<void(int32_t nArmy, CFormationSet& set)>& writeSet);
    // On a guest: both seeds of the host's set-up, and its hour, weather and map values, into the
    // set-up; false without a host's set-up.
    bool TakeHostBattleValues(CBattleInfo& setup);
    // A digest of the set-up's bytes: the programs of one battle log it to show they start alike.
    static uint64_t DigestSetup(CBattleInfo& setup);

    // A player left: his record goes over to the computer players, his army to the computer. The
    // name he had, empty without one.
    std::u16string PlayerLeft(DPNID nPlayer, CBattleInfo* pOwnSetup);
    bool HasOpponentLeft() const { return m_bOpponentLeft; }
    void ClearOpponentLeft() { m_bOpponentLeft = false; }

    bool HasReceivedSetup(int32_t nSlot) const;
    bool IsSetupAcknowledged(int32_t nSlot) const;

private:
    struct SSlotState
    {
        bool bSetupReceived = false;
        bool bSetReceived = false;
        bool bSetupAcked = false;
        bool bSetAcked = false;
        bool bChatAcked = false;
        std::unique_ptr<CBattleInfo> pSetup;
        std::unique_ptr<CFormationSet> pSet;
    };
    struct SQueued
    {
        DPNID nSender = 0;
        std::vector<BYTE> bytes;
    };

    int32_t FindSlotOfPlayer(DPNID nPlayer);
    static bool IsValidSlot(int32_t nSlot) { return nSlot >= 0 && nSlot < SLOT_COUNT; }
    void HandleQueued(const SQueued& message, const Sender& send, std::vector<SChatLine>& chat);
    void TakeSetup(int32_t nSlot, const SQueued& message, const Sender& send);
    void TakeFormationSet(int32_t nSlot, const SQueued& message, const Sender& send);
    bool TakeChat(const SQueued& message, const Sender& send, SChatLine& line);
    bool IsSlotDone(int32_t nSlot, CBattleInfo* pOwnSetup, bool bOwnUsesDefaultFormations, CFormationSet& ownSet,
                    DWORD dwNow, const Sender& send);
    static std::vector<BYTE> WithType(BYTE nType, const std::vector<BYTE>& image);

    CMultiSetupInfo& m_Players;
    SSlotState m_aSlots[SLOT_COUNT];
    std::mutex m_QueueLock;
    std::deque<SQueued> m_Queue;
    // The acknowledged flags are set from the network's thread.
    std::mutex m_AckLock;
    DWORD m_dwSetupSentAt = 0;
    DWORD m_dwSetSentAt = 0;
    bool m_bSetupSent = false;
    bool m_bSetSent = false;
    bool m_bOpponentLeft = false;
};
