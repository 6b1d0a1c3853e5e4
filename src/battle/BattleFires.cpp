// Fires the step lights on burning structures. A fire is a weather object that burns the units
// around it and spreads to what stands downwind, so it is battle state: it is made whether or not
// a view shows it (the view gives it a picture), and the smoke of the same pass is only a look and
// belongs to the view. A structure's fire points (its second effect list) each take one of its
// fires left.
#include "battle/Battle.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

namespace
{
// The terrain pass runs on steps whose weather draw is below this.
constexpr int32_t TERRAIN_PASS_DRAW = 35;
constexpr int32_t STRUCTURE_FIRE_DRAW = 70;
constexpr int32_t FIRE_FOUND_RETRY_DRAW = 50;
constexpr int32_t FIRE_SEARCH_HALF_SIDE = 200;
// The lists the battlefield sorts its objects into: map objects, and gates, towers and the other
// larger structures.
constexpr int32_t VIEW_MAP_OBJECTS = 4;
constexpr int32_t VIEW_STRUCTURES = 11;
constexpr DWORD EDITIONS_YARV_CIRN = EDITION_FLAG_YARV | EDITION_FLAG_CIRN;
constexpr float FIRE_VELOCITY[3] = {0.0f, 10.0f, 0.0f};

// The fire counter above which a structure burns, by its kind.
int32_t GetFireThresholdHigh(DWORD dwType)
{
    if ((dwType & TERRAIN_MASK_BURNABLE) == 0)
        return 1000;
    if (dwType & (TERRAIN_TOWER | TERRAIN_TYPE_KEEP | TERRAIN_CAMP | TERRAIN_BANNER | TERRAIN_CARRIED_BANNER |
                  TERRAIN_STRUCTURE))
        return 1000;
    if (dwType & TERRAIN_MAP_OBJECT)
        return 600;
    if (dwType & TERRAIN_FIRE_SOURCE)
        return 500;
    return 1000;
}

bool IsBurningHard(const CTerrain& object)
{
    return object.m_nFireLevel >= GetFireThresholdHigh(object.m_dwTypeFlags) && object.m_nPointCountB > 0 &&
           object.m_nHitPoints > 0;
}

bool HasFireNear(const CBattlefield& field, const CPoint2i& point)
{
    CWeatherFadeObjList fires;
    field.GetWeatherObjectsInRect(CRect2i(point.x - FIRE_SEARCH_HALF_SIDE, point.y - FIRE_SEARCH_HALF_SIDE,
                                          point.x + FIRE_SEARCH_HALF_SIDE, point.y + FIRE_SEARCH_HALF_SIDE),
                                  &fires, WEATHER_KIND_FIRE);
    return !fires.IsEmpty();
}

int32_t DrawFireWeather(int32_t nLow, int32_t nHigh, int32_t nLine)
{
    return MATH_RandomInRange(nLow, nHigh, WEATHER_STREAM, __FILE__, nLine);
}
} // namespace

void CBattle::CreateTerrainObjectFires()
{
    if (!m_pBattlefield || m_nWeatherDraw >= TERRAIN_PASS_DRAW)
        return;
    if (g_dwEditionFlags & EDITIONS_YARV_CIRN)
    {
        for (CBattlefieldTerrain* pEntry : m_pBattlefield->GetTerrainView(VIEW_MAP_OBJECTS))
            if (auto* pObject = CTerrain::From(pEntry); pObject && pObject->CanBurn() && IsBurningHard(*pObject))
                LightFires(*pObject, 0.05 * DrawFireWeather(1, 3, __LINE__), false);
        for (CBattlefieldTerrain* pEntry : m_pBattlefield->GetTerrainView(VIEW_STRUCTURES))
        {
            auto* pObject = CTerrain::From(pEntry);
            if (!pObject || !pObject->CanBurn() || (pObject->m_dwTypeFlags & TERRAIN_MASK_GATES))
                continue;
            // A battle decision: the shared stream.
            const bool bCatches = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) > STRUCTURE_FIRE_DRAW;
            if (bCatches && (IsBurningHard(*pObject) || (pObject->m_dwTypeFlags & TERRAIN_FIRE_SOURCE)))
                LightFires(*pObject, 0.1, false);
        }
        return;
    }
    for (CBattlefieldTerrain* pEntry : m_pBattlefield->GetTerrainView(VIEW_STRUCTURES))
    {
        auto* pObject = CTerrain::From(pEntry);
        if (!pObject || !pObject->CanBurn() || pObject->m_nPointCountB <= 0)
            continue;
        const CArmy* pOwner = GetArmy(pObject->m_nOwnerArmy);
        const bool bFlagsDown = (pObject->m_dwTypeFlags & TERRAIN_TYPE_KEEP) && pOwner && pOwner->HaveBothFlagsFallen();
        if (pObject->m_nHitPoints <= 0 || bFlagsDown)
            LightFires(*pObject, 1.0, true);
    }
}

// A fire at each fire point that has none near it; with bRetryFound a point with a fire near gets
// another one on an even draw, else only uses up one of the fires left.
void CBattle::LightFires(CTerrain& object, double dScale, bool bRetryFound)
{
    CWeatherParams& weather = m_pBattlefield->GetWeather();
    for (int32_t n = 1; n <= object.m_PointListB.GetCount() && object.m_nPointCountB > 0; ++n)
    {
        CPoint2i point;
        if (!object.m_PointListB.GetAt(n, point))
            break;
        if (HasFireNear(*m_pBattlefield, point) &&
            (!bRetryFound || DrawFireWeather(1, 100, __LINE__) >= FIRE_FOUND_RETRY_DRAW))
        {
            if (bRetryFound)
                --object.m_nPointCountB;
            continue;
        }
        CFireObj* pFire =
            weather.AddFire(-1, point, 0.9, 0.9, 3, 0, 1.07, dScale, 0.01, FIRE_VELOCITY, WEATHER_KIND_FIRE);
        if (pFire)
            pFire->m_pOwner = object.m_pFireStarter;
        --object.m_nPointCountB;
        object.SetBurning(true);
    }
}
