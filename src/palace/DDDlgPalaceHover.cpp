// The mouse moving over the palace: a press on a chosen person row that moves four pixels or more
// picks up the person's portrait, which then follows the pointer (its lower-right corner at the
// pointer, above everything) until a button-up drops it; the castle under the pointer becomes the
// map's highlighted castle (the default castle when the pointer leaves them); and a large portrait
// under the pointer shows its hover-only decorations.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/KeyState.h"
#include "platform/VirtualKeys.h"
#include "ui/ImageSet.h"

namespace
{
constexpr int32_t PALACE_DRAG_THRESHOLD_SQUARED = 16;
// Dragged portraits are seen through; several chosen fan out by this step.
constexpr float PALACE_DRAG_ALPHA = 0.7f;
constexpr int32_t PALACE_DRAG_FAN_STEP = 5;
constexpr int32_t PALACE_ROW_CHOSEN = 2;
constexpr int32_t PALACE_HOVER_LIT = 1;
// A learning button of a closed branch is drawn at this alpha or fainter and never lights up.
constexpr float PALACE_HOVER_CLOSED_ALPHA = 0.5f;
constexpr WPARAM PALACE_HOVER_LEFT_BUTTON = 0x0001;
constexpr SHORT PALACE_HOVER_KEY_DOWN = static_cast<SHORT>(0x8000);
// The city pop-up of a hovered castle stands in the left margin, beside the map.
constexpr int32_t PALACE_HOVER_POPUP_AT_X = 30;
constexpr int32_t PALACE_HOVER_POPUP_AT_Y = 82;

bool PalaceIsLargePortrait(int32_t nID)
{
    return nID >= CDDDlgPalace::LARGE_PORTRAIT_BASE && nID <= CDDDlgPalace::LARGE_PORTRAIT_LAST;
}
} // namespace

void CDDDlgPalace::OnMouseMove(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (GetCurrentTab())
    {
    case PALACE_TAB_MAIN:
        DragPersonPortraits(DLG_PointOf(lParam));
        MapHoverMouseMove(hWnd, nMessage, wParam, lParam);
        break;
    case PALACE_TAB_CITIES:
        // A pressed candidate's row is what the player carries off; where the candidates take the
        // person list's place, nothing else is.
        if (CandidatesTakeThePersonListsPlace() || m_nPressedCandidateID != -1)
            CitiesMouseMove(hWnd, nMessage, wParam, lParam);
        else
            DragPersonPortraits(DLG_PointOf(lParam));
        MapHoverMouseMove(hWnd, nMessage, wParam, lParam);
        break;
    case PALACE_TAB_MARRIAGE:
        MarriageMouseMove(hWnd, nMessage, wParam, lParam);
        MapHoverMouseMove(hWnd, nMessage, wParam, lParam);
        break;
    case PALACE_TAB_SPECIAL_ITEMS:
        SpecialItemsMouseMove(hWnd, nMessage, wParam, lParam);
        // The item list and its card cover the map where the editions list the items.
        if (!HasItemList())
            MapHoverMouseMove(hWnd, nMessage, wParam, lParam);
        break;
    case PALACE_TAB_TECH_TREE:
        UpdateTechTreeRollover(hWnd, nMessage, wParam, lParam);
        break;
    case PALACE_TAB_DIPLOMACY:
        DiplomacyMouseMove(hWnd, nMessage, wParam, lParam);
        MapHoverMouseMove(hWnd, nMessage, wParam, lParam);
        break;
    case PALACE_TAB_NATIONS:
        MapHoverMouseMove(hWnd, nMessage, wParam, lParam);
        break;
    case PALACE_TAB_NINJA:
        DragAgentPortrait(DLG_PointOf(lParam));
        MapHoverMouseMove(hWnd, nMessage, wParam, lParam);
        break;
    case PALACE_TAB_RANKING:
        // The ranking lies over the map: a portrait is carried onto a rank, no castle is hovered.
        DragPersonPortraits(DLG_PointOf(lParam));
        break;
    default:
        break;
    }
    UpdateHoverChildren();
}

void CDDDlgPalace::MapHoverMouseMove(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam)
{
    HoverCastleAtPoint(DLG_PointOf(lParam));
}

void CDDDlgPalace::MarriageMouseMove(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    HoverNationFlag(GetSpriteAtPoint(point, false, false, false));
    StartMarriageFamilyDrag(point);
    DragPersonPortraits(point);
}

void CDDDlgPalace::HoverNationFlag(const CDDSprite* pHit)
{
    const int32_t nFlag = pHit ? pHit->m_nID - NATION_FLAG_BASE : -1;
    const bool bFlag = nFlag >= 0 && nFlag < OBJECT_RANGE;
    if (bFlag)
    {
        // The chosen flag shows its last column and keeps it.
        const CDDImageSet* pSet = pHit->GetImageSet();
        const bool bChosen = pSet && pHit->m_nColumn == pSet->GetColumns() - 1;
        if (bChosen || pHit->m_nID == m_nHoverFlagSpriteID)
            return;
    }
    m_nPrevHoverFlagSpriteID = m_nHoverFlagSpriteID;
    if (CDDSprite* pOld = GetSprite(m_nHoverFlagSpriteID))
        pOld->SetCellColumn(0);
    m_nHoverFlagSpriteID = bFlag ? pHit->m_nID : -1;
    if (CDDSprite* pNew = bFlag ? GetSprite(pHit->m_nID) : nullptr)
        pNew->SetCellColumn(PALACE_HOVER_LIT);
}

void CDDDlgPalace::SpecialItemsMouseMove(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam)
{
    // The list's rows start their drag here; the row of the other editions starts it with the
    // press on an item (the tab's button-down), and here it follows.
    if (HasItemList())
        DragItemListRow(DLG_PointOf(lParam));
    else if (m_pDraggedItemSprite)
        MoveDraggedSprite(m_pDraggedItemSprite, DLG_PointOf(lParam));
}

void CDDDlgPalace::UpdateTechTreeRollover(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM wParam, LPARAM lParam)
{
    const CDDSprite* pHit = GetSpriteAtPoint(DLG_PointOf(lParam), false, false, false);
    const DWORD dwLearned = m_pPlayerNation ? m_pPlayerNation->m_dwLearnedAbilities : 0;
    for (int32_t nBit = 0; nBit < NATION_ABILITY_COUNT; ++nBit)
    {
        CDDSprite* pButton = GetSprite(TECH_BUTTON_BASE + nBit);
        if (!pButton)
            continue;
        const bool bLit = pButton == pHit && pButton->GetAlpha() > PALACE_HOVER_CLOSED_ALPHA;
        // A press still held on the button keeps its pressed look, or its release would ask nothing.
        if (bLit && (wParam & PALACE_HOVER_LEFT_BUTTON) && pButton->m_nColumn == PALACE_ROW_CHOSEN)
            continue;
        pButton->SetCellColumn((dwLearned & (1u << nBit)) ? PALACE_ROW_CHOSEN : bLit ? PALACE_HOVER_LIT : 0);
    }
}

void CDDDlgPalace::DragPersonPortraits(const CPoint2i& point)
{
    if (m_ptDragStart.x != NO_DRAG || m_ptDragStart.y != NO_DRAG)
    {
        const CPoint2i d = point - m_ptDragStart;
        // A press on a row already chosen means a drag: it starts with the first move.
        if (m_nPressedRowID != -1 || d.x * d.x + d.y * d.y >= PALACE_DRAG_THRESHOLD_SQUARED)
        {
            m_ptDragStart = CPoint2i(NO_DRAG, NO_DRAG);
            StartPortraitDrag();
            m_nPressedRowID = -1;
            // A governor goes only to one of the nation's own cities: the others leave the map.
            if (m_pDraggedSprite && m_pPlayerNation && GetCurrentTab() == PALACE_TAB_CITIES)
                ShowOnlyNationOnMap(m_pPlayerNation->GetID());
        }
    }
    if (!m_pDraggedSprite)
        return;
    MoveDraggedSprite(m_pDraggedSprite, point);
    // The others chosen fan out behind the first, each a little right of and above the one before.
    CPoint2i at(m_pDraggedSprite->m_nX, m_pDraggedSprite->m_nY);
    int32_t nDepth = m_pDraggedSprite->m_nDepth;
    for (int32_t nID : m_lstDragFanIDs)
        if (CDDSprite* pPortrait = GetSprite(nID))
        {
            at = at + CPoint2i(PALACE_DRAG_FAN_STEP, -PALACE_DRAG_FAN_STEP);
            pPortrait->SetPosition(at.x, at.y, false);
            pPortrait->SetDepth(--nDepth);
            pPortrait->SetVisible(true);
        }
}

void CDDDlgPalace::StartPortraitDrag()
{
    m_lstDragFanIDs.clear();
    // The chosen rows of the player's own persons in list order: the first portrait leads.
    for (int32_t i = 0; i < m_PersonList.GetCount(); ++i)
    {
        CPerson* pPerson = m_PersonList.GetAt(i + 1);
        const CDDSprite* pRow = GetSprite(PERSON_ROW_BASE + pPerson->GetID());
        if (!pRow || pRow->IsTranslucent() || pRow->m_nColumn != PALACE_ROW_CHOSEN ||
            (m_pPlayerNation && pPerson->GetNationID() != m_pPlayerNation->GetID()))
            continue;
        CDDSprite* pPortrait = GetSprite(DRAG_PORTRAIT_BASE + pPerson->GetID());
        if (!pPortrait)
            pPortrait =
                NewSprite2(GetTinyPortraitImageSet(*pPerson), DRAG_PORTRAIT_BASE + pPerson->GetID(), 0, 0, DRAG_DEPTH);
        if (!pPortrait)
            continue;
        pPortrait->m_bNoHitTest = true;
        pPortrait->m_nUserData1 = pPerson->GetID();
        pPortrait->SetTranslucent(true, true);
        pPortrait->SetAlpha(PALACE_DRAG_ALPHA);
        if (!m_pDraggedSprite)
            m_pDraggedSprite = pPortrait;
        else
            m_lstDragFanIDs.push_back(pPortrait->m_nID);
    }
}

void CDDDlgPalace::MoveDraggedSprite(CDDSprite* pSprite, const CPoint2i& point)
{
    pSprite->SetPosition(point.x - pSprite->m_nWidth, point.y - pSprite->m_nHeight, false);
    if (m_nDraggedSpriteDepth == -1)
        m_nDraggedSpriteDepth = pSprite->m_nDepth;
    pSprite->SetDepth(DRAG_DEPTH);
    pSprite->SetVisible(true);
}

void CDDDlgPalace::DropDraggedSprite()
{
    for (int32_t nID : m_lstDragFanIDs)
        if (CDDSprite* pPortrait = GetSprite(nID))
            pPortrait->SetVisible(false);
    m_lstDragFanIDs.clear();
    if (!m_pDraggedSprite)
        return;
    if (m_nDraggedSpriteDepth != -1)
        m_pDraggedSprite->SetDepth(m_nDraggedSpriteDepth);
    m_nDraggedSpriteDepth = -1;
    m_pDraggedSprite->SetVisible(false);
    m_pDraggedSprite = nullptr;
}

void CDDDlgPalace::UpdateHoverChildren()
{
    const CDDSprite* pHit = GetSpriteAtPoint(m_ptMouse, true, false, false);
    const int32_t nHitID = pHit ? pHit->m_nID : -1;
    if (pHit && nHitID == m_nHoverGroupSpriteID)
        return;
    // Only the hover-only decorations (the unit's grade) come and go; stars and marks stay.
    const auto showHoverChildren = [](CDDSprite* pPortrait, bool bShow)
    {
        for (CDDSprite* pChild : pPortrait->m_Children)
            if (pChild->m_bIndependent)
                pChild->SetVisible(bShow);
    };
    if (CDDSprite* pOld = GetSprite(m_nHoverGroupSpriteID); pOld && PalaceIsLargePortrait(pOld->m_nID))
        showHoverChildren(pOld, false);
    if (pHit && PalaceIsLargePortrait(nHitID))
        showHoverChildren(GetSprite(nHitID), true);
    m_nHoverGroupSpriteID = nHitID;
}

void CDDDlgPalace::HoverCastleAtPoint(const CPoint2i& point)
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    const CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    const CCastle* pCastle = FindHoveredCastle(pHit);
    if (!pCastle)
        pCastle = GetCurrentTab() == PALACE_TAB_NATIONS ? pCampaign->FindCastle(m_nSelectedCastleID) : m_pCapital;
    if (!pCastle || pCastle->m_nCastleID == m_nHighlightedCastleID)
        return;
    // The hovered castle's pop-up takes the place of the chosen city's details.
    ShowCityViewDetails(false);
    ShowCityGovernorDetails(false);
    m_nHighlightedCastleID = pCastle->m_nCastleID;
    RepaintRelationsForHighlight((PLAT_GetKeyState(VK_CONTROL) & PALACE_HOVER_KEY_DOWN) != 0);
    UpdateCityInfoPopup(pCastle, CPoint2i(PALACE_HOVER_POPUP_AT_X, PALACE_HOVER_POPUP_AT_Y));
    // The frame update fades it in; entering another tab fades it out.
    m_bInfoPopupShown = true;
}

const CCastle* CDDDlgPalace::FindHoveredCastle(const CDDSprite* pHit) const
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pHit || !pCampaign)
        return nullptr;
    // A castle shows on the map as its flag, or as its governor's portrait where the map draws one.
    for (const int32_t nBase : {CASTLE_FLAG_BASE, MAP_GOVERNOR_PORTRAIT_BASE})
    {
        const int32_t nCastleID = pHit->m_nID - nBase;
        if (nCastleID >= 0 && nCastleID < OBJECT_RANGE)
            return pCampaign->FindCastle(nCastleID);
    }
    return nullptr;
}
