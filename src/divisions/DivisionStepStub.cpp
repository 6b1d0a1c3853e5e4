// The neutral body of the division's per-frame step until the step is written; whoever writes it
// removes this file.
#include "divisions/Division.h"

bool CDivision::Action()
{
    return false;
}
