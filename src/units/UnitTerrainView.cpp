// What terrain objects and the battlefield's duties read and change of a unit: the object it
// carries, its climbing, its burning, its engagement and its battalion's flag captures.
#include "units/Unit.h"

DWORD CUnit::GetActionFlags() const
{
    return 0;
}

CTerrain* CUnit::GetUsedObject() const
{
    return nullptr;
}

void CUnit::SetUsedObject(CTerrain* pObject)
{
    (void)pObject;
}

void CUnit::OnFire() {}

bool CUnit::IsEngaged() const
{
    return false;
}

float CUnit::GetBattalionThreat() const
{
    return 0.0f;
}

void CUnit::CreditFlagCapture(int32_t nMorale)
{
    (void)nMorale;
}
