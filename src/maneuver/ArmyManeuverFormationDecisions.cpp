// The decision operations of the army formation types -801..-826. Once the army is engaged every
// one of them runs the maneuver routine; before that each looks at the front gap, the stance and
// the army's strength on the flanks and either switches to another formation of this range,
// advances or pulls back, or runs the routine at close range. The rules are the tables below.
#include "maneuver/ManeuverConfig.h"

#include "battlefield/Battlefield.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace
{
using SChoice = CArmy::SManeuverPlanChoice;

// The stances that count as attacking (0x2 to 0x200); the others are calm here.
constexpr int32_t ACTIVE_STANCES = 0x3FE;
// Rule outcomes besides a formation type to switch to.
constexpr int32_t KEEP = 0;  // no switch
constexpr int32_t GO_ON = 1; // on to the next step of the operation
constexpr int32_t RUN = 2;   // run the maneuver routine
// The gaps that the rules compare with.
constexpr int32_t FAR_GAP = 1200;
constexpr int32_t CLOSE_GAP = 300;
constexpr int32_t NEAR_GAP = 800;
constexpr int32_t FAR_SWITCH_LIMIT_804 = 2000;
constexpr int32_t ADVANCE_DISTANCE = 300;
constexpr int32_t READY_CALL_LIMIT = 100;

enum class ETest
{
    NONE,
    BANDS_0_1,
    BANDS_2_3,
    BANDS_4_5,
    // The plan draw is above 3.
    LATE_DRAW,
};
struct SRule
{
    ETest eTest = ETest::NONE;
    double dRatio = 0.0;
    int32_t nOutcome = KEEP;
};
// The first rule that holds gives the outcome, else nElse.
struct SRules
{
    SRule aRules[3];
    int32_t nElse = KEEP;
};

using T = ETest;
constexpr SRule B45(double r, int32_t n)
{
    return {T::BANDS_4_5, r, n};
}
constexpr SRule B01(double r, int32_t n)
{
    return {T::BANDS_0_1, r, n};
}
constexpr SRule B23(double r, int32_t n)
{
    return {T::BANDS_2_3, r, n};
}
constexpr SRule LateDraw(int32_t n)
{
    return {T::LATE_DRAW, 0.0, n};
}

// Far switch, then an advance with an attacking stance or the routine at close range.
struct SFarSwitchRow
{
    int32_t nType;
    SRules farSwitch;
    // Types -803 and -804 switch again by the plan draw below the near gap.
    bool bNearSwitch;
};
constexpr SFarSwitchRow FAR_SWITCH_ROWS[] = {
    {-801, {{B45(1.0, -822), B01(1.5, -821), LateDraw(-820)}, KEEP}, false},
    {-802, {{B45(1.0, -822), B01(1.5, -821)}, -802}, false},
    {-803, {{B45(1.0, -808), B01(1.5, -807), B23(1.5, -806)}, -803}, true},
    {-804, {{B45(1.0, -808), B01(1.5, -807), LateDraw(-806)}, -804}, true},
    {-817, {{B45(1.5, KEEP), B01(1.5, -818)}, -811}, false},
    {-818, {{B45(1.5, -817), B01(1.5, KEEP)}, -811}, false},
    {-820, {{B45(1.5, -822), B01(1.5, -821)}, KEEP}, false},
    {-821, {{B45(1.5, -822), B01(1.0, KEEP)}, -820}, false},
    {-822, {{B45(1.0, KEEP), B01(1.5, -821)}, -820}, false},
};

// Far step (a switch ends the run), close-range step below nCloseGap, then the advance by depth.
struct SCloseRangeRow
{
    int32_t nType;
    bool bFarStep;
    SRules farActive;
    SRules farCalm;
    int32_t nCloseGap;
    SRules closeRange;
};
constexpr SRules NO_FAR_STEP{{}, GO_ON};
constexpr SCloseRangeRow CLOSE_RANGE_ROWS[] = {
    {-806, true, {{B45(2.0, -808), B01(2.0, -807), B23(1.0, GO_ON)}, -810}, {{}, -809}, CLOSE_GAP, {{}, RUN}},
    {-807,
     true,
     {{B45(2.0, -808), B01(1.5, GO_ON), B23(1.75, -806)}, GO_ON},
     {{B45(2.0, -808), B01(1.5, GO_ON), B23(1.75, -806)}, GO_ON},
     CLOSE_GAP,
     {{B45(1.5, -808), B01(1.5, RUN), B23(1.5, -806)}, GO_ON}},
    {-808,
     true,
     {{B45(1.0, GO_ON), B01(2.0, -807), B23(1.75, -806)}, GO_ON},
     {{B45(1.0, GO_ON), B01(2.0, -807), B23(1.75, -806)}, GO_ON},
     CLOSE_GAP,
     {{B45(1.0, -808), B01(2.0, RUN), B23(1.75, -806)}, GO_ON}},
    {-809, false, NO_FAR_STEP, NO_FAR_STEP, NEAR_GAP, {{B45(1.5, -808), B01(1.5, -807), B23(1.75, -806)}, GO_ON}},
    {-810, false, NO_FAR_STEP, NO_FAR_STEP, CLOSE_GAP, {{B45(1.5, -808), B01(1.5, -807), B23(1.5, -806)}, GO_ON}},
    {-811, false, NO_FAR_STEP, NO_FAR_STEP, CLOSE_GAP, {{B45(1.5, -817), B01(1.5, -818), B23(1.5, -811)}, GO_ON}},
    {-812, false, NO_FAR_STEP, NO_FAR_STEP, CLOSE_GAP, {{}, RUN}},
    {-813, false, NO_FAR_STEP, NO_FAR_STEP, NEAR_GAP, {{}, RUN}},
    {-814, false, NO_FAR_STEP, NO_FAR_STEP, NEAR_GAP, {{}, RUN}},
    {-815, false, NO_FAR_STEP, NO_FAR_STEP, NEAR_GAP, {{}, RUN}},
};

bool IsActiveStance(const CArmy& army)
{
    return (army.m_nStance & ACTIVE_STANCES) != 0;
}

bool Holds(const CArmy& army, const SRule& rule)
{
    switch (rule.eTest)
    {
    case T::BANDS_0_1:
        return army.IsStrongerInBands0And1(rule.dRatio);
    case T::BANDS_2_3:
        return army.IsStrongerInBands2And3(rule.dRatio);
    case T::BANDS_4_5:
        return army.IsStrongerInBands4And5(rule.dRatio);
    case T::LATE_DRAW:
        return army.m_nPlanVariant > 3;
    default:
        return false;
    }
}

int32_t GetOutcome(const CArmy& army, const SRules& rules)
{
    for (const SRule& rule : rules.aRules)
        if (rule.eTest != T::NONE && Holds(army, rule))
            return rule.nOutcome;
    return rules.nElse;
}

bool IsFormationType(int32_t nOutcome)
{
    return nOutcome < 0;
}

int32_t GetFieldWidth(const CArmy& army)
{
    if (!army.m_pBattlefield)
        return 0;
    const CRect2i world = army.m_pBattlefield->GetWorldRect();
    return std::abs(world.right - world.left);
}

SChoice ChooseFarSwitchPlan(const CArmy& army, const SFarSwitchRow& row, int32_t g)
{
    SChoice choice;
    const bool bFar = row.nType == -804 ? g > FAR_GAP && g < FAR_SWITCH_LIMIT_804 : g > FAR_GAP;
    if (bFar)
        choice.nSwitchTo = GetOutcome(army, row.farSwitch);
    if (IsActiveStance(army))
        choice.eAction = SChoice::ADVANCE_IF_READY;
    else if (g < CLOSE_GAP)
        choice.eAction = SChoice::RUN_MANEUVER;
    else if (row.bNearSwitch && g < NEAR_GAP)
        choice.nSwitchTo = army.m_nPlanVariant > 3 ? -809 : army.m_nPlanVariant == 3 ? -810 : row.nType;
    return choice;
}

SChoice ChooseCloseRangePlan(const CArmy& army, const SCloseRangeRow& row, int32_t g)
{
    SChoice choice;
    if (row.bFarStep && g > FAR_GAP)
    {
        const int32_t nOutcome = GetOutcome(army, IsActiveStance(army) ? row.farActive : row.farCalm);
        if (IsFormationType(nOutcome))
        {
            choice.nSwitchTo = nOutcome;
            return choice;
        }
    }
    if (g < row.nCloseGap)
    {
        const int32_t nOutcome = GetOutcome(army, row.closeRange);
        if (IsFormationType(nOutcome))
        {
            choice.nSwitchTo = nOutcome;
            return choice;
        }
        if (nOutcome == RUN)
        {
            choice.eAction = SChoice::RUN_MANEUVER;
            return choice;
        }
    }
    choice.eAction = SChoice::ADVANCE_BY_DEPTH;
    return choice;
}

SChoice ChoosePlan805(const CArmy& army, int32_t g)
{
    SChoice choice;
    if (IsActiveStance(army) && g > FAR_GAP)
        choice.nSwitchTo = GetOutcome(army, {{B45(1.5, -808), B01(1.5, -807)}, -806});
    else if (g < CLOSE_GAP)
        choice.eAction = SChoice::RUN_MANEUVER;
    else if (IsActiveStance(army))
        choice.eAction = SChoice::ADVANCE_IF_READY;
    return choice;
}

// Types -816, -819 and -823..-826: an advance with an attacking stance, else the routine at close
// range (never for -816); -823 also closes in while the gap is under a quarter of the field.
SChoice ChooseCalmRangePlan(const CArmy& army, int32_t nType, int32_t g)
{
    SChoice choice;
    if (IsActiveStance(army))
        choice.eAction = SChoice::ADVANCE_IF_READY;
    else if (nType == -816)
        choice.eAction = SChoice::NOTHING;
    else if (g < CLOSE_GAP)
        choice.eAction = SChoice::RUN_MANEUVER;
    else if (nType == -823 && g < GetFieldWidth(army) / 4)
        choice.eAction = SChoice::ADVANCE;
    return choice;
}

// The army formation type whose close-range plan is the stance assault plan.
constexpr int32_t STANCE_ASSAULT_TYPE = -819;

bool IsCalmRangeType(int32_t nType)
{
    return nType == -816 || nType == -819 || (nType >= -826 && nType <= -823);
}

void Advance(CArmy& army, int32_t nDistance)
{
    army.Advance(true, true, nDistance, CPoint2i(0, 0));
}

// Short of two thirds of the field from the enemy's front the army closes in (and with an
// attacking stance anyway); well beyond that, with room behind, it pulls back.
void AdvanceByDepth(CArmy& army)
{
    const int32_t d = army.GetAnchorToEnemyFrontDepth();
    if (!army.IsReadyToAdvance(READY_CALL_LIMIT))
        return;
    const int32_t w = GetFieldWidth(army);
    const int32_t nTwoThirds = (2 * w) / 3;
    if (d < nTwoThirds || IsActiveStance(army))
        Advance(army, ADVANCE_DISTANCE);
    else if (d > nTwoThirds + 500 && army.GetAnchorToOwnFrontDepth() > w / 8)
        Advance(army, -ADVANCE_DISTANCE);
}

void RunDecision(CArmy& army, int32_t nType, const CArmy::SManeuverConfig& config)
{
    const SChoice choice = army.ChooseManeuverFormationPlan(nType, army.GetFrontGap());
    if (choice.nSwitchTo != 0)
        army.SwitchFormation(choice.nSwitchTo, false);
    switch (choice.eAction)
    {
    case SChoice::RUN_MANEUVER:
        // Formation -819 runs the stance assault plan of its own instead of the routine.
        if (nType == STANCE_ASSAULT_TYPE)
            army.DoStanceAssaultPlan819();
        else
            army.DoFormationManeuver(config);
        break;
    case SChoice::ADVANCE:
        Advance(army, ADVANCE_DISTANCE);
        break;
    case SChoice::ADVANCE_IF_READY:
        if (army.IsReadyToAdvance(READY_CALL_LIMIT))
            Advance(army, ADVANCE_DISTANCE);
        break;
    case SChoice::ADVANCE_BY_DEPTH:
        AdvanceByDepth(army);
        break;
    default:
        break;
    }
}
} // namespace

CArmy::SManeuverPlanChoice CArmy::ChooseManeuverFormationPlan(int32_t nFormationType, int32_t nFrontGap) const
{
    if (m_bEngaged)
        return {0, SChoice::RUN_MANEUVER};
    if (auto it = std::ranges::find(FAR_SWITCH_ROWS, nFormationType, &SFarSwitchRow::nType);
        it != std::end(FAR_SWITCH_ROWS))
        return ChooseFarSwitchPlan(*this, *it, nFrontGap);
    if (auto it = std::ranges::find(CLOSE_RANGE_ROWS, nFormationType, &SCloseRangeRow::nType);
        it != std::end(CLOSE_RANGE_ROWS))
        return ChooseCloseRangePlan(*this, *it, nFrontGap);
    if (nFormationType == -805)
        return ChoosePlan805(*this, nFrontGap);
    if (IsCalmRangeType(nFormationType))
        return ChooseCalmRangePlan(*this, nFormationType, nFrontGap);
    return {};
}

void CArmy::DecideFormationPlan801()
{
    RunDecision(*this, -801, g_FormationManeuver);
}
void CArmy::DecideFormationPlan802()
{
    RunDecision(*this, -802, g_FormationManeuver);
}
void CArmy::DecideFormationPlan803()
{
    RunDecision(*this, -803, g_FormationManeuver);
}
void CArmy::DecideFormationPlan804()
{
    RunDecision(*this, -804, g_FormationManeuver);
}
void CArmy::DecideFormationPlan805()
{
    RunDecision(*this, -805, g_FormationManeuver);
}
void CArmy::DecideFormationPlan806()
{
    RunDecision(*this, -806, g_FormationManeuver);
}
void CArmy::DecideFormationPlan807()
{
    RunDecision(*this, -807, g_FormationManeuver);
}
void CArmy::DecideFormationPlan808()
{
    RunDecision(*this, -808, g_FormationManeuver);
}
void CArmy::DecideFormationPlan809()
{
    RunDecision(*this, -809, g_FormationManeuver);
}
void CArmy::DecideFormationPlan810()
{
    RunDecision(*this, -810, g_FormationManeuver);
}
void CArmy::DecideFormationPlan811()
{
    RunDecision(*this, -811, g_FormationManeuver);
}
void CArmy::DecideFormationPlan812()
{
    RunDecision(*this, -812, g_FormationManeuver);
}
void CArmy::DecideFormationPlan813()
{
    RunDecision(*this, -813, g_FormationManeuver);
}
void CArmy::DecideFormationPlan814()
{
    RunDecision(*this, -814, g_FormationManeuver);
}
void CArmy::DecideFormationPlan815()
{
    RunDecision(*this, -815, g_FormationManeuver);
}
void CArmy::DecideFormationPlan816()
{
    RunDecision(*this, -816, g_FormationManeuver);
}
void CArmy::DecideFormationPlan817()
{
    RunDecision(*this, -817, g_FormationManeuver);
}
void CArmy::DecideFormationPlan818()
{
    RunDecision(*this, -818, g_FormationManeuver);
}
void CArmy::DecideFormationPlan819()
{
    RunDecision(*this, STANCE_ASSAULT_TYPE, g_StanceAssaultManeuver819);
}
void CArmy::DecideFormationPlan820()
{
    RunDecision(*this, -820, g_FormationManeuver);
}
void CArmy::DecideFormationPlan821()
{
    RunDecision(*this, -821, g_FormationManeuver);
}
void CArmy::DecideFormationPlan822()
{
    RunDecision(*this, -822, g_FormationManeuver);
}
void CArmy::DecideFormationPlan823()
{
    RunDecision(*this, -823, g_FormationManeuver);
}
void CArmy::DecideFormationPlan824()
{
    RunDecision(*this, -824, g_FormationManeuverCloseCharge);
}
void CArmy::DecideFormationPlan825()
{
    RunDecision(*this, -825, g_FormationManeuver);
}
void CArmy::DecideFormationPlan826()
{
    RunDecision(*this, -826, g_FormationManeuver);
}
