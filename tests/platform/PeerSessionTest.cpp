#include "platform/PeerSession.h"
#include "PeerTestPeer.h"

#include <asio.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

TEST(PeerSession, HostEnumerateJoinAndExchange)
{
    CTestPeer host(u"Host", {9, 9});
    CTestPeer client(u"Joiner");
    ASSERT_EQ(host.Host(), S_OK);
    DWORD nPort = host.m_session.GetSessionPort();
    ASSERT_NE(nPort, 0u);
    EXPECT_TRUE(host.m_session.IsHost());
    host.m_session.DispatchMessages();
    ASSERT_NE(host.Find(DPN_MSGID_CREATE_PLAYER), nullptr) << "hosting creates the local player at once";

    // Found at its address, and on this machine without one.
    for (bool bWithName : {true, false})
    {
        CPeerAddress at;
        if (bWithName)
            at.SetHostName("127.0.0.1");
        at.SetPort(nPort);
        DPNHANDLE hEnum = 0;
        client.m_events.clear();
        ASSERT_EQ(client.m_session.EnumHosts(APP, at, 50, DPNENUM_INFINITE, &hEnum), S_OK);
        ASSERT_TRUE(PumpUntil({&host, &client}, [&] { return client.Find(DPN_MSGID_ENUM_HOSTS_RESPONSE) != nullptr; }));
        const SEvent* pFound = client.Find(DPN_MSGID_ENUM_HOSTS_RESPONSE);
        EXPECT_EQ(pFound->desc.sessionName, u"Battle");
        EXPECT_EQ(pFound->desc.applicationReserved, (std::vector<BYTE>{1, 2, 3}));
        EXPECT_EQ(pFound->desc.dwCurrentPlayers, 1u);
        EXPECT_EQ(pFound->address.GetPort(), nPort);
        EXPECT_EQ(client.m_session.CancelAsyncOperation(hEnum, 0), S_OK);
        ASSERT_TRUE(PumpUntil({&host, &client}, [&] { return client.Find(DPN_MSGID_ASYNC_OP_COMPLETE) != nullptr; }));
        EXPECT_EQ(client.Find(DPN_MSGID_ASYNC_OP_COMPLETE)->hr, DPNERR_USERCANCEL);
    }

    client.m_events.clear();
    Join(host, client);
    const SEvent* pIndicate = host.Find(DPN_MSGID_INDICATE_CONNECT);
    ASSERT_NE(pIndicate, nullptr);
    EXPECT_EQ(pIndicate->data, (std::vector<BYTE>{7, 8}));
    DPNID hostId = host.m_session.GetLocalPlayerId();
    DPNID clientId = client.m_session.GetLocalPlayerId();
    EXPECT_NE(hostId, clientId);
    EXPECT_EQ(client.m_session.GetHostPlayerId(), hostId);
    EXPECT_FALSE(client.m_session.IsHost());

    // The joiner hears of the host (with its data) before itself, then the completion.
    ASSERT_GE(client.m_events.size(), 3u);
    EXPECT_EQ(client.m_events[0].dwId, static_cast<DWORD>(DPN_MSGID_CREATE_PLAYER));
    EXPECT_EQ(client.m_events[0].dpnid, hostId);
    DWORD nSize = 0;
    EXPECT_EQ(client.m_session.GetPeerInfo(hostId, nullptr, &nSize, 0), DPNERR_BUFFERTOOSMALL);
    std::vector<BYTE> block(nSize);
    auto* pInfo = reinterpret_cast<SDPNPlayerInfo*>(block.data());
    ASSERT_EQ(client.m_session.GetPeerInfo(hostId, pInfo, &nSize, 0), S_OK);
    EXPECT_EQ(std::u16string(pInfo->pwszName), u"Host");
    EXPECT_EQ(pInfo->dwPlayerFlags, DPNPLAYER_HOST);
    ASSERT_EQ(pInfo->dwDataSize, 2u);
    EXPECT_EQ(static_cast<const BYTE*>(pInfo->pvData)[0], 9);
    nSize = static_cast<DWORD>(block.size());
    ASSERT_EQ(client.m_session.GetPeerInfo(clientId, pInfo, &nSize, 0), DPNERR_BUFFERTOOSMALL) << "a longer name";
    block.resize(nSize);
    pInfo = reinterpret_cast<SDPNPlayerInfo*>(block.data());
    ASSERT_EQ(client.m_session.GetPeerInfo(clientId, pInfo, &nSize, 0), S_OK);
    EXPECT_EQ(pInfo->dwPlayerFlags, DPNPLAYER_LOCAL);

    // To one and to all, in order, with the sender's context; a kept buffer is handed back.
    BYTE a[] = {10, 4}, b[] = {4, 1, 2, 3};
    EXPECT_EQ(client.m_session.SendTo(hostId, a, 2, DPNSEND_GUARANTEED), S_OK);
    EXPECT_EQ(client.m_session.SendTo(DPNID_ALL_PLAYERS_GROUP, b, 4, DPNSEND_GUARANTEED | DPNSEND_NOLOOPBACK), S_OK);
    host.m_bKeepBuffers = true;
    ASSERT_TRUE(PumpUntil({&host, &client}, [&] { return host.Count(DPN_MSGID_RECEIVE) == 2; }));
    std::vector<const SEvent*> got;
    for (const SEvent& e : host.m_events)
        if (e.dwId == DPN_MSGID_RECEIVE)
            got.push_back(&e);
    EXPECT_EQ(got[0]->data, (std::vector<BYTE>{10, 4}));
    EXPECT_EQ(got[1]->data, (std::vector<BYTE>{4, 1, 2, 3}));
    EXPECT_EQ(got[0]->dpnid, clientId);
    EXPECT_EQ(got[0]->pvContext, &host.m_nContextTag);
    ASSERT_EQ(host.m_keptBuffers.size(), 2u);
    EXPECT_EQ(host.m_session.ReturnBuffer(host.m_keptBuffers[0], 0), S_OK);
    EXPECT_EQ(host.m_session.ReturnBuffer(host.m_keptBuffers[0], 0), DPNERR_INVALIDHANDLE);

    EXPECT_EQ(host.m_session.SendTo(DPNID_ALL_PLAYERS_GROUP, b, 4, DPNSEND_GUARANTEED | DPNSEND_NOLOOPBACK), S_OK);
    ASSERT_TRUE(PumpUntil({&host, &client}, [&] { return client.Find(DPN_MSGID_RECEIVE) != nullptr; }));
    EXPECT_EQ(client.Find(DPN_MSGID_RECEIVE)->dpnid, hostId);
    EXPECT_EQ(host.Count(DPN_MSGID_RECEIVE), 2u) << "no loop-back to the sender";
    EXPECT_EQ(host.m_session.SendTo(12345, b, 4, 0), DPNERR_INVALIDPLAYER);
}

TEST(PeerSession, RefusedJoinsReportFailure)
{
    CTestPeer host(u"Host");
    ASSERT_EQ(host.Host(), S_OK);
    DWORD nPort = host.m_session.GetSessionPort();

    CTestPeer stranger(u"Other game");
    ASSERT_EQ(stranger.Connect(nPort, MakeGuid(1)), S_OK);
    host.m_hrIndicate = E_FAIL;
    CTestPeer refused(u"Refused");
    ASSERT_EQ(refused.Connect(nPort), S_OK);
    ASSERT_TRUE(
        PumpUntil({&host, &stranger, &refused}, [&]
                  { return stranger.Find(DPN_MSGID_CONNECT_COMPLETE) && refused.Find(DPN_MSGID_CONNECT_COMPLETE); }));
    EXPECT_EQ(stranger.Find(DPN_MSGID_CONNECT_COMPLETE)->hr, DPNERR_INVALIDAPPLICATION);
    EXPECT_EQ(refused.Find(DPN_MSGID_CONNECT_COMPLETE)->hr, DPNERR_HOSTREJECTEDCONNECTION);

    host.m_hrIndicate = S_OK;
    CTestPeer second(u"Second");
    Join(host, second);
    CTestPeer third(u"Third");
    ASSERT_EQ(third.Connect(nPort), S_OK);
    ASSERT_TRUE(PumpUntil({&host, &second, &third}, [&] { return third.Find(DPN_MSGID_CONNECT_COMPLETE) != nullptr; }));
    EXPECT_EQ(third.Find(DPN_MSGID_CONNECT_COMPLETE)->hr, DPNERR_SESSIONFULL) << "at most two players";

    // A host that does not want to be found stays hidden.
    host.m_hrQuery = E_FAIL;
    CPeerAddress at;
    at.SetHostName("127.0.0.1");
    at.SetPort(nPort);
    ASSERT_EQ(third.m_session.EnumHosts(APP, at, 20, 300, nullptr), S_OK);
    ASSERT_TRUE(PumpUntil({&host, &third}, [&] { return third.Find(DPN_MSGID_ASYNC_OP_COMPLETE) != nullptr; }));
    EXPECT_EQ(third.Find(DPN_MSGID_ENUM_HOSTS_RESPONSE), nullptr);
}

TEST(PeerSession, DroppedPlayerLeavesAndAnotherJoins)
{
    CTestPeer host(u"Host");
    ASSERT_EQ(host.Host(), S_OK);
    DPNID firstId = 0;
    {
        CTestPeer client(u"First");
        Join(host, client);
        firstId = client.m_session.GetLocalPlayerId();
    } // its session closes with it
    ASSERT_TRUE(PumpUntil({&host}, [&] { return host.Find(DPN_MSGID_DESTROY_PLAYER, firstId) != nullptr; }));
    EXPECT_EQ(host.Find(DPN_MSGID_DESTROY_PLAYER, firstId)->pvContext, &host.m_nContextTag);
    EXPECT_FALSE(host.m_session.IsKnownPlayer(firstId));

    CTestPeer again(u"Again");
    Join(host, again);
    EXPECT_NE(again.m_session.GetLocalPlayerId(), firstId);
}

// The host lets a player in and leaves at once: the welcome is still on its way out when the
// connections close. The joiner is in, then sees the host go.
TEST(PeerSession, HostLeavesAsItLetsAPlayerIn)
{
    for (int i = 0; i < 20; ++i)
    {
        auto pHost = std::make_unique<CTestPeer>(u"Host");
        ASSERT_EQ(pHost->Host(), S_OK);
        DPNID hostId = pHost->m_session.GetLocalPlayerId();
        CTestPeer joiner(u"Joiner");
        ASSERT_EQ(joiner.Connect(pHost->m_session.GetSessionPort()), S_OK);
        ASSERT_TRUE(PumpUntil({pHost.get()}, [&] { return pHost->Find(DPN_MSGID_INDICATE_CONNECT) != nullptr; }));
        pHost.reset();
        ASSERT_TRUE(PumpUntil({&joiner}, [&] { return joiner.Find(DPN_MSGID_DESTROY_PLAYER, hostId) != nullptr; }));
        EXPECT_EQ(joiner.Find(DPN_MSGID_CONNECT_COMPLETE)->hr, S_OK);
    }
}

TEST(PeerSession, HostMigratesToTheRemainingPlayer)
{
    auto pHost = std::make_unique<CTestPeer>(u"Host");
    ASSERT_EQ(pHost->Host(), S_OK);
    DWORD nPort = pHost->m_session.GetSessionPort();
    CTestPeer client(u"Client");
    Join(*pHost, client);
    DPNID oldHost = pHost->m_session.GetLocalPlayerId();
    pHost.reset();

    ASSERT_TRUE(PumpUntil({&client}, [&] { return client.Find(DPN_MSGID_HOST_MIGRATE) != nullptr; }));
    EXPECT_NE(client.Find(DPN_MSGID_DESTROY_PLAYER, oldHost), nullptr);
    EXPECT_EQ(client.Find(DPN_MSGID_HOST_MIGRATE)->dpnid, client.m_session.GetLocalPlayerId());
    EXPECT_TRUE(client.m_session.IsHost());
    EXPECT_EQ(client.Find(DPN_MSGID_TERMINATE_SESSION), nullptr);

    // The new host is found where the old one was.
    CTestPeer late(u"Late");
    ASSERT_EQ(late.Connect(nPort), S_OK);
    ASSERT_TRUE(PumpUntil({&client, &late}, [&] { return late.Find(DPN_MSGID_CONNECT_COMPLETE) != nullptr; }));
    EXPECT_EQ(late.Find(DPN_MSGID_CONNECT_COMPLETE)->hr, S_OK);
    EXPECT_EQ(late.m_session.GetHostPlayerId(), client.m_session.GetLocalPlayerId());
}

TEST(PeerSession, SessionEndsWithoutMigrationOrWhenTheHostEndsIt)
{
    CTestPeer host(u"Host");
    ASSERT_EQ(host.Host(0, 2, 0), S_OK);
    CTestPeer client(u"Client");
    Join(host, client);
    EXPECT_EQ(client.m_session.TerminateSession(), DPNERR_NOTHOST);
    EXPECT_EQ(host.m_session.TerminateSession(), S_OK);
    ASSERT_TRUE(PumpUntil({&host, &client}, [&] { return client.Find(DPN_MSGID_TERMINATE_SESSION) != nullptr; }));
    EXPECT_EQ(client.Find(DPN_MSGID_TERMINATE_SESSION)->hr, DPNERR_HOSTTERMINATEDSESSION);
    EXPECT_FALSE(client.m_session.IsInSession());
    EXPECT_NE(host.Find(DPN_MSGID_TERMINATE_SESSION), nullptr);

    CTestPeer host2(u"Host");
    ASSERT_EQ(host2.Host(0, 2, 0), S_OK);
    CTestPeer client2(u"Client");
    Join(host2, client2);
    host2.m_session.Close();
    ASSERT_TRUE(PumpUntil({&client2}, [&] { return client2.Find(DPN_MSGID_TERMINATE_SESSION) != nullptr; }));
    EXPECT_EQ(client2.Find(DPN_MSGID_HOST_MIGRATE), nullptr);
}

TEST(PeerSession, JoinFailsWithoutAHostAndGarbageIsDropped)
{
    // A port with nobody listening: the join ends with a failure, not a hang. The port stays
    // bound (without listening) so that no session of a test running beside this one takes it.
    asio::io_context io;
    asio::ip::tcp::socket probe(io, asio::ip::tcp::endpoint(asio::ip::tcp::v4(), 0));
    DWORD nClosedPort = probe.local_endpoint().port();
    CTestPeer lonely(u"Lonely");
    ASSERT_EQ(lonely.Connect(nClosedPort), S_OK);
    ASSERT_TRUE(PumpUntil({&lonely}, [&] { return lonely.Find(DPN_MSGID_CONNECT_COMPLETE) != nullptr; }));
    EXPECT_TRUE(FAILED(lonely.Find(DPN_MSGID_CONNECT_COMPLETE)->hr));

    CTestPeer host(u"Host");
    ASSERT_EQ(host.Host(), S_OK);
    DWORD nPort = host.m_session.GetSessionPort();
    std::vector<std::vector<BYTE>> garbage = {
        {3, 0, 0, 0, 6, 1, 2},                         // data before the greeting
        {0xFF, 0xFF, 0xFF, 0x7F, 1},                   // an absurd length
        {9, 0, 0, 0, 1, 0x40, 0x41, 0x42, 0x43, 0xFF}, // a greeting cut short
    };
    for (const auto& bytes : garbage)
    {
        asio::ip::tcp::socket raw(io);
        raw.connect(asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), static_cast<unsigned short>(nPort)));
        asio::write(raw, asio::buffer(bytes));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    asio::ip::udp::socket udp(io, asio::ip::udp::endpoint(asio::ip::udp::v4(), 0));
    BYTE junk[5] = {'P', 'S', 'E', 'Q', 1};
    udp.send_to(asio::buffer(junk),
                asio::ip::udp::endpoint(asio::ip::address_v4::loopback(), static_cast<unsigned short>(nPort)));
    ASSERT_TRUE(PumpUntil({&host}, [&] { return host.m_session.GetDroppedMessageCount() >= 2; }));
    EXPECT_EQ(host.Count(DPN_MSGID_INDICATE_CONNECT), 0u);

    CTestPeer client(u"Client");
    Join(host, client);
}

TEST(PeerSession, AHostListensOnTheAddressItIsGivenAndRefusesOneThatIsNoNumber)
{
    CTestPeer host(u"Host");
    CTestPeer client(u"Joiner");
    SDPNAppDesc desc;
    desc.guidApplication = APP;
    desc.dwMaxPlayers = 2;
    CPeerAddress device;
    device.SetPort(0);
    for (const char* pAddress : {"localhost", "1.2.3", "127.0.0.256"})
    {
        device.SetHostName(pAddress);
        EXPECT_EQ(host.m_session.Host(desc, device), DPNERR_ADDRESSING) << pAddress;
        EXPECT_FALSE(host.m_session.IsInSession());
    }
    device.SetHostName("127.0.0.1");
    ASSERT_EQ(host.m_session.Host(desc, device), S_OK);
    Join(host, client);
    // Both sides know both players, by the ids the session gave them.
    const std::vector<DPNID> expected = {host.m_session.GetLocalPlayerId(), client.m_session.GetLocalPlayerId()};
    EXPECT_EQ(host.m_session.GetKnownPlayers(), expected);
    EXPECT_EQ(client.m_session.GetKnownPlayers(), expected);
}
