// The record that leads into the campaign-end screen: the campaign that ended, whether it ended in
// victory, whether the player asked for the end himself, and the kind of game it belongs to.
//
// The record owns the campaign until the screen takes it: a record that no screen takes (the game
// closing while the change is pending) frees it instead of losing it.
#pragma once

#include "platform/WinTypes.h"
#include "shell/DDInterModeData.h"

class CCampaignData;

class CCmpgnEndInfo : public CDDInterModeDataObj
{
public:
    // The kinds of game a campaign belongs to.
    static constexpr int32_t GAME_KIND_WORLD_MAP = 0;
    static constexpr int32_t GAME_KIND_SUB_CAMPAIGN = 1;
    static constexpr int32_t GAME_KIND_TOURNAMENT = 4;

    CCmpgnEndInfo() = default;
    ~CCmpgnEndInfo() override;
    CCmpgnEndInfo(const CCmpgnEndInfo&) = delete;
    CCmpgnEndInfo& operator=(const CCmpgnEndInfo&) = delete;

    // The world map's record: a victory when the player did not ask for the end, his nation still
    // owns a castle and his ruler lives.
    static CCmpgnEndInfo* FromWorldMap(CCampaignData* pCampaign, bool bEndRequested);
    // The screen takes the campaign over; the record keeps none.
    CCampaignData* TakeCampaign();

    BYTE m_bEndRequested = 0;
    BYTE m_bVictory = 0;
    CCampaignData* m_pCampaignData = nullptr;
    int32_t m_nGameKind = GAME_KIND_WORLD_MAP;
};
