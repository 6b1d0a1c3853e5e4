// The campaign's precomputed geography of the land grid: for every city (castle) the move cost to
// every cell, the city that owns each cell (the one that reaches it cheapest), the stored route
// between every pair of cities, and the terrain code of every cell. Not saved with the game: the
// world map sets it up, fills the terrain from its terrain picture and the costs and routes from the
// move-cost table files, or computes them and writes the files.
//
// Cities are held by their castle's id and map point, in the order the castle list gave them.
//
// Move-cost table file: version 4 written, 3 and 4 read; the city count; per city its cost block
// (cost version 2 written, 1 and 2 read) and, in version 4, its route block (route version 3
// written, 1 to 3 read). See WrldInfluenceMapFile.cpp.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "foundation/UIntMap.h"

#include <string>
#include <vector>

class CNation;
class CNationList;
class CPathMapInformation;

// A city of the influence map: its castle's id and map point (world units).
struct SWrldCity
{
    int32_t nCastleID = -1;
    CPoint2i ptMapPoint = CPoint2i(0, 0);
};

class CWrldInfluenceMap
{
public:
    static constexpr uint16_t COST_UNREACHED = 0xFFFF;
    static constexpr int32_t TABLE_VERSION = 4;
    static constexpr int32_t COST_VERSION = 2;
    static constexpr int32_t ROUTE_VERSION = 3;
    // Terrain codes: the port group and water.
    static constexpr int32_t TERRAIN_PORT_FIRST = 47;
    static constexpr int32_t TERRAIN_PORT_LAST = 58;
    static constexpr int32_t TERRAIN_WATER_FIRST = 60;
    static constexpr int32_t TERRAIN_WATER_LAST = 64;
    // What GetTerrainAt answers for a cell off the grid or before Init.
    static constexpr int32_t TERRAIN_NONE = -1;
    // The numbers of the table files: 0 the whole table, k + 1 city k's blocks.
    static constexpr int32_t MAX_TABLE_FILE_NUMBER = 500;

    CWrldInfluenceMap() = default;
    virtual ~CWrldInfluenceMap() = default;
    CWrldInfluenceMap(const CWrldInfluenceMap&) = delete;
    CWrldInfluenceMap& operator=(const CWrldInfluenceMap&) = delete;

    // Lays the arrays over the grid: terrain 0, no owners, every cost unreached, no routes; nations
    // and cities take indices in their order. False, with a log line and the map empty, without a
    // grid of cells or with a castle id given twice.
    bool Init(CPathMapInformation* pGrid, const CNationList* pNations, const std::vector<SWrldCity>& cities);

    // -1, with a log line, for a castle id that is not a city.
    int32_t GetCityIndex(int32_t nCastleID) const;
    int32_t GetNationIndex(int32_t nNationID) const;
    int32_t GetCityCount() const { return m_nCityCount; }
    int32_t GetNationCount() const { return m_nNationCount; }
    const SWrldCity* GetCity(int32_t nCity) const;
    CNation* GetNation(int32_t nNation) const;
    CPathMapInformation* GetPathMap() const { return m_pPathMap; }
    int32_t GetCellCount() const { return m_nWidth * m_nHeight; }

    // 0 before Init; COST_UNREACHED for a castle that is not a city or a cell off the grid.
    uint16_t GetMoveCost(int32_t nCastleID, const CPoint2i& cell) const;
    uint16_t GetMoveCostByIndex(int32_t nCity, int32_t nCell) const;
    // Nothing for a castle that is not a city or a cell off the grid.
    void SetMoveCost(int32_t nCastleID, const CPoint2i& cell, uint16_t nCost);
    void SetMoveCostByIndex(int32_t nCity, int32_t nCell, uint16_t nCost);

    // Every cell goes to the city of the smallest cost, the lowest index on ties (a cell no city
    // reaches to city 0); without cities no cell has an owner.
    void AssignCellOwners();
    // The owner city of the cell, -1 none; the cell is clamped into the grid first.
    int32_t GetCellOwner(const CPoint2i& cell) const;
    // The castle id of the cell's owner (the cell clamped into the grid), -1 none.
    int32_t GetCastleIDAt(const CPoint2i& cell, bool bAlternate) const;

    // Terrain codes: TERRAIN_NONE off the grid; a cell off the grid is not set.
    int32_t GetTerrainAt(const CPoint2i& cell) const;
    void SetTerrainAt(const CPoint2i& cell, int32_t nCode);
    bool IsWaterAt(const CPoint2i& cell) const;
    static bool IsPortTerrain(int32_t nCode) { return nCode >= TERRAIN_PORT_FIRST && nCode <= TERRAIN_PORT_LAST; }
    static bool IsWaterTerrain(int32_t nCode) { return nCode >= TERRAIN_WATER_FIRST && nCode <= TERRAIN_WATER_LAST; }

    // The route from city i to city j (j >= i; otherwise nothing is stored) as the cells of the
    // world points, in order.
    void SetRoute(int32_t i, int32_t j, const CPt2iList& points);
    // The trade path between two cities found by city i's flood, kept in the slot of the lower
    // index only: city j's flood found the same pair the other way when j < i.
    void SetTradePath(int32_t i, int32_t j, const CPt2iList& points) { SetRoute(i, j, points); }
    // 0 for a pair outside the table or with j < i.
    int32_t GetRouteLength(int32_t i, int32_t j) const;
    // The route's cell indices; empty for a pair outside the table or with j < i.
    const std::vector<int32_t>& GetRoute(int32_t i, int32_t j) const;

    // The whole table. The reader takes versions 3 and 4 and fails, with a log line and every cost
    // and route back as Init left them, on another version, a city count other than this map's, a
    // block of another version, a block cut short or a route cell off the grid.
    bool ReadMoveCostTables(CFileStream& stream);
    bool WriteMoveCostTables(CFileStream& stream);
    // One city's cost block and route block; false on a city outside the table, another version,
    // a block cut short or a route cell off the grid (the city's costs or routes then unchanged).
    bool ReadMoveCostArray(CFileStream& stream, int32_t nCity);
    bool WriteMoveCostArray(CFileStream& stream, int32_t nCity);
    bool ReadRoutes(CFileStream& stream, int32_t nCity);
    bool WriteRoutes(CFileStream& stream, int32_t nCity);

    // City k's costs unreached and its routes empty, as Init leaves them (a table that did not fit
    // its castle is put aside before the city's costs are computed).
    void ClearCity(int32_t nCity);

    // "data\wrld\CampaignLong\wrld_data_MoveCostTable<n>.tbl", the path under the game folder of
    // table file n (0 the whole table, k + 1 city k's blocks).
    static std::string GetMoveCostTableFileName(int32_t n);
    // The files: read whole, or written to a temporary name and renamed over the file; false, with
    // a log line, when the file cannot be opened, read or written (the old file then stays).
    bool ReadMoveCostTableFile(const char* pPath);
    bool WriteMoveCostTableFile(const char* pPath);
    bool ReadCityMoveCostFile(const char* pPath, int32_t nCity);
    bool WriteCityMoveCostFile(const char* pPath, int32_t nCity);

    // A 24-bit picture of city k's costs, a green of min(cost x 255 / max, 255) per cell, the
    // city's own cell blue. False when the map has no cells, k is not a city or the save fails.
    bool SaveMoveCostImage(const char* pFile, int32_t nCity, int32_t nMaxCost) const;

private:
    struct SRoute
    {
        int32_t nLength = 0;
        std::vector<int32_t> cells;
    };

    bool IsCity(int32_t nCity) const { return nCity >= 0 && nCity < m_nCityCount; }
    bool IsCellIndex(int32_t nCell) const { return nCell >= 0 && nCell < GetCellCount(); }
    // The index of the cell, -1 off the grid.
    int32_t GetCellIndex(const CPoint2i& cell) const;
    int32_t GetClampedCellIndex(const CPoint2i& cell) const;
    // Empty, as constructed.
    void Reset();
    // Every cost unreached and every route empty, as Init leaves them.
    void ClearCostsAndRoutes();
    bool ReadCostValues(CFileStream& stream, int32_t nCostVersion, std::vector<uint16_t>& costs) const;
    bool ReadRouteCells(CFileStream& stream, int32_t nLength, SRoute& route) const;
    bool ReadRoutesOfVersion(CFileStream& stream, int32_t nVersion, int32_t nCity, std::vector<SRoute>& routes) const;
    bool ReadPointRoute(CFileStream& stream, SRoute* pRoute) const;
    bool ReadTableBlocks(CFileStream& stream, int32_t nVersion);

    CPathMapInformation* m_pPathMap = nullptr;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nNationCount = 0;
    int32_t m_nCityCount = 0;
    // Per city i the routes to cities j (only j >= i are used).
    std::vector<std::vector<SRoute>> m_aRoutes;
    std::vector<int16_t> m_aCellOwner;
    std::vector<std::vector<uint16_t>> m_aMoveCost;
    std::vector<int32_t> m_aTerrain;
    std::vector<SWrldCity> m_aCities;
    std::vector<CNation*> m_aNations;
    CUIntMap m_CityIndexByID;
    CUIntMap m_NationIndexByID;
};
