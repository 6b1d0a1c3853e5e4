/*
 * Checks the castle resource record in versions 1 to 19, and the soldier counts and slot numbers
 * computed from a resource. ResourceRecord lays out the bytes of a chosen version, and
 * ReadWholeResource passes them to the reader and insists on full consumption. Values are chosen
 * to name their place: 100 + n belongs to built slot n, 200 + n to pending slot n, and -5 marks a
 * value that the reader has to skip. A shifted read therefore shows up as a recognisable wrong
 * number.
 */
#include "castles/CastleResource.h"

#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

namespace
{
// A resource record of the version with distinct values, the dropped values of old layouts as -5.
std::string ResourceRecord(int32_t nVersion)
{
    // The length 10 is given explicitly because the ten bytes contain zeros; without it the string
    // would end at the first one. All that stands before the first version gate is the whole of
    // version 1.
    std::string s = Le32({nVersion}) + F64({1.5}) + std::string("\x01\x00\x01\x00\x00\x00\x00\x00\x00\x02", 10) +
                    Le32({31, 32}) + F64({3.5}) + Le32({41, 42}) + F64({4.5}) + Le32({101, 102}) + Le32({21, 22}) +
                    F64({2.5}) + Le32({51, 52}) + F64({5.5}) + Le32({72, 71, 61, 62, 900}) + F64({0.25}) +
                    Le32({11, 12, 100, 1, 2, 7, 5000, 9, 103, 104, 105, 106});
    // Both ends of the range belong to it. It marks values found only in a span of versions, while
    // the plain comparisons mark values that stay once they have come in.
    auto in = [nVersion](int32_t a, int32_t b) { return nVersion >= a && nVersion <= b; };
    if (in(2, 9))
        s += Le32({-5});
    if (nVersion >= 2)
        s += Le32({107});
    if (nVersion >= 3)
        s += Le32({81});
    if (in(3, 6))
        s += Le32({-5, -5, -5, -5, -5});
    // The same five dropped values are doubles here and words in versions 3 to 6, so the reader
    // must skip 40 bytes instead of 20.
    if (in(7, 10))
        s += F64({-5, -5, -5, -5, -5});
    if (nVersion >= 3)
        s += F64({0.3, 0.2});
    if (in(4, 6))
        s += Le32({-5});
    if (in(7, 10))
        s += F64({-5});
    if (nVersion >= 4)
        s += Le32({82});
    // Version 11 is the last with a dropped value. Version 12 has none and adds nothing new
    // either.
    if (in(5, 11))
        s += Le32({-5});
    if (nVersion >= 6)
        s += Le32({108});
    if (nVersion >= 8)
        s += Le32({88});
    if (nVersion >= 9)
        s += Le32({99});
    if (nVersion >= 13)
        s += Le32({130}) + F64({13.5});
    // The stored order is not the numbering of the members: 1.5, fifth in this row, is read into
    // m_dMultiplier0.
    if (nVersion >= 14)
        s += F64({1.1, 1.2, 1.3, 1.4, 1.5, 1.6});
    if (nVersion >= 15)
        s += F64({1.25, 0.75});
    if (nVersion >= 16)
        s += Le32({161, 162, 163, 164, 165, 166});
    if (nVersion >= 17)
        s += Le32({109, 110, 111, 112, 113});
    if (nVersion >= 18)
        s += Le32({114});
    // The unbraced if governs the whole loop: fifteen pending values, 200 to 214.
    if (nVersion >= 19)
        for (int32_t i = 0; i < 15; ++i)
            s += Le32({200 + i});
    return s;
}

// Reads the whole record; the reader must take every byte.
void ReadWholeResource(CCastleResource& resource, const std::string& bytes)
{
    CFileStream stream;
    stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    ASSERT_TRUE(resource.Read(stream));
    EXPECT_EQ(stream.GetPosition(), bytes.size());
}

// Version 1 ends before supplies, multipliers and built slots 7 to 14, so these must keep what the
// constructor gave them: 70 supplies, factors of 1.0 and empty slots. A zero factor here would
// show that reading had cleared them.
TEST(CastleResourceTest, VersionOneKeepsTheLaterDefaults)
{
    CCastleResource resource;
    ReadWholeResource(resource, ResourceRecord(1));
    EXPECT_EQ(resource.m_nVersion, 1);
    EXPECT_EQ(resource.m_nSupplies, 70);
    EXPECT_EQ(resource.m_nSoldiers8, 0);
    EXPECT_EQ(resource.m_nPopulation, 5000);
    // The capacity 72 is stored ahead of the count 71.
    EXPECT_EQ(resource.m_nSoldiers7, 71);
    EXPECT_EQ(resource.m_nCapacity7, 72);
    for (double d : {resource.m_dMultiplier0, resource.m_dMultiplier1, resource.m_dMultiplier2, resource.m_dMultiplier3,
                     resource.m_dMultiplier4, resource.m_dSupplyMultiplier})
        EXPECT_EQ(d, 1.0);
    for (int32_t nSlot = 0; nSlot <= 6; ++nSlot)
        EXPECT_EQ(resource.m_anBuilt[nSlot], 100 + nSlot);
    for (int32_t nSlot = 7; nSlot <= 14; ++nSlot)
        EXPECT_EQ(resource.m_anBuilt[nSlot], 0) << nSlot;
}

// Version 6 stores the dropped values as words and version 10 stores most of them as doubles, so
// together they cover both widths. The fields checked lie between and behind the gaps, where a
// wrong skip would show.
TEST(CastleResourceTest, DroppedValuesOfOldLayoutsLeaveTheFieldsAroundThemInPlace)
{
    CCastleResource six;
    ReadWholeResource(six, ResourceRecord(6));
    EXPECT_EQ(six.m_anBuilt[7], 107);
    EXPECT_EQ(six.m_nSoldiers8, 81);
    EXPECT_EQ(six.m_dValue3, 0.3);
    EXPECT_EQ(six.m_dValue2, 0.2);
    EXPECT_EQ(six.m_nCapacity8, 82);
    EXPECT_EQ(six.m_anBuilt[8], 108);
    EXPECT_EQ(six.m_nExtraSoldiers2, 0);
    // Supplies enter the record with version 9: version 6 still has the default 70, version 10 the
    // stored 99.
    EXPECT_EQ(six.m_nSupplies, 70);

    CCastleResource ten;
    ReadWholeResource(ten, ResourceRecord(10));
    EXPECT_EQ(ten.m_dValue3, 0.3);
    EXPECT_EQ(ten.m_nCapacity8, 82);
    EXPECT_EQ(ten.m_anBuilt[8], 108);
    EXPECT_EQ(ten.m_nExtraSoldiers2, 88);
    EXPECT_EQ(ten.m_nSupplies, 99);
    EXPECT_EQ(ten.m_nSupplyCapacity, 0);
    EXPECT_EQ(ten.m_dBaseOutput1, 0.0);
}

// The gold lies ahead of the version gates and is the same in all layouts; it is the check for
// leftover bytes in the helper that tests each gate.
TEST(CastleResourceTest, EveryVersionReadsWhole)
{
    for (int32_t nVersion = 1; nVersion <= 19; ++nVersion)
    {
        SCOPED_TRACE(nVersion);
        CCastleResource resource;
        ReadWholeResource(resource, ResourceRecord(nVersion));
        EXPECT_EQ(resource.m_nGold, 900);
    }
}

TEST(CastleResourceTest, CurrentVersionRoundTripsByteForByte)
{
    const std::string bytes = ResourceRecord(19);
    CCastleResource resource;
    ReadWholeResource(resource, bytes);
    EXPECT_EQ(resource.m_nReserve0, 165);
    EXPECT_EQ(resource.m_nSupplyReserve, 166);
    EXPECT_EQ(resource.m_dMultiplier0, 1.5);
    EXPECT_EQ(resource.m_dBaseOutput0, 0.75);
    EXPECT_EQ(resource.m_anBuilt[14], 114);
    EXPECT_EQ(resource.m_anPending[14], 214);
    EXPECT_EQ(WrittenBytes(resource), bytes);
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<CCastleResource>(); });
    ExpectFileRoundTrip(CCastleResource());
}

// Takes the values just outside 1 to 19, and a negative one. The gold stays 0 and not 900, so the
// refusal comes before any field is read.
TEST(CastleResourceTest, UnknownVersionsReadOnlyTheVersionWord)
{
    for (int32_t nVersion : {0, 20, -3})
    {
        CCastleResource resource;
        const std::string bytes = Le32({nVersion}) + ResourceRecord(19).substr(4);
        CFileStream stream;
        stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
        EXPECT_FALSE(resource.Read(stream));
        EXPECT_EQ(stream.GetPosition(), 4u);
        EXPECT_EQ(resource.m_nGold, 0);
    }
}

// The negative count tells truncation from rounding down: -7 x 0.5 is -3.5 and must give -3, not
// -4. Gold is scaled along with the soldiers, 11 to 5.
TEST(CastleResourceTest, ScaleSoldiersTruncatesTowardZero)
{
    CCastleResource resource;
    resource.m_nSoldiers0 = 7;
    resource.m_nSoldiers8 = -7;
    resource.m_nGold = 11;
    resource.m_nSupplies = 40;
    resource.ScaleSoldiers(0.5);
    EXPECT_EQ(resource.m_nSoldiers0, 3);
    EXPECT_EQ(resource.m_nSoldiers8, -3);
    EXPECT_EQ(resource.m_nGold, 5);
    EXPECT_EQ(resource.m_nSupplies, 40) << "supplies are no soldiers";
}

TEST(CastleResourceTest, SoldierCountsPlainAndWeighted)
{
    CCastleResource resource;
    for (int32_t nType = 0; nType <= 8; ++nType)
        *resource.GetSoldierCount(nType) = 10;
    // The arguments are weighted, with special soldiers, civilization and type, where -1 asks for
    // all types. With 10 in each count the special soldiers make the difference between 70 and 60.
    EXPECT_EQ(resource.GetSoldiers(false, true, 1, -1), 70);
    EXPECT_EQ(resource.GetSoldiers(false, false, 1, -1), 60);
    EXPECT_EQ(resource.GetSoldiers(false, false, 1, 8), 10) << "type 8 answers type 0";
    // Type 0 now differs from the others, which proves that type 8 reads its count. The 4 also
    // enters the weighted sums below.
    resource.m_nSoldiers0 = 4;
    EXPECT_EQ(resource.GetSoldiers(false, false, 1, 8), 4);
    EXPECT_EQ(resource.GetSoldiers(false, false, 1, 7), 10);
    // Weighted: civilization 7 gives archer cavalry the kind bonus 3 on the weight 5.
    EXPECT_EQ(resource.GetSoldiers(true, false, 7, 3), 150);
    EXPECT_EQ(resource.GetSoldiers(true, false, 1, 1), 30); // 10 x 2 x 1.5
    EXPECT_EQ(resource.GetSoldiers(true, false, 1, 5), 4) << "type 5 answers the value of type 0";
    // All weighted (civilization 2, no bonus): 15 + 4 + 40 + 10 + 600 + 50, and 2000 special.
    EXPECT_EQ(resource.GetSoldiers(true, false, 2, -1), 719);
    EXPECT_EQ(resource.GetSoldiers(true, true, 2, -1), 2719);
}

// Types 0, 10 and 11 have no slot and answer -1, which must not be used as an index. The other
// types have a slot each, and slots 2, 3 and 4 belong to none.
TEST(CastleResourceTest, DevelopmentSlotsOfTypes)
{
    const int32_t anSlots[15] = {-1, 5, 7, 14, 6, 1, 0, 8, 9, 10, -1, -1, 11, 12, 13};
    for (int32_t nType = 0; nType <= 14; ++nType)
        EXPECT_EQ(CCastleResource::GetDevelopmentSlot(nType), anSlots[nType]) << nType;
}
} // namespace
