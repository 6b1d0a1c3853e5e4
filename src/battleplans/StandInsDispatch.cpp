// Do-nothing bodies of the battle-plan operations still to be written.
#include "army/Army.h"

// These bodies give no orders and leave the army's state as it was, and being void they tell the
// caller nothing. They still count as definitions: a body for the same method in another source
// file would clash at link time, so the one here must go when that is added.
void CArmy::DoFormationPlan() {}
void CArmy::DoFormationTypePlan() {}
void CArmy::DoFormationTypePlanJusk() {}
void CArmy::DecideFormationPlan999() {}
void CArmy::DecideFormationPlan998() {}
void CArmy::DecideFormationPlan997() {}
void CArmy::DecideFormationPlan996() {}
void CArmy::DecideFormationPlan995() {}
void CArmy::DecideFormationPlan994() {}
void CArmy::DecideFormationPlan993() {}
void CArmy::DecideFormationPlan992() {}
void CArmy::DecideFormationPlan991() {}
void CArmy::DecideFormationPlan989() {}
void CArmy::DecideFormationPlan988() {}
void CArmy::DecideFormationPlan987() {}
void CArmy::DecideFormationPlan986() {}
void CArmy::DecideFormationPlan985() {}
void CArmy::DecideFormationPlan984() {}
void CArmy::DecideFormationPlan102() {}
void CArmy::DecideFormationPlan103() {}
void CArmy::DoFormationPlanStep988() {}
void CArmy::DoFormationPlanStep997() {}
