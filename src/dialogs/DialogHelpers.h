// What the common dialogs share: the edition groups they test, their texts by tag, button labels,
// and the mouse point of a message.
#pragma once

#include "foundation/Point2i.h"
#include "platform/WinWindow.h"

class CDDCmdBtn;
class CTextBlock;

// Dialog types, read by owners when a dialog closes.
constexpr int32_t DIALOG_TYPE_OPTIONS = 0;
constexpr int32_t DIALOG_TYPE_CONFIRM = 2;
constexpr int32_t DIALOG_TYPE_USER_INPUT = 10;
constexpr int32_t DIALOG_TYPE_LOADING = 24;
constexpr int32_t DIALOG_TYPE_FILE_SELECTION = 25;
constexpr int32_t DIALOG_TYPE_CONTINUED_TEXT = 75;
constexpr int32_t DIALOG_TYPE_CLICKABLE_IMAGE = 3;

// The default dialog background and the small OK and Cancel buttons (file ids).
constexpr int FILEID_DIALOG_BACKGROUND_DEFAULT = 3723;
constexpr int FILEID_DIALOG_BACKGROUND_ENGAGE_ARMY = 3457;
constexpr int FILEID_BUTTON_OK_SMALL = 215;
constexpr int FILEID_BUTTON_CANCEL_SMALL = 216;
constexpr int FILEID_BUTTON_NEXT_FORMATION = 299;
constexpr int FILEID_BUTTON_PREV_FORMATION = 300;

// The stamp of the Cirn, Bexa and Dolv editions' question boxes, under the edition folder.
constexpr const char* DIALOG_STAMP_IMAGE = "images\\cmn\\cmn_icon_stamp.bmp";

// Cirn, Bexa and Dolv: three-cell roll-over buttons, the stamp, the standard button labels.
bool DLG_IsBexaFamily();
// Yarv, Bexa and Cirn: labelled roll-over buttons, the random loading pictures.
bool DLG_IsYarvBexaCirn();
// The Yarv edition alone (none of the Cirn, Bexa and Dolv flags).
bool DLG_IsYarvEdition();
// Dolv or the edition without flags: the plain variants.
bool DLG_IsPlainEdition();

// The template block of a tag, null without a text manager.
CTextBlock* DLG_GetTextTemplate(const char* pTag);
// The template block of a text index, null without a text manager or outside it.
CTextBlock* DLG_GetTextTemplate(int32_t nIndex);
// A free copy of a template at a position (relative to what it labels) and depth; null for a null
// template. The caller owns it.
CTextBlock* DLG_CopyTextBlock(const CTextBlock* pTemplate, int32_t nID, const CPoint2i& position, int32_t nDepth);

// Installs the labels of a button (either may be null, both may be the same block): the button
// owns them from now on, labels it held before that are not kept are deleted, and the label shown
// follows the button's state.
void DLG_SetButtonLabels(CDDCmdBtn* pButton, CTextBlock* pActive, CTextBlock* pInactive);

// The mouse point of a mouse message.
inline CPoint2i DLG_PointOf(LPARAM lParam)
{
    return CPoint2i(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
}
