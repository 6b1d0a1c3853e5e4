// One square cell of the battlefield's grid: the terrain objects whose footprint touches it, the
// units touching it (one list per army index) and its blocked spaces. The cell owns none of them.
#pragma once

#include "battlefield/BattlefieldTerrainList.h"
#include "battlefield/BattlefieldUnitList.h"
#include "battlefield/BlockedSpaceList.h"

#include <array>
#include <vector>

class CIntSet;

class CBattlefieldCell
{
public:
    static constexpr int32_t NUM_ARMIES = 4;
    // Any unit kind in the collecting queries.
    static constexpr int32_t ANY_KIND = -1;

    CBattlefieldCell() = default;
    virtual ~CBattlefieldCell() = default;

    void Clear();
    void AddTerrain(CBattlefieldTerrain* pTerrain) { m_TerrainList.AddUnique(pTerrain); }
    void RemoveTerrain(CBattlefieldTerrain* pTerrain) { m_TerrainList.Remove(pTerrain); }
    // Units of an army index outside 0 to 3 are kept in no list.
    void AddUnit(CBattlefieldUnit* pUnit);
    void RemoveUnit(CBattlefieldUnit* pUnit);

    // The units of the cell whose occupied rectangle meets a box (edges included), army by army
    // in the cell's order. A shot's flight asks for the unit at many points of one short line:
    // each unit's rectangle is read once for the line instead of once a point, and the units of
    // another part of the field (of a battle of thousands, far away in memory) are not met again.
    struct SUnitsNear
    {
        std::vector<CBattlefieldUnit*> units;
        // Their occupied rectangles, in the same order: the search at each point of the line reads
        // these few bytes instead of a line of each unit.
        std::vector<CRect2i> rects;
        // The units of army index a are units[aFirst[a]] up to units[aFirst[a + 1]], excluded.
        std::array<uint32_t, NUM_ARMIES + 1> aFirst{};
    };
    void CollectUnitsNear(const CRect2i& box, SUnitsNear* pOut) const;
    // A unit of those collected (for a box that holds the point) whose occupied rectangle contains
    // the point; one draw of the default stream picks the order in which the armies are searched.
    static CBattlefieldUnit* GetUnitAtAmong(const SUnitsNear& near, const CPoint2i& pt);
    void CollectTerrainInRect(const CRect2i& rc, CBattlefieldTerrainList* pOut, DWORD dwTypeMask) const;
    void CollectBlockingTerrain(const CRect2i& rc, CBattlefieldTerrainList* pOut) const;
    void CollectUnitsBySide(const CRect2i& rc, CBattlefieldUnitList* pAllied, CBattlefieldUnitList* pOther,
                            int32_t nArmyIndex, int32_t nKind) const;
    void CollectUnitsOfArmies(const CRect2i& rc, CBattlefieldUnitList* pOut, const CIntSet& armies,
                              int32_t nKind) const;
    CBattlefieldTerrain* GetTerrainAt(const CPoint2i& pt, bool bCurrentState, DWORD dwTypeMask,
                                      bool bFootprintOnly) const;
    void CollectTerrainAt(const CPoint2i& pt, CBattlefieldTerrainList* pOut, bool bCurrentState, DWORD dwTypeMask,
                          bool bFootprintOnly) const;
    // What the collision test asks of the moving unit, asked once for all the cells it covers.
    struct SMover
    {
        // Null for a test without a unit.
        const CBattlefieldUnit* pUnit = nullptr;
        // The unit's move kind; 1 without a unit.
        int32_t nKind = 1;
    };
    static SMover MakeMover(const CBattlefieldUnit* pUnit)
    {
        SMover mover;
        mover.pUnit = pUnit;
        mover.nKind = pUnit ? pUnit->GetMoveKind() : 1;
        return mover;
    }
    // The collision flag word of a rectangle for a unit (or for no unit).
    DWORD GetCollisionFlags(const CRect2i& rc, const SMover& mover) const;

    // Whether the rectangle meets another unit, a footprint for the unit's kind or a blocked space.
    bool IsRectOccupied(const CRect2i& rc, const CBattlefieldUnit* pUnit) const;

    const CBattlefieldTerrainList& GetTerrainList() const { return m_TerrainList; }
    const CBattlefieldUnitList& GetUnitList(int32_t nArmyIndex) const { return m_aUnitList[nArmyIndex]; }
    CBlockedSpaceList& GetBlockedSpaces() { return m_BlockedSpaces; }

private:
    static bool IsValidArmyIndex(int32_t nArmyIndex) { return nArmyIndex >= 0 && nArmyIndex < NUM_ARMIES; }
    static bool IsOfKind(const CBattlefieldUnit& unit, int32_t nKind);
    static bool FootprintOverlaps(const CBattlefieldTerrain& terrain, const CRect2i& rc, int32_t nKind);
    // The bounds a point test uses: the footprint's bounding rectangle, grown by the walkways'.
    static CRect2i GetPointTestBounds(const CBattlefieldTerrain& terrain, bool bCurrentState, bool bFootprintOnly);
    DWORD GetUnitCollisionFlags(const CRect2i& rc, const SMover& mover) const;
    DWORD GetTerrainCollisionFlags(const CRect2i& rc, const SMover& mover, DWORD dwSoFar) const;

    CBattlefieldTerrainList m_TerrainList;
    CBattlefieldUnitList m_aUnitList[NUM_ARMIES];
    CBlockedSpaceList m_BlockedSpaces;
};
