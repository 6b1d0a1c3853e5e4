/*
 * Shows a picture that closes itself on the key or mouse events its flags select. Construction
 * adds the stamp if requested; after that all behaviour lies in the message handler. The handler
 * first decides whether a message concerns the dialog at all, then sets m_bCloseRequested and
 * hands the message to the base class.
 */
#include "dialogs/DDDlgClickableImage.h"

#include "dialogs/DialogHelpers.h"
#include "platform/WinWindow.h"
#include "shell/EditionPaths.h"

namespace
{
constexpr BYTE CLICKABLE_IMAGE_KEY_ESCAPE = 27;
const CPoint2i CLICKABLE_IMAGE_STAMP_AT(30, 25);
} // namespace

const CPoint2i CDDDlgClickableImage::DEFAULT_TEXT_AT(5, 20);

CDDDlgClickableImage::CDDDlgClickableImage(const char* pBackground, const CPoint2i& position, bool bStamp)
    : CDDDialog(pBackground, position, -1, DIALOG_TYPE, false), m_bStamp(bStamp)
{
    // Virtual calls do not reach derived classes during construction, so an Init overridden
    // further down is not run from here.
    CDDDlgClickableImage::Init();
}

HRESULT CDDDlgClickableImage::Init()
{
    if (m_bStamp)
        AddEditionStamp();
    return 0;
}

void CDDDlgClickableImage::AddStamp(int32_t nImageSetID)
{
    NewImageSetSprite(GAME_GetEditionPath(DIALOG_STAMP_IMAGE), nImageSetID, nImageSetID, 1, 1,
                      CLICKABLE_IMAGE_STAMP_AT.x, CLICKABLE_IMAGE_STAMP_AT.y, 1, true);
}

void CDDDlgClickableImage::AddEditionStamp()
{
    if (DLG_IsBexaFamily())
        AddStamp(STAMP_ID);
}

bool CDDDlgClickableImage::IsInside(const CPoint2i& point) const
{
    // All four edges count as inside: with left 10 and right 20, both x 10 and x 20 match.
    return point.x >= m_rcDialog.left && point.x <= m_rcDialog.right && point.y >= m_rcDialog.top &&
           point.y <= m_rcDialog.bottom;
}

LRESULT CDDDlgClickableImage::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                    bool& bPassOn)
{
    bPassOn = false;
    const bool bPress = nMessage == WM_LBUTTONDOWN || nMessage == WM_RBUTTONDOWN;
    // A dialog that handles nothing, or only clicks on itself, lets the rest go by.
    if (m_bPassMessages || (m_bClicksOnly && !bPress))
    {
        bPassOn = true;
        return 0;
    }
    const CPoint2i point = DLG_PointOf(lParam);
    // In clicks-only mode a press outside returns here, before the close flags or the base class
    // see it.
    if (bPress && m_bClicksOnly && !IsInside(point))
    {
        bPassOn = true;
        return 0;
    }
    // Only the low byte of the key code is compared with Escape, which closes the dialog even
    // without m_bCloseOnAnyKey.
    if (nMessage == WM_KEYDOWN && (m_bCloseOnAnyKey || (wParam & 0xFF) == CLICKABLE_IMAGE_KEY_ESCAPE))
        m_bCloseRequested = true;
    if (nMessage == WM_LBUTTONDOWN && (m_bCloseOnClick || (m_bCloseOnClickInside && IsInside(point))))
        m_bCloseRequested = true;
    if (nMessage == WM_RBUTTONDOWN && m_bCloseOnRightClick)
        m_bCloseRequested = true;
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
