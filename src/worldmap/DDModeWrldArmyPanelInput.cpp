// The player's hand on the army panel: a row chooses its person as an officer (or, chosen already,
// makes him the one being equipped; a second press puts him aside), a tab shows its columns, a
// unit-type button equips the officer, an army icon opens that army for editing, and the sliders'
// knobs are dragged. Column headers and the command buttons take their pressed look when the
// button goes down and act when it comes up over them.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "persons/Person.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int32_t ARMY_INPUT_LOOK_NORMAL = 0;
constexpr int32_t ARMY_INPUT_LOOK_PRESSED = 2;
// The headers' ids, of every tab.
constexpr int32_t FIRST_HEADER = 104218;
constexpr int32_t LAST_HEADER = 104268;

bool IsHeader(int32_t nID)
{
    return nID >= FIRST_HEADER && nID <= LAST_HEADER;
}

bool IsCommandButton(int32_t nID)
{
    return nID == CDDModeWrld::ARMY_OK_BUTTON || nID == CDDModeWrld::ARMY_CANCEL_BUTTON ||
           nID == CDDModeWrld::ARMY_MARSHAL_BUTTON || nID == CDDModeWrld::ARMY_DISBAND_BUTTON ||
           nID == CDDModeWrld::CLOSE_ARMY_PANEL_BUTTON || nID == CDDModeWrld::ARMY_SCROLL_UP_BUTTON ||
           nID == CDDModeWrld::ARMY_SCROLL_DOWN_BUTTON;
}
} // namespace

bool CDDModeWrld::HandleArmyPanelPress(const CPoint2i& point)
{
    const CDDSprite* pFrame = m_pScene ? m_pScene->GetSprite(ARMY_PANEL_FRAME_SPRITE) : nullptr;
    if (!m_bArmyPanelOpen || !pFrame || !pFrame->GetRect().Contains(point))
        return false;
    CDDSprite* pHit = GetScrollScene()->GetSpriteAtPoint(point, false, false, false);
    if (!pHit)
        return true;
    const int32_t nID = pHit->m_nID;
    CPerson* pRowPerson = GetPersonAtRow(nID);
    const bool bRow = pRowPerson != nullptr;
    // A dim button takes no press; a dim row still answers why its person cannot join, and a dim
    // portrait is a chosen officer not being equipped.
    if (pHit->IsTranslucent() && !bRow && GetChosenOfficerAtPortrait(nID) == -1)
        return true;
    if (nID == TROOP_SLIDER_KNOB || nID == SUPPLY_SLIDER_KNOB)
        m_nDraggedSliderID = nID;
    else if (bRow)
    {
        if (FindChosenOfficer(pRowPerson->GetID()) && m_nEditedOfficerID != pRowPerson->GetID())
            SelectChosenOfficer(pRowPerson->GetID());
        else
            TogglePersonChosen(*pRowPerson);
    }
    else if (const int32_t nOfficerID = GetChosenOfficerAtPortrait(nID); nOfficerID != -1)
        SelectChosenOfficer(nOfficerID);
    else if (nID == CHOSEN_PAGE_PREVIOUS_BUTTON || nID == CHOSEN_PAGE_NEXT_BUTTON)
        TurnChosenOfficerPage(nID == CHOSEN_PAGE_NEXT_BUTTON ? 1 : -1);
    else if (nID > ARMY_PAGE_SPRITE && nID <= ARMY_PAGE_SPRITE + ARMY_TAB_COUNT)
        SetArmyPanelTab(nID - ARMY_PAGE_SPRITE);
    else if (nID >= UNIT_TYPE_BUTTON_FIRST && nID < UNIT_TYPE_BUTTON_FIRST + CCastle::ARMY_UNIT_TYPE_COUNT)
        SetOfficerUnitType(nID - UNIT_TYPE_BUTTON_FIRST);
    else if (nID >= ARMY_ICON_FIRST && nID < ARMY_ICON_FIRST + ARMY_ICON_COUNT)
    {
        const int32_t nArmyID = m_anArmyIconIDs[nID - ARMY_ICON_FIRST];
        // A second press on the army being edited puts it down again.
        if (nArmyID == m_nEditedArmyID)
            CancelArmyChoice();
        else
            OpenArmyForEditing(nArmyID);
    }
    else if (IsHeader(nID) || IsCommandButton(nID))
        pHit->SetCellColumn(ARMY_INPUT_LOOK_PRESSED);
    return true;
}

void CDDModeWrld::HandleArmyPanelDrag(const CPoint2i& point)
{
    // The sliders stay where they are while the army edited is away from the castle.
    if (!m_bArmyPanelOpen || m_nDraggedSliderID == -1 || !m_pSelectedCastle || !CanChangeArmyTroops(m_pSelectedCastle))
        return;
    const bool bTroops = m_nDraggedSliderID == TROOP_SLIDER_KNOB;
    const CDDSprite* pBar = m_pScene->GetSprite(bTroops ? TROOP_SLIDER_BAR : SUPPLY_SLIDER_BAR);
    if (!pBar || pBar->m_nWidth <= 0)
        return;
    const double dFraction = std::clamp(static_cast<double>(point.x - pBar->m_nX) / pBar->m_nWidth, 0.0, 1.0);
    if (bTroops)
    {
        if (const SArmyOfficerOrder* pOfficer = FindChosenOfficer(m_nEditedOfficerID))
            SetOfficerTroops(
                static_cast<int32_t>(std::lround(dFraction * CCastle::GetDivisionFullStrength(pOfficer->nUnitType))));
    }
    else
        SetArmySupplies(static_cast<int32_t>(std::lround(dFraction * GetArmySupplyRoom())));
}

void CDDModeWrld::HandleArmyPanelRelease(const CPoint2i& point)
{
    m_nDraggedSliderID = -1;
    if (!m_bArmyPanelOpen || !m_pScene)
        return;
    int32_t nActed = -1;
    auto release = [&](int32_t nID)
    {
        CDDSprite* pButton = m_pScene->GetSprite(nID);
        if (!pButton)
            return;
        if (pButton->m_nColumn == ARMY_INPUT_LOOK_PRESSED && pButton->IsVisible() &&
            pButton->ContainsPoint(point, false, false, false))
            nActed = nID;
        pButton->SetCellColumn(ARMY_INPUT_LOOK_NORMAL);
    };
    for (int32_t nID = FIRST_HEADER; nID <= LAST_HEADER; ++nID)
        release(nID);
    for (int32_t nID : {ARMY_OK_BUTTON, ARMY_CANCEL_BUTTON, ARMY_MARSHAL_BUTTON, ARMY_DISBAND_BUTTON,
                        CLOSE_ARMY_PANEL_BUTTON, ARMY_SCROLL_UP_BUTTON, ARMY_SCROLL_DOWN_BUTTON})
        release(nID);
    if (IsHeader(nActed))
        HandleSortButton(nActed);
    else if (nActed == ARMY_OK_BUTTON)
        ConfirmArmyOrder();
    else if (nActed == ARMY_CANCEL_BUTTON)
        CancelArmyChoice();
    else if (nActed == ARMY_MARSHAL_BUTTON)
        AssignMarshal();
    else if (nActed == ARMY_DISBAND_BUTTON)
        DisbandEditedArmy();
    else if (nActed == CLOSE_ARMY_PANEL_BUTTON)
        CloseArmyPanel();
    else if (nActed == ARMY_SCROLL_UP_BUTTON || nActed == ARMY_SCROLL_DOWN_BUTTON)
        ScrollPersonList(m_nPersonListTop + (nActed == ARMY_SCROLL_UP_BUTTON ? -ARMY_VISIBLE_ROWS : ARMY_VISIBLE_ROWS));
}
