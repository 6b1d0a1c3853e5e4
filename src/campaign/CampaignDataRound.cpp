// A nation's place in the campaign's round (see CampaignRound.h): its turn start, foreign policy
// and AI; its castles' supply forecasts; its armies' upkeep and desertion; and the player's turn
// that begins when the round is over. A declaration of war on the player's nation is made here as
// the world map would; the offers to the player's nation wait for the world map's dialogs.
#include "campaign/CampaignData.h"

#include "campaign/CampaignRound.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"

#include <map>
#include <vector>

namespace
{
constexpr int32_t FOREIGN_POLICY_CHANCE = 25;
constexpr int32_t RESULT_DECLARE_WAR = 5;
// An army without morale loses this share of its supplies and soldiers each turn.
constexpr double DESERTION_FRACTION = 0.1;
} // namespace

int32_t CCampaignData::GetMilitaryPowerOf(int32_t nNationID) const
{
    int64_t nTotal = 0;
    for (const CCastle* pCastle : m_CastleList)
        if (pCastle->GetNationID() == nNationID)
            nTotal += pCastle->GetMilitaryPower();
    return nTotal > 2147483647 ? 2147483647 : static_cast<int32_t>(nTotal);
}

CCampaignRound& CCampaignData::GetRound()
{
    if (!m_pRound)
        m_pRound = std::make_unique<CCampaignRound>(*this);
    return *m_pRound;
}

void CCampaignData::PlayRound()
{
    CCampaignRound& round = GetRound();
    if (!round.IsRunning())
        round.BeginRound();
    round.PlayToEnd();
}

void CCampaignData::AI_MainNations(int32_t nNationID)
{
    CNation* pNation = m_NationList.FindByID(nNationID);
    if (!pNation)
        return;
    pNation->StartTurn();
    pNation->m_bComputerControlled = nNationID != m_nPlayerNationID;
    if (pNation->m_bComputerControlled && MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) < FOREIGN_POLICY_CHANCE)
    {
        int32_t nOut = 0;
        if (pNation->AI_SetForeignPolicy(false, &nOut) == RESULT_DECLARE_WAR)
            pNation->DeclareWar(m_NationList.FindByID(m_nPlayerNationID), nOut, 0, nullptr, nullptr);
    }
    pNation->AI_Main(false);
}

void CCampaignData::AI_CheckForArmiesInNationsTerritory(int32_t /*nNationID*/)
{
    // The nation's look at the foreign armies on its land comes with the computer nations'
    // diplomacy; until then its place ends without it.
}

void CCampaignData::PrepareNationArmies(int32_t nNationID)
{
    ProcessNationSupplies(nNationID);
}

void CCampaignData::ApplyDesertion(int32_t nNationID)
{
    // Collected first: a loss that takes the last officer takes the army out of the list.
    std::vector<int32_t> deserting;
    for (const CWorldArmy* pArmy : m_WorldArmyList)
        if ((nNationID == -1 || pArmy->GetNationID() == nNationID) && pArmy->GetMorale() <= 0)
            deserting.push_back(pArmy->GetID());
    for (int32_t nArmyID : deserting)
        if (CWorldArmy* pArmy = m_WorldArmyList.FindByID(nArmyID))
            pArmy->TakeLosses(DESERTION_FRACTION, 0);
}

void CCampaignData::UpdateNationCastles(int32_t nNationID)
{
    for (const CCastle* pCastle : m_CastleList)
        if (nNationID == -1 || pCastle->GetNationID() == nNationID)
            ComputeArmySupplyForecast(*pCastle);
}

void CCampaignData::BeginPlayerTurnArmies(bool bResetArmies)
{
    for (CWorldArmy* pArmy : m_WorldArmyList)
        if (pArmy->GetNationID() == m_nPlayerNationID && m_nPlayerNationID != -1)
        {
            if (bResetArmies)
                pArmy->StartTurn();
            pArmy->m_bMovedThisTurn = false;
        }
    m_nCurrentNationID = m_nPlayerNationID;
}

std::vector<int32_t> CCampaignData::ReassignNationColorsReportingChanges()
{
    std::map<int32_t, int32_t> before;
    for (const CNation* pNation : m_NationList)
        before[pNation->GetID()] = pNation->m_nColorIndex;
    ReassignNationColors();
    std::vector<int32_t> changed;
    for (const CNation* pNation : m_NationList)
    {
        auto it = before.find(pNation->GetID());
        if (it == before.end() || it->second != pNation->m_nColorIndex)
            changed.push_back(pNation->GetID());
    }
    return changed;
}
