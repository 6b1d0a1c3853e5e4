// The marriage tab's candidate columns: a heading over each (name, post, age, sex, popularity,
// castle), pressed and let go to sort the candidates by it, one way and then the other; each row
// shows its candidate's figures under the headings, with "?" where the nation knows nothing.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"

#include <cstdio>

namespace
{
// One row of the table that drives layout, presses, sorting and cell text. The order of the rows
// is the left to right order on screen, since positions come from adding up the widths.
struct SMarriageHeading
{
    int32_t nID;
    // Goes to SortMarriageCandidates as its case. The byte named by nFlag has to be the one that
    // case reads: key 3 reads byte 2, key 8 reads byte 7.
    int32_t nSortKey;
    // The direction byte the key reads (name keys share the first).
    int32_t nFlag;
    int32_t nWidth;
    int32_t nSetID;
    // The spreadsheet column whose cell text the row shows under this heading; 0 for the name, the
    // row's own label.
    int32_t nSheetColumn;
    // A row's text block id is this base plus the person's id, so post text for person 12 is
    // 3532703; 0 means the column has no text blocks. The sex and popularity bases lie 50001
    // apart, which bounds the person ids that fit without overlap.
    int32_t nCellBase;
    const char* pLabel;
};
constexpr int32_t MARRIAGE_KEY_NAME = 2;
constexpr int32_t MARRIAGE_FLAG_SEX = 7;
constexpr int32_t MARRIAGE_KEY_POPULARITY = 6;
constexpr SMarriageHeading MARRIAGE_HEADINGS[] = {
    {CDDDlgPalace::MARRIAGE_NAME_HEADING, MARRIAGE_KEY_NAME, 0, 100, 203182, 0, 0,
     "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NAME_LABEL"},
    {9717510, 3, 2, 70, 203174, 7706659, 3532691, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_JOB_LABEL"},
    {CDDDlgPalace::MARRIAGE_AGE_HEADING, 4, 3, 34, 203158, 7706660, CDDDlgPalace::MARRIAGE_AGE_CELL_BASE,
     "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_AGE_LABEL"},
    {CDDDlgPalace::MARRIAGE_SEX_HEADING, 8, MARRIAGE_FLAG_SEX, 34, 203158, 7706687, 3682694,
     "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_SEX"},
    {CDDDlgPalace::MARRIAGE_POPULARITY_HEADING, MARRIAGE_KEY_POPULARITY, 5, 34, 203158, 7706663, 3732695,
     "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_POPULARITY_LABEL"},
    // Where the candidate is shows as an icon, not a text (PalaceMarriageRows.cpp).
    {9717515, 7, 6, 60, 203159, 7706665, 0, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LOCATION_LABEL"},
};
constexpr int32_t MARRIAGE_HEADING_LABEL_ID = 3482683;
const CPoint2i MARRIAGE_HEADING_LABEL_AT(3, 2);
const CPoint2i MARRIAGE_HEADINGS_AT(640, 418);
constexpr int32_t MARRIAGE_HEADING_DEPTH = 12;
// The cell column of a pressed heading is also the record of the press: ReleaseMarriageHeading
// looks for this value.
constexpr int32_t MARRIAGE_HEADING_PRESSED = 2;
const CPoint2i MARRIAGE_CELL_AT(3, 3);

// The picture is named after the column's width: 34 gives
// "images\\wrld\\dlgPalace_btn_sheetHeading34.bmp".
std::string MarriageHeadingPicture(int32_t nWidth)
{
    char path[64];
    std::snprintf(path, sizeof(path), "images\\wrld\\dlgPalace_btn_sheetHeading%d.bmp", nWidth);
    return path;
}
} // namespace

void CDDDlgPalace::InitMarriageHeadings()
{
    int32_t x = GetTopLeft().x + MARRIAGE_HEADINGS_AT.x;
    int32_t k = 0;
    for (const SMarriageHeading& heading : MARRIAGE_HEADINGS)
    {
        // Columns of equal width can name the same set: age, sex and popularity all use 203158, so
        // it is looked up before being made.
        CDDImageSet* pSet = GetImageSet(heading.nSetID);
        if (!pSet)
            pSet = NewButtonImageSet(GAME_GetEditionPath(MarriageHeadingPicture(heading.nWidth).c_str()),
                                     heading.nSetID, 3, true);
        CDDSprite* pSprite =
            NewSprite2(pSet, heading.nID, x, GetTopLeft().y + MARRIAGE_HEADINGS_AT.y, MARRIAGE_HEADING_DEPTH);
        if (!pSprite)
            continue;
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate(heading.pLabel))
        {
            CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, MARRIAGE_HEADING_LABEL_ID + k, MARRIAGE_HEADING_LABEL_AT,
                                                   pSprite->m_nDepth + 1);
            // The label starts 3 pixels in, so a 34-pixel heading leaves it 31.
            FitToOneLine(pLabel, heading.nWidth - MARRIAGE_HEADING_LABEL_AT.x);
            pSprite->SetLabel(pLabel);
        }
        pSprite->SetVisible(false);
        x += heading.nWidth;
        ++k;
    }
}

// The candidate rows begin at the lower edge of the name heading, or where the headings would
// stand if that sprite does not exist.
int32_t CDDDlgPalace::GetMarriageRowsTop() const
{
    const CDDSprite* pName = GetSprite(MARRIAGE_HEADINGS[0].nID);
    return pName ? pName->m_nY + pName->m_nHeight : GetTopLeft().y + MARRIAGE_HEADINGS_AT.y;
}

void CDDDlgPalace::ShowMarriageHeadings(bool bShow)
{
    for (const SMarriageHeading& heading : MARRIAGE_HEADINGS)
        if (CDDSprite* pSprite = GetSprite(heading.nID))
        {
            pSprite->SetVisible(bShow);
            // Clearing the cell column also drops an unfinished press, so a later release does not
            // sort by it.
            pSprite->SetCellColumn(0);
        }
}

// A press just marks the heading; the sort waits for ReleaseMarriageHeading. True tells the caller
// that the hit was a heading.
bool CDDDlgPalace::PressMarriageHeading(CDDSprite* pHit)
{
    for (const SMarriageHeading& heading : MARRIAGE_HEADINGS)
        if (pHit && pHit->m_nID == heading.nID)
        {
            pHit->SetCellColumn(MARRIAGE_HEADING_PRESSED);
            return true;
        }
    return false;
}

void CDDDlgPalace::ReleaseMarriageHeading(const CPoint2i& point)
{
    const SMarriageHeading* pChosen = nullptr;
    for (const SMarriageHeading& heading : MARRIAGE_HEADINGS)
        if (CDDSprite* pSprite = GetSprite(heading.nID); pSprite && pSprite->m_nColumn == MARRIAGE_HEADING_PRESSED)
        {
            // The heading springs back wherever the button is let go, but it is chosen only when
            // the point is still over it.
            pSprite->SetCellColumn(0);
            if (pSprite->ContainsPoint(point, true, false, false))
                pChosen = &heading;
        }
    if (!pChosen)
        return;
    // A second press turns the order round; a press that turns it back to its first way sets the
    // other columns back to theirs, so that each starts its own first way.
    BYTE& bFlag = m_abMarriageSortFlags[pChosen->nFlag];
    // The old value is kept because the byte is flipped before the test below. The family headings
    // use the same array, and their name key shares byte 0 with the name heading here.
    const bool bWasSet = bFlag != 0;
    bFlag = bWasSet ? 0 : 1;
    // The popularity column leaves the sex column's way as it is.
    const bool bKeepsSex = pChosen->nSortKey == MARRIAGE_KEY_POPULARITY;
    // With age going from 1 to 0, the other bytes become 1. A press on post then takes byte 2 from
    // 1 to 0, sorts by descending rank and puts age back to 1.
    if (bWasSet)
        for (int32_t i = 0; i < MARRIAGE_SORT_FLAGS; ++i)
            if (i != pChosen->nFlag && !(i == MARRIAGE_FLAG_SEX && bKeepsSex))
                m_abMarriageSortFlags[i] = 1;
    // The bytes must be settled by now, as SortMarriageCandidates reads them and does not change
    // them.
    RebuildMarriageCandidates(pChosen->nSortKey);
    UpdateMarriageCandidateRows(true);
}

// Sorts the candidate list in place by the key's direction byte. Since no byte is flipped, calling
// it again with the same key applies the same order.
void CDDDlgPalace::SortMarriageCandidates(int32_t nSortKey)
{
    const auto flag = [this](int32_t i) { return m_abMarriageSortFlags[i] != 0; };
    const CCampaignData* pCampaign = GetCampaign();
    switch (nSortKey)
    {
    // A set byte does not mean the same direction throughout: it gives ascending order for post,
    // age and popularity, but descending for names.
    case 3:
        flag(2) ? m_lstMarriageList.SortByJobRankAsc() : m_lstMarriageList.SortByJobRankDesc();
        break;
    case 4:
        // The descending sort takes the current year, 0 when there is no campaign; the ascending
        // one needs none.
        if (flag(3))
            m_lstMarriageList.SortByAgeAsc();
        else
            m_lstMarriageList.SortByAgeDesc(pCampaign ? pCampaign->GetCurrentYear() : 0);
        break;
    case 6:
        flag(5) ? m_lstMarriageList.SortByPopularityAsc() : m_lstMarriageList.SortByPopularityDesc();
        break;
    case 7:
        flag(6) ? m_lstMarriageList.SortByStatusAwayFirst() : m_lstMarriageList.SortByStatusHomeFirst();
        break;
    case 8:
        flag(MARRIAGE_FLAG_SEX) ? m_lstMarriageList.SortBySexMalesFirst() : m_lstMarriageList.SortBySexFemalesFirst();
        break;
    default:
        // Both name keys sort alike. Key 2 is kept, and a key without a case of its own, such as
        // 5, is stored as 0.
        nSortKey = nSortKey == MARRIAGE_KEY_NAME ? MARRIAGE_KEY_NAME : 0;
        flag(0) ? m_lstMarriageList.SortByNameDesc() : m_lstMarriageList.SortByNameAsc();
        break;
    }
    m_nMarriageSortOrder = nSortKey;
}

// Fills, places or hides one row's text blocks. They are made the first time the row is shown and
// reused afterwards; hiding a row that was never shown makes none.
void CDDDlgPalace::ShowMarriageRowCells(CPerson& person, const CDDSprite& row, bool bShow)
{
    int32_t x = GetTopLeft().x + MARRIAGE_HEADINGS_AT.x;
    for (const SMarriageHeading& heading : MARRIAGE_HEADINGS)
    {
        // The left edge is taken and x moved on before the skip below, so a column without text
        // still takes up its width. Post text thus starts at 640 + 100 + 3 = 743 from the dialog's
        // left edge.
        const int32_t nLeft = x;
        x += heading.nWidth;
        if (!heading.nCellBase)
            continue;
        const int32_t nID = heading.nCellBase + person.GetID();
        CTextBlock* pCell = GetTextBlock(nID);
        if (!pCell && bShow)
            if (const CTextBlock* pTemplate = DLG_GetTextTemplate("LOCALTEXT_PALACE_SHEET_CELL"))
                if ((pCell = NewTextBlock(nID, pTemplate, CPoint2i(0, 0))) != nullptr)
                    pCell->m_nDepth = row.m_nDepth + 1;
        if (!pCell)
            continue;
        if (bShow)
        {
            // Text and position are set anew on each show, because the person's figures and the
            // row's place may have changed.
            pCell->SetText(GetSpreadSheetCellText(heading.nSheetColumn, person));
            FitToOneLine(pCell, heading.nWidth - MARRIAGE_CELL_AT.x);
            pCell->m_nX = nLeft + MARRIAGE_CELL_AT.x;
            pCell->m_nY = row.m_nY + MARRIAGE_CELL_AT.y;
            // A translucent row passes its alpha to its texts, so that they fade together.
            pCell->SetAlpha(row.IsTranslucent() ? row.GetAlpha() : 1.0f);
        }
        pCell->SetVisible(bShow);
    }
}
