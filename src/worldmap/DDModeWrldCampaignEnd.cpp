// The campaign's end on the world map: the frame's check asks the campaign whether it is over, and
// the campaign goes with its record to the campaign-end screen, which reports the reign and may
// continue it with a successor.
#include "worldmap/CmpgnEndInfo.h"
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "foundation/Log.h"
#include "shell/ModeNumbers.h"

bool CDDModeWrld::CheckCampaignEnd()
{
    // The player reads what the round told him (the report of the battle that took his last
    // castle, say) before the campaign ends; an army's walk ends first.
    if (!m_pCampaignData || IsModeChangePending() || m_pDialog || m_pMovingArmy)
        return false;
    const CCampaignData::ECampaignEnd eEnd = m_pCampaignData->CheckCampaignEnd();
    if (eEnd == CCampaignData::ECampaignEnd::None)
        return false;
    LOG_Message(100, "CDDModeWrld::CheckCampaignEnd - the campaign ends (%d)\n", static_cast<int32_t>(eEnd));
    EndCampaign(MODE_CMPGNEND, false);
    return true;
}

bool CDDModeWrld::NationHasCastle(int32_t nNationID) const
{
    return m_pCampaignData && m_pCampaignData->GetCastleCount(nNationID) > 0;
}

void CDDModeWrld::RequestModeChange(int32_t nMode, bool bEndRequested)
{
    if (!m_pCampaignData || !m_pInterModeData || IsModeChangePending())
        return;
    delete m_pInterModeData->m_pData;
    // The record carries the campaign on: this screen lets go of it.
    m_pCampaignData->SetCampaignInterface(nullptr, false);
    m_pInterModeData->m_pData = CCmpgnEndInfo::FromWorldMap(m_pCampaignData, bEndRequested);
    m_pCampaignData = nullptr;
    m_WorldInfo.Clear();
    m_WorldInfo.m_pCampaign = nullptr;
    m_pMovingArmy = nullptr;
    m_pSelectedCastle = nullptr;
    SignalModeChange(nMode);
}
