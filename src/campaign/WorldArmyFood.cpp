// The food a world army carries and eats: its consumption by troops and place, taking food from
// castles and villages, and the turn's meal with its effect on morale.
#include "campaign/WorldArmy.h"

#include "campaign/WorldArmyCampaign.h"
#include "campaign/WorldArmyRelationMasks.h"
#include "campaign/WorldArmySupplies.h"

#include "castles/ArmyOrder.h"
#include "castles/Castle.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"
#include "castles/TerritoryList.h"
#include "foundation/MathHelpers.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
// The most turns of nominal consumption the army's reserve counts.
constexpr double MAX_SUPPLY_TURNS_REAL = 6.0;
constexpr int32_t SUPPLY_SEARCH_DISTANCE = 195;
// Limits what a single SeekSupplies call can bring in.
constexpr int32_t SEEK_SUPPLIES_MAX = 100;
constexpr int32_t RESUPPLIED_MARKER_TURNS = 2;
// The nation ability that makes its armies eat a fifth less.
constexpr DWORD NATION_ABILITY_FRUGAL = 0x40;
// Recovery adds a tenth of what is missing to 100, so it comes to rest at 74 or 75: 72 gains 2 and
// stops at 74, 73 gains 2 and stops at 75.
constexpr int32_t MORALE_RECOVERY_BELOW = 74;
} // namespace

CCastle* CWorldArmy::FindFriendlyCastleNear(int32_t nMaxTime) const
{
    const int32_t nNationID = GetNationID();
    if (!m_pArmyCampaign || nNationID == -1)
        return nullptr;
    return m_pArmyCampaign->GetCastleList().FindNearestWithin(m_ptPosition, nNationID, RELATION_MASK_OWN_OR_ALLY,
                                                              nMaxTime, true);
}

CTerritory* CWorldArmy::FindTerritoryNear(int32_t nMaxDist) const
{
    if (!m_pArmyCampaign)
        return nullptr;
    return m_pArmyCampaign->GetTerritoryList().FindNearest(m_ptPosition, TERRITORY_KIND_VILLAGE, nMaxDist, -1, 0);
}

// The nominal figure is the full appetite of the troops; the other one is reduced by where the
// army stands. Neither falls below 1, which lets callers divide by the result.
int32_t CWorldArmy::GetFoodConsumption(bool bNominal) const
{
    // The castle supplies the civilization that sets soldier costs and the food factor. An army
    // without a base castle borrows one from the campaign's list.
    CCastle* pCastle = GetBaseCastle();
    if (!pCastle && m_pArmyCampaign)
        pCastle = m_pArmyCampaign->GetCastleList().GetAt(1);
    if (!pCastle)
        return 1;
    const int32_t nCivilization = pCastle->GetCivilization();
    int64_t nCost = 0;
    for (const CPerson* pOfficer : m_Officers)
        if (pOfficer)
            nCost += int64_t{CCastle::GetSoldierCost(pOfficer->m_nUnitType, nCivilization)} * pOfficer->m_nTroops;
    // A cost of 1000 becomes 0 at the base castle or near a village, 200 near another friendly
    // castle without a village, and 250 in camp. A cost of 0 still ends as a meal of 1 in
    // FoodForSoldierCost.
    if (!bNominal)
    {
        const CCastle* pFriendly = FindFriendlyCastleNear(FEEDING_DISTANCE);
        const bool bVillage = FindTerritoryNear(FEEDING_DISTANCE) != nullptr;
        if (pFriendly && pFriendly == GetBaseCastle())
            nCost = 0;
        else if (pFriendly)
            nCost = (bVillage ? 0 : nCost) / 5;
        else if (bVillage)
            nCost = 0;
        else if (m_bEncamped)
            nCost /= 4;
    }
    return FoodForSoldierCost(*pCastle, nCost);
}

int32_t CWorldArmy::FoodForSoldierCost(const CCastle& castle, int64_t nCost)
{
    // A civilization whose foot soldier costs nothing gives no measure: the army eats the least.
    const int32_t nBaseCost = CCastle::GetSoldierCost(0, castle.GetCivilization());
    if (nBaseCost == 0)
        return 1;
    // Measures the troops in foot soldiers, 80 of whom eat 9: with a factor of 1, a cost of 8000
    // and a base cost of 10, that is 72000 / 800 = 90.
    const double dFood = castle.GetCivilizationFactor() * static_cast<double>(nCost) * 9 / (80.0 * nBaseCost);
    return std::max(MATH_Round(dFood), 1);
}

// Gives the nominal consumption of an army that is still only an order, by the same measure as
// GetFoodConsumption(true).
int32_t CWorldArmy::GetNominalFoodConsumption(const CCastle& castle, const std::vector<SArmyOfficerOrder>& officers)
{
    int64_t nCost = 0;
    for (const SArmyOfficerOrder& officer : officers)
        nCost += int64_t{CCastle::GetSoldierCost(officer.nUnitType, castle.GetCivilization())} * officer.nTroops;
    return FoodForSoldierCost(castle, nCost);
}

double CWorldArmy::GetSupplyTurns() const
{
    // The cast keeps part turns: 250 food at 100 a turn lasts 2.5.
    return std::min(static_cast<double>(m_nSupplies) / GetFoodConsumption(true), MAX_SUPPLY_TURNS_REAL);
}

void CWorldArmy::ResupplyFromCastle(CCastle* pCastle)
{
    // Without a planned route the army asks for nothing.
    int32_t nWant = 0;
    if (!pCastle || m_nResupplyCooldown > 0 || !m_PathSupplies.GetAt(1, nWant))
        return;
    // Negative when the army carries more than its limit; d and e then stay 0 and no food moves.
    const int32_t nRoom = MAX_SUPPLY_TURNS * GetFoodConsumption(true) - m_nSupplies;
    int32_t d = 0;
    int32_t e = 0;
    if (std::min(nWant, nRoom) >= 0)
    {
        d = std::min(nWant, nRoom);
        // The castle pays for the way as well as the food. With d = 100 and a path cost of 20, a
        // castle holding 500 drops to 380 and the army gains 100.
        e = d != 0 ? MATH_Round(GetPathCost()) + d : 0;
    }
    const int32_t f = pCastle->m_Resource.m_nSupplies;
    pCastle->m_Resource.m_nSupplies = std::max(0, f - std::min(f, e));
    m_nSupplies = std::max(m_nSupplies + std::min(f, d), 0);
}

// This food is charged to no store. Unless bDirect is set, a village has to be near.
void CWorldArmy::SeekSupplies(double dTurns, bool bDirect)
{
    const int32_t nTarget = static_cast<int32_t>(GetFoodConsumption(true) * dTurns);
    if (m_nSupplies >= nTarget || GetNationID() == -1)
        return;
    if (!bDirect && !FindTerritoryNear(FEEDING_DISTANCE))
        return;
    // With 250 food, a consumption of 100 and dTurns of 4, 150 is missing and 100 is taken.
    const int32_t nAmount = std::min(nTarget - m_nSupplies, SEEK_SUPPLIES_MAX);
    m_nSupplies = std::max(m_nSupplies + nAmount, 0);
    if (nAmount > 0)
        m_nResuppliedTurns = RESUPPLIED_MARKER_TURNS;
}

void CWorldArmy::SeekCastleSupplies(double dTurns, CCastle* pCastle)
{
    const int32_t nConsumption = GetFoodConsumption(true);
    const int32_t nTarget = static_cast<int32_t>(nConsumption * dTurns);
    const int32_t nNationID = GetNationID();
    if (m_nSupplies >= nTarget || nNationID == -1)
        return;
    if (!pCastle)
    {
        // The search goes through the base castle's campaign data, so an army without a base finds
        // nothing unless the caller names a castle.
        const CCastle* pBase = GetBaseCastle();
        CCastleList* pOwn =
            pBase && pBase->m_pCampaignData ? pBase->m_pCampaignData->GetNationCastles(nNationID) : nullptr;
        pCastle = pOwn ? pOwn->FindNearestWithin(m_ptPosition, nNationID, RELATION_MASK_OWN_OR_ALLY,
                                                 SUPPLY_SEARCH_DISTANCE, false)
                       : nullptr;
        if (!pCastle)
            return;
    }
    // One call takes at most one turn's nominal consumption and no more than the castle holds. An
    // empty castle gives 0 and sets no marker.
    const int32_t nAmount = std::min({nTarget - m_nSupplies, nConsumption, pCastle->m_Resource.m_nSupplies});
    pCastle->m_Resource.m_nSupplies -= nAmount;
    m_nSupplies = std::max(m_nSupplies + nAmount, 0);
    if (nAmount > 0)
        m_nResuppliedTurns = RESUPPLIED_MARKER_TURNS;
}

void CWorldArmy::ConsumeSupplies()
{
    CCastle* pBase = GetBaseCastle();
    int32_t a = GetFoodConsumption(false);
    if (pBase && pBase->m_pCampaignData &&
        (pBase->m_pCampaignData->GetNationAbilities(pBase->GetNationID()) & NATION_ABILITY_FRUGAL) != 0)
        a = static_cast<int32_t>(a * 0.8);
    // May go below zero for the moment; the shortfall measures the hunger below.
    m_nSupplies -= a;
    if (pBase)
        pBase->m_Resource.m_nSupplyThreshold += a;
    m_nSupplies = std::min(m_nSupplies, MAX_SUPPLY_TURNS * GetFoodConsumption(true));
    if (m_nSupplies < 0)
    {
        // A meal cut to nothing by the frugal ability leaves no measure of the hunger: the least
        // change, one point.
        const int32_t f = pBase && pBase->GetMoveTurnsTo(*pBase, m_ptPosition) <= 1 ? 5 : 20;
        // The loss grows with the missing share of the meal. With a = 100 and 60 missing it is 12
        // points, or 3 when the base castle is within one turn. Division drops the fraction, so
        // the min keeps a small shortfall from costing nothing.
        const int32_t nChange = a > 0 ? std::min(m_nSupplies * f / a, -1) : -1;
        m_nMorale = std::clamp(m_nMorale + nChange, 0, 100);
        // The shortfall has been paid in morale and is not carried into the next turn.
        m_nSupplies = 0;
    }
    else if (m_nMorale < MORALE_RECOVERY_BELOW)
        m_nMorale += (100 - m_nMorale) / 10;
}
