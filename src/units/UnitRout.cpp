// Whether a unit holds or routs, and what keeps it near its battalion.
#include "units/Unit.h"

void CUnit::CheckRout()
{
}

void CUnit::CheckMoraleAndCohesion()
{
}
