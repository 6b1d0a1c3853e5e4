// The world map's game-status area at the screen's top left: its plate, the four season pictures
// that stand on it, the bar of the nation's learning toward its next technology point (a row per
// step, the first empty) and the figures of the points it has to spend (a column per number).
#include "BuildContext.h"
#include "DialogPictures.h"
#include "EditionPaths.h"
#include "Scenery.h"

#include <cmath>
#include <string>

namespace
{
constexpr int STATUS_WIDTH = 320;
constexpr int STATUS_HEIGHT = 70;
// The season painters write their centre as the literal 20, half of this size, so the two must
// change together.
constexpr int STATUS_SEASON_SIZE = 40;
constexpr int STATUS_BAR_WIDTH = 180;
constexpr int STATUS_BAR_HEIGHT = 9;
// The bar's inside is 178 pixels wide, so one step adds a little under two pixels.
constexpr int STATUS_BAR_STEPS = 90;
constexpr int STATUS_NUMBER_WIDTH = 26;
constexpr int STATUS_NUMBER_HEIGHT = 22;
constexpr int STATUS_NUMBERS = 21;
constexpr float STATUS_PI = 3.14159265f;

void PaintStatusPlate(CCanvas& c)
{
    // The dark gradient is laid two pixels inside this gold shape, which leaves the gold showing
    // as a border; the order of the two calls matters.
    c.FillRoundRect(1, 1, STATUS_WIDTH - 1, STATUS_HEIGHT - 1, 10, DT_DialogGold());
    c.FillRoundRectGradient(3, 3, STATUS_WIDTH - 3, STATUS_HEIGHT - 3, 9, DT_Rgb(0x4A3A28), DT_Rgb(0x1E1610));
    // The well the season picture sits in.
    c.FillCircle(41, 35, 23, DT_Rgb(0x120E0A));
    c.Ring(41, 35, 23, 2, DT_DialogGold());
    DT_KeyTheEdges(c);
}

// Petals or flakes around a centre: n of them at radius r.
void PaintRingOf(CCanvas& c, int n, float r, float size, const SColor& colour)
{
    // The first disc lies straight to the right of the centre (20, 20) and the others follow at
    // equal angles: with n = 5 they stand 72 degrees apart. Keep r + size below 20, or the discs
    // run off the picture.
    for (int i = 0; i < n; ++i)
    {
        const float a = 2.0f * STATUS_PI * static_cast<float>(i) / static_cast<float>(n);
        c.FillCircle(20 + r * std::cos(a), 20 + r * std::sin(a), size, colour);
    }
}

void PaintWinter(CCanvas& c)
{
    const SColor snow = DT_Rgb(0xE8F0FF);
    // Each line runs through the centre, so three of them at 0, 60 and 120 degrees make six arms.
    for (int i = 0; i < 3; ++i)
    {
        const float a = STATUS_PI * static_cast<float>(i) / 3.0f;
        c.Line(20 - 15 * std::cos(a), 20 - 15 * std::sin(a), 20 + 15 * std::cos(a), 20 + 15 * std::sin(a), 3, snow);
    }
    // Six discs at radius 15 fall on the ends of the six arms, as both use steps of 60 degrees and
    // the same length.
    PaintRingOf(c, 6, 15, 3, snow);
    c.FillCircle(20, 20, 4, DT_Rgb(0xA8C8F0));
}

void PaintSpring(CCanvas& c)
{
    // The petals are as large as their distance from the centre, so they overlap and all meet
    // there; the yellow disc is painted afterwards to cover the join.
    PaintRingOf(c, 5, 8, 8, DT_Rgb(0xF4A8C8));
    c.FillCircle(20, 20, 5, DT_Rgb(0xF8E070));
}

void PaintSummer(CCanvas& c)
{
    const SColor spark = DT_Rgb(0xF8D040);
    for (int i = 0; i < 8; ++i)
    {
        // Eight rays stand 45 degrees apart, running from radius 5 to 16, with odd ones red and
        // even ones in the spark's yellow.
        const float a = 2.0f * STATUS_PI * static_cast<float>(i) / 8.0f;
        c.Line(20 + 5 * std::cos(a), 20 + 5 * std::sin(a), 20 + 16 * std::cos(a), 20 + 16 * std::sin(a), 2.5f,
               i % 2 ? DT_Rgb(0xF06040) : spark);
    }
    c.FillCircle(20, 20, 4, spark);
}

void PaintFall(CCanvas& c)
{
    const SColor leaf = DT_Rgb(0xD86A1A);
    c.FillPolygon({{20, 3}, {32, 14}, {28, 30}, {20, 37}, {12, 30}, {8, 14}}, leaf);
    c.Line(20, 8, 20, 37, 2, DT_Rgb(0x7A3A10));
    c.Line(20, 18, 28, 12, 1.5f, DT_Rgb(0x7A3A10));
    c.Line(20, 24, 12, 18, 1.5f, DT_Rgb(0x7A3A10));
}

// The season painters leave out the edge keying, since it is done here once their drawing is
// finished; a new season needs only its own marks.
void PaintSeason(CCanvas& c, void (*paint)(CCanvas&))
{
    paint(c);
    DT_KeyTheEdges(c);
}

// Row n is filled n ninetieths; row 0 is the empty bar of a nation that has learnt nothing yet.
void PaintProgressBars(CCanvas& c)
{
    // The bound is inclusive: rows 0 to 90 make 91, which the sheet's height of (STATUS_BAR_STEPS
    // + 1) rows must match.
    for (int nRow = 0; nRow <= STATUS_BAR_STEPS; ++nRow)
    {
        const float y = static_cast<float>(nRow * STATUS_BAR_HEIGHT);
        // The trough takes eight of the row's nine pixels, leaving one between neighbouring bars.
        c.FillRoundRect(0, y, STATUS_BAR_WIDTH, y + STATUS_BAR_HEIGHT - 1, 3, DT_Rgb(0x0E0A06));
        // The cast comes before the division, so fractions survive. Row 45 gives 178 * 45 / 90 =
        // 89, filling x 1 to 90; row 90 gives 178 and ends at x 179, one pixel inside the trough.
        const float filled = (STATUS_BAR_WIDTH - 2) * static_cast<float>(nRow) / STATUS_BAR_STEPS;
        if (filled > 0)
            c.FillRoundRectGradient(1, y + 1, 1 + filled, y + STATUS_BAR_HEIGHT - 2, 2, DT_Rgb(0x9AE0F0),
                                    DT_Rgb(0x2A78A8));
    }
    DT_KeyTheEdges(c);
}

void PaintPointNumbers(CCanvas& c)
{
    STextStyle style = DT_BodyStyle(15, true);
    style.color = DT_Rgb(0x9AE0F0);
    style.outline = DT_Rgb(0x0E0A06);
    // The figures run from 0 to 20, and a number's value is also its column.
    for (int n = 0; n < STATUS_NUMBERS; ++n)
    {
        const std::string digits = std::to_string(n);
        // The middle of the column: number 20 is centred at 20 * 26 + 13 = 533 on a sheet 546
        // pixels wide.
        const int cx = n * STATUS_NUMBER_WIDTH + STATUS_NUMBER_WIDTH / 2;
        c.FillCircle(static_cast<float>(cx), STATUS_NUMBER_HEIGHT / 2.0f, STATUS_NUMBER_HEIGHT / 2.0f - 1,
                     DT_Rgb(0x1E1610));
        // Digits are plain ASCII, so widening them one by one gives valid UTF-16.
        c.DrawTextCentred(std::u16string(digits.begin(), digits.end()), cx, 16, style);
    }
    DT_KeyTheEdges(c);
}
} // namespace

void DT_BuildWorldMapStatusPictures(CBuildContext& context)
{
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\Wrld_icon_GameStatus.bmp"), STATUS_WIDTH,
                          STATUS_HEIGHT, PaintStatusPlate, true);
    const std::pair<const char*, void (*)(CCanvas&)> seasons[] = {
        {"images\\wrld\\wrld_icon_winter_snow.bmp", PaintWinter},
        {"images\\wrld\\wrld_icon_spring_sakura.bmp", PaintSpring},
        {"images\\wrld\\wrld_icon_summer_fireworks.bmp", PaintSummer},
        {"images\\wrld\\wrld_icon_fall_leaves.bmp", PaintFall}};
    // The init-capture copies the painter's pointer into the callback, which therefore does not
    // refer back to the loop's binding.
    for (const auto& [pPath, paint] : seasons)
        DT_BuildDialogPicture(
            context, DT_EditionPath(pPath), STATUS_SEASON_SIZE, STATUS_SEASON_SIZE,
            [pPaint = paint](CCanvas& c) { PaintSeason(c, pPaint); }, true);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_icon_techpoint.bmp"), STATUS_BAR_WIDTH,
                          (STATUS_BAR_STEPS + 1) * STATUS_BAR_HEIGHT, PaintProgressBars, true);
    DT_BuildDialogPicture(context, DT_EditionPath("images\\wrld\\wrld_icon_techpoint_number.BMP"),
                          STATUS_NUMBERS * STATUS_NUMBER_WIDTH, STATUS_NUMBER_HEIGHT, PaintPointNumbers, true);
}
