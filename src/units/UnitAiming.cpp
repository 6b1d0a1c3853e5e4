// A unit's aiming: the battle's firing table, the launch angle toward a target, the flight time of
// a shot, where a moving target will be and whether the unit can shoot at a point.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "units/FiringTable.h"
#include "units/UnitTerrainConstants.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double RAD_TO_DEG = 57.29577951308232;
// A target on a wall is shot at four times the slope of the line to it, at most 45 degrees.
constexpr float WALL_SLOPE_FACTOR = 4.0f;
constexpr float WALL_MAX_ANGLE = 45.0f;
// The unit code's tag of its random draws.
constexpr const char* UNIT_SOURCE = "Unit.cpp";
} // namespace

bool CUnit::BuildFiringTables()
{
    return CFiringTable::GetBattleTable().Build(GetShotSpeeds());
}

bool CUnit::FreeFiringTables()
{
    FreeShotSpeeds();
    return CFiringTable::GetBattleTable().Free();
}

int32_t CUnit::GetFiringTableEntry(int32_t nSpeedIndex, int32_t nSlopeIndex, int32_t nDistanceIndex)
{
    return CFiringTable::GetBattleTable().GetEntry(nSpeedIndex, nSlopeIndex, nDistanceIndex);
}

int32_t CUnit::GetFiringAngle(const CPoint2i& target, const CUnit* pTargetUnit) const
{
    return GetFiringAngleAt(target, MATH_Distance(m_ptPosition.x, m_ptPosition.y, target.x, target.y), pTargetUnit);
}

int32_t CUnit::GetFiringAngleAt(const CPoint2i& target, double dDistance, const CUnit* pTargetUnit) const
{
    if (dDistance < 1.0)
        return CFiringTable::NO_SHOT;
    // A target on a wall is aimed at by its slope alone; any other only within the table's reach,
    // and beyond it the height and the slope are not worked out.
    const bool bOnWall = pTargetUnit && (pTargetUnit->m_dwState & STATE_ON_WALL) != 0;
    const CFiringTable& table = CFiringTable::GetBattleTable();
    if (!bOnWall && !table.HasShotAt(m_nShotSpeed, dDistance))
        return CFiringTable::NO_SHOT;
    double dTargetHeight = 0.0;
    if (pTargetUnit)
        dTargetHeight = pTargetUnit->m_fAltitude;
    else if (m_pBattlefield)
        dTargetHeight =
            m_pBattlefield->GetAltitude(target, true, (g_dwEditionFlags & EDITION_STRUCTURE_HEIGHTS) != 0, nullptr, 1);
    const double dSlope = std::atan((dTargetHeight - m_fAltitude) / dDistance) * RAD_TO_DEG;
    if (bOnWall)
        return static_cast<int32_t>(
            std::trunc(std::min(WALL_SLOPE_FACTOR * static_cast<float>(dSlope), WALL_MAX_ANGLE)));
    return table.GetAngle(m_nShotSpeed, dDistance, dSlope);
}

int32_t CUnit::GetFlightTime(const CPoint2i& target) const
{
    return CFiringTable::GetFlightTime(MATH_Distance(m_ptPosition.x, m_ptPosition.y, target.x, target.y), m_nShotSpeed);
}

CPoint2i CUnit::PredictPosition(int32_t nSteps) const
{
    return CPoint2i(MATH_Round(m_vPosition.x + m_vLastStep.x * nSteps),
                    MATH_Round(m_vPosition.y + m_vLastStep.y * nSteps));
}

bool CUnit::CanShootAt(const CPoint2i& target, int32_t nRange, const CUnit* pTargetUnit) const
{
    // The range test's distance is the angle's: a shooter weighs every enemy near its battalion.
    const double dDistance = MATH_Distance(m_ptPosition.x, m_ptPosition.y, target.x, target.y);
    if (MATH_Round(dDistance) > nRange)
        return false;
    if (!IsShooterKind())
        return false;
    return GetFiringAngleAt(target, dDistance, pTargetUnit) != CFiringTable::NO_SHOT;
}

int32_t CUnit::RandomInRange(int32_t nLow, int32_t nHigh, int32_t nLine)
{
    return MATH_RandomInRange(nLow, nHigh, 0, UNIT_SOURCE, nLine);
}
