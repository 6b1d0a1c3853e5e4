// The fighting behaviours of a unit: charge, attack a unit, attack-move, advance, hold and melee.
#include "units/Unit.h"

void CUnit::BHVR_Charge() {}
void CUnit::BHVR_Attack() {}
void CUnit::BHVR_AttackMove() {}
void CUnit::BHVR_Advance() {}
void CUnit::BHVR_Hold() {}
void CUnit::BHVR_Melee() {}
