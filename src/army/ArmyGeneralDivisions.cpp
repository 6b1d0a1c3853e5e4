// The two sub-plans that look after the divisions near the army's own flags: the general's division
// (thrown in or pulled back when few divisions remain, kept at its flag, calling for help when
// pressed there) and the one or two guard divisions around the army's anchor.
#include "army/Army.h"

#include "divisions/Division.h"

void CArmy::DoGeneralDivision() {}
void CArmy::PositionGuardDivisions() {}
int32_t CArmy::GetChargeType(const CDivision& division) const
{
    return (void)division, 512;
}
bool CArmy::IsGuardDivision(const CDivision& division)
{
    return (void)division, false;
}
