// A question with a column (or columns) of exclusive options and OK and Cancel: the player picks
// one option and confirms. The dialog only records the choice and asks to be closed; its holder
// reads m_bAccepted, m_nChosenOption (1-based, -1 after Cancel or without a pick) and, when a value
// list was given, m_nChosenValue.
#pragma once

#include "foundation/IntList.h"
#include "foundation/MyString.h"
#include "ui/DDDialog.h"

struct SMessageOptionsLayout
{
    // Where the first option stands; the gap between rows and the distance between columns.
    CPoint2i ptOptions;
    int32_t nRowGap = 10;
    int32_t nPerColumn = 5;
    int32_t nColumnDistance = 195;
    // (-1, -1): the default place (Cancel right of OK).
    CPoint2i ptOk{-1, -1};
    CPoint2i ptCancel{-1, -1};
    bool bShowOk = true;
    bool bShowCancel = false;
    CPoint2i ptMessage{65, 27};
    // Bit value 2: the stamp.
    int32_t dwStyle = 0;
    // 0x1800: OK and Cancel labels; 0x600: Yes and No.
    int32_t dwLabelStyle = 0x1800;
};

class CDDDlgMessageWithOptions : public CDDDialog
{
public:
    static constexpr int32_t DIALOG_TYPE = 13;
    static constexpr int32_t ID_OK = 0;
    static constexpr int32_t ID_CANCEL = 1;
    // Option n (from 1) is the button of id FIRST_OPTION_ID + n - 1.
    static constexpr int32_t FIRST_OPTION_ID = 2;
    static constexpr int32_t ID_MESSAGE = 8;
    static constexpr int32_t STYLE_STAMP = 2;

    // The options are text indices of their labels, in display order (copied); the values (may be
    // null) pair with them. The message by its tag (null: none).
    CDDDlgMessageWithOptions(const CPoint2i& position, const char* pMessageTag, const CIntList* pOptions,
                             const char* pBackground, const CIntList* pValues, const SMessageOptionsLayout& layout);

    HRESULT Init() override;
    // A release over an option picks it (the others are released); over OK it confirms the pick,
    // over Cancel it cancels. Then the dialog base's handling.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // Picks option n (from 1) as a click would; false outside 1..count.
    bool ChooseOption(int32_t nOption);
    // OK (true) or Cancel (false) as a click would; OK without a pick does nothing.
    void Answer(bool bOk);
    int32_t GetOptionCount() const { return m_lstOptions.GetCount(); }
    const SMessageOptionsLayout& GetLayout() const { return m_Layout; }

    bool m_bAccepted = false;
    int32_t m_nChosenOption = -1;
    int32_t m_nChosenValue = -1;
    // Free for the opener: what the question is about.
    int32_t m_nUserData = 0;

protected:
    CIntList m_lstOptions;
    CIntList m_lstValues;
    CMyString m_strBackground;
    CMyString m_strMessageTag;
    SMessageOptionsLayout m_Layout;

private:
    void BuildOptions();
    void BuildButtons();
    CDDCmdBtn* GetOptionButton(int32_t nOption) const;
    void KeepClearOfOptions(CDDSprite& button);
};
