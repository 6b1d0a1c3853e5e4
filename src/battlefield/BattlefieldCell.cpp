/*
 * Answers for one grid cell which units and terrain objects meet a rectangle or a point, and folds
 * what a moving unit would meet there into one word of collision bits. Units are kept by army
 * index, so friend or foe is settled for a whole list at the first unit met. The collecting
 * queries add to the caller's list, which can so be carried across cells; CollectUnitsNear starts
 * afresh instead and must run before GetUnitAtAmong, which searches its result. GetCollisionFlags
 * asks the units, passes their word on to the terrain objects and comes to the blocked spaces
 * last.
 */
#include "battlefield/BattlefieldCell.h"

#include "battlefield/BattlefieldArmy.h"
#include "battlefield/CellRoomStore.h"
#include "battlefield/RectOverlap.h"
#include "battlefield/TerrainFootprints.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/IntSet.h"
#include "foundation/RandStream.h"

#include <algorithm>

namespace
{
// Collision bits (see GetCollisionFlags).
constexpr DWORD HIT_FOOTPRINT = 0x01;
constexpr DWORD HIT_FRIEND = 0x02;
constexpr DWORD HIT_GENERAL = 0x04;
constexpr DWORD HIT_DIVISION_LEADER = 0x08;
constexpr DWORD HIT_ENEMY_IN_A = 0x10;
constexpr DWORD HIT_FRIEND_CLOSE = 0x40;
constexpr DWORD HIT_SPECIAL_OBJECT = 0x2000;
constexpr DWORD HIT_CLOSED_GATE = 0x4000;
constexpr DWORD HIT_BLOCKED_SPACE = 0x8000;
// Holds the bit 0x8000 of HIT_BLOCKED_SPACE besides its own 0x1000000, so a test for a blocked
// space also answers to a touched gate roof.
constexpr DWORD HIT_GATE_ROOF_TOUCHED = 0x1008000;
constexpr DWORD HIT_KEEP_BOUNDS = 0x10000;
constexpr DWORD HIT_MAP_OBJECT = 0x20000;
constexpr DWORD HIT_TYPE_1001000 = 0x40000;
constexpr DWORD HIT_TYPE_1C080008 = 0x80000;
constexpr DWORD HIT_TYPE_100 = 0x100000;
constexpr DWORD HIT_ON_GATE_ROOF = 0x4000000;
constexpr DWORD HIT_BRIDGE_BOUNDS = 0x10000000;
constexpr DWORD HIT_STAIRS_BOUNDS = 0x20000000;
constexpr DWORD HIT_WALL_BOUNDS = 0x40000000;

// The bit a non-friendly unit adds by its kind class.
DWORD GetEnemyKindBits(const CBattlefieldUnit& unit)
{
    // Some values share bits with the named ones: class 0 gives 0x20 with HIT_GENERAL and class 1
    // gives 0x20 with HIT_DIVISION_LEADER, without asking the unit for either rank. In class 8 the
    // general is asked first, so a general who also leads a division adds HIT_GENERAL alone.
    switch (unit.GetKindClass())
    {
    case 0:
        return 0x24;
    case 1:
        return 0x28;
    case 2:
    case 7:
        return 0x20;
    case 3:
    case 4:
    case 5:
        return 0x100;
    case 6:
        return 0x400;
    case 8:
        return 0x1000 | (unit.IsGeneral() ? HIT_GENERAL : (unit.IsDivisionLeader() ? HIT_DIVISION_LEADER : 0));
    case 9:
        return 0x200;
    default:
        return 0;
    }
}

bool IsFriendOf(const CBattlefieldUnit& other, const CBattlefieldUnit& unit)
{
    if (other.GetArmyIndex() == unit.GetArmyIndex())
        return true;
    // The relation is read from the other unit's army toward the tested unit's index. A unit
    // without an army is a friend to its own index alone.
    const CBattlefieldArmy* pArmy = other.GetArmy();
    return pArmy && pArmy->IsAlliedWith(unit.GetArmyIndex());
}
} // namespace

void CBattlefieldCell::Clear()
{
    m_TerrainList.RemoveAll();
    for (CBattlefieldUnitList& list : m_aUnitList)
        list.RemoveAll();
    m_BlockedSpaces.RemoveAll();
}

void CBattlefieldCell::AddUnit(CBattlefieldUnit* pUnit)
{
    // The index selects an array element below, so it is checked first. The unit is appended
    // without a search for it, unlike a terrain object in AddTerrain: a unit added twice stands in
    // the list twice.
    if (!IsValidArmyIndex(pUnit->GetArmyIndex()))
        return;
    CBattlefieldUnitList& list = m_aUnitList[pUnit->GetArmyIndex()];
    // The room comes from the thread's spare rooms of lists that emptied (see CCellRoomStore).
    if (static_cast<std::size_t>(list.GetCount()) == list.GetRoom())
        if (CCellRoomStore* pStore = CCellRoomStore::ForThread())
            pStore->MakeRoomForOne(list);
    list.AddTail(pUnit);
}

void CBattlefieldCell::RemoveUnit(CBattlefieldUnit* pUnit)
{
    if (!IsValidArmyIndex(pUnit->GetArmyIndex()))
        return;
    // The list is found by the unit's army index of this moment, so a unit must leave its cells
    // before that index changes. The list's room goes back to the store only when this removal
    // emptied it.
    CBattlefieldUnitList& list = m_aUnitList[pUnit->GetArmyIndex()];
    if (list.Remove(pUnit) && list.IsEmpty())
        if (CCellRoomStore* pStore = CCellRoomStore::ForThread())
            pStore->TakeBack(list);
}

bool CBattlefieldCell::IsOfKind(const CBattlefieldUnit& unit, int32_t nKind)
{
    return nKind == ANY_KIND || unit.GetMoveKind() == nKind;
}

bool CBattlefieldCell::FootprintOverlaps(const CBattlefieldTerrain& terrain, const CRect2i& rc, int32_t nKind)
{
    CRect2iList scratch;
    for (const CRect2i& rect : TERRAIN_ReadFootprintRects(terrain, CBattlefieldTerrain::STATE_BASE, nKind, &scratch))
        if (rect.Intersects(rc))
            return true;
    return false;
}

void CBattlefieldCell::CollectUnitsNear(const CRect2i& box, SUnitsNear* pOut) const
{
    // Clearing a vector keeps its capacity, so a caller that reuses the same SUnitsNear seldom
    // allocates. The count of the whole cell is an upper bound for what the box can hold.
    pOut->units.clear();
    pOut->rects.clear();
    size_t nUnits = 0;
    for (const CBattlefieldUnitList& list : m_aUnitList)
        nUnits += static_cast<size_t>(list.GetCount());
    pOut->units.reserve(nUnits);
    pOut->rects.reserve(nUnits);
    for (int32_t nArmy = 0; nArmy < NUM_ARMIES; ++nArmy)
    {
        // An army with no unit in the box gets an empty range: with 2, 0, 3 and 1 units met,
        // aFirst becomes 0, 2, 2, 5, 6.
        pOut->aFirst[static_cast<size_t>(nArmy)] = static_cast<uint32_t>(pOut->units.size());
        for (CBattlefieldUnit* pUnit : m_aUnitList[nArmy])
        {
            // Edges included: a rectangle that holds a point of the box meets it so.
            const CRect2i& rc = pUnit->GetOccupiedRect();
            if (rc.left <= box.right && rc.right >= box.left && rc.top <= box.bottom && rc.bottom >= box.top)
            {
                pOut->units.push_back(pUnit);
                pOut->rects.push_back(rc);
            }
        }
    }
    // The closing entry gives the last army an end, so the search needs no special case for it.
    pOut->aFirst[NUM_ARMIES] = static_cast<uint32_t>(pOut->units.size());
}

CBattlefieldUnit* CBattlefieldCell::GetUnitAtAmong(const SUnitsNear& near, const CPoint2i& pt)
{
    // The draw is made even when nothing was collected, so each call moves the stream on by one.
    // The order matters when units of different armies hold the same point: it runs 0 to 3 or 3 to
    // 0, and the first unit found wins.
    const bool bForward = MATH_RandomInRange(0, 1, 0, "BattlefieldCell.cpp", 40) == 1;
    for (int32_t n = 0; n < NUM_ARMIES; ++n)
    {
        const auto nArmy = static_cast<size_t>(bForward ? n : NUM_ARMIES - 1 - n);
        for (uint32_t i = near.aFirst[nArmy]; i < near.aFirst[nArmy + 1]; ++i)
            if (near.rects[i].Contains(pt))
                return near.units[i];
    }
    return nullptr;
}

void CBattlefieldCell::CollectTerrainInRect(const CRect2i& rc, CBattlefieldTerrainList* pOut, DWORD dwTypeMask) const
{
    for (CBattlefieldTerrain* pTerrain : m_TerrainList)
        if (pTerrain->HasType(dwTypeMask) && FootprintOverlaps(*pTerrain, rc, 1))
            pOut->AddUnique(pTerrain);
}

void CBattlefieldCell::CollectBlockingTerrain(const CRect2i& rc, CBattlefieldTerrainList* pOut) const
{
    // An object is appended once for each of its rectangles that meets rc, so one with two such
    // rectangles appears twice in the output.
    for (CBattlefieldTerrain* pTerrain : m_TerrainList)
    {
        if (!pTerrain->BlocksLines())
            continue;
        CRect2iList scratch;
        for (const CRect2i& rect : TERRAIN_ReadFootprintRects(*pTerrain, CBattlefieldTerrain::STATE_BASE, 1, &scratch))
            if (rect.Intersects(rc))
                pOut->AddTail(pTerrain);
    }
}

void CBattlefieldCell::CollectUnitsBySide(const CRect2i& rc, CBattlefieldUnitList* pAllied,
                                          CBattlefieldUnitList* pOther, int32_t nArmyIndex, int32_t nKind) const
{
    for (const CBattlefieldUnitList& list : m_aUnitList)
        for (CBattlefieldUnit* pUnit : list)
        {
            // The cheap rectangle test comes before the questions to the unit. AddUnique is needed
            // because a unit that touches several cells is met again in each of them.
            if (!Overlaps(pUnit->GetOccupiedRect(), rc) || !pUnit->IsActive() || !IsOfKind(*pUnit, nKind))
                continue;
            // A unit without an army goes to the other side's list.
            const CBattlefieldArmy* pArmy = pUnit->GetArmy();
            if (pArmy && pArmy->IsAlliedWith(nArmyIndex))
                pAllied->AddUnique(pUnit);
            else
                pOther->AddUnique(pUnit);
        }
}

void CBattlefieldCell::CollectUnitsOfArmies(const CRect2i& rc, CBattlefieldUnitList* pOut, const CIntSet& armies,
                                            int32_t nKind) const
{
    for (const int32_t nArmy : armies)
    {
        // The set may hold numbers outside 0 to 3; they are passed over because each one indexes
        // the array of lists.
        if (!IsValidArmyIndex(nArmy))
            continue;
        for (CBattlefieldUnit* pUnit : m_aUnitList[nArmy])
            if (Overlaps(pUnit->GetOccupiedRect(), rc) && pUnit->IsActive() && IsOfKind(*pUnit, nKind))
                pOut->AddUnique(pUnit);
    }
}

CRect2i CBattlefieldCell::GetPointTestBounds(const CBattlefieldTerrain& terrain, bool bCurrentState,
                                             bool bFootprintOnly)
{
    int32_t nState = CBattlefieldTerrain::STATE_BASE;
    // The current state is used for objects that are not buildings; a building is tested in state
    // 0 whatever its state is.
    if (bCurrentState)
        nState = terrain.HasType(CBattlefieldTerrain::TYPE_BUILDING) ? 0 : terrain.GetCurrentState();
    CRect2i bounds = terrain.GetFootprintBounds(nState, 1);
    if (!bFootprintOnly)
        bounds.UnionWith(terrain.GetWalkwayRects().GetBoundingRect());
    return bounds;
}

CBattlefieldTerrain* CBattlefieldCell::GetTerrainAt(const CPoint2i& pt, bool bCurrentState, DWORD dwTypeMask,
                                                    bool bFootprintOnly) const
{
    // The first match in list order wins, even where several objects cover the point. The test
    // uses bounding rectangles, so a point in a gap between an object's footprint rectangles
    // counts as on it.
    for (CBattlefieldTerrain* pTerrain : m_TerrainList)
        if (pTerrain->HasType(dwTypeMask) &&
            GetPointTestBounds(*pTerrain, bCurrentState, bFootprintOnly).ContainsInclusive(pt))
            return pTerrain;
    return nullptr;
}

void CBattlefieldCell::CollectTerrainAt(const CPoint2i& pt, CBattlefieldTerrainList* pOut, bool bCurrentState,
                                        DWORD dwTypeMask, bool bFootprintOnly) const
{
    // The same test as in GetTerrainAt, but all matches are appended, and without a check for
    // objects already in the output.
    for (CBattlefieldTerrain* pTerrain : m_TerrainList)
        if (pTerrain->HasType(dwTypeMask) &&
            GetPointTestBounds(*pTerrain, bCurrentState, bFootprintOnly).ContainsInclusive(pt))
            pOut->AddTail(pTerrain);
}

bool CBattlefieldCell::IsRectOccupied(const CRect2i& rc, const CBattlefieldUnit* pUnit) const
{
    // With a null pUnit no unit is left out. Neither the move kind nor the activity of the other
    // units is asked here, while GetUnitCollisionFlags passes over units of another move kind.
    for (const CBattlefieldUnitList& list : m_aUnitList)
        for (const CBattlefieldUnit* pOther : list)
            if (pOther != pUnit && Overlaps(pOther->GetOccupiedRect(), rc))
                return true;
    const int32_t nKind = pUnit ? pUnit->GetMoveKind() : 1;
    for (const CBattlefieldTerrain* pTerrain : m_TerrainList)
        if (FootprintOverlaps(*pTerrain, rc, nKind))
            return true;
    return m_BlockedSpaces.AnyOverlaps(rc);
}

// Inline: its one caller asks it for every cell of every move.
inline DWORD CBattlefieldCell::GetUnitCollisionFlags(const CRect2i& rcTested, const SMover& mover) const
{
    // Copies: a unit met is asked through virtual calls, which for all the compiler knows could
    // change what the references point at, and it would read the edges, the unit and the kind again
    // for every unit of the cell.
    const CRect2i rc = rcTested;
    // The mover must have a unit; GetCollisionFlags calls this only when it does.
    const CBattlefieldUnit& unit = *mover.pUnit;
    const int32_t nKind = mover.nKind;
    DWORD w = 0;
    for (const CBattlefieldUnitList& list : m_aUnitList)
    {
        for (const CBattlefieldUnit* pOther : list)
        {
            // The rectangle first: most units of a cell are beside the moving one.
            const CRect2i& rcOther = pOther->GetOccupiedRect();
            if (!Overlaps(rcOther, rc) || pOther == &unit || pOther->GetMoveKind() != nKind)
                continue;
            // The tested rectangle is the one the unit would take, so a unit it meets is in it.
            if (IsFriendOf(*pOther, unit))
            {
                // Every unit of a list is of one army: the rest of the list are friends too, and a
                // friend met adds all a friend can.
                w |= HIT_FRIEND | HIT_FRIEND_CLOSE;
                break;
            }
            // The loop goes on after a foe, since foes of other kinds add other bits. A foe of
            // class 8 who is a general gives 0x1000, 0x04 and 0x10, together 0x1014.
            w |= GetEnemyKindBits(*pOther) | HIT_ENEMY_IN_A;
        }
    }
    return w;
}

DWORD CBattlefieldCell::GetTerrainCollisionFlags(const CRect2i& rc, const SMover& mover, DWORD w) const
{
    // The word w comes in with the units' bits and is only added to.
    const CBattlefieldUnit* pUnit = mover.pUnit;
    const int32_t nKind = mover.nKind;
    for (const CBattlefieldTerrain* pTerrain : m_TerrainList)
    {
        const bool bSiege = pTerrain->IsSiegeStructure();
        CRect2iList scratch;
        // A siege structure is measured for the mover's own kind, other objects for kind 1 whoever
        // moves.
        const CRect2iList& rects =
            TERRAIN_ReadFootprintRects(*pTerrain, CBattlefieldTerrain::STATE_BASE, bSiege ? nKind : 1, &scratch);
        const CRect2i footprintBounds = rects.GetBoundingRect();
        // The centre of the tested rectangle decides, not its edges: a unit that merely reaches
        // over the roof's edge is not on it. This must precede the loop over the rectangles, which
        // reads the bit.
        if (bSiege && nKind == 1 && pTerrain->IsGateRoof() && footprintBounds.ContainsInclusive(rc.GetCenter()))
            w |= HIT_ON_GATE_ROOF;
        const DWORD dwType = pTerrain->GetTypeBits();
        for (const CRect2i& rect : rects)
        {
            if (!rect.Intersects(rc))
                continue;
            w |= HIT_FOOTPRINT;
            if ((dwType & CBattlefieldTerrain::TYPE_SPECIAL) && nKind == 1)
                w |= HIT_SPECIAL_OBJECT;
            // A closed gate stops riders as it stops men on foot: the gate's passage is open ground
            // on the path grid, and nothing else would keep a horseman out of a shut castle.
            if ((dwType & CBattlefieldTerrain::TYPE_SPECIAL) && pTerrain->IsClosedGate() && pUnit &&
                !(pUnit->IsDivisionLeader() && pUnit->HasLeaderExemption()))
                w |= HIT_CLOSED_GATE;
            // The bit may come from a gate roof earlier in the list, since w is carried from
            // object to object.
            if (pTerrain->IsGateRoof() && (w & HIT_ON_GATE_ROOF))
                w |= HIT_GATE_ROOF_TOUCHED;
            if (dwType & 0x100)
                w |= HIT_TYPE_100;
            if (dwType & 0x1001000)
                w |= HIT_TYPE_1001000;
            if (dwType & 0x1C080008)
                w |= HIT_TYPE_1C080008;
            if (dwType & CBattlefieldTerrain::TYPE_MAP_OBJECT)
                w |= HIT_MAP_OBJECT;
        }
        // These bits go by the bounds of footprint and walkways together, so they can be set
        // without HIT_FOOTPRINT when the rectangle lies on a walkway or in a gap.
        if (footprintBounds.GetUnion(pTerrain->GetWalkwayRects().GetBoundingRect()).Intersects(rc))
        {
            if (dwType & CBattlefieldTerrain::TYPE_BRIDGE_OR_GATE_ROOF)
                w |= HIT_BRIDGE_BOUNDS;
            if (dwType & CBattlefieldTerrain::TYPE_STAIRS)
                w |= HIT_STAIRS_BOUNDS;
            if (dwType & CBattlefieldTerrain::TYPE_KEEP)
                w |= HIT_KEEP_BOUNDS;
            if (dwType & CBattlefieldTerrain::TYPE_WALLS)
                w |= HIT_WALL_BOUNDS;
        }
    }
    return w;
}

DWORD CBattlefieldCell::GetCollisionFlags(const CRect2i& rc, const SMover& mover) const
{
    DWORD w = mover.pUnit ? GetUnitCollisionFlags(rc, mover) : 0;
    if (!m_TerrainList.IsEmpty())
        w = GetTerrainCollisionFlags(rc, mover, w);
    // Without one of these edition features the bit is dropped, and the blocked spaces are then
    // asked as for ground elsewhere; HIT_GATE_ROOF_TOUCHED, if set, stays.
    if (!(g_dwEditionFlags & EDITION_MASK_OWN_FEATURES))
        w &= ~HIT_ON_GATE_ROOF;
    // For a unit on a gate roof the blocked spaces of the cell are not asked.
    if (w & HIT_ON_GATE_ROOF)
        return w;
    if (m_BlockedSpaces.GetCount() > 0 && m_BlockedSpaces.AnyOverlaps(rc))
        w |= HIT_BLOCKED_SPACE;
    return w;
}
