// The division's six perimeters, laid out by its type toward its order's target.
#include "divisions/Division.h"

void CDivision::SetPerimeters(CRect2i) {}

bool CDivision::GetPerimeterLayouts(int32_t, int32_t, SPerimeterLayout[PERIMETER_COUNT])
{
    return false;
}
