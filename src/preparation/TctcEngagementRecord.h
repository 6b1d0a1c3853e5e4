// The preparation screen's record of a battle the campaign describes (see TctcEngagementRecord.cpp).
#pragma once

#include <cstdint>
#include <string>

class CCampaignData;
class CEngagementBattle;
class CTctcInfo;

// The battle as the campaign describes it, in the record's terms: the campaign goes with it.
void TCTC_FillEngagementRecord(CTctcInfo& record, CCampaignData& campaign, const CEngagementBattle& battle,
                               const std::string& mapName, int32_t nMapNumber);
// The map's number in the battle-map table of the running edition; -1 for a map not in it.
int32_t TCTC_GetMapNumber(const std::string& name);
