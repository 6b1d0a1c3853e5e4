// Four sub-plans of a computer army's battle AI that send groups of divisions forward: the second
// stored army order (a square to take), the assault on the attack objective, the engagement codes
// of the formation's slots, and the reinforcements once they have entered the field.
#include "army/Army.h"

void CArmy::FollowSecondArmyOrder() {}

void CArmy::AssaultObjective() {}

void CArmy::EngageFromFormationSlots(int32_t nDivNo)
{
    (void)nDivNo;
}

void CArmy::EngageFromSlot(CDivision* pDivision)
{
    (void)pDivision;
}

void CArmy::DeployReinforcements() {}

CPoint2i CArmy::GetReinforcementTarget(CPoint2i point)
{
    return point;
}
