// The world of one real-time battle: the loaded battle map with its path controllers and altitude
// map, the terrain objects and the armies, the flat lists of divisions, battalions and units, the
// battle clock, and the grid of square cells that keeps which units and objects touch which part
// of the field. Every battle query about positions, ground, areas and routes goes through it.
//
// Coordinates are world units of the battle map: x grows to the right, y downwards; the field
// covers [0, width) x [0, height).
#pragma once

#include "battlefield/BattlefieldArmy.h"
#include "battlefield/BattlefieldCell.h"
#include "battlefield/BattlefieldInfo.h"
#include "battlefield/BattlefieldTerrainList.h"
#include "battlefield/BattlefieldUnitList.h"
#include "battlefield/BattlefieldView.h"
#include "battlefield/WeatherParams.h"
#include "foundation/Date.h"
#include "foundation/Orientation.h"
#include "foundation/PathFinder.h"
#include "foundation/Pt2iList.h"
#include "foundation/Rect2i.h"

#include <algorithm>
#include <memory>
#include <vector>

class CBattalion;
class CDivision;
class CPerson;
class CTerrain;
class CTerrainObjRecord;
class CTerrainUnit;
class CWaterWave;
class CWaterWaveList;

// What a projectile meets on its line of flight: a unit or a terrain object, either or both null.
struct CProjectileHit
{
    CBattlefieldUnit* m_pUnit = nullptr;
    CTerrain* m_pTerrain = nullptr;
};

class CBattlefield
{
public:
    static constexpr int32_t NUM_ARMIES = CBattlefieldCell::NUM_ARMIES;
    static constexpr int32_t NUM_TERRAIN_VIEWS = 13;
    // The view of the marker objects.
    static constexpr int32_t MARKER_VIEW = 9;
    static constexpr int32_t WATER_OBJECT_VIEW = 5;
    // The edge of the rectangle that takes a unit off the grid.
    static constexpr int32_t NOWHERE = -1000;
    // The search radius callers pass for "no bound".
    static constexpr int32_t UNBOUNDED_RADIUS = 10000;
    // The side of the square a flag is placed in, and the largest offset the free-spot search tries.
    static constexpr int32_t FREE_SPOT_SIZE = 10;
    static constexpr int32_t FREE_SPOT_MAX_OFFSET = 1500;
    static constexpr int32_t PLACEMENT_TRIES = 500;
    // The most cells a map's grid may hold (a map of 10240 units has 6400).
    static constexpr int64_t MAX_GRID_CELLS = 1000000;

    CBattlefield();
    virtual ~CBattlefield();
    CBattlefield(const CBattlefield&) = delete;
    CBattlefield& operator=(const CBattlefield&) = delete;

    // Empties the battlefield for a new map; the grid and its size stay.
    int32_t Reset();
    // Loads the battle map of the name from the edition's terrain folder, its companion files and
    // its altitude map, and builds the grid. False when the map cannot be read or has no extent.
    bool Init(const char* szMapName);
    void InitAltitudeMap();

    CRect2i GetWorldRect() const { return m_WorldRect; }
    CPoint2i GetOffset() const { return m_Offset; }
    void SetOffset(const CPoint2i& offset) { m_Offset = offset; }
    int32_t GetWidth() const { return m_nWidth; }
    int32_t GetHeight() const { return m_nHeight; }
    int32_t GetMapID() const { return m_nMapID; }
    // The step of the projectile-impact search.
    int32_t GetHitDivisor() const { return m_nHitDivisor; }
    void SetMapID(int32_t nMapID) { m_nMapID = nMapID; }
    bool IsCastleMap() const;
    bool IsSpecialMap() const;
    // The preparation screen deploys the armies at fixed places on these maps.
    bool IsFixedDeploymentMap() const { return IsCastleMap() || IsSpecialMap(); }
    // The battle music's mood for an army: 4 no army, 0 not engaged, 2 winning, 3 losing, 1 else.
    int32_t GetBattleMood(int32_t nArmyIndex) const;

    CBattlefieldInfo& GetBattlefieldInfo() { return m_BattlefieldInfo; }
    CBattlePathController& GetPathController() { return m_BattlefieldInfo.m_PathController; }
    const CBattlePathController& GetPathController() const { return m_BattlefieldInfo.m_PathController; }

    // --- The cell grid ---
    void CreateCellGrid(int32_t nHeight, int32_t nWidth, int32_t nCellSize);
    bool HasCellGrid() const { return !m_Cells.empty(); }
    int32_t GetCellSize() const { return m_nCellSize; }
    int32_t GetColumnCount() const { return m_nColumns; }
    int32_t GetRowCount() const { return m_nRows; }
    // Cell (column i, row j); null off the grid.
    CBattlefieldCell* GetCell(int32_t i, int32_t j);
    const CBattlefieldCell* GetCell(int32_t i, int32_t j) const;
    // The inclusive cell range a rectangle covers (right and bottom edges count as covered).
    void GetCellRange(const CRect2i& rc, int32_t* pX0, int32_t* pX1, int32_t* pY0, int32_t* pY1) const;
    // The column or row of a coordinate: x / cell size, truncated toward zero.
    int32_t GetCellOf(int32_t x) const
    {
        return x >= 0 ? static_cast<int32_t>((static_cast<uint64_t>(x) * m_nCellMagic) >> m_nCellMagicShift)
                      : x / m_nCellSize;
    }
    void UpdateUnitCells(const CRect2i& rcNew, CBattlefieldUnit* pUnit);
    // An inclusive cell range, as GetCellRange gives it.
    struct SCellRange
    {
        int32_t x0 = 0;
        int32_t x1 = -1;
        int32_t y0 = 0;
        int32_t y1 = -1;
    };
    // UpdateUnitCells with the cell range of rcNew already worked out: the move test works it out
    // for the rectangle it tests, which is most often the one the unit then takes.
    void UpdateUnitCellsInRange(const CRect2i& rcNew, const SCellRange& rangeNew, CBattlefieldUnit* pUnit);
    // UpdateUnitCellsInRange for a unit that does not stay within the cells of its remembered range.
    void MoveUnitInCells(const CRect2i& rcNew, const SCellRange& rangeNew, CBattlefieldUnit* pUnit);
    // Stores the unit's occupied rectangle, in the unit and in GetUnitRects() when it is in the list.
    void SetUnitRect(CBattlefieldUnit* pUnit, const CRect2i& rc);
    int32_t AddTerrainToCells(CBattlefieldTerrain* pTerrain);
    void MoveTerrainInCells(const CRect2iList& oldRects, const CRect2iList& newRects, CBattlefieldTerrain* pTerrain);
    int32_t GetTerrainInRect(const CRect2i& rc, CBattlefieldTerrainList* pOut, DWORD dwTypeMask) const;
    void GetBlockingTerrainInRect(const CRect2i& rc, CBattlefieldTerrainList* pOut) const;
    void GetUnitsInRectBySide(const CRect2i& rc, CBattlefieldUnitList* pAllied, CBattlefieldUnitList* pOther,
                              int32_t nArmyIndex) const;
    void GetUnitsInRectOfArmies(const CRect2i& rc, CBattlefieldUnitList* pOut, const CIntSet& armies) const;
    // The active units of one army whose rectangles meet the rectangle, appended once each in cell
    // order; asks for no memory beyond what the list already holds.
    void GetArmyUnitsInRect(const CRect2i& rc, int32_t nArmyIndex, CBattlefieldUnitList* pOut) const;
    void GetAlliedUnitsInRect(const CRect2i& rc, CBattlefieldUnitList* pOut, const CBattlefieldArmy* pArmy) const;
    void GetEnemyUnitsInRect(const CRect2i& rc, CBattlefieldUnitList* pOut, const CBattlefieldArmy* pArmy) const;
    CBattlefieldTerrain* GetTerrainAt(const CPoint2i& pt, bool bCurrentState, DWORD dwTypeMask) const;
    void CollectTerrainAt(const CPoint2i& pt, CBattlefieldTerrainList* pOut, bool bCurrentState,
                          DWORD dwTypeMask) const;
    // The structures (walls, gates, keeps, buildings) whose current footprint holds the point.
    void CollectStructuresAt(const CPoint2i& pt, CBattlefieldTerrainList* pOut) const
    {
        CollectTerrainAt(pt, pOut, true, CBattlefieldTerrain::TYPE_STRUCTURES);
    }

    // --- Occupancy and passability ---
    CPoint2i GetNearestPassablePoint(const CPoint2i& ptTarget, const CBattlefieldUnit* pUnit, int32_t nRadius,
                                     int32_t nUnused, bool bStrict) const;
    CPoint2i GetPassablePoint(const CPoint2i& ptTarget, const void* pCaller, int32_t nRadius) const;
    CPoint2i GetPassablePointEx(const CPoint2i& ptTarget, const void* pCaller, int32_t nRadius, int32_t nUnused) const;
    bool IsRectBlocked(const CRect2i& rc) const;
    // The number of path-map cells under the rectangle that cannot be entered.
    int32_t CountBlockedCells(const CRect2i& rc) const;
    bool IsRectOccupied(const CRect2i& rc, const CBattlefieldUnit* pUnit) const;
    DWORD GetRectBlockFlags(const CRect2i& rc, const CBattlefieldUnit* pUnit) const;
    // The same, giving the rectangle's cell range as well.
    DWORD GetRectBlockFlags(const CRect2i& rc, const CBattlefieldUnit* pUnit, SCellRange* pRange) const;
    CPoint2i FindFreeSpotNear(const CPoint2i& pt) const;
    bool TryPlaceUnit(const CRect2i& rcRelative, const CPoint2i& pt, CBattlefieldUnit* pUnit);
    bool IsLineBlocked(const CPoint2i& ptFrom, const CPoint2i& ptTo, int32_t nKind, bool bWorld) const;
    bool IsSegmentBlockedByTerrain(const CPoint2i& ptFrom, const CPoint2i& ptTo) const;
    CBattlefieldTerrain* GetGateRoofAt(const CPoint2i& pt, bool bDetailed, int32_t nMode, int32_t nMargin) const;
    CPoint2i FixDefensePoint(const CPoint2i& pt, const CBattlefieldTerrain* pTerrain) const;

    // --- Unit routes ---
    bool GetUnitPath(const CPoint2i& ptFrom, const CPoint2i& ptTo, CPt2iList* pPath, int32_t nKind, int32_t nUnused,
                     bool bStartCoarse, bool bStartExact);
    int32_t GetUnitPathLength(CPoint2i ptFrom, CPoint2i ptTo);
    bool GetPassableUnitPath(const CPoint2i& ptFrom, const CPoint2i& ptTo, const void* pUnused, int32_t nKind,
                             CPt2iList* pPath);
    CPoint2i GetClearLineTarget(const CPoint2i& ptTarget, const CPoint2i& ptFrom, const COrientation& facing) const;
    bool ArePointsNearBothAccessLists(CPt2iList points, bool* pbSide) const;

    // --- Terrain set-up, defence points and armies ---
    void InitTerrainObjects();
    // Deals the map's defence points out to its structures, each point to the first structure in
    // record order whose footprint or catchment holds it.
    void DealOutDefencePoints(const CPt2iList& points);
    // Gives every straight wall piece the spot at the foot of its outer face where a ladder is set.
    void SetLadderSpots();
    CPoint2i FindLadderFoot(const CTerrain& wall) const;
    // Takes ownership of a terrain object the battle creates (a structure, banner, ladder ...).
    void AddTerrainObject(CBattlefieldTerrain* pTerrain);
    const CBattlefieldTerrainList& GetTerrainObjects() const { return m_TerrainObjects; }
    const CBattlefieldTerrainList& GetTerrainView(int32_t n) const { return m_aTerrainViews[n]; }
    // The marker objects (special items and checkpoints) still on the field; a taken marker leaves
    // the list and the object stays.
    const CBattlefieldTerrainList& GetMarkers() const { return m_aTerrainViews[MARKER_VIEW]; }
    void RemoveMarker(CBattlefieldTerrain* pMarker) { m_aTerrainViews[MARKER_VIEW].Remove(pMarker); }
    int32_t FinalizeTerrain();
    // The points where the gates, the keep and the other large structures show their damage
    // (effect lists 1 to 3 of each object, drawn on the default stream); after FinalizeTerrain.
    void CreateEffectPoints();
    CRect2i UpdateBoundingRect();
    // The water rectangle the waves move in, set from the field's only water object (the active
    // area's rule); the battle screen sets it before it raises the waves.
    CRect2i InitWaterRect() { return UpdateBoundingRect(); }
    CRect2i GetBoundingRect() const { return m_BoundingRect; }
    // The water objects (type bit 0x20), each with its wave points.
    const CBattlefieldTerrainList& GetWaterObjects() const { return m_aTerrainViews[WATER_OBJECT_VIEW]; }
    CPoint2i GetCheckpointPosition(int32_t n) const;
    int32_t ValidAllDefensePoints();
    CPoint2i GetDefencePointsNear(const COrientation& facing, const CPoint2i& pt,
                                  const CBattlefieldTerrainList* pObjects, CPt2iList* pOut, int32_t nMaxDistance,
                                  DWORD dwExcludedTypes, bool bCluster, int32_t nClusterSize) const;
    // Appends places for units over the objects of the mask among the given ones: their defence points
    // (or defence position) within the radius of the point, nearest first, each once. The facing is
    // not used.
    int32_t SpreadPoints(const CBattlefieldTerrainList& objects, const CPoint2i& pt, const COrientation& facing,
                         int32_t nRadius, DWORD dwTypeMask, CPt2iList* pOut) const;
    // Takes ownership of the army and places its units.
    void AddArmy(CBattlefieldArmy* pArmy);
    CBattlefieldArmy* GetArmy(int32_t nArmyIndex) const;
    CBattlefieldArmy* GetPlayerArmy() const { return m_pPlayerArmy; }
    void SetPlayerArmy(CBattlefieldArmy* pArmy) { m_pPlayerArmy = pArmy; }
    int32_t GetArmyCount() const { return static_cast<int32_t>(m_ArmyList.size()); }
    const std::vector<CDivision*>& GetDivList() const { return m_DivList; }
    const std::vector<CBattalion*>& GetBattList() const { return m_BattList; }
    const CBattlefieldUnitList& GetUnitList() const { return m_UnitList; }
    // The occupied rectangle of each unit of GetUnitList(), at the same index, kept by the grid as it
    // moves the units: the passes over every unit of the field that look at where each stands read
    // these few contiguous bytes instead of a line of each unit (a battle of several thousand units
    // outgrows the cache, and each army walks the field every step).
    const std::vector<CRect2i>& GetUnitRects() const { return m_UnitRects; }
    CBattlefieldUnitList& GetFiringUnits() { return m_FiringUnits; }

    // --- Heights, under-point and area queries ---
    double GetAltitude(const CPoint2i& pt, bool bCentred, bool bWithObjects, const CBattlefieldUnit* pUnit,
                       int32_t nMode);
    void CollectUnderPointTerrain(const CPoint2i& pt, CBattlefieldTerrainList* pOut, bool bFirstOnly,
                                  bool bWithFootprints, int32_t nMode) const;
    bool GetWallAtPoint(const CPoint2i& pt, CBattlefieldTerrainList* pOut) const;
    bool GetBridgeAt(const CPoint2i& pt, CBattlefieldTerrainList* pOut) const;
    bool GetStairsAt(const CPoint2i& pt, CBattlefieldTerrainList* pOut) const;
    bool GetKeepAt(const CPoint2i& pt, CBattlefieldTerrainList* pOut) const;
    bool GetTerrainContaining(const CPoint2i& pt, CBattlefieldTerrainList* pOut) const;
    // Needs no battlefield: battalions and divisions without one cut their perimeters with it too.
    static void SplitRectIntoFlanks(const CRect2i& rc, const COrientation& facing, CRect2i* pLeft, CRect2i* pCentre,
                                    CRect2i* pRight);
    void GetOthersInFront(const COrientation& facing, int32_t nSize, int32_t nArmyIndex, const CPoint2i* pPos,
                          CBattlefieldUnitList* pOut) const;
    void GetUnitsNearBySide(const CRect2i& rc, CBattlefieldUnitList* pAllied, CBattlefieldUnitList* pOther,
                            int32_t nArmyIndex, bool bAllied, bool bOther) const;
    float GetCombatBalanceInRect(int32_t nArmyIndex, const CRect2i& rc, int32_t* pAllied1, int32_t* pAllied2,
                                 int32_t* pOther1, int32_t* pOther2) const;
    bool HasCommanderWithRelation(const CPerson* pPerson, int32_t nRelation) const;

    // --- Duties in the battle step, the weather and the view ---
    CWeatherParams& GetWeather() { return m_WeatherParams; }
    const CWeatherParams& GetWeather() const { return m_WeatherParams; }
    // The view the battlefield plays its sounds through (a do-nothing one without a screen).
    CBattlefieldView& GetView() const { return m_pView ? *m_pView : m_NullView; }
    void SetView(CBattlefieldView* pView) { m_pView = pView; }
    // Whether a screen's view is set: without one every sound goes to the do-nothing view, so a
    // caller on the hot path may skip building and sending it.
    bool HasView() const { return m_pView != nullptr; }
    // Runs every terrain object's step, in list order.
    void UpdateTerrainObjects();
    void UpdateUnitCloseToEnemiesFlags();
    void UpdateFires();
    void UpdateFallingFires();
    int32_t MoveWaterWaves();
    void SwayMapObjects();
    // The battle step's duties of the edition: fires, falling fires, waves and sway.
    void RunEditionDuties();
    CProjectileHit TraceProjectile(const CPoint2i& ptFrom, const CPoint2i& ptTo, const CBattlefieldUnit* pShooter,
                                   double dHeight, int32_t* pbPassedObject, int32_t nMode);
    void GetEffectsInRect(const CRect2i& rc, CWeatherFadeObjList* pOut, int32_t nKind) const;
    // The battle's name: the weather's fading objects of a kind whose position lies in the rectangle.
    void GetWeatherObjectsInRect(const CRect2i& rc, CWeatherFadeObjList* pOut, int32_t nKind) const
    {
        GetEffectsInRect(rc, pOut, nKind);
    }
    const CWaterWave* GetNearestWave(const CPoint2i& pt, const CWaterWave* pExcluded, const CWaterWaveList& path,
                                     int32_t nMaxDistance) const;

    // The battle's cached platform height (0.0: none cached). The battle step clears it, so that
    // each step takes the level afresh from the first water a unit meets in it.
    double m_dSharedHeight = 0.0;
    void ClearSharedHeight() { m_dSharedHeight = 0.0; }
    // The cached level, taken from the water's top when nothing is cached yet; 0.0 without water.
    double GetSharedHeight(const CBattlefieldTerrain* pWater);
    CDate m_BattleClock;
    // The hour the battle began, which the sunset rules count from.
    void SetStartDate(const CDate& date) { m_BattleStart = date; }
    CDate m_BattleStart;

private:
    template <class TVisit> void ForEachCell(const CRect2i& rc, TVisit visit) const;
    template <class TVisit> void ForEachCell(const CRect2i& rc, TVisit visit);
    // Each cell of an inclusive cell range that lies on the grid, column by column.
    template <class TVisit> void ForEachCellInRange(int32_t x0, int32_t x1, int32_t y0, int32_t y1, TVisit visit) const;
    template <class TVisit> void ForEachCellInRange(int32_t x0, int32_t x1, int32_t y0, int32_t y1, TVisit visit);
    // A number no other grid made in this process has had.
    static uint32_t NewGridNumber();
    void FreeCellGrid();
    // Takes the unit out of, or into, the cells of an inclusive range on the grid, keeping the
    // marks of the cells that hold units.
    void RemoveUnitFromCells(int32_t x0, int32_t x1, int32_t y0, int32_t y1, CBattlefieldUnit* pUnit);
    void AddUnitToCells(int32_t x0, int32_t x1, int32_t y0, int32_t y1, CBattlefieldUnit* pUnit);
    void SetCellDivisor(int32_t nCellSize);
    void ReadCompanionFiles(const char* szMapName, const char* szMapPath);
    // The extent of the map's path grid and the side of the cells over it; false for a map whose
    // extent cannot carry a grid.
    bool ChooseCellGrid(const char* szMapName, int32_t* pWidth, int32_t* pHeight, int32_t* pCellSize) const;
    CPoint2i SearchEdgeForPassable(const CPoint2i& target, CPoint2i* pCell, int32_t nRight, int32_t nBottom,
                                   bool bStrict, bool* pbFound) const;
    bool SearchRingsForPassable(const CPoint2i& tc, int32_t nRings, bool bStrict, CPoint2i* pResult) const;
    bool GetNearestPassableFromTable(int32_t nTable, const CPoint2i& target, const CPoint2i& tc,
                                     CPoint2i* pResult) const;
    bool IsPassableCellWorld(const CPoint2i& pt) const;
    bool GetRouteBesideGateRoof(const CPoint2i& ptRoofEnd, const CPoint2i& ptFrom, const CPoint2i& ptTo,
                                bool bRoofAtStart, CPt2iList* pPath);
    void PlaceArmyUnit(CBattlefieldUnit* pUnit);
    // A structure of the map's terrain list takes the place and facing of its structure record.
    void PlaceStructure(CTerrain& structure, const CTerrainObjRecord& record) const;
    void SortIntoViews(CBattlefieldTerrain* pTerrain);
    void ClearTerrainViews();
    // The first object of a view one of whose walkway rectangles contains the point.
    bool FindWalkwayObjectInView(int32_t nView, const CPoint2i& pt, bool bSkipGateRoofs,
                                 CBattlefieldTerrainList* pOut) const;
    bool IsOnSurface(const CBattlefieldTerrain& terrain, const CPoint2i& pt, bool bWithFootprints) const;

    void MoveWave(CWaterWaveObj& wave, const CWaterWaveList& path, const CRect2i& area);
    void SetWaveTarget(CWaterWaveObj& wave, const CWaterWaveList& path, int32_t nIndex) const;

    CBattlefieldInfo m_BattlefieldInfo;
    CWeatherParams m_WeatherParams;
    CBattlefieldView* m_pView = nullptr; // not owned
    static inline CBattlefieldView m_NullView;
    CBattlefieldArmy* m_pPlayerArmy = nullptr;
    CBattlefieldTerrainList m_aTerrainViews[NUM_TERRAIN_VIEWS];
    CRect2i m_BoundingRect;
    std::vector<std::unique_ptr<CBattlefieldArmy>> m_ArmyList;
    std::vector<CDivision*> m_DivList;
    std::vector<CBattalion*> m_BattList;
    CBattlefieldUnitList m_UnitList;
    std::vector<CRect2i> m_UnitRects;
    // Every terrain object in order, and the objects themselves (owned).
    CBattlefieldTerrainList m_TerrainObjects;
    std::vector<std::unique_ptr<CBattlefieldTerrain>> m_OwnedTerrain;
    CBattlefieldUnitList m_FiringUnits;
    // The units of one cell a shot's line may meet (TraceProjectile), kept with its room from shot
    // to shot; more than a crowded cell holds.
    static constexpr size_t TRACE_UNITS_ROOM = 256;
    CBattlefieldCell::SUnitsNear m_TraceUnits;
    CPathFinder m_PathFinder;
    int32_t m_nMapID = -1;
    int32_t m_nHeight = 0;
    int32_t m_nWidth = 0;
    CPoint2i m_Offset = CPoint2i(0, 0);
    int32_t m_nHitDivisor = 3;
    CRect2i m_WorldRect;
    int32_t m_nCellSize = 0;
    // The cell of a coordinate that is not negative is (x * m_nCellMagic) >> m_nCellMagicShift, the
    // same as x / m_nCellSize: the cell range of a rectangle, asked for every cell test, multiplies
    // instead of dividing.
    uint64_t m_nCellMagic = 0;
    int32_t m_nCellMagicShift = 0;
    // Changes whenever the grid's size or cell side does: a unit's remembered cell range holds only
    // for the grid number it was worked out with.
    uint32_t m_nGridNumber = NewGridNumber();
    int32_t m_nColumns = 0;
    int32_t m_nRows = 0;
    // Column-major: cell (i, j) at i x rows + j.
    std::vector<CBattlefieldCell> m_Cells;
    // A bit for each cell, the rows of a column in m_nRowWords words from i x m_nRowWords, bit j % 64
    // of word j / 64: clear only for a cell that holds no unit. The wide searches of structures and
    // shooters meet mostly empty cells, and skip them a word at a time.
    std::vector<uint64_t> m_CellsWithUnits;
    int32_t m_nRowWords = 0;
};

// Inline: every move and every collision test of a unit asks for a cell range.
inline void CBattlefield::GetCellRange(const CRect2i& rc, int32_t* pX0, int32_t* pX1, int32_t* pY0, int32_t* pY1) const
{
    if ((rc.left | rc.top | rc.right | rc.bottom) == 0 || m_nCellSize <= 0)
    {
        *pX0 = 0;
        *pX1 = -1;
        *pY0 = 0;
        *pY1 = -1;
        return;
    }
    // Signed divisions truncate toward zero: an edge just left of or above the field still
    // reaches column or row 0.
    *pX0 = GetCellOf(std::max(rc.left, 0));
    *pX1 = GetCellOf(std::min(rc.right, m_nWidth - 1));
    *pY0 = GetCellOf(std::max(rc.top, 0));
    *pY1 = GetCellOf(std::min(rc.bottom, m_nHeight - 1));
}

template <class TVisit>
inline void CBattlefield::ForEachCellInRange(int32_t x0, int32_t x1, int32_t y0, int32_t y1, TVisit visit) const
{
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t y = y0; y <= y1; ++y)
            if (x < m_nColumns && y < m_nRows)
                visit(m_Cells[static_cast<size_t>(x) * m_nRows + y]);
}

template <class TVisit>
inline void CBattlefield::ForEachCellInRange(int32_t x0, int32_t x1, int32_t y0, int32_t y1, TVisit visit)
{
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t y = y0; y <= y1; ++y)
            if (x < m_nColumns && y < m_nRows)
                visit(m_Cells[static_cast<size_t>(x) * m_nRows + y]);
}

template <class TVisit> inline void CBattlefield::ForEachCell(const CRect2i& rc, TVisit visit) const
{
    int32_t x0, x1, y0, y1;
    GetCellRange(rc, &x0, &x1, &y0, &y1);
    ForEachCellInRange(x0, x1, y0, y1, visit);
}

template <class TVisit> inline void CBattlefield::ForEachCell(const CRect2i& rc, TVisit visit)
{
    int32_t x0, x1, y0, y1;
    GetCellRange(rc, &x0, &x1, &y0, &y1);
    ForEachCellInRange(x0, x1, y0, y1, visit);
}
