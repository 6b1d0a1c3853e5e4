// What the main menu hands the campaign menu: the kind of game to begin (1 a campaign, 3 the
// mission series). The campaign menu reads only the game type.
#pragma once

#include "shell/DDInterModeData.h"

class CCampaignData;

class CCampaignInfo : public CDDInterModeDataObj
{
public:
    static constexpr int32_t GAME_TYPE_CAMPAIGN = 1;
    static constexpr int32_t GAME_TYPE_MISSIONS = 3;

    CCampaignInfo() = default;
    explicit CCampaignInfo(int32_t nGameType) : m_nGameType(nGameType) {}
    CCampaignInfo(const CCampaignInfo&) = delete;
    CCampaignInfo& operator=(const CCampaignInfo&) = delete;
    // A campaign still held goes with the record.
    ~CCampaignInfo() override;

    int32_t m_nGameType = -1;
    int32_t m_nValue = 1;
    CCampaignData* m_pCampaignData = nullptr; // owned
};
