/*
 * Checks unit type data from the bytes of one record up to the full table of 81, along with the
 * factors and built-in values used beside it. SampleType gives every record an ID equal to its
 * place and TableBytes joins them into a file image, so a lookup is judged by the ID it returns.
 * The table tests alter such an image, read it back and look at the result, the loaded flag and
 * the records. A short image or a value out of range refuses the whole table, while a record of
 * another version only leaves its own place unfilled.
 */
#include "units/UnitTypeTable.h"
#include "units/UnitTypeValues.h"

#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// All values lie inside the accepted ranges, so a test that spoils one field knows which one
// caused a refusal. The name adds five bytes to the record.
CUnitType SampleType(int32_t nID)
{
    CUnitType type;
    type.m_nID = nID;
    type.m_nType = nID % 10;
    type.m_strName.SetText("Pikes");
    type.m_fFrontDivisor = 1.0;
    type.m_fRearDivisor = 0.6;
    type.m_fFlankDivisor = 0.9;
    type.m_nReach = 25;
    type.m_nAttack = 80;
    type.m_nShotAttack = 3;
    type.m_nBlock = 80;
    type.m_fMorale = 1300.0;
    type.m_fMaxSpeed = 4.0;
    type.m_fSpeedScale = 200.0;
    type.m_nMaxHealth = 250;
    type.m_nShotSpeed = 90;
    type.m_nDisplayLimit = 7;
    return type;
}

// A count below 81 gives the beginning of a table, to which a test can append an odd record and
// then the rest.
std::string TableBytes(int32_t nCount)
{
    std::string bytes;
    for (int32_t i = 0; i < nCount; ++i)
        bytes += WrittenBytes(SampleType(i));
    return bytes;
}
} // namespace

TEST(UnitTypeTest, EmptyNamedRecordIsEightySixBytesInTheirOrder)
{
    CUnitType type = SampleType(12);
    type.m_strName.SetText("");
    std::string bytes = WrittenBytes(type);
    ASSERT_EQ(bytes.size(), 86u);
    // The sizes add up as 12 for version, ID and type, 1 for the name's closing zero, 24 for the
    // divisors, 1 for the reach, 12 for the attack values, 24 for morale and speeds and 12 for the
    // last three: 86. The reach 25 is the single byte 0x19.
    std::string expected = Le32({1, 12, 2}) + std::string(1, '\0') + F64(1.0) + F64(0.6) + F64(0.9) +
                           std::string(1, '\x19') + Le32({80, 3, 80}) + F64(1300.0) + F64(4.0) + F64(200.0) +
                           Le32({250, 90, 7});
    EXPECT_EQ(bytes, expected);
}

TEST(UnitTypeTest, RecordRoundTripsAndTruncationsFail)
{
    CUnitType type = SampleType(5);
    std::string bytes = WrittenBytes(type);
    EXPECT_EQ(bytes.size(), 86u + 5u);
    CUnitType copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_STREQ(copy.m_strName.GetText(), "Pikes");
    EXPECT_EQ(copy.m_nReach, 25);
    // Writing the copy again compares every stored field at once, including those not checked by
    // name.
    EXPECT_EQ(WrittenBytes(copy), bytes);
    ExpectFileRoundTrip(type);
    // Each prefix is read into a new record, so nothing left by a longer read can help a shorter
    // one.
    ExpectEveryPrefixFails(bytes, [] { return CUnitType(); });
}

TEST(UnitTypeTest, OtherVersionEndsAfterItsVersionWord)
{
    std::string bytes = Le32({2, 44, 4}) + Sz("x");
    CFileStream stream;
    stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    CUnitType type;
    EXPECT_EQ(type.ReadRecord(stream), CUnitType::READ_OTHER_VERSION);
    // Only the four bytes of the version word are consumed. The table relies on this position,
    // because it goes on reading the next record from there.
    EXPECT_EQ(stream.GetPosition(), 4u);
    EXPECT_EQ(type.m_nID, -1);
    EXPECT_FALSE(ReadFromBytes(type, bytes));
}

TEST(UnitTypeTableTest, EightyOneRecordsFillTheTableInOrder)
{
    CUnitTypeTable table;
    ASSERT_TRUE(ReadFromBytes(table, TableBytes(81)));
    EXPECT_TRUE(table.IsLoaded());
    for (int32_t i = 0; i < CUnitTypeTable::RECORD_COUNT; ++i)
        EXPECT_EQ(table.GetRecord(i)->m_nID, i);
    // Unit type 0 of civilization 6 is the second record of the sixth block: record 46 counted from 0.
    EXPECT_EQ(CUnitTypeTable::GetRecordIndex(6, 0), 46);
    // Each civilization from 1 to 9 has a block of nine records, so block 6 starts at 5 x 9 = 45
    // and type 0, in its second place, is 46. Block 9 starts at 72 and ends at 80.
    EXPECT_EQ(table.Find(6, 0)->m_nID, 46);
    EXPECT_EQ(table.Find(9, 9)->m_nID, 80);
    EXPECT_EQ(table.Find(9, 1)->m_nID, 72);
    // Within a block the places do not follow the type numbers: type 7 is in the fourth place of
    // the first block.
    EXPECT_EQ(table.Find(1, 7)->m_nID, 3);
    EXPECT_EQ(table.Find(6, 8), nullptr);
    EXPECT_EQ(table.Find(0, 1), nullptr);
    EXPECT_EQ(table.Find(10, 1), nullptr);
    EXPECT_EQ(table.Find(6, 10), nullptr);
    EXPECT_EQ(WrittenBytes(table), TableBytes(81));
}

TEST(UnitTypeTableTest, RecordOfAnotherVersionIsSkippedAndKeepsItsInitialValues)
{
    // Record 3 is a lone version word 7; the rest follow it directly.
    std::string bytes = TableBytes(3) + Le32({7});
    for (int32_t i = 4; i < 81; ++i)
        bytes += WrittenBytes(SampleType(i));
    CUnitTypeTable table;
    ASSERT_TRUE(ReadFromBytes(table, bytes));
    EXPECT_EQ(table.GetRecord(2)->m_nID, 2);
    // The table loads although this place holds no data, so a record that is found may still carry
    // the ID -1. Later records keep their own places and do not move up.
    EXPECT_EQ(table.GetRecord(3)->m_nID, -1);
    EXPECT_EQ(table.GetRecord(3)->m_fMorale, 0.0);
    EXPECT_EQ(table.GetRecord(4)->m_nID, 4);
    EXPECT_EQ(table.GetRecord(80)->m_nID, 80);
}

TEST(UnitTypeTableTest, ShortFileLoadsNothing)
{
    std::string bytes = TableBytes(81);
    CUnitTypeTable table;
    // The lengths stop before the version word, inside it, exactly after the first record (86 + 5
    // = 91), in the middle of a record and one byte before the end. At 91 a whole record could be
    // read, yet record 0 must still show its initial ID.
    for (size_t n : {size_t(0), size_t(3), size_t(91), bytes.size() / 2, bytes.size() - 1})
    {
        EXPECT_FALSE(ReadFromBytes(table, bytes.substr(0, n))) << n;
        EXPECT_FALSE(table.IsLoaded());
        EXPECT_EQ(table.GetRecord(0)->m_nID, -1) << n;
    }
}

// A value out of its range would overflow the unit's creation (reach x 1.9 in a byte, attack x 1.4)
// or the combat (the damage over the divisor into a whole number): the record is refused, and with
// it the table, whose units then keep their built-in values. The ends of each range read.
TEST(UnitTypeTableTest, AValueOutOfItsRangeRefusesTheTable)
{
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const double dInfinity = std::numeric_limits<double>::infinity();
    // The lambdas are passed as plain function pointers and so cannot capture anything. They take
    // the value from these statics, which must be set before check calls them.
    static double s_dValue = 0.0;
    static int32_t s_nValue = 0;
    const auto frontDivisor = [](CUnitType& t) { t.m_fFrontDivisor = s_dValue; };
    const auto flankDivisor = [](CUnitType& t) { t.m_fFlankDivisor = s_dValue; };
    const auto morale = [](CUnitType& t) { t.m_fMorale = s_dValue; };
    const auto maxSpeed = [](CUnitType& t) { t.m_fMaxSpeed = s_dValue; };
    const auto reach = [](CUnitType& t) { t.m_nReach = static_cast<int8_t>(s_nValue); };
    const auto attack = [](CUnitType& t) { t.m_nAttack = s_nValue; };
    const auto health = [](CUnitType& t) { t.m_nMaxHealth = s_nValue; };
    const auto shotSpeed = [](CUnitType& t) { t.m_nShotSpeed = s_nValue; };
    struct SRealCase
    {
        const char* szWhat;
        void (*change)(CUnitType&);
        double dValue;
        bool bRead;
    };
    struct SWholeCase
    {
        const char* szWhat;
        void (*change)(CUnitType&);
        int32_t nValue;
        bool bRead;
    };
    // Zero is accepted although it is below MIN_DIVISOR, while anything between the two is
    // refused. The NaN row matters because every ordered comparison with NaN is false, so a range
    // test that only looks for values too low or too high would let it through.
    const SRealCase reals[] = {
        {"no divisor", frontDivisor, 0.0, true},
        {"the smallest divisor", frontDivisor, CUnitType::MIN_DIVISOR, true},
        {"a tiny divisor", frontDivisor, 1e-300, false},
        {"a negative divisor", flankDivisor, -1.0, false},
        {"a NaN divisor", flankDivisor, dNaN, false},
        {"a divisor too large", flankDivisor, 1e300, false},
        {"an endless morale", morale, dInfinity, false},
        {"a negative morale", morale, -5.0, false},
        {"a speed too high", maxSpeed, 1e12, false},
    };
    const SWholeCase wholes[] = {
        {"the longest reach", reach, CUnitType::MAX_REACH, true},
        {"a reach that wraps", reach, CUnitType::MAX_REACH + 1, false},
        {"a negative reach", reach, -1, false},
        {"a huge attack", attack, 2000000000, false},
        {"the largest attack", attack, CUnitType::MAX_FIGHTING_VALUE, true},
        {"a negative health", health, -1, false},
        {"a huge shot speed", shotSpeed, 2000000000, false},
    };
    // The odd record is number 40, with forty good ones before it and forty after, so a refusal
    // shows that one bad record in the middle is enough.
    auto check = [](const char* szWhat, void (*change)(CUnitType&), bool bRead)
    {
        std::string bytes = TableBytes(40);
        CUnitType odd = SampleType(40);
        change(odd);
        bytes += WrittenBytes(odd);
        for (int32_t i = 41; i < 81; ++i)
            bytes += WrittenBytes(SampleType(i));
        CUnitTypeTable table;
        EXPECT_EQ(ReadFromBytes(table, bytes), bRead) << szWhat;
        EXPECT_EQ(table.IsLoaded(), bRead) << szWhat;
    };
    for (const SRealCase& c : reals)
    {
        s_dValue = c.dValue;
        check(c.szWhat, c.change, c.bRead);
    }
    for (const SWholeCase& c : wholes)
    {
        s_nValue = c.nValue;
        check(c.szWhat, c.change, c.bRead);
    }
    // The unspoiled sample passes the range check, so the refusals above come from the changed
    // field.
    EXPECT_TRUE(SampleType(1).AreValuesInRange());
}

TEST(UnitTypeTableTest, MissingFileIsNoTable)
{
    CTempFolder folder;
    CUnitTypeTable table;
    // The path is relative, so what Load finds depends on the working directory.
    EXPECT_FALSE(table.Load());
    EXPECT_FALSE(table.IsLoaded());
    EXPECT_EQ(UNIT_GetUnitTypeFilePath(), "Cirn\\Data\\bttl\\civ_unittype_data.udb");
}

TEST(UnitTypeFactorTest, TablesOfTheFactors)
{
    EXPECT_EQ(UNIT_GetKindBonusFactor(3, 7), 3.0f);
    EXPECT_EQ(UNIT_GetKindBonusFactor(2, 7), 3.0f);
    EXPECT_EQ(UNIT_GetKindBonusFactor(3, 1), 1.0f);
    EXPECT_EQ(UNIT_GetKindBonusFactor(1, 1), 2.0f);
    EXPECT_EQ(UNIT_GetKindBonusFactor(2, 3), 2.0f);
    EXPECT_EQ(UNIT_GetKindBonusFactor(4, 5), 2.0f);
    EXPECT_EQ(UNIT_GetKindBonusFactor(4, 0), 1.0f);
    // A first argument outside the listed kinds gives the neutral factor 1, so callers can
    // multiply without checking.
    EXPECT_EQ(UNIT_GetKindBonusFactor(9, 1), 1.0f);
    const double expected[] = {1.0, 1.5, 4.0, 5.0, 1.0, 1.0, 60.0, 1.0, 200.0, 1.0};
    for (int32_t t = 0; t < 10; ++t)
        EXPECT_EQ(UNIT_GetTypeFactor(t), expected[t]) << t;
    // A negative type must give the neutral factor and not reach in front of the table.
    EXPECT_EQ(UNIT_GetTypeFactor(-1), 1.0);
    EXPECT_DOUBLE_EQ(UNIT_GetDefaultFactor(), 1.0);
}

TEST(UnitTypeValuesTest, BuiltInValuesOfTheTwoCivilizations)
{
    CUnitType type;
    EXPECT_FALSE(UNIT_GetBuiltInTypeValues(5, 0, type));
    EXPECT_FALSE(UNIT_GetBuiltInTypeValues(9, 10, type));
    // Both refused calls leave the caller's record as it was, here with its initial attack of 0.
    EXPECT_EQ(type.m_nAttack, 0);
    ASSERT_TRUE(UNIT_GetBuiltInTypeValues(9, 9, type));
    EXPECT_EQ(type.m_nShotAttack, 280);
    EXPECT_EQ(type.m_nReach, 20);
    EXPECT_EQ(type.m_nShotSpeed, 180);
    EXPECT_EQ(type.m_nDisplayLimit, 15);
    ASSERT_TRUE(UNIT_GetBuiltInTypeValues(6, 4, type));
    // Type 4 is read for both civilizations because its values differ: divisor 0.02 and attack 75
    // here, 0.05 and 30 for civilization 9.
    EXPECT_EQ(type.m_fFlankDivisor, 0.02);
    EXPECT_EQ(type.m_nAttack, 75);
    ASSERT_TRUE(UNIT_GetBuiltInTypeValues(9, 4, type));
    EXPECT_EQ(type.m_fFlankDivisor, 0.05);
    EXPECT_EQ(type.m_nAttack, 30);
    ASSERT_TRUE(UNIT_GetBuiltInTypeValues(6, 5, type));
    EXPECT_EQ(type.m_fRearDivisor, 0.75);
    // Civilization 6 has built-in values for type 8, although the table's Find returns no record
    // for that pair.
    ASSERT_TRUE(UNIT_GetBuiltInTypeValues(6, 8, type));
    EXPECT_EQ(type.m_nShotSpeed, 90);
    EXPECT_EQ(type.m_fMorale, 0.0);
    ASSERT_TRUE(UNIT_GetBuiltInTypeValues(6, 0, type));
    EXPECT_EQ(type.m_nBlock, 95);
    EXPECT_EQ(type.m_fMaxSpeed, 7.2);
}
