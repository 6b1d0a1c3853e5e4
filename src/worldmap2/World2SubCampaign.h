// A new sub-campaign of the second world map: the clans of the territory table at their castles,
// the player's clan (nation 7) at castle 12 at war with its three neighbours, a little gold and a
// garrison at its capital and a ninja at home there, late in 1542. The first world map hands it to
// the second when the player sets out for the sub-campaign; the tests play it too.
#pragma once

class CCampaignData;

// A campaign the caller owns; the territories are made by the second map's new-game start.
CCampaignData* WORLD2_NewSubCampaign();
