// The canvas's filled shapes against a plain per-pixel reference: the fill tests each corner once
// and keeps a polygon's edge crossings per height, and must colour every pixel as a fill that
// tested every point against every edge.
#include "Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
bool InsideByEveryEdge(const std::vector<SPointF>& points, float x, float y)
{
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
    {
        const SPointF& a = points[i];
        const SPointF& b = points[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// The coverage the fill gives a pixel: whole when its four corners are inside, else by 4 x 4
// samples when a corner or its centre is.
float ReferenceCoverage(const std::vector<SPointF>& points, int x, int y)
{
    auto inside = [&](float px, float py) { return InsideByEveryEdge(points, px, py); };
    const bool c00 = inside(x + 0.0f, y + 0.0f), c11 = inside(x + 1.0f, y + 1.0f);
    const bool c01 = inside(x + 0.0f, y + 1.0f), c10 = inside(x + 1.0f, y + 0.0f);
    if (c00 && c11 && c01 && c10)
        return 1.0f;
    if (!(c00 || c11 || c01 || c10 || inside(x + 0.5f, y + 0.5f)))
        return 0.0f;
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
            hits += inside(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f) ? 1 : 0;
    return hits / 16.0f;
}

std::vector<SPointF> Star(float cx, float cy, float outer, float inner, int nPoints)
{
    std::vector<SPointF> points;
    for (int i = 0; i < 2 * nPoints; ++i)
    {
        const float r = i % 2 == 0 ? outer : inner;
        const float angle = 3.14159265f * static_cast<float>(i) / static_cast<float>(nPoints);
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}
} // namespace

TEST(CanvasTest, PolygonFillsColourEachPixelAsATestOfEveryEdge)
{
    const std::vector<std::vector<SPointF>> shapes = {
        Star(20.3f, 18.7f, 17.5f, 6.25f, 5),
        Star(24.0f, 24.0f, 30.0f, 22.0f, 40),                                         // many edges, beyond the canvas
        {{2.0f, 2.0f}, {30.0f, 2.0f}, {30.0f, 30.0f}, {16.0f, 10.0f}, {2.0f, 30.0f}}, // whole corners
        {{5.5f, 3.25f}, {40.75f, 20.5f}, {5.5f, 37.75f}},
    };
    const SColor white = {1, 1, 1, 1};
    for (size_t n = 0; n < shapes.size(); ++n)
    {
        CCanvas canvas(41, 39, {0, 0, 0, 1});
        canvas.FillPolygon(shapes[n], white);
        CCanvas expected(41, 39, {0, 0, 0, 1});
        for (int y = 0; y < expected.Height(); ++y)
            for (int x = 0; x < expected.Width(); ++x)
                expected.Blend(x, y, white, ReferenceCoverage(shapes[n], x, y));
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                ASSERT_EQ(canvas.Get(x, y).r, expected.Get(x, y).r) << "shape " << n << " at " << x << "," << y;
    }
}
