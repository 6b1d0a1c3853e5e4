// The five clouds that drift over the world map: soft white heaps of cumulus, lit from above and
// greyer underneath, on the key colour. Each is saved with its alpha, so that the map shows through
// the thin edges and the cloud as a whole is drawn at the sky's opacity. All five share one size:
// the screen spreads new clouds by the first one's size.
#include "BuildContext.h"
#include "EditionPaths.h"
#include "PictureFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
constexpr int CLOUD_WIDTH = 240;
constexpr int CLOUD_HEIGHT = 150;
constexpr int CLOUDS = 5;
// The densest part of a cloud still lets a little of the map through.
constexpr float CORE_OPACITY = 0.92f;

struct SPuff
{
    float x, y, r; // in parts of the picture's width and height
};

// The heaps of each cloud: a broad flat base and rounded tops of different heights.
const std::vector<SPuff> CLOUD_PUFFS[CLOUDS] = {
    {{0.30f, 0.62f, 0.20f}, {0.50f, 0.50f, 0.26f}, {0.70f, 0.60f, 0.20f}, {0.42f, 0.40f, 0.18f}, {0.58f, 0.68f, 0.22f}},
    {{0.22f, 0.64f, 0.16f},
     {0.38f, 0.52f, 0.20f},
     {0.56f, 0.46f, 0.22f},
     {0.74f, 0.58f, 0.18f},
     {0.50f, 0.68f, 0.24f},
     {0.84f, 0.66f, 0.12f}},
    {{0.35f, 0.58f, 0.24f}, {0.60f, 0.55f, 0.25f}, {0.48f, 0.38f, 0.20f}, {0.48f, 0.70f, 0.24f}},
    {{0.18f, 0.66f, 0.13f},
     {0.32f, 0.56f, 0.17f},
     {0.47f, 0.60f, 0.19f},
     {0.63f, 0.52f, 0.16f},
     {0.78f, 0.62f, 0.15f},
     {0.50f, 0.70f, 0.20f}},
    {{0.40f, 0.55f, 0.28f}, {0.64f, 0.62f, 0.22f}, {0.28f, 0.66f, 0.16f}, {0.55f, 0.36f, 0.17f}},
};

float SmoothStep(float e0, float e1, float x)
{
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// How much cloud lies at the point: the soft sum of the heaps, each falling off from its centre.
float Density(const std::vector<SPuff>& puffs, float x, float y)
{
    float sum = 0.0f;
    for (const SPuff& puff : puffs)
    {
        const float dx = (x - puff.x * CLOUD_WIDTH) / (puff.r * CLOUD_WIDTH);
        const float dy = (y - puff.y * CLOUD_HEIGHT) / (puff.r * CLOUD_WIDTH * 0.8f);
        sum += std::exp(-(dx * dx + dy * dy) * 1.6f);
    }
    return sum;
}

void PaintCloud(CCanvas& canvas, const std::vector<SPuff>& puffs)
{
    for (int y = 0; y < CLOUD_HEIGHT; ++y)
        for (int x = 0; x < CLOUD_WIDTH; ++x)
        {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float alpha = SmoothStep(0.35f, 1.1f, Density(puffs, fx, fy)) * CORE_OPACITY;
            if (alpha <= 0.01f)
                continue;
            // Lit from above: where more cloud lies just above the point, it is in shade.
            const float shade = SmoothStep(0.6f, 2.0f, Density(puffs, fx, fy - 12.0f)) * 0.18f;
            const float grey = 1.0f - shade - 0.08f * (fy / CLOUD_HEIGHT);
            canvas.Set(x, y, SColor{grey, grey, std::min(1.0f, grey + 0.03f), alpha});
        }
}
} // namespace

void DT_BuildWorldMapClouds(CBuildContext& context)
{
    for (int i = 0; i < CLOUDS; ++i)
    {
        char relative[64];
        std::snprintf(relative, sizeof(relative), "images\\wrld\\wrld_icon_cloud%d.BMP", i + 1);
        const std::string path = DT_EditionPath(relative);
        if (context.IsUpToDate({path}, {}))
            continue;
        // The key colour, wholly clear, around the cloud.
        CCanvas canvas(CLOUD_WIDTH, CLOUD_HEIGHT, SColor{1.0f, 0.0f, 1.0f, 0.0f});
        PaintCloud(canvas, CLOUD_PUFFS[i]);
        DT_SavePicture(context, path, canvas, true);
    }
}
