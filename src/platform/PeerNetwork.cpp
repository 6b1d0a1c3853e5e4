/*
 * Keeps the session's state on the network thread and turns what happens there into messages for
 * the main thread. Outgoing application bytes enter through Send, which loops back the local copy
 * and then hands a frame to the host's connection or, on the host, to the players' connections.
 * Incoming bytes pass IsMessageSizeAllowed and QueueReceive, which bounds what one remote player
 * may have waiting and removes the sender that exceeds it. Terminate and Leave end a session in a
 * fixed order: last frames go out first, then ResetSession closes what is left and clears the ids
 * and the role.
 */
#include "platform/PeerNetwork.h"

// The work guard keeps the context running while no operation is pending, until ReleaseWork. It
// and the enumerator use m_io, which the class therefore declares before them.
CPeerNetwork::CPeerNetwork(CPeerSession& owner, const SPeerSessionLimits& limits)
    : m_owner(owner), m_limits(limits), m_work(asio::make_work_guard(m_io)), m_queryRx(PEER_MAX_DATAGRAM),
      m_enumerator(m_io, *this)
{
}

void CPeerNetwork::Drop(const std::string& why)
{
    m_owner.CountDropped();
    m_owner.NoticeDrop("dropped: " + why);
}

DWORD CPeerNetwork::PlayerFlags(DPNID dpnid) const
{
    // The bits combine: on the host its own id gives both, on a joined player another joined
    // player's id gives 0.
    return (dpnid == LocalId() ? DPNPLAYER_LOCAL : 0) | (dpnid == HostId() ? DPNPLAYER_HOST : 0);
}

void CPeerNetwork::QueueSimple(DWORD dwMessageId, DPNID dpnid, HRESULT hr, DWORD dwReason)
{
    auto p = std::make_unique<SPeerQueuedMessage>();
    p->dwMessageId = dwMessageId;
    p->dpnid = dpnid;
    p->hr = hr;
    p->dwReason = dwReason;
    Queue(std::move(p));
}

void CPeerNetwork::QueueCreatePlayer(DPNID dpnid, const SNetPlayer& player, DWORD dwFlags)
{
    auto p = std::make_unique<SPeerQueuedMessage>();
    p->dwMessageId = DPN_MSGID_CREATE_PLAYER;
    p->dpnid = dpnid;
    // Name and data are copied, so the entry in m_players may change or go before the main thread
    // takes the message.
    p->name = player.name;
    p->data = player.data;
    p->dwFlags = dwFlags;
    Queue(std::move(p));
}

bool CPeerNetwork::QueueReceive(DPNID from, const BYTE* pData, size_t nSize)
{
    auto p = std::make_unique<SPeerQueuedMessage>();
    p->dwMessageId = DPN_MSGID_RECEIVE;
    p->dpnid = from;
    p->data.assign(pData, pData + nSize);
    // The local player's own messages come back from the main thread's sends: they need no bound.
    if (from == LocalId())
    {
        Queue(std::move(p));
        return true;
    }
    if (m_owner.QueueFromPlayer(std::move(p), m_limits.dwMaxWaitingBytes))
        return true;
    DropFlooder(from);
    return false;
}

// The host drops the player whose messages fill the main thread's queue; a joined player, whose
// messages all come through the host, leaves the host instead.
void CPeerNetwork::DropFlooder(DPNID from)
{
    // Counted here instead of through Drop, because the notices below say what happens to the
    // sender and not just to the message.
    m_owner.CountDropped();
    const std::string waiting = "more than " + std::to_string(m_limits.dwMaxWaitingBytes) +
                                " bytes of messages from player " + std::to_string(from) + " wait for the game";
    if (m_eRole == ROLE_HOST)
    {
        auto it = m_players.find(from);
        if (it == m_players.end() || !it->second.pConnection)
            return;
        Notice("dropping player " + std::to_string(from) + ": " + waiting);
        // This copy keeps the connection alive after RemovePlayerOnHost erases the map entry that
        // holds it. With m_onClosed cleared, the close is not reported as a second loss of the
        // same player.
        std::shared_ptr<CPeerConnection> pConn = it->second.pConnection;
        pConn->m_onClosed = nullptr;
        pConn->Close();
        return RemovePlayerOnHost(from, DPNDESTROYPLAYERREASON_CONNECTIONLOST);
    }
    if (m_eRole == ROLE_CLIENT)
    {
        Notice("leaving the host: " + waiting);
        // The connection goes before HostLost runs, so that its closing cannot reach
        // ClientConnectionClosed and lose the host twice.
        DropHostConnection();
        HostLost(DPNDESTROYPLAYERREASON_CONNECTIONLOST);
    }
}

bool CPeerNetwork::IsMessageSizeAllowed(size_t nSize, DPNID from)
{
    // nSize counts the application bytes alone, without the two ids in front of them. An empty
    // message is refused; one of exactly DPN_MAX_MESSAGE_SIZE bytes passes.
    if (nSize != 0 && nSize <= DPN_MAX_MESSAGE_SIZE)
        return true;
    Drop("a message of " + std::to_string(nSize) + " bytes from player " + std::to_string(from) + ", outside 1 to " +
         std::to_string(DPN_MAX_MESSAGE_SIZE));
    return false;
}

// A connection that the session closes against the other end's will says why in the log.
void CPeerNetwork::SetFaultNotice(CPeerConnection& c)
{
    c.m_onFault = [this](CPeerConnection& conn, const std::string& why)
    {
        // Id 0 means the connection has not become a player, so there is no number to name it by.
        std::string who = conn.m_dpnid ? "player " + std::to_string(conn.m_dpnid) : std::string("a connection");
        Notice("closing the connection of " + who + ": " + why);
    };
}

void CPeerNetwork::EndSession(HRESULT hr)
{
    // The removals are queued while m_players and the local id still stand, since ResetSession
    // clears both. The local player gets no removal of its own, only the end of the session.
    for (auto& [id, player] : m_players)
        if (id != LocalId())
            QueueSimple(DPN_MSGID_DESTROY_PLAYER, id, S_OK, DPNDESTROYPLAYERREASON_SESSIONTERMINATED);
    // Out of the session before the handler hears of its end, so that the handler finds it over.
    ResetSession();
    QueueSimple(DPN_MSGID_TERMINATE_SESSION, 0, hr);
}

void CPeerNetwork::ResetSession()
{
    for (auto& [id, player] : m_players)
        if (player.pConnection)
        {
            // Cleared before Close, so that no close handler runs into m_players while this loop
            // walks it.
            player.pConnection->m_onClosed = nullptr;
            player.pConnection->Close();
        }
    m_players.clear();
    CloseListeners();
    // Also ends a connection attempt still under way: its handler finds another m_pHostConnection
    // and returns.
    DropHostConnection();
    m_eRole = ROLE_NONE;
    m_owner.m_dpnidLocal = 0;
    m_owner.m_dpnidHost = 0;
    m_owner.m_nSessionPort = 0;
}

// The frame goes through the connection's one queue, behind what is still waiting there, so that
// it never lands inside another frame. The session forgets the connection: nothing it does after
// is heard of.
void CPeerNetwork::SendLastFrame(std::shared_ptr<CPeerConnection> pConn, const std::vector<BYTE>& frame)
{
    pConn->m_onClosed = nullptr;
    pConn->m_onFrame = nullptr;
    pConn->SendAndClose(frame, std::chrono::milliseconds(m_limits.dwFinalFlushMs));
}

HRESULT CPeerNetwork::Send(DPNID to, std::vector<BYTE> data, bool bLoopback)
{
    if (m_eRole != ROLE_HOST && m_eRole != ROLE_CLIENT)
        return DPNERR_NOCONNECTION;
    if (to != DPNID_ALL_PLAYERS_GROUP && !m_players.count(to))
        return DPNERR_INVALIDPLAYER;
    // The local copy is queued here and not sent back by the host: Route skips the sender, and
    // ClientData refuses messages in the local player's name.
    if (to == LocalId() || (to == DPNID_ALL_PLAYERS_GROUP && bLoopback))
        QueueReceive(LocalId(), data.data(), data.size());
    if (to == LocalId())
        return S_OK;
    std::vector<BYTE> frame = PEER_MakeDataFrame(LocalId(), to, data.data(), data.size());
    // A joined player has one connection, so even a message to a single other player goes to the
    // host, which reads the recipient from the frame and routes it.
    if (m_eRole == ROLE_CLIENT)
    {
        if (m_pHostConnection)
            m_pHostConnection->Send(std::move(frame));
        return S_OK;
    }
    for (auto& [id, player] : m_players)
        if (player.pConnection && (to == DPNID_ALL_PLAYERS_GROUP || to == id))
            player.pConnection->Send(frame);
    return S_OK;
}

HRESULT CPeerNetwork::Terminate()
{
    if (m_eRole != ROLE_HOST)
        return DPNERR_NOTHOST;
    std::vector<BYTE> frame = PEER_MakeFrame(FRAME_TERMINATE);
    for (auto& [id, player] : m_players)
        if (player.pConnection)
            SendLastFrame(std::move(player.pConnection), frame);
    EndSession(DPNERR_HOSTTERMINATEDSESSION);
    return S_OK;
}

void CPeerNetwork::Leave()
{
    CloseListeners(); // first, so that a migrating player can listen where this one did
    std::vector<BYTE> frame = PEER_MakeFrame(FRAME_LEAVE);
    for (auto& [id, player] : m_players)
        if (player.pConnection)
            SendLastFrame(std::move(player.pConnection), frame);
    // While still connecting there is no session to leave: no frame is sent and ResetSession just
    // closes the connection.
    if (m_pHostConnection && m_eRole == ROLE_CLIENT)
        SendLastFrame(std::move(m_pHostConnection), frame);
    m_enumerator.StopAll();
    ResetSession();
}

HRESULT CPeerNetwork::StartEnum(const SGuid& guid, const CPeerAddress& host, DWORD dwRetryMs, DWORD dwTimeOutMs,
                                DPNHANDLE* phAsync)
{
    HRESULT hr = m_enumerator.Start(m_nextHandle, guid, host, dwRetryMs, dwTimeOutMs);
    if (FAILED(hr))
        return hr;
    // Enumerations and connects draw from the same counter, so a handle names one operation and
    // Cancel can tell which. A failed start uses up no number.
    if (phAsync)
        *phAsync = m_nextHandle;
    ++m_nextHandle;
    return S_OK;
}

HRESULT CPeerNetwork::Cancel(DPNHANDLE h, DWORD dwFlags)
{
    if (h != 0)
    {
        if (m_enumerator.IsRunning(h))
        {
            m_enumerator.Finish(h, DPNERR_USERCANCEL);
            return S_OK;
        }
        if (h == m_hConnect && m_eRole == ROLE_CONNECTING)
        {
            ConnectFailed(DPNERR_USERCANCEL);
            return S_OK;
        }
        return DPNERR_INVALIDHANDLE;
    }
    // Handle 0 is given to no operation, so here it means cancelling by kind, as the flags say.
    bool bFound = false;
    if (dwFlags & (DPNCANCEL_ENUM | DPNCANCEL_ALL_OPERATIONS))
    {
        m_enumerator.FinishAll(DPNERR_USERCANCEL);
        bFound = true;
    }
    if ((dwFlags & (DPNCANCEL_CONNECT | DPNCANCEL_ALL_OPERATIONS)) && m_eRole == ROLE_CONNECTING)
    {
        ConnectFailed(DPNERR_USERCANCEL);
        bFound = true;
    }
    // Flags that match nothing running still succeed: DPNCANCEL_CONNECT with no connect under way
    // gives S_OK. Only handle 0 together with flags 0 is an invalid parameter.
    return bFound || dwFlags ? S_OK : DPNERR_INVALIDPARAM;
}
