// The pooled node allocator: a freed node is the next node of its size that the thread asks for, a
// list made again after being dropped takes the same nodes, nodes freed on another thread than the
// one that made them stay sound, and the lists built on it keep their order and contents.
#include "foundation/PooledAllocator.h"
#include "foundation/Pt2iList.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <set>
#include <thread>
#include <vector>

namespace
{
using CPooledInts = std::list<int32_t, CPooledAllocator<int32_t>>;

std::set<const int32_t*> NodeAddresses(const CPooledInts& values)
{
    std::set<const int32_t*> addresses;
    for (const int32_t& value : values)
        addresses.insert(&value);
    return addresses;
}

TEST(PooledAllocatorTest, AListMadeAgainTakesTheNodesTheDroppedOneGaveBack)
{
    if (!PooledAllocation::POOLING)
        GTEST_SKIP() << "under the address sanitizer every node is the heap's own";
    std::set<const int32_t*> first;
    {
        CPooledInts values;
        for (int32_t i = 0; i < 50; ++i)
            values.push_back(i);
        first = NodeAddresses(values);
    }
    CPooledInts again;
    for (int32_t i = 0; i < 50; ++i)
        again.push_front(i);
    EXPECT_EQ(NodeAddresses(again), first);
}

TEST(PooledAllocatorTest, NodesOfAnotherSizeComeFromTheirOwnStack)
{
    if (!PooledAllocation::POOLING)
        GTEST_SKIP() << "under the address sanitizer every node is the heap's own";
    const void* pIntNode = nullptr;
    {
        CPooledInts values{7};
        pIntNode = &values.front();
    }
    // A map node is larger than a list node of an int: it must not take the int node's block.
    std::map<int32_t, int64_t, std::less<int32_t>, CPooledAllocator<std::pair<const int32_t, int64_t>>> map;
    map[1] = 2;
    map[3] = 4;
    EXPECT_NE(static_cast<const void*>(&map.begin()->second), pIntNode);
    CPooledInts reused{8};
    EXPECT_EQ(static_cast<const void*>(&reused.front()), pIntNode);
}

TEST(PooledAllocatorTest, NodesMadeOnOneThreadAndFreedOnAnotherStaySound)
{
    auto* pValues = new CPooledInts();
    std::thread maker(
        [pValues]
        {
            for (int32_t i = 0; i < 1000; ++i)
                pValues->push_back(i);
        });
    maker.join();
    // The maker thread has ended and given back its free nodes; the living ones are still the list's.
    int64_t nSum = 0;
    for (int32_t value : *pValues)
        nSum += value;
    EXPECT_EQ(nSum, 999 * 1000 / 2);
    std::thread freer([pValues] { delete pValues; });
    freer.join();
    CPooledInts after{1, 2, 3};
    EXPECT_EQ(after.size(), 3U);
}

TEST(PooledAllocatorTest, APointListOnPooledNodesKeepsItsOrderThroughSplicesAndCopies)
{
    CPt2iList route;
    for (int32_t i = 0; i < 5; ++i)
        route.AddTail(CPoint2i(i, -i));
    CPt2iList copy(route);
    copy.AppendReversed(route);
    copy.Append(copy);
    std::vector<CPoint2i> points(copy.begin(), copy.end());
    ASSERT_EQ(points.size(), 20U);
    EXPECT_EQ(points[0], CPoint2i(0, 0));
    EXPECT_EQ(points[4], CPoint2i(4, -4));
    EXPECT_EQ(points[5], CPoint2i(4, -4));
    EXPECT_EQ(points[9], CPoint2i(0, 0));
    EXPECT_EQ(points[10], CPoint2i(0, 0));
    EXPECT_EQ(points[19], CPoint2i(0, 0));
}
} // namespace
