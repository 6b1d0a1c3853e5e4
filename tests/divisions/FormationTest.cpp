/*
 * Checks formations, their lists and their battle conditions: record versions, slot geometry,
 * choices from a list and the tables that depend on the edition. Record tests build bytes by hand
 * or patch written ones, then read them into fresh objects. The choice tests fill a list with a
 * few formations whose ids, size classes, parents and masks leave one acceptable answer or a small
 * set. Expected values hold for the running edition unless a CEditionScope is open, and the scope
 * must be in place before the call it is meant to affect.
 */
#include "FormationFixtures.h"

#include "foundation/RandStream.h"
#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// A base formation record of the version, id 7, name "Line", parent -1, flag mask 0x30.
std::string BaseRecord(int32_t nVersion)
{
    // The part common to all versions used here. The byte 2 after the name is the size class, and
    // the last three words are the child list, which reads back as one child.
    std::string s =
        Le32({nVersion, 7}) + Sz("Line") + std::string(1, '\2') + F32(0.5f) + Le32({0x40, 3, 4, -1}) + Le32({1, 1, 99});
    if (nVersion >= 8)
        s += Le32({0x30});
    // Equality is meant: this word exists in version 9 alone, and versions 10 and 11 have the
    // layout of version 8 again. The reader has to step over it without storing it in a field
    // checked below.
    if (nVersion == 9)
        s += Le32({12345});
    // The words 1 and 0 are what an empty battle condition list writes, its version and its count.
    // The closing 42 is the plan id.
    if (nVersion >= 12)
        s += F32(1.0f) + F32(2.0f) + F32(3.0f) + Le32({5, 6, 7, 8}) + Le32({1, 0}) + Le32({42});
    // Three words, three pairs of an id and a weight, and the plan flag as a single byte.
    if (nVersion >= 13)
        s += Le32({9, 10, 11}) + Le32({21}) + F32(0.1f) + Le32({22}) + F32(0.2f) + Le32({23}) + F32(0.3f) +
             std::string(1, '\1');
    if (nVersion >= 14)
        s += Le32({3});
    return s;
}
} // namespace

TEST(FormationTest, BaseRecordVersionsReadTheirItems)
{
    struct SCase
    {
        int32_t nVersion;
        DWORD dwFlagMask;
        int32_t nPlanID;
        BYTE bPlanFlag;
        int32_t nBaseFacing;
    };
    // Items a version does not hold are expected at their constructor defaults: flag mask 0, plan
    // id -1, plan flag 0 and base facing 0. Version 12, for example, brings the plan id 42 but
    // neither the flag nor the facing.
    const SCase cases[] = {
        {7, 0, -1, 0, 0},     {8, 0x30, -1, 0, 0},  {9, 0x30, -1, 0, 0},  {10, 0x30, -1, 0, 0},
        {11, 0x30, -1, 0, 0}, {12, 0x30, 42, 0, 0}, {13, 0x30, 42, 1, 0}, {14, 0x30, 42, 1, 3},
    };
    for (const SCase& c : cases)
    {
        // A trailing marker shows that exactly the version's bytes were consumed.
        std::string bytes = BaseRecord(c.nVersion) + Le32({0x7777});
        CFileStream stream;
        stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
        CFormation formation(0);
        ASSERT_TRUE(formation.Read(stream)) << c.nVersion;
        // Starts at 0, so a marker that could not be read shows up as a mismatch.
        int32_t nMarker = 0;
        stream.ReadValue(nMarker);
        EXPECT_EQ(nMarker, 0x7777) << c.nVersion;
        EXPECT_EQ(formation.m_nID, 7);
        EXPECT_STREQ(formation.GetName(), "Line");
        EXPECT_EQ(formation.m_nSizeClass, 2);
        EXPECT_EQ(formation.m_ChildIDs.GetCount(), 1);
        EXPECT_EQ(formation.m_dwFlagMask, c.dwFlagMask) << c.nVersion;
        EXPECT_EQ(formation.m_nPlanID, c.nPlanID) << c.nVersion;
        EXPECT_EQ(formation.m_bPlanFlag, c.bPlanFlag) << c.nVersion;
        EXPECT_EQ(formation.m_nBaseFacing, c.nBaseFacing) << c.nVersion;
    }
    CFormation formation(0);
    // Versions 6 and 15 lie just outside the accepted range of 7 to 14.
    EXPECT_FALSE(ReadFromBytes(formation, Le32({6, 7})));
    EXPECT_FALSE(ReadFromBytes(formation, Le32({15, 7})));
}

TEST(FormationTest, VersionFourteenWritesWhatItReads)
{
    CFormation formation(0);
    ASSERT_TRUE(ReadFromBytes(formation, BaseRecord(14)));
    // Every item of the version 14 record has a value here, so an item lost or moved by either
    // Read or Write changes the bytes.
    EXPECT_EQ(WrittenBytes(formation), BaseRecord(14));
}

TEST(FormationTest, OverlongNameIsCutToTheBuffer)
{
    std::string name(300, 'n');
    std::string bytes = BaseRecord(14);
    // Offset 8 skips the version and id words. The name is stored as text with an end mark and no
    // length before it, so it can grow without any other byte changing.
    bytes.replace(8, 4, name); // "Line" -> 300 characters
    CFormation formation(0);
    ASSERT_TRUE(ReadFromBytes(formation, bytes));
    // 127 characters and the terminating zero fill a buffer of 128.
    EXPECT_EQ(strlen(formation.GetName()), 127u);
    // The base facing is the last word of the record. Reading 3 shows that the characters cut from
    // the name were still consumed; otherwise everything after it would be read from the wrong
    // place.
    EXPECT_EQ(formation.m_nBaseFacing, 3);
}

// Assignment is not a full copy: id, parent, children and conditions come from the source, while
// the name and the plan id stay the target's own. Code that needs those two as well has to set
// them separately.
TEST(FormationTest, AssignmentKeepsNameAndPlanId)
{
    CFormation source(3);
    source.SetName("Source");
    source.m_nPlanID = 11;
    source.m_nParentID = 2;
    source.m_ChildIDs.Add(5);
    source.AddBattleCondition(MakeCondition(4));
    source.AddBattleCondition(MakeCondition(5));
    CFormation target(9);
    target.m_nPlanID = 1;
    target = source;
    EXPECT_EQ(target.m_nID, 3);
    EXPECT_STREQ(target.GetName(), "Unnamed Formation");
    EXPECT_EQ(target.m_nPlanID, 1);
    EXPECT_EQ(target.m_nParentID, 2);
    EXPECT_TRUE(target.m_ChildIDs.Contains(5));
    ASSERT_EQ(target.m_BattleConditions.GetCount(), 2);
    // MakeCondition gives no id, so the 2 is the number the second condition received on entering
    // a list.
    EXPECT_EQ((*std::next(target.m_BattleConditions.begin()))->m_nID, 2);
}

TEST(FormationTest, ArmyRecordVersionFourteenLeavesSlotValuesDDefault)
{
    CArmyFormation source(4);
    source.m_anSlotValueC[0] = 5;
    std::string v15 = WrittenBytes(source);
    // Version 14: the army version word, then slot values C only.
    CFormation base(4);
    // The name has to match the army's default, because its length is part of the base record.
    // With the longer "Unnamed Formation" nBase would point six bytes too far and the version word
    // would be cut out of the wrong place.
    base.SetName("Formation 4");
    base.m_fFactor = 1.0f;
    size_t nBase = WrittenBytes(base).size();
    // Keeps the base record, swaps the version word and copies the 508 bytes that follow it: 12
    // slots of 41 bytes and 16 more. The 12 slot values C appended below complete the record.
    std::string v14 = v15.substr(0, nBase) + Le32({14}) + v15.substr(nBase + 4, 12 * 41 + 4 + 8 + 4);
    for (int i = 0; i < 12; ++i)
        v14 += Le32({i == 0 ? 5 : 0});
    CArmyFormation read(0);
    read.m_anSlotValueD[3] = 1234; // what version 14 does not hold keeps its value
    ASSERT_TRUE(ReadFromBytes(read, v14));
    EXPECT_EQ(read.m_anSlotValueC[0], 5);
    EXPECT_EQ(read.m_anSlotValueD[3], 1234);
    // Slot 0 was not touched before the read, so it shows the constructor's default of -1.
    EXPECT_EQ(read.m_anSlotValueD[0], -1);

    CArmyFormation bad(0);
    std::string v16 = v15;
    // The army version word comes directly after the base record, at offset nBase.
    v16.replace(nBase, 4, Le32({16}));
    EXPECT_FALSE(ReadFromBytes(bad, v16));
}

TEST(FormationTest, DivisionRecordOfAnotherVersionFails)
{
    CDivFormation source(2);
    std::string bytes = WrittenBytes(source);
    // The division's own part closes the record with a version word and 20 more words, 84 bytes in
    // all. Counting back from the end finds that version word without knowing the length of the
    // base record.
    size_t nBase = bytes.size() - 4 - 4 * 20;
    bytes.replace(nBase, 4, Le32({2}));
    CDivFormation read(0);
    EXPECT_FALSE(ReadFromBytes(read, bytes));
}

TEST(FormationTest, DefaultSlotsAndOffsets)
{
    CArmyFormation army(1);
    // Slots fan out from the centre in steps of 100, left before right, all on one line.
    const int32_t expectedX[12] = {0, -100, 100, -200, 200, -300, 300, -400, 400, -500, 500, -600};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(army.m_aptSlot[i], CPoint2i(expectedX[i], 0));
    EXPECT_EQ(army.m_anSlotOrderFlags[0], 512);
    EXPECT_FLOAT_EQ(army.m_fFactor, 1.0f);
    EXPECT_STREQ(army.GetName(), "Formation 1");

    // A quarter turn of the army turns slot 1 from (-100, 0) to (0, -100).
    EXPECT_EQ(army.GetSlotOffset(1, COrientation(4, 1), 1.0f), CPoint2i(0, -100));
    // A base facing of one quarter turn cancels it.
    army.m_nBaseFacing = 1;
    // With the turn cancelled only the scale is left: -100 * 2.0 = -200.
    EXPECT_EQ(army.GetSlotOffset(1, COrientation(4, 1), 2.0f), CPoint2i(-200, 0));
    EXPECT_FLOAT_EQ(army.GetSlotFacing(1, COrientation(4, 1)).GetAngle(), 0.0f);

    {
        CEditionScope jusk(0);
        CArmyFormation plain(20);
        // The edition without flags spreads army slots along x by 1.6, so -100 becomes -160.
        // Formation 38 below is exempt and keeps -100.
        EXPECT_EQ(plain.GetSlotOffset(1, COrientation(), 1.0f), CPoint2i(-160, 0));
        CArmyFormation castle(38);
        EXPECT_EQ(castle.GetSlotOffset(1, COrientation(), 1.0f), CPoint2i(-100, 0));
    }

    CDivFormation scaled(5);
    CDivFormation fixed(6);
    // Division formation 5 follows the scale, 100 * 1.5 = 150, while formation 6 keeps its stored
    // distances whatever scale is passed.
    EXPECT_EQ(scaled.GetSlotOffset(2, COrientation(), 1.5f), CPoint2i(150, 0));
    EXPECT_EQ(fixed.GetSlotOffset(2, COrientation(), 1.5f), CPoint2i(100, 0));

    CBattFormation batt(1);
    EXPECT_EQ(batt.m_nWidth, 550);
    EXPECT_EQ(batt.m_nDepth, 70);
    // The same quarter turn as above takes (x, y) to (-y, x), so a slot at (-30, 30) ends at (-30,
    // -30).
    EXPECT_EQ(batt.GetSlotOffset(3, COrientation(4, 1), 1.0f), CPoint2i(-30, -30));
}

TEST(FormationTest, SlotsOfADamagedFileStayInTheIntRange)
{
    // Slots read from a file may lie anywhere: measures and offsets keep to the int range.
    CBattFormation batt(1);
    batt.m_aptSlot[0] = CPoint2i(INT32_MIN, INT32_MIN);
    batt.m_aptSlot[1] = CPoint2i(989855624, INT32_MAX);
    // The x span is 989855624 + 2147483648 = 3137339272, more than an int holds, so the width
    // stops at INT32_MAX instead of wrapping to a negative number. The y span is larger still.
    EXPECT_EQ(batt.GetWidth(), INT32_MAX);
    EXPECT_EQ(batt.GetDepth(), INT32_MAX);
    // 989855624 * 4 is about 3.96 billion. The limit has to be applied before the conversion to
    // int, since converting a float outside the int range is undefined in C++.
    EXPECT_EQ(batt.GetSlotOffset(1, COrientation(), 4.0f), CPoint2i(INT32_MAX, INT32_MAX));

    CEditionScope jusk(0);
    CArmyFormation plain(20);
    plain.m_aptSlot[1] = CPoint2i(-1929381888, 5); // widened by 1.6 beyond the int range
    // -1929381888 * 1.6 is about -3.09 billion, below INT32_MIN. The y of 5 comes back unchanged
    // because the widening affects x only.
    EXPECT_EQ(plain.GetSlotOffset(1, COrientation(), 1.0f), CPoint2i(INT32_MIN, 5));
}

TEST(FormationTest, FitsInRectKeepsTheMargin)
{
    CArmyFormation army(1);
    // The margin is 3000 on a field of 10000. At x = 3600 the leftmost slot lies at 3000 and still
    // fits; at 3599 it lies at 2999 and does not. On the other side the limit is exclusive: 6500 +
    // 500 = 7000 fails and 6999 passes.
    CRect2i field(0, 0, 10000, 10000);
    // Slots reach from -600 to 500 along x.
    EXPECT_TRUE(army.FitsInRect(COrientation(), CPoint2i(3600, 5000), 1.0f, field));
    EXPECT_FALSE(army.FitsInRect(COrientation(), CPoint2i(3599, 5000), 1.0f, field));
    EXPECT_FALSE(army.FitsInRect(COrientation(), CPoint2i(6500, 5000), 1.0f, field));
    EXPECT_TRUE(army.FitsInRect(COrientation(), CPoint2i(6499, 5000), 1.0f, field));
}

TEST(FormationTest, DivisionListChoices)
{
    CDivFormationList list;
    // An empty list answers -1 for ids and null for a formation, so callers have to test for both.
    EXPECT_EQ(list.GetNextID(1), -1);
    EXPECT_EQ(list.GetDefaultID(), -1);
    EXPECT_EQ(list.GetRandomFormation(), nullptr);
    for (int32_t id : {3, 8, 9})
        list.AddTail(new CDivFormation(id));
    EXPECT_EQ(list.GetNextID(3), 8);
    // Division lists wrap around: after the last comes the first, and before the first the last.
    // An id the list lacks, such as 4, leads to the first entry.
    EXPECT_EQ(list.GetNextID(9), 3);
    EXPECT_EQ(list.GetNextID(4), 3);
    EXPECT_EQ(list.GetPreviousID(3), 9);
    EXPECT_EQ(list.GetPreviousID(9), 8);
    EXPECT_EQ(list.GetDefaultID(), 8);
    list.GetFormation(9)->m_dwFlagMask = 0x6;
    list.GetFormation(9)->m_dwUnitTypeMask = 0x10;
    // Made with false, the view only refers to formations that still belong to the list.
    CDivFormationList view(false);
    list.CollectByFlags(0x2, view, false);
    ASSERT_EQ(view.GetCount(), 1);
    // Only formation 9 has the bit 0x10, which makes the random draw predictable. When no
    // formation has the wanted bit, as with 0x20, the first of the list is returned rather than
    // null.
    EXPECT_EQ(list.GetRandomFormationForUnitTypes(0x10)->m_nID, 9);
    EXPECT_EQ(list.GetRandomFormationForUnitTypes(0x20)->m_nID, 3);
}

namespace
{
// The defaults describe a base formation: size class 0 and no parent. The list takes over the new
// formation, so callers have nothing to delete.
void AddArmy(CArmyFormationList& list, int32_t id, BYTE nSizeClass = 0, int32_t nParent = -1, DWORD dwMask = 0)
{
    auto* p = new CArmyFormation(id);
    p->m_nSizeClass = nSizeClass;
    p->m_nParentID = nParent;
    p->m_dwUnitTypeMask = dwMask;
    list.AddTail(p);
}
} // namespace

TEST(FormationTest, RandomArmyFormationNeverDrawsTheFirstOfSeveral)
{
    CArmyFormationList list;
    for (int32_t id : {1, 4, 5})
        AddArmy(list, id);
    // A fixed seed makes the draws repeatable. If id 1 could be drawn evenly among the three, 200
    // draws without it would be practically impossible.
    MATH_SeedRandomStream(0, 99);
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(list.GetRandomFormation(true, true)->m_nID, 1);
}

TEST(FormationTest, NextAndPreviousFormationStopAtTheEnds)
{
    CArmyFormationList list;
    AddArmy(list, 1);
    AddArmy(list, 2, 1); // not a base formation: no candidate
    AddArmy(list, 4);
    AddArmy(list, 6); // reserved in the running edition
    // Unlike the division list, this walk does not wrap. It skips formations that are no
    // candidates, here 2, and at an end answers with the formation it started from.
    EXPECT_EQ(list.GetNextFormation(1, -1, 0)->m_nID, 4);
    EXPECT_EQ(list.GetNextFormation(6, -1, 0)->m_nID, 6);
    // With battlefield 50 the reserved 6 drops out and nothing follows 4, so 4 itself is returned.
    // With -1 for the battlefield the same formation counts as a candidate.
    EXPECT_EQ(list.GetNextFormation(4, 50, 0)->m_nID, 4); // 6 is reserved on a battlefield
    EXPECT_EQ(list.GetPreviousFormation(1, -1, 0)->m_nID, 1);
    EXPECT_EQ(list.GetPreviousFormation(6, -1, 0)->m_nID, 4);
    // An id the list lacks leads to the last candidate.
    EXPECT_EQ(list.GetNextFormation(99, -1, 0)->m_nID, 6);
    CArmyFormationList empty;
    EXPECT_EQ(empty.GetNextFormation(1, -1, 0), nullptr);
}

TEST(FormationTest, FormationTypesFollowParentsAndSurviveLoops)
{
    CArmyFormationList list;
    AddArmy(list, 10);
    AddArmy(list, 11, 2, 10);
    AddArmy(list, 12, 3, 11);
    AddArmy(list, 20, 2, 21); // a loop written by a broken file
    AddArmy(list, 21, 2, 20);
    // The parents are followed up to the root: 12 to 11 to 10.
    EXPECT_EQ(list.GetFormationTypeOfID(12), 10);
    EXPECT_EQ(list.GetFormationTypeOfID(99), -1);
    EXPECT_EQ(list.GetRootFormation(list.GetFormation(12))->m_nID, 10);
    EXPECT_EQ(list.GetFirstChild(list.GetFormation(10))->m_nID, 11);
    int32_t nLoopType = list.GetFormationTypeOfID(20);
    // 20 and 21 name each other as parent, so there is no true root. What counts is that the walk
    // ends; either member of the loop is accepted.
    EXPECT_TRUE(nLoopType == 20 || nLoopType == 21);
    EXPECT_EQ(list.GetHighestID(), 21);
}

TEST(FormationTest, MatchingFormationBySizeClass)
{
    // Ids 1 to 5 have size classes 0 to 4, so an expected id is its size class plus one. All but
    // the first are derived from formation 1.
    CArmyFormationList list;
    AddArmy(list, 1, 0, -1, 0x1000);
    AddArmy(list, 2, 1, 1, 0x1000);
    AddArmy(list, 3, 2, 1, 0x1000);
    AddArmy(list, 4, 3, 1, 0x1000);
    AddArmy(list, 5, 4, 1, 0x1000);
    // Size class 2 with the formation's own kinds wants class 3; with other kinds class 2.
    EXPECT_EQ(list.FindMatchingFormation(list.GetFormation(3), 0x1000)->m_nID, 4);
    EXPECT_EQ(list.FindMatchingFormation(list.GetFormation(1), 0x1000)->m_nID, 3);
    // Special unit bits ask for the small formations.
    EXPECT_EQ(list.FindMatchingFormation(list.GetFormation(3), 0x1000 | 0x800000)->m_nID, 2);
    // No formation has the unit kind 0x2000, and a failed match gives null rather than a near
    // choice.
    EXPECT_EQ(list.FindMatchingFormation(list.GetFormation(3), 0x2000), nullptr);
    // How small the answer gets depends on the starting class: from size class 4 it is class 0,
    // while from class 2 above it was class 1.
    EXPECT_EQ(list.FindMatchingFormation(list.GetFormation(5), 0x1000 | 0x800000)->m_nID, 1);
    EXPECT_EQ(list.FindMatchingFormation(list.GetFormation(4), 0x1000)->m_nID, 5);
    EXPECT_EQ(list.GetFormationOfSize(list.GetFormation(1), 0x1000, 2), nullptr);
}

TEST(FormationTest, ConditionsPickTheirTargets)
{
    CArmyFormationList list;
    AddArmy(list, 1);
    AddArmy(list, 7);
    CArmyFormation* pFirst = list.GetFormation(1);
    // The same class serves for limits and for the state they are tested against; here its fields
    // hold the current values. The condition asks for a ratio of at least 1.5 and a distance of at
    // most 3000, so 3001 fails and the formation keeps itself.
    CBattleConditionFormation situation;
    situation.m_nMaxDistance = 3001;
    pFirst->AddBattleCondition(MakeCondition(7)); // distance up to 3000
    EXPECT_EQ(list.GetFormationForConditions(pFirst, situation), pFirst);
    situation.m_fMinRatioA = 2.0f;
    situation.m_nMaxDistance = 3000;
    // A ratio of 2.0 and a distance of exactly 3000 meet both limits, so the condition's target is
    // chosen.
    EXPECT_EQ(list.GetFormationForConditions(pFirst, situation)->m_nID, 7);

    CArmyFormation* pSeven = list.GetFormation(7);
    // Formation 7 has no condition of its own, but its child 1 has one that the situation meets,
    // and the child is returned. The child id is entered by hand because no link pass runs here.
    pSeven->m_ChildIDs.Add(1);
    EXPECT_EQ(list.GetFormationForConditions(pSeven, situation), pFirst);
}

TEST(FormationTest, ConditionTestsByEdition)
{
    CBattleConditionFormation situation;
    CBattleConditionFormation any;
    // A condition left at its defaults sets no limits and is met by any situation.
    EXPECT_TRUE(situation.IsMetBy(any));
    CBattleConditionFormation limitG;
    limitG.m_nMaxValueG = 5;
    situation.m_nMaxValueG = 7;
    EXPECT_FALSE(situation.IsMetBy(limitG)); // an upper limit here
    {
        CEditionScope jusk(0);
        // The same field turns around with the edition: 7 against a limit of 5 fails as a maximum
        // but passes as a minimum, and 4 then fails.
        EXPECT_TRUE(situation.IsMetBy(limitG)); // a lower limit in the no-flag edition
        situation.m_nMaxValueG = 4;
        EXPECT_FALSE(situation.IsMetBy(limitG));
    }
}

TEST(FormationTest, ConditionRecordVersions)
{
    CBattleConditionFormation condition;
    // Version 1: id, name, eight values, target and source.
    std::string v1 = Le32({1, 3}) + Sz("Old") + Le32({1}) + F32(0.5f) + F32(0) + F32(0) + Le32({2, 3, 4, 5, 6, 7});
    ASSERT_TRUE(ReadFromBytes(condition, v1));
    EXPECT_EQ(condition.m_nID, 3);
    EXPECT_STREQ(condition.m_szName.GetText(), "Old");
    // The 5 is the last of the eight values; target 6 and source 7 come directly after it.
    EXPECT_EQ(condition.m_nMaxValueG, 5);
    EXPECT_EQ(condition.m_nTargetFormationID, 6);
    EXPECT_EQ(condition.m_nSourceFormationID, 7);
    // Fields that version 1 does not hold stay at the defaults of the new object.
    EXPECT_EQ(condition.m_nMaxDistance, -1);
    EXPECT_EQ(condition.m_bCondFlag, 0);

    CBattleConditionFormation written;
    written.m_nMaxValueK = 12;
    CBattleConditionFormation read;
    ASSERT_TRUE(ReadFromBytes(read, WrittenBytes(written)));
    EXPECT_EQ(WrittenBytes(read), WrittenBytes(written));
    EXPECT_FALSE(ReadFromBytes(read, Le32({4, 0})));

    CBattleConditionFormationList list;
    // A list version of 1 and a count of 0.
    EXPECT_EQ(WrittenBytes(list), Le32({1, 0}));
    EXPECT_FALSE(ReadFromBytes(list, Le32({2, 0})));
}

TEST(FormationTest, DefaultFormationsOfBattlefields)
{
    // The answer depends on the battlefield, on the second argument and on the edition.
    // Battlefield 4 gives 57 or 1 by the second argument alone, and a pair without an entry gives
    // -1.
    EXPECT_EQ(FORMATION_GetDefaultFormationID(4, 1), 57);
    EXPECT_EQ(FORMATION_GetDefaultFormationID(8, 1), 31);
    EXPECT_EQ(FORMATION_GetDefaultFormationID(91, 1), 54);
    EXPECT_EQ(FORMATION_GetDefaultFormationID(4, 0), 1);
    EXPECT_EQ(FORMATION_GetDefaultFormationID(50, 1), -1);
    {
        CEditionScope bexa(EDITION_FLAG_BEXA);
        EXPECT_EQ(FORMATION_GetDefaultFormationID(5, 0), 47);
        EXPECT_EQ(FORMATION_GetDefaultFormationID(33, 1), 39);
        EXPECT_EQ(FORMATION_GetDefaultFormationID(16, 1), -1);
    }
    {
        CEditionScope yarv(EDITION_FLAG_YARV);
        EXPECT_EQ(FORMATION_GetDefaultFormationID(20, 1), 16);
        EXPECT_EQ(FORMATION_GetDefaultFormationID(21, 0), 28);
    }
    {
        CEditionScope jusk(0);
        EXPECT_EQ(FORMATION_GetDefaultFormationID(43, 1), 43);
        EXPECT_EQ(FORMATION_GetDefaultFormationID(43, 0), 7);
    }
    CArmyFormationList list;
    AddArmy(list, 57);
    EXPECT_EQ(list.GetDefaultFormation(4, 0, nullptr, 1)->m_nID, 57);
    // A default the list lacks leaves the choice to the list's own formations.
    ASSERT_NE(list.GetDefaultFormation(5, 0, nullptr, 1), nullptr);
    EXPECT_EQ(list.GetDefaultFormation(5, 0, nullptr, 1)->m_nID, 57);
}

TEST(FormationTest, TablesOfAFlagWordWithSeveralEditionsFollowTheEditionTestOrder)
{
    // Bexa is tested before Dolv: the Bexa sets answer when both flags are set.
    CEditionScope both(EDITION_FLAG_BEXA | EDITION_FLAG_DOLV);
    // Each question is asked with one id inside the answering set and one outside it, so a lookup
    // that accepts everything would fail.
    EXPECT_TRUE(FORMATION_IsFieldSpecialFormationID(40));
    EXPECT_FALSE(FORMATION_IsFieldSpecialFormationID(16));
    EXPECT_TRUE(FORMATION_IsReservedFormationID(41));
    EXPECT_FALSE(FORMATION_IsReservedFormationID(54));
    EXPECT_TRUE(FORMATION_IsSpecialBattlefieldID(24));
    EXPECT_FALSE(FORMATION_IsSpecialBattlefieldID(75));
}

TEST(FormationTest, SortedInsertionAndViews)
{
    CArmyFormationList list;
    for (int32_t id : {5, 1, 9, 5})
    {
        auto* p = new CArmyFormation(id);
        list.AddSorted(p);
    }
    std::vector<int32_t> ids;
    for (const CArmyFormation* p : list)
        ids.push_back(p->m_nID);
    // Equal ids are kept side by side, not replaced.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 5, 5, 9}));
    EXPECT_TRUE(list.InsertAfterID(1, new CArmyFormation(2)));
    auto* pStray = new CArmyFormation(3);
    // On failure the list does not take the formation, so the caller still owns it and has to
    // delete it. On success, as with id 2 above, the list owns it.
    EXPECT_FALSE(list.InsertAfterID(42, pStray));
    delete pStray;
    CArmyFormationList view(false);
    list.CollectByFlags(0x8, view);
    ASSERT_EQ(view.GetCount(), 1);
    // No flags were set by this test, so the bit 0x8 on formation 9 comes from its constructor.
    EXPECT_EQ((*view.begin())->m_nID, 9);
    CArmyFormationList regular(false);
    list.GetRegularFormations(regular);
    EXPECT_EQ(regular.GetCount(), 3); // 1, 5, 5 are in the random set, 2 and 9 are not
}

// The link pass after a read makes every base formation a root and leaves the derived ones' parents.
TEST(FormationTest, TheLinkPassMakesBaseFormationsRoots)
{
    CArmyFormationList list;
    const struct
    {
        int32_t nID;
        int32_t nSizeClass;
        int32_t nParent;
        // Only size class 0 loses its parent: formation 1 drops parent 4, while formation 3 of
        // class 2 keeps parent 1 and formation 4 of class 4 keeps even the special value -2.
        int32_t nParentAfter;
    } cases[] = {{1, 0, 4, -1}, {2, 0, -2, -1}, {3, 2, 1, 1}, {4, 4, -2, -2}, {5, 0, -1, -1}};
    for (const auto& c : cases)
    {
        auto* pFormation = new CArmyFormation(c.nID);
        pFormation->m_nSizeClass = c.nSizeClass;
        pFormation->m_nParentID = c.nParent;
        list.AddSorted(pFormation);
    }
    // Run once all formations are in the list, as it would be after a read.
    list.ResetLinks();
    for (const auto& c : cases)
        EXPECT_EQ(list.GetFormation(c.nID)->m_nParentID, c.nParentAfter) << c.nID;
    list.DeleteAll(true);
}
