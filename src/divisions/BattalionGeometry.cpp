// Where a battalion stands: its units' mean position and rectangles, the facing it will have at
// its order's target, the spacing of its formation, the numbering of its units, and the leash that
// keeps it from straying from its order's target.
#include "divisions/Battalion.h"

#include "battlefield/Battlefield.h"
#include "battlefield/TerrainList.h"
#include "divisions/DivAction.h"
#include "divisions/DivFormation.h"
#include "divisions/DivisionGeometry.h"
#include "divisions/PositionMean.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"
#include "foundation/Vector2d.h"
#include "units/Unit.h"

#include <algorithm>
#include <climits>

namespace
{
// The formation spacing factor of each battalion type.
constexpr double FORMATION_SCALE_BY_TYPE[8] = {1.25, 1.25, 2.4, 1.0, 5.0, 1.0, 1.0, 3.0};
// The editions whose far-from-target test looks at the division's route and hold.
constexpr DWORD EDITION_MASK_ROUTE_MARGIN = 0x700000;
// Order types that use the near margin when the army's set-up flag is set.
constexpr int32_t ORDER_TYPES_NEAR_MARGIN = 0x280;

bool IsInPlace(const CUnit& unit)
{
    return unit.m_nRegroupDelay == 0 && !unit.m_bEliminated;
}

inline void ExtendBounds(CRect2i& rect, const CPoint2i& point)
{
    rect.left = std::min(rect.left, point.x);
    rect.top = std::min(rect.top, point.y);
    rect.right = std::max(rect.right, point.x);
    rect.bottom = std::max(rect.bottom, point.y);
}

// The nearest passable point to the mean, or to the last centre when nobody is in place. The mean
// is taken by value: a walk's own sums are then never seen from outside it, and stay in registers
// over the units instead of going to memory at every unit.
CPoint2i PassableCentre(const CBattlefield* pField, CPositionMean mean, const CPoint2i& last)
{
    const CPoint2i centre = mean.IsEmpty() ? last : mean.Get();
    if (!pField)
        return centre;
    return pField->GetNearestPassablePoint(centre, nullptr, 10000, 0, false);
}

// The footprint points of the battlefield's terrain objects (the structures of the map among them)
// inside the rectangle.
int32_t CountTerrainFootprintPoints(const CBattlefield& field, const CRect2i& rect)
{
    // The thread's scratch list: every battalion asks whether it stands on open ground.
    CTerrainList& terrain = SCRATCH_GetList<CTerrainList, SCRATCH_OPEN_GROUND_TERRAIN>();
    for (CBattlefieldTerrain* pEntry : field.GetTerrainObjects())
        if (CTerrain* pObject = CTerrain::From(pEntry))
            terrain.AddTail(pObject);
    return terrain.CountFootprintPointsInRect(rect);
}
} // namespace

CPoint2i CBattalion::GetLeaderPosition() const
{
    const CUnit* pLeader = m_Units.GetUnit(0, false, true);
    return pLeader ? pLeader->GetPosition() : NO_POINT;
}

CPoint2i CBattalion::GetMeanPosition(const CUnitList& list, bool bIncludeEliminated)
{
    CPositionMean mean;
    for (const CUnit* pUnit : list)
    {
        if (CPositionMean::Counts(*pUnit, bIncludeEliminated))
            mean.Add(pUnit->GetPosition());
    }
    return mean.GetOrNone();
}

CPoint2i CBattalion::GetMeanUnitPosition(bool bIncludeEliminated) const
{
    return GetMeanPosition(m_Units, bIncludeEliminated);
}

CPoint2i CBattalion::GetUnitsCentre() const
{
    CPositionMean mean;
    for (const CUnit* pUnit : m_Units)
    {
        if (IsInPlace(*pUnit))
            mean.Add(pUnit->GetPosition());
    }
    return PassableCentre(m_pBattlefield, mean, m_ptPosition);
}

CPoint2i CBattalion::GetUnitsCentre(SStepTally& tally) const
{
    CPositionMean mean;
    int32_t nAble = 0, nAlive = 0, nRunning = 0;
    for (const CUnit* pUnit : m_Units)
    {
        const bool bAlive = pUnit->m_bAlive;
        nAlive += bAlive;
        nRunning += bAlive && pUnit->m_bRunning;
        if (!IsInPlace(*pUnit))
            continue;
        mean.Add(pUnit->GetPosition());
        nAble += bAlive;
    }
    tally.nAble = nAble;
    tally.nAlive = nAlive;
    tally.nRunning = nRunning;
    return PassableCentre(m_pBattlefield, mean, m_ptPosition);
}

CRect2i CBattalion::GetBattalionOccupiedRect() const
{
    CRect2i rect(INT_MAX, INT_MAX, 0, 0);
    for (const CUnit* pUnit : m_Units)
    {
        if (!pUnit->m_bActive || !IsInPlace(*pUnit))
            continue;
        ExtendBounds(rect, pUnit->GetPosition());
    }
    LogEmptyOccupiedRect(rect);
    return rect;
}

void CBattalion::LogEmptyOccupiedRect(const CRect2i& rect) const
{
    if (rect == CRect2i(0, 0, 0, 0))
        LOG_Message(75, "GetBattalionOccupiedRect retruns null. Army %d, Div %d, Batt %d\n", m_nArmyIndex,
                    m_nDivisionNo, m_nBattalionNo);
}

CRect2i CBattalion::GetBattalionConcentrationRect() const
{
    if (m_bEliminated)
        return CRect2i(0, 0, 0, 0);
    // One walk for the mean, the able count and the occupied rectangle: the active units in place
    // give the mean and the rectangle, the living ones in place the count.
    // The rectangle's edges are gathered in plain values: the rectangle itself is handed on by
    // reference below, and would otherwise be kept in memory at every unit.
    CPositionMean mean;
    int32_t nLeft = INT_MAX, nTop = INT_MAX, nRight = 0, nBottom = 0;
    int32_t nAble = 0;
    for (const CUnit* pUnit : m_Units)
    {
        if (!IsInPlace(*pUnit))
            continue;
        nAble += pUnit->m_bAlive;
        if (!pUnit->m_bActive)
            continue;
        const CPoint2i position = pUnit->GetPosition();
        mean.Add(position);
        nLeft = std::min(nLeft, position.x);
        nTop = std::min(nTop, position.y);
        nRight = std::max(nRight, position.x);
        nBottom = std::max(nBottom, position.y);
    }
    const CRect2i occupied(nLeft, nTop, nRight, nBottom);
    CPoint2i centre = m_nUnitCount > 3 ? mean.GetOrNone() : GetLeaderPosition();
    if (nAble == 0)
    {
        LOG_Message(75, "Battalion has no units left, but still in the battlefield. Army %d Div %d Batt %d\n",
                    m_nArmyIndex, m_nDivisionNo, m_nBattalionNo);
        return CRect2i(0, 0, 0, 0);
    }
    LogEmptyOccupiedRect(occupied);
    int32_t nHalf = nAble * (m_nBattalionType == 2 ? 20 : 15);
    CRect2i square(centre.x - nHalf, centre.y - nHalf, centre.x + nHalf, centre.y + nHalf);
    CRect2i rect = square.GetIntersection(occupied);
    if (rect == CRect2i(0, 0, 0, 0))
    {
        LOG_Message(75,
                    "CBattallion::GetBattalionConcentrationRect(): Battalion rect has no intersection. Army %d Div "
                    "%d Batt %d\n",
                    m_nArmyIndex, m_nDivisionNo, m_nBattalionNo);
        return square;
    }
    return rect;
}

COrientation CBattalion::GetExpectedFacing() const
{
    if (m_bArrivalReported)
        return m_Orientation;
    CPoint2i target = m_StandingOrder.m_ptTarget;
    if (target == NO_POINT)
        return m_Orientation;
    if (MATH_IsWithinDistance(m_ptPosition, target, 50))
        return m_StandingOrder.m_Facing;
    COrientation direction = COrientation::COrientationFromPoints(m_ptPosition, target);
    const CDivAction* pAction = m_pDivision ? m_pDivision->GetCurrentAction() : nullptr;
    COrientation slotFacing = m_Orientation;
    if (pAction && pAction->m_pFormation)
        slotFacing = pAction->m_pFormation->GetSlotFacing(m_nBattalionNo, direction);
    // Turning by less than two of eight directions (either way round) is not worth a new facing.
    int32_t nDelta = std::abs(slotFacing.GetDirection(8, false) - m_Orientation.GetDirection(8, false));
    return (nDelta < 2 || nDelta == 7) ? m_Orientation : slotFacing;
}

CPoint2i CBattalion::GetPointTowardsRect(const CRect2i& rect, double fFraction) const
{
    CVector2d towards(rect.GetCenter() - m_ptPosition);
    return m_ptPosition + CPoint2i::CPoint2iFromVector(towards * fFraction);
}

double CBattalion::GetFormationScale() const
{
    double fBase = (m_pDivision && m_nDivisionNo == 0) ? 0.9 : 1.25;
    bool bKnownType = m_nBattalionType >= 0 && m_nBattalionType <= 7;
    return fBase * (bKnownType ? FORMATION_SCALE_BY_TYPE[m_nBattalionType] : 1.0);
}

int32_t CBattalion::GetGroundClass() const
{
    return (m_dwStatusFlags & STATUS_WALL) ? CUnitList::GROUND_WALL : CUnitList::GROUND_LOW;
}

void CBattalion::UpdateWallFlag()
{
    if (!m_pBattlefield)
        return;
    bool bWall = m_pDivision && m_pDivision->GetGroundClass() == CUnitList::GROUND_WALL;
    if (bWall)
        m_dwStatusFlags |= STATUS_WALL;
    else
        m_dwStatusFlags &= ~STATUS_WALL;
    for (CUnit* pUnit : m_Units)
    {
        if (bWall)
            pUnit->m_dwState |= CUnit::STATE_ON_WALL;
        else
            pUnit->m_dwState &= ~CUnit::STATE_ON_WALL;
    }
}

void CBattalion::RenumberUnits()
{
    int32_t nLost = m_nUnitCount - 1;
    int32_t nInFight = -1;
    for (CUnit* pUnit : m_Units)
        pUnit->m_nUnitNo = pUnit->m_bEliminated ? ++nLost : ++nInFight;
}

bool CBattalion::IsAtActionTarget() const
{
    if (!m_RouteLegs.IsEmpty() || !m_PendingOrders.IsEmpty() || m_bResumeStandingOrder)
        return false;
    int64_t dx = static_cast<int64_t>(m_ptPosition.x) - m_Action.m_ptTarget.x;
    int64_t dy = static_cast<int64_t>(m_ptPosition.y) - m_Action.m_ptTarget.y;
    return dx * dx + dy * dy <= 10000;
}

bool CBattalion::IsAwayFromOrderTarget() const
{
    return !MATH_IsWithinDistance(GetMeanUnitPosition(false), m_StandingOrder.m_ptTarget, 200);
}

int32_t CBattalion::GetLeashBase(int32_t nOrderType, int32_t nBattalionType)
{
    switch (nOrderType)
    {
    case 1:
        return 500;
    case 2:
    case 4:
    case 0x20000:
        return nBattalionType == 2 ? 600 : (nBattalionType == 7 ? 800 : 450);
    case 8:
    case 16:
    case 256:
    case 0x10000:
        return 300;
    case 32:
    case 64:
    case 128:
    case 1024:
    case 4096:
        return 100;
    case 512:
    case 2048:
        return 250;
    default:
        return 0;
    }
}

void CBattalion::UpdateLeashDistance()
{
    m_nLeashDistance = static_cast<int32_t>(GetLeashBase(m_StandingOrder.m_nType, m_nBattalionType) * 1.25);
}

bool CBattalion::IsFarFromOrderTarget() const
{
    bool bNearMargin = false;
    if (g_dwEditionFlags & EDITION_MASK_ROUTE_MARGIN)
        bNearMargin = !(m_pDivision && (m_pDivision->HasAssaultRoute() || m_pDivision->IsHoldingAction()));
    else
        bNearMargin = !(m_pArmy && m_pArmy->HasSetupFlag()) ||
                      !(m_pDivision && (m_pDivision->GetOrderType() & ORDER_TYPES_NEAR_MARGIN));
    if (!m_pBattlefield)
        return false;
    return GetLeashRouteLength() > m_nLeashDistance + (bNearMargin ? 50 : 500);
}

int32_t CBattalion::GetLeashRouteLength() const
{
    const CPoint2i& target = m_StandingOrder.m_ptTarget;
    if (!m_bLeashLengthKnown || m_nLeashLengthFrame != g_nFrame || m_ptLeashLengthFrom != m_ptPosition ||
        m_ptLeashLengthTo != target)
    {
        m_nLeashLength = m_pBattlefield->GetUnitPathLength(m_ptPosition, target);
        m_bLeashLengthKnown = true;
        m_nLeashLengthFrame = g_nFrame;
        m_ptLeashLengthFrom = m_ptPosition;
        m_ptLeashLengthTo = target;
    }
    return m_nLeashLength;
}

bool CBattalion::IsPointBeyondLeash(const CPoint2i& point, int32_t nMargin) const
{
    if (!m_pBattlefield)
        return false;
    CPoint2i passable = m_pBattlefield->GetPassablePointEx(point, this, 10000, 0);
    return m_pBattlefield->GetUnitPathLength(passable, m_StandingOrder.m_ptTarget) > m_nLeashDistance + nMargin;
}

bool CBattalion::IsOnOpenGround() const
{
    if ((m_pDivision && m_pDivision->HasAssaultRoute()) || m_nUnitCount <= 3)
        return false;
    CRect2i rect = GetBattalionConcentrationRect();
    if (!m_pBattlefield)
        return true;
    if (m_nDivisionNo == 0 && m_pArmy && m_pArmy->HasSetupFlag())
        return CountTerrainFootprintPoints(*m_pBattlefield, rect) <= 10;
    rect.Inflate(200, 200);
    return CountTerrainFootprintPoints(*m_pBattlefield, rect) <= 3;
}
