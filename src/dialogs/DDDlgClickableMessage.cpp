/*
 * Builds a background with one text block in its constructor and asks to be closed on a left press
 * anywhere, without testing the point.
 */
#include "dialogs/DDDlgClickableMessage.h"

#include "dialogs/DialogHelpers.h"
#include "shell/FilePath.h"
#include "ui/TextBlock.h"

namespace
{
constexpr int32_t kTextDepth = 100;
}

CDDDlgClickableMessage::CDDDlgClickableMessage(const CPoint2i& position, const char* pTextTag, const char* pBackground,
                                               const CPoint2i& ptText)
    : CDDDialog(position, DIALOG_TYPE_CLICKABLE_IMAGE, false)
{
    NewBackground(FILE_GetPath(pBackground).c_str());
    // If the tag has no template or the block cannot be made, the dialog still works, showing only
    // its background.
    if (const CTextBlock* pTemplate = DLG_GetTextTemplate(pTextTag))
        if (CTextBlock* pText = NewTextBlock(CLICKABLE_MESSAGE_TEXT, pTemplate, ptText))
            pText->m_nDepth = kTextDepth;
}

LRESULT CDDDlgClickableMessage::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                      bool& bPassOn)
{
    bPassOn = false;
    if (nMessage == WM_LBUTTONDOWN)
        m_bCloseRequested = true;
    // The base class still receives the click after the close request is set.
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
