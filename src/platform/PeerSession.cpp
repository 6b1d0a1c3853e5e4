/*
 * Runs a peer session on two threads: calls from the main thread are checked here and carried to
 * CPeerNetwork on the session's thread, and what that thread queues comes back through
 * DispatchMessages to the handler. Initialize starts the thread and Close ends it; in between,
 * RunOnNetThread makes the caller wait for the result, while answers to connections and queries
 * are posted without waiting. The queue, the notices and their counters are shared under
 * m_queueMutex. The player table and the lent buffers belong to the main thread and change as
 * messages are dispatched, so they can lag behind the network.
 */
#include "platform/PeerSession.h"

#include "platform/PeerFrames.h"
#include "platform/PeerNetwork.h"

#include <algorithm>
#include <chrono>

CPeerSession::CPeerSession() = default;

CPeerSession::~CPeerSession()
{
    // Close hands the remaining notices to the log handler, so whatever that handler uses must
    // still exist when the session is destroyed.
    Close();
}

HRESULT CPeerSession::Initialize(void* pvUserContext, PFNDPNMESSAGEHANDLER pHandler)
{
    if (!pHandler)
        return DPNERR_INVALIDPARAM;
    if (m_pNet)
        return DPNERR_ALREADYINITIALIZED;
    m_pvUserContext = pvUserContext;
    m_pHandler = pHandler;
    // The limits in force now are passed on here, so a SetLimits made before Initialize takes
    // effect too.
    m_pNet = std::make_unique<CPeerNetwork>(*this, m_limits);
    CPeerNetwork* pNet = m_pNet.get();
    // A packaged task gives a future that Close can wait on with a time limit, which joining a
    // std::thread cannot do. The raw pointer holds because Close resets m_pNet only after the
    // join.
    std::packaged_task<void()> run([pNet] { pNet->Io().run(); });
    m_netStopped = run.get_future();
    m_thread = std::thread(std::move(run));
    return S_OK;
}

void CPeerSession::SetLimits(const SPeerSessionLimits& limits)
{
    // Kept here as well as in the network: Close reads its flush time from this copy, and the next
    // Initialize starts from it.
    m_limits = limits;
    if (m_pNet)
    {
        CPeerNetwork* pNet = m_pNet.get();
        RunOnNetThread([pNet, limits] { pNet->SetLimits(limits); });
    }
}

void CPeerSession::SetLogHandler(PeerLogHandler handler)
{
    m_logHandler = std::move(handler);
}

SPeerSessionStats CPeerSession::GetStatistics()
{
    SPeerSessionStats stats;
    if (m_pNet)
    {
        CPeerNetwork* pNet = m_pNet.get();
        RunOnNetThread([pNet, &stats] { stats = pNet->GetStatistics(); });
    }
    return stats;
}

// Runs work on the session's thread and blocks until it is done, which is why callers may capture
// their locals by reference. It needs m_pNet, and must not be called from the session's thread
// itself, which would then wait for work only it can run. The caller must not hold m_queueMutex
// either, since the session's thread takes it to queue messages.
void CPeerSession::RunOnNetThread(std::function<void()> work)
{
    std::promise<void> done;
    asio::post(m_pNet->Io(),
               [&]
               {
                   work();
                   done.set_value();
               });
    done.get_future().wait();
}

HRESULT CPeerSession::Close()
{
    if (m_pNet)
    {
        CPeerNetwork* pNet = m_pNet.get();
        RunOnNetThread([pNet] { pNet->Leave(); });
        // The last frames go out before the thread ends: with nothing else left to do, the
        // context runs out of work once they are written, or once their flush time passed.
        pNet->ReleaseWork();
        // One second of grace on top of the flush time: with the default 1000 ms the wait ends
        // after 2 s at the latest, and stop() then makes run() return so that the join cannot hang
        // on unfinished work.
        auto limit = std::chrono::milliseconds(m_limits.dwFinalFlushMs) + std::chrono::seconds(1);
        if (m_netStopped.wait_for(limit) != std::future_status::ready)
            pNet->Io().stop();
        if (m_thread.joinable())
            m_thread.join();
        m_pNet.reset();
    }
    // Done after the join, so that notices from the last steps of leaving are included.
    HandNoticesOver();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.clear();
        // The byte counts must go together with the queue; left behind, they would charge players
        // of the next session for messages that no longer exist.
        m_waitingBytes.clear();
    }
    m_appPlayers.clear();
    // Frees the buffers the handler kept, so pointers into them end here even if ReturnBuffer was
    // never called. The local name and data, the limits and the log handler stay for the next
    // Initialize.
    m_lentBuffers.clear();
    m_pHandler = nullptr;
    m_pvUserContext = nullptr;
    m_dpnidLocal = 0;
    m_dpnidHost = 0;
    m_nSessionPort = 0;
    return S_OK;
}

HRESULT CPeerSession::SetPeerInfo(const SDPNPlayerInfo* pInfo)
{
    if (!pInfo)
        return DPNERR_INVALIDPARAM;
    if (!m_pNet)
        return DPNERR_UNINITIALIZED;
    // Only the parts named in dwInfoFlags are replaced; a null name with its flag set clears the
    // name.
    if (pInfo->dwInfoFlags & DPNINFO_NAME)
        m_localName = pInfo->pwszName ? std::u16string(pInfo->pwszName) : std::u16string();
    if (pInfo->dwInfoFlags & DPNINFO_DATA)
    {
        if (pInfo->dwDataSize > DPN_MAX_MESSAGE_SIZE || (pInfo->dwDataSize && !pInfo->pvData))
            return DPNERR_INVALIDPARAM;
        const BYTE* p = static_cast<const BYTE*>(pInfo->pvData);
        m_localData.assign(p, p + pInfo->dwDataSize);
    }
    return S_OK;
}

HRESULT CPeerSession::GetPeerInfo(DPNID dpnid, SDPNPlayerInfo* pInfo, DWORD* pdwSize, DWORD /*dwFlags*/)
{
    if (!pdwSize)
        return DPNERR_INVALIDPARAM;
    // Looks in the main thread's table, so a player is found only from the dispatch of its
    // creation on.
    auto it = m_appPlayers.find(dpnid);
    if (it == m_appPlayers.end())
        return DPNERR_INVALIDPLAYER;
    const SAppPlayer& player = it->second;
    // The terminating zero is counted and copied too. For the name "Bob" and 5 bytes of data, the
    // caller needs the record plus (3 + 1) * 2 + 5 = 13 bytes.
    size_t nName = (player.name.size() + 1) * sizeof(WCHAR);
    size_t nNeeded = sizeof(SDPNPlayerInfo) + nName + player.data.size();
    if (!pInfo || *pdwSize < nNeeded)
    {
        *pdwSize = static_cast<DWORD>(nNeeded);
        return DPNERR_BUFFERTOOSMALL;
    }
    BYTE* pBase = reinterpret_cast<BYTE*>(pInfo);
    WCHAR* pName = reinterpret_cast<WCHAR*>(pBase + sizeof(SDPNPlayerInfo));
    memcpy(pName, player.name.c_str(), nName);
    BYTE* pData = pBase + sizeof(SDPNPlayerInfo) + nName;
    if (!player.data.empty())
        memcpy(pData, player.data.data(), player.data.size());
    pInfo->dwSize = sizeof(SDPNPlayerInfo);
    pInfo->dwInfoFlags = DPNINFO_NAME | DPNINFO_DATA;
    // Both pointers lead into the caller's own buffer, so they last as long as it does and do not
    // depend on the player staying.
    pInfo->pwszName = pName;
    pInfo->pvData = player.data.empty() ? nullptr : pData;
    pInfo->dwDataSize = static_cast<DWORD>(player.data.size());
    pInfo->dwPlayerFlags = player.dwFlags;
    return S_OK;
}

HRESULT CPeerSession::Host(const SDPNAppDesc& desc, const CPeerAddress& device)
{
    if (!m_pNet)
        return DPNERR_UNINITIALIZED;
    if (device.GetPort() > 0xFFFF)
        return DPNERR_ADDRESSING;
    // Overwritten by the work on the session's thread, which has finished by the time hr is
    // returned.
    HRESULT hr = E_FAIL;
    CPeerNetwork* pNet = m_pNet.get();
    // A port given as 0 is passed on as 0; only a missing port becomes the default.
    DWORD nPort = device.HasPort() ? device.GetPort() : PEER_DEFAULT_PORT;
    RunOnNetThread([&] { hr = pNet->StartHost(desc, nPort, device.GetHostName()); });
    return hr;
}

HRESULT CPeerSession::EnumHosts(const SGuid& guidApplication, const CPeerAddress& host, DWORD dwRetryIntervalMs,
                                DWORD dwTimeOutMs, DPNHANDLE* phAsyncHandle)
{
    if (!m_pNet)
        return DPNERR_UNINITIALIZED;
    if (host.HasPort() && host.GetPort() > 0xFFFF)
        return DPNERR_INVALIDHOSTADDRESS;
    HRESULT hr = E_FAIL;
    CPeerNetwork* pNet = m_pNet.get();
    RunOnNetThread([&] { hr = pNet->StartEnum(guidApplication, host, dwRetryIntervalMs, dwTimeOutMs, phAsyncHandle); });
    return hr;
}

HRESULT CPeerSession::Connect(const SGuid& guidApplication, const CPeerAddress& host, const void* pvUserConnectData,
                              DWORD dwUserConnectDataSize, DPNHANDLE* phAsyncHandle)
{
    if (!m_pNet)
        return DPNERR_UNINITIALIZED;
    if ((host.HasPort() && host.GetPort() > 0xFFFF) || dwUserConnectDataSize > DPN_MAX_MESSAGE_SIZE ||
        (dwUserConnectDataSize && !pvUserConnectData))
        return DPNERR_INVALIDPARAM;
    SPeerGreeting greeting;
    greeting.guidApplication = guidApplication;
    greeting.name = m_localName;
    greeting.data = m_localData;
    const BYTE* p = static_cast<const BYTE*>(pvUserConnectData);
    // With a size of 0 the pointer may be null: the range is empty and nothing is read.
    greeting.connectData.assign(p, p + dwUserConnectDataSize);
    // A host reads no more than this from a stranger.
    if (greeting.GetFrameSize() > PEER_MAX_GREETING_SIZE)
        return DPNERR_INVALIDPARAM;
    HRESULT hr = E_FAIL;
    CPeerNetwork* pNet = m_pNet.get();
    RunOnNetThread([&] { hr = pNet->StartConnect(host, std::move(greeting), phAsyncHandle); });
    return hr;
}

HRESULT CPeerSession::CancelAsyncOperation(DPNHANDLE hAsyncHandle, DWORD dwFlags)
{
    if (!m_pNet)
        return DPNERR_UNINITIALIZED;
    HRESULT hr = E_FAIL;
    CPeerNetwork* pNet = m_pNet.get();
    RunOnNetThread([&] { hr = pNet->Cancel(hAsyncHandle, dwFlags); });
    return hr;
}

HRESULT CPeerSession::SendTo(DPNID dpnid, const void* pData, DWORD dwSize, DWORD dwFlags)
{
    if (!m_pNet)
        return DPNERR_UNINITIALIZED;
    if (!pData || dwSize == 0)
        return DPNERR_INVALIDPARAM;
    if (dwSize > DPN_MAX_MESSAGE_SIZE)
        return DPNERR_SENDTOOLARGE;
    const BYTE* p = static_cast<const BYTE*>(pData);
    // The bytes are copied, so the caller may reuse its buffer as soon as SendTo returns.
    std::vector<BYTE> data(p, p + dwSize);
    HRESULT hr = E_FAIL;
    CPeerNetwork* pNet = m_pNet.get();
    bool bLoopback = !(dwFlags & DPNSEND_NOLOOPBACK);
    RunOnNetThread([&] { hr = pNet->Send(dpnid, std::move(data), bLoopback); });
    return hr;
}

HRESULT CPeerSession::ReturnBuffer(DPNHANDLE hBufferHandle, DWORD /*dwFlags*/)
{
    // A handle is good for one return; a second one finds nothing and gets DPNERR_INVALIDHANDLE.
    return m_lentBuffers.erase(hBufferHandle) ? S_OK : DPNERR_INVALIDHANDLE;
}

HRESULT CPeerSession::TerminateSession()
{
    if (!m_pNet)
        return DPNERR_UNINITIALIZED;
    HRESULT hr = E_FAIL;
    CPeerNetwork* pNet = m_pNet.get();
    RunOnNetThread([&] { hr = pNet->Terminate(); });
    return hr;
}

bool CPeerSession::IsKnownPlayer(DPNID dpnid) const
{
    return m_appPlayers.count(dpnid) != 0;
}

std::vector<DPNID> CPeerSession::GetKnownPlayers() const
{
    std::vector<DPNID> ids;
    for (const auto& [id, player] : m_appPlayers)
        ids.push_back(id);
    return ids;
}

void CPeerSession::Queue(std::unique_ptr<SPeerQueuedMessage> pItem)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.push_back(std::move(pItem));
}

namespace
{
// A queued message costs its bytes and its record.
size_t WaitingCost(const SPeerQueuedMessage& item)
{
    // Counting the record keeps a flood of tiny messages within the limit. QueueFromPlayer adds
    // this cost and DispatchMessages takes it off, so both must use the same sum.
    return item.data.size() + sizeof(SPeerQueuedMessage);
}
} // namespace

bool CPeerSession::QueueFromPlayer(std::unique_ptr<SPeerQueuedMessage> pItem, size_t nMaxWaiting)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    // Creates an entry of 0 for a player with nothing waiting; the refusal below removes it again,
    // so the map holds only players with bytes in the queue.
    size_t& nWaiting = m_waitingBytes[pItem->dpnid];
    const size_t nCost = WaitingCost(*pItem);
    // A message that brings the total exactly to nMaxWaiting still fits.
    if (nWaiting + nCost > nMaxWaiting)
    {
        if (nWaiting == 0)
            m_waitingBytes.erase(pItem->dpnid);
        return false;
    }
    nWaiting += nCost;
    m_queue.push_back(std::move(pItem));
    return true;
}

void CPeerSession::Notice(std::string text)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_notices.push_back(std::move(text));
}

// A flood of stray datagrams or bad frames must not become a flood of log lines.
void CPeerSession::NoticeDrop(std::string text)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    const auto now = std::chrono::steady_clock::now();
    // Comes before the new line is added, so the count for the past second is logged ahead of it.
    NoteUnloggedDrops(now);
    if (m_nDropLinesThisSecond == 0)
        m_dropSecondStart = now;
    if (m_nDropLinesThisSecond < PEER_MAX_DROP_LINES_PER_SECOND)
    {
        ++m_nDropLinesThisSecond;
        m_notices.push_back(std::move(text));
    }
    else
        ++m_nUnloggedDrops;
}

void CPeerSession::NoteUnloggedDrops(std::chrono::steady_clock::time_point now)
{
    // The second starts at its first logged drop, not on the clock. With 25 drops in one second,
    // 10 get a line and 15 are counted; the first call after it has passed logs "dropped 15 more"
    // and resets both counters. No lines means no second is under way.
    if (m_nDropLinesThisSecond == 0 || now - m_dropSecondStart < std::chrono::seconds(1))
        return;
    if (m_nUnloggedDrops)
        m_notices.push_back("dropped " + std::to_string(m_nUnloggedDrops) +
                            " more messages or datagrams without a line each");
    m_nUnloggedDrops = 0;
    m_nDropLinesThisSecond = 0;
}

// The log handler runs outside the lock: it may take its time, and the session's thread goes on.
void CPeerSession::HandNoticesOver()
{
    std::deque<std::string> notices;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // Also checked here, so the count is reported even when no further drop arrives.
        NoteUnloggedDrops(std::chrono::steady_clock::now());
        notices.swap(m_notices);
    }
    // Without a log handler the notices taken are discarded instead of piling up.
    if (m_logHandler)
        for (const std::string& text : notices)
            m_logHandler(text);
}

DWORD CPeerSession::DispatchMessages()
{
    DWORD nCount = 0;
    for (;;)
    {
        std::unique_ptr<SPeerQueuedMessage> pItem;
        {
            // The lock covers only taking the message out. The handler runs without it, because it
            // may call back into the session, and such calls can wait for the session's thread
            // while that thread wants the lock.
            std::lock_guard<std::mutex> lock(m_queueMutex);
            if (m_queue.empty())
                break;
            pItem = std::move(m_queue.front());
            m_queue.pop_front();
            auto it =
                pItem->dwMessageId == DPN_MSGID_RECEIVE ? m_waitingBytes.find(pItem->dpnid) : m_waitingBytes.end();
            if (it != m_waitingBytes.end())
            {
                // Given back before the handler runs, so the player's next message can be queued
                // meanwhile. The minimum keeps the unsigned count from wrapping below zero.
                it->second -= std::min(it->second, WaitingCost(*pItem));
                if (it->second == 0)
                    m_waitingBytes.erase(it);
            }
        }
        if (!m_pHandler)
            break;
        DispatchOne(*pItem);
        ++nCount;
    }
    HandNoticesOver();
    return nCount;
}

void CPeerSession::DispatchOne(SPeerQueuedMessage& item)
{
    // Copied first, since the handler may call Close, which clears both members. For the same
    // reason the cases below look players up again, or test m_pNet, after the handler returns.
    void* pCtx = m_pvUserContext;
    PFNDPNMESSAGEHANDLER pHandler = m_pHandler;
    switch (item.dwMessageId)
    {
    case DPN_MSGID_CREATE_PLAYER:
    {
        // Entered before the handler is called, so that it can already ask GetPeerInfo about the
        // new player.
        SAppPlayer& player = m_appPlayers[item.dpnid];
        player.name = item.name;
        player.data = item.data;
        player.dwFlags = item.dwFlags;
        SDPNMsgCreatePlayer msg;
        msg.dpnidPlayer = item.dpnid;
        pHandler(pCtx, item.dwMessageId, &msg);
        auto it = m_appPlayers.find(item.dpnid);
        if (it != m_appPlayers.end())
            it->second.pvContext = msg.pvPlayerContext;
        break;
    }
    case DPN_MSGID_DESTROY_PLAYER:
    {
        auto it = m_appPlayers.find(item.dpnid);
        if (it == m_appPlayers.end())
            break;
        SDPNMsgDestroyPlayer msg;
        msg.dpnidPlayer = item.dpnid;
        msg.pvPlayerContext = it->second.pvContext;
        msg.dwReason = item.dwReason;
        pHandler(pCtx, item.dwMessageId, &msg);
        // Erased only after the handler returns, so the player can still be queried during the
        // call, and by id because the iterator may no longer be valid.
        m_appPlayers.erase(item.dpnid);
        break;
    }
    case DPN_MSGID_HOST_MIGRATE:
    {
        // The flags change before the handler hears of it: the new host gains DPNPLAYER_HOST and
        // everyone else loses it.
        for (auto& [id, player] : m_appPlayers)
            player.dwFlags = id == item.dpnid ? (player.dwFlags | DPNPLAYER_HOST) : (player.dwFlags & ~DPNPLAYER_HOST);
        auto it = m_appPlayers.find(item.dpnid);
        SDPNMsgHostMigrate msg;
        msg.dpnidNewHost = item.dpnid;
        msg.pvPlayerContext = it != m_appPlayers.end() ? it->second.pvContext : nullptr;
        pHandler(pCtx, item.dwMessageId, &msg);
        break;
    }
    case DPN_MSGID_RECEIVE:
    {
        auto it = m_appPlayers.find(item.dpnid);
        if (it == m_appPlayers.end())
        {
            CountDropped();
            Notice("dropped a message of " + std::to_string(item.data.size()) + " bytes from player " +
                   std::to_string(item.dpnid) + ", who is not in the session");
            break;
        }
        DPNHANDLE hBuffer = m_hNextBuffer++;
        // Skips 0 when the counter wraps, so 0 is never handed out as a buffer handle.
        if (m_hNextBuffer == 0)
            m_hNextBuffer = 1;
        SDPNMsgReceive msg;
        msg.dpnidSender = item.dpnid;
        msg.pvPlayerContext = it->second.pvContext;
        msg.pReceiveData = item.data.data();
        msg.dwReceiveDataSize = static_cast<DWORD>(item.data.size());
        msg.hBufferHandle = hBuffer;
        // On any other result the bytes are freed with the message once DispatchOne is done, so
        // the handler must return DPNSUCCESS_PENDING to keep the pointer.
        if (pHandler(pCtx, item.dwMessageId, &msg) == DPNSUCCESS_PENDING)
            m_lentBuffers[hBuffer] = std::move(item.data); // the bytes stay where msg pointed
        break;
    }
    case DPN_MSGID_TERMINATE_SESSION:
    {
        SDPNMsgTerminateSession msg;
        msg.hResultCode = item.hr;
        pHandler(pCtx, item.dwMessageId, &msg);
        // Messages still queued for these players find no entry afterwards: a destroy is skipped
        // and a receive is counted as dropped.
        m_appPlayers.clear();
        break;
    }
    case DPN_MSGID_CONNECT_COMPLETE:
    {
        SDPNMsgConnectComplete msg;
        msg.hAsyncOp = item.hAsync;
        msg.hResultCode = item.hr;
        msg.dpnidLocal = item.dpnid;
        pHandler(pCtx, item.dwMessageId, &msg);
        break;
    }
    case DPN_MSGID_INDICATE_CONNECT:
    {
        SDPNMsgIndicateConnect msg;
        // The connect data and the address belong to the queued message and are valid only during
        // the call.
        msg.pvUserConnectData = item.data.empty() ? nullptr : item.data.data();
        msg.dwUserConnectDataSize = static_cast<DWORD>(item.data.size());
        msg.pAddressPlayer = &item.address;
        bool bAccept = SUCCEEDED(pHandler(pCtx, item.dwMessageId, &msg));
        if (m_pNet)
        {
            CPeerNetwork* pNet = m_pNet.get();
            // Posted without waiting, and by token rather than by pointer, since the connection
            // may be gone before the answer reaches the session's thread.
            asio::post(pNet->Io(), [pNet, nToken = item.nToken, bAccept] { pNet->AnswerConnect(nToken, bAccept); });
        }
        break;
    }
    case DPN_MSGID_ENUM_HOSTS_QUERY:
    {
        SDPNMsgEnumHostsQuery msg;
        msg.pAddressSender = &item.address;
        bool bAnswer = SUCCEEDED(pHandler(pCtx, item.dwMessageId, &msg));
        if (m_pNet)
        {
            CPeerNetwork* pNet = m_pNet.get();
            // A refusal is posted too: AnswerQuery is what frees the query's place, and
            // HandleQuery ignores new searches while 32 are waiting.
            asio::post(pNet->Io(), [pNet, nToken = item.nToken, bAnswer] { pNet->AnswerQuery(nToken, bAnswer); });
        }
        break;
    }
    case DPN_MSGID_ENUM_HOSTS_RESPONSE:
    {
        SDPNMsgEnumHostsResponse msg;
        msg.pAddressSender = &item.address;
        msg.pApplicationDescription = &item.desc;
        msg.dwRoundTripLatencyMS = item.dwLatency;
        pHandler(pCtx, item.dwMessageId, &msg);
        break;
    }
    case DPN_MSGID_ASYNC_OP_COMPLETE:
    {
        SDPNMsgAsyncOpComplete msg;
        msg.hAsyncOp = item.hAsync;
        msg.hResultCode = item.hr;
        pHandler(pCtx, item.dwMessageId, &msg);
        break;
    }
    default:
        break;
    }
}
