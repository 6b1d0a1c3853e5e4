// The chat of a network battle: its message's bytes, the typed line, and the lines on screen in
// their turn.
#include "battle/BattleChat.h"
#include "shell/DPlayMessage.h"

#include <gtest/gtest.h>

namespace
{
// Every character 8 pixels wide.
int32_t Width(const std::u16string& text)
{
    return 8 * static_cast<int32_t>(text.size());
}

constexpr int32_t RIGHT = 1024;
constexpr int32_t LEFT = 5;

// Types the characters; the text sent by an Enter among them, if any.
std::u16string Type(CBattleChat& chat, const std::u16string& keys, int32_t nRight = RIGHT, DWORD dwNow = 0)
{
    std::u16string sent;
    for (WCHAR nChar : keys)
        chat.HandleChar(nChar, Width, nRight, LEFT, dwNow, sent);
    return sent;
}

std::u16string LineText(int32_t n)
{
    return u"line " + std::u16string(1, static_cast<char16_t>(u'a' + n % 26));
}
} // namespace

TEST(BattleChatTest, TheMessageCarriesAtMost255CharactersAndAZeroUnitLast)
{
    const std::u16string longText(300, u'x');
    const std::vector<BYTE> message = BTTL3D_PackChatMessage(longText);
    ASSERT_EQ(message.size(), DPMSG_CHAT_SIZE_BATTLE);
    EXPECT_EQ(message[0], DPMSG_CHAT);
    EXPECT_EQ(message[1 + 2 * 254], 'x');
    EXPECT_EQ(message[511], 0);
    EXPECT_EQ(message[512], 0);
    EXPECT_TRUE(DPLAY_CheckMessage(message.data(), static_cast<DWORD>(message.size())));
    std::u16string read;
    ASSERT_TRUE(BTTL3D_UnpackChatMessage(message.data(), static_cast<DWORD>(message.size()), read));
    EXPECT_EQ(read, std::u16string(255, u'x'));

    // Little-endian units; a peer's control characters are shown as spaces.
    std::vector<BYTE> odd = BTTL3D_PackChatMessage(u"a\nb\u0141");
    EXPECT_EQ(odd[7], 0x41);
    EXPECT_EQ(odd[8], 0x01);
    ASSERT_TRUE(BTTL3D_UnpackChatMessage(odd.data(), static_cast<DWORD>(odd.size()), read));
    EXPECT_EQ(read, u"a b\u0141");

    // The lobby's and the preparation's chat are not the battle's.
    const std::vector<BYTE> lobby(DPMSG_CHAT_SIZE_LOBBY, 0);
    const std::vector<BYTE> cut(message.begin(), message.end() - 2);
    for (const std::vector<BYTE>* pBytes : {&lobby, &cut})
        EXPECT_FALSE(BTTL3D_UnpackChatMessage(pBytes->data(), static_cast<DWORD>(pBytes->size()), read));
}

TEST(BattleChatTest, TheInputLineTakesPrintableCharactersThatFitAndEnterSendsIt)
{
    CBattleChat chat;
    EXPECT_EQ(Type(chat, u"hi\r"), u"") << "a closed line takes nothing";
    chat.OpenInput(u"Ann");
    EXPECT_EQ(chat.GetInput(), u"Ann: ");
    Type(chat, u"ab\tc\x7f\b");
    EXPECT_EQ(chat.GetInput(), u"Ann: ab") << "tab and delete ignored, backspace removes";
    Type(chat, u"\b\b\b\b\b\b\b");
    EXPECT_EQ(chat.GetInput(), u"") << "backspace eats the prefix too, and stops at nothing";
    EXPECT_EQ(Type(chat, u"\r"), u"") << "an empty line sends nothing";
    EXPECT_FALSE(chat.IsInputOpen());
    EXPECT_TRUE(chat.GetLines().empty());

    // On a screen 100 pixels wide the text, a new character and the caret must fit: (5 + 8 * 12 <= 100).
    chat.OpenInput(u"Ann");
    Type(chat, std::u16string(20, u'z'), 100);
    EXPECT_EQ(chat.GetInput().size(), 10u);
    EXPECT_EQ(Type(chat, u"\n", 100), u"Ann: zzzzz");
    EXPECT_FALSE(chat.IsInputOpen());
    ASSERT_EQ(chat.GetLines().size(), 1u);
    EXPECT_EQ(chat.GetLines()[0].text, u"Ann: zzzzz") << "the sender sees his own line";

    // At most 255 characters on a wide screen.
    chat.OpenInput(u"B");
    Type(chat, std::u16string(400, u'q'), 100000);
    EXPECT_EQ(chat.GetInput().size(), 255u);
}

TEST(BattleChatTest, TheInputShowsItsEndWhenTheNameAloneIsTooWide)
{
    CBattleChat chat;
    chat.OpenInput(std::u16string(20, u'N'));
    Type(chat, u"\b", 100);
    // 21 characters (168 pixels) do not fit 95: the shown text starts where 11 of them remain.
    EXPECT_EQ(chat.GetShownInput().size(), 11u);
}

TEST(BattleChatTest, TwentyFiveLinesAtMostTheOldestGoesFirst)
{
    CBattleChat chat;
    for (int32_t n = 0; n < CBattleChat::MAX_LINES; ++n)
        chat.AddLine(LineText(n), 0);
    EXPECT_TRUE(chat.TakeRemovedIDs().empty());
    EXPECT_EQ(chat.GetLines().front().nID, CBattleChat::FIRST_LINE_ID);
    EXPECT_EQ(chat.GetLines().back().nID, CBattleChat::LAST_LINE_ID);
    // The 26th received line takes the oldest one's id.
    chat.AddLine(u"newest", 0);
    ASSERT_EQ(chat.GetLines().size(), 25u);
    EXPECT_EQ(chat.GetLines().front().text, LineText(1));
    EXPECT_EQ(chat.GetLines().back().text, u"newest");
    EXPECT_EQ(chat.GetLines().back().nID, CBattleChat::FIRST_LINE_ID);
    EXPECT_EQ(chat.TakeRemovedIDs(), std::vector<int32_t>{CBattleChat::FIRST_LINE_ID});
    // A typed line while 25 are shown replaces the oldest too.
    chat.OpenInput(u"Me");
    Type(chat, u"x\r");
    EXPECT_EQ(chat.GetLines().size(), 25u);
    EXPECT_EQ(chat.GetLines().back().text, u"Me: x");
    EXPECT_EQ(chat.GetLines().front().text, LineText(2));
}

TEST(BattleChatTest, LinesLeaveInTurnOnlyWhileTheInputIsClosed)
{
    CBattleChat chat;
    chat.AddLine(u"one", 1000);
    chat.AddLine(u"two", 1500);
    chat.OpenInput(u"Me");
    // Open: nothing expires; the caret blinks every half second.
    const bool bCaret = chat.IsCaretVisible();
    chat.Update(10000);
    EXPECT_EQ(chat.GetLines().size(), 2u);
    EXPECT_NE(chat.IsCaretVisible(), bCaret);
    chat.Update(10200);
    EXPECT_NE(chat.IsCaretVisible(), bCaret) << "not yet half a second";
    chat.Update(10500);
    EXPECT_EQ(chat.IsCaretVisible(), bCaret);
    Type(chat, u"\r");
    EXPECT_EQ(chat.GetLines().size(), 3u);
    // Closed: the oldest goes 2 s after the first line's start, the next 2 s later.
    chat.Update(10600);
    EXPECT_EQ(chat.GetLines().size(), 2u) << "the first line's time ran out while the input was open";
    chat.Update(12599);
    EXPECT_EQ(chat.GetLines().size(), 2u);
    chat.Update(12600);
    ASSERT_EQ(chat.GetLines().size(), 1u);
    EXPECT_EQ(chat.GetLines()[0].text, u"Me: ");
}
