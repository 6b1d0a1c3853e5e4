// The flood's open cells come out smallest index first, however they went in, across the summary's
// words too (a world map has tens of thousands of cells), and a cell taken can go in again.
#include "foundation/OpenCellSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

TEST(OpenCellSetTest, TakesTheSmallestOpenCellAsTheFloodAddsAndTakes)
{
    constexpr int32_t CELLS = 70000; // 1,094 words of cells: 18 words of summary
    COpenCellSet open(CELLS);
    std::set<int32_t> expected;
    uint32_t nDraw = 12345;
    const auto next = [&nDraw] { return nDraw = nDraw * 1103515245u + 12345u; };
    for (int32_t nRound = 0; nRound < 4000; ++nRound)
    {
        // A few cells in, anywhere (the grid's ends included), then one or two out.
        for (int32_t k = static_cast<int32_t>(next() % 4); k > 0; --k)
        {
            const int32_t nCell =
                nRound % 97 == 0 ? (nRound % 2 ? 0 : CELLS - 1) : static_cast<int32_t>(next() % CELLS);
            if (expected.insert(nCell).second)
                open.Add(nCell);
        }
        for (int32_t k = 1 + static_cast<int32_t>(next() % 2); k > 0 && !expected.empty(); --k)
        {
            ASSERT_FALSE(open.IsEmpty());
            ASSERT_EQ(open.TakeSmallest(), *expected.begin()) << "round " << nRound;
            expected.erase(expected.begin());
        }
    }
    while (!expected.empty())
    {
        ASSERT_EQ(open.TakeSmallest(), *expected.begin());
        expected.erase(expected.begin());
    }
    EXPECT_TRUE(open.IsEmpty());
    // Emptied, it takes cells again, below where it last took one.
    open.Add(5);
    open.Add(3);
    EXPECT_EQ(open.TakeSmallest(), 3);
    EXPECT_EQ(open.TakeSmallest(), 5);
    EXPECT_TRUE(open.IsEmpty());
}
