// The second world map's screen tests in the Bexa edition, on the new sub-campaign the first world
// map hands over.
#pragma once

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "worldmap2/World2SubCampaign.h"
#include "worldmap2/World2Tables.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include <string>

inline constexpr DWORD WINDOW_BEXA_FLAGS = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_BEXA;
// The sub-campaign the first world map hands over.
inline CCampaignData* NewSubCampaign()
{
    return WORLD2_NewSubCampaign();
}
