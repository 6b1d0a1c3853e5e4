/*
 * Runs the formation maneuver on prepared fields and reads the orders recorded in m_Issued to see
 * who charges, who attacks and who is left out. The tests build a new field for each case, place
 * the divisions, set the stance and then call DoFormationManeuver or one of the plan functions.
 * The stance has to come first because it decides which divisions form the step group. Two tests
 * measure the charge distance from the hostile flag and one from the hostile division, and the
 * last two show who attacks when the step group is missing or thin.
 */
#include "ManeuverFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// The hostile flag, and one hostile division well away from it and from the own divisions.
const CPoint2i FLAG(4000, 1500);
// About 3041 from the flag, so the target of an order tells a charge at the flag from an attack on
// this division.
const CPoint2i ENEMY(1000, 1000);

struct SHostileFlagField : SManeuverField
{
    SHostileFlagField()
    {
        PlantFlag(Enemy(), 0, FLAG);
        pEnemy = AddDivision(Enemy(), 1, ENEMY);
    }
    // Divisions 2, 5 and 9 (the step group of the flank of bands 0-1) around a point at the
    // distance below the flag; the extent's centre is that point whichever way it is taken.
    void AddFlankGroup(int32_t nDistance)
    {
        // At a distance of 800 the three stand 790, 800 and 810 below the flag, and the midpoint
        // of the outer two is exactly 800 straight below it.
        AddDivision(Own(), 2, FLAG + CPoint2i(-100, nDistance - 10));
        AddDivision(Own(), 5, FLAG + CPoint2i(0, nDistance));
        AddDivision(Own(), 9, FLAG + CPoint2i(100, nDistance + 10));
        Own().m_nStance = CArmy::STANCE_FLANK01;
    }
    CDivision* pEnemy = nullptr;
};
} // namespace

// Each configuration is tried on both sides of its limit, which is exclusive:
// g_StanceAssaultManeuver charges at 999 and attacks at 1000, while the others change between 799
// and 800.
TEST(ManeuverFrame, TheStepGroupChargesOnlyWithinTheConfiguredDistanceOfTheHostileFlag)
{
    const struct
    {
        const CArmy::SManeuverConfig* pConfig;
        int32_t nDistance;
        bool bCharges;
    } cases[] = {
        {&g_FormationManeuver, 799, true},
        {&g_FormationManeuver, 800, false},
        {&g_FormationManeuverCloseCharge, 799, true},
        {&g_FormationManeuverCloseCharge, 800, false},
        {&g_StanceAssaultManeuver, 999, true},
        {&g_StanceAssaultManeuver, 1000, false},
        {&g_StanceAssaultManeuver819, 799, true},
        {&g_StanceAssaultManeuver819, 800, false},
    };
    for (const auto& c : cases)
    {
        // A new field for each row, so that m_Issued starts empty and the three orders counted
        // below belong to this run.
        SHostileFlagField f;
        f.AddFlankGroup(c.nDistance);
        f.Own().DoFormationManeuver(*c.pConfig);
        const auto& issued = f.Own().m_Issued;
        ASSERT_EQ(issued.size(), 3u) << c.nDistance;
        for (const CRecordingArmy::SIssued& order : issued)
        {
            if (c.bCharges)
            {
                // Toward the division's own attack point, the flag, scattered by up to 50.
                EXPECT_EQ(order.m_nType, ORDER_CHARGE) << c.nDistance;
                EXPECT_LE(std::abs(order.m_Target.x - FLAG.x), 50);
                EXPECT_LE(std::abs(order.m_Target.y - FLAG.y), 50);
            }
            else
            {
                // Too far from the flag, the group turns to the only hostile division on the
                // field, and that target is exact, without scatter.
                EXPECT_EQ(order.m_nType, ORDER_ATTACK) << c.nDistance;
                EXPECT_EQ(order.m_Target, ENEMY);
            }
        }
    }
}

TEST(ManeuverFrame, TheStanceAssaultPlansExtentFollowsTheArmysFacing)
{
    // Along the axes the centre lies 900 below the flag; taken along a northward facing, from the
    // divisions foremost and rearmost in y, it lies 600 to the side as well (1082 away).
    const struct
    {
        float fFacing;
        bool bCharges;
    } cases[] = {{0.0f, false}, {90.0f, true}, {180.0f, false}, {270.0f, true}};
    for (const auto& c : cases)
    {
        SHostileFlagField f;
        // Facing 0 or 180 takes the y extremes, divisions 5 and 9 at (200, 800) and (1000, 1000)
        // from the flag; their midpoint (600, 900) lies beyond the limit of 1000. Facing 90 or 270
        // takes the x extremes, divisions 2 and 9, whose midpoint has no sideways part and stays
        // within the limit.
        f.Own().m_Orientation.SetAngle(c.fFacing);
        f.AddDivision(f.Own(), 2, FLAG + CPoint2i(-1000, 900));
        f.AddDivision(f.Own(), 5, FLAG + CPoint2i(200, 800));
        f.AddDivision(f.Own(), 9, FLAG + CPoint2i(1000, 1000));
        f.Own().m_nStance = CArmy::STANCE_FLANK01;
        f.Own().DoStanceAssaultPlan();
        ASSERT_EQ(f.Own().m_Issued.size(), 3u);
        // The first order stands for the group; the test above already checks that all three
        // orders of a step group agree.
        EXPECT_EQ(f.Own().m_Issued[0].m_nType, c.bCharges ? ORDER_CHARGE : ORDER_ATTACK) << c.fFacing;
    }
}

// The limit depends on the draw and the division's kind. With draw 3 or 4 a division of kind 2
// charges below 1200, while the other rows fit a limit of 800, so at 1000 with draw 3 kind 2
// charges and kind 1 attacks.
TEST(ManeuverFrame, TypeMinus824ChargesWithDivisionsCloseToTheHostileDivision)
{
    const struct
    {
        int32_t nPlanDraw;
        int32_t nKind;
        int32_t nDistance;
        int32_t nExpected;
    } cases[] = {
        {2, 2, 799, ORDER_CHARGE},  {2, 2, 800, ORDER_ATTACK}, {3, 2, 1000, ORDER_CHARGE}, {3, 1, 1000, ORDER_ATTACK},
        {3, 2, 1200, ORDER_ATTACK}, {5, 0, 799, ORDER_CHARGE}, {4, 2, 1199, ORDER_CHARGE},
    };
    for (const auto& c : cases)
    {
        SManeuverField f;
        CDivision* pEnemy = f.AddDivision(f.Enemy(), 1, CPoint2i(3000, 2000));
        // Straight below the hostile division, so the distance is the difference in y alone.
        CDivision* pOwn = f.AddDivision(f.Own(), 2, CPoint2i(3000, 2000 + c.nDistance));
        pOwn->m_nDivType = c.nKind;
        CRecordingArmy& army = f.Own();
        army.m_nPlanVariant = c.nPlanDraw;
        // An engaged army goes to the maneuver routine whatever its front gap is.
        army.m_bEngaged = true;
        army.m_nStance = CArmy::STANCE_FLANK01;
        army.DecideFormationPlan824();
        ASSERT_EQ(army.m_Issued.size(), 1u);
        EXPECT_EQ(army.m_Issued[0].m_nType, c.nExpected) << c.nPlanDraw << " " << c.nKind << " " << c.nDistance;
        EXPECT_EQ(army.m_Issued[0].m_Target, pEnemy->GetPosition());

        // The other types attack at every distance.
        army.m_Issued.clear();
        // The army and its positions are unchanged and the recorded orders were cleared, so the
        // one order counted next comes from this plan.
        army.DecideFormationPlan801();
        ASSERT_EQ(army.m_Issued.size(), 1u);
        EXPECT_EQ(army.m_Issued[0].m_nType, ORDER_ATTACK);
    }
}

TEST(ManeuverFrame, WithoutAStepGroupEveryFreeDivisionAttacksButTheGeneralsAndThoseKeptApart)
{
    for (const CArmy::SManeuverConfig* pConfig :
         {&g_FormationManeuver, &g_StanceAssaultManeuver, &g_StanceAssaultManeuver819})
        for (int32_t nStep : {CArmy::STANCE_NONE, 3, 0x8000})
        {
            SManeuverField f;
            CDivision* pEnemy = f.AddDivision(f.Enemy(), 1, CPoint2i(3000, 1000));
            std::vector<CDivision*> free;
            for (int32_t nDivNo : {0, 1, 4, 7, 11, 12, 17, 18, 19, 20, 24})
            {
                CDivision* pDivision = f.AddOwnBehind(nDivNo);
                // These three must get orders. Division 24 has a free number too, but its later
                // arrival, set below, keeps it out.
                if (nDivNo == 1 || nDivNo == 4 || nDivNo == 20)
                    free.push_back(pDivision);
            }
            // A division still to arrive stays out.
            f.Own().m_DivList.GetDivision(24, false, false)->m_nArrivalFrame = 100;
            f.Own().m_nStance = nStep;
            f.Own().DoFormationManeuver(*pConfig);
            const auto& issued = f.Own().m_Issued;
            // Together with the membership check in the loop, the equal count shows that the other
            // divisions got no order.
            ASSERT_EQ(issued.size(), free.size()) << nStep;
            for (const CRecordingArmy::SIssued& order : issued)
            {
                EXPECT_NE(std::ranges::find(free, order.m_pDivision), free.end());
                EXPECT_EQ(order.m_nType, ORDER_ATTACK);
                EXPECT_EQ(order.m_Target, pEnemy->GetPosition());
            }
        }
}

TEST(ManeuverFrame, AThinStepGroupTakesTheFreeDivisionNearestToTheStepTarget)
{
    const struct
    {
        int32_t nStep;
        std::vector<int32_t> present, eliminated;
        int32_t nNearest; // the free division nearest to the hostile division
        std::vector<int32_t> attackers;
    } cases[] = {
        // Two of 2, 5 and 9 gone: the nearest free division joins 9.
        {CArmy::STANCE_FLANK01, {1, 3, 4, 9}, {2, 5}, 4, {9, 4}},
        // A full step group takes no one; the other free divisions go to the band group.
        {CArmy::STANCE_CENTRE, {1, 2, 3, 4, 5, 6, 8}, {}, 6, {8, 4, 3, 5, 1}},
    };
    for (const auto& c : cases)
    {
        SManeuverField f;
        const CRect2i& band = f.Own().m_aZoneRects[CArmy::ZONE_BANDS_0_AND_1];
        const CPoint2i enemy = band.GetIntersection(f.Own().m_aZoneRects[CArmy::ZONE_ENEMY_REAR]).GetCenter();
        f.AddDivision(f.Enemy(), 1, enemy);
        // The nearest stands 2000 behind the hostile division and the others at 3000 + 100 *
        // number, so in the first case 4 at 2000 beats 1 at 3100 and 3 at 3300.
        for (int32_t nDivNo : c.present)
            f.AddDivision(f.Own(), nDivNo, enemy + CPoint2i(0, nDivNo == c.nNearest ? 2000 : 3000 + 100 * nDivNo));
        // The eliminated divisions are still placed in the army, so it is the flag and not their
        // absence that thins the step group.
        for (int32_t nDivNo : c.eliminated)
            f.AddOwnBehind(nDivNo)->m_bEliminated = true;
        f.Own().m_nStance = c.nStep;
        f.Own().DoFormationManeuver();

        std::vector<int32_t> attackers;
        // Divisions sent to formation slots have other targets, so the exact hostile position
        // picks out the attackers. In the second case 6 is the nearest and still must not appear,
        // because the step group is full.
        for (const CRecordingArmy::SIssued& order : f.Own().m_Issued)
            if (order.m_Target == enemy && !order.m_pDivision->m_bEliminated)
            {
                EXPECT_EQ(order.m_nType, ORDER_ATTACK);
                attackers.push_back(order.m_pDivision->m_nDivNo);
            }
        std::vector<int32_t> expected = c.attackers;
        // Only membership matters here, not the order of issue.
        std::ranges::sort(attackers);
        std::ranges::sort(expected);
        EXPECT_EQ(attackers, expected) << "step " << c.nStep;
    }
}
