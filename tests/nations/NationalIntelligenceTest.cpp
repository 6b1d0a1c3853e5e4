#include "nations/NationalIntelligence.h"
#include "nations/NationAIData.h"

#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The fields of a version-1 or -2 record from item 2 to the strength table, with the value i + 100
// for the i-th int, so that each member can be told by where it came from.
std::string IntelligenceFields()
{
    std::string s;
    for (int64_t i = 0; i < 24 + 35; ++i)
        s += Le32({100 + i});
    return s;
}

CNationalIntelligence Filled()
{
    CNationalIntelligence intelligence;
    for (int32_t nRow = 0; nRow < CNationalIntelligence::STRENGTH_ROWS; ++nRow)
        for (int32_t nLevel = 0; nLevel < RELATION_LEVEL_COUNT; ++nLevel)
            intelligence.m_anStrength[nRow][nLevel] = 10 * nRow + nLevel + 1;
    intelligence.m_anReservedA[0] = 3;
    intelligence.m_anReservedA[5] = 8;
    intelligence.m_anReservedF[0] = 11;
    intelligence.m_anReservedF[1] = 12;
    intelligence.m_nTargetEnemyID = 6;
    intelligence.m_nSecondTargetEnemyID = 7;
    intelligence.m_dwSituationFlags = 0x804;
    intelligence.m_listEnemyArmies.Add(40);
    intelligence.m_listAllArmies.Add(40);
    intelligence.m_listAllArmies.Add(41);
    return intelligence;
}

// Own power S, enemies E, friends of enemies, friendly nations.
CNationalIntelligence WithPowers(int32_t nOwn, int32_t nEnemies, int32_t nFriendsOfEnemies, int32_t nFriendly)
{
    CNationalIntelligence intelligence;
    int32_t* anPower = intelligence.m_anStrength[CNationalIntelligence::STRENGTH_MILITARY_POWER];
    anPower[RELATION_SELF] = nOwn;
    anPower[RELATION_AT_WAR] = nEnemies;
    anPower[RELATION_FRIEND_OF_ENEMY] = nFriendsOfEnemies;
    anPower[RELATION_FRIENDLY] = nFriendly;
    return intelligence;
}
} // namespace

TEST(NationalIntelligenceTest, RoundTripsByteForByteAndTheSecondCopyOfATwiceStoredValueWins)
{
    CNationalIntelligence intelligence = Filled();
    const std::string bytes = WrittenBytes(intelligence);
    EXPECT_EQ(bytes.size(), 4u + 59 * 4 + 3 * 8 + 3 * 4);
    CNationalIntelligence copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_EQ(WrittenBytes(copy), bytes);
    EXPECT_EQ(copy.m_anReservedF[0], 11);
    EXPECT_EQ(copy.m_anReservedF[1], 12);
    EXPECT_EQ(copy.m_anStrength[4][6], 47);
    EXPECT_EQ(copy.m_listAllArmies.GetCount(), 2);
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<CNationalIntelligence>(); });

    // Item 13 holds the last reserved A value again and item 19 the first reserved F value: on
    // reading the later copy stands.
    CNationalIntelligence fixture;
    ASSERT_TRUE(ReadFromBytes(fixture, Le32({2}) + IntelligenceFields() + EMPTY_LIST + EMPTY_LIST + EMPTY_LIST));
    EXPECT_EQ(fixture.m_anReservedA[5], 111);
    EXPECT_EQ(fixture.m_anReservedF[0], 117);
    EXPECT_EQ(fixture.m_anReservedF[1], 113);
    EXPECT_EQ(fixture.m_nTargetEnemyID, 112);
    EXPECT_EQ(fixture.m_anReservedE[1], 118);
    EXPECT_EQ(fixture.m_anReservedE[0], 119);
    EXPECT_EQ(fixture.m_dwSituationFlags, 123u);
    // The table comes column by column.
    EXPECT_EQ(fixture.m_anStrength[1][0], 125);
    EXPECT_EQ(fixture.m_anStrength[0][1], 129);
}

TEST(NationalIntelligenceTest, VersionOneTakesOnlyEmptyArmyListsAndOtherVersionsAreRefused)
{
    CNationalIntelligence old;
    ASSERT_TRUE(ReadFromBytes(old, Le32({1}) + IntelligenceFields() + EMPTY_LIST + EMPTY_LIST + EMPTY_LIST));
    EXPECT_EQ(old.m_nVersion, 1);
    EXPECT_EQ(old.m_nMaxOtherPower, 105);
    // Whole army records cannot be taken from the intelligence alone.
    CNationalIntelligence withArmies;
    EXPECT_FALSE(
        ReadFromBytes(withArmies, Le32({1}) + IntelligenceFields() + Le32({1, 1, 99}) + EMPTY_LIST + EMPTY_LIST));
    for (int32_t nVersion : {0, 3})
    {
        CNationalIntelligence other;
        EXPECT_FALSE(
            ReadFromBytes(other, Le32({nVersion}) + IntelligenceFields() + EMPTY_LIST + EMPTY_LIST + EMPTY_LIST));
    }
}

TEST(NationalIntelligenceTest, ResetKeepsTheSecondReservedPairAndEmptiesTheArmies)
{
    CNationalIntelligence intelligence = Filled();
    intelligence.Reset();
    EXPECT_EQ(intelligence.m_anReservedF[0], 11);
    EXPECT_EQ(intelligence.m_anReservedF[1], 12);
    EXPECT_EQ(intelligence.m_nMinOtherPower, 9999999);
    EXPECT_EQ(intelligence.m_nTargetEnemyID, -1);
    EXPECT_EQ(intelligence.m_dwSituationFlags, 0u);
    EXPECT_EQ(intelligence.m_anStrength[2][3], 0);
    EXPECT_TRUE(intelligence.m_listAllArmies.IsEmpty());
}

TEST(NationalIntelligenceTest, BlendWeighsPowerDefenceAndLeadersAndLeavesTheLastColumn)
{
    CNationalIntelligence intelligence;
    for (int32_t nLevel = 0; nLevel < RELATION_LEVEL_COUNT; ++nLevel)
    {
        intelligence.m_anStrength[CNationalIntelligence::STRENGTH_MILITARY_POWER][nLevel] = 600;
        intelligence.m_anStrength[CNationalIntelligence::STRENGTH_DEFENCE][nLevel] = 301;
        intelligence.m_anStrength[CNationalIntelligence::STRENGTH_LEADERS][nLevel] = 60;
    }
    intelligence.Blend(1.5, 1.0, 0.5);
    for (int32_t nLevel = 0; nLevel <= RELATION_SELF; ++nLevel)
        EXPECT_EQ(intelligence.GetStrength(CNationalIntelligence::STRENGTH_BLEND, nLevel), 300 + 100 + 10) << nLevel;
    EXPECT_EQ(intelligence.GetStrength(CNationalIntelligence::STRENGTH_BLEND, RELATION_NONE), 0);
    // Weights of no sum leave the blend as it was instead of dividing by nothing.
    intelligence.Blend(0.0, 0.0, 0.0);
    EXPECT_EQ(intelligence.GetStrength(CNationalIntelligence::STRENGTH_BLEND, RELATION_SELF), 410);
}

TEST(NationalIntelligenceTest, AssessGivesTheBandOfTheTable)
{
    struct SCase
    {
        int32_t nOwn, nEnemies, nFriendsOfEnemies, nFriendly, nDepth;
        double d;
        DWORD dwBand;
    };
    const SCase aCases[] = {
        // Without power, or without enemies: by the size of the own power alone.
        {0, 5000, 0, 0, 5, 1.0, NATION_BAND_WEAKER},
        {1000, 0, 0, 0, 5, 1.0, NATION_BAND_WEAKER},
        {1001, 0, 0, 0, 5, 1.0, NATION_BAND_EVEN},
        // Depth 1: R1 alone (R1 = S d / (E + 1)).
        {3100, 999, 0, 0, 1, 1.0, NATION_BAND_FAR_STRONGER},
        {3000, 999, 0, 0, 1, 1.0, NATION_BAND_STRONGER},
        {2000, 999, 0, 0, 1, 1.0, NATION_BAND_EVEN},
        {700, 999, 0, 0, 1, 1.0, NATION_BAND_WEAKER},
        {100, 999, 0, 0, 1, 1.0, NATION_BAND_WEAKER},
        {6000, 999, 0, 0, 1, 0.5, NATION_BAND_STRONGER},
        // Depth 5: R2 = (S + friendly) d / (friends of enemies + E + 1) within the row of R1.
        {4000, 999, 1000, 0, 5, 1.0, NATION_BAND_STRONGER},
        {4000, 999, 4000, 0, 5, 1.0, NATION_BAND_WEAKER},
        {4000, 999, 9000, 0, 5, 1.0, NATION_BAND_FAR_WEAKER},
        {500, 999, 0, 5000, 5, 1.0, NATION_BAND_STRONGER},
        {500, 999, 0, 0, 5, 1.0, NATION_BAND_FAR_WEAKER},
    };
    for (const SCase& c : aCases)
    {
        CNationalIntelligence intelligence = WithPowers(c.nOwn, c.nEnemies, c.nFriendsOfEnemies, c.nFriendly);
        intelligence.m_dwSituationFlags = 0x1800;
        intelligence.Assess(c.nDepth, c.d);
        EXPECT_EQ(intelligence.m_dwSituationFlags, c.dwBand)
            << c.nOwn << " against " << c.nEnemies << " depth " << c.nDepth;
    }
}

TEST(NationAIDataTest, RoundTripsByteForByteAndOlderVersionsStopWhereTheyEnded)
{
    CNationAIData data;
    data.m_nNationID = 4;
    data.m_listPopulationHistory.Add(5000);
    data.m_listRecentRefusals.Add(2);
    data.m_listRecentPeace.Add(3);
    data.m_listRecentTreatyBreaks.Add(6);
    data.m_listReserved.Add(9);
    data.m_anReserved[2] = 17;
    data.m_CauseEffects.Add(0x401u, 4, 2, -5, CDate(1550, 2, 1, 0, 0), CDate(1550, 2, 1, 0, 0));
    const std::string bytes = WrittenBytes(data);
    CNationAIData copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_EQ(WrittenBytes(copy), bytes);
    EXPECT_EQ(copy.m_CauseEffects.GetCount(), 1);
    EXPECT_EQ(copy.m_anReserved[2], 17);

    // The same bytes as an older version: the history record, the version, then its lists only.
    CHistoryRecord base;
    base.m_nNationID = 4;
    const std::string history = WrittenBytes(base);
    const std::string population = Le32({1, 1, 5000});
    const std::string refusals = Le32({1, 1, 2});
    struct SCase
    {
        int32_t nVersion;
        std::string tail;
        int32_t nRefusals;
    };
    const SCase aCases[] = {{1, population, 0},
                            {2, population + refusals + EMPTY_LIST, 1},
                            {3, population + refusals + EMPTY_LIST + Le32({1, 1, 8}), 1},
                            {4, population + refusals + EMPTY_LIST + EMPTY_LIST + Le32({1, 1, 6}), 1},
                            {5, population + refusals + EMPTY_LIST + EMPTY_LIST + EMPTY_LIST + Le32({0, 0, 3, 0}), 1}};
    for (const SCase& c : aCases)
    {
        CNationAIData old;
        ASSERT_TRUE(ReadFromBytes(old, history + Le32({c.nVersion}) + c.tail)) << c.nVersion;
        EXPECT_EQ(old.m_listPopulationHistory.GetCount(), 1);
        EXPECT_EQ(old.m_listRecentRefusals.GetCount(), c.nRefusals);
        EXPECT_EQ(old.m_anReserved[2], c.nVersion >= 5 ? 3 : 0);
    }
    CNationAIData unknown;
    EXPECT_FALSE(ReadFromBytes(unknown, history + Le32({7}) + bytes.substr(history.size() + 4)));
    // A friendliness change: version, id, cause, the two dates, the two nations and the amount. One
    // of another record version fails the list, and the list the AI data.
    CCauseEffectList changes;
    const std::string change = Le32({2, 1, 0x400}) + Le32({2, 1550, 1, 1, 0, 0, 2, 1550, 2, 1, 0, 0}) + Le32({3, 4, 2});
    ASSERT_TRUE(ReadFromBytes(changes, Le32({1, 1}) + change));
    const CCauseEffect& read = changes.GetRecords()[0];
    EXPECT_EQ(read.m_nAmount, 2);
    EXPECT_EQ(read.m_nNationID, 3);
    EXPECT_EQ(read.m_nOtherNationID, 4);
    EXPECT_EQ(read.m_dateCause.GetMonth(), 1);
    EXPECT_EQ(read.m_dateEffect.GetMonth(), 2);
    EXPECT_EQ(WrittenBytes(changes), Le32({1, 1}) + change);
    EXPECT_FALSE(ReadFromBytes(changes, Le32({1, 1, 3}) + change.substr(4)));
    EXPECT_FALSE(ReadFromBytes(changes, Le32({2, 1}) + change));
    EXPECT_EQ(changes.GetCount(), 1);
    // A list read into one that holds records comes after them.
    ASSERT_TRUE(ReadFromBytes(changes, Le32({1, 1}) + change));
    EXPECT_EQ(changes.GetCount(), 2);
    // Before it is read or written a record holds -1 throughout; reading gives it its version.
    const CCauseEffect fresh;
    EXPECT_EQ(std::vector<int32_t>({fresh.m_nVersion, fresh.m_nID, fresh.m_nCause, fresh.m_nNationID,
                                    fresh.m_nOtherNationID, fresh.m_nAmount}),
              std::vector<int32_t>(6, -1));
    EXPECT_EQ(changes.GetRecords()[0].m_nVersion, CCauseEffect::WRITE_VERSION);
}

TEST(NationAIDataTest, NewTurnAgesTheRecentListsAndForgetsChangesOlderThanSixMonths)
{
    CNationAIData data;
    data.m_listRecentRefusals.Add(3);
    data.m_listRecentPeace.Add(5);
    const CDate today(1550, 6, 15, 0, 0);
    data.m_CauseEffects.Add(0x401u, 1, 3, 5, CDate(1549, 12 - 1, 30, 0, 0), today);
    data.m_CauseEffects.Add(0x401u, 1, 3, 7, CDate(1550, 0, 15, 0, 0), today);
    data.m_CauseEffects.Add(0x401u, 1, 4, 9, CDate(1550, 3, 1, 0, 0), today);
    data.NewTurn(today);
    // Dated exactly six months back stays; before it goes.
    EXPECT_EQ(data.m_CauseEffects.GetCount(), 2);
    EXPECT_EQ(data.SumCauseEffects(0, 0x401u, today, 3), 7);
    EXPECT_EQ(data.SumCauseEffects(0, 0x2, today, 3), 0);
    for (int32_t nTurn = 1; nTurn < 8; ++nTurn)
        data.NewTurn(today);
    EXPECT_EQ(data.m_listRecentRefusals.GetCount(), 8);
    EXPECT_FALSE(data.m_listRecentRefusals.Contains(3)) << "dropped by the eighth turn";
    EXPECT_EQ(data.m_listRecentPeace.GetCount(), 6);
    EXPECT_FALSE(data.m_listRecentPeace.Contains(5));
    EXPECT_EQ(data.m_listRecentTreatyBreaks.GetCount(), 6);
}
