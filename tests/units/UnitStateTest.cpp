/*
 * Checks a unit's own state rules on units made without a battlefield: how a requested action code
 * is stored, what makes the unit busy, and how timers, ratings, emotion, attacker lists and
 * walking speed change. SUnitOwners supplies the army and division, MakeUnit builds a unit on
 * them, and the test writes fields directly before calling the method whose result it reads. The
 * owners are declared before the units, so they are destroyed after them. The frame counter
 * g_nFrame is global and has to be put back by a test that changes it.
 */
#include "units/Unit.h"

#include "foundation/BattleGlobals.h"
#include "units/AnimRangeSet.h"
#include "units/UnitFixtures.h"

#include <gtest/gtest.h>

// The stored code can differ from the requested one. Under ORDER_MOVE or ORDER_REGROUP the codes 1
// and 13 are stored as 0; under ORDER_ATTACK kind 3 keeps 1, while kind 6 asking for 13 and kind 9
// asking for 7 both end at 11. Those two differ in m_bRunning, so the stored code alone does not
// tell the flag.
TEST(UnitState, SetActionTypeByCode)
{
    struct SCase
    {
        int32_t nKind;
        int32_t nDivisionOrder;
        int32_t nCode;
        int32_t nExpected;
        bool bRunning;
        bool bHalted;
    };
    const SCase cases[] = {
        {3, ORDER_MOVE, 1, 0, false, false},    {3, ORDER_REGROUP, 13, 0, false, false},
        {3, ORDER_ATTACK, 1, 1, false, false},  {6, ORDER_ATTACK, 13, 11, false, false},
        {9, ORDER_ATTACK, 7, 11, true, false},  {6, ORDER_MOVE, 1, 0, false, false},
        {3, ORDER_ATTACK, 4, 4, false, true},   {3, ORDER_ATTACK, 5, 5, false, true},
        {3, ORDER_ATTACK, 20, 20, true, false}, {3, ORDER_ATTACK, 17, 17, false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.nKind << " code " << c.nCode);
        // New owners and a new unit for each case, because the flags can outlast a change of code
        // and would leak into the next row.
        SUnitOwners owners;
        owners.division.m_nOrderType = c.nDivisionOrder;
        auto pUnit = owners.MakeUnit(2, c.nKind);
        pUnit->SetActionType(c.nCode);
        EXPECT_EQ(pUnit->GetActionType(), c.nExpected);
        EXPECT_EQ(pUnit->m_bRunning, c.bRunning);
        EXPECT_EQ(pUnit->m_bHalted, c.bHalted);
    }
}

TEST(UnitState, SetActionTypeKeepsTheFlagsForOtherCodesAndSkipsTheDead)
{
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(2, 3);
    pUnit->SetActionType(7);
    // Code 9 does not touch the running flag that code 7 has just set.
    pUnit->SetActionType(9);
    EXPECT_EQ(pUnit->GetActionType(), 9);
    EXPECT_TRUE(pUnit->m_bRunning);
    pUnit->m_nHealth = 0;
    pUnit->SetActionType(3);
    EXPECT_EQ(pUnit->GetActionType(), 9);
}

TEST(UnitState, WhileClimbingTheActionTypeNeverChanges)
{
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(2, 3);
    // Code 19 has to be stored before the climbing bit is set, since afterwards SetActionType no
    // longer changes the code.
    pUnit->SetActionType(19);
    pUnit->m_dwState |= CUnit::STATE_CLIMBS;
    pUnit->SetActionType(3);
    EXPECT_EQ(pUnit->GetActionType(), 19);
    // Current code 19: the unit keeps climbing.
    EXPECT_TRUE(pUnit->m_dwState & CUnit::STATE_CLIMBS);
    // SetType on the action writes the code directly, past the refusal in SetActionType. With 3 as
    // the current code the next request is still refused, so the code stays 3 and not 0, but the
    // call drops the climbing bit.
    pUnit->m_Action.SetType(3);
    pUnit->SetActionType(0);
    EXPECT_EQ(pUnit->GetActionType(), 3);
    EXPECT_FALSE(pUnit->m_dwState & CUnit::STATE_CLIMBS);
}

// The rows start from a fresh unit, which is not busy and is held; code 1 therefore counts as busy
// only in the row that also clears m_bHeld.
TEST(UnitState, IsBusyTable)
{
    struct SCase
    {
        const char* szName;
        void (*change)(CUnit&);
        bool bBusy;
    };
    const SCase cases[] = {
        {"fresh", [](CUnit&) {}, false},
        {"busy frames", [](CUnit& u) { u.m_nBusyFrames = 1; }, true},
        {"inactive", [](CUnit& u) { u.m_bActive = false; }, true},
        {"dead", [](CUnit& u) { u.m_bAlive = false; }, true},
        {"no health", [](CUnit& u) { u.m_nHealth = 0; }, true},
        {"halted", [](CUnit& u) { u.m_bHalted = true; }, true},
        {"eliminated", [](CUnit& u) { u.m_bEliminated = true; }, true},
        {"regrouping", [](CUnit& u) { u.m_nRegroupDelay = 3; }, true},
        {"code 12", [](CUnit& u) { u.m_Action.SetType(12); }, true},
        {"code 1 held", [](CUnit& u) { u.m_Action.SetType(1); }, false},
        {"code 1 not held",
         [](CUnit& u)
         {
             u.m_Action.SetType(1);
             u.m_bHeld = false;
         },
         true},
        {"code 10", [](CUnit& u) { u.m_Action.SetType(10); }, true},
        {"code 3", [](CUnit& u) { u.m_Action.SetType(3); }, false},
        {"queued 19", [](CUnit& u) { u.m_NextOrder.m_nType = 19; }, true},
        {"queued 1 not held",
         [](CUnit& u)
         {
             u.m_NextOrder.m_nType = 1;
             u.m_bHeld = false;
         },
         true},
        {"falls", [](CUnit& u) { u.m_dwState = CUnit::STATE_FALLS; }, true},
        {"climbs", [](CUnit& u) { u.m_dwState = CUnit::STATE_CLIMBS; }, true},
        {"on wall", [](CUnit& u) { u.m_dwState = CUnit::STATE_ON_WALL; }, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        SUnitOwners owners;
        auto pUnit = owners.MakeUnit(2, 3);
        c.change(*pUnit);
        EXPECT_EQ(pUnit->IsBusy(), c.bBusy);
    }
}

// One call takes 2 off the combat lock (16 to 14) and 1 off the regroup delay, leaves burn frames
// at -1, and brings damage taken to 0 from either side, from -5 in the first call and from 2 in
// the second.
TEST(UnitState, TimersCountDownAndArmourRecovers)
{
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(2, 3);
    pUnit->m_nCombatLock = 16;
    pUnit->m_nRegroupDelay = 1;
    pUnit->m_nBurnFrames = -1;
    pUnit->m_nDamageTaken = -5;
    pUnit->m_fArmourMax = 100.0;
    pUnit->m_fArmour = 10.0;
    pUnit->UpdateTimers();
    EXPECT_EQ(pUnit->m_nCombatLock, 14);
    EXPECT_EQ(pUnit->m_nRegroupDelay, 0);
    EXPECT_EQ(pUnit->m_nBurnFrames, -1);
    EXPECT_EQ(pUnit->m_nDamageTaken, 0);
    EXPECT_DOUBLE_EQ(pUnit->m_fArmour, 60.0);
    pUnit->m_nDamageTaken = 2;
    // Armour gained 50 in the first call, 10 to 60. The same gain would now give 110, so
    // m_fArmourMax caps it at 100.
    pUnit->UpdateTimers();
    EXPECT_EQ(pUnit->m_nDamageTaken, 0);
    EXPECT_DOUBLE_EQ(pUnit->m_fArmour, 100.0);
}

TEST(UnitState, StateRatingByRankAndHealth)
{
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(2, 3);
    pUnit->m_nHealth = 49;
    EXPECT_EQ(pUnit->GetStateRating(), 60);
    pUnit->m_nHealth = 50;
    EXPECT_EQ(pUnit->GetStateRating(), 30);
    EXPECT_EQ(pUnit->GetKindRating(), 5);
    pUnit->m_bActive = false;
    EXPECT_EQ(pUnit->GetStateRating(), 0);

    // Unit number 0 in both cases; the second constructor argument, 0 against 4, makes the
    // difference between a rating of 100 and the 70 of a division leader who is not the general.
    SUnitOwners general(9, 0, 0);
    EXPECT_EQ(general.MakeUnit(0, 0)->GetStateRating(), 100);
    SUnitOwners leader(9, 4, 0);
    auto pLeader = leader.MakeUnit(0, 0);
    EXPECT_TRUE(pLeader->IsDivisionLeader());
    EXPECT_FALSE(pLeader->IsGeneral());
    EXPECT_EQ(pLeader->GetStateRating(), 70);
}

TEST(UnitState, EmotionFollowsTheDivisionsEnemyEffects)
{
    SUnitOwners owners;
    auto pUnit = owners.MakeUnit(2, 3);
    pUnit->UpdateEmotion();
    EXPECT_EQ(pUnit->GetEmotionKind(), 0);
    owners.division.m_aEffects[1] = 5;
    pUnit->UpdateEmotion();
    EXPECT_EQ(pUnit->GetEmotionKind(), 6);
    EXPECT_EQ(pUnit->GetEmotionTime(), -1);
    // Effect 1 is still set, so this shows that effect 0 takes precedence: kind 4 replaces 6.
    owners.division.m_aEffects[0] = 5;
    pUnit->UpdateEmotion();
    EXPECT_EQ(pUnit->GetEmotionKind(), 4);
    pUnit->ClearEmotion();
    EXPECT_EQ(pUnit->GetEmotionKind(), 0);
    EXPECT_EQ(pUnit->GetEmotionTime(), 0);
}

TEST(UnitState, ReleasingAttackersClearsTheirTargets)
{
    SUnitOwners owners;
    auto pTarget = owners.MakeUnit(1, 3);
    auto pClose = owners.MakeUnit(2, 3);
    auto pFar = owners.MakeUnit(3, 6);
    // Gives the targets a set frame that cannot be mistaken for the -1000 expected after the
    // release.
    g_nFrame = 40;
    ASSERT_TRUE(pClose->m_Action.SetTargetObject(pClose.get(), pTarget.get(), true, true));
    ASSERT_TRUE(pFar->m_Action.SetTargetObject(pFar.get(), pTarget.get(), false, true));
    pTarget->ReleaseAttackers();
    EXPECT_TRUE(pTarget->m_lstCloseAttackers.IsEmpty());
    EXPECT_TRUE(pTarget->m_lstFarAttackers.IsEmpty());
    for (CUnit* p : {pClose.get(), pFar.get()})
    {
        EXPECT_EQ(p->m_Action.m_pTargetObject, nullptr);
        EXPECT_EQ(p->m_Action.m_nTargetSetFrame, -1000);
    }
    g_nFrame = 0;
}

TEST(UnitState, ADeletedUnitLeavesNoPointerBehind)
{
    SUnitOwners owners;
    auto pTarget = owners.MakeUnit(1, 3);
    auto pAttacker = owners.MakeUnit(2, 3);
    auto pOther = owners.MakeUnit(3, 3);
    ASSERT_TRUE(pAttacker->m_Action.SetTargetObject(pAttacker.get(), pTarget.get(), true, true));
    ASSERT_TRUE(pAttacker->m_Action.SetTargetObject(pAttacker.get(), pTarget.get(), true, true));
    ASSERT_TRUE(pOther->m_Action.SetTargetObject(pOther.get(), pAttacker.get(), true, true));
    // Deletion has to cut the links both ways: the attacker leaves its target's list, and whoever
    // targeted it loses the pointer.
    pAttacker.reset();
    EXPECT_TRUE(pTarget->m_lstCloseAttackers.IsEmpty());
    EXPECT_EQ(pOther->m_Action.m_pTargetObject, nullptr);
}

// The walking speed is the speed the unit's gaits scale: on a structure a horseman goes on foot at
// the structure's pace with a foot soldier's animation, and back on the ground he rides at his own
// speed with his own animation again; a foot soldier keeps his walk.
TEST(UnitState, AHorsemanOnAStructureGoesOnFootAndRidesAgainOffIt)
{
    struct SCase
    {
        const char* szWho;
        int32_t nType;
        DWORD dwState;
        double dOnStructure;
    };
    const SCase aCases[] = {{"horseman on a wall", 2, CUnit::STATE_ON_WALL, 4.0},
                            {"knight on a ladder", 1, CUnit::STATE_CLIMBS, 4.0},
                            {"foot soldier on a wall", 3, CUnit::STATE_ON_WALL, 7.2}};
    for (const SCase& c : aCases)
    {
        SUnitOwners owners;
        auto pUnit = owners.MakeUnit(2, c.nType);
        // Saved before the first update, because the update can replace the unit's ranges.
        const int8_t nOwnAttack = pUnit->m_aAnimRanges[CAnimRangeSet::RANGE_ATTACK_1][0];
        const CAnimRangeSet* pOnFoot =
            CAnimRangeSet::Choose(CUnit::ON_FOOT_UNIT_TYPE, pUnit->GetCivilization(), g_dwEditionFlags);
        ASSERT_NE(nullptr, pOnFoot);
        pUnit->m_fMaxSpeed = 7.2;
        pUnit->m_dwState = c.dwState;
        pUnit->UpdateWalkSpeed();
        EXPECT_DOUBLE_EQ(pUnit->GetWalkSpeed(), c.dOnStructure) << c.szWho;
        // A second update in the same state must give the same speed; scaling the already reduced
        // value again would show here.
        pUnit->UpdateWalkSpeed();
        EXPECT_DOUBLE_EQ(pUnit->GetWalkSpeed(), c.dOnStructure) << c.szWho;
        const bool bOnFoot = c.dOnStructure == 4.0;
        EXPECT_EQ(bOnFoot ? pOnFoot->m_aRanges[CAnimRangeSet::RANGE_ATTACK_1][0] : nOwnAttack,
                  pUnit->m_aAnimRanges[CAnimRangeSet::RANGE_ATTACK_1][0])
            << c.szWho;
        pUnit->m_dwState = 0;
        pUnit->UpdateWalkSpeed();
        EXPECT_DOUBLE_EQ(pUnit->GetWalkSpeed(), 7.2) << c.szWho;
        EXPECT_EQ(nOwnAttack, pUnit->m_aAnimRanges[CAnimRangeSet::RANGE_ATTACK_1][0]) << c.szWho;
    }
}
