/*
 * Checks the lobby's one-line text field, which filters characters by its kind and stops at a
 * maximum length. Typed keys go through HandleChar one at a time, and its result tells the caller
 * whether the text changed, the key was ignored or editing ended. SetText applies the same filter
 * to a whole string.
 */
#include "lobby/LobbyTextField.h"

#include <gtest/gtest.h>

namespace
{
// Results are dropped here, so refused keys simply leave no trace in the text.
void Type(CLobbyTextField& field, const std::u16string& keys)
{
    for (char16_t ch : keys)
        field.HandleChar(ch);
}
} // namespace

TEST(LobbyTextFieldTest, EachFieldTakesItsOwnCharactersUpToItsLength)
{
    struct SCase
    {
        const char* pWhat;
        ELobbyFieldChars eChars;
        int32_t nMax;
        std::u16string typed;
        std::u16string expected;
    };
    // Refused characters take up no room: "80.8a0" loses the dot and the letter and leaves four
    // digits. In the printable field the space and the tilde stay, while U+00E9 and the control
    // character U+0007 go.
    const SCase cases[] = {
        {"address", LOBBY_FIELD_ADDRESS, 20, u"192.168.0.1", u"192.168.0.1"},
        {"address without letters", LOBBY_FIELD_ADDRESS, 20, u"1a9b2.x1 ", u"192.1"},
        {"address drops the 21st", LOBBY_FIELD_ADDRESS, 20, u"123456789.1234567890.", u"123456789.1234567890"},
        {"port digits only", LOBBY_FIELD_DIGITS, 9, u"80.8a0", u"8080"},
        {"port drops the 10th", LOBBY_FIELD_DIGITS, 9, u"1234567890", u"123456789"},
        {"name printable", LOBBY_FIELD_PRINTABLE, 10, u"Jo~ \u00e9\u0007x", u"Jo~ x"},
        {"name drops the 11th", LOBBY_FIELD_PRINTABLE, 10, u"Abcdefghijk", u"Abcdefghij"},
        {"gold drops the 7th", LOBBY_FIELD_DIGITS, 6, u"1234567", u"123456"},
    };
    for (const SCase& c : cases)
    {
        CLobbyTextField field(c.eChars, c.nMax);
        Type(field, c.typed);
        EXPECT_EQ(field.GetText(), c.expected) << c.pWhat;
    }
}

TEST(LobbyTextFieldTest, BackspaceAndEnter)
{
    CLobbyTextField port(LOBBY_FIELD_DIGITS, 9);
    EXPECT_EQ(port.HandleChar(8), LOBBY_CHAR_IGNORED) << "Backspace on nothing changes nothing";
    EXPECT_EQ(port.HandleChar(13), LOBBY_CHAR_END_EDITING) << "Enter in an empty field ends editing";
    Type(port, u"80");
    EXPECT_EQ(port.HandleChar(8), LOBBY_CHAR_CHANGED);
    EXPECT_EQ(port.GetText(), u"8");
    EXPECT_EQ(port.HandleChar(10), LOBBY_CHAR_END_EDITING);

    // The third argument makes both Enter codes, 13 and 10, do nothing while the field is empty;
    // one character is enough to let Enter end editing again.
    CLobbyTextField name(LOBBY_FIELD_PRINTABLE, 10, true);
    EXPECT_EQ(name.HandleChar(13), LOBBY_CHAR_IGNORED) << "the join screen's empty name keeps the focus";
    EXPECT_EQ(name.HandleChar(10), LOBBY_CHAR_IGNORED);
    name.HandleChar(u'K');
    EXPECT_EQ(name.HandleChar(13), LOBBY_CHAR_END_EDITING);
}

TEST(LobbyTextFieldTest, TextGivenFromOutsideKeepsOnlyWhatTheFieldTakes)
{
    CLobbyTextField address(LOBBY_FIELD_ADDRESS, 20);
    address.SetText(u"127.0.0.1; rm -rf / and a very long tail 1234567890");
    // The filter comes before the length limit: nine characters of the address and the ten digits
    // of the tail make 19, which fits in 20. Cutting to 20 first would have lost the tail.
    EXPECT_EQ(address.GetText(), u"127.0.0.11234567890");
    CLobbyTextField full(LOBBY_FIELD_DIGITS, 3);
    full.SetText(u"123");
    EXPECT_EQ(full.HandleChar(u'4'), LOBBY_CHAR_IGNORED);
}
