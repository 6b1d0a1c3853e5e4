/*
 * Answers a projectile's questions about the battlefield by forwarding them to it and narrowing
 * the results to the unit and terrain classes used here. Objects of other classes are treated as
 * absent, not as errors.
 */
#include "units/BattlefieldProjectileField.h"

#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldArmy.h"
#include "battlefield/Terrain.h"
#include "units/Unit.h"
#include "units/UnitArmySlots.h"

namespace
{
// The under-point mode of the ground height: every object standing there counts.
constexpr int32_t GROUND_MODE = 1;
} // namespace

double CBattlefieldProjectileField::GetGroundHeight(const CPoint2i& pt)
{
    return m_Battlefield.GetAltitude(pt, true, true, nullptr, GROUND_MODE);
}

CProjectileMeet CBattlefieldProjectileField::TraceProjectile(const CPoint2i& ptFrom, const CPoint2i& ptTo,
                                                             const CUnit* pShooter, double dHeight, int32_t nMode)
{
    // The trace may report a unit of the grid's general type, so the hit is translated before it
    // is returned.
    const CProjectileHit hit = m_Battlefield.TraceProjectile(ptFrom, ptTo, pShooter, dHeight, nullptr, nMode);
    CProjectileMeet meet;
    meet.m_pTerrain = hit.m_pTerrain;
    // Only the battle's own units are shot; another kind of unit on the grid lets the shot pass.
    meet.m_pUnit = dynamic_cast<CUnit*>(hit.m_pUnit);
    return meet;
}

int32_t CBattlefieldProjectileField::GetLightLevel()
{
    return m_Battlefield.GetWeather().GetLightLevel();
}

void CBattlefieldProjectileField::AddTerrainBurn(CBattlefieldTerrain* pTerrain, int32_t nAmount)
{
    // The cast gives null for a null pointer or for terrain of another class, and the burn is then
    // dropped.
    if (auto* pObject = dynamic_cast<CTerrain*>(pTerrain))
        pObject->AddFireLevel(nAmount);
}

bool CBattlefieldProjectileField::IsTerrainAllyOf(const CBattlefieldTerrain* pTerrain, const CUnit* pUnit)
{
    const auto* pObject = dynamic_cast<const CTerrain*>(pTerrain);
    const CBattlefieldArmy* pArmy = pUnit ? pUnit->GetArmy() : nullptr;
    // An owner outside 0 to ARMY_SLOTS - 1 is nobody's ally; the test also keeps such an index
    // from reaching IsAlliedWith. A missing unit or army gives false as well.
    if (!pObject || !pArmy || pObject->m_nOwnerArmy < 0 || pObject->m_nOwnerArmy >= ARMY_SLOTS)
        return false;
    return pArmy->IsAlliedWith(pObject->m_nOwnerArmy);
}
