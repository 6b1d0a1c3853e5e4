// The content of one text box of the join or host screen: which characters it takes, how long it
// may grow, and what Enter and Backspace do. The screen keeps the box's picture, its text block
// and the caret; this class decides what a typed character does to the text.
#pragma once

#include "platform/WinTypes.h"

#include <string>

enum ELobbyFieldChars
{
    LOBBY_FIELD_ADDRESS,   // '0' to '9' and '.'
    LOBBY_FIELD_DIGITS,    // '0' to '9'
    LOBBY_FIELD_PRINTABLE, // ' ' to '~'
};

enum ELobbyCharResult
{
    LOBBY_CHAR_IGNORED,     // nothing changed (a refused character, a full field, Backspace on nothing)
    LOBBY_CHAR_CHANGED,     // the text changed: the screen shows it and moves the caret to its end
    LOBBY_CHAR_END_EDITING, // Enter: the field loses the focus
};

class CLobbyTextField
{
public:
    // bEnterNeedsText: Enter ends editing only when the field is not empty (the join screen's
    // player name, which the lobby needs).
    CLobbyTextField(ELobbyFieldChars eChars, int32_t nMaxChars, bool bEnterNeedsText = false);

    ELobbyCharResult HandleChar(WCHAR ch);
    bool Accepts(WCHAR ch) const;
    // The text as given, keeping only the characters the field takes, up to its length.
    void SetText(const std::u16string& text);
    const std::u16string& GetText() const { return m_text; }
    int32_t GetMaxChars() const { return m_nMaxChars; }

private:
    ELobbyFieldChars m_eChars = LOBBY_FIELD_PRINTABLE;
    int32_t m_nMaxChars = 0;
    bool m_bEnterNeedsText = false;
    std::u16string m_text;
};
