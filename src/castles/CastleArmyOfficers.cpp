// The persons of a castle who serve in its world armies: new officers and commanders, and the
// persons whose army changed while they were away.
#include "castles/Castle.h"

#include "campaign/WorldArmy.h"
#include "castles/CastleCampaign.h"

#include "persons/Person.h"

namespace
{
constexpr int32_t JOB_MASK_RETURNING = PERSON_JOB_VISITOR | PERSON_JOB_NINJA | PERSON_JOB_RULER_SPOUSE;

bool IsMarkedRemoved(const CPerson& person)
{
    return person.m_nAwayState != 0;
}
} // namespace

void CCastle::AddOfficerToArmy(CWorldArmy* pArmy, CPerson* pPerson)
{
    if (!pArmy || !pPerson)
        return;
    m_GeneralList.Remove(pPerson, false);
    const CPerson* pCommander = pArmy->GetCommander();
    const bool bHasCommander = pCommander && pArmy->m_Officers.FindByID(pCommander->m_nID);
    pArmy->AddOfficer(pPerson, !bHasCommander, true);
}

void CCastle::AddPersonToWorldArmy(CWorldArmy* pArmy, CPerson* pPerson, bool bMakeCommander)
{
    if (!pArmy || !pPerson)
        return;
    m_GeneralList.Remove(pPerson, false);
    pArmy->AddOfficer(pPerson, bMakeCommander, true);
    pPerson->m_nWorldArmyID = pArmy->m_nArmyID;
}

void CCastle::UpdateArrivals()
{
    if (!m_pCampaignData)
        return;
    for (CPerson* pPerson : CPersonList(m_PersonList))
    {
        if (!pPerson || pPerson->m_nWorldArmyID == -1)
            continue;
        if ((pPerson->m_dwJob & JOB_MASK_RETURNING) != 0 && IsMarkedRemoved(*pPerson))
        {
            // Back from his mission: his army no longer counts on him.
            pPerson->m_nWorldArmyID = -1;
            pPerson->m_nAwayState = 0;
            return;
        }
        if (IsMarkedRemoved(*pPerson))
            continue;
        CWorldArmy* pArmy = m_pCampaignData->FindWorldArmy(pPerson->m_nWorldArmyID);
        if (!pArmy)
        {
            pPerson->m_nWorldArmyID = -1;
            return;
        }
        if (!pArmy->m_Officers.FindByID(pPerson->m_nID))
            AddPersonToWorldArmy(pArmy, pPerson, false);
    }
}
