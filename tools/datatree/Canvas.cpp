/*
 * Paints into an array of float colours with straight (not premultiplied) opacity, turned into
 * bytes at the end. Filled shapes go through FillShape, which takes a bounding box and a point
 * test, finds a coverage for each pixel and passes it to Blend. Blend clips to the canvas and
 * mixes, so gradients, bevels and text can also hand it coordinates that fall outside. Vignette,
 * Grain and Glow change the stored colours directly and leave opacity alone. The pixels are the
 * one state shared between calls, so pictures are layered by call order.
 */
#include "Canvas.h"

#include "GlyphRaster.h"
#include "ui/MyImage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace
{
float Clamp01(float v)
{
    return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
}

// Rounds to the nearest step: 0.5 becomes 127.5 and then 128, where a plain cast would give 127. A
// byte that came in through DT_Rgb therefore comes out unchanged.
uint8_t ToByte(float v)
{
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// A repeatable value in [0, 1) from integers.
float Hash(uint32_t x, uint32_t y, uint32_t seed)
{
    // Unsigned arithmetic wraps on overflow by definition, so the same integers give the same
    // value on every platform.
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits fit a float exactly; the largest, 16777215, divided by 16777216 stays below
    // 1.
    return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

// Projects the point onto the line through a and b, then holds it between the ends, which makes
// the ends of a stroke round. For a segment (0, 0) to (10, 0) and the point (13, 4), t is 1.3,
// held to 1, and the distance is 5.
float DistanceToSegment(float px, float py, float ax, float ay, float bx, float by)
{
    float dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    // A segment of no length would divide by zero; t = 0 measures the distance to its single point
    // instead.
    float t = len2 > 0.0f ? Clamp01(((px - ax) * dx + (py - ay) * dy) / len2) : 0.0f;
    float qx = ax + t * dx - px, qy = ay + t * dy - py;
    return std::sqrt(qx * qx + qy * qy);
}

// Whether points lie inside a polygon, by the even-odd rule: a point is inside when an odd number
// of the edges that cross its height lie to its right. A fill asks for a whole row of points at
// one height, then for the few heights of an edge pixel's samples, so the edges' crossings of the
// last few heights asked are kept: a point then costs a walk of its height's crossings (two to a
// few) instead of one of every edge. Each crossing is worked out by the same expression as for a
// single point, so the answers are the same.
class CPolygonRows
{
public:
    // Keeps a reference, so the points must outlive this object.
    explicit CPolygonRows(const std::vector<SPointF>& points) : m_points(points) {}

    bool Inside(float x, float y)
    {
        // The reference points into a kept row, which a later call may overwrite; it is used up
        // before the next call.
        const std::vector<float>& crossings = CrossingsAt(y);
        bool inside = false;
        for (float fCrossing : crossings)
            if (x < fCrossing)
                inside = !inside;
        return inside;
    }

private:
    // After its first row of corners a fill asks for six heights per row of pixels: the lower
    // corners at y + 1, the centres at y + 0.5 and the samples at y + 0.125, 0.375, 0.625 and
    // 0.875. Eight slots hold these without one pushing out another that is still needed; a finer
    // sample grid needs more.
    static constexpr size_t KEPT_ROWS = 8;
    struct SRow
    {
        float y = 0.0f;
        // Without this flag an unused slot, whose y is 0, would answer for height 0 with no
        // crossings.
        bool bSet = false;
        std::vector<float> crossings;
    };

    const std::vector<float>& CrossingsAt(float y)
    {
        // Exact comparison of floats works here because a repeated height is computed from the
        // same whole row by the same expression.
        for (const SRow& row : m_rows)
            if (row.bSet && row.y == y)
                return row.crossings;
        // Slots are reused in turn, so the oldest height is the one replaced. Clearing the vector
        // keeps its memory for the next height.
        SRow& row = m_rows[m_nNext];
        m_nNext = (m_nNext + 1) % KEPT_ROWS;
        row.y = y;
        row.bSet = true;
        row.crossings.clear();
        // j starts at the last point, so the edge that closes the outline is included.
        for (size_t i = 0, j = m_points.size() - 1; i < m_points.size(); j = i++)
        {
            const SPointF& a = m_points[i];
            const SPointF& b = m_points[j];
            // An edge counts when exactly one end is strictly below the height (y grows
            // downwards). Level edges are thus skipped, which also keeps the division from being
            // by zero, and a corner shared by two edges that pass through it counts once. The edge
            // (0, 0) to (10, 10) at y = 4 gives the crossing 4.
            if ((a.y > y) != (b.y > y))
                row.crossings.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
        }
        return row.crossings;
    }

    const std::vector<SPointF>& m_points;
    SRow m_rows[KEPT_ROWS];
    size_t m_nNext = 0;
};

// Compares the point with the nearest point of the rectangle shrunk by r; along the straight sides
// that difference has one part, in the corners two. With a rectangle 0 to 100 and r = 10, (3, 3)
// is measured from (10, 10): 49 + 49 = 98, within 100, so inside; (2, 2) gives 128 and is outside.
bool InsideRoundRect(float x0, float y0, float x1, float y1, float r, float x, float y)
{
    if (x < x0 || x > x1 || y < y0 || y > y1)
        return false;
    // std::clamp needs its low bound no higher than its high one, so r must not exceed half the
    // width or half the height.
    float cx = std::clamp(x, x0 + r, x1 - r);
    float cy = std::clamp(y, y0 + r, y1 - r);
    float dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r;
}
} // namespace

SColor DT_Rgb(uint32_t rgb, float a)
{
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

// Opacity is mixed like the colours, and t is not held to 0..1 here; callers whose t can stray
// clamp it first.
SColor DT_Mix(const SColor& a, const SColor& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Expects valid UTF-8. The lead byte tells how many bytes follow, and each of those adds six bits:
// 0xC3 0xA9 gives 3 << 6 | 0x29 = 0xE9.
std::u16string DT_Utf16(const std::string& utf8)
{
    std::u16string out;
    for (size_t i = 0; i < utf8.size();)
    {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t code = c;
        size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra)
            code = c & (0x3F >> extra);
        // The size check stops a sequence cut off by the end of the string from reading past it;
        // the step below then ends the outer loop.
        for (size_t k = 1; k <= extra && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += extra + 1;
        if (code >= 0x10000)
        {
            // Codes above 0xFFFF become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving
            // 0xD83D and 0xDE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
        else
            out += static_cast<char16_t>(code);
    }
    return out;
}

// The width is widened to size_t before multiplying, so the product is not computed in int.
// Neither size may be negative.
CCanvas::CCanvas(int width, int height, const SColor& fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, fill)
{
}

void CCanvas::Blend(int x, int y, const SColor& c, float coverage)
{
    // This test lets shapes, bevels and glyphs run over the border without clipping themselves.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    float a = Clamp01(c.a * coverage);
    if (a <= 0.0f)
        return;
    SColor& d = m_pixels[static_cast<size_t>(y) * m_width + x];
    // Because colours are stored unmultiplied, the weighted sum is divided by the new opacity.
    // Half-covering a fully transparent pixel with red stores full red at opacity 0.5, not a
    // darkened red; quarter-covering opaque black with white gives 0.25 at opacity 1.
    float outA = a + d.a * (1.0f - a);
    if (outA <= 0.0f)
        return;
    d.r = (c.r * a + d.r * d.a * (1.0f - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1.0f - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1.0f - a)) / outA;
    d.a = outA;
}

void CCanvas::VerticalGradient(int x0, int y0, int x1, int y1, const SColor& top, const SColor& bottom)
{
    for (int y = std::max(0, y0); y < std::min(m_height, y1); ++y)
    {
        // Dividing by the height less one makes the last row exactly the bottom colour; a single
        // row takes the top colour. Measuring from y0, not from the clipped start, keeps the
        // shades in place when part of the rectangle is off the canvas.
        float t = y1 - y0 > 1 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0 - 1) : 0.0f;
        SColor c = DT_Mix(top, bottom, t);
        for (int x = std::max(0, x0); x < std::min(m_width, x1); ++x)
            Blend(x, y, c, 1.0f);
    }
}

void CCanvas::Vignette(float strength)
{
    float cx = m_width * 0.5f, cy = m_height * 0.5f;
    // Half the diagonal, so d reaches 1 at the corner (0, 0).
    float maxD = std::sqrt(cx * cx + cy * cy);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / maxD;
            // The square keeps the middle nearly untouched: at strength 0.6 the factor is 0.85
            // halfway out and 0.4 at the corner. A strength above 1 would turn the factor negative
            // there.
            float k = 1.0f - strength * d * d;
            SColor& p = m_pixels[static_cast<size_t>(y) * m_width + x];
            p.r *= k;
            p.g *= k;
            p.b *= k;
        }
}

void CCanvas::Grain(float amount, uint32_t seed)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            // Two octaves: fine speckle and a softer mottle.
            float fine = Hash(x, y, seed) - 0.5f;
            // Integer division gives blocks of 6 x 6 pixels one shared value, and the other seed
            // keeps the two patterns from matching.
            float coarse = Hash(x / 6, y / 6, seed + 1) - 0.5f;
            // Both parts lie within half a unit of 0, so the factor stays within 0.7 times amount
            // of 1. One factor for the three channels changes brightness and not hue, until a
            // channel is clamped.
            float k = 1.0f + amount * (fine * 0.6f + coarse * 0.8f);
            SColor& p = m_pixels[static_cast<size_t>(y) * m_width + x];
            p.r = Clamp01(p.r * k);
            p.g = Clamp01(p.g * k);
            p.b = Clamp01(p.b * k);
        }
}

// The point test must give the same answer whenever it is asked about the same point, since corner
// results are reused for neighbouring pixels. It is asked about positions in canvas units, where
// pixel (x, y) covers x to x + 1 and y to y + 1.
template <class TInside>
void CCanvas::FillShape(float x0, float y0, float x1, float y1, TInside inside, const SColor& c)
{
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    int ix1 = std::min(m_width, static_cast<int>(std::ceil(x1)) + 1);
    int iy1 = std::min(m_height, static_cast<int>(std::ceil(y1)) + 1);
    // A box wholly off the canvas ends here, before its negative width could be turned into a huge
    // corner count.
    if (ix0 >= ix1 || iy0 >= iy1)
        return;
    // Whole pixels inside or outside at their four corners are decided at once. A corner is
    // shared by four pixels: each is tested once, a row of corners at a time, the lower row of one
    // row of pixels being the upper row of the next (the corners lie on whole numbers, which the
    // floats hold exactly, so a shared corner is the same point for every pixel that has it).
    const size_t nCorners = static_cast<size_t>(ix1 - ix0) + 1;
    std::vector<uint8_t> upper(nCorners);
    std::vector<uint8_t> lower(nCorners);
    auto testRow = [&](std::vector<uint8_t>& row, int y)
    {
        for (size_t i = 0; i < nCorners; ++i)
            row[i] = inside(static_cast<float>(ix0 + static_cast<int>(i)), static_cast<float>(y)) ? 1 : 0;
    };
    testRow(upper, iy0);
    for (int y = iy0; y < iy1; ++y)
    {
        testRow(lower, y + 1);
        for (int x = ix0; x < ix1; ++x)
        {
            const size_t i = static_cast<size_t>(x - ix0);
            bool c00 = upper[i] != 0, c11 = lower[i + 1] != 0;
            bool c01 = lower[i] != 0, c10 = upper[i + 1] != 0;
            // Mixed corners mean an edge, so the pixel is sampled. The centre is tested too, for
            // small shapes that lie between the corners: a circle of radius 0.3 in the middle of a
            // pixel touches no corner, yet 4 of the 16 samples hit and the coverage is 0.25.
            float coverage = 0.0f;
            if (c00 && c11 && c01 && c10)
                coverage = 1.0f;
            else if (c00 || c11 || c01 || c10 || inside(x + 0.5f, y + 0.5f))
            {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        hits += inside(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f) ? 1 : 0;
                coverage = hits / 16.0f;
            }
            if (coverage > 0.0f)
                Blend(x, y, c, coverage);
        }
        // The old upper row becomes scratch space that the next pass overwrites.
        upper.swap(lower);
    }
}

void CCanvas::FillRoundRect(float x0, float y0, float x1, float y1, float radius, const SColor& c)
{
    FillShape(
        x0, y0, x1, y1, [&](float x, float y) { return InsideRoundRect(x0, y0, x1, y1, radius, x, y); }, c);
}

void CCanvas::FillRoundRectGradient(float x0, float y0, float x1, float y1, float radius, const SColor& top,
                                    const SColor& bottom)
{
    // One band of rows at a time, each clipped to the rounded outline.
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(m_height, static_cast<int>(std::ceil(y1))); ++y)
    {
        float t = y1 - y0 > 1.0f ? (y - y0) / (y1 - y0) : 0.0f;
        // The first row can start above a fractional y0, which makes t slightly negative.
        SColor c = DT_Mix(top, bottom, Clamp01(t));
        float rowTop = static_cast<float>(y);
        // FillShape also visits the row below the band, but the test rejects heights from rowTop +
        // 1 on, so nothing is drawn there and no row is blended twice. The band's own lower
        // corners fail for the same reason, so its pixels are settled by the 16 samples, which all
        // hit in the interior.
        FillShape(
            x0, rowTop, x1, rowTop + 0.999f,
            [&](float x, float yy)
            { return yy >= rowTop && yy < rowTop + 1.0f && InsideRoundRect(x0, y0, x1, y1, radius, x, yy); },
            c);
    }
}

void CCanvas::FillCircle(float cx, float cy, float radius, const SColor& c)
{
    FillShape(
        cx - radius, cy - radius, cx + radius, cy + radius,
        [&](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; }, c);
}

void CCanvas::Ring(float cx, float cy, float radius, float thickness, const SColor& c)
{
    // The thickness goes inwards: radius 13 and thickness 4 cover distances 9 to 13. It must not
    // exceed the radius, because inner is squared and a negative value would cut a hole again.
    float inner = radius - thickness;
    FillShape(
        cx - radius, cy - radius, cx + radius, cy + radius,
        [&](float x, float y)
        {
            float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            return d2 <= radius * radius && d2 >= inner * inner;
        },
        c);
}

void CCanvas::FillPolygon(const std::vector<SPointF>& points, const SColor& c)
{
    // Fewer than three points enclose no area, and the bounds below need a first point.
    if (points.size() < 3)
        return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const SPointF& p : points)
    {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The test captures this by reference, so the copy that FillShape receives still uses the same
    // kept rows. Where an outline crosses itself, the even-odd rule can leave holes.
    CPolygonRows polygon(points);
    FillShape(
        x0, y0, x1, y1, [&](float x, float y) { return polygon.Inside(x, y); }, c);
}

void CCanvas::Line(float x0, float y0, float x1, float y1, float width, const SColor& c)
{
    float half = width * 0.5f;
    // The box is widened by half the width on all sides to make room for the round ends.
    FillShape(
        std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half,
        [&](float x, float y) { return DistanceToSegment(x, y, x0, y0, x1, y1) <= half; }, c);
}

void CCanvas::Bevel(int x0, int y0, int x1, int y1, int thickness, float strength, bool bSunken)
{
    SColor light = {1, 0.95f, 0.8f, strength};
    SColor dark = {0, 0, 0, strength * 1.2f};
    // Light falls from the top left; swapping the two colours puts the shade there and the frame
    // looks pressed in.
    if (bSunken)
        std::swap(light, dark);
    for (int i = 0; i < thickness; ++i)
    {
        // The outermost line has full strength and inner ones fade: 1 and 0.5 for a thickness of
        // 2.
        float fade = 1.0f - static_cast<float>(i) / thickness;
        for (int x = x0 + i; x < x1 - i; ++x)
        {
            Blend(x, y0 + i, light, fade);
            Blend(x, y1 - 1 - i, dark, fade);
        }
        // Starts and ends one pixel short, since the rows above have already blended the corners
        // and a second blend would make them stronger.
        for (int y = y0 + i + 1; y < y1 - i - 1; ++y)
        {
            Blend(x0 + i, y, light, fade);
            Blend(x1 - 1 - i, y, dark, fade);
        }
    }
}

void CCanvas::Glow(float cx, float cy, float radius, const SColor& c)
{
    int x0 = std::max(0, static_cast<int>(cx - radius)), x1 = std::min(m_width, static_cast<int>(cx + radius) + 1);
    int y0 = std::max(0, static_cast<int>(cy - radius)), y1 = std::min(m_height, static_cast<int>(cy + radius) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            // The radius must be above 0, as it is the divisor.
            float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius;
            if (d >= 1.0f)
                continue;
            // Falls off with the square: halfway out a quarter of the light is left. Opacity is
            // not raised, so light added to a fully transparent pixel stays invisible.
            float k = (1.0f - d) * (1.0f - d) * c.a;
            SColor& p = m_pixels[static_cast<size_t>(y) * m_width + x];
            p.r = Clamp01(p.r + c.r * k);
            p.g = Clamp01(p.g + c.g * k);
            p.b = Clamp01(p.b + c.b * k);
        }
}

// Painted from back to front: spears first, then the shield over their crossing, then the devices
// on its field. All measures are fractions of size.
void CCanvas::Emblem(float cx, float cy, float size, const SColor& metal, const SColor& field)
{
    float w = size * 0.78f, h = size;
    auto shield = [&](float scale)
    {
        std::vector<SPointF> points;
        float sw = w * scale, sh = h * scale;
        float top = cy - sh * 0.5f;
        points.push_back({cx - sw * 0.5f, top});
        points.push_back({cx + sw * 0.5f, top});
        // The lower half narrows to a point along a curve.
        for (int i = 0; i <= 16; ++i)
        {
            // A quarter turn of the cosine takes the half width from full at t = 0 to nothing at t
            // = 1, where y is the shield's foot.
            float t = i / 16.0f;
            float y = top + sh * 0.45f + sh * 0.55f * t;
            float x = cx + sw * 0.5f * std::cos(t * 1.5707963f);
            points.push_back({x, y});
        }
        // Goes back up the left side so that the outline is one loop. The foot is listed twice,
        // which does no harm: the level edge between the two is skipped by the crossing test.
        for (int i = 16; i >= 0; --i)
        {
            float t = i / 16.0f;
            float y = top + sh * 0.45f + sh * 0.55f * t;
            float x = cx - sw * 0.5f * std::cos(t * 1.5707963f);
            points.push_back({x, y});
        }
        return points;
    };
    // Crossed spears behind the shield.
    SColor shaft = DT_Mix(metal, {0.25f, 0.15f, 0.08f, metal.a}, 0.55f);
    // The spears end 0.85 x 0.7 = 0.595 of size from the centre on both axes, beyond the shield's
    // half height of 0.5, so their heads show.
    float reach = size * 0.85f;
    Line(cx - reach * 0.7f, cy + reach * 0.7f, cx + reach * 0.7f, cy - reach * 0.7f, size * 0.05f, shaft);
    Line(cx + reach * 0.7f, cy + reach * 0.7f, cx - reach * 0.7f, cy - reach * 0.7f, size * 0.05f, shaft);
    for (int side = -1; side <= 1; side += 2)
    {
        float tipX = cx + side * reach * 0.7f, tipY = cy - reach * 0.7f;
        float dir = static_cast<float>(side);
        FillPolygon({{tipX + dir * size * 0.09f, tipY - size * 0.09f},
                     {tipX - size * 0.06f * dir + size * 0.0f, tipY + size * 0.02f},
                     {tipX + size * 0.02f * dir, tipY + size * 0.06f}},
                    metal);
    }
    // Three shields of falling scale leave a dark rim and a metal border around the field: heights
    // 180, 162 and 144 for a size of 180.
    FillPolygon(shield(1.0f), DT_Mix(metal, {0, 0, 0, metal.a}, 0.35f));
    FillPolygon(shield(0.9f), metal);
    FillPolygon(shield(0.8f), field);
    // A chevron and a star on the field.
    float s = size * 0.8f;
    FillPolygon({{cx - s * 0.33f, cy + s * 0.12f},
                 {cx, cy - s * 0.12f},
                 {cx + s * 0.33f, cy + s * 0.12f},
                 {cx + s * 0.33f, cy + s * 0.24f},
                 {cx, cy},
                 {cx - s * 0.33f, cy + s * 0.24f}},
                metal);
    std::vector<SPointF> star;
    for (int i = 0; i < 10; ++i)
    {
        // Ten points 36 degrees apart, alternating between the outer and the inner radius, make
        // five rays. The start at minus 90 degrees points up, because y grows downwards.
        float angle = -1.5707963f + i * 0.6283185f;
        float r = (i % 2 ? 0.4f : 1.0f) * s * 0.11f;
        star.push_back({cx + r * std::cos(angle), cy - s * 0.25f + r * std::sin(angle)});
    }
    FillPolygon(star, metal);
}

// Adds the same advances as DrawText and skips the same glyphs, so the two widths agree. Outline
// and shadow are not counted.
int CCanvas::MeasureText(const std::u16string& text, const STextStyle& style)
{
    int width = 0;
    for (char16_t ch : text)
    {
        SGlyphBitmap glyph;
        if (DT_RenderGlyph(style.fontFile, style.pixelSize, ch, glyph))
            width += glyph.advance;
    }
    return width;
}

int CCanvas::DrawText(const std::u16string& text, int x, int y, const STextStyle& style)
{
    // The outline grows with the text: 1 pixel up to a size of 27, 2 from 28.
    int outline = style.outline.a > 0.0f ? std::max(1, style.pixelSize / 14) : 0;
    int pen = x;
    for (char16_t ch : text)
    {
        SGlyphBitmap glyph;
        if (!DT_RenderGlyph(style.fontFile, style.pixelSize, ch, glyph))
            continue;
        // The bitmap is placed from the pen and the baseline: top counts upwards from the
        // baseline, so it is subtracted.
        int gx = pen + glyph.left, gy = y - glyph.top;
        auto coverageAt = [&](int px, int py)
        {
            // Zero outside the bitmap lets the outline pass look beyond the glyph's edges.
            if (px < 0 || py < 0 || px >= glyph.width || py >= glyph.height)
                return 0.0f;
            return glyph.coverage[static_cast<size_t>(py) * glyph.width + px] / 255.0f;
        };
        if (style.shadow.a > 0.0f)
            for (int py = 0; py < glyph.height; ++py)
                for (int px = 0; px < glyph.width; ++px)
                    Blend(gx + px + style.shadowOffset, gy + py + style.shadowOffset, style.shadow, coverageAt(px, py));
        if (outline > 0)
            for (int py = -outline; py < glyph.height + outline; ++py)
                for (int px = -outline; px < glyph.width + outline; ++px)
                {
                    // Thickens the glyph by giving each pixel the strongest coverage in the square
                    // around it. An outline of 2 looks at 25 places per pixel, so large text costs
                    // far more. It is drawn before the face, which then covers its middle.
                    float best = 0.0f;
                    for (int dy = -outline; dy <= outline; ++dy)
                        for (int dx = -outline; dx <= outline; ++dx)
                            best = std::max(best, coverageAt(px + dx, py + dy));
                    Blend(gx + px, gy + py, style.outline, best);
                }
        for (int py = 0; py < glyph.height; ++py)
            for (int px = 0; px < glyph.width; ++px)
                Blend(gx + px, gy + py, style.color, coverageAt(px, py));
        pen += glyph.advance;
    }
    return pen - x;
}

int CCanvas::DrawTextCentred(const std::u16string& text, int cx, int y, const STextStyle& style)
{
    return DrawText(text, cx - MeasureText(text, style) / 2, y, style);
}

void CCanvas::ToImage(CMyImage& image, bool bAlpha) const
{
    int bytes = bAlpha ? 4 : 3;
    // Rounds a row up to a multiple of four bytes: 5 pixels of 3 bytes take 15, padded to 16. The
    // writes below step by this pitch, not by the width.
    int pitch = (m_width * bytes + 3) & ~3;
    image.Release();
    image.Create(m_height, m_width, pitch, bAlpha ? IMAGE_FORMAT_B8G8R8A8 : IMAGE_FORMAT_B8G8R8);
    BYTE* pPixels = image.GetPixels();
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            const SColor& c = m_pixels[static_cast<size_t>(y) * m_width + x];
            BYTE* p = pPixels + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * bytes;
            // Blue comes first in both formats; without alpha the opacity is dropped, not blended
            // in.
            p[0] = ToByte(c.b);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.r);
            if (bAlpha)
                p[3] = ToByte(c.a);
        }
}

void CCanvas::Composite(const CCanvas& over, float fOpacity, float fBrightness)
{
    for (int y = 0; y < m_height && y < over.m_height; ++y)
        for (int x = 0; x < m_width && x < over.m_width; ++x)
        {
            SColor& p = m_pixels[static_cast<size_t>(y) * m_width + x];
            // Darkening comes before the blend so that it does not touch the upper picture. Pixels
            // beyond the other canvas keep their brightness.
            p.r *= fBrightness;
            p.g *= fBrightness;
            p.b *= fBrightness;
            Blend(x, y, over.Get(x, y), fOpacity);
        }
}

void CCanvas::Paste(const CCanvas& other, int x, int y)
{
    for (int sy = 0; sy < other.m_height; ++sy)
        for (int sx = 0; sx < other.m_width; ++sx)
        {
            int dx = x + sx, dy = y + sy;
            // Set does no bounds check, so the part that falls outside is dropped here. Pixels are
            // replaced with their opacity, not blended.
            if (dx >= 0 && dy >= 0 && dx < m_width && dy < m_height)
                Set(dx, dy, other.Get(sx, sy));
        }
}

std::vector<uint32_t> CCanvas::ToArgb() const
{
    std::vector<uint32_t> out(m_pixels.size());
    for (size_t i = 0; i < m_pixels.size(); ++i)
    {
        const SColor& c = m_pixels[i];
        // Opaque red becomes 0xFFFF0000; the colours are not multiplied by the opacity.
        out[i] = (static_cast<uint32_t>(ToByte(c.a)) << 24) | (static_cast<uint32_t>(ToByte(c.r)) << 16) |
                 (static_cast<uint32_t>(ToByte(c.g)) << 8) | ToByte(c.b);
    }
    return out;
}
