#include "platform/PeerSession.h"

#include <asio.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <set>

using asio::ip::tcp;
using asio::ip::udp;

bool CPeerAddress::SetHostName(const WCHAR* pHostName)
{
    m_hostName.clear();
    if (!pHostName)
        return false;
    for (const WCHAR* p = pHostName; *p; ++p)
    {
        if (*p > 0x7F)
        {
            m_hostName.clear();
            return false;
        }
        m_hostName.push_back(static_cast<char>(*p));
    }
    return true;
}

namespace
{
// Frame kinds on the session's TCP connections: [u32 length][u8 kind][body], length = 1 + body.
enum EFrameKind : BYTE
{
    FRAME_HELLO = 1,         // joining player -> host: application, name, data, connect data
    FRAME_WELCOME = 2,       // host -> joined player: ids, description, players
    FRAME_REJECT = 3,        // host -> joining player: the reason
    FRAME_PLAYER_ADD = 4,    // host -> players
    FRAME_PLAYER_REMOVE = 5, // host -> players
    FRAME_DATA = 6,          // from, to, application bytes
    FRAME_LEAVE = 7,         // a player leaves
    FRAME_TERMINATE = 8,     // the host ends the session
};

// Enumeration datagrams on the session's UDP port.
constexpr BYTE ENUM_QUERY_MAGIC[4] = {'P', 'S', 'E', 'Q'};
constexpr BYTE ENUM_RESPONSE_MAGIC[4] = {'P', 'S', 'E', 'R'};

constexpr DWORD MAX_FRAME_SIZE = DPN_MAX_MESSAGE_SIZE + 64 * 1024;
constexpr DWORD MAX_DATAGRAM = 60000;
constexpr DWORD DEFAULT_PORT = 8080;

class CByteWriter
{
public:
    void U8(BYTE v) { m_bytes.push_back(v); }
    void U32(DWORD v)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<BYTE>(v >> (8 * i)));
    }
    void Bytes(const void* p, size_t n)
    {
        const BYTE* b = static_cast<const BYTE*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
    }
    void Guid(const SGuid& g) { Bytes(g.bytes, 16); }
    void Blob(const std::vector<BYTE>& v)
    {
        U32(static_cast<DWORD>(v.size()));
        Bytes(v.data(), v.size());
    }
    void WStr(const std::u16string& s)
    {
        U32(static_cast<DWORD>(s.size()));
        for (char16_t c : s)
        {
            U8(static_cast<BYTE>(c));
            U8(static_cast<BYTE>(c >> 8));
        }
    }
    std::vector<BYTE>& Get() { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};

// Reads bounded fields; every count is checked against what is left before anything is taken.
class CByteReader
{
public:
    CByteReader(const BYTE* p, size_t n) : m_p(p), m_n(n) {}
    bool U8(BYTE& v)
    {
        if (m_pos + 1 > m_n)
            return false;
        v = m_p[m_pos++];
        return true;
    }
    bool U32(DWORD& v)
    {
        if (m_pos + 4 > m_n)
            return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<DWORD>(m_p[m_pos + i]) << (8 * i);
        m_pos += 4;
        return true;
    }
    bool Guid(SGuid& g)
    {
        if (m_pos + 16 > m_n)
            return false;
        memcpy(g.bytes, m_p + m_pos, 16);
        m_pos += 16;
        return true;
    }
    bool Blob(std::vector<BYTE>& v)
    {
        DWORD n = 0;
        if (!U32(n) || n > m_n - m_pos)
            return false;
        v.assign(m_p + m_pos, m_p + m_pos + n);
        m_pos += n;
        return true;
    }
    bool WStr(std::u16string& s)
    {
        DWORD n = 0;
        if (!U32(n) || n > (m_n - m_pos) / 2)
            return false;
        s.clear();
        for (DWORD i = 0; i < n; ++i)
            s.push_back(static_cast<char16_t>(m_p[m_pos + 2 * i] | (m_p[m_pos + 2 * i + 1] << 8)));
        m_pos += 2 * n;
        return true;
    }
    const BYTE* Rest() const { return m_p + m_pos; }
    size_t Left() const { return m_n - m_pos; }
    bool AtEnd() const { return m_pos == m_n; }

private:
    const BYTE* m_p;
    size_t m_n;
    size_t m_pos = 0;
};

void WriteDesc(CByteWriter& w, const SDPNAppDesc& d)
{
    w.U32(d.dwFlags);
    w.Guid(d.guidInstance);
    w.Guid(d.guidApplication);
    w.U32(d.dwMaxPlayers);
    w.U32(d.dwCurrentPlayers);
    w.WStr(d.sessionName);
    w.Blob(d.applicationReserved);
}

bool ReadDesc(CByteReader& r, SDPNAppDesc& d)
{
    return r.U32(d.dwFlags) && r.Guid(d.guidInstance) && r.Guid(d.guidApplication) && r.U32(d.dwMaxPlayers) &&
           r.U32(d.dwCurrentPlayers) && r.WStr(d.sessionName) && r.Blob(d.applicationReserved);
}

std::vector<BYTE> MakeFrame(BYTE kind, CByteWriter& body)
{
    CByteWriter frame;
    frame.U32(static_cast<DWORD>(body.Get().size() + 1));
    frame.U8(kind);
    frame.Bytes(body.Get().data(), body.Get().size());
    return std::move(frame.Get());
}

std::vector<BYTE> MakeFrame(BYTE kind)
{
    CByteWriter empty;
    return MakeFrame(kind, empty);
}

// A fresh identifier for a hosted session: not game logic, so the clock and a counter serve.
SGuid MakeInstanceGuid(const void* pSalt)
{
    static std::atomic<uint64_t> s_nCounter{0};
    uint64_t a = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    uint64_t b = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    uint64_t c = reinterpret_cast<uintptr_t>(pSalt) ^ (++s_nCounter * 0x9E3779B97F4A7C15ull);
    SGuid g;
    uint64_t h1 = (a ^ (c << 1)) * 0xBF58476D1CE4E5B9ull;
    uint64_t h2 = (b ^ (c >> 1) ^ h1) * 0x94D049BB133111EBull;
    memcpy(g.bytes, &h1, 8);
    memcpy(g.bytes + 8, &h2, 8);
    return g;
}
} // namespace

// ---- what waits for the main thread ----

struct CPeerSession::SQueued
{
    DWORD dwMessageId = 0;
    DPNID dpnid = 0;
    HRESULT hr = S_OK;
    DWORD dwReason = 0;
    DWORD dwFlags = 0;
    DPNHANDLE hAsync = 0;
    DWORD dwLatency = 0;
    uint64_t nToken = 0;
    std::vector<BYTE> data;
    std::u16string name;
    SDPNAppDesc desc;
    CPeerAddress address;
};

// ---- the session's thread ----

namespace
{
struct SConnection : std::enable_shared_from_this<SConnection>
{
    explicit SConnection(asio::io_context& io) : socket(io) {}

    tcp::socket socket;
    std::deque<std::vector<BYTE>> outgoing;
    BYTE header[4] = {};
    std::vector<BYTE> body;
    DPNID dpnid = 0; // 0 until the host accepted the player
    bool bClosed = false;
    bool bCloseAfterSend = false;
    bool bHelloSeen = false;
    std::u16string name;
    std::vector<BYTE> data;
    std::function<void(SConnection&, const std::vector<BYTE>&)> onFrame;
    std::function<void(SConnection&)> onClosed;

    void Start() { ReadHeader(); }

    void ReadHeader()
    {
        auto self = shared_from_this();
        asio::async_read(socket, asio::buffer(header), [self](const asio::error_code& ec, size_t) {
            if (ec || self->bClosed)
                return self->Close();
            DWORD n = header0(self->header);
            if (n == 0 || n > MAX_FRAME_SIZE)
                return self->Close();
            self->body.resize(n);
            self->ReadBody();
        });
    }

    static DWORD header0(const BYTE* h) { return h[0] | (h[1] << 8) | (h[2] << 16) | (static_cast<DWORD>(h[3]) << 24); }

    void ReadBody()
    {
        auto self = shared_from_this();
        asio::async_read(socket, asio::buffer(body), [self](const asio::error_code& ec, size_t) {
            if (ec || self->bClosed)
                return self->Close();
            // The handler may close this connection, which lets go of onFrame: call a copy.
            auto onFrame = self->onFrame;
            if (onFrame)
                onFrame(*self, self->body);
            if (!self->bClosed)
                self->ReadHeader();
        });
    }

    void Send(std::vector<BYTE> frame)
    {
        if (bClosed)
            return;
        outgoing.push_back(std::move(frame));
        if (outgoing.size() == 1)
            WriteNext();
    }

    void SendAndClose(std::vector<BYTE> frame)
    {
        bCloseAfterSend = true;
        Send(std::move(frame));
    }

    // The frames wait in outgoing while one is being written (the queue is not empty exactly while
    // a write is under way), and only this handler lets go of them: the connection may have been
    // closed since the write began, yet the bytes it writes must stay alive until it reports back.
    void WriteNext()
    {
        auto self = shared_from_this();
        asio::async_write(socket, asio::buffer(outgoing.front()), [self](const asio::error_code& ec, size_t) {
            if (ec || self->bClosed)
            {
                self->outgoing.clear();
                return self->Close();
            }
            self->outgoing.pop_front();
            if (!self->outgoing.empty())
                self->WriteNext();
            else if (self->bCloseAfterSend)
                self->Close();
        });
    }

    // Writes what is waiting and a last frame at once (the session is closing).
    void FlushNow(const std::vector<BYTE>& last)
    {
        if (bClosed)
            return;
        asio::error_code ec;
        asio::write(socket, asio::buffer(last), ec);
    }

    void Close()
    {
        if (bClosed)
            return;
        bClosed = true;
        asio::error_code ec;
        socket.shutdown(tcp::socket::shutdown_both, ec);
        socket.close(ec);
        auto closed = std::move(onClosed);
        onFrame = nullptr;
        if (closed)
            closed(*this);
    }
};

struct SNetPlayer
{
    std::u16string name;
    std::vector<BYTE> data;
    std::shared_ptr<SConnection> pConnection; // host side: the player's connection
};

struct SEnumOp
{
    explicit SEnumOp(asio::io_context& io) : socket(io), timer(io) {}
    DPNHANDLE handle = 0;
    udp::socket socket;
    asio::steady_timer timer;
    std::vector<udp::endpoint> targets;
    SGuid guidApplication;
    DWORD dwRetryMs = 1000;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    std::chrono::steady_clock::time_point lastSend;
    std::vector<BYTE> rx = std::vector<BYTE>(MAX_DATAGRAM);
    udp::endpoint from;
    bool bDone = false;
};
} // namespace

struct CPeerSession::SNetState
{
    enum ERole
    {
        ROLE_NONE,
        ROLE_CONNECTING,
        ROLE_HOST,
        ROLE_CLIENT,
    };

    explicit SNetState(CPeerSession& owner) : m_owner(owner), m_work(asio::make_work_guard(m_io)) {}

    CPeerSession& m_owner;
    asio::io_context m_io;
    asio::executor_work_guard<asio::io_context::executor_type> m_work;

    ERole m_eRole = ROLE_NONE;
    SDPNAppDesc m_desc;
    std::map<DPNID, SNetPlayer> m_players;
    DPNID m_nextId = 1;
    DWORD m_nPort = 0;

    std::unique_ptr<tcp::acceptor> m_pAcceptor;
    std::unique_ptr<udp::socket> m_pQuerySocket;
    std::vector<BYTE> m_queryRx = std::vector<BYTE>(MAX_DATAGRAM);
    udp::endpoint m_queryFrom;
    std::set<std::shared_ptr<SConnection>> m_pending;
    std::map<uint64_t, std::weak_ptr<SConnection>> m_pendingByToken;
    std::map<uint64_t, udp::endpoint> m_queriesByToken;
    uint64_t m_nextToken = 1;

    std::shared_ptr<SConnection> m_pHostConnection;
    SGuid m_connectGuid;
    DPNHANDLE m_hConnect = 0;
    std::map<DPNHANDLE, std::shared_ptr<SEnumOp>> m_enums;
    DPNHANDLE m_nextHandle = 1;

    DPNID LocalId() const { return m_owner.m_dpnidLocal; }
    DPNID HostId() const { return m_owner.m_dpnidHost; }

    void Queue(std::unique_ptr<SQueued> p) { m_owner.Queue(std::move(p)); }

    void QueueSimple(DWORD dwMessageId, DPNID dpnid, HRESULT hr = S_OK, DWORD dwReason = 0)
    {
        auto p = std::make_unique<SQueued>();
        p->dwMessageId = dwMessageId;
        p->dpnid = dpnid;
        p->hr = hr;
        p->dwReason = dwReason;
        Queue(std::move(p));
    }

    void QueueCreatePlayer(DPNID dpnid, const SNetPlayer& player, DWORD dwFlags)
    {
        auto p = std::make_unique<SQueued>();
        p->dwMessageId = DPN_MSGID_CREATE_PLAYER;
        p->dpnid = dpnid;
        p->name = player.name;
        p->data = player.data;
        p->dwFlags = dwFlags;
        Queue(std::move(p));
    }

    DWORD PlayerFlags(DPNID dpnid) const
    {
        return (dpnid == LocalId() ? DPNPLAYER_LOCAL : 0) | (dpnid == HostId() ? DPNPLAYER_HOST : 0);
    }

    // ---- hosting ----

    HRESULT StartHost(const SDPNAppDesc& desc, DWORD nPort)
    {
        if (m_eRole != ROLE_NONE)
            return m_eRole == ROLE_CONNECTING ? DPNERR_CONNECTING : DPNERR_ALREADYCONNECTED;
        if (!OpenListeners(nPort, nPort == 0))
            return DPNERR_ADDRESSING;
        m_desc = desc;
        m_desc.guidInstance = MakeInstanceGuid(this);
        m_eRole = ROLE_HOST;
        m_owner.m_dpnidLocal = 1;
        m_owner.m_dpnidHost = 1;
        m_nextId = 2;
        SNetPlayer& self = m_players[1];
        self.name = m_owner.m_localName;
        self.data = m_owner.m_localData;
        QueueCreatePlayer(1, self, DPNPLAYER_LOCAL | DPNPLAYER_HOST);
        return S_OK;
    }

    // The TCP listener and the enumeration socket on one port number; a free one when asked.
    bool OpenListeners(DWORD nPort, bool bAnyPort)
    {
        for (int attempt = 0; attempt < (bAnyPort ? 20 : 1); ++attempt)
        {
            asio::error_code ec;
            auto pAcceptor = std::make_unique<tcp::acceptor>(m_io);
            pAcceptor->open(tcp::v4(), ec);
            if (!ec)
                pAcceptor->set_option(tcp::acceptor::reuse_address(true), ec);
            if (!ec)
                pAcceptor->bind(tcp::endpoint(tcp::v4(), static_cast<unsigned short>(nPort)), ec);
            if (!ec)
                pAcceptor->listen(asio::socket_base::max_listen_connections, ec);
            if (ec)
                return false;
            DWORD nBound = pAcceptor->local_endpoint().port();
            auto pQuery = std::make_unique<udp::socket>(m_io);
            pQuery->open(udp::v4(), ec);
            if (!ec)
                pQuery->bind(udp::endpoint(udp::v4(), static_cast<unsigned short>(nBound)), ec);
            if (ec)
                continue; // the UDP number is taken; another free TCP port may do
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

    void CloseListeners()
    {
        asio::error_code ec;
        if (m_pAcceptor)
            m_pAcceptor->close(ec);
        if (m_pQuerySocket)
            m_pQuerySocket->close(ec);
        m_pAcceptor.reset();
        m_pQuerySocket.reset();
        for (auto& p : std::set<std::shared_ptr<SConnection>>(m_pending))
            p->Close();
        m_pending.clear();
        m_pendingByToken.clear();
        m_queriesByToken.clear();
    }

    void AcceptNext()
    {
        if (!m_pAcceptor)
            return;
        auto pConn = std::make_shared<SConnection>(m_io);
        tcp::acceptor* pAcceptor = m_pAcceptor.get();
        pAcceptor->async_accept(pConn->socket, [this, pConn, pAcceptor](const asio::error_code& ec) {
            if (ec || pAcceptor != m_pAcceptor.get())
                return;
            asio::error_code ignored;
            pConn->socket.set_option(tcp::no_delay(true), ignored);
            pConn->onFrame = [this](SConnection& c, const std::vector<BYTE>& f) { HostFrame(c, f); };
            pConn->onClosed = [this](SConnection& c) { HostConnectionClosed(c); };
            m_pending.insert(pConn);
            pConn->Start();
            AcceptNext();
        });
    }

    void ReceiveQuery()
    {
        if (!m_pQuerySocket)
            return;
        udp::socket* pSocket = m_pQuerySocket.get();
        pSocket->async_receive_from(asio::buffer(m_queryRx), m_queryFrom,
                                    [this, pSocket](const asio::error_code& ec, size_t n) {
                                        if (ec == asio::error::operation_aborted)
                                            return; // closed; a socket opened since has its own receive
                                        if (pSocket != m_pQuerySocket.get())
                                            return;
                                        if (!ec)
                                            HandleQuery(n);
                                        ReceiveQuery();
                                    });
    }

    void HandleQuery(size_t n)
    {
        CByteReader r(m_queryRx.data(), n);
        SGuid guid;
        if (n != 20 || memcmp(m_queryRx.data(), ENUM_QUERY_MAGIC, 4) != 0)
            return m_owner.CountDropped();
        r = CByteReader(m_queryRx.data() + 4, n - 4);
        if (!r.Guid(guid) || guid != m_desc.guidApplication || m_eRole != ROLE_HOST)
            return;
        uint64_t nToken = m_nextToken++;
        m_queriesByToken[nToken] = m_queryFrom;
        auto p = std::make_unique<SQueued>();
        p->dwMessageId = DPN_MSGID_ENUM_HOSTS_QUERY;
        p->nToken = nToken;
        p->address.SetHostName(m_queryFrom.address().to_string());
        p->address.SetPort(m_queryFrom.port());
        Queue(std::move(p));
    }

    void AnswerQuery(uint64_t nToken, bool bAnswer)
    {
        auto it = m_queriesByToken.find(nToken);
        if (it == m_queriesByToken.end())
            return;
        udp::endpoint to = it->second;
        m_queriesByToken.erase(it);
        if (!bAnswer || !m_pQuerySocket || m_eRole != ROLE_HOST)
            return;
        CByteWriter w;
        w.Bytes(ENUM_RESPONSE_MAGIC, 4);
        SDPNAppDesc desc = m_desc;
        desc.dwCurrentPlayers = static_cast<DWORD>(m_players.size());
        WriteDesc(w, desc);
        w.U32(m_nPort);
        if (w.Get().size() > MAX_DATAGRAM)
            return;
        auto pBytes = std::make_shared<std::vector<BYTE>>(std::move(w.Get()));
        m_pQuerySocket->async_send_to(asio::buffer(*pBytes), to, [pBytes](const asio::error_code&, size_t) {});
    }

    void HostFrame(SConnection& c, const std::vector<BYTE>& frame)
    {
        BYTE kind = frame[0];
        CByteReader r(frame.data() + 1, frame.size() - 1);
        if (c.dpnid == 0)
        {
            if (kind != FRAME_HELLO || c.bHelloSeen)
                return m_owner.CountDropped();
            return HostHello(c, r);
        }
        if (kind == FRAME_DATA)
        {
            DWORD from = 0, to = 0;
            if (!r.U32(from) || !r.U32(to) || from != c.dpnid)
                return m_owner.CountDropped();
            return Route(from, to, r.Rest(), r.Left());
        }
        if (kind == FRAME_LEAVE)
        {
            DPNID dpnid = c.dpnid;
            c.onClosed = nullptr;
            c.Close();
            return RemovePlayerOnHost(dpnid, DPNDESTROYPLAYERREASON_NORMAL);
        }
        m_owner.CountDropped();
    }

    void HostHello(SConnection& c, CByteReader& r)
    {
        SGuid guid;
        std::vector<BYTE> connectData;
        if (!r.Guid(guid) || !r.WStr(c.name) || !r.Blob(c.data) || !r.Blob(connectData) || !r.AtEnd())
        {
            m_owner.CountDropped();
            return c.Close();
        }
        c.bHelloSeen = true;
        if (guid != m_desc.guidApplication)
            return Reject(c, DPNERR_INVALIDAPPLICATION);
        if (IsFull())
            return Reject(c, DPNERR_SESSIONFULL);
        uint64_t nToken = m_nextToken++;
        m_pendingByToken[nToken] = c.shared_from_this();
        auto p = std::make_unique<SQueued>();
        p->dwMessageId = DPN_MSGID_INDICATE_CONNECT;
        p->nToken = nToken;
        p->data = std::move(connectData);
        asio::error_code ec;
        tcp::endpoint remote = c.socket.remote_endpoint(ec);
        if (!ec)
        {
            p->address.SetHostName(remote.address().to_string());
            p->address.SetPort(remote.port());
        }
        Queue(std::move(p));
    }

    bool IsFull() const { return m_desc.dwMaxPlayers != 0 && m_players.size() >= m_desc.dwMaxPlayers; }

    void Reject(SConnection& c, HRESULT hr)
    {
        CByteWriter w;
        w.U32(static_cast<DWORD>(hr));
        c.SendAndClose(MakeFrame(FRAME_REJECT, w));
    }

    void AnswerConnect(uint64_t nToken, bool bAccept)
    {
        auto it = m_pendingByToken.find(nToken);
        if (it == m_pendingByToken.end())
            return;
        std::shared_ptr<SConnection> pConn = it->second.lock();
        m_pendingByToken.erase(it);
        if (!pConn || pConn->bClosed)
            return;
        if (m_eRole != ROLE_HOST)
            return pConn->Close();
        if (!bAccept)
            return Reject(*pConn, DPNERR_HOSTREJECTEDCONNECTION);
        if (IsFull())
            return Reject(*pConn, DPNERR_SESSIONFULL);
        m_pending.erase(pConn);
        DPNID dpnid = m_nextId++;
        pConn->dpnid = dpnid;
        SNetPlayer& player = m_players[dpnid];
        player.name = pConn->name;
        player.data = pConn->data;
        player.pConnection = pConn;
        pConn->Send(MakeWelcome(dpnid));
        CByteWriter add;
        add.U32(dpnid);
        add.WStr(player.name);
        add.Blob(player.data);
        std::vector<BYTE> addFrame = MakeFrame(FRAME_PLAYER_ADD, add);
        for (auto& [id, other] : m_players)
            if (other.pConnection && id != dpnid)
                other.pConnection->Send(addFrame);
        QueueCreatePlayer(dpnid, player, 0);
    }

    std::vector<BYTE> MakeWelcome(DPNID dpnid)
    {
        CByteWriter w;
        w.U32(dpnid);
        w.U32(HostId());
        SDPNAppDesc desc = m_desc;
        desc.dwCurrentPlayers = static_cast<DWORD>(m_players.size());
        WriteDesc(w, desc);
        w.U32(static_cast<DWORD>(m_players.size() - 1));
        for (auto& [id, player] : m_players)
        {
            if (id == dpnid)
                continue; // the joining player knows itself
            w.U32(id);
            w.WStr(player.name);
            w.Blob(player.data);
        }
        return MakeFrame(FRAME_WELCOME, w);
    }

    void HostConnectionClosed(SConnection& c)
    {
        if (c.dpnid == 0)
        {
            m_pending.erase(c.shared_from_this());
            return;
        }
        RemovePlayerOnHost(c.dpnid, DPNDESTROYPLAYERREASON_CONNECTIONLOST);
    }

    void RemovePlayerOnHost(DPNID dpnid, DWORD dwReason)
    {
        if (!m_players.erase(dpnid))
            return;
        CByteWriter w;
        w.U32(dpnid);
        std::vector<BYTE> frame = MakeFrame(FRAME_PLAYER_REMOVE, w);
        for (auto& [id, player] : m_players)
            if (player.pConnection)
                player.pConnection->Send(frame);
        QueueSimple(DPN_MSGID_DESTROY_PLAYER, dpnid, S_OK, dwReason);
    }

    // The host passes application bytes on: to itself, to one player, or to all but the sender.
    void Route(DPNID from, DPNID to, const BYTE* pData, size_t nSize)
    {
        if (to != DPNID_ALL_PLAYERS_GROUP && !m_players.count(to))
            return m_owner.CountDropped();
        if (to == DPNID_ALL_PLAYERS_GROUP || to == LocalId())
            QueueReceive(from, pData, nSize);
        if (to == LocalId())
            return;
        std::vector<BYTE> frame = MakeDataFrame(from, to, pData, nSize);
        for (auto& [id, player] : m_players)
            if (player.pConnection && id != from && (to == DPNID_ALL_PLAYERS_GROUP || to == id))
                player.pConnection->Send(frame);
    }

    static std::vector<BYTE> MakeDataFrame(DPNID from, DPNID to, const BYTE* pData, size_t nSize)
    {
        CByteWriter w;
        w.U32(from);
        w.U32(to);
        w.Bytes(pData, nSize);
        return MakeFrame(FRAME_DATA, w);
    }

    void QueueReceive(DPNID from, const BYTE* pData, size_t nSize)
    {
        auto p = std::make_unique<SQueued>();
        p->dwMessageId = DPN_MSGID_RECEIVE;
        p->dpnid = from;
        p->data.assign(pData, pData + nSize);
        Queue(std::move(p));
    }

    // ---- joining ----

    HRESULT StartConnect(const SGuid& guid, const CPeerAddress& host, std::vector<BYTE> connectData,
                         DPNHANDLE* phAsync)
    {
        if (m_eRole != ROLE_NONE)
            return m_eRole == ROLE_CONNECTING ? DPNERR_CONNECTING : DPNERR_ALREADYCONNECTED;
        if (!host.HasHostName())
            return DPNERR_INVALIDHOSTADDRESS;
        DWORD nPort = host.HasPort() ? host.GetPort() : DEFAULT_PORT;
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
        auto pConn = std::make_shared<SConnection>(m_io);
        m_pHostConnection = pConn;
        pConn->onFrame = [this](SConnection& c, const std::vector<BYTE>& f) { ClientFrame(c, f); };
        pConn->onClosed = [this](SConnection& c) { ClientConnectionClosed(c); };
        asio::async_connect(pConn->socket, results,
                            [this, pConn, data = std::move(connectData)](const asio::error_code& err, const tcp::endpoint&) {
                                if (pConn != m_pHostConnection || m_eRole != ROLE_CONNECTING)
                                    return;
                                if (err)
                                    return ConnectFailed(DPNERR_NORESPONSE);
                                asio::error_code ignored;
                                pConn->socket.set_option(tcp::no_delay(true), ignored);
                                CByteWriter w;
                                w.Guid(m_connectGuid);
                                w.WStr(m_owner.m_localName);
                                w.Blob(m_owner.m_localData);
                                w.Blob(data);
                                pConn->Start();
                                pConn->Send(MakeFrame(FRAME_HELLO, w));
                            });
        return S_OK;
    }

    void ConnectFailed(HRESULT hr)
    {
        DPNHANDLE h = m_hConnect;
        m_eRole = ROLE_NONE;
        m_hConnect = 0;
        DropHostConnection();
        auto p = std::make_unique<SQueued>();
        p->dwMessageId = DPN_MSGID_CONNECT_COMPLETE;
        p->hAsync = h;
        p->hr = hr;
        Queue(std::move(p));
    }

    void DropHostConnection()
    {
        std::shared_ptr<SConnection> pConn = std::move(m_pHostConnection);
        if (pConn)
        {
            pConn->onClosed = nullptr;
            pConn->Close();
        }
    }

    void ClientConnectionClosed(SConnection& c)
    {
        if (&c != m_pHostConnection.get())
            return;
        if (m_eRole == ROLE_CONNECTING)
            return ConnectFailed(DPNERR_NORESPONSE);
        if (m_eRole == ROLE_CLIENT)
            HostLost(DPNDESTROYPLAYERREASON_CONNECTIONLOST);
    }

    void ClientFrame(SConnection& c, const std::vector<BYTE>& frame)
    {
        BYTE kind = frame[0];
        CByteReader r(frame.data() + 1, frame.size() - 1);
        if (m_eRole == ROLE_CONNECTING)
        {
            if (kind == FRAME_WELCOME)
                return Welcome(r);
            if (kind == FRAME_REJECT)
            {
                DWORD hr = 0;
                return ConnectFailed(r.U32(hr) && FAILED(static_cast<HRESULT>(hr)) ? static_cast<HRESULT>(hr)
                                                                                  : DPNERR_HOSTREJECTEDCONNECTION);
            }
            return m_owner.CountDropped();
        }
        if (m_eRole != ROLE_CLIENT || &c != m_pHostConnection.get())
            return m_owner.CountDropped();
        switch (kind)
        {
        case FRAME_DATA:
        {
            DWORD from = 0, to = 0;
            if (!r.U32(from) || !r.U32(to) || !m_players.count(from) || from == LocalId() ||
                (to != DPNID_ALL_PLAYERS_GROUP && to != LocalId()))
                return m_owner.CountDropped();
            return QueueReceive(from, r.Rest(), r.Left());
        }
        case FRAME_PLAYER_ADD:
        {
            DWORD dpnid = 0;
            SNetPlayer player;
            if (!r.U32(dpnid) || !r.WStr(player.name) || !r.Blob(player.data) || dpnid == 0 || m_players.count(dpnid))
                return m_owner.CountDropped();
            QueueCreatePlayer(dpnid, player, 0);
            m_players[dpnid] = std::move(player);
            return;
        }
        case FRAME_PLAYER_REMOVE:
        {
            DWORD dpnid = 0;
            if (!r.U32(dpnid) || dpnid == LocalId() || dpnid == HostId() || !m_players.erase(dpnid))
                return m_owner.CountDropped();
            return QueueSimple(DPN_MSGID_DESTROY_PLAYER, dpnid, S_OK, DPNDESTROYPLAYERREASON_NORMAL);
        }
        case FRAME_LEAVE:
            DropHostConnection();
            return HostLost(DPNDESTROYPLAYERREASON_NORMAL);
        case FRAME_TERMINATE:
            DropHostConnection();
            return EndSession(DPNERR_HOSTTERMINATEDSESSION);
        default:
            return m_owner.CountDropped();
        }
    }

    void Welcome(CByteReader& r)
    {
        DWORD self = 0, host = 0, count = 0;
        SDPNAppDesc desc;
        std::map<DPNID, SNetPlayer> players;
        bool bOk = r.U32(self) && r.U32(host) && ReadDesc(r, desc) && r.U32(count) && count <= r.Left() / 12;
        for (DWORD i = 0; bOk && i < count; ++i)
        {
            DWORD dpnid = 0;
            SNetPlayer player;
            bOk = r.U32(dpnid) && r.WStr(player.name) && r.Blob(player.data) && dpnid != 0 && !players.count(dpnid);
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
        auto p = std::make_unique<SQueued>();
        p->dwMessageId = DPN_MSGID_CONNECT_COMPLETE;
        p->hAsync = m_hConnect;
        p->hr = S_OK;
        p->dpnid = self;
        m_hConnect = 0;
        Queue(std::move(p));
    }

    // The host went away: the remaining player with the lowest id takes over when the session
    // migrates; a player that cannot reach the new host sees the session end.
    void HostLost(DWORD dwReason)
    {
        DPNID oldHost = HostId();
        m_players.erase(oldHost);
        QueueSimple(DPN_MSGID_DESTROY_PLAYER, oldHost, S_OK, dwReason);
        if (!(m_desc.dwFlags & DPNSESSION_MIGRATE_HOST) || m_players.empty() || m_players.begin()->first != LocalId())
            return EndSession(DPNERR_CONNECTIONLOST);
        for (auto it = m_players.begin(); it != m_players.end();)
        {
            if (it->first != LocalId())
            {
                QueueSimple(DPN_MSGID_DESTROY_PLAYER, it->first, S_OK, DPNDESTROYPLAYERREASON_CONNECTIONLOST);
                it = m_players.erase(it);
            }
            else
                ++it;
        }
        m_owner.m_dpnidHost = LocalId();
        m_eRole = ROLE_HOST;
        m_nextId = std::max<DPNID>(oldHost, LocalId()) + 1;
        QueueSimple(DPN_MSGID_HOST_MIGRATE, LocalId());
        ListenAfterMigration(20);
    }

    // The new host is found where the old one was, once the old one has let go of the port;
    // a port that stays taken leaves a session that still runs but takes nobody new.
    void ListenAfterMigration(int nAttemptsLeft)
    {
        if (m_eRole != ROLE_HOST || m_pAcceptor || OpenListeners(m_nPort, false) || nAttemptsLeft <= 0)
            return;
        auto pTimer = std::make_shared<asio::steady_timer>(m_io, std::chrono::milliseconds(100));
        pTimer->async_wait([this, pTimer, nAttemptsLeft](const asio::error_code& ec) {
            if (!ec)
                ListenAfterMigration(nAttemptsLeft - 1);
        });
    }

    void EndSession(HRESULT hr)
    {
        for (auto& [id, player] : m_players)
            if (id != LocalId())
                QueueSimple(DPN_MSGID_DESTROY_PLAYER, id, S_OK, DPNDESTROYPLAYERREASON_SESSIONTERMINATED);
        // Out of the session before the handler hears of its end, so that the handler finds it over.
        ResetSession();
        QueueSimple(DPN_MSGID_TERMINATE_SESSION, 0, hr);
    }

    void ResetSession()
    {
        for (auto& [id, player] : m_players)
            if (player.pConnection)
            {
                player.pConnection->onClosed = nullptr;
                player.pConnection->Close();
            }
        m_players.clear();
        CloseListeners();
        DropHostConnection();
        m_eRole = ROLE_NONE;
        m_owner.m_dpnidLocal = 0;
        m_owner.m_dpnidHost = 0;
        m_owner.m_nSessionPort = 0;
    }

    // ---- sending ----

    // A message to all comes back to its sender too unless no loop-back is asked for.
    HRESULT Send(DPNID to, std::vector<BYTE> data, bool bLoopback)
    {
        if (m_eRole != ROLE_HOST && m_eRole != ROLE_CLIENT)
            return DPNERR_NOCONNECTION;
        if (to != DPNID_ALL_PLAYERS_GROUP && !m_players.count(to))
            return DPNERR_INVALIDPLAYER;
        if (to == LocalId() || (to == DPNID_ALL_PLAYERS_GROUP && bLoopback))
            QueueReceive(LocalId(), data.data(), data.size());
        if (to == LocalId())
            return S_OK;
        std::vector<BYTE> frame = MakeDataFrame(LocalId(), to, data.data(), data.size());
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

    HRESULT Terminate()
    {
        if (m_eRole != ROLE_HOST)
            return DPNERR_NOTHOST;
        std::vector<BYTE> frame = MakeFrame(FRAME_TERMINATE);
        for (auto& [id, player] : m_players)
            if (player.pConnection)
                player.pConnection->FlushNow(frame);
        EndSession(DPNERR_HOSTTERMINATEDSESSION);
        return S_OK;
    }

    // Leaving quietly: the others hear of it, nothing more is queued here.
    void Leave()
    {
        CloseListeners(); // first, so that a migrating player can listen where this one did
        std::vector<BYTE> frame = MakeFrame(FRAME_LEAVE);
        for (auto& [id, player] : m_players)
            if (player.pConnection)
                player.pConnection->FlushNow(frame);
        if (m_pHostConnection && m_eRole == ROLE_CLIENT)
            m_pHostConnection->FlushNow(frame);
        for (auto& [h, pOp] : m_enums)
        {
            asio::error_code ec;
            pOp->bDone = true;
            pOp->timer.cancel();
            pOp->socket.close(ec);
        }
        m_enums.clear();
        ResetSession();
    }

    // ---- enumerating ----

    HRESULT StartEnum(const SGuid& guid, const CPeerAddress& host, DWORD dwRetryMs, DWORD dwTimeOutMs,
                      DPNHANDLE* phAsync)
    {
        auto pOp = std::make_shared<SEnumOp>(m_io);
        DWORD nPort = host.HasPort() ? host.GetPort() : DEFAULT_PORT;
        asio::error_code ec;
        if (host.HasHostName())
        {
            udp::resolver resolver(m_io);
            auto results = resolver.resolve(udp::v4(), host.GetHostName(), std::to_string(nPort), ec);
            if (ec || results.empty())
                return DPNERR_INVALIDHOSTADDRESS;
            pOp->targets.push_back(*results.begin());
        }
        else
        {
            pOp->targets.emplace_back(asio::ip::address_v4::broadcast(), static_cast<unsigned short>(nPort));
            pOp->targets.emplace_back(asio::ip::address_v4::loopback(), static_cast<unsigned short>(nPort));
        }
        pOp->socket.open(udp::v4(), ec);
        if (!ec)
            pOp->socket.set_option(asio::socket_base::broadcast(true), ec);
        if (!ec)
            pOp->socket.bind(udp::endpoint(udp::v4(), 0), ec);
        if (ec)
            return DPNERR_ADDRESSING;
        pOp->handle = m_nextHandle++;
        pOp->guidApplication = guid;
        pOp->dwRetryMs = dwRetryMs ? dwRetryMs : 1000;
        if (dwTimeOutMs != DPNENUM_INFINITE && dwTimeOutMs != 0)
            pOp->deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(dwTimeOutMs);
        m_enums[pOp->handle] = pOp;
        if (phAsync)
            *phAsync = pOp->handle;
        SendQueries(pOp);
        ReceiveResponse(pOp);
        return S_OK;
    }

    void SendQueries(const std::shared_ptr<SEnumOp>& pOp)
    {
        if (pOp->bDone)
            return;
        if (pOp->deadline && std::chrono::steady_clock::now() >= *pOp->deadline)
            return FinishEnum(pOp->handle, S_OK);
        auto pQuery = std::make_shared<std::vector<BYTE>>(20);
        memcpy(pQuery->data(), ENUM_QUERY_MAGIC, 4);
        memcpy(pQuery->data() + 4, pOp->guidApplication.bytes, 16);
        pOp->lastSend = std::chrono::steady_clock::now();
        for (const udp::endpoint& target : pOp->targets)
            pOp->socket.async_send_to(asio::buffer(*pQuery), target, [pQuery](const asio::error_code&, size_t) {});
        pOp->timer.expires_after(std::chrono::milliseconds(pOp->dwRetryMs));
        pOp->timer.async_wait([this, pOp](const asio::error_code& ec) {
            if (!ec)
                SendQueries(pOp);
        });
    }

    void ReceiveResponse(const std::shared_ptr<SEnumOp>& pOp)
    {
        pOp->socket.async_receive_from(asio::buffer(pOp->rx), pOp->from, [this, pOp](const asio::error_code& ec, size_t n) {
            if (ec || pOp->bDone)
                return;
            HandleResponse(*pOp, n);
            ReceiveResponse(pOp);
        });
    }

    void HandleResponse(SEnumOp& op, size_t n)
    {
        if (n < 4 || memcmp(op.rx.data(), ENUM_RESPONSE_MAGIC, 4) != 0)
            return m_owner.CountDropped();
        CByteReader r(op.rx.data() + 4, n - 4);
        auto p = std::make_unique<SQueued>();
        DWORD nPort = 0;
        if (!ReadDesc(r, p->desc) || !r.U32(nPort) || !r.AtEnd() || nPort == 0 || nPort > 0xFFFF)
            return m_owner.CountDropped();
        if (p->desc.guidApplication != op.guidApplication)
            return;
        p->dwMessageId = DPN_MSGID_ENUM_HOSTS_RESPONSE;
        p->address.SetHostName(op.from.address().to_string());
        p->address.SetPort(nPort);
        auto elapsed = std::chrono::steady_clock::now() - op.lastSend;
        p->dwLatency = static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
        Queue(std::move(p));
    }

    void FinishEnum(DPNHANDLE h, HRESULT hr)
    {
        auto it = m_enums.find(h);
        if (it == m_enums.end())
            return;
        std::shared_ptr<SEnumOp> pOp = it->second;
        m_enums.erase(it);
        pOp->bDone = true;
        asio::error_code ec;
        pOp->timer.cancel();
        pOp->socket.close(ec);
        auto p = std::make_unique<SQueued>();
        p->dwMessageId = DPN_MSGID_ASYNC_OP_COMPLETE;
        p->hAsync = h;
        p->hr = hr;
        Queue(std::move(p));
    }

    HRESULT Cancel(DPNHANDLE h, DWORD dwFlags)
    {
        bool bFound = false;
        if (h != 0)
        {
            if (m_enums.count(h))
            {
                FinishEnum(h, DPNERR_USERCANCEL);
                return S_OK;
            }
            if (h == m_hConnect && m_eRole == ROLE_CONNECTING)
            {
                ConnectFailed(DPNERR_USERCANCEL);
                return S_OK;
            }
            return DPNERR_INVALIDHANDLE;
        }
        if (dwFlags & (DPNCANCEL_ENUM | DPNCANCEL_ALL_OPERATIONS))
        {
            std::vector<DPNHANDLE> handles;
            for (auto& [handle, pOp] : m_enums)
                handles.push_back(handle);
            for (DPNHANDLE handle : handles)
                FinishEnum(handle, DPNERR_USERCANCEL);
            bFound = true;
        }
        if ((dwFlags & (DPNCANCEL_CONNECT | DPNCANCEL_ALL_OPERATIONS)) && m_eRole == ROLE_CONNECTING)
        {
            ConnectFailed(DPNERR_USERCANCEL);
            bFound = true;
        }
        return bFound || dwFlags ? S_OK : DPNERR_INVALIDPARAM;
    }
};

// ---- the session as the program sees it ----

CPeerSession::CPeerSession() = default;

CPeerSession::~CPeerSession() { Close(); }

HRESULT CPeerSession::Initialize(void* pvUserContext, PFNDPNMESSAGEHANDLER pHandler)
{
    if (!pHandler)
        return DPNERR_INVALIDPARAM;
    if (m_pNet)
        return DPNERR_ALREADYINITIALIZED;
    m_pvUserContext = pvUserContext;
    m_pHandler = pHandler;
    m_pNet = std::make_unique<SNetState>(*this);
    SNetState* pNet = m_pNet.get();
    m_thread = std::thread([pNet] { pNet->m_io.run(); });
    return S_OK;
}

void CPeerSession::RunOnNetThread(std::function<void()> work)
{
    std::promise<void> done;
    asio::post(m_pNet->m_io, [&] {
        work();
        done.set_value();
    });
    done.get_future().wait();
}

HRESULT CPeerSession::Close()
{
    if (m_pNet)
    {
        SNetState* pNet = m_pNet.get();
        RunOnNetThread([pNet] { pNet->Leave(); });
        pNet->m_work.reset();
        pNet->m_io.stop();
        if (m_thread.joinable())
            m_thread.join();
        m_pNet.reset();
    }
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.clear();
    }
    m_appPlayers.clear();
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
    auto it = m_appPlayers.find(dpnid);
    if (it == m_appPlayers.end())
        return DPNERR_INVALIDPLAYER;
    const SAppPlayer& player = it->second;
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
    HRESULT hr = E_FAIL;
    SNetState* pNet = m_pNet.get();
    DWORD nPort = device.HasPort() ? device.GetPort() : DEFAULT_PORT;
    RunOnNetThread([&] { hr = pNet->StartHost(desc, nPort); });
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
    SNetState* pNet = m_pNet.get();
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
    const BYTE* p = static_cast<const BYTE*>(pvUserConnectData);
    std::vector<BYTE> connectData(p, p + dwUserConnectDataSize);
    HRESULT hr = E_FAIL;
    SNetState* pNet = m_pNet.get();
    RunOnNetThread([&] { hr = pNet->StartConnect(guidApplication, host, std::move(connectData), phAsyncHandle); });
    return hr;
}

HRESULT CPeerSession::CancelAsyncOperation(DPNHANDLE hAsyncHandle, DWORD dwFlags)
{
    if (!m_pNet)
        return DPNERR_UNINITIALIZED;
    HRESULT hr = E_FAIL;
    SNetState* pNet = m_pNet.get();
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
    std::vector<BYTE> data(p, p + dwSize);
    HRESULT hr = E_FAIL;
    SNetState* pNet = m_pNet.get();
    bool bLoopback = !(dwFlags & DPNSEND_NOLOOPBACK);
    RunOnNetThread([&] { hr = pNet->Send(dpnid, std::move(data), bLoopback); });
    return hr;
}

HRESULT CPeerSession::ReturnBuffer(DPNHANDLE hBufferHandle, DWORD /*dwFlags*/)
{
    return m_lentBuffers.erase(hBufferHandle) ? S_OK : DPNERR_INVALIDHANDLE;
}

HRESULT CPeerSession::TerminateSession()
{
    if (!m_pNet)
        return DPNERR_UNINITIALIZED;
    HRESULT hr = E_FAIL;
    SNetState* pNet = m_pNet.get();
    RunOnNetThread([&] { hr = pNet->Terminate(); });
    return hr;
}

bool CPeerSession::IsKnownPlayer(DPNID dpnid) const { return m_appPlayers.count(dpnid) != 0; }

void CPeerSession::Queue(std::unique_ptr<SQueued> pItem)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.push_back(std::move(pItem));
}

DWORD CPeerSession::DispatchMessages()
{
    DWORD nCount = 0;
    for (;;)
    {
        std::unique_ptr<SQueued> pItem;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            if (m_queue.empty())
                break;
            pItem = std::move(m_queue.front());
            m_queue.pop_front();
        }
        if (!m_pHandler)
            break;
        DispatchOne(*pItem);
        ++nCount;
    }
    return nCount;
}

void CPeerSession::DispatchOne(SQueued& item)
{
    void* pCtx = m_pvUserContext;
    PFNDPNMESSAGEHANDLER pHandler = m_pHandler;
    switch (item.dwMessageId)
    {
    case DPN_MSGID_CREATE_PLAYER:
    {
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
        m_appPlayers.erase(item.dpnid);
        break;
    }
    case DPN_MSGID_HOST_MIGRATE:
    {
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
            break;
        }
        DPNHANDLE hBuffer = m_hNextBuffer++;
        if (m_hNextBuffer == 0)
            m_hNextBuffer = 1;
        SDPNMsgReceive msg;
        msg.dpnidSender = item.dpnid;
        msg.pvPlayerContext = it->second.pvContext;
        msg.pReceiveData = item.data.data();
        msg.dwReceiveDataSize = static_cast<DWORD>(item.data.size());
        msg.hBufferHandle = hBuffer;
        if (pHandler(pCtx, item.dwMessageId, &msg) == DPNSUCCESS_PENDING)
            m_lentBuffers[hBuffer] = std::move(item.data); // the bytes stay where msg pointed
        break;
    }
    case DPN_MSGID_TERMINATE_SESSION:
    {
        SDPNMsgTerminateSession msg;
        msg.hResultCode = item.hr;
        pHandler(pCtx, item.dwMessageId, &msg);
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
        msg.pvUserConnectData = item.data.empty() ? nullptr : item.data.data();
        msg.dwUserConnectDataSize = static_cast<DWORD>(item.data.size());
        msg.pAddressPlayer = &item.address;
        bool bAccept = SUCCEEDED(pHandler(pCtx, item.dwMessageId, &msg));
        if (m_pNet)
        {
            SNetState* pNet = m_pNet.get();
            asio::post(pNet->m_io, [pNet, nToken = item.nToken, bAccept] { pNet->AnswerConnect(nToken, bAccept); });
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
            SNetState* pNet = m_pNet.get();
            asio::post(pNet->m_io, [pNet, nToken = item.nToken, bAnswer] { pNet->AnswerQuery(nToken, bAnswer); });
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
