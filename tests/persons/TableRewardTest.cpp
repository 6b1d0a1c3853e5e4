/*
 * Checks two persisted records of the persons rules, the table and the reward, from their byte
 * layout in each version to the values computed from them. The builders TableRecord and
 * RewardRecord lay out a record by hand for a given version. The tests read those bytes into an
 * object, look at its fields and write it back. FixedTable and SampleReward give known starting
 * values, so that an expected number can be worked out by hand. Table construction draws from
 * random stream 0, so a test that compares constructed tables must seed that stream first.
 */
#include "persons/Reward.h"
#include "persons/Table.h"

#include "foundation/RandStream.h"
#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace
{
// A table of the version: fields 2 to 13 (base values, training, experience, archers 21, cavalry 22),
// then what the version holds after them.
std::string TableRecord(int32_t nVersion)
{
    // Multi-byte fields go through Le32 and one-byte fields through Bytes, so the common part is
    // 4+5+4+2+4+1+2 = 22 bytes. The order is the file layout: moving a value here shifts all that
    // follow it.
    std::string s = Le32({nVersion}) + Bytes({1, 2, 3, 4, 5}) + Le32({6}) + Bytes({7, 8}) + Le32({9}) + Bytes({10}) +
                    Bytes({21, 22});
    // Versions 2 and 3 end here with 26 bytes. Later versions replace these four bytes with five
    // and then only append, which gives 27 bytes for version 4 and 31 for version 7.
    if (nVersion <= 3)
        return s + Bytes({30, 31, 32, 33}); // one infantry skill, extra 4, a skipped byte, extra 1
    s += Bytes({23, 24, 25, 26, 27});
    if (nVersion >= 5)
        s += Bytes({28, 29});
    if (nVersion >= 6)
        s += Bytes({40});
    if (nVersion >= 7)
        s += Bytes({41});
    return s;
}

// The constructor's random values give way to the reset set, so two tables from here write
// identical bytes. The refusal test relies on that when it compares against a second FixedTable.
CTable FixedTable()
{
    CTable table;
    table.SetDefaults(false);
    return table;
}
} // namespace

TEST(TableTest, ConstructionDrawsTwelveValuesWithinTheirBounds)
{
    MATH_SeedRandomStream(0, 7);
    // The count is taken after seeding and before construction, so the increase can only come from
    // the constructor.
    const int32_t nBefore = MATH_GetRandomStream(0).GetDraws();
    CTable table;
    EXPECT_GT(MATH_GetRandomStream(0).GetDraws(), nBefore);
    EXPECT_GE(table.m_nTraining, 1);
    EXPECT_LE(table.m_nTraining, 70);
    EXPECT_GE(table.m_nSkillHeavyInfantry, 1);
    EXPECT_LE(table.m_nSkillHeavyInfantry, 60);
    EXPECT_EQ(table.m_nExperience, 70);
    // The same seed gives the same table.
    MATH_SeedRandomStream(0, 7);
    CTable again;
    EXPECT_EQ(WrittenBytes(again), WrittenBytes(table));
}

TEST(TableTest, VersionSevenRoundTripsEveryStoredValue)
{
    CTable table = FixedTable();
    // A negative wide value and a negative one-byte skill show that the sign survives writing and
    // reading at both widths.
    table.m_nBaseValue5 = -123456;
    table.m_nSkillRifle = -3;
    table.m_nSkillKind5 = 99;
    std::string bytes = WrittenBytes(table);
    ASSERT_EQ(bytes.size(), CTable::RECORD_BYTES);
    // The copy starts from random construction, not from the same defaults, so equal bytes
    // afterwards show that the values came from the record.
    CTable copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_EQ(WrittenBytes(copy), bytes);
    EXPECT_EQ(copy.m_nBaseValue5, -123456);
    ExpectFileRoundTrip(table);
    ExpectEveryPrefixFails(bytes, [] { return CTable(); });
}

TEST(TableTest, OlderVersionsReadTheirFieldsAndKeepTheRest)
{
    for (int32_t nVersion : {2, 3})
    {
        CTable table = FixedTable();
        ASSERT_TRUE(ReadFromBytes(table, TableRecord(nVersion))) << nVersion;
        // The single stored infantry byte, 30, fills both the heavy and the light skill. Byte 32
        // is skipped, so extra skill 1 takes 33 and not 32.
        EXPECT_EQ(table.m_nSkillHeavyInfantry, 30);
        EXPECT_EQ(table.m_nSkillLightInfantry, 30);
        EXPECT_EQ(table.m_nSkillExtra4, 31);
        EXPECT_EQ(table.m_nSkillExtra1, 33);
        EXPECT_EQ(table.m_nSkillKind4, 0);
        EXPECT_EQ(table.m_nSkillKind7, 0);
    }
    CTable v4 = FixedTable();
    ASSERT_TRUE(ReadFromBytes(v4, TableRecord(4)));
    EXPECT_EQ(v4.m_nSkillKind7, 27);
    // Version 4 ends before these fields, and they keep the 65 they had before the read. A record
    // that does store a value overrides it, as version 6 does with 40 for kind 5 below.
    EXPECT_EQ(v4.m_nSkillExtra2, 65);
    EXPECT_EQ(v4.m_nSkillExtra3, 65);
    EXPECT_EQ(v4.m_nSkillKind5, 65);
    EXPECT_EQ(v4.m_nSkillRifle, 65);
    CTable v6 = FixedTable();
    ASSERT_TRUE(ReadFromBytes(v6, TableRecord(6)));
    EXPECT_EQ(v6.m_nSkillKind5, 40);
    EXPECT_EQ(v6.m_nSkillRifle, 65);
    CTable v7 = FixedTable();
    ASSERT_TRUE(ReadFromBytes(v7, TableRecord(7)));
    EXPECT_EQ(v7.m_nSkillRifle, 41);
    for (int32_t nVersion : {2, 4, 7})
        ExpectEveryPrefixFails(TableRecord(nVersion), [] { return CTable(); });
}

TEST(TableTest, UnknownVersionsAreRefusedAndChangeNothing)
{
    for (int32_t nVersion : {1, 8, -1})
    {
        CTable table = FixedTable();
        std::string bytes = TableRecord(7);
        // Only the four version bytes of a complete version 7 record are exchanged, so the refusal
        // can't come from a short record. The versions tried lie on both sides of the accepted
        // range 2 to 7.
        bytes.replace(0, 4, Le32({nVersion}));
        EXPECT_FALSE(ReadFromBytes(table, bytes));
        EXPECT_EQ(WrittenBytes(table), WrittenBytes(FixedTable()));
    }
}

TEST(TableTest, UnitKindFactorsAndValues)
{
    CTable table = FixedTable();
    table.m_nSkillRifle = 25;
    // The factor is skill / 50, so 25 gives 0.5. Kinds outside 0 to 7 have no skill and give the
    // neutral 1.0.
    EXPECT_DOUBLE_EQ(table.GetUnitKindFactor(6), 0.5);
    EXPECT_DOUBLE_EQ(table.GetUnitKindFactor(8), 1.0);
    EXPECT_DOUBLE_EQ(table.GetUnitKindFactor(-1), 1.0);
    // Experience 0: its term is negative and raised to 0.01; the value is never below 1.
    table.m_nExperience = 0;
    EXPECT_EQ(table.GetUnitValue(0, false), 1);
    // The reset set: experience 70, training 50, skills 50, base values 65 and 55.
    CTable reset = FixedTable();
    const int32_t nValue = reset.GetUnitValue(0, true);
    // The 60 is the mean of the base values 65 and 55, and the factor is 50 / 50 = 1. With A = 30,
    // B about 1.301 and C about 1.075, the product 0.5 * A * B * C is about 20.99, which the cast
    // cuts to 20.
    const double A = 1.0 * 60 * 0.5;
    const double B = 0.55 * std::log(0.15 * 71);
    const double C = 1.2 * 0.55 * std::log(0.1 * 51);
    EXPECT_EQ(nValue, std::max(1, static_cast<int32_t>(0.5 * A * B * C)));
    EXPECT_EQ(reset.m_nSkillExtra2, 65) << "the reset set leaves extra skill 2";
}

// Every unit kind takes its own skill as its factor, and every kind but 0 squares the training term.
TEST(TableTest, EveryUnitKindTakesItsSkillAndKindsAfterZeroSquareTheTraining)
{
    CTable table = FixedTable();
    table.m_nBaseValue2 = 80;
    table.m_nBaseValue3 = 61;
    table.m_nExperience = 90;
    table.m_nTraining = 60;
    // The position in this array is the unit kind. The order must match GetUnitKindFactor, or the
    // loop below would set one skill and expect the result of another.
    int8_t* apSkills[] = {&table.m_nSkillHeavyInfantry, &table.m_nSkillLightInfantry, &table.m_nSkillCavalry,
                          &table.m_nSkillArcher,        &table.m_nSkillKind4,         &table.m_nSkillKind5,
                          &table.m_nSkillRifle,         &table.m_nSkillKind7};
    for (int32_t nKind = 0; nKind < 8; ++nKind)
        *apSkills[nKind] = static_cast<int8_t>(20 + 10 * nKind);
    const double B = 0.55 * std::log(0.15 * 91);
    const double c = 0.55 * std::log(0.1 * 61);
    for (int32_t nKind = 0; nKind < 8; ++nKind)
    {
        // The 70 is the integer mean of base values 80 and 61, (80 + 61) / 2 = 70.5 cut down. The
        // skills run from 20 for kind 0 to 90 for kind 7, within the range of int8_t.
        const double A = (20 + 10 * nKind) / 50.0 * 70 * 0.5;
        // c is about 0.9946, so squaring changes little, yet the truncated result shows it: kind 1
        // gives about 17.92 and so 17, where the unsquared term would give 18.01 and so 18.
        const double C = 1.2 * (nKind == 0 ? c : c * c);
        EXPECT_EQ(table.GetUnitValue(nKind, false), static_cast<int32_t>(0.5 * A * B * C)) << "kind " << nKind;
    }
    // A kind without a skill weighs 1.
    const double C8 = 1.2 * c * c;
    EXPECT_EQ(table.GetUnitValue(8, false), static_cast<int32_t>(0.5 * (70 * 0.5) * B * C8));
}

TEST(TableTest, ExperienceStaysWithinItsRange)
{
    CTable table = FixedTable();
    // From 70 the sum would be 570 and is held at 100; the second step would reach -400 and is
    // held at 0.
    table.AddExperience(500);
    EXPECT_EQ(table.m_nExperience, 100);
    table.AddExperience(-500);
    EXPECT_EQ(table.m_nExperience, 0);
}

namespace
{
// The total of 1 is deliberately independent of the kills by kind, which add up to 35, so a reader
// or writer that recomputed the total would show. Counters run from 100 to 113, so each tells its
// own index.
CReward SampleReward()
{
    CReward reward;
    for (int32_t i = 0; i < CReward::COUNTER_COUNT; ++i)
        reward.m_anCounters[i] = 100 + i;
    reward.m_nKillsTotal = 1;
    reward.m_nKillsKind2 = 2;
    reward.m_nKillsKind1 = 3;
    reward.m_nKillsKind3 = 4;
    reward.m_nKillsKind4 = 5;
    reward.m_nKillsKind7 = 6;
    reward.m_nKillsKind0 = 7;
    reward.m_nKillsKind6 = 8;
    reward.m_nStars = 3;
    reward.m_nValueR = 9;
    reward.m_nBattlesA = 10;
    reward.m_nBattlesB = 11;
    reward.m_nBonusPoints = 12;
    reward.m_nExtraBonus = 13;
    return reward;
}

// A reward of the version with the counters c[i] = 100 + i and the kills and values of SampleReward.
std::string RewardRecord(int32_t nVersion)
{
    // Counters are not stored in index order: 0 to 5 come first, then 9 to 12, then 13 after the
    // kill total, and 6 to 8 only after the kills of kind 0.
    std::string s = Le32({nVersion, 100, 101, 102, 103, 104, 105, 109, 110, 111, 112, 1, 113, 2, 3, 4});
    // Up to version 2 one value stands where later versions store the kills of kinds 4 and 7. The
    // 777 must not turn up in either; both are expected to stay 0.
    s += nVersion <= 2 ? Le32({777}) : Le32({5, 6});
    s += Le32({7, 106, 107, 108});
    const int64_t added[] = {3, 9, 10, 11, 8, 12, 13};
    // Pairs with added by position: a value is present from its version on. Versions 1 and 2 thus
    // hold 21 values, version 3 holds 22 and version 9 holds 29.
    const int32_t firstVersion[] = {4, 5, 6, 6, 7, 8, 9};
    for (int i = 0; i < 7; ++i)
        if (nVersion >= firstVersion[i])
            s += Le32({added[i]});
    return s;
}
} // namespace

TEST(RewardTest, VersionNineRoundTripsAndIsTheWrittenLayout)
{
    CReward reward = SampleReward();
    std::string bytes = WrittenBytes(reward);
    ASSERT_EQ(bytes.size(), CReward::RECORD_BYTES);
    EXPECT_EQ(bytes, RewardRecord(9));
    CReward copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_EQ(WrittenBytes(copy), bytes);
    ExpectFileRoundTrip(reward);
    ExpectEveryPrefixFails(bytes, [] { return CReward(); });
}

TEST(RewardTest, OlderVersionsReadTheirFields)
{
    for (int32_t nVersion = 1; nVersion <= 9; ++nVersion)
    {
        CReward reward;
        ASSERT_TRUE(ReadFromBytes(reward, RewardRecord(nVersion))) << nVersion;
        EXPECT_EQ(reward.m_anCounters[8], 108);
        EXPECT_EQ(reward.m_nKillsKind0, 7);
        EXPECT_EQ(reward.m_nKillsKind4, nVersion <= 2 ? 0 : 5) << nVersion;
        EXPECT_EQ(reward.m_nKillsKind7, nVersion <= 2 ? 0 : 6) << nVersion;
        EXPECT_EQ(reward.m_nStars, nVersion >= 4 ? 3 : 0);
        EXPECT_EQ(reward.m_nBattlesB, nVersion >= 6 ? 11 : 0);
        EXPECT_EQ(reward.m_nExtraBonus, nVersion >= 9 ? 13 : 0);
        ExpectEveryPrefixFails(RewardRecord(nVersion), [] { return CReward(); });
    }
    for (int32_t nVersion : {0, 10})
    {
        CReward reward;
        std::string bytes = RewardRecord(9);
        bytes.replace(0, 4, Le32({nVersion}));
        EXPECT_FALSE(ReadFromBytes(reward, bytes));
    }
}

TEST(RewardTest, Scores)
{
    CReward zero;
    EXPECT_EQ(zero.GetScore(false), 0);
    EXPECT_EQ(zero.GetScore(true), 0);
    CReward penalty;
    penalty.m_anCounters[6] = 3;
    // Counter 6 weighs -1, so 3 x -1 / 3 = -1: a score may go below zero.
    EXPECT_EQ(penalty.GetScore(false), -1);
    CReward heads;
    heads.m_anCounters[12] = 1;
    // Counter 12 weighs 1000, and 1000 / 3 is cut to 333. Bonus points join after the division,
    // 333 + 2 = 335, and the extra bonus only with the flag, 335 + 7 = 342. The base score takes
    // neither.
    EXPECT_EQ(heads.GetScore(false), 333);
    heads.m_nExtraBonus = 7;
    heads.m_nBonusPoints = 2;
    EXPECT_EQ(heads.GetScore(false), 335);
    EXPECT_EQ(heads.GetScore(true), 342);
    EXPECT_EQ(heads.GetBaseScore(), 333);
}

// Each counter alone at 6, so that every weight shows whole: (6 x weight) / 3 = 2 x weight; the base
// score leaves out the two penalties. Counters 4, 10 and 13 do not count.
TEST(RewardTest, EveryCounterHasItsWeight)
{
    struct SCase
    {
        int32_t nCounter;
        int32_t nScore;
        int32_t nBaseScore;
    };
    // Six also keeps half weights visible: counter 5 weighs 1.5 and gives 3, counter 7 weighs -2.5
    // and gives -5. A count of 1 would lose them in the division by 3.
    const SCase cases[] = {{0, 400, 400}, {1, 400, 400},  {2, 100, 100},    {3, 400, 400}, {4, 0, 0},
                           {5, 3, 3},     {6, -2, 0},     {7, -5, 0},       {8, 600, 600}, {9, 60, 60},
                           {10, 0, 0},    {11, 200, 200}, {12, 2000, 2000}, {13, 0, 0}};
    for (const SCase& c : cases)
    {
        CReward reward;
        reward.m_anCounters[c.nCounter] = 6;
        EXPECT_EQ(reward.GetScore(false), c.nScore) << "counter " << c.nCounter;
        EXPECT_EQ(reward.GetBaseScore(), c.nBaseScore) << "counter " << c.nCounter;
    }
}

TEST(RewardTest, KillsCopyAndAdd)
{
    CReward reward;
    reward.AddKills(5, 4);
    // Kinds 5 and 8 have no kill field of their own here, yet their kills enter the total: 4 + 2 =
    // 6.
    reward.AddKills(8, 2);
    EXPECT_EQ(reward.m_nKillsTotal, 6);
    reward.AddKills(7, 1);
    EXPECT_EQ(reward.m_nKillsKind7, 1);
    EXPECT_EQ(reward.m_nKillsTotal, 7);

    CReward copy;
    copy.CopyFrom(SampleReward());
    EXPECT_EQ(copy.m_anCounters[13], 113);
    EXPECT_EQ(copy.m_nStars, 3);
    // CopyFrom takes the counters and stars but leaves the kill total and battles at the target's
    // own values, here the 0 of a new reward.
    EXPECT_EQ(copy.m_nKillsTotal, 0);
    EXPECT_EQ(copy.m_nBattlesA, 0);

    CReward sum = SampleReward();
    sum.Add(SampleReward());
    EXPECT_EQ(sum.m_anCounters[0], 200);
    EXPECT_EQ(sum.m_nKillsKind6, 16);
    EXPECT_EQ(sum.m_nKillsKind4, 5) << "kinds 4 and 7 are not added";
    // Add leaves the battles at 10 instead of summing to 20, while counters and kills of kind 6 do
    // double.
    EXPECT_EQ(sum.m_nBattlesA, 10);
}

// The campaign's and the battle's shares of a victory count a division type's kills as one kind.
TEST(RewardTest, KillKindOfDivisionType)
{
    // Types 3 and 4 are the ones that change number, to kinds 6 and 3. Types outside 1 to 4 fall
    // back to kind 0.
    const std::pair<int32_t, int32_t> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 6}, {4, 3}, {5, 0}, {8, 0}};
    for (const auto& [nType, nKind] : cases)
        EXPECT_EQ(CReward::GetKillKindOfDivisionType(nType), nKind) << "division type " << nType;
}
