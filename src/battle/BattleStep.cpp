// The simulation step of a battle: the clock, the weather, the terrain objects, the orders due, the
// projectiles and the towers' volleys, the edition's duties, the sunset retreat, the AI passes of
// armies, divisions, battalions and units, and the units' altitudes. Everything that changes the
// battle happens here; the default stream is drawn only for battle decisions, stream 1 only for the
// weather.
#include "battle/Battle.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainUnit.h"
#include "divisions/Battalion.h"
#include "divisions/DivList.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "units/BattlefieldProjectileField.h"
#include "units/FiringTable.h"
#include "units/Projectile.h"
#include "units/Unit.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace
{
constexpr int32_t BATTLE_STREAM = 0;

// The sunset messages: the last hour of daylight, and nightfall.
constexpr int32_t MESSAGE_SUNSET_WARNING = 49;
constexpr int32_t MESSAGE_SUNSET = 50;
// After sunset a division of the sides that retreat gives up when its draw in 1..100 hits this.
constexpr int32_t SUNSET_RETREAT_DRAW = 95;

// Towers: at most this many archers and gunners of the garrison shoot, on steps divisible by a
// period drawn in [TOWER_PERIOD_MIN, TOWER_PERIOD_SPAN - shooters].
constexpr int32_t TOWER_SHOOTERS_PER_KIND = 10;
constexpr int32_t TOWER_PERIOD_MIN = 8;
constexpr int32_t TOWER_PERIOD_SPAN = 32;
constexpr int32_t UNIT_TYPE_ARCHER = 6;
constexpr int32_t UNIT_TYPE_GUNNER = 9;
constexpr int32_t ARROW_SPEED = 90;
constexpr int32_t ARROW_DAMAGE = 60;
constexpr int32_t BULLET_SPEED = 180;
constexpr int32_t BULLET_DAMAGE = 280;
constexpr double TOWER_AIM_LENGTH = 100.0;
constexpr int32_t TOWER_AIM_JITTER = 7;
constexpr double TOWER_SHOT_HEIGHT = 1.5;

// The roaming model catches units in this square around it, widened while it is busy.
constexpr int32_t ROAMER_REACH = 100;
constexpr int32_t ROAMER_BUSY_WIDENING = 200;
constexpr int32_t ROAMER_STEP = 8;
constexpr int32_t ROAMER_HARM_CHANCE = 5;
constexpr int32_t ROAMER_HARMED_HEALTH = -10;

// A unit whose rectangle reaches this far past the field's edges still counts as on the field.
constexpr int32_t FIELD_MARGIN = 10;

int32_t DrawBattle(int32_t nLow, int32_t nHigh, int32_t nLine)
{
    return MATH_RandomInRange(nLow, nHigh, BATTLE_STREAM, __FILE__, nLine);
}

// The living archers and gunners of the list, each count capped at a tower's shooters of a kind; one
// walk for both, as every manned tower asks every step.
void CountLivingShooters(const CBattlefieldUnitList& units, int32_t* pArchers, int32_t* pGunners)
{
    int32_t nArchers = 0;
    int32_t nGunners = 0;
    for (CBattlefieldUnit* pUnit : units)
    {
        const CTerrainUnit* pShooter = CTerrainUnit::From(pUnit);
        if (!pShooter)
            continue;
        const int32_t nKind = pShooter->GetKindClass();
        if (nKind == UNIT_TYPE_ARCHER && pShooter->IsAlive())
            ++nArchers;
        else if (nKind == UNIT_TYPE_GUNNER && pShooter->IsAlive())
            ++nGunners;
    }
    *pArchers = std::min(nArchers, TOWER_SHOOTERS_PER_KIND);
    *pGunners = std::min(nGunners, TOWER_SHOOTERS_PER_KIND);
}

bool CanTowerShoot(const CTerrain& tower)
{
    return tower.IsStill() && (tower.m_dwTypeFlags & TERRAIN_TOWER) != 0 && tower.m_nOwnUnitsNear > 0 &&
           tower.m_nHostileUnitsNear > 0;
}
} // namespace

void CBattle::ProcessFrame()
{
    // A playback goes no further than the battle it plays back went.
    if (!m_pBattlefield || IsPlaybackAtEnd())
        return;
    LOG_Message(25, "Entering CBattle::ProcessFrame()\n");
    // The units of this battle shoot into its list, and only while it steps.
    CUnit::SetBattleProjectiles(&m_Projectiles);
    if (g_nFrame % HOUR_STEPS == 0)
        m_pBattlefield->m_BattleClock.IncrementHour();
    ++g_nFrame;
    ProcessWeather();
    m_pBattlefield->UpdateTerrainObjects();
    // The water level is taken afresh in every step, from the first water a unit meets.
    m_pBattlefield->ClearSharedHeight();
    ProcessDispatchedOrders();
    ProcessProjectiles();
    m_pBattlefield->RunEditionDuties();
    ProcessSunsetRetreat();
    RunAIPasses();
    UpdateUnitAltitudesAndEmotions();
    CUnit::SetBattleProjectiles(nullptr);
}

void CBattle::RunAIPasses()
{
    UpdateRoamingModel();
    m_ArmyList.Action();
    // By index, so that an entry appended during a pass (a reserve arriving) cannot upset the walk.
    const std::vector<CDivision*>& divisions = m_pBattlefield->GetDivList();
    for (size_t i = 0; i < divisions.size(); ++i)
        divisions[i]->Action();
    const std::vector<CBattalion*>& battalions = m_pBattlefield->GetBattList();
    for (size_t i = 0; i < battalions.size(); ++i)
        battalions[i]->Action();
    m_pBattlefield->UpdateUnitCloseToEnemiesFlags();
    const CBattlefieldUnitList& units = m_pBattlefield->GetUnitList();
    constexpr int32_t AHEAD = CUnitList::STEP_PREFETCH_AHEAD;
    for (int32_t i = 0; i < units.GetCount(); ++i)
        if (auto* pUnit = CUnit::From(units.GetAt(i)))
        {
            if (i + AHEAD < units.GetCount())
                if (const CUnit* pNext = CUnit::From(units.GetAt(i + AHEAD)))
                    CUnitList::PrefetchStepLines(*pNext);
            pUnit->Action();
        }
}

// One pass for both: a unit's emotion is read by none of the altitudes and walking speeds, so
// counting it down beside its own altitude gives what a second pass would, and the large battles'
// units are fetched from memory once instead of twice.
void CBattle::UpdateUnitAltitudesAndEmotions()
{
    const CBattlefieldUnitList& units = m_pBattlefield->GetUnitList();
    const int32_t nWidth = m_pBattlefield->GetWidth();
    const int32_t nHeight = m_pBattlefield->GetHeight();
    constexpr int32_t AHEAD = CUnitList::STEP_PREFETCH_AHEAD;
    for (int32_t i = 0; i < units.GetCount(); ++i)
    {
        auto* pUnit = CUnit::From(units.GetAt(i));
        if (!pUnit)
            continue;
        if (i + AHEAD < units.GetCount())
            if (const CUnit* pNext = CUnit::From(units.GetAt(i + AHEAD)))
                CUnitList::PrefetchAltitudeLines(*pNext);
        pUnit->UpdateAltitude();
        // A unit off the field keeps its walking speed until it is back.
        const CRect2i rc = pUnit->GetOccupiedRect();
        if (rc.top >= -FIELD_MARGIN && rc.left >= -FIELD_MARGIN && rc.bottom < nHeight + FIELD_MARGIN &&
            rc.right < nWidth + FIELD_MARGIN)
            pUnit->UpdateWalkSpeed();
        pUnit->CountDownEmotion();
    }
}

void CBattle::ProcessWeather()
{
    if (!m_pBattlefield)
        return;
    // The particles and effects run whatever the local options say: no option changes the stream.
    CWeatherParams& weather = m_pBattlefield->GetWeather();
    weather.Update(true);
    // One draw per step throttles the effects: the fires of burning structures are made here, the
    // dust, splashes and smoke are the view's looks.
    m_nWeatherDraw = MATH_RandomInRange(1, 100, WEATHER_STREAM, __FILE__, __LINE__);
    weather.DeleteFinishedEffects();
    CreateTerrainObjectFires();
    CreateOilPotFlames();
}

void CBattle::ProcessProjectiles()
{
    if (!m_pBattlefield)
        return;
    LOG_Message(25, "Entering CBattle::ProcessProjectiles()\n");
    // The start-up makes the field the projectiles fly over; a battle built without it gets one here.
    if (!m_pProjectileField)
        m_pProjectileField = std::make_unique<CBattlefieldProjectileField>(*m_pBattlefield);
    // The shooters loose the shots they readied first; rain or snow wets a gunner's powder.
    const int32_t nWetness = static_cast<int32_t>(m_pBattlefield->GetWeather().GetPrecipitationStrength() * 100.0);
    m_Projectiles.ReleaseReadiedShots(nWetness);
    for (CBattlefieldTerrain* pObject : m_pBattlefield->GetTerrainObjects())
        if (CTerrain* pTower = CTerrain::From(pObject); pTower && CanTowerShoot(*pTower))
            FireTowerVolley(*pTower);
    // A projectile flies whether or not the view shows it.
    m_Projectiles.StepAll(*m_pProjectileField);
    LOG_Message(25, "Exiting CBattle::ProcessProjectiles()\n");
}

void CBattle::FireTowerVolley(CTerrain& tower)
{
    int32_t nArchers = 0;
    int32_t nGunners = 0;
    CountLivingShooters(tower.m_OwnUnitsNear, &nArchers, &nGunners);
    int32_t nShots = nArchers + nGunners;
    const int32_t nPeriod = DrawBattle(TOWER_PERIOD_MIN, TOWER_PERIOD_SPAN - nShots, __LINE__);
    if (nShots <= 0 || nPeriod <= 0 || g_nFrame % nPeriod != 0)
        return;
    while (nShots > 0)
    {
        --nShots;
        const CBattlefieldUnitList& targets = tower.m_HostileUnitsNear;
        CBattlefieldUnit* pTarget =
            targets.IsEmpty() ? nullptr : targets.GetAt(DrawBattle(0, targets.GetCount() - 1, __LINE__));
        const bool bArrow = nArchers > 0;
        if (bArrow)
            --nArchers;
        else if (nGunners > 0)
            --nGunners;
        if (pTarget)
            FireTowerShot(tower, *pTarget, bArrow, nShots);
    }
}

void CBattle::FireTowerShot(CTerrain& tower, const CBattlefieldUnit& target, bool bArrow, int32_t nShotsLeft)
{
    const CPoint2i own = tower.GetPosition();
    const double dHeight = tower.GetHeightAt(own);
    const int32_t nAim = tower.GetAimAngle(target.GetPosition(), nullptr, false);
    const int32_t nShooters = tower.m_nPointCountC;
    if (nAim == CFiringTable::NO_SHOT || nShooters <= 0)
        return;
    CPoint2i direction = CPoint2i::CPoint2iScaled(target.GetPosition() - own, TOWER_AIM_LENGTH);
    direction.x += DrawBattle(-TOWER_AIM_JITTER, TOWER_AIM_JITTER, __LINE__);
    direction.y += DrawBattle(-TOWER_AIM_JITTER, TOWER_AIM_JITTER, __LINE__);
    const int32_t nMost = std::min(nShotsLeft, nShooters);
    const int32_t nPoint = nMost > 0 ? DrawBattle(1, nMost, __LINE__) : DrawBattle(0, 1, __LINE__);
    CPoint2i start = own;
    if (!tower.m_PointListC.GetAt(nPoint, start))
        start = own;
    m_Projectiles.Add(std::make_unique<CProjectile>(
        bArrow ? CProjectile::KIND_ARROW : CProjectile::KIND_BULLET, dHeight + TOWER_SHOT_HEIGHT,
        static_cast<double>(bArrow ? ARROW_SPEED : BULLET_SPEED), nAim, bArrow ? ARROW_DAMAGE : BULLET_DAMAGE,
        direction, start, nullptr, &tower));
}

void CBattle::ProcessSunsetRetreat()
{
    if (!m_pBattlefield)
        return;
    const CDate& clock = m_pBattlefield->m_BattleClock;
    const int32_t nHour = clock.GetHour();
    const int32_t nSunset = clock.GetSunsetHour();
    if (nHour == nSunset - 1)
    {
        if (!m_bSunsetWarningPosted)
            PostPopupMessage(MESSAGE_SUNSET_WARNING, -1, nullptr, -1);
        m_bSunsetWarningPosted = true;
        return;
    }
    if (nHour < nSunset || AreAllHostileArmiesBeaten())
        return;
    if (!m_bSunsetPosted)
        PostPopupMessage(MESSAGE_SUNSET, -1, nullptr, -1);
    m_bSunsetPosted = true;
    // The sides of armies 0 and 2 give up at night.
    for (CArmy* pArmy : m_ArmyList)
    {
        if (pArmy->m_nArmyIndex == 1 || pArmy->m_nArmyIndex == 3)
            continue;
        for (CDivision* pDivision : pArmy->m_DivList)
            if (!pDivision->m_bEliminated && pDivision->m_nArrivalFrame == CDivision::ARRIVAL_PRESENT &&
                pDivision->m_bHasBattalionsInField && DrawBattle(1, 100, __LINE__) == SUNSET_RETREAT_DRAW)
                pDivision->Retreat();
    }
}

void CBattle::UpdateRoamingModel()
{
    if (!m_bRoamingModel || !m_pBattlefield)
        return;
    const int32_t nReach = ROAMER_REACH + (m_bRoamingModelFar ? 0 : ROAMER_BUSY_WIDENING);
    const CRect2i catchment(m_ptRoamingModel.x - nReach, m_ptRoamingModel.y - nReach, m_ptRoamingModel.x + nReach,
                            m_ptRoamingModel.y + nReach);
    CBattlefieldUnitList allied;
    CBattlefieldUnitList other;
    m_pBattlefield->GetUnitsInRectBySide(catchment, &allied, &other, 0);
    if (!allied.IsEmpty() || !other.IsEmpty())
    {
        m_bRoamingModelFar = false;
        for (const CBattlefieldUnitList* pList : {&allied, &other})
            for (CBattlefieldUnit* pCaught : *pList)
            {
                auto* pUnit = dynamic_cast<CUnit*>(pCaught);
                if (pUnit && !pUnit->IsDivisionLeader() && !pUnit->IsGeneral() &&
                    DrawBattle(1, 100, __LINE__) <= ROAMER_HARM_CHANCE)
                    pUnit->m_nHealth = ROAMER_HARMED_HEALTH;
            }
        return;
    }
    m_bRoamingModelFar = true;
    const CDivision* pNearest = FindNearestLivingDivision(m_ptRoamingModel);
    if (!pNearest)
        return;
    CPoint2i way = pNearest->GetPosition() - m_ptRoamingModel;
    if (std::abs(way.x) <= ROAMER_STEP && std::abs(way.y) <= ROAMER_STEP)
        return;
    way = CPoint2i::CPoint2iScaledInt(way, ROAMER_STEP);
    m_ptRoamingModel = m_ptRoamingModel + way;
}

const CDivision* CBattle::FindNearestLivingDivision(const CPoint2i& point) const
{
    const CDivision* pNearest = nullptr;
    int64_t nBest = static_cast<int64_t>(CBattlefield::UNBOUNDED_RADIUS) * CBattlefield::UNBOUNDED_RADIUS;
    for (const CDivision* pDivision : m_pBattlefield->GetDivList())
    {
        if (pDivision->m_bEliminated || pDivision->GetUnitCount(false, true) == 0)
            continue;
        const CPoint2i d = pDivision->GetPosition() - point;
        const int64_t nDistance = static_cast<int64_t>(d.x) * d.x + static_cast<int64_t>(d.y) * d.y;
        if (nDistance <= nBest && (!pNearest || nDistance < nBest))
        {
            pNearest = pDivision;
            nBest = nDistance;
        }
    }
    return pNearest;
}
