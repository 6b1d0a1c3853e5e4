// The recruitment's gold: buying soldiers with the refund of those given up, the most affordable
// count, type switches scaled by full strength, and the slider that never gives 0.
#include "campaigndialogs/RecruitmentGold.h"
#include "castles/Castle.h"

#include <gtest/gtest.h>

namespace
{
// Type 0: 2 gold a soldier, full strength 80; type 1: 3 gold, full strength 40; type 2: free.
CRecruitmentGold Make(int32_t nType, int32_t nCount, int32_t nGold)
{
    return CRecruitmentGold(
        nType, nCount, nGold, [](int32_t t) { return t == 0   ? 2
                                                     : t == 1 ? 3
                                                              : 0; },
        [](int32_t t) { return t == 1 ? 40 : 80; });
}
} // namespace

TEST(RecruitmentGoldTest, DraggingToTheEndBuysWhatTheBudgetAndTheRefundPay)
{
    struct SCase
    {
        int32_t nGold;
        int32_t nExpectedCount;
        int32_t nExpectedGold;
    } cases[] = {{100, 80, 0}, {90, 75, 0}, {1000, 80, 900}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nGold);
        CRecruitmentGold gold = Make(0, 30, c.nGold);
        gold.DragTo(CCastle::GetMaxDivisionStrength());
        EXPECT_EQ(gold.GetCount(), c.nExpectedCount);
        EXPECT_EQ(gold.GetGold(), c.nExpectedGold);
    }
    // Outside 1..full strength nothing is bought; free soldiers are all affordable.
    CRecruitmentGold gold = Make(0, 30, 100);
    EXPECT_FALSE(gold.BuyCount(0, true));
    EXPECT_FALSE(gold.BuyCount(81, true));
    EXPECT_EQ(gold.GetCount(), 30);
    EXPECT_EQ(gold.GetGold(), 100);
    EXPECT_EQ(Make(2, 10, 0).GetMaxAffordableCount(true), 80);
    EXPECT_EQ(Make(0, 0, 1).GetMaxAffordableCount(false), 0);
}

TEST(RecruitmentGoldTest, ASwitchScalesTheCountAndChargesOrRefundsTheDifference)
{
    // 40 of 80 at 2 gold become 20 of 40 at 3: 60 - 80 = 20 refunded.
    CRecruitmentGold gold = Make(0, 40, 5);
    ASSERT_TRUE(gold.SwitchDivType(1));
    EXPECT_EQ(gold.GetType(), 1);
    EXPECT_EQ(gold.GetCount(), 20);
    EXPECT_EQ(gold.GetGold(), 25);
    // Back: 40 at 2 = 80 against 60 paid: 20 more, which the balance pays.
    ASSERT_TRUE(gold.SwitchDivType(0));
    EXPECT_EQ(gold.GetCount(), 40);
    EXPECT_EQ(gold.GetGold(), 5);
    // A switch the balance cannot pay changes nothing.
    CRecruitmentGold poor = Make(1, 40, 0);
    EXPECT_TRUE(poor.SwitchDivType(2));
    CRecruitmentGold dear = Make(2, 80, 10);
    EXPECT_FALSE(dear.SwitchDivType(1));
    EXPECT_EQ(dear.GetType(), 2);
    EXPECT_EQ(dear.GetCount(), 80);
    EXPECT_EQ(dear.GetGold(), 10);
    // The count never scales to 0.
    CRecruitmentGold one = Make(0, 1, 100);
    ASSERT_TRUE(one.SwitchDivType(1));
    EXPECT_EQ(one.GetCount(), 1);
}

TEST(RecruitmentGoldTest, TheSliderGivesOneToEightyAndNeverZero)
{
    struct SCase
    {
        int32_t x, nLeft, nWidth, nExpected;
    } cases[] = {
        {100, 100, 158, 1},
        {90, 100, 158, 1},
        {258, 100, 158, 80},
        {300, 100, 158, 80},
        {101, 100, 158, 1},
        {102, 100, 158, 1},
        {103, 100, 158, 2},
        {257, 100, 158, 79},
        // A bar narrower than its steps: every point inside counts one step.
        {101, 100, 10, 1},
        {105, 100, 10, 5},
        {110, 100, 10, 80},
        // No bar at all.
        {100, 100, 0, 80},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CRecruitmentGold::GetSliderCount(c.x, c.nLeft, c.nWidth), c.nExpected) << c.x << " " << c.nWidth;
    EXPECT_EQ(CRecruitmentGold::GetKnobX(1, 100, 158, 10), 90);
    EXPECT_EQ(CRecruitmentGold::GetKnobX(80, 100, 158, 10), 248);
    EXPECT_EQ(CRecruitmentGold::GetKnobX(2, 100, 158, 10), 102);
}
