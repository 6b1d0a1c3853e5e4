// The persons staying at a castle as its rules see them: the best leader among them, its generals,
// and lists of them by kind.
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"

#include "persons/Person.h"

namespace
{
constexpr int32_t JOB_AGENT = 8;

// A person who can lead the castle: at home, alive, adult and no agent.
bool CanLead(const CPerson* pPerson)
{
    return pPerson && pPerson->IsActiveAdult() && (pPerson->GetJob() & JOB_AGENT) == 0;
}

// Whether p takes the lead from the candidate b.
bool Outranks(const CPerson& p, const CPerson& b, const CPerson* pRuler)
{
    const int32_t nRankP = p.GetJobRank();
    const int32_t nRankB = b.GetJobRank();
    if (nRankP > nRankB + 10)
        return true;
    if (nRankP < nRankB)
        return false;
    const int32_t nPopularityP = p.GetPopularity();
    const int32_t nPopularityB = b.GetPopularity();
    if (nPopularityP > 200 && nPopularityP > 1.15 * nPopularityB)
        return nPopularityP > nPopularityB;
    if (pRuler && pRuler->m_nHonour > 90 && p.m_nHonour > 90)
        return true;
    return p.m_nPoliticalSkill > b.m_nPoliticalSkill || p.m_nAmbition < b.m_nAmbition - 10;
}
} // namespace

CPerson* CCastle::FindBestLeader() const
{
    const CPerson* pRuler = HasCampaignOwner() ? m_pCampaignData->GetNationRuler(m_nOwnerNationID, false) : nullptr;
    CPerson* pBest = nullptr;
    for (CPerson* pPerson : m_PersonList)
    {
        if (!CanLead(pPerson))
            continue;
        if (!pBest || Outranks(*pPerson, *pBest, pRuler))
            pBest = pPerson;
    }
    return pBest;
}

bool CCastle::HasGeneral(int32_t nPersonID, bool bActiveOnly) const
{
    const CPerson* pGeneral = m_GeneralList.FindByID(nPersonID);
    return pGeneral && (!bActiveOnly || pGeneral->IsActiveAdult());
}

void CCastle::CollectVisitors(CPersonList& list) const
{
    for (CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->IsVisitor())
            list.Add(pPerson);
}

void CCastle::CollectPersonsByJob(CPersonList& list, int32_t nJobMask) const
{
    for (CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->IsAliveAdult() && (pPerson->GetJob() & nJobMask) != 0)
            list.Add(pPerson);
}
