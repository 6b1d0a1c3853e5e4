// Joining: the connection to the host, the greeting, the host's welcome or refusal, and the
// frames a joined player receives from the host.
#include "platform/PeerFrames.h"
#include "platform/PeerNetwork.h"

#include <string>

using asio::ip::tcp;

HRESULT CPeerNetwork::StartConnect(const SGuid& guid, const CPeerAddress& host, std::vector<BYTE> connectData,
                                   DPNHANDLE* phAsync)
{
    if (m_eRole != ROLE_NONE)
        return m_eRole == ROLE_CONNECTING ? DPNERR_CONNECTING : DPNERR_ALREADYCONNECTED;
    if (!host.HasHostName())
        return DPNERR_INVALIDHOSTADDRESS;
    DWORD nPort = host.HasPort() ? host.GetPort() : PEER_DEFAULT_PORT;
    asio::error_code ec;
    tcp::resolver resolver(m_io);
    auto results = resolver.resolve(tcp::v4(), host.GetHostName(), std::to_string(nPort), ec);
    if (ec || results.empty())
        return DPNERR_INVALIDHOSTADDRESS;
    m_eRole = ROLE_CONNECTING;
    m_connectGuid = guid;
    m_hConnect = m_nextHandle++;
    m_nPort = nPort;
    if (phAsync)
        *phAsync = m_hConnect;
    auto pConn = std::make_shared<CPeerConnection>(m_io);
    m_pHostConnection = pConn;
    pConn->m_onFrame = [this](CPeerConnection& c, const std::vector<BYTE>& f) { ClientFrame(c, f); };
    pConn->m_onClosed = [this](CPeerConnection& c) { ClientConnectionClosed(c); };
    asio::async_connect(
        pConn->Socket(), results,
        [this, pConn, data = std::move(connectData)](const asio::error_code& err, const tcp::endpoint&)
        {
            if (pConn != m_pHostConnection || m_eRole != ROLE_CONNECTING)
                return;
            if (err)
                return ConnectFailed(DPNERR_NORESPONSE);
            asio::error_code ignored;
            pConn->Socket().set_option(tcp::no_delay(true), ignored);
            CPeerByteWriter w;
            w.Guid(m_connectGuid);
            w.WStr(m_owner.m_localName);
            w.Blob(m_owner.m_localData);
            w.Blob(data);
            pConn->Start();
            pConn->Send(PEER_MakeFrame(FRAME_HELLO, w));
        });
    return S_OK;
}

void CPeerNetwork::ConnectFailed(HRESULT hr)
{
    DPNHANDLE h = m_hConnect;
    m_eRole = ROLE_NONE;
    m_hConnect = 0;
    DropHostConnection();
    auto p = std::make_unique<SPeerQueuedMessage>();
    p->dwMessageId = DPN_MSGID_CONNECT_COMPLETE;
    p->hAsync = h;
    p->hr = hr;
    Queue(std::move(p));
}

void CPeerNetwork::DropHostConnection()
{
    std::shared_ptr<CPeerConnection> pConn = std::move(m_pHostConnection);
    if (pConn)
    {
        pConn->m_onClosed = nullptr;
        pConn->Close();
    }
}

void CPeerNetwork::ClientConnectionClosed(CPeerConnection& c)
{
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
            return ConnectFailed(r.U32(hr) && FAILED(static_cast<HRESULT>(hr))
                                     ? static_cast<HRESULT>(hr)
                                     : DPNERR_HOSTREJECTEDCONNECTION);
        }
        return CountDropped();
    }
    if (m_eRole != ROLE_CLIENT || &c != m_pHostConnection.get())
        return CountDropped();
    switch (kind)
    {
    case FRAME_DATA:
    {
        DWORD from = 0, to = 0;
        if (!r.U32(from) || !r.U32(to) || !m_players.count(from) || from == LocalId() ||
            (to != DPNID_ALL_PLAYERS_GROUP && to != LocalId()))
            return CountDropped();
        return QueueReceive(from, r.Rest(), r.Left());
    }
    case FRAME_PLAYER_ADD:
    {
        DWORD dpnid = 0;
        SNetPlayer player;
        if (!r.U32(dpnid) || !r.WStr(player.name) || !r.Blob(player.data) || dpnid == 0 ||
            m_players.count(dpnid))
            return CountDropped();
        QueueCreatePlayer(dpnid, player, 0);
        m_players[dpnid] = std::move(player);
        return;
    }
    case FRAME_PLAYER_REMOVE:
    {
        DWORD dpnid = 0;
        if (!r.U32(dpnid) || dpnid == LocalId() || dpnid == HostId() || !m_players.erase(dpnid))
            return CountDropped();
        return QueueSimple(DPN_MSGID_DESTROY_PLAYER, dpnid, S_OK, DPNDESTROYPLAYERREASON_NORMAL);
    }
    case FRAME_LEAVE:
        DropHostConnection();
        return HostLost(DPNDESTROYPLAYERREASON_NORMAL);
    case FRAME_TERMINATE:
        DropHostConnection();
        return EndSession(DPNERR_HOSTTERMINATEDSESSION);
    default:
        return CountDropped();
    }
}

void CPeerNetwork::Welcome(CPeerByteReader& r)
{
    DWORD self = 0, host = 0, count = 0;
    SDPNAppDesc desc;
    std::map<DPNID, SNetPlayer> players;
    bool bOk = r.U32(self) && r.U32(host) && PEER_ReadDesc(r, desc) && r.U32(count) && count <= r.Left() / 12;
    for (DWORD i = 0; bOk && i < count; ++i)
    {
        DWORD dpnid = 0;
        SNetPlayer player;
        bOk =
            r.U32(dpnid) && r.WStr(player.name) && r.Blob(player.data) && dpnid != 0 && !players.count(dpnid);
        if (bOk)
            players[dpnid] = std::move(player);
    }
    if (!bOk || self == 0 || self == host || !players.count(host) || players.count(self) ||
        desc.guidApplication != m_connectGuid)
        return ConnectFailed(DPNERR_HOSTREJECTEDCONNECTION);
    m_desc = desc;
    m_players = std::move(players);
    SNetPlayer& local = m_players[self];
    local.name = m_owner.m_localName;
    local.data = m_owner.m_localData;
    m_owner.m_dpnidLocal = self;
    m_owner.m_dpnidHost = host;
    m_owner.m_nSessionPort = m_nPort;
    m_eRole = ROLE_CLIENT;
    QueueCreatePlayer(host, m_players[host], PlayerFlags(host));
    for (auto& [id, player] : m_players)
        if (id != host)
            QueueCreatePlayer(id, player, PlayerFlags(id));
    auto p = std::make_unique<SPeerQueuedMessage>();
    p->dwMessageId = DPN_MSGID_CONNECT_COMPLETE;
    p->hAsync = m_hConnect;
    p->hr = S_OK;
    p->dpnid = self;
    m_hConnect = 0;
    Queue(std::move(p));
}
