// Siege work of a unit: striking a terrain object and setting a carried ladder against a wall.
#include "units/Unit.h"

void CUnit::BHVR_AttackObject() {}
void CUnit::BHVR_PlaceCarriedObject() {}
