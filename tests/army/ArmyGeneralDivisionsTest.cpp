// The general's division and the guard divisions: what each is ordered to do, by the divisions left,
// the strength share and the hostile divisions around the army's anchor.
#include "ArmyAIFixtures.h"

#include "foundation/MathHelpers.h"
#include "units/OrderTypes.h"

namespace
{
// The army's first flag, the anchor of the guards while the general is away from it.
const CPoint2i ANCHOR(3000, 3600);

void MakeGuard(CDivision* pDivision, CPoint2i position)
{
    pDivision->m_dwStatusFlags = 0x1;
    pDivision->m_Position = position;
}

CPoint2i Along(int32_t nAngle, int32_t nLength)
{
    CPoint2i offset;
    offset.SetFromOrientation(COrientation(360, nAngle), nLength, true);
    return ANCHOR + offset;
}
} // namespace

class CGuardTest : public CArmyAITest
{
protected:
    CArmy& BuildWithFlags(std::initializer_list<int32_t> slots)
    {
        CArmy& army = Build(0, slots);
        PlantFlags(army, ANCHOR, CPoint2i(3600, 3600));
        army.m_nPlanVariant = 1;
        return army;
    }
};

TEST_F(CGuardTest, TwoGuardsTakeTheirSlotsLeftAndRightOfTheAnchor)
{
    CArmy& army = BuildWithFlags({1, 7, 11});
    Build(1, {});
    MakeGuard(Division(army, 7), CPoint2i(2000, 3800));
    MakeGuard(Division(army, 11), CPoint2i(4000, 3800));
    army.PositionGuardDivisions();
    EXPECT_EQ(Along(315, 600), Division(army, 11)->m_Order.m_ptTarget);
    EXPECT_EQ(Along(45, 600), Division(army, 7)->m_Order.m_ptTarget);
    EXPECT_EQ(0x101u, Division(army, 7)->m_dwStatusFlags);
    EXPECT_EQ(0x101u, Division(army, 11)->m_dwStatusFlags);
}

TEST_F(CGuardTest, AnotherGuardTakesTheSlotOfAMissingPreferredOne)
{
    CArmy& army = BuildWithFlags({1, 2, 11});
    Build(1, {});
    MakeGuard(Division(army, 2), CPoint2i(3500, 3700));
    MakeGuard(Division(army, 11), CPoint2i(2500, 3700));
    army.m_nPlanVariant = 3; // reach 800
    army.PositionGuardDivisions();
    EXPECT_EQ(Along(315, 800), Division(army, 11)->m_Order.m_ptTarget);
    EXPECT_EQ(Along(45, 800), Division(army, 2)->m_Order.m_ptTarget);
}

TEST_F(CGuardTest, ThreeGuardsOrNoneAreLeftAlone)
{
    CArmy& army = BuildWithFlags({1, 2, 7, 11});
    Build(1, {});
    const CPoint2i before = Division(army, 7)->m_Order.m_ptTarget;
    for (int32_t nNo : {2, 7, 11})
        MakeGuard(Division(army, nNo), CPoint2i(3000 + 100 * nNo, 3800));
    army.PositionGuardDivisions();
    EXPECT_EQ(before, Division(army, 7)->m_Order.m_ptTarget);
    EXPECT_EQ(0x1u, Division(army, 7)->m_dwStatusFlags);
}

TEST_F(CGuardTest, AGuardMeetsAThreatAtTheAnchorOrTowardIt)
{
    CArmy& army = BuildWithFlags({1, 7, 11});
    CArmy& enemy = Build(1, {1}, false, CPoint2i(3000, 1000));
    CDivision* pThreat = Division(enemy, 1);
    MakeGuard(Division(army, 7), CPoint2i(3400, 3600));
    MakeGuard(Division(army, 11), CPoint2i(2000, 3600));
    // Straight ahead, 500 from the anchor, within the reach: guard 11, 1000 away, goes to the
    // anchor itself; guard 7, only 400 away, stands the difference behind it, away from the threat.
    pThreat->m_Position = CPoint2i(3000, 3100);
    army.PositionGuardDivisions();
    EXPECT_EQ(ANCHOR, Division(army, 11)->m_Order.m_ptTarget);
    EXPECT_EQ(CPoint2i(3000, 3700), Division(army, 7)->m_Order.m_ptTarget);
}

TEST_F(CGuardTest, AGuardStepsOutTowardAFarThreatOnItsSideAndKeepsItsSlotBeyond3000)
{
    CArmy& army = BuildWithFlags({1, 7, 11});
    CArmy& enemy = Build(1, {1}, false, CPoint2i(1000, 1000));
    CDivision* pThreat = Division(enemy, 1);
    MakeGuard(Division(army, 7), CPoint2i(3400, 3600));
    MakeGuard(Division(army, 11), CPoint2i(2600, 3600));
    // West of the anchor, 700 away: on slot 0's side, beyond the reach of 600.
    pThreat->m_Position = CPoint2i(2300, 3600);
    army.PositionGuardDivisions();
    EXPECT_EQ(CPoint2i(2400, 3600), Division(army, 11)->m_Order.m_ptTarget);
    // Slot 1 looks only east of the anchor and within the reach: nothing there.
    EXPECT_EQ(Along(45, 600), Division(army, 7)->m_Order.m_ptTarget);
    pThreat->m_Position = CPoint2i(0, 3600);
    army.PositionGuardDivisions();
    EXPECT_EQ(Along(315, 600), Division(army, 11)->m_Order.m_ptTarget);
}

TEST_F(CGuardTest, ALoneGuardStandsAheadOfTheAnchorWhileTheEnemyIsFar)
{
    CArmy& army = BuildWithFlags({1, 7});
    CArmy& enemy = Build(1, {1}, false, CPoint2i(3000, 500));
    CDivision* pGuard = Division(army, 7);
    CDivision* pThreat = Division(enemy, 1);
    MakeGuard(pGuard, CPoint2i(2500, 3100));
    // 2600 from the anchor and more than 2000 from the guard: 400 ahead of the anchor.
    pThreat->m_Position = CPoint2i(3000, 1000);
    army.PositionGuardDivisions();
    EXPECT_EQ(CPoint2i(3000, 3200), pGuard->m_Order.m_ptTarget);
    // Within 2000 of the guard: 400 from the anchor toward the threat.
    pThreat->m_Position = CPoint2i(3600, 2000);
    army.PositionGuardDivisions();
    EXPECT_EQ(CPoint2i(3140, 3225), pGuard->m_Order.m_ptTarget);
    // Within 400 of the anchor and nearer to it than the guard: at the anchor.
    pThreat->m_Position = CPoint2i(3300, 3600);
    army.PositionGuardDivisions();
    EXPECT_EQ(ANCHOR, pGuard->m_Order.m_ptTarget);
}

TEST_F(CArmyAITest, ALoneGeneralRetreatsBelowAThirdOfTheStrengthAndAttacksFromIt)
{
    CArmy& army = Build(0, {0});
    CArmy& enemy = Build(1, {1, 2}, false, CPoint2i(3000, 1500));
    army.m_fStrengthShare = 0.29f;
    army.DoGeneralDivision();
    EXPECT_EQ(ORDER_RETREAT, Division(army, 0)->m_Order.m_nType);

    CArmy& other = Build(2, {0});
    other.m_fStrengthShare = 0.3f;
    other.DoGeneralDivision();
    EXPECT_EQ(ORDER_ATTACK, Division(other, 0)->m_Order.m_nType);
    (void)enemy;
}

TEST_F(CArmyAITest, WithTwoDivisionsTheGeneralAttacksOnlyAboveEightTenthsOrAgainstOneEnemy)
{
    CArmy& army = Build(0, {0, 1});
    CArmy& enemy = Build(1, {1, 2}, false, CPoint2i(3000, 1500));
    army.m_fStrengthShare = 0.8f;
    army.DoGeneralDivision();
    EXPECT_NE(ORDER_ATTACK, Division(army, 0)->m_Order.m_nType);
    Division(enemy, 2)->m_bEliminated = true;
    army.DoGeneralDivision();
    EXPECT_EQ(ORDER_ATTACK, Division(army, 0)->m_Order.m_nType);
}
