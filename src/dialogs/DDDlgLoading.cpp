/*
 * Builds a full-screen loading picture with a text line and hidden progress cells, then reveals
 * the cells as the caller reports progress. Everything is created in the constructor; ShowProgress
 * later finds the cells again by sprite id alone. The editions split in two: Yarv, Bexa and Cirn
 * centre a random picture and move the text with it, while the others use a fixed background and a
 * second image that fades in with the progress.
 */
#include "dialogs/DDDlgLoading.h"

#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "ui/Renderer.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <string>

namespace
{
constexpr int32_t kPictureDepth = 1;
constexpr int32_t kIconBackdropDepth = 32766;

// The size of the chosen display mode; 1024 x 768 before the list exists.
CPoint2i ChosenDisplaySize()
{
    // The index is checked against both ends of the list and the entry against null, so a call
    // before the modes are known falls through to the default size.
    if (g_ppDisplayModes && g_nDisplayModeIndex >= 0 && g_nDisplayModeIndex < g_nNumDisplayModes &&
        g_ppDisplayModes[g_nDisplayModeIndex])
        return CPoint2i(g_ppDisplayModes[g_nDisplayModeIndex]->nWidth, g_ppDisplayModes[g_nDisplayModeIndex]->nHeight);
    return CPoint2i(GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT);
}
} // namespace

CDDDlgLoading::CDDDlgLoading(const CPoint2i& /*position*/, int32_t nRows, const WCHAR* pText, const CPoint2i& ptText,
                             int32_t /*nUnused1*/, int32_t /*nUnused2*/)
    : CDDDialog(CPoint2i(0, 0), DIALOG_TYPE_LOADING, true), m_ptPictureOrigin(0, 0)
{
    Build(nRows, pText, ptText);
}

CDDDlgLoading::~CDDDlgLoading() = default;

// Makes a new draw at each call, so two calls can name different pictures and each moves the
// random stream on. A draw of 3 gives "load_Bkgnd03.bmp".
std::string CDDDlgLoading::GetRandomBackgroundPath()
{
    char szName[64];
    snprintf(szName, sizeof(szName), "images\\load\\load_Bkgnd%02d.bmp",
             MATH_RandomInRange(1, LOADING_PICTURE_COUNT, 0, __FILE__, __LINE__));
    return std::string(GAME_GetEditionDir()) + szName;
}

void CDDDlgLoading::Build(int32_t nRows, const WCHAR* pText, CPoint2i ptText)
{
    LOG_Message(25, "Entering CDDDlgLoading::Init\n");
    m_nRows = nRows;
    if (DLG_IsYarvBexaCirn())
    {
        std::string path = FILE_GetPath(GetRandomBackgroundPath().c_str());
        CDDImageSet* pSet = NewImageSet(path.c_str(), LOADING_IMAGESET_PICTURE, 1, 1, false);
        if (pSet)
        {
            CPoint2i screen = ChosenDisplaySize();
            // Half the spare space goes to each side: an 800 x 600 picture on a 1024 x 768 screen
            // starts at (112, 84). A picture larger than the screen gets a negative origin and is
            // cut evenly.
            m_ptPictureOrigin = CPoint2i((screen.x - pSet->GetCellWidth()) / 2, (screen.y - pSet->GetCellHeight()) / 2);
            NewSprite2(pSet, LOADING_ID_PICTURE, m_ptPictureOrigin.x, m_ptPictureOrigin.y, kPictureDepth);
        }
        // The text point is relative to the picture here, so it moves along with it. If the
        // picture did not load, the origin is still (0, 0) and the text stays where it was given.
        ptText = ptText + m_ptPictureOrigin;
    }
    else
    {
        NewBackground(FILE_GetPath(GAME_GetEditionPath("images\\cmn\\dlgloading_bkgnd.bmp")).c_str());
        CDDSprite* pBackdrop =
            NewImageSetSprite(FILE_GetPath(GAME_GetEditionPath("images\\cmn\\dlgloading_icon_bkgnd.bmp")).c_str(),
                              LOADING_IMAGESET_PICTURE, LOADING_ID_PICTURE, 1, 1, 0, 0, kIconBackdropDepth, false);
        if (pBackdrop)
        {
            // Invisible until the progress raises it.
            pBackdrop->SetTranslucent(true, true);
            // The class name in the call picks CRenderObj's own SetAlpha, passing over an override
            // in a derived class.
            pBackdrop->CRenderObj::SetAlpha(0.0f);
        }
    }
    // Only the font is taken from this template; the words come from the caller. A missing
    // template means font 0, and a null text shows as empty.
    const CTextBlock* pFontOf = DLG_GetTextTemplate("LOCALTEXT_Jusk_BTTL_LOADING");
    if (CTextBlock* pBlock = NewTextBlockFromText(0, pFontOf ? pFontOf->m_nFontID : 0, pText ? pText : u"", ptText))
        pBlock->m_nDepth = LOADING_TEXT_DEPTH;

    // The bar is placed from the text point, so it follows the text when the picture is centred.
    CPoint2i start(ptText.x - 118, ptText.y + 40);
    std::string cellPath = FILE_GetPath(GAME_GetEditionPath("images\\cmn\\dlgLoading_icon_redSlot.bmp"));
    for (int32_t nRow = 0; nRow < nRows; ++nRow)
    {
        CDDImageSet* pCells = NewImageSet(cellPath.c_str(), LOADING_IMAGESET_CELL, 1, 1, false);
        if (!pCells)
            continue;
        for (int32_t i = 0; i < LOADING_CELLS_PER_ROW; ++i)
        {
            // Row 0 has the ids 6 to 105 and row 1 has 106 to 205. ShowProgress uses the same
            // formula, so the two must change together. Five rows end at 505, below the picture's
            // id 507.
            CDDSprite* pCell = NewSprite2(pCells, LOADING_ID_FIRST_CELL + LOADING_CELLS_PER_ROW * nRow + i,
                                          start.x + i * pCells->GetCellWidth(), start.y, LOADING_TEXT_DEPTH);
            if (pCell)
                pCell->SetVisible(false);
        }
    }
}

void CDDDlgLoading::ShowProgress(int32_t nRow, int32_t nPercent)
{
    if (nRow < 0 || nRow >= m_nRows)
        return;
    // Exactly 100 lights all the cells of the row. A value of 0 or less lights none, as the loop
    // does not run.
    int32_t n = nPercent > 100 ? 99 : nPercent;
    for (int32_t i = 0; i < n; ++i)
        if (CDDSprite* pCell = GetSprite(LOADING_ID_FIRST_CELL + LOADING_CELLS_PER_ROW * nRow + i))
            pCell->SetVisible(true);
    // In the Yarv, Bexa and Cirn editions this id is the background picture itself, which must not
    // fade. Elsewhere 40 percent gives the backdrop an alpha of 0.4, and a call for any valid row
    // sets it.
    if (!DLG_IsYarvBexaCirn())
        if (CDDSprite* pBackdrop = GetSprite(LOADING_ID_PICTURE))
            pBackdrop->CRenderObj::SetAlpha(static_cast<float>(nPercent) / 100.0f);
}

LRESULT CDDDlgLoading::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    LOG_Message(25, "Entering CDDDlgLoading::HandleMessage\n");
    // Set before the base class runs, which gets the same reference and may still change it.
    bPassOn = false;
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
