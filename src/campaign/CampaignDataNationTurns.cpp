// The nations' turns within the campaign's month: every nation, in the order of the nation list,
// starts its turn, a computer nation may take a foreign-policy step (about one turn in four), and
// its AI runs. A declaration of war on the player's nation is made here as the world map would;
// the offers to the player's nation wait for the world map's dialogs. The nation's AI ends by
// sending its armies on their way; then they walk, as in the nation's place in the world map's
// round.
#include "campaign/CampaignData.h"

#include "campaign/WorldArmyTurn.h"

#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"

#include <vector>

namespace
{
constexpr int32_t FOREIGN_POLICY_CHANCE = 25;
constexpr int32_t RESULT_DECLARE_WAR = 5;
} // namespace

int32_t CCampaignData::GetMilitaryPowerOf(int32_t nNationID) const
{
    int64_t nTotal = 0;
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            nTotal += pCastle->GetMilitaryPower();
    return nTotal > 2147483647 ? 2147483647 : static_cast<int32_t>(nTotal);
}

void CCampaignData::InformNations()
{
    // The turns compare each nation with the others before those had their turn, and a nation's
    // picture counts the armies near the front line its last turn drew: both are drawn here from
    // the month's start, as the world map's start draws them after a load, so that a campaign read
    // from its save goes on as the one never saved.
    for (CNation* pNation : m_NationList)
        pNation->AI_DefineFrontLineAndInnerCities();
    for (CNation* pNation : m_NationList)
        pNation->UpdateIntelligence();
}

void CCampaignData::ProcessNationTurns()
{
    // The nations as they stand: a turn never walks a list that it changes.
    std::vector<int32_t> ids;
    for (const CNation* pNation : m_NationList)
        ids.push_back(pNation->m_nID);
    for (int32_t nNationID : ids)
    {
        CNation* pNation = m_NationList.FindByID(nNationID);
        if (!pNation)
            continue;
        pNation->StartTurn();
        pNation->m_bComputerControlled = nNationID != m_nPlayerNationID;
        if (pNation->m_bComputerControlled && MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) < FOREIGN_POLICY_CHANCE)
        {
            int32_t nOut = 0;
            if (pNation->AI_SetForeignPolicy(false, &nOut) == RESULT_DECLARE_WAR)
                pNation->DeclareWar(m_NationList.FindByID(m_nPlayerNationID), nOut, 0, nullptr, nullptr);
        }
        pNation->AI_Main(false);
        CWorldArmyTurn(*this).MoveNationArmies(nNationID);
        ProcessNationSupplies(nNationID);
    }
}
