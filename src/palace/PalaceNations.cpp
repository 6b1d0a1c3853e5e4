// The palace's nations tab: the person list of a nation chosen by its flag, beside the diplomacy
// tab's row of flags and the chosen nation's castles, over the map's nation view. It opens on the
// player's own nation and capital; choosing another flag lists that nation's persons, marks its
// castles on the map and makes its capital the selected city. The flags, their scrolling and the
// castle rows are the diplomacy tab's; this file is the tab's entry and its two button handlers.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"

namespace
{
constexpr int32_t NATIONS_PRESSED = 2;
constexpr int32_t NATIONS_RELEASED = 0;
} // namespace

bool CDDDlgPalace::EnterNationsTab()
{
    if (m_pPlayerNation)
    {
        m_nSelectedNationID = m_pPlayerNation->GetID();
        m_nSelectedNationSpriteID = NATION_FLAG_BASE + m_nSelectedNationID;
    }
    m_nSelectedCastleID = m_pCapital ? m_pCapital->m_nCastleID : -1;
    m_nSelectedCastleSpriteID = -1;
    m_nMapViewMode = 0;
    RefreshPersonList(m_nPersonSortOrder);
    m_nListScrollPos = 0;
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
    ShowPersonnelPanel(true);
    ShowNationListPanel(true, true);
    ShowTabPanels(true, true);
    ShowPlayersInfo(false);
    UpdateMarriageCandidateRows(false);
    UpdatePlayersInfo();
    m_nPendingPersonID = -1;
    return false;
}

void CDDDlgPalace::UpdateNationCastleRows(bool bShow)
{
    ShowTargetCastleRows(bShow);
}

void CDDDlgPalace::ChooseNationFlag(CDDSprite* pFlag)
{
    const CCampaignData* pCampaign = GetCampaign();
    UpdateNationCastleRows(false);
    if (CDDSprite* pOld = GetSprite(m_nSelectedNationSpriteID))
        pOld->SetCellColumn(NATIONS_RELEASED);
    m_nSelectedNationSpriteID = pFlag->m_nID;
    m_nSelectedCastleSpriteID = -1;
    m_nCastleListScrollPos = 0;
    pFlag->SetCellColumn(NATIONS_PRESSED);
    m_nSelectedNationID = pFlag->m_nID - NATION_FLAG_BASE;
    if (const CCastle* pCapital = pCampaign ? pCampaign->GetCastleList().FindCapitalOf(m_nSelectedNationID) : nullptr)
        m_nSelectedCastleID = pCapital->m_nCastleID;
    UpdateNationCastleRows(true);
    // The map's nation view of the chosen nation, and its persons in the list.
    m_nMapViewMode = 0;
    RefreshPersonList(m_nPersonSortOrder);
    m_nListScrollPos = 0;
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
}

void CDDDlgPalace::OnNationsTabLButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered)
{
    const CPoint2i point = DLG_PointOf(lParam);
    CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    const int32_t nID = pHit ? pHit->m_nID : -1;
    // A castle of the chosen nation's list: chosen, or let go by a second press.
    if (m_nSelectedNationSpriteID != -1)
    {
        PressTargetCastleList(point);
        UpdateNationCastleRows(true);
    }
    if (nID == FLAGS_LEFT_BUTTON || nID == FLAGS_RIGHT_BUTTON)
        pHit->SetCellColumn(NATIONS_PRESSED);
    const bool bFlag = nID >= NATION_FLAG_BASE && nID < NATION_FLAG_BASE + OBJECT_RANGE;
    if (bFlag && nID != m_nSelectedNationSpriteID)
        ChooseNationFlag(pHit);
    ShowCastleSprites(true);
    OnMainTabLButtonDown(hWnd, nMessage, wParam, lParam, bEntered);
    UpdatePlayersInfo();
    if (bFlag)
        ShowTabPanels(true, true);
}

void CDDDlgPalace::OnNationsTabLButtonUp(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    DropDraggedSprite();
    HandleSpreadSheetHeadingClick(point);
    ReleaseTargetCastleList(point);
    if (m_nSelectedNationSpriteID != -1)
    {
        UpdateNationCastleRows(false);
        UpdateNationCastleRows(true);
    }
    // The arrows move the row of flags by one nation, within its ends.
    for (const int32_t nArrow : {FLAGS_LEFT_BUTTON, FLAGS_RIGHT_BUTTON})
        if (CDDSprite* pArrow = GetSprite(nArrow); pArrow && pArrow->m_nColumn == NATIONS_PRESSED)
        {
            pArrow->SetCellColumn(NATIONS_RELEASED);
            if (pArrow->ContainsPoint(point, true, false, false) && !m_bNationFlagsScrolling)
            {
                UpdateNationFlagVisibility();
                StartNationFlagScroll(nArrow == FLAGS_LEFT_BUTTON ? -1 : 1);
            }
        }
    if (m_nPendingPersonID != -1)
    {
        if (m_bPickRemoves)
            std::erase(m_lstSelectedPersonIDs, m_nPendingPersonID);
        else
            m_lstSelectedPersonIDs.assign(1, m_nPendingPersonID);
        ShowTabPanels(true, true);
        m_nPendingPersonID = -1;
    }
}
