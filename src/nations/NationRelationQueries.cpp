// The relations that the diplomacy asks about beyond the level: whether a war may be declared,
// the enemies two nations share, how old a military treaty is, and friendliness set or changed
// toward many nations at once.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"

bool CNation::CanDeclareWarOn(const CNation* pOther) const
{
    // A declaration needs a stranger: not this nation, no friend, no ally, no enemy already.
    return pOther && pOther != this && !IsFriendlyToID(pOther->m_nID) && !m_setAtWar.Contains(pOther->m_nID) &&
           !m_setMilitaryTreaties.Contains(pOther->m_nID);
}

bool CNation::SharesEnemyWith(const CNation* pEnemy, const CNation* pOther) const
{
    if (!pEnemy || !pOther || pEnemy == this || pEnemy == pOther)
        return false;
    return m_setAtWar.Contains(pEnemy->m_nID) && pOther->m_setAtWar.Contains(pEnemy->m_nID);
}

void CNation::CollectCommonEnemies(const CNation* pOther, CNationList& out) const
{
    if (!m_pCampaignData)
        return;
    for (CNation* pNation : m_pCampaignData->GetNationList())
        if (pNation != this && SharesEnemyWith(pNation, pOther))
            out.Add(pNation);
}

bool CNation::SignedMilitaryTreatyWithin(const CNation* pOther, int32_t nYears) const
{
    if (!pOther || !m_pCampaignData)
        return false;
    const auto found = m_mapMilitaryTreatyDates.find(pOther->m_nID);
    if (found == m_mapMilitaryTreatyDates.end())
        return false;
    return m_pCampaignData->GetCurrentDate().GetMonthsSince(found->second) <= int64_t{nYears} * 12;
}

void CNation::ResetFriendliness()
{
    if (!m_pCampaignData)
        return;
    constexpr DWORD NEUTRAL = 50;
    for (CNation* pNation : m_pCampaignData->GetNationList())
    {
        m_mapFriendliness.Set(static_cast<DWORD>(pNation->m_nID), NEUTRAL);
        pNation->m_mapFriendliness.Set(static_cast<DWORD>(m_nID), NEUTRAL);
    }
}

void CNation::AdjustFriendlinessOfList(const CNationList& nations, int32_t nAmount, DWORD dwCause)
{
    for (CNation* pNation : nations)
        if (pNation)
            pNation->AdjustFriendliness(this, nAmount, dwCause);
}
