/*
 * Applies typed characters and whole texts to the content of a text box, with Accepts as the one
 * rule for which characters may enter. HandleChar reports what became of each key, so that the
 * caller knows whether to redraw or to end editing.
 */
#include "lobby/LobbyTextField.h"

namespace
{
constexpr WCHAR LOBBY_FIELD_BACKSPACE = 8;
constexpr WCHAR LOBBY_FIELD_LINE_FEED = 10;
constexpr WCHAR LOBBY_FIELD_RETURN = 13;

bool LOBBY_FIELD_IsDigit(WCHAR ch)
{
    return ch >= u'0' && ch <= u'9';
}
} // namespace

// A negative length becomes 0, a field that takes no characters.
CLobbyTextField::CLobbyTextField(ELobbyFieldChars eChars, int32_t nMaxChars, bool bEnterNeedsText)
    : m_eChars(eChars), m_nMaxChars(nMaxChars > 0 ? nMaxChars : 0), m_bEnterNeedsText(bEnterNeedsText)
{
}

bool CLobbyTextField::Accepts(WCHAR ch) const
{
    switch (m_eChars)
    {
    case LOBBY_FIELD_ADDRESS:
        return LOBBY_FIELD_IsDigit(ch) || ch == u'.';
    case LOBBY_FIELD_DIGITS:
        return LOBBY_FIELD_IsDigit(ch);
    case LOBBY_FIELD_PRINTABLE:
        return ch >= u' ' && ch <= u'~';
    }
    return false;
}

ELobbyCharResult CLobbyTextField::HandleChar(WCHAR ch)
{
    // Enter and Backspace are handled before Accepts, which would refuse them as characters.
    if (ch == LOBBY_FIELD_LINE_FEED || ch == LOBBY_FIELD_RETURN)
        return m_bEnterNeedsText && m_text.empty() ? LOBBY_CHAR_IGNORED : LOBBY_CHAR_END_EDITING;
    if (ch == LOBBY_FIELD_BACKSPACE)
    {
        if (m_text.empty())
            return LOBBY_CHAR_IGNORED;
        m_text.pop_back();
        return LOBBY_CHAR_CHANGED;
    }
    if (!Accepts(ch) || static_cast<int32_t>(m_text.size()) >= m_nMaxChars)
        return LOBBY_CHAR_IGNORED;
    m_text.push_back(static_cast<char16_t>(ch));
    return LOBBY_CHAR_CHANGED;
}

void CLobbyTextField::SetText(const std::u16string& text)
{
    m_text.clear();
    // Refused characters are skipped and do not count towards the length: "1a2b3" in a digits
    // field of two gives "12".
    for (char16_t ch : text)
        if (Accepts(ch) && static_cast<int32_t>(m_text.size()) < m_nMaxChars)
            m_text.push_back(ch);
}
