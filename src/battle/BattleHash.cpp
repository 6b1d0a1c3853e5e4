// The hash of a battle's state after a step: FNV-1a over the battle's own lists in their order
// (never an order of pointers), so that two runs, two peers or a run and its replay compare step by
// step.
#include "battle/Battle.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/WeatherObj.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/RandStream.h"
#include "units/Unit.h"

#include <cstddef>

namespace
{
// Gathers the values into one running hash. Each byte works on the result of those before it, so
// the order of the Mix calls is part of the result.
class CStateHash
{
public:
    uint64_t Get() const { return m_h; }

    // A lone double or float picks one of these two overloads and counts with its exact bytes, so
    // the smallest rounding difference shows.
    void Mix(double d) { Bytes(&d, sizeof d); }
    void Mix(float f) { Bytes(&f, sizeof f); }
    // Each value is widened to 64 bits first, so a bool, an enum and an int of equal value count
    // alike. The cast drops fractions, which is why floating values must not share a call: 0.25
    // and 0.75 would both count as 0.
    template <class... T> void Mix(T... values)
    {
        const int64_t aValues[] = {static_cast<int64_t>(values)...};
        Bytes(aValues, sizeof aValues);
    }

private:
    void Bytes(const void* p, size_t n)
    {
        const auto* pBytes = static_cast<const unsigned char*>(p);
        // The FNV-1a step: xor the byte in, then multiply. The product wraps at 64 bits, which is
        // well defined for an unsigned type.
        for (size_t i = 0; i < n; ++i)
            m_h = (m_h ^ pBytes[i]) * 1099511628211ull;
    }

    uint64_t m_h = 14695981039346656037ull;
};

void MixUnits(CStateHash& hash, const CBattlefield& field)
{
    for (CBattlefieldUnit* pEntry : field.GetUnitList())
    {
        const auto* pUnit = CUnit::From(pEntry);
        if (!pUnit)
            continue;
        // One call for each value lets a float or double reach its own overload; the values of the
        // joint call below count as whole numbers.
        hash.Mix(pUnit->m_vPosition.x);
        hash.Mix(pUnit->m_vPosition.y);
        hash.Mix(pUnit->GetOrientation().GetAngle());
        hash.Mix(pUnit->m_fMorale);
        hash.Mix(pUnit->GetHealth(), pUnit->GetActionType(), pUnit->m_NextOrder.m_nType, pUnit->m_bAlive);
    }
}

void MixGroups(CStateHash& hash, const CBattlefield& field)
{
    // Battalions come before divisions, and only values read through the pointers are mixed, since
    // addresses differ from run to run.
    for (const CBattalion* pBattalion : field.GetBattList())
        hash.Mix(pBattalion->m_Action.GetType(), pBattalion->m_Action.m_ptTarget.x, pBattalion->m_Action.m_ptTarget.y,
                 pBattalion->m_StandingOrder.m_nType, pBattalion->m_nHoldCounter, pBattalion->m_nUnitCount,
                 pBattalion->m_bEliminated);
    for (const CDivision* pDivision : field.GetDivList())
        hash.Mix(pDivision->m_Order.m_nType, pDivision->m_Order.m_ptTarget.x, pDivision->m_Order.m_ptTarget.y,
                 pDivision->m_Action.GetType(), pDivision->m_Position.x, pDivision->m_Position.y, pDivision->m_nMorale,
                 pDivision->m_dwFlags, pDivision->m_nArrivalFrame, pDivision->m_bEliminated);
}

void MixArmies(CStateHash& hash, const CArmyList& armies)
{
    for (const CArmy* pArmy : armies)
    {
        hash.Mix(pArmy->m_nStance, pArmy->m_nAIPlanMode, pArmy->m_ptArmyCentre.x, pArmy->m_ptArmyCentre.y,
                 pArmy->m_bInBattle, pArmy->m_bEngaged, pArmy->m_bRetreating, pArmy->m_bDefeated);
        // Kept out of the joint call above, which would cut off its fraction.
        hash.Mix(pArmy->m_dMoraleBonus);
    }
}

void MixTerrainAndWeather(CStateHash& hash, const CBattlefield& field)
{
    for (CBattlefieldTerrain* pEntry : field.GetTerrainObjects())
    {
        const auto* pObject = dynamic_cast<const CTerrain*>(pEntry);
        if (!pObject)
            continue;
        const CPoint2i position = pObject->GetPosition();
        hash.Mix(pObject->m_nHitPoints, pObject->m_nState, pObject->m_nStateIndex, position.x, position.y,
                 pObject->m_nFireLevel, pObject->m_bBurning);
    }
    const CWeatherState& weather = field.GetWeather().m_Current;
    hash.Mix(weather.m_fPrecipitation);
    hash.Mix(weather.m_fLight);
    hash.Mix(weather.m_fFogDensity);
    // The water's waves are the screen's (a battle run without a window has none): they are not
    // counted, so that a replay's hashes are the same with and without a window.
    int32_t nEffects = 0;
    // Only the number of the other effects counts, not their kind or place.
    for (const CWeatherFadeObj* pEffect : field.GetWeather().GetActiveEffects())
        nEffects += pEffect->m_nType != WEATHER_KIND_WATER_WAVE ? 1 : 0;
    hash.Mix(weather.m_ptWind.x, weather.m_ptWind.y, weather.m_ptGust.x, weather.m_ptGust.y, weather.m_dwColourA,
             nEffects);
}
} // namespace

// WriteReplay stores this value as the replay's end hash, so adding, dropping or reordering a
// mixed value makes it differ from the hashes in replays already written.
uint64_t CBattle::Hash() const
{
    CStateHash hash;
    hash.Mix(g_nFrame);
    // Without a battlefield its part is left out, while the armies, projectiles and random streams
    // still count.
    if (m_pBattlefield)
    {
        hash.Mix(m_pBattlefield->m_BattleClock.GetHour());
        MixUnits(hash, *m_pBattlefield);
        MixGroups(hash, *m_pBattlefield);
        MixTerrainAndWeather(hash, *m_pBattlefield);
    }
    MixArmies(hash, m_ArmyList);
    for (int32_t i = 0; i < m_Projectiles.GetCount(); ++i)
    {
        const CProjectile* pProjectile = m_Projectiles.GetAt(i);
        hash.Mix(pProjectile->m_ptPos.x, pProjectile->m_ptPos.y, pProjectile->m_eKind);
        hash.Mix(pProjectile->m_fHeight);
    }
    // The point is mixed even while the flag is false, so it has to be the same in both runs at
    // all times.
    hash.Mix(m_bRoamingModel, m_ptRoamingModel.x, m_ptRoamingModel.y);
    // The state and the draw count of streams 0 to 2 reveal an extra random draw at the step where
    // it happens, before it has changed any unit.
    for (int32_t nStream = 0; nStream < 3; ++nStream)
    {
        const CRandStream& stream = MATH_GetRandomStream(nStream);
        hash.Mix(static_cast<int64_t>(stream.GetState()), stream.GetDraws());
    }
    return hash.Get();
}
