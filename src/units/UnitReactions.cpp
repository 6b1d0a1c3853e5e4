// The small reactions that move a unit off its route: stepping back, recoiling from a blast or a
// charging unit, and answering a hit.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldUnitList.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"
#include "units/UnitActionCodes.h"
#include "units/UnitAngles.h"
#include "units/UnitAnimReady.h"
#include "units/UnitTerrainConstants.h"

#include <cmath>

namespace
{
// Set after a successful step or a recoil; while it is above 0 the unit refuses to step back,
// recoil or give way.
constexpr int32_t TURN_COOLDOWN = 8;
constexpr double MAX_STEP_HEIGHT = 50.0;
constexpr int32_t STEP_BACK = 5;
constexpr int32_t SHOOTER_STEP_BACK = 2;

// The step of the length along a compass facing, in map units (y grows down).
CVector2d CompassStep(double dDegrees, double dLength)
{
    // Sine goes to x and negated cosine to y, so 0 degrees points up the map: length 5 gives (0,
    // -5) at 0 and (5, 0) at 90.
    const double r = dDegrees * RADIANS_PER_DEGREE;
    return CVector2d(std::sin(r) * dLength, -std::cos(r) * dLength);
}
} // namespace

bool CUnit::StepBack(int32_t nDistance, int32_t nAngle)
{
    if (m_nHealth <= 0 || !m_bAlive || m_bEliminated || m_nTurnCooldown >= 1 || (m_dwState & STATE_CLIMBS))
        return false;
    // An angle of 0 or below, such as the callers' -1, means opposite to the facing: a unit facing
    // 90 steps towards 270.
    const double dDirection = nAngle > 0 ? nAngle : m_Facing.GetAngle() + 180.0;
    const CVector2d point = m_vPosition + CompassStep(dDirection, nDistance);
    if (!m_pBattlefield)
        return false;
    const bool bStructures = (g_dwEditionFlags & EDITION_STRUCTURE_HEIGHTS) != 0;
    const double dGround = m_pBattlefield->GetAltitude(CPoint2i::CPoint2iFromVector(point), true, bStructures, this, 1);
    // The height test comes first, so a step up or down of more than 50 never reaches TryMoveTo. A
    // refused step leaves the cooldown untouched, and the unit may try again at once.
    if (std::fabs(dGround - m_fAltitude) > MAX_STEP_HEIGHT || !TryMoveTo(point))
        return false;
    m_nTurnCooldown = TURN_COOLDOWN;
    return true;
}

// A given point takes precedence over the source's position. True means the unit reacted, even if
// its step back was blocked.
bool CUnit::Recoil(CUnit* pSource, CPoint2i sourcePoint, double dDistance)
{
    if (m_bEliminated || m_nTurnCooldown > 0 || m_nHealth < 1)
        return false;
    if (!IsPushable(pSource ? pSource->IsMountedKind() : true))
        return false;
    const bool bNoPoint = sourcePoint == CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    if (bNoPoint && !pSource)
        return false;
    const CPoint2i from = bNoPoint ? pSource->m_ptPosition : sourcePoint;
    m_bHeld = false;
    if (RandomInRange(1, 100, __LINE__) > 49)
    {
        StepBack(STEP_BACK, COrientation(from, m_ptPosition).GetDirection(8) * 45);
        return true;
    }
    // The offset runs from the source to the unit, so the target lies on the far side of the unit
    // from the blast or charger.
    m_Action.m_ptTarget = m_ptPosition + CPoint2i::CPoint2iWithLength(m_ptPosition - from, dDistance);
    m_nAnimFrame = m_aAnimRanges[ANIM_READY][0];
    SetActionType(ACTION_BACK_AWAY);
    m_nTurnCooldown = TURN_COOLDOWN;
    return true;
}

// False means that the unit climbs, falls or chose to hold. A dead or eliminated unit skips the
// reactions but still requests a think.
bool CUnit::ReactToAttacker(CUnit* pAttacker)
{
    if (!pAttacker || (m_dwState & (STATE_CLIMBS | STATE_FALLS)))
        return false;
    if (!m_bEliminated && m_nHealth > 0)
    {
        // Measured before any step, so a shooter that steps away is still judged by the old
        // distance in AnswerAttacker.
        const int32_t d = MATH_RoundedDistance(m_ptPosition, pAttacker->m_ptPosition);
        if (IsShooterKind())
        {
            if (RandomInRange(1, 100, __LINE__) <= 50)
                StepBack(SHOOTER_STEP_BACK, -1);
            else
                SetActionType(ACTION_BACK_AWAY);
        }
        else if (GiveWayBefore(pAttacker, d))
        {
            m_bThinkRequested = true;
            return true;
        }
        // A shooter that has stepped away still chooses, as any unit, whether to hold or answer.
        if (!AnswerAttacker(pAttacker, d))
            return false;
    }
    m_bThinkRequested = true;
    return true;
}

bool CUnit::GiveWayBefore(CUnit* pAttacker, int32_t nDistance)
{
    const bool bMounted = pAttacker->IsMountedKind();
    if (!IsPushable(bMounted) || m_nTurnCooldown >= 1)
        return false;
    // The draw must be below the chance: with 30, a draw of 29 gives way and 30 does not.
    if (RandomInRange(1, 100, __LINE__) >= GetGiveWayChance(pAttacker, nDistance))
        return false;
    StepBack(STEP_BACK, -1);
    if (!m_pBattlefield)
        return true;
    // The comrades pressed against the unit give way with it.
    CBattlefieldUnitList& allied = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_GIVE_WAY_ALLIED>();
    CBattlefieldUnitList& others = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_GIVE_WAY_OTHERS>();
    CRect2i around = m_rcOccupied;
    around.Inflate(1, 1);
    m_pBattlefield->GetUnitsInRectBySide(around, &allied, &others, m_nArmyNo);
    const int32_t nSide = m_Facing.GetDirection4();
    for (CBattlefieldUnit* pEntry : allied)
    {
        CUnit* pOther = CUnit::From(pEntry);
        // Only ready comrades facing the same quarter follow. They get a plain StepBack, not
        // GiveWayBefore, so the push does not spread further through the ranks.
        if (pOther && pOther != this && pOther->IsPushable(bMounted) && pOther->m_nTurnCooldown < 1 &&
            pOther->m_Facing.GetDirection4() == nSide)
            pOther->StepBack(STEP_BACK, -1);
    }
    return true;
}

bool CUnit::AnswerAttacker(CUnit* pAttacker, int32_t nDistance)
{
    if (GetHoldChance(pAttacker) >= RandomInRange(1, 100, __LINE__))
        return false;
    if (m_nReach >= nDistance)
    {
        // With a reach of 20, distances 14 to 20 are struck at, 13 or less makes both step apart,
        // and beyond 20 the unit may walk up.
        if (m_nReach - 7 < nDistance)
        {
            m_Action.SetTargetObject(this, pAttacker, true, false);
            SetActionType(IsShooterKind() ? ACTION_SHOOT_AT_WILL : ACTION_MELEE);
            return true;
        }
        // Too close to strike: both sides step apart.
        StepBack(STEP_BACK, -1);
        if (pAttacker->m_bAlive && pAttacker->m_nHealth > 0 && pAttacker->IsPushable(IsMountedKind()))
            pAttacker->StepBack(STEP_BACK, -1);
        return true;
    }
    // A unit standing guard leaves its place only for an attacker whose own reach covers the
    // distance; otherwise it keeps its action, yet still returns true so that it thinks again.
    if (pAttacker->m_nReach >= nDistance || GetDivisionOrderType() != ORDER_STAND_GUARD)
    {
        m_Action.m_ptTarget = pAttacker->m_ptPosition;
        SetActionType(ACTION_WALK_TO);
    }
    return true;
}
