// Reserve divisions for the army battle harness beyond the twelve an army builds for itself: the
// benchmark's big battles (up to 25 divisions of 80 units per army, 2000 units) need them. Each
// stands at the entry point of its number outside the field, as a reserve division does, and
// arrives at once (arrival step 0).
#pragma once

#include "army/Army.h"
#include "army/ArmyInfo.h"
#include "divisions/DivInfo.h"
#include "divisions/Division.h"
#include "divisions/FormationSet.h"
#include "persons/Person.h"

// The division formation reserve divisions enter in, when the set has it.
constexpr int32_t ARMY_BATTLE_RESERVE_FORMATION_ID = 8;

// Builds a division for every reserve number 12..24 that has a general in the set-up record and
// that the army lacks, before the army is handed to the battlefield.
inline void ArmyBattleAddReserveDivisions(CArmy& army, CFormationSet& formations, const CArmyInfo& info)
{
    const CDivFormationList& list = formations.m_DivFormations;
    CDivFormation* pFormation = list.GetFormation(ARMY_BATTLE_RESERVE_FORMATION_ID);
    if (!pFormation && list.GetCount() > 0)
        pFormation = *list.begin();
    for (int32_t nSlot = CArmy::FIRST_EXTRA_DIVISION; nSlot <= CArmy::LAST_EXTRA_DIVISION; ++nSlot)
    {
        if (info.m_nGeneralIDs[nSlot] == CArmyInfo::NO_PERSON || army.m_DivList.GetDivision(nSlot, false, false))
            continue;
        CDivInfo divInfo;
        army.GetExtraDivisionEntry(nSlot, divInfo.m_Position, divInfo.m_Facing);
        divInfo.m_pFormation = pFormation;
        for (CPerson* pPerson : info.GetPersons())
            if (pPerson && pPerson->GetID() == info.m_nGeneralIDs[nSlot])
                divInfo.m_pGeneral = pPerson;
        divInfo.m_pArmy = &army;
        auto* pDivision = new CDivision(nSlot, army.m_pBattlefield, &formations, &divInfo, nullptr);
        pDivision->m_nArrivalFrame = 0;
        // As the army's own: a new division's key is 0, so it goes before the ones already there.
        army.m_DivList.InsertByKey(pDivision);
        ++army.m_nDivisionCount;
    }
}
