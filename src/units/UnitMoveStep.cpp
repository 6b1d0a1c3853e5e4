// The movement step of a unit, every simulation step: it walks toward its action's destination,
// turning its facing one step at a time, or stands and shows its still or ready frame.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "units/UnitAnimReady.h"
#include "units/UnitStateMasks.h"
#include "units/UnitTerrainConstants.h"

#include <cmath>

namespace
{
// Facings turn in whole degrees, and every unit walks along 8 sectors.
constexpr DWORD EDITION_WHOLE_DEGREE_TURNS = 0x10000;
// A climbing unit must match the height of its destination.
constexpr DWORD EDITION_CLIMB_HEIGHTS = 0x8000;
constexpr int32_t STEER_AFTER_FRAMES = 8;
constexpr double NUDGE_LENGTH = 2.0;
constexpr int32_t ANIM_STILL = 8;

constexpr int32_t SOUND_CHARGE_HOOVES = 11;
constexpr int32_t SOUND_WHEELS = 12;
constexpr int32_t SOUND_HOOVES = 13;
constexpr int32_t SOUND_STEPS = 14;

bool TurnsInPlace(int32_t nAction)
{
    return nAction == 7 || nAction == 8 || nAction == 14 || nAction == 16 || nAction == 20;
}
} // namespace

void CUnit::MoveStep()
{
    if (!m_Action.m_bMove)
    {
        StandStep();
        return;
    }
    const CPoint2i dest = m_Action.m_ptDestination;
    if (dest == CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT))
        return;
    const bool bClimbs = (m_dwState & STATE_CLIMBS) != 0;
    const bool bIgnoreHeight = !(bClimbs && (g_dwEditionFlags & EDITION_CLIMB_HEIGHTS));
    // Most walking units are far from their destination: that is told here without the call.
    const bool bNear = m_ptPosition == dest ||
                       MATH_IsWithinDistanceXY(m_ptPosition.x, m_ptPosition.y, dest.x, dest.y, m_nArriveRadius);
    const bool bArrived = bNear && IsAtDestination(bIgnoreHeight, false);
    if (m_dwState & STATE_PICK_UP_AT_TARGET)
    {
        m_dwState &= ~STATE_PICK_UP_AT_TARGET;
        TakeHoldOfObjectAtTarget();
    }
    if (bArrived)
    {
        SetDesiredFacing(m_Action.m_Facing);
        TurnStep(true);
        PlayActionAnimation();
        if (IsFacing(m_DesiredFacing))
            m_Action.m_bMove = false;
        return;
    }
    WalkStep();
}

void CUnit::WalkStep()
{
    const bool bClimbs = (m_dwState & STATE_CLIMBS) != 0;
    bool bPassThrough = (m_dwState & (STATE_CLIMBS | STATE_FALLS)) != 0;
    if (!bPassThrough)
        bPassThrough = (m_dwTerrainFlags & TB_GATE_ROOF) && !(m_dwTerrainFlags & TB_WALLS_OR_OBJECTS);
    if (m_nBlockedFrames > STEER_AFTER_FRAMES && !Steer(m_Action.m_ptDestination, m_fSpeed, bPassThrough))
    {
        if (m_nStuckCount < INT8_MAX)
            ++m_nStuckCount;
        if (m_vVelocity.x == 0.0 && m_vVelocity.y == 0.0)
        {
            TryMoveTo(m_vPosition);
            return;
        }
    }
    const CVector2d next = m_vPosition + m_vVelocity;
    const bool bWholeDegrees = (g_dwEditionFlags & EDITION_WHOLE_DEGREE_TURNS) != 0;
    const int32_t nSectors = (!bWholeDegrees && IsMountedKind() && !(m_dwState & STATE_ON_STRUCTURE)) ? 16 : 8;
    // A unit without a velocity yet (it steers once its blocked frames pass 8) keeps its turn goal:
    // a zero vector has no facing.
    if (m_vVelocity.x != 0.0 || m_vVelocity.y != 0.0)
    {
        // The velocity changes only when the unit steers: its facing is taken again only then.
        if (m_nFacedSectors != nSectors || m_vFacedVelocity.x != m_vVelocity.x || m_vFacedVelocity.y != m_vVelocity.y)
        {
            m_VelocityFacing = m_vVelocity.GetOrientation(nSectors);
            m_vFacedVelocity = m_vVelocity;
            m_nFacedSectors = nSectors;
        }
        COrientation moveFacing = m_VelocityFacing;
        if (m_Action.m_bMoveFlag)
            moveFacing = moveFacing.GetOpposite();
        m_DesiredFacing.SetAngle(moveFacing.GetAngle());
    }
    ++m_nBlockedFrames;
    if (!bClimbs)
    {
        // Walking straight on, the unit holds the very angle it wants: the turn keeps it (see
        // TurnStep), asked here for every walking unit without a call.
        if (m_Facing.GetAngle() == m_DesiredFacing.GetAngle())
        {
            m_InitialFacing = m_Facing;
            m_Facing.SetAngle(m_DesiredFacing.GetAngle());
        }
        else
            TurnStep(false);
    }
    // A climber is on the rungs above the wall's foot: the wall's body below him does not stop him.
    if ((bClimbs || m_Facing.GetAngle() == m_DesiredFacing.GetAngle() || IsFacing(m_DesiredFacing)) &&
        TryMoveTo(next, bClimbs))
    {
        PlayActionAnimation();
        AddFatigue(m_Action.m_nStepFatigue);
    }
    // Asked here, not only in the call: a headless battle has no view, and every walker comes here.
    if (m_pBattlefield && m_pBattlefield->HasView())
        PlayStepSound();
}

void CUnit::StandStep()
{
    if (m_nHealth < 1)
    {
        if (m_dwState & STATE_FALLS)
        {
            m_ptPosition =
                m_ptPosition + CPoint2i(static_cast<int32_t>(m_vVelocity.x), static_cast<int32_t>(m_vVelocity.y));
            m_vPosition = CVector2d(m_ptPosition);
            m_vVelocity.Scale(0.9);
        }
        if (m_nAnimFrame != m_Action.m_nAnimLast)
            PlayAnimation(m_Action.m_nAnimFirst, m_Action.m_nAnimLast);
        return;
    }
    ShowStandingFrame();
    const int32_t nAction = m_Action.GetType();
    if (TurnsInPlace(nAction))
    {
        if (!m_Facing.IsNearlyEqual(m_DesiredFacing))
            TurnStep(true);
    }
    else if (m_Facing.IsNearlyEqual(m_Action.m_Facing))
        AddFatigue(-1);
    else
    {
        SetDesiredFacing(m_Action.m_Facing);
        TurnStep(true);
    }
}

void CUnit::ShowStandingFrame()
{
    if (m_Action.m_bAnimate)
    {
        PlayAnimation(m_Action.m_nAnimFirst, m_Action.m_nAnimLast);
        return;
    }
    const CUnit* pTarget = m_Action.GetTargetUnit();
    if (m_Action.GetType() == 7 && pTarget && MATH_IsWithinDistance(m_ptPosition, pTarget->m_ptPosition, m_nReach))
    {
        PlayAnimation(m_Action.m_nAnimFirst, m_Action.m_nAnimLast);
        return;
    }
    if (!m_bCloseToEnemies && !(m_dwTerrainFlags & ENGAGEMENT_TERRAIN_MASK))
        m_nAnimFrame = m_aAnimRanges[ANIM_STILL][0];
    else if (!IsShooterKind())
        m_nAnimFrame = m_aAnimRanges[ANIM_READY][0];
}

void CUnit::PlayActionAnimation()
{
    if (m_Action.m_bMoveFlag)
        PlayAnimation(m_Action.m_nAnimLast, m_Action.m_nAnimFirst);
    else
        PlayAnimation(m_Action.m_nAnimFirst, m_Action.m_nAnimLast);
}

void CUnit::PlayStepSound()
{
    // Every walking unit comes here every step; a headless battle has no view to hear it.
    if (!m_pBattlefield || !m_pBattlefield->HasView())
        return;
    int32_t nSound = SOUND_STEPS;
    if (IsMountedKind() && !(m_dwState & STATE_ON_STRUCTURE))
        nSound = m_Action.GetType() == 2 ? SOUND_CHARGE_HOOVES : SOUND_HOOVES;
    else if (m_nUnitType == 5)
        nSound = SOUND_WHEELS;
    m_pBattlefield->GetView().PlaySoundAt(nSound, m_ptPosition);
}

void CUnit::TakeHoldOfObjectAtTarget()
{
    if (!m_pBattlefield)
        return;
    const CPoint2i target = m_Action.m_ptTarget;
    CBattlefieldTerrain* pTerrain = m_pBattlefield->GetTerrainAt(target, true, 0xffffffff);
    CAttackableObj* pObject = dynamic_cast<CAttackableObj*>(pTerrain);
    if (!pObject || pTerrain->GetPosition() != target || (pObject->GetFlagWord() & OBJECT_HELD))
        return;
    pObject->SetCarrier(this);
    m_pCarriedObject = pObject;
    m_dwState |= STATE_CARRIES;
}

// A facing that holds the very angle wanted (a walk straight on, a turn that reached it) is within
// a sixteenth of it without rounding either: the walk asks this twice a step for every unit.
void CUnit::TurnStep(bool bAllowNudge)
{
    if (m_Facing.GetAngle() == m_DesiredFacing.GetAngle() || IsFacing(m_DesiredFacing))
    {
        m_InitialFacing = m_Facing;
        m_Facing.SetAngle(m_DesiredFacing.GetAngle());
        return;
    }
    const bool bOnGateRoof = ((m_dwTerrainFlags | m_dwPrevTerrainFlags) & TB_GATE_ROOF) != 0;
    const CPoint2i target = m_Action.m_ptTarget;
    if (bAllowNudge && IsMountedKind() && !bOnGateRoof && !(m_dwState & STATE_ON_WALL) &&
        target != CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT))
    {
        // A rider cannot turn on the spot: it moves a little while it turns.
        CVector2d nudge = CVector2d(target) - m_vPosition;
        if (nudge.x != 0.0 || nudge.y != 0.0)
        {
            nudge.SetLength(NUDGE_LENGTH);
            TryMoveTo(m_vPosition + nudge);
        }
    }
    bool bClockwise = false;
    if (g_dwEditionFlags & EDITION_WHOLE_DEGREE_TURNS)
    {
        int32_t nTurn = static_cast<int32_t>(m_DesiredFacing.GetAngle() - m_Facing.GetAngle());
        if (nTurn < 0)
            nTurn += 360;
        bClockwise = nTurn < 181;
    }
    else
        bClockwise = (m_DesiredFacing.GetDirection(16) - m_Facing.GetDirection(16) + 16) % 16 < 9;
    RotateFacing(bClockwise, 1);
    m_nLastTurnFrame = g_nFrame;
}

void CUnit::RotateFacing(bool bClockwise, int32_t nSteps)
{
    m_InitialFacing = m_Facing;
    const float fStep = (g_dwEditionFlags & EDITION_WHOLE_DEGREE_TURNS) ? 1.0f : 22.5f;
    float fAngle = m_Facing.GetAngle() + (bClockwise ? 1.0f : -1.0f) * static_cast<float>(nSteps) * fStep;
    fAngle = std::fmod(fAngle, 360.0f);
    if (fAngle < 0.0f)
        fAngle += 360.0f;
    m_Facing.SetAngle(fAngle);
}
