// Picking in the palace: a left button on the map or on a list. A click on open map drops the map's
// choice of armies; a click on an army icon chooses that army; a click on a person's row chooses
// the person (with Ctrl held, several may be chosen, on the tabs that allow it); the view buttons
// switch the map's view. The scroll position of the person list is kept within its rows.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "persons/Person.h"
#include "platform/WinWindow.h"

#include <algorithm>

namespace
{
constexpr WPARAM PALACE_CTRL_FLAG = 0x0008;
constexpr int32_t PALACE_FIRST_MAP_BUTTON = 22;
constexpr int32_t PALACE_LAST_MAP_BUTTON = 29;

bool PalaceMultiplePickAllowed(int32_t nTab)
{
    return nTab != PALACE_TAB_MARRIAGE && nTab != PALACE_TAB_NINJA && nTab != PALACE_TAB_CITIES &&
           nTab != PALACE_TAB_SPECIAL_ITEMS && nTab != PALACE_TAB_DIPLOMACY && nTab != PALACE_TAB_RANKING;
}

bool PalaceMapContains(const CPoint2i& point)
{
    const CRect2i& map = CDDDlgPalace::MAP_RECT;
    return point.x >= map.left && point.x < map.right && point.y >= map.top && point.y < map.bottom;
}
} // namespace

void CDDDlgPalace::HandleListAndMapClick(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM wParam, LPARAM lParam, bool& bHandled,
                                         bool bAllowDeselect)
{
    bHandled = false;
    const CPoint2i point = DLG_PointOf(lParam);
    CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    const int32_t nTab = GetCurrentTab();
    const bool bDropMap = pHit ? PalaceMapContains(point) && bAllowDeselect && nTab == PALACE_TAB_DIPLOMACY &&
                                     (pHit->m_nID < PALACE_FIRST_MAP_BUTTON || pHit->m_nID > PALACE_LAST_MAP_BUTTON)
                               : PalaceMapContains(point);
    const int32_t nArmyID = pHit ? pHit->m_nID - ARMY_ICON_BASE : -1;
    if (pHit && nArmyID >= 0 && nArmyID < ARMY_RANGE && GetCampaign() &&
        GetCampaign()->m_WorldArmyList.FindByID(nArmyID))
    {
        m_lstSelectedArmyIDs.assign(1, nArmyID);
        m_nSelectedCastleID = m_nSelectedNationID = m_nRelationsNationID = -1;
        RefreshPersonList(m_nPersonSortOrder);
        ShowTabPanels(true, true);
    }
    else if (const CCastle* pCastle = FindHoveredCastle(pHit); pCastle && HasTreatyMode() && nTab != PALACE_TAB_NATIONS)
        SelectMapCastle(*pCastle);
    else if (bDropMap)
    {
        m_lstSelectedArmyIDs.clear();
        m_nArmyCastleID = -1;
        RefreshPersonList(m_nPersonSortOrder);
        m_nListScrollPos = m_nCityListScrollPos = 0;
        ShowTabPanels(true, true);
    }
    if (!pHit)
        return;
    // A row is found through the clicked cell's parent as well.
    const CDDSprite* pRow = pHit->GetParent() ? pHit->GetParent() : pHit;
    const int32_t nPersonID = pRow->m_nID - PERSON_ROW_BASE;
    if (nPersonID >= 0 && nPersonID < PERSON_RANGE && !pRow->IsTranslucent())
        if (CPerson* pPerson = m_PersonList.FindByID(nPersonID))
        {
            m_ptDragStart = point;
            PickPersonRow(*pPerson, (wParam & PALACE_CTRL_FLAG) != 0 && PalaceMultiplePickAllowed(nTab));
        }
    if (pHit->m_nID == MAP_VIEW_NATION_BUTTON)
        SetMapViewNation();
    else if (pHit->m_nID == MAP_VIEW_CITY_BUTTON)
        SetMapViewCity();
    else if (pHit->m_nID == MAP_VIEW_ARMIES_BUTTON)
        SetMapViewArmies();
    else if (pHit->m_nID == RELATIONS_TOGGLE || pHit->m_nID == INFLUENCE_TOGGLE)
        OnMapOverlayToggle(pHit->m_nID);
}

void CDDDlgPalace::SelectMapCastle(const CCastle& castle)
{
    ShowCityViewDetails(false);
    ShowCityGovernorDetails(false);
    m_nSelectedNationID = m_nRelationsNationID = castle.GetNationID();
    m_nSelectedCastleID = m_nArmyCastleID = castle.m_nCastleID;
    PaintRelationsMap(m_nRelationsNationID, false);
    PaintTradeRoutes();
    m_nListScrollPos = m_nCityListScrollPos = 0;
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
    RefreshPersonList(m_nPersonSortOrder);
    RefreshCityList(m_nCastleSortOrder);
    ShowTabPanels(true, true);
    if (GetCurrentTab() == PALACE_TAB_MAIN)
        ShowPersonnelPanel(true);
}

void CDDDlgPalace::PickPersonRow(CPerson& person, bool bMultiple)
{
    int32_t k = -1;
    for (int32_t i = 0; i < m_PersonList.GetCount() && k < 0; ++i)
        if (m_PersonList.GetAt(i + 1) == &person)
            k = i;
    if (k < 0)
        return;
    const int32_t p = person.GetID();
    const bool bWasSelected = IsRowSelected(k);
    if (bWasSelected)
        m_nPressedRowID = k;
    if (bMultiple)
    {
        if (!bWasSelected)
            m_lstSelectedRows.push_back(k);
        if (std::find(m_lstSelectedPersonIDs.begin(), m_lstSelectedPersonIDs.end(), p) == m_lstSelectedPersonIDs.end())
            m_lstSelectedPersonIDs.push_back(p);
    }
    else if (!bWasSelected)
    {
        // A plain click on a row not yet chosen makes it the only choice; on a chosen row it keeps
        // a choice of several, so that they can be dragged together.
        m_lstSelectedRows.assign(1, k);
        m_nPendingPersonID = p;
        if (std::find(m_lstSelectedPersonIDs.begin(), m_lstSelectedPersonIDs.end(), p) == m_lstSelectedPersonIDs.end())
            m_lstSelectedPersonIDs.assign(1, p);
    }
    m_bPickRemoves = bMultiple;
    ShowTabPanels(true, false);
}

bool CDDDlgPalace::IsRowSelected(int32_t nRow) const
{
    return std::find(m_lstSelectedRows.begin(), m_lstSelectedRows.end(), nRow) != m_lstSelectedRows.end();
}

void CDDDlgPalace::ClearSelection()
{
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
    m_nPendingPersonID = -1;
    m_nPressedRowID = -1;
}

bool CDDDlgPalace::ClampListScrollPositions()
{
    const int32_t nTab = GetCurrentTab();
    if (nTab < PALACE_TAB_MAIN || nTab > PALACE_TAB_NATIONS)
        return false;
    const int32_t nBound = std::max(0, m_PersonList.GetCount() - LIST_PAGE_ROWS);
    const int32_t nClamped = std::clamp(m_nListScrollPos, 0, nBound);
    const bool bChanged = nClamped != m_nListScrollPos;
    m_nListScrollPos = nClamped;
    return bChanged;
}
