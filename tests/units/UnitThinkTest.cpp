// A unit's per-step action: when it thinks and runs its behaviour, what a step changes (and what it
// leaves alone), its momentum, the rout check and the cohesion with its battalion.
#include "units/Unit.h"

#include "battlefield/BattlefieldFixtures.h"
#include "foundation/BattleGlobals.h"
#include "foundation/RandStream.h"
#include "units/UnitActionCodes.h"
#include "units/UnitFixtures.h"

#include <gtest/gtest.h>

namespace
{
// Type 9 is one of the types for which TheDispatchRunsNothingForTypesWithoutBehaviour expects no
// change, so a unit set to it can be stepped without its action moving it.
constexpr int32_t ACTION_NONE = 9;

// Gives each test an open field, one set of owners and full-speed units of morale 2000. Tests
// change only the fields that matter to them, so a new default in AddUnit can shift what many of
// them prove.
class UnitThinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_nFrame = 0;
        // The fixed seed makes the draws repeat from run to run, which the statistical rout tests
        // and the draw counts lean on.
        MATH_SeedRandomStream(0, 77);
        MakeOpenField(field, 120, 120);
        // A division without a leader loses extra morale in CheckRout. Tests that want that loss
        // out of the way set a leader of their own first.
        owners.division.m_pLeader = nullptr;
    }
    void TearDown() override
    {
        // A rectangle far outside the field takes the unit out of the field's cells. This has to
        // happen while the units still exist, because the vector frees them only after TearDown.
        for (auto& pUnit : units)
            field.UpdateUnitCells(CRect2i(-1000, -1000, -1000, -1000), pUnit.get());
        g_nFrame = 0;
    }

    // Makes a unit, gives it neutral values and enters it in the field's cells. The vector keeps
    // ownership and the caller gets a plain pointer. That pointer survives later AddUnit calls,
    // since a growing vector moves the unique_ptrs and not the units.
    CUnit* AddUnit(int32_t nUnitNo, int32_t nType, CPoint2i pt = CPoint2i(300, 300))
    {
        units.push_back(owners.MakeUnit(nUnitNo, nType, pt, &field));
        CUnit* pUnit = units.back().get();
        pUnit->m_fMaxSpeed = 4.0;
        pUnit->m_fSpeed = 4.0;
        pUnit->m_fSpeedScale = 1.0;
        pUnit->m_fMorale = 2000.0;
        pUnit->m_Action.SetType(ACTION_NONE);
        // The reach rectangle is relative to the unit, so it is shifted to the unit's position
        // before the cells take it.
        field.UpdateUnitCells(pUnit->m_rcReach.GetOffsetBy(pt), pUnit);
        return pUnit;
    }

    // Members are destroyed in reverse order: the units go first, then the owners and the field
    // they were made with. Keep units declared last.
    CBattlefield field;
    SUnitOwners owners;
    std::vector<std::unique_ptr<CUnit>> units;
};
} // namespace

TEST_F(UnitThinkTest, ThinksOnItsTickAndNearTheEnemyEveryFifthStep)
{
    CUnit* pUnit = AddUnit(7, 4);
    struct SCase
    {
        int32_t nFrame;
        bool bNearEnemy;
        bool bTick;
        bool bRuns;
    };
    // Unit 7 ticks when the frame modulo 20 is 7, so at 7, 27 and 47. Near the enemy its behaviour
    // also runs when frame and number agree modulo 5: 2, 12, 17 and 22 all leave 2, as 7 does,
    // while 13 leaves 3. Being near does not alter the tick itself.
    const SCase cases[] = {
        {7, false, true, true},   {27, false, true, true},  {47, false, true, true}, {8, false, false, false},
        {2, false, false, false}, {2, true, false, true},   {12, true, false, true}, {17, true, false, true},
        {22, true, false, true},  {13, true, false, false}, {7, true, true, true},   {0, false, false, false},
    };
    for (const SCase& c : cases)
    {
        g_nFrame = c.nFrame;
        pUnit->m_bCloseToEnemies = c.bNearEnemy;
        EXPECT_EQ(pUnit->IsThinkTick(), c.bTick) << c.nFrame;
        EXPECT_EQ(pUnit->RunsBehaviourNow(), c.bRuns) << c.nFrame << " near " << c.bNearEnemy;
    }
}

TEST_F(UnitThinkTest, RequestsDyingAndFlightRunTheBehaviourEveryStep)
{
    CUnit* pUnit = AddUnit(3, 4);
    // Frame 11 is neither the tick of unit 3 nor near-enemy time, so without a special reason the
    // behaviour stays off. Each reason below is set alone and undone before the next, so no result
    // can come from the one before it.
    g_nFrame = 11;
    EXPECT_FALSE(pUnit->RunsBehaviourNow());
    pUnit->m_bThinkRequested = true;
    EXPECT_TRUE(pUnit->RunsBehaviourNow());
    pUnit->m_bThinkRequested = false;
    pUnit->m_Action.SetType(ACTION_FLEE);
    EXPECT_TRUE(pUnit->RunsBehaviourNow());
    pUnit->m_Action.SetType(ACTION_NONE);
    pUnit->m_nHealth = 0;
    EXPECT_TRUE(pUnit->RunsBehaviourNow());
}

TEST_F(UnitThinkTest, AUnitNumberedTwentyOrMoreNeverTicks)
{
    CUnit* pUnit = AddUnit(20, 4);
    // The frame modulo 20 gives 0 to 19 and is compared with the whole unit number, so 20 is never
    // matched. The loop runs the global frame itself through five full rounds, and TearDown sets
    // it back to 0.
    for (g_nFrame = 0; g_nFrame < 100; ++g_nFrame)
        EXPECT_FALSE(pUnit->IsThinkTick());
}

TEST_F(UnitThinkTest, TheStepThinksOnTheTickAndClearsTheRequest)
{
    CUnit* pUnit = AddUnit(7, 4, CPoint2i(300, 300));
    owners.division.m_OrderTarget = CPoint2i(300, 400);
    pUnit->m_bReplanRoute = false;
    std::vector<int32_t> thinks;
    for (g_nFrame = 0; g_nFrame < 50; ++g_nFrame)
    {
        // The impossible distance -1 marks the field as unwritten. A think replaces it with the
        // distance to the order target, here 400 - 300 = 100, so the frames where the mark is gone
        // are the frames that thought.
        pUnit->m_nDistToDivTarget = -1;
        pUnit->Action();
        if (pUnit->m_nDistToDivTarget != -1)
        {
            thinks.push_back(g_nFrame);
            EXPECT_EQ(pUnit->m_nDistToDivTarget, 100);
        }
    }
    EXPECT_EQ(thinks, (std::vector<int32_t>{7, 27, 47}));
    pUnit->m_bThinkRequested = true;
    // 51 modulo 20 is 11, off the tick of unit 7, so the request is cleared without the help of a
    // tick.
    g_nFrame = 51;
    pUnit->Action();
    EXPECT_FALSE(pUnit->m_bThinkRequested);
}

TEST_F(UnitThinkTest, TheNeighboursAreTheLivingComradesAroundAndACrowdFitsTheirRoom)
{
    CUnit* pUnit = AddUnit(0, 4, CPoint2i(300, 300));
    // The room is reserved before the first element's address is taken. Without it the list could
    // grow during the crowd and move, and the address comparison at the end would fail.
    pUnit->ReserveNeighbours(0);
    AddUnit(1, 4, CPoint2i(310, 300));
    pUnit->UpdateNeighbours();
    ASSERT_EQ(pUnit->m_lstNeighbours.GetCount(), 1);
    const CUnit* const* pStorage = &*pUnit->m_lstNeighbours.begin();
    // A crowd of 13 x 13 places 14 apart around the unit, one of them dead, and one comrade beyond
    // the reach of 100.
    int32_t nExpected = 1;
    CUnit* pDead = nullptr;
    for (int32_t i = 0; i < 13; ++i)
        for (int32_t j = 0; j < 13; ++j)
        {
            // The places run from 216 to 384 on both axes, with the unit itself at i = j = 6. The
            // corners are 84 off on each axis, about 119 in a straight line, and still count, so
            // the reach of 100 holds per axis and not as a circle.
            const CPoint2i pt(216 + 14 * i, 216 + 14 * j);
            if (pt == CPoint2i(300, 300))
                continue;
            // The numbers stay within 2 to 19 and repeat across the 168 units, so the search must
            // tell comrades apart by object and not by number. After the loops pDead points to the
            // last one added, at (384, 384).
            pDead = AddUnit(2 + (i * 13 + j) % 18, 4, pt);
            ++nExpected;
        }
    pDead->m_bAlive = false;
    --nExpected;
    AddUnit(3, 4, CPoint2i(420, 300));
    // Were the crowd larger than the room, an unmoved list could not be expected, so the test
    // stops here instead of failing further down for a misleading reason.
    ASSERT_LE(nExpected, CUnit::NEIGHBOUR_ROOM);
    pUnit->UpdateNeighbours();
    EXPECT_EQ(pUnit->m_lstNeighbours.GetCount(), nExpected);
    EXPECT_FALSE(pUnit->m_lstNeighbours.Contains(pUnit));
    EXPECT_FALSE(pUnit->m_lstNeighbours.Contains(pDead));
    // The list filled within the room it was given: it did not move in the middle of the battle.
    EXPECT_EQ(&*pUnit->m_lstNeighbours.begin(), pStorage);
}

TEST_F(UnitThinkTest, AnInactiveUnitOrOneStillToArriveChangesNothing)
{
    CUnit* pUnit = AddUnit(7, 1);
    pUnit->m_bReplanRoute = false;
    pUnit->m_nMomentum = 50;
    pUnit->m_nCombatLock = 6;
    pUnit->m_bThinkRequested = true;
    g_nFrame = 7;
    // Frame 7 is the tick of unit 7 and a think is requested as well, so only the arrival frame
    // 400 can be holding the step back. -1 below means that no arrival is awaited.
    owners.division.m_nArrivalFrame = 400;
    pUnit->Action();
    EXPECT_EQ(pUnit->m_nMomentum, 50);
    EXPECT_EQ(pUnit->m_nCombatLock, 6);
    EXPECT_TRUE(pUnit->m_bThinkRequested);
    owners.division.m_nArrivalFrame = -1;
    pUnit->m_bActive = false;
    pUnit->Action();
    EXPECT_EQ(pUnit->m_nMomentum, 50);
    EXPECT_EQ(pUnit->m_nCombatLock, 6);
    // With both obstacles gone the same frame takes effect: the combat lock falls by 2, from 6 to
    // 4, and the request is cleared. This shows that the two earlier steps were really blocked and
    // did not just find nothing to do.
    pUnit->m_bActive = true;
    pUnit->Action();
    EXPECT_EQ(pUnit->m_nCombatLock, 4);
    EXPECT_FALSE(pUnit->m_bThinkRequested);
}

TEST_F(UnitThinkTest, MomentumFollowsTheStepAndItsCaps)
{
    struct SCase
    {
        int32_t nKind;
        int32_t nAction;
        int32_t nMomentum;
        double dSpeed;
        bool bMoved;
        int32_t nExpected;
    };
    // The foot soldier rows in numbers: 55 - 2 + 10 = 63 is cut to 60, and 8 + 5 = 13 is cut to
    // 10. 4 + 3.5 = 7.5 and, standing, 10 x 0.75 = 7.5 both truncate to 7.
    const SCase cases[] = {
        // A charging rider at speed 30: 95 - 2 = 93, then min(93 + 30, 100).
        {1, ACTION_CHARGE, 95, 30.0, true, 100},
        // Standing: 93 x 0.75 = 69.75, truncated.
        {1, ACTION_CHARGE, 95, 30.0, false, 69},
        // A charging foot soldier is capped at 60, every other action at 10.
        {4, ACTION_CHARGE, 55, 10.0, true, 60},
        {4, 0, 8, 5.0, true, 10},
        // At or below 10 nothing is taken off first.
        {4, 0, 4, 3.5, true, 7},
        {4, 0, 10, 0.0, false, 7},
    };
    for (const SCase& c : cases)
    {
        auto pUnit = owners.MakeUnit(2, c.nKind);
        pUnit->m_Action.SetType(c.nAction);
        pUnit->m_nMomentum = c.nMomentum;
        // The velocity lies along one axis, so its length is exactly the speed of the row.
        pUnit->m_vVelocity = CVector2d(0.0, c.dSpeed);
        pUnit->UpdateMomentum(c.bMoved);
        EXPECT_EQ(pUnit->m_nMomentum, c.nExpected) << c.nKind << " " << c.nMomentum;
    }
}

TEST_F(UnitThinkTest, TheDispatchRunsNothingForTypesWithoutBehaviour)
{
    CUnit* pUnit = AddUnit(4, 4);
    // The type, the position and the move flag must all survive the call. 99 checks that a number
    // far from the others is ignored too.
    for (int32_t nType : {9, 10, 15, 17, 21, 99})
    {
        pUnit->m_Action.SetType(nType);
        const CPoint2i before = pUnit->GetPosition();
        pUnit->DoBehaviour();
        EXPECT_EQ(pUnit->GetActionType(), nType);
        EXPECT_EQ(pUnit->GetPosition(), before);
        EXPECT_FALSE(pUnit->m_Action.m_bMove);
    }
}

// --- The rout check ---

TEST_F(UnitThinkTest, ASteadyUnitDriftsByTheArmysFlags)
{
    struct SCase
    {
        bool bFirst;
        bool bSecond;
        double dMorale;
        double dExpectedChange;
    };
    // Battalion command factor 0: a gain is halved, a small loss taken whole in good light.
    owners.battalion.m_dCommandFactor = 0.0;
    // A leader is needed here, as a leaderless division would add its own loss to the drift under
    // test.
    owners.division.m_pLeader = AddUnit(0, 4, CPoint2i(100, 100));
    // The army's bonus keeps even the unit of morale 1400 above the rout threshold of 1500.
    owners.army.m_dMoraleBonus = 500.0;
    // With both flags off a unit of morale 2000 loses 1 and one of 1400 loses 7. The first flag
    // alone costs the unit of 2000 the full 7, and both flags together cancel the drift.
    const SCase cases[] = {
        {false, false, 2000.0, -1.0},
        {false, false, 1400.0, -7.0},
        {true, false, 2000.0, -7.0},
        {true, true, 2000.0, 0.0},
    };
    for (const SCase& c : cases)
    {
        owners.army.m_abDriftFlags[0] = c.bFirst;
        owners.army.m_abDriftFlags[1] = c.bSecond;
        CUnit* pUnit = AddUnit(3, 4);
        pUnit->m_fConditionFactor = 1.2;
        pUnit->m_fMorale = c.dMorale;
        const double dBefore = pUnit->m_fMorale;
        // ChangeMorale scales what it is given, so the expected result is found by applying the
        // change to the unit itself and then restoring its morale. The test thus fixes the amount
        // CheckRout passes on without repeating the scaling.
        pUnit->ChangeMorale(c.dExpectedChange);
        const double dExpected = pUnit->m_fMorale;
        pUnit->m_fMorale = dBefore;
        const int32_t nDraws = MATH_GetRandomCallCount();
        pUnit->CheckRout();
        EXPECT_DOUBLE_EQ(pUnit->m_fMorale, dExpected) << c.bFirst << c.bSecond << " " << c.dMorale;
        EXPECT_EQ(MATH_GetRandomCallCount(), nDraws) << "a steady unit draws nothing";
    }
}

TEST_F(UnitThinkTest, AUnitAtHealthOneRoutsOnHalfTheDrawsWhateverTheDivisor)
{
    owners.division.m_pLeader = AddUnit(0, 4, CPoint2i(100, 100));
    owners.army.m_dRoutDivisor = 5.0;
    int32_t nRouted = 0;
    const int32_t nTrials = 400;
    for (int32_t i = 0; i < nTrials; ++i)
    {
        // Every trial takes a new unit, because one that has routed keeps its flight action. The
        // 400 trials fill a block of 20 by 20 places.
        CUnit* pUnit = AddUnit(3, 4, CPoint2i(200 + i % 20, 200 + i / 20));
        pUnit->m_nHealth = 1;
        // Morale 3000 is far above the rout threshold of 1500, so the health of 1 is what brings
        // the draw.
        pUnit->m_fMorale = 3000.0;
        const int32_t nDraws = MATH_GetRandomCallCount();
        pUnit->CheckRout();
        // At least one draw is demanded and not exactly one, which leaves a rout free to draw
        // again.
        EXPECT_GE(MATH_GetRandomCallCount(), nDraws + 1);
        nRouted += pUnit->GetActionType() == ACTION_FLEE ? 1 : 0;
    }
    // About 200 routs are expected with a standard deviation of 10, so the bounds 160 and 240 lie
    // four deviations out.
    EXPECT_GT(nRouted, nTrials * 4 / 10);
    EXPECT_LT(nRouted, nTrials * 6 / 10);
}

TEST_F(UnitThinkTest, AFleeingOrDyingUnitOrADrummedOneDoesNotRout)
{
    owners.division.m_pLeader = AddUnit(0, 4, CPoint2i(100, 100));
    CUnit* pUnit = AddUnit(3, 4);
    pUnit->m_fMorale = 0.0;
    pUnit->m_nHealth = 50;
    // Morale 0 at health 50 would call for a rout check. An unchanged draw count shows that the
    // emotion ended the check before any draw, which the action type alone could not show.
    pUnit->SetEmotion(2, 100);
    const int32_t nDraws = MATH_GetRandomCallCount();
    pUnit->CheckRout();
    EXPECT_EQ(MATH_GetRandomCallCount(), nDraws);
    pUnit->ClearEmotion();
    // The emotion is cleared first, so that health 0 is the only thing left to stop the check.
    pUnit->m_nHealth = 0;
    pUnit->CheckRout();
    EXPECT_EQ(MATH_GetRandomCallCount(), nDraws);
}

TEST_F(UnitThinkTest, ARemnantDivisionWearsMoraleDownAndALeaderlessOneMore)
{
    CUnit* pUnit = AddUnit(3, 4);
    // Three units make the division a remnant, while four, further down, do not.
    owners.division.m_nUnitCount = 3;
    owners.division.m_pLeader = AddUnit(0, 4, CPoint2i(100, 100));
    owners.army.m_dMoraleBonus = 0.0;
    pUnit->m_fMorale = 2000.0;
    pUnit->CheckRout();
    // 1 for morale above 500, 100 without an army bonus.
    EXPECT_DOUBLE_EQ(pUnit->m_fMorale, 1899.0);
    owners.division.m_nUnitCount = 4;
    owners.division.m_pLeader = nullptr;
    pUnit->m_fMorale = 2000.0;
    // The probe has the same owners and starting morale, so ChangeMorale scales the loss alike for
    // both. The match shows that the leaderless unit's whole change is one loss of 50, with no
    // drift of 1 on top.
    CUnit* pProbe = AddUnit(4, 4);
    pProbe->m_fMorale = 2000.0;
    pProbe->ChangeMorale(-50.0);
    pUnit->CheckRout();
    EXPECT_DOUBLE_EQ(pUnit->m_fMorale, pProbe->m_fMorale);
}

TEST_F(UnitThinkTest, AHearteningGeneralRaisesMorale)
{
    CTestCommander general;
    general.m_dwAbilities = 0x40;
    // The general stands under owners of his own, so his ability reaches the unit through the
    // army's general and not through the unit's division commander.
    SUnitOwners generalOwners(9, 0, 0);
    generalOwners.division.m_pCommander = &general;
    auto pGeneral = generalOwners.MakeUnit(0, 1);
    // The army is given a plain pointer, so pGeneral must stay alive until CheckRout has run.
    owners.army.m_pGeneral = pGeneral.get();
    owners.division.m_pLeader = AddUnit(0, 4, CPoint2i(100, 100));
    CUnit* pUnit = AddUnit(3, 4);
    pUnit->m_fMorale = 2000.0;
    CUnit* pProbe = AddUnit(4, 4);
    pProbe->m_fMorale = 2000.0;
    pProbe->ChangeMorale(25.0);
    pUnit->CheckRout();
    EXPECT_DOUBLE_EQ(pUnit->m_fMorale, pProbe->m_fMorale);
}

// --- Cohesion ---

TEST_F(UnitThinkTest, AStrayUnitIsSentBackOnceWithTwoDraws)
{
    owners.division.m_pLeader = AddUnit(0, 4, CPoint2i(100, 100));
    owners.battalion.m_Position = CPoint2i(300, 300);
    owners.battalion.m_OwnGround = CRect2i(-50, -50, 50, 50);
    owners.battalion.m_nLeash = 100;
    // This unit is 200 from the battalion's position and is still tolerated; the stray further
    // down is 650 away.
    CUnit* pNear = AddUnit(3, 4, CPoint2i(500, 300));
    pNear->CheckMoraleAndCohesion();
    EXPECT_TRUE(owners.battalion.m_Orders.empty());
    EXPECT_EQ(pNear->m_nRegroupDelay, 0);

    CUnit* pStray = AddUnit(4, 4, CPoint2i(300, 950));
    // The count is taken after AddUnit, so the two draws belong to the cohesion check alone. The
    // target they scatter stays within 150 of the battalion's position on each axis.
    const int32_t nDraws = MATH_GetRandomCallCount();
    pStray->CheckMoraleAndCohesion();
    EXPECT_EQ(MATH_GetRandomCallCount(), nDraws + 2);
    ASSERT_EQ(owners.battalion.m_Orders.size(), 1u);
    const COrder& order = *owners.battalion.m_Orders[0];
    EXPECT_EQ(order.m_nType, 1);
    EXPECT_LE(std::abs(order.m_ptTarget.x - 300), 150);
    EXPECT_LE(std::abs(order.m_ptTarget.y - 300), 150);
    EXPECT_EQ(order.m_nTargetArmy, -1);
    EXPECT_EQ(order.m_nTargetDivNo, -1);
    EXPECT_EQ(static_cast<int32_t>(order.m_Facing.GetAngle()), 0);
    EXPECT_EQ(owners.battalion.m_nLastBusyFrames, 100);
    // The delay is what keeps a unit that is still far off from adding an order at each check.
    EXPECT_EQ(pStray->m_nRegroupDelay, 50);
    // While the delay runs no second order is given.
    pStray->CheckMoraleAndCohesion();
    EXPECT_EQ(owners.battalion.m_Orders.size(), 1u);
}

TEST_F(UnitThinkTest, ADivisionLeaderHealsByHisCommandersItems)
{
    CTestCommander commander;
    commander.m_dHealing = 30.0;
    // The ordinary unit's division gets the same commander, so the only reason it does not heal is
    // that it is not the leader.
    owners.division.m_pCommander = &commander;
    SUnitOwners leaderOwners(9, 2, 0);
    leaderOwners.division.m_pCommander = &commander;
    // Twenty units keep the remnant loss out, and morale 3000 keeps the leader clear of a rout
    // during the combined check.
    leaderOwners.division.m_nUnitCount = 20;
    auto pLeader = leaderOwners.MakeUnit(0, 1);
    leaderOwners.division.m_pLeader = pLeader.get();
    pLeader->m_fMorale = 3000.0;
    // Fifty points are missing and the commander heals 30, so 20 remain missing. The gap exceeds
    // the healing on purpose: a smaller one would run into the maximum and hide the amount.
    pLeader->m_nHealth = pLeader->GetMaxHealth() - 50;
    pLeader->CheckMoraleAndCohesion();
    EXPECT_EQ(pLeader->GetHealth(), pLeader->GetMaxHealth() - 20);
    EXPECT_EQ(pLeader->GetEmotionKind(), 5);
    EXPECT_EQ(pLeader->GetEmotionTime(), 15);
    // An ordinary unit does not heal.
    CUnit* pUnit = AddUnit(3, 4);
    pUnit->m_nHealth = pUnit->GetMaxHealth() - 50;
    pUnit->CheckMoraleAndCohesion();
    EXPECT_EQ(pUnit->GetHealth(), pUnit->GetMaxHealth() - 50);
}

TEST_F(UnitThinkTest, HeavyRainCoolsATiredUnit)
{
    struct SCase
    {
        int32_t nKind;
        float fPrecipitation;
        int32_t nFatigue;
        int32_t nExpected;
    };
    // The precipitation is compared as a percentage: 0.8 gives 80, above 75, and takes 1 off the
    // fatigue. 0.75 is exact in a float, so the boundary row does not depend on rounding.
    const SCase cases[] = {
        {1, 0.8f, 1000, 999},
        // 75 is not above 75; snow does not cool; a unit at 500 is not tired enough.
        {1, 0.75f, 1000, 1000},
        {2, 0.8f, 1000, 1000},
        {1, 0.8f, 500, 500},
    };
    CUnit* pUnit = AddUnit(3, 4);
    for (const SCase& c : cases)
    {
        field.GetWeather().m_nPrecipKind = c.nKind;
        field.GetWeather().m_Current.m_fPrecipitation = c.fPrecipitation;
        pUnit->m_nFatigue = c.nFatigue;
        pUnit->UpdateFatigue();
        EXPECT_EQ(pUnit->m_nFatigue, c.nExpected) << c.nKind << " " << c.fPrecipitation << " " << c.nFatigue;
    }
}

TEST_F(UnitThinkTest, ARoutAtTheThinkFrightensTheComradesAroundTheUnitAndOnlyThem)
{
    owners.division.m_pLeader = AddUnit(0, 4, CPoint2i(100, 100));
    CUnit* pNear = AddUnit(4, 4, CPoint2i(560, 540));
    CUnit* pFar = AddUnit(5, 4, CPoint2i(800, 800));
    // Twenty tries without a rout have a chance of about one in a million, and the assertion after
    // the loop catches even that.
    bool bRouted = false;
    // A unit at health one routs on about half the draws: a few tries see a rout.
    for (int32_t i = 0; i < 20 && !bRouted; ++i)
    {
        CUnit* pUnit = AddUnit(3, 4, CPoint2i(500, 500));
        pUnit->m_nHealth = 1;
        pUnit->m_fMorale = 3000.0;
        pUnit->m_bReplanRoute = false;
        // Both morales are reset on each try, so a drop seen after the loop comes from the try
        // that routed. pNear is 60 and 40 off, inside the reach of 100, and pFar is 300 off on
        // both axes.
        pNear->m_fMorale = 2000.0;
        pFar->m_fMorale = 2000.0;
        pUnit->Think();
        bRouted = pUnit->GetActionType() == ACTION_FLEE;
        if (!bRouted)
        {
            EXPECT_EQ(pNear->m_fMorale, 2000.0);
            EXPECT_TRUE(pUnit->m_lstNeighbours.IsEmpty()) << "a unit that follows no one keeps no neighbours";
        }
        // The tried unit leaves the cells so that the next one, placed on the same spot, does not
        // find it as a comrade. The vector still owns it.
        field.UpdateUnitCells(CRect2i(-1000, -1000, -1000, -1000), pUnit);
    }
    ASSERT_TRUE(bRouted);
    EXPECT_LT(pNear->m_fMorale, 2000.0);
    EXPECT_EQ(pFar->m_fMorale, 2000.0);
}

TEST_F(UnitThinkTest, AFollowerKeepsTheComradesAroundItFromItsThink)
{
    owners.division.m_pLeader = AddUnit(0, 4, CPoint2i(100, 100));
    CUnit* pNear = AddUnit(4, 4, CPoint2i(560, 540));
    AddUnit(5, 4, CPoint2i(800, 800));
    CUnit* pUnit = AddUnit(3, 4, CPoint2i(500, 500));
    pUnit->m_bReplanRoute = false;
    pUnit->Think();
    EXPECT_TRUE(pUnit->m_lstNeighbours.IsEmpty());
    // A held unit keeps the follow unit it has; its steering reads the neighbours until its next think.
    pUnit->m_bHeld = true;
    // The first think left the list empty because there was no one to follow. Only the hold and
    // the follow unit change before the second, so they are what makes the unit keep its
    // neighbours.
    pUnit->m_pFollowUnit = pNear;
    pUnit->Think();
    ASSERT_EQ(pUnit->m_lstNeighbours.GetCount(), 1);
    EXPECT_EQ(pUnit->m_lstNeighbours.GetAt(0), pNear);
}

TEST_F(UnitThinkTest, TheStepSendsTheClashAndTheStepSoundsToAViewWhenOneIsSet)
{
    // Records the sound numbers in the order they are played and ignores the place.
    class CRecordingView : public CBattlefieldView
    {
    public:
        void PlaySoundAt(int32_t nSoundID, const CPoint2i&) override { m_Sounds.push_back(nSoundID); }
        std::vector<int32_t> m_Sounds;
    };
    // One row is one step of a fresh unit. Unit numbers 3 and 4 sit on either side of the line
    // between front and rear clash sounds, and the empty list of the last row demands silence.
    struct SCase
    {
        int32_t nUnitNo;
        int32_t nKind;
        int32_t nAction;
        bool bWalks;
        std::vector<int32_t> expected;
    };
    // The front units of a battalion clash with one sound, the others with another; a walker's step
    // sounds by its kind (a charging rider's hooves apart).
    const SCase cases[] = {
        {3, 4, ACTION_MELEE, false, {9}},
        {4, 4, ACTION_MELEE, false, {10}},
        {7, 4, 0, true, {14}},
        {7, 1, ACTION_CHARGE, true, {11}},
        {7, 1, 0, true, {13}},
        {7, 5, 0, true, {12}},
        {7, 4, ACTION_NONE, false, {}},
    };
    CRecordingView view;
    for (const SCase& c : cases)
    {
        CUnit* pUnit = AddUnit(c.nUnitNo, c.nKind, CPoint2i(300, 300));
        pUnit->m_Action.SetType(c.nAction);
        pUnit->m_Action.m_bMove = c.bWalks;
        // The goal is 600 away, far more than one step, so a walking unit is still under way when
        // its step sounds.
        pUnit->m_Action.m_ptDestination = CPoint2i(300, 900);
        // A step off the unit's tick and far from the enemy: its behaviour does not run.
        g_nFrame = 11;
        field.SetView(&view);
        view.m_Sounds.clear();
        pUnit->Action();
        field.SetView(nullptr);
        EXPECT_EQ(view.m_Sounds, c.expected) << c.nUnitNo << " kind " << c.nKind << " action " << c.nAction;
        // The unit must be out of the cells before pop_back frees it, and it is the last element
        // because each row adds just one. Otherwise the next row would step beside a dangling
        // entry.
        field.UpdateUnitCells(CRect2i(-1000, -1000, -1000, -1000), pUnit);
        units.pop_back();
    }
}
