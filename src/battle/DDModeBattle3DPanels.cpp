// The order panels follow the selection: with nothing selected the army's buttons, with divisions
// selected the division order buttons (and, in the Yarv, Bexa and Cirn editions, the stance buttons
// and the special-abilities button). '\' switches the panels off and on. Buttons that no panel has
// made are skipped.
#include "battle/DDModeBattle3DInput.h"

#include "battle/Battle.h"
#include "battle/BattleScreenConstants.h"
#include "engine3d/3DScrollScene.h"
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
    for (int32_t nID : STANCE_BUTTONS)
        SetSpriteVisible(nID, true);
    SetSpriteVisible(ABILITY_BUTTON_ID, true);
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
    if (m_bHudPanelsOn)
    {
        HideArmyOrderButtons();
        HideDivisionOrderButtons();
        m_bHudPanelsOn = false;
        return;
    }
    m_bHudPanelsOn = true;
    RefreshOrderPanels();
}
