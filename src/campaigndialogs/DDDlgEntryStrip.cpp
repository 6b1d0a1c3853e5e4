/*
 * Builds a row of entry sprites behind a window and slides it sideways. A click on an arrow only
 * registers a scroll with m_Paging; UpdateRollover then takes the slide from it step by step and
 * moves the sprites. Which entries show is worked out again from their rectangles after each move.
 * Until the slide ends, the message handler leaves keys and clicks to the base class.
 */
#include "campaigndialogs/DDDlgEntryStrip.h"

#include "campaigndialogs/ButtonCells.h"
#include "campaigndialogs/PicturePaths.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"

#include <string>
#include <vector>

namespace
{
constexpr WPARAM KEY_LEFT = 0x25;
constexpr WPARAM KEY_RIGHT = 0x27;
} // namespace

CDDDlgEntryStrip::CDDDlgEntryStrip(const CPoint2i& position, const SEntryStripLayout& layout)
    : CDDDialog(position, layout.nDialogType, false), m_Layout(layout), m_nNextEntryID(layout.nFirstEntryID)
{
    // The layout's strip is relative to the dialog, while sprites are tested against m_rcStrip in
    // the dialog's own coordinates, so the corner is added once here. With the dialog at x 100 and
    // a strip left of 20, the strip starts at 120.
    const CPoint2i topLeft = GetTopLeft();
    m_rcStrip = CRect2i(topLeft.x + layout.rcStrip.left, topLeft.y + layout.rcStrip.top,
                        topLeft.x + layout.rcStrip.right, topLeft.y + layout.rcStrip.bottom);
}

// Calls pure virtual methods, so it can't run from this class's constructor; from the subclass's
// constructor the calls reach the overrides. Whatever those overrides read must be set before this
// call.
void CDDDlgEntryStrip::BuildContents(const char* pBackground, const char* pUpperLayer, const char* pTitleTag,
                                     const CPoint2i& ptTitle)
{
    NewBackground(pBackground);
    if (CTextBlock* pTitle = NewTextBlock(0, DLG_GetTextTemplate(pTitleTag), ptTitle))
        pTitle->m_nDepth = m_Layout.nButtonDepth;
    AddDecorations();
    if (pUpperLayer && pUpperLayer[0] != '\0')
        NewImageSetSprite(pUpperLayer, m_Layout.nUpperLayerID - 2, m_Layout.nUpperLayerID, 1, 1, 0, 0,
                          m_Layout.nUpperLayerDepth, true);
    BuildOkButton();
    // The count is asked of the subclass because m_lstEntrySprites is still empty here. Five
    // entries get no arrows, six do.
    if (GetEntryCount() > CStripPaging::VISIBLE_ENTRIES)
        BuildArrows();
    // The order matters: paging needs the filled list and the pitch, the layout needs the pitch
    // from paging, and visibility needs the final positions.
    const int32_t nPitch = BuildEntries();
    m_Paging.Reset(m_lstEntrySprites.GetCount(), nPitch);
    LayoutEntries();
    UpdateEntryVisibility();
}

void CDDDlgEntryStrip::BuildOkButton()
{
    const std::string path = EditionFormatted("%sImages\\cmn\\cmn_btn_ok.bmp");
    CDDImageSet* pSet = NewImageSet(path.c_str(), m_Layout.nOkID, 1, 3, true);
    CDDRolloverCmdBtn* pOk = NewRolloverCmb(pSet, m_Layout.nOkID, m_Layout.ptOk.x, m_Layout.ptOk.y,
                                            m_Layout.nButtonDepth, false, CPoint2i(2, 2));
    if (!pOk)
        return;
    const char* pTag =
        DLG_IsBexaFamily() ? "LOCALTEXT_STD_BUTTON_LABEL_CONFIRM_OK" : "LOCALTEXT_Yarv_BUTTON_LABEL_CONFIRM_OK";
    pOk->SetRefPoint(CPoint2i(0, 3));
    CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate(pTag), 0, CPoint2i(0, 3), m_Layout.nButtonDepth + 1);
    DLG_SetButtonLabels(pOk, pLabel, pLabel);
}

void CDDDlgEntryStrip::BuildArrows()
{
    const std::string forward = EditionFormatted(m_Layout.pForwardImage);
    const std::string back = EditionFormatted(m_Layout.pBackImage);
    NewRolloverCmb(NewImageSet(forward.c_str(), m_Layout.nForwardSetID, 1, 3, true), m_Layout.nForwardID,
                   m_Layout.ptForward.x, m_Layout.ptForward.y, m_Layout.nButtonDepth, false, CPoint2i(0, 0));
    NewRolloverCmb(NewImageSet(back.c_str(), m_Layout.nBackSetID, 1, 3, true), m_Layout.nBackID, m_Layout.ptBack.x,
                   m_Layout.ptBack.y, m_Layout.nButtonDepth, false, CPoint2i(0, 0));
}

// With the strip's left edge at 120 and a pitch of 80, the entries land at 120, 200, 280 and so on
// in list order. Slides already made are not counted in: a call after one would put the first
// entry back at the left edge while m_Paging keeps its own state.
void CDDDlgEntryStrip::LayoutEntries()
{
    int32_t k = 0;
    for (CDDSprite* pSprite : m_lstEntrySprites)
    {
        pSprite->SetPosition(m_rcStrip.left + k * m_Paging.GetPitch(), m_rcStrip.top + m_Layout.nRowTop, false);
        ++k;
    }
}

// An entry that only partly overlaps the window counts as shown, so one sliding in appears before
// it is wholly inside.
void CDDDlgEntryStrip::UpdateEntryVisibility()
{
    for (CDDSprite* pSprite : m_lstEntrySprites)
        pSprite->SetVisible(pSprite->GetRect().Intersects(m_rcStrip));
}

void CDDDlgEntryStrip::ScrollBy(int32_t nDelta)
{
    m_Paging.ScrollBy(nDelta);
}

HRESULT CDDDlgEntryStrip::UpdateRollover()
{
    if (m_Paging.IsScrolling())
    {
        const int32_t nStep = m_Paging.Advance();
        // All entries move by the same step, hidden ones too, which keeps their spacing and lets
        // them come into view at the right place.
        for (CDDSprite* pSprite : m_lstEntrySprites)
        {
            pSprite->SetX(pSprite->GetPosition().x + nStep);
            pSprite->SetVisible(pSprite->GetRect().Intersects(m_rcStrip));
        }
    }
    return CDDDialog::UpdateRollover();
}

LRESULT CDDDlgEntryStrip::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    bPassOn = false;
    if (!m_Paging.IsScrolling())
    {
        CDDSprite* pForward = GetSprite(m_Layout.nForwardID);
        CDDSprite* pBack = GetSprite(m_Layout.nBackID);
        const bool bKeyDown = nMessage == WM_KEYDOWN;
        const bool bKeyUp = nMessage == WM_KEYUP && RestoresArrowsOnKeyUp();
        if ((bKeyDown || bKeyUp) && wParam == KEY_LEFT && pForward)
            pForward->SetCellColumn(bKeyDown ? CELL_PRESSED : CELL_NORMAL);
        else if ((bKeyDown || bKeyUp) && wParam == KEY_RIGHT && pBack)
            pBack->SetCellColumn(bKeyDown ? CELL_PRESSED : CELL_NORMAL);
        else if (nMessage == WM_LBUTTONUP)
        {
            const CDDSprite* pSprite = GetSpriteAtPoint(DLG_PointOf(lParam), false, false, false);
            // -1 stands for a release that hit no sprite.
            const int32_t nID = pSprite ? pSprite->m_nID : -1;
            if (nID == m_Layout.nOkID)
                m_bCloseRequested = true;
            else if (pSprite && (nID == m_Layout.nForwardID || nID == m_Layout.nBackID))
            {
                UpdateEntryVisibility();
                ScrollBy(nID == m_Layout.nForwardID ? 1 : -1);
            }
        }
    }
    // The base class sees each message, even during a slide, and its answer replaces the false set
    // at the top.
    bool bBasePassOn = false;
    const LRESULT nResult = CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bBasePassOn);
    bPassOn = bBasePassOn;
    return nResult;
}
