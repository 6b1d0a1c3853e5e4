/*
 * Places own and enemy divisions on a small field, runs an army's planning and checks the orders
 * that the recording army kept. The first test runs the stance's assault plan and looks the orders
 * up by division, while the second hands three configurations to the formation manoeuvre and
 * compares the moves by index. In both, the divisions and the stance are in place before the plan
 * runs.
 */
#include "ManeuverEnemyBands.h"
#include "ManeuverFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Gives the first order issued to the division, or null when it got none. The pointer leads into
// the army's own list, so take it once planning is over.
const CRecordingArmy::SIssued* FindOrderOf(const CRecordingArmy& army, const CDivision* pDivision)
{
    auto it = std::ranges::find(army.m_Issued, pDivision, &CRecordingArmy::SIssued::m_pDivision);
    return it == army.m_Issued.end() ? nullptr : &*it;
}
} // namespace

TEST(ManeuverStanceAssault, AThinAssaultGroupTakesThePoolDivisionNearestToItsTarget)
{
    SManeuverField f;
    CArmy& army = f.Own();
    CDivision* pTarget = AddEnemyInBands(f, 1, CArmy::ZONE_BANDS_4_AND_5);
    CDivision* pAssault = f.AddOwnBehind(3);
    CDivision* pNear = f.AddDivision(army, 1, pTarget->GetPosition() + CPoint2i(0, 2500));
    CDivision* pFar = f.AddOwnBehind(2);
    army.m_nStance = CArmy::STANCE_FLANK45;
    army.DoStanceAssaultPlan();

    for (const CDivision* pDivision : {pAssault, pNear})
    {
        const CRecordingArmy::SIssued* pOrder = FindOrderOf(f.Own(), pDivision);
        ASSERT_NE(pOrder, nullptr);
        EXPECT_EQ(pOrder->m_nType, ORDER_ATTACK);
        EXPECT_EQ(pOrder->m_Target, pTarget->GetPosition());
    }
    // The rest of the pool goes to the group of the bands 4-5 target and moves to its slot.
    const CRecordingArmy::SIssued* pOrder = FindOrderOf(f.Own(), pFar);
    ASSERT_NE(pOrder, nullptr);
    EXPECT_EQ(pOrder->m_nType, ORDER_STAND_GUARD);
    // With an order already found for each of the three divisions, a count of three means that
    // none was ordered twice.
    EXPECT_EQ(f.Own().m_Issued.size(), 3u);
}

TEST(ManeuverStanceAssault, DefendWithoutATargetInTheOwnHalfOnlyMovesTheGroups)
{
    for (const CArmy::SManeuverConfig* pConfig :
         {&g_FormationManeuver, &g_StanceAssaultManeuver, &g_StanceAssaultManeuver819})
    {
        // A fresh field for each configuration, so the moves counted below come from one run only.
        SManeuverField f;
        AddEnemyInBands(f, 1, CArmy::ZONE_BANDS_2_AND_3);
        for (int32_t nDivNo : {1, 2, 3, 4})
            f.AddOwnBehind(nDivNo);
        f.Own().m_nStance = CArmy::STANCE_DEFEND;
        f.Own().DoFormationManeuver(*pConfig);
        // The four go to the centre's group: slots 4, 1, 4 and 4; the step group is empty.
        const std::vector<SManeuverField::SMove> moves = f.Moves();
        ASSERT_EQ(moves.size(), 4u);
        const int32_t anSlots[] = {4, 1, 4, 4};
        for (size_t i = 0; i < moves.size(); ++i)
        {
            EXPECT_EQ(moves[i].goal, f.SlotGoal(anSlots[i], 0)) << i;
            // The first and third moves share slot 4 but not the order: only the first stands
            // guard.
            EXPECT_EQ(moves[i].nType, i == 0 ? ORDER_STAND_GUARD : ORDER_DEFEND) << i;
        }
    }
}
