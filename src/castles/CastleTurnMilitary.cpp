// A castle's military step of a turn: it tops up its generals, finds out whether hostile armies
// besiege it, and otherwise hands its soldiers to the armies it supports.
#include "castles/Castle.h"

#include "campaign/WorldArmy.h"
#include "castles/CastleCampaign.h"

#include "foundation/FlagWords.h"
#include "nations/NationalIntelligence.h"

namespace
{
constexpr int32_t HOSTILE_RELATION_MASK = 1;
constexpr int32_t SIEGE_MOVE_TIME = 195;
constexpr int32_t SIEGE_CELL_DISTANCE = 2;
constexpr int32_t PERCENT_ENCAMPED = 50;
constexpr int32_t PERCENT_MARCHING = 25;
constexpr double CAPITAL_MARGIN = 1.1;

// How many of the castle's people one hostile soldier outweighs.
int32_t PopulationPerSoldier()
{
    // The result divides the population in IsBesieged: at 10, a castle of 5000 people counts as
    // besieged by 501 hostile soldiers, at 100000 by a single one.
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_CIRN || edition == EDITION_DOLV || edition == EDITION_BEXA ? 100000 : 10;
}

bool CanTakeSoldiers(const CWorldArmy& army)
{
    return army.m_nSupplies >= 1 && army.m_nResupplyCooldown == 0;
}
} // namespace

// Either of two tests is enough: the hostile armies in range together outweigh the population, or
// one army at war stands at the walls. Without campaign data the answer is false.
bool CCastle::IsBesieged() const
{
    if (!m_pCampaignData)
        return false;
    CWorldArmyList hostile;
    m_pCampaignData->CollectArmiesInRange(GetNationID(), HOSTILE_RELATION_MASK, SIEGE_MOVE_TIME, m_ptMapPosition,
                                          hostile);
    int64_t nSoldiers = 0;
    for (const CWorldArmy* pArmy : hostile)
        nSoldiers += pArmy ? pArmy->GetSoldiers(-1) : 0;
    if (m_Resource.m_nPopulation / PopulationPerSoldier() < nSoldiers)
        return true;
    // Every army of the list is examined until the first that stands at the walls.
    for (const CWorldArmy* pArmy : hostile)
        if (pArmy && m_pCampaignData->GetRelationLevel(GetNationID(), pArmy->GetNationID()) == RELATION_AT_WAR &&
            pArmy->IsNearCastle(this, SIEGE_CELL_DISTANCE))
            return true;
    return false;
}

void CCastle::ReinforceArmies()
{
    const int32_t nReserve = GetReserveSoldiers(0);
    // Evaluated anew on each call, because what one army takes lowers what is left for the next.
    auto strength = [this] { return m_Resource.GetSoldiers(true, false, GetCivilization(), -1); };
    if (strength() <= nReserve || !m_pCampaignData)
        return;
    const int32_t nNationID = GetNationID();
    const bool bFill = m_pCampaignData->IsNationComputerControlled(nNationID);
    auto reinforce = [&](CWorldArmy& army)
    { ReinforceArmyOfficers(&army, army.m_bEncamped ? PERCENT_ENCAMPED : PERCENT_MARCHING, bFill, nullptr); };
    if (IsCapital())
    {
        CWorldArmyList national;
        m_pCampaignData->CollectNationArmies(nNationID, national);
        for (CWorldArmy* pArmy : national)
        {
            // The capital serves the nation's armies only while it holds more than a tenth above
            // its reserve: with a reserve of 1000 it needs more than 1100 soldiers.
            if (!pArmy || !CanTakeSoldiers(*pArmy) || strength() <= CAPITAL_MARGIN * nReserve)
                return;
            reinforce(*pArmy);
        }
    }
    // The reserve no longer counts here, so these armies may draw the stock below it. The loop
    // walks a copy of the list.
    for (CWorldArmy* pArmy : CWorldArmyList(m_WorldArmyList))
    {
        if (!pArmy || !CanTakeSoldiers(*pArmy) || strength() <= 0)
            return;
        reinforce(*pArmy);
    }
}

void CCastle::ProcessTurnMilitary(int32_t)
{
    AdjustGeneralCount(0);
    // Only a castle of the player's nation that the computer does not run keeps its own m_nValue4.
    if ((m_dwFlags & CASTLE_FLAGS_COMPUTER) != 0 || !m_pCampaignData ||
        GetNationID() != m_pCampaignData->GetPlayerNationID())
        m_nValue4 = static_cast<int32_t>(m_dwFlags2);
    // The siege is judged before soldiers are handed out, since a besieged castle keeps its
    // soldiers to itself.
    if (IsBesieged())
        m_dwStateFlags |= CASTLE_STATE_BESIEGED;
    else
    {
        m_dwStateFlags &= ~CASTLE_STATE_BESIEGED;
        ReinforceArmies();
    }
    CountDownCounters();
    UpdateArrivals();
    for (CTerritory* pDevelopment : m_lstDevelopments)
        if (pDevelopment)
            pDevelopment->m_bBurning = false;
}
