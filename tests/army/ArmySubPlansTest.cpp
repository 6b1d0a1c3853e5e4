/*
 * Drives the orders an army gives beside its main plan: the second army order, the assault on the
 * objective, the engagement from formation slots and the sending in of later divisions. Each test
 * puts divisions on a fresh field, sets orders, slot values or status words directly, runs one
 * army method and reads the orders recorded in m_Issued. The status words are the memory between
 * calls: a method marks a division it has ordered, and a mark set beforehand can hold a division
 * back. Recorded orders add up, so they are cleared before a second batch is judged. North is
 * towards smaller y.
 */
#include "AIPlansFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The divisions the recorded orders went to, in order.
std::vector<int32_t> OrderedNumbers(const CRecordingArmy& army)
{
    // The order of issue is kept, and a division ordered twice would appear twice, so comparing
    // the whole vector checks the choice, the sequence and the absence of extra orders.
    std::vector<int32_t> numbers;
    for (const auto& issued : army.m_Issued)
        numbers.push_back(issued.m_pDivision->m_nDivNo);
    return numbers;
}

// The second army order lives in slot 1 of the order array, where FollowSecondArmyOrder looks for
// it; slot 0 is left untouched.
void StoreSecondOrder(CArmy& army, int32_t nType, CPoint2i target)
{
    army.m_aOrders[1].m_nType = nType;
    army.m_aOrders[1].m_ptTarget = target;
}
} // namespace

// Half of five rounds down to a quota of two, which is filled in list order.
TEST(ArmySubPlans, TheSecondOrderMovesHalfItsCandidatesAndHeldOnesCostNothing)
{
    SAIPlansField f;
    for (int32_t n = 1; n <= 5; ++n)
        f.AddDivision(f.Own(), n, CPoint2i(3600 + 100 * n, 3000));
    StoreSecondOrder(f.Own(), 13, CPoint2i(4000, 3000));
    f.Own().FollowSecondArmyOrder();
    EXPECT_EQ(OrderedNumbers(f.Own()), (std::vector<int32_t>{1, 2}));

    // Division 1 still held: it counts among the five but costs nothing of the quota of two.
    SAIPlansField g;
    // AddDivision returns the new division, so its status word is set in the same statement; only
    // division 1 gets 0x4000.
    for (int32_t n = 1; n <= 5; ++n)
        g.AddDivision(g.Own(), n, CPoint2i(3600 + 100 * n, 3000))->m_dwStatusFlags = n == 1 ? 0x4000 : 0;
    StoreSecondOrder(g.Own(), 13, CPoint2i(4000, 3000));
    g.Own().FollowSecondArmyOrder();
    // Division 1 is passed over and the two orders go to 2 and 3. Had it been left out of the
    // candidates, half of four would still be two; had it used up quota, only division 2 would
    // have moved.
    EXPECT_EQ(OrderedNumbers(g.Own()), (std::vector<int32_t>{2, 3}));
}

// Half of one rounds down to zero, so a lone candidate stays where it is until the flag, 599 north
// of the order's point, gives it a reason to move.
TEST(ArmySubPlans, ALoneCandidateMovesOnlyForANearbyEnemyFlag)
{
    SAIPlansField f;
    CDivision* pDivision = f.AddDivision(f.Own(), 1, CPoint2i(4000, 3000));
    StoreSecondOrder(f.Own(), 13, CPoint2i(4000, 3000));
    f.Own().FollowSecondArmyOrder();
    EXPECT_TRUE(f.Own().m_Issued.empty());

    f.PlantFlag(f.Enemy(), 0, CPoint2i(4000, 2401));
    f.Own().FollowSecondArmyOrder();
    ASSERT_EQ(f.Own().m_Issued.size(), 1u);
    // The word is compared whole: the order leaves the mark 0x4000 and nothing else.
    EXPECT_EQ(pDivision->m_dwStatusFlags, 0x4000u);
}

TEST(ArmySubPlans, ACandidateOutsideTheSquareDrawsItsPointYFirst)
{
    SAIPlansField f;
    f.AddDivision(f.Own(), 1, CPoint2i(1000, 3000));
    f.AddDivision(f.Own(), 2, CPoint2i(1000, 4000));
    StoreSecondOrder(f.Own(), 13, CPoint2i(4000, 3000));
    MATH_SeedRandomStream(0, 99);
    // The peek runs on the same seed as the army's stream and so foretells its values. Its calls
    // must follow the order in the army's code, y before x; the ranges are the target point plus
    // and minus 500.
    SAIPlansField::SStreamPeek peek(99);
    const int32_t y = peek.Next(2500, 3500);
    const int32_t x = peek.Next(3500, 4500);
    f.Own().FollowSecondArmyOrder();
    EXPECT_EQ(MATH_GetRandomCallCount(), 2);
    // Two candidates give a quota of one, so a single order is issued and the two draws both
    // belong to it.
    ASSERT_EQ(f.Own().m_Issued.size(), 1u);
    // No enemy about: on along the stored facing (north) by the near range of an attack.
    EXPECT_EQ(f.Own().m_Issued[0].m_Target, CPoint2i(x, y - 800));

    SAIPlansField g;
    g.AddDivision(g.Own(), 1, CPoint2i(4000, 3000));
    g.AddDivision(g.Own(), 2, CPoint2i(1000, 4000));
    StoreSecondOrder(g.Own(), 13, CPoint2i(4000, 3000));
    MATH_SeedRandomStream(0, 99);
    g.Own().FollowSecondArmyOrder();
    // Division 1 already stands on the order's point and needs no drawn one. It also fills the
    // quota of one, so division 2, far outside the square, does not draw either.
    EXPECT_EQ(MATH_GetRandomCallCount(), 0);
}

TEST(ArmySubPlans, WithoutASecondOrderItsMarkIsCleared)
{
    SAIPlansField f;
    CDivision* pDivision = f.AddDivision(f.Own(), 1, CPoint2i(4000, 3000));
    pDivision->m_dwStatusFlags = 0x14000;
    f.Own().FollowSecondArmyOrder();
    // 0x14000 is 0x10000 with 0x4000. Only 0x10000, the mark of the second order, is removed; the
    // hold stays.
    EXPECT_EQ(pDivision->m_dwStatusFlags, 0x4000u);
    EXPECT_TRUE(f.Own().m_Issued.empty());
}

// Division 1 is 900 from the flag and charges, even though it is held with 0x1000. Division 2 is
// 1200 away and attacks, and division 4 at 1500 gets no order.
TEST(ArmySubPlans, TheObjectiveAssaultChargesNearTheFlagAndAttacksFromFarther)
{
    SAIPlansField f;
    f.PlantFlag(f.Enemy(), 0, CPoint2i(4000, 500));
    // The enemy's rear lies elsewhere (a division's perimeters are not laid out here).
    f.Own().m_aZoneRects[4] = CRect2i(100, 100, 200, 200);
    CDivision* pNearHeld = f.AddDivision(f.Own(), 1, CPoint2i(4000, 1400));
    pNearHeld->m_dwStatusFlags = 0x1000;
    CDivision* pMiddle = f.AddDivision(f.Own(), 2, CPoint2i(4000, 1700));
    CDivision* pMiddleHeld = f.AddDivision(f.Own(), 3, CPoint2i(3000, 1700));
    pMiddleHeld->m_dwStatusFlags = 0x1000;
    f.AddDivision(f.Own(), 4, CPoint2i(4000, 2000));
    f.Own().AssaultObjective();
    ASSERT_EQ(OrderedNumbers(f.Own()), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(f.Own().m_Issued[0].m_nType, ORDER_CHARGE);
    EXPECT_EQ(f.Own().m_Issued[1].m_nType, ORDER_ATTACK);
    EXPECT_EQ(f.Own().m_Issued[1].m_Target, CPoint2i(4000, 500));
    // The attack marks its division with 0x1000 and starts both countdowns, the same mark that
    // division 3 carried from the start when it was passed over.
    EXPECT_EQ(pMiddle->m_dwStatusFlags, 0x1000u);
    EXPECT_EQ(pMiddle->m_nStatusCountdown, 30);
    EXPECT_EQ(pMiddle->m_nBusyCountdown, 200);
}

TEST(ArmySubPlans, SlotCodesOutsideOneToTenLeaveTheDivisionAlone)
{
    SAIPlansField f;
    CDivision* pDivision = f.AddDivision(f.Own(), 3, CPoint2i(4000, 3000));
    // Behind the division: only code 6 looks in every direction.
    f.AddDivision(f.Enemy(), 1, CPoint2i(4000, 3900));
    CArmyFormation& formation = *f.Own().m_pArmyFormation;
    // The slot's D value is the search range. The enemy is 900 away, inside 1000, so the codes in
    // the loop are what keeps the division idle.
    formation.m_anSlotValueD[3] = 1000;
    for (int32_t nCode : {0, 11, -1})
    {
        formation.m_anSlotValueC[3] = nCode;
        f.Own().EngageFromSlot(pDivision);
        EXPECT_TRUE(f.Own().m_Issued.empty()) << nCode;
    }
    formation.m_anSlotValueC[3] = 6;
    f.Own().EngageFromSlot(pDivision);
    ASSERT_EQ(f.Own().m_Issued.size(), 1u);
    EXPECT_EQ(f.Own().m_Issued[0].m_nType, ORDER_ATTACK);
    EXPECT_EQ(f.Own().m_Issued[0].m_nTargetDivNo, 1);

    // A range equal to the distance finds nothing: the enemy at 900 must be nearer than the range.
    formation.m_anSlotValueD[3] = 900;
    f.Own().m_Issued.clear();
    f.Own().EngageFromSlot(pDivision);
    EXPECT_TRUE(f.Own().m_Issued.empty());
}

TEST(ArmySubPlans, AnAdvanceCodeSendsTheDivisionToItsSlot)
{
    SAIPlansField f;
    CRecordingArmy& army = f.Own();
    CDivision* pDivision = f.AddDivision(army, 2, CPoint2i(1000, 5000));
    CArmyFormation& formation = *army.m_pArmyFormation;
    formation.m_anSlotValueC[2] = 1;
    formation.m_anSlotValueD[2] = 1000;
    army.m_ptPosition = CPoint2i(4000, 5000);
    army.m_ptPosOffset = CPoint2i(0, -500);
    army.EngageFromSlot(pDivision);
    ASSERT_EQ(army.m_Issued.size(), 1u);
    // The slot point, then on along the slot's facing (the army's) by a fifth of the range.
    const CPoint2i slot = army.m_ptPosition + formation.GetSlotOffset(2, army.m_Orientation, 1.0f) + CPoint2i(0, -500);
    // A fifth of the range of 1000 is 200, taken off y because the army faces north. The army's
    // position offset is part of the slot point and must not be left out.
    EXPECT_EQ(army.m_Issued[0].m_Target, slot + CPoint2i(0, -200));
}

TEST(ArmySubPlans, SlotEngagementForAllSkipsWeakDivisionsButNotForOne)
{
    SAIPlansField f;
    CDivision* pWeak = f.AddDivision(f.Own(), 3, CPoint2i(4000, 3000));
    // Tripling the reference leaves the division at a third of its initial strength. The sweep
    // over all slots, asked for with -1, passes it over, while naming slot 3 sends it.
    pWeak->m_nInitialStrength = pWeak->GetStrength(true, true) * 3;
    f.AddDivision(f.Enemy(), 1, CPoint2i(4000, 3500));
    CArmyFormation& formation = *f.Own().m_pArmyFormation;
    formation.m_anSlotValueC[3] = 6;
    formation.m_anSlotValueD[3] = 1000;
    f.Own().EngageFromFormationSlots(-1);
    EXPECT_TRUE(f.Own().m_Issued.empty());
    f.Own().EngageFromFormationSlots(3);
    EXPECT_EQ(f.Own().m_Issued.size(), 1u);
}

TEST(ArmySubPlans, TheSecondWaveWaitsForTheArmyToBeEngaged)
{
    SAIPlansField f;
    f.AddDivision(f.Enemy(), 1, CPoint2i(4000, 1000));
    f.AddDivision(f.Own(), 12, CPoint2i(1000, 5000));
    f.AddDivision(f.Own(), 13, CPoint2i(1500, 5000))->m_nArrivalFrame = 500;
    f.AddDivision(f.Own(), 14, CPoint2i(2000, 5000))->m_dwStatusFlags = 0x1000;
    f.AddDivision(f.Own(), 20, CPoint2i(2500, 5000));
    // Before the army is engaged only division 12 goes: 13 has not arrived, 14 is held with
    // 0x1000, and 20 has to wait.
    f.Own().DeployReinforcements();
    ASSERT_EQ(OrderedNumbers(f.Own()), (std::vector<int32_t>{12}));
    EXPECT_EQ(f.Own().m_Issued[0].m_nType, ORDER_ATTACK);
    EXPECT_EQ(f.Own().m_DivList.GetDivision(12, false, false)->m_dwStatusFlags, 0x800u);

    f.Own().m_Issued.clear();
    f.Own().m_bEngaged = true;
    f.Own().DeployReinforcements();
    // Division 12 is ordered again, so the 0x800 it received the first time does not hold it back,
    // and division 20 now joins.
    EXPECT_EQ(OrderedNumbers(f.Own()), (std::vector<int32_t>{12, 20}));
}
