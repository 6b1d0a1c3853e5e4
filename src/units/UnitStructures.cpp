// The behaviours at structures: attacking a battle flag or a tower, and climbing a ladder onto a
// wall.
#include "units/Unit.h"

void CUnit::BHVR_AttackFlag() {}

void CUnit::BHVR_AttackStructure() {}

void CUnit::BHVR_Climb() {}
