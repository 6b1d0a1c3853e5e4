// The movement, flight and structure behaviours: what a unit chooses to do at a think (where to go,
// at which gait and with which animation), its flight and leaving the field, its attacks on towers
// and its climbing.
#include "units/FiringTable.h"
#include "units/Unit.h"

#include "battlefield/BattlefieldFixtures.h"
#include "battlefield/Terrain.h"
#include "foundation/RandStream.h"
#include "units/UnitFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A unit of the own army (0) on an open field of 100 x 100 path cells, with animation ranges that
// tell the ranges apart (range r plays frames 10r to 10r + 5).
class UnitBehavioursTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MakeOpenField(m_Field, 100, 100);
        // This has to be set before the first AddEnemy: Add copies the army index into the unit it
        // makes, so a later change would not reach units that already exist.
        m_Enemy.army.m_nIndex = 1;
    }
    void TearDown() override
    {
        // The units go first, then the static data of CUnit. That data belongs to the class and
        // not to the fixture, so no destructor here releases it, and what one test set up could
        // still stand in the next.
        m_Units.clear();
        CUnit::FreeFiringTables();
        CUnit::FreeShotSpeeds();
    }

    // Builds a unit through its owners, stores it in m_Units and hands out a raw pointer. The
    // pointer outlives later calls, since a growing vector moves only the unique_ptr objects, and
    // it ends with m_Units.clear(), in TearDown or in a test's own loop.
    CUnit* Add(SUnitOwners& owners, int32_t nUnitNo, int32_t nType, CPoint2i pt)
    {
        m_Units.push_back(owners.MakeUnit(nUnitNo, nType, pt, &m_Field));
        CUnit* pUnit = m_Units.back().get();
        pUnit->m_nArmyNo = owners.army.m_nIndex;
        for (int32_t r = 0; r < CUnit::NUM_ANIM_RANGES; ++r)
        {
            // The frames are stored as int8_t, which ends at 127. Range 11, used for climbing,
            // gives 110 to 115, and the scheme still fits for range 12 (120 to 125) but not
            // beyond.
            pUnit->m_aAnimRanges[r][0] = static_cast<int8_t>(10 * r);
            pUnit->m_aAnimRanges[r][1] = static_cast<int8_t>(10 * r + 5);
        }
        // The reach rectangle is relative to the unit, so it is shifted by pt before the unit is
        // entered in the field's cells. Units made directly with MakeUnit skip this step and the
        // animation ranges above.
        m_Field.UpdateUnitCells(pUnit->m_rcReach.GetOffsetBy(pt), pUnit);
        return pUnit;
    }
    CUnit* AddOwn(int32_t nUnitNo, int32_t nType, CPoint2i pt) { return Add(m_Own, nUnitNo, nType, pt); }
    CUnit* AddEnemy(int32_t nUnitNo, int32_t nType, CPoint2i pt) { return Add(m_Enemy, nUnitNo, nType, pt); }

    CBattlefield m_Field;
    SUnitOwners m_Own{9, 1, 1};
    SUnitOwners m_Enemy{9, 2, 1};
    // Declared last so that it is destroyed first: the units were given a pointer to m_Field and
    // were made by the owners above.
    std::vector<std::unique_ptr<CUnit>> m_Units;
};

// Compares the action a behaviour left behind with the expected move. The range number is turned
// back into frames by the scheme of Add, so range 4 means frames 40 to 45; a unit that did not
// come from Add would not match.
void ExpectMove(const CUnit& unit, int32_t nRange, int32_t nFatigue, const CPoint2i& pt, bool bBackwards,
                const char* szCase)
{
    EXPECT_TRUE(unit.m_Action.m_bMove) << szCase;
    EXPECT_EQ(unit.m_Action.m_ptDestination, pt) << szCase;
    EXPECT_EQ(unit.m_Action.m_nAnimFirst, 10 * nRange) << szCase;
    EXPECT_EQ(unit.m_Action.m_nAnimLast, 10 * nRange + 5) << szCase;
    EXPECT_EQ(unit.m_Action.m_nStepFatigue, nFatigue) << szCase;
    EXPECT_EQ(unit.m_Action.m_bMoveFlag, bBackwards) << szCase;
}
} // namespace

TEST_F(UnitBehavioursTest, EachGaitMovesWithItsRangeFatigueAndDirection)
{
    const struct
    {
        const char* szCase;
        void (CUnit::*pBehaviour)();
        int32_t nType;
        int32_t nRange, nFatigue;
        bool bBackwards;
    } aCases[] = {
        {"move in order", &CUnit::BHVR_Move, 4, 0, 0, false}, {"run", &CUnit::BHVR_Run, 4, 4, 4, false},
        {"archer runs", &CUnit::BHVR_Run, 6, 4, 4, false},    {"walk back", &CUnit::BHVR_Walk, 4, 1, 1, true},
        {"march", &CUnit::BHVR_March, 4, 0, 0, false},        {"flee", &CUnit::BHVR_Flee, 4, 4, 4, false},
    };
    for (const auto& c : aCases)
    {
        // Each case gets its own unit, so an action left by one gait cannot pass for the result of
        // the next. North is toward smaller y: the target at y 300 lies 200 ahead of the unit at y
        // 500.
        CUnit* pUnit = AddOwn(1, c.nType, CPoint2i(500, 500));
        pUnit->SetOccupiedRect(CRect2i(497, 497, 503, 503));
        pUnit->m_ptPrevPosition = CPoint2i(500, 501); // it moved: a fleeing unit does not look for another way
        pUnit->m_Action.SetTargetPoint(CPoint2i(500, 300));
        (pUnit->*c.pBehaviour)();
        ExpectMove(*pUnit, c.nRange, c.nFatigue, CPoint2i(500, 300), c.bBackwards, c.szCase);
    }
}

TEST_F(UnitBehavioursTest, AUnitOfAnUnknownTypeDoesNotMove)
{
    CUnit* pUnit = AddOwn(1, 4, CPoint2i(500, 500));
    // The type is changed only after construction, so the unit is set up as a type 4 and the
    // behaviours alone meet the unknown number.
    pUnit->m_nUnitType = 10;
    pUnit->m_Action.SetTargetPoint(CPoint2i(500, 300));
    // One unit runs through the three behaviours without a reset, so a move started by any of them
    // would show at its own check.
    for (void (CUnit::*pBehaviour)() : {&CUnit::BHVR_Move, &CUnit::BHVR_Run, &CUnit::BHVR_Walk})
    {
        (pUnit->*pBehaviour)();
        EXPECT_FALSE(pUnit->m_Action.m_bMove);
    }
}

TEST_F(UnitBehavioursTest, NearTheEnemyAUnitAttacksUnlessItsDivisionIsMoving)
{
    CUnit* pUnit = AddOwn(1, 4, CPoint2i(500, 500));
    pUnit->m_Action.SetTargetPoint(CPoint2i(500, 300));
    pUnit->m_bCloseToEnemies = true;
    pUnit->BHVR_Move();
    // Instead of walking on, the unit switches its action to type 1 and asks for a new think,
    // which is where the new action can be taken up.
    EXPECT_EQ(pUnit->GetActionType(), 1);
    EXPECT_TRUE(pUnit->m_bThinkRequested);

    CUnit* pMover = AddOwn(2, 4, CPoint2i(600, 500));
    pMover->m_Action.SetType(0);
    pMover->m_Action.SetTargetPoint(CPoint2i(600, 300));
    pMover->m_bCloseToEnemies = true;
    // The order is read from the division, not from the unit. With it the same closeness to
    // enemies no longer changes the action type, but the gait rises from range 0 and fatigue 0 to
    // range 1 and fatigue 1.
    m_Own.division.m_nOrderType = ORDER_MOVE;
    pMover->BHVR_Move();
    EXPECT_EQ(pMover->GetActionType(), 0);
    ExpectMove(*pMover, 1, 1, CPoint2i(600, 300), false, "hurrying on");
    // A unit of type 8 never stops for the enemy.
    m_Own.division.m_nOrderType = ORDER_UNSET;
    CUnit* pEngine = AddOwn(3, 8, CPoint2i(700, 500));
    pEngine->m_Action.SetType(0);
    pEngine->m_Action.SetTargetPoint(CPoint2i(700, 300));
    pEngine->m_bCloseToEnemies = true;
    pEngine->BHVR_Move();
    EXPECT_EQ(pEngine->GetActionType(), 0);
    ExpectMove(*pEngine, 0, 0, CPoint2i(700, 300), false, "type 8");
}

TEST_F(UnitBehavioursTest, AShooterInOrderShootsAtANearEnemyAheadOrBacksOffFromOneTooClose)
{
    CIntSet speeds;
    speeds.insert(135);
    // The table is built for the one speed the archers below are given; m_nShotSpeed has to stay
    // 135 to match it. ASSERT ends the test here, since no case makes sense without a table.
    ASSERT_TRUE(CFiringTable::GetBattleTable().Build(speeds));
    // The archer stands at y 500 with reach 60 and walks north to y 100. An enemy at y 250 is 250
    // ahead and is shot at (8). One at y 400 is only 100 away, within 2 x 60 = 120, so the archer
    // backs off (4). One at y 750 is as far as the first but behind, so the walk goes on (0).
    const struct
    {
        const char* szCase;
        CPoint2i enemy;
        int32_t nAction;
        bool bTarget;
    } aCases[] = {
        {"in range ahead", CPoint2i(500, 250), 8, true},
        {"within twice the reach", CPoint2i(500, 400), 4, false},
        {"behind", CPoint2i(500, 750), 0, false},
    };
    for (const auto& c : aCases)
    {
        CUnit* pArcher = AddOwn(1, 6, CPoint2i(500, 500));
        pArcher->m_nShotSpeed = 135;
        pArcher->m_nReach = 60;
        pArcher->m_Action.SetType(0);
        pArcher->m_Action.SetTargetPoint(CPoint2i(500, 100));
        CUnit* pEnemy = AddEnemy(1, 4, c.enemy);
        // The battalion is shared by the cases, so the enemy of the previous case has to leave the
        // list, or the archer would choose between two.
        m_Own.battalion.m_NearEnemies.RemoveAll();
        m_Own.battalion.m_NearEnemies.AddTail(pEnemy);
        pArcher->BHVR_Move();
        EXPECT_EQ(pArcher->GetActionType(), c.nAction) << c.szCase;
        EXPECT_EQ(pArcher->m_Action.m_pTargetObject, c.bTarget ? pEnemy : nullptr) << c.szCase;
        if (c.nAction == 4)
        {
            EXPECT_GT(pArcher->m_Action.GetTargetPoint().y, 500) << "away from the enemy";
        }
        if (c.nAction == 0)
            ExpectMove(*pArcher, 0, 0, CPoint2i(500, 100), false, c.szCase);
        // Drops the target taken in this case before the next archer and enemy are made.
        pArcher->m_Action.SetTargetObject(pArcher, nullptr, true, true);
    }
    // A battalion that does not engage walks on.
    m_Own.battalion.m_bEngages = false;
    CUnit* pArcher = AddOwn(2, 6, CPoint2i(500, 500));
    pArcher->m_nShotSpeed = 135;
    pArcher->m_Action.SetType(0);
    pArcher->m_Action.SetTargetPoint(CPoint2i(500, 100));
    m_Own.battalion.m_NearEnemies.RemoveAll();
    // The enemy stands where the first case led to a shot, 250 ahead, so the different result
    // comes from m_bEngages.
    m_Own.battalion.m_NearEnemies.AddTail(AddEnemy(2, 4, CPoint2i(500, 250)));
    pArcher->BHVR_Move();
    EXPECT_EQ(pArcher->GetActionType(), 0);
    // The list holds plain pointers, and the units behind them are destroyed in TearDown while the
    // battalion lives on, so it is emptied here.
    m_Own.battalion.m_NearEnemies.RemoveAll();
}

TEST_F(UnitBehavioursTest, AFleeingUnitLeavesTheFieldOnlyWhenMoreThan10BeyondAnEdge)
{
    // The occupied rectangle decides, not the unit's centre. A left or top side at -11 is out and
    // at -10 still in; a right or bottom side at 1010 is out, and a right side at 1009 is still
    // in.
    const struct
    {
        CRect2i rc;
        bool bLeaves;
    } aCases[] = {
        {CRect2i(-11, 500, -5, 506), true},     {CRect2i(-10, 500, -4, 506), false},
        {CRect2i(500, -11, 506, -5), true},     {CRect2i(1004, 500, 1010, 506), true},
        {CRect2i(1003, 500, 1009, 506), false}, {CRect2i(500, 1004, 506, 1010), true},
    };
    for (const auto& c : aCases)
    {
        // The battalion keeps counting through all the cases, so each case compares with the count
        // just before its own flight.
        const int32_t nLost = m_Own.battalion.m_nLost;
        CUnit* pUnit = AddOwn(1, 4, c.rc.GetCenter());
        pUnit->SetOccupiedRect(c.rc);
        pUnit->m_Action.SetTargetPoint(CPoint2i(500, 500));
        pUnit->BHVR_Flee();
        EXPECT_EQ(!pUnit->m_bActive, c.bLeaves) << c.rc.left << "," << c.rc.top;
        // A unit that leaves is parked at (-1000, -1000). A unit that stays must not be there,
        // which the comparison with bLeaves checks as well.
        EXPECT_EQ(pUnit->GetPosition() == CPoint2i(-1000, -1000), c.bLeaves);
        // Leaving books the unit once (the flight itself books it when it stays on the field).
        EXPECT_EQ(m_Own.battalion.m_nLost, nLost + 1);
    }
}

TEST_F(UnitBehavioursTest, AFleeingUnitStuckForLongDiesOnlyOnAnUnluckyDraw)
{
    // Each row changes one condition: 101 thinks stuck without moving may kill, 100 is not yet
    // enough, and 101 does not count when the unit has just moved.
    const struct
    {
        int8_t nStuck;
        bool bMoved;
        bool bMayDie;
    } aCases[] = {{101, false, true}, {100, false, false}, {101, true, false}};
    for (const auto& c : aCases)
    {
        int32_t nDeaths = 0;
        for (DWORD nSeed = 1; nSeed <= 200; ++nSeed)
        {
            // Seeding comes before the unit is made, so draws during construction and during the
            // think both follow from nSeed. The run is repeatable, and the death count is the same
            // each time.
            MATH_SeedRandomStream(0, nSeed);
            CUnit* pUnit = AddOwn(1, 4, CPoint2i(500, 500));
            pUnit->SetOccupiedRect(CRect2i(497, 497, 503, 503));
            pUnit->m_Action.SetTargetPoint(CPoint2i(500, 800));
            pUnit->m_nStuckCount = c.nStuck;
            if (c.bMoved)
                pUnit->m_ptPrevPosition = CPoint2i(499, 500);
            pUnit->BHVR_Flee();
            // The comparison adds 1 for a dead unit and 0 otherwise. With four chances in a
            // hundred, 200 seeds give about 8 deaths, so the bounds 0 and 25 below leave wide room
            // on both sides.
            nDeaths += pUnit->m_nHealth <= 0;
            // A fresh unit for each seed keeps health and stuck count from carrying over.
            m_Units.clear();
        }
        if (c.bMayDie)
        {
            EXPECT_GT(nDeaths, 0);
            EXPECT_LT(nDeaths, 25) << "four chances in a hundred";
        }
        else
            EXPECT_EQ(nDeaths, 0);
    }
}

TEST_F(UnitBehavioursTest, AFlightLeadsAwayFromTheArmysFront)
{
    m_Own.army.m_ArmyFacing = COrientation(360, 90); // the front faces east
    CUnit* pUnit = AddOwn(1, 4, CPoint2i(500, 500));
    // A held unit with a queued move to the east: the flight has to release the hold and plan its
    // own way west in spite of that order.
    pUnit->m_bHeld = true;
    pUnit->m_lstOrders.PushBack(new COrder(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(900, 500), -1, COrientation()),
                                __LINE__, __FILE__);
    pUnit->StartFlight();
    EXPECT_FALSE(pUnit->m_bHeld);
    EXPECT_EQ(pUnit->m_NextOrder.m_nType, 5);
    // The order keeps the army's facing of 90 degrees although the goal lies the opposite way.
    EXPECT_FLOAT_EQ(pUnit->m_NextOrder.m_Facing.GetAngle(), 90.0f);
    const CPoint2i goal = pUnit->m_NextOrder.GetTargetPoint();
    // West, within 45 degrees of straight back, at the field's edge.
    EXPECT_LT(goal.x, 100);
    // The sideways offset may not exceed the distance run west, which is the 45 degree cone. A
    // goal at (20, 900) passes with 400 against 480; (20, 990) would fail with 490.
    EXPECT_LE(std::abs(goal.y - 500), 500 - goal.x);
}

TEST_F(UnitBehavioursTest, AFlightWithoutPassableGroundStillPlansToTheLastPointTried)
{
    CBattlefield blocked;
    MakeField(blocked, std::vector<std::string>(40, std::string(40, '#')));
    // Made directly from the owners, because Add would put the unit on m_Field. The blocked field
    // is declared first and so outlives the unit that points to it.
    auto pUnit = m_Own.MakeUnit(1, 4, CPoint2i(200, 200), &blocked);
    MATH_SeedRandomStream(0, 77);
    pUnit->StartFlight();
    EXPECT_EQ(pUnit->m_NextOrder.m_nType, 5);
    // NO_POINT marks a point that was never set. With every cell blocked no candidate can be
    // accepted, so a real point here shows that the last one tried was kept.
    EXPECT_NE(pUnit->m_NextOrder.GetTargetPoint(), CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT));
}

namespace
{
// Puts a destructible structure with 1000 hit points on the field, facing fFacing in whole
// degrees. The tests use the returned pointer without deleting it. The attack tests call
// FinalizeTerrain once their structure has been added.
CTerrain* AddStructure(CBattlefield& field, DWORD dwType, const CPoint2i& pt, float fFacing)
{
    auto* pObject = new CTerrain(TERRAIN_BUILT_IN_TYPE, 1, COrientation(360, static_cast<int32_t>(fFacing)), pt,
                                 CPoint2i(-1000, -1000));
    pObject->m_dwTypeFlags = dwType;
    pObject->LoadStates(nullptr, &field);
    // The footprint reaches 10 to each side of the point: at (500, 500) it runs from (490, 490) to
    // (510, 510). The tests place their units outside it.
    pObject->AddFootprintRect(CRect2i(pt.x - 10, pt.y - 10, pt.x + 10, pt.y + 10), -1);
    pObject->m_bDestructible = 1;
    pObject->m_nHitPoints = 1000;
    field.AddTerrainObject(pObject);
    field.AddTerrainToCells(pObject);
    return pObject;
}
} // namespace

TEST_F(UnitBehavioursTest, AStructureGivesWayToBlowsFromItsFrontAndBarelyFromItsSides)
{
    // Hit points start at 1000, so 950 is a blow of 50. From the side the blow depends on the
    // attacker: 6 by a type 5 (994) and 3 by a type 4 (997), while from y 560 both types deal the
    // full 50.
    const struct
    {
        const char* szCase;
        int32_t nType;
        CPoint2i pt;
        int32_t nHitPoints;
    } aCases[] = {
        {"type 5, front", 5, CPoint2i(500, 560), 950},
        {"type 5, side", 5, CPoint2i(560, 500), 994},
        {"type 4, side", 4, CPoint2i(440, 500), 997},
        {"type 4, front", 4, CPoint2i(500, 560), 950},
    };
    for (const auto& c : aCases)
    {
        // A new field for each case, so that the damage starts from 1000 again and the unit can
        // find only this one tower.
        CBattlefield field;
        MakeOpenField(field, 100, 100);
        CTerrain* pTower = AddStructure(field, TERRAIN_TOWER, CPoint2i(500, 500), 0.0f);
        field.FinalizeTerrain();
        auto pUnit = m_Own.MakeUnit(1, c.nType, c.pt, &field);
        // One frame in the attack range: every think strikes.
        pUnit->m_aAnimRanges[5][0] = pUnit->m_aAnimRanges[5][1] = 3;
        pUnit->m_nAnimFrame = 3;
        pUnit->SetFacing(COrientation(360, 180));
        pUnit->BHVR_AttackStructure();
        // The test never names a target: the behaviour found the tower by itself, stored it and
        // struck in the same think.
        EXPECT_EQ(pUnit->m_pClimbedObject, pTower) << c.szCase;
        EXPECT_TRUE(pUnit->m_Action.m_bActInPlace) << c.szCase;
        EXPECT_FALSE(pUnit->m_Action.m_bMove) << c.szCase;
        EXPECT_EQ(pTower->m_nHitPoints, c.nHitPoints) << c.szCase;
    }
}

TEST_F(UnitBehavioursTest, AStructureTooFarIsApproachedAndOneKnockedOutIsLeft)
{
    CTerrain* pTower = AddStructure(m_Field, TERRAIN_TOWER, CPoint2i(500, 200), 0.0f);
    m_Field.FinalizeTerrain();
    CUnit* pUnit = AddOwn(1, 4, CPoint2i(500, 800));
    // The target is given in advance, since the tower is 600 away. That distance makes the unit
    // march with range 0; enemies close by, or a distance of 400 from y 600, bring range 1. The
    // fatigue stays 0 in each case.
    pUnit->m_pClimbedObject = pTower;
    pUnit->m_nClimbStep = 500;
    pUnit->m_nClimbFrames = 200;
    pUnit->BHVR_AttackStructure();
    ExpectMove(*pUnit, 0, 0, CPoint2i(500, 200), false, "far: marching");
    pUnit->m_bCloseToEnemies = true;
    pUnit->BHVR_AttackStructure();
    ExpectMove(*pUnit, 1, 0, CPoint2i(500, 200), false, "enemies near: hurrying");
    pUnit->m_bCloseToEnemies = false;
    pUnit->SetPosition(CPoint2i(500, 600), false);
    pUnit->BHVR_AttackStructure();
    ExpectMove(*pUnit, 1, 0, CPoint2i(500, 200), false, "within 500: hurrying");
    // State 3 is a structure knocked out. The hit points stay at 1000 because the unit no longer
    // strikes it.
    pTower->SetState(3);
    pUnit->m_Action.m_bMove = false;
    pUnit->BHVR_AttackStructure();
    EXPECT_EQ(pTower->m_nHitPoints, 1000);
    // Without a structure in reach there is nothing to do either.
    CUnit* pIdle = AddOwn(2, 4, CPoint2i(100, 100));
    pIdle->BHVR_AttackStructure();
    EXPECT_EQ(pIdle->m_pClimbedObject, nullptr);
}

namespace
{
// A ladder standing against a wall to its north: foot at (500, 500), leaning 30 degrees, facing
// south, the top 82 north of the foot at height 164 x cos 30.
struct SLadder
{
    // Both structures go to the given field, which must outlive this helper. The ladder has to be
    // in state 1 and tilted before a unit uses it, as its top is worked out from the tilt: 164 x
    // sin 30 = 82 north of the foot, at (500, 418).
    explicit SLadder(CBattlefield& field)
    {
        pLadder = AddStructure(field, TERRAIN_LADDER, CPoint2i(500, 500), 180.0f);
        pLadder->SetState(1);
        pLadder->m_fTilt = 30.0f;
        pWall = AddStructure(field, TERRAIN_TYPE_WALL_A, CPoint2i(500, 400), 180.0f);
    }
    CTerrain* pLadder = nullptr;
    CTerrain* pWall = nullptr;
};
// The factor turns degrees into radians, giving a height of about 142.
const double TOP_HEIGHT = 164.0 * std::cos(30.0 * 0.017453292519943295);
} // namespace

TEST_F(UnitBehavioursTest, AClimberWhoseLadderIsKnockedOverFalls)
{
    SLadder ladder(m_Field);
    CUnit* pClimber = AddOwn(1, 4, CPoint2i(500, 480));
    pClimber->m_pCarriedObject = ladder.pLadder;
    // The bit is added with OR so that other state bits stay. It is what separates the two units
    // here: the climber falls to his death when the ladder goes, while the carrier below only
    // drops it and takes action 11.
    pClimber->m_dwState |= CUnit::STATE_CLIMBS;
    ladder.pLadder->SetState(3);
    pClimber->BHVR_Climb();
    EXPECT_EQ(pClimber->m_nHealth, 0);
    // One who has not started climbing lets it go and holds.
    CUnit* pWaiting = AddOwn(2, 4, CPoint2i(500, 520));
    pWaiting->m_pCarriedObject = ladder.pLadder;
    pWaiting->m_dwState |= CUnit::STATE_CARRIES;
    pWaiting->BHVR_Climb();
    EXPECT_GT(pWaiting->m_nHealth, 0);
    EXPECT_EQ(pWaiting->m_pCarriedObject, nullptr);
    EXPECT_EQ(pWaiting->m_dwState & CUnit::STATE_CARRIES, 0u);
    EXPECT_EQ(pWaiting->GetActionType(), 11);
}

TEST_F(UnitBehavioursTest, AUnitAtTheFootMountsAndAtTheTopStepsOntoTheWall)
{
    SLadder ladder(m_Field);
    CUnit* pUnit = AddOwn(1, 4, CPoint2i(505, 505));
    pUnit->m_pCarriedObject = ladder.pLadder;
    pUnit->m_Action.SetType(19);
    // The destination equals the unit's own position, so it has already arrived and mounts in this
    // think. Mounting also moves it from (505, 505) onto the foot at (500, 500).
    pUnit->m_Action.m_ptDestination = pUnit->GetPosition();
    pUnit->BHVR_Climb();
    EXPECT_NE(pUnit->m_dwState & CUnit::STATE_CLIMBS, 0u);
    EXPECT_EQ(pUnit->GetPosition(), CPoint2i(500, 500));
    EXPECT_EQ(pUnit->m_nRegroupDelay, -1);
    // ASSERT and not EXPECT, because the next lines index the list. Mounting adds this first
    // order, aimed at the ladder's top, and stepping onto the wall adds the second.
    ASSERT_EQ(m_Own.battalion.m_Orders.size(), 1u);
    EXPECT_EQ(m_Own.battalion.m_Orders[0]->m_nType, 19);
    EXPECT_EQ(m_Own.battalion.m_Orders[0]->GetTargetPoint(), CPoint2i(500, 418));
    EXPECT_EQ(m_Own.battalion.m_nLastBusyFrames, 50);
    EXPECT_EQ(ladder.pLadder->m_pCarrier, nullptr) << "the holder is let go at the end of the think";

    // Climbing: up the ladder toward the top.
    pUnit->m_Action.SetType(19);
    pUnit->BHVR_Climb();
    ExpectMove(*pUnit, 11, 0, CPoint2i(500, 418), false, "climbing");

    // At the top: onto the wall, attacking along it.
    pUnit->m_fAltitude = TOP_HEIGHT;
    // The test raises the altitude only and leaves the position alone, so it is the height that
    // tells the behaviour the top is reached.
    pUnit->BHVR_Climb();
    EXPECT_EQ(pUnit->m_dwState & CUnit::STATE_CLIMBS, 0u);
    // Both bits of the mask must be set; comparing with the mask itself fails if just one is.
    EXPECT_EQ(pUnit->m_dwState & 0x110u, 0x110u);
    EXPECT_TRUE(pUnit->m_bOnStructure);
    EXPECT_EQ(pUnit->m_nRegroupDelay, 0);
    EXPECT_EQ(pUnit->m_pCarriedObject, nullptr) << "a ladder is let go on the wall";
    ASSERT_EQ(m_Own.battalion.m_Orders.size(), 2u);
    EXPECT_EQ(m_Own.battalion.m_Orders[1]->m_nType, 1);
    // The rectangle is the footprint of the wall at (500, 400), edges included, so the attack
    // order has to aim at the wall itself.
    EXPECT_TRUE(CRect2i(490, 390, 510, 410).ContainsInclusive(m_Own.battalion.m_Orders[1]->GetTargetPoint()));
    EXPECT_EQ(m_Own.battalion.m_nLastBusyFrames, 10);
}

TEST_F(UnitBehavioursTest, AFlagIsStruckHardOnlyFromTheSideItFaces)
{
    int32_t nDropped = 0, nHeavy = 0;
    for (DWORD nSeed = 1; nSeed <= 40; ++nSeed)
    {
        for (const bool bFacedSide : {false, true})
        {
            CBattlefield field;
            MakeOpenField(field, 100, 100);
            CTerrain* pFlag = AddStructure(field, TERRAIN_GATE_A, CPoint2i(500, 500), 0.0f);
            field.FinalizeTerrain();
            // South of a flag facing north the work point lies north of the unit (its y below the
            // unit's): the hard side, struck facing the way the flag faces.
            auto pUnit = m_Own.MakeUnit(1, 4, CPoint2i(500, bFacedSide ? 560 : 440), &field);
            pUnit->m_aAnimRanges[5][0] = pUnit->m_aAnimRanges[5][1] = 3;
            pUnit->m_nAnimFrame = 3;
            pUnit->SetFacing(COrientation(360, bFacedSide ? 0 : 180));
            // Seeded right before the think, so both sides meet the same draws and differ only by
            // where the unit stands. From the soft side the flag loses 3 whatever the seed.
            MATH_SeedRandomStream(0, nSeed);
            pUnit->BHVR_AttackFlag();
            if (!bFacedSide)
            {
                EXPECT_EQ(pFlag->m_nHitPoints, 997);
                continue;
            }
            // The hard side has two outcomes, told apart by the stored target: a unit that let the
            // flag go has not struck it, and one that kept it has dealt 50. Of 40 seeds about 12
            // should drop it and 28 strike.
            if (!pUnit->m_pClimbedObject)
            {
                ++nDropped;
                EXPECT_EQ(pFlag->m_nHitPoints, 1000);
            }
            else
            {
                ++nHeavy;
                EXPECT_EQ(pFlag->m_nHitPoints, 950);
            }
        }
    }
    EXPECT_GT(nDropped, 0) << "three times in ten the unit looks for another target";
    EXPECT_GT(nHeavy, nDropped);
}

TEST_F(UnitBehavioursTest, ALightBlowAtAStandingFlagCostsTheStrikerItsFrameAndAnActiveFlagIsLeft)
{
    struct SCase
    {
        const char* szCase;
        int32_t nFlagState;
        int32_t nFlagFrame;
        int32_t nHealthLost;
        int32_t nFlagDamage;
    };
    // From the side the flag turns its back on, every blow is light.
    const SCase cases[] = {
        {"still flag at frame 3", 0, 3, 3, 3},
        {"still flag at frame 9: at most 5", 0, 9, 5, 3},
        {"still flag at frame 0", 0, 0, 0, 3},
        {"flag heading for its active state", 1, 3, 0, 0},
    };
    for (const SCase& c : cases)
    {
        CBattlefield field;
        MakeOpenField(field, 100, 100);
        CTerrain* pFlag = AddStructure(field, TERRAIN_GATE_A, CPoint2i(500, 500), 0.0f);
        field.FinalizeTerrain();
        auto pUnit = m_Own.MakeUnit(1, 4, CPoint2i(500, 440), &field);
        pUnit->m_aAnimRanges[5][0] = pUnit->m_aAnimRanges[5][1] = 3;
        pUnit->m_nAnimFrame = 3;
        pUnit->SetFacing(COrientation(360, 180));
        pUnit->m_pClimbedObject = pFlag;
        pUnit->m_nClimbStep = 500;
        pUnit->m_nClimbFrames = 500;
        // State and frame are written directly, so that each case can pair them freely. This comes
        // after FinalizeTerrain and just before the think that reads them.
        pFlag->m_nState = c.nFlagState;
        pFlag->m_nFrame = c.nFlagFrame;
        const int32_t nHealth = pUnit->m_nHealth;
        pUnit->BHVR_AttackFlag();
        EXPECT_EQ(nHealth - pUnit->m_nHealth, c.nHealthLost) << c.szCase;
        EXPECT_EQ(1000 - pFlag->m_nHitPoints, c.nFlagDamage) << c.szCase;
    }
}
