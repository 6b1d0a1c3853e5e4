/*
 * Checks what ChooseManeuverFormationPlan answers for a plan type and a front gap: run the
 * maneuver routine, switch to another type, advance or wait. Both tests give the own army lopsided
 * sector strengths once and then walk a table on that same army, setting its stance before each
 * call because the choice depends on more than its two arguments. The first test crosses the types
 * -826 to -801 with a set of situations and derives the expected answer from GetWhen. The second
 * compares hand-written answers for an army that is not yet engaged.
 */
#include "ManeuverFixtures.h"

#include <gtest/gtest.h>

namespace
{
using SChoice = CArmy::SManeuverPlanChoice;

// The army is strong on bands 0-1 and weak on bands 4-5 (rows 2-9), even in the centre.
void SetFlankStrengths(CArmy& army)
{
    for (int32_t b = 0; b < CArmy::SECTOR_BANDS; ++b)
        for (int32_t r = 0; r < CArmy::SECTOR_ROWS; ++r)
        {
            // The arrays hold one band after another, so bands 0 and 1 fill the first 2 *
            // SECTOR_ROWS entries.
            const int32_t i = b * CArmy::SECTOR_ROWS + r;
            // A strength and its copy are set alike, so the balance is the same whichever of the
            // two is read. Bands 2 and 3 get 0 on both sides, which makes the centre even.
            army.m_aSectorOwnStrength[i] = army.m_aSectorOwnStrengthCopy[i] = b <= 1 ? 1000 : 0;
            army.m_aSectorEnemyStrength[i] = army.m_aSectorEnemyStrengthCopy[i] = b >= 4 ? 1000 : 0;
        }
}

// When a type runs the routine before the army is engaged.
enum EWhen
{
    CALM_STEP_UNDER_300, // maneuver step 1, 1024, 2048 or 4096, and a front gap under 300
    UNDER_300,
    UNDER_800,
    FLANKS_UNDER_300, // under 300, weak on bands 4-5 and strong on bands 0-1
    NEVER,
};

EWhen GetWhen(int32_t nType)
{
    switch (nType)
    {
    case -805:
    case -806:
    case -812:
        return UNDER_300;
    case -807:
    case -808:
        return FLANKS_UNDER_300;
    case -809:
    case -810:
    case -811:
    case -816:
        return NEVER;
    case -813:
    case -814:
    case -815:
        return UNDER_800;
    // Within the tested range this takes in -801 to -804 and -817 to -826.
    default:
        return CALM_STEP_UNDER_300;
    }
}
} // namespace

TEST(ManeuverDecisions, EveryTypeRunsTheRoutineOnceEngagedAndBeforeOnlyInItsSituations)
{
    const struct
    {
        bool bEngaged;
        int32_t nStep;
        int32_t nGap;
    } situations[] = {
        {true, CArmy::STANCE_FLANK01, 5000},
        {false, CArmy::STANCE_NONE, 299},
        {false, CArmy::STANCE_NONE, 300},
        {false, CArmy::STANCE_DEFEND, 299},
        {false, 0x800, 0},
        {false, CArmy::STANCE_ENGAGE_NEAREST, 299},
        {false, CArmy::STANCE_FLANK01, 299},
        {false, CArmy::STANCE_FLANK01, 0},
        {false, CArmy::STANCE_NONE, 799},
        {false, CArmy::STANCE_CENTRE, 799},
        {false, CArmy::STANCE_NONE, 800},
    };
    SManeuverField f;
    CArmy& army = f.Own();
    SetFlankStrengths(army);
    for (int32_t nType = -826; nType <= -801; ++nType)
        for (const auto& s : situations)
        {
            army.m_bEngaged = s.bEngaged;
            army.m_nStance = s.nStep;
            // The mask covers bits 1 to 9, so a step made of higher bits counts as calm: 0x800 &
            // 0x3FE is 0, and the calm-step types are expected to run at that row's gap of 0.
            const bool bCalmStep = (s.nStep & 0x3FE) == 0;
            // Being engaged is enough for a run, even at a gap of 5000 and for the NEVER types;
            // the switch below can only add to it.
            bool bExpected = s.bEngaged;
            switch (GetWhen(nType))
            {
            case CALM_STEP_UNDER_300:
                bExpected |= bCalmStep && s.nGap < 300;
                break;
            // The two share a condition because SetFlankStrengths makes the flank part hold in all
            // the situations.
            case UNDER_300:
            case FLANKS_UNDER_300:
                bExpected |= s.nGap < 300;
                break;
            case UNDER_800:
                bExpected |= s.nGap < 800;
                break;
            case NEVER:
                break;
            }
            const SChoice choice = army.ChooseManeuverFormationPlan(nType, s.nGap);
            EXPECT_EQ(choice.eAction == SChoice::RUN_MANEUVER, bExpected)
                << nType << " engaged " << s.bEngaged << " step " << s.nStep << " gap " << s.nGap;
            // A choice to run the routine must not name a new type as well.
            if (choice.eAction == SChoice::RUN_MANEUVER)
            {
                EXPECT_EQ(choice.nSwitchTo, 0) << nType;
            }
        }
}

TEST(ManeuverDecisions, BeforeTheEngagementTheTypesSwitchAdvanceOrWait)
{
    const struct
    {
        int32_t nType;
        int32_t nStep;
        int32_t nGap;
        int32_t nPlanDraw;
        // 0 means no switch. A type may be told to switch to itself, as -804 is with draw 2 at gap
        // 799, and a switch can come with an action: -801 on the flank step at gap 2000 gives -821
        // and ADVANCE_IF_READY.
        int32_t nSwitchTo;
        SChoice::EAction eAction;
    } cases[] = {
        // Far switch: weak on bands 4-5, strong on bands 0-1.
        {-801, CArmy::STANCE_NONE, 2000, 3, -821, SChoice::NOTHING},
        {-801, CArmy::STANCE_FLANK01, 2000, 3, -821, SChoice::ADVANCE_IF_READY},
        {-817, CArmy::STANCE_NONE, 1201, 1, -818, SChoice::NOTHING},
        {-818, CArmy::STANCE_NONE, 1201, 1, 0, SChoice::NOTHING},
        {-822, CArmy::STANCE_NONE, 1200, 1, 0, SChoice::NOTHING},
        // -804 switches far only below 2000.
        {-804, CArmy::STANCE_NONE, 1999, 1, -807, SChoice::NOTHING},
        {-804, CArmy::STANCE_NONE, 2000, 1, 0, SChoice::NOTHING},
        // -803 and -804 between 300 and 800 switch by the plan draw.
        {-803, CArmy::STANCE_NONE, 500, 4, -809, SChoice::NOTHING},
        {-803, CArmy::STANCE_NONE, 500, 3, -810, SChoice::NOTHING},
        {-804, CArmy::STANCE_NONE, 799, 2, -804, SChoice::NOTHING},
        {-801, CArmy::STANCE_NONE, 500, 4, 0, SChoice::NOTHING},
        // Far step and close-range step of -806 to -811.
        {-806, CArmy::STANCE_NONE, 1300, 1, -809, SChoice::NOTHING},
        {-806, CArmy::STANCE_FLANK01, 1300, 1, -807, SChoice::NOTHING},
        {-807, CArmy::STANCE_FLANK01, 1300, 1, 0, SChoice::ADVANCE_BY_DEPTH},
        {-809, CArmy::STANCE_NONE, 799, 1, -807, SChoice::NOTHING},
        {-811, CArmy::STANCE_NONE, 299, 1, -818, SChoice::NOTHING},
        {-812, CArmy::STANCE_NONE, 400, 1, 0, SChoice::ADVANCE_BY_DEPTH},
        {-805, CArmy::STANCE_FLANK01, 1300, 1, -807, SChoice::NOTHING},
        {-805, CArmy::STANCE_FLANK01, 700, 1, 0, SChoice::ADVANCE_IF_READY},
        // The last group: -823 closes in under a quarter of the field's width (8000).
        {-823, CArmy::STANCE_NONE, 1999, 1, 0, SChoice::ADVANCE},
        {-823, CArmy::STANCE_NONE, 2000, 1, 0, SChoice::NOTHING},
        {-816, CArmy::STANCE_NONE, 0, 1, 0, SChoice::NOTHING},
        {-825, CArmy::STANCE_CENTRE, 0, 1, 0, SChoice::ADVANCE_IF_READY},
        // Outside the range: nothing.
        {-800, CArmy::STANCE_NONE, 0, 1, 0, SChoice::NOTHING},
    };
    SManeuverField f;
    CArmy& army = f.Own();
    SetFlankStrengths(army);
    // Engaged, the types in the range would run the routine and hide the answers listed here, so
    // the flag stays off for the whole table.
    army.m_bEngaged = false;
    for (const auto& c : cases)
    {
        army.m_nStance = c.nStep;
        army.m_nPlanVariant = c.nPlanDraw;
        const SChoice choice = army.ChooseManeuverFormationPlan(c.nType, c.nGap);
        EXPECT_EQ(choice.nSwitchTo, c.nSwitchTo) << c.nType << " gap " << c.nGap;
        EXPECT_EQ(choice.eAction, c.eAction) << c.nType << " gap " << c.nGap;
    }
}
