// The set-up lobby's side of the exchange with the other peer: it sends the lobby's lists, its
// army, the start and chat lines, keeps which of them the peer acknowledged and sends again what
// was not acknowledged after 5 seconds; it reads what the peer sends into the slots and armies,
// acknowledging what it used. It also knows when the start has gone wrong: a partner who left
// after the start was asked for, or one who stopped answering, ends the lobby instead of leaving
// it waiting for ever.
#pragma once

#include "lobby/MultiSetupLink.h"
#include "lobby/MultiSetupSlots.h"
#include "shell/DPlayResendTable.h"

#include <string>

// After the start, a partner whose army has not arrived, or who has not acknowledged ours, within
// this time is taken as lost.
constexpr DWORD MULTISETUP_STALL_LIMIT_MS = 30000;

enum EMultiSetupReceived
{
    MULTISETUP_RECEIVED_NOTHING,       // refused, ignored or only an acknowledgement
    MULTISETUP_RECEIVED_SLOTS,         // a list changed: the slot panel is redrawn
    MULTISETUP_RECEIVED_ARMY,          // the partner's army was stored
    MULTISETUP_RECEIVED_START,         // the start is under way
    MULTISETUP_RECEIVED_START_REFUSED, // the start was asked for with a team empty
    MULTISETUP_RECEIVED_CHAT,          // a chat line arrived (GetLastChatLine)
};

class CMultiSetupMessenger
{
public:
    CMultiSetupMessenger(CMultiSetupSlots& slots, IMultiSetupArmies& armies, IMultiSetupLink& link, bool bIsHost);

    // The senders: to one player (his id and slot) or to all (MULTISETUP_ALL_PLAYERS and -1).
    void SendComputerPlayers(DPNID dpnid, int32_t nSlot, DWORD dwNow);
    void SendPlayers(DPNID dpnid, int32_t nSlot, DWORD dwNow);
    void SendClosedSlots(DPNID dpnid, int32_t nSlot, DWORD dwNow);
    // Nothing goes out for an empty army; what was acknowledged of the old one no longer counts.
    void SendArmy(DPNID dpnid, int32_t nSlot, DWORD dwNow);
    void SendStart(DPNID dpnid, int32_t nSlot, DWORD dwNow);
    // The line, cut to 200 characters, is kept to be sent again until acknowledged.
    void SendChatText(const std::u16string& text, DPNID dpnid, int32_t nSlot, DWORD dwNow);
    // The host's lists to every player, in the order humans, computer sides, closed slots.
    void SendLists(DWORD dwNow);

    // A message from a player of the session (the session layer dropped strangers).
    EMultiSetupReceived ReceiveMessage(DPNID dpnidSender, const BYTE* pData, DWORD nSize, DWORD dwNow);
    // Sends again, to the player who holds each other slot, what he has not acknowledged in time.
    void ResendUnacknowledged(DWORD dwNow);

    // The host's start button (after its own checks of readiness): the start goes to all; then,
    // when both teams are held, the start is under way, the received armies are dropped and the
    // local army goes to all. False when a team is empty (the screen says so).
    bool StartFromHost(DWORD dwNow);
    // Every other human slot acknowledged the local army and sent its own: the battle preparation
    // may begin.
    bool IsArmyExchangeComplete() const;
    // The session reported the player gone: his slot and colour are freed.
    void OnPlayerLeft(DPNID dpnid);
    // After the start was asked for, the partner left or stopped answering: the lobby must end.
    bool HasPartnerFailed(DWORD dwNow) const;

    bool IsStarting() const { return m_bStarting; }
    bool IsStartRequested() const { return m_bStartRequested; }
    bool IsAcknowledged(int32_t nSlot, BYTE nType) const { return m_Resend.IsAcknowledged(nSlot, nType); }
    // The sender's name (bounded) and the text of the last chat line received.
    const std::u16string& GetLastChatSender() const { return m_lastChatSender; }
    const std::u16string& GetLastChatText() const { return m_lastChatText; }

private:
    void Send(BYTE nType, const std::vector<BYTE>& message, DPNID dpnid, int32_t nSlot, DWORD dwNow);
    void Acknowledge(DPNID dpnid, BYTE nType);
    // The team check and, when it passes, the start's armies; false when a team is empty.
    bool BeginStart(DWORD dwNow);
    int32_t GetSenderSlot(DPNID dpnid) const;
    int32_t GetLocalSlot() const;
    EMultiSetupReceived ReceivePlayers(DPNID dpnidSender, BYTE nType, const BYTE* pData, DWORD nSize, DWORD dwNow);
    EMultiSetupReceived ReceiveClosedSlots(DPNID dpnidSender, const BYTE* pData, DWORD nSize);
    EMultiSetupReceived ReceiveArmy(DPNID dpnidSender, const BYTE* pData, DWORD nSize);
    EMultiSetupReceived ReceiveStart(DPNID dpnidSender, const BYTE* pData, DWORD nSize, DWORD dwNow);
    EMultiSetupReceived ReceiveChat(DPNID dpnidSender, const BYTE* pData, DWORD nSize);

    CMultiSetupSlots& m_Slots;
    IMultiSetupArmies& m_Armies;
    IMultiSetupLink& m_Link;
    bool m_bIsHost = false;
    CDPlayResendTable m_Resend;
    std::u16string m_chatSend;
    std::u16string m_lastChatSender;
    std::u16string m_lastChatText;
    bool m_bStarting = false;
    bool m_bStartRequested = false;
    bool m_bPlayerLeft = false;
    DWORD m_dwStartTime = 0;
};
