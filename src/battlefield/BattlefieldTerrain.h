// What the battlefield reads of a terrain object (a wall, gate, tower, bridge, banner, map object
// ...): its type bits, footprint and walkway rectangles, facing, heights and defence points. The
// terrain object class implements it; the battlefield owns the objects of its main list.
#pragma once

#include <cstdint>

#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "foundation/Rect2i.h"
#include "foundation/Rect2iList.h"

class CBattlefieldTerrain
{
public:
    // Type bits the battlefield tests.
    static constexpr DWORD TYPE_KEEP = 0x2;
    static constexpr DWORD TYPE_BUILDING = 0x4;
    static constexpr DWORD TYPE_PLATFORM = 0x20;
    static constexpr DWORD TYPE_MAP_OBJECT = 0x40;
    static constexpr DWORD TYPE_CHECKPOINT = 0x200;
    static constexpr DWORD TYPE_BRIDGE_OR_GATE_ROOF = 0x20000;
    static constexpr DWORD TYPE_STAIRS = 0x2000000;
    static constexpr DWORD TYPE_WALLS = 0x1C000000;
    static constexpr DWORD TYPE_SPECIAL = 0x300000;
    static constexpr DWORD TYPE_STRUCTURES = 0x1E000004;
    // Footprint state meaning the object's base footprint; kinds 1 (foot) and 2 (mounted, gate roofs).
    static constexpr int32_t STATE_BASE = -1;

    // What the object is beyond this interface, set by the constructors of the classes that
    // implement it: the passes over every object of the field test it instead of casting each one.
    enum ETerrainClass : uint8_t
    {
        CLASS_FIELD_TERRAIN,
        CLASS_TERRAIN_OBJECT,
    };

    virtual ~CBattlefieldTerrain() = default;

    virtual DWORD GetTypeBits() const = 0;
    virtual int32_t GetCurrentState() const = 0;
    // Appends the footprint rectangles of a state (STATE_BASE: the base one) for a kind.
    virtual void GetFootprintRects(CRect2iList* pOut, int32_t nState, int32_t nKind) const = 0;
    virtual const CRect2iList& GetWalkwayRects() const = 0;
    virtual bool IsGateRoof() const = 0;
    virtual bool IsClosedGate() const = 0;
    // A castle structure of the castle editions (gate roof, wall or building).
    virtual bool IsSiegeStructure() const = 0;
    virtual bool BlocksLines() const = 0;
    virtual bool IsOriented() const = 0;
    virtual COrientation GetFacing() const = 0;
    virtual CPoint2i GetPosition() const = 0;
    // The height of the object's surface at a point, and the object's own height.
    virtual double GetHeightAt(const CPoint2i& pt) const = 0;
    virtual int32_t GetObjectHeight() const = 0;
    // The top of a platform: for water, the water's level; 0 for every other object.
    virtual double GetTopHeight() const = 0;
    virtual CPoint2i GetDefensePoint() const = 0;
    virtual void SetDefensePoint(const CPoint2i& pt) = 0;
    virtual CPt2iList& GetDefensePointList() = 0;
    // The name of the object's record in the battle map ("" when none).
    virtual const char* GetRecordName() const = 0;
    // The extent of water-wave list 1 or 2; false when that list holds no wave.
    virtual bool GetWaveListExtent(int32_t nList, CRect2i* pExtent) const = 0;
    virtual bool FootprintsOverlap(const CBattlefieldTerrain& other) const = 0;

    bool HasType(DWORD dwMask) const { return (GetTypeBits() & dwMask) != 0; }
    // The bounding rectangle of a state's footprint for a kind.
    CRect2i GetFootprintBounds(int32_t nState, int32_t nKind) const;
    ETerrainClass GetTerrainClass() const { return m_eTerrainClass; }

protected:
    ETerrainClass m_eTerrainClass = CLASS_FIELD_TERRAIN;
};
