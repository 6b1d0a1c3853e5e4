/*
 * Carries the lobby exchange in both directions. The senders build a message from the slots or the
 * local army and pass through Send, which notes the time in m_Resend; ResendUnacknowledged, called
 * regularly, repeats through the same senders what a partner has not confirmed. Incoming bytes
 * enter at ReceiveMessage, which hands them by their first byte to a reader that checks,
 * acknowledges and applies them. The start runs through BeginStart on host and client alike: the
 * start message goes ahead of the armies, and the exchange is complete once each partner's army is
 * both received and acknowledged.
 */
#include "lobby/MultiSetupMessenger.h"

#include "lobby/MultiSetupMessage.h"
#include "lobby/PlayerNameFile.h"

CMultiSetupMessenger::CMultiSetupMessenger(CMultiSetupSlots& slots, IMultiSetupArmies& armies, IMultiSetupLink& link,
                                           bool bIsHost)
    : m_Slots(slots), m_Armies(armies), m_Link(link), m_bIsHost(bIsHost)
{
}

// The send is noted before the bytes go out, and the link's result is not looked at: a message
// that got lost shows itself by its missing acknowledgement and is repeated by
// ResendUnacknowledged.
void CMultiSetupMessenger::Send(BYTE nType, const std::vector<BYTE>& message, DPNID dpnid, int32_t nSlot, DWORD dwNow)
{
    m_Resend.OnSent(nSlot, nType, dwNow);
    m_Link.Send(dpnid, message);
}

void CMultiSetupMessenger::SendComputerPlayers(DPNID dpnid, int32_t nSlot, DWORD dwNow)
{
    Send(MULTISETUP_MSG_COMPUTER_PLAYERS,
         MULTISETUP_BuildPlayersMessage(MULTISETUP_MSG_COMPUTER_PLAYERS, m_Slots.GetComputerPlayers()), dpnid, nSlot,
         dwNow);
}

void CMultiSetupMessenger::SendPlayers(DPNID dpnid, int32_t nSlot, DWORD dwNow)
{
    Send(MULTISETUP_MSG_PLAYERS, MULTISETUP_BuildPlayersMessage(MULTISETUP_MSG_PLAYERS, m_Slots.GetPlayers()), dpnid,
         nSlot, dwNow);
}

void CMultiSetupMessenger::SendClosedSlots(DPNID dpnid, int32_t nSlot, DWORD dwNow)
{
    Send(MULTISETUP_MSG_CLOSED_SLOTS, MULTISETUP_BuildClosedSlotsMessage(m_Slots.GetClosedSlots()), dpnid, nSlot,
         dwNow);
}

void CMultiSetupMessenger::SendArmy(DPNID dpnid, int32_t nSlot, DWORD dwNow)
{
    // The old acknowledgement is dropped even when no message follows, so IsArmyExchangeComplete
    // cannot count a confirmation that belonged to an earlier army.
    m_Resend.ClearAcknowledged(nSlot, MULTISETUP_MSG_ARMY);
    const std::vector<BYTE> message = m_Armies.BuildLocalArmyMessage();
    if (!message.empty())
        Send(MULTISETUP_MSG_ARMY, message, dpnid, nSlot, dwNow);
}

void CMultiSetupMessenger::SendStart(DPNID dpnid, int32_t nSlot, DWORD dwNow)
{
    Send(MULTISETUP_MSG_START, MULTISETUP_BuildStartMessage(), dpnid, nSlot, dwNow);
}

void CMultiSetupMessenger::SendChatText(const std::u16string& text, DPNID dpnid, int32_t nSlot, DWORD dwNow)
{
    // substr builds a new string before the assignment, so text may be m_chatSend itself, as it is
    // when ResendUnacknowledged repeats the line.
    m_chatSend = text.substr(0, MULTISETUP_CHAT_MAX_CHARS);
    Send(MULTISETUP_MSG_CHAT, MULTISETUP_BuildChatMessage(m_chatSend), dpnid, nSlot, dwNow);
}

void CMultiSetupMessenger::SendLists(DWORD dwNow)
{
    // Humans go first because ApplyComputerPlayers on the receiving side drops a computer side
    // whose slot a human holds, and it judges that by the human slots known at that moment.
    SendPlayers(MULTISETUP_ALL_PLAYERS, -1, dwNow);
    SendComputerPlayers(MULTISETUP_ALL_PLAYERS, -1, dwNow);
    SendClosedSlots(MULTISETUP_ALL_PLAYERS, -1, dwNow);
}

// An acknowledgement bypasses Send and is not noted in m_Resend, so it is never repeated by
// itself. If it is lost, the partner sends his message again and that brings out a new one.
void CMultiSetupMessenger::Acknowledge(DPNID dpnid, BYTE nType)
{
    const BYTE ack[2] = {DPMSG_ACK, nType};
    m_Link.Send(dpnid, std::vector<BYTE>(ack, ack + 2));
}

// Gives -1 for an unknown player, and also passes on a negative m_nOrderKey, so callers test for a
// value below 0 before using it as a slot.
int32_t CMultiSetupMessenger::GetSenderSlot(DPNID dpnid) const
{
    const CMultiPlayerInfo* pSender = m_Slots.FindPlayerByID(dpnid);
    return pSender ? pSender->m_nOrderKey : -1;
}

int32_t CMultiSetupMessenger::GetLocalSlot() const
{
    const CMultiPlayerInfo* pLocal = m_Slots.GetLocalPlayer();
    return pLocal ? pLocal->m_nOrderKey : -1;
}

EMultiSetupReceived CMultiSetupMessenger::ReceiveMessage(DPNID dpnidSender, const BYTE* pData, DWORD nSize, DWORD dwNow)
{
    // The size is tested before pData[0] is read as the message type. A sender without a player
    // record is ignored without an acknowledgement, as his slot could not be told.
    if (!pData || nSize == 0 || !m_Slots.FindPlayerByID(dpnidSender))
        return MULTISETUP_RECEIVED_NOTHING;
    switch (pData[0])
    {
    case DPMSG_ACK:
    {
        BYTE nType = 0;
        // An acknowledgement carries the type it confirms; together with the sender's slot this
        // marks one entry of the resend table. Nothing is reported to the caller because no slot,
        // army or chat line changed.
        if (DPLAY_ReadAck(pData, nSize, nType))
            m_Resend.OnAcknowledged(GetSenderSlot(dpnidSender), nType);
        return MULTISETUP_RECEIVED_NOTHING;
    }
    case MULTISETUP_MSG_COMPUTER_PLAYERS:
    case MULTISETUP_MSG_PLAYERS:
        return ReceivePlayers(dpnidSender, pData[0], pData, nSize, dwNow);
    case MULTISETUP_MSG_CLOSED_SLOTS:
        return ReceiveClosedSlots(dpnidSender, pData, nSize);
    case MULTISETUP_MSG_ARMY:
        return ReceiveArmy(dpnidSender, pData, nSize);
    case MULTISETUP_MSG_START:
        return ReceiveStart(dpnidSender, pData, nSize, dwNow);
    case MULTISETUP_MSG_CHAT:
        return ReceiveChat(dpnidSender, pData, nSize);
    default:
        return MULTISETUP_RECEIVED_NOTHING;
    }
}

EMultiSetupReceived CMultiSetupMessenger::ReceivePlayers(DPNID dpnidSender, BYTE nType, const BYTE* pData, DWORD nSize,
                                                         DWORD dwNow)
{
    CMultiPlayerInfoList received;
    if (!MULTISETUP_ReadPlayersMessage(pData, nSize, nType, received))
        return MULTISETUP_RECEIVED_NOTHING;
    // Acknowledged before the host's own test below: a list that the host reads but does not apply
    // must still be confirmed, or the client would go on repeating it.
    Acknowledge(dpnidSender, nType);
    if (nType == MULTISETUP_MSG_COMPUTER_PLAYERS)
    {
        // The host owns the computer sides: a client's list of them changes nothing there.
        if (m_bIsHost)
            return MULTISETUP_RECEIVED_NOTHING;
        // ApplyComputerPlayers takes the records out of received and owns them afterwards, whereas
        // ApplyPlayers below copies from them and leaves them in the list.
        m_Slots.ApplyComputerPlayers(received);
        return MULTISETUP_RECEIVED_SLOTS;
    }
    m_Slots.ApplyPlayers(received, m_bIsHost);
    SendArmy(MULTISETUP_ALL_PLAYERS, -1, dwNow);
    return MULTISETUP_RECEIVED_SLOTS;
}

EMultiSetupReceived CMultiSetupMessenger::ReceiveClosedSlots(DPNID dpnidSender, const BYTE* pData, DWORD nSize)
{
    CIntList received;
    if (!MULTISETUP_ReadClosedSlotsMessage(pData, nSize, received))
        return MULTISETUP_RECEIVED_NOTHING;
    // Confirmed on the host too, although he ignores the content, so that the sender stops
    // repeating it.
    Acknowledge(dpnidSender, MULTISETUP_MSG_CLOSED_SLOTS);
    // The host owns the slots' states.
    if (m_bIsHost)
        return MULTISETUP_RECEIVED_NOTHING;
    m_Slots.ApplyClosedSlots(received);
    return MULTISETUP_RECEIVED_SLOTS;
}

EMultiSetupReceived CMultiSetupMessenger::ReceiveArmy(DPNID dpnidSender, const BYTE* pData, DWORD nSize)
{
    const int32_t nSlot = GetSenderSlot(dpnidSender);
    // Without a slot there is nowhere to store the army. It stays unacknowledged, and a partner
    // whose start is under way sends it again later.
    if (nSlot < 0 || !m_Armies.StoreReceivedArmy(nSlot, pData, nSize))
        return MULTISETUP_RECEIVED_NOTHING;
    // The acknowledgement depends on the army now counting as received, not merely on the store
    // call having succeeded. Confirming earlier would end the partner's resends while
    // IsArmyExchangeComplete still waits for his army.
    if (m_Armies.HasReceivedArmy(nSlot))
        Acknowledge(dpnidSender, MULTISETUP_MSG_ARMY);
    return MULTISETUP_RECEIVED_ARMY;
}

EMultiSetupReceived CMultiSetupMessenger::ReceiveStart(DPNID dpnidSender, const BYTE* pData, DWORD nSize, DWORD dwNow)
{
    // Before the host's list gave this peer its slot, the start cannot be answered: it comes again.
    if (!MULTISETUP_ReadStartMessage(pData, nSize) || GetLocalSlot() < 0)
        return MULTISETUP_RECEIVED_NOTHING;
    // The start is confirmed even when BeginStart then refuses it for an empty team; the
    // confirmation says that the message was read, not that the battle begins.
    Acknowledge(dpnidSender, MULTISETUP_MSG_START);
    return BeginStart(dwNow) ? MULTISETUP_RECEIVED_START : MULTISETUP_RECEIVED_START_REFUSED;
}

EMultiSetupReceived CMultiSetupMessenger::ReceiveChat(DPNID dpnidSender, const BYTE* pData, DWORD nSize)
{
    std::u16string text;
    if (!MULTISETUP_ReadChatMessage(pData, nSize, text))
        return MULTISETUP_RECEIVED_NOTHING;
    Acknowledge(dpnidSender, MULTISETUP_MSG_CHAT);
    const CMultiPlayerInfo* pSender = m_Slots.FindPlayerByID(dpnidSender);
    m_lastChatSender = CPlayerNameFile::BoundName(pSender ? pSender->GetName() : nullptr, PLAYER_NAME_MAX_CHARS);
    m_lastChatText = text;
    return MULTISETUP_RECEIVED_CHAT;
}

void CMultiSetupMessenger::ResendUnacknowledged(DWORD dwNow)
{
    // The army is missing from this list on purpose and is handled after the loop. The repeats are
    // built anew from the present slots, so a partner gets the current lists and not the bytes
    // first sent.
    const BYTE types[] = {MULTISETUP_MSG_COMPUTER_PLAYERS, MULTISETUP_MSG_PLAYERS, MULTISETUP_MSG_CLOSED_SLOTS,
                          MULTISETUP_MSG_START, MULTISETUP_MSG_CHAT};
    for (int32_t nSlot = 0; nSlot < MULTISETUP_SLOT_COUNT; ++nSlot)
    {
        const CMultiPlayerInfo* pPartner = m_Slots.FindHumanPlayer(nSlot);
        if (!pPartner || pPartner == m_Slots.GetLocalPlayer())
            continue;
        const DPNID dpnid = pPartner->m_dpnid;
        for (BYTE nType : types)
        {
            if (!m_Resend.NeedsResend(nSlot, nType, dwNow))
                continue;
            // The last branch takes whatever type is left, which is chat now. A type added to the
            // array needs its own branch here, or it would go out as a chat line.
            if (nType == MULTISETUP_MSG_COMPUTER_PLAYERS)
                SendComputerPlayers(dpnid, nSlot, dwNow);
            else if (nType == MULTISETUP_MSG_PLAYERS)
                SendPlayers(dpnid, nSlot, dwNow);
            else if (nType == MULTISETUP_MSG_CLOSED_SLOTS)
                SendClosedSlots(dpnid, nSlot, dwNow);
            else if (nType == MULTISETUP_MSG_START)
                SendStart(dpnid, nSlot, dwNow);
            else
                SendChatText(m_chatSend, dpnid, nSlot, dwNow);
        }
        // The army last: a peer that had missed the players' list or the start reads them first, and
        // then has the slot it stores the army under and no start still to come that would drop it.
        if (m_bStarting && m_Resend.NeedsResend(nSlot, MULTISETUP_MSG_ARMY, dwNow))
            SendArmy(dpnid, nSlot, dwNow);
    }
}

bool CMultiSetupMessenger::StartFromHost(DWORD dwNow)
{
    // The start must leave before BeginStart sends the army: the partner drops the armies he holds
    // when his own start begins, so an army that overtook the start would be lost. It goes out
    // before the team check, which each side makes for itself.
    SendStart(MULTISETUP_ALL_PLAYERS, -1, dwNow);
    return BeginStart(dwNow);
}

bool CMultiSetupMessenger::BeginStart(DWORD dwNow)
{
    // CheckTeams returns true when a team is empty, so this is the refusal. It also takes back a
    // start already under way, while m_bStartRequested keeps its value.
    if (m_Slots.CheckTeams())
    {
        m_bStarting = false;
        m_Slots.SetStartUnderWay(false);
        return false;
    }
    // Only the start itself drops the armies received before: a start message sent again (its
    // acknowledgement lost) must not drop the partner's army, which he will not send again once
    // it was acknowledged.
    if (!m_bStarting)
    {
        m_dwStartTime = dwNow;
        m_Armies.ClearReceivedArmies();
    }
    m_bStarting = true;
    m_Slots.SetStartUnderWay(true);
    SendArmy(MULTISETUP_ALL_PLAYERS, -1, dwNow);
    m_bStartRequested = true;
    return true;
}

bool CMultiSetupMessenger::IsArmyExchangeComplete() const
{
    const int32_t nLocalSlot = GetLocalSlot();
    for (int32_t nSlot = 0; nSlot < MULTISETUP_SLOT_COUNT; ++nSlot)
    {
        // The local slot and slots without a human exchange nothing. With no human partner at all
        // the loop finds nothing to wait for and the result is true.
        if (nSlot == nLocalSlot || !m_Slots.IsHumanSlot(nSlot))
            continue;
        if (!m_Resend.IsAcknowledged(nSlot, MULTISETUP_MSG_ARMY) || !m_Armies.HasReceivedArmy(nSlot))
            return false;
    }
    return true;
}

void CMultiSetupMessenger::OnPlayerLeft(DPNID dpnid)
{
    // Before the start a leaving partner only frees his slot; after it, the lobby cannot go on.
    if (m_Slots.RemoveHumanPlayer(dpnid) && m_bStartRequested)
        m_bPlayerLeft = true;
}

bool CMultiSetupMessenger::HasPartnerFailed(DWORD dwNow) const
{
    if (!m_bStartRequested)
        return false;
    if (m_bPlayerLeft)
        return true;
    // The unsigned difference stays right when the clock wraps: a start at 4294963200 and a
    // present time of 26000 give 30096 ms, which is over the limit. Exactly 30000 ms is not yet a
    // failure. The time runs from the first start, since a repeated start message does not set
    // m_dwStartTime again.
    return m_bStarting && !IsArmyExchangeComplete() && dwNow - m_dwStartTime > MULTISETUP_STALL_LIMIT_MS;
}
