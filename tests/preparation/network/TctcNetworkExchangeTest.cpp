// Two preparation screens of one network battle, each with its own exchange, wired together in
// memory: what one sends the other receives, unless the wire is told to lose it.
#include "preparation/TctcNetworkExchange.h"
#include "units/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
constexpr DPNID HOST_ID = 100;
constexpr DPNID GUEST_ID = 200;

// One player's side of the battle, with records of both players. The roster points to records that
// the vector owns, and the exchange works on the roster itself, as a leaving player's move between
// its lists shows. So the exchange is declared last of the three and destroyed first.
struct SScreen
{
    SScreen(DPNID idLocal, int32_t nHostFlagOn) : id(idLocal)
    {
        for (DPNID idPlayer : {HOST_ID, GUEST_ID})
        {
            auto pRecord = std::make_unique<CMultiPlayerInfo>();
            pRecord->m_dpnid = idPlayer;
            pRecord->m_nOrderKey = idPlayer == HOST_ID ? 0 : 1;
            pRecord->m_nArmy = idPlayer == HOST_ID ? 0 : 1;
            SDPNPlayerInfo info;
            info.pwszName = idPlayer == HOST_ID ? u"Hosta" : u"Guesto";
            info.dwPlayerFlags = (idPlayer == HOST_ID && nHostFlagOn) ? DPNPLAYER_HOST : 0;
            pRecord->SetPlayerInfo(&info);
            // The list takes the raw pointer before the vector takes ownership, because pRecord is
            // null after the move. The record keeps its address when the vector grows.
            players.m_firstPlayers.InsertSorted(pRecord.get());
            records.push_back(std::move(pRecord));
        }
        exchange = std::make_unique<CTctcNetworkExchange>(players);
    }

    DPNID id;
    std::vector<std::unique_ptr<CMultiPlayerInfo>> records;
    CMultiSetupInfo players;
    std::unique_ptr<CTctcNetworkExchange> exchange;
    CFormationSet ownSet;
    std::unique_ptr<CBattleInfo> pOwnSetup;
};

class TctcNetworkExchangeTest : public ::testing::Test
{
protected:
    // What one screen sends lands in the other's exchange (both messages to all and to one).
    CTctcNetworkExchange::Sender WireFrom(SScreen& from, SScreen& to)
    {
        // The addressee is ignored, as there is one other screen. Both screens are captured by
        // reference, so a wire must not be used after a Reset. Lost messages count in sent too,
        // and loseNext is cleared by whichever message goes out next.
        return [this, &from, &to](DPNID, const std::vector<BYTE>& bytes)
        {
            ++sent;
            if (!loseNext)
                to.exchange->Receive(from.id, bytes.data(), static_cast<DWORD>(bytes.size()));
            loseNext = false;
        };
    }
    // A screen's deployment of its own army, confirmed.
    void Confirm(SScreen& screen, int32_t nArmy, int32_t nLord, int32_t nSeed, DWORD dwNow)
    {
        screen.pOwnSetup = std::make_unique<CBattleInfo>();
        screen.pOwnSetup->m_aArmies[nArmy].m_nLordID = nLord;
        screen.pOwnSetup->m_aArmies[nArmy].SetGeneralID(0, nLord);
        screen.pOwnSetup->m_anSeeds[0] = nSeed;
        SScreen& other = &screen == pHost.get() ? *pGuest : *pHost;
        screen.exchange->SendBattleInfo(screen.pOwnSetup.get(), dwNow, WireFrom(screen, other));
    }
    bool Frame(SScreen& screen, DWORD dwNow)
    {
        SScreen& other = &screen == pHost.get() ? *pGuest : *pHost;
        // Queued messages are handled first, so a set-up that has just arrived counts in the same
        // frame. Both calls need the wire: the first sends acknowledgements, the second repeats a
        // set-up that is overdue.
        screen.exchange->ProcessQueuedMessages(WireFrom(screen, other));
        return screen.exchange->IsEverythingIn(screen.pOwnSetup.get(), true, screen.ownSet, screen.id, dwNow,
                                               WireFrom(screen, other));
    }

    void Reset()
    {
        // After this the host and guest references no longer name a live screen, so a test that
        // resets works through pHost and pGuest. The counter and the loss switch keep their
        // values.
        pHost = std::make_unique<SScreen>(HOST_ID, 1);
        pGuest = std::make_unique<SScreen>(GUEST_ID, 1);
    }

    std::unique_ptr<SScreen> pHost = std::make_unique<SScreen>(HOST_ID, 1);
    std::unique_ptr<SScreen> pGuest = std::make_unique<SScreen>(GUEST_ID, 1);
    SScreen& host = *pHost;
    SScreen& guest = *pGuest;
    int32_t sent = 0;
    bool loseNext = false;
};

TEST_F(TctcNetworkExchangeTest, BothConfirmedScreensTakeEachOthersArmyAndTheHostsSeed)
{
    // The order of the two confirmations does not matter, nor whether they cross.
    for (bool bGuestFirst : {false, true})
    {
        SCOPED_TRACE(bGuestFirst);
        Reset();
        SScreen& h = *pHost;
        SScreen& g = *pGuest;
        if (bGuestFirst)
        {
            Confirm(g, 1, 22, 1, 0);
            EXPECT_FALSE(Frame(g, 10)) << "the guest waits for the host's set-up";
            Confirm(h, 0, 11, 777, 20);
        }
        else
        {
            Confirm(h, 0, 11, 777, 0);
            Confirm(g, 1, 22, 1, 0);
        }
        bool bHostIn = false, bGuestIn = false;
        for (DWORD t = 100; t < 500 && !(bHostIn && bGuestIn); t += 100)
        {
            // Frame stands before the ||, so it runs even for a screen that already has
            // everything. With the host confirming first, its frame at 100 takes the guest's
            // set-up but lacks an acknowledgement; the guest's frame then sends one, and the host
            // is done at 200.
            bHostIn = Frame(h, t) || bHostIn;
            bGuestIn = Frame(g, t) || bGuestIn;
        }
        ASSERT_TRUE(bHostIn && bGuestIn);
        h.exchange->TakeOverRemoteArmies(*h.pOwnSetup, HOST_ID, [](int32_t, CFormationSet&) {});
        g.exchange->TakeOverRemoteArmies(*g.pOwnSetup, GUEST_ID, [](int32_t, CFormationSet&) {});
        // The guest alone takes the host's values: its own seed of 1 gives way to 777, while the
        // host keeps what it has.
        ASSERT_TRUE(g.exchange->TakeHostBattleValues(*g.pOwnSetup));
        for (SScreen* pScreen : {&h, &g})
        {
            EXPECT_EQ(pScreen->pOwnSetup->m_aArmies[0].m_nLordID, 11);
            EXPECT_EQ(pScreen->pOwnSetup->m_aArmies[1].m_nLordID, 22);
            EXPECT_EQ(pScreen->pOwnSetup->m_anSeeds[0], 777);
        }
    }
}

TEST_F(TctcNetworkExchangeTest, ALostSetupIsSentAgainAfterFiveSecondsAndKeptOnce)
{
    // Swallows the host's set-up, the next message to go out.
    loseNext = true;
    Confirm(host, 0, 11, 5, 1000);
    Confirm(guest, 1, 22, 1, 1000);
    const int32_t nSentBefore = sent;
    // At 5999 ms the host takes in the guest's set-up and acknowledges it, but doesn't yet repeat
    // its own; at 6000 the wait is over.
    EXPECT_FALSE(Frame(host, 1000 + CTctcNetworkExchange::RESEND_MS - 1));
    Frame(guest, 1000 + CTctcNetworkExchange::RESEND_MS - 1);
    EXPECT_FALSE(guest.exchange->HasReceivedSetup(0));
    // Only the guest's acknowledgement went out; nothing was repeated early.
    EXPECT_EQ(sent, nSentBefore + 1);
    // The host repeats its set-up here but isn't finished until the guest has taken it in and
    // acknowledged it.
    EXPECT_FALSE(Frame(host, 1000 + CTctcNetworkExchange::RESEND_MS));
    EXPECT_TRUE(Frame(guest, 1000 + CTctcNetworkExchange::RESEND_MS));
    EXPECT_TRUE(Frame(host, 1000 + CTctcNetworkExchange::RESEND_MS + 10));
    // A repeated copy is acknowledged again but the first one kept.
    auto other = std::make_unique<CBattleInfo>();
    // Lord 99 marks the second set-up, so finding 11 at the end shows which copy was kept.
    other->m_aArmies[0].m_nLordID = 99;
    host.exchange->SendBattleInfo(other.get(), 9000, WireFrom(host, guest));
    Frame(guest, 9001);
    guest.exchange->TakeOverRemoteArmies(*guest.pOwnSetup, GUEST_ID, [](int32_t, CFormationSet&) {});
    EXPECT_EQ(guest.pOwnSetup->m_aArmies[0].m_nLordID, 11);
}

TEST_F(TctcNetworkExchangeTest, MalformedMessagesAreRefusedOrDroppedUnacknowledged)
{
    CBattleInfo setup;
    CFileStream stream;
    ASSERT_TRUE(stream.OpenMemoryForWrite() && setup.Write(stream));
    // A set-up message is its type byte followed by the written bytes of the set-up. This one is
    // whole, so in the table it fails only because its sender, 555, is in no roster.
    std::vector<BYTE> good{CTctcNetworkExchange::MESSAGE_BATTLE_INFO};
    good.insert(good.end(), stream.GetMemory().begin(), stream.GetMemory().end());
    std::vector<BYTE> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<BYTE> shortChat = CTctcNetworkExchange::MakeChatMessage(u"hi");
    shortChat.pop_back();
    const struct
    {
        const char* what;
        DPNID sender;
        std::vector<BYTE> bytes;
        bool bAccepted;
    } cases[] = {
        {"empty", HOST_ID, {}, false},
        {"acknowledgement cut short", HOST_ID, {CTctcNetworkExchange::MESSAGE_ACK}, false},
        {"acknowledgement too long", HOST_ID, {CTctcNetworkExchange::MESSAGE_ACK, 4, 0}, false},
        {"acknowledgement of no player", 555, {CTctcNetworkExchange::MESSAGE_ACK, 4}, false},
        {"set-up cut in half", HOST_ID, cut, true},
        {"set-up of no player", 555, good, true},
        {"chat one byte short", HOST_ID, shortChat, true},
        {"unknown type", HOST_ID, {77, 1, 2}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        sent = 0;
        // Refusal comes at two points. Receive returns false for an empty message or a bad
        // acknowledgement; it returns true for the others, and processing the queue then drops
        // them. The cases share one exchange, so something kept from an early one would show in a
        // later one.
        EXPECT_EQ(guest.exchange->Receive(c.sender, c.bytes.data(), static_cast<DWORD>(c.bytes.size())), c.bAccepted);
        const auto chat = guest.exchange->ProcessQueuedMessages(WireFrom(guest, host));
        EXPECT_TRUE(chat.empty());
        EXPECT_EQ(sent, 0) << "nothing is acknowledged";
        EXPECT_FALSE(guest.exchange->HasReceivedSetup(0));
        EXPECT_FALSE(guest.exchange->IsSetupAcknowledged(0));
    }
}

TEST_F(TctcNetworkExchangeTest, AChatLineOfFiftyCharactersTravelsWithItsTerminator)
{
    const std::u16string fifty(50, u'x');
    const struct
    {
        std::u16string typed;
        std::u16string arrives;
    } cases[] = {{u"Good luck", u"Good luck"}, {fifty, fifty}, {fifty + u"yz", fifty}, {u"", u""}};
    for (const auto& c : cases)
    {
        const std::vector<BYTE> bytes = host.exchange->SendChat(c.typed, WireFrom(host, guest));
        // The message has one size whatever was typed: a text of 52 characters is cut to 50, and
        // the last two bytes remain the zero unit.
        ASSERT_EQ(bytes.size(), CTctcNetworkExchange::CHAT_MESSAGE_BYTES);
        EXPECT_EQ(bytes[bytes.size() - 1], 0);
        EXPECT_EQ(bytes[bytes.size() - 2], 0);
        const auto lines = guest.exchange->ProcessQueuedMessages(WireFrom(guest, host));
        // An empty text still arrives as a line of its own.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, c.arrives);
        // SendChat is given no name, so the receiver finds it in its roster by the sender's ID.
        EXPECT_EQ(lines[0].sender, u"Hosta");
    }
}

TEST_F(TctcNetworkExchangeTest, APlayerWhoLeftIsAComputerPlayerAndNoLongerAwaited)
{
    Confirm(host, 0, 11, 5, 0);
    EXPECT_FALSE(Frame(host, 10));
    EXPECT_EQ(host.exchange->PlayerLeft(GUEST_ID, host.pOwnSetup.get()), u"Guesto");
    EXPECT_TRUE(host.exchange->HasOpponentLeft());
    EXPECT_EQ(host.pOwnSetup->m_aArmies[1].m_Player.m_eType, CPlayer::PLAYER_COMPUTER);
    // The record moves from the first list to the second, and the search by slot still finds it
    // there with its ID unchanged.
    CMultiPlayerInfo* pSlot1 = CTctcNetworkExchange::FindPlayerBySlot(host.players, 1);
    ASSERT_NE(pSlot1, nullptr);
    EXPECT_EQ(pSlot1->m_dpnid, GUEST_ID);
    EXPECT_EQ(host.players.m_firstPlayers.GetCount(), 1);
    EXPECT_EQ(host.players.m_secondPlayers.GetCount(), 1);
    // The same question was answered false at 10; now neither the departed player's army nor an
    // acknowledgement is waited for.
    EXPECT_TRUE(Frame(host, 20));
    // Someone unknown leaving changes nothing but the notice.
    EXPECT_EQ(host.exchange->PlayerLeft(555, host.pOwnSetup.get()), u"");
}

TEST_F(TctcNetworkExchangeTest, TheHostIsThePlayerWithTheHostFlag)
{
    EXPECT_EQ(CTctcNetworkExchange::FindHostPlayer(host.players)->m_dpnid, HOST_ID);
    // With the flag off neither record is marked as host, so there is nobody to take battle values
    // from.
    SScreen noHost(GUEST_ID, 0);
    EXPECT_EQ(CTctcNetworkExchange::FindHostPlayer(noHost.players), nullptr);
    EXPECT_FALSE(noHost.exchange->TakeHostBattleValues(*std::make_unique<CBattleInfo>()));
    EXPECT_EQ(CTctcNetworkExchange::FindPlayerBySlot(host.players, 2), nullptr);
    EXPECT_EQ(CTctcNetworkExchange::FindPlayerBySlot(host.players, -1), nullptr);
}

} // namespace
