// Heights, the structures under a point, the platforms, the flanks of a rectangle, and the unit
// and strength counts in an area.
#include "battlefield/Battlefield.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/ScratchList.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The objects a unit may stand on, for the under-point queries of mode 1 and 2.
constexpr DWORD TYPE_UNDER_POINT = CBattlefieldTerrain::TYPE_STRUCTURES;
// Only mode 2 applies this mask, after it has gathered the structures at the point. Mode 1 takes a
// structure of any kind.
constexpr DWORD TYPE_STANDING_SURFACES = CBattlefieldTerrain::TYPE_BRIDGE_OR_GATE_ROOF |
                                         CBattlefieldTerrain::TYPE_STAIRS | CBattlefieldTerrain::TYPE_KEEP |
                                         CBattlefieldTerrain::TYPE_WALLS;
// Views searched by the other modes: bridges and gate roofs, stairs, walls, the keep.
constexpr int32_t UNDER_POINT_VIEWS[] = {3, 6, 8, 7};

// Gates GetWallAtPoint: in editions other than these two it finds no wall, whatever stands at the
// point.
bool IsWallEdition()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_CIRN || edition == EDITION_YARV;
}
} // namespace

// Takes the highest object surface under the point and combines it with the ground. If no object
// counts, h is still 0 and the ground height is returned. For example, an object at 10 over ground
// at 11 gives 11 uncentred but 10 centred, because only the uncentred path compares the two.
double CBattlefield::GetAltitude(const CPoint2i& pt, bool bCentred, bool bWithObjects, const CBattlefieldUnit* pUnit,
                                 int32_t nMode)
{
    double h = 0.0;
    bool bFound = false;
    if (bWithObjects)
    {
        if (const CBattlefieldTerrain* pStanding = pUnit ? pUnit->GetStandingObject() : nullptr)
        {
            // The unit's own object sets the starting height, less the object's own height: a
            // surface at 12 on an object 4 high starts at 8. An object found below replaces it
            // only if strictly higher. This counts as found even when the result is zero or
            // negative.
            h = pStanding->GetHeightAt(pt) - pStanding->GetObjectHeight();
            bFound = true;
        }
        // The thread's list, given its room when the armies take the field: every shot in flight
        // asks for the ground under it each step. A call made while another reads it (an object's
        // height may ask for the ground) takes a list of its own.
        static thread_local bool t_bUnderInUse = false;
        CBattlefieldTerrainList own;
        const bool bThreadList = !t_bUnderInUse;
        CBattlefieldTerrainList& under =
            bThreadList ? SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_GROUND_UNDER>() : own;
        // Set before the search, so a nested call made from GetHeightAt sees it and uses its own
        // list. Otherwise the nested RemoveAll would empty the list this loop is walking.
        t_bUnderInUse = true;
        under.RemoveAll();
        CollectUnderPointTerrain(pt, &under, false, false, nMode);
        // With no standing object h starts at 0, so objects whose height is zero or less are
        // ignored and the ground decides.
        for (const CBattlefieldTerrain* pTerrain : under)
        {
            const double dHeight = pTerrain->GetHeightAt(pt);
            if (dHeight > h)
            {
                h = dHeight;
                bFound = true;
            }
        }
        // Only the call that took the thread's list releases it. A nested call must leave the flag
        // set, as the outer loop is still reading.
        if (bThreadList)
            t_bUnderInUse = false;
    }
    CAltitudeMap3D& altitudes = m_BattlefieldInfo.m_AltitudeMap;
    if (!bCentred)
    {
        const double dGround = altitudes.GetAltitude(pt, true);
        if (!bWithObjects || !bFound)
            return dGround + h;
        return std::max(h, dGround);
    }
    // Centred callers count from the middle of the map, so half the map size is subtracted for the
    // altitude map. The object search above used pt unshifted.
    const double dGround = altitudes.GetAltitude(CPoint2i(pt.x - m_nWidth / 2, pt.y - m_nHeight / 2), true);
    if (!bWithObjects || !bFound)
        return dGround + h;
    return h;
}

// The walkway is tested first and is enough by itself. Footprints widen the test only on request,
// and walls are then also asked for their rectangles with argument 2.
bool CBattlefield::IsOnSurface(const CBattlefieldTerrain& terrain, const CPoint2i& pt, bool bWithFootprints) const
{
    if (terrain.GetWalkwayRects().ContainsPoint(pt, true))
        return true;
    if (!bWithFootprints)
        return false;
    CRect2iList rects;
    terrain.GetFootprintRects(&rects, CBattlefieldTerrain::STATE_BASE, 1);
    if (terrain.HasType(CBattlefieldTerrain::TYPE_WALLS))
        terrain.GetFootprintRects(&rects, CBattlefieldTerrain::STATE_BASE, 2);
    return rects.ContainsPoint(pt, true);
}

// Adds to pOut without clearing it, so the caller empties the list if it wants only this point's
// objects. Mode 1 does no surface test and ignores bWithFootprints; the other modes pass each
// candidate through IsOnSurface.
void CBattlefield::CollectUnderPointTerrain(const CPoint2i& pt, CBattlefieldTerrainList* pOut, bool bFirstOnly,
                                            bool bWithFootprints, int32_t nMode) const
{
    if (nMode == 1)
    {
        if (!bFirstOnly)
            CollectTerrainAt(pt, pOut, false, TYPE_UNDER_POINT);
        else if (CBattlefieldTerrain* pTerrain = GetTerrainAt(pt, false, TYPE_UNDER_POINT))
            pOut->AddTail(pTerrain);
        return;
    }
    // Returns true to mean "stop searching", not "object taken": an object is added whenever the
    // point is on its surface, but the search ends there only if bFirstOnly is set.
    auto take = [&](CBattlefieldTerrain* pTerrain)
    {
        if (!IsOnSurface(*pTerrain, pt, bWithFootprints))
            return false;
        pOut->AddTail(pTerrain);
        return bFirstOnly;
    };
    if (nMode == 2)
    {
        CBattlefieldTerrainList found;
        CollectTerrainAt(pt, &found, false, TYPE_UNDER_POINT);
        for (CBattlefieldTerrain* pTerrain : found)
            if (pTerrain->HasType(TYPE_STANDING_SURFACES) && take(pTerrain))
                return;
        return;
    }
    // The order of the views matters when bFirstOnly is set: a bridge or gate roof is preferred to
    // stairs, stairs to a wall, and a wall to the keep.
    for (const int32_t nView : UNDER_POINT_VIEWS)
        for (CBattlefieldTerrain* pTerrain : m_aTerrainViews[nView])
            if (take(pTerrain))
                return;
}

// Adds at most one wall, the first whose walkway holds the point. Being listed at the point is not
// enough, and on false pOut is left as it was.
bool CBattlefield::GetWallAtPoint(const CPoint2i& pt, CBattlefieldTerrainList* pOut) const
{
    if (!IsWallEdition())
        return false;
    // The thread's list: a unit on a wall asks for its walk every step.
    CBattlefieldTerrainList& walls = SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_WALLS_AT_POINT>();
    CollectTerrainAt(pt, &walls, false, CBattlefieldTerrain::TYPE_WALLS);
    for (CBattlefieldTerrain* pWall : walls)
        if (pWall->GetWalkwayRects().ContainsPoint(pt, true))
        {
            pOut->AddTail(pWall);
            return true;
        }
    return false;
}

// Shared search behind the bridge, stairs and keep queries. It adds the first match in view order
// and stops, so overlapping walkways yield one object.
bool CBattlefield::FindWalkwayObjectInView(int32_t nView, const CPoint2i& pt, bool bSkipGateRoofs,
                                           CBattlefieldTerrainList* pOut) const
{
    for (CBattlefieldTerrain* pTerrain : m_aTerrainViews[nView])
    {
        if (bSkipGateRoofs && pTerrain->IsGateRoof())
            continue;
        if (pTerrain->GetWalkwayRects().ContainsPoint(pt, true))
        {
            pOut->AddTail(pTerrain);
            return true;
        }
    }
    return false;
}

bool CBattlefield::GetBridgeAt(const CPoint2i& pt, CBattlefieldTerrainList* pOut) const
{
    // View 3 holds gate roofs as well as bridges, so they are skipped here to leave only bridges.
    return FindWalkwayObjectInView(3, pt, true, pOut);
}

bool CBattlefield::GetStairsAt(const CPoint2i& pt, CBattlefieldTerrainList* pOut) const
{
    return FindWalkwayObjectInView(6, pt, false, pOut);
}

bool CBattlefield::GetKeepAt(const CPoint2i& pt, CBattlefieldTerrainList* pOut) const
{
    return FindWalkwayObjectInView(7, pt, false, pOut);
}

bool CBattlefield::GetTerrainContaining(const CPoint2i& pt, CBattlefieldTerrainList* pOut) const
{
    const CBattlefieldTerrainList& platforms = m_aTerrainViews[5];
    // Once a bounding rectangle is set it alone decides: a point inside or on its edge yields all
    // platforms together, and a point outside yields none. The footprints are tested one by one
    // only while it equals a default rectangle.
    if (m_BoundingRect != CRect2i())
    {
        if (!m_BoundingRect.ContainsInclusive(pt))
            return false;
        pOut->Append(platforms);
        return true;
    }
    for (CBattlefieldTerrain* pTerrain : platforms)
    {
        CRect2iList rects;
        pTerrain->GetFootprintRects(&rects, CBattlefieldTerrain::STATE_BASE, 1);
        if (rects.ContainsPoint(pt, false))
        {
            pOut->AddTail(pTerrain);
            return true;
        }
    }
    return false;
}

// Expects left <= right and top <= bottom, since the bands are laid out upwards from L and T.
void CBattlefield::SplitRectIntoFlanks(const CRect2i& rc, const COrientation& facing, CRect2i* pLeft, CRect2i* pCentre,
                                       CRect2i* pRight)
{
    const int32_t L = rc.left, T = rc.top, R = rc.right, B = rc.bottom;
    // With L = 0 and R = 90, w is 30 and the bands run 0 to 30, 31 to 60 and 61 to 89. Each starts
    // one past the last, so no coordinate falls in two flanks.
    const int32_t w = std::abs(R - L) / 3;
    const int32_t h = std::abs(T - B) / 3;
    const int32_t cx = (L + R) >> 1;
    const int32_t cy = (T + B) >> 1;
    // Bands across x (facing up or down) and across y (facing right or left), and quarters for
    // the diagonals; each flank as seen along the facing.
    const CRect2i xLow(L, T, L + w, B), xMid(L + w + 1, T, L + 2 * w, B), xHigh(L + 2 * w + 1, T, L + 3 * w - 1, B);
    const CRect2i yLow(L, T, R, T + h), yMid(L, T + h + 1, R, T + 2 * h), yHigh(L, T + 2 * h + 1, R, T + 3 * h - 1);
    struct SFlanks
    {
        CRect2i left, centre, right;
    };
    SFlanks flanks;
    switch (facing.GetDirection(8))
    {
    case 0:
        flanks = {xLow, xMid, xHigh};
        break;
    case 4:
        // Facing the opposite way swaps left and right, so the same bands are used in reverse
        // order.
        flanks = {xHigh, xMid, xLow};
        break;
    case 2:
        flanks = {yLow, yMid, yHigh};
        break;
    case 6:
        flanks = {yHigh, yMid, yLow};
        break;
    case 1:
        // A diagonal facing puts the quarter it points at in the centre and the two beside it on
        // the flanks. The quarter behind belongs to no flank.
        flanks = {CRect2i(L, T, cx, cy), CRect2i(cx + 1, T, R, cy), CRect2i(cx + 1, cy + 1, R, B)};
        break;
    case 3:
        // Here the middle column and row go to the higher side; the other diagonals give them to
        // the lower side. The quarters still do not overlap.
        flanks = {CRect2i(cx, T, R, cy - 1), CRect2i(cx, cy, R, B), CRect2i(L, cy, cx - 1, B)};
        break;
    case 5:
        flanks = {CRect2i(cx + 1, cy + 1, R, B), CRect2i(L, cy + 1, cx, B), CRect2i(L, T, cx, cy)};
        break;
    default:
        flanks = {CRect2i(L, cy + 1, cx, B), CRect2i(L, T, cx, cy), CRect2i(cx + 1, T, R, cy)};
        break;
    }
    *pLeft = flanks.left;
    *pCentre = flanks.centre;
    *pRight = flanks.right;
}

// Searches a box about b on a side ahead of the position. Straight facings put the position midway
// along the near edge, diagonal ones at a corner. With b = 100 at (500, 300), direction 0 covers x
// 450 to 550 and y 200 to 300, while direction 1 covers x 500 to 600 and the same y.
void CBattlefield::GetOthersInFront(const COrientation& facing, int32_t b, int32_t nArmyIndex, const CPoint2i* pPos,
                                    CBattlefieldUnitList* pOut) const
{
    const int32_t x = pPos->x, y = pPos->y, e = b / 2;
    CRect2i area;
    switch (facing.GetDirection(8))
    {
    case 0:
        area = CRect2i(x - e, y - b, x + e, y);
        break;
    case 1:
        area = CRect2i(x, y - b, x + b, y);
        break;
    case 2:
        area = CRect2i(x, y - e, x + b, y + e);
        break;
    case 3:
        area = CRect2i(x, y, x + b, y + b);
        break;
    case 4:
        area = CRect2i(x - e, y, x + e, y + b);
        break;
    // The left-hand facings mirror the right-hand ones.
    case 5:
        area = CRect2i(x - b, y, x, y + b);
        break;
    case 6:
        area = CRect2i(x - b, y - e, x, y + e);
        break;
    default:
        area = CRect2i(x - b, y - b, x, y);
        break;
    }
    // The query sorts units into two sides, so the allied ones need somewhere to go; they are not
    // read afterwards.
    CBattlefieldUnitList& allied = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_FRONT_ALLIED>();
    GetUnitsInRectBySide(area, &allied, pOut, nArmyIndex);
}

void CBattlefield::GetUnitsNearBySide(const CRect2i& rc, CBattlefieldUnitList* pAllied, CBattlefieldUnitList* pOther,
                                      int32_t nArmyIndex, bool bAllied, bool bOther) const
{
    CBattlefieldUnitList& allied = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_NEAR_ALLIED>();
    CBattlefieldUnitList& other = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_NEAR_OTHER>();
    GetUnitsInRectBySide(rc, &allied, &other, nArmyIndex);
    // The radius is the whole shorter side, not half of it, so only long rectangles lose units. In
    // one of 200 by 60 the radius is 60, and a unit 80 from the centre along the length is
    // dropped.
    const int32_t r = std::min(std::abs(rc.Height()), std::abs(rc.Width()));
    const CPoint2i c = rc.GetCenter();
    // A side that is not asked for leaves its output list untouched.
    if (bAllied)
        for (CBattlefieldUnit* pUnit : allied)
            if (MATH_IsWithinDistance(pUnit->GetPosition(), c, r))
                pAllied->AddTail(pUnit);
    if (bOther)
        for (CBattlefieldUnit* pUnit : other)
            if (MATH_IsWithinDistance(pUnit->GetPosition(), c, r))
                pOther->AddTail(pUnit);
}

// Returns the allied share of the combat value, from 0 to 1 for non-negative values. Each unit
// counts in both totals of its side, which cancels in the ratio: 300 against 100 gives 600 / 800 =
// 0.75.
float CBattlefield::GetCombatBalanceInRect(int32_t nArmyIndex, const CRect2i& rc, int32_t* pAllied1, int32_t* pAllied2,
                                           int32_t* pOther1, int32_t* pOther2) const
{
    *pAllied1 = *pAllied2 = *pOther1 = *pOther2 = 0;
    // The thread's scratch lists: every army weighs each of its sectors every step.
    CBattlefieldUnitList& allied = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_BALANCE_ALLIED>();
    CBattlefieldUnitList& other = SCRATCH_GetList<CBattlefieldUnitList, SCRATCH_BALANCE_OTHER>();
    GetUnitsInRectBySide(rc, &allied, &other, nArmyIndex);
    for (const CBattlefieldUnit* pUnit : allied)
    {
        *pAllied1 += pUnit->GetCombatValue();
        *pAllied2 += pUnit->GetCombatValue();
    }
    for (const CBattlefieldUnit* pUnit : other)
    {
        *pOther1 += pUnit->GetCombatValue();
        *pOther2 += pUnit->GetCombatValue();
    }
    const int32_t a = *pAllied1 + *pAllied2;
    const int32_t o = *pOther1 + *pOther2;
    // Handled before the division, which would be 0 / 0 with both sides empty. An empty area is
    // even at 0.5, and units worth zero count as absent.
    if (a == 0)
        return o == 0 ? 0.5f : 0.0f;
    if (o == 0)
        return 1.0f;
    return static_cast<float>(a) / static_cast<float>(a + o);
}

// The relation is read from the player's army towards the commander's army. Without a person or a
// player army the answer is false, and one matching army is enough.
bool CBattlefield::HasCommanderWithRelation(const CPerson* pPerson, int32_t nRelation) const
{
    if (!pPerson || !m_pPlayerArmy)
        return false;
    for (const std::unique_ptr<CBattlefieldArmy>& pArmy : m_ArmyList)
        if (pArmy->HasDivisionCommandedBy(pPerson) && m_pPlayerArmy->GetRelation(pArmy->GetArmyIndex()) == nRelation)
            return true;
    return false;
}
