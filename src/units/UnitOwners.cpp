/*
 * Both accessors keep nothing: reading yields a default-built record, and writing is ignored.
 */
#include "units/UnitOwners.h"

#include "units/UnitGroupInfo.h"

CUnitGroupInfo CUnitArmy::GetUnitGroupInfo() const
{
    return CUnitGroupInfo();
}

void CUnitArmy::SetUnitGroupInfo(CUnitGroupInfo info)
{
    (void)info;
}
