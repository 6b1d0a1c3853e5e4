// The shooting behaviour of a unit and its shots.
#include "units/Unit.h"

void CUnit::BHVR_Shoot() {}

bool CUnit::StartShooting(const CPoint2i& ptTarget)
{
    (void)ptTarget;
    return false;
}

bool CUnit::ShootProjectile(const CPoint2i& ptTarget)
{
    (void)ptTarget;
    return false;
}

namespace
{
thread_local CProjectileList* t_pBattleProjectiles = nullptr;
}

void CUnit::SetBattleProjectiles(CProjectileList* pList)
{
    t_pBattleProjectiles = pList;
}

CProjectileList* CUnit::GetBattleProjectiles()
{
    return t_pBattleProjectiles;
}
