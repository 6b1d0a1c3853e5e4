// The second world map's new sub-campaign, which the first world map hands over in the Bexa
// edition: the second map stands above the first and registers its start at start-up; without it
// the first map stays where it is.
#pragma once

#include <cstdint>

class CDDInterModeDataObj;

// The second map's record of a new sub-campaign; the player brings the treasury along.
using SubCampaignStart = CDDInterModeDataObj* (*)(int32_t nTreasury);

void WRLD_RegisterSubCampaignStart(SubCampaignStart pStart);
// Null while no second map is registered.
SubCampaignStart WRLD_GetSubCampaignStart();

struct SSubCampaignRegistration
{
    explicit SSubCampaignRegistration(SubCampaignStart pStart) { WRLD_RegisterSubCampaignStart(pStart); }
};
