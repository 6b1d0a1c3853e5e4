// How a unit changes place: its position in the cell grid, its speed on the ground under it, the
// terrain step that respects walls and gates, and the small tests around arrival.
#include "units/Unit.h"

#include "battlefield/Battlefield.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"
#include "units/UnitTerrainConstants.h"

#include <algorithm>
#include <cmath>

namespace
{
// The editions with walls, gates and gate roofs of their own.
constexpr DWORD EDITIONS_OWN = 0x700000;

// Terrain bits of a rectangle that the movement tests, besides those of units/UnitTerrainConstants.h.
constexpr DWORD TB_ENEMY = 0x10;
constexpr DWORD TB_MOUNTED_BLOCK = 0x80;
constexpr DWORD TB_BLOCKED = 0x8000;
constexpr DWORD TB_SLOW_GROUND = 0x20000;

// The kinds of a gate roof object.
constexpr DWORD GATE_ROOF_KINDS = 0x20004;
// The unit's state bit while it stands inside a gate roof.
constexpr DWORD STATE_INSIDE_GATE_ROOF = 0x100;
// A unit farther than this from the path map's free ground stands off it (squared).
constexpr uint64_t OFF_PATH_MAP_DISTANCE2 = 399;
// Steps inside one block of this side never ask the battlefield for terrain bits.
constexpr int32_t PROBE_BLOCK = 16;

bool HasOwnFeatures()
{
    return (g_dwEditionFlags & EDITIONS_OWN) != 0;
}

CRect2i PointRect(const CPoint2i& pt)
{
    return CRect2i(pt.x, pt.y, pt.x, pt.y);
}

// Which side of a gate roof the point lies on, by the roof's four-way facing.
bool IsInsideGateRoof(const CBattlefieldTerrain& roof, const CPoint2i& pt)
{
    const CPoint2i at = roof.GetPosition();
    switch (roof.GetFacing().GetDirection4())
    {
    case 0:
        return pt.y >= at.y;
    case 1:
        return pt.x <= at.x;
    case 2:
        return pt.y <= at.y;
    default:
        return pt.x >= at.x;
    }
}
// The nearest passable point takes one way for every point of a cell (the cell, the unit's kind
// and the path map decide it, not the point within the cell). Each way gives either the point
// asked; or one point for the whole cell (a table entry, a cell found by the ring search, the
// unit's own place); or, along the field's edge, one coordinate of the point asked and the other
// of a cell found. Two points of the cell that differ in both coordinates and each get themselves
// back (pt has) have therefore taken the first way, which gives every point of the cell itself.
bool IsOwnStandingCell(const CBattlefield& field, const CUnit& unit, const CPoint2i& pt, const CPoint2i& cell)
{
    // A point of a damaged file at the end of the int range has no neighbour to test.
    if (pt.x <= INT32_MIN + 1 || pt.x >= INT32_MAX - 1 || pt.y <= INT32_MIN + 1 || pt.y >= INT32_MAX - 1)
        return false;
    const CBattlePathController& controller = field.GetPathController();
    for (const CPoint2i& step : {CPoint2i(1, 1), CPoint2i(-1, -1), CPoint2i(1, -1), CPoint2i(-1, 1)})
    {
        const CPoint2i other = pt + step;
        if (controller.WorldToCell(other) == cell)
            return field.GetNearestPassablePoint(other, &unit, NEAREST_SEARCH_LIMIT, 0, true) == other;
    }
    return false;
}

bool SameRect(const CRect2i& a, const CRect2i& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// What the move test worked out for the rectangle it tested.
struct STested
{
    CRect2i rc;
    CBattlefield::SCellRange range;
};

// The move itself, with the position already rounded: the move test rounds it once for both, and
// gives the cell range of the rectangle it tested (null: none), which the unit most often takes.
// In line: nearly every unit makes one move test a step, and the call cost as much as the move.
[[gnu::always_inline]] inline void PlaceAt(CUnit& unit, const CVector2d& position, const CPoint2i& pt,
                                           bool bUpdateCells, bool bUseFootprint, const STested* pTested = nullptr)
{
    if (bUpdateCells && pt != unit.m_ptPosition && unit.m_pBattlefield)
    {
        const CRect2i rc = (bUseFootprint ? unit.m_rcFootprint : unit.m_rcReach).GetOffsetBy(pt);
        if (pTested && SameRect(rc, pTested->rc))
            unit.m_pBattlefield->UpdateUnitCellsInRange(rc, pTested->range, &unit);
        else
            unit.m_pBattlefield->UpdateUnitCells(rc, &unit);
    }
    if (unit.m_ptPrevPosition == CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT))
    {
        unit.m_ptPrevPosition = unit.m_ptPosition;
        unit.m_vPrevPosition = unit.m_vPosition;
    }
    unit.m_ptPosition = pt;
    unit.m_vPosition = position;
}
} // namespace

void CUnit::SetPosition(const CVector2d& position, bool bUpdateCells, bool bUseFootprint)
{
    PlaceAt(*this, position, CPoint2i::CPoint2iFromVector(position), bUpdateCells, bUseFootprint);
}

bool CUnit::Place(CBattlefield* pBattlefield, const CPoint2i& position, const COrientation& facing)
{
    m_pBattlefield = pBattlefield;
    m_Facing.SetAngle(facing.GetAngle());
    m_InitialFacing.SetAngle(facing.GetAngle());
    SetPosition(CVector2d(position), false, false);
    return true;
}

double CUnit::GetWaterLevel() const
{
    if (!m_pBattlefield)
        return 0.0;
    // The step clears the cached level; a wader moving before any unit's height is taken this step
    // takes it from its water, as the height update would.
    bool bInWater = true;
    return m_pBattlefield->m_dSharedHeight != 0.0 ? m_pBattlefield->m_dSharedHeight
                                                  : m_pBattlefield->GetSharedHeight(FindWaterUnder(&bInWater));
}

void CUnit::SetSpeedFactor(double dFactor)
{
    double dBase = m_fMaxSpeed;
    // A leader walks no faster than the first of its men, so that they keep up.
    const CUnitList* pUnits = m_pBattalion ? m_pBattalion->GetUnitList() : nullptr;
    if (m_nUnitNo == 0 && pUnits)
        for (const CUnit* pOther : *pUnits)
            if (pOther != this)
            {
                dBase = pOther->m_fMaxSpeed;
                break;
            }
    double dTarget = std::min(dBase, m_fMaxSpeed) * dFactor;
    if (m_fSlope > 0.5)
        dTarget -= 1.0;
    if (m_fSlope < -0.5)
        dTarget += 1.0;
    if (m_bInWater)
    {
        const double dDepth = GetWaterLevel() - m_fAltitude;
        if (dDepth > 20.0)
            dTarget *= 0.1;
        else if (dDepth > 12.0)
            dTarget *= 0.25;
        else if (dDepth > 6.0)
            dTarget *= 0.5;
        else if (dDepth > 0.0)
            dTarget *= 0.7;
    }
    else if (m_dwTerrainFlags & TB_SLOW_GROUND)
        dTarget *= 0.075;
    if (m_nFatigue > 4000)
        dTarget *= 4000.0 / m_nFatigue;
    if (dTarget <= m_fSpeed)
        m_fSpeed = dTarget;
    else
        m_fSpeed = std::min(dTarget, m_fSpeed + (m_fSlope > 0.0 ? 0.5 : 1.5));
    m_fSpeed = std::max(m_fSpeed, HasOwnFeatures() ? 0.6666 : 1.0);
}

void CUnit::SetMoveTarget(int8_t nAnimFirst, int8_t nAnimLast, int32_t nStepFatigue, const CPoint2i& destination,
                          bool bBackwards)
{
    m_Action.m_bMove = true;
    m_Action.m_bMoveFlag = bBackwards;
    m_Action.m_nAnimFirst = nAnimFirst;
    m_Action.m_nAnimLast = nAnimLast;
    m_Action.m_nStepFatigue = nStepFatigue;
    m_Action.m_ptDestination = destination;
}

void CUnit::UpdateArriveRadius()
{
    m_nArriveRadius = IsMountedKind() ? 10 : 6;
    // A crowded unit that keeps failing to reach the point settles for coming near it.
    if (m_nStuckCount >= 5 && m_nStuckCount <= 21)
        m_nArriveRadius += 3 * m_nStuckCount - 15;
    else if (m_nStuckCount >= 22)
        m_nArriveRadius += 50;
}

bool CUnit::IsNear(const CPoint2i& point, int32_t nDistance, bool bPlusArriveRadius) const
{
    return MATH_IsWithinDistance(m_ptPosition, point, nDistance + (bPlusArriveRadius ? m_nArriveRadius : 0));
}

bool CUnit::IsAtDestination(bool bIgnoreHeight, bool bCheckFacing) const
{
    const CPoint2i& dest = m_Action.m_ptDestination;
    const bool bExact = m_ptPosition == dest;
    if (!bExact && !MATH_IsWithinDistanceXY(m_ptPosition.x, m_ptPosition.y, dest.x, dest.y, m_nArriveRadius))
        return false;
    if (bCheckFacing && !IsFacing(m_DesiredFacing))
        return false;
    if (bIgnoreHeight || bExact || !m_pBattlefield)
        return true;
    const bool bStructures = (g_dwEditionFlags & EDITION_STRUCTURE_HEIGHTS) != 0;
    const double dGround = m_pBattlefield->GetAltitude(dest, true, bStructures, this, 1);
    return std::fabs(m_fAltitude - dGround) < m_nArriveRadius;
}

bool CUnit::IsAtOrderTarget() const
{
    return MATH_IsWithinDistance(m_ptPosition, m_NextOrder.m_ptTarget, 50);
}

bool CUnit::IsNearerOrderTarget(const CPoint2i& point, int32_t nMargin) const
{
    const CPoint2i& target = m_NextOrder.m_ptTarget;
    return MATH_IsWithinDistance(point, target, MATH_RoundedDistance(m_ptPosition, target) + nMargin);
}

bool CUnit::IsActionAheadOnOrder() const
{
    const CPoint2i& target = m_NextOrder.m_ptTarget;
    return MATH_RoundedDistance(m_Action.m_ptTarget, target) < MATH_RoundedDistance(m_ptPosition, target);
}

bool CUnit::UsesFootprintRect() const
{
    if (m_nStuckCount > 6)
        return false;
    // Actions 1, 2, 4, 6, 7, 8 and 10 take the footprint, and 5 on foot: every move asks this.
    constexpr uint32_t FOOTPRINT_ACTIONS =
        (1u << 1) | (1u << 2) | (1u << 4) | (1u << 6) | (1u << 7) | (1u << 8) | (1u << 10);
    const int32_t nAction = m_Action.GetType();
    if (static_cast<uint32_t>(nAction) < 32 && ((FOOTPRINT_ACTIONS >> nAction) & 1u))
        return true;
    return nAction == 5 && !IsMountedKind();
}

void CUnit::ProbeStep(const CVector2d& direction, int32_t nAngle, double dLength, CVector2d* pStep,
                      DWORD* pdwTerrainBits) const
{
    *pStep = CVector2d();
    *pdwTerrainBits = 0;
    if (direction.x == 0.0 && direction.y == 0.0)
        return;
    CVector2d step = direction;
    step.SetLength(dLength);
    if (HasOwnFeatures())
        step.RotateDegrees(nAngle);
    else
        step.Rotate(nAngle * 0.017453292519943295, true);
    *pStep = step;
    const CPoint2i q = CPoint2i::CPoint2iFromVector(m_vPosition + step);
    if (q.x / PROBE_BLOCK == m_ptPosition.x / PROBE_BLOCK && q.y / PROBE_BLOCK == m_ptPosition.y / PROBE_BLOCK)
        return;
    if (m_pBattlefield)
        *pdwTerrainBits =
            m_pBattlefield->GetRectBlockFlags((UsesFootprintRect() ? m_rcFootprint : m_rcReach).GetOffsetBy(q), this);
}

void CUnit::UpdateGateRoofSide(const CRect2i& rc)
{
    // The thread's scratch list: every move of a unit near a gate asks this.
    CBattlefieldTerrainList& roofs = SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_GATE_ROOFS>();
    CRect2i around = rc;
    around.Inflate(32, 32);
    m_pBattlefield->GetTerrainInRect(around, &roofs, GATE_ROOF_KINDS);
    for (const CBattlefieldTerrain* pRoof : roofs)
    {
        if ((pRoof->GetTypeBits() & GATE_ROOF_KINDS) != GATE_ROOF_KINDS)
            continue;
        const bool bInside = IsInsideGateRoof(*pRoof, m_ptPosition);
        m_dwState = bInside ? (m_dwState | STATE_INSIDE_GATE_ROOF) : (m_dwState & ~STATE_INSIDE_GATE_ROOF);
        if (IsDivisionLeader() && m_pDivision)
            m_pDivision->SetUnderGateRoof(bInside);
        else if (IsLeaderUnit() && m_pBattalion)
            m_pBattalion->SetUnderGateRoof(bInside);
        return;
    }
}

void CUnit::UpdatePathMapStanding(const CPoint2i& pt)
{
    // A unit pushed deep into ground the path map cannot enter takes no room, so that it can
    // leave it; once it stands on free ground again it takes its room back.
    const CPoint2i cell = m_pBattlefield->GetPathController().WorldToCell(pt);
    // The search reads the table of the unit's kind, mounted or not: the type decides it.
    const bool bOwnCell =
        m_pOwnStandingField == m_pBattlefield && m_ptOwnStandingCell == cell && m_nOwnStandingType == m_nUnitType;
    // In the remembered cell the nearest passable point is the point itself, at no distance.
    if (!bOwnCell)
    {
        const CPoint2i snapped = m_pBattlefield->GetNearestPassablePoint(pt, this, NEAREST_SEARCH_LIMIT, 0, true);
        if (MATH_SquaredDistance(snapped, pt) > OFF_PATH_MAP_DISTANCE2)
        {
            m_dwTerrainFlags |= TB_OFF_PATH_MAP;
            m_rcReach = CRect2i(0, 0, 0, 0);
            return;
        }
        if (snapped == pt && IsOwnStandingCell(*m_pBattlefield, *this, pt, cell))
        {
            m_pOwnStandingField = m_pBattlefield;
            m_ptOwnStandingCell = cell;
            m_nOwnStandingType = m_nUnitType;
        }
    }
    if ((m_dwPrevTerrainFlags & TB_OFF_PATH_MAP) && m_pBattlefield->GetPathController().IsPassableWorld(pt))
        m_rcReach = CRect2i(-3, -3, 3, 3);
}

bool CUnit::TryMoveTo(const CVector2d& position, bool bAllowObjects)
{
    if (!m_pBattlefield)
        return false;
    const CPoint2i pt = CPoint2i::CPoint2iFromVector(position);
    const bool bOwnRect = m_nStuckCount < 7 || m_nCombatLock > 0;
    // Asked once for the test and the move: only the terrain handling below changes what it reads.
    bool bFootprint = UsesFootprintRect();
    const CRect2i rc = bOwnRect ? (bFootprint ? m_rcFootprint : m_rcReach).GetOffsetBy(pt) : PointRect(pt);
    m_dwPrevTerrainFlags = m_dwTerrainFlags;
    STested tested;
    tested.rc = rc;
    m_dwTerrainFlags = m_pBattlefield->GetRectBlockFlags(rc, this, &tested.range);
    if (HasOwnFeatures())
    {
        if ((m_dwPrevTerrainFlags & TB_GATE_ROOF) && !(m_dwTerrainFlags & TB_GATE_ROOF))
            UpdateGateRoofSide(rc);
    }
    // In the remembered cell, and with the unit on the path map before, the standing stays as it is.
    const CPoint2i cell = m_pBattlefield->GetPathController().WorldToCell(pt);
    if (m_pOwnStandingField != m_pBattlefield || m_ptOwnStandingCell != cell || m_nOwnStandingType != m_nUnitType ||
        (m_dwPrevTerrainFlags & TB_OFF_PATH_MAP))
        UpdatePathMapStanding(pt);
    if (!HasOwnFeatures())
    {
        bAllowObjects = false;
        m_dwState &= ~STATE_INSIDE_GATE_ROOF;
        m_dwTerrainFlags &= ~TB_GATE_ROOF;
    }
    const DWORD w = m_dwTerrainFlags;
    const bool bThroughFriends = (w & TB_OFF_PATH_MAP) && (w & TB_FRIEND);
    const bool bBlocked = ((w & (TB_BLOCKED | TB_ENEMY)) && !bThroughFriends) || (w & TB_TERRAIN_AHEAD) ||
                          (IsMountedKind() && (w & TB_MOUNTED_BLOCK));
    if (!bAllowObjects && bBlocked)
    {
        if (w & TB_TERRAIN_AHEAD)
            HandleTerrainAhead();
        if (m_nStuckCount < INT8_MAX)
            ++m_nStuckCount;
        ++m_nBlockedCount;
        m_nBlockedFrames = 1000;
        return false;
    }
    if (!(m_dwState & (STATE_CLIMBS | STATE_FALLS)) && bAllowObjects)
    {
        HandleTerrainAhead();
        // The handling may change the action, and with it the rectangle the unit takes.
        bFootprint = UsesFootprintRect();
    }
    PlaceAt(*this, position, pt, true, bFootprint, &tested);
    m_nBlockedCount = 0;
    m_nLastTerrainFrame = g_nFrame;
    return true;
}

CPoint2i CUnit::FindEvasionPoint(int32_t nRadius, const CPoint2i& goal, int32_t nDistance)
{
    if (!m_pBattlefield)
        return m_ptPosition;
    CBattlefieldUnitList& allied = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_EVASION_ALLIED>();
    CBattlefieldUnitList& others = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_EVASION_OTHERS>();
    const CRect2i around(m_ptPosition.x - nRadius, m_ptPosition.y - nRadius, m_ptPosition.x + nRadius,
                         m_ptPosition.y + nRadius);
    m_pBattlefield->GetUnitsInRectBySide(around, &allied, &others, m_nArmyNo);
    bool abTaken[8] = {};
    for (const CBattlefieldUnitList* pList : {&allied, &others})
        for (const CBattlefieldUnit* pOther : *pList)
        {
            const CUnit* pUnit = CUnit::From(pOther);
            if (pUnit && pUnit != this && pUnit->m_bActive && pUnit->m_nHealth > 0)
                abTaken[COrientation(m_ptPosition, pUnit->m_ptPosition).GetDirection(8)] = true;
        }
    uint64_t nBest = static_cast<uint64_t>(nRadius) * static_cast<uint64_t>(nRadius);
    CPoint2i candidate(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    for (int32_t k = 0; k < 8; ++k)
    {
        if (abTaken[k])
            continue;
        CPoint2i offset;
        offset.SetFromOrientation(COrientation(8, k), nDistance, true);
        const CPoint2i pt = m_ptPosition + offset;
        if (m_pBattlefield->GetPathController().IsPassableWorld(pt) && MATH_SquaredDistance(pt, goal) < nBest)
        {
            nBest = MATH_SquaredDistance(pt, goal);
            candidate = pt;
        }
    }
    if (candidate == CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT))
    {
        const bool bLeft = RandomInRange(0, 1, __LINE__) == 0;
        COrientation side = m_Facing;
        side.Rotate(bLeft ? -90.0f : 90.0f);
        CPoint2i offset;
        offset.SetFromOrientation(side, nDistance, true);
        candidate = m_ptPosition + offset;
    }
    return m_pBattlefield->GetNearestPassablePoint(candidate, this, NEAREST_SEARCH_LIMIT, 0, true);
}
