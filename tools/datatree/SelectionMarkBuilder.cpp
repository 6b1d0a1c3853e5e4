// The battle screen's selection marks: the ring under a selected soldier in ten rows from full
// health (green) to none (red), and a selected division's two markers, a gold ring where it stands
// and a white cross in a ring where its order sends it. Pictures with alpha: outside the marks a
// pixel is transparent.
#include "BuildContext.h"
#include "Canvas.h"
#include "PictureFile.h"

#include "shell/FileCatalogue.h"

#include <string>
#include <vector>

namespace
{
constexpr int RING_CELL = 18;
constexpr int HEALTH_ROWS = 10;
constexpr int MARKER_CELL = 30;

CCanvas UnitRings()
{
    CCanvas c(RING_CELL, RING_CELL * HEALTH_ROWS, SColor{0, 0, 0, 0});
    for (int row = 0; row < HEALTH_ROWS; ++row)
    {
        const float t = static_cast<float>(row) / static_cast<float>(HEALTH_ROWS - 1);
        // Green to yellow in the first half, yellow to red in the second.
        const SColor colour = t < 0.5f ? DT_Mix(DT_Rgb(0x30E040), DT_Rgb(0xF0E030), t * 2.0f)
                                       : DT_Mix(DT_Rgb(0xF0E030), DT_Rgb(0xE03020), (t - 0.5f) * 2.0f);
        const float cy = static_cast<float>(row * RING_CELL) + RING_CELL / 2.0f;
        c.Ring(RING_CELL / 2.0f, cy, RING_CELL / 2.0f - 2.0f, 3.0f, DT_Rgb(0x101010, 0.6f));
        c.Ring(RING_CELL / 2.0f, cy, RING_CELL / 2.0f - 2.0f, 2.2f, colour);
    }
    return c;
}

CCanvas DivisionCentre()
{
    CCanvas c(MARKER_CELL, MARKER_CELL, SColor{0, 0, 0, 0});
    const float m = MARKER_CELL / 2.0f;
    c.Ring(m, m, m - 2.5f, 3.0f, DT_Rgb(0x201808, 0.7f));
    c.Ring(m, m, m - 2.5f, 2.0f, DT_Rgb(0xF0C840));
    c.FillCircle(m, m, 3.0f, DT_Rgb(0xF0C840));
    return c;
}

CCanvas DivisionTarget()
{
    CCanvas c(MARKER_CELL, MARKER_CELL, SColor{0, 0, 0, 0});
    const float m = MARKER_CELL / 2.0f;
    c.Ring(m, m, m - 2.5f, 2.0f, DT_Rgb(0xF0F0F0));
    c.Line(m - 7.0f, m - 7.0f, m + 7.0f, m + 7.0f, 2.5f, DT_Rgb(0xF04030));
    c.Line(m - 7.0f, m + 7.0f, m + 7.0f, m - 7.0f, 2.5f, DT_Rgb(0xF04030));
    return c;
}
constexpr int ARROW_CELL = 16;
// The arrows of the reinforcements on the minimap: left, right, up, down (file ids 9784 to 9787),
// each a normal and a lit cell on the colour key of their top-left pixel.
CCanvas ReinforcementArrow(int nWay)
{
    // Black: the arrows' soft edges fade into a dark rim instead of a coloured fringe.
    const SColor key = DT_Rgb(0x000000);
    CCanvas c(2 * ARROW_CELL, ARROW_CELL, key);
    const float n = static_cast<float>(ARROW_CELL);
    const float m = n / 2.0f;
    // The arrow pointing right, turned for the other ways.
    const SPointF right[] = {{1, m - 3},        {n * 0.5f, m - 3}, {n * 0.5f, 2}, {n - 1, m},
                             {n * 0.5f, n - 2}, {n * 0.5f, m + 3}, {1, m + 3}};
    for (int cell = 0; cell < 2; ++cell)
    {
        std::vector<SPointF> points;
        for (const SPointF& p : right)
        {
            const SPointF turned = nWay == 1   ? p
                                   : nWay == 0 ? SPointF{n - p.x, p.y}
                                   : nWay == 2 ? SPointF{p.y, n - p.x}
                                               : SPointF{p.y, p.x};
            points.push_back({turned.x + static_cast<float>(cell * ARROW_CELL), turned.y});
        }
        c.FillPolygon(points, DT_Rgb(cell == 0 ? 0xF0C040 : 0xFFF0A0));
    }
    // The key stays in the corner the set takes it from.
    c.Set(0, 0, key);
    return c;
}
} // namespace

void DT_BuildSelectionMarks(CBuildContext& context)
{
    const struct
    {
        int nFileId;
        CCanvas (*draw)();
    } pictures[] = {{9781, UnitRings}, {9782, DivisionCentre}, {9783, DivisionTarget}};
    for (const auto& picture : pictures)
    {
        const std::string path = FILE_GetCirnFileName(picture.nFileId);
        if (path.empty() || context.IsUpToDate({path}, {}))
            continue;
        if (!DT_SavePicture(context, path, picture.draw(), true))
            return;
    }
    for (int nWay = 0; nWay < 4; ++nWay)
    {
        const std::string path = FILE_GetCirnFileName(9784 + nWay);
        if (path.empty() || context.IsUpToDate({path}, {}))
            continue;
        if (!DT_SavePicture(context, path, ReinforcementArrow(nWay), false))
            return;
    }
}
