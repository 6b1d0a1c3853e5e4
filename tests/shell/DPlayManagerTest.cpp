#include "shell/DPlayManager.h"
#include "foundation/SysClock.h"
#include "shell/DPlayMessage.h"
#include "shell/DPlayResendTable.h"
#include "shell/MultiplayerGameInfo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace
{
// What one side's screen saw, and whether it acknowledges what it receives.
struct SSide
{
    CDPlayManager manager;
    std::vector<std::pair<DWORD, std::vector<BYTE>>> messages; // id, received bytes
    std::vector<CPeerAddress> hosts;
    // Filled from two sources in order of arrival: descriptions in search replies, and the player
    // data of other players. After a search and a join, entry 0 is the description and entry 1 the
    // player data.
    std::vector<std::vector<BYTE>> hostData;
    // The tests have one opponent, so the handler always books acknowledgements under slot 0.
    CDPlayResendTable resend;
    bool bAcknowledge = true;
    // How many messages that want an acknowledgement are still to be recorded without one, so that
    // the sender has to try again.
    int nIgnoreFirst = 0;
    DPNID lastSender = 0;

    // The first byte of a received message is its type, and 0xFF here stands for any type. Other
    // events are stored with no bytes, so they never match a specific type.
    size_t Count(DWORD dwId, BYTE nType = 0xFF) const
    {
        size_t n = 0;
        for (const auto& [id, bytes] : messages)
            n += id == dwId && (nType == 0xFF || (!bytes.empty() && bytes[0] == nType));
        return n;
    }

    // Runs on whichever thread dispatches the manager. The bytes are copied so that a test can
    // look at them after the handler has returned.
    HRESULT Handle(DWORD dwId, void* pMsg)
    {
        std::vector<BYTE> bytes;
        if (dwId == DPN_MSGID_RECEIVE)
        {
            auto* p = static_cast<SDPNMsgReceive*>(pMsg);
            bytes.assign(p->pReceiveData, p->pReceiveData + p->dwReceiveDataSize);
            lastSender = p->dpnidSender;
            BYTE nAcked = 0;
            // Acknowledgements are sorted out first and only noted, so an acknowledgement is never
            // itself answered with another. In the pair, nAcked receives the type that is being
            // confirmed.
            if (DPLAY_ReadAck(p->pReceiveData, p->dwReceiveDataSize, nAcked))
                resend.OnAcknowledged(0, nAcked);
            else if (DPLAY_IsAcknowledgedType(bytes[0]))
            {
                if (nIgnoreFirst > 0)
                    --nIgnoreFirst; // as if a mode change had dropped it
                else if (bAcknowledge)
                    DPLAY_SendAck(&manager, p->dpnidSender, bytes[0]);
            }
        }
        if (dwId == DPN_MSGID_ENUM_HOSTS_RESPONSE)
        {
            auto* p = static_cast<SDPNMsgEnumHostsResponse*>(pMsg);
            hosts.push_back(*p->pAddressSender);
            hostData.push_back(p->pApplicationDescription->applicationReserved);
        }
        // A side is also told of its own player. That one is left out, so that hostData holds the
        // data of others only.
        if (dwId == DPN_MSGID_CREATE_PLAYER &&
            static_cast<SDPNMsgCreatePlayer*>(pMsg)->dpnidPlayer != manager.GetPeer()->GetLocalPlayerId())
        {
            DPNID id = static_cast<SDPNMsgCreatePlayer*>(pMsg)->dpnidPlayer;
            DWORD nSize = 0;
            // The first call passes no buffer and only asks for the size; the second fills a block
            // of that size. The player data is then copied out before the block goes.
            manager.GetPeerInfo(id, nullptr, &nSize, 0);
            std::vector<BYTE> block(nSize);
            auto* pInfo = reinterpret_cast<SDPNPlayerInfo*>(block.data());
            if (SUCCEEDED(manager.GetPeerInfo(id, pInfo, &nSize, 0)) && pInfo->pvData)
                hostData.emplace_back(static_cast<const BYTE*>(pInfo->pvData),
                                      static_cast<const BYTE*>(pInfo->pvData) + pInfo->dwDataSize);
        }
        // Stored after any acknowledgement has been sent, so messages.back() is the message
        // handled last.
        messages.emplace_back(dwId, std::move(bytes));
        return S_OK;
    }
};

// The handlers are plain functions and ignore their first argument, so these globals are their
// only way to a side. They must be set before a manager can call back.
SSide* g_pHost = nullptr;
SSide* g_pClient = nullptr;
HRESULT HostHandler(void*, DWORD dwId, void* pMsg)
{
    return g_pHost->Handle(dwId, pMsg);
}
HRESULT ClientHandler(void*, DWORD dwId, void* pMsg)
{
    return g_pClient->Handle(dwId, pMsg);
}

// Stands still unless a test adds to it, which makes the resend limit exact to the millisecond. It
// is atomic so that a second thread can read it too.
std::atomic<DWORD> g_dwNow{100000};
DWORD FakeNow()
{
    return g_dwNow;
}

// Dispatches the given sides in turn and then tests the condition, so even a condition that
// already holds gets one round of messages. It gives up after 3 real seconds and returns false,
// which turns a lost message into a failed test rather than a hang. The fake clock would not do
// here, as it does not move during the loop.
bool PumpUntil(std::initializer_list<SSide*> sides, const std::function<bool()>& done)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline)
    {
        for (SSide* p : sides)
            p->manager.DispatchMessages();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Hands the host's messages over on a thread of its own while the client's join blocks.
class CHostPump
{
public:
    explicit CHostPump(SSide& host)
        : m_thread(
              [this, &host]
              {
                  while (!m_bStop)
                  {
                      host.manager.DispatchMessages();
                      std::this_thread::sleep_for(std::chrono::milliseconds(2));
                  }
              })
    {
    }
    ~CHostPump()
    {
        // The flag has to be set before the join, or the thread's loop would never end and the
        // join would block for ever.
        m_bStop = true;
        m_thread.join();
    }

private:
    // Declared before the thread because members are initialised in this order: the thread reads
    // the flag as soon as it starts.
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};

class DPlayManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before InitDirectPlay, since the handlers registered there go through these
        // pointers.
        g_pHost = &m_host;
        g_pClient = &m_client;
        SYS_SetTimeSource(FakeNow);
        ASSERT_EQ(m_host.manager.InitDirectPlay(HostHandler), S_OK);
        ASSERT_EQ(m_client.manager.InitDirectPlay(ClientHandler), S_OK);
        m_info.m_mapName.SetText("Valley");
        m_info.m_nGold = 6000;
        m_packedInfo.resize(m_info.GetPackedSize());
        m_info.PackToBuffer(m_packedInfo.data(), static_cast<DWORD>(m_packedInfo.size()));
    }
    // Closes both managers while the sides they report to still exist. A test may have closed the
    // host already, so a second Close must do no harm.
    void TearDown() override
    {
        m_client.manager.Close();
        m_host.manager.Close();
        SYS_SetTimeSource(nullptr);
    }

    void Host()
    {
        // The same packed record is passed twice, as the session's description and as the host's
        // player data. That is why the first test can find it both in the search reply and with
        // the host's player.
        ASSERT_EQ(m_host.manager.HostSession(g_guidApplication, u"Game", u"Host", 2, m_packedInfo.data(),
                                             static_cast<DWORD>(m_packedInfo.size()), m_packedInfo.data(),
                                             static_cast<DWORD>(m_packedInfo.size()), 0, true),
                  S_OK);
        // The port is known only once the session is up, and Join needs it.
        m_nPort = m_host.manager.GetSessionPort();
        ASSERT_NE(m_nPort, 0u);
    }

    HRESULT Join(DWORD dwTimeOutMs = DPLAY_JOIN_TIMEOUT_MS)
    {
        CPeerAddress host;
        host.SetHostName("127.0.0.1");
        host.SetPort(m_nPort);
        // JoinSession blocks until the host has let the player in, so the host must be dispatched
        // from another thread meanwhile. The pump is destroyed after the result is computed and
        // before the caller continues, so the test thread can then dispatch the host itself.
        CHostPump pump(m_host);
        return m_client.manager.JoinSession(g_guidApplication, &host, u"Joiner", dwTimeOutMs, nullptr, 0);
    }

    // The result tells whether the message was sent, not whether the other side accepted it.
    HRESULT Send(SSide& from, const std::vector<BYTE>& message, DPNID to = DPNID_ALL_PLAYERS_GROUP)
    {
        if (to == DPNID_ALL_PLAYERS_GROUP)
            return from.manager.SendDirectPlayMessageToAllPlayers(message.data(), static_cast<DWORD>(message.size()),
                                                                  nullptr, false);
        return from.manager.SendDirectPlayMessageToThisPlayer(to, message.data(), static_cast<DWORD>(message.size()),
                                                              nullptr, false);
    }

    SSide m_host;
    SSide m_client;
    CMultiplayerGameInfo m_info;
    std::vector<BYTE> m_packedInfo;
    DWORD m_nPort = 0;
};
} // namespace

TEST_F(DPlayManagerTest, SearchJoinAndTheHostsDescription)
{
    Host();
    m_host.manager.DispatchMessages();
    EXPECT_EQ(m_host.manager.GetLocalPlayerId(), m_host.manager.GetPeer()->GetLocalPlayerId());

    ASSERT_EQ(m_client.manager.SearchForHosts(g_guidApplication, u"127.0.0.1", m_nPort), S_OK);
    // Both sides are pumped, since the host has to answer the search before the client can see a
    // reply.
    ASSERT_TRUE(PumpUntil({&m_host, &m_client}, [&] { return !m_client.hosts.empty(); }));
    EXPECT_EQ(m_client.manager.CancelHostSearch(), S_OK);
    EXPECT_EQ(m_client.hosts[0].GetPort(), m_nPort);
    CMultiplayerGameInfo found;
    ASSERT_TRUE(found.UnpackFromBuffer(m_client.hostData[0].data(), static_cast<DWORD>(m_client.hostData[0].size())));
    EXPECT_STREQ(found.m_mapName.GetText(), "Valley");
    EXPECT_EQ(found.m_nGold, 6000);

    ASSERT_EQ(Join(), S_OK);
    EXPECT_FALSE(m_client.manager.HasConnectTimedOut());
    EXPECT_EQ(m_client.manager.GetConnectResult(), S_OK);
    EXPECT_NE(m_client.manager.GetLocalPlayerId(), 0u);
    // Nothing is pumped between the join and this check, so the host's player must be reported to
    // the client before JoinSession returns.
    ASSERT_EQ(m_client.hostData.size(), 2u) << "the host's player data came with its player";
    EXPECT_EQ(m_client.hostData[1], m_packedInfo);
}

TEST_F(DPlayManagerTest, AcknowledgedMessagesAreResentUntilAcknowledged)
{
    Host();
    ASSERT_EQ(Join(), S_OK);
    // Two players are the host's own and the joiner, so the join is complete on the host's side
    // too.
    ASSERT_TRUE(PumpUntil({&m_host, &m_client}, [&] { return m_host.Count(DPN_MSGID_CREATE_PLAYER) == 2; }));

    // The set-up message's first copy is lost on the way; the sender tries again after 5000 ms.
    m_host.nIgnoreFirst = 1;
    std::vector<BYTE> setup = DPLAY_BuildRecordMessage(DPMSG_BATTLEINFO, m_info);
    // Books the time of sending under slot 0, which starts the 5000 ms anew for each copy.
    auto sendSetup = [&]
    {
        ASSERT_EQ(Send(m_client, setup), S_OK);
        m_client.resend.OnSent(0, DPMSG_BATTLEINFO, SYS_GetTime());
    };
    sendSetup();
    // The first copy does arrive and is counted, but uses up nIgnoreFirst, so no acknowledgement
    // goes back.
    ASSERT_TRUE(
        PumpUntil({&m_host, &m_client}, [&] { return m_host.Count(DPN_MSGID_RECEIVE, DPMSG_BATTLEINFO) == 1; }));
    // Sent at 100000: at 104999 the message is not yet due, and at 105000, exactly 5000 ms later,
    // it is.
    g_dwNow += 4999;
    EXPECT_FALSE(m_client.resend.NeedsResend(0, DPMSG_BATTLEINFO, SYS_GetTime()));
    g_dwNow += 1;
    ASSERT_TRUE(m_client.resend.NeedsResend(0, DPMSG_BATTLEINFO, SYS_GetTime()));
    sendSetup();
    ASSERT_TRUE(PumpUntil({&m_host, &m_client}, [&] { return m_client.resend.IsAcknowledged(0, DPMSG_BATTLEINFO); }));
    // Twice the limit has passed since the second copy, but an acknowledged message is never due
    // again.
    g_dwNow += 10000;
    EXPECT_FALSE(m_client.resend.NeedsResend(0, DPMSG_BATTLEINFO, SYS_GetTime()));
    EXPECT_EQ(m_host.messages.back().second, setup);
    EXPECT_EQ(m_host.lastSender, m_client.manager.GetLocalPlayerId());

    // An acknowledgement to every player, and the reply to one.
    ASSERT_EQ(DPLAY_SendAck(&m_host.manager, static_cast<DPNID>(-1), DPMSG_CHAT), S_OK);
    // The client has sent no chat, yet its table takes the acknowledgement, so a type can count as
    // acknowledged without a send being booked.
    ASSERT_TRUE(PumpUntil({&m_host, &m_client}, [&] { return m_client.resend.IsAcknowledged(0, DPMSG_CHAT); }));
    EXPECT_EQ(GAME_SendDPlayAck(1, DPMSG_CHAT), S_OK) << "no program-wide manager: nothing sent";
}

TEST_F(DPlayManagerTest, MalformedMessagesAreDroppedBeforeTheScreens)
{
    Host();
    ASSERT_EQ(Join(), S_OK);
    ASSERT_TRUE(PumpUntil({&m_host, &m_client}, [&] { return m_host.Count(DPN_MSGID_CREATE_PLAYER) == 2; }));
    std::vector<std::vector<BYTE>> bad = {
        {DPMSG_READY, 0},                                // ready carries nothing
        {DPMSG_ENDSTEP, 1, 2},                           // a cut step
        {DPMSG_ACK, DPMSG_FRAMEDATA},                    // frame data is never acknowledged
        {DPMSG_OPTIONSMENU, 2},                          // neither open nor closed
        {14},                                            // no such type
        {DPMSG_FRAMEDATA, 1, 0, 0, 0},                   // far too short for frame data
        std::vector<BYTE>(DPMSG_CHAT_SIZE_BATTLE, 0x41), // chat without its zero unit
    };
    // The fill value covers the type byte as well, so the type is put in afterwards and only the
    // text stays without an end.
    bad.back()[0] = DPMSG_CHAT;
    // Sending succeeds for all of them: the check is made where a message arrives, not where it
    // leaves.
    for (const auto& message : bad)
        ASSERT_EQ(Send(m_client, message), S_OK);
    // Sent last as a marker. When the host has received exactly one message and it is this one,
    // the bad ones before it did not reach the handler, and the drop counter must account for all
    // seven.
    std::vector<BYTE> good(DPMSG_CHAT_SIZE_PREPARATION, 0);
    good[0] = DPMSG_CHAT;
    good[1] = 'h';
    ASSERT_EQ(Send(m_client, good), S_OK);
    ASSERT_TRUE(PumpUntil({&m_host, &m_client}, [&] { return m_host.Count(DPN_MSGID_RECEIVE) == 1; }));
    EXPECT_EQ(m_host.messages.back().second, good);
    EXPECT_EQ(m_host.manager.GetDroppedMessageCount(), bad.size());
}

TEST_F(DPlayManagerTest, JoinTimesOutWhenTheHostDoesNotAnswer)
{
    Host();
    CPeerAddress host;
    host.SetHostName("127.0.0.1");
    host.SetPort(m_nPort);
    // The host's screen never runs: nobody lets the player in.
    auto start = std::chrono::steady_clock::now();
    // The limit of 200 ms must be the one that ends the wait; the 2 seconds below leave room for a
    // slow machine.
    EXPECT_EQ(m_client.manager.JoinSession(g_guidApplication, &host, u"Joiner", 200, nullptr, 0), E_FAIL);
    EXPECT_TRUE(m_client.manager.HasConnectTimedOut());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    CPeerAddress nowhere;
    nowhere.SetHostName("127.0.0.1");
    // Relies on nothing listening on port 1 of the local machine. The join before this one left
    // the time-out mark set, so the new attempt must also clear it.
    nowhere.SetPort(1);
    EXPECT_TRUE(FAILED(m_client.manager.JoinSession(g_guidApplication, &nowhere, u"Joiner", 2000, nullptr, 0)));
    EXPECT_FALSE(m_client.manager.HasConnectTimedOut()) << "a refused connection ends the wait at once";
}

TEST_F(DPlayManagerTest, TheRemainingPlayerBecomesHostAndTheSessionGoesOn)
{
    Host();
    ASSERT_EQ(Join(), S_OK);
    ASSERT_TRUE(PumpUntil({&m_host, &m_client}, [&] { return m_host.Count(DPN_MSGID_CREATE_PLAYER) == 2; }));
    EXPECT_FALSE(m_client.manager.IsHost());
    m_host.manager.Close();
    // Only the client is pumped, as the host is closed. The loss of the old host's player must
    // have been reported by the time the migration is.
    ASSERT_TRUE(PumpUntil({&m_client}, [&] { return m_client.Count(DPN_MSGID_HOST_MIGRATE) == 1; }));
    EXPECT_EQ(m_client.Count(DPN_MSGID_DESTROY_PLAYER), 1u);
    EXPECT_TRUE(m_client.manager.IsHost());

    // The program's glue: registering the handler again ends the session and starts afresh.
    EXPECT_EQ(GAME_RegisterDPlayHandler(), E_FAIL) << "no program-wide manager";
    // Creates the program-wide manager, which is separate from the two sides above and has to be
    // freed here, since TearDown closes only those two.
    ASSERT_EQ(GAME_InitDirectPlay(), S_OK);
    EXPECT_EQ(GAME_RegisterDPlayHandler(), S_OK);
    EXPECT_EQ(GAME_DispatchDPlayMessages(), 0u);
    GAME_FreeDirectPlay();
    EXPECT_EQ(g_pDPlayManager, nullptr);
    EXPECT_STREQ(DPLAY_GetErrorName(DPNERR_SESSIONFULL), "DPNERR_SESSIONFULL");
    EXPECT_STREQ(DPLAY_GetErrorName(0x12345), "?????");
}

TEST(DPlayMessage, SizesByType)
{
    std::vector<BYTE> chat(DPMSG_CHAT_SIZE_LOBBY, 0);
    chat[0] = DPMSG_CHAT;
    EXPECT_TRUE(DPLAY_CheckMessage(chat.data(), static_cast<DWORD>(chat.size())));
    // One byte more than the lobby's chat size: a chat message must match a known size exactly,
    // not just be long enough.
    chat.push_back(0);
    EXPECT_FALSE(DPLAY_CheckMessage(chat.data(), static_cast<DWORD>(chat.size()))) << "no chat room of that size";
    BYTE ready = DPMSG_READY, end[5] = {DPMSG_ENDSTEP, 1, 0, 0, 0}, ack[2] = {DPMSG_ACK, DPMSG_STOPARMY};
    EXPECT_TRUE(DPLAY_CheckMessage(&ready, 1));
    EXPECT_TRUE(DPLAY_CheckMessage(end, 5));
    EXPECT_TRUE(DPLAY_CheckMessage(ack, 2));
    EXPECT_FALSE(DPLAY_CheckMessage(nullptr, 0));
    // Together the two loops cover the types 0 to 16. They use plain numbers, so a change in the
    // numbering of the types shows up here.
    for (BYTE t : {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 15, 16})
        EXPECT_TRUE(DPLAY_IsAcknowledgedType(t)) << int(t);
    for (BYTE t : {8, 9, 10, 11, 14})
        EXPECT_FALSE(DPLAY_IsAcknowledgedType(t)) << int(t);
    std::vector<BYTE> message = DPLAY_BuildMessage(DPMSG_ENDSTEP, end + 1, 4);
    EXPECT_EQ(message, std::vector<BYTE>(end, end + 5));

    CDPlayResendTable table;
    EXPECT_FALSE(table.NeedsResend(1, DPMSG_CHAT, 1000000)) << "never sent";
    // Slot -1 books the send for all players, which is why slots 0 and 1 can both be asked about
    // below. From 0xFFFFF000 to 0x00000400 an unsigned difference gives 0x1400, or 5120 ms, just
    // over the limit of 5000.
    table.OnSent(-1, DPMSG_CHAT, 0xFFFFF000u);
    EXPECT_TRUE(table.NeedsResend(1, DPMSG_CHAT, 0x00000400u)) << "across the clock's wrap";
    table.OnAcknowledged(1, DPMSG_CHAT);
    EXPECT_FALSE(table.NeedsResend(1, DPMSG_CHAT, 0x00000400u));
    // The acknowledgement was for slot 1 alone, so slot 0 is still waiting.
    EXPECT_TRUE(table.NeedsResend(0, DPMSG_CHAT, 0x00000400u));
}
