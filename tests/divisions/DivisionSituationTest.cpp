// The division's situation check: when it looks at nothing, and the countdown after a fall-back.
#include "DivisionFixtures.h"

#include "divisions/Battalion.h"
#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <cmath>

// Each row gives the state before one check and the two counters after it. With the engage counter
// at -1, a countdown of 2 drops to 1 and changes nothing else, while a countdown of 0 drops to -1
// and sets the engage counter back to 0.
TEST(DivisionSituation, FallBackCountdownRunsEvenUnderARetreatOrder)
{
    const struct
    {
        bool bShaken;
        bool bEliminated;
        bool bLiving;
        int32_t nEngage;
        int32_t nCountdown;
        int32_t nEngageAfter;
        int32_t nCountdownAfter;
    } cases[] = {
        // A fallen-back division counts down; below 0 it may be engaged again.
        {false, false, true, -1, 0, 0, -1},
        {false, false, true, -1, 2, -1, 1},
        // Engaged divisions do not count down.
        {false, false, true, 5, 2, 5, 2},
        // Shaken, eliminated or without living battalions: nothing is looked at.
        {true, false, true, -1, 0, -1, 0},
        {false, true, true, -1, 0, -1, 0},
        {false, false, false, -1, 0, -1, 0},
    };
    SDivisionOwners owners;
    for (const auto& c : cases)
    {
        auto pDivision = owners.MakeDivision(1, 0, 2000);
        pDivision->m_bShaken = c.bShaken;
        pDivision->m_bEliminated = c.bEliminated;
        pDivision->m_bHasLivingBattalions = c.bLiving;
        pDivision->m_nEngageCounter = c.nEngage;
        pDivision->m_nAICountdown = c.nCountdown;
        pDivision->m_Order.m_nType = 256;
        // An arbitrary mark: any new measurement of the distance would overwrite it, so finding 77
        // again shows that none was made.
        pDivision->m_nDistanceToTarget = 77;
        EXPECT_FALSE(pDivision->CheckSituation());
        EXPECT_EQ(pDivision->m_nEngageCounter, c.nEngageAfter);
        EXPECT_EQ(pDivision->m_nAICountdown, c.nCountdownAfter);
        // A retreating division does not measure its way to its target.
        EXPECT_EQ(pDivision->m_nDistanceToTarget, 77);
    }
}

namespace
{
// An army that answers the situation check from the test and records what the division asks of it.
class CSituationArmy : public CTestDivisionArmy
{
public:
    bool IsHumanPlayer() const override { return m_bHuman; }
    SGeneralTemper GetGeneralTemper(const CPerson*) const override { return m_Temper; }
    int32_t GetEventsLeft(EBattleEvent event) const override { return m_anEventsLeft[event]; }
    // Has no floor: spending an event that is used up would leave -1, which a check for the exact
    // count notices.
    void SpendEvent(EBattleEvent event) override { --m_anEventsLeft[event]; }
    double GetMoraleRatio() const override { return m_dMoraleRatio; }
    int32_t GetDivisionCount() const override { return m_nDivisions; }
    int32_t GetHostileDivisionCount() const override { return m_nHostileDivisions; }
    // Takes over the order, as the caller hands it a raw pointer. The type is noted before the
    // delete, since tests look at it after the order is gone. A null order leaves no entry.
    void IssueDivisionOrder(CDivision*, COrder* pOrder, bool, bool, bool, bool) override
    {
        if (pOrder)
            m_Orders.push_back(pOrder->m_nType);
        delete pOrder;
    }

    bool m_bHuman = false;
    SGeneralTemper m_Temper;
    // Indexed by EBattleEvent. One of each is left by default, so a test sets just the counts it
    // is about.
    int32_t m_anEventsLeft[3] = {1, 1, 1};
    double m_dMoraleRatio = 1.0;
    int32_t m_nDivisions = 0;
    int32_t m_nHostileDivisions = 0;
    std::vector<int32_t> m_Orders;
};

// Hands the situation check scripted draws and records the ranges it asked for; a draw past the
// script fails the test.
struct SScript
{
    std::vector<int32_t> values;
    std::vector<std::pair<int32_t, int32_t>> ranges;
    CDivision::AbilityDraw Draw()
    {
        // The function keeps a pointer to this script, so the script has to stay alive and in
        // place for as long as the division may draw.
        return [this](int32_t nLow, int32_t nHigh)
        {
            ranges.emplace_back(nLow, nHigh);
            // The range is recorded first, so the size already counts this draw: the first draw
            // makes it 1 and returns values[0]. Past the end the upper bound is returned, which
            // lets the check run on after the failure is noted.
            EXPECT_LE(ranges.size(), values.size()) << "an unscripted draw " << nLow << ".." << nHigh;
            return ranges.size() <= values.size() ? values[ranges.size() - 1] : nHigh;
        };
    }
};

using Ranges = std::vector<std::pair<int32_t, int32_t>>;

// The editions without their own features: a failed break draws nothing more.
struct SPlainEdition
{
    // Initialised before the constructor's body runs, so it holds the flags as they were before
    // the bits are cleared.
    DWORD dwSaved = g_dwEditionFlags;
    SPlainEdition() { g_dwEditionFlags &= ~static_cast<DWORD>(0x700000); }
    // Restores the global flags on every way out, including an ASSERT that returns early, so that
    // later tests do not inherit them.
    ~SPlainEdition() { g_dwEditionFlags = dwSaved; }
};

// A division of the test army, weakened to a third of its units with its combat strength gone, its
// order far off (so that no engagement test applies) and its readiness 200.
std::unique_ptr<CDivision> MakeBattered(SDivisionOwners& owners, CSituationArmy& army, int32_t nDivNo)
{
    auto pDivision = owners.MakeDivision(nDivNo, 0, 2000);
    // The army is borrowed, not owned: the caller has to declare it before the division so that it
    // is destroyed after it.
    pDivision->m_pArmy = &army;
    pDivision->m_pGeneral->m_nLeadership = 10;
    pDivision->m_Order.m_nType = ORDER_MOVE;
    pDivision->m_Order.m_ptTarget = CPoint2i(20000, 20000);
    pDivision->m_nReadiness = 200;
    // Only the count drops; the unit list keeps its full length. No initial strength is stored
    // either, so the strength ratio stays at 0.
    for (CBattalion* pBattalion : pDivision->m_BattList)
        pBattalion->m_nUnitCount = pBattalion->m_Units.GetCount() / 3;
    return pDivision;
}
} // namespace

TEST(DivisionSituation, BreaksOnlyWhenAllThreeDrawsSucceed)
{
    SPlainEdition edition;
    struct SCase
    {
        std::vector<int32_t> draws;
        bool bRetreats;
    };
    // Morale 1000 and courage 0: readiness 200 below a draw 0-300, morale below a draw 0-1500 and a
    // draw 1-100 at most 30.
    const SCase cases[] = {
        {{201, 1001, 30}, true},
        {{200}, false},
        {{201, 1000}, false},
        {{201, 1001, 31}, false},
    };
    for (const SCase& c : cases)
    {
        SDivisionOwners owners;
        CSituationArmy army;
        army.m_Temper.m_nCourage = 0;
        auto pDivision = owners.MakeDivision(3, 0, 2000);
        pDivision->m_pArmy = &army;
        pDivision->m_nMorale = 1000;
        pDivision->m_nReadiness = 200;
        pDivision->m_Order.m_nType = ORDER_MOVE;
        pDivision->m_Order.m_ptTarget = CPoint2i(20000, 20000);
        ASSERT_NE(pDivision->GetLeaderUnit(false, true, false), nullptr);
        SScript script{c.draws, {}};
        pDivision->m_SituationDraw = script.Draw();
        pDivision->CheckSituation();
        const Ranges expected = {{0, 300}, {0, 1500}, {1, 100}};
        // The script's length doubles as the number of draws expected, so a failed draw also has
        // to end the test. The script {200} expects just the range 0 to 300, and two values expect
        // the first two ranges.
        EXPECT_EQ(script.ranges, Ranges(expected.begin(), expected.begin() + c.draws.size()));
        // The test for an empty list comes first and protects the access to the first order.
        EXPECT_EQ(!army.m_Orders.empty() && army.m_Orders[0] == ORDER_RETREAT, c.bRetreats) << c.draws.size();
    }
}

TEST(DivisionSituation, GeneralWithTheMoraleSkillRalliesABreakingHumanDivisionOnce)
{
    SPlainEdition edition;
    struct SCase
    {
        int32_t nDivNo;
        bool bHuman;
        DWORD dwSkills;
        int32_t nRalliesLeft;
        bool bRallies;
    };
    // The first row meets all the conditions, and each later row breaks exactly one of them, so a
    // wrong result points to the condition at fault.
    const SCase cases[] = {
        {3, true, 0x10, 1, true},
        // Division 0, a computer army, a general without the skill, or no rally left: it retreats.
        {0, true, 0x10, 1, false},
        {3, false, 0x10, 1, false},
        {3, true, 0x0, 1, false},
        {3, true, 0x10, 0, false},
    };
    for (const SCase& c : cases)
    {
        SDivisionOwners owners;
        CSituationArmy army;
        army.m_bHuman = c.bHuman;
        army.m_Temper.m_dwBattleSkills = c.dwSkills;
        army.m_anEventsLeft[CDivisionArmy::EVENT_RALLY] = c.nRalliesLeft;
        auto pDivision = MakeBattered(owners, army, c.nDivNo);
        pDivision->m_nMorale = 1000;
        // All three draws succeed against readiness 200 and morale 1000: 201, 1100, and 1, which
        // is at most 30. The division therefore breaks in every row, and just the rally can keep
        // it from retreating.
        SScript script{{201, 1100, 1}, {}};
        pDivision->m_SituationDraw = script.Draw();
        pDivision->CheckSituation();
        EXPECT_EQ(pDivision->m_bRallied, c.bRallies) << c.nDivNo << " " << c.bHuman << " " << c.dwSkills;
        EXPECT_EQ(army.m_Orders.empty(), c.bRallies);
        if (c.bRallies)
        {
            // Each rallying row starts with one rally, so 0 shows that it was used up.
            EXPECT_EQ(army.m_anEventsLeft[CDivisionArmy::EVENT_RALLY], 0);
            ASSERT_FALSE(army.m_Messages.empty());
            EXPECT_EQ(army.m_Messages[0].m_nIndex, 15);
        }
        else
            EXPECT_EQ(army.m_Orders[0], ORDER_RETREAT);
    }
}

TEST(DivisionSituation, WeakenedDivisionCollapsesByItsGeneralsTemperAndTheDraws)
{
    SPlainEdition edition;
    // Strength ratio 0 (no strength stored): m = 80; with the army's morale ratio 0.1 m = 95.
    struct SCase
    {
        const char* szName;
        int32_t nSteadiness;
        int32_t nBreaksLeft;
        int32_t nFallBacksLeft;
        double dArmyMorale;
        std::vector<int32_t> draws;
        Ranges ranges;
        int32_t nMessage; // -1: the division holds
        int32_t nOrder;
    };
    // Traced with m = 80, courage 50 and resolve 40, the first row reads: 0 is not above readiness
    // 200, so morale does not break it; 51 beats the courage; steadiness 79 is below 80; 41 beats
    // the resolve; 79 is below 80, so it breaks. The other rows shift one or two of these values
    // to the other side of their limit.
    const SCase cases[] = {
        {"breaks", 79, 1, 1, 1.0, {0, 51, 41, 79}, {{0, 300}, {0, 90}, {1, 80}, {1, 100}}, 13, ORDER_RETREAT},
        {"breaks at 94 with low army morale",
         79,
         1,
         1,
         0.1,
         {0, 51, 41, 94},
         {{0, 300}, {0, 90}, {1, 80}, {1, 100}},
         13,
         ORDER_RETREAT},
        {"falls back when too steady to break",
         80,
         1,
         1,
         1.0,
         {0, 51, 79},
         {{0, 300}, {0, 90}, {1, 100}},
         12,
         ORDER_REGROUP},
        {"falls back when the resolve holds",
         79,
         1,
         1,
         1.0,
         {0, 51, 40, 79},
         {{0, 300}, {0, 90}, {1, 80}, {1, 100}},
         12,
         ORDER_REGROUP},
        {"falls back with no break left", 79, 0, 1, 1.0, {0, 51, 79}, {{0, 300}, {0, 90}, {1, 100}}, 12, ORDER_REGROUP},
        {"holds when the courage holds", 79, 1, 1, 1.0, {0, 50}, {{0, 300}, {0, 90}}, -1, 0},
        {"holds with nothing left", 79, 0, 0, 1.0, {0, 51}, {{0, 300}, {0, 90}}, -1, 0},
        {"holds when the last draw misses", 80, 1, 1, 1.0, {0, 51, 80}, {{0, 300}, {0, 90}, {1, 100}}, -1, 0},
    };
    for (const SCase& c : cases)
    {
        SDivisionOwners owners;
        CSituationArmy army;
        army.m_Temper.m_nCourage = 50;
        army.m_Temper.m_nSteadiness = c.nSteadiness;
        army.m_Temper.m_nResolve = 40;
        // The number left also steers the draws: without a break left the draw from 1 to 80 is
        // skipped, and with neither event left the check stops after the draw from 0 to 90.
        army.m_anEventsLeft[CDivisionArmy::EVENT_BREAK] = c.nBreaksLeft;
        army.m_anEventsLeft[CDivisionArmy::EVENT_FALL_BACK] = c.nFallBacksLeft;
        army.m_dMoraleRatio = c.dArmyMorale;
        auto pDivision = MakeBattered(owners, army, 3);
        pDivision->m_nMorale = 3000;
        SScript script{c.draws, {}};
        pDivision->m_SituationDraw = script.Draw();
        pDivision->CheckSituation();
        // Comparing the ranges pins the order of the steps as well as the result. Two rows can
        // both end in a fall-back although just one of them drew against the resolve.
        EXPECT_EQ(script.ranges, c.ranges) << c.szName;
        if (c.nMessage < 0)
        {
            EXPECT_FALSE(pDivision->m_bRallied) << c.szName;
            EXPECT_TRUE(army.m_Messages.empty()) << c.szName;
            continue;
        }
        EXPECT_TRUE(pDivision->m_bRallied) << c.szName;
        ASSERT_FALSE(army.m_Messages.empty()) << c.szName;
        EXPECT_EQ(army.m_Messages[0].m_nIndex, c.nMessage) << c.szName;
        // The message tells which event was used: 13 goes with a break and 12 with a fall-back.
        // The count of that event has to be lower by exactly one.
        const CDivisionArmy::EBattleEvent spent =
            c.nMessage == 13 ? CDivisionArmy::EVENT_BREAK : CDivisionArmy::EVENT_FALL_BACK;
        EXPECT_EQ(army.m_anEventsLeft[spent],
                  (spent == CDivisionArmy::EVENT_BREAK ? c.nBreaksLeft : c.nFallBacksLeft) - 1)
            << c.szName;
        // A fall-back is recognised by its message, its spent event and the rallied flag; the
        // order is looked at for a break alone.
        if (c.nOrder == ORDER_RETREAT)
        {
            ASSERT_FALSE(army.m_Orders.empty()) << c.szName;
            EXPECT_EQ(army.m_Orders[0], ORDER_RETREAT) << c.szName;
        }
    }
}

TEST(DivisionSituation, DivisionZeroNeverCollapses)
{
    SPlainEdition edition;
    SDivisionOwners owners;
    CSituationArmy army;
    // Steadiness and courage of 0 give the temper no way to hold the division, and one break and
    // one fall-back are left by default. That it stays is therefore due to its number 0.
    army.m_Temper.m_nSteadiness = 0;
    army.m_Temper.m_nCourage = 0;
    auto pDivision = MakeBattered(owners, army, 0);
    pDivision->m_nMorale = 3000;
    SScript script{{0}, {}};
    pDivision->m_SituationDraw = script.Draw();
    pDivision->CheckSituation();
    // A single range means that the check ended before the courage draw from 0 to 90, which opens
    // the way to a collapse for other divisions.
    EXPECT_EQ(script.ranges, Ranges({{0, 300}}));
    EXPECT_FALSE(pDivision->m_bRallied);
    EXPECT_TRUE(army.m_Orders.empty());
}

TEST(DivisionSituation, TheStoryGeneralWithdrawsHisDwindlingDivisionInHisEditions)
{
    const struct
    {
        const char* szName;
        DWORD dwEdition;
        int32_t nPersonID;
        int32_t nState;
        int32_t nTroops;
        // -1 means that no draw may happen at all, which differs from the last row, where a draw
        // of 0 is made and fails.
        int32_t nDraw;
        bool bWithdraws;
    } cases[] = {
        {"Cirn", 0x400000, 10273, 2, 8, 500, true},
        {"Yarv", 0x100000, 10273, 2, 8, 500, true},
        {"Yarv with the Dolv bit", 0x2100000, 10273, 2, 8, -1, false},
        {"an edition without the rule", 0x200000, 10273, 2, 8, -1, false},
        {"another general", 0x400000, 10274, 2, 8, -1, false},
        {"another state", 0x400000, 10273, 0, 8, -1, false},
        {"ten units", 0x400000, 10273, 2, 10, -1, false},
        {"his courage holds", 0x400000, 10273, 2, 8, 0, false},
    };
    for (const auto& c : cases)
    {
        const DWORD dwSaved = g_dwEditionFlags;
        // Sets the flags outright, because the edition bits that SPlainEdition clears are what
        // this test varies. They are put back at the end of each pass; the checks in between are
        // EXPECTs, which do not leave the function.
        g_dwEditionFlags = c.dwEdition;
        SDivisionOwners owners;
        CSituationArmy army;
        auto pDivision = owners.MakeDivision(1, 0, c.nTroops);
        pDivision->m_pArmy = &army;
        pDivision->m_pGeneral->m_nID = c.nPersonID;
        pDivision->m_pGeneral->m_nAwayState = c.nState;
        pDivision->m_pGeneral->m_nBoldness = 100;
        pDivision->m_pGeneral->m_nAmbition = 100;
        // Whole, steady and far from the enemy: nothing else draws.
        pDivision->StoreInitialStrength();
        pDivision->m_nMorale = 3000;
        pDivision->m_Order.m_nType = ORDER_MOVE;
        pDivision->m_Order.m_ptTarget = CPoint2i(20000, 20000);
        army.m_Temper.m_nCourage = 0;
        // For -1 the script is empty, so any draw at all fails the test.
        SScript script{c.nDraw >= 0 ? std::vector<int32_t>{c.nDraw} : std::vector<int32_t>{}, {}};
        pDivision->m_SituationDraw = script.Draw();
        // The withdrawal clears the busy countdown before it looks for a point to regroup at (which a
        // division without a battlefield does not find).
        pDivision->m_nBusyCountdown = 5;
        pDivision->CheckSituation();
        // 5 is a mark: it becomes 0 if the withdrawal starts and stays 5 otherwise, so the outcome
        // shows even though no order is issued.
        EXPECT_EQ(pDivision->m_nBusyCountdown, c.bWithdraws ? 0 : 5) << c.szName;
        const Ranges expected = c.nDraw >= 0 ? Ranges{{0, 1000}} : Ranges{};
        EXPECT_EQ(script.ranges, expected) << c.szName;
        g_dwEditionFlags = dwSaved;
    }
}

// A division wavers before an enemy of more than half as many divisions again when its strength is
// below (85 - its general's calm) / 100 over his aggressiveness, its order is none of 1, 64 and 128,
// and its morale + 500 is below a draw of 0 to 1500.
TEST(DivisionSituation, ADivisionWaversBeforeAMuchLargerEnemyByItsGeneralsCalmAndADraw)
{
    SPlainEdition edition;
    struct SCase
    {
        const char* szName;
        int32_t nCalmAboveLimit; // 0: just calm enough to waver; 1: one more
        int32_t nDivisions;
        int32_t nHostileDivisions;
        int32_t nOrder;
        int32_t nDraw;
        bool bWavers;
    };
    const SCase cases[] = {
        {"wavers", 0, 4, 3, ORDER_MOVE, 1401, true},
        {"calmer by one", 1, 4, 3, ORDER_MOVE, 1401, false},
        {"the enemy only half as many again", 0, 3, 2, ORDER_MOVE, 1401, false},
        {"morale holds the draw", 0, 4, 3, ORDER_MOVE, 1400, false},
        {"order 1", 0, 4, 3, 1, 1401, false},
        {"order 64", 0, 4, 3, 64, 1401, false},
        {"order 128", 0, 4, 3, 128, 1401, false},
        {"order 512", 0, 4, 3, 512, 1401, true},
    };
    for (const SCase& c : cases)
    {
        SDivisionOwners owners;
        CSituationArmy army;
        army.m_nDivisions = c.nDivisions;
        army.m_nHostileDivisions = c.nHostileDivisions;
        auto pDivision = owners.MakeDivision(3, 0, 2000);
        pDivision->m_pArmy = &army;
        pDivision->StoreInitialStrength();
        // Below the break's morale, but ready enough that its first draw ends it.
        pDivision->m_nMorale = 900;
        pDivision->m_nReadiness = 1000;
        pDivision->m_Order.m_nType = c.nOrder;
        pDivision->m_Order.m_ptTarget = CPoint2i(20000, 20000);
        // The rule solved for the calm: strength below (85 - calm) / 100 / aggressiveness is the
        // same as calm below this limit. The strength has to be stored before this line, as the
        // ratio is 0 without it.
        const double dLimit = 85.0 - 100.0 * pDivision->GetCommandAggressiveness() * pDivision->GetStrengthRatio(false);
        // Largest whole number strictly below the limit, also when the limit is whole: 35.0 gives
        // 34 and 35.4 gives 35. One more reaches or passes the limit, and the division no longer
        // wavers.
        army.m_Temper.m_nCalm = static_cast<int32_t>(std::ceil(dLimit)) - 1 + c.nCalmAboveLimit;
        // The 0 ends the test for a break. The second value meets morale 900 + 500 = 1400: a draw
        // of 1401 is above it and a draw of 1400 is not.
        SScript script{{0, c.nDraw}, {}};
        pDivision->m_SituationDraw = script.Draw();
        pDivision->m_nBusyCountdown = 5;
        pDivision->CheckSituation();
        EXPECT_EQ(pDivision->m_nBusyCountdown, c.bWavers ? 0 : 5) << c.szName;
        ASSERT_GE(script.ranges.size(), 1u) << c.szName;
        EXPECT_EQ(script.ranges[0], std::make_pair(0, 300)) << c.szName;
        // The second draw is optional, since a row whose calm, order or numbers already rule out
        // wavering may end without it.
        if (script.ranges.size() > 1)
        {
            EXPECT_EQ(script.ranges[1], std::make_pair(0, 1500)) << c.szName;
        }
    }
}
