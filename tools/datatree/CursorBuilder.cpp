// The 15 mouse cursors of the editions with their own cursors, drawn by code and written as
// animated cursor files by the platform's ".ani" writer.
#include "BuildContext.h"
#include "Canvas.h"
#include "EditionPaths.h"

#include "platform/AniCursor.h"
#include "shell/FileCatalogue.h"

#include <cmath>
#include <functional>

namespace
{
constexpr int CURSOR_SIZE = 32;
// Seven styles of their own and eight scroll arrows; keep this in step with MakeCursor.
constexpr int CURSOR_COUNT = 15;
const SColor CURSOR_INK = DT_Rgb(0x1A1008);
const SColor GILT = DT_Rgb(0xE8C872);
const SColor CURSOR_STEEL = DT_Rgb(0xD8DCE4);

// The frame's size comes from the constant and not from the canvas, so the canvas must be
// CURSOR_SIZE square or the pixel count will not match.
SAniFrame ToFrame(const CCanvas& canvas, int hotX, int hotY)
{
    SAniFrame frame;
    frame.nWidth = CURSOR_SIZE;
    frame.nHeight = CURSOR_SIZE;
    frame.nHotSpotX = hotX;
    frame.nHotSpotY = hotY;
    frame.aPixels = canvas.ToArgb();
    return frame;
}

// An arrow head pointing up-left from (1, 1), outlined.
void PaintPointer(CCanvas& c, const SColor& fill)
{
    // The inner outline lies inside this one, so the ink painted first remains as a dark rim.
    std::vector<SPointF> outline = {{1, 1}, {1, 24}, {7, 18}, {12, 29}, {16, 27}, {11, 17}, {19, 17}};
    std::vector<SPointF> inner = {{2.5f, 4}, {2.5f, 20.5f}, {7.5f, 15.5f}, {12.8f, 26.5f},
                                  {14, 26},  {8.8f, 15.5f}, {15.5f, 15.5f}};
    c.FillPolygon(outline, CURSOR_INK);
    c.FillPolygon(inner, fill);
}

void PaintSword(CCanvas& c, const SColor& blade)
{
    // Each part is a wide ink line under a narrower coloured one; 5 against 2.5 leaves 1.25 pixels
    // of ink on both sides. The guard follows the blade so that it lies across it. The tip at (2,
    // 2) is also the hot spot MakeCursor gives.
    c.Line(2, 2, 22, 22, 5.0f, CURSOR_INK);
    c.Line(2, 2, 21, 21, 2.5f, blade);
    c.Line(16, 26, 26, 16, 5.0f, CURSOR_INK); // cross guard
    c.Line(17, 25, 25, 17, 2.5f, GILT);
    c.Line(22, 22, 29, 29, 4.0f, CURSOR_INK); // grip
    c.Line(22, 22, 28, 28, 2.0f, DT_Rgb(0x6A4420));
}

void PaintTarget(CCanvas& c, const SColor& ring)
{
    // Ink covers distances 9 to 13 and the colour 10 to 12, leaving a dark rim one pixel wide on
    // either side.
    c.Ring(15.5f, 15.5f, 13, 4, CURSOR_INK);
    c.Ring(15.5f, 15.5f, 12, 2, ring);
    c.FillCircle(15.5f, 15.5f, 3.5f, CURSOR_INK);
    c.FillCircle(15.5f, 15.5f, 2, ring);
}

// A gilded arrow from the centre towards the direction (dx, dy), its tip on the edge.
void PaintScrollArrow(CCanvas& c, float dx, float dy)
{
    // Scaling to length 1 puts diagonal tips as far from the centre as straight ones. The
    // direction must not be (0, 0).
    float len = std::sqrt(dx * dx + dy * dy);
    dx /= len;
    dy /= len;
    float tipX = 15.5f + dx * 14.0f, tipY = 15.5f + dy * 14.0f;
    float baseX = 15.5f - dx * 2.0f, baseY = 15.5f - dy * 2.0f;
    // At right angles to the direction, to spread the two base corners.
    float px = -dy, py = dx;
    c.FillPolygon({{tipX, tipY}, {baseX + px * 11, baseY + py * 11}, {baseX - px * 11, baseY - py * 11}}, CURSOR_INK);
    c.FillPolygon({{tipX - dx * 2.5f, tipY - dy * 2.5f},
                   {baseX + px * 8 + dx, baseY + py * 8 + dy},
                   {baseX - px * 8 + dx, baseY - py * 8 + dy}},
                  GILT);
}

void PaintHourglass(CCanvas& c, float sand)
{
    c.FillRoundRect(7, 2, 25, 6, 1.5f, CURSOR_INK);
    c.FillRoundRect(7, 26, 25, 30, 1.5f, CURSOR_INK);
    c.FillPolygon({{9, 6}, {23, 6}, {17.5f, 16}, {23, 26}, {9, 26}, {14.5f, 16}}, CURSOR_INK);
    c.FillPolygon({{11, 7.5f}, {21, 7.5f}, {16.5f, 16}, {21, 24.5f}, {11, 24.5f}, {15.5f, 16}}, DT_Rgb(0xEEE6D0, 0.7f));
    // Sand runs from the top bulb to the bottom one.
    float top = 8 + 7 * sand, bottom = 24.5f - 7 * (1.0f - sand);
    // The upper sand sinks and narrows as sand goes from 0 to 1: its surface moves from y = 8, 8
    // wide, to y = 15, where the triangle has no height left.
    c.FillPolygon({{12 + 3 * sand, top}, {20 - 3 * sand, top}, {16, 15}}, GILT);
    c.FillPolygon({{12, 24.5f}, {20, 24.5f}, {16, bottom}}, GILT);
    c.Line(16, 15, 16, 24, 1.0f, GILT);
}

CAniCursor MakeStill(const std::function<void(CCanvas&)>& paint, int hotX, int hotY)
{
    // Starts fully transparent; the canvas's default fill is opaque black and would show as a
    // square.
    CCanvas canvas(CURSOR_SIZE, CURSOR_SIZE, {0, 0, 0, 0});
    paint(canvas);
    CAniCursor cursor;
    cursor.AddFrame(ToFrame(canvas, hotX, hotY));
    cursor.AddStep(0, 10);
    cursor.SetDefaultRate(10);
    return cursor;
}

CAniCursor MakeWait()
{
    CAniCursor cursor;
    const int frames = 6;
    for (int i = 0; i < frames; ++i)
    {
        CCanvas canvas(CURSOR_SIZE, CURSOR_SIZE, {0, 0, 0, 0});
        // Dividing by frames - 1 makes the six frames run from 0 to exactly 1 in steps of 0.2.
        PaintHourglass(canvas, static_cast<float>(i) / (frames - 1));
        cursor.AddFrame(ToFrame(canvas, 16, 16));
        // The last frame is held for 30 against 8 for the others, so a round takes 5 x 8 + 30 =
        // 70.
        cursor.AddStep(static_cast<uint32_t>(i), i == frames - 1 ? 30 : 8);
    }
    cursor.SetDefaultRate(8);
    return cursor;
}

// Accepts 0 to 14. Styles from 7 on index the direction table, so its order is part of the
// numbering.
CAniCursor MakeCursor(int style)
{
    switch (style)
    {
    case 0:
        return MakeStill([](CCanvas& c) { PaintSword(c, CURSOR_STEEL); }, 2, 2);
    case 1:
        return MakeStill([](CCanvas& c) { PaintSword(c, DT_Rgb(0xF06050)); }, 2, 2);
    case 2:
        return MakeWait();
    case 3:
        return MakeStill([](CCanvas& c) { PaintPointer(c, GILT); }, 1, 1);
    case 4:
        return MakeStill([](CCanvas& c) { PaintPointer(c, CURSOR_STEEL); }, 1, 1);
    case 5:
        return MakeStill([](CCanvas& c) { PaintTarget(c, GILT); }, 15, 15);
    case 6:
        return MakeStill([](CCanvas& c) { PaintTarget(c, DT_Rgb(0xF06050)); }, 15, 15);
    default:
        break;
    }
    // The eight scroll arrows: top, bottom, left, right, top-left, top-right, bottom-left, bottom-right.
    const int dirs[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const int* d = dirs[style - 7];
    // The hot spot sits at the edge or corner the arrow points to: style 11 has the direction (-1,
    // -1) and gets (1, 1), style 7 gets (15, 1).
    int hotX = d[0] < 0 ? 1 : d[0] > 0 ? 30 : 15;
    int hotY = d[1] < 0 ? 1 : d[1] > 0 ? 30 : 15;
    // The captured pointer leads into the local table, which is still there because MakeStill
    // paints before it returns.
    return MakeStill([d](CCanvas& c) { PaintScrollArrow(c, static_cast<float>(d[0]), static_cast<float>(d[1])); }, hotX,
                     hotY);
}
} // namespace

void DT_BuildCursors(CBuildContext& context)
{
    for (int style = 0; style < CURSOR_COUNT; ++style)
    {
        std::string treePath = DT_FilePath(FILEID_CURSOR_FIRST + style);
        // The source list is empty, so a change to the drawing code is not among the things this
        // check is given.
        if (context.IsUpToDate({treePath}, {}))
            continue;
        std::vector<BYTE> bytes;
        // The file is written only if the cursor could be encoded. The first failure ends the
        // loop, leaving the later cursors unbuilt.
        if (!MakeCursor(style).Write(bytes) || !CBuildContext::WriteBytes(treePath, bytes))
            return context.Fail("cannot write " + treePath);
        context.CountWritten();
    }
}
