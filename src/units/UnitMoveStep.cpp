// The movement step of a unit, every simulation step: it walks toward its action's destination,
// turning its facing one step at a time, or stands and plays its still or ready frame.
#include "units/Unit.h"

void CUnit::MoveStep() {}

void CUnit::TurnStep(bool bAllowNudge)
{
    (void)bAllowNudge;
}

void CUnit::RotateFacing(bool bClockwise, int32_t nSteps)
{
    (void)bClockwise;
    (void)nSteps;
}
