// The price of peace another nation pays this one (see Nation.h).
#include "nations/Nation.h"

#include "foundation/MathHelpers.h"

#include <algorithm>
#include <cmath>

int32_t CNation::GetPeaceCost(const CNation* pPayer) const
{
    int32_t nGold = 0;
    if (!pPayer || !pPayer->GetCapitalGold(nGold))
        return PEACE_COST_MIN;
    const double dOwn = GetStrength();
    const double dSum = dOwn + pPayer->GetStrength();
    // Two nations of no strength at all share the price evenly.
    const double dShare = dSum > 0.0 ? dOwn / dSum : 0.5;
    const double dCost = std::round(std::max(0, nGold) * 0.5 * dShare);
    return std::max(PEACE_COST_MIN, static_cast<int32_t>(std::min(dCost, 2.0e9)));
}
