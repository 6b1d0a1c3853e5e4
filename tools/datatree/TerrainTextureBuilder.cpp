// The battle screen's ground textures and sky-box faces: tileable pictures of grass, bare earth,
// sand and snow that the ground mesh repeats (each battle map names the one of its ground, grass
// stands in for a map that names none), the water of the maps' rivers, lakes and moats and the
// paler water of their fords, and six faces of a sky with soft clouds (the top, the
// ground under the box, four sides lighter towards the horizon).
#include "BuildContext.h"
#include "Canvas.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "PictureFile.h"
#include "WaterBoxBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace
{
constexpr int GROUND_SIDE = 256;
constexpr int SKY_SIDE = 256;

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

// The look of a kind of ground: two colours the noise mixes, how coarse its patches are and how
// much fine speckle (blades, pebbles, sparkle) lies over them.
struct SGroundLook
{
    const char* word;
    uint32_t dark;
    uint32_t light;
    float patches;
    float speckle;
    uint32_t seed;
};
constexpr SGroundLook GROUND_LOOKS[] = {
    {"grass", 0x3E6A22, 0x7EA444, 0.35f, 0.25f, 7},
    {"earth", 0x5A4128, 0x8E7048, 0.40f, 0.30f, 17},
    {"sand", 0xB89A62, 0xE2CC94, 0.30f, 0.15f, 23},
    {"snow", 0xB8C4D0, 0xF4F8FC, 0.25f, 0.12f, 31},
};

CCanvas Ground(const SGroundLook& look)
{
    CCanvas c(GROUND_SIDE, GROUND_SIDE);
    const SColor dark = DT_Rgb(look.dark), light = DT_Rgb(look.light);
    for (int y = 0; y < GROUND_SIDE; ++y)
        for (int x = 0; x < GROUND_SIDE; ++x)
        {
            const float t = std::clamp(0.5f + look.patches * TiledNoise(x, y, GROUND_SIDE, look.seed) +
                                           look.speckle * (Speckle(x, y) - 0.5f),
                                       0.0f, 1.0f);
            c.Set(x, y, DT_Mix(dark, light, t));
        }
    return c;
}

// Open water: deep blue with lighter ripples and a glint here and there; a ford's shallows are
// paler, with the sand of the bottom showing through.
CCanvas Water(bool bFord)
{
    CCanvas c(GROUND_SIDE, GROUND_SIDE);
    const SColor deep = DT_Rgb(bFord ? 0x4A7EA8 : 0x1E4E84), light = DT_Rgb(bFord ? 0x8CB4CC : 0x4A82B4);
    const SColor glint = DT_Rgb(0xD8ECF8), sand = DT_Rgb(0xB8A878);
    for (int y = 0; y < GROUND_SIDE; ++y)
        for (int x = 0; x < GROUND_SIDE; ++x)
        {
            // Ripples: long waves across the picture, broken by the noise.
            const float ripple = std::sin(2 * PI * static_cast<float>(3 * x + 8 * y) / GROUND_SIDE +
                                          2.5f * TiledNoise(x, y, GROUND_SIDE, 41));
            const float t = std::clamp(0.45f + 0.25f * ripple + 0.2f * TiledNoise(x, y, GROUND_SIDE, 43), 0.0f, 1.0f);
            SColor s = DT_Mix(deep, light, t);
            if (bFord)
                s = DT_Mix(s, sand, std::clamp(0.3f + 0.3f * TiledNoise(x, y, GROUND_SIDE, 47), 0.0f, 0.6f));
            if (ripple > 0.97f && Speckle(x, y) > 0.6f)
                s = DT_Mix(s, glint, 0.6f);
            c.Set(x, y, s);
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

// The names the battle screen gives a sky box that names no faces.
const char* const SKY_FACE_NAMES[6] = {"bttl_sky_DefaultTop.bmp",   "bttl_sky_DefaultBottom.bmp",
                                       "bttl_sky_DefaultNorth.bmp", "bttl_sky_DefaultEast.bmp",
                                       "bttl_sky_DefaultSouth.bmp", "bttl_sky_DefaultWest.bmp"};
} // namespace

std::string DT_GroundTextureName(const std::string& ground)
{
    return "bttl_tex_Ground_" + ground + ".bmp";
}

void DT_BuildTerrainTextures(CBuildContext& context)
{
    const std::string folder = "terrain\\";
    const std::string grass = DT_EditionPath((folder + "bttl_tex_DefaultGround.bmp").c_str());
    if (!context.IsUpToDate({grass}, {}) && !DT_SavePicture(context, grass, Ground(GROUND_LOOKS[0])))
        return;
    // The grounds the battle maps name.
    for (const SGroundLook& look : GROUND_LOOKS)
    {
        const std::string path = DT_EditionPath((folder + DT_GroundTextureName(look.word)).c_str());
        if (!context.IsUpToDate({path}, {}) && !DT_SavePicture(context, path, Ground(look)))
            return;
    }
    for (const bool bFord : {false, true})
    {
        const std::string path = DT_EditionPath((folder + (bFord ? DT_FORD_TEXTURE : DT_WATER_TEXTURE)).c_str());
        if (!context.IsUpToDate({path}, {}) && !DT_SavePicture(context, path, Water(bFord)))
            return;
    }
    for (int i = 0; i < 6; ++i)
    {
        const std::string path = DT_EditionPath((folder + SKY_FACE_NAMES[i]).c_str());
        if (context.IsUpToDate({path}, {}))
            continue;
        const CCanvas face = i == 0 ? SkyTop() : i == 1 ? SkyBottom() : SkySide(static_cast<uint32_t>(11 + i));
        if (!DT_SavePicture(context, path, face))
            return;
    }
}
