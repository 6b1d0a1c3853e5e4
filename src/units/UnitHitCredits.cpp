// What a hit costs the unit that takes it and earns the one that made it: health lost, a projectile's
// chance and damage, and the credit for a kill with its morale and merit.
#include "units/Unit.h"

#include "battlefield/Terrain.h"
#include "foundation/FlagWords.h"
#include "units/Projectile.h"
#include "units/UnitArmySlots.h"
#include "units/UnitPopupMessages.h"
#include "units/UnitStateMasks.h"

#include <algorithm>
#include <cmath>

namespace
{
// The editions in which a unit's arrows and bullets do triple damage.
constexpr DWORD EDITIONS_HARD_SHOTS = 0x700000;
// Health below which a unit hit by a projectile loses heart once.
constexpr int32_t PROJECTILE_WOUNDED_HEALTH = 26;
constexpr int32_t MAX_ATTACK = 127;

// The chance that a projectile of the shooter reaches the unit, before the unit's own evasion.
double GetBaseShotChance(const CProjectile& projectile)
{
    if (const CUnit* pShooter = projectile.GetShooter())
    {
        const double s = pShooter->m_fConditionFactor;
        return pShooter->m_nUnitType == 9 ? 0.8 * s + 0.2 : 0.6 * s + 0.4;
    }
    const CBattlefieldTerrain* pTerrain = projectile.m_pShooterTerrain;
    if (!pTerrain || !pTerrain->HasType(TERRAIN_TOWER))
        return 0.0;
    if (projectile.m_eKind == CProjectile::KIND_ARROW)
        return 0.7;
    return projectile.m_eKind == CProjectile::KIND_BULLET ? 0.6 : 0.0;
}

bool IsTerrainOwnerAllied(const CProjectile& projectile, const CUnit& target)
{
    const auto* pObject = dynamic_cast<const CTerrain*>(projectile.m_pShooterTerrain);
    const CBattlefieldArmy* pArmy = target.GetArmy();
    if (!pObject || !pArmy || pObject->m_nOwnerArmy < 0 || pObject->m_nOwnerArmy >= ARMY_SLOTS)
        return false;
    return pArmy->IsAlliedWith(pObject->m_nOwnerArmy);
}

// Shots at friends: fewer in good light, none at the shooter's own battalion, its leaders or its
// shooters, and one in a hundred at the rest of its division.
double GetFriendlyShotChance(double c, const CProjectile& projectile, const CUnit& target)
{
    const double dLight = target.m_pArmy ? target.m_pArmy->GetLightFactor() : 1.0;
    const double dDimmed = ((1.0 - dLight) * 0.5 + 0.5) * c;
    const CUnit* pShooter = projectile.GetShooter();
    if (!pShooter)
        return IsTerrainOwnerAllied(projectile, target) ? dDimmed : c;
    if (!pShooter->IsAlly(&target))
        return c;
    if (pShooter->m_pBattalion == target.m_pBattalion || target.IsLeaderUnit() || target.IsShooterKind())
        return 0.0;
    if (pShooter->m_pDivision == target.m_pDivision)
        return dDimmed * 0.01;
    return dDimmed;
}
} // namespace

void CUnit::DropCarriedObject()
{
    m_dwState &= ~STATE_CARRIES;
    if (m_pCarriedObject)
        m_pCarriedObject->SetCarrier(nullptr);
    m_pCarriedObject = nullptr;
}

void CUnit::LoseHealth(int32_t nDamage)
{
    const int32_t nBefore = m_nHealth;
    if (m_nHealth >= 0)
        m_nHealth -= nDamage;
    if (nBefore >= 1 && m_nHealth <= 0 && IsLeaderUnit())
        SpareLeader();
}

bool CUnit::CreditKill(CUnit* pKiller, bool bRanged)
{
    if (!pKiller || m_nHealth > 0 || m_bDeathCounted || (!bRanged && pKiller->IsAlly(this)))
        return false;
    CUnitBattalion* pKillerBattalion = pKiller->m_pBattalion;
    CUnitArmy* pKillerArmy = pKiller->m_pArmy;
    const bool bGeneral = IsGeneral();
    const bool bDivisionLeader = IsDivisionLeader();
    if (bRanged)
        pKiller->ChangeMorale(20.0);
    if (pKillerBattalion)
        pKillerBattalion->CountKill();
    if ((bGeneral || bDivisionLeader) && pKillerArmy && !pKillerArmy->HasLeaderKill())
    {
        if (pKillerBattalion)
            pKillerBattalion->SetFirstLeaderKill();
        pKillerArmy->SetLeaderKill();
    }
    if (bGeneral || bDivisionLeader)
    {
        if (pKillerBattalion)
            bGeneral ? pKillerBattalion->CountGeneralKilled() : pKillerBattalion->CountDivisionLeaderKilled();
        if (m_pBattalion)
            m_pBattalion->CountLeaderLost();
        if (!bRanged)
        {
            pKiller->ChangeMorale(bGeneral ? 500.0 : 300.0);
            // Only the local player's screen shows it; nothing is drawn for it.
            if (pKillerArmy && pKillerArmy->IsLocalHumanArmy())
                pKillerArmy->PostPopupMessage(bGeneral ? POPUP_GENERAL_KILLED : POPUP_DIVISION_LEADER_KILLED,
                                              m_pDivision);
        }
    }
    else if (IsBattalionLeader())
    {
        if (pKillerBattalion)
            pKillerBattalion->CountBattalionLeaderKilled();
        if (!bRanged)
            pKiller->ChangeMorale(100.0);
    }
    else if (!bRanged)
        pKiller->ChangeMorale(15.0);
    m_bDeathCounted = true;
    if ((bGeneral || bDivisionLeader) && pKiller->m_pDivision && m_pDivision && m_pDivision->GetCommander() &&
        pKiller->m_pDivision->GetCommander())
        pKiller->m_pDivision->RecordFallenCommander(*m_pDivision);
    return true;
}

void CUnit::OnProjectileHit(int32_t nDamage, CProjectile* pProjectile)
{
    if (!pProjectile)
        return;
    m_nLastHitStrength = nDamage;
    ++m_nProjectileHits;
    if (m_nHealth < 1)
        return;
    CUnit* pShooter = pProjectile->GetShooter();
    double c = GetBaseShotChance(*pProjectile);
    int32_t h = nDamage;
    if (pShooter && pShooter->m_nUnitType != 9 && (g_dwEditionFlags & EDITIONS_HARD_SHOTS))
        h = nDamage * 3;
    c -= GetMissileEvasion() / 100.0;
    if (IsMountedKind())
        c *= 0.9;
    c = std::clamp(c, 0.05, 0.95);
    c = GetFriendlyShotChance(c, *pProjectile, *this);
    int32_t nHit = 0;
    // The draw is made in every case; a chance of nothing (a shot at the shooter's own battalion,
    // its leaders or shooters) never hits, not even on a draw of 0.
    const int32_t r = RandomInRange(0, 100, __LINE__);
    if (c > 0.0 && r <= static_cast<int32_t>(std::floor(c * 100.0)))
    {
        if (IsLeaderUnit() && pProjectile->m_eKind == CProjectile::KIND_ARROW)
            nHit = static_cast<int32_t>(
                std::floor((MAX_ATTACK - std::min(m_nAttack, MAX_ATTACK)) / static_cast<double>(MAX_ATTACK) * h));
        else
            nHit = h;
    }
    const int32_t nHealthBefore = m_nHealth;
    LoseHealth(nHit);
    CreditKill(pShooter, true);
    if (nHealthBefore >= PROJECTILE_WOUNDED_HEALTH && m_nHealth < PROJECTILE_WOUNDED_HEALTH)
        ChangeMorale(-30.0);
    if (!pShooter)
        return;
    if (m_pBattalion)
        m_pBattalion->RecordShot(pProjectile);
    if (!(m_dwState & STATE_CLIMBS_OR_FALLS))
        ChargeShooter(pShooter);
}
