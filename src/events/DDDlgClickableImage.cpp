#include "events/DDDlgClickableImage.h"

#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "events/PersonPortraitCard.h"
#include "shell/EditionPaths.h"
#include "ui/GameFont.h"
#include "ui/LocalTextManager.h"
#include "ui/RenderObjFactory.h"
#include "ui/TextBlock.h"
#include "ui/TextWrap.h"

namespace
{
constexpr BYTE KEY_ESCAPE = 27;
const CPoint2i STAMP_AT(30, 25);
constexpr int32_t CLICKABLE_IMAGE_TEXT_ID = 1;
// The stamp and the second picture of the layouts with a picture; a medium portrait's stamp.
constexpr int32_t CLICKABLE_IMAGE_PICTURE_ID = 8;
constexpr int32_t CLICKABLE_IMAGE_MEDIUM_STAMP_ID = 9;
constexpr int32_t CLICKABLE_IMAGE_PORTRAIT_ID = 0;
constexpr int32_t CLICKABLE_IMAGE_ICONS_ID = 1;
constexpr int32_t CLICKABLE_IMAGE_COLUMN_GAP = 20;
// Where a column's height cannot be measured, each text takes this much.
constexpr int32_t CLICKABLE_IMAGE_UNMEASURED_HEIGHT = 50;
// A text written on the picture keeps clear of its right edge.
constexpr int32_t CLICKABLE_IMAGE_PICTURE_MARGIN = 45;
constexpr int32_t CLICKABLE_IMAGE_TOP_DEPTH = 32767;
constexpr int32_t CLICKABLE_IMAGE_MEDIUM_PICTURE_DEPTH = 100;

const CTextBlock* ClickableImageTemplate(int32_t nIndex)
{
    return nIndex >= 0 && g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(nIndex) : nullptr;
}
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

CDDDlgClickableImage* CDDDlgClickableImage::ConstructLayout11(
    const char* pBackground, const char* pPicture, const CPoint2i& position, const std::vector<int32_t>& listTexts,
    const CPoint2i& listAt, const CPoint2i& pictureAt, const CPoint2i& portraitAt, const CPoint2i& textAt,
    int32_t nTextIndex, CPerson* pPerson, int32_t nValue, bool bMediumPortrait, bool bFlag)
{
    auto* pDialog = new CDDDlgClickableImage(pBackground, position, false);
    pDialog->m_pPerson = pPerson;
    pDialog->m_nValue = nValue;
    pDialog->m_bFlag = bFlag;
    pDialog->m_strPicturePath = pPicture ? pPicture : "";
    pDialog->BuildLayout11(listTexts, listAt, nTextIndex, portraitAt, pictureAt, textAt, bMediumPortrait);
    return pDialog;
}

void CDDDlgClickableImage::BuildLayout11(const std::vector<int32_t>& listTexts, const CPoint2i& listAt,
                                         int32_t nTextIndex, const CPoint2i& portraitAt, const CPoint2i& pictureAt,
                                         const CPoint2i& textAt, bool bMediumPortrait)
{
    AddTextColumn(listTexts, listAt, CLICKABLE_IMAGE_COLUMN_GAP);
    if (bMediumPortrait)
        AddStamp(CLICKABLE_IMAGE_MEDIUM_STAMP_ID);
    else if (DLG_IsBexaFamily())
        AddStamp(STAMP_ID);
    m_pPictureSprite =
        NewImageSetSprite(m_strPicturePath.c_str(), CLICKABLE_IMAGE_PICTURE_ID, CLICKABLE_IMAGE_PICTURE_ID, 1, 1,
                          pictureAt.x, pictureAt.y, bMediumPortrait ? CLICKABLE_IMAGE_MEDIUM_PICTURE_DEPTH : 1, true);
    if (m_pPerson && bMediumPortrait)
        EVT_AddMediumPortrait(*this, *m_pPerson, CLICKABLE_IMAGE_PORTRAIT_ID, portraitAt, false);
    else if (m_pPerson)
        GAME_AddPersonPortraitToDialog(*this, *m_pPerson, portraitAt, CLICKABLE_IMAGE_PORTRAIT_ID,
                                       CLICKABLE_IMAGE_PORTRAIT_ID, CLICKABLE_IMAGE_ICONS_ID, CLICKABLE_IMAGE_ICONS_ID);
    const CTextBlock* pTemplate = ClickableImageTemplate(nTextIndex);
    CTextBlock* pText = NewTextBlock(static_cast<int32_t>(listTexts.size()), pTemplate, textAt);
    if (pText && m_pPictureSprite)
    {
        pText->m_nWidth = m_pPictureSprite->m_nWidth - CLICKABLE_IMAGE_PICTURE_MARGIN;
        pText->m_nHeight = m_pPictureSprite->m_nHeight;
        pText->m_nDepth = CLICKABLE_IMAGE_TOP_DEPTH;
    }
}

void CDDDlgClickableImage::AddTextColumn(const std::vector<int32_t>& texts, const CPoint2i& startAt, int32_t nGap)
{
    CPoint2i at = startAt;
    for (size_t i = 0; i < texts.size(); ++i)
    {
        if (texts[i] == -1)
            continue;
        CTextBlock* pText = NewTextBlock(static_cast<int32_t>(i), ClickableImageTemplate(texts[i]), at);
        const CGameFont* pFont = pText ? UI_GetFont(pText->m_nFontID) : nullptr;
        int32_t nHeight = CLICKABLE_IMAGE_UNMEASURED_HEIGHT;
        if (pFont)
            nHeight = pFont->GetTextSize(TEXT_Wrap(*pFont, pText->GetTextString(), pText->m_nWidth).c_str(), 1).cy;
        at.y += nHeight + nGap;
    }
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
