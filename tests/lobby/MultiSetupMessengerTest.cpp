/*
 * Runs the lobby messengers of a host and a guest against each other in one process, with fakes
 * for the link and the army storage. What one peer sends goes into the other's queue, and Deliver
 * hands that queue to the receiving messenger, whose answers land back in the first peer's queue.
 * Time is a plain number passed to the calls, so resends and the stall limit are tested without
 * waiting. A start succeeds only after the two players are on different teams, so most start tests
 * join and split them first.
 */
#include "lobby/MultiSetupMessenger.h"
#include "lobby/MultiSetupMessage.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace
{
// The ids differ in their second byte, which SPeer puts into the army bytes: 0x100 >> 8 gives 1
// and 0x200 >> 8 gives 2, so the two armies can be told apart when compared.
constexpr DPNID MESSENGER_TEST_HOST_ID = 0x100;
constexpr DPNID MESSENGER_TEST_GUEST_ID = 0x200;

struct SPeer;

// The session between the two peers: what one sends waits in the other's queue until delivered;
// a message can be lost on the way.
struct SSession
{
    // Filled by the SPeer constructor with its own address. The map does not own the peers, so a
    // peer must stay where it was built while messages are sent.
    std::map<DPNID, SPeer*> peers;
    // Counts down once for each Send whose first byte is nTypeToLose, whichever peer sends it; at
    // 0 everything gets through.
    int32_t nToLose = 0;
    BYTE nTypeToLose = 0xFF;
};

class CTestLink : public IMultiSetupLink
{
public:
    CTestLink(SSession& session, DPNID dpnidSelf) : m_Session(session), m_dpnidSelf(dpnidSelf) {}
    HRESULT Send(DPNID dpnid, const std::vector<BYTE>& message) override;

private:
    SSession& m_Session;
    DPNID m_dpnidSelf = 0;
};

// The armies as the lobby keeps them, by their message bytes.
class CTestArmies : public IMultiSetupArmies
{
public:
    std::vector<BYTE> BuildLocalArmyMessage() override { return m_localArmy; }
    // Takes only slots 0 and 1 and at least two bytes, so a stored army is never empty and an
    // empty vector can stand for "none received".
    bool StoreReceivedArmy(int32_t nSlot, const BYTE* pData, DWORD nSize) override
    {
        if (nSlot < 0 || nSlot > 1 || nSize < 2)
            return false;
        m_received[nSlot].assign(pData, pData + nSize);
        return true;
    }
    bool HasReceivedArmy(int32_t nSlot) const override { return nSlot >= 0 && nSlot < 2 && !m_received[nSlot].empty(); }
    void ClearReceivedArmies() override
    {
        m_received[0].clear();
        m_received[1].clear();
    }

    std::vector<BYTE> m_localArmy;
    std::vector<BYTE> m_received[2];
};

struct SPeer
{
    // Members are built in the order of their declaration, not in the order written here, so
    // slots, armies and link must stay declared before messenger, which is given all three.
    SPeer(SSession& session, DPNID dpnidSelf, DPNID dpnidOther, bool bHost)
        : link(session, dpnidSelf), messenger(slots, armies, link, bHost), dpnid(dpnidSelf)
    {
        session.peers[dpnidSelf] = this;
        SDPNPlayerInfo self, other;
        self.pwszName = bHost ? u"Hostname" : u"Guest";
        other.pwszName = bHost ? u"Guest" : u"Hostname";
        // The local player is added first: on the host this gives it slot 0 and the guest slot 1.
        // On the guest the local record stays at slot -1 until the host's list arrives.
        pLocal = slots.AddHumanPlayer(self, dpnidSelf, true, bHost);
        pOther = slots.AddHumanPlayer(other, dpnidOther, false, bHost);
        armies.m_localArmy = {MULTISETUP_MSG_ARMY, static_cast<BYTE>(dpnidSelf >> 8)};
    }
    // Hands every queued message over, as the main loop does; what each answered, in order.
    std::vector<EMultiSetupReceived> Deliver(DWORD dwNow)
    {
        std::vector<EMultiSetupReceived> results;
        while (!queue.empty())
        {
            // The message is copied out before the pop, since its bytes must live through
            // ReceiveMessage. Answers go to the other peer's queue, never to this one, so the loop
            // ends.
            auto [sender, message] = queue.front();
            queue.pop_front();
            results.push_back(
                messenger.ReceiveMessage(sender, message.data(), static_cast<DWORD>(message.size()), dwNow));
        }
        return results;
    }
    int32_t CountQueued(BYTE nType) const
    {
        int32_t n = 0;
        for (const auto& entry : queue)
            n += entry.second[0] == nType ? 1 : 0;
        return n;
    }

    CMultiSetupSlots slots;
    CTestArmies armies;
    CTestLink link;
    CMultiSetupMessenger messenger;
    DPNID dpnid = 0;
    CMultiPlayerInfo* pLocal = nullptr;
    CMultiPlayerInfo* pOther = nullptr;
    std::deque<std::pair<DPNID, std::vector<BYTE>>> queue;
};

HRESULT CTestLink::Send(DPNID dpnid, const std::vector<BYTE>& message)
{
    // A lost message still returns S_OK, so the sender can notice the loss only by the missing
    // acknowledgement.
    if (m_Session.nToLose > 0 && message[0] == m_Session.nTypeToLose)
    {
        --m_Session.nToLose;
        return S_OK;
    }
    // The sender is skipped even when the message goes to all players, and an id that no peer has
    // matches nothing.
    for (auto& [id, pPeer] : m_Session.peers)
        if (id != m_dpnidSelf && (dpnid == MULTISETUP_ALL_PLAYERS || dpnid == id))
            pPeer->queue.emplace_back(m_dpnidSelf, message);
    return S_OK;
}

// The two peers of a session after both learnt of each other, and the host's lists delivered.
struct SLobbyPair
{
    // Declared before the peers because their constructors register in it; it is also destroyed
    // after them.
    SSession session;
    SPeer host{session, MESSENGER_TEST_HOST_ID, MESSENGER_TEST_GUEST_ID, true};
    SPeer guest{session, MESSENGER_TEST_GUEST_ID, MESSENGER_TEST_HOST_ID, false};

    // An answer needs a further Deliver on the other side: the guest reads the host's list in
    // round one, and the host reads the acknowledgement in round two. Six rounds leave room for
    // longer chains, and the fixed count ends the loop in any case.
    void Settle(DWORD dwNow)
    {
        for (int32_t i = 0; i < 6; ++i)
        {
            host.Deliver(dwNow);
            guest.Deliver(dwNow);
        }
    }
    void JoinAndSettle(DWORD dwNow)
    {
        host.messenger.SendLists(dwNow);
        Settle(dwNow);
    }
    // Both players begin on team 0, and StartFromHost refuses that. The guest changes its own
    // record and sends it, so that the host, which decides on the start, sees team 1 too.
    void PutOnTwoTeams(DWORD dwNow)
    {
        guest.pLocal->m_nSide = 1;
        guest.messenger.SendPlayers(MULTISETUP_ALL_PLAYERS, -1, dwNow);
        Settle(dwNow);
    }
};
} // namespace

TEST(MultiSetupMessengerTest, TheJoiningPeerLearnsItsSlotAndColourFromTheHostsLists)
{
    SLobbyPair pair;
    EXPECT_EQ(pair.guest.pLocal->m_nOrderKey, -1);
    pair.host.messenger.SendLists(1000);
    EXPECT_EQ(pair.guest.CountQueued(MULTISETUP_MSG_PLAYERS), 1);
    EXPECT_EQ(pair.guest.CountQueued(MULTISETUP_MSG_COMPUTER_PLAYERS), 1);
    EXPECT_EQ(pair.guest.CountQueued(MULTISETUP_MSG_CLOSED_SLOTS), 1);
    pair.Settle(1000);
    EXPECT_EQ(pair.guest.pLocal->m_nOrderKey, 1);
    EXPECT_EQ(pair.guest.pLocal->m_nColour, 0);
    EXPECT_EQ(pair.guest.pOther->m_nOrderKey, 0);
    EXPECT_EQ(pair.guest.pOther->m_nColour, 4);
    // Acknowledgements are kept per slot and message type; 1 is the guest's slot.
    for (BYTE nType : {MULTISETUP_MSG_PLAYERS, MULTISETUP_MSG_COMPUTER_PLAYERS, MULTISETUP_MSG_CLOSED_SLOTS})
        EXPECT_TRUE(pair.host.messenger.IsAcknowledged(1, nType)) << int(nType);
    EXPECT_TRUE(pair.host.armies.HasReceivedArmy(1)) << "the guest sends its army once it knows its slot";
    EXPECT_FALSE(pair.guest.armies.HasReceivedArmy(0));

    // A change of the guest's own record reaches the host.
    pair.guest.pLocal->m_nNation = 9;
    pair.guest.pLocal->m_bFlag = true;
    pair.guest.messenger.SendPlayers(MULTISETUP_ALL_PLAYERS, -1, 1100);
    pair.Settle(1100);
    EXPECT_EQ(pair.host.pOther->m_nNation, 9);
    EXPECT_TRUE(pair.host.pOther->m_bFlag);
    EXPECT_TRUE(pair.guest.messenger.IsAcknowledged(0, MULTISETUP_MSG_PLAYERS));
    EXPECT_TRUE(pair.guest.armies.HasReceivedArmy(0)) << "the host answers the guest's record with its army";
}

TEST(MultiSetupMessengerTest, ALostMessageIsSentAgainAfterFiveSecondsUntilAcknowledged)
{
    SLobbyPair pair;
    // Two losses: the first send at 1000 and the resend at 6000. The one at 11001 is the first to
    // get through.
    pair.session.nToLose = 2;
    pair.session.nTypeToLose = MULTISETUP_MSG_PLAYERS;
    pair.host.messenger.SendLists(1000);
    pair.Settle(1000);
    EXPECT_EQ(pair.guest.pLocal->m_nOrderKey, -1) << "the players' list was lost";
    EXPECT_FALSE(pair.host.messenger.IsAcknowledged(1, MULTISETUP_MSG_PLAYERS));

    // 5999 - 1000 = 4999 ms is too early, while 6000 - 1000 = 5000 ms is enough, so the limit
    // itself counts.
    pair.host.messenger.ResendUnacknowledged(5999);
    EXPECT_EQ(pair.guest.queue.size(), 0u) << "not before 5 seconds have passed";
    pair.host.messenger.ResendUnacknowledged(6000);
    EXPECT_EQ(pair.guest.queue.size(), 0u) << "the resend was lost again";
    // Had nothing been sent at 6000, one loss would still be left and would swallow this resend,
    // so its arrival also proves the earlier one.
    pair.host.messenger.ResendUnacknowledged(11001);
    EXPECT_EQ(pair.guest.CountQueued(MULTISETUP_MSG_PLAYERS), 1);
    EXPECT_EQ(pair.guest.queue.size(), 1u) << "only what was not acknowledged";
    pair.Settle(11001);
    EXPECT_EQ(pair.guest.pLocal->m_nOrderKey, 1);
    EXPECT_TRUE(pair.host.messenger.IsAcknowledged(1, MULTISETUP_MSG_PLAYERS));
    pair.host.messenger.ResendUnacknowledged(30000);
    EXPECT_EQ(pair.guest.queue.size(), 0u) << "nothing more once acknowledged";
}

TEST(MultiSetupMessengerTest, BothPeersStartAndExchangeTheirArmies)
{
    SLobbyPair pair;
    pair.JoinAndSettle(1000);
    pair.PutOnTwoTeams(1000);
    ASSERT_TRUE(pair.host.messenger.StartFromHost(2000));
    EXPECT_TRUE(pair.host.messenger.IsStarting());
    EXPECT_FALSE(pair.host.messenger.IsArmyExchangeComplete());
    EXPECT_FALSE(pair.host.slots.CanAcceptPlayer()) << "no one joins once the start is under way";
    // Only the guest is served here, so that its results can be examined before the exchange goes
    // on. Other messages may be queued beside the start, hence the search.
    const std::vector<EMultiSetupReceived> results = pair.guest.Deliver(2000);
    EXPECT_NE(std::find(results.begin(), results.end(), MULTISETUP_RECEIVED_START), results.end());
    EXPECT_TRUE(pair.guest.messenger.IsStarting());
    pair.Settle(2000);
    EXPECT_TRUE(pair.host.messenger.IsArmyExchangeComplete());
    EXPECT_TRUE(pair.guest.messenger.IsArmyExchangeComplete());
    EXPECT_EQ(pair.host.armies.m_received[1], pair.guest.armies.m_localArmy);
    EXPECT_EQ(pair.guest.armies.m_received[0], pair.host.armies.m_localArmy);
    EXPECT_FALSE(pair.host.messenger.HasPartnerFailed(100000));
}

TEST(MultiSetupMessengerTest, NoOneStartsWhenBothPlayersAreOnOneTeam)
{
    SLobbyPair pair;
    pair.JoinAndSettle(1000);
    EXPECT_FALSE(pair.host.messenger.StartFromHost(2000));
    EXPECT_EQ(pair.guest.Deliver(2000), std::vector<EMultiSetupReceived>{MULTISETUP_RECEIVED_START_REFUSED});
    EXPECT_FALSE(pair.host.messenger.IsStarting());
    EXPECT_FALSE(pair.guest.messenger.IsStarting());
    EXPECT_TRUE(pair.host.slots.CanAcceptPlayer() == false) << "the guest still holds slot 1";
}

TEST(MultiSetupMessengerTest, AStartBeforeTheSlotIsKnownIsDroppedAndComesAgain)
{
    SLobbyPair pair;
    // Each player chose his team before: the guest on team 1.
    pair.host.pOther->m_nSide = 1;
    // Set by hand on both sides, because the list that would carry the slots is about to be lost
    // and the host refuses a start with one team.
    pair.guest.pLocal->m_nSide = 1;
    pair.session.nToLose = 1;
    pair.session.nTypeToLose = MULTISETUP_MSG_PLAYERS;
    pair.host.messenger.SendLists(1000);
    pair.Settle(1000);
    ASSERT_EQ(pair.guest.pLocal->m_nOrderKey, -1);
    ASSERT_TRUE(pair.host.messenger.StartFromHost(1500));
    // The start is ignored because the guest does not know its own slot yet. It is left
    // unacknowledged, which is what makes the host send it again.
    EXPECT_EQ(pair.guest.Deliver(1500).front(), MULTISETUP_RECEIVED_NOTHING);
    EXPECT_FALSE(pair.guest.messenger.IsStarting());
    EXPECT_FALSE(pair.host.messenger.IsAcknowledged(1, MULTISETUP_MSG_START));

    // At 7000 the list is 6000 ms old and the start 5500 ms, so a single call sends both again.
    // The list gives the guest its slot, and the start can then be accepted.
    pair.host.messenger.ResendUnacknowledged(7000);
    pair.Settle(7000);
    EXPECT_EQ(pair.guest.pLocal->m_nOrderKey, 1);
    EXPECT_TRUE(pair.guest.messenger.IsStarting()) << "the start came again with the players' list";
    EXPECT_TRUE(pair.host.messenger.IsArmyExchangeComplete());
}

TEST(MultiSetupMessengerTest, APartnerLostAfterTheStartEndsTheLobbyButNotBefore)
{
    SLobbyPair before;
    before.JoinAndSettle(1000);
    before.host.messenger.OnPlayerLeft(MESSENGER_TEST_GUEST_ID);
    EXPECT_FALSE(before.host.messenger.HasPartnerFailed(1000)) << "the lobby stays, the slot is free again";
    EXPECT_EQ(before.host.slots.FindFreeSlot(), 1);

    SLobbyPair left;
    left.JoinAndSettle(1000);
    left.PutOnTwoTeams(1000);
    ASSERT_TRUE(left.host.messenger.StartFromHost(2000));
    // After the start a departure counts at once: 1 ms later the partner has failed, without
    // waiting for the stall limit.
    left.host.messenger.OnPlayerLeft(MESSENGER_TEST_GUEST_ID);
    EXPECT_TRUE(left.host.messenger.HasPartnerFailed(2001));

    SLobbyPair stalled;
    stalled.JoinAndSettle(1000);
    stalled.PutOnTwoTeams(1000);
    ASSERT_TRUE(stalled.host.messenger.StartFromHost(2000));
    stalled.guest.queue.clear(); // the guest's program stopped answering
    // This resend at 20000 must not restart the stall clock: the limit still runs from the start
    // at 2000. A wait of exactly the limit is accepted, one millisecond more is not.
    stalled.host.messenger.ResendUnacknowledged(20000);
    EXPECT_FALSE(stalled.host.messenger.HasPartnerFailed(2000 + MULTISETUP_STALL_LIMIT_MS));
    EXPECT_TRUE(stalled.host.messenger.HasPartnerFailed(2001 + MULTISETUP_STALL_LIMIT_MS));
}

TEST(MultiSetupMessengerTest, ChatLinesArriveWithTheSendersName)
{
    SLobbyPair pair;
    pair.JoinAndSettle(1000);
    const std::u16string longest(MULTISETUP_CHAT_MAX_CHARS, u'z');
    // One character over the maximum: the text is cut to the limit and still sent, not refused.
    pair.guest.messenger.SendChatText(longest + u"!", MULTISETUP_ALL_PLAYERS, -1, 1200);
    EXPECT_EQ(pair.host.Deliver(1200), std::vector<EMultiSetupReceived>{MULTISETUP_RECEIVED_CHAT});
    EXPECT_EQ(pair.host.messenger.GetLastChatSender(), u"Guest");
    EXPECT_EQ(pair.host.messenger.GetLastChatText(), longest);
    pair.guest.Deliver(1200);
    EXPECT_TRUE(pair.guest.messenger.IsAcknowledged(0, MULTISETUP_MSG_CHAT));
}

TEST(MultiSetupMessengerTest, MalformedOrMisdirectedMessagesChangeNothingAndAreNotAcknowledged)
{
    SLobbyPair pair;
    pair.JoinAndSettle(1000);
    // A computer side and a closed slot from the guest: the host owns the slots.
    auto* pComputer = new CMultiPlayerInfo();
    // Slot 0 is the host's own seat, which the check below expects to stay human.
    pComputer->m_nOrderKey = 0;
    CMultiPlayerInfoList computers;
    computers.InsertSorted(pComputer);
    CIntList closed;
    closed.Add(0);
    const std::vector<BYTE> fromGuest[] = {MULTISETUP_BuildPlayersMessage(MULTISETUP_MSG_COMPUTER_PLAYERS, computers),
                                           MULTISETUP_BuildClosedSlotsMessage(closed)};
    for (const std::vector<BYTE>& message : fromGuest)
        EXPECT_EQ(pair.host.messenger.ReceiveMessage(MESSENGER_TEST_GUEST_ID, message.data(),
                                                     static_cast<DWORD>(message.size()), 1100),
                  MULTISETUP_RECEIVED_NOTHING);
    EXPECT_EQ(pair.host.slots.GetSlotState(0), MULTISETUP_SLOT_HUMAN);
    EXPECT_EQ(pair.host.slots.GetComputerPlayers().GetCount(), 0);

    std::vector<BYTE> badChat = MULTISETUP_BuildChatMessage(u"hello");
    // Changing the last byte spoils the end of an otherwise valid chat message. The stranger's
    // message is left as built and is refused for its sender alone.
    badChat.back() = 1;
    const std::vector<BYTE> strangerChat = MULTISETUP_BuildChatMessage(u"hi");
    pair.guest.queue.clear();
    EXPECT_EQ(pair.host.messenger.ReceiveMessage(MESSENGER_TEST_GUEST_ID, badChat.data(),
                                                 static_cast<DWORD>(badChat.size()), 1100),
              MULTISETUP_RECEIVED_NOTHING);
    EXPECT_EQ(
        pair.host.messenger.ReceiveMessage(0x999, strangerChat.data(), static_cast<DWORD>(strangerChat.size()), 1100),
        MULTISETUP_RECEIVED_NOTHING)
        << "from no player of the session";
    EXPECT_EQ(pair.guest.CountQueued(DPMSG_ACK), 0) << "refused messages are not acknowledged";
    EXPECT_TRUE(pair.host.messenger.GetLastChatText().empty());
}

TEST(MultiSetupMessengerTest, AStartSentAgainKeepsThePartnersArmy)
{
    SLobbyPair pair;
    pair.JoinAndSettle(1000);
    pair.PutOnTwoTeams(1000);
    // The guest's acknowledgement of the start is lost, so the host sends the start again later.
    pair.session.nToLose = 1;
    pair.session.nTypeToLose = DPMSG_ACK;
    ASSERT_TRUE(pair.host.messenger.StartFromHost(2000));
    pair.Settle(2000);
    EXPECT_FALSE(pair.host.messenger.IsAcknowledged(1, MULTISETUP_MSG_START));
    ASSERT_TRUE(pair.guest.armies.HasReceivedArmy(0));
    // 7001 is 5001 ms after the start, so the host sends it a second time. The guest must not
    // clear its received armies on this repeat: the host's army is already acknowledged and would
    // not be sent again, so the exchange could not complete.
    pair.host.messenger.ResendUnacknowledged(7001);
    pair.Settle(7001);
    EXPECT_TRUE(pair.guest.armies.HasReceivedArmy(0)) << "the host's army, acknowledged before, is kept";
    EXPECT_TRUE(pair.guest.messenger.IsArmyExchangeComplete());
    EXPECT_TRUE(pair.host.messenger.IsArmyExchangeComplete());
}
