/*
 * Carries the campaign data between screens: the destructor deletes it unless TakeCampaignData has
 * handed it over and nulled the pointer.
 */
#include "afterbattle/WorldInfo.h"

#include "campaign/CampaignData.h"

CWorldInfo::CWorldInfo(int32_t nEntryKind, CCampaignData* pCampaignData)
    : m_nEntryKind(nEntryKind), m_pCampaignData(pCampaignData)
{
}

CWorldInfo::~CWorldInfo()
{
    delete m_pCampaignData;
}

CCampaignData* CWorldInfo::TakeCampaignData()
{
    CCampaignData* pCampaignData = m_pCampaignData;
    m_pCampaignData = nullptr;
    return pCampaignData;
}
