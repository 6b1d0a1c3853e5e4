// The personnel spreadsheet's frame over the person list: five page tabs (the person and his post,
// his arms, his deeds, his battle arts, his world arts), a heading button over every column of the
// page shown (a click sorts the list by it, PalacePersonSorts.cpp), and under the headings each
// listed person's cells of that page. A row's own label is the person's name; the other cells are
// the dialog's text blocks, made with the row, moved with it and shown only on their page.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/TextFitting.h"
#include "ui/FontManager.h"
#include "ui/GameFont.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <iterator>

namespace
{
// Tab ids are this plus the page number, 7706611 for page 1 up to 7706615 for page 5, so they stay
// clear of the heading ids, which start at 7706658.
constexpr int32_t SHEET_TAB_BASE = 7706610;
constexpr int32_t SHEET_TAB_LABEL_OFFSET = 2477861;
constexpr int32_t SHEET_PAGES = 5;
// The tabs share the city table's page picture.
constexpr const char* SHEET_TAB_PICTURE = "images\\wrld\\dlgPalace_btn_cityPage.bmp";
constexpr int32_t SHEET_TAB_SET = 203142;
const CPoint2i SHEET_TABS_AT(40, 391);
constexpr int32_t SHEET_TAB_GAP = 3;
constexpr int32_t SHEET_TAB_DEPTH = 12;
const CPoint2i SHEET_HEADINGS_AT(40, 412);
constexpr int32_t SHEET_HEADING_DEPTH = 12;
// Taken away from a heading's id, where the tab's offset is added: heading 7706658 gets the label
// id 2477901, past the last block of cell ids, which starts at 2372284.
constexpr int32_t SHEET_HEADING_LABEL_OFFSET = 5228757;
constexpr int32_t SHEET_HEADING_SET_BASE = 203144;
const CPoint2i SHEET_HEADING_LABEL_AT(3, 2);
constexpr int32_t SHEET_CELL_DEPTH = 7;
constexpr int32_t SHEET_CELL_DY = 3;
// The inset also comes off the width the text may fill, so a column 34 wide leaves 31 for its
// figure.
constexpr int32_t SHEET_CELL_DX = 3;
// The image column for both the tab of the page shown and a heading held down; column 0 is the
// look at rest.
constexpr int32_t SHEET_LOOK_CHOSEN = 2;

// Read at page - 1, as the tips below are, so both arrays must keep the order of the page numbers
// in SHEET_COLUMNS.
constexpr const char* SHEET_TAB_LABELS[SHEET_PAGES] = {
    "LOCALTEXT_PALACE_SHEET_PAGE_PERSON", "LOCALTEXT_PALACE_SHEET_PAGE_ARMS", "LOCALTEXT_PALACE_SHEET_PAGE_DEEDS",
    "LOCALTEXT_PALACE_SHEET_PAGE_BATTLE_ARTS", "LOCALTEXT_PALACE_SHEET_PAGE_WORLD_ARTS"};
constexpr const char* SHEET_TAB_TIPS[SHEET_PAGES] = {
    "LOCALTEXT_PALACE_TOOLTIP_SHEET_PAGE_PERSON", "LOCALTEXT_PALACE_TOOLTIP_SHEET_PAGE_ARMS",
    "LOCALTEXT_PALACE_TOOLTIP_SHEET_PAGE_DEEDS", "LOCALTEXT_PALACE_TOOLTIP_SHEET_PAGE_BATTLE_ARTS",
    "LOCALTEXT_PALACE_TOOLTIP_SHEET_PAGE_WORLD_ARTS"};

// The heading pictures by width; a column takes the picture of its width.
constexpr int32_t SHEET_WIDTHS[] = {120, 100, 90, 80, 70, 60, 50, 48, 40, 34, 30};

// A column: its heading button, page, width, its cells' first block id (+ person id; 0 for the
// name, which is the row's label) and its heading's words.
struct SSheetColumn
{
    // Also the key by which GetSpreadSheetCellText finds what the cell says; an id its table lacks
    // gives an empty cell.
    int32_t nButtonID;
    int32_t nPage;
    // Must be one of SHEET_WIDTHS, or the heading finds no image set.
    int32_t nWidth;
    // Above 0 the column has a text block for each person, at 0 the row's label serves, and below
    // 0 the column holds icons. Neighbouring bases lie 50001 apart, so person ids must stay below
    // that or two columns would claim the same block.
    int32_t nCellBase;
    const char* pLabel;
};
constexpr const char* SHEET_NAME = "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NAME_LABEL";
constexpr const char* SHEET_FAMILY = "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_RULER_FAMILY_LABEL";
constexpr const char* SHEET_SEX = "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_SEX";
constexpr const char* SHEET_STATUS = "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_STATUS_LABEL";
// The status column holds icons, no text.
constexpr int32_t SHEET_STATUS_CELL = -1;
// The order within a page is the order on screen, since both headings and cells are placed by
// adding up the widths before them. A page's columns must stand together, because the headings
// start again at the left edge whenever the page number changes.
constexpr SSheetColumn SHEET_COLUMNS[] = {
    {7706658, 1, 120, 0, SHEET_NAME},
    {7706659, 1, 70, 172236, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_JOB_LABEL"},
    {7706660, 1, 34, 222237, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_AGE_LABEL"},
    {7706661, 1, 34, 272238, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_POLICAL_SKILL_LABEL"},
    {7706662, 1, 34, 322239, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_INTELLIGENCE_LABEL"},
    {7706663, 1, 34, 372240, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_POPULARITY_LABEL"},
    {7706664, 1, 34, 422241, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LOYALTY_LABEL"},
    {7706665, 1, 80, 472242, "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LOCATION_LABEL"},
    {7706666, 1, 30, 522243, SHEET_FAMILY},
    {7706667, 1, 40, 572244, SHEET_SEX},
    {7706668, 1, 40, SHEET_STATUS_CELL, SHEET_STATUS},
    {7706670, 2, 120, 0, SHEET_NAME},
    {7706671, 2, 50, 722248, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LEADERSHIP_LABEL"},
    {7706672, 2, 50, 772249, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_COMBAT_SKILL_LABEL"},
    {7706673, 2, 50, 822250, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LINF_SKILL_LABEL"},
    {7706674, 2, 50, 872251, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_HINF_SKILL_LABEL"},
    {7706675, 2, 50, 922252, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_ARC_SKILL_LABEL"},
    {7706676, 2, 50, 972253, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_CAV_SKILL_LABEL"},
    {7706677, 2, 40, 1022254, SHEET_FAMILY},
    {7706678, 2, 40, 1072255, SHEET_SEX},
    {7706679, 2, 40, SHEET_STATUS_CELL, SHEET_STATUS},
    {7706681, 3, 120, 0, SHEET_NAME},
    {7706682, 3, 60, 1222259, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_BRAVERY_LABEL"},
    {7706683, 3, 60, 1272260, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NUM_BATTLES_LABEL"},
    {7706684, 3, 50, 1322261, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NUM_FLAGS_LABEL"},
    {7706685, 3, 50, 1372262, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NUM_HEADS_LABEL"},
    {7706686, 3, 40, 1422263, SHEET_FAMILY},
    {7706687, 3, 40, 1472264, SHEET_SEX},
    {7706688, 3, 90, CDDDlgPalace::SPOUSE_NAME_BASE, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_SPOUSE_LABEL"},
    {7706689, 3, 40, SHEET_STATUS_CELL, SHEET_STATUS},
    {7706691, 4, 120, 0, SHEET_NAME},
    {7706692, 4, 48, 1672269, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_WIND_LABEL"},
    {7706693, 4, 48, 1722270, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_FIRE_LABEL"},
    {7706694, 4, 48, 1772271, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_MORALE_LABEL"},
    {7706695, 4, 48, 1822272, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_FEAR_LABEL"},
    {7706696, 4, 48, 1872273, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_DRUMS_LABEL"},
    {7706697, 4, 48, 1922274, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_FALSE_COMMAND_LABEL"},
    {7706698, 4, 48, 1972275, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LURE_LABEL"},
    {7706699, 4, 48, 2022276, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_PARALYZE_LABEL"},
    {7706700, 4, 40, SHEET_STATUS_CELL, SHEET_STATUS},
    {7706702, 5, 120, 0, SHEET_NAME},
    {7706703, 5, 70, 2172280, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_VICTORY_MORALE_BOOST_LABEL"},
    {7706704, 5, 70, 2222281, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_PROPAGANDA_LABEL"},
    {7706705, 5, 70, 2272282, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_RUMOUR_LABEL"},
    {7706706, 5, 70, 2322283, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_SABOTAGE_LABEL"},
    {7706707, 5, 70, 2372284, "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_TRICK_LABEL"},
    {7706708, 5, 40, SHEET_STATUS_CELL, SHEET_STATUS},
};

// Where the person is, each an icon of the row (+ person id): on his way, at home, with an army.
struct SSheetStatusIcon
{
    // These bases too lie 50001 apart, which sets the same limit on person ids as the cell blocks
    // do.
    int32_t nBase;
    int32_t nSet;
    const char* pPicture;
};
// UpdatePersonStatusIcons picks an icon by its place here: 0 on his way, 1 at home, 2 with an
// army. Reordering the entries means changing that choice as well.
constexpr SSheetStatusIcon SHEET_STATUS_ICONS[] = {
    {7706711, 203108, "images\\wrld\\dlgPalace_icon_arrivingPerson.bmp"},
    {7756712, 203109, "images\\wrld\\dlgPalace_icon_inCity.bmp"},
    {7806713, 203110, "images\\wrld\\dlgPalace_icon_inArmy.bmp"},
};
// Counted from the left edge of the status column and the top of the row.
const CPoint2i SHEET_STATUS_ICON_AT(12, 2);
constexpr int32_t SHEET_STATUS_ICON_DEPTH = 2;

// The set id follows from the width's place in SHEET_WIDTHS: 120 is first and gives 203144, 34 is
// tenth and gives 203153. Sets are made and looked up through this one function, so the two sides
// agree even if the list is reordered.
int32_t SheetHeadingSet(int32_t nWidth)
{
    for (size_t i = 0; i < std::size(SHEET_WIDTHS); ++i)
        if (SHEET_WIDTHS[i] == nWidth)
            return SHEET_HEADING_SET_BASE + static_cast<int32_t>(i);
    // A width without a picture has no set.
    return -1;
}

std::string SheetHeadingPicture(int32_t nWidth)
{
    // The longest name, for a width of three digits, takes 45 characters and the end mark, so it
    // fits; the returned string holds its own copy.
    char path[64];
    std::snprintf(path, sizeof(path), "images\\wrld\\dlgPalace_btn_sheetHeading%d.bmp", nWidth);
    return path;
}
} // namespace

// Fits the text within the width, passing the height of its own font and a count of one line. A
// null block is let through, so callers can hand over the result of a copy or lookup unchecked.
void CDDDlgPalace::FitToOneLine(CTextBlock* pText, int32_t nWidth)
{
    if (!pText)
        return;
    // A block with a negative font id, or whose font isn't found, is fitted with a height of -1.
    const CGameFont* pFont = pText->m_nFontID < 0 ? nullptr : FONT_GetManager().GetFont(pText->m_nFontID);
    GAME_FitTextToWidth(pText, nWidth, pFont ? static_cast<int32_t>(pFont->GetHeight()) : -1, 1);
}

// Makes the tabs and headings once, all hidden; ShowSpreadSheetFrame calls it each time and then
// decides what is seen. The first tab serves as the sign that the work is done.
void CDDDlgPalace::InitSpreadSheetPanel()
{
    if (GetSprite(SHEET_TAB_BASE + 1))
        return;
    // The set may already be there from the city table, so it is made only when the lookup finds
    // none.
    CDDImageSet* pTabSet = GetImageSet(SHEET_TAB_SET);
    if (!pTabSet)
        pTabSet = NewButtonImageSet(GAME_GetEditionPath(SHEET_TAB_PICTURE), SHEET_TAB_SET, 3, true);
    int32_t x = SHEET_TABS_AT.x;
    for (int32_t nPage = 1; nPage <= SHEET_PAGES; ++nPage)
    {
        CDDRolloverCmdBtn* pTab =
            NewRolloverCmb(pTabSet, SHEET_TAB_BASE + nPage, x, SHEET_TABS_AT.y, SHEET_TAB_DEPTH, true, CPoint2i(0, 0));
        // A tab that can't be made takes no room: x stays put and the next tab moves into its
        // place.
        if (!pTab)
            continue;
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate(SHEET_TAB_LABELS[nPage - 1]))
        {
            CTextBlock* pLabel =
                DLG_CopyTextBlock(pTemplate, pTab->m_nID + SHEET_TAB_LABEL_OFFSET, CPoint2i(0, 2), pTab->m_nDepth + 1);
            // The same block serves as both labels, so the words don't change with the button's
            // state.
            DLG_SetButtonLabels(pTab, pLabel, pLabel);
        }
        if (const CTextBlock* pTip = DLG_GetTextTemplate(SHEET_TAB_TIPS[nPage - 1]))
            NewToolTip(pTab, pTip, 28, 744);
        pTab->SetVisible(false);
        x += pTab->m_nWidth + SHEET_TAB_GAP;
    }
    // The sets must exist before the headings below, which look them up by id.
    for (int32_t nWidth : SHEET_WIDTHS)
        NewButtonImageSet(GAME_GetEditionPath(SheetHeadingPicture(nWidth).c_str()), SheetHeadingSet(nWidth), 3, true);
    // Each page's headings side by side from the list's left edge.
    int32_t nPage = 0;
    // On page 1 the name heading stands at 40, the post at 40 + 120 = 160 and the age at 160 + 70
    // = 230; page 2 begins at 40 again. The pages lie over one another, and only one is visible at
    // a time.
    for (const SSheetColumn& column : SHEET_COLUMNS)
    {
        if (column.nPage != nPage)
        {
            nPage = column.nPage;
            x = SHEET_HEADINGS_AT.x;
        }
        if (CDDSprite* pHeading = NewSprite2(GetImageSet(SheetHeadingSet(column.nWidth)), column.nButtonID, x,
                                             SHEET_HEADINGS_AT.y, SHEET_HEADING_DEPTH))
            pHeading->SetVisible(false);
        // Moves on even when the heading wasn't made, so the later headings still stand over their
        // cells.
        x += column.nWidth;
    }
    // Labels hang on the heading sprites, so this has to come after the loop that makes them.
    InitSpreadSheetHeadings();
    // Reached only when the panel is first made, so the page the player last chose survives hiding
    // and showing the frame.
    m_nSpreadSheetPage = 1;
}

// Gives each heading its words. A heading that wasn't made, or whose text template is missing, is
// passed over and stays without a label.
void CDDDlgPalace::InitSpreadSheetHeadings()
{
    for (const SSheetColumn& column : SHEET_COLUMNS)
    {
        CDDSprite* pHeading = GetSprite(column.nButtonID);
        const CTextBlock* pTemplate = pHeading ? DLG_GetTextTemplate(column.pLabel) : nullptr;
        if (!pTemplate)
            continue;
        CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, column.nButtonID - SHEET_HEADING_LABEL_OFFSET,
                                               SHEET_HEADING_LABEL_AT, pHeading->m_nDepth + 1);
        // The label starts 3 in from the heading's left edge, so a heading 34 wide leaves 31 for
        // the words.
        FitToOneLine(pLabel, column.nWidth - SHEET_HEADING_LABEL_AT.x);
        pHeading->SetLabel(pLabel);
    }
}

// Brings tabs and headings in line with m_nSpreadSheetPage. Whoever changes the page must set that
// field first and then call this. The rows' cells are not touched here.
void CDDDlgPalace::ShowSpreadSheetFrame(bool bShow)
{
    // Comes first because it makes the sprites the loops look up and, the first time, sets the
    // page they compare with.
    InitSpreadSheetPanel();
    for (int32_t nPage = 1; nPage <= SHEET_PAGES; ++nPage)
        if (CDDSprite* pTab = GetSprite(SHEET_TAB_BASE + nPage))
        {
            pTab->SetVisible(bShow);
            pTab->SetCellColumn(nPage == m_nSpreadSheetPage ? SHEET_LOOK_CHOSEN : 0);
        }
    for (const SSheetColumn& column : SHEET_COLUMNS)
        if (CDDSprite* pHeading = GetSprite(column.nButtonID))
        {
            pHeading->SetVisible(bShow && column.nPage == m_nSpreadSheetPage);
            // Also drops the pressed look from a heading that was held when the page changed.
            pHeading->SetCellColumn(0);
        }
}

// Handles a press on the sheet and returns whether a tab or heading took it. A tab switches the
// page at once; a heading only takes its pressed look, and ReleaseSpreadSheetHeading passes the
// click on when the button comes up.
bool CDDDlgPalace::PressSpreadSheetControl(const CPoint2i& point)
{
    CDDSprite* pHit = GetSpriteAtPoint(point, true, false, false);
    if (!pHit)
        return false;
    // Sprite 7706613 gives page 3, while the heading 7706658 gives 48, falls outside 1 to 5 and
    // goes on to the search below.
    const int32_t nPage = pHit->m_nID - SHEET_TAB_BASE;
    if (nPage >= 1 && nPage <= SHEET_PAGES)
    {
        // Set before the two calls, since the frame and the rows' cells are shown by this field.
        m_nSpreadSheetPage = nPage;
        ShowSpreadSheetFrame(true);
        UpdatePersonRows(true);
        return true;
    }
    for (const SSheetColumn& column : SHEET_COLUMNS)
        if (column.nButtonID == pHit->m_nID)
        {
            pHit->SetCellColumn(SHEET_LOOK_CHOSEN);
            return true;
        }
    return false;
}

// Passes the click on first, then puts all headings back to rest, not just the one under the
// pointer: the mouse may have left the pressed heading before the button came up.
void CDDDlgPalace::ReleaseSpreadSheetHeading(const CPoint2i& point)
{
    HandleSpreadSheetHeadingClick(point);
    for (const SSheetColumn& column : SHEET_COLUMNS)
        if (CDDSprite* pHeading = GetSprite(column.nButtonID))
            pHeading->SetCellColumn(0);
}

// Makes the text blocks of one page for one person, with the id cell base + person id: the post of
// person 12 is block 172248. Blocks that exist already are kept, so calling it again for the same
// person adds nothing.
void CDDDlgPalace::NewPersonRowCells(CPerson& person, int32_t nPage)
{
    const CTextBlock* pTemplate = DLG_GetTextTemplate("LOCALTEXT_PALACE_SHEET_CELL");
    if (!pTemplate)
        return;
    // The test for a base above 0 leaves out the name, which is the row's label, and the status
    // column, which has icons.
    for (const SSheetColumn& column : SHEET_COLUMNS)
        if (column.nPage == nPage && column.nCellBase > 0 && !GetTextBlock(column.nCellBase + person.GetID()))
            if (CTextBlock* pCell = NewTextBlock(column.nCellBase + person.GetID(), pTemplate, CPoint2i(0, 0)))
            {
                pCell->m_nDepth = SHEET_CELL_DEPTH;
                // Made empty of place and unseen; UpdatePersonRowCells gives the cell its text and
                // position once its page is shown.
                pCell->SetVisible(false);
            }
}

void CDDDlgPalace::NewPersonRowPage1(CPerson& person)
{
    NewPersonRowCells(person, 1);
}

void CDDDlgPalace::NewPersonRowPage2(CPerson& person)
{
    NewPersonRowCells(person, 2);
}

void CDDDlgPalace::NewPersonRowPage3(CPerson& person)
{
    NewPersonRowCells(person, 3);
}

void CDDDlgPalace::NewPersonRowPage4(CPerson& person)
{
    NewPersonRowCells(person, 4);
}

void CDDDlgPalace::NewPersonRowPage5(CPerson& person)
{
    NewPersonRowCells(person, 5);
}

// Places and fills one person's cells of page nPage beside his row, or hides them if the row or
// that page isn't shown. It walks the same widths as the headings do, but starts from the row's
// own left edge.
void CDDDlgPalace::UpdatePersonRowCells(bool bShow, CPerson& person, const CDDSprite& row, int32_t nPage)
{
    int32_t x = row.m_nX;
    for (const SSheetColumn& column : SHEET_COLUMNS)
    {
        if (column.nPage != nPage)
            continue;
        // Keeps the status column's distance from the row's left edge, 510 on page 1 but 470 on
        // page 5, for UpdatePersonStatusIcons, which must therefore run after this. A call for a
        // page not shown leaves the value alone.
        if (column.nCellBase == SHEET_STATUS_CELL && bShow && nPage == m_nSpreadSheetPage)
            m_nSheetStatusX = x - row.m_nX;
        CTextBlock* pCell = column.nCellBase > 0 ? GetTextBlock(column.nCellBase + person.GetID()) : nullptr;
        if (pCell)
        {
            const bool bShown = bShow && nPage == m_nSpreadSheetPage;
            if (bShown)
            {
                // Text is fetched afresh whenever the cell is shown; a hidden cell keeps its old
                // text until then. The fitting has to follow, as it works on the new words.
                pCell->SetText(GetSpreadSheetCellText(column.nButtonID, person));
                FitToOneLine(pCell, column.nWidth - SHEET_CELL_DX);
                // With the row at 40, the post's cell stands at 40 + 120 + 3 = 163.
                pCell->m_nX = x + SHEET_CELL_DX;
                pCell->m_nY = row.m_nY + SHEET_CELL_DY;
                // A faint row reads as one: its cells fade with it.
                pCell->SetAlpha(row.IsTranslucent() ? row.GetAlpha() : 1.0f);
            }
            pCell->SetVisible(bShown);
        }
        // Counts the name and status columns too, though they have no cell here; otherwise the
        // cells after the name would slide left under the wrong headings.
        x += column.nWidth;
    }
}

void CDDDlgPalace::UpdatePersonRowPage1(bool bShow, CPerson& person, const CDDSprite& row)
{
    UpdatePersonRowCells(bShow, person, row, 1);
}

void CDDDlgPalace::UpdatePersonRowPage2(bool bShow, CPerson& person, const CDDSprite& row)
{
    UpdatePersonRowCells(bShow, person, row, 2);
}

void CDDDlgPalace::UpdatePersonRowPage3(bool bShow, CPerson& person, const CDDSprite& row)
{
    UpdatePersonRowCells(bShow, person, row, 3);
}

void CDDDlgPalace::UpdatePersonRowPage4(bool bShow, CPerson& person, const CDDSprite& row)
{
    UpdatePersonRowCells(bShow, person, row, 4);
}

void CDDDlgPalace::UpdatePersonRowPage5(bool bShow, CPerson& person, const CDDSprite& row)
{
    UpdatePersonRowCells(bShow, person, row, 5);
}

// Makes a person's three status icons as slave sprites of his row, hidden. The image sets are
// shared by all rows and made with the first one that needs them.
void CDDDlgPalace::NewPersonStatusIcons(CDDSprite& row, CPerson& person)
{
    for (const SSheetStatusIcon& icon : SHEET_STATUS_ICONS)
    {
        CDDImageSet* pSet = GetImageSet(icon.nSet);
        if (!pSet)
            pSet = NewImageSet(GAME_GetEditionPath(icon.pPicture), icon.nSet, 1, 1, true);
        // An icon that exists already yields null here, so it is neither made twice nor hidden
        // again.
        if (CDDSprite* pIcon =
                GetSprite(icon.nBase + person.GetID())
                    ? nullptr
                    : NewSlaveSprite2(&row, pSet, icon.nBase + person.GetID(), 0, 0, SHEET_STATUS_ICON_DEPTH))
            pIcon->SetVisible(false);
    }
}

// Shows at most one of the three icons and hides the others. A person the player knows nothing of
// gets none, in keeping with the "?" in his other cells.
void CDDDlgPalace::UpdatePersonStatusIcons(bool bShow, const CPerson& person, const CDDSprite& row)
{
    const CCampaignData* pCampaign = GetCampaign();
    // Only where the player sees: on his way (and grown), with an army in the field, else at home.
    int32_t nShown = -1;
    // The first match wins: someone away and aged 15 or more shows as on his way even if he is
    // also an army's officer. An away child of 14 fails that test and falls through to the other
    // two.
    if (bShow && pCampaign && IsPersonKnown(person))
        nShown = person.m_nAwayState > 0 && person.GetAge(pCampaign->GetCurrentYear()) >= 15 ? 0
                 : pCampaign->IsWorldArmyOfficer(person.GetID())                             ? 2
                                                                                             : 1;
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(SHEET_STATUS_ICONS)); ++i)
        if (CDDSprite* pIcon = GetSprite(SHEET_STATUS_ICONS[i].nBase + person.GetID()))
        {
            // With the row at 40 and page 1 shown, the icon stands at 40 + 510 + 12 = 562.
            if (i == nShown)
                pIcon->SetPosition(row.m_nX + m_nSheetStatusX + SHEET_STATUS_ICON_AT.x,
                                   row.m_nY + SHEET_STATUS_ICON_AT.y, false);
            pIcon->SetVisible(i == nShown);
        }
}
