/*
 * Checks how COrder goes to and from its binary record, and how its constructors, Reset,
 * SetEqualTo and CopyValues fill it. SampleOrder supplies an order with known values, OrderBytes
 * spells out the same values as bytes by hand, and FreshOrder supplies a nearly blank target, so
 * reads and writes are compared with a result that the tested code did not produce. The refusal
 * tests patch those bytes at fixed offsets or cut them short, then look at what the order still
 * holds.
 */
#include "units/Order.h"

#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>

namespace
{
// The constructor call carries no action type, target army or target division, so Set repeats its
// values and adds those three. The army order flag is in neither call and has to be set by hand.
std::unique_ptr<COrder> SampleOrder()
{
    auto pOrder =
        std::make_unique<COrder>(__LINE__, __FILE__, ORDER_ATTACK, CPoint2i(1200, -300), 7, COrientation(360, 90));
    COrder& order = *pOrder;
    order.Set(__LINE__, __FILE__, ORDER_ATTACK, CPoint2i(1200, -300), 7, COrientation(360, 90), ORDER_STAND_GUARD, 1,
              4);
    order.m_bArmyOrder = true;
    return pOrder;
}

// The record of SampleOrder in the version (1 ends after the target, 2 after the action type).
std::string OrderBytes(int32_t nVersion)
{
    // Offsets: order version at 0, facing version 2 at 4, angle at 8, type at 12, flag byte at 16,
    // formation at 17 and target point at 21, which makes 29 bytes. Version 2 adds 4 for 33, and
    // version 3 adds 8 more for 41. Tests that patch the bytes depend on these offsets.
    std::string bytes =
        Le32({nVersion, 2}) + F32(90.0f) + Le32({ORDER_ATTACK}) + std::string(1, '\1') + Le32({7, 1200, -300});
    if (nVersion >= 2)
        bytes += Le32({ORDER_STAND_GUARD});
    if (nVersion >= 3)
        bytes += Le32({1, 4});
    return bytes;
}

// Its values differ from those of SampleOrder, so a field that a read or copy leaves out shows up
// in the checks.
COrder FreshOrder()
{
    return COrder(__LINE__, __FILE__, ORDER_UNSET, CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT), -1,
                  COrientation());
}
} // namespace

TEST(OrderTest, RecordIsFortyOneBytesInTheirOrder)
{
    auto pOrder = SampleOrder();
    COrder& order = *pOrder;
    std::string bytes = WrittenBytes(order);
    ASSERT_EQ(bytes.size(), COrder::RECORD_SIZE);
    EXPECT_EQ(bytes.size(), 41u);
    EXPECT_EQ(bytes, OrderBytes(3));
    // Writing also changes the order itself: it sets m_nVersion, which the constructor leaves at
    // 0.
    EXPECT_EQ(order.m_nVersion, 3);
}

TEST(OrderTest, NewOrderRoundTripsWithVersionThreeOnBoth)
{
    auto pOrder = SampleOrder();
    COrder& order = *pOrder;
    std::string bytes = WrittenBytes(order);
    COrder copy = FreshOrder();
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_EQ(copy.m_nVersion, 3);
    EXPECT_EQ(copy.m_nType, ORDER_ATTACK);
    EXPECT_EQ(copy.GetTargetPoint(), CPoint2i(1200, -300));
    EXPECT_EQ(copy.m_Facing.GetAngle(), 90.0f);
    EXPECT_TRUE(copy.m_bArmyOrder);
    EXPECT_EQ(copy.m_nFormationID, 7);
    EXPECT_EQ(copy.GetActionType(), ORDER_STAND_GUARD);
    EXPECT_EQ(copy.m_nTargetArmy, 1);
    EXPECT_EQ(copy.m_nTargetDivNo, 4);
    EXPECT_EQ(WrittenBytes(copy), bytes);
}

TEST(OrderTest, OlderVersionsKeepWhatTheyLack)
{
    // A version 1 record stops after the target point, so the action type, army and division still
    // show the starting values of FreshOrder. m_nVersion takes the number found in the record, not
    // the newest one.
    COrder v1 = FreshOrder();
    ASSERT_TRUE(ReadFromBytes(v1, OrderBytes(1)));
    EXPECT_EQ(v1.m_nVersion, 1);
    EXPECT_EQ(v1.m_nType, ORDER_ATTACK);
    EXPECT_EQ(v1.GetActionType(), ORDER_NONE);
    EXPECT_EQ(v1.m_nTargetArmy, -1);
    EXPECT_EQ(v1.m_nTargetDivNo, -1);

    COrder v2 = FreshOrder();
    ASSERT_TRUE(ReadFromBytes(v2, OrderBytes(2)));
    EXPECT_EQ(v2.m_nVersion, 2);
    EXPECT_EQ(v2.GetActionType(), ORDER_STAND_GUARD);
    EXPECT_EQ(v2.m_nTargetArmy, -1);
    EXPECT_EQ(v2.m_nTargetDivNo, -1);
    // Written again, an older record becomes version 3.
    EXPECT_EQ(WrittenBytes(v2).size(), 41u);
}

TEST(OrderTest, FacingInItsVersionOneFormReadsAsCompassIndex)
{
    std::string bytes = OrderBytes(3);
    // The 8 bytes at offset 4 are the facing's own version and value. Swapping in version 1 with
    // index 4 keeps the length, so the later fields stay in place, and index 4 has to come out as
    // 90 degrees.
    bytes.replace(4, 8, Le32({1, 4}));
    COrder order = FreshOrder();
    ASSERT_TRUE(ReadFromBytes(order, bytes));
    EXPECT_EQ(order.m_Facing.GetAngle(), 90.0f);
}

TEST(OrderTest, OtherVersionsAndTruncationsAreRefused)
{
    for (int32_t nVersion : {0, 4, -1})
    {
        std::string bytes = OrderBytes(3);
        bytes.replace(0, 4, Le32({nVersion}));
        auto pOrder = SampleOrder();
        COrder& order = *pOrder;
        // Set to 3 first, so that the 0 found after the refused read must come from the read
        // itself.
        order.m_nVersion = 3;
        EXPECT_FALSE(ReadFromBytes(order, bytes)) << nVersion;
        EXPECT_EQ(order.m_nVersion, 0);
        EXPECT_EQ(order.m_nFormationID, 7);
    }
    // A facing record of an unknown version fails the order.
    std::string badFacing = OrderBytes(3);
    badFacing.replace(4, 4, Le32({3}));
    COrder order = FreshOrder();
    EXPECT_FALSE(ReadFromBytes(order, badFacing));
    // Each of the three layouts has its own end, so each is cut at its own set of lengths. The
    // factory supplies the orders to read into.
    for (int32_t nVersion : {1, 2, 3})
        ExpectEveryPrefixFails(OrderBytes(nVersion),
                               [] { return std::make_unique<COrder>(0, "", -1, CPoint2i(), -1, COrientation()); });
    auto pKept = SampleOrder();
    COrder& kept = *pKept;
    // These 16 bytes end right after the type. The facing of 45 and ORDER_MOVE are complete in the
    // data, yet the order keeps 90 and ORDER_ATTACK, so a reader must not store any field before
    // the whole record has been read.
    EXPECT_FALSE(ReadFromBytes(kept, Le32({3, 2}) + F32(45.0f) + Le32({ORDER_MOVE})));
    EXPECT_EQ(kept.m_nType, ORDER_ATTACK);
    EXPECT_EQ(kept.m_Facing.GetAngle(), 90.0f);
}

// A record from a peer or a replay with a facing no facing can hold, or a target far off any field,
// is refused and leaves the order as it was.
TEST(OrderTest, FacingsAndTargetsBeyondTheLimitsAreRefused)
{
    struct SCase
    {
        const char* szWhat;
        float fFacing;
        int32_t x;
        int32_t y;
        bool bRead;
    };
    const float fInfinity = std::numeric_limits<float>::infinity();
    // The target limit is inclusive: 100000 is read and 100001 is refused, with either sign. The
    // facing limit is exclusive, as FACING_LIMIT itself is refused. NaN needs its own case because
    // every ordered comparison with it is false, and INT32_MIN because its magnitude does not fit
    // in an int32_t.
    const SCase cases[] = {
        {"in range", 359.5f, 100000, -100000, true},
        {"negative facing", -999.0f, 0, 0, true},
        {"no point", 0.0f, CPoint2i::NO_POINT, CPoint2i::NO_POINT, true},
        {"NaN", std::numeric_limits<float>::quiet_NaN(), 0, 0, false},
        {"infinity", fInfinity, 0, 0, false},
        {"minus infinity", -fInfinity, 0, 0, false},
        {"1e30", 1e30f, 0, 0, false},
        {"facing at the limit", COrder::FACING_LIMIT, 0, 0, false},
        {"x far off", 0.0f, 100001, 0, false},
        {"y far off", 0.0f, 0, -100001, false},
        {"x at the end of int", 0.0f, INT32_MIN, 0, false},
    };
    for (const SCase& c : cases)
    {
        const std::string bytes = Le32({3, 2}) + F32(c.fFacing) + Le32({ORDER_ATTACK}) + std::string(1, '\1') +
                                  Le32({7, c.x, c.y, ORDER_STAND_GUARD, 1, 4});
        auto pOrder = SampleOrder();
        EXPECT_EQ(ReadFromBytes(*pOrder, bytes), c.bRead) << c.szWhat;
        if (!c.bRead)
        {
            // A refused read leaves one trace, a version of 0; target and facing are still those
            // of SampleOrder.
            EXPECT_EQ(pOrder->m_nVersion, 0) << c.szWhat;
            EXPECT_EQ(pOrder->m_ptTarget, CPoint2i(1200, -300)) << c.szWhat;
            EXPECT_EQ(pOrder->m_Facing.GetAngle(), 90.0f) << c.szWhat;
        }
    }
}

TEST(OrderTest, ConstructorsResetAndSet)
{
    COrder order = FreshOrder();
    EXPECT_EQ(order.m_nType, -1);
    EXPECT_EQ(order.GetTargetPoint(), CPoint2i(-1000, -1000));
    EXPECT_EQ(order.m_nFormationID, -1);
    EXPECT_EQ(order.m_nTargetArmy, -1);
    EXPECT_EQ(order.m_nVersion, 0);
    EXPECT_EQ(order.GetActionType(), ORDER_NONE) << "the first constructor starts without an action type";

    auto pSource = SampleOrder();
    COrder& source = *pSource;
    // Copying through this constructor takes the action type and target division but not the army
    // order flag, which is true in the source.
    COrder copy(__LINE__, __FILE__, source);
    EXPECT_EQ(copy.GetActionType(), ORDER_STAND_GUARD) << "the copy takes the other order's action type";
    EXPECT_FALSE(copy.m_bArmyOrder);
    EXPECT_EQ(copy.m_nTargetDivNo, 4);

    // Reset does not return the order to its state after construction: the action type becomes
    // ORDER_DEFEND, where the constructor gave ORDER_NONE.
    order.Reset();
    EXPECT_EQ(order.GetActionType(), ORDER_DEFEND);
}

TEST(OrderTest, CopiesDifferInTheArmyOrderFlagAndNeverTakeTheVersion)
{
    auto pSource = SampleOrder();
    COrder& source = *pSource;
    // Source and target get different versions, 3 and 1, so a copied version could not go
    // unnoticed.
    source.m_nVersion = 3;
    COrder target = FreshOrder();
    target.m_nVersion = 1;
    // A null source is reported by the return value and leaves the target's type at -1.
    EXPECT_FALSE(target.SetEqualTo(__LINE__, __FILE__, nullptr));
    EXPECT_EQ(target.m_nType, -1);

    ASSERT_TRUE(target.SetEqualTo(__LINE__, __FILE__, &source));
    EXPECT_FALSE(target.m_bArmyOrder) << "SetEqualTo keeps the flag";
    EXPECT_EQ(target.m_nType, ORDER_ATTACK);
    EXPECT_EQ(target.m_nVersion, 1);

    COrder values = FreshOrder();
    values.CopyValues(source);
    EXPECT_TRUE(values.m_bArmyOrder) << "CopyValues copies the flag";
    EXPECT_EQ(values.m_nTargetArmy, 1);
    EXPECT_EQ(values.GetActionType(), ORDER_STAND_GUARD);
    EXPECT_EQ(values.m_nVersion, 0);
}
