// The lockstep's messages one by one, on a battle object that is not started and a link that
// keeps what is sent: the frames' bytes, what is dropped, answered, resent and reset.
#include "battle/BattleLockstep.h"
#include "NetworkPeerIds.h"
#include "battle/Battle.h"
#include "battle/BattleChat.h"
#include "battle/FrameOrderList.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Log.h"
#include "shell/DPlayMessage.h"
#include "support/TempFolder.h"
#include "units/OrderTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
// Never added as a remote player, so whatever comes from this id must be ignored.
constexpr DPNID STRANGER_ID = 9;

// Stands in for the network: it stores each message instead of sending it, and its clock moves
// only when a test changes dwNow. That makes the resend intervals exact to the millisecond.
class CKeepingLink : public IBattlePeerLink
{
public:
    struct SSent
    {
        DPNID idTo = 0;
        std::vector<BYTE> bytes;
    };
    void Send(DPNID idTo, const std::vector<BYTE>& message) override { sent.push_back({idTo, message}); }
    DWORD GetTime() override { return dwNow; }
    // With nLeftSlot at -1 no slot matches, so each player counts as present.
    bool HasPlayerInSlot(int32_t nSlot) override { return nSlot != nLeftSlot; }
    // The types sent, in order; the list is emptied.
    std::vector<int32_t> TakeTypes()
    {
        // The type is the first byte of a message. Because the list is emptied, each check sees
        // just what was sent since the one before.
        std::vector<int32_t> types;
        for (const SSent& message : sent)
            types.push_back(message.bytes[0]);
        sent.clear();
        return types;
    }
    std::vector<SSent> sent;
    DWORD dwNow = 10000;
    // The session slot whose player has left (-1: nobody left).
    int32_t nLeftSlot = -1;
};

// The tests call this after LOG_Close and while their temporary folder still exists. A missing
// file gives an empty string.
std::string ReadLog()
{
    std::ifstream in("result.txt");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One type byte followed by the four bytes of the value, the form of the frame request and the end
// step.
std::vector<BYTE> IntMessage(BYTE nType, int32_t nValue)
{
    return DPLAY_BuildMessage(nType, &nValue, sizeof(nValue));
}

// A frame as the peer would send it five steps ahead: frame 20 says it was sent at step 15. Its
// orders are moves for army 1, one for each division from 0 up, and the random call count is a
// fixed 77.
std::unique_ptr<CMultiBttlFrameData> MakeFrame(int32_t nFrame, int32_t nOrders)
{
    auto pFrame = std::make_unique<CMultiBttlFrameData>(std::make_unique<CFrameOrderList>());
    pFrame->m_nFrameNumber = nFrame;
    pFrame->m_nRandomCallCount = 77;
    pFrame->m_nSentAtStep = nFrame - 5;
    for (int32_t i = 0; i < nOrders; ++i)
    {
        auto* pRecord = new COrderInformation;
        pRecord->m_nArmyIndex = 1;
        pRecord->m_nDivNo = i;
        pRecord->m_nExecFrame = nFrame;
        pRecord->SetOrder(new COrder(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(100 * i, 200), -1, COrientation()));
        // The cast holds because the frame was constructed with a CFrameOrderList above. The list
        // takes the raw record.
        static_cast<CFrameOrderList&>(pFrame->GetOrders()).GetRecords().InsertSorted(pRecord);
    }
    return pFrame;
}

// The packed size leaves out the type byte, hence the extra byte in front and the offset of one.
std::vector<BYTE> FrameMessage(CMultiBttlFrameData& frame)
{
    std::vector<BYTE> message(1 + frame.GetPackedSize());
    message[0] = DPMSG_FRAMEDATA;
    frame.PackToBuffer(message.data() + 1, frame.GetPackedSize());
    return message;
}

// A network battle's step counter for one test.
struct SStepAt
{
    // The step counter is a global. The destructor puts it back even when a failed ASSERT leaves
    // the test early, so tests may change g_nFrame freely while one of these is in scope.
    explicit SStepAt(int32_t nStep) : nSaved(g_nFrame) { g_nFrame = nStep; }
    ~SStepAt() { g_nFrame = nSaved; }
    int32_t nSaved;
};

class BattleLockstepTest : public ::testing::Test
{
protected:
    void SetUp() override { m_battle.m_BattleInfo.m_nBattleKind = CBattleInfo::KIND_NETWORK; }
    // The host (slot 0) or the client (slot 1), with the other as its remote player.
    std::unique_ptr<CBattleLockstep> Make(bool bHost)
    {
        // Exactly one peer is registered, the opposite side. The lockstep works on the fixture's
        // battle and link, which outlast it.
        auto pLockstep = std::make_unique<CBattleLockstep>(m_battle, m_link, bHost ? 0 : 1, bHost, HOST_ID);
        pLockstep->AddRemotePlayer(bHost ? CBattleLockstep::SPeer{1, CLIENT_ID, 1}
                                         : CBattleLockstep::SPeer{0, HOST_ID, 0});
        return pLockstep;
    }
    void Receive(CBattleLockstep& lockstep, DPNID idFrom, const std::vector<BYTE>& bytes)
    {
        lockstep.OnReceive(idFrom, bytes.data(), static_cast<DWORD>(bytes.size()));
    }

    CBattle m_battle{nullptr};
    CKeepingLink m_link;
};
} // namespace

TEST_F(BattleLockstepTest, FrameDataTravelsAsItsBytesWithEveryOrderRecord)
{
    auto pFrame = MakeFrame(20, 2);
    pFrame->m_nTargetTimeBetweenFrames = 120;
    pFrame->m_nFrameLength = 5;
    const std::vector<BYTE> bytes = FrameMessage(*pFrame);
    // 155 bytes: one for the type, 40 fixed ones and 57 for each of the two orders. The fixed part
    // is three integers before the order list, two at its head and five in the trailer.
    ASSERT_EQ(bytes.size(), 1u + 40u + 57u * 2u);
    auto readInt = [&](size_t nOffset)
    {
        int32_t nValue = 0;
        // Copied rather than cast, because the type byte in front puts the integers at odd
        // offsets.
        memcpy(&nValue, bytes.data() + nOffset, 4);
        return nValue;
    };
    // Version, frame, random calls, order list version, count; the trailer after the records.
    EXPECT_EQ(readInt(1), 1);
    EXPECT_EQ(readInt(5), 20);
    EXPECT_EQ(readInt(9), 77);
    EXPECT_EQ(readInt(13), 1);
    EXPECT_EQ(readInt(17), 2);
    EXPECT_EQ(readInt(21), 1) << "the first record's version";
    EXPECT_EQ(readInt(25), 1) << "its army";
    EXPECT_EQ(readInt(29), 0) << "its division";
    EXPECT_EQ(readInt(33), 20) << "its step";
    // The records start at 21 and take 114 bytes, so the trailer begins at 135 and its five
    // integers end at 155, the message's length.
    const size_t nTrailer = 21 + 57 * 2;
    EXPECT_EQ(readInt(nTrailer), 120);
    EXPECT_EQ(readInt(nTrailer + 8), 5);
    // The step the frame was sent at: MakeFrame set it to 20 - 5.
    EXPECT_EQ(readInt(nTrailer + 12), 15);
    EXPECT_EQ(readInt(nTrailer + 16), -1);
    // Read back, it packs to the same bytes.
    CMultiBttlFrameData back(std::make_unique<CFrameOrderList>());
    ASSERT_TRUE(back.UnpackFromBuffer(bytes.data() + 1, static_cast<DWORD>(bytes.size() - 1)));
    // Comparing the repacked bytes covers each packed field at once, the orders included.
    EXPECT_EQ(FrameMessage(back), bytes);
    // Cut short anywhere, it does not read.
    for (size_t nCut : {size_t(4), size_t(30), bytes.size() - 2})
    {
        CMultiBttlFrameData cut(std::make_unique<CFrameOrderList>());
        EXPECT_FALSE(cut.UnpackFromBuffer(bytes.data() + 1, static_cast<DWORD>(nCut - 1))) << nCut;
    }
}

TEST_F(BattleLockstepTest, OnlyTheRemotePlayersWellFormedMessagesAreHandled)
{
    auto pHost = Make(true);
    SStepAt step(10);
    pHost->MP_HostMergingFrameData(10); // nothing from the client yet: no merge
    auto pSent = MakeFrame(10, 0);
    Receive(*pHost, STRANGER_ID, FrameMessage(*pSent));
    // The type byte and two of the four bytes that a frame request needs.
    Receive(*pHost, CLIENT_ID, std::vector<BYTE>{DPMSG_FRAMEREQUEST, 1, 0}); // cut short
    Receive(*pHost, STRANGER_ID, DPLAY_BuildMessage(DPMSG_READY, nullptr, 0));
    bool bMayStep = true;
    pHost->MultiplayerChecks(bMayStep);
    EXPECT_TRUE(m_link.TakeTypes().empty()) << "nothing answered, nothing merged";
    // Dropped messages are not counted as received either.
    EXPECT_EQ(pHost->GetBytesReceived(), 0);
    // The client's own frame is merged and sent to all.
    Receive(*pHost, CLIENT_ID, FrameMessage(*pSent));
    // The same frame that was ignored from the stranger now lets the host merge. With merged frame
    // 10 in hand at step 10, the step may run.
    bMayStep = true;
    pHost->MultiplayerChecks(bMayStep);
    EXPECT_EQ(m_link.TakeTypes(), std::vector<int32_t>{DPMSG_FRAMEDATA});
    EXPECT_TRUE(bMayStep);
    EXPECT_NE(pHost->GetSentFrames().Find(10), nullptr);
}

TEST_F(BattleLockstepTest, MessagesWaitingForAPassAreNeverDropped)
{
    auto pHost = Make(true);
    SStepAt step(0);
    // Thirty messages arrive before a single pass is made, so the queue has to hold them all.
    for (int32_t nFrame = 5; nFrame <= 5 * 30; nFrame += 5)
    {
        auto pFrame = MakeFrame(nFrame, 1);
        Receive(*pHost, CLIENT_ID, FrameMessage(*pFrame));
    }
    pHost->ProcessReceivedMessages();
    // All thirty frames wait to be merged; the first one merges at once.
    for (int32_t nFrame = 5; nFrame <= 5 * 30; nFrame += 5)
    {
        // Each frame is merged five steps before it is due: frame 5 at step 0, frame 150 at step
        // 145.
        g_nFrame = nFrame - 5;
        pHost->MP_HostMergingFrameData(nFrame);
        EXPECT_NE(pHost->GetSentFrames().Find(nFrame), nullptr) << nFrame;
    }
}

TEST_F(BattleLockstepTest, AFrameRequestIsAnsweredFromTheSentFramesOnly)
{
    auto pHost = Make(true);
    SStepAt step(0);
    for (int32_t nFrame = 5; nFrame <= 35; nFrame += 5)
    {
        auto pFrame = MakeFrame(nFrame, 0);
        Receive(*pHost, CLIENT_ID, FrameMessage(*pFrame));
        pHost->ProcessReceivedMessages();
        g_nFrame = nFrame - 5;
        pHost->MP_HostMergingFrameData(nFrame);
    }
    // Clears out the merged frames sent by the loop, so that what follows are answers to the
    // requests.
    m_link.TakeTypes();
    // The host keeps the five newest merged frames: 15 to 35.
    Receive(*pHost, CLIENT_ID, IntMessage(DPMSG_FRAMEREQUEST, 10));
    Receive(*pHost, CLIENT_ID, IntMessage(DPMSG_FRAMEREQUEST, 15));
    pHost->ProcessReceivedMessages();
    // The request for frame 10 gets no answer, since that frame has already left the list.
    ASSERT_EQ(m_link.sent.size(), 1u);
    EXPECT_EQ(m_link.sent[0].idTo, CLIENT_ID);
    CMultiBttlFrameData answer(std::make_unique<CFrameOrderList>());
    ASSERT_TRUE(
        answer.UnpackFromBuffer(m_link.sent[0].bytes.data() + 1, static_cast<DWORD>(m_link.sent[0].bytes.size() - 1)));
    EXPECT_EQ(answer.m_nFrameNumber, 15);
    EXPECT_EQ(answer.m_nFrameLength, 5);
}

TEST_F(BattleLockstepTest, AClientKeepsMergedFramesFromTheCurrentStepOn)
{
    auto pClient = Make(false);
    SStepAt step(10);
    // At step 10, frame 5 is past, frame 10 is due and frame 15 lies ahead.
    for (int32_t nFrame : {5, 10, 15})
    {
        auto pFrame = MakeFrame(nFrame, 1);
        Receive(*pClient, HOST_ID, FrameMessage(*pFrame));
    }
    pClient->ProcessReceivedMessages();
    EXPECT_EQ(pClient->MP_FindMergedFrame(0, true, 0)->m_nFrameNumber, 10);
    // The search goes by the current step, so the counter is turned back to look for the frame
    // that was dropped.
    g_nFrame = 5;
    EXPECT_EQ(pClient->MP_FindMergedFrame(0, true, 0), nullptr) << "frame 5 came too late";
    // Applied, the frame's orders run in the next step on both sides.
    g_nFrame = 15;
    pClient->MP_ApplyFrameData(*pClient->MP_FindMergedFrame(0, true, 0));
    ASSERT_EQ(m_battle.m_PendingOrderList.GetCount(), 1);
    // The order was made for step 15; applying the frame moves it to the step after the current
    // one, 15 + 1.
    EXPECT_EQ(m_battle.m_PendingOrderList.GetFirst()->m_nExecFrame, 16);
    EXPECT_EQ(pClient->MP_FindMergedFrame(0, true, 0), nullptr) << "a client lets an applied frame go";
}

TEST_F(BattleLockstepTest, TheEndStepIsFixedOnceAndSentUntilAcknowledged)
{
    auto pHost = Make(true);
    SStepAt step(100);
    pHost->EndBattle();
    // The end is set 50 steps ahead of the current one, which leaves time for the notice to reach
    // the other side.
    EXPECT_EQ(pHost->GetEndStep(), 150);
    EXPECT_TRUE(m_battle.m_bBattleOver);
    g_nFrame = 120;
    pHost->EndBattle();
    EXPECT_EQ(pHost->GetEndStep(), 150) << "fixed once";
    // One message for two calls: the second neither moves the step nor sends it again.
    EXPECT_EQ(m_link.TakeTypes(), std::vector<int32_t>{DPMSG_ENDSTEP});
    m_link.dwNow += 4000;
    pHost->ResendUnacknowledged();
    EXPECT_TRUE(m_link.TakeTypes().empty());
    // Together with the 4000 before, this makes the 5000 milliseconds after which an
    // unacknowledged message goes out again.
    m_link.dwNow += 1000;
    pHost->ResendUnacknowledged();
    EXPECT_EQ(m_link.TakeTypes(), std::vector<int32_t>{DPMSG_ENDSTEP});
    // An acknowledgement carries the type it answers as its second byte. It must count without a
    // call to ProcessReceivedMessages in between.
    Receive(*pHost, CLIENT_ID, std::vector<BYTE>{DPMSG_ACK, DPMSG_ENDSTEP});
    m_link.dwNow += 6000;
    pHost->ResendUnacknowledged();
    EXPECT_TRUE(m_link.TakeTypes().empty());
    // Asked for at the same time by the other side: both take the later step.
    Receive(*pHost, CLIENT_ID, IntMessage(DPMSG_ENDSTEP, 160));
    // 160 is later than 150 and replaces it; 140 is earlier than 160 and changes nothing. Both are
    // acknowledged, or the peer would go on sending them.
    Receive(*pHost, CLIENT_ID, IntMessage(DPMSG_ENDSTEP, 140));
    pHost->ProcessReceivedMessages();
    EXPECT_EQ(pHost->GetEndStep(), 160);
    EXPECT_EQ(m_link.TakeTypes(), (std::vector<int32_t>{DPMSG_ACK, DPMSG_ACK}));
    g_nFrame = 159;
    EXPECT_FALSE(pHost->HasReachedEndStep());
    g_nFrame = 160;
    EXPECT_TRUE(pHost->HasReachedEndStep());
}

TEST_F(BattleLockstepTest, TheStopArmyNoticeGoesAgainUntilAcknowledged)
{
    auto pHost = Make(true);
    pHost->SendStopArmyTo(0);
    EXPECT_TRUE(m_link.TakeTypes().empty()) << "nobody remote plays army 0";
    pHost->SendStopArmyTo(1);
    // Repeated calls are harmless: within five seconds the second one sends nothing. The resend
    // comes from this same call and not from ResendUnacknowledged.
    pHost->SendStopArmyTo(1);
    EXPECT_EQ(m_link.TakeTypes(), std::vector<int32_t>{DPMSG_STOPARMY});
    m_link.dwNow += 5000;
    pHost->SendStopArmyTo(1);
    EXPECT_EQ(m_link.TakeTypes(), std::vector<int32_t>{DPMSG_STOPARMY});
    Receive(*pHost, CLIENT_ID, std::vector<BYTE>{DPMSG_ACK, DPMSG_STOPARMY});
    m_link.dwNow += 5000;
    pHost->SendStopArmyTo(1);
    EXPECT_TRUE(m_link.TakeTypes().empty());
}

TEST_F(BattleLockstepTest, AHostChangeEmptiesTheListsAndTheClientSendsItsFrameAgain)
{
    auto pClient = Make(false);
    SStepAt step(20);
    bool bMayStep = true;
    pClient->MultiplayerChecks(bMayStep); // sends frame 25, stalls without merged frame 20
    EXPECT_FALSE(bMayStep);
    auto pMerged = MakeFrame(25, 1);
    Receive(*pClient, HOST_ID, FrameMessage(*pMerged));
    pClient->ProcessReceivedMessages();
    m_link.TakeTypes();
    // The lists were filled for the old host and are of no use to the new one. The client keeps
    // its role and has to offer its frames again.
    pClient->OnHostMigrated(HOST_ID, false);
    bMayStep = true;
    pClient->MultiplayerChecks(bMayStep);
    // The client's current frame (20) goes again at once; the merged frame 25 is gone.
    ASSERT_FALSE(m_link.sent.empty());
    CMultiBttlFrameData resent(std::make_unique<CFrameOrderList>());
    ASSERT_TRUE(
        resent.UnpackFromBuffer(m_link.sent[0].bytes.data() + 1, static_cast<DWORD>(m_link.sent[0].bytes.size() - 1)));
    EXPECT_EQ(resent.m_nFrameNumber, 20);
    // Frame 25 was received before the change, so finding it at its own step would mean that the
    // list had survived.
    g_nFrame = 25;
    EXPECT_EQ(pClient->MP_FindMergedFrame(0, true, 0), nullptr);
    ASSERT_EQ(pClient->GetNotices().size(), 1u);
    EXPECT_EQ(pClient->GetNotices()[0].eKind, CBattleLockstep::NOTICE_NEW_HOST);
}

TEST_F(BattleLockstepTest, DifferentRandomCallCountsOfOneStepAreADesync)
{
    auto pHost = Make(true);
    SStepAt step(0);
    auto pFrame = MakeFrame(5, 0);
    // The count is compared for the step at which the frame was sent, so both sides have to mean
    // step 0.
    pFrame->m_nSentAtStep = 0;
    pFrame->m_nRandomCallCount = 12345; // this side has drawn otherwise before step 0
    Receive(*pHost, CLIENT_ID, FrameMessage(*pFrame));
    bool bMayStep = true;
    {
        // The player's log, at the threshold every game keeps, shows it.
        CTempFolder folder;
        LOG_Open("result.txt");
        LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
        pHost->MultiplayerChecks(bMayStep); // merges frame 5 at step 0 with its own count
        LOG_Close();
        EXPECT_NE(ReadLog().find("Network battle out of step at step 0"), std::string::npos);
    }
    EXPECT_EQ(pHost->GetDesyncCount(), 1);
}

// A peer's frames far ahead of this side's step are no lockstep's: dropped and logged (a flood
// once in a while), so that none piles up to be searched every pass.
TEST_F(BattleLockstepTest, FramesTooFarAheadAreDroppedWithALogLine)
{
    // Host and client file received frames differently, so the limit is tried on both, each with
    // its own lockstep and log.
    for (bool bHost : {true, false})
    {
        auto pLockstep = Make(bHost);
        const DPNID idPeer = bHost ? CLIENT_ID : HOST_ID;
        SStepAt step(20);
        CTempFolder folder;
        LOG_Open("result.txt");
        LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
        // A frame exactly at the limit is still kept; the one five steps later is the first to be
        // dropped.
        const int32_t nEdge = 20 + CBattleLockstep::MAX_FRAME_STEPS_AHEAD;
        for (int32_t nFrame : {nEdge, nEdge + 5})
        {
            auto pFrame = MakeFrame(nFrame, 1);
            Receive(*pLockstep, idPeer, FrameMessage(*pFrame));
            pLockstep->ProcessReceivedMessages();
        }
        EXPECT_EQ(pLockstep->GetFramesDroppedAhead(), 1) << bHost;
        // A flood: every frame dropped, the log told at its first and every thousandth.
        for (int32_t i = 1; i < 3000; ++i)
        {
            auto pFrame = MakeFrame(nEdge + 5 * (i + 1), 0);
            Receive(*pLockstep, idPeer, FrameMessage(*pFrame));
            pLockstep->ProcessReceivedMessages();
        }
        LOG_Close();
        EXPECT_EQ(pLockstep->GetFramesDroppedAhead(), 3000) << bHost;
        const std::string log = ReadLog();
        size_t nLines = 0;
        for (size_t at = log.find("steps ahead of step 20; dropped"); at != std::string::npos;
             at = log.find("steps ahead of step 20; dropped", at + 1))
            ++nLines;
        // The first, the 1000th, the 2000th and the 3000th dropped frame each write a line.
        EXPECT_EQ(nLines, 4u) << bHost;
        EXPECT_NE(log.find("frame " + std::to_string(nEdge + 5) + " from slot"), std::string::npos) << bHost;
        // The frame at the edge waits to be used.
        g_nFrame = nEdge - 5;
        if (bHost)
        {
            pLockstep->MP_HostMergingFrameData(nEdge);
            EXPECT_NE(pLockstep->GetSentFrames().Find(nEdge), nullptr);
        }
        else
        {
            g_nFrame = nEdge;
            ASSERT_NE(pLockstep->MP_FindMergedFrame(0, true, 0), nullptr);
            EXPECT_EQ(pLockstep->MP_FindMergedFrame(0, true, 0)->m_nFrameNumber, nEdge);
        }
    }
}

TEST_F(BattleLockstepTest, ChatGoesAgainUntilAcknowledgedAndReceivedChatIsListedOnce)
{
    auto pHost = Make(true);
    pHost->SendChat(u"Ann: hello");
    ASSERT_EQ(m_link.sent.size(), 1u);
    EXPECT_EQ(m_link.sent[0].bytes, BTTL3D_PackChatMessage(u"Ann: hello"));
    m_link.TakeTypes();
    bool bMayStep = true;
    // One millisecond short of the interval, then exactly on it.
    m_link.dwNow += 4999;
    pHost->ResendUnacknowledged();
    EXPECT_TRUE(m_link.TakeTypes().empty()) << "not yet";
    m_link.dwNow += 1;
    pHost->ResendUnacknowledged();
    EXPECT_EQ(m_link.TakeTypes(), std::vector<int32_t>{DPMSG_CHAT});
    Receive(*pHost, CLIENT_ID, std::vector<BYTE>{DPMSG_ACK, DPMSG_CHAT});
    m_link.dwNow += 6000;
    pHost->ResendUnacknowledged();
    EXPECT_TRUE(m_link.TakeTypes().empty()) << "acknowledged";

    // The peer's text is acknowledged and listed; a stranger's and the lobby's chat are not.
    Receive(*pHost, CLIENT_ID, BTTL3D_PackChatMessage(u"Bob: hi"));
    Receive(*pHost, STRANGER_ID, BTTL3D_PackChatMessage(u"forged"));
    // The lobby's chat has the same type byte and is told apart by its size.
    Receive(*pHost, CLIENT_ID,
            []
            {
                std::vector<BYTE> lobby(DPMSG_CHAT_SIZE_LOBBY, 0);
                lobby[0] = DPMSG_CHAT;
                return lobby;
            }());
    SStepAt step(0);
    pHost->MultiplayerChecks(bMayStep);
    EXPECT_EQ(pHost->TakeReceivedChat(), std::vector<std::u16string>{u"Bob: hi"});
    // Taking the chat empties the list, so a line is shown once.
    EXPECT_TRUE(pHost->TakeReceivedChat().empty());
    ASSERT_FALSE(m_link.sent.empty());
    // Just the first message is looked at, because the same pass may send frame data as well.
    EXPECT_EQ(m_link.sent[0].bytes, (std::vector<BYTE>{DPMSG_ACK, DPMSG_CHAT}));
}

TEST_F(BattleLockstepTest, ChatIsNotSentAgainToAPlayerTheSessionNoLongerLists)
{
    auto pHost = Make(true);
    pHost->SendChat(u"Ann: still there?");
    m_link.TakeTypes();
    m_link.nLeftSlot = 1;
    // Long enough for a resend, so it is the empty slot that holds the message back.
    m_link.dwNow += 6000;
    pHost->ResendUnacknowledged();
    EXPECT_TRUE(m_link.TakeTypes().empty()) << "the client's slot is empty";
    m_link.nLeftSlot = -1;
    // The clock has not moved: the chat stayed pending and goes out as soon as the slot is filled
    // again.
    pHost->ResendUnacknowledged();
    EXPECT_EQ(m_link.TakeTypes(), std::vector<int32_t>{DPMSG_CHAT}) << "listed again";
}

TEST_F(BattleLockstepTest, AFloodOfUnreadableFramesAddsABoundedNumberOfLogLines)
{
    auto pLockstep = Make(true);
    CTempFolder folder;
    LOG_Open("result.txt");
    LOG_SetThreshold(LOG_DEFAULT_THRESHOLD);
    // A frame of two orders cut inside the second: long enough to be handled, too short to read.
    auto pWhole = MakeFrame(25, 2);
    std::vector<BYTE> bad = FrameMessage(*pWhole);
    bad.resize(bad.size() - 3);
    // 41 bytes are the type byte and the fixed part of a frame. A shorter message would be turned
    // away earlier and never reach the reading that is tested here.
    ASSERT_GT(bad.size(), 41u);
    // 10,000 in the same second, then one a second later.
    for (int32_t i = 0; i < 10000; ++i)
    {
        Receive(*pLockstep, CLIENT_ID, bad);
        pLockstep->ProcessReceivedMessages();
    }
    // Starts a new second: the next bad frame is logged again, along with the number of those
    // passed over in silence.
    m_link.dwNow += 1000;
    Receive(*pLockstep, CLIENT_ID, bad);
    pLockstep->ProcessReceivedMessages();
    LOG_Close();
    const std::string log = ReadLog();
    size_t nLines = 0;
    for (size_t at = log.find("does not read; dropped"); at != std::string::npos;
         at = log.find("does not read; dropped", at + 1))
        ++nLines;
    // The full allowance of the first second and one line for the frame after it. The summary is
    // worded differently and is not counted here.
    EXPECT_EQ(nLines, CBattleLockstep::UNREADABLE_FRAME_LINES_PER_SECOND + 1);
    EXPECT_NE(log.find(std::to_string(10000 - CBattleLockstep::UNREADABLE_FRAME_LINES_PER_SECOND) +
                       " more frames that did not read were dropped"),
              std::string::npos);
    // Bounds the whole log, so that no other message can grow with the flood either.
    EXPECT_LT(log.size(), 4000u);
}
