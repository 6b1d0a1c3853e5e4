// The world map's markers of armies and castles: the count of armies sharing a cell, the mark of
// an army the computer leads for the player, the rings round the selected army by its relation to
// the player, the arrow over the selected castle's armies, the siege camp round a town, and the
// sheet of translucent tiles in every nation colour that marks reach, routes and influence.
//
// Keyed pictures are painted on a clear canvas and then cut hard against the key colour, so that
// no edge pixel blends the key into the picture; the pictures the map loads without a key carry
// their own transparency.
#include "BuildContext.h"
#include "DialogPictures.h"
#include "DrawingConstants.h"
#include "EditionPaths.h"
#include "NationFlagColours.h"
#include "PictureFile.h"
#include "Scenery.h"

#include "shell/NationColorName.h"

#include <cmath>
#include <cstdio>

namespace
{
constexpr uint32_t MARKER_OUTLINE = 0x1A1010;
constexpr uint32_t CANVAS_WHITE = 0xF4EEDC;
constexpr uint32_t MARKER_WOOD = 0x6A4420;
constexpr uint32_t WOOD_LIGHT = 0x9A6A38;
constexpr int STACK_FRAMES = 10;
constexpr int STACK_CELL = 22;
constexpr int COMPUTER_CELL = 20;
constexpr int RING_FRAMES = 7;
constexpr int RING_WIDTH = 76;
constexpr int RING_HEIGHT = 40;
constexpr int ARROW_FRAMES = 13;
constexpr int ARROW_WIDTH = 22;
constexpr int ARROW_HEIGHT = 30;
// The camp spans the town picture (170 wide) and 40 pixels either side.
constexpr int SIEGE_WIDTH = 250;
constexpr int SIEGE_BACK_HEIGHT = 40;
constexpr int SIEGE_FRONT_HEIGHT = 34;
// One tile per cell of the world's grid, in every nation colour (columns) by the sides on which a
// border runs (rows: 8 left, 4 top, 2 right, 1 bottom).
constexpr int TILE_WIDTH = 60;
constexpr int TILE_HEIGHT = 40;
constexpr int BORDER_ROWS = 16;

void BuildKeyed(CBuildContext& context, const std::string& path, int width, int height,
                const std::function<void(CCanvas&)>& paint)
{
    DT_BuildDialogPicture(
        context, path, width, height,
        [&paint, width, height](CCanvas& keyed)
        {
            CCanvas clear(width, height, SColor{1.0f, 0.0f, 1.0f, 0.0f});
            paint(clear);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                {
                    SColor c = clear.Get(x, y);
                    if (c.a >= 0.5f)
                        keyed.Set(x, y, SColor{c.r, c.g, c.b, 1.0f});
                }
        },
        true);
}

// Painted on a clear canvas and saved with its transparency.
void BuildClear(CBuildContext& context, const std::string& path, int width, int height,
                const std::function<void(CCanvas&)>& paint)
{
    if (context.IsUpToDate({path}, {}))
        return;
    CCanvas canvas(width, height, SColor{0.0f, 0.0f, 0.0f, 0.0f});
    paint(canvas);
    DT_SavePicture(context, path, canvas, true);
}

// A small shield with the number of armies in the cell: 2 to 10, then "10+".
void PaintStackCounter(CCanvas& c)
{
    STextStyle style = DT_BodyStyle(13, true);
    style.color = DT_Rgb(0xFFFFFF);
    for (int frame = 0; frame < STACK_FRAMES; ++frame)
    {
        const float x0 = float(frame * STACK_CELL);
        c.FillRoundRect(x0 + 1, 1, x0 + STACK_CELL - 1, STACK_CELL - 1, 5, DT_Rgb(MARKER_OUTLINE));
        c.FillRoundRect(x0 + 2.5f, 2.5f, x0 + STACK_CELL - 2.5f, STACK_CELL - 2.5f, 4, DT_Rgb(0xA02818));
        char text[8];
        std::snprintf(text, sizeof(text), frame == STACK_FRAMES - 1 ? "%d+" : "%d", frame + 2);
        c.DrawTextCentred(DT_Utf16(text), int(x0) + STACK_CELL / 2, STACK_CELL - 6, style);
    }
}

// A cog: the computer leads this army for the player (three frames turning it).
void PaintComputerControl(CCanvas& c)
{
    for (int frame = 0; frame < 3; ++frame)
    {
        const float cx = frame * COMPUTER_CELL + COMPUTER_CELL * 0.5f, cy = COMPUTER_CELL * 0.5f;
        for (int tooth = 0; tooth < 8; ++tooth)
        {
            const float a = (float(tooth) + float(frame) / 3.0f) * 2.0f * PI / 8.0f;
            c.Line(cx, cy, cx + std::cos(a) * 8.5f, cy + std::sin(a) * 8.5f, 3.5f, DT_Rgb(MARKER_OUTLINE));
        }
        c.FillCircle(cx, cy, 6.5f, DT_Rgb(MARKER_OUTLINE));
        c.FillCircle(cx, cy, 5.0f, DT_Rgb(0xC8C8D0));
        c.FillCircle(cx, cy, 2.0f, DT_Rgb(MARKER_OUTLINE));
    }
}

// A ring on the ground round the army's feet that pulses outward over the frames.
void PaintRing(CCanvas& c, uint32_t rgb)
{
    for (int frame = 0; frame < RING_FRAMES; ++frame)
    {
        const float cx = frame * RING_WIDTH + RING_WIDTH * 0.5f, cy = RING_HEIGHT * 0.5f;
        const float grow = 0.82f + 0.03f * float(frame);
        for (float a = 0.0f; a < 2.0f * PI; a += 0.03f)
        {
            const float x = cx + std::cos(a) * (RING_WIDTH * 0.5f - 4.0f) * grow;
            const float y = cy + std::sin(a) * (RING_HEIGHT * 0.5f - 3.0f) * grow;
            c.FillCircle(x, y, 3.4f, DT_Rgb(MARKER_OUTLINE, 0.8f));
        }
        for (float a = 0.0f; a < 2.0f * PI; a += 0.03f)
        {
            const float x = cx + std::cos(a) * (RING_WIDTH * 0.5f - 4.0f) * grow;
            const float y = cy + std::sin(a) * (RING_HEIGHT * 0.5f - 3.0f) * grow;
            c.FillCircle(x, y, 2.4f, DT_Rgb(rgb));
        }
    }
}

// A golden arrow that bobs over the army, pointing down at it.
void PaintArmyIndicator(CCanvas& c)
{
    for (int frame = 0; frame < ARROW_FRAMES; ++frame)
    {
        const float cx = frame * ARROW_WIDTH + ARROW_WIDTH * 0.5f;
        const float dy = 3.0f * std::sin(2.0f * PI * float(frame) / ARROW_FRAMES);
        const std::vector<SPointF> arrow = {{cx - 4, 3 + dy}, {cx + 4, 3 + dy},  {cx + 4, 14 + dy}, {cx + 9, 14 + dy},
                                            {cx, 25 + dy},    {cx - 9, 14 + dy}, {cx - 4, 14 + dy}};
        std::vector<SPointF> outline;
        for (const SPointF& p : arrow)
            outline.push_back({cx + (p.x - cx) * 1.25f, 14 + dy + (p.y - 14 - dy) * 1.15f});
        c.FillPolygon(outline, DT_Rgb(MARKER_OUTLINE));
        c.FillPolygon(arrow, DT_Rgb(0xF0C030));
    }
}

// Behind the town: the besiegers' tents in a row.
void PaintSiegeCamp(CCanvas& c)
{
    for (int k = 0; k < 7; ++k)
    {
        const float cx = 18.0f + k * 35.5f, base = SIEGE_BACK_HEIGHT - 4.0f;
        c.FillPolygon({{cx - 14, base + 1}, {cx + 14, base + 1}, {cx, base - 22}}, DT_Rgb(MARKER_OUTLINE));
        c.FillPolygon({{cx - 12, base}, {cx + 12, base}, {cx, base - 19}}, DT_Rgb(CANVAS_WHITE));
        c.FillPolygon({{cx - 3, base}, {cx + 3, base}, {cx, base - 8}}, DT_Rgb(0x3A2A1A));
        c.Line(cx, base - 19, cx, base - 27, 1.5f, DT_Rgb(MARKER_OUTLINE));
        c.FillPolygon({{cx, base - 27}, {cx + 7, base - 25}, {cx, base - 23}}, DT_Rgb(0xC02020));
    }
}

// Before the town: a low palisade of sharpened stakes along the foot of its walls, so that the town
// still shows above it.
void PaintSiegeLines(CCanvas& c)
{
    const float bottom = SIEGE_FRONT_HEIGHT - 2.0f;
    for (int k = 0; k < 31; ++k)
    {
        const float x = 4.0f + k * 8.0f, top = bottom - 12.0f - 2.0f * float(k % 2);
        c.FillPolygon({{x - 3, bottom}, {x + 3, bottom}, {x + 3, top + 4}, {x, top}, {x - 3, top + 4}},
                      DT_Rgb(k % 3 == 0 ? WOOD_LIGHT : MARKER_WOOD));
    }
    c.Line(2, bottom - 5, SIEGE_WIDTH - 2, bottom - 5, 2.0f, DT_Rgb(MARKER_OUTLINE));
}

// The status icons over an army, eight frames each: an hourglass whose sand runs (delayed), a
// sack in flames (supplies burnt), a scroll with a question mark (false news), a sack with a green
// cross (resupplied), a soldier with a green cross (recruits).
constexpr int STATUS_FRAMES = 8;
constexpr int STATUS_CELL = 28;

float Pulse(int frame)
{
    return 0.5f + 0.5f * std::sin(2.0f * PI * float(frame) / STATUS_FRAMES);
}

void PaintHourglass(CCanvas& c, float cx, float cy, int frame)
{
    const float t = float(frame) / (STATUS_FRAMES - 1);
    c.FillPolygon(
        {{cx - 8, cy - 11}, {cx + 8, cy - 11}, {cx + 1.5f, cy}, {cx + 8, cy + 11}, {cx - 8, cy + 11}, {cx - 1.5f, cy}},
        DT_Rgb(MARKER_OUTLINE));
    c.FillPolygon({{cx - 6, cy - 9}, {cx + 6, cy - 9}, {cx, cy - 1}}, DT_Rgb(0xE8F0F8));
    c.FillPolygon({{cx, cy + 1}, {cx + 6, cy + 9}, {cx - 6, cy + 9}}, DT_Rgb(0xE8F0F8));
    const float top = 8.0f * (1.0f - t), bottom = 8.0f * t;
    if (top > 0.5f)
        c.FillPolygon({{cx - top * 0.75f, cy - 1 - top}, {cx + top * 0.75f, cy - 1 - top}, {cx, cy - 1}},
                      DT_Rgb(0xE0B040));
    if (bottom > 0.5f)
        c.FillPolygon({{cx, cy + 9 - bottom}, {cx + bottom * 0.75f, cy + 9}, {cx - bottom * 0.75f, cy + 9}},
                      DT_Rgb(0xE0B040));
    c.FillRoundRect(cx - 9, cy - 13, cx + 9, cy - 10, 1, DT_Rgb(MARKER_WOOD));
    c.FillRoundRect(cx - 9, cy + 10, cx + 9, cy + 13, 1, DT_Rgb(MARKER_WOOD));
}

void PaintSack(CCanvas& c, float cx, float cy)
{
    c.FillCircle(cx, cy + 3, 9.0f, DT_Rgb(MARKER_OUTLINE));
    c.FillCircle(cx, cy + 3, 7.5f, DT_Rgb(0xC8A060));
    c.FillPolygon({{cx - 4, cy - 6}, {cx + 4, cy - 6}, {cx + 2, cy - 2}, {cx - 2, cy - 2}}, DT_Rgb(0xA88040));
}

void PaintGreenCross(CCanvas& c, float cx, float cy, float s)
{
    c.FillRoundRect(cx - 5 * s - 1, cy - 1.8f * s - 1, cx + 5 * s + 1, cy + 1.8f * s + 1, 1, DT_Rgb(MARKER_OUTLINE));
    c.FillRoundRect(cx - 1.8f * s - 1, cy - 5 * s - 1, cx + 1.8f * s + 1, cy + 5 * s + 1, 1, DT_Rgb(MARKER_OUTLINE));
    c.FillRoundRect(cx - 5 * s, cy - 1.8f * s, cx + 5 * s, cy + 1.8f * s, 1, DT_Rgb(0x30C040));
    c.FillRoundRect(cx - 1.8f * s, cy - 5 * s, cx + 1.8f * s, cy + 5 * s, 1, DT_Rgb(0x30C040));
}

void PaintStatusIcons(CCanvas& c, int nKind)
{
    STextStyle style = DT_BodyStyle(16, true);
    style.color = DT_Rgb(0xD02020);
    for (int frame = 0; frame < STATUS_FRAMES; ++frame)
    {
        const float cx = frame * STATUS_CELL + STATUS_CELL * 0.5f, cy = STATUS_CELL * 0.5f;
        const float p = Pulse(frame);
        switch (nKind)
        {
        case 0:
            PaintHourglass(c, cx, cy, frame);
            break;
        case 1:
            PaintSack(c, cx, cy + 2);
            c.FillPolygon({{cx - 8, cy + 6}, {cx + 8, cy + 6}, {cx + 2 * p, cy - 6 - 5 * p}}, DT_Rgb(0xD83010));
            c.FillPolygon({{cx - 4, cy + 6}, {cx + 4, cy + 6}, {cx - p, cy - 1 - 3 * p}}, DT_Rgb(0xF8B020));
            break;
        case 2:
            c.FillRoundRect(cx - 9, cy - 10, cx + 9, cy + 10, 2, DT_Rgb(MARKER_OUTLINE));
            c.FillRoundRect(cx - 7.5f, cy - 8.5f, cx + 7.5f, cy + 8.5f, 2, DT_Rgb(0xF0E4C0));
            c.DrawTextCentred(DT_Utf16("?"), int(cx), int(cy + 6 - 2 * p), style);
            break;
        case 3:
            PaintSack(c, cx - 2, cy + 1);
            PaintGreenCross(c, cx + 7, cy - 7, 0.8f + 0.3f * p);
            break;
        default:
            c.FillCircle(cx - 2, cy - 6, 4.0f, DT_Rgb(MARKER_OUTLINE));
            c.FillCircle(cx - 2, cy - 6, 3.0f, DT_Rgb(0xE0B090));
            c.FillRoundRect(cx - 7, cy - 2, cx + 3, cy + 11, 2, DT_Rgb(MARKER_OUTLINE));
            c.FillRoundRect(cx - 6, cy - 1, cx + 2, cy + 10, 2, DT_Rgb(0x6070A0));
            PaintGreenCross(c, cx + 7, cy - 6, 0.8f + 0.3f * p);
            break;
        }
    }
}

// Every nation colour (column) with a darker border on the flagged sides (row).
void PaintInfluenceTiles(CCanvas& c)
{
    for (int column = 0; column < NUM_NATION_COLORS; ++column)
        for (int flags = 0; flags < BORDER_ROWS; ++flags)
        {
            const float x0 = float(column * TILE_WIDTH), y0 = float(flags * TILE_HEIGHT);
            const SColor fill = DT_Rgb(NATION_RGB[column]);
            const SColor edge = DT_Mix(fill, DT_Rgb(0x000000), 0.55f);
            c.FillRoundRect(x0, y0, x0 + TILE_WIDTH, y0 + TILE_HEIGHT, 0, fill);
            constexpr float B = 4.0f;
            if (flags & 8)
                c.FillRoundRect(x0, y0, x0 + B, y0 + TILE_HEIGHT, 0, edge);
            if (flags & 4)
                c.FillRoundRect(x0, y0, x0 + TILE_WIDTH, y0 + B, 0, edge);
            if (flags & 2)
                c.FillRoundRect(x0 + TILE_WIDTH - B, y0, x0 + TILE_WIDTH, y0 + TILE_HEIGHT, 0, edge);
            if (flags & 1)
                c.FillRoundRect(x0, y0 + TILE_HEIGHT - B, x0 + TILE_WIDTH, y0 + TILE_HEIGHT, 0, edge);
        }
}
} // namespace

void DT_BuildWorldMapMarkers(CBuildContext& context)
{
    BuildClear(context, DT_EditionPath("images\\wrld\\wrld_icon_multiplearmies.bmp"), STACK_FRAMES * STACK_CELL,
               STACK_CELL, PaintStackCounter);
    BuildClear(context, DT_EditionPath("images\\wrld\\wrld_icon_aicontrolledarmy.bmp"), 3 * COMPUTER_CELL,
               COMPUTER_CELL, PaintComputerControl);
    // Own army, military ally, neutral, enemy.
    const std::pair<const char*, uint32_t> rings[] = {{"images\\wrld\\wrld_anim_selection.BMP", 0x40E040},
                                                      {"images\\wrld\\wrld_anim_selection_ally.BMP", 0x40A0F0},
                                                      {"images\\wrld\\wrld_anim_selection_neutral.BMP", 0xF0E040},
                                                      {"images\\wrld\\wrld_anim_selection_enemy.BMP", 0xF03020}};
    for (const auto& ring : rings)
    {
        const uint32_t rgb = ring.second;
        BuildClear(context, DT_EditionPath(ring.first), RING_FRAMES * RING_WIDTH, RING_HEIGHT,
                   [rgb](CCanvas& c) { PaintRing(c, rgb); });
    }
    BuildClear(context, DT_EditionPath("images\\wrld\\wrld_armyindicator.bmp"), ARROW_FRAMES * ARROW_WIDTH,
               ARROW_HEIGHT, PaintArmyIndicator);
    const char* const statusIcons[] = {
        "images\\wrld\\wrld_icon_army_delay_anim.BMP", "images\\wrld\\wrld_icon_army_burnsupply_anim.BMP",
        "images\\wrld\\wrld_icon_army_falsenews_anim.BMP", "images\\wrld\\wrld_icon_army_resupply_anim.BMP",
        "images\\wrld\\wrld_icon_army_recruit_anim.BMP"};
    for (int nKind = 0; nKind < 5; ++nKind)
        BuildClear(context, DT_EditionPath(statusIcons[nKind]), STATUS_FRAMES * STATUS_CELL, STATUS_CELL,
                   [nKind](CCanvas& c) { PaintStatusIcons(c, nKind); });
    BuildKeyed(context, DT_EditionPath("images\\wrld\\wrld_icon_cityUnderSiege_upper.bmp"), SIEGE_WIDTH,
               SIEGE_BACK_HEIGHT, PaintSiegeCamp);
    BuildKeyed(context, DT_EditionPath("images\\wrld\\wrld_icon_cityUnderSiege_lower.bmp"), SIEGE_WIDTH,
               SIEGE_FRONT_HEIGHT, PaintSiegeLines);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_anim_InfluenceColors.bmp"),
                          NUM_NATION_COLORS * TILE_WIDTH, BORDER_ROWS * TILE_HEIGHT, PaintInfluenceTiles, false);
}
