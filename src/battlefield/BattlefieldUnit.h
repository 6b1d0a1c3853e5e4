// What the battlefield reads and writes of a unit standing on it: its rectangles, side, kind and
// position. The battle's unit class implements it; the cell grid and the ground queries know a
// unit only through it.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"

class CBattlefieldArmy;
class CBattlefieldTerrain;

class CBattlefieldUnit
{
public:
    // Unit flag of a mounted unit: it moves on the mounted tables and footprints (kind 2).
    static constexpr DWORD UNIT_FLAG_MOUNTED = 0x10;
    // State flag of a unit standing on a gate roof.
    static constexpr DWORD STATE_ON_GATE_ROOF = 0x4000000;

    // What the unit is beyond this interface, set by the constructors of the classes that
    // implement it: the passes over every unit of the field test it instead of casting each unit.
    enum EUnitClass : uint8_t
    {
        CLASS_FIELD_UNIT,
        CLASS_TERRAIN_UNIT,
        CLASS_BATTLE_UNIT,
    };

    virtual ~CBattlefieldUnit() = default;

    // The rectangle the unit occupies, as the cell grid last stored it (all zero at first). Held
    // here rather than behind a virtual call: the collision test reads it for every unit of every
    // cell a moving unit covers, every step.
    const CRect2i& GetOccupiedRect() const { return m_rcOccupied; }
    void SetOccupiedRect(const CRect2i& rc) { m_rcOccupied = rc; }

    // The inclusive cell range the grid last registered the unit in, with the occupied rectangle
    // and the grid's number it was worked out for: while both are unchanged it is the range the
    // rectangle covers, and a move need not work the old one out again. Only the grid writes it.
    struct SCellSpan
    {
        CRect2i rcFor;
        int32_t x0 = 0;
        int32_t x1 = -1;
        int32_t y0 = 0;
        int32_t y1 = -1;
        // The number of the grid it was worked out on (0: none).
        uint32_t nGrid = 0;
    };
    const SCellSpan& GetCellSpan() const { return m_CellSpan; }
    // The last query of the cell grid that collected the unit: a query that meets the unit in
    // several cells collects it once (see CBattlefield::GetArmyUnitsInRect).
    uint64_t GetQueryStamp() const { return m_nQueryStamp; }
    void SetQueryStamp(uint64_t nStamp) const { m_nQueryStamp = nStamp; }
    // The occupied rectangle around the unit's own position (placement moves it to a point).
    virtual CRect2i GetRelativeRect() const = 0;

    virtual int32_t GetArmyIndex() const = 0;
    // Null for a unit that belongs to no army yet.
    virtual CBattlefieldArmy* GetArmy() const = 0;
    // A unit taking part in the battle.
    virtual bool IsActive() const = 0;
    virtual DWORD GetUnitFlags() const = 0;
    virtual DWORD GetStateFlags() const = 0;
    // 0 to 9.
    virtual int32_t GetKindClass() const = 0;
    // 2 on a wall, else 1: the units a wall, gate or ladder counts near it.
    virtual int32_t GetGroundClass() const = 0;
    virtual bool IsGeneral() const = 0;
    virtual bool IsDivisionLeader() const = 0;
    virtual bool HasLeaderExemption() const = 0;
    virtual int32_t GetCombatValue() const = 0;
    // The structure the unit stands on, or null.
    virtual CBattlefieldTerrain* GetStandingObject() const = 0;

    virtual CPoint2i GetPosition() const = 0;
    // With bUpdateCells and a changed position the unit moves itself in the cell grid.
    virtual void SetPosition(const CPoint2i& pt, bool bUpdateCells) = 0;
    virtual CPoint2i GetBattalionPosition() const = 0;

    bool IsMounted() const { return (GetUnitFlags() & UNIT_FLAG_MOUNTED) != 0; }
    // 2 for mounted units, 1 for foot.
    int32_t GetMoveKind() const { return IsMounted() ? 2 : 1; }
    EUnitClass GetUnitClass() const { return m_eUnitClass; }

    // The data is ordered for the battle's units, whose own fields that the passes over the whole
    // field read follow it: the occupied rectangle and the class end it, and share a cache line
    // with them (see CUnit's data). The grid's own records come first.
private:
    friend class CBattlefield;

    SCellSpan m_CellSpan;
    // The unit's place in its battlefield's list of units (-1: none), where the battlefield keeps a
    // copy of its occupied rectangle (CBattlefield::GetUnitRects).
    int32_t m_nFieldIndex = -1;
    mutable uint64_t m_nQueryStamp = 0;

protected:
    CRect2i m_rcOccupied;
    EUnitClass m_eUnitClass = CLASS_FIELD_UNIT;
};
