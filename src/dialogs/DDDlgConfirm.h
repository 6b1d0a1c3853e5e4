// The yes/no (or OK/Cancel) question of the whole program: a background, one message, the stamp
// of the Cirn, Bexa and Dolv editions, and at most two buttons, answered by a click or by the Y
// and N keys. The dialog only records the answer and asks to be closed; its holder reads m_bYes
// (and m_bButton2 .. m_bButton5 for derived dialogs with more buttons) when it closes it.
#pragma once

#include "foundation/MyString.h"
#include "ui/DDDialog.h"

// m_dwFlags: which buttons exist and which standard labels they carry.
constexpr int32_t CONFIRM_FLAG_BUTTON_YES = 0x1;
constexpr int32_t CONFIRM_FLAG_BUTTON_NO = 0x2;
constexpr int32_t CONFIRM_FLAG_LABEL_YES = 0x200;
constexpr int32_t CONFIRM_FLAG_LABEL_NO = 0x400;
constexpr int32_t CONFIRM_FLAG_LABEL_OK = 0x800;      // only without CONFIRM_FLAG_LABEL_YES
constexpr int32_t CONFIRM_FLAG_LABEL_CANCEL = 0x1000; // only without CONFIRM_FLAG_LABEL_NO
constexpr int32_t CONFIRM_FLAGS_YES_NO = 0x603;
constexpr int32_t CONFIRM_FLAGS_OK_CANCEL = 0x1803;

// Sprite and text-block ids inside the dialog.
constexpr int32_t CONFIRM_ID_BUTTON_YES = 0;
constexpr int32_t CONFIRM_ID_BUTTON_NO = 1;
constexpr int32_t CONFIRM_ID_STAMP = 6;
constexpr int32_t CONFIRM_ID_MESSAGE = 8;
constexpr int32_t CONFIRM_MESSAGE_DEPTH = 32667;

class CDDDlgConfirm : public CDDDialog
{
public:
    // The message by its text index (-1: none) and optional custom labels by text index (-1:
    // none); builds at once.
    CDDDlgConfirm(const CPoint2i& position, const char* pBackground, const char* pButton1Image,
                  const char* pButton2Image, const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                  const CPoint2i& ptButton2, int32_t nMessageTextIndex, int32_t nButton1InactiveLabel,
                  int32_t nButton1ActiveLabel, int32_t nButton2InactiveLabel, int32_t nButton2ActiveLabel,
                  int32_t dwFlags, bool bRollover);
    // The message by its tag, drawn above everything else of the dialog; builds at once.
    CDDDlgConfirm(const CPoint2i& position, const char* pBackground, const char* pButton1Image,
                  const char* pButton2Image, const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                  const CPoint2i& ptButton2, const char* pMessageTag, bool bFullScreen, int32_t dwFlags,
                  bool bRollover);
    // The question by its message key, made on the heap for the dialog slot of a screen.
    static CDDDlgConfirm* CDDDlgConfirmWithMessageKey(const CPoint2i& position, const char* pBackground,
                                                      const char* pButton1Image, const char* pButton2Image,
                                                      const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                                                      const CPoint2i& ptButton2, const char* pMessageTag,
                                                      bool bFullScreen, int32_t dwFlags, bool bRollover);
    ~CDDDlgConfirm() override;

    HRESULT Init() override;
    HRESULT InitWithMessageKey(const char* pBackground, const char* pMessageTag);
    // Y and N keys; presses show a button pressed, and a release over the button that was pressed
    // answers with its id. Every message then goes to the dialog base.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    BYTE m_bYes = 0;
    BYTE m_bButton2 = 0;
    BYTE m_bButton3 = 0;
    BYTE m_bButton4 = 0;
    BYTE m_bButton5 = 0;
    CMyString m_strBackground;
    CMyString m_strButton1Image;
    CMyString m_strButton2Image;
    CPoint2i m_ptMessage;
    CPoint2i m_ptButton1;
    CPoint2i m_ptButton2;
    int32_t m_nMessageTextIndex = -1;
    int32_t m_nButton1InactiveLabel = -1;
    int32_t m_nButton1ActiveLabel = -1;
    int32_t m_nButton2InactiveLabel = -1;
    int32_t m_nButton2ActiveLabel = -1;
    int32_t m_dwFlags = 0;
    BYTE m_bRollover = 0;

protected:
    // The contents from a background and a message template (null: no message).
    void Build(const char* pBackground, const CTextBlock* pMessage, bool bMessageOnTop);
    // Takes the answer from the id of the button released over and asks to be closed.
    void Answer(int32_t nButtonID);

private:
    CDDCmdBtn* MakeButton(int32_t nID, const char* pImage, const CPoint2i& point);
    void LabelButton(CDDCmdBtn* pButton, const char* pTag, int32_t nTagLabelID, int32_t nInactiveIndex,
                     int32_t nInactiveID, int32_t nActiveIndex, int32_t nActiveID);

    // The button the last press went down on, -1 for none: only a release over it answers, so a
    // button lit by the mouse passing over it is never taken for pressed.
    int32_t m_nPressedButton = -1;
};
