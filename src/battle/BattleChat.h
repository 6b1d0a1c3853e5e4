// The chat of a network battle: the line the player types into (opened with 'T', sent with
// Enter) and the lines both players wrote, shown on screen in turn. The screen draws it; the
// lockstep carries the texts. Everything here is the screen's own state, never the battle's:
// chatting changes nothing that the two battles must agree on.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CBattleChat
{
public:
    // Lines kept on screen; a further one pushes the oldest out.
    static constexpr int32_t MAX_LINES = 25;
    // Characters of one chat text (the message carries one unit more, always 0).
    static constexpr int32_t MAX_TEXT = 255;
    // With the input closed, the oldest line leaves after this long, then the next.
    static constexpr DWORD LINE_PERIOD_MS = 2000;
    static constexpr DWORD CARET_BLINK_MS = 500;
    // The scene's text-block ids of the lines.
    static constexpr int32_t FIRST_LINE_ID = 9;
    static constexpr int32_t LAST_LINE_ID = 33;

    struct SLine
    {
        int32_t nID = -1;
        std::u16string text;
    };

    // The width in pixels of a text in the input line's font.
    using FTextWidth = std::function<int32_t(const std::u16string&)>;

    CBattleChat();

    // The input line opens with the player's name as its prefix ("name: ").
    void OpenInput(const std::u16string& playerName);
    bool IsInputOpen() const { return m_bInputOpen; }

    // A typed character while the input is open. Returns true when Enter sent a text: it is in
    // sentText and already listed among the lines. nRight is the screen's width, nInputX the
    // input line's left edge.
    bool HandleChar(WCHAR nChar, const FTextWidth& width, int32_t nRight, int32_t nInputX, DWORD dwNow,
                    std::u16string& sentText);

    // A line from this player or the other; the oldest goes when the list is full.
    void AddLine(const std::u16string& text, DWORD dwNow);

    // Once a pass: the caret blinks while the input is open; otherwise the oldest line leaves
    // once its time is up.
    void Update(DWORD dwNow);

    const std::vector<SLine>& GetLines() const { return m_Lines; }
    const std::u16string& GetInput() const { return m_Input; }
    // The part of the input shown: its end, cut at the front so that it fits the screen.
    std::u16string GetShownInput() const { return m_Input.substr(m_nShownFrom); }
    bool IsCaretVisible() const { return m_bCaretVisible; }
    // The lines' ids that left since the last call (their text blocks go).
    std::vector<int32_t> TakeRemovedIDs();

private:
    void RemoveOldestLine();
    void FitShownInput(const FTextWidth& width, int32_t nRight, int32_t nInputX);
    void CloseInput();

    std::u16string m_Input;
    size_t m_nShownFrom = 0;
    bool m_bInputOpen = false;
    bool m_bCaretVisible = false;
    DWORD m_dwCaretBlinkTime = 0;
    std::vector<SLine> m_Lines;
    std::vector<int32_t> m_FreeLineIDs;
    std::vector<int32_t> m_RemovedIDs;
    DWORD m_dwLineTime = 0;
};

// The chat message of the battle: the type byte and 256 UTF-16LE units, the text zero-padded.
std::vector<BYTE> BTTL3D_PackChatMessage(const std::u16string& text);
// The text of a chat message of the battle's size; control characters read as spaces. False,
// with a log line, for any other size or type.
bool BTTL3D_UnpackChatMessage(const BYTE* pData, DWORD nSize, std::u16string& text);
