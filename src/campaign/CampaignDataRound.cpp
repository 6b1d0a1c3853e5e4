// A nation's place in the campaign's round (see CampaignRound.h; its diplomacy is in
// CampaignDataDiplomacy.cpp): its castles' supply forecasts; its armies' upkeep and desertion; and
// the player's turn that begins when the round is over.
#include "campaign/CampaignData.h"

#include "campaign/CampaignRound.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "nations/Nation.h"

#include <map>
#include <vector>

namespace
{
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

void CCampaignData::InformNations()
{
    // The turns compare each nation with the others before those had their turn, and a nation's
    // picture counts the armies near the front line its last turn drew: both are drawn here from
    // the round's start, as the world map's start draws them after a load, so that a campaign read
    // from its save goes on as the one never saved.
    for (CNation* pNation : m_NationList)
        pNation->AI_DefineFrontLineAndInnerCities();
    for (CNation* pNation : m_NationList)
        pNation->UpdateIntelligence();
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
