/*
 * Keeps short-lived dust, splash and smoke looks on the field. ProcessStep first ages the looks
 * already there and then, by one random draw, may let units and structures start new ones. A look
 * holds a billboard id from its pool, taken in Start and given back when it fades out or its
 * switch goes off, and the sink hears of both the start and the end. The random choices all come
 * from one seed in Draw, so adding, dropping or reordering a draw changes those that follow.
 */
#include "battle/BattleEffectLooks.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/WeatherObj.h"
#include "battlefield/WeatherParams.h"
#include "units/Unit.h"

#include <algorithm>

namespace
{
// The lists the battlefield sorts its objects into: map objects (trees, houses), and gates,
// towers and the other larger structures.
constexpr int32_t VIEW_MAP_OBJECTS = 4;
constexpr int32_t VIEW_STRUCTURES = 11;
// Unit action types that raise dust: a run (with momentum, for horses) and a charge.
constexpr int32_t ACTION_RUN = 2;
constexpr int32_t ACTION_CHARGE = 7;
constexpr DWORD STATE_ABOVE_GROUND = 0x10 | 0x20;
constexpr double RAIN_SPLASHES = 0.25;
// Smoke rises this much a step.
constexpr float SMOKE_RISE = 10.0f;
// Where a structure's smoke starts over the ground, by its kind.
double GetEffectHeight(DWORD dwType)
{
    if ((dwType & TERRAIN_MASK_BURNABLE) == 0)
        return (dwType & TERRAIN_OIL_POT) ? 0.0 : 100.0;
    // The tower bit is tested before the keep bit, so an object with both starts its smoke at 200.
    if (dwType & TERRAIN_TOWER)
        return 200.0;
    if (dwType & TERRAIN_TYPE_KEEP)
        return 400.0;
    return 100.0;
}
} // namespace

// A flat copy of what CreateUnitLook asks of a unit, which can then work without a CUnit.
// bOnStructure is not filled here; CreateUnitLook asks the battlefield itself.
SUnitLookFacts SUnitLookFacts::Of(const CUnit& unit)
{
    SUnitLookFacts facts;
    facts.bAlive = unit.IsAlive();
    facts.bActive = unit.IsActive();
    facts.dwState = unit.GetStateFlags();
    facts.fVisibility = unit.GetVisibility();
    facts.bInWater = unit.IsInWater();
    facts.nUnitType = unit.GetUnitType();
    facts.nActionType = unit.GetActionType();
    facts.dSpeed = unit.GetVelocityLength();
    facts.nMomentum = unit.GetMomentum();
    facts.ptPosition = unit.GetPosition();
    facts.ptPrevPosition = unit.GetPrevPosition();
    return facts;
}

CBattleEffectLooks::CBattleEffectLooks(CEffectBillboardPools& pools, IEffectLookSink& sink)
    : m_Pools(pools), m_Sink(sink)
{
}

void CBattleEffectLooks::SetSwitches(bool bDust, bool bFire)
{
    m_bDust = bDust;
    m_bFire = bFire;
    // A switch turned off takes its looks off the field at once, not as they fade.
    m_Kept.clear();
    // Survivors keep their order in m_Kept, and the swap lets both vectors reuse their storage.
    // The sink must not start looks from OnLookEnded: that would grow m_Looks under this loop, and
    // the same holds in UpdateLooks.
    for (const SEffectLook& look : m_Looks)
        if (IsSwitchedOff(look.nKind))
        {
            m_Pools.Give(look.nPool, look.nId);
            m_Sink.OnLookEnded(look);
        }
        else
            m_Kept.push_back(look);
    m_Looks.swap(m_Kept);
}

bool CBattleEffectLooks::IsSwitchedOff(int32_t nKind) const
{
    if (nKind == WEATHER_KIND_DUST || nKind == WEATHER_KIND_SPLASH)
        return !m_bDust;
    // Any other kind, muzzle smoke among them, obeys neither switch.
    return nKind == WEATHER_KIND_SMOKE && !m_bFire;
}

// A linear congruential generator on a wrapping 32-bit seed; the upper half is used because the
// low bits repeat quickly. Both bounds are included: Draw(1, 3) has a span of 3 and gives 1, 2 or
// 3. An inverted range returns nLow, though the seed has moved on by then.
int32_t CBattleEffectLooks::Draw(int32_t nLow, int32_t nHigh)
{
    m_dwSeed = m_dwSeed * 1103515245u + 12345u;
    const int32_t nSpan = nHigh - nLow + 1;
    return nSpan <= 0 ? nLow : nLow + static_cast<int32_t>((m_dwSeed >> 16) % static_cast<DWORD>(nSpan));
}

bool CBattleEffectLooks::IsLargeKind(int32_t nUnitType)
{
    return nUnitType == 0 || nUnitType == 1 || nUnitType == 2 || nUnitType == 7;
}

// With GetFireThresholdHigh this bounds the fire levels, low included and high not, at which an
// object smokes from all its points: 500 to 999 for a burnable tower, 125 to 599 for a burnable
// map object. Without a burnable bit both are 1000, an empty range.
int32_t CBattleEffectLooks::GetFireThresholdLow(DWORD dwType)
{
    if ((dwType & TERRAIN_MASK_BURNABLE) == 0)
        return 1000;
    if (dwType & (TERRAIN_TOWER | TERRAIN_TYPE_KEEP | TERRAIN_CAMP | TERRAIN_BANNER | TERRAIN_CARRIED_BANNER |
                  TERRAIN_STRUCTURE))
        return 500;
    if (dwType & (TERRAIN_MAP_OBJECT | TERRAIN_FIRE_SOURCE))
        return 125;
    return 500;
}

int32_t CBattleEffectLooks::GetFireThresholdHigh(DWORD dwType)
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

void CBattleEffectLooks::ProcessStep(const CBattlefield& battlefield, int32_t nClimate)
{
    // Old looks age before new ones are made, so a new look keeps its starting alpha and size
    // until the next step.
    UpdateLooks(battlefield.GetWeather().GetWindVector());
    // One draw a step decides which passes run, as often as the battle's own effects.
    const int32_t r = Draw(1, 100);
    // The same r serves both passes, so a low draw can run both. The limits differ: r equal to
    // DUST_PASS_DRAW still counts, r equal to SMOKE_PASS_DRAW does not.
    if (r <= DUST_PASS_DRAW && m_bDust)
        CreateDustAndUnitSplashes(battlefield, nClimate);
    if (r < SMOKE_PASS_DRAW && m_bFire)
        CreateTerrainObjectEffects(battlefield);
}

void CBattleEffectLooks::UpdateLooks(const CPoint2i& wind)
{
    m_Kept.clear();
    for (SEffectLook& look : m_Looks)
    {
        // Alpha shrinks by a constant factor down to the limit: dust of a charge starts at 0.2,
        // loses 5 percent a step and ends on the tenth at about 0.1197, under its 0.12. A fade
        // rate of 1 or more would keep a look, and its pool id, for good.
        look.dAlpha *= look.dFadeRate;
        look.dSize *= look.dGrowth;
        ++look.nAge;
        // Velocity runs x, height, y: index 1 lifts the look and index 2 moves it across the
        // field.
        look.dX += look.vVelocity[0];
        look.dHeight += look.vVelocity[1];
        look.dY += look.vVelocity[2];
        if (look.nKind == WEATHER_KIND_SMOKE)
        {
            // Smoke drifts with the wind, a little at a time.
            look.dX += wind.x / 7.0 + Draw(-1, 1);
            look.dY += wind.y / 7.0 + Draw(-1, 1);
        }
        if (look.dFadeLimit >= look.dAlpha)
        {
            m_Pools.Give(look.nPool, look.nId);
            m_Sink.OnLookEnded(look);
        }
        else
            m_Kept.push_back(look);
    }
    m_Looks.swap(m_Kept);
}

void CBattleEffectLooks::CreateDustAndUnitSplashes(const CBattlefield& battlefield, int32_t nClimate)
{
    const bool bRaining = battlefield.GetWeather().GetRainIntensity() > RAIN_SPLASHES;
    for (const CBattlefieldUnit* pFieldUnit : battlefield.GetUnitList())
        if (const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit); pUnit && pUnit->IsAlive() && pUnit->IsActive())
            CreateUnitLook(SUnitLookFacts::Of(*pUnit), bRaining, nClimate, &battlefield);
}

bool CBattleEffectLooks::IsOnStructure(const CBattlefield& battlefield, const CPoint2i& pt)
{
    // On a bridge or a roof over the water a soldier stays dry.
    m_Under.RemoveAll();
    battlefield.CollectUnderPointTerrain(pt, &m_Under, true, false, 0);
    // Only the first object collected decides, and one with its top at ground level or lower does
    // not count.
    return !m_Under.IsEmpty() && m_Under.GetAt(0)->GetTopHeight() > 0.0;
}

void CBattleEffectLooks::CreateUnitLook(const SUnitLookFacts& unit, bool bRaining, int32_t nClimate,
                                        const CBattlefield* pBattlefield)
{
    if (!unit.bAlive || !unit.bActive)
        return;
    // The draw stands first in the test, so each live, active unit uses one up, and about one in
    // three gets no look this pass whatever it does.
    if (Draw(0, 2) == 0 || (unit.dwState & STATE_ABOVE_GROUND) || unit.fVisibility < 1.0f)
        return;
    const bool bLarge = IsLargeKind(unit.nUnitType);
    if (unit.bInWater || bRaining)
    {
        const bool bMoves = (unit.nActionType == ACTION_RUN && bLarge && unit.dSpeed > 2.0) ||
                            unit.nActionType == ACTION_CHARGE ||
                            (unit.ptPosition != unit.ptPrevPosition && unit.dSpeed != 0.0);
        // The battlefield is asked last, so only a moving unit costs a terrain search; without a
        // battlefield bOnStructure alone decides.
        if (bMoves && !unit.bOnStructure && !(pBattlefield && IsOnStructure(*pBattlefield, unit.ptPosition)))
            CreateUnitSplash(unit.ptPosition, 0.48, 0.86, bLarge, 0.94, 1.0);
        return;
    }
    int32_t nFirstType = 0, nMomentumLimit = 0;
    double dEndBase = 0.0, dFade = 0.0;
    // Dry wins when both climate bits are set; with neither, no dust rises.
    if (nClimate & CLIMATE_DRY)
    {
        nFirstType = DUST_TYPES_DRY;
        dEndBase = 0.1;
        dFade = 0.93;
        nMomentumLimit = 40;
    }
    else if (nClimate & CLIMATE_GREEN)
    {
        nFirstType = DUST_TYPES_GREEN;
        dEndBase = 0.085;
        dFade = 0.935;
        nMomentumLimit = 90;
    }
    else
        return;
    if (unit.nActionType == ACTION_RUN && bLarge && unit.nMomentum > nMomentumLimit)
    {
        // Growth reaches its cap of 1.08 at speed 6; at speed 3 it is 0.54, so the dust of a slow
        // run shrinks instead of spreading.
        const double dGrowth = std::min(unit.dSpeed * 1.08 / 6.0, 1.08);
        const double dAlpha = nFirstType == DUST_TYPES_DRY ? 1.0 : std::min(unit.dSpeed * 0.33, 1.0);
        const double dScale = Draw(1, 4) * 0.015;
        const double dEndAlpha = (1.0 + Draw(-5, 5) / 1000.0) * dEndBase;
        const int32_t nType = Draw(nFirstType, nFirstType + TYPES_PER_SET - 1);
        CreateDust(unit.ptPosition, nType, dAlpha, dFade, dGrowth, dScale, dEndAlpha);
    }
    else if (unit.nActionType == ACTION_CHARGE)
    {
        const double dScale = Draw(1, 3) * 0.05;
        const int32_t nType = Draw(nFirstType, nFirstType + TYPES_PER_SET - 1);
        CreateDust(unit.ptPosition, nType, 0.2, 0.95, 1.025, dScale, 0.12);
    }
}

void CBattleEffectLooks::CreateTerrainObjectEffects(const CBattlefield& battlefield)
{
    for (int32_t nView : {VIEW_MAP_OBJECTS, VIEW_STRUCTURES})
        for (const CBattlefieldTerrain* pEntry : battlefield.GetTerrainView(nView))
            if (const auto* pObject = dynamic_cast<const CTerrain*>(pEntry); pObject && pObject->CanBurn())
                CreateStructureSmoke(*pObject);
}

void CBattleEffectLooks::CreateStructureSmoke(const CTerrain& object)
{
    const CPt2iList& points = object.m_PointListA;
    const DWORD dwType = object.m_dwTypeFlags;
    const double dHeight = GetEffectHeight(dwType);
    const int32_t nHitPoints = object.m_nHitPoints;
    const int32_t nLevel = object.GetFireLevel();
    CPoint2i point;
    auto smokeAll =
        [&](double dAlpha, double dFade, double dGrowth, double dScale, double dEndAlpha, int32_t nAbove, int32_t nUpTo)
    {
        // The picture is drawn once, so all puffs of one call share it. Points count from 1 and
        // the loop ends when GetAt refuses n. With d from 1 to 100, the limits 0 and 50 let about
        // half the points smoke, 0 and 100 all of them.
        const int32_t nType = Draw(SMOKE_TYPES, SMOKE_TYPES + TYPES_PER_SET - 1);
        for (int32_t n = 1; points.GetAt(n, point); ++n)
            if (const int32_t d = Draw(1, 100); d > nAbove && d <= nUpTo)
                CreateSmoke(point, nType, dAlpha, dFade, dGrowth, dScale, dEndAlpha, dHeight);
    };
    if (dwType & TERRAIN_MASK_GATES)
    {
        // A battered gate smokes, more thickly once it is half broken.
        if (nHitPoints < 1000)
            smokeAll(0.9, 0.9, 1.09, Draw(1, 3) * 0.05, nHitPoints < 500 ? 0.03 : 0.01, 0, 50);
        // Gates leave here even when whole, so the fire level plays no part for them.
        return;
    }
    if (dwType & TERRAIN_FIRE_SOURCE)
    {
        smokeAll(0.85, 0.9, 1.15, Draw(1, 3) * 0.1, 0.01, 0, 100);
        return;
    }
    const int32_t nLow = GetFireThresholdLow(dwType), nHigh = GetFireThresholdHigh(dwType);
    // A burnable map object at fire level 300 smokes from every point, at 60 it sends one
    // slower-fading puff from its first point, and at 600 none.
    if (nLevel >= nLow && nLevel < nHigh)
        smokeAll(0.9, 0.9, 1.07, Draw(1, 3) * 0.05, 0.01, 0, 100);
    else if (nLevel < nLow && object.m_nPointCountA > 0 && points.GetAt(1, point))
        CreateSmoke(point, Draw(SMOKE_TYPES, SMOKE_TYPES + TYPES_PER_SET - 1), 0.99, 0.95, 1.007, Draw(1, 3) * 0.03,
                    0.01, dHeight);
}

bool CBattleEffectLooks::Start(SEffectLook look)
{
    look.nId = m_Pools.Take(look.nPool);
    // An exhausted pool drops the look: nothing is listed, the sink hears nothing and the caller
    // gets false.
    if (look.nId == CEffectBillboardPools::NO_ID)
        return false;
    m_Looks.push_back(look);
    // The sink is handed a reference into m_Looks, which the next look added may leave dangling,
    // so it must copy what it wants to keep.
    m_Sink.OnLookStarted(m_Looks.back());
    return true;
}

// Sets neither id, height nor velocity: Start fills the id, and the smoke makers set the rest on
// the result before they call it. The fade values arrive as a braced list of doubles, where a
// swapped pair would still compile.
SEffectLook CBattleEffectLooks::MakeLook(int32_t nKind, int32_t nPool, int32_t nType, const CPoint2i& pt,
                                         const SLookFade& fade)
{
    SEffectLook look;
    look.nKind = nKind;
    look.nPool = nPool;
    look.nBillboardType = nType;
    look.dX = pt.x;
    look.dY = pt.y;
    look.dAlpha = fade.dAlpha;
    look.dFadeRate = fade.dFadeRate;
    look.dGrowth = fade.dGrowth;
    look.dSize = fade.dSize;
    look.dFadeLimit = fade.dFadeLimit;
    return look;
}

bool CBattleEffectLooks::CreateDust(const CPoint2i& pt, int32_t nType, double dAlpha, double dFade, double dGrowth,
                                    double dScale, double dEndAlpha)
{
    if (!m_bDust)
        return false;
    return Start(MakeLook(WEATHER_KIND_DUST, DUST_POOL, nType, pt, {dAlpha, dFade, dGrowth, dScale, dEndAlpha}));
}

bool CBattleEffectLooks::CreateUnitSplash(const CPoint2i& pt, double dAlpha, double dFade, bool bLarge, double dGrowth,
                                          double dScale)
{
    if (!m_bDust)
        return false;
    const int32_t nFirst = bLarge ? LARGE_SPLASH_TYPES : SMALL_SPLASH_TYPES;
    const int32_t nType = Draw(nFirst, nFirst + TYPES_PER_SET - 1);
    // A splash has no end alpha of its own: it ends as it fades out.
    return Start(MakeLook(WEATHER_KIND_SPLASH, SPLASH_POOL, nType, pt, {dAlpha, dFade, dGrowth, dScale, 0.05}));
}

bool CBattleEffectLooks::CreateSmoke(const CPoint2i& pt, int32_t nType, double dAlpha, double dFade, double dGrowth,
                                     double dScale, double dEndAlpha, double dHeight)
{
    if (!m_bFire)
        return false;
    SEffectLook look = MakeLook(WEATHER_KIND_SMOKE, SMOKE_POOL, nType, pt, {dAlpha, dFade, dGrowth, dScale, dEndAlpha});
    look.dHeight = dHeight;
    look.vVelocity[1] = SMOKE_RISE;
    return Start(look);
}

bool CBattleEffectLooks::CreateMuzzleSmoke(const CPoint2i& pt, double dHeight)
{
    // The size is drawn before the picture.
    const double dSize = 0.012 + 0.001 * Draw(5, 30);
    // The size lies between 0.017 and 0.042. The kind is not WEATHER_KIND_SMOKE, so UpdateLooks
    // gives it no wind drift; alpha falls from 0.85 by 0.915 a step and passes 0.1 on the 25th.
    const int32_t nType = Draw(MUZZLE_SMOKE_TYPES, MUZZLE_SMOKE_TYPES + TYPES_PER_SET - 1);
    SEffectLook look =
        MakeLook(WEATHER_KIND_DUST_VARIANT, MUZZLE_SMOKE_POOL, nType, pt, {0.85, 0.915, 1.07, dSize, 0.1});
    look.dHeight = dHeight;
    return Start(look);
}
