// The geometric questions asked of a terrain object: footprints, points, edges, how far a gate is
// open, and the height of its surfaces (stairs, ladders, bridges, the keep, wall pieces).
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainFootprints.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"
#include "foundation/SysHooks.h"
#include "units/FiringTable.h"
#include "units/Unit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace
{
// The state whose footprint list the footprint of a mode (1 walking, 2 the open state) is read from;
// null for another mode or a state that is missing.
const CTerrainState* FootprintStateOf(const CTerrain& terrain, int32_t nStateIndex, int32_t nMode)
{
    // Mode 2 ignores nStateIndex: state 1 answers even when the object is in another state.
    if (nMode == 2)
        return terrain.GetStateAt(1);
    if (nMode != 1)
        return nullptr;
    // An index of -1 stands for the current state. A gate roof overrides both and reads state 0,
    // so its walking footprint does not change with its state.
    const int32_t nIndex = nStateIndex == -1 ? terrain.GetCurrentState() : nStateIndex;
    const CTerrainState* pState = terrain.GetStateAt(terrain.IsGateRoof() ? 0 : nIndex);
    if (!pState)
        SYS_Assert(false, __FILE__, __LINE__);
    return pState;
}

constexpr double DEG_TO_RAD = 0.017453292519943295;
constexpr double WALL_TOP = 148.0;
// The firing table of the object's own shots: the row of shot speed 90.
constexpr int32_t OWN_SHOT_SPEED_INDEX = 20;
// A target on a wall (or a direct shot) is aimed along four times the slope, at most this steep.
constexpr double DIRECT_SLOPE_FACTOR = 4.0;
constexpr double DIRECT_MAX_ANGLE = 45.0;
constexpr double RAD_TO_DEG = 57.29577951308232;

// Brings a heading into the range from 0 up to but not including 360 by adding or taking whole
// turns: -1 becomes 359 and 360 becomes 0.
float FoldHeading(float f)
{
    while (f < 0.0f)
        f += 360.0f;
    while (f >= 360.0f)
        f -= 360.0f;
    return f;
}

// The slope of a wall piece at a signed distance: 43 beyond the high bound, rising from 0 between
// the bounds, none before the low bound.
struct SWallSlope
{
    int32_t nLow;
    int32_t nHigh;
    double dFactor;
    int32_t nOffset;

    // An empty result differs from a height of 0: GetWallHeight takes it as "this slope says
    // nothing here" and tries the other slope or its fallback. With LOW_WALL, -18 gives 1.72 * 25
    // = 43, which meets the flat part without a step, -30 gives 1.72 * 13 = 22.36, and -44 gives
    // nothing.
    std::optional<double> At(int32_t v) const
    {
        if (v > nHigh)
            return 43.0;
        if (v < nLow)
            return std::nullopt;
        return std::max(0.0, dFactor * (v + nOffset));
    }
};

// The four values of a slope belong together: the factor is 43 over the width between the bounds
// (25 here, 40 below), and the offset is the negated low bound, so the slope starts at exactly 0.
// Changing one bound alone puts a step into the surface.
constexpr SWallSlope LOW_WALL{-43, -18, 43.0 / 25.0, 43};
constexpr SWallSlope HIGH_WALL{-83, -43, 43.0 / 40.0, 83};

// All four edges count as inside, so neighbouring rectangles that share an edge both contain it
// and the order of the tests decides.
bool InRect(const CPoint2i& p, int32_t l, int32_t t, int32_t r, int32_t b)
{
    return p.x >= l && p.x <= r && p.y >= t && p.y <= b;
}
} // namespace

// --- Footprints ---

void CTerrain::GetFootprintRects(CRect2iList& out, int32_t nStateIndex, int32_t nMode) const
{
    // The list is emptied first, so a missing state leaves the caller with no rectangles rather
    // than old ones.
    out.RemoveAll();
    const CTerrainState* pState = FootprintStateOf(*this, nStateIndex, nMode);
    if (!pState)
        return;
    // In mode 1 a building with none of the 0x320000 bits is reduced to a single rectangle around
    // its footprint. The empty list is left out, so that it stays empty instead of gaining a
    // bounding rectangle of nothing.
    if (nMode == 1 && IsBuilding() && !(m_dwTypeFlags & 0x320000) && !pState->m_FootprintRects.IsEmpty())
    {
        out.AddTail(pState->m_FootprintRects.GetBoundingRect());
        return;
    }
    out = pState->m_FootprintRects;
}

// Unlike the overload above, this one appends: rectangles already in the list are kept, so a
// caller can gather several objects in one list.
void CTerrain::GetFootprintRects(CRect2iList* pOut, int32_t nState, int32_t nKind) const
{
    if (!pOut)
        return;
    // An empty list is filled directly, without a list between: the cell collision test asks for
    // the rectangles of every terrain object of every cell a moving unit covers.
    if (pOut->IsEmpty())
    {
        GetFootprintRects(*pOut, nState, nKind);
        return;
    }
    CRect2iList rects;
    GetFootprintRects(rects, nState, nKind);
    pOut->Append(rects);
}

// Null means either that there is no state to read or that the answer is a computed bounding
// rectangle, which no state stores. The caller has to ask GetFootprintRects to tell these apart.
// The list still belongs to the state and changes with AddFootprintRect.
const CRect2iList* TERRAIN_FindStateFootprintRects(const CBattlefieldTerrain& terrain, int32_t nState, int32_t nKind)
{
    // The choices of GetFootprintRects above; where it copies a state's list, that list itself.
    const CTerrain* pTerrain = CTerrain::From(&terrain);
    if (!pTerrain)
        return nullptr;
    if (nKind == 2)
    {
        if (const CTerrainState* pOpen = pTerrain->GetStateAt(1))
            return &pOpen->m_FootprintRects;
    }
    else if (nKind == 1)
    {
        const int32_t nIndex = nState == -1 ? pTerrain->GetCurrentState() : nState;
        const CTerrainState* pState = pTerrain->GetStateAt(pTerrain->IsGateRoof() ? 0 : nIndex);
        const bool bBoundsOnly = pTerrain->IsBuilding() && !(pTerrain->GetTypeBits() & 0x320000);
        // An empty list can be returned even for a building, since GetFootprintRects makes no
        // bounding rectangle from it either.
        if (pState && (!bBoundsOnly || pState->m_FootprintRects.IsEmpty()))
            return &pState->m_FootprintRects;
    }
    return nullptr;
}

// Returns the state's own list where possible and otherwise fills pScratch. The result may
// therefore refer to the scratch list, which must outlive it and must not be reused while it is
// being read.
const CRect2iList& TERRAIN_ReadFootprintRects(const CBattlefieldTerrain& terrain, int32_t nState, int32_t nKind,
                                              CRect2iList* pScratch)
{
    if (const CRect2iList* pRects = TERRAIN_FindStateFootprintRects(terrain, nState, nKind))
        return *pRects;
    pScratch->RemoveAll();
    terrain.GetFootprintRects(pScratch, nState, nKind);
    return *pScratch;
}

void CTerrain::GetCurrentFootprint(CRect2iList& out) const
{
    // A building is measured by state 0 whatever state it is in; other objects use their current
    // state.
    GetFootprintRects(out, IsBuilding() ? 0 : -1, 1);
}

// With bFixed set, nMode has no effect: the walking footprint is used, from state 0 for a building
// and from the current state otherwise. A missing state gives a default rectangle.
CRect2i CTerrain::GetFootprintBounds(bool bFixed, int32_t nMode) const
{
    // The bounds of what GetFootprintRects gives, read from the state's own list without a copy (the
    // walls and towers ask every step): a building's one bounding rectangle has the same bounds.
    const CTerrainState* pState =
        bFixed ? FootprintStateOf(*this, IsBuilding() ? 0 : -1, 1) : FootprintStateOf(*this, -1, nMode);
    return pState ? pState->m_FootprintRects.GetBoundingRect() : CRect2i();
}

// The bounds are worked out on the first call and kept in the object. Code that changes a
// footprint must clear m_bGateRoofBoundsKnown, as AddFootprintRect does, or the old bounds are
// returned.
const CRect2i& CTerrain::GetGateRoofBounds() const
{
    if (!m_bGateRoofBoundsKnown)
    {
        m_GateRoofBounds = GetFootprintBounds(STATE_BASE, 2);
        m_bGateRoofBoundsKnown = true;
    }
    return m_GateRoofBounds;
}

bool CTerrain::AddFootprintRect(const CRect2i& rect, int32_t nStateIndex)
{
    m_bGateRoofBoundsKnown = false;
    // Here -1 means every state that exists, not the current one as in the reading functions.
    if (nStateIndex == -1)
    {
        for (auto& pState : m_apState)
            if (pState)
                pState->m_FootprintRects.AddTail(rect);
        return true;
    }
    CTerrainState* pState = GetStateAt(nStateIndex);
    if (!pState)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return false;
    }
    pState->m_FootprintRects.AddTail(rect);
    return true;
}

bool CTerrain::FootprintsOverlapWith(const CTerrain& other) const
{
    // The test compares the bounding rectangles, so two objects can overlap here although their
    // separate footprint rectangles do not touch.
    CRect2i overlap;
    return overlap.SetIntersection(GetFootprintBounds(true, 1), other.GetFootprintBounds(true, 1));
}

bool CTerrain::FootprintsOverlap(const CBattlefieldTerrain& other) const
{
    if (const CTerrain* pOther = CTerrain::From(&other))
        return FootprintsOverlapWith(*pOther);
    CRect2i overlap;
    return overlap.SetIntersection(GetFootprintBounds(true, 1), other.GetFootprintBounds(STATE_BASE, 1));
}

// --- Points ---

void CTerrain::AddPointsInRect(const CPt2iList& points, const CRect2i& rect)
{
    for (const CPoint2i& p : points)
        if (rect.Contains(p))
            m_lstAttackPoints.AddTail(p);
}

// Skips points that are already listed, unlike AddPointsInRect. A repeated point would pull the
// average taken in GetDefensePoint towards itself.
void CTerrain::AddDefensePointsInRect(const CPt2iList& points, const CRect2i& rect)
{
    for (const CPoint2i& p : points)
        if (rect.Contains(p) && !m_lstDefensePoints.Contains(p))
            m_lstDefensePoints.AddTail(p);
}

bool CTerrain::GetNearestFreeSpot(const CPoint2i& pt, CPoint2i* pOut, int32_t nMaxDistanceSquared,
                                  DWORD dwTypeMask) const
{
    if (!(m_dwTypeFlags & dwTypeMask) || !pOut)
        return false;
    // Spots that also stand in m_lstTerrainPointsA are left out before the nearest one is sought.
    CPt2iList free;
    for (const CPoint2i& p : m_lstFreeSpots)
        if (!m_lstTerrainPointsA.Contains(p))
            free.AddTail(p);
    *pOut = free.IsEmpty() ? CPoint2i(0, 0) : free.GetClosestPoint(pt);
    // The limit is a squared distance, so a reach of 10 is passed as 100. A negative limit is
    // raised to 0 before the unsigned cast, which would otherwise turn it into a huge one.
    return MATH_SquaredDistance(*pOut, pt) <= static_cast<uint64_t>(std::max(nMaxDistanceSquared, 0));
}

// The sources are tried in a fixed order: the object's own position for walls and gate roofs, then
// a point that was set, then the average of the listed points, and last a point 60 units behind
// the object.
CPoint2i CTerrain::GetDefensePoint() const
{
    if (IsWall() || IsGateRoof())
        return m_ptPosition;
    // The point (-1000, -1000) marks a defence point that was never set.
    if (m_DefensePoint != CPoint2i(-1000, -1000))
        return m_DefensePoint;
    if (!m_lstDefensePoints.IsEmpty())
        return m_lstDefensePoints.GetAverage();
    CPoint2i behind;
    behind.SetFromOrientation(m_Orientation.GetOpposite(), 60.0, true);
    return m_ptPosition + behind;
}

bool CTerrain::IsFacingPointNear(const CPoint2i& pt, int32_t nRadius) const
{
    const CPoint2i defence = GetDefensePoint();
    if (MATH_RoundedDistance(defence, pt) > nRadius)
        return false;
    // The direction runs from the defence point to pt, not from the object's position, and may
    // differ from the object's facing by at most 2 to either side.
    return COrientation(defence, pt).GetDirectionDistance16(m_Orientation) <= 2;
}

// Measures to the nearer of the two edges that the object's facing crosses: top and bottom for
// directions 0 and 2, right and left otherwise. With top 100, bottom 200 and pt.y 130, the
// distances are 30 and 70, so 30 is returned and pPush->y becomes 100 - 130 = -30.
int32_t CTerrain::GetEdgeDistance(const CPoint2i& pt, CVector2d* pPush, int32_t nMode) const
{
    CRect2i bounds = GetFootprintBounds(false, nMode);
    bounds.Normalize();
    const int32_t d = m_Orientation.GetDirection(4);
    int32_t nBest = INT32_MAX;
    int32_t nSide = -1;
    auto consider = [&](int32_t nDistance, int32_t nWhich)
    {
        // The strict comparison lets the first edge win a tie, so a point midway goes to the top
        // or the right edge.
        if (nDistance < nBest)
        {
            nBest = nDistance;
            nSide = nWhich;
        }
    };
    if (d == 0 || d == 2)
    {
        consider(std::abs(bounds.top - pt.y), 0);
        consider(std::abs(bounds.bottom - pt.y), 1);
    }
    else
    {
        consider(std::abs(bounds.right - pt.x), 2);
        consider(std::abs(bounds.left - pt.x), 3);
    }
    if (!pPush || nSide < 0)
        return nBest;
    const int32_t anEdge[4] = {bounds.top, bounds.bottom, bounds.right, bounds.left};
    const int32_t nCoordinate = nSide < 2 ? pt.y : pt.x;
    int32_t nDifference = anEdge[nSide] - nCoordinate;
    // A point exactly on the edge would give no direction, so it gets one unit outwards: -1 for
    // top and left, 1 for bottom and right.
    if (nDifference == 0)
        nDifference = (nSide == 0 || nSide == 3) ? -1 : 1;
    // Only the component across the edge is written; the other keeps the caller's value.
    if (nSide < 2)
        pPush->y = nDifference;
    else
        pPush->x = nDifference;
    return nBest;
}

// --- Gates ---

float CTerrain::GetOpenFraction(bool bOpen) const
{
    // m_nStateIndex is the state the turn starts from and m_nState the one it leads to. The
    // fraction is the part of the turn between their headings that m_fHeading has covered; with
    // bOpen false the result is the closed share instead.
    const CTerrainState* pCurrent = GetStateAt(m_nStateIndex);
    const CTerrainState* pTarget = GetStateAt(m_nState);
    const float h0 = FoldHeading(pCurrent ? pCurrent->m_fHeading : -1.0f);
    const float h1 = FoldHeading(pTarget ? pTarget->m_fHeading : -1.0f);
    float t = std::fabs(h1 - h0);
    // Takes the shorter way round: headings 350 and 10 differ by 340, which becomes a turn of 20.
    if (t > 180.0f)
        t = 360.0f - t;
    // Two states of the same heading: the turn is already whole.
    const float r = t > 0.0f ? std::fabs(m_fHeading - h0) / t : 1.0f;
    // Start state 4 counts as fully open whatever the headings say.
    if (m_nStateIndex == 4)
        return bOpen ? 1.0f : 0.0f;
    // With both states equal there is no turn to measure, so the state alone answers: 0 is closed,
    // 1 and 3 are open.
    if (m_nStateIndex == m_nState)
    {
        if (m_nState == 0)
            return bOpen ? 0.0f : 1.0f;
        if (m_nState == 1 || m_nState == 3)
            return bOpen ? 1.0f : 0.0f;
    }
    // On the way to state 0 the open share shrinks as the turn proceeds: from heading 90 to 0, a
    // heading of 60 gives r = 1/3 and an open share of 2/3.
    if (m_nState == 0)
        return bOpen ? 1.0f - r : r;
    if (m_nState == 1 || m_nState == 3 || m_nState == 4)
        return bOpen ? r : 1.0f - r;
    return bOpen ? 1.0f - r : r;
}

bool CTerrain::IsClosedGateNow() const
{
    // A gate that has begun to open from state 0 still counts as closed until half of its turn is
    // done. One without hit points never does.
    return m_nHitPoints > 0 && m_nStateIndex == 0 && GetOpenFraction(true) < 0.5f;
}

// --- Heights ---

double CTerrain::GetOwnHeightAt(const CPoint2i& pt) const
{
    // The order of these tests matters, as an object can match several: a wall without extra flags
    // is flat and must be caught before the sloped wall pieces at the end.
    if ((IsWall() && m_dwExtraFlags == 0) || IsGateRoof())
        return WALL_TOP;
    if (m_dwTypeFlags & (TERRAIN_LADDER | TERRAIN_TYPE_STAIRS))
        return GetLadderSlopeHeight(pt);
    if ((m_dwTypeFlags & TERRAIN_TYPE_BRIDGE) && !(m_dwTypeFlags & TERRAIN_TYPE_BUILDING))
        return GetBridgeHeight(pt);
    if (IsKeep())
        return GetKeepHeight(pt);
    // The lower height needs 0x400000 set and all of the 0x380000 bits clear; every other tower
    // gets 168.
    if (m_dwTypeFlags & TERRAIN_TOWER)
        return ((m_dwExtraFlags & 0x400000) && !(m_dwExtraFlags & 0x380000)) ? 128.0 : 168.0;
    if ((m_dwTypeFlags & TERRAIN_TYPE_WALL_A) || ((m_dwTypeFlags & TERRAIN_TYPE_WALL_B) && (m_dwExtraFlags & 0x7C000)))
        return GetWallHeight(pt);
    return 0.0;
}

namespace
{
double GroundAt(CBattlefield* pBattlefield, const CPoint2i& pt)
{
    return pBattlefield ? pBattlefield->GetAltitude(pt, true, false, nullptr, 1) : 0.0;
}
} // namespace

// Projects pt onto the climbing direction as a signed distance b and turns it into a height
// between 0 and WALL_TOP.
double CTerrain::GetLadderSlopeHeight(const CPoint2i& pt) const
{
    const bool bStairs = IsStairs();
    const CPoint2i& p = m_ptPosition;
    int32_t b = 0;
    double dRun = 360.0;
    if (bStairs)
    {
        // Indexed by the facing in quarter turns, so b grows in the same sense along the flight
        // whichever way the object stands. The ladder's table below is indexed by the reversed
        // facing instead, so the two tables cannot be swapped.
        const int32_t anB[4] = {pt.x - p.x, pt.y - p.y, p.x - pt.x, p.y - pt.y};
        b = anB[m_Orientation.GetDirection(4)];
    }
    else
    {
        // The ground covered by a leaning ladder of length 164: a tilt of 30 degrees gives a run
        // of 82, and a point 41 along it lies at 148 * 41 / 82 = 74.
        dRun = std::abs(MATH_Round(164.0 * std::sin(m_fTilt * DEG_TO_RAD)));
        COrientation reversed = m_Orientation;
        reversed.Rotate(180.0f);
        const int32_t anB[4] = {p.y - pt.y, pt.x - p.x, pt.y - p.y, p.x - pt.x};
        b = anB[reversed.GetDirection(4)];
    }
    const double dStart = bStairs ? -180.0 : 0.0;
    const double dEnd = bStairs ? 180.0 : dRun;
    // The two ends are tested apart because different editions give 0 there instead of the ground
    // height.
    if (b < dStart)
        return TERRAIN_IsCastleEdition() ? 0.0 : GroundAt(m_pBattlefield, pt);
    if (b > dEnd)
        return (g_dwEditionFlags & (EDITION_FLAG_YARV | EDITION_FLAG_CIRN)) ? 0.0 : GroundAt(m_pBattlefield, pt);
    // The flight rises over 288 units, from -180 to 108, and is level from there to 180: b = -36
    // gives 148 * 144 / 288 = 74, and b = 108 meets the top without a step.
    if (bStairs)
        return b > 108 ? WALL_TOP : WALL_TOP * (b + 180) / 288.0;
    // An upright ladder has no run, and the test avoids dividing by zero.
    return dRun > 0.0 ? WALL_TOP * b / dRun : 0.0;
}

double CTerrain::GetBridgeHeight(const CPoint2i& pt) const
{
    const int32_t f = m_Orientation.GetDirection(4);
    const bool bAlongY = f == 0 || f == 2;
    const int32_t dx = std::abs(pt.x - m_ptPosition.x);
    const int32_t dy = std::abs(pt.y - m_ptPosition.y);
    if (m_dwExtraFlags & 0x1)
    {
        // Distance from the centre along the facing. The height is an arch: 50 at the centre,
        // about 35.4 at 96 (sine of 45 degrees), and 0 at 192, where 0.46875 * 192 reaches 90.
        const double d = bAlongY ? dy : dx;
        if (d >= 192.0)
            return 0.0;
        return 50.0 * std::sin(std::fabs(0.46875 * d - 90.0) * DEG_TO_RAD);
    }
    if (m_dwExtraFlags & 0x2)
    {
        // This kind is measured across the facing instead: 3 in the middle, rising with the square
        // of the distance to about 6.67 at 100.
        const double d = bAlongY ? dx : dy;
        return 3.0 + 0.000366513 * d * d;
    }
    return 0.0;
}

double CTerrain::GetKeepHeight(const CPoint2i& pt) const
{
    const int32_t x = m_ptPosition.x;
    const int32_t y = m_ptPosition.y;
    const int32_t f = m_Orientation.GetDirection(4);
    if (f == 0 || f == 2)
    {
        // The inner rectangle lies within the next one, so it has to be tested first. For the
        // other two facings the same plan is used with x and y exchanged.
        if (InRect(pt, x - 449, y - 293, x + 449, y + 293))
            return 26.0;
        if (InRect(pt, x - 581, y - 482, x + 581, y + 482) || InRect(pt, x - 230, y - 498, x + 230, y - 482) ||
            InRect(pt, x - 230, y + 482, x + 230, y + 498) || InRect(pt, x - 596, y - 230, x - 581, y + 230) ||
            InRect(pt, x + 581, y - 230, x + 596, y + 230))
            return 17.0;
    }
    else
    {
        if (InRect(pt, x - 293, y - 449, x + 293, y + 449))
            return 26.0;
        if (InRect(pt, x - 482, y - 581, x + 482, y + 581) || InRect(pt, x - 498, y - 230, x - 482, y + 230) ||
            InRect(pt, x + 482, y - 230, x + 498, y + 230) || InRect(pt, x - 230, y - 596, x + 230, y - 581) ||
            InRect(pt, x - 230, y + 581, x + 230, y + 596))
            return 17.0;
    }
    // The ramps rise at 9 degrees from their outer edge. One from 604 to 498 is 106 long and
    // climbs to about 16.8, close to the 17 of the level it leads to.
    const double dRamp = std::tan(9.0 * DEG_TO_RAD);
    const bool bNarrow = f == 0 || f == 2;
    const int32_t nFar = bNarrow ? 604 : 707;
    const int32_t nNear = bNarrow ? 498 : 596;
    const int32_t nSideFar = bNarrow ? 707 : 604;
    const int32_t nSideNear = bNarrow ? 596 : 498;
    if (InRect(pt, x - 230, y - nFar, x + 230, y - nNear))
        return dRamp * std::abs(pt.y - (y - nFar));
    if (InRect(pt, x - 230, y + nNear, x + 230, y + nFar))
        return dRamp * std::abs(pt.y - (y + nFar));
    if (InRect(pt, x - nSideFar, y - 230, x - nSideNear, y + 230))
        return dRamp * std::abs(pt.x - (x - nSideFar));
    if (InRect(pt, x + nSideNear, y - 230, x + nSideFar, y + 230))
        return dRamp * std::abs(pt.x - (x + nSideFar));
    if (bNarrow)
        return 0.0;
    return GroundAt(m_pBattlefield, pt);
}

double CTerrain::GetWallHeight(const CPoint2i& pt) const
{
    const int32_t x = m_ptPosition.x;
    const int32_t y = m_ptPosition.y;
    const int32_t f = m_Orientation.GetDirection(4);
    const DWORD e = m_dwExtraFlags;
    std::optional<double> height;
    bool bFacingKnown = f >= 0 && f <= 3;
    if (bFacingKnown)
    {
        // Signed distances by facing: d runs along the facing for straight pieces, while a and b
        // are the two perpendicular legs of a corner piece. SWallSlope expects values that grow
        // towards the high side.
        const int32_t anD[4] = {y - pt.y, pt.x - x, pt.y - y, x - pt.x};
        const int32_t anA[4] = {y - pt.y, y - pt.y, pt.y - y, pt.y - y};
        const int32_t anB[4] = {x - pt.x, pt.x - x, pt.x - x, x - pt.x};
        const int32_t d = anD[f];
        const int32_t a = anA[f];
        const int32_t b = anB[f];
        if ((m_dwTypeFlags & TERRAIN_TYPE_WALL_A) && (e & 0x320))
            height = LOW_WALL.At(d);
        else if ((m_dwTypeFlags & TERRAIN_TYPE_WALL_A) && (e & 0x3CC0))
            height = HIGH_WALL.At(d);
        else if ((m_dwTypeFlags & TERRAIN_TYPE_WALL_B) && (e & 0x54000))
        {
            // For these corners either leg is enough and the higher one wins: with LOW_WALL, a =
            // -30 and b = -10 give 22.36 and 43, so the height is 43.
            const SWallSlope& s = (e & 0x4000) ? LOW_WALL : HIGH_WALL;
            const auto ha = s.At(a);
            const auto hb = s.At(b);
            if (ha && hb)
                height = std::max(*ha, *hb);
            else
                height = ha ? ha : hb;
        }
        else if ((m_dwTypeFlags & TERRAIN_TYPE_WALL_B) && (e & 0x28000))
        {
            // For these corners both legs must give a height and the lower one counts: the same a
            // and b give 22.36. If one leg has none, the height stays empty and the fallback at
            // the end answers.
            const SWallSlope& s = (e & 0x8000) ? LOW_WALL : HIGH_WALL;
            const auto ha = s.At(a);
            const auto hb = s.At(b);
            if (ha && hb)
                height = std::min(*ha, *hb);
        }
        else
            height = 0.0;
    }
    if (height)
        return *height;
    return TERRAIN_IsCastleEdition() ? 0.0 : GroundAt(m_pBattlefield, pt);
}

double CTerrain::GetHeightAt(const CPoint2i& pt) const
{
    if (!m_pBattlefield)
        return 0.0;
    // The ground is taken at the object's position, not at pt, so its surface stays level over
    // uneven ground.
    const double dGround = GroundAt(m_pBattlefield, m_ptPosition);
    const DWORD ed = g_dwEditionFlags;
    if (ed & (EDITION_FLAG_CIRN | EDITION_FLAG_DOLV | EDITION_FLAG_YARV))
    {
        if (IsPlatform())
        {
            const double c = m_pBattlefield->m_dSharedHeight == 0.0 ? 0.0 : GetTopHeight();
            // A platform never lies below the ground at pt itself; otherwise it is 33 under the
            // chosen top height.
            return std::max(GroundAt(m_pBattlefield, pt), c - 33.0);
        }
        if (m_dwTypeFlags & 0x5E020002)
            return dGround + GetOwnHeightAt(pt) + m_nHeight;
    }
    else if (ed & EDITION_FLAG_BEXA)
    {
        if (IsPlatform())
        {
            // Here a nonzero shared height is itself the top, and GetTopHeight is only the
            // substitute. In the editions above, the shared height merely decides whether
            // GetTopHeight is used.
            const double c = m_pBattlefield->m_dSharedHeight != 0.0 ? m_pBattlefield->m_dSharedHeight : GetTopHeight();
            return std::max(GroundAt(m_pBattlefield, pt), c - 33.0);
        }
        if (m_dwTypeFlags & 0x5E020102)
            return dGround + GetOwnHeightAt(pt) + m_nHeight;
    }
    return dGround;
}

int32_t CTerrain::GetFiringCode(const CPoint2i& target, const CUnit* pShooter, bool bDirect)
{
    const double dDistance = MATH_Distance(m_ptPosition.x, m_ptPosition.y, target.x, target.y);
    // Also keeps the division by the distance below away from zero.
    if (dDistance < 1.0)
        return CFiringTable::NO_SHOT;
    const double dOwnHeight = GetHeightAt(m_ptPosition);
    // The height is kept in the object on every call that gets past the distance test, so this
    // query changes state.
    m_dStoredHeight = dOwnHeight;
    double dOtherHeight = 0.0;
    if (pShooter)
        dOtherHeight = pShooter->GetAltitude();
    else if (m_pBattlefield)
        dOtherHeight = m_pBattlefield->GetAltitude(target, true, false, nullptr, 1);
    // Positive when the other side is higher. For a direct shot, a rise of 10 over 100 gives about
    // 5.71 degrees, times four 22.84, cut to 22; a rise of 20 gives 45.24 and is held at 45. Only
    // the upper side is limited.
    const double dAngle = std::atan((dOtherHeight - dOwnHeight) / dDistance) * RAD_TO_DEG;
    // A shooter of a mounted type, or a direct shot, aims by the slope alone.
    if (bDirect || (pShooter && (pShooter->GetUnitFlags() & CBattlefieldUnit::UNIT_FLAG_MOUNTED) != 0))
        return static_cast<int32_t>(std::trunc(std::min(DIRECT_SLOPE_FACTOR * dAngle, DIRECT_MAX_ANGLE)));
    // The table starts at MIN_SLOPE and MIN_DISTANCE, so both rounded values are shifted to count
    // from 0.
    const int32_t nColumn = MATH_Round(dAngle) - CFiringTable::MIN_SLOPE;
    const int32_t nRow = MATH_Round(dDistance) - CFiringTable::MIN_DISTANCE;
    // Outside the table the first entry answers.
    if (nColumn < 0 || nColumn > CFiringTable::SLOPE_COUNT || nRow < 0 || nRow >= CFiringTable::DISTANCE_COUNT)
        return CUnit::GetFiringTableEntry(0, 0, 0);
    return CUnit::GetFiringTableEntry(OWN_SHOT_SPEED_INDEX, nColumn, nRow);
}
