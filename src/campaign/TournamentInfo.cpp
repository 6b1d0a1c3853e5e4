/*
 * Frees the held campaign or hands it on to another record, so that a moved campaign has one
 * owner.
 */
#include "campaign/TournamentInfo.h"

#include "campaign/CampaignData.h"

CTournamentInfo::~CTournamentInfo()
{
    delete m_pCampaignData;
}

void CTournamentInfo::TakeFrom(CTournamentInfo& other)
{
    // Taken from itself, the record would delete its campaign and then keep the dangling pointer.
    if (&other == this)
        return;
    delete m_pCampaignData;
    m_pCampaignData = other.TakeCampaignData();
    m_pBattlefield = other.m_pBattlefield;
    other.m_pBattlefield = nullptr;
    m_nGameKind = other.m_nGameKind;
    m_PlayerPersonIDs = other.m_PlayerPersonIDs;
    m_EnemyPersonIDs = other.m_EnemyPersonIDs;
    m_bRestart = other.m_bRestart;
}

CCampaignData* CTournamentInfo::TakeCampaignData()
{
    CCampaignData* pCampaign = m_pCampaignData;
    m_pCampaignData = nullptr;
    return pCampaign;
}
