// Our own battle maps, made from a few parameters per map (data/battlemaps/maps.txt): the path grid
// with its woods, rocks, water and castle walls, the node graph and its precomputed routes, the
// ground heights, the access points either side of each gate, and the rest of the map record.
#pragma once

#include "battlefield/BattlefieldInfo.h"
#include "foundation/Rect2i.h"

#include <string>
#include <vector>

struct SBattleMapSource
{
    std::string suffix; // the name after "bttl_data_TerrainData_Cirn_"
    std::string kind = "field";
    int32_t nSize = 96;
    uint32_t nSeed = 1;
    int32_t nRelief = 200;
    int32_t nHills = 3;
    std::string ground = "grass";
    std::string water = "none";
    // A lake that carries waves: a water object with its wave points over it.
    bool bWaves = false;
    int32_t nWoods = 3;
    // Trees and bushes drawn in the woods (map objects of the battle).
    bool bPlants = false;
    int32_t nRocks = 2;
    int32_t nWalls = 40;
    int32_t nGates = 2;
    // Which node databases are built and written beside the map: none, the line-is-free and
    // node-finding tables, or those and the vicinity table.
    std::string databases = "none";
    bool HasTables() const { return databases != "none"; }
    bool HasVicinity() const { return databases == "all"; }
};

// The places of a castle's (or a gate map's) structures, in grid cells (inclusive rectangles); the
// access points outside and inside each gate in world units.
struct SCastleLayout
{
    std::vector<CRect2i> walls;
    // The wall walk of each wall (same index): its inner row, open ground on the path grid that the
    // defenders step onto from inside; the outer row is the parapet.
    std::vector<CRect2i> walks;
    std::vector<CRect2i> gates;
    std::vector<CRect2i> towers;
    // Flights of stairs up to the walks, one cell inside a walk and along it (same order as the
    // walks they climb to; a walk too short for one has none).
    std::vector<CRect2i> stairs;
    CPt2iList outside;
    CPt2iList inside;
};

// A bridge over water, in grid cells (inclusive): its deck lies open on the path grid and runs
// along y (over water that runs along x) or along x.
struct SBridgePlace
{
    CRect2i cells;
    bool bAlongY = true;
};

// What a map shows from above beside its ground, in grid cells (inclusive rectangles): its water
// (rivers, lakes, moats), the fords through it, the bridges over it and its woods. The minimap
// picture paints them; the battle knows them from the path grid alone.
struct SMapFeatures
{
    std::vector<CRect2i> water;
    std::vector<CRect2i> fords;
    std::vector<CRect2i> bridges;
    std::vector<CRect2i> woods;
};

constexpr int32_t DT_BATTLE_MAP_CELL = 64;
// The steepest ground a unit climbs on the mountain maps: height units per world unit, measured
// between neighbouring cells of the path grid.
constexpr double DT_STEEPEST_SLOPE = 1.0;
constexpr const char* DT_BATTLE_MAP_PREFIX = "bttl_data_TerrainData_Cirn_";

// One line of the source: the suffix, then key=value words. False (with why) for a line that
// does not parse or holds a value out of range.
bool DT_ParseBattleMapLine(const std::string& line, SBattleMapSource& source, std::string& why);
// Every map of a source file; false (with why) when the file cannot be read or a line is wrong.
bool DT_ReadBattleMapSources(const std::string& path, std::vector<SBattleMapSource>& sources, std::string& why);
// The structures of castle and gate maps; empty for the others.
SCastleLayout DT_GetCastleLayout(const SBattleMapSource& source);
// Fills a reset map record: grid, nodes and precomputed routes of both controllers, heights and
// the other fields. With the source's databases the first controller's node databases are built
// too (the caller writes them beside the map). False when the map has more nodes than the
// databases can number.
bool DT_GenerateBattleMap(const SBattleMapSource& source, CBattlefieldInfo& info);
// The same, and what the map shows from above.
bool DT_GenerateBattleMap(const SBattleMapSource& source, CBattlefieldInfo& info, SMapFeatures& features);
