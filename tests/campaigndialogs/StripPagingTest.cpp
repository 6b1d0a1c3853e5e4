// The paging of the list dialogs' strips: arrows only beyond a page, the ends that do not move,
// slides of 25 pixels a frame that always complete, and the page a strip rests on after them.
#include "campaigndialogs/StripPaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The steps of a slide until it ends.
std::vector<int32_t> PlayOut(CStripPaging& paging)
{
    std::vector<int32_t> steps;
    while (paging.IsScrolling() && steps.size() < 100)
        steps.push_back(paging.Advance());
    return steps;
}
} // namespace

TEST(StripPagingTest, ArrowsAndEndsByEntryCount)
{
    struct SCase
    {
        int32_t nEntries;
        bool bArrows;
        int32_t nLastFirst;
    } cases[] = {{0, false, 0}, {1, false, 0}, {5, false, 0}, {6, true, 1}, {12, true, 7}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nEntries);
        CStripPaging paging;
        paging.Reset(c.nEntries, 95);
        EXPECT_EQ(paging.HasArrows(), c.bArrows);
        EXPECT_EQ(paging.GetLastFirst(), c.nLastFirst);
        // A strip of one page never moves, either way.
        if (!c.bArrows)
        {
            EXPECT_FALSE(paging.ScrollBy(1));
            EXPECT_FALSE(paging.ScrollBy(-1));
            EXPECT_EQ(paging.Advance(), 0);
            EXPECT_EQ(paging.GetFirstVisible(), 0);
        }
    }
}

TEST(StripPagingTest, SixEntriesSlideOnceForwardAndBack)
{
    CStripPaging paging;
    paging.Reset(6, 95);
    // Back at the first page: nothing moves.
    EXPECT_FALSE(paging.ScrollBy(-1));
    EXPECT_TRUE(paging.IsScrollBack());
    EXPECT_EQ(paging.GetTargetFirst(), 0);

    ASSERT_TRUE(paging.ScrollBy(1));
    EXPECT_FALSE(paging.IsScrollBack());
    // A second click while sliding is ignored: the slide completes as started.
    EXPECT_FALSE(paging.ScrollBy(1));
    EXPECT_EQ(PlayOut(paging), (std::vector<int32_t>{-25, -25, -25, -20}));
    EXPECT_EQ(paging.GetFirstVisible(), 1);
    EXPECT_EQ(paging.GetTargetFirst(), -1);

    // The last page: forward does nothing more.
    EXPECT_FALSE(paging.ScrollBy(1));
    EXPECT_EQ(paging.GetFirstVisible(), 1);

    ASSERT_TRUE(paging.ScrollBy(-1));
    EXPECT_EQ(PlayOut(paging), (std::vector<int32_t>{25, 25, 25, 20}));
    EXPECT_EQ(paging.GetFirstVisible(), 0);
}

TEST(StripPagingTest, APartialLastPageIsReachedAndNeverPassed)
{
    CStripPaging paging;
    paging.Reset(8, 74);
    int32_t nMoved = 0;
    for (int i = 0; i < 5; ++i)
    {
        if (paging.ScrollBy(1))
            for (int32_t nStep : PlayOut(paging))
                nMoved += nStep;
    }
    // Three slides reach entries 3 to 7; the rest do nothing.
    EXPECT_EQ(paging.GetFirstVisible(), 3);
    EXPECT_EQ(nMoved, -3 * 74);
    // A slide of several entries stops at the last page.
    paging.Reset(8, 74);
    ASSERT_TRUE(paging.ScrollBy(10));
    int32_t nBig = 0;
    for (int32_t nStep : PlayOut(paging))
        nBig += nStep;
    EXPECT_EQ(paging.GetFirstVisible(), 3);
    EXPECT_EQ(nBig, -3 * 74);
}
