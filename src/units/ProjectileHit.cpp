// What a projectile meets on one step of flight: terrain objects stop it; units are hit on a draw
// against the light level, friends only in melee and then less often.
#include "units/Projectile.h"

#include "battlefield/BattlefieldTerrain.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "units/ProjectileField.h"
#include "units/Unit.h"
#include "units/UnitActionCodes.h"

namespace
{
// The editions in which shots set burnable objects alight, and the kinds that burn.
constexpr DWORD EDITIONS_BURNING_SHOTS = 0x700000;
constexpr DWORD BURNABLE_KINDS = 0xb000c2;
constexpr int32_t TRACE_OTHER = 0;
constexpr int32_t TRACE_ARROW = 1;
constexpr int32_t TRACE_BULLET = 2;
} // namespace

CUnitBattalion* CProjectile::GetShooterBattalion() const
{
    return m_pShooter ? m_pShooter->GetBattalion() : nullptr;
}

int32_t CProjectile::GetTraceMode() const
{
    if (!m_pShooter)
        return TRACE_OTHER;
    switch (m_pShooter->GetUnitType())
    {
    case 6:
        return TRACE_ARROW;
    case 9:
        return TRACE_BULLET;
    default:
        return TRACE_OTHER;
    }
}

bool CProjectile::TestHit(CProjectileField& field, bool bCheckFriends)
{
    const CPoint2i ptTo(m_ptPos.x + m_ptStep.x, m_ptPos.y + m_ptStep.y);
    const CProjectileMeet meet = field.TraceProjectile(m_ptPos, ptTo, m_pShooter, m_fHeight, GetTraceMode());
    if (!meet.m_pTerrain && !meet.m_pUnit)
        return false;
    const int32_t nLight = field.GetLightLevel();
    if (meet.m_pTerrain)
    {
        if ((g_dwEditionFlags & EDITIONS_BURNING_SHOTS) != 0 && meet.m_pTerrain->HasType(BURNABLE_KINDS))
            field.AddTerrainBurn(meet.m_pTerrain, 1);
        m_bInFlight = false;
        return true;
    }
    return TestUnitHit(field, meet.m_pUnit, nLight, bCheckFriends);
}

bool CProjectile::TestUnitHit(CProjectileField& field, CUnit* pUnit, int32_t nLight, bool bCheckFriends)
{
    // Every draw is at least 1, so no unit is hit in darkness.
    if (MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) >= nLight)
        return false;
    if (IsFriendOf(field, pUnit, bCheckFriends))
    {
        // Only a friend in melee is hit by a shot through the line of fire.
        if (pUnit->GetActionType() != ACTION_MELEE || pUnit->IsLeaderUnit() || pUnit->IsShooterKind())
            return false;
        if (MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) < nLight / 2 + 10)
            return false;
    }
    pUnit->OnProjectileHit(m_nStrength, this);
    m_bInFlight = false;
    return true;
}

bool CProjectile::IsFriendOf(CProjectileField& field, const CUnit* pUnit, bool bCheckFriends) const
{
    if (m_pShooter)
        return bCheckFriends && m_pShooter->IsAlly(pUnit);
    return m_pShooterTerrain && field.IsTerrainAllyOf(m_pShooterTerrain, pUnit);
}
