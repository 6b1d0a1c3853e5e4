// The battlefield's work in every battle step that belongs to the ground itself: spreading and
// feeding fires, falling fires, water waves, map objects swaying in the wind, the units'
// close-to-enemies flags, the terrain objects' own steps, and what a projectile meets in flight.
// Every draw here is on the default stream.
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainUnit.h"
#include "foundation/FlagWords.h"
#include "foundation/IntSet.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "foundation/Vector2d.h"
#include "units/Unit.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr DWORD SWAY_FEATURE = 0x80000;
constexpr int32_t FIRE_HALF_SIDE = 20;
// Half the side of the square in which a fire feeds and burns units: 200 by 200 around its
// position.
constexpr int32_t FIRE_REACH = 100;
constexpr int32_t WIND_STRETCH = 15;
constexpr int32_t VIEW_MAP_OBJECTS = 4;
constexpr int32_t VIEW_PLATFORMS = 5;
// From upright to the limit of 30 an object needs 120 steps that move it.
constexpr float SWAY_STEP = 0.25f;
constexpr float SWAY_LIMIT = 30.0f;

CIntSet AllArmies()
{
    CIntSet armies;
    for (int32_t k = 0; k < CBattlefield::NUM_ARMIES; ++k)
        armies.insert(k);
    return armies;
}

// Burns every unit of the four armies in the rectangle (falling fires spare the fireproof ones).
void BurnUnitsIn(const CBattlefield& battlefield, const CFireObj& fire, const CRect2i& rc, bool bSpareFireproof)
{
    CBattlefieldUnitList units;
    battlefield.GetUnitsInRectOfArmies(rc, &units, AllArmies());
    for (CBattlefieldUnit* pUnit : units)
    {
        auto* pTerrainUnit = CTerrainUnit::From(pUnit);
        // Units that are not terrain units have no burn level and are passed over.
        if (!pTerrainUnit || (bSpareFireproof && (pUnit->GetUnitFlags() & CTerrainUnit::UNIT_FLAGS_FIREPROOF)))
            continue;
        // Two hundredths of the present health, cut to a whole number: health 120 adds 2, and
        // health below 50 adds 0. OnFire is still called then.
        pTerrainUnit->AddBurnLevel(static_cast<int32_t>(pTerrainUnit->GetHealth() * 0.02));
        pTerrainUnit->OnFire(fire);
    }
}

double FireIntensity(int32_t L)
{
    // The three pieces nearly meet: 2000 gives 0.15 from the first, 3000 gives 1.4 from the
    // second, and just above that the third goes on from about 1.4. UpdateFires caps the result,
    // so a fire is fully opaque from a level of 2680 and at its full size of 4.5 from 9639.
    if (L <= 2000)
        return L / 13333.0;
    if (L <= 3000)
        return (L - 2000) / 800.0 + 0.15;
    return L / 2142.0;
}

float TowardsSign(float fValue, int32_t nSign)
{
    // With sign 0 the value returns to rest. The last bit is set to 0 outright, or it would swing
    // around it: 0.6 goes to 0.35, 0.1 and then 0.
    if (nSign > 0)
        fValue += SWAY_STEP;
    else if (nSign < 0)
        fValue -= SWAY_STEP;
    else if (std::fabs(fValue) <= SWAY_STEP)
        fValue = 0.0f;
    else
        fValue += fValue > 0.0f ? -SWAY_STEP : SWAY_STEP;
    return std::clamp(fValue, -SWAY_LIMIT, SWAY_LIMIT);
}
} // namespace

void CBattlefield::UpdateTerrainObjects()
{
    for (CBattlefieldTerrain* pObject : m_TerrainObjects)
        if (CTerrain* pTerrain = CTerrain::From(pObject))
            pTerrain->Action();
}

void CBattlefield::RunEditionDuties()
{
    switch (GAME_GetEdition())
    {
    case EDITION_BEXA:
        MoveWaterWaves();
        break;
    case EDITION_YARV:
        UpdateFires();
        MoveWaterWaves();
        SwayMapObjects();
        break;
    case EDITION_CIRN:
    case EDITION_DOLV:
        // The two passes are separate, so a unit in reach of a fire and of a falling fire takes
        // burn from both in one step.
        UpdateFires();
        UpdateFallingFires();
        break;
    default:
        break;
    }
}

void CBattlefield::UpdateUnitCloseToEnemiesFlags()
{
    // The list holds a battalion's units one after another, and nothing here changes a threat: a
    // battalion's threat is asked once for its run of units.
    const CUnitBattalion* pLastBattalion = nullptr;
    bool bLastThreatened = false;
    for (CBattlefieldUnit* pUnit : m_UnitList)
    {
        // The battle's units without the interface's three calls each: the class is final.
        if (CUnit* pBattleUnit = CUnit::From(pUnit))
        {
            // A unit without a battalion has no threat.
            bool bClose = pBattleUnit->IsEngaged();
            // An engaged unit is close to enemies whatever its battalion's threat, so the threat
            // is not asked for it.
            const CUnitBattalion* pBattalion = pBattleUnit->GetBattalion();
            if (!bClose && pBattalion)
            {
                // Only the last battalion is remembered. Were its units scattered through the
                // list, the flags would come out the same at the cost of more calls.
                if (pBattalion != pLastBattalion)
                {
                    pLastBattalion = pBattalion;
                    bLastThreatened = pBattalion->GetThreatLevel() > 0.01f;
                }
                bClose = bLastThreatened;
            }
            pBattleUnit->SetCloseToEnemies(bClose);
        }
        else if (auto* pTerrainUnit = CTerrainUnit::From(pUnit))
            pTerrainUnit->SetCloseToEnemies(pTerrainUnit->IsEngaged() || pTerrainUnit->GetBattalionThreat() > 0.01f);
    }
}

void CBattlefield::UpdateFires()
{
    const CPoint2i w = m_WeatherParams.GetWindVector();
    for (CWeatherFadeObj* pEffect : m_WeatherParams.GetActiveEffects())
    {
        // A fire that ends is marked inactive and not taken out of the list, so the loop can go on
        // over it.
        if (pEffect->m_nType != WEATHER_KIND_FIRE || !pEffect->IsActive())
            continue;
        auto* pFire = static_cast<CFireObj*>(pEffect);
        const CPoint2i p = pFire->m_ptPosition;
        CRect2i downwind(p.x - FIRE_HALF_SIDE, p.y - FIRE_HALF_SIDE, p.x + FIRE_HALF_SIDE, p.y + FIRE_HALF_SIDE);
        // The wind moves one edge on each axis outward. For a fire at (500, 500) and wind (2, -1),
        // the square 480 to 520 grows to 550 on the right and to 465 at the top.
        const int32_t sx = WIND_STRETCH * w.x;
        const int32_t sy = WIND_STRETCH * w.y;
        (sx >= 1 ? downwind.right : downwind.left) += sx;
        (sy >= 1 ? downwind.bottom : downwind.top) += sy;
        downwind.Normalize();
        const CRect2i area(p.x - FIRE_REACH, p.y - FIRE_REACH, p.x + FIRE_REACH, p.y + FIRE_REACH);
        CBattlefieldTerrainList near;
        GetTerrainInRect(area, &near, TERRAIN_MASK_BURNABLE);
        int32_t L = 0;
        int32_t B = 0;
        bool bFed = false;
        for (CBattlefieldTerrain* pObject : near)
        {
            auto* o = CTerrain::From(pObject);
            if (!o)
                continue;
            // Ignition comes before the feeding test below, so an object lit in this step can
            // already feed the fire if its starting level passes its threshold.
            if (o->m_nHitPoints > 0 && !o->IsBurning())
            {
                o->SetBurning(true);
                o->AddFireLevel(o->GetIgnitionStart());
            }
            // Objects that feed the fire add their level to L and their spread to B; these two
            // sums decide below whether it lives on.
            if (o->GetFireThreshold() < o->GetFireLevel() && o->IsStill())
            {
                L += o->GetFireLevel();
                B += o->GetFireSpread();
                bFed = true;
            }
        }
        const double v = FireIntensity(L);
        pFire->m_dSize = std::min(v, 4.5);
        pFire->m_dAlpha = std::min(v, 1.0);
        // The flag bFed is needed because without fuel both sums are 0, and 0 is not less than 0.
        // A fire whose L equals B burns on. One that ends here no longer heats objects, burns
        // units or sounds in this step.
        if (!bFed || L < B)
        {
            pFire->SetActive(false);
            continue;
        }
        // Objects alight by now are passed over, so this pass warms those not yet burning. The
        // stretched box passes the edge of the feeding square, 100 away, only from a wind
        // component of 6: 20 + 15 * 6 is 110, while 5 gives 95.
        CBattlefieldTerrainList downwindObjects;
        GetTerrainInRect(downwind, &downwindObjects, TERRAIN_MASK_BURNABLE);
        for (CBattlefieldTerrain* pObject : downwindObjects)
        {
            auto* o = CTerrain::From(pObject);
            if (!o || o->m_nHitPoints < 1 || o->IsBurning())
                continue;
            // Warming adds two hundredths of the hit points, cut to a whole number: 240 points add
            // 4. The owner of the fire is noted as the starter even when the amount is 0.
            o->AddFireLevel(static_cast<int32_t>(o->m_nHitPoints * 0.02));
            o->m_pFireStarter = pFire->m_pOwner;
        }
        BurnUnitsIn(*this, *pFire, area, false);
        GetView().PlaySoundAt(CBattlefieldView::SOUND_FIRE, p);
    }
}

void CBattlefield::UpdateFallingFires()
{
    for (CWeatherFadeObj* pEffect : m_WeatherParams.GetActiveEffects())
    {
        if (pEffect->m_nType != WEATHER_KIND_FALLING_FIRE || !pEffect->IsActive())
            continue;
        // Every falling fire is made as a fire object (CWeatherParams::SpawnFire).
        auto& fire = static_cast<CFireObj&>(*pEffect);
        const CPoint2i p = fire.m_ptPosition;
        // Units burn before the fade test and without regard to the fire's height, so a fire still
        // in the air burns those under it, and so does one in its last step.
        BurnUnitsIn(*this, fire, CRect2i(p.x - FIRE_REACH, p.y - FIRE_REACH, p.x + FIRE_REACH, p.y + FIRE_REACH), true);
        GetView().PlaySoundAt(CBattlefieldView::SOUND_FIRE, p);
        if (fire.m_dAlpha <= fire.m_dFadeLimit)
        {
            fire.SetActive(false);
            continue;
        }
        // A positive vertical velocity means falling. The ground level g below is taken at p, the
        // place before this step's drift.
        fire.m_dHeight -= fire.m_vVelocity[1];
        const double g = GetAltitude(p, true, false, nullptr, 1) + 50.0;
        // From 20 above g the fire drifts sideways; inside the last 20 it stops drifting and takes
        // the fade rate 0.9. With g at 150 and a fall of 15 a step, 180 becomes 165 and sets the
        // rate, and the next step lands at 150.
        if (fire.m_dHeight < g + 20.0 && fire.m_dHeight > g)
            fire.m_dFadeRate = 0.9;
        else if (fire.m_dHeight >= g + 20.0)
            fire.m_ptPosition =
                p + CPoint2i(static_cast<int32_t>(fire.m_vVelocity[0]), static_cast<int32_t>(fire.m_vVelocity[2]));
        if (fire.m_dHeight <= g)
        {
            // The height is set back to g in each step on the ground, since the fall above goes
            // on. Fading and growth start only here, and the fade ends the fire at its limit.
            fire.m_dHeight = g;
            fire.m_dAlpha *= fire.m_dFadeRate;
            fire.m_dSize *= fire.m_dGrowth;
        }
    }
}

void CBattlefield::SwayMapObjects()
{
    if (!(g_dwEditionFlags & SWAY_FEATURE))
        return;
    const CPoint2i d = m_WeatherParams.GetSwayDirection();
    for (CBattlefieldTerrain* pObject : m_aTerrainViews[VIEW_MAP_OBJECTS])
    {
        auto* pTerrain = CTerrain::From(pObject);
        if (!pTerrain || !pTerrain->IsMapObject())
            continue;
        // About one map object in four moves in a step, so they do not sway in unison. The draw is
        // made for each map object, even when there is no wind.
        if (MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) <= 75)
            continue;
        // The difference of the two comparisons is 1, 0 or -1, the sign that TowardsSign takes; 0
        // lets the object straighten up.
        pTerrain->m_fTilt = TowardsSign(pTerrain->m_fTilt, (d.x > 0) - (d.x < 0));
        pTerrain->m_fRoll = TowardsSign(pTerrain->m_fRoll, (d.y > 0) - (d.y < 0));
    }
}

// --- Water waves ---

const CWaterWave* CBattlefield::GetNearestWave(const CPoint2i& pt, const CWaterWave* pExcluded,
                                               const CWaterWaveList& path, int32_t nMaxDistance) const
{
    const CWaterWave* pBest = nullptr;
    int32_t nBest = nMaxDistance;
    for (int32_t i = 0; i < path.GetCount(); ++i)
    {
        const CWaterWave* pWave = path.GetAt(i);
        if (pWave == pExcluded)
            continue;
        const int32_t d = MATH_RoundedDistance(pt, pWave->m_ptPosition);
        // The comparison is strict: a point at exactly nMaxDistance does not count, and of two
        // equally near points the earlier in the path is kept. Null means that none was near
        // enough.
        if (d < nBest)
        {
            nBest = d;
            pBest = pWave;
        }
    }
    return pBest;
}

void CBattlefield::SetWaveTarget(CWaterWaveObj& wave, const CWaterWaveList& path, int32_t nIndex) const
{
    // An index outside the path becomes -1, the mark for no target, so a target that is not
    // negative can be used with GetAt on the same path.
    wave.m_nTargetIndex = (nIndex >= 0 && nIndex < path.GetCount()) ? nIndex : -1;
}

namespace
{
int32_t IndexIn(const CWaterWaveList& path, const CWaterWave* pWave)
{
    // Points are compared by address, so pWave must come from this very path.
    for (int32_t i = 0; i < path.GetCount(); ++i)
        if (path.GetAt(i) == pWave)
            return i;
    return -1;
}
} // namespace

void CBattlefield::MoveWave(CWaterWaveObj& w, const CWaterWaveList& path, const CRect2i& area)
{
    auto pickFromNearest = [&]()
    {
        const int32_t n = IndexIn(path, GetNearestWave(w.m_ptPosition, nullptr, path, m_nHeight));
        if (n < 0)
            return SetWaveTarget(w, path, -1);
        // The point after the nearest (the first after the last), or before it when the wave runs
        // backwards (none before the first).
        const CWaterWave* pNearest = path.GetAt(n);
        const CWaterWave* pTarget = w.m_dSpeed > 0.0 ? path.GetNext(pNearest) : path.GetPrevious(pNearest);
        SetWaveTarget(w, path, IndexIn(path, pTarget));
    };
    // The target may be missing because the wave is new to the path or ran off its end in an
    // earlier step. If none is found now either, the wave stays where it is.
    if (w.m_nTargetIndex < 0)
        pickFromNearest();
    if (w.m_nTargetIndex < 0)
        return;
    const CWaterWave* pTarget = path.GetAt(w.m_nTargetIndex);
    CVector2d move(CPoint2i(pTarget->m_ptPosition - w.m_ptPosition));
    // A wave already on its target has no direction to move in, so the zero vector is left alone.
    if (move.GetLength() > 0.0)
        move.SetLength(w.m_dSpeed);
    w.m_ptPosition =
        CPoint2i(static_cast<int32_t>(w.m_ptPosition.x + move.x), static_cast<int32_t>(w.m_ptPosition.y + move.y));
    if (move.GetLength() > 0.0)
    {
        // The heading jumps to the new course at once, while the facing follows by 0.2 a step,
        // turning one way for differences up to 8 sixteenths and the other way beyond.
        w.m_Heading = move.GetOrientation(360);
        if (!w.m_Facing.IsNearlyEqual(w.m_Heading))
            w.m_Facing.Rotate(w.m_Facing.GetDirectionDelta16(w.m_Heading) < 9 ? 0.2f : -0.2f);
    }
    // A wave that leaves the area comes back at the opposite edge on the line of its new target.
    const bool bOutX = w.m_ptPosition.x > area.right || w.m_ptPosition.x < area.left;
    const bool bOutY = w.m_ptPosition.y > area.bottom || w.m_ptPosition.y < area.top;
    if (bOutX || bOutY)
    {
        if (bOutX)
            w.m_ptPosition.x = w.m_ptPosition.x > area.right ? area.left : area.right;
        if (bOutY)
            w.m_ptPosition.y = w.m_ptPosition.y > area.bottom ? area.top : area.bottom;
        // The target is chosen from the new position at the opposite edge. With an area of 0 to
        // 1000, a wave at x 1005 goes to x 0, and if its new target is (40, 300), to y 300.
        pickFromNearest();
        if (w.m_nTargetIndex >= 0)
        {
            const CPoint2i t = path.GetAt(w.m_nTargetIndex)->m_ptPosition;
            if (bOutX)
                w.m_ptPosition.y = t.y;
            if (bOutY)
                w.m_ptPosition.x = t.x;
        }
        // The reach test below still holds the old target in pTarget, so a wave that was moved
        // across must not come to it.
        return;
    }
    // A target within one step's length counts as reached; the speed is cut to a whole number, so
    // 2.6 reaches 2.
    const int32_t nReach = static_cast<int32_t>(std::fabs(w.m_dSpeed));
    if (!MATH_IsWithinDistance(w.m_ptPosition, pTarget->m_ptPosition, nReach))
        return;
    const bool bForward = w.m_dSpeed > 0.0;
    const int32_t nNext = bForward ? w.m_nTargetIndex + 1 : w.m_nTargetIndex - 1;
    if (nNext < 0 || nNext >= path.GetCount())
    {
        // The next step picks a target anew. A forward wave at the last point then goes on to the
        // first; a backward one at the first point finds none before it and stays.
        SetWaveTarget(w, path, -1);
        return;
    }
    SetWaveTarget(w, path, nNext);
    const CWaterWave& N = *path.GetAt(nNext);
    const int32_t d = N.m_Facing.GetDirection(4);
    const bool bAcrossY = d == 0 || d == 2;
    // The y coordinates decide for facings 0 and 2, the x coordinates for the others. A forward
    // wave at y 210 is past a next point at y 200 and is set onto it; a backward wave is past a
    // point whose coordinate is greater.
    const bool bPast = bForward
                           ? (bAcrossY ? N.m_ptPosition.y < w.m_ptPosition.y : N.m_ptPosition.x < w.m_ptPosition.x)
                           : (bAcrossY ? N.m_ptPosition.y > w.m_ptPosition.y : N.m_ptPosition.x > w.m_ptPosition.x);
    if (!bPast)
        return;
    w.m_ptPosition = N.m_ptPosition;
    if (bForward)
    {
        w.m_Heading = N.m_Facing;
        w.m_Facing = N.m_Facing;
    }
}

int32_t CBattlefield::MoveWaterWaves()
{
    const CBattlefieldTerrainList& platforms = m_aTerrainViews[VIEW_PLATFORMS];
    // The path comes from the first platform. Without one the waves neither move nor fade, and the
    // result is 0.
    const auto* pFirst = platforms.IsEmpty() ? nullptr : CTerrain::From(platforms.GetFirst());
    if (!pFirst)
        return 0;
    const CWaterWaveList path(pFirst->m_WaveList3);
    // A bounding rectangle equal to a default one counts as not set, and the whole world is used.
    const CRect2i area = m_BoundingRect != CRect2i() ? m_BoundingRect : m_WorldRect;
    for (CWeatherFadeObj* pEffect : m_WeatherParams.GetActiveEffects())
    {
        if (pEffect->m_nType != WEATHER_KIND_WATER_WAVE || !pEffect->IsActive())
            continue;
        auto& wave = static_cast<CWaterWaveObj&>(*pEffect);
        // All active waves fade and grow, but only those of mode 1 travel. The limit is tested
        // after the move, so a wave still moves in its last step.
        wave.m_dAlpha *= wave.m_dFadeRate;
        wave.m_dSize *= wave.m_dGrowth;
        if (wave.m_nMode == 1)
            MoveWave(wave, path, area);
        if (wave.m_dAlpha <= wave.m_dFadeLimit)
            wave.SetActive(false);
    }
    return 1;
}

void CBattlefield::GetEffectsInRect(const CRect2i& rc, CWeatherFadeObjList* pOut, int32_t nKind) const
{
    if (!pOut)
        return;
    // Effects that are no longer active are returned too, as long as they are in the list.
    for (CWeatherFadeObj* pEffect : m_WeatherParams.GetActiveEffects())
        if (pEffect->m_nType == nKind && rc.Contains(pEffect->m_ptPosition))
            pOut->AddTail(pEffect);
}

// --- Projectiles ---

CProjectileHit CBattlefield::TraceProjectile(const CPoint2i& ptFrom, const CPoint2i& ptTo,
                                             const CBattlefieldUnit* pShooter, double dHeight, int32_t* pbPassedObject,
                                             int32_t nMode)
{
    CProjectileHit hit;
    const double dx = ptTo.x - ptFrom.x;
    const double dy = ptTo.y - ptFrom.y;
    const double dDistance = std::sqrt(dx * dx + dy * dy);
    // If both ends coincide, the distance and n are 0 and the loop with its division by the
    // distance does not run.
    const int32_t n = static_cast<int32_t>(std::floor(dDistance / m_nHitDivisor));
    // Every point lies between the two ends (a margin spares the proof of the rounding): the units
    // of a cell that may stand at one are gathered when the line enters the cell.
    const CRect2i box(std::min(ptFrom.x, ptTo.x) - 1, std::min(ptFrom.y, ptTo.y) - 1, std::max(ptFrom.x, ptTo.x) + 1,
                      std::max(ptFrom.y, ptTo.y) + 1);
    const CBattlefieldCell* pGatheredCell = nullptr;
    for (int32_t i = 1; i <= n; ++i)
    {
        // The points start at ptFrom itself and stop short of ptTo: with a distance of 100 and a
        // divisor of 30, n is 3 and the points lie at 0, 30 and 60.
        const double t = (i - 1) * static_cast<double>(m_nHitDivisor) / dDistance;
        // MATH_Round is floor(x + 0.5), the library's floor inline.
        const CPoint2i p(MATH_Round(ptFrom.x + dx * t), MATH_Round(ptFrom.y + dy * t));
        if (!m_WorldRect.Contains(p))
            continue;
        int32_t x0, x1, y0, y1;
        GetCellRange(CRect2i(p.x, p.y, p.x, p.y), &x0, &x1, &y0, &y1);
        const CBattlefieldCell* pCell = GetCell(x0, y0);
        if (!pCell)
            continue;
        // Most cells a shot crosses hold no terrain object, and their search is not called.
        auto* pTerrain = pCell->GetTerrainList().IsEmpty()
                             ? nullptr
                             : CTerrain::From(pCell->GetTerrainAt(p, true, 0xFFFFFFFF, false));
        if (pTerrain)
        {
            // Mode 2 ignores heights, here and for the units below. Otherwise the object's ground
            // must be less than 150 from the shot's height.
            bool bMet = nMode == 2 ||
                        std::fabs(GetAltitude(pTerrain->GetPosition(), true, false, nullptr, 1) - dHeight) < 150.0;
            // An oriented object lets a shot pass that runs within 2 sixteenths of its own
            // direction.
            if (bMet && pTerrain->m_bOriented)
                bMet = COrientation(ptFrom, ptTo).GetDirectionDistance16(pTerrain->GetOrientation()) > 2;
            if (bMet)
            {
                const CTerrainState* pState = pTerrain->GetStateAt(pTerrain->m_nStateIndex);
                const int32_t nCover = pState ? pState->m_nCover : 0;
                // A cover of 40 stops the shot on draws 1 to 39, a chance of 39 in 100. The draw
                // is repeated at each point on the object, so two points raise it to about 63 in
                // 100.
                if (MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) < nCover)
                {
                    hit.m_pTerrain = pTerrain;
                    return hit;
                }
                // The flag is only ever set here, so the caller must clear it beforehand. It stays
                // set if the shot meets something later.
                if (pbPassedObject)
                    *pbPassedObject = 1;
            }
        }
        // Terrain was asked first, so an object's cover can stop a shot before the unit at the
        // same point. The gathered units live in a member, so two traces must not run on one
        // battlefield at once.
        if (pCell != pGatheredCell)
        {
            pCell->CollectUnitsNear(box, &m_TraceUnits);
            pGatheredCell = pCell;
        }
        CBattlefieldUnit* pUnit = CBattlefieldCell::GetUnitAtAmong(m_TraceUnits, p);
        // The shooter is excluded because the first point is where the shot starts. Sides are not
        // asked: a friend in the way is hit like a foe.
        if (pUnit && pUnit != pShooter)
        {
            const auto* pTerrainUnit = CTerrainUnit::From(pUnit);
            const double dUnitHeight =
                pTerrainUnit ? pTerrainUnit->GetAltitude() : GetAltitude(pUnit->GetPosition(), true, false, nullptr, 1);
            // Units are allowed twice the height difference of terrain objects, 300 against 150.
            if (nMode == 2 || std::fabs(dUnitHeight - dHeight) < 300.0)
            {
                hit.m_pUnit = pUnit;
                return hit;
            }
        }
    }
    return hit;
}
