// The division's situation check on its think step.
#include "divisions/Division.h"

bool CDivision::CheckSituation()
{
    return false;
}
