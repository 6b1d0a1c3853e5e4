/*
 * Edits one line of text directly in the caller's buffer while keeping an entry block, a caret and
 * an entry bar in step with it. The constructor stores the buffer and calls Build, which creates
 * the controls. After that SpecificHandleMessage sends characters to TypeCharacter or Backspace,
 * which change the buffer and then redraw through ShowText and PlaceCaret. Enter and the buttons
 * end in Close, which sets m_bOK and the close request, while UpdateRollover blinks the caret. The
 * buffer must outlive the dialog, since it is read and written until the close.
 */
#include "dialogs/DDDlgUserInput.h"

#include "dialogs/DialogHelpers.h"
#include "foundation/CodePage1252.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "ui/GameFont.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <cstring>
#include <string>
#include <tuple>

namespace
{
constexpr int32_t kButtonDepth = 2000;
constexpr int32_t kRightMargin = 10;
constexpr WPARAM kBackspace = 8;

// A null text gives an empty string. The cast to BYTE matters where char is signed: the byte 0xE9
// would otherwise arrive as -23 instead of 233.
std::u16string Widen(const char* pText)
{
    std::u16string text;
    for (const char* p = pText; p && *p; ++p)
        text += CP1252_ToWide(static_cast<BYTE>(*p));
    return text;
}
} // namespace

CDDDlgUserInput::CDDDlgUserInput(const CPoint2i& position, const CPoint2i& ptOK, const CPoint2i& ptCancel,
                                 const CPoint2i& ptTitle, const CPoint2i& ptEntryBar, char* pText, int32_t nMaxLength,
                                 const char* pTitleTag, const char* pBackground, const char* pEntryBarImage)
    : CDDDialog(position, DIALOG_TYPE_USER_INPUT, false), m_nMaxLength(nMaxLength), m_szText(pText)
{
    // All controls are made here, not in Init, which only returns 0. The initializer list has
    // already set m_szText, which Build reads for the first display.
    Build(ptOK, ptCancel, ptTitle, ptEntryBar, pTitleTag, pBackground, pEntryBarImage);
}

CDDDlgUserInput::~CDDDlgUserInput() = default;

bool CDDDlgUserInput::IsRefusedCharacter(char c)
{
    // strchr also finds the terminator of the list, so without the first test '\0' would count as
    // refused.
    return c != '\0' && std::strchr("\"*/:<>?\\|", c) != nullptr;
}

void CDDDlgUserInput::Build(const CPoint2i& ptOK, const CPoint2i& ptCancel, const CPoint2i& ptTitle,
                            const CPoint2i& ptEntryBar, const char* pTitleTag, const char* pBackground,
                            const char* pEntryBarImage)
{
    LOG_Message(25, "Entering CDDDlgUserInput::Init\n");
    NewBackground(FILE_GetPath(pBackground).c_str());
    std::string okImage = FILE_GetFileName(FILEID_BUTTON_OK_SMALL);
    std::string cancelImage = FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL);
    if (DLG_IsYarvBexaCirn())
    {
        bool bYarv = DLG_IsYarvEdition();
        m_pOKButton = NewRolloverCmb3(okImage.c_str(), USER_INPUT_ID_OK, USER_INPUT_ID_OK, ptOK.x, ptOK.y, kButtonDepth,
                                      true, false, CPoint2i(2, 2));
        m_pCancelButton = NewRolloverCmb3(cancelImage.c_str(), USER_INPUT_ID_CANCEL, USER_INPUT_ID_CANCEL, ptCancel.x,
                                          ptCancel.y, kButtonDepth, true, false, CPoint2i(2, 2));
        const char* pOkTag = bYarv ? "LOCALTEXT_Yarv_BUTTON_LABEL_CONFIRM_OK" : "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK";
        const char* pCancelTag =
            bYarv ? "LOCALTEXT_Yarv_BUTTON_LABEL_CANCEL" : "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_CANCEL";
        // The label ids 0 and 1 match the ids of the two buttons. A button that could not be
        // created is skipped before any label is allocated for it.
        for (auto [pButton, pTag, nID] :
             {std::tuple{m_pOKButton, pOkTag, 0}, std::tuple{m_pCancelButton, pCancelTag, 1}})
        {
            if (!pButton)
                continue;
            pButton->SetRefPoint(CPoint2i(0, 3));
            CTextBlock* pLabel =
                DLG_CopyTextBlock(DLG_GetTextTemplate(pTag), nID, CPoint2i(0, 3), pButton->m_nDepth + 1);
            DLG_SetButtonLabels(pButton, pLabel, pLabel);
        }
    }
    else
    {
        m_pOKButton = NewCmb3(okImage.c_str(), USER_INPUT_ID_OK, USER_INPUT_ID_OK, ptOK.x, ptOK.y, kButtonDepth, true);
        m_pCancelButton = NewCmb3(cancelImage.c_str(), USER_INPUT_ID_CANCEL, USER_INPUT_ID_CANCEL, ptCancel.x,
                                  ptCancel.y, kButtonDepth, true);
    }
    if (const CTextBlock* pTitle = DLG_GetTextTemplate(pTitleTag))
        NewTextBlock(USER_INPUT_TEXT_TITLE, pTitle, ptTitle);

    std::u16string text = Widen(m_szText);
    if (CTextBlock* pEntry =
            NewTextBlockFromText(USER_INPUT_TEXT_ENTRY, USER_INPUT_FONT, text.c_str(), ptEntryBar + CPoint2i(5, 1)))
    {
        pEntry->SetText(text); // shown unwrapped, as typed
        pEntry->SetVisible(true);
        pEntry->m_nDepth = kButtonDepth;
    }
    // The image has one row of two cells, and the bar shows the second. Its depth of 1 differs
    // from the kButtonDepth given to the text and caret. GetRightLimit later finds this sprite by
    // its id.
    if (CDDImageSet* pSet = NewImageSet(pEntryBarImage, USER_INPUT_ID_ENTRY_BAR, 1, 2, false))
        if (CDDSprite* pBar = NewSprite2(pSet, USER_INPUT_ID_ENTRY_BAR, ptEntryBar.x, ptEntryBar.y, 1))
        {
            pBar->SetVisible(true);
            pBar->SetCellColumn(1);
        }
    if (CTextBlock* pCaret = NewTextBlockFromText(USER_INPUT_TEXT_CARET, USER_INPUT_FONT, u"_", CPoint2i(0, 0)))
        pCaret->m_nDepth = kButtonDepth;
    // Needs both the entry and the caret block to exist; the caret's (0, 0) above is only a
    // placeholder until this call.
    PlaceCaret();
    if (DLG_IsBexaFamily())
        NewImageSetSprite(GAME_GetEditionPath(DIALOG_STAMP_IMAGE), USER_INPUT_ID_STAMP, USER_INPUT_ID_STAMP, 1, 1, 30,
                          25, 1, true);
}

int32_t CDDDlgUserInput::TextWidth(const std::u16string& text) const
{
    CGameFont* pFont = UI_GetFont(USER_INPUT_FONT);
    return pFont ? pFont->GetTextSize(text.c_str(), 1).cx : 0;
}

int32_t CDDDlgUserInput::GetRightLimit() const
{
    // A bar at x 100 that is 300 wide gives 100 + 300 - 10 = 390. Without a bar the limit is 0, so
    // TypeCharacter turns away any text that would end to the right of x 0.
    CDDSprite* pBar = GetSprite(USER_INPUT_ID_ENTRY_BAR);
    return pBar ? pBar->m_nX + pBar->m_nWidth - kRightMargin : 0;
}

void CDDDlgUserInput::ShowText(const std::u16string& shown)
{
    if (CTextBlock* pEntry = GetTextBlock(USER_INPUT_TEXT_ENTRY))
    {
        pEntry->SetText(shown);
        pEntry->SetVisible(true);
    }
    PlaceCaret();
}

void CDDDlgUserInput::PlaceCaret()
{
    CTextBlock* pEntry = GetTextBlock(USER_INPUT_TEXT_ENTRY);
    CTextBlock* pCaret = GetTextBlock(USER_INPUT_TEXT_CARET);
    if (!pEntry || !pCaret)
        return;
    // Measures the text on display, not m_szText, because Backspace may be showing only the tail
    // of the buffer.
    pCaret->m_nX = pEntry->m_nX + TextWidth(pEntry->GetTextString());
    pCaret->m_nY = pEntry->m_nY;
}

void CDDDlgUserInput::Backspace()
{
    // Needs a non-null buffer, which the WM_CHAR branch checks before calling.
    size_t nLength = std::strlen(m_szText);
    if (nLength == 0)
        return;
    m_szText[nLength - 1] = '\0';
    // Only the tail that fits before the bar's end is shown.
    std::u16string shown = Widen(m_szText);
    // Characters are dropped from the front of the displayed copy only; the buffer keeps them.
    // With the entry at x 105 and a limit of 390, the loop stops once the width is below 285 or
    // nothing is left.
    CTextBlock* pEntry = GetTextBlock(USER_INPUT_TEXT_ENTRY);
    int32_t x = pEntry ? pEntry->m_nX : 0;
    while (!shown.empty() && x + TextWidth(shown) >= GetRightLimit())
        shown.erase(0, 1);
    ShowText(shown);
}

void CDDDlgUserInput::TypeCharacter(char c)
{
    size_t nLength = std::strlen(m_szText);
    // The last byte is kept for the terminator: a size of 16 accepts 15 characters. The size must
    // be tested for zero or less first, because 0 - 1 cast to size_t becomes a huge number and the
    // length test would never refuse.
    if (m_nMaxLength <= 0 || nLength >= static_cast<size_t>(m_nMaxLength - 1) || IsRefusedCharacter(c))
        return;
    // The candidate is built and measured before the buffer is touched, so a refusal needs no
    // undo. A text ending exactly on the limit is still accepted.
    std::u16string typed = Widen(m_szText) + CP1252_ToWide(static_cast<BYTE>(c));
    CTextBlock* pEntry = GetTextBlock(USER_INPUT_TEXT_ENTRY);
    int32_t x = pEntry ? pEntry->m_nX : 0;
    if (x + TextWidth(typed) > GetRightLimit())
        return; // past the entry bar: the text stays as it was
    // The new character replaces the old terminator. The length test above guarantees that index
    // nLength + 1 is still inside the buffer.
    m_szText[nLength] = c;
    m_szText[nLength + 1] = '\0';
    ShowText(typed);
}

void CDDDlgUserInput::Close(bool bOK)
{
    m_bOK = bOK ? 1 : 0;
    // Cancelling discards the initial text too, not just the player's changes. The size test
    // ensures there is room for the one byte written.
    if (!bOK && m_szText && m_nMaxLength > 0)
        m_szText[0] = '\0';
    m_bCloseRequested = true;
}

HRESULT CDDDlgUserInput::UpdateRollover()
{
    DWORD dwNow = SYS_GetTime();
    // Unsigned subtraction survives the clock wrapping to zero: from 0xFFFFFF00 to 100 is 356 ms,
    // which does not toggle yet. The comparison is strict, so 499 does not toggle and 500 does.
    if (dwNow - m_dwLastBlink > USER_INPUT_BLINK_MS)
    {
        if (CTextBlock* pCaret = GetTextBlock(USER_INPUT_TEXT_CARET))
            pCaret->SetVisible(!pCaret->IsVisible());
        m_dwLastBlink = dwNow;
    }
    return CDDDialog::UpdateRollover();
}

LRESULT CDDDlgUserInput::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    LOG_Message(25, "CDDDlgUserInput DDDlgOptions::HandleMessage\n");
    bPassOn = false;
    CPoint2i point = DLG_PointOf(lParam);
    CDDCmdBtn* buttons[] = {m_pOKButton, m_pCancelButton};
    // A null buffer turns off all typing, including Enter, while the buttons still work.
    if (nMessage == WM_CHAR && m_szText)
    {
        if (wParam == kBackspace)
            Backspace();
        else if (wParam == 10 || wParam == 13)
        {
            // Enter hides the caret even when the text is empty and the dialog stays open;
            // UpdateRollover brings it back at the next blink. An empty text is refused only here:
            // a click on OK closes without this test.
            if (CTextBlock* pCaret = GetTextBlock(USER_INPUT_TEXT_CARET))
                pCaret->SetVisible(false);
            if (m_szText[0] != '\0')
                Close(true);
        }
        else if (wParam >= 32 && wParam <= 126)
            TypeCharacter(static_cast<char>(wParam));
    }
    else if (nMessage == WM_LBUTTONDOWN)
    {
        if (CTextBlock* pCaret = GetTextBlock(USER_INPUT_TEXT_CARET))
            pCaret->SetVisible(true);
        // Forgets any earlier press, so a press outside both buttons leaves -1, which matches
        // neither id.
        m_nPressedButton = -1;
        for (CDDCmdBtn* pButton : buttons)
        {
            if (!pButton)
                continue;
            bool bInside = pButton->ContainsPoint(point, false, false, false);
            pButton->SetActive(bInside);
            if (bInside)
                m_nPressedButton = pButton->m_nID;
        }
    }
    else if (nMessage == WM_LBUTTONUP)
    {
        // Only the button the press went down on answers, and only when released over it.
        for (CDDCmdBtn* pButton : buttons)
            if (pButton && pButton->IsActive() && pButton->m_nID == m_nPressedButton &&
                pButton->ContainsPoint(point, false, false, false))
            {
                // The button's identity gives the answer: OK passes true, Cancel false. Leaving
                // the loop at once means a release can answer only once.
                Close(pButton == m_pOKButton);
                break;
            }
        // Runs after the answer loop because that loop reads the active flags.
        for (CDDCmdBtn* pButton : buttons)
            if (pButton)
                pButton->SetActive(false);
        m_nPressedButton = -1;
    }
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
