/*
 * Keeps the sides of a network battle on the same steps by exchanging orders in numbered frames.
 * Received messages are queued under m_csMsgQueue and handled at the start of MultiplayerChecks,
 * while ready messages and acknowledgements take effect on receipt. In each cycle of
 * m_nMPOrderDelay steps a client sends its orders to the host for a later frame; the host merges
 * them with its own and sends the result to everyone. At the frame's step each side applies the
 * merged frame, or holds the step and asks for what is missing. ReadyHandshakePass comes before
 * the battle, and OnStepDone must follow each step carried out, since it moves the cycle on.
 */
#include "battle/BattleLockstep.h"

#include "army/Army.h"
#include "battle/Battle.h"
#include "battle/BattleChat.h"
#include "battle/FrameOrderList.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "shell/DPlayMessage.h"

#include <algorithm>
#include <cstring>

namespace
{
// The number follows a one-byte message type and so may lie at an unaligned address. Copying the
// bytes avoids reading through a misaligned int32_t pointer.
int32_t ReadInt32(const BYTE* pBytes)
{
    int32_t nValue = 0;
    memcpy(&nValue, pBytes, sizeof(nValue));
    return nValue;
}

std::vector<BYTE> MakeIntMessage(BYTE nType, int32_t nValue)
{
    return DPLAY_BuildMessage(nType, &nValue, sizeof(nValue));
}

// NEVER counts as elapsed, so a first send is due at once. The unsigned subtraction survives a
// wrap of the clock: with dwSince at 0xFFFFFFFB and dwNow at 5 the span is 10. The span must be
// exceeded, not just reached.
bool HasElapsed(DWORD dwNow, DWORD dwSince, DWORD dwSpan)
{
    return dwSince == CBattleLockstep::NEVER || dwNow - dwSince > dwSpan;
}

// The cast is valid only because each frame here comes from MakeFrameData, which gives it a
// CFrameOrderList. A frame built with another order container must not be passed in.
COrderInfoList& OrdersOf(CMultiBttlFrameData& frame)
{
    return static_cast<CFrameOrderList&>(frame.GetOrders()).GetRecords();
}
} // namespace

CBattleLockstep::CBattleLockstep(CBattle& battle, IBattlePeerLink& link, int32_t nLocalSlot, bool bHost, DPNID idHost)
    : m_Battle(battle), m_Link(link), m_nLocalSlot(nLocalSlot), m_bHost(bHost), m_idHost(idHost),
      m_nMPOrderDelay(battle.m_nMPOrderDelay)
{
}

CBattleLockstep::~CBattleLockstep() = default;

void CBattleLockstep::AddRemotePlayer(const SPeer& peer)
{
    // The slot indexes the per-player arrays throughout the class, so it must lie in 0 to SLOTS -
    // 1. The local slot is refused because m_Peers holds the remote sides only.
    if (peer.nSlot < 0 || peer.nSlot >= SLOTS || peer.nSlot == m_nLocalSlot)
    {
        LOG_Message(75, "CBattleLockstep::AddRemotePlayer - slot %d refused\n", peer.nSlot);
        return;
    }
    {
        // The lock ends with this block, as SyncBattleRemoteSlots takes the same mutex again and a
        // std::mutex must not be locked twice by one thread.
        std::lock_guard<std::mutex> lock(m_csMsgQueue);
        if (FindPlayerInfoBySlot(peer.nSlot))
            return;
        m_Peers.push_back(peer);
    }
    SyncBattleRemoteSlots();
}

// Rebuilds the battle's list from m_Peers instead of patching it, so it has to be called after
// each change to m_Peers and without the lock held.
void CBattleLockstep::SyncBattleRemoteSlots()
{
    std::lock_guard<std::mutex> lock(m_csMsgQueue);
    m_Battle.m_RemotePlayerSlots.clear();
    for (const SPeer& peer : m_Peers)
        m_Battle.m_RemotePlayerSlots.push_back(peer.nSlot);
}

// Takes no lock itself, so that callers already holding m_csMsgQueue can use it. The pointer goes
// into the m_Peers vector and is invalid once a peer is added or erased.
const CBattleLockstep::SPeer* CBattleLockstep::FindPeerById(DPNID id) const
{
    for (const SPeer& peer : m_Peers)
        if (peer.id == id)
            return &peer;
    return nullptr;
}

const CBattleLockstep::SPeer* CBattleLockstep::FindPlayerInfoBySlot(int32_t nSlot) const
{
    for (const SPeer& peer : m_Peers)
        if (peer.nSlot == nSlot)
            return &peer;
    return nullptr;
}

int32_t CBattleLockstep::FindSlotOf(DPNID id) const
{
    const SPeer* pPeer = FindPeerById(id);
    return pPeer ? pPeer->nSlot : -1;
}

void CBattleLockstep::Send(DPNID idTo, const std::vector<BYTE>& message)
{
    m_Link.Send(idTo, message);
}

// An acknowledgement is two bytes: its own type and the type it answers. OnReceive passes the
// second byte to HandleAck, which marks that message as arrived for the sender's slot.
void CBattleLockstep::SendAck(DPNID idTo, BYTE nType)
{
    const BYTE ack[2] = {DPMSG_ACK, nType};
    Send(idTo, std::vector<BYTE>(ack, ack + 2));
}

// --- Receiving -----------------------------------------------------------------------------------

void CBattleLockstep::OnReceive(DPNID idSender, const BYTE* pData, DWORD nSize)
{
    if (!DPLAY_CheckMessage(pData, nSize))
    {
        LOG_Message(75, "CBattleLockstep::OnReceive - malformed message of %u bytes from %u dropped\n", nSize,
                    idSender);
        return;
    }
    bool bAckReady = false;
    {
        std::lock_guard<std::mutex> lock(m_csMsgQueue);
        const int32_t nSlot = FindSlotOf(idSender);
        if (nSlot < 0)
        {
            LOG_Message(75, "CBattleLockstep::OnReceive - message of type %d from unknown sender %u dropped\n",
                        pData[0], idSender);
            return;
        }
        m_nBytesReceived += static_cast<int32_t>(nSize);
        // Ready messages and acknowledgements are handled here and not queued, because
        // ReadyHandshakePass never empties the queue: it only looks at these flags.
        if (pData[0] == DPMSG_READY)
        {
            m_abPeerReady[nSlot] = true;
            bAckReady = true;
        }
        else if (pData[0] == DPMSG_ACK)
            HandleAck(nSlot, pData[1]);
        else
        {
            // The queue grows as needed: a burst of messages between two passes loses none.
            SReceived entry;
            entry.idSender = idSender;
            entry.data.assign(pData, pData + nSize);
            m_aReceivedMessages.push_back(std::move(entry));
        }
    }
    // Sent outside the lock: a link may hand the answer straight to the peer.
    if (bAckReady)
        SendAck(idSender, DPMSG_READY);
}

void CBattleLockstep::HandleAck(int32_t nSlot, BYTE nType)
{
    switch (nType)
    {
    case DPMSG_READY:
        m_abReadyAcked[nSlot] = true;
        break;
    case DPMSG_ENDSTEP:
        m_abEndFrameAcked[nSlot] = true;
        break;
    case DPMSG_STOPARMY:
        m_abStopArmyAcked[nSlot] = true;
        break;
    case DPMSG_CHAT:
        m_abChatAcked[nSlot] = true;
        break;
    default:
        break;
    }
}

// The departure is queued behind the messages already received, so the player's last frames are
// handled before HandlePlayerLeft removes him. Only the handshake flags change at once.
void CBattleLockstep::OnPlayerLeft(DPNID id)
{
    std::lock_guard<std::mutex> lock(m_csMsgQueue);
    SReceived entry;
    entry.eKind = SReceived::PLAYER_LEFT;
    entry.idSender = id;
    m_aReceivedMessages.push_back(std::move(entry));
    // The handshake must not wait for a player who is gone.
    const int32_t nSlot = FindSlotOf(id);
    if (nSlot >= 0)
    {
        m_abPeerReady[nSlot] = true;
        m_abReadyAcked[nSlot] = true;
        m_bPeerLostBeforeStart = true;
    }
}

// Only queues the change. m_idHost and m_bHost are then switched by ProcessReceivedMessages,
// before the pass chooses between the host's and the client's work, and not in the middle of it.
void CBattleLockstep::OnHostMigrated(DPNID idNewHost, bool bLocalIsNewHost)
{
    std::lock_guard<std::mutex> lock(m_csMsgQueue);
    SReceived entry;
    entry.eKind = SReceived::HOST_MIGRATED;
    entry.idSender = idNewHost;
    entry.bLocalIsNewHost = bLocalIsNewHost;
    m_aReceivedMessages.push_back(std::move(entry));
}

void CBattleLockstep::ProcessReceivedMessages()
{
    std::vector<SReceived> entries;
    {
        // Swapping the whole queue out keeps the lock short and lets the handlers take it again
        // themselves. What arrives while they run waits for the next pass; the order of arrival is
        // kept.
        std::lock_guard<std::mutex> lock(m_csMsgQueue);
        entries.swap(m_aReceivedMessages);
    }
    for (SReceived& entry : entries)
        HandleQueued(entry);
}

void CBattleLockstep::HandleQueued(SReceived& entry)
{
    switch (entry.eKind)
    {
    case SReceived::PLAYER_LEFT:
        HandlePlayerLeft(entry.idSender);
        break;
    case SReceived::HOST_MIGRATED:
        HandleHostMigrated(entry.idSender, entry.bLocalIsNewHost);
        break;
    case SReceived::MESSAGE:
        HandleMessage(entry.idSender, entry.data);
        break;
    }
}

void CBattleLockstep::HandleMessage(DPNID idSender, const std::vector<BYTE>& data)
{
    int32_t nSlot = -1;
    {
        std::lock_guard<std::mutex> lock(m_csMsgQueue);
        nSlot = FindSlotOf(idSender);
    }
    // The sender left after the message was queued.
    if (nSlot < 0)
        return;
    const BYTE* pData = data.data();
    const DWORD nSize = static_cast<DWORD>(data.size());
    switch (pData[0])
    {
    case DPMSG_ENDSTEP:
        HandleEndStep(idSender, ReadInt32(pData + 1));
        break;
    case DPMSG_FRAMEDATA:
        HandleFrameData(nSlot, pData + 1, nSize - 1);
        break;
    case DPMSG_FRAMEREQUEST:
        HandleFrameRequest(nSlot, idSender, ReadInt32(pData + 1));
        break;
    case DPMSG_OPTIONSMENU:
        LOG_Message(100, "OPTS rece %d\n", pData[1]);
        m_nPeerOptionsMenu = pData[1];
        break;
    case DPMSG_RESERVED:
        SendAck(idSender, DPMSG_RESERVED);
        break;
    case DPMSG_STOPARMY:
        SendAck(idSender, DPMSG_STOPARMY);
        m_bStopArmyReceived = true;
        ApplyStopArmy();
        break;
    case DPMSG_CHAT:
        HandleChat(idSender, pData, nSize);
        break;
    default:
        break;
    }
}

// A request from a peer ends the battle here too, even if EndBattle was never called: m_nMPEndStep
// is negative until then, so any step from 0 up replaces it. If one side chose step 130 and the
// other 133, both finish at 133.
void CBattleLockstep::HandleEndStep(DPNID idSender, int32_t nStep)
{
    SendAck(idSender, DPMSG_ENDSTEP);
    LOG_Message(100, "Received frame number to end battle on frame %d message\n", nStep);
    m_Battle.m_bBattleOver = true;
    // Both sides may ask at once: each takes the later of the two steps, so that they agree.
    if (nStep > m_nMPEndStep)
        m_nMPEndStep = nStep;
}

void CBattleLockstep::HandleFrameData(int32_t nSlot, const BYTE* pData, DWORD nSize)
{
    auto pFrame = MakeFrameData();
    if (!pFrame->UnpackFromBuffer(pData, nSize))
    {
        // A peer may send them as fast as the line carries them: the log takes a few a second.
        DWORD nHeldBack = 0;
        if (!m_UnreadableFrameLines.Take(m_Link.GetTime(), nHeldBack))
            return;
        if (nHeldBack > 0)
            LOG_Message(DESYNC_LOG_LEVEL, "CBattleLockstep - %u more frames that did not read were dropped\n",
                        nHeldBack);
        LOG_Message(DESYNC_LOG_LEVEL, "CBattleLockstep - frame data of %u bytes does not read; dropped\n", nSize);
        return;
    }
    LOG_Message(100, "Received ready for frame %d message from player with index %d.\n", pFrame->m_nFrameNumber, nSlot);
    // A peer runs at most a few frames ahead of this side; frames beyond that are no lockstep's
    // and would only pile up (each kept and searched every pass).
    if (pFrame->m_nFrameNumber > g_nFrame + MAX_FRAME_STEPS_AHEAD)
    {
        ++m_nFramesDroppedAhead;
        if (m_nFramesDroppedAhead == 1 || m_nFramesDroppedAhead % FRAMES_AHEAD_LOG_EVERY == 0)
            LOG_Message(DESYNC_LOG_LEVEL,
                        "CBattleLockstep - frame %d from slot %d is more than %d steps ahead of step %d; dropped "
                        "(%d so far)\n",
                        pFrame->m_nFrameNumber, nSlot, MAX_FRAME_STEPS_AHEAD, g_nFrame, m_nFramesDroppedAhead);
        return;
    }
    if (pFrame->m_nFrameNumber < g_nFrame)
    {
        LOG_Message(100,
                    m_bHost ? "HOST: Already have frame %d in our list.\n"
                            : "CLIENT: Already have frame %d in our list.\n",
                    pFrame->m_nFrameNumber);
        return;
    }
    // Read out before the insert: InsertSorted gets the unique_ptr itself and may take the frame
    // over, after which pFrame must not be used.
    const int32_t nSentAt = pFrame->m_nSentAtStep;
    const int32_t nCount = pFrame->m_nRandomCallCount;
    // The host files a client's frame under that client's slot, to be merged later. A client files
    // what it receives as a merged frame, ready to be applied at its step.
    CMultiBttlFrameDataList& list = m_bHost ? m_aReceivedFrames[nSlot] : m_MergedFrames;
    LOG_Message(100, m_bHost ? "HOST: Adding frame %d to list.\n" : "CLIENT: Received merged frame %d from host.\n",
                pFrame->m_nFrameNumber);
    // The count is noted only if the list accepted the frame.
    if (list.InsertSorted(pFrame))
        NoteRandomCallCount(nSlot, nSentAt, nCount);
}

void CBattleLockstep::HandleFrameRequest(int32_t nSlot, DPNID idSender, int32_t nFrame)
{
    LOG_Message(100, "Received request for sending frame %d message\n", nFrame);
    // Only frames still held in m_SentFrames can be answered, which is why TrimSentFrames keeps a
    // number of them after they were sent. On the host these are the merged frames, on a client
    // its own.
    CMultiBttlFrameData* pFrame = m_SentFrames.Find(nFrame);
    if (!pFrame)
    {
        LOG_Message(100, "We do not have this frame in our sent list\n");
        return;
    }
    MP_SendFrameInfo(pFrame, true, idSender, nSlot);
}

void CBattleLockstep::HandlePlayerLeft(DPNID id)
{
    SPeer peer;
    {
        std::lock_guard<std::mutex> lock(m_csMsgQueue);
        const SPeer* pPeer = FindPeerById(id);
        if (!pPeer)
            return;
        // Copied before the erase, which invalidates pPeer; the copy supplies the id and army
        // index used below.
        peer = *pPeer;
        m_Peers.erase(m_Peers.begin() + (pPeer - m_Peers.data()));
    }
    SyncBattleRemoteSlots();
    m_Notices.push_back({NOTICE_PLAYER_LEFT, peer.id});
    // The army fights on under the computer.
    if (peer.nArmyIndex >= 0 && peer.nArmyIndex < CBattle::MAX_ARMIES)
    {
        m_Battle.m_BattleInfo.m_aArmies[peer.nArmyIndex].m_Player.m_eType = CPlayer::PLAYER_COMPUTER;
        if (CArmy* pArmy = m_Battle.GetArmy(peer.nArmyIndex))
            pArmy->m_Player.m_eType = CPlayer::PLAYER_COMPUTER;
    }
    // Alone, the battle runs freely: what waits to be sent or merged is this side's own.
    if (m_Peers.empty())
    {
        for (CMultiBttlFrameDataList& list : m_aReceivedFrames)
            list.Clear();
        m_MergedFrames.Clear();
        // With no peer left nobody will merge these orders, so they are submitted directly to the
        // battle. Otherwise orders given just before the last peer left would stay in the outgoing
        // list.
        COrderInfoList& outgoing = m_Battle.GetOutgoingOrderList();
        while (COrderInformation* pRecord = outgoing.RemoveFirst())
            m_Battle.SubmitOrder(pRecord);
    }
}

void CBattleLockstep::HandleHostMigrated(DPNID idNewHost, bool bLocalIsNewHost)
{
    // The frame lists still follow the old roles, so the next part of MultiplayerChecks clears
    // them through MP_ResetLockstep before any frame is sent or merged under the new host.
    m_bResyncNeeded = true;
    m_idHost = idNewHost;
    m_bHost = bLocalIsNewHost;
    m_Notices.push_back({bLocalIsNewHost ? NOTICE_LOCAL_HOST : NOTICE_NEW_HOST, idNewHost});
}

// --- The handshake and the end ------------------------------------------------------------------

CBattleLockstep::EReadyState CBattleLockstep::ReadyHandshakePass()
{
    const DWORD dwNow = m_Link.GetTime();
    if (m_dwReadyStartTime == NEVER)
        m_dwReadyStartTime = dwNow;
    std::vector<DPNID> sendTo;
    bool bDone = true;
    {
        std::lock_guard<std::mutex> lock(m_csMsgQueue);
        if (m_bPeerLostBeforeStart)
            return READY_FAILED;
        for (const SPeer& peer : m_Peers)
        {
            bDone = bDone && m_abPeerReady[peer.nSlot] && m_abReadyAcked[peer.nSlot];
            if (!m_abReadyAcked[peer.nSlot] && HasElapsed(dwNow, m_dwReadySendTime, READY_RESEND_MS))
                sendTo.push_back(peer.id);
        }
    }
    if (bDone)
        return READY_DONE;
    // The time runs from the first pass, not from the last send, so resending does not extend it.
    // Completion is tested first: a handshake that finishes late still counts as done.
    if (dwNow - m_dwReadyStartTime > READY_TIMEOUT_MS)
    {
        LOG_Message(75, "CBattleLockstep - the other player did not get ready in time\n");
        return READY_FAILED;
    }
    if (!sendTo.empty())
        m_dwReadySendTime = dwNow;
    for (DPNID id : sendTo)
        MP_SendReadyMessage(id);
    return READY_WAITING;
}

void CBattleLockstep::MP_SendReadyMessage(DPNID idTo)
{
    Send(idTo, DPLAY_BuildMessage(DPMSG_READY, nullptr, 0));
}

void CBattleLockstep::EndBattle()
{
    // Fixed once: a second request changes nothing.
    if (m_nMPEndStep >= 0)
        return;
    // The end lies END_STEP_LEAD steps ahead so that the message can reach the other sides before
    // they get there. The battle keeps stepping until HasReachedEndStep.
    m_nMPEndStep = g_nFrame + END_STEP_LEAD;
    m_Battle.m_bBattleOver = true;
    ResendUnacknowledged();
}

void CBattleLockstep::ResendUnacknowledged()
{
    const DWORD dwNow = m_Link.GetTime();
    ResendChat(dwNow);
    if (m_nMPEndStep < 0)
        return;
    // The peers due are copied under the lock and written to after it is released. A link may
    // deliver an answer during Send, and OnReceive would then need the same mutex.
    std::vector<SPeer> due;
    {
        std::lock_guard<std::mutex> lock(m_csMsgQueue);
        for (const SPeer& peer : m_Peers)
            if (!m_abEndFrameAcked[peer.nSlot] && HasElapsed(dwNow, m_adwEndStepSendTime[peer.nSlot], RESEND_AFTER_MS))
                due.push_back(peer);
    }
    for (const SPeer& peer : due)
        MP_SendEndStep(peer.id, peer.nSlot);
}

void CBattleLockstep::MP_SendEndStep(DPNID idTo, int32_t nSlot)
{
    Send(idTo, MakeIntMessage(DPMSG_ENDSTEP, m_nMPEndStep));
    m_adwEndStepSendTime[nSlot] = m_Link.GetTime();
}

bool CBattleLockstep::HasReachedEndStep() const
{
    return m_nMPEndStep >= 0 && g_nFrame >= m_nMPEndStep;
}

// Sends nothing while an earlier message is younger than RESEND_AFTER_MS or once it was
// acknowledged, so it may be called again and again until the player of that army has answered.
void CBattleLockstep::SendStopArmyTo(int32_t nArmyIndex)
{
    const DWORD dwNow = m_Link.GetTime();
    std::vector<SPeer> due;
    {
        std::lock_guard<std::mutex> lock(m_csMsgQueue);
        for (const SPeer& peer : m_Peers)
            if (peer.nArmyIndex == nArmyIndex && !m_abStopArmyAcked[peer.nSlot] &&
                HasElapsed(dwNow, m_adwStopArmySendTime[peer.nSlot], RESEND_AFTER_MS))
                due.push_back(peer);
    }
    for (const SPeer& peer : due)
        MP_SendStopArmy(peer.id, peer.nSlot);
}

void CBattleLockstep::MP_SendStopArmy(DPNID idTo, int32_t nSlot)
{
    Send(idTo, DPLAY_BuildMessage(DPMSG_STOPARMY, nullptr, 0));
    m_adwStopArmySendTime[nSlot] = m_Link.GetTime();
}

// Called on receipt of the message and again in each pass, so a stop that comes before the end
// step is held and takes effect later. With no peers left it need not wait for that step. It acts
// once only.
void CBattleLockstep::ApplyStopArmy()
{
    // Leaving the field changes the battle: before the end step the other side would not know.
    if (!m_bStopArmyReceived || m_bStopArmyApplied || (!HasReachedEndStep() && !m_Peers.empty()))
        return;
    m_bStopArmyApplied = true;
    if (CArmy* pArmy = m_Battle.GetLocalArmy())
        pArmy->m_bInBattle = false;
}

// --- Chat ----------------------------------------------------------------------------------------

void CBattleLockstep::SendChat(const std::u16string& text)
{
    m_szChatSent = text.substr(0, CBattleChat::MAX_TEXT);
    MP_SendChatText(DPNID_ALL_PLAYERS_GROUP, -1);
}

// A slot of -1 stands for all slots and goes with the group id; otherwise only the one peer is
// written to. Clearing the flag and stamping the time before Send means that an acknowledgement
// arriving during the send is not wiped out.
void CBattleLockstep::MP_SendChatText(DPNID id, int32_t nSlot)
{
    const DWORD dwNow = m_Link.GetTime();
    for (int32_t nEach = 0; nEach < SLOTS; ++nEach)
        if (nSlot == -1 || nSlot == nEach)
        {
            m_abChatAcked[nEach] = false;
            m_adwChatSendTime[nEach] = dwNow;
        }
    Send(id, BTTL3D_PackChatMessage(m_szChatSent));
}

void CBattleLockstep::ResendChat(DWORD dwNow)
{
    std::vector<SPeer> due;
    {
        std::lock_guard<std::mutex> lock(m_csMsgQueue);
        // A player who left the session is not written to again.
        for (const SPeer& peer : m_Peers)
            if (m_Link.HasPlayerInSlot(peer.nSlot) && !m_abChatAcked[peer.nSlot] &&
                m_adwChatSendTime[peer.nSlot] != NEVER && dwNow - m_adwChatSendTime[peer.nSlot] > RESEND_AFTER_MS)
                due.push_back(peer);
    }
    for (const SPeer& peer : due)
        MP_SendChatText(peer.id, peer.nSlot);
}

void CBattleLockstep::HandleChat(DPNID idSender, const BYTE* pData, DWORD nSize)
{
    std::u16string text;
    if (!BTTL3D_UnpackChatMessage(pData, nSize, text))
        return;
    // Acknowledged only after the text has been unpacked; without an acknowledgement the sender
    // repeats the message.
    SendAck(idSender, DPMSG_CHAT);
    m_ReceivedChat.push_back(std::move(text));
}

std::vector<std::u16string> CBattleLockstep::TakeReceivedChat()
{
    std::vector<std::u16string> received;
    received.swap(m_ReceivedChat);
    return received;
}

// The step interval is one of the lower bounds, so an interval raised by stalls is reported as
// processing time too. It reaches the host in the client's frame and there raises the target time
// for all sides.
void CBattleLockstep::SetLastFrameProcessingTime(DWORD dwTime)
{
    m_dwLastFrameProcessingTime = std::max({dwTime, MIN_FRAME_PROCESSING_TIME, m_dwStepInterval});
}

// --- The pass -------------------------------------------------------------------------------------

void CBattleLockstep::MultiplayerChecks(bool& bMayStep)
{
    ProcessReceivedMessages();
    ResendUnacknowledged();
    ApplyStopArmy();
    if (m_Peers.empty())
        return;
    if (m_bResyncNeeded)
    {
        m_bResyncNeeded = false;
        MP_ResetLockstep();
    }
    // OnStepDone counts the steps of a cycle and the count wraps here. With a delay of 4 and the
    // count at 0 in step 0, frames are exchanged and applied at steps 0, 4, 8 and so on; the steps
    // between need no frame.
    if (m_nMPSubFrame == m_nMPOrderDelay)
        m_nMPSubFrame = 0;
    const int32_t nHostSlot = m_bHost ? m_nLocalSlot : FindSlotOf(m_idHost);
    CMultiBttlFrameData* pFrame = nullptr;
    if (m_bHost)
    {
        // The numbers are gathered first because MP_HostMergingFrameData removes frames from the
        // very lists this loop walks. A number sent by several peers is taken once.
        std::vector<int32_t> frames;
        for (const SPeer& peer : m_Peers)
            for (const auto& pReceived : m_aReceivedFrames[peer.nSlot])
                if (std::find(frames.begin(), frames.end(), pReceived->m_nFrameNumber) == frames.end())
                    frames.push_back(pReceived->m_nFrameNumber);
        for (int32_t nFrame : frames)
            if (nFrame <= g_nFrame - m_nMPSubFrame + m_nMPOrderDelay)
                MP_HostMergingFrameData(nFrame);
        if (m_nMPSubFrame == 0)
        {
            // Looked up after the merging above, so a frame completed in this pass serves the
            // current step.
            pFrame = m_SentFrames.Find(g_nFrame);
            if (!pFrame)
                LOG_Message(100, "HOST: can not find merged frame for curr frame %d.\n", g_nFrame);
        }
    }
    else
    {
        pFrame = MP_FindMergedFrame(nHostSlot, bMayStep, m_nMPSubFrame);
        if (m_nMPSubFrame == 0)
            MP_ClientSendingFrameData(nHostSlot, m_idHost, g_nFrame + m_nMPOrderDelay);
    }
    // Step 0 needs no frame: the first one clients send is for step 0 plus the delay.
    if (!bMayStep || m_nMPSubFrame != 0 || g_nFrame <= 0)
        return;
    if (pFrame)
    {
        MP_ApplyFrameData(*pFrame);
        ApplyStallEnd();
        return;
    }
    bMayStep = false;
    MP_RequestMissingFrames(nHostSlot, m_idHost);
    ++m_nMPStallCount;
}

// The interval grows once per stall, however many passes it lasted, and the clamp keeps it in its
// range. Only an applied frame leads here, so the stall count is cleared when the wait is over.
void CBattleLockstep::ApplyStallEnd()
{
    if (m_nMPStallCount > 0)
        m_dwStepInterval += STALL_INTERVAL_GROWTH;
    m_dwStepInterval = std::clamp(m_dwStepInterval, MIN_STEP_INTERVAL, MAX_STEP_INTERVAL);
    m_nMPStallCount = 0;
}

void CBattleLockstep::OnStepDone()
{
    if (!m_Peers.empty())
        ++m_nMPSubFrame;
}

std::unique_ptr<CMultiBttlFrameData> CBattleLockstep::MakeFrameData() const
{
    return std::make_unique<CMultiBttlFrameData>(std::make_unique<CFrameOrderList>());
}

// Empties the battle's outgoing orders into one frame. If the frame was sent before it returns
// ahead of that, so later orders stay in the list for the next frame. An empty frame is sent as
// well, because the host cannot merge without one from each peer.
void CBattleLockstep::MP_ClientSendingFrameData(int32_t nSlot, DPNID id, int32_t nFrame)
{
    if (m_bHost)
        return;
    if (m_SentFrames.Find(nFrame))
        return;
    auto pFrame = MakeFrameData();
    pFrame->m_nFrameNumber = nFrame;
    pFrame->m_nRandomCallCount = MATH_GetRandomCallCount();
    pFrame->m_nSentAtStep = g_nFrame;
    pFrame->m_nFrameProcessingTime = static_cast<int32_t>(m_dwLastFrameProcessingTime);
    COrderInfoList& outgoing = m_Battle.GetOutgoingOrderList();
    while (COrderInformation* pRecord = outgoing.RemoveFirst())
        OrdersOf(*pFrame).InsertSorted(pRecord);
    MP_SendFrameInfo(pFrame.get(), false, id, nSlot);
    NoteRandomCallCount(m_nLocalSlot, g_nFrame, pFrame->m_nRandomCallCount);
    m_SentFrames.InsertSorted(pFrame);
    TrimSentFrames(CLIENT_SENT_FRAMES_KEPT);
}

void CBattleLockstep::MP_HostMergingFrameData(int32_t nFrame)
{
    if (!m_bHost || m_SentFrames.Find(nFrame))
        return;
    // Every remote side's frame first: without one of them the frame cannot be merged yet, and the
    // host's own orders wait for it.
    for (const SPeer& peer : m_Peers)
        if (!m_aReceivedFrames[peer.nSlot].Find(nFrame))
            return;
    auto pMerged = MakeFrameData();
    pMerged->m_nFrameNumber = nFrame;
    pMerged->m_nRandomCallCount = MATH_GetRandomCallCount();
    pMerged->m_nSentAtStep = g_nFrame;
    pMerged->m_nSpare = -1;
    COrderInfoList& merged = OrdersOf(*pMerged);
    // Every record executes at the frame's step; set before sorting, so that the merged list is in
    // the order every side carries its records out.
    auto take = [&](COrderInfoList& from)
    {
        while (COrderInformation* pRecord = from.RemoveFirst())
        {
            // A record made for another step is moved to this one. Setting it after InsertSorted
            // could leave the list sorted by the old steps, and the sides would no longer share
            // one order.
            pRecord->m_nExecFrame = nFrame;
            merged.InsertSorted(pRecord);
        }
    };
    take(m_Battle.GetOutgoingOrderList());
    DWORD dwSlowest = m_dwLastFrameProcessingTime;
    for (const SPeer& peer : m_Peers)
    {
        // Remove finds the frame for certain, since the loop above returned if any peer's was
        // missing.
        std::unique_ptr<CMultiBttlFrameData> pReceived = m_aReceivedFrames[peer.nSlot].Remove(nFrame);
        take(OrdersOf(*pReceived));
        // The slowest side sets the pace, and negative times count as 0. With 50 on the host and
        // 80 and -1 from two peers the target becomes 80.
        dwSlowest = std::max(dwSlowest, static_cast<DWORD>(std::max(pReceived->m_nFrameProcessingTime, 0)));
    }
    pMerged->m_nTargetTimeBetweenFrames = static_cast<int32_t>(dwSlowest);
    pMerged->m_nFrameLength = m_nMPOrderDelay;
    MP_SendFrameInfo(pMerged.get(), false, DPNID_ALL_PLAYERS_GROUP, -1);
    NoteRandomCallCount(m_nLocalSlot, g_nFrame, pMerged->m_nRandomCallCount);
    m_SentFrames.InsertSorted(pMerged);
    TrimSentFrames(HOST_SENT_FRAMES_KEPT);
}

CMultiBttlFrameData* CBattleLockstep::MP_FindMergedFrame(int32_t nSlot, bool bMayStep, int32_t nSubFrame)
{
    if (nSlot < 0 || !bMayStep || nSubFrame != 0)
        return nullptr;
    CMultiBttlFrameData* pFrame = m_MergedFrames.Find(g_nFrame);
    if (!pFrame)
        LOG_Message(100, "CLIENT: can not find merged frame for curr frame %d.\n", g_nFrame);
    return pFrame;
}

void CBattleLockstep::MP_ApplyFrameData(CMultiBttlFrameData& frame)
{
    // The value comes from the network: a negative one becomes 0, and MAX_TICKS_BETWEEN_FRAMES
    // keeps a large one from slowing the battle without limit.
    m_dwMPTargetTicksBetweenFrames =
        std::min(static_cast<DWORD>(std::max(frame.m_nTargetTimeBetweenFrames, 0)), MAX_TICKS_BETWEEN_FRAMES);
    LOG_Message(100, "Setting target multiplayer ticks between frames to %u\n", m_dwMPTargetTicksBetweenFrames);
    for (const COrderInformation* pRecord : OrdersOf(frame))
    {
        // The frame is applied in the pass at its own step, after that step's orders ran: its
        // records run in the next step on every side, and the replay records that step, so that a
        // playback runs them where the battle did.
        COrderInformation copy;
        // A copy is changed because the host's frame stays in m_SentFrames to answer requests. For
        // frame 16 applied at step 16 the record says 16 and the copy gets max(16, 17) = 17.
        copy = *pRecord;
        copy.m_nExecFrame = std::max(copy.m_nExecFrame, g_nFrame + 1);
        m_Battle.ApplyMergedOrder(copy);
    }
    // On a client this ends the life of the frame, so neither this method nor its caller may use
    // the reference afterwards.
    if (!m_bHost)
        m_MergedFrames.Remove(frame.m_nFrameNumber);
}

// A client asks the host for the merged frame; the host asks its peers for theirs. Both wait until
// RESEND_AFTER_MS has passed since the last frame or request, so a stall lasting many passes does
// not send a request in each.
void CBattleLockstep::MP_RequestMissingFrames(int32_t nSlot, DPNID id)
{
    const DWORD dwNow = m_Link.GetTime();
    if (!m_bHost)
    {
        if (nSlot >= 0 && m_adwLastFrameSendTime[nSlot] != NEVER &&
            dwNow - m_adwLastFrameSendTime[nSlot] > RESEND_AFTER_MS)
            MP_RequestFrameInfo(g_nFrame, id, nSlot);
        return;
    }
    const std::vector<SPeer> peers = m_Peers;
    for (const SPeer& peer : peers)
        if (m_adwLastFrameSendTime[peer.nSlot] != NEVER && dwNow - m_adwLastFrameSendTime[peer.nSlot] > RESEND_AFTER_MS)
            MP_RequestFrameInfo(g_nFrame, peer.id, peer.nSlot);
}

void CBattleLockstep::MP_ResetLockstep()
{
    m_SentFrames.Clear();
    m_MergedFrames.Clear();
    for (CMultiBttlFrameDataList& list : m_aReceivedFrames)
        list.Clear();
    for (auto& counts : m_aRandomCallCounts)
        counts.clear();
    // With NEVER in place MP_RequestMissingFrames stays quiet towards a slot until a frame has
    // been sent to it again.
    std::fill(std::begin(m_adwLastFrameSendTime), std::end(m_adwLastFrameSendTime), NEVER);
    if (!m_bHost)
        MP_ClientSendingFrameData(FindSlotOf(m_idHost), m_idHost, g_nFrame - m_nMPSubFrame);
}

void CBattleLockstep::MP_SendFrameInfo(CMultiBttlFrameData* pFrame, bool bReply, DPNID id, int32_t nSlot)
{
    if (!pFrame)
    {
        LOG_Message(100, "CDDModeBattle3D::MP_SendFrameInfo: Given frame data is NULL!\n");
        return;
    }
    const DWORD nPacked = pFrame->GetPackedSize();
    // One byte for the type, then the packed frame: 40 packed bytes make a message of 41.
    // HandleMessage strips that byte again before HandleFrameData unpacks the rest.
    std::vector<BYTE> message(1 + static_cast<size_t>(nPacked));
    message[0] = DPMSG_FRAMEDATA;
    pFrame->PackToBuffer(message.data() + 1, nPacked);
    Send(id, message);
    LOG_Message(100,
                bReply ? "Sent our reply to a request: ready for frame %d message sent.\n"
                       : "Sent ready for frame %d message.\n",
                pFrame->m_nFrameNumber);
    // A reply does not restart the timer; otherwise answering a peer's requests would put off this
    // side's own.
    if (bReply)
        return;
    const DWORD dwNow = m_Link.GetTime();
    for (int32_t i = 0; i < SLOTS; ++i)
        if (nSlot == -1 || nSlot == i)
            m_adwLastFrameSendTime[i] = dwNow;
}

void CBattleLockstep::MP_RequestFrameInfo(int32_t nFrame, DPNID id, int32_t nSlot)
{
    Send(id, MakeIntMessage(DPMSG_FRAMEREQUEST, nFrame));
    LOG_Message(100, "Sent our REQUEST for opponent's (slot %d) ready for frame %d message\n", nSlot, nFrame);
    const DWORD dwNow = m_Link.GetTime();
    for (int32_t i = 0; i < SLOTS; ++i)
        if (nSlot == -1 || nSlot == i)
            m_adwLastFrameSendTime[i] = dwNow;
}

// Drops the oldest frames beyond nKept. The list also tells the senders which frames have already
// gone out, so a very small nKept would affect more than the answers to requests.
void CBattleLockstep::TrimSentFrames(int32_t nKept)
{
    while (m_SentFrames.GetCount() > nKept)
        m_SentFrames.DeleteOldest();
}

void CBattleLockstep::NoteRandomCallCount(int32_t nSlot, int32_t nStep, int32_t nCount)
{
    if (nSlot < 0 || nSlot >= SLOTS)
        return;
    // Counts are compared only where two slots have one for the same step. If slot 0 notes 500
    // draws at step 12 and slot 1 notes 503, the second note reports the difference; a step noted
    // by one slot alone is passed over.
    m_aRandomCallCounts[nSlot][nStep] = nCount;
    // Both sides count their draws before the same step: a difference means the battles went apart.
    for (int32_t nOther = 0; nOther < SLOTS; ++nOther)
    {
        if (nOther == nSlot)
            continue;
        const auto it = m_aRandomCallCounts[nOther].find(nStep);
        if (it == m_aRandomCallCounts[nOther].end() || it->second == nCount)
            continue;
        ++m_nDesyncs;
        // Kept by every log: a battle that went apart must be seen, whatever else is logged.
        LOG_Message(DESYNC_LOG_LEVEL,
                    "Network battle out of step at step %d: random calls %d (slot %d) and %d (slot %d), hash %016llx\n",
                    nStep, nCount, nSlot, it->second, nOther, static_cast<unsigned long long>(m_Battle.Hash()));
    }
    // Only recent steps can still meet their counterpart.
    while (m_aRandomCallCounts[nSlot].size() > 64)
        m_aRandomCallCounts[nSlot].erase(m_aRandomCallCounts[nSlot].begin());
}
