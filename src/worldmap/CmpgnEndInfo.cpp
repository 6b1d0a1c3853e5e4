/*
 * Carries an ended campaign and its outcome, deleting the campaign unless it was taken first.
 */
#include "worldmap/CmpgnEndInfo.h"

#include "campaign/CampaignData.h"

CCmpgnEndInfo::~CCmpgnEndInfo()
{
    delete m_pCampaignData;
}

CCmpgnEndInfo* CCmpgnEndInfo::FromWorldMap(CCampaignData* pCampaign, bool bEndRequested)
{
    auto* pInfo = new CCmpgnEndInfo;
    pInfo->m_bEndRequested = bEndRequested ? 1 : 0;
    pInfo->m_pCampaignData = pCampaign;
    // A null campaign does not stand, so it gives a record without victory.
    const bool bStands = pCampaign && pCampaign->GetCastleCount(pCampaign->GetPlayerNationID()) > 0 &&
                         pCampaign->GetFallenPlayerPersonID() == -1;
    pInfo->m_bVictory = !bEndRequested && bStands ? 1 : 0;
    return pInfo;
}

CCampaignData* CCmpgnEndInfo::TakeCampaign()
{
    CCampaignData* pCampaign = m_pCampaignData;
    // Cleared so that the destructor does not delete what the caller now owns.
    m_pCampaignData = nullptr;
    return pCampaign;
}
