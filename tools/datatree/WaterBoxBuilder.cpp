// The water boxes of a battle map. The ground under the water is not lowered (the battle's paths
// and heights stay as they are): the water of each rectangle is one surface over it, cut into
// tiles of a few cells, that follows the ground and stands just over it wherever it covers it, so
// that no grass shows through. The surface's height is a sum of a height along x and
// one along z: each tile is then a flat (tilted) box whose edges meet its neighbours' exactly, so
// that no seam shows between them and the picture (whose coordinates are the world's) runs on.
#include "WaterBoxBuilder.h"

#include "battlefield/BattlefieldInfo.h"
#include "engine3d/WaterBoxList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// Cells along each side of a tile.
constexpr int32_t TILE_CELLS = 2;
// How far at most a surface may stand over the ground it covers (beyond the lift) before it is cut.
constexpr double HIGHEST_OVER_GROUND = 16.0;
// World units by which the surface reaches over its rectangle's outer edges, and by which each tile
// reaches over its neighbours.
constexpr float WATER_OVERLAP = 8.0f;
constexpr float TILE_SEAM = 1.5f;
// The steps at which the ground under a tile is sampled: the altitude map's, and the vertices
// of the battle screen's ground mesh (which lies straight between them).
constexpr int32_t SAMPLE_STEP = 32;
constexpr int32_t GROUND_MESH_STEP = 128;
constexpr double RADIANS_TO_DEGREES = 180.0 / 3.14159265358979323846;

struct SGroundSample
{
    double x;
    double z;
    double y;
};

// The ground under a scene rectangle: the altitude map inside it and the ground mesh's vertices
// round every mesh square it touches (the mesh inside the rectangle lies between those).
std::vector<SGroundSample> SampleGround(CAltitudeMap3D& heights, float fLeft, float fTop, float fRight, float fBottom,
                                        int32_t nHalfWorld)
{
    std::vector<SGroundSample> samples;
    auto add = [&](int32_t x, int32_t z)
    {
        samples.push_back({static_cast<double>(x), static_cast<double>(z),
                           static_cast<double>(heights.GetAltitude(CPoint2i(x, z), true))});
    };
    const int32_t nLeft = static_cast<int32_t>(std::floor(fLeft)), nRight = static_cast<int32_t>(std::ceil(fRight));
    const int32_t nTop = static_cast<int32_t>(std::floor(fTop)), nBottom = static_cast<int32_t>(std::ceil(fBottom));
    for (int32_t z = nTop; z <= nBottom; z += SAMPLE_STEP)
        for (int32_t x = nLeft; x <= nRight; x += SAMPLE_STEP)
            add(x, z);
    // The mesh's vertices stand every step from the field's corner.
    auto meshFloor = [&](int32_t v)
    {
        return static_cast<int32_t>(std::floor(static_cast<double>(v + nHalfWorld) / GROUND_MESH_STEP)) *
                   GROUND_MESH_STEP -
               nHalfWorld;
    };
    for (int32_t z = meshFloor(nTop); z <= nBottom + GROUND_MESH_STEP - 1; z += GROUND_MESH_STEP)
        for (int32_t x = meshFloor(nLeft); x <= nRight + GROUND_MESH_STEP - 1; x += GROUND_MESH_STEP)
            if (std::abs(x) <= nHalfWorld && std::abs(z) <= nHalfWorld)
                add(x, z);
    return samples;
}

// The tile edges across a run of cells (from its first cell, that many), in scene units; the outer
// two reach a little further.
std::vector<float> TileEdges(int32_t nFirstCell, int32_t nCells, int32_t nHalfWorld)
{
    std::vector<float> edges;
    for (int32_t n = 0; n < nCells; n += TILE_CELLS)
        edges.push_back(static_cast<float>((nFirstCell + n) * DT_BATTLE_MAP_CELL - nHalfWorld));
    edges.push_back(static_cast<float>((nFirstCell + nCells) * DT_BATTLE_MAP_CELL - nHalfWorld));
    edges.front() -= WATER_OVERLAP;
    edges.back() += WATER_OVERLAP;
    return edges;
}

// The heights of the surface's corners, f(i) + g(j) (i along the first index): g follows the mean
// rise along the second index, and each f is the least that keeps every corner of its row over the
// height the corner needs.
void FitRows(const std::vector<std::vector<double>>& needed, std::vector<double>& f, std::vector<double>& g)
{
    const size_t nX = needed.size(), nZ = needed.front().size();
    double dMean = 0.0;
    g.assign(nZ, 0.0);
    for (size_t i = 0; i < nX; ++i)
        for (size_t j = 0; j < nZ; ++j)
        {
            g[j] += needed[i][j] / static_cast<double>(nX);
            dMean += needed[i][j] / static_cast<double>(nX * nZ);
        }
    for (double& d : g)
        d -= dMean;
    f.assign(nX, -1e30);
    for (size_t i = 0; i < nX; ++i)
        for (size_t j = 0; j < nZ; ++j)
            f[i] = std::max(f[i], needed[i][j] - g[j]);
}

// The same with the rows taken along the rectangle's longer side (along a river or a moat's side),
// where the surface follows the ground most closely.
void FitSurface(const std::vector<std::vector<double>>& needed, std::vector<double>& f, std::vector<double>& g)
{
    const size_t nX = needed.size(), nZ = needed.front().size();
    if (nX >= nZ)
    {
        FitRows(needed, f, g);
        return;
    }
    std::vector<std::vector<double>> turned(nZ, std::vector<double>(nX));
    for (size_t i = 0; i < nX; ++i)
        for (size_t j = 0; j < nZ; ++j)
            turned[j][i] = needed[i][j];
    FitRows(turned, g, f);
}

CWaterBox* MakeTile(float fLeft, float fTop, float fRight, float fBottom, double fl, double fr, double gt, double gb,
                    const char* pTexture)
{
    auto* pBox = new CWaterBox;
    // Grown alike on both sides along its own plane (its middle and slopes stay): the rounding of
    // the corners leaves no crack between neighbours.
    fLeft -= TILE_SEAM;
    fTop -= TILE_SEAM;
    fRight += TILE_SEAM;
    fBottom += TILE_SEAM;
    pBox->m_rcArea.Set(fLeft, fTop, fRight, fBottom);
    pBox->m_fHeight = static_cast<float>((fl + fr + gt + gb) / 2.0);
    // The first tilt raises the far z edge (the rectangle's bottom), the second the right edge.
    const double dSlopeX = std::clamp((fr - fl) / (fRight - fLeft - 2 * TILE_SEAM), -1.0, 1.0);
    const double dSlopeZ = std::clamp((gb - gt) / (fBottom - fTop - 2 * TILE_SEAM), -1.0, 1.0);
    pBox->m_fTilt1 = static_cast<float>(std::asin(dSlopeZ) * RADIANS_TO_DEGREES);
    pBox->m_fTilt2 = static_cast<float>(std::asin(dSlopeX) * RADIANS_TO_DEGREES);
    pBox->m_rcTexture.Set(fLeft / DT_WATER_TEXTURE_SPAN, fTop / DT_WATER_TEXTURE_SPAN, fRight / DT_WATER_TEXTURE_SPAN,
                          fBottom / DT_WATER_TEXTURE_SPAN);
    std::strncpy(pBox->m_acTextureName, pTexture, CWaterBox::NAME_CHARS - 1);
    return pBox;
}

// The surface's height at a scene point of tile (a, b), or beyond it along the tile's plane.
double SurfaceAt(const std::vector<float>& xs, const std::vector<float>& zs, const std::vector<double>& f,
                 const std::vector<double>& g, size_t a, size_t b, double x, double z)
{
    return f[a] + (f[a + 1] - f[a]) * (x - xs[a]) / (xs[a + 1] - xs[a]) + g[b] +
           (g[b + 1] - g[b]) * (z - zs[b]) / (zs[b + 1] - zs[b]);
}

// The tiles over a rectangle of cells (inclusive, on the map), appended; returns how far at most
// they stand over the ground they cover, beyond the lift.
double AddSurface(CAltitudeMap3D& heights, const CRect2i& cells, int32_t nHalfWorld, const char* pTexture,
                  std::vector<CWaterBox*>& tiles)
{
    const std::vector<float> xs = TileEdges(cells.left, cells.right - cells.left + 1, nHalfWorld);
    const std::vector<float> zs = TileEdges(cells.top, cells.bottom - cells.top + 1, nHalfWorld);
    const size_t nTilesX = xs.size() - 1, nTilesZ = zs.size() - 1;
    std::vector<std::vector<std::vector<SGroundSample>>> ground(nTilesX,
                                                                std::vector<std::vector<SGroundSample>>(nTilesZ));
    for (size_t a = 0; a < nTilesX; ++a)
        for (size_t b = 0; b < nTilesZ; ++b)
            ground[a][b] = SampleGround(heights, xs[a], zs[b], xs[a + 1], zs[b + 1], nHalfWorld);
    // First each corner over the ground near it ...
    std::vector<std::vector<double>> needed(nTilesX + 1, std::vector<double>(nTilesZ + 1));
    for (size_t i = 0; i <= nTilesX; ++i)
        for (size_t j = 0; j <= nTilesZ; ++j)
            needed[i][j] =
                heights.GetAltitude(CPoint2i(static_cast<int32_t>(xs[i]), static_cast<int32_t>(zs[j])), true) +
                DT_WATER_LIFT;
    std::vector<double> f, g;
    FitSurface(needed, f, g);
    // ... then every tile raised along the longer side until it stands over all its ground (raising
    // only ever lifts the tiles already done).
    const bool bAlongX = nTilesX + 1 >= nTilesZ + 1;
    for (size_t a = 0; a < nTilesX; ++a)
        for (size_t b = 0; b < nTilesZ; ++b)
        {
            double dShort = 0.0;
            for (const SGroundSample& sample : ground[a][b])
                dShort = std::max(dShort, sample.y + DT_WATER_LIFT - SurfaceAt(xs, zs, f, g, a, b, sample.x, sample.z));
            std::vector<double>& rise = bAlongX ? f : g;
            const size_t n = bAlongX ? a : b;
            rise[n] += dShort;
            rise[n + 1] += dShort;
        }
    double dHighest = 0.0;
    for (size_t b = 0; b < nTilesZ; ++b)
        for (size_t a = 0; a < nTilesX; ++a)
        {
            for (const SGroundSample& sample : ground[a][b])
                if (sample.x >= xs[a] && sample.x <= xs[a + 1] && sample.z >= zs[b] && sample.z <= zs[b + 1])
                    dHighest = std::max(dHighest,
                                        SurfaceAt(xs, zs, f, g, a, b, sample.x, sample.z) - sample.y - DT_WATER_LIFT);
            tiles.push_back(MakeTile(xs[a], zs[b], xs[a + 1], zs[b + 1], f[a], f[a + 1], g[b], g[b + 1], pTexture));
        }
    return dHighest;
}

// One surface over the cells where it keeps close to the ground; where the ground twists too much
// for one (the corner of a moat on a slope), the cells in two halves along their longer side, each
// its own surface: only there do two surfaces meet in a seam.
void AddSurfaces(CAltitudeMap3D& heights, const CRect2i& cells, int32_t nHalfWorld, const char* pTexture,
                 CWaterBoxList& boxes)
{
    std::vector<CWaterBox*> tiles;
    const double dHighest = AddSurface(heights, cells, nHalfWorld, pTexture, tiles);
    const int32_t nWide = cells.right - cells.left + 1, nHigh = cells.bottom - cells.top + 1;
    const int32_t nLonger = std::max(nWide, nHigh);
    if (dHighest <= HIGHEST_OVER_GROUND || nLonger <= TILE_CELLS)
    {
        for (CWaterBox* pTile : tiles)
            boxes.Append(pTile);
        return;
    }
    for (CWaterBox* pTile : tiles)
        delete pTile;
    // The cut falls between tiles.
    const int32_t nHalf = (nLonger / TILE_CELLS + 1) / 2 * TILE_CELLS;
    CRect2i first = cells, second = cells;
    if (nWide >= nHigh)
        first.right = (second.left = cells.left + nHalf) - 1;
    else
        first.bottom = (second.top = cells.top + nHalf) - 1;
    AddSurfaces(heights, first, nHalfWorld, pTexture, boxes);
    AddSurfaces(heights, second, nHalfWorld, pTexture, boxes);
}

void AddWater(CAltitudeMap3D& heights, const CRect2i& cells, int32_t nMapCells, const char* pTexture,
              CWaterBoxList& boxes)
{
    const CRect2i clipped(std::max(cells.left, 0), std::max(cells.top, 0), std::min(cells.right, nMapCells - 1),
                          std::min(cells.bottom, nMapCells - 1));
    if (clipped.left <= clipped.right && clipped.top <= clipped.bottom)
        AddSurfaces(heights, clipped, nMapCells * DT_BATTLE_MAP_CELL / 2, pTexture, boxes);
}
} // namespace

void DT_AddWaterBoxes(const SMapFeatures& features, int32_t nMapCells, CBattlefieldInfo& info)
{
    for (const CRect2i& water : features.water)
        AddWater(info.m_AltitudeMap, water, nMapCells, DT_WATER_TEXTURE, info.m_WaterBoxList);
    // The fords after the water: the screen draws the boxes of the later picture over the earlier.
    for (const CRect2i& ford : features.fords)
        AddWater(info.m_AltitudeMap, ford, nMapCells, DT_FORD_TEXTURE, info.m_WaterBoxList);
}
