// The terrain object's record: version 17 round trip, the older versions 9, 10 and 12 from records
// written here, refused versions and cut records; the terrain-object database, the map's record
// list, the editor's extra record and the water waves.
#include "TerrainFixtures.h"
#include "battlefield/TerrainList.h"
#include "battlefield/TerrainObjRecord.h"
#include "battlefield/TerrainRectDB.h"

#include <gtest/gtest.h>

#include <tuple>

namespace
{
// An object with a distinct value in every stored member.
std::unique_ptr<CTerrain> FullObject()
{
    // The arguments are type, ID, facing, position and defence point. 90 steps of a circle of 360
    // make a facing of 90 degrees, which the round trip reads back.
    auto p = std::make_unique<CTerrain>(7, 103, COrientation(360, 90), CPoint2i(500, 600), CPoint2i(510, 620));
    p->m_bAnimated = 1;
    p->m_bDestructible = 1;
    p->m_bBlocksLines = 1;
    // This index and m_nState below must both lie between 0 and 4, or Read refuses the whole
    // record and the round trips fail.
    p->m_nStateIndex = 1;
    p->m_dwTypeFlags = TERRAIN_GATE_A;
    p->m_nOwnerArmy = 2;
    p->m_nOpenCount = 9;
    p->m_nKnockedOutSteps = 4;
    p->m_nFrame = 3;
    p->m_nHitPoints = 77;
    p->m_nMeshInstID = 55;
    p->m_nHostileUnitsNear = 6;
    p->m_nOwnUnitsNear = 8;
    p->m_nKindValue = 100;
    p->m_nState = 3;
    p->m_PlacementOrigin = CPoint2i(12, 13);
    p->m_fTilt = 1.5f;
    p->m_fHeading = 2.5f;
    p->m_fRoll = 3.5f;
    p->m_Point12 = CPoint2i(21, 22);
    p->m_nHeight = 20;
    p->m_WalkwayRects.AddTail(CRect2i(1, 2, 3, 4));
    p->m_nMapIndex = 42;
    p->m_dwExtraFlags = 0x80020;
    p->m_nValue17 = 17017;
    return p;
}

// The common fields of versions 10 to 22, written by hand.
SBytes CommonFields(int32_t nVersion, int32_t nStateIndex = 0, int32_t nState = 0)
{
    // The order of the calls is the file order. The two parameters are the words that Read checks
    // against a range; the others are fixed so that a test can look for them, such as 300 for the
    // hit points and 900, 910 at the end for the defence point.
    SBytes b;
    // Version, four single bytes, state index, a flags word, the facing with its own version, and
    // two more words: 32 bytes in all.
    b.I(nVersion).B(1).B(1).B(0).B(1).I(nStateIndex).I(0x100).Facing(90.0f).I(1).I(5);
    // From version 14 on there is one more word at this place. The common part is thus 84 bytes
    // before that version and 88 from it on; with the word wrongly present or absent, everything
    // behind it would be read four bytes off.
    if (nVersion >= 14)
        b.I(11);
    b.I(2).I(300).I(104).I(-1).I(3).I(4).I(9).I(250).I(nState).I(7).I(8).I(900).I(910);
    return b;
}
} // namespace

TEST(TerrainRecord, Version17RoundTripsEveryStoredMember)
{
    const auto pOriginal = FullObject();
    const std::vector<BYTE> bytes = BytesWrittenBy([&](CFileStream& out) { EXPECT_TRUE(pOriginal->Write(out)); });
    CFileStream in;
    OpenBytes(in, bytes);
    CTerrain copy;
    ASSERT_TRUE(copy.Read(in));
    // The reader must stop exactly at the end. In a list the next object starts there, so one byte
    // too few or too many would spoil all that follow.
    EXPECT_EQ(in.GetPosition(), bytes.size());
    // The test object never sets a version, so 17 is what Write puts in front.
    EXPECT_EQ(copy.m_nVersion, 17);
    EXPECT_EQ(copy.m_nTypeID, 7);
    EXPECT_EQ(copy.m_nID, 103);
    EXPECT_EQ(copy.m_Orientation.GetAngle(), 90.0f);
    EXPECT_EQ(copy.m_nKnockedOutSteps, 4);
    EXPECT_EQ(copy.m_nHitPoints, 77);
    EXPECT_EQ(copy.m_nState, 3);
    EXPECT_EQ(copy.m_DefensePoint, CPoint2i(510, 620));
    EXPECT_EQ(copy.m_fRoll, 3.5f);
    EXPECT_EQ(copy.m_Point12, CPoint2i(21, 22));
    EXPECT_EQ(copy.m_WalkwayRects.GetCount(), 1);
    EXPECT_EQ(copy.m_nMapIndex, 42);
    EXPECT_EQ(copy.m_dwExtraFlags, 0x80020u);
    EXPECT_EQ(copy.m_nValue17, 17017);
    // Writing the copy again covers the stored members that have no check of their own: one that
    // was lost or swapped on reading would change the bytes.
    EXPECT_EQ(BytesWrittenBy([&](CFileStream& out) { copy.Write(out); }), bytes);
}

TEST(TerrainRecord, Version9SetsOnlyTypeIdPositionAndFacing)
{
    CTerrain object;
    // Set before reading, so that the last check can tell a member left alone from one reset to a
    // default.
    object.m_nHitPoints = 66;
    const SBytes b = SBytes().I(9).I(12).I(130).I(40).I(50).I(3);
    CFileStream in;
    OpenBytes(in, b.data);
    ASSERT_TRUE(object.Read(in));
    EXPECT_EQ(object.m_nTypeID, 12);
    EXPECT_EQ(object.m_nID, 130);
    EXPECT_EQ(object.GetPosition(), CPoint2i(40, 50));
    // The last word of this version is a direction step and not an angle: 3 steps of 45 degrees
    // make 135.
    EXPECT_EQ(object.m_Orientation.GetAngle(), 135.0f);
    EXPECT_EQ(object.m_nHitPoints, 66) << "members the version does not hold keep their values";
}

TEST(TerrainRecord, Version10FillsThePointListAndLeavesTheLaterMembers)
{
    CTerrain object;
    // These four belong to later versions. They get values that differ from what a fresh object
    // would have, so a reader that cleared or filled them would be noticed.
    object.m_nKnockedOutSteps = 5;
    object.m_fTilt = 9.0f;
    object.m_nHeight = 33;
    object.m_WalkwayRects.AddTail(CRect2i(0, 0, 1, 1));
    SBytes b = CommonFields(10);
    CPt2iList points;
    points.AddTail(CPoint2i(1, 2));
    // The list's own writer makes these bytes, so the test does not depend on how a point list is
    // laid out.
    const std::vector<BYTE> list = BytesWrittenBy([&](CFileStream& out) { points.Write(out); });
    b.data.insert(b.data.end(), list.begin(), list.end());
    CFileStream in;
    OpenBytes(in, b.data);
    ASSERT_TRUE(object.Read(in));
    EXPECT_EQ(object.m_PointListD.GetCount(), 1);
    EXPECT_EQ(object.m_nKnockedOutSteps, 5);
    EXPECT_EQ(object.m_fTilt, 9.0f);
    EXPECT_EQ(object.m_nHeight, 33);
    EXPECT_EQ(object.m_WalkwayRects.GetCount(), 1);
    EXPECT_EQ(object.m_nHitPoints, 300);
    // The last two words of the common part, just before the point list; a reader that had slipped
    // by a word would miss them.
    EXPECT_EQ(object.m_DefensePoint, CPoint2i(900, 910));
}

TEST(TerrainRecord, Version12ReadsAnglesAndNeverThePointList)
{
    CTerrain object;
    // One point is there beforehand. The record holds no list, so Read must neither add to this
    // one nor empty it.
    object.m_PointListD.AddTail(CPoint2i(8, 8));
    SBytes b = CommonFields(12);
    // Three angles, a zero word, the point (5, 6) and the height 7 follow the 84 common bytes,
    // which makes 112. The heading is the second angle, so 20 also shows that the angles are not
    // shifted.
    b.F(10.0f).F(20.0f).F(30.0f).I(0).I(5).I(6).I(7);
    CFileStream in;
    OpenBytes(in, b.data);
    ASSERT_TRUE(object.Read(in));
    EXPECT_EQ(in.GetPosition(), b.data.size());
    EXPECT_EQ(object.m_PointListD.GetCount(), 1) << "left as it was";
    EXPECT_EQ(object.m_fHeading, 20.0f);
    EXPECT_EQ(object.m_Point12, CPoint2i(5, 6));
    EXPECT_EQ(object.m_nHeight, 7);
}

TEST(TerrainRecord, UnknownVersionsAreRefusedAfterTheVersionWord)
{
    // 17 is read and 18, the next number, is not. 6 and -1 try the lower side, where a negative
    // number must not slip through a test for large versions alone.
    for (int32_t nVersion : {6, 18, -1})
    {
        CTerrain object;
        const SBytes b = SBytes().I(nVersion).I(1).I(2);
        CFileStream in;
        OpenBytes(in, b.data);
        EXPECT_FALSE(object.Read(in)) << nVersion;
        // The two words after the version stay unread, so the refusal comes before any member is
        // touched by them.
        EXPECT_EQ(in.GetPosition(), 4u) << "nothing after the version word is consumed";
    }
}

TEST(TerrainRecord, EveryCutOfARecordFailsCleanly)
{
    const std::vector<BYTE> bytes = BytesWrittenBy([](CFileStream& out) { FullObject()->Write(out); });
    // Starts with an empty stream and ends one byte short of the full record, the whole length
    // being the one that succeeds. Each cut gets a new object, so nothing from a longer read can
    // hide a failure.
    for (size_t n = 0; n < bytes.size(); ++n)
    {
        const std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        CFileStream in;
        OpenBytes(in, cut);
        CTerrain object;
        EXPECT_FALSE(object.Read(in)) << "cut at " << n;
    }
}

// Version 10 ends early, with its point list: its states are checked all the same.
TEST(TerrainRecord, AVersion10StateOutsideTheFiveIsRefused)
{
    CPt2iList points;
    const std::vector<BYTE> list = BytesWrittenBy([&](CFileStream& out) { points.Write(out); });
    for (auto [nStateIndex, nState, bRead] :
         {std::tuple{0, 4, true}, {4, 0, true}, {0, 5, false}, {5, 0, false}, {0, -1, false}, {-1, 0, false}})
    {
        // In each refused case only one of the two words is out of range, so each check has to
        // work alone. 4 is the highest value accepted, 5 and -1 lie just outside.
        SBytes b = CommonFields(10, nStateIndex, nState);
        b.data.insert(b.data.end(), list.begin(), list.end());
        CFileStream in;
        OpenBytes(in, b.data);
        CTerrain object;
        EXPECT_EQ(object.Read(in), bRead) << nStateIndex << " " << nState;
    }
}

TEST(TerrainRecord, AStateOutsideTheFiveIsRefused)
{
    auto pObject = FullObject();
    // The state index stays at 1, which is in range, so the refusal can only come from this value.
    pObject->m_nState = 9;
    const std::vector<BYTE> bytes = BytesWrittenBy([&](CFileStream& out) { pObject->Write(out); });
    CFileStream in;
    OpenBytes(in, bytes);
    CTerrain copy;
    EXPECT_FALSE(copy.Read(in));
}

TEST(TerrainList, RoundTripsAndRefusesCountsBeyondTheStream)
{
    CTerrainList list;
    // The two unique pointers own these objects and the list only refers to them, which is why
    // DeleteAll is called on the copy and not on this list.
    auto pA = FullObject();
    auto pB = FullObject();
    list.AddTail(pA.get());
    list.AddTail(pB.get());
    const std::vector<BYTE> bytes = BytesWrittenBy([&](CFileStream& out) { list.Write(out); });
    CTerrainList copy;
    CFileStream in;
    OpenBytes(in, bytes);
    ASSERT_TRUE(copy.Read(in));
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(BytesWrittenBy([&](CFileStream& out) { copy.Write(out); }), bytes);
    // The copy's objects were made by Read and have no other owner here. Freeing them also empties
    // the list for the reads that follow.
    copy.DeleteAll();

    // A version word and a count of over two billion, with no bytes behind them. The count has to
    // be held against what the stream still has, and not believed and looped over.
    const SBytes huge = SBytes().I(1).I(0x7FFFFFFF);
    CFileStream in2;
    OpenBytes(in2, huge.data);
    EXPECT_FALSE(copy.Read(in2));
    // A count of 0 is a valid record and gives an empty list, unlike a count that the stream
    // cannot fill.
    const SBytes empty = SBytes().I(1).I(0);
    CFileStream in3;
    OpenBytes(in3, empty.data);
    EXPECT_TRUE(copy.Read(in3));
    EXPECT_EQ(copy.GetCount(), 0);
}

TEST(TerrainList, NearestAndRemoveFollowTheirRules)
{
    CTerrain a(1, 1, COrientation(), CPoint2i(0, 0), CPoint2i(0, 0));
    CTerrain b(1, 2, COrientation(), CPoint2i(10, 0), CPoint2i(0, 0));
    a.m_dwTypeFlags = TERRAIN_TOWER;
    b.m_dwTypeFlags = TERRAIN_GATE_A;
    CTerrainList list;
    list.AddTail(&a);
    list.AddTail(&b);
    // The first object lies exactly on the asked point, at distance 0, and is still not taken.
    EXPECT_EQ(list.GetNearestTerrain(CPoint2i(0, 0), 0, 0), nullptr) << "a limit of 0 takes nothing";
    // From (1, 0) the first object is 1 away and the second 9. Their types differ, and 0 as the
    // last argument shuts neither out.
    EXPECT_EQ(list.GetNearestTerrain(CPoint2i(1, 0), 1000, 0), &a);
    CTerrainList all;
    // All type bits are asked for, and the -1 sets no limit: the second object is taken although
    // it is 10 away.
    list.GetTerrainNear(0xFFFFFFFF, &all, -1, CPoint2i(0, 0));
    EXPECT_EQ(all.GetCount(), 2);
    auto* pTwice = new CTerrain();
    list.AddTail(pTwice);
    list.AddTail(pTwice);
    // One call must take out both entries, from 4 down to 2. An entry left behind would point to
    // an object that is already deleted.
    list.Remove(pTwice, true);
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(TerrainRectDB, RoundTripsAndRefusesUnknownVersions)
{
    CTerrainRectDB db;
    // A new database already has its records, so one can be filled in place without being added
    // first.
    CTerrainRectRecord& r = *db.GetRecord(3);
    r.SetName("gate");
    r.m_byFlag1 = 1;
    r.m_nValue3 = 3000;
    r.m_aStates[1].m_byStateFlagC = 1;
    r.m_aStates[1].m_aFootprint[0] = CRect2i(-10, -10, 10, 10);
    // Writes the first five records, 0 to 4, which includes the filled record 3. The count read
    // back is therefore 5 and not the size of the database.
    const std::vector<BYTE> bytes = BytesWrittenBy([&](CFileStream& out) { EXPECT_TRUE(db.Write(out, 5)); });
    CTerrainRectDB copy;
    CFileStream in;
    OpenBytes(in, bytes);
    ASSERT_TRUE(copy.Read(in));
    EXPECT_EQ(copy.GetCount(), 5);
    EXPECT_STREQ(copy.GetRecord(3)->m_szName, "gate");
    EXPECT_EQ(copy.GetRecord(3)->m_aStates[1].m_aFootprint[0], CRect2i(-10, -10, 10, 10));
    // Record 999 was not among the five written, yet it can be asked for after reading and has its
    // state 0 marked as present.
    EXPECT_EQ(copy.GetRecord(999)->m_aStates[0].m_byStateFlagC, 1) << "state 0 of every record is present";
    EXPECT_EQ(BytesWrittenBy([&](CFileStream& out) { copy.Write(out, 5); }), bytes);

    std::vector<BYTE> version5 = bytes;
    // The version word comes first with its lowest byte in front, so changing this one byte turns
    // it into version 5.
    version5[0] = 5;
    CFileStream in5;
    OpenBytes(in5, version5);
    EXPECT_FALSE(copy.Read(in5));
    // Tries every 97th length instead of each one, which keeps the loop short; the first cut is an
    // empty stream.
    for (size_t n = 0; n + 1 < bytes.size(); n += 97)
    {
        const std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        CFileStream inCut;
        OpenBytes(inCut, cut);
        CTerrainRectDB again;
        EXPECT_FALSE(again.Read(inCut)) << n;
    }
}

TEST(TerrainObjRecord, RoundTripsAndRenumbersDuplicates)
{
    CTerrainObjRecordList list;
    // The second 4 has to give way and takes 5, the next free number, while 7 keeps its own.
    // Numbers are thus unique after loading even when the file repeats one.
    for (int32_t n : {4, 4, 7})
    {
        auto p = std::make_unique<CTerrainObjRecord>();
        p->m_nNumber = n;
        p->m_nType = 2;
        p->m_ptPosition = CPoint2i(n, n);
        // Each record gets the same waves and the same extra text, so the checks on record 0 hold
        // whichever record comes first after loading.
        p->m_aWaves[2].AddTail(CWaterWave());
        p->m_pExtra = std::make_unique<CTerrainObjExtra>();
        p->m_pExtra->m_strTextA = "a";
        list.AddTail(std::move(p));
    }
    const std::vector<BYTE> bytes = BytesWrittenBy([&](CFileStream& out) { list.Write(out); });
    CTerrainObjRecordList copy;
    CFileStream in;
    OpenBytes(in, bytes);
    ASSERT_TRUE(copy.Load(in));
    ASSERT_EQ(copy.GetCount(), 3);
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < copy.GetCount(); ++i)
        numbers.push_back(copy.GetAt(i)->m_nNumber);
    // Sorted before the comparison: the test fixes which numbers there are, not the order of the
    // records.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int32_t>{4, 5, 7}));
    EXPECT_EQ(copy.GetAt(0)->m_aWaves[2].GetCount(), 1);
    EXPECT_EQ(copy.GetAt(0)->m_pExtra->m_strTextA, "a");
}

TEST(TerrainObjRecord, Version2WithAndWithoutTheExtraRecord)
{
    // The last byte says whether an extra record follows. With 0 the record ends there and the
    // pointer stays null.
    const SBytes without = SBytes().I(2).I(1).I(5).I(10).I(20).Facing(0.0f).I(3).B(0);
    CTerrainObjRecord r;
    CFileStream in;
    OpenBytes(in, without.data);
    ASSERT_TRUE(r.Read(in));
    EXPECT_EQ(r.m_pExtra, nullptr);
    // Here the byte is 1, and the extra record starts with its own version, 1. The same object is
    // read again, so an extra that was absent before has to be made now.
    SBytes with = SBytes().I(2).I(1).I(5).I(10).I(20).Facing(0.0f).I(3).B(1).I(1);
    for (char c : std::string("ab"))
        with.B(static_cast<BYTE>(c));
    // Texts end with a zero byte and have no length in front: this closes "ab" and then adds "c"
    // with its own end.
    with.B(0).B('c').B(0);
    CFileStream in2;
    OpenBytes(in2, with.data);
    ASSERT_TRUE(r.Read(in2));
    ASSERT_NE(r.m_pExtra, nullptr);
    EXPECT_EQ(r.m_pExtra->m_strTextA, "ab");
    EXPECT_EQ(r.m_pExtra->m_strTextB, "c");
}

TEST(TerrainObjExtra, Version4HoldsValueATwiceThenValueB)
{
    CTerrainObjExtra extra;
    extra.m_strTextA = "x";
    // Flag, A and B each have a value of their own, so the expected bytes show the place of each.
    extra.m_bExtraFlag = 0;
    extra.m_nExtraValueA = 0x11;
    extra.m_nExtraValueB = 0x22;
    const std::vector<BYTE> bytes = BytesWrittenBy([&](CFileStream& out) { extra.Write(out); });
    // After the version come "x" with its end, the end byte of the empty second text and the flag,
    // then A, A and B: 20 bytes in all.
    const SBytes expected = SBytes().I(4).B('x').B(0).B(0).B(0).I(0x11).I(0x11).I(0x22);
    EXPECT_EQ(bytes, expected.data);
    // The second A is the one that counts.
    const SBytes differing = SBytes().I(4).B(0).B(0).B(1).I(1).I(2).I(3);
    CFileStream in;
    OpenBytes(in, differing.data);
    CTerrainObjExtra read;
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(read.m_nExtraValueA, 2);
    EXPECT_EQ(read.m_nExtraValueB, 3);
}

TEST(WaterWave, ListsRoundTripAndWalkTheirPoints)
{
    CWaterWaveList list;
    for (int32_t i = 0; i < 3; ++i)
    {
        CWaterWave w;
        w.m_nID = i;
        // The waves stand at (0, 5), (10, 4) and (20, 3): x rises while y falls, so the two axes
        // choose different waves.
        w.m_ptPosition = CPoint2i(i * 10, 5 - i);
        list.AddTail(w);
    }
    // Going forward wraps from the last wave to the first, but going back from the first does not
    // wrap and gives null.
    EXPECT_EQ(list.GetNext(list.GetAt(2)), list.GetAt(0));
    EXPECT_EQ(list.GetPrevious(list.GetAt(0)), nullptr);
    // With false the waves are compared by x, and the whole point of the winner is returned. A
    // maximum taken for each axis by itself would be (20, 5).
    EXPECT_EQ(list.GetMaxExtent(false), CPoint2i(20, 3));
    // With true they are compared by y, where 3 is the smallest. The same wave wins again; a
    // minimum for each axis would be (0, 3).
    EXPECT_EQ(list.GetMinExtent(true), CPoint2i(20, 3));
    const std::vector<BYTE> bytes = BytesWrittenBy([&](CFileStream& out) { list.Write(out); });
    CWaterWaveList copy;
    CFileStream in;
    OpenBytes(in, bytes);
    ASSERT_TRUE(copy.Read(in));
    EXPECT_EQ(BytesWrittenBy([&](CFileStream& out) { copy.Write(out); }), bytes);
    // List version 1, one wave, and then only the wave's version 2. Nothing follows, so reading
    // succeeds only if such a wave takes no more than its version word.
    const SBytes version2 = SBytes().I(1).I(1).I(2);
    CWaterWaveList other;
    CFileStream in2;
    OpenBytes(in2, version2.data);
    ASSERT_TRUE(other.Read(in2));
    EXPECT_EQ(other.GetAt(0)->m_nID, -1) << "a wave of version 2 keeps its defaults";
}
