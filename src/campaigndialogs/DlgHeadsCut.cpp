#include "campaigndialogs/DlgHeadsCut.h"

#include "campaigndialogs/FullDescription.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "foundation/StringConversion.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/EditionTexts.h"
#include "shell/Game.h"
#include "shell/PortraitLooks.h"
#include "shell/TextFitting.h"
#include "ui/Renderer.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
const CPoint2i HEADS_CUT_DIALOG_AT(213, 171);
const CPoint2i HEADERS_AT(15, 20);
const CPoint2i RETURN_AT(496, 289);
const CPoint2i UP_AT(500, 232);
const CPoint2i DOWN_AT(500, 257);
const CPoint2i MORE_AT(447, 291);
const CPoint2i ROW_DESCRIPTION_AT(110, 232);
const CPoint2i LARGE_PORTRAIT_AT(25, 232);
constexpr int32_t TOOLTIP_FONT = 28;
constexpr int32_t MORE_TOOLTIP_WIDTH = 744;
constexpr int32_t ROW_TEXT_FONT = 0;
constexpr int32_t YEAR_FONT = 28;
constexpr int32_t NAME_GAP = 5;
constexpr int32_t NATION_GAP = 5;
constexpr int32_t NATION_MARGIN = 10;
// The nation's flag stands a little into its column, clear of the longest court title, whose
// italics lean past the width the font gives each letter.
constexpr int32_t FLAG_INDENT = 8;
constexpr int32_t HEADS_CUT_CELL_NORMAL = 0;
constexpr int32_t HEADS_CUT_CELL_PRESSED = 1;
// The image sets of the fixed pictures; a row's pictures are numbered from its key.
constexpr int32_t SET_BUTTON_100 = 0;
constexpr int32_t SET_BUTTON_200 = 1;
constexpr int32_t SET_BUTTON_620 = 2;
constexpr int32_t SET_RECORD_ROW = 3;
constexpr int32_t SET_RETURN = 4;
constexpr int32_t SET_UP = 5;
constexpr int32_t SET_DOWN = 6;
constexpr int32_t SET_MORE = 7;
constexpr int32_t SET_LARGE_PORTRAIT = 8;
constexpr int32_t SET_FLAG = 100010;
constexpr int32_t SET_TINY_PORTRAIT = 50009;
constexpr const char* FICTIONAL_RECORD_DESCRIPTION = "LOCALTEXT_JUSK_PERSON_FICTIONAL_DESC";

struct SHeader
{
    int32_t nImageSet;
    const char* pTag;
};
constexpr SHeader HEADERS[CDlgHeadsCut::COLUMN_COUNT] = {
    {SET_BUTTON_620, "LOCALTEXT_JUSK_HEADSCUT_COL_HEADER_NAME"},
    {SET_BUTTON_100, "LOCALTEXT_JUSK_HEADSCUT_COL_HEADER_YEAR"},
    {SET_BUTTON_200, "LOCALTEXT_JUSK_HEADSCUT_COL_HEADER_TITLE"},
    {SET_BUTTON_200, "LOCALTEXT_JUSK_HEADSCUT_COL_HEADER_NATION"},
};

std::u16string WidenWhole(const std::string& text)
{
    // The count includes the terminator.
    std::u16string wide(text.size() + 1, u'\0');
    STR_NarrowToWide(wide.data(), text.c_str(), static_cast<int32_t>(text.size() + 1));
    wide.resize(std::char_traits<char16_t>::length(wide.c_str()));
    return wide;
}

std::string DescriptionKey(const CHistoryRecord& record)
{
    const std::string& tag = record.m_Details.m_strExtraText.GetStdString();
    return tag.empty() ? FICTIONAL_RECORD_DESCRIPTION : tag;
}

// The portrait's "Tiny" size: the path without its last four bytes (its extension) and "Tiny.bmp".
std::string TinyPortraitPath(const CHistoryRecord& record)
{
    std::string path = record.m_Details.m_strPortrait.GetStdString();
    path.resize(path.size() >= 4 ? path.size() - 4 : 0);
    return path + "Tiny.bmp";
}
} // namespace

CDlgHeadsCut::CDlgHeadsCut(const CHistoryList& records)
    : CDDDialog("images\\wrld\\wrld_dlg_bkgnd_HeadsCut.bmp", HEADS_CUT_DIALOG_AT, 0, DIALOG_TYPE, false)
{
    // Each row's elements take their numbers from its key: a record whose id lies outside the
    // numbers a row may use, or repeats another's, gets the next free one.
    std::vector<bool> bUsed(MAX_ROW_KEY + 1, false);
    std::vector<CHistoryRecord*> pending;
    for (int32_t n = 1; n <= records.GetCount(); ++n)
    {
        CHistoryRecord* pRecord = records.GetAt(n);
        if (!pRecord || m_RowKeys.count(pRecord) || static_cast<int32_t>(m_RowKeys.size()) > MAX_ROW_KEY)
            continue;
        m_Records.AddTail(pRecord);
        const int32_t nID = pRecord->m_nID;
        if (nID >= 0 && nID <= MAX_ROW_KEY && !bUsed[static_cast<size_t>(nID)])
        {
            bUsed[static_cast<size_t>(nID)] = true;
            m_RowKeys[pRecord] = nID;
        }
        else
        {
            m_RowKeys[pRecord] = -1;
            pending.push_back(pRecord);
        }
    }
    size_t nFree = 0;
    for (CHistoryRecord* pRecord : pending)
    {
        while (bUsed[nFree])
            ++nFree;
        bUsed[nFree] = true;
        m_RowKeys[pRecord] = static_cast<int32_t>(nFree);
    }
    Init();
}

int32_t CDlgHeadsCut::GetRowKey(const CHistoryRecord* pRecord) const
{
    const auto it = m_RowKeys.find(pRecord);
    return it == m_RowKeys.end() ? -1 : it->second;
}

const CHistoryRecord* CDlgHeadsCut::FindRecord(int32_t nKey) const
{
    for (int32_t n = 1; n <= m_Records.GetCount(); ++n)
        if (GetRowKey(m_Records.GetAt(n)) == nKey)
            return m_Records.GetAt(n);
    return nullptr;
}

HRESULT CDlgHeadsCut::Init()
{
    BuildButtons();
    BuildHeaders();
    for (int32_t i = 0; i < m_Records.GetCount(); ++i)
        BuildRow(i);
    ShowRows();
    return 0;
}

void CDlgHeadsCut::BuildButtons()
{
    const struct
    {
        const char* pImage;
        int32_t nSet, nSprite;
        CPoint2i at;
        bool bKeyed;
    } buttons[] = {{"images\\cmn\\cmn_btn_Return.bmp", SET_RETURN, SPRITE_RETURN, RETURN_AT, false},
                   {"images\\cmn\\cmn_btn_uparrow.bmp", SET_UP, SPRITE_UP, UP_AT, true},
                   {"images\\cmn\\cmn_btn_dnarrow.bmp", SET_DOWN, SPRITE_DOWN, DOWN_AT, true},
                   {"images\\cmn\\cmn_btn_more.bmp", SET_MORE, SPRITE_MORE, MORE_AT, false}};
    for (const auto& button : buttons)
        NewSprite2(NewImageSet(GAME_GetEditionPath(button.pImage), button.nSet, 1, 2, button.bKeyed), button.nSprite,
                   button.at.x, button.at.y, 1);
    CDDSprite* pMore = GetSprite(SPRITE_MORE);
    if (!pMore)
        return;
    if (CTextBlock* pTemplate = DLG_GetTextTemplate("LOCALTEXT_JUSK_TOOLTIP_PERSONNEL_INFO_SEE_ENTIRE_DESCRIPTION"))
    {
        CTextBlock tip;
        tip.CopyFrom(*pTemplate);
        tip.m_nFontID = TOOLTIP_FONT;
        tip.m_nWidth = MORE_TOOLTIP_WIDTH;
        NewToolTip(pMore, &tip, 0, 0);
    }
    pMore->SetVisible(false);
}

void CDlgHeadsCut::BuildHeaders()
{
    NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_100.bmp"), SET_BUTTON_100, 1, 2, false);
    NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_200.bmp"), SET_BUTTON_200, 1, 2, false);
    NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_620.bmp"), SET_BUTTON_620, 1, 2, false);
    int32_t x = HEADERS_AT.x;
    for (int32_t i = 0; i < COLUMN_COUNT; ++i)
    {
        CDDSprite* pHeader = NewSprite2(GetImageSet(HEADERS[i].nImageSet), SPRITE_FIRST_HEADER + i, x, HEADERS_AT.y, 1);
        if (CTextBlock* pLabel = NewTextBlock(i, DLG_GetTextTemplate(HEADERS[i].pTag), CPoint2i(x + 3, HEADERS_AT.y)))
            pLabel->m_nDepth = 2;
        x += pHeader ? pHeader->m_nWidth : 0;
    }
    NewImageSet(GAME_GetEditionPath("images\\wrld\\wrld_dlg_content_HeadsCut.bmp"), SET_RECORD_ROW, 1, 2, false);
}

// The header's x and right edge, relative to the dialog.
int32_t CDlgHeadsCut::HeaderRight(int32_t nColumn) const
{
    const CDDSprite* pHeader = GetSprite(SPRITE_FIRST_HEADER + nColumn);
    return pHeader ? pHeader->m_nX - GetTopLeft().x + pHeader->m_nWidth : 0;
}

void CDlgHeadsCut::BuildRow(int32_t nIndex)
{
    const CHistoryRecord& record = *m_Records.GetAt(nIndex + 1);
    const int32_t nKey = GetRowKey(&record);
    const CDDImageSet* pRowSet = GetImageSet(SET_RECORD_ROW);
    const CDDSprite* pNameHeader = GetSprite(SPRITE_FIRST_HEADER + COLUMN_NAME);
    const int32_t nHeaderHeight = pNameHeader ? pNameHeader->m_nHeight : 0;
    const int32_t y = HEADERS_AT.y + nHeaderHeight + nIndex * (pRowSet ? pRowSet->GetCellHeight() : 0);
    NewSprite2(GetImageSet(SET_RECORD_ROW), nKey + ROW_BACKGROUND, HEADERS_AT.x, y, 1);

    const int32_t nTinySet = nKey + SET_TINY_PORTRAIT;
    if (!GetImageSet(nTinySet))
        NewImageSet(TinyPortraitPath(record).c_str(), nTinySet, 1, PORTRAIT_SMALL_LOOKS, false);
    const CDDSprite* pTiny = NewSprite2(GetImageSet(nTinySet), nKey + ROW_TINY_PORTRAIT, HEADERS_AT.x + 3, y, 2);
    const int32_t nNameX = HEADERS_AT.x + 3 + (pTiny ? pTiny->m_nWidth : 0) + NAME_GAP;
    if (CTextBlock* pName = NewTextBlockFromText(nKey + ROW_NAME, ROW_TEXT_FONT, record.m_Details.m_wstrName.GetText(),
                                                 CPoint2i(nNameX, y)))
        pName->m_nDepth = 2;

    const int32_t nYearX = HeaderRight(COLUMN_NAME);
    const std::u16string year = WidenWhole(std::to_string(record.m_Details.m_dateDeath.GetYear()));
    if (CTextBlock* pYear = NewTextBlockFromText(nKey + ROW_YEAR, YEAR_FONT, year.c_str(), CPoint2i(nYearX, y)))
        pYear->m_nDepth = 2;

    const int32_t nTitleX = HeaderRight(COLUMN_YEAR);
    if (CTextBlock* pTitle =
            NewTextBlock(nKey + ROW_TITLE, GAME_GetPalaceRankTitle(record.m_Details.m_nTitle), CPoint2i(nTitleX, y)))
    {
        pTitle->m_nDepth = 2;
        // One line in the row: a longer title is shortened, not wrapped into the next row.
        GAME_FitTextToWidth(pTitle, HeaderRight(COLUMN_TITLE) - nTitleX, pRowSet ? pRowSet->GetCellHeight() : -1, 1);
    }

    const int32_t nNationX = HeaderRight(COLUMN_TITLE) + FLAG_INDENT;
    const int32_t nFlagSet = record.m_Details.m_nNationFlagID + SET_FLAG;
    if (!GetImageSet(nFlagSet))
    {
        char path[512];
        std::snprintf(path, sizeof(path), "%simages\\cmn\\nationflags\\cmn_btn_NationFlag%.3dMini.bmp",
                      GAME_GetEditionDir(), record.m_Details.m_nNationFlagID);
        NewImageSet(path, nFlagSet, 1, 1, false);
    }
    const CDDSprite* pFlag = NewSprite2(GetImageSet(nFlagSet), nKey + ROW_FLAG, nNationX, y, 2);
    // The nation's name beside its flag, cut to what is left of the header.
    const int32_t nFlagWidth = pFlag ? pFlag->m_nWidth : 0;
    const std::u16string nation = WidenWhole(record.m_Details.m_strNationName.GetStdString());
    if (CTextBlock* pNation = NewTextBlockFromText(nKey + ROW_NATION, ROW_TEXT_FONT, nation.c_str(),
                                                   CPoint2i(nNationX + nFlagWidth + NATION_GAP, y)))
    {
        pNation->m_nDepth = 2;
        GAME_FitTextToWidth(pNation, HeaderRight(COLUMN_NATION) - nNationX - nFlagWidth - NATION_MARGIN, -1, 1);
    }
}

void CDlgHeadsCut::PlaceRows()
{
    const int32_t nCount = m_Records.GetCount();
    m_nTopRow = std::clamp(m_nTopRow, 0, std::max(0, nCount - VISIBLE_ROWS));
    const CDDImageSet* pHeaderSet = GetImageSet(SET_BUTTON_200);
    const CDDImageSet* pRowSet = GetImageSet(SET_RECORD_ROW);
    const int32_t nTop = GetTopLeft().y + HEADERS_AT.y + (pHeaderSet ? pHeaderSet->GetCellHeight() : 0);
    const int32_t nPitch = pRowSet ? pRowSet->GetCellHeight() : 0;
    for (int32_t i = 0; i < nCount; ++i)
    {
        const int32_t nKey = GetRowKey(m_Records.GetAt(i + 1));
        const int32_t y = nTop + (i - m_nTopRow) * nPitch;
        for (int32_t nOffset : {ROW_BACKGROUND, ROW_TINY_PORTRAIT, ROW_FLAG})
            if (CDDSprite* pSprite = GetSprite(nKey + nOffset))
                pSprite->SetY(y);
        for (int32_t nOffset : {ROW_NAME, ROW_YEAR, ROW_TITLE, ROW_NATION})
            if (CTextBlock* pText = GetTextBlock(nKey + nOffset))
                pText->m_nY = y;
    }
    ShowRows();
}

void CDlgHeadsCut::SetRowVisible(int32_t nKey, bool bShow)
{
    for (int32_t nOffset : {ROW_BACKGROUND, ROW_TINY_PORTRAIT, ROW_FLAG})
        if (CDDSprite* pSprite = GetSprite(nKey + nOffset))
            pSprite->SetVisible(bShow);
    for (int32_t nOffset : {ROW_NAME, ROW_YEAR, ROW_TITLE, ROW_NATION})
        if (CTextBlock* pText = GetTextBlock(nKey + nOffset))
            pText->SetVisible(bShow);
}

void CDlgHeadsCut::ShowRows()
{
    for (int32_t i = 0; i < m_Records.GetCount(); ++i)
        SetRowVisible(GetRowKey(m_Records.GetAt(i + 1)), i >= m_nTopRow && i < m_nTopRow + VISIBLE_ROWS);
}

void CDlgHeadsCut::ScrollBy(int32_t nDelta)
{
    m_nTopRow += nDelta;
    PlaceRows();
}

void CDlgHeadsCut::SortBy(int32_t nColumn)
{
    if (m_Records.GetCount() == 0 || nColumn < 0 || nColumn >= COLUMN_COUNT)
        return;
    bool* const directions[COLUMN_COUNT] = {&m_bNameAscending, &m_bYearAscending, &m_bTitleAscending,
                                            &m_bNationAscending};
    const bool bAscending = *directions[nColumn] = !*directions[nColumn];
    GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
    switch (nColumn)
    {
    case COLUMN_NAME:
        bAscending ? m_Records.SortByNameAsc() : m_Records.SortByNameDesc();
        break;
    case COLUMN_YEAR:
        bAscending ? m_Records.SortByDateAsc() : m_Records.SortByDateDesc();
        break;
    case COLUMN_TITLE:
        bAscending ? m_Records.SortByTitleAsc() : m_Records.SortByTitleDesc();
        break;
    default:
        bAscending ? m_Records.SortByNationAsc() : m_Records.SortByNationDesc();
        break;
    }
    m_nSortColumn = nColumn;
    PlaceRows();
    if (g_pRenderer)
        g_pRenderer->PopCursor();
}

void CDlgHeadsCut::Select(int32_t nKey)
{
    const CHistoryRecord* pRecord = FindRecord(nKey);
    if (!pRecord)
        return;
    for (int32_t n = 1; n <= m_Records.GetCount(); ++n)
        if (CDDSprite* pRow = GetSprite(GetRowKey(m_Records.GetAt(n)) + ROW_BACKGROUND))
            pRow->SetCellColumn(HEADS_CUT_CELL_NORMAL);
    if (CDDSprite* pRow = GetSprite(nKey + ROW_BACKGROUND))
        pRow->SetCellColumn(HEADS_CUT_CELL_PRESSED);
    ShowDescription(*pRecord, nKey);
    ShowLargePortrait(*pRecord, nKey);
    m_nSelectedID = nKey;
}

void CDlgHeadsCut::ShowDescription(const CHistoryRecord& record, int32_t nKey)
{
    if (m_nSelectedID >= 0)
        if (CTextBlock* pPrevious = GetTextBlock(m_nSelectedID + ROW_DESCRIPTION))
            pPrevious->SetVisible(false);
    CTextBlock* pText = GetTextBlock(nKey + ROW_DESCRIPTION);
    if (!pText)
    {
        const std::string key = DescriptionKey(record);
        pText = NewTextBlock(nKey + ROW_DESCRIPTION, DLG_GetTextTemplate(key.c_str()), ROW_DESCRIPTION_AT);
        if (!pText)
            return;
        const CSize2i size = GAME_GetTextBlockSize(pText, DESCRIPTION_WIDTH);
        if (size.cx > DESCRIPTION_WIDTH || size.cy > DESCRIPTION_HEIGHT)
        {
            GAME_FitTextToWidth(pText, DESCRIPTION_WIDTH, DESCRIPTION_HEIGHT, 3);
            // Once a story has needed it the button stays: it opens the current selection's.
            if (CDDSprite* pMore = GetSprite(SPRITE_MORE))
                pMore->SetVisible(true);
        }
    }
    pText->SetVisible(true);
}

void CDlgHeadsCut::ShowLargePortrait(const CHistoryRecord& record, int32_t nKey)
{
    if (m_nSelectedID >= 0)
        if (CDDSprite* pPrevious = GetSprite(m_nSelectedID + ROW_LARGE_PORTRAIT))
            pPrevious->SetVisible(false);
    CDDSprite* pPortrait = GetSprite(nKey + ROW_LARGE_PORTRAIT);
    if (!pPortrait)
        pPortrait =
            NewLabeledImageSprite(record.m_Details.m_strPortrait.GetText(), record.m_Details.m_wstrName.GetText(),
                                  nKey + SET_LARGE_PORTRAIT, nKey + ROW_LARGE_PORTRAIT, ROW_TEXT_FONT, 1, 1,
                                  LARGE_PORTRAIT_AT.x, LARGE_PORTRAIT_AT.y, 1, false, CPoint2i(-1, -1), true);
    if (pPortrait)
        pPortrait->SetVisible(true);
}

void CDlgHeadsCut::OpenFullDescription()
{
    const CHistoryRecord* pRecord = FindRecord(m_nSelectedID);
    if (!pRecord)
        return;
    const std::string key = DescriptionKey(*pRecord);
    SetSubDialog(CAMPAIGNDLG_NewFullDescription(key.c_str(), "images\\cmn\\dlgPersonalInfo_bkgnd_blank.bmp"));
}

int32_t CDlgHeadsCut::RowKeyOfSprite(int32_t nSpriteID) const
{
    for (int32_t nOffset : {ROW_BACKGROUND, ROW_TINY_PORTRAIT, ROW_FLAG})
    {
        const int32_t nKey = nSpriteID - nOffset;
        if (nKey >= 0 && nKey <= MAX_ROW_KEY && FindRecord(nKey))
            return nKey;
    }
    return -1;
}

void CDlgHeadsCut::OnLButtonDown(const CPoint2i& point)
{
    CDDSprite* pSprite = GetSpriteAtPoint(point, false, false, false);
    if (!pSprite)
        return;
    const int32_t nID = pSprite->m_nID;
    if (nID == SPRITE_RETURN)
    {
        m_bCloseRequested = true;
        return;
    }
    const bool bHeader = nID >= SPRITE_FIRST_HEADER && nID < SPRITE_FIRST_HEADER + COLUMN_COUNT;
    if (bHeader || nID == SPRITE_UP || nID == SPRITE_DOWN || nID == SPRITE_MORE)
    {
        pSprite->SetCellColumn(HEADS_CUT_CELL_PRESSED);
        return;
    }
    if (const int32_t nKey = RowKeyOfSprite(nID); nKey >= 0)
        Select(nKey);
}

void CDlgHeadsCut::OnLButtonUp(const CPoint2i& point)
{
    const CDDSprite* pSprite = GetSpriteAtPoint(point, false, false, false);
    const int32_t nID = pSprite ? pSprite->m_nID : -1;
    if (nID >= SPRITE_FIRST_HEADER && nID < SPRITE_FIRST_HEADER + COLUMN_COUNT &&
        pSprite->m_nColumn == HEADS_CUT_CELL_PRESSED)
        SortBy(nID - SPRITE_FIRST_HEADER);
    for (int32_t nButton : {SPRITE_FIRST_HEADER, SPRITE_FIRST_HEADER + 1, SPRITE_FIRST_HEADER + 2,
                            SPRITE_FIRST_HEADER + 3, SPRITE_UP, SPRITE_DOWN, SPRITE_MORE})
        if (CDDSprite* pButton = GetSprite(nButton))
            pButton->SetCellColumn(HEADS_CUT_CELL_NORMAL);
    if (nID == SPRITE_UP)
        ScrollBy(-1);
    else if (nID == SPRITE_DOWN)
        ScrollBy(1);
    else if (nID == SPRITE_MORE)
        OpenFullDescription();
}

LRESULT CDlgHeadsCut::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    bPassOn = false;
    if (nMessage == WM_LBUTTONDOWN)
        OnLButtonDown(DLG_PointOf(lParam));
    else if (nMessage == WM_LBUTTONUP)
        OnLButtonUp(DLG_PointOf(lParam));
    bool bBasePassOn = false;
    const LRESULT nResult = CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bBasePassOn);
    bPassOn = bBasePassOn;
    return nResult;
}
