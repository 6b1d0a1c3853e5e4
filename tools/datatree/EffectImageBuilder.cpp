// The battle screen's passing looks: dust clouds (sandy on dry maps, earthen on green ones),
// smoke puffs, three flames of ten frames each, the white puff at a gun's muzzle, water splashes
// in four frames and a burn mark for the ground. Pictures with alpha: soft round puffs built of
// overlapping blobs whose opacity falls to nothing at their edges.
#include "BuildContext.h"
#include "Canvas.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "PictureFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace
{
constexpr int PUFF_SIDE = 64;
constexpr int FLAME_WIDTH = 48;
constexpr int FLAME_HEIGHT = 64;
constexpr int FLAME_FRAMES = 10;
constexpr int SPLASH_SIDE = 32;
constexpr int SPLASH_FRAMES = 4;
constexpr const char* BURN_MARK_PATH = "images\\bttl\\effects\\bttl_decal_Burnmark.bmp"; // under the edition's root

// A small generator of its own, so that every picture comes out the same on every build.
struct SRandom
{
    uint32_t state;
    float Next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

// A soft blob laid over what is there: its opacity falls from its centre to its edge.
void Blob(CCanvas& c, float cx, float cy, float radius, const SColor& colour, float fOpacity)
{
    const int x0 = std::max(0, static_cast<int>(cx - radius)),
              x1 = std::min(c.Width() - 1, static_cast<int>(cx + radius));
    const int y0 = std::max(0, static_cast<int>(cy - radius)),
              y1 = std::min(c.Height() - 1, static_cast<int>(cy + radius));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
        {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            if (d >= 1.0f)
                continue;
            const float a = fOpacity * (1.0f - d) * (1.0f - d) * (1.0f + d);
            const SColor under = c.Get(x, y);
            const float fOut = 1.0f - (1.0f - under.a) * (1.0f - a);
            SColor out = fOut > 0.0f ? DT_Mix(under, colour, a / fOut) : colour;
            out.a = fOut;
            c.Set(x, y, out);
        }
}

CCanvas Puff(uint32_t seed, const SColor& light, const SColor& dark, float fOpacity)
{
    CCanvas c(PUFF_SIDE, PUFF_SIDE, SColor{0, 0, 0, 0});
    SRandom random{seed};
    const float m = PUFF_SIDE / 2.0f;
    for (int i = 0; i < 9; ++i)
    {
        const float angle = random.Next() * 2.0f * PI, reach = random.Next() * 12.0f;
        const float radius = 14.0f + random.Next() * 10.0f;
        Blob(c, m + std::cos(angle) * reach, m + std::sin(angle) * reach, radius, DT_Mix(dark, light, random.Next()),
             fOpacity);
    }
    return c;
}

// Ten frames of a flame that flickers: its tongues sway and stretch from frame to frame.
CCanvas Flames(uint32_t seed, float fHeight)
{
    CCanvas c(FLAME_WIDTH * FLAME_FRAMES, FLAME_HEIGHT, SColor{0, 0, 0, 0});
    SRandom random{seed};
    for (int frame = 0; frame < FLAME_FRAMES; ++frame)
    {
        const float left = static_cast<float>(frame * FLAME_WIDTH), m = left + FLAME_WIDTH / 2.0f;
        const float phase = frame * 2.0f * PI / FLAME_FRAMES;
        // Glow at the foot, then tongues from red-orange to yellow to white, narrowing upwards.
        Blob(c, m, FLAME_HEIGHT - 8.0f, 16.0f, DT_Rgb(0xC03010), 0.7f);
        for (int tongue = 0; tongue < 3; ++tongue)
        {
            const float offset = (tongue - 1) * 7.0f + std::sin(phase + tongue * 2.1f) * 3.0f;
            const float top = FLAME_HEIGHT * (1.0f - fHeight * (0.55f + 0.25f * random.Next()));
            for (float y = FLAME_HEIGHT - 6.0f; y > top; y -= 2.0f)
            {
                const float t = (FLAME_HEIGHT - 6.0f - y) / (FLAME_HEIGHT - 6.0f - top);
                const float sway = std::sin(phase * 1.5f + y * 0.15f + tongue) * 4.0f * t;
                const SColor colour = t < 0.5f ? DT_Mix(DT_Rgb(0xE04010), DT_Rgb(0xF8A020), t * 2.0f)
                                               : DT_Mix(DT_Rgb(0xF8A020), DT_Rgb(0xFFF0A0), (t - 0.5f) * 2.0f);
                Blob(c, m + offset * (1.0f - t) + sway, y, 9.0f * (1.0f - 0.8f * t), colour, 0.9f);
            }
        }
    }
    return c;
}

// Four frames of water thrown up and falling back, wider and thinner each frame.
CCanvas Splash(uint32_t seed, float fSize)
{
    CCanvas c(SPLASH_SIDE * SPLASH_FRAMES, SPLASH_SIDE, SColor{0, 0, 0, 0});
    SRandom random{seed};
    for (int frame = 0; frame < SPLASH_FRAMES; ++frame)
    {
        const float m = frame * SPLASH_SIDE + SPLASH_SIDE / 2.0f, spread = (frame + 1) / 4.0f;
        for (int drop = 0; drop < 9; ++drop)
        {
            const float x = m + (random.Next() - 0.5f) * 22.0f * spread * fSize;
            const float rise = std::sin(PI * (0.25f + 0.2f * frame)) * (10.0f + random.Next() * 10.0f) * fSize;
            Blob(c, x, SPLASH_SIDE - 5.0f - rise, 3.0f + random.Next() * 2.0f, DT_Rgb(0xE8F4FF), 0.95f - 0.18f * frame);
        }
        Blob(c, m, SPLASH_SIDE - 4.0f, 10.0f * spread * fSize + 3.0f, DT_Rgb(0xC8DCEC), 0.6f - 0.1f * frame);
    }
    return c;
}

CCanvas BurnMark()
{
    CCanvas c(PUFF_SIDE, PUFF_SIDE, SColor{0, 0, 0, 0});
    SRandom random{77};
    const float m = PUFF_SIDE / 2.0f;
    for (int i = 0; i < 12; ++i)
    {
        const float angle = random.Next() * 2.0f * PI, reach = random.Next() * 14.0f;
        Blob(c, m + std::cos(angle) * reach, m + std::sin(angle) * reach, 12.0f + random.Next() * 8.0f,
             DT_Mix(DT_Rgb(0x141008), DT_Rgb(0x3A2E22), random.Next()), 0.85f);
    }
    return c;
}

// A wave's crest seen from above: a pale curved band of foam, thick in its middle and thinning
// to nothing at its ends and edges.
CCanvas WaveCrest()
{
    constexpr int WAVE_SIDE = 20;
    CCanvas c(WAVE_SIDE, WAVE_SIDE, SColor{0, 0, 0, 0});
    const float cx = WAVE_SIDE / 2.0f, cy = WAVE_SIDE * 1.3f, radius = WAVE_SIDE * 0.95f;
    for (int y = 0; y < WAVE_SIDE; ++y)
        for (int x = 0; x < WAVE_SIDE; ++x)
        {
            const float across = std::fabs(std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius) / 3.0f;
            const float along = std::fabs(x + 0.5f - cx) / cx;
            const float a = std::max(0.0f, 1.0f - across * across) * std::max(0.0f, 1.0f - along * along);
            if (a <= 0.0f)
                continue;
            SColor foam = DT_Mix(DT_Rgb(0x9CC4E4), DT_Rgb(0xFFFFFF), a);
            foam.a = a;
            c.Set(x, y, foam);
        }
    return c;
}

bool Write(CBuildContext& context, const std::string& path, const std::function<CCanvas()>& draw)
{
    if (path.empty() || context.IsUpToDate({path}, {}))
        return true;
    return DT_SavePicture(context, path, draw(), true);
}
} // namespace

void DT_BuildEffectImages(CBuildContext& context)
{
    // Dust: four sandy clouds of dry maps, four of their kin, four earthen ones of green maps.
    const uint32_t dustColours[3][2] = {{0xE0C890, 0x9C8058}, {0xD8C49A, 0x907858}, {0xB8A080, 0x6E5C44}};
    for (int i = 0; i < 12; ++i)
    {
        const auto* colours = dustColours[i / 4];
        Write(context, DT_FilePath(9669 + i),
              [&] { return Puff(101u + static_cast<uint32_t>(i), DT_Rgb(colours[0]), DT_Rgb(colours[1]), 0.75f); });
    }
    for (int i = 0; i < 4; ++i)
    {
        Write(context, DT_FilePath(9681 + i),
              [&] { return Puff(201u + static_cast<uint32_t>(i), DT_Rgb(0x9A968E), DT_Rgb(0x3C3A38), 0.8f); });
        Write(context, DT_FilePath(9706 + i),
              [&] { return Puff(301u + static_cast<uint32_t>(i), DT_Rgb(0xF4F2EE), DT_Rgb(0xB0ACA6), 0.85f); });
    }
    const float flameHeights[3] = {0.95f, 0.75f, 0.85f};
    for (int i = 0; i < 3; ++i)
        Write(context, DT_FilePath(9694 + i), [&] { return Flames(401u + static_cast<uint32_t>(i), flameHeights[i]); });
    // Splashes: four large ones (horses) and four small ones (men on foot).
    for (int i = 0; i < 8; ++i)
        Write(context, DT_FilePath(9714 + i),
              [&] { return Splash(501u + static_cast<uint32_t>(i), i < 4 ? 1.0f : 0.65f); });
    Write(context, DT_EditionPath(BURN_MARK_PATH), BurnMark);
    // The water's wave, lying on the water.
    Write(context, DT_FilePath(10123), WaveCrest);
}
