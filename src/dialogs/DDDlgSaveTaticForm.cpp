/*
 * Builds a question dialog with two buttons and turns keys and clicks into an answer. The
 * constructor runs Init, which creates the background, the question and the buttons; MakeButton
 * picks each button's style and position from the edition flags. SpecificHandleMessage then sends
 * Y, N and completed clicks to Answer, which records m_bYes and requests the close. The active
 * flag of the buttons carries a press from WM_LBUTTONDOWN to WM_LBUTTONUP.
 */
#include "dialogs/DDDlgSaveTaticForm.h"

#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "shell/FileCatalogue.h"
#include "ui/DDCmdBtn.h"
#include "ui/TextBlock.h"

namespace
{
// Above the dialog's own pictures.
constexpr int32_t TATIC_BUTTON_DEPTH = 50;
} // namespace

CDDDlgSaveTaticForm::CDDDlgSaveTaticForm(const CPoint2i& position)
    : CDDDialog(position, DIALOG_TYPE_SAVE_TACTIC_FORM, false)
{
    // Qualified because virtual dispatch stops at this class during construction: an override in a
    // derived class would not run from here.
    CDDDlgSaveTaticForm::Init();
}

HRESULT CDDDlgSaveTaticForm::Init()
{
    LOG_Message(25, "Entering CDDDlgSaveTaticForm::Init\n");
    NewBackground(FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT));
    NewTextBlock(QUESTION_TEXT_ID, DLG_GetTextTemplate("LOCALTEXT_Jusk_TCTC_SAVE_TACTIC_FORM_QUESTION"),
                 CPoint2i(50, 50));
    // Each button has two positions, the first for the roll-over editions and the second for the
    // others: OK goes to (323, 108) or to (333, 298).
    m_pOkButton = MakeButton(YES_ID, FILEID_BUTTON_OK_SMALL, CPoint2i(323, 108), CPoint2i(333, 298),
                             "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK", "LOCALTEXT_Yarv_BUTTON_LABEL_CONFIRM_OK");
    m_pCancelButton = MakeButton(NO_ID, FILEID_BUTTON_CANCEL_SMALL, CPoint2i(433, 108), CPoint2i(433, 298),
                                 "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_CANCEL", "LOCALTEXT_Yarv_BUTTON_LABEL_CANCEL");
    return 0;
}

CDDCmdBtn* CDDDlgSaveTaticForm::MakeButton(int32_t nID, int32_t nFileID, const CPoint2i& rollover,
                                           const CPoint2i& plain, const char* pBexaTag, const char* pYarvTag)
{
    // The editions with roll-over buttons label them; the plain edition's buttons carry their word.
    if (!DLG_IsYarvBexaCirn())
        return NewCmb3(FILE_GetFileName(nFileID), nID, nID, plain.x, plain.y, TATIC_BUTTON_DEPTH, true);
    CDDCmdBtn* pButton = NewRolloverCmb3(FILE_GetFileName(nFileID), nID, nID, rollover.x, rollover.y,
                                         TATIC_BUTTON_DEPTH, true, false, CPoint2i(2, 2));
    if (pButton)
    {
        const char* pTag = DLG_IsBexaFamily() ? pBexaTag : pYarvTag;
        CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate(pTag), nID, CPoint2i(0, 3), pButton->m_nDepth + 1);
        // One block serves as both labels, which DLG_SetButtonLabels allows for when it deletes. A
        // tag without a template gives a null label.
        DLG_SetButtonLabels(pButton, pLabel, pLabel);
    }
    return pButton;
}

void CDDDlgSaveTaticForm::Answer(bool bYes)
{
    // No leaves the same 0 that the field starts with, so only an explicit yes can be read as one.
    m_bYes = bYes ? 1 : 0;
    m_bCloseRequested = true;
}

LRESULT CDDDlgSaveTaticForm::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                   bool& bPassOn)
{
    LOG_Message(25, "Entering CDDDlgSaveTaticForm::HandleMessage\n");
    const CPoint2i point = DLG_PointOf(lParam);
    const auto inside = [&point](const CDDCmdBtn* pButton)
    { return pButton && pButton->ContainsPoint(point, false, false, false); };
    switch (nMessage)
    {
    case WM_CHAR:
        if (wParam == 'Y' || wParam == 'y')
            Answer(true);
        else if (wParam == 'N' || wParam == 'n')
            Answer(false);
        break;
    case WM_LBUTTONDOWN:
        // Both flags are rewritten on each press, so pressing one button, or empty space, disarms
        // the other.
        for (CDDCmdBtn* pButton : {m_pOkButton, m_pCancelButton})
            if (pButton)
                pButton->SetActive(inside(pButton));
        break;
    case WM_LBUTTONUP:
        // Only a button pressed and released under the pointer answers.
        if (m_pOkButton && m_pOkButton->IsActive() && inside(m_pOkButton))
            Answer(true);
        else if (m_pCancelButton && m_pCancelButton->IsActive() && inside(m_pCancelButton))
            Answer(false);
        // Cleared only after the test above has read the flags; a later release without a new
        // press then answers nothing.
        for (CDDCmdBtn* pButton : {m_pOkButton, m_pCancelButton})
            if (pButton)
                pButton->SetActive(false);
        break;
    default:
        break;
    }
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
