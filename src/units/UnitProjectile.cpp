// A unit's handle on its latest projectile, and what a projectile asks of the unit it meets.
#include "units/Unit.h"

#include "battlefield/BattlefieldArmy.h"
#include "units/Projectile.h"

void CUnit::KeepProjectile(CProjectile* pProjectile)
{
    // A unit has one shot in the air: the previous one ends (the battle's list deletes it).
    if (m_pProjectile && m_pProjectile != pProjectile)
    {
        m_pProjectile->m_bInFlight = false;
        m_pProjectile->ForgetShooter();
    }
    m_pProjectile = pProjectile;
}

void CUnit::ForgetProjectile(const CProjectile* pProjectile)
{
    if (m_pProjectile == pProjectile)
        m_pProjectile = nullptr;
}

void CUnit::ReleaseProjectile()
{
    if (m_pProjectile)
        m_pProjectile->ForgetShooter();
    m_pProjectile = nullptr;
}

bool CUnit::IsAlly(const CUnit* pOther) const
{
    const CBattlefieldArmy* pArmy = GetArmy();
    return pOther && pArmy && pArmy->IsAlliedWith(pOther->GetArmyIndex());
}
