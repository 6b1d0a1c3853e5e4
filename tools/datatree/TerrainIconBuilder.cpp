// The pictures of the plants that stand in the battle maps' woods: maples in red, green and
// yellow with a dark trunk, and a dry bush. Pictures with alpha, their foot at the bottom's middle,
// the crown built of overlapping leafy blobs that are lit from the upper left.
#include "BuildContext.h"
#include "Canvas.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "PictureFile.h"
#include "TerrainObjectBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace
{
struct STreeIconRandom
{
    uint32_t state;
    float Next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

// A round blob of foliage, opaque inside and ragged at its rim.
void TreeIconBlob(CCanvas& c, float cx, float cy, float radius, const SColor& light, const SColor& dark,
                  STreeIconRandom& random)
{
    const int x0 = std::max(0, static_cast<int>(cx - radius)),
              x1 = std::min(c.Width() - 1, static_cast<int>(cx + radius));
    const int y0 = std::max(0, static_cast<int>(cy - radius)),
              y1 = std::min(c.Height() - 1, static_cast<int>(cy + radius));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
        {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float d = std::hypot(dx, dy) / radius;
            if (d >= 1.0f || (d > 0.8f && random.Next() < 0.5f))
                continue;
            // Lit from the upper left: lighter there, darker toward the lower right.
            const float shade =
                std::clamp(0.5f + (dx + dy) / (2.5f * radius) + (random.Next() - 0.5f) * 0.3f, 0.0f, 1.0f);
            SColor out = DT_Mix(light, dark, shade);
            out.a = 1.0f;
            c.Set(x, y, out);
        }
}

CCanvas TreeIcon(const SWoodsPlant& plant, uint32_t seed, uint32_t light, uint32_t dark)
{
    CCanvas c(plant.nWidth, plant.nHeight, SColor{0, 0, 0, 0});
    STreeIconRandom random{seed};
    const float m = plant.nWidth / 2.0f;
    const float trunkTop = plant.nHeight * 0.45f;
    // The trunk, widening to its foot.
    for (int y = static_cast<int>(trunkTop); y < plant.nHeight - 1; ++y)
    {
        const float half = 3.0f + 4.0f * (y - trunkTop) / (plant.nHeight - trunkTop);
        for (int x = static_cast<int>(m - half); x <= static_cast<int>(m + half); ++x)
            c.Set(x, y, DT_Mix(DT_Rgb(0x5A3E24), DT_Rgb(0x2E2014), (x - (m - half)) / (2.0f * half)));
    }
    // The crown: blobs scattered over an oval above the trunk.
    const float crownX = plant.nWidth * 0.34f, crownY = plant.nHeight * 0.24f, crownCy = plant.nHeight * 0.4f;
    for (int i = 0; i < 26; ++i)
    {
        const float angle = random.Next() * 2.0f * PI, reach = std::sqrt(random.Next());
        const float radius = plant.nWidth * (0.12f + 0.08f * random.Next());
        TreeIconBlob(c, m + std::cos(angle) * reach * crownX, crownCy + std::sin(angle) * reach * crownY, radius,
                     DT_Rgb(light), DT_Rgb(dark), random);
    }
    return c;
}

// A low bush of bare, dry twigs and a few brown leaves.
CCanvas BushIcon(const SWoodsPlant& plant, uint32_t seed)
{
    CCanvas c(plant.nWidth, plant.nHeight, SColor{0, 0, 0, 0});
    STreeIconRandom random{seed};
    for (int i = 0; i < 12; ++i)
    {
        const float x = plant.nWidth * (0.2f + 0.6f * random.Next()),
                    y = plant.nHeight * (0.35f + 0.4f * random.Next());
        TreeIconBlob(c, x, y, plant.nHeight * (0.2f + 0.12f * random.Next()), DT_Rgb(0xA08850), DT_Rgb(0x54442A),
                     random);
    }
    return c;
}
} // namespace

void DT_BuildTerrainIcons(CBuildContext& context)
{
    // Crown colours by plant (light, dark): two red maples, a green one, a yellow one.
    const uint32_t crowns[][2] = {
        {0xD04830, 0x6A1C14}, {0xC83C2C, 0x5E1810}, {0x6EA040, 0x24401C}, {0xE0B838, 0x7A5418}};
    uint32_t seed = 601;
    size_t nTree = 0;
    for (const SWoodsPlant& plant : DT_GetWoodsPlants())
    {
        const std::string path =
            DT_EditionPath(("images\\bttl\\terrain\\bttl_icon_" + std::string(plant.szName) + ".bmp").c_str());
        ++seed;
        const bool bBush = std::string(plant.szName).rfind("Drybush", 0) == 0;
        const uint32_t* crown = crowns[std::min(nTree, std::size(crowns) - 1)];
        if (!bBush)
            ++nTree;
        if (context.IsUpToDate({path}, {}))
            continue;
        DT_SavePicture(context, path, bBush ? BushIcon(plant, seed) : TreeIcon(plant, seed, crown[0], crown[1]), true);
    }
}
