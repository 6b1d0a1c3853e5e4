// The dying of a unit: the fall, the credit for a leader, the final loss and its morale costs.
#include "units/Unit.h"

bool CUnit::BHVR_Die()
{
    return true;
}
