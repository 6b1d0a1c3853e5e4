#include "campaign/MissionInfo.h"

#include "campaign/CampaignData.h"

CMissionInfo::~CMissionInfo()
{
    Clear();
}

void CMissionInfo::Clear()
{
    delete m_pCampaignData;
    m_pCampaignData = nullptr;
    delete m_pSaveSlotRef;
    m_pSaveSlotRef = nullptr;
}

void CMissionInfo::TakeFrom(CMissionInfo& other)
{
    if (&other == this)
        return;
    Clear();
    m_nNationID = other.m_nNationID;
    m_nReserved = other.m_nReserved;
    m_pCampaignData = other.m_pCampaignData;
    m_nGameType = other.m_nGameType;
    m_pSaveSlotRef = other.m_pSaveSlotRef;
    m_nCampaignID = other.m_nCampaignID;
    other.m_pCampaignData = nullptr;
    other.m_pSaveSlotRef = nullptr;
}

CCampaignData* CMissionInfo::TakeCampaignData()
{
    CCampaignData* pCampaign = m_pCampaignData;
    m_pCampaignData = nullptr;
    return pCampaign;
}
