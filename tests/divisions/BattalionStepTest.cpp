// The battalion's step: its slot among the simulation steps, the summary of its units, the hold of
// a reaction order, and the order handling that returns to the standing order or settles into a
// stance with one report to the division.
#include "divisions/BattActionTypes.h"
#include "divisions/BattalionFixtures.h"

#include "foundation/BattleGlobals.h"

#include <gtest/gtest.h>

namespace
{
// A division that counts the battalion's reports and can keep its battalions waiting off the field.
class CStepTestDivision : public CTestBattalionDivision
{
public:
    int32_t GetArrivalFrame() const override { return m_nArrivalFrame; }
    bool IsActionReached() const override { return m_bActionReached; }
    void CheckActionDone() override { ++m_nReports; }

    int32_t m_nArrivalFrame = -1;
    bool m_bActionReached = false;
    int32_t m_nReports = 0;
};

struct SStepOwners : SBattalionOwners
{
    SStepOwners()
    {
        stepDivision.m_pArmy = &army;
        stepDivision.m_nNo = 1;
    }

    std::unique_ptr<CBattalion> Make(int32_t nBattalionNo, int32_t nType, int32_t nUnits,
                                     CPoint2i position = CPoint2i(1000, 1000))
    {
        auto pBattalion = MakeBattalion(nBattalionNo, nType, nUnits, position);
        pBattalion->m_pDivision = &stepDivision;
        return pBattalion;
    }

    CStepTestDivision stepDivision;
};

// Runs the battalion's step for the simulation steps [nFrom, nTo).
void RunSteps(CBattalion& battalion, int32_t nFrom, int32_t nTo)
{
    for (g_nFrame = nFrom; g_nFrame < nTo; ++g_nFrame)
        battalion.Action();
    g_nFrame = 0;
}

class BattalionStepTest : public testing::Test
{
protected:
    void TearDown() override { g_nFrame = 0; }
    SStepOwners owners;
};
} // namespace

// The step tick counts the battalion's own steps only: battalion 2 works on steps 2, 10, 18, ...,
// battalion 0 on 0, 8, 16, ...
TEST_F(BattalionStepTest, ABattalionWorksOnTheStepsOfItsNumberOnly)
{
    struct SCase
    {
        int32_t nBattalionNo;
        int32_t nEndStep;
        int32_t nExpectedSteps;
    };
    for (const SCase& c : {SCase{2, 2, 0}, SCase{2, 3, 1}, SCase{2, 10, 1}, SCase{2, 11, 2}, SCase{2, 19, 3},
                           SCase{0, 1, 1}, SCase{0, 17, 3}})
    {
        SCOPED_TRACE(testing::Message() << "battalion " << c.nBattalionNo << " before step " << c.nEndStep);
        auto pBattalion = owners.Make(c.nBattalionNo, 0, 1);
        RunSteps(*pBattalion, 0, c.nEndStep);
        EXPECT_EQ(pBattalion->m_nStepTick, c.nExpectedSteps);
    }
}

// The hold runs down by one per battalion step while the units are still on their way.
TEST_F(BattalionStepTest, TheHoldOfAReactionRunsDownOnTheBattalionsSteps)
{
    auto pBattalion = owners.Make(1, 0, 3);
    for (CUnit* pUnit : pBattalion->m_Units)
        pUnit->m_bHeld = false;
    pBattalion->m_nHoldCounter = 2;
    RunSteps(*pBattalion, 0, 2);
    EXPECT_EQ(pBattalion->m_nHoldCounter, 1);
    EXPECT_TRUE(pBattalion->m_bHolding);
    RunSteps(*pBattalion, 2, 10);
    EXPECT_EQ(pBattalion->m_nHoldCounter, 0);
    EXPECT_TRUE(pBattalion->m_bHolding);
    RunSteps(*pBattalion, 10, 18);
    EXPECT_FALSE(pBattalion->m_bHolding);
}

TEST_F(BattalionStepTest, ABattalionOfADivisionNotYetArrivedOnlyRefreshesItsPosition)
{
    auto pBattalion = owners.Make(1, 0, 1);
    owners.stepDivision.m_nArrivalFrame = 400;
    pBattalion->m_nHoldCounter = 5;
    pBattalion->m_ptPosition = CPoint2i(0, 0);
    g_nFrame = 0;
    EXPECT_TRUE(pBattalion->Action());
    EXPECT_EQ(pBattalion->m_ptPosition, pBattalion->GetUnitsCentre());
    g_nFrame = 1;
    EXPECT_FALSE(pBattalion->Action());
    EXPECT_EQ(pBattalion->m_nHoldCounter, 5);
    EXPECT_EQ(pBattalion->m_nStepTick, 0);
}

TEST_F(BattalionStepTest, AnEliminatedBattalionDoesNoWorkOnItsSteps)
{
    auto pBattalion = owners.Make(0, 0, 2);
    pBattalion->m_bEliminated = true;
    g_nFrame = 8;
    EXPECT_FALSE(pBattalion->Action());
    g_nFrame = 9;
    EXPECT_TRUE(pBattalion->Action());
}

// A fifth of the living units running makes the battalion count as running.
TEST_F(BattalionStepTest, TheBattalionRunsWhenAFifthOfItsLivingUnitsRun)
{
    struct SCase
    {
        int32_t nUnits;
        int32_t nDead;
        int32_t nRunning;
        bool bRunning;
    };
    for (const SCase& c : {SCase{3, 0, 1, true}, SCase{6, 0, 1, false}, SCase{6, 3, 1, true}, SCase{5, 0, 1, true},
                           SCase{2, 2, 0, false}})
    {
        SCOPED_TRACE(testing::Message() << c.nUnits << " units, " << c.nDead << " dead, " << c.nRunning << " running");
        auto pBattalion = owners.Make(0, 0, c.nUnits);
        for (int32_t i = 0; i < c.nRunning; ++i)
            pBattalion->m_Units.GetAt(i)->m_bRunning = true;
        for (int32_t i = 0; i < c.nDead; ++i)
            pBattalion->m_Units.GetAt(c.nUnits - 1 - i)->m_bAlive = false;
        pBattalion->UpdateSituation();
        EXPECT_EQ(pBattalion->m_bUnitsRunning, c.bRunning);
        EXPECT_EQ(pBattalion->m_bHasLivingUnits, c.nDead < c.nUnits);
    }
}

// The battalion's own step counts its living and running units as the summary does, those waiting
// to regroup included.
TEST_F(BattalionStepTest, TheStepCountsRunningUnitsAsTheSummaryDoes)
{
    struct SCase
    {
        bool bFirstAlive;
        int32_t nFirstRegroupDelay;
        bool bRunning;
    };
    for (const SCase& c : {SCase{true, 3, true}, SCase{false, 0, false}, SCase{true, 0, true}})
    {
        SCOPED_TRACE(testing::Message() << "alive " << c.bFirstAlive << ", delay " << c.nFirstRegroupDelay);
        auto pStepped = owners.Make(0, 0, 5);
        auto pSummed = owners.Make(0, 0, 5);
        for (CBattalion* pBattalion : {pStepped.get(), pSummed.get()})
        {
            CUnit* pFirst = pBattalion->m_Units.GetAt(0);
            pFirst->m_bRunning = true;
            pFirst->m_bAlive = c.bFirstAlive;
            pFirst->m_nRegroupDelay = c.nFirstRegroupDelay;
        }
        RunSteps(*pStepped, 0, 1);
        pSummed->UpdateSituation();
        EXPECT_EQ(pStepped->m_bUnitsRunning, c.bRunning);
        EXPECT_EQ(pSummed->m_bUnitsRunning, c.bRunning);
        EXPECT_TRUE(pStepped->m_bHasLivingUnits);
    }
}

TEST_F(BattalionStepTest, TheHostileThresholdIsAThirdOfTheUnitsAndAtLeastOne)
{
    for (const auto& [nUnits, nThreshold] : {std::pair{1, 1}, {2, 1}, {5, 1}, {6, 2}, {20, 6}})
    {
        auto pBattalion = owners.Make(0, 0, nUnits);
        pBattalion->UpdateSituation();
        EXPECT_EQ(pBattalion->m_nHostileThreshold, nThreshold) << nUnits;
    }
}

TEST_F(BattalionStepTest, TheTrailOfABattalionStandingStillHoldsOnePoint)
{
    auto pBattalion = owners.Make(0, 0, 1);
    for (int32_t i = 0; i < 10; ++i)
        pBattalion->UpdateSituation();
    EXPECT_EQ(pBattalion->m_Trail.GetCount(), 1);
}

TEST_F(BattalionStepTest, TheTrailGainsAPointPerLongMoveAndKeepsTheLastTwenty)
{
    auto pBattalion = owners.Make(0, 0, 1);
    for (int32_t i = 0; i < 30; ++i)
    {
        pBattalion->m_ptPosition = CPoint2i(1000 + 250 * i, 1000);
        pBattalion->UpdateSituation();
        EXPECT_EQ(pBattalion->m_Trail.GetCount(), std::min(i + 1, 20));
    }
    EXPECT_EQ(pBattalion->m_Trail.GetFirst(), CPoint2i(1000 + 250 * 10, 1000));
    EXPECT_EQ(pBattalion->m_Trail.GetLast(), CPoint2i(1000 + 250 * 29, 1000));
}

// A move of exactly 200 adds nothing; the trail grows only beyond it.
TEST_F(BattalionStepTest, TheTrailIgnoresMovesOfTwoHundredOrLess)
{
    auto pBattalion = owners.Make(0, 0, 1);
    pBattalion->UpdateSituation();
    pBattalion->m_ptPosition = CPoint2i(pBattalion->m_ptPosition.x + 200, pBattalion->m_ptPosition.y);
    pBattalion->UpdateSituation();
    EXPECT_EQ(pBattalion->m_Trail.GetCount(), 1);
    pBattalion->m_ptPosition = CPoint2i(pBattalion->m_ptPosition.x + 1, pBattalion->m_ptPosition.y);
    pBattalion->UpdateSituation();
    EXPECT_EQ(pBattalion->m_Trail.GetCount(), 2);
}

TEST_F(BattalionStepTest, TheMissileHitsFallEveryFifthBattalionStep)
{
    auto pBattalion = owners.Make(0, 0, 1);
    pBattalion->m_nRecentMissileHits = 3;
    RunSteps(*pBattalion, 0, 8 * 4);
    EXPECT_EQ(pBattalion->m_nRecentMissileHits, 3);
    EXPECT_EQ(pBattalion->m_nStepTick, 4);
    RunSteps(*pBattalion, 32, 33);
    EXPECT_EQ(pBattalion->m_nRecentMissileHits, 2);
    EXPECT_EQ(pBattalion->m_nStepTick, 0);
}

// The movement mode of a leg follows the action type and, for attacks, the battalion type.
TEST_F(BattalionStepTest, TheMovementModeFollowsTheActionAndTheBattalionType)
{
    struct SCase
    {
        int32_t nBattalionType;
        int32_t nActionType;
        bool bReplace;
        int32_t nMode;
    };
    for (const SCase& c :
         {SCase{0, BATT_ATTACK, false, 1}, SCase{7, BATT_SPECIAL_ADVANCE, false, 1}, SCase{3, BATT_ATTACK, false, 11},
          SCase{6, BATT_DIVISION_DEFEND, false, 11}, SCase{5, BATT_ATTACK, true, 1}, SCase{5, BATT_ATTACK, false, 0},
          SCase{0, BATT_CHARGE, false, 2}, SCase{3, BATT_CHARGE, false, 11}, SCase{1, BATT_DEFEND, false, 11},
          SCase{1, BATT_REGROUP, true, 0}, SCase{1, BATT_MOVE, true, 0}, SCase{2, BATT_STAND_GUARD, false, 3},
          SCase{2, BATT_RETREAT, false, 5}, SCase{2, 0x4000, true, 1}, SCase{2, 0x40000, false, 0}})
    {
        auto pBattalion = owners.Make(0, c.nBattalionType, 1);
        EXPECT_EQ(pBattalion->GetMovementMode(c.nActionType, c.bReplace), c.nMode)
            << "type " << c.nBattalionType << " action " << c.nActionType;
    }
}

// With nothing left to do the battalion takes the stance of its standing order: 0x800 for stand
// guard, 2 for the attacks, 8 otherwise.
TEST_F(BattalionStepTest, TheStanceFollowsTheStandingOrder)
{
    for (const auto& [nStanding, nStance] : {std::pair{BATT_SPECIAL_ADVANCE, BATT_ATTACK},
                                             {ORDER_MOVE, BATT_DEFEND},
                                             {BATT_STAND_GUARD, BATT_STAND_GUARD},
                                             {BATT_ATTACK, BATT_ATTACK},
                                             {BATT_REGROUP, BATT_DEFEND}})
    {
        auto pBattalion = owners.Make(0, 0, 3);
        pBattalion->m_StandingOrder.m_nType = nStanding;
        pBattalion->m_Action.SetType(nStance);
        pBattalion->m_bArrivalReported = false;
        pBattalion->SetOrder(nullptr, false);
        EXPECT_EQ(pBattalion->m_Action.GetType(), nStance) << nStanding;
        EXPECT_TRUE(pBattalion->m_bArrivalReported) << nStanding;
    }
}

// The battalion tells its division once that it is done; later calls report nothing more.
TEST_F(BattalionStepTest, ABattalionOutOfWorkReportsToItsDivisionOnce)
{
    auto pBattalion = owners.Make(0, 0, 3);
    pBattalion->m_StandingOrder.m_nType = ORDER_MOVE;
    pBattalion->m_Action.SetType(BATT_DEFEND);
    pBattalion->m_bArrivalReported = false;
    pBattalion->m_nHoldCounter = 7;
    pBattalion->m_bHolding = true;
    pBattalion->SetOrder(nullptr, false);
    pBattalion->SetOrder(nullptr, false);
    pBattalion->SetOrder(nullptr, false);
    EXPECT_EQ(owners.stepDivision.m_nReports, 1);
    EXPECT_FALSE(pBattalion->m_bHolding);
    EXPECT_EQ(pBattalion->m_nHoldCounter, 0);
}

TEST_F(BattalionStepTest, OrdersToABattalionWithoutUnitsAbleToActAreDeleted)
{
    auto pBattalion = owners.Make(0, 0, 2);
    for (CUnit* pUnit : pBattalion->m_Units)
        pUnit->m_bAlive = false;
    pBattalion->m_bGaveUp = true;
    pBattalion->SetOrder(new COrder(__LINE__, __FILE__, BATT_ATTACK, CPoint2i(2000, 2000), -1, COrientation()), true);
    EXPECT_TRUE(pBattalion->m_PendingOrders.IsEmpty());
    EXPECT_TRUE(pBattalion->m_bGaveUp);
}

TEST_F(BattalionStepTest, TheEnemySearchOfShakenOrTiredUnitsDoesNothing)
{
    struct SCase
    {
        int32_t nMorale;
        int32_t nFatigue;
        bool bMayCharge;
        bool bHolding;
    };
    for (const SCase& c : {SCase{699, 0, true, false}, SCase{5000, 6001, true, false}, SCase{5000, 0, false, false},
                           SCase{5000, 0, true, true}})
    {
        auto pBattalion = owners.Make(0, 0, 3);
        for (CUnit* pUnit : pBattalion->m_Units)
        {
            pUnit->m_fMorale = c.nMorale;
            pUnit->m_nFatigue = c.nFatigue;
        }
        pBattalion->m_bMayCharge = c.bMayCharge;
        pBattalion->m_bHolding = c.bHolding;
        const int32_t nActionBefore = pBattalion->m_Action.GetType();
        EXPECT_FALSE(pBattalion->SearchAndCharge()) << c.nMorale << " " << c.nFatigue;
        EXPECT_EQ(pBattalion->m_Action.GetType(), nActionBefore);
        EXPECT_EQ(pBattalion->m_nHoldCounter, 0);
    }
}

// The reactions hold for their number of battalion steps; the defence does not return to the
// standing order afterwards.
TEST_F(BattalionStepTest, TheReactionsSetTheirHolds)
{
    auto pBattalion = owners.Make(0, 0, 3);
    EXPECT_TRUE(pBattalion->RegroupAtPoint(CPoint2i(1500, 1500)));
    EXPECT_EQ(pBattalion->m_nHoldCounter, 100);
    EXPECT_TRUE(pBattalion->m_bHolding);
    EXPECT_TRUE(pBattalion->m_bResumeStandingOrder);
    // A held battalion takes no second reaction of these.
    EXPECT_FALSE(pBattalion->RegroupAtPoint(CPoint2i(1600, 1600)));
    EXPECT_FALSE(pBattalion->RejoinDivision());
    EXPECT_FALSE(pBattalion->ChargeFront());
    EXPECT_EQ(pBattalion->m_nHoldCounter, 100);
    // The defence is taken whatever the hold.
    EXPECT_TRUE(pBattalion->DefendPoint(CPoint2i(1200, 1200)));
    EXPECT_EQ(pBattalion->m_nHoldCounter, 200);
    EXPECT_FALSE(pBattalion->m_bResumeStandingOrder);
}

TEST_F(BattalionStepTest, TheRejoinOrderLeadsToTheDivisionsPosition)
{
    auto pBattalion = owners.Make(0, 0, 3);
    owners.stepDivision.m_Position = CPoint2i(2500, 900);
    EXPECT_TRUE(pBattalion->RejoinDivision());
    EXPECT_EQ(pBattalion->m_nHoldCounter, 100);
    EXPECT_TRUE(pBattalion->m_bResumeStandingOrder);
}

// The far front's centre is remembered, but the enemy search sees only the enemies far ahead now:
// with none there it sees no centre (and turns to those near ahead).
TEST_F(BattalionStepTest, TheEnemySearchSeesNoStaleFarFrontCentre)
{
    auto pBattalion = owners.Make(0, 0, 3);
    auto pEnemies = owners.Make(1, 0, 2, CPoint2i(1400, 1000));
    const CPoint2i stale(9000, 9000);
    pBattalion->m_ptFarFrontEnemyCentre = stale;
    CUnit* pSeen = pEnemies->m_Units.GetAt(0);
    ASSERT_NE(pSeen, nullptr);
    EXPECT_EQ(pBattalion->RefreshFarFrontEnemyCentre(), CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT));
    EXPECT_EQ(pBattalion->m_ptFarFrontEnemyCentre, stale);
    // Seen far ahead, the enemy's centre is taken and kept.
    pBattalion->m_aHostileUnits[3][0].AddTail(pSeen);
    EXPECT_EQ(pBattalion->RefreshFarFrontEnemyCentre(), pSeen->GetPosition());
    EXPECT_EQ(pBattalion->m_ptFarFrontEnemyCentre, pSeen->GetPosition());
}
