// The army's queries and the battle screen's commands: divisions and flags looked up, stored army
// orders, morale across both sides, the AI level and plan mode with their draws, the nation bonuses
// and the result score's parts.
#include "army/ArmyOrdersFixtures.h"
#include "battlefield/Flag.h"
#include "divisions/Battalion.h"
#include "foundation/FlagWords.h"
#include "support/EditionScope.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
// The first unit of the first battalion of the division.
CUnit* FirstUnit(const CDivision* pDivision)
{
    // Neither lookup is checked for null, so the division passed in must have a battalion 0 with
    // at least one unit that these flags accept.
    return pDivision->m_BattList.GetBattalion(0, false, true)->GetFirstUnit(true, false, true);
}

// Every unit of the army at the morale.
void SetArmyMorale(const CArmy& army, double dMorale)
{
    // The morale goes straight into each unit's field, past the army's own adjustment, so tests
    // start from an exact number. Divisions that have yet to arrive are included.
    for (const CDivision* pDivision : army.m_DivList)
        for (const CBattalion* pBattalion : pDivision->m_BattList)
            for (CUnit* pUnit : pBattalion->m_Units)
                pUnit->m_fMorale = dMorale;
}

// Two armies facing each other, each knowing the other.
struct STwoArmies
{
    STwoArmies() : own({0, 1, 2}), enemy({0, 3}, 180.0f, CPoint2i(2000, 1000), false, 1)
    {
        // Both armies get the same table, indexed by side: own at 0, enemy at 1. Queries that
        // weigh one side against the other read it; the allied morale share, for one, changes once
        // slot 1 is cleared.
        for (CArmy* pArmy : {own.army.get(), enemy.army.get()})
        {
            pArmy->m_apArmies[0] = own.army.get();
            pArmy->m_apArmies[1] = enemy.army.get();
            // 1000 leaves room to rise and to fall, so a gain or a loss shows as a plain
            // comparison with the start.
            SetArmyMorale(*pArmy, 1000.0);
        }
    }
    // The fixtures hold the armies, while the tables above carry only plain pointers, so both
    // fixtures must exist for as long as either army is queried.
    SArmyForOrders own;
    SArmyForOrders enemy;
};
} // namespace

TEST(ArmyQueries, DivisionLookupSkipsEliminatedAndAIOrderedOnlyWhenAsked)
{
    SArmyForOrders setup({0, 4});
    // Only the flag differs between the two lookups: true passes over the busy division, false
    // still returns it.
    setup.Division(4)->m_bBusy = true;
    EXPECT_EQ(nullptr, setup.army->GetDivision(4, true));
    EXPECT_EQ(setup.Division(4), setup.army->GetDivision(4, false));
    setup.Division(0)->m_bEliminated = true;
    EXPECT_EQ(nullptr, setup.army->GetDivision(0, true));
    // The army holds divisions 0 and 4 only. An unknown number gives null even without the filter,
    // so a caller has to check the result.
    EXPECT_EQ(nullptr, setup.army->GetDivision(9, false));
}

TEST(ArmyQueries, TheGeneralUnitIsTheFirstUnitOfDivisionZerosFirstBattalion)
{
    SArmyForOrders setup({0, 4});
    EXPECT_EQ(FirstUnit(setup.Division(0)), setup.army->GetGeneralUnit(false));
    // Division 4 has units of its own, yet nothing stands in for a missing division 0 and the
    // answer is null.
    SArmyForOrders without({4});
    EXPECT_EQ(nullptr, without.army->GetGeneralUnit(false));
}

TEST(ArmyQueries, FlagsStandingFallenAndTheNearestOfTheEnemy)
{
    STwoArmies armies;
    CArmy& own = *armies.own.army;
    CArmy& enemy = *armies.enemy.army;
    EXPECT_FALSE(own.AreBothFlagsUp());
    CFlag ownFlags[2] = {CFlag(1, 1, CPoint2i(2000, 3500), &own), CFlag(1, 2, CPoint2i(2500, 3500), &own)};
    CFlag enemyFlags[2] = {CFlag(1, 3, CPoint2i(1000, 500), &enemy), CFlag(1, 4, CPoint2i(3000, 500), &enemy)};
    own.m_apFlags[0] = &ownFlags[0];
    own.m_apFlags[1] = &ownFlags[1];
    enemy.m_apFlags[0] = &enemyFlags[0];
    enemy.m_apFlags[1] = &enemyFlags[1];
    EXPECT_TRUE(own.AreBothFlagsUp());
    // From (2900, 1000) the flag at (3000, 500) is about 510 away and the one at (1000, 500) about
    // 1965, so the second wins on distance alone.
    EXPECT_EQ(&enemyFlags[1], own.GetNearestEnemyFlag(CPoint2i(2900, 1000), true));
    // State 3 takes the nearer flag out of the search when the last argument is true, and the far
    // one is returned instead. With false the state is ignored and distance decides again.
    enemyFlags[1].m_nState = 3;
    EXPECT_EQ(&enemyFlags[0], own.GetNearestEnemyFlag(CPoint2i(2900, 1000), true));
    EXPECT_EQ(&enemyFlags[1], own.GetNearestEnemyFlag(CPoint2i(2900, 1000), false));
    // The flags of its own side are never the enemy's.
    EXPECT_EQ(&ownFlags[1], enemy.GetNearestEnemyFlag(CPoint2i(2900, 1000), true));
    // One flag in state 4 is enough to end "both up", but it does not make the own flags fallen.
    // That answer turns only when m_bHasFlags is cleared, so the two queries are not opposites.
    ownFlags[0].m_nState = 4;
    EXPECT_FALSE(own.AreBothFlagsUp());
    EXPECT_FALSE(own.HaveOwnFlagsFallen());
    own.m_bHasFlags = false;
    EXPECT_TRUE(own.HaveOwnFlagsFallen());
}

TEST(ArmyQueries, StoredArmyOrdersGoToTheFirstSlotOnlyForTypes13And15And17)
{
    SArmyForOrders setup({0});
    // The range takes in the three special types and the neighbours on either side of each, so a
    // test for a span such as 13 to 17 would fail at 14 and 16.
    for (int32_t nType = 12; nType <= 18; ++nType)
    {
        const bool bFirst = nType == 13 || nType == 15 || nType == 17;
        // The target is derived from the type, (114, 200) for type 14, so an order left from an
        // earlier pass cannot satisfy the checks.
        COrder order(__LINE__, __FILE__, nType, CPoint2i(100 + nType, 200), 3, COrientation());
        setup.army->StoreArmyOrder(&order);
        // Each slot holds one order, and a newer one replaces it: 13, 15 and 17 follow one another
        // in slot 0, the others in slot 1.
        EXPECT_EQ(nType, setup.army->m_aOrders[bFirst ? 0 : 1].m_nType) << nType;
        EXPECT_EQ(CPoint2i(100 + nType, 200), setup.army->m_aOrders[bFirst ? 0 : 1].m_ptTarget) << nType;
    }
}

TEST(ArmyQueries, TheStrengthShareCountsOnlyOnceEngaged)
{
    SArmyForOrders setup({0});
    setup.army->m_fStrengthShare = 0.8f;
    // Until m_bEngaged is set, the stored 0.8 is hidden behind an even 0.5. The stored value is
    // kept and comes through as soon as the flag is set.
    EXPECT_FLOAT_EQ(0.5f, setup.army->GetStrengthShare());
    setup.army->m_bEngaged = true;
    EXPECT_FLOAT_EQ(0.8f, setup.army->GetStrengthShare());
}

TEST(ArmyQueries, AnEliminatedDivisionCostsItsSideMoraleAndHeartensTheOtherOnce)
{
    STwoArmies armies;
    CArmy& own = *armies.own.army;
    // The unit watched on the own side belongs to division 2, not to the eliminated division 1,
    // because the loss has to reach the divisions that remain.
    CUnit* pOwnUnit = FirstUnit(armies.own.Division(2));
    CUnit* pEnemyUnit = FirstUnit(armies.enemy.Division(3));
    const double dOwnBefore = pOwnUnit->m_fMorale;
    const double dEnemyBefore = pEnemyUnit->m_fMorale;
    const int32_t nCount = own.m_nDivisionCount;
    own.MarkDivisionEliminated(armies.own.Division(1));
    const double dOwnAfter = pOwnUnit->m_fMorale;
    const double dEnemyAfter = pEnemyUnit->m_fMorale;
    EXPECT_LT(dOwnAfter, dOwnBefore);
    EXPECT_GT(dEnemyAfter, dEnemyBefore);
    // Marking the same division again must change nothing: the count stays one lower, not two, and
    // neither side's morale moves. The values saved after the first call are compared exactly for
    // that reason.
    own.MarkDivisionEliminated(armies.own.Division(1));
    EXPECT_TRUE(armies.own.Division(1)->m_bEliminated);
    EXPECT_EQ(nCount - 1, own.m_nDivisionCount);
    EXPECT_DOUBLE_EQ(dOwnAfter, pOwnUnit->m_fMorale);
    EXPECT_DOUBLE_EQ(dEnemyAfter, pEnemyUnit->m_fMorale);
}

TEST(ArmyQueries, MoraleReachesDelayedDivisionsOnlyWhenAsked)
{
    SArmyForOrders setup({0, 1});
    SetArmyMorale(*setup.army, 1000.0);
    // An arrival frame of 3000 makes the division one that has yet to enter, while its units
    // already exist and can be read.
    setup.Division(1)->m_nArrivalFrame = 3000;
    CUnit* pDelayed = FirstUnit(setup.Division(1));
    CUnit* pPresent = FirstUnit(setup.Division(0));
    setup.army->AdjustMorale(100, false);
    EXPECT_DOUBLE_EQ(1000.0, pDelayed->m_fMorale);
    // Only the direction is checked, as the gain in a unit's morale need not equal the 100 passed
    // in.
    EXPECT_GT(pPresent->m_fMorale, 1000.0);
    setup.army->AdjustMorale(100, true);
    EXPECT_GT(pDelayed->m_fMorale, 1000.0);
}

TEST(ArmyQueries, TheAlliedMoraleShareIsABexaMeasure)
{
    STwoArmies armies;
    {
        // Every edition flag but BEXA's is on here, and the share is a flat 0 whatever the morale.
        // The inner block ends this scope before the next edition is set.
        CEditionScope edition(GAME_EDITION_FLAGS & ~EDITION_FLAG_BEXA);
        EXPECT_DOUBLE_EQ(0.0, armies.own.army->GetAlliedMoraleShare());
    }
    CEditionScope edition(EDITION_FLAG_BEXA);
    const double dAllied = armies.own.army->GetTotalMorale();
    const double dHostile = armies.enemy.army->GetTotalMorale();
    // With no hostile morale the share would be 1.0 whatever the allied total, so the formula
    // below would prove nothing. Totals of 3000 and 1000, for example, give 0.75.
    ASSERT_GT(dHostile, 1.0);
    EXPECT_DOUBLE_EQ(dAllied / (dAllied + dHostile), armies.own.army->GetAlliedMoraleShare());
    // A missing opponent adds no hostile morale, so the share becomes 1.0.
    armies.own.army->m_apArmies[1] = nullptr;
    EXPECT_DOUBLE_EQ(1.0, armies.own.army->GetAlliedMoraleShare());
}

TEST(ArmyQueries, ASingleLeaderLeftCountsOnlyDivisionsPresent)
{
    SArmyForOrders setup({0, 1});
    EXPECT_FALSE(setup.army->HasSingleLeaderLeft());
    // Division 1 remains in the list and is not eliminated. Its late arrival alone takes it out of
    // the count, leaving division 0 as the single leader.
    setup.Division(1)->m_nArrivalFrame = 3000;
    EXPECT_TRUE(setup.army->HasSingleLeaderLeft());
}

TEST(ArmyQueries, TheAILevelDrawsThePlanVariantInItsRange)
{
    struct SCase
    {
        int32_t nLevel;
        int32_t nModeBefore;
        // The upper bound of the draw, which starts at 1: 2 for levels 1 and 2, 3 for level 3, 4
        // for level 4 and 5 for level 7.
        int32_t nHighest;
        int32_t nModeAfter;
    };
    // Level 1 turns the formation mode into the stance mode but leaves castle defence alone; the
    // higher levels listed keep the mode they find.
    const SCase cases[] = {{1, CArmy::AIPLAN_CASTLE_DEFEND, 2, CArmy::AIPLAN_CASTLE_DEFEND},
                           {1, CArmy::AIPLAN_FORMATION, 2, CArmy::AIPLAN_STANCE},
                           {2, CArmy::AIPLAN_FORMATION, 2, CArmy::AIPLAN_FORMATION},
                           {3, CArmy::AIPLAN_FORMATION, 3, CArmy::AIPLAN_FORMATION},
                           {4, CArmy::AIPLAN_CASTLE_ATTACK, 4, CArmy::AIPLAN_CASTLE_ATTACK},
                           {7, CArmy::AIPLAN_DEPLOY, 5, CArmy::AIPLAN_DEPLOY}};
    SArmyForOrders setup({0});
    for (const SCase& c : cases)
    {
        // The mode has to be in place before the level is set, since level 1 decides from it
        // whether to change it.
        setup.army->m_nAIPlanMode = c.nModeBefore;
        // A scripted draw names its lowest and highest value and then its result. Using the
        // highest as the result ties the variant to the bound.
        ASSERT_TRUE(ScriptOrdersDraws({{1, c.nHighest, c.nHighest}}));
        setup.army->SetAILevel(c.nLevel);
        EXPECT_EQ(c.nLevel, setup.army->m_nAILevel);
        EXPECT_EQ(c.nHighest, setup.army->m_nPlanVariant) << c.nLevel;
        EXPECT_EQ(c.nModeAfter, setup.army->m_nAIPlanMode) << c.nLevel;
    }
}

TEST(ArmyQueries, ThePlanModeDrawsOnlyOutsideCastleBattles)
{
    STwoArmies armies;
    CArmy& own = *armies.own.army;
    own.m_bCastleBattle = true;
    // Counted before both castle cases and compared after them, so that neither may use up a
    // random number and shift the draws that follow.
    int32_t nCalls = MATH_GetRandomCallCount();
    own.ChooseAIPlanMode();
    EXPECT_EQ(CArmy::AIPLAN_CASTLE_DEFEND, own.m_nAIPlanMode);
    own.m_bCastleBattle = false;
    armies.enemy.army->m_bCastleBattle = true;
    own.ChooseAIPlanMode();
    EXPECT_EQ(CArmy::AIPLAN_CASTLE_ATTACK, own.m_nAIPlanMode);
    EXPECT_EQ(nCalls, MATH_GetRandomCallCount());
    // The castle's attacker is army 0 alone.
    armies.own.army->m_bCastleBattle = true;
    armies.enemy.army->m_bCastleBattle = false;
    // Of the draws from 1 to 10, a 1 gives the stance mode and a 2 already gives the formation
    // mode. Each call takes one draw, so the script is set anew for the second.
    ASSERT_TRUE(ScriptOrdersDraws({{1, 10, 1}}));
    nCalls = MATH_GetRandomCallCount();
    armies.enemy.army->ChooseAIPlanMode();
    EXPECT_EQ(CArmy::AIPLAN_STANCE, armies.enemy.army->m_nAIPlanMode);
    EXPECT_EQ(nCalls + 1, MATH_GetRandomCallCount());
    ASSERT_TRUE(ScriptOrdersDraws({{1, 10, 2}}));
    armies.enemy.army->ChooseAIPlanMode();
    EXPECT_EQ(CArmy::AIPLAN_FORMATION, armies.enemy.army->m_nAIPlanMode);
}

TEST(ArmyQueries, NationBonusTable)
{
    struct SCase
    {
        EEdition edition;
        int32_t nNation;
        double adFactors[5];
        double dArmy;
    };
    // A nation number means something only together with its edition: 3 has a bonus in YARV and
    // none in JUSK, 9 has one in DOLV and none in CIRN. Pairs without an entry give zero
    // throughout.
    const SCase cases[] = {
        {EDITION_CIRN, 7, {-0.5, -0.5, -0.5, 0, 0}, -0.5},
        {EDITION_YARV, 3, {0, 0, 0.25, 0, 0}, 0},
        {EDITION_BEXA, 6, {0.2, 0, 0.3, 0, 0}, 0.5},
        {EDITION_DOLV, 5, {0, 0, 0, 0, 0}, -0.2},
        {EDITION_DOLV, 9, {0.3, 0, 0, 0.3, 0}, 0},
        {EDITION_JUSK, 22, {0.2, 0, 0.2, 0, 0}, 0.5},
        {EDITION_JUSK, 61, {0.2, 0.2, 0.2, 0.2, 0.2}, 0},
        {EDITION_JUSK, 3, {0, 0, 0, 0, 0}, 0},
        {EDITION_CIRN, 9, {0, 0, 0, 0, 0}, 0},
        {EDITION_BEXA, 8, {0, 0, 0, 0, 0}, 0},
    };
    // The factors in a case follow this order, so the fifth belongs to type 6. Type 4 is checked
    // apart, because it gets nothing even where the other five all get 0.2.
    const int32_t types[5] = {0, 1, 2, 3, 6};
    for (const SCase& c : cases)
    {
        const CArmy::SNationBonus bonus = CArmy::GetNationBonus(c.edition, c.nNation);
        for (int32_t i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ(c.adFactors[i], bonus.GetTypeFactor(types[i])) << c.edition << " " << c.nNation;
        EXPECT_DOUBLE_EQ(0.0, bonus.GetTypeFactor(4));
        EXPECT_DOUBLE_EQ(c.dArmy, bonus.dArmyFactor) << c.edition << " " << c.nNation;
    }
}

TEST(ArmyQueries, WithoutABonusUnitsKeepTheirValuesButMoraleIsCappedAndRatingsHalved)
{
    SArmyForOrders setup({0, 1});
    CArmy& army = *setup.army;
    // Without a commander the call below would leave everything as it is, so the test cannot go
    // on.
    ASSERT_NE(nullptr, army.m_pCommander);
    CBattalion* pBattalion = setup.Division(1)->m_BattList.GetBattalion(1, false, true);
    CUnit* pUnit = pBattalion->GetFirstUnit(true, false, true);
    pUnit->m_fMorale = 5000.0;
    const int32_t nAttack = pUnit->m_nAttack;
    pBattalion->m_fCommandFactor = 0.8;
    // A value other than 0 shows that the factor is reset even when the nation has no bonus.
    army.m_dMoraleFactor = 1.0;
    army.ApplyNationBonuses(false);
    EXPECT_EQ(nAttack, pUnit->m_nAttack);
    EXPECT_DOUBLE_EQ(3000.0, pUnit->m_fMorale);
    EXPECT_DOUBLE_EQ(0.4, pBattalion->m_fCommandFactor);
    EXPECT_DOUBLE_EQ(0.0, army.m_dMoraleFactor);
}

TEST(ArmyQueries, WithoutACommanderNoBonusIsApplied)
{
    // An army without division 0 has no commander here. The morale of 5000 then stays above the
    // 3000 cap, which shows that the whole step is skipped, not just the bonus.
    SArmyForOrders setup({1});
    ASSERT_EQ(nullptr, setup.army->m_pCommander);
    CUnit* pUnit = FirstUnit(setup.Division(1));
    pUnit->m_fMorale = 5000.0;
    setup.army->m_dMoraleFactor = 1.0;
    setup.army->ApplyNationBonuses(true);
    EXPECT_DOUBLE_EQ(5000.0, pUnit->m_fMorale);
    EXPECT_DOUBLE_EQ(1.0, setup.army->m_dMoraleFactor);
}

TEST(ArmyQueries, ResultAdjustmentByHowTheArmyEnded)
{
    struct SCase
    {
        bool bInBattle;
        int32_t nStep;
        // Kills are 50 less this number. 41 living means 9 kills, short of the first threshold,
        // for -7000; 40 means 10 kills, for -5000; 34 means 16 kills and no penalty.
        int32_t nHostileLiving;
        int32_t nAdjustment;
    };
    // 100 allied units, 50 hostile ones, even start strengths: the thresholds are 10, 11, 12, 14, 16 kills.
    const SCase cases[] = {
        {false, 100, 41, -7000}, {false, 100, 40, -5000}, {false, 100, 39, -3000}, {false, 100, 38, -2000},
        {false, 100, 37, -2000}, {false, 100, 35, -1000}, {false, 100, 34, 0},     {false, 8640, 50, -7000},
        {false, 8641, 50, 0},    {true, 8640, 0, 300},    {true, 8641, 0, 100},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(c.nAdjustment, CArmy::GetResultAdjustment(c.bInBattle, c.nStep, 100, c.nHostileLiving, 50, 1.0))
            << c.bInBattle << " " << c.nStep << " " << c.nHostileLiving;
    // An enemy twice as strong halves the thresholds (5, 5, 6, 7, 8 kills).
    EXPECT_EQ(-3000, CArmy::GetResultAdjustment(false, 100, 100, 45, 50, 2.0));
}

TEST(ArmyQueries, ResultScaleHoldsTheRatioBetweenATenthAndTen)
{
    SArmyForOrders setup({0});
    CArmy& army = *setup.army;
    army.m_bInBattle = false;
    // The ratio becomes an angle of 9 degrees per unit: 0.1 gives 0.9 degrees and a scale of about
    // 0.508, 10 gives 90 degrees and exactly 1.0.
    const double dLow = (1.0 + std::sin(0.9 * std::numbers::pi / 180.0)) / 2.0;
    EXPECT_DOUBLE_EQ(dLow, army.GetResultScale(0.01));
    EXPECT_DOUBLE_EQ(1.0, army.GetResultScale(10.0));
    EXPECT_DOUBLE_EQ(1.0, army.GetResultScale(50.0));
    army.m_bInBattle = true;
    // A ratio of 50 gave 1.0 outside battle, so the 0.5 returned now comes from this factor.
    army.m_dResultFactor = 0.5;
    EXPECT_DOUBLE_EQ(0.5, army.GetResultScale(50.0));
}

TEST(ArmyQueries, UnitCountsAndTheBoundingRectangleCoverEveryDivision)
{
    SArmyForOrders setup({0, 1});
    const int32_t nUnits =
        setup.Division(0)->GetUnitCount(false, false) + setup.Division(1)->GetUnitCount(false, false);
    EXPECT_EQ(nUnits, setup.army->GetUnitCount(false, false));
    const CRect2i bounds = setup.army->GetBoundingRect();
    for (int32_t nDivNo : {0, 1})
    {
        const CRect2i rect = setup.Division(nDivNo)->GetConcentrationRect();
        EXPECT_LE(bounds.left, rect.left);
        EXPECT_GE(bounds.right, rect.right);
    }
    // With no division to enclose, the result is the default rectangle and not inverted or
    // leftover bounds.
    SArmyForOrders empty({});
    EXPECT_EQ(CRect2i(), empty.army->GetBoundingRect());
}

// A fallen gate or tower disheartens the enemy divisions in action around the attacker, not those
// farther off nor those without living battalions.
TEST(ArmyQueries, EnemyDivisionsInActionNearTheAttackerLoseMorale)
{
    STwoArmies armies;
    CDivision* pNear = armies.enemy.Division(0);
    CDivision* pBroken = armies.enemy.Division(3);
    pNear->m_Position = CPoint2i(2000, 1000);
    // Well inside the area, so only the cleared flag below can spare this division.
    pBroken->m_Position = CPoint2i(2010, 1000);
    pBroken->m_bHasLivingBattalions = false;
    const CUnit* pNearUnit = FirstUnit(pNear);
    const CUnit* pBrokenUnit = FirstUnit(pBroken);
    CRect2i area(0, 0, 300, 300);
    area.CenterOn(CPoint2i(2000, 1000));
    armies.own.army->AdjustEnemyDivisionMoraleInRect(area, -100);
    EXPECT_LT(pNearUnit->m_fMorale, 1000.0);
    EXPECT_DOUBLE_EQ(1000.0, pBrokenUnit->m_fMorale);

    // The area reaches about 150 to either side of x = 2000, so 2400 lies outside it. The morale
    // is read again first, since the earlier call has already lowered it.
    pNear->m_Position = CPoint2i(2400, 1000);
    const double dFarMorale = pNearUnit->m_fMorale;
    armies.own.army->AdjustEnemyDivisionMoraleInRect(area, -100);
    EXPECT_DOUBLE_EQ(dFarMorale, pNearUnit->m_fMorale);
}
