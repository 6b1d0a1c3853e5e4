// The spine of a unit's life: the per-step action, the thinking of its 20-step tick and the
// dispatch to the behaviour of its action type.
#include "units/Unit.h"

int32_t CUnit::Action()
{
    return 0;
}

void CUnit::Think()
{
}

void CUnit::DoBehaviour()
{
}

void CUnit::UpdateMomentum(bool bMoved)
{
    (void)bMoved;
}
