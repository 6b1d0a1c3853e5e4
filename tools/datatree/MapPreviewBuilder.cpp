// The preparation screen's picture of a battle map, one per map, drawn from the generated map itself
// so that every map shows its own ground: the heights shaded from the north-west, the woods and fords
// of the path grid, water and rocks (the blocked ground that is no structure: large stretches are
// water, small patches rocks), and a castle's walls, towers and gates.
#include "MapPreviewBuilder.h"

#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"
#include "GeneratedPathCosts.h"
#include "PictureFile.h"

#include "foundation/PathMapInformation.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int PREVIEW_SIDE = 512;
// A blocked stretch of more cells than this is water; rocks are at most 5 x 5.
constexpr size_t LARGEST_ROCKS = 30;

enum ECellLook : uint8_t
{
    LOOK_GROUND,
    LOOK_WOODS,
    LOOK_FORD,
    LOOK_WATER,
    LOOK_ROCKS,
    LOOK_WALL,
    LOOK_GATE,
};

// The blocked cells' looks: each blocked stretch (4-connected) is water when it is large, else
// rocks; on a mountain map blocked ground is rock face.
void SortBlockedCells(std::vector<ECellLook>& looks, const std::vector<bool>& blocked, int32_t n, bool bMountains)
{
    std::vector<bool> seen(blocked.size(), false);
    std::vector<size_t> stretch, stack;
    for (size_t start = 0; start < blocked.size(); ++start)
    {
        if (!blocked[start] || seen[start] || looks[start] != LOOK_GROUND)
            continue;
        stretch.clear();
        stack.assign(1, start);
        seen[start] = true;
        while (!stack.empty())
        {
            const size_t i = stack.back();
            stack.pop_back();
            stretch.push_back(i);
            const int32_t x = static_cast<int32_t>(i % size_t(n)), y = static_cast<int32_t>(i / size_t(n));
            const int32_t nx[] = {x - 1, x + 1, x, x}, ny[] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k)
            {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= n || ny[k] >= n)
                    continue;
                const size_t j = size_t(ny[k]) * size_t(n) + size_t(nx[k]);
                if (blocked[j] && !seen[j] && looks[j] == LOOK_GROUND)
                {
                    seen[j] = true;
                    stack.push_back(j);
                }
            }
        }
        const ECellLook look = !bMountains && stretch.size() > LARGEST_ROCKS ? LOOK_WATER : LOOK_ROCKS;
        for (size_t i : stretch)
            looks[i] = look;
    }
}

// What each grid cell shows, from the path grid and the castle's layout.
std::vector<ECellLook> CellLooks(const CBattlefieldInfo& info, const SBattleMapSource& source, int32_t n)
{
    std::vector<ECellLook> looks(size_t(n) * size_t(n), LOOK_GROUND);
    const auto mark = [&looks, n](const CRect2i& cells, ECellLook look)
    {
        for (int32_t y = std::max(0, cells.top); y <= std::min(n - 1, cells.bottom); ++y)
            for (int32_t x = std::max(0, cells.left); x <= std::min(n - 1, cells.right); ++x)
                looks[size_t(y) * size_t(n) + size_t(x)] = look;
    };
    const SCastleLayout layout = DT_GetCastleLayout(source);
    for (const auto* pList : {&layout.walls, &layout.towers})
        for (const CRect2i& cells : *pList)
            mark(cells, LOOK_WALL);
    for (const CRect2i& cells : layout.gates)
        mark(cells, LOOK_GATE);
    const CPathMapInformation& grid = info.m_PathController;
    std::vector<bool> blocked(looks.size(), false);
    for (int32_t y = 0; y < n; ++y)
        for (int32_t x = 0; x < n; ++x)
        {
            const size_t i = size_t(y) * size_t(n) + size_t(x);
            if (looks[i] != LOOK_GROUND)
                continue;
            const BYTE nCost = grid.GetCellCost(CPoint2i(x, y));
            if (nCost == COST_WOODS)
                looks[i] = LOOK_WOODS;
            else if (nCost == COST_FORD)
                looks[i] = LOOK_FORD;
            else
                blocked[i] = nCost == CPathMapInformation::COST_IMPASSABLE;
        }
    SortBlockedCells(looks, blocked, n, source.kind == "mountains");
    return looks;
}

// The ground's colour by its height share t (0 lowest, 1 highest) and the light on its slope.
SColor GroundColour(const SBattleMapSource& source, float t, float light)
{
    const bool bSnow = source.ground == "snow", bEarth = source.ground == "earth", bSand = source.ground == "sand";
    const SColor low = DT_Rgb(bSnow ? 0xC8CCD0 : bEarth ? 0x8A7048 : bSand ? 0xB89A62 : 0x4E7E30);
    const SColor high = DT_Rgb(bSnow ? 0xF4F6F8 : bEarth ? 0xC0A878 : bSand ? 0xE2CC94 : 0xB0BC70);
    SColor c = DT_Mix(low, high, t);
    c.r = std::min(1.0f, c.r * light);
    c.g = std::min(1.0f, c.g * light);
    c.b = std::min(1.0f, c.b * light);
    return c;
}

SColor LookColour(ECellLook look, const SColor& ground)
{
    switch (look)
    {
    case LOOK_WOODS:
        return DT_Mix(ground, DT_Rgb(0x1E4A18), 0.75f);
    case LOOK_FORD:
        return DT_Rgb(0x7AA8C8);
    case LOOK_WATER:
        return DT_Rgb(0x3A6AA8);
    case LOOK_ROCKS:
        return DT_Mix(ground, DT_Rgb(0x707070), 0.8f);
    case LOOK_WALL:
        return DT_Rgb(0xB8B0A0);
    case LOOK_GATE:
        return DT_Rgb(0x7A5A30);
    case LOOK_GROUND:
        break;
    }
    return ground;
}
} // namespace

std::string DT_MapPreviewPath(const SBattleMapSource& source)
{
    return DT_EditionPath(("images\\tctc\\tctc_" + std::string(DT_BATTLE_MAP_PREFIX) + source.suffix + ".bmp").c_str());
}

bool DT_WriteMapPreview(CBattlefieldInfo& info, const SBattleMapSource& source, const std::string& path)
{
    const int32_t n = source.nSize;
    if (n <= 0)
        return false;
    const std::vector<ECellLook> looks = CellLooks(info, source, n);
    // The heights, sampled as the altitude map takes points: from the field's middle.
    CAltitudeMap3D& altitudes = info.m_AltitudeMap;
    const int32_t nWidth = std::max(1, altitudes.GetExtentX()), nHeight = std::max(1, altitudes.GetExtentZ());
    std::vector<float> heights(size_t(PREVIEW_SIDE) * PREVIEW_SIDE);
    float fLow = 1e30f, fHigh = -1e30f;
    for (int y = 0; y < PREVIEW_SIDE; ++y)
        for (int x = 0; x < PREVIEW_SIDE; ++x)
        {
            const float h = altitudes.GetAltitude(
                CPoint2i(nWidth * x / (PREVIEW_SIDE - 1) - nWidth / 2, nHeight * y / (PREVIEW_SIDE - 1) - nHeight / 2),
                true);
            heights[size_t(y) * PREVIEW_SIDE + x] = h;
            fLow = std::min(fLow, h);
            fHigh = std::max(fHigh, h);
        }
    CCanvas canvas(PREVIEW_SIDE, PREVIEW_SIDE);
    for (int y = 0; y < PREVIEW_SIDE; ++y)
        for (int x = 0; x < PREVIEW_SIDE; ++x)
        {
            const float h = heights[size_t(y) * PREVIEW_SIDE + x];
            const float t = fHigh > fLow ? (h - fLow) / (fHigh - fLow) : 0.0f;
            const float slope = h - heights[size_t(std::max(y - 2, 0)) * PREVIEW_SIDE + size_t(std::max(x - 2, 0))];
            const SColor ground = GroundColour(source, t, std::clamp(1.0f + slope * 0.01f, 0.7f, 1.3f));
            const size_t cell = size_t(y * n / PREVIEW_SIDE) * size_t(n) + size_t(x * n / PREVIEW_SIDE);
            canvas.Set(x, y, LookColour(looks[cell], ground));
        }
    canvas.Grain(0.04f, source.nSeed);
    return DT_WriteBitmap(path, canvas);
}
