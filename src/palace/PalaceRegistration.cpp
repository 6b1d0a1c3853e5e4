// The palace offered to the world map at start-up: the map opens it over itself for its player.
#include "palace/DDDlgPalace.h"
#include "worldmap/DDModeWrld.h"
#include "worldmap/WrldPalaceHooks.h"

namespace
{
CDDDialog* BuildPalace(CDDModeWrld& map)
{
    return map.GetCampaignData() ? new CDDDlgPalace(CPoint2i(0, 0), &map) : nullptr;
}

SPalaceRegistration s_palaceRegistration(BuildPalace);
} // namespace
