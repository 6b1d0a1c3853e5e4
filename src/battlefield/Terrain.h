// A terrain object: one structure on the battlefield that units attack, stand on, walk through or
// use: wall pieces and corners, stairs, towers, gates and gate roofs, the keep, buildings, bridges,
// banners standing and carried, siege ladders, camps, oil pots, fire sources, special items and the
// objects of the terrain-object database. Its kind is a set of type bits; at any moment it is in
// one of up to five states (0 resting, 1 active, 2 released ladder, 3 knocked out, 4 fallen),
// each with its footprint, animation and mesh angles.
//
// The battlefield owns the objects of its main list and keeps their footprints in its cell grid.
// As an attackable object it keeps its attackers; it lets them go when it is knocked out or deleted.
#pragma once

#include "battlefield/BattlefieldTerrain.h"
#include "battlefield/BattlefieldUnitList.h"
#include "battlefield/TerrainState.h"
#include "battlefield/WaterWave.h"
#include "foundation/FileStream.h"
#include "foundation/Vector2d.h"
#include "units/AttackableObj.h"

#include <memory>
#include <string>

class CBattlefield;
class CMeshInst;
class CTerrainRectRecord;
class CTerrainUnit;

// Type bits of a terrain object.
constexpr DWORD TERRAIN_TYPE_KEEP = 0x2;
constexpr DWORD TERRAIN_TYPE_BUILDING = 0x4;
constexpr DWORD TERRAIN_MARKED = 0x8;
constexpr DWORD TERRAIN_PLATFORM = 0x20;
constexpr DWORD TERRAIN_MAP_OBJECT = 0x40;
constexpr DWORD TERRAIN_STRUCTURE = 0x80;
constexpr DWORD TERRAIN_TOWER = 0x100;
constexpr DWORD TERRAIN_SPECIAL_ITEM = 0x200;
constexpr DWORD TERRAIN_CASTLE_SIGN = 0x400;
constexpr DWORD TERRAIN_CAMP = 0x800;
constexpr DWORD TERRAIN_BANNER = 0x1000;
constexpr DWORD TERRAIN_CLAIMED = 0x2000;
constexpr DWORD TERRAIN_CROWDED = 0x8000;
constexpr DWORD TERRAIN_HOSTILE_NEAR = 0x10000;
constexpr DWORD TERRAIN_TYPE_BRIDGE = 0x20000;
constexpr DWORD TERRAIN_FLAMMABLE = 0x80000;
constexpr DWORD TERRAIN_GATE_A = 0x100000;
constexpr DWORD TERRAIN_GATE_B = 0x200000;
constexpr DWORD TERRAIN_OIL_POT = 0x400000;
constexpr DWORD TERRAIN_FIRE_SOURCE = 0x800000;
constexpr DWORD TERRAIN_CARRIED_BANNER = 0x1000000;
constexpr DWORD TERRAIN_TYPE_STAIRS = 0x2000000;
constexpr DWORD TERRAIN_TYPE_WALL_A = 0x4000000;
constexpr DWORD TERRAIN_TYPE_WALL_B = 0x8000000;
constexpr DWORD TERRAIN_TYPE_WALL_C = 0x10000000;
constexpr DWORD TERRAIN_SETTLING = 0x20000000;
constexpr DWORD TERRAIN_LADDER = 0x40000000;
// Masks.
constexpr DWORD TERRAIN_MASK_WALLS = 0x1C000000;
constexpr DWORD TERRAIN_MASK_GATES = 0x300000;
constexpr DWORD TERRAIN_MASK_BANNERS = 0x1001000;
constexpr DWORD TERRAIN_MASK_BURNABLE = 0xB000C2;
// A carried banner's extra flags: the motto it shows (none for a battalion's own banner). A motto
// banner rides this far behind its bearer.
constexpr DWORD TERRAIN_MOTTO_HULV = 0x80000;
constexpr DWORD TERRAIN_MOTTO_QUOM = 0x100000;
constexpr DWORD TERRAIN_MOTTO_TORV = 0x200000;
constexpr DWORD TERRAIN_MOTTO_PLON = 0x400000;
constexpr DWORD TERRAIN_MASK_MOTTOS = 0x780000;
constexpr int32_t TERRAIN_MOTTO_OFFSET = 20;
constexpr DWORD TERRAIN_MASK_BUILT_IN_STATES = 0x13010C2;
// The type id of a kind defined by its type bits alone.
constexpr int32_t TERRAIN_BUILT_IN_TYPE = 1001;

class CTerrain : public CBattlefieldTerrain, public CAttackableObj
{
public:
    static constexpr int32_t VERSION = 17;
    static constexpr int32_t STATE_COUNT = 5;
    // Object-kind bit of the attackable base that marks a knocked-out object.
    static constexpr DWORD OBJECT_KIND_KNOCKED_OUT = 0x100000;

    CTerrain();
    CTerrain(int32_t nTypeID, int32_t nID, const COrientation& facing, const CPoint2i& position,
             const CPoint2i& defensePoint);
    ~CTerrain() override;
    CTerrain(const CTerrain&) = delete;
    CTerrain& operator=(const CTerrain&) = delete;
    // The object as a terrain object, or null (what a cast would give, without the cast's cost).
    static CTerrain* From(CBattlefieldTerrain* pObject)
    {
        return pObject && pObject->GetTerrainClass() == CLASS_TERRAIN_OBJECT ? static_cast<CTerrain*>(pObject)
                                                                             : nullptr;
    }
    static const CTerrain* From(const CBattlefieldTerrain* pObject)
    {
        return From(const_cast<CBattlefieldTerrain*>(pObject));
    }

    // --- The six virtual operations ---
    // 0 when knocked out (state word 3 or 4), else 50.
    int32_t GetStateRating() override;
    int32_t GetKindRating() override { return 50; }
    // At 0 hit points the object falls (state word 3) and releases its attackers.
    virtual void ApplyDamage(int32_t nAmount, CTerrainUnit* pAttacker);
    // Always version 17.
    virtual bool Write(CFileStream& stream) const;
    // Versions 7 to 17; members a version does not hold keep their values.
    virtual bool Read(CFileStream& stream);

    void ResetDynamic();
    void ResetStatic();

    // --- States (loading, setting) ---
    // Builds the states from the type record (an empty record for a built-in kind).
    void LoadStates(const CTerrainRectRecord* pType, CBattlefield* pBattlefield);
    void SetState(int32_t nState);
    bool SetStateFacing(int32_t nState, float fHeading);
    CTerrainState* GetStateAt(int32_t n) const;
    // The battle's names: the states built from a type record (null: the kind's built-in states),
    // and the pose angles of a state slot, -1 for an empty slot.
    void CreateStates(const CTerrainRectRecord* pType, CBattlefield* pBattlefield) { LoadStates(pType, pBattlefield); }
    float GetStateAngleX(int32_t nSlot) const;
    float GetStateAngleY(int32_t nSlot) const;
    float GetStateAngleZ(int32_t nSlot) const;
    int32_t GetState() const { return m_nState; }
    bool IsStill() const { return m_nState != 3 && m_nState != 4; }

    // --- Walkways ---
    void BuildWalkways(const CMeshInst* pMeshInst, const char* szMeshName, bool bWiden);

    // --- The step ---
    void Action();
    void AttachUnit(CTerrainUnit* pUnit, int32_t nState);
    void DetachUnit();
    // A ladder set against a wall takes the wall's spot until it falls or is pushed away.
    void LeanOnWall(CTerrain& wall, const CPoint2i& spot);
    void LeaveWallSpot();
    const CTerrain* GetLeanedWall() const { return m_pLeanedWall; }
    const CPoint2i& GetLeanSpot() const { return m_ptLeanSpot; }
    int32_t GetNextFrame() const;
    bool IsStateBlocked() const;

    // --- Small queries and setters ---
    COrientation GetOrientation() const { return m_Orientation; }
    bool SetOrientation(const COrientation& facing);
    void SetPosition(const CPoint2i& pt);
    bool IsGateRoof() const override;
    bool HasGateRoofBit() const { return (m_dwTypeFlags & TERRAIN_TYPE_BRIDGE) != 0; }
    bool IsBuilding() const { return (m_dwTypeFlags & TERRAIN_TYPE_BUILDING) != 0; }
    bool IsPlainBuilding() const;
    bool IsSiegeStructure() const override;
    bool IsWall() const { return (m_dwTypeFlags & TERRAIN_MASK_WALLS) != 0; }
    bool IsWallOrMarked() const { return (m_dwTypeFlags & 0x1C080008) != 0; }
    bool IsKeep() const { return (m_dwTypeFlags & TERRAIN_TYPE_KEEP) != 0; }
    bool IsStructure() const { return (m_dwTypeFlags & TERRAIN_STRUCTURE) != 0; }
    bool IsSpecialItem() const { return (m_dwTypeFlags & TERRAIN_SPECIAL_ITEM) != 0; }
    bool IsMapObject() const { return (m_dwTypeFlags & TERRAIN_MAP_OBJECT) != 0; }
    bool IsPlatform() const { return (m_dwTypeFlags & TERRAIN_PLATFORM) != 0; }
    bool IsStairs() const { return (m_dwTypeFlags & TERRAIN_TYPE_STAIRS) != 0; }
    bool IsHostileNear() const { return (m_dwTypeFlags & TERRAIN_HOSTILE_NEAR) != 0; }
    bool IsBanner() const { return (m_dwTypeFlags & TERRAIN_MASK_BANNERS) != 0; }
    bool CanBurn() const { return (m_dwTypeFlags & TERRAIN_MASK_BURNABLE) != 0; }
    double GetTopHeight() const override;
    int32_t GetFireLevel() const { return m_nFireLevel; }
    void SetBurning(bool bBurning) { m_bBurning = bBurning ? 1 : 0; }
    bool IsBurning() const { return m_bBurning != 0; }
    int32_t AddFireLevel(int32_t nDelta);
    void KeepFireSource();
    int32_t GetIgnitionLevel() const;
    int32_t GetFireThreshold() const { return GetIgnitionLevel(); }
    int32_t GetIgnitionStart() const { return GetIgnitionLevel() + 1; }
    int32_t GetFireSpread() const;
    int32_t GetFireSize() const;
    int32_t GetSpecialItemType() const;
    void SetStoredHeight(double dHeight) { m_dStoredHeight = dHeight; }
    double GetStoredHeight() const { return m_dStoredHeight; }
    CPoint2i GetPrevPosition() const { return m_ptPrevPosition; }
    // The launch angle of the object's own shot at the target: the firing table's row of speed 90,
    // or four times the slope for a target on a wall or a direct shot; NO_SHOT closer than 1. It
    // keeps the object's own height as the stored height.
    int32_t GetFiringCode(const CPoint2i& target, const CUnit* pShooter, bool bDirect);
    // The tower's aim at a target, as the battle's projectiles name it.
    int32_t GetAimAngle(const CPoint2i& target, const CUnit* pShooter, bool bDirect)
    {
        return GetFiringCode(target, pShooter, bDirect);
    }
    // The state word 3, the base flag of a knocked-out object, and for banners the state-3 speeds.
    void KnockOver();
    // Marks the object (extra bit 0x80000) when the nation of its owner army's general has the
    // ability bit 0x100 in its second word.
    void MarkByGeneralNation();
    // The battle's name for the ladder's mark.
    void CheckSiegeLadderAbility() { MarkByGeneralNation(); }

    // --- Geometric queries ---
    void GetFootprintRects(CRect2iList& out, int32_t nStateIndex, int32_t nMode) const;
    void GetCurrentFootprint(CRect2iList& out) const;
    using CBattlefieldTerrain::GetFootprintBounds;
    CRect2i GetFootprintBounds(bool bFixed, int32_t nMode) const;
    bool AddFootprintRect(const CRect2i& rect, int32_t nStateIndex);
    // GetFootprintBounds(STATE_BASE, 2), the bounds the gate-roof search tests, kept: every line a
    // foot unit tests asks for them. Forgotten whenever a state or its footprint changes.
    const CRect2i& GetGateRoofBounds() const;
    bool FootprintsOverlapWith(const CTerrain& other) const;
    void AddPointsInRect(const CPt2iList& points, const CRect2i& rect);
    void AddDefensePointsInRect(const CPt2iList& points, const CRect2i& rect);
    // The battle's name: the points inside the rectangle that the object does not hold yet.
    void AddDefensePoints(const CPt2iList& points, const CRect2i& rect) { AddDefensePointsInRect(points, rect); }
    bool GetNearestFreeSpot(const CPoint2i& pt, CPoint2i* pOut, int32_t nMaxDistanceSquared, DWORD dwTypeMask) const;
    bool IsFacingPointNear(const CPoint2i& pt, int32_t nRadius) const;
    int32_t GetEdgeDistance(const CPoint2i& pt, CVector2d* pPush, int32_t nMode) const;
    float GetOpenFraction(bool bOpen) const;
    bool IsClosedGateNow() const;
    double GetOwnHeightAt(const CPoint2i& pt) const;
    double GetLadderSlopeHeight(const CPoint2i& pt) const;
    double GetBridgeHeight(const CPoint2i& pt) const;
    double GetKeepHeight(const CPoint2i& pt) const;
    double GetWallHeight(const CPoint2i& pt) const;

    // --- What the battlefield reads (its interface) ---
    DWORD GetTypeBits() const override { return m_dwTypeFlags; }
    int32_t GetCurrentState() const override { return m_nStateIndex; }
    void GetFootprintRects(CRect2iList* pOut, int32_t nState, int32_t nKind) const override;
    const CRect2iList& GetWalkwayRects() const override { return m_WalkwayRects; }
    bool IsClosedGate() const override { return IsClosedGateNow(); }
    bool BlocksLines() const override { return m_bBlocksLines != 0; }
    bool IsOriented() const override { return m_bOriented != 0; }
    COrientation GetFacing() const override { return m_Orientation; }
    CPoint2i GetPosition() const override { return m_ptPosition; }
    using CAttackableObj::GetPosition;
    double GetHeightAt(const CPoint2i& pt) const override;
    int32_t GetObjectHeight() const override { return m_nHeight; }
    CPoint2i GetDefensePoint() const override;
    void SetDefensePoint(const CPoint2i& pt) override { m_DefensePoint = pt; }
    CPt2iList& GetDefensePointList() override { return m_lstDefensePoints; }
    const char* GetRecordName() const override { return m_strRecordName.c_str(); }
    bool GetWaveListExtent(int32_t nList, CRect2i* pExtent) const override;
    bool FootprintsOverlap(const CBattlefieldTerrain& other) const override;

    // --- What the unit code reads of an attackable terrain object ---
    // The type bits: bit 30 (a ladder) tells a climbing unit that the object is held.
    DWORD GetFlagWord() const override { return m_dwTypeFlags; }
    // Only a unit that is also a terrain unit can carry the object; null lets it go.
    void SetCarrier(CUnit* pCarrier) override;

    // The base's point lists as this class uses them: the attack points are the extra points
    // (AddPointsInRect), the free spots the spot points and the first terrain list the occupied
    // spots (GetNearestFreeSpot).

    // The object's own height at its position, kept by GetFiringCode.
    double m_dStoredHeight = 0.0;

    // --- Own members ---
    BYTE m_bDestructible = 0;
    int32_t m_nHitPoints = -1;
    int32_t m_nPointCountB = 0;
    int32_t m_nPointCountA = 0;
    int32_t m_nPointCountC = 0;
    int32_t m_nTypeID = 0;
    BYTE m_bOriented = 0;
    int32_t m_nIgnitionCount = 0;
    CMeshInst* m_pIntactMeshInst = nullptr; // not owned
    CMeshInst* m_pRuinMeshInst = nullptr;   // not owned
    mutable int32_t m_nVersion = -1;
    BYTE m_bAnimated = 0;
    int32_t m_nID = 0;
    BYTE m_bBlocksLines = 0;
    COrientation m_Orientation;
    int32_t m_nFrame = 0;
    int32_t m_nKindValue = -1;
    int32_t m_nStateIndex = 0;
    int32_t m_nState = 0;
    std::unique_ptr<CTerrainState> m_apState[STATE_COUNT];
    mutable CRect2i m_GateRoofBounds;
    mutable bool m_bGateRoofBoundsKnown = false;
    int32_t m_nFireLevel = -1;
    BYTE m_bBurning = 0;
    CPt2iList m_PointListA;
    CPt2iList m_PointListB;
    CPt2iList m_PointListC;
    int32_t m_nMapIndex = -1;
    CPoint2i m_PlacementOrigin = CPoint2i(-1, -1);
    int32_t m_nOwnUnitsNear = 0;
    int32_t m_nHostileUnitsNear = 0;
    CBattlefieldUnitList m_OwnUnitsNear;
    CBattlefieldUnitList m_HostileUnitsNear;
    int32_t m_nOpenCount = 0;
    // Bit 0: the gate is locked; an army's own units open it only when their division's route passes it.
    BYTE m_bGateFlags = 0;
    int32_t m_nKnockedOutSteps = 0;
    // The numbers a carried banner's looks are drawn on (DrawBannerLooks); 0 before the first.
    DWORD m_dwBannerLooks = 0;
    int32_t m_nMeshInstID = -1;
    CTerrainUnit* m_pCarrier = nullptr; // not owned
    // The unit whose fire set the object alight (not owned).
    CTerrainUnit* m_pFireStarter = nullptr;
    int32_t m_nOwnerArmy = -1;
    DWORD m_dwTypeFlags = 0;
    DWORD m_dwExtraFlags = 0;
    CPoint2i m_DefensePoint = CPoint2i(-1000, -1000);
    CPt2iList m_PointListD;
    float m_fTilt = 0.0f;
    float m_fHeading = 0.0f;
    float m_fRoll = 0.0f;
    // Stored with a 4-byte word before it that carries nothing.
    int32_t m_nPoint12Word = 0;
    CPoint2i m_Point12 = CPoint2i(0, 0);
    int32_t m_nHeight = 0;
    CWaterWaveList m_WaveList1;
    CWaterWaveList m_WaveList2;
    CWaterWaveList m_WaveList3;
    CRect2iList m_WalkwayRects;
    float m_fAlpha = 1.0f;
    int32_t m_nValue17 = 0;
    // The name of the object's record in the battle map (not stored with the object).
    std::string m_strRecordName;
    // 1: the object's places are not to be manned by battalions.
    int32_t m_nOccupation = 0;

protected:
    // The state word 3 with, for banners, the per-step speeds of the fall (ApplyDamage, SetState).
    void SetBannerFallSpeeds();
    void SetBannerFinalState();

private:
    // The wall a ladder leans on and the spot it takes there (not owned).
    CTerrain* m_pLeanedWall = nullptr;
    CPoint2i m_ptLeanSpot;

    bool ReadOldRecord(CFileStream& stream);
    bool ReadRecordFields(CFileStream& stream, int32_t nVersion);
    void LoadDatabaseStates(const CTerrainRectRecord& type);
    void LoadBuiltInStates();
    void CheckStateRects(const CTerrainState& state) const;
    void SetGateHeadings();
    void LowerEnemyMoraleNear(CTerrainUnit* pAttacker) const;

    // The step's parts.
    void TurnBannerWithWind();
    int32_t DrawBannerLooks(int32_t nLow, int32_t nHigh);
    void RunKindStep();
    void UpdateGate();
    void UpdateTower();
    void UpdateKeep();
    void UpdateWall();
    void UpdateLadder();
    void UpdateSettling();
    void FollowCarrier();
    void Knockout();
    void UpdateDamageLook();
    void UpdateFire();
    void AnimateState();
    void CountUnitsNear(const CRect2i& rc, int32_t nGroundClass, bool bKeepLists);
    void ApplyCrowdingRule();
    int32_t StepFrameTowards(const CTerrainState& target, const CTerrainState& current) const;
    bool HasMeshReachedTarget(const CTerrainState& target) const;
};

// The turn a carried ladder makes in one step towards the target heading.
float TERRAIN_GetTurnStep(double dSpeed, float fTarget, float fCurrent);
// Yarv, Bexa or Cirn.
bool TERRAIN_IsCastleEdition();
