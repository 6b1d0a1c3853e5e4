#include "BattleMapGenerator.h"
#include "BuildContext.h"
#include "GeneratedPathCosts.h"
#include "TerrainObjectBuilder.h"
#include "WaterBoxBuilder.h"
#include "WaterObjectBuilder.h"

#include "foundation/Date.h"
#include "ui/MyImage.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace
{
constexpr BYTE COST_OPEN = 1;
constexpr BYTE COST_BLOCKED = CPathMapInformation::COST_IMPASSABLE;
constexpr int32_t GATE_WIDTH = 4;
constexpr int32_t WALL_THICKNESS = 2;
constexpr int32_t TOWER_SIZE = 4;
constexpr int32_t MOAT_OFFSET = 4;
// How far outside and inside a gate its access points lie, in cells.
constexpr int32_t ACCESS_DISTANCE = 9;
// A flight of stairs is six cells long.
constexpr int32_t STAIRS_LENGTH = 6;
// Vicinity runs hold node ids in 9 bits, one value of which means none.
constexpr int32_t MAX_NODES = 510;

// The generator's own sequence, so that a map depends on its seed alone.
class CMapRandom
{
public:
    explicit CMapRandom(uint32_t nSeed) : m_nState(nSeed * 2654435761u + 12345u) {}
    // lo to hi, both included.
    int32_t Range(int32_t lo, int32_t hi)
    {
        m_nState = m_nState * 1664525u + 1013904223u;
        const uint32_t nSpan = static_cast<uint32_t>(hi - lo + 1);
        return lo + static_cast<int32_t>((m_nState >> 8) % (nSpan ? nSpan : 1));
    }

private:
    uint32_t m_nState;
};

// The cost grid being made, column by column.
class CCostGrid
{
public:
    explicit CCostGrid(int32_t n) : m_n(n), m_cost(static_cast<size_t>(n) * n, COST_OPEN) {}
    int32_t Size() const { return m_n; }
    BYTE Get(int32_t x, int32_t y) const { return m_cost[static_cast<size_t>(x) * m_n + y]; }
    // Every cell of the inclusive rectangle that lies on the grid.
    void Fill(const CRect2i& rect, BYTE nCost)
    {
        for (int32_t x = std::max(rect.left, 0); x <= std::min(rect.right, m_n - 1); ++x)
            for (int32_t y = std::max(rect.top, 0); y <= std::min(rect.bottom, m_n - 1); ++y)
                m_cost[static_cast<size_t>(x) * m_n + y] = nCost;
    }

private:
    int32_t m_n;
    std::vector<BYTE> m_cost;
};

bool Overlaps(const CRect2i& a, const CRect2i& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

CRect2i Inflated(const CRect2i& rect, int32_t n)
{
    return CRect2i(rect.left - n, rect.top - n, rect.right + n, rect.bottom + n);
}

CPoint2i CellCentre(const CPoint2i& cell)
{
    return CPoint2i(cell.x * DT_BATTLE_MAP_CELL + DT_BATTLE_MAP_CELL / 2,
                    cell.y * DT_BATTLE_MAP_CELL + DT_BATTLE_MAP_CELL / 2);
}

bool IsOneOf(const std::string& value, std::initializer_list<const char*> allowed)
{
    return std::any_of(allowed.begin(), allowed.end(), [&value](const char* p) { return value == p; });
}

bool ParseNumber(const std::string& value, int32_t nMin, int32_t nMax, int32_t& out)
{
    char* pEnd = nullptr;
    const long n = std::strtol(value.c_str(), &pEnd, 10);
    if (value.empty() || *pEnd || n < nMin || n > nMax)
        return false;
    out = static_cast<int32_t>(n);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Castle and gate layouts

// The row of a wall away from its outward side.
CRect2i InnerRow(const CRect2i& wall, const CPoint2i& outward)
{
    CRect2i row = wall;
    if (outward.y > 0)
        row.bottom = row.top;
    else if (outward.y < 0)
        row.top = row.bottom;
    else if (outward.x > 0)
        row.right = row.left;
    else
        row.left = row.right;
    return row;
}

void AddWall(SCastleLayout& layout, const CRect2i& wall, const CPoint2i& outward)
{
    layout.walls.push_back(wall);
    layout.walks.push_back(InnerRow(wall, outward));
}

// The wall of one side of a castle from a to b (inclusive cells), with gaps at the gates.
void AddWallSide(SCastleLayout& layout, const CRect2i& side, bool bHorizontal, bool bGate, const CPoint2i& outward)
{
    if (!bGate)
    {
        AddWall(layout, side, outward);
        return;
    }
    const int32_t nMiddle = bHorizontal ? (side.left + side.right) / 2 : (side.top + side.bottom) / 2;
    const int32_t nGapStart = nMiddle - GATE_WIDTH / 2;
    const int32_t nGapEnd = nGapStart + GATE_WIDTH - 1;
    CRect2i before = side;
    CRect2i after = side;
    CRect2i gate = side;
    if (bHorizontal)
    {
        before.right = nGapStart - 1;
        after.left = nGapEnd + 1;
        gate.left = nGapStart;
        gate.right = nGapEnd;
    }
    else
    {
        before.bottom = nGapStart - 1;
        after.top = nGapEnd + 1;
        gate.top = nGapStart;
        gate.bottom = nGapEnd;
    }
    AddWall(layout, before, outward);
    AddWall(layout, after, outward);
    layout.gates.push_back(gate);
    // A tower either side of the gate, standing out of the wall.
    const int32_t t = TOWER_SIZE - 1;
    if (bHorizontal)
    {
        const int32_t y = outward.y > 0 ? side.top : side.bottom - 1;
        layout.towers.push_back(CRect2i(nGapStart - TOWER_SIZE, y - 1, nGapStart - 1, y - 1 + t));
        layout.towers.push_back(CRect2i(nGapEnd + 1, y - 1, nGapEnd + TOWER_SIZE, y - 1 + t));
    }
    else
    {
        const int32_t x = outward.x > 0 ? side.left : side.right - 1;
        layout.towers.push_back(CRect2i(x - 1, nGapStart - TOWER_SIZE, x - 1 + t, nGapStart - 1));
        layout.towers.push_back(CRect2i(x - 1, nGapEnd + 1, x - 1 + t, nGapEnd + TOWER_SIZE));
    }
    const CPoint2i centre = gate.GetCenter();
    layout.outside.AddTail(
        CellCentre(CPoint2i(centre.x + outward.x * ACCESS_DISTANCE, centre.y + outward.y * ACCESS_DISTANCE)));
    layout.inside.AddTail(
        CellCentre(CPoint2i(centre.x - outward.x * ACCESS_DISTANCE, centre.y - outward.y * ACCESS_DISTANCE)));
}

// A flight of stairs along each walk that has room for one, in the row inside it: as near the walk's
// start as it stands clear of the towers and of the places inside the gates.
void AddStairs(SCastleLayout& layout)
{
    for (size_t i = 0; i < layout.walks.size() && i < layout.walls.size(); ++i)
    {
        const CRect2i& walk = layout.walks[i];
        const CRect2i& wall = layout.walls[i];
        const bool bAlongX = walk.right - walk.left >= walk.bottom - walk.top;
        // The row inside the walk: away from the parapet, which is the wall's other row.
        const int32_t nInward = bAlongX ? (walk.top > wall.top ? 1 : -1) : (walk.left > wall.left ? 1 : -1);
        const int32_t nFirst = bAlongX ? walk.left : walk.top;
        const int32_t nLast = bAlongX ? walk.right : walk.bottom;
        for (int32_t nStart = nFirst; nStart + STAIRS_LENGTH - 1 <= nLast; ++nStart)
        {
            const int32_t nEnd = nStart + STAIRS_LENGTH - 1;
            const CRect2i flight = bAlongX ? CRect2i(nStart, walk.top + nInward, nEnd, walk.top + nInward)
                                           : CRect2i(walk.left + nInward, nStart, walk.left + nInward, nEnd);
            const bool bClear =
                std::none_of(layout.towers.begin(), layout.towers.end(),
                             [&flight](const CRect2i& tower) { return Overlaps(Inflated(tower, 1), flight); }) &&
                std::none_of(layout.inside.begin(), layout.inside.end(),
                             [&flight](const CPoint2i& pt)
                             {
                                 const CPoint2i cell(pt.x / DT_BATTLE_MAP_CELL, pt.y / DT_BATTLE_MAP_CELL);
                                 return Inflated(flight, 2).ContainsInclusive(cell);
                             });
            if (!bClear)
                continue;
            layout.stairs.push_back(flight);
            break;
        }
    }
}

SCastleLayout CastleLayout(const SBattleMapSource& source)
{
    SCastleLayout layout;
    const int32_t n = source.nSize;
    const int32_t s = source.nWalls;
    const int32_t l = (n - s) / 2;
    const int32_t t = (n - s) / 2;
    const int32_t r = l + s - 1;
    const int32_t b = t + s - 1;
    const int32_t w = WALL_THICKNESS - 1;
    // Gates: south first (towards the larger y), then north, east and west.
    AddWallSide(layout, CRect2i(l, b - w, r, b), true, source.nGates >= 1, CPoint2i(0, 1));
    AddWallSide(layout, CRect2i(l, t, r, t + w), true, source.nGates >= 2, CPoint2i(0, -1));
    AddWallSide(layout, CRect2i(r - w, t + WALL_THICKNESS, r, b - WALL_THICKNESS), false, source.nGates >= 3,
                CPoint2i(1, 0));
    AddWallSide(layout, CRect2i(l, t + WALL_THICKNESS, l + w, b - WALL_THICKNESS), false, source.nGates >= 4,
                CPoint2i(-1, 0));
    const int32_t k = TOWER_SIZE - 1;
    for (const CPoint2i& corner : {CPoint2i(l - 1, t - 1), CPoint2i(r - k + 1, t - 1), CPoint2i(l - 1, b - k + 1),
                                   CPoint2i(r - k + 1, b - k + 1)})
        layout.towers.push_back(CRect2i(corner.x, corner.y, corner.x + k, corner.y + k));
    AddStairs(layout);
    return layout;
}

// A wall across the whole map from west to east with its gates evenly spaced; outside is south.
SCastleLayout GateLayout(const SBattleMapSource& source)
{
    SCastleLayout layout;
    const int32_t n = source.nSize;
    const int32_t y = n / 2;
    const int32_t yEnd = y + WALL_THICKNESS - 1;
    int32_t x = 0;
    for (int32_t g = 1; g <= source.nGates; ++g)
    {
        const int32_t nGateStart = g * n / (source.nGates + 1) - GATE_WIDTH / 2;
        const int32_t nGateEnd = nGateStart + GATE_WIDTH - 1;
        AddWall(layout, CRect2i(x, y, nGateStart - 1, yEnd), CPoint2i(0, 1));
        layout.gates.push_back(CRect2i(nGateStart, y, nGateEnd, yEnd));
        layout.towers.push_back(CRect2i(nGateStart - TOWER_SIZE, y - 1, nGateStart - 1, y + TOWER_SIZE - 2));
        layout.towers.push_back(CRect2i(nGateEnd + 1, y - 1, nGateEnd + TOWER_SIZE, y + TOWER_SIZE - 2));
        const int32_t nMiddle = (nGateStart + nGateEnd) / 2;
        layout.outside.AddTail(CellCentre(CPoint2i(nMiddle, yEnd + ACCESS_DISTANCE)));
        layout.inside.AddTail(CellCentre(CPoint2i(nMiddle, y - ACCESS_DISTANCE)));
        x = nGateEnd + 1;
    }
    AddWall(layout, CRect2i(x, y, n - 1, yEnd), CPoint2i(0, 1));
    AddStairs(layout);
    return layout;
}

// ---------------------------------------------------------------------------------------------
// The ground heights

void MakeHeights(const SBattleMapSource& source, CAltitudeMap3D& heights)
{
    CMapRandom random(source.nSeed * 7 + 3);
    const int32_t nPixels = source.nSize / 2 + 1;
    struct SHill
    {
        double x, z, r, h;
    };
    std::vector<SHill> hills;
    for (int32_t i = 0; i < source.nHills; ++i)
        hills.push_back({static_cast<double>(random.Range(0, nPixels - 1)),
                         static_cast<double>(random.Range(0, nPixels - 1)),
                         static_cast<double>(random.Range(nPixels / 10 + 1, nPixels / 4 + 2)),
                         static_cast<double>(random.Range(source.nRelief / 2, source.nRelief))});
    CMyImage& image = heights.GetImage();
    image.Create(nPixels, nPixels, nPixels, IMAGE_FORMAT_P8);
    for (int32_t x = 0; x < nPixels; ++x)
        for (int32_t z = 0; z < nPixels; ++z)
        {
            double h = 0.0;
            for (const SHill& hill : hills)
            {
                const double d2 = (x - hill.x) * (x - hill.x) + (z - hill.z) * (z - hill.z);
                h += hill.h * std::exp(-d2 / (2.0 * hill.r * hill.r));
            }
            const double value = std::min(h, 3000.0) / 3000.0 * 255.0;
            // A palette image holds indices: the height is the index itself.
            image.SetIndex(x, z, static_cast<BYTE>(std::lround(value)));
        }
    const int32_t nWorld = source.nSize * DT_BATTLE_MAP_CELL;
    heights.SetExtent(nWorld, nWorld);
}

// ---------------------------------------------------------------------------------------------
// The grid

struct SGridPlan
{
    std::vector<CRect2i> reserved; // where rocks and woods must not go
    std::vector<SBridgePlace> bridges;
    SMapFeatures features;
};

// The bridge where an open strip crosses a band of water: the crossing, one cell longer at each
// end so that it rests on the banks.
void AddBridge(const CRect2i& strip, const CRect2i& water, bool bAlongY, SGridPlan& plan)
{
    if (!Overlaps(strip, water))
        return;
    CRect2i deck(std::max(strip.left, water.left), std::max(strip.top, water.top), std::min(strip.right, water.right),
                 std::min(strip.bottom, water.bottom));
    if (bAlongY)
    {
        deck.top -= 1;
        deck.bottom += 1;
    }
    else
    {
        deck.left -= 1;
        deck.right += 1;
    }
    plan.bridges.push_back({deck, bAlongY});
    plan.features.bridges.push_back(deck);
}

void PlaceWater(const SBattleMapSource& source, const SCastleLayout& layout, CMapRandom& random, CCostGrid& grid,
                SGridPlan& plan)
{
    const int32_t n = source.nSize;
    if (source.water == "river")
    {
        const int32_t y = n / 2 + random.Range(-n / 8, n / 8);
        grid.Fill(CRect2i(0, y, n - 1, y + 3), COST_BLOCKED);
        plan.features.water.push_back(CRect2i(0, y, n - 1, y + 3));
        for (int32_t nFord : {n / 4, 3 * n / 4})
        {
            const int32_t x = nFord + random.Range(-n / 10, n / 10);
            const CRect2i ford(x, y, x + 5, y + 3);
            grid.Fill(ford, COST_FORD);
            plan.features.fords.push_back(ford);
            plan.reserved.push_back(Inflated(ford, 6));
        }
        plan.reserved.push_back(CRect2i(0, y - 1, n - 1, y + 4));
        // A bridge midway between the fords carries the road over the river.
        const CRect2i river(0, y, n - 1, y + 3);
        const CRect2i road(n / 2 - 1, y - 2, n / 2 + 1, y + 5);
        grid.Fill(CRect2i(road.left, river.top, road.right, river.bottom), COST_OPEN);
        AddBridge(road, river, true, plan);
        plan.reserved.push_back(Inflated(road, 4));
    }
    else if (source.water == "lake")
    {
        const int32_t w = random.Range(n / 8, n / 5);
        const int32_t h = random.Range(n / 10, n / 6);
        const int32_t x = random.Range(n / 5, n - n / 5 - w);
        const int32_t y = random.Range(n / 5, n - n / 5 - h);
        const CRect2i lake(x, y, x + w, y + h);
        grid.Fill(lake, COST_BLOCKED);
        plan.features.water.push_back(lake);
        plan.reserved.push_back(Inflated(lake, 3));
    }
    else if (source.water == "moat" && !layout.walls.empty())
    {
        const int32_t s = source.nWalls;
        const int32_t l = (n - s) / 2 - MOAT_OFFSET - 2;
        const int32_t r = (n - s) / 2 + s - 1 + MOAT_OFFSET + 2;
        const int32_t w = 1;
        const CRect2i sides[] = {CRect2i(l, l, r, l + w), CRect2i(l, r - w, r, r), CRect2i(l, l, l + w, r),
                                 CRect2i(r - w, l, r, r)};
        for (const CRect2i& side : sides)
        {
            grid.Fill(side, COST_BLOCKED);
            plan.features.water.push_back(side);
        }
        // A bridge in front of every gate, across the moat: north and south over the walls along x,
        // east and west over those along y.
        const int32_t nSpan = MOAT_OFFSET + 4;
        for (const CRect2i& gate : layout.gates)
        {
            const CPoint2i c = gate.GetCenter();
            const bool bAlongX = gate.right - gate.left >= gate.bottom - gate.top;
            const CRect2i strip = bAlongX ? CRect2i(c.x - 3, c.y - nSpan, c.x + 3, c.y + nSpan)
                                          : CRect2i(c.x - nSpan, c.y - 3, c.x + nSpan, c.y + 3);
            grid.Fill(strip, COST_OPEN);
            // The gate's bridge crosses the side of the moat in front of it.
            for (const CRect2i& side : sides)
                AddBridge(strip, side, bAlongX, plan);
        }
        plan.reserved.push_back(CRect2i(l - 3, l - 3, r + 3, r + 3));
    }
}

constexpr int32_t NEIGHBOURS[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// The ground height at the centre of a cell, as the battlefield reads it (the heights are centred
// on the map).
double CellHeight(CAltitudeMap3D& heights, int32_t n, int32_t x, int32_t y)
{
    const int32_t nHalf = n * DT_BATTLE_MAP_CELL / 2;
    const CPoint2i centre = CellCentre(CPoint2i(x, y));
    return heights.GetAltitude(CPoint2i(centre.x - nHalf, centre.y - nHalf), true);
}

// Keeps the largest region of passable cells (four neighbours at a time) and blocks the others, so
// that no unit stands where it cannot leave.
void BlockCutOffGround(CCostGrid& grid)
{
    const int32_t n = grid.Size();
    std::vector<int32_t> region(static_cast<size_t>(n) * n, -1);
    std::vector<int32_t> sizes;
    std::vector<int32_t> queue;
    for (int32_t nStart = 0; nStart < n * n; ++nStart)
    {
        if (region[static_cast<size_t>(nStart)] >= 0 || grid.Get(nStart / n, nStart % n) == COST_BLOCKED)
            continue;
        const int32_t nRegion = static_cast<int32_t>(sizes.size());
        queue.assign(1, nStart);
        region[static_cast<size_t>(nStart)] = nRegion;
        for (size_t i = 0; i < queue.size(); ++i)
        {
            const int32_t x = queue[i] / n;
            const int32_t y = queue[i] % n;
            for (const auto& d : NEIGHBOURS)
            {
                const int32_t nx = x + d[0];
                const int32_t ny = y + d[1];
                const int32_t k = nx * n + ny;
                if (nx < 0 || ny < 0 || nx >= n || ny >= n || region[static_cast<size_t>(k)] >= 0 ||
                    grid.Get(nx, ny) == COST_BLOCKED)
                    continue;
                region[static_cast<size_t>(k)] = nRegion;
                queue.push_back(k);
            }
        }
        sizes.push_back(static_cast<int32_t>(queue.size()));
    }
    if (sizes.empty())
        return;
    const int32_t nKept = static_cast<int32_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    for (int32_t k = 0; k < n * n; ++k)
        if (region[static_cast<size_t>(k)] >= 0 && region[static_cast<size_t>(k)] != nKept)
            grid.Fill(CRect2i(k / n, k % n, k / n, k % n), COST_BLOCKED);
}

// A cell whose ground rises or falls to a neighbour more steeply than units climb is impassable.
void BlockSteepSlopes(CAltitudeMap3D& heights, CCostGrid& grid)
{
    const int32_t n = grid.Size();
    std::vector<double> h(static_cast<size_t>(n) * n);
    for (int32_t x = 0; x < n; ++x)
        for (int32_t y = 0; y < n; ++y)
            h[static_cast<size_t>(x) * n + y] = CellHeight(heights, n, x, y);
    const double dLimit = DT_STEEPEST_SLOPE * DT_BATTLE_MAP_CELL;
    for (int32_t x = 0; x < n; ++x)
        for (int32_t y = 0; y < n; ++y)
        {
            const double dHere = h[static_cast<size_t>(x) * n + y];
            bool bSteep = false;
            for (const auto& d : NEIGHBOURS)
            {
                const int32_t nx = x + d[0];
                const int32_t ny = y + d[1];
                if (nx >= 0 && ny >= 0 && nx < n && ny < n)
                    bSteep |= std::fabs(h[static_cast<size_t>(nx) * n + ny] - dHere) > dLimit;
            }
            if (bSteep)
                grid.Fill(CRect2i(x, y, x, y), COST_BLOCKED);
        }
    BlockCutOffGround(grid);
}

// Rectangles of a cost placed where nothing reserved lies; a few tries each.
void PlacePatches(int32_t nCount, int32_t nMin, int32_t nMax, BYTE nCost, CMapRandom& random, CCostGrid& grid,
                  SGridPlan& plan, std::vector<CRect2i>* pPlaced = nullptr)
{
    const int32_t n = grid.Size();
    for (int32_t i = 0; i < nCount; ++i)
    {
        for (int32_t nTry = 0; nTry < 20; ++nTry)
        {
            const int32_t w = random.Range(nMin, nMax);
            const int32_t h = random.Range(nMin, nMax);
            const int32_t x = random.Range(4, n - 5 - w);
            const int32_t y = random.Range(4, n - 5 - h);
            const CRect2i patch(x, y, x + w - 1, y + h - 1);
            const bool bFree = std::none_of(plan.reserved.begin(), plan.reserved.end(),
                                            [&patch](const CRect2i& r) { return Overlaps(Inflated(patch, 3), r); });
            if (!bFree)
                continue;
            grid.Fill(patch, nCost);
            plan.reserved.push_back(patch);
            if (pPlaced)
                pPlaced->push_back(patch);
            break;
        }
    }
}

CCostGrid MakeGrid(const SBattleMapSource& source, const SCastleLayout& layout, CAltitudeMap3D& heights,
                   std::vector<SBridgePlace>& bridges, SMapFeatures& features)
{
    CMapRandom random(source.nSeed);
    CCostGrid grid(source.nSize);
    // Every ground, sand and snow too, is open ground: the battle's open-ground tests (where a
    // division forms up, where routed men run off the field) know no other kind of free ground.
    grid.Fill(CRect2i(0, 0, source.nSize - 1, source.nSize - 1), COST_OPEN);
    SGridPlan plan;
    for (const auto* pList : {&layout.walls, &layout.towers})
        for (const CRect2i& rect : *pList)
            plan.reserved.push_back(Inflated(rect, 4));
    for (const CRect2i& gate : layout.gates)
        plan.reserved.push_back(Inflated(gate, ACCESS_DISTANCE + 2));
    if (source.kind == "castle")
    {
        // The castle's inside stays clear.
        const int32_t l = (source.nSize - source.nWalls) / 2;
        plan.reserved.push_back(CRect2i(l, l, l + source.nWalls, l + source.nWalls));
    }
    PlaceWater(source, layout, random, grid, plan);
    // The walls after the water, so that a bridge over the moat leaves them standing; their walks
    // open, and the towers, which stand over the walls' ends, close them again where they stand.
    for (const CRect2i& rect : layout.walls)
        grid.Fill(rect, COST_BLOCKED);
    for (const CRect2i& rect : layout.walks)
        grid.Fill(rect, COST_OPEN);
    for (const CRect2i& rect : layout.towers)
        grid.Fill(rect, COST_BLOCKED);
    PlacePatches(source.nRocks, 2, 5, COST_BLOCKED, random, grid, plan);
    PlacePatches(source.nWoods, 4, source.kind == "forest" ? 12 : 9, COST_WOODS, random, grid, plan,
                 &plan.features.woods);
    if (source.kind == "mountains")
        BlockSteepSlopes(heights, grid);
    bridges = plan.bridges;
    features = plan.features;
    return grid;
}

void InitController(CBattlePathController& controller, const CCostGrid& grid, int32_t nCellsPerCell)
{
    const int32_t n = grid.Size() / nCellsPerCell;
    const int32_t nCell = DT_BATTLE_MAP_CELL * nCellsPerCell;
    controller.FreeNodeTables();
    controller.m_bWriteProgressFiles = false;
    controller.Init(n * nCell, n * nCell, nCell, nCell, 0, 0, 0, nullptr, 0.0, 0.0);
    for (int32_t x = 0; x < n; ++x)
        for (int32_t y = 0; y < n; ++y)
        {
            // A coarse cell is as hard to cross as its hardest fine cell.
            BYTE nCost = 0;
            for (int32_t dx = 0; dx < nCellsPerCell; ++dx)
                for (int32_t dy = 0; dy < nCellsPerCell; ++dy)
                    nCost = std::max(nCost, grid.Get(x * nCellsPerCell + dx, y * nCellsPerCell + dy));
            controller.SetCellCost(CPoint2i(x, y), nCost);
        }
}

// The nearest-passable tables: a blocked cell names the centre of the closest passable cell (a
// breadth-first walk from every passable cell at once); passable cells keep "no answer", so a
// point on open ground stays where it was asked. Foot and mounted units share the answer.
void FillNearestPassableTables(CBattlePathController& controller)
{
    const CSize2i size = controller.GetGridSize();
    const size_t nCells = static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy);
    std::vector<int32_t> source(nCells, -1);
    std::vector<int32_t> queue;
    queue.reserve(nCells);
    for (int32_t y = 0; y < size.cy; ++y)
        for (int32_t x = 0; x < size.cx; ++x)
            if (controller.IsPassable(CPoint2i(x, y)))
            {
                const int32_t nAt = y * size.cx + x;
                source[static_cast<size_t>(nAt)] = nAt;
                queue.push_back(nAt);
            }
    static const int32_t STEPS[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (size_t nNext = 0; nNext < queue.size(); ++nNext)
    {
        const int32_t nAt = queue[nNext];
        const int32_t x = nAt % size.cx;
        const int32_t y = nAt / size.cx;
        for (const auto& step : STEPS)
        {
            const int32_t nx = x + step[0];
            const int32_t ny = y + step[1];
            if (nx < 0 || ny < 0 || nx >= size.cx || ny >= size.cy)
                continue;
            const size_t nTo = static_cast<size_t>(ny * size.cx + nx);
            if (source[nTo] >= 0)
                continue;
            source[nTo] = source[static_cast<size_t>(nAt)];
            queue.push_back(static_cast<int32_t>(nTo));
            const int32_t nFrom = source[nTo];
            const CPoint2i world = controller.CellToWorld(CPoint2i(nFrom % size.cx, nFrom / size.cx));
            for (int32_t nTable = 0; nTable < 2; ++nTable)
                controller.SetCellPair(nTable, CPoint2i(nx, ny), static_cast<int16_t>(world.x),
                                       static_cast<int16_t>(world.y));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The rest of the record

void FillRecord(const SBattleMapSource& source, CBattlefieldInfo& info)
{
    const std::string name = std::string(DT_BATTLE_MAP_PREFIX) + source.suffix;
    info.m_nScenarioID = CBattlefieldInfo::LookUpScenarioID(name.c_str());
    // The map's ground texture, which the battle screen lays over its ground.
    info.m_TextMap.Set(0, DT_GroundTextureName(source.ground).c_str());
    const bool bSnow = source.kind == "snow" || source.ground == "snow";
    info.m_nWeatherMode = bSnow ? 8 : source.kind == "desert" ? 1 : 2;
    const int32_t nMonth = bSnow ? 1 : source.kind == "desert" ? 7 : 4 + static_cast<int32_t>(source.nSeed % 5);
    info.m_Date = CDate(1570, nMonth, 1 + static_cast<int32_t>(source.nSeed % 28), 8, 0);
    if (source.kind == "desert")
        info.m_dwFogColor = 0xB0D0E0;
    else if (bSnow)
        info.m_dwFogColor = 0xF0F0F0;
    info.m_fFogStart = 2000.0f;
    info.m_fFogEnd = 30000.0f;
    const int32_t nCentre = source.nSize * DT_BATTLE_MAP_CELL / 2;
    for (int32_t i = 0; i < CBattlefieldInfo::CAMERA_VIEW_COUNT; ++i)
    {
        info.m_aCameraView[i].m_Facing.SetAngle(45.0f * i);
        info.m_aCameraView[i].m_LookAt = CPoint2i(nCentre, nCentre);
    }
}
} // namespace

bool DT_ParseBattleMapLine(const std::string& line, SBattleMapSource& source, std::string& why)
{
    std::istringstream in(line);
    source = SBattleMapSource();
    if (!(in >> source.suffix))
    {
        why = "no map name";
        return false;
    }
    std::string word;
    while (in >> word)
    {
        const size_t eq = word.find('=');
        const std::string key = word.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
        int32_t nSeed = 0;
        bool bOk = true;
        if (key == "kind")
            bOk = IsOneOf(value,
                          {"castle", "field", "hills", "mountains", "desert", "river", "snow", "forest", "gate"}) &&
                  (source.kind = value, true);
        else if (key == "size")
            bOk = ParseNumber(value, 48, 200, source.nSize);
        else if (key == "seed")
            bOk = ParseNumber(value, 0, 1000000, nSeed) && (source.nSeed = static_cast<uint32_t>(nSeed), true);
        else if (key == "relief")
            bOk = ParseNumber(value, 0, 3000, source.nRelief);
        else if (key == "hills")
            bOk = ParseNumber(value, 0, 20, source.nHills);
        else if (key == "ground")
            bOk = IsOneOf(value, {"grass", "earth", "sand", "snow"}) && (source.ground = value, true);
        else if (key == "water")
            bOk = IsOneOf(value, {"none", "river", "lake", "moat"}) && (source.water = value, true);
        else if (key == "waves")
            bOk = IsOneOf(value, {"yes", "no"}) && (source.bWaves = value == "yes", true);
        else if (key == "woods")
            bOk = ParseNumber(value, 0, 20, source.nWoods);
        else if (key == "plants")
            bOk = IsOneOf(value, {"yes", "no"}) && (source.bPlants = value == "yes", true);
        else if (key == "rocks")
            bOk = ParseNumber(value, 0, 20, source.nRocks);
        else if (key == "walls")
            bOk = ParseNumber(value, 24, 120, source.nWalls);
        else if (key == "gates")
            bOk = ParseNumber(value, 1, 4, source.nGates);
        else if (key == "databases")
            bOk = IsOneOf(value, {"none", "tables", "all"}) && (source.databases = value, true);
        else
            bOk = false;
        if (!bOk)
        {
            why = source.suffix + ": bad " + word;
            return false;
        }
    }
    if (source.kind == "castle" && source.nWalls + 2 * (MOAT_OFFSET + ACCESS_DISTANCE + 4) > source.nSize)
    {
        why = source.suffix + ": the walls do not fit the map";
        return false;
    }
    return true;
}

bool DT_ReadBattleMapSources(const std::string& path, std::vector<SBattleMapSource>& sources, std::string& why)
{
    std::ifstream in(path);
    if (!in)
    {
        why = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line))
    {
        const size_t nStart = line.find_first_not_of(" \t\r");
        if (nStart == std::string::npos || line[nStart] == '#')
            continue;
        SBattleMapSource source;
        if (!DT_ParseBattleMapLine(line, source, why))
            return false;
        sources.push_back(source);
    }
    return true;
}

SCastleLayout DT_GetCastleLayout(const SBattleMapSource& source)
{
    if (source.kind == "castle")
        return CastleLayout(source);
    if (source.kind == "gate")
        return GateLayout(source);
    return SCastleLayout();
}

bool DT_GenerateBattleMap(const SBattleMapSource& source, CBattlefieldInfo& info)
{
    SMapFeatures features;
    return DT_GenerateBattleMap(source, info, features);
}

bool DT_GenerateBattleMap(const SBattleMapSource& source, CBattlefieldInfo& info, SMapFeatures& features)
{
    const SCastleLayout layout = DT_GetCastleLayout(source);
    MakeHeights(source, info.m_AltitudeMap);
    std::vector<SBridgePlace> bridges;
    const CCostGrid grid = MakeGrid(source, layout, info.m_AltitudeMap, bridges, features);
    info.m_PtListA = layout.outside;
    info.m_PtListB = layout.inside;

    CBattlePathController& controller = info.m_PathController;
    InitController(controller, grid, 1);
    FillNearestPassableTables(controller);
    controller.BuildNodeGraph(false, &info.m_PtListA, &info.m_PtListB);
    if (controller.GetGraph().GetVertexCount() > MAX_NODES)
        return false;
    controller.BuildPreComputedPaths();
    controller.m_nNodeDBMode = 2;
    if (source.HasTables())
    {
        controller.BuildLineIsFreeDB();
        controller.BuildNodeFindingDB();
    }
    // The vicinity builder routes from every node to each cell of its window: only for maps with
    // few nodes.
    if (source.HasVicinity())
        controller.BuildVicinityDB();

    CBattlePathController& coarse = info.m_PathController2;
    InitController(coarse, grid, 2);
    coarse.BuildNodeGraph(false, nullptr, nullptr);
    coarse.m_nNodeDBMode = 1;

    FillRecord(source, info);
    DT_AddCastleStructures(source, layout, info);
    DT_AddBridges(bridges, info);
    if (source.bPlants)
        DT_AddWoodsPlants(source, features.woods, info);
    DT_AddWaterBoxes(features, source.nSize, info);
    if (source.bWaves && source.water == "lake" && !features.water.empty())
        DT_AddWaterObject(features.water.front(), source.nSize, info);
    return true;
}
