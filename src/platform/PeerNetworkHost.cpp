// Hosting: the listeners, the joining players' greetings and the main thread's answer to them,
// the players' frames, and routing application messages between the players.
//
// What arrives here is outside input: a frame that does not read, a message in another player's
// name, or one the sender's cap would have refused is dropped and logged.
#include "platform/PeerFrames.h"
#include "platform/PeerNetwork.h"

#include <atomic>
#include <chrono>
#include <cstring>

using asio::ip::tcp;
using asio::ip::udp;

namespace
{
// A fresh identifier for a hosted session: not game logic, so the clock and a counter serve.
SGuid MakeInstanceGuid(const void* pSalt)
{
    // Shared by the whole process and raised on each call, so two calls with the same salt within
    // one clock tick still get different values of c.
    static std::atomic<uint64_t> s_nCounter{0};
    uint64_t a = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    uint64_t b = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    uint64_t c = reinterpret_cast<uintptr_t>(pSalt) ^ (++s_nCounter * 0x9E3779B97F4A7C15ull);
    SGuid g;
    uint64_t h1 = (a ^ (c << 1)) * 0xBF58476D1CE4E5B9ull;
    // h1 goes into h2, so the second half depends on both clocks. The products wrap, which is well
    // defined for unsigned numbers.
    uint64_t h2 = (b ^ (c >> 1) ^ h1) * 0x94D049BB133111EBull;
    memcpy(g.bytes, &h1, 8);
    memcpy(g.bytes + 8, &h2, 8);
    return g;
}
} // namespace

HRESULT CPeerNetwork::StartHost(const SDPNAppDesc& desc, DWORD nPort, const std::string& bindAddress)
{
    if (m_eRole != ROLE_NONE)
        return m_eRole == ROLE_CONNECTING ? DPNERR_CONNECTING : DPNERR_ALREADYCONNECTED;
    // Set back first, so that an address named for an earlier session does not stay in force when
    // none is named now.
    m_bindAddress = asio::ip::address_v4::any();
    if (!bindAddress.empty())
    {
        asio::error_code ec;
        m_bindAddress = asio::ip::make_address_v4(bindAddress, ec);
        if (ec)
            return DPNERR_ADDRESSING;
    }
    // Opened before the role, ids and players are set: on failure the role is still ROLE_NONE and
    // StartHost can be called again.
    if (!OpenListeners(nPort, nPort == 0))
        return DPNERR_ADDRESSING;
    m_desc = desc;
    m_desc.guidInstance = MakeInstanceGuid(this);
    m_eRole = ROLE_HOST;
    m_owner.m_dpnidLocal = 1;
    m_owner.m_dpnidHost = 1;
    // The host is player 1 and the first to join becomes 2. Id 0 stays free, because HostFrame
    // takes it as the mark of a connection that is not a player.
    m_nextId = 2;
    // The host's own entry has no pConnection, which is how the sending loops pass over it.
    SNetPlayer& self = m_players[1];
    self.name = m_owner.m_localName;
    self.data = m_owner.m_localData;
    QueueCreatePlayer(1, self, DPNPLAYER_LOCAL | DPNPLAYER_HOST);
    return S_OK;
}

// The TCP listener and the enumeration socket on one port number; a free one when asked.
bool CPeerNetwork::OpenListeners(DWORD nPort, bool bAnyPort)
{
    // A fixed port gets one attempt, since trying the same number again would gain nothing; a free
    // one gets up to 20.
    for (int attempt = 0; attempt < (bAnyPort ? 20 : 1); ++attempt)
    {
        asio::error_code ec;
        auto pAcceptor = std::make_unique<tcp::acceptor>(m_io);
        pAcceptor->open(tcp::v4(), ec);
        if (!ec)
            pAcceptor->set_option(tcp::acceptor::reuse_address(true), ec);
        if (!ec)
            pAcceptor->bind(tcp::endpoint(m_bindAddress, static_cast<unsigned short>(nPort)), ec);
        if (!ec)
            pAcceptor->listen(asio::socket_base::max_listen_connections, ec);
        if (ec)
            return false;
        // With nPort 0 the system picks the number, so it is read back here and the UDP socket
        // asks for the same one. If TCP gets 50123 and UDP 50123 is taken, the next round starts
        // over with a new acceptor.
        DWORD nBound = pAcceptor->local_endpoint().port();
        auto pQuery = std::make_unique<udp::socket>(m_io);
        pQuery->open(udp::v4(), ec);
        if (!ec)
            pQuery->bind(udp::endpoint(m_bindAddress, static_cast<unsigned short>(nBound)), ec);
        if (ec)
            continue; // the UDP number is taken; another free TCP port may do
        // The members change only once both sockets are bound, so a failed attempt leaves no
        // half-open pair. AcceptNext needs m_pAcceptor in place.
        m_pAcceptor = std::move(pAcceptor);
        m_pQuerySocket = std::move(pQuery);
        m_nPort = nBound;
        m_owner.m_nSessionPort = nBound;
        AcceptNext();
        ReceiveQuery();
        return true;
    }
    return false;
}

// Works in any role, also when nothing is listening, so ResetSession can call it again after Leave
// already has.
void CPeerNetwork::CloseListeners()
{
    asio::error_code ec;
    if (m_pAcceptor)
        m_pAcceptor->close(ec);
    if (m_pQuerySocket)
        m_pQuerySocket->close(ec);
    // Once these are null, accept and retry handlers still waiting in the context see that their
    // acceptor is no longer the current one and return.
    m_pAcceptor.reset();
    m_pQuerySocket.reset();
    ClosePending();
    m_queriesByToken.clear();
}

void CPeerNetwork::AcceptNext()
{
    if (!m_pAcceptor)
        return;
    // Each accept gets a fresh connection to fill. The handler holds it, so its socket outlives
    // the wait.
    auto pConn = std::make_shared<CPeerConnection>(m_io);
    tcp::acceptor* pAcceptor = m_pAcceptor.get();
    pAcceptor->async_accept(pConn->Socket(),
                            [this, pConn, pAcceptor](const asio::error_code& ec)
                            {
                                // The handler can run after CloseListeners, even when a new
                                // listener is open; going on would then start a second chain of
                                // accepts on it.
                                if (pAcceptor != m_pAcceptor.get() || ec == asio::error::operation_aborted)
                                    return;
                                if (ec)
                                    return AcceptLater(ec);
                                asio::error_code ignored;
                                // A failure here costs only some delay on small frames, so the
                                // connection is kept.
                                pConn->Socket().set_option(tcp::no_delay(true), ignored);
                                AddPending(pConn);
                                AcceptNext();
                            });
}

// A failed accept (no file handle left, say) is tried again a little later, so that the host
// takes players again once the cause has passed.
void CPeerNetwork::AcceptLater(const asio::error_code& ec)
{
    Notice("accepting a connection failed: " + ec.message());
    // The timer is held by its own handler; without that it would be destroyed on return and the
    // wait cancelled.
    auto pTimer = std::make_shared<asio::steady_timer>(m_io, std::chrono::milliseconds(100));
    tcp::acceptor* pAcceptor = m_pAcceptor.get();
    pTimer->async_wait(
        [this, pTimer, pAcceptor](const asio::error_code& waited)
        {
            if (!waited && pAcceptor == m_pAcceptor.get())
                AcceptNext();
        });
}

void CPeerNetwork::HostFrame(CPeerConnection& c, const std::vector<BYTE>& frame)
{
    // Relies on a frame holding at least its kind byte: with an empty one, size() - 1 below would
    // wrap around.
    BYTE kind = frame[0];
    CPeerByteReader r(frame.data() + 1, frame.size() - 1);
    if (c.m_dpnid == 0)
    {
        // A greeting counts once. A second one, sent while the main thread still decides about the
        // first, is dropped, so a connection never holds two tokens.
        if (kind != FRAME_HELLO || c.m_bHelloSeen)
            return Drop("a frame of kind " + std::to_string(kind) + " from a connection that is not a player yet");
        return HostHello(c, r);
    }
    if (kind == FRAME_DATA)
        return HostData(c, r);
    if (kind == FRAME_LEAVE)
    {
        DPNID dpnid = c.m_dpnid;
        // Cleared before Close, so that the departure is reported once, as a normal one and not as
        // a lost connection.
        c.m_onClosed = nullptr;
        c.Close();
        return RemovePlayerOnHost(dpnid, DPNDESTROYPLAYERREASON_NORMAL);
    }
    Drop("a frame of kind " + std::to_string(kind) + " from player " + std::to_string(c.m_dpnid) +
         ", which players do not send");
}

// A player speaks for itself alone: a message that names another sender goes no further.
void CPeerNetwork::HostData(CPeerConnection& c, CPeerByteReader& r)
{
    DWORD from = 0, to = 0;
    // The sender's and the recipient's ids come first; what the reader has left after them is the
    // message itself.
    if (!r.U32(from) || !r.U32(to))
        return Drop("a data frame cut short from player " + std::to_string(c.m_dpnid));
    if (from != c.m_dpnid)
        return Drop("player " + std::to_string(c.m_dpnid) + " sent a message as player " + std::to_string(from));
    if (IsMessageSizeAllowed(r.Left(), from))
        Route(from, to, r.Rest(), r.Left());
}

// Checks the greeting and passes the decision to the main thread as an INDICATE_CONNECT message.
// The token in it comes back through AnswerConnect, which finishes the join; until then name and
// data wait in the connection. A greeting that does not read is closed without a reply, while a
// wrong application or a full session is refused with its reason.
void CPeerNetwork::HostHello(CPeerConnection& c, CPeerByteReader& r)
{
    SPeerGreeting greeting;
    if (!greeting.Read(r))
    {
        Drop("a greeting that does not read");
        return c.Close();
    }
    c.m_bHelloSeen = true;
    c.m_name = std::move(greeting.name);
    c.m_data = std::move(greeting.data);
    if (greeting.guidApplication != m_desc.guidApplication)
        return Reject(c, DPNERR_INVALIDAPPLICATION);
    if (IsFull())
        return Reject(c, DPNERR_SESSIONFULL);
    uint64_t nToken = m_nextToken++;
    // Held weakly, so that a connection lost while the main thread decides is not kept alive by
    // its token.
    m_pendingByToken[nToken] = c.shared_from_this();
    auto p = std::make_unique<SPeerQueuedMessage>();
    p->dwMessageId = DPN_MSGID_INDICATE_CONNECT;
    p->nToken = nToken;
    p->data = std::move(greeting.connectData);
    asio::error_code ec;
    tcp::endpoint remote = c.Socket().remote_endpoint(ec);
    // The other end may be gone already; the message then goes out without an address.
    if (!ec)
    {
        p->address.SetHostName(remote.address().to_string());
        p->address.SetPort(remote.port());
    }
    Queue(std::move(p));
}

bool CPeerNetwork::IsFull() const
{
    // A dwMaxPlayers of 0 means no limit. The host counts as a player: with a limit of 4, three
    // others can join.
    return m_desc.dwMaxPlayers != 0 && m_players.size() >= m_desc.dwMaxPlayers;
}

void CPeerNetwork::Reject(CPeerConnection& c, HRESULT hr)
{
    CPeerByteWriter w;
    w.U32(static_cast<DWORD>(hr));
    // Unlike SendLastFrame this leaves the handlers and the m_pending entry in place, so the
    // closing is still heard of.
    c.SendAndClose(PEER_MakeFrame(FRAME_REJECT, w), std::chrono::milliseconds(m_limits.dwFinalFlushMs));
}

void CPeerNetwork::AnswerConnect(uint64_t nToken, bool bAccept)
{
    auto it = m_pendingByToken.find(nToken);
    if (it == m_pendingByToken.end())
        return;
    std::shared_ptr<CPeerConnection> pConn = it->second.lock();
    // A token is good for one answer; a second answer finds nothing and is ignored.
    m_pendingByToken.erase(it);
    if (!pConn || pConn->IsClosed())
        return;
    // The session may have ended, or this player may have left hosting, between the question and
    // its answer.
    if (m_eRole != ROLE_HOST)
        return pConn->Close();
    if (!bAccept)
        return Reject(*pConn, DPNERR_HOSTREJECTEDCONNECTION);
    // Asked again because several greetings can wait at once. With a limit of 4 and three in the
    // session, two greetings both pass the first check; the first accepted makes four and the
    // second is refused here.
    if (IsFull())
        return Reject(*pConn, DPNERR_SESSIONFULL);
    m_pending.erase(pConn->m_nSerial);
    pConn->CancelDeadline();
    pConn->SetLimits(PEER_MAX_FRAME_SIZE, m_limits.dwMaxQueuedBytes);
    // The number only goes up, so a late message to a player who has left does not reach a
    // newcomer under the same id.
    DPNID dpnid = m_nextId++;
    pConn->m_dpnid = dpnid;
    SNetPlayer& player = m_players[dpnid];
    player.name = std::move(pConn->m_name);
    player.data = std::move(pConn->m_data);
    player.pConnection = pConn;
    // The welcome has to be the connection's first frame as a player, because a joining player
    // drops anything but a welcome or a refusal. From here on the loops over m_players send to
    // this connection too.
    pConn->Send(MakeWelcome(dpnid));
    SPeerListedPlayer added;
    added.dpnid = dpnid;
    added.name = player.name;
    added.data = player.data;
    CPeerByteWriter w;
    added.Write(w);
    std::vector<BYTE> addFrame = PEER_MakeFrame(FRAME_PLAYER_ADD, w);
    for (auto& [id, other] : m_players)
        if (other.pConnection && id != dpnid)
            other.pConnection->Send(addFrame);
    QueueCreatePlayer(dpnid, player, 0);
}

std::vector<BYTE> CPeerNetwork::MakeWelcome(DPNID dpnid)
{
    SPeerWelcome welcome;
    welcome.dpnidSelf = dpnid;
    welcome.dpnidHost = HostId();
    welcome.desc = m_desc;
    // The joining player must be in m_players already, as AnswerConnect sees to. With the host,
    // one other player and the newcomer the count is 3, while the list below has 2 entries.
    welcome.desc.dwCurrentPlayers = static_cast<DWORD>(m_players.size());
    for (auto& [id, player] : m_players)
        if (id != dpnid) // the joining player knows itself
            welcome.players.push_back({id, player.name, player.data});
    CPeerByteWriter w;
    welcome.Write(w);
    return PEER_MakeFrame(FRAME_WELCOME, w);
}

void CPeerNetwork::HostConnectionClosed(CPeerConnection& c)
{
    // Without an id the connection was never announced to anyone, so there is no player to remove.
    if (c.m_dpnid == 0)
    {
        m_pending.erase(c.m_nSerial);
        return;
    }
    RemovePlayerOnHost(c.m_dpnid, DPNDESTROYPLAYERREASON_CONNECTIONLOST);
}

void CPeerNetwork::RemovePlayerOnHost(DPNID dpnid, DWORD dwReason)
{
    // Erased before the frame goes out, so the removed player is not sent its own removal. A
    // second call for the same id ends here, so a removal is announced once.
    if (!m_players.erase(dpnid))
        return;
    CPeerByteWriter w;
    w.U32(dpnid);
    std::vector<BYTE> frame = PEER_MakeFrame(FRAME_PLAYER_REMOVE, w);
    for (auto& [id, player] : m_players)
        if (player.pConnection)
            player.pConnection->Send(frame);
    QueueSimple(DPN_MSGID_DESTROY_PLAYER, dpnid, S_OK, dwReason);
}

// The host passes application bytes on: to itself, to one player, or to all but the sender.
void CPeerNetwork::Route(DPNID from, DPNID to, const BYTE* pData, size_t nSize)
{
    if (to != DPNID_ALL_PLAYERS_GROUP && !m_players.count(to))
        return Drop("a message from player " + std::to_string(from) + " to player " + std::to_string(to) +
                    ", who is not in the session");
    // Only messages the host itself receives count against the sender's bound. When the bound is
    // passed, DropFlooder has removed the sender, and the message is not passed on to the others
    // either.
    if ((to == DPNID_ALL_PLAYERS_GROUP || to == LocalId()) && !QueueReceive(from, pData, nSize))
        return; // the sender is gone
    if (to == LocalId())
        return;
    std::vector<BYTE> frame = PEER_MakeDataFrame(from, to, pData, nSize);
    // With players 1 to 4 and host 1, a message from 3 to all is queued for 1 above and sent here
    // to 2 and 4. Player 3 has already looped back its own copy if it wanted one.
    for (auto& [id, player] : m_players)
        if (player.pConnection && id != from && (to == DPNID_ALL_PLAYERS_GROUP || to == id))
            player.pConnection->Send(frame);
}
