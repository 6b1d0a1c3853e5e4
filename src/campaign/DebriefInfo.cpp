/*
 * Moves a mission campaign from one debriefing record to the next, leaving the giver's pointer
 * null so that a single record deletes it.
 */
#include "campaign/DebriefInfo.h"

#include "campaign/CampaignData.h"

CDebriefInfo::~CDebriefInfo()
{
    delete m_pCampaignData;
}

void CDebriefInfo::TakeFrom(CDebriefInfo& other)
{
    // Taking from itself would delete the campaign and keep the dangling pointer.
    if (&other == this)
        return;
    delete m_pCampaignData;
    m_pCampaignData = other.TakeCampaignData();
    m_nSeedMode = other.m_nSeedMode;
    m_pBattlefield = other.m_pBattlefield;
    other.m_pBattlefield = nullptr;
    m_PlayerPersonIDs = other.m_PlayerPersonIDs;
    m_EnemyPersonIDs = other.m_EnemyPersonIDs;
}

CCampaignData* CDebriefInfo::TakeCampaignData()
{
    CCampaignData* pCampaign = m_pCampaignData;
    m_pCampaignData = nullptr;
    return pCampaign;
}
