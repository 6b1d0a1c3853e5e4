// The decision operations of the battle formation types: which maneuvers, advances and formation
// switches each makes for its engagement, stance, front gap and band strengths.
#include "FormationPlanFixtures.h"

#include <map>

namespace
{
using Decision = void (CArmy::*)();
// Lets a table row name its plan by type number. The map is built once, on first use. Callers look
// up with at(), so a type without an entry throws std::out_of_range instead of calling a null
// member pointer.
const std::map<int32_t, Decision>& Decisions()
{
    static const std::map<int32_t, Decision> DECISIONS = {
        {-999, &CArmy::DecideFormationPlan999}, {-998, &CArmy::DecideFormationPlan998},
        {-997, &CArmy::DecideFormationPlan997}, {-996, &CArmy::DecideFormationPlan996},
        {-995, &CArmy::DecideFormationPlan995}, {-994, &CArmy::DecideFormationPlan994},
        {-993, &CArmy::DecideFormationPlan993}, {-992, &CArmy::DecideFormationPlan992},
        {-991, &CArmy::DecideFormationPlan991}, {-989, &CArmy::DecideFormationPlan989},
        {-988, &CArmy::DecideFormationPlan988}, {-987, &CArmy::DecideFormationPlan987},
        {-986, &CArmy::DecideFormationPlan986}, {-985, &CArmy::DecideFormationPlan985},
        {-984, &CArmy::DecideFormationPlan984}, {102, &CArmy::DecideFormationPlan102},
        {103, &CArmy::DecideFormationPlan103},
    };
    return DECISIONS;
}

constexpr int32_t CALM = CArmy::STANCE_NONE;
// Stands for an active stance in rows where the particular one does not matter; rows that depend
// on the choice name their stance.
constexpr int32_t ACTIVE = CArmy::STANCE_CENTRE;
// Enough to count as engaged, but below the level at which the centre pushes on: the centre test
// below shows that 0.2 is still too low and 0.3 is enough.
constexpr double ENGAGED = 0.1;
constexpr double NOT_ENGAGED = 0.0;
// Front gaps just above and at most 1200, below and from 200, below and from 300.
constexpr int32_t FAR = 1206;
// The gaps in these tests are multiples of 9, so a pair straddles its limit instead of touching
// it: 1197 and 1206 around 1200, 198 and 207 around 200, 297 and 306 around 300.
constexpr int32_t NEAR = 1197;
constexpr int32_t CLOSE = 198;
constexpr int32_t MID = 207;

using enum EPairRatio;

// One row: the inputs of a decision and the calls it must make. The last two members have
// defaults, so most rows leave them out; a row that sets the variant must also write the share
// before it.
struct SDecisionCase
{
    int32_t nType;
    double dLevel;
    int32_t nStance;
    int32_t nGap;
    EPairRatio b01, b23, b45;
    bool bReady;
    // Calls in the order they are made, separated by spaces. The order is part of the check, so
    // "S4 S0 SC" and "SC S4 S0" are different results, and an empty string means that the plan
    // must do nothing.
    const char* szCalls;
    float fShare = 0.5f;
    int32_t nVariant = 1;
};

// Builds a new field for the row, so no stance, stage or recorded call carries over from the row
// before. The army's own inputs are written last, directly before the plan runs.
std::string RunDecision(const SDecisionCase& c)
{
    SPlanField f;
    f.SetGap(c.nGap);
    f.AddLine();
    f.SetReady(c.bReady);
    // A pair is addressed by its first band: 0 for bands 0 and 1, 2 for 2 and 3, 4 for 4 and 5.
    f.SetPairRatio(0, c.b01);
    f.SetPairRatio(2, c.b23);
    f.SetPairRatio(4, c.b45);
    CArmy& army = f.Own();
    // Only the level is set here, not the army's engaged flag, which the later variants read
    // instead.
    army.m_dEngagementLevel = c.dLevel;
    army.m_nStance = c.nStance;
    army.m_fStrengthShare = c.fShare;
    army.m_nPlanVariant = c.nVariant;
    (army.*Decisions().at(c.nType))();
    return f.TakeCalls();
}
} // namespace

// Readiness decides only whether an advance comes first; the wing orders follow either way. For
// -999, ready with both wings Above15 gives "Advance 200 S4 S0", since 1.5 fails the 2.0 test,
// while unready with the first wing Above20 gives "M0 S4".
TEST(FormationDecisions, EngagedRowsOfTheTable)
{
    const SDecisionCase cases[] = {
        {-999, ENGAGED, CALM, FAR, Above70, Above70, Above70, true, "S4 S0"},
        {-997, ENGAGED, CALM, FAR, None, None, None, true, "SC S4 S0"},
        {-995, ENGAGED, CALM, FAR, None, None, None, true, "S4 S0 SC"},
        // -998 calm: its own wing test, then the whole line holds; no advance.
        {-998, ENGAGED, CALM, FAR, Above20, None, None, true, "M0 S4 SC S4 S0"},
        {-998, ENGAGED, CALM, FAR, None, None, Above20, true, "M4 S0 SC S4 S0"},
        {-998, ENGAGED, CALM, FAR, None, None, None, true, "SC S4 S0"},
        {-989, ENGAGED, CALM, FAR, Above20, None, Above20, true, "SC M4 M0"},
        {-989, ENGAGED, CALM, FAR, None, None, None, true, "SC S4 S0"},
        // Active: the advance of the type when ready, then the wing test (ratio 2.0).
        {-998, ENGAGED, ACTIVE, FAR, Above20, None, Above20, true, "Advance 1500 M4 M0"},
        {-986, ENGAGED, ACTIVE, FAR, None, None, None, true, "Advance 300 MC M4 M0"},
        {-999, ENGAGED, ACTIVE, FAR, Above15, None, Above15, true, "Advance 200 S4 S0"},
        {-999, ENGAGED, ACTIVE, FAR, Above20, None, None, false, "M0 S4"},
        {-995, ENGAGED, ACTIVE, FAR, None, None, Above20, false, "SC M4 S0"},
        {-992, ENGAGED, ACTIVE, FAR, None, None, None, false, "MC S4 S0"},
        {-991, ENGAGED, ACTIVE, FAR, None, None, None, true, "Advance 200 S4 S0 MC"},
        {-993, ENGAGED, ACTIVE, FAR, Above25, None, Above25, true, "Advance 200 M4 M0"},
        {-984, ENGAGED, ACTIVE, FAR, Above20, None, None, false, "SC M0 S4"},
        {102, ENGAGED, CALM, FAR, None, None, None, true, "S4 S0"},
        {102, ENGAGED, ACTIVE, FAR, None, None, Above20, false, "M4 S0"},
        // -989 active: the stance picks the part that presses on, whatever the wings.
        {-989, ENGAGED, CArmy::STANCE_STRONG_FLANK45, FAR, Above70, None, None, true, "Advance 200 M4 SC S0"},
        {-989, ENGAGED, CArmy::STANCE_FLANK01, FAR, None, None, Above70, false, "M0 SC S4"},
        {-989, ENGAGED, CArmy::STANCE_CENTRE, FAR, None, None, None, false, "S0 MC S4"},
        {-989, ENGAGED, CArmy::STANCE_ALL_OUT, FAR, Above70, None, Above70, false, ""},
    };
    for (const SDecisionCase& c : cases)
        EXPECT_EQ(RunDecision(c), c.szCalls) << "type " << c.nType << " stance " << c.nStance;
}

// With no fighting, the gap picks the group of tests and the band ratios pick the result within
// it. At a far gap many types switch formation, at a near one they tend to advance or send the
// wings, and a calm army holds its line only when the enemy is close.
TEST(FormationDecisions, NotEngagedRowsOfTheTable)
{
    // Neighbouring rows often differ in one input. For -997 at the far gap, Above25 in the centre
    // switches to -988, but not when the last pair is Above20 as well, and Above20 in the centre
    // is too little. For -998 the same centre ratio advances when ready and does nothing when not.
    const SDecisionCase cases[] = {
        {-999, NOT_ENGAGED, ACTIVE, FAR, None, Above15, None, false, "Advance 200"},
        // The share must exceed 0.6 for -996.
        {-999, NOT_ENGAGED, ACTIVE, FAR, None, None, None, false, "SwitchFormation -985", 0.6f},
        {-999, NOT_ENGAGED, ACTIVE, FAR, None, None, None, false, "SwitchFormation -996", 0.61f},
        {-999, NOT_ENGAGED, ACTIVE, NEAR, None, None, None, false, "Advance 300 S4 S0"},
        {-999, NOT_ENGAGED, CALM, CLOSE, None, None, None, true, ""},
        {-998, NOT_ENGAGED, ACTIVE, FAR, None, Above15, None, true, "Advance 300 MC M4 M0"},
        {-998, NOT_ENGAGED, ACTIVE, FAR, None, Above15, None, false, ""},
        {-998, NOT_ENGAGED, ACTIVE, FAR, None, None, None, true, "SwitchFormation -985"},
        {-998, NOT_ENGAGED, ACTIVE, NEAR, None, Above70, None, true, ""},
        {-998, NOT_ENGAGED, CALM, CLOSE, None, None, None, true, "SC S4 S0"},
        {-998, NOT_ENGAGED, CALM, MID, None, None, None, true, ""},
        {-997, NOT_ENGAGED, ACTIVE, FAR, None, Above25, None, true, "SwitchFormation -988"},
        {-997, NOT_ENGAGED, ACTIVE, FAR, None, Above25, Above20, true, ""},
        {-997, NOT_ENGAGED, ACTIVE, FAR, None, Above20, None, true, ""},
        {-997, NOT_ENGAGED, ACTIVE, NEAR, None, None, None, false, "MC M4 M0"},
        {-996, NOT_ENGAGED, ACTIVE, FAR, None, Above20, None, true, "SwitchFormation -994"},
        {-996, NOT_ENGAGED, ACTIVE, FAR, None, Above15, None, true, ""},
        {-996, NOT_ENGAGED, ACTIVE, NEAR, None, None, None, true, "Advance 300 SC M4 M0"},
        {-995, NOT_ENGAGED, ACTIVE, FAR, None, None, None, true, "Advance 300 SC M4 M0"},
        {-995, NOT_ENGAGED, ACTIVE, NEAR, None, None, None, false, "SC M4 M0"},
        {-994, NOT_ENGAGED, ACTIVE, FAR, None, Above15, None, true, "Advance 200"},
        {-994, NOT_ENGAGED, ACTIVE, NEAR, None, None, None, true, "Advance 300 S4 S0"},
        {-994, NOT_ENGAGED, CALM, FAR, None, None, None, true, "SwitchFormation -985"},
        {-993, NOT_ENGAGED, ACTIVE, FAR, None, None, Above20, true, "SwitchFormation -997"},
        {-993, NOT_ENGAGED, ACTIVE, FAR, None, Above70, Above15, true, ""},
        {-992, NOT_ENGAGED, ACTIVE, FAR, None, Above20, None, true, "SwitchFormation -985"},
        {-992, NOT_ENGAGED, CALM, CLOSE, None, None, None, true, "SC S4 S0"},
        {-991, NOT_ENGAGED, ACTIVE, FAR, None, Above25, None, true, "SwitchFormation -998"},
        {-991, NOT_ENGAGED, ACTIVE, NEAR, None, None, None, true, "Advance 700"},
        {-991, NOT_ENGAGED, ACTIVE, NEAR, None, None, None, false, ""},
        {-991, NOT_ENGAGED, CALM, FAR, None, None, None, true, "SwitchFormation -985"},
        {-991, NOT_ENGAGED, CALM, CLOSE, None, None, None, true, "SC S4 S0"},
        {-989, NOT_ENGAGED, ACTIVE, FAR, None, Above20, None, true, "SwitchFormation -988"},
        {-989, NOT_ENGAGED, ACTIVE, NEAR, None, None, None, false, "Advance 300 SC M4 M0", 0.5f, 1},
        {-989, NOT_ENGAGED, ACTIVE, NEAR, None, None, None, false, "Advance 200", 0.5f, 2},
        {-988, NOT_ENGAGED, ACTIVE, FAR, None, None, Above20, true, "SwitchFormation -997"},
        {-988, NOT_ENGAGED, ACTIVE, FAR, None, None, None, true, "Advance 300"},
        {-988, NOT_ENGAGED, ACTIVE, NEAR, None, None, None, false, ""},
        {-987, NOT_ENGAGED, ACTIVE, FAR, None, Above20, None, true, "SwitchFormation -994"},
        {-987, NOT_ENGAGED, ACTIVE, FAR, None, None, None, false, "Advance 300 SC M4 M0"},
        {-987, NOT_ENGAGED, ACTIVE, NEAR, None, None, None, true, ""},
        {-986, NOT_ENGAGED, ACTIVE, FAR, None, None, Above20, true, "SwitchFormation -997"},
        {-986, NOT_ENGAGED, ACTIVE, FAR, None, None, None, false, "Advance 300 MC M4 M0"},
        {-985, NOT_ENGAGED, ACTIVE, FAR, None, Above20, None, true, "SwitchFormation -994"},
        {-985, NOT_ENGAGED, ACTIVE, NEAR, None, None, None, false, "Advance 300 SC M4 M0"},
        {-984, NOT_ENGAGED, ACTIVE, FAR, None, None, None, true, "SwitchFormation -985"},
        {-984, NOT_ENGAGED, ACTIVE, NEAR, None, None, None, true, "Advance 300 SC M4 M0"},
        {-984, NOT_ENGAGED, CALM, FAR, None, Above20, None, true, "SwitchFormation -985"},
        {-984, NOT_ENGAGED, CALM, FAR, None, Above15, None, true, ""},
        {-984, NOT_ENGAGED, CALM, CLOSE, None, Above70, None, true, "SC S4 S0"},
        {102, NOT_ENGAGED, ACTIVE, FAR, None, Above15, None, true, "SwitchFormation -988"},
        {102, NOT_ENGAGED, ACTIVE, FAR, None, None, None, true, "SwitchFormation -996", 0.7f},
        {102, NOT_ENGAGED, ACTIVE, NEAR, None, None, None, false, "SC M4 M0"},
        {102, NOT_ENGAGED, CALM, CLOSE, None, None, None, true, ""},
    };
    // The gap is in the message because a type and stance recur here at several gaps, so those two
    // alone would not identify the failing row.
    for (const SDecisionCase& c : cases)
        EXPECT_EQ(RunDecision(c), c.szCalls) << "type " << c.nType << " stance " << c.nStance << " gap " << c.nGap;
}

// The push needs three things at once: a level above 0.2, the army's centre inside the enemy rear
// zone and a centre ratio of at least Above15. The first row meets them all and the next three
// each break one, which drops the final MC.
TEST(FormationDecisions, EngagedCentrePushesIntoTheEnemyRear)
{
    struct SCase
    {
        int32_t nType;
        double dLevel;
        bool bCentreInRear;
        EPairRatio b23;
        const char* szCalls;
    };
    const SCase cases[] = {
        {-999, 0.3, true, Above15, "S4 S0 MC"},
        {-999, 0.2, true, Above15, "S4 S0"},
        {-999, 0.3, false, Above15, "S4 S0"},
        {-999, 0.3, true, None, "S4 S0"},
        // -989 never pushes its centre.
        {-989, 0.3, true, Above70, "S0 MC S4"},
    };
    for (const SCase& c : cases)
    {
        SPlanField f;
        f.AddLine();
        // Keeps the type's own advance out of the recorded calls; when ready, -999 would put
        // "Advance 200" first.
        f.SetReady(false);
        f.SetPairRatio(2, c.b23);
        CArmy& army = f.Own();
        army.m_dEngagementLevel = c.dLevel;
        army.m_nStance = CArmy::STANCE_CENTRE;
        // Set by hand at the middle of a zone, so the result does not hang on where the divisions
        // stand.
        army.m_ptArmyCentre = c.bCentreInRear ? army.m_aZoneRects[CArmy::ZONE_ENEMY_REAR].GetCenter()
                                              : army.m_aZoneRects[CArmy::ZONE_OWN_HALF].GetCenter();
        (army.*Decisions().at(c.nType))();
        EXPECT_EQ(f.TakeCalls(), c.szCalls) << c.nType << " level " << c.dLevel;
    }
}

// Type -984 must clear the countdown whether or not the army is engaged, hence the two levels.
// Type -985 serves as the contrast under the same stance.
TEST(FormationDecisions, TypeWithActiveStanceFirstClearsTheWaitTimers)
{
    for (double dLevel : {ENGAGED, NOT_ENGAGED})
    {
        SPlanField f;
        f.AddLine();
        CDivision* pDivision = f.Own().m_DivList.GetDivision(3, false, false);
        pDivision->m_nAICountdown = 9;
        f.Own().m_dEngagementLevel = dLevel;
        f.Own().m_nStance = CArmy::STANCE_CENTRE;
        f.Own().DecideFormationPlan984();
        EXPECT_EQ(pDivision->m_nAICountdown, 0);
        // The call before has cleared the countdown, so it is set again; otherwise the check on
        // -985 would start from 0 and could not show that the value is left alone.
        pDivision->m_nAICountdown = 9;
        f.Own().DecideFormationPlan985();
        EXPECT_EQ(pDivision->m_nAICountdown, 9);
    }
}

// With variant 3 these types leave the decisions tested above. Type -985 at the far gap, for one,
// now advances 300, and a calm -988 or -997 runs its own step when engaged or close enough.
TEST(FormationDecisions, LaterVariantsRunTheirOwnStepInstead)
{
    struct SCase
    {
        int32_t nType;
        bool bEngaged;
        int32_t nStance;
        int32_t nGap;
        const char* szCalls;
    };
    // The gap limits differ by type: a calm -988 takes its step at 297 but not at 306, a calm -997
    // at 99 but not at 108.
    const SCase cases[] = {
        {-985, true, ACTIVE, FAR, ""},
        {-985, false, ACTIVE, FAR, "Advance 300"},
        {-985, false, CALM, CLOSE, ""},
        {-988, true, CALM, FAR, "DoFormationPlanStep988"},
        {-988, false, ACTIVE, CLOSE, "Advance 300"},
        {-988, false, CALM, 297, "DoFormationPlanStep988"},
        {-988, false, CALM, 306, ""},
        {-997, false, CALM, 99, "DoFormationPlanStep997"},
        {-997, false, CALM, 108, ""},
    };
    for (const SCase& c : cases)
    {
        SPlanField f;
        f.SetGap(c.nGap);
        f.AddLine();
        f.SetReady(true);
        CArmy& army = f.Own();
        army.m_nPlanVariant = 3;
        // Set apart from the level so that the two disagree in every row; a plan that read the
        // level would take the wrong branch and fail.
        army.m_bEngaged = c.bEngaged;
        // The engagement level would say otherwise: the step reads the engaged flag alone.
        army.m_dEngagementLevel = c.bEngaged ? 0.0 : 0.5;
        army.m_nStance = c.nStance;
        (army.*Decisions().at(c.nType))();
        EXPECT_EQ(f.TakeCalls(), c.szCalls) << c.nType << " gap " << c.nGap;
    }
}

// The plan keeps a stage in the army between calls, so a row checks both the calls made and the
// stage left behind.
TEST(FormationDecisions, StagedPlanOfType103)
{
    struct SCase
    {
        double dLevel;
        int32_t nStance;
        int32_t nGap;
        EPairRatio b23;
        // The stage goes from 0 to 1 with a flank or centre move, but stays at 0 after an advance,
        // after SC or after no call at all. A plan already at stage 2 stays there.
        int32_t nStageBefore;
        const char* szCalls;
        int32_t nStageAfter;
    };
    // When not engaged at gap 297, the stance picks the wing, M4 or M0, even with a strong centre
    // in the first case. Once engaged, the centre ratio Above70 gives MC although the stance names
    // a flank.
    const SCase cases[] = {
        {NOT_ENGAGED, ACTIVE, 306, Above70, 0, "Advance 300", 0},
        {NOT_ENGAGED, CALM, 306, None, 0, "SC", 0},
        {NOT_ENGAGED, CALM, 702, None, 0, "", 0},
        {NOT_ENGAGED, CALM, 297, None, 0, "SC", 0},
        {NOT_ENGAGED, CArmy::STANCE_FLANK45, 297, Above25, 0, "M4", 1},
        {NOT_ENGAGED, CArmy::STANCE_FLANK01, 297, None, 0, "M0", 1},
        {ENGAGED, CArmy::STANCE_FLANK01, FAR, Above70, 0, "MC", 1},
        {ENGAGED, CArmy::STANCE_ALL_OUT, FAR, None, 2, "M4", 2},
    };
    for (const SCase& c : cases)
    {
        SPlanField f;
        f.SetGap(c.nGap);
        f.SetPairRatio(2, c.b23);
        CArmy& army = f.Own();
        army.m_dEngagementLevel = c.dLevel;
        army.m_nStance = c.nStance;
        // Must be set before the plan runs, as the plan both reads and changes it; the last row
        // depends on starting at 2.
        army.m_nFormationPlanStage = c.nStageBefore;
        army.DecideFormationPlan103();
        EXPECT_EQ(f.TakeCalls(), c.szCalls) << "stance " << c.nStance << " gap " << c.nGap;
        EXPECT_EQ(army.m_nFormationPlanStage, c.nStageAfter) << "stance " << c.nStance << " gap " << c.nGap;
    }
}
