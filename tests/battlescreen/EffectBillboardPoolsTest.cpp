// The effect billboard id pools: their runs of ids, the editions' pools, the stack order of taking
// and giving back, and the empty and full ends.
#include "battle/EffectBillboardPools.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Pools = CEffectBillboardPools;

struct SPoolRun
{
    int32_t nPool;
    int32_t nFirst;
    int32_t nSize;
    bool bOwnFeaturesOnly;
};
constexpr SPoolRun RUNS[] = {
    {0, 110597, 10000, false}, {1, 130598, 10000, false}, {2, 140599, 10000, false},
    {3, 153110, 10000, true},  {4, 120598, 10000, true},  {5, 163111, 10000, true},
    {6, 173112, 10000, true},  {7, 183113, 10000, true},  {Pools::PROJECTILE_POOL, 150609, 2500, false},
};
} // namespace

TEST(EffectBillboardPools, EachPoolHoldsItsRunOfIdsInTheEditionsThatUseIt)
{
    for (const bool bOwn : {false, true})
    {
        auto pPools = std::make_unique<Pools>();
        pPools->Clear(bOwn);
        pPools->Fill(bOwn);
        for (const SPoolRun& run : RUNS)
        {
            SCOPED_TRACE(testing::Message() << "edition's own features " << bOwn << ", pool " << run.nPool);
            const bool bFilled = bOwn || !run.bOwnFeaturesOnly;
            EXPECT_EQ(Pools::GetSize(run.nPool), run.nSize);
            ASSERT_EQ(pPools->GetCount(run.nPool), bFilled ? run.nSize : 0);
            if (!bFilled)
            {
                EXPECT_EQ(pPools->Take(run.nPool), Pools::NO_ID);
                continue;
            }
            EXPECT_EQ(pPools->GetSlot(run.nPool, 0), run.nFirst);
            EXPECT_EQ(pPools->GetSlot(run.nPool, run.nSize - 1), run.nFirst + run.nSize - 1);
            EXPECT_EQ(pPools->GetSlot(run.nPool, run.nSize), Pools::NO_ID);
            // Taken from the top: the last id of the run first.
            EXPECT_EQ(pPools->Take(run.nPool), run.nFirst + run.nSize - 1);
            EXPECT_EQ(pPools->Take(run.nPool), run.nFirst + run.nSize - 2);
            EXPECT_EQ(pPools->GetCount(run.nPool), run.nSize - 2);
        }
    }
    // The runs do not overlap one another.
    for (const SPoolRun& a : RUNS)
        for (const SPoolRun& b : RUNS)
        {
            if (a.nPool != b.nPool)
            {
                EXPECT_TRUE(a.nFirst + a.nSize <= b.nFirst || b.nFirst + b.nSize <= a.nFirst)
                    << a.nPool << " " << b.nPool;
            }
        }
}

TEST(EffectBillboardPools, AnIdGivenBackIsTakenNextAndTheEndsRefuse)
{
    auto pPools = std::make_unique<Pools>();
    pPools->Clear(true);
    EXPECT_EQ(pPools->Take(0), Pools::NO_ID);
    EXPECT_EQ(pPools->GetSlot(0, 0), Pools::NO_ID);
    pPools->Fill(true);
    EXPECT_FALSE(pPools->Give(0, 5)) << "a full pool takes nothing back";
    const int32_t nId = pPools->Take(Pools::PROJECTILE_POOL);
    ASSERT_TRUE(pPools->Give(Pools::PROJECTILE_POOL, 42));
    EXPECT_EQ(pPools->Take(Pools::PROJECTILE_POOL), 42);
    EXPECT_EQ(pPools->Take(Pools::PROJECTILE_POOL), nId - 1);
    for (const int32_t nPool : {-1, Pools::PROJECTILE_POOL + 1})
    {
        EXPECT_EQ(pPools->Take(nPool), Pools::NO_ID);
        EXPECT_FALSE(pPools->Give(nPool, 1));
        EXPECT_EQ(pPools->GetCount(nPool), 0);
    }
    // Emptied to the last id, the pool refuses, and the next start empties every pool again.
    while (pPools->Take(2) != Pools::NO_ID)
    {
    }
    EXPECT_EQ(pPools->GetCount(2), 0);
    pPools->Clear(true);
    EXPECT_EQ(pPools->GetCount(1), 0);
    EXPECT_EQ(pPools->GetSlot(1, 0), Pools::NO_ID);
}
