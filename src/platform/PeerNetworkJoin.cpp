// Joining: the connection to the host, the greeting, the host's welcome or refusal, and the
// frames a joined player receives from the host.
#include "platform/PeerFrames.h"
#include "platform/PeerNetwork.h"

#include <string>

using asio::ip::tcp;

HRESULT CPeerNetwork::StartConnect(const CPeerAddress& host, SPeerGreeting greeting, DPNHANDLE* phAsync)
{
    if (m_eRole != ROLE_NONE)
        return m_eRole == ROLE_CONNECTING ? DPNERR_CONNECTING : DPNERR_ALREADYCONNECTED;
    if (!host.HasHostName())
        return DPNERR_INVALIDHOSTADDRESS;
    DWORD nPort = host.HasPort() ? host.GetPort() : PEER_DEFAULT_PORT;
    asio::error_code ec;
    tcp::resolver resolver(m_io);
    // Resolved while the caller waits, so that a bad name is returned as an error and not reported
    // later by message. Only IPv4 addresses are asked for, as the host listens on IPv4.
    auto results = resolver.resolve(tcp::v4(), host.GetHostName(), std::to_string(nPort), ec);
    if (ec || results.empty())
        return DPNERR_INVALIDHOSTADDRESS;
    // State changes only after the checks above, so an error return leaves the role as it was.
    // From here on a failure arrives as a CONNECT_COMPLETE message carrying this handle.
    m_eRole = ROLE_CONNECTING;
    m_connectGuid = greeting.guidApplication;
    m_hConnect = m_nextHandle++;
    // Kept for Welcome, which publishes it as the session's port.
    m_nPort = nPort;
    if (phAsync)
        *phAsync = m_hConnect;
    auto pConn = std::make_shared<CPeerConnection>(m_io);
    m_pHostConnection = pConn;
    pConn->SetLimits(PEER_MAX_FRAME_SIZE, m_limits.dwMaxQueuedBytes);
    pConn->m_onFrame = [this](CPeerConnection& c, const std::vector<BYTE>& f) { ClientFrame(c, f); };
    pConn->m_onClosed = [this](CPeerConnection& c) { ClientConnectionClosed(c); };
    SetFaultNotice(*pConn);
    asio::async_connect(pConn->Socket(), results,
                        [this, pConn, greeting = std::move(greeting)](const asio::error_code& err, const tcp::endpoint&)
                        {
                            // The attempt may have been cancelled and another begun before this
                            // handler runs. Comparing the connection keeps the old attempt's error
                            // from failing the new one.
                            if (pConn != m_pHostConnection || m_eRole != ROLE_CONNECTING)
                                return;
                            if (err)
                                return ConnectFailed(DPNERR_NORESPONSE);
                            asio::error_code ignored;
                            pConn->Socket().set_option(tcp::no_delay(true), ignored);
                            CPeerByteWriter w;
                            greeting.Write(w);
                            pConn->Start();
                            // The greeting is the first frame, since the host drops other kinds
                            // from a connection that is not a player yet.
                            pConn->Send(PEER_MakeFrame(FRAME_HELLO, w));
                        });
    return S_OK;
}

void CPeerNetwork::ConnectFailed(HRESULT hr)
{
    // Saved before it is cleared, because the message must name the operation that failed.
    DPNHANDLE h = m_hConnect;
    m_eRole = ROLE_NONE;
    m_hConnect = 0;
    DropHostConnection();
    auto p = std::make_unique<SPeerQueuedMessage>();
    p->dwMessageId = DPN_MSGID_CONNECT_COMPLETE;
    p->hAsync = h;
    p->hr = hr;
    // Queued last, when the role is ROLE_NONE again, so that a new attempt made in answer to the
    // message is not turned away with DPNERR_CONNECTING.
    Queue(std::move(p));
}

void CPeerNetwork::DropHostConnection()
{
    // The member is emptied before Close, so that handlers comparing against m_pHostConnection
    // already see the connection as abandoned; the local pointer keeps it alive until it is
    // closed.
    std::shared_ptr<CPeerConnection> pConn = std::move(m_pHostConnection);
    if (pConn)
    {
        pConn->m_onClosed = nullptr;
        pConn->Close();
    }
}

void CPeerNetwork::ClientConnectionClosed(CPeerConnection& c)
{
    // Only the current host connection counts; the closing of an earlier one must not end a newer
    // attempt or session.
    if (&c != m_pHostConnection.get())
        return;
    if (m_eRole == ROLE_CONNECTING)
        return ConnectFailed(DPNERR_NORESPONSE);
    if (m_eRole == ROLE_CLIENT)
        HostLost(DPNDESTROYPLAYERREASON_CONNECTIONLOST);
}

void CPeerNetwork::ClientFrame(CPeerConnection& c, const std::vector<BYTE>& frame)
{
    BYTE kind = frame[0];
    CPeerByteReader r(frame.data() + 1, frame.size() - 1);
    if (m_eRole == ROLE_CONNECTING)
    {
        if (kind == FRAME_WELCOME)
            return Welcome(r);
        if (kind == FRAME_REJECT)
        {
            DWORD hr = 0;
            // Only a failure code is taken over from the host. A refusal that carries 0, or is cut
            // short, becomes DPNERR_HOSTREJECTEDCONNECTION, so a refusal is never reported as a
            // completed connect.
            return ConnectFailed(r.U32(hr) && FAILED(static_cast<HRESULT>(hr)) ? static_cast<HRESULT>(hr)
                                                                               : DPNERR_HOSTREJECTEDCONNECTION);
        }
        return Drop("a frame of kind " + std::to_string(kind) + " from the host before its welcome");
    }
    if (m_eRole != ROLE_CLIENT || &c != m_pHostConnection.get())
        return Drop("a frame of kind " + std::to_string(kind) + " from a host this player has left");
    switch (kind)
    {
    case FRAME_DATA:
        return ClientData(r);
    case FRAME_PLAYER_ADD:
    {
        SPeerListedPlayer added;
        // An id already known is refused, this player's own included, since taking it would
        // overwrite an entry and announce the player twice.
        if (!added.Read(r) || !r.AtEnd() || m_players.count(added.dpnid))
            return Drop("a new player that does not read or is known already");
        SNetPlayer& player = m_players[added.dpnid];
        player.name = std::move(added.name);
        player.data = std::move(added.data);
        return QueueCreatePlayer(added.dpnid, player, 0);
    }
    case FRAME_PLAYER_REMOVE:
    {
        DWORD dpnid = 0;
        // The erase stands last, so it runs only when the other checks pass. The host cannot be
        // removed this way: its going is handled by FRAME_LEAVE or the closing of its connection.
        if (!r.U32(dpnid) || dpnid == LocalId() || dpnid == HostId() || !m_players.erase(dpnid))
            return Drop("the removal of a player who cannot be removed");
        // The frame carries an id and no reason, so a player the host lost is reported as normal
        // here too.
        return QueueSimple(DPN_MSGID_DESTROY_PLAYER, dpnid, S_OK, DPNDESTROYPLAYERREASON_NORMAL);
    }
    case FRAME_LEAVE:
        // Both endings drop the connection first, so that its closing is not taken for another
        // loss. A host that leaves goes on to HostLost, while one that terminates ends the session
        // for this player.
        DropHostConnection();
        return HostLost(DPNDESTROYPLAYERREASON_NORMAL);
    case FRAME_TERMINATE:
        DropHostConnection();
        return EndSession(DPNERR_HOSTTERMINATEDSESSION);
    default:
        return Drop("a frame of kind " + std::to_string(kind) + " from the host, which hosts do not send");
    }
}

// The host passes on what others send: the sender must be another known player, the message for
// all or for this one.
void CPeerNetwork::ClientData(CPeerByteReader& r)
{
    DWORD from = 0, to = 0;
    if (!r.U32(from) || !r.U32(to))
        return Drop("a data frame cut short from the host");
    if (!m_players.count(from) || from == LocalId() || (to != DPNID_ALL_PLAYERS_GROUP && to != LocalId()))
        return Drop("a message from player " + std::to_string(from) + " to player " + std::to_string(to) +
                    ", which this player does not take");
    if (IsMessageSizeAllowed(r.Left(), from))
        QueueReceive(from, r.Rest(), r.Left());
}

void CPeerNetwork::Welcome(CPeerByteReader& r)
{
    SPeerWelcome welcome;
    // Checked before any state changes, so that a bad welcome fails the connect and leaves m_desc
    // and m_players untouched.
    if (!welcome.Read(r) || welcome.desc.guidApplication != m_connectGuid)
    {
        Drop("a welcome that does not read or is for another application");
        return ConnectFailed(DPNERR_HOSTREJECTEDCONNECTION);
    }
    DPNID self = welcome.dpnidSelf, host = welcome.dpnidHost;
    m_desc = std::move(welcome.desc);
    m_players.clear();
    // The others get no connection of their own, since this player reaches them through the host.
    for (SPeerListedPlayer& listed : welcome.players)
        m_players[listed.dpnid] = {std::move(listed.name), std::move(listed.data), nullptr};
    // The welcome does not list the joining player, so its entry is filled from what the owner
    // holds locally.
    SNetPlayer& local = m_players[self];
    local.name = m_owner.m_localName;
    local.data = m_owner.m_localData;
    m_owner.m_dpnidLocal = self;
    m_owner.m_dpnidHost = host;
    m_owner.m_nSessionPort = m_nPort;
    m_eRole = ROLE_CLIENT;
    // The host is announced first, then the rest in order of id, this player among them. With host
    // 2, another player 3 and this one as 5, the messages come as 2, 3, 5.
    QueueCreatePlayer(host, m_players[host], PlayerFlags(host));
    for (auto& [id, player] : m_players)
        if (id != host)
            QueueCreatePlayer(id, player, PlayerFlags(id));
    // Completion is queued after the players, so the game knows all of them by the time it hears
    // that it has joined.
    auto p = std::make_unique<SPeerQueuedMessage>();
    p->dwMessageId = DPN_MSGID_CONNECT_COMPLETE;
    p->hAsync = m_hConnect;
    p->hr = S_OK;
    p->dpnid = self;
    // The operation is over, so its handle no longer names anything that Cancel could stop.
    m_hConnect = 0;
    Queue(std::move(p));
}
