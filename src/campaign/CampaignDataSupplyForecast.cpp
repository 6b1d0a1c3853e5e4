// The supply forecast of the armies based at a castle: each army's share of the castle's supplies,
// less what every step of its path will eat, step by step. Steps in the land of a nation at war
// with the castle's cost four times as much, and so do steps near an enemy castle; near a castle
// of a nation neither friend nor foe twice as much.
#include "campaign/CampaignData.h"

#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyRelationMasks.h"

#include "castles/Castle.h"
#include "nations/Nation.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int32_t NEAR_CASTLE_DISTANCE = 75;
// Every relation a castle's nation may have with the army's.
constexpr int32_t RELATION_MASK_ANY = 127;
constexpr double ENEMY_FACTOR = 4.0;
constexpr double NEUTRAL_CASTLE_FACTOR = 2.0;
// A point of path cost eats this many supplies per ten.
constexpr double SUPPLIES_PER_TEN_COST = 16.0;
} // namespace

void CCampaignData::ComputeArmySupplyForecast(const CCastle& castle)
{
    CWorldArmyList based;
    for (CWorldArmy* pArmy : m_WorldArmyList)
        if (pArmy->GetBaseCastleID() == castle.m_nCastleID)
            based.Add(pArmy);
    const int32_t n = based.GetCount();
    if (n == 0)
        return;
    const int32_t nTotal = based.GetTotalStrength(true, true);
    CNationList enemies;
    m_NationList.CollectByRelation(enemies, castle.GetNation(), RELATION_MASK_WAR);
    const int64_t nSupplies = castle.m_Resource.m_nSupplies;
    for (CWorldArmy* pArmy : based)
    {
        const int64_t nStrength = pArmy->GetStrength(false, false);
        const int64_t nBudget = (nSupplies / n) / 4 + (nStrength * nSupplies * 3) / std::max<int64_t>(1, 4LL * nTotal);
        pArmy->m_PathSupplies.RemoveAll();
        double dUsed = 0.0;
        const CPoint2i* pPrevious = nullptr;
        for (const CPoint2i& point : pArmy->m_PathPoints)
        {
            if (pPrevious && pArmy->m_pPathMap)
            {
                const CPathMapInformation& map = *pArmy->m_pPathMap;
                double dCost = map.GetMoveCost(map.WorldToCell(*pPrevious), map.WorldToCell(point));
                if (pArmy->IsInTerritoryOf(point, enemies))
                    dCost *= ENEMY_FACTOR;
                if (const CCastle* pNear = m_CastleList.FindNearestWithin(
                        point, castle.GetNationID(), RELATION_MASK_ANY, NEAR_CASTLE_DISTANCE, false))
                {
                    if (pArmy->MatchesRelation(pNear->GetNation(), RELATION_MASK_WAR, nullptr))
                        dCost *= ENEMY_FACTOR;
                    else if (!pArmy->MatchesRelation(pNear->GetNation(), RELATION_MASK_OWN_OR_ALLY, nullptr))
                        dCost *= NEUTRAL_CASTLE_FACTOR;
                }
                dUsed += dCost;
                const double dRemaining = static_cast<double>(nBudget) - dUsed / 10.0 * SUPPLIES_PER_TEN_COST;
                pArmy->m_PathSupplies.Add(dRemaining < 1.0 ? 0 : static_cast<int32_t>(std::floor(dRemaining)));
            }
            pPrevious = &point;
        }
        if (pArmy->m_PathSupplies.IsEmpty())
            pArmy->m_PathSupplies.Add(0);
    }
}
