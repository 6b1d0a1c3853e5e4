// The preparation screen's record of an engagement the player commands on the world map (see
// TctcEngagement.cpp; the world map finds the builder through its registration).
#pragma once

#include <cstdint>
#include <string>

class CCampaignData;
class CEngagementBattle;
class CTctcInfo;

// The battle as the campaign describes it, in the record's terms: the campaign goes with it.
void TCTC_FillEngagementRecord(CTctcInfo& record, CCampaignData& campaign, const CEngagementBattle& battle,
                               const std::string& mapName, int32_t nMapNumber);
