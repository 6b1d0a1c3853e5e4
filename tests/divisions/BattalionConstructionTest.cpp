// A battalion built from its set-up record: its members, the kinds of its units and where they stand,
// and its action record.
#include "BattalionFixtures.h"

#include "units/Order.h"

#include <gtest/gtest.h>

namespace
{
// One row of the kinds table: the set-up values of a battalion, then the kind expected for its
// unit 0 and the kind expected for the units after it.
struct SKindCase
{
    int32_t nBattalionNo;
    int32_t nDivisionNo;
    int32_t nDivType;
    int32_t nBattalionType;
    int32_t nLeaderKind;
    int32_t nOtherKind;
};
} // namespace

// Builds three units per row, the smallest battalion that shows the leader's kind at index 0 and
// the same other kind on more than one follower.
TEST(BattalionConstructionTest, UnitKindsFollowBattalionNumberDivisionAndTypes)
{
    // The first six rows keep battalion number 0: the leader is kind 0 in division 0 and kind 1 in
    // later divisions, but kind 8 where the division type is 6. For later battalions the leader's
    // kind follows the division type instead: 0 gives 3, 2 gives 2, 6 gives 8. The followers' kind
    // depends on the battalion type alone; types 5, 7, 9 and -1 get kind 4, just as type 0 does.
    const SKindCase cases[] = {
        {0, 0, 0, 0, 0, 4}, {0, 0, 2, 1, 0, 5}, {0, 0, 6, 2, 8, 7},  {0, 1, 0, 3, 1, 6}, {0, 2, 2, 4, 1, 8},
        {0, 3, 6, 6, 8, 9}, {1, 0, 0, 0, 3, 4}, {2, 1, 2, 0, 2, 4},  {3, 1, 6, 0, 8, 4}, {1, 1, 0, 5, 3, 4},
        {1, 1, 0, 7, 3, 4}, {1, 1, 0, 9, 3, 4}, {1, 1, 0, -1, 3, 4},
    };
    for (const SKindCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "battalion " << c.nBattalionNo << " division " << c.nDivisionNo
                                        << " div type " << c.nDivType << " type " << c.nBattalionType);
        SBattalionOwners owners(c.nDivisionNo, c.nDivType);
        auto pBattalion = owners.MakeBattalion(c.nBattalionNo, c.nBattalionType, 3);
        // Asserted rather than expected, because the lines below index units 0 to 2.
        ASSERT_EQ(pBattalion->m_Units.GetCount(), 3);
        EXPECT_EQ(pBattalion->m_Units.GetAt(0)->m_nUnitType, c.nLeaderKind);
        EXPECT_EQ(pBattalion->m_Units.GetAt(1)->m_nUnitType, c.nOtherKind);
        EXPECT_EQ(pBattalion->m_Units.GetAt(2)->m_nUnitType, c.nOtherKind);
    }
}

TEST(BattalionConstructionTest, CopiesTheRecordAndTheDivisionsNumbers)
{
    // Division number 4, division type 0, army index 2. The battalion keeps pointers to these
    // owners, so they are declared first and destroyed last.
    SBattalionOwners owners(4, 0, 2);
    auto pBattalion = owners.MakeBattalion(2, 1, 12, CPoint2i(3000, 4000), 90.0f);
    const CBattalion& b = *pBattalion;
    EXPECT_EQ(b.m_nBattalionNo, 2);
    EXPECT_EQ(b.m_nDivisionNo, 4);
    EXPECT_EQ(b.m_nArmyIndex, 2);
    EXPECT_EQ(b.m_pDivision, &owners.division);
    EXPECT_EQ(b.m_pArmy, &owners.army);
    EXPECT_EQ(b.m_ptPosition, CPoint2i(3000, 4000));
    EXPECT_FLOAT_EQ(b.m_Orientation.GetAngle(), 90.0f);
    EXPECT_EQ(b.m_nBattalionType, 1);
    EXPECT_EQ(b.m_nUnitCount, 12);
    EXPECT_EQ(b.m_nUnitsActive, 12);
    // Construction leaves the living count at 0 although the total, active and initial counts are
    // already 12.
    EXPECT_EQ(b.m_nUnitsAlive, 0);
    EXPECT_EQ(b.m_nInitialUnitCount, 12);
    // Compared as pointers: the battalion refers to the formation in the owners' list and holds no
    // copy of its own.
    EXPECT_EQ(b.m_pFormation, owners.GetFormation());
    EXPECT_EQ(b.m_pFormationList, &owners.formations.m_BattFormations);
    // The units know their owners and their numbers.
    for (int32_t i = 0; i < 12; ++i)
    {
        const CUnit* pUnit = b.m_Units.GetAt(i);
        EXPECT_EQ(pUnit->m_nUnitNo, i);
        EXPECT_EQ(pUnit->GetBattalion(), &b);
        EXPECT_EQ(pUnit->GetDivision(), &owners.division);
        EXPECT_EQ(pUnit->m_nArmyNo, 2);
    }
}

// Pins the state a battalion has before any order reaches it; -1 marks an absent type or
// formation, and (-1000, -1000) an unset point.
TEST(BattalionConstructionTest, MembersStartAtTheirDefaults)
{
    SBattalionOwners owners;
    auto pBattalion = owners.MakeBattalion(1, 0, 5);
    const CBattalion& b = *pBattalion;
    const CPoint2i none(-1000, -1000);
    EXPECT_EQ(b.m_nHostileThreshold, 1);
    EXPECT_EQ(b.m_nHoldCounter, 0);
    EXPECT_TRUE(b.m_RouteLegs.IsEmpty());
    EXPECT_TRUE(b.m_PendingOrders.IsEmpty());
    EXPECT_EQ(b.m_fEnemyShare, 0.0);
    EXPECT_EQ(b.m_ptFarFrontEnemyCentre, none);
    EXPECT_EQ(b.m_ptNearFrontEnemyCentre, none);
    EXPECT_TRUE(b.m_bHasLivingUnits);
    EXPECT_TRUE(b.m_bIsStillInTheBattlefield);
    EXPECT_FALSE(b.m_bEliminated);
    EXPECT_TRUE(b.m_bMayCharge);
    // Starts true, the value it also has once an arrival has been reported, while the hold and
    // resume flags start false.
    EXPECT_TRUE(b.m_bArrivalReported);
    EXPECT_FALSE(b.m_bHolding);
    EXPECT_FALSE(b.m_bResumeStandingOrder);
    EXPECT_EQ(b.m_nSoundVolume, 8000);
    EXPECT_EQ(b.m_pFollowedBattalion, nullptr);
    EXPECT_EQ(b.m_dwStatusFlags, 0u);
    for (const COrder* pOrder : {&b.m_StandingOrder, &b.m_PreviousOrder})
    {
        EXPECT_EQ(pOrder->m_nType, -1);
        EXPECT_EQ(pOrder->m_ptTarget, none);
        EXPECT_EQ(pOrder->m_nFormationID, -1);
        EXPECT_EQ(pOrder->m_Facing.GetAngle(), 0.0f);
    }
    EXPECT_EQ(b.m_Action.m_nType, -1);
    EXPECT_EQ(b.m_Action.m_ptTarget, none);
    EXPECT_EQ(b.m_Action.m_nReserved, 0);
}

TEST(BattalionConstructionTest, UnitsTakeTheirFormationSlotsScaledAndTurned)
{
    // Division 1, type 0: the slots are scaled by 1.25 x 1.25.
    for (float fFacing : {0.0f, 90.0f, 225.0f})
    {
        SCOPED_TRACE(fFacing);
        SBattalionOwners owners(1);
        auto pBattalion = owners.MakeBattalion(1, 0, 20, CPoint2i(5000, 6000), fFacing);
        COrientation facing;
        facing.SetAngle(fFacing);
        const CBattFormation* pFormation = owners.GetFormation();
        for (int32_t i = 0; i < 20; ++i)
        {
            const CUnit* pUnit = pBattalion->m_Units.GetAt(i);
            // The slot offset is already turned by the facing and scaled, so adding the
            // battalion's position gives the unit's place. The factor 1.5625 is 1.25 x 1.25 and is
            // exact in a float.
            EXPECT_EQ(pUnit->GetPosition(), CPoint2i(5000, 6000) + pFormation->GetSlotOffset(i, facing, 1.5625f));
            EXPECT_FLOAT_EQ(pUnit->GetOrientation().GetAngle(), pFormation->GetSlotFacing(i, facing).GetAngle());
        }
    }
    // The army general's division spaces its slots by 0.9 instead of 1.25.
    SBattalionOwners general(0);
    // Battalion type 2 brings a factor of 2.4, so the scale is 0.9 x 2.4 = 2.16. The product is
    // formed in double and narrowed once; multiplying floats could differ in the last bit. With
    // the battalion at (0, 0), the unit's position is the bare offset.
    auto pBattalion = general.MakeBattalion(1, 2, 4, CPoint2i(0, 0));
    EXPECT_EQ(pBattalion->m_Units.GetAt(3)->GetPosition(),
              general.GetFormation()->GetSlotOffset(3, COrientation(), static_cast<float>(0.9 * 2.4)));
}

// In these cases the formation slots are not used: units share the battalion's exact point and
// facing.
TEST(BattalionConstructionTest, OneUnitAndTypesFourAndSevenStandOnTheBattalionsPosition)
{
    struct SCase
    {
        int32_t nType;
        int32_t nUnits;
    };
    // A lone unit is tried with types 0, 2, 3 and 4; several units are tried only with types 4 and
    // 7, which ignore the slots at any size listed here.
    const SCase cases[] = {{0, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 6}, {7, 6}, {7, 20}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.nType << " units " << c.nUnits);
        SBattalionOwners owners;
        auto pBattalion = owners.MakeBattalion(1, c.nType, c.nUnits, CPoint2i(800, 900), 135.0f);
        // Without this check an empty unit list would pass the loop below unnoticed.
        ASSERT_EQ(pBattalion->m_Units.GetCount(), c.nUnits);
        for (const CUnit* pUnit : pBattalion->m_Units)
        {
            EXPECT_EQ(pUnit->GetPosition(), CPoint2i(800, 900));
            EXPECT_FLOAT_EQ(pUnit->GetOrientation().GetAngle(), 135.0f);
        }
    }
}

// An id missing from the formation list still yields a usable formation, which carries the
// requested id 99 and is not the known one.
TEST(BattalionConstructionTest, AnUnknownFormationIdGivesTheDefaultFormation)
{
    SBattalionOwners owners;
    auto pBattalion = owners.MakeBattalion(1, 0, 6, CPoint2i(0, 0), 0.0f, 99);
    ASSERT_NE(pBattalion->m_pFormation, nullptr);
    EXPECT_NE(pBattalion->m_pFormation, owners.GetFormation());
    EXPECT_EQ(pBattalion->m_pFormation->m_nID, 99);
    // Its units are spread over the default slots, as they would be in a known default formation.
    CBattFormation reference(99);
    EXPECT_EQ(pBattalion->m_Units.GetAt(5)->GetPosition(), reference.GetSlotOffset(5, COrientation(), 1.5625f));
}

// A count of -1 in the record is stored as 0, so later arithmetic on the unit count does not start
// from a negative number.
TEST(BattalionConstructionTest, ARecordWithoutUnitsMakesNone)
{
    SBattalionOwners owners;
    auto pBattalion = owners.MakeBattalion(1, 0, -1);
    EXPECT_TRUE(pBattalion->m_Units.IsEmpty());
    EXPECT_EQ(pBattalion->m_nUnitCount, 0);
}

// A battalion owns the units in m_Units, while its hostile and near-enemy lists only point at
// units that belong to another battalion.
TEST(BattalionConstructionTest, DestroyingLeavesViewedUnitsToTheirOwner)
{
    SBattalionOwners owners;
    auto pOwner = owners.MakeBattalion(1, 0, 3);
    auto pWatcher = owners.MakeBattalion(2, 0, 3);
    pWatcher->m_aHostileUnits[0][1].AddTail(pOwner->m_Units.GetAt(0));
    pWatcher->m_lstNearEnemies.AddTail(pOwner->m_Units.GetAt(1));
    // The leg is allocated here and never deleted by the test; the route list takes it over.
    pWatcher->m_RouteLegs.PushBack(new COrder(__LINE__, __FILE__, 16, CPoint2i(1, 2), 7, COrientation()), __LINE__,
                                   __FILE__);
    // The watcher goes first, while the owner still lives, so the owner's units can be read
    // afterwards.
    pWatcher.reset();
    // The viewed units are still there (a sanitised build would catch a double delete).
    EXPECT_EQ(pOwner->m_Units.GetAt(0)->m_nUnitNo, 0);
    EXPECT_EQ(pOwner->m_Units.GetAt(1)->m_nUnitNo, 1);
}

// The order receives type, target and facing from the action, and its formation id from the
// formation handed to SetFrom.
TEST(BattActionTest, ToOrderCopiesTheStoredFacingAndNoTargetDivision)
{
    CBattFormation formation(12);
    CAction source;
    COrientation facing;
    facing.SetAngle(315.0f);
    source.Set(16, CPoint2i(700, -20), facing);
    CBattAction action;
    action.SetFrom(source, &formation);

    // Filled with values unlike the expected ones, so a field that ToOrder failed to write would
    // show: type 2 must become 16, formation 3 must become 12, and the target army and division
    // must go back to -1.
    COrder order(__LINE__, __FILE__, 2, CPoint2i(1, 1), 3, COrientation());
    order.m_nTargetArmy = 2;
    order.m_nTargetDivNo = 5;
    ASSERT_TRUE(action.ToOrder(__LINE__, __FILE__, order));
    EXPECT_EQ(order.m_nType, 16);
    EXPECT_EQ(order.m_ptTarget, CPoint2i(700, -20));
    EXPECT_EQ(order.m_nFormationID, 12);
    EXPECT_FLOAT_EQ(order.m_Facing.GetAngle(), 315.0f);
    EXPECT_EQ(order.m_nActionType, ORDER_NONE);
    EXPECT_EQ(order.m_nTargetArmy, -1);
    EXPECT_EQ(order.m_nTargetDivNo, -1);
}

// With no formation there is no id to write, so ToOrder returns false and the order keeps its old
// type and formation.
TEST(BattActionTest, ToOrderWithoutFormationLeavesTheOrder)
{
    CBattAction action;
    // Set to a real type, so that a partial copy would show up as 16 in place of the order's 2.
    action.m_nType = 16;
    COrder order(__LINE__, __FILE__, 2, CPoint2i(1, 1), 3, COrientation());
    EXPECT_FALSE(action.ToOrder(__LINE__, __FILE__, order));
    EXPECT_EQ(order.m_nType, 2);
    EXPECT_EQ(order.m_nFormationID, 3);
}
