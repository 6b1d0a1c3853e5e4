// The behaviours that move a unit: moving in order with its battalion, running, walking back,
// marching and fleeing, and the choice of a flight goal. A behaviour chooses where to go, how fast
// and with which animation; the movement step carries it out.
#include "units/Unit.h"

void CUnit::BHVR_Move() {}

void CUnit::BHVR_Run() {}

void CUnit::BHVR_Walk() {}

void CUnit::BHVR_March() {}

void CUnit::BHVR_Flee() {}

void CUnit::StartFlight() {}
