/*
 * Passes a campaign from one owner to the next, clearing the giver's pointer so that it is deleted
 * only once.
 */
#include "campaign/EventInfo.h"

#include "campaign/CampaignData.h"

CEventInfo::~CEventInfo()
{
    delete m_pCampaignData;
}

void CEventInfo::TakeFrom(CEventInfo& other)
{
    // Without this check the campaign would be deleted and then taken back.
    if (&other == this)
        return;
    delete m_pCampaignData;
    m_pCampaignData = other.TakeCampaignData();
    m_nValue = other.m_nValue;
}

CCampaignData* CEventInfo::TakeCampaignData()
{
    CCampaignData* pCampaign = m_pCampaignData;
    m_pCampaignData = nullptr;
    return pCampaign;
}
