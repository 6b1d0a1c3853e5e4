// The unit list's questions of all the units on a battlefield, answered from the cell grid: only the
// cells under the rectangle or the search circle are visited, so a query costs what lies near it,
// not the size of the battle.
#include "units/UnitList.h"

#include "battlefield/Battlefield.h"
#include "units/HalfOpenRect.h"
#include "units/Unit.h"

#include <algorithm>
#include <tuple>

namespace
{
// The cell of the grid that holds a point (clamped onto the field as the grid's ranges are).
void GetHomeCell(const CBattlefield& field, const CPoint2i& pt, int32_t* pX, int32_t* pY)
{
    // The inner max keeps the upper bound from falling below 0 on a field without width or height,
    // since std::clamp needs ordered bounds. With cells of 32 and a width of 640, x = 700 clamps
    // to 639 and gives column 19.
    const int32_t nSize = field.GetCellSize();
    *pX = std::clamp(pt.x, 0, std::max(field.GetWidth() - 1, 0)) / nSize;
    *pY = std::clamp(pt.y, 0, std::max(field.GetHeight() - 1, 0)) / nSize;
}

// Calls visit once for every unit whose position lies in a cell the rectangle covers.
template <class TVisit> void ForEachUnitNear(const CBattlefield& field, const CRect2i& rc, TVisit visit)
{
    // Without a grid nothing is visited, so the count comes out as 0 and the nearest searches
    // return null.
    if (!field.HasCellGrid())
        return;
    int32_t x0, x1, y0, y1;
    // Both ends of the range are inclusive, hence the <= in the loops.
    field.GetCellRange(rc, &x0, &x1, &y0, &y1);
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t y = y0; y <= y1; ++y)
        {
            const CBattlefieldCell* pCell = field.GetCell(x, y);
            if (!pCell)
                continue;
            for (int32_t a = 0; a < CBattlefieldCell::NUM_ARMIES; ++a)
                for (CBattlefieldUnit* pEntry : pCell->GetUnitList(a))
                {
                    // Every unit the battle puts on the grid is a CUnit.
                    CUnit* pUnit = static_cast<CUnit*>(pEntry);
                    // A unit can be listed in several cells, because it is entered by a rectangle
                    // and not by its point. Only the cell holding its position passes it on;
                    // without this test it would be counted once per cell.
                    int32_t hx, hy;
                    GetHomeCell(field, pUnit->m_ptPosition, &hx, &hy);
                    if (hx == x && hy == y)
                        visit(pUnit);
                }
        }
}

// Compares army first, then division, battalion and unit number. It settles equal distances, so
// the choice between differently ranked units does not hang on the order in which cells are
// visited.
auto RankOf(const CUnit& unit)
{
    return std::make_tuple(unit.m_nArmyNo, unit.m_nDivisionNo, unit.m_nBattalionNo, unit.m_nUnitNo);
}
} // namespace

int32_t CUnitList::CountInRectOnField(const CBattlefield& field, const CRect2i& rc)
{
    int32_t n = 0;
    ForEachUnitNear(field, rc,
                    [&](const CUnit* pUnit)
                    {
                        // The visited cells reach beyond the rectangle, so the position itself is
                        // still tested.
                        if (pUnit->m_bAlive && InHalfOpenRect(rc, pUnit->m_ptPosition))
                            ++n;
                    });
    return n;
}

// Returns the nearest active unit of any army, or null when none qualifies. A unit exactly at the
// radius still counts: with radius 100, an offset of (60, 80) gives 10000, which is not greater
// than the starting best.
CUnit* CUnitList::GetNearestUnitOnField(const CBattlefield& field, const CPoint2i& pt, int32_t nRadius,
                                        int32_t nMaxAttackers, bool bNeedFreeLine, const CRect2i& bounds)
{
    // A rectangle of four zeros means no bounds.
    const bool bBounded = bounds.left != 0 || bounds.top != 0 || bounds.right != 0 || bounds.bottom != 0;
    // Widened before multiplying: a radius of 50000 squares to 2500000000, too large for 32 bits.
    const int64_t nRadius2 = static_cast<int64_t>(nRadius) * nRadius;
    int64_t nBest2 = nRadius2;
    CUnit* pBest = nullptr;
    // The square around the circle only picks the cells; its corners fall to the distance test. At
    // radius 100 an offset of (90, 90) gives 16200 against 10000.
    const CRect2i circle(pt.x - nRadius, pt.y - nRadius, pt.x + nRadius, pt.y + nRadius);
    ForEachUnitNear(field, circle,
                    [&](CUnit* pUnit)
                    {
                        if (!pUnit->m_bActive)
                            return;
                        // With a maximum of 4, a division leader is full at 8 close attackers and
                        // a general at 12. A maximum of 0 rules out every unit.
                        int32_t nLimit = nMaxAttackers;
                        if (pUnit->IsGeneral())
                            nLimit = nMaxAttackers * 3;
                        else if (pUnit->IsDivisionLeader())
                            nLimit = nMaxAttackers * 2;
                        if (pUnit->m_lstCloseAttackers.GetCount() >= nLimit)
                            return;
                        if (bBounded && !InHalfOpenRect(bounds, pUnit->m_ptPosition))
                            return;
                        const int64_t dx = static_cast<int64_t>(pt.x) - pUnit->m_ptPosition.x;
                        const int64_t dy = static_cast<int64_t>(pt.y) - pUnit->m_ptPosition.y;
                        const int64_t d2 = dx * dx + dy * dy;
                        // At equal distance the higher rank tuple replaces the lower one.
                        if (d2 > nBest2 || (d2 == nBest2 && pBest && RankOf(*pUnit) < RankOf(*pBest)))
                            return;
                        // Tested before the best is updated, so a unit behind a blocked line
                        // cannot displace a farther one that can be reached. Coming last, it also
                        // traces lines only for units that would win.
                        if (bNeedFreeLine)
                        {
                            if (pUnit->m_fSighting <= 0.0f)
                                return;
                            const int32_t nGround = (pUnit->m_dwState & CUnit::STATE_ON_WALL) ? 2 : 1;
                            if (field.IsLineBlocked(pt, pUnit->m_ptPosition, nGround, true))
                                return;
                        }
                        pBest = pUnit;
                        nBest2 = d2;
                    });
    return pBest;
}

// Stricter than the search above: a candidate must be alive, have health left and be active, and
// one exactly at the radius is refused. A radius of 0 therefore finds nothing.
CUnit* CUnitList::GetNearestEnemyOnField(const CBattlefield& field, const CUnit& unit, int32_t nRadius)
{
    const CPoint2i pt = unit.m_ptPosition;
    const int64_t nRadius2 = static_cast<int64_t>(nRadius) * nRadius;
    int64_t nBest2 = nRadius2;
    CUnit* pBest = nullptr;
    const CRect2i circle(pt.x - nRadius, pt.y - nRadius, pt.x + nRadius, pt.y + nRadius);
    const CBattlefieldArmy* pArmy = unit.GetArmy();
    ForEachUnitNear(
        field, circle,
        [&](CUnit* pOther)
        {
            if (!pOther->m_bAlive || pOther->m_nHealth <= 0 || !pOther->m_bActive)
                return;
            // Without an army object to ask for relations, every other army number counts as
            // hostile.
            const bool bHostile = pArmy ? pArmy->GetRelation(pOther->m_nArmyNo) == CBattlefieldArmy::RELATION_HOSTILE
                                        : pOther->m_nArmyNo != unit.m_nArmyNo;
            if (!bHostile)
                return;
            const int64_t dx = static_cast<int64_t>(pt.x) - pOther->m_ptPosition.x;
            const int64_t dy = static_cast<int64_t>(pt.y) - pOther->m_ptPosition.y;
            const int64_t d2 = dx * dx + dy * dy;
            // Within the radius: strictly closer than it.
            if (d2 >= nRadius2 || d2 > nBest2 || (d2 == nBest2 && pBest && RankOf(*pOther) < RankOf(*pBest)))
                return;
            pBest = pOther;
            nBest2 = d2;
        });
    return pBest;
}
