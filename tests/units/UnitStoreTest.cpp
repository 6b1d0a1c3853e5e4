#include "units/UnitStore.h"

#include "units/Unit.h"
#include "units/UnitFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{
constexpr std::size_t UNIT_BYTES = sizeof(CUnit);
// More than one block's worth, so that a second block is taken.
constexpr int32_t MANY = static_cast<int32_t>(UnitStore::BLOCK_BYTES / UNIT_BYTES) + 10;

std::vector<void*> TakeMany(int32_t nCount)
{
    std::vector<void*> places;
    for (int32_t i = 0; i < nCount; ++i)
        places.push_back(UnitStore::Take(UNIT_BYTES));
    return places;
}
} // namespace

TEST(UnitStore, UnitsMadeInARowLieSideBySideAndTheLastFreedGoesBackToTheSystem)
{
    if (!UnitStore::PACKED)
        GTEST_SKIP() << "every unit is the heap's own under the address sanitizer";
    const UnitStore::SCounts before = UnitStore::GetCounts();
    std::vector<void*> places = TakeMany(MANY);
    // Whole lines apart, an odd number of them, so that the same member of consecutive units does
    // not fall into the same few sets of the cache.
    const std::ptrdiff_t nStride = static_cast<char*>(places[1]) - static_cast<char*>(places[0]);
    EXPECT_GE(nStride, static_cast<std::ptrdiff_t>(UNIT_BYTES));
    EXPECT_EQ(nStride / static_cast<std::ptrdiff_t>(UnitStore::PLACE_ALIGN) % 2, 1);
    int32_t nAdjacent = 0;
    for (std::size_t i = 0; i < places.size(); ++i)
    {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(places[i]) % UnitStore::PLACE_ALIGN, 0U);
        if (i > 0 && static_cast<char*>(places[i]) == static_cast<char*>(places[i - 1]) + nStride)
            ++nAdjacent;
    }
    // Only the step into the new block leaves a gap.
    EXPECT_GE(nAdjacent, MANY - 2);
    EXPECT_EQ(UnitStore::GetCounts().nLive, before.nLive + MANY);

    // A freed place is the next one handed out.
    UnitStore::Give(places[5]);
    void* pAgain = UnitStore::Take(UNIT_BYTES);
    EXPECT_EQ(pAgain, places[5]);
    places[5] = pAgain;

    for (void* pPlace : places)
        UnitStore::Give(pPlace);
    EXPECT_EQ(UnitStore::GetCounts().nLive, before.nLive);
    if (before.nLive == 0)
    {
        EXPECT_EQ(UnitStore::GetCounts().nBlocks, 0);
    }
}

TEST(UnitStore, AUnitIsMadeInTheStoreAndAnObjectOfAnotherSizeOnTheHeap)
{
    const UnitStore::SCounts before = UnitStore::GetCounts();
    SUnitOwners owners;
    std::unique_ptr<CUnit> pUnit = owners.MakeUnit(0, 4);
    void* pOther = UnitStore::Take(UNIT_BYTES + 4 * UnitStore::PLACE_ALIGN);
    EXPECT_EQ(UnitStore::GetCounts().nLive, before.nLive + (UnitStore::PACKED ? 1 : 0));
    UnitStore::Give(pOther);
    pUnit.reset();
    CUnit::FreeShotSpeeds();
    EXPECT_EQ(UnitStore::GetCounts().nLive, before.nLive);
}
