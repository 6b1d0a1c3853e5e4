// Do-nothing bodies of the formation-type plans until each is written.
#include "army/Army.h"

void CArmy::DoAttackPlanType1() {}
void CArmy::DoAttackPlanType4() {}
void CArmy::DoAttackPlanType5() {}
void CArmy::DoAttackPlanType10() {}
void CArmy::DoAttackPlanType11() {}
void CArmy::DoAttackPlanType12() {}
void CArmy::DoAttackPlanType32() {}
void CArmy::DoFormationType7Plan() {}
void CArmy::DoFormationType10Plan() {}
void CArmy::DoFormationType3Plan() {}
