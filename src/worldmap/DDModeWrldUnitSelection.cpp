// The rules the army-management panel asks while the player equips an army: which button stands
// for a unit type, whether the sliders may still change the army, whether the ruler or a governor
// is among the chosen officers (he must then lead), which of the castle's persons the table lists,
// and the panel's return to its start when it has closed.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "persons/Person.h"
#include "ui/DDScrollScene.h"

int32_t CDDModeWrld::GetUnitTypeSpriteID(int32_t nUnitType)
{
    return nUnitType >= 0 && nUnitType < CCastle::ARMY_UNIT_TYPE_COUNT ? UNIT_TYPE_BUTTON_FIRST + nUnitType : -1;
}

bool CDDModeWrld::CanChangeArmyTroops(const CCastle* pCastle) const
{
    // A new army is formed at the castle: its soldiers and supplies are there to take.
    if (m_nEditedArmyID == -1)
        return true;
    const CWorldArmy* pArmy = pCastle ? pCastle->m_WorldArmyList.FindByID(m_nEditedArmyID) : nullptr;
    // An army away from its castle cannot take soldiers or supplies from it.
    return pArmy && pArmy->IsNearCastle(pCastle, 1);
}

const CPerson* CDDModeWrld::FindChosenRulerOrGovernor(int32_t nExceptPersonID) const
{
    if (!m_pCampaignData || !m_pSelectedCastle)
        return nullptr;
    for (const SArmyOfficerOrder& officer : m_ChosenOfficers)
    {
        const CPerson* pPerson = m_pCampaignData->FindPerson(officer.nPersonID);
        if (pPerson && officer.nPersonID != nExceptPersonID && m_pSelectedCastle->MustCommandArmy(*pPerson))
            return pPerson;
    }
    return nullptr;
}

bool CDDModeWrld::HasRulerOrGovernorChosen() const
{
    return FindChosenRulerOrGovernor(-1) != nullptr;
}

bool CDDModeWrld::CollectCastleGenerals(const CCastle* pCastle, CPersonList& list) const
{
    // Every person of the castle who could lead soldiers, at home or away, guests left out.
    if (!pCastle)
        return false;
    pCastle->CollectPersons(list, false, false, -1, true, true, true);
    return list.GetCount() > 0;
}

void CDDModeWrld::ResetArmyManagement()
{
    m_ChosenOfficers.clear();
    m_nEditedOfficerID = -1;
    m_nMarshalID = -1;
    m_nArmySupplies = 0;
    m_bArmySuppliesChosen = false;
    m_nEditedArmyID = -1;
    m_nDraggedSliderID = -1;
    RemovePersonRows();
    m_PersonList.Clear(false);
    m_nPersonListTop = 0;
    m_nMarshalPage = 0;
    m_anArmyIconIDs.fill(-1);
    if (m_pScene)
        m_pScene->RemoveSprite(ARMY_PANEL_FRAME_SPRITE, true);
}
