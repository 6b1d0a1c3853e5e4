// How a division cuts an order into legs along its route, and how it starts an action: battalions
// at their slots where the ground has room, at approach points, wall pieces or places spread over
// the ground where it is cramped, and the wall assault of an army in set-up.
#include "DivisionFieldFixtures.h"
#include "battlefield/Terrain.h"

#include <gtest/gtest.h>

namespace
{
// Copies the pointers and not the orders, so that legs can be indexed and compared by address with
// the order that was handed in. The vector is a snapshot: take it after MoveAlongRoute has filled
// the sub-orders.
std::vector<const COrder*> DivisionLegs(const CDivision& division)
{
    return std::vector<const COrder*>(division.m_SubOrders.begin(), division.m_SubOrders.end());
}
} // namespace

TEST(DivisionRouteLegs, AStraightWayIsOneLegTheOrderItself)
{
    SDivisionField ours(400, CPoint2i(500, 2000), EAST);
    ours.AddBattalions({8, 8});
    ours.division->m_bStoreOrderFlag = false;
    auto* pOrder = new COrder(__LINE__, __FILE__, ORDER_ATTACK, CPoint2i(1800, 2000), SDivisionField::FORMATION_ID,
                              COrientation(16, EAST));
    EXPECT_TRUE(ours.division->MoveAlongRoute(pOrder));
    ASSERT_EQ(ours.division->m_SubOrders.GetCount(), 1);
    // Compares addresses: the single leg has to be the very order passed in, not a copy with the
    // same values.
    EXPECT_EQ(ours.division->m_SubOrders.GetFirst(), pOrder);
}

TEST(DivisionRouteLegs, ABentWayGivesMoveLegsOfTwoHundredUntilTheBendIsNear)
{
    SDivisionField ours(0, CPoint2i(500, 2000), EAST, WallFieldRows());
    ours.AddBattalions({8, 8});
    ours.division->m_bStoreOrderFlag = false;
    const CPoint2i target(3500, 2000);
    auto* pOrder =
        new COrder(__LINE__, __FILE__, ORDER_ATTACK, target, SDivisionField::FORMATION_ID, COrientation(16, EAST));
    ours.division->MoveAlongRoute(pOrder);
    const std::vector<const COrder*> legs = DivisionLegs(*ours.division);
    ASSERT_GE(legs.size(), 4u);
    EXPECT_EQ(legs.back(), pOrder) << "the order itself is the last leg";
    // The way turns at the wall's top end, about 1580 ahead: move legs of 200 while it is 1200 or
    // more away, then legs of the order's own type.
    const CPoint2i bend(2000, 1500);
    // Each pass moves this point to the end of the leg just checked, so the distance below is the
    // length of one leg and not the way from the start.
    CPoint2i from = ours.division->m_Position;
    size_t nMoves = 0;
    while (nMoves < legs.size() && legs[nMoves]->m_nType == ORDER_MOVE)
    {
        EXPECT_GE(Distance(from, bend), 1150) << "leg " << nMoves;
        // The tolerance of 15 lets a leg end a little off the exact 200.
        EXPECT_NEAR(Distance(from, legs[nMoves]->m_ptTarget), 200, 15) << "leg " << nMoves;
        from = legs[nMoves]->m_ptTarget;
        ++nMoves;
    }
    // From (500, 2000) the bend is about 1581 away. One leg of 200 leaves about 1381 and a second
    // about 1181, which is under 1200, so two moves are due and the distance left passes the check
    // for less than 1250.
    EXPECT_GE(nMoves, 2u);
    EXPECT_LT(Distance(from, bend), 1250);
    // The index stays inside the vector because the last leg is the attack order itself, which
    // ends the loop above at the latest.
    EXPECT_EQ(legs[nMoves]->m_nType, ORDER_ATTACK);
}

// Field, strength and target are those of the bent way, where an attack order gives at least four
// legs. A single leg here therefore comes from the order's type and not from a straight way.
TEST(DivisionRouteLegs, ChargesRegroupsAndRetreatsAreNeverCut)
{
    for (int32_t nType : {ORDER_CHARGE, ORDER_REGROUP, ORDER_RETREAT})
    {
        SDivisionField ours(0, CPoint2i(500, 2000), EAST, WallFieldRows());
        ours.AddBattalions({8, 8});
        ours.division->m_bStoreOrderFlag = false;
        auto* pOrder = new COrder(__LINE__, __FILE__, nType, CPoint2i(3500, 2000), SDivisionField::FORMATION_ID,
                                  COrientation(16, EAST));
        ours.division->MoveAlongRoute(pOrder);
        ASSERT_EQ(ours.division->m_SubOrders.GetCount(), 1) << nType;
        EXPECT_EQ(ours.division->m_SubOrders.GetFirst(), pOrder);
    }
}

TEST(DivisionRouteLegs, AFewUnitsWithoutRoomForTheFormationGoStraight)
{
    SDivisionField ours(0, CPoint2i(500, 2000), EAST, WallFieldRows());
    ours.AddBattalions({3, 3});
    ours.division->m_bStoreOrderFlag = false;
    // A move is not one of the three types that stay whole in the test before, so it is the
    // strength of six units that keeps this order in one piece.
    auto* pOrder =
        new COrder(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(3500, 2000), SDivisionField::FORMATION_ID, COrientation());
    ours.division->MoveAlongRoute(pOrder);
    ASSERT_EQ(ours.division->m_SubOrders.GetCount(), 1);
    EXPECT_EQ(ours.division->m_SubOrders.GetFirst(), pOrder);
}

TEST(DivisionRouteLegs, ActionTypesFourAndThirtyTwoStartNoBattalionOrder)
{
    for (int32_t nType : {4, 32})
    {
        SDivisionField ours(200, CPoint2i(1000, 1000), 0);
        ours.AddBattalions({8, 8});
        ours.division->m_Action.Set(nType, CPoint2i(1000, 500), COrientation());
        // The standing orders have to be still unset after this call, which shows that these two
        // types pass nothing on to the battalions.
        ours.division->ExecuteAction(true);
        for (int32_t i = 0; i < 2; ++i)
            EXPECT_EQ(ours.Battalion(i).m_StandingOrder.m_nType, ORDER_UNSET) << nType;
    }
}

TEST(DivisionRouteLegs, WithRoomSlotActionsPlaceSmallBattalionsNearer)
{
    struct SCase
    {
        int32_t nActionType;
        int32_t nBattalionType;
        // Id of the formation whose slots are expected, which for type 1024 is not the one the
        // division stands in.
        int32_t nFormation;
        int32_t nCountdown;
    };
    // 2048 and 8 take the formation itself (its parent: none), 1024 its child, and then wait 150.
    const SCase cases[] = {{2048, 8, SDivisionField::FORMATION_ID, 0},
                           {8, 0x10000, SDivisionField::FORMATION_ID, 0},
                           {1024, 2048, SDivisionField::CHILD_ID, 150}};
    for (const SCase& c : cases)
    {
        SDivisionField ours(200, CPoint2i(1000, 1000), 0);
        ours.AddBattalions({8, 4});
        const CPoint2i target(1000, 600);
        ours.division->m_Action.Set(c.nActionType, target, COrientation());
        // Set receives only type, target and orientation, so the formation is assigned separately,
        // before the action starts.
        ours.division->m_Action.m_pFormation = ours.division->m_pFormation;
        ASSERT_TRUE(ours.division->HasRoomForFormation());
        ours.division->ExecuteAction(true);
        const CDivFormation& slots = *ours.formations.m_DivFormations.GetFormation(c.nFormation);
        // The expected offsets use the division's own spacing scale, so the test holds whatever
        // spacing the division works out for its strength.
        const float fScale = static_cast<float>(ours.division->GetSpacingScale());
        const CPoint2i full0 = slots.GetSlotOffset(0, COrientation(), fScale);
        const CPoint2i full1 = slots.GetSlotOffset(1, COrientation(), fScale);
        EXPECT_EQ(ours.Battalion(0).m_StandingOrder.m_ptTarget, target + full0) << c.nActionType;
        // Halving is done in whole numbers for each axis and rounds toward zero: an offset of -75
        // becomes -37. Expected and actual target have to round alike, since they are compared
        // exactly.
        EXPECT_EQ(ours.Battalion(1).m_StandingOrder.m_ptTarget, target + CPoint2i(full1.x / 2, full1.y / 2))
            << c.nActionType << ": four units stand half as far out";
        EXPECT_EQ(ours.Battalion(1).m_StandingOrder.m_nType, c.nBattalionType);
        EXPECT_EQ(ours.division->m_nAICountdown, c.nCountdown);
    }
}

TEST(DivisionRouteLegs, CrampedDivisionGoesToApproachPoints)
{
    SDivisionField ours(200, CPoint2i(1000, 1000), 0);
    // Six units are too few for the formation.
    ours.AddBattalions({3, 3});
    // Guards the premise: with room for the formation the battalions would go to slots, and the
    // comparison with approach points would test the wrong branch.
    ASSERT_FALSE(ours.division->HasRoomForFormation());
    const CPoint2i target(1000, 600);
    ours.division->m_Action.Set(ORDER_MOVE, target, COrientation());
    ours.division->m_Action.m_pFormation = ours.division->m_pFormation;
    ours.division->ExecuteAction(true);
    for (int32_t i = 0; i < 2; ++i)
    {
        const CBattalion& battalion = ours.Battalion(i);
        // The expected point comes from the division's own method, so this pins which index,
        // battalion count and target are used, not the geometry of the point.
        EXPECT_EQ(battalion.m_StandingOrder.m_ptTarget,
                  ours.division->GetBattalionApproachPoint(i, 2, COrientation(), target, false))
            << i;
        EXPECT_EQ(battalion.m_StandingOrder.m_nType, 256);
        EXPECT_TRUE(battalion.m_bMayCharge);
    }
    EXPECT_FALSE(ours.division->m_bRouteFlag);
}

TEST(DivisionRouteLegs, HoldingOnCrampedGroundSpreadsOverThePlacesOfTheObjects)
{
    // Blocked cells among the division's battalions.
    std::vector<std::string> rows(200, std::string(200, '.'));
    // A cell is 10 units wide, so this blocks x 950 to 1050 at y 1000, right across the division's
    // position.
    for (int32_t x = 95; x < 105; ++x)
        rows[100][static_cast<size_t>(x)] = '#';
    SDivisionField ours(0, CPoint2i(1000, 1000), 0, rows);
    ours.AddBattalions({8, 8});
    auto pObject = std::make_unique<CTestTerrain>(0x8, CRect2i(900, 900, 1100, 1100));
    // The points lie 0, 40, 80 and 120 from the target at (1000, 1060), so their order in the list
    // is also their order by distance.
    for (int32_t k = 0; k < 4; ++k)
        pObject->m_defensePoints.AddTail(CPoint2i(1000 + 40 * k, 1060));
    // The field takes over the object and leaves pObject null, so its points have to be added
    // before this line.
    AddTerrain(ours.field, std::move(pObject));
    const CPoint2i target(1000, 1060);
    ours.division->m_Action.Set(ORDER_DEFEND, target, COrientation());
    ours.division->m_Action.m_pFormation = ours.division->m_pFormation;
    ours.division->m_bHoldAction = true;
    ours.division->ExecuteAction(true);
    // Four places nearest the target first, two for each battalion.
    EXPECT_EQ(ours.Battalion(0).m_StandingOrder.m_ptTarget, CPoint2i(1000, 1060));
    // With two places for each battalion, the first one takes those at 1000 and 1040 and the
    // second starts at the third nearest, 1080.
    EXPECT_EQ(ours.Battalion(1).m_StandingOrder.m_ptTarget, CPoint2i(1080, 1060));
    EXPECT_EQ(ours.Battalion(0).m_StandingOrder.m_nType, 8);
    EXPECT_TRUE(ours.division->m_bRouteFlag);
}

TEST(DivisionRouteLegs, AWallTargetSendsTheBattalionsToItsPiecesOrToTheAssault)
{
    for (bool bSetup : {false, true})
    {
        SDivisionField ours(200, CPoint2i(1000, 1500), 0);
        ours.AddBattalions({8, 8, 8});
        for (int32_t d : {0, 100, 200})
        {
            // Each piece is 20 by 20 around its position, and its walkway covers the same
            // rectangle. The centres lie at x 1000, 1100 and 1200, which are the targets expected
            // below.
            auto pWall = std::make_unique<CTestTerrain>(0x4000000, CRect2i(990 + d, 590, 1010 + d, 610));
            pWall->m_walkways.AddTail(CRect2i(990 + d, 590, 1010 + d, 610));
            pWall->m_position = CPoint2i(1000 + d, 600);
            AddTerrain(ours.field, std::move(pWall));
        }
        ours.pArmy->m_bSetupFlag = bSetup;
        ours.division->m_dwFlags = CDivision::FLAG_WALL_TARGET | CDivision::FLAG_ON_WALL;
        ours.division->m_Action.Set(ORDER_ATTACK, CPoint2i(1000, 600), COrientation());
        ours.division->m_Action.m_pFormation = ours.division->m_pFormation;
        // Every battalion gets a different target away from the wall, so an untouched target can
        // be told from a new one and from that of its neighbour.
        for (int32_t i = 0; i < 3; ++i)
            ours.Battalion(i).m_StandingOrder.m_ptTarget = CPoint2i(700 + i, 700);
        ours.division->ExecuteAction(true);
        for (int32_t i = 0; i < 3; ++i)
        {
            const CBattalion& battalion = ours.Battalion(i);
            // The assault keeps each battalion's own target; the plan sends them to the pieces.
            const CPoint2i expected = bSetup ? CPoint2i(700 + i, 700) : CPoint2i(1000 + 100 * i, 600);
            EXPECT_EQ(battalion.m_StandingOrder.m_ptTarget, expected) << bSetup << " " << i;
            // The flag is set just in the set-up case, so it tells the assault from the plan even
            // without looking at the targets.
            EXPECT_EQ(battalion.m_bGaveUp, bSetup);
        }
        // Either way the battalions' route leads to the wall: they spread over its places, not in
        // formation.
        EXPECT_TRUE(ours.division->m_bRouteFlag) << bSetup;
    }
}

TEST(DivisionRouteLegs, AWallTargetWithAShorterWayRoundIsReachedByTheDetourFirst)
{
    // A barrier from the west edge to x 1500 between the division (south) and the target (north of
    // it): the way round is long, the point 250 in front of the wall is near.
    std::vector<std::string> rows(200, std::string(200, '.'));
    // Rows 100 to 104 and columns 0 to 149 give a barrier from y 1000 to 1050. The target at y 990
    // lies just behind it, while the division waits at y 1500.
    for (size_t y = 100; y < 105; ++y)
        for (size_t x = 0; x < 150; ++x)
            rows[y][x] = '#';
    SDivisionField ours(0, CPoint2i(1000, 1500), NORTH, rows);
    ours.AddBattalions({8, 8});
    ours.division->m_bStoreOrderFlag = false;
    // A wall facing south: its front is toward the division.
    CTerrain wall(TERRAIN_BUILT_IN_TYPE, 1, COrientation(16, 8), CPoint2i(1000, 990), CPoint2i(1000, 990));
    ours.division->m_pTargetTerrain = &wall;
    ours.division->m_dwFlags = CDivision::FLAG_WALL_TARGET | CDivision::FLAG_ON_WALL;
    auto* pOrder =
        new COrder(__LINE__, __FILE__, ORDER_ATTACK, CPoint2i(1000, 990), SDivisionField::FORMATION_ID, COrientation());
    ours.division->MoveAlongRoute(pOrder);
    const std::vector<const COrder*> legs = DivisionLegs(*ours.division);
    ASSERT_GE(legs.size(), 2u);
    EXPECT_EQ(legs.front()->m_nType, ORDER_MOVE);
    // 250 in front of the wall on the division's side: 990 + 250 = 1240, still south of the
    // barrier.
    EXPECT_EQ(legs.front()->m_ptTarget, CPoint2i(1000, 1240));
    EXPECT_EQ(legs.back(), pOrder);
    // The wall is a local declared after the field and so is destroyed before it. Clearing the
    // pointer keeps the division from holding a dead object while it is torn down.
    ours.division->m_pTargetTerrain = nullptr;
}
