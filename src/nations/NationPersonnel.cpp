// The computer's government personnel: vacant governorships go to the loyal and well-liked
// persons of the nation, and the ruler keeps the ruler's job.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "foundation/IntList.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "persons/PersonList.h"

namespace
{
// Only persons more loyal than this are trusted with a castle.
constexpr int32_t GOVERNOR_MIN_LOYALTY = 70;
// A draw up to this picks the most popular candidate; above it the ablest politician.
constexpr int32_t PICK_BY_POPULARITY = 50;

int32_t DrawForPersonnel()
{
    return MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
}

// The loyal persons at home who hold no governorship, no throne and are not the ruler's spouse,
// and whom the people do not despise. A governor is recognised by his castle's record, so that
// asking never hands an ungoverned castle to whoever stands in it.
void CollectGovernorCandidates(const CNation& nation, CNationCampaign& campaign, CPersonList& pool)
{
    SNationPersonFilter filter;
    filter.bAliveAtHome = true;
    filter.nMinLoyalty = GOVERNOR_MIN_LOYALTY;
    CPersonList persons;
    campaign.CollectCastlePersons(nation, persons, filter);
    for (CPerson* pPerson : persons)
    {
        if (!pPerson || campaign.GetCastleGovernor(pPerson->m_nBaseCityID) == pPerson || pPerson->IsRuler() ||
            pPerson == nation.GetRulerNoCheck() || pPerson->m_dwJob == PERSON_JOB_RULER_SPOUSE ||
            pPerson->m_nPopularity < 0)
            continue;
        pool.Add(pPerson);
    }
}
} // namespace

void CNation::AI_Check_GovernmentPersonnel(int32_t nOnlyCastleID)
{
    if (!m_pCampaignData)
        return;
    CPersonList pool;
    CollectGovernorCandidates(*this, *m_pCampaignData, pool);
    CIntList castles;
    if (nOnlyCastleID != -1)
        castles.Add(nOnlyCastleID);
    else
        m_pCampaignData->CollectCastleIDsOf(m_nID, castles);
    for (int32_t nCastleID : castles)
    {
        if (nCastleID == m_nCapitalID || !m_pCampaignData->FindCastleOfNation(nCastleID, m_nID) ||
            m_pCampaignData->GetCastleGovernor(nCastleID))
            continue;
        if (DrawForPersonnel() <= PICK_BY_POPULARITY)
            pool.SortByPopularityDesc();
        else
            pool.SortByPoliticalSkillDesc3();
        // Whatever he answers, a person is offered one castle a turn.
        if (CPerson* pChosen = pool.PopFront())
            m_pCampaignData->OfferGovernorship(nCastleID, *pChosen);
    }
    if (m_pRuler && (m_pRuler->m_dwJob & PERSON_JOB_RULER) == 0)
    {
        m_pRuler->m_dwJob = PERSON_JOB_RULER;
        m_pRuler->MarkChanged();
    }
}
