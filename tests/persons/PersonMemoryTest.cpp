/*
 * Tests a person's memory in two halves. One half builds records by hand for versions 1 to 12 and
 * runs them through the reader and writer, so the stored layout is fixed byte by byte in
 * MemoryRecord and not by the writer under test. The other half drives the turn step, the job
 * queries and the enemy and complaint lists on persons built in memory. Where the step needs a
 * nation, the person is attached to a test campaign first.
 */
#include "IntListValues.h"
#include "PersonFixtures.h"

#include "persons/PersonMemory.h"

#include "support/EditionScope.h"
#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// A filled list is stored as the number 1, its count, then its values: List({7, 8}) gives 1, 2, 7,
// 8, which is sixteen bytes.
std::string List(std::initializer_list<int64_t> values)
{
    return Le32({1, static_cast<int64_t>(values.size())}) + Le32(values);
}

// A memory record of the version: items 1 to 18 with the friend list {7, 8} and the enemy list {9},
// then what the version adds, each list holding one value that names its place.
std::string MemoryRecord(int32_t nVersion)
{
    // The version and the 5 are items 1 and 2, the four filled lists 3 to 6, and the twelve empty
    // lists below 7 to 18.
    std::string s = Le32({nVersion, 5}) + List({400}) + List({80}) + List({7, 8}) + List({9});
    for (int i = 0; i < 12; ++i)
        s += EMPTY_LIST;
    if (nVersion >= 2)
        s += Le32({0x40});
    if (nVersion >= 3)
        s += Le32({6}) + List({0x40});
    if (nVersion < 4)
        return s;
    // The number of cause pairs grows with the version: versions 4 to 7 hold causes 0 to 8,
    // versions 8 and 9 hold 0 to 9, and version 10 holds 0 to 14.
    const int32_t nPairs = nVersion <= 7 ? 9 : (nVersion <= 9 ? 10 : 15);
    const int32_t nPopularity = nVersion <= 9 ? 8 : 9;
    if (nVersion <= 10)
    {
        for (int32_t i = 0; i < nPairs; ++i)
            s += List({i}) + Le32({100 + i});
        // Up to version 6 one more pair follows the numbered causes. The reader has to consume it,
        // or from version 5 on the popularity lists behind it would be read out of step.
        if (nVersion <= 6)
            s += List({555}) + Le32({556});
        if (nVersion == 4)
            return s;
        for (int32_t i = 0; i < nPopularity; ++i)
            s += List({200 + i});
        if (nVersion >= 9)
            s += List({31});
        return s;
    }
    // From version 11 the counts are fixed. Cause i holds the value i and the number 100 + i, and
    // popularity cause i holds 200 + i, so a value found in the wrong list shows where it came
    // from.
    for (int32_t i = 0; i < 15; ++i)
        s += List({i}) + Le32({100 + i});
    for (int32_t i = 0; i < 9; ++i)
        s += List({200 + i});
    s += List({31}) + List({1234}) + EMPTY_LIST;
    if (nVersion >= 12)
        s += Le32({1});
    return s;
}
} // namespace

// Comparing bytes would not notice a reader and writer that swap two items in the same way, so the
// last flags and the advice list are also checked by field.
TEST(PersonMemoryTest, VersionTwelveRoundTrips)
{
    CPersonMemory memory;
    ASSERT_TRUE(ReadFromBytes(memory, MemoryRecord(12)));
    std::string bytes = WrittenBytes(memory);
    EXPECT_EQ(bytes, MemoryRecord(12));
    CPersonMemory copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_EQ(WrittenBytes(copy), bytes);
    EXPECT_EQ(copy.m_dwRivalFlags, 1u);
    EXPECT_EQ(Values(copy.m_lstAdviceGiven), std::vector<int32_t>{1234});
    ExpectFileRoundTrip(memory);
}

// The index tested is the last one a version brings: nine pairs end at cause 8 (version 4), ten at
// cause 9 (version 8), and eight popularity lists at 7 (version 5). Each record must also fail at
// every shorter length, so no item may be treated as optional at the end of the data.
TEST(PersonMemoryTest, EveryVersionReadsItsItemsAndEveryCutFails)
{
    for (int32_t nVersion = 1; nVersion <= 12; ++nVersion)
    {
        const std::string bytes = MemoryRecord(nVersion);
        CPersonMemory memory;
        ASSERT_TRUE(ReadFromBytes(memory, bytes)) << nVersion;
        EXPECT_EQ(Values(memory.m_lstFriendIDs), (std::vector<int32_t>{7, 8}));
        EXPECT_EQ(memory.m_dwComplaintFlags, nVersion >= 2 ? 0x40u : 0u);
        EXPECT_EQ(memory.m_alstSatisfactionByCause[8].GetCount(), nVersion >= 4 ? 1 : 0) << nVersion;
        EXPECT_EQ(memory.m_alstSatisfactionByCause[9].GetCount(), nVersion >= 8 ? 1 : 0) << nVersion;
        EXPECT_EQ(memory.m_alstPopularityByCause[7].GetCount(), nVersion >= 5 ? 1 : 0) << nVersion;
        EXPECT_EQ(memory.m_lstFormerNationIDs.GetCount(), nVersion >= 9 ? 1 : 0) << nVersion;
        ExpectEveryPrefixFails(bytes, [] { return CPersonMemory(); });
    }
}

// Version 9 carries satisfaction causes 0 to 9 and popularity causes 0 to 7. What lies beyond
// stays empty, and the writer stores version 12 whatever version was read.
TEST(PersonMemoryTest, VersionNineLeavesTheLaterCausesEmptyAndWritesBackTwelve)
{
    CPersonMemory memory;
    ASSERT_TRUE(ReadFromBytes(memory, MemoryRecord(9)));
    for (int32_t i = 10; i <= 14; ++i)
        EXPECT_TRUE(memory.m_alstSatisfactionByCause[i].IsEmpty());
    EXPECT_TRUE(memory.m_alstPopularityByCause[8].IsEmpty());
    std::string bytes = WrittenBytes(memory);
    EXPECT_EQ(bytes.substr(0, 4), Le32({12}));
}

// Both neighbours of the range 1 to 12 are tried. The rest stays a valid version 12 record, so the
// version number alone must cause the failure.
TEST(PersonMemoryTest, UnknownVersionsFail)
{
    for (int32_t nVersion : {0, 13})
    {
        std::string bytes = MemoryRecord(12);
        bytes.replace(0, 4, Le32({nVersion}));
        CPersonMemory memory;
        EXPECT_FALSE(ReadFromBytes(memory, bytes)) << nVersion;
    }
}

TEST(PersonMemoryTest, TheTurnStepKeepsTwelveTurns)
{
    CTestCampaign campaign;
    auto pPerson = MakePerson(3);
    campaign.Attach(*pPerson);
    pPerson->m_nPopularity = 300;
    pPerson->m_nStartPopularity = 99;
    CPersonMemory& memory = pPerson->m_Memory;
    memory.AddSatisfactionForCause(2, 5);
    memory.AddSatisfactionForCause(2, 4);
    EXPECT_EQ(Values(memory.m_alstSatisfactionByCause[2]), std::vector<int32_t>{9}) << "a change opens the slot";
    memory.m_lstAdviceGiven.AddTail(77);
    // Thirteen turns are one more than is kept. City and flags carry the turn's number, so the
    // values left show which turn was dropped: 2 to 13 remain.
    for (int32_t nTurn = 1; nTurn <= 13; ++nTurn)
    {
        pPerson->m_nBaseCityID = nTurn;
        memory.m_dwComplaintFlags = static_cast<DWORD>(nTurn);
        pPerson->RecordMemoryTurn();
    }
    EXPECT_EQ(memory.m_lstJobHistory.GetCount(), 12);
    std::vector<int32_t> cities = Values(memory.m_lstBaseCityHistory);
    ASSERT_EQ(cities.size(), 12u);
    EXPECT_EQ(cities.front(), 2) << "the thirteenth turn drops the oldest";
    EXPECT_EQ(cities.back(), 13);
    EXPECT_EQ(Values(memory.m_lstPopularityRatioHistory).back(), 100) << "300 x 100 / 100, kept within 100";
    EXPECT_EQ(memory.m_alstSatisfactionByCause[2].GetCount(), 12);
    EXPECT_EQ(memory.m_alstSatisfactionByCause[14].GetCount(), 12) << "the Cirn edition keeps causes 0 to 14";
    EXPECT_EQ(memory.m_alstSatisfactionByCause[15].GetCount(), 0);
    EXPECT_EQ(memory.m_alstPopularityByCause[8].GetCount(), 12);
    EXPECT_EQ(Values(memory.m_lstComplaintHistory).front(), 2);
    EXPECT_TRUE(memory.m_lstAdviceGiven.IsEmpty()) << "shortened with the complaint history";
    EXPECT_TRUE(memory.m_lstTroopHistory.IsEmpty()) << "not a governor";
    // A change in a later turn adds to that turn's slot, the last, and leaves the older turns alone.
    const std::vector<int32_t> before = Values(memory.m_alstSatisfactionByCause[2]);
    memory.AddSatisfactionForCause(2, 7);
    const std::vector<int32_t> after = Values(memory.m_alstSatisfactionByCause[2]);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.back(), before.back() + 7);
    EXPECT_TRUE(std::equal(before.begin(), before.end() - 1, after.begin()));
}

// With no edition flags, causes 0 to 8 get a slot and cause 9 does not. The governor's troops are
// 1000 soldiers plus 50 and 30 from both persons at the castle, while only the one with honour 80
// counts as a follower.
TEST(PersonMemoryTest, TheTurnStepOfOtherEditionsAndGovernors)
{
    CEditionScope jusk(0);
    CTestCampaign campaign;
    auto pGovernor = MakePerson(3);
    campaign.Attach(*pGovernor);
    campaign.m_nGovernorID = 3;
    campaign.m_nSoldiers = 1000;
    auto pTrusted = MakePerson(4);
    pTrusted->m_nHonour = 80;
    pTrusted->m_nTroops = 50;
    auto pDistrusted = MakePerson(5);
    pDistrusted->m_nHonour = 20;
    pDistrusted->m_nTroops = 30;
    campaign.m_castlePersons.Add(pTrusted.get());
    campaign.m_castlePersons.Add(pDistrusted.get());
    pGovernor->m_nPopularity = 100;
    pGovernor->RecordMemoryTurn();
    const CPersonMemory& memory = pGovernor->m_Memory;
    EXPECT_EQ(Values(memory.m_lstTroopHistory), std::vector<int32_t>{1080});
    EXPECT_EQ(Values(memory.m_lstFollowerHistory), std::vector<int32_t>{1});
    EXPECT_EQ(Values(memory.m_lstPopularityRatioHistory), std::vector<int32_t>{100}) << "below 250 counts full";
    EXPECT_EQ(memory.m_alstSatisfactionByCause[8].GetCount(), 1);
    EXPECT_EQ(memory.m_alstSatisfactionByCause[9].GetCount(), 0);
}

// This person is never attached to a campaign, so the step must leave without recording anything.
TEST(PersonMemoryTest, NoNationNoTurn)
{
    auto pPerson = MakePerson(3);
    pPerson->RecordMemoryTurn();
    EXPECT_TRUE(pPerson->m_Memory.m_lstJobHistory.IsEmpty());
}

// The history runs from oldest to newest, and the argument says how many of the last entries are
// looked at. The count of turns starts at 1 for the newest entry; 0 means that no remembered job
// ranks above the current one.
TEST(PersonMemoryTest, BestRecentJobAndTurnsSinceIt)
{
    auto pPerson = MakePerson(3);
    CPersonMemory& memory = pPerson->m_Memory;
    EXPECT_EQ(memory.GetBestRecentJob(3), PERSON_JOB_GENERAL) << "nothing remembered: the current job";
    memory.m_lstJobHistory.AddTail(PERSON_JOB_GENERAL);
    memory.m_lstJobHistory.AddTail(PERSON_JOB_GENERAL);
    EXPECT_EQ(memory.GetBestRecentJob(3), 0) << "only the current job's rank";
    EXPECT_EQ(memory.GetTurnsSinceBestJob(12), 0);
    memory.m_lstJobHistory.Clear();
    for (int32_t nJob : {PERSON_JOB_RULER, PERSON_JOB_GOVERNOR, PERSON_JOB_VISITOR, PERSON_JOB_GENERAL})
        memory.m_lstJobHistory.AddTail(nJob);
    EXPECT_EQ(memory.GetBestRecentJob(3), PERSON_JOB_GOVERNOR) << "the ruler is four turns back";
    EXPECT_EQ(memory.GetBestRecentJob(4), PERSON_JOB_RULER);
    EXPECT_EQ(memory.GetTurnsSinceBestJob(12), 4);
    memory.m_lstJobHistory.AddTail(PERSON_JOB_RULER);
    EXPECT_EQ(memory.GetTurnsSinceBestJob(12), 1);
}

// The enemy list holds five: adding 6 pushes out 1, and the second 6 changes nothing. The argument
// of GetUnvoicedComplaints is how many of the latest voiced complaints to leave out: with 1 only
// 0x4 goes, so 0xF becomes 0xB. Reset clears the job history and the flags but keeps friends,
// enemies, complaint history and satisfaction.
TEST(PersonMemoryTest, EnemiesComplaintsAndReset)
{
    CPersonMemory memory;
    for (int32_t nID : {1, 2, 3, 4, 5, 6, 6})
        memory.AddEnemy(nID);
    EXPECT_EQ(Values(memory.m_lstEnemyIDs), (std::vector<int32_t>{2, 3, 4, 5, 6}));
    memory.m_dwComplaintFlags = 0xF;
    for (int32_t nFlag : {0x1, 0x2, 0x4})
        memory.AddVoicedComplaint(nFlag);
    EXPECT_EQ(memory.GetUnvoicedComplaints(6), 0x8u);
    EXPECT_EQ(memory.GetUnvoicedComplaints(1), 0xBu);
    memory.m_lstFriendIDs.AddTail(9);
    memory.m_lstJobHistory.AddTail(1);
    memory.m_lstComplaintHistory.AddTail(1);
    memory.m_alstSatisfactionByCause[0].AddTail(3);
    memory.Reset();
    EXPECT_TRUE(memory.m_lstJobHistory.IsEmpty());
    EXPECT_EQ(memory.m_dwComplaintFlags, 0u);
    EXPECT_EQ(memory.m_lstFriendIDs.GetCount(), 1);
    EXPECT_EQ(memory.m_lstEnemyIDs.GetCount(), 5);
    EXPECT_EQ(memory.m_lstComplaintHistory.GetCount(), 1);
    EXPECT_EQ(memory.m_alstSatisfactionByCause[0].GetCount(), 1);
}
