/*
 * Checks how a territory record is read and written across its versions, how owner, lock and
 * castle act together, and how a list of territories searches, filters and stores itself. The
 * record tests feed bytes built by one helper through a memory stream, then compare fields, stream
 * position and rewritten bytes. The world map tests set an id first, because names, keys, castles
 * and owners are derived from it. The list tests share a fixture that owns the territories, while
 * the lists under test hold plain pointers to them.
 */
#include "castles/Territory.h"
#include "castles/TerritoryList.h"

#include "CastleFixtures.h"
#include "support/EditionScope.h"
#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

namespace
{
// A territory record of a version up to 11 with distinct values in every field it holds.
std::string TerritoryRecord(int32_t nVersion)
{
    // The blocks below stand in byte order, not in order of version: the nation word that came
    // with version 3 precedes the map point of version 2. Swapping the first two blocks would
    // shift both fields for every version from 3 up.
    std::string s = Le32({nVersion, 41, 7});
    if (nVersion >= 3)
        s += Le32({5});
    if (nVersion >= 2)
        s += Le32({300, 400});
    if (nVersion >= 4)
        s += Byte(1);
    if (nVersion >= 5)
        s += Le32({44});
    // Five values, a flag, the progress, two raw points, then the amount 80 and the sub id 3. Each
    // raw point takes three words, the first of which the reader skips; 99 there shows whether it
    // leaks into a coordinate. 501 and 502 differ from the default of 500, so a field that was not
    // read would stand out.
    if (nVersion >= 6)
        s += Le32({501, 2, 3, 502, 4}) + Byte(1) + Le32({66}) + Le32({99, 10, 20}) + Le32({99, 30, 40}) + Le32({80, 3});
    if (nVersion >= 7)
        s += Byte(1);
    if (nVersion >= 8)
        s += Le32({1, 0, 0, 1, 11, 12}); // point list: version, reference point, one point
    if (nVersion >= 9)
        s += Byte(1);
    // The kind and the development type 9, a date of six words with the year 1550 second, then the
    // build months 6 and the second castle 12.
    if (nVersion >= 10)
        s += Le32({TERRITORY_KIND_DEVELOPMENT, 9}) + Le32({2, 1550, 3, 2, 10, 0}) + Le32({6, 12});
    if (nVersion >= 11)
        s += Sz("Hill");
    return s;
}

// Version 1 holds just three words, so whatever the later versions added must keep the value the
// constructor gave it.
TEST(TerritoryTest, VersionOneKeepsEveryDefaultButIdAndCastle)
{
    CTerritory territory;
    ASSERT_TRUE(ReadFromBytes(territory, TerritoryRecord(1)));
    EXPECT_EQ(territory.m_nTerritoryID, 41);
    EXPECT_EQ(territory.m_nCastleID, 7);
    EXPECT_EQ(territory.m_nNationID, -1);
    EXPECT_STREQ(territory.m_strName.GetText(), "Unknown Territory");
    EXPECT_EQ(territory.m_Date.GetYear(), 1542);
    EXPECT_EQ(territory.m_Date.GetMonth(), 0);
    EXPECT_EQ(territory.m_Date.GetDay(), 1);
    EXPECT_EQ(territory.m_Date.GetHour(), 8);
    EXPECT_EQ(territory.m_nValue1, 500);
    EXPECT_EQ(territory.m_nValue2Limit, 500);
    EXPECT_EQ(territory.m_nBuildMonths, -1);
    EXPECT_EQ(territory.m_nSubID, -1);
    EXPECT_EQ(territory.m_ptMapPosition, CPoint2i(0, 0));
}

TEST(TerritoryTest, VersionElevenReadsEveryFieldAndWritesTheSameBytes)
{
    CTerritory territory;
    const std::string bytes = TerritoryRecord(11);
    ASSERT_TRUE(ReadFromBytes(territory, bytes));
    EXPECT_EQ(territory.m_nNationID, 5);
    EXPECT_EQ(territory.m_ptMapPosition, CPoint2i(300, 400));
    EXPECT_TRUE(territory.m_bOwnerLocked);
    EXPECT_EQ(territory.m_nValue4, 44);
    EXPECT_EQ(territory.m_nValue2Limit, 502);
    EXPECT_EQ(territory.m_nProgress, 66);
    EXPECT_EQ(territory.m_ptPoint, CPoint2i(10, 20));
    EXPECT_EQ(territory.m_ptCenter, CPoint2i(30, 40));
    EXPECT_EQ(territory.m_nAmount, 80);
    EXPECT_EQ(territory.m_nSubID, 3);
    EXPECT_EQ(territory.m_ptList.GetCount(), 1);
    EXPECT_EQ(territory.m_dwKindFlags, TERRITORY_KIND_DEVELOPMENT);
    EXPECT_EQ(territory.m_nDevelopmentType, 9);
    EXPECT_EQ(territory.m_Date.GetYear(), 1550);
    EXPECT_EQ(territory.m_nBuildMonths, 6);
    EXPECT_EQ(territory.m_nSecondCastleID, 12);
    EXPECT_STREQ(territory.m_strName.GetText(), "Hill");
    // The skipped words of the raw points were 99; the writer writes 0 there.
    std::string expected = bytes;
    // (after the five words, the map point, the lock, value 4, five values, a flag and the progress)
    expected.replace(54, 4, Le32({0}));
    // The second point follows the three words of the first, so its skipped word lies at 54 + 12 =
    // 66.
    expected.replace(66, 4, Le32({0}));
    EXPECT_EQ(WrittenBytes(territory), expected);
    // The factory supplies a fresh territory, so nothing read from one cut-off record can carry
    // over into the next attempt.
    ExpectEveryPrefixFails(expected, [] { return std::make_unique<CTerritory>(); });
}

TEST(TerritoryTest, EveryVersionReadsWhatItHoldsAndNothingMore)
{
    for (int32_t nVersion = 1; nVersion <= 11; ++nVersion)
    {
        const std::string bytes = TerritoryRecord(nVersion);
        CTerritory territory;
        CFileStream stream;
        stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
        EXPECT_TRUE(territory.Read(stream)) << nVersion;
        // The reader must stop exactly at the end of the record. One byte too many or too few
        // would misplace whatever is stored after it in the same stream.
        EXPECT_EQ(stream.GetPosition(), bytes.size()) << nVersion;
        // The nation word arrives with version 3, so versions 1 and 2 leave the default of -1.
        EXPECT_EQ(territory.m_nNationID, nVersion >= 3 ? 5 : -1) << nVersion;
    }
}

TEST(TerritoryTest, UnknownVersionsAreRefusedAndChangeNothing)
{
    for (int32_t nVersion : {0, 12, -1})
    {
        CTerritory territory;
        // A value other than the default, so that both a reset and an overwrite by the record's 41
        // would be noticed. The version has to be checked before any field is stored.
        territory.m_nTerritoryID = 3;
        EXPECT_FALSE(ReadFromBytes(territory, Le32({nVersion, 41, 7, 5})));
        EXPECT_EQ(territory.m_nTerritoryID, 3);
        EXPECT_EQ(territory.m_nCastleID, -1);
    }
}

// The result is the unclamped difference while the stored amount stops at 0: 20 - 30 returns -10,
// which tells the caller that 10 could not be covered.
TEST(TerritoryTest, ReduceAmountReturnsTheDifferenceAndStopsAtZero)
{
    CTerritory territory;
    territory.m_nAmount = 20;
    EXPECT_EQ(territory.ReduceAmount(30), -10);
    EXPECT_EQ(territory.m_nAmount, 0);
    territory.m_nAmount = 20;
    EXPECT_EQ(territory.ReduceAmount(5), 15);
    EXPECT_EQ(territory.m_nAmount, 15);
}

TEST(TerritoryTest, BattleMapNameByIdAndChance)
{
    CTerritory territory;
    struct SCase
    {
        int32_t nID;
        int32_t nChance;
        const char* pExpected;
    };
    // Ids 1-16 give C with the same number, 17-30 give F with the id less 16 (30 becomes F14), and
    // 31-33 give S with the id less 30. Ids outside 1-33 fall back to F1. The entry for 18 has a
    // chance of 101 and still gives F2, so the substitution leaves the F range alone.
    const SCase cases[] = {
        {3, 0, "bttl_data_TerrainData_Bexa_C3"},    {16, 0, "bttl_data_TerrainData_Bexa_C16"},
        {17, 0, "bttl_data_TerrainData_Bexa_F1"},   {0, 0, "bttl_data_TerrainData_Bexa_F1"},
        {18, 101, "bttl_data_TerrainData_Bexa_F2"}, {30, 0, "bttl_data_TerrainData_Bexa_F14"},
        {31, 0, "bttl_data_TerrainData_Bexa_S1"},   {33, 0, "bttl_data_TerrainData_Bexa_S3"},
        {34, 0, "bttl_data_TerrainData_Bexa_F1"},
    };
    for (const SCase& c : cases)
    {
        territory.m_nTerritoryID = c.nID;
        EXPECT_EQ(territory.GetBattleMapName(c.nChance), c.pExpected) << c.nID;
    }
    // A chance of 101 always substitutes: ids 1-10 become fields 9-11, ids 11-16 fields 12-14.
    for (int32_t nSeed = 1; nSeed <= 20; ++nSeed)
    {
        // The pick among the three fields is random, so the test accepts each of them and repeats
        // over twenty fixed seeds to stay reproducible.
        MATH_SeedRandomStream(0, static_cast<DWORD>(nSeed));
        territory.m_nTerritoryID = 4;
        const std::string low = territory.GetBattleMapName(101);
        EXPECT_TRUE(low == "bttl_data_TerrainData_Bexa_F9" || low == "bttl_data_TerrainData_Bexa_F10" ||
                    low == "bttl_data_TerrainData_Bexa_F11")
            << low;
        territory.m_nTerritoryID = 12;
        const std::string high = territory.GetBattleMapName(101);
        EXPECT_TRUE(high == "bttl_data_TerrainData_Bexa_F12" || high == "bttl_data_TerrainData_Bexa_F13" ||
                    high == "bttl_data_TerrainData_Bexa_F14")
            << high;
    }
}

TEST(TerritoryTest, OwnerChangeRespectsTheLockAndHandsACastleOver)
{
    CTestCastleCampaign campaign;
    campaign.Nation(2);
    auto pCastle = MakeCastle(7);
    campaign.AddCastle(*pCastle, -1);

    // Castle 7 and nation 2 both exist, so the lock alone can stop this change, and it must hold
    // for the castle as well as the territory.
    CTerritory locked;
    locked.m_pCampaignData = &campaign;
    locked.m_nCastleID = 7;
    locked.m_bOwnerLocked = true;
    locked.SetOwnerNation(2);
    EXPECT_EQ(locked.m_nNationID, -1);
    EXPECT_EQ(pCastle->GetNationID(), -1);

    CTerritory free;
    free.SetOwnerNation(9); // no castle: stored even though no such nation exists
    EXPECT_EQ(free.m_nNationID, 9);

    CTerritory ofCastle;
    ofCastle.m_pCampaignData = &campaign;
    ofCastle.m_nCastleID = 7;
    ofCastle.SetOwnerNation(9); // unknown nation: nothing
    EXPECT_EQ(ofCastle.m_nNationID, -1);
    ofCastle.SetOwnerNation(2);
    EXPECT_EQ(ofCastle.m_nNationID, 2);
    EXPECT_EQ(pCastle->GetNationID(), 2);
    // The campaign is shared by the locked territory and the one of the castle, so a count of 1
    // shows that neither the locked attempt nor the unknown nation 9 reached it.
    EXPECT_EQ(campaign.m_nOwnerChanges, 1);
}

TEST(TerritoryTest, StrengthRatioStaysFiniteWithoutEnemies)
{
    CTestCastleCampaign campaign;
    CTerritory territory;
    territory.m_pCampaignData = &campaign;
    // The second part of the key is a relation mask: 32 yields the nation's own strength and 1
    // that of its enemies, so the ratio is 300 / 120 = 2.5.
    campaign.m_armyStrength[{2, 32}] = 300;
    campaign.m_armyStrength[{2, 1}] = 120;
    int32_t nEnemy = -1;
    int32_t nOwn = -1;
    EXPECT_DOUBLE_EQ(territory.GetStrengthRatio(2, 3, &nEnemy, &nOwn), 2.5);
    EXPECT_EQ(nEnemy, 120);
    EXPECT_EQ(nOwn, 300);
    EXPECT_EQ(campaign.m_nLastMoveTime, 2700);
    campaign.m_armyStrength.erase({2, 1});
    // With no enemy strength the divisor acts as 1, so the ratio is the own strength itself, 300.
    // Both output pointers may be null.
    EXPECT_EQ(territory.GetStrengthRatio(2, 3, nullptr, nullptr), 300.0);
    campaign.m_armyStrength.clear();
    EXPECT_EQ(territory.GetStrengthRatio(2, 3, &nEnemy, &nOwn), 0.0);
    // The call with null pointers left the earlier 120 in this variable, so 0 proves that the
    // output is written even when there is no strength at all.
    EXPECT_EQ(nEnemy, 0);
}

TEST(TerritoryTest, TextKeysOfTheSecondWorldMap)
{
    CTerritory territory;
    // Ids 25-30 count up from RANDOM_01, the id less 24. Ids 17 and 0 share one key, as id 17 is
    // also the one used for ids without a name of their own.
    const std::pair<int32_t, const char*> names[] = {
        {18, "WELMORTAVISK"}, {24, "WOLMERVIN"}, {25, "RANDOM_01"}, {30, "RANDOM_06"},
        {31, "TRELLOVSKAND"}, {33, "DRAVELISK"}, {17, "KORVALT"},   {0, "KORVALT"},
    };
    for (const auto& [nID, pKey] : names)
    {
        territory.m_nTerritoryID = nID;
        EXPECT_EQ(territory.GetLocalNameKey(), std::string("LOCALTEXT_Bexa_TERRITORY_NAME_") + pKey) << nID;
    }
    territory.m_nTerritoryID = 33;
    EXPECT_EQ(territory.GetDescriptionKey(), "LOCALTEXT_Bexa_WRLD2_TERRITORY_DESC_ID33");
    territory.m_nTerritoryID = 34;
    EXPECT_EQ(territory.GetDescriptionKey(), "LOCALTEXT_Bexa_WRLD2_TERRITORY_DESC_DEFAULT");
}

TEST(TerritoryTest, SecondWorldMapSetUpOnlyInBexa)
{
    {
        // The inner block ends this edition's scope before the other edition is set further down.
        CEditionScope bexa(EDITION_FLAG_BEXA);
        CTerritory territory;
        EXPECT_EQ(territory.m_nCastleID, -1) << "no id yet";
        struct SCase
        {
            int32_t nID, nCastle, nSecond, nOwner;
            bool bLocked;
        };
        const SCase cases[] = {{1, 12, -1, 7, false},  {16, 26, -1, 2, false}, {17, -1, 11, 10, false},
                               {25, -1, -1, -1, true}, {30, -1, -1, 10, true}, {33, -1, 26, 3, false}};
        for (const SCase& c : cases)
        {
            CTerritory t;
            // The id has to be set before the four calls, since each looks up its value by it. Id
            // 17 has no castle of its own but a second castle 11; id 30 has both an owner and a
            // lock.
            t.m_nTerritoryID = c.nID;
            t.SetWorld2Castle();
            t.SetWorld2SecondCastle();
            t.SetWorld2Owner();
            t.SetWorld2Lock();
            EXPECT_EQ(t.m_nCastleID, c.nCastle) << c.nID;
            EXPECT_EQ(t.m_nSecondCastleID, c.nSecond) << c.nID;
            EXPECT_EQ(t.m_nNationID, c.nOwner) << c.nID;
            EXPECT_EQ(t.m_bOwnerLocked, c.bLocked) << c.nID;
        }
    }
    CEditionScope cirn(EDITION_FLAG_CIRN);
    CTerritory territory;
    territory.m_nTerritoryID = 1;
    territory.SetWorld2Castle();
    territory.SetWorld2Owner();
    // In this edition the calls leave the defaults alone, although id 1 would get castle 12 and
    // owner 7 in the other.
    EXPECT_EQ(territory.m_nCastleID, -1);
    EXPECT_EQ(territory.m_nNationID, -1);
}

// A list of territories at given centres, owned by the test.
class TerritoryListTest : public ::testing::Test
{
protected:
    CTerritory* AddAt(int32_t nID, CPoint2i center, DWORD dwKind = TERRITORY_KIND_GATE)
    {
        // The vector may move its elements as it grows, but the territories stay where they are on
        // the heap, so the raw pointers in the list and in the tests stay valid.
        m_owned.push_back(std::make_unique<CTerritory>());
        CTerritory* p = m_owned.back().get();
        p->m_nTerritoryID = nID;
        p->m_ptCenter = center;
        p->m_dwKindFlags = dwKind;
        p->m_pCampaignData = &m_campaign;
        m_list.Add(p);
        return p;
    }

    // Members are destroyed in reverse order: the list goes first, then the territories it points
    // to, and last the campaign the territories point to. Keep this order when adding members.
    CTestCastleCampaign m_campaign;
    std::vector<std::unique_ptr<CTerritory>> m_owned;
    CTerritoryList m_list;
};

TEST_F(TerritoryListTest, HighestIdAndRandomPick)
{
    // An empty list has no highest id and nothing to draw, so the results are -1 and null.
    EXPECT_EQ(m_list.GetHighestID(), -1);
    EXPECT_EQ(m_list.GetRandom(), nullptr);
    CTerritory* pFirst = AddAt(3, {0, 0});
    for (int32_t nSeed = 1; nSeed < 10; ++nSeed)
        EXPECT_EQ(m_list.GetRandom(), pFirst);
    AddAt(9, {0, 0});
    AddAt(4, {0, 0});
    EXPECT_EQ(m_list.GetHighestID(), 9);
    // Over many draws the first comes back twice as often as each other one (k 0 and 1).
    int32_t anCounts[3] = {};
    MATH_SeedRandomStream(0, 5);
    for (int32_t i = 0; i < 4000; ++i)
    {
        CTerritory* p = m_list.GetRandom();
        anCounts[p->m_nTerritoryID == 3 ? 0 : (p->m_nTerritoryID == 9 ? 1 : 2)]++;
    }
    // With three territories the expected split of 4000 draws is about 2000, 1000 and 1000. The
    // bound of one and a half times, about 1500, leaves room for chance yet would fail an even
    // draw.
    EXPECT_GT(anCounts[0], anCounts[1] * 3 / 2);
    EXPECT_GT(anCounts[1], 0);
    EXPECT_GT(anCounts[2], 0);
}

TEST_F(TerritoryListTest, NearestIsStrictlyWithinAndRangeIsInclusive)
{
    AddAt(1, {10, 0});
    CTerritory* pNear = AddAt(2, {0, 6});
    AddAt(3, {6, 0}); // as near as the second: the earlier one wins
    AddAt(4, {3, 3}, TERRITORY_KIND_VILLAGE);
    EXPECT_EQ(m_list.FindNearest({0, 0}, TERRITORY_KIND_GATE, 10, -1, 0), pNear);
    // The nearest gates lie exactly 6 away, so a limit of 6 finds none. The range query below does
    // take the gate exactly 10 away, which makes its count 3; the village is closer but of another
    // kind.
    EXPECT_EQ(m_list.FindNearest({0, 0}, TERRITORY_KIND_GATE, 6, -1, 0), nullptr);
    CTerritoryList inRange;
    m_list.CollectInRange({0, 0}, inRange, 10, TERRITORY_KIND_GATE, -1, 0);
    EXPECT_EQ(inRange.GetCount(), 3);
    CTerritoryList villages;
    m_list.CollectByKind(villages, TERRITORY_KIND_VILLAGE, -1, 0);
    ASSERT_EQ(villages.GetCount(), 1);
    EXPECT_EQ((*villages.begin())->m_nTerritoryID, 4);
}

TEST_F(TerritoryListTest, RelationFilterPassesTerritoriesWithoutCastle)
{
    auto pCastle = MakeCastle(20);
    m_campaign.Nation(1);
    m_campaign.Nation(2);
    m_campaign.AddCastle(*pCastle, 2);
    m_campaign.m_Relations[{1, 2}] = 0;
    AddAt(1, {5, 0}); // a gate without castle
    // The territory's own nation stays at -1, so the filter can only learn the owner, nation 2,
    // through castle 20.
    CTerritory* pOfCastle = AddAt(2, {1, 0});
    pOfCastle->m_nCastleID = 20;
    // Mask 1 (at war): the castle's owner is at war with nation 1.
    EXPECT_EQ(m_list.FindNearest({0, 0}, TERRITORY_KIND_GATE, 100, 1, 1), pOfCastle);
    // Mask 16 (military treaty): the castle's territory fails, the free gate passes.
    CTerritory* pFound = m_list.FindNearest({0, 0}, TERRITORY_KIND_GATE, 100, 1, 16);
    ASSERT_NE(pFound, nullptr);
    EXPECT_EQ(pFound->m_nTerritoryID, 1);
    CTerritoryList byKind;
    m_list.CollectByKind(byKind, TERRITORY_KIND_GATE, 1, 16);
    EXPECT_EQ(byKind.GetCount(), 1);
}

TEST_F(TerritoryListTest, OwnerAndUniqueAdds)
{
    CTerritory* pA = AddAt(1, {0, 0});
    AddAt(2, {0, 0})->m_nNationID = 4;
    pA->m_nNationID = 4;
    CTerritoryList out;
    m_list.CollectByOwner(4, out);
    // Collecting the same owner twice still leaves two entries, because territories already in the
    // output are not added again.
    m_list.CollectByOwner(4, out);
    EXPECT_EQ(out.GetCount(), 2);
    out.AddUnique(pA);
    out.AddUnique(nullptr);
    EXPECT_EQ(out.GetCount(), 2);
    // Unlike the unique add, this keeps duplicates. The list is appended to itself, so the loop
    // must not chase its own growing end: 2 entries become 4.
    out.AppendAll(out);
    EXPECT_EQ(out.GetCount(), 4);
}

TEST_F(TerritoryListTest, WholeAndIdRecordsRoundTripAndBadRecordsChangeNothing)
{
    AddAt(5, {1, 2})->m_strName.SetText("Ford");
    AddAt(8, {3, 4});
    CFileStream whole;
    whole.OpenMemoryForWrite();
    // The flag chooses the form: false stores whole territories, true only their ids.
    ASSERT_TRUE(m_list.Write(whole, false));
    CTerritoryList copy;
    const std::vector<BYTE>& bytes = whole.GetMemory();
    CFileStream in;
    in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    ASSERT_TRUE(copy.Read(in, false));
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_STREQ(copy.FindByID(5)->m_strName.GetText(), "Ford");
    CFileStream again;
    again.OpenMemoryForWrite();
    copy.Write(again, false);
    EXPECT_EQ(again.GetMemory(), bytes);
    // Reading whole records created these territories and the copy is their only holder, so they
    // are deleted along with the entries.
    copy.DeleteAll(true);

    CFileStream ids;
    ids.OpenMemoryForWrite();
    m_list.Write(ids, true);
    // The id form is a version word 1, the count 2 and then the ids in list order.
    EXPECT_EQ(std::string(ids.GetMemory().begin(), ids.GetMemory().end()), Le32({1, 2, 5, 8}));
    CTerritoryList resolved;
    const std::string idBytes = Le32({1, 3, 8, 77, 5});
    CFileStream idIn;
    idIn.OpenMemoryForRead(idBytes.data(), static_cast<DWORD>(idBytes.size()));
    ASSERT_TRUE(resolved.Read(idIn, true));
    std::map<int32_t, CTerritory*> map;
    for (CTerritory* p : m_list)
        map[p->m_nTerritoryID] = p;
    // Ids that were read become usable pointers only here, so the map must be filled first. Id 77
    // is not in it and is dropped, while the order of the others, 8 then 5, is kept.
    resolved.ConvertLinkIDsToRealPointers(map);
    ASSERT_EQ(resolved.GetCount(), 2);
    EXPECT_EQ((*resolved.begin())->m_nTerritoryID, 8);

    // In turn: version 2, a count of zero, a count of five followed by a single word, and a
    // negative count. Each must leave the list empty, without half-read entries.
    for (const std::string& bad : {Le32({2, 1, 5}), Le32({1, 0}), Le32({1, 5, 1}), Le32({1, -1})})
    {
        CTerritoryList list;
        CFileStream s;
        s.OpenMemoryForRead(bad.data(), static_cast<DWORD>(bad.size()));
        list.Read(s, false);
        EXPECT_EQ(list.GetCount(), 0);
    }
    CTerritoryList versionTwo;
    const std::string two = Le32({2, 1, 5});
    CFileStream s2;
    s2.OpenMemoryForRead(two.data(), static_cast<DWORD>(two.size()));
    EXPECT_FALSE(versionTwo.Read(s2, true));
    // The fixture's vector owns these territories, so the list lets go of them without deleting;
    // passing true would free them twice.
    m_list.DeleteAll(false);
}
} // namespace
