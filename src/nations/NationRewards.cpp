// The nation's reward points spent on its governors and office holders, the less loyal first.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"

#include "foundation/IntList.h"
#include "persons/Person.h"
#include "persons/PersonList.h"

namespace
{
// Pays rewards in two passes over one sorted list, both drawing on the same reward points: first
// those below the loyalty limit, then whoever is left. Each pass stops after 16 rewards, so one
// call of DistributeRewards gives at most 32.
constexpr int32_t REWARDS_PER_PASS = 16;
// Below this loyalty a person is rewarded in the first pass.
constexpr int32_t REWARD_FIRST_BELOW_LOYALTY = 75;
} // namespace

void CNation::CollectGovernors(CPersonList& out) const
{
    if (!m_pCampaignData)
        return;
    CIntList ids;
    m_pCampaignData->CollectCastleIDsOf(m_nID, ids);
    for (int32_t nCastleID : ids)
        if (CPerson* pGovernor = m_pCampaignData->GetCastleGovernor(nCastleID))
            out.AddFront(pGovernor);
}

void CNation::CollectOfficeHolders(bool bIncludeRuler, CPersonList& out) const
{
    // Without a capital nobody is collected, not even the ruler.
    if (!HasCapital())
        return;
    if (bIncludeRuler && m_pRuler)
        out.Add(m_pRuler);
    for (int32_t nOffice = NATION_OFFICE_PRIME_MINISTER; nOffice < NATION_OFFICE_COUNT; ++nOffice)
        if (CPerson* pHolder = GetOfficeHolder(nOffice, false))
            out.Add(pHolder);
}

void CNation::DistributeRewards(CPersonList persons)
{
    if (m_nRewardPoints < POINTS_PER_REWARD)
        return;
    // An empty list stands for the nation's governors, office holders and ruler.
    if (persons.GetCount() == 0)
    {
        CollectGovernors(persons);
        CollectOfficeHolders(true, persons);
    }
    if (persons.GetCount() == 0)
        return;
    persons.SortByLoyaltyDesc();
    persons.SortByPopularityDesc2();
    CPersonList others(persons);
    // The points must stay above one reward's worth: the last hundred are never spent.
    int32_t nRewarded = 0;
    while (m_nRewardPoints > POINTS_PER_REWARD && nRewarded < REWARDS_PER_PASS && persons.GetCount() > 0)
    {
        CPerson* pPerson = persons.PopFront();
        // The loyal leave this list without counting toward the 16 and wait in others for the
        // second pass.
        if (!pPerson || pPerson->m_nLoyalty >= REWARD_FIRST_BELOW_LOYALTY)
            continue;
        GiveCivilReward(*pPerson);
        // Without this the second pass would reward the same person again.
        others.Remove(pPerson, false);
        ++nRewarded;
    }
    nRewarded = 0;
    // With 20 persons below the limit and points enough, 16 are served above and the other 4 are
    // still in this list.
    while (m_nRewardPoints > POINTS_PER_REWARD && nRewarded < REWARDS_PER_PASS && others.GetCount() > 0)
    {
        CPerson* pPerson = others.PopFront();
        if (!pPerson)
            continue;
        GiveCivilReward(*pPerson);
        ++nRewarded;
    }
}

bool CNation::GiveCivilReward(CPerson& person)
{
    // Exactly one reward's worth is enough here, while the loops above need more.
    if (m_nRewardPoints < POINTS_PER_REWARD)
        return false;
    person.AddPopularityAndSatisfaction(REWARD_POPULARITY);
    m_nRewardPoints -= POINTS_PER_REWARD;
    return true;
}
