// The merge of a perimeter's part lists that keeps each unit once gives what appending the lists
// one by one without repeats gives: the same units in the same order.
#include "divisions/UnitSeenSet.h"
#include "units/UnitList.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace
{
// Unit handles for the lists: only their addresses are compared, the units are never read.
struct SHandles
{
    explicit SHandles(size_t nCount) : storage(nCount) {}
    CUnit* operator[](size_t i) { return reinterpret_cast<CUnit*>(&storage[i]); }
    std::vector<uint64_t> storage;
};

CUnitList MakeList(SHandles& units, const std::vector<int32_t>& numbers)
{
    CUnitList list;
    for (int32_t n : numbers)
        list.AddTail(n < 0 ? nullptr : units[static_cast<size_t>(n)]);
    return list;
}

std::vector<CUnit*> Entries(const CUnitList& list)
{
    return std::vector<CUnit*>(list.begin(), list.end());
}
} // namespace

TEST(UnitSeenSet, MergeMatchesAppendingEachListWithoutRepeats)
{
    struct SCase
    {
        std::vector<int32_t> before; // what the merged list holds already (-1: a null entry)
        std::array<std::vector<int32_t>, 3> parts;
    };
    const SCase cases[] = {
        {{}, {{{}, {}, {}}}},
        {{}, {{{0, 1, 2}, {3, 4}, {5}}}},           // parts apart
        {{}, {{{0, 1, 2}, {2, 3, 1}, {3, 4, 0}}}},  // where the parts overlap
        {{}, {{{0, 0, 1}, {1, 1}, {2, 2, 2}}}},     // repeats inside a part
        {{4, 1, 4}, {{{0, 1, 2}, {4, 5}, {6, 1}}}}, // a list filled before, with a repeat
        {{}, {{{-1, 0, -1}, {1, -1}, {}}}},         // null entries
        {{-1}, {{{-1}, {0}, {-1, 0}}}},
    };
    SHandles units(16);
    for (const SCase& c : cases)
    {
        std::array<CUnitList, 3> parts;
        for (size_t k = 0; k < parts.size(); ++k)
            parts[k] = MakeList(units, c.parts[k]);
        CUnitList expected = MakeList(units, c.before);
        for (const CUnitList& part : parts)
            expected.AppendUnique(part);
        CUnitList merged = MakeList(units, c.before);
        BATT_AppendUniqueUnits(merged, parts.data(), parts.size());
        EXPECT_EQ(Entries(merged), Entries(expected));
    }
}

// A merge of more units than the set's first room, after a small one: the set grows and is
// emptied between merges.
TEST(UnitSeenSet, LargeMergesAfterSmallOnes)
{
    SHandles units(5000);
    for (const size_t nUnits : {size_t{10}, size_t{3000}, size_t{20}, size_t{5000}})
    {
        std::array<CUnitList, 3> parts;
        for (size_t i = 0; i < nUnits; ++i)
        {
            // Every third unit in two parts, every seventh twice in its part.
            parts[i % 3].AddTail(units[i]);
            if (i % 3 == 0)
                parts[1].AddTail(units[i]);
            if (i % 7 == 0)
                parts[i % 3].AddTail(units[i]);
        }
        CUnitList expected;
        for (const CUnitList& part : parts)
            expected.AppendUnique(part);
        CUnitList merged;
        BATT_AppendUniqueUnits(merged, parts.data(), parts.size());
        ASSERT_EQ(merged.GetCount(), static_cast<int32_t>(nUnits));
        EXPECT_EQ(Entries(merged), Entries(expected));
    }
}
