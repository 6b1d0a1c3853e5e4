/*
 * Checks the integer containers for their order, their handling of absent values and their record
 * bytes. Expected records are spelled out as 32-bit numbers, version first, then the count, then
 * the contents. The containers differ in what a read does to values already held: the list
 * appends, the set is emptied first, and the map merges by key. A failed read likewise leaves the
 * list and the map as they were but the set empty, so each of those tests starts from a filled
 * container.
 */
#include "foundation/IntList.h"
#include "foundation/IntSet.h"
#include "foundation/MapIntToIntList.h"
#include "foundation/RandStream.h"
#include "foundation/UIntMap.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Keeps order and duplicates, which several tests depend on.
CIntList MakeIntList(std::initializer_list<int32_t> values)
{
    CIntList list;
    for (int32_t n : values)
        list.Add(n);
    return list;
}

std::vector<int32_t> Values(const CIntList& list)
{
    return std::vector<int32_t>(list.begin(), list.end());
}
} // namespace

TEST(IntList, GetAtCountsFromOne)
{
    CIntList list = MakeIntList({7, 8, 9});
    struct SCase
    {
        int32_t n;
        bool bResult;
        int32_t nValue;
    };
    for (SCase c :
         {SCase{1, true, 7}, SCase{3, true, 9}, SCase{4, false, -5}, SCase{0, false, -5}, SCase{-1, false, -5}})
    {
        // A value that is not in the list, so a failed call that wrote to it would show.
        int32_t nValue = -5;
        EXPECT_EQ(list.GetAt(c.n, nValue), c.bResult) << c.n;
        EXPECT_EQ(nValue, c.nValue) << c.n;
    }
}

TEST(IntList, FindFirstUnused)
{
    struct SCase
    {
        std::initializer_list<int32_t> values;
        int32_t nStart;
        int32_t nExpected;
    };
    // The answer lies between the start and start + count, because n values can fill at most n
    // places. {11, 10, 10} from 10 marks 10 and 11, the duplicate marks nothing new, and 12 is
    // free; {10, 11, 12} fills all three places and gives 10 + 3 = 13.
    for (const SCase& c :
         {SCase{{10, 11, 13}, 10, 12}, SCase{{10, 11, 12}, 10, 13}, SCase{{}, 10, 10}, SCase{{12, 20, 30}, 10, 10},
          SCase{{11, 10, 10}, 10, 12}, SCase{{-3, -2}, -3, -1}, SCase{{INT32_MAX}, INT32_MAX, INT32_MIN}})
    {
        // The last case: start + count wraps as 32-bit arithmetic does; nothing reads outside the flags.
        EXPECT_EQ(MakeIntList(c.values).FindFirstUnused(c.nStart), c.nExpected) << c.nStart;
    }
}

TEST(IntList, RemoveDuplicatesSortAndRemove)
{
    struct SCase
    {
        std::initializer_list<int32_t> values;
        bool bChanged;
        std::vector<int32_t> after;
    };
    // The first occurrence of each value stays in its place: {3, 1, 3, 2, 1} becomes {3, 1, 2},
    // unsorted. The result tells whether anything was dropped.
    for (const SCase& c : {SCase{{3, 1, 3, 2, 1}, true, {3, 1, 2}}, SCase{{1, 2}, false, {1, 2}}, SCase{{}, false, {}},
                           SCase{{4, 4, 4}, true, {4}}})
    {
        CIntList list = MakeIntList(c.values);
        EXPECT_EQ(list.RemoveDuplicates(), c.bChanged);
        EXPECT_EQ(Values(list), c.after);
    }

    CIntList list = MakeIntList({5, -2, 9, -2, 0});
    list.Sort();
    EXPECT_EQ(Values(list), (std::vector<int32_t>{-2, -2, 0, 5, 9}));
    // Takes out both occurrences of -2, not just the first; an absent value, as below, changes
    // nothing.
    LIST_Remove(list, -2);
    EXPECT_EQ(Values(list), (std::vector<int32_t>{0, 5, 9}));
    LIST_Remove(list, 42);
    EXPECT_EQ(list.GetCount(), 3);
}

TEST(IntList, NextAfterAppendAndAssignment)
{
    CIntList list = MakeIntList({4, 6, 4, 8});
    EXPECT_EQ(list.GetNextAfter(4), 6) << "after the first occurrence";
    EXPECT_EQ(list.GetNextAfter(6), 4);
    // Absent and last both give -1, so the result alone does not tell them apart.
    EXPECT_EQ(list.GetNextAfter(5), -1) << "absent";
    EXPECT_EQ(list.GetNextAfter(8), -1) << "last";
    EXPECT_TRUE(list.Contains(8));
    EXPECT_FALSE(list.Contains(5));

    CIntList other = MakeIntList({1, 2});
    other.Append(list);
    EXPECT_EQ(Values(other), (std::vector<int32_t>{1, 2, 4, 6, 4, 8}));
    // The list grows while it is its own source; 6 values must become 12, and a loop that followed
    // the growing end would not stop there.
    other.Append(other);
    EXPECT_EQ(other.GetCount(), 12) << "appending a list to itself doubles it once";

    other = list;
    EXPECT_EQ(Values(other), Values(list));
    CIntList& same = other;
    other = same;
    EXPECT_EQ(other.GetCount(), 4) << "assigning a list to itself keeps its values";
}

TEST(IntList, GetRandomDrawsAnIndexFromTheDefaultStream)
{
    CIntList list = MakeIntList({10, 20, 30, 40, 50, 60});
    // Without a fixed seed the three draws below could not be foretold. The index is not a
    // remainder by 6: 15504 is a multiple of 6 and would give 0 instead of 2.
    MATH_SeedRandomStream(0, 1);
    // Raw values 15504, 28070, 10545 give the indexes 2, 5, 1 in 0..5.
    EXPECT_EQ(list.GetRandom(), 30);
    EXPECT_EQ(list.GetRandom(), 60);
    EXPECT_EQ(list.GetRandom(), 20);
    EXPECT_EQ(MATH_GetRandomCallCount(), 3);

    CIntList empty;
    EXPECT_EQ(empty.GetRandom(), -1);
    EXPECT_EQ(MATH_GetRandomCallCount(), 3) << "nothing is drawn for an empty list";
}

TEST(IntList, RecordPackingAndReadFaults)
{
    CIntList list = MakeIntList({1, -1, 0x7FFFFFFF});
    std::string bytes = Le32({1, 3, 1, -1, 0x7FFFFFFF});
    EXPECT_EQ(WrittenBytes(list), bytes);
    ExpectFileRoundTrip(list);
    EXPECT_EQ(WrittenBytes(CIntList()), Le32({1, 0}));

    // Version, count and three values make 5 * 4 = 20 bytes, the same in a buffer as in a file.
    ASSERT_EQ(list.GetSerializedSize(), 20);
    std::vector<char> packed(20, '#');
    list.WriteToBuffer(packed.data(), 20);
    EXPECT_EQ(std::string(packed.begin(), packed.end()), bytes);
    std::vector<char> part(10, '#');
    // The buffer is larger than the size passed, so the two '#' left at the end prove that nothing
    // is written past the limit.
    list.WriteToBuffer(part.data(), 8);
    EXPECT_EQ(std::string(part.begin(), part.end()), bytes.substr(0, 8) + "##");

    CIntList received = MakeIntList({5});
    ASSERT_TRUE(received.ReadFromBuffer(packed.data(), 20));
    EXPECT_EQ(Values(received), (std::vector<int32_t>{5, 1, -1, 0x7FFFFFFF})) << "unpacking appends";
    // 12 bytes hold the version, a count of 3 and one value. That one value must not be appended
    // either, so the count stays 4.
    EXPECT_FALSE(received.ReadFromBuffer(packed.data(), 12)) << "short bytes";
    EXPECT_EQ(received.GetCount(), 4);

    struct SCase
    {
        const char* pWhat;
        std::string bytes;
    };
    // The starting 9 must survive each of these reads, even where some of the values are present.
    for (const SCase& c : {SCase{"version 2", Le32({2, 1, 5})}, SCase{"version 0", Le32({0, 1, 5})},
                           SCase{"count beyond the bytes", Le32({1, 3, 5, 6})}, SCase{"negative count", Le32({1, -1})},
                           SCase{"no count", Le32({1})}, SCase{"nothing", ""}})
    {
        CIntList read = MakeIntList({9});
        EXPECT_FALSE(ReadFromBytes(read, c.bytes)) << c.pWhat;
        EXPECT_EQ(Values(read), (std::vector<int32_t>{9})) << c.pWhat << ": nothing appended";
    }
}

TEST(IntSet, WritesAscendingAndReadReplaces)
{
    CIntSet set;
    set.insert(5);
    set.insert(-1);
    set.insert(3);
    EXPECT_TRUE(set.Contains(-1));
    EXPECT_FALSE(set.Contains(4));
    EXPECT_EQ(WrittenBytes(set), Le32({2, 3, -1, 3, 5}));
    ExpectFileRoundTrip(set);

    struct SCase
    {
        const char* pWhat;
        std::string bytes;
        bool bResult;
        std::vector<int32_t> after;
    };
    // Version 1 is still accepted, and its values may come unsorted; writing uses version 2. A
    // repeated value is kept once, so a count of 3 can leave 2 values.
    for (const SCase& c :
         {SCase{"version 1", Le32({1, 2, 8, 7}), true, {7, 8}},
          SCase{"a repeated value", Le32({2, 3, 4, 4, 1}), true, {1, 4}},
          SCase{"version 3", Le32({3, 1, 8}), false, {}}, SCase{"count beyond the bytes", Le32({2, 4, 1}), false, {}}})
    {
        CIntSet read = set;
        EXPECT_EQ(ReadFromBytes(read, c.bytes), c.bResult) << c.pWhat;
        EXPECT_EQ(std::vector<int32_t>(read.begin(), read.end()), c.after) << c.pWhat << ": the set is emptied first";
    }
}

TEST(UIntMap, UnsignedOrderAndMergingRead)
{
    CUIntMap map;
    // As a signed number this key would be -1 and come before 2; the bytes below show it last.
    map.Set(4294967295u, 1);
    map.Set(2, 7);
    EXPECT_EQ(WrittenBytes(map), Le32({1, 2, 2, 7, 4294967295u, 1})) << "key 2 first";
    ExpectFileRoundTrip(map);

    DWORD nValue = 99;
    EXPECT_FALSE(map.Get(3, nValue));
    EXPECT_EQ(nValue, 99u);
    EXPECT_TRUE(map.Get(2, nValue));
    EXPECT_EQ(nValue, 7u);
    // The pointer leads to the stored value itself, so writing through it changes the map.
    ASSERT_NE(map.GetPointer(2), nullptr);
    *map.GetPointer(2) = 8;
    EXPECT_EQ(map.GetPointer(3), nullptr);
    EXPECT_TRUE(map.Remove(2));
    EXPECT_FALSE(map.Remove(2));

    CUIntMap held;
    held.Set(1, 9);
    held.Set(4, 4);
    // Key 1 is in both, and the value read replaces 9 with 2; key 4 is not in the record and
    // stays.
    ASSERT_TRUE(ReadFromBytes(held, Le32({1, 1, 1, 2})));
    EXPECT_EQ(WrittenBytes(held), Le32({1, 2, 1, 2, 4, 4})) << "{1 -> 2, 4 -> 4}";

    CUIntMap copy;
    copy.Set(100, 100);
    copy = held;
    EXPECT_EQ(WrittenBytes(copy), WrittenBytes(held));
    CUIntMap& same = copy;
    copy = same;
    EXPECT_EQ(copy.GetCount(), 2);
    copy.Clear();
    EXPECT_EQ(copy.GetCount(), 0);

    // The second record promises two pairs and holds one. That whole pair must not be stored, so
    // only the old key 5 is left.
    for (const std::string& bad : {Le32({2, 1, 1, 2}), Le32({1, 2, 1, 2}), Le32({1, -3})})
    {
        CUIntMap read;
        read.Set(5, 5);
        EXPECT_FALSE(ReadFromBytes(read, bad));
        EXPECT_EQ(read.GetCount(), 1) << "nothing stored";
    }
}

TEST(MapIntToIntList, HoldsPairsInKeyOrder)
{
    CMapIntToIntList map;
    map[3] = 1;
    map[-2] = 5;
    // Keys are compared as signed numbers here, unlike in CUIntMap, so -2 comes first although it
    // was added second.
    EXPECT_EQ(map.begin()->first, -2);
}
