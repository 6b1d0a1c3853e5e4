/*
 * Draws a table of generals as sprites and text blocks whose ids are computed from each person's
 * id, and turns mouse and key messages into sorting, scrolling and picking. The constructor builds
 * everything once through InitRows: the headers first, then a hidden row per general. m_Table
 * holds the order, the scroll position and the selection. A sort or scroll changes the table first
 * and then calls ShowVisibleRows, which moves and shows the sprites already made instead of
 * building new ones. SpecificHandleMessage leaves the answer buttons to CDDDlgConfirm.
 */
#include "lobby/DDDlgMultisetupAvailableGenerals.h"

#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/Game.h"
#include "shell/PortraitLooks.h"
#include "ui/Renderer.h"

#include <string>

namespace
{
const CPoint2i GENERALS_DIALOG_AT(213, 171);
const CPoint2i GENERALS_MESSAGE_AT(65, 27);
// Our small portraits are 30 pixels high, so the ten rows reach below the height where the OK and
// Cancel buttons would stand over them: the buttons stand under the rows.
const CPoint2i GENERALS_OK_AT(450, 442);
const CPoint2i GENERALS_CANCEL_AT(552, 442);
// Image set ids share one number space: the headers use 7 to 13, the rows 15, the portraits person
// id + 16 and the arrows 50017 and 50018. Nothing collides while person ids stay within 0 to
// 50000; id 50001 would give portrait set 50017, the up arrow's.
constexpr int32_t GENERALS_ROW_SET = 15;
constexpr int32_t GENERALS_UP_SET = 50017;
constexpr int32_t GENERALS_DOWN_SET = 50018;
constexpr int32_t GENERALS_PORTRAIT_SET_OFFSET = 16;
constexpr int32_t GENERALS_VALUE_OFFSET = 18;
// Wide enough that two columns cannot share a text id for person ids up to 50000: column 0 ends at
// 50000 + 18 = 50018 and column 1 begins at 50019.
constexpr int32_t GENERALS_VALUE_STEP = 50001;
// Label c takes text id 9 + c, so the labels fill 9 to 16 and stay below 18, the first id of a
// value text.
constexpr int32_t GENERALS_LABEL_FIRST = 9;
constexpr int32_t GENERALS_ROW_DEPTH = 10;
constexpr int32_t GENERALS_PAGE_ROWS = 12;
constexpr int32_t GENERALS_VALUE_FONT = 22;
constexpr float GENERALS_GREYED_ALPHA = 0.5f;

// Per column: the header's sprite, its label and the image set its picture is loaded into for the
// two layouts (the Cirn, Bexa and Dolv editions, then the Yarv and Jusk editions).
struct SGeneralsColumn
{
    int32_t nHeaderSprite;
    const char* pLabelTag;
    int32_t nSetFamily;
    const char* pPictureFamily;
    int32_t nSetOther;
    const char* pPictureOther;
};

// Columns with the same set number must name the same picture, because LoadHeaderImages loads a
// set only for the first column that asks for it. The array is indexed by column, not by sprite
// id: entry 5 has header 13 and entry 6 has header 12.
const SGeneralsColumn GENERALS_COLUMNS[LOBBY_COLUMN_COUNT] = {
    {7, "LOCALTEXT_MULTISETUP_AVAILABLE_GENERALS_NAME", 12, "Images\\multi\\cmn_btn_396.bmp", 9,
     "Images\\multi\\cmn_btn_264.bmp"},
    {8, "LOCALTEXT_MULTISETUP_AVAILABLE_GENERALS_COST_LABEL", 10, "Images\\multi\\cmn_btn_156.bmp", 7,
     "Images\\multi\\cmn_btn_104.bmp"},
    {9, "LOCALTEXT_MULTISETUP_AVAILABLE_GENERALS_SPEARMEN_SKILL", 11, "Images\\multi\\cmn_btn_228.bmp", 8,
     "Images\\multi\\cmn_btn_152.bmp"},
    {10, "LOCALTEXT_MULTISETUP_AVAILABLE_GENERALS_SWORDSMEN_SKILL", 11, "Images\\multi\\cmn_btn_228.bmp", 8,
     "Images\\multi\\cmn_btn_152.bmp"},
    {11, "LOCALTEXT_MULTISETUP_AVAILABLE_GENERALS_ARCHERS_SKILL", 11, "Images\\multi\\cmn_btn_228.bmp", 8,
     "Images\\multi\\cmn_btn_152.bmp"},
    {13, "LOCALTEXT_Jusk_ARMY_MANAGEMENT_RIFLE_SKILL", 11, "Images\\multi\\cmn_btn_228.bmp", 8,
     "Images\\multi\\cmn_btn_152.bmp"},
    {12, "LOCALTEXT_MULTISETUP_AVAILABLE_GENERALS_CAVALRY_SKILL", 11, "Images\\multi\\cmn_btn_228.bmp", 8,
     "Images\\multi\\cmn_btn_152.bmp"},
    {14, "LOCALTEXT_MULTISETUP_AVAILABLE_GENERALS_LEADERSHIP", 13, "Images\\multi\\cmn_btn_354.bmp", 7,
     "Images\\multi\\cmn_btn_104.bmp"},
};

// The division type whose skill a skill column shows (-1: not a skill column).
constexpr int32_t GENERALS_SKILL_TYPE[LOBBY_COLUMN_COUNT] = {-1, -1, 0, 1, 4, 3, 2, -1};

bool GeneralsFamilyLayout()
{
    // One bit of the mask is enough. The answer selects the positions, the header sets and three
    // cells per picture instead of two.
    return (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) != 0;
}

// The rifle column belongs to the editions that arm riflemen (Dolv and Jusk).
bool GeneralsHaveRifles()
{
    // The test works by exclusion: the column appears when none of the three flags is set, so
    // flags of 0 give it as well.
    return (g_dwEditionFlags & (EDITION_FLAG_YARV | EDITION_FLAG_BEXA | EDITION_FLAG_CIRN)) == 0;
}

CPoint2i GeneralsFirstHeaderAt()
{
    return GeneralsFamilyLayout() ? CPoint2i(42, 86) : CPoint2i(25, 50);
}

int32_t GeneralsFirstRowY()
{
    // The rows start 19 pixels below the header line in the family layout (105 - 86) and 20 in the
    // other (70 - 50), so this pair has to move along with GeneralsFirstHeaderAt.
    return GeneralsFamilyLayout() ? 105 : 70;
}

std::u16string GeneralsNumber(int32_t n)
{
    const std::string text = std::to_string(n);
    // Digits and a minus sign are plain ASCII, so copying them one by one into UTF-16 units keeps
    // their values.
    return std::u16string(text.begin(), text.end());
}

// The small portrait beside a general's big one: its path less ".bmp", then "Tiny.bmp".
std::string GeneralsTinyPortrait(CPerson& general)
{
    std::string path = general.GetPortraitFileName(true);
    // The last four characters go whatever they are; a shorter path is kept whole, so an empty one
    // gives just "Tiny.bmp".
    if (path.size() >= 4)
        path.resize(path.size() - 4);
    return path + "Tiny.bmp";
}

int32_t GeneralsValueTextID(int32_t nPersonID, int32_t nColumn)
{
    // Person 7 in column 2 gets 7 + 18 + 2 * 50001 = 100027. InitRow creates the text under this
    // id; SetRowY and ShowVisibleRows find it again by the same sum.
    return nPersonID + GENERALS_VALUE_OFFSET + GENERALS_VALUE_STEP * nColumn;
}
} // namespace

// m_Table is built before the body runs, which InitRows relies on as it walks the generals shown.
// The rifle question is settled here once and kept in the table, where HasColumn reads it.
CDDDlgMultisetupAvailableGenerals::CDDDlgMultisetupAvailableGenerals(const CPersonList& pool, const CPersonList& chosen,
                                                                     CNation* pNation, int32_t nGold,
                                                                     const std::map<int32_t, int32_t>& sources)
    : CDDDlgConfirm(GENERALS_DIALOG_AT, GAME_GetEditionPath("Images\\multi\\multisetup_bkgnd_available_generals.bmp"),
                    FILE_GetFileName(FILEID_BUTTON_OK_SMALL), FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL),
                    GENERALS_MESSAGE_AT, GENERALS_OK_AT, GENERALS_CANCEL_AT,
                    "LOCALTEXT_MULTISETUP_AVAILABLE_GENERALS_MAIN_MSG", false, CONFIRM_FLAGS_OK_CANCEL, true),
      m_Table(pool, chosen, nGold, GeneralsHaveRifles(), sources), m_pNation(pNation)
{
    m_nDialogID = DIALOG_KIND;
    InitRows();
}

// Being static, it has no table to ask and tests the edition itself. The range check comes before
// nColumn indexes the array. Column 6 gives 12, and column 5 gives 13 where rifles exist.
int32_t CDDDlgMultisetupAvailableGenerals::HeaderSpriteOf(int32_t nColumn)
{
    if (nColumn < 0 || nColumn >= LOBBY_COLUMN_COUNT || (nColumn == LOBBY_COLUMN_RIFLES && !GeneralsHaveRifles()))
        return -1;
    return GENERALS_COLUMNS[nColumn].nHeaderSprite;
}

bool CDDDlgMultisetupAvailableGenerals::HasColumn(int32_t nColumn) const
{
    // There is no range check here; callers pass 0 to LOBBY_COLUMN_COUNT - 1.
    return nColumn != LOBBY_COLUMN_RIFLES || m_Table.HasRifleColumn();
}

// Answers -1 for a sprite that is no header, and also for 13 where the rifle column is absent.
int32_t CDDDlgMultisetupAvailableGenerals::ColumnOfHeader(int32_t nSpriteID) const
{
    for (int32_t c = 0; c < LOBBY_COLUMN_COUNT; ++c)
        if (HasColumn(c) && GENERALS_COLUMNS[c].nHeaderSprite == nSpriteID)
            return c;
    return -1;
}

// The order matters: InitColumnHeaders needs the sets from LoadHeaderImages and fills m_anHeaderX,
// which InitRow reads to place the values. Rows are built for the generals below the visible part
// too, so scrolling never has to create one.
void CDDDlgMultisetupAvailableGenerals::InitRows()
{
    LoadHeaderImages();
    InitColumnHeaders();
    InitScrollButtons();
    const bool bFamily = GeneralsFamilyLayout();
    CDDImageSet* pRowSet = NewImageSet(GAME_GetEditionPath("Images\\multi\\multisetup_info_slot.bmp"), GENERALS_ROW_SET,
                                       1, bFamily ? 3 : 2, false);
    // Without a picture, or with a height of zero, the pitch keeps its default of 20, so the rows
    // do not all land on the same y.
    if (pRowSet && pRowSet->GetCellHeight() > 0)
        m_nRowPitch = pRowSet->GetCellHeight();
    int32_t y = GeneralsFirstRowY();
    for (CPerson* pGeneral : m_Table.GetShown())
    {
        CDDSprite* pRow = NewSprite2(pRowSet, pGeneral->GetID() + ROW_SPRITE_OFFSET, GeneralsFirstHeaderAt().x, y,
                                     GENERALS_ROW_DEPTH);
        if (!pRow)
            continue;
        y += pRow->m_nHeight;
        pRow->SetVisible(false);
        InitRow(pRow, *pGeneral);
        if (!m_Table.IsAffordable(*pGeneral))
            pRow->SetAlpha(GENERALS_GREYED_ALPHA);
    }
    ShowVisibleRows();
    LOG_Message(200, "CDDDlgMultisetupAvailableGenerals: %d generals offered, %d gold\n", m_Table.GetRowCount(),
                m_Table.GetGold());
}

void CDDDlgMultisetupAvailableGenerals::LoadHeaderImages()
{
    const bool bFamily = GeneralsFamilyLayout();
    for (const SGeneralsColumn& column : GENERALS_COLUMNS)
    {
        const int32_t nSet = bFamily ? column.nSetFamily : column.nSetOther;
        // The five skill columns share one set, 11 in the family layout and 8 in the other, where
        // cost and leadership share 7 as well. Without this test a shared picture would be loaded
        // again under an id already in use.
        if (!GetImageSet(nSet))
            NewImageSet(GAME_GetEditionPath(bFamily ? column.pPictureFamily : column.pPictureOther), nSet, 1,
                        bFamily ? 3 : 2, true);
    }
}

void CDDDlgMultisetupAvailableGenerals::InitColumnHeaders()
{
    const bool bFamily = GeneralsFamilyLayout();
    CPoint2i at = GeneralsFirstHeaderAt();
    // The headers stand in the order of their sprite ids, the rifle header (13) after the cavalry's.
    for (int32_t nSprite = SPRITE_FIRST_HEADER; nSprite < SPRITE_FIRST_HEADER + LOBBY_COLUMN_COUNT; ++nSprite)
    {
        // Without rifles, sprite 13 gives -1 and is passed over: the leadership header (14) moves
        // left into its place, and the rifle entry of m_anHeaderX stays 0 and unread.
        const int32_t c = ColumnOfHeader(nSprite);
        if (c == -1)
            continue;
        const SGeneralsColumn& column = GENERALS_COLUMNS[c];
        CDDSprite* pHeader = NewSprite2(GetImageSet(bFamily ? column.nSetFamily : column.nSetOther),
                                        column.nHeaderSprite, at.x, at.y, GENERALS_ROW_DEPTH);
        // Kept relative to the dialog, not absolute; InitRow adds its offsets to it.
        m_anHeaderX[c] = at.x;
        if (const CTextBlock* pLabel = DLG_GetTextTemplate(column.pLabelTag))
            if (CTextBlock* pText = NewTextBlock(GENERALS_LABEL_FIRST + c, pLabel, CPoint2i(at.x + 3, at.y)))
                pText->m_nDepth = GENERALS_ROW_DEPTH + 1;
        if (pHeader)
            at.x += pHeader->m_nWidth;
    }
}

void CDDDlgMultisetupAvailableGenerals::InitScrollButtons()
{
    const bool bFamily = GeneralsFamilyLayout();
    const int32_t nCells = bFamily ? 3 : 2;
    CDDImageSet* pUp =
        NewImageSet(GAME_GetEditionPath("Images\\multi\\wld_btn_arrowUp.bmp"), GENERALS_UP_SET, 1, nCells, true);
    CDDImageSet* pDown =
        NewImageSet(GAME_GetEditionPath("Images\\multi\\wld_btn_arrowDown.bmp"), GENERALS_DOWN_SET, 1, nCells, true);
    // The family layout stacks the arrows at x 636, the other puts them side by side at y 330.
    // Their ids lie just above the last portrait sprite, 50000 + 50018 = 100018.
    NewSprite2(pUp, SPRITE_SCROLL_UP, bFamily ? 636 : 56, bFamily ? 105 : 330, GENERALS_ROW_DEPTH);
    NewSprite2(pDown, SPRITE_SCROLL_DOWN, bFamily ? 636 : 175, bFamily ? 204 : 330, GENERALS_ROW_DEPTH);
}

// The portrait is made a slave of the row sprite, but the texts stand alone, so SetRowY and
// ShowVisibleRows have to move and show them one by one.
void CDDDlgMultisetupAvailableGenerals::InitRow(CDDSprite* pRow, CPerson& general)
{
    const int32_t p = general.GetID();
    int32_t nPortraitWidth = 0;
    CDDSprite* pPortrait = GetSprite(p + PORTRAIT_SPRITE_OFFSET);
    if (!pPortrait)
    {
        CDDImageSet* pSet = GetImageSet(p + GENERALS_PORTRAIT_SET_OFFSET);
        if (!pSet)
            pSet = NewImageSet(GeneralsTinyPortrait(general).c_str(), p + GENERALS_PORTRAIT_SET_OFFSET, 1,
                               PORTRAIT_SMALL_LOOKS, false);
        pPortrait = NewSlaveSprite2(pRow, pSet, p + PORTRAIT_SPRITE_OFFSET, 1, 1, 1);
    }
    if (pPortrait)
        nPortraitWidth = pPortrait->m_nWidth;
    const CPoint2i top = GetTopLeft();
    for (int32_t c = 0; c < LOBBY_COLUMN_COUNT; ++c)
    {
        if (!HasColumn(c))
            continue;
        // The columns marked -1 in GENERALS_SKILL_TYPE (name, cost, leadership) each have a branch
        // of their own, so the last else looks up real division types only.
        std::u16string text;
        int32_t x = m_anHeaderX[c] + 2;
        if (c == LOBBY_COLUMN_NAME)
        {
            text = general.GetName() ? general.GetName() : u"";
            // The portrait stands at the left of the name column: a header at 42 and a portrait 30
            // wide put the name at 42 + 5 + 30 = 77. Without a portrait the width is 0 and the
            // name starts at 47.
            x = m_anHeaderX[c] + 5 + nPortraitWidth;
        }
        else if (c == LOBBY_COLUMN_COST)
        {
            text = GeneralsNumber(general.GetOverallRating());
            x = m_anHeaderX[c] + 5;
        }
        else if (c == LOBBY_COLUMN_LEADERSHIP)
            text = GeneralsNumber(general.GetLeadership(false));
        else
            text = GeneralsNumber(general.GetDivisionTypeSkill(GENERALS_SKILL_TYPE[c]));
        // The row's m_nY is absolute while a new text takes a position relative to the dialog,
        // hence the subtraction.
        CTextBlock* pText = NewTextBlockFromText(GeneralsValueTextID(p, c), GENERALS_VALUE_FONT, text.c_str(),
                                                 CPoint2i(x, pRow->m_nY - top.y));
        if (!pText)
            continue;
        pText->m_nDepth = pRow->m_nDepth + 1;
        pText->SetVisible(false);
    }
}

// With first row 3 and a pitch of 30, the general at index 5 goes to 105 + 2 * 30 = 165 in the
// family layout. Rows outside the window keep an outdated y, so ShowVisibleRows has to hide them.
void CDDDlgMultisetupAvailableGenerals::LayOutRows()
{
    // The table keeps the first row within the rows; the visible ones move up under the headers.
    const int32_t nFirst = m_Table.GetFirstRow();
    int32_t nIndex = 0;
    for (CPerson* pGeneral : m_Table.GetShown())
    {
        if (nIndex >= nFirst && nIndex < nFirst + LOBBY_TABLE_VISIBLE_ROWS)
            SetRowY(*pGeneral, GeneralsFirstRowY() + (nIndex - nFirst) * m_nRowPitch);
        ++nIndex;
    }
}

// Takes y relative to the dialog and makes it absolute for SetY and m_nY. The portrait is left to
// the row it is a slave of, and a column without a text is passed over.
void CDDDlgMultisetupAvailableGenerals::SetRowY(CPerson& general, int32_t y)
{
    const int32_t nAbsolute = GetTopLeft().y + y;
    if (CDDSprite* pRow = GetSprite(general.GetID() + ROW_SPRITE_OFFSET))
        pRow->SetY(nAbsolute);
    for (int32_t c = 0; c < LOBBY_COLUMN_COUNT; ++c)
        if (CTextBlock* pText = GetTextBlock(GeneralsValueTextID(general.GetID(), c)))
            pText->m_nY = nAbsolute + 2;
}

// Has to follow each change of the table's order or first row. Sprites and texts are found by
// person id, so a sort alters only a general's index, and with it his place and visibility.
void CDDDlgMultisetupAvailableGenerals::ShowVisibleRows()
{
    LayOutRows();
    int32_t nIndex = 0;
    for (CPerson* pGeneral : m_Table.GetShown())
    {
        const bool bShow = m_Table.IsRowVisible(nIndex++);
        if (CDDSprite* pRow = GetSprite(pGeneral->GetID() + ROW_SPRITE_OFFSET))
        {
            pRow->SetVisible(bShow);
            pRow->SetChildrenVisible(bShow);
        }
        for (int32_t c = 0; c < LOBBY_COLUMN_COUNT; ++c)
            if (CTextBlock* pText = GetTextBlock(GeneralsValueTextID(pGeneral->GetID(), c)))
                pText->SetVisible(bShow);
    }
}

void CDDDlgMultisetupAvailableGenerals::SetCell(int32_t nSpriteID, int32_t nColumn)
{
    if (CDDSprite* pSprite = GetSprite(nSpriteID))
        pSprite->SetCellColumn(nColumn);
}

void CDDDlgMultisetupAvailableGenerals::HandleHeaderClick(const CPoint2i& point)
{
    const CDDSprite* pSprite = GetSpriteAtPoint(point, false, false, false);
    const int32_t nColumn = pSprite ? ColumnOfHeader(pSprite->m_nID) : -1;
    // Cell 1 is set by HandlePress, so a release on a header other than the pressed one sorts
    // nothing. The -1 test stands first because it also covers a null sprite.
    if (nColumn == -1 || pSprite->m_nColumn != 1 || m_Table.GetRowCount() == 0)
        return;
    GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
    if (m_Table.SortByColumn(nColumn))
        ShowVisibleRows();
    if (g_pRenderer)
        g_pRenderer->PopCursor();
}

// Keys other than the four leave nRows at 0 and do nothing here. A held key scrolls again with
// each repeated WM_KEYDOWN, and the arrow looks pressed until HandleKeyUp.
void CDDDlgMultisetupAvailableGenerals::HandleKeyDown(WPARAM wParam)
{
    int32_t nRows = 0;
    if (wParam == VK_UP)
        nRows = -1;
    else if (wParam == VK_DOWN)
        nRows = 1;
    else if (wParam == VK_PRIOR)
        nRows = -GENERALS_PAGE_ROWS;
    else if (wParam == VK_NEXT)
        nRows = GENERALS_PAGE_ROWS;
    if (nRows == 0)
        return;
    SetCell(nRows < 0 ? SPRITE_SCROLL_UP : SPRITE_SCROLL_DOWN, 1);
    m_Table.ScrollBy(nRows);
    ShowVisibleRows();
}

void CDDDlgMultisetupAvailableGenerals::HandleKeyUp(WPARAM wParam)
{
    if (wParam == VK_UP || wParam == VK_PRIOR)
        SetCell(SPRITE_SCROLL_UP, 0);
    else if (wParam == VK_DOWN || wParam == VK_NEXT)
        SetCell(SPRITE_SCROLL_DOWN, 0);
}

void CDDDlgMultisetupAvailableGenerals::HandlePress(const CPoint2i& point)
{
    CDDSprite* pSprite = GetSpriteAtPoint(point, false, false, false);
    if (!pSprite)
        return;
    const int32_t nID = pSprite->m_nID;
    if (ColumnOfHeader(nID) != -1 || nID == SPRITE_SCROLL_UP || nID == SPRITE_SCROLL_DOWN)
    {
        pSprite->SetCellColumn(1);
        return;
    }
    CPerson* pGeneral = m_Table.GetShown().FindByID(nID - ROW_SPRITE_OFFSET);
    if (!pGeneral || GetSprite(nID) != pSprite)
        return;
    // Clears the hidden rows too, because the row picked before may have scrolled out of the
    // window.
    for (CPerson* pOther : m_Table.GetShown())
        SetCell(pOther->GetID() + ROW_SPRITE_OFFSET, 0);
    m_Table.PickRow(pGeneral->GetID());
    // The table decides whether the pick holds; with -1 no row stays lit.
    if (m_Table.GetSelectedPersonID() != -1)
        pSprite->SetCellColumn(1);
}

void CDDDlgMultisetupAvailableGenerals::HandleRelease(const CPoint2i& point)
{
    // Has to run before the cells are reset below, since it knows a pressed header by its cell.
    // The reset covers headers and arrows wherever the button came up, so a press dragged away
    // does not stay lit.
    HandleHeaderClick(point);
    if (const CDDSprite* pSprite = GetSpriteAtPoint(point, false, false, false))
    {
        if (pSprite->m_nID == SPRITE_SCROLL_UP || pSprite->m_nID == SPRITE_SCROLL_DOWN)
        {
            m_Table.ScrollBy(pSprite->m_nID == SPRITE_SCROLL_UP ? -1 : 1);
            ShowVisibleRows();
        }
    }
    SetCell(SPRITE_SCROLL_UP, 0);
    SetCell(SPRITE_SCROLL_DOWN, 0);
    for (int32_t c = 0; c < LOBBY_COLUMN_COUNT; ++c)
        SetCell(GENERALS_COLUMNS[c].nHeaderSprite, 0);
}

LRESULT CDDDlgMultisetupAvailableGenerals::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                                 bool& bPassOn)
{
    const CPoint2i point = DLG_PointOf(lParam);
    switch (nMessage)
    {
    case WM_KEYDOWN:
        HandleKeyDown(wParam);
        break;
    case WM_KEYUP:
        HandleKeyUp(wParam);
        break;
    case WM_LBUTTONDOWN:
        HandlePress(point);
        break;
    case WM_LBUTTONUP:
        // The answer buttons are the question's own; a release that answers closes the dialog.
        CDDDlgConfirm::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
        if (!m_bCloseRequested)
            HandleRelease(point);
        // The base class has already had this message; falling through to the end would give it a
        // second time.
        return 0;
    default:
        break;
    }
    return CDDDlgConfirm::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
