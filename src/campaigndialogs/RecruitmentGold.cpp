/*
 * Trades a general's soldiers against one gold balance. Type, count and gold change together, and
 * only after the price has been checked, so a refused purchase or switch leaves all three as they
 * were. Dragging goes through BuyCount with a refund, while a type switch settles just the price
 * difference. The two slider functions are separate arithmetic between pixels and counts.
 */
#include "campaigndialogs/RecruitmentGold.h"

#include "castles/Castle.h"

#include <algorithm>
#include <cmath>
#include <utility>

CRecruitmentGold::CRecruitmentGold(int32_t nType, int32_t nCount, int32_t nGold, CostFn cost, CostFn fullStrength)
    : m_nType(nType), m_nCount(nCount), m_nGold(nGold), m_Cost(std::move(cost)), m_FullStrength(std::move(fullStrength))
{
}

CRecruitmentGold CRecruitmentGold::ForCivilization(int32_t nType, int32_t nCount, int32_t nGold, int32_t nCivilization)
{
    return CRecruitmentGold(
        nType, nCount, nGold, [nCivilization](int32_t t) { return CCastle::GetSoldierCost(t, nCivilization); },
        [](int32_t t) { return CCastle::GetDivisionFullStrength(t); });
}

int64_t CRecruitmentGold::GetBudget(bool bRefund) const
{
    // In 64 bits: a large balance and a large refund must not wrap.
    return int64_t{m_nGold} + (bRefund ? int64_t{m_nCount} * m_Cost(m_nType) : 0);
}

bool CRecruitmentGold::BuyCount(int32_t n, bool bRefund)
{
    const int64_t nPrice = int64_t{n} * m_Cost(m_nType);
    const int64_t nBudget = GetBudget(bRefund);
    // With 10 soldiers at 5 gold and 20 gold left, a refund makes the budget 70: 14 soldiers pass
    // and leave 0 gold, 15 are refused.
    if (n < 1 || n > m_FullStrength(m_nType) || nPrice > nBudget)
        return false;
    m_nGold = static_cast<int32_t>(nBudget - nPrice);
    m_nCount = n;
    return true;
}

int32_t CRecruitmentGold::GetMaxAffordableCount(bool bRefund) const
{
    const int32_t nFull = m_FullStrength(m_nType);
    const int32_t nCost = m_Cost(m_nType);
    // Free soldiers are limited by full strength alone; this also keeps the division below from
    // dividing by zero.
    if (nCost <= 0)
        return nFull;
    const int64_t nAffordable = GetBudget(bRefund) / nCost;
    return static_cast<int32_t>(std::clamp<int64_t>(nAffordable, 0, nFull));
}

bool CRecruitmentGold::SwitchDivType(int32_t nType)
{
    const int32_t nFullNow = std::max(1, m_FullStrength(m_nType));
    // Rounds to the nearest soldier, halves up: 7 of a full 20 becomes 17.5, so 18, of a full 50.
    // The divisor is held at 1 or more above.
    const int32_t n = std::max<int32_t>(
        1, static_cast<int32_t>(std::floor(double(m_FullStrength(nType)) * m_nCount / nFullNow + 0.5)));
    // Negative when the new soldiers cost less in total, which then adds gold at the end.
    const int64_t nDelta = int64_t{n} * m_Cost(nType) - int64_t{m_nCount} * m_Cost(m_nType);
    if (nDelta > m_nGold)
        return false;
    m_nCount = n;
    m_nType = nType;
    m_nGold = static_cast<int32_t>(m_nGold - nDelta);
    return true;
}

void CRecruitmentGold::DragTo(int32_t nSliderCount)
{
    // The order matters: BuyCount makes the purchase as part of the test, and a count below 1,
    // which it refuses, ends here without falling back to the most affordable.
    if (nSliderCount == m_nCount || BuyCount(nSliderCount, true) || nSliderCount < 1)
        return;
    if (const int32_t nMost = GetMaxAffordableCount(true); nMost > 0)
        BuyCount(nMost, true);
}

int32_t CRecruitmentGold::GetSliderCount(int32_t x, int32_t nLeft, int32_t nWidth)
{
    if (x >= nLeft + nWidth)
        return CCastle::GetMaxDivisionStrength();
    if (x <= nLeft)
        return 1;
    // Counts round up: with a largest strength of 80 and a bar 158 wide a step is 2 pixels, so 3
    // pixels in gives count 2.
    const double dStep = std::max(1.0, double(nWidth) / (CCastle::GetMaxDivisionStrength() - 1));
    return std::clamp(static_cast<int32_t>(std::ceil((x - nLeft) / dStep)), 1, CCastle::GetMaxDivisionStrength());
}

int32_t CRecruitmentGold::GetKnobX(int32_t nCount, int32_t nLeft, int32_t nWidth, int32_t nKnobWidth)
{
    // At the two extremes the knob's right edge meets an end of the bar; between them its x is the
    // count's own rounded position.
    if (nCount <= 1)
        return nLeft - nKnobWidth;
    if (nCount >= CCastle::GetMaxDivisionStrength())
        return nLeft + nWidth - nKnobWidth;
    const double dStep = double(nWidth) / (CCastle::GetMaxDivisionStrength() - 1);
    return static_cast<int32_t>(std::floor((nCount - 1) * dStep + nLeft + 0.5));
}
