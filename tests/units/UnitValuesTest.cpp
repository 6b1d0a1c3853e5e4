/*
 * Checks the numbers a unit works out about itself: morale, combat, armour, evasion, hit and
 * charge chances, distances, fatigue, losses and command. Each test builds an SUnitOwners, which
 * holds the battalion, division and army a unit reads from, makes units through it, overwrites
 * fields directly and calls the calculation under test. Units read their owners at call time, so
 * changing the division's order between two calls is enough to change a result. The frame counter
 * g_nFrame is global, so the tests that move it set it back to 0 at their end.
 */
#include "units/Unit.h"

#include "foundation/BattleGlobals.h"
#include "support/EditionScope.h"
#include "units/UnitFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A unit with round values: command factor 0.5, condition factor 1.2, morale 1000.
std::unique_ptr<CUnit> MakeMoraleUnit(SUnitOwners& owners)
{
    owners.battalion.m_dCommandFactor = 0.5;
    auto pUnit = owners.MakeUnit(2, 3);
    // Written after MakeUnit, so these exact values hold whatever the fixture gave the unit.
    pUnit->m_fConditionFactor = 1.2;
    pUnit->m_fMorale = 1000.0;
    return pUnit;
}
} // namespace

TEST(UnitValues, MoraleChangesBySizeOfTheChange)
{
    struct SCase
    {
        double dDelta;
        double dLight;
        double dMorale;
    };
    // With c 0.5 and cf 1.2 a loss of 200 weighs 45 + 90 + 20 = 155, and times 1.25 that is
    // 193.75. At 201 the other rule applies and costs 0.9 a point, 180.9, so the larger loss takes
    // less. The gain of 100 counts in full, light below 0.35 makes a small loss heavier, and the
    // result is held between 0 and 3000.
    const SCase cases[] = {
        {100.0, 1.0, 1100.0},
        // Small loss: (1.25 - h) x (0.45 d (1 - c) + 0.45 d (2.2 - cf) + 0.1 d), h = 0.
        {-200.0, 1.0, 1000.0 - 193.75},
        // Large loss, without the (1.25 - h) factor.
        {-201.0, 1.0, 1000.0 - 180.9},
        // Poor light: x (1.25 - h) x (1.75 - 0.34).
        {-100.0, 0.34, 1000.0 - 96.875 * 1.25 * 1.41},
        {-100.0, 0.35, 1000.0 - 96.875},
        {-5000.0, 1.0, 0.0},
        {5000.0, 1.0, 3000.0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "delta " << c.dDelta << " light " << c.dLight);
        // New owners for each row, so every change starts from morale 1000 and no earlier light
        // carries over.
        SUnitOwners owners;
        owners.army.m_dLight = c.dLight;
        auto pUnit = MakeMoraleUnit(owners);
        pUnit->ChangeMorale(c.dDelta);
        EXPECT_NEAR(pUnit->m_fMorale, c.dMorale, 1e-9);
    }
}

TEST(UnitValues, MoraleValueAddsTheArmyBonus)
{
    SUnitOwners owners;
    owners.army.m_dMoraleBonus = 10.7;
    auto pUnit = MakeMoraleUnit(owners);
    // 1000 + 10.7 is 1010.7, and the fraction is cut off, not rounded.
    EXPECT_EQ(pUnit->GetMoraleValue(), 1010);
    EXPECT_EQ(CUnit::GetMoraleReference(), 6000);
}

TEST(UnitValues, CombatFactorAndValue)
{
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(2, 3);
    pUnit->m_fMorale = 3000.0;
    // The factor is stored, so a morale written straight into the field shows only after this
    // call. Morale 0 takes the factor below zero, which is why the combat value needs a floor.
    pUnit->UpdateCombatFactor();
    EXPECT_NEAR(pUnit->m_fCombatFactor, 1.4454102633179122, 1e-12);
    pUnit->m_fMorale = 0.0;
    pUnit->UpdateCombatFactor();
    EXPECT_NEAR(pUnit->m_fCombatFactor, -0.8390743925185112, 1e-12);
    // Never below 14, also for a negative factor.
    EXPECT_EQ(pUnit->GetCombatValue(), 14);
    // 100 x 1.0 x 1.5 = 150, well above the floor, so the plain product shows.
    pUnit->m_nAttack = 100;
    pUnit->m_fConditionFactor = 1.0;
    pUnit->m_fCombatFactor = 1.5;
    EXPECT_EQ(pUnit->GetCombatValue(), 150);
}

TEST(UnitValues, BoostAndHeal)
{
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(2, 3);
    pUnit->ApplyBoost(0.5);
    EXPECT_EQ(pUnit->m_nAttack, 168);
    EXPECT_EQ(pUnit->m_nCondition, 62);
    // The boost has to leave the condition factor in step with the new condition: 0.55 x ln(6.3),
    // about 1.01, goes with 62.
    EXPECT_NEAR(pUnit->m_fConditionFactor, 0.55 * std::log(6.3), 1e-12);
    auto pArcher = owners.MakeUnit(3, 6);
    pArcher->ApplyBoost(1.0);
    EXPECT_EQ(pArcher->m_nShotAttack, 66);
    EXPECT_EQ(pArcher->m_nAttack, 35);

    // 240 + 20.9 would pass 250, so health stops there. True means that health was gained; a full
    // unit answers false.
    pUnit->m_nHealth = 240;
    EXPECT_TRUE(pUnit->Heal(20.9));
    EXPECT_EQ(pUnit->m_nHealth, 250);
    EXPECT_FALSE(pUnit->Heal(5.0));
    EXPECT_FALSE(pUnit->Heal(-1.0));
}

TEST(UnitValues, ArmourMaximumByBlockAndOrder)
{
    struct SCase
    {
        int32_t nBlock;
        int32_t nOrder;
        double dMax;
    };
    // The rows at block 40 separate the order's share from the block's: the full 175 in defence, x
    // 0.8 = 140 in a charge, x 0.9 = 157.5 in an attack, x 0.3 = 52.5 on the move or with no
    // order. Blocks 14 and 15, and 39 and 40, stand on either side of a step.
    const SCase cases[] = {
        {14, ORDER_DEFEND, 75.0},       {15, ORDER_DEFEND, 100.0}, {20, ORDER_REGROUP, 110.0},
        {25, ORDER_STAND_GUARD, 125.0}, {39, ORDER_DEFEND, 150.0}, {40, ORDER_DEFEND, 175.0},
        {40, ORDER_CHARGE, 140.0},      {40, ORDER_ATTACK, 157.5}, {40, 0x1000, 157.5},
        {40, ORDER_MOVE, 52.5},         {40, ORDER_UNSET, 52.5},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "block " << c.nBlock << " order " << c.nOrder);
        SUnitOwners owners;
        owners.division.m_nOrderType = c.nOrder;
        auto pUnit = owners.MakeUnit(2, 3);
        pUnit->m_nBlock = c.nBlock;
        // Above every maximum in the table, so the last check shows that armour is cut down to the
        // new maximum.
        pUnit->m_fArmour = 1000.0;
        pUnit->UpdateArmourMax();
        EXPECT_DOUBLE_EQ(pUnit->m_fArmourMax, c.dMax);
        EXPECT_DOUBLE_EQ(pUnit->m_fArmour, c.dMax);
    }
}

TEST(UnitValues, MissileEvasionAndActionDefence)
{
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(2, 0);
    pUnit->m_fCombatFactor = 1.0;
    pUnit->m_fArmourMax = 100.0;
    pUnit->m_fArmour = 100.0;
    EXPECT_EQ(pUnit->GetMissileEvasion(), 67);
    // Evasion falls steeply with armour: losing 21 of 100 points takes it from 67 to 4 at the same
    // combat factor.
    pUnit->m_fArmour = 79.0;
    EXPECT_EQ(pUnit->GetMissileEvasion(), 4);
    auto pFoot = owners.MakeUnit(3, 3);
    pFoot->m_fArmourMax = 100.0;
    pFoot->m_fArmour = 100.0;
    pFoot->m_fCombatFactor = 2.0;
    EXPECT_EQ(pFoot->GetMissileEvasion(), 95);

    // Back to 1, so that the rise from 22 to 81 comes from the action type and the order together,
    // and the one from 81 to 97 from the combat factor alone.
    pFoot->m_fCombatFactor = 1.0;
    EXPECT_EQ(pFoot->GetActionDefenceChance(), 22);
    pFoot->m_Action.SetType(3);
    owners.division.m_nOrderType = ORDER_STAND_GUARD;
    EXPECT_EQ(pFoot->GetActionDefenceChance(), 81);
    pFoot->m_fCombatFactor = 2.0;
    EXPECT_EQ(pFoot->GetActionDefenceChance(), 97);
}

TEST(UnitValues, HitChance)
{
    SUnitOwners owners;
    owners.division.m_nOrderType = ORDER_ATTACK;
    auto pUnit = owners.MakeUnit(2, 4);
    // Factors of 1 and no shock, so that the first differences below come from the target and its
    // damage.
    pUnit->m_fConditionFactor = 1.0;
    pUnit->m_fCombatFactor = 1.0;
    pUnit->m_fShock = 0.0;
    auto pFoot = owners.MakeUnit(3, 3);
    EXPECT_EQ(pUnit->GetHitChance(pFoot.get()), 1);
    auto pArcher = owners.MakeUnit(4, 6);
    EXPECT_EQ(pUnit->GetHitChance(pArcher.get()), 11);
    // Damage already taken makes the target easier to hit, but not evenly: 30 adds 36 to the 11,
    // while 100 adds only 59.
    pArcher->m_nDamageTaken = 30;
    EXPECT_EQ(pUnit->GetHitChance(pArcher.get()), 47);
    pArcher->m_nDamageTaken = 100;
    EXPECT_EQ(pUnit->GetHitChance(pArcher.get()), 70);
    pArcher->m_nDamageTaken = 0;
    // A shooter shaken by many hits and charges: its shock far beyond 1 leaves it the least chance,
    // however far out of an int's range the raw value falls.
    pUnit->m_fShock = 1e12;
    EXPECT_EQ(pUnit->GetHitChance(pArcher.get()), 1);
    pUnit->m_fShock = 0.0;
    // Unit number 0 instead of 2, with kind and factors alike, lifts the chance from 11 to 29.
    // Damage and shock were set back first to keep the two comparable.
    auto pLeader = owners.MakeUnit(0, 4);
    pLeader->m_fConditionFactor = 1.0;
    pLeader->m_fCombatFactor = 1.0;
    pLeader->m_fShock = 0.0;
    EXPECT_EQ(pLeader->GetHitChance(pArcher.get()), 29);
}

TEST(UnitValues, DivisionLeadersDuelByCombatSkill)
{
    // The divisions hold plain pointers to these two, so they are declared first and destroyed
    // last.
    CTestCommander own, other;
    own.m_nCombat = 60;
    own.m_nCombatItems = 5;
    other.m_nCombat = 20;
    SUnitOwners a(9, 2, 0), b(9, 3, 0);
    a.division.m_pCommander = &own;
    b.division.m_pCommander = &other;
    auto pA = a.MakeUnit(0, 0);
    auto pB = b.MakeUnit(0, 0);
    // 60 + 5 - 20 = 45, so items count with the skill. The other way round 20 - 65 is negative and
    // ends at the least chance, 1.
    EXPECT_EQ(pA->GetHitChance(pB.get()), 45);
    EXPECT_EQ(pB->GetHitChance(pA.get()), 1);
}

TEST(UnitValues, ChargeImpactBySidesAndKinds)
{
    struct SCase
    {
        const char* szName;
        float fTargetFacing;
        int32_t nTargetKind;
        int32_t nTargetMomentum;
        int32_t nTargetUnitNo;
        int32_t nDivType;
        int32_t nFirst;
        int32_t nSecond;
    };
    // Below 90 the second result is four tenths of the first, cut to a whole number: 72 gives 28,
    // 65 gives 26. The head-on rows return 90 with 38 or 40, more than four tenths, so the second
    // cannot be derived from the returned first.
    const SCase cases[] = {
        {"same way", 0.0f, 3, 20, 2, 0, 1, 0},
        {"head on", 180.0f, 3, 20, 2, 0, 90, 38},
        {"head on against spears", 180.0f, 4, 20, 2, 0, 35, 14},
        {"flank of braced spears", 90.0f, 4, 5, 2, 0, 72, 28},
        {"flank of foot", 90.0f, 3, 20, 2, 0, 80, 32},
        {"flank of riders", 90.0f, 0, 20, 2, 0, 60, 24},
        {"head on a leader", 180.0f, 3, 20, 0, 0, 24, 9},
        {"head on, division type 1", 180.0f, 3, 20, 2, 1, 90, 40},
        // Six sixteenths apart: the target's momentum adds four tenths; riders take half of it,
        // braced spears four fifths, other foot all of it.
        {"half turned foot", 135.0f, 3, 20, 2, 0, 86, 34},
        {"half turned riders", 135.0f, 0, 20, 2, 0, 43, 17},
        {"half turned braced spears", 135.0f, 4, 5, 2, 0, 65, 26},
        {"half turned spears on the move", 135.0f, 4, 20, 2, 0, 86, 34},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        CTestCommander commander;
        commander.m_nVitality = 50;
        SUnitOwners owners, enemy(9, 3, 2);
        owners.division.m_nDivType = c.nDivType;
        enemy.battalion.m_pCommander = &commander;
        auto pUnit = owners.MakeUnit(2, 0);
        pUnit->m_nMomentum = 100;
        auto pTarget = enemy.MakeUnit(c.nTargetUnitNo, c.nTargetKind);
        pTarget->m_nMomentum = c.nTargetMomentum;
        pTarget->m_Facing.SetAngle(c.fTargetFacing);
        // No row expects -1, so a call that leaves the second result unwritten fails.
        int32_t nSecond = -1;
        EXPECT_EQ(pUnit->GetChargeImpactChance(pTarget.get(), &nSecond), c.nFirst);
        EXPECT_EQ(nSecond, c.nSecond);
    }
}

TEST(UnitValues, EngagementDistances)
{
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(2, 3);
    pUnit->m_nReach = 40;
    owners.division.m_nOrderType = ORDER_CHARGE;
    EXPECT_EQ(pUnit->GetEngageRadius(), 120);
    EXPECT_EQ(pUnit->GetPursuitMargin(), 150);
    // Only this flag changes, and the margin drops from 150 to 50. It stays false, so the later
    // margin of 100 in defence is also that of a unit not held.
    pUnit->m_bHeld = false;
    EXPECT_EQ(pUnit->GetPursuitMargin(), 50);
    // Stays on from here: the charge radius grows from 120 to 160, and the 140 and 90 that follow
    // are for a settled division too.
    owners.division.m_bSettled = true;
    EXPECT_EQ(pUnit->GetEngageRadius(), 160);
    owners.division.m_nOrderType = ORDER_DEFEND;
    EXPECT_EQ(pUnit->GetEngageRadius(), 140);
    EXPECT_EQ(pUnit->GetPursuitMargin(), 100);
    owners.division.m_nOrderType = ORDER_MOVE;
    EXPECT_EQ(pUnit->GetEngageRadius(), 90);
}

TEST(UnitValues, DisengageChance)
{
    SUnitOwners owners, enemy(9, 3, 2);
    auto pUnit = owners.MakeUnit(2, 3, CPoint2i(100, 100));
    pUnit->m_nReach = 40;
    pUnit->m_nDistToDivTarget = 10;
    auto pTarget = enemy.MakeUnit(2, 3, CPoint2i(120, 100));
    // Without a target nothing holds the unit.
    EXPECT_EQ(pUnit->GetDisengageChance(), 100);
    g_nFrame = 100;
    ASSERT_TRUE(pUnit->m_Action.SetTargetObject(pUnit.get(), pTarget.get(), true, true));
    // The target was taken at frame 100. After 59 frames the unit cannot leave; after 60 it can,
    // and the order decides how easily.
    g_nFrame = 159;
    EXPECT_EQ(pUnit->GetDisengageChance(), 0);
    g_nFrame = 160;
    owners.division.m_nOrderType = ORDER_MOVE;
    EXPECT_EQ(pUnit->GetDisengageChance(), 15);
    owners.division.m_nOrderType = ORDER_ATTACK;
    EXPECT_EQ(pUnit->GetDisengageChance(), 5);
    owners.division.m_bSettled = true;
    EXPECT_EQ(pUnit->GetDisengageChance(), 1);
    // The distance grows from 20 to 40, and the unit is free again although order and flag are
    // unchanged.
    pTarget->m_ptPosition = CPoint2i(140, 100);
    EXPECT_EQ(pUnit->GetDisengageChance(), 100);
    g_nFrame = 0;
}

TEST(UnitValues, FatigueOverTheHoursOfBattle)
{
    // A named object, so the edition lasts for the whole test and not just for this statement.
    CEditionScope cirn(GAME_EDITION_FLAGS);
    struct SCase
    {
        int32_t nFrame;
        int32_t nArmy;
        bool bFatigueFlag;
        bool bRest;
        int32_t nFatigue;
    };
    // At frame 1800 the fatigue flag alone turns 0 into 8. Without it fatigue still shows at frame
    // 3600, as 9 for army 0 but 6 for army 1.
    const SCase cases[] = {
        {300, 0, true, false, 0},       {360 * 5, 0, false, false, 0},  {360 * 5, 0, true, false, 8},
        {360 * 10, 0, false, false, 9}, {360 * 10, 1, false, false, 6}, {360 * 10, 2, true, true, 13},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "frame " << c.nFrame << " army " << c.nArmy);
        SUnitOwners owners;
        owners.army.m_nIndex = c.nArmy;
        owners.army.m_bFatigueFlag = c.bFatigueFlag;
        owners.army.m_bRestFlag = c.bRest;
        auto pUnit = owners.MakeUnit(2, 3);
        // UpdateFatigue takes no time argument, so the global frame must be set before the call.
        g_nFrame = c.nFrame;
        pUnit->UpdateFatigue();
        EXPECT_EQ(pUnit->m_nFatigue, c.nFatigue);
    }
    g_nFrame = 0;
}

TEST(UnitValues, CountAsLostBooksMoraleByKindOnce)
{
    SUnitOwners owners;
    auto pRider = owners.MakeUnit(2, 0);
    pRider->CountAsLost();
    // One loss is booked on three levels at once, with a larger amount the larger the body.
    EXPECT_EQ(owners.battalion.m_nMoraleChange, -150);
    EXPECT_EQ(owners.division.m_nMoraleChange, -350);
    EXPECT_EQ(owners.army.m_nMoraleChange, -1500);
    EXPECT_EQ(owners.battalion.m_nLost, 1);
    EXPECT_EQ(pRider->m_nRegroupDelay, -1);

    SUnitOwners others;
    // With both flags on, the loss marks battalion and army as having lost a leader, and the
    // battalion's morale change stays 0.
    others.army.m_bLeadersTest = true;
    others.army.m_bLeadersFall = true;
    auto pArcher = others.MakeUnit(2, 6);
    pArcher->CountAsLost();
    EXPECT_EQ(others.battalion.m_nMoraleChange, 0);
    EXPECT_TRUE(others.battalion.m_bLeaderLost);
    EXPECT_TRUE(others.army.m_bLeaderLoss);
    auto pGone = others.MakeUnit(3, 0);
    // Already eliminated, so the count stays at the archer's 1 and no unit is counted twice.
    pGone->m_bEliminated = true;
    pGone->CountAsLost();
    EXPECT_EQ(others.battalion.m_nLost, 1);
}

TEST(UnitValues, SpareLeader)
{
    CEditionScope cirn(GAME_EDITION_FLAGS);
    CTestCommander commander;
    commander.m_nVitality = 20;
    SUnitOwners owners(9, 2, 0);
    owners.battalion.m_pCommander = &commander;
    auto pLeader = owners.MakeUnit(0, 0);
    pLeader->m_nHealth = -5;
    pLeader->SpareLeader();
    EXPECT_EQ(pLeader->m_nHealth, 1);
    // From here damage decides: 39 is survived, but 40, twice the vitality of 20, is not.
    commander.m_bDiesOfWounds = true;
    pLeader->m_nHealth = -5;
    pLeader->m_nDamageTaken = 39;
    pLeader->SpareLeader();
    EXPECT_EQ(pLeader->m_nHealth, 1);
    pLeader->m_nHealth = -5;
    pLeader->m_nDamageTaken = 40;
    pLeader->SpareLeader();
    EXPECT_EQ(pLeader->m_nHealth, -5);
    // Health is still -5 and damage still 40, so this flag alone turns the outcome.
    commander.m_bImmortal = true;
    pLeader->SpareLeader();
    EXPECT_EQ(pLeader->m_nHealth, 1);
}

TEST(UnitValues, CommandFactorWeighsGeneralAndDivisionCommander)
{
    CTestCommander general, commander;
    general.m_nLeadership = 80;
    commander.m_nLeadership = 40;
    commander.m_nTypeSkill = 60;
    // The general's skill is reached through his unit's division, so he gets owners of his own,
    // declared before the army that points to his unit.
    SUnitOwners top(9, 0, 0);
    top.division.m_pCommander = &general;
    auto pGeneral = top.MakeUnit(0, 0);
    SUnitOwners owners;
    owners.army.m_pGeneral = pGeneral.get();
    owners.division.m_pCommander = &commander;
    auto pUnit = owners.MakeUnit(2, 3);
    // Without a leader unit the division commander does not count.
    EXPECT_NEAR(pUnit->GetCommandFactor(0.3, -1), 0.24, 1e-12);
    // The first argument is the general's weight: 0.3 x 0.8 = 0.24. With a leader unit the
    // division commander fills the other 0.7 with his 0.4, which gives 0.52.
    owners.division.m_pLeader = pUnit.get();
    EXPECT_NEAR(pUnit->GetCommandFactor(0.3, -1), 0.4 * 0.7 + 0.24, 1e-12);
    // A weight of 2.0 counts as 1 and leaves the general's 0.8 alone. At 0.0 only the commander
    // counts, and the second argument 1 brings in his type skill of 60 instead of his leadership
    // of 40.
    EXPECT_NEAR(pUnit->GetCommandFactor(2.0, 1), 0.8, 1e-12);
    EXPECT_NEAR(pUnit->GetCommandFactor(0.0, 1), 0.6, 1e-12);
    // Opened only now, so the checks above run without it. With an army no human leads it raises
    // 0.6 to 0.75.
    CEditionScope computerLeads(0x4);
    owners.army.m_bHuman = false;
    EXPECT_NEAR(pUnit->GetCommandFactor(0.0, 1), 0.75, 1e-12);
}
