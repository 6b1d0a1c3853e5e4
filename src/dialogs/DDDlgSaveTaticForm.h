// The question after the player has arranged a formation on the preparation screen: keep it as a
// new formation? Two buttons (or Y and N); the owner reads the answer when the dialog closes and
// stores the formation itself.
#pragma once

#include "ui/DDDialog.h"

class CDDCmdBtn;

constexpr int32_t DIALOG_TYPE_SAVE_TACTIC_FORM = 1;

class CDDDlgSaveTaticForm : public CDDDialog
{
public:
    static constexpr int32_t YES_ID = 0;
    static constexpr int32_t NO_ID = 1;
    static constexpr int32_t QUESTION_TEXT_ID = 4;

    explicit CDDDlgSaveTaticForm(const CPoint2i& position);

    HRESULT Init() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // The answer, once the dialog has closed: 1 for yes.
    BYTE m_bYes = 0;
    CDDCmdBtn* m_pOkButton = nullptr;     // in the dialog's sprites
    CDDCmdBtn* m_pCancelButton = nullptr; // in the dialog's sprites

private:
    CDDCmdBtn* MakeButton(int32_t nID, int32_t nFileID, const CPoint2i& rollover, const CPoint2i& plain,
                          const char* pBexaTag, const char* pYarvTag);
    void Answer(bool bYes);
};
