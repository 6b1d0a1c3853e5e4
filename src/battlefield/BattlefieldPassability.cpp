// Occupancy and passability: whether an area is free, where the nearest passable point is,
// whether a line can be walked, where a gate roof is, and where a defence point can stand.
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainFootprints.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <algorithm>

namespace
{
// Table entries that give no answer.
constexpr int16_t TABLE_NO_ANSWER = -10000;
constexpr int16_t TABLE_NO_ANSWER_2 = -1;
// The flag word's bits GetRectBlockFlags reads and adds.
constexpr DWORD FLAG_ENEMY_IN_A = 0x10;
constexpr DWORD FLAG_BLOCKED_SPACE = 0x8000;
constexpr DWORD FLAG_ON_GATE_ROOF = 0x4000000;
constexpr DWORD FLAG_GRID_BLOCKED = 0x1008000;
// Defence points walk in steps of this length, at most this many steps and rings.
constexpr int32_t DEFENCE_STEP = 5;
constexpr int32_t DEFENCE_WALK_STEPS = 100;
constexpr int32_t DEFENCE_RINGS = 99;
// Segments shorter than this are never blocked; the terrain search grows the segment's bounds.
constexpr int32_t SEGMENT_MIN_LENGTH = 8;
constexpr int32_t SEGMENT_MARGIN = 10;

bool IsGateRoofEdition()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_CIRN || edition == EDITION_YARV;
}

CPoint2i Scaled(const CPoint2i& v, int32_t n)
{
    return CPoint2i(v.x * n, v.y * n);
}
} // namespace

bool CBattlefield::GetNearestPassableFromTable(int32_t nTable, const CPoint2i& target, const CPoint2i& tc,
                                               CPoint2i* pResult) const
{
    int16_t x = 0, y = 0;
    if (!GetPathController().GetCellPair(nTable, tc, &x, &y))
        return false;
    const bool bNoAnswer =
        (x == TABLE_NO_ANSWER && y == TABLE_NO_ANSWER) || (x == TABLE_NO_ANSWER_2 && y == TABLE_NO_ANSWER_2);
    *pResult = bNoAnswer ? target : CPoint2i(x, y);
    return true;
}

CPoint2i CBattlefield::SearchEdgeForPassable(const CPoint2i& target, CPoint2i* pCell, int32_t nRight, int32_t nBottom,
                                             bool bStrict, bool* pbFound) const
{
    const CBattlePathController& controller = GetPathController();
    CPoint2i& tc = *pCell;
    *pbFound = false;
    if (tc.x <= 0 || tc.x >= nRight)
    {
        // Beside the field: walk the column up and down, keeping the target's own x; the ring
        // search after it starts from the clamped cell.
        tc.y = std::clamp(tc.y, 0, std::max(nBottom, 0));
        if (tc.y <= 0)
            return target;
        for (int32_t k = 1; tc.y + k - 1 <= nBottom; ++k)
            for (const CPoint2i& c : {CPoint2i(tc.x, tc.y - k), CPoint2i(tc.x, tc.y + k)})
                if (controller.IsPassableEx(c, bStrict))
                {
                    *pbFound = true;
                    return CPoint2i(target.x, controller.CellToWorld(c).y);
                }
        return target;
    }
    // Above or below the field: walk the row left and right, keeping the target's own y.
    for (int32_t k = 1; tc.x + k - 1 <= nRight; ++k)
        for (const CPoint2i& c : {CPoint2i(tc.x - k, tc.y), CPoint2i(tc.x + k, tc.y)})
            if (controller.IsPassableEx(c, bStrict))
            {
                *pbFound = true;
                return CPoint2i(controller.CellToWorld(c).x, target.y);
            }
    return target;
}

bool CBattlefield::SearchRingsForPassable(const CPoint2i& tc, int32_t nRings, bool bStrict, CPoint2i* pResult) const
{
    const CBattlePathController& controller = GetPathController();
    auto test = [&](int32_t dx, int32_t dy)
    {
        const CPoint2i cell(tc.x + dx, tc.y + dy);
        if (!controller.IsPassableEx(cell, bStrict))
            return false;
        *pResult = controller.CellToWorld(cell);
        return true;
    };
    for (int32_t n = 1; n <= nRings; ++n)
    {
        for (int32_t x = -n; x <= n - 1; ++x)
            if (test(x, -n))
                return true;
        for (int32_t y = -n; y <= n - 1; ++y)
            if (test(n, y))
                return true;
        for (int32_t x = n; x >= -n + 1; --x)
            if (test(x, n))
                return true;
        for (int32_t y = n; y >= -n + 1; --y)
            if (test(-n, y))
                return true;
    }
    return false;
}

CPoint2i CBattlefield::GetNearestPassablePoint(const CPoint2i& ptTarget, const CBattlefieldUnit* pUnit, int32_t nRadius,
                                               int32_t, bool bStrict) const
{
    const CBattlePathController& controller = GetPathController();
    const CSize2i& cellSize = controller.GetCellSize();
    if (cellSize.cx <= 0 || cellSize.cy <= 0)
        return ptTarget;
    CPoint2i tc = controller.WorldToCell(ptTarget);
    // Inside the last whole column and row, tested without dividing: for a width w of at least 0,
    // x <= w / cx - 1 holds just when (x + 1) cx <= w. Every unit's every move asks this.
    const bool bInside = tc.x >= 0 && tc.y >= 0 && (int64_t{tc.x} + 1) * cellSize.cx <= m_nWidth &&
                         (int64_t{tc.y} + 1) * cellSize.cy <= m_nHeight;
    CPoint2i result;
    // The mounted units' table is asked only inside the field: a unit beyond its edge (a column
    // marching on) is asked nothing of its kind.
    if (bInside && GetNearestPassableFromTable((pUnit && pUnit->IsMounted()) ? 1 : 0, ptTarget, tc, &result))
        return result;
    if (controller.IsPassableEx(tc, bStrict))
        return ptTarget;
    // Only the searches below read the radius: the table and the target's own cell answer most
    // calls (every unit's every move, beyond the map's edge too) without it.
    if (pUnit && nRadius == UNBOUNDED_RADIUS &&
        controller.IsPassableEx(controller.WorldToCell(pUnit->GetPosition()), bStrict))
        nRadius = MATH_RoundedDistance(pUnit->GetPosition(), ptTarget);
    const int32_t nRings = nRadius / cellSize.cx + 1;
    if (!bInside)
    {
        const int32_t nRight = m_nWidth / cellSize.cx - 1;
        const int32_t nBottom = m_nHeight / cellSize.cy - 1;
        bool bFound = false;
        result = SearchEdgeForPassable(ptTarget, &tc, nRight, nBottom, bStrict, &bFound);
        if (bFound)
            return result;
    }
    if (SearchRingsForPassable(tc, nRings, bStrict, &result))
        return result;
    return pUnit ? pUnit->GetPosition() : CPoint2i(NOWHERE, NOWHERE);
}

CPoint2i CBattlefield::GetPassablePoint(const CPoint2i& ptTarget, const void*, int32_t nRadius) const
{
    return GetNearestPassablePoint(ptTarget, nullptr, nRadius, 0, true);
}

CPoint2i CBattlefield::GetPassablePointEx(const CPoint2i& ptTarget, const void*, int32_t nRadius, int32_t) const
{
    return GetNearestPassablePoint(ptTarget, nullptr, nRadius, 0, true);
}

bool CBattlefield::IsRectBlocked(const CRect2i& rc) const
{
    const CBattlePathController& controller = GetPathController();
    const CPoint2i from = controller.WorldToCell(rc.GetTopLeft());
    const CPoint2i to = controller.WorldToCell(rc.GetBottomRight());
    return controller.IsAnyCellBlocked(from.x, from.y, to.x, to.y);
}

int32_t CBattlefield::CountBlockedCells(const CRect2i& rc) const
{
    const CBattlePathController& controller = GetPathController();
    const CPoint2i from = controller.WorldToCell(rc.GetTopLeft());
    const CPoint2i to = controller.WorldToCell(rc.GetBottomRight());
    int32_t nBlocked = 0;
    for (int32_t x = from.x; x <= to.x; ++x)
        for (int32_t y = from.y; y <= to.y; ++y)
            nBlocked += controller.IsPassable(CPoint2i(x, y)) ? 0 : 1;
    return nBlocked;
}

bool CBattlefield::IsRectOccupied(const CRect2i& rc, const CBattlefieldUnit* pUnit) const
{
    bool bOccupied = false;
    ForEachCell(rc, [&](const CBattlefieldCell& cell) { bOccupied = bOccupied || cell.IsRectOccupied(rc, pUnit); });
    if (bOccupied)
        return true;
    if (pUnit && GetGateRoofAt(pUnit->GetPosition(), true, 1, 0))
        return false;
    return IsRectBlocked(rc);
}

DWORD CBattlefield::GetRectBlockFlags(const CRect2i& rc, const CBattlefieldUnit* pUnit) const
{
    SCellRange range;
    return GetRectBlockFlags(rc, pUnit, &range);
}

DWORD CBattlefield::GetRectBlockFlags(const CRect2i& rc, const CBattlefieldUnit* pUnit, SCellRange* pRange) const
{
    DWORD w = 0;
    GetCellRange(rc, &pRange->x0, &pRange->x1, &pRange->y0, &pRange->y1);
    const int32_t x0 = pRange->x0, x1 = pRange->x1, y0 = pRange->y0, y1 = pRange->y1;
    // A unit beyond the field's edge covers no cell and is asked nothing.
    if (x0 <= x1 && y0 <= y1 && x0 < m_nColumns && y0 < m_nRows)
    {
        const CBattlefieldCell::SMover mover = CBattlefieldCell::MakeMover(pUnit);
        ForEachCellInRange(x0, x1, y0, y1,
                           [&](const CBattlefieldCell& cell) { w |= cell.GetCollisionFlags(rc, mover); });
    }
    const bool bMayBeOnGrid = !pUnit || !(w & FLAG_ON_GATE_ROOF) || pUnit->IsMounted();
    if (bMayBeOnGrid && !(w & (FLAG_BLOCKED_SPACE | FLAG_ENEMY_IN_A)) && IsRectBlocked(rc))
        w |= FLAG_GRID_BLOCKED;
    return w;
}

CPoint2i CBattlefield::FindFreeSpotNear(const CPoint2i& pt) const
{
    const int32_t h = FREE_SPOT_SIZE / 2;
    const CRect2i first(pt.x - h, pt.y - h, pt.x + h, pt.y + h);
    CRect2i rc = first;
    int32_t n = 0;
    while (IsRectOccupied(rc, nullptr))
    {
        n += 3;
        // Ground without a free square near the point must not hold the battle up.
        if (n > FREE_SPOT_MAX_OFFSET)
            return pt;
        const CPoint2i offset = MATH_RandomPointInRect(CRect2i(-n, -n, n, n), 0, "Battlefield.cpp", 2454);
        rc = first.GetOffsetBy(offset);
    }
    return rc.GetCenter();
}

bool CBattlefield::IsPassableCellWorld(const CPoint2i& pt) const
{
    return GetPathController().IsPassableWorld(pt);
}

bool CBattlefield::TryPlaceUnit(const CRect2i& rcRelative, const CPoint2i& pt, CBattlefieldUnit* pUnit)
{
    const CRect2i rc = rcRelative.GetOffsetBy(pt);
    if (IsRectOccupied(rc, pUnit))
        return false;
    for (const CPoint2i& corner : {pt, CPoint2i(rc.left, rc.top), CPoint2i(rc.right, rc.top),
                                   CPoint2i(rc.left, rc.bottom), CPoint2i(rc.right, rc.bottom)})
        if (!IsPassableCellWorld(corner))
            return false;
    if (GetNearestPassablePoint(pt, nullptr, UNBOUNDED_RADIUS, 0, true) != pt)
        return false;
    // The unit leaves the cells of its earlier place as it takes the new one.
    UpdateUnitCells(rc, pUnit);
    return true;
}

bool CBattlefield::IsLineBlocked(const CPoint2i& ptFrom, const CPoint2i& ptTo, int32_t nKind, bool bWorld) const
{
    // The line first: it is the cheaper test, and a blocked line needs no look at the gate roofs.
    if (GetPathController().IsLineBlocked(ptFrom, ptTo, bWorld))
        return true;
    return nKind == 1 && GetGateRoofAt(ptFrom, false, 2, 16);
}

bool CBattlefield::IsSegmentBlockedByTerrain(const CPoint2i& ptFrom, const CPoint2i& ptTo) const
{
    if (MATH_IsWithinDistance(ptFrom, ptTo, SEGMENT_MIN_LENGTH))
        return false;
    CRect2i bounds(std::min(ptFrom.x, ptTo.x), std::min(ptFrom.y, ptTo.y), std::max(ptFrom.x, ptTo.x),
                   std::max(ptFrom.y, ptTo.y));
    bounds.Inflate(SEGMENT_MARGIN, SEGMENT_MARGIN);
    CBattlefieldTerrainList blocking;
    GetBlockingTerrainInRect(bounds, &blocking);
    // The segment test walks from the point with the smaller x.
    const bool bOrdered = ptFrom.x <= ptTo.x;
    const CPoint2i& p1 = bOrdered ? ptFrom : ptTo;
    const CPoint2i& p2 = bOrdered ? ptTo : ptFrom;
    for (const CBattlefieldTerrain* pTerrain : blocking)
    {
        CRect2iList rects;
        pTerrain->GetFootprintRects(&rects, CBattlefieldTerrain::STATE_BASE, 1);
        for (const CRect2i& rect : rects)
            if (MATH_SegmentIntersectsRect(p1, p2, rect))
                return true;
    }
    return false;
}

CBattlefieldTerrain* CBattlefield::GetGateRoofAt(const CPoint2i& pt, bool bDetailed, int32_t nMode,
                                                 int32_t nMargin) const
{
    if (!IsGateRoofEdition())
        return nullptr;
    const CRect2i q(pt.x - nMargin, pt.y - nMargin, pt.x + nMargin, pt.y + nMargin);
    // CRect2i::Intersects, inline (edges touching count): every line test of a foot unit asks.
    auto meetsSquare = [&q](const CRect2i& rc)
    {
        return std::max(rc.left, q.left) <= std::min(rc.right, q.right) &&
               std::max(rc.top, q.top) <= std::min(rc.bottom, q.bottom);
    };
    // A terrain object of the map keeps the bounds; any other object works them out.
    auto boundsOf = [](const CBattlefieldTerrain& terrain)
    {
        const CTerrain* pObject = CTerrain::From(&terrain);
        return pObject ? pObject->GetGateRoofBounds() : terrain.GetFootprintBounds(CBattlefieldTerrain::STATE_BASE, 2);
    };
    for (CBattlefieldTerrain* pTerrain : m_aTerrainViews[3])
    {
        if (!pTerrain->IsGateRoof() || !meetsSquare(boundsOf(*pTerrain)))
            continue;
        if (!bDetailed)
            return pTerrain;
        if (nMode == 1)
        {
            // On the roof means between its side walls: the foot footprints, narrowed across the
            // gate's axis by the margin, must all miss the square.
            const int32_t nDirection = pTerrain->GetFacing().GetDirection4();
            CRect2iList scratch;
            for (CRect2i rect : TERRAIN_ReadFootprintRects(*pTerrain, CBattlefieldTerrain::STATE_BASE, 1, &scratch))
            {
                if (nDirection == 0 || nDirection == 2)
                    rect.Deflate(nMargin, 0);
                else
                    rect.Deflate(0, nMargin);
                if (rect.Intersects(q))
                    return nullptr;
            }
            return pTerrain;
        }
        return pTerrain->GetWalkwayRects().ContainsPoint(pt, true) ? pTerrain : nullptr;
    }
    return nullptr;
}

CPoint2i CBattlefield::FixDefensePoint(const CPoint2i& pt, const CBattlefieldTerrain* pTerrain) const
{
    if (IsPassableCellWorld(pt))
        return pt;
    if (pTerrain && pTerrain->IsOriented())
    {
        CPoint2i step;
        step.SetFromOrientation(pTerrain->GetFacing(), DEFENCE_STEP, true);
        for (int32_t i = 1; i <= DEFENCE_WALK_STEPS; ++i)
        {
            const CPoint2i p = pt - Scaled(step, i);
            if (!m_WorldRect.Contains(p))
                break;
            if (IsPassableCellWorld(p))
                return p;
        }
    }
    CPoint2i directions[8];
    for (int32_t k = 0; k < 8; ++k)
        directions[k].SetFromOrientation(COrientation(8, k), DEFENCE_STEP, true);
    bool bLastInside = true;
    for (int32_t i = 1; i <= DEFENCE_RINGS && bLastInside; ++i)
        for (int32_t k = 0; k < 8; ++k)
        {
            const CPoint2i p = pt - Scaled(directions[k], i);
            const bool bInside = m_WorldRect.Contains(p);
            if (k == 7)
                bLastInside = bInside;
            if (bInside && IsPassableCellWorld(p))
                return p;
        }
    LOG_Message(75, "Invalid Pt at (%d, %d)\n", pt.x, pt.y);
    return pt;
}
