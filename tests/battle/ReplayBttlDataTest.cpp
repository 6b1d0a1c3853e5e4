// The replay record on the data tree's map and formations: its file round trip, the army records'
// persons relinked into what was read with them, the reads that fail, and the names it takes.
#include "units/ReplayBttlData.h"
#include "BattleSetups.h"
#include "battle/Battle.h"
#include "campaign/CampaignData.h"
#include "datatree/SharedTreeTest.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "units/OrderTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using Bytes = std::vector<BYTE>;

// Runs the given write on a stream in memory and hands back its bytes. It serves whole records as
// well as single parts, whose sizes tell the tests where a part begins or ends in the file.
template <class TWrite> Bytes WrittenBy(TWrite write)
{
    CFileStream out;
    out.OpenMemoryForWrite();
    write(out);
    return out.GetMemory();
}

// The bytes stand for the record's full state: tests compare them before and after a read to show
// that nothing, or everything, was taken over. A failed write is reported, but the bytes are still
// returned.
Bytes Written(CReplayBttlData& record)
{
    return WrittenBy([&record](CFileStream& out) { EXPECT_TRUE(record.Write(out)); });
}

// Returns what Read says. The position is stored after a failed read too, which is how a test can
// tell how far the reading went.
bool ReadFrom(CReplayBttlData& record, const Bytes& bytes, DWORD* pPosition = nullptr)
{
    CFileStream in;
    in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    const bool bRead = record.Read(in);
    if (pPosition)
        *pPosition = in.GetPosition();
    return bRead;
}

// (step, army, division) of each order record, in list order.
std::vector<std::tuple<int32_t, int32_t, int32_t>> OrderKeys(const COrderInfoList& list)
{
    std::vector<std::tuple<int32_t, int32_t, int32_t>> keys;
    for (const COrderInformation* pRecord : list)
        keys.emplace_back(pRecord->m_nExecFrame, pRecord->m_nArmyIndex, pRecord->m_nDivNo);
    return keys;
}
} // namespace

// The fixture owns the persons and the campaign data that its records point to. Records are locals
// of the test bodies and so are gone before these members are destroyed.
class ReplayBttlDataTest : public CSharedTreeTest
{
protected:
    // Four armies of two divisions, three orders, the default formations in slots 0 and 2 (1 and 3
    // empty), and, with bCampaign, campaign data holding every general but nMissingID.
    void Make(CReplayBttlData& record, bool bCampaign, int32_t nMissingID = -1, int32_t nDivisions = 2)
    {
        // Four armies fill all the army slots, so the round trip covers each of them.
        SBattleSetupChoice choice;
        choice.nArmies = 4;
        choice.nDivisions = nDivisions;
        m_Setups.Make(choice, record);
        // A start honour in range, as a person read once has it: the reader mends one out of range.
        for (const CArmyInfo& army : record.m_aArmies)
            for (CPerson* pPerson : army.GetPersons())
                pPerson->m_nStartHonour = 50;
        // Seed and recorder slot differ from the 0 and -1 of a fresh record, so a field that was
        // not read would show.
        record.m_nRandomSeed = 12345;
        record.m_nRecorderSlot = 2;
        // The steps are given out of order, with two records sharing step 10, so the list has
        // something to sort. Each target is 100 times the step, which makes a record recognisable
        // by its target.
        for (auto [nStep, nArmy, nDivision] : {std::tuple{10, 1, 2}, {5, 0, 1}, {10, 0, 3}})
        {
            auto* pRecord = new COrderInformation;
            pRecord->m_nExecFrame = nStep;
            pRecord->m_nArmyIndex = nArmy;
            pRecord->m_nDivNo = nDivision;
            pRecord->SetOrder(
                new COrder(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(100 * nStep, 200), -1, COrientation()));
            // After sorting, the record of step 5 with target (500, 200) comes first, though it
            // was added second.
            record.m_lstOrderInfo.InsertSorted(pRecord);
        }
        // Filled and empty sets alternate, so sets read into the wrong slot would show in their
        // counts.
        for (int32_t nSlot : {0, 2})
        {
            CFileStream file;
            // Opened anew for each slot so that both sets are read from the file's beginning. A
            // failed ASSERT leaves only Make, not the test that called it.
            ASSERT_TRUE(FILE_OpenFile(file, CBattle::DEFAULT_FORMATION_FILE_ID, "rb"));
            ASSERT_TRUE(record.m_aFormationSet[nSlot].Read(file));
        }
        if (!bCampaign)
            return;
        // Replaces the campaign data of an earlier call and destroys it, so a record made before
        // must not be used with it any more.
        m_pCampaign = std::make_unique<CCampaignData>(3);
        m_pCampaign->m_nMissionNumber = 7;
        for (const CArmyInfo& army : record.m_aArmies)
            for (CPerson* pPerson : army.GetPersons())
                if (pPerson->GetID() != nMissingID)
                {
                    // New objects with the same ID, not the armies' own persons. This lets a test
                    // tell by the pointer whether an army was relinked to the campaign data.
                    auto* pCopy = new CPerson(true);
                    pCopy->m_nID = pPerson->GetID();
                    pCopy->m_nTroops = pPerson->m_nTroops;
                    pCopy->m_nStartHonour = pPerson->m_nStartHonour;
                    m_pCampaign->AddPerson(pCopy);
                }
        // As a campaign read once holds it: the queue of advice topics that reading fills.
        m_pCampaign->ShuffleAdviceOrder();
        // A plain pointer: the data still belongs to m_pCampaign.
        record.m_pCampaignData = m_pCampaign.get();
    }

    CBattleSetupFixture m_Setups;
    std::unique_ptr<CCampaignData> m_pCampaign;
};

TEST_F(ReplayBttlDataTest, AFreshRecordHasNoRecorderNoSeedAndNothingOwned)
{
    CReplayBttlData record;
    EXPECT_EQ(record.m_nRecorderSlot, -1);
    EXPECT_EQ(record.m_nRandomSeed, 0);
    EXPECT_EQ(record.m_nReplayVersion, 0);
    EXPECT_TRUE(record.m_lstOrderInfo.IsEmpty());
    EXPECT_EQ(record.m_pCampaignData, nullptr);
    // Taking from a record that has no campaign data gives null and is allowed.
    EXPECT_EQ(record.TakeCampaignData(), nullptr);
}

// Fields are compared one by one first, then the record that was read is written again and must
// give the same bytes, which also covers the fields not named here.
TEST_F(ReplayBttlDataTest, RoundTripKeepsEverythingAndTheArmiesPointIntoTheCampaignDataRead)
{
    CReplayBttlData record;
    Make(record, true);
    const Bytes bytes = Written(record);

    CReplayBttlData read;
    DWORD nPosition = 0;
    ASSERT_TRUE(ReadFrom(read, bytes, &nPosition));
    // The read must use up the file to its last byte.
    EXPECT_EQ(nPosition, bytes.size());
    // A fresh record has version 0; the 1 comes from the file.
    EXPECT_EQ(read.m_nReplayVersion, 1);
    EXPECT_EQ(read.m_nRandomSeed, 12345);
    EXPECT_EQ(read.m_nRecorderSlot, 2);
    EXPECT_EQ(OrderKeys(read.m_lstOrderInfo), OrderKeys(record.m_lstOrderInfo));
    // The first record is the one of step 5, so its target is (100 * 5, 200).
    EXPECT_EQ(read.m_lstOrderInfo.GetFirst()->GetOrder()->GetTargetPoint(), CPoint2i(500, 200));
    EXPECT_STREQ(read.m_strTerrainName.GetText(), record.m_strTerrainName.GetText());
    for (int32_t nSlot = 0; nSlot < CReplayBttlData::FORMATION_SETS; ++nSlot)
        EXPECT_EQ(read.m_aFormationSet[nSlot].m_ArmyFormations.GetCount(),
                  record.m_aFormationSet[nSlot].m_ArmyFormations.GetCount());
    // Equal counts would also hold if every set were empty, so one filled slot is checked by
    // itself.
    EXPECT_GT(read.m_aFormationSet[2].m_ArmyFormations.GetCount(), 0);

    CCampaignData* pCampaign = read.m_pCampaignData;
    ASSERT_NE(pCampaign, nullptr);
    // The read builds campaign data of its own and does not reuse the source's.
    EXPECT_NE(pCampaign, m_pCampaign.get());
    EXPECT_EQ(pCampaign->m_nMissionNumber, 7);
    for (int32_t nArmy = 0; nArmy < CBattleInfo::ARMY_COUNT; ++nArmy)
    {
        const std::vector<CPerson*>& persons = read.m_aArmies[nArmy].GetPersons();
        ASSERT_EQ(persons.size(), 2u);
        for (int32_t nSlot = 0; nSlot < 2; ++nSlot)
        {
            const int32_t nID = record.m_aArmies[nArmy].m_nGeneralIDs[nSlot];
            // Checked separately because a search that found nobody would give null, and two null
            // pointers would pass the comparison below.
            EXPECT_NE(persons[nSlot], nullptr);
            // Compares pointers, not IDs: the army must use the very person held in the campaign
            // data, so a change to one is seen through the other.
            EXPECT_EQ(persons[nSlot], pCampaign->FindPerson(nID));
        }
    }
    // Has to come before the campaign data is taken out, as the record would then be written
    // without it.
    EXPECT_EQ(Written(read), bytes);

    // The battle takes the campaign data over; the set-up then points to none.
    std::unique_ptr<CCampaignData> pTaken = read.TakeCampaignData();
    // The same object changes hands, not a copy. The record's pointer is cleared, which leaves the
    // data with a single owner.
    EXPECT_EQ(pTaken.get(), pCampaign);
    EXPECT_EQ(read.m_pCampaignData, nullptr);
}

// A general that cannot be found keeps his slot as null, so the other persons stay in line with
// their IDs. Code that walks the persons of such an army has to expect null entries.
TEST_F(ReplayBttlDataTest, AnIDTheCampaignDataLacksLeavesANullEntry)
{
    // Names the general in slot 1 of army 1, the entry checked below.
    const int32_t nMissing = 2 * CBattleSetupFixture::PERSON_ID_BASE + 1;
    CReplayBttlData record;
    Make(record, true, nMissing);
    CReplayBttlData read;
    ASSERT_TRUE(ReadFrom(read, Written(record)));
    const std::vector<CPerson*>& persons = read.m_aArmies[1].GetPersons();
    ASSERT_EQ(persons.size(), 2u);
    EXPECT_NE(persons[0], nullptr);
    EXPECT_EQ(persons[1], nullptr);
}

// Without campaign data the persons come from the file's own army records. The case with no
// divisions shows that empty person lists are read and written back just as well.
TEST_F(ReplayBttlDataTest, ABattleWithoutCampaignDataPlaysBackWithItsArmiesPersons)
{
    struct SCase
    {
        const char* szName;
        int32_t nDivisions;
    };
    for (const SCase& c : {SCase{"armies with generals", 2}, SCase{"armies without persons", 0}})
    {
        CReplayBttlData record;
        Make(record, false, -1, c.nDivisions);
        const Bytes bytes = Written(record);
        CReplayBttlData read;
        DWORD nPosition = 0;
        ASSERT_TRUE(ReadFrom(read, bytes, &nPosition)) << c.szName;
        EXPECT_EQ(nPosition, bytes.size()) << c.szName;
        EXPECT_EQ(read.m_pCampaignData, nullptr) << c.szName;
        EXPECT_EQ(read.TakeCampaignData(), nullptr) << c.szName;
        for (int32_t nArmy = 0; nArmy < CBattleInfo::ARMY_COUNT; ++nArmy)
        {
            const std::vector<CPerson*>& persons = read.m_aArmies[nArmy].GetPersons();
            ASSERT_EQ(persons.size(), static_cast<size_t>(c.nDivisions)) << c.szName;
            for (int32_t nSlot = 0; nSlot < c.nDivisions; ++nSlot)
            {
                // Stops the test before the pointer is followed on the next lines.
                ASSERT_NE(persons[nSlot], nullptr) << c.szName;
                EXPECT_EQ(persons[nSlot]->GetID(), record.m_aArmies[nArmy].m_nGeneralIDs[nSlot]) << c.szName;
                EXPECT_EQ(persons[nSlot]->m_nTroops, record.m_aArmies[nArmy].GetPersons()[nSlot]->m_nTroops);
            }
        }
        EXPECT_EQ(Written(read), bytes) << c.szName;
    }
}

// Joins the sets in slot order, each written alone, and compares them with the tail of the file.
// An added byte or marker after the last set would shift the tail and fail.
TEST_F(ReplayBttlDataTest, TheFileOfABattleWithoutPersonsOrCampaignDataEndsAfterTheFormationSets)
{
    CReplayBttlData record;
    Make(record, false, -1, 0);
    const Bytes bytes = Written(record);
    Bytes sets;
    for (CFormationSet& set : record.m_aFormationSet)
    {
        const Bytes one = WrittenBy([&set](CFileStream& out) { set.Write(out); });
        sets.insert(sets.end(), one.begin(), one.end());
    }
    // Without this the start of the compared range could lie before the beginning of the bytes.
    ASSERT_GE(bytes.size(), sets.size());
    EXPECT_TRUE(std::equal(sets.begin(), sets.end(), bytes.end() - static_cast<long>(sets.size())));
}

// The version is checked before any field is stored, so a refused file leaves even the version
// number of the record untouched.
TEST_F(ReplayBttlDataTest, VersionTwoIsRefusedAndNothingAfterTheVersionIsRead)
{
    CReplayBttlData source;
    Make(source, true);
    Bytes bytes = Written(source);
    // The version is the first four bytes with the low byte first, so this turns 1 into 2.
    bytes[0] = 2;
    CReplayBttlData record;
    record.m_nRandomSeed = 7;
    const Bytes before = Written(record);
    DWORD nPosition = 0;
    EXPECT_FALSE(ReadFrom(record, bytes, &nPosition));
    // Four bytes is the version alone: the seed behind it has not been read.
    EXPECT_EQ(nPosition, 4u);
    EXPECT_EQ(record.m_nReplayVersion, 0);
    EXPECT_EQ(Written(record), before);
}

// Nothing may reach the record until the whole file has been read. Cut at 12 bytes, the file still
// holds the complete seed 12345, yet the record has to keep its 7.
TEST_F(ReplayBttlDataTest, ACutFileFailsAndLeavesTheRecordAsItWas)
{
    CReplayBttlData source;
    Make(source, true);
    const Bytes bytes = Written(source);
    // The parts are written alone to measure them, so the cut points follow the format's real
    // sizes and need no fixed offsets.
    const size_t nOrders = WrittenBy([&source](CFileStream& out) { source.m_lstOrderInfo.Write(out); }).size();
    // The qualified call writes only the set-up part of the base class, not the whole replay
    // record.
    const size_t nSetup = WrittenBy([&source](CFileStream& out) { source.CBattleInfo::Write(out); }).size();
    const size_t nSet0 = WrittenBy([&source](CFileStream& out) { source.m_aFormationSet[0].Write(out); }).size();
    // Twelve bytes come before the order list: version, seed and one more field of four bytes
    // each.
    const size_t nSetsStart = 12 + nOrders + nSetup;
    // Found from the end of the file, as the campaign data is the last part of a record without a
    // recorded end.
    const size_t nCampaignStart =
        bytes.size() - WrittenBy([this](CFileStream& out) { m_pCampaign->Write(out); }).size();
    struct SCase
    {
        const char* szWhere;
        size_t nLength;
    };
    const SCase cases[] = {
        {"in the version", 2},
        {"in the seed", 6},
        {"before the order list", 12},
        {"in an order record", 12 + nOrders / 2},
        {"in the set-up", 12 + nOrders + nSetup / 2},
        {"in the first formation set", nSetsStart + nSet0 / 2},
        {"in the last formation set", nCampaignStart - 1},
        {"in the campaign data's version", nCampaignStart + 2},
        {"in the campaign data's fields", nCampaignStart + 20},
        {"in the campaign data's persons", bytes.size() - 1},
    };
    for (const SCase& c : cases)
    {
        CReplayBttlData record;
        // Seed and slot differ from the defaults, so a record that was reset instead of left alone
        // would be noticed.
        record.m_nRandomSeed = 7;
        record.m_nRecorderSlot = 1;
        const Bytes before = Written(record);
        EXPECT_FALSE(ReadFrom(record, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(c.nLength)))) << c.szWhere;
        EXPECT_EQ(record.m_nReplayVersion, 0) << c.szWhere;
        // Campaign data that was read only in part must not stay attached to the record.
        EXPECT_EQ(record.m_pCampaignData, nullptr) << c.szWhere;
        EXPECT_EQ(Written(record), before) << c.szWhere;
    }
}

// A file of either ending (the campaign data, the armies' persons) reads whole and is refused with
// one byte more, leaving the record as it was.
TEST_F(ReplayBttlDataTest, BytesAfterTheRecordAreRefused)
{
    struct SCase
    {
        const char* szEnding;
        bool bCampaign;
    };
    for (const SCase& c : {SCase{"campaign data", true}, {"army persons", false}})
    {
        CReplayBttlData source;
        Make(source, c.bCampaign);
        Bytes bytes = Written(source);
        CReplayBttlData whole;
        // The same bytes are read whole first, so the refusal below can come only from the added
        // byte.
        EXPECT_TRUE(ReadFrom(whole, bytes)) << c.szEnding;
        bytes.push_back(0);
        CReplayBttlData record;
        record.m_nRandomSeed = 7;
        const Bytes before = Written(record);
        EXPECT_FALSE(ReadFrom(record, bytes)) << c.szEnding;
        EXPECT_EQ(record.m_nReplayVersion, 0) << c.szEnding;
        EXPECT_EQ(Written(record), before) << c.szEnding;
    }
}

// The end of the recorded battle follows everything else; a file written before it was kept reads
// as a replay without one, and an end cut short or naming no end of a battle fails the read.
TEST_F(ReplayBttlDataTest, TheRecordedEndRoundTripsAndAFileWithoutItStillReads)
{
    // Covers the recorded end behind both kinds of file: one that closes with campaign data and
    // one that closes with the formation sets.
    for (bool bCampaign : {true, false})
    {
        CReplayBttlData source;
        Make(source, bCampaign, -1, bCampaign ? 2 : 0);
        const Bytes without = Written(source);
        source.m_nEndStep = 608;
        source.m_nEndResult = 3;
        source.m_nEndHash = 0x0123456789abcdefull;
        const Bytes with = Written(source);
        // The end adds 20 bytes: a tag of 4, the step and the result with 4 each, and the hash
        // with 8.
        ASSERT_EQ(with.size(), without.size() + 20) << bCampaign;
        // The end is purely appended, so everything before it stays byte for byte the same.
        EXPECT_TRUE(std::equal(without.begin(), without.end(), with.begin())) << bCampaign;

        CReplayBttlData read;
        ASSERT_TRUE(ReadFrom(read, with)) << bCampaign;
        EXPECT_EQ(read.m_nEndStep, 608);
        EXPECT_EQ(read.m_nEndResult, 3);
        EXPECT_EQ(read.m_nEndHash, 0x0123456789abcdefull);
        EXPECT_EQ(Written(read), with) << bCampaign;

        CReplayBttlData old;
        ASSERT_TRUE(ReadFrom(old, without)) << bCampaign;
        EXPECT_FALSE(old.HasRecordedEnd()) << bCampaign;
        // A record without an end writes none, so the older form of the file is reproduced
        // exactly.
        EXPECT_EQ(Written(old), without) << bCampaign;

        struct SBad
        {
            const char* szWhat;
            size_t nLength;
            int32_t nStep;
            int32_t nResult;
        };
        // The first two cut good values short, once within the hash and once right after the tag.
        // The last two keep the full length and fail on the value alone.
        const SBad bad[] = {{"cut in the hash", with.size() - 3, 608, 3},
                            {"cut after the tag", without.size() + 4, 608, 3},
                            {"a step below 0", with.size(), -2, 3},
                            {"an unknown result", with.size(), 608, 4}};
        for (const SBad& b : bad)
        {
            // Only values change and not their sizes, so the lengths measured above still fit the
            // newly written bytes.
            source.m_nEndStep = b.nStep;
            source.m_nEndResult = b.nResult;
            const Bytes bytes = Written(source);
            CReplayBttlData record;
            EXPECT_FALSE(ReadFrom(record, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(b.nLength))))
                << b.szWhat << " " << bCampaign;
            EXPECT_FALSE(record.HasRecordedEnd()) << b.szWhat;
        }
    }
}

TEST_F(ReplayBttlDataTest, OnlyPlainNamesMakeAPathAndItStaysInTheReplayFolder)
{
    struct SCase
    {
        std::string name;
        bool bPlain;
    };
    // The size constant counts the closing zero, so one character fewer is the longest name
    // accepted. Spaces and inner dots are allowed; an empty name, two dots, either slash, a colon
    // and control characters, 0x7f among them, are not.
    const SCase cases[] = {
        {"battle1", true},
        {"my replay.v2", true},
        {std::string(CBattleInfo::REPLAY_NAME_SIZE - 1, 'a'), true},
        {std::string(CBattleInfo::REPLAY_NAME_SIZE, 'a'), false},
        {"", false},
        {"..", false},
        {"..\\saves\\x", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"C:x", false},
        {"a\tb", false},
        {"a\nb", false},
        {"a\x7f", false},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(CReplayBttlData::IsPlainReplayName(c.name.c_str()), c.bPlain) << c.name;
        const std::string path = CReplayBttlData::GetReplayPath(c.name.c_str());
        // A refused name gives an empty path, so a caller can test the path alone. An accepted one
        // is placed between the folder and the ending without being changed.
        EXPECT_EQ(path, c.bPlain ? GAME_GetReplayDir() + c.name + ".rpd" : std::string()) << c.name;
    }
    // Null counts as a refused name in both functions and is not followed.
    EXPECT_FALSE(CReplayBttlData::IsPlainReplayName(nullptr));
    EXPECT_EQ(CReplayBttlData::GetReplayPath(nullptr), "");
}
