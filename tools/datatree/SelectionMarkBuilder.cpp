// The battle screen's selection marks: the ring under a selected soldier in ten rows from full
// health (green) to none (red), and a selected division's two markers, a gold ring where it stands
// and a white cross in a ring where its order sends it. Pictures with alpha: outside the marks a
// pixel is transparent.
#include "BuildContext.h"
#include "Canvas.h"
#include "PictureFile.h"

#include "shell/FileCatalogue.h"

#include <string>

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
}
