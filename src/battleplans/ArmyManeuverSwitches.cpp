// The maneuver switches: the battle plan presses on with one part of the line. For most formation
// types that is the part's table of orders; formation type 103 instead holds formations of several
// sizes and masks, and its plan puts the army into the one that carries the part's mask, waits for
// the divisions to settle, and then goes forward (the wings through ever larger formations, which
// the formation list does not give at present, so that their plan holds at its second stage).
#include "army/Army.h"
#include "battleplans/ManeuverSwitchTables.h"
#include "divisions/ArmyFormation.h"

namespace
{
constexpr int32_t STAGED_PLAN_TYPE = 103;
constexpr DWORD MASK_WING_BANDS_4_AND_5 = 0x20000;
constexpr DWORD MASK_WING_BANDS_0_AND_1 = 0x10000;
constexpr DWORD MASK_CENTRE = 0x1000;
// The readiness call limits of the stages, and the unready calls after which the advance stops.
constexpr int32_t READY_CALL_LIMIT = 100;
constexpr int32_t ADVANCE_READY_CALL_LIMIT = 30;
constexpr int32_t UNREADY_CALLS_BEFORE_STOP = 1000;
constexpr int32_t ADVANCE_DISTANCE = 200;
constexpr BYTE LARGEST_SIZE_CLASS = 4;

// A formation in force without the part's mask goes back to the root of its type, and the plan
// starts again.
void ReturnToRootWithoutMask(CArmy& army, DWORD dwMask)
{
    if (army.m_pArmyFormation->MatchesUnitTypes(dwMask))
        return;
    // A root missing from the list (a broken formation set) leaves the formation in force.
    if (CArmyFormation* pRoot = army.m_pArmyFormationList->GetRootFormation(army.m_pArmyFormation))
        army.m_pArmyFormation = pRoot;
    army.m_nFormationPlanStage = 1;
}

// Every division goes to the formation's slots; false (nothing done) for none or the one in force.
bool ApplyNewFormation(CArmy& army, CArmyFormation* pFormation)
{
    if (!pFormation || pFormation == army.m_pArmyFormation)
        return false;
    army.ApplyFormation(pFormation, true, false);
    return true;
}

bool ApplyMatchingFormation(CArmy& army, DWORD dwMask)
{
    return ApplyNewFormation(army, army.m_pArmyFormationList->FindMatchingFormation(army.m_pArmyFormation, dwMask));
}

void StopAdvanceWhenLongUnready(CArmy& army)
{
    if (army.m_nReadyCallCount > UNREADY_CALLS_BEFORE_STOP)
        army.m_bStopAdvance = true;
}

void MoveArmyForward(CArmy& army)
{
    army.Advance(true, true, ADVANCE_DISTANCE, CPoint2i(0, 0));
}
} // namespace

void CArmy::ManeuverWingBands4And5()
{
    RunManeuverSwitch(EManeuverPart::WING_BANDS_4_AND_5);
}

void CArmy::ManeuverWingBands0And1()
{
    RunManeuverSwitch(EManeuverPart::WING_BANDS_0_AND_1);
}

void CArmy::ManeuverCentre()
{
    RunManeuverSwitch(EManeuverPart::CENTRE);
}

void CArmy::RunManeuverSwitch(EManeuverPart part)
{
    if (GetManeuverFormationType() != STAGED_PLAN_TYPE)
        RunManeuverTable(GetManeuverSwitchTable(part), part);
    else if (part == EManeuverPart::CENTRE)
        DoType103CentrePlan();
    else
        DoType103WingPlan(part == EManeuverPart::WING_BANDS_0_AND_1 ? MASK_WING_BANDS_0_AND_1 : MASK_WING_BANDS_4_AND_5,
                          part);
}

void CArmy::DoType103WingPlan(DWORD dwMask, EManeuverPart part)
{
    ReturnToRootWithoutMask(*this, dwMask);
    switch (m_nFormationPlanStage)
    {
    case 1:
        ApplyMatchingFormation(*this, dwMask);
        m_nFormationPlanStage = 2;
        break;
    case 2:
        if (IsReadyToAdvance(READY_CALL_LIMIT))
        {
            // The next size class of the type with the mask; the list has none to give at present.
            CArmyFormation* pLarger = m_pArmyFormationList->GetFormationOfSize(
                m_pArmyFormation, dwMask, static_cast<BYTE>(m_pArmyFormation->m_nSizeClass + 1));
            ApplyNewFormation(*this, pLarger);
            if (pLarger && pLarger->m_nSizeClass == LARGEST_SIZE_CLASS)
                m_nFormationPlanStage = 3;
        }
        else
            StopAdvanceWhenLongUnready(*this);
        break;
    case 3:
        if (IsReadyToAdvance(ADVANCE_READY_CALL_LIMIT))
        {
            MoveArmyForward(*this);
            m_nFormationPlanStage = 4;
        }
        break;
    case 4:
        MoveArmyForward(*this);
        RunManeuverTable(GetType103AdvanceTable(part), part);
        break;
    default:
        break;
    }
}

void CArmy::DoType103CentrePlan()
{
    ReturnToRootWithoutMask(*this, MASK_CENTRE);
    switch (m_nFormationPlanStage)
    {
    case 1:
        ApplyMatchingFormation(*this, MASK_CENTRE);
        m_nFormationPlanStage = 2;
        break;
    case 2:
        if (IsReadyToAdvance(READY_CALL_LIMIT))
        {
            // Forward through the matching formations while there is a new one, then on in the last.
            if (ApplyMatchingFormation(*this, MASK_CENTRE))
                MoveArmyForward(*this);
            else
                m_nFormationPlanStage = 3;
        }
        else
            StopAdvanceWhenLongUnready(*this);
        break;
    case 3:
        MoveArmyForward(*this);
        break;
    default:
        break;
    }
}
