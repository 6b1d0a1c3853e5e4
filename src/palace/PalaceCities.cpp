// The cities tab and its city table: the nation's castles listed by name beside the person list,
// ten rows at a time, each telling its governor and its generals. The player appoints a governor by
// dropping a person's portrait on a castle's row or its flag on the map, or by choosing a person and
// a castle and pressing OK. The overview's table drop sends the chosen generals to the castle; an
// agent dropped on another nation's castle is sent on a mission instead.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>

namespace
{
constexpr const char* PALACE_CITY_ROW_PICTURE = "images\\wrld\\dlgPalace_panel_city_row.BMP";
constexpr int32_t PALACE_CITY_ROW_SET = 205740;
constexpr int32_t PALACE_CITY_HEADING_TEXT = 2477874;
constexpr int32_t PALACE_CITY_COUNT_TEXT = 1090;
constexpr int32_t PALACE_CITY_ROW_X = 636;
constexpr int32_t PALACE_CITY_ROW_TOP = 438;
const CPoint2i PALACE_CITY_TABS_AT(636, 394);
// The third row in view, for example, starts at 438 + 2 * 24 = 486 from the dialog's top.
constexpr int32_t PALACE_CITY_ROW_HEIGHT = 24;
constexpr int32_t PALACE_CITY_ROW_DEPTH = 6;
constexpr int32_t PALACE_CITY_LOOK_CHOSEN = 2;
constexpr int32_t PALACE_CITY_OK_SET = 15;
constexpr int32_t PALACE_CITY_OK_LABEL = 3832874;
constexpr int32_t PALACE_CITY_OK_DEPTH = 10;
const CPoint2i PALACE_CITY_HEADING_AT(642, 418);
const CPoint2i PALACE_CITY_COUNT_AT(646, 664);
const CPoint2i PALACE_CITY_OK_AT(890, 660);
const CPoint2i PALACE_CITY_ROW_TEXT_AT(6, 3);
// Under the table, between the count and OK, side by side: the rows' figures reach the panel's edge.
const CPoint2i PALACE_CITY_UP_AT(830, 662);
constexpr int32_t PALACE_CITY_ARROW_GAP = 4;
constexpr const char* PALACE_CITY_UP_PICTURE = "images\\wrld\\dlgPalace_btn_uparrow_short.BMP";
constexpr const char* PALACE_CITY_DOWN_PICTURE = "images\\wrld\\dlgPalace_btn_dnarrow_short.BMP";
constexpr int32_t PALACE_CITY_UP_SET = 201571;
constexpr int32_t PALACE_CITY_DOWN_SET = 201572;
constexpr int32_t PALACE_CITY_ARROW_DEPTH = 10;

// The model's castle orders by the table's sort key; the names in the order the player reads them.
void PalaceSortCities(CCastleList& castles, int32_t nKey, bool bDescending)
{
    using TSort = void (CCastleList::*)();
    struct SSort
    {
        TSort ascending;
        TSort descending;
    };
    // The sort key is the index, so the order of these lines matters and does not follow the
    // numbers in the method names: key 9 is ProductionCat3 and key 10 is ProductionCat2. Key 0,
    // the name, has no methods because the sort below does its work. A new key needs its pair
    // here, as an unfilled slot is null and would be called through.
    static const SSort SORTS[CDDDlgPalace::CITY_SORT_KEYS] = {
        {nullptr, nullptr},
        {&CCastleList::SortByLeaderNameAsc, &CCastleList::SortByLeaderNameDesc},
        {&CCastleList::SortByFlagsAsc, &CCastleList::SortByFlagsDesc},
        {&CCastleList::SortByPersonsInServiceAsc, &CCastleList::SortByPersonsInServiceDesc},
        {&CCastleList::SortByTotalSoldiersAsc, &CCastleList::SortByTotalSoldiersDesc},
        {&CCastleList::SortByDevelopmentsAsc, &CCastleList::SortByDevelopmentsDesc},
        {&CCastleList::SortBySupplyProductionAsc, &CCastleList::SortBySupplyProductionDesc},
        {&CCastleList::SortByProductionCat0Asc, &CCastleList::SortByProductionCat0Desc},
        {&CCastleList::SortByProductionCat1Asc, &CCastleList::SortByProductionCat1Desc},
        {&CCastleList::SortByProductionCat3Asc, &CCastleList::SortByProductionCat3Desc},
        {&CCastleList::SortByProductionCat2Asc, &CCastleList::SortByProductionCat2Desc},
        {&CCastleList::SortByProductionCat4Asc, &CCastleList::SortByProductionCat4Desc},
        {&CCastleList::SortBySuppliesAsc, &CCastleList::SortBySuppliesDesc},
        {&CCastleList::SortBySoldiers0Asc, &CCastleList::SortBySoldiers0Desc},
        {&CCastleList::SortBySoldiers1Asc, &CCastleList::SortBySoldiers1Desc},
        {&CCastleList::SortBySoldiers3Asc, &CCastleList::SortBySoldiers3Desc},
        {&CCastleList::SortBySoldiers2Asc, &CCastleList::SortBySoldiers2Desc},
        {&CCastleList::SortBySoldiers4Asc, &CCastleList::SortBySoldiers4Desc},
    };
    // Every key starts from the names' order, so that equal keys read alphabetically.
    std::vector<CCastle*> byName(castles.begin(), castles.end());
    // Only key 0 turns the names round when descending. For the other keys the names run upward in
    // both directions, so cities with equal figures read the same way either way.
    std::stable_sort(byName.begin(), byName.end(),
                     [&](const CCastle* a, const CCastle* b)
                     {
                         const std::u16string nameA = CDDModeWrld::GetCastleDisplayName(*a);
                         const std::u16string nameB = CDDModeWrld::GetCastleDisplayName(*b);
                         return nKey == 0 && bDescending ? nameB < nameA : nameA < nameB;
                     });
    // The list is emptied and filled again with the same pointers, which byName holds meanwhile;
    // the castles themselves must survive the emptying.
    castles.RemoveAll(false);
    for (CCastle* pCastle : byName)
        castles.Add(pCastle);
    // A key outside the table leaves the list in name order. Ties keep that order only as long as
    // the list's own sorts are stable.
    if (nKey > 0 && nKey < CDDDlgPalace::CITY_SORT_KEYS)
        (castles.*(bDescending ? SORTS[nKey].descending : SORTS[nKey].ascending))();
}
} // namespace

// ShowCityTable calls this each time, so the OK button serves as the mark that the panel has been
// built. Everything made directly here starts hidden and is shown by ShowCityTable.
void CDDDlgPalace::InitCityTablePanel()
{
    if (GetSprite(CITY_OK_BUTTON))
        return;
    // The set is not kept in a variable: NewCityRow fetches it later by its id, so it must be
    // registered before the first row is made.
    NewButtonImageSet(GAME_GetEditionPath(PALACE_CITY_ROW_PICTURE), PALACE_CITY_ROW_SET, 3, false);
    if (CTextBlock* pHeading =
            NewTextBlock(PALACE_CITY_HEADING_TEXT, DLG_GetTextTemplate("LOCALTEXT_PALACE_CITY_TABLE_HEADING"),
                         PALACE_CITY_HEADING_AT))
        pHeading->SetVisible(false);
    if (CTextBlock* pCount = NewTextBlock(PALACE_CITY_COUNT_TEXT, DLG_GetTextTemplate("LOCALTEXT_PALACE_CITY_COUNT"),
                                          PALACE_CITY_COUNT_AT))
        pCount->SetVisible(false);
    // The OK picture's set is looked up first and made only when the dialog does not hold it yet.
    CDDImageSet* pOkSet = GetImageSet(PALACE_CITY_OK_SET);
    if (!pOkSet)
        pOkSet = NewButtonImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_ok.bmp"), PALACE_CITY_OK_SET, 3, true);
    CDDRolloverCmdBtn* pOk = NewRolloverCmb(pOkSet, CITY_OK_BUTTON, PALACE_CITY_OK_AT.x, PALACE_CITY_OK_AT.y,
                                            PALACE_CITY_OK_DEPTH, false, CPoint2i(0, 3));
    if (const CTextBlock* pTemplate = pOk ? DLG_GetTextTemplate("LOCALTEXT_CMN_BTN_OK_LABEL") : nullptr)
    {
        CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, PALACE_CITY_OK_LABEL, CPoint2i(0, 3), pOk->m_nDepth + 1);
        DLG_SetButtonLabels(pOk, pLabel, pLabel);
    }
    if (pOk)
        pOk->SetVisible(false);
    InitCityTableTabs(PALACE_CITY_TABS_AT);
    InitCityTableHeadings(CPoint2i(PALACE_CITY_ROW_X, PALACE_CITY_HEADING_AT.y));
    CDDImageSet* pUpSet = NewButtonImageSet(GAME_GetEditionPath(PALACE_CITY_UP_PICTURE), PALACE_CITY_UP_SET, 3, true);
    CDDImageSet* pDownSet =
        NewButtonImageSet(GAME_GetEditionPath(PALACE_CITY_DOWN_PICTURE), PALACE_CITY_DOWN_SET, 3, true);
    CDDSprite* pUp =
        NewSprite2(pUpSet, PALACE_BTN_CITY_UP, PALACE_CITY_UP_AT.x, PALACE_CITY_UP_AT.y, PALACE_CITY_ARROW_DEPTH);
    // The down arrow is placed by the up arrow's real width. If that were 20, it would stand at
    // 830 + 20 + 4 = 854; with no up arrow it stands at 834.
    CDDSprite* pDown = NewSprite2(pDownSet, PALACE_BTN_CITY_DOWN,
                                  PALACE_CITY_UP_AT.x + (pUp ? pUp->m_nWidth : 0) + PALACE_CITY_ARROW_GAP,
                                  PALACE_CITY_UP_AT.y, PALACE_CITY_ARROW_DEPTH);
    for (CDDSprite* pArrow : {pUp, pDown})
        if (pArrow)
            pArrow->SetVisible(false);
}

// Rebuilds the table's list of castle ids from the campaign and keeps the sort key for later
// refreshes. It does not draw; the rows change when UpdateCityRows next runs.
void CDDDlgPalace::RefreshCityList(int32_t nSortOrder)
{
    const CCampaignData* pCampaign = GetCampaign();
    // Cleared before any early return, so that without a campaign or a player's nation the table
    // is empty and not out of date.
    m_lstListedCastleIDs.clear();
    // An unknown key falls back to names. This also keeps the index into m_abCastleSortFlags below
    // within its range.
    if (nSortOrder < 0 || nSortOrder >= CITY_SORT_KEYS)
        nSortOrder = 0;
    m_nCastleSortOrder = nSortOrder;
    if (!pCampaign || !m_pPlayerNation)
        return;
    CCastleList castles;
    for (CCastle* pCastle : const_cast<CCampaignData*>(pCampaign)->GetCastleList())
        if (pCastle->GetNationID() == m_pPlayerNation->GetID())
            castles.Add(pCastle);
    PalaceSortCities(castles, nSortOrder, m_abCastleSortFlags[nSortOrder]);
    for (const CCastle* pCastle : castles)
        m_lstListedCastleIDs.push_back(pCastle->m_nCastleID);
    // The arrows may leave a single row in view; the list never starts past its last city.
    const int32_t nLast = std::max(0, static_cast<int32_t>(m_lstListedCastleIDs.size()) - 1);
    // With 12 cities a position of 15 becomes 11. The lower limit of 0 on nLast matters for an
    // empty list, where std::clamp would otherwise get an upper bound of -1 below its lower one.
    m_nCityListScrollPos = std::clamp(m_nCityListScrollPos, 0, nLast);
}

void CDDDlgPalace::ScrollCityTableUp(int32_t nStep)
{
    const int32_t nTab = GetCurrentTab();
    if ((nTab != PALACE_TAB_MAIN && nTab != PALACE_TAB_CITIES) || m_nCityListScrollPos < 1)
        return;
    // A step larger than what is left stops at the top: from position 4 a step of 10 gives 0.
    m_nCityListScrollPos = std::max(0, m_nCityListScrollPos - nStep);
    ShowTabPanels(true, true);
}

// Scrolling goes on only while at least a page of rows lies beyond the first one in view. With
// pages of ten and 25 cities the position goes 0, 10, 20 and stops there; with 11 cities it goes
// to 10 and shows one row. The position is not clamped here, so a step longer than a page could
// pass the end.
void CDDDlgPalace::ScrollCityTableDown(int32_t nStep)
{
    const int32_t nTab = GetCurrentTab();
    const int32_t nCount = static_cast<int32_t>(m_lstListedCastleIDs.size());
    if ((nTab != PALACE_TAB_MAIN && nTab != PALACE_TAB_CITIES) ||
        nCount - m_nCityListScrollPos - 1 < PALACE_CITY_TABLE_VISIBLE_ROWS)
        return;
    m_nCityListScrollPos += nStep;
    ShowTabPanels(true, true);
}

// The panel is built first because the parts below are fetched by id. The same path serves hiding,
// so the rows and their pages are hidden along with the count and the buttons.
void CDDDlgPalace::ShowCityTable(bool bShow)
{
    InitCityTablePanel();
    ShowCityTablePages(bShow);
    if (CTextBlock* pCount = GetTextBlock(PALACE_CITY_COUNT_TEXT))
    {
        pCount->SetVisible(bShow);
        // The count is of all listed castles, not of the rows in view.
        pCount->SetText(PalaceTagText("LOCALTEXT_PALACE_CITY_COUNT") +
                        PalaceNumber(static_cast<int32_t>(m_lstListedCastleIDs.size())));
    }
    // OK appears only when there is both a city and a person to act on.
    if (CDDSprite* pOk = GetSprite(CITY_OK_BUTTON))
        pOk->SetVisible(bShow && !m_lstPickedCastleIDs.empty() && !m_lstSelectedPersonIDs.empty());
    for (int32_t nArrow : {PALACE_BTN_CITY_UP, PALACE_BTN_CITY_DOWN})
        if (CDDSprite* pArrow = GetSprite(nArrow))
            pArrow->SetVisible(bShow);
    UpdateCityRows(bShow);
}

// Makes the row and the cells of all three pages at once. The row is put at 0, 0 without a name,
// as UpdateCityRows sets its place, text and look each time it is shown. The castle's id is part
// of the sprite's id, and the mouse handlers get it back by subtracting CITY_ROW_BASE.
CDDSprite* CDDDlgPalace::NewCityRow(const CCastle& castle)
{
    CDDSprite* pRow =
        NewSprite2(GetImageSet(PALACE_CITY_ROW_SET), CITY_ROW_BASE + castle.m_nCastleID, 0, 0, PALACE_CITY_ROW_DEPTH);
    if (!pRow)
        return nullptr;
    pRow->m_nUserData1 = castle.m_nCastleID;
    if (CTextBlock* pText = DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_PALACE_CITY_ROW"), 0,
                                              PALACE_CITY_ROW_TEXT_AT, pRow->m_nDepth + 1))
        pRow->SetLabel(pText);
    NewCityRowPage1(castle);
    NewCityRowPage2(castle);
    NewCityRowPage3(castle);
    return pRow;
}

// Rows are made when first needed and then reused, one for each castle, so a refresh hides them
// all and shows again only those in the window.
void CDDDlgPalace::UpdateCityRows(bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    // Every row made so far is hidden first: castles lost since, or scrolled away, stay hidden.
    for (const CCastle* pCastle : pCampaign->GetCastleList())
        if (CDDSprite* pRow = GetSprite(CITY_ROW_BASE + pCastle->m_nCastleID))
        {
            pRow->SetVisible(false);
            UpdateCityRowPage1(false, *pCastle, *pRow);
            UpdateCityRowPage2(false, *pCastle, *pRow);
            UpdateCityRowPage3(false, *pCastle, *pRow);
        }
    if (!bShow)
        return;
    const int32_t nCount = static_cast<int32_t>(m_lstListedCastleIDs.size());
    // From position 10 in a list of 14 cities this shows entries 10 to 13; the rest of the page
    // stays empty.
    for (int32_t i = m_nCityListScrollPos; i < nCount && i < m_nCityListScrollPos + PALACE_CITY_TABLE_VISIBLE_ROWS; ++i)
    {
        // The list holds ids, not pointers, so a castle that can no longer be found is passed over
        // and its place left blank.
        const CCastle* pCastle = pCampaign->FindCastle(m_lstListedCastleIDs[static_cast<size_t>(i)]);
        // An id outside this range would give a sprite id beyond the rows' block, which the hit
        // tests do not accept as a row.
        if (!pCastle || pCastle->m_nCastleID < 0 || pCastle->m_nCastleID >= OBJECT_RANGE)
            continue;
        CDDSprite* pRow = GetSprite(CITY_ROW_BASE + pCastle->m_nCastleID);
        if (!pRow)
            pRow = NewCityRow(*pCastle);
        if (!pRow)
            continue;
        pRow->SetPosition(GetTopLeft().x + PALACE_CITY_ROW_X,
                          GetTopLeft().y + PALACE_CITY_ROW_TOP + (i - m_nCityListScrollPos) * PALACE_CITY_ROW_HEIGHT,
                          false);
        const bool bPicked = std::find(m_lstPickedCastleIDs.begin(), m_lstPickedCastleIDs.end(),
                                       pCastle->m_nCastleID) != m_lstPickedCastleIDs.end();
        pRow->SetCellColumn(bPicked ? PALACE_CITY_LOOK_CHOSEN : 0);
        // The name is written anew each time because the row outlives a single showing. The cast
        // also covers a row that got no label.
        if (auto* pText = dynamic_cast<CTextBlock*>(pRow->GetLabel()))
            pText->SetText(CDDModeWrld::GetCastleDisplayName(*pCastle));
        pRow->SetVisible(true);
        // The page number is compared three times so that at most one page's cells are visible on
        // the row.
        UpdateCityRowPage1(m_nCityTablePage == 1, *pCastle, *pRow);
        UpdateCityRowPage2(m_nCityTablePage == 2, *pCastle, *pRow);
        UpdateCityRowPage3(m_nCityTablePage == 3, *pCastle, *pRow);
    }
}

// Starts the tab afresh: lists are gathered again and scroll positions and city picks reset before
// ShowTabPanels draws them. The city sort key is kept from the last visit.
bool CDDDlgPalace::EnterCitiesTab()
{
    ListPlayersPersonsAnew();
    m_nCityListScrollPos = 0;
    m_nCandidateScrollPos = 0;
    m_nChosenCandidateID = -1;
    RefreshCityList(m_nCastleSortOrder);
    // The candidates are gathered afresh each time: appointments and journeys change them.
    InitAssignGovernorPanel();
    if (HasAssignGovernorPanel())
    {
        // The candidates' rows must exist before they can be laid out.
        NewGovernorCandidateRows();
        LayoutGovernorCandidateRows();
    }
    // Earlier picks go before the panels are drawn, so no row comes up marked from the last visit.
    m_lstSelectedCityRows.clear();
    m_lstPickedCastleIDs.clear();
    m_nPendingCastleID = -1;
    ShowPersonnelPanel(true);
    ShowPlayersInfo(false);
    m_bInfoPopupShown = false;
    ShowTabPanels(true, true);
    m_nPendingPersonID = -1;
    return false;
}

// A castle can be meant by its table row, its flag or its governor's portrait on the map. Each has
// its own block of sprite ids, so the sprite CITY_ROW_BASE + 7 means castle 7.
CCastle* CDDDlgPalace::FindCastleAtPoint(const CPoint2i& point) const
{
    CCampaignData* pCampaign = GetCampaign();
    const CDDSprite* pHit = pCampaign ? GetSpriteAtPoint(point, false, false, false) : nullptr;
    if (!pHit)
        return nullptr;
    for (int32_t nBase : {CITY_ROW_BASE, CASTLE_FLAG_BASE, MAP_GOVERNOR_PORTRAIT_BASE})
    {
        const int32_t nCastleID = pHit->m_nID - nBase;
        // The first block that fits decides, which needs the three blocks to lie at least
        // OBJECT_RANGE apart.
        if (nCastleID >= 0 && nCastleID < OBJECT_RANGE)
            return pCampaign->FindCastle(nCastleID);
    }
    return nullptr;
}

void CDDDlgPalace::OnCitiesTabLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered)
{
    // The overview's click (the person list's and the map's), then the table's; what neither took
    // may be the candidates' panel.
    bool bHandled = false;
    HandleListAndMapClick(hWnd, nMessage, wParam, lParam, bHandled, bEntered);
    OnCityTableLButtonDown(hWnd, nMessage, wParam, lParam, bEntered);
    if (!bHandled && HasAssignGovernorPanel())
        PressGovernorCandidatePanel(DLG_PointOf(lParam));
}

// The press mostly records what was hit: a heading, a button's pressed look or a pending castle.
// HandleCityTableButtonUp then acts on these marks.
void CDDDlgPalace::OnCityTableLButtonDown(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam,
                                          bool /*bEntered*/)
{
    CDDSprite* pHit = GetSpriteAtPoint(DLG_PointOf(lParam), false, false, false);
    // Set before the early return, so a press elsewhere replaces the heading remembered from an
    // earlier one.
    m_nPressedCityHeading = FindCityHeadingAt(DLG_PointOf(lParam));
    if (!pHit || PressCityTablePageTab(pHit->m_nID))
        return;
    // Column 2 is the pressed look and also the only record of the press; the release finds its
    // button by it.
    if (pHit->m_nID == CITY_OK_BUTTON || pHit->m_nID == LIST_UP_ARROW || pHit->m_nID == LIST_DOWN_ARROW ||
        pHit->m_nID == PALACE_BTN_CITY_UP || pHit->m_nID == PALACE_BTN_CITY_DOWN)
        pHit->SetCellColumn(2);
    // A row drawn faded is not the player's to pick; the release picks the pressed row.
    const int32_t nCastleID = pHit->m_nID - CITY_ROW_BASE;
    if (nCastleID >= 0 && nCastleID < OBJECT_RANGE && !pHit->IsTranslucent())
        m_nPendingCastleID = nCastleID;
}

void CDDDlgPalace::OnCitiesTabLButtonUp(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    // When the person list takes the release, neither the table nor the candidates' panel sees it.
    if (HandleListButtonUp(point))
        return;
    HandleCityTableButtonUp(point);
    if (HasAssignGovernorPanel())
        ReleaseGovernorCandidatePanel(point);
}

// Finishes what the press began, in turn: the pending city, the arrows, the headings and then OK.
// A city picked by this release is already in the list when OK is looked at.
void CDDDlgPalace::HandleCityTableButtonUp(const CPoint2i& point)
{
    if (m_nPendingCastleID != -1)
    {
        // The new city replaces the old pick, so the table has one picked city at a time. The
        // release point is not asked about: the pressed row is picked even if the mouse has moved
        // off it.
        m_lstPickedCastleIDs.assign(1, m_nPendingCastleID);
        m_nPendingCastleID = -1;
        ShowTabPanels(true, true);
        // The picked city's ring shows where it lies.
        UpdateMapHighlight(true);
    }
    for (int32_t nArrow : {LIST_DOWN_ARROW, LIST_UP_ARROW, PALACE_BTN_CITY_DOWN, PALACE_BTN_CITY_UP})
    {
        CDDSprite* pArrow = GetSprite(nArrow);
        if (!pArrow || pArrow->m_nColumn != 2)
            continue;
        // The arrow comes back up wherever the mouse is released, but it scrolls only when
        // released over it.
        pArrow->SetCellColumn(0);
        // The person list's arrows turn its pages, the table's its rows.
        if (!pArrow->ContainsPoint(point, true, false, false))
            continue;
        if (nArrow == LIST_DOWN_ARROW)
            ScrollListDown(LIST_PAGE_ROWS);
        else if (nArrow == LIST_UP_ARROW)
            ScrollListUp(LIST_PAGE_ROWS);
        else if (nArrow == PALACE_BTN_CITY_DOWN)
            ScrollCityTableDown(PALACE_CITY_TABLE_VISIBLE_ROWS);
        else
            ScrollCityTableUp(PALACE_CITY_TABLE_VISIBLE_ROWS);
    }
    HandleCityTableHeadingClick(point);
    CDDSprite* pOk = GetSprite(CITY_OK_BUTTON);
    if (!pOk || pOk->m_nColumn != 2)
        return;
    // The button is raised before the checks, so it does not stay pressed when one of them ends
    // the method.
    pOk->SetCellColumn(0);
    CCampaignData* pCampaign = GetCampaign();
    // Both choices must be there, because front() is called on each list below.
    if (!pCampaign || m_lstPickedCastleIDs.empty() || m_lstSelectedPersonIDs.empty() ||
        !pOk->ContainsPoint(point, true, false, false))
        return;
    // On the overview the chosen generals move to the city; on the cities tab the chosen person governs it.
    if (GetCurrentTab() == PALACE_TAB_MAIN)
    {
        // Only the city is passed on, so the confirmation does not depend on the person looked up
        // below.
        OpenTransferConfirmation(m_lstPickedCastleIDs.front());
        return;
    }
    // The person list's choice, or the candidates' where their panel takes the list's place.
    CPerson* pPerson = m_PersonList.FindByID(m_lstSelectedPersonIDs.front());
    // A candidate need not be in the person list, so the second list is tried only when the first
    // does not know the id.
    if (!pPerson)
        pPerson = m_lstGovernorCandidates.FindByID(m_lstSelectedPersonIDs.front());
    AskToAssignGovernor(pPerson, pCampaign->FindCastle(m_lstPickedCastleIDs.front()), false);
}

void CDDDlgPalace::DropPersonOnCityAsGovernor(const CPoint2i& point)
{
    CCampaignData* pCampaign = GetCampaign();
    CDDSprite* pDragged = m_pDraggedSprite;
    // Hidden before the point is looked up, so that the portrait under the mouse does not cover
    // the row or flag it is dropped on.
    if (pDragged)
        pDragged->SetVisible(false);
    CCastle* pCastle = FindCastleAtPoint(point);
    // The person list's portrait, or a candidate's.
    int32_t nPersonID = pDragged ? pDragged->m_nID - DRAG_PORTRAIT_BASE : -1;
    // Portraits from the two lists use separate id blocks. A sprite with the id
    // CANDIDATE_DRAG_PORTRAIT_BASE + 12 is person 12, whom the first subtraction would have
    // misread.
    if (pDragged && pDragged->m_nID >= CANDIDATE_DRAG_PORTRAIT_BASE &&
        pDragged->m_nID < CANDIDATE_DRAG_PORTRAIT_BASE + PERSON_RANGE)
        nPersonID = pDragged->m_nID - CANDIDATE_DRAG_PORTRAIT_BASE;
    CPerson* pPerson = pCampaign && pCastle ? pCampaign->FindPerson(nPersonID) : nullptr;
    // The drag ends whether or not a castle was hit. The person was looked up before this, so the
    // question below no longer needs the dragged sprite.
    DropDraggedSprite();
    if (pPerson)
        AskToAssignGovernor(pPerson, pCastle, true);
}

// Each check that refuses the drop clears the drag before it returns or shows its message. Only a
// drop on one of the player's own castles, where none of the chosen is based yet, reaches the
// confirmation.
void CDDDlgPalace::DropPersonsOnCity(const CPoint2i& point)
{
    // Agents come first, because for them another nation's castle is a proper target, while the
    // check further down would refuse it.
    if (DropAgentOnTarget(point))
        return;
    CCastle* pCastle = FindCastleAtPoint(point);
    if (!pCastle)
    {
        HideTempSprites();
        DropDraggedSprite();
        return;
    }
    // Without a player's nation no castle counts as the player's own, so the drop is refused in
    // the same way.
    if (!m_pPlayerNation || pCastle->GetNationID() != m_pPlayerNation->GetID())
    {
        HideTempSprites();
        DropDraggedSprite();
        ShowPictureMessage("LOCALTEXT_PALACE_TRANSFER_FOREIGN_CITY", -1, false);
        return;
    }
    // One of the chosen lives there already: the player is told, and nobody is asked about.
    for (int32_t nID : m_lstSelectedPersonIDs)
        if (const CPerson* pPerson = m_PersonList.FindByID(nID);
            pPerson && pPerson->m_nBaseCityID == pCastle->m_nCastleID)
        {
            // One such person is enough to stop the whole group: if two of three could move, none
            // is asked about.
            HideTempSprites();
            DropDraggedSprite();
            ShowPictureMessage("LOCALTEXT_PALACE_TRANSFER_ALREADY_THERE", -1, false);
            return;
        }
    OpenTransferConfirmation(pCastle->m_nCastleID);
}
