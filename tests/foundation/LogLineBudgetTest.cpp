// The log's budget for what a peer makes happen: a few lines a second, the rest counted and told
// with the next line written.
#include "foundation/LogLineBudget.h"

#include <gtest/gtest.h>

namespace
{
TEST(LogLineBudgetTest, AFloodWithinOneSecondWritesTheBudgetAndTheNextSecondTellsTheRest)
{
    CLogLineBudget budget(3);
    DWORD nHeldBack = 99;
    int32_t nWritten = 0;
    for (int32_t i = 0; i < 10000; ++i)
        nWritten += budget.Take(5000 + static_cast<DWORD>(i % 1000), nHeldBack) ? 1 : 0;
    EXPECT_EQ(nWritten, 3);
    EXPECT_EQ(budget.GetHeldBack(), 9997u);
    ASSERT_TRUE(budget.Take(6000, nHeldBack)) << "a second later";
    EXPECT_EQ(nHeldBack, 9997u);
    EXPECT_EQ(budget.GetHeldBack(), 0u);
    ASSERT_TRUE(budget.Take(6001, nHeldBack));
    EXPECT_EQ(nHeldBack, 0u) << "told once";
}

TEST(LogLineBudgetTest, TheClockMayWrapAndQuietLinesAreAllWritten)
{
    struct SCase
    {
        DWORD dwStart;
        DWORD dwStep;
        int32_t nLines;
        int32_t nWritten;
    };
    const SCase cases[] = {
        {0, 600, 20, 20},           // fewer than the budget a second
        {0xFFFFFF00u, 0, 20, 2},    // all at once just before the wrap
        {0xFFFFFF00u, 600, 20, 20}, // across the wrap, slowly
        {0xFFFFFC00u, 1, 2000, 4},  // two seconds across the wrap, two lines each
    };
    for (const SCase& test : cases)
    {
        CLogLineBudget budget(2);
        DWORD nHeldBack = 0;
        int32_t nWritten = 0;
        for (int32_t i = 0; i < test.nLines; ++i)
            nWritten += budget.Take(test.dwStart + test.dwStep * static_cast<DWORD>(i), nHeldBack) ? 1 : 0;
        EXPECT_EQ(nWritten, test.nWritten) << test.dwStart << " " << test.dwStep;
    }
}
} // namespace
