// Melee: one exchange, one strike, a hit taken, a blast, and the answer to being shot at.
#include "units/Unit.h"

bool CUnit::Fight()
{
    return false;
}

bool CUnit::Strike(CAttackableObj* pTarget)
{
    (void)pTarget;
    return false;
}

int32_t CUnit::TakeHit(double dDamage, CUnit* pAttacker, bool bNoBlock, bool bRanged)
{
    (void)dDamage, (void)pAttacker, (void)bNoBlock, (void)bRanged;
    return 1;
}

void CUnit::TakeBlastHit(const CFireObj& blast)
{
    (void)blast;
}

bool CUnit::ChargeShooter(CUnit* pAttacker)
{
    (void)pAttacker;
    return false;
}
