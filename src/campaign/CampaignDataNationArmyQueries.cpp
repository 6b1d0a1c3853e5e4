// The world armies as a nation sees them: every army of the campaign, and the armies based in the
// castles of one nation.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"

const CWorldArmyList* CCampaignData::GetWorldArmies() const
{
    return &m_WorldArmyList;
}

void CCampaignData::CollectCastleArmies(int32_t nNationID, CWorldArmyList& out) const
{
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            out.AppendAll(pCastle->m_WorldArmyList);
}
