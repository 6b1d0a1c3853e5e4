// A nation's move order to one of its world armies: taken, the army's destination and path are the
// campaign's; refused, nothing of the campaign changes and the answer says why.
#include "ArmyFixtures.h"

#include "campaign/CampaignRound.h"
#include "campaign/WorldArmyTurn.h"
#include "persons/Person.h"

#include <gtest/gtest.h>

namespace
{
// Each test starts with a supplied army of the player's nation at its castle, on a map that a wall
// cuts in two. Orders go through OrderArmyMove, which only plans: it stores destination, target
// and path on the army. PreviewArmyMove answers the same question without storing anything, and
// the campaign's round does the walking, BeginWalk first and then WalkMovingArmy. The tests
// compare these with one another and use OrdersOf to show that refusals leave every army as it
// was.
class ArmyMoveOrderTest : public ::testing::Test
{
protected:
    static constexpr int32_t OTHER_NATION_ID = 2;

    ArmyMoveOrderTest()
    {
        // Cells of 10 x 10, every one of cost 1, but a wall down column 30 with no gap; the base
        // castle stands in cell (10, 10).
        CPathMapInformation& map = m_World.m_Campaign.m_PathMapInfo;
        map.Init(400, 400, 10, 10, 1, 1, 36, "", 0.0, 0.0);
        // Column 30 covers x from 300 to 309 over the full height, so columns 31 to 39 cannot be
        // reached from the castle's side.
        for (int32_t x = 0; x < 40; ++x)
            for (int32_t y = 0; y < 40; ++y)
                map.SetCellCost(CPoint2i(x, y), x == 30 ? CPathMapInformation::COST_IMPASSABLE : 1);
        m_World.m_pBase->m_ptMapPosition = CPoint2i(105, 105);
        m_World.m_pBase->m_nCivilization = 1;
        m_World.m_Campaign.m_nPlayerNationID = CArmyWorld::NATION_ID;
        // Made only after the castle has moved, since the army takes its position from the castle.
        m_pArmy = m_World.NewArmy();
        m_pArmy->AddOfficer(m_World.Person(501, 0, 400), true, false);
        m_pArmy->m_bComputerControlled = false;
        m_pArmy->m_nSupplies = 100;
        m_pArmy->StartTurn();
    }

    // What an order may change of the army.
    struct SOrders
    {
        CPoint2i position, destination, target;
        int32_t nTargetCastleID;
        int32_t nPathPoints;
        CPoint2i lastPathPoint;
        bool operator==(const SOrders&) const = default;
    };
    // The values follow the order of SOrders' members. Armies without a path are included, so
    // GetLast is asked of empty lists too and must answer alike before and after.
    SOrders OrdersOf(const CWorldArmy& army) const
    {
        return {army.m_ptPosition,      army.m_ptDestination,         army.m_ptTarget,
                army.m_nTargetCastleID, army.m_PathPoints.GetCount(), army.m_PathPoints.GetLast()};
    }

    // Another nation's: it outlives the world whose castles point at it.
    CNation m_Other;
    // Members are destroyed in reverse order of declaration, so this must stay below m_Other for
    // the nation to outlive the castles.
    CArmyWorld m_World;
    CWorldArmy* m_pArmy = nullptr;
};

TEST_F(ArmyMoveOrderTest, AnAcceptedOrderGivesTheArmyItsDestinationAndAPathEndingThere)
{
    CCampaignData& campaign = m_World.m_Campaign;
    const CPoint2i target(205, 155);
    EXPECT_EQ(EArmyMoveOrder::Accepted, campaign.OrderArmyMove(CArmyWorld::NATION_ID, m_pArmy->GetID(), target));
    EXPECT_EQ(target, m_pArmy->m_ptDestination);
    EXPECT_EQ(target, m_pArmy->m_ptTarget);
    ASSERT_GE(m_pArmy->m_PathPoints.GetCount(), 2);
    const CPathMapInformation& map = campaign.m_PathMapInfo;
    // Only the cell of the path's end is promised, here (20, 15), while the stored destination is
    // the exact point ordered.
    EXPECT_EQ(map.WorldToCell(target), map.WorldToCell(m_pArmy->m_PathPoints.GetLast()));
    EXPECT_EQ(CPoint2i(105, 105), m_pArmy->m_ptPosition) << "the order plans the walk; the walk is the round's";

    // The round's own planner, asked for the stored destination, finds the same path.
    CPt2iList planned = m_pArmy->m_PathPoints;
    // Replanning writes to the army's own path list, so the comparison needs the copy taken above.
    CWorldArmyTurn(campaign).ReplanArmyPath(*m_pArmy);
    EXPECT_EQ(planned.GetCount(), m_pArmy->m_PathPoints.GetCount());
    EXPECT_EQ(planned.GetLast(), m_pArmy->m_PathPoints.GetLast());
}

TEST_F(ArmyMoveOrderTest, AnOrderOnACastleMakesItTheTarget)
{
    // With a null nation the castle belongs to nobody. The order below aims 2 and 3 units beside
    // its position but inside the same cell (25, 10), which is enough to make it the target.
    CCastle* pForeign = m_World.AddCastle(11, CPoint2i(255, 105), nullptr);
    ASSERT_EQ(EArmyMoveOrder::Accepted,
              m_World.m_Campaign.OrderArmyMove(CArmyWorld::NATION_ID, m_pArmy->GetID(), CPoint2i(257, 108)));
    EXPECT_EQ(pForeign->m_nCastleID, m_pArmy->m_nTargetCastleID);
}

TEST_F(ArmyMoveOrderTest, ARefusedOrderChangesNothingAndSaysWhy)
{
    CCampaignData& campaign = m_World.m_Campaign;
    // The id must be set before AddCastle, which copies it into the castle's ownership.
    m_Other.m_nID = OTHER_NATION_ID;
    m_World.m_ArmyCampaign.m_Nations.push_back(&m_Other);
    CCastle* pForeignBase = m_World.AddCastle(12, CPoint2i(55, 305), &m_Other);
    CWorldArmy* pForeignArmy = m_World.NewArmy();
    // NewArmy bases every army at nation 1's castle. Changing the base castle is what makes this
    // one nation 2's, although it still stands at (105, 105).
    pForeignArmy->m_nBaseCastleID = pForeignBase->m_nCastleID;
    pForeignArmy->AddOfficer(m_World.Person(502, 0, 400), true, false);
    pForeignArmy->m_nSupplies = 100;
    CWorldArmy* pCastleLed = m_World.NewArmy();
    pCastleLed->AddOfficer(m_World.Person(503, 0, 400), true, false);
    pCastleLed->m_bComputerControlled = true;
    CWorldArmy* pFortified = m_World.NewArmy();
    pFortified->AddOfficer(m_World.Person(504, 0, 400), true, false);
    pFortified->m_bComputerControlled = false;
    pFortified->m_bEncamped = true;
    CWorldArmy* pHungry = m_World.NewArmy();
    pHungry->AddOfficer(m_World.Person(505, 0, 400), true, false);
    pHungry->m_bComputerControlled = false;
    // Everything else about this army would allow the order, so the missing supplies alone decide
    // the answer.
    pHungry->m_nSupplies = 0;
    // An army with a path already: a refused order keeps it.
    ASSERT_EQ(EArmyMoveOrder::Accepted,
              campaign.OrderArmyMove(CArmyWorld::NATION_ID, m_pArmy->GetID(), CPoint2i(155, 205)));

    struct SCase
    {
        const char* pWhat;
        int32_t nNationID;
        int32_t nArmyID;
        CPoint2i target;
        EArmyMoveOrder expected;
    };
    // The targets sit at the limits: x 355 is column 35, behind the wall, and x 305 is column 30,
    // the wall itself. Rows 0 to 39 cover y 0 to 399, so 400 is the first value off the map. (108,
    // 101) differs from the army's position but falls in its cell (10, 10).
    const SCase cases[] = {
        {"an army that is not there", CArmyWorld::NATION_ID, 9999, CPoint2i(205, 105), EArmyMoveOrder::NoSuchArmy},
        {"another nation's army", CArmyWorld::NATION_ID, pForeignArmy->GetID(), CPoint2i(205, 105),
         EArmyMoveOrder::NotYourArmy},
        {"no nation", -1, m_pArmy->GetID(), CPoint2i(205, 105), EArmyMoveOrder::NotYourArmy},
        {"an army left to its castle", CArmyWorld::NATION_ID, pCastleLed->GetID(), CPoint2i(205, 105),
         EArmyMoveOrder::LedByItsCastle},
        {"a fortified army", CArmyWorld::NATION_ID, pFortified->GetID(), CPoint2i(205, 105), EArmyMoveOrder::Fortified},
        {"an army without supplies, into the field", CArmyWorld::NATION_ID, pHungry->GetID(), CPoint2i(205, 105),
         EArmyMoveOrder::NoSupplies},
        {"beyond the wall", CArmyWorld::NATION_ID, m_pArmy->GetID(), CPoint2i(355, 105), EArmyMoveOrder::NoPath},
        {"into the wall", CArmyWorld::NATION_ID, m_pArmy->GetID(), CPoint2i(305, 105), EArmyMoveOrder::NoPath},
        {"off the map", CArmyWorld::NATION_ID, m_pArmy->GetID(), CPoint2i(-5, 105), EArmyMoveOrder::NoPath},
        {"past the map's edge", CArmyWorld::NATION_ID, m_pArmy->GetID(), CPoint2i(105, 400), EArmyMoveOrder::NoPath},
        {"its own cell", CArmyWorld::NATION_ID, m_pArmy->GetID(), CPoint2i(108, 101), EArmyMoveOrder::AlreadyThere},
    };
    for (const SCase& c : cases)
    {
        // All armies are recorded, not just the one ordered, so a change to a bystander shows.
        // Comparing the vectors also catches an army added or removed.
        std::vector<SOrders> before;
        for (const CWorldArmy* pArmy : campaign.m_WorldArmyList)
            before.push_back(OrdersOf(*pArmy));
        EXPECT_EQ(c.expected, campaign.OrderArmyMove(c.nNationID, c.nArmyID, c.target)) << c.pWhat;
        std::vector<SOrders> after;
        for (const CWorldArmy* pArmy : campaign.m_WorldArmyList)
            after.push_back(OrdersOf(*pArmy));
        EXPECT_TRUE(before == after) << c.pWhat << ": the campaign changed";
        CPt2iList route;
        EArmyMoveOrder why = EArmyMoveOrder::Accepted;
        // The preview must refuse for the same reason as the order. Since why starts as Accepted,
        // a preview that left it unwritten would fail the next check.
        EXPECT_FALSE(campaign.PreviewArmyMove(c.nNationID, c.nArmyID, c.target, route, &why)) << c.pWhat;
        EXPECT_EQ(c.expected, why) << c.pWhat;
        EXPECT_TRUE(route.IsEmpty()) << c.pWhat;
    }
    // The computer nation's own armies take its orders, led by their castles or not.
    pForeignArmy->m_bComputerControlled = true;
    // The same flag made pCastleLed refuse above. It binds only the player's nation, and nation 2
    // is not the player's.
    EXPECT_EQ(EArmyMoveOrder::Accepted,
              campaign.OrderArmyMove(OTHER_NATION_ID, pForeignArmy->GetID(), CPoint2i(105, 305)));
}

TEST_F(ArmyMoveOrderTest, AnArmyWithoutSuppliesMayStillMarchToOneOfItsCastles)
{
    // A castle of the army's own nation. pHungry, equally without supplies, is refused when sent
    // to open field.
    CCastle* pOwn = m_World.AddCastle(13, CPoint2i(205, 205), &m_World.m_Nation);
    m_pArmy->m_nSupplies = 0;
    EXPECT_EQ(EArmyMoveOrder::Accepted,
              m_World.m_Campaign.OrderArmyMove(CArmyWorld::NATION_ID, m_pArmy->GetID(), pOwn->m_ptMapPosition));
    EXPECT_EQ(pOwn->m_nCastleID, m_pArmy->m_nTargetCastleID);
}

TEST_F(ArmyMoveOrderTest, APreviewPlansTheOrdersPathWithoutGivingIt)
{
    CPt2iList route;
    const CPoint2i target(205, 255);
    ASSERT_TRUE(m_World.m_Campaign.PreviewArmyMove(CArmyWorld::NATION_ID, m_pArmy->GetID(), target, route));
    EXPECT_TRUE(m_pArmy->m_PathPoints.IsEmpty());
    // The destination is still the army's own position, as it was before any order.
    EXPECT_EQ(CPoint2i(105, 105), m_pArmy->m_ptDestination);
    ASSERT_EQ(EArmyMoveOrder::Accepted,
              m_World.m_Campaign.OrderArmyMove(CArmyWorld::NATION_ID, m_pArmy->GetID(), target));
    // The order is given for the same target from the same place, so it must produce the route the
    // preview showed.
    EXPECT_EQ(route.GetCount(), m_pArmy->m_PathPoints.GetCount());
    EXPECT_EQ(route.GetLast(), m_pArmy->m_PathPoints.GetLast());
}
TEST_F(ArmyMoveOrderTest, AnOrderedArmyWalksAtOnceAsFarAsItsPointsTakeItAndTheRestWaits)
{
    CCampaignData& campaign = m_World.m_Campaign;
    CCampaignRound& round = campaign.GetRound();
    // Far beyond one turn's points: across most of the map, short of the wall.
    const CPoint2i target(255, 355);
    ASSERT_EQ(EArmyMoveOrder::Accepted, campaign.OrderArmyMove(CArmyWorld::NATION_ID, m_pArmy->GetID(), target));
    // Kept to compare with later: walking takes points off the path, so its length shows how much
    // of the way is done.
    const int32_t nPlanned = m_pArmy->m_PathPoints.GetCount();
    ASSERT_TRUE(round.BeginWalk(*m_pArmy));
    EXPECT_EQ(m_pArmy, round.GetMovingArmy());
    EXPECT_FALSE(round.BeginWalk(*m_pArmy)) << "one army walks at a time";
    // One call walks the army until it can go no farther and then clears the moving army, which
    // lets BeginWalk accept one again.
    round.WalkMovingArmy();
    EXPECT_EQ(nullptr, round.GetMovingArmy());
    EXPECT_NE(CPoint2i(105, 105), m_pArmy->m_ptPosition) << "the army walked at the order";
    EXPECT_LT(m_pArmy->m_PathPoints.GetCount(), nPlanned);
    EXPECT_FALSE(m_pArmy->m_PathPoints.IsEmpty()) << "the rest of the way waits for the next walk";
    EXPECT_LT(m_pArmy->m_dMovePointsLeft, m_pArmy->m_dMovePoints);
    EXPECT_FALSE(round.IsRunning()) << "the walk did not begin the round";

    // Its points spent, the army does not set out again this turn; with the next turn's points it does.
    const CPoint2i reached = m_pArmy->m_ptPosition;
    // Both answers are allowed. A remainder of points above zero may let the army begin yet be too
    // small for the next step; a refusal is right only when nothing is left.
    if (!round.BeginWalk(*m_pArmy))
    {
        EXPECT_LE(m_pArmy->m_dMovePointsLeft, 0.0);
    }
    // This also runs when BeginWalk refused and no army is moving, and must then change nothing.
    round.WalkMovingArmy();
    EXPECT_EQ(reached, m_pArmy->m_ptPosition) << "the points left take it no farther";
    m_pArmy->StartTurn();
    // No new order is given: the army goes on along the path left over from the last walk.
    ASSERT_TRUE(round.BeginWalk(*m_pArmy));
    round.WalkMovingArmy();
    EXPECT_NE(reached, m_pArmy->m_ptPosition);
}

TEST_F(ArmyMoveOrderTest, AnArmyWithoutPointsOrPathDoesNotSetOut)
{
    CCampaignData& campaign = m_World.m_Campaign;
    // The army has its full points here, so only the path is missing.
    EXPECT_FALSE(campaign.GetRound().BeginWalk(*m_pArmy)) << "no path";
    ASSERT_EQ(EArmyMoveOrder::Accepted,
              campaign.OrderArmyMove(CArmyWorld::NATION_ID, m_pArmy->GetID(), CPoint2i(205, 155)));
    // Now the path is there and only the points are missing, so each condition is tested by
    // itself.
    m_pArmy->m_dMovePointsLeft = 0.0;
    EXPECT_FALSE(campaign.GetRound().BeginWalk(*m_pArmy)) << "no points";
    // A refused start must not leave the army registered as moving, or it would block the next
    // walk.
    EXPECT_EQ(nullptr, campaign.GetRound().GetMovingArmy());
}
} // namespace
