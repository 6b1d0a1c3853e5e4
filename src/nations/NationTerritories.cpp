// The nation's territories and world armies, which the campaign holds: the nation keeps only its id
// and its armies' ids, and asks the campaign for the rest.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"

void CNation::CollectTerritories(CTerritoryList* pList) const
{
    if (pList && m_pCampaignData)
        m_pCampaignData->CollectTerritoriesOf(m_nID, *pList);
}

bool CNation::IsArmyInOwnTerritory(const CWorldArmy& army) const
{
    return m_pCampaignData && m_pCampaignData->GetAreaNationOfArmy(army) == m_nID;
}

CWorldArmy* CNation::FindArmyByOfficer(int32_t nPersonID) const
{
    return m_pCampaignData ? m_pCampaignData->FindArmyByOfficer(m_listArmies, nPersonID) : nullptr;
}
