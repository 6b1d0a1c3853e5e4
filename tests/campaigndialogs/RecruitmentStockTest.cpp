// The recruitment's stock model: soldiers taken from a castle's stock and given back, the type
// switch at the strength of the opening with its one free soldier, and the limits of a full
// division and of what the stock holds.
#include "campaigndialogs/RecruitmentStock.h"

#include <gtest/gtest.h>

namespace
{
// Full strengths by type: 80 for types 0 and 1, 40 for the others.
int32_t Full(int32_t nType)
{
    return nType <= 1 ? 80 : 40;
}

CRecruitmentStock Model(int32_t nType, int32_t nCount, CRecruitmentStock::Stock stock)
{
    return CRecruitmentStock(nType, nCount, stock, Full);
}
} // namespace

TEST(RecruitmentStockTest, TheTableGivesEachTypeItsEntryAndAnUnknownTypeTheFirst)
{
    const int32_t types[] = {1, 0, 4, 2, 3, 8};
    for (int32_t i = 0; i < CRecruitmentStock::STOCK_ENTRIES; ++i)
    {
        EXPECT_EQ(CRecruitmentStock::GetInvArrayIndex(types[i]), i);
        EXPECT_EQ(CRecruitmentStock::GetDivTypeOfIndex(i), types[i]);
    }
    EXPECT_EQ(CRecruitmentStock::GetInvArrayIndex(5), 0);
    EXPECT_EQ(CRecruitmentStock::GetInvArrayIndex(-1), 0);
}

TEST(RecruitmentStockTest, DraggingTakesFromTheStockAndGivesBackWithinItsLimits)
{
    // Light infantry (type 0, entry 1): 30 held, 20 in stock.
    const struct
    {
        int32_t nDrag;
        int32_t nCount;
        int32_t nStock;
    } cases[] = {
        {40, 40, 10}, // taken from the stock
        {50, 50, 0},  // exactly all of it
        {70, 50, 0},  // more than held and kept: the most there is
        {10, 10, 40}, // given back
        {0, 1, 49},   // never fewer than one
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nDrag);
        CRecruitmentStock model = Model(0, 30, {0, 20, 0, 0, 0, 0});
        model.DragTo(c.nDrag);
        EXPECT_EQ(model.GetCount(), c.nCount);
        EXPECT_EQ(model.GetStockOfType(0), c.nStock);
        // No soldier is made or lost.
        EXPECT_EQ(model.GetCount() + model.GetStockOfType(0), 50);
    }
    // A full division is the limit even with more in stock.
    CRecruitmentStock rich = Model(2, 10, {0, 0, 0, 500, 0, 0});
    rich.DragTo(80);
    EXPECT_EQ(rich.GetCount(), 40);
    EXPECT_EQ(rich.GetStockOfType(2), 470);
}

TEST(RecruitmentStockTest, ASwitchKeepsTheStrengthOfTheOpeningWithOneSoldierFree)
{
    // Half a division of light infantry (40 of 80) becomes half a division of cavalry (20 of 40):
    // 39 go back, 19 are taken and one comes free.
    CRecruitmentStock model = Model(0, 40, {0, 5, 0, 100, 0, 0});
    EXPECT_DOUBLE_EQ(model.GetStrengthRatio(), 0.5);
    model.SwitchDivType(2);
    EXPECT_EQ(model.GetType(), 2);
    EXPECT_EQ(model.GetCount(), 20);
    EXPECT_EQ(model.GetStockOfType(0), 44);
    EXPECT_EQ(model.GetStockOfType(2), 81);
    // A stock too small gives what it holds, never below 0.
    model.SwitchDivType(4);
    EXPECT_EQ(model.GetCount(), 1);
    EXPECT_EQ(model.GetStockOfType(4), 0);
    EXPECT_EQ(model.GetStockOfType(2), 100);
    // Type 8 gives back every soldier.
    CRecruitmentStock special = Model(8, 10, {0, 0, 0, 0, 0, 0});
    special.SwitchDivType(1);
    EXPECT_EQ(special.GetStockOfType(8), 10);
    EXPECT_EQ(special.GetCount(), 1);
}
