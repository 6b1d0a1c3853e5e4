// The palace's input: window messages routed to the tabs, the tab buttons and the Return button,
// the keys (Tab and Shift+Tab between tabs, the list's scroll keys, the page keys, Esc, F1), and
// the scrolling of the current tab's person list. A button takes its pressed look when the left
// button goes down on it and acts only when the button comes up over a button still pressed.
#include "palace/DDDlgPalace.h"

#include "dialogs/DialogHelpers.h"
#include "dialogs/DlgHelp.h"
#include "platform/KeyState.h"
#include "platform/VirtualKeys.h"
#include "platform/Window.h"

namespace
{
constexpr int32_t PALACE_LOOK_NORMAL = 0;
constexpr int32_t PALACE_LOOK_PRESSED = 2;
constexpr int32_t PALACE_PAGE_COUNT = 3;
constexpr int32_t PALACE_HELP_FIRST_PAGE = 1;
constexpr SHORT PALACE_KEY_DOWN = static_cast<SHORT>(0x8000);

// The buttons a left-button-down tries, in their order.
constexpr int32_t PALACE_CLICKABLE[] = {PALACE_TAB_MAIN,          PALACE_TAB_MARRIAGE,  PALACE_TAB_CITIES,
                                        PALACE_TAB_SPECIAL_ITEMS, PALACE_TAB_DIPLOMACY, PALACE_BTN_RETURN,
                                        PALACE_TAB_TECH_TREE,     PALACE_TAB_NATIONS};

// The tab order of the Tab key: each tab's next and previous. The court ranking between the
// marriages and the learning has no button: the Tab key is the way to it.
struct SPalaceTabStep
{
    int32_t nTab;
    int32_t nNext;
    int32_t nPrevious;
};
constexpr SPalaceTabStep PALACE_TAB_ORDER[] = {
    {PALACE_TAB_MAIN, PALACE_TAB_DIPLOMACY, PALACE_TAB_NATIONS},
    {PALACE_TAB_DIPLOMACY, PALACE_TAB_CITIES, PALACE_TAB_MAIN},
    {PALACE_TAB_CITIES, PALACE_TAB_SPECIAL_ITEMS, PALACE_TAB_DIPLOMACY},
    {PALACE_TAB_SPECIAL_ITEMS, PALACE_TAB_MARRIAGE, PALACE_TAB_CITIES},
    {PALACE_TAB_MARRIAGE, PALACE_TAB_RANKING, PALACE_TAB_SPECIAL_ITEMS},
    {PALACE_TAB_RANKING, PALACE_TAB_TECH_TREE, PALACE_TAB_MARRIAGE},
    {PALACE_TAB_TECH_TREE, PALACE_TAB_NATIONS, PALACE_TAB_RANKING},
    {PALACE_TAB_NATIONS, PALACE_TAB_MAIN, PALACE_TAB_TECH_TREE},
};
// The Yarv edition and the edition without a flag: the treaty mode after the overview, the covert
// missions before the cities (Shift+Tab only), and the visit to the emperor after the marriages,
// where the other editions have the court ranking. Each view the Tab key reaches is left again by
// Tab and Shift+Tab.
constexpr SPalaceTabStep PALACE_TREATY_TAB_ORDER[] = {
    {PALACE_TAB_MAIN, PALACE_TAB_TREATIES, PALACE_TAB_NATIONS},
    {PALACE_TAB_TREATIES, PALACE_TAB_DIPLOMACY, PALACE_TAB_MAIN},
    {PALACE_TAB_DIPLOMACY, PALACE_TAB_CITIES, PALACE_TAB_TREATIES},
    {PALACE_TAB_CITIES, PALACE_TAB_SPECIAL_ITEMS, PALACE_TAB_NINJA},
    {PALACE_TAB_NINJA, PALACE_TAB_CITIES, PALACE_TAB_DIPLOMACY},
    {PALACE_TAB_SPECIAL_ITEMS, PALACE_TAB_MARRIAGE, PALACE_TAB_CITIES},
    {PALACE_TAB_MARRIAGE, PALACE_TAB_VISIT_EMPEROR, PALACE_TAB_SPECIAL_ITEMS},
    {PALACE_TAB_VISIT_EMPEROR, PALACE_TAB_TECH_TREE, PALACE_TAB_MARRIAGE},
    {PALACE_TAB_TECH_TREE, PALACE_TAB_NATIONS, PALACE_TAB_VISIT_EMPEROR},
    {PALACE_TAB_NATIONS, PALACE_TAB_MAIN, PALACE_TAB_TECH_TREE},
};

// The Tab key's step out of the tab in the running edition; null for a tab it does not leave.
const SPalaceTabStep* PalaceFindTabStep(int32_t nTab)
{
    if (CDDDlgPalace::HasTreatyMode())
    {
        for (const SPalaceTabStep& step : PALACE_TREATY_TAB_ORDER)
            if (step.nTab == nTab)
                return &step;
        return nullptr;
    }
    for (const SPalaceTabStep& step : PALACE_TAB_ORDER)
        if (step.nTab == nTab)
            return &step;
    return nullptr;
}

int32_t PalaceWrapPage(int32_t nPage, int32_t nStep)
{
    const int32_t n = nPage < 1 ? 1 : nPage;
    return (n - 1 + nStep + PALACE_PAGE_COUNT) % PALACE_PAGE_COUNT + 1;
}
} // namespace

LRESULT CDDDlgPalace::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    bPassOn = false;
    switch (nMessage)
    {
    case WM_MOUSEMOVE:
        OnMouseMove(hWnd, nMessage, wParam, lParam);
        break;
    case WM_LBUTTONDOWN:
        OnLButtonDown(hWnd, nMessage, wParam, lParam);
        break;
    case WM_LBUTTONUP:
        OnLButtonUp(hWnd, nMessage, wParam, lParam);
        break;
    case WM_RBUTTONDOWN:
        OnRButtonDown(lParam);
        break;
    case WM_KEYDOWN:
        OnKeyDown(wParam);
        break;
    case WM_KEYUP:
        OnKeyUp(wParam);
        break;
    case WM_MOUSEWHEEL:
        WheelMarriageFamily(DLG_PointOf(lParam), GET_WHEEL_DELTA_WPARAM(wParam));
        break;
    default:
        break;
    }
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}

void CDDDlgPalace::OnLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    if (PressAdvisorButton(point))
        return;
    bool bEntered = true;
    for (int32_t nID : PALACE_CLICKABLE)
    {
        CDDSprite* pButton = GetSprite(nID);
        if (!pButton || !pButton->IsVisible() || !pButton->ContainsPoint(point, true, false, false))
            continue;
        if (nID != GetCurrentTab())
            m_nGovernmentPage = 0;
        if (nID == PALACE_BTN_RETURN)
        {
            pButton->SetCellColumn(PALACE_LOOK_PRESSED);
            continue;
        }
        LeaveCurrentTab(true, true);
        pButton->SetCellColumn(PALACE_LOOK_PRESSED);
        m_PersonList.Clear(false);
        bEntered = EnterTab(nID);
    }
    // The spreadsheet's page tabs and headings belong to no tab's own handling.
    if (GetCurrentTab() != -1 && PressSpreadSheetControl(point))
        return;
    if (GetCurrentTab() == PALACE_TAB_MAIN)
        OnMainTabLButtonDownWithCityTable(hWnd, nMessage, wParam, lParam, bEntered);
    else if (GetCurrentTab() == PALACE_TAB_CITIES)
        OnCitiesTabLButtonDown(hWnd, nMessage, wParam, lParam, bEntered);
    else if (GetCurrentTab() == PALACE_TAB_TECH_TREE)
        OnTechTreeLButtonDown(hWnd, nMessage, wParam, lParam, bEntered);
    else if (GetCurrentTab() == PALACE_TAB_MARRIAGE)
        MarriageLeftButtonDown(hWnd, nMessage, wParam, lParam, bEntered);
    else if (GetCurrentTab() == PALACE_TAB_SPECIAL_ITEMS)
        OnSpecialItemsLButtonDown(hWnd, nMessage, wParam, lParam, bEntered);
    else if (GetCurrentTab() == PALACE_TAB_NATIONS)
        OnNationsTabLButtonDown(hWnd, nMessage, wParam, lParam, bEntered);
    else if (GetCurrentTab() == PALACE_TAB_TREATIES)
        TreatiesLeftButtonDown(hWnd, nMessage, wParam, lParam, bEntered);
    else if (GetCurrentTab() == PALACE_TAB_NINJA)
        CovertLeftButtonDown(point);
    else if (GetCurrentTab() == PALACE_TAB_GOVERNMENT)
        OnGovernmentTabLButtonDown(point);
    else if (GetCurrentTab() != -1)
    {
        bool bHandled = false;
        HandleListAndMapClick(hWnd, nMessage, wParam, lParam, bHandled, bEntered);
        if (GetCurrentTab() == PALACE_TAB_DIPLOMACY)
            DiplomacyLeftButtonDown(point);
    }
}

int32_t CDDDlgPalace::OnLButtonUp(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    m_ptDragStart = CPoint2i(NO_DRAG, NO_DRAG);
    if (CDDSprite* pReturn = GetSprite(PALACE_BTN_RETURN); pReturn && pReturn->m_nColumn == PALACE_LOOK_PRESSED)
    {
        pReturn->SetCellColumn(PALACE_LOOK_NORMAL);
        if (pReturn->ContainsPoint(point, true, false, false))
        {
            LeaveCurrentTab(true, true);
            m_PersonList.Clear(false);
            m_bCloseRequested = true;
            return -1;
        }
    }
    if (ReleaseAdvisorButton(point))
        return -1;
    ReleaseSpreadSheetHeading(point);
    if (GetCurrentTab() == PALACE_TAB_MAIN)
        OnMainTabLButtonUp(hWnd, nMessage, wParam, lParam);
    else if (GetCurrentTab() == PALACE_TAB_DIPLOMACY)
        DiplomacyLeftButtonUp(point);
    else if (GetCurrentTab() == PALACE_TAB_CITIES)
        OnCitiesTabLButtonUp(hWnd, nMessage, wParam, lParam);
    else if (GetCurrentTab() == PALACE_TAB_TECH_TREE)
        OnTechTreeLButtonUp(hWnd, nMessage, wParam, lParam);
    else if (GetCurrentTab() == PALACE_TAB_MARRIAGE)
        MarriageLeftButtonUp(hWnd, nMessage, wParam, lParam);
    else if (GetCurrentTab() == PALACE_TAB_SPECIAL_ITEMS)
        OnSpecialItemsLButtonUp(hWnd, nMessage, wParam, lParam);
    else if (GetCurrentTab() == PALACE_TAB_NATIONS)
        OnNationsTabLButtonUp(hWnd, nMessage, wParam, lParam);
    else if (GetCurrentTab() == PALACE_TAB_RANKING)
        HandleListButtonUp(point);
    else if (GetCurrentTab() == PALACE_TAB_TREATIES)
        TreatiesLeftButtonUp(hWnd, nMessage, wParam, lParam);
    else if (GetCurrentTab() == PALACE_TAB_GOVERNMENT)
        OnGovernmentTabLButtonUp(hWnd, nMessage, wParam, lParam);
    else if (GetCurrentTab() == PALACE_TAB_NINJA)
        CovertLeftButtonUp(point);
    else
        DropDraggedSprite();
    return -1;
}

void CDDDlgPalace::OnKeyDown(WPARAM wParam)
{
    // Ctrl shows how friendly the nations are toward the highlighted castle's nation.
    if (PLAT_GetKeyState(VK_CONTROL) & PALACE_KEY_DOWN)
        RepaintRelationsForHighlight(true);
    switch (static_cast<int32_t>(wParam))
    {
    case VK_F1:
        if (!m_pSubDialog)
            SetSubDialog(new CDlgHelp(PALACE_HELP_FIRST_PAGE, true));
        break;
    case VK_ESCAPE:
        m_bCloseRequested = true;
        break;
    case VK_UP:
    case VK_PRIOR:
        if (CDDSprite* pUp = GetSprite(GetListArrowOfKeys(true)))
            pUp->SetCellColumn(PALACE_LOOK_PRESSED);
        ScrollListUp(static_cast<int32_t>(wParam) == VK_UP ? GetRowsOfArrowKey() : LIST_PAGE_ROWS);
        break;
    case VK_DOWN:
    case VK_NEXT:
        if (CDDSprite* pDown = GetSprite(GetListArrowOfKeys(false)))
            pDown->SetCellColumn(PALACE_LOOK_PRESSED);
        ScrollListDown(static_cast<int32_t>(wParam) == VK_DOWN ? GetRowsOfArrowKey() : LIST_PAGE_ROWS);
        break;
    case VK_RIGHT:
        NextPage();
        break;
    case VK_LEFT:
        PreviousPage();
        break;
    case VK_TAB:
        m_bShiftDown ? SelectPreviousTab() : SelectNextTab();
        break;
    case VK_SHIFT:
        m_bShiftDown = true;
        break;
    default:
        break;
    }
}

void CDDDlgPalace::OnKeyUp(WPARAM wParam)
{
    if (!(PLAT_GetKeyState(VK_CONTROL) & PALACE_KEY_DOWN))
        RepaintRelationsForHighlight(false);
    switch (static_cast<int32_t>(wParam))
    {
    case VK_UP:
    case VK_PRIOR:
        if (CDDSprite* pUp = GetSprite(GetListArrowOfKeys(true)))
            pUp->SetCellColumn(PALACE_LOOK_NORMAL);
        break;
    case VK_DOWN:
    case VK_NEXT:
        if (CDDSprite* pDown = GetSprite(GetListArrowOfKeys(false)))
            pDown->SetCellColumn(PALACE_LOOK_NORMAL);
        break;
    case VK_SHIFT:
        m_bShiftDown = false;
        break;
    default:
        break;
    }
}

void CDDDlgPalace::SelectNextTab()
{
    if (const SPalaceTabStep* pStep = PalaceFindTabStep(GetCurrentTab()))
    {
        LeaveCurrentTab(true, true);
        if (CDDSprite* pButton = GetSprite(pStep->nNext))
            pButton->SetCellColumn(PALACE_LOOK_PRESSED);
        EnterTab(pStep->nNext);
    }
    ShowTabPanels(true, true);
}

void CDDDlgPalace::SelectPreviousTab()
{
    if (const SPalaceTabStep* pStep = PalaceFindTabStep(GetCurrentTab()))
    {
        LeaveCurrentTab(true, true);
        if (CDDSprite* pButton = GetSprite(pStep->nPrevious))
            pButton->SetCellColumn(PALACE_LOOK_PRESSED);
        EnterTab(pStep->nPrevious);
    }
    ShowTabPanels(true, true);
}

bool CDDDlgPalace::KeysScrollCityTable() const
{
    // The editions with the treaty mode list the cities in the cities tab's list place.
    return HasTreatyMode() && GetCurrentTab() == PALACE_TAB_CITIES;
}

int32_t CDDDlgPalace::GetRowsOfArrowKey()
{
    // The editions with the treaty mode step a row a key; the others a page, as Page Up does.
    return HasTreatyMode() ? 1 : LIST_PAGE_ROWS;
}

int32_t CDDDlgPalace::GetListArrowOfKeys(bool bUp) const
{
    const int32_t nTab = GetCurrentTab();
    if (nTab == -1 || nTab == PALACE_TAB_TECH_TREE || (nTab == PALACE_TAB_NATIONS && HasTreatyMode()))
        return -1;
    if (KeysScrollCityTable())
        return bUp ? PALACE_BTN_CITY_UP : PALACE_BTN_CITY_DOWN;
    return bUp ? LIST_UP_ARROW : LIST_DOWN_ARROW;
}

void CDDDlgPalace::ScrollListUp(int32_t nRows)
{
    if (GetCurrentTab() == -1)
        return;
    if (KeysScrollCityTable())
    {
        ScrollCityTableUp(nRows);
        return;
    }
    const int32_t nCount = m_PersonList.GetCount();
    if (m_nListScrollPos < 1 || m_nListScrollPos - nCount + 1 >= LIST_PAGE_ROWS)
        return;
    m_nListScrollPos -= nRows;
    ShowTabPanels(true, true);
}

void CDDDlgPalace::ScrollListDown(int32_t nRows)
{
    if (GetCurrentTab() == -1)
        return;
    if (KeysScrollCityTable())
    {
        ScrollCityTableDown(nRows);
        return;
    }
    const int32_t nCount = m_PersonList.GetCount();
    if (nCount - m_nListScrollPos - 1 < LIST_PAGE_ROWS)
        return;
    m_nListScrollPos += nRows;
    ShowTabPanels(true, true);
}

void CDDDlgPalace::NextPage()
{
    m_nCityTablePage = PalaceWrapPage(m_nCityTablePage, 1);
    m_nSpreadSheetPage = PalaceWrapPage(m_nSpreadSheetPage, 1);
    ShowTurnedPage();
}

void CDDDlgPalace::PreviousPage()
{
    m_nCityTablePage = PalaceWrapPage(m_nCityTablePage, -1);
    m_nSpreadSheetPage = PalaceWrapPage(m_nSpreadSheetPage, -1);
    ShowTurnedPage();
}

void CDDDlgPalace::ShowTurnedPage()
{
    // Every tab that shows the person sheet draws its new page at once. The technology tree keeps
    // the sheet hidden: the tree stands in its place.
    const int32_t nTab = GetCurrentTab();
    if (nTab == -1 || nTab == PALACE_TAB_TECH_TREE)
        return;
    ShowPersonnelPanel(true);
    if (nTab == PALACE_TAB_MAIN || nTab == PALACE_TAB_CITIES)
        ShowCityTable(true);
    if (nTab == PALACE_TAB_DIPLOMACY)
    {
        UpdateNationArmyRows(true);
        ShowTargetCastleRows(true);
    }
}
