// The host against peers that do not behave: connections that never greet, players that send in
// another's name or beyond the cap, players that stop reading, and the last frames of a session
// that must not cut into what is still being written.
#include "PeerTestPeer.h"
#include "platform/PeerFrames.h"
#include "platform/PeerSession.h"

#include <asio.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using asio::ip::tcp;
using std::chrono::milliseconds;
using std::chrono::seconds;

tcp::endpoint Loopback(DWORD nPort)
{
    return {asio::ip::address_v4::loopback(), static_cast<unsigned short>(nPort)};
}

std::vector<BYTE> FrameHeader(DWORD nLength)
{
    CPeerByteWriter w;
    w.U32(nLength);
    return std::move(w.Get());
}

// A player written by hand: it says what the test tells it, in the session's own frames.
class CRawPeer
{
public:
    explicit CRawPeer(DWORD nPort) : m_socket(m_io) { m_socket.connect(Loopback(nPort)); }

    void Write(const std::vector<BYTE>& bytes) { asio::write(m_socket, asio::buffer(bytes)); }

    void Greet(const char16_t* pName)
    {
        SPeerGreeting greeting;
        greeting.guidApplication = APP;
        greeting.name = pName;
        CPeerByteWriter w;
        greeting.Write(w);
        Write(PEER_MakeFrame(FRAME_HELLO, w));
    }

    void SendData(DPNID from, DPNID to, const std::vector<BYTE>& message)
    {
        Write(PEER_MakeDataFrame(from, to, message.data(), message.size()));
    }
    // As SendData; false once the host has closed the connection.
    bool TrySendData(DPNID from, DPNID to, const std::vector<BYTE>& message)
    {
        asio::error_code ec;
        asio::write(m_socket, asio::buffer(PEER_MakeDataFrame(from, to, message.data(), message.size())), ec);
        return !ec;
    }

    // The next frame; false when the connection ended or nothing came within the wait.
    bool ReadFrame(BYTE& kind, std::vector<BYTE>& body, milliseconds wait = seconds(10))
    {
        BYTE header[4];
        if (!ReadExactly(header, 4, wait))
            return false;
        CPeerByteReader r(header, 4);
        DWORD nLength = 0;
        r.U32(nLength);
        if (nLength == 0 || nLength > PEER_MAX_FRAME_SIZE)
            return false;
        std::vector<BYTE> frame(nLength);
        if (!ReadExactly(frame.data(), nLength, wait))
            return false;
        kind = frame[0];
        body.assign(frame.begin() + 1, frame.end());
        return true;
    }

    // Reads frames until the welcome; the id the host gave this player, or 0.
    DPNID ReadWelcome()
    {
        BYTE kind = 0;
        std::vector<BYTE> body;
        while (ReadFrame(kind, body))
        {
            CPeerByteReader r(body.data(), body.size());
            SPeerWelcome welcome;
            if (kind == FRAME_WELCOME && welcome.Read(r))
                return welcome.dpnidSelf;
        }
        return 0;
    }

private:
    bool ReadExactly(void* p, size_t n, milliseconds wait)
    {
        bool bDone = false;
        asio::error_code result;
        asio::async_read(m_socket, asio::buffer(p, n),
                         [&](const asio::error_code& ec, size_t)
                         {
                             bDone = true;
                             result = ec;
                         });
        m_io.restart();
        m_io.run_for(wait);
        if (!bDone)
        {
            m_socket.cancel();
            m_io.restart();
            m_io.run();
            return false;
        }
        return !result;
    }

    asio::io_context m_io;
    tcp::socket m_socket;
};

// The raw player greets and the host's handler lets it in; the id the host gave it, or 0.
DPNID JoinRaw(CTestPeer& host, CRawPeer& raw, std::initializer_list<CTestPeer*> others = {})
{
    host.m_session.DispatchMessages(); // the host hears of itself first
    const size_t nBefore = host.Count(DPN_MSGID_CREATE_PLAYER);
    raw.Greet(u"Raw");
    std::vector<CTestPeer*> peers(others);
    peers.push_back(&host);
    for (auto deadline = std::chrono::steady_clock::now() + seconds(10);
         host.Count(DPN_MSGID_CREATE_PLAYER) == nBefore;)
    {
        if (std::chrono::steady_clock::now() > deadline)
            return 0;
        for (CTestPeer* p : peers)
            p->m_session.DispatchMessages();
        std::this_thread::sleep_for(milliseconds(2));
    }
    for (auto it = host.m_events.rbegin(); it != host.m_events.rend(); ++it)
        if (it->dwId == DPN_MSGID_CREATE_PLAYER)
            return it->dpnid;
    return 0;
}

std::vector<const SEvent*> Received(const CTestPeer& peer)
{
    std::vector<const SEvent*> got;
    for (const SEvent& e : peer.m_events)
        if (e.dwId == DPN_MSGID_RECEIVE)
            got.push_back(&e);
    return got;
}
} // namespace

// 200 connections that never greet, the way a probe or a careless scanner opens them: the host
// holds no more than its cap of them, holds little for each (what arrived, not what a frame
// announced), closes each once its deadline passed, and a real player still gets in meanwhile.
TEST(PeerSessionDefences, IdleConnectionsAreCappedAndClosedAfterTheGreetingDeadline)
{
    CTestPeer host(u"Host");
    SPeerSessionLimits limits;
    limits.dwGreetingTimeOutMs = 1000;
    host.m_session.SetLimits(limits);
    ASSERT_EQ(host.Host(), S_OK);
    const DWORD nPort = host.m_session.GetSessionPort();
    // A few kilobytes each: a frame's buffer grows with what arrives of it.
    const size_t nMostHeld = limits.dwMaxPendingConnections * 8 * 1024;

    asio::io_context io;
    constexpr int PROBES = 200;
    std::vector<std::unique_ptr<tcp::socket>> probes;
    std::vector<BYTE> partialGreeting = FrameHeader(PEER_MAX_GREETING_SIZE);
    partialGreeting.insert(partialGreeting.end(), {FRAME_HELLO, 1, 2});
    std::chrono::steady_clock::time_point lastOpened;
    for (int i = 0; i < PROBES; ++i)
    {
        auto pProbe = std::make_unique<tcp::socket>(io);
        lastOpened = std::chrono::steady_clock::now(); // the host's deadline for it starts later
        pProbe->connect(Loopback(nPort));
        asio::error_code ec; // the host may have closed it already
        if (i % 3 == 1)
            asio::write(*pProbe, asio::buffer(partialGreeting), ec); // a greeting that never ends
        else if (i % 3 == 2)
            asio::write(*pProbe, asio::buffer(FrameHeader(1000000)), ec); // a frame of about 1 MB
        probes.push_back(std::move(pProbe));
        SPeerSessionStats stats = host.m_session.GetStatistics();
        EXPECT_LE(stats.nPendingConnections, limits.dwMaxPendingConnections) << "after probe " << i;
        EXPECT_LE(stats.nPendingBytes, nMostHeld) << "after probe " << i;
    }

    CTestPeer player(u"Player");
    Join(host, player);
    DPNID playerId = player.m_session.GetLocalPlayerId();

    // Every probe ends: the host writes nothing to them, so any end of a read is the close.
    int nClosed = 0;
    std::chrono::steady_clock::time_point lastClosed;
    BYTE sink[PROBES];
    for (int i = 0; i < PROBES; ++i)
        probes[i]->async_read_some(asio::buffer(&sink[i], 1),
                                   [&, i](const asio::error_code&, size_t)
                                   {
                                       ++nClosed;
                                       if (i == PROBES - 1)
                                           lastClosed = std::chrono::steady_clock::now();
                                   });
    for (auto deadline = std::chrono::steady_clock::now() + seconds(20);
         nClosed < PROBES && std::chrono::steady_clock::now() < deadline;)
    {
        io.run_for(milliseconds(50));
        host.m_session.DispatchMessages();
        player.m_session.DispatchMessages();
    }
    ASSERT_EQ(nClosed, PROBES);
    EXPECT_GE(lastClosed - lastOpened, milliseconds(limits.dwGreetingTimeOutMs))
        << "the newest probe is closed by its deadline, not before";

    SPeerSessionStats stats = host.m_session.GetStatistics();
    EXPECT_EQ(stats.nPendingConnections, 0u);
    EXPECT_EQ(stats.nPendingBytes, 0u);
    EXPECT_LE(stats.nPeakPendingConnections, limits.dwMaxPendingConnections);
    EXPECT_GT(stats.nGreetingTimeOuts, 0u);
    EXPECT_GT(stats.nEvicted, 0u);
    EXPECT_TRUE(host.Logged("not let in within 1000 ms"));
    EXPECT_TRUE(host.Logged("1000000 bytes was announced"));

    // The player was let in and stays in.
    EXPECT_TRUE(host.m_session.IsKnownPlayer(playerId));
    BYTE message[] = {4, 2};
    ASSERT_EQ(player.m_session.SendTo(host.m_session.GetLocalPlayerId(), message, 2, 0), S_OK);
    ASSERT_TRUE(PumpUntil({&host, &player}, [&] { return host.Find(DPN_MSGID_RECEIVE, playerId) != nullptr; }));
}

// A joining player whose greeting is larger than any host reads is told so at home.
TEST(PeerSessionDefences, AGreetingAboveWhatAHostReadsIsRefusedBeforeConnecting)
{
    CTestPeer joiner(u"Joiner", std::vector<BYTE>(PEER_MAX_GREETING_SIZE));
    EXPECT_EQ(joiner.Connect(8080), DPNERR_INVALIDPARAM);
    EXPECT_FALSE(joiner.m_session.IsInSession());
}

// What a player may not send goes no further than the host, which counts and logs it; the same
// player's next proper message still arrives.
TEST(PeerSessionDefences, MessagesAPlayerMayNotSendAreDroppedAndLogged)
{
    CTestPeer host(u"Host");
    ASSERT_EQ(host.Host(0, 3), S_OK);
    CTestPeer member(u"Member");
    Join(host, member);
    CRawPeer raw(host.m_session.GetSessionPort());
    const DPNID rawId = JoinRaw(host, raw, {&member});
    ASSERT_NE(rawId, 0u);
    ASSERT_EQ(raw.ReadWelcome(), rawId);
    const DPNID hostId = host.m_session.GetLocalPlayerId();
    const DPNID memberId = member.m_session.GetLocalPlayerId();
    ASSERT_TRUE(PumpUntil({&host, &member}, [&] { return member.Find(DPN_MSGID_CREATE_PLAYER, rawId) != nullptr; }));

    struct SCase
    {
        const char* pWhat;
        DPNID from;
        DPNID to;
        size_t nSize;
        const char* pLogged;
    };
    const SCase cases[] = {
        {"in the member's name", memberId, DPNID_ALL_PLAYERS_GROUP, 3, "sent a message as player"},
        {"in the host's name", hostId, memberId, 3, "sent a message as player"},
        {"above the sender's cap", rawId, DPNID_ALL_PLAYERS_GROUP, DPN_MAX_MESSAGE_SIZE + 1, "outside 1 to"},
        {"empty", rawId, DPNID_ALL_PLAYERS_GROUP, 0, "outside 1 to"},
        {"to nobody", rawId, 999, 3, "who is not in the session"},
    };
    BYTE nMarker = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        DWORD nDroppedBefore = host.m_session.GetDroppedMessageCount();
        host.m_log.clear();
        raw.SendData(c.from, c.to, std::vector<BYTE>(c.nSize, 13));
        ++nMarker;
        raw.SendData(rawId, DPNID_ALL_PLAYERS_GROUP, {42, nMarker});
        ASSERT_TRUE(PumpUntil({&host, &member},
                              [&] { return Received(host).size() == nMarker && Received(member).size() == nMarker; }));
        for (const CTestPeer* pPeer : {&host, &member})
        {
            const SEvent* pLast = Received(*pPeer).back();
            EXPECT_EQ(pLast->dpnid, rawId);
            EXPECT_EQ(pLast->data, (std::vector<BYTE>{42, nMarker})) << "only the proper message arrives";
        }
        EXPECT_EQ(host.m_session.GetDroppedMessageCount(), nDroppedBefore + 1);
        EXPECT_TRUE(host.Logged(c.pLogged));
    }
}

// A player that stops reading cannot make the host hold ever more for it: once its unsent frames
// pass the bound it is dropped, and the others play on.
TEST(PeerSessionDefences, APlayerThatStopsReadingIsDropped)
{
    CTestPeer host(u"Host");
    SPeerSessionLimits limits;
    limits.dwMaxQueuedBytes = 2 * DPN_MAX_MESSAGE_SIZE;
    host.m_session.SetLimits(limits);
    ASSERT_EQ(host.Host(0, 3), S_OK);
    CTestPeer member(u"Member");
    Join(host, member);
    CRawPeer deaf(host.m_session.GetSessionPort()); // reads the welcome, then nothing
    const DPNID deafId = JoinRaw(host, deaf, {&member});
    ASSERT_NE(deafId, 0u);
    ASSERT_EQ(deaf.ReadWelcome(), deafId);

    // Far more than the socket buffers and the bound together.
    std::vector<BYTE> large(DPN_MAX_MESSAGE_SIZE, 7);
    for (int i = 0; i < 64 && !host.Find(DPN_MSGID_DESTROY_PLAYER, deafId); ++i)
    {
        host.m_session.SendTo(deafId, large.data(), static_cast<DWORD>(large.size()), 0);
        PumpUntil(
            {&host, &member}, [&] { return host.Find(DPN_MSGID_DESTROY_PLAYER, deafId) != nullptr; }, milliseconds(20));
    }
    ASSERT_TRUE(PumpUntil({&host, &member}, [&] { return host.Find(DPN_MSGID_DESTROY_PLAYER, deafId) != nullptr; }));
    EXPECT_TRUE(host.Logged("stopped reading"));
    EXPECT_EQ(host.m_session.SendTo(deafId, large.data(), 1, 0), DPNERR_INVALIDPLAYER);

    BYTE message[] = {4, 2};
    ASSERT_EQ(host.m_session.SendTo(member.m_session.GetLocalPlayerId(), message, 2, 0), S_OK);
    ASSERT_TRUE(PumpUntil({&host, &member}, [&] { return member.Find(DPN_MSGID_RECEIVE) != nullptr; }));
}

// The frame that says the host leaves or ends the session goes through the same queue as the
// messages still being written: the player reads every message whole, then that frame. The
// player starts reading only once the host is on its way out, so the last frame is sent while a
// message is half written.
TEST(PeerSessionDefences, TheLastFrameFollowsWhatIsStillBeingWritten)
{
    for (bool bTerminate : {false, true})
    {
        SCOPED_TRACE(bTerminate ? "the host ends the session" : "the host leaves");
        CTestPeer host(u"Host");
        SPeerSessionLimits limits;
        limits.dwMaxQueuedBytes = 64 * DPN_MAX_MESSAGE_SIZE;
        limits.dwFinalFlushMs = 20000;
        host.m_session.SetLimits(limits);
        ASSERT_EQ(host.Host(), S_OK);
        CRawPeer player(host.m_session.GetSessionPort());
        const DPNID playerId = JoinRaw(host, player); // its welcome waits for the reader below
        ASSERT_NE(playerId, 0u);
        const DPNID hostId = host.m_session.GetLocalPlayerId();

        constexpr int MESSAGES = 16;
        for (int i = 0; i < MESSAGES; ++i)
        {
            std::vector<BYTE> message(DPN_MAX_MESSAGE_SIZE, static_cast<BYTE>(i));
            ASSERT_EQ(host.m_session.SendTo(playerId, message.data(), static_cast<DWORD>(message.size()), 0), S_OK);
        }

        std::vector<BYTE> kinds;
        bool bMessagesWhole = true;
        std::thread reader(
            [&]
            {
                std::this_thread::sleep_for(milliseconds(100));
                BYTE kind = 0;
                std::vector<BYTE> body;
                while (player.ReadFrame(kind, body))
                {
                    kinds.push_back(kind);
                    if (kind != FRAME_DATA)
                        continue;
                    BYTE nIndex = static_cast<BYTE>(kinds.size() - 2); // behind the welcome
                    CPeerByteReader r(body.data(), body.size());
                    DWORD from = 0, to = 0;
                    bMessagesWhole &= r.U32(from) && r.U32(to) && from == hostId && to == playerId &&
                                      r.Left() == DPN_MAX_MESSAGE_SIZE &&
                                      std::count(r.Rest(), r.Rest() + r.Left(), nIndex) == DPN_MAX_MESSAGE_SIZE;
                }
            });
        if (bTerminate)
            EXPECT_EQ(host.m_session.TerminateSession(), S_OK);
        else
            host.m_session.Close();
        reader.join();

        std::vector<BYTE> expected{FRAME_WELCOME};
        expected.insert(expected.end(), MESSAGES, FRAME_DATA);
        expected.push_back(bTerminate ? FRAME_TERMINATE : FRAME_LEAVE);
        EXPECT_EQ(kinds, expected);
        EXPECT_TRUE(bMessagesWhole);
    }
}

// While the game hands no messages over (a long load, say), a player cannot make the host hold
// ever more of its messages: past the bound the player is dropped with a line in the log, while a
// player below the bound keeps every message.
TEST(PeerSessionDefences, APlayerWhoseMessagesFillTheGamesQueueIsDropped)
{
    constexpr size_t MESSAGE = 64 * 1024;
    CTestPeer host(u"Host");
    SPeerSessionLimits limits;
    limits.dwMaxWaitingBytes = 8 * MESSAGE + 4096;
    host.m_session.SetLimits(limits);
    ASSERT_EQ(host.Host(0, 3), S_OK);
    CTestPeer member(u"Member");
    Join(host, member);
    CRawPeer flooder(host.m_session.GetSessionPort());
    const DPNID flooderId = JoinRaw(host, flooder, {&member});
    ASSERT_NE(flooderId, 0u);
    ASSERT_EQ(flooder.ReadWelcome(), flooderId);
    const DPNID memberId = member.m_session.GetLocalPlayerId();
    const DPNID hostId = host.m_session.GetLocalPlayerId();
    host.m_events.clear();

    // From here the host hands nothing over until the flood is past.
    const std::vector<BYTE> message(MESSAGE, 9);
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(member.m_session.SendTo(hostId, message.data(), static_cast<DWORD>(message.size()), 0), S_OK);
    int nSent = 0;
    while (nSent < 64 && flooder.TrySendData(flooderId, DPNID_ALL_PLAYERS_GROUP, message))
        ++nSent;
    // The host closes the flooder's connection: reading and writing come to an end.
    BYTE kind = 0;
    std::vector<BYTE> body;
    bool bClosed = false;
    for (auto deadline = std::chrono::steady_clock::now() + seconds(10);
         !bClosed && std::chrono::steady_clock::now() < deadline;)
        bClosed = !flooder.ReadFrame(kind, body, milliseconds(100)) &&
                  !flooder.TrySendData(flooderId, DPNID_ALL_PLAYERS_GROUP, {1});
    EXPECT_TRUE(bClosed);

    const auto countFrom = [&](DPNID from)
    {
        size_t n = 0;
        for (const SEvent* pEvent : Received(host))
            n += pEvent->dpnid == from ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(
        PumpUntil({&host, &member}, [&]
                  { return host.Find(DPN_MSGID_DESTROY_PLAYER, flooderId) != nullptr && countFrom(memberId) == 4; }));
    EXPECT_TRUE(host.Logged("dropping player " + std::to_string(flooderId)));
    size_t nFromFlooder = 0;
    for (const SEvent* pEvent : Received(host))
        nFromFlooder += pEvent->dpnid == flooderId ? pEvent->data.size() : 0;
    EXPECT_GT(nSent, 8);
    EXPECT_LE(nFromFlooder, limits.dwMaxWaitingBytes) << "no more than the bound waited";
    EXPECT_EQ(host.Find(DPN_MSGID_DESTROY_PLAYER, memberId), nullptr);
}

// Datagrams that are no search, sent to the host's port by the thousand: each is counted as
// dropped, but the log gets a few lines a second and one that counts the rest.
TEST(PeerSessionDefences, AFloodOfStrayDatagramsIsLoggedAtABoundedRate)
{
    CTestPeer host(u"Host");
    ASSERT_EQ(host.Host(0, 2), S_OK);
    host.m_session.DispatchMessages();
    host.m_log.clear();
    const DWORD nDroppedBefore = host.m_session.GetDroppedMessageCount();

    asio::io_context io;
    asio::ip::udp::socket socket(io, asio::ip::udp::v4());
    const asio::ip::udp::endpoint to(asio::ip::address_v4::loopback(),
                                     static_cast<unsigned short>(host.m_session.GetSessionPort()));
    const BYTE stray[] = {1, 2, 3};
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 2000; ++i)
        socket.send_to(asio::buffer(stray), to);
    // Until the host has read them all (or what loopback kept of them) and a second has passed.
    DWORD nDropped = 0;
    for (DWORD nLast = ~0u; nDropped != nLast || std::chrono::steady_clock::now() - start < milliseconds(1200);)
    {
        nLast = nDropped;
        std::this_thread::sleep_for(milliseconds(100));
        nDropped = host.m_session.GetDroppedMessageCount() - nDroppedBefore;
    }
    host.m_session.DispatchMessages();

    ASSERT_GT(nDropped, 2 * PEER_MAX_DROP_LINES_PER_SECOND);
    DWORD nLines = 0, nCounted = 0;
    for (const std::string& line : host.m_log)
    {
        if (line.find("a search that does not read") != std::string::npos)
            ++nLines;
        unsigned nMore = 0;
        if (sscanf(line.c_str(), "dropped %u more messages or datagrams without a line each", &nMore) == 1)
            nCounted += nMore;
    }
    const auto seconds =
        std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start).count() / 1000 + 1;
    EXPECT_LE(nLines, PEER_MAX_DROP_LINES_PER_SECOND * static_cast<DWORD>(seconds));
    EXPECT_GE(nLines, 1u);
    EXPECT_EQ(nLines + nCounted, nDropped) << "every drop has its line or is counted in one";
}

TEST(PeerSessionDefences, AFloodOfMadeUpSessionsReachesTheGameAsABoundedList)
{
    asio::io_context io;
    asio::ip::udp::socket fake(io, asio::ip::udp::endpoint(asio::ip::address_v4::loopback(), 0));
    CTestPeer client(u"Joiner");
    CPeerAddress at;
    at.SetHostName("127.0.0.1");
    at.SetPort(fake.local_endpoint().port());
    DPNHANDLE hEnum = 0;
    ASSERT_EQ(client.m_session.EnumHosts(APP, at, 1000, DPNENUM_INFINITE, &hEnum), S_OK);

    // The search's first query tells the fake where to answer: 10,000 sessions, each its own.
    std::vector<BYTE> query(PEER_MAX_DATAGRAM);
    asio::ip::udp::endpoint searcher;
    fake.receive_from(asio::buffer(query), searcher);
    SPeerEnumResponse response;
    response.desc.guidApplication = APP;
    response.desc.sessionName = u"Flood";
    response.nPort = 1;
    for (uint32_t i = 0; i < 10000; ++i)
    {
        memcpy(response.desc.guidInstance.bytes, &i, sizeof i);
        fake.send_to(asio::buffer(response.ToDatagram()), searcher);
    }
    auto found = [&]
    {
        return std::count_if(client.m_events.begin(), client.m_events.end(),
                             [](const SEvent& e)
                             { return e.dwId == static_cast<DWORD>(DPN_MSGID_ENUM_HOSTS_RESPONSE); });
    };
    ASSERT_TRUE(PumpUntil({&client}, [&] { return found() >= static_cast<long>(PEER_MAX_ENUMERATED_HOSTS); }));
    // What is still on its way would show now.
    std::this_thread::sleep_for(milliseconds(300));
    client.m_session.DispatchMessages();
    EXPECT_EQ(found(), static_cast<long>(PEER_MAX_ENUMERATED_HOSTS));
    EXPECT_EQ(client.m_session.CancelAsyncOperation(hEnum, 0), S_OK);
}
