// One line of text typed by the player: a title, an entry bar with the text so far and a blinking
// caret, and OK and Cancel buttons. It edits the caller's narrow buffer in place: the initial text
// on entry, the result after OK or Enter, empty after Cancel. Characters a file name may not hold
// are refused, as is anything past the buffer or past the entry bar.
#pragma once

#include "ui/DDDialog.h"

constexpr int32_t USER_INPUT_ID_OK = 0;
constexpr int32_t USER_INPUT_ID_CANCEL = 1;
constexpr int32_t USER_INPUT_ID_ENTRY_BAR = 2;
constexpr int32_t USER_INPUT_ID_STAMP = 3;
constexpr int32_t USER_INPUT_TEXT_TITLE = 0;
constexpr int32_t USER_INPUT_TEXT_ENTRY = 1;
constexpr int32_t USER_INPUT_TEXT_CARET = 2;
// The caret toggles once more than this many milliseconds have passed.
constexpr DWORD USER_INPUT_BLINK_MS = 499;
// The font of the typed text.
constexpr int32_t USER_INPUT_FONT = 0;
constexpr const char* USER_INPUT_ENTRY_BAR_IMAGE = "images\\cmn\\dlgUserInput_EntryBar.bmp";

class CDDDlgUserInput : public CDDDialog
{
public:
    // nMaxLength is the size of the caller's buffer, terminator included.
    CDDDlgUserInput(const CPoint2i& position, const CPoint2i& ptOK, const CPoint2i& ptCancel, const CPoint2i& ptTitle,
                    const CPoint2i& ptEntryBar, char* pText, int32_t nMaxLength, const char* pTitleTag,
                    const char* pBackground, const char* pEntryBarImage);
    ~CDDDlgUserInput() override;

    HRESULT Init() override { return 0; }
    // The caret blink, then the base's roll-over update.
    HRESULT UpdateRollover() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // Characters a file name may not hold.
    static bool IsRefusedCharacter(char c);

    BYTE m_bOK = 0;
    CDDCmdBtn* m_pOKButton = nullptr;     // owned by the dialog's sprites
    CDDCmdBtn* m_pCancelButton = nullptr; // owned by the dialog's sprites
    int32_t m_nMaxLength = 0;
    char* m_szText = nullptr; // the caller's
    DWORD m_dwLastBlink = 0;

private:
    void Build(const CPoint2i& ptOK, const CPoint2i& ptCancel, const CPoint2i& ptTitle, const CPoint2i& ptEntryBar,
               const char* pTitleTag, const char* pBackground, const char* pEntryBarImage);
    void TypeCharacter(char c);
    void Backspace();
    // The pixel width of a text in the entry's font (0 without the font).
    int32_t TextWidth(const std::u16string& text) const;
    // x of the entry bar's right edge less 10: the typed text must end before it.
    int32_t GetRightLimit() const;
    void ShowText(const std::u16string& shown);
    void PlaceCaret();
    void Close(bool bOK);

    // -1, or the button the last press went down on.
    int32_t m_nPressedButton = -1;
};
