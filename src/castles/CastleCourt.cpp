// The court of a computer nation gathering at its capital.
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "persons/PersonWorld.h"

#include <vector>

void CCastle::GatherRulerAndOfficials()
{
    if (!m_pNation || !m_pCampaignData || !IsCapital() || m_pCampaignData->GetPlayerNationID() == GetNationID())
        return;
    CNation& nation = *m_pNation;
    CPerson* pRuler = nation.GetRulerNoCheck();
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
    // The sixth office is the one the nation numbers second.
    for (CPerson* pHolder : {nation.GetMinister4(false), nation.GetMinister5(false), nation.GetMinister3(false),
                             nation.GetPrimeMinister(false), nation.GetMinister2(false)})
        if (pHolder && pHolder != pRuler)
            AssignGeneral(pHolder);
    if (!pRuler)
        return;
    std::vector<int32_t> leaving;
    for (const CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->GetJob() == PERSON_JOB_RULER_SPOUSE &&
            (pPerson->GetID() == pRuler->m_nSpouseID || pPerson->IsChildOf(pRuler->GetID())))
            leaving.push_back(pPerson->GetID());
    for (int32_t nID : leaving)
        if (CPerson* pPerson = m_PersonList.FindByID(nID))
            pPerson->Kill(KILL_CAUSE_NONE, -1, true);
}
