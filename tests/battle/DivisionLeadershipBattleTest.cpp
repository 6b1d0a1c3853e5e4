// What the persons who lead a real battle of the data tree give its divisions: the army's general
// leads every division, the generals' skills recharge as their divisions think, battalions remember
// the order they stood by, and a general's ability leaves his division's orders as they were.
#include "RealBattle.h"
#include "army/Army.h"
#include "datatree/SharedTreeTest.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/Vector2d.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class DivisionLeadershipBattleTest : public CSharedTreeTest
{
protected:
    // Starts a battle whose army 0 is led by a general of the leadership.
    bool Start(CRealBattle& battle, CBattleInfo& setup, int32_t nArmyGeneralLeadership)
    {
        battle.GetFixture().Make(SBattleSetupChoice(), setup);
        const std::vector<CPerson*>& persons = setup.m_aArmies[0].GetPersons();
        if (persons.empty())
            return false;
        persons.front()->m_nLeadership = static_cast<int8_t>(nArmyGeneralLeadership);
        return battle.Start(setup, SEED);
    }

    static constexpr DWORD SEED = 7;
};

// The morale that the first active unit of the battalion gains from its surroundings once.
double MoraleFromSurroundings(CBattalion& battalion)
{
    for (CUnit* pUnit : battalion.m_Units)
        if (pUnit->m_bActive)
        {
            // Well below the most a unit can hold, so that the gain shows whole.
            pUnit->m_fMorale = 2000.0;
            const double dBefore = pUnit->m_fMorale;
            battalion.UpdateMoraleFromSurroundings();
            return pUnit->m_fMorale - dBefore;
        }
    return 0.0;
}
} // namespace

TEST_F(DivisionLeadershipBattleTest, TheArmysGeneralSharesTheCommandOfEveryDivision)
{
    CRealBattle battle;
    CBattleInfo setup;
    ASSERT_TRUE(Start(battle, setup, 0)) << battle.GetBattle().GetStartError();
    CArmy& army = *battle.GetBattle().GetArmy(0);
    CPerson* pGeneral = army.GetGeneral();
    ASSERT_NE(pGeneral, nullptr);
    int32_t nChecked = 0;
    for (int32_t nDivNo = 1; nDivNo < CDivision::FIRST_REINFORCEMENT_NO; ++nDivNo)
    {
        CDivision* pDivision = army.GetDivision(nDivNo, false);
        if (!pDivision || pDivision->m_BattList.GetCount(false) == 0)
            continue;
        const CBattalion& battalion = **pDivision->m_BattList.begin();
        pGeneral->m_nLeadership = 0;
        pDivision->ApplyCommanders(1.0, 1.0);
        const double dUnled = battalion.m_fCommandFactor;
        pGeneral->m_nLeadership = 100;
        pDivision->ApplyCommanders(1.0, 1.0);
        // Half the army general's leadership, weighed 0.95, goes into the factor.
        EXPECT_NEAR(battalion.m_fCommandFactor - dUnled, 0.95 * 0.5 * 100 / 100, 1e-9) << nDivNo;
        ++nChecked;
    }
    EXPECT_GE(nChecked, 10);
}

TEST_F(DivisionLeadershipBattleTest, EveryDivisionNearTheArmysGeneralTakesHeartFromHisLeadership)
{
    CRealBattle battle;
    CBattleInfo setup;
    ASSERT_TRUE(Start(battle, setup, 100)) << battle.GetBattle().GetStartError();
    CArmy& army = *battle.GetBattle().GetArmy(0);
    const CUnit* pGeneralUnit = army.GetGeneralUnit();
    CPerson* pGeneral = army.GetGeneral();
    ASSERT_TRUE(pGeneralUnit && pGeneral);
    int32_t nChecked = 0;
    for (int32_t nDivNo = 1; nDivNo < CDivision::FIRST_REINFORCEMENT_NO; ++nDivNo)
    {
        CDivision* pDivision = army.GetDivision(nDivNo, false);
        if (!pDivision || pDivision->m_BattList.GetCount(false) == 0)
            continue;
        CBattalion& battalion = **pDivision->m_BattList.begin();
        // The battalion stands beside the general; the rest of its surroundings stay the same.
        battalion.m_ptPosition = pGeneralUnit->GetPosition() + CPoint2i(100, 0);
        pGeneral->m_nLeadership = 100;
        const double dLed = MoraleFromSurroundings(battalion);
        pGeneral->m_nLeadership = 0;
        const double dUnled = MoraleFromSurroundings(battalion);
        // Leadership 100 gives 100 / 20 = 5 morale, which the unit takes with at least half its weight.
        EXPECT_GE(dLed - dUnled, 2.5) << nDivNo;
        EXPECT_LE(dLed - dUnled, 7.5) << nDivNo;
        ++nChecked;
    }
    EXPECT_GE(nChecked, 10);
}

TEST_F(DivisionLeadershipBattleTest, TheGeneralsSkillRechargesAsHisDivisionThinks)
{
    CRealBattle battle;
    ASSERT_TRUE(battle.Start(SBattleSetupChoice(), SEED)) << battle.GetBattle().GetStartError();
    CDivision* pDivision = battle.GetBattle().GetArmy(1)->GetDivision(3, false);
    ASSERT_TRUE(pDivision && pDivision->m_pGeneral);
    pDivision->m_pGeneral->m_nSkillTimer2 = 1000;
    // Division 3 thinks on the steps 1, 13, 25, ...: ten thinks in 120 steps, 10 each.
    battle.Fight(120);
    ASSERT_FALSE(pDivision->m_bEliminated);
    EXPECT_EQ(pDivision->m_pGeneral->m_nSkillTimer2, 900);
}

TEST_F(DivisionLeadershipBattleTest, BattalionsRememberTheOrderTheyStoodByBeforeTheirDivisionsNext)
{
    CRealBattle battle;
    ASSERT_TRUE(battle.Start(SBattleSetupChoice(), SEED)) << battle.GetBattle().GetStartError();
    battle.Fight(600);
    int32_t nRemembering = 0;
    for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
        for (int32_t nDivNo = 0; nDivNo < CDivision::FIRST_REINFORCEMENT_NO; ++nDivNo)
            if (const CDivision* pDivision = battle.GetBattle().GetArmy(nArmy)->GetDivision(nDivNo, false))
                for (const CBattalion* pBattalion : pDivision->m_BattList)
                    nRemembering += pBattalion->m_PreviousOrder.m_nType != ORDER_UNSET ? 1 : 0;
    EXPECT_GT(nRemembering, 0);
}

TEST_F(DivisionLeadershipBattleTest, AGeneralsAbilityLeavesHisDivisionsOrdersAsTheyAre)
{
    CRealBattle battle;
    ASSERT_TRUE(battle.Start(SBattleSetupChoice(), SEED)) << battle.GetBattle().GetStartError();
    battle.Fight(50);
    CArmy& army = *battle.GetBattle().GetArmy(0);
    CDivision* pDivision = army.GetDivision(2, false);
    ASSERT_NE(pDivision, nullptr);
    pDivision->m_OrderQueue.PushBack(
        new COrder(__LINE__, __FILE__, ORDER_MOVE, pDivision->m_Position + CPoint2i(0, 500), -1, pDivision->m_Facing),
        __LINE__, __FILE__);
    const int32_t nQueued = pDivision->m_OrderQueue.GetCount();
    const int32_t nOrderType = pDivision->m_Order.m_nType;
    army.IssueDivisionOrder(
        pDivision,
        CDivision::MakeAbilityOrder(CDivision::ABILITY_GOD_OF_WAR, pDivision->m_Position, CVector2d(0.0, 1.0)), true,
        true, false, false);
    EXPECT_EQ(pDivision->m_OrderQueue.GetCount(), nQueued);
    EXPECT_EQ(pDivision->m_Order.m_nType, nOrderType);
}

namespace
{
// Units of the army that show the emotion of fright.
int32_t CountFrightened(const CArmy& army)
{
    constexpr int32_t EMOTION_AFRAID = 1;
    int32_t n = 0;
    for (int32_t nDivNo = 0; nDivNo < CDivision::FIRST_REINFORCEMENT_NO; ++nDivNo)
        if (const CDivision* pDivision = army.GetDivision(nDivNo, false))
            for (const CBattalion* pBattalion : pDivision->m_BattList)
                for (const CUnit* pUnit : pBattalion->m_Units)
                    n += pUnit->m_bActive && pUnit->GetEmotionKind() == EMOTION_AFRAID ? 1 : 0;
    return n;
}

struct SFrightSeen
{
    // The most units of army 1 seen frightened after any pass; -1 when the army cannot find units
    // in reach.
    int32_t nMost = 0;
    int32_t nSteps = 0;
};

// Fights a battle whose generals of army 0 have the abilities (those of army 1 none) for at most the
// steps, stopping once ten enemies are seen frightened. Army 1's divisions are sent at their
// counterparts of army 0 from the start: a general uses fear on the enemies that reach his leader
// unit, and the battle lines left to themselves stay further apart than any ability reaches.
SFrightSeen WatchFright(DWORD dwAbilities, int32_t nMaxSteps)
{
    constexpr DWORD FIGHT_SEED = 7;
    SFrightSeen seen;
    CRealBattle battle;
    CBattleInfo setup;
    battle.GetFixture().Make(SBattleSetupChoice(), setup);
    for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
        for (CPerson* pPerson : setup.m_aArmies[nArmy].GetPersons())
            pPerson->m_dwAbilities = nArmy == 0 ? static_cast<int32_t>(dwAbilities) : 0;
    if (!battle.Start(setup, FIGHT_SEED))
        return {-2, 0};
    CArmy& army = *battle.GetBattle().GetArmy(0);
    CArmy& enemy = *battle.GetBattle().GetArmy(1);
    const CDivision* pDivision = army.GetDivision(0, false);
    const CUnit* pLeader = pDivision ? pDivision->GetLeaderUnit(false, true, false) : nullptr;
    CUnitList inReach;
    if (pLeader)
        army.GetUnitsInReach(pDivision, pLeader->GetPosition(), 100, true, inReach);
    if (inReach.IsEmpty())
        return {-1, 0};
    for (int32_t nDivNo = 0; nDivNo < CDivision::FIRST_REINFORCEMENT_NO; ++nDivNo)
    {
        CDivision* pAttacker = enemy.GetDivision(nDivNo, false);
        CDivision* pTarget = army.GetDivision(nDivNo, false);
        if (pAttacker && pTarget)
            pAttacker->AttackDivision(pTarget, true);
    }
    seen.nSteps = battle
                      .Fight(nMaxSteps,
                             [&](CBattle& fought)
                             {
                                 seen.nMost = std::max(seen.nMost, CountFrightened(*fought.GetArmy(1)));
                                 return seen.nMost < 10;
                             })
                      .nSteps;
    return seen;
}
} // namespace

// The computer's generals use their abilities in a real battle: the enemies a general frightens show
// it, which they never do in a battle without abilities.
TEST_F(DivisionLeadershipBattleTest, AbilitiesUsedByTheComputerChangeTheBattle)
{
    const SFrightSeen withFear = WatchFright(CDivision::ABILITY_FEAR, 1500);
    ASSERT_GE(withFear.nMost, 0);
    EXPECT_GT(withFear.nMost, 0);
    // The same battle as long without abilities frightens nobody.
    EXPECT_EQ(WatchFright(0, withFear.nSteps).nMost, 0);
}

// Fear strikes the enemies in its reach even when none of them is a division's leader unit (the
// leaders keep behind their lines): with no enemy general among them nobody stands against it.
TEST_F(DivisionLeadershipBattleTest, FearStrikesEnemiesInReachWithoutTheirLeader)
{
    CRealBattle battle;
    ASSERT_TRUE(battle.Start(SBattleSetupChoice(), SEED)) << battle.GetBattle().GetStartError();
    CArmy& army = *battle.GetBattle().GetArmy(0);
    CDivision* pDivision = army.GetDivision(2, false);
    ASSERT_NE(pDivision, nullptr);
    ASSERT_NE(pDivision->m_pGeneral, nullptr);
    ASSERT_TRUE(army.IsSkillReady(pDivision->m_pGeneral));
    // The first enemy unit around which fear finds no division leader unit.
    const int32_t nReach = pDivision->GetAbilityRange(CDivision::ABILITY_FEAR);
    CPoint2i point;
    CUnitList inReach;
    for (int32_t nDivNo = 0; nDivNo < CDivision::FIRST_REINFORCEMENT_NO && inReach.IsEmpty(); ++nDivNo)
        if (const CDivision* pEnemy = battle.GetBattle().GetArmy(1)->GetDivision(nDivNo, false))
            for (const CBattalion* pBattalion : pEnemy->m_BattList)
                for (const CUnit* pUnit : pBattalion->m_Units)
                    if (inReach.IsEmpty())
                    {
                        point = pUnit->GetPosition();
                        army.GetUnitsInReach(pDivision, point, nReach, false, inReach);
                        if (inReach.FindDivisionLeader(false, true, false))
                            inReach.RemoveAll();
                    }
    ASSERT_GT(inReach.GetCount(), 0);

    pDivision->UseFear(point);
    for (const CUnit* pUnit : inReach)
        EXPECT_EQ(pUnit->GetEmotionKind(), 1);
    EXPECT_EQ(CountFrightened(*battle.GetBattle().GetArmy(1)), inReach.GetCount());
    EXPECT_FALSE(army.IsSkillReady(pDivision->m_pGeneral));
}
