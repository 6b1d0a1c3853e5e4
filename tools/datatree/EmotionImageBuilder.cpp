// The signs that float over a soldier's head while he feels something: panic, heroism, hatred,
// confusion, healing and paralysis. Each is a strip of eight small frames on black (the colour key)
// in which the sign pulses and bobs, so that the eye finds it among the soldiers.
#include "BuildContext.h"
#include "Canvas.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "PictureFile.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr int EMOTION_CELL = 24;
constexpr int FRAMES = 8;
// Dark strokes stay off pure black, which the key makes transparent.
constexpr uint32_t EMOTION_INK = 0x181818;
constexpr uint32_t WHITE = 0xF8F8F0;

// Where a frame's sign stands and how large it is: it rises and falls and swells a little.
struct SFrame
{
    float cx;
    float cy;
    float scale;
};

SFrame FrameAt(int frame)
{
    const float phase = 2.0f * PI * static_cast<float>(frame) / FRAMES;
    return {frame * EMOTION_CELL + EMOTION_CELL / 2.0f, EMOTION_CELL / 2.0f - 1.5f * std::sin(phase),
            1.0f + 0.08f * std::cos(phase)};
}

// The badge under every sign: a disc of the emotion's colour with a light rim.
void Badge(CCanvas& c, const SFrame& f, uint32_t colour)
{
    c.FillCircle(f.cx, f.cy, 10.5f * f.scale, DT_Rgb(WHITE));
    c.FillCircle(f.cx, f.cy, 9.0f * f.scale, DT_Rgb(colour));
}

// Panic: two wide eyes and a screaming mouth.
void Panic(CCanvas& c, const SFrame& f)
{
    Badge(c, f, 0x3060D0);
    const float s = f.scale;
    c.FillCircle(f.cx - 3.5f * s, f.cy - 2.5f * s, 2.2f * s, DT_Rgb(WHITE));
    c.FillCircle(f.cx + 3.5f * s, f.cy - 2.5f * s, 2.2f * s, DT_Rgb(WHITE));
    c.FillCircle(f.cx - 3.5f * s, f.cy - 2.5f * s, 0.9f * s, DT_Rgb(EMOTION_INK));
    c.FillCircle(f.cx + 3.5f * s, f.cy - 2.5f * s, 0.9f * s, DT_Rgb(EMOTION_INK));
    c.FillCircle(f.cx, f.cy + 4.0f * s, 2.6f * s, DT_Rgb(EMOTION_INK));
}

// Heroism: a golden star.
void Heroic(CCanvas& c, const SFrame& f)
{
    Badge(c, f, 0xC03020);
    std::vector<SPointF> star;
    for (int k = 0; k < 10; ++k)
    {
        const float radius = (k % 2 ? 3.2f : 7.5f) * f.scale;
        const float angle = -PI / 2.0f + k * PI / 5.0f;
        star.push_back({f.cx + radius * std::cos(angle), f.cy + radius * std::sin(angle)});
    }
    c.FillPolygon(star, DT_Rgb(0xF8D040));
}

// Hatred: the angry cross of swollen veins.
void Hatred(CCanvas& c, const SFrame& f)
{
    Badge(c, f, 0x801010);
    const float s = f.scale;
    for (const float sx : {-1.0f, 1.0f})
        for (const float sy : {-1.0f, 1.0f})
            c.Line(f.cx + sx * 1.5f * s, f.cy + sy * 5.5f * s, f.cx + sx * 5.5f * s, f.cy + sy * 1.5f * s, 2.2f * s,
                   DT_Rgb(0xFF5040));
}

// Confusion: a question mark.
void Confused(CCanvas& c, const SFrame& f)
{
    Badge(c, f, 0x8040B0);
    const float s = f.scale;
    c.Ring(f.cx, f.cy - 2.5f * s, 3.6f * s, 2.0f * s, DT_Rgb(WHITE));
    // The ring's lower left is cut away so that it reads as the hook of the mark.
    c.FillPolygon({{f.cx - 5.0f * s, f.cy - 2.0f * s},
                   {f.cx, f.cy - 1.0f * s},
                   {f.cx - 1.0f * s, f.cy + 2.5f * s},
                   {f.cx - 5.0f * s, f.cy + 2.5f * s}},
                  DT_Rgb(0x8040B0));
    c.Line(f.cx + 0.5f * s, f.cy + 0.5f * s, f.cx + 0.5f * s, f.cy + 3.0f * s, 2.0f * s, DT_Rgb(WHITE));
    c.FillCircle(f.cx + 0.5f * s, f.cy + 6.0f * s, 1.3f * s, DT_Rgb(WHITE));
}

// Healing: a white cross on green.
void Heal(CCanvas& c, const SFrame& f)
{
    Badge(c, f, 0x20A040);
    const float s = f.scale;
    c.FillRoundRect(f.cx - 2.0f * s, f.cy - 6.0f * s, f.cx + 2.0f * s, f.cy + 6.0f * s, 0.5f, DT_Rgb(WHITE));
    c.FillRoundRect(f.cx - 6.0f * s, f.cy - 2.0f * s, f.cx + 6.0f * s, f.cy + 2.0f * s, 0.5f, DT_Rgb(WHITE));
}

// Paralysis: a stroke of lightning.
void Paralyze(CCanvas& c, const SFrame& f)
{
    Badge(c, f, 0x505868);
    const float s = f.scale;
    c.FillPolygon({{f.cx + 1.5f * s, f.cy - 8.0f * s},
                   {f.cx - 4.0f * s, f.cy + 1.0f * s},
                   {f.cx - 0.5f * s, f.cy + 1.0f * s},
                   {f.cx - 2.0f * s, f.cy + 8.0f * s},
                   {f.cx + 4.5f * s, f.cy - 1.5f * s},
                   {f.cx + 1.0f * s, f.cy - 1.5f * s}},
                  DT_Rgb(0xF8E850));
}

CCanvas Strip(void (*draw)(CCanvas&, const SFrame&))
{
    CCanvas c(EMOTION_CELL * FRAMES, EMOTION_CELL, DT_Rgb(0x000000));
    for (int frame = 0; frame < FRAMES; ++frame)
        draw(c, FrameAt(frame));
    return c;
}
} // namespace

void DT_BuildEmotionImages(CBuildContext& context)
{
    const struct
    {
        const char* word;
        void (*draw)(CCanvas&, const SFrame&);
    } emotions[] = {
        {"Panic", Panic},       {"Heroic", Heroic}, {"Hatred", Hatred},
        {"Confused", Confused}, {"Heal", Heal},     {"Paralyze", Paralyze},
    };
    for (const auto& emotion : emotions)
    {
        const std::string path = DT_EditionPath(
            (std::string("images\\bttl\\interface\\UnitEmotions\\UnitEmotion_") + emotion.word + ".bmp").c_str());
        if (context.IsUpToDate({path}, {}))
            continue;
        if (!DT_SavePicture(context, path, Strip(emotion.draw)))
            return;
    }
}
