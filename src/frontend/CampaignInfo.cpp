/*
 * Deletes the owned campaign here, where its type is complete.
 */
#include "frontend/CampaignInfo.h"

#include "campaign/CampaignData.h"

CCampaignInfo::~CCampaignInfo()
{
    delete m_pCampaignData;
}
