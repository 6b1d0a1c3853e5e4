// The base of everything on the battlefield that units attack: units and terrain objects. It holds
// where the object is, which units attack it (close and far attackers, registered through their
// action), the points from which it is approached and what kind of object it is.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "units/UnitList.h"

#include <climits>

class CBattlefield;

class CAttackableObj
{
public:
    static constexpr DWORD KIND_UNIT = 0x1;
    static constexpr DWORD KIND_TERRAIN = 0x2;
    // The room that places the position at the start of a cache line of a unit (checked by the
    // unit's tests).
    static constexpr int32_t LINE_ROOM = 48;

    CAttackableObj();
    CAttackableObj(const CAttackableObj& other) = delete;
    CAttackableObj& operator=(const CAttackableObj& other) = delete;
    virtual ~CAttackableObj();

    // How much the object is worth attacking; 0 in the base.
    virtual int32_t GetStateRating() { return 0; }
    // How many close attackers the object takes at once; no limit in the base.
    virtual int32_t GetKindRating() { return INT_MAX; }

    // The position in battlefield coordinates (without the display offset).
    CPoint2i GetPosition() const { return m_ptPosition; }
    // With bWithOffset the battlefield's display offset is added.
    CPoint2i GetPosition(bool bWithOffset) const;
    // The object's position without attack points, else the attack point nearest to the point.
    CPoint2i GetNearestAttackPoint(const CPoint2i& ptFrom) const;
    // The position without attack points, else one of them drawn on the default stream.
    CPoint2i GetRandomAttackPoint() const;

    // The flag word of a terrain object (bit 30: held by a carrier); 0 for a unit.
    virtual DWORD GetFlagWord() const { return 0; }
    // The height of the object's surface at a point (0 for a unit).
    virtual double GetHeightAt(const CPoint2i& pt) const
    {
        (void)pt;
        return 0.0;
    }
    // The unit carrying the object (null: none); units carry only terrain objects.
    virtual void SetCarrier(CUnit* pCarrier) { (void)pCarrier; }

    // Clears the target of every unit attacking the object, close attackers first.
    void ReleaseAttackers();

    bool IsUnit() const { return (m_dwObjectKind & KIND_UNIT) != 0; }
    bool IsTerrain() const { return (m_dwObjectKind & KIND_TERRAIN) != 0; }

    // Ordered for the battle's units, which derive from this first: the position ends the object,
    // where the battlefield-unit part and the unit's own fields that every pass over the field reads
    // follow it (see CUnit's data). The room before the position puts it at the start of a cache
    // line, and the hot ends of the two parts in the next one.
    CUnitList m_lstCloseAttackers;
    CUnitList m_lstFarAttackers;
    CPt2iList m_lstAttackPoints;
    CPt2iList m_lstDefensePoints;
    CPt2iList m_lstTerrainPointsA;
    CPt2iList m_lstTerrainPointsB;
    CPt2iList m_lstTerrainPointsC;
    CPt2iList m_lstFreeSpots;
    DWORD m_dwObjectKind = 0;
    CBattlefield* m_pBattlefield = nullptr; // not owned
    CPoint2i m_ptPrevPosition;

private:
    char m_aLineRoom[LINE_ROOM] = {};

public:
    CPoint2i m_ptPosition;
};
