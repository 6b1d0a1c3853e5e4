// The steering of a unit: the follow vector of a unit that keeps to a comrade (the ahead, align and
// nearest terms over its neighbour list) and the choice of its step around blocked ground.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"
#include "units/UnitAngles.h"
#include "units/UnitTerrainConstants.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double DEGREES_PER_RADIAN = 57.29577951308232;
constexpr int32_t AHEAD_RANGE = 800;
constexpr int32_t ALIGN_RANGE = 500;
constexpr int32_t NEAREST_RANGE = 500;
constexpr int32_t FOLLOW_SEARCH_RANGE = 2000;
constexpr int32_t FOLLOW_ATTACKER_LIMIT = 10000;
constexpr double MIN_SPEED = 0.6666;
// A neighbour stands within this many map units of the unit along each axis: a few ranks of its
// formation.
constexpr int32_t NEIGHBOUR_REACH = 100;

// Terrain bits a probe reads, besides those of units/UnitTerrainConstants.h.
constexpr DWORD TB_BLOCKING = 0x8010;

double NormaliseRelative(double d)
{
    while (d > 180.0)
        d -= 360.0;
    while (d <= -180.0)
        d += 360.0;
    return d;
}

double NormaliseAbsolute(double d)
{
    while (d >= 360.0)
        d -= 360.0;
    while (d < 0.0)
        d += 360.0;
    return d;
}

// The math angle under which the unit sees the neighbour, as the steering has always measured it.
double GetBearing(const CVector2d& from, const CVector2d& to, bool bFixSmallDx)
{
    double dx = to.x - from.x;
    double dy = to.y - from.y;
    if (dy > -0.5 && dy < 0.5)
        dy = 0.5;
    if (bFixSmallDx && dx > -0.5 && dx < 0.5)
        dx = 0.5;
    double b = std::atan(dy / dx) * DEGREES_PER_RADIAN;
    if (dx > 0 && dy < 0)
        b += 180.0;
    else if (dx < 0 && dy < 0)
        b -= 180.0;
    return b;
}

// The unit vector of compass angle 90 - m, through the integer rotation of the point (0, 10000).
CVector2d GetTermDirection(double dMathAngle)
{
    CPoint2i pt(0, 10000);
    pt.Rotate((90.0 - dMathAngle) * RADIANS_PER_DEGREE, true);
    return CVector2d(pt.x / 10000.0, pt.y / 10000.0);
}

double SquaredVectorDistance(const CVector2d& a, const CVector2d& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return dx * dx + dy * dy;
}

bool IsAcceptedProbe(DWORD f, bool bPassThrough)
{
    if (f == 0 || ((f & TB_OFF_PATH_MAP) && (f & TB_FRIEND)) || bPassThrough)
        return true;
    return (f & TB_GATE_ROOF) && !(f & TB_WALLS_OR_OBJECTS);
}
} // namespace

void CUnit::UpdateNeighbours()
{
    m_bNeighboursDue = false;
    m_lstNeighbours.RemoveAll();
    if (!m_pBattlefield)
        return;
    const CRect2i around(m_ptPosition.x - NEIGHBOUR_REACH, m_ptPosition.y - NEIGHBOUR_REACH,
                         m_ptPosition.x + NEIGHBOUR_REACH, m_ptPosition.y + NEIGHBOUR_REACH);
    // The thread's list, made with its room when the armies take the field: a unit first asks for
    // its neighbours when it checks for a rout, late in the battle.
    CBattlefieldUnitList& near = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_NEIGHBOURS>();
    m_pBattlefield->GetArmyUnitsInRect(around, m_nArmyNo, &near);
    for (CBattlefieldUnit* pEntry : near)
        if (auto* pOther = CUnit::From(pEntry); pOther && pOther != this && pOther->m_bAlive)
            m_lstNeighbours.AddTail(pOther);
}

void CUnit::FindFollowUnit()
{
    m_pFollowUnit = nullptr;
    const CUnitList* pUnits = m_pBattalion ? m_pBattalion->GetUnitList() : nullptr;
    if (!pUnits)
        return;
    CUnitList& candidates = SCRATCH_GetList<CUnitList, SCRATCH_FOLLOW>();
    const int32_t nGround = (m_dwState & STATE_ON_WALL) ? CUnitList::GROUND_WALL : CUnitList::GROUND_LOW;
    pUnits->CollectFiltered(candidates, nGround, true, 0, static_cast<int32_t>(STATE_FOLLOWS), -1);
    // A unit never follows itself.
    candidates.Remove(this);
    m_pFollowUnit =
        candidates.GetNearestUnit(m_ptPosition, FOLLOW_SEARCH_RANGE, FOLLOW_ATTACKER_LIMIT, false, CRect2i(0, 0, 0, 0));
}

CVector2d CUnit::GetFollowVector() const
{
    double h = 0.0;
    if (1.5 * m_fMaxSpeed < m_fSpeed)
        h = 0.1;
    else if (m_fSpeed > 0)
        h = m_fSpeed * 0.1 / (1.5 * m_fMaxSpeed + 0.01);
    const CPoint2i anchor = m_pFollowUnit ? m_pFollowUnit->m_ptPosition : m_Action.m_ptDestination;
    CVector2d a = CVector2d(anchor) - m_vPosition;
    a.SetLength(m_fSpeed);
    CVector2d v = GetAheadTerm() * 0.3 + GetAlignTerm() * 0.4 + GetNearestTerm() * h + a;
    v.SetLength(m_fSpeed);
    return v;
}

CVector2d CUnit::GetAheadTerm() const
{
    const double dOwn = m_Facing.GetMathAngle();
    const CUnit* pBest = nullptr;
    double dBest = 0.0;
    double dBestBearing = 0.0;
    for (const CUnit* pOther : m_lstNeighbours)
    {
        if (pOther == this || !MATH_IsWithinDistance(m_ptPosition, pOther->m_ptPosition, AHEAD_RANGE))
            continue;
        const double dBearing = GetBearing(m_vPosition, pOther->m_vPosition, false);
        if (std::fabs(NormaliseRelative(dBearing - dOwn)) > 20.0)
            continue;
        const double d2 = SquaredVectorDistance(m_vPosition, pOther->m_vPosition);
        if (!pBest || d2 < dBest)
        {
            pBest = pOther;
            dBest = d2;
            dBestBearing = dBearing;
        }
    }
    if (!pBest)
        return CVector2d();
    return GetTermDirection(dBestBearing) * std::min(pBest->m_fSpeed + 1.0, m_fMaxSpeed);
}

CVector2d CUnit::GetAlignTerm() const
{
    const double dOwn = m_Facing.GetMathAngle();
    int32_t n = 0;
    double dSpeeds = 0.0;
    double dAngles = 0.0;
    for (const CUnit* pOther : m_lstNeighbours)
    {
        if (pOther == this ||
            MATH_SquaredDistance(m_ptPosition, pOther->m_ptPosition) > static_cast<uint64_t>(ALIGN_RANGE) * ALIGN_RANGE)
            continue;
        const double dAngle = pOther->m_Facing.GetMathAngle();
        if (std::fabs(NormaliseRelative(dAngle - dOwn)) > 10.0)
            continue;
        ++n;
        dSpeeds += pOther->m_fSpeed;
        dAngles += NormaliseAbsolute(dAngle);
    }
    if (n == 0)
        return CVector2d();
    return GetTermDirection(dAngles / n) * (dSpeeds / n);
}

CVector2d CUnit::GetNearestTerm() const
{
    const double dOwn = m_Facing.GetMathAngle();
    const CUnit* pBest = nullptr;
    double dBest = 0.0;
    for (const CUnit* pOther : m_lstNeighbours)
    {
        if (pOther == this || !MATH_IsWithinDistance(m_ptPosition, pOther->m_ptPosition, NEAREST_RANGE))
            continue;
        const double d2 = SquaredVectorDistance(m_vPosition, pOther->m_vPosition);
        if (!pBest || d2 < dBest)
        {
            pBest = pOther;
            dBest = d2;
        }
    }
    if (!pBest)
        return CVector2d();
    const double r = NormaliseRelative(GetBearing(m_vPosition, pBest->m_vPosition, true) - dOwn);
    // Turned 5 degrees toward the unit's own facing, so that it passes beside the neighbour.
    const double dSteer = dOwn + r + (r >= 0 ? -5.0 : 5.0);
    return GetTermDirection(dSteer) * std::max(pBest->m_fSpeed - 2.0, MIN_SPEED);
}

bool CUnit::Steer(CPoint2i destination, double dSpeed, bool bPassThrough)
{
    m_nBlockedFrames = 0;
    if (destination == CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT))
        destination = m_Action.m_ptTarget;
    const bool bFollows = m_nUnitNo != 0 && (m_dwState & STATE_FOLLOWS) && m_pFollowUnit;
    const CVector2d desired = bFollows ? GetFollowVector() : CVector2d(destination) - m_vPosition;

    auto take = [this](const CVector2d& v)
    {
        m_vVelocity = v;
        return true;
    };
    CVector2d step;
    DWORD f = 0;
    CVector2d fallback;
    bool bHasFallback = false;
    ProbeStep(desired, 0, dSpeed, &step, &f);
    if (IsAcceptedProbe(f, bPassThrough))
        return take(step);
    if (f & TB_TERRAIN_AHEAD)
    {
        m_vVelocity = CVector2d();
        return false;
    }
    if (!(f & TB_BLOCKING))
    {
        fallback = step;
        bHasFallback = true;
    }
    // One draw decides to which side the unit tries first, for the whole decision.
    const int32_t nSide = RandomInRange(1, 2, __LINE__) == 1 ? 1 : -1;
    for (const int32_t nAngle : {60 * nSide, -60 * nSide})
    {
        ProbeStep(desired, nAngle, dSpeed, &step, &f);
        if (IsAcceptedProbe(f, bPassThrough))
            return take(step);
        if (!bHasFallback && !(f & TB_BLOCKING))
        {
            fallback = step;
            bHasFallback = true;
        }
    }
    if (bHasFallback)
        return take(fallback);
    for (const double dLength : {dSpeed, dSpeed + 5.0, dSpeed + 11.0})
        for (const int32_t nAngle : {90 * nSide, -90 * nSide, 135 * nSide, -135 * nSide, 180})
        {
            ProbeStep(desired, nAngle, dLength, &step, &f);
            if (!(f & TB_BLOCKING))
                return take(step);
        }
    m_dwPending |= PENDING_SNAP;
    m_vVelocity = CVector2d();
    return false;
}
