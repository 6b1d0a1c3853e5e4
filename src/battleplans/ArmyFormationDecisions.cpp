// The decision operations of the battle formation types -999..-984 and 102, and the staged plan of
// type 103. Each works the line as three parts (the wing of bands 0 and 1, the centre, the wing of
// bands 4 and 5): engaged, it maneuvers the parts by which wings are the stronger and may push the
// centre; not engaged, it advances, maneuvers or changes the formation by the front gap. The
// tables below hold what the types do differently; the frame is the same for all of them.
#include "army/Army.h"

#include <array>
#include <string>

namespace
{
// The maneuvers of the parts of the line: the switches press a part on, the standard maneuvers
// hold it. None pads a sequence.
enum class EMove : uint8_t
{
    None,
    M4, // maneuver switch of the wing of bands 4 and 5
    M0, // maneuver switch of the wing of bands 0 and 1
    MC, // maneuver switch of the centre
    S0, // standard maneuver of the wing of bands 0 and 1
    SC, // standard maneuver of the centre
    S4, // standard maneuver of the wing of bands 4 and 5
};
using MoveSeq = std::array<EMove, 3>;
using enum EMove;

// The wing test: both wings stronger, only that of bands 0-1, only that of bands 4-5, neither.
enum EWings
{
    WINGS_BOTH,
    WINGS_01,
    WINGS_45,
    WINGS_NEITHER,
    WINGS_COUNT
};
constexpr double WING_RATIO = 2.0;
using WingMoves = std::array<MoveSeq, WINGS_COUNT>;

// Table A: engaged. With a calm stance the row's calm sequence runs, after its own wing test when
// the row has one; with an active stance the army advances (when ready) and the wing test picks a
// sequence. -989 lets its active stance pick the sequence instead.
struct SEngagedRow
{
    int32_t nType;
    bool bCalmWingTest;
    WingMoves calmWings;
    MoveSeq calm;
    int32_t nAdvance;
    WingMoves wings;
    bool bStancePicksWings;
};
constexpr MoveSeq NONE = {None, None, None};
constexpr WingMoves NO_CALM_WINGS = {NONE, NONE, NONE, NONE};
constexpr MoveSeq BOTH = {M4, M0, None};
constexpr MoveSeq ONLY01 = {M0, S4, None};
constexpr MoveSeq ONLY45 = {M4, S0, None};
constexpr MoveSeq BOTH_C = {SC, M4, M0};
constexpr MoveSeq ONLY01_C = {SC, M0, S4};
constexpr MoveSeq ONLY45_C = {SC, M4, S0};
constexpr MoveSeq HOLD_WINGS = {S4, S0, None};
constexpr MoveSeq HOLD_ALL = {SC, S4, S0};
constexpr MoveSeq HOLD_WINGS_C = {S4, S0, SC};
constexpr MoveSeq PUSH_CENTRE_HOLD = {MC, S4, S0};
constexpr MoveSeq PUSH_ALL = {MC, M4, M0};
constexpr MoveSeq HOLD_WINGS_PUSH = {S4, S0, MC};

constexpr SEngagedRow ENGAGED_ROWS[] = {
    {-999, false, NO_CALM_WINGS, HOLD_WINGS, 200, {BOTH, ONLY01, ONLY45, HOLD_WINGS}, false},
    {-998, true, {BOTH, ONLY01, ONLY45, NONE}, HOLD_ALL, 1500, {BOTH, ONLY01, ONLY45, PUSH_CENTRE_HOLD}, false},
    {-997, false, NO_CALM_WINGS, HOLD_ALL, 200, {BOTH, ONLY01, ONLY45, PUSH_ALL}, false},
    {-996, false, NO_CALM_WINGS, HOLD_ALL, 200, {BOTH, ONLY01, ONLY45, HOLD_WINGS}, false},
    {-995, false, NO_CALM_WINGS, HOLD_WINGS_C, 200, {BOTH_C, ONLY01_C, ONLY45_C, PUSH_CENTRE_HOLD}, false},
    {-994, false, NO_CALM_WINGS, HOLD_WINGS, 200, {BOTH, ONLY01, ONLY45, HOLD_WINGS}, false},
    {-993, false, NO_CALM_WINGS, HOLD_ALL, 200, {BOTH, ONLY01, ONLY45, PUSH_ALL}, false},
    {-992, false, NO_CALM_WINGS, HOLD_WINGS_C, 200, {BOTH_C, ONLY01_C, ONLY45_C, PUSH_CENTRE_HOLD}, false},
    {-991, false, NO_CALM_WINGS, HOLD_ALL, 200, {BOTH, ONLY01, ONLY45, HOLD_WINGS_PUSH}, false},
    {-989, true, {BOTH_C, ONLY01_C, ONLY45_C, HOLD_ALL}, NONE, 200, {NONE, NONE, NONE, NONE}, true},
    {-988, false, NO_CALM_WINGS, HOLD_ALL, 200, {BOTH, ONLY01, ONLY45, PUSH_ALL}, false},
    {-987, false, NO_CALM_WINGS, HOLD_ALL, 200, {BOTH, ONLY01, ONLY45, HOLD_WINGS}, false},
    {-986, false, NO_CALM_WINGS, HOLD_ALL, 300, {BOTH, ONLY01, ONLY45, PUSH_ALL}, false},
    {-985, false, NO_CALM_WINGS, HOLD_WINGS, 200, {BOTH, ONLY01, ONLY45, HOLD_WINGS}, false},
    {-984, false, NO_CALM_WINGS, HOLD_WINGS_C, 200, {BOTH_C, ONLY01_C, ONLY45_C, PUSH_CENTRE_HOLD}, false},
    {102, false, NO_CALM_WINGS, HOLD_WINGS, 200, {BOTH, ONLY01, ONLY45, HOLD_WINGS}, false},
};

// -989 with an active stance: the stance names the part that presses on.
constexpr int32_t STANCE_BITS_WING45 = 0x280;
constexpr int32_t STANCE_BITS_WING01 = 0x140;
constexpr MoveSeq STANCE_WING45 = {M4, SC, S0};
constexpr MoveSeq STANCE_WING01 = {M0, SC, S4};
constexpr MoveSeq STANCE_CENTRE_MOVES = {S0, MC, S4};

// Table B: not engaged. An action of a cell of the table.
enum class EAct : uint8_t
{
    Nothing,
    Switch,                 // to the formation of the value
    SwitchByShare,          // -996 when the strength share is above 0.6, else -985
    Advance,                // the value, whatever the readiness; then the moves
    AdvanceIfReady,         // the value when ready; the moves whatever the readiness
    AdvanceAndMovesIfReady, // the value and the moves, only when ready
    AdvanceByVariant,       // the first variant advances 300 and presses on, the others advance 200
};
struct SAction
{
    EAct eAct = EAct::Nothing;
    int32_t nValue = 0;
    MoveSeq moves = NONE;
};
// The test of the far column (front gap above 1200), on the centre bands or the bands 4-5.
enum class EFarTest : uint8_t
{
    Always,
    Centre,
    Wing45,
    CentreNotWing45, // the centre above the ratio and the wing 4-5 not above 2.0
};
// The calm column.
enum class ECalm : uint8_t
{
    Nothing,
    HoldWhenClose,          // front gap below 200: SC, S4, S0
    SwitchTo985,            // always
    FarSwitchHoldWhenClose, // front gap above 1200: -985; below 200: SC, S4, S0
    FarCentreHoldWhenClose, // front gap above 1200 and the centre above 2.0: -985; below 200 as above
};
struct SNotEngagedRow
{
    int32_t nType;
    EFarTest eFarTest;
    double dFarRatio;
    SAction farThen;
    SAction farElse;
    SAction near;
    ECalm eCalm;
};
constexpr SAction SWITCH_BY_SHARE = {EAct::SwitchByShare};
constexpr SAction NOTHING = {};
constexpr SAction SwitchTo(int32_t nType)
{
    return {EAct::Switch, nType};
}
constexpr SNotEngagedRow NOT_ENGAGED_ROWS[] = {
    {-999,
     EFarTest::Centre,
     1.5,
     {EAct::Advance, 200},
     SWITCH_BY_SHARE,
     {EAct::Advance, 300, HOLD_WINGS},
     ECalm::Nothing},
    {-998,
     EFarTest::Centre,
     1.5,
     {EAct::AdvanceAndMovesIfReady, 300, PUSH_ALL},
     SwitchTo(-985),
     NOTHING,
     ECalm::HoldWhenClose},
    {-997,
     EFarTest::CentreNotWing45,
     2.5,
     SwitchTo(-988),
     NOTHING,
     {EAct::AdvanceIfReady, 300, PUSH_ALL},
     ECalm::HoldWhenClose},
    {-996, EFarTest::Centre, 2.0, SwitchTo(-994), NOTHING, {EAct::AdvanceIfReady, 300, BOTH_C}, ECalm::HoldWhenClose},
    {-995,
     EFarTest::Always,
     0.0,
     {EAct::AdvanceIfReady, 300, BOTH_C},
     NOTHING,
     {EAct::AdvanceIfReady, 300, BOTH_C},
     ECalm::HoldWhenClose},
    {-994,
     EFarTest::Centre,
     1.5,
     {EAct::Advance, 200},
     SWITCH_BY_SHARE,
     {EAct::AdvanceIfReady, 300, HOLD_WINGS},
     ECalm::SwitchTo985},
    {-993, EFarTest::Wing45, 2.0, SwitchTo(-997), NOTHING, {EAct::AdvanceIfReady, 300, PUSH_ALL}, ECalm::HoldWhenClose},
    {-992, EFarTest::Centre, 2.0, SwitchTo(-985), NOTHING, {EAct::AdvanceIfReady, 300, BOTH_C}, ECalm::HoldWhenClose},
    {-991, EFarTest::Centre, 2.5, SwitchTo(-998), NOTHING, {EAct::AdvanceIfReady, 700}, ECalm::FarSwitchHoldWhenClose},
    {-989, EFarTest::Centre, 2.0, SwitchTo(-988), NOTHING, {EAct::AdvanceByVariant}, ECalm::HoldWhenClose},
    {-988,
     EFarTest::Wing45,
     2.0,
     SwitchTo(-997),
     {EAct::AdvanceIfReady, 300},
     {EAct::AdvanceIfReady, 300},
     ECalm::HoldWhenClose},
    {-987, EFarTest::Centre, 2.0, SwitchTo(-994), {EAct::Advance, 300, BOTH_C}, NOTHING, ECalm::HoldWhenClose},
    {-986, EFarTest::Wing45, 2.0, SwitchTo(-997), {EAct::Advance, 300, PUSH_ALL}, NOTHING, ECalm::HoldWhenClose},
    {-985, EFarTest::Centre, 2.0, SwitchTo(-994), NOTHING, {EAct::Advance, 300, BOTH_C}, ECalm::HoldWhenClose},
    {-984,
     EFarTest::Always,
     0.0,
     SwitchTo(-985),
     NOTHING,
     {EAct::AdvanceIfReady, 300, BOTH_C},
     ECalm::FarCentreHoldWhenClose},
    {102, EFarTest::Centre, 1.5, SwitchTo(-988), SWITCH_BY_SHARE, {EAct::AdvanceIfReady, 300, BOTH_C}, ECalm::Nothing},
};

// The front gaps of the not-engaged columns.
constexpr int32_t FORMATION_FAR_GAP = 1200;
constexpr int32_t CLOSE_GAP = 200;
constexpr float SHARE_FOR_996 = 0.6f;
// Engaged: above this level, and with the centre above the ratio, the centre pushes into the rear.
constexpr double ENGAGED_LEVEL = 0.05;
constexpr double CENTRE_PUSH_LEVEL = 0.2;
constexpr double CENTRE_PUSH_RATIO = 1.5;
// The type whose active stance first resets the divisions' wait timers.
constexpr int32_t TYPE_CLEARS_WAIT_TIMERS = -984;
// The plan variants from which -985, -988 and -997 run their own step.
constexpr int32_t FIRST_STEP_VARIANT = 3;
constexpr int32_t PRE_STEP_ADVANCE = 300;

// Type 103.
constexpr int32_t STAGED_START_GAP = 300;
constexpr int32_t STAGED_HOLD_GAP = 700;
constexpr int32_t STAGED_ADVANCE = 300;
constexpr double STAGED_CENTRE_RATIO = 7.0;
constexpr int32_t STAGED_STANCE_BITS_WING45 = 0x2B2;

template <class TRow, size_t N> const TRow* FindRow(const TRow (&rows)[N], int32_t nType)
{
    for (const TRow& row : rows)
        if (row.nType == nType)
            return &row;
    return nullptr;
}

const char* GetMoveName(EMove move)
{
    switch (move)
    {
    case M4:
        return "M4";
    case M0:
        return "M0";
    case MC:
        return "MC";
    case S0:
        return "S0";
    case SC:
        return "SC";
    case S4:
        return "S4";
    default:
        return "";
    }
}
} // namespace

void CArmy::DecideFormationPlan999()
{
    RunBattleTypeDecision(-999);
}
void CArmy::DecideFormationPlan998()
{
    RunBattleTypeDecision(-998);
}
void CArmy::DecideFormationPlan997()
{
    RunBattleTypeDecision(-997);
}
void CArmy::DecideFormationPlan996()
{
    RunBattleTypeDecision(-996);
}
void CArmy::DecideFormationPlan995()
{
    RunBattleTypeDecision(-995);
}
void CArmy::DecideFormationPlan994()
{
    RunBattleTypeDecision(-994);
}
void CArmy::DecideFormationPlan993()
{
    RunBattleTypeDecision(-993);
}
void CArmy::DecideFormationPlan992()
{
    RunBattleTypeDecision(-992);
}
void CArmy::DecideFormationPlan991()
{
    RunBattleTypeDecision(-991);
}
void CArmy::DecideFormationPlan989()
{
    RunBattleTypeDecision(-989);
}
void CArmy::DecideFormationPlan988()
{
    RunBattleTypeDecision(-988);
}
void CArmy::DecideFormationPlan987()
{
    RunBattleTypeDecision(-987);
}
void CArmy::DecideFormationPlan986()
{
    RunBattleTypeDecision(-986);
}
void CArmy::DecideFormationPlan985()
{
    RunBattleTypeDecision(-985);
}
void CArmy::DecideFormationPlan984()
{
    RunBattleTypeDecision(-984);
}
void CArmy::DecideFormationPlan102()
{
    RunBattleTypeDecision(102);
}

void CArmy::RunPlanManeuver(int32_t nMove)
{
    const EMove move = static_cast<EMove>(nMove);
    if (move == None)
        return;
    NotePlanCall(GetMoveName(move));
    switch (move)
    {
    case M4:
        ManeuverWingBands4And5();
        break;
    case M0:
        ManeuverWingBands0And1();
        break;
    case MC:
        ManeuverCentre();
        break;
    case S0:
        StandardManeuverWingBands0And1();
        break;
    case SC:
        StandardManeuverCentre();
        break;
    case S4:
        StandardManeuverWingBands4And5();
        break;
    default:
        break;
    }
}

bool CArmy::RunDecisionPreStep(int32_t nType)
{
    if (m_nPlanVariant < FIRST_STEP_VARIANT || (nType != -985 && nType != -988 && nType != -997))
        return false;
    auto runStep = [this, nType]()
    {
        if (nType == -988)
        {
            NotePlanCall("DoFormationPlanStep988");
            DoFormationPlanStep988();
        }
        else if (nType == -997)
        {
            NotePlanCall("DoFormationPlanStep997");
            DoFormationPlanStep997();
        }
    };
    if (m_bEngaged)
        runStep();
    else if (IsActiveStance())
        PlanAdvanceIfReady(PRE_STEP_ADVANCE);
    else if ((nType == -988 && GetFrontGap() < 300) || (nType == -997 && GetFrontGap() < 100))
        runStep();
    return true;
}

void CArmy::RunBattleTypeDecision(int32_t nType)
{
    if (RunDecisionPreStep(nType))
        return;
    if (m_dEngagementLevel < 0.0)
        CalculateEngLvl();
    if (m_dEngagementLevel > ENGAGED_LEVEL)
        RunEngagedDecision(nType);
    else
        RunNotEngagedDecision(nType);
}

void CArmy::RunEngagedDecision(int32_t nType)
{
    const SEngagedRow* pRow = FindRow(ENGAGED_ROWS, nType);
    if (!pRow)
        return;
    auto runMoves = [this](const MoveSeq& moves)
    {
        for (EMove move : moves)
            RunPlanManeuver(static_cast<int32_t>(move));
    };
    auto wingTest = [this]()
    {
        const bool b01 = IsStrongerInBands0And1(WING_RATIO);
        const bool b45 = IsStrongerInBands4And5(WING_RATIO);
        return b01 && b45 ? WINGS_BOTH : b01 ? WINGS_01 : b45 ? WINGS_45 : WINGS_NEITHER;
    };
    if (!IsActiveStance())
    {
        if (pRow->bCalmWingTest)
            runMoves(pRow->calmWings[wingTest()]);
        runMoves(pRow->calm);
        return;
    }
    if (nType == TYPE_CLEARS_WAIT_TIMERS)
        m_DivList.ResetAICountdowns();
    PlanAdvanceIfReady(pRow->nAdvance);
    if (pRow->bStancePicksWings)
    {
        if (m_nStance & STANCE_BITS_WING45)
            runMoves(STANCE_WING45);
        else if (m_nStance & STANCE_BITS_WING01)
            runMoves(STANCE_WING01);
        else if (m_nStance & STANCE_CENTRE)
            runMoves(STANCE_CENTRE_MOVES);
        return;
    }
    runMoves(pRow->wings[wingTest()]);
    PushCentreIntoEnemyRear();
}

void CArmy::PushCentreIntoEnemyRear()
{
    if (m_dEngagementLevel < 0.0)
        CalculateEngLvl();
    if (m_dEngagementLevel > CENTRE_PUSH_LEVEL && m_aZoneRects[ZONE_ENEMY_REAR].Contains(m_ptArmyCentre) &&
        IsStrongerInBands2And3(CENTRE_PUSH_RATIO))
        RunPlanManeuver(static_cast<int32_t>(MC));
}

void CArmy::RunNotEngagedDecision(int32_t nType)
{
    const SNotEngagedRow* pRow = FindRow(NOT_ENGAGED_ROWS, nType);
    if (!pRow)
        return;
    auto runMoves = [this](const MoveSeq& moves)
    {
        for (EMove move : moves)
            RunPlanManeuver(static_cast<int32_t>(move));
    };
    auto act = [&](const SAction& action)
    {
        switch (action.eAct)
        {
        case EAct::Switch:
            PlanSwitchFormation(action.nValue);
            break;
        case EAct::SwitchByShare:
            PlanSwitchFormation(static_cast<double>(m_fStrengthShare) > static_cast<double>(SHARE_FOR_996) ? -996
                                                                                                           : -985);
            break;
        case EAct::Advance:
            PlanAdvance(action.nValue);
            runMoves(action.moves);
            break;
        case EAct::AdvanceIfReady:
            PlanAdvanceIfReady(action.nValue);
            runMoves(action.moves);
            break;
        case EAct::AdvanceAndMovesIfReady:
            if (PlanAdvanceIfReady(action.nValue))
                runMoves(action.moves);
            break;
        case EAct::AdvanceByVariant:
            if (m_nPlanVariant == 1)
            {
                PlanAdvance(300);
                runMoves(BOTH_C);
            }
            else
                PlanAdvance(200);
            break;
        default:
            break;
        }
    };

    if (IsActiveStance())
    {
        if (nType == TYPE_CLEARS_WAIT_TIMERS)
            m_DivList.ResetAICountdowns();
        const int32_t nGap = GetFrontGap();
        if (nGap <= FORMATION_FAR_GAP)
        {
            act(pRow->near);
            return;
        }
        bool bTest = true;
        switch (pRow->eFarTest)
        {
        case EFarTest::Centre:
            bTest = IsStrongerInBands2And3(pRow->dFarRatio);
            break;
        case EFarTest::Wing45:
            bTest = IsStrongerInBands4And5(pRow->dFarRatio);
            break;
        case EFarTest::CentreNotWing45:
            bTest = IsStrongerInBands2And3(pRow->dFarRatio) && !IsStrongerInBands4And5(WING_RATIO);
            break;
        default:
            break;
        }
        act(bTest ? pRow->farThen : pRow->farElse);
        return;
    }

    switch (pRow->eCalm)
    {
    case ECalm::SwitchTo985:
        PlanSwitchFormation(-985);
        return;
    case ECalm::FarSwitchHoldWhenClose:
        if (GetFrontGap() > FORMATION_FAR_GAP)
            PlanSwitchFormation(-985);
        break;
    case ECalm::FarCentreHoldWhenClose:
        if (GetFrontGap() > FORMATION_FAR_GAP && IsStrongerInBands2And3(WING_RATIO))
            PlanSwitchFormation(-985);
        break;
    case ECalm::Nothing:
        return;
    default:
        break;
    }
    if (GetFrontGap() < CLOSE_GAP)
        runMoves(HOLD_ALL);
}

void CArmy::DecideFormationPlan103()
{
    if (m_dEngagementLevel < 0.0)
        CalculateEngLvl();
    const bool bEngaged = m_dEngagementLevel > ENGAGED_LEVEL;
    const int32_t nGap = GetFrontGap();
    if (!bEngaged && nGap >= STAGED_START_GAP)
    {
        if (IsActiveStance())
            PlanAdvance(STAGED_ADVANCE);
        else if (nGap < STAGED_HOLD_GAP)
            RunPlanManeuver(static_cast<int32_t>(SC));
        return;
    }
    if (!IsActiveStance())
    {
        RunPlanManeuver(static_cast<int32_t>(SC));
        return;
    }
    if (m_nFormationPlanStage == 0)
        m_nFormationPlanStage = 1;
    if (IsStrongerInBands2And3(STAGED_CENTRE_RATIO))
        RunPlanManeuver(static_cast<int32_t>(MC));
    else if (m_nStance & STAGED_STANCE_BITS_WING45)
        RunPlanManeuver(static_cast<int32_t>(M4));
    else
        RunPlanManeuver(static_cast<int32_t>(M0));
    PushCentreIntoEnemyRear();
}
