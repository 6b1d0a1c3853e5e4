/*
 * Feeds hand-built byte strings to the readers of a party, its platform and the party list, and
 * checks what they stored, what they answered and how many bytes they took. Consumed runs a reader
 * over a memory stream and reports the position it stopped at. Most inputs carry surplus bytes
 * behind the record, so a reader that goes on too far shows up as a wrong count.
 */
#include "nations/PoliticalParty.h"

#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

namespace
{
// How many bytes a reader took of the bytes, and what it answered.
template <class TRecord> DWORD Consumed(TRecord& record, const std::string& bytes, bool& bRead)
{
    CFileStream stream;
    stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    bRead = record.Read(stream);
    return stream.GetPosition();
}

const std::string TAIL = Le32({0x5A5A5A5A});
} // namespace

TEST(PoliticalPartyTest, AListOfAnotherVersionTakesOnlyItsVersionAndOneOfNoPartiesItsCount)
{
    CPoliticalPartyList list;
    bool bRead = true;
    // Taking 4 bytes means that the reader stopped at version 2 and left the count of 1 unread.
    EXPECT_EQ(Consumed(list, Le32({2, 1}) + TAIL, bRead), 4u);
    EXPECT_FALSE(bRead);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(Consumed(list, Le32({1, 0}) + TAIL, bRead), 8u);
    EXPECT_TRUE(bRead);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(PoliticalPartyTest, AnOldPlatformTurnsItsChoicesIntoWeightsAndThePartyKeepsItsDefaults)
{
    // Party version 1, ID 9 and reserved C 4, then platform version 1 with six choices. Choice 0
    // becomes 0.8 and 1 becomes 0.5, while 2, 3 and -1 all become 0.2.
    const std::string party = Le32({1, 9, 4}) + Le32({1, 0, 1, 2, 3, -1, 0});
    CPoliticalPartyList list;
    bool bRead = false;
    EXPECT_EQ(Consumed(list, Le32({1, 1}) + party + TAIL, bRead), 8u + party.size());
    ASSERT_TRUE(bRead);
    ASSERT_EQ(list.GetCount(), 1);
    // Positions in the list count from 1, so this is the first party.
    const CPoliticalParty& read = *list.GetAt(1);
    const double adExpected[] = {0.8, 0.5, 0.2, 0.2, 0.2, 0.8};
    for (int32_t i = 0; i < CPoliticalPlatform::WEIGHT_COUNT; ++i)
        EXPECT_DOUBLE_EQ(read.m_Platform.m_adWeights[i], adExpected[i]) << i;
    EXPECT_EQ(read.m_nID, 9);
    EXPECT_EQ(read.m_nReservedC, 4);
    EXPECT_EQ(read.m_nReservedA, 1);
    EXPECT_DOUBLE_EQ(read.m_dReserved, 0.01);
    EXPECT_EQ(read.m_nReservedB, -1);
    EXPECT_EQ(read.m_nReservedD, -1);
    EXPECT_TRUE(read.m_listReserved.IsEmpty());
}

TEST(PoliticalPartyTest, ANewestPartyTakesEveryFieldInOrder)
{
    std::string platform = Le32({2});
    for (double d : {0.1, 0.2, 0.3, 0.4, 0.5, 0.6})
        platform += F64(d);
    // 100 bytes: 12 for the head, 52 for the platform, 8 for reserved B and D, 16 for the list of
    // two, 12 for the last two fields.
    const std::string party = Le32({3, 12, 5}) + platform + Le32({6, 7}) + Le32({1, 2, 40, 41}) + Le32({8}) + F64(0.75);
    CPoliticalParty read(-1);
    bool bRead = false;
    EXPECT_EQ(Consumed(read, party + TAIL, bRead), party.size());
    ASSERT_TRUE(bRead);
    EXPECT_EQ(read.m_nID, 12);
    EXPECT_EQ(read.m_nReservedC, 5);
    EXPECT_DOUBLE_EQ(read.m_Platform.m_adWeights[5], 0.6);
    EXPECT_EQ(read.m_nReservedB, 6);
    EXPECT_EQ(read.m_nReservedD, 7);
    EXPECT_EQ(read.m_listReserved.GetCount(), 2);
    EXPECT_EQ(read.m_nReservedA, 8);
    EXPECT_DOUBLE_EQ(read.m_dReserved, 0.75);
    ExpectEveryPrefixFails(party, [] { return std::make_unique<CPoliticalParty>(-1); });
}

TEST(PoliticalPartyTest, UnknownVersionsOfAPartyOrItsPlatformTakeOnlyTheirVersionAndLeaveDefaults)
{
    // A party of version 4 in a list: appended with its defaults, having taken only its version;
    // the list tells that the record went wrong.
    CPoliticalPartyList list;
    bool bRead = true;
    // The 12 bytes are the list's version, its count and the party's version 4; none of the nines
    // is touched.
    EXPECT_EQ(Consumed(list, Le32({1, 1, 4, 9, 9, 9, 9, 9, 9, 9, 9, 9}), bRead), 12u);
    EXPECT_FALSE(bRead);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(1)->m_nID, -1);
    EXPECT_EQ(list.GetAt(1)->m_nReservedA, 1);

    // A platform of version 3 inside a version-1 party.
    CPoliticalParty party(-1);
    // 16 bytes are the party's version, ID and reserved C, then the platform's version 3. The
    // platform's failure becomes the party's.
    EXPECT_EQ(Consumed(party, Le32({1, 3, 2, 3}) + TAIL, bRead), 16u);
    EXPECT_FALSE(bRead);
    for (double dWeight : party.m_Platform.m_adWeights)
        EXPECT_DOUBLE_EQ(dWeight, 0.5);
}
