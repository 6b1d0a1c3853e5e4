/*
 * Builds nation records by hand, int by int, and checks that CNation reads and writes exactly
 * those bytes. NationBytes lays out a record for a given version with the help of Intelligence and
 * AIData, ReadWholeNation feeds it to a nation, and WrittenBytes turns a nation back into bytes
 * for comparison. Other tests go the opposite way and start from a nation filled in memory, or
 * damage a good record at a known place. The values in the byte builders come back as literals in
 * the expectations, so a value changed in one place must be changed in the other.
 */
#include "NationFixtures.h"

#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

namespace
{
std::string Intelligence()
{
    // A leading int, then 59 ints that are zero except at index 12. The 9 there is what the round
    // trip test expects in m_nTargetEnemyID, so a reader off by one int would find 0 instead.
    std::string s = Le32({2});
    for (int64_t i = 0; i < 59; ++i)
        s += Le32({i == 12 ? 9 : 0});
    return s + Le32({1, 1, 700}) + EMPTY_LIST + EMPTY_LIST;
}

std::string AIData()
{
    // The history record goes through its own writer, so this layout follows CHistoryRecord
    // without repeating its fields. The two lists with one element are the ones the tests count as
    // population history and recent refusals; the other lists are empty.
    CHistoryRecord base;
    base.m_nNationID = 3;
    return WrittenBytes(base) + Le32({6}) + Le32({1, 1, 4000}) + Le32({1, 1, 2}) + EMPTY_LIST + EMPTY_LIST +
           EMPTY_LIST + Le32({0, 0, 0, 0}) + EMPTY_LIST;
}

// A nation record of a version, field by field as the version holds it, with values that tell
// where they came from.
std::string NationBytes(int32_t nVersion)
{
    // A list is a leading 1, its count and its elements, so 1, 1, 91 holds the single value 91.
    // The sets further down have the same shape with a leading 2.
    std::string s = Le32({nVersion, 3}) + Le32({1, 1, 91}) + EMPTY_LIST;
    s += Le32({100, 102});
    // This int splits the office IDs: ruler and second minister stand before it, the prime
    // minister after it. A reader that did not skip it would take -7777 for the prime minister and
    // read what follows four bytes too early.
    if (nVersion <= 21)
        s += Le32({-7777});
    s += Le32({101, 103, 104, 105, 4});
    s += Sz("Vrenn") + Sz("Vrennish 100%") + Sz("Vrennian") + Sz("");
    s += Le32({2, 1, 5}) + Le32({2, 1, 6}) + Le32({2, 0});
    s += Le32({0x80000, -1}) + F64(0.25);
    // Negative fillers make a missed skip visible: without it the army type, second of the three
    // ints that follow, would be read as -2.
    if (nVersion <= 22)
        s += Le32({-1, -2, -3, -4, -5, -6, -7});
    s += Le32({0, 0x6401, 0});
    for (int64_t i = 0; i < 13; ++i)
        s += Le32({i + 1});
    s += Le32({13, 99, 13, 99, 13, 99});
    s += Intelligence() + Le32({2, 1, 8}) + EMPTY_LIST;
    s += Le32({1, 1}) + Le32({3, 0, 5}) + Date(1550, 1) + Date(1550, 2) + Le32({0, 3, 8, 0, 0, 0, 0, 32});
    // Pairs of nation ID and friendliness: two entries, 5 with 80 and 8 with 10.
    s += Le32({1, 2, 5, 80, 8, 10}) + Le32({1, 0});
    s += Le32({44, 45});
    // The castle policy code 5 comes right after these three, so a reader that did not skip them
    // would report -8 for it.
    if (nVersion <= 22)
        s += Le32({-8, -9, -10});
    s += Le32({5}) + Le32({1, 1, 700});
    // From here on each version appends its fields at the end, so a record of version n is the
    // older layout plus the blocks up to n. The order of these blocks is the order of the file.
    if (nVersion >= 17)
        s += Le32({1, 2, 100, 106});
    if (nVersion >= 18)
        s += Le32({20, 21, -1, -1, 2147483647, 2147483647, 2147483647, 4, -1});
    if (nVersion >= 19)
        for (int i = 0; i < 6; ++i)
            s += EMPTY_LIST;
    if (nVersion >= 20)
        s += AIData() + Le32({150});
    if (nVersion >= 21)
        s += EMPTY_LIST + EMPTY_LIST;
    // Three date maps, military first and trade last, with an empty one between. Unlike the lists
    // they have no leading 1 and begin directly with their count: one entry for nation 6, none,
    // one entry for nation 5.
    if (nVersion >= 24)
        s += Le32({1, 6}) + Date(1549, 5) + Le32({0}) + Le32({1, 5}) + Date(1547, 0);
    if (nVersion >= 25)
        s += Le32({2, 1, 9}) + Le32({2, 0}) + Le32({2, 0});
    // The flag takes one byte, not an int, as does the one of version 28.
    if (nVersion >= 26)
        s += std::string(1, '\1') + Le32({53});
    if (nVersion >= 27)
        s += Le32({12});
    if (nVersion >= 28)
        s += std::string(1, '\0');
    if (nVersion >= 29)
    {
        for (int64_t i = 0; i < 13; ++i)
            s += Le32({i + 1});
        // The last of the ten is 9 * 0.5 = 4.5, the value the tests look for in m_adReserved[9].
        for (int i = 0; i < 10; ++i)
            s += F64(i * 0.5);
    }
    if (nVersion >= 30)
        s += Le32({-1, -1});
    if (nVersion >= 31)
        s += Le32({0});
    if (nVersion >= 32)
        s += Le32({7});
    if (nVersion >= 33)
        s += Le32({0x1041});
    if (nVersion >= 34)
        s += Le32({0x41});
    if (nVersion >= 35)
        s += Le32({9000});
    if (nVersion >= 36)
        s += Le32({640, 910, 12, 30});
    return s;
}

// Reads the bytes and checks that the reader took all of them.
void ReadWholeNation(CNation& nation, const std::string& bytes)
{
    CFileStream stream;
    // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on with the nation
    // as it is.
    ASSERT_TRUE(stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size())));
    ASSERT_TRUE(nation.Read(stream));
    // A successful read is not enough: a reader that ignored a trailing field would still return
    // true, but would stop short of the end.
    EXPECT_EQ(stream.GetPosition(), bytes.size());
}
} // namespace

TEST(NationFileTest, TheCurrentVersionRoundTripsByteForByteWithEveryStoredMember)
{
    const std::string bytes = NationBytes(CNation::WRITE_VERSION);
    CNation nation;
    ReadWholeNation(nation, bytes);
    const std::string written = WrittenBytes(nation);
    EXPECT_EQ(written, bytes) << "first difference at "
                              << std::mismatch(written.begin(), written.end(), bytes.begin()).first - written.begin();
    EXPECT_EQ(nation.m_nID, 3);
    EXPECT_EQ(nation.m_anOfficeLinkIDs[NATION_OFFICE_RULER], 100);
    EXPECT_EQ(nation.m_anOfficeLinkIDs[NATION_OFFICE_MINISTER2], 102);
    EXPECT_EQ(nation.m_anOfficeLinkIDs[NATION_OFFICE_PRIME_MINISTER], 101);
    EXPECT_EQ(nation.m_anOfficeLinkIDs[NATION_OFFICE_CULTURE], 105);
    EXPECT_STREQ(nation.m_strPeopleName.GetText(), "Vrennish 100%") << "a % passes as it is";
    EXPECT_TRUE(nation.m_setMilitaryTreaties.Contains(6));
    EXPECT_EQ(nation.m_dwPolicyFlags, 0x80000u);
    EXPECT_DOUBLE_EQ(nation.m_dNationalTax, 0.25);
    EXPECT_EQ(nation.m_nArmyType, 0x6401);
    EXPECT_EQ(nation.m_anReserved[12], 13);
    EXPECT_EQ(nation.m_nAltColorIndex, 13);
    EXPECT_EQ(nation.m_nCapitalID, 99);
    // The pair of second-choice colour and capital comes three times; the last stands.
    std::string pairs = bytes;
    const size_t nAt = pairs.find(Le32({13, 99, 13, 99, 13, 99}));
    ASSERT_NE(nAt, std::string::npos);
    // Sixteen bytes are the first two pairs of two ints. They become 12, 88 and 11, 77 while the
    // third stays 13, 99, so a reader that kept an earlier pair would be found out.
    pairs.replace(nAt, 16, Le32({12, 88, 11, 77}));
    CNation lastPair;
    ReadWholeNation(lastPair, pairs);
    EXPECT_EQ(lastPair.m_nAltColorIndex, 13);
    EXPECT_EQ(lastPair.m_nCapitalID, 99);
    EXPECT_EQ(nation.m_Intelligence.m_nTargetEnemyID, 9);
    EXPECT_EQ(nation.m_listTreaties.GetCount(), 1);
    EXPECT_EQ(nation.GetFriendlinessByID(8), 10);
    EXPECT_EQ(nation.m_nNationFlagID, 44);
    EXPECT_EQ(nation.m_nAltNationFlagID, 45);
    EXPECT_EQ(nation.m_listArmies.GetCount(), 1);
    EXPECT_EQ(nation.m_listPersons.GetIDs(), (std::vector<int32_t>{100, 106}));
    EXPECT_EQ(nation.m_nOffensiveTurns, 4);
    EXPECT_EQ(nation.m_AIData.m_listPopulationHistory.GetCount(), 1);
    EXPECT_EQ(nation.m_nRewardPoints, 150);
    EXPECT_EQ(nation.m_mapMilitaryTreatyDates.at(6).GetYear(), 1549);
    EXPECT_EQ(nation.m_mapTradeTreatyDates.at(5).GetYear(), 1547);
    EXPECT_TRUE(nation.m_setBrokenMilitaryTreaties.Contains(9));
    EXPECT_TRUE(nation.m_bVisitedEmperor);
    EXPECT_EQ(nation.m_nImperialFavour, 53);
    EXPECT_FALSE(nation.m_bAcceptsMarriage);
    EXPECT_DOUBLE_EQ(nation.m_adReserved[9], 4.5);
    EXPECT_EQ(nation.m_nTradeCounter, 7);
    EXPECT_EQ(nation.m_dwLearnedAbilities, 0x1041u);
    EXPECT_EQ(nation.m_dwActiveAbilities, 0x41u);
    EXPECT_EQ(nation.m_nTechExperience, 9000);
    // The current version has no optional tail, so a record cut short has to be refused. The
    // lambda makes new nations, so that no attempt need start from one that is already partly
    // read.
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<CNation>(); });
}

TEST(NationFileTest, ANationBuiltInPlayRoundTripsWithItsHoldersAsIDs)
{
    CNationTestCampaign campaign;
    auto pRuler = MakeAdult(100, 3);
    auto pNation = MakeNation(3, &campaign);
    pNation->m_pRuler = pRuler.get();
    // Format specifiers in a name must come back as plain text; a name used as a format string on
    // the way would be altered or worse.
    pNation->m_strName.SetText("%s%n%d");
    pNation->m_mapPoliticalTreatyDates[4] = CDate(1551, 7, 2, 3, 4);
    pNation->m_anReserved[0] = 77;
    pNation->m_listTreaties.AddDeclarationOfWar(3, 0, 25, true);
    const std::string bytes = WrittenBytes(*pNation);
    // The ruler's ID begins at byte 24: version and nation ID take four bytes each, and the two
    // lists after them, empty here, eight bytes each. The pointer set above is thus written as the
    // ID 100.
    EXPECT_EQ(bytes.substr(4 * 2 + 8 * 2, 4), Le32({100}));
    CNation copy;
    ReadWholeNation(copy, bytes);
    EXPECT_EQ(WrittenBytes(copy), bytes);
    EXPECT_STREQ(copy.m_strName.GetText(), "%s%n%d");
    EXPECT_EQ(copy.GetRulerNoCheck(), nullptr) << "ids until the campaign links them";

    // The campaign's link: ids of the nation's persons become the holders, others are vacated.
    auto pStranger = MakeAdult(101, 9);
    // Person 101 is in the map but belongs to nation 9, so being found is not enough to keep the
    // office: the link leaves it vacant.
    copy.m_anOfficeLinkIDs[NATION_OFFICE_ECONOMY] = 101;
    copy.ConvertLinkIDsToRealPointers({{100, pRuler.get()}, {101, pStranger.get()}});
    EXPECT_EQ(copy.GetRuler(false), pRuler.get());
    EXPECT_EQ(pRuler->m_dwJob, PERSON_JOB_RULER);
    EXPECT_EQ(copy.GetMinister3(false), nullptr);
    // Linking a holder does not enter him in the list of persons, which was empty when the record
    // was written.
    EXPECT_EQ(copy.m_listPersons.GetCount(), 0);
}

// The joint attack a nation takes part in travels in the record's reserved list C: organiser,
// target, duration, the date signed, then the members. An attack given up keeps its members and
// travels too; no attack at all is the empty list, and a list that is no attack's reads as none.
TEST(NationFileTest, AJointAttackTravelsInTheReservedListAndAShapelessOneReadsAsNone)
{
    CNationTestCampaign campaign;
    auto pNation = MakeNation(3, &campaign);
    const std::string none = WrittenBytes(*pNation);
    CJointAttack& attack = pNation->m_JointAttack;
    attack.m_nOrganizerID = 3;
    attack.m_nTargetID = 6;
    attack.m_nDuration = 12;
    attack.m_dateSigned = CDate(1550, 8, 1, 0, 0);
    attack.m_listMemberIDs.Add(3);
    attack.m_listMemberIDs.Add(5);
    // The count 10 covers eight fixed ints, namely organiser, target, duration and the five of the
    // date, followed by the members 3 and 5.
    const std::string packed = Le32({1, 10, 3, 6, 12, 1550, 8, 1, 0, 0, 3, 5});
    const std::string bytes = WrittenBytes(*pNation);
    const size_t nAt = bytes.find(packed);
    ASSERT_NE(nAt, std::string::npos);
    EXPECT_EQ(none.substr(0, nAt) + EMPTY_LIST + none.substr(nAt + EMPTY_LIST.size()), none)
        << "in the place of the empty list of a nation without an attack";
    // Putting the empty list back in place of the packed one gives the earlier record again, so
    // the attack changes nothing else in the bytes.
    EXPECT_EQ(bytes.substr(0, nAt) + EMPTY_LIST + bytes.substr(nAt + packed.size()), none);
    CNation copy;
    ReadWholeNation(copy, bytes);
    EXPECT_EQ(copy.m_JointAttack.m_nOrganizerID, 3);
    EXPECT_EQ(copy.m_JointAttack.m_nTargetID, 6);
    EXPECT_EQ(copy.m_JointAttack.m_nDuration, 12);
    EXPECT_EQ(copy.m_JointAttack.m_dateSigned.GetMonth(), 8);
    EXPECT_EQ(copy.m_JointAttack.m_listMemberIDs.GetCount(), 2);
    EXPECT_EQ(WrittenBytes(copy), bytes);

    // Given up: the organiser and the target forgotten, the members kept.
    attack.m_nOrganizerID = -1;
    attack.m_nTargetID = -1;
    CNation givenUp;
    ReadWholeNation(givenUp, WrittenBytes(*pNation));
    EXPECT_EQ(givenUp.m_JointAttack.m_nTargetID, -1);
    // The member count tells an attack given up from none at all, since organiser and target are
    // -1 in both.
    EXPECT_EQ(givenUp.m_JointAttack.m_listMemberIDs.GetCount(), 2);

    struct SShapeless
    {
        const char* pWhat;
        std::string list;
    };
    // Each list has a count that fits its contents, so only its meaning is wrong. Three ints end
    // before the date; twelve leave four members after the eight fixed ints. Months count from 0,
    // which puts 12 past the last one, while days count from 1.
    const SShapeless cases[] = {
        {"too short", Le32({1, 3, 3, 6, 12})},
        {"four members", Le32({1, 12, 3, 6, 12, 1550, 8, 1, 0, 0, 3, 5, 7, 9})},
        {"month 12", Le32({1, 9, 3, 6, 12, 1550, 12, 1, 0, 0, 3})},
        {"day 0", Le32({1, 9, 3, 6, 12, 1550, 8, 0, 0, 0, 3})},
    };
    for (const SShapeless& shapeless : cases)
    {
        SCOPED_TRACE(shapeless.pWhat);
        CNation read;
        // The record itself must still be read to its end: a shapeless list is passed over by its
        // count and does not make the nation unreadable.
        ReadWholeNation(read, bytes.substr(0, nAt) + shapeless.list + bytes.substr(nAt + packed.size()));
        EXPECT_EQ(read.m_JointAttack.m_nOrganizerID, -1);
        EXPECT_EQ(read.m_JointAttack.m_nTargetID, -1);
        EXPECT_EQ(read.m_JointAttack.m_listMemberIDs.GetCount(), 0);
    }
}

TEST(NationFileTest, OlderVersionsReadWithTheDefaultsOfWhatTheyLack)
{
    // A new version needs its block in NationBytes, its default here, and a new number in place of
    // 37 in the test of refused versions.
    for (int32_t nVersion = CNation::OLDEST_VERSION; nVersion <= CNation::WRITE_VERSION; ++nVersion)
    {
        SCOPED_TRACE(nVersion);
        CNation nation;
        ReadWholeNation(nation, NationBytes(nVersion));
        EXPECT_EQ(nation.m_nVersion, nVersion);
        // Offices 2 and 1 around the int that versions up to 21 hold between them.
        EXPECT_EQ(nation.m_anOfficeLinkIDs[NATION_OFFICE_MINISTER2], 102);
        EXPECT_EQ(nation.m_anOfficeLinkIDs[NATION_OFFICE_PRIME_MINISTER], 101);
        // The ints of versions up to 22 after the tax and after the second flag are skipped.
        EXPECT_EQ(nation.m_nArmyType, 0x6401);
        EXPECT_EQ(nation.m_nCastlePolicyCode, 5);
        EXPECT_EQ(nation.m_listPersons.GetIDs().size(), nVersion >= 17 ? 2u : 0u);
        EXPECT_EQ(nation.m_nTargetCastleID, nVersion >= 18 ? 20 : -1);
        EXPECT_EQ(nation.m_nRewardPoints, nVersion >= 20 ? 150 : 0);
        EXPECT_EQ(nation.m_AIData.m_listRecentRefusals.GetCount(), nVersion >= 20 ? 1 : 0);
        EXPECT_EQ(nation.m_mapMilitaryTreatyDates.size(), nVersion >= 24 ? 1u : 0u);
        EXPECT_EQ(nation.m_setBrokenMilitaryTreaties.size(), nVersion >= 25 ? 1u : 0u);
        // Some defaults are not zero: favour starts at 50, marriage is accepted, the target castle
        // is -1, and both ability words are 0x80000000. Version 33 has the learned abilities
        // stored but still takes the default for the active ones.
        EXPECT_EQ(nation.m_nImperialFavour, nVersion >= 26 ? 53 : 50);
        EXPECT_EQ(nation.m_nTradePoints, nVersion >= 27 ? 12 : 0);
        EXPECT_EQ(nation.m_bAcceptsMarriage, nVersion < 28);
        EXPECT_DOUBLE_EQ(nation.m_adReserved[9], nVersion >= 29 ? 4.5 : 0.0);
        EXPECT_EQ(nation.m_nTradeCounter, nVersion >= 32 ? 7 : 0);
        EXPECT_EQ(nation.m_dwLearnedAbilities, nVersion >= 33 ? 0x1041u : 0x80000000u);
        EXPECT_EQ(nation.m_dwActiveAbilities, nVersion >= 34 ? 0x41u : 0x80000000u);
        EXPECT_EQ(nation.m_nTechExperience, nVersion >= 35 ? 9000 : 0);
        // The battle tallies in their stored order; older saves begin with none.
        const bool bTallies = nVersion >= 36;
        EXPECT_EQ(nation.m_anBattleTallies[CNation::TALLY_UNITS_LOST], bTallies ? 640 : 0);
        EXPECT_EQ(nation.m_anBattleTallies[CNation::TALLY_UNITS_KILLED], bTallies ? 910 : 0);
        EXPECT_EQ(nation.m_anBattleTallies[CNation::TALLY_SPECIAL_MERITS_AGAINST], bTallies ? 12 : 0);
        EXPECT_EQ(nation.m_anBattleTallies[CNation::TALLY_SPECIAL_MERIT], bTallies ? 30 : 0);
    }
    // Version 19 must have the six empty lists, which version 18 has not.
    CNation nation;
    // Dropping four bytes removes the version word, so a body of version 18 is announced as 19.
    // The reader meets the end of the data where the first of the six lists should begin, and must
    // fail.
    EXPECT_FALSE(ReadFromBytes(nation, Le32({19}) + NationBytes(18).substr(4)));
}

TEST(NationFileTest, VersionsOutsideTheRangeAreRefusedAfterTheVersionWord)
{
    for (int32_t nVersion : {15, 37, 0, -1})
    {
        // The body is a valid current record, so the version word alone can be the cause of the
        // refusal.
        const std::string bytes = Le32({nVersion}) + NationBytes(CNation::WRITE_VERSION).substr(4);
        CNation nation;
        CFileStream stream;
        stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
        EXPECT_FALSE(nation.Read(stream)) << nVersion;
        // Four bytes are the version word; with the default name still in place this shows that
        // the reader stopped before the fields.
        EXPECT_EQ(stream.GetPosition(), 4u);
        EXPECT_STREQ(nation.m_strName.GetText(), "UnknownNation");
    }
}

TEST(NationFileTest, ReadingTreatyDatesReplacesTheDatesOfTheIDsReadAndKeepsTheOthers)
{
    CNation nation;
    nation.m_mapMilitaryTreatyDates[6] = CDate(1540, 0, 1, 0, 0);
    nation.m_mapMilitaryTreatyDates[7] = CDate(1541, 0, 1, 0, 0);
    // One military date, for nation 6, and two empty maps. The entry for 7 is not in the bytes and
    // must survive, so the reader merges into the map and does not clear it first.
    const std::string bytes = Le32({1, 6}) + Date(1549, 5) + Le32({0}) + Le32({0});
    CFileStream stream;
    stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    ASSERT_TRUE(nation.ReadTreatyDates(stream));
    EXPECT_EQ(nation.m_mapMilitaryTreatyDates.at(6).GetYear(), 1549);
    EXPECT_EQ(nation.m_mapMilitaryTreatyDates.at(7).GetYear(), 1541);
    // A count beyond the bytes is refused.
    const std::string damaged = Le32({1000, 6}) + Date(1549, 5);
    stream.OpenMemoryForRead(damaged.data(), static_cast<DWORD>(damaged.size()));
    EXPECT_FALSE(nation.ReadTreatyDates(stream));
}
