// Do-nothing bodies of the maneuver operations still to be written.
#include "army/Army.h"

void CArmy::DoFormationManeuver() {}
// The cast marks the parameter as used, which keeps the compiler's unused-parameter warning quiet.
// The configuration is not read, so all four named configurations have the same effect here: no
// division, order or list is changed.
void CArmy::DoFormationManeuver(const SManeuverConfig& config)
{
    (void)config;
}
// Nothing is written to the four output lists, so they keep what the caller put in them, and no
// free division is shared out. The search area is a copy, while the lists are references to the
// caller's own.
void CArmy::SplitFreeDivisionsByBand(const CDivList& freeDivisions, CDivList& band01, CDivList& band23, CDivList& band45,
                                     CDivList& stepGroup, CDivision* pTarget23, CDivision* pTarget01,
                                     CDivision* pTarget45, CRect2i search)
{
    (void)freeDivisions, (void)band01, (void)band23, (void)band45, (void)stepGroup;
    (void)pTarget23, (void)pTarget01, (void)pTarget45, (void)search;
}
// These plans take no arguments and return nothing, so a caller gets no sign of whether one gave
// any order.
void CArmy::DoStanceAssaultPlan() {}
void CArmy::DoStanceAssaultPlan819() {}
void CArmy::DecideFormationPlan801() {}
void CArmy::DecideFormationPlan802() {}
void CArmy::DecideFormationPlan803() {}
void CArmy::DecideFormationPlan804() {}
void CArmy::DecideFormationPlan805() {}
void CArmy::DecideFormationPlan806() {}
void CArmy::DecideFormationPlan807() {}
void CArmy::DecideFormationPlan808() {}
void CArmy::DecideFormationPlan809() {}
void CArmy::DecideFormationPlan810() {}
void CArmy::DecideFormationPlan811() {}
void CArmy::DecideFormationPlan812() {}
void CArmy::DecideFormationPlan813() {}
void CArmy::DecideFormationPlan814() {}
void CArmy::DecideFormationPlan815() {}
void CArmy::DecideFormationPlan816() {}
void CArmy::DecideFormationPlan817() {}
void CArmy::DecideFormationPlan818() {}
void CArmy::DecideFormationPlan819() {}
void CArmy::DecideFormationPlan820() {}
void CArmy::DecideFormationPlan821() {}
void CArmy::DecideFormationPlan822() {}
void CArmy::DecideFormationPlan823() {}
void CArmy::DecideFormationPlan824() {}
void CArmy::DecideFormationPlan825() {}
void CArmy::DecideFormationPlan826() {}
