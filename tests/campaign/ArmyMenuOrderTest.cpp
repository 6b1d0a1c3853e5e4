// The army menu's orders to a nation's world army: fortify (only before it has moved this turn)
// and lift the fortification, return home, disband beside a castle of its nation. Taken, the army
// is as the order says; refused, nothing of it changes and the answer says why.
#include "ArmyFixtures.h"

#include "campaign/ArmyMenuOrder.h"
#include "persons/Person.h"

#include <gtest/gtest.h>

namespace
{
// Each test starts with one army of the player's nation standing on its castle, with full move
// points and no path. A test puts the army into the state it needs by writing its fields, gives an
// order through a short-lived CArmyMenuOrder by nation id and army id, then reads the result from
// the army, the castle and the campaign's army list. StateOf takes the snapshots that show a
// refused order left its army alone.
class ArmyMenuOrderTest : public ::testing::Test
{
protected:
    ArmyMenuOrderTest()
    {
        // Cells of 10 x 10, every one of cost 1; the home castle stands in cell (10, 10).
        CPathMapInformation& map = m_World.m_Campaign.m_PathMapInfo;
        // CArmyWorld has already set this map up with other dimensions, and this second Init
        // replaces them. 400 / 10 gives 40 cells a side, the bound of both loops below.
        map.Init(400, 400, 10, 10, 1, 1, 36, "", 0.0, 0.0);
        for (int32_t x = 0; x < 40; ++x)
            for (int32_t y = 0; y < 40; ++y)
                map.SetCellCost(CPoint2i(x, y), 1);
        // The castle must be moved before the first army is made, because CArmyWorld::NewArmy
        // places an army at the castle's position of that moment.
        m_World.m_pBase->m_ptMapPosition = CPoint2i(105, 105);
        m_World.m_pBase->m_nCivilization = 1;
        m_World.m_Campaign.m_nPlayerNationID = CArmyWorld::NATION_ID;
        m_pArmy = NewArmy(501);
    }
    // The constructor takes officer id 501, so further armies of a test use 502 and up. The
    // campaign record owns the army and m_World owns its officer; the caller deletes neither.
    CWorldArmy* NewArmy(int32_t nOfficerID)
    {
        CWorldArmy* pArmy = m_World.NewArmy();
        pArmy->AddOfficer(m_World.Person(nOfficerID, 0, 400), true, false);
        pArmy->m_bComputerControlled = false;
        pArmy->m_nSupplies = 100;
        // Fortify needs the full points of a fresh turn: an army even one point short is answered
        // MovedThisTurn.
        pArmy->StartTurn();
        return pArmy;
    }
    // What the menu's orders may change of an army.
    struct SState
    {
        CPoint2i position, destination;
        bool bEncamped;
        double dMovePointsLeft;
        int32_t nPathPoints;
        CPoint2i lastPathPoint;
        // Doubles are compared exactly, which is right here: an untouched value is equal to itself
        // to the last bit.
        bool operator==(const SState&) const = default;
    };
    // The values follow the order of SState's members. The path is represented by its length and
    // last point; the armies of the refusal cases have no path, so the comparison relies on
    // GetLast answering the same for an empty list both times.
    static SState StateOf(const CWorldArmy& army)
    {
        return {army.m_ptPosition,      army.m_ptDestination,         army.m_bEncamped,
                army.m_dMovePointsLeft, army.m_PathPoints.GetCount(), army.m_PathPoints.GetLast()};
    }

    CArmyWorld m_World;
    CWorldArmy* m_pArmy = nullptr;
};

TEST_F(ArmyMenuOrderTest, AnArmyFortifiesBeforeItMovesAndGivesUpItsPath)
{
    CCampaignData& campaign = m_World.m_Campaign;
    // Planning a move spends no points, so the army can still fortify, and it now has a path and a
    // destination to give up.
    ASSERT_EQ(EArmyMoveOrder::Accepted,
              campaign.OrderArmyMove(CArmyWorld::NATION_ID, m_pArmy->GetID(), CPoint2i(205, 155)));
    ASSERT_GT(m_pArmy->m_dMovePointsLeft, 0.0);
    EXPECT_EQ(EArmyMenuOrder::Accepted, CArmyMenuOrder(campaign).Fortify(CArmyWorld::NATION_ID, m_pArmy->GetID()));
    EXPECT_TRUE(m_pArmy->m_bEncamped);
    EXPECT_EQ(0.0, m_pArmy->m_dMovePointsLeft) << "fortifying takes the turn";
    EXPECT_TRUE(m_pArmy->m_PathPoints.IsEmpty()) << "a fortified army walks nowhere";
    EXPECT_EQ(m_pArmy->m_ptPosition, m_pArmy->m_ptDestination);
    EXPECT_EQ(EArmyMoveOrder::Fortified,
              campaign.OrderArmyMove(CArmyWorld::NATION_ID, m_pArmy->GetID(), CPoint2i(205, 155)));

    // Lifted, it may march again, from the next turn on.
    EXPECT_EQ(EArmyMenuOrder::Accepted, CArmyMenuOrder(campaign).Fortify(CArmyWorld::NATION_ID, m_pArmy->GetID()));
    // The same order toggles: given to a fortified army it lifts the fortification, and it is
    // accepted although no points are left. The test for having moved applies only to digging in.
    EXPECT_FALSE(m_pArmy->m_bEncamped);
    EXPECT_EQ(0.0, m_pArmy->m_dMovePointsLeft);
    m_pArmy->StartTurn();
    EXPECT_EQ(EArmyMoveOrder::Accepted,
              campaign.OrderArmyMove(CArmyWorld::NATION_ID, m_pArmy->GetID(), CPoint2i(205, 155)));
}

TEST_F(ArmyMenuOrderTest, RefusedMenuOrdersChangeNothingAndSayWhy)
{
    CCampaignData& campaign = m_World.m_Campaign;
    CWorldArmy* pMoved = NewArmy(502);
    // One point short of the full number is enough to count as having moved.
    pMoved->m_dMovePointsLeft = pMoved->m_dMovePoints - 1.0;
    CWorldArmy* pAway = NewArmy(503);
    pAway->m_ptPosition = CPoint2i(125, 105); // two cells from its home castle
    CWorldArmy* pHome = NewArmy(504);
    CWorldArmy* pCastleLed = NewArmy(505);
    pCastleLed->m_bComputerControlled = true;
    CWorldArmy* pHomeless = NewArmy(506);
    pHomeless->m_ptPosition = CPoint2i(205, 205);
    // No castle has id 77. An army's nation is found through its base castle, so this army belongs
    // to none and is refused as NotYourArmy, not for lack of a home.
    pHomeless->m_nBaseCastleID = 77;

    using Order = EArmyMenuOrder (CArmyMenuOrder::*)(int32_t, int32_t);
    struct SCase
    {
        const char* pWhat;
        Order order;
        int32_t nNationID;
        CWorldArmy* pArmy;
        EArmyMenuOrder expected;
    };
    // Ownership is answered first: pMoved has also spent points, yet nation 2 hears NotYourArmy.
    // pHome stands on its castle, so only the wrong nation can stop its disbanding.
    const SCase cases[] = {
        {"fortify after moving", &CArmyMenuOrder::Fortify, CArmyWorld::NATION_ID, pMoved,
         EArmyMenuOrder::MovedThisTurn},
        {"fortify another nation's army", &CArmyMenuOrder::Fortify, 2, pMoved, EArmyMenuOrder::NotYourArmy},
        {"fortify an army left to its castle", &CArmyMenuOrder::Fortify, CArmyWorld::NATION_ID, pCastleLed,
         EArmyMenuOrder::LedByItsCastle},
        {"disband two cells from the castle", &CArmyMenuOrder::Disband, CArmyWorld::NATION_ID, pAway,
         EArmyMenuOrder::NoCastleNear},
        {"disband another nation's army", &CArmyMenuOrder::Disband, 2, pHome, EArmyMenuOrder::NotYourArmy},
        {"return home from home", &CArmyMenuOrder::ReturnHome, CArmyWorld::NATION_ID, pHome,
         EArmyMenuOrder::AlreadyHome},
        {"return home without a home (of no nation)", &CArmyMenuOrder::ReturnHome, CArmyWorld::NATION_ID, pHomeless,
         EArmyMenuOrder::NotYourArmy},
        {"return home for an army left to its castle", &CArmyMenuOrder::ReturnHome, CArmyWorld::NATION_ID, pCastleLed,
         EArmyMenuOrder::LedByItsCastle},
    };
    for (const SCase& c : cases)
    {
        // The count shows that a refused Disband removed no army, which the snapshot of one army
        // could not tell.
        const int32_t nArmies = campaign.m_WorldArmyList.GetCount();
        const SState before = StateOf(*c.pArmy);
        CArmyMenuOrder orders(campaign);
        EXPECT_EQ(c.expected, (orders.*c.order)(c.nNationID, c.pArmy->GetID())) << c.pWhat;
        EXPECT_EQ(nArmies, campaign.m_WorldArmyList.GetCount()) << c.pWhat;
        EXPECT_TRUE(before == StateOf(*c.pArmy)) << c.pWhat;
    }
    // There is no army to take a snapshot of, so this case stands outside the table.
    EXPECT_EQ(EArmyMenuOrder::NoSuchArmy, CArmyMenuOrder(campaign).Disband(CArmyWorld::NATION_ID, 9999));
}

TEST_F(ArmyMenuOrderTest, ReturnHomeLiftsTheFortificationAndSendsTheArmyToItsCastle)
{
    CCampaignData& campaign = m_World.m_Campaign;
    // Cell (25, 20), 15 columns and 10 rows from the castle. Writing the position directly spends
    // no points, so Fortify is still accepted.
    m_pArmy->m_ptPosition = CPoint2i(255, 205);
    ASSERT_EQ(EArmyMenuOrder::Accepted, CArmyMenuOrder(campaign).Fortify(CArmyWorld::NATION_ID, m_pArmy->GetID()));
    ASSERT_TRUE(m_pArmy->m_bEncamped);
    EXPECT_EQ(EArmyMenuOrder::Accepted, CArmyMenuOrder(campaign).ReturnHome(CArmyWorld::NATION_ID, m_pArmy->GetID()));
    EXPECT_FALSE(m_pArmy->m_bEncamped);
    EXPECT_EQ(0.0, m_pArmy->m_dMovePointsLeft) << "lifting the fortification takes the turn";
    EXPECT_EQ(CPoint2i(105, 105), m_pArmy->m_ptDestination);
    EXPECT_EQ(m_World.m_pBase->m_nCastleID, m_pArmy->m_nTargetCastleID);
    ASSERT_GE(m_pArmy->m_PathPoints.GetCount(), 2);
    const CPathMapInformation& map = campaign.m_PathMapInfo;
    // The end is compared by cell: the last path point need only lie in the castle's cell, not
    // exactly on (105, 105).
    EXPECT_EQ(map.WorldToCell(CPoint2i(105, 105)), map.WorldToCell(m_pArmy->m_PathPoints.GetLast()));
}

TEST_F(ArmyMenuOrderTest, AnArmyBesideItsCastleIsDisbandedAndItsMenGoHome)
{
    CCampaignData& campaign = m_World.m_Campaign;
    // One cell off in both directions is still beside the castle.
    m_pArmy->m_ptPosition = CPoint2i(115, 95);
    // The officer and the army's id are taken now because the order removes the army. The officer
    // stays valid afterwards, since m_World owns the persons.
    CPerson* pOfficer = *m_pArmy->m_Officers.begin();
    const int32_t nSupplies = m_World.m_pBase->m_Resource.m_nSupplies;
    const int32_t nArmyID = m_pArmy->GetID();
    ASSERT_EQ(m_World.m_pBase, CArmyMenuOrder(campaign).FindCastleToDisbandAt(*m_pArmy));
    EXPECT_EQ(EArmyMenuOrder::Accepted, CArmyMenuOrder(campaign).Disband(CArmyWorld::NATION_ID, nArmyID));
    EXPECT_EQ(nullptr, campaign.m_WorldArmyList.FindByID(nArmyID));
    // The 100 supplies NewArmy gave the army are added to the castle's stock.
    EXPECT_EQ(nSupplies + 100, m_World.m_pBase->m_Resource.m_nSupplies);
    EXPECT_NE(nullptr, m_World.m_pBase->m_GeneralList.FindByID(pOfficer->GetID())) << "the officer went home";
}
} // namespace
