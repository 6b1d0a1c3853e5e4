#include "TerrainObjectBuilder.h"

#include "BuildContext.h"
#include "EditionPaths.h"

#include "battlefield/BattlefieldInfo.h"
#include "battlefield/TerrainObjRecord.h"
#include "battlefield/TerrainRectDB.h"
#include "foundation/FileStream.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace
{
constexpr int32_t MAP_CELL = DT_BATTLE_MAP_CELL;
// The keep's floors and ramps reach this far from its middle (facing 0).
constexpr int32_t KEEP_HALF_WIDTH = 707;
constexpr int32_t KEEP_HALF_HEIGHT = 604;
// How far apart the defenders' places on a wall walk lie.
constexpr int32_t WALK_POINT_SPACING = 21;
// The wall flag points: one on every this many wall pieces.
constexpr int32_t WALL_FLAG_SPACING = 4;

struct SStateShape
{
    int32_t nIndex;
    std::vector<CRect2i> rects;
    BYTE bMoving = 0;
    int32_t nCover = 15;
};

void SetType(CTerrainRectDB& db, int32_t nType, const char* szName, bool bDestructible, int32_t nHitPoints,
             int32_t nKindValue, const std::vector<SStateShape>& states)
{
    CTerrainRectRecord& r = *db.GetRecord(nType);
    r.SetName(szName);
    r.m_byFlag1 = bDestructible ? 1 : 0;
    r.m_nValue3 = nHitPoints;
    r.m_nTypeValue = nKindValue;
    for (const SStateShape& shape : states)
    {
        CTerrainStateRecord& s = r.m_aStates[shape.nIndex];
        s.m_byStateFlagC = 1;
        s.m_byStateFlagA = shape.bMoving;
        s.m_nStateValue5 = shape.nCover;
        for (size_t i = 0; i < shape.rects.size() && i < CTerrainStateRecord::FOOTPRINT_RECTS; ++i)
            s.m_aFootprint[i] = shape.rects[i];
    }
}

CRect2i Box(int32_t nHalfX, int32_t nHalfY)
{
    return CRect2i(-nHalfX, -nHalfY, nHalfX, nHalfY);
}

// States 0, 3 and 4 of one footprint: a destructible structure that keeps its place when it falls.
std::vector<SStateShape> Solid(const CRect2i& rc, int32_t nCover)
{
    return {{0, {rc}, 0, nCover}, {3, {rc}, 0, nCover}, {4, {rc}, 0, nCover}};
}

// A wall piece stands on its walk, one cell, with its parapet one cell further out (nOutX, nOutY):
// both rows stop units below and lines of sight (states 0, 3 and 4); on the wall only the parapet
// stops them (state 1).
std::vector<SStateShape> Wall(int32_t nOutX, int32_t nOutY)
{
    const int32_t h = MAP_CELL / 2;
    const CRect2i walk = Box(h, h);
    const CRect2i parapet = walk.GetOffsetBy(CPoint2i(nOutX * MAP_CELL, nOutY * MAP_CELL));
    const CRect2i both = walk.GetUnion(parapet);
    return {{0, {both}, 0, 15}, {1, {parapet}, 0, 15}, {3, {both}, 0, 15}, {4, {both}, 0, 15}};
}

// The wall type whose parapet faces the side.
int32_t WallType(float fFacing)
{
    switch (static_cast<int32_t>(fFacing))
    {
    case 0:
        return DT_TYPE_WALL_NORTH;
    case 90:
        return DT_TYPE_WALL_EAST;
    case 180:
        return DT_TYPE_WALL_SOUTH;
    default:
        return DT_TYPE_WALL_WEST;
    }
}

// One leaf of a gate, two cells wide across the passage and two deep: closed over its half of the
// passage, open folded against the post it hangs on (nPost -1: the post at its smaller x or y).
std::vector<SStateShape> GateLeafShapes(bool bAlongX, int32_t nPost)
{
    const CRect2i closed = Box(MAP_CELL, MAP_CELL);
    const int32_t nNear = nPost < 0 ? -MAP_CELL : MAP_CELL - 16;
    const CRect2i folded =
        bAlongX ? CRect2i(nNear, -MAP_CELL, nNear + 16, MAP_CELL) : CRect2i(-MAP_CELL, nNear, MAP_CELL, nNear + 16);
    return {{0, {closed}, 1, 7}, {1, {folded}, 1, 1}, {3, {closed}, 1, 1}, {4, {folded}, 0, 1}};
}

// The two leaves of a gate facing the side: the first kind hangs on the post to the left of one
// looking out through the gate, the second kind on the right post. The pair opens as one gate.
struct SGateLeaf
{
    int32_t nType;
    DWORD dwKind;
    int32_t nPost;
};

std::array<SGateLeaf, 2> GateLeaves(bool bAlongX, float fFacing)
{
    const SGateLeaf low{bAlongX ? DT_TYPE_GATE_LEAF_WEST : DT_TYPE_GATE_LEAF_NORTH, 0, -1};
    const SGateLeaf high{bAlongX ? DT_TYPE_GATE_LEAF_EAST : DT_TYPE_GATE_LEAF_SOUTH, 0, 1};
    // Facing north (0) or east (90), the left post is the one at the smaller x or y.
    const bool bLowIsLeft = fFacing < 135.0f;
    std::array<SGateLeaf, 2> leaves = {bLowIsLeft ? low : high, bLowIsLeft ? high : low};
    leaves[0].dwKind = TERRAIN_GATE_A;
    leaves[1].dwKind = TERRAIN_GATE_B;
    return leaves;
}

// The roof of a gate house stands on the two posts beside the passage (state 0, what blocks units
// below it); state 1 is the whole roof, the bounds by which the battlefield finds a roof at a
// point and registers it in its cells.
std::vector<SStateShape> GateRoofShapes(bool bAlongX)
{
    const CRect2i roof = bAlongX ? Box(2 * MAP_CELL, MAP_CELL) : Box(MAP_CELL, 2 * MAP_CELL);
    if (bAlongX)
        return {{0,
                 {CRect2i(-2 * MAP_CELL, -MAP_CELL, -2 * MAP_CELL + 16, MAP_CELL),
                  CRect2i(2 * MAP_CELL - 16, -MAP_CELL, 2 * MAP_CELL, MAP_CELL)}},
                {1, {roof}}};
    return {{0,
             {CRect2i(-MAP_CELL, -2 * MAP_CELL, MAP_CELL, -2 * MAP_CELL + 16),
              CRect2i(-MAP_CELL, 2 * MAP_CELL - 16, MAP_CELL, 2 * MAP_CELL)}},
            {1, {roof}}};
}

// A bridge of nWide cells across and nLong along its length (along y, or along x): a rail on each
// side, inside the outer cells of its deck; the deck between the rails is open.
std::vector<SStateShape> BridgeShapes(int32_t nWide, int32_t nLong, bool bAlongY)
{
    const int32_t w = nWide * MAP_CELL / 2;
    const int32_t l = nLong * MAP_CELL / 2;
    constexpr int32_t RAIL = 16;
    if (bAlongY)
        return {{0, {CRect2i(-w + RAIL, -l, -w + 2 * RAIL, l), CRect2i(w - 2 * RAIL, -l, w - RAIL, l)}, 0, 3}};
    return {{0, {CRect2i(-l, -w + RAIL, l, -w + 2 * RAIL), CRect2i(-l, w - 2 * RAIL, l, w - RAIL)}, 0, 3}};
}

float SideFacing(const CRect2i& cells, const CPoint2i& centre, bool bAlongX, bool bGateMap)
{
    if (bGateMap)
        return 180.0f;
    const CPoint2i mid((cells.left + cells.right) / 2, (cells.top + cells.bottom) / 2);
    if (bAlongX)
        return mid.y < centre.y ? 0.0f : 180.0f;
    return mid.x > centre.x ? 90.0f : 270.0f;
}

// World rectangle of inclusive cells.
CRect2i World(const CRect2i& cells)
{
    return CRect2i(cells.left * MAP_CELL, cells.top * MAP_CELL, (cells.right + 1) * MAP_CELL,
                   (cells.bottom + 1) * MAP_CELL);
}

bool IsUnderTower(const SCastleLayout& layout, const CPoint2i& cell)
{
    return std::any_of(layout.towers.begin(), layout.towers.end(),
                       [&cell](const CRect2i& tower) { return tower.ContainsInclusive(cell); });
}

// The places of a wall piece's defenders on its walk: three along the walk's middle line.
void AddWalkDefencePoints(const CRect2i& walk, bool bAlongX, CPt2iList& points)
{
    const CPoint2i c = walk.GetCenter();
    for (int32_t d : {-WALK_POINT_SPACING, 0, WALK_POINT_SPACING})
        points.AddTail(bAlongX ? CPoint2i(c.x + d, c.y) : CPoint2i(c.x, c.y + d));
}

class CStructurePlacer
{
public:
    explicit CStructurePlacer(CBattlefieldInfo& info) : m_info(info) {}

    // The object goes into the map's terrain list, which keeps its kind, type and walkways; its
    // place and facing go into a structure record of the map's record list (the object's record
    // holds no position), which the object names by its map index.
    CTerrain* Place(int32_t nType, DWORD dwTypeBits, const CPoint2i& pt, float fFacing, const CRect2i& walkway)
    {
        const int32_t nIndex = m_info.m_TerrainList.GetCount();
        const COrientation facing(360, static_cast<int32_t>(fFacing));
        auto* p = new CTerrain(nType, nIndex + 100, facing, pt, CPoint2i(-1000, -1000));
        p->m_dwTypeFlags = dwTypeBits;
        p->m_nMapIndex = nIndex;
        auto pRecord = std::make_unique<CTerrainObjRecord>();
        pRecord->m_nNumber = nIndex;
        pRecord->m_nType = CTerrainObjRecord::TYPE_NONE;
        pRecord->m_ptPosition = pt;
        pRecord->m_Facing = facing;
        m_info.m_TerrainObjRecordList.AddTail(std::move(pRecord));
        // The type's strength applies.
        p->m_nHitPoints = -1;
        if (walkway != CRect2i())
            p->m_WalkwayRects.AddTail(walkway);
        m_info.m_TerrainList.AddTail(p);
        return p;
    }

private:
    CBattlefieldInfo& m_info;
};
} // namespace

int32_t DT_MakeTerrainObjectDB(CTerrainRectDB& db)
{
    SetType(db, DT_TYPE_WALL_NORTH, "wall piece facing north", true, 1500, 1000, Wall(0, -1));
    SetType(db, DT_TYPE_WALL_WEST, "wall piece facing west", true, 1500, 1000, Wall(-1, 0));
    SetType(db, DT_TYPE_WALL_SOUTH, "wall piece facing south", true, 1500, 1000, Wall(0, 1));
    SetType(db, DT_TYPE_WALL_EAST, "wall piece facing east", true, 1500, 1000, Wall(1, 0));
    SetType(db, DT_TYPE_GATE_LEAF_WEST, "gate leaf on the west post", true, 3000, 100, GateLeafShapes(true, -1));
    SetType(db, DT_TYPE_GATE_LEAF_EAST, "gate leaf on the east post", true, 3000, 100, GateLeafShapes(true, 1));
    SetType(db, DT_TYPE_GATE_LEAF_NORTH, "gate leaf on the north post", true, 3000, 100, GateLeafShapes(false, -1));
    SetType(db, DT_TYPE_GATE_LEAF_SOUTH, "gate leaf on the south post", true, 3000, 100, GateLeafShapes(false, 1));
    SetType(db, DT_TYPE_GATE_ROOF_ALONG_X, "gate roof along x", false, 9999, 0, GateRoofShapes(true));
    SetType(db, DT_TYPE_GATE_ROOF_ALONG_Y, "gate roof along y", false, 9999, 0, GateRoofShapes(false));
    SetType(db, DT_TYPE_TOWER, "tower", true, 250, 100, Solid(Box(2 * MAP_CELL, 2 * MAP_CELL), 15));
    SetType(db, DT_TYPE_KEEP, "keep", true, 250, 1000, Solid(Box(581, 482), 22));
    SetType(db, DT_TYPE_STAIRS, "stairs", false, 9999, 0, {{0, {Box(180, 40)}, 0, 4}});
    SetType(db, DT_TYPE_STAIRS_ALONG_Y, "stairs along y", false, 9999, 0, {{0, {Box(40, 180)}, 0, 4}});
    SetType(db, DT_TYPE_LADDER, "ladder", false, 9999, 0,
            {{0, {Box(10, 80)}, 0, 1}, {1, {Box(10, 30)}, 0, 1}, {2, {Box(10, 80)}, 0, 1}});
    SetType(db, DT_TYPE_BRIDGE, "bridge", false, 9999, 0, BridgeShapes(3, 6, true));
    SetType(db, DT_TYPE_MOAT_BRIDGE_ALONG_Y, "moat bridge along y", false, 9999, 0, BridgeShapes(7, 4, true));
    SetType(db, DT_TYPE_MOAT_BRIDGE_ALONG_X, "moat bridge along x", false, 9999, 0, BridgeShapes(7, 4, false));
    SetType(db, DT_TYPE_OIL_POT, "oil pot", true, 50, 0, Solid(Box(16, 16), 22));
    SetType(db, DT_TYPE_CAMP, "camp", true, 1, 1, Solid(Box(100, 100), 1));
    // Plants stop nobody: no footprint. Their picture's foot is its reference point, one column.
    for (const SWoodsPlant& plant : DT_GetWoodsPlants())
    {
        SetType(db, plant.nType, plant.szName, false, 9999, 0, {});
        CTerrainRectRecord& r = *db.GetRecord(plant.nType);
        r.m_ptReference = CPoint2i(plant.nWidth / 2, plant.nHeight - 2);
        r.m_nValue1 = 1;
    }
    for (int32_t n = DT_TYPE_FIRST_FLAG; n <= DT_TYPE_LAST_FLAG; ++n)
        SetType(db, n, "battle flag", true, 250, 500, Solid(Box(8, 8), 1));
    return DT_TYPE_LAST_FLAG + 1;
}

void DT_AddCastleStructures(const SBattleMapSource& source, const SCastleLayout& layout, CBattlefieldInfo& info)
{
    if (layout.walls.empty())
        return;
    const bool bGateMap = source.kind == "gate";
    CRect2i all = layout.walls.front();
    for (const CRect2i& rc : layout.walls)
        all.UnionWith(rc);
    const CPoint2i centre((all.left + all.right) / 2, (all.top + all.bottom) / 2);
    CStructurePlacer placer(info);
    for (size_t i = 0; i < layout.walls.size() && i < layout.walks.size(); ++i)
    {
        const CRect2i& wall = layout.walls[i];
        const CRect2i& walk = layout.walks[i];
        const bool bAlongX = wall.right - wall.left >= wall.bottom - wall.top;
        const float fFacing = SideFacing(wall, centre, bAlongX, bGateMap);
        // One piece per cell along the wall, standing on its walk: the walk is where its
        // defenders stand.
        const int32_t nFirst = bAlongX ? walk.left : walk.top;
        const int32_t nLast = bAlongX ? walk.right : walk.bottom;
        for (int32_t k = nFirst; k <= nLast; ++k)
        {
            const CRect2i cell = bAlongX ? CRect2i(k, walk.top, k, walk.top) : CRect2i(walk.left, k, walk.left, k);
            // A tower standing over the wall's end takes the place of the pieces under it.
            if (IsUnderTower(layout, cell.GetTopLeft()))
                continue;
            const CRect2i rc = World(cell);
            placer.Place(WallType(fFacing), TERRAIN_TYPE_WALL_A, rc.GetCenter(), fFacing, rc);
            AddWalkDefencePoints(rc, bAlongX, info.m_PtList2);
            // A small flag (or a holder's pot of oil) stands on every few pieces' walk, where the
            // climbers of a ladder against the piece come within the defenders' reach of it.
            if ((k - nFirst) % WALL_FLAG_SPACING == WALL_FLAG_SPACING / 2)
                info.m_PtList5.AddTail(rc.GetCenter());
        }
    }
    for (const CRect2i& gate : layout.gates)
    {
        const bool bAlongX = gate.right - gate.left >= gate.bottom - gate.top;
        const float fFacing = SideFacing(gate, centre, bAlongX, bGateMap);
        const CRect2i rc = World(gate);
        // Each leaf stands in the middle of its half of the passage.
        for (const SGateLeaf& leaf : GateLeaves(bAlongX, fFacing))
        {
            const CPoint2i half = bAlongX ? CPoint2i(leaf.nPost * MAP_CELL, 0) : CPoint2i(0, leaf.nPost * MAP_CELL);
            placer.Place(leaf.nType, leaf.dwKind, rc.GetCenter() + half, fFacing, CRect2i());
        }
        placer.Place(bAlongX ? DT_TYPE_GATE_ROOF_ALONG_X : DT_TYPE_GATE_ROOF_ALONG_Y,
                     TERRAIN_TYPE_BRIDGE | TERRAIN_TYPE_BUILDING, rc.GetCenter(), fFacing, rc);
    }
    for (const CRect2i& tower : layout.towers)
    {
        const CRect2i rc = World(tower);
        placer.Place(DT_TYPE_TOWER, TERRAIN_TOWER, rc.GetCenter(), 0.0f, rc);
    }
    // A flight rises from its west (north) end to the walk's height at its east (south) end, the
    // length of the flight in front of it: facing north, or east for one along y.
    for (const CRect2i& flight : layout.stairs)
    {
        const bool bAlongX = flight.right - flight.left >= flight.bottom - flight.top;
        const CRect2i rc = World(flight);
        placer.Place(bAlongX ? DT_TYPE_STAIRS : DT_TYPE_STAIRS_ALONG_Y, TERRAIN_TYPE_STAIRS, rc.GetCenter(),
                     bAlongX ? 0.0f : 90.0f, rc);
    }
    // The map carries no pots of oil: the battle sets them on the wall flag points for a holder whose
    // nation knows boiling oil, where the defenders can tip them on the climbers.
    // The keep stands in the middle of a castle whose ring leaves room for it: its floors and ramps
    // keep clear of the places inside the gates where the defenders gather.
    const CRect2i ring = World(all);
    const CPoint2i middle = ring.GetCenter();
    const CRect2i keepExtent(middle.x - KEEP_HALF_WIDTH, middle.y - KEEP_HALF_HEIGHT, middle.x + KEEP_HALF_WIDTH,
                             middle.y + KEEP_HALF_HEIGHT);
    const bool bKeepFits = std::none_of(layout.inside.begin(), layout.inside.end(),
                                        [&keepExtent](const CPoint2i& pt) { return keepExtent.ContainsInclusive(pt); });
    if (!bGateMap && bKeepFits && ring.Width() > 1400 && ring.Height() > 1200)
    {
        placer.Place(DT_TYPE_KEEP, TERRAIN_TYPE_KEEP, middle, 0.0f,
                     CRect2i(middle.x - 581, middle.y - 482, middle.x + 581, middle.y + 482));
    }
}

void DT_AddBridges(const std::vector<SBridgePlace>& bridges, CBattlefieldInfo& info)
{
    CStructurePlacer placer(info);
    for (const SBridgePlace& bridge : bridges)
    {
        const int32_t nAcross =
            bridge.bAlongY ? bridge.cells.right - bridge.cells.left + 1 : bridge.cells.bottom - bridge.cells.top + 1;
        // Our bridge types: the river's, three cells across, and the moat's, seven.
        const int32_t nType = nAcross == 3     ? DT_TYPE_BRIDGE
                              : bridge.bAlongY ? DT_TYPE_MOAT_BRIDGE_ALONG_Y
                                               : DT_TYPE_MOAT_BRIDGE_ALONG_X;
        const CRect2i rc = World(bridge.cells);
        // The deck between the rails is where units walk over it.
        const CRect2i deck = bridge.bAlongY ? CRect2i(rc.left + 32, rc.top, rc.right - 32, rc.bottom)
                                            : CRect2i(rc.left, rc.top + 32, rc.right, rc.bottom - 32);
        placer.Place(nType, TERRAIN_TYPE_BRIDGE, rc.GetCenter(), bridge.bAlongY ? 0.0f : 90.0f, deck);
    }
}

const std::vector<SWoodsPlant>& DT_GetWoodsPlants()
{
    static const std::vector<SWoodsPlant> plants = {
        {101, "Treeredmaple1", 112, 176},    {102, "Treeredmaple2", 96, 150}, {111, "Treeruralmaple1", 120, 184},
        {151, "Treeyellowmaple1", 104, 164}, {166, "Drybush1", 64, 44},
    };
    return plants;
}

void DT_AddWoodsPlants(const SBattleMapSource& source, const std::vector<CRect2i>& woods, CBattlefieldInfo& info)
{
    // Record numbers of their own, above every structure's, so that a structure's map index never
    // finds a plant's record.
    constexpr int32_t FIRST_PLANT_NUMBER = 5000;
    constexpr int32_t MAX_PLANTS = 4000;
    constexpr int32_t PLANT_SPACING = 2;
    const std::vector<SWoodsPlant>& plants = DT_GetWoodsPlants();
    uint32_t state = source.nSeed * 2654435761u + 12345u;
    auto next = [&state](uint32_t nRange)
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<int32_t>((state >> 8) % nRange);
    };
    int32_t nNumber = FIRST_PLANT_NUMBER;
    for (const CRect2i& wood : woods)
        for (int32_t y = wood.top; y <= wood.bottom; y += PLANT_SPACING)
            for (int32_t x = wood.left; x <= wood.right && nNumber < FIRST_PLANT_NUMBER + MAX_PLANTS;
                 x += PLANT_SPACING)
            {
                const CRect2i rc = World(CRect2i(x, y, x, y));
                auto pRecord = std::make_unique<CTerrainObjRecord>();
                pRecord->m_nNumber = nNumber++;
                pRecord->m_nType = plants[static_cast<size_t>(next(static_cast<uint32_t>(plants.size())))].nType;
                pRecord->m_ptPosition = CPoint2i(rc.left + next(static_cast<uint32_t>(MAP_CELL * PLANT_SPACING)),
                                                 rc.top + next(static_cast<uint32_t>(MAP_CELL * PLANT_SPACING)));
                pRecord->m_Facing = COrientation(360, 0);
                info.m_TerrainObjRecordList.AddTail(std::move(pRecord));
            }
}

void DT_BuildTerrainObjectDB(CBuildContext& context)
{
    const std::string path = DT_FilePath(CTerrainRectDB::FILE_ID);
    if (context.IsUpToDate({path}, {}))
        return;
    auto pDatabase = std::make_unique<CTerrainRectDB>();
    const int32_t nCount = DT_MakeTerrainObjectDB(*pDatabase);
    CFileStream out;
    out.OpenMemoryForWrite();
    if (!pDatabase->Write(out, nCount) || !CBuildContext::WriteBytes(path, out.GetMemory()))
        context.Fail("terrain-object database cannot be written");
    context.CountWritten(1);
}
