/*
 * Checks the slot, colour, team and nation rules of CMultiSetupSlots directly, with no messenger
 * or link between. Most tests build a host lobby, change it through the slots object or through
 * the records it returned, and read the result back from the same object. Where a client is
 * needed, a second CMultiSetupSlots plays it, and lists are applied from one to the other with a
 * flag that tells whether the receiver is the host. Two rules run through the tests: a colour
 * belongs to one side at a time, and the host gives out the slots.
 */
#include "lobby/MultiSetupSlots.h"
#include "lobby/MultiSetupMessage.h"

#include <gtest/gtest.h>

namespace
{
SDPNPlayerInfo Info(const char16_t* pName)
{
    SDPNPlayerInfo info;
    info.pwszName = pName;
    return info;
}

// A host lobby with its own player and, when asked, a joining one.
struct SHostLobby
{
    CMultiSetupSlots slots;
    // Both pointers lead to the records the slots object itself works with, so a change of m_nSide
    // or m_bFlag through them is seen by its checks. pGuest stays null when no guest is asked for.
    CMultiPlayerInfo* pHost = nullptr;
    CMultiPlayerInfo* pGuest = nullptr;
    explicit SHostLobby(bool bWithGuest, bool bSkipFiveColours = false) : slots(bSkipFiveColours)
    {
        // The host is added first because the order decides the slot: first 0, then 1.
        pHost = slots.AddHumanPlayer(Info(u"Hostname"), 0x100, true, true);
        if (bWithGuest)
            pGuest = slots.AddHumanPlayer(Info(u"Guest"), 0x200, false, true);
    }
};
} // namespace

TEST(MultiSetupSlotsTest, TheHostTakesSlotZeroAndColourFourTheGuestSlotOneAndColourZero)
{
    SHostLobby lobby(true);
    EXPECT_EQ(lobby.pHost->m_nOrderKey, 0);
    EXPECT_EQ(lobby.pHost->m_nColour, 4);
    EXPECT_EQ(lobby.pGuest->m_nOrderKey, 1);
    EXPECT_EQ(lobby.pGuest->m_nColour, 0);
    EXPECT_EQ(lobby.slots.GetLocalPlayer(), lobby.pHost);
    EXPECT_EQ(lobby.slots.FindFreeSlot(), -1);
    EXPECT_FALSE(lobby.slots.CanAcceptPlayer()) << "a third player is refused";
    EXPECT_EQ(lobby.slots.GetSlotState(1), MULTISETUP_SLOT_HUMAN);
}

TEST(MultiSetupSlotsTest, NoOneJoinsWhenTheSecondSlotIsClosedOrAComputersOrTheStartIsUnderWay)
{
    SHostLobby closed(false);
    EXPECT_TRUE(closed.slots.CanAcceptPlayer());
    // Forwards the states run open, closed, computer and open again; backwards the same ring is
    // walked the other way.
    ASSERT_TRUE(closed.slots.CycleSlotState(1, true)) << "open -> closed";
    EXPECT_EQ(closed.slots.GetSlotState(1), MULTISETUP_SLOT_CLOSED);
    EXPECT_FALSE(closed.slots.CanAcceptPlayer());
    ASSERT_TRUE(closed.slots.CycleSlotState(1, true)) << "closed -> computer";
    EXPECT_EQ(closed.slots.GetSlotState(1), MULTISETUP_SLOT_COMPUTER);
    EXPECT_FALSE(closed.slots.CanAcceptPlayer());
    const CMultiPlayerInfo* pComputer = closed.slots.FindComputerPlayer(1);
    ASSERT_NE(pComputer, nullptr);
    EXPECT_EQ(pComputer->m_nColour, 0) << "the first free colour";
    EXPECT_EQ(pComputer->m_nNation, 12);
    EXPECT_TRUE(pComputer->m_bFlag) << "a computer side is always ready";
    ASSERT_TRUE(closed.slots.CycleSlotState(1, true)) << "computer -> open";
    EXPECT_EQ(closed.slots.GetSlotState(1), MULTISETUP_SLOT_OPEN);
    EXPECT_FALSE(closed.slots.GetTakenColors().Contains(0)) << "the computer's colour is freed";
    EXPECT_TRUE(closed.slots.CanAcceptPlayer());

    ASSERT_TRUE(closed.slots.CycleSlotState(1, false)) << "open -> computer backwards";
    EXPECT_EQ(closed.slots.GetSlotState(1), MULTISETUP_SLOT_COMPUTER);
    ASSERT_TRUE(closed.slots.CycleSlotState(1, false)) << "computer -> closed backwards";
    EXPECT_EQ(closed.slots.GetSlotState(1), MULTISETUP_SLOT_CLOSED);

    SHostLobby starting(false);
    starting.slots.SetStartUnderWay(true);
    EXPECT_FALSE(starting.slots.CanAcceptPlayer());

    SHostLobby full(true);
    EXPECT_FALSE(full.slots.CycleSlotState(1, true)) << "a human's slot cannot be changed";
    EXPECT_FALSE(full.slots.CycleSlotState(2, true));
}

TEST(MultiSetupSlotsTest, APartnerWhoLeavesFreesHisSlotAndColour)
{
    SHostLobby lobby(true);
    EXPECT_TRUE(lobby.slots.RemoveHumanPlayer(0x200));
    EXPECT_FALSE(lobby.slots.RemoveHumanPlayer(0x200)) << "only once";
    EXPECT_EQ(lobby.slots.FindFreeSlot(), 1);
    EXPECT_FALSE(lobby.slots.GetTakenColors().Contains(0));
    EXPECT_TRUE(lobby.slots.CanAcceptPlayer());
    CMultiPlayerInfo* pNext = lobby.slots.AddHumanPlayer(Info(u"Another"), 0x300, false, true);
    EXPECT_EQ(pNext->m_nOrderKey, 1);
    EXPECT_EQ(pNext->m_nColour, 0);
}

TEST(MultiSetupSlotsTest, TeamsMustBothBeHeldToStart)
{
    SHostLobby lobby(true);
    // CheckTeams answers true when the held slots are all on one team, so true here means that the
    // lobby must not start.
    EXPECT_TRUE(lobby.slots.CheckTeams()) << "both on team 0";
    lobby.pGuest->m_nSide = 1;
    EXPECT_FALSE(lobby.slots.CheckTeams());
    EXPECT_FALSE(lobby.slots.AreAllHumansReady());
    lobby.pHost->m_bFlag = lobby.pGuest->m_bFlag = true;
    EXPECT_TRUE(lobby.slots.AreAllHumansReady());

    SHostLobby withComputer(false);
    // One step backwards from open puts a computer in slot 1. It counts in the team check and as a
    // held slot just as a human does.
    withComputer.slots.CycleSlotState(1, false);
    EXPECT_TRUE(withComputer.slots.CheckTeams());
    withComputer.slots.FindComputerPlayer(1)->m_nSide = 1;
    EXPECT_FALSE(withComputer.slots.CheckTeams());
    EXPECT_EQ(withComputer.slots.GetHeldSlotCount(), 2);
}

TEST(MultiSetupSlotsTest, ColourSearchesStepOverTakenAndUnofferedColours)
{
    struct SCase
    {
        const char* pWhat;
        bool bSkipFive;
        std::vector<int32_t> taken;
        int32_t nStart;
        int32_t nUp;
        int32_t nDown;
    };
    // Colours run in a ring from 0 to 17, and the start itself is tried first. With 5 and 6 taken,
    // up from 5 gives 7 and down gives 4; with 17 and 0 taken, up from 17 wraps past 0 to 1. A
    // start outside the ring, -1 or 18, becomes 0. When five colours are left out, 2 and 16 are
    // among them.
    const SCase cases[] = {
        {"free start", false, {}, 5, 5, 5},
        {"-1 starts at 0", false, {}, -1, 0, 0},
        {"18 starts at 0", false, {}, 18, 0, 0},
        {"taken start", false, {5, 6}, 5, 7, 4},
        {"wraps at the ends", false, {17, 0}, 17, 1, 16},
        {"down wraps 0 to 17", false, {0}, 0, 1, 17},
        {"five colours not offered", true, {1}, 1, 3, 0},
        {"an unoffered start moves on", true, {}, 2, 3, 1},
        {"unoffered 16 from 15", true, {15}, 15, 17, 14},
    };
    for (const SCase& c : cases)
    {
        // The colours are taken by computer sides of a received list.
        CMultiSetupSlots slots(c.bSkipFive);
        CMultiPlayerInfoList received;
        int32_t nSlot = 0;
        for (int32_t nColour : c.taken)
        {
            auto* pComputer = new CMultiPlayerInfo();
            pComputer->m_nOrderKey = nSlot++;
            pComputer->m_nColour = nColour;
            received.InsertSorted(pComputer);
        }
        // The slots object takes over the records allocated above, so the test does not delete
        // them.
        slots.ApplyComputerPlayers(received);
        EXPECT_EQ(slots.FindFreeColorUp(c.nStart), c.nUp) << c.pWhat;
        EXPECT_EQ(slots.FindFreeColorDown(c.nStart), c.nDown) << c.pWhat;
    }
}

TEST(MultiSetupSlotsTest, TheColourArrowsTakeTheNextFreeColourAndFreeTheOld)
{
    SHostLobby lobby(true);
    // false steps down and true steps up. The host's move from 4 to 3 frees 4, which the guest
    // later reaches from 2 by stepping over 3.
    lobby.slots.ChangeColour(*lobby.pHost, false);
    EXPECT_EQ(lobby.pHost->m_nColour, 3);
    lobby.slots.ChangeColour(*lobby.pGuest, true);
    EXPECT_EQ(lobby.pGuest->m_nColour, 1);
    lobby.slots.ChangeColour(*lobby.pGuest, true);
    EXPECT_EQ(lobby.pGuest->m_nColour, 2);
    lobby.slots.ChangeColour(*lobby.pGuest, true);
    EXPECT_EQ(lobby.pGuest->m_nColour, 4) << "3 is the host's";
    EXPECT_EQ(lobby.slots.GetTakenColors().GetCount(), 2);
    EXPECT_TRUE(lobby.slots.GetTakenColors().Contains(3));
    EXPECT_TRUE(lobby.slots.GetTakenColors().Contains(4));
}

TEST(MultiSetupSlotsTest, TheNationArrowsFollowTheEditionsOrder)
{
    struct SCase
    {
        EEdition eEdition;
        int32_t nFrom;
        int32_t nNext;
        int32_t nPrevious;
    };
    // The arrows walk a ring of the edition's own nations. In BEXA 8 is missing, so 7 goes to 9;
    // in YARV the ring is 1, 8, 5 and in JUSK 12, 9, 22. A nation the edition lacks, such as 40 in
    // CIRN or 1 in JUSK, leads in both directions to the same entry, 1 or 12.
    const SCase cases[] = {
        {EDITION_CIRN, 12, 1, 11}, {EDITION_CIRN, 1, 2, 12},  {EDITION_CIRN, 40, 1, 1}, {EDITION_DOLV, 6, 7, 5},
        {EDITION_BEXA, 7, 9, 6},   {EDITION_BEXA, 11, 1, 10}, {EDITION_BEXA, 1, 2, 11}, {EDITION_BEXA, 8, 1, 1},
        {EDITION_YARV, 1, 8, 5},   {EDITION_YARV, 8, 5, 1},   {EDITION_YARV, 3, 1, 1},  {EDITION_JUSK, 12, 9, 22},
        {EDITION_JUSK, 22, 12, 9}, {EDITION_JUSK, 1, 12, 12},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(CMultiSetupSlots::GetNextNation(c.nFrom, c.eEdition), c.nNext) << c.eEdition << " " << c.nFrom;
        EXPECT_EQ(CMultiSetupSlots::GetPreviousNation(c.nFrom, c.eEdition), c.nPrevious)
            << c.eEdition << " " << c.nFrom;
    }
}

TEST(MultiSetupSlotsTest, ReceivedListsUpdateTheRecordsButTheHostKeepsTheSlots)
{
    // The client's view: it learns its slot and colour from the host's list.
    CMultiSetupSlots client;
    CMultiPlayerInfo* pLocal = client.AddHumanPlayer(Info(u"Guest"), 0x200, true, false);
    CMultiPlayerInfo* pHost = client.AddHumanPlayer(Info(u"Hostname"), 0x100, false, false);
    EXPECT_EQ(pLocal->m_nOrderKey, -1) << "the client waits for the host's list";
    SHostLobby host(true);
    host.pHost->m_nNation = 5;
    // The records are updated in place, so pLocal and pHost, fetched before the call, show the new
    // values. The flag is false because the receiver is a client, which accepts slots from the
    // list.
    client.ApplyPlayers(host.slots.GetPlayers(), false);
    EXPECT_EQ(pLocal->m_nOrderKey, 1);
    EXPECT_EQ(pLocal->m_nColour, 0);
    EXPECT_EQ(pHost->m_nOrderKey, 0);
    EXPECT_EQ(pHost->m_nNation, 5);
    EXPECT_TRUE(client.GetTakenColors().Contains(4));
    EXPECT_TRUE(client.GetTakenColors().Contains(0));

    // The host's view: the client's team, colour and readiness arrive, not a slot of his choosing.
    pLocal->m_nSide = 1;
    pLocal->m_bFlag = true;
    // The client claims the host's slot on purpose. With the flag true, ApplyPlayers takes team,
    // readiness and colour from the list but leaves m_nOrderKey alone.
    pLocal->m_nOrderKey = 0;
    client.ChangeColour(*pLocal, true);
    host.slots.ApplyPlayers(client.GetPlayers(), true);
    EXPECT_EQ(host.pGuest->m_nSide, 1);
    EXPECT_TRUE(host.pGuest->m_bFlag);
    EXPECT_EQ(host.pGuest->m_nColour, 1);
    EXPECT_EQ(host.pGuest->m_nOrderKey, 1) << "the host gives the slots";
    EXPECT_FALSE(host.slots.GetTakenColors().Contains(0));
    EXPECT_TRUE(host.slots.GetTakenColors().Contains(1));
}

TEST(MultiSetupSlotsTest, ReceivedComputerSidesAndClosedSlotsReplaceTheOldOnes)
{
    SHostLobby host(false);
    host.slots.CycleSlotState(1, false);
    CMultiSetupSlots client;
    client.AddHumanPlayer(Info(u"Guest"), 0x200, true, false);
    CMultiPlayerInfoList received;
    // Passing through a message gives the client records of its own to take over, while the host's
    // stay with the host.
    const std::vector<BYTE> message =
        MULTISETUP_BuildPlayersMessage(MULTISETUP_MSG_COMPUTER_PLAYERS, host.slots.GetComputerPlayers());
    ASSERT_TRUE(MULTISETUP_ReadPlayersMessage(message.data(), static_cast<DWORD>(message.size()),
                                              MULTISETUP_MSG_COMPUTER_PLAYERS, received));
    client.ApplyComputerPlayers(received);
    EXPECT_EQ(received.GetCount(), 0) << "the records were taken over";
    ASSERT_NE(client.FindComputerPlayer(1), nullptr);
    EXPECT_TRUE(client.GetTakenColors().Contains(client.FindComputerPlayer(1)->m_nColour));

    CIntList closed;
    closed.Add(0);
    client.ApplyClosedSlots(closed);
    EXPECT_EQ(client.GetSlotState(0), MULTISETUP_SLOT_CLOSED);
    // Each list replaces the former one completely, so an empty list opens slot 0 again.
    client.ApplyClosedSlots(CIntList());
    EXPECT_EQ(client.GetSlotState(0), MULTISETUP_SLOT_OPEN);
}

TEST(MultiSetupSlotsTest, APlayersNameFromTheSessionIsBounded)
{
    CMultiSetupSlots slots;
    // The first ten characters are kept, and "A name far" is exactly ten; the line break lies
    // beyond the cut.
    const CMultiPlayerInfo* pPlayer =
        slots.AddHumanPlayer(Info(u"A name far longer than ten\nwith a break"), 0x500, false, true);
    ASSERT_NE(pPlayer->GetName(), nullptr);
    EXPECT_EQ(std::u16string(pPlayer->GetName()), u"A name far");
}

TEST(MultiSetupSlotsTest, AClientCannotClaimAColourAnotherSideHoldsOrOneNotOffered)
{
    struct SCase
    {
        int32_t nClaimed;
        int32_t nKept;
    };
    // The guest holds 0 and the host 4. A claim of 4 is taken, 2 is not offered, and -3 and 99 lie
    // outside 0 to 17, so each leaves the guest on 0. Only 7 is both free and offered.
    const SCase cases[] = {{4, 0}, {2, 0}, {-3, 0}, {99, 0}, {7, 7}};
    for (const SCase& c : cases)
    {
        SHostLobby host(true, true);
        CMultiPlayerInfoList received;
        auto* pClaim = new CMultiPlayerInfo;
        // Copied from the guest's record so that the claim is matched to this player and differs
        // in colour only.
        pClaim->CopyFrom(*host.pGuest);
        pClaim->m_nColour = c.nClaimed;
        received.InsertSorted(pClaim);
        host.slots.ApplyPlayers(received, true);
        EXPECT_EQ(host.pGuest->m_nColour, c.nKept) << c.nClaimed;
        EXPECT_EQ(host.pHost->m_nColour, 4);
        // ApplyPlayers, unlike ApplyComputerPlayers, leaves the records in the list, so the test
        // has to clear them.
        received.Clear(true);
    }
}
