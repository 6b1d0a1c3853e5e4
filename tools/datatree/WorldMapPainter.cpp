// Painting the world map's background from the path-map grid (see WorldMapPainter.h).
#include "WorldMapPainter.h"

#include "campaign/WrldTerrainColorMap.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace
{
// What the painter draws a cell as, from the terrain code the game reads from the cell's colour.
enum ETerrain : uint8_t
{
    T_SEA,
    T_PLAIN,
    T_FOREST,
    T_HILLS,
    T_DESERT_HILLS,
    T_MOUNTAINS,
    T_DESERT,
    T_SWAMP,
    T_ROCK,
    T_RIVER,
    // LandAround sizes its tally as T_ROAD + 1 and indexes it by terrain, so T_ROAD has to stay
    // the last entry.
    T_ROAD,
};

// Single codes are matched first and the road and river ranges after them, so a code listed in the
// switch keeps its terrain even if a range also covers it. Whatever matches neither becomes plain,
// so an unknown code still gives a paintable cell.
ETerrain TerrainOfCode(int32_t nCode)
{
    switch (nCode)
    {
    case 60:
    case 61:
    case 62:
    case 63:
    case 64:
        return T_SEA;
    case 5:
        return T_FOREST;
    case 9:
        return T_HILLS;
    case 11:
        return T_DESERT_HILLS;
    case 13:
        return T_MOUNTAINS;
    case 3:
        return T_DESERT;
    case 18:
        return T_SWAMP;
    case 59:
        return T_ROCK;
    default:
        break;
    }
    if (nCode >= CWrldTerrainColorMap::CODE_ROAD_FIRST && nCode <= CWrldTerrainColorMap::CODE_ROAD)
        return T_ROAD;
    if (nCode >= CWrldTerrainColorMap::CODE_RIVER_FIRST && nCode <= CWrldTerrainColorMap::CODE_RIVER)
        return T_RIVER;
    return T_PLAIN;
}

// The palette: one ramp of shades per look, darkest first.
struct SRamp
{
    // Index of the ramp's darkest shade in the palette.
    uint8_t nFirst;
    uint8_t nCount;
};
// The ramps lie end to end without overlap: each starts where the one before it stops, from 0 up
// to 215 (R_FOAM is 208 plus 8). Growing one means moving all those after it, or two looks would
// share palette entries.
constexpr SRamp R_SEA = {0, 32};
constexpr SRamp R_PLAIN = {32, 16};
constexpr SRamp R_FOREST_FLOOR = {48, 16};
constexpr SRamp R_CANOPY = {64, 16};
constexpr SRamp R_HILLS = {80, 16};
constexpr SRamp R_DESERT_HILLS = {96, 16};
constexpr SRamp R_MOUNTAINS = {112, 16};
constexpr SRamp R_SNOW = {128, 8};
constexpr SRamp R_DESERT = {136, 16};
constexpr SRamp R_SWAMP = {152, 16};
constexpr SRamp R_RIVER = {168, 8};
constexpr SRamp R_ROAD = {176, 8};
constexpr SRamp R_ROCK = {184, 16};
constexpr SRamp R_SAND = {200, 8};
constexpr SRamp R_FOAM = {208, 8};

// The end colours of a ramp as 0xRRGGBB; BuildPalette fills in the shades between them.
struct SRampColours
{
    SRamp ramp;
    uint32_t dark;
    uint32_t light;
};
// A ramp needs an entry here to get colours: BuildPalette clears the palette first, so the indices
// of a ramp left out would stay black.
const SRampColours RAMP_COLOURS[] = {
    {R_SEA, 0x0E2A4E, 0x5FA6C8},       {R_PLAIN, 0x6E8F3E, 0xC4D488}, {R_FOREST_FLOOR, 0x2E4E1C, 0x6A8A3C},
    {R_CANOPY, 0x10301A, 0x6AA04A},    {R_HILLS, 0x7A7040, 0xD0C488}, {R_DESERT_HILLS, 0x8A6A40, 0xE8C890},
    {R_MOUNTAINS, 0x3E3A3A, 0xB8B0A4}, {R_SNOW, 0xA8B4C4, 0xFFFFFF},  {R_DESERT, 0xB89A5A, 0xF2DCA0},
    {R_SWAMP, 0x3A4A2A, 0x8A9A5A},     {R_RIVER, 0x1E4A7A, 0x6AAAD8}, {R_ROAD, 0x4A3620, 0xC8A878},
    {R_ROCK, 0x1C1A1C, 0x5A5250},      {R_SAND, 0xB8A070, 0xF0E0B0},  {R_FOAM, 0x8AC0D8, 0xF4FAFF},
};

// Blends two packed colours one byte at a time. With t in 0..1 a result stays between its two
// inputs, so no channel spills into the next. Snow's second shade has t = 1/7, so its red goes
// from 168 towards 255 and rounds to 180.
uint32_t Lerp(uint32_t a, uint32_t b, float t)
{
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8)
    {
        const float ca = float((a >> shift) & 0xFF), cb = float((b >> shift) & 0xFF);
        out |= uint32_t(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

// The first shade of a ramp is exactly its dark colour and the last exactly its light one. The
// division by nCount - 1 needs ramps of at least two shades. Entries 216 to 255 belong to no ramp
// and stay 0.
void BuildPalette(std::array<uint32_t, 256>& palette)
{
    palette.fill(0);
    for (const SRampColours& r : RAMP_COLOURS)
        for (int i = 0; i < r.ramp.nCount; ++i)
            palette[r.ramp.nFirst + i] = Lerp(r.dark, r.light, float(i) / float(r.ramp.nCount - 1));
}

// Mixes a position and a seed into 32 bits that look random but are the same on each run, so the
// same grid gives the same picture. The multiplications rely on unsigned wrap-around.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed)
{
    uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// 0..1 from a hash.
float Unit(uint32_t h)
{
    // Takes just the low 24 bits, which a float holds exactly. Both 0 and 1 can come out, so a
    // caller that scales the result can reach its upper limit.
    return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

// Fractal value noise in -1..1 that repeats every NOISE_SIZE pixels; looked up, never computed per
// pixel, so that the 80 million pixels paint in seconds.
constexpr int32_t NOISE_SIZE = 1024;
// Filled once in the constructor and only read afterwards, so the painting threads can share a
// table without locks.
class CNoiseTable
{
public:
    // Adds six octaves, with periods of 256 down to 8 pixels, each at 0.55 of the strength of the
    // one before. Dividing by the sum of the strengths (about 1.08) brings the total back into
    // -1..1, which the shade formulas count on.
    explicit CNoiseTable(uint32_t seed) : m_values(size_t(NOISE_SIZE) * NOISE_SIZE, 0.0f)
    {
        float fAmplitude = 0.5f, fTotal = 0.0f;
        for (int32_t nPeriod = 256; nPeriod >= 8; nPeriod /= 2, fAmplitude *= 0.55f)
        {
            // The period is added to the seed so that the octaves don't repeat one another's
            // lattice values.
            AddOctave(nPeriod, fAmplitude, seed + uint32_t(nPeriod));
            fTotal += fAmplitude;
        }
        for (float& v : m_values)
            v /= fTotal;
    }
    // Masking wraps the coordinates because NOISE_SIZE is a power of two, and it works for
    // negative ones as well: x = -1 reads column 1023. Callers can therefore add offsets or
    // multiply coordinates freely.
    float At(int32_t x, int32_t y) const
    {
        return m_values[size_t(y & (NOISE_SIZE - 1)) * NOISE_SIZE + size_t(x & (NOISE_SIZE - 1))];
    }

private:
    // Adds one layer of value noise: random values at lattice points nPeriod pixels apart, blended
    // smoothly between them. nPeriod must divide NOISE_SIZE, or the last lattice cell would be cut
    // short and the table would no longer tile.
    void AddOctave(int32_t nPeriod, float fAmplitude, uint32_t seed)
    {
        const int32_t nLattice = NOISE_SIZE / nPeriod;
        std::vector<float> corners(size_t(nLattice) * nLattice);
        for (int32_t j = 0; j < nLattice; ++j)
            for (int32_t i = 0; i < nLattice; ++i)
                corners[size_t(j) * nLattice + size_t(i)] = Unit(Hash(uint32_t(i), uint32_t(j), seed)) * 2.0f - 1.0f;
        // The modulo joins the last lattice column and row to the first, so the right and bottom
        // edges of the table run on seamlessly into the left and top ones.
        auto corner = [&](int32_t i, int32_t j)
        { return corners[size_t(j % nLattice) * nLattice + size_t(i % nLattice)]; };
        std::vector<float> smooth(static_cast<size_t>(nPeriod));
        for (int32_t k = 0; k < nPeriod; ++k)
        {
            // The smoothstep curve is flat at both ends, which hides creases along the lattice
            // lines; a quarter of the way across it gives 0.156 instead of 0.25.
            const float f = float(k) / float(nPeriod);
            smooth[size_t(k)] = f * f * (3.0f - 2.0f * f);
        }
        for (int32_t y = 0; y < NOISE_SIZE; ++y)
            for (int32_t x = 0; x < NOISE_SIZE; ++x)
            {
                const int32_t i = x / nPeriod, j = y / nPeriod;
                const float fx = smooth[size_t(x % nPeriod)], fy = smooth[size_t(y % nPeriod)];
                const float top = corner(i, j) + (corner(i + 1, j) - corner(i, j)) * fx;
                const float bottom = corner(i, j + 1) + (corner(i + 1, j + 1) - corner(i, j + 1)) * fx;
                m_values[size_t(y) * NOISE_SIZE + size_t(x)] += (top + (bottom - top) * fy) * fAmplitude;
            }
    }
    std::vector<float> m_values;
};

// Ordered dither thresholds: shades between two palette entries blend as a fine pattern.
constexpr float BAYER[4][4] = {{0.03f, 0.53f, 0.16f, 0.66f},
                               {0.78f, 0.28f, 0.91f, 0.41f},
                               {0.22f, 0.72f, 0.09f, 0.59f},
                               {0.97f, 0.47f, 0.84f, 0.34f}};

// Turns a brightness of 0..1 into a palette index within the ramp; clamping keeps it from straying
// into a neighbouring ramp. Brightness 0.55 on R_PLAIN gives 0.55 * 15 = 8.25, so the four
// thresholds above 0.75 lift their pixels to entry 9 while the other twelve of the 4x4 pattern
// stay at 8: palette indices 41 and 40. Picture coordinates must be passed, so that the pattern
// runs on unbroken across shapes.
uint8_t Shade(const SRamp& ramp, float fShade, int32_t x, int32_t y)
{
    const float f = std::clamp(fShade, 0.0f, 1.0f) * float(ramp.nCount - 1) + BAYER[y & 3][x & 3];
    return uint8_t(ramp.nFirst + std::min<int32_t>(int32_t(f), ramp.nCount - 1));
}

// Every row of the picture, shared out among a few threads; a row's pixels depend on nothing that
// another row writes, so the picture is the same however the rows are shared.
constexpr int32_t PAINT_THREADS = 3;
// Thread t takes rows t, t + 3, t + 6 and so on, which spreads costly regions evenly. The row
// function runs on several threads at once, so it may write only to its own row. All threads are
// joined before the return, so the next step sees a finished result.
template <class TRow> void ForRows(const TRow& row)
{
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < PAINT_THREADS; ++t)
        threads.emplace_back(
            [&row, t]
            {
                for (int32_t y = t; y < WORLD_HEIGHT; y += PAINT_THREADS)
                    row(y);
            });
    for (std::thread& thread : threads)
        thread.join();
}

// Paints one map in one go. The constructor turns the grid into cell tables, then Paint derives
// per-pixel terrain and coast distance from them, colours the ground and draws the landmarks on
// top. The picture is held by reference and must outlive the painter.
class CWorldPainter
{
public:
    // Three different seeds keep border wobble, tone and relief from following one another. The
    // palette and cell tables are ready when the constructor returns; the pixels are sized and
    // filled later, by Paint.
    CWorldPainter(const SWorldMapSource& source, SWorldPicture& picture)
        : m_picture(picture), m_warp(11), m_tone(23), m_relief(37)
    {
        m_picture.nWidth = WORLD_WIDTH;
        m_picture.nHeight = WORLD_HEIGHT;
        BuildPalette(m_picture.palette);
        ReadCells(source);
    }

    // The order matters. Coast distances are measured on the classified pixels, and both colouring
    // and the placing of hills, peaks and trees read those distances. Later steps overwrite
    // earlier ones, so rivers and roads come last to stay visible, and a road crossing a river
    // lies on top of it.
    void Paint()
    {
        ClassifyPixels();
        MeasureCoast();
        ColourPixels();
        DrawHills();
        DrawMountains();
        DrawTrees();
        DrawLines(T_RIVER, 9.0f, R_RIVER);
        DrawLines(T_ROAD, 4.0f, R_ROAD);
    }

private:
    // Coordinates outside the grid read the nearest edge cell. That suits blending and counting,
    // but a caller that must know whether a neighbour exists has to test the bounds itself, as
    // DrawLines does.
    ETerrain Cell(int32_t x, int32_t y) const
    {
        x = std::clamp(x, 0, MAP_COLUMNS - 1);
        y = std::clamp(y, 0, MAP_ROWS - 1);
        return m_cells[size_t(y) * MAP_COLUMNS + size_t(x)];
    }
    // Like Cell, but with rivers and roads already replaced by land, for whatever paints areas and
    // not lines.
    ETerrain Ground(int32_t x, int32_t y) const
    {
        x = std::clamp(x, 0, MAP_COLUMNS - 1);
        y = std::clamp(y, 0, MAP_ROWS - 1);
        return m_ground[size_t(y) * MAP_COLUMNS + size_t(x)];
    }
    // Widens before multiplying and checks no bounds; Put and TerrainAt test Inside first.
    size_t Index(int32_t x, int32_t y) const { return size_t(y) * size_t(WORLD_WIDTH) + size_t(x); }
    bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < WORLD_WIDTH && y < WORLD_HEIGHT; }

    void ReadCells(const SWorldMapSource& source)
    {
        m_cells.resize(size_t(MAP_COLUMNS) * MAP_ROWS);
        for (int32_t y = 0; y < MAP_ROWS; ++y)
            for (int32_t x = 0; x < MAP_COLUMNS; ++x)
            {
                // Reset for each cell so that no code carries over from the cell before.
                int32_t nCode = 0;
                CWrldTerrainColorMap::GetTerrainCode(EDITION_CIRN, source.GetColour(x, y), y, MAP_ROWS, nCode);
                m_cells[size_t(y) * MAP_COLUMNS + size_t(x)] = TerrainOfCode(nCode);
            }
        // The replacements are worked out from m_cells and written to m_ground, so a cell already
        // replaced doesn't influence its neighbours and the scan order has no effect.
        m_ground = m_cells;
        for (int32_t y = 0; y < MAP_ROWS; ++y)
            for (int32_t x = 0; x < MAP_COLUMNS; ++x)
                if (Cell(x, y) == T_RIVER || Cell(x, y) == T_ROAD)
                    m_ground[size_t(y) * MAP_COLUMNS + size_t(x)] = LandAround(x, y);
        // Reads m_ground, so it has to follow the replacement above.
        MeasureSeaDepth();
    }

    // A river or road runs over the land most common around it.
    ETerrain LandAround(int32_t x, int32_t y) const
    {
        // Widens the search from 3x3 to 9x9 cells and stops at the first size that holds any land,
        // so near land beats more plentiful land further off. On a tie max_element returns the
        // first entry, hence the lower enumerator: two plain and two forest cells give plain. With
        // no land within four cells the result is plain.
        for (int32_t r = 1; r <= 4; ++r)
        {
            int32_t counts[T_ROAD + 1] = {};
            for (int32_t dy = -r; dy <= r; ++dy)
                for (int32_t dx = -r; dx <= r; ++dx)
                {
                    const ETerrain t = Cell(x + dx, y + dy);
                    if (t != T_SEA && t != T_RIVER && t != T_ROAD)
                        ++counts[t];
                }
            const int32_t* pBest = std::max_element(std::begin(counts), std::end(counts));
            if (*pBest > 0)
                return ETerrain(pBest - counts);
        }
        return T_PLAIN;
    }

    // Cells of sea from the nearest land, for the sea's shade.
    void MeasureSeaDepth()
    {
        m_depth.assign(m_cells.size(), 0.0f);
        for (int32_t y = 0; y < MAP_ROWS; ++y)
            for (int32_t x = 0; x < MAP_COLUMNS; ++x)
                m_depth[size_t(y) * MAP_COLUMNS + size_t(x)] = Ground(x, y) == T_SEA ? 99.0f : 0.0f;
        // Lowers a cell's distance if going through the given neighbour is shorter; neighbours
        // outside the grid are skipped.
        auto relax = [&](int32_t x, int32_t y, int32_t dx, int32_t dy, float step)
        {
            const int32_t nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= MAP_COLUMNS || ny >= MAP_ROWS)
                return;
            float& d = m_depth[size_t(y) * MAP_COLUMNS + size_t(x)];
            d = std::min(d, m_depth[size_t(ny) * MAP_COLUMNS + size_t(nx)] + step);
        };
        // The forward pass looks only at neighbours this scan has already settled, left and above,
        // and so carries distances right and down. A sea cell two columns right of and one row
        // below the nearest land gets 1.41 + 1 = 2.41.
        for (int32_t y = 0; y < MAP_ROWS; ++y)
            for (int32_t x = 0; x < MAP_COLUMNS; ++x)
            {
                relax(x, y, -1, 0, 1.0f);
                relax(x, y, 0, -1, 1.0f);
                relax(x, y, -1, -1, 1.41f);
                relax(x, y, 1, -1, 1.41f);
            }
        // The backward pass does the same from the right and below. Both are needed: after the
        // first, sea lying to the left of or above its nearest land may still hold too large a
        // value.
        for (int32_t y = MAP_ROWS - 1; y >= 0; --y)
            for (int32_t x = MAP_COLUMNS - 1; x >= 0; --x)
            {
                relax(x, y, 1, 0, 1.0f);
                relax(x, y, 0, 1, 1.0f);
                relax(x, y, 1, 1, 1.41f);
                relax(x, y, -1, 1, 1.41f);
            }
    }

    // Blends the depth between cell centres so that the sea shades smoothly instead of in blocks.
    // Whole numbers of u and v are cell centres.
    float DepthAt(float u, float v) const
    {
        u = std::clamp(u, 0.0f, float(MAP_COLUMNS - 1));
        v = std::clamp(v, 0.0f, float(MAP_ROWS - 1));
        // Stops one short of the last cell so that i + 1 and j + 1 exist; at the far edge fu or fv
        // becomes 1 and picks the last cell in full.
        const int32_t i = std::min(int32_t(u), MAP_COLUMNS - 2), j = std::min(int32_t(v), MAP_ROWS - 2);
        const float fu = u - float(i), fv = v - float(j);
        auto d = [&](int32_t a, int32_t b) { return m_depth[size_t(b) * MAP_COLUMNS + size_t(a)]; };
        const float top = d(i, j) + (d(i + 1, j) - d(i, j)) * fu;
        const float bottom = d(i, j + 1) + (d(i + 1, j + 1) - d(i, j + 1)) * fu;
        return top + (bottom - top) * fv;
    }

    // Each pixel weighs the grounds of the four cells around it by nearness (so that a border runs
    // smoothly between cell centres instead of along the cells' edges), each ground's weight stirred
    // by noise of its own, and a light wandering shift of the point; the heaviest ground wins.
    ETerrain GroundAt(int32_t x, int32_t y) const
    {
        // Subtracting 0.5 puts whole numbers on cell centres. The second lookup is displaced by
        // 517 and 283 so that the vertical shift doesn't copy the horizontal one.
        const float u = (float(x) + m_warp.At(x, y) * 16.0f) / WORLD_CELL_WIDTH - 0.5f;
        const float v = (float(y) + m_warp.At(x + 517, y + 283) * 11.0f) / WORLD_CELL_HEIGHT - 0.5f;
        // Floor and not a cast, because u and v go below 0 near the left and top edges: -0.3 must
        // give cell -1 with a fraction of 0.7. Ground then clamps the -1.
        const int32_t i = int32_t(std::floor(u)), j = int32_t(std::floor(v));
        const float fu = u - float(i), fv = v - float(j);
        const ETerrain corners[4] = {Ground(i, j), Ground(i + 1, j), Ground(i, j + 1), Ground(i + 1, j + 1)};
        const float weights[4] = {(1 - fu) * (1 - fv), fu * (1 - fv), (1 - fu) * fv, fu * fv};
        const float grain = (Unit(Hash(uint32_t(x), uint32_t(y), 5)) - 0.5f) * 0.08f;
        ETerrain best = corners[0];
        float fBest = -1.0f;
        // Inside a uniform area the outcome is certain, so the scoring is skipped there.
        if (corners[0] == corners[1] && corners[0] == corners[2] && corners[0] == corners[3])
            return best;
        // Corners of the same ground pool their weights. With fu = 0.7, fv = 0.2, forest on the
        // left and plain on the right, forest scores 0.24 + 0.06 = 0.30 and plain 0.56 + 0.14 =
        // 0.70. The noise can move either by up to 0.3, which frays the border without upsetting
        // clear majorities.
        for (int32_t a = 0; a < 4; ++a)
        {
            float fScore = 0.0f;
            for (int32_t b = 0; b < 4; ++b)
                if (corners[b] == corners[a])
                    fScore += weights[b];
            // The shift depends on the ground, so two corners of the same ground read the same
            // noise while different grounds read different places in the table.
            const int32_t nShift = int32_t(corners[a]) * 131;
            fScore += m_tone.At(x + nShift, y + nShift * 3) * 0.3f + grain * (a == 0 ? 1.0f : -1.0f);
            if (fScore > fBest)
            {
                fBest = fScore;
                best = corners[a];
            }
        }
        return best;
    }

    // Since GroundAt chooses among m_ground values, no pixel is classed as river or road;
    // DrawLines paints those later.
    void ClassifyPixels()
    {
        m_terrain.resize(size_t(WORLD_WIDTH) * WORLD_HEIGHT);
        ForRows(
            [this](int32_t y)
            {
                for (int32_t x = 0; x < WORLD_WIDTH; ++x)
                    m_terrain[Index(x, y)] = GroundAt(x, y);
            });
    }

    // Pixels from the nearest coast, in thirds of a pixel (chamfer 3-4), up to 255: a forward and a
    // backward pass over the rows from the pixels where sea meets land.
    void MeasureCoast()
    {
        // These passes run on one thread, unlike the other per-pixel steps, because a row builds
        // on the row finished just before it.
        const size_t nWidth = WORLD_WIDTH;
        m_coast.assign(m_terrain.size(), 255);
        const ETerrain* pTerrain = m_terrain.data();
        uint8_t* pCoast = m_coast.data();
        for (int32_t y = 1; y < WORLD_HEIGHT - 1; ++y)
        {
            const ETerrain* t = pTerrain + size_t(y) * nWidth;
            const ETerrain* above = t - nWidth;
            const ETerrain* below = t + nWidth;
            uint8_t* c = pCoast + size_t(y) * nWidth;
            for (size_t x = 1; x + 1 < nWidth; ++x)
            {
                // Both the sea pixel and the land pixel at a shoreline get 0, so distances grow
                // away from it on either side. The picture's outermost pixels are not tested, as
                // they lack a neighbour.
                const bool b = t[x] == T_SEA;
                if (b != (t[x - 1] == T_SEA) || b != (t[x + 1] == T_SEA) || b != (above[x] == T_SEA) ||
                    b != (below[x] == T_SEA))
                    c[x] = 0;
            }
        }
        // The sums are made in 32 bits, so 255 + 3 doesn't wrap, and a value is stored only when
        // it is smaller than the present one, so it fits the byte. Straight steps cost 3 and
        // diagonal ones 4: five pixels straight out from the shore gives 15.
        auto relax = [](uint8_t& d, int32_t a, int32_t b, int32_t c, int32_t e)
        {
            const int32_t m = std::min(std::min(a + 3, b + 3), std::min(c + 4, e + 4));
            if (m < d)
                d = uint8_t(m);
        };
        for (int32_t y = 1; y < WORLD_HEIGHT; ++y)
        {
            uint8_t* c = pCoast + size_t(y) * nWidth;
            const uint8_t* up = c - nWidth;
            for (size_t x = 1; x + 1 < nWidth; ++x)
                relax(c[x], c[x - 1], up[x], up[x - 1], up[x + 1]);
        }
        for (int32_t y = WORLD_HEIGHT - 2; y >= 0; --y)
        {
            uint8_t* c = pCoast + size_t(y) * nWidth;
            const uint8_t* down = c + nWidth;
            // Stops at 1, which spares the unsigned counter from passing below 0 and keeps x - 1
            // valid. The first and last columns are not relaxed in either pass and keep 255,
            // meaning far from the coast.
            for (size_t x = nWidth - 2; x >= 1; --x)
                relax(c[x], c[x + 1], down[x], down[x + 1], down[x - 1]);
        }
    }

    // Light from the north-west over the relief noise: 0 (shadow) to 1 (lit).
    float Relief(int32_t x, int32_t y, float fSteepness) const
    {
        const float dx = m_relief.At(x + 2, y) - m_relief.At(x - 2, y);
        const float dy = m_relief.At(x, y + 2) - m_relief.At(x, y - 2);
        return std::clamp(0.5f - (dx + dy) * fSteepness, 0.0f, 1.0f);
    }

    // Picks a ramp by terrain and a brightness from noise. It reads only finished tables, which is
    // what lets ColourPixels call it from several threads.
    uint8_t ColourOf(ETerrain t, int32_t x, int32_t y) const
    {
        const float tone = m_tone.At(x, y);
        const float grain = (Unit(Hash(uint32_t(x), uint32_t(y), 9)) - 0.5f) * 0.08f;
        // Back from thirds to whole pixels; the largest value, 255, reads as 85.
        const int32_t nCoast = m_coast[Index(x, y)] / 3;
        if (t == T_SEA)
        {
            // Sea within two pixels of the shore becomes foam whatever its depth.
            if (nCoast <= 2)
                return Shade(R_FOAM, 0.55f + tone * 0.3f + grain, x, y);
            const float depth = DepthAt(float(x) / WORLD_CELL_WIDTH - 0.5f, float(y) / WORLD_CELL_HEIGHT - 0.5f);
            // Brightens the water by up to 0.25 at the shore, fading out at 40 pixels. Before
            // noise, open sea one cell from land has 0.78 - 0.16 = 0.62, and from four cells on it
            // stays at 0.14.
            const float shallow = std::max(0.0f, 1.0f - float(nCoast) / 40.0f) * 0.25f;
            const float waves = m_relief.At(x * 3, y * 5) * 0.06f;
            return Shade(R_SEA, 0.78f - std::min(depth, 4.0f) * 0.16f + shallow + tone * 0.12f + waves + grain, x, y);
        }
        // The tone makes the beach uneven in width: 0.7 gives 4 + 2 = 6 pixels and -0.7 gives 2.
        // Only desert and plain use it; other land runs down to the water in its own colours.
        const bool bBeach = nCoast <= 4 + int32_t(tone * 3.0f);
        switch (t)
        {
        case T_FOREST:
            return Shade(R_FOREST_FLOOR, 0.55f + tone * 0.3f + grain, x, y);
        case T_HILLS:
            return Shade(R_HILLS, 0.3f + Relief(x, y, 9.0f) * 0.5f + tone * 0.2f + grain, x, y);
        case T_DESERT_HILLS:
            return Shade(R_DESERT_HILLS, 0.3f + Relief(x, y, 9.0f) * 0.5f + tone * 0.2f + grain, x, y);
        case T_MOUNTAINS:
            return Shade(R_MOUNTAINS, 0.2f + Relief(x, y, 14.0f) * 0.6f + tone * 0.2f + grain, x, y);
        case T_DESERT:
            if (bBeach)
                return Shade(R_SAND, 0.6f + tone * 0.3f + grain, x, y);
            // The sine runs mostly along x and draws dune bands about 90 pixels apart, which the
            // tone bends out of line.
            return Shade(R_DESERT,
                         0.55f + std::sin(float(x) * 0.07f + float(y) * 0.02f + tone * 9.0f) * 0.12f + tone * 0.2f +
                             grain,
                         x, y);
        case T_SWAMP:
            // Where this noise is high the swamp shows pools, painted with the river's shades.
            if (m_relief.At(x + 300, y + 700) > 0.22f)
                return Shade(R_RIVER, 0.2f + tone * 0.2f + grain, x, y);
            return Shade(R_SWAMP, 0.5f + tone * 0.35f + grain * 2.0f, x, y);
        case T_ROCK:
            return Shade(R_ROCK, 0.3f + Relief(x, y, 12.0f) * 0.5f + grain, x, y);
        default:
            if (bBeach)
                return Shade(R_SAND, 0.6f + tone * 0.3f + grain, x, y);
            return Shade(R_PLAIN, 0.55f + tone * 0.35f + grain, x, y);
        }
    }

    void ColourPixels()
    {
        m_picture.pixels.resize(m_terrain.size());
        ForRows(
            [this](int32_t y)
            {
                for (int32_t x = 0; x < WORLD_WIDTH; ++x)
                    m_picture.pixels[Index(x, y)] = ColourOf(m_terrain[Index(x, y)], x, y);
            });
    }

    // Shapes are anchored inside the picture but may hang over its edge; the pixels outside are
    // dropped here.
    void Put(int32_t x, int32_t y, uint8_t index)
    {
        if (Inside(x, y))
            m_picture.pixels[Index(x, y)] = index;
    }
    // Outside the picture counts as sea, which keeps lattice points thrown past the edge from
    // being drawn on.
    ETerrain TerrainAt(int32_t x, int32_t y) const { return Inside(x, y) ? ETerrain(m_terrain[Index(x, y)]) : T_SEA; }

    // Calls draw(x, y, h) at every point of a jittered lattice whose pixel lies on one of the
    // terrains, with h a hash of the point for sizes and shapes; kept at a fraction fKeep of points.
    template <class TDraw>
    void ForLattice(int32_t nStepX, int32_t nStepY, uint32_t seed, float fKeep,
                    std::initializer_list<ETerrain> terrains, TDraw draw)
    {
        // Runs from top to bottom, so shapes further south are painted over those behind them.
        for (int32_t j = 0; j * nStepY < WORLD_HEIGHT; ++j)
            for (int32_t i = 0; i * nStepX < WORLD_WIDTH; ++i)
            {
                const uint32_t h = Hash(uint32_t(i), uint32_t(j), seed);
                const int32_t x = i * nStepX + int32_t(Unit(h) * float(nStepX));
                const int32_t y = j * nStepY + int32_t(Unit(h >> 7) * float(nStepY));
                const ETerrain t = TerrainAt(x, y);
                // The order of these tests matters. A jittered point can fall outside the picture,
                // where TerrainAt answers sea, and the terrain test then drops it before m_coast
                // is indexed; so T_SEA must not be among the terrains passed in. The limit of 18
                // thirds keeps anchors at least 6 pixels from the shore.
                if (Unit(Hash(uint32_t(i), uint32_t(j), seed + 1)) > fKeep ||
                    std::find(terrains.begin(), terrains.end(), t) == terrains.end() || m_coast[Index(x, y)] < 18)
                    continue;
                draw(x, y, h, t);
            }
    }

    // Rounded humps, lit on the west, shaded on the east, with a dark crest line.
    void DrawHills()
    {
        ForLattice(34, 24, 101, 0.8f, {T_HILLS, T_DESERT_HILLS},
                   [&](int32_t cx, int32_t cy, uint32_t h, ETerrain t)
                   {
                       const SRamp ramp = t == T_HILLS ? R_HILLS : R_DESERT_HILLS;
                       const float w = 14.0f + Unit(h >> 3) * 8.0f, hgt = 8.0f + Unit(h >> 11) * 5.0f;
                       // Covers the upper half of an ellipse standing on the anchor point, so the
                       // hump rises from cy and ends in a flat foot.
                       for (int32_t dy = -int32_t(hgt); dy <= 0; ++dy)
                           for (int32_t dx = -int32_t(w); dx <= int32_t(w); ++dx)
                           {
                               const float ex = float(dx) / w, ey = float(dy) / hgt;
                               const float r = ex * ex + ey * ey;
                               if (r > 1.0f)
                                   continue;
                               // Halfway out along the foot, the west side gets 0.75 - 0.25 * 0.2
                               // = 0.70 and the east side 0.35 - 0.5 * 0.2 = 0.25.
                               const float lit = dx < 0 ? 0.75f - r * 0.2f : 0.35f - ex * 0.2f;
                               Put(cx + dx, cy + dy, Shade(ramp, r > 0.8f ? 0.15f : lit, cx + dx, cy + dy));
                           }
                   });
    }

    // Peaks: a lit west face, a shaded east face, a dark rim and snow on the tops.
    void DrawMountains()
    {
        ForLattice(54, 38, 202, 0.95f, {T_MOUNTAINS, T_ROCK},
                   [&](int32_t cx, int32_t cy, uint32_t h, ETerrain t)
                   {
                       const float w = 24.0f + Unit(h >> 3) * 12.0f, hgt = 32.0f + Unit(h >> 11) * 18.0f;
                       const SRamp ramp = t == T_ROCK ? R_ROCK : R_MOUNTAINS;
                       for (int32_t dy = -int32_t(hgt); dy <= 0; ++dy)
                       {
                           // Half the peak's width at this row: 0 at the summit, w at the foot,
                           // half of w midway up.
                           const float fHalf = w * (float(dy) + hgt) / hgt;
                           for (int32_t dx = -int32_t(fHalf); dx <= int32_t(fHalf); ++dx)
                           {
                               const int32_t x = cx + dx, y = cy + dy;
                               const bool bRim = std::abs(float(dx)) > fHalf - 1.5f || dy == 0;
                               // Snow covers the part above 68% of the height, so a peak 32 pixels
                               // high has it from 22 pixels up. Rock peaks get none, and the rim
                               // is tested first, so the outline stays dark through the snow.
                               const bool bSnow = t == T_MOUNTAINS && float(-dy) > hgt * 0.68f;
                               if (bRim)
                                   Put(x, y, Shade(ramp, 0.0f, x, y));
                               else if (bSnow)
                                   Put(x, y, Shade(R_SNOW, dx < 0 ? 0.95f : 0.45f, x, y));
                               else
                                   Put(x, y, Shade(ramp, dx < 0 ? 0.8f - float(-dx) / w * 0.2f : 0.3f, x, y));
                           }
                       }
                   });
    }

    // Round crowns lit from the north-west over a shadow to the south-east.
    void DrawTrees()
    {
        ForLattice(11, 9, 303, 0.9f, {T_FOREST},
                   [&](int32_t cx, int32_t cy, uint32_t h, ETerrain)
                   {
                       const float r = 3.5f + Unit(h >> 5) * 2.5f;
                       // The box must hold the shadow too, which reaches two pixels further than
                       // the crown: with r = 4 it extends 7 pixels and the shadow needs 6.
                       const int32_t n = int32_t(r) + 3;
                       for (int32_t dy = -n; dy <= n; ++dy)
                           for (int32_t dx = -n; dx <= n; ++dx)
                           {
                               const float sx = float(dx - 2), sy = float(dy - 2);
                               const float d = std::sqrt(float(dx * dx + dy * dy));
                               const int32_t x = cx + dx, y = cy + dy;
                               if (d <= r)
                               {
                                   // Brightness falls along the diagonal: 0.75 where dx and dy are
                                   // both -r / 2, 0.55 at the middle, 0.35 at the opposite point.
                                   const float lit = 0.55f - (float(dx) + float(dy)) / (2.0f * r) * 0.4f;
                                   Put(x, y, Shade(R_CANOPY, d > r - 1.0f ? 0.05f : lit, x, y));
                               }
                               else if (sx * sx + sy * sy <= r * r && TerrainAt(x, y) == T_FOREST)
                                   Put(x, y, Shade(R_FOREST_FLOOR, 0.0f, x, y));
                           }
                   });
    }

    // The centre of a cell, moved a little by the cell so that lines from cell to cell bend.
    void Node(int32_t x, int32_t y, float& px, float& py) const
    {
        // Hashing the cell alone gives the same point whichever neighbour asks, so segments drawn
        // from different cells meet exactly.
        const uint32_t h = Hash(uint32_t(x), uint32_t(y), 404);
        px = (float(x) + 0.5f) * WORLD_CELL_WIDTH + (Unit(h) - 0.5f) * 18.0f;
        py = (float(y) + 0.5f) * WORLD_CELL_HEIGHT + (Unit(h >> 9) - 0.5f) * 12.0f;
    }

    void Segment(float ax, float ay, float bx, float by, float fWidth, const SRamp& ramp)
    {
        const float fHalf = fWidth * 0.5f;
        // The margin of 2 beyond the half width leaves room for the 1.2 pixel outline. The box may
        // reach outside the picture; Put discards that part.
        const int32_t x0 = int32_t(std::min(ax, bx) - fHalf - 2), x1 = int32_t(std::max(ax, bx) + fHalf + 2);
        const int32_t y0 = int32_t(std::min(ay, by) - fHalf - 2), y1 = int32_t(std::max(ay, by) + fHalf + 2);
        // The lower limit avoids a division by zero when both ends coincide.
        const float vx = bx - ax, vy = by - ay, len2 = std::max(vx * vx + vy * vy, 1e-3f);
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x)
            {
                // Finds the nearest point on the segment. Clamping t to its ends gives round caps,
                // which fill the corner where two segments meet at an angle.
                const float t = std::clamp(((float(x) - ax) * vx + (float(y) - ay) * vy) / len2, 0.0f, 1.0f);
                const float dx = float(x) - (ax + vx * t), dy = float(y) - (ay + vy * t);
                const float d = std::sqrt(dx * dx + dy * dy);
                // The line is brightest, 0.75, along its middle and falls to 0.40 at its edge,
                // followed by a thin dark outline.
                if (d <= fHalf)
                    Put(x, y, Shade(ramp, 0.75f - d / fHalf * 0.35f, x, y));
                else if (d <= fHalf + 1.2f)
                    Put(x, y, Shade(ramp, 0.05f, x, y));
            }
    }

    // Lines between neighbouring cells of the kind: straight neighbours always, diagonal ones only
    // where no straight step joins them; a river also runs into the sea beside it.
    void DrawLines(ETerrain kind, float fWidth, const SRamp& ramp)
    {
        for (int32_t y = 0; y < MAP_ROWS; ++y)
            for (int32_t x = 0; x < MAP_COLUMNS; ++x)
            {
                // Works from m_cells, since m_ground no longer holds any river or road.
                if (Cell(x, y) != kind)
                    continue;
                float ax = 0, ay = 0, bx = 0, by = 0;
                Node(x, y, ax, ay);
                // Only half of the eight directions, so a pair of neighbours is joined once, from
                // the cell reached first in the scan. No step goes up, hence no test for a
                // negative ny.
                const int32_t steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
                for (const auto& s : steps)
                {
                    const int32_t nx = x + s[0], ny = y + s[1];
                    // Needed because Cell clamps: past the edge it would report the border cell
                    // itself and draw a line out of the map.
                    if (nx < 0 || nx >= MAP_COLUMNS || ny >= MAP_ROWS)
                        continue;
                    const ETerrain other = Cell(nx, ny);
                    const bool bDiagonal = s[0] != 0 && s[1] != 0;
                    const bool bJoined = other == kind || (kind == T_RIVER && other == T_SEA && !bDiagonal);
                    // With river at (5,5), (6,5) and (6,6) the diagonal is left out, because the
                    // two straight steps through (6,5) already join its ends; drawing it would
                    // fill in the corner.
                    if (!bJoined || (bDiagonal && (Cell(nx, y) == kind || Cell(x, ny) == kind)))
                        continue;
                    Node(nx, ny, bx, by);
                    Segment(ax, ay, bx, by, fWidth, ramp);
                }
                // Sea to the west or north isn't reached by the steps above, and a sea cell draws
                // no lines itself, so the river has to make these two links. Roads stop at the
                // shore.
                if (kind == T_RIVER)
                    for (const auto& s : {std::pair{-1, 0}, std::pair{0, -1}})
                        if (Cell(x + s.first, y + s.second) == T_SEA && x + s.first >= 0 && y + s.second >= 0)
                        {
                            Node(x + s.first, y + s.second, bx, by);
                            Segment(ax, ay, bx, by, fWidth, ramp);
                        }
            }
    }

    // Belongs to the caller; the painter fills it but doesn't own it.
    SWorldPicture& m_picture;
    CNoiseTable m_warp;
    CNoiseTable m_tone;
    CNoiseTable m_relief;
    std::vector<ETerrain> m_cells;   // by cell, as the grid gives them
    std::vector<ETerrain> m_ground;  // by cell, rivers and roads replaced by the land they cross
    std::vector<float> m_depth;      // by cell, cells from the nearest land
    std::vector<ETerrain> m_terrain; // by pixel
    std::vector<uint8_t> m_coast;    // by pixel
};
} // namespace

// Sets the picture's size, palette and pixels, replacing what they held, and returns once all
// painting threads have finished.
void DT_PaintWorldMap(const SWorldMapSource& source, SWorldPicture& picture)
{
    CWorldPainter painter(source, picture);
    painter.Paint();
}
