// Raids on the castles' buildings. An army at war that halts beside an enemy castle's building burns
// it: each raid takes most of a fresh building's substance, so a second raid, or the first on a
// building already damaged, leaves nothing and the castle loses it. The fire is campaign state (it
// is saved with the territory), so the map and a headless campaign see the same buildings burn.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyRelationMasks.h"
#include "castles/Castle.h"
#include "castles/Territory.h"
#include "foundation/Log.h"

bool CCampaignData::BurnNearestDevelopment(const CWorldArmy& army)
{
    CTerritory* pDevelopment =
        m_TerritoryList.FindNearest(army.GetPosition(true), TERRITORY_KIND_DEVELOPMENT, DEVELOPMENT_RAID_RANGE,
                                    army.GetNationID(), RELATION_MASK_WAR);
    if (!pDevelopment)
        return false;
    const int32_t nTerritoryID = pDevelopment->m_nTerritoryID;
    const int32_t nCastleID = pDevelopment->m_nCastleID;
    pDevelopment->ReduceAmount(DEVELOPMENT_RAID_DAMAGE);
    pDevelopment->m_bBurning = true;
    bool bDestroyed = false;
    if (pDevelopment->m_nAmount <= 0)
        if (CCastle* pCastle = pDevelopment->GetCastle())
        {
            LOG_Message(200, "CCampaignData::BurnNearestDevelopment(): army %d burnt down building %d of castle %d\n",
                        army.GetID(), nTerritoryID, nCastleID);
            // A building still going up counts as pending, not built: the castle's own pulling-down
            // keeps its counts right either way.
            bDestroyed = pCastle->DestroyDevelopment(pDevelopment->m_nSubID);
        }
    if (CCampaignInterface* pInterface = GetCampaignInterface())
        pInterface->OnDevelopmentBurnt(nTerritoryID, nCastleID, bDestroyed);
    return true;
}

void CCampaignData::BurnDownDevelopments()
{
    for (CTerritory* pTerritory : m_TerritoryList)
        if (pTerritory && pTerritory->m_bBurning && pTerritory->MatchesKind(TERRITORY_KIND_DEVELOPMENT) &&
            pTerritory->m_nAmount < DEVELOPMENT_BURNT_OUT_BELOW)
        {
            pTerritory->m_nAmount = 0;
            pTerritory->m_bBurning = false;
        }
}
