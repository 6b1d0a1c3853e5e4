/*
 * Paints shared backdrops, lettering styles and frames straight onto the caller's canvas, keeping
 * no state between calls. Layers go from back to front, so the order of the calls decides what
 * hides what: sky, sun, far ridges, castle, near ridge, then a darkening veil. The landscape's
 * sizes follow the canvas, while the title and the frames use fixed pixel measures.
 */
#include "Scenery.h"

#include "GlyphRaster.h"

#include <cmath>

namespace
{
const SColor GOLD = DT_Rgb(0xE8C872);
const SColor DEEP_GOLD = DT_Rgb(0x9A7430);

// A ridge line: a few sines, the same every time.
float Ridge(float x, float base, float amplitude, float phase)
{
    // The three weights add up to 1, so the line stays within amplitude of base: base 430 and
    // amplitude 69 give 361 to 499. Subtracting makes a positive sum a peak, since y grows
    // downwards.
    return base - amplitude * (0.55f * std::sin(x * 0.0061f + phase) + 0.3f * std::sin(x * 0.0173f + phase * 2.1f) +
                               0.15f * std::sin(x * 0.051f + phase * 3.7f));
}

void PaintRidge(CCanvas& canvas, float base, float amplitude, float phase, const SColor& color)
{
    std::vector<SPointF> points;
    // Starts and ends beyond the canvas, so the polygon's slanting or cut-off sides never show.
    // With a width of 1022 the last point is at 1024, still outside.
    for (int x = -4; x <= canvas.Width() + 4; x += 4)
        points.push_back({static_cast<float>(x), Ridge(static_cast<float>(x), base, amplitude, phase)});
    points.push_back({static_cast<float>(canvas.Width() + 4), static_cast<float>(canvas.Height())});
    points.push_back({-4.0f, static_cast<float>(canvas.Height())});
    canvas.FillPolygon(points, color);
}

// Each merlon takes half of a third of the width: a tower 60 wide has them at 0, 20 and 40, each
// 10 wide. The 1 pixel margin in the loop keeps rounding from adding a fourth at the right edge.
void PaintTower(CCanvas& canvas, float x, float ground, float width, float height, const SColor& c)
{
    canvas.FillPolygon({{x, ground}, {x, ground - height}, {x + width, ground - height}, {x + width, ground}}, c);
    // Battlements.
    for (float bx = x; bx < x + width - 1.0f; bx += width / 3.0f)
        canvas.FillPolygon({{bx, ground - height},
                            {bx, ground - height - width * 0.18f},
                            {bx + width / 6.0f, ground - height - width * 0.18f},
                            {bx + width / 6.0f, ground - height}},
                           c);
}

// Offsets are in pixels at scale 1, measured from cx and upwards from ground. The walls, towers
// and roof share one colour and merge into a silhouette; the windows come last, or the masonry
// would cover them.
void PaintCastle(CCanvas& canvas, float cx, float ground, float scale, const SColor& c, const SColor& window)
{
    PaintTower(canvas, cx - 120 * scale, ground, 200 * scale, 45 * scale, c); // curtain wall
    PaintTower(canvas, cx - 140 * scale, ground, 38 * scale, 85 * scale, c);  // left tower
    PaintTower(canvas, cx + 80 * scale, ground, 38 * scale, 80 * scale, c);   // right tower
    PaintTower(canvas, cx - 40 * scale, ground, 60 * scale, 125 * scale, c);  // keep
    // The keep's roof and its banner.
    canvas.FillPolygon({{cx - 44 * scale, ground - 125 * scale},
                        {cx - 10 * scale, ground - 170 * scale},
                        {cx + 24 * scale, ground - 125 * scale}},
                       c);
    canvas.Line(cx - 10 * scale, ground - 170 * scale, cx - 10 * scale, ground - 200 * scale, 2.0f * scale, c);
    canvas.FillPolygon({{cx - 9 * scale, ground - 200 * scale},
                        {cx + 18 * scale, ground - 194 * scale},
                        {cx - 9 * scale, ground - 187 * scale}},
                       DT_Rgb(0x8A1E1E));
    // Lit windows.
    for (int i = 0; i < 3; ++i)
        canvas.FillRoundRect(cx - 20 * scale + i * 14 * scale, ground - 100 * scale + (i % 2) * 30 * scale,
                             cx - 15 * scale + i * 14 * scale, ground - 90 * scale + (i % 2) * 30 * scale, 1.0f,
                             window);
    canvas.FillRoundRect(cx - 128 * scale, ground - 62 * scale, cx - 122 * scale, ground - 52 * scale, 1.0f, window);
    canvas.FillRoundRect(cx + 95 * scale, ground - 58 * scale, cx + 101 * scale, ground - 48 * scale, 1.0f, window);
}
} // namespace

STextStyle DT_TitleStyle(int pixelSize)
{
    STextStyle style;
    style.fontFile = DT_FindSystemFont("DejaVuSerif-Bold.ttf");
    style.pixelSize = pixelSize;
    style.color = GOLD;
    style.outline = DT_Rgb(0x2A1A08);
    style.shadow = {0, 0, 0, 0.6f};
    // Grows with the lettering but never drops below 2: size 118 gives 6, size 30 would give 1 and
    // is raised to 2.
    style.shadowOffset = std::max(2, pixelSize / 18);
    return style;
}

STextStyle DT_BodyStyle(int pixelSize, bool bBold)
{
    STextStyle style;
    style.fontFile = DT_FindSystemFont(bBold ? "DejaVuSerif-Bold.ttf" : "DejaVuSerif.ttf");
    style.pixelSize = pixelSize;
    style.color = DT_Rgb(0xEADFC4);
    style.shadow = {0, 0, 0, 0.7f};
    style.shadowOffset = 2;
    return style;
}

void DT_PaintLandscape(CCanvas& canvas, float fLight, float fSunHeight)
{
    int w = canvas.Width(), h = canvas.Height();
    // Scales the colour but leaves it opaque, so at fLight 0 the sky and hills are solid black
    // rather than see-through.
    auto lit = [&](uint32_t rgb)
    {
        SColor c = DT_Rgb(rgb);
        return SColor{c.r * fLight, c.g * fLight, c.b * fLight, 1.0f};
    };
    // Both gradients meet at 62% of the height in the same colour; change one without the other
    // and a seam appears at the horizon.
    canvas.VerticalGradient(0, 0, w, h * 62 / 100, lit(0x141A38), lit(0xC2673A));
    canvas.VerticalGradient(0, h * 62 / 100, w, h, lit(0xC2673A), lit(0x3A2418));
    // On a canvas 768 high the sun's centre runs from about 461 at fSunHeight 0 up to 192 at 1. It
    // is painted before the ridges, so a low sun sinks behind them.
    float sunY = h * (0.6f - 0.35f * fSunHeight);
    canvas.Glow(w * 0.5f, sunY, h * 0.55f, {1.0f * fLight, 0.6f * fLight, 0.25f * fLight, 0.55f});
    canvas.FillCircle(w * 0.5f, sunY, h * 0.06f, {1.0f, 0.86f, 0.55f, fLight});
    PaintRidge(canvas, h * 0.56f, h * 0.09f, 0.7f, lit(0x4A3050));
    PaintRidge(canvas, h * 0.64f, h * 0.06f, 2.3f, lit(0x2E2036));
    // The castle is drawn to size for a height of 768; a height of 384 halves it. Only its
    // position depends on the width.
    float scale = h / 768.0f;
    PaintCastle(canvas, w * 0.78f, h * 0.665f, scale, lit(0x1A1220), {1.0f, 0.78f, 0.35f, fLight});
    PaintRidge(canvas, h * 0.72f, h * 0.035f, 4.1f, lit(0x1C1410));
    canvas.VerticalGradient(0, h * 72 / 100, w, h, {0, 0, 0, 0.0f}, {0, 0, 0, 0.75f});
}

void DT_PaintTitle(CCanvas& canvas, int cx, int y, float fOpacity)
{
    STextStyle style = DT_TitleStyle(118);
    // Every part's alpha is multiplied by fOpacity, here and below, so the whole title fades as
    // one.
    style.color.a *= fOpacity;
    style.outline.a *= fOpacity;
    style.shadow.a *= fOpacity;
    canvas.Glow(static_cast<float>(cx), y - 45.0f, 260.0f, {0.9f, 0.6f, 0.2f, 0.25f * fOpacity});
    canvas.Emblem(static_cast<float>(cx), y - 175.0f, 92.0f, {GOLD.r, GOLD.g, GOLD.b, fOpacity},
                  {0.45f, 0.08f, 0.08f, fOpacity});
    canvas.DrawTextCentred(u"CIRN", cx, y, style);
    // A rule under the lettering with a diamond at its middle.
    SColor rule = {DEEP_GOLD.r, DEEP_GOLD.g, DEEP_GOLD.b, fOpacity};
    canvas.Line(cx - 190.0f, y + 22.0f, cx + 190.0f, y + 22.0f, 2.0f, rule);
    // Multiplying by 1.0f turns cx into a float, since braces refuse a narrowing conversion from
    // int.
    canvas.FillPolygon({{cx - 9.0f, y + 22.0f}, {cx * 1.0f, y + 13.0f}, {cx + 9.0f, y + 22.0f}, {cx * 1.0f, y + 31.0f}},
                       {GOLD.r, GOLD.g, GOLD.b, fOpacity});
}

// fOpacity reaches only the fill; the gilded lines and studs keep their own alpha even when it is
// 0.
void DT_PaintPanel(CCanvas& canvas, int x0, int y0, int x1, int y1, float fOpacity)
{
    canvas.FillRoundRectGradient(x0 * 1.0f, y0 * 1.0f, x1 * 1.0f, y1 * 1.0f, 8.0f, {0.06f, 0.045f, 0.035f, fOpacity},
                                 {0.02f, 0.015f, 0.01f, fOpacity});
    // A gilded rule along the edges, with corner studs.
    SColor edge = DEEP_GOLD;
    // Half a pixel inwards puts the lines on the centres of the outermost pixels, with x1 and y1
    // exclusive.
    float l = x0 + 0.5f, t = y0 + 0.5f, r = x1 - 0.5f, b = y1 - 0.5f;
    canvas.Line(l + 6, t, r - 6, t, 2.0f, edge);
    canvas.Line(l + 6, b, r - 6, b, 2.0f, edge);
    canvas.Line(l, t + 6, l, b - 6, 2.0f, edge);
    canvas.Line(r, t + 6, r, b - 6, 2.0f, edge);
    for (float cx : {l + 4, r - 4})
        for (float cy : {t + 4, b - 4})
            canvas.FillCircle(cx, cy, 3.5f, GOLD);
}

// The frame takes 12 pixels from each side, so the area must be more than 24 wide and high to
// leave a sheet. A call from x 4 to 550 leaves parchment from 16 to 538.
void DT_PaintParchment(CCanvas& canvas, int x0, int y0, int x1, int y1)
{
    canvas.VerticalGradient(x0, y0, x1, y1, DT_Rgb(0x5A3C1E), DT_Rgb(0x3A2612));
    canvas.Bevel(x0, y0, x1, y1, 6, 0.5f);
    canvas.VerticalGradient(x0 + 12, y0 + 12, x1 - 12, y1 - 12, DT_Rgb(0xE9D9B0), DT_Rgb(0xCDB88A));
    canvas.Bevel(x0 + 12, y0 + 12, x1 - 12, y1 - 12, 3, 0.35f, true);
}
