// The gold model and the slider of the recruitment dialog: a general's division type and soldier
// count bought with gold at a price per soldier by type, refunding the soldiers he gives up, and
// the horizontal slider that picks a count from 1 to the largest full strength. The dialog keeps
// one and shows what it holds; prices and full strengths come from the castle rules unless a
// test gives its own.
#pragma once

#include <cstdint>
#include <functional>

class CRecruitmentGold
{
public:
    using CostFn = std::function<int32_t(int32_t nType)>;

    // The type and count the general holds, the gold to spend; prices and full strengths by type.
    CRecruitmentGold(int32_t nType, int32_t nCount, int32_t nGold, CostFn cost, CostFn fullStrength);
    // The castle rules' prices for the civilization and their full strengths.
    static CRecruitmentGold ForCivilization(int32_t nType, int32_t nCount, int32_t nGold, int32_t nCivilization);

    // n soldiers of the current type; with bRefund the current soldiers are paid back first.
    // False (nothing changes) for n outside 1..full strength or beyond the budget.
    bool BuyCount(int32_t n, bool bRefund);
    // The most soldiers of the current type the budget pays for (full strength when they are free),
    // 0 when not even one.
    int32_t GetMaxAffordableCount(bool bRefund) const;
    // Another type: the count scaled by the two full strengths (at least 1), the difference in
    // price charged or refunded; nothing changes when the balance cannot pay it.
    bool SwitchDivType(int32_t nType);
    // A drag of the slider to a count: bought when affordable, else the most affordable count.
    void DragTo(int32_t nSliderCount);

    int32_t GetType() const { return m_nType; }
    int32_t GetCount() const { return m_nCount; }
    int32_t GetGold() const { return m_nGold; }

    // The slider: the count at x on a bar from nLeft, nWidth wide (1 at or left of the bar, 80 at or
    // past its right end, never 0), and the knob's x for a count. The step is the bar's width over
    // its 79 gaps in floating point; a bar narrower than its steps gives every point inside 1 step.
    static int32_t GetSliderCount(int32_t x, int32_t nLeft, int32_t nWidth);
    static int32_t GetKnobX(int32_t nCount, int32_t nLeft, int32_t nWidth, int32_t nKnobWidth);

private:
    int64_t GetBudget(bool bRefund) const;

    int32_t m_nType = 0;
    int32_t m_nCount = 0;
    int32_t m_nGold = 0;
    CostFn m_Cost;
    CostFn m_FullStrength;
};
