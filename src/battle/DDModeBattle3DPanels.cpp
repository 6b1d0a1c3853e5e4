// The order panels follow the selection: with nothing selected the army's buttons, with divisions
// selected the division order buttons (and, in the Yarv, Bexa and Cirn editions, the stance buttons
// and the special-abilities button). '\' switches the panels off and on. Buttons that no panel has
// made are skipped.
#include "battle/DDModeBattle3DInput.h"

#include "battle/Battle.h"
#include "battle/BattleCommandPanels.h"
#include "battle/BattleScreenConstants.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "persons/Person.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"

namespace
{
constexpr int32_t ARMY_BUTTONS[] = {5, 6, 7, 8, 9, 10, 11, 12};
// The retreat button of the army belongs to the edition without a flag.
constexpr int32_t ARMY_RETREAT_BUTTON = 10;
constexpr int32_t HELP_BUTTON = 14;
constexpr int32_t MENU_BUTTON = 15;
constexpr int32_t DIVISION_BUTTON_LAST = 131;
constexpr int32_t ATTACK_BUTTON = 125;
constexpr int32_t DEFEND_BUTTON = 127;
constexpr int32_t STANCE_BUTTONS[] = {133, 134, 135};
} // namespace

void CDDModeBattle3DInput::SetSpriteVisible(int32_t nID, bool bVisible)
{
    if (C3DScrollScene* pScene = Scene())
        if (CDDSprite* pSprite = pScene->GetSprite(nID))
            pSprite->SetVisible(bVisible);
}

void CDDModeBattle3DInput::RefreshOrderPanels()
{
    if (!m_bHudPanelsOn)
        return;
    if (!m_Selection.IsEmpty())
    {
        HideArmyOrderButtons();
        ShowDivisionOrderButtons();
    }
    else
    {
        HideDivisionOrderButtons();
        ShowArmyOrderButtons();
    }
}

void CDDModeBattle3DInput::ShowArmyOrderButtons()
{
    // A playback shows the panel without its buttons: nobody gives the army orders there.
    for (int32_t nID : ARMY_BUTTONS)
        if (nID != ARMY_RETREAT_BUTTON || !m_bFlaggedEdition)
            SetSpriteVisible(nID, !IsPlayback());
    if (m_bFlaggedEdition)
    {
        SetSpriteVisible(MENU_BUTTON, true);
        SetSpriteVisible(HELP_BUTTON, true);
    }
}

void CDDModeBattle3DInput::HideArmyOrderButtons()
{
    for (int32_t nID : ARMY_BUTTONS)
        SetSpriteVisible(nID, false);
    if (m_bFlaggedEdition)
    {
        SetSpriteVisible(MENU_BUTTON, false);
        SetSpriteVisible(HELP_BUTTON, false);
    }
}

void CDDModeBattle3DInput::ShowDivisionOrderButtons()
{
    // The flagged editions put other buttons where attack and defend stand in the basic layout.
    for (int32_t nID = DIVISION_BUTTON_FIRST; nID <= DIVISION_BUTTON_LAST; ++nID)
        if ((nID != ATTACK_BUTTON && nID != DEFEND_BUTTON) || !m_bFlaggedEdition)
            SetSpriteVisible(nID, true);
    if (!m_bFlaggedEdition)
        return;
    HighlightStanceButton();
    for (int32_t nID : STANCE_BUTTONS)
        SetSpriteVisible(nID, true);
    SetSpriteVisible(ABILITY_BUTTON_ID, IsAbilityButtonShown());
}

bool CDDModeBattle3DInput::IsAbilityButtonShown() const
{
    // One division whose general stands, has a skill of the menu and has it ready, and which still
    // has soldiers in the field.
    if (m_Selection.GetCount() != 1)
        return false;
    const CDivision* pDivision = m_Selection.GetFirstDivision();
    const CPerson* pGeneral = pDivision ? pDivision->GetGeneral() : nullptr;
    return pGeneral && (static_cast<DWORD>(pGeneral->GetAbilityFlags()) & ABILITY_MENU_MASK) != 0 &&
           pGeneral->IsSkillReady() && pGeneral->m_bAlive && !pDivision->m_bEliminated &&
           pDivision->m_bHasBattalionsInField;
}

int32_t CDDModeBattle3DInput::GetSelectionStance() const
{
    // The stance the selected divisions share; -1 when they differ or one is gone.
    const std::vector<int32_t>& selected = m_Selection.GetSelectedDivisions();
    if (selected.empty())
        return -1;
    const CDivision* pFirst = m_Selection.GetDivision(selected.front());
    if (!pFirst)
        return -1;
    const int32_t nStance = pFirst->GetOrderActionType();
    for (size_t i = 1; i < selected.size(); ++i)
        if (const CDivision* pDivision = m_Selection.GetDivision(selected[i]);
            pDivision && pDivision->GetOrderActionType() != nStance)
            return -1;
    return nStance;
}

void CDDModeBattle3DInput::HighlightStanceButton()
{
    C3DScrollScene* pScene = Scene();
    if (!m_bFlaggedEdition || m_Selection.IsEmpty() || !pScene)
        return;
    pScene->SetGroupActive(BTTL3D::PANEL_STANCE_GROUP, false);
    int32_t nButton = -1;
    switch (GetSelectionStance())
    {
    case STANCE_AGGRESSIVE:
        nButton = STANCE_BUTTONS[0];
        break;
    case STANCE_DEFENSIVE:
        nButton = STANCE_BUTTONS[1];
        break;
    case STANCE_HOLD:
        nButton = STANCE_BUTTONS[2];
        break;
    default:
        return;
    }
    if (auto* pButton = dynamic_cast<CDDCmdBtn*>(pScene->GetSprite(nButton)))
        pButton->SetActive(true);
}

void CDDModeBattle3DInput::HideDivisionOrderButtons()
{
    for (int32_t nID = DIVISION_BUTTON_FIRST; nID <= DIVISION_BUTTON_LAST; ++nID)
        SetSpriteVisible(nID, false);
    if (!m_bFlaggedEdition)
        return;
    for (int32_t nID : STANCE_BUTTONS)
        SetSpriteVisible(nID, false);
    SetSpriteVisible(ABILITY_BUTTON_ID, false);
}

void CDDModeBattle3DInput::ToggleHudPanels()
{
    if (AreHudPanelsOn())
    {
        HideArmyOrderButtons();
        HideDivisionOrderButtons();
        m_Host.ShowMoraleBalanceBar(false);
        m_bHudPanelsOn = false;
        return;
    }
    m_bHudPanelsOn = true;
    RefreshOrderPanels();
    m_Host.ShowMoraleBalanceBar(true);
}
