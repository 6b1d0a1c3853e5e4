/*
 * Checks how a castle is read from and written to its binary record, in versions 45 to 59, and how
 * the ids in that record become pointers. CastleRecord spells out the castle's own fields byte by
 * byte, with a gate wherever the layout changes, and takes only the nested parts from their
 * writers. ReadWholeCastle feeds such bytes to a castle and demands that none is left over. The
 * link tests at the end go a step further: a castle is read first, persons are placed next, and
 * the ids are resolved last, because reading leaves only ids behind.
 */
#include "castles/Castle.h"

#include "CastleFixtures.h"
#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

namespace
{
// A facility slot of the version's layout; its level and value come from the slot number.
std::string FacilitySlot(int32_t nVersion, int32_t nSlot, int32_t nActive, int32_t nValue, int32_t nMax)
{
    // The word for the active state exists only from version 55 on, so nActive has no effect on
    // the bytes of older layouts. The level is nSlot + 1: slot 6 gets level 7 and slot 9 gets
    // level 10, which lets a test tell from the level alone which slot was read.
    std::string s;
    if (nVersion >= 55)
        s += Le32({nActive});
    s += Le32({nValue}) + Bytes({0}) + Le32({2, 1549, 1, 1, 0, 0}) + Le32({5, nSlot + 1, 6, nMax, 7, 8}) + F64({0.5});
    // The last two of these words come back as m_ptPos2, (3, 4).
    if (nVersion >= 55)
        s += Le32({1, 2, 3, 4});
    // Read back as m_nValueC, which stays 0 for version 55.
    if (nVersion >= 56)
        s += Le32({9});
    return s;
}

std::string FacilitySlots(int32_t nVersion)
{
    // The number of slots follows the version: 7 up to 53, 11 in 54, 10 in 55 and 56, and none
    // from 57 on.
    const int32_t nSlots = nVersion <= 53 ? 7 : (nVersion == 54 ? 11 : (nVersion <= 56 ? 10 : 0));
    std::string s;
    // Only slot 0 is active, and its value and maximum are out of order on purpose (2000000
    // against 0), so that the mending after the read has something to change. The others carry 10
    // of 20.
    for (int32_t i = 0; i < nSlots; ++i)
        s += i == 0 ? FacilitySlot(nVersion, i, 1, 2000000, 0) : FacilitySlot(nVersion, i, 0, 10, 20);
    return s;
}

// A castle record of a version 45..58, built field by field with distinct values; its territory
// part and its resource block of the versions given.
std::string CastleRecord(int32_t nVersion, int32_t nTerritoryVersion = 11, int32_t nResourceVersion = 19)
{
    std::string s = Le32({nVersion});
    if (nVersion >= 51)
    {
        // The part is written by its own writer, then its first four bytes, the version word, are
        // cut off and nTerritoryVersion is put in their place. A test can thus spoil the version
        // while the body stays well formed.
        CTerritory part;
        part.m_nTerritoryID = 77;
        part.m_strName.SetText("Part");
        s += Le32({nTerritoryVersion}) + WrittenBytes(part).substr(4);
    }
    // Two list records close this run: a leading 1, the count 2 and two ids each. The second one
    // holds the generals 601 and 602. Further up stand the position 500, 300, the owner nation 4
    // and the governor 600.
    s += Le32({3, 0x400, 9, 10, 0x80001, 0x10000, 500, 300, 1, 2, 4, 5, 600}) + F64({1.25}) + Bytes({81, 76}) +
         Le32({12}) + Sz("t3") + Sz("t2") + Sz("Keep") + Le32({1, 2, 5, 6}) + Le32({1, 2, 601, 602});
    // Seeded right before the table is built, so that whatever the table draws from the random
    // stream does not depend on the tests or calls that ran earlier.
    MATH_SeedRandomStream(0, 3);
    s += WrittenBytes(CTable());
    CCastleResource resource;
    resource.m_nPopulation = 1234;
    s += Le32({nResourceVersion}) + WrittenBytes(resource).substr(4);
    // The -1 is the first copy of value 14. The loop below ends with 314 for the same member, so a
    // reader that kept the first copy would be found out.
    s += Le32({13}) + F64({0.2}) + Le32({14, 15, 16, 55, 3, 4000, -1, 5});
    for (int32_t i = 1; i <= 14; ++i)
        s += Le32({300 + i});
    // Two of the first four ratios lie outside 0 to 1 (1.7 and -0.2) to exercise the clamping. The
    // run ends with philosophy 1 and its three shares.
    s += Bytes({0, 1}) + Le32({3}) + F64({0.5, 1.7, 0.1, -0.2, 0.7}) + Le32({17}) + F64({0.4, 0.8, 0.1, 0.9, 0.6}) +
         Le32({1}) + F64({0.2, 0.5, 0.3});
    // Version 45 has eight doubles here, 46 to 48 have one, and later versions have none. A reader
    // that took the wrong number would shift all the fields that follow.
    if (nVersion == 45)
        s += F64({9, 9, 9, 9, 9, 9, 9, 9});
    else if (nVersion <= 48)
        s += F64({9});
    s += FacilitySlots(nVersion);
    s += Le32({19}) + F64({0.11, 0.22, 0.33}) + Bytes({1}) + Le32({21});
    for (const char* pText : {"a0", "a1", "a2", "a3", "b0", "b1", "b2", "b3"})
        s += Sz(pText);
    for (int32_t i = 0; i < 14; ++i)
        s += F64({i * 0.5});
    s += F64({1.1});
    // The second option is stored as 0 while a new castle has it set, so this byte shows whether
    // the options were really read.
    if (nVersion >= 47)
        s += Bytes({1, 0, 1, 0, 1});
    if (nVersion >= 48)
        s += Le32({8});
    // A list record again: the leading 1, the count 2, then the development ids 31 and 32.
    if (nVersion >= 50)
        s += Le32({1, 2, 31, 32});
    if (nVersion >= 52)
        s += Le32({23});
    if (nVersion >= 53)
        s += Le32({2});
    // Six counters, the greatest of them 4, followed by two more words.
    if (nVersion >= 58)
        s += Le32({0, 4, 0, 1, 0, 0, 6, 7});
    // Version 59 is the one the writer produces; the round trip test builds it with this last
    // double.
    if (nVersion >= 59)
        s += F64({1.25});
    return s;
}

// Reads a record and requires the stream to stand exactly at its end, which catches a version gate
// that takes too few bytes as well as one that takes too many. A failed ASSERT leaves only this
// helper, so the calling test still runs its own checks.
void ReadWholeCastle(CCastle& castle, const std::string& bytes)
{
    CFileStream stream;
    stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    ASSERT_TRUE(castle.Read(stream));
    EXPECT_EQ(stream.GetPosition(), bytes.size());
}

// Walks through the layouts one by one. Fields that came in later are expected to hold the stored
// value from their first version on and the castle's default before it, for example 2 skip turns
// from version 53 and 0 in version 52.
TEST(CastleRecordTest, EveryVersionReadsItsFieldsWhole)
{
    for (int32_t nVersion = 45; nVersion <= 58; ++nVersion)
    {
        SCOPED_TRACE(nVersion);
        auto pCastle = MakeCastle(0);
        ReadWholeCastle(*pCastle, CastleRecord(nVersion));
        EXPECT_EQ(pCastle->m_nVersion, nVersion);
        EXPECT_EQ(pCastle->m_nCastleID, 1);
        EXPECT_EQ(pCastle->m_ptMapPosition, CPoint2i(500, 300));
        EXPECT_STREQ(pCastle->GetName(), "Keep");
        EXPECT_EQ(pCastle->m_nOwnerNationID, 4);
        EXPECT_EQ(pCastle->m_nGovernorID, 600);
        EXPECT_EQ(pCastle->m_Resource.m_nPopulation, 1234);
        EXPECT_EQ(pCastle->m_anValues[14], 314) << "the later copy of value 14 wins";
        EXPECT_EQ(pCastle->m_nPhilosophy, 1);
        EXPECT_EQ(pCastle->m_adPhilosophyShares[0], 0.2);
        EXPECT_EQ(pCastle->m_adPhilosophyShares[1], 0.5);
        EXPECT_EQ(pCastle->m_adPhilosophyShares[2], 0.3);
        EXPECT_EQ(pCastle->m_nValue5, 21);
        EXPECT_STREQ(pCastle->m_aTexts[1][3].GetText(), "b3");
        EXPECT_EQ(pCastle->m_dPayrollFactor, 1.1);
        EXPECT_EQ(pCastle->m_dwStateFlags, nVersion >= 48 ? 8u : 0u);
        // True is the default and 0 is the stored byte, so the option is set only where the record
        // has no options.
        EXPECT_EQ(pCastle->m_abOptions[1], nVersion < 47);
        EXPECT_EQ(pCastle->m_nSkipTurns, nVersion >= 53 ? 2 : 0);
        EXPECT_EQ(pCastle->GetMaxCounter(), nVersion >= 58 ? 4 : 0);
        EXPECT_EQ(pCastle->CTerritory::m_nTerritoryID, nVersion >= 51 ? 77 : 0);
        EXPECT_EQ(pCastle->m_lstDevelopments.GetUnresolvedIDs().size(), nVersion >= 50 ? 2u : 0u);
    }
}

// The territory part enters the record with version 51, so both versions here must leave the base
// class as it was constructed. The name is asked for through CTerritory because the castle keeps a
// name of its own, "Keep".
TEST(CastleRecordTest, VersionFortyFiveAndFiftyKeepTheTerritoryPartsDefaults)
{
    for (int32_t nVersion : {45, 50})
    {
        auto pCastle = MakeCastle(0);
        ReadWholeCastle(*pCastle, CastleRecord(nVersion));
        EXPECT_STREQ(pCastle->CTerritory::m_strName.GetText(), "Unknown Territory");
        EXPECT_EQ(pCastle->CTerritory::m_nTerritoryID, 0);
        // The old layout's seven slots: slot 6 has level 7, slot 7 was not in the record.
        EXPECT_FALSE(pCastle->IsFacilitySlotFree(6));
        EXPECT_TRUE(pCastle->IsFacilitySlotFree(7));
    }
    // Version 50 is the first with a development list; the ids wait there unresolved until the
    // links are converted.
    auto pFifty = MakeCastle(0);
    ReadWholeCastle(*pFifty, CastleRecord(50));
    EXPECT_EQ(pFifty->m_lstDevelopments.GetUnresolvedIDs(), (std::vector<int32_t>{31, 32}));
}

// Covers the slot counts that differ from the ten a castle keeps: eleven in version 54, where the
// surplus slot must still be consumed, and none in version 57, where each slot has to end up free.
TEST(CastleRecordTest, FacilitySlotsByVersion)
{
    auto pFiftyFour = MakeCastle(0);
    ReadWholeCastle(*pFiftyFour, CastleRecord(54));
    EXPECT_EQ(pFiftyFour->m_aFacilities[9].m_nLevel, 10) << "ten slots kept, the eleventh dropped";
    auto pFiftySeven = MakeCastle(0);
    ReadWholeCastle(*pFiftySeven, CastleRecord(57));
    for (int32_t nSlot = 0; nSlot < CCastle::FACILITY_SLOT_COUNT; ++nSlot)
        EXPECT_TRUE(pFiftySeven->IsFacilitySlotFree(nSlot)) << nSlot;
    // An active slot of a new layout is mended: value and maximum within 1,000,000, copies equal.
    for (int32_t nVersion : {55, 56})
    {
        auto pCastle = MakeCastle(0);
        ReadWholeCastle(*pCastle, CastleRecord(nVersion));
        const SFacilitySlot& slot = pCastle->m_aFacilities[0];
        // Slot 0 was stored with value 2000000 and maximum 0; both come out as 1000000, and the
        // previous copies 7 and 8 are overwritten to match.
        EXPECT_EQ(slot.m_nValue, 1000000);
        EXPECT_EQ(slot.m_nMaxValue, 1000000);
        EXPECT_EQ(slot.m_nPrevValue, 1000000);
        EXPECT_EQ(slot.m_nPrevMaxValue, 1000000);
        EXPECT_EQ(pCastle->m_aFacilities[1].m_nPrevValue, 7) << "an inactive slot is left as read";
        EXPECT_EQ(pCastle->m_aFacilities[1].m_nValueC, nVersion == 56 ? 9 : 0);
        EXPECT_EQ(pCastle->m_aFacilities[1].m_ptPos2, CPoint2i(3, 4));
    }
}

TEST(CastleRecordTest, RatiosAreClampedAfterReading)
{
    auto pCastle = MakeCastle(0);
    ReadWholeCastle(*pCastle, CastleRecord(58));
    EXPECT_EQ(pCastle->m_dRatio1, 0.5);
    EXPECT_EQ(pCastle->m_dRatio2, 1.0);
    EXPECT_EQ(pCastle->m_dRatio3, 0.1);
    EXPECT_EQ(pCastle->m_dRatio4, 0.0);
}

// Only version 59 can come back byte for byte, since the writer writes its own layout. Two places
// of the fixture must be altered first, because reading changes or merges them; the lengths 32 and
// 16 are four doubles and four words, so the record keeps its size.
TEST(CastleRecordTest, CurrentVersionRoundTripsByteForByte)
{
    auto pCastle = MakeCastle(0);
    std::string bytes = CastleRecord(59);
    // The writer writes the clamped ratios: the fixture carries them already clamped.
    bytes = bytes.replace(bytes.find(F64({0.5, 1.7, 0.1, -0.2})), 32, F64({0.5, 1.0, 0.1, 0.0}));
    // Value 14 is stored twice and written from the one member: both copies equal.
    bytes = bytes.replace(bytes.find(Le32({3, 4000, -1, 5})), 16, Le32({3, 4000, 314, 5}));
    ReadWholeCastle(*pCastle, bytes);
    EXPECT_EQ(WrittenBytes(*pCastle), bytes);
    ExpectEveryPrefixFails(bytes, [] { return MakeCastle(0); });
}

// The copy starts with another id, name and seed, so each match must come from the record and not
// from equal construction.
TEST(CastleRecordTest, AFreshCastleReadsBackItsSharesPhilosophyNameAndPosition)
{
    auto pCastle = MakeCastle(4, "Eyrie", 11);
    const std::string bytes = WrittenBytes(*pCastle);
    auto pCopy = MakeCastle(0, "Other", 12);
    ReadWholeCastle(*pCopy, bytes);
    EXPECT_EQ(pCopy->m_nPhilosophy, pCastle->m_nPhilosophy);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(pCopy->m_adPhilosophyShares[i], pCastle->m_adPhilosophyShares[i]);
    EXPECT_STREQ(pCopy->GetName(), "Eyrie");
    EXPECT_EQ(pCopy->m_ptMapPosition, CPoint2i(200, 200));
    EXPECT_EQ(WrittenBytes(*pCopy), bytes);
}

// The shares depend on the seed, hence fifty of them. The sum is compared with a tolerance because
// adding three doubles may round.
TEST(CastleRecordTest, PhilosophySharesSumToOne)
{
    for (DWORD nSeed = 1; nSeed <= 50; ++nSeed)
    {
        auto pCastle = MakeCastle(1, "C", nSeed);
        const double* ad = pCastle->m_adPhilosophyShares;
        EXPECT_NEAR(ad[0] + ad[1] + ad[2], 1.0, 1e-12);
        EXPECT_GE(pCastle->m_nPhilosophy, 0);
        EXPECT_LE(pCastle->m_nPhilosophy, 2);
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_GE(ad[i], 0.0);
    }
}

// Takes the versions just outside 45 to 59, and 0. The rest of the record is a valid version 59,
// so the refusal can only come from the version word, and the position 4 shows that nothing after
// it was touched.
TEST(CastleRecordTest, UnknownVersionsAreRefusedAndKeepTheDefaults)
{
    for (int32_t nVersion : {44, 60, 0})
    {
        auto pCastle = MakeCastle(6, "Kept");
        std::string bytes = CastleRecord(59);
        bytes.replace(0, 4, Le32({nVersion}));
        CFileStream stream;
        stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
        EXPECT_FALSE(pCastle->Read(stream));
        EXPECT_EQ(stream.GetPosition(), 4u);
        EXPECT_EQ(pCastle->m_nCastleID, 6);
        EXPECT_STREQ(pCastle->GetName(), "Kept");
        EXPECT_EQ(pCastle->m_nVersion, nVersion) << "the version word is kept, as read";
    }
}

TEST(CastleRecordTest, ANestedRecordThatFailsFailsTheCastle)
{
    struct SCase
    {
        int32_t nTerritoryVersion, nResourceVersion;
    };
    // One nested version is wrong in each case, just above the current one (12 or 20) or 0, while
    // the other stays valid.
    for (const SCase& c : {SCase{12, 19}, SCase{0, 19}, SCase{11, 20}, SCase{11, 0}})
    {
        auto pCastle = MakeCastle(0);
        EXPECT_FALSE(ReadFromBytes(*pCastle, CastleRecord(58, c.nTerritoryVersion, c.nResourceVersion)))
            << c.nTerritoryVersion << " " << c.nResourceVersion;
        // The checks still run on what was read.
        EXPECT_GE(pCastle->m_dRatio2, 0.0);
        EXPECT_LE(pCastle->m_dRatio2, 1.0);
    }
    // A castle that fails inside a list fails the list too, and the half-read castle is not kept
    // in it.
    CCastleList list;
    EXPECT_FALSE(ReadFromBytes(list, Le32({1, 1}) + CastleRecord(58, 11, 20)));
    EXPECT_TRUE(list.IsEmpty());
}

// Counter 1 goes from 3 to 2, while counter 0, already at 0, counts as ended and resets the marks
// to 0 and -1. In the second round counter 0 goes from 2 to 1, so the mark of 5 survives, and
// counter 1 also reaches 1, which is then the maximum.
TEST(CastleRecordTest, CountersCountDownAndResetTheMarksWhenTheFirstEnds)
{
    auto pCastle = MakeCastle(1);
    pCastle->m_nMark1 = 5;
    pCastle->m_nMark2 = 6;
    const int32_t anStart[6] = {0, 3, 0, 0, 0, 0};
    std::copy(anStart, anStart + 6, pCastle->m_anCounters);
    pCastle->CountDownCounters();
    EXPECT_EQ(pCastle->m_anCounters[1], 2);
    EXPECT_EQ(pCastle->m_nMark1, 0) << "the first counter ends at 0";
    EXPECT_EQ(pCastle->m_nMark2, -1);
    pCastle->m_nMark1 = 5;
    pCastle->m_anCounters[0] = 2;
    pCastle->CountDownCounters();
    EXPECT_EQ(pCastle->m_nMark1, 5) << "the first counter is still running";
    EXPECT_EQ(pCastle->GetMaxCounter(), 1);
}

// Holds a castle read from a version 58 record whose links are still ids: owner 4, governor 600,
// generals 601 and 602, developments 31 and 32. Each test adds the persons it needs and then calls
// Resolve.
class CastleLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The record names nation 4 as owner, so the campaign must know it before the links are
        // resolved.
        m_campaign.Nation(4);
        m_development.m_nTerritoryID = 31;
        m_pCastle = MakeCastle(0);
        m_pOther = MakeCastle(2);
        m_pCastle->SetCampaignData(&m_campaign);
        ReadWholeCastle(*m_pCastle, CastleRecord(58));
    }

    // m_persons owns the person and m_map only points to him. The pointers stay valid while the
    // vector grows, because it moves the unique_ptrs and not the persons. A nation of -1 means
    // none.
    CPerson* AddPerson(int32_t nID, int32_t nJob, CCastle* pAt, int32_t nNationID)
    {
        m_persons.push_back(MakeCastlePerson(nID, nJob));
        CPerson* p = m_persons.back().get();
        m_campaign.Place(*p, pAt, nNationID);
        m_map[nID] = p;
        return p;
    }

    // Only development 31 is offered, so id 32 of the record finds no match. Persons added after
    // this call are not linked.
    void Resolve()
    {
        std::map<int32_t, CTerritory*> territories;
        territories[31] = &m_development;
        m_pCastle->ConvertLinkIDsToRealPointers(m_map, m_campaign.NationMap(), territories);
    }

    CTestCastleCampaign m_campaign;
    std::unique_ptr<CCastle> m_pCastle, m_pOther;
    std::vector<std::unique_ptr<CPerson>> m_persons;
    std::map<int32_t, CPerson*> m_map;
    CTerritory m_development;
};

TEST_F(CastleLinkTest, OwnerGovernorGeneralsAndDevelopmentsResolveAndAGovernorInTheGeneralListStaysAsHeIs)
{
    CPerson* pGovernor = AddPerson(600, PERSON_JOB_GOVERNOR, m_pCastle.get(), 4);
    CPerson* pGeneral = AddPerson(601, PERSON_JOB_GENERAL, m_pCastle.get(), 4);
    // A governor in the general list, as the month's check keeps him: read back, the campaign is the
    // one that was saved.
    CPerson* pGoverning = AddPerson(602, PERSON_JOB_GOVERNOR, m_pCastle.get(), 4);
    Resolve();
    EXPECT_EQ(m_pCastle->GetNation(), m_campaign.NationToken(4));
    EXPECT_EQ(m_pCastle->GetNationID(), 4);
    EXPECT_EQ(m_pCastle->GetGovernor(), pGovernor);
    // Positions in the general list start at 1. The count is asserted first so that the two
    // lookups below have entries to find.
    ASSERT_EQ(m_pCastle->m_GeneralList.GetCount(), 2);
    EXPECT_EQ(m_pCastle->m_GeneralList.GetAt(1), pGeneral);
    EXPECT_EQ(m_pCastle->m_GeneralList.GetAt(2), pGoverning);
    EXPECT_EQ(pGoverning->GetJob(), PERSON_JOB_GOVERNOR) << "not made a general";
    EXPECT_EQ(m_campaign.m_nChangedPersons, 0);
    EXPECT_TRUE(m_campaign.Nation(4).castles.Contains(m_pCastle.get()));
    ASSERT_EQ(m_pCastle->m_lstDevelopments.GetCount(), 1) << "development 32 is unknown";
    EXPECT_EQ(*m_pCastle->m_lstDevelopments.begin(), &m_development);
    // Written again, the links are written as the ids found.
    const std::string bytes = WrittenBytes(*m_pCastle);
    auto pCopy = MakeCastle(0);
    ReadWholeCastle(*pCopy, bytes);
    EXPECT_EQ(pCopy->m_GeneralList.GetIDs(), (std::vector<int32_t>{601, 602}));
    EXPECT_EQ(pCopy->m_lstDevelopments.GetUnresolvedIDs(), (std::vector<int32_t>{31}));
}

// Governor 600 exists but stands in castle 2, person 601 is in the right castle with the wrong
// job, and 602 is not in the map at all. None is linked, and the governor's id falls back to -1
// instead of staying 600.
TEST_F(CastleLinkTest, AGovernorElsewhereAndANonGeneralAreNotRestored)
{
    AddPerson(600, PERSON_JOB_GOVERNOR, m_pOther.get(), 4);
    AddPerson(601, PERSON_JOB_VISITOR, m_pCastle.get(), 4);
    Resolve();
    EXPECT_EQ(m_pCastle->GetGovernor(), nullptr);
    EXPECT_EQ(m_pCastle->GetGovernorID(false), -1);
    EXPECT_EQ(m_pCastle->m_GeneralList.GetCount(), 0);
    EXPECT_EQ(m_campaign.m_nChangedPersons, 0);
}

// With an empty nation map the stored owner 4 is dropped. The governor is compared with the
// castle's resulting nation, so a person of nation -1 still fits.
TEST_F(CastleLinkTest, AnUnknownOwnerLeavesTheCastleWithoutNation)
{
    AddPerson(600, PERSON_JOB_GOVERNOR, m_pCastle.get(), -1);
    std::map<int32_t, CNation*> noNations;
    m_pCastle->ConvertLinkIDsToRealPointers(m_map, noNations, {});
    EXPECT_EQ(m_pCastle->GetNation(), nullptr);
    EXPECT_EQ(m_pCastle->GetNationID(), -1);
    EXPECT_EQ(m_pCastle->GetGovernor(), m_map[600]) << "a governor of no nation for a castle of none";
    EXPECT_EQ(m_pCastle->m_lstDevelopments.GetCount(), 0);
}
} // namespace
