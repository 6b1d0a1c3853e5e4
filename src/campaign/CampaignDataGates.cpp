// The gates of the land: ten narrow passes on the roads between the regions. Strong armies march
// to hold them and the battles fought there are fought on the gate's own field. A new campaign of
// an edition whose land has them gets them once; a saved campaign carries them with it.
#include "campaign/CampaignData.h"

#include "campaign/GatePoints.h"
#include "castles/Territory.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

namespace
{
bool HasGates(EEdition edition)
{
    return edition == EDITION_BEXA || edition == EDITION_CIRN || edition == EDITION_DOLV;
}
} // namespace

void CCampaignData::CreateGateTerritories()
{
    if (!HasGates(GAME_GetEdition()))
        return;
    for (const CTerritory* pTerritory : m_TerritoryList)
        if (pTerritory && pTerritory->MatchesKind(TERRITORY_KIND_GATE))
            return;
    for (const CPoint2i& point : CAMPAIGN_GATE_POINTS)
    {
        CTerritory* pGate = CreateTerritory(-1);
        pGate->m_dwKindFlags |= TERRITORY_KIND_GATE;
        pGate->m_ptCenter = point;
    }
}
