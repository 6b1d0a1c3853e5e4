/*
 * Builds two armies whose units target one another, deletes one army and then the other, and
 * checks that targets, attacker lists and grid cells keep no pointer to a deleted unit. It runs
 * twice on one field, so the second battle starts from what the first left behind.
 */
#include "units/Unit.h"

#include "battlefield/BattlefieldFixtures.h"
#include "units/UnitFixtures.h"

#include <gtest/gtest.h>

namespace
{
// Builds two armies' units on the field's grid, each attacking an enemy, then deletes them as
// their battalions do. Nothing of them may stay behind: not in the grid, not in a target's list.
void BuildAndDestroyBattle(CBattlefield& field)
{
    SUnitOwners blue(9, 1, 1), red(6, 2, 1);
    red.army.m_nIndex = 1;
    CUnitList blueUnits, redUnits;
    for (int32_t i = 0; i < 20; ++i)
    {
        CUnit* pBlue = new CUnit(i, &field, CPoint2i(20 + i * 8, 40), COrientation(), i % 10, &blue.battalion);
        CUnit* pRed = new CUnit(i, &field, CPoint2i(20 + i * 8, 60), COrientation(), (i + 3) % 10, &red.battalion);
        pBlue->SetPosition(CPoint2i(21 + i * 8, 41), true);
        pRed->SetPosition(CPoint2i(21 + i * 8, 61), true);
        blueUnits.AddTail(pBlue);
        redUnits.AddTail(pRed);
        pBlue->m_Action.SetTargetObject(pBlue, pRed, true, true);
        pRed->m_Action.SetTargetObject(pRed, pBlue, i % 2 == 0, true);
        pBlue->m_lstOrders.PushBack(new COrder(__LINE__, __FILE__, ORDER_MOVE, CPoint2i(1, 1), -1, COrientation()),
                                    __LINE__, __FILE__);
    }
    // Without this check the empty cells at the end would prove nothing, since units that never
    // entered the grid leave it empty too.
    EXPECT_FALSE(field.GetCell(1, 2)->GetUnitList(0).IsEmpty());
    // Blue goes while the red units still target it, so the survivors show whether a dying unit
    // clears itself from others.
    blueUnits.DeleteAll(true);
    for (CUnit* pRed : redUnits)
    {
        EXPECT_EQ(pRed->m_Action.m_pTargetObject, nullptr);
        EXPECT_TRUE(pRed->m_lstCloseAttackers.IsEmpty());
    }
    redUnits.DeleteAll(true);
    EXPECT_EQ(redUnits.GetCount(), 0);
    for (int32_t i = 0; i < field.GetColumnCount(); ++i)
        for (int32_t j = 0; j < field.GetRowCount(); ++j)
            for (int32_t a = 0; a < CBattlefieldCell::NUM_ARMIES; ++a)
                EXPECT_TRUE(field.GetCell(i, j)->GetUnitList(a).IsEmpty());
    // Called on the class once both armies are gone; the second battle shows that units can be
    // built again afterwards.
    CUnit::FreeShotSpeeds();
}
} // namespace

TEST(UnitLifetime, ABattlesUnitsAreBuiltAndDestroyedTwice)
{
    CBattlefield field;
    MakeOpenField(field, 20, 20);
    BuildAndDestroyBattle(field);
    BuildAndDestroyBattle(field);
}
