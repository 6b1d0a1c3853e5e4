// The court of a computer nation gathering at its capital.
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "persons/PersonWorld.h"

#include <vector>

namespace
{
// The offices in the order their holders are called in: military, culture, economy, prime
// minister, the second office (the nation's GetMinister4, 5, 3, GetPrimeMinister, GetMinister6).
constexpr int32_t GATHERED_OFFICES[] = {4, 5, 3, 1, 2};
} // namespace

void CCastle::GatherRulerAndOfficials()
{
    // Only a computer nation's capital gathers its court.
    if (!m_pCampaignData || !IsCapital() || m_pCampaignData->GetPlayerNationID() == GetNationID())
        return;
    const int32_t nNationID = GetNationID();
    CPerson* pRuler = m_pCampaignData->GetNationRuler(nNationID, false);
    if (pRuler)
    {
        if (m_pGovernor && m_pGovernor != pRuler)
            AssignGeneral(m_pGovernor);
        // He leaves his castle's posts and his armies; his nation keeps him on its throne.
        if (CPersonWorld* pWorld = pRuler->GetWorld(); pWorld && pRuler->m_nBaseCityID != -1)
            pWorld->RemoveFromCastlePosts(*pRuler, pRuler->m_nBaseCityID, true);
        if (pRuler->GetCastle() != this && pRuler->GetCastle())
            pRuler->GetCastle()->TransferPerson(pRuler, this, CPoint2i(NO_POINT, NO_POINT), false, false);
        pRuler->m_dwJob = PERSON_JOB_GOVERNOR;
        pRuler->MarkChanged();
        SetGovernor(pRuler->GetID());
    }
    for (int32_t nOffice : GATHERED_OFFICES)
        if (CPerson* pHolder = m_pCampaignData->GetNationOfficeHolder(nNationID, nOffice); pHolder && pHolder != pRuler)
            AssignGeneral(pHolder);
    if (!pRuler)
        return;
    // A death takes the person out of every list: the walk holds ids.
    std::vector<int32_t> leaving;
    for (const CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->GetJob() == PERSON_JOB_RULER_SPOUSE &&
            (pPerson->GetID() == pRuler->m_nSpouseID || pPerson->IsChildOf(pRuler->GetID())))
            leaving.push_back(pPerson->GetID());
    for (int32_t nID : leaving)
        if (CPerson* pPerson = m_PersonList.FindByID(nID))
            pPerson->Kill(KILL_CAUSE_NONE, -1, true);
}
