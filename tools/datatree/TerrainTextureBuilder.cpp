// The battle screen's ground texture and sky-box faces: a tileable grass picture the ground mesh
// repeats, and six faces of a sky with soft clouds (the top, the ground under the box, four sides
// lighter towards the horizon). A battle map without names of its own shows these.
#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"

#include "ui/MyImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace
{
constexpr int GROUND_SIDE = 256;
constexpr int SKY_SIDE = 256;
constexpr float PI = 3.14159265f;

// Smooth noise that repeats every period pixels: a sum of sines of whole wave counts.
float TiledNoise(int x, int y, int period, uint32_t seed)
{
    float sum = 0.0f;
    for (int k = 1; k <= 5; ++k)
    {
        const float phase = static_cast<float>((seed * 2654435761u + k * 40503u) % 628) / 100.0f;
        const float fx = 2 * PI * static_cast<float>(k * x) / period;
        const float fy = 2 * PI * static_cast<float>(((k * 3) % 5 + 1) * y) / period;
        sum += std::sin(fx + phase) * std::cos(fy - phase) / static_cast<float>(k);
    }
    return sum * 0.5f;
}

// A hash of the pixel for the grass blades' speckle, the same for the same pixel.
float Speckle(int x, int y)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

CCanvas Grass()
{
    CCanvas c(GROUND_SIDE, GROUND_SIDE);
    const SColor dark = DT_Rgb(0x3E6A22), light = DT_Rgb(0x7EA444);
    for (int y = 0; y < GROUND_SIDE; ++y)
        for (int x = 0; x < GROUND_SIDE; ++x)
        {
            const float t = std::clamp(0.5f + 0.35f * TiledNoise(x, y, GROUND_SIDE, 7) + 0.25f * (Speckle(x, y) - 0.5f),
                                       0.0f, 1.0f);
            c.Set(x, y, DT_Mix(dark, light, t));
        }
    return c;
}

// A side of the sky: deep blue above, pale at the horizon (the picture's bottom), soft clouds.
CCanvas SkySide(uint32_t seed)
{
    CCanvas c(SKY_SIDE, SKY_SIDE);
    const SColor high = DT_Rgb(0x4A86D0), low = DT_Rgb(0xC8E4F4), cloud = DT_Rgb(0xFFFFFF);
    for (int y = 0; y < SKY_SIDE; ++y)
        for (int x = 0; x < SKY_SIDE; ++x)
        {
            const float t = static_cast<float>(y) / (SKY_SIDE - 1);
            SColor s = DT_Mix(high, low, t * t);
            const float n = TiledNoise(x, y, SKY_SIDE, seed);
            const float cover = std::clamp((n - 0.2f) * 1.5f, 0.0f, 0.7f) * (0.3f + 0.7f * t);
            c.Set(x, y, DT_Mix(s, cloud, cover));
        }
    return c;
}

CCanvas SkyTop()
{
    CCanvas c(SKY_SIDE, SKY_SIDE);
    for (int y = 0; y < SKY_SIDE; ++y)
        for (int x = 0; x < SKY_SIDE; ++x)
        {
            const float cover = std::clamp((TiledNoise(x, y, SKY_SIDE, 3) - 0.3f) * 1.2f, 0.0f, 0.5f);
            c.Set(x, y, DT_Mix(DT_Rgb(0x3E7AC8), DT_Rgb(0xF0F4FA), cover));
        }
    return c;
}

CCanvas SkyBottom()
{
    CCanvas c(SKY_SIDE, SKY_SIDE, DT_Rgb(0x5A7A3A));
    return c;
}

bool Save(CBuildContext& context, const std::string& path, const CCanvas& canvas)
{
    CMyImage image;
    canvas.ToImage(image, false);
    if (image.Save(CBuildContext::PrepareOutput(path).c_str()) != 0)
    {
        context.Fail("cannot write " + path);
        return false;
    }
    context.CountWritten();
    return true;
}
// The names the battle screen gives a sky box that names no faces.
const char* const SKY_FACE_NAMES[6] = {"bttl_sky_DefaultTop.bmp",   "bttl_sky_DefaultBottom.bmp",
                                       "bttl_sky_DefaultNorth.bmp", "bttl_sky_DefaultEast.bmp",
                                       "bttl_sky_DefaultSouth.bmp", "bttl_sky_DefaultWest.bmp"};
} // namespace

void DT_BuildTerrainTextures(CBuildContext& context)
{
    const std::string folder = "terrain\\";
    const std::string grass = DT_EditionPath((folder + "bttl_tex_DefaultGround.bmp").c_str());
    if (!context.IsUpToDate({grass}, {}) && !Save(context, grass, Grass()))
        return;
    for (int i = 0; i < 6; ++i)
    {
        const std::string path = DT_EditionPath((folder + SKY_FACE_NAMES[i]).c_str());
        if (context.IsUpToDate({path}, {}))
            continue;
        const CCanvas face = i == 0 ? SkyTop() : i == 1 ? SkyBottom() : SkySide(static_cast<uint32_t>(11 + i));
        if (!Save(context, path, face))
            return;
    }
}
