/*
 * Splits a localised text into pages that fit a fixed rectangle and shows them one at a time. The
 * constructor copies its strings into member buffers and runs Init, which creates the sprites and
 * the text block, fills m_pages and shows the first page. From then on each WM_LBUTTONUP takes
 * another page from the front of that list through ShowNextPage, and a click that finds it empty
 * requests the close. UpdateRollover steps the animation independently of the pages.
 */
#include "dialogs/DDDlgWithContinuedText.h"

#include "dialogs/DialogHelpers.h"
#include "shell/TextFitting.h"
#include "ui/ImageSet.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int32_t kAnimationDepth = 3;
constexpr int32_t kContinuedPictureDepth = 1;
constexpr int32_t kContinuedTextDepth = 2;

// Paths and tags longer than the buffers are cut rather than overrun them.
void CopyInto(char (&buffer)[MAX_PATH], const char* pText)
{
    // The text goes through "%s" so that a percent sign in a path stays literal. A null becomes an
    // empty string, and snprintf always terminates, keeping at most MAX_PATH - 1 characters.
    snprintf(buffer, sizeof(buffer), "%s", pText ? pText : "");
}
} // namespace

CDDDlgWithContinuedText::CDDDlgWithContinuedText(const CPoint2i& position, const char* pBackground,
                                                 const char* pTextTag, const CRect2i& rcText,
                                                 const char* pAnimationImage, const CPoint2i& ptAnimation,
                                                 int32_t nAnimationRows, int32_t nAnimationColumns,
                                                 const char* pPictureImage, const CPoint2i& ptPicture,
                                                 int32_t nPictureRows, int32_t nPictureColumns)
    : CDDDialog(position, DIALOG_TYPE_CONTINUED_TEXT, false), m_rcText(rcText), m_ptAnimation(ptAnimation),
      m_ptPicture(ptPicture), m_nAnimationColumns(nAnimationColumns), m_nAnimationRows(nAnimationRows),
      m_nPictureColumns(nPictureColumns), m_nPictureRows(nPictureRows)
{
    CopyInto(m_szBackground, pBackground);
    CopyInto(m_szTextTag, pTextTag);
    CopyInto(m_szAnimationImage, pAnimationImage);
    CopyInto(m_szPictureImage, pPictureImage);
    m_pages.Clear();
    // Must follow the copies, because Init reads the paths and the tag from the member buffers.
    CDDDlgWithContinuedText::Init();
}

CDDDlgWithContinuedText::~CDDDlgWithContinuedText() = default;

HRESULT CDDDlgWithContinuedText::Init()
{
    NewBackground(m_szBackground);
    if (CDDImageSet* pSet =
            NewImageSet(m_szAnimationImage, CONTINUED_TEXT_ID_ANIMATION, m_nAnimationRows, m_nAnimationColumns, true))
        NewSprite2(pSet, CONTINUED_TEXT_ID_ANIMATION, m_ptAnimation.x, m_ptAnimation.y, kAnimationDepth);
    // Either a path or a defined position is enough to try loading the picture; it is skipped only
    // when both are absent.
    if (m_szPictureImage[0] != '\0' || !m_ptPicture.IsUndefined())
        if (CDDImageSet* pSet =
                NewImageSet(m_szPictureImage, CONTINUED_TEXT_ID_PICTURE, m_nPictureRows, m_nPictureColumns, true))
            NewSprite2(pSet, CONTINUED_TEXT_ID_PICTURE, m_ptPicture.x, m_ptPicture.y, kContinuedPictureDepth);

    const CTextBlock* pTemplate = DLG_GetTextTemplate(m_szTextTag);
    // The absolute value keeps the size positive if the edges come swapped: from 300 to 100 is
    // still 200 wide.
    int32_t nWidth = std::abs(m_rcText.right - m_rcText.left);
    int32_t nHeight = std::abs(m_rcText.bottom - m_rcText.top);
    int32_t nFontID = pTemplate ? pTemplate->m_nFontID : 0;
    // The rectangle is converted from screen to dialog coordinates: a corner at (420, 300) in a
    // dialog at (400, 250) becomes (20, 50). The block starts empty because ShowNextPage fills it.
    m_pText = NewTextBlockFromText(CONTINUED_TEXT_ID_TEXT, nFontID, u"", m_rcText.GetTopLeft() - GetTopLeft());
    if (m_pText)
    {
        m_pText->m_nDepth = kContinuedTextDepth;
        m_pText->m_nWidth = nWidth;
        m_pText->m_nHeight = nHeight;
        if (pTemplate)
            m_pText->m_nAlignment = pTemplate->m_nAlignment;
    }
    // Splits with the same font, width and height as the block above, so these must change
    // together or pages will no longer match the area. Without a template, empty text is split.
    GAME_SplitTextToPages(pTemplate ? pTemplate->GetText() : u"", UI_GetFont(nFontID), nWidth, nHeight, m_pages);
    // This takes the first page off the list, so a text of three pages leaves GetPagesLeft at 2
    // after construction.
    ShowNextPage();
    return 0;
}

bool CDDDlgWithContinuedText::ShowNextPage()
{
    if (m_pages.IsEmpty())
        return false;
    // The page is removed even when there is no text block, so the clicks still run down to the
    // close.
    CMyWideString page = m_pages.PopFront();
    if (m_pText)
        m_pText->SetText(page.GetStdString());
    return true;
}

HRESULT CDDDlgWithContinuedText::UpdateRollover()
{
    if (CDDSprite* pAnimation = GetSprite(CONTINUED_TEXT_ID_ANIMATION))
    {
        int32_t nColumns = pAnimation->GetImageSet() ? pAnimation->GetImageSet()->GetColumns() : 1;
        int32_t nNext = pAnimation->m_nColumn + 1;
        // Wraps after the last column: with four columns the cells run 0, 1, 2, 3, 0. Without an
        // image set the count is 1, which keeps the column at 0.
        pAnimation->SetCellColumn(nNext >= nColumns ? 0 : nNext);
    }
    return 0;
}

LRESULT CDDDlgWithContinuedText::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                       bool& bPassOn)
{
    bPassOn = false;
    // The order of the test matters: ShowNextPage consumes a page, so it may run only for a button
    // release. With three pages, two clicks show the second and third, and the next one closes.
    if (nMessage == WM_LBUTTONUP && !ShowNextPage())
        m_bCloseRequested = true;
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
