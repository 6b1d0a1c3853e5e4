// The record the world map receives when it is entered from another screen: how it is entered
// (entry kind 1: a new campaign, 2: back from a battle), the campaign data and, after a battle, the
// battle's result. The record owns both, so that a record no screen takes frees its campaign.
#pragma once

#include "afterbattle/WorldBattleResult.h"
#include "shell/DDInterModeData.h"

#include <memory>

class CCampaignData;

class CWorldInfo : public CDDInterModeDataObj
{
public:
    static constexpr int32_t ENTRY_NEW_CAMPAIGN = 1;
    static constexpr int32_t ENTRY_AFTER_BATTLE = 2;

    CWorldInfo(int32_t nEntryKind, CCampaignData* pCampaignData);
    ~CWorldInfo() override;
    CWorldInfo(const CWorldInfo&) = delete;
    CWorldInfo& operator=(const CWorldInfo&) = delete;

    // The campaign data, given away to the caller (null afterwards).
    CCampaignData* TakeCampaignData();

    int32_t m_nEntryKind = 0;
    // A new campaign: its id in the campaign start list.
    int32_t m_nCampaignID = -1;
    CCampaignData* m_pCampaignData = nullptr;
    std::unique_ptr<CWorldBattleResult> m_pBattleResult;
};
