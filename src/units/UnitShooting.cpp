// The shooting behaviour of a unit and its shots.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "units/FiringTable.h"
#include "units/Projectile.h"
#include "units/ProjectileList.h"
#include "units/UnitStateMasks.h"

#include <memory>

namespace
{
// Each thread has its own pointer, so a thread must set it before its units' shots can be queued.
// While it is null, ShootProjectile readies nothing.
thread_local CProjectileList* t_pBattleProjectiles = nullptr;

constexpr int32_t RANGE_SHOOT = 5;
constexpr int32_t SHOOT_FATIGUE = 4;
constexpr int32_t NEAR_ENEMY_MARGIN = 15;
constexpr int32_t ANY_ATTACKERS = 10000;
constexpr int32_t SHOT_RANGE = 10000;
constexpr int32_t MOVE_AWAY_RADIUS = 200;
constexpr double AIM_LENGTH = 100.0;
constexpr int32_t AIM_JITTER = 7;
constexpr double SHOT_START_HEIGHT = 1.5;
// Edition switch: gate roofs count in the ground height.
constexpr DWORD EDITION_GATE_ROOFS = 0x8000;
} // namespace

void CUnit::SetBattleProjectiles(CProjectileList* pList)
{
    t_pBattleProjectiles = pList;
}

CProjectileList* CUnit::GetBattleProjectiles()
{
    return t_pBattleProjectiles;
}

// Takes the most pressing case first: backing off from a close enemy, moving on without a target,
// turning toward the aim, and only then shooting.
void CUnit::BHVR_Shoot()
{
    ChangeMorale(0.0);
    const CUnitList* pNear = m_pBattalion ? m_pBattalion->GetNearEnemies() : nullptr;
    if (pNear)
    {
        // The margin widens the unit's reach, so a reach of 20 already makes it back off from an
        // enemy 35 away.
        if (CUnit* pEnemy = pNear->GetNearestUnit(m_ptPosition, m_nReach + NEAR_ENEMY_MARGIN, ANY_ATTACKERS, true,
                                                  CRect2i(0, 0, 0, 0)))
        {
            BackOffFrom(*pEnemy);
            return;
        }
    }
    CUnit* pTarget = m_Action.GetTargetUnit();
    if (!pTarget)
    {
        NextAction();
        return;
    }
    // Leads the target by the flight time to where it stands now.
    const CPoint2i ptAim = pTarget->PredictPosition(GetFlightTime(pTarget->m_ptPosition));
    // While the division moves or regroups, a unit far from both its action's target point and the
    // division gives up its target. Without a division only the target point counts.
    bool bMustMove;
    if (IsDivisionMovingOrRegrouping() && !IsNear(m_Action.GetTargetPoint(), MOVE_AWAY_RADIUS, false) &&
        !(m_pDivision && IsNear(m_pDivision->GetPosition(), MOVE_AWAY_RADIUS, false)))
        bMustMove = true;
    else
        bMustMove = !CanShootAt(ptAim, SHOT_RANGE, pTarget);
    const COrientation toAim(m_ptPosition, ptAim);
    // A unit turned two or more of the eight directions away spends this think on turning, and the
    // shot waits.
    if (!bMustMove && toAim.GetDirectionDistance8(m_Facing) >= 2)
    {
        m_Action.m_Facing = toAim;
        SetDesiredFacing(toAim);
        return;
    }
    // Letting the target go doesn't end the shooting: the unit goes on to fire along its
    // battalion's line.
    if (bMustMove)
        m_Action.SetTargetObject(this, nullptr, false, false);
    else if (!StartShooting(ptAim))
    {
        MoveToPassablePointNear();
        return;
    }
    ShootAlongLineOfFire();
}

void CUnit::ShootAlongLineOfFire()
{
    if (!m_pBattalion)
        return;
    CPoint2i ptAim = m_pBattalion->GetEnemyCentre(0);
    if (ptAim.x == CPoint2i::NO_POINT)
        ptAim = m_pBattalion->GetEnemyCentre(1);
    if (ptAim.x == CPoint2i::NO_POINT)
        return;
    // Shifts the battalion's line to the enemy onto the unit, so the men fire in parallel. With
    // the battalion at (100, 100), the enemy at (100, 500) and the unit at (130, 90), the aim is
    // (130, 490).
    const CPoint2i ptShot = m_ptPosition + (ptAim - m_pBattalion->GetPosition());
    if (!StartShooting(ptShot))
        MoveToPassablePointNear();
}

// Returns false when the unit climbs or falls, or when no shot can be made. Waiting for an earlier
// shot counts as success, so the callers don't move the unit.
bool CUnit::StartShooting(const CPoint2i& ptTarget)
{
    if (m_dwState & STATE_CLIMBS_OR_FALLS)
        return false;
    SetDesiredFacing(COrientation(m_ptPosition, ptTarget));
    AddFatigue(SHOOT_FATIGUE);
    int8_t nFirst = m_aAnimRanges[RANGE_SHOOT][0];
    const int8_t nLast = m_aAnimRanges[RANGE_SHOOT][1];
    // Half the time a range of three or more frames starts one later, which keeps shooters out of
    // step: frames 10 to 13 start at 10 or 11, frames 10 to 11 always at 10.
    if (nLast - nFirst + 1 > 2 && RandomInRange(1, 2, __LINE__) == 2)
        ++nFirst;
    m_Action.m_nAnimFirst = nFirst;
    m_Action.m_nAnimLast = nLast;
    m_Action.m_bAnimate = true;
    m_Action.m_bActInPlace = true;
    m_Action.m_bMove = false;
    // One shot at a time: the last still flies, or the next waits for its release.
    if ((m_pProjectile && m_pProjectile->IsInFlight()) || m_pReadiedProjectile)
        return true;
    return ShootProjectile(ptTarget);
}

bool CUnit::ShootProjectile(const CPoint2i& ptTarget)
{
    if (!IsShooterKind())
        return false;
    double dHeight = SHOT_START_HEIGHT;
    if (m_pBattlefield)
        dHeight +=
            m_pBattlefield->GetAltitude(m_ptPosition, true, (g_dwEditionFlags & EDITION_GATE_ROOFS) != 0, nullptr, 1);
    const CUnit* pTargetUnit = m_Action.GetTargetUnit();
    // Worked out before the old projectile is released, so a refused shot changes nothing.
    const int32_t nAim = GetFiringAngle(ptTarget, pTargetUnit);
    if (nAim == CFiringTable::NO_SHOT)
        return false;
    if (m_pProjectile)
        ReleaseProjectile();
    // Scaling first makes the scatter about the same angle at any distance: (100, 0) moved to
    // (100, 7) is some 4 degrees off.
    CPoint2i aim = CPoint2i::CPoint2iScaled(ptTarget - m_ptPosition, AIM_LENGTH);
    aim.x += RandomInRange(-AIM_JITTER, AIM_JITTER, __LINE__);
    aim.y += RandomInRange(-AIM_JITTER, AIM_JITTER, __LINE__);
    const int32_t nKind = m_nUnitType == 9 ? CProjectile::KIND_BULLET : CProjectile::KIND_ARROW;
    auto pShot = std::make_unique<CProjectile>(nKind, dHeight, static_cast<double>(m_nShotSpeed), nAim, m_nShotAttack,
                                               aim, m_ptPosition, this, nullptr);
    // The shot leaves at the release frame of the firing animation, once the unit has reloaded.
    if (t_pBattleProjectiles && !m_pReadiedProjectile)
    {
        // The unit takes the shot over from the unique_ptr here; a shot that isn't readied is
        // destroyed on return.
        pShot->m_pAwaitingList = t_pBattleProjectiles;
        m_pReadiedProjectile = pShot.release();
        t_pBattleProjectiles->AddShooter(this);
    }
    return true;
}
