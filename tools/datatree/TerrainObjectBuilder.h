// The terrain-object database of the data tree and the structures the castle and gate maps carry:
// a type for every structure kind our battle maps use, and walls, gates with their roofs, towers,
// a keep and oil pots placed where the map's layout puts them.
#pragma once

#include "BattleMapGenerator.h"

class CBattlefieldInfo;
class CTerrainRectDB;

// Type ids of our database.
enum ETerrainObjectType : int32_t
{
    // A wall piece is named by the side its parapet faces: north and south pieces run along x,
    // east and west pieces along y.
    DT_TYPE_WALL_NORTH = 1,
    DT_TYPE_WALL_WEST = 2,
    // A gate is two leaves, each named by the post it hangs on: the west and east leaves close a
    // passage through a wall along x, the north and south leaves one through a wall along y.
    DT_TYPE_GATE_LEAF_WEST = 3,
    DT_TYPE_GATE_LEAF_NORTH = 4,
    DT_TYPE_GATE_ROOF_ALONG_X = 5,
    DT_TYPE_GATE_ROOF_ALONG_Y = 6,
    DT_TYPE_TOWER = 7,
    DT_TYPE_KEEP = 8,
    DT_TYPE_STAIRS = 9,
    DT_TYPE_LADDER = 10,
    DT_TYPE_BRIDGE = 11,
    DT_TYPE_OIL_POT = 12,
    DT_TYPE_CAMP = 13,
    DT_TYPE_WALL_SOUTH = 14,
    DT_TYPE_WALL_EAST = 15,
    // The bridges in front of a moat castle's gates: seven cells wide, four long.
    DT_TYPE_MOAT_BRIDGE_ALONG_Y = 16,
    DT_TYPE_MOAT_BRIDGE_ALONG_X = 17,
    // Stairs rising along y; DT_TYPE_STAIRS rise along x.
    DT_TYPE_STAIRS_ALONG_Y = 18,
    DT_TYPE_GATE_LEAF_EAST = 19,
    DT_TYPE_GATE_LEAF_SOUTH = 20,
    // The flags the armies raise: 500 to 504.
    DT_TYPE_FIRST_FLAG = 500,
    DT_TYPE_LAST_FLAG = 504,
};

// The trees and bushes that stand in a map's woods: their database types (numbered as their
// pictures are in the file catalogue), their names (the picture is "bttl_icon_<name>.bmp" in the
// edition's terrain pictures) and the picture's size; the foot stands at the bottom's middle.
struct SWoodsPlant
{
    int32_t nType;
    const char* szName;
    int32_t nWidth;
    int32_t nHeight;
};
const std::vector<SWoodsPlant>& DT_GetWoodsPlants();

// Fills the database with our types; the count of records to write.
int32_t DT_MakeTerrainObjectDB(CTerrainRectDB& database);
// The structures of the layout, appended to the map's stored terrain objects.
void DT_AddCastleStructures(const SBattleMapSource& source, const SCastleLayout& layout, CBattlefieldInfo& info);
// The bridges over the map's water, appended to its stored terrain objects: each stands over its
// deck, which is open on the path grid, with a rail along either side.
void DT_AddBridges(const std::vector<SBridgePlace>& bridges, CBattlefieldInfo& info);
// The trees of a map's woods (inclusive grid cells), placed by the map's seed: map objects of the
// plants' types, appended to the map's record list.
void DT_AddWoodsPlants(const SBattleMapSource& source, const std::vector<CRect2i>& woods, CBattlefieldInfo& info);
