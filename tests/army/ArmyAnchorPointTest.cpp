/*
 * Checks which point an army falls back on, in order of preference. While m_bHasFlags is set,
 * standing flags decide, by distance if a point is given, with the army's own point as the last
 * resort when none is. Once it is cleared, the general's unit takes over.
 */
#include "army/ArmyNoPosition.h"
#include "army/ArmySectorsFixtures.h"
#include "battlefield/Flag.h"
#include "divisions/Battalion.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

namespace
{
// Passed to SetState to take a flag out of the choice while it stays in the army's table.
constexpr int32_t FLAG_FALLEN = 3;
} // namespace

TEST(ArmyAnchorPoint, TheNearestStandingFlagWhileTheArmyHasFlags)
{
    CSectorField field(2400, 2400, 90.0f);
    CArmy& army = field.Army();
    CFlag flag0(1, 0, CPoint2i(100, 100), &army);
    CFlag flag1(1, 1, CPoint2i(300, 100), &army);
    army.m_apFlags[0] = &flag0;
    army.m_apFlags[1] = &flag1;
    army.m_ptArmyPoint = CPoint2i(7, 7);

    // Flag 1 is 10 across and 100 down from here, flag 0 is 190 across. From (200, 0) both are
    // equally far.
    EXPECT_EQ(army.GetAnchorPoint(CPoint2i(290, 0)), CPoint2i(300, 100));
    EXPECT_EQ(army.GetAnchorPoint(CPoint2i(200, 0)), CPoint2i(100, 100)) << "flag 0 wins a tie";
    EXPECT_EQ(army.GetAnchorPoint(NO_ARMY_POSITION), CPoint2i(100, 100)) << "no point: the first standing flag";

    flag0.SetState(FLAG_FALLEN);
    EXPECT_EQ(army.GetAnchorPoint(CPoint2i(0, 0)), CPoint2i(300, 100)) << "a fallen flag is passed over";
    EXPECT_EQ(army.GetAnchorPoint(NO_ARMY_POSITION), CPoint2i(300, 100));
    flag1.SetState(FLAG_FALLEN);
    // A caller who gives a point gets no substitute once all flags are down.
    EXPECT_EQ(army.GetAnchorPoint(CPoint2i(0, 0)), NO_ARMY_POSITION);
    EXPECT_EQ(army.GetAnchorPoint(NO_ARMY_POSITION), CPoint2i(7, 7)) << "the army's own point";

    // Once the flags are lost the general's unit anchors the army; this army has none.
    army.m_bHasFlags = false;
    EXPECT_EQ(army.GetAnchorPoint(NO_ARMY_POSITION), NO_ARMY_POSITION);
    // The flags are locals that go before the field does, so the army must drop their addresses.
    army.m_apFlags[0] = army.m_apFlags[1] = nullptr;
}

TEST(ArmyAnchorPoint, TheGeneralsUnitOnceTheFlagsAreLost)
{
    CSectorField field(2400, 2400, 90.0f);
    CArmy& army = field.Army();
    army.m_bHasFlags = false;
    field.AddDivision(3, CPoint2i(800, 800), CDivision::ARRIVAL_PRESENT);
    EXPECT_EQ(army.GetAnchorPoint(NO_ARMY_POSITION), NO_ARMY_POSITION) << "no general's division";
    CDivision* pGeneral = field.AddDivision(0, CPoint2i(1000, 1200), CDivision::ARRIVAL_PRESENT);
    const CUnit* pUnit = pGeneral->m_BattList.GetBattalion(0, false, true)->GetFirstUnit(false, true, false);
    ASSERT_NE(pUnit, nullptr);
    // Were the unit itself without a position, the last check could not tell success from the
    // empty answer.
    ASSERT_NE(pUnit->GetPosition(), NO_ARMY_POSITION);
    EXPECT_EQ(army.GetAnchorPoint(CPoint2i(0, 0)), pUnit->GetPosition());
}
