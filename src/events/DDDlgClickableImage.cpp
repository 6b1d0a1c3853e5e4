#include "events/DDDlgClickableImage.h"

#include "dialogs/DialogHelpers.h"
#include "shell/EditionPaths.h"

namespace
{
constexpr BYTE KEY_ESCAPE = 27;
const CPoint2i STAMP_AT(30, 25);
constexpr int32_t CLICKABLE_IMAGE_TEXT_ID = 1;
} // namespace

CDDDlgClickableImage::CDDDlgClickableImage(const char* pBackground, const CPoint2i& position, bool bStamp)
    : CDDDialog(pBackground, position, -1, DIALOG_TYPE, false), m_bStamp(bStamp)
{
    CDDDlgClickableImage::Init();
}

CDDDlgClickableImage* CDDDlgClickableImage::ConstructLayout5(const CPoint2i& position, const char* pKey,
                                                             const char* pBackground, const CPoint2i& textAt,
                                                             bool /*bFullScreen*/)
{
    auto* pPicture = new CDDDlgClickableImage(pBackground, position, false);
    if (const CTextBlock* pText = pKey ? DLG_GetTextTemplate(pKey) : nullptr)
        pPicture->NewTextBlock(CLICKABLE_IMAGE_TEXT_ID, pText, textAt);
    return pPicture;
}

HRESULT CDDDlgClickableImage::Init()
{
    if (m_bStamp && DLG_IsBexaFamily())
        AddStamp(STAMP_ID);
    return 0;
}

void CDDDlgClickableImage::AddStamp(int32_t nImageSetID)
{
    NewImageSetSprite(GAME_GetEditionPath(DIALOG_STAMP_IMAGE), nImageSetID, nImageSetID, 1, 1, STAMP_AT.x, STAMP_AT.y,
                      1, true);
}

bool CDDDlgClickableImage::IsInside(const CPoint2i& point) const
{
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
    if (bPress && m_bClicksOnly && !IsInside(point))
    {
        bPassOn = true;
        return 0;
    }
    if (nMessage == WM_KEYDOWN && (m_bCloseOnAnyKey || (wParam & 0xFF) == KEY_ESCAPE))
        m_bCloseRequested = true;
    if (nMessage == WM_LBUTTONDOWN && (m_bCloseOnClick || (m_bCloseOnClickInside && IsInside(point))))
        m_bCloseRequested = true;
    if (nMessage == WM_RBUTTONDOWN && m_bCloseOnRightClick)
        m_bCloseRequested = true;
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
