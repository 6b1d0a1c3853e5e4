#include "units/UnitOwners.h"

#include "units/Order.h"
#include "units/UnitGroupInfo.h"

void CUnitBattalion::GiveUnitOrder(CUnit* pUnit, COrder* pOrder, bool bCheck, bool bNow, int32_t nBusyFrames)
{
    (void)pUnit, (void)bCheck, (void)bNow, (void)nBusyFrames;
    delete pOrder;
}

CUnitGroupInfo CUnitArmy::GetUnitGroupInfo() const
{
    return CUnitGroupInfo();
}

void CUnitArmy::SetUnitGroupInfo(CUnitGroupInfo info)
{
    (void)info;
}
