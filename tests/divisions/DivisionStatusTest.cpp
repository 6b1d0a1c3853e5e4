// A division's per-think refresh, its losses, and the queries whose edges matter: the engagement
// tallies, the default action types, the strength ratio before it has a base, formation variants.
#include "DivisionFixtures.h"

#include "divisions/Battalion.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

namespace
{
// Makes the first nCount units flee, counted across all battalions, and resets the rest. A second
// call therefore replaces the first one's state and does not add to it.
void SetFleeing(CDivision& division, int32_t nCount)
{
    int32_t i = 0;
    for (CBattalion* pBattalion : division.m_BattList)
        for (CUnit* pUnit : pBattalion->m_Units)
            pUnit->m_Action.SetType(i++ < nCount ? 5 : 0);
}

TEST(DivisionStatusTest, FleeingShareSetsAndClearsTheFleeingBits)
{
    SDivisionOwners owners;
    std::unique_ptr<CDivision> pDivision = owners.MakeDivision(1, 0, 10);
    CDivision& division = *pDivision;
    // 8 of 10 units: 8 / 11 is above 0.7.
    SetFleeing(division, 8);
    division.UpdateStatus();
    EXPECT_EQ(division.m_dwFlags & 0x108u, 0x108u);
    // 7 of 10: 7 / 11 is not; the lasting bit stays.
    SetFleeing(division, 7);
    division.UpdateStatus();
    // Bit 0x8 follows the present share and goes out again, while 0x100 stays once it has been
    // set.
    EXPECT_EQ(division.m_dwFlags & 0x108u, 0x100u);
    EXPECT_TRUE(division.m_bHasLivingBattalions);
}

struct STimerCase
{
    int32_t nFalseCommand, nParalyse, nLureOut;
    int32_t nAfterFalseCommand, nAfterParalyse, nAfterLureOut;
    std::vector<DWORD> messages;
    bool bTargetKept;
};

class DivisionTimerTest : public ::testing::TestWithParam<STimerCase>
{
};

// A running timer loses one per update and reports when it gets from 1 to 0; a timer already at 0
// stays there silently. The end of any one of the three also drops the target division, even if
// another timer is still running.
TEST_P(DivisionTimerTest, AbilityTimersRunDownAndEndWithAMessage)
{
    const STimerCase& c = GetParam();
    SDivisionOwners owners;
    std::unique_ptr<CDivision> pDivision = owners.MakeDivision(1, nullptr);
    std::unique_ptr<CDivision> pTarget = owners.MakeDivision(2, nullptr);
    CDivision& division = *pDivision;
    division.m_pTargetDivision = pTarget.get();
    division.m_nFalseCommandTimer = c.nFalseCommand;
    division.m_nParalyzeTimer = c.nParalyse;
    division.m_nLureOutTimer = c.nLureOut;
    division.UpdateStatus();
    EXPECT_EQ(division.m_nFalseCommandTimer, c.nAfterFalseCommand);
    EXPECT_EQ(division.m_nParalyzeTimer, c.nAfterParalyse);
    EXPECT_EQ(division.m_nLureOutTimer, c.nAfterLureOut);
    std::vector<DWORD> messages;
    for (const CTestDivisionArmy::SMessage& m : owners.army.m_Messages)
    {
        EXPECT_EQ(m.m_nIndex, 3);
        EXPECT_EQ(m.m_pDivision, &division);
        messages.push_back(m.m_dwAbilityBit);
    }
    // Compares the whole list, so a missing, doubled or extra message fails too. The false command
    // and paralysis timers both report 0x200, the lure timer 0x100.
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(division.m_pTargetDivision != nullptr, c.bTargetKept);
}

INSTANTIATE_TEST_SUITE_P(Cases, DivisionTimerTest,
                         ::testing::Values(STimerCase{0, 0, 0, 0, 0, 0, {}, true},
                                           STimerCase{5, 2, 9, 4, 1, 8, {}, true},
                                           STimerCase{1, 0, 0, 0, 0, 0, {0x200}, false},
                                           STimerCase{0, 1, 3, 0, 0, 2, {0x200}, false},
                                           STimerCase{0, 0, 1, 0, 0, 0, {0x100}, false}));

TEST(DivisionStatusTest, CountdownsClearBusyAndTimedStatus)
{
    SDivisionOwners owners;
    std::unique_ptr<CDivision> pDivision = owners.MakeDivision(1, nullptr);
    CDivision& division = *pDivision;
    division.m_bBusy = true;
    division.m_dwStatusFlags = CDivision::STATUS_BUSY | CDivision::STATUS_TIMED;
    division.m_nBusyCountdown = 1;
    division.m_nStatusCountdown = 0;
    division.UpdateStatus();
    // The first update takes the countdown from 1 to 0 but leaves the division busy; the next one
    // finds 0 and clears both the flag and the status bit. The timed status started at 0 and so is
    // gone after the first update.
    EXPECT_TRUE(division.m_bBusy);
    EXPECT_EQ(division.m_nBusyCountdown, 0);
    EXPECT_EQ(division.m_dwStatusFlags, CDivision::STATUS_BUSY);
    division.UpdateStatus();
    EXPECT_FALSE(division.m_bBusy);
    EXPECT_EQ(division.m_dwStatusFlags, 0u);
}

struct SEngagedCase
{
    int32_t nHostiles, nFriends;
    DWORD dwStatus;
    bool bEngaged;
};

class DivisionEngagedTest : public ::testing::TestWithParam<SEngagedCase>
{
};

TEST_P(DivisionEngagedTest, EngagedAroundByTheOwnGroundTallies)
{
    const SEngagedCase& c = GetParam();
    SDivisionOwners owners;
    std::unique_ptr<CDivision> pDivision = owners.MakeDivision(1, nullptr);
    CDivision& division = *pDivision;
    // Owns the units, as the division's lists are given raw pointers, so it has to live until the
    // last query.
    std::vector<std::unique_ptr<CUnit>> units;
    for (int32_t i = 0; i < c.nHostiles + c.nFriends; ++i)
    {
        units.push_back(std::make_unique<CUnit>(i, nullptr, CPoint2i(0, 0), COrientation(), 0, nullptr));
        // Spread over the three parts of the own ground.
        CUnitList(&lists)[CDivision::PERIMETER_COUNT][CDivision::PERIMETER_PARTS] =
            i < c.nHostiles ? division.m_aHostileUnits : division.m_aFriendlyUnits;
        // Row 1 is the own ground. The remainder deals the units out in turn: 14 hostiles land as
        // 5, 5 and 4, so a query that misses a part gets a wrong total.
        lists[1][i % 3].AddTail(units.back().get());
    }
    division.m_dwStatusFlags = c.dwStatus;
    EXPECT_EQ(division.IsEngagedAround(), c.bEngaged) << c.nHostiles << " " << c.nFriends;
    EXPECT_EQ(division.CountHostilesOnOwnGround(), c.nHostiles);
    // The comparison is strict: 14 hostiles are more than 13 but not more than 14.
    EXPECT_TRUE(division.HasMoreHostilesAround(c.nHostiles - 1));
    EXPECT_FALSE(division.HasMoreHostilesAround(c.nHostiles));
    // Nothing was put into the other rows, so however many hostiles stand on the own ground, the
    // front does not count as engaged.
    EXPECT_FALSE(division.IsEngagedAhead());
}

// The pairs sit on the limits: 14 hostiles engage against up to 35 friends, 15 against up to 70,
// and without friends it takes 3. Status 0x100 or 0x1 makes a single hostile enough against 50
// friends, but with no hostile at all the status alone does not engage.
INSTANTIATE_TEST_SUITE_P(Cases, DivisionEngagedTest,
                         ::testing::Values(SEngagedCase{14, 35, 0, true}, SEngagedCase{14, 36, 0, false},
                                           SEngagedCase{15, 70, 0, true}, SEngagedCase{15, 71, 0, false},
                                           SEngagedCase{2, 0, 0, false}, SEngagedCase{3, 0, 0, true},
                                           SEngagedCase{1, 50, 0x100, true}, SEngagedCase{1, 50, 0x1, true},
                                           SEngagedCase{0, 0, 0x101, false}));

TEST(DivisionQueriesTest, DefaultActionTypes)
{
    // Pairs of order and default action. Orders without a pairing of their own, such as -1, get
    // 128.
    const std::pair<int32_t, int32_t> cases[] = {{1, 2},     {2, 2},    {4, 512},   {8, 512},   {16, 512}, {32, 512},
                                                 {512, 512}, {64, 128}, {128, 128}, {256, 128}, {-1, 128}};
    for (const auto& [nOrder, nAction] : cases)
        EXPECT_EQ(CDivision::GetDefaultActionType(nOrder), nAction) << nOrder;
}

TEST(DivisionQueriesTest, StrengthRatioIsZeroWithoutInitialStrength)
{
    SDivisionOwners owners;
    std::unique_ptr<CDivision> pDivision = owners.MakeDivision(1, 0, 10);
    CDivision& division = *pDivision;
    EXPECT_EQ(division.GetStrengthRatio(false), 0.0);
    EXPECT_TRUE(division.IsBelowStrength(0.5));
    // Below is meant strictly: a ratio of 0 is not below 0.
    EXPECT_FALSE(division.IsBelowStrength(0.0));
    // By units: the units not lost over all units.
    EXPECT_EQ(division.GetStrengthRatio(true), 1.0);
    (*division.m_BattList.begin())->m_nUnitCount = 4;
    EXPECT_DOUBLE_EQ(division.GetStrengthRatio(true), 0.4);
    EXPECT_EQ(owners.MakeDivision(2, nullptr)->GetStrengthRatio(true), 0.0);
}

TEST(DivisionQueriesTest, ReinforcementCollapsesAtThirtyPercent)
{
    for (int32_t nDivNo : {1, 12})
    {
        SDivisionOwners owners;
        std::unique_ptr<CDivision> pDivision = owners.MakeDivision(nDivNo, 0, 10);
        CDivision& division = *pDivision;
        division.StoreInitialStrength();
        const int32_t nStrength = division.GetStrength(true, true);
        // With a strength of 0 the multiplied base would be 0 as well, and the share below would
        // mean nothing.
        ASSERT_GT(nStrength, 0);
        // A third more than 3.33 times the strength left: below 30 %.
        division.m_nInitialStrength = nStrength * 4;
        // No losses are applied, so the outcome rests on the stored base alone: at the same 25 %
        // number 12 is struck out and number 1 fights on.
        division.ApplyCasualties(0.0, 0.0);
        EXPECT_EQ(division.m_bEliminated, nDivNo >= 12) << nDivNo;
        EXPECT_EQ(division.m_bHasBattalionsInField, nDivNo < 12) << nDivNo;
    }
}

TEST(DivisionQueriesTest, ReadinessIsTheShareOfTheLivingAbleToFight)
{
    // Units regrouping and dead ones, out of one battalion of 10: the ready share of the living.
    struct SCase
    {
        int32_t nRegrouping, nDead;
        double dReadiness;
    };
    for (const SCase& c : {SCase{0, 0, 1.0}, SCase{3, 0, 0.7}, SCase{2, 1, 7.0 / 9.0}, SCase{10, 0, 0.0}})
    {
        SDivisionOwners owners;
        std::unique_ptr<CDivision> pDivision = owners.MakeDivision(1, 0, 10);
        CBattalion& battalion = **pDivision->m_BattList.begin();
        ASSERT_EQ(battalion.m_Units.GetCount(), 10);
        int32_t i = 0;
        for (CUnit* pUnit : battalion.m_Units)
        {
            // Order in the list: first the regrouping units, which are alive, then the dead, then
            // the ready ones. For {2, 1} units 0 and 1 regroup, unit 2 is dead and 3 to 9 are
            // ready, which gives 7 of 9 living.
            pUnit->m_bAlive = i >= c.nRegrouping + c.nDead || i < c.nRegrouping;
            pUnit->m_nRegroupDelay = i < c.nRegrouping ? 5 : 0;
            ++i;
        }
        EXPECT_DOUBLE_EQ(pDivision->CalculateReadiness(), c.dReadiness) << c.nRegrouping << " " << c.nDead;
        // A battalion struck out of the battle counts for nothing.
        battalion.m_bEliminated = true;
        // The units are unchanged since the check before, so the drop to 0 comes from the
        // battalion's flag alone.
        EXPECT_EQ(pDivision->CalculateReadiness(), 0.0);
    }
}

TEST(DivisionQueriesTest, FormationVariantOfAnUnknownIdIsNull)
{
    SDivisionOwners owners;
    std::unique_ptr<CDivision> pDivision = owners.MakeDivision(1, nullptr);
    EXPECT_EQ(pDivision->GetFormationVariant(false, 99, true), nullptr);
    // -1 asks for no particular formation and gives the same one as its proper id, whereas the
    // unknown id 99 gives null, which callers have to expect.
    EXPECT_EQ(pDivision->GetFormationVariant(false, -1, true), owners.GetFormation());
    EXPECT_EQ(pDivision->GetFormationVariant(false, SDivisionOwners::FORMATION_ID, true), owners.GetFormation());
}

TEST(DivisionQueriesTest, LastBattalionLostReportsTheDivisionOnce)
{
    SDivisionOwners owners;
    std::unique_ptr<CDivision> pDivision = owners.MakeDivision(1, 0, 10);
    CDivision& division = *pDivision;
    CBattalion* pBattalion = *division.m_BattList.begin();
    pBattalion->m_bHasLivingUnits = false;
    division.OnBattalionEliminated(pBattalion);
    // The repeated report has to change nothing: the count stays at 0 and does not go to -1, and
    // the army hears of the division once.
    division.OnBattalionEliminated(pBattalion);
    EXPECT_TRUE(pBattalion->m_bEliminated);
    EXPECT_EQ(division.m_nBattalionCount, 0);
    EXPECT_FALSE(division.m_bHasLivingBattalions);
    EXPECT_TRUE(division.m_bEliminated);
    ASSERT_EQ(owners.army.m_Eliminated.size(), 1u);
    EXPECT_EQ(owners.army.m_Eliminated[0], &division);
}
} // namespace
