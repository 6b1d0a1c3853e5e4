// The base of everything on the battlefield that units attack: units and terrain objects. It holds
// where the object is, which units attack it (close and far attackers, registered through their
// action), the points from which it is approached and what kind of object it is.
#pragma once

#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "foundation/Vector2d.h"
#include "units/UnitList.h"

#include <climits>

class CBattlefield;

class CAttackableObj
{
public:
    static constexpr DWORD KIND_UNIT = 0x1;
    static constexpr DWORD KIND_TERRAIN = 0x2;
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

    // Ordered for the battle's units, which derive from this first: the position and the unit's life
    // end the object, where the battlefield-unit part and the unit's own fields that every pass over
    // the field reads follow them (see CUnit's data). The room before the position puts it at the
    // start of a cache line, and the hot ends of the two parts in the next one.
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
    // What a battle unit's walk remembers from step to step (UnitMovement.cpp, UnitMoveStep.cpp),
    // derived and never saved; a terrain object leaves it unset. Kept here rather than in the unit:
    // it fills the line of the battlefield pointer, which every step of a unit reads, up to the
    // position, which starts the next line (checked by the unit's tests), and the unit's own walk
    // fields then need one line fewer.
    // The path-map cell in which every point is its own nearest passable point, the field and the
    // unit type (which decides whether it is mounted) it was found for; no field: nothing
    // remembered. While the unit moves inside that cell its standing on the path map needs no
    // search (the path map is fixed for the battle).
    const CBattlefield* m_pOwnStandingField = nullptr;
    CPoint2i m_ptOwnStandingCell;
    int32_t m_nOwnStandingType = 0;
    // The velocity whose facing the walk took last, in how many sectors (0: none yet), and the
    // facing: the velocity changes only when the unit steers, every ninth step or so.
    int32_t m_nFacedSectors = 0;
    CVector2d m_vFacedVelocity;
    COrientation m_VelocityFacing;
    CPoint2i m_ptPosition;
    // A battle unit's life (CUnit): taking part in the battle, alive, eliminated (fled or dead and
    // gone), running, and the steps it waits before it rejoins its formation. Kept here rather than
    // in the unit, beside the position: the divisions' and battalions' walks over their units every
    // step read these and the position and nothing else of most units, so one line of each unit
    // instead of two, and at several thousand units the second pass over them still finds those
    // lines in the cache. A terrain object leaves them as they start.
    bool m_bActive = true;
    bool m_bAlive = true;
    bool m_bEliminated = false;
    bool m_bRunning = false;
    int32_t m_nRegroupDelay = 0;
};
