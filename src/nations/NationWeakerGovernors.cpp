// The governors of a nation who would go over with a rebel: those he outshines by a quarter and
// more, other than the capital's own governor, and who are not held back by their loyalty.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "foundation/IntList.h"
#include "persons/Person.h"
#include "persons/PersonList.h"

namespace
{
constexpr double WEAKER_GOVERNOR_MARGIN = 1.25;
// A governor loyal above this stays with his nation, whoever rises.
constexpr int32_t WEAKER_GOVERNOR_LOYALTY_LIMIT = 59;
} // namespace

void CNation::CollectWeakerGovernors(const CPerson* pPerson, CPersonList& out) const
{
    if (!pPerson || !m_pCampaignData)
        return;
    const CPerson* pCapitalGovernor = m_pCampaignData->GetCastleGovernor(m_nCapitalID);
    CIntList ids;
    m_pCampaignData->CollectCastleIDsOf(m_nID, ids);
    for (int32_t nCastleID : ids)
    {
        CPerson* pGovernor = m_pCampaignData->GetCastleGovernor(nCastleID);
        if (!pGovernor || pGovernor == pPerson || pGovernor == pCapitalGovernor ||
            pGovernor->GetPopularity() * WEAKER_GOVERNOR_MARGIN >= pPerson->GetPopularity() ||
            pGovernor->IsSafeFromRebellion(WEAKER_GOVERNOR_LOYALTY_LIMIT, true))
            continue;
        out.Add(pGovernor);
    }
}
