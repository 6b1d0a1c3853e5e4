// The battle AI's main step: the tick schedule, the picture of the battle it rebuilds every fourth
// tick, victory and defeat, the plan modes, the retreat decision, the morale drum and the ruler's
// rally, and the army's pop-up posters.
#include "army/Army.h"

void CArmy::AIMain() {}
void CArmy::PostPopupMessage(int32_t nMessageID, void* pObject)
{
    (void)nMessageID, (void)pObject;
}
void CArmy::PostDivisionPopupMessage(CDivision* pDivision, int32_t nValue)
{
    (void)pDivision, (void)nValue;
}
bool CArmy::HasMetVictoryCondition() const
{
    return false;
}
bool CArmy::HaveBothFlagsFallen() const
{
    return false;
}
bool CArmy::HasFlagLeft() const
{
    return true;
}
bool CArmy::IsAnyFlagUnderAttack() const
{
    return false;
}
bool CArmy::ShouldRetreat()
{
    return false;
}
void CArmy::BeatMoraleDrum() {}
int32_t CArmy::GetAverageMorale() const
{
    return 0;
}
bool CArmy::IsRemainingRatioBelow(double dRatio) const
{
    return (void)dRatio, false;
}
void CArmy::RallyAroundRuler() {}
void CArmy::UpdateTargetForceRatio() {}
void CArmy::FollowArmyOrder() {}
void CArmy::CheckFormationBreakout() {}
void CArmy::DoDeploymentPlan() {}
void CArmy::DoStancePlan() {}
void CArmy::DoStanceBehaviour() {}
void CArmy::ProtectFlags() {}
void CArmy::ManeuverDivisions7And11() {}
bool CArmy::RecordFormation(int32_t nUnused)
{
    return (void)nUnused, true;
}
