// The network battle's lockstep: two battles of the data tree on two threads, one the host and one
// the client, talking through a network in memory; each commands its own army with scripted
// orders. Both must fight the same battle step for step, and the same battle as its replay.
#include "NetworkPeerIds.h"
#include "RealBattle.h"
#include "army/Army.h"
#include "battle/BattleLockstep.h"
#include "battle/FrameOrderList.h"
#include "datatree/SharedTreeTest.h"
#include "foundation/BattleGlobals.h"
#include "platform/PeerSession.h"
#include "shell/DPlayMessage.h"
#include "shell/FilePath.h"
#include "units/OrderTypes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace
{
constexpr DWORD NETWORK_BATTLE_SEED = 4242;
constexpr DWORD PASS_MS = 20;
// No test battle needs more passes than this; a side that hangs ends the test instead.
constexpr int32_t MAX_PASSES = 100000;

// Messages between the players of one session, held until the receiver's pass takes them.
class CMemoryNetwork
{
public:
    struct SMessage
    {
        DPNID idFrom = 0;
        std::vector<BYTE> bytes;
    };
    // Whether the network loses this message (under the network's lock).
    using DropRule = std::function<bool(DPNID idFrom, DPNID idTo, const std::vector<BYTE>& bytes)>;

    void Join(DPNID id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_inboxes[id];
    }
    void Leave(DPNID id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_inboxes.erase(id);
    }
    void Send(DPNID idFrom, DPNID idTo, const std::vector<BYTE>& bytes)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& [id, inbox] : m_inboxes)
            if (id != idFrom && (idTo == DPNID_ALL_PLAYERS_GROUP || idTo == id) &&
                !(m_dropRule && m_dropRule(idFrom, id, bytes)))
                inbox.push_back({idFrom, bytes});
    }
    std::vector<SMessage> Take(DPNID id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<SMessage> taken;
        auto it = m_inboxes.find(id);
        if (it != m_inboxes.end())
            taken.swap(it->second);
        return taken;
    }
    void SetDropRule(DropRule rule)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dropRule = std::move(rule);
    }

private:
    std::mutex m_mutex;
    std::map<DPNID, std::vector<SMessage>> m_inboxes;
    DropRule m_dropRule;
};

// One side's link: it hands the side's lockstep what arrived once a pass; its clock moves PASS_MS
// a pass.
class CSideLink : public IBattlePeerLink
{
public:
    DWORD GetTime() override { return m_dwNow; }
    virtual void Deliver(CBattleLockstep& lockstep) = 0;
    DWORD m_dwNow = 1000;
};

class CMemoryLink : public CSideLink
{
public:
    CMemoryLink(CMemoryNetwork& network, DPNID id) : m_network(network), m_id(id) { network.Join(id); }
    void Send(DPNID idTo, const std::vector<BYTE>& message) override { m_network.Send(m_id, idTo, message); }
    void Deliver(CBattleLockstep& lockstep) override
    {
        for (const CMemoryNetwork::SMessage& message : m_network.Take(m_id))
            lockstep.OnReceive(message.idFrom, message.bytes.data(), static_cast<DWORD>(message.bytes.size()));
    }

private:
    CMemoryNetwork& m_network;
    DPNID m_id;
};

// A side's link over a real peer session on this machine: TCP to the host's port on 127.0.0.1. The
// session's messages reach the side's thread when its pass dispatches them.
class CPeerSessionLink : public CSideLink
{
public:
    explicit CPeerSessionLink(const char16_t* pName)
    {
        m_bReady = m_session.Initialize(this, &CPeerSessionLink::Handler) == S_OK;
        SDPNPlayerInfo info;
        info.dwInfoFlags = DPNINFO_NAME;
        info.pwszName = pName;
        m_bReady = m_bReady && m_session.SetPeerInfo(&info) == S_OK;
    }
    ~CPeerSessionLink() override { m_session.Close(); }
    bool HostSession()
    {
        SDPNAppDesc desc;
        desc.dwFlags = DPNSESSION_MIGRATE_HOST;
        desc.guidApplication = Application();
        desc.dwMaxPlayers = 2;
        desc.sessionName = u"Network battle";
        return m_bReady && m_session.Host(desc, CPeerAddress()) == S_OK;
    }
    bool JoinSession(DWORD nPort)
    {
        CPeerAddress host;
        host.SetHostName("127.0.0.1");
        host.SetPort(nPort);
        return m_bReady && m_session.Connect(Application(), host, nullptr, 0, nullptr) == S_OK;
    }
    void Send(DPNID idTo, const std::vector<BYTE>& message) override
    {
        m_session.SendTo(idTo, message.data(), static_cast<DWORD>(message.size()),
                         DPNSEND_GUARANTEED | DPNSEND_NOLOOPBACK);
    }
    void Deliver(CBattleLockstep& lockstep) override
    {
        m_session.DispatchMessages();
        for (const CMemoryNetwork::SMessage& message : m_received)
            lockstep.OnReceive(message.idFrom, message.bytes.data(), static_cast<DWORD>(message.bytes.size()));
        m_received.clear();
    }
    int32_t m_nPlayers = 0;
    bool m_bConnected = false;
    CPeerSession m_session;

private:
    static SGuid Application()
    {
        SGuid guid;
        for (int i = 0; i < 16; ++i)
            guid.bytes[i] = static_cast<BYTE>(0x70 + i);
        return guid;
    }
    static HRESULT Handler(void* pvContext, DWORD dwId, void* pMessage)
    {
        auto* pLink = static_cast<CPeerSessionLink*>(pvContext);
        if (dwId == DPN_MSGID_RECEIVE)
        {
            const auto* pReceive = static_cast<const SDPNMsgReceive*>(pMessage);
            pLink->m_received.push_back(
                {pReceive->dpnidSender,
                 std::vector<BYTE>(pReceive->pReceiveData, pReceive->pReceiveData + pReceive->dwReceiveDataSize)});
        }
        else if (dwId == DPN_MSGID_CREATE_PLAYER)
            ++pLink->m_nPlayers;
        else if (dwId == DPN_MSGID_CONNECT_COMPLETE)
            pLink->m_bConnected = static_cast<const SDPNMsgConnectComplete*>(pMessage)->hResultCode == S_OK;
        return S_OK;
    }
    bool m_bReady = false;
    std::vector<CMemoryNetwork::SMessage> m_received;
};

// Both links' sessions pumped until the condition holds, for at most five seconds.
bool PumpUntil(CPeerSessionLink& a, CPeerSessionLink& b, const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline)
    {
        a.m_session.DispatchMessages();
        b.m_session.DispatchMessages();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// A move of the side's division towards a point, given when the side reaches the step.
struct SScriptedOrder
{
    int32_t nStep = 0;
    int32_t nDivNo = 0;
    CPoint2i ptTarget;
};

struct SSide
{
    DPNID id = 0;
    int32_t nSlot = 0;
    int32_t nArmy = 0;
    bool bHost = false;
    std::vector<SScriptedOrder> orders;
    // At this step the side asks for the battle's end (-1: never).
    int32_t nEndAtStep = -1;
    // At this step the side's player leaves the session (-1: never).
    int32_t nLeaveAtStep = -1;
    bool bRecord = false;
    // What each of the side's passes costs, as its battle screen reports it (0: none reported).
    DWORD dwPassCost = 0;
    // The battle's seed on this side (a broken set-up may give the sides different ones).
    DWORD dwSeed = NETWORK_BATTLE_SEED;
};

struct SSideOutcome
{
    bool bStarted = false;
    CBattleLockstep::EReadyState eReady = CBattleLockstep::READY_WAITING;
    int32_t nSteps = 0;
    uint64_t nHash = 0;
    // The battle's hash when it first stood at the agreed end step (0: never).
    uint64_t nEndStepHash = 0;
    // The side's own army is still on the field when its battle is over.
    bool bLocalArmyOnField = false;
    int32_t nEndStep = -1;
    int32_t nDesyncs = 0;
    int32_t nMaxStalls = 0;
    DWORD dwStepInterval = 0;
    DWORD dwTargetTicksBetweenFrames = 0;
    bool bOtherArmyComputer = false;
    bool bReplayWritten = false;
};

// The two sides' shared state: who is done, who left.
struct SSession
{
    CMemoryNetwork network;
    std::atomic<int32_t> nDone{0};
    std::atomic<int32_t> nStarted{0};
    std::atomic<bool> abLeft[2] = {false, false};
    // Both sides stop stepping here when no end is asked for.
    int32_t nMaxSteps = 300;
    const char* szReplayName = "network_battle_test";
};

void MakeNetworkSetup(CBattleSetupFixture& fixture, CBattleInfo& setup, DPNID idHost, DPNID idClient)
{
    SBattleSetupChoice choice;
    choice.nDivisions = 4;
    choice.nTroops = 30;
    fixture.Make(choice, setup);
    setup.m_nBattleKind = CBattleInfo::KIND_NETWORK;
    const DPNID ids[2] = {idHost, idClient};
    for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
    {
        CPlayer& player = setup.m_aArmies[nArmy].m_Player;
        player.m_eType = CPlayer::PLAYER_HUMAN;
        player.m_nPlayerID = static_cast<int32_t>(ids[nArmy]);
    }
}

COrderInformation* MakeMove(CBattle& battle, int32_t nArmy, const SScriptedOrder& scripted)
{
    auto* pRecord = new COrderInformation;
    pRecord->m_nExecFrame = battle.GetNewOrderExecFrame();
    pRecord->m_nArmyIndex = nArmy;
    pRecord->m_nDivNo = scripted.nDivNo;
    pRecord->SetOrder(new COrder(__LINE__, __FILE__, ORDER_MOVE, scripted.ptTarget, -1, COrientation()));
    return pRecord;
}

// A pass that runs no step lets the other side go on; the side's clock still moves a pass.
void Wait()
{
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// One side's whole battle on its own thread: handshake, then passes of at most one step each.
SSideOutcome RunSide(SSession& session, const SSide& side, const SSide& other, CSideLink& link)
{
    SSideOutcome outcome;
    CRealBattle real;
    CBattleInfo setup;
    const DPNID idHost = side.bHost ? side.id : other.id;
    MakeNetworkSetup(real.GetFixture(), setup, idHost, side.bHost ? other.id : side.id);
    // After the fixture, which makes its own player the local one.
    g_nLocalPlayerID = static_cast<int32_t>(side.id);
    if (side.bRecord)
    {
        setup.m_bRecordReplay = 1;
        setup.SetReplayName(session.szReplayName);
    }
    real.Prepare(setup, side.dwSeed);
    CBattle& battle = real.GetBattle();
    CBattleLockstep lockstep(battle, link, side.nSlot, side.bHost, idHost);
    lockstep.AddRemotePlayer({other.nSlot, other.id, other.nArmy});
    outcome.bStarted = battle.Init();
    bool bDoneNoted = false;
    const auto noteDone = [&]
    {
        if (!bDoneNoted)
            ++session.nDone;
        bDoneNoted = true;
    };
    if (!outcome.bStarted)
    {
        ++session.nStarted;
        noteDone();
        return outcome;
    }
    // Both sides start their clocks when both battles stand: a slow start-up (a loaded machine, the
    // sanitizer build) must not time the other side's handshake out.
    ++session.nStarted;
    while (session.nStarted < 2)
        Wait();
    int32_t nPass = 0;
    for (; nPass < MAX_PASSES && outcome.eReady == CBattleLockstep::READY_WAITING; ++nPass)
    {
        link.Deliver(lockstep);
        outcome.eReady = lockstep.ReadyHandshakePass();
        link.m_dwNow += PASS_MS;
        Wait();
    }
    size_t nNextOrder = 0;
    bool bLeft = false;
    for (; nPass < MAX_PASSES && session.nDone < 2; ++nPass)
    {
        link.m_dwNow += PASS_MS;
        if (bLeft)
            break;
        if (side.nLeaveAtStep >= 0 && g_nFrame >= side.nLeaveAtStep)
        {
            // The session tells the other side at once; this side is gone.
            bLeft = true;
            session.abLeft[side.nSlot] = true;
            session.network.Leave(side.id);
            noteDone();
            continue;
        }
        if (session.abLeft[other.nSlot].exchange(false))
            lockstep.OnPlayerLeft(other.id);
        link.Deliver(lockstep);
        while (nNextOrder < side.orders.size() && side.orders[nNextOrder].nStep <= g_nFrame)
            battle.SubmitOrder(MakeMove(battle, side.nArmy, side.orders[nNextOrder++]));
        if (side.nEndAtStep >= 0 && g_nFrame >= side.nEndAtStep)
        {
            // As the screen does when the player ends the battle: the other player stops his army.
            lockstep.EndBattle();
            lockstep.SendStopArmyTo(other.nArmy);
        }
        bool bMayStep = true;
        lockstep.MultiplayerChecks(bMayStep);
        outcome.nMaxStalls = std::max(outcome.nMaxStalls, lockstep.GetStallCount());
        const bool bAtEnd =
            lockstep.HasReachedEndStep() || (lockstep.GetEndStep() < 0 && g_nFrame >= session.nMaxSteps);
        if (bAtEnd)
            noteDone();
        if (bMayStep && !bAtEnd)
        {
            battle.ProcessFrame();
            lockstep.OnStepDone();
            if (lockstep.HasReachedEndStep() && outcome.nEndStepHash == 0)
                outcome.nEndStepHash = battle.Hash();
            if (side.dwPassCost > 0)
                lockstep.SetLastFrameProcessingTime(side.dwPassCost);
        }
        else
            Wait();
    }
    noteDone();
    outcome.nSteps = g_nFrame;
    outcome.nHash = battle.Hash();
    outcome.nEndStep = lockstep.GetEndStep();
    outcome.bLocalArmyOnField = battle.GetLocalArmy() && battle.GetLocalArmy()->m_bInBattle;
    outcome.nDesyncs = lockstep.GetDesyncCount();
    outcome.dwStepInterval = lockstep.GetStepInterval();
    outcome.dwTargetTicksBetweenFrames = lockstep.GetTargetTicksBetweenFrames();
    const CArmy* pOther = battle.GetArmy(other.nArmy);
    outcome.bOtherArmyComputer = pOther && !pOther->m_Player.IsHuman();
    if (side.bRecord)
        outcome.bReplayWritten = battle.WriteReplay();
    return outcome;
}

struct SNetworkBattle
{
    SSideOutcome host;
    SSideOutcome client;
};

SNetworkBattle FightOverTheNetwork(SSession& session, const SSide& host, const SSide& client)
{
    SNetworkBattle result;
    CMemoryLink hostLink(session.network, host.id);
    CMemoryLink clientLink(session.network, client.id);
    std::thread hostThread([&] { result.host = RunSide(session, host, client, hostLink); });
    std::thread clientThread([&] { result.client = RunSide(session, client, host, clientLink); });
    hostThread.join();
    clientThread.join();
    return result;
}

SSide MakeHost()
{
    SSide host;
    host.id = HOST_ID;
    host.nSlot = 0;
    host.nArmy = 0;
    host.bHost = true;
    host.orders = {{12, 0, CPoint2i(3600, 3000)}, {40, 1, CPoint2i(3000, 3600)}};
    return host;
}

SSide MakeClient()
{
    SSide client;
    client.id = CLIENT_ID;
    client.nSlot = 1;
    client.nArmy = 1;
    client.orders = {{12, 0, CPoint2i(3600, 4000)}, {33, 2, CPoint2i(4200, 3600)}};
    return client;
}

// The recorded battle played back alone on a thread of its own, to the step.
uint64_t PlayBack(const char* szName, int32_t nSteps, DPNID idHost = HOST_ID)
{
    uint64_t nHash = 0;
    std::thread thread(
        [&]
        {
            g_nLocalPlayerID = static_cast<int32_t>(idHost);
            CBattleInfo setup;
            setup.m_bPlayReplay = 1;
            setup.SetReplayName(szName);
            CBattle playback(&setup);
            if (!playback.Init())
            {
                ADD_FAILURE() << playback.GetStartError();
                return;
            }
            while (g_nFrame < nSteps)
                playback.ProcessFrame();
            nHash = playback.Hash();
        });
    thread.join();
    return nHash;
}

class NetworkBattleTest : public CSharedTreeTest
{
};
} // namespace

TEST_F(NetworkBattleTest, BothSidesFightTheSameBattleAsItsReplayAndEndOnTheAgreedStep)
{
    SSession session;
    SSide host = MakeHost();
    host.bRecord = true;
    SSide client = MakeClient();
    client.nEndAtStep = 150;
    const SNetworkBattle result = FightOverTheNetwork(session, host, client);
    ASSERT_TRUE(result.host.bStarted && result.client.bStarted);
    EXPECT_EQ(result.host.eReady, CBattleLockstep::READY_DONE);
    EXPECT_EQ(result.client.eReady, CBattleLockstep::READY_DONE);
    // The client asked at step 150: both stop 50 steps later, on the same step.
    EXPECT_EQ(result.client.nEndStep, 200);
    EXPECT_EQ(result.host.nEndStep, 200);
    EXPECT_EQ(result.host.nSteps, 200);
    EXPECT_EQ(result.client.nSteps, 200);
    EXPECT_NE(result.host.nEndStepHash, 0u);
    EXPECT_EQ(result.host.nEndStepHash, result.client.nEndStepHash);
    EXPECT_EQ(result.host.nDesyncs, 0);
    EXPECT_EQ(result.client.nDesyncs, 0);
    // The client ended the battle: the host's army left the field, but only at the end step, once
    // both battles were the same.
    EXPECT_FALSE(result.host.bLocalArmyOnField);
    EXPECT_TRUE(result.client.bLocalArmyOnField);
    ASSERT_TRUE(result.host.bReplayWritten);
    const std::string strPath = FILE_GetPath(CReplayBttlData::GetReplayPath(session.szReplayName).c_str());
    EXPECT_EQ(PlayBack(session.szReplayName, result.host.nSteps), result.host.nEndStepHash);
    std::filesystem::remove(strPath);
}

TEST_F(NetworkBattleTest, OrdersChangeTheBattleOnBothSides)
{
    // The same battle without the client's orders must end elsewhere: the orders did travel.
    SSession quiet;
    SSide client = MakeClient();
    client.orders.clear();
    const SNetworkBattle without = FightOverTheNetwork(quiet, MakeHost(), client);
    SSession busy;
    const SNetworkBattle with = FightOverTheNetwork(busy, MakeHost(), MakeClient());
    for (const SNetworkBattle* pBattle : {&without, &with})
    {
        EXPECT_EQ(pBattle->host.nSteps, quiet.nMaxSteps);
        EXPECT_EQ(pBattle->client.nSteps, quiet.nMaxSteps);
        EXPECT_EQ(pBattle->host.nHash, pBattle->client.nHash);
    }
    EXPECT_NE(with.host.nHash, without.host.nHash);
}

TEST_F(NetworkBattleTest, TheSlowerSidesPassCostPacesBothSides)
{
    // The client's screen reports passes of 400 ms, the host's none: the host paces every side's
    // frames by the slower one, and both battles stay the same.
    SSession session;
    SSide client = MakeClient();
    client.dwPassCost = 400;
    const SNetworkBattle slow = FightOverTheNetwork(session, MakeHost(), client);
    EXPECT_EQ(slow.host.dwTargetTicksBetweenFrames, 400u);
    EXPECT_EQ(slow.client.dwTargetTicksBetweenFrames, 400u);
    EXPECT_EQ(slow.host.nHash, slow.client.nHash);
    // Without a report the floor of 100 ms holds.
    SSession quick;
    const SNetworkBattle fast = FightOverTheNetwork(quick, MakeHost(), MakeClient());
    EXPECT_EQ(fast.host.dwTargetTicksBetweenFrames, CBattleLockstep::MIN_FRAME_PROCESSING_TIME);
}

TEST_F(NetworkBattleTest, ALostFrameIsAskedForAgainAndTheBattleGoesOnTheSame)
{
    // The host's merged frame 20 is lost once on its way to the client.
    SSession lossy;
    std::atomic<int32_t> nLost{0};
    lossy.network.SetDropRule(
        [&](DPNID idFrom, DPNID, const std::vector<BYTE>& bytes)
        {
            if (idFrom != HOST_ID || bytes[0] != DPMSG_FRAMEDATA || nLost > 0)
                return false;
            auto frame = CMultiBttlFrameData(std::make_unique<CFrameOrderList>());
            if (!frame.UnpackFromBuffer(bytes.data() + 1, static_cast<DWORD>(bytes.size() - 1)) ||
                frame.m_nFrameNumber != 20)
                return false;
            ++nLost;
            return true;
        });
    const SNetworkBattle recovered = FightOverTheNetwork(lossy, MakeHost(), MakeClient());
    EXPECT_EQ(nLost, 1);
    EXPECT_GE(recovered.client.nMaxStalls, 4000 / static_cast<int32_t>(PASS_MS))
        << "the client waited about five seconds before asking again";
    EXPECT_GT(recovered.client.dwStepInterval, CBattleLockstep::MIN_STEP_INTERVAL) << "the stall's end slows the steps";
    EXPECT_EQ(recovered.host.nHash, recovered.client.nHash);
    EXPECT_EQ(recovered.host.nDesyncs + recovered.client.nDesyncs, 0);
}

TEST_F(NetworkBattleTest, SidesWithDifferentSeedsGoApartAndSayIt)
{
    for (DWORD dwOther : {NETWORK_BATTLE_SEED + 1, NETWORK_BATTLE_SEED + 977})
    {
        SSession session;
        SSide client = MakeClient();
        client.dwSeed = dwOther;
        const SNetworkBattle result = FightOverTheNetwork(session, MakeHost(), client);
        ASSERT_TRUE(result.host.bStarted && result.client.bStarted);
        EXPECT_NE(result.host.nHash, result.client.nHash) << dwOther;
        EXPECT_GT(result.host.nDesyncs + result.client.nDesyncs, 0) << dwOther;
    }
}

TEST_F(NetworkBattleTest, WhenAPlayerLeavesTheComputerTakesHisArmyAndTheOtherSideGoesOn)
{
    SSession session;
    SSide client = MakeClient();
    client.nLeaveAtStep = 60;
    const SNetworkBattle result = FightOverTheNetwork(session, MakeHost(), client);
    EXPECT_EQ(result.host.nSteps, session.nMaxSteps) << "the host fought on alone";
    EXPECT_TRUE(result.host.bOtherArmyComputer);
    EXPECT_LE(result.client.nSteps, 61);
}

TEST_F(NetworkBattleTest, OverLoopbackTcpThroughThePeerSessionBothSidesFightTheBattleOfItsReplay)
{
    CPeerSessionLink hostLink(u"Host");
    CPeerSessionLink clientLink(u"Guest");
    ASSERT_TRUE(hostLink.HostSession());
    ASSERT_TRUE(clientLink.JoinSession(hostLink.m_session.GetSessionPort()));
    ASSERT_TRUE(
        PumpUntil(hostLink, clientLink,
                  [&] { return clientLink.m_bConnected && hostLink.m_nPlayers == 2 && clientLink.m_nPlayers == 2; }));
    SSide host = MakeHost();
    host.id = hostLink.m_session.GetLocalPlayerId();
    host.bRecord = true;
    SSide client = MakeClient();
    client.id = clientLink.m_session.GetLocalPlayerId();
    client.nEndAtStep = 150;
    SSession session;
    session.szReplayName = "network_battle_tcp_test";
    SNetworkBattle result;
    std::thread hostThread([&] { result.host = RunSide(session, host, client, hostLink); });
    std::thread clientThread([&] { result.client = RunSide(session, client, host, clientLink); });
    hostThread.join();
    clientThread.join();
    ASSERT_TRUE(result.host.bStarted && result.client.bStarted);
    EXPECT_EQ(result.host.eReady, CBattleLockstep::READY_DONE);
    EXPECT_EQ(result.client.eReady, CBattleLockstep::READY_DONE);
    EXPECT_EQ(result.host.nSteps, 200);
    EXPECT_EQ(result.client.nSteps, 200);
    EXPECT_NE(result.host.nEndStepHash, 0u);
    EXPECT_EQ(result.host.nEndStepHash, result.client.nEndStepHash);
    EXPECT_EQ(result.host.nDesyncs + result.client.nDesyncs, 0);
    ASSERT_TRUE(result.host.bReplayWritten);
    const std::string strPath = FILE_GetPath(CReplayBttlData::GetReplayPath(session.szReplayName).c_str());
    EXPECT_EQ(PlayBack(session.szReplayName, result.host.nSteps, host.id), result.host.nEndStepHash);
    std::filesystem::remove(strPath);
}
