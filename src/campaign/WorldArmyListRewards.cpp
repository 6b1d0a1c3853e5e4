// A side's share of a fight's honours (see WorldArmyList.h).
#include "campaign/WorldArmyList.h"

#include "campaign/WorldArmy.h"

#include "foundation/MathHelpers.h"
#include "persons/PersonList.h"

#include <cstdint>
#include <vector>

namespace
{
// The points a star is worth.
constexpr int32_t STAR_POINTS = 5000;
} // namespace

void CWorldArmyList::DistributeBattleRewards(double dFactor, int32_t nA, int32_t nB, bool bVictory, bool bShare,
                                             double dX)
{
    const int32_t nStars = MATH_Round((3.0 * nB - 2.0 * nA) * dFactor) / STAR_POINTS;
    int64_t nTotal = 0;
    for (const CWorldArmy* pArmy : m_armies)
        nTotal += pArmy->GetStrength(false, false);
    // A copy: rewards never remove armies, but the list may be one the armies' owners change.
    for (CWorldArmy* pArmy : std::vector<CWorldArmy*>(m_armies))
    {
        // Armies without strength did no part of the fighting: their officers only count the battle.
        const double dShare =
            nTotal > 0 ? static_cast<double>(pArmy->m_Officers.GetTotalStrength()) / static_cast<double>(nTotal) : 0.0;
        pArmy->GrantBattleRewards(static_cast<int32_t>(dShare * nStars), dFactor, static_cast<int32_t>(nA * dShare),
                                  static_cast<int32_t>(nB * dShare), bVictory, bShare, dX);
    }
}
