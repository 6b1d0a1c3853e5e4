/*
 * Exchanges the players' set-ups, formation sets and chat lines before a network battle and merges
 * the results into the local set-up. Receive books acknowledgements at once and queues other
 * messages; ProcessQueuedMessages later parses the queue, stores one set-up and one set for each
 * slot and acknowledges them. IsEverythingIn is polled after the first sends, repeats what stays
 * unacknowledged and tells when all is there; then TakeOverRemoteArmies and TakeHostBattleValues
 * can run. Where the player list's lock and m_AckLock are held together, the player list's is
 * taken first, and new code must keep that order.
 */
#include "preparation/TctcNetworkExchange.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "persons/PersonList.h"
#include "units/Player.h"

#include <algorithm>

namespace
{
// A player record held while it is read, as the network's threads may let go of theirs.
class CTctcExchangeRecordUse
{
public:
    // A null record is accepted and simply not counted, so callers need no test of their own.
    explicit CTctcExchangeRecordUse(CMultiPlayerInfo* pRecord) : m_pRecord(pRecord)
    {
        if (m_pRecord)
            ++m_pRecord->m_nUseCount;
    }
    ~CTctcExchangeRecordUse()
    {
        if (m_pRecord)
            --m_pRecord->m_nUseCount;
    }
    // A copy would lower the count a second time in its destructor without having raised it, so
    // copying is ruled out.
    CTctcExchangeRecordUse(const CTctcExchangeRecordUse&) = delete;
    CTctcExchangeRecordUse& operator=(const CTctcExchangeRecordUse&) = delete;

private:
    CMultiPlayerInfo* m_pRecord;
};

// Nothing is due before the first send. With unsigned arithmetic a send at 0xFFFFFF00 and a clock
// now at 0x00000100 give 0x200, that is 512 milliseconds, although the clock started again from
// zero in between.
bool TctcExchangeIsResendDue(bool bSent, DWORD dwSentAt, DWORD dwNow)
{
    // The clock wraps: the difference counts.
    return bSent && dwNow - dwSentAt >= CTctcNetworkExchange::RESEND_MS;
}

} // namespace

// Only a reference is kept, so the player lists must outlive this object.
CTctcNetworkExchange::CTctcNetworkExchange(CMultiSetupInfo& players) : m_Players(players) {}

// Both lists are searched, the first one before the second, so the result may be a player who has
// left; IsEverythingIn sorts those out itself. The lock is recursive, which lets a caller who
// already holds it call this and go on using the record under the same lock.
CMultiPlayerInfo* CTctcNetworkExchange::FindPlayerBySlot(CMultiSetupInfo& players, int32_t nSlot)
{
    std::lock_guard<std::recursive_mutex> lock(players.GetLock());
    for (CMultiPlayerInfo* pPlayer : players.m_firstPlayers)
        if (pPlayer && pPlayer->m_nOrderKey == nSlot)
            return pPlayer;
    for (CMultiPlayerInfo* pPlayer : players.m_secondPlayers)
        if (pPlayer && pPlayer->m_nOrderKey == nSlot)
            return pPlayer;
    return nullptr;
}

CMultiPlayerInfo* CTctcNetworkExchange::FindHostPlayer(CMultiSetupInfo& players)
{
    std::lock_guard<std::recursive_mutex> lock(players.GetLock());
    for (CMultiPlayerInfo* pPlayer : players.m_firstPlayers)
        if (pPlayer && (pPlayer->GetPlayerFlags() & DPNPLAYER_HOST) != 0)
            return pPlayer;
    return nullptr;
}

// Turns a sender's id into an index for m_aSlots, or -1 for an unknown sender or an order key
// outside the slots. Only the first list counts: after PlayerLeft has moved a player to the
// second, his late set-ups, sets and acknowledgements find no slot and are dropped.
int32_t CTctcNetworkExchange::FindSlotOfPlayer(DPNID nPlayer)
{
    std::lock_guard<std::recursive_mutex> lock(m_Players.GetLock());
    for (CMultiPlayerInfo* pPlayer : m_Players.m_firstPlayers)
        if (pPlayer && pPlayer->m_dpnid == nPlayer)
            return IsValidSlot(pPlayer->m_nOrderKey) ? pPlayer->m_nOrderKey : -1;
    return -1;
}

bool CTctcNetworkExchange::Receive(DPNID nSender, const BYTE* pData, DWORD nSize)
{
    // The first byte is the message type and is read right below, so an empty message must end
    // here; HandleQueued relies on this too.
    if (!pData || nSize == 0 || nSize > MAX_MESSAGE_BYTES)
    {
        LOG_Message(200, "CTctcNetworkExchange: a message of %u bytes is refused\n", static_cast<unsigned>(nSize));
        return false;
    }
    // Acknowledgements skip the queue, so IsSlotDone sees them even before the next
    // ProcessQueuedMessages.
    if (pData[0] == MESSAGE_ACK)
    {
        // The slot is looked up before m_AckLock is taken, because the lookup takes the player
        // list's lock, which comes first in the order.
        const int32_t nSlot = FindSlotOfPlayer(nSender);
        // The size is checked before the second byte, the type being acknowledged, is read.
        if (nSize != ACK_MESSAGE_BYTES || nSlot < 0)
        {
            LOG_Message(200, "CTctcNetworkExchange: an acknowledgement of %u bytes from %u is refused\n",
                        static_cast<unsigned>(nSize), static_cast<unsigned>(nSender));
            return false;
        }
        std::lock_guard<std::mutex> lock(m_AckLock);
        // An acknowledgement of some other type sets no flag but still counts as received.
        SSlotState& slot = m_aSlots[nSlot];
        if (pData[1] == MESSAGE_BATTLE_INFO)
            slot.bSetupAcked = true;
        else if (pData[1] == MESSAGE_FORMATION_SET)
            slot.bSetAcked = true;
        else if (pData[1] == MESSAGE_CHAT)
            slot.bChatAcked = true;
        return true;
    }
    std::lock_guard<std::mutex> lock(m_QueueLock);
    // The queue is bounded, so a sender cannot make it grow without end while nobody empties it. A
    // dropped set-up or set is not acknowledged, and so the sender's own polling repeats it.
    if (m_Queue.size() >= MAX_QUEUED)
    {
        LOG_Message(200, "CTctcNetworkExchange: %u messages wait already; one of type %u is dropped\n",
                    static_cast<unsigned>(m_Queue.size()), static_cast<unsigned>(pData[0]));
        return false;
    }
    // The bytes are copied, so the caller may reuse his buffer as soon as this returns.
    m_Queue.push_back(SQueued{nSender, std::vector<BYTE>(pData, pData + nSize)});
    return true;
}

// Call this regularly: set-ups and formation sets count as received only once they are handled
// here. The chat lines come back in order of arrival.
std::vector<CTctcNetworkExchange::SChatLine> CTctcNetworkExchange::ProcessQueuedMessages(const Sender& send)
{
    std::deque<SQueued> queue;
    {
        std::lock_guard<std::mutex> lock(m_QueueLock);
        // The swap empties the shared queue in one step, so parsing and sending run without the
        // lock and Receive is not held up; what arrives meanwhile waits for the next call.
        queue.swap(m_Queue);
    }
    std::vector<SChatLine> chat;
    for (const SQueued& message : queue)
        HandleQueued(message, send, chat);
    return chat;
}

void CTctcNetworkExchange::HandleQueued(const SQueued& message, const Sender& send, std::vector<SChatLine>& chat)
{
    const int32_t nSlot = FindSlotOfPlayer(message.nSender);
    switch (message.bytes[0])
    {
    case MESSAGE_BATTLE_INFO:
        if (nSlot >= 0)
            TakeSetup(nSlot, message, send);
        else
            LOG_Message(200, "CTctcNetworkExchange: a set-up from %u, who is no player, is dropped\n",
                        static_cast<unsigned>(message.nSender));
        break;
    case MESSAGE_FORMATION_SET:
        if (nSlot >= 0)
            TakeFormationSet(nSlot, message, send);
        else
            LOG_Message(200, "CTctcNetworkExchange: a formation set from %u, who is no player, is dropped\n",
                        static_cast<unsigned>(message.nSender));
        break;
    case MESSAGE_CHAT:
    {
        SChatLine line;
        // Chat needs no slot: a line from a sender who is not in the first list is still shown,
        // with an empty name.
        if (TakeChat(message, send, line))
            chat.push_back(std::move(line));
        break;
    }
    default:
        LOG_Message(200, "CTctcNetworkExchange: a message of type %u is not one of this screen's\n",
                    static_cast<unsigned>(message.bytes[0]));
        break;
    }
}

// The first readable set-up of a slot wins, and later ones are not even parsed. They are
// acknowledged all the same, since a repeat means that the sender has not seen the earlier
// acknowledgement and would go on sending.
void CTctcNetworkExchange::TakeSetup(int32_t nSlot, const SQueued& message, const Sender& send)
{
    SSlotState& slot = m_aSlots[nSlot];
    if (!slot.bSetupReceived)
    {
        auto pSetup = std::make_unique<CBattleInfo>();
        const DWORD nImage = static_cast<DWORD>(message.bytes.size() - 1);
        // The type byte in front is no part of the image, hence the offset of 1 and the size less
        // 1.
        if (!pSetup->ReadFromBuffer(message.bytes.data() + 1, nImage))
        {
            LOG_Message(200, "CTctcNetworkExchange: the set-up of slot %d (%u bytes) does not read\n", nSlot,
                        static_cast<unsigned>(nImage));
            // Leaving without an acknowledgement makes the sender try again once his resend time
            // is over.
            return;
        }
        // The pointer is set before the flag, so bSetupReceived implies a set-up to read;
        // IsEverythingIn uses pSetup on that promise.
        slot.pSetup = std::move(pSetup);
        slot.bSetupReceived = true;
        LOG_Message(200, "CTctcNetworkExchange: the set-up of slot %d came\n", nSlot);
    }
    send(message.nSender, {MESSAGE_ACK, MESSAGE_BATTLE_INFO});
}

// Follows the same rule as TakeSetup: the first readable set stays, a repeat is only acknowledged,
// and an unreadable one gets no answer.
void CTctcNetworkExchange::TakeFormationSet(int32_t nSlot, const SQueued& message, const Sender& send)
{
    SSlotState& slot = m_aSlots[nSlot];
    if (!slot.bSetReceived)
    {
        auto pSet = std::make_unique<CFormationSet>();
        const DWORD nImage = static_cast<DWORD>(message.bytes.size() - 1);
        if (!pSet->ReadFromBuffer(message.bytes.data() + 1, nImage))
        {
            LOG_Message(200, "CTctcNetworkExchange: the formation set of slot %d (%u bytes) does not read\n", nSlot,
                        static_cast<unsigned>(nImage));
            return;
        }
        slot.pSet = std::move(pSet);
        slot.bSetReceived = true;
    }
    send(message.nSender, {MESSAGE_ACK, MESSAGE_FORMATION_SET});
}

bool CTctcNetworkExchange::TakeChat(const SQueued& message, const Sender& send, SChatLine& line)
{
    // A chat message has one fixed size, whatever the length of its text, so the loop below can
    // index its characters without further checks.
    if (message.bytes.size() != CHAT_MESSAGE_BYTES)
    {
        LOG_Message(200, "CTctcNetworkExchange: a chat line of %u bytes is refused\n",
                    static_cast<unsigned>(message.bytes.size()));
        return false;
    }
    send(message.nSender, {MESSAGE_ACK, MESSAGE_CHAT});
    for (int32_t i = 0; i < CHAT_MAX_CHARS; ++i)
    {
        // Character i lies low byte first at 1 + 2i: the first one in bytes 1 and 2, the second in
        // 3 and 4, so 0x41 0x00 gives 'A'. A zero ends the text early; a text of full length has
        // none.
        const char16_t c = static_cast<char16_t>(message.bytes[1 + 2 * i] | (message.bytes[2 + 2 * i] << 8));
        if (c == 0)
            break;
        line.text.push_back(c);
    }
    std::lock_guard<std::recursive_mutex> lock(m_Players.GetLock());
    for (CMultiPlayerInfo* pPlayer : m_Players.m_firstPlayers)
        if (pPlayer && pPlayer->m_dpnid == message.nSender && pPlayer->GetName())
            line.sender = pPlayer->GetName();
    LOG_Message(200, "CTctcNetworkExchange: a chat line of %d characters\n", static_cast<int32_t>(line.text.size()));
    return true;
}

// Puts the type byte in front that Receive and HandleQueued switch on and that the Take methods
// skip.
std::vector<BYTE> CTctcNetworkExchange::WithType(BYTE nType, const std::vector<BYTE>& image)
{
    std::vector<BYTE> bytes;
    bytes.reserve(image.size() + 1);
    bytes.push_back(nType);
    bytes.insert(bytes.end(), image.begin(), image.end());
    return bytes;
}

void CTctcNetworkExchange::SendBattleInfo(CBattleInfo* pSetup, DWORD dwNow, const Sender& send)
{
    if (!pSetup)
    {
        LOG_Message(200, "CTctcNetworkExchange: no set-up to send\n");
        return;
    }
    {
        // The flags are cleared before sending: an acknowledgement can come in on another thread
        // right after the send, and clearing later would wipe it out. All slots are cleared, so
        // after a repeat each player has to acknowledge again.
        std::lock_guard<std::mutex> lock(m_AckLock);
        for (SSlotState& slot : m_aSlots)
            slot.bSetupAcked = false;
    }
    CFileStream stream;
    // If the set-up does not write, the time of the last send stays as it was, so a resend that
    // was due is tried again at the next poll.
    if (!stream.OpenMemoryForWrite() || !pSetup->Write(stream))
    {
        LOG_Message(200, "CTctcNetworkExchange: the set-up does not write\n");
        return;
    }
    // Id 0 is DirectPlay's group of all players, so a repeat caused by one silent player goes to
    // the others too, who just acknowledge it again.
    send(0, WithType(MESSAGE_BATTLE_INFO, stream.GetMemory()));
    m_bSetupSent = true;
    m_dwSetupSentAt = dwNow;
}

// Works as SendBattleInfo does, with a flag and a send time of its own, so the two messages are
// repeated independently.
void CTctcNetworkExchange::SendFormationSet(CFormationSet& set, DWORD dwNow, const Sender& send)
{
    {
        std::lock_guard<std::mutex> lock(m_AckLock);
        for (SSlotState& slot : m_aSlots)
            slot.bSetAcked = false;
    }
    CFileStream stream;
    if (!stream.OpenMemoryForWrite() || !set.Write(stream))
    {
        LOG_Message(200, "CTctcNetworkExchange: the formation set does not write\n");
        return;
    }
    send(0, WithType(MESSAGE_FORMATION_SET, stream.GetMemory()));
    m_bSetSent = true;
    m_dwSetSentAt = dwNow;
}

std::vector<BYTE> CTctcNetworkExchange::MakeChatMessage(const std::u16string& text)
{
    // Zeros fill the rest of the message and end a shorter text: "Hi" becomes the type, 48 00 69
    // 00 and then zeros. Text beyond CHAT_MAX_CHARS is cut off.
    std::vector<BYTE> bytes(CHAT_MESSAGE_BYTES, 0);
    bytes[0] = MESSAGE_CHAT;
    const size_t nChars = std::min(text.size(), static_cast<size_t>(CHAT_MAX_CHARS));
    for (size_t i = 0; i < nChars; ++i)
    {
        bytes[1 + 2 * i] = static_cast<BYTE>(text[i] & 0xff);
        bytes[2 + 2 * i] = static_cast<BYTE>(text[i] >> 8);
    }
    return bytes;
}

// Unlike the other two sends, this one notes no time and IsSlotDone does not repeat it; the caller
// gets the bytes that went out.
std::vector<BYTE> CTctcNetworkExchange::SendChat(const std::u16string& text, const Sender& send)
{
    {
        std::lock_guard<std::mutex> lock(m_AckLock);
        for (SSlotState& slot : m_aSlots)
            slot.bChatAcked = false;
    }
    std::vector<BYTE> bytes = MakeChatMessage(text);
    send(0, bytes);
    return bytes;
}

// Meant to be polled, as it also does the resending. The loop does not stop at the first slot that
// is not done, so one slow player does not keep the others from being looked at.
bool CTctcNetworkExchange::IsEverythingIn(CBattleInfo* pOwnSetup, bool bOwnUsesDefaultFormations, CFormationSet& ownSet,
                                          DPNID nLocal, DWORD dwNow, const Sender& send)
{
    bool bDone = true;
    for (int32_t nSlot = 0; nSlot < SLOT_COUNT; ++nSlot)
    {
        // Held for the whole turn of the loop, so the record found cannot change lists between the
        // lookup and the test below.
        std::lock_guard<std::recursive_mutex> lock(m_Players.GetLock());
        CMultiPlayerInfo* pPlayer = FindPlayerBySlot(m_Players, nSlot);
        if (!pPlayer || pPlayer->m_dpnid == nLocal)
            continue;
        // Declared after the lock and therefore destroyed before it, so the use count goes up and
        // down while the lock is held.
        CTctcExchangeRecordUse use(pPlayer);
        // A player whose army the computer took over (he left) is waited for no longer.
        const bool bNetworkPlayer = std::find(m_Players.m_firstPlayers.begin(), m_Players.m_firstPlayers.end(),
                                              pPlayer) != m_Players.m_firstPlayers.end();
        if (!bNetworkPlayer)
            continue;
        if (!IsSlotDone(nSlot, pOwnSetup, bOwnUsesDefaultFormations, ownSet, dwNow, send))
            bDone = false;
        else
        {
            const int32_t nArmy = pPlayer->m_nArmy;
            // A slot that is done has its set-up, so pSetup can be used here. That set-up tells
            // whether the player's army brings its own formations; only then is his formation set
            // waited for as well.
            const SSlotState& slot = m_aSlots[nSlot];
            const bool bOwnSet = nArmy >= 0 && nArmy < CBattleInfo::ARMY_COUNT &&
                                 !slot.pSetup->m_aArmies[nArmy].m_bShouldUseDefaultArmyFormList;
            if (bOwnSet && !slot.bSetReceived)
                bDone = false;
        }
    }
    return bDone;
}

// The steps run in order: our set-up acknowledged, then our formation set if we use our own
// formations, then his set-up received. An open step returns false at once, so our set is not
// repeated to a player who still lacks our set-up.
bool CTctcNetworkExchange::IsSlotDone(int32_t nSlot, CBattleInfo* pOwnSetup, bool bOwnUsesDefaultFormations,
                                      CFormationSet& ownSet, DWORD dwNow, const Sender& send)
{
    bool bSetupAcked = false;
    bool bSetAcked = false;
    {
        // The flags are copied and the lock is released before anything is sent: SendBattleInfo
        // and SendFormationSet take m_AckLock themselves, and it is not recursive.
        std::lock_guard<std::mutex> lock(m_AckLock);
        bSetupAcked = m_aSlots[nSlot].bSetupAcked;
        bSetAcked = m_aSlots[nSlot].bSetAcked;
    }
    if (!bSetupAcked)
    {
        if (pOwnSetup && TctcExchangeIsResendDue(m_bSetupSent, m_dwSetupSentAt, dwNow))
        {
            LOG_Message(200, "CTctcNetworkExchange: the set-up is sent again\n");
            // This renews the send time, so further unacknowledged slots in the same poll do not
            // trigger another send.
            SendBattleInfo(pOwnSetup, dwNow, send);
        }
        return false;
    }
    if (pOwnSetup && !bOwnUsesDefaultFormations && !bSetAcked)
    {
        if (TctcExchangeIsResendDue(m_bSetSent, m_dwSetSentAt, dwNow))
            SendFormationSet(ownSet, dwNow, send);
        return false;
    }
    return m_aSlots[nSlot].bSetupReceived;
}

// Call this once IsEverythingIn has returned true. The player list stays locked while writeSet
// runs, so the callback must not wait for another thread that needs that list.
void CTctcNetworkExchange::TakeOverRemoteArmies(CBattleInfo& setup, DPNID nLocal,
                                                const std::function<void(int32_t, CFormationSet&)>& writeSet)
{
    std::lock_guard<std::recursive_mutex> lock(m_Players.GetLock());
    for (CMultiPlayerInfo* pPlayer : m_Players.m_firstPlayers)
    {
        if (!pPlayer || pPlayer->m_dpnid == nLocal || !IsValidSlot(pPlayer->m_nOrderKey))
            continue;
        const int32_t nArmy = pPlayer->m_nArmy;
        SSlotState& slot = m_aSlots[pPlayer->m_nOrderKey];
        // Without a usable army number or a received set-up, the army already in the local set-up
        // stays as it is.
        if (nArmy < 0 || nArmy >= CBattleInfo::ARMY_COUNT || !slot.pSetup)
        {
            LOG_Message(200, "CTctcNetworkExchange: no army %d from slot %d to take over\n", nArmy,
                        pPlayer->m_nOrderKey);
            continue;
        }
        CArmyInfo& army = setup.m_aArmies[nArmy];
        // Each player's set-up holds all armies, but only the one he commands is taken from it;
        // his view of the others is ignored.
        army.SetEqualTo(slot.pSetup->m_aArmies[nArmy]);
        // The received army names its generals by id only; this program's own persons of those
        // ids lead it (AddBattlePersons), as they lead the army on the sender's.
        army.ClearPersons();
        if (!army.m_bShouldUseDefaultArmyFormList && slot.pSet)
        {
            writeSet(nArmy, *slot.pSet);
            LOG_Message(100, "TCTC: received army %d's cust formation list with size %d\n", nArmy,
                        slot.pSet->m_ArmyFormations.GetCount());
        }
        LOG_Message(200, "CTctcNetworkExchange: army %d is the one slot %d deployed\n", nArmy, pPlayer->m_nOrderKey);
    }
}

// Returns false and changes nothing when there is no host in the first list, when his slot is out
// of range or when his set-up has not arrived.
bool CTctcNetworkExchange::TakeHostBattleValues(CBattleInfo& setup)
{
    CMultiPlayerInfo* pHost = FindHostPlayer(m_Players);
    if (!pHost || !IsValidSlot(pHost->m_nOrderKey) || !m_aSlots[pHost->m_nOrderKey].pSetup)
        return false;
    CBattleInfo& hostSetup = *m_aSlots[pHost->m_nOrderKey].pSetup;
    // With the same two seeds, both programs start their random draws from the same point.
    for (int32_t i = 0; i < 2; ++i)
    {
        setup.m_anSeeds[i] = hostSetup.m_anSeeds[i];
        LOG_Message(100, "Client: RSTREAM%d seed received %u\n", i + 1, static_cast<unsigned>(setup.m_anSeeds[i]));
    }
    // What the battle draws from besides the armies is the host's too: the hour, the weather, the
    // map's values. Each program filled them from its own screen, and a difference there would
    // set the two battles apart.
    setup.m_Date = hostSetup.m_Date;
    setup.m_nSetupValueA = hostSetup.m_nSetupValueA;
    setup.m_nSetupValueB = hostSetup.m_nSetupValueB;
    setup.m_nBattlefieldID = hostSetup.m_nBattlefieldID;
    setup.m_dwBattleFlags = hostSetup.m_dwBattleFlags;
    setup.m_nBattleValueA = hostSetup.m_nBattleValueA;
    setup.m_nBattleValueB = hostSetup.m_nBattleValueB;
    setup.m_bBattleFlag = hostSetup.m_bBattleFlag;
    return true;
}

std::u16string CTctcNetworkExchange::PlayerLeft(DPNID nPlayer, CBattleInfo* pOwnSetup)
{
    // Set before the lookup, so it holds even when the id belongs to no listed player.
    m_bOpponentLeft = true;
    std::u16string name;
    std::lock_guard<std::recursive_mutex> lock(m_Players.GetLock());
    CMultiPlayerInfo* pLeft = nullptr;
    for (CMultiPlayerInfo* pPlayer : m_Players.m_firstPlayers)
        if (pPlayer && pPlayer->m_dpnid == nPlayer)
            pLeft = pPlayer;
    if (!pLeft)
        return name;
    // The name is copied into a string of its own, so the result does not depend on the record; it
    // is empty for a player without a name.
    if (pLeft->GetName())
        name = pLeft->GetName();
    // The move to the second list is what ends the waiting in IsEverythingIn and the takeover of
    // his army. A second call for the same id finds nobody and returns an empty name.
    m_Players.m_firstPlayers.Remove(pLeft);
    m_Players.m_secondPlayers.InsertSorted(pLeft);
    const int32_t nArmy = pLeft->m_nArmy;
    if (nArmy >= 0 && nArmy < CBattleInfo::ARMY_COUNT)
    {
        // The army stays in the battle and the computer leads it; this changes only the local
        // set-up and sends nothing.
        if (pOwnSetup)
            pOwnSetup->m_aArmies[nArmy].m_Player.m_eType = CPlayer::PLAYER_COMPUTER;
        if (IsValidSlot(pLeft->m_nOrderKey) && m_aSlots[pLeft->m_nOrderKey].pSetup)
            m_aSlots[pLeft->m_nOrderKey].pSetup->m_aArmies[nArmy].m_bShouldUseDefaultArmyFormList = true;
    }
    return name;
}

bool CTctcNetworkExchange::HasReceivedSetup(int32_t nSlot) const
{
    return IsValidSlot(nSlot) && m_aSlots[nSlot].bSetupReceived;
}

bool CTctcNetworkExchange::IsSetupAcknowledged(int32_t nSlot) const
{
    return IsValidSlot(nSlot) && m_aSlots[nSlot].bSetupAcked;
}

// Boils the written form of a set-up down to one number, so that two programs can compare theirs:
// equal bytes give equal digests. 0 is returned when the set-up cannot be written. The digests of
// each army and its persons are only logged, and they show which part differs when the totals do.
uint64_t CTctcNetworkExchange::DigestSetup(CBattleInfo& setup)
{
    CFileStream stream;
    if (!stream.OpenMemoryForWrite() || !setup.Write(stream))
        return 0;
    for (int32_t i = 0; i < CBattleInfo::ARMY_COUNT; ++i)
    {
        CFileStream army;
        uint64_t nArmyDigest = 1469598103934665603ull;
        if (army.OpenMemoryForWrite() && setup.m_aArmies[i].Write(army))
            for (BYTE b : army.GetMemory())
                nArmyDigest = (nArmyDigest ^ b) * 1099511628211ull;
        // The persons still belong to the army. They are put into this list only to be packed, and
        // it is emptied again before it goes out of scope.
        CPersonList persons;
        for (CPerson* pPerson : setup.m_aArmies[i].GetPersons())
            persons.Add(pPerson);
        std::vector<BYTE> personBytes(static_cast<size_t>(std::max(0, persons.GetPackedSize())));
        if (!personBytes.empty())
            persons.PackToBuffer(personBytes.data(), static_cast<int32_t>(personBytes.size()));
        persons.Clear(false);
        uint64_t nPersonDigest = 1469598103934665603ull;
        for (BYTE b : personBytes)
            nPersonDigest = (nPersonDigest ^ b) * 1099511628211ull;
        LOG_Message(100, "CTctcNetworkExchange: army %d of the set-up %016llx, its %d persons %016llx\n", i,
                    static_cast<unsigned long long>(nArmyDigest),
                    static_cast<int32_t>(setup.m_aArmies[i].GetPersons().size()),
                    static_cast<unsigned long long>(nPersonDigest));
    }
    LOG_Message(100, "CTctcNetworkExchange: replay \"%s\" %d, date %d, weather %d\n", setup.GetReplayName(),
                setup.m_bRecordReplay, setup.m_Date.GetHour(), setup.m_nSetupValueA);
    // FNV-1a over the bytes.
    uint64_t nDigest = 1469598103934665603ull;
    // The order of the two operations and both constants must be the same on both sides, or equal
    // set-ups would give different digests.
    for (BYTE b : stream.GetMemory())
        nDigest = (nDigest ^ b) * 1099511628211ull;
    return nDigest;
}
