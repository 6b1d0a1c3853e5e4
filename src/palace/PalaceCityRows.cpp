// The city table's rows and pages: each castle's row shows, beside the city's name, one page of
// figures at a time: who governs it, what kind of city it is, how many persons live there, its soldiers against its
// room and its finished buildings (page 1); what it makes of each kind of troop in a month, or holds of it (page 2, two
// sub-pages); and the same for food (page 3), its stock against its room. Five tabs over the table switch the page and
// the sub-page. A foreign castle's figures are not the player's to see.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <cstdio>
#include <initializer_list>
#include <iterator>

namespace
{
constexpr const char* CITYROWS_TAB_PICTURE = "images\\wrld\\dlgPalace_btn_cityPage.bmp";
constexpr int32_t CITYROWS_TAB_SET = 203142;
// A tab's label block: the tab's id and this offset.
constexpr int32_t CITYROWS_TAB_LABEL_OFFSET = 2477867;
constexpr int32_t CITYROWS_TAB_DEPTH = 12;
constexpr int32_t CITYROWS_TAB_GAP = 2;
constexpr int32_t CITYROWS_CELL_DEPTH = 13;
constexpr int32_t CITYROWS_CELL_DY = 4;
constexpr int32_t CITYROWS_LOOK_CHOSEN = 2;

// The tabs: three pages, then the two sub-pages of pages 2 and 3.
struct SCityRowsTab
{
    int32_t nID;
    const char* pLabel;
    const char* pToolTip;
};
constexpr SCityRowsTab CITYROWS_TABS[] = {
    {CDDDlgPalace::CITY_PAGE_TAB_BASE + 1, "LOCALTEXT_PALACE_CITY_PAGE_GENERAL",
     "LOCALTEXT_PALACE_TOOLTIP_CITY_PAGE_GENERAL"},
    {CDDDlgPalace::CITY_PAGE_TAB_BASE + 2, "LOCALTEXT_PALACE_CITY_PAGE_TROOPS",
     "LOCALTEXT_PALACE_TOOLTIP_CITY_PAGE_TROOPS"},
    {CDDDlgPalace::CITY_PAGE_TAB_BASE + 3, "LOCALTEXT_PALACE_CITY_PAGE_FOOD",
     "LOCALTEXT_PALACE_TOOLTIP_CITY_PAGE_FOOD"},
    {CDDDlgPalace::CITY_SUBPAGE_TAB_BASE + 1, "LOCALTEXT_PALACE_CITY_SUBPAGE_MADE",
     "LOCALTEXT_PALACE_TOOLTIP_CITY_SUBPAGE_MADE"},
    {CDDDlgPalace::CITY_SUBPAGE_TAB_BASE + 2, "LOCALTEXT_PALACE_CITY_SUBPAGE_HELD",
     "LOCALTEXT_PALACE_TOOLTIP_CITY_SUBPAGE_HELD"},
};

// What a cell tells of its castle.
enum class ECityRowsValue
{
    Governor,
    Kind,
    Persons,
    Soldiers,
    Developments,
    Production,
    Stock,
};

// A column of a page: its heading (block id and tag), its cells' first block id (+ castle id), its
// place in the row, and what it tells (of which output category).
struct SCityRowsColumn
{
    int32_t nPage;
    int32_t nSubPage;
    int32_t nHeadingID;
    const char* pHeading;
    int32_t nCellBase;
    int32_t nX;
    ECityRowsValue value;
    int32_t nCategory;
};
// Troops in the order the headings give them: heavy and light infantry, archers, cavalry.
constexpr SCityRowsColumn CITYROWS_COLUMNS[] = {
    {1, 1, 2477875, "LOCALTEXT_STD_PALACE_CITYMODE_GOVERNOR", 112709, 96, ECityRowsValue::Governor, 0},
    {1, 1, 2477876, "LOCALTEXT_PALACE_CITYMODE_KIND", 113210, 164, ECityRowsValue::Kind, 0},
    {1, 1, 2477877, "LOCALTEXT_STD_PALACE_CITYMODE_NUM_GENS", 113711, 214, ECityRowsValue::Persons, 0},
    {1, 1, 2477878, "LOCALTEXT_PALACE_CITYMODE_SOLDIERS", 114212, 248, ECityRowsValue::Soldiers, 0},
    {1, 1, 2477879, "LOCALTEXT_Cirn_PALACE_CITYMODE_NUM_FACILITIES", 114713, 340, ECityRowsValue::Developments, 0},
    {2, 1, 2477882, "LOCALTEXT_STD_PALACE_CITYMODE_HINF", 115716, 120, ECityRowsValue::Production, 0},
    {2, 1, 2477883, "LOCALTEXT_STD_PALACE_CITYMODE_LINF", 116217, 180, ECityRowsValue::Production, 1},
    {2, 1, 2477884, "LOCALTEXT_STD_PALACE_CITYMODE_ARC", 116718, 240, ECityRowsValue::Production, 3},
    {2, 1, 2477885, "LOCALTEXT_STD_PALACE_CITYMODE_CAV", 117219, 300, ECityRowsValue::Production, 2},
    {2, 2, 2477888, "LOCALTEXT_STD_PALACE_CITYMODE_HINF", 118222, 120, ECityRowsValue::Stock, 0},
    {2, 2, 2477889, "LOCALTEXT_STD_PALACE_CITYMODE_LINF", 118723, 180, ECityRowsValue::Stock, 1},
    {2, 2, 2477890, "LOCALTEXT_STD_PALACE_CITYMODE_ARC", 119224, 240, ECityRowsValue::Stock, 3},
    {2, 2, 2477891, "LOCALTEXT_STD_PALACE_CITYMODE_CAV", 119725, 300, ECityRowsValue::Stock, 2},
    {3, 1, 2477895, "LOCALTEXT_STD_PALACE_CITYMODE_FOOD", 120729, 120, ECityRowsValue::Production,
     CASTLE_CATEGORY_SUPPLIES},
    {3, 2, 2477898, "LOCALTEXT_STD_PALACE_CITYMODE_FOOD", 121732, 120, ECityRowsValue::Stock, CASTLE_CATEGORY_SUPPLIES},
};
// The name column's heading, shared by every page.
constexpr int32_t CITYROWS_NAME_HEADING = 2477874;
// The key each column's heading sorts the table by (the name heading's is 0).
constexpr int32_t CITYROWS_SORT_KEYS[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 13, 14, 15, 16, 6, 12};
static_assert(std::size(CITYROWS_SORT_KEYS) == std::size(CITYROWS_COLUMNS));
// A heading takes presses from its left edge to the next heading's, over a row's height; the last
// one up to the table's arrows.
constexpr int32_t CITYROWS_HEADING_HEIGHT = 20;
constexpr int32_t CITYROWS_HEADINGS_RIGHT = 978;
// The keys whose directions start afresh together: the name's and those of one page's headings.
struct SCityRowsSortSet
{
    int32_t nPage;
    int32_t nSubPage;
    std::initializer_list<int32_t> keys;
};
const SCityRowsSortSet CITYROWS_SORT_SETS[] = {
    {1, 1, {0, 1, 2, 3, 4, 5}}, {2, 1, {0, 7, 8, 9, 10}}, {2, 2, {0, 13, 14, 15, 16}}, {3, 1, {0, 6}}, {3, 2, {0, 12}},
};

std::u16string CityRowsPair(int32_t nFirst, int32_t nSecond)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%d/%d", nFirst, nSecond);
    return PalaceWiden(text);
}

// What the castle is for, by the first of its role bits.
const char* CityRowsKindTag(const CCastle& castle)
{
    if (castle.m_dwFlags & 1)
        return "LOCALTEXT_PALACE_CITY_KIND_FRONTIER";
    if (castle.m_dwFlags & 2)
        return "LOCALTEXT_PALACE_CITY_KIND_TRADE";
    if (castle.m_dwFlags & 4)
        return "LOCALTEXT_PALACE_CITY_KIND_FARMING";
    return "LOCALTEXT_PALACE_CITY_KIND_TOWN";
}

bool CityRowsColumnShown(const SCityRowsColumn& column, int32_t nPage, int32_t nSubPage)
{
    return column.nPage == nPage && (nPage == 1 || column.nSubPage == nSubPage);
}
} // namespace

std::u16string CDDDlgPalace::GetCityRowValue(const CCastle& castle, int32_t nColumn) const
{
    const SCityRowsColumn& column = CITYROWS_COLUMNS[nColumn];
    // Only the player's own cities open their books to him.
    if (!m_pPlayerNation || castle.GetNationID() != m_pPlayerNation->GetID())
        return column.value == ECityRowsValue::Governor ? std::u16string() : std::u16string(u"?");
    const int32_t k = column.nCategory;
    switch (column.value)
    {
    case ECityRowsValue::Governor:
    {
        const CCampaignData* pCampaign = GetCampaign();
        CPerson* pInCharge = castle.IsCapital() && pCampaign
                                 ? const_cast<CPerson*>(pCampaign->GetNationRuler(castle.GetNationID(), false))
                                 : castle.GetGovernor();
        return pInCharge ? std::u16string(pInCharge->GetLocalizedName()) : PalaceTagText("LOCALTEXT_PALACE_NONE");
    }
    case ECityRowsValue::Kind:
        return PalaceTagText(CityRowsKindTag(castle));
    case ECityRowsValue::Persons:
        return PalaceNumber(static_cast<int32_t>(castle.m_PersonList.GetCount()));
    case ECityRowsValue::Soldiers:
        return CityRowsPair(castle.GetTotalSoldiers(false), castle.GetTotalSoldiers(true));
    case ECityRowsValue::Developments:
        return PalaceNumber(castle.CountDevelopments(-1, 100));
    case ECityRowsValue::Production:
        return PalaceNumber(castle.GetOutput(k) + castle.GetOutputWithGovernor(k) + castle.GetDevelopmentBonus(k));
    case ECityRowsValue::Stock:
        // Four troop stocks and their rooms side by side do not fit a row at the table's font: the
        // troops show their stocks alone, the food its stock against its room.
        if (k != CASTLE_CATEGORY_SUPPLIES)
            return PalaceNumber(castle.GetResourceTotal(k, false, false, false, false));
        return CityRowsPair(castle.GetResourceTotal(k, false, false, false, false),
                            castle.GetResourceCapacity(k, true));
    }
    return std::u16string();
}

void CDDDlgPalace::InitCityTableTabs(const CPoint2i& origin)
{
    CDDImageSet* pSet = NewButtonImageSet(GAME_GetEditionPath(CITYROWS_TAB_PICTURE), CITYROWS_TAB_SET, 3, true);
    int32_t x = origin.x;
    for (const SCityRowsTab& tab : CITYROWS_TABS)
    {
        CDDRolloverCmdBtn* pTab = NewRolloverCmb(pSet, tab.nID, x, origin.y, CITYROWS_TAB_DEPTH, true, CPoint2i(0, 0));
        if (!pTab)
            continue;
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate(tab.pLabel))
        {
            CTextBlock* pLabel =
                DLG_CopyTextBlock(pTemplate, tab.nID + CITYROWS_TAB_LABEL_OFFSET, CPoint2i(0, 2), pTab->m_nDepth + 1);
            DLG_SetButtonLabels(pTab, pLabel, pLabel);
        }
        if (const CTextBlock* pTip = DLG_GetTextTemplate(tab.pToolTip))
            NewToolTip(pTab, pTip, 28, 744);
        pTab->SetVisible(false);
        x += pTab->m_nWidth + CITYROWS_TAB_GAP;
    }
    m_nCityTablePage = 1;
    m_nCityTableSubPage = 1;
}

void CDDDlgPalace::InitCityTableHeadings(const CPoint2i& origin)
{
    for (const SCityRowsColumn& column : CITYROWS_COLUMNS)
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate(column.pHeading))
            if (CTextBlock* pHeading =
                    NewTextBlock(column.nHeadingID, pTemplate, CPoint2i(origin.x + column.nX, origin.y)))
                pHeading->SetVisible(false);
}

void CDDDlgPalace::ShowCityTablePages(bool bShow)
{
    for (const SCityRowsTab& tab : CITYROWS_TABS)
    {
        CDDSprite* pTab = GetSprite(tab.nID);
        if (!pTab)
            continue;
        const bool bSubPage = tab.nID > CITY_SUBPAGE_TAB_BASE;
        pTab->SetVisible(bShow && (!bSubPage || m_nCityTablePage != 1));
        const bool bCurrent = bSubPage ? tab.nID - CITY_SUBPAGE_TAB_BASE == m_nCityTableSubPage
                                       : tab.nID - CITY_PAGE_TAB_BASE == m_nCityTablePage;
        pTab->SetCellColumn(bCurrent ? CITYROWS_LOOK_CHOSEN : 0);
    }
    for (const SCityRowsColumn& column : CITYROWS_COLUMNS)
        if (CTextBlock* pHeading = GetTextBlock(column.nHeadingID))
            pHeading->SetVisible(bShow && CityRowsColumnShown(column, m_nCityTablePage, m_nCityTableSubPage));
    if (CTextBlock* pName = GetTextBlock(CITYROWS_NAME_HEADING))
        pName->SetVisible(bShow);
}

bool CDDDlgPalace::PressCityTablePageTab(int32_t nSpriteID)
{
    if (nSpriteID > CITY_PAGE_TAB_BASE && nSpriteID <= CITY_PAGE_TAB_BASE + 3)
    {
        m_nCityTablePage = nSpriteID - CITY_PAGE_TAB_BASE;
        m_nCityTableSubPage = 1;
    }
    else if (nSpriteID > CITY_SUBPAGE_TAB_BASE && nSpriteID <= CITY_SUBPAGE_TAB_BASE + 2)
        m_nCityTableSubPage = nSpriteID - CITY_SUBPAGE_TAB_BASE;
    else
        return false;
    ShowCityTable(true);
    return true;
}

void CDDDlgPalace::NewCityRowCells(const CCastle& castle, int32_t nPage)
{
    const CTextBlock* pTemplate = DLG_GetTextTemplate("LOCALTEXT_PALACE_CITY_CELL");
    if (!pTemplate)
        return;
    for (const SCityRowsColumn& column : CITYROWS_COLUMNS)
        if (column.nPage == nPage && !GetTextBlock(column.nCellBase + castle.m_nCastleID))
            if (CTextBlock* pCell = NewTextBlock(column.nCellBase + castle.m_nCastleID, pTemplate, CPoint2i(0, 0)))
            {
                pCell->m_nDepth = CITYROWS_CELL_DEPTH;
                pCell->SetVisible(false);
            }
}

void CDDDlgPalace::NewCityRowPage1(const CCastle& castle)
{
    NewCityRowCells(castle, 1);
}

void CDDDlgPalace::NewCityRowPage2(const CCastle& castle)
{
    NewCityRowCells(castle, 2);
}

void CDDDlgPalace::NewCityRowPage3(const CCastle& castle)
{
    NewCityRowCells(castle, 3);
}

void CDDDlgPalace::UpdateCityRowCells(bool bVisible, const CCastle& castle, const CDDSprite& row, int32_t nPage)
{
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(CITYROWS_COLUMNS)); ++i)
    {
        const SCityRowsColumn& column = CITYROWS_COLUMNS[i];
        if (column.nPage != nPage)
            continue;
        CTextBlock* pCell = GetTextBlock(column.nCellBase + castle.m_nCastleID);
        if (!pCell)
            continue;
        const bool bShown = bVisible && CityRowsColumnShown(column, m_nCityTablePage, m_nCityTableSubPage);
        if (bShown)
        {
            pCell->SetText(GetCityRowValue(castle, i));
            pCell->m_nX = row.m_nX + column.nX;
            pCell->m_nY = row.m_nY + CITYROWS_CELL_DY;
        }
        pCell->SetVisible(bShown);
    }
}

void CDDDlgPalace::UpdateCityRowPage1(bool bVisible, const CCastle& castle, const CDDSprite& row)
{
    UpdateCityRowCells(bVisible, castle, row, 1);
}

void CDDDlgPalace::UpdateCityRowPage2(bool bVisible, const CCastle& castle, const CDDSprite& row)
{
    UpdateCityRowCells(bVisible, castle, row, 2);
}

void CDDDlgPalace::UpdateCityRowPage3(bool bVisible, const CCastle& castle, const CDDSprite& row)
{
    UpdateCityRowCells(bVisible, castle, row, 3);
}

int32_t CDDDlgPalace::FindCityHeadingAt(const CPoint2i& point) const
{
    const CTextBlock* pName = GetTextBlock(CITYROWS_NAME_HEADING);
    if (!pName || !pName->IsVisible() || point.y < pName->m_nY || point.y >= pName->m_nY + CITYROWS_HEADING_HEIGHT)
        return -1;
    // The shown headings from left to right: each reaches to the next one.
    int32_t nKey = point.x >= pName->m_nX ? 0 : -1;
    for (size_t i = 0; i < std::size(CITYROWS_COLUMNS); ++i)
    {
        const CTextBlock* pHeading = GetTextBlock(CITYROWS_COLUMNS[i].nHeadingID);
        if (pHeading && pHeading->IsVisible() && point.x >= pHeading->m_nX)
            nKey = CITYROWS_SORT_KEYS[i];
    }
    return point.x < CITYROWS_HEADINGS_RIGHT ? nKey : -1;
}

void CDDDlgPalace::HandleCityTableHeadingClick(const CPoint2i& point)
{
    const int32_t nKey = FindCityHeadingAt(point);
    const int32_t nPressed = m_nPressedCityHeading;
    m_nPressedCityHeading = -1;
    if (nKey < 0 || nKey != nPressed || m_lstListedCastleIDs.empty())
        return;
    const CCampaignData* pCampaign = GetCampaign();
    const CCastle* pFirst = pCampaign ? pCampaign->FindCastle(m_lstListedCastleIDs.front()) : nullptr;
    const bool bOwn = pFirst && m_pPlayerNation && pFirst->GetNationID() == m_pPlayerNation->GetID();
    bool& bFlag = m_abCastleSortFlags[nKey];
    const bool bWasSet = bFlag;
    bFlag = !bFlag;
    // Turned back to ascending: the page's other headings start again from their first direction.
    if (bWasSet)
        for (const SCityRowsSortSet& set : CITYROWS_SORT_SETS)
            if (set.nPage == m_nCityTablePage && (set.nPage == 1 || set.nSubPage == m_nCityTableSubPage))
                for (int32_t nOther : set.keys)
                    if (nOther != nKey)
                        m_abCastleSortFlags[nOther] = true;
    // Another nation's figures are not his to order by; the names are.
    if (nKey != 0 && !bOwn)
        return;
    RefreshCityList(nKey);
    ShowCityTable(true);
}
