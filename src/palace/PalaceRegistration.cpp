// The palace offered to the world map at start-up: the map opens it over itself for its player and
// tells it when a person dies or an army goes away while it is open.
#include "palace/DDDlgPalace.h"
#include "worldmap/DDModeWrld.h"
#include "worldmap/WrldPalaceHooks.h"

namespace
{
CDDDialog* BuildPalace(CDDModeWrld& map)
{
    return map.GetCampaignData() ? new CDDDlgPalace(CPoint2i(0, 0), &map) : nullptr;
}

void TellPalacePersonDied(CDDDialog& palace)
{
    if (auto* pPalace = dynamic_cast<CDDDlgPalace*>(&palace))
        pPalace->RefreshCurrentTab(0, 0);
}

void TellPalaceArmyRemoved(CDDDialog& palace, CWorldArmy* pArmy)
{
    if (auto* pPalace = dynamic_cast<CDDDlgPalace*>(&palace))
        pPalace->OnWorldArmyRemoved(pArmy);
}

int32_t PalaceNamedCastleID(const CDDDialog& palace)
{
    const auto* pPalace = dynamic_cast<const CDDDlgPalace*>(&palace);
    return pPalace ? pPalace->m_nSelectedCastleID : -1;
}

SPalaceRegistration s_palaceRegistration({BuildPalace, TellPalacePersonDied, TellPalaceArmyRemoved,
                                          PalaceNamedCastleID});
} // namespace
