// The computer castles' buildings of the month: as the world map's castle step starts them, a
// castle that wants to build and has a free slot starts the kind it picks there, paying its price
// from its supplies, until it no longer wants to, has no slot left or cannot pay.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "castles/CastleDevelopmentTypes.h"

void CCampaignData::StartCastleDevelopments(CCastle& castle)
{
    while (castle.AI_WantsToDevelop() && castle.CountDevelopments(-1, 0) < castle.GetMaxDevelopments())
    {
        const int32_t nSlot = castle.AI_ChooseDevelopment();
        if (nSlot < 0 || nSlot >= castle.GetMaxDevelopments())
            return;
        const int32_t nType = castle.PickBuildingSlot();
        if (!castle.OrderDevelopment(nType, nSlot, false))
            return;
    }
}
