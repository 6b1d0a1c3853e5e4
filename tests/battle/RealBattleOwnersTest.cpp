// What the units of a real battle of the data tree read of their battalions and army, and what their
// battalions book for the results: the hooks answer with the battle's own values.
#include "RealBattle.h"
#include "army/Army.h"
#include "datatree/SharedTreeTest.h"
#include "divisions/Battalion.h"
#include "divisions/BattleResults.h"
#include "divisions/Division.h"
#include "persons/Person.h"
#include "units/Unit.h"
#include "units/UnitList.h"

#include <gtest/gtest.h>

namespace
{
class RealBattleOwnersTest : public CSharedTreeTest
{
};

// Sums a value over every battalion of the army.
template <class TFn> int32_t SumOverBattalions(const CArmy& army, TFn value)
{
    int32_t nSum = 0;
    for (const CDivision* pDivision : army.m_DivList)
        for (const CBattalion* pBattalion : pDivision->m_BattList)
            if (pBattalion)
                nSum += value(*pBattalion);
    return nSum;
}

// The units whose death has been credited to somebody (a dead unit may stand up again as an
// eliminated one, so its alive flag does not tell).
int32_t CountCreditedDeaths(const CArmy& army)
{
    return SumOverBattalions(army,
                             [](const CBattalion& battalion)
                             {
                                 int32_t n = 0;
                                 for (const CUnit* pUnit : battalion.m_Units)
                                     n += pUnit && pUnit->m_bDeathCounted ? 1 : 0;
                                 return n;
                             });
}

int32_t CountKills(const CArmy& army)
{
    return SumOverBattalions(army, [](const CBattalion& battalion)
                             { return battalion.m_Reward.m_anCounters[CBattalion::REWARD_KILLS]; });
}

// The kills that the army's results record carries in its battalions' reward records.
int32_t CountKillsInResults(const CBattleResultsArmy& results)
{
    int32_t nSum = 0;
    for (const CBattleResultsDiv* pDivision : results.m_apDivisionResults)
        for (int32_t b = 0; pDivision && b < CBattleResultsDiv::BATTALION_SLOTS; ++b)
            if (const CBattleResults* pBattalion = pDivision->m_apBattalionResults[b])
                nSum += pBattalion->m_Reward.m_anCounters[CBattalion::REWARD_KILLS];
    return nSum;
}

constexpr int32_t FIGHT_STEPS = 1500;
} // namespace

// The battalions book their units' kills and the results carry them. Every kill marks its victim's
// death as credited (a shot may kill a friend), so the two armies never book more kills than
// credited deaths.
TEST_F(RealBattleOwnersTest, KillsGoIntoTheBattalionsMeritRecordsAndTheResults)
{
    CRealBattle battle;
    ASSERT_TRUE(battle.Start(SBattleSetupChoice(), 11)) << battle.GetBattle().GetStartError();
    battle.Fight(FIGHT_STEPS);
    int32_t nAllKills = 0;
    int32_t nAllCredited = 0;
    for (int32_t i = 0; i < 2; ++i)
    {
        CArmy* pArmy = battle.GetBattle().GetArmy(i);
        ASSERT_NE(pArmy, nullptr);
        const int32_t nKills = CountKills(*pArmy);
        CBattleResultsArmy results;
        pArmy->FillBattleResults(&results);
        EXPECT_EQ(CountKillsInResults(results), nKills) << "army " << i;
        nAllKills += nKills;
        nAllCredited += CountCreditedDeaths(*pArmy);
    }
    EXPECT_GT(nAllKills, 0);
    EXPECT_LE(nAllKills, nAllCredited);
}

// The units' battalions answer with their own near-enemy lists, leashes, unit lists and types.
TEST_F(RealBattleOwnersTest, UnitsSeeTheirBattalionsNearEnemiesAndLeash)
{
    CRealBattle battle;
    ASSERT_TRUE(battle.Start(SBattleSetupChoice(), 5)) << battle.GetBattle().GetStartError();
    bool bNearEnemiesSeen = false;
    bool bLeashSeen = false;
    battle.Fight(FIGHT_STEPS,
                 [&](CBattle& fought)
                 {
                     const CArmy* pArmy = fought.GetArmy(0);
                     for (const CDivision* pDivision : pArmy->m_DivList)
                         for (const CBattalion* pBattalion : pDivision->m_BattList)
                         {
                             const CUnit* pUnit = pBattalion ? pBattalion->GetFirstUnit(false, true, false) : nullptr;
                             if (!pUnit || !pUnit->m_pBattalion)
                                 continue;
                             const CUnitBattalion& owner = *pUnit->m_pBattalion;
                             EXPECT_EQ(owner.GetUnitList(), &pBattalion->m_Units);
                             EXPECT_EQ(owner.GetBattalionType(), pBattalion->m_nBattalionType);
                             const CUnitList* pNear = owner.GetNearEnemies();
                             bNearEnemiesSeen = bNearEnemiesSeen || (pNear && !pNear->IsEmpty());
                             bLeashSeen = bLeashSeen || owner.GetLeashDistance() > 0;
                         }
                     return !(bNearEnemiesSeen && bLeashSeen);
                 });
    EXPECT_TRUE(bNearEnemiesSeen);
    EXPECT_TRUE(bLeashSeen);
}

// The army finds its own units around its general, and a general's skill recharges as his division
// thinks once he has used it.
TEST_F(RealBattleOwnersTest, TheArmyAnswersUnitsInReachAndSkillReadiness)
{
    CRealBattle battle;
    ASSERT_TRUE(battle.Start(SBattleSetupChoice(), 3)) << battle.GetBattle().GetStartError();
    battle.Fight(20);
    CArmy* pArmy = battle.GetBattle().GetArmy(0);
    ASSERT_NE(pArmy, nullptr);
    CDivision* pDivision = pArmy->GetDivision(0, false);
    ASSERT_TRUE(pDivision && pDivision->m_pGeneral);
    const CUnit* pLeader = pDivision->GetLeaderUnit(false, true, false);
    ASSERT_NE(pLeader, nullptr);

    CUnitList allied;
    CUnitList hostile;
    pArmy->GetUnitsInReach(pDivision, pLeader->GetPosition(), 300, true, allied);
    pArmy->GetUnitsInReach(pDivision, pLeader->GetPosition(), 300, false, hostile);
    EXPECT_GT(allied.GetCount(), 1);
    EXPECT_TRUE(allied.Contains(pLeader));
    EXPECT_EQ(hostile.GetCount(), 0);

    CPerson* pGeneral = pDivision->m_pGeneral;
    pArmy->ResetSkillTimer(pGeneral, CDivision::ABILITY_MORALE, true);
    const int32_t nRecharge = pGeneral->GetSkillRechargeTime(CDivision::ABILITY_MORALE);
    ASSERT_GT(nRecharge, 100);
    EXPECT_EQ(pGeneral->m_nSkillTimer2, nRecharge);
    EXPECT_FALSE(pArmy->IsSkillReady(pGeneral));
    battle.Fight(100);
    EXPECT_LT(pGeneral->m_nSkillTimer2, nRecharge);
    EXPECT_GT(pGeneral->m_nSkillTimer2, 0);
    EXPECT_FALSE(pArmy->IsSkillReady(pGeneral));
    battle.Fight(2 * nRecharge);
    EXPECT_TRUE(pArmy->IsSkillReady(pGeneral));
}

// Once an engaged army of more than three divisions has a single division still led, the next unit
// it loses costs it its leaders; while every division is led, losses do not.
TEST_F(RealBattleOwnersTest, AnArmyWithASingleLeaderLeftLosesItsLeaders)
{
    CRealBattle battle;
    ASSERT_TRUE(battle.Start(SBattleSetupChoice(), 5)) << battle.GetBattle().GetStartError();
    CArmy* pArmy = battle.GetBattle().GetArmy(0);
    ASSERT_NE(pArmy, nullptr);
    battle.Fight(3000, [&](CBattle&) { return !pArmy->m_bEngaged; });
    ASSERT_TRUE(pArmy->m_bEngaged);
    ASSERT_GT(pArmy->GetDivisionCount(), 3);
    EXPECT_FALSE(pArmy->HasSingleLeaderLeft());
    EXPECT_FALSE(pArmy->HasLeaderLoss());

    // Every leader but the general's is struck down where he stands.
    for (int32_t i = 1; i < pArmy->GetDivisionCount(); ++i)
        if (CDivision* pDivision = pArmy->GetDivision(i, false))
            if (CUnit* pLeader = pDivision->FindLeaderUnit())
                pLeader->m_nHealth = 0;
    ASSERT_TRUE(pArmy->HasSingleLeaderLeft());
    battle.Fight(1500, [&](CBattle&) { return !pArmy->HasLeaderLoss(); });
    EXPECT_TRUE(pArmy->HasLeaderLoss());
    EXPECT_TRUE(pArmy->HasLostLeaderMark());
}
