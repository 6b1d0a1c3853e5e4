/*
 * Runs a host's and a guest's lobby in one process and connects them over loopback. Each has its
 * own CDPlayManager, whose DispatchMessages calls a plain handler function; the handler finds its
 * program through a global and passes the message to that program's CMultiSetupSession with the
 * shared test clock. RunUntil then gives both sides frames in turn until a condition holds. The
 * sessions must exist before InitDirectPlay, and the host must be hosting before the guest joins.
 */
#include "lobby/MultiSetupSession.h"
#include "lobby/MultiSetupMessage.h"
#include "shell/DPlayManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace
{
// The armies as the lobby keeps them, by their message bytes.
class CSessionTestArmies : public IMultiSetupArmies
{
public:
    std::vector<BYTE> BuildLocalArmyMessage() override { return m_localArmy; }
    bool StoreReceivedArmy(int32_t nSlot, const BYTE* pData, DWORD nSize) override
    {
        // A bad slot or a message under two bytes is refused and leaves the stored armies as they
        // were.
        if (nSlot < 0 || nSlot > 1 || nSize < 2)
            return false;
        m_received[nSlot].assign(pData, pData + nSize);
        return true;
    }
    // An empty vector stands for "nothing received", which works because StoreReceivedArmy takes
    // no empty message.
    bool HasReceivedArmy(int32_t nSlot) const override { return nSlot >= 0 && nSlot < 2 && !m_received[nSlot].empty(); }
    void ClearReceivedArmies() override
    {
        m_received[0].clear();
        m_received[1].clear();
    }

    std::vector<BYTE> m_localArmy;
    std::vector<BYTE> m_received[2];
};

// One program of the two: its session manager, its lobby's end of the session and its armies.
struct SLobbyProgram
{
    // The session is built on references to the manager and the armies, so it is declared last and
    // destroyed first.
    CDPlayManager manager;
    CSessionTestArmies armies;
    std::unique_ptr<CMultiSetupSession> pSession;
};

SLobbyProgram* g_pLobbyHost = nullptr;
SLobbyProgram* g_pLobbyGuest = nullptr;
// Atomic because the host's handler reads it on the pump's thread during a join. It is not set
// back between tests, so a later test starts from the time the earlier one reached.
std::atomic<DWORD> g_dwLobbyNow{1000};

// Uses pSession without a check, so the session must be in place before the manager can deliver a
// message.
HRESULT LobbyHostHandler(void*, DWORD dwId, void* pMsg)
{
    return g_pLobbyHost->pSession->HandleDirectPlayMessage(dwId, pMsg, g_dwLobbyNow);
}
HRESULT LobbyGuestHandler(void*, DWORD dwId, void* pMsg)
{
    return g_pLobbyGuest->pSession->HandleDirectPlayMessage(dwId, pMsg, g_dwLobbyNow);
}

// Hands the host's messages over on a thread of its own while the guest's join blocks.
class CLobbyHostPump
{
public:
    explicit CLobbyHostPump(SLobbyProgram& host)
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
    // Waits for the thread to finish, so once Join returns the host is again driven by the test's
    // thread alone.
    ~CLobbyHostPump()
    {
        m_bStop = true;
        m_thread.join();
    }

private:
    // Must stay declared before m_thread: members are initialised in this order, and the thread
    // reads the flag as soon as it starts.
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};

CMyWideString Version(const char16_t* pText)
{
    CMyWideString version;
    version.SetText(pText);
    return version;
}

class MultiSetupSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_pLobbyHost = &m_host;
        g_pLobbyGuest = &m_guest;
        m_host.pSession = std::make_unique<CMultiSetupSession>(m_host.manager, m_host.armies, true, Version(u"1.0"));
        m_guest.pSession =
            std::make_unique<CMultiSetupSession>(m_guest.manager, m_guest.armies, false, Version(u"1.0"));
        // Stand-ins for the armies' bytes, long enough for the session's check of a record's size.
        m_host.armies.m_localArmy = {MULTISETUP_MSG_ARMY, 1, 0, 0, 0, 0x11};
        // The last byte differs from the host's, so a test can tell whose army arrived.
        m_guest.armies.m_localArmy = {MULTISETUP_MSG_ARMY, 1, 0, 0, 0, 0x22};
        ASSERT_EQ(m_host.manager.InitDirectPlay(LobbyHostHandler), S_OK);
        ASSERT_EQ(m_guest.manager.InitDirectPlay(LobbyGuestHandler), S_OK);
    }
    void TearDown() override
    {
        // A test may have closed the guest already; this is then its second Close.
        m_guest.manager.Close();
        m_host.manager.Close();
    }

    // The host's game on loopback, its description made by the given version.
    void Host(const char16_t* pVersion)
    {
        CMultiplayerGameInfo game;
        game.m_mapName.SetText("Valley");
        game.m_nGold = 6000;
        // The guest's session is built with 1.0, so any other text here makes the two versions
        // differ.
        game.m_versionText.SetText(pVersion);
        std::vector<BYTE> packed(game.GetPackedSize());
        game.PackToBuffer(packed.data(), static_cast<DWORD>(packed.size()));
        m_host.manager.SetDeviceHostName("127.0.0.1");
        ASSERT_EQ(m_host.manager.HostSession(g_guidApplication, u"Lobby", u"Hostname", 2, packed.data(),
                                             static_cast<DWORD>(packed.size()), packed.data(),
                                             static_cast<DWORD>(packed.size()), 0, true),
                  S_OK);
    }

    HRESULT Join()
    {
        CPeerAddress address;
        address.SetHostName("127.0.0.1");
        // The port is asked of the running host, so Host has to be called first.
        address.SetPort(m_host.manager.GetSessionPort());
        // JoinSession blocks until the host answers, and the host answers only while somebody
        // dispatches its messages. Without the pump the join would wait out its timeout.
        CLobbyHostPump pump(m_host);
        return m_guest.manager.JoinSession(g_guidApplication, &address, u"Joiner", DPLAY_JOIN_TIMEOUT_MS, nullptr, 0);
    }

    // Runs both programs' frames (the clock advancing 20 ms a frame) until done, for at most
    // 3000 frames.
    bool RunUntil(const std::function<bool()>& done)
    {
        // 3000 frames of 20 ms are 60 seconds on the test clock, but little more than the 1 ms
        // sleeps in real time, so the lobby's waits can run out without a slow test.
        for (int32_t nFrame = 0; nFrame < 3000; ++nFrame)
        {
            for (SLobbyProgram* pProgram : {&m_host, &m_guest})
            {
                // Messages first, then the frame, so that a frame acts on what has just arrived.
                pProgram->manager.DispatchMessages();
                pProgram->pSession->Frame(g_dwLobbyNow);
            }
            if (done())
                return true;
            g_dwLobbyNow += 20;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // There is no local player until the host's player table has reached the guest, hence the null
    // check.
    bool GuestKnowsItsSlot() const
    {
        const CMultiPlayerInfo* pLocal = m_guest.pSession->GetSlots().GetLocalPlayer();
        return pLocal && pLocal->m_nOrderKey == 1;
    }

    void JoinAndMeet()
    {
        Host(u"1.0");
        ASSERT_EQ(Join(), S_OK);
        ASSERT_TRUE(RunUntil([this] { return GuestKnowsItsSlot(); }));
    }

    SLobbyProgram m_host;
    SLobbyProgram m_guest;
};
} // namespace

TEST_F(MultiSetupSessionTest, TheGuestJoinsOnLoopbackChatsStartsAndBothHaveTheOthersArmy)
{
    JoinAndMeet();
    CMultiSetupSlots& guestSlots = m_guest.pSession->GetSlots();
    EXPECT_EQ(guestSlots.GetLocalPlayer()->m_nColour, 0);
    ASSERT_NE(m_guest.pSession->GetHostGame(), nullptr);
    EXPECT_EQ(m_guest.pSession->GetHostGame()->m_nGold, 6000);
    EXPECT_FALSE(m_guest.pSession->IsVersionRefused());
    EXPECT_FALSE(m_host.pSession->GetSlots().CanAcceptPlayer()) << "both slots are held";

    m_guest.pSession->GetMessenger().SendChatText(u"Good luck", MULTISETUP_ALL_PLAYERS, -1, g_dwLobbyNow);
    ASSERT_TRUE(RunUntil([this] { return m_host.pSession->GetMessenger().GetLastChatText() == u"Good luck"; }));
    EXPECT_EQ(m_host.pSession->GetMessenger().GetLastChatSender(), u"Joiner");

    // The guest changes his side in his own table and sends it. The start waits until the host's
    // table shows it, since StartFromHost works on the host's own copy.
    guestSlots.GetLocalPlayer()->m_nSide = 1;
    m_guest.pSession->GetMessenger().SendPlayers(MULTISETUP_ALL_PLAYERS, -1, g_dwLobbyNow);
    ASSERT_TRUE(RunUntil([this] { return m_host.pSession->GetSlots().FindHumanPlayer(1)->m_nSide == 1; }));
    ASSERT_TRUE(m_host.pSession->GetMessenger().StartFromHost(g_dwLobbyNow));
    // Each end finishes its exchange on its own, so both are waited for.
    ASSERT_TRUE(RunUntil(
        [this]
        {
            return m_host.pSession->GetMessenger().IsArmyExchangeComplete() &&
                   m_guest.pSession->GetMessenger().IsArmyExchangeComplete();
        }));
    EXPECT_TRUE(m_guest.pSession->GetMessenger().IsStarting());
    // Armies are filed under the sender's slot: the guest's under 1 at the host, the host's under
    // 0 at the guest.
    EXPECT_EQ(m_host.armies.m_received[1], m_guest.armies.m_localArmy);
    EXPECT_EQ(m_guest.armies.m_received[0], m_host.armies.m_localArmy);
}

TEST_F(MultiSetupSessionTest, AGuestWhoLeavesTheLobbyFreesHisSlotAndAfterTheStartEndsIt)
{
    JoinAndMeet();
    m_guest.manager.Close();
    // The name stays empty until the host has noticed that the guest is gone.
    ASSERT_TRUE(RunUntil([this] { return !m_host.pSession->GetLeftPlayerName().empty(); }));
    EXPECT_EQ(m_host.pSession->GetLeftPlayerName(), u"Joiner");
    EXPECT_EQ(m_host.pSession->GetSlots().FindFreeSlot(), 1) << "the lobby stays open for another";
    // Before the start a departure is no failure of the partner; the next test covers a loss after
    // it.
    EXPECT_FALSE(m_host.pSession->GetMessenger().HasPartnerFailed(g_dwLobbyNow));
}

TEST_F(MultiSetupSessionTest, AGuestLostAfterTheStartEndsTheHostsLobby)
{
    JoinAndMeet();
    m_guest.pSession->GetSlots().GetLocalPlayer()->m_nSide = 1;
    m_guest.pSession->GetMessenger().SendPlayers(MULTISETUP_ALL_PLAYERS, -1, g_dwLobbyNow);
    ASSERT_TRUE(RunUntil([this] { return m_host.pSession->GetSlots().FindHumanPlayer(1)->m_nSide == 1; }));
    ASSERT_TRUE(m_host.pSession->GetMessenger().StartFromHost(g_dwLobbyNow));
    // Closed before another frame runs, so the guest never gets to send his army.
    m_guest.manager.Close();
    EXPECT_TRUE(RunUntil([this] { return m_host.pSession->GetMessenger().HasPartnerFailed(g_dwLobbyNow); }));
}

TEST_F(MultiSetupSessionTest, AHostOfAnotherVersionIsRefused)
{
    Host(u"0.9");
    // The join itself succeeds: the version is judged by the guest's session, not by the
    // connection.
    ASSERT_EQ(Join(), S_OK);
    // Waits for either outcome, so a host wrongly accepted fails at the next check instead of
    // using up all the frames.
    ASSERT_TRUE(RunUntil([this] { return m_guest.pSession->GetHostGame() || m_guest.pSession->IsVersionRefused(); }));
    EXPECT_TRUE(m_guest.pSession->IsVersionRefused());
}
