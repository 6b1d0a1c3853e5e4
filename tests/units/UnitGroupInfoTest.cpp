/*
 * Pins down the byte record of CUnitGroupInfo: what is written, what both versions read back and
 * what a refused read leaves behind. SampleGroup and GroupBytes describe the same group, once as
 * an object and once as bytes, so a change to one needs the matching change to the other.
 */
#include "units/UnitGroupInfo.h"

#include "support/RecordBytes.h"

#include <gtest/gtest.h>

namespace
{
CUnitGroupInfo SampleGroup()
{
    CUnitGroupInfo group;
    group.m_dwFlags = 0x5;
    group.m_nFrameLimit = 1200;
    group.m_lstDivisions.Add(3);
    group.m_lstDivisions.Add(12);
    group.m_lstPoints.SetRefPoint(CPoint2i(1, 2));
    group.m_lstPoints.AddTail(CPoint2i(100, -40));
    group.m_lstValues.Add(-7);
    return group;
}

// The record of SampleGroup in the version; version 1 has no value list.
std::string GroupBytes(int32_t nVersion)
{
    // After the version come flags 5 and limit 1200, then count 2 with divisions 3 and 12, then
    // reference point (1, 2), count 1 and point (100, -40).
    std::string bytes = Le32({nVersion, 5, 1200}) + Le32({1, 2, 3, 12}) + Le32({1, 1, 2, 1, 100, -40});
    if (nVersion == 2)
        bytes += Le32({1, 1, -7});
    return bytes;
}
} // namespace

TEST(UnitGroupInfoTest, WritesVersionTwoInItsOrder)
{
    CUnitGroupInfo group = SampleGroup();
    EXPECT_EQ(WrittenBytes(group), GroupBytes(2));
    CUnitGroupInfo fresh;
    EXPECT_EQ(WrittenBytes(fresh),
              Le32({2, 0, -1}) + Le32({1, 0}) + Le32({1, CPoint2i::UNDEFINED, CPoint2i::UNDEFINED, 0}) + Le32({1, 0}));
}

TEST(UnitGroupInfoTest, BothVersionsRead)
{
    CUnitGroupInfo read;
    ASSERT_TRUE(ReadFromBytes(read, GroupBytes(2)));
    EXPECT_EQ(WrittenBytes(read), GroupBytes(2));
    ExpectFileRoundTrip(SampleGroup());

    // Version 1 leaves the value list as it was.
    CUnitGroupInfo older;
    older.m_lstValues.Add(42);
    ASSERT_TRUE(ReadFromBytes(older, GroupBytes(1)));
    EXPECT_EQ(older.m_dwFlags, 5u);
    EXPECT_EQ(older.m_nFrameLimit, 1200);
    EXPECT_EQ(older.m_lstDivisions.GetCount(), 2);
    EXPECT_EQ(older.m_lstPoints.GetCount(), 1);
    ASSERT_EQ(older.m_lstValues.GetCount(), 1);
    EXPECT_TRUE(older.m_lstValues.Contains(42));
}

TEST(UnitGroupInfoTest, ListsAppendWhatTheyRead)
{
    CUnitGroupInfo group = SampleGroup();
    ASSERT_TRUE(ReadFromBytes(group, GroupBytes(2)));
    // The 2 divisions already there plus the 2 read make 4, with 3 and 12 held twice. A caller who
    // wants just the record's content must read into a fresh group.
    EXPECT_EQ(group.m_lstDivisions.GetCount(), 4);
    EXPECT_EQ(group.m_lstPoints.GetCount(), 2);
    EXPECT_EQ(group.m_lstValues.GetCount(), 2);
}

TEST(UnitGroupInfoTest, OtherVersionsAndTruncationsAreRefusedUnchanged)
{
    for (int32_t nVersion : {0, 3})
    {
        std::string bytes = GroupBytes(2);
        bytes.replace(0, 4, Le32({nVersion}));
        CUnitGroupInfo group;
        EXPECT_FALSE(ReadFromBytes(group, bytes)) << nVersion;
        EXPECT_EQ(WrittenBytes(group), WrittenBytes(CUnitGroupInfo()));
    }
    ExpectEveryPrefixFails(GroupBytes(2), [] { return CUnitGroupInfo(); });
    ExpectEveryPrefixFails(GroupBytes(1), [] { return CUnitGroupInfo(); });
    CUnitGroupInfo group = SampleGroup();
    // The 40 bytes hold the 12 of the header, the 16 of the divisions and half of the points' 24.
    // The read fails after the divisions were complete, yet none of them may have been appended.
    EXPECT_FALSE(ReadFromBytes(group, GroupBytes(2).substr(0, 40)));
    EXPECT_EQ(WrittenBytes(group), GroupBytes(2));
}

TEST(UnitGroupInfoTest, AssignmentCopiesAllFive)
{
    CUnitGroupInfo copy;
    // This 9 must disappear: assignment replaces the lists, unlike reading.
    copy.m_lstValues.Add(9);
    copy = SampleGroup();
    EXPECT_EQ(WrittenBytes(copy), GroupBytes(2));
}
