#include "foundation/PathOpenList.h"

#include "PathFixtures.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace
{
struct SListNode
{
    double f = 0.0;
};

// The order the finder's routes rest on, kept the plain way: a new node goes before the first
// node whose f (as it is now) is not below its own.
void InsertIntoPlainList(std::vector<SListNode*>* pList, SListNode* pNode)
{
    size_t i = 0;
    while (i < pList->size() && (*pList)[i]->f < pNode->f)
        ++i;
    pList->insert(pList->begin() + static_cast<std::ptrdiff_t>(i), pNode);
}
} // namespace

// Inserts, takes and drops of f in a random mix, long enough that blocks fill, split, move their
// taken places and empty; each case a mix of its own (few or many equal f, lists short or long).
// Every node taken must be the plain list's.
TEST(PathOpenList, TakesNodesInThePlainListsOrder)
{
    struct SCase
    {
        uint32_t nSeed;
        int32_t nSpread;      // the new nodes' f lie within this of a slowly rising base
        int32_t nInsertShare; // of ten operations
        int32_t nTakeShare;
    };
    const SCase aCases[] = {{11, 50, 5, 2}, {23, 3, 5, 2}, {37, 400, 6, 1}, {41, 20, 4, 4}};
    for (const SCase& c : aCases)
    {
        CFixtureRandom random(c.nSeed);
        CPathOpenList<SListNode> list;
        std::deque<SListNode> nodes;
        std::vector<SListNode*> plain;
        for (int32_t nSearch = 0; nSearch < 3; ++nSearch)
        {
            list.Clear();
            plain.clear();
            const size_t nFirstNode = nodes.size();
            for (int32_t nOp = 0; nOp < 6000; ++nOp)
            {
                const int32_t nKind = random.Below(10);
                if (nKind < c.nInsertShare)
                {
                    nodes.push_back(SListNode{static_cast<double>(nOp / 40 + random.Below(c.nSpread))});
                    list.InsertSorted(&nodes.back());
                    InsertIntoPlainList(&plain, &nodes.back());
                }
                else if (nKind < c.nInsertShare + c.nTakeShare)
                {
                    ASSERT_EQ(list.IsEmpty(), plain.empty()) << c.nSeed << " " << nOp;
                    if (plain.empty())
                        continue;
                    ASSERT_EQ(list.PopFront(), plain.front()) << c.nSeed << " " << nOp;
                    plain.erase(plain.begin());
                }
                else if (nodes.size() > nFirstNode)
                {
                    // A better route: f only drops, and the node keeps its place.
                    const size_t n =
                        nFirstNode + static_cast<size_t>(random.Below(static_cast<int32_t>(nodes.size() - nFirstNode)));
                    nodes[n].f -= random.Below(6);
                }
            }
            while (!plain.empty())
            {
                ASSERT_EQ(list.PopFront(), plain.front()) << c.nSeed;
                plain.erase(plain.begin());
            }
            EXPECT_TRUE(list.IsEmpty());
        }
    }
}
