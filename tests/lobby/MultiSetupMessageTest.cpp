/*
 * Checks the messages that lobby peers exchange before a battle: player lists, closed slots, chat
 * and the start signal. Valid messages are built, read and built again, and the bytes must match.
 * Damaged ones are made from the same builders and then altered, or built from values that only
 * the readers refuse. A reader must use up the message exactly, and on refusal leave its output
 * empty, so that nothing half read reaches the lobby.
 */
#include "lobby/MultiSetupMessage.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The fields are filled before InsertSorted, because a sorted insertion places the record by what
// it holds at that moment. The returned pointer lets a caller set a field that has no parameter,
// such as m_nValue.
CMultiPlayerInfo* AddPlayer(CMultiPlayerInfoList& list, DPNID dpnid, int32_t nSlot, int32_t nTeam, int32_t nColour,
                            int32_t nNation = 3, bool bReady = false)
{
    auto* pPlayer = new CMultiPlayerInfo();
    pPlayer->m_dpnid = dpnid;
    pPlayer->m_nOrderKey = nSlot;
    pPlayer->m_nSide = nTeam;
    pPlayer->m_nColour = nColour;
    pPlayer->m_nNation = nNation;
    pPlayer->m_bFlag = bReady;
    list.InsertSorted(pPlayer);
    return pPlayer;
}

// The builder encodes whatever the list holds, without checking slot, team, colour or nation. That
// is what lets the refusal cases produce well-formed messages with bad values in them.
std::vector<BYTE> PlayersMessage(BYTE nType, const std::function<void(CMultiPlayerInfoList&)>& fill)
{
    CMultiPlayerInfoList list;
    fill(list);
    return MULTISETUP_BuildPlayersMessage(nType, list);
}

// Slots out of range and repeated slots go in as given, so {1, 1} becomes a message with two
// entries.
std::vector<BYTE> ClosedMessage(std::initializer_list<int32_t> slots)
{
    CIntList list;
    for (int32_t n : slots)
        list.Add(n);
    return MULTISETUP_BuildClosedSlotsMessage(list);
}

std::vector<BYTE> WithTrailingByte(std::vector<BYTE> message)
{
    message.push_back(0);
    return message;
}

// Needs a message of at least one byte, since pop_back on an empty vector is undefined.
std::vector<BYTE> CutShort(std::vector<BYTE> message)
{
    message.pop_back();
    return message;
}
} // namespace

TEST(MultiSetupMessageTest, PlayerListsGoRoundWithEveryFieldTheLobbyUses)
{
    for (BYTE nType : {MULTISETUP_MSG_PLAYERS, MULTISETUP_MSG_COMPUTER_PLAYERS})
    {
        CMultiPlayerInfoList sent;
        // The two players differ in id, slot, team, colour, nation and flag, so a reader that
        // mixed up the records would be noticed.
        AddPlayer(sent, 0x1001, 0, 0, 4, 7, true);
        AddPlayer(sent, 0x2002, 1, 1, 0, 12, false)->m_nValue = 2;
        const std::vector<BYTE> message = MULTISETUP_BuildPlayersMessage(nType, sent);
        ASSERT_EQ(message[0], nType);

        CMultiPlayerInfoList received;
        ASSERT_TRUE(MULTISETUP_ReadPlayersMessage(message.data(), static_cast<DWORD>(message.size()), nType, received));
        ASSERT_EQ(received.GetCount(), 2);
        const CMultiPlayerInfo& second = **std::next(received.begin());
        EXPECT_EQ(second.m_dpnid, 0x2002u);
        EXPECT_EQ(second.m_nOrderKey, 1);
        EXPECT_EQ(second.m_nSide, 1);
        EXPECT_EQ(second.m_nColour, 0);
        EXPECT_EQ(second.m_nNation, 12);
        EXPECT_EQ(second.m_nValue, 2);
        EXPECT_TRUE((*received.begin())->m_bFlag);
        // Comparing the bytes also covers encoded fields that the lines above do not check one by
        // one.
        EXPECT_EQ(MULTISETUP_BuildPlayersMessage(nType, received), message) << "built again, the same bytes";
    }
    CMultiPlayerInfoList none;
    // An empty list still produces a message, and reading it counts as success, so the return
    // value alone does not say that there are players.
    const std::vector<BYTE> empty = MULTISETUP_BuildPlayersMessage(MULTISETUP_MSG_COMPUTER_PLAYERS, none);
    EXPECT_TRUE(MULTISETUP_ReadPlayersMessage(empty.data(), static_cast<DWORD>(empty.size()),
                                              MULTISETUP_MSG_COMPUTER_PLAYERS, none))
        << "no computer side is a list of none";
}

TEST(MultiSetupMessageTest, ClosedSlotsStartAndChatGoRound)
{
    const std::vector<BYTE> closed = ClosedMessage({1});
    CIntList slots;
    ASSERT_TRUE(MULTISETUP_ReadClosedSlotsMessage(closed.data(), static_cast<DWORD>(closed.size()), slots));
    EXPECT_EQ(slots.GetCount(), 1);
    EXPECT_TRUE(slots.Contains(1));
    EXPECT_EQ(MULTISETUP_BuildClosedSlotsMessage(slots), closed);

    const std::vector<BYTE> start = MULTISETUP_BuildStartMessage();
    EXPECT_EQ(start, std::vector<BYTE>{MULTISETUP_MSG_START});
    EXPECT_TRUE(MULTISETUP_ReadStartMessage(start.data(), static_cast<DWORD>(start.size())));

    const std::u16string longest(MULTISETUP_CHAT_MAX_CHARS, u'w');
    for (const std::u16string& line : {std::u16string(u"Ready when you are!"), longest, std::u16string()})
    {
        const std::vector<BYTE> chat = MULTISETUP_BuildChatMessage(line);
        // The size is fixed whatever the text: 1 type byte and 201 UTF-16 units of 2 bytes (200
        // characters and the terminator) make 1 + 402 = 403.
        ASSERT_EQ(chat.size(), 403u);
        std::u16string text;
        ASSERT_TRUE(MULTISETUP_ReadChatMessage(chat.data(), static_cast<DWORD>(chat.size()), text));
        EXPECT_EQ(text, line) << "a line of 200 characters arrives whole and terminated";
        EXPECT_EQ(MULTISETUP_BuildChatMessage(text), chat);
    }
    std::u16string text;
    const std::vector<BYTE> cut = MULTISETUP_BuildChatMessage(longest + u"xyz");
    ASSERT_TRUE(MULTISETUP_ReadChatMessage(cut.data(), static_cast<DWORD>(cut.size()), text));
    EXPECT_EQ(text, longest) << "a longer line is cut to 200";
}

TEST(MultiSetupMessageTest, MalformedMessagesAreRefusedAndLeaveNothingBehind)
{
    // A valid pair, on separate slots and teams, so that each message damaged from it is refused
    // for the damage alone.
    const auto twoPlayers = [](CMultiPlayerInfoList& l)
    {
        AddPlayer(l, 1, 0, 0, 4);
        AddPlayer(l, 2, 1, 1, 0);
    };
    std::vector<BYTE> chatUnterminated = MULTISETUP_BuildChatMessage(u"hi");
    // Byte 401 = 1 + 200 * 2 begins the last unit, the one kept for the terminator. The zero after
    // "hi" is not enough: the reader insists that this last unit is zero too.
    chatUnterminated[401] = 'x';
    std::vector<BYTE> wrongVersion = PlayersMessage(MULTISETUP_MSG_PLAYERS, twoPlayers);
    wrongVersion[1] = 2;
    std::vector<BYTE> hugeCount = PlayersMessage(MULTISETUP_MSG_PLAYERS, twoPlayers);
    // The count takes bytes 5 to 8, lowest first. With the two middle bytes still 0 it becomes
    // 0x7F0000FF, a positive number far beyond the records that follow, so the reader has to weigh
    // the count against the bytes it was given.
    hugeCount[5] = 0xFF;
    hugeCount[8] = 0x7F;
    struct SCase
    {
        const char* pWhat;
        BYTE nType;
        std::vector<BYTE> message;
    };
    // Each row names the type the reader is asked for, which need not be the type in the message:
    // one row offers a player list to a reader expecting the computer players.
    const SCase cases[] = {
        {"players: three records", MULTISETUP_MSG_PLAYERS,
         PlayersMessage(MULTISETUP_MSG_PLAYERS,
                        [](CMultiPlayerInfoList& l)
                        {
                            AddPlayer(l, 1, 0, 0, 4);
                            AddPlayer(l, 2, 1, 1, 0);
                            // Slot -1 repeats neither slot 0 nor slot 1, so this row does not
                            // depend on the check for two players on one slot.
                            AddPlayer(l, 3, -1, 1, 1);
                        })},
        {"players: slot 2", MULTISETUP_MSG_PLAYERS,
         PlayersMessage(MULTISETUP_MSG_PLAYERS, [](CMultiPlayerInfoList& l) { AddPlayer(l, 1, 2, 0, 4); })},
        {"players: two on slot 1", MULTISETUP_MSG_PLAYERS,
         PlayersMessage(MULTISETUP_MSG_PLAYERS,
                        [](CMultiPlayerInfoList& l)
                        {
                            // Ids, teams and colours all differ here; only the slot is shared.
                            AddPlayer(l, 1, 1, 0, 4);
                            AddPlayer(l, 2, 1, 1, 0);
                        })},
        {"players: team 2", MULTISETUP_MSG_PLAYERS,
         PlayersMessage(MULTISETUP_MSG_PLAYERS, [](CMultiPlayerInfoList& l) { AddPlayer(l, 1, 0, 2, 4); })},
        {"players: colour 18", MULTISETUP_MSG_PLAYERS,
         PlayersMessage(MULTISETUP_MSG_PLAYERS, [](CMultiPlayerInfoList& l) { AddPlayer(l, 1, 0, 0, 18); })},
        {"players: colour -2", MULTISETUP_MSG_PLAYERS,
         PlayersMessage(MULTISETUP_MSG_PLAYERS, [](CMultiPlayerInfoList& l) { AddPlayer(l, 1, 0, 0, -2); })},
        {"players: nation -5", MULTISETUP_MSG_PLAYERS,
         PlayersMessage(MULTISETUP_MSG_PLAYERS, [](CMultiPlayerInfoList& l) { AddPlayer(l, 1, 0, 0, 1, -5); })},
        {"players: a byte left over", MULTISETUP_MSG_PLAYERS,
         WithTrailingByte(PlayersMessage(MULTISETUP_MSG_PLAYERS, twoPlayers))},
        {"players: a byte short", MULTISETUP_MSG_PLAYERS, CutShort(PlayersMessage(MULTISETUP_MSG_PLAYERS, twoPlayers))},
        {"players: list version 2", MULTISETUP_MSG_PLAYERS, wrongVersion},
        {"players: count beyond the bytes", MULTISETUP_MSG_PLAYERS, hugeCount},
        {"players: read as the other list", MULTISETUP_MSG_COMPUTER_PLAYERS,
         PlayersMessage(MULTISETUP_MSG_PLAYERS, twoPlayers)},
        {"players: type byte alone", MULTISETUP_MSG_PLAYERS, {MULTISETUP_MSG_PLAYERS}},
        {"closed: slot 2", MULTISETUP_MSG_CLOSED_SLOTS, ClosedMessage({2})},
        {"closed: slot -1", MULTISETUP_MSG_CLOSED_SLOTS, ClosedMessage({-1})},
        {"closed: slot 1 twice", MULTISETUP_MSG_CLOSED_SLOTS, ClosedMessage({1, 1})},
        {"closed: three slots", MULTISETUP_MSG_CLOSED_SLOTS, ClosedMessage({0, 1, 0})},
        {"closed: a byte left over", MULTISETUP_MSG_CLOSED_SLOTS, WithTrailingByte(ClosedMessage({1}))},
        {"closed: a byte short", MULTISETUP_MSG_CLOSED_SLOTS, CutShort(ClosedMessage({1}))},
        {"start: with a payload", MULTISETUP_MSG_START, {MULTISETUP_MSG_START, 0}},
        {"start: another type", MULTISETUP_MSG_START, {MULTISETUP_MSG_CHAT}},
        {"chat: unterminated", MULTISETUP_MSG_CHAT, chatUnterminated},
        {"chat: a byte short", MULTISETUP_MSG_CHAT, CutShort(MULTISETUP_BuildChatMessage(u"hi"))},
        {"chat: the battle's size", MULTISETUP_MSG_CHAT, std::vector<BYTE>(DPMSG_CHAT_SIZE_BATTLE, 0)},
        {"empty", MULTISETUP_MSG_CHAT, {}},
    };
    for (const SCase& c : cases)
    {
        // The empty message is passed as a null pointer with size 0, so a reader must check the
        // size before it looks at the type byte.
        const BYTE* pData = c.message.empty() ? nullptr : c.message.data();
        const DWORD nSize = static_cast<DWORD>(c.message.size());
        // Starting from true means that a read has to report the refusal itself for the last check
        // to pass.
        bool bRead = true;
        if (c.nType == MULTISETUP_MSG_PLAYERS || c.nType == MULTISETUP_MSG_COMPUTER_PLAYERS)
        {
            CMultiPlayerInfoList list;
            // The outputs are given something to hold before the read, here and in the branches
            // below. An empty output afterwards then shows that the refusing reader cleared it,
            // not that it was empty all along.
            AddPlayer(list, 9, 0, 0, 4);
            bRead = MULTISETUP_ReadPlayersMessage(pData, nSize, c.nType, list);
            EXPECT_EQ(list.GetCount(), 0) << c.pWhat;
        }
        else if (c.nType == MULTISETUP_MSG_CLOSED_SLOTS)
        {
            CIntList slots;
            slots.Add(0);
            bRead = MULTISETUP_ReadClosedSlotsMessage(pData, nSize, slots);
            EXPECT_EQ(slots.GetCount(), 0) << c.pWhat;
        }
        else if (c.nType == MULTISETUP_MSG_START)
            bRead = MULTISETUP_ReadStartMessage(pData, nSize);
        else
        {
            std::u16string text = u"before";
            bRead = MULTISETUP_ReadChatMessage(pData, nSize, text);
            EXPECT_TRUE(text.empty()) << c.pWhat;
        }
        EXPECT_FALSE(bRead) << c.pWhat;
    }
}

TEST(MultiSetupMessageTest, APeerOfAnotherVersionIsRefused)
{
    // The peer's text comes first and the local one second. The equal pair are separate objects,
    // so it is the text that is compared, and an object never given a text does not match.
    CMyWideString local, same, other, none;
    local.SetText(u"1.02");
    same.SetText(u"1.02");
    other.SetText(u"1.03");
    EXPECT_TRUE(MULTISETUP_IsSameVersion(same, local));
    EXPECT_FALSE(MULTISETUP_IsSameVersion(other, local));
    EXPECT_FALSE(MULTISETUP_IsSameVersion(none, local)) << "a description without a version";
}
