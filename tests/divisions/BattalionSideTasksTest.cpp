/*
 * Checks the tasks a battalion gives its units beside its main order: joining attacks on enemies
 * already targeted, manning places of terrain objects, attacking raised ladders and sending a
 * ladder carrier to a wall. Each test builds a field, sets unit and division state by hand, makes
 * one call and reads the orders handed out from m_Given. Where units have to be available for such
 * tasks, MakeIdle puts them in that state first. Tests with enemies declare the field, then
 * SEnemies, then SForgetTargets, because the reverse order of destruction clears the target
 * pointers before either battalion goes.
 */
#include "BattalionOrderFixtures.h"

#include "foundation/MathHelpers.h"

#include <gtest/gtest.h>

namespace
{
// Set by hand, the test's targets are in no attacker list: the battalion's units forget them before the
// enemies go, so that no unit leaves a list of a unit already gone.
struct SForgetTargets
{
    // Only a reference is held, so the battalion has to outlive this object. Eliminated units are
    // cleared too, as the loop runs over the whole list.
    CBattalion& battalion;
    ~SForgetTargets()
    {
        for (CUnit* pUnit : battalion.m_Units)
            pUnit->m_Action.m_pTargetObject = nullptr;
    }
};

// An enemy battalion of another army on the same field.
struct SEnemies
{
    explicit SEnemies(CBattlefield& field, int32_t nUnits, CPoint2i position) : owners(2, 0, 1)
    {
        // The enemies belong to army 2 and face 180, toward the tested battalion when they stand
        // north of it. They are put on the caller's field, which therefore has to outlive them.
        battalion = owners.MakeBattalion(0, 0, nUnits, position, 180.0f, SBattalionOwners::FORMATION_ID, &field);
    }

    CUnit* Unit(int32_t i) const { return battalion->m_Units.GetAt(i); }

    // owners comes before battalion, so the battalion is destroyed first, while what it belongs to
    // still exists.
    SBattalionOwners owners;
    std::unique_ptr<CBattalion> battalion;
};

// Every unit idle and waiting for orders.
void MakeIdle(CBattalion& battalion)
{
    // Target pointers are not touched, so a test may call this before or after it sets them. A
    // second call also takes units off orders that an earlier step gave them.
    for (CUnit* pUnit : battalion.m_Units)
    {
        pUnit->m_Action.m_nType = 0;
        pUnit->m_NextOrder.m_nType = ORDER_UNSET;
        pUnit->m_nBusyFrames = 0;
        pUnit->m_bHeld = true;
    }
}

// A ladder standing against a wall.
CTerrain* RaisedLadder(SBattalionOnField& f, CPoint2i at)
{
    CTerrain* pLadder = f.AddObject(TERRAIN_LADDER, at);
    // These two values make the ladder count as raised. A ladder straight from AddObject counts as
    // still carried, and m_nState 2 as pushed away.
    pLadder->m_nStateIndex = 1;
    pLadder->m_nState = 1;
    return pLadder;
}

size_t CountOfType(const std::vector<SGivenOrder>& given, int32_t nType)
{
    return static_cast<size_t>(
        std::count_if(given.begin(), given.end(), [&](const SGivenOrder& g) { return g.m_nType == nType; }));
}
} // namespace

TEST(BattalionSideTasksTest, TheTargetShareCountsDistinctLivingEnemiesPerUnit)
{
    SBattalionOnField f(0, 5);
    SEnemies enemies(f.field, 4, CPoint2i(1500, 1300));
    SForgetTargets forget{*f.battalion};
    // Enemy 1 is too weak to count at health 20 and enemy 2 is eliminated. Enemy 0 is targeted by
    // two units but counts once, so enemies 0 and 3 remain: 2 targets for 5 units.
    enemies.Unit(1)->m_nHealth = 20;
    enemies.Unit(2)->m_bEliminated = true;
    f.Unit(0)->m_Action.m_pTargetObject = enemies.Unit(0);
    f.Unit(1)->m_Action.m_pTargetObject = enemies.Unit(0);
    f.Unit(2)->m_Action.m_pTargetObject = enemies.Unit(1);
    f.Unit(3)->m_Action.m_pTargetObject = enemies.Unit(2);
    f.Unit(4)->m_Action.m_pTargetObject = enemies.Unit(3);
    CUnitList targets;
    // The list starts with an enemy that must not be in the result. A count of 2 afterwards shows
    // that GetTargetShare empties the list before filling it.
    targets.AddTail(enemies.Unit(2));
    EXPECT_DOUBLE_EQ(f.battalion->GetTargetShare(targets), 2.0 / 5.0);
    EXPECT_EQ(targets.GetCount(), 2);
    EXPECT_TRUE(targets.Contains(enemies.Unit(0)) && targets.Contains(enemies.Unit(3)));
    for (CUnit* pUnit : f.battalion->m_Units)
        pUnit->m_bEliminated = true;
    EXPECT_EQ(f.battalion->GetTargetShare(targets), 0.0) << "no unit left";
}

TEST(BattalionSideTasksTest, BelowAThirdOfTargetsNoAttackIsFocused)
{
    for (int32_t nTargets : {2, 3})
    {
        SBattalionOnField f(0, 7);
        SEnemies enemies(f.field, 3, CPoint2i(1500, 1450));
        SForgetTargets forget{*f.battalion};
        MakeIdle(*f.battalion);
        // Each unit gets a different enemy, because several units on one enemy would not raise the
        // share.
        for (int32_t i = 0; i < nTargets; ++i)
            f.Unit(i)->m_Action.m_pTargetObject = enemies.Unit(i);
        f.battalion->FocusAttacks();
        // 2 of 7 is 0.29: nothing; 3 of 7 is 0.43: idle units attack.
        EXPECT_EQ(CountOfType(f.battalion->m_Given, 1) > 0, nTargets == 3) << nTargets;
        if (nTargets == 2)
        {
            EXPECT_TRUE(f.battalion->m_Given.empty());
        }
    }
}

TEST(BattalionSideTasksTest, AnEnemyDrawsOneNewAttackerPerStep)
{
    SBattalionOnField f(0, 6);
    SEnemies enemies(f.field, 2, CPoint2i(1500, 1450));
    SForgetTargets forget{*f.battalion};
    enemies.Unit(0)->SetPosition(CPoint2i(1500, 1450), false);
    // Enemy 1 stands far off and only serves as a second distinct target. With it the share is 2
    // of 6, just the third that is needed; enemy 0 alone would give 1 of 6 and no attack would be
    // focused.
    enemies.Unit(1)->SetPosition(CPoint2i(2800, 2800), false);
    // Units 2, 3 and 4 are without a target and close to enemy 0, so several could join in, yet
    // one call may send only one of them.
    PlaceUnits(*f.battalion, {CPoint2i(1500, 1500), CPoint2i(1510, 1500), CPoint2i(1480, 1480), CPoint2i(1520, 1480),
                              CPoint2i(1500, 1490), CPoint2i(1450, 1500)});
    MakeIdle(*f.battalion);
    f.Unit(0)->m_Action.m_pTargetObject = enemies.Unit(0);
    f.Unit(1)->m_Action.m_pTargetObject = enemies.Unit(0);
    f.Unit(5)->m_Action.m_pTargetObject = enemies.Unit(1);
    f.battalion->FocusAttacks();
    ASSERT_EQ(CountOfType(f.battalion->m_Given, 1), 1u);
    for (const SGivenOrder& given : f.battalion->m_Given)
    {
        if (given.m_nType != 1)
            continue;
        // The order has to aim at the surroundings of enemy 0 at (1500, 1450); the far enemy at
        // (2800, 2800) draws nobody.
        EXPECT_LE(std::abs(given.m_ptTarget.x - 1500), 100);
        EXPECT_LE(std::abs(given.m_ptTarget.y - 1450), 100);
        EXPECT_FALSE(given.m_bNow);
        EXPECT_EQ(given.m_nBusyFrames, 50);
    }
}

TEST(BattalionSideTasksTest, ShooterBattalionsAndRegroupingDivisionsFocusNoAttacks)
{
    struct SCase
    {
        int32_t nType;
        int32_t nDivisionOrder;
    };
    // Types 3 and 6 are the shooters, tried under an order that allows attacks; the last three
    // cases use an ordinary type with the division orders that forbid them. Three targets for four
    // units are well above a third, so only the type or the order can stop the attack.
    for (const SCase& c : {SCase{3, 16}, SCase{6, 16}, SCase{0, 64}, SCase{0, 128}, SCase{0, 256}})
    {
        SBattalionOnField f(c.nType, 4);
        f.division.m_nOrderType = c.nDivisionOrder;
        SEnemies enemies(f.field, 3, CPoint2i(1500, 1450));
        SForgetTargets forget{*f.battalion};
        MakeIdle(*f.battalion);
        for (int32_t i = 0; i < 3; ++i)
            f.Unit(i)->m_Action.m_pTargetObject = enemies.Unit(i);
        f.battalion->FocusAttacks();
        EXPECT_TRUE(f.battalion->m_Given.empty()) << c.nType << " " << c.nDivisionOrder;
    }
}

TEST(BattalionSideTasksTest, ThreeUnitsManTheNearestPlacesOfAFlagAndNoMore)
{
    SBattalionOnField f(0, 6);
    f.division.m_bRoutesThroughGate = true;
    f.battalion->m_Action.m_nType = 16;
    f.battalion->m_ptPosition = CPoint2i(1500, 1500);
    // The first place in the object's list is the reference from which units are chosen, while the
    // places themselves are ranked by distance from the battalion at (1500, 1500). The reference
    // is the farthest of the four at 60, so nobody is sent to it.
    const CPoint2i reference(1560, 1500);
    f.AddObject(TERRAIN_GATE_A, CPoint2i(1600, 1500),
                {reference, CPoint2i(1530, 1500), CPoint2i(1520, 1500), CPoint2i(1540, 1500)});
    // Distances to the reference are about 14 for unit 5, 20 for unit 3 and 49 for unit 2. Unit 1
    // just misses at 50, although it stands nearer to the battalion's position.
    PlaceUnits(*f.battalion, {CPoint2i(1500, 1500), CPoint2i(1510, 1500), CPoint2i(1515, 1520), CPoint2i(1580, 1500),
                              CPoint2i(1400, 1400), CPoint2i(1570, 1510)});
    MakeIdle(*f.battalion);
    ASSERT_TRUE(f.battalion->ManTerrainPoints());
    ASSERT_EQ(f.battalion->m_Given.size(), 3u);
    // The nearest units to the reference place take the three places nearest the battalion.
    EXPECT_EQ(f.battalion->m_Given[0].m_pUnit, f.Unit(5));
    EXPECT_EQ(f.battalion->m_Given[0].m_ptTarget, CPoint2i(1520, 1500));
    EXPECT_EQ(f.battalion->m_Given[1].m_pUnit, f.Unit(3));
    EXPECT_EQ(f.battalion->m_Given[1].m_ptTarget, CPoint2i(1530, 1500));
    EXPECT_EQ(f.battalion->m_Given[2].m_pUnit, f.Unit(2));
    EXPECT_EQ(f.battalion->m_Given[2].m_ptTarget, CPoint2i(1540, 1500));
    for (const SGivenOrder& given : f.battalion->m_Given)
        EXPECT_EQ(given.m_nType, 16);

    // Once three units hold the reference place the object needs nobody more.
    f.battalion->m_Given.clear();
    MakeIdle(*f.battalion);
    // Units 3, 4 and 5 are still idle here, so the refusal comes from the three units already
    // bound for the reference and not from a lack of units.
    for (int32_t i : {0, 1, 2})
    {
        f.Unit(i)->m_Action.m_nType = 16;
        f.Unit(i)->m_Action.m_ptTarget = reference;
    }
    EXPECT_FALSE(f.battalion->ManTerrainPoints());
    EXPECT_TRUE(f.battalion->m_Given.empty());
}

TEST(BattalionSideTasksTest, PlacesAreMannedOnlyWhenTheBattalionMayGoThere)
{
    struct SCase
    {
        const char* szName;
        bool bSetup;
        int32_t nDivisionOrder;
        bool bThroughGate;
        int32_t nAction;
        DWORD dwObjectType;
        bool bExpected;
        // The route to a wall's assault points is not a route through the gate.
        bool bAssaultRoute = false;
    };
    // Each refused row changes one condition of the first row, apart from the assault route, which
    // also replaces the route through the gate. A new condition is best added the same way, so
    // that a failure points at its cause.
    const SCase cases[] = {
        {"on its way through the gate", false, 16, true, 16, TERRAIN_GATE_B, true},
        {"while the army sets up", true, 16, true, 16, TERRAIN_GATE_B, false},
        {"while the division regroups", false, 64, true, 16, TERRAIN_GATE_B, false},
        {"without a route through the gate", false, 16, false, 16, TERRAIN_GATE_B, false},
        {"on an assault route that does not pass the gate", false, 16, false, 16, TERRAIN_GATE_B, false, true},
        {"in an action that neither moves nor engages", false, 16, true, 1, TERRAIN_GATE_B, false},
        {"a tower, without a route", false, 16, false, 16, TERRAIN_TOWER, true},
    };
    for (const SCase& c : cases)
    {
        SBattalionOnField f(0, 4);
        f.owners.army.m_bSetupFlag = c.bSetup;
        f.division.m_nOrderType = c.nDivisionOrder;
        f.division.m_bRoutesThroughGate = c.bThroughGate;
        f.division.m_bAssaultRoute = c.bAssaultRoute;
        f.battalion->m_Action.m_nType = c.nAction;
        f.battalion->m_ptPosition = CPoint2i(1500, 1500);
        f.AddObject(c.dwObjectType, CPoint2i(1600, 1500), {CPoint2i(1530, 1500)});
        PlaceUnits(*f.battalion,
                   {CPoint2i(1500, 1500), CPoint2i(1510, 1500), CPoint2i(1520, 1500), CPoint2i(1400, 1500)});
        MakeIdle(*f.battalion);
        // Towers are manned by a separate call that does not ask for a route through the gate, so
        // the object type decides which one is tested.
        const bool bGiven =
            c.dwObjectType == TERRAIN_TOWER ? f.battalion->ManTerrainPointsRear() : f.battalion->ManTerrainPoints();
        EXPECT_EQ(bGiven, c.bExpected) << c.szName;
    }
}

TEST(BattalionSideTasksTest, TwoGatesShareTheAttackersOfOneCall)
{
    SBattalionOnField f(0, 10);
    f.division.m_nGroundClass = 2;
    f.battalion->m_ptPosition = CPoint2i(1500, 1500);
    // From the battalion's position the raised ladders are 300 and 500 away, the carried one 100
    // and the pushed one 50. Choosing by distance alone would pick one of the two that must be
    // passed over.
    CTerrain* pNear = RaisedLadder(f, CPoint2i(1500, 1200));
    CTerrain* pFar = RaisedLadder(f, CPoint2i(1500, 2000));
    // Ladders still carried or pushed away are nearer, and draw no one.
    f.AddObject(TERRAIN_LADDER, CPoint2i(1500, 1400));
    CTerrain* pPushed = RaisedLadder(f, CPoint2i(1500, 1450));
    pPushed->m_nState = 2;
    MakeIdle(*f.battalion);
    ASSERT_TRUE(f.battalion->AttackGates());
    // 10 / (2 + 2) + 2 = 4 attackers in all, the nearer gate first.
    ASSERT_EQ(f.battalion->m_Given.size(), 4u);
    for (const SGivenOrder& given : f.battalion->m_Given)
    {
        EXPECT_EQ(given.m_nType, 19);
        EXPECT_EQ(given.m_ptTarget, pNear->GetPosition());
        EXPECT_EQ(given.m_nBusyFrames, 10);
        // Besides the order, the unit is tied to the ladder it is to climb.
        EXPECT_EQ(given.m_pUnit->m_pClimbedObject, pNear);
    }
    (void)pFar;
}

TEST(BattalionSideTasksTest, GatesAreAttackedOnlyByFootBattalionsAgainstWalls)
{
    struct SCase
    {
        int32_t nType;
        int32_t nGround;
        bool bSetup;
        bool bExpected;
    };
    // Types 0, 1 and 3 may attack, type 2 may not. The last two cases use type 0 again, once with
    // ground class 1 and once while the army sets up, to show that either condition alone is
    // enough to refuse.
    for (const SCase& c : {SCase{0, 2, false, true}, SCase{1, 2, false, true}, SCase{3, 2, false, true},
                           SCase{2, 2, false, false}, SCase{0, 1, false, false}, SCase{0, 2, true, false}})
    {
        SBattalionOnField f(c.nType, 3);
        f.division.m_nGroundClass = c.nGround;
        f.owners.army.m_bSetupFlag = c.bSetup;
        f.battalion->m_ptPosition = CPoint2i(1500, 1500);
        RaisedLadder(f, CPoint2i(1500, 1200));
        MakeIdle(*f.battalion);
        EXPECT_EQ(f.battalion->AttackGates(), c.bExpected) << c.nType << " " << c.nGround << " " << c.bSetup;
    }
}

TEST(BattalionSideTasksTest, TheCarrierTakesTheAssaultUpTheNearestWall)
{
    struct SCase
    {
        const char* szName;
        int32_t nType;
        int32_t nGround;
        int32_t nDivisionOrder;
        bool bCarrier;
        bool bSpotNear;
        bool bExpected;
        // The carrier stands in the front rank at the wall's foot, the battalion's centre far back.
        bool bCarrierAtWall = false;
    };
    const SCase cases[] = {
        {"a carrier near a wall", 0, 2, 16, true, true, true},
        {"no carrier", 0, 2, 16, false, true, false},
        {"the free spot too far", 0, 2, 16, true, false, false},
        {"the free spot too far from the centre, near the carrier", 0, 2, 16, true, false, true, true},
        {"open ground", 0, 1, 16, true, true, false},
        {"a division without an order type", 0, 2, 0, true, true, false},
        {"mounted", 2, 2, 16, true, true, false},
    };
    for (const SCase& c : cases)
    {
        SBattalionOnField f(c.nType, 3);
        f.division.m_nGroundClass = c.nGround;
        f.division.m_nOrderType = c.nDivisionOrder;
        f.battalion->m_ptPosition = CPoint2i(1500, 1500);
        CTerrain* pWall = f.AddObject(TERRAIN_TYPE_WALL_A, CPoint2i(1500, 1300));
        // The near spot is 180 from the battalion's position and the far one 400, which is too
        // far.
        const CPoint2i spot = c.bSpotNear ? CPoint2i(1500, 1320) : CPoint2i(1500, 1100);
        pWall->m_lstFreeSpots.AddTail(spot);
        // The ladder object lies far away from everything. What makes unit 1 a carrier is its
        // pointer to the ladder, not the ladder's place on the field.
        CTerrain* pLadder = f.AddObject(TERRAIN_LADDER, CPoint2i(2800, 2800));
        if (c.bCarrier)
            f.Unit(1)->m_pCarriedObject = pLadder;
        // From (1500, 1200) the carrier is only 100 from the far spot, while the battalion's
        // position is still 400 away. Being near enough to the carrier has to be sufficient.
        if (c.bCarrierAtWall)
            f.Unit(1)->SetPosition(CPoint2i(1500, 1200), false);
        // Starts off the field, so that finding the spot in it afterwards shows the call has
        // written it.
        CPoint2i point(-1000, -1000);
        EXPECT_EQ(f.battalion->FindWallAssault(point), c.bExpected) << c.szName;
        if (!c.bExpected)
            continue;
        EXPECT_EQ(point, spot);
        // Only the carrier gets an order, of type 18 and with 100 busy frames; the other units
        // stay where they are.
        ASSERT_EQ(f.battalion->m_Given.size(), 1u);
        EXPECT_EQ(f.battalion->m_Given[0].m_pUnit, f.Unit(1));
        EXPECT_EQ(f.battalion->m_Given[0].m_nType, 18);
        EXPECT_EQ(f.battalion->m_Given[0].m_nBusyFrames, 100);
    }
}
