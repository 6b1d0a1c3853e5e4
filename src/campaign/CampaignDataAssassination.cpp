// An attempt on the player's ruler by a guest he received: the attempt is the guest's, and those
// it kills die before anybody is told.
#include "campaign/CampaignData.h"

#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <map>

int32_t CCampaignData::HandleAssassinationAttempt(CPerson& assassin)
{
    const CNation* pNation = FindNation(m_nPlayerNationID);
    CPerson* pRuler = pNation ? pNation->GetRuler(false) : nullptr;
    if (!pRuler)
        return -1;
    std::map<int32_t, int32_t> deaths;
    const int32_t nResult = assassin.TryToAssassinateThisPerson(pRuler, &deaths);
    LOG_Message(100, "Handling assassination attempt: finished attempt to assassinate ruler\n");
    LOG_Message(100, "Handling assassination attempt: killing people who became dead or dimmed\n");
    // In ascending id; a person already gone is passed over.
    for (const auto& [nPersonID, nCause] : deaths)
        if (CPerson* pPerson = FindPerson(nPersonID))
            pPerson->Kill(nCause, -1, true);
    return nResult;
}
