// The world army's record in every version it reads, its set-up on the land and sea grids, and the
// list of world armies: its record in both forms, look-ups and orderings.
#include "campaign/WorldArmy.h"
#include "campaign/CampaignData.h"
#include "campaign/WorldArmyList.h"

#include "persons/Person.h"

#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Builds army records byte by byte for each version and checks what CWorldArmy and CWorldArmyList
// make of them: the fields read, the defaults kept, the bytes written back and the records
// refused. ArmyRecordOfVersion feeds nearly all the record tests, so its fields must stand in
// exactly the order in which the army reads them. Officers and listed armies are first read as
// bare ids and become pointers in a second step, ConvertLinkIDsToRealPointers. Other tests set up
// armies on the land and sea grids and exercise the list's look-ups, orderings and sums.
std::string B(bool b)
{
    return std::string(1, b ? '\1' : '\0');
}

// Empty records of the nested lists: a point list (version, reference point, count), a map and an
// integer list (version, count), the unit-group record (version 2, flags, frame limit, three lists).
const std::string EMPTY_POINTS = Le32({1, 0, 0, 0});
const std::string EMPTY_MAP = Le32({1, 0});
const std::string EMPTY_INTS = Le32({1, 0});

// A record of the version as its fields stand in the table, with values off every default.
std::string ArmyRecordOfVersion(int32_t v)
{
    // After the version word come four one-byte flags, two doubles and an integer, present in all
    // versions.
    std::string s = Le32({v}) + B(true) + B(true) + B(true) + B(true) + F64(12.5) + F64(3.25) + Le32({7});
    if (v <= 8)
        s += Le32({1, 2, 40, 41});
    // The first six words are a point list with one entry: version 1, reference point (0, 0),
    // count 1, point (300, 200). The 27 after the empty map is the base castle's id.
    s += Le32({1, 0, 0, 1, 300, 200}) + EMPTY_MAP + Le32({27});
    if (v <= 9)
        s += Le32({999});
    // Among these are the army's id, 31, and its position, (610, 410), which the version test
    // looks for.
    s += Le32({4, 31, 8, 600, 400, 610, 410});
    if (v >= 2)
        s += Le32({10001});
    if (v >= 3)
        s += Le32({1});
    if (v >= 4)
        s += B(true);
    if (v >= 5)
        s += Le32({250, 90});
    // This list dates from version 4 but stands behind the food and morale of version 5. The steps
    // follow the place in the record, not the version, and sorting them by version would shift the
    // later fields.
    if (v >= 4)
        s += EMPTY_POINTS;
    if (v >= 6)
        s += Le32({700, 500, 0x10008, 20, 44, 12});
    if (v >= 7)
        s += B(true);
    if (v >= 8)
        s += F64(1.0);
    if (v >= 11)
        s += B(false);
    // An officer list in the form of ids: version 1, count 2, then the persons 10001 and 10002.
    if (v >= 12)
        s += Le32({1, 2, 10001, 10002});
    if (v >= 13)
        s += B(true);
    if (v >= 14)
        s += F64(2.5);
    if (v >= 15)
        s += Le32({3});
    if (v >= 16)
        s += Le32({2, 5, 100}) + EMPTY_INTS + EMPTY_POINTS + EMPTY_INTS;
    if (v >= 17)
        s += B(true) + Le32({620, 420});
    if (v >= 18)
        s += Le32({1, 2, 3, 4, 5});
    if (v >= 19)
        s += Le32({2});
    return s;
}
} // namespace

TEST(WorldArmyTest, EveryVersionReadsItsFieldsAndKeepsTheDefaultsOfTheRest)
{
    // An army that has read nothing supplies the expected values for fields a version does not
    // have.
    const CWorldArmy fresh;
    // When WRITE_VERSION is raised the loop covers the new version by itself, and
    // ArmyRecordOfVersion then needs its fields too.
    for (int32_t v = 1; v <= CWorldArmy::WRITE_VERSION; ++v)
    {
        const std::string bytes = ArmyRecordOfVersion(v);
        CWorldArmy army;
        CFileStream in;
        in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
        ASSERT_TRUE(army.Read(in)) << "version " << v;
        // Some old fields, such as the 999 up to version 9, are not compared below. The position
        // shows that they were still consumed and that nothing was read beyond the record.
        EXPECT_EQ(in.GetPosition(), bytes.size()) << "version " << v;
        EXPECT_EQ(army.m_nArmyID, 31) << v;
        EXPECT_EQ(army.m_nBaseCastleID, 27) << v;
        EXPECT_EQ(army.m_ptPosition.x, 610) << v;
        EXPECT_EQ(army.m_nCommanderID, v >= 2 ? 10001 : -1) << v;
        EXPECT_EQ(army.m_nKind, v >= 3 ? 1 : 0) << v;
        EXPECT_EQ(army.m_bEncamped, v >= 4) << v;
        // Version 4 has no food and morale fields and gives the values of its day.
        EXPECT_EQ(army.m_nSupplies, v >= 5 ? 250 : v == 4 ? 500 : fresh.m_nSupplies) << v;
        EXPECT_EQ(army.m_nMorale, v >= 5 ? 90 : v == 4 ? 75 : fresh.m_nMorale) << v;
        EXPECT_EQ(army.m_nTargetCastleID, v >= 6 ? 12 : -1) << v;
        EXPECT_EQ(army.m_dTroopShare, v >= 8 ? 1.0 : 0.75) << v;
        // The record holds false, the opposite of the default, so a version that skipped the byte
        // would show.
        EXPECT_EQ(army.m_bComputerControlled, v < 11) << v;
        EXPECT_EQ(army.m_Officers.GetIDs().size(), v >= 12 ? 2u : 0u) << v;
        EXPECT_EQ(army.m_nHiddenEventStep, v >= 15 ? 3 : 0) << v;
        EXPECT_EQ(army.m_UnitGroupInfo.m_nFrameLimit, v >= 16 ? 100 : -1) << v;
        EXPECT_EQ(army.m_ptMoveStart.x, v >= 17 ? 620 : 0) << v;
        EXPECT_EQ(army.m_nDelayTurns, v >= 18 ? 5 : 0) << v;
        // Version 18 added five integers, 1 to 5 in the record. The cooldown is the first and the
        // delay the last, so a swapped order would be noticed.
        EXPECT_EQ(army.m_nResupplyCooldown, v >= 18 ? 1 : 0) << v;
        EXPECT_EQ(army.m_nSpecialPointTurns, v >= 19 ? 2 : 0) << v;
    }
}

TEST(WorldArmyTest, TheNewestVersionRoundTripsByteForByteThroughAFile)
{
    const std::string bytes = ArmyRecordOfVersion(CWorldArmy::WRITE_VERSION);
    CWorldArmy army;
    ASSERT_TRUE(ReadFromBytes(army, bytes));
    EXPECT_EQ(WrittenBytes(army), bytes);
    ExpectFileRoundTrip(army);
    // A record cut short at any byte must be refused. The factory supplies a new army, so no
    // attempt sees what an earlier one left behind.
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<CWorldArmy>(); });
}

TEST(WorldArmyTest, UnknownVersionsAreRefusedAfterTheVersionWord)
{
    // 0 and 20 lie directly outside the readable range of 1 to 19, and -1 checks that the word is
    // treated as signed.
    for (int32_t v : {0, 20, -1})
    {
        std::string bytes = ArmyRecordOfVersion(19);
        // Only the version word is changed. What follows is still a good record of version 19, so
        // the refusal can come from nothing else.
        bytes.replace(0, 4, Le32({v}));
        CWorldArmy army;
        CFileStream in;
        in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
        EXPECT_FALSE(army.Read(in)) << v;
        EXPECT_EQ(in.GetPosition(), 4u) << v;
        // The army must keep its defaults, id -1 and morale 60, after a refused record.
        EXPECT_EQ(army.m_nArmyID, -1) << v;
        EXPECT_EQ(army.m_nMorale, 60) << v;
    }
}

TEST(WorldArmyTest, OfficersBecomeTheCampaignsPersonsAndUnknownIdsAreDropped)
{
    CWorldArmy army;
    ASSERT_TRUE(ReadFromBytes(army, ArmyRecordOfVersion(18)));
    CPerson commander(true);
    commander.m_nID = 10001;
    // The record names 10001 and 10002 but the map knows only 10001, so one officer remains. The
    // commander's id is then looked up among the officers.
    army.ConvertLinkIDsToRealPointers({{10001, &commander}});
    ASSERT_EQ(army.m_Officers.GetCount(), 1);
    EXPECT_EQ(army.GetCommander(), &commander);
}

TEST(WorldArmyTest, ALandArmyStartsAtItsCastleAndAFleetAtItsPortNode)
{
    CCampaignData campaign;
    // Cells of 60 x 40 on a map of 600 x 400 make 10 columns and 10 rows, for the sea as for the
    // land. The cell numbers below rest on this.
    campaign.m_PathMapInfo.Init(600, 400, 60, 40, 1, 0, 0, nullptr, 0.0, 0.0);
    campaign.m_SeaPathMap.Init(600, 400, 60, 40, 1, 0, 0, nullptr, 0.0, 0.0);
    auto* pNode = new CWrldMapNode();
    pNode->m_nNodeID = 3;
    pNode->m_ptMapPoint = CPoint2i(90, 350);
    campaign.m_MapNodeList.Add(pNode);

    CWorldArmy* pLand = campaign.CreateWorldArmy(-1);
    ASSERT_TRUE(pLand->Init(8, CPoint2i(130, 90), -1, CWorldArmy::KIND_LAND));
    EXPECT_EQ(pLand->m_ptPosition.x, 130);
    EXPECT_EQ(pLand->m_ptDestination.y, 90);
    EXPECT_EQ(pLand->m_pPathMap, &campaign.m_PathMapInfo);
    EXPECT_EQ(pLand->m_dwUnitFlags, CWorldArmy::UNIT_FLAG_LAND);
    EXPECT_EQ(pLand->m_nState, CWorldArmy::STATE_INITIALISED);

    CWorldArmy* pFleet = campaign.CreateWorldArmy(-1);
    ASSERT_TRUE(pFleet->Init(8, CPoint2i(130, 90), 3, CWorldArmy::KIND_FLEET));
    // The fleet gets the same castle point (130, 90) as the land army, but its position comes from
    // port node 3 at (90, 350).
    EXPECT_EQ(pFleet->m_ptPosition.x, 90);
    EXPECT_EQ(pFleet->m_ptTarget.y, 350);
    EXPECT_EQ(pFleet->m_pPathMap, &campaign.m_SeaPathMap);
    EXPECT_EQ(pFleet->m_dwUnitFlags, CWorldArmy::UNIT_FLAG_FLEET);

    // Both stand in the cell index under their cells.
    CWorldArmyList inCell;
    // The index is row x 10 + column. The land army at (130, 90) is in column 130 / 60 = 2 and row
    // 90 / 40 = 2, and the fleet at (90, 350) in column 1 and row 8.
    EXPECT_TRUE(campaign.GetArmiesInCell(2 * 10 + 2, inCell));
    EXPECT_TRUE(campaign.GetArmiesInCell(8 * 10 + 1, inCell));

    // A fleet whose castle has no port node, and an unknown kind, are refused.
    CWorldArmy* pLost = campaign.CreateWorldArmy(-1);
    EXPECT_FALSE(pLost->Init(8, CPoint2i(130, 90), 4, CWorldArmy::KIND_FLEET));
    // Node 3 does exist, so this refusal is due to the kind 2 alone.
    EXPECT_FALSE(pLost->Init(8, CPoint2i(130, 90), 3, 2));
    EXPECT_FALSE(pLost->m_bInitialised);
}

namespace
{
CWorldArmy* ArmyOf(int32_t nID, int32_t nKind = 0)
{
    auto* pArmy = new CWorldArmy();
    pArmy->m_nArmyID = nID;
    pArmy->m_nKind = nKind;
    return pArmy;
}

// A plain CWorldArmyList leaves its armies alone when it goes. Tests that create armies with new
// keep them in this list, and use plain lists as views on the same armies, so that each is deleted
// once.
struct SOwningList : CWorldArmyList
{
    ~SOwningList() override { DeleteAll(true); }
};
} // namespace

TEST(WorldArmyListTest, LookUpsCountsAndTheHighestId)
{
    SOwningList list;
    EXPECT_EQ(list.GetHighestID(), 0);
    list.Add(ArmyOf(4));
    list.Add(ArmyOf(9, 1));
    list.Add(ArmyOf(2));
    // A null army is ignored and not stored, so the count stays at 3.
    list.Add(nullptr);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(1)->m_nArmyID, 4);
    // Positions run from 1 to the count; 0 and 4 lie outside and give null.
    EXPECT_EQ(list.GetAt(4), nullptr);
    EXPECT_EQ(list.GetAt(0), nullptr);
    EXPECT_EQ(list.GetHighestID(), 9);
    EXPECT_EQ(list.CountOfKind(1), 1);
    EXPECT_EQ(list.CountOfKind(-1), 3);
    EXPECT_EQ(list.FindByID(2), list.GetAt(3));
    EXPECT_FALSE(list.HasDuplicateIDs());
    CWorldArmyList view;
    view.AppendAll(list);
    // Appending twice does not filter: the view now holds six entries for three armies, until
    // RemoveDuplicates brings it back to three.
    view.AppendAll(list);
    EXPECT_TRUE(view.HasDuplicateIDs());
    view.RemoveDuplicates();
    EXPECT_EQ(view.GetCount(), 3);
}

TEST(WorldArmyListTest, ArmiesInsertedByIdStandInTheOrderOfTheirIdsWhateverTheOrderTheyCameIn)
{
    struct SCase
    {
        const char* pName;
        std::vector<int32_t> arrivals;
        std::vector<int32_t> expected;
    };
    // In the second row 51 has to go between two armies already listed, which adding at either end
    // would get wrong.
    const SCase cases[] = {
        {"the first into an empty list", {45}, {45}},
        {"one raised before two that came later", {67, 45, 51}, {45, 51, 67}},
        {"already in order", {3, 8, 20}, {3, 8, 20}},
        {"each before all", {9, 6, 2}, {2, 6, 9}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        SOwningList list;
        for (int32_t nID : c.arrivals)
            list.InsertSortedByID(ArmyOf(nID));
        std::vector<int32_t> ids;
        for (const CWorldArmy* pArmy : list)
            ids.push_back(pArmy->m_nArmyID);
        EXPECT_EQ(ids, c.expected);
    }
    CWorldArmyList view;
    view.InsertSortedByID(nullptr);
    EXPECT_TRUE(view.IsEmpty());
}

TEST(WorldArmyListTest, BothFormsRoundTripAndIdsOfNoArmyAreDropped)
{
    SOwningList list;
    for (int32_t v : {18, 12})
    {
        auto* pArmy = new CWorldArmy();
        ASSERT_TRUE(ReadFromBytes(*pArmy, ArmyRecordOfVersion(v)));
        // Both records carry the id 31, so each army is given its own to tell them apart after
        // linking.
        pArmy->m_nArmyID = v;
        list.Add(pArmy);
    }
    CFileStream whole;
    whole.OpenMemoryForWrite();
    // With false the list writes whole army records; with true, as further down, only their ids.
    ASSERT_TRUE(list.Write(whole, false));
    SOwningList read;
    CFileStream in;
    in.OpenMemoryForRead(whole.GetMemory().data(), static_cast<DWORD>(whole.GetMemory().size()));
    ASSERT_TRUE(read.Read(in, false));
    EXPECT_EQ(in.GetPosition(), whole.GetMemory().size());
    CFileStream again;
    again.OpenMemoryForWrite();
    ASSERT_TRUE(read.Write(again, false));
    // Two writings are compared instead of single fields: whatever was lost or changed in reading
    // would show up in the second.
    EXPECT_EQ(again.GetMemory(), whole.GetMemory());

    const std::string ids = Le32({1, 3, 12, 77, 18});
    CWorldArmyList byID;
    CFileStream idIn;
    idIn.OpenMemoryForRead(ids.data(), static_cast<DWORD>(ids.size()));
    ASSERT_TRUE(byID.Read(idIn, true));
    CFileStream idOut;
    idOut.OpenMemoryForWrite();
    // Before linking, the list gives back the ids just as it read them, including 77, which
    // belongs to no army.
    ASSERT_TRUE(byID.Write(idOut, true));
    EXPECT_EQ(std::string(idOut.GetMemory().begin(), idOut.GetMemory().end()), ids);
    // 77 is missing from the map and is dropped. The rest keep the order of the record, 12 before
    // 18, though the other list has them the other way round.
    byID.ConvertLinkIDsToRealPointers({{12, read.GetAt(2)}, {18, read.GetAt(1)}});
    ASSERT_EQ(byID.GetCount(), 2);
    EXPECT_EQ(byID.GetAt(1)->m_nArmyID, 12);
    EXPECT_EQ(byID.GetAt(2)->m_nArmyID, 18);
}

TEST(WorldArmyListTest, ListsThatDoNotReadAppendNothing)
{
    const std::string good = Le32({1, 2}) + ArmyRecordOfVersion(18) + ArmyRecordOfVersion(18);
    std::string badSecond = Le32({1, 2}) + ArmyRecordOfVersion(18) + ArmyRecordOfVersion(20);
    // In turn: an unknown list version, a count of 3 with one record, a negative count, a second
    // army of unreadable version, and a last record one byte short.
    const std::string cases[] = {Le32({2, 0}), Le32({1, 3}) + ArmyRecordOfVersion(18), Le32({1, -1}), badSecond,
                                 good.substr(0, good.size() - 1)};
    for (const std::string& bytes : cases)
    {
        SOwningList list;
        CFileStream in;
        in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
        EXPECT_FALSE(list.Read(in, false));
        // In several cases the first army reads well before the failure, and even that one must
        // not remain in the list.
        EXPECT_EQ(list.GetCount(), 0);
    }
    // The uncut bytes do read, so the cases above fail through their alterations alone. Both
    // armies have the id 31, which reading does not object to.
    SOwningList list;
    CFileStream in;
    in.OpenMemoryForRead(good.data(), static_cast<DWORD>(good.size()));
    EXPECT_TRUE(list.Read(in, false));
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(WorldArmyListTest, FindsByOfficersSumsSuppliesAndCollectsByFlags)
{
    CPerson general(true);
    general.m_nID = 10001;
    general.m_dwJob = PERSON_JOB_GENERAL;
    CPerson ruler(true);
    ruler.m_nID = 10002;
    ruler.m_dwJob = PERSON_JOB_RULER;
    CPerson captain(true);
    captain.m_nID = 10003;
    SOwningList list;
    list.Add(ArmyOf(1));
    list.Add(ArmyOf(2, 1));
    list.Add(ArmyOf(3));
    list.GetAt(1)->m_Officers.Add(&general);
    list.GetAt(1)->m_nCommanderID = 10001;
    list.GetAt(2)->m_Officers.Add(&ruler);
    list.GetAt(2)->m_Officers.Add(&captain);
    list.GetAt(2)->m_nCommanderID = 10002;
    // An army whose commander is not among its officers has none.
    list.GetAt(3)->m_nCommanderID = 10009;
    list.GetAt(1)->m_nSupplies = 300;
    list.GetAt(3)->m_nSupplies = 45;
    list.GetAt(2)->m_dwUnitFlags = 0x20008;

    EXPECT_EQ(list.FindByCommander(10002), list.GetAt(2));
    EXPECT_EQ(list.FindByOfficer(10003), list.GetAt(2));
    EXPECT_EQ(list.FindByOfficer(10009), nullptr);
    EXPECT_EQ(list.GetAt(3)->GetCommander(), nullptr);
    // The ruler goes before the general although his army stands second in the list, so the job
    // decides and not the position.
    EXPECT_EQ(list.GetSeniorCommander(), &ruler);
    EXPECT_EQ(list.GetTotalSupplies(), 345);
    list.AddMovePoints(2.5);
    EXPECT_EQ(list.GetAt(3)->m_dMovePointsLeft, 2.5);
    CWorldArmyList flagged;
    list.CollectByUnitFlags(&flagged, 0x8, -1);
    // All three calls append to one list. The first brings army 2, whose 0x20008 contains the bit
    // 0x8, the second brings armies 1 and 3, and the third adds nothing.
    list.CollectByUnitFlags(&flagged, 0x2, 0);
    list.CollectByUnitFlags(&flagged, 0x8, 0);
    ASSERT_EQ(flagged.GetCount(), 3);
    EXPECT_EQ(flagged.GetAt(1)->m_nArmyID, 2);
    EXPECT_EQ(flagged.GetAt(2)->m_nArmyID, 1);
    EXPECT_EQ(flagged.GetAt(3)->m_nArmyID, 3);
    // The persons are local variables, so the officer lists let go of them without deleting them
    // before the armies themselves are deleted.
    for (CWorldArmy* pArmy : list)
        pArmy->m_Officers.Clear(false);
}
