// The nations' turns within the campaign's month: every nation, in the order of the nation list,
// takes its diplomatic step (its turn's start, now and then its foreign policy, its AI, which ends
// by sending its armies on their way); then its armies walk, as in the nation's place in the world
// map's round, and the nations whose territory they stand in answer them.
#include "campaign/CampaignData.h"

#include "campaign/WorldArmyTurn.h"

#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "nations/Nation.h"

#include <vector>

int32_t CCampaignData::GetMilitaryPowerOf(int32_t nNationID) const
{
    int64_t nTotal = 0;
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            nTotal += pCastle->GetMilitaryPower();
    return nTotal > 2147483647 ? 2147483647 : static_cast<int32_t>(nTotal);
}

void CCampaignData::ProcessNationTurns()
{
    // The first turns after loading find every nation knowing what the world map's start would
    // have told it: the turns compare each nation with the others before those had their turn.
    if (!m_bNationsInformed)
    {
        for (CNation* pNation : m_NationList)
            pNation->UpdateIntelligence();
        m_bNationsInformed = true;
    }
    // The nations as they stand: a turn never walks a list that it changes.
    std::vector<int32_t> ids;
    for (const CNation* pNation : m_NationList)
        ids.push_back(pNation->m_nID);
    for (int32_t nNationID : ids)
    {
        CNation* pNation = m_NationList.FindByID(nNationID);
        if (!pNation)
            continue;
        AI_MainNations(nNationID);
        CWorldArmyTurn(*this).MoveNationArmies(nNationID);
        AI_CheckForArmiesInNationsTerritory(nNationID);
        ProcessNationSupplies(nNationID);
    }
}
