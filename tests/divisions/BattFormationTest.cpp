// The battalion formation's record, slot facings and list, beyond what the formation-set tests show.
#include "divisions/BattFormation.h"
#include "divisions/DivFormation.h"
#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(BattFormationTest, RecordIsTheBaseThenTwentySlotPairsWidthAndDepth)
{
    // A new formation is written with its default width 550 and depth 70, which close the expected
    // record.
    CBattFormation batt(7);
    // One turned slot among unturned ones shows that each angle is stored beside its own point.
    batt.m_aSlotFacing[2].SetAngle(45.0f);
    CFormation base(7);
    // The battalion formation names itself after its ID, while the plain base needs the name set
    // for its bytes to match.
    base.SetName("Formation 7");

    std::string expected = WrittenBytes(base) + Le32({5});
    // Each slot takes 16 bytes: x, y, the number 2 and the angle as a float. The offsets worked
    // out in the version tests below depend on this size.
    for (int32_t i = 0; i < CBattFormation::SLOT_COUNT; ++i)
        expected += Le32({batt.m_aptSlot[i].x, batt.m_aptSlot[i].y, 2}) + F32(i == 2 ? 45.0f : 0.0f);
    expected += Le32({550, 70});
    EXPECT_EQ(WrittenBytes(batt), expected);
}

TEST(BattFormationTest, StoredWidthAndDepthSurviveARoundTripEvenWhenTheyDisagreeWithTheSlots)
{
    // Neither number fits the slots, so a reader that worked out width and depth from the points
    // would fail here.
    CBattFormation batt(3);
    batt.m_nWidth = 12;
    batt.m_nDepth = 99999;
    batt.m_aptSlot[4] = CPoint2i(-700, 15);
    // The ID starts as 0, so the 3 checked below must come from the record.
    CBattFormation read(0);
    ASSERT_TRUE(ReadFromBytes(read, WrittenBytes(batt)));
    EXPECT_EQ(read.m_nID, 3);
    EXPECT_EQ(read.m_nWidth, 12);
    EXPECT_EQ(read.m_nDepth, 99999);
    EXPECT_EQ(read.m_aptSlot[4], CPoint2i(-700, 15));
    EXPECT_EQ(WrittenBytes(read), WrittenBytes(batt));
    ExpectEveryPrefixFails(WrittenBytes(batt), [] { return CBattFormation(0); });
}

TEST(BattFormationTest, AnotherVersionFailsAndLeavesTheSlots)
{
    CBattFormation source(2);
    source.m_aptSlot[0] = CPoint2i(5, 5);
    std::string bytes = WrittenBytes(source);
    // The offset is counted from the end, as the base record in front holds a name of varying
    // length. Width and depth take 8 bytes, the 20 slots 320 and the version itself 4, so it
    // starts 332 bytes before the end.
    size_t nVersionAt = bytes.size() - 8 - 16 * CBattFormation::SLOT_COUNT - 4;
    // Guards the offset: after a change of layout the test stops here instead of overwriting some
    // other field.
    ASSERT_EQ(bytes.substr(nVersionAt, 4), Le32({5}));
    bytes.replace(nVersionAt, 4, Le32({4}));
    CBattFormation read(0);
    EXPECT_FALSE(ReadFromBytes(read, bytes));
    // The record holds (5, 5) for this slot, so (0, -30) shows that the version is checked before
    // the slots are taken over.
    EXPECT_EQ(read.m_aptSlot[0], CPoint2i(0, -30));
}

// COrientation(4, 1) is one quarter of a circle, 90 degrees, so slot 3 gives 300 + 90 = 390,
// wrapped to 30. COrientation(8, 3) is three eighths, 135. Slot numbers outside the range, 20 and
// -1, give the facing passed in unchanged.
TEST(BattFormationTest, SlotFacingAddsTheGivenFacing)
{
    CBattFormation batt(1);
    batt.m_aSlotFacing[3].SetAngle(300.0f);
    EXPECT_FLOAT_EQ(batt.GetSlotFacing(3, COrientation(4, 1)).GetAngle(), 30.0f);
    EXPECT_FLOAT_EQ(batt.GetSlotFacing(0, COrientation(8, 3)).GetAngle(), 135.0f);
    EXPECT_FLOAT_EQ(batt.GetSlotFacing(20, COrientation(4, 2)).GetAngle(), 180.0f);
    EXPECT_FLOAT_EQ(batt.GetSlotFacing(-1, COrientation(4, 2)).GetAngle(), 180.0f);

    CDivFormation div(1);
    div.m_aSlotFacing[1].SetAngle(90.0f);
    // 90 + 270 makes a full circle and must come out as 0, not 360.
    EXPECT_FLOAT_EQ(div.GetSlotFacing(1, COrientation(4, 3)).GetAngle(), 0.0f);
    EXPECT_FLOAT_EQ(div.GetSlotFacing(4, COrientation(4, 3)).GetAngle(), 270.0f);
}

TEST(BattFormationTest, ListRecordAndLookups)
{
    CBattFormationList empty;
    // The list record opens with the number 2 and the count of formations; one that opens with 1
    // is refused.
    EXPECT_EQ(WrittenBytes(empty), Le32({2, 0}));
    EXPECT_FALSE(ReadFromBytes(empty, Le32({1, 0})));
    EXPECT_EQ(empty.GetCount(), 0);

    CBattFormationList list;
    list.AddTail(new CBattFormation(4));
    list.AddTail(new CBattFormation(9));
    list.AddTail(new CBattFormation(4));
    CBattFormationList read;
    ASSERT_TRUE(ReadFromBytes(read, WrittenBytes(list)));
    ASSERT_EQ(read.GetCount(), 3);
    // ID 4 is in the list twice, and the lookup returns the earlier entry.
    EXPECT_EQ(read.GetFormation(4), *read.begin());
    EXPECT_EQ(read.GetFormation(9)->m_nID, 9);
    EXPECT_EQ(read.GetFormation(5), nullptr);
    EXPECT_EQ(WrittenBytes(read), WrittenBytes(list));
    ExpectEveryPrefixFails(WrittenBytes(list), [] { return std::make_unique<CBattFormationList>(); });
}

TEST(BattFormationTest, ListStopsAtARecordOfAnotherVersion)
{
    CBattFormationList list;
    list.AddTail(new CBattFormation(1));
    list.AddTail(new CBattFormation(2));
    std::string bytes = WrittenBytes(list);
    std::string one = WrittenBytes(CBattFormation(1));
    // The first 8 skips the list's own two numbers; the rest finds the version inside the first
    // formation's record, counted back from its end as above.
    size_t nVersionAt = 8 + one.size() - 8 - 16 * CBattFormation::SLOT_COUNT - 4;
    bytes.replace(nVersionAt, 4, Le32({6}));
    CBattFormationList read;
    EXPECT_FALSE(ReadFromBytes(read, bytes));
    EXPECT_EQ(read.GetCount(), 1); // the broken record is kept, the one after it is not read
}

// A turn made once for a facing, or kept and made to follow one facing after another, puts every
// slot of both formation kinds where turning the slot point alone puts it.
TEST(BattFormationTest, ATurnMadeOnceGivesEverySlotItsOwnOffset)
{
    CBattFormation batt(1);
    CDivFormation div(CDivFormation::SCALED_FORMATION_ID);
    // The signs change with i, which spreads the points around the centre: slot 1 is (-34, -7),
    // slot 2 is (85, 51) and slot 3 is (-108, -94).
    for (int32_t i = 0; i < CBattFormation::SLOT_COUNT; ++i)
        batt.m_aptSlot[i] = CPoint2i((i % 2 ? -37 : 41) * i + 3, (i % 3 - 1) * 29 * i - 7);
    // With coordinates this large, an error of one millionth in a sine moves the result by several
    // units, where a small point would round it away.
    div.m_aptSlot[3] = CPoint2i(-1234567, 7654321);
    // 12.345 comes twice with other angles between, so the kept turn must find its way back to a
    // facing it has left. 0 and -0 compare equal but differ in their bits.
    std::vector<float> angles = {0.0f, -0.0f, 1e-7f, 12.345f, 89.99999f, 180.0f, 270.5f, 359.99f, 12.345f};
    for (int32_t nDegrees = 0; nDegrees < 360; nDegrees += 7)
        angles.push_back(static_cast<float>(nDegrees));
    // Lives outside the loop on purpose: it carries its state from one facing to the next, and
    // Follow must run before it is used for a new one.
    CSlotTurn kept;
    for (float fAngle : angles)
    {
        COrientation facing;
        facing.SetAngle(fAngle);
        const CSlotTurn once(facing);
        kept.Follow(facing);
        for (float fScale : {1.0f, 1.25f, 0.9f})
        {
            for (int32_t i = 0; i < CBattFormation::SLOT_COUNT; ++i)
            {
                CPoint2i turned = batt.m_aptSlot[i];
                // The expected value turns the slot's own point first, with degrees made radians
                // in double, and scales afterwards. The comparisons are exact, so the same order
                // and rounding are needed in all three forms of the call.
                turned.Rotate(facing.GetAngle() * 0.017453292519943295, false);
                ASSERT_EQ(batt.GetSlotOffset(i, facing, fScale), turned.GetScaled(fScale)) << fAngle << " " << i;
                ASSERT_EQ(batt.GetSlotOffset(i, once, fScale), turned.GetScaled(fScale)) << fAngle << " " << i;
                ASSERT_EQ(batt.GetSlotOffset(i, kept, fScale), turned.GetScaled(fScale)) << fAngle << " " << i;
            }
            for (int32_t i = 0; i < CDivFormation::SLOT_COUNT; ++i)
            {
                CPoint2i turned = div.m_aptSlot[i];
                turned.Rotate(facing.GetAngle() * 0.017453292519943295, false);
                ASSERT_EQ(div.GetSlotOffset(i, kept, fScale), turned.GetScaled(fScale)) << fAngle << " " << i;
            }
        }
    }
    // The first index past the end gives no offset instead of reading beyond the slots.
    EXPECT_EQ(batt.GetSlotOffset(CBattFormation::SLOT_COUNT, kept, 1.0f), CPoint2i(0, 0));
}
