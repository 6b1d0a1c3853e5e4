// A message on a background that closes on the next click: the options dialogs' notice that an
// option cannot be changed during a battle. The campaign's event dialogs have their own, richer
// picture message; this one is all the common dialogs need below them.
#pragma once

#include "ui/DDDialog.h"

constexpr int32_t CLICKABLE_MESSAGE_TEXT = 0;

class CDDDlgClickableMessage : public CDDDialog
{
public:
    // The text of the tag at ptText inside the background, which stands at the position.
    CDDDlgClickableMessage(const CPoint2i& position, const char* pTextTag, const char* pBackground,
                           const CPoint2i& ptText);
    HRESULT Init() override { return 0; }
    // A left-button press asks to be closed.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;
};
