// A projectile's construction, its flight step and the range estimate of the firing table.
#include "units/Projectile.h"

#include "foundation/MathHelpers.h"
#include "units/ProjectileField.h"
#include "units/UnitAngles.h"

#include <cmath>

namespace
{
constexpr float DEG_TO_RAD_F = 0.017453292519943295f;
// The level band of the flight phase, as a share of the horizontal speed.
constexpr double LEVEL_SHARE = 0.33;
// Far more steps than any shot of the table's angles and speeds takes.
constexpr int32_t MAX_RANGE_STEPS = 100000;

// An angle in whole degrees taken into [0, 360).
int32_t NormaliseDegrees(int32_t nDegrees)
{
    const int32_t n = nDegrees % 360;
    return n < 0 ? n + 360 : n;
}
} // namespace

CProjectile::CProjectile(int32_t nKind, double dStartHeight, double dSpeed, int32_t nElevation, int32_t nStrength,
                         const CPoint2i& direction, const CPoint2i& startPos, CUnit* pShooter,
                         CBattlefieldTerrain* pShooterTerrain)
    : m_nStrength(nStrength), m_fHeight(dStartHeight), m_eKind(nKind), m_ptPos(startPos), m_pShooter(pShooter),
      m_pShooterTerrain(pShooterTerrain)
{
    const double dElevation = NormaliseDegrees(nElevation) * RADIANS_PER_DEGREE;
    m_fVSpeed = std::sin(dElevation) * dSpeed * STEP_TIME;
    m_fHSpeed = std::cos(dElevation) * dSpeed * STEP_TIME;
    m_ptStep = CPoint2i::CPoint2iWithLength(direction, SUB_STEPS * m_fHSpeed);
}

bool CProjectile::Step(CProjectileField& field)
{
    if (!m_bInFlight)
        return false;
    TestHit(field, true);
    return Move(field);
}

bool CProjectile::Move(CProjectileField& field)
{
    if (!m_bInFlight)
        return false;
    m_fHeight += m_fVSpeed * SUB_STEPS;
    m_ptPos = CPoint2i(m_ptPos.x + m_ptStep.x, m_ptPos.y + m_ptStep.y);
    if (field.GetGroundHeight(m_ptPos) > m_fHeight)
    {
        m_bInFlight = false;
        return false;
    }
    m_fVSpeed -= FALL_PER_STEP;
    return true;
}

int32_t CProjectile::GetPitchClass() const
{
    if (m_fVSpeed >= LEVEL_SHARE * m_fHSpeed)
        return PHASE_CLIMBING;
    if (m_fVSpeed < -LEVEL_SHARE * m_fHSpeed)
        return PHASE_FALLING;
    return PHASE_LEVEL;
}

int32_t CProjectile::EstimateRange(int32_t nElevation, int32_t nSpeed, int32_t nSlope)
{
    const float fAngle = static_cast<float>(NormaliseDegrees(nElevation)) * DEG_TO_RAD_F;
    const float fSlope = static_cast<float>(NormaliseDegrees(nSlope)) * DEG_TO_RAD_F;
    const float fSpeed = static_cast<float>(nSpeed);
    const float fStepX = 5.0f * (std::cos(fAngle) * fSpeed * 0.1f);
    const float fRise = std::tan(fSlope);
    float fV = std::sin(fAngle) * fSpeed * 0.1f;
    float fX = fStepX;
    float fH = 5.0f * fV;
    // The shot falls quadratically and the line rises linearly, so the loop ends; the bound only
    // guards against angles no caller passes (a shot thrown backwards at a steep slope).
    for (int32_t nSteps = 0; fH >= fRise * fX && nSteps < MAX_RANGE_STEPS; ++nSteps)
    {
        fV += -FALL_PER_STEP_F;
        fX += fStepX;
        fH += 5.0f * fV;
    }
    return MATH_RoundFloat(fX);
}
